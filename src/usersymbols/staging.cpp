/*
 * Stages the parts of a user symbol in one shared StagingState, which every collect call first
 * clears. It copies the symbol-capable devices (and, for a selection, the selected labels) out of
 * a drawing into parallel lists. A device or label whose fields cannot all be read is skipped and
 * staging goes on. Once staging is done, makeBoxesAndBounds gives each staged element a box and
 * widens the symbol's bounds to take it in.
 */
#include "usersymbols/staging.h"

#include "app/error_report.h"
#include "model/page_view.h"

#include <array>

namespace usersymbols {

namespace {

// Edges in the drawing's coordinates; all zero is the empty box.
struct Box {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// The box of one staged element. Solid circles and connection points count
// as their centre alone; a half circle or preset arc lies on one side of its
// centre, which is one radius away from the stored middle point of the
// curve. Directions no element of that kind has give the empty box.
Box boxOf(const QString& kind, std::int16_t direction, float X, float Y, float R, float X1, float Y1, float X2,
          float Y2)
{
    // The stored point is the circle's left edge: X=1, Y=2, R=0.5 gives left 1, top 1.5, right 2,
    // bottom 2.5.
    if (kind == QLatin1String("InsertCircle")) return {X, Y - R, X + 2 * R, Y + R};
    if (kind == QLatin1String("InsertConnectionPoint") || kind == QLatin1String("InsertSolidCircle"))
        return {X, Y, X, Y};
    if (kind == QLatin1String("InsertSavedLine")) return {X1, Y1, X2, Y2};
    if (kind == QLatin1String("InsertSavedSquare")) return {X, Y, X2, Y2};
    const bool arc = kind == QLatin1String("InsertArc");
    if (arc && direction == 0) return {X - R, Y - R, X + R, Y + R};
    if (arc || kind == QLatin1String("InsertSemiCircle")) {
        switch (direction) {
        case 1: return {X, Y - R, X + R, Y + R};
        case 2: return {X - R, Y - R, X, Y + R};
        case 3: return {X - R, Y, X + R, Y + R};
        case 4: return {X - R, Y - R, X + R, Y};
        default: break;
        }
    }
    return {};
}

// Must run after the staging loops, since it fills the edge lists they padded with zeros. The
// bounds grow from whatever values clear() left.
void makeBoxesAndBounds(StagingState& s, float pageWidth, float pageHeight)
{
    for (std::size_t i = 0; i < s.SymbolElementKind.size(); ++i) {
        // One element that fails, for example through a short list, loses only its own box and
        // bounds update; the other elements still get theirs.
        app::IgnoreErrors([&] {
            const Box b = boxOf(s.SymbolElementKind[i], s.SymbolElementDirection[i], s.SymbolElementX[i],
                                s.SymbolElementY[i], s.SymbolElementRadius[i], s.SymbolElementX1[i],
                                s.SymbolElementY1[i], s.SymbolElementX2[i], s.SymbolElementY2[i]);
            s.SymbolElementLeft[i] = b.left;
            s.SymbolElementTop[i] = b.top;
            s.SymbolElementRight[i] = b.right;
            s.SymbolElementBottom[i] = b.bottom;
            // The element's own extremes, whichever way round it was drawn.
            float minX = pageWidth, maxX = 0.0f, minY = pageHeight, maxY = 0.0f;
            for (float v : {b.left, b.right}) {
                if (v < minX) minX = v;
            }
            for (float v : {b.right, b.left}) {
                if (v > maxX) maxX = v;
            }
            for (float v : {b.top, b.bottom}) {
                if (v < minY) minY = v;
            }
            for (float v : {b.bottom, b.top}) {
                if (v > maxY) maxY = v;
            }
            // Bounds only ever widen, so the result covers every element processed so far, in any
            // order.
            if (minX <= s.SymbolMinX) s.SymbolMinX = minX;
            if (maxX >= s.SymbolMaxX) s.SymbolMaxX = maxX;
            if (minY <= s.SymbolMinY) s.SymbolMinY = minY;
            if (maxY >= s.SymbolMaxY) s.SymbolMaxY = maxY;
            // Width and height are recomputed after each element, so they match the bounds even
            // when a later element fails.
            s.SymbolWidth = s.SymbolMaxX - s.SymbolMinX;
            s.SymbolHeight = s.SymbolMaxY - s.SymbolMinY;
        });
    }
}

// vector::at throws std::out_of_range for an index past the end. A negative i becomes a huge
// size_t and throws too, which the callers' IgnoreErrors wrappers turn into a skipped item.
template <class T>
T at(const std::vector<T>& list, int i)
{
    return list.at(static_cast<std::size_t>(i));
}

}  // namespace

// Created on first use and shared by every caller, so a second staging overwrites the first.
StagingState& staging()
{
    static StagingState state;
    return state;
}

bool IsSymbolCapableKind(const QString& kind)
{
    static const std::array<QLatin1String, 7> kinds = {
        QLatin1String("InsertArc"),         QLatin1String("InsertCircle"),      QLatin1String("InsertSolidCircle"),
        QLatin1String("InsertSavedLine"),   QLatin1String("InsertSavedSquare"), QLatin1String("InsertSemiCircle"),
        QLatin1String("InsertConnectionPoint")};
    // Case-sensitive: "insertarc" is not capable.
    for (const QLatin1String& k : kinds)
        if (kind == k) return true;
    return false;
}

// Assigning a fresh default object restores the bounds' start values as well as emptying every
// list.
void StagingState::clear() { *this = StagingState{}; }

void StagingState::stageElement(const model::Drawing& d, int i)
{
    // Every field is read before anything is appended, so that a failure
    // leaves the lists as long as each other.
    const QString kind = at(d.DeviceKind, i);
    const float x = at(d.DeviceX, i), y = at(d.DeviceY, i), r = at(d.DeviceRadius, i);
    const std::int16_t direction = at(d.DeviceDirection, i);
    const float x1 = at(d.DeviceX1, i), y1 = at(d.DeviceY1, i), x2 = at(d.DeviceX2, i), y2 = at(d.DeviceY2, i);
    const float start = at(d.DeviceStartAngle, i), end = at(d.DeviceEndAngle, i);
    SymbolElementKind.push_back(kind);
    SymbolElementX.push_back(x);
    SymbolElementY.push_back(y);
    SymbolElementRadius.push_back(r);
    SymbolElementDirection.push_back(direction);
    SymbolElementX1.push_back(x1);
    SymbolElementY1.push_back(y1);
    SymbolElementX2.push_back(x2);
    SymbolElementY2.push_back(y2);
    SymbolElementStartAngle.push_back(start);
    SymbolElementEndAngle.push_back(end);
    // The edges are padded with zeros so that every element list keeps the same length.
    // makeBoxesAndBounds overwrites these zeros later.
    for (std::vector<float>* edge : {&SymbolElementLeft, &SymbolElementTop, &SymbolElementRight, &SymbolElementBottom})
        edge->push_back(0.0f);
    ++SymbolElementCount;
}

// Reads every field before appending, like stageElement, so a missing field leaves the label lists
// parallel.
void StagingState::stageLabel(const model::Drawing& d, int i)
{
    const float x = at(d.LabelX, i), y = at(d.LabelY, i);
    const std::int32_t colour = at(d.LabelColor, i);
    const QString text = at(d.LabelCaption, i), font = at(d.LabelFont, i);
    const float size = at(d.LabelFontSize, i);
    const Flag bold = at(d.LabelBold, i), italic = at(d.LabelItalic, i);
    SymbolLabelX.push_back(x);
    SymbolLabelY.push_back(y);
    SymbolLabelColor.push_back(colour);
    SymbolLabelText.push_back(text);
    SymbolLabelFontName.push_back(font);
    SymbolLabelFontSize.push_back(size);
    SymbolLabelBold.push_back(bold);
    SymbolLabelItalic.push_back(italic);
    ++SymbolLabelCount;
}

void CollectDesignSymbolElements(const model::Drawing& d, float pageWidth, float pageHeight)
{
    StagingState& s = staging();
    s.clear();
    // Devices added to the drawing during the loop are not visited.
    const int count = d.DeviceCount;  // taken once, before the loop
    for (int i = 0; i < count; ++i)
        app::IgnoreErrors([&] {
            if (IsSymbolCapableKind(at(d.DeviceKind, i))) s.stageElement(d, i);
        });
    makeBoxesAndBounds(s, pageWidth, pageHeight);
}

void CollectSelectedSymbolElements(const model::Drawing& d, float pageWidth, float pageHeight)
{
    StagingState& s = staging();
    s.clear();
    const int count = d.DeviceCount;
    for (int i = 0; i < count; ++i)
        app::IgnoreErrors([&] {
            // Only nonzero DeviceSelected entries count. A device missing from that list throws
            // and is skipped.
            if (at(d.DeviceSelected, i) != 0 && IsSymbolCapableKind(at(d.DeviceKind, i))) s.stageElement(d, i);
        });
    // Labels are staged after all elements and never enter the bounds.
    const int labels = d.LabelCount;
    for (int i = 0; i < labels; ++i)
        app::IgnoreErrors([&] {
            if (at(d.LabelSelected, i) != 0) s.stageLabel(d, i);
        });
    makeBoxesAndBounds(s, pageWidth, pageHeight);
}

// Uses the open drawing and the current page view's size for the page limits.
void CollectDesignSymbolElements()
{
    const model::PageView& page = model::pageView();
    CollectDesignSymbolElements(model::drawing(), page.PageWidth, page.PageHeight);
}

void CollectSelectedSymbolElements()
{
    const model::PageView& page = model::pageView();
    CollectSelectedSymbolElements(model::drawing(), page.PageWidth, page.PageHeight);
}

}  // namespace usersymbols
