#pragma once
// A surface over an image of its own: the hidden button-picture box
// (picTestSymbol), the text-measuring box (picSample) and the preview boxes.
// Everything it draws stays in its image, which image() hands out.
#include "platform/surface.h"

#include <QImage>
#include <QSize>

#include <memory>

class QPainter;

namespace platform {

class ImageSurface : public Surface {
public:
    // pixelRatio above 1 draws the image that many times finer: its
    // deviceSize() stays pixels, the image holds pixels x pixelRatio.
    ImageSurface(SurfaceKind kind, QString controlName, QSize pixels, double dpi = 96.0, double pixelRatio = 1.0);
    ~ImageSurface() override;

    // A new size (pixels of deviceSize()) keeps what is drawn at the top left;
    // new parts are BackColor.
    void resize(QSize pixels);
    // The drawn picture (the classic Image property).
    QImage image() const;

    QSizeF deviceSize() const override { return QSizeF(pixels_); }
    double dpiX() const override { return dpi_; }
    double dpiY() const override { return dpi_; }
    double pixelRatio() const override { return ratio_; }

protected:
    QPainter* painter() override;
    void clearDevice() override;
    QPaintDevice* measuringDevice() const override;

private:
    void endPainting() const;

    double dpi_;
    double ratio_;
    QSize pixels_;
    // The painter stays open between calls; reading the image ends it.
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
