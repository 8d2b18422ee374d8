/*
 * Writes and reads the text of user-symbol definitions. SymbolDefinitionLines turns each staged
 * element, then each label, into a colon-joined record of unscaled offsets, and JoinDefinition
 * ends every record with CR LF. On the reading side, CutDefinition splits records into kind and
 * fields, DefinitionRecord::role maps fields to a kind's roles, and the Definition* converters
 * turn fields into numbers, giving zero when a field does not convert. CountDefinitionParts and
 * FitsInDrawing size a definition before it is loaded.
 */
#include "usersymbols/definition.h"

#include "platform/numbers.h"
#include "platform/runtime_error.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace usersymbols {

namespace {

const QString Colon = QStringLiteral(":");
const QString CrLf = QStringLiteral("\r\n");

QString joined(std::initializer_list<QString> parts) { return QStringList(parts).join(Colon); }

// The centre of a half circle or preset arc through (x, y) of radius r.
bool centreOf(std::int16_t direction, float x, float y, float r, float& cx, float& cy)
{
    // Directions 1 to 4 move the centre by r; any other value returns false, and the caller then
    // writes an empty record.
    switch (direction) {
    case 1: cx = x + r, cy = y; return true;
    case 2: cx = x - r, cy = y; return true;
    case 3: cx = x, cy = y + r; return true;
    case 4: cx = x, cy = y - r; return true;
    default: return false;
    }
}

// Mirrors the drawing statements in create_symbol.cpp, but writes plain offsets with no scale
// terms and uses the record kind words of the format.
QString elementLine(const StagingState& s, std::size_t i, float ox, float oy)
{
    const QString& kind = s.SymbolElementKind[i];
    const float x = s.SymbolElementX[i] - ox, y = s.SymbolElementY[i] - oy, r = s.SymbolElementRadius[i];
    const std::int16_t direction = s.SymbolElementDirection[i];
    auto n = DefinitionNumber;
    // As in the drawing statement, a dot's radius is always written as 0.025.
    if (kind == QLatin1String("InsertConnectionPoint")) return joined({"Dot", n(x), n(y), n(0.025f)});
    // Circle records keep the stored left-edge x and always write an aspect of "1".
    if (kind == QLatin1String("InsertCircle")) return joined({"Circle", n(x), n(y), n(r), "1"});
    if (kind == QLatin1String("InsertSolidCircle")) return joined({"SolidCircle", n(x), n(y), n(r), "1"});
    if (kind == QLatin1String("InsertSavedLine"))
        return joined({"Line", n(s.SymbolElementX1[i] - ox), n(s.SymbolElementY1[i] - oy),
                       n(s.SymbolElementX2[i] - ox), n(s.SymbolElementY2[i] - oy)});
    if (kind == QLatin1String("InsertSavedSquare"))
        return joined({"Square", n(x), n(y), n(s.SymbolElementX2[i] - ox), n(s.SymbolElementY2[i] - oy)});
    float cx = 0.0f, cy = 0.0f;
    if (kind == QLatin1String("InsertSemiCircle")) {
        // The angle texts of half circles are fixed, point and all.
        static const char* const pairs[] = {"1.5708:4.712388", "4.712388:1.5708", "6.283185:3.1415927",
                                            "3.1415927:6.283185"};
        if (!centreOf(direction, x, y, r, cx, cy)) return {};
        // Indexing with direction - 1 is within the table only because centreOf has just accepted
        // direction 1 to 4.
        return joined({"Arc", n(cx), n(cy), n(r), QLatin1String(pairs[direction - 1])});
    }
    if (kind == QLatin1String("InsertArc")) {
        // A free arc keeps its stored point as the centre and its own angles.
        if (direction == 0)
            return joined({"Arc", n(x), n(y), n(r), n(s.SymbolElementStartAngle[i]), n(s.SymbolElementEndAngle[i])});
        if (!centreOf(direction, x, y, r, cx, cy)) return {};
        // Preset arcs: the quarter turn facing their direction.
        constexpr double q = 3.14159265358979323846 / 4.0;
        // Rows follow direction - 1; direction 2 runs from 7q to q, so its start angle is larger
        // than its end angle.
        static const double angles[4][2] = {{3 * q, 5 * q}, {7 * q, q}, {q, 3 * q}, {5 * q, 7 * q}};
        const double* pair = angles[direction - 1];
        return joined({"Arc", n(cx), n(cy), n(r), n(static_cast<float>(pair[0])), n(static_cast<float>(pair[1]))});
    }
    // An unknown kind gives an empty record; JoinDefinition still ends it with CR LF, and readers
    // skip it because it has no colon.
    return {};
}

QString labelLine(const StagingState& s, std::size_t i, float ox, float oy)
{
    auto n = DefinitionNumber;
    // Bold and italic are written as words that DefinitionBoolean reads back in any case.
    auto flag = [](Flag f) { return f != 0 ? QStringLiteral("True") : QStringLiteral("False"); };
    return joined({"Text", s.SymbolLabelText[i], n(s.SymbolLabelX[i] - ox), n(s.SymbolLabelY[i] - oy),
                   QString::number(s.SymbolLabelColor[i]), s.SymbolLabelFontName[i], n(s.SymbolLabelFontSize[i]),
                   flag(s.SymbolLabelBold[i]), flag(s.SymbolLabelItalic[i])});
}

// The number of a field: a point or a comma as the decimal mark.
float fieldNumber(const QString& field)
{
    // "0,5" becomes "0.5". The callers catch the RuntimeError the conversion raises on text it
    // cannot read.
    QString text = field;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return platform::TextToSingle(text, QLatin1Char('.'));
}

}  // namespace

DefinitionState& definition()
{
    static DefinitionState state;
    return state;
}

// Always uses a point as the decimal mark, so a definition reads the same in every locale.
QString DefinitionNumber(float value) { return platform::SingleToText(value, QLatin1Char('.')); }

QStringList SymbolDefinitionLines(const StagingState& s, float originX, float originY)
{
    QStringList lines;
    // Element records come first and label records after them, whatever order they were staged in.
    for (std::size_t i = 0; i < s.SymbolElementKind.size(); ++i) lines.append(elementLine(s, i, originX, originY));
    for (std::size_t i = 0; i < s.SymbolLabelText.size(); ++i) lines.append(labelLine(s, i, originX, originY));
    return lines;
}

QString JoinDefinition(const QStringList& lines)
{
    QString text;
    // The last line also gets CR LF; without it, CutDefinition and CountDefinitionParts would drop
    // that last record.
    for (const QString& line : lines) text += line + CrLf;
    return text;
}

QString DefinitionRecord::role(int role, int roleCount) const
{
    // With fields {a, b} and roleCount 4: role 0 is a, roles 1 and 2 are empty, and role 3 is b,
    // because the last field always goes to the last role.
    if (fields.isEmpty() || roleCount < 1) return {};
    if (role == roleCount - 1) return fields.last();
    if (role >= 0 && role < roleCount - 1 && role < fields.size() - 1) return fields[role];
    return {};
}

std::vector<DefinitionRecord> CutDefinition(const QString& text)
{
    std::vector<DefinitionRecord> records;
    qsizetype from = 0;
    // The first search starts at 0; each later search starts just past the previous CR LF.
    for (qsizetype end = text.indexOf(CrLf); end >= 0; end = text.indexOf(CrLf, from)) {
        const QString line = text.mid(from, end - from);
        from = end + 2;
        DefinitionRecord r;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // A line without a colon still yields a record, with hasKind false, so the records stay in
        // text order and callers skip it.
        if (colon >= 0) {
            r.hasKind = true;
            r.kind = line.left(colon);
            // Empty parts are kept, so "Line:::" gives empty fields, which the converters turn
            // into 0.
            r.fields = line.mid(colon + 1).split(QLatin1Char(':'));
        }
        records.push_back(std::move(r));
    }
    return records;
}

float DefinitionSingle(const QString& field)
{
    try {
        // Any RuntimeError from the conversion gives 0.0f.
        return fieldNumber(field);
    } catch (const platform::RuntimeError&) {
        return 0.0f;
    }
}

std::int32_t DefinitionLong(const QString& field)
{
    try {
        // A RuntimeError from reading the field or from CLng gives 0.
        return platform::CLng(fieldNumber(field));
    } catch (const platform::RuntimeError&) {
        return 0;
    }
}

bool DefinitionBoolean(const QString& field)
{
    const QString t = field.trimmed();
    // The words are tried first, then a number: "-1" gives true, while "0" and text that cannot be
    // read give false.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    try {
        return fieldNumber(t) != 0.0f;
    } catch (const platform::RuntimeError&) {
        return false;
    }
}

DefinitionParts CountDefinitionParts(const QString& text)
{
    // SemiCircle is counted because the drawing side can read it, even though the writer never
    // produces it.
    static const QStringList drawnKinds{QStringLiteral("Line"),        QStringLiteral("Square"),
                                        QStringLiteral("Circle"),      QStringLiteral("SolidCircle"),
                                        QStringLiteral("Dot"),         QStringLiteral("Arc"),
                                        QStringLiteral("SemiCircle")};
    DefinitionParts parts;
    const QStringView all(text);
    qsizetype from = 0;
    // A record is ended by CR LF; text after the last one is none.
    for (qsizetype end = all.indexOf(CrLf, from); end >= 0; end = all.indexOf(CrLf, from)) {
        const QStringView record = all.mid(from, end - from);
        from = end + CrLf.size();
        // Colonless records and kinds outside both groups are counted in neither total.
        const qsizetype colon = record.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        const QStringView kind = record.left(colon);
        if (kind == QLatin1String("Text")) ++parts.labels;
        else if (drawnKinds.contains(kind)) ++parts.elements;
    }
    return parts;
}

bool FitsInDrawing(const DefinitionParts& parts)
{
    // Elements and labels are limited separately, each to 32767.
    constexpr qsizetype capacity = std::numeric_limits<std::int16_t>::max();
    return parts.elements <= capacity && parts.labels <= capacity;
}

}  // namespace usersymbols
