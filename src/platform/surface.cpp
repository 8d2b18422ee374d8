/*
 * Keeps a drawing surface's state, checks its inputs and maps user coordinates to device pixels,
 * then hands each drawing call to the do* hooks of the device behind it. The user scale is a left,
 * top, width and height in user units spread over the whole deviceSize. A standard mode derives
 * width and height from the device's size and dpi, and setting any scale value directly switches
 * to the user mode. Each property setter reports its change through propertyChanged, and drawing
 * calls move CurrentX and CurrentY to where the next one starts.
 */
#include "platform/surface.h"

#include "platform/runtime_error.h"
#include "platform/screen.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace platform {

namespace {

// The largest angle an arc accepts: 2*pi as a Single.
constexpr float MaxAngle = static_cast<float>(2.0 * M_PI);

void checkColor(Color c)
{
    // Colours are 0xBBGGRR in 24 bits; a negative or wider value raises error 380.
    if (c < 0 || c > 0xFFFFFF) raiseError(err::InvalidPropertyValue);
}

void checkAngle(std::optional<float> a)
{
    // An absent angle passes; NaN, or an angle beyond 2*pi either way, raises error 5.
    if (a && (std::isnan(*a) || std::fabs(*a) > MaxAngle)) raiseError(err::InvalidCall);
}

}  // namespace

// Red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor toQColor(Color color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

Color fromQColor(const QColor& color) { return color.red() + 256 * color.green() + 65536 * color.blue(); }

Surface::Surface(SurfaceKind kind, QString controlName) : kind_(kind), controlName_(std::move(controlName)) {}

Surface::~Surface() = default;

// ---- scale ----------------------------------------------------------------

double Surface::unitsPerInch(std::int16_t mode) const
{
    switch (mode) {
    case scale::Twips: return 1440.0;
    case scale::Points: return 72.0;
    case scale::Inches: return 1.0;
    case scale::Millimeters: return 25.4;
    case scale::Centimeters: return 2.54;
    // Zero marks a mode with no fixed inch size (pixels, user or unknown); setScaleMode uses it to
    // reject unknown modes.
    default: return 0.0;
    }
}

void Surface::applyStandardScale()
{
    const QSizeF size = deviceSize();
    scaleLeft_ = 0.0f;
    scaleTop_ = 0.0f;
    if (scaleMode_ == scale::Pixels) {
        scaleWidth_ = static_cast<float>(size.width());
        scaleHeight_ = static_cast<float>(size.height());
    } else {
        const double perInch = unitsPerInch(scaleMode_);
        // Device size over dpi gives inches, times units per inch: 5100 pixels at 600 dpi in twips
        // gives 8.5 * 1440 = 12240.
        scaleWidth_ = static_cast<float>(size.width() / dpiX() * perInch);
        scaleHeight_ = static_cast<float>(size.height() / dpiY() * perInch);
    }
    // An empty device still needs a usable scale.
    if (scaleWidth_ == 0.0f) scaleWidth_ = 1.0f;
    if (scaleHeight_ == 0.0f) scaleHeight_ = 1.0f;
}

void Surface::deviceResized()
{
    // In the user mode the user's own numbers are kept when the device size changes, so the
    // drawing stretches with it.
    if (scaleMode_ != scale::User) applyStandardScale();
}

void Surface::setScaleMode(std::int16_t mode)
{
    // User and Pixels need no inch size, so only the other modes are checked against unitsPerInch.
    if (mode != scale::User && mode != scale::Pixels && unitsPerInch(mode) == 0.0)
        raiseError(err::InvalidPropertyValue);
    scaleMode_ = mode;
    if (mode != scale::User) applyStandardScale();
    propertyChanged("ScaleMode", mode);
}

void Surface::setScaleLeft(float v)
{
    scaleLeft_ = v;
    scaleMode_ = scale::User;
    propertyChanged("ScaleLeft", v);
}

void Surface::setScaleTop(float v)
{
    scaleTop_ = v;
    scaleMode_ = scale::User;
    propertyChanged("ScaleTop", v);
}

void Surface::setScaleWidth(float v)
{
    // A zero or infinite width would break the division in every conversion. A negative width is
    // allowed and flips the axis.
    if (v == 0.0f || !std::isfinite(v)) raiseError(err::InvalidPropertyValue);
    scaleWidth_ = v;
    scaleMode_ = scale::User;
    propertyChanged("ScaleWidth", v);
}

void Surface::setScaleHeight(float v)
{
    if (v == 0.0f || !std::isfinite(v)) raiseError(err::InvalidPropertyValue);
    scaleHeight_ = v;
    scaleMode_ = scale::User;
    propertyChanged("ScaleHeight", v);
}

void Surface::Scale(float x1, float y1, float x2, float y2)
{
    // Checked first so no scale value changes when the corners coincide on an axis. For example,
    // Scale(0, 100, 200, 0) gives width 200 and height -100, so y grows upward.
    if (x2 == x1 || y2 == y1) raiseError(err::InvalidPropertyValue);
    setScaleLeft(x1);
    setScaleTop(y1);
    setScaleWidth(x2 - x1);
    setScaleHeight(y2 - y1);
}

// With left 0 and width 100, x=50 on a 5100-pixel-wide device gives 2550.
double Surface::toDeviceX(float x) const { return (double(x) - scaleLeft_) * deviceSize().width() / scaleWidth_; }
double Surface::toDeviceY(float y) const { return (double(y) - scaleTop_) * deviceSize().height() / scaleHeight_; }
QPoint Surface::toWidgetPoint(float x, float y) const
{
    return {toWidgetPixels(toDeviceX(x)), toWidgetPixels(toDeviceY(y))};
}
float Surface::fromDeviceX(double px) const
{
    return static_cast<float>(px * scaleWidth_ / deviceSize().width() + scaleLeft_);
}
float Surface::fromDeviceY(double py) const
{
    return static_cast<float>(py * scaleHeight_ / deviceSize().height() + scaleTop_);
}

// ---- properties -------------------------------------------------------------

void Surface::setForeColor(Color c)
{
    checkColor(c);
    foreColor_ = c;
    propertyChanged("ForeColor", c);
}

void Surface::setBackColor(Color c)
{
    checkColor(c);
    backColor_ = c;
    propertyChanged("BackColor", c);
    // The new colour erases the persistent image too, whatever the
    // persistent-drawing setting.
    const bool persistent = autoRedraw_;
    autoRedraw_ = true;
    Cls();
    // Restored after Cls so the persistent-drawing setting stays as the caller chose it.
    autoRedraw_ = persistent;
}

void Surface::setFillColor(Color c)
{
    checkColor(c);
    fillColor_ = c;
    propertyChanged("FillColor", c);
}

void Surface::setFillStyle(std::int16_t style)
{
    if (style < 0 || style > 7) raiseError(err::InvalidPropertyValue);
    fillStyle_ = style;
    propertyChanged("FillStyle", style);
}

void Surface::setDrawWidth(std::int16_t width)
{
    if (width < 1) raiseError(err::InvalidPropertyValue);
    drawWidth_ = width;
    propertyChanged("DrawWidth", width);
}

void Surface::setDrawStyle(std::int16_t style)
{
    if (style < 0 || style > 6) raiseError(err::InvalidPropertyValue);
    drawStyle_ = style;
    propertyChanged("DrawStyle", style);
}

void Surface::setAutoRedraw(bool on)
{
    autoRedraw_ = on;
    // True is recorded as -1 and False as 0.
    propertyChanged("AutoRedraw", on ? -1 : 0);
}

void Surface::setCurrentX(float x)
{
    currentX_ = x;
    propertyChanged("CurrentX", x);
}

void Surface::setCurrentY(float y)
{
    currentY_ = y;
    propertyChanged("CurrentY", y);
}

void Surface::setFontName(const QString& name)
{
    if (name.trimmed().isEmpty()) raiseError(err::InvalidPropertyValue);
    fontName_ = name;
    propertyChanged("FontName", 0, name);
}

void Surface::setFontSize(float points)
{
    // The negated test also refuses NaN; 2160 points is the upper bound.
    if (!(points > 0.0f) || points > 2160.0f) raiseError(err::InvalidPropertyValue);
    fontSize_ = points;
    propertyChanged("FontSize", points);
}

void Surface::setFontBold(bool on)
{
    fontBold_ = on;
    propertyChanged("FontBold", on ? -1 : 0);
}

void Surface::setFontItalic(bool on)
{
    fontItalic_ = on;
    propertyChanged("FontItalic", on ? -1 : 0);
}

QFont Surface::deviceFont() const
{
    QFont font(fontName_);
    font.setBold(fontBold_);
    font.setItalic(fontItalic_);
    // With a measuring device the point size is used as it is. Without one it becomes pixels at
    // dpiY: 12 points at 600 dpi gives 100 pixels, and the result is never less than 1.
    if (measuringDevice()) {
        font.setPointSizeF(fontSize_);
    } else {
        // Measured without a device: give the size in device pixels.
        font.setPixelSize(std::max(1, int(std::lround(fontSize_ * dpiY() / 72.0))));
    }
    return font;
}

// ---- drawing calls ----------------------------------------------------------

void Surface::Cls()
{
    doCls();
    // Cls sends the next Print back to (0, 0), not to ScaleLeft and ScaleTop.
    currentX_ = 0.0f;
    currentY_ = 0.0f;
}

void Surface::lineCall(float x1, float y1, float x2, float y2, std::optional<Color> color, LineForm form)
{
    const Color c = color.value_or(foreColor_);
    checkColor(c);
    doLine(x1, y1, x2, y2, c, form);
    // The next call that relies on the current position continues from the end of this line, or
    // from the second corner of a box.
    currentX_ = x2;
    currentY_ = y2;
}

void Surface::Line(float x1, float y1, float x2, float y2, std::optional<Color> color)
{
    lineCall(x1, y1, x2, y2, color, LineForm::Line);
}

void Surface::Box(float x1, float y1, float x2, float y2, std::optional<Color> color)
{
    lineCall(x1, y1, x2, y2, color, LineForm::Box);
}

void Surface::FilledBox(float x1, float y1, float x2, float y2, std::optional<Color> color)
{
    lineCall(x1, y1, x2, y2, color, LineForm::FilledBox);
}

void Surface::Circle(float x, float y, float radius, std::optional<Color> color, std::optional<float> start,
                     std::optional<float> end, float aspect)
{
    const Color c = color.value_or(foreColor_);
    checkColor(c);
    checkAngle(start);
    checkAngle(end);
    if (!std::isfinite(radius) || !std::isfinite(aspect)) raiseError(err::InvalidCall);
    doCircle(x, y, radius, c, start, end, aspect);
    currentX_ = x;
    currentY_ = y;
}

void Surface::PSet(float x, float y, std::optional<Color> color)
{
    const Color c = color.value_or(foreColor_);
    checkColor(c);
    doPSet(x, y, c);
    currentX_ = x;
    currentY_ = y;
}

void Surface::Print(const QString& text)
{
    doPrint(text, currentX_, currentY_);
    // After printing, the position returns to the left edge and moves down by the text's height,
    // one line for each line break.
    currentX_ = scaleLeft_;
    currentY_ += TextHeight(text);
}

float Surface::TextWidth(const QString& text) const
{
    const QFontMetricsF metrics(deviceFont(), measuringDevice());
    double widest = 0.0;
    // Each line break starts a new line. The widest line gives the width, converted from device
    // pixels to user units.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<float>(widest * scaleWidth_ / deviceSize().width());
}

float Surface::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics(deviceFont(), measuringDevice());
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return static_cast<float>(metrics.height() * double(lines) * scaleHeight_ / deviceSize().height());
}

void Surface::PaintPicture(const QImage& picture, float x, float y, std::optional<float> width,
                           std::optional<float> height, RasterOp op)
{
    if (picture.isNull()) raiseError(err::InvalidPropertyValue, QStringLiteral("Invalid picture"));
    // The picture's own size: its pixels at its own resolution (96 dpi when
    // it carries none), in user units of this surface.
    auto pictureDpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; };
    // A picture drawn finer than its screen counts its layout pixels.
    const QSizeF own = picture.deviceIndependentSize();
    // The picture's inches times the surface dpi give device pixels, which are then scaled to user
    // units. A 96-pixel-wide picture at 96 dpi on a 600 dpi printer in twips gives 1 inch, 600
    // device pixels, 1440 twips.
    const float w = width.value_or(static_cast<float>(own.width() / pictureDpi(picture.dotsPerMeterX()) * dpiX() *
                                                      scaleWidth_ / deviceSize().width()));
    // Dots per metre times 0.0254 gives dpi: 3780 dots per metre is about 96 dpi.
    const float h = height.value_or(static_cast<float>(own.height() / pictureDpi(picture.dotsPerMeterY()) *
                                                       dpiY() * scaleHeight_ / deviceSize().height()));
    doPaintPicture(picture, x, y, w, h, op);
}

}  // namespace platform
