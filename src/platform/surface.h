#pragma once
// The drawing surface: what every drawing routine draws on (its `obj`). It
// behaves like a classic picture box: a user scale whose Y grows downward,
// fore, back and fill colours, a pen width in device pixels, dash styles,
// persistent drawing on or off, lines, boxes, circles and arcs, points, text
// at a current position, and pictures combined with a raster operation.
//
// Colours come in the files' packing, r + 256*g + 65536*b, and turn into
// QColor only inside the surfaces. Angles are radians counter-clockwise as
// seen on the page from 3 o'clock; a radius is measured in horizontal user
// units and a circle stays round on the device even when the user scale or
// the device's resolutions differ between x and y.
//
// The public calls check their arguments (a refused value raises 380, an
// angle beyond 2*pi raises 5), keep CurrentX/CurrentY as the classic calls
// do, and hand the drawing to the protected do* hooks. The painting surfaces
// draw those through QPainter onto their device; a recording surface writes
// them down in user units.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;
class QPaintDevice;

namespace platform {

using Color = std::int32_t;

QColor toQColor(Color color);
Color fromQColor(const QColor& color);

// Which control a surface is. The drawing routines tell the canvas and the
// printer from the other surfaces by it.
enum class SurfaceKind { Canvas, Printer, ButtonPicture, PreviewBox, PictureBox };

// ScaleMode values.
namespace scale {
inline constexpr std::int16_t User = 0;
inline constexpr std::int16_t Twips = 1;
inline constexpr std::int16_t Points = 2;
inline constexpr std::int16_t Pixels = 3;
inline constexpr std::int16_t Inches = 5;
inline constexpr std::int16_t Millimeters = 6;
inline constexpr std::int16_t Centimeters = 7;
}  // namespace scale

// FillStyle values used by the program (2 to 7 are hatch patterns).
inline constexpr std::int16_t FillSolid = 0;
inline constexpr std::int16_t FillTransparent = 1;

// DrawStyle values: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 transparent, 6 inside solid. Dashes show only at DrawWidth 1.
inline constexpr std::int16_t DrawSolid = 0;
inline constexpr std::int16_t DrawDashDot = 3;

// Raster operations of PaintPicture.
enum class RasterOp : std::int32_t {
    SrcCopy = 0x00CC0020,
    SrcAnd = 0x008800C6,
};

// The three forms of the line call.
enum class LineForm { Line, Box, FilledBox };

class Surface {
public:
    Surface(SurfaceKind kind, QString controlName);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    SurfaceKind kind() const { return kind_; }
    const QString& controlName() const { return controlName_; }
    bool isPrinter() const { return kind_ == SurfaceKind::Printer; }
    bool isCanvas() const { return kind_ == SurfaceKind::Canvas; }

    // User scale. Setting any of the four switches to ScaleMode 0 (user);
    // a width or height of 0 is refused.
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    std::int16_t ScaleMode() const { return scaleMode_; }
    void setScaleLeft(float v);
    void setScaleTop(float v);
    void setScaleWidth(float v);
    void setScaleHeight(float v);
    // Scale x1, y1 - x2, y2: the user scale with (x1, y1) at the top left.
    void Scale(float x1, float y1, float x2, float y2);
    // A standard unit (twips, points, pixels, inches, mm, cm) over the device.
    void setScaleMode(std::int16_t mode);

    // Colours and pen.
    Color ForeColor() const { return foreColor_; }
    Color BackColor() const { return backColor_; }
    Color FillColor() const { return fillColor_; }
    std::int16_t FillStyle() const { return fillStyle_; }
    std::int16_t DrawWidth() const { return drawWidth_; }
    std::int16_t DrawStyle() const { return drawStyle_; }
    void setForeColor(Color c);
    // Setting the back colour clears the surface to it, as Cls does.
    void setBackColor(Color c);
    void setFillColor(Color c);
    void setFillStyle(std::int16_t style);
    void setDrawWidth(std::int16_t width);
    void setDrawStyle(std::int16_t style);

    // Persistent drawing (AutoRedraw).
    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on);

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x);
    void setCurrentY(float y);

    // Font of Print, TextWidth and TextHeight.
    const QString& FontName() const { return fontName_; }
    float FontSize() const { return fontSize_; }
    bool FontBold() const { return fontBold_; }
    bool FontItalic() const { return fontItalic_; }
    void setFontName(const QString& name);
    void setFontSize(float points);
    void setFontBold(bool on);
    void setFontItalic(bool on);

    // Drawing. A colour left out is the ForeColor.
    void Cls();
    void Line(float x1, float y1, float x2, float y2, std::optional<Color> color = std::nullopt);
    void Box(float x1, float y1, float x2, float y2, std::optional<Color> color = std::nullopt);
    // A box filled solid in the line's colour, whatever the fill style.
    void FilledBox(float x1, float y1, float x2, float y2, std::optional<Color> color = std::nullopt);
    // A circle, or an arc from start to end (counter-clockwise) when either
    // angle is given (a missing start is 0, a missing end 2*pi). A negative
    // angle draws the radius to that end as well. Aspect is the ratio of the
    // vertical to the horizontal radius; above 1 the radius is the vertical.
    void Circle(float x, float y, float radius, std::optional<Color> color = std::nullopt,
                std::optional<float> start = std::nullopt, std::optional<float> end = std::nullopt,
                float aspect = 1.0f);
    void PSet(float x, float y, std::optional<Color> color = std::nullopt);
    // Prints text with its top left at CurrentX, CurrentY in the ForeColor,
    // then moves to the start of the next line.
    void Print(const QString& text);
    float TextWidth(const QString& text) const;
    float TextHeight(const QString& text) const;
    // Paints a picture at (x, y) with the given size in user units (its own
    // size when left out).
    void PaintPicture(const QImage& picture, float x, float y, std::optional<float> width = std::nullopt,
                      std::optional<float> height = std::nullopt, RasterOp op = RasterOp::SrcCopy);

    // Device geometry: the drawable area in pixels and its resolution.
    virtual QSizeF deviceSize() const = 0;
    virtual double dpiX() const = 0;
    virtual double dpiY() const = 0;
    // Device pixels to a pixel of deviceSize(): a surface drawn sharp on a
    // scaled screen keeps its user scale and its pixel geometry, and only
    // its pens grow to stay as wide on the screen.
    virtual double pixelRatio() const { return 1.0; }

    // User units <-> device pixels.
    double toDeviceX(float x) const;
    double toDeviceY(float y) const;
    float fromDeviceX(double px) const;
    float fromDeviceY(double py) const;
    // A point in user units as a widget position on this device, held to
    // what a widget can take however far off the page the point lies.
    QPoint toWidgetPoint(float x, float y) const;
    // The font at its true size on this device.
    QFont deviceFont() const;

protected:
    // Drawing hooks, in user units, after the checks. The default bodies
    // paint through painter() (nothing when it gives none).
    virtual void doCls();
    virtual void doLine(float x1, float y1, float x2, float y2, Color color, LineForm form);
    virtual void doCircle(float x, float y, float radius, Color color, std::optional<float> start,
                          std::optional<float> end, float aspect);
    virtual void doPSet(float x, float y, Color color);
    virtual void doPrint(const QString& text, float x, float y);
    virtual void doPaintPicture(const QImage& picture, float x, float y, float width, float height, RasterOp op);
    // A property was set (for recording); numbers in value, texts in text.
    virtual void propertyChanged(const char* name, double value, const QString& text = QString()) {}
    // The device size changed: a standard ScaleMode follows it.
    void deviceResized();

    // For the painting surfaces: an active painter on the current target, and
    // the area (device pixels) that a call changed.
    virtual QPainter* painter() { return nullptr; }
    virtual void changed(const QRectF& deviceArea) {}
    // What Cls does on the device.
    virtual void clearDevice() {}
    // The paint device whose resolution measures text; null measures at dpiY.
    virtual QPaintDevice* measuringDevice() const { return nullptr; }

private:
    double unitsPerInch(std::int16_t mode) const;
    void applyStandardScale();
    void lineCall(float x1, float y1, float x2, float y2, std::optional<Color> color, LineForm form);
    void preparePen(QPainter& p, Color color);

    SurfaceKind kind_;
    QString controlName_;
    float scaleLeft_ = 0.0f;
    float scaleTop_ = 0.0f;
    float scaleWidth_ = 1.0f;
    float scaleHeight_ = 1.0f;
    std::int16_t scaleMode_ = scale::User;
    Color foreColor_ = 0;
    Color backColor_ = 0xFFFFFF;
    Color fillColor_ = 0;
    std::int16_t fillStyle_ = FillTransparent;
    std::int16_t drawWidth_ = 1;
    std::int16_t drawStyle_ = DrawSolid;
    bool autoRedraw_ = true;
    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
    QString fontName_ = QStringLiteral("Arial");
    float fontSize_ = 8.0f;
    bool fontBold_ = false;
    bool fontItalic_ = false;

protected:
    // Subclasses call this once their device exists: ScaleMode twips.
    void initialiseScale() { setScaleMode(scale::Twips); }
};

}  // namespace platform
