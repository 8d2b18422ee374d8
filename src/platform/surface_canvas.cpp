/*
 * Keeps the canvas widget's drawing in two images sized to the widget at the screen's pixel ratio:
 * an opaque persistent image and a transparent transient layer. syncImageSize rebuilds both
 * whenever the widget size or ratio changes, and painter() opens one painter on whichever image
 * AutoRedraw selects. changed() gathers the areas drawn into one queued repaint, and paintEvent
 * lays the used part of the transient layer over the persistent image. Reading, clearing and
 * painting the widget each end the open painter first.
 */
#include "platform/surface_canvas.h"

#include "platform/screen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace platform {

namespace {

// An area in the widget's pixels as the images' own pixels.
QRect inImage(const QRect& area, double ratio)
{
    // Widget pixels to image pixels, rounded outward: at ratio 1.5, (10, 10, 3×3) becomes (15, 15,
    // 5×5).
    if (ratio == 1.0) return area;
    return QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio).toAlignedRect();
}

}  // namespace

CanvasSurface::CanvasSurface(QWidget* parent, SurfaceKind kind, QString controlName)
    : QWidget(parent), Surface(kind, controlName)
{
    setObjectName(controlName);
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncImageSize();
    initialiseScale();
}

CanvasSurface::~CanvasSurface() { endPainting(); }

void CanvasSurface::endPainting()
{
    painter_.reset();
    painterTarget_ = nullptr;
}

void CanvasSurface::syncImageSize()
{
    // A widget of zero size still gets a 1×1 image.
    const QSize wanted = QWidget::size().expandedTo(QSize(1, 1));
    const double ratio = platform::pixelRatio(this);
    // This runs before every draw, so an unchanged size and ratio must cost nothing.
    if (logicalSize_ == wanted && ratio_ == ratio) return;
    // The open painter targets the image about to be replaced.
    endPainting();
    logicalSize_ = wanted;
    ratio_ = ratio;
    // At ratio 1.25, a 200×100 widget gives 250×125 image pixels.
    const QSize pixels(int(std::lround(wanted.width() * ratio)), int(std::lround(wanted.height() * ratio)));
    QImage next(pixels, QImage::Format_RGB32);
    next.setDevicePixelRatio(ratio);
    // Text drawn on the image takes its size from the widget's resolution.
    next.setDotsPerMeterX(int(logicalDpiX() / 0.0254 + 0.5));
    next.setDotsPerMeterY(int(logicalDpiY() / 0.0254 + 0.5));
    next.fill(toQColor(BackColor()));
    // Old drawing stays at the top left; any new area shows the BackColor.
    if (!persistent_.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, persistent_);
    }
    persistent_ = next;
    // The transient layer is not carried over: it starts fully transparent and unused.
    transient_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    transient_.setDevicePixelRatio(ratio);
    transient_.setDotsPerMeterX(next.dotsPerMeterX());
    transient_.setDotsPerMeterY(next.dotsPerMeterY());
    transient_.fill(Qt::transparent);
    transientUsed_ = QRect();
    deviceResized();
}

QPainter* CanvasSurface::painter()
{
    syncImageSize();
    // Switching AutoRedraw between calls ends the old painter and opens one on the other image.
    QImage* target = AutoRedraw() ? &persistent_ : &transient_;
    if (painterTarget_ != target) {
        endPainting();
        painter_ = std::make_unique<QPainter>(target);
        painterTarget_ = target;
    }
    return painter_.get();
}

void CanvasSurface::changed(const QRectF& deviceArea)
{
    const QRect area = deviceArea.toAlignedRect() & QRect(QPoint(0, 0), logicalSize_);
    if (area.isEmpty()) return;
    // Only transient drawing is tracked, so Cls and paintEvent touch just that part of the layer.
    if (painterTarget_ == &transient_) transientUsed_ |= area;
    pendingUpdate_ |= area;
    if (!updateQueued_) {
        // One repaint of the changed area per turn of the event loop, however
        // many calls drew into it.
        updateQueued_ = true;
        QMetaObject::invokeMethod(this, &CanvasSurface::flushUpdates, Qt::QueuedConnection);
    }
}

void CanvasSurface::flushUpdates()
{
    // Cleared first, so a change made after this flush queues a new one.
    updateQueued_ = false;
    if (!pendingUpdate_.isEmpty()) update(pendingUpdate_);
    pendingUpdate_ = QRect();
}

void CanvasSurface::clearDevice()
{
    syncImageSize();
    endPainting();
    QRect area = transientUsed_;
    if (!transientUsed_.isEmpty()) {
        QPainter p(&transient_);
        // Source mode is needed because painting transparent over the layer normally leaves it
        // unchanged.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(transientUsed_, Qt::transparent);
        transientUsed_ = QRect();
    }
    // With persistent drawing off, the persistent image is left as it is.
    if (AutoRedraw()) {
        persistent_.fill(toQColor(BackColor()));
        area = QRect(QPoint(0, 0), logicalSize_);
    }
    if (!area.isEmpty()) update(area);
}

// Text is measured at the widget's resolution, which is also what the images carry.
QPaintDevice* CanvasSurface::measuringDevice() const { return const_cast<CanvasSurface*>(this); }

QImage CanvasSurface::image()
{
    syncImageSize();
    endPainting();
    return persistent_;
}

QImage CanvasSurface::composited()
{
    QImage out = image();
    if (!transientUsed_.isEmpty()) {
        QPainter p(&out);
        // The used rectangle is in widget pixels; inImage gives the matching source pixels.
        p.drawImage(transientUsed_, transient_, inImage(transientUsed_, ratio_));
    }
    return out;
}

void CanvasSurface::paintEvent(QPaintEvent* event)
{
    syncImageSize();
    endPainting();
    QPainter p(this);
    const QRect area = event->rect();
    p.drawImage(area, persistent_, inImage(area, ratio_));
    const QRect overlay = area & transientUsed_;
    if (!overlay.isEmpty()) p.drawImage(overlay, transient_, inImage(overlay, ratio_));
}

void CanvasSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    syncImageSize();
}

}  // namespace platform
