// The help window driven as a user drives it, offscreen: the sorted list,
// showing topics, the search, editing and saving, copying and the layout.
#include "help/frm_help.h"

#include "app/error_report.h"
#include "help/help_fixture.h"
#include "mainwindow/form_fixture.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "platform/prompts.h"
#include "platform/screen.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace testsupport;

namespace {

// Shorthand for the shared help store; the tests read its flags and indexes after each action to
// check what the window recorded, not only what it shows.
help::HelpStore& store() { return help::helpStore(); }

// Three topics written out of order; two titles differ only in case.
const Topics kTopics = {
    {QStringLiteral("gamma"), QStringLiteral("Nothing here but the third.")},
    {QStringLiteral("Beta"), QStringLiteral("A red lamp and a red coil.")},
    {QStringLiteral("alpha"), QStringLiteral("The quick brown fox.\r\nRed wire, aaa.")},
};

using HelpWindow = HelpWindowTest;

// Topics titled prefix00, prefix01 ... in this order, each with the text "x".
Topics numberedTopics(const QString& prefix, int count)
{
    // With prefix "A" and count 3 this gives A00, A01, A02; padding to two digits keeps the
    // written order equal to the sorted order while the count stays below 100.
    Topics topics;
    for (int i = 0; i < count; ++i)
        topics.emplace_back(prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("x"));
    return topics;
}

// File > Create a New Help Topic with this title, and its text typed in.
void typeNewTopic(help::FrmHelp& frm, const QString& title, const QString& text)
{
    // The answer is queued before the menu is triggered, because the action asks for the title in
    // an input box while it runs.
    prompts().answerInputBox(title);
    frm.mnuFileNewTopic->trigger();
    // The text goes into the box only after the topic exists, so it counts as the new topic's text
    // and not as an edit of the topic shown before.
    QTest::keyClicks(frm.txtHelp, text);
}

TEST_F(HelpWindow, OpensWithTheTopicsSortedWithoutRegardToCase)
{
    // kTopics is on file as gamma, Beta, alpha, so any sorted result below comes from the window
    // and not from the file.
    help::FrmHelp& frm = open(kTopics);
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Help Contents"));
    // Centred on the screen.
    const QRect screen = frm.screen()->geometry();
    // Five pixels of slack absorb the rounding of the frame against the screen's centre.
    EXPECT_NEAR(frm.frameGeometry().center().x(), screen.center().x(), 5);
    EXPECT_NEAR(frm.frameGeometry().center().y(), screen.center().y(), 5);
    // An ordering by character code would put "Beta" before "alpha"; the expected list shows that
    // case is ignored.
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(frm.lstHelp->currentRow(), 0);
    // The first row's text is shown with its CRLF line break kept.
    EXPECT_EQ(frm.helpText(), QStringLiteral("The quick brown fox.\r\nRed wire, aaa."));
    // The load shows the first topic without naming it.
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Topic Description"));
    EXPECT_FALSE(frm.cmdSearch(1)->isEnabled());
    EXPECT_FALSE(frm.mnuEditFindAgain->isEnabled());
    // Putting the loaded text into the box is not counted as an edit.
    EXPECT_EQ(store().HelpModified, help::False);
    EXPECT_TRUE(prompts().shown().empty());

    // A second Contents only brings the window forward.
    help::showFrmHelp();
    // A second showFrmHelp keeps the same instance; later tests delete it between cases so that
    // the next open reads the file again.
    EXPECT_EQ(help::frmHelp(), &frm);
}

TEST_F(HelpWindow, ChoosingATopicShowsItsTextUnderItsTitle)
{
    help::FrmHelp& frm = open(kTopics);
    frm.lstHelp->setCurrentRow(2);
    EXPECT_EQ(frm.helpText(), QStringLiteral("Nothing here but the third."));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("gamma"));
    // The current topic and the shown topic both follow the chosen row, here 2.
    EXPECT_EQ(store().CurrentHelpTopic, 2);
    EXPECT_EQ(store().ShownHelpTopic, 2);
    EXPECT_EQ(store().HelpModified, help::False);
}

TEST_F(HelpWindow, DuplicateTitlesAreBothKeptWithTheirOwnTexts)
{
    help::FrmHelp& frm = open({{QStringLiteral("Same"), QStringLiteral("first")},
                               {QStringLiteral("Same"), QStringLiteral("second")}});
    ASSERT_EQ(listed(frm), (QStringList{QStringLiteral("Same"), QStringLiteral("Same")}));
    EXPECT_EQ(store().HelpBodies, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    frm.lstHelp->setCurrentRow(1);
    EXPECT_EQ(frm.helpText(), QStringLiteral("second"));
    // Saving both equal titles must keep each text under its own entry and keep their order, first
    // before second.
    frm.mnuFileSave->trigger();
    EXPECT_EQ(topicsOnFile(), (Topics{{QStringLiteral("Same"), QStringLiteral("first")},
                                      {QStringLiteral("Same"), QStringLiteral("second")}}));
}

TEST_F(HelpWindow, SavesKeepEqualTitlesAndTitlesEqualButForCaseInTheirOrder)
{
    // Behind the numbered titles the equal ones are saved into the blocks
    // whose keys fold out of order: × (block 24) and ß (block 32). Titles
    // that hold the key of their block go elsewhere, and others move to
    // make room: "Volt À" cannot take block 1, while "Volt à" can.
    struct Case {
        QStringList titles;  // in the order of the file
        int before;          // numbered titles before them
    };
    const Case cases[] = {
        {{QStringLiteral("Abc"), QStringLiteral("ABC")}, 23},
        {{QStringLiteral("Same"), QStringLiteral("Same")}, 23},
        {{QStringLiteral("abc"), QStringLiteral("Abc"), QStringLiteral("ABC")}, 31},
        {{QStringLiteral("Same"), QStringLiteral("Same"), QStringLiteral("Same")}, 31},
        {{QStringLiteral("Volt \u00E0"), QStringLiteral("Wiring"), QStringLiteral("Volt \u00C0")}, 0},
        {{QStringLiteral("Volt \u00C0"), QStringLiteral("Volt \u00C0"), QStringLiteral("Wiring")}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.join(QLatin1Char('|')).toStdString());
        Topics topics = numberedTopics(QStringLiteral("A"), c.before);
        for (const QString& title : c.titles)
            topics.emplace_back(title, QStringLiteral("text %1").arg(topics.size()));
        help::FrmHelp& frm = open(topics);
        // Pairs each listed title with the body at the same index in HelpBodies, so it captures
        // the order that the window's list and store hold.
        const auto shown = [&] {
            Topics now;
            for (int i = 0; i < frm.lstHelp->count(); ++i)
                now.emplace_back(frm.lstHelp->item(i)->text(), store().HelpBodies.value(i));
            return now;
        };
        // The state as loaded; neither save may change it.
        const Topics read = shown();
        ASSERT_EQ(read.size(), topics.size());
        QByteArray saved;
        for (int save = 0; save < 2; ++save) {
            SCOPED_TRACE("save " + std::to_string(save + 1));
            frm.mnuFileSave->trigger();
            EXPECT_EQ(shown(), read);
            // On the second pass the bytes must equal those of the first save, so saving what a
            // save wrote is stable.
            if (save == 1) {
                EXPECT_EQ(helpFileBytes(), saved);
            }
            saved = helpFileBytes();
        }
        // Dropping the window makes the next case's open build a new window from its own file
        // instead of bringing this one forward.
        delete help::frmHelp();
        settle();
    }
}

TEST_F(HelpWindow, FindNowAndFindAgainWalkThroughTheTextsInOrder)
{
    help::FrmHelp& frm = open(kTopics);
    // The phrase is padded with spaces, yet the selection below is the three letters "Red", so the
    // outer spaces are trimmed.
    frm.txtSearch->setText(QStringLiteral("  red "));
    frm.mnuEditFind->trigger();
    // "Red" in the second line of alpha: letter case does not count.
    EXPECT_EQ(frm.lstHelp->currentRow(), 0);
    EXPECT_EQ(selectedText(frm), QStringLiteral("Red"));
    // The first line "The quick brown fox." is 20 characters and the line break counts as one
    // position in the edit, so "Red" starts at 21.
    EXPECT_EQ(selectionStart(frm), 21);
    EXPECT_TRUE(frm.cmdSearch(1)->isEnabled());
    EXPECT_TRUE(frm.mnuEditFindAgain->isEnabled());

    // Two in Beta, the first before the second, then the end.
    frm.cmdSearch(1)->click();
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Beta"));
    EXPECT_EQ(selectionStart(frm), 2);
    frm.mnuEditFindAgain->trigger();
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    // "A red lamp and a " is 17 characters, so the second "red" starts at 17.
    EXPECT_EQ(selectionStart(frm), 17);
    EXPECT_TRUE(prompts().shown().empty());
    // Gamma holds no "red", so the third Find Again ends the search and disables both Find Again
    // controls.
    frm.cmdSearch(1)->click();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("End of Search")});
    EXPECT_FALSE(frm.cmdSearch(1)->isEnabled());
    EXPECT_FALSE(frm.mnuEditFindAgain->isEnabled());

    // Enter in the search box finds the first again; nothing was an edit.
    QTest::keyClick(frm.txtSearch, Qt::Key_Return);
    EXPECT_EQ(frm.lstHelp->currentRow(), 0);
    EXPECT_EQ(selectionStart(frm), 21);
    EXPECT_EQ(store().HelpModified, help::False);
}

TEST_F(HelpWindow, SearchFindsPhrasesOnlyInTextsAndWordsOnlyTogether)
{
    struct Case {
        const char* phrase;
        int topic;  // -1: not found
        int start;
    };
    const Case cases[] = {
        {"RED LAMP", 1, 2},   {"lamp red", -1, 0}, {"red  lamp", -1, 0},
        {"gamma", -1, 0},     // only a title
        {"wire, aaa", 0, 25}, {"fox.", 0, 16},
    };
    help::FrmHelp& frm = open(kTopics);
    for (const Case& c : cases) {
        prompts().clearShown();
        // Each case starts from row 2, so a failed search can be seen leaving the row where it
        // was, and a hit on row 0 shows that Find Now starts from the first topic.
        frm.lstHelp->setCurrentRow(2);
        frm.txtSearch->setText(QLatin1String(c.phrase));
        frm.cmdSearch(0)->click();
        if (c.topic < 0) {
            EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Search Phrase not Found")}) << c.phrase;
            EXPECT_EQ(frm.lstHelp->currentRow(), 2) << c.phrase;
        } else {
            EXPECT_TRUE(prompts().shown().empty()) << c.phrase;
            EXPECT_EQ(frm.lstHelp->currentRow(), c.topic) << c.phrase;
            EXPECT_EQ(selectionStart(frm), c.start) << c.phrase;
        }
    }

    // A phrase that overlaps itself is found at every start.
    frm.txtSearch->setText(QStringLiteral("aa"));
    frm.cmdSearch(0)->click();
    // "aaa" starts at 31; Find Again then finds "aa" at 32, so the next search starts one past the
    // previous match start, not past its end.
    EXPECT_EQ(selectionStart(frm), 31);
    frm.cmdSearch(1)->click();
    EXPECT_EQ(selectionStart(frm), 32);

    // Spaces only: nothing searched, Find Again left as it was.
    prompts().clearShown();
    frm.txtSearch->setText(QStringLiteral("   "));
    // A phrase of spaces only is refused with a message and keeps the Find Again state of the
    // previous search.
    frm.cmdSearch(0)->click();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Nothing to search for.")});
    EXPECT_TRUE(frm.cmdSearch(1)->isEnabled());
}

TEST_F(HelpWindow, TheSaveQuestionGuardsAnEditedTopic)
{
    help::FrmHelp& frm = open(kTopics);
    frm.lstHelp->setCurrentRow(1);
    // Typing into the text box marks the help as modified.
    QTest::keyClicks(frm.txtHelp, QStringLiteral("Edited "));
    EXPECT_EQ(store().HelpModified, help::True);
    const QString edited = frm.helpText();

    // Cancel: back on Beta with the edit.
    prompts().answerMsgBox(platform::vbCancel);
    frm.lstHelp->setCurrentRow(2);
    // Cancel puts the selection back on Beta, with the edited text still in the box.
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    EXPECT_EQ(frm.helpText(), edited);
    EXPECT_EQ(store().CurrentHelpTopic, 1);
    ASSERT_EQ(prompts().shown().size(), 1u);
    EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Help File has been Modified."));
    EXPECT_EQ(prompts().shown()[0].buttons, platform::vbYesNoCancel);

    // No: the chosen topic is shown and the edit is gone.
    prompts().answerMsgBox(platform::vbNo);
    frm.lstHelp->setCurrentRow(2);
    EXPECT_EQ(frm.helpText(), QStringLiteral("Nothing here but the third."));
    EXPECT_EQ(store().HelpModified, help::False);
    // After No the file still holds the topics in their original file order, gamma, Beta, alpha.
    EXPECT_EQ(topicsOnFile(), kTopics);

    // Yes: the edit is saved and its topic stays shown.
    frm.lstHelp->setCurrentRow(1);
    QTest::keyClicks(frm.txtHelp, QStringLiteral("Saved "));
    prompts().answerMsgBox(platform::vbYes);
    frm.lstHelp->setCurrentRow(0);
    // After Yes the edited topic stays selected instead of the row that was clicked.
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    EXPECT_EQ(store().HelpModified, help::False);
    // The save rewrites the file in the list's sorted order: alpha, the edited Beta, gamma.
    EXPECT_EQ(topicsOnFile(), (Topics{kTopics[2], {QStringLiteral("Beta"), QStringLiteral("Saved A red lamp and a red coil.")},
                                      kTopics[0]}));
    EXPECT_TRUE(prompts().shownTexts().contains(QStringLiteral("Help File Saved.")));
}

TEST_F(HelpWindow, ANewTopicStaysShownInItsSortedPlaceAndIsWhatTheCommandsActOn)
{
    help::FrmHelp& frm = open(kTopics);
    frm.lstHelp->setCurrentRow(0);
    prompts().answerInputBox(QStringLiteral("Delta"));
    frm.mnuFileNewTopic->trigger();
    // Before saving, the new topic is appended at the end of the list and names both frames.
    EXPECT_EQ(listed(frm).last(), QStringLiteral("Delta"));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Delta"));
    EXPECT_EQ(frm.framTopics->title(), QStringLiteral("Delta"));
    QTest::keyClicks(frm.txtHelp, QStringLiteral("First line"));
    QTest::keyClick(frm.txtHelp, Qt::Key_Return);
    QTest::keyClicks(frm.txtHelp, QStringLiteral("second line"));
    // Typing into a new topic leaves HelpModified unset; NewTopicPending is what tracks the
    // unsaved topic.
    EXPECT_EQ(store().HelpModified, help::False);
    EXPECT_EQ(store().NewTopicPending, help::True);

    // The first save puts Delta into its sorted place in the list but appends it at the end of the
    // file, with Return stored as CRLF.
    frm.mnuFileSave->trigger();
    EXPECT_EQ(store().NewTopicPending, help::False);
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Delta"),
                                        QStringLiteral("gamma")}));
    EXPECT_EQ(topicsOnFile().back(), (std::pair{QStringLiteral("Delta"), QStringLiteral("First line\r\nsecond line")}));
    // The new topic, in its sorted place, is selected, shown and named.
    EXPECT_EQ(frm.lstHelp->currentRow(), 2);
    EXPECT_EQ(frm.lstHelp->selectedItems(), QList<QListWidgetItem*>{frm.lstHelp->item(2)});
    EXPECT_EQ(frm.helpText(), QStringLiteral("First line\r\nsecond line"));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Delta"));
    EXPECT_EQ(frm.framTopics->title(), QStringLiteral("Help Topics"));

    // The next edit and save go into it, and Copy and Print take it.
    QTest::keyClicks(frm.txtHelp, QStringLiteral("More. "));
    frm.mnuFileSave->trigger();
    EXPECT_EQ(frm.lstHelp->currentRow(), 2);
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Delta"));
    // Reversing kTopics gives alpha, Beta, gamma; Delta goes in at index 2, since this second save
    // writes the whole file in display order.
    Topics expected = kTopics;
    std::reverse(expected.begin(), expected.end());
    expected.insert(expected.begin() + 2, {QStringLiteral("Delta"), QStringLiteral("More. First line\r\nsecond line")});
    EXPECT_EQ(topicsOnFile(), expected);
    frm.mnuFileCopy->trigger();
    // Copy puts "title:", a blank line and the text on the clipboard, each line break as CRLF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Delta:\r\n\r\nMore. First line\r\nsecond line"));
    platform::installPrinter(std::make_unique<platform::FakePrinter>(QStringLiteral("Fake"), 600.0, 600.0));
    frm.mnuFilePrint->trigger();
    const std::vector<platform::SurfaceCall> printed =
        static_cast<platform::FakePrinter&>(platform::Printer()).of(QStringLiteral("Print"));
    // The printer is uninstalled before the assertion, which could otherwise return early and skip
    // this step.
    platform::installPrinter(nullptr);
    ASSERT_GE(printed.size(), 4u);
    // The recorded Print calls begin with the title; the fourth call carries the text's first
    // line.
    EXPECT_EQ(printed[0].text, QStringLiteral("Delta"));
    EXPECT_EQ(printed[3].text, QStringLiteral("More. First line"));

    // A title holding the separator is refused at once.
    prompts().clearShown();
    // A title holding the separator is refused before any topic is started, so the count stays at
    // four.
    prompts().answerInputBox(QStringLiteral("One\u00FETwo"));
    frm.mnuFileNewTopic->trigger();
    EXPECT_EQ(store().NewTopicPending, help::False);
    EXPECT_EQ(listed(frm).size(), 4);
    EXPECT_TRUE(prompts().shownTexts().last().startsWith(QStringLiteral("Action Cancelled.")));
}

TEST_F(HelpWindow, YesForAPendingNewTopicShowsTheChosenTopicWhereverItNowStands)
{
    help::FrmHelp& frm = open(kTopics);
    typeNewTopic(frm, QStringLiteral("Aardvark"), QStringLiteral("Sorts first."));
    prompts().answerMsgBox(platform::vbYes);
    // Row 1 is Beta before the pending topic is saved; once Aardvark sorts first, Beta stands at
    // row 2 and is shown there.
    frm.lstHelp->setCurrentRow(1);  // Beta
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("Aardvark"), QStringLiteral("alpha"), QStringLiteral("Beta"),
                                        QStringLiteral("gamma")}));
    EXPECT_EQ(frm.lstHelp->currentRow(), 2);
    EXPECT_EQ(frm.helpText(), QStringLiteral("A red lamp and a red coil."));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Beta"));
    EXPECT_EQ(store().CurrentHelpTopic, 2);
    EXPECT_EQ(store().ShownHelpTopic, 2);
}

TEST_F(HelpWindow, CancelKeepsTheEditedTopicSelectedUnderAClickOrAKey)
{
    help::FrmHelp& frm = open(kTopics);
    // Clicks the centre of the item's rectangle in the viewport, as a user's mouse would.
    auto click = [&](int row) {
        const QRect r = frm.lstHelp->visualItemRect(frm.lstHelp->item(row));
        QTest::mouseClick(frm.lstHelp->viewport(), Qt::LeftButton, {}, r.center());
    };
    click(1);
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Beta"));
    QTest::keyClicks(frm.txtHelp, QStringLiteral("Edited "));
    const QString edited = frm.helpText();

    // Each answer is used up by one question: one for the click and one for the Down key, hence
    // two prompts.
    prompts().answerMsgBox(platform::vbCancel);
    click(2);
    prompts().answerMsgBox(platform::vbCancel);
    QTest::keyClick(frm.lstHelp, Qt::Key_Down);
    EXPECT_EQ(prompts().shown().size(), 2u);
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    // Cancel restores the selection highlight as well as the current row.
    EXPECT_EQ(frm.lstHelp->selectedItems(), QList<QListWidgetItem*>{frm.lstHelp->item(1)});
    EXPECT_EQ(frm.helpText(), edited);
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Beta"));

    // Save and Copy act on the topic shown.
    frm.mnuFileSave->trigger();
    // Save and Copy take the edited text of the topic left shown after both cancels.
    EXPECT_EQ(topicsOnFile(), (Topics{kTopics[2], {QStringLiteral("Beta"), edited}, kTopics[0]}));
    EXPECT_EQ(frm.lstHelp->currentRow(), 1);
    frm.mnuFileCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Beta:\r\n\r\n") + edited);
}

TEST_F(HelpWindow, AccentedTitlesSaveBackByteForByte)
{
    // A file in display order, as the program writes it.
    const QByteArray file("\xFE" "Abschaltung\xBF\r\n\xBF" "Sch\xFC" "tze \xE0 \xBF\xFF.\r\n\r\n"
                          "\xFE" "Gr\xF6\xDF" "e und Ma\xDF" "e\xC0\r\n\xC0" "Ma\xDF" "e\r\n\r\n"
                          "\xFE\xDC" "berlast\xC1\r\n\xC1\r\n\r\n");
    // The bytes are written as given rather than through writeHelpFile, so the test controls every
    // byte of the file.
    platform::replaceFile(helpFilePath(), file);
    help::FrmHelp& frm = open();
    EXPECT_TRUE(prompts().shown().empty());
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("Abschaltung"), QStringLiteral("Gr\u00F6\u00DFe und Ma\u00DFe"),
                                        QStringLiteral("\u00DCberlast")}));
    frm.mnuFileSave->trigger();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Help File Saved.")});
    // The save must reproduce the file byte for byte, accented titles and the keys of each block
    // included.
    EXPECT_EQ(helpFileBytes(), file);
}

TEST_F(HelpWindow, ATitleHoldingTheKeyOfItsPlaceIsSavedElsewhereAndReadBack)
{
    // "Überlast" sorts after 29 plain titles, into the place whose key is Ü.
    help::FrmHelp& frm = open(numberedTopics(QStringLiteral("A"), 29));
    typeNewTopic(frm, QStringLiteral("\u00DCberlast"), QStringLiteral("Too much current."));
    frm.mnuFileSave->trigger();
    // The save must not leave the file counted as read only in part.
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
    ASSERT_EQ(frm.lstHelp->count(), 30);
    EXPECT_EQ(frm.lstHelp->currentRow(), 29);
    EXPECT_EQ(frm.lstHelp->item(29)->text(), QStringLiteral("\u00DCberlast"));
    EXPECT_EQ(frm.helpText(), QStringLiteral("Too much current."));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("\u00DCberlast"));
    const Topics onFile = topicsOnFile();
    ASSERT_EQ(onFile.size(), 30u);
    // The title is not found at the end of the file as written, yet the list and text box show it
    // in place.
    EXPECT_NE(onFile.back().first, QStringLiteral("\u00DCberlast"));
    // Saved again as it was read, it comes out the same.
    const QByteArray once = helpFileBytes();
    frm.mnuFileSave->trigger();
    EXPECT_EQ(helpFileBytes(), once);
    // Three prompts in all: the title's input box and one "Help File Saved." for each save.
    EXPECT_EQ(prompts().shownTexts().count(QStringLiteral("Help File Saved.")), 2);
    EXPECT_EQ(prompts().shownTexts().size(), 3);  // and the title's input box
}

TEST_F(HelpWindow, ATextTheFileCannotCarryIsNotSavedAndStaysOnScreen)
{
    help::FrmHelp& frm = open(kTopics);
    // Inserted as a paste would be, since the text holds the separator character.
    frm.txtHelp->insertPlainText(QStringLiteral("x\u00FEy"));  // as pasted
    const QString edited = frm.helpText();
    frm.mnuFileSave->trigger();
    // The save is refused: the file is unchanged, and the text and modified flag stay as they
    // were.
    EXPECT_EQ(topicsOnFile(), kTopics);
    EXPECT_EQ(frm.helpText(), edited);
    EXPECT_EQ(store().HelpModified, help::True);
}

TEST_F(HelpWindow, ASixtyFourthTopicIsSavedAndReadBackAndNoSixtyFifthIsStarted)
{
    help::FrmHelp& frm = open(numberedTopics(QStringLiteral("T"), 63));
    // "T63" sorts after T00 to T62, so it is the 64th topic and stands at row 63.
    typeNewTopic(frm, QStringLiteral("T63"), QStringLiteral("The last one."));
    prompts().clearShown();
    frm.mnuFileSave->trigger();
    EXPECT_EQ(prompts().shownTexts(), QStringList{QStringLiteral("Help File Saved.")});
    ASSERT_EQ(frm.lstHelp->count(), 64);
    EXPECT_EQ(frm.lstHelp->currentRow(), 63);
    EXPECT_EQ(frm.helpText(), QStringLiteral("The last one."));

    // Opened again, all 64 are there.
    frm.close();
    settle();
    help::FrmHelp& again = open();
    EXPECT_EQ(store().HelpFileIncomplete, help::False);
    ASSERT_EQ(again.lstHelp->count(), 64);
    again.lstHelp->setCurrentRow(63);
    EXPECT_EQ(again.helpText(), QStringLiteral("The last one."));
    again.lstHelp->setCurrentRow(62);
    EXPECT_EQ(again.helpText(), QStringLiteral("x"));

    prompts().clearShown();
    // At 64 topics New Topic shows only the limit message, with no input box.
    again.mnuFileNewTopic->trigger();
    EXPECT_EQ(prompts().shownTexts(),
              QStringList{QStringLiteral("No more than 64 topics can be saved to help. Please consolidate some topics.")});
    EXPECT_EQ(store().NewTopicPending, help::False);
    EXPECT_EQ(again.lstHelp->count(), 64);
}

TEST_F(HelpWindow, RenameAndDeleteRewriteTheFile)
{
    help::FrmHelp& frm = open(kTopics);
    prompts().answerInputBox(QStringLiteral("zulu"));
    frm.mnuEditRename->trigger();
    // The rename box is prefilled with the current title, alpha, row 0 after opening.
    EXPECT_EQ(prompts().shown()[0].defaultText, QStringLiteral("alpha"));
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("Beta"), QStringLiteral("gamma"), QStringLiteral("zulu")}));
    // The renamed topic stays shown, under its new name, in its new place.
    EXPECT_EQ(frm.lstHelp->currentRow(), 2);
    EXPECT_EQ(frm.helpText(), QStringLiteral("The quick brown fox.\r\nRed wire, aaa."));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("zulu"));

    // No to the question changes nothing; Yes deletes and the keys close up.
    prompts().answerMsgBox(platform::vbNo);
    frm.mnuEditDeleteTopic->trigger();
    EXPECT_EQ(frm.lstHelp->count(), 3);
    prompts().clearShown();
    prompts().answerMsgBox(platform::vbYes);
    frm.mnuEditDeleteTopic->trigger();
    EXPECT_EQ(prompts().shown()[0].prompt, QStringLiteral("Are you sure you want to delete this Help Topic: (zulu)?"));
    EXPECT_EQ(listed(frm), (QStringList{QStringLiteral("Beta"), QStringLiteral("gamma")}));
    // The last topic of the order went: the first is shown, and named.
    EXPECT_EQ(frm.lstHelp->currentRow(), 0);
    EXPECT_EQ(frm.helpText(), QStringLiteral("A red lamp and a red coil."));
    EXPECT_EQ(frm.framDesc->title(), QStringLiteral("Beta"));
    // The file is rewritten as two blocks in display order, the second block taking the key that
    // comes next after the first.
    EXPECT_EQ(helpFileBytes(), QByteArray("\xFE" "Beta\xBF\r\n\xBF" "A red lamp and a red coil.\r\n\r\n"
                                          "\xFE" "gamma\xC0\r\n\xC0" "Nothing here but the third.\r\n\r\n"));
}

TEST_F(HelpWindow, ClosingAsksAboutAPendingNewTopic)
{
    help::FrmHelp& frm = open(kTopics);
    prompts().answerInputBox(QStringLiteral("Delta"));
    frm.mnuFileNewTopic->trigger();
    QTest::keyClicks(frm.txtHelp, QStringLiteral("draft"));
    prompts().answerMsgBox(platform::vbCancel);
    // With Cancel the close is refused: the window stays up with the draft, still at the end of
    // the list at row 3.
    EXPECT_FALSE(frm.close());
    EXPECT_TRUE(frm.isVisible());
    EXPECT_EQ(frm.helpText(), QStringLiteral("draft"));
    EXPECT_EQ(frm.lstHelp->currentRow(), 3);

    prompts().answerMsgBox(platform::vbNo);
    // No lets the close go ahead, drops the draft and leaves the file unchanged.
    EXPECT_TRUE(frm.close());
    settle();
    EXPECT_EQ(topicsOnFile(), kTopics);
    EXPECT_EQ(store().NewTopicPending, help::False);
}

TEST_F(HelpWindow, AnEmptyFileShowsAnEmptyListAndTakesAFirstTopic)
{
    help::FrmHelp& frm = open({});
    EXPECT_EQ(frm.lstHelp->count(), 0);
    EXPECT_TRUE(frm.lstHelp->isVisible());
    frm.txtSearch->setText(QStringLiteral("x"));
    // With no topics, search, Find Again, rename and delete do nothing and show no prompt.
    frm.cmdSearch(0)->click();
    frm.cmdSearch(1)->click();
    frm.mnuEditRename->trigger();
    frm.mnuEditDeleteTopic->trigger();
    EXPECT_TRUE(prompts().shown().empty());

    prompts().answerInputBox(QStringLiteral("First"));
    frm.mnuFileNewTopic->trigger();
    QTest::keyClicks(frm.txtHelp, QStringLiteral("The very first."));
    frm.mnuFileSave->trigger();
    EXPECT_EQ(topicsOnFile(), (Topics{{QStringLiteral("First"), QStringLiteral("The very first.")}}));
    EXPECT_EQ(listed(frm), QStringList{QStringLiteral("First")});
}

TEST_F(HelpWindow, AFileNotReadWholeIsShownButNeverSavedOver)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList listed;
    };
    const Case cases[] = {
        {"stops part way", QByteArray("\xFE" "Good\xBF\r\n\xBF" "text\r\n\r\n\xFE" "ab"), {QStringLiteral("Good")}},
        {"no separator", QByteArray("Notes written by hand,\r\nno topics here.\r\n"), {}},
    };
    for (const Case& c : cases) {
        // The error reporter is reset so that each case starts from a new reporter state.
        app::errorReporter() = app::ErrorReporterState{};
        prompts().clearShown();
        platform::replaceFile(helpFilePath(), c.bytes);
        help::FrmHelp& frm = open();
        EXPECT_EQ(listed(frm), c.listed) << c.what;
        ASSERT_FALSE(prompts().shown().empty()) << c.what;
        EXPECT_EQ(prompts().shown()[0].title, QStringLiteral("Program Error")) << c.what;
        // Neither a save nor a new topic writes over the file.
        frm.mnuFileSave->trigger();
        EXPECT_TRUE(prompts().shownTexts().last().startsWith(QStringLiteral("The help file could not be read whole")))
            << c.what;
        typeNewTopic(frm, QStringLiteral("New"), QStringLiteral("text"));
        frm.mnuFileSave->trigger();
        EXPECT_EQ(helpFileBytes(), c.bytes) << c.what;
        EXPECT_TRUE(prompts().shownTexts().last().startsWith(QStringLiteral("The help file could not be read whole")))
            << c.what;
        // The refused save leaves the pending flag set; it is cleared by hand so that it does not
        // carry through the shared store into the next case.
        store().NewTopicPending = help::False;
        delete help::frmHelp();
        settle();
    }
}

TEST_F(HelpWindow, CopyPutsTheTitleAndTheWholeTextOnTheClipboard)
{
    help::FrmHelp& frm = open(kTopics);
    frm.lstHelp->setCurrentRow(1);
    QTest::keyClicks(frm.txtHelp, QStringLiteral("Unsaved. "));
    // Copy takes the text as it stands in the box, unsaved edit included.
    frm.mnuFileCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Beta:\r\n\r\nUnsaved. A red lamp and a red coil."));
    // With no row selected the title part is empty, so the clipboard begins with the colon.
    frm.lstHelp->setCurrentRow(-1);
    frm.mnuFileCopy->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral(":\r\n\r\n")));
}

TEST_F(HelpWindow, TheDescriptionFollowsTheWindowUpToItsWidest)
{
    help::FrmHelp& frm = open(kTopics);
    auto twipsWide = [](const QWidget* w) { return platform::pixelsToTwipsX(w->width()); };
    auto twipsHigh = [](const QWidget* w) { return platform::pixelsToTwipsY(w->height()); };
    const QWidget* client = frm.centralWidget();
    // As first shown.
    EXPECT_NEAR(twipsHigh(frm.framDesc), 3675, 15);
    EXPECT_NEAR(twipsHigh(frm.txtHelp), 3195, 15);
    EXPECT_NEAR(twipsWide(frm.framDesc), platform::pixelsToTwipsX(client->width()) - 250, 15);

    // The branch each width takes is worked out from the frame's width in twips, not assumed from
    // the pixel count.
    for (const int widthPixels : {700, 1200}) {
        frm.resize(widthPixels, 800);
        settle();
        const double inner = platform::pixelsToTwipsX(client->width());
        const bool wide = platform::pixelsToTwipsX(frm.frameGeometry().width()) > 11790;
        // Past 11790 twips of frame the widths stop growing; in both branches the text box is 380
        // twips narrower than its frame (11540 less 11160, or 630 less 250).
        EXPECT_NEAR(twipsWide(frm.framDesc), wide ? 11540 : inner - 250, 15) << widthPixels;
        EXPECT_NEAR(twipsWide(frm.txtHelp), wide ? 11160 : inner - 630, 15) << widthPixels;
        // The frame's height follows the client area, 3630 twips less than its height.
        EXPECT_NEAR(twipsHigh(frm.framDesc), platform::pixelsToTwipsY(client->height()) - 3630, 15);
    }
    // The topic and search frames never move.
    EXPECT_NEAR(platform::pixelsToTwipsX(frm.framSearch->width()), 6375, 15);
}

// Runs from the main window's fixture rather than the help fixture.
class HelpFromMainWindow : public FormTest {};

TEST_F(HelpFromMainWindow, ContentsAndF1OpenTheHelpWindow)
{
    writeHelpFile(kTopics);
    mainwindow::FrmVT& frm = load();
    // F1 is checked as the shortcut of the Contents menu item.
    EXPECT_EQ(frm.mnu(QStringLiteral("mnuHelpContents"))->shortcut(), QKeySequence(Qt::Key_F1));
    frm.mnu(QStringLiteral("mnuHelpContents"))->trigger();
    settle();
    ASSERT_NE(help::frmHelp(), nullptr);
    EXPECT_TRUE(help::frmHelp()->isVisible());
    // The window opened from the menu lists the three topics written to the file.
    EXPECT_EQ(help::frmHelp()->lstHelp->count(), 3);
}

}  // namespace

