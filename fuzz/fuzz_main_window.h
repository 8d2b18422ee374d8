#pragma once
// The set-up every libFuzzer target shares: the offscreen application, every
// message box answered at once, test folders of their own, and the main
// window loaded as start-up loads it (its canvas and label controls are what
// an opened drawing is drawn with), and the help window for the targets that
// need it. The windows are closed at exit, before the objects they use go.
#include "app/folders.h"
#include "help/frm_help.h"
#include "mainwindow/frm_vt.h"
#include "model/file_state.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define VOLTRANE_LEAK_CHECK 1
#endif
#endif

namespace fuzzing {

// Every message box is answered at once, so nothing waits for a user.
class SilentPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest&) override { return platform::vbOK; }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
};

struct FuzzedWindows {
    std::unique_ptr<mainwindow::FrmVT> main;
    std::unique_ptr<help::FrmHelp> help;
};

inline FuzzedWindows& fuzzedWindows()
{
    static FuzzedWindows windows;
    return windows;
}

inline help::FrmHelp& helpWindow()
{
    std::unique_ptr<help::FrmHelp>& help = fuzzedWindows().help;
    if (!help) help = std::make_unique<help::FrmHelp>();
    return *help;
}

// The windows go before the application does. The leak check runs then, in
// place of the one at the very end: once the program's globals are going,
// Qt's per-thread stores of the fonts it loaded are gone before the fonts,
// which then look lost though the application kept them all along.
inline void closeFuzzedWindows()
{
    fuzzedWindows().help.reset();
    fuzzedWindows().main.reset();
#if VOLTRANE_LEAK_CHECK
    __lsan_do_leak_check();
#endif
}

// A broken check ends the run, so that libFuzzer keeps the input.
inline void failIf(const std::string& problem, const char* what)
{
    if (problem.empty()) return;
    std::fprintf(stderr, "%s: %s\n", what, problem.c_str());
    std::abort();
}

inline void startFuzzedProgram(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static SilentPrompts prompts;
    platform::setPromptHandler(&prompts);
    static QTemporaryDir root;
    app::AppFolders& f = app::folders();
    f.AppFolder = root.path() + QStringLiteral("/app/");
    app::setDataFolder(f, root.path() + QStringLiteral("/data/"));
    for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.BitmapsFolder, f.DataFilesFolder})
        QDir().mkpath(folder);
    model::fileState().PictureBaseFolder = f.DrawingsFolder;
    model::fileState().PictureFolderName = QStringLiteral("pictures");
    QDir().mkpath(f.DrawingsFolder + QStringLiteral("pictures"));
    std::unique_ptr<mainwindow::FrmVT>& window = fuzzedWindows().main;
    window = std::make_unique<mainwindow::FrmVT>();
    window->Form_Load();
    window->show();
    std::atexit(closeFuzzedWindows);
}

}  // namespace fuzzing
