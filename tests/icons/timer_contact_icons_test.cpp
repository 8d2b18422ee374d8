// The timer contact icons, stroke by stroke.
#include "icons/icon_figures.h"
#include "icons/timer_contact_icons.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iconfigures;

namespace {

// A NEMA timer contact written out from its row: terminals at t, blade to
// (0.875, e), stem s1..s2, arrowhead strokes of d to each side and h down.
Figure nemaTimer(double t, double e, double s1, double s2, double d, double h)
{
    // Worked: the on-delay NC row gives a stem from -0.25 to 0.15 and strokes from (0.5, 0.15) to
    // (0.65, 0.3) and (0.35, 0.3). The off-delay rows use h -0.1375, so their strokes go the other
    // way from the stem's end.
    return circle(0.1875, t, 0.0625) + circle(0.8125, t, 0.0625) + line(0.25, t, 0.875, e) +
           line(0.5, s1, 0.5, s2) + line(0.5, s2, 0.5 + d, s2 + h) + line(0.5, s2, 0.5 - d, s2 + h);
}

// The NEMA rows use scale 1 and the IEC rows 1.25. The last test here tells them apart by that
// value alone.
const std::vector<IconCase> kTimerIcons = {
    {"DrawTimerOffDelayNOIcon", 1, nemaTimer(-0.2, 0.025, -0.1125, 0.2625, 0.1375, -0.1375)},
    {"DrawTimerOffDelayNCIcon", 1, nemaTimer(-0.1375, -0.2125, -0.1625, 0.2125, 0.1375, -0.1375)},
    {"DrawTimerOnDelayNCIcon", 1, nemaTimer(-0.225, -0.3, -0.25, 0.15, 0.15, 0.15)},
    {"DrawTimerOnDelayNOIcon", 1, nemaTimer(-0.275, -0.1, -0.2, 0.2, 0.15, 0.15)},
    // The IEC ones at their loader's 1.25, written out point by point.
    {"DrawIECTimerOnDelayNOIcon", 1.25f,
     line(0.4125, -0.25, 0.4125, -0.1875) + line(0.4125, 0, 0.4125, 0.25) + line(0.2875, -0.25, 0.4125, 0) +
         line(0.1875, -0.125, 0.35, -0.125) + line(0.1875, -0.075, 0.375, -0.075) +
         polyline({{0.225, -0.1875}, {0.1875, -0.125}, {0.1875, -0.075}, {0.225, -0.0125}})},
    {"DrawIECTimerOnDelayNCIcon", 1.25f,
     line(0.3125, -0.25, 0.3125, -0.1875) + line(0.3125, 0, 0.3125, 0.25) + line(0.4375, -0.25, 0.3125, 0) +
         line(0.3125, -0.1875, 0.45, -0.1875) + line(0.1875, -0.125, 0.375, -0.125) +
         line(0.1875, -0.075, 0.35, -0.075) +
         polyline({{0.225, -0.1875}, {0.1875, -0.125}, {0.1875, -0.075}, {0.225, -0.0125}})},
    {"DrawIECTimerOffDelayNOIcon", 1.25f,
     line(0.4375, -0.25, 0.4375, -0.1875) + line(0.4375, 0, 0.4375, 0.25) + line(0.3125, -0.25, 0.4375, 0) +
         line(0.2125, -0.125, 0.375, -0.125) + line(0.2125, -0.075, 0.4, -0.075) +
         polyline({{0.175, -0.1875}, {0.2125, -0.125}, {0.2125, -0.075}, {0.175, -0.0125}})},
    {"DrawIECTimerOffDelayNCIcon", 1.25f,
     line(0.3375, -0.25, 0.3375, -0.1875) + line(0.3375, 0, 0.3375, 0.25) + line(0.4625, -0.25, 0.3375, 0) +
         line(0.3375, -0.1875, 0.475, -0.1875) + line(0.2125, -0.125, 0.4, -0.125) +
         line(0.2125, -0.075, 0.375, -0.075) +
         polyline({{0.175, -0.1875}, {0.2125, -0.125}, {0.2125, -0.075}, {0.175, -0.0125}})},
};

}  // namespace

TEST(TimerContactIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kTimerIcons); }

TEST(TimerContactIcons, TheOnDelayNormallyOpenContactIgnoresItsScale)
{
    // Index 3 is DrawTimerOnDelayNOIcon. The x and y scales given differ, 2 against 0.5.
    expectScaleIgnored(kTimerIcons[3], 2.0f, 0.5f);
}

TEST(TimerContactIcons, LinksEndOnTheBladeAndIecIconsSpanTheLeftOfTheBox)
{
    for (const IconCase& c : kTimerIcons) {
        // Only the IEC rows, the ones not at scale 1, are checked here.
        if (c.scale == 1.0f) continue;
        SCOPED_TRACE(c.name);
        // A fresh surface per icon keeps earlier icons out of the log that drawn is read from.
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        icons::DrawButtonIcon(QLatin1String(c.name), box, c.scale, c.scale);
        const std::vector<platform::SurfaceCall> drawn = box.drawing();
        // The third call is the slanted blade, for example (0.2875, -0.25) to (0.4125, 0) in the
        // on-delay NO figure.
        const platform::SurfaceCall& bladeLine = drawn[2];
        // Both link lines end on the blade: their right ends lie on its line.
        for (std::size_t i : {drawn.size() - 5, drawn.size() - 4}) {
            // The bracket polyline's four points make the last three calls, which leaves the two
            // links fifth and fourth from the end.
            const platform::SurfaceCall& link = drawn[i];
            // This is the fraction of the blade's height span at which the link's y falls, so the
            // blade must not be horizontal. Worked in figure units: a link at y -0.125 on a blade
            // from -0.25 to 0 gives 0.5, and x = 0.2875 + 0.5 × 0.125 = 0.35, which is the link's
            // end.
            const float along = (link.y2 - bladeLine.y1) / (bladeLine.y2 - bladeLine.y1);
            EXPECT_NEAR(link.x2, bladeLine.x1 + along * (bladeLine.x2 - bladeLine.x1), 1e-6);
        }
        // The bounds start inverted so that the first call's points set them.
        float left = 1.0f, right = 0.0f, top = 1.0f, bottom = 0.0f;
        for (const platform::SurfaceCall& s : drawn) {
            left = std::min({left, s.x1, s.x2});
            right = std::max({right, s.x1, s.x2});
            top = std::min({top, s.y1, s.y2});
            bottom = std::max({bottom, s.y1, s.y2});
        }
        // At 1.25, the leftmost figure point 0.175 becomes 0.21875 and the rightmost 0.475 becomes
        // 0.59375. These are the off-delay extremes; the on-delay icons, from 0.1875 to 0.45, fall
        // inside them.
        EXPECT_GE(left, 0.21875f - 1e-6f);
        EXPECT_LE(right, 0.59375f + 1e-6f);
        // The leads run from -0.25 to 0.25, which at 1.25, moved by 0.5, span 0.5 ± 0.3125.
        EXPECT_FLOAT_EQ(top, 0.5f - 0.3125f);
        EXPECT_FLOAT_EQ(bottom, 0.5f + 0.3125f);
    }
}
