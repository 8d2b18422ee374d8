// The contact icons, stroke by stroke.
#include "icons/contact_icons.h"
#include "icons/icon_figures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iconfigures;

namespace {

// Two upright plates at x 0.375 and 0.625.
const Figure kPlates = line(0.375, -0.25, 0.375, 0.25) + line(0.625, -0.25, 0.625, 0.25);
// Short ticks out from the plates' ends: left from the left plate, right from the right.
const Figure kSerifs = line(0.625, -0.25, 0.75, -0.25) + line(0.625, 0.25, 0.75, 0.25) +
                       line(0.25, -0.25, 0.375, -0.25) + line(0.25, 0.25, 0.375, 0.25);
// A slash from corner to corner of the contact's area.
const Figure kSlash = line(0.25, -0.25, 0.75, 0.25);
// Horizontal plates at y -0.125 and 0.125 for the vertical forms.
const Figure kLevelPlates = line(0.25, -0.125, 0.75, -0.125) + line(0.25, 0.125, 0.75, 0.125);
const Figure kLevelPlatesWithSerifs = line(0.25, -0.125, 0.75, -0.125) + line(0.25, -0.25, 0.25, -0.125) +
                                      line(0.75, -0.25, 0.75, -0.125) + line(0.25, 0.125, 0.75, 0.125) +
                                      line(0.25, 0.125, 0.25, 0.25) + line(0.75, 0.125, 0.75, 0.25);

// Each entry gives the icon name, the scale it is drawn at and the figure it must draw, in unit
// coordinates before scaling.
const std::vector<IconCase> kContactIcons = {
    {"DrawNOContactIcon", 1, kPlates},
    {"DrawNCContactIcon", 1, kPlates + kSlash},
    {"DrawNCContactOpenedIcon", 1, kPlates + kSerifs},
    {"DrawNOContactClosedIcon", 1, kPlates + kSlash + kSerifs},
    {"DrawNOContactVertIcon", 1, kLevelPlates},
    {"DrawNCContactVertIcon", 1, kLevelPlates + kSlash},
    {"DrawNCContactOpenedVertIcon", 1, kLevelPlatesWithSerifs},
    {"DrawNOContactClosedVertIcon", 1, kLevelPlatesWithSerifs + line(0.75, -0.25, 0.25, 0.25)},
    // The IEC contacts at the scales their loader passes.
    {"DrawIECNOContactIcon", 1.25f,
     line(0.375, -0.25, 0.375, -0.1875) + line(0.25, -0.25, 0.375, 0) + line(0.375, 0, 0.375, 0.25)},
    {"DrawIECNCContactIcon", 1.25f,
     line(0.375, -0.25, 0.375, -0.1875) + line(0.375, -0.1875, 0.525, -0.1875) + line(0.5, -0.25, 0.375, 0) +
         line(0.375, 0, 0.375, 0.25)},
    {"DrawIECNOContactHorzIcon", 1.5f,
     line(0.125, -0.125, 0.375, 0) + line(0.375, 0, 0.625, 0) + line(0.125, 0, 0.1875, 0)},
    {"DrawIECNCContactHorzIcon", 1.5f,
     line(0.375, 0, 0.625, 0) + line(0.125, 0, 0.1875, 0) + line(0.375, 0, 0.125, 0.125) +
         line(0.1875, 0, 0.1875, 0.1375)},
};

// The extent of what was drawn: left, top, right, bottom.
struct Extent {
    // Starting values that any real coordinate replaces. If nothing is drawn they stay at ±1e9.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};
// Takes the minimum and maximum over both ends of every drawing call: x for left and right, y for
// top and bottom.
Extent extentOf(const platform::RecordingSurface& box)
{
    Extent e;
    for (const platform::SurfaceCall& c : box.drawing()) {
        e.left = std::min({e.left, c.x1, c.x2});
        e.right = std::max({e.right, c.x1, c.x2});
        e.top = std::min({e.top, c.y1, c.y2});
        e.bottom = std::max({e.bottom, c.y1, c.y2});
    }
    return e;
}

}  // namespace

TEST(ContactIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(kContactIcons); }

TEST(ContactIcons, TheNormallyOpenContactIgnoresTheScaleItIsGiven)
{
    // Drawn at 1.5, the normally open contact must still match its figure at scale 1.
    expectScaleIgnored(kContactIcons[0], 1.5f, 1.5f);  // as the test strip passes it
}

TEST(ContactIcons, IecContactsSpanTheirPartOfTheBoxAtTheLoadersScales)
{
    struct Case {
        const char* name;
        float scale;
        // A drawn point is X + scale × x and Y + scale × y.
        Extent span;  // in the unit box, drawn at X 0, Y 0.5
    };
    // For the NO contact at 1.25: left 0.25 × 1.25 = 0.3125, top 0.5 − 0.25 × 1.25 = 0.1875, right
    // 0.375 × 1.25 = 0.46875. For the NC horizontal contact at 1.5: bottom 0.5 + 0.1375 × 1.5 =
    // 0.70625. At 1.0 the right edge stays at 0.625.
    const Case cases[] = {
        {"DrawIECNOContactIcon", 1.25f, {0.3125f, 0.1875f, 0.46875f, 0.8125f}},
        {"DrawIECNCContactIcon", 1.25f, {0.46875f, 0.1875f, 0.65625f, 0.8125f}},
        {"DrawIECNOContactHorzIcon", 1.5f, {0.1875f, 0.3125f, 0.9375f, 0.5f}},
        {"DrawIECNCContactHorzIcon", 1.5f, {0.1875f, 0.5f, 0.9375f, 0.70625f}},
        {"DrawIECNOContactHorzIcon", 1.0f, {0.125f, 0.375f, 0.625f, 0.5f}},  // unscaled: the left part only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        // The same scale is given for both axes.
        icons::DrawButtonIcon(QLatin1String(c.name), box, c.scale, c.scale);
        const Extent e = extentOf(box);
        EXPECT_FLOAT_EQ(e.left, c.span.left);
        EXPECT_FLOAT_EQ(e.top, c.span.top);
        EXPECT_FLOAT_EQ(e.right, c.span.right);
        EXPECT_FLOAT_EQ(e.bottom, c.span.bottom);
    }
}
