#pragma once
// The favourite-folder manager as a user drives it: an entry clicked in its
// working list, the entries of a list, the buttons it offers.
#include "dialogs/frm_favorites.h"
#include "dialogs/frm_file_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace testsupport {

inline QStringList listEntries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

inline void selectFavorite(dialogs::FrmFavorites& m, int row)
{
    QListWidget* list = (*m.lstFavorites)(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    settle();
}

// The captions of the enabled buttons, sorted.
inline QStringList enabledButtons(const dialogs::FrmFavorites& m)
{
    QStringList out;
    for (const QPushButton* b : m.findChildren<QPushButton*>())
        if (b->isEnabled()) out << b->text();
    out.sort();
    return out;
}

}  // namespace testsupport
