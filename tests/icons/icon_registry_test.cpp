/*
 * Checks the icon index by swapping fake routines into its lines and driving DrawButtonIcon,
 * RegisterIcon, FindIcon and MissingIcons. Each fake records its arguments in the shared handed
 * value and draws one line, so a test sees both what the palette call passed and that drawing
 * reached the surface. The fixture keeps every line RegisterIcon displaced and registers it again
 * in TearDown, then resets handed, so the real index is restored before the next test. Other tests
 * walk iconIndex itself for duplicate names, form consistency, coverage of the Nema palette and
 * unwritten routines.
 */
#include "icons/icon_registry.h"
#include "palette/nema_electrical.h"
#include "platform/surface_recording.h"
#include "support/error_helpers.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace icons;

namespace {

// What the last fake routine was handed.
struct Handed {
    QString form;
    // The values -1 and "unset" mark arguments a form never receives: a plain routine leaves both
    // scales and the variant at -1, and a scaled one leaves the variant.
    float x = -1, y = -1, scaleX = -1, scaleY = -1, variant = -1;
    std::int32_t color = -1;
    QString text = QStringLiteral("unset");
} handed;

void fakePlain(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text)
{
    // Plain routines get no scales or variant, so those stay at -1.
    handed = Handed{QStringLiteral("plain"), X, Y, -1, -1, -1, Color, Text};
    obj.Line(X, Y, X + 1.0f, Y, Color);
}
void fakeScaled(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text, float& ScaleX,
                float& ScaleY)
{
    handed = Handed{QStringLiteral("scaled"), X, Y, ScaleX, ScaleY, -1, Color, Text};
    // The line is one ScaleX long, so the call shows on the surface.
    obj.Line(X, Y, X + ScaleX, Y, Color);
}
void fakeVariant(platform::Surface& obj, float& X, float& Y, std::int32_t& Color, QString& Text, float& ScaleX,
                 float& ScaleY, float& IconVariant)
{
    handed = Handed{QStringLiteral("variant"), X, Y, ScaleX, ScaleY, IconVariant, Color, Text};
    obj.Line(X, Y, X + ScaleX, Y, Color);
}

// Puts test routines into the index and takes them out again.
class IconRegistryTest : public ::testing::Test {
protected:
    // RegisterIcon hands back the line it displaced, and keeping it lets TearDown undo the swap.
    void put(const IconRoutine& r) { replaced_.push_back(RegisterIcon(r)); }
    void TearDown() override
    {
        for (const IconRoutine& r : replaced_) RegisterIcon(r);
        // Resetting here stops this test's values being read by the next.
        handed = Handed{};
    }

    platform::RecordingSurface box{platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"),
                                   QSizeF(29, 29)};

private:
    std::vector<IconRoutine> replaced_;
};

}  // namespace

TEST_F(IconRegistryTest, EachFormIsCalledAsThePalettesCallIt)
{
    put(plain("DrawLampIcon", &fakePlain));
    put(scaled("DrawNOContactIcon", &fakeScaled));
    put(variant("DrawFETIcon", &fakeVariant));

    struct Case {
        const char* name;
        float scale;
        float variant;
        const char* form;
        float handedScale;
        float handedVariant;
    };
    // The scaled routine is passed variant 2 yet must record -1, and the plain one records -1 for
    // both scales. This shows DrawButtonIcon passes each form only its own arguments.
    const Case cases[] = {
        {"DrawLampIcon", 1.5f, 2.0f, "plain", -1.0f, -1.0f},
        {"DrawNOContactIcon", 1.25f, 2.0f, "scaled", 1.25f, -1.0f},
        {"DrawFETIcon", 1.5f, 3.0f, "variant", 1.5f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.clearLog();
        ASSERT_TRUE(DrawButtonIcon(QString::fromLatin1(c.name), box, c.scale, c.scale, c.variant));
        EXPECT_EQ(handed.form, QLatin1String(c.form));
        // These are the palette call's arguments: X 0, Y 0.5, colour 0 and empty text.
        EXPECT_EQ(handed.x, 0.0f);
        EXPECT_EQ(handed.y, 0.5f);
        EXPECT_EQ(handed.color, 0);
        EXPECT_TRUE(handed.text.isEmpty());
        EXPECT_EQ(handed.scaleX, c.handedScale);
        EXPECT_EQ(handed.scaleY, c.handedScale);
        EXPECT_EQ(handed.variant, c.handedVariant);
        EXPECT_EQ(box.of(QStringLiteral("Line")).size(), 1u);
    }
}

TEST_F(IconRegistryTest, AnIconNotWrittenYetDrawsNothingAndSaysSo)
{
    // This line has no routine, so it is not built.
    put(plain("DrawLampIcon"));
    // The call returns false and draws nothing, and the name is listed by MissingIcons.
    EXPECT_FALSE(DrawButtonIcon(QStringLiteral("DrawLampIcon"), box));
    EXPECT_TRUE(box.drawing().empty());
    EXPECT_TRUE(MissingIcons().contains(QStringLiteral("DrawLampIcon")));
}

TEST_F(IconRegistryTest, AnUnknownNameRaises5)
{
    // Error 5 comes back for a name not in the index, both when drawing and when registering;
    // lookup is case-sensitive.
    EXPECT_EQ(testsupport::errorNumberOf([&] { DrawButtonIcon(QStringLiteral("DrawNoSuchIcon"), box); }), 5);
    EXPECT_EQ(testsupport::errorNumberOf([] { RegisterIcon(plain("DrawNoSuchIcon", &fakePlain)); }), 5);
    EXPECT_EQ(FindIcon(QStringLiteral("DrawNoSuchIcon")), nullptr);
    EXPECT_EQ(FindIcon(QStringLiteral("drawtexticon")), nullptr);  // names match exactly
}

TEST_F(IconRegistryTest, TheIndexNamesEachRoutineOnceInTheShapeItIsCalledIn)
{
    QSet<QString> seen;
    for (const IconRoutine& r : iconIndex()) {
        EXPECT_FALSE(seen.contains(QLatin1String(r.Name))) << r.Name;
        seen.insert(QLatin1String(r.Name));
        // A routine put into a line must be of that line's shape.
        if (r.built()) {
            // Each built line sets exactly the one pointer that matches its Form.
            EXPECT_EQ(r.Plain != nullptr, r.Form == IconForm::Plain) << r.Name;
            EXPECT_EQ(r.Scaled != nullptr, r.Form == IconForm::Scaled) << r.Name;
            EXPECT_EQ(r.Variant != nullptr, r.Form == IconForm::Variant) << r.Name;
        }
    }
    // The three contact, timer and pressure switch icons take scales they ignore.
    for (const char* name : {"DrawNOContactIcon", "DrawTimerOnDelayNOIcon", "DrawPressureSwitchNOIcon"})
        EXPECT_EQ(FindIcon(QLatin1String(name))->Form, IconForm::Scaled) << name;
}

TEST_F(IconRegistryTest, EveryIconOfTheNemaPaletteIsInTheIndex)
{
    for (const palette::PaletteEntry& e : palette::NemaElectricalLibrary().PaletteCaptionTable)
        for (const palette::PictureSource& s : e.Pictures)
            if (s.SourceKind == palette::PictureSource::Kind::Icon) {
                // Each icon picture of the Nema palette must name a routine FindIcon knows.
                EXPECT_NE(FindIcon(s.Routine), nullptr) << s.Routine.toStdString();
            }
}

// Every index line has its routine, so no palette button shows its caption
// for want of a picture.
TEST_F(IconRegistryTest, EveryIconRoutineIsWritten)
{
    // The failure message gives the count and names of the unbuilt lines.
    const QStringList missing = MissingIcons();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " of " << iconIndex().size()
                                   << " icon routines not written: " << missing.join(QStringLiteral(", ")).toStdString();
}
