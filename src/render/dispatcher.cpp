#include "render/dispatcher.h"

#include "model/edit_state.h"
#include "model/element_fields.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "render/primitives.h"
#include "model/tool_option_panels.h"
#include "model/window.h"
#include "symbols/device_routines.h"

#include <algorithm>
#include <cstring>

namespace render {
namespace {

using model::at;

// Copies of one element's stored fields. The routines take their arguments
// by reference; they get these copies, and what they resolve (a default
// radius or aspect) is written back to the lists afterwards, so no reference
// into a list is held across a call.
struct StoredElement {
    model::Drawing& d;
    int i;
    float X, Y, X1, Y1, X2, Y2, Radius, Aspect;
    std::int16_t Direction, Rotation, Flag;
    QString Text;

    StoredElement(model::Drawing& drawing, int index)
        : d(drawing),
          i(index),
          X(at(d.DeviceX, i)),
          Y(at(d.DeviceY, i)),
          X1(at(d.DeviceX1, i)),
          Y1(at(d.DeviceY1, i)),
          X2(at(d.DeviceX2, i)),
          Y2(at(d.DeviceY2, i)),
          Radius(at(d.DeviceRadius, i)),
          Aspect(at(d.DeviceAspect, i)),
          Direction(at(d.DeviceDirection, i)),
          Rotation(at(d.DeviceRotation, i)),
          Flag(at(d.DeviceFlag, i)),
          Text(at(d.DeviceText, i))
    {
    }

    void writeBack() const
    {
        at(d.DeviceX, i) = X;
        at(d.DeviceY, i) = Y;
        at(d.DeviceX1, i) = X1;
        at(d.DeviceY1, i) = Y1;
        at(d.DeviceX2, i) = X2;
        at(d.DeviceY2, i) = Y2;
        at(d.DeviceRadius, i) = Radius;
        at(d.DeviceAspect, i) = Aspect;
        at(d.DeviceDirection, i) = Direction;
        at(d.DeviceRotation, i) = Rotation;
        at(d.DeviceFlag, i) = Flag;
        at(d.DeviceText, i) = Text;
    }
};

void drawStored(model::Drawing& d, platform::Surface& obj, int i, std::int32_t& colour, float& scaleX,
                float& scaleY)
{
    const QString kind = at(d.DeviceKind, i);
    StoredElement e(d, i);
    using model::ElementShape;
    switch (model::elementShape(kind)) {
    case ElementShape::SavedLine: DrawSavedLine(obj, e.X1, e.Y1, e.X2, e.Y2, colour, e.Text); break;
    case ElementShape::SavedSquare: DrawSavedSquare(obj, e.X, e.Y, e.X2, e.Y2, colour, e.Text); break;
    case ElementShape::Circle: InsertCircle(obj, e.X, e.Y, e.Radius, colour, e.Text, e.Aspect); break;
    case ElementShape::SolidCircle: InsertSolidCircle(obj, e.X, e.Y, e.Radius, colour, e.Text, e.Aspect); break;
    case ElementShape::SemiCircle: InsertSemiCircle(obj, e.X, e.Y, e.Radius, e.Direction, colour, e.Text); break;
    case ElementShape::Arc: {
        // The arc may normalise its angles: it gets copies, the stored ones stay.
        float start = at(d.DeviceStartAngle, i);
        float end = at(d.DeviceEndAngle, i);
        InsertArc(obj, e.X, e.Y, e.Radius, e.Direction, colour, e.Text, start, end, e.Aspect);
        break;
    }
    case ElementShape::Symbol:
        if (kind == QLatin1String("InsertTestSymbol")) {
            // Always at unit size; the stored text, scales, rotation and flag are not used.
            QString text;
            float one = 1.0f, alsoOne = 1.0f;
            std::int16_t rotation = 0, flag = 0;
            symbols::routineForKey(kind)(obj, e.X, e.Y, colour, text, one, alsoOne, rotation, flag);
        } else if (kind == QLatin1String("InsertConnectionPoint")) {
            // A symbol record drawn as a solid circle.
            InsertSolidCircle(obj, e.X, e.Y, e.Radius, colour, e.Text, e.Aspect);
        } else if (symbols::DeviceSymbolRoutine routine = symbols::routineForKey(kind)) {
            routine(obj, e.X, e.Y, colour, e.Text, scaleX, scaleY, e.Rotation, e.Flag);
        } else {
            return;  // not a key of the table, or its routine is not there yet: nothing drawn
        }
        break;
    }
    e.writeBack();
}

QString degrees(float radians) { return platform::Format(double(radians) * 57.29577951, QStringLiteral("###.0")); }

bool sameText(const QString& a, const QString& b)
{
    return a.size() == b.size() &&
           (a.constData() == b.constData() || std::memcmp(a.constData(), b.constData(), sizeof(QChar) * a.size()) == 0);
}

struct OptionFieldPass {
    int depth = 0;
    bool done = false;
};
OptionFieldPass& optionFieldPass()
{
    static OptionFieldPass pass;
    return pass;
}

// The option fields follow a selection of one kind.
void updateOptionFields(model::Drawing& d, int i)
{
    if (d.SelectedCount <= 0) return;
    OptionFieldPass& pass = optionFieldPass();
    if (pass.depth > 0) {
        if (pass.done) return;
        pass.done = true;
    }
    // Runs for every element drawn while anything is selected (a band over
    // thousands of elements draws each of them), so the selection flags are
    // read straight from their list and the kinds compared in place.
    static const QString none;
    const QString* kindSoFar = &none;
    int last = -1;
    const int inList = static_cast<int>(std::min<long long>(d.DeviceCount, static_cast<long long>(d.DeviceSelected.size())));
    const model::Flag* selected = d.DeviceSelected.data();
    for (int j = 0; j < inList; ++j) {
        if (selected[j] == 0) continue;
        const QString& kind = at(d.DeviceKind, j);
        if (!kindSoFar->isEmpty() && !sameText(*kindSoFar, kind)) return;  // a mixed selection
        kindSoFar = &kind;
        last = j;
    }
    if (d.DeviceCount > inList) at(d.DeviceSelected, inList);  // a count beyond the list fails here
    const QString common = *kindSoFar;

    model::EditState& t = model::editState();
    model::Window& panels = model::window();
    const model::ElementShape commonShape = model::elementShape(common);
    if (commonShape == model::ElementShape::Circle) {
        t.CircleRadius = at(d.DeviceRadius, last);
        panels.setFieldText(model::PanelField::txtRadius, platform::SingleToText(t.CircleRadius));
    } else if (commonShape == model::ElementShape::Arc) {
        t.CircleRadius = at(d.DeviceRadius, last);
        t.ToolArcStart = at(d.DeviceStartAngle, last);
        t.ToolArcEnd = at(d.DeviceEndAngle, last);
        panels.setFieldText(model::PanelField::txtCircleStart, degrees(t.ToolArcStart));
        panels.setFieldText(model::PanelField::txtCircleEnd, degrees(t.ToolArcEnd));
        panels.setFieldText(model::PanelField::txtRadius, platform::SingleToText(t.CircleRadius));
    } else if (common == QLatin1String("InsertText")) {
        panels.setFieldText(model::PanelField::txtEdit, at(d.DeviceText, last));
    } else {
        model::HideToolOptions();
    }

    // Then by the element just drawn.
    const QString kind = at(d.DeviceKind, i);
    const model::ElementShape shape = model::elementShape(kind);
    if (shape == model::ElementShape::Circle || shape == model::ElementShape::SolidCircle ||
        shape == model::ElementShape::Arc) {
        panels.setPanelVisible(model::PanelControl::picRadius, true);
        model::ShowToolOptions(kind);
    } else if (kind == QLatin1String("InsertText")) {
        panels.setPanelVisible(model::PanelControl::picText, true);
        model::ShowToolOptions(kind);
    } else {
        model::HideToolOptions();
    }
}

}  // namespace

OptionFieldsOncePerPass::OptionFieldsOncePerPass()
{
    if (optionFieldPass().depth++ == 0) optionFieldPass().done = false;
}
OptionFieldsOncePerPass::~OptionFieldsOncePerPass() { --optionFieldPass().depth; }

void DrawDevice(platform::Surface& target, std::int16_t& index, std::int32_t& colour, float& scaleX, float& scaleY)
{
    DrawDevice(model::drawing(), target, index, colour, scaleX, scaleY);
}

void DrawDevice(model::Drawing& d, platform::Surface& target, std::int16_t& index, std::int32_t& colour,
                float& scaleX, float& scaleY)
{
    try {
        // 1. Scales: the caller's, else the stored ones, else 1.
        if (scaleX == 0.0f) scaleX = at(d.DeviceScaleX, index);
        if (scaleY == 0.0f) scaleY = at(d.DeviceScaleY, index);
        if (scaleX == 0.0f) scaleX = 1.0f;
        if (scaleY == 0.0f) scaleY = 1.0f;
        // 2., 3.
        drawStored(d, target, index, colour, scaleX, scaleY);
        updateOptionFields(d, index);
    } catch (...) {
        platform::MsgBox(QStringLiteral("Couldn't handle this symbol as requested."));
    }
}

}  // namespace render
