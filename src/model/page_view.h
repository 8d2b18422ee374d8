#pragma once
// The page, zoom and scroll state of the canvas: the drawing's page layout
// and size, the zoom, the visible part of the page, the scroll positions a
// zoom asks for, and the page layout dialog's pending choice. One instance
// for the program; the model, the renderer and the main window read it.
#include <QString>

#include <cstdint>

namespace model {

struct PageView {
    // Zoom
    float ZoomFactor = 1.0f;
    std::int16_t ZoomStep = 0;
    std::int16_t ZoomInClick = 0;  // flags: -1 while the zoom button waits for a click
    std::int16_t ZoomOutClick = 0;
    float ZoomPointX = 0.0f;
    float ZoomPointY = 0.0f;

    // Page and the visible part of it, in inches
    QString PageLayout = QStringLiteral("8.5x11Portrait");
    float PageWidth = 8.5f;
    float PageHeight = 11.0f;
    float ViewWidth = 8.5f;
    float ViewHeight = 6.75f;

    // The user-scale width and height of a page-sized canvas: the page size,
    // then divided or multiplied by 1.25 by each zoom. A canvas that a zoom
    // grew over the frame spans as much more (model/scroll_bars.h).
    float CanvasScaleWidth = 8.5f;
    float CanvasScaleHeight = 11.0f;

    // Where the zoom point lay within the visible area when a zoom last
    // started from 100 %, as fractions of the visible width and height.
    float ZoomAnchorRatioX = 0.0f;
    float ZoomAnchorRatioY = 0.0f;

    // The scroll positions a zoom asks for, in hundredths of a page inch.
    std::int16_t HScrollValue = 0;
    std::int16_t VScrollValue = 0;

    // The frame's inner size in twips less the room of the bars that show.
    float FrameInnerWidth = 0.0f;
    float FrameInnerHeight = 0.0f;

    // The page layout dialog: the key it shows and the options of the last
    // key that the preview recognised.
    QString PendingLayout;
    std::int16_t LayoutSizeIndex = 0;
    std::int16_t LayoutOrientIndex = 0;
};

PageView& pageView();

}  // namespace model
