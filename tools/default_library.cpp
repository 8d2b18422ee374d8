// Makes the shipped default user library in data/: the list file "Default
// User Symbols.lib", each symbol's definition in "User Symbols/" and its two
// button pictures in "User Buttons/". Each symbol is laid out here as the
// drawing elements and labels a user would draw, and then staged, written
// and pictured by the program's own routines, exactly as a symbol saved from
// symbol design mode would be.
//
//   voltrane_default_library data
#include "palette/palette_library.h"
#include "platform/files.h"
#include "platform/surface_image.h"
#include "platform/text_codec.h"
#include "usersymbols/definition.h"
#include "usersymbols/staging.h"
#include "usersymbols/symbol_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// One symbol as drawn on the design page, with its insertion point.
class Symbol {
public:
    Symbol(const char* name, float originX, float originY) : name_(QString::fromLatin1(name)), ox_(originX), oy_(originY)
    {
    }
    Symbol& line(float x1, float y1, float x2, float y2)
    {
        const std::size_t i = add("InsertSavedLine");
        d_.DeviceX[i] = x1, d_.DeviceY[i] = y1;
        d_.DeviceX1[i] = x1, d_.DeviceY1[i] = y1, d_.DeviceX2[i] = x2, d_.DeviceY2[i] = y2;
        return *this;
    }
    Symbol& box(float x1, float y1, float x2, float y2)
    {
        const std::size_t i = add("InsertSavedSquare");
        d_.DeviceX[i] = x1, d_.DeviceY[i] = y1, d_.DeviceX2[i] = x2, d_.DeviceY2[i] = y2;
        return *this;
    }
    // A circle by its centre; the element keeps its left edge.
    Symbol& circle(float cx, float cy, float r)
    {
        const std::size_t i = add("InsertCircle");
        d_.DeviceX[i] = cx - r, d_.DeviceY[i] = cy, d_.DeviceRadius[i] = r;
        return *this;
    }
    Symbol& dot(float cx, float cy, float r)
    {
        const std::size_t i = add("InsertSolidCircle");
        d_.DeviceX[i] = cx, d_.DeviceY[i] = cy, d_.DeviceRadius[i] = r;
        return *this;
    }
    Symbol& arc(float cx, float cy, float r, float start, float end)
    {
        const std::size_t i = add("InsertArc");
        d_.DeviceX[i] = cx, d_.DeviceY[i] = cy, d_.DeviceRadius[i] = r;
        d_.DeviceStartAngle[i] = start, d_.DeviceEndAngle[i] = end;
        return *this;
    }
    Symbol& label(const char* text, float left, float top, float size)
    {
        const std::size_t i = static_cast<std::size_t>(d_.LabelCount);
        d_.resizeLabelLists(i + 1);
        d_.LabelCaption[i] = QString::fromLatin1(text);
        d_.LabelX[i] = left, d_.LabelY[i] = top;
        d_.LabelColor[i] = 0;
        d_.LabelFont[i] = QStringLiteral("Arial");
        d_.LabelFontSize[i] = size;
        d_.LabelBold[i] = model::False;
        d_.LabelItalic[i] = model::False;
        d_.LabelSelected[i] = model::True;
        ++d_.LabelCount;
        return *this;
    }

    // Writes the definition and the two pictures; false on a failure.
    bool write(const QString& data) const
    {
        using namespace usersymbols;
        CollectSelectedSymbolElements(d_, 8.5f, 11.0f);
        StagingState& s = staging();
        const QString text = JoinDefinition(SymbolDefinitionLines(s, ox_, oy_));
        platform::replaceFile(data + QStringLiteral("User Symbols/") + name_ + QStringLiteral(".uds"),
                              platform::encodeWindows1252(text));
        const int side = static_cast<int>(SymbolPictureSide(15.0f) / 15.0f);
        const struct {
            std::int32_t back;
            const char* suffix;
        } pictures[] = {{palette::ButtonFaceColor(), ".bmp"}, {16776960, "_Cyan.bmp"}};
        for (const auto& p : pictures) {
            StagingState staged = s;  // each picture fits the bounds afresh
            platform::ImageSurface picture(platform::SurfaceKind::ButtonPicture, QStringLiteral("picIcon"),
                                           QSize(side, side));
            picture.setBackColor(p.back);
            picture.Cls();
            DrawSymbolPicture(picture, staged);
            const QString path = data + QStringLiteral("User Buttons/") + name_ + QString::fromLatin1(p.suffix);
            if (!picture.image().save(path, "BMP")) return false;
        }
        return true;
    }
    const QString& name() const { return name_; }

private:
    std::size_t add(const char* kind)
    {
        const std::size_t i = static_cast<std::size_t>(d_.DeviceCount);
        d_.resizeDeviceLists(i + 1);
        d_.DeviceKind[i] = QString::fromLatin1(kind);
        d_.DeviceSelected[i] = model::True;
        ++d_.DeviceCount;
        return i;
    }

    QString name_;
    float ox_, oy_;
    model::Drawing d_;
};

std::vector<Symbol> symbols()
{
    constexpr float Pi = std::numbers::pi_v<float>;
    std::vector<Symbol> list;
    // Four terminals of a strip, numbered by the user; inserted at the left.
    Symbol strip("Terminal Strip", 1, 1);
    strip.box(1, 0.875f, 2, 1.125f).line(1.25f, 0.875f, 1.25f, 1.125f).line(1.5f, 0.875f, 1.5f, 1.125f);
    strip.line(1.75f, 0.875f, 1.75f, 1.125f);
    for (float cx : {1.125f, 1.375f, 1.625f, 1.875f}) strip.circle(cx, 1, 0.0625f);
    list.push_back(strip);
    // A motor with its two leads, inserted at the left lead's end.
    Symbol motor("Motor", 1, 1);
    motor.line(1, 1, 1.25f, 1).circle(1.5f, 1, 0.25f).line(1.75f, 1, 2, 1).label("M", 1.4375f, 0.9f, 10);
    list.push_back(motor);
    // A heating element: a box crossed by three bars.
    Symbol heater("Heater", 1, 1);
    heater.line(1, 1, 1.25f, 1).box(1.25f, 0.875f, 1.75f, 1.125f).line(1.75f, 1, 2, 1);
    for (float x : {1.375f, 1.5f, 1.625f}) heater.line(x, 0.875f, x, 1.125f);
    list.push_back(heater);
    // A horn: a small driver box and its flared mouth.
    Symbol horn("Horn", 1, 1);
    horn.line(1, 1, 1.125f, 1).box(1.125f, 0.9375f, 1.25f, 1.0625f).line(1.25f, 0.9375f, 1.5f, 0.8125f);
    horn.line(1.5f, 0.8125f, 1.5f, 1.1875f).line(1.5f, 1.1875f, 1.25f, 1.0625f);
    list.push_back(horn);
    // A fused disconnect: an open blade and a fuse in line.
    Symbol disconnect("Fused Disconnect", 1, 1);
    disconnect.line(1, 1, 1.25f, 1).dot(1.25f, 1, 0.025f).line(1.25f, 1, 1.5625f, 0.8125f).dot(1.625f, 1, 0.025f);
    disconnect.line(1.625f, 1, 1.75f, 1).box(1.75f, 0.9375f, 2.125f, 1.0625f).line(1.75f, 1, 2.125f, 1);
    disconnect.line(2.125f, 1, 2.375f, 1);
    list.push_back(disconnect);
    // Earth ground, inserted at the top of its lead.
    Symbol ground("Ground", 1, 1);
    ground.line(1, 1, 1, 1.25f).line(0.8125f, 1.25f, 1.1875f, 1.25f).line(0.875f, 1.3125f, 1.125f, 1.3125f);
    ground.line(0.9375f, 1.375f, 1.0625f, 1.375f);
    list.push_back(ground);
    // A buzzer: a dome on a base with two leads below.
    Symbol buzzer("Buzzer", 1.125f, 1.25f);
    buzzer.arc(1.25f, 1, 0.1875f, 0, Pi).line(1.0625f, 1, 1.4375f, 1);
    buzzer.line(1.125f, 1, 1.125f, 1.25f).line(1.375f, 1, 1.375f, 1.25f);
    list.push_back(buzzer);
    return list;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString data = platform::withTrailingSlash(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"User Symbols", "User Buttons"}) QDir().mkpath(data + QLatin1String(folder));
    QString list;
    try {
        for (const Symbol& s : symbols()) {
            if (!s.write(data)) {
                std::fprintf(stderr, "could not write the pictures of %s\n", qPrintable(s.name()));
                return 1;
            }
            list += s.name() + QStringLiteral("\r\n");
        }
        platform::replaceFile(data + QStringLiteral("Default User Symbols.lib"), platform::encodeWindows1252(list));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
