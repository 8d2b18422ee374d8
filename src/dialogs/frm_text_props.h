#pragma once
// frmTextProps, "Text Properties": the text of the current label and the
// font name, size, bold and italic of every selected label; Make Default
// sets the font that new labels take for the rest of the run. The main
// window fills it from the current label before showing it. Not modal;
// created when first shown and discarded when it closes.
//
// While it stays open the user may select other labels, edit them in the
// text box, drag, delete, undo or open another drawing. Apply therefore acts
// on the labels the dialog was filled for, never on whatever is selected
// when it is pressed, and only while each of them still holds what it held
// then: otherwise it changes nothing and says so, so that it never takes
// back a later edit.
#include "model/label_edit.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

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
    // Binds Apply to the labels as they stand now: the current label, whose
    // caption the dialog shows, and the selected ones, or with none selected
    // the current label alone. The opener calls it each time it fills the
    // dialog.
    void takeLabels();

    // A label Apply acts on: its edit, begun when the dialog was filled, and
    // its text then, which names it when Apply refuses.
    struct OpenedLabel {
        model::LabelEdit edit;
        QString caption;
    };
    // The label whose text the dialog shows, which Apply gives the caption
    // (none while the caption box is off), and the labels it gives the font.
    std::optional<OpenedLabel> CaptionLabel;
    std::vector<OpenedLabel> FontLabels;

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
