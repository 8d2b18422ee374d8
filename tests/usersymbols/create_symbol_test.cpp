/*
 * Checks that SymbolDrawingStatements turns a staging of one element into exactly one drawing
 * statement. Positions are written relative to the insertion point (3, 2.5) and, for most kinds,
 * multiplied by MyScaleX or MyScaleY.
 */
#include "usersymbols/create_symbol.h"

#include "model/drawing.h"
#include "usersymbols/stage_fixture.h"

#include <gtest/gtest.h>

using namespace usersymbols;

namespace {

// A staging of the one element.
template <class... Args>
StagingState one(Args... args)
{
    // Builds a Stage holding just the element given and hands back its staging state.
    return Stage().element(args...).s;
}

TEST(SymbolDrawingStatements, EachKindGivesItsStatementRelativeToTheInsertionPoint)
{
    struct Case {
        StagingState s;
        const char* statement;
    };
    // The saved line runs from (3, 2.5) to (3.5, 2.5), so its ends become offsets (0, 0) and (0.5,
    // 0). The circle at x 3 with radius 0.125 is written at X + 0.125, one radius further on.
    // Semicircle kind 7 expects an empty statement.
    const Case cases[] = {
        {one("InsertSavedLine", 3, 2.5f, 0, 0, 3, 2.5f, 3.5f, 2.5f),
         "obj.Line (X + (MyScaleX * 0), Y + (MyScaleY * 0)) - (X + (MyScaleX * 0.5), Y + (MyScaleY * 0)), MyColor"},
        {one("InsertSavedSquare", 3, 3, 0, 0, 0, 0, 3.5f, 2.5f),
         "obj.Line (X + (MyScaleX * 0), Y + (MyScaleY * 0.5)) - (X + (MyScaleX * 0.5), Y + (MyScaleY * 0)), MyColor, B"},
        {one("InsertConnectionPoint", 3.25f, 2.5f),
         "obj.Circle (X + (MyScaleX * 0.25), Y + (MyScaleY * 0)), 0.025, MyColor"},
        {one("InsertCircle", 3, 2.5f, 0.125f),
         "obj.Circle (X + (MyScaleX * 0.125), Y + (MyScaleY * 0)), (MyScaleX * 0.125), MyColor"},
        {one("InsertSolidCircle", 3, 2.5f, 0.125f),
         "obj.Circle (X + (MyScaleX * 0), Y + (MyScaleY * 0)), (MyScaleX * 0.125), MyColor"},
        {one("InsertSemiCircle", 3, 2.5f, 0.25f, 1), "obj.Circle (X + 0.25, Y + 0), 0.25, MyColor, Pi / 2, (Pi * 3) / 2"},
        {one("InsertSemiCircle", 3, 2.5f, 0.25f, 4), "obj.Circle (X + 0, Y + 0- 0.25), 0.25, MyColor, Pi, Pi * 2"},
        {one("InsertSemiCircle", 3, 2.5f, 0.25f, 7), ""},
        {one("InsertArc", 3, 2.5f, 0.5f, 0, 0, 0, 0, 0, 1, 2),
         "obj.Circle (X + (MyScaleX * 0), Y + (MyScaleY * 0)),  (MyScaleX * 0.5), MyColor, 1, 2"},
        {one("InsertArc", 3, 2.5f, 0.5f, 2), "obj.Circle (X + -0.5, Y + 0), 0.5, MyColor, (Pi * 7) / 4, Pi / 4"},
    };
    // Each case must give a list of exactly one statement, an empty one included.
    for (const Case& c : cases)
        EXPECT_EQ(SymbolDrawingStatements(c.s, 3, 2.5f), QStringList{QLatin1String(c.statement)}) << c.statement;
}

}  // namespace
