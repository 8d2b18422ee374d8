#pragma once
// The File menu driven on the real main window as a user drives it, for any
// fixture that loads the window: a menu item triggered and its events
// settled, a name typed into the Save As now showing and then Enter; and the
// one-lamp drawing file and the save question that tests of New and Open meet.
#include "dialogs/frm_file.h"
#include "mainwindow/frm_vt.h"

#include <QAction>
#include <QByteArray>
#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

inline const QByteArray OneLamp = QByteArray(
    "8.5x11Portrait\r\n\r\nInsertLamp\xff" "1\xff" "1\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n");

inline const QString SaveQuestion =
    QStringLiteral("The current file has been changed. Do you want to save those changes?");

template <class Fixture>
class WithFileCommands : public Fixture {
protected:
    void TearDown() override
    {
        delete dialogs::frmFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fixture::TearDown();
    }
    void trigger(const QString& item)
    {
        this->form->mnu(item)->trigger();
        Fixture::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Typed into the Save As now showing, then Enter.
    void answerSaveAs(const QString& name)
    {
        dialogs::FrmFile* f = dialogs::frmFile();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->savesDrawingAs());
        f->txtSaveAs->setText(name);
        QTest::keyClick(f->txtSaveAs, Qt::Key_Return);
        Fixture::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace testsupport
