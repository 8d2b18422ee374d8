/*
 * Checks the backup and restore of the user preferences file through the shared file dialog.
 * Backup copies "Data Files/UserPreferences.upf" into the folder being browsed, and asks before it
 * replaces an existing copy. Restore copies a chosen file back over the live one, but only if the
 * file has the preferences form that app::IsPreferencesFile checks. A mode is chosen by setting
 * its FileDialogState flag to -1 before the dialog opens. Both modes refuse to use the data files
 * folder itself as the other end of the copy.
 */
#include "app/folders.h"
#include "app/preferences.h"
#include "dialogs/frm_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace ts = testsupport;
using testsupport::prompts;
using testsupport::settle;

// A preferences file of the program's form: 25 labelled lines, the line
// weight in the last.
QByteArray preferences(const QByteArray& weight)
{
    QByteArray bytes = "First Start:   0\r\n";
    for (int i = 1; i < 24; ++i) bytes += "Reserve Bit " + QByteArray::number(i).rightJustified(2, '0') + ":\r\n";
    return bytes + "Reserve Bit 24:" + weight + "\r\n";
}

class PreferencesCopy : public ts::FileDialogTest {
protected:
    void SetUp() override
    {
        ts::FileDialogTest::SetUp();
        // The backups folder lies under DataFolder and is created before the test, so the dialog
        // can browse to it.
        backups = app::folders().DataFolder + "Backups/";
        QDir().mkpath(backups);
        // The live preferences start with weight 3. The checks compare against this to see whether
        // a copy took place.
        ts::writeFile(current(), preferences("3"));
    }
    static QString current() { return app::folders().DataFilesFolder + "UserPreferences.upf"; }

    // The pointer to member selects which mode flag is set to -1. Prompts shown while opening are
    // cleared, so a test sees only the prompts from its own clicks.
    dialogs::FrmFile& openFor(std::int16_t dialogs::FileDialogState::*flag)
    {
        dialogs::fileDialog().*flag = -1;
        dialogs::FrmFile& f = open();
        prompts().clearShown();
        return f;
    }
    QString backups;
};

TEST_F(PreferencesCopy, ABackupIsRestoredRoundTrip)
{
    // Back up into a folder of the user's choice.
    dialogs::FrmFile& f = openFor(&dialogs::FileDialogState::BackupPreferencesMode);
    f.Dir1->setPath(backups);
    click(f.cmdSaveAs);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("User Preferences Saved.")});
    EXPECT_EQ(ts::bytesOf(backups + "UserPreferences.upf"), preferences("3"));
    EXPECT_FALSE(dialogOpen());

    // Again: asked before the backup is replaced; No keeps it and the dialog.
    ts::writeFile(current(), preferences("5"));
    dialogs::FrmFile& g = openFor(&dialogs::FileDialogState::BackupPreferencesMode);
    g.Dir1->setPath(backups);
    // The overwrite question will be answered No.
    prompts().answerMsgBox(platform::vbNo);
    click(g.cmdSaveAs);
    // The backup still holds weight 3 even though the live file now has 5, so answering No left it
    // as it was.
    EXPECT_EQ(ts::bytesOf(backups + "UserPreferences.upf"), preferences("3"));
    EXPECT_TRUE(dialogOpen());
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Overwrite existing User Preferences File?"));
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Duplicate File Name"));
    // The refused dialog is closed before the restore part opens a new one.
    g.close();
    settle();

    // Restore the backup over the changed preferences.
    dialogs::FrmFile& r = openFor(&dialogs::FileDialogState::RestorePreferencesMode);
    r.Dir1->setPath(backups);
    clickFile(r, QStringLiteral("UserPreferences.upf"));
    // Clicking the file fills the name box. In restore mode the box is read-only, so the name
    // cannot be changed.
    EXPECT_EQ(r.txtSaveAs->text(), QStringLiteral("UserPreferences.upf"));
    EXPECT_TRUE(r.txtSaveAs->isReadOnly());
    click(r.cmdSaveAs);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("User Preferences have been restored.")});
    // The live file has weight 3 again, copied back from the backup.
    EXPECT_EQ(ts::bytesOf(current()), preferences("3"));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(PreferencesCopy, AFileNotOfThePreferencesFormIsRefusedAndChangesNothing)
{
    // Each entry is a file that must be refused: a drawing; 24 lines; a weight that is no number;
    // 99999; a changed label; and a NUL byte inside the first label. For the last one the length
    // of 16 is given so that the NUL stays in the bytes.
    const QByteArray bad[] = {
        ts::contactDrawing(),
        preferences("3").left(preferences("3").lastIndexOf("Reserve Bit 24")),  // 24 lines
        preferences("x"),                                                       // no number
        preferences("99999"),                                                   // beyond 16 bits
        preferences("3").replace("Reserve Bit 05:", "Bit 5:"),                 // a short label
        preferences("3").replace("First Start:   0", QByteArray("First Start:\0  0", 16)),
    };
    for (const QByteArray& bytes : bad) {
        ts::writeFile(backups + "UserPreferences.upf", bytes);
        dialogs::FrmFile& r = openFor(&dialogs::FileDialogState::RestorePreferencesMode);
        r.Dir1->setPath(backups);
        clickFile(r, QStringLiteral("UserPreferences.upf"));
        click(r.cmdSaveAs);
        EXPECT_EQ(prompts().shownTexts(),
                  QStringList{QStringLiteral("UserPreferences.upf is not a User Preferences File.\r\n"
                                             "The User Preferences have not been changed.")});
        // After each refusal the live file is unchanged and the dialog stays open for another
        // choice.
        EXPECT_EQ(ts::bytesOf(current()), preferences("3"));
        EXPECT_TRUE(dialogOpen());
        r.close();
        settle();
    }
    // An empty weight is still accepted as the preferences form, although "x" is refused.
    EXPECT_TRUE(app::IsPreferencesFile(preferences("")));
}

TEST_F(PreferencesCopy, TheDataFilesFolderIsNeitherSourceNorTargetOfACopy)
{
    dialogs::FrmFile& r = openFor(&dialogs::FileDialogState::RestorePreferencesMode);
    // The restore source is the live file itself, so it is refused with the "one and the same"
    // message.
    r.Dir1->setPath(app::folders().DataFilesFolder);
    clickFile(r, QStringLiteral("UserPreferences.upf"));
    click(r.cmdSaveAs);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Restoration not possible. Source and destiny file are\r\n"
                                                                 "one and the same. Please browse to another location.")});
    EXPECT_TRUE(dialogOpen());
    r.close();
    settle();

    dialogs::FrmFile& b = openFor(&dialogs::FileDialogState::BackupPreferencesMode);
    b.Dir1->setPath(app::folders().DataFilesFolder);
    // A backup into the data files folder is refused the same way, and the live file keeps its
    // bytes.
    click(b.cmdSaveAs);
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Backup not possible. Source and destiny file are\r\n"
                                                                 "one and the same. Please browse to another location.")});
    EXPECT_EQ(ts::bytesOf(current()), preferences("3"));
    EXPECT_TRUE(dialogOpen());
}

}  // namespace
