#pragma once
// frmPrinters, "Printers and Options": chooses the printer the program prints
// on and the print line weight, for the rest of the run or as the default
// kept in the preferences file. Not modal; created on each opening and
// discarded when it closes.
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace platform {
class CanvasSurface;
}

namespace dialogs {

class FrmPrinters final : public QWidget {
    Q_OBJECT

public:
    explicit FrmPrinters(QWidget* parent = nullptr);
    ~FrmPrinters() override;

    void Form_Load();
    void cmbLineWeight_Click(int index);
    void cmdPrinter_Click();
    void cmdDefaultPrinter_Click();
    void cmdExit_Click();

    QLabel* lblMain = nullptr;
    QPushButton* cmdExit = nullptr;
    QComboBox* cmbPrinters = nullptr;
    QPushButton* cmdPrinter = nullptr;
    QPushButton* cmdDefaultPrinter = nullptr;
    std::array<QLabel*, 2> lblLineWeight{};
    QComboBox* cmbLineWeight = nullptr;
    platform::CanvasSurface* picLineWeight = nullptr;

private:
    void drawSample();
    void showWeightCaption();
};

// The dialog while it is open, else nullptr.
FrmPrinters* frmPrinters();
// Options > Printer Options: creates, loads and shows the dialog, or brings
// the open one up again.
void showFrmPrinters();

// "Line Weight = 2, Thin": the caption of the weight sample.
QString lineWeightCaption(int weight);

}  // namespace dialogs
