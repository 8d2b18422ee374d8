#pragma once
// frmLayout, "Document Layout": chooses the drawing's page, one of twelve
// sizes in portrait or landscape, with a scaled preview of the page. Apply
// makes the chosen layout key the drawing's page layout and lays the canvas
// out anew; Exit Without Changing leaves everything as it was. Not modal;
// created on each opening and discarded when it closes.
#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dialogs {

class FrmLayout final : public QWidget {
    Q_OBJECT

public:
    explicit FrmLayout(QWidget* parent = nullptr);
    ~FrmLayout() override;

    void Form_Load();
    void optOrient_Click(int Index);
    void optSize_Click(int Index);
    void cmdOK_Click();
    void cmdExit_Click();

    QGroupBox* framOrient = nullptr;
    std::array<QRadioButton*, 2> optOrient{};
    QGroupBox* framSize = nullptr;
    std::array<QRadioButton*, 12> optSize{};
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdOK = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* framPreview = nullptr;
    QFrame* picPreview = nullptr;
    QLabel* lblSize = nullptr;
    QFrame* shpStyle = nullptr;

private:
    // Shows the preview's page shape and size label where the page layout
    // routine put them, in the box's units.
    void showPreview();
    // The pending key made of the two chosen options, then previewed.
    void previewChoice();
};

// The dialog while it is open, else nullptr.
FrmLayout* frmLayout();
// Layout > More Choices: creates, loads and shows the dialog, or brings the
// open one up again.
void showFrmLayout();

}  // namespace dialogs
