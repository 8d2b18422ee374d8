/*
 * Lists the installed font families, with Arial always among them, and builds fonts at fractional
 * point sizes.
 */
#include "platform/fonts.h"

#include <QFontDatabase>

namespace platform {

QStringList fontFamilies()
{
    QStringList families = QFontDatabase::families();
    // Arial is appended only when the database lacks it, so it is never listed twice.
    if (!families.contains(QStringLiteral("Arial"))) families << QStringLiteral("Arial");
    return families;
}

QFont fontOf(const QString& family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

}  // namespace platform
