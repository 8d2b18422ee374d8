// The user symbols on the real main window: the library's symbols appear as
// buttons beside the canvas at start-up, and a click on one places its
// symbol as one undo step, with its pointer preview recording nothing.
#include "mainwindow/canvas_fixture.h"

#include "app/folders.h"
#include "mainwindow/variant_strip.h"
#include "model/edit_state.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/twips_geometry.h"
#include "support/scripted_prompts.h"
#include "usersymbols/library_state.h"
#include "usersymbols/user_buttons.h"

#include <QDir>
#include <QFrame>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace twips = platform::twips;

// Writes a library into the data folder's "User Symbols/" folder. Each name gets a light-grey and
// a cyan 25x25 bitmap (the cyan one suffixed "_Cyan") and a .uds file holding the shared
// definition. "User Symbols.lib" lists the names one per line in the given order, so {"Motor",
// "Horn", "Ground"} gives "Motor\r\nHorn\r\nGround\r\n". A file that fails to open is skipped
// without notice.
void writeLibrary(const QStringList& names, const QByteArray& definition)
{
    const QString data = app::folders().DataFolder;
    const QString folder = data + "User Symbols/";
    QDir().mkpath(folder);
    QByteArray list;
    for (const QString& name : names) {
        QImage plain(25, 25, QImage::Format_RGB32), cyan(25, 25, QImage::Format_RGB32);
        plain.fill(Qt::lightGray);
        cyan.fill(Qt::cyan);
        plain.save(folder + name + ".bmp", "BMP");
        cyan.save(folder + name + "_Cyan.bmp", "BMP");
        QFile f(folder + name + ".uds");
        if (f.open(QIODevice::WriteOnly)) f.write(definition);
        list += name.toLatin1() + "\r\n";
    }
    QFile l(data + "User Symbols.lib");
    if (l.open(QIODevice::WriteOnly)) l.write(list);
}

class UserSymbolButtons : public testsupport::CanvasTest {
protected:
    // The library must exist before CanvasTest::SetUp builds the window, since the buttons are
    // expected to be there at start-up. The definition's line runs from 0 to 0.5, and these
    // offsets are what the click test checks after placing at (2, 3).
    void SetUp() override
    {
        writeLibrary({"Motor", "Horn", "Ground"},
                     "Line:0:0:0.5:0\r\nCircle:0.5:-0.125:0.125:1\r\nText:M:0.5:-0.5:255:Arial:8:False:False\r\n");
        CanvasTest::SetUp();
    }
    QPushButton* button(int i) const { return (*form->cmdSym)(i); }
};

TEST_F(UserSymbolButtons, TheLibrarysSymbolsAppearBesideTheCanvasAtStartUp)
{
    // 435 twips is 29 pixels at 15 twips per pixel. The row starts 30 twips right of picFrame and
    // 30 below picTop, so button k sits at x0 + k * 435; k = 2 gives x0 + 870.
    const double side = 435.0;  // 15 twips per pixel
    const double x0 = twips::Left(form->picFrame) + twips::Width(form->picFrame) + 30;
    const double y0 = twips::Top(form->picTop) + twips::Height(form->picTop) + 30;
    ASSERT_EQ(usersymbols::library().UserSymbolCount, 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // User buttons start at index 92. Three symbols fill 92 to 94, which is why 95 stays
        // hidden and LastSymbolButton is 94.
        QPushButton* b = button(92 + k);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(palette::Tag(b), usersymbols::library().UserSymbolNames[k]);
        EXPECT_EQ(palette::ToolTipText(b), usersymbols::library().UserSymbolNames[k]);
        EXPECT_NEAR(twips::Left(b), x0 + k * side, 1.0);
        EXPECT_NEAR(twips::Top(b), y0, 1.0);
    }
    EXPECT_FALSE(button(95)->isVisible());
    EXPECT_EQ(palette::paletteState().LastSymbolButton, 94);
    EXPECT_TRUE(form->windowTitle().contains(QLatin1String("Current Library: User Symbols")));
}

TEST_F(UserSymbolButtons, AClickPlacesTheSymbolAsOneUndoStep)
{
    // Arming a user symbol swaps its button to the cyan picture, which pixel (5, 5) checks.
    button(93)->click();
    EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String("InsertUserSymbol"));
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::cyan));
    // The preview follows the pointer and records nothing.
    move(2, 3);
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().LabelCount, 0);
    const int undoBefore = d().UndoTop;
    clickAt(2, 3);
    // The definition's Line and Circle become two devices and its Text becomes one label. The
    // line's 0 and 0.5 are offsets from the click, so x1 = 2 + 0 and x2 = 2 + 0.5, and the line is
    // recorded as InsertSavedLine.
    ASSERT_EQ(d().DeviceCount, 2);
    EXPECT_EQ(d().DeviceKind[0], QLatin1String("InsertSavedLine"));
    EXPECT_FLOAT_EQ(d().DeviceX1[0], 2.0f);
    EXPECT_FLOAT_EQ(d().DeviceX2[0], 2.5f);
    EXPECT_EQ(d().DeviceKind[1], QLatin1String("InsertCircle"));
    ASSERT_EQ(d().LabelCount, 1);
    EXPECT_EQ(d().LabelCaption[0], QLatin1String("M"));
    // All three elements share a single undo entry, so the next Undo removes them together.
    EXPECT_EQ(d().UndoTop, undoBefore + 1);
    // One Undo takes the whole symbol away.
    mainwindow::mnuEditUndo_Click(*form);
    EXPECT_EQ(d().DeviceCount, 0);
    EXPECT_EQ(d().LabelCount, 0);
    // Another button gives the first its plain picture back.
    button(94)->click();
    // Pressing button 94 releases 93, which returns to its light-grey picture.
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::lightGray));
}

// A variant chosen on a built-in button's strip releases a pressed user
// button, and the reset leaves it released.
TEST_F(UserSymbolButtons, AVariantChoiceReleasesAPressedUserButton)
{
    button(93)->click();
    ASSERT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::cyan));
    const int cap = indexOf(QStringLiteral("Capacitor"));
    // In the middle of the button, where the strip opens unasked.
    mainwindow::cmdSym_MouseMove(*form, static_cast<std::int16_t>(cap), 0, 0, 200, 200);
    ASSERT_TRUE(mainwindow::variantStrip(*form).picMoreSym->isVisible());
    (*mainwindow::variantStrip(*form).cmdMoreSym)(1)->click();
    EXPECT_EQ(model::editState().SelectedButton, cap);
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::lightGray));
    // Choosing variant 1 selects the Capacitor and shows that variant's selected picture. Escape
    // then restores its unselected picture, and the user button stays released throughout.
    EXPECT_EQ(palette::Picture(button(cap)), palette::paletteState().ButtonImagesSelected(1, cap));
    QTest::keyClick(form->picVT, Qt::Key_Escape);
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::lightGray));
    EXPECT_EQ(palette::Picture(button(cap)), palette::paletteState().ButtonImages(1, cap));
}

// A symbol named like a built-in tool or device still arms itself: the
// name picks no tool, prompt or option panel.
TEST_F(UserSymbolButtons, ASymbolNamedLikeAToolArmsItself)
{
    for (const char* name : {"Large Circle", "Arc Left", "Line"}) {
        SCOPED_TRACE(name);
        // Only the tag changes, so each name is tried on the same armed button. The message must
        // quote the tag, with no tool-specific prompt or radius box.
        palette::setTag(button(93), QString::fromLatin1(name));
        button(93)->click();
        EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String("InsertUserSymbol"));
        EXPECT_FALSE(form->txtRadius->isVisible());
        EXPECT_EQ(form->lblMessage->text(), QString::fromLatin1(name) +
                                                QStringLiteral(" Selected - After selecting location, type a name "
                                                               "for the device if applicable."));
    }
}

TEST_F(UserSymbolButtons, MoreSymbolsThanButtonsShowTheFirstAndTellOnce)
{
    usersymbols::LibraryState& lib = usersymbols::library();
    model::EditState& edit = model::editState();
    // The buttons free for user symbols are those from LastBuiltInButton up to LastButtonIndex.
    // Topping up to capacity + 5 leaves exactly five symbols without a button.
    const int capacity = edit.LastButtonIndex - edit.LastBuiltInButton;
    const QStringList names = lib.UserSymbolNames;
    while (lib.UserSymbolCount < capacity + 5)
        lib.appendSymbol(QStringLiteral("S%1").arg(lib.UserSymbolCount), QString(), QString(), QImage(), QImage());
    usersymbols::ShowUserSymbolButtons();
    // A second call must not repeat the overflow message; exactly one shown prompt is expected.
    usersymbols::ShowUserSymbolButtons();
    EXPECT_TRUE(button(edit.LastButtonIndex)->isVisible());
    EXPECT_EQ(palette::paletteState().LastSymbolButton, edit.LastButtonIndex);
    const QStringList told = testsupport::prompts().shownTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QLatin1String("5 symbols could not be shown")));
}

}  // namespace
