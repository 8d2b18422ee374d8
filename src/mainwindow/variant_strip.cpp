/*
 * Opens a strip of up to four variant pictures beside a built-in palette button as the pointer
 * moves over it, and turns a click on a variant into that button's orientation, arming the button
 * and releasing the one pressed before. The strip's frame, buttons and last pointer position live
 * in one static VariantStrip, which is rebuilt when the form changes or its frame is gone. Moves
 * over user buttons go to the reorder drag instead. RoutePaletteMouseMoves installs the move
 * filter on the palette buttons that are loaded at the time it runs.
 */
#include "mainwindow/variant_strip.h"
#include "mainwindow/mouse_codes.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_arming.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/user_button_order.h"
#include "platform/twips_geometry.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/control_array.h"
#include "platform/screen.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace mainwindow {

namespace {

constexpr int StripHeight = 495;
constexpr int WideStrip = 1800;    // four variants show
constexpr int NarrowStrip = 930;   // two variants show
// The bounds are strict: a pointer at X = 100 twips is outside the middle square.
constexpr int InnerSquareFrom = 100;  // the middle of a button, where the strip opens unasked
constexpr int InnerSquareTo = 335;

// One strip per program, shared by every call.
VariantStrip& stripState()
{
    static VariantStrip strip;
    return strip;
}

void makeStrip(VariantStrip& s, FrmVT& form)
{
    // The strip sits in the widget that holds palette button 0, or in the client area when there
    // is no palette array.
    QWidget* palette = form.cmdSym ? (*form.cmdSym)(0)->parentWidget() : form.client();
    auto* box = new QFrame(palette);
    box->setObjectName(QStringLiteral("picMoreSym"));
    box->setFrameStyle(QFrame::NoFrame);
    // The strip starts wide and hidden; its width is set again each time it opens.
    platform::twips::move(box, 0, 0, WideStrip, StripHeight);
    box->hide();
    s.picMoreSym = box;
    FrmVT* f = &form;
    // Buttons are made on demand for each index, and every one but the first starts hidden; a
    // click passes its index to cmdMoreSym_Click.
    s.cmdMoreSym = std::make_unique<platform::ControlArray<QPushButton>>([box, f](int i) {
        auto* b = new QPushButton(box);
        b->setObjectName(QStringLiteral("cmdMoreSym"));
        b->setProperty("index", i);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, QColor(224, 224, 224));
        b->setPalette(pal);
        platform::twips::move(b, 0, 0, 435, 435);
        if (i > 0) b->hide();
        QObject::connect(b, &QPushButton::clicked, b,
                         [f, i] { cmdMoreSym_Click(*f, static_cast<std::int16_t>(i)); });
        return b;
    });
}

// Mouse moves over the palette buttons, in twips within the button.
class PaletteMouseFilter final : public QObject {
public:
    PaletteMouseFilter(FrmVT& form) : QObject(&form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QPointF at = me->position();
            // Only the left and right buttons are passed on; a held middle button is dropped.
            const int button = buttonsOf(me->buttons()) & 3;  // left and right only
            const auto index = static_cast<std::int16_t>(watched->property("index").toInt());
            cmdSym_MouseMove(form_, index, button, 0,
                             static_cast<float>(platform::pixelsToTwipsX(qRound(at.x()))),
                             static_cast<float>(platform::pixelsToTwipsY(qRound(at.y()))));
        }
        // The move is never consumed, so the button still receives it.
        return false;
    }

private:
    FrmVT& form_;
};

}  // namespace

VariantStrip::VariantStrip() = default;
VariantStrip::~VariantStrip() = default;

VariantStrip& variantStrip(FrmVT& form)
{
    VariantStrip& s = stripState();
    // Rebuilt for a different form or a missing frame; the pointer memory is reset so that the
    // first move is not taken for a repeat.
    if (s.owner != &form || !s.picMoreSym) {
        s.cmdMoreSym.reset();
        s.owner = &form;
        s.VariantStripButton = 0;
        s.LastPaletteMoveX = 0.0f;
        s.LastPaletteMoveY = 0.0f;
        makeStrip(s, form);
    }
    return s;
}

void cmdSym_MouseMove(FrmVT& form, std::int16_t Index, int Button, int Shift, float X, float Y)
{
    app::IgnoreErrors([&] {
        VariantStrip& s = variantStrip(form);
        ToolState& t = tool();
        model::EditState& edit = model::editState();
        const palette::PaletteState& p = palette::paletteState();
        // 1-2. The window's own pointer; a move to the same place changes nothing.
        form.unsetCursor();
        // A move to exactly the same twips point returns early and leaves the strip as it is.
        if (X == s.LastPaletteMoveX && Y == s.LastPaletteMoveY) return;
        s.LastPaletteMoveX = X;
        s.LastPaletteMoveY = Y;
        // 3-5. Hidden, and stays so over user buttons (where a move may start a
        // reorder drag) and buttons without variants.
        s.picMoreSym->hide();
        // Over a user button the strip stays hidden, and the move may start a reorder drag.
        if (Index > edit.LastBuiltInButton) {
            BeginUserButtonDrag(form, Index, Button);
            return;
        }
        if (!p.ButtonHasVariants.at(static_cast<std::size_t>(Index))) return;
        // 6. Anywhere on a button clicked since its last variant choice, else
        // only in its middle.
        const bool inMiddle = X > InnerSquareFrom && X < InnerSquareTo && Y > InnerSquareFrom && Y < InnerSquareTo;
        // After a click, ShowVariantStrip lets the strip open anywhere on the button; choosing a
        // variant clears it again.
        if (!t.ShowVariantStrip.at(static_cast<std::size_t>(Index)) && !inMiddle) return;
        // 7. Open beside the button.
        QPushButton* b = (*form.cmdSym)(Index);
        s.VariantStripButton = Index;
        platform::twips::setLeft(s.picMoreSym, platform::twips::Left(b) + platform::twips::Width(b));
        platform::twips::setTop(s.picMoreSym, platform::twips::Top(b));
        // When variant slot 2 holds a picture, the wide strip shows four variants; otherwise the
        // narrow strip shows two.
        platform::twips::setWidth(s.picMoreSym, p.ButtonImagesSelected.holdsPicture(2, Index) ? WideStrip : NarrowStrip);
        for (int v = 0; v <= 3; ++v) palette::setPicture((*s.cmdMoreSym)(v), p.ButtonImagesSelected(v, Index));
        s.picMoreSym->raise();
        s.picMoreSym->show();
    });
}

void cmdMoreSym_Click(FrmVT& form, std::int16_t Index)
{
    app::IgnoreErrors([&] {
        VariantStrip& s = variantStrip(form);
        ToolState& t = tool();
        model::EditState& edit = model::editState();
        const palette::PaletteState& p = palette::paletteState();
        const std::int16_t b = s.VariantStripButton;
        const std::int16_t v = Index;
        // A slot without a variant picture (the half-shown third button of a
        // narrow strip) offers nothing: choosing it would place a device that
        // draws nothing.
        if (v > 3 || !p.ButtonImagesSelected.holdsPicture(v, b)) return;
        // The chosen variant becomes the button's orientation, and the strip goes back to opening
        // only from the button's middle.
        edit.SymbolOrientation.at(static_cast<std::size_t>(b)) = v;
        t.ShowVariantStrip.at(static_cast<std::size_t>(b)) = False;
        palette::setPicture((*form.cmdSym)(b), p.ButtonImagesSelected(v, b));
        edit.SelectedButton = b;
        s.picMoreSym->hide();
        // The earlier button is released only when it differs from this one; a failure there still
        // lets PreviousButton be updated.
        if (t.PreviousButton != b) app::IgnoreErrors([&] { ShowButtonReleased(form, t.PreviousButton); });
        t.PreviousButton = b;
    });
}

void RoutePaletteMouseMoves(FrmVT& form)
{
    auto* filter = new PaletteMouseFilter(form);
    form.cmdSym->forEach([filter](int, QPushButton* b) {
        // Mouse tracking makes moves arrive even when no mouse button is held.
        b->setMouseTracking(true);
        b->installEventFilter(filter);
    });
}

}  // namespace mainwindow
