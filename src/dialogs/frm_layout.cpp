/*
 * Lets the user pick a page orientation and size and previews the choice before it is applied.
 * Each ticked option stores its index in model::pageView(), previewChoice builds PendingLayout
 * from the size row's tag and the orientation tag, render::PreviewPageLayout works out the
 * preview, and showPreview scales that into the box. Form_Load installs a label-measuring callback
 * in render::layoutPreview(), which the destructor removes, and then ticks the stored options.
 * Apply passes PendingLayout to model::ChoosePageLayout; Exit only closes.
 */
#include "dialogs/frm_layout.h"

#include "dialogs/dialog_window.h"
#include "model/page_layouts.h"
#include "model/page_view.h"
#include "render/page_layout.h"
#include "render/zoom.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace dialogs {

namespace {

// The QPointer turns null once the form is destroyed, so frmLayout() then returns nullptr rather
// than a dangling pointer.
QPointer<FrmLayout>& instance()
{
    static QPointer<FrmLayout> form;
    return form;
}

const char* const OrientTags[] = {"Portrait", "Landscape"};

// The options stand in their rows by the order of the sizes on the page:
// the inch sizes, 17 x 22 after them, then the millimetre sizes.
double sizeRowTop(int index)
{
    // Index 11 (17 x 22) sits at 2100, between the inch sizes at 1800 and 2400. The index must lie
    // in 0..11, one entry per size option.
    static const double tops[12] = {300, 600, 900, 1200, 1500, 1800, 2400, 2700, 3000, 3300, 3600, 2100};
    return tops[index];
}

QString sizeTag(int index)
{
    // Rows of model::pageLayoutRows() are taken in the same order as the twelve size options; at()
    // throws for an index beyond them.
    return QLatin1String(model::pageLayoutRows().at(static_cast<std::size_t>(index)).sizeTag);
}

}  // namespace

FrmLayout* frmLayout() { return instance().data(); }

void showFrmLayout() { showSingleDialog(instance()); }

FrmLayout::FrmLayout(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLayout"));
    setUpDialogWindow(this, QStringLiteral("Document Layout"), 10110, 6990);

    framOrient = placeControl<QGroupBox>(this, "framOrient", 180, 180, 3195, 1035, QStringLiteral("Document Orientation"));
    for (int i = 0; i < 2; ++i) {
        optOrient[i] = placeControl<QRadioButton>(framOrient, "optOrient", 180, 300 + 300 * i, 2175, 255,
                                                  QLatin1String(OrientTags[i]));
        optOrient[i]->setProperty("index", i);
        // toggled fires both for the option being unticked and for the one being ticked, so only
        // the newly ticked option runs its handler.
        connect(optOrient[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optOrient_Click(i);
        });
    }
    framSize = placeControl<QGroupBox>(this, "framSize", 180, 1380, 3195, 4335, QStringLiteral("Available Document Sizes"));
    for (int i = 0; i < 12; ++i) {
        const QString caption = QString::fromUtf8(model::pageLayoutRows().at(static_cast<std::size_t>(i)).caption);
        optSize[i] = placeControl<QRadioButton>(framSize, "optSize", 180, sizeRowTop(i), 2595, 255, caption);
        optSize[i]->setProperty("index", i);
        connect(optSize[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optSize_Click(i);
        });
    }
    cmdExit = placeControl<QPushButton>(this, "cmdExit", 180, 5820, 2055, 315, QStringLiteral("Exit Without Changing"));
    cmdOK = placeControl<QPushButton>(this, "cmdOK", 2340, 5820, 1035, 315, QStringLiteral("Apply"));
    Label1 = placeControl<QLabel>(this, "Label1", 180, 6300, 3195, 495,
                                  QStringLiteral("Note: More sizes may become available in future versions."));
    Label1->setWordWrap(true);

    framPreview = placeControl<QGroupBox>(this, "framPreview", 3600, 180, 6375, 6615, QStringLiteral("Layout Preview"));
    picPreview = placeControl<QFrame>(framPreview, "picPreview", 180, 360, render::LayoutPreviewBoxTwips,
                                      render::LayoutPreviewBoxTwips);
    picPreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The page shape and the size label start at zero size; showPreview places and sizes them.
    shpStyle = placeControl<QFrame>(picPreview, "shpStyle", 0, 0, 0, 0);
    shpStyle->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpStyle->setAutoFillBackground(true);
    {
        QPalette pal = shpStyle->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        shpStyle->setPalette(pal);
    }
    lblSize = placeControl<QLabel>(picPreview, "lblSize", 0, 0, 0, 0, QStringLiteral("8.5 x 11"));
    lblSize->adjustSize();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    useDialogKeys(this, cmdExit);
}

// Removes the callback Form_Load installed, so the layout preview no longer measures through this
// dialog.
FrmLayout::~FrmLayout() { render::layoutPreview().measureLabelTwips = nullptr; }

void FrmLayout::Form_Load()
{
    // The size label is sized to its caption in the dialog's own font.
    QPointer<QLabel> label = lblSize;
    // The renderer measures a caption by setting it on the real label; once the label is gone it
    // gets 0 x 0.
    render::layoutPreview().measureLabelTwips = [label](const QString& caption) -> std::pair<float, float> {
        if (!label) return {0.0f, 0.0f};
        label->setText(caption);
        label->adjustSize();
        return {static_cast<float>(platform::twips::Width(label)), static_cast<float>(platform::twips::Height(label))};
    };
    // 1.
    picPreview->setFrameStyle(QFrame::NoFrame);
    // 2.
    render::PreviewPageLayout(model::pageView().PageLayout);
    showPreview();
    // 3., 4. Ticking an option runs its click handler.
    const model::PageView& view = model::pageView();
    // On a fresh form no option is ticked, so both calls run their handlers. The orientation
    // handler still sees the stored size index, so both give the stored layout, and PendingLayout
    // holds it even if the user changes nothing.
    optOrient.at(static_cast<std::size_t>(view.LayoutOrientIndex))->setChecked(true);
    optSize.at(static_cast<std::size_t>(view.LayoutSizeIndex))->setChecked(true);
}

void FrmLayout::optOrient_Click(int Index)
{
    model::pageView().LayoutOrientIndex = static_cast<std::int16_t>(Index);
    previewChoice();
}

void FrmLayout::optSize_Click(int Index)
{
    model::pageView().LayoutSizeIndex = static_cast<std::int16_t>(Index);
    lblSize->setText(optSize.at(static_cast<std::size_t>(Index))->text());
    lblSize->adjustSize();
    previewChoice();
}

void FrmLayout::previewChoice()
{
    model::PageView& view = model::pageView();
    view.PendingLayout = sizeTag(view.LayoutSizeIndex) + QLatin1String(OrientTags[view.LayoutOrientIndex]);
    render::PreviewPageLayout(QString());
    showPreview();
}

void FrmLayout::showPreview()
{
    const render::LayoutPreview& p = render::layoutPreview();
    // The preview works in scale units. With scaleWidth 10, each unit is a tenth of the box, so a
    // shapeLeft of 2 lands a fifth of the way across.
    const double perUnitX = render::LayoutPreviewBoxTwips / p.scaleWidth;
    const double perUnitY = render::LayoutPreviewBoxTwips / p.scaleHeight;
    platform::twips::move(shpStyle, p.shapeLeft * perUnitX, p.shapeTop * perUnitY, p.shapeWidth * perUnitX,
                          p.shapeHeight * perUnitY);
    lblSize->setText(p.labelCaption);
    lblSize->adjustSize();
    platform::twips::setLeft(lblSize, p.labelLeft * perUnitX);
    platform::twips::setTop(lblSize, p.labelTop * perUnitY);
}

void FrmLayout::cmdOK_Click()
{
    // PendingLayout always holds the choice on show, because the ticks in Form_Load already set
    // it.
    model::ChoosePageLayout(model::pageView().PendingLayout);
    close();
}

void FrmLayout::cmdExit_Click() { close(); }

}  // namespace dialogs
