#pragma once
// Reading the section texts back into a drawing model: the device, label and
// picture records, in every form the program has written over its life (the
// separators U+00FF, "=FF" and ", ", numbers written with the other decimal
// mark, renamed kind keys, the short records of the oldest files).
//
// Each reader empties its lists first and replaces them completely. It
// reports its own failures (a message box, or ReportError with the stage it
// had reached) and always returns normally; afterwards every list holds at
// least as many entries as its count. The readers draw nothing.
#include "model/drawing.h"

#include <QString>
#include <QStringView>

namespace model {

// The open drawing. Its label and picture controls follow the counts.
void ParseDeviceStrings();
void ParseLabelStrings();
void ParsePictureStrings();

// Any model, such as the file dialog's preview. Only the open drawing has
// label and picture controls. Each says whether it read its text whole:
// false when a line was reported (no separator, a record that does not fit,
// a picture not found) or skipped (text after the last CR LF, pictures of
// the oldest form), so that a save would not write back all the text held.
bool ParseDeviceStrings(Drawing& d);
bool ParseLabelStrings(Drawing& d);
bool ParsePictureStrings(Drawing& d);

// A line that a reader may take for a record, in any of the three
// separators: a device record (a kind key, "Insert" and letters or digits,
// then a separator) or a label or picture record (a first field, then three
// numbers in a row). Whether it reads without a fault is not tested.
bool looksLikeRecord(QStringView line);

// A picture record's file name is outside input: only a plain name (not
// empty, not "." or "..", no folder or drive separators, no wildcards, no
// NUL) may name a file inside the picture folder.
bool isPlainFileName(const QString& name);

}  // namespace model
