// The help window's search through the topic texts, printing and copying of
// the shown topic, the explanation of the search and the refresh.
#include "help/frm_help.h"

#include "platform/desktop.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>

#include <cmath>

namespace help {
namespace {

// Upper case letter by letter, so that positions in the result are the
// positions in the text.
QString upperCase(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

// The phrase as typed, without the spaces around it.
QString trimSpaces(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' ')) ++from;
    while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
    return text.mid(from, to - from);
}

}  // namespace

void FrmHelp::mnuEditFind_Click() { cmdSearch_Click(0); }
void FrmHelp::mnuEditFindAgain_Click() { cmdSearch_Click(1); }

void FrmHelp::txtSearch_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode == 13) cmdSearch_Click(0);
}

void FrmHelp::cmdSearch_Click(int Index)
{
    HelpStore& s = helpStore();
    const QString phrase = upperCase(trimSpaces(txtSearch->text()));
    if (phrase.isEmpty()) {
        platform::MsgBox(QStringLiteral("Nothing to search for."));
        return;
    }
    s.SearchingHelp = True;
    const auto searched = qScopeGuard([&s] { s.SearchingHelp = False; });
    const int count = s.HelpTopicCount;
    auto enableFindAgain = [this](bool on) {
        cmdSearch_[1]->setEnabled(on);
        mnuEditFindAgain->setEnabled(on);
    };
    if (Index == 0) {
        SearchTopic = 0;
        for (int i = 0; i < count; ++i) {
            const qsizetype p = upperCase(s.HelpBodies.value(i)).indexOf(phrase) + 1;
            if (p > 0) {
                if (!showHit(i, p, phrase.size())) return;
                SearchStart = std::int32_t(p + 1);
                SearchTopic = std::int16_t(i);
                enableFindAgain(true);
                return;
            }
            ++SearchTopic;
            SearchStart = 1;
            if (SearchTopic == count) {
                platform::MsgBox(QStringLiteral("Search Phrase not Found"));
                SearchTopic = 0;
                SearchStart = 1;
                return;
            }
        }
        return;
    }
    for (int i = SearchTopic; i < count; ++i) {
        const qsizetype p = upperCase(s.HelpBodies.value(i)).indexOf(phrase, SearchStart - 1) + 1;
        if (p > 0) {
            if (showHit(i, p, phrase.size())) SearchStart = std::int32_t(p + 1);
            return;
        }
        ++SearchTopic;
        SearchStart = 1;
        if (SearchTopic == count) {
            platform::MsgBox(QStringLiteral("End of Search"));
            enableFindAgain(false);
            SearchStart = 1;
            SearchTopic = 0;
            return;
        }
    }
}

bool FrmHelp::showHit(int i, qsizetype p, qsizetype length)
{
    HelpStore& s = helpStore();
    // The topic is chosen before its text goes into the box, so that a save
    // question about unsaved changes concerns the text the user left there.
    if (lstHelp->currentRow() == i)
        lstHelp_Click();
    else
        lstHelp->setCurrentRow(i);
    if (lstHelp->currentRow() != i || s.ShownHelpTopic != i) return false;
    const QString body = s.HelpBodies.value(i);
    setHelpText(body);
    // The box breaks lines with one character where the text has CR LF.
    const qsizetype start = (p - 1) - body.left(p - 1).count(QLatin1String("\r\n"));
    QTextCursor cursor = txtHelp->textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    txtHelp->setTextCursor(cursor);
    txtHelp->ensureCursorVisible();
    return true;
}

void FrmHelp::mnuFileCopy_Click()
{
    platform::clearClipboard();
    const QListWidgetItem* selected = lstHelp->currentRow() >= 0 ? lstHelp->currentItem() : nullptr;
    const QString text = (selected ? selected->text() : QString()) + QStringLiteral(":\r\n\r\n") + helpText();
    platform::setClipboardText(text);
}

void FrmHelp::mnuFilePrint_Click()
{
    const HelpStore& s = helpStore();
    try {
        // The title comes from the store: an entry not yet saved has none.
        const int row = lstHelp->currentRow();
        if (row < 0 || row >= s.HelpTitles.size()) platform::raiseError(platform::err::SubscriptOutOfRange);
        const QString title = s.HelpTitles[row];
        const QStringList lines = displayedLines();

        platform::PrinterSurface& printer = platform::Printer();
        // A printout into a file is named after the topic.
        printer.setDocumentName(title);
        printer.setCurrentX(540);
        printer.setCurrentY(720);
        printer.setFontName(txtHelp->font().family());
        printer.setFontSize(float(txtHelp->font().pointSizeF()));
        printer.Print(title);
        printer.Print(QString());
        printer.Print(QString());
        printer.setCurrentX(540);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const float y = std::round(printer.CurrentY());
            printer.Print(lines[i]);
            // A line begun in the bottom margin still prints on its page.
            if (y > printer.ScaleHeight() - 720 && i < lines.size() - 1) {
                printer.NewPage();
                printer.setCurrentX(540);
                printer.setCurrentY(720);
            } else {
                printer.setCurrentX(540);
                printer.setCurrentY(y + 1.5f * printer.TextHeight(lines[i]));
            }
        }
        printer.EndDoc();
        // The window has no status line: a printout into a file says where
        // it went in a box of its own.
        const QString note = platform::printoutWrittenNote(printer);
        if (!note.isEmpty()) platform::MsgBox(note);
    } catch (...) {
        platform::MsgBox(QStringLiteral("Printer Error"));
    }
}

void FrmHelp::mnuHelp_Click()
{
    const QStringList lines = {
        QStringLiteral("Search is performed throughout each category for a single phrase only. If your search includes"),
        QStringLiteral("more than one word, i.e., \"apple pie\", the search will be performed as per each occurrence"),
        QStringLiteral("where all the words are found together and successively. If the included words are not found"),
        QStringLiteral("together - even if all words are contained within the subject - a null search will be returned."),
        QStringLiteral("Therefore, more predictable results are rendered with single word searches."),
    };
    platform::MsgBox(lines.join(QStringLiteral("\r\n")));
}

void FrmHelp::mnuOptRefresh_Click()
{
    // The reload drops an unsaved edit and a pending new topic from the
    // window, so their marks go too: no later answer may save text that is
    // no longer on screen.
    HelpStore& s = helpStore();
    s.HelpModified = False;
    s.NewTopicPending = False;
    reloadTopics();
}

}  // namespace help
