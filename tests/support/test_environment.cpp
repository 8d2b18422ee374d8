/*
 * Registers a gtest listener that rebuilds the application's environment before every test and
 * drops the per-test objects after it. At test start it creates a fresh temporary root and points
 * HOME and the XDG variables at a home folder inside it. It resets the folders, preferences, tool,
 * edit, drawing, symbol-management and redraw state to their defaults, and installs a new fake
 * window and scripted prompt handler. testRoot and prompts read the globals this listener owns, so
 * they hold only while a test runs.
 */
#include "support/test_environment.h"

#include "app/error_report.h"
#include "app/folders.h"
#include "app/preferences.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "render/redraw.h"
#include "support/fake_window.h"
#include "support/scripted_prompts.h"
#include "usersymbols/manage_symbols.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {
namespace {

std::unique_ptr<QTemporaryDir> g_root;
std::unique_ptr<ScriptedPrompts> g_prompts;
std::unique_ptr<FakeWindow> g_window;

class PerTestSetup final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // Replacing the pointer deletes the previous QTemporaryDir, which removes its folder, so
        // no file carries over between tests.
        g_root = std::make_unique<QTemporaryDir>();
        const QString root = testRoot();
        const QString home = root + QStringLiteral("home/");
        QDir().mkpath(home + QStringLiteral("Documents"));
        qputenv("HOME", home.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral(".config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral(".local/share")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home + QStringLiteral("Documents")).toLocal8Bit());

        app::AppFolders& f = app::folders();
        f = app::AppFolders{};
        f.AppFolder = root + QStringLiteral("app/");
        f.MyDocumentsPath = home + QStringLiteral("Documents/");
        f.VirtualMyDocumentsPath = f.MyDocumentsPath;
        f.ComputerName = QStringLiteral("TESTHOST");
        // This comes after MyDocumentsPath is set, because the data folder is built inside it. The
        // loop then creates the application folder and the three folders read from f after this
        // call.
        app::setDataFolder(f, f.MyDocumentsPath + QStringLiteral("Voltrane/"));
        for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.BitmapsFolder, f.DataFilesFolder})
            QDir().mkpath(folder);

        app::errorReporter() = app::ErrorReporterState{};
        app::preferences() = app::Preferences{};
        mainwindow::tool() = mainwindow::ToolState{};
        model::editState() = model::EditState{};
        model::drawing() = model::Drawing{};
        usersymbols::manageSymbols() = usersymbols::ManageSymbolsState{};
        // The old window is destroyed and the model's window cleared before the new one is built,
        // so the model is never left holding the destroyed window.
        g_window.reset();
        model::installWindow(nullptr);
        g_window = std::make_unique<FakeWindow>(FakeWindow::Measure::Fonts);
        render::redrawState() = render::RedrawState{};
        platform::resetNumberLocale();
        platform::resetClock();
        platform::overrideScreenMetrics(std::nullopt);
        // Made last, once every other piece of state is reset; its constructor installs it as the
        // prompt handler.
        g_prompts = std::make_unique<ScriptedPrompts>();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Torn down in reverse order of creation: the handler uninstalls itself, then the window
        // goes, then the temporary folder is removed.
        g_prompts.reset();
        g_window.reset();
        g_root.reset();
    }
};

}  // namespace

void installTestEnvironment()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestSetup);
}

// Empty outside a running test, when no root exists.
QString testRoot() { return g_root ? g_root->path() + QLatin1Char('/') : QString(); }

// Valid only between a test's start and end, while the listener holds the handler.
ScriptedPrompts& prompts() { return *g_prompts; }

}  // namespace testsupport
