#include "mainwindow/menu_text_props.h"

#include "dialogs/frm_text_props.h"
#include "mainwindow/menu_items.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "platform/control_array.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace mainwindow {

void mnuEditTextProps_Click(FrmVT&)
{
    const model::Drawing& d = model::drawing();
    const int e = d.EditedLabel;
    if (e == -1) return;
    dialogs::FrmTextProps* dialog = nullptr;
    app::ResumeNext({
        [&] { dialog = &dialogs::loadFrmTextProps(); },
        [&] { dialog->takeLabels(); },
        [&] { dialog->cmbFonts->setEditText(model::at(d.LabelFont, e)); },
        [&] { dialog->cmbFontSize->setEditText(platform::SingleToText(model::at(d.LabelFontSize, e))); },
        [&] { dialog->chkFontStyle[0]->setChecked(model::at(d.LabelBold, e) != 0); },
        [&] { dialog->chkFontStyle[1]->setChecked(model::at(d.LabelItalic, e) != 0); },
        // What the drawing holds, which Apply compares with: the label's
        // control may show text typed into the box but not yet entered.
        [&] { dialog->txtCaption->setText(model::at(d.LabelCaption, e)); },
        [&] {
            // One label selected or none: the caption is there to be typed
            // over, for the label Apply gives it to.
            const bool caption = dialog->CaptionLabel.has_value();
            dialog->txtCaption->setEnabled(caption);
            if (caption) dialog->txtCaption->selectAll();
        },
        [&] { dialogs::showFrmTextProps(); },
        [&] {
            if (dialog->txtCaption->isEnabled()) dialog->txtCaption->setFocus();
        },
    });
}

void mnuOptionSmallerFont_Click(FrmVT& form)
{
    model::editState().DefaultFontSize = 7.0f;
    form.lbl->forEach([](int, QLabel* l) {
        QFont f = l->font();
        f.setPointSizeF(7.0);
        l->setFont(f);
    });
}

void ConnectTextPropsMenu(FrmVT& form)
{
    connectMenuItem(form, "mnuEditTextProps", &mnuEditTextProps_Click);
    connectMenuItem(form, "mnuOptionSmallerFont", &mnuOptionSmallerFont_Click);
}

}  // namespace mainwindow
