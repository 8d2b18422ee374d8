// The help window with a full topics file: 64 topics of 20 KB each. Opening
// the window (reading the file, sorting the topics, filling the list and
// showing the first topic) and a search that walks through every text to
// a phrase at the end of the last one must each stay under 50 ms.
#include "app/folders.h"
#include "help/frm_help.h"
#include "help/help_store.h"
#include "platform/files.h"
#include "platform/text_codec.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A paragraph of about 20 KB in lines of about 80 characters.
QString topicText(int topic)
{
    const QString words = QStringLiteral("contact coil relay timer fuse lamp switch rung rail label snap zoom print ");
    QString text;
    int line = 0;
    while (text.size() < 20 * 1024) {
        text += QStringLiteral("Line %1 of topic %2: ").arg(line++).arg(topic) + words + QStringLiteral("\r\n");
    }
    return text;
}

class HelpFile {
public:
    HelpFile()
    {
        app::folders().AppFolder = dir_.path() + QLatin1Char('/');
        QStringList titles;
        QStringList bodies;
        for (int i = 0; i < help::MaxHelpTopics; ++i) {
            titles << QStringLiteral("Topic %1").arg(help::MaxHelpTopics - i, 2, 10, QLatin1Char('0'));
            bodies << topicText(i);
        }
        // The first topic written sorts last in the list.
        bodies.first() += QStringLiteral("the very last phrase");
        platform::replaceFile(app::folders().AppFolder + help::helpFileName(),
                              platform::encodeWindows1252(help::HelpFileText(titles, bodies)));
    }

private:
    QTemporaryDir dir_;
};

void OpenHelpWindow(benchmark::State& state)
{
    const HelpFile file;
    for (auto _ : state) {
        help::showFrmHelp();
        QApplication::processEvents();
        state.PauseTiming();
        delete help::frmHelp();
        help::helpStore() = help::HelpStore{};
        state.ResumeTiming();
    }
}
BENCHMARK(OpenHelpWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SearchEveryTopic(benchmark::State& state)
{
    const HelpFile file;
    help::showFrmHelp();
    QApplication::processEvents();
    help::FrmHelp& frm = *help::frmHelp();
    frm.txtSearch->setText(QStringLiteral("VERY last phrase"));
    for (auto _ : state) {
        state.PauseTiming();
        frm.lstHelp->setCurrentRow(0);
        state.ResumeTiming();
        frm.cmdSearch_Click(0);
        QApplication::processEvents();
    }
    delete help::frmHelp();
    help::helpStore() = help::HelpStore{};
}
BENCHMARK(SearchEveryTopic)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
