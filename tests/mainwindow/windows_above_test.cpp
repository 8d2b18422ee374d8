// The program's dialogs stay above the main window: each is made transient
// for it when it shows, without becoming its child, so a click on the main
// window never hides it; the help is a window of its own, which the main
// window can come above; message boxes are owned by the window they are
// asked from; a command that brings a window forward brings it back from
// minimised too; and a file dialog brought forward leaves the favourite
// folders manager in sight.
#include "mainwindow/form_fixture.h"

#include "dialogs/frm_favorites.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_layout.h"
#include "dialogs/frm_log.h"
#include "dialogs/frm_printer.h"
#include "dialogs/frm_printers.h"
#include "dialogs/frm_text_props.h"
#include "help/frm_help.h"
#include "help/help_fixture.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "usersymbols/symbol_manager.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

using testsupport::prompts;

struct OpenedWindow {
    const char* what;
    std::function<QWidget*()> open;
};

class WindowsAboveTest : public testsupport::FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        platform::installPrinter(std::make_unique<platform::FakePrinter>(platform::pdfPrinterName()));
        help::helpStore() = help::HelpStore{};
        testsupport::writeHelpFile({{QStringLiteral("Alpha"), QStringLiteral("First.")}});
        load();
    }
    void TearDown() override
    {
        delete dialogs::frmFavorites();
        delete dialogs::frmFile();
        delete dialogs::frmLayout();
        delete dialogs::frmLog();
        delete dialogs::frmPrinter();
        delete dialogs::frmPrinters();
        delete dialogs::frmTextProps();
        delete help::frmHelp();
        usersymbols::UnloadSymbolManager();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::installPrinter(nullptr);
        platform::overrideScreenMetrics(std::nullopt);
        platform::overrideWindowManagerName(std::nullopt);
        FormTest::TearDown();
    }
    void trigger(const char* item)
    {
        form->mnu(QString::fromLatin1(item))->trigger();
        settle();
    }
    // An untitled drawing with one contact, changed.
    static void changeDrawing() { testsupport::addElement(testsupport::device("InsertContactNO", 2, 2)); }
    // The drawing's Save As, waiting for a name as Ctrl+S leaves it.
    dialogs::FrmFile* waitingSaveAs()
    {
        changeDrawing();
        trigger("mnuFileSave");
        EXPECT_NE(model::drawing().SaveAsPending, 0);
        return dialogs::frmFile();
    }
    // Every dialog the program opens beside the main window, each as the
    // user opens it (the help is a window of its own: see below).
    std::vector<OpenedWindow> openedWindows()
    {
        const auto menu = [this](const char* item, QWidget* (*opened)()) {
            return [this, item, opened] {
                trigger(item);
                return opened();
            };
        };
        const auto fileDialog = [] { return static_cast<QWidget*>(dialogs::frmFile()); };
        return {
            {"Open", menu("mnuFileOpen", fileDialog)},
            {"Save As", menu("mnuFileSaveAs", fileDialog)},
            {"the Save As of a close",
             [this, fileDialog] {
                 changeDrawing();
                 prompts().answerMsgBox(platform::vbYes);
                 trigger("mnuExit");
                 return fileDialog();
             }},
            {"Open User Library", menu("mnuLibOpen", fileDialog)},
            {"Insert Picture", menu("mnuInsertPicture", fileDialog)},
            {"Manage Favorite Folders",
             [this]() -> QWidget* {
                 trigger("mnuFileOpen");
                 dialogs::frmFile()->mnuOptManageFavorites->trigger();
                 settle();
                 return dialogs::frmFavorites();
             }},
            {"Document Layout", menu("mnuLayoutMore", [] { return static_cast<QWidget*>(dialogs::frmLayout()); })},
            {"Text Properties",
             [this]() -> QWidget* {
                 QString text = QStringLiteral("K1");
                 float x = 1.0f, y = 2.0f;
                 std::int32_t colour = 0;
                 model::AddTextLabel(text, x, y, colour, model::False);
                 model::drawing().LabelSelected.at(0) = model::True;
                 model::UpdateSelectionStatus();
                 trigger("mnuEditTextProps");
                 return dialogs::frmTextProps();
             }},
            {"Print Circuit",
             menu("mnuFilePrintCircuit1", [] { return static_cast<QWidget*>(dialogs::frmPrinter()); })},
            {"Printer Options", menu("mnuOptPrinter", [] { return static_cast<QWidget*>(dialogs::frmPrinters()); })},
            {"View Error Log File",
             menu("mnuAdminViewErrorLog", [] { return static_cast<QWidget*>(dialogs::frmLog()); })},
            {"Symbol Manager",
             [this]() -> QWidget* {
                 usersymbols::LoadSymbolManager().showManager();
                 settle();
                 return usersymbols::SymbolManager();
             }},
        };
    }
    void closeFromTitleBar()
    {
        QCloseEvent click;
        QCoreApplication::sendEvent(form->windowHandle(), &click);
        settle();
    }
};

// Every dialog stays above the main window, however often it shows.
TEST_F(WindowsAboveTest, EveryWindowOfTheProgramStaysAboveTheMainWindow)
{
    for (const OpenedWindow& w : openedWindows()) {
        SCOPED_TRACE(w.what);
        SetUp();
        QWidget* opened = w.open();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(opened->isWindow());
        ASSERT_NE(opened->windowHandle(), nullptr);
        EXPECT_EQ(opened->windowHandle()->transientParent(), form->windowHandle());
        // The window system keeps only a dialog-type window above the
        // window it is transient for.
        EXPECT_EQ(opened->windowType(), Qt::Dialog);
        // Not the main window's child: it is owned and deleted as before.
        EXPECT_EQ(opened->parentWidget(), nullptr);
        // Hidden and shown again, it is still above the main window.
        opened->hide();
        opened->show();
        settle();
        EXPECT_EQ(opened->windowHandle()->transientParent(), form->windowHandle());
        EXPECT_EQ(form->windowHandle()->transientParent(), nullptr);
        TearDown();
    }
}

// The help is a window of its own, read beside the drawing or maximised
// over it: it is transient for no window, so a click on the drawing brings
// the drawing forward and minimising the help minimises it alone; Help >
// Contents and F1 bring it forward and active again, restored from
// minimised as it was.
TEST_F(WindowsAboveTest, TheHelpIsAWindowOfItsOwnThatHelpContentsBringsForward)
{
    const struct {
        const char* what;
        std::function<void()> bringForward;
    } commands[] = {
        {"Help > Contents", [this] { trigger("mnuHelpContents"); }},
        {"F1",
         [this] {
             QTest::keyClick(form.get(), Qt::Key_F1);
             settle();
         }},
    };
    for (const bool maximised : {false, true}) {
        for (const auto& c : commands) {
            SCOPED_TRACE(std::string(c.what) + (maximised ? ", maximised help" : ", help beside the drawing"));
            SetUp();
            trigger("mnuHelpContents");
            const QPointer<help::FrmHelp> helpWindow = help::frmHelp();
            ASSERT_NE(helpWindow, nullptr);
            ASSERT_NE(helpWindow->windowHandle(), nullptr);
            if (maximised) helpWindow->showMaximized();
            settle();
            EXPECT_EQ(helpWindow->windowType(), Qt::Window);
            EXPECT_FALSE(helpWindow->windowFlags() & Qt::WindowStaysOnTopHint);
            EXPECT_EQ(helpWindow->parentWidget(), nullptr);
            EXPECT_EQ(helpWindow->windowHandle()->transientParent(), nullptr);
            EXPECT_EQ(form->windowHandle()->transientParent(), nullptr);
            EXPECT_EQ(QApplication::activeWindow(), helpWindow);
            // Hidden and shown again, it is still its own.
            helpWindow->hide();
            helpWindow->show();
            settle();
            EXPECT_EQ(helpWindow->windowHandle()->transientParent(), nullptr);

            // The drawing clicked: the main window is the active one.
            form->activateWindow();
            settle();
            ASSERT_EQ(QApplication::activeWindow(), form.get());
            c.bringForward();
            EXPECT_EQ(help::frmHelp(), helpWindow);
            EXPECT_EQ(QApplication::activeWindow(), helpWindow);
            EXPECT_EQ(helpWindow->isMaximized(), maximised);

            // Minimised, the help goes alone ...
            helpWindow->setWindowState(helpWindow->windowState() | Qt::WindowMinimized);
            settle();
            ASSERT_TRUE(helpWindow->isMinimized());
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(form->isMinimized());
            // ... and comes back as it was.
            form->activateWindow();
            settle();
            c.bringForward();
            EXPECT_TRUE(helpWindow->isVisible());
            EXPECT_FALSE(helpWindow->isMinimized());
            EXPECT_EQ(helpWindow->isMaximized(), maximised);
            EXPECT_EQ(QApplication::activeWindow(), helpWindow);
            TearDown();
        }
    }
}

// What a dialog's title bar shows is what the window manager draws from the
// window's hints: each dialog and message box asks for a title bar with a
// close box only, and the user cannot size it; under Openbox, which draws
// the minimise and maximise boxes whatever the hints ask, it asks for the
// tool-bar type first. The help stays a sizable window with its boxes.
TEST_F(WindowsAboveTest, EveryDialogHasACloseBoxOnlyAndTheHelpStaysSizable)
{
    const QStringList openbox = platform::dialogWindowTypes(QStringLiteral("Openbox"));
    ASSERT_EQ(openbox.value(0), QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR"));
    const auto closeBoxOnly = [&](QWidget* w, bool fixedSize) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        if (fixedSize) {
            EXPECT_EQ(w->minimumSize(), w->maximumSize());
        }
        EXPECT_EQ(platform::askedWindowTypes(w), openbox);
    };
    for (const OpenedWindow& w : openedWindows()) {
        SCOPED_TRACE(w.what);
        SetUp();
        platform::overrideWindowManagerName(QStringLiteral("Openbox"));
        closeBoxOnly(w.open(), true);
        TearDown();
    }

    // Message boxes and the input box, as they wait for an answer.
    const struct {
        const char* what;
        std::function<void()> ask;
        bool fixedSize;
    } boxes[] = {
        {"a message box", [] { platform::MsgBox(QStringLiteral("A question."), platform::vbYesNo); }, true},
        {"an input box", [] { platform::InputBox(QStringLiteral("A name?")); }, false},
        {"the pass phrase box", [] { platform::PassPhraseBox(QStringLiteral("Pass phrase?")); }, false},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.what);
        SetUp();
        platform::overrideWindowManagerName(QStringLiteral("Openbox"));
        platform::setPromptHandler(nullptr);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            closeBoxOnly(box, b.fixedSize);
            box->reject();
        });
        b.ask();
        platform::setPromptHandler(&prompts());
        EXPECT_TRUE(seen);
        TearDown();
    }

    // Under another window manager the hints do it: the types are Qt's own.
    SetUp();
    platform::overrideWindowManagerName(QStringLiteral("KWin"));
    trigger("mnuLayoutMore");
    ASSERT_NE(dialogs::frmLayout(), nullptr);
    EXPECT_EQ(platform::askedWindowTypes(dialogs::frmLayout()), QStringList());

    // The help: a sizable window with its minimise and maximise boxes.
    platform::overrideWindowManagerName(QStringLiteral("Openbox"));
    trigger("mnuHelpContents");
    help::FrmHelp* helpWindow = help::frmHelp();
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_EQ(helpWindow->windowType(), Qt::Window);
    EXPECT_NE(helpWindow->minimumSize(), helpWindow->maximumSize());
    EXPECT_EQ(platform::askedWindowTypes(helpWindow), QStringList());
}

// A minimised Save As waiting for the drawing's name comes back, restored,
// with every command it turns away, as it does when it was merely behind.
TEST_F(WindowsAboveTest, AMinimisedWaitingSaveAsIsRestoredByTheCommandItTurnsAway)
{
    struct Command {
        const char* what;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"New", [this] { trigger("mnuFileNew"); }},
        {"Exit", [this] { trigger("mnuExit"); }},
        {"the title bar's close", [this] { closeFromTitleBar(); }},
        {"Open", [this] { trigger("mnuFileOpen"); }},
        {"Save", [this] { trigger("mnuFileSave"); }},
    };
    for (const bool maximised : {false, true}) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.what) + (maximised ? ", maximised Save As" : ""));
            SetUp();
            dialogs::FrmFile* saveAs = waitingSaveAs();
            ASSERT_NE(saveAs, nullptr);
            if (maximised) saveAs->setWindowState(Qt::WindowMaximized);
            saveAs->setWindowState(saveAs->windowState() | Qt::WindowMinimized);
            settle();
            ASSERT_TRUE(saveAs->isMinimized());
            prompts().clearShown();

            c.run();
            EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
            ASSERT_EQ(dialogs::frmFile(), saveAs);
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(saveAs->isVisible());
            EXPECT_FALSE(saveAs->windowState() & Qt::WindowMinimized);
            EXPECT_EQ(saveAs->isMaximized(), maximised);
            EXPECT_NE(model::drawing().SaveAsPending, 0);
            EXPECT_EQ(model::drawing().DeviceCount, 1);
            TearDown();
        }
    }
}

// A window opened again by its own command comes back from minimised.
TEST_F(WindowsAboveTest, AMinimisedWindowOpenedAgainIsRestored)
{
    const struct {
        const char* what;
        const char* item;
        QWidget* (*window)();
    } windows[] = {
        {"Document Layout", "mnuLayoutMore", [] { return static_cast<QWidget*>(dialogs::frmLayout()); }},
        {"Help Contents", "mnuHelpContents", [] { return static_cast<QWidget*>(help::frmHelp()); }},
        {"Print Circuit", "mnuFilePrintCircuit1", [] { return static_cast<QWidget*>(dialogs::frmPrinter()); }},
        {"Printer Options", "mnuOptPrinter", [] { return static_cast<QWidget*>(dialogs::frmPrinters()); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        SetUp();
        trigger(w.item);
        const QPointer<QWidget> opened = w.window();
        ASSERT_NE(opened, nullptr);
        opened->showMinimized();
        settle();
        ASSERT_TRUE(opened->isMinimized());
        trigger(w.item);
        ASSERT_EQ(w.window(), opened);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(opened->isMinimized());
        TearDown();
    }
}

// Message boxes as the window system shows them: each is owned by the
// window it was asked from, so it stays above that window, and a box asked
// while none of the program's windows is active stays above the main window.
TEST_F(WindowsAboveTest, AMessageBoxIsOwnedByTheWindowItWasAskedFrom)
{
    const struct {
        const char* what;
        bool fromSaveAs;
        bool noneActive;
    } cases[] = {
        {"from the main window", false, false},
        {"from the Save As", true, false},
        {"with no window of the program active", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        QWidget* asking = form.get();
        if (c.fromSaveAs) asking = waitingSaveAs();
        ASSERT_NE(asking, nullptr);
        asking->activateWindow();
        settle();
        if (c.noneActive) {
            // Another program's window takes the focus, then goes.
            QWidget other;
            other.show();
            other.activateWindow();
            settle();
            other.hide();
            settle();
        }
        ASSERT_EQ(QApplication::activeWindow(), c.noneActive ? nullptr : asking);

        QWidget* owner = nullptr;
        QWindow* above = nullptr;
        platform::setPromptHandler(nullptr);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            owner = box->parentWidget();
            above = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            box->button(QMessageBox::Ok)->click();
        });
        const int answer = platform::MsgBox(QStringLiteral("A question."));
        platform::setPromptHandler(&prompts());
        EXPECT_EQ(answer, platform::vbOK);
        EXPECT_EQ(owner, c.noneActive ? form.get() : asking);
        EXPECT_EQ(above, c.noneActive ? form->windowHandle() : asking->windowHandle());
        TearDown();
    }
}

// A file dialog that comes forward over the open favourite folders manager
// leaves the manager in sight beside it, with the dialog active: so after
// "Browse for New" in a Save As of the drawing, whose message sends the user
// to the Save As, and the other ways a file dialog comes over the manager.
// A manager the user moved partly out from under the dialog stays put.
TEST_F(WindowsAboveTest, AFileDialogBroughtForwardLeavesTheFavoritesManagerInSight)
{
    const QString stays = QStringLiteral(
        "The Save As window stays open for the drawing. Go to the folder there and click \"Add Selected to Favorite "
        "Folders\".");
    const auto manage = [] {
        dialogs::frmFile()->mnuOptManageFavorites->trigger();
        settle();
    };
    const auto browse = [] {
        dialogs::frmFavorites()->cmdBrowse->click();
        settle();
    };
    const struct {
        const char* what;
        std::function<void()> run;
        QString message;
        bool movedAside;  // the manager moved by the user partly off the dialog first
    } cases[] = {
        {"Browse for New in a Save As of the drawing",
         [&] {
             waitingSaveAs();
             manage();
             browse();
         },
         stays, false},
        {"Browse for New in an Open dialog",
         [&] {
             trigger("mnuFileOpen");
             manage();
             browse();
         },
         {}, false},
        {"File > Open with the manager left open",
         [&] {
             trigger("mnuFileOpen");
             manage();
             dialogs::UnloadFileDialog();
             settle();
             trigger("mnuFileOpen");
         },
         {}, false},
        {"New turned away by a waiting Save As, the manager in front of it",
         [&] {
             waitingSaveAs();
             manage();
             trigger("mnuFileNew");
         },
         {}, false},
        {"Browse for New in a Save As, the manager moved partly off it",
         [&] {
             waitingSaveAs();
             manage();
             QWidget* manager = dialogs::frmFavorites();
             manager->move(dialogs::frmFile()->frameGeometry().right() - 100, manager->frameGeometry().y());
             settle();
             browse();
         },
         stays, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        platform::overrideScreenMetrics(platform::ScreenMetrics{15.0f, 15.0f, 1920, 1080});
        prompts().clearShown();
        c.run();
        settle();
        dialogs::FrmFile* dialog = dialogs::frmFile();
        dialogs::FrmFavorites* manager = dialogs::frmFavorites();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(prompts().shownTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // The dialog is the window to work in ...
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), dialog);
        // ... and the manager, open as it was, is in sight on the screen.
        EXPECT_TRUE(manager->isVisible());
        EXPECT_FALSE(manager->isMinimized());
        const QRect managerFrame = manager->frameGeometry();
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(managerFrame));
        if (c.movedAside) {
            EXPECT_EQ(managerFrame.x(), dialog->frameGeometry().right() - 100);
            EXPECT_TRUE(managerFrame.intersects(dialog->frameGeometry()));
        } else {
            EXPECT_FALSE(managerFrame.intersects(dialog->frameGeometry()));
        }
        TearDown();
    }
}

}  // namespace
