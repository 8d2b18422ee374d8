#pragma once
// Drawing files (".vtd") and templates (".tpl"): 8-bit text, the layout key,
// CR LF CR LF, the device record lines, CR LF, the label record lines, then
// optionally "///Picture Files///", CR LF and the picture record lines. Files
// last changed before 10 January 2011 have no layout line. The pictures of a
// drawing travel in a folder beside it named as the file less its extension.
#include "platform/runtime_error.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace model {

// Day 40553 is 10 January 2011: older drawing files have no layout line.
inline constexpr float LayoutLineDay = 40553.0f;

// A drawing text cut into its layout key (none when the text does not say),
// its device section and the rest (labels, and in a drawing file the
// picture section). Where the text has no blank line, the cut leaves a line
// or the whole text out of every part; textLeftOut says that more than
// blanks was left out.
struct DrawingTextParts {
    std::optional<QString> layoutKey;
    QString devices;
    QString remainder;
    bool textLeftOut = false;
};
DrawingTextParts splitDrawingText(const QString& text, float fileDate);

// A drawing file read whole, with its modification date as a day number.
struct DrawingFileText {
    QString text;
    float date = 0.0f;
};
// Larger than any drawing the program can hold (32 767 records a list): such
// a file is refused before it is read.
inline constexpr qint64 MaxDrawingFileBytes = 32 * 1024 * 1024;
// A file that cannot be a drawing, with a message that names it: one larger
// than MaxDrawingFileBytes (error 7), or one holding a NUL byte or, among
// more than blanks, nothing that is a drawing's (error 13). Drawing files
// are text: no section of one holds a NUL, while pictures, archives,
// programs and other binary files all do; and a letter or other text holds
// no layout key and no record.
struct NotADrawingFile : platform::RuntimeError {
    using platform::RuntimeError::RuntimeError;
};
// A text that may be a drawing: only blanks (an empty drawing), or a line
// that is a layout key, the picture section's marker or a record that the
// readers may take (looksLikeRecord).
bool mayBeDrawingText(QStringView text);
// Raises NotADrawingFile for a file that cannot be a drawing.
DrawingFileText readDrawingFile(const QString& path);

// Writes the open drawing to CurrentFolder and CurrentFile, or starts Save As
// when it is untitled, named as a demonstration drawing or was not read whole
// from its file; then carries out a pending new drawing, a pending open or
// the closing. The file is replaced whole: a failure leaves the old file as
// it was. In symbol design mode and in a simulation it writes nothing: the
// design area and the frames are no drawings of the user's.
void SaveSchematic();
// The Save As of the file dialog: the name the user chose (and agreed to
// overwrite), where even a drawing not read whole from it is written.
void SaveSchematicAs(const QString& folder, const QString& file);
// Opens CurrentFolder and CurrentFile (or the temporary drawing for the
// reload after symbol design mode). A file that cannot be read leaves the
// open drawing and its name as they were. True when the drawing was read
// and shown.
bool OpenDrawing();
// The open drawing is named as a demonstration drawing ("Demo1.vtd",
// "Demo2.vtd"), in any folder: the one shipped beside the program or the
// user's copy in "Drawings". It is saved only under a new name, chosen in
// "Drawings".
bool isDemoDrawing();
// Opens the demonstration drawing name shipped beside the program, or says
// "Demo file not found".
void OpenDemoDrawing(const QString& name);
// Asks whether to save a changed drawing: Yes saves, No drops the changes,
// Cancel calls off the closing. The outcome is read from DrawingChanged and
// CloseCancelled; the answer is returned for a caller that must tell a Yes
// whose Save As now waits from a Cancel. A simulation's frame is never
// asked about: its changed mark is dropped, as a No drops it.
int PromptSaveChanges();
// A No to the save question drops the changes only so that the command that
// asked may replace the drawing. A command that ends with that drawing still
// on the canvas (the open dialog closed with nothing opened, a file that
// could not be read, a demonstration drawing or a crash copy that could not
// be opened, a simulation whose first frame did not open) calls this: the
// drawing is marked changed again, as it is still the only copy of that work.
// Once another drawing has replaced it, the drawing is saved, or the question
// is asked again, nothing is given back.
void GiveBackDroppedChanges();
// The save question on behalf of a command that replaces the drawing, asked
// only for a changed drawing. True when the command may go on: the drawing
// is unchanged now (saved, or its changes dropped). A Cancel, a failed save,
// or a Save As now waiting for a name stop the command; a Cancel calls off
// this command only, never a close.
bool ChangesSettled();

// Clears away what saves of drawings and templates that a crash cut short
// left in folder (platform::recoverReplacementsIn): only the leftovers of
// ".vtd" and ".tpl" files, in any letter case as the file dialog lists them.
// Other files' leftovers, such as a user symbol save's staged files and
// marker, are their own writers' to finish or undo.
void recoverDrawingSaves(const QString& folder);

// Notes the drawing's present name as the one a failed open gives back;
// forgetDrawingName() makes it untitled.
void rememberDrawingName();
void forgetDrawingName();

// Writes a whole drawing file, replacing the old one only once the new one is
// complete (platform::replaceFile). Tests put a failing writer in its place.
using DrawingFileWriter = std::function<void(const QString& path, const QByteArray& bytes)>;
void setDrawingFileWriter(DrawingFileWriter writer);
void resetDrawingFileWriter();
void writeDrawingFile(const QString& path, const QByteArray& bytes);

}  // namespace model
