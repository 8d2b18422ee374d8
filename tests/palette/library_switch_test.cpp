// The Libraries menu on the real main window: NEMA Electrical, IEC and
// Electronic in turn and back, arming and placing from the new buttons, and
// what becomes of a tool armed when the library changes.
#include "mainwindow/canvas_fixture.h"
#include "model/edit_state.h"
#include "mainwindow/variant_strip.h"
#include "palette/palette_fixture.h"
#include "palette/palette_state.h"
#include "platform/twips_geometry.h"

#include <QAction>
#include <QFrame>
#include <QLabel>

#include <gtest/gtest.h>

using mainwindow::tool;

namespace {

// One expected palette button, reduced to its slot in cmdSym and its caption. Both golden readers
// are turned into this shape, so expectPalette can check any library.
struct Shown {
    int index;
    QString caption;
};

// Takes each row's tall-screen index, so the expectation is the palette as a tall screen lays it
// out.
std::vector<Shown> nemaShown()
{
    std::vector<Shown> rows;
    for (const testsupport::NemaButton& b : testsupport::nemaButtons()) rows.push_back({b.tallIndex, b.caption});
    return rows;
}

std::vector<Shown> libraryShown(const char* file)
{
    std::vector<Shown> rows;
    for (const testsupport::LibraryButton& b : testsupport::libraryButtons(QLatin1String(file)))
        rows.push_back({b.index, b.caption});
    return rows;
}

class LibrarySwitchTest : public testsupport::CanvasTest {
protected:
    // Fires the menu action and then settles, so the library fill has run before any check reads
    // the palette.
    void choose(const char* item)
    {
        form->mnu(QLatin1String(item))->trigger();
        settle();
    }
    QPushButton* sym(int i) { return (*form->cmdSym)(i); }
    mainwindow::VariantStrip& strip() { return mainwindow::variantStrip(*form); }
    // Counts every QWidget under the form; comparing it before and after a switch shows whether a
    // switch made or left widgets.
    int controls() const { return static_cast<int>(form->findChildren<QWidget*>().size()); }

    // The palette shows exactly these buttons, each with its plain picture.
    void expectPalette(const std::vector<Shown>& rows)
    {
        const palette::PaletteState& p = palette::paletteState();
        // Marks which of the 92 built-in slots (0..91) the library fills; the second loop checks
        // every unmarked slot.
        std::vector<bool> used(92, false);
        for (const Shown& b : rows) {
            SCOPED_TRACE(b.caption.toStdString());
            used[static_cast<std::size_t>(b.index)] = true;
            EXPECT_EQ(palette::Tag(sym(b.index)), b.caption);
            EXPECT_EQ(sym(b.index)->toolTip(), b.caption);
            EXPECT_TRUE(sym(b.index)->isVisible());
            EXPECT_FALSE(palette::Picture(sym(b.index)).isNull());
            // The face must be the plain row-0 picture, that is, the library's default variant.
            EXPECT_EQ(palette::Picture(sym(b.index)), p.ButtonImages(0, b.index));
        }
        for (int i = 0; i <= 91; ++i) {
            if (used[static_cast<std::size_t>(i)]) continue;
            SCOPED_TRACE(i);
            EXPECT_FALSE(sym(i)->isVisible());
            EXPECT_TRUE(palette::Tag(sym(i)).isEmpty());
            EXPECT_TRUE(palette::Picture(sym(i)).isNull());
            // No variant row keeps a picture in an unused slot, so pictures from the previous
            // library cannot survive a switch.
            for (int v = 0; v < palette::VariantRows; ++v) EXPECT_FALSE(p.ButtonImages.holdsPicture(v, i));
        }
        // The fill raises DrawingButtonImages while it draws; it must be back at 0 once the switch
        // is done.
        EXPECT_EQ(model::editState().DrawingButtonImages, 0);
    }
};

}  // namespace

TEST_F(LibrarySwitchTest, TheMenuSwitchesAmongTheThreeLibrariesAndBack)
{
    const int controlsAtStart = controls();
    // Captured once at the start, because every switch must reuse the same buttons rather than
    // load or unload any.
    const int ubound = form->cmdSym->ubound();
    struct Step {
        const char* item;
        std::vector<Shown> rows;
    };
    // Visits every library and returns to IEC, so the last step shows that IEC filled after NEMA
    // matches IEC filled from the start.
    const std::vector<Step> steps = {{"mnuLibIEC", libraryShown("iec_buttons.txt")},
                                     {"mnuLibElectronic", libraryShown("electronic_buttons.txt")},
                                     {"mnuLibElectrical", nemaShown()},
                                     {"mnuLibIEC", libraryShown("iec_buttons.txt")}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        choose(s.item);
        expectPalette(s.rows);
        // Pictures are swapped on the buttons there are: no control is made or left behind.
        EXPECT_EQ(controls(), controlsAtStart);
        EXPECT_EQ(form->cmdSym->ubound(), ubound);
        // The picture tables stay 92 buttons by VariantRows rows, whichever library is loaded.
        EXPECT_EQ(palette::paletteState().ButtonImages.buttons(), 92);
        EXPECT_EQ(palette::paletteState().ButtonImages.rows(), palette::VariantRows);
    }
}

TEST_F(LibrarySwitchTest, EveryNewButtonArmsItsKindAndItsVariantsOpenInTheStrip)
{
    for (const char* file : {"iec_buttons.txt", "electronic_buttons.txt"}) {
        SCOPED_TRACE(file);
        // Picks the menu item from the file name: the file starting "iec" goes with mnuLibIEC, the
        // other with mnuLibElectronic.
        choose(QLatin1String(file).startsWith(QLatin1String("iec")) ? "mnuLibIEC" : "mnuLibElectronic");
        const palette::PaletteState& p = palette::paletteState();
        // Grows by one for each button, so no two mouse moves share coordinates.
        float y = 150;
        for (const testsupport::LibraryButton& b : testsupport::libraryButtons(QLatin1String(file))) {
            SCOPED_TRACE(b.caption.toStdString());
            // Cleared first, so a matching key proves this click set it rather than an earlier
            // button.
            model::editState().CurrentInsertKey.clear();
            sym(b.index)->click();
            EXPECT_EQ(model::editState().SelectedButton, b.index);
            EXPECT_EQ(model::editState().SelectedTag, b.caption);
            EXPECT_EQ(model::editState().CurrentInsertKey, b.key);
            // A clicked button switches to its row-0 selected picture.
            EXPECT_EQ(palette::Picture(sym(b.index)), p.ButtonImagesSelected(0, b.index));
            // After a click the strip opens on any move over a button with variants.
            mainwindow::cmdSym_MouseMove(*form, static_cast<std::int16_t>(b.index), 0, 0, 20, ++y);
            // The strip opens only for a button with more than one picture.
            EXPECT_EQ(strip().picMoreSym->isVisible(), b.pictures > 1);
            if (b.pictures > 1) {
                // Strip width in twips: 930 for exactly two pictures and 1800 for three or more; a
                // two-picture button gives 930.
                EXPECT_EQ(platform::twips::Width(strip().picMoreSym), b.pictures > 2 ? 1800 : 930);
                for (int v = 0; v <= 3; ++v)
                    EXPECT_EQ(palette::Picture((*strip().cmdMoreSym)(v)), p.ButtonImagesSelected(v, b.index));
            }
        }
    }
}

TEST_F(LibrarySwitchTest, ADeviceOfTheNewLibraryIsPlacedInItsChosenVariant)
{
    choose("mnuLibIEC");
    arm(QStringLiteral("IEC Mushroom Head Vertical"));
    const int button = indexOf(QStringLiteral("IEC Mushroom Head Vertical"));
    // The move over the armed button opens its strip. Strip button 3 picks variant 3, which the
    // placed device carries as rotation 3.
    mainwindow::cmdSym_MouseMove(*form, static_cast<std::int16_t>(button), 0, 0, 200, 200);
    (*strip().cmdMoreSym)(3)->click();
    // Places at drawing point (2, 3) with the IEC tool armed in variant 3.
    clickAt(2.0f, 3.0f);
    ASSERT_EQ(d().DeviceCount, 1);
    EXPECT_EQ(d().DeviceKind[0], QLatin1String("InsertIECMHPBVert"));
    EXPECT_EQ(d().DeviceRotation[0], 3);
}

TEST_F(LibrarySwitchTest, AToolWhoseButtonKeepsItsCaptionStaysArmedInVariantZero)
{
    arm(QStringLiteral("Line"));
    const std::int16_t line = model::editState().SelectedButton;
    // Stands for a copy in progress; the check below proves a library switch leaves it alone.
    model::editState().CopyMoveState = 1;  // a copy waiting is the drawing's, not the palette's
    choose("mnuLibElectronic");
    EXPECT_EQ(model::editState().SelectedButton, line);
    EXPECT_EQ(model::editState().SelectedTag, QLatin1String("Line"));
    // Stays -1 for a tool that survives the switch, unlike the 0 an ended tool gets in the next
    // test.
    EXPECT_EQ(model::editState().DeviceArmed, -1);
    EXPECT_EQ(model::editState().CopyMoveState, 1);
    // Although Line is still armed, its button shows the plain row-0 picture after the switch.
    EXPECT_EQ(palette::Picture(sym(line)), palette::paletteState().ButtonImages(0, line));
    model::editState().CopyMoveState = 0;
    // The next press releases it as usual.
    arm(QStringLiteral("Battery"));
    // Arming Battery leaves Line's face plain and moves the insert key to Battery's.
    EXPECT_EQ(palette::Picture(sym(line)), palette::paletteState().ButtonImages(0, line));
    EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String("InsertBattery"));
}

TEST_F(LibrarySwitchTest, AToolWhoseButtonNowHoldsAnotherCaptionEndsAsResetEndsIt)
{
    struct Case {
        const char* armedIn;  // the menu item of the library it was armed in
        const char* caption;
        const char* switchTo;
    };
    // Each library is armed in once and switched to once, so every direction of change is covered.
    for (const Case& c : {Case{"mnuLibElectrical", "Lamp", "mnuLibIEC"},               // another device there
                          Case{"mnuLibIEC", "Ground", "mnuLibElectronic"},             // no button there
                          Case{"mnuLibElectronic", "Operational Amplifier", "mnuLibElectrical"}}) {
        SCOPED_TRACE(c.caption);
        choose(c.armedIn);
        arm(QLatin1String(c.caption));
        const std::int16_t button = model::editState().SelectedButton;
        // Shown by hand, so the check below proves the switch hides a strip that was open.
        strip().picMoreSym->show();  // showing the old library's variants
        choose(c.switchTo);
        // Precondition of each case: after the switch the armed button's slot carries a different
        // caption or none.
        EXPECT_NE(palette::Tag(sym(button)), QLatin1String(c.caption));
        EXPECT_EQ(model::editState().SelectedButton, -1);
        EXPECT_EQ(model::editState().DeviceArmed, 0);
        EXPECT_TRUE(model::editState().CurrentInsertKey.isEmpty());
        EXPECT_FALSE(strip().picMoreSym->isVisible());
        EXPECT_EQ(form->lblMessage->text(), QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."));
        // A click on the canvas places nothing now.
        clickAt(2.0f, 3.0f);
        // Nothing is placed, because the reset cleared the insert key and the selected button.
        EXPECT_EQ(d().DeviceCount, 0);
    }
}
