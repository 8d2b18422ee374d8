#pragma once
// The drawing canvas widget (picVT, and the preview boxes that show on
// screen). It keeps a persistent image and a transient layer: with
// persistent drawing on, drawing and Cls act on the image (Cls fills it with
// the BackColor); with it off, drawing goes to the transient layer, and Cls
// removes only that layer, so the persistent image shows again. paintEvent
// only composites the two; each call repaints just the area it changed.
#include "platform/surface.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>

class QPainter;

namespace platform {

class CanvasSurface : public QWidget, public Surface {
    Q_OBJECT
public:
    explicit CanvasSurface(QWidget* parent = nullptr, SurfaceKind kind = SurfaceKind::Canvas,
                           QString controlName = QStringLiteral("picVT"));
    ~CanvasSurface() override;

    // The persistent image (the classic Image property).
    QImage image();
    // What the canvas shows: the persistent image with the transient layer.
    QImage composited();

    QSizeF deviceSize() const override { return QSizeF(QWidget::size()); }
    double dpiX() const override { return logicalDpiX(); }
    double dpiY() const override { return logicalDpiY(); }
    // The images are drawn at the screen's pixels, so that the drawing is as
    // sharp as the screen; sizes and places stay in the widget's pixels.
    double pixelRatio() const override { return ratio_; }

protected:
    QPainter* painter() override;
    void changed(const QRectF& deviceArea) override;
    void clearDevice() override;
    QPaintDevice* measuringDevice() const override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void endPainting();
    void syncImageSize();
    void flushUpdates();

    double ratio_ = 1.0;
    QSize logicalSize_;  // the widget's size the images were made for
    QImage persistent_;
    QImage transient_;
    QRect transientUsed_;  // the part of the transient layer drawn on
    std::unique_ptr<QPainter> painter_;
    QImage* painterTarget_ = nullptr;
    QRect pendingUpdate_;
    bool updateQueued_ = false;
};

}  // namespace platform
