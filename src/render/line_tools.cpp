#include "render/line_tools.h"

#include "model/edit_state.h"
#include "model/add_element.h"
#include "model/window.h"
#include "model/drawing.h"
#include "platform/numbers.h"
#include "render/primitives.h"

#include <cmath>
#include <utility>

namespace render {
namespace {

using platform::Surface;

// The canvas picVT; the target itself when it is a canvas and no main window
// names one.
Surface* canvasFor(Surface& obj)
{
    Surface* canvas = model::window().canvas();
    if (!canvas && obj.isCanvas()) canvas = &obj;
    return canvas;
}

void setCanvasWidth(Surface& obj, std::int16_t width)
{
    if (Surface* canvas = canvasFor(obj)) canvas->setDrawWidth(width);
}

void persistentOn(Surface& obj)
{
    if (model::editState().DrawingButtonImages != 0) return;
    if (Surface* canvas = canvasFor(obj)) canvas->setAutoRedraw(true);
}

bool mayRecord(const Surface& obj)
{
    const model::EditState& t = model::editState();
    return !obj.isPrinter() && t.RedrawInProgress == 0 && t.DrawingButtonImages == 0;
}

void record(const char* kind, std::int32_t& colour, QString& text)
{
    model::EditState& t = model::editState();
    QString Kind = QLatin1String(kind);
    float X = t.LineStartX, Y = t.LineStartY, X2 = t.LineEndX, Y2 = t.LineEndY;
    float Radius = 0.0f, StartAngle = 0.0f, EndAngle = 0.0f, Aspect = 0.0f, ScaleX = 0.0f, ScaleY = 0.0f;
    std::int16_t Direction = 0, Rotation = 0, Flag = 0;
    model::AddElement(Kind, X, Y, colour, text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect,
                                ScaleX, ScaleY, Rotation, Flag);
}

// The clicked point: the first one is kept as the start and nothing is
// drawn (false); a later one becomes the end. A user symbol's part comes
// with both points set.
bool takeClickedPoint(model::EditState& t)
{
    if (t.DrawingUserSymbol != 0) return true;
    if (t.LineStartX == -1.0f) {
        t.LineStartX = t.SnapX;
        t.LineStartY = t.SnapY;
        return false;
    }
    t.LineEndX = t.SnapX;
    t.LineEndY = t.SnapY;
    return true;
}

// A vertical line from its upper end, a horizontal one from its left end.
void orderAxisParallel(model::EditState& t)
{
    if (t.LineStartX == t.LineEndX && t.LineStartY > t.LineEndY) std::swap(t.LineStartY, t.LineEndY);
    if (t.LineStartY == t.LineEndY && t.LineStartX > t.LineEndX) std::swap(t.LineStartX, t.LineEndX);
}

// The steps of a dashed line and the axis its stop test compares on.
struct DashPlan {
    float stepX = 0.0f;
    float stepY = 0.0f;
    bool onX = false;  // horizontal lines compare on X, all others on Y
    float limit = 0.0f;  // the end minus one step, as a single
    bool forward = true;  // the compared coordinate grows

    bool allows(float startX, float startY) const
    {
        const float v = onX ? startX : startY;
        return forward ? v < limit : v > limit;
    }
};

DashPlan planDashes(float sx, float sy, float ex, float ey)
{
    DashPlan p;
    const float signX = ex < sx ? -1.0f : 1.0f;
    const float signY = ey < sy ? -1.0f : 1.0f;
    if (sx == ex) {
        p.stepY = DashStep * signY;
    } else if (sy == ey) {
        p.stepX = DashStep * signX;
        p.onX = true;
    } else {
        const double a = std::fabs(double(ex) - double(sx));
        const double b = std::fabs(double(ey) - double(sy));
        if (a / b > b / a) {
            p.stepX = DashStep;
            p.stepY = static_cast<float>(0.125 * b / a);
        } else {
            p.stepY = DashStep;
            p.stepX = static_cast<float>(0.125 * a / b);
        }
        p.stepX *= signX;
        p.stepY *= signY;
    }
    if (p.onX) {
        p.limit = static_cast<float>(double(ex) - double(p.stepX));
        p.forward = p.stepX > 0.0f;
    } else {
        p.limit = static_cast<float>(double(ey) - double(p.stepY));
        p.forward = p.stepY > 0.0f;
    }
    return p;
}

}  // namespace

std::vector<Dash> DashesOf(float x1, float y1, float x2, float y2)
{
    const DashPlan p = planDashes(x1, y1, x2, y2);
    std::vector<Dash> dashes;
    float sx = x1, sy = y1;
    // A dash ends strictly short of the end point, so the count is bounded by
    // the line's extent over the step; the guard only stops a step that no
    // longer moves a single.
    while (p.allows(sx, sy)) {
        const float ex = sx + p.stepX;
        const float ey = sy + p.stepY;
        dashes.push_back({sx, sy, ex, ey});
        const float nx = ex + p.stepX;
        const float ny = ey + p.stepY;
        if ((p.onX ? nx : ny) == (p.onX ? sx : sy)) break;
        sx = nx;
        sy = ny;
    }
    return dashes;
}

void DrawNewLine(Surface& obj, std::int32_t& MyColor, QString& MyText)
{
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    // 1.-3.
    d.DashCount = 0;
    persistentOn(obj);
    if (!takeClickedPoint(t)) return;
    // 4.
    if (t.DashedLine == 0) orderAxisParallel(t);
    // 5.
    if (t.ThickSymbols == 0) setCanvasWidth(obj, 1);
    if (t.DashedLine == 0) {
        // 6.
        if (obj.isCanvas() && t.ThickSymbols == 0)
            setCanvasWidth(obj, MyText == QLatin1String("DrawWidth=2") ? 2 : 1);
        obj.Line(t.LineStartX, t.LineStartY, t.LineEndX, t.LineEndY, MyColor);
        if (mayRecord(obj)) record("InsertSavedLine", MyColor, MyText);
    } else {
        // 7. One element per dash; AddElement takes the snapshot after the last.
        const std::vector<Dash> dashes = DashesOf(t.LineStartX, t.LineStartY, t.LineEndX, t.LineEndY);
        d.DashCount = platform::toInt16(static_cast<long long>(dashes.size()));
        for (const Dash& dash : dashes) {
            t.LineStartX = dash.x1;
            t.LineStartY = dash.y1;
            t.LineEndX = dash.x2;
            t.LineEndY = dash.y2;
            obj.Line(t.LineStartX, t.LineStartY, t.LineEndX, t.LineEndY, MyColor);
            if (mayRecord(obj)) record("InsertSavedLine", MyColor, MyText);
        }
    }
    // 8., 9. The clicked point starts the next segment.
    if (t.ThickSymbols == 0) setCanvasWidth(obj, 1);
    t.LineStartX = t.SnapX;
    t.LineStartY = t.SnapY;
}

void DrawNewSquare(Surface& obj, std::int32_t& MyColor, QString& MyText)
{
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    // 1.-4.
    std::int16_t style = 0;
    if (!MyText.isEmpty()) style = platform::CInt(platform::TextToDouble(MyText));
    d.DashCount = 0;
    persistentOn(obj);
    if (!takeClickedPoint(t)) return;
    // 5.-8.
    if (t.DashedLine == 0) orderAxisParallel(t);
    if (t.ThickSymbols == 0) setCanvasWidth(obj, 1);
    obj.setDrawStyle(style);
    obj.Box(t.LineStartX, t.LineStartY, t.LineEndX, t.LineEndY, MyColor);
    // 9.-11.
    if (mayRecord(obj)) record("InsertSavedSquare", MyColor, MyText);
    obj.setDrawStyle(platform::DrawSolid);
    if (t.ThickSymbols == 0) setCanvasWidth(obj, 1);
    t.LineStartX = -1.0f;
}

}  // namespace render
