/*
 * Turns failures into user messages and log entries. report builds a dated entry, shows it in a
 * box unless the same title failed last, appends it to "Error Log.txt" and remembers the title in
 * the shared static state. ReportAndStop, IgnoreErrors, ResumeNext and SectionReporter run caller
 * code inside a try, then report the failure, note it in debug builds, or count it.
 */
#include "app/error_report.h"

#include "app/folders.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <cstdio>
#include <new>

namespace app {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

ErrorReporterState& errorReporter()
{
    static ErrorReporterState state;
    return state;
}

namespace {

void report(const QString& title, std::int32_t number, const QString& description, bool everyTime)
{
    const QString entry = platform::GeneralDate(platform::Now()) + kCrLf + title + kCrLf +
                          QStringLiteral("Error Number: ") + QString::number(number) + kCrLf +
                          QStringLiteral("Error Description: ") + description + kCrLf + kCrLf;
    ErrorReporterState& state = errorReporter();
    // Repeats under one title show one box: "A", "A" shows one box, while "A", "B", "A" shows
    // three. Every entry is still logged.
    if (everyTime || title != state.LastErrorTitle) {
        platform::MsgBox(entry + QStringLiteral("If this error keeps occurring, please upgrade the software. Look") +
                             kCrLf + QStringLiteral("under Help for more details about upgrading."),
                         platform::vbOKOnly, QStringLiteral("Program Error"));
    }
    AppendErrorLog(entry);
    // Set after every report, ReportErrorEveryTime included, so a later ReportError with this
    // title stays silent.
    state.LastErrorTitle = title;
}

}  // namespace

void ReportError(const QString& title, std::int32_t number, const QString& description)
{
    report(title, number, description, false);
}

void ReportErrorEveryTime(const QString& title, const platform::RuntimeError& e)
{
    report(title, e.Number, e.Description, true);
}

void AppendErrorLog(const QString& text)
{
    const QString path = folders().DataFilesFolder + QStringLiteral("Error Log.txt");
    // Attributes are cleared first so a read-only log can still be appended to. Each step is
    // guarded on its own, so a failed clear does not stop the append.
    IgnoreErrors([&] { platform::clearAttributes(path); });
    IgnoreErrors([&] { platform::appendToFile(path, platform::encodeWindows1252(text)); });
}

bool ReportAndStop(const QString& title, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        ReportError(title, platform::currentError(std::current_exception()));
        return false;
    }
}

int ResumeNext(std::initializer_list<std::function<void()>> steps, SourcePlace where)
{
    int failed = 0;
    // Every step is noted with the ResumeNext caller's place, so the notes of all its steps show
    // the same place.
    for (const auto& step : steps)
        if (!IgnoreErrors(step, where)) ++failed;
    return failed;
}

bool IgnoreErrors(const std::function<void()>& step, SourcePlace where)
{
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        // Caught before the catch-all, so running out of memory reaches the caller.
        throw;
    } catch (...) {
        NoteIgnoredError(std::current_exception(), where);
        return false;
    }
}

void NoteIgnoredError(std::exception_ptr error, SourcePlace where)
{
#ifdef NDEBUG
    (void)error;
    (void)where;
#else
    const platform::RuntimeError e = platform::currentError(error);
    std::fprintf(stderr, "Ignored error %d (%s) at %s:%u in %s\n", static_cast<int>(e.Number),
                 e.Description.toLocal8Bit().constData(), where.file, where.line,
                 where.function);
#endif
}

bool SectionReporter::section(int number, const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (...) {
        ++failures_;
        ReportError(prefix_ + QStringLiteral("Line ") + QString::number(number),
                    platform::currentError(std::current_exception()));
        return false;
    }
}

}  // namespace app
