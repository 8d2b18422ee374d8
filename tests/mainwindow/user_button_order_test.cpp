// The user buttons' mouse commands on the real main window: the right press
// opens the Manage popup for the button, and Manage > Change User Button
// Order lets the buttons be dragged into a new order that "Save User Symbol
// Order" writes into the library's list file.
#include "mainwindow/form_fixture.h"
#include "mainwindow/user_button_order.h"

#include "app/folders.h"
#include "model/edit_state.h"
#include "palette/device_buttons.h"
#include "platform/control_array.h"
#include "platform/twips_geometry.h"
#include "support/scripted_prompts.h"
#include "usersymbols/library_state.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using mainwindow::tool;
using testsupport::prompts;
using usersymbols::library;

struct Symbol {
    const char* name;
    QColor color;
};

const Symbol Symbols[] = {{"Motor", Qt::red},
                          {"Horn", Qt::green},
                          {"Ground", Qt::blue},
                          {"Lamp", Qt::yellow},
                          {"Bell", Qt::magenta}};

QString listFile() { return app::folders().DataFolder + QStringLiteral("User Symbols.lib"); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "User Symbols" with five symbols, each button picture in a colour of its own.
void writeLibrary()
{
    const QString folder = app::folders().DataFolder + QStringLiteral("User Symbols/");
    QDir().mkpath(folder);
    QByteArray list;
    for (const Symbol& s : Symbols) {
        const QString name = QString::fromLatin1(s.name);
        QImage plain(25, 25, QImage::Format_RGB32), cyan(25, 25, QImage::Format_RGB32);
        plain.fill(s.color);
        cyan.fill(Qt::cyan);
        plain.save(folder + name + ".bmp", "BMP");
        cyan.save(folder + name + "_Cyan.bmp", "BMP");
        QFile f(folder + name + ".uds");
        if (f.open(QIODevice::WriteOnly)) f.write("Line:0:0:0.5:0\r\n");
        list += name.toLatin1() + "\r\n";
    }
    QFile l(listFile());
    if (l.open(QIODevice::WriteOnly)) l.write(list);
}

// Counts the presses that reach a widget.
class PressCounter final : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

class UserButtonOrder : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        writeLibrary();
        load();
        ASSERT_EQ(library().UserSymbolCount, 5);
    }

    QPushButton* button(int i) const { return (*form->cmdSym)(i); }
    QMenu* manage() const { return form->menuOf(QStringLiteral("mnuManage")); }

    static void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held)
    {
        QMouseEvent ev(type, QPointF(at), QPointF(w->mapToGlobal(at)), b, held, Qt::NoModifier);
        QApplication::sendEvent(w, &ev);
    }
    void press(int i, Qt::MouseButton b)
    {
        mouse(button(i), QEvent::MouseButtonPress, button(i)->rect().center(), b, b);
        mouse(button(i), QEvent::MouseButtonRelease, button(i)->rect().center(), b, Qt::NoButton);
    }
    // A user button pressed with the left button, moved while held and let
    // go over `onto` at `at`. The button keeps the pointer from its press
    // on, so every event goes to it.
    void drag(int from, QWidget* onto, QPoint at)
    {
        QPushButton* b = button(from);
        const QPoint start = b->rect().center();
        mouse(b, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(b, QEvent::MouseMove, start + QPoint(1, 1), Qt::NoButton, Qt::LeftButton);
        mouse(b, QEvent::MouseMove, start + QPoint(2, 3), Qt::NoButton, Qt::LeftButton);
        mouse(b, QEvent::MouseButtonRelease, b->mapFromGlobal(onto->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton);
    }
    void drag(int from, int to) { drag(from, button(to), button(to)->rect().center()); }

    void startReorder(int managed)
    {
        press(managed, Qt::RightButton);
        manage()->close();
        form->mnu(QStringLiteral("mnuManageButtonOrder"))->trigger();
    }

    // The symbols the user buttons show, by tag, tip and picture.
    QStringList shownOrder() const
    {
        QStringList names;
        for (int k = 0; k < 5; ++k) {
            QPushButton* b = button(92 + k);
            const QString tag = palette::Tag(b);
            EXPECT_EQ(palette::ToolTipText(b), tag);
            for (const Symbol& s : Symbols)
                if (tag == QLatin1String(s.name)) {
                    EXPECT_EQ(palette::Picture(b).pixelColor(5, 5), s.color) << s.name;
                }
            names << tag;
        }
        return names;
    }
};

TEST_F(UserButtonOrder, ARightPressOnAUserButtonOpensTheManagePopupForIt)
{
    PressCounter background;
    form->client()->installEventFilter(&background);
    // A built-in button has no popup, and the press stays its own.
    press(5, Qt::RightButton);
    EXPECT_FALSE(manage()->isVisible());
    EXPECT_EQ(library().ManagedButton, -1);
    press(94, Qt::RightButton);
    EXPECT_EQ(library().ManagedButton, 94);
    EXPECT_TRUE(manage()->isVisible());
    EXPECT_FALSE(form->mnu(QStringLiteral("mnuManage"))->isVisible());  // still not in the menu bar
    manage()->close();
    EXPECT_EQ(background.presses, 0);
    EXPECT_TRUE(prompts().shown().empty());

    // The left button only arms the tool; the middle one shows the pressed
    // button released.
    press(93, Qt::LeftButton);
    EXPECT_FALSE(manage()->isVisible());
    EXPECT_EQ(library().ManagedButton, 94);
    EXPECT_EQ(model::editState().SelectedButton, 93);
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::cyan));
    press(93, Qt::MiddleButton);
    EXPECT_EQ(palette::Picture(button(93)).pixelColor(5, 5), QColor(Qt::green));
    EXPECT_FALSE(manage()->isVisible());
}

TEST_F(UserButtonOrder, ChangeOrderWithoutAManagedUserButtonDoesNothing)
{
    for (std::int16_t managed : {std::int16_t(-1), std::int16_t(91)}) {
        library().ManagedButton = managed;
        form->mnu(QStringLiteral("mnuManageButtonOrder"))->trigger();
        EXPECT_EQ(tool().ChangingButtonOrder, model::False);
        EXPECT_TRUE(form->cmdSaveSymbolOrder->isHidden());
        EXPECT_TRUE(form->picScale->isVisible());
    }
    EXPECT_TRUE(prompts().shown().empty());
}

TEST_F(UserButtonOrder, ReorderModeShowsItsSaveButtonAndTakesThePalettePresses)
{
    const QByteArray before = readAll(listFile());
    startReorder(94);
    EXPECT_EQ(tool().ChangingButtonOrder, model::True);
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{"Click and Drag the button to its new position. Click \"Save User Symbol Order\" when through."});
    QPushButton* save = form->cmdSaveSymbolOrder;
    EXPECT_TRUE(save->isVisible());
    EXPECT_EQ(save->text(), QStringLiteral("Save User Symbol Order"));
    EXPECT_EQ(save->parentWidget(), form->picTop);
    EXPECT_FALSE(form->picScale->isVisible());

    // Its right edge follows the user-button columns; with six it stays.
    const double designLeft = platform::twips::Left(save);
    for (const auto& [columns, right] : {std::pair{2, 15300.0}, {3, 15730.0}, {4, 16170.0}, {6, 0.0}}) {
        model::editState().UserButtonColumns = static_cast<std::int16_t>(columns);
        platform::twips::setLeft(save, designLeft);
        mainwindow::mnuManageButtonOrder_Click(*form);
        const double expected = right != 0.0 ? right - platform::twips::Width(save) : designLeft;
        EXPECT_NEAR(platform::twips::Left(save), expected, 15.0) << columns;
    }
    model::editState().UserButtonColumns = 6;

    // Presses arm nothing and open nothing meanwhile.
    const std::int16_t selected = model::editState().SelectedButton;
    press(93, Qt::LeftButton);
    press(95, Qt::RightButton);
    EXPECT_EQ(model::editState().SelectedButton, selected);
    EXPECT_EQ(library().ManagedButton, 94);
    EXPECT_FALSE(manage()->isVisible());
    // A move with no button held drags nothing.
    mouse(button(95), QEvent::MouseMove, QPoint(3, 4), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(tool().DragInProgress, model::False);
    EXPECT_EQ(readAll(listFile()), before);
}

TEST_F(UserButtonOrder, DraggedButtonsTakeTheirNewPlaceAndSaveWritesTheOrder)
{
    const QByteArray before = readAll(listFile());
    startReorder(94);
    // The third button to the first place: the two before it move right.
    drag(94, 92);
    const QStringList moved{"Ground", "Motor", "Horn", "Lamp", "Bell"};
    EXPECT_EQ(shownOrder(), moved);
    EXPECT_EQ(library().UserSymbolNames, moved);
    EXPECT_EQ(tool().DropTargetIndex, 92);
    EXPECT_EQ(tool().DragInProgress, model::False);
    EXPECT_TRUE(button(94)->cursor().pixmap().isNull());
    // And back.
    drag(92, 94);
    EXPECT_EQ(shownOrder(), (QStringList{"Motor", "Horn", "Ground", "Lamp", "Bell"}));
    // Rightwards: the buttons after it move left.
    drag(93, 95);
    const QStringList order{"Motor", "Ground", "Lamp", "Horn", "Bell"};
    EXPECT_EQ(shownOrder(), order);
    EXPECT_EQ(library().UserSymbolNames, order);
    // Nothing is written before the order is saved.
    EXPECT_EQ(readAll(listFile()), before);

    form->cmdSaveSymbolOrder->click();
    EXPECT_EQ(readAll(listFile()), QByteArray("Motor\r\nGround\r\nLamp\r\nHorn\r\nBell\r\n"));
    EXPECT_EQ(tool().ChangingButtonOrder, model::False);
    EXPECT_EQ(tool().DragSourceIndex, -1);
    EXPECT_TRUE(tool().DragSourceTag.isEmpty());
    EXPECT_TRUE(form->cmdSaveSymbolOrder->isHidden());
    EXPECT_TRUE(form->picScale->isVisible());
    // The symbols are loaded again in the new order, pictures with them.
    EXPECT_EQ(shownOrder(), order);
    EXPECT_EQ(library().UserSymbolImages[3].pixelColor(5, 5), QColor(Qt::green));
    // The palette arms tools again.
    press(95, Qt::LeftButton);
    EXPECT_EQ(model::editState().SelectedButton, 95);
}

TEST_F(UserButtonOrder, ADragThatEndsElsewhereMovesNothingAndTheNextDragStarts)
{
    startReorder(94);
    const QStringList order{"Motor", "Horn", "Ground", "Lamp", "Bell"};
    struct Drop {
        const char* where;
        QWidget* onto;
        QPoint at;
    };
    const Drop drops[] = {{"off the palette, on the canvas", form->picVT, QPoint(40, 40)},
                          {"on the tool bar", form->picTop, QPoint(3, 3)},
                          {"on a built-in button", button(7), button(7)->rect().center()},
                          {"on itself", button(94), button(94)->rect().center()},
                          {"on a hidden user button", button(97), button(97)->rect().center()}};
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.where);
        drag(94, d.onto, d.at);
        EXPECT_EQ(tool().DragInProgress, model::False);
        EXPECT_TRUE(button(94)->cursor().pixmap().isNull());
        EXPECT_EQ(shownOrder(), order);
    }
    // The next drag starts and lands.
    drag(94, 96);
    EXPECT_EQ(shownOrder(), (QStringList{"Motor", "Horn", "Lamp", "Bell", "Ground"}));
    EXPECT_EQ(tool().DragInProgress, model::False);
}

TEST_F(UserButtonOrder, WhileADragIsUnderWayTheButtonCarriesTheDragPointer)
{
    startReorder(94);
    QPushButton* b = button(94);
    const QPoint start = b->rect().center();
    mouse(b, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    mouse(b, QEvent::MouseMove, start + QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(tool().DragInProgress, model::True);
    EXPECT_EQ(tool().DragSourceIndex, 94);
    EXPECT_EQ(tool().DragSourceTag, QStringLiteral("Ground"));
    EXPECT_EQ(tool().DragPicture.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(b->cursor().pixmap().toImage(), form->imgDrag->pixmap().toImage());
    EXPECT_FALSE(form->imgDrag->pixmap().isNull());
    EXPECT_TRUE(form->imgDrag->isHidden());
    // A move over another user button while held starts no second drag.
    mouse(button(95), QEvent::MouseMove, QPoint(5, 6), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(tool().DragSourceIndex, 94);
    mouse(b, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(tool().DragInProgress, model::False);
}

TEST_F(UserButtonOrder, SavingTheOrderDisarmsAnArmedUserButton)
{
    // Its index would now place whichever symbol took its place.
    press(96, Qt::LeftButton);
    ASSERT_EQ(model::editState().SelectedButton, 96);
    startReorder(94);
    drag(96, 92);
    form->cmdSaveSymbolOrder->click();
    EXPECT_EQ(model::editState().SelectedButton, -1);
    EXPECT_EQ(tool().PreviousButton, -1);
    EXPECT_EQ(palette::Tag(button(92)), QStringLiteral("Bell"));
    EXPECT_EQ(palette::Picture(button(92)).pixelColor(5, 5), QColor(Qt::magenta));  // released again
}

}  // namespace
