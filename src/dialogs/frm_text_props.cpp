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

#include <algorithm>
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
    const auto opened = [&d](int i) {
        OpenedLabel label;
        label.edit.begin(i);
        if (label.edit.active()) label.caption = model::at(d.LabelCaption, i);
        return label;
    };
    std::vector<int> selected;
    for (int i = 0; i < d.LabelCount; ++i)
        if (model::at(d.LabelSelected, i) != 0) selected.push_back(i);
    // The caption box is on for one selected label or none.
    CaptionLabel.reset();
    if (selected.size() <= 1) CaptionLabel = opened(d.EditedLabel);
    // With none selected, the label whose text it shows takes the font too:
    // Apply acts on what the dialog shows.
    if (selected.empty()) selected.push_back(d.EditedLabel);
    FontLabels.clear();
    for (const int i : selected) FontLabels.push_back(opened(i));
}

namespace {

// Why Apply changed nothing, naming the labels that no longer hold what
// they held when the dialog was filled.
QString refusal(const QStringList& gone, bool several)
{
    QStringList names;
    for (const QString& caption : gone)
        names << (caption.isEmpty() ? QStringLiteral("with no text") : QLatin1Char('"') + caption + QLatin1Char('"'));
    const QString which = names.size() == 1
                              ? QStringLiteral("the label ") + names.front() + QStringLiteral(" has")
                              : QStringLiteral("the labels ") + names.join(QStringLiteral(", ")) + QStringLiteral(" have");
    return QStringLiteral("No label was changed. Since Text Properties was opened, ") + which +
           QStringLiteral(" been changed, moved or deleted, or another drawing has come in. ") +
           (several ? QStringLiteral("Select the labels and choose Text Properties again.")
                    : QStringLiteral("Click the label and choose Text Properties again."));
}

}  // namespace

void FrmTextProps::cmdOKTextProps_Click()
{
    model::Drawing& d = model::drawing();
    // Where each label it was filled for is now, found before anything
    // changes; a label that no longer holds what it held then stops Apply
    // whole, so no later edit is taken back.
    std::vector<int> begun;  // the labels it was filled for, each once
    QStringList gone;
    const auto find = [&](const OpenedLabel& label) {
        if (!label.edit.active()) return -1;
        const int now = label.edit.target();
        if (std::find(begun.begin(), begun.end(), label.edit.begunOn()) == begun.end()) {
            begun.push_back(label.edit.begunOn());
            if (now < 0) gone << label.caption;
        }
        return now;
    };
    const int captionTo = CaptionLabel ? find(*CaptionLabel) : -1;
    std::vector<int> fontTo;
    for (const OpenedLabel& label : FontLabels)
        if (const int now = find(label); now >= 0) fontTo.push_back(now);
    // 1. It was filled for no label: nothing changes and the dialog stays.
    if (begun.empty()) return;
    if (!gone.isEmpty()) {
        platform::MsgBox(refusal(gone, begun.size() > 1), platform::vbOKOnly, QStringLiteral("Text Properties"));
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
            if (captionTo >= 0) take(model::at(d.LabelCaption, captionTo), txtCaption->text());
        },
        [&] {
            // A size text that is no number leaves the label's size as it was.
            for (const int i : fontTo) {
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
