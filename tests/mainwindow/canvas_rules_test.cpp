// The rules the canvas handlers follow, one table each: the snap pass (and
// its end for any step), the coordinates shown, the text tool's
// auto-increment, the number boxes' key filter, the snap caption.
#include "mainwindow/canvas_events.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <limits>

using mainwindow::SnapAxis;

TEST(CanvasRules, SnapPassByItsWorkedExamples)
{
    struct Case {
        float v, step;
        bool found;
        float snap;
    } cases[] = {
        {1.3125f, 0.25f, true, 1.25f},  // the edge of the tolerance is included
        {1.32f, 0.25f, false, -1.0f},   // between two snap points
        {8.5f, 0.25f, true, 8.5f},      // the page edge, reached by the sums
        {0.0f, 0.25f, true, 0.0f},
        {2.52f, 0.125f, true, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        float snap = -1.0f;
        EXPECT_EQ(SnapAxis(c.v, 0.0f, 8.5f, c.step, c.step * 0.25f, snap), c.found);
        EXPECT_FLOAT_EQ(snap, c.snap);
    }
    // The design grid starts at -0.5.
    float snap = 0.0f;
    EXPECT_TRUE(SnapAxis(-0.3f, -0.5f, 2.0f, 0.0125f, 0.005f, snap));
    EXPECT_NEAR(snap, -0.3f, 1e-5);
}

TEST(CanvasRules, TheSnapPassEndsForEveryStep)
{
    const float steps[] = {0.0f, -0.5f, 1e-30f, std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // Each pass returns; one that never ended would hold the test until the
    // test run's time limit. (The tiny steps take millions of additions
    // before the sum stalls, so a bound on the time would fail on a loaded
    // machine.)
    for (float step : steps) {
        SCOPED_TRACE(step);
        float snap = 7.0f;
        SnapAxis(3.0f, 0.0f, 8.5f, step, step * 0.25f, snap);
    }
    // A step too small to move a sum past 1 stops the pass where it stalls.
    float snap = -1.0f;
    EXPECT_TRUE(SnapAxis(0.0f, 0.0f, 8.5f, 1e-9f, 1e-10f, snap));
    EXPECT_FLOAT_EQ(snap, 0.0f);
}

TEST(CanvasRules, CoordinatesAreRoundedToFourPlacesInTheShortestForm)
{
    struct Case {
        float v;
        const char* text;
    } cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {1.23456f, "1.2346"}, {0.03125f, "0.0312"}, {-0.25f, "-0.25"},
                 {0.0f, "0"},   {-0.00001f, "0"}};
    for (const Case& c : cases) EXPECT_EQ(mainwindow::CoordText(c.v), QLatin1String(c.text)) << c.v;
    platform::setNumberLocale(platform::NumberLocale{QLatin1Char(',')});
    EXPECT_EQ(mainwindow::CoordText(1.5f), QStringLiteral("1,5"));
    platform::resetNumberLocale();
    EXPECT_EQ(mainwindow::SnapCaption(0.25f), QStringLiteral("Snap = 0.25"));
    EXPECT_EQ(mainwindow::SnapCaption(0.03125f), QStringLiteral("Snap = 0.0312"));
}

TEST(CanvasRules, AutoIncrementOfTheTextTool)
{
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"7", "8"}, {"B", "C"}, {"y", "z"}, {"Z", "Z"}, {"AB", "AB"}, {"2.5", "3"},
                 {"32767", "32767"}, {"-1", "0"}, {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(mainwindow::NextLabelText(QLatin1String(c.from)), QLatin1String(c.to)) << c.from;
}

TEST(CanvasRules, NumberBoxesLetThroughDigitsPointCommaAndBackspace)
{
    for (int ch : {8, 44, 46, 48, 53, 57}) EXPECT_EQ(mainwindow::NumberKeyFilter(ch), ch);
    for (int ch : {13, 45, 97, 32, 43}) EXPECT_EQ(mainwindow::NumberKeyFilter(ch), 0);
}
