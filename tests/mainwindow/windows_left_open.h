#pragma once
// The windows that act on the open drawing, each opened from the main
// window's menu as a user opens it and, while it is still open, used as the
// user would use it: the "Document Layout" dialog's Landscape and Apply, the
// print dialog's Print, the picture dialog's "Logo.bmp", the Open dialog's
// "Other.vtd", and Text Properties' Apply of a new caption.
//
// prepareWindowsLeftOpen() writes "Logo.bmp" and "Other.vtd" into
// "Drawings" and puts a fake printer in place of the current one. The
// drawing needs a label for Text Properties (addLabelAndSave), the first,
// which opening it selects.
#include "app/folders.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_layout.h"
#include "dialogs/frm_printer.h"
#include "dialogs/frm_text_props.h"
#include "mainwindow/file_dialog_choice.h"
#include "mainwindow/frm_vt.h"
#include "model/drawing.h"
#include "model/drawing_files.h"
#include "model/labels.h"
#include "model/selection_ops.h"
#include "platform/printer.h"
#include "platform/printer_fake.h"
#include "support/file_bytes.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <memory>
#include <ostream>
#include <vector>

namespace testsupport {

struct WindowLeftOpen {
    const char* what;
    const char* menuItem;          // the main window's item that opens it
    std::function<bool()> shown;   // the window is still there
    std::function<void()> use;     // what the user then does in it
};

inline void PrintTo(const WindowLeftOpen& row, std::ostream* out) { *out << row.what; }

// A test name made of the window's name: its letters and digits.
inline std::string windowTestName(const WindowLeftOpen& row)
{
    std::string name;
    for (const char* c = row.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

inline void runWindowEvents()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline const std::vector<WindowLeftOpen>& windowsActingOnTheDrawing()
{
    static const std::vector<WindowLeftOpen> rows = {
        {"Document Layout", "mnuLayoutMore",
         [] { return dialogs::frmLayout() && dialogs::frmLayout()->isVisible(); },
         [] {
             dialogs::frmLayout()->optOrient[1]->click();  // Landscape
             dialogs::frmLayout()->cmdOK->click();         // Apply
         }},
        {"the print dialog", "mnuFilePrintCircuit1",
         [] { return dialogs::frmPrinter() && dialogs::frmPrinter()->isVisible(); },
         [] { dialogs::frmPrinter()->cmdPrint->click(); }},
        {"the picture dialog", "mnuInsertPicture",
         [] {
             return dialogs::frmFile() && dialogs::frmFile()->isVisible() && dialogs::fileDialog().FileDialogMode == 5;
         },
         [] { chooseInFileDialog(QStringLiteral("Logo.bmp")); }},
        {"the Open dialog", "mnuFileOpen",
         [] {
             return dialogs::frmFile() && dialogs::frmFile()->isVisible() && dialogs::fileDialog().FileDialogMode == 0;
         },
         [] { chooseInFileDialog(QStringLiteral("Other.vtd")); }},
        {"Text Properties", "mnuEditTextProps",
         [] { return dialogs::frmTextProps() && dialogs::frmTextProps()->isVisible(); },
         [] {
             dialogs::frmTextProps()->txtCaption->setText(QStringLiteral("APPLIED"));
             dialogs::frmTextProps()->cmdOKTextProps->click();
         }},
    };
    return rows;
}

inline void prepareWindowsLeftOpen()
{
    const QString drawings = app::folders().DrawingsFolder;
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(drawings + QStringLiteral("Logo.bmp")));
    writeBytes(drawings + QStringLiteral("Other.vtd"),
               QByteArray("8.5x11Portrait\r\n\r\nInsertLamp\xff" "2.5\xff" "3\xff" "0\xff\xff" "1\xff" "1\xff" "0\xff"
                          "False\r\n\r\n"));
    platform::installPrinter(std::make_unique<platform::FakePrinter>());
}

// The drawing given the label "K1" and saved as name in "Drawings".
inline void addLabelAndSave(const QString& name)
{
    model::Drawing& d = model::drawing();
    QString text = QStringLiteral("K1");
    float x = 3.0f, y = 2.0f;
    std::int32_t colour = 0;
    model::AddTextLabel(text, x, y, colour, model::False);
    d.CurrentFolder = app::folders().DrawingsFolder;
    d.CurrentFile = name;
    model::SaveSchematic();
    ASSERT_EQ(d.DrawingChanged, model::False);
}

// The fake printer's documents printed so far.
inline int documentsPrinted()
{
    auto* printer = dynamic_cast<platform::FakePrinter*>(&platform::Printer());
    return printer ? printer->documentsEnded() : -1;
}

// Opens the window of row from the main window's menu; Text Properties for
// the drawing's first label, selected.
inline void openWindow(mainwindow::FrmVT& form, const WindowLeftOpen& row)
{
    model::Drawing& d = model::drawing();
    if (QLatin1String(row.menuItem) == QLatin1String("mnuEditTextProps")) {
        ASSERT_GT(d.LabelCount, 0);
        d.LabelSelected.at(0) = model::True;
        d.EditedLabel = 0;
        model::UpdateSelectionStatus();
    }
    form.mnu(QLatin1String(row.menuItem))->trigger();
    runWindowEvents();
    ASSERT_TRUE(row.shown()) << row.what;
}

// The windows that tests open, gone.
inline void deleteWindowsLeftOpen()
{
    delete dialogs::frmFile();
    delete dialogs::frmLayout();
    delete dialogs::frmPrinter();
    delete dialogs::frmTextProps();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::installPrinter(nullptr);
}

}  // namespace testsupport
