#pragma once
// The set-up every libFuzzer target shares: the offscreen application, every
// message box answered at once, test folders of their own, and the main
// window loaded as start-up loads it (its canvas and label controls are what
// an opened drawing is drawn with).
#include "app/folders.h"
#include "mainwindow/frm_vt.h"
#include "model/file_state.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace fuzzing {

// Every message box is answered at once, so nothing waits for a user.
class SilentPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest&) override { return platform::vbOK; }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
};

inline void startFuzzedProgram(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static SilentPrompts prompts;
    platform::setPromptHandler(&prompts);
    static QTemporaryDir root;
    app::AppFolders& f = app::folders();
    f.AppFolder = root.path() + QStringLiteral("/app/");
    f.TempDrawingFolder = f.AppFolder;
    app::setDataFolder(f, root.path() + QStringLiteral("/data/"));
    for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.BitmapsFolder, f.DataFilesFolder})
        QDir().mkpath(folder);
    model::fileState().PictureBaseFolder = f.DrawingsFolder;
    model::fileState().PictureFolderName = QStringLiteral("pictures");
    QDir().mkpath(f.DrawingsFolder + QStringLiteral("pictures"));
    static std::unique_ptr<mainwindow::FrmVT> window = std::make_unique<mainwindow::FrmVT>();
    window->Form_Load();
    window->show();
}

}  // namespace fuzzing
