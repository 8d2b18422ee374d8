#include "dialogs/frm_printers.h"

#include "app/error_report.h"
#include "app/preferences.h"
#include "dialogs/dialog_window.h"
#include "platform/numbers.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/surface_canvas.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace dialogs {

namespace {

QPointer<FrmPrinters>& instance()
{
    static QPointer<FrmPrinters> form;
    return form;
}

const QString NoDefaultPrinter = QStringLiteral("No Default Printer Found");

// Weights map to words in pairs; any other value gives an empty word, so weight 4 reads "Line
// Weight = 4, Medium" and weight 0 reads "Line Weight = 0, ".
QString weightWord(int weight)
{
    if (weight == 1 || weight == 2) return QStringLiteral("Thin");
    if (weight == 3 || weight == 4) return QStringLiteral("Medium");
    if (weight == 5 || weight == 6) return QStringLiteral("Heavy");
    return QString();
}

// The first installed printer whose device name is the text exactly becomes
// current; the name it had, or nothing when none matched.
std::optional<QString> choosePrinter(const QString& text)
{
    // The comparison is exact, so a name that differs only in case does not match.
    for (const QString& name : platform::printerNames()) {
        if (name == text) {
            platform::setCurrentPrinter(name);
            return name;
        }
    }
    return std::nullopt;
}

void setPreferenceLine(int line, const QString& text)
{
    QStringList& lines = app::preferences().PreferenceLines;
    // The list is not grown: with fewer than 25 preference lines the default button stops at its
    // first write, and since this is no printer error the failure is silent.
    if (line >= lines.size()) platform::raiseError(platform::err::SubscriptOutOfRange);
    lines[line] = text;
}

// The save buttons: a printer error says so, any other failure ends the
// handler silently; the dialog stays open either way.
void saveButtonFailed()
{
    const platform::RuntimeError e = platform::currentError(std::current_exception());
    // Errors other than a printer error are dropped without a message.
    if (e.Number == platform::err::PrinterError) platform::MsgBox(QStringLiteral("Printers not found"));
}

}  // namespace

QString lineWeightCaption(int weight)
{
    return QStringLiteral("Line Weight = ") + QString::number(weight) + QStringLiteral(", ") + weightWord(weight);
}

FrmPrinters* frmPrinters() { return instance().data(); }

void showFrmPrinters() { showSingleDialog(instance()); }

FrmPrinters::FrmPrinters(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrinters"));
    setUpDialogWindow(this, QStringLiteral("Printers and Options"), 3450, 3030);
    lblMain = placeControl<QLabel>(this, "lblMain", 435, 180, 2565, 195,
                                   QStringLiteral("Select from Available Printers Below"));
    lblMain->setAlignment(Qt::AlignCenter);
    lblMain->adjustSize();
    cmdExit = placeControl<QPushButton>(this, "cmdExit", 180, 540, 3075, 315, QStringLiteral("Exit Without Changing"));
    cmbPrinters = placeEditableCombo(this, "cmbPrinters", 180, 960, 3075, 315);
    cmdPrinter = placeControl<QPushButton>(this, "cmdPrinter", 180, 1380, 3075, 315,
                                           QStringLiteral("Save Printer for Current Session Only"));
    cmdDefaultPrinter = placeControl<QPushButton>(this, "cmdDefaultPrinter", 180, 1800, 3075, 315,
                                                  QStringLiteral("Save Printer and Options as Default"));
    lblLineWeight[0] = placeControl<QLabel>(this, "lblLineWeight(0)", 180, 2220, 855, 195, QStringLiteral("Line Weight"));
    lblLineWeight[0]->adjustSize();
    lblLineWeight[1] =
        placeControl<QLabel>(this, "lblLineWeight(1)", 1500, 2220, 1425, 195, QStringLiteral("Line Weight Sample"));
    cmbLineWeight = placeEditableCombo(this, "cmbLineWeight", 180, 2520, 1155, 315);

    picLineWeight =
        new platform::CanvasSurface(this, platform::SurfaceKind::PictureBox, QStringLiteral("picLineWeight"));
    picLineWeight->setObjectName(QStringLiteral("picLineWeight"));
    platform::twips::move(picLineWeight, 1500, 2520, 1815, 315);
    // The sample takes the palette's base and text colours, so it looks like an input field.
    picLineWeight->setBackColor(platform::fromQColor(palette().color(QPalette::Base)));
    picLineWeight->setForeColor(platform::fromQColor(palette().color(QPalette::Text)));
    // Drawing is kept, so the sample survives repaints without being drawn again.
    picLineWeight->setAutoRedraw(true);
    picLineWeight->Scale(0.0f, 0.0f, 181.5f, 315.0f);

    connect(cmbLineWeight, &QComboBox::activated, this, [this](int index) { cmbLineWeight_Click(index); });
    connect(cmdPrinter, &QPushButton::clicked, this, [this] { cmdPrinter_Click(); });
    connect(cmdDefaultPrinter, &QPushButton::clicked, this, [this] { cmdDefaultPrinter_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    useDialogKeys(this, cmdExit);
}

FrmPrinters::~FrmPrinters() = default;

void FrmPrinters::drawSample()
{
    // A weight below 1, which only an edited preferences file can hold, is
    // shown at the thinnest line; the caption still tells the value.
    picLineWeight->setDrawWidth(std::max<std::int16_t>(app::preferences().PrintLineWeight, 1));
    picLineWeight->Line(0.0f, 0.5f, 10.0f, 0.5f);
}

void FrmPrinters::showWeightCaption()
{
    lblLineWeight[1]->setText(lineWeightCaption(app::preferences().PrintLineWeight));
    lblLineWeight[1]->adjustSize();
}

void FrmPrinters::Form_Load()
{
    const app::Preferences& p = app::preferences();
    // 1. A printer list that cannot be read leaves the box empty.
    QStringList names;
    // If the read fails, any names it had already gathered are dropped, so no part of a list is
    // shown.
    if (!app::ReportAndStop(QStringLiteral("Printers and Options"), [&] { names = platform::printerNames(); }))
        names.clear();
    cmbPrinters->addItems(names);
    // 2-5.
    for (int weight = 1; weight <= 6; ++weight) cmbLineWeight->addItem(QString::number(weight));
    // The edit text shows the stored weight even when it is none of the six listed items.
    cmbLineWeight->setEditText(QString::number(p.PrintLineWeight));
    drawSample();
    showWeightCaption();
    // 6. The remembered printer when it is installed.
    for (int i = 0; i < cmbPrinters->count(); ++i) {
        if (cmbPrinters->itemText(i) == p.PrinterName) {
            cmbPrinters->setEditText(cmbPrinters->itemText(i));
            break;
        }
        cmbPrinters->setEditText(NoDefaultPrinter);
    }
    // With no printers the loop never runs, so the box is left blank instead of showing the
    // notice.
    if (cmbPrinters->count() == 0) cmbPrinters->setEditText(QString());
}

void FrmPrinters::cmbLineWeight_Click(int index)
{
    try {
        // The weight is stored in the preferences as soon as it is picked, not only when a save
        // button is pressed.
        app::preferences().PrintLineWeight = platform::CInt(platform::TextToDouble(cmbLineWeight->itemText(index)));
        // Clearing first keeps a thinner new line from being drawn over the thicker old one.
        picLineWeight->Cls();
        drawSample();
        showWeightCaption();
    } catch (...) {
        app::ReportError(QStringLiteral("Line Weight"), platform::currentError(std::current_exception()));
    }
}

void FrmPrinters::cmdPrinter_Click()
{
    const QString text = cmbPrinters->currentText();
    try {
        // The message appears only for an installed printer, but the typed text is recorded as the
        // printer name either way.
        if (const std::optional<QString> chosen = choosePrinter(text))
            platform::MsgBox(*chosen + QStringLiteral(" saved for current session."));
        app::Preferences& p = app::preferences();
        p.PrinterName = text;
        p.PrinterOption = 0;
    } catch (...) {
        saveButtonFailed();
        return;
    }
    close();
}

void FrmPrinters::cmdDefaultPrinter_Click()
{
    const QString text = cmbPrinters->currentText();
    try {
        const std::optional<QString> chosen = choosePrinter(text);
        app::Preferences& p = app::preferences();
        p.PrinterName = text;
        setPreferenceLine(22, QStringLiteral("Reserve Bit 22:") + text);
        p.PrinterOption = 0;
        setPreferenceLine(23, QStringLiteral("Reserve Bit 23:0"));
        p.SavedLineWeight = p.PrintLineWeight;
        setPreferenceLine(24, QStringLiteral("Reserve Bit 24:") + QString::number(p.SavedLineWeight));
        // The confirmation follows a write that succeeded; a failed write
        // has been reported and the dialog stays open for another try.
        if (!app::SaveUserPreferences()) return;
        // The confirmation names the printer only when one matched; with no match the dialog still
        // closes without a message.
        if (chosen) platform::MsgBox(*chosen);
        app::ReadUserPreferences();
    } catch (...) {
        saveButtonFailed();
        return;
    }
    close();
}

// A weight already chosen in the box is not undone here, because it was stored in the preferences
// when it was picked.
void FrmPrinters::cmdExit_Click() { close(); }

}  // namespace dialogs
