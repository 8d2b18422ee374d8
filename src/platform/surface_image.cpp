/*
 * Draws into an off-screen image of the surface's own, made by blankImage at the given size,
 * resolution and pixel ratio and filled with the BackColor. One painter stays open on the image
 * across drawing calls and is ended before the image is cleared, replaced on resize, or returned.
 */
#include "platform/surface_image.h"

#include <QPainter>

#include <cmath>

namespace platform {

namespace {

QImage blankImage(QSize pixels, double dpi, double ratio, Color back)
{
    const QSize size = pixels.expandedTo(QSize(1, 1));
    // At ratio 2, a 100×50 surface gives a 200×100 image.
    QImage image(QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The resolution of the layout's pixels: text takes its size from it
    // and the painter scales it by the ratio.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(toQColor(back));
    return image;
}

}  // namespace

// A pixelRatio of zero or below is taken as 1, and a size below 1×1 is raised to 1×1.
ImageSurface::ImageSurface(SurfaceKind kind, QString controlName, QSize pixels, double dpi, double pixelRatio)
    : Surface(kind, std::move(controlName)),
      dpi_(dpi),
      ratio_(pixelRatio > 0.0 ? pixelRatio : 1.0),
      pixels_(pixels.expandedTo(QSize(1, 1))),
      image_(blankImage(pixels, dpi, ratio_, BackColor()))
{
    // setScaleMode needs the size and resolution, which exist only from here on.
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
    // Clearing fills the whole image, whatever was drawn.
    image_.fill(toQColor(BackColor()));
}

QPaintDevice* ImageSurface::measuringDevice() const { return &image_; }

void ImageSurface::resize(QSize pixels)
{
    endPainting();
    pixels_ = pixels.expandedTo(QSize(1, 1));
    QImage next = blankImage(pixels_, dpi_, ratio_, BackColor());
    {
        QPainter p(&next);
        // The old image is copied onto the new one at the top left.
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
