#pragma once
// frmLog, "Error Log": the whole error log "Error Log.txt" as it stood when
// the window was loaded, opened in the desktop's program for text files on
// request, or exported with the open drawing into the data folder for
// sending to support.
#include <QWidget>

class QAction;
class QMenuBar;
class QPlainTextEdit;

namespace dialogs {

class FrmLog final : public QWidget {
    Q_OBJECT

public:
    FrmLog();

    void Form_Load();
    void mnuFileOpen_Click();
    void mnuFileExport_Click();

    QMenuBar* menuBar = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileExport = nullptr;
    QPlainTextEdit* txtLog = nullptr;
};

// The window while it is open, else nullptr.
FrmLog* frmLog();
// Loads the window when it is not open (reading the log), else brings it
// to the front as it is.
void showFrmLog();

}  // namespace dialogs
