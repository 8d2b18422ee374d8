#include "dialogs/frm_text_props.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "dialogs/dialog_window.h"
#include "dialogs/font_list.h"
#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/selection_ops.h"
#include "model/section_texts.h"
#include "model/undo_ring.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "render/redraw.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace dialogs {

namespace {

// The largest default size taken, as when it was kept in 16 bits.
constexpr float LargestDefaultFontSize = 32767.0f;

QPointer<FrmTextProps>& instance()
{
    static QPointer<FrmTextProps> form;
    return form;
}

model::Flag flagOf(const QCheckBox* box) { return box->isChecked() ? model::True : model::False; }

}  // namespace

const QStringList& fontSizeList()
{
    static const QStringList sizes = {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"),
                                      QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"),
                                      QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24")};
    return sizes;
}

FrmTextProps* frmTextProps() { return instance().data(); }

FrmTextProps& loadFrmTextProps()
{
    QPointer<FrmTextProps>& form = instance();
    if (form.isNull()) {
        form = new FrmTextProps();
        form->Form_Load();
        app::CenterForm(form);
    }
    return *form;
}

void showFrmTextProps() { showDialog(&loadFrmTextProps()); }

FrmTextProps::FrmTextProps(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmTextProps"));
    setUpDialogWindow(this, QStringLiteral("Text Properties"), 7425, 1860);
    lblCaption = placeControl<QLabel>(this, "lblCaption", 180, 180, 3375, 195, QStringLiteral("Text Caption"));
    txtCaption = placeControl<QLineEdit>(this, "txtCaption", 180, 480, 7035, 345);
    lblFonts = placeControl<QLabel>(this, "lblFonts", 180, 1020, 795, 195, QStringLiteral("Font"));
    cmbFonts = placeEditableCombo(this, "cmbFonts", 180, 1320, 2775, 315);
    cmbFonts->setEditText(QStringLiteral("Arial"));
    lblFontSize = placeControl<QLabel>(this, "lblFontSize", 3240, 1020, 1035, 195, QStringLiteral("Size"));
    cmbFontSize = placeEditableCombo(this, "cmbFontSize", 3240, 1320, 1095, 315);
    cmbFontSize->setEditText(QStringLiteral("8"));
    chkFontStyle[0] = placeControl<QCheckBox>(this, "chkFontStyle(0)", 4500, 1020, 1095, 195, QStringLiteral("Bold"));
    chkFontStyle[1] = placeControl<QCheckBox>(this, "chkFontStyle(1)", 4500, 1440, 1095, 195, QStringLiteral("Italic"));
    cmdSet = placeControl<QPushButton>(this, "cmdSet", 5760, 1020, 1395, 315, QStringLiteral("Make Default"));
    cmdOKTextProps = placeControl<QPushButton>(this, "cmdOKTextProps", 5760, 1380, 1395, 315, QStringLiteral("Apply"));

    connect(cmdSet, &QPushButton::clicked, this, [this] { app::IgnoreErrors([this] { cmdSet_Click(); }); });
    connect(cmdOKTextProps, &QPushButton::clicked, this,
            [this] { app::IgnoreErrors([this] { cmdOKTextProps_Click(); }); });
}

FrmTextProps::~FrmTextProps() = default;

void FrmTextProps::Form_Load()
{
    LoadFontNames(*cmbFonts);
    const QString size = cmbFontSize->currentText();
    cmbFontSize->addItems(fontSizeList());
    cmbFontSize->setEditText(size);
}

void FrmTextProps::cmdSet_Click()
{
    model::EditState& t = model::editState();
    t.DefaultFontName = cmbFonts->currentText();
    // The size is taken as typed, fractions and all, as Apply gives it to
    // the labels; a text that is no number, or no size a label can have,
    // keeps the default size while the rest is taken.
    app::IgnoreErrors([&] {
        const float size = platform::TextToSingle(cmbFontSize->currentText());
        if (size >= 1.0f && size <= LargestDefaultFontSize) t.DefaultFontSize = size;
    });
    t.DefaultFontBold = flagOf(chkFontStyle[0]);
    t.DefaultFontItalic = flagOf(chkFontStyle[1]);
}

void FrmTextProps::takeLabels()
{
    const model::Drawing& d = model::drawing();
    OpenedForLabel = d.EditedLabel;
    OpenedForSelected.clear();
    for (int i = 0; i < d.LabelCount; ++i)
        if (model::at(d.LabelSelected, i) != 0) OpenedForSelected.push_back(static_cast<std::int16_t>(i));
    OpenedForRenumberings = d.LabelRenumberings;
}

void FrmTextProps::cmdOKTextProps_Click()
{
    model::Drawing& d = model::drawing();
    const std::size_t selected = OpenedForSelected.size();
    // 1. No label was selected when the dialog was filled.
    if (selected == 0 || d.LabelCount == 0) return;
    // Once the labels have been renumbered or read anew, the numbers kept may
    // name other labels: their captions and fonts are not to be overwritten.
    if (d.LabelRenumberings != OpenedForRenumberings) {
        const QString since = QStringLiteral(
            "No label was changed. Since Text Properties was opened, labels have been deleted, undone or redone, "
            "or another drawing has come in, so ");
        platform::MsgBox(since + (selected == 1 ? QStringLiteral("the label it shows may be gone. Click the label "
                                                                 "and choose Text Properties again.")
                                                : QStringLiteral("the labels it was opened for may be gone. Select "
                                                                 "the labels and choose Text Properties again.")),
                         platform::vbOKOnly, QStringLiteral("Text Properties"));
        return;
    }
    // 2.-8., each step going on past a failure. An Apply that leaves every
    // label as it was changes nothing of the drawing: no changed mark, no
    // undo step, no crash copy.
    bool changed = false;
    const auto take = [&changed](auto& field, const auto& value) {
        if (field == value) return;
        field = value;
        changed = true;
    };
    app::ResumeNext({
        [&] {
            if (selected == 1) take(model::at(d.LabelCaption, OpenedForLabel), txtCaption->text());
        },
        [&] {
            // A size text that is no number leaves the label's size as it was.
            for (const std::int16_t i : OpenedForSelected) {
                app::IgnoreErrors([&] {
                    take(model::at(d.LabelFont, i), cmbFonts->currentText());
                    app::IgnoreErrors(
                        [&] { take(model::at(d.LabelFontSize, i), platform::TextToSingle(cmbFontSize->currentText())); });
                    take(model::at(d.LabelBold, i), flagOf(chkFontStyle[0]));
                    take(model::at(d.LabelItalic, i), flagOf(chkFontStyle[1]));
                });
            }
        },
        // The new fonts are part of the drawing: closing asks to save them.
        [&] {
            if (changed) d.DrawingChanged = model::True;
        },
        [&] {
            if (changed) model::SaveLabels();
        },
        [&] {
            if (changed) model::PushUndoState();
        },
        [&] { render::RedrawCircuit(); },
        [&] { model::ResetDrawing(); },
        [&] { close(); },
    });
}

}  // namespace dialogs
