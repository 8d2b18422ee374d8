#include "model/temp_drawing.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/new_drawing.h"
#include "model/parsers.h"
#include "model/scroll_bars.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "model/window.h"
#include "model/page_layouts.h"

#include <QDateTime>
#include <QFileInfo>

namespace model {

FileState& fileState()
{
    static FileState state;
    return state;
}

QString tempDrawingName() { return app::tempDrawingFileName(); }

namespace {

QString tempDrawingPath() { return app::folders().TempDrawingFolder + tempDrawingName(); }

void deleteTempDrawing()
{
    const QString folder = app::folders().TempDrawingFolder;
    if (!app::FileExists(folder, tempDrawingName())) return;
    const QString path = platform::resolveCase(folder + tempDrawingName());
    platform::clearAttributes(path);
    platform::deleteFile(path);
}

// The crash copy as this program last wrote it.
struct WrittenCopy {
    QString path;
    QByteArray bytes;
    QDateTime modified;
};
WrittenCopy& lastWritten()
{
    static WrittenCopy copy;
    return copy;
}

// Replaced whole through a temporary file: a failed write keeps the
// previous crash copy. A file that still holds exactly this drawing as
// written is left alone, so a placement right after a change writes once.
void writeTempDrawing(const Drawing& d)
{
    const QString text = model::pageView().PageLayout + QStringLiteral("\r\n\r\n") + d.DeviceStrings.toString() +
                         QStringLiteral("\r\n") + d.LabelStrings.toString();
    const QByteArray bytes = platform::encodeWindows1252(text);
    const QString path = platform::resolveCase(tempDrawingPath());
    const QFileInfo present(path);
    WrittenCopy& last = lastWritten();
    if (present.exists() && last.path == path && last.modified == present.lastModified() && last.bytes == bytes) return;
    if (present.exists()) platform::clearAttributes(path);
    writeDrawingFile(path, bytes);
    last = WrittenCopy{path, bytes, QFileInfo(path).lastModified()};
}

// The last update of the crash copy failed and has been reported.
bool& crashCopyFailing()
{
    static bool failing = false;
    return failing;
}

}  // namespace

bool SaveTemporaryDrawing()
{
    Drawing& d = drawing();
    try {
        writeTempDrawing(d);
        d.SaveAsPending = False;
        return true;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        d.SaveAsPending = False;
        d.CaptionMode = 0;
        app::ReportError(QStringLiteral("Save Temporary Drawing"), e);
        return false;
    }
}

void UpdateCrashCopy()
{
    const model::EditState& t = model::editState();
    if (t.DesignSymbolMode != 0 || t.SimulationMode != 0 || app::folders().TempDrawingFolder.isEmpty()) return;
    try {
        writeTempDrawing(drawing());
        crashCopyFailing() = false;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        if (!crashCopyFailing()) app::ReportError(QStringLiteral("Save Temporary Drawing"), e);
        crashCopyFailing() = true;
    }
}

bool RestoreTemporaryDrawing(TempRestore why)
{
    Drawing& d = drawing();
    model::EditState& t = model::editState();
    model::PageView& view = model::pageView();
    FileState& files = fileState();
    try {
        t.RedrawInProgress = True;
        // A crash copy that is no drawing is refused like any such file,
        // before anything of the open drawing changes.
        const bool exists = app::FileExists(app::folders().TempDrawingFolder, tempDrawingName());
        DrawingFileText source;
        try {
            if (exists) source = readDrawingFile(tempDrawingPath());
        } catch (const NotADrawingFile& e) {
            t.RedrawInProgress = False;
            files.UseTempDrawing = false;
            platform::MsgBox(e.Description);
            return false;
        }
        NewDrawing();
        if (!exists) {
            t.RedrawInProgress = False;
            files.UseTempDrawing = false;
            return false;
        }
        const DrawingTextParts parts = splitDrawingText(source.text, source.date);
        // An old-layout text says nothing of the page: the page stays.
        if (parts.layoutKey && source.date >= LayoutLineDay) view.PageLayout = *parts.layoutKey;
        d.DeviceStrings = parts.devices;
        d.LabelStrings = parts.remainder;

        ApplyPageLayout();
        UpdateScrollBars();
        Window& canvas = window();
        if (t.ShowGrid) canvas.drawGrid();
        else canvas.clearCanvas();

        ParseDeviceStrings(d);
        ParseLabelStrings(d);
        canvas.redraw();
        d.UndoStates[0] = d.snapshot();
        deleteTempDrawing();
        t.RedrawInProgress = False;
        files.UseTempDrawing = false;
        // Once the file is gone the restored drawing is the only copy of
        // that work: closing must ask the save question, and a second crash
        // must find it again.
        if (why == TempRestore::CrashCopy && (d.DeviceCount > 0 || d.LabelCount > 0)) {
            d.DrawingChanged = True;
            UpdateCrashCopy();
        }
        return true;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        t.RedrawInProgress = False;
        files.UseTempDrawing = false;
        app::ReportError(QStringLiteral("Open Schematic"), e);
        return false;
    }
}

FilePreview& filePreview()
{
    static FilePreview preview;
    return preview;
}

}  // namespace model
