#include "model/record_lines.h"

#include "platform/numbers.h"
#include "platform/text_codec.h"

#include <initializer_list>

namespace model {
namespace {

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
    const QString& kind = at(d.DeviceKind, i);
    const QString key = recordField(kind);
    const QString colour = integer(at(d.DeviceColor, i));
    const QString text = recordField(at(d.DeviceText, i));
    if (kind == QLatin1String("InsertSavedLine"))
        return join({key, num(at(d.DeviceX1, i)), num(at(d.DeviceY1, i)), num(at(d.DeviceX2, i)),
                     num(at(d.DeviceY2, i)), colour, text});
    const QString x = num(at(d.DeviceX, i));
    const QString y = num(at(d.DeviceY, i));
    if (kind == QLatin1String("InsertSavedSquare"))
        return join({key, x, y, num(at(d.DeviceX2, i)), num(at(d.DeviceY2, i)), colour, text});
    if (kind == QLatin1String("InsertCircle") || kind == QLatin1String("InsertSolidCircle"))
        return join({key, x, y, num(at(d.DeviceRadius, i)), colour, text, num(at(d.DeviceAspect, i))});
    if (kind == QLatin1String("InsertSemiCircle"))
        return join({key, x, y, num(at(d.DeviceRadius, i)), integer(at(d.DeviceDirection, i)), colour, text});
    if (kind == QLatin1String("InsertArc"))
        return join({key, x, y, num(at(d.DeviceRadius, i)), integer(at(d.DeviceDirection, i)), colour, text,
                     num(at(d.DeviceStartAngle, i)), num(at(d.DeviceEndAngle, i)), num(at(d.DeviceAspect, i))});
    return join({key, x, y, colour, text, num(at(d.DeviceScaleX, i)), num(at(d.DeviceScaleY, i)),
                 integer(at(d.DeviceRotation, i)), flagText(at(d.DeviceFlag, i))});
}

QString labelRecordLine(const Drawing& d, int i)
{
    return join({recordField(at(d.LabelCaption, i)), num(at(d.LabelX, i)), num(at(d.LabelY, i)),
                 integer(at(d.LabelColor, i)), recordField(at(d.LabelFont, i)), num(at(d.LabelFontSize, i)),
                 flagText(at(d.LabelBold, i)), flagText(at(d.LabelItalic, i))});
}

}  // namespace model
