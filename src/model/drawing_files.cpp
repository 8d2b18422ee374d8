#include "model/drawing_files.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "app/folders.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/drawing.h"
#include "model/file_state.h"
#include "model/new_drawing.h"
#include "model/parsers.h"
#include "model/scroll_bars.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "model/page_layouts.h"

#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <utility>

namespace model {

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString BlankLine = QStringLiteral("\r\n\r\n");
const QString PictureMarker = QStringLiteral("///Picture Files///");

// Any spelling: the file system finds "Demo2.vtd" for "demo2.vtd" too.
bool isDemo(const QString& file)
{
    return file.compare(QLatin1String("Demo1.vtd"), Qt::CaseInsensitive) == 0 ||
           file.compare(QLatin1String("Demo2.vtd"), Qt::CaseInsensitive) == 0;
}

// Set while the Save As of the file dialog saves under the name chosen.
bool& nameChosen()
{
    static bool chosen = false;
    return chosen;
}

// Save asks for a name as for an untitled drawing where the drawing's own
// name may not be written without the user choosing it: a demonstration
// drawing (the one shipped beside the program, or the user's copy in
// "Drawings"), and a drawing that was not read whole from its file. A name
// chosen in Save As is written, except a demonstration drawing's, which is
// refused below.
bool savesAsUntitled(const Drawing& d)
{
    if (d.CurrentFile.isEmpty()) return true;
    if (nameChosen()) return false;
    return isDemoDrawing() || fileState().PartlyRead;
}

bool isBlank(QStringView text) { return text.trimmed().isEmpty(); }

bool isLayoutKeyLine(QStringView line)
{
    line = line.trimmed();
    // Only a key ends so; the look-up is for those few lines.
    if (!line.endsWith(QLatin1String("Portrait")) && !line.endsWith(QLatin1String("Landscape"))) return false;
    return lookupPageLayout(line.toString()).has_value();
}

// The name of a drawing's picture folder: the file name less its last four
// characters (the point and the extension).
QString pictureFolderOf(const QString& file) { return file.left(std::max<qsizetype>(file.size() - 4, 0)); }

QString pictureRecordLine(const PictureItem& p)
{
    const QChar sep = platform::RecordSeparator;
    return p.FileName + sep + platform::SingleToText(p.X) + sep + platform::SingleToText(p.Y) + sep +
           platform::SingleToText(p.Width) + sep + platform::SingleToText(p.Height);
}

// Copies the pictures into the picture folder beside target and returns the
// picture section; empty when the drawing holds no pictures.
QString preparePictureSection(const Drawing& d, const QString& folder, const QString& file)
{
    if (d.PictureCount == 0) return QString();
    const QString name = pictureFolderOf(file);
    if (!isPlainFileName(name)) platform::raiseError(platform::err::BadFileName);
    if (!app::FolderExists(folder, name)) platform::makeFolder(folder + name);
    const QString pictures = platform::resolveCase(folder + name) + QLatin1Char('/');
    QString section = PictureMarker + Crlf;
    for (int i = 0; i < d.PictureCount; ++i) {
        const PictureItem& p = at(d.Pictures, i);
        // A name with a folder in it would copy outside the picture folder.
        if (!isPlainFileName(p.FileName)) platform::raiseError(platform::err::BadFileName);
        if (!app::FileExists(pictures, p.FileName)) platform::copyFileOverwrite(p.SourcePath, pictures + p.FileName);
        section += pictureRecordLine(p) + Crlf;
    }
    return section;
}

// The drawing's name before an open that may fail, to give it back.
struct DrawingName {
    bool known = false;  // nothing opened, saved or emptied yet: untitled
    QString folder;
    QString file;
};
DrawingName& lastGoodName()
{
    static DrawingName name;
    return name;
}

// The drawing whose changes a No dropped, by the count of drawings begun
// when it was asked about; none once a save or the next question settles it.
std::optional<std::uint32_t>& droppedChangesOf()
{
    static std::optional<std::uint32_t> drawingBegun;
    return drawingBegun;
}

DrawingFileWriter& writer()
{
    static DrawingFileWriter w = platform::replaceFile;
    return w;
}

// A Save As name that was not written gives the drawing back the name it
// last had.
void takeBackLastGoodName(Drawing& d)
{
    const DrawingName& before = lastGoodName();
    if (before.known) {
        d.CurrentFolder = before.folder;
        d.CurrentFile = before.file;
    } else {
        d.CurrentFile.clear();
    }
    d.CaptionMode = d.CurrentFile.isEmpty() ? 0 : 1;
}

}  // namespace

bool isDemoDrawing() { return isDemo(drawing().CurrentFile); }

void OpenDemoDrawing(const QString& name)
{
    Drawing& d = drawing();
    const QString folder = app::folders().AppFolder;
    if (!app::FileExists(folder, name)) {
        platform::MsgBox(QStringLiteral("Demo file not found"));
        return;
    }
    d.OpenPending = True;
    d.CurrentFolder = folder;
    d.CurrentFile = name;
    OpenDrawing();
}

void recoverDrawingSaves(const QString& folder)
{
    for (const QString& pattern : {QStringLiteral("*.vtd"), QStringLiteral("*.tpl")})
        platform::recoverReplacementsIn(folder, pattern);
}

void rememberDrawingName()
{
    const Drawing& d = drawing();
    lastGoodName() = {true, d.CurrentFolder, d.CurrentFile};
}

void forgetDrawingName() { lastGoodName() = DrawingName{}; }

void setDrawingFileWriter(DrawingFileWriter w) { writer() = std::move(w); }
void resetDrawingFileWriter() { writer() = platform::replaceFile; }
void writeDrawingFile(const QString& path, const QByteArray& bytes) { writer()(path, bytes); }

DrawingTextParts splitDrawingText(const QString& text, float fileDate)
{
    DrawingTextParts parts;
    QStringView rest;
    if (fileDate >= LayoutLineDay) {
        const qsizetype at = text.indexOf(BlankLine);
        if (at < 0) {
            parts.textLeftOut = !isBlank(text);
            return parts;
        }
        parts.layoutKey = text.left(at);
        rest = QStringView(text).mid(at + 4);
    } else {
        parts.layoutKey = QStringLiteral("8.5x11Portrait");
        rest = QStringView(text);
    }
    const qsizetype pair = rest.indexOf(BlankLine);
    if (pair >= 0) {
        parts.devices = rest.left(pair + 2).toString();
        parts.remainder = rest.mid(pair + 4).toString();
    } else if (const qsizetype line = rest.indexOf(Crlf); line >= 0) {
        parts.remainder = rest.mid(line + 2).toString();
        parts.textLeftOut = !isBlank(rest.left(line));
    } else {
        parts.textLeftOut = !isBlank(rest);
    }
    return parts;
}

bool mayBeDrawingText(QStringView text)
{
    if (isBlank(text)) return true;
    for (QStringView line : text.tokenize(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (isLayoutKeyLine(line) || line == PictureMarker || looksLikeRecord(line)) return true;
    }
    return false;
}

DrawingFileText readDrawingFile(const QString& path)
{
    DrawingFileText file;
    const QString real = platform::resolveCase(path);
    const QString name = QStringLiteral("The file \"") + QFileInfo(real).fileName() + QStringLiteral("\" ");
    if (QFileInfo(real).size() > MaxDrawingFileBytes)
        throw NotADrawingFile(platform::err::OutOfMemory,
                              name + QStringLiteral("is too large to be a drawing and was not opened."));
    const QByteArray bytes = platform::readWholeFile(real);
    const auto notADrawing = [&] {
        return NotADrawingFile(platform::err::TypeMismatch, name + QStringLiteral("is not a drawing and was not opened."));
    };
    if (bytes.contains('\0')) throw notADrawing();
    file.text = platform::decodeWindows1252(bytes);
    if (!mayBeDrawingText(file.text)) throw notADrawing();
    const QFileInfo info(real);
    const QDateTime modified = info.lastModified();
    if (!modified.isValid()) platform::raiseError(platform::err::FileNotFound);
    file.date = platform::DayNumber(modified);
    return file;
}

void SaveSchematic()
{
    Drawing& d = drawing();
    const model::EditState& t = model::editState();
    const model::PageView& view = model::pageView();
    Window& win = window();
    // The temporary drawing holds the user's drawing put aside by symbol
    // design mode, and the design area is no drawing of the user's: it is
    // never saved, over that file or any other. Every way out of the mode
    // leaves it first, so that a save is of the user's own drawing. Nor is a
    // simulation's frame, named as its file beside the program: the shipped
    // frames stay as they are.
    if (t.DesignSymbolMode || t.SimulationMode) return;
    try {
        if (savesAsUntitled(d)) {
            if (win.fileDialogOpen()) win.closeFileDialog();
            d.SaveAsPending = True;
            win.showFileDialogSaveAs();
            return;
        }
        if (isDemo(d.CurrentFile)) {
            platform::MsgBox(QStringLiteral("Could not save the demo. You are not logged in."), platform::vbOKOnly);
            // The name refused is not the drawing's: it keeps the one it had.
            takeBackLastGoodName(d);
            return;
        }
        const QString folder = d.CurrentFolder;
        const QString file = d.CurrentFile;
        recoverDrawingSaves(folder);  // what crashed saves left in the drawing's folder

        // The pictures are copied first and the whole file is written through
        // a temporary file and a rename, so a failure keeps the old file.
        const QString main = view.PageLayout + BlankLine + d.DeviceStrings.toString() + Crlf + d.LabelStrings.toString();
        const QString pictures = preparePictureSection(d, folder, file);
        const QString target = platform::resolveCase(folder + file);
        if (QFileInfo::exists(target)) platform::clearAttributes(target);
        writeDrawingFile(target, platform::encodeWindows1252(main + pictures));

        if (file.endsWith(QLatin1String("tpl"))) {
            FileState& files = fileState();
            files.TemplateLoaded = true;
            files.TemplateDevices = d.DeviceStrings.toString();
            files.TemplateLabels = d.LabelStrings.toString();
        }
        d.SaveAsPending = False;
        d.CaptionMode = 1;
        win.setStatus(QStringLiteral("File saved."));
        d.DrawingChanged = False;
        droppedChangesOf().reset();
        rememberDrawingName();
        fileState().PartlyRead = false;

        // Read before the dialog is closed below: closing it calls off a
        // close that waited for it.
        const bool endsProgram = d.Closing && !d.CloseCancelled;
        bool openDialogShown = false;
        // The waiting command is taken before the dialog closes: closing a
        // Save As calls off the command it carried.
        if (d.NewPending) {
            d.NewPending = False;
            const QString demo = std::exchange(d.NewPendingDemo, QString());
            if (win.fileDialogOpen()) win.closeFileDialog();
            if (demo.isEmpty()) {
                d.CurrentFile.clear();
                NewDrawing();
            } else {
                OpenDemoDrawing(demo);
            }
        } else if (d.OpenPending) {
            d.OpenPending = False;
            // The drawing stays until a file is chosen: the caption names
            // the file it was just saved as, which the next Save writes.
            win.updateCaption();
            if (win.fileDialogOpen()) win.closeFileDialog();
            win.showFileDialogOpen();
            openDialogShown = true;
        } else {
            win.updateCaption();
        }
        if (endsProgram) {
            // The Save As that a close asked for ends the program; if another
            // window calls its close off, the program goes on and no later
            // save ends it.
            d.Closing = False;
            win.unloadAllAndEnd();
            return;
        }
        if (!openDialogShown && win.fileDialogOpen()) win.closeFileDialog();
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        d.SaveAsPending = False;
        // A Save As name that could not be written is not the drawing's
        // name: the caption and the next Save go on naming the file the
        // drawing last was, and no earlier "File saved." stays shown.
        takeBackLastGoodName(d);
        win.setStatus(QString());
        win.updateCaption();
        app::ReportErrorEveryTime(QStringLiteral("Save Schematic"), e);
    }
}

void SaveSchematicAs(const QString& folder, const QString& file)
{
    Drawing& d = drawing();
    d.CurrentFolder = folder;
    d.CurrentFile = file;
    struct Chosen {
        Chosen() { nameChosen() = true; }
        ~Chosen() { nameChosen() = false; }
    } chosen;
    SaveSchematic();
}

bool OpenDrawing()
{
    Drawing& d = drawing();
    FileState& files = fileState();
    model::PageView& view = model::pageView();
    try {
        // The file and its date are read before anything of the open drawing
        // changes: a file that cannot be read leaves the drawing as it was.
        const QString tempFolder = app::folders().TempDrawingFolder;
        const bool fromTemp = files.UseTempDrawing && app::FileExists(tempFolder, tempDrawingName());
        const QString folder = fromTemp ? tempFolder : d.CurrentFolder;
        const QString file = fromTemp ? tempDrawingName() : d.CurrentFile;
        recoverDrawingSaves(folder);  // what crashed saves left in the drawing's folder
        DrawingFileText source;
        try {
            source = readDrawingFile(folder + file);
        } catch (...) {
            const DrawingName& before = lastGoodName();
            if (before.known) d.CurrentFolder = before.folder;
            d.CurrentFile = before.file;
            d.OpenPending = False;
            // A file that cannot be a drawing is a plain answer, not a fault.
            try {
                throw;
            } catch (const NotADrawingFile& e) {
                files.UseTempDrawing = false;
                platform::MsgBox(e.Description);
                return false;
            }
        }

        // A template merged in keeps its labels, but neither the edits of
        // them nor a click sequence begun in the drawing this one replaces.
        EndClickSequences();
        if (files.TemplateLoaded) ++d.DrawingsBegun;
        else NewDrawing();
        // Until the whole of it has been read, the drawing is only part of
        // its file; the reload after symbol design mode keeps what the
        // drawing's own open found.
        const bool partlyBefore = fromTemp && files.PartlyRead;
        files.PartlyRead = true;
        d.DrawingFileDate = source.date;
        const DrawingTextParts parts = splitDrawingText(source.text, source.date);
        if (parts.layoutKey) view.PageLayout = *parts.layoutKey;

        QString labels = parts.remainder;
        if (const qsizetype marker = parts.remainder.indexOf(PictureMarker); marker >= 0) {
            d.PictureStrings = parts.remainder.mid(marker + PictureMarker.size() + 2);
            labels = parts.remainder.left(marker);
            files.PictureFolderName = pictureFolderOf(file);
            files.PictureBaseFolder = folder;
        } else if (!fromTemp) {
            d.PictureStrings.clear();
        }

        // A template merged in takes the opened drawing's page layout: the
        // canvas, the scroll bars, the saved key and the printout follow it.
        ApplyPageLayout();
        UpdateScrollBars();
        if (files.TemplateLoaded) {
            files.TemplateLoaded = false;
            d.DeviceStrings = files.TemplateDevices + parts.devices;
            d.LabelStrings = files.TemplateLabels + labels;
        } else {
            d.DeviceStrings = parts.devices;
            d.LabelStrings = labels;
        }
        if (file.endsWith(QLatin1String("tpl"))) {
            files.TemplateLoaded = true;
            files.TemplateDevices = parts.devices;
            files.TemplateLabels = labels;
        }

        const bool devicesWhole = ParseDeviceStrings(d);
        const bool labelsWhole = ParseLabelStrings(d);
        const bool picturesWhole = ParsePictureStrings(d);
        window().redraw();
        d.UndoStates[0] = d.snapshot();
        files.PartlyRead = partlyBefore || parts.textLeftOut || !devicesWhole || !labelsWhole || !picturesWhole;

        d.OpenPending = False;
        if (!fromTemp) d.DrawingChanged = False;
        files.UseTempDrawing = false;
        d.CaptionMode = 1;
        window().updateCaption();
        rememberDrawingName();
        if (app::FileExists(tempFolder, tempDrawingName())) {
            const QString temp = platform::resolveCase(tempFolder + tempDrawingName());
            platform::clearAttributes(temp);
            platform::deleteFile(temp);
        }
        if (folder == app::folders().AppFolder &&
            (file == QLatin1String("Motor Forward Power And Logic.vtd") ||
             file == QLatin1String("Motor Reverse Power And Logic.vtd")))
            window().setIllustrationStyle();
        return true;
    } catch (...) {
        const platform::RuntimeError e = platform::currentError(std::current_exception());
        files.UseTempDrawing = false;
        app::ReportError(QStringLiteral("Open Drawing"), e);
        return false;
    }
}

int PromptSaveChanges()
{
    Drawing& d = drawing();
    droppedChangesOf().reset();
    // A simulation's frame has nothing of the user's to save: whatever
    // marked it changed, nothing is asked and the mark is dropped.
    if (editState().SimulationMode) {
        d.DrawingChanged = False;
        return platform::vbNo;
    }
    const int answer =
        platform::MsgBox(QStringLiteral("The current file has been changed. Do you want to save those changes?"),
                         platform::vbYesNoCancel, QStringLiteral("File Has Changed"));
    if (answer == platform::vbCancel) {
        d.CloseCancelled = True;
    } else if (answer == platform::vbNo) {
        d.DrawingChanged = False;
        // Given up for the drawing that replaces it; a close that is called
        // off gives the mark back itself.
        if (!d.Closing) droppedChangesOf() = d.DrawingsBegun;
    } else if (answer == platform::vbYes) {
        if (d.Closing) d.CloseCancelled = True;
        SaveSchematic();
    }
    return answer;
}

void GiveBackDroppedChanges()
{
    Drawing& d = drawing();
    if (droppedChangesOf() == d.DrawingsBegun) d.DrawingChanged = True;
    droppedChangesOf().reset();
}

bool ChangesSettled()
{
    Drawing& d = drawing();
    if (d.DrawingChanged) {
        PromptSaveChanges();
        d.CloseCancelled = False;
    }
    return !d.DrawingChanged;
}

}  // namespace model
