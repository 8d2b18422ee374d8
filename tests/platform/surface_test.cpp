// The surface's own rules: scales, refused values, the current position,
// text measurement and what a recording surface writes down.
#include "platform/surface_image.h"
#include "platform/surface_recording.h"
#include "support/error_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using platform::ImageSurface;
using platform::RecordingSurface;
using platform::SurfaceKind;
using testsupport::errorNumberOf;

namespace {

// 960 by 480 pixels at 96 dpi is 10 by 5 inches, so 14400 by 7200 twips.
TEST(Surface, ScaleModesAndUserScale)
{
    RecordingSurface s(SurfaceKind::Canvas, QStringLiteral("picVT"), QSizeF(960, 480), 96, 96);
    // A new surface measures in twips.
    EXPECT_EQ(s.ScaleMode(), platform::scale::Twips);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 14400.0f);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 7200.0f);

    s.setScaleMode(platform::scale::Inches);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 10.0f);

    // A user scale with its own origin; Y grows downward.
    s.Scale(1.0f, 2.0f, 5.0f, 6.0f);
    EXPECT_EQ(s.ScaleMode(), platform::scale::User);
    // Scale(1,2,5,6) puts 4 units over 960 pixels, 240 each, so x = 3 maps to (3 − 1) × 240 = 480.
    // Down, 4 units over 480 pixels is 120 each, so pixel 240 maps back to 2 + 240/120 = 4.
    EXPECT_DOUBLE_EQ(s.toDeviceX(1.0f), 0.0);
    EXPECT_DOUBLE_EQ(s.toDeviceX(3.0f), 480.0);
    EXPECT_DOUBLE_EQ(s.toDeviceY(6.0f), 480.0);
    EXPECT_FLOAT_EQ(s.fromDeviceY(240.0), 4.0f);
}

// Each case sits just outside a range the setter accepts, and every one raises
// InvalidPropertyValue.
TEST(Surface, RefusedValues)
{
    RecordingSurface s;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"width 0", [&] { s.setDrawWidth(0); }},
        {"style 7", [&] { s.setDrawStyle(7); }},
        {"fill 8", [&] { s.setFillStyle(8); }},
        {"colour -1", [&] { s.setForeColor(-1); }},
        {"colour beyond 24 bits", [&] { s.setFillColor(0x1000000); }},
        {"scale width 0", [&] { s.setScaleWidth(0.0f); }},
        {"scale height 0", [&] { s.setScaleHeight(0.0f); }},
        {"scale mode 4", [&] { s.setScaleMode(4); }},
        {"font size 0", [&] { s.setFontSize(0.0f); }},
        {"empty font name", [&] { s.setFontName(QString()); }},
        {"line colour", [&] { s.Line(0, 0, 1, 1, -5); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorNumberOf(call), platform::err::InvalidPropertyValue);
    }
    // An arc angle beyond 2*pi is an invalid call; 2*pi itself is taken.
    EXPECT_EQ(errorNumberOf([&] { s.Circle(1, 1, 1, 0, 6.3f, 1.0f); }), platform::err::InvalidCall);
    EXPECT_EQ(errorNumberOf([&] { s.Circle(1, 1, 1, 0, 1.0f, -6.3f); }), platform::err::InvalidCall);
    // errorNumberOf gives 0 when nothing was raised. The single Circle then logged shows the
    // refused calls left no entry.
    EXPECT_EQ(errorNumberOf([&] { s.Circle(1, 1, 1, 0, static_cast<float>(2 * M_PI), 0.0f); }), 0);
    EXPECT_EQ(s.of(QStringLiteral("Circle")).size(), 1u);
}

// A Line leaves the position at its end point, a Circle at its centre, and Print starts at the
// position and then moves to x 0, one text height lower.
TEST(Surface, CurrentPositionFollowsTheCalls)
{
    RecordingSurface s;
    s.Scale(0, 0, 10, 10);
    s.Line(1, 2, 3, 4);
    EXPECT_FLOAT_EQ(s.CurrentX(), 3.0f);
    EXPECT_FLOAT_EQ(s.CurrentY(), 4.0f);
    s.Circle(5, 6, 1);
    EXPECT_FLOAT_EQ(s.CurrentX(), 5.0f);
    s.setCurrentX(2);
    s.setCurrentY(3);
    s.Print(QStringLiteral("Hi"));
    const auto printed = s.of(QStringLiteral("Print"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_FLOAT_EQ(printed[0].x1, 2.0f);
    EXPECT_FLOAT_EQ(printed[0].y1, 3.0f);
    // Print goes on at the start of the next line.
    EXPECT_FLOAT_EQ(s.CurrentX(), 0.0f);
    EXPECT_FLOAT_EQ(s.CurrentY(), 3.0f + s.TextHeight(QStringLiteral("Hi")));
    s.Cls();
    // Cls puts the position back at the scale's origin, which is 0,0 for this 0 to 10 scale.
    EXPECT_FLOAT_EQ(s.CurrentX(), 0.0f);
    EXPECT_FLOAT_EQ(s.CurrentY(), 0.0f);
}

TEST(Surface, RecordingWritesDownCallsAndSettingsInUserUnits)
{
    RecordingSurface s;
    s.Scale(0, 0, 8.5f, 11.0f);
    // Drops what Scale logged, so the indexes below start at ForeColor. calls[1] is the DrawWidth
    // setting.
    s.clearLog();
    s.setForeColor(255);
    s.setDrawWidth(2);
    s.Line(1, 1, 2, 2);
    s.FilledBox(1, 1, 2, 2, 0xFF00);
    const auto& calls = s.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_TRUE(calls[0].isProperty);
    EXPECT_EQ(calls[0].op, "ForeColor");
    EXPECT_EQ(calls[0].value, 255);
    EXPECT_EQ(calls[2].op, "Line");
    EXPECT_EQ(calls[2].color, 255);  // the fore colour when none is given
    EXPECT_EQ(calls[2].drawWidth, 2);
    EXPECT_EQ(calls[3].op, "FilledBox");
    EXPECT_EQ(calls[3].color, 0xFF00);
    // calls() holds settings and drawing calls together, while drawing() keeps only the Line and
    // the FilledBox.
    EXPECT_EQ(s.drawing().size(), 2u);
}

TEST(Surface, TextIsMeasuredInUserUnitsAtTheFontsTrueSize)
{
    // picSample: one inch square with a scale of 1 by 1.
    ImageSurface sample(SurfaceKind::PictureBox, QStringLiteral("picSample"), QSize(96, 96));
    sample.Scale(0, 0, 1, 1);
    // 192 pixels at 192 dpi is also one inch, so both boxes span the same inch at different
    // resolutions.
    ImageSurface larger(SurfaceKind::PictureBox, QStringLiteral("picSample"), QSize(192, 192), 192.0);
    larger.Scale(0, 0, 1, 1);
    const QString text = QStringLiteral("Motor starter M1");
    const float width = sample.TextWidth(text);
    EXPECT_GT(width, 0.5f);
    EXPECT_LT(width, 1.5f);
    // The same inches whatever the box's pixels and resolution.
    EXPECT_NEAR(larger.TextWidth(text), width, width * 0.06);

    sample.setFontSize(16.0f);
    // Doubling the width at 16 points makes the default size about 8 points. The height is 16/72
    // inch times 1.15, about 0.256 inch.
    EXPECT_NEAR(sample.TextWidth(text), 2 * width, width * 0.1);
    EXPECT_NEAR(sample.TextHeight(text), 16.0 / 72 * 1.15, 0.05);
    sample.setFontBold(true);
    EXPECT_GT(sample.TextWidth(text), 2 * width);
}

}  // namespace
