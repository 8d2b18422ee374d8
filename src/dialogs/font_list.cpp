/*
 * Refills a combo box with the installed font family names, sorted case-insensitively with equal
 * names kept in reported order, and restores its text.
 */
#include "dialogs/font_list.h"

#include "platform/fonts.h"

#include <QComboBox>

#include <algorithm>

namespace dialogs {

void LoadFontNames(QComboBox& box)
{
    const QString text = box.currentText();
    QStringList names = platform::fontFamilies();
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    box.clear();
    box.addItems(names);
    box.setEditText(text);
}

}  // namespace dialogs
