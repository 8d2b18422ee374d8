#pragma once
// The state of the drawing files beside the drawing itself: the loaded
// template, the picture folder of the drawing as opened, the one-time reload
// of the temporary drawing, whether the drawing was read whole, and the
// user's answer to the save question.
#include <QString>

namespace model {

struct FileState {
    // A ".tpl" saved or opened last: its sections start the next drawing opened.
    bool TemplateLoaded = false;
    QString TemplateDevices;
    QString TemplateLabels;

    // The picture section of the drawing as opened, the folder it was read
    // from (ending with '/') and the name of its picture folder there.
    QString PictureBaseFolder;
    QString PictureFolderName;

    // The next open reads the temporary drawing in place of the current file.
    bool UseTempDrawing = false;

    // The drawing was not read whole from the file it is named after: a line
    // was reported or skipped, or text was left out. Saving it there would
    // drop what was not read, so a save asks for a name first; it holds
    // through symbol design mode until another open or a save.
    bool PartlyRead = false;
};

FileState& fileState();

// "Temp_Drawing.vtd" in the temporary-drawing folder (the user's "Data Files").
QString tempDrawingName();

}  // namespace model
