#pragma once
// The page, zoom and scroll state of the canvas that the tool state does not
// already hold (ZoomFactor, ZoomStep, ZoomPoint, PageLayout, PageWidth,
// PageHeight, ViewWidth and ViewHeight live in mainwindow::ToolState), plus
// the page layout dialog's pending choice. One instance for the program.
#include <QString>

#include <cstdint>

namespace render {

struct PageView {
    // The canvas's user-scale width and height as last set: the page size,
    // then divided or multiplied by 1.25 by each zoom.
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

}  // namespace render
