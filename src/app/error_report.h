#pragma once
// The common error reporter: tells the user once per run of repeated failures
// under one title, and logs every failure with its date in "Error Log.txt".
#include "platform/runtime_error.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>

namespace app {

// Where a failure was ignored, as the caller's file, line and function. The
// compiler fills it in as a default argument; std::source_location would do
// the same, but clang 14 cannot compile libstdc++ 12's header for it.
struct SourcePlace {
    const char* file = "";
    unsigned line = 0;
    const char* function = "";

    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                         const char* function = __builtin_FUNCTION()) noexcept
    {
        return SourcePlace{file, line, function};
    }
};

struct ErrorReporterState {
    QString LastErrorTitle;
};
ErrorReporterState& errorReporter();

void ReportError(const QString& title, std::int32_t number, const QString& description);
inline void ReportError(const QString& title, const platform::RuntimeError& e)
{
    ReportError(title, e.Number, e.Description);
}
// As ReportError, but the box shows on every failure: for a failure of
// something the user has just asked for and may try again (a save), which
// must never pass unseen.
void ReportErrorEveryTime(const QString& title, const platform::RuntimeError& e);
// Appends text unchanged to the error log; never fails.
void AppendErrorLog(const QString& text);

// The three ways a routine handles its failures.

// Report and stop: runs body; a failure is reported under title and the
// routine stops there. True when body ran to its end.
bool ReportAndStop(const QString& title, const std::function<void()>& body);

// Resume next: runs each step in turn; a step's failure is ignored and the
// next step runs. Returns how many steps failed.
int ResumeNext(std::initializer_list<std::function<void()>> steps,
               SourcePlace where = SourcePlace::current());
// One step whose failure is ignored; true when it succeeded.
//
// Ignored is not invisible: in a debug build every ignored failure is
// written to standard error with its number and where it was ignored. Running
// out of memory (std::bad_alloc) is never ignored: it goes on to the caller.
bool IgnoreErrors(const std::function<void()>& step, SourcePlace where = SourcePlace::current());
// Notes the failure being handled as deliberately ignored at where (debug
// builds only); for the few places that catch by themselves.
void NoteIgnoredError(std::exception_ptr error, SourcePlace where = SourcePlace::current());

// Section-numbered reports: a long routine numbers its sections; a failure is
// reported as the title followed by "Line " and the section's number, and the
// routine goes on with its next section.
class SectionReporter {
public:
    explicit SectionReporter(QString titlePrefix) : prefix_(std::move(titlePrefix)) {}
    // Runs one section; true when it ran to its end.
    bool section(int number, const std::function<void()>& body);
    int failures() const { return failures_; }

private:
    QString prefix_;
    int failures_ = 0;
};

}  // namespace app
