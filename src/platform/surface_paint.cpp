// The painting side of the surface: the drawing hooks turned into QPainter
// calls in device pixels. The painter works untransformed (but for the pixel
// ratio of a surface drawn sharp on a scaled screen), so that the pen is
// DrawWidth pixels wide and circles come out round on the device.
#include "platform/surface.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Qt::PenStyle penStyle(std::int16_t drawStyle, std::int16_t drawWidth)
{
    if (drawStyle == 5) return Qt::NoPen;
    if (drawWidth > 1) return Qt::SolidLine;  // dashes show only one pixel wide
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

QBrush fillBrush(std::int16_t fillStyle, Color fillColor)
{
    const QColor c = toQColor(fillColor);
    switch (fillStyle) {
    case FillSolid: return QBrush(c);
    case 2: return QBrush(c, Qt::HorPattern);
    case 3: return QBrush(c, Qt::VerPattern);
    case 4: return QBrush(c, Qt::FDiagPattern);
    case 5: return QBrush(c, Qt::BDiagPattern);
    case 6: return QBrush(c, Qt::CrossPattern);
    case 7: return QBrush(c, Qt::DiagCrossPattern);
    default: return QBrush(Qt::NoBrush);
    }
}

constexpr double RadToDeg = 180.0 / M_PI;

}  // namespace

void Surface::preparePen(QPainter& p, Color color)
{
    const QColor c = toQColor(color);
    const Qt::PenStyle style = penStyle(drawStyle_, drawWidth_);
    // A whole number of device pixels, the same for every line: a pen of a
    // fraction of a pixel comes out one pixel here and two there.
    const int width = std::max(1, static_cast<int>(std::lround(drawWidth_ * pixelRatio())));
    const QPen& current = p.pen();
    if (current.color() != c || current.style() != style || current.width() != width) {
        QPen pen(c, width, style, Qt::SquareCap, Qt::MiterJoin);
        pen.setCosmetic(true);
        p.setPen(pen);
    }
}

void Surface::doCls() { clearDevice(); }

void Surface::doLine(float x1, float y1, float x2, float y2, Color color, LineForm form)
{
    QPainter* p = painter();
    if (!p) return;
    const QPointF a(toDeviceX(x1), toDeviceY(y1));
    const QPointF b(toDeviceX(x2), toDeviceY(y2));
    const double pad = drawWidth_;
    const QRectF area = QRectF(a, b).normalized().adjusted(-pad - 1, -pad - 1, pad + 1, pad + 1);
    if (form == LineForm::FilledBox) {
        const QRectF r = QRectF(a, b).normalized();
        p->fillRect(QRectF(r.topLeft(), r.size() + QSizeF(1, 1)), toQColor(color));
    } else {
        preparePen(*p, color);
        if (form == LineForm::Line) {
            p->drawLine(a, b);
        } else {
            p->setBrush(fillBrush(fillStyle_, fillColor_));
            p->drawRect(QRectF(a, b).normalized());
            p->setBrush(Qt::NoBrush);
        }
    }
    changed(area);
}

void Surface::doCircle(float x, float y, float radius, Color color, std::optional<float> start,
                       std::optional<float> end, float aspect)
{
    QPainter* p = painter();
    if (!p) return;
    // The radius runs along x in user units; make the figure round on the
    // device by measuring both half-axes in inches.
    const double radiusInches = std::fabs(double(radius) * deviceSize().width() / scaleWidth_) / dpiX();
    double rxInches = radiusInches;
    double ryInches = radiusInches;
    const double asp = std::fabs(double(aspect));
    if (asp > 1.0)
        rxInches = radiusInches / asp;
    else
        ryInches = radiusInches * asp;
    const double rx = rxInches * dpiX();
    const double ry = ryInches * dpiY();
    const QPointF centre(toDeviceX(x), toDeviceY(y));
    const QRectF ellipse(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    preparePen(*p, color);

    if (!start && !end) {
        p->setBrush(fillBrush(fillStyle_, fillColor_));
        p->drawEllipse(ellipse);
        p->setBrush(Qt::NoBrush);
    } else {
        const float s = start.value_or(0.0f);
        const float e = end.value_or(static_cast<float>(2.0 * M_PI));
        const double startDeg = std::fabs(double(s)) * RadToDeg;
        double spanDeg = std::fabs(double(e)) * RadToDeg - startDeg;
        while (spanDeg <= 0.0) spanDeg += 360.0;  // equal angles: the whole ellipse
        const bool pie = s < 0.0f || e < 0.0f;
        QPainterPath path;
        if (pie && s < 0.0f) {
            path.moveTo(centre);
            path.arcTo(ellipse, startDeg, spanDeg);
        } else {
            path.arcMoveTo(ellipse, startDeg);
            path.arcTo(ellipse, startDeg, spanDeg);
        }
        if (pie && e < 0.0f) path.lineTo(centre);
        if (s < 0.0f && e < 0.0f) {
            path.closeSubpath();
            p->setBrush(fillBrush(fillStyle_, fillColor_));
        }
        p->drawPath(path);
        p->setBrush(Qt::NoBrush);
    }
    const double pad = drawWidth_ + 1;
    changed(ellipse.adjusted(-pad, -pad, pad, pad));
}

void Surface::doPSet(float x, float y, Color color)
{
    QPainter* p = painter();
    if (!p) return;
    const QPointF at(toDeviceX(x), toDeviceY(y));
    if (drawWidth_ <= 1) {
        preparePen(*p, color);
        p->drawPoint(at);
    } else {
        const double r = drawWidth_ / 2.0;
        p->setPen(Qt::NoPen);
        p->setBrush(toQColor(color));
        p->drawEllipse(at, r, r);
        p->setBrush(Qt::NoBrush);
    }
    changed(QRectF(at, QSizeF()).adjusted(-drawWidth_ - 1, -drawWidth_ - 1, drawWidth_ + 1, drawWidth_ + 1));
}

void Surface::doPrint(const QString& text, float x, float y)
{
    QPainter* p = painter();
    if (!p) return;
    p->setFont(deviceFont());
    p->setPen(toQColor(foreColor_));
    const QRectF from(toDeviceX(x), toDeviceY(y), deviceSize().width() * 4, deviceSize().height() * 4);
    QRectF bounds;
    p->drawText(from, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text, &bounds);
    changed(bounds.adjusted(-1, -1, 1, 1));
}

void Surface::doPaintPicture(const QImage& picture, float x, float y, float width, float height, RasterOp op)
{
    QPainter* p = painter();
    if (!p) return;
    const QRectF target = QRectF(QPointF(toDeviceX(x), toDeviceY(y)), QPointF(toDeviceX(x + width), toDeviceY(y + height)))
                              .normalized();
    if (op == RasterOp::SrcAnd) {
        if (p->paintEngine() && p->paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
            p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            p->drawImage(target, picture.convertToFormat(QImage::Format_RGB32));
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        } else {
            // Devices without raster operations (PDF, printers): white parts
            // of the picture leave what is there, the rest is painted over it,
            // which is what AND gives on a white page.
            QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < masked.height(); ++row) {
                auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
                for (int col = 0; col < masked.width(); ++col)
                    if ((line[col] & 0xFFFFFF) == 0xFFFFFF) line[col] = 0;
            }
            p->drawImage(target, masked);
        }
    } else {
        p->drawImage(target, picture);
    }
    changed(target.adjusted(-1, -1, 1, 1));
}

}  // namespace platform
