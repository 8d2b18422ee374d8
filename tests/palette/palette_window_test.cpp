// The palette on the real main window: the layout in twips, the NEMA
// Electrical buttons after the start-up, arming by a click and the variant
// strip, on a tall and on a short screen.
#include "icons/icon_registry.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "mainwindow/variant_strip.h"
#include "palette/button_layout.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "palette/palette_fixture.h"
#include "palette/palette_library.h"
#include "platform/control_array.h"
#include "platform/screen.h"
#include "platform/surface_image.h"
#include "support/test_environment.h"
#include "symbols/device_kind_table.h"
#include "mainwindow/form_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using mainwindow::FrmVT;
using mainwindow::tool;
namespace twips = platform::twips;

namespace {

// One screen the palette suite runs under: its twips per pixel and size in pixels, the grid pitch
// in twips the layout must give there, how many NEMA Electrical buttons start-up must show, and
// the device pixel ratio, which is 1 unless given.
struct Screen {
    const char* name;
    float twipsPerPixel;
    int width, height;
    int side;     // grid pitch
    int shown;    // NEMA Electrical buttons
    double pixelRatio = 1.0;
};

// Tall and Short differ only in pixel size: both give a pitch of 435, but the short screen expects
// 88 buttons shown instead of 92. At 12 twips per pixel the pitch is 432, as PaletteButtonSide
// gives below.
const Screen TallScreen{"Tall", 15.0f, 1920, 1080, 435, 92};
const Screen ShortScreen{"Short", 15.0f, 1280, 720, 435, 88};
const Screen TwelveTwips{"TwelveTwipsPerPixel", 12.0f, 1920, 1080, 432, 92};
// A screen scaled 200 %: the same layout, every picture drawn twice as fine.
const Screen ScaledTwice{"ScaledTwice", 15.0f, 1920, 1080, 435, 92, 2.0};

// FormTest supplies form and load(). As a parameterised test, each TEST_P here runs once for every
// Screen in the instantiation at the end of the file.
class PaletteWindowTest : public testsupport::FormTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The screen metrics are overridden before load() so that the form is laid out for this
    // screen. The same twips per pixel is used on both axes.
    FrmVT& loadOn(const Screen& s)
    {
        platform::overrideScreenMetrics(platform::ScreenMetrics{s.twipsPerPixel, s.twipsPerPixel, s.width, s.height, s.pixelRatio});
        return load();
    }
    // Button i of the form's cmdSym control array, which is indexed by calling the array.
    QPushButton* sym(int i) { return (*form->cmdSym)(i); }
    // Searches the buttons 0 to 91 by tag and gives -1 when no caption matches, so a button past
    // 91 is never found.
    int indexOf(const QString& caption)
    {
        for (int i = 0; i <= 91; ++i)
            if (palette::Tag(sym(i)) == caption) return i;
        return -1;
    }
    mainwindow::VariantStrip& strip() { return mainwindow::variantStrip(*form); }
    // A pointer move over button i, X and Y in twips within it.
    void moveOver(int i, float x, float y) { mainwindow::cmdSym_MouseMove(*form, static_cast<std::int16_t>(i), 0, 0, x, y); }
};

}  // namespace

// Button 0 alone takes the screen's pitch as its size, while every button is placed on that pitch.
// On the twelve-twips screen this makes button 0 432 square while the rest stay 435.
TEST_P(PaletteWindowTest, ButtonsStandInAGridOfFourUnderTheToolBar)
{
    const Screen s = GetParam();
    FrmVT& f = loadOn(s);
    // Both margins are 30 twips. With a pitch of 435, button 5 sits at left 30 + 435 * 1 = 465 and
    // top 450 + 435 * 1 = 885.
    const double top0 = 0 + 420 + 30;  // the tool bar is 420 high when the layout runs
    EXPECT_EQ(twips::Width(sym(0)), s.side);
    EXPECT_EQ(twips::Height(sym(0)), s.side);
    for (int i = 0; i <= 91; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(twips::Left(sym(i)), 30 + s.side * (i % 4));
        EXPECT_EQ(twips::Top(sym(i)), top0 + s.side * (i / 4));
        if (i > 0) {
            EXPECT_EQ(twips::Width(sym(i)), 435);  // the size they were made with
            EXPECT_EQ(twips::Height(sym(i)), 435);
        }
    }
    // 91 as the last index means 92 palette buttons, 0 to 91.
    EXPECT_EQ(palette::paletteState().LastSymbolButton, 91);
    // The variant strip: two rows of four, hidden until the pointer asks.
    const platform::ControlArray<QPushButton>& more = *strip().cmdMoreSym;
    // The strip's eight buttons use a pitch of 435 on every screen. isHidden only checks whether a
    // button was hidden by itself, so the buttons count as shown even though their frame
    // picMoreSym is not visible.
    for (int v = 0; v <= 7; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(twips::Left(more(v)), 435 * (v % 4));
        EXPECT_EQ(twips::Top(more(v)), 435 * (v / 4));
        EXPECT_FALSE(more(v)->isHidden());
    }
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    EXPECT_EQ(twips::Height(strip().picMoreSym), 495);
    (void)f;
}

// The golden table gives each NEMA button an index for the tall and for the short screen, and a
// negative index where that screen has no such button.
TEST_P(PaletteWindowTest, StartUpShowsTheNemaElectricalButtons)
{
    const Screen s = GetParam();
    loadOn(s);
    const std::vector<testsupport::NemaButton> golden = testsupport::nemaButtons();
    for (const testsupport::NemaButton& b : golden) {
        const int i = s.shown == 92 ? b.tallIndex : b.shortIndex;
        if (i < 0) continue;
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(palette::Tag(sym(i)), b.caption);
        EXPECT_EQ(sym(i)->toolTip(), b.caption);
        EXPECT_TRUE(sym(i)->isVisible());
        // At start-up each picture is the plain one of orientation 0, and it must be a picture
        // that was actually drawn.
        EXPECT_EQ(palette::Picture(sym(i)), palette::paletteState().ButtonImages(0, i));
        EXPECT_FALSE(palette::Picture(sym(i)).isNull());
    }
    // From the shown count up to the array's upper bound, every button must be hidden, including
    // any loaded beyond 91.
    for (int i = s.shown; i <= form->cmdSym->ubound(); ++i) EXPECT_FALSE(sym(i)->isVisible()) << i;
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
    // Every caption is one the device-kind table arms by.
    const QStringList known = symbols::allCaptions();
    // Only the shown buttons are checked against the captions of the device-kind table.
    for (int i = 0; i < s.shown; ++i) EXPECT_TRUE(known.contains(palette::Tag(sym(i)))) << palette::Tag(sym(i)).toStdString();
}

// Before each click the insert key is set to "Before". For a caption with a device kind, this
// catches a click that leaves the key unchanged. Captions without a kind only have the selection
// checked.
TEST_P(PaletteWindowTest, AClickArmsTheKindOfItsRow)
{
    loadOn(GetParam());
    for (int i = 0; i < GetParam().shown; ++i) {
        const QString tag = palette::Tag(sym(i));
        SCOPED_TRACE(tag.toStdString());
        model::editState().CurrentInsertKey = QStringLiteral("Before");
        sym(i)->click();
        EXPECT_EQ(model::editState().SelectedButton, i);
        EXPECT_EQ(model::editState().SelectedTag, tag);
        EXPECT_EQ(model::editState().DeviceArmed, -1);
        if (const symbols::DeviceKind* kind = symbols::kindByCaption(tag)) {
            EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String(kind->key));
        }
    }
    struct Case {
        const char* caption;
        const char* key;
    };
    // Line and Text both arm the same user-symbol key. Each click is a new selection, so the
    // message checked at the end belongs to the last case.
    for (const Case& c : {Case{"Normally Open Contact", "InsertContactNO"}, Case{"Lamp", "InsertLamp"},
                          Case{"Ground", "InsertGround"}, Case{"Small Circle", "InsertCircle"},
                          Case{"Arc Up", "InsertArc"}, Case{"Connection Point", "InsertSolidCircle"},
                          Case{"Line", "InsertUserSymbol"}, Case{"Text", "InsertUserSymbol"},
                          Case{"Solenoid/Magnetic Overload", "InsertSolenoid"}}) {
        sym(indexOf(QLatin1String(c.caption)))->click();
        EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String(c.key)) << c.caption;
    }
    EXPECT_EQ(form->lblMessage->text(),
              QStringLiteral("Solenoid/Magnetic Overload Selected - After selecting location, type a name for the "
                             "device if applicable."));
}

// Giving the diode orientation 3 before its click makes the pressed picture come from row 3 of the
// selected images. The earlier lamp falls back to its plain row-0 picture.
TEST_P(PaletteWindowTest, ThePressedButtonShowsItsSelectedPictureAndTheOneBeforeItsPlainOne)
{
    loadOn(GetParam());
    const palette::PaletteState& p = palette::paletteState();
    const int lamp = indexOf(QStringLiteral("Lamp"));
    const int diode = indexOf(QStringLiteral("Diode"));
    sym(lamp)->click();
    EXPECT_EQ(palette::Picture(sym(lamp)), p.ButtonImagesSelected(0, lamp));
    model::editState().SymbolOrientation[static_cast<std::size_t>(diode)] = 3;
    sym(diode)->click();
    EXPECT_EQ(palette::Picture(sym(lamp)), p.ButtonImages(0, lamp));
    EXPECT_EQ(palette::Picture(sym(diode)), p.ButtonImagesSelected(3, diode));
    EXPECT_EQ(tool().PreviousButton, diode);
    // A plain click on a button sets its ShowVariantStrip entry to -1.
    EXPECT_EQ(tool().ShowVariantStrip[static_cast<std::size_t>(diode)], -1);
}

// The icons are compared pixel for pixel against a box drawn the same way. The box uses 96 DPI,
// the unit square for Scale and the given background.
TEST_P(PaletteWindowTest, ButtonsStripAndPressedButtonShowTheIconsAtTheScreensPixelSize)
{
    loadOn(GetParam());
    const palette::PaletteState& p = palette::paletteState();
    // At 15 twips per pixel a 435-twip side is 435 / 15 = 29 pixels each way.
    const QSize side(platform::twipsToPixelsX(435), platform::twipsToPixelsY(435));
    // What an icon looks like drawn by itself in a box of that size on a
    // background, as finely as the screen shows it.
    const auto icon = [&](const char* name, std::int32_t background, double ratio = GetParam().pixelRatio) {
        platform::ImageSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"), side, 96.0,
                                   ratio);
        box.Scale(0.0f, 0.0f, 1.0f, 1.0f);
        box.setBackColor(background);
        icons::DrawButtonIcon(QLatin1String(name), box);
        return box.image();
    };
    const int lamp = indexOf(QStringLiteral("Lamp"));
    // An unpressed button shows its icon on the button-face colour. Once clicked, it shows the
    // icon on SelectedBackColor.
    EXPECT_EQ(palette::Picture(sym(lamp)), icon("DrawLampIcon", palette::ButtonFaceColor()));
    EXPECT_EQ(sym(lamp)->iconSize(), side);
    // On a scaled screen the picture has the screen's pixels, not the
    // layout's pixels blown up.
    const double ratio = GetParam().pixelRatio;
    // At ratio 2 on 15 twips per pixel, the picture is 58 by 58 real pixels and reports a device
    // pixel ratio of 2.
    EXPECT_EQ(palette::Picture(sym(lamp)).devicePixelRatio(), ratio);
    EXPECT_EQ(palette::Picture(sym(lamp)).size(), side * ratio);
    // The picture is converted to the blown-up image's format first, so the images can only differ
    // by their pixels. They must differ, which shows the icon was drawn at full resolution.
    if (ratio != 1.0) {
        const QImage blownUp = icon("DrawLampIcon", palette::ButtonFaceColor(), 1.0).scaled(side * ratio);
        EXPECT_NE(palette::Picture(sym(lamp)).convertToFormat(blownUp.format()), blownUp);
    }
    sym(lamp)->click();
    EXPECT_EQ(palette::Picture(sym(lamp)), icon("DrawLampIcon", palette::SelectedBackColor));
    EXPECT_EQ(sym(lamp)->iconSize(), side);

    const int bridge = indexOf(QStringLiteral("Bridge Rectifier"));
    // The point (200, 200) twips lies inside the button, away from its edge, so the move opens the
    // strip.
    moveOver(bridge, 200, 200);
    ASSERT_TRUE(strip().picMoreSym->isVisible());
    const char* const variants[] = {"DrawBridgeRectifierIcon", "DrawBridgeRectifierIconV1",
                                    "DrawBridgeRectifierIconV2", "DrawBridgeRectifierIconV3"};
    for (int v = 0; v <= 3; ++v) {
        SCOPED_TRACE(v);
        QPushButton* b = (*strip().cmdMoreSym)(v);
        // The strip shows each variant on the selected colour, while the palette's image rows keep
        // the same variant on the button face.
        EXPECT_EQ(palette::Picture(b), icon(variants[v], palette::SelectedBackColor));
        EXPECT_EQ(b->iconSize(), side);
        EXPECT_EQ(p.ButtonImages(v, bridge), icon(variants[v], palette::ButtonFaceColor()));
    }
}

// Each case gives a caption and the strip width it must open with. Lamp has no strip.
TEST_P(PaletteWindowTest, TheStripOpensBesideAButtonWithVariants)
{
    loadOn(GetParam());
    const palette::PaletteState& p = palette::paletteState();
    struct Case {
        const char* caption;
        int width;  // 0: no strip
    };
    // Raising y before each move makes every move a new place.
    float y = 200;  // each move elsewhere: a move to the last place is passed over
    for (const Case& c : {Case{"Capacitor", 1800}, Case{"AC Capacitor", 930}, Case{"Transformer", 1800},
                          Case{"Solenoid/Magnetic Overload", 930}, Case{"Lamp", 0}}) {
        SCOPED_TRACE(c.caption);
        const int i = indexOf(QLatin1String(c.caption));
        moveOver(i, 200, ++y);
        EXPECT_EQ(strip().picMoreSym->isVisible(), c.width > 0);
        if (c.width == 0) continue;
        EXPECT_EQ(strip().VariantStripButton, i);
        // The strip opens flush with the button's right side and level with its top. For a
        // 435-wide button at left 30, it opens at left 465.
        EXPECT_EQ(twips::Left(strip().picMoreSym), twips::Left(sym(i)) + twips::Width(sym(i)));
        EXPECT_EQ(twips::Top(strip().picMoreSym), twips::Top(sym(i)));
        EXPECT_EQ(twips::Width(strip().picMoreSym), c.width);
        for (int v = 0; v <= 3; ++v)
            EXPECT_EQ(palette::Picture((*strip().cmdMoreSym)(v)), p.ButtonImagesSelected(v, i)) << v;
    }
    // Over a user-symbol button the strip closes.
    moveOver(indexOf(QStringLiteral("Capacitor")), 201, 201);
    // The move to Capacitor at a new place opens its strip first, so the move to button 92 is seen
    // to close it.
    moveOver(92, 200, 200);
    EXPECT_FALSE(strip().picMoreSym->isVisible());
}

// Before the button is clicked, moves near its left edge at x 50 or 100 twips leave the strip
// shut. After the click, a move at 51 opens it.
TEST_P(PaletteWindowTest, AtTheEdgeTheStripOpensOnlyAfterAClick)
{
    loadOn(GetParam());
    const int cap = indexOf(QStringLiteral("Capacitor"));
    moveOver(cap, 50, 200);
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    moveOver(cap, 100, 200);  // the inner square's border is outside it
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    sym(cap)->click();
    moveOver(cap, 51, 200);
    EXPECT_TRUE(strip().picMoreSym->isVisible());
    // A move to the same place changes nothing, not even a strip hidden meanwhile.
    strip().picMoreSym->hide();
    moveOver(cap, 51, 200);
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    // After a variant is chosen only the middle opens it again.
    moveOver(cap, 52, 200);
    mainwindow::cmdMoreSym_Click(*form, 1);
    moveOver(cap, 50, 200);
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    moveOver(cap, 200, 200);
    EXPECT_TRUE(strip().picMoreSym->isVisible());
}

// Lamp is clicked first so that choosing a Capacitor variant can be seen to change the selection
// without changing the armed kind.
TEST_P(PaletteWindowTest, ChoosingAVariantSetsItForTheButton)
{
    loadOn(GetParam());
    const palette::PaletteState& p = palette::paletteState();
    const int lamp = indexOf(QStringLiteral("Lamp"));
    const int cap = indexOf(QStringLiteral("Capacitor"));
    sym(lamp)->click();
    moveOver(cap, 200, 200);
    (*strip().cmdMoreSym)(2)->click();
    // Choosing slot 2 does several things. It stores 2 as the button's orientation and sets
    // ShowVariantStrip to 0. It selects the button with its row-2 pressed picture, closes the
    // strip and returns the lamp to its plain picture.
    EXPECT_EQ(model::editState().SymbolOrientation[static_cast<std::size_t>(cap)], 2);
    EXPECT_EQ(tool().ShowVariantStrip[static_cast<std::size_t>(cap)], 0);
    EXPECT_EQ(palette::Picture(sym(cap)), p.ButtonImagesSelected(2, cap));
    EXPECT_EQ(model::editState().SelectedButton, cap);
    EXPECT_EQ(tool().PreviousButton, cap);
    EXPECT_FALSE(strip().picMoreSym->isVisible());
    EXPECT_EQ(palette::Picture(sym(lamp)), p.ButtonImages(0, lamp));
    // The kind armed stays that of the last button clicked.
    EXPECT_EQ(model::editState().CurrentInsertKey, QStringLiteral("InsertLamp"));
}

// AC Capacitor's strip is 930 wide, and slots 2 and 3 hold nothing. Clicks on them leave
// orientation 0 and the -1 from the plain click, and keep the strip open. Slot 1 then takes.
TEST_P(PaletteWindowTest, AnEmptyVariantSlotOffersNothing)
{
    loadOn(GetParam());
    const int ac = indexOf(QStringLiteral("AC Capacitor"));
    sym(ac)->click();
    moveOver(ac, 200, 200);
    ASSERT_TRUE(strip().picMoreSym->isVisible());
    // The third button shows its edge in a strip 930 wide, but holds no variant.
    (*strip().cmdMoreSym)(2)->click();
    (*strip().cmdMoreSym)(3)->click();
    EXPECT_EQ(model::editState().SymbolOrientation[static_cast<std::size_t>(ac)], 0);
    EXPECT_EQ(tool().ShowVariantStrip[static_cast<std::size_t>(ac)], -1);
    EXPECT_TRUE(strip().picMoreSym->isVisible());
    (*strip().cmdMoreSym)(1)->click();
    EXPECT_EQ(model::editState().SymbolOrientation[static_cast<std::size_t>(ac)], 1);
}

// A real Qt mouse-move event at the button's middle, given in pixels, reaches the same handler as
// moveOver and opens the strip.
TEST_P(PaletteWindowTest, PointerMovesOverTheButtonsReachTheStrip)
{
    loadOn(GetParam());
    QPushButton* cap = sym(indexOf(QStringLiteral("Capacitor")));
    const QPointF middle(cap->width() / 2.0, cap->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, middle, cap->mapToGlobal(middle), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cap, &move);
    EXPECT_TRUE(strip().picMoreSym->isVisible());
}

// Button 0's tag is cleared first, so its return to "Text" shows the menu refilled the palette.
// The refill also resets the orientation set to 2 back to 0.
TEST_P(PaletteWindowTest, TheLibrariesMenuFillsThePaletteAgain)
{
    loadOn(GetParam());
    const int cap = indexOf(QStringLiteral("Capacitor"));
    model::editState().SymbolOrientation[static_cast<std::size_t>(cap)] = 2;
    palette::setTag(sym(0), QString());
    form->mnu(QStringLiteral("mnuLibElectrical"))->trigger();
    EXPECT_EQ(palette::Tag(sym(0)), QStringLiteral("Text"));
    EXPECT_EQ(model::editState().SymbolOrientation[static_cast<std::size_t>(cap)], 0);
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

// Each run is named by Screen::name, for example
// Screens/PaletteWindowTest.AClickArmsTheKindOfItsRow/Tall.
INSTANTIATE_TEST_SUITE_P(Screens, PaletteWindowTest, ::testing::Values(TallScreen, ShortScreen, TwelveTwips, ScaledTwice),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// 432 is 36 pixels at 12 twips, and 435 is 29 pixels at 15. A value just off 12, and no value at
// all, both give 435.
TEST(PaletteButtonSide, FollowsTheScreensTwipsPerPixel)
{
    EXPECT_EQ(palette::PaletteButtonSide(12.0f), 432);
    EXPECT_EQ(palette::PaletteButtonSide(15.0f), 435);
    EXPECT_EQ(palette::PaletteButtonSide(12.0001f), 435);
    EXPECT_EQ(palette::PaletteButtonSide(std::nullopt), 435);
}
