#pragma once
// Fuzzed files opened whole, the way the program opens them, on a loaded
// main window (its canvas and label controls) in test folders:
// - a drawing: written as a file with a date, opened (date, layout key, the
//   three readers, the redraw with its label controls), previewed as the file
//   dialog does, restored as a crash copy, and restored from the undo ring;
// - the preferences file, read as at start-up and saved;
// - the favourite-folders file, read, saved and read again.
// Each returns what went wrong, or empty when all held. Shared by the
// libFuzzer targets and the seeded random test.
#include "app/folders.h"
#include "app/preferences.h"
#include "dialogs/favorite_folders.h"
#include "fuzz/drawing_fuzz_driver.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/temp_drawing.h"
#include "model/undo_restore.h"
#include "model/window.h"
#include "platform/surface_image.h"
#include "render/file_previews.h"
#include "render/page_layout.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTime>

#include <string>

namespace fuzzing {

// Writes bytes as the whole file at path, dated `day` (days since 30
// December 1899, as the drawing readers take the file date).
inline bool writeDatedFile(const QString& path, const QByteArray& bytes, float day)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
    const QDateTime when(QDate(1899, 12, 30), QTime(0, 0));
    f.setFileTime(when.addMSecs(static_cast<qint64>(double(day) * 86400000.0)), QFileDevice::FileModificationTime);
    return true;
}

// The label controls cover every label.
inline std::string checkLabelControls(const model::Drawing& d)
{
    if (model::labelControlsUbound() < d.LabelCount - 1) return "a label without its control";
    return {};
}

// The first byte picks the file date (as for the section readers) and,
// with its top bit, a template; the rest is the file.
inline std::string openWholeDrawing(const QByteArray& data)
{
    static const float dates[] = {40000.0f, 40560.0f, 40587.5f, 40588.0f, 46000.0f};
    const unsigned char first = data.isEmpty() ? 0 : static_cast<unsigned char>(data[0]);
    const float date = dates[first % 5];
    const QByteArray file = data.mid(1);
    const app::AppFolders& f = app::folders();
    const QString folder = f.DrawingsFolder;
    const QString name = (first & 0x80) ? QStringLiteral("Fuzz.tpl") : QStringLiteral("Fuzz.vtd");
    if (!writeDatedFile(folder + name, file, date)) return "cannot write the drawing file";
    // Pictures are looked for in the folder named after the drawing; the
    // golden files name these two.
    const QString pictures = folder + name.left(name.size() - 4) + QLatin1Char('/');
    if (!QFile::exists(pictures + QStringLiteral("logo.png"))) {
        QDir().mkpath(pictures);
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(pictures + QStringLiteral("logo.png"));
        picture.save(pictures + QStringLiteral("Photo.PNG"), "PNG");
    }

    model::Drawing& d = model::drawing();
    std::string problem;
    auto check = [&](const char* step) {
        if (!problem.empty()) return;
        std::string p = checkLists(d);
        if (p.empty()) p = checkLabelControls(d);
        if (!p.empty()) problem = std::string(step) + ": " + p;
    };

    // 1. File > Open.
    d.CurrentFolder = folder;
    d.CurrentFile = name;
    d.OpenPending = model::True;
    model::OpenDrawing();
    check("open");

    // 2. Edit > Undo back to the state the open recorded.
    d.UndoPosition = 0;
    model::RestoreUndoState();
    check("undo");

    // 3. The file dialog's preview, in a box of its own.
    platform::ImageSurface box(platform::SurfaceKind::PreviewBox, QStringLiteral("picPreview"), QSize(200, 260));
    render::setPreviewBox(&box, [&box] {
        const render::FilePreviewLayout& l = render::filePreviewLayout();
        box.setScaleMode(platform::scale::User);
        if (l.previewScaleWidth > 0.0f) box.setScaleWidth(l.previewScaleWidth);
        if (l.previewScaleHeight > 0.0f) box.setScaleHeight(l.previewScaleHeight);
    });
    render::PreviewDrawing(folder, name);
    render::setPreviewBox(nullptr);
    if (problem.empty()) {
        const std::string p = checkLists(*model::filePreview().model);
        if (!p.empty()) problem = "preview: " + p;
    }

    // 4. File > Restore File from Crash, with the file as the crash copy.
    model::fileState().TemplateLoaded = false;
    if (!writeDatedFile(f.TempDrawingFolder + model::tempDrawingName(), file, date))
        return "cannot write the crash copy";
    model::RestoreTemporaryDrawing(model::TempRestore::CrashCopy);
    check("crash restore");
    model::fileState().TemplateLoaded = false;
    return problem;
}

// The preferences file as found at start-up in "Data Files".
inline std::string readPreferencesFile(const QByteArray& data)
{
    const app::AppFolders& f = app::folders();
    const QString path = f.DataFilesFolder + QStringLiteral("UserPreferences.upf");
    if (!writeDatedFile(path, data, 46000.0f)) return "cannot write the preferences file";
    app::Preferences& p = app::preferences();
    p = app::Preferences{};
    app::ReadUserPreferences();
    if (p.PreferenceLineCount < 0 || p.PreferenceLineCount > p.PreferenceLines.size())
        return "preference lines shorter than their count";
    if (p.PrintLineWeight != p.SavedLineWeight) return "print line weight differs from the saved one";
    app::SaveUserPreferences();
    return {};
}

// The favourite-folders list beside the program: read, saved, read again.
inline std::string readFavoriteFoldersFile(const QByteArray& data)
{
    if (!writeDatedFile(dialogs::favoriteFoldersFile(), data, 46000.0f)) return "cannot write the favourites file";
    dialogs::FavoritesState& s = dialogs::favorites();
    s = dialogs::FavoritesState{};
    dialogs::ReadFavoriteFolders();
    if (s.FavoriteFolderCount < 0 || static_cast<std::size_t>(s.FavoriteFolderCount) > s.FavoriteFolders.size())
        return "favourites shorter than their count";
    const std::vector<QString> first = s.FavoriteFolders;
    dialogs::SaveFavoriteFolders();
    dialogs::ReadFavoriteFolders();
    if (s.FavoriteFolders != first) return "favourites changed by a save and a read";
    return {};
}

}  // namespace fuzzing
