/*
 * Tests for render::DrawDevice, which finds an element's kind in the open drawing, or in a model
 * passed in, and draws it through that kind's symbol routine onto a recording surface. The fixture
 * writes elements straight into the drawing's parallel lists. It clears the surface log before
 * each draw, so every check sees the calls of one draw only. The tests cover how scales are
 * resolved and written back to the caller's variables, the colour used, out-of-range indexes
 * reported through the scripted prompts, and the option fields and panels that drawing a selected
 * element fills. The last test checks that a live render::SelectionFollowed, told of each toggle
 * through flagChanged, leaves the same fields, panels and tool values as drawing without one.
 */
#include "render/dispatcher.h"

#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/surface_recording.h"
#include "support/fake_window.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace testsupport;
using model::drawing;

namespace {

using model::PanelControl;
using model::PanelField;

// The only prompt text the out-of-range test accepts.
const QString kCouldNot = QStringLiteral("Couldn't handle this symbol as requested.");


class Dispatcher : public ::testing::Test {
protected:
    Dispatcher()
    {
        // Each test starts with RedrawInProgress set and AttachLabels cleared in the shared edit
        // state. RecordsNothing clears RedrawInProgress itself to show that a draw adds no element
        // even outside a redraw.
        model::editState().RedrawInProgress = mainwindow::True;
        model::editState().AttachLabels = mainwindow::False;
    }

    // Stores an element as a file would: straight into the lists.
    int store(const char* kind, float x = 1.0f, float y = 2.0f)
    {
        // Every list grows before index n is written, so n is always valid. DeviceCount is raised
        // last, through a narrowing cast to int16. On an empty drawing the first store returns 0
        // and leaves DeviceCount at 1.
        const int n = d.DeviceCount;
        d.resizeDeviceLists(n + 1);
        d.DeviceKind[n] = QLatin1String(kind);
        d.DeviceX[n] = x;
        d.DeviceY[n] = y;
        d.DeviceCount = static_cast<std::int16_t>(n + 1);
        return n;
    }

    // The log is cleared first, so the vector returned holds this draw's calls only. A scale
    // pointer left null is passed to DrawDevice as 0. The value DrawDevice leaves in its reference
    // is copied back through any pointer given.
    std::vector<platform::SurfaceCall> draw(int index, std::int32_t colour = 0, float* sx = nullptr,
                                            float* sy = nullptr)
    {
        canvas.clearLog();
        std::int16_t i = static_cast<std::int16_t>(index);
        float scaleX = sx ? *sx : 0.0f;
        float scaleY = sy ? *sy : 0.0f;
        render::DrawDevice(canvas, i, colour, scaleX, scaleY);
        if (sx) *sx = scaleX;
        if (sy) *sy = scaleY;
        return canvas.drawing();
    }

    FakePanels panels;
    platform::RecordingSurface canvas;
    // A reference to the open drawing, so store writes the model DrawDevice reads. The exception
    // is DrawsAnyModelItIsGiven, which passes its own model.
    model::Drawing& d = drawing();
};

// Every kind of the table has its drawing routine.
TEST_F(Dispatcher, EveryKindHasARoutine)
{
    // An empty list means no table kind lacks a drawing routine.
    EXPECT_EQ(symbols::kindsWithoutRoutine(), QStringList());
}

TEST_F(Dispatcher, EveryKeyOfTheTableDrawsThroughItsRoutine)
{
    // Each stored element gets a radius, a second point, a direction and an end angle, so circles,
    // arcs and lines all have something to draw. Every key must give at least one call and no
    // prompt.
    int count = 0;
    const symbols::DeviceKind* kinds = symbols::deviceKinds(&count);
    for (int k = 0; k < count; ++k) {
        const int i = store(kinds[k].key);
        d.DeviceRadius[i] = 0.1f;
        d.DeviceX2[i] = 2.0f;
        d.DeviceY2[i] = 3.0f;
        d.DeviceDirection[i] = 1;
        d.DeviceEndAngle[i] = 3.141593f;
        const auto drawn = draw(i);
        EXPECT_FALSE(drawn.empty()) << kinds[k].key;
    }
    EXPECT_TRUE(prompts().shown().empty());
    // The count equals the number of elements stored, so drawing added none to the lists.
    EXPECT_EQ(d.DeviceCount, count) << "nothing recorded";
}

TEST_F(Dispatcher, UnknownKeysDrawNothingAndSayNothing)
{
    // Some keys differ from real ones only in letter case or suffix. Nothing drawn and no prompt
    // shows that the lookup matches exactly and fails silently.
    for (const char* key : {"", "InsertUserSymbol", "InsertContactno", "insertContactNO", "InsertText", "Nonsense"}) {
        const int i = store(key);
        EXPECT_TRUE(draw(i).empty()) << key;
    }
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(Dispatcher, ResolvesTheScalesAndLeavesThemInTheCallersVariables)
{
    struct Case {
        // A given (caller) scale of 0 takes the stored one, and a stored 0 becomes 1. Traced
        // through the rows: 0,0 with 0,0 stored gives 1,1; 0,0 with 2,0.5 gives 2,0.5; 3,0 with
        // 2,2 gives 3,2; 0.5,4 keeps 0.5,4.
        float givenX, givenY, storedX, storedY, drawnX, drawnY;
    } cases[] = {
        {0, 0, 0, 0, 1, 1},
        {0, 0, 2, 0.5f, 2, 0.5f},
        {3, 0, 2, 2, 3, 2},
        {0.5f, 4, 2, 2, 0.5f, 4},
    };
    for (const Case& c : cases) {
        const int i = store("InsertContactNO90");
        d.DeviceScaleX[i] = c.storedX;
        d.DeviceScaleY[i] = c.storedY;
        float sx = c.givenX, sy = c.givenY;
        const auto drawn = draw(i, 0, &sx, &sy);
        EXPECT_EQ(sx, c.drawnX);
        EXPECT_EQ(sy, c.drawnY);
        // The bottom lead of the vertical contact ends 0.5 below the insertion point.
        ASSERT_EQ(drawn.size(), 4u);
        // With drawnY 0.5 the lead ends at 2 + 0.25 = 2.25.
        EXPECT_FLOAT_EQ(drawn[3].y2, 2.0f + 0.5f * c.drawnY);
        // The plates are 0.3 wide.
        EXPECT_FLOAT_EQ(drawn[1].x2 - drawn[1].x1, 0.3f * c.drawnX);
        // Resolution writes to the caller's variables only; the element's stored scale is
        // unchanged.
        EXPECT_EQ(d.DeviceScaleX[i], c.storedX) << "the stored scale stays";
    }
}

TEST_F(Dispatcher, DrawsInTheCallersColourNotTheStoredOne)
{
    const int i = store("InsertContactNC");
    d.DeviceColor[i] = 255;
    // The stored colour 255 is ignored and every call uses the colour passed in.
    for (const auto& call : draw(i, 65280)) EXPECT_EQ(call.color, 65280);
}

TEST_F(Dispatcher, TheTestSymbolIsAlwaysDrawnAtUnitSize)
{
    const int i = store("InsertTestSymbol");
    d.DeviceScaleX[i] = 2.0f;
    d.DeviceScaleY[i] = 2.0f;
    const auto drawn = draw(i);
    // The stored scale of 2 is ignored: y2 is 2 + 0.5 at unit size, not 2 + 1.
    ASSERT_EQ(drawn.size(), 17u);
    EXPECT_FLOAT_EQ(drawn[1].y2, 2.5f);
}

TEST_F(Dispatcher, AConnectionPointDrawsAsASolidCircle)
{
    const int a = store("InsertConnectionPoint");
    const int b = store("InsertSolidCircle");
    for (int i : {a, b}) {
        d.DeviceRadius[i] = 0.05f;
        d.DeviceAspect[i] = 1.0f;
    }
    const auto point = draw(a, 255);
    const auto solid = draw(b, 255);
    ASSERT_EQ(point.size(), solid.size());
    ASSERT_FALSE(point.empty());
    // The two draws must match call for call in operation, position, radius and fill.
    for (std::size_t k = 0; k < point.size(); ++k) {
        EXPECT_EQ(point[k].op, solid[k].op);
        EXPECT_EQ(point[k].x1, solid[k].x1);
        EXPECT_EQ(point[k].radius, solid[k].radius);
        EXPECT_EQ(point[k].fillStyle, solid[k].fillStyle);
    }
}

TEST_F(Dispatcher, AnArcGetsCopiesOfItsAnglesAndTheLinesAndSquaresTheirOwnFields)
{
    const int arc = store("InsertArc");
    d.DeviceRadius[arc] = 0.5f;
    d.DeviceStartAngle[arc] = 7.0f;
    d.DeviceEndAngle[arc] = 3.141593f;
    d.DeviceAspect[arc] = 1.0f;
    draw(arc);
    // The start angle stays 7.0 after drawing, so the arc routine works on copies of the angles.
    EXPECT_EQ(d.DeviceStartAngle[arc], 7.0f);

    const int line = store("InsertSavedLine");
    d.DeviceX1[line] = 0.5f;
    d.DeviceY1[line] = 0.75f;
    d.DeviceX2[line] = 3.0f;
    d.DeviceY2[line] = 0.75f;
    // A saved line draws from DeviceX1/X2, not from the insertion point, so its last call spans
    // 0.5 to 3.0.
    const auto lineDrawn = draw(line);
    ASSERT_FALSE(lineDrawn.empty());
    EXPECT_EQ(lineDrawn.back().x1, 0.5f);
    EXPECT_EQ(lineDrawn.back().x2, 3.0f);
}

TEST_F(Dispatcher, WritesBackWhatThePrimitivesResolve)
{
    const int i = store("InsertCircle");
    d.DeviceRadius[i] = 0.1f;
    d.DeviceAspect[i] = 0.0f;
    draw(i);
    // An aspect of 0 is resolved to 1 and stored back on the element.
    EXPECT_EQ(d.DeviceAspect[i], 1.0f);
}

TEST_F(Dispatcher, AnIndexOutsideTheListsIsReportedAndDrawsNothing)
{
    store("InsertContactNO");
    // -1 and 5 both lie outside a one-element list. Each gives exactly one prompt with the fixed
    // text and title, and no drawing.
    for (int index : {-1, 5}) {
        prompts().clearShown();
        EXPECT_TRUE(draw(index).empty());
        EXPECT_EQ(prompts().shownTexts(), QStringList{kCouldNot}) << index;
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Voltrane"));
    }
}

TEST_F(Dispatcher, RecordsNothing)
{
    model::editState().RedrawInProgress = mainwindow::False;
    const int i = store("InsertContactNO");
    platform::RecordingSurface printer(platform::SurfaceKind::Printer, QStringLiteral("Printer"));
    std::int16_t index = static_cast<std::int16_t>(i);
    std::int32_t colour = 0;
    float sx = 0, sy = 0;
    // Drawing on a printer surface, outside a redraw, still gives the contact's four calls and
    // leaves the count at 1.
    render::DrawDevice(printer, index, colour, sx, sy);
    EXPECT_EQ(d.DeviceCount, 1);
    EXPECT_EQ(printer.drawing().size(), 4u);
}

TEST_F(Dispatcher, OptionFieldsFollowASelectionOfOneKind)
{
    const int small = store("InsertCircle");
    const int large = store("InsertCircle");
    d.DeviceRadius[small] = 0.1f;
    d.DeviceRadius[large] = 0.2f;
    d.DeviceSelected[small] = d.DeviceSelected[large] = model::True;
    d.SelectedCount = 2;
    // Whichever circle is drawn, the field shows 0.2, the radius of the later element. The tool
    // radius is left at 0.2 too.
    for (int i : {small, large}) {
        panels.fields.clear();
        draw(i);
        EXPECT_EQ(panels.fields[PanelField::txtRadius], QStringLiteral("0.2"));
        EXPECT_TRUE(panels.isPanelVisible(PanelControl::picRadius));
        EXPECT_FALSE(panels.isPanelVisible(PanelControl::picText));
    }
    EXPECT_EQ(model::editState().CircleRadius, 0.2f);
}

TEST_F(Dispatcher, AMixedSelectionLeavesFieldsAndPanelsAlone)
{
    const int circle = store("InsertCircle");
    const int line = store("InsertSavedLine");
    d.DeviceRadius[circle] = 0.3f;
    d.DeviceSelected[circle] = d.DeviceSelected[line] = model::True;
    d.SelectedCount = 2;
    panels.setPanelVisible(PanelControl::picText, true);
    draw(circle);
    EXPECT_TRUE(panels.fields.empty());
    EXPECT_TRUE(panels.isPanelVisible(PanelControl::picText));
    EXPECT_FALSE(panels.isPanelVisible(PanelControl::picRadius));
    // A mixed selection writes no field and shows or hides no panel. The tool radius keeps 0.0375,
    // a value this test does not set.
    EXPECT_EQ(model::editState().CircleRadius, 0.0375f);
}

TEST_F(Dispatcher, WithOnlyALabelSelectedThePanelsFollowTheElementDrawn)
{
    const int contact = store("InsertContactNO");
    const int circle = store("InsertCircle");
    d.DeviceRadius[circle] = 0.1f;
    // SelectedCount is 1 but no element is flagged, which stands for a selected label. Panels then
    // follow the kind drawn but no fields are filled.
    d.SelectedCount = 1;
    panels.setPanelVisible(PanelControl::picRadius, true);
    draw(contact);
    EXPECT_FALSE(panels.isPanelVisible(PanelControl::picRadius));
    EXPECT_FALSE(panels.isPanelVisible(PanelControl::picText));
    draw(circle);
    EXPECT_TRUE(panels.isPanelVisible(PanelControl::picRadius));
    EXPECT_TRUE(panels.fields.empty());
}

TEST_F(Dispatcher, ASelectedArcShowsItsAnglesInDegrees)
{
    struct Case {
        float start, end;
        const char* startText;
        const char* endText;
    } cases[] = {{1.570796f, 3.141593f, "90.0", "180.0"}, {0.0f, 4.712389f, ".0", "270.0"}};
    for (const Case& c : cases) {
        // Each case starts from an empty drawing, so the arc is always element 0.
        d = model::Drawing{};
        const int arc = store("InsertArc");
        d.DeviceRadius[arc] = 0.25f;
        d.DeviceAspect[arc] = 1.0f;
        d.DeviceStartAngle[arc] = c.start;
        d.DeviceEndAngle[arc] = c.end;
        d.DeviceSelected[arc] = model::True;
        d.SelectedCount = 1;
        draw(arc);
        EXPECT_EQ(panels.fields[PanelField::txtCircleStart], QLatin1String(c.startText));
        EXPECT_EQ(panels.fields[PanelField::txtCircleEnd], QLatin1String(c.endText));
        EXPECT_EQ(panels.fields[PanelField::txtRadius], QStringLiteral("0.25"));
        EXPECT_EQ(model::editState().ToolArcStart, c.start);
    }
}

TEST_F(Dispatcher, DrawsAnyModelItIsGiven)
{
    model::Drawing preview;
    preview.resizeDeviceLists(1);
    preview.DeviceKind[0] = QStringLiteral("InsertContactNC");
    preview.DeviceX[0] = 4.0f;
    preview.DeviceCount = 1;
    std::int16_t i = 0;
    std::int32_t colour = 0;
    float sx = 0, sy = 0;
    // The model overload draws the preview's contact, five calls starting at x 4. The open drawing
    // stays empty.
    render::DrawDevice(preview, canvas, i, colour, sx, sy);
    ASSERT_EQ(canvas.drawing().size(), 5u);
    EXPECT_EQ(canvas.drawing()[0].x1, 4.0f);
    EXPECT_EQ(d.DeviceCount, 0);
}

}  // namespace

// While the selection is followed (a band, Select All), every element drawn
// leaves the fields, the panels and the tool's radius and angles as the
// walk over the whole list leaves them: each case toggles elements one by
// one, as a band does, and draws each after its toggle.
TEST_F(Dispatcher, AFollowedSelectionFillsTheFieldsAsTheWalkDoes)
{
    struct Case {
        const char* name;
        std::vector<const char*> kinds;
        std::vector<int> selectedFirst;
        std::vector<int> toggles;
    };
    // Each case lists the kinds stored, the elements selected before any toggle, and the order of
    // toggles, each toggle drawn at once.
    const std::vector<Case> cases = {
        {"circles deselected in order, the last left", {"InsertCircle", "InsertCircle", "InsertCircle"}, {0, 1, 2}, {0, 1}},
        {"one kind selected in order", {"InsertArc", "InsertArc", "InsertArc", "InsertArc"}, {}, {0, 1, 2, 3}},
        {"mixed until one kind is left", {"InsertSavedLine", "InsertCircle", "InsertText", "InsertCircle"}, {0, 1, 2, 3},
         {0, 2, 1}},
        {"the highest selected deselected first", {"InsertCircle", "InsertCircle", "InsertCircle"}, {0, 1, 2}, {2, 1, 0}},
        {"a toggle back and forth", {"InsertText", "InsertContactNO", "InsertText"}, {1}, {0, 1, 1, 2, 0}},
        {"an element with no kind", {"", "InsertCircle", "", "InsertCircle"}, {}, {0, 1, 3, 2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Seen {
            std::map<PanelField, QStringList> fields;
            bool radius, text;
            float circleRadius, arcStart, arcEnd;
            bool operator==(const Seen&) const = default;
        };
        // One run of a case, with or without a follower. Drawing, field history, tool values and
        // both panels are reset, so both runs start alike.
        const auto run = [&](bool followed) {
            d = model::Drawing{};
            panels.fieldHistory.clear();
            model::EditState& tool = model::editState();
            tool.CircleRadius = tool.ToolArcStart = tool.ToolArcEnd = 0.0f;
            panels.setPanelVisible(PanelControl::picRadius, false);
            panels.setPanelVisible(PanelControl::picText, false);
            for (std::size_t i = 0; i < c.kinds.size(); ++i) {
                const int n = store(c.kinds[i]);
                // Every element gets distinct values, so a field shows which element filled it.
                // Element 2 has radius 0.3, start angle 1.0 and end angle 1.0.
                d.DeviceRadius[n] = 0.1f * float(n + 1);
                d.DeviceAspect[n] = 1.0f;
                d.DeviceStartAngle[n] = 0.5f * float(n);
                d.DeviceEndAngle[n] = 0.25f * float(n + 2);
                d.DeviceText[n] = QStringLiteral("T%1").arg(n);
            }
            for (int i : c.selectedFirst) d.DeviceSelected[i] = model::True;
            d.SelectedCount = 1;  // a label stays selected throughout
            std::optional<render::SelectionFollowed> follower;
            // The follower lives until the run returns, covering every toggle of the second run
            // only.
            if (followed) follower.emplace();
            std::vector<Seen> seen;
            for (int i : c.toggles) {
                d.DeviceSelected[i] = d.DeviceSelected[i] != 0 ? model::False : model::True;
                // The toggle is reported before the draw, the order a band selection uses.
                render::SelectionFollowed::flagChanged(i);
                draw(i);
                const model::EditState& t = model::editState();
                seen.push_back({panels.fieldHistory, panels.isPanelVisible(PanelControl::picRadius),
                                panels.isPanelVisible(PanelControl::picText), t.CircleRadius, t.ToolArcStart,
                                t.ToolArcEnd});
            }
            return seen;
        };
        const std::vector<Seen> walked = run(false);
        const std::vector<Seen> followed = run(true);
        ASSERT_EQ(walked.size(), followed.size());
        // The two runs must agree after every toggle, not only at the end.
        for (std::size_t k = 0; k < walked.size(); ++k) EXPECT_TRUE(walked[k] == followed[k]) << "after toggle " << k;
        // The last step must have filled some field, so the comparison is not made between empty
        // records.
        EXPECT_FALSE(walked.back().fields.empty());
    }
}
