#pragma once
// frmPrinter, "Printer Options": the print dialog. It picks the printer and
// the number of copies and starts printing the open drawing; while a run
// goes on its caption counts the copies and Cancel Print stops the run
// before its next copy. Not modal; the run closes it at its end.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class FrmPrinter final : public QWidget {
    Q_OBJECT

public:
    explicit FrmPrinter(QWidget* parent = nullptr);
    ~FrmPrinter() override;

    void Form_Load();
    // KeyAscii is set to 0 for a character the copies box does not take.
    void txtCopies_KeyPress(int& KeyAscii);
    void txtCopies_KeyDown(int KeyCode, int Shift);
    void cmdPrint_Click();
    void cmdCancelPrint_Click();

    QLabel* lblPrinter = nullptr;
    QComboBox* cmbPrinters = nullptr;
    QLabel* lblCopies = nullptr;
    QLineEdit* txtCopies = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancelPrint = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog while it is open, else nullptr.
FrmPrinter* frmPrinter();
// What a print run changes on the dialog while it is open.
bool PrintDialogShown();
void SetPrintDialogCaption(const QString& caption);
void ClosePrintDialog();
// File > Print Circuit: creates, loads and shows the dialog, or brings the
// open one up again without filling its list anew.
void showFrmPrinter();

}  // namespace dialogs
