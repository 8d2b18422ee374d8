#pragma once
// frmTextProps, "Text Properties": the text of the current label and the
// font name, size, bold and italic of every selected label; Make Default
// sets the font that new labels take for the rest of the run. The main
// window fills it from the current label before showing it. Not modal;
// created when first shown and discarded when it closes.
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class FrmTextProps final : public QWidget {
    Q_OBJECT

public:
    explicit FrmTextProps(QWidget* parent = nullptr);
    ~FrmTextProps() override;

    void Form_Load();
    void cmdSet_Click();
    void cmdOKTextProps_Click();

    QLabel* lblCaption = nullptr;
    QLineEdit* txtCaption = nullptr;
    QLabel* lblFonts = nullptr;
    QComboBox* cmbFonts = nullptr;
    QLabel* lblFontSize = nullptr;
    QComboBox* cmbFontSize = nullptr;
    std::array<QCheckBox*, 2> chkFontStyle{};  // Bold, Italic
    QPushButton* cmdSet = nullptr;
    QPushButton* cmdOKTextProps = nullptr;
};

// The size list, in its order.
const QStringList& fontSizeList();

// The dialog while it is open, else nullptr.
FrmTextProps* frmTextProps();
// The dialog, created and loaded when it is not open; not yet shown.
FrmTextProps& loadFrmTextProps();
// Shows the dialog without making it modal.
void showFrmTextProps();

}  // namespace dialogs
