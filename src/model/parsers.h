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

namespace model {

// The open drawing. Its label and picture controls follow the counts.
void ParseDeviceStrings();
void ParseLabelStrings();
void ParsePictureStrings();

// Any model, such as the file dialog's preview. Only the open drawing has
// label and picture controls.
void ParseDeviceStrings(Drawing& d);
void ParseLabelStrings(Drawing& d);
void ParsePictureStrings(Drawing& d);

// A picture record's file name is outside input: only a plain name (not
// empty, not "." or "..", no folder or drive separators, no wildcards, no
// NUL) may name a file inside the picture folder.
bool isPlainFileName(const QString& name);

}  // namespace model
