#pragma once
// The help tests: the topics file written in the test's application folder,
// its bytes read back, and the help window opened as Help > Contents does.
#include "app/folders.h"
#include "help/frm_help.h"
#include "help/help_store.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace testsupport {

using Topics = std::vector<std::pair<QString, QString>>;

inline QString helpFilePath() { return app::folders().AppFolder + help::helpFileName(); }

inline QByteArray helpFileBytes()
{
    QFile f(helpFilePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes the topics in this order, as the program writes them.
inline void writeHelpFile(const Topics& topics)
{
    QStringList titles;
    QStringList bodies;
    for (const auto& [title, text] : topics) {
        titles << title;
        bodies << text;
    }
    platform::replaceFile(helpFilePath(), platform::encodeWindows1252(help::HelpFileText(titles, bodies)));
}

// The topics the file holds, in file order, read the way the program reads them.
inline Topics topicsOnFile()
{
    Topics topics;
    const QString whole = platform::decodeWindows1252(helpFileBytes());
    const QStringList blocks = whole.split(QChar(help::TopicSeparator), Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < blocks.size(); ++k) {
        const QString key(QChar(char16_t(help::FirstTopicKey + k)));
        const QString& block = blocks[k];
        const qsizetype at = block.indexOf(key + QStringLiteral("\r\n") + key);
        if (at < 0 || !block.endsWith(QStringLiteral("\r\n\r\n"))) return {{QStringLiteral("<bad block>"), block}};
        topics.emplace_back(block.left(at), block.mid(at + 4, block.size() - at - 8));
    }
    return topics;
}

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        delete help::frmHelp();
        settle();
    }

    help::FrmHelp& open(const Topics& topics)
    {
        writeHelpFile(topics);
        return open();
    }
    help::FrmHelp& open()
    {
        help::showFrmHelp();
        settle();
        return *help::frmHelp();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    static QStringList listed(const help::FrmHelp& frm)
    {
        QStringList titles;
        for (int i = 0; i < frm.lstHelp->count(); ++i) titles << frm.lstHelp->item(i)->text();
        return titles;
    }
    static QString selectedText(const help::FrmHelp& frm) { return frm.txtHelp->textCursor().selectedText(); }
    static int selectionStart(const help::FrmHelp& frm) { return frm.txtHelp->textCursor().selectionStart(); }
};

}  // namespace testsupport
