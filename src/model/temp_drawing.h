#pragma once
// The temporary drawing "Temp_Drawing.vtd" in the user's "Data Files": the
// crash copy written before each device placement, after every completed
// change and on entering symbol design mode, read back by File > Restore File
// from Crash and on leaving symbol design mode. And the state of the file dialog's preview, read into
// a model of its own so that the open drawing is never touched.
#include "model/drawing.h"

#include <QString>

#include <memory>

namespace model {

// Writes the drawing (without pictures) to the temporary drawing, replacing
// it whole; false when the write failed (reported under its own title).
bool SaveTemporaryDrawing();

// Brings the crash copy up to the drawing as it stands after a completed
// change, so that a crash loses nothing that was shown. Never in symbol
// design mode, where the file holds the user's own drawing put aside, nor in
// a simulation, whose frames are no work of the user's. A write that fails
// is reported once, not again until one has succeeded.
void UpdateCrashCopy();

enum class TempRestore {
    CrashCopy,     // File > Restore File from Crash
    SymbolDesign,  // leaving symbol design mode on an untitled drawing
};
// Empties the drawing and reads the temporary drawing into it, then deletes
// the file. A crash copy holding devices or labels is then the only copy of
// that work, so it counts as changed. True when the file was read into the
// drawing.
bool RestoreTemporaryDrawing(TempRestore why = TempRestore::CrashCopy);

// The file dialog's preview: a model of its own with the previewed file's
// layout key and date, its open button and its caption (filled by
// render::PreviewDrawing).
struct FilePreview {
    std::unique_ptr<Drawing> model = std::make_unique<Drawing>();
    QString layoutKey;
    bool openEnabled = false;
    QString caption = QStringLiteral("Drawing Preview");
    bool boxCleared = false;
};
FilePreview& filePreview();

}  // namespace model
