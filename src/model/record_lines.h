#pragma once
// Record lines: the fields of one element or label joined by the record
// separator (U+00FF in memory, the byte 0xFF in files), without CR LF.
// Singles are written as the runtime writes them in the user's locale,
// colours and integers as decimal integers, flags as "True" or "False".
#include "model/drawing.h"
#include "model/element_fields.h"

#include <QString>

namespace model {

// The element's record line from its stored fields: the kind key, then the
// fields of its layout (model/element_fields.h).
QString deviceRecordLine(const Drawing& d, int index);
// One stored field of an element as its record writes it.
QString fieldText(const Drawing& d, int index, ElementField field);
// text, X, Y, colour, font name, font size, bold, italic
QString labelRecordLine(const Drawing& d, int index);

// A text as a record field: the separator, CR and LF would split the record
// or its line when read back, so each of them is written as a blank.
QString recordField(const QString& text);
// "True" for any non-zero flag, else "False".
QString flagText(Flag flag);

}  // namespace model
