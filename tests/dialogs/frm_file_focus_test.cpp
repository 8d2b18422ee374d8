// Where the keyboard is in the file dialog, driven as a keyboard drives it:
// every key goes to the window and from there to the control that has the
// focus. After the new-folder step the name box has it, so typed letters
// name the drawing and Enter saves it; the focus never rests on a control
// that lies outside the window, where Enter would press a button the user
// cannot see.
#include "dialogs/frm_file_fixture.h"

#include "support/model_helpers.h"
#include "support/scripted_prompts.h"
#include "support/window_keys.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace ts = testsupport;
using testsupport::prompts;
using testsupport::settle;

class FrmFileFocusTest : public ts::FileDialogTest {
protected:
    static void key(dialogs::FrmFile& f, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ts::pressInWindow(f, k, mods);
        settle();
    }
    static void type(dialogs::FrmFile& f, const QString& text)
    {
        ts::typeInWindow(f, text);
        settle();
    }
    // The control of the dialog that has the keyboard, or nullptr.
    static QWidget* focusIn(dialogs::FrmFile& f)
    {
        QWidget* w = QApplication::focusWidget();
        return w && w->window() == &f ? w : nullptr;
    }
    static std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "(none)"; }
    // Some part of the control lies inside the window.
    static bool inSight(dialogs::FrmFile& f, const QWidget* w)
    {
        return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()).intersects(f.rect());
    }
    static void freshUntitledContact()
    {
        model::drawing() = model::Drawing{};
        model::drawing().CurrentFolder = drawings();
        ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
    }
    // Create New Folder by its button or by Ctrl+N, the name typed.
    void startNewFolder(dialogs::FrmFile& f, bool byMenuKey, const QString& name)
    {
        if (byMenuKey) key(f, Qt::Key_N, Qt::ControlModifier);
        else click(f.cmdNewFolder);
        ASSERT_TRUE(f.framNewFolder->isVisible());
        ASSERT_EQ(focusIn(f), f.txtNewFolder) << nameOf(focusIn(f));
        type(f, name);
        ASSERT_EQ(f.txtNewFolder->text(), name);
    }
};

// Create New Folder by its button or by Ctrl+N, the folder's name typed,
// then the step ended by its Save (a new folder or one that exists), its
// Cancel or Escape: the keyboard is in the name box, typed letters name the
// drawing and Enter saves it into the folder shown, byte for byte. Escape
// ends the naming of the folder only, never the Save As.
TEST_F(FrmFileFocusTest, AfterTheNewFolderStepTypedLettersAndEnterSaveTheDrawing)
{
    enum class End { Save, SaveExisting, Cancel, Escape };
    struct Case {
        const char* what;
        bool byMenuKey;
        End end;
    };
    const Case cases[] = {
        {"button, Save", false, End::Save},
        {"Ctrl+N, Save", true, End::Save},
        {"Ctrl+N, Save of a folder that exists", true, End::SaveExisting},
        {"button, Cancel", false, End::Cancel},
        {"Ctrl+N, Cancel", true, End::Cancel},
        {"button, Escape", false, End::Escape},
        {"Ctrl+N, Escape", true, End::Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(drawings() + "Sub").removeRecursively();
        QFile::remove(drawings() + "Plan.vtd");
        if (c.end == End::SaveExisting) QDir(drawings()).mkdir(QStringLiteral("Sub"));
        freshUntitledContact();
        prompts().clearShown();

        dialogs::FrmFile& f = openForSaveAs();
        ASSERT_EQ(focusIn(f), f.txtSaveAs);
        startNewFolder(f, c.byMenuKey, QStringLiteral("Sub"));
        if (c.end == End::Cancel) click(f.cmdCancelNewFolder);
        else if (c.end == End::Escape) key(f, Qt::Key_Escape);
        else click(f.cmdSaveNewFolder);
        ASSERT_TRUE(dialogOpen());
        EXPECT_FALSE(f.framNewFolder->isVisible());
        EXPECT_EQ(f.Height(), 6390);
        const bool entered = c.end == End::Save || c.end == End::SaveExisting;
        const QString folder = entered ? drawings() + "Sub/" : drawings();
        EXPECT_EQ(dialogs::fileDialog().DialogFolder, folder);
        EXPECT_EQ(prompts().shownTexts(),
                  c.end == End::SaveExisting
                      ? QStringList{QStringLiteral("Action cancelled. A folder with that name already exists.")}
                      : QStringList{});

        EXPECT_EQ(focusIn(f), f.txtSaveAs) << nameOf(focusIn(f));
        type(f, QStringLiteral("Plan"));
        EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Plan"));
        key(f, Qt::Key_Return);
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(ts::bytesOf(folder + "Plan.vtd"), ts::contactDrawing());
        EXPECT_EQ(model::drawing().CurrentFolder, folder);
        EXPECT_EQ(model::drawing().CurrentFile, QStringLiteral("Plan.vtd"));
        if (!entered) {
            EXPECT_FALSE(QFileInfo::exists(drawings() + "Sub/Plan.vtd"));
        }
    }
}

// Tab goes round the controls the window shows and never to one that its
// size leaves outside it (the right-hand column of a Save As, the Save As
// frame of an open dialog). In a Save As, Enter at each stop either leaves
// the dialog open or has saved the drawing: no stop closes it unsaved.
TEST_F(FrmFileFocusTest, TabStopsAreInSightAndEnterAtNoneClosesTheSaveAsUnsaved)
{
    constexpr int Round = 30;  // more presses than the window has controls
    for (const bool saveAs : {true, false}) {
        SCOPED_TRACE(saveAs ? "Save As" : "open a drawing");
        freshUntitledContact();
        dialogs::FrmFile& f = saveAs ? openForSaveAs() : openForDrawing();
        QSet<QWidget*> stops;
        for (int i = 0; i < Round; ++i) {
            key(f, Qt::Key_Tab);
            QWidget* at = focusIn(f);
            ASSERT_NE(at, nullptr) << i;
            EXPECT_TRUE(inSight(f, at)) << nameOf(at);
            stops.insert(at);
        }
        EXPECT_EQ(stops.contains(f.cmdOpenCancel), !saveAs);
        EXPECT_EQ(stops.contains(f.txtSaveAs), saveAs);
        EXPECT_TRUE(stops.contains(f.FileList1));
        f.close();
        settle();
    }

    for (int presses = 0; presses < Round; ++presses) {
        SCOPED_TRACE(presses);
        QFile::remove(drawings() + "Plan.vtd");
        freshUntitledContact();
        prompts().clearShown();
        dialogs::FrmFile& f = openForSaveAs();
        type(f, QStringLiteral("Plan"));
        for (int i = 0; i < presses; ++i) key(f, Qt::Key_Tab);
        const std::string stop = nameOf(focusIn(f));
        key(f, Qt::Key_Return);
        if (dialogOpen()) {
            EXPECT_FALSE(QFileInfo::exists(drawings() + "Plan.vtd")) << stop;
            f.close();
            settle();
        } else {
            EXPECT_EQ(ts::bytesOf(drawings() + "Plan.vtd"), ts::contactDrawing()) << stop;
        }
    }
}

// The open purposes after the new-folder step: the keyboard is in the file
// list of the folder shown, where Enter opens nothing and closes nothing; a
// backup of the preferences has it in its name box, whose Enter backs up
// into the new folder.
TEST_F(FrmFileFocusTest, OtherPurposesGiveTheKeyboardToWhatTheUserChoosesNext)
{
    const QString preferences = app::folders().DataFilesFolder + "UserPreferences.upf";
    const QByteArray preferenceBytes = "First Start:   0\r\n";
    ts::writeFile(preferences, preferenceBytes);
    struct Case {
        const char* what;
        std::int16_t mode;
        bool backup;
        bool save;  // the new folder's Save, else its Cancel
    };
    const Case cases[] = {
        {"open a drawing, Save", 0, false, true},     {"open a drawing, Cancel", 0, false, false},
        {"open a library, Save", 4, false, true},     {"insert a picture, Cancel", 5, false, false},
        {"back up the preferences, Save", 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString start = c.mode == 4 ? app::folders().DataFolder : drawings();
        QDir(start + "Sub").removeRecursively();
        model::drawing().CurrentFolder = drawings();
        prompts().clearShown();
        dialogs::fileDialog().FileDialogMode = c.mode;
        dialogs::fileDialog().BackupPreferencesMode = c.backup ? -1 : 0;
        dialogs::FrmFile& f = open();
        prompts().clearShown();
        startNewFolder(f, true, QStringLiteral("Sub"));
        click(c.save ? f.cmdSaveNewFolder : f.cmdCancelNewFolder);
        const QString folder = c.save ? start + "Sub/" : start;
        EXPECT_EQ(dialogs::fileDialog().DialogFolder, folder);
        QWidget* expected = c.backup ? static_cast<QWidget*>(f.txtSaveAs) : f.FileList1;
        EXPECT_EQ(focusIn(f), expected) << nameOf(focusIn(f));
        key(f, Qt::Key_Return);
        if (c.backup) {
            EXPECT_FALSE(dialogOpen());
            EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("User Preferences Saved.")});
            EXPECT_EQ(ts::bytesOf(folder + "UserPreferences.upf"), preferenceBytes);
        } else {
            ASSERT_TRUE(dialogOpen());
            EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
            f.close();
            settle();
        }
    }
}

}  // namespace
