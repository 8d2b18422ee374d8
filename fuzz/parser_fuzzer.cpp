// libFuzzer target: random and mutated drawing files through the section
// readers. Build with -DVOLTRANE_FUZZ=ON and clang; see the README.
#include "app/folders.h"
#include "fuzz/drawing_fuzz_driver.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Every message box is answered at once, so nothing waits for a user.
class SilentPrompts final : public platform::PromptHandler {
public:
    int msgBox(const platform::MsgBoxRequest&) override { return platform::vbOK; }
    QString inputBox(const platform::InputBoxRequest&) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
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
    for (const QString& folder : {f.AppFolder, f.DrawingsFolder, f.DataFilesFolder}) QDir().mkpath(folder);
    model::fileState().PictureBaseFolder = f.DrawingsFolder;
    model::fileState().PictureFolderName = QStringLiteral("pictures");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static model::Drawing model;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string problem = fuzzing::feedDrawingFile(bytes, model);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    const std::string open = fuzzing::feedDrawingFile(bytes, model::drawing());
    if (!open.empty()) {
        std::fprintf(stderr, "open drawing: %s\n", open.c_str());
        std::abort();
    }
    return 0;
}
