#include "platform/surface_image.h"

#include <QPainter>

#include <cmath>

namespace platform {

namespace {

QImage blankImage(QSize pixels, double dpi, Color back)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(toQColor(back));
    return image;
}

}  // namespace

ImageSurface::ImageSurface(SurfaceKind kind, QString controlName, QSize pixels, double dpi)
    : Surface(kind, std::move(controlName)), dpi_(dpi), image_(blankImage(pixels, dpi, BackColor()))
{
    initialiseScale();
}

ImageSurface::~ImageSurface() { endPainting(); }

void ImageSurface::endPainting() const
{
    if (painter_) painter_.reset();
}

QPainter* ImageSurface::painter()
{
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return painter_.get();
}

void ImageSurface::clearDevice()
{
    endPainting();
    image_.fill(toQColor(BackColor()));
}

QPaintDevice* ImageSurface::measuringDevice() const { return &image_; }

void ImageSurface::resize(QSize pixels)
{
    endPainting();
    QImage next = blankImage(pixels, dpi_, BackColor());
    {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
    deviceResized();
}

QImage ImageSurface::image() const
{
    endPainting();
    return image_;
}

}  // namespace platform
