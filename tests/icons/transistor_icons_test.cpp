// The transistor, thyristor, triac, FET and AC capacitor icons, stroke by
// stroke; the mirrored variants are written out from their first picture.
#include "icons/icon_figures.h"
#include "icons/transistor_icons.h"

#include <gtest/gtest.h>

using namespace iconfigures;

namespace {

// The outline circle is added outside mirrored. Being centred on (0.5, 0), it would come out the
// same if it were mirrored.
const Figure kBody = circle(0.5, 0, 0.375);

// Lines with every point mirrored top to bottom (sb -1) or left to right (sa -1).
Figure mirrored(const Figure& f, double sa, double sb)
{
    // Worked: sa -1 sends a 0.125 to 0.875 and leaves 0.5 in place; sb -1 sends b -0.25 to 0.25.
    // Only the stroke end fields change.
    Figure out = f;
    for (Stroke& s : out) {
        s.a1 = 0.5 + sa * (s.a1 - 0.5), s.a2 = 0.5 + sa * (s.a2 - 0.5);
        s.b1 = sb * s.b1, s.b2 = sb * s.b2;
    }
    return out;
}
// Builds four rows from one picture: the original, V1 flipped top to bottom, V2 flipped left to
// right, and V3 flipped both ways.
std::vector<IconCase> fourWays(const char* name, const char* v1, const char* v2, const char* v3, const Figure& lines)
{
    return {{name, 1, kBody + lines},
            {v1, 1, kBody + mirrored(lines, 1, -1)},
            {v2, 1, kBody + mirrored(lines, -1, 1)},
            {v3, 1, kBody + mirrored(lines, -1, -1)}};
}

// The base lead and bar at 0.375, two slanted legs, and a closed three-point arrowhead.
const Figure kNpn = line(0.125, 0, 0.375, 0) + line(0.375, -0.25, 0.375, 0.25) + line(0.375, -0.125, 0.75, -0.275) +
                    line(0.375, 0.125, 0.575, 0.2) + polyline({{0.55, 0.275}, {0.6, 0.1}, {0.75, 0.275}, {0.55, 0.275}});
// The model member after its circle; the third corner 0.2875 or 0.3 from the middle.
Figure pnp(double corner)
{
    return line(0.125, 0, 0.375, 0) + line(0.375, -0.25, 0.375, 0.25) + line(0.75, -0.275, 0.375, -0.125) +
           line(0.375, 0.125, 0.575, 0.125) + line(0.575, 0.125, 0.525, corner) + line(0.525, corner, 0.375, 0.125) +
           line(0.75, 0.275, 0.55, 0.2);
}
// A lead, a triangle between 0.425 and 0.575, a bar, a second lead, and a slanted gate stroke from
// (0.575, 0.075).
const Figure kScr = line(0.125, 0, 0.425, 0) + line(0.425, -0.1, 0.425, 0.1) + line(0.425, -0.1, 0.575, 0) +
                    line(0.425, 0.1, 0.575, 0) + line(0.575, -0.125, 0.575, 0.125) + line(0.575, 0, 0.875, 0) +
                    line(0.575, 0.075, 0.875, 0.375);
const Figure kTriac = line(0.125, 0, 0.425, 0) + line(0.575, 0, 0.875, 0) + line(0.425, -0.2, 0.425, 0.2) +
                      line(0.575, -0.2, 0.575, 0.2) + line(0.425, -0.1, 0.575, -0.2) + line(0.425, -0.1, 0.575, 0) +
                      line(0.425, 0.2, 0.575, 0.1) + line(0.425, 0, 0.7875, 0.2375);

// Assembles twenty rows: four each for NPN, PNP, SCR and triac, then two circled thyristors and
// two AC capacitors.
std::vector<IconCase> plainIcons()
{
    std::vector<IconCase> cases = fourWays("DrawNPNTransistorIcon", "DrawNPNTransistorIconV1",
                                           "DrawNPNTransistorIconV2", "DrawNPNTransistorIconV3", kNpn);
    // The PNP rows bypass fourWays because the original uses corner 0.2875 while the three
    // mirrored ones use 0.3.
    cases.push_back({"DrawPNPTransistorIcon", 1, kBody + pnp(0.2875)});
    cases.push_back({"DrawPNPTransistorIconV1", 1, kBody + mirrored(pnp(0.3), 1, -1)});
    cases.push_back({"DrawPNPTransistorIconV2", 1, kBody + mirrored(pnp(0.3), -1, 1)});
    cases.push_back({"DrawPNPTransistorIconV3", 1, kBody + mirrored(pnp(0.3), -1, -1)});
    // fourWays returns a separate vector, so its rows are appended to cases one by one.
    for (const IconCase& c : fourWays("DrawSCRIcon", "DrawSCRIconV1", "DrawSCRIconV2", "DrawSCRIconV3", kScr))
        cases.push_back(c);
    for (const IconCase& c : fourWays("DrawTriacIcon", "DrawTriacIconV1", "DrawTriacIconV2", "DrawTriacIconV3", kTriac))
        cases.push_back(c);
    cases.push_back({"DrawCircledThyristorIcon", 1,
                     kBody + line(0.5, -0.375, 0.5, -0.075) + line(0.35, -0.0875, 0.65, -0.0875) +
                         line(0.375, 0.0875, 0.625, 0.0875) + line(0.375, 0.0875, 0.5, -0.0875) +
                         line(0.625, 0.0875, 0.5, -0.0875) + line(0.5, 0.0875, 0.5, 0.375) +
                         line(0.575, -0.0875, 0.875, -0.375)});
    // V1 is written out rather than mirrored, because its bar and gate differ from a flip of the
    // first. Its bar, for example, runs from 0.35 to 0.6625 at 0.075.
    cases.push_back({"DrawCircledThyristorIconV1", 1,
                     kBody + line(0.5, -0.375, 0.5, -0.075) + line(0.375, -0.075, 0.625, -0.075) +
                         line(0.375, -0.075, 0.5, 0.075) + line(0.625, -0.075, 0.5, 0.075) +
                         line(0.35, 0.075, 0.6625, 0.075) + line(0.5, 0.075, 0.5, 0.375) +
                         line(0.4125, 0.075, 0.125, 0.375)});
    // The AC capacitor rows have no outline circle.
    cases.push_back({"DrawACCapacitorIcon", 1,
                     line(0.4125, -0.25, 0.4125, 0.25) + line(0.5875, -0.25, 0.5875, 0.25) + line(0.125, 0, 0.4125, 0) +
                         line(0.5875, 0, 0.875, 0)});
    cases.push_back({"DrawACCapacitorIconV1", 1,
                     line(0.25, -0.0875, 0.75, -0.0875) + line(0.25, 0.1, 0.75, 0.1) + line(0.5, -0.375, 0.5, -0.0875) +
                         line(0.5, 0.1, 0.5, 0.375)});
    return cases;
}

// The four FET drawings by their variant, each primitive as listed.
const Figure kFetCircle = circle(0.3125, 0, 0.25);
// Shared by variants 0 and 1: the channel bar and two stepped leads. The two variants differ in
// the gate arrow's side.
const Figure kFetSideways = kFetCircle + line(0.3125, -0.175, 0.3125, 0.1875) + line(0.3125, -0.125, 0.5625, -0.125) +
                            line(0.5625, -0.25, 0.5625, -0.125) + line(0.3125, 0.125, 0.5625, 0.125) +
                            line(0.5625, 0.125, 0.5625, 0.25);
// Shared by variants 2 and 3.
const Figure kFetLegs = line(0.4375, 0, 0.4375, 0.25) + line(0.4375, 0.25, 0.5625, 0.25) +
                        line(0.1875, 0, 0.1875, 0.25) + line(0.0625, 0.25, 0.1875, 0.25);
// Indexed by the variant number the FET is drawn with, 0 to 3.
const Figure kFet[4] = {
    kFetSideways + line(0.0625, 0, 0.2, 0) + line(0.2, -0.0625, 0.3125, 0) + line(0.3125, 0, 0.2, 0.05) +
        line(0.2, -0.0625, 0.2, 0.05),
    kFetSideways + line(0.175, 0, 0.3125, 0) + line(0.175, -0.0625, 0.175, 0.05) + line(0.175, 0.05, 0.0625, 0) +
        line(0.0625, 0, 0.175, -0.0625),
    kFetCircle + line(0.3125, -0.25, 0.375, -0.1375) + line(0.25, -0.1375, 0.375, -0.1375) +
        line(0.25, -0.1375, 0.3125, -0.25) + line(0.3125, -0.1375, 0.3125, 0) + line(0.1375, 0, 0.4875, 0) + kFetLegs,
    kFetCircle + line(0.3125, -0.25, 0.3125, -0.1125) + line(0.1375, 0, 0.4875, 0) + kFetLegs +
        line(0.25, -0.1125, 0.375, -0.1125) + line(0.375, -0.1125, 0.3125, 0) + line(0.3125, 0, 0.25, -0.1125),
};

}  // namespace

TEST(TransistorIcons, DrawTheirFiguresInTheirColour) { expectIconsDrawTheirFigures(plainIcons()); }

TEST(TransistorIcons, TheFetDrawsThePictureItsVariantPicks)
{
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        // Scale is called and then the log is cleared, so the Scale call is not among the calls
        // compared below.
        box.Scale(0.0f, 0.0f, 1.0f, 1.0f);
        box.clearLog();
        // The variant is passed as the fifth argument, converted to float, and the button call
        // must report success.
        ASSERT_TRUE(icons::DrawButtonIcon(QStringLiteral("DrawFETIcon"), box, 1.5f, 1.5f, float(v)));
        // The figure is expected at X 0, Y 0.5, scale 1.5 and colour 0.
        expectFigure(box, kFet[v], 0.0f, 0.5f, 1.5f, 0);
        expectInsideUnitBox(box);
        box.clearLog();
        // The same picture is drawn through drawIcon at X 2, Y 3, scale 1 and colour 255. The same
        // figure is expected, so the text argument leaves it unchanged.
        drawIcon("DrawFETIcon", box, 2.0f, 3.0f, 255, QStringLiteral("FET"), 1.0f, float(v));
        expectFigure(box, kFet[v], 2.0f, 3.0f, 1.0f, 255);
    }
}

TEST(TransistorIcons, TheFetAtThePalettesScaleAndStretched)
{
    platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    icons::DrawButtonIcon(QStringLiteral("DrawFETIcon"), box, 1.5f, 1.5f, 0.0f);
    const auto circles = box.of(QStringLiteral("Circle"));
    const auto lines = box.of(QStringLiteral("Line"));
    ASSERT_EQ(circles.size(), 1u);
    // The circle's centre is 0.3125 × 1.5 = 0.46875, its height 0 × 1.5 + 0.5 = 0.5, and its
    // radius 0.25 × 1.5 = 0.375.
    EXPECT_FLOAT_EQ(circles[0].x1, 0.46875f);
    EXPECT_FLOAT_EQ(circles[0].y1, 0.5f);
    EXPECT_FLOAT_EQ(circles[0].radius, 0.375f);
    EXPECT_FLOAT_EQ(lines[0].x1, 0.46875f);  // channel bar
    // The bar from -0.175 to 0.1875, scaled by 1.5 and moved by 0.5, gives 0.2375 to 0.78125.
    EXPECT_FLOAT_EQ(lines[0].y1, 0.2375f);
    EXPECT_FLOAT_EQ(lines[0].y2, 0.78125f);
    // The sixth line, the first after kFetSideways's five, has ends 0.0625 and 0.2, each times
    // 1.5.
    EXPECT_FLOAT_EQ(lines[5].x1, 0.09375f);  // gate lead
    EXPECT_FLOAT_EQ(lines[5].x2, 0.3f);

    // ScaleX 2, ScaleY 1: the radius follows ScaleX alone.
    platform::RecordingSurface wide(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
    float X = 0, Y = 0.5f, sx = 2, sy = 1, v = 0;
    std::int32_t color = 0;
    QString text;
    icons::DrawFETIcon(wide, X, Y, color, text, sx, sy, v);
    const auto c = wide.of(QStringLiteral("Circle"));
    ASSERT_EQ(c.size(), 1u);
    // The centre is 0.3125 × 2 = 0.625 and the radius 0.25 × 2 = 0.5, with sy 1 playing no part.
    EXPECT_FLOAT_EQ(c[0].x1, 0.625f);
    EXPECT_FLOAT_EQ(c[0].radius, 0.5f);
    EXPECT_FLOAT_EQ(wide.of(QStringLiteral("Line"))[2].y1, 0.25f);  // the upper lead still ends at Y - 0.25
    // The call must leave the variant and scale variables it was handed unchanged.
    EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(sx, 2.0f);
}

TEST(TransistorIcons, TheFetDrawsNothingForAnyOtherVariant)
{
    // 4 and -1 lie outside 0 to 3, and 2.5 and 0.5 fall between valid variants, so none of them
    // matches a picture.
    for (float v : {4.0f, -1.0f, 2.5f, 0.5f}) {
        SCOPED_TRACE(v);
        platform::RecordingSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"));
        // The call still reports success, so an empty log is the only sign that the variant drew
        // nothing.
        EXPECT_TRUE(icons::DrawButtonIcon(QStringLiteral("DrawFETIcon"), box, 1.5f, 1.5f, v));
        EXPECT_TRUE(box.drawing().empty());
    }
}
