#pragma once
// The file dialog driven as a user drives it, offscreen: a drawing file to
// find in a folder, the dialog opened for a purpose, and the event loop
// turned until closed windows are gone.
#include "app/folders.h"
#include "dialogs/file_lists.h"
#include "dialogs/frm_file.h"
#include "support/fake_window.h"
#include "support/file_bytes.h"
#include "model/drawing.h"
#include "platform/files.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

// One normally open contact at (2.5, 3) on a letter page: a drawing file
// byte for byte as the program writes it.
inline QByteArray contactDrawing(const char* layout = "8.5x11Portrait")
{
    return QByteArray(layout) +
           QByteArray("\r\n\r\nInsertContactNO\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff" "False\r\n\r\n");
}

inline void writeFile(const QString& path, const QByteArray& bytes) { writeBytes(path, bytes); }
inline QByteArray bytesOf(const QString& path) { return readBytes(path); }

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The drawing files reach the real file dialog through the window.
        testsupport::fakeWindow().useRealFileDialog = true;
        model::drawing().CurrentFolder = app::folders().DrawingsFolder;
    }

    // Opens the dialog for the purpose set beforehand and shows it.
    dialogs::FrmFile& open()
    {
        dialogs::FrmFile& f = dialogs::ShowFileDialog();
        settle();
        return f;
    }
    dialogs::FrmFile& openForDrawing()
    {
        dialogs::fileDialog().FileDialogMode = 0;
        return open();
    }
    dialogs::FrmFile& openForSaveAs()
    {
        model::drawing().SaveAsPending = model::True;
        return open();
    }

    static QString drawings() { return app::folders().DrawingsFolder; }
    static bool dialogOpen() { return dialogs::frmFile() != nullptr; }

    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    // A click on a file list entry, as the user makes it.
    static void clickFile(dialogs::FrmFile& f, const QString& name, bool twice = false)
    {
        const QList<QListWidgetItem*> items = f.FileList1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QPoint at = f.FileList1->visualItemRect(items.first()).center();
        QTest::mouseClick(f.FileList1->viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(f.FileList1->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    static void typeName(dialogs::FrmFile& f, const QString& text)
    {
        f.txtSaveAs->selectAll();
        f.txtSaveAs->setFocus();
        QTest::keyClicks(f.txtSaveAs, text);
    }

private:
};

}  // namespace testsupport
