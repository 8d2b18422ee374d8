#pragma once
// Moving a user's files from the data folder of an older installation into
// the data folder under the documents folder. The old data folder is
// "Voltrane" in the local application-data folder, else in the roaming one,
// else in the home folder. Files already in the target are counted as
// duplicates and not copied; message boxes give the counts.
namespace app {

// Drawings (".vtd") and bitmaps (".bmp") into "Voltrane/Drawings" and
// "Voltrane/Bitmaps" under the documents folder.
void ExportDrawings();
// Symbol definitions (".uds") and button pictures (".bmp") into
// "Voltrane/User Symbols" under the documents folder; the names of the
// definitions copied are appended to the default library's list, the
// "User Symbols.lib" that start-up installs in the data folder.
void ExportUserSymbols();

}  // namespace app
