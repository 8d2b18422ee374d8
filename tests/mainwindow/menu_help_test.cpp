/*
 * Tests the Help and Admin menu commands of the main window against scripted prompts and a
 * replaced address opener. Each HelpMenu test writes the settings file first, so the commands read
 * their Help addresses from it, then checks which prompts were shown and which addresses reached
 * the opener. The web-page commands ask about the Internet connection before opening anything, and
 * an unset or non-web address is reported instead of opened. The mail command builds a mailto link
 * from the settings address. The AdminMenu tests trigger the loaded form's menu actions and check
 * the file and log dialogs they leave behind.
 */
#include "app/folders.h"
#include "app/settings.h"
#include "app/version.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_log.h"
#include "mainwindow/form_fixture.h"
#include "mainwindow/menu_help.h"
#include "platform/desktop.h"
#include "support/scripted_prompts.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using testsupport::prompts;

class HelpMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The opener records each address in fully encoded form and returns openSucceeds, so a
        // test can see what would have been opened and can make an open fail without starting any
        // program.
        platform::setAddressOpener([this](const QUrl& url) {
            opened << url.toString(QUrl::FullyEncoded);
            return openSucceeds;
        });
    }
    // Replaces the whole settings file, so an empty text leaves every Help address unset; the
    // ASSERT_TRUE ends only this helper, not the calling test.
    static void writeSettings(const QByteArray& text)
    {
        QFile f(app::settingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Addresses handed to the opener, in call order.
    QStringList opened;
    // What the opener reports back; a test sets it false to stand for an open that fails.
    bool openSucceeds = true;
};

TEST_F(HelpMenu, TheWebPagesAskFirstAndNoOpensNothing)
{
    writeSettings("[Help]\nTutorialsPage=https://example.com/tutorials\nUpdatesPage=https://example.com/updates\n");
    // Each row pairs a command with the title of its connection question and the address it should
    // open after Yes.
    struct Case {
        void (*command)();
        const char* title;
        const char* address;
    };
    const Case cases[] = {
        {&mainwindow::mnuHelpTutorials_Click, "Preparing to Visit Tutorials", "https://example.com/tutorials"},
        {&mainwindow::mnuHelpSupport_Click, "Preparing to Visit Support", "https://example.com/updates"},
    };
    for (const Case& c : cases) {
        prompts().clearShown();
        opened.clear();
        // Answering No must stop the command before it reaches the opener.
        prompts().answerMsgBox(platform::vbNo);
        c.command();
        EXPECT_TRUE(opened.isEmpty()) << c.title;
        ASSERT_EQ(prompts().shown().size(), 1u);
        EXPECT_EQ(prompts().shown()[0].prompt,
                  QStringLiteral("Visiting Support requires an Internet connection. Are you connected?"));
        EXPECT_EQ(prompts().shown()[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(prompts().shown()[0].buttons, platform::vbYesNo);

        // After Yes the question is still asked first, so two prompts have been shown in this
        // round.
        prompts().answerMsgBox(platform::vbYes);
        openSucceeds = false;  // a page that does not open is not reported
        c.command();
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.address)}) << c.title;
        EXPECT_EQ(prompts().shown().size(), 2u);
        openSucceeds = true;
    }
}

TEST_F(HelpMenu, AnAddressThatIsNotSetOrNoWebAddressIsReported)
{
    // Three settings: no contents, keys present but empty, and values that are local paths rather
    // than web addresses; each must give one message per command and open nothing.
    for (const QByteArray& settings : {QByteArray(), QByteArray("[Help]\nTutorialsPage=\nUpdatesPage=\nCommentMail=\n"),
                                       QByteArray("[Help]\nTutorialsPage=file:///bin/sh\nUpdatesPage=/etc/passwd\n")}) {
        writeSettings(settings);
        prompts().clearShown();
        mainwindow::mnuHelpTutorials_Click();
        mainwindow::mnuHelpSupport_Click();
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(prompts().shown().size(), 2u);
        EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QStringLiteral("No web address has been set for the video tutorials.")))
            << prompts().shown()[0].prompt.toStdString();
        // The support message names the settings key to fill in.
        EXPECT_TRUE(prompts().shown()[1].prompt.contains(QStringLiteral("Help/UpdatesPage")));
    }
    // The mail command runs once, with the last settings, which hold no CommentMail key.
    prompts().clearShown();
    mainwindow::mnuHelpSendMe_Click();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_TRUE(prompts().shown()[0].prompt.startsWith(QStringLiteral("No mail address has been set for comments.")));
}

TEST_F(HelpMenu, TheCommentMailLinkHoldsTheAddressAndNothingMore)
{
    writeSettings("[Help]\nCommentMail=support@example.com\n");
    // A set mail address opens with no connection question, with a fixed subject and body
    // appended.
    mainwindow::mnuHelpSendMe_Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:support@example.com?subject=Voltrane&body=Comments")});
    EXPECT_TRUE(prompts().shown().empty());

    // An address cannot add recipients or fields of its own.
    opened.clear();
    // The quoted value holds a question mark and ampersands; the opener gets them encoded, so
    // parsing the link back keeps all of it in the path and leaves only the program's own query.
    writeSettings("[Help]\nCommentMail=\"a@example.com?cc=b@example.com&body=x\"\n");
    mainwindow::mnuHelpSendMe_Click();
    ASSERT_EQ(opened.size(), 1);
    const QUrl sent(opened[0]);
    EXPECT_EQ(sent.path(), QStringLiteral("a@example.com?cc=b@example.com&body=x"));
    EXPECT_EQ(sent.query(QUrl::FullyDecoded), QStringLiteral("subject=Voltrane&body=Comments"));

    // Unlike the web pages, a mail link that fails to open is reported.
    openSucceeds = false;
    mainwindow::mnuHelpSendMe_Click();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("A problem was encountered while attempting to open your default email client.")});
}

TEST_F(HelpMenu, TheVersionBoxGivesTheBuildsVersionWithoutLeadingZeros)
{
    // Each of the three numbers must be 0 or start with a nonzero digit, e.g. 1.2.0 matches and
    // 1.02.0 does not.
    mainwindow::mnuHelpVersion_Click();
    ASSERT_EQ(prompts().shown().size(), 1u);
    const QString text = prompts().shown()[0].prompt;
    EXPECT_EQ(text, app::ProgramVersionText());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Voltrane - Version: (0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)\\.(0|[1-9][0-9]*)$"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
}

// Uses the form fixture, whose load() gives the real main window and whose settle() is run after
// each action before its outcome is checked.
class AdminMenu : public testsupport::FormTest {};

TEST_F(AdminMenu, BackupAndRestoreCloseAnOpenDialogAndOpenItForTheirPurpose)
{
    mainwindow::FrmVT& frm = load();
    // Sets the state under which the file dialog shown next counts as a Save As still waiting.
    model::drawing().CurrentFolder = app::folders().DrawingsFolder;
    model::drawing().SaveAsPending = model::True;
    dialogs::ShowFileDialog();
    settle();
    const dialogs::FrmFile* saveAs = dialogs::frmFile();

    // A Save As waiting for the drawing's name keeps the dialog.
    frm.mnu(QStringLiteral("mnuAdminBackupUserPreferences"))->trigger();
    settle();
    EXPECT_EQ(dialogs::frmFile(), saveAs);
    // Backup mode stays off and the pending Save As is kept, with no prompt shown.
    EXPECT_EQ(dialogs::fileDialog().BackupPreferencesMode, 0);
    EXPECT_NE(model::drawing().SaveAsPending, 0);
    EXPECT_TRUE(prompts().shownTexts().isEmpty());

    // Any other opening is closed and the dialog opened afresh.
    dialogs::UnloadFileDialog();
    settle();
    dialogs::ShowFileDialogToOpen();
    settle();
    const dialogs::FrmFile* opening = dialogs::frmFile();
    frm.mnu(QStringLiteral("mnuAdminBackupUserPreferences"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmFile(), nullptr);
    // A different dialog object shows the old one was closed and a new one made.
    EXPECT_NE(dialogs::frmFile(), opening);
    EXPECT_EQ(dialogs::fileDialog().BackupPreferencesMode, -1);

    // Restore turns backup mode off and restore mode on; -1 marks a mode as on.
    frm.mnu(QStringLiteral("mnuAdminRestoreUserPreferences"))->trigger();
    settle();
    EXPECT_EQ(dialogs::fileDialog().BackupPreferencesMode, 0);
    EXPECT_EQ(dialogs::fileDialog().RestorePreferencesMode, -1);
    // One instruction per command, in the order triggered; the backup that kept the Save As added
    // none.
    EXPECT_EQ(prompts().shownTexts(),
              (QStringList{QStringLiteral("Select a location to save the User Preferences and click OK."),
                           QStringLiteral("Browse to and select the User Preferences File and click OK.")}));

    // The error log command depends on no file dialog state and shows the log form.
    frm.mnu(QStringLiteral("mnuAdminViewErrorLog"))->trigger();
    settle();
    ASSERT_NE(dialogs::frmLog(), nullptr);
    EXPECT_TRUE(dialogs::frmLog()->isVisible());
}

}  // namespace
