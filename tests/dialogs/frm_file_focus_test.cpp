// Where the keyboard is in the file dialog, driven as a keyboard drives it:
// every key goes to the window and from there to the control that has the
// focus. After the new-folder step the name box has it, so typed letters
// name the drawing and Enter saves it; the focus never rests on a control
// that lies outside the window, where Enter would press a button the user
// cannot see.
#include "dialogs/frm_file_fixture.h"

#include "support/model_helpers.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace {

namespace ts = testsupport;
using testsupport::prompts;
using testsupport::settle;

class FrmFileFocusTest : public ts::FileDialogTest {
protected:
    // A key as the keyboard gives it: to the active window, which hands it
    // to its focus widget (shortcuts first).
    static void key(dialogs::FrmFile& f, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ASSERT_NE(f.windowHandle(), nullptr);
        QTest::keyClick(f.windowHandle(), k, mods);
        settle();
    }
    static void type(dialogs::FrmFile& f, const QString& text)
    {
        ASSERT_NE(f.windowHandle(), nullptr);
        for (const QChar c : text) QTest::keyClick(f.windowHandle(), c.toLatin1());
        settle();
    }
    // The focus widget of the dialog, or nullptr when the focus is elsewhere.
    static QWidget* focusIn(dialogs::FrmFile& f)
    {
        QWidget* w = QApplication::focusWidget();
        return w && w->window() == &f ? w : nullptr;
    }
    static QString nameOf(const QWidget* w) { return w ? w->objectName() : QStringLiteral("(none)"); }
};

// Create New Folder by its button or by Ctrl+N, the folder's name typed,
// then the step ended by its Save, its Cancel or Escape: the keyboard is in
// the name box, typed letters name the drawing and Enter saves it into the
// folder shown, byte for byte. Escape ends the step only, never the Save As.
TEST_F(FrmFileFocusTest, AfterTheNewFolderStepTypedLettersAndEnterSaveTheDrawing)
{
    struct Case {
        const char* what;
        bool byMenuKey;  // Ctrl+N rather than the button
        const char* end;  // "save", "cancel" or "escape"
    };
    const Case cases[] = {
        {"button, Save", false, "save"},       {"Ctrl+N, Save", true, "save"},
        {"button, Cancel", false, "cancel"},   {"Ctrl+N, Cancel", true, "cancel"},
        {"button, Escape", false, "escape"},   {"Ctrl+N, Escape", true, "escape"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(drawings() + "Sub").removeRecursively();
        QFile::remove(drawings() + "Plan.vtd");
        model::drawing() = model::Drawing{};
        model::drawing().CurrentFolder = drawings();
        ts::addElement(ts::device("InsertContactNO", 2.5f, 3));
        prompts().clearShown();

        dialogs::FrmFile& f = openForSaveAs();
        ASSERT_EQ(focusIn(f), f.txtSaveAs);
        if (c.byMenuKey) key(f, Qt::Key_N, Qt::ControlModifier);
        else click(f.cmdNewFolder);
        ASSERT_TRUE(f.framNewFolder->isVisible());
        ASSERT_EQ(focusIn(f), f.txtNewFolder) << nameOf(focusIn(f)).toStdString();
        type(f, QStringLiteral("Sub"));
        EXPECT_EQ(f.txtNewFolder->text(), QStringLiteral("Sub"));
        const bool made = QLatin1String(c.end) == QLatin1String("save");
        if (made) click(f.cmdSaveNewFolder);
        else if (QLatin1String(c.end) == QLatin1String("cancel")) click(f.cmdCancelNewFolder);
        else key(f, Qt::Key_Escape);
        ASSERT_TRUE(dialogOpen());
        EXPECT_FALSE(f.framNewFolder->isVisible());
        EXPECT_EQ(f.Height(), 6390);
        const QString folder = made ? drawings() + "Sub/" : drawings();
        EXPECT_EQ(dialogs::fileDialog().DialogFolder, folder);
        EXPECT_EQ(QFileInfo(drawings() + "Sub").isDir(), made);

        EXPECT_EQ(focusIn(f), f.txtSaveAs) << nameOf(focusIn(f)).toStdString();
        type(f, QStringLiteral("Plan"));
        EXPECT_EQ(f.txtSaveAs->text(), QStringLiteral("Plan"));
        key(f, Qt::Key_Return);
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(ts::bytesOf(folder + "Plan.vtd"), ts::contactDrawing());
        EXPECT_EQ(model::drawing().CurrentFile, QStringLiteral("Plan.vtd"));
        EXPECT_EQ(model::drawing().CurrentFolder, folder);
        EXPECT_TRUE(prompts().shown().empty()) << prompts().shownTexts().join(" | ").toStdString();
    }
}

}  // namespace
