/*
 * Builds one text line per element or label from the drawing's stored fields, joined by the record
 * separator. deviceRecordLine writes the kind key, then each field the kind's layout names,
 * through fieldText, which picks the stored list by the field's type. labelRecordLine joins a
 * fixed eight fields. Every text field passes through recordField, so no stored text can add a
 * separator, CR or LF to the record.
 */
#include "model/record_lines.h"

#include "platform/numbers.h"
#include "platform/text_codec.h"

#include <initializer_list>

namespace model {
namespace {

// The separator goes only between fields: three fields give two separators, and none leads or
// trails.
QString join(std::initializer_list<QString> fields)
{
    QString line;
    bool first = true;
    for (const QString& f : fields) {
        if (!first) line += platform::RecordSeparator;
        line += f;
        first = false;
    }
    return line;
}

QString num(float value) { return platform::SingleToText(value); }
QString integer(long long value) { return QString::number(value); }

}  // namespace

QString fieldText(const Drawing& d, int i, ElementField field)
{
    // The field's list entry says which typed member of the drawing holds it. Flags are stored in
    // an integer list and written as True or False.
    const FieldList& list = fieldList(field);
    switch (list.type) {
    case FieldType::Single: return num(at(d.*list.singles, i));
    case FieldType::Integer: return integer(at(d.*list.integers, i));
    case FieldType::Long: return integer(at(d.*list.longs, i));
    case FieldType::Text: return recordField(at(d.*list.texts, i));
    case FieldType::Flag: return flagText(at(d.*list.integers, i));
    }
    // A type outside the switch writes an empty field, but its separator is still written.
    return QString();
}

QString recordField(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == platform::RecordSeparator || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

QString flagText(Flag flag) { return flag != 0 ? QStringLiteral("True") : QStringLiteral("False"); }

QString deviceRecordLine(const Drawing& d, int i)
{
    QString line = recordField(at(d.DeviceKind, i));
    // The kind key, not the element's fields, selects the layout, so the fields' order and count
    // follow the kind.
    for (const ElementField f : elementLayout(at(d.DeviceKind, i)).fields) {
        line += platform::RecordSeparator;
        line += fieldText(d, i, f);
    }
    return line;
}

QString labelRecordLine(const Drawing& d, int i)
{
    return join({recordField(at(d.LabelCaption, i)), num(at(d.LabelX, i)), num(at(d.LabelY, i)),
                 integer(at(d.LabelColor, i)), recordField(at(d.LabelFont, i)), num(at(d.LabelFontSize, i)),
                 flagText(at(d.LabelBold, i)), flagText(at(d.LabelItalic, i))});
}

}  // namespace model
