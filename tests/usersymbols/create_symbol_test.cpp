#include "usersymbols/create_symbol.h"

#include "model/drawing.h"

#include <gtest/gtest.h>

using namespace usersymbols;

namespace {

StagingState one(const char* kind, float x, float y, float r = 0, std::int16_t direction = 0, float x1 = 0,
                 float y1 = 0, float x2 = 0, float y2 = 0, float start = 0, float end = 0)
{
    model::Drawing d;
    d.resizeDeviceLists(1);
    d.DeviceKind[0] = QLatin1String(kind);
    d.DeviceX[0] = x, d.DeviceY[0] = y, d.DeviceRadius[0] = r, d.DeviceDirection[0] = direction;
    d.DeviceX1[0] = x1, d.DeviceY1[0] = y1, d.DeviceX2[0] = x2, d.DeviceY2[0] = y2;
    d.DeviceStartAngle[0] = start, d.DeviceEndAngle[0] = end;
    StagingState s;
    s.stageElement(d, 0);
    return s;
}

TEST(SymbolDrawingStatements, EachKindGivesItsStatementRelativeToTheInsertionPoint)
{
    struct Case {
        StagingState s;
        const char* statement;
    };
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
    for (const Case& c : cases)
        EXPECT_EQ(SymbolDrawingStatements(c.s, 3, 2.5f), QStringList{QLatin1String(c.statement)}) << c.statement;
}

}  // namespace
