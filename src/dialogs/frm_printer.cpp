/*
 * Builds the Printer Options dialog and keeps at most one of it, reached through a guarded pointer
 * that the free functions use to test, retitle or close the open dialog. Form_Load fills the
 * printer list and sets the tab order. Key presses in the copies box pass through the event
 * filter, which turns them into character codes for txtCopies_KeyPress and swallows any code that
 * handler zeroes. Print makes the named printer current, stores the copy count in the shared print
 * state and starts the run; Cancel Print marks the run cancelled and closes the dialog.
 */
#include "dialogs/frm_printer.h"

#include "app/error_report.h"
#include "dialogs/dialog_window.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "render/printing.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace dialogs {

namespace {

// QPointer turns null once the dialog object is destroyed, so frmPrinter() then returns nullptr.
QPointer<FrmPrinter>& instance()
{
    static QPointer<FrmPrinter> form;
    return form;
}

// Character codes that the key handlers compare against: the ASCII backspace and carriage return.
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;

}  // namespace

FrmPrinter* frmPrinter() { return instance().data(); }

bool PrintDialogShown()
{
    const FrmPrinter* f = frmPrinter();
    return f && f->isVisible();
}

void SetPrintDialogCaption(const QString& caption)
{
    if (FrmPrinter* f = frmPrinter()) f->setWindowTitle(caption);
}

void ClosePrintDialog()
{
    if (FrmPrinter* f = frmPrinter()) f->close();
}

void showFrmPrinter()
{
    if (showSingleDialog(instance())) instance()->cmdPrint->setFocus();
}

FrmPrinter::FrmPrinter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrinter"));
    setUpDialogWindow(this, QStringLiteral("Printer Options"), 3795, 2760);
    lblPrinter = placeControl<QLabel>(this, "lblPrinter", 300, 240, 3075, 255,
                                      QStringLiteral("Select Printer from List Below"));
    cmbPrinters = placeEditableCombo(this, "cmbPrinters", 300, 720, 3075, 315);
    lblCopies = placeControl<QLabel>(this, "lblCopies", 240, 1260, 1395, 195, QStringLiteral("Number of Copies ="));
    lblCopies->adjustSize();
    txtCopies = placeControl<QLineEdit>(this, "txtCopies", 1800, 1200, 555, 315, QStringLiteral("1"));
    txtCopies->installEventFilter(this);
    cmdPrint = placeControl<QPushButton>(this, "cmdPrint", 2460, 1200, 915, 315, QStringLiteral("Print"));
    cmdCancelPrint =
        placeControl<QPushButton>(this, "cmdCancelPrint", 300, 1680, 3135, 315, QStringLiteral("Cancel Print"));

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancelPrint, &QPushButton::clicked, this, [this] { cmdCancelPrint_Click(); });
}

FrmPrinter::~FrmPrinter() = default;

void FrmPrinter::Form_Load()
{
    // A printer list that cannot be read is reported; the dialog still opens.
    app::ReportAndStop(QStringLiteral("Printer Options"), [this] {
        cmbPrinters->addItems(platform::printerNames());
        cmbPrinters->setEditText(platform::Printer().DeviceName());
    });
    // Print comes first in the tab order and has the focus.
    setTabOrder(cmdPrint, cmbPrinters);
    setTabOrder(cmbPrinters, txtCopies);
    setTabOrder(txtCopies, cmdCancelPrint);
    useDialogKeys(this, cmdCancelPrint);
}

void FrmPrinter::txtCopies_KeyPress(int& KeyAscii)
{
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    // Everything else becomes 0, which makes the event filter swallow the key: '5' (53) is kept,
    // 'a' (97) is zeroed.
    if (!digit && KeyAscii != KeyBackspace) KeyAscii = 0;
}

void FrmPrinter::txtCopies_KeyDown(int KeyCode, int Shift)
{
    // Enter only moves the focus to Print; it does not start printing.
    if (KeyCode == KeyEnter) cmdPrint->setFocus();
}

bool FrmPrinter::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the copies box are filtered; every other event takes the base class
    // path.
    if (watched != txtCopies || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        txtCopies_KeyDown(KeyEnter, 0);
        // Returning true keeps the Enter key from reaching the line edit.
        return true;
    }
    // Only keys that type a character reach the character handler; keys that
    // move the cursor or delete forward act as usual.
    // Tab, Escape and the other control keys do what they do in any window.
    int code = key->key() == Qt::Key_Backspace ? KeyBackspace : 0;
    // A printable character maps to its code, so '7' gives 55; text below space, or no text at
    // all, leaves 0 and the key passes untouched.
    if (!code && !key->text().isEmpty() && key->text().at(0).unicode() >= 0x20) code = key->text().at(0).unicode();
    if (!code) return false;
    int kept = code;
    txtCopies_KeyPress(kept);
    // The key is swallowed exactly when the handler zeroed its code; digits and backspace reach
    // the line edit.
    return kept == 0;
}

void FrmPrinter::cmdPrint_Click()
{
    // The Print pressed while a run lets events through starts no second run.
    if (render::printState().PrintInProgress) return;
    const QString text = cmbPrinters->currentText();
    try {
        // The match is exact; a typed name that matches no installed printer leaves the current
        // printer as it was.
        for (const QString& name : platform::printerNames()) {
            if (name == text) {
                platform::setCurrentPrinter(name);
                break;
            }
        }
        // Any exception from choosing the printer, converting the copies text or printing is
        // reported as "Error Printer", and the dialog stays open.
        render::printState().PrintCopies = platform::CInt(platform::TextToDouble(txtCopies->text()));
        render::PrintDrawing();
    } catch (...) {
        app::ReportError(QStringLiteral("Error Printer"), platform::currentError(std::current_exception()));
    }
}

void FrmPrinter::cmdCancelPrint_Click()
{
    // The cancel mark is kept in the shared print state, so it is still there after the dialog is
    // closed on the next line.
    render::printState().PrintCancelled = -1;
    close();
}

}  // namespace dialogs
