#pragma once
// A file chosen in the open file dialog as a user chooses it: a click on its
// name in the file list, then OK.
#include "dialogs/file_lists.h"
#include "dialogs/frm_file.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

inline void chooseInFileDialog(const QString& name)
{
    dialogs::FrmFile* f = dialogs::frmFile();
    ASSERT_NE(f, nullptr);
    const QList<QListWidgetItem*> items = f->FileList1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    const QPoint at = f->FileList1->visualItemRect(items.first()).center();
    QTest::mouseClick(f->FileList1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(f->cmdOpenOK, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testsupport
