#include "platform/fonts.h"

#include <QFontDatabase>

namespace platform {

QStringList fontFamilies()
{
    QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Arial"))) families << QStringLiteral("Arial");
    return families;
}

}  // namespace platform
