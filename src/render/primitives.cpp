/*
 * Draws the plain shapes (circle, solid circle, symbol dot, semicircle, arc, saved line and saved
 * square) on a Surface. The five circle and arc routines then pass what they drew to AddElement
 * through record, but only when mayRecord allows it. Any value these routines default, such as a
 * zero radius or aspect, is written back through the caller's reference. Filled shapes go through
 * solidCircle, which restores the fill colour afterwards. Lines and squares turn on persistent
 * drawing on the canvas and reset the pen width unless thick symbols are on.
 */
#include "render/primitives.h"

#include "app/error_report.h"
#include "app/preferences.h"
#include "model/edit_state.h"
#include "model/add_element.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "platform/runtime_error.h"

#include <cmath>

namespace render {

using platform::Surface;

namespace {

// Used in place of a zero radius by the semicircle and arc routines.
constexpr float DefaultRadius = 0.125f;
constexpr float DotRadius = 0.025f;
// Upper limit for free-arc angles, just under 2π.
constexpr float UpperAngle = 6.283185f;
// Stands in for a free-arc angle of exactly 0.
constexpr float ZeroAngle = 0.000001f;
// Converts the semicircle's start angle to degrees for the txtCircleStart field.
constexpr double DegreesPerRadian = 57.29577951;
constexpr double Pi = M_PI;

// The recording rule: nothing is recorded on the printer or while a redraw,
// print, preview or button-picture pass runs.
bool mayRecord(const Surface& obj)
{
    const model::EditState& t = model::editState();
    return !obj.isPrinter() && t.RedrawInProgress == 0 && t.DrawingButtonImages == 0;
}

// AddElement with every field the routine does not pass set to 0.
void record(const QString& kind, float& X, float& Y, std::int32_t& Color, QString& Text, float& Radius,
            std::int16_t& Direction, float& StartAngle, float& EndAngle, float& Aspect)
{
    // AddElement takes its arguments as variables, so the kind and every unused field are local
    // copies that the call may change.
    QString Kind = kind;
    float X2 = 0.0f, Y2 = 0.0f, ScaleX = 0.0f, ScaleY = 0.0f;
    std::int16_t Rotation = 0, Flag = 0;
    model::AddElement(Kind, X, Y, Color, Text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect,
                                ScaleX, ScaleY, Rotation, Flag);
}

// The canvas picVT, whatever the target; the target itself when the main
// window has not named its canvas.
Surface* canvasOf(Surface& obj)
{
    Surface* canvas = model::window().canvas();
    if (!canvas && obj.isCanvas()) canvas = &obj;
    return canvas;
}

// When set, the line and square routines leave the pen width as it is instead of putting it back
// to 1.
bool thickSymbols() { return model::editState().ThickSymbols != 0; }

// A filled circle centred on (X, Y) with errors skipped step by step, as the
// solid circle and the dot draw it; the fill style ends transparent.
void solidCircle(Surface& obj, float X, float Y, float radius, std::int32_t color, float aspect)
{
    // The fill colour is read first so it can be put back. Each step is guarded on its own, so one
    // failing step does not skip the restore steps after it.
    platform::Color saved = 0;
    app::IgnoreErrors([&] { saved = obj.FillColor(); });
    app::IgnoreErrors([&] { obj.setFillStyle(platform::FillSolid); });
    app::IgnoreErrors([&] { obj.setFillColor(color); });
    app::IgnoreErrors([&] { obj.Circle(X, Y, radius, color, std::nullopt, std::nullopt, aspect); });
    app::IgnoreErrors([&] { obj.setFillColor(saved); });
    app::IgnoreErrors([&] { obj.setFillStyle(platform::FillTransparent); });
}

}  // namespace

void InsertCircle(Surface& obj, float& X, float& Y, float& Radius, std::int32_t& MyColor, QString& MyText,
                  float& Aspect)
{
    // A zero aspect becomes 1 in the caller's variable, so the recorded element carries 1.
    if (Aspect == 0.0f) Aspect = 1.0f;
    // (X, Y) is the circle's leftmost point.
    obj.Circle(X + Radius, Y, Radius, MyColor, std::nullopt, std::nullopt, Aspect);
    // Drawing comes before this check, so a redraw or print still draws but adds no element.
    if (!mayRecord(obj)) return;
    std::int16_t Direction = 0;
    float StartAngle = 0.0f, EndAngle = 0.0f;
    record(QStringLiteral("InsertCircle"), X, Y, MyColor, MyText, Radius, Direction, StartAngle, EndAngle, Aspect);
}

void InsertSolidCircle(Surface& obj, float& X, float& Y, float& Radius, std::int32_t& MyColor, QString& MyText,
                       float& Aspect)
{
    if (Aspect == 0.0f) Aspect = 1.0f;
    // Centred on (X, Y), unlike InsertCircle. With X=1 and Radius=0.5, this centre is at 1, while
    // InsertCircle's is at 1.5.
    solidCircle(obj, X, Y, Radius, MyColor, Aspect);
    if (!mayRecord(obj)) return;
    std::int16_t Direction = 0;
    float StartAngle = 0.0f, EndAngle = 0.0f;
    app::IgnoreErrors([&] {
        record(QStringLiteral("InsertSolidCircle"), X, Y, MyColor, MyText, Radius, Direction, StartAngle,
               EndAngle, Aspect);
    });
}

void DrawSymbolDot(Surface& obj, float& X, float& Y, std::int32_t& MyColor, QString& MyText, float&, float&,
                   std::int16_t&, std::int16_t&)
{
    // The radius is always DotRadius and the aspect always 1. It is recorded as an
    // InsertSolidCircle, so the stored element is a solid circle of that radius.
    solidCircle(obj, X, Y, DotRadius, MyColor, 1.0f);
    if (!mayRecord(obj)) return;
    float Radius = DotRadius, Aspect = 1.0f, StartAngle = 0.0f, EndAngle = 0.0f;
    std::int16_t Direction = 0;
    app::IgnoreErrors([&] {
        record(QStringLiteral("InsertSolidCircle"), X, Y, MyColor, MyText, Radius, Direction, StartAngle,
               EndAngle, Aspect);
    });
}

void InsertSemiCircle(Surface& obj, float& X, float& Y, float& Radius, std::int16_t& Direction,
                      std::int32_t& MyColor, QString& MyText)
{
    // A zero radius becomes 0.125 and is written back.
    if (Radius == 0.0f) Radius = DefaultRadius;
    if (Direction != 0) {
        // The half circle whose apex is (X, Y).
        double start = 0.0;
        double end = 0.0;
        float cx = X, cy = Y;
        switch (Direction) {
        // Direction 1: the centre lies Radius to the right and the arc runs π/2 to 3π/2. With X=2
        // and Radius=0.125, the centre is 2.125 and the arc's leftmost point is (2, Y).
        case 1: cx = X + Radius, start = Pi / 2, end = 3 * Pi / 2; break;
        case 2: cx = X - Radius, start = 3 * Pi / 2, end = Pi / 2; break;
        case 3: cy = Y + Radius, start = 2 * Pi, end = Pi; break;
        case 4: cy = Y - Radius, start = Pi, end = 2 * Pi; break;
        default: break;
        }
        // A direction outside 1 to 4 draws nothing, but it still writes the field (0.000) and
        // records the element.
        if (Direction >= 1 && Direction <= 4)
            app::IgnoreErrors([&] {
                obj.Circle(cx, cy, Radius, MyColor, static_cast<float>(start), static_cast<float>(end));
            });
        app::IgnoreErrors([&] {
            // For Direction 1, π/2 × 57.29577951 shows as 90.000.
            model::window().setFieldText(model::PanelField::txtCircleStart, platform::Format(start * DegreesPerRadian, QStringLiteral("###.000")));
        });
    } else {
        app::IgnoreErrors([&] {
            const float cx = X + Radius;
            // Direction 0 draws a whole circle with its leftmost point at (X, Y).
            obj.Circle(cx, Y, Radius, MyColor, 0.0f, 0.0f);
        });
    }
    if (!mayRecord(obj)) return;
    // The element is recorded with zero angles and aspect and the direction kept.
    float StartAngle = 0.0f, EndAngle = 0.0f, Aspect = 0.0f;
    app::IgnoreErrors([&] {
        record(QStringLiteral("InsertSemiCircle"), X, Y, MyColor, MyText, Radius, Direction, StartAngle, EndAngle,
               Aspect);
    });
}

void InsertArc(Surface& obj, float& X, float& Y, float& Radius, std::int16_t& Direction, std::int32_t& MyColor,
               QString& MyText, float& StartAngle, float& EndAngle, float& Aspect)
{
    if (Radius == 0.0f) Radius = DefaultRadius;
    if (Aspect == 0.0f) Aspect = 1.0f;
    if (Direction == 0) {
        // The free arc centred on (X, Y).
        if (StartAngle > UpperAngle) StartAngle = UpperAngle;
        if (EndAngle > UpperAngle) EndAngle = UpperAngle;
        if (StartAngle == 0.0f) StartAngle = ZeroAngle;
        if (EndAngle == 0.0f) EndAngle = ZeroAngle;
        app::IgnoreErrors([&] { obj.Circle(X, Y, Radius, MyColor, StartAngle, EndAngle, Aspect); });
    } else if (Direction >= 1 && Direction <= 4) {
        // The preset arcs of 120 degrees whose middle lies on (X, Y).
        struct Preset {
            float dx, dy, start, end;
        };
        static constexpr Preset presets[] = {
            {1, 0, 2.0943952f, 4.1887903f},    // left
            {-1, 0, 5.2359877f, 1.0471976f},   // right
            {0, 1, 0.5235988f, 2.6179938f},    // up
            {0, -1, 3.6651917f, 5.759587f},    // down
        };
        // Only directions 1 to 4 reach this line, so the index is 0 to 3. For Direction 1, the
        // centre is X+Radius and the arc runs from 120° to 240°, so its middle at 180° lands on
        // (X, Y).
        const Preset& p = presets[Direction - 1];
        // Angles the caller gave that are not zero take precedence over the preset's. The preset
        // values used are written back.
        if (StartAngle == 0.0f) StartAngle = p.start;
        if (EndAngle == 0.0f) EndAngle = p.end;
        const float cx = X + p.dx * Radius;
        const float cy = Y + p.dy * Radius;
        app::IgnoreErrors([&] { obj.Circle(cx, cy, Radius, MyColor, StartAngle, EndAngle, Aspect); });
    }
    if (!mayRecord(obj)) return;
    // A recorded arc is always the free arc centred on its point.
    std::int16_t freeArc = 0;
    app::IgnoreErrors([&] {
        record(QStringLiteral("InsertArc"), X, Y, MyColor, MyText, Radius, freeArc, StartAngle, EndAngle, Aspect);
    });
}

void DrawSavedLine(Surface& obj, float& X1, float& Y1, float& X2, float& Y2, std::int32_t& MyColor,
                   QString& MyText)
{
    Surface* canvas = canvasOf(obj);
    // The line must go into the persistent image, not only the transient layer.
    if (canvas) canvas->setAutoRedraw(true);
    // The heavy style goes on the canvas's pen; on the printer the printing
    // loop has already set the width it wants.
    if (!thickSymbols() && canvas) canvas->setDrawWidth(MyText == QLatin1String("DrawWidth=2") ? 2 : 1);
    obj.Line(X1, Y1, X2, Y2, MyColor);
    // Without thick symbols, the pen goes back to width 1 after every line.
    if (!thickSymbols()) obj.setDrawWidth(1);
}

void DrawSavedSquare(Surface& obj, float& X, float& Y, float& X2, float& Y2, std::int32_t& MyColor,
                     QString& MyText)
{
    std::int16_t style = platform::DrawSolid;
    // Text that is not empty holds the draw style number. For example, "3" gives style 3, while
    // "2.5" raises TypeMismatch.
    if (!MyText.isEmpty()) {
        const double value = platform::TextToDouble(MyText);
        if (value != std::floor(value)) platform::raiseError(platform::err::TypeMismatch);
        style = platform::CInt(value);
        // On the printer, a styled box is drawn with width 1.
        if (obj.isPrinter()) obj.setDrawWidth(1);
    }
    if (Surface* canvas = canvasOf(obj)) canvas->setAutoRedraw(true);
    obj.setDrawStyle(style);
    obj.Box(X, Y, X2, Y2, MyColor);
    // The printer's width goes back to the print line weight. The draw style then returns to solid
    // on every target.
    if (obj.isPrinter()) obj.setDrawWidth(app::preferences().PrintLineWeight);
    obj.setDrawStyle(platform::DrawSolid);
    if (!thickSymbols()) obj.setDrawWidth(1);
}

}  // namespace render
