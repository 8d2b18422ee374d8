#pragma once
// The definition of a user symbol: a short text of records, one per part,
// each a kind word and its fields joined by colons, every line ended by
// CR LF; coordinates are offsets in inches from the insertion point, y
// growing downwards, stored unscaled.
//
//   Dot:x:y:r                 Circle:x:y:r:aspect (x the left edge)
//   SolidCircle:x:y:r:aspect  Line:x1:y1:x2:y2     Square:x1:y1:x2:y2
//   Arc:x:y:r:start:end       Text:text:x:y:colour:font:size:bold:italic
//
// Numbers are written with a point whatever the locale (up to seven
// significant digits, the exponent form below 0.0001); the reader also takes
// a comma as the decimal mark, as files written elsewhere may hold it.
#include "usersymbols/staging.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace usersymbols {

// The text of the symbol being created and its records one per entry.
struct DefinitionState {
    QString SymbolDefinitionText;
    QStringList SymbolDefinitionLines;
    std::int16_t SymbolDefinitionLineCount = 0;
};
DefinitionState& definition();

// A number as a definition stores it: "0.5", "-0.125", "2", "2.384186E-07".
QString DefinitionNumber(float value);

// The records of the staged elements and then of the staged labels, with
// (originX, originY) the insertion point; an element that gives no record
// gives an empty entry.
QStringList SymbolDefinitionLines(const StagingState& s, float originX, float originY);
// Every line followed by CR LF.
QString JoinDefinition(const QStringList& lines);

// One record cut into its kind (the text before the first colon) and its
// fields (the rest cut at every colon). A record without a colon has no kind.
struct DefinitionRecord {
    QString kind;
    QStringList fields;
    bool hasKind = false;

    // The text filling role `role` of a kind with `roleCount` roles: field k
    // fills role k below the last; the text after the last colon always
    // fills the last role; fields between are ignored. Empty when no field
    // fills the role.
    QString role(int role, int roleCount) const;
};
// The records of a definition in text order: each CR LF ends one; text after
// the last CR LF is not a record.
std::vector<DefinitionRecord> CutDefinition(const QString& text);

// How many drawing elements and labels placing a definition adds at the
// least: one per record of a drawn kind, one label per "Text" record.
struct DefinitionParts {
    qsizetype elements = 0;
    qsizetype labels = 0;
};
DefinitionParts CountDefinitionParts(const QString& text);
// True when an empty drawing can hold every part of the definition.
bool FitsInDrawing(const DefinitionParts& parts);

// Field conversions; a field that does not convert gives 0 (False).
float DefinitionSingle(const QString& field);
std::int32_t DefinitionLong(const QString& field);
bool DefinitionBoolean(const QString& field);

}  // namespace usersymbols
