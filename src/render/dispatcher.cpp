#include "render/dispatcher.h"

#include "model/edit_state.h"
#include "model/element_fields.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "render/primitives.h"
#include "model/tool_option_panels.h"
#include "model/window.h"
#include "symbols/device_routines.h"

#include <QHash>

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

// The selected elements of the open drawing by their kinds, kept up to date
// as their flags change while a SelectionFollowed lives.
struct SelectionSummary {
    int followers = 0;
    bool usable = false;
    int count = 0;                  // the device count it was taken at
    std::vector<bool> counted;      // each flag as last counted
    QHash<QString, int> kinds;      // selected elements per non-empty kind
    int emptyKinds = 0;             // selected elements with no kind
    int last = -1;                  // no element above it is selected

    void take(const model::Drawing& d)
    {
        usable = false;
        kinds.clear();
        emptyKinds = 0;
        last = -1;
        count = d.DeviceCount;
        const int inList = static_cast<int>(std::min<long long>(count, static_cast<long long>(d.DeviceSelected.size())));
        if (inList < count || static_cast<int>(d.DeviceKind.size()) < count) return;  // the walk decides alone
        counted.assign(static_cast<std::size_t>(count), false);
        for (int i = 0; i < count; ++i)
            if (d.DeviceSelected[i] != 0) flip(d, i);
        usable = true;
    }
    void flip(const model::Drawing& d, int i)
    {
        const bool selected = !counted[i];
        counted[i] = selected;
        const QString& kind = d.DeviceKind[i];
        if (kind.isEmpty()) emptyKinds += selected ? 1 : -1;
        else if (selected) ++kinds[kind];
        else if (const auto k = kinds.find(kind); k != kinds.end() && --k.value() == 0) kinds.erase(k);
        if (selected) last = std::max(last, i);
    }
    bool answers(const model::Drawing& d) const
    {
        return followers > 0 && usable && &d == &model::drawing() && d.DeviceCount == count && emptyKinds == 0;
    }
};
SelectionSummary& selectionSummary()
{
    static SelectionSummary summary;
    return summary;
}

// The kind every selected element shares (empty when no element is
// selected) and the last selected element; false for a mixed selection.
// Walks the list from its start, looking at the selected elements only: a
// kind that differs from a non-empty kind before it makes the selection
// mixed.
bool commonKindByWalk(const model::Drawing& d, QString& common, int& last)
{
    static const QString none;
    const QString* kindSoFar = &none;
    last = -1;
    const int inList = static_cast<int>(std::min<long long>(d.DeviceCount, static_cast<long long>(d.DeviceSelected.size())));
    const model::Flag* selected = d.DeviceSelected.data();
    for (int j = 0; j < inList; ++j) {
        if (selected[j] == 0) continue;
        const QString& kind = at(d.DeviceKind, j);
        if (!kindSoFar->isEmpty() && !sameText(*kindSoFar, kind)) return false;  // a mixed selection
        kindSoFar = &kind;
        last = j;
    }
    if (d.DeviceCount > inList) at(d.DeviceSelected, inList);  // a count beyond the list fails here
    common = *kindSoFar;
    return true;
}

// The same answer from the summary: with no selected element lacking a kind,
// the walk finds the selection mixed exactly when two kinds are selected.
bool commonKindBySummary(SelectionSummary& s, QString& common, int& last)
{
    if (s.kinds.size() > 1) return false;
    common = s.kinds.isEmpty() ? QString() : s.kinds.begin().key();
    while (s.last >= 0 && !s.counted[s.last]) --s.last;
    last = s.kinds.isEmpty() ? -1 : s.last;
    return true;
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
    // Runs for every element drawn while anything is selected: a band over
    // thousands of elements draws each of them, and while it toggles them the
    // summary answers instead of a walk over the whole list.
    QString common;
    int last = -1;
    SelectionSummary& summary = selectionSummary();
    if (!(summary.answers(d) ? commonKindBySummary(summary, common, last) : commonKindByWalk(d, common, last)))
        return;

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

SelectionFollowed::SelectionFollowed()
{
    SelectionSummary& s = selectionSummary();
    if (s.followers++ == 0) s.take(model::drawing());
}
SelectionFollowed::~SelectionFollowed()
{
    SelectionSummary& s = selectionSummary();
    if (--s.followers == 0) {
        s.usable = false;
        s.counted = {};
        s.kinds.clear();
    }
}

void SelectionFollowed::flagChanged(int i)
{
    SelectionSummary& s = selectionSummary();
    if (s.followers == 0 || !s.usable) return;
    const model::Drawing& d = model::drawing();
    if (i < 0 || i >= s.count || d.DeviceCount != s.count) {
        s.usable = false;  // the list changed under the summary: the walk answers from here on
        return;
    }
    if ((d.DeviceSelected[i] != 0) != s.counted[i]) s.flip(d, i);
}

void FollowSelection(int index) { updateOptionFields(model::drawing(), index); }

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
