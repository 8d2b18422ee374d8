/*
 * Presents the main window FrmVT to the model and render layers as a model::Window, and installs
 * it as the window they call. FormWindow routes each call to the control it names. It keeps its
 * own copy of scroll-bar state, blocks the bars' signals while setting them, and passes only
 * outside changes, such as user drags, back to model::SetScrollBarValue. bindFormControls stacks
 * one FormWindow per form and installs the newest. unbindFormControls drops a form's entry and
 * reinstalls the newest remaining one, or the window that was installed before the first bind.
 */
#include "mainwindow/control_bindings.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "dialogs/frm_file.h"
#include "dialogs/frm_printer.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/symbol_design.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/variant_strip.h"
#include "mainwindow/view_options.h"
#include "model/window.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "platform/timer.h"
#include "platform/twips_geometry.h"
#include "render/grid.h"
#include "render/redraw.h"
#include "model/scroll_bars.h"
#include "render/cursor_preview.h"
#include "usersymbols/draw_user_symbol.h"
#include "usersymbols/library_state.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace mainwindow {
namespace {

// Colours are packed with red in the low byte. Example: 0x00204080 gives red 0x80, green 0x40 and
// blue 0x20.
QColor toQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont labelFont(const model::LabelFontSpec& spec)
{
    QFont f(spec.name);
    // A size of zero or less falls back to 8 points.
    f.setPointSizeF(spec.size > 0.0f ? spec.size : 8.0);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

}  // namespace

// The main window as the layers below it see it: each call goes to the
// control it names. The scroll bars keep what was set, so that a value read
// back is the one given and not one the widget rounded or clamped.
class FormWindow final : public model::Window {
public:
    // Only value changes that do not come through setBarRange or setBarValue reach the model,
    // because those two block the bar's signals. A failure in the model's handler is swallowed.
    explicit FormWindow(FrmVT& form) : form_(form)
    {
        for (auto which : {model::ScrollBar::Horizontal, model::ScrollBar::Vertical}) {
            QObject::connect(widget(which), &QScrollBar::valueChanged, widget(which), [which](int value) {
                app::IgnoreErrors([&] { model::SetScrollBarValue(which, value); });
            });
        }
        // The square where the two bars meet is the frame's, not the
        // canvas's: a plain patch over the canvas hides what is drawn there.
        corner_ = new QWidget(form.picFrame);
        corner_->setObjectName(QStringLiteral("ScrollCorner"));
        corner_->setAutoFillBackground(true);
        corner_->hide();
    }

    // ---- Status line, Edit menu, scale box and RESET

    void setStatus(const QString& text) override { form_.lblMessage->setText(text); }
    void setStatusNamingFile(const QString& text, const QString& file) override
    {
        form_.showStatusNamingFile(text, file);
    }

    void setMenuEnabled(model::EditMenuItem item, bool on) override
    {
        // A menu item that mnu does not find is skipped.
        if (QAction* a = form_.mnu(menuName(item))) a->setEnabled(on);
    }

    void setScaleControlsEnabled(bool on) override
    {
        form_.cmbScale->setEnabled(on);
        form_.cmdScaleOK->setEnabled(on);
    }

    void setResetHighlighted(bool cyan) override
    {
        // An empty style sheet puts back the button's default look.
        form_.cmdReset->setStyleSheet(cyan ? QStringLiteral("background-color: #00ffff;") : QString());
    }

    // ---- The resting state of the tools

    void restoreZoomButtons() override { showZoomButtons(form_, false, false); }

    void hideVariantStripAndGuides() override
    {
        // The strip or the palette box may not exist yet, so each is checked before it is hidden.
        if (QFrame* strip = variantStrip(form_).picMoreSym) strip->hide();
        if (form_.picColors) form_.picColors->hide();
        hideGuideLines();
    }

    void hideGuideLines() override
    {
        if (form_.LineV) form_.LineV->hide();
        if (form_.LineH) form_.LineH->hide();
    }

    void endSelectionBand() override
    {
        // The flags are cleared in the shared tool state as well as the two selection shapes
        // hidden, so the band is over for the mouse handlers too.
        ToolState& t = tool();
        t.RubberBandActive = False;
        t.RubberBandDragged = False;
        if (form_.shpSelect) form_.shpSelect->hide();
        if (form_.shpSelectLight) form_.shpSelectLight->hide();
    }

    void restoreCurrentButtonPicture() override
    {
        const model::EditState& t = model::editState();
        const int button = t.SelectedButton;
        // A negative index means no button is current, and an index not loaded has no button to
        // repaint.
        if (button < 0 || !form_.cmdSym->isLoaded(button)) return;
        if (button > t.LastBuiltInButton) {
            // Buttons after the built-in ones hold user symbols in library order. Example: with
            // LastBuiltInButton 40, button 43 shows symbol 2.
            const int symbol = button - (t.LastBuiltInButton + 1);
            palette::setPicture((*form_.cmdSym)(button), usersymbols::library().plainPicture(symbol));
            return;
        }
        // An orientation missing from SymbolOrientation counts as variant 0. If no image is held
        // for that variant, the button keeps the picture it has.
        const int variant = button < static_cast<int>(t.SymbolOrientation.size()) ? t.SymbolOrientation[button] : 0;
        const palette::PaletteState& p = palette::paletteState();
        if (p.ButtonImages.holdsPicture(variant, button))
            palette::setPicture((*form_.cmdSym)(button), p.ButtonImages(variant, button));
    }

    void wipeTransientDrawing() override
    {
        platform::CanvasSurface* c = form_.picVT;
        const bool persistent = c->AutoRedraw();
        // AutoRedraw is switched off only around Cls, then put back as it was, so drawing after
        // this goes where it went before.
        c->setAutoRedraw(false);
        c->Cls();
        c->setAutoRedraw(persistent);
    }

    void restoreFocus() override
    {
        // A box whose panel has closed since is passed over: while another
        // window is active the focus would wait in it, and the window, once
        // active again, would hand it on to the next control in its order,
        // a setting such as the symbol scale, which keys would then change.
        QWidget* w = tool().LastFocusControl;
        // isVisibleTo judges the control against the form itself, so this still works while the
        // form is inactive or hidden. Otherwise focus falls back to the canvas, then the form.
        if (w && w->isVisibleTo(&form_)) w->setFocus();
        else if (form_.picVT->isVisible()) form_.picVT->setFocus();
        else form_.setFocus();
    }

    // ---- Picture controls img()

    int pictureControlsUbound() const override { return form_.img->ubound(); }
    void loadPictureControl(int index) override { form_.img->load(index); }
    void unloadPictureControl(int index) override { form_.img->unload(index); }
    void clearPictureControl0() override
    {
        QLabel* l = (*form_.img)(0);
        l->setPixmap(QPixmap());
        l->hide();
    }
    void showPictureControl(int index, const QImage& picture, float left, float top) override
    {
        // The pixmap sets the label's size, and the canvas scale position is turned into widget
        // coordinates.
        QLabel* l = (*form_.img)(index);
        l->setPixmap(QPixmap::fromImage(picture));
        l->adjustSize();
        l->move(form_.picVT->toWidgetPoint(left, top));
        l->show();
    }
    void hidePictureControl(int index) override
    {
        // An index that was never loaded is passed over rather than created.
        if (form_.img->isLoaded(index)) (*form_.img)(index)->hide();
    }

    // ---- Label controls lbl()

    bool isLabelLoaded(int index) const override { return form_.lbl->isLoaded(index); }
    void loadLabel(int index) override { form_.lbl->load(index); }
    void unloadLabel(int index) override { form_.lbl->unload(index); }

    void setLabelCaption(int index, const QString& caption) override
    {
        QLabel* l = (*form_.lbl)(index);
        l->setText(caption);
        // The label is resized to fit the new caption.
        l->adjustSize();
    }

    void setLabelForeColor(int index, std::int32_t colour) override
    {
        QLabel* l = (*form_.lbl)(index);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, toQColor(colour));
        l->setPalette(pal);
    }

    // A missing name keeps the family and a size of zero or less keeps the size, but bold and
    // italic are always set.
    void setLabelFont(int index, const std::optional<QString>& name, float size, bool bold, bool italic) override
    {
        QLabel* l = (*form_.lbl)(index);
        QFont f = l->font();
        if (name) f.setFamily(*name);
        if (size > 0.0f) f.setPointSizeF(size);
        f.setBold(bold);
        f.setItalic(italic);
        l->setFont(f);
        l->adjustSize();
    }

    void moveLabel(int index, float left, float top) override
    {
        QLabel* l = (*form_.lbl)(index);
        l->move(form_.picVT->toWidgetPoint(left, top));
    }

    void setLabelVisible(int index, bool visible) override
    {
        QLabel* l = (*form_.lbl)(index);
        // A label that is being hidden needs no pointer tricks; only showing one goes through
        // showWithoutPointerQuery.
        if (visible) showWithoutPointerQuery(l);
        else l->setVisible(false);
    }

    std::optional<float> labelWidth(int index) const override
    {
        if (!form_.lbl->isLoaded(index)) return std::nullopt;
        const platform::Surface& canvas = *form_.picVT;
        // Subtracting the converted 0 removes the scale origin, leaving the pixel width in canvas
        // scale units.
        return static_cast<float>(canvas.fromDeviceX((*form_.lbl)(index)->width()) - canvas.fromDeviceX(0.0));
    }

    void setCanvasFont(const model::LabelFontSpec& font) override
    {
        platform::CanvasSurface* c = form_.picVT;
        c->setFontName(font.name);
        c->setFontSize(font.size);
        c->setFontBold(font.bold);
        c->setFontItalic(font.italic);
        c->setForeColor(0);
    }

    float canvasTextWidth(const QString& text) override { return form_.picVT->TextWidth(text); }
    float canvasTextHeight(const QString& text) override { return form_.picVT->TextHeight(text); }

    float sampleTextWidth(const model::LabelFontSpec& font, const QString& text) override
    {
        // The reference box is one inch wide with a scale of 1: the width in
        // inches at the font's nominal size.
        const QFontMetricsF metrics(labelFont(font), form_.picVT);
        // Dividing the advance by the canvas's logical DPI gives inches. Example: 192 pixels at 96
        // dpi gives 2.0.
        return static_cast<float>(metrics.horizontalAdvance(text) / form_.picVT->logicalDpiX());
    }

    platform::ControlArray<QPushButton>* paletteButtons() override { return form_.cmdSym.get(); }
    const QWidget* canvasFrame() const override { return form_.picFrame; }
    const QWidget* toolBar() const override { return form_.picTop; }
    void setPreviousButton(std::int16_t index) override { tool().PreviousButton = index; }

    void setEditText(const QString& text, int selStart, int selLength) override
    {
        form_.txtEdit->setText(text);
        form_.txtEdit->setSelection(selStart, selLength);
    }

    void focusEditTextIfPanelVisible() override
    {
        if (!form_.picText->isHidden()) form_.txtEdit->setFocus();
    }

    void enableUndoMenu() override
    {
        if (QAction* a = form_.mnu(QStringLiteral("mnuEditUndo"))) a->setEnabled(true);
    }

    // ---- Tool option panels

    bool isPanelVisible(model::PanelControl control) const override { return !panel(control)->isHidden(); }
    void setPanelVisible(model::PanelControl control, bool visible) override { panel(control)->setVisible(visible); }
    // Twip positions are rounded to whole numbers for the model.
    int panelLeft(model::PanelControl control) const override { return qRound(platform::twips::Left(panel(control))); }
    void setPanelLeft(model::PanelControl control, int value) override { platform::twips::setLeft(panel(control), value); }
    int panelWidth(model::PanelControl control) const override { return qRound(platform::twips::Width(panel(control))); }
    void setPanelWidth(model::PanelControl control, int value) override
    {
        platform::twips::setWidth(panel(control), value);
    }

    void setFieldText(model::PanelField field, const QString& text) override
    {
        switch (field) {
        case model::PanelField::txtRadius: form_.txtRadius->setText(text); break;
        case model::PanelField::txtCircleStart: form_.txtCircleStart->setText(text); break;
        case model::PanelField::txtCircleEnd: form_.txtCircleEnd->setText(text); break;
        case model::PanelField::txtEdit: form_.txtEdit->setText(text); break;
        }
    }

    // ---- The canvas, its frame and scroll bars

    platform::Surface* canvas() override { return form_.picVT; }
    void setCanvasWidth(float value) override { platform::twips::setWidth(form_.picVT, value); }
    void setCanvasHeight(float value) override { platform::twips::setHeight(form_.picVT, value); }
    void setCanvasSize(float width, float height) override { platform::twips::resize(form_.picVT, width, height); }
    float scaleLeft() const override { return form_.picVT->ScaleLeft(); }
    float scaleTop() const override { return form_.picVT->ScaleTop(); }
    void setScaleLeft(float v) override { form_.picVT->setScaleLeft(v); }
    void setScaleTop(float v) override { form_.picVT->setScaleTop(v); }
    void setScaleWidth(float v) override { form_.picVT->setScaleWidth(v); }
    void setScaleHeight(float v) override { form_.picVT->setScaleHeight(v); }
    // Hidden while it is redrawn or resized, so that no half-drawn state
    // shows: the canvas only stops painting. Really hiding it would end the
    // mouse grab of a button held on it (the simulation redraws between a
    // press and its release) and take its focus away.
    void setCanvasVisible(bool on) override { form_.picVT->setUpdatesEnabled(on); }
    void focusCanvas() override { form_.picVT->setFocus(); }
    // These are the frame's inside measures in twips, from its scale width and height.
    float frameInnerWidth() const override { return static_cast<float>(platform::twips::ScaleWidth(form_.picFrame)); }
    float frameInnerHeight() const override { return static_cast<float>(platform::twips::ScaleHeight(form_.picFrame)); }

    // This returns the stored copy, so values given are read back unchanged even where the widget
    // clamped them.
    model::ScrollBarState bar(model::ScrollBar which) const override { return state(which); }
    void setBarGeometry(model::ScrollBar which, float left, float top, float width, float height) override
    {
        model::ScrollBarState& s = state(which);
        s.Left = left;
        s.Top = top;
        s.Width = width;
        s.Height = height;
        // After any bar moves, the corner patch must follow both of them.
        platform::twips::move(widget(which), left, top, width, height);
        placeCorner();
    }
    void setBarRange(model::ScrollBar which, std::int32_t max, std::int32_t largeChange,
                     std::int32_t smallChange) override
    {
        model::ScrollBarState& s = state(which);
        s.Max = max;
        s.LargeChange = largeChange;
        s.SmallChange = smallChange;
        QScrollBar* bar = widget(which);
        const QSignalBlocker quiet(bar);
        // The range always starts at 0. Blocking signals keeps a value clamped by the new range
        // from echoing into the model.
        bar->setRange(0, max);
        bar->setPageStep(largeChange);
        bar->setSingleStep(smallChange);
    }
    void setBarVisible(model::ScrollBar which, bool on) override
    {
        state(which).Visible = on;
        // The corner depends on both bars' visibility, so it is placed again after every change.
        widget(which)->setVisible(on);
        placeCorner();
    }
    void setBarValue(model::ScrollBar which, std::int32_t value) override
    {
        state(which).Value = value;
        QScrollBar* bar = widget(which);
        const QSignalBlocker quiet(bar);
        // The stored value stays as given even if the widget clamps it to its range.
        bar->setValue(value);
    }

    void drawGrid() override { render::DrawGrid(*form_.picVT); }
    void clearCanvas() override { form_.picVT->Cls(); }
    void redraw() override { render::RedrawCircuit(); }

    // ---- Dialogs

    bool fileDialogOpen() const override { return dialogs::fileDialog().FileDialogOpen != 0; }
    void closeFileDialog() override { dialogs::UnloadFileDialog(); }
    void showFileDialogSaveAs() override { dialogs::ShowFileDialog(); }
    void showFileDialogOpen() override { dialogs::ShowFileDialogToOpen(); }

    void leaveSymbolDesignMode() override { LeaveSymbolDesignMode(form_); }
    void waitingCloseCalledOff() override { GiveDesignBackToWaitingClose(form_); }

    bool printDialogShown() const override { return dialogs::PrintDialogShown(); }
    void setPrintDialogCaption(const QString& caption) override { dialogs::SetPrintDialogCaption(caption); }
    void closePrintDialog() override { dialogs::ClosePrintDialog(); }
    void processEvents() override { QApplication::processEvents(); }

    // ---- Circuit simulation

    void setSimulationLegendVisible(bool on) override
    {
        form_.lblSimColor->forEach([on](int, QLabel* l) {
            // Shown legend labels are raised so the canvas and its labels do not cover them.
            l->setVisible(on);
            if (on) l->raise();
        });
    }
    void setMenuVisible(const QString& name, bool on) override { form_.mnu(name)->setVisible(on); }
    bool menuVisible(const QString& name) const override { return form_.mnu(name)->isVisible(); }
    void setToolBarVisible(bool on) override { form_.picTop->setVisible(on); }
    void setDesignSymbolEnabled(bool on) override { form_.cmdDesignSymbol->setEnabled(on); }
    void setSimulationPanelVisible(bool on) override
    {
        if (on) {
            // The panel is placed at the frame's left edge, level with the window top, as wide as
            // the frame and 415 twips high.
            platform::twips::move(form_.picSimulation, platform::twips::Left(form_.picFrame), 0,
                                  platform::twips::Width(form_.picFrame), 415);
            form_.picSimulation->show();
            form_.picSimulation->raise();
        } else {
            form_.picSimulation->hide();
        }
    }
    void setSimulationPeriodText(const QString& text) override { form_.txtTimer->setText(text); }
    // Those shown, or to be shown when the window is: not hidden themselves.
    std::vector<int> visiblePaletteButtons() const override
    {
        std::vector<int> shown;
        form_.cmdSym->forEach([&shown](int i, QPushButton* b) {
            // Only indices up to LastButtonIndex are counted. isHidden, not isVisible, is used, so
            // buttons on a window not yet shown still count.
            if (i <= model::editState().LastButtonIndex && !b->isHidden()) shown.push_back(i);
        });
        return shown;
    }
    void setPaletteButtonVisible(int index, bool on) override
    {
        // An index not loaded has no button, so it is skipped.
        if (form_.cmdSym->isLoaded(index)) (*form_.cmdSym)(index)->setVisible(on);
    }
    void setCanvasHandPointer(bool hand) override
    {
        // unsetCursor gives the canvas back the cursor it inherits.
        if (hand) form_.picVT->setCursor(Qt::PointingHandCursor);
        else form_.picVT->unsetCursor();
    }
    platform::Timer* relayTimer() override { return form_.Timer1.get(); }
    void applyDisplayOptions() override
    {
        ApplyBlackBackgroundOption();
        ApplyGridOption();
        ApplyThickSymbolsOption();
    }

    // ---- Caption, illustration style, closing

    void updateCaption() override { UpdateCaption(); }
    void setIllustrationStyle() override { SetIllustrationStyle(); }
    void unloadAllAndEnd() override
    {
        // UnloadAllAndEnd returns false when some window calls its close off. The design is then
        // handed back to the close that was waiting with it.
        if (!app::UnloadAllAndEnd()) GiveDesignBackToWaitingClose(form_);
    }

private:
    static QString menuName(model::EditMenuItem item)
    {
        switch (item) {
        case model::EditMenuItem::Copy: return QStringLiteral("mnuEditCopy");
        case model::EditMenuItem::Move: return QStringLiteral("mnuEditMove");
        case model::EditMenuItem::Delete: return QStringLiteral("mnuEditDelete");
        case model::EditMenuItem::Text: return QStringLiteral("mnuEditText");
        case model::EditMenuItem::SelectAll: return QStringLiteral("mnuEditSelectAll");
        case model::EditMenuItem::Paste: return QStringLiteral("mnuEditPaste");
        case model::EditMenuItem::Undo: return QStringLiteral("mnuEditUndo");
        }
        // An item outside the switch gives an empty name.
        return QString();
    }

    QWidget* panel(model::PanelControl control) const
    {
        switch (control) {
        case model::PanelControl::picRadius: return form_.picRadius;
        case model::PanelControl::picText: return form_.picText;
        case model::PanelControl::lblCoords: return form_.lblCoords;
        // The circle start and end captions are entries 1 and 2 of the lblCircle array.
        case model::PanelControl::lblCircleStart: return (*form_.lblCircle)(1);
        case model::PanelControl::lblCircleEnd: return (*form_.lblCircle)(2);
        case model::PanelControl::txtCircleStart: return form_.txtCircleStart;
        case model::PanelControl::txtCircleEnd: return form_.txtCircleEnd;
        case model::PanelControl::cmdCircle: return form_.cmdCircle;
        }
        return form_.picRadius;
    }

    void placeCorner()
    {
        const QScrollBar* v = widget(model::ScrollBar::Vertical);
        const QScrollBar* h = widget(model::ScrollBar::Horizontal);
        // isHidden is checked rather than isVisible so the corner follows the bars even while the
        // window is not shown.
        if (v->isHidden() || h->isHidden()) {
            corner_->hide();
            return;
        }
        // The corner square sits at the vertical bar's left edge and the horizontal bar's top, as
        // wide as the one and as tall as the other.
        corner_->setGeometry(v->x(), h->y(), v->width(), h->height());
        corner_->show();
        corner_->raise();
    }

    QScrollBar* widget(model::ScrollBar which) const
    {
        return which == model::ScrollBar::Horizontal ? form_.HScroll1 : form_.VScroll1;
    }
    model::ScrollBarState& state(model::ScrollBar which) { return which == model::ScrollBar::Horizontal ? h_ : v_; }
    const model::ScrollBarState& state(model::ScrollBar which) const
    {
        return which == model::ScrollBar::Horizontal ? h_ : v_;
    }

    // Showing a widget makes Qt send it the enter and leave events of the
    // pointer at once: it asks the window system where the pointer is (on X a
    // round trip to the server) and searches every control over the canvas
    // for the one under it. A redraw after an open or an undo shows hundreds
    // of label controls one by one, and each did both. Qt makes up no such
    // events while a widget holds the mouse, and a widget that was never
    // shown holds it without asking the window system anything; the next
    // pointer move brings the enter and leave events.
    void showWithoutPointerQuery(QWidget* w)
    {
        // An already visible widget needs no trick, and neither does a grab that is already held,
        // since no enter or leave is made up then.
        if (!w->isHidden() || QWidget::mouseGrabber()) {
            w->setVisible(true);
            return;
        }
        // The grab is held only around the single setVisible call.
        pointerHolder_.grabMouse();
        w->setVisible(true);
        pointerHolder_.releaseMouse();
    }

    FrmVT& form_;
    // A parentless widget that is never shown, so grabbing the mouse with it asks the window
    // system nothing.
    QWidget pointerHolder_;  // never shown
    model::ScrollBarState h_;
    model::ScrollBarState v_;
    QWidget* corner_ = nullptr;  // owned by the frame
};

namespace {

// Every window alive, the newest installed; and the window that was
// installed before the first of them.
struct Bindings {
    // Windows are kept in binding order; the last entry is the one installed.
    std::vector<std::pair<FrmVT*, std::unique_ptr<FormWindow>>> forms;
    model::Window* before = nullptr;
};

Bindings& bindings()
{
    static Bindings b;
    return b;
}

}  // namespace

void bindFormControls(FrmVT& form)
{
    Bindings& b = bindings();
    b.forms.emplace_back(&form, std::make_unique<FormWindow>(form));
    // installWindow hands back the window it replaces, but that is kept only for the first form,
    // as the one to restore at the end.
    model::Window* previous = model::installWindow(b.forms.back().second.get());
    if (b.forms.size() == 1) b.before = previous;
    // The canvas places and previews user symbols through the renderer.
    render::userSymbolDrawer() = usersymbols::DrawUserSymbol;
}

void unbindFormControls(FrmVT& form)
{
    Bindings& b = bindings();
    // Erasing the entry also destroys that form's FormWindow. Every entry for the form goes.
    std::erase_if(b.forms, [&form](const auto& entry) { return entry.first == &form; });
    // With forms left, the newest is reinstalled; with none, the window from before the first bind
    // returns.
    model::installWindow(b.forms.empty() ? b.before : b.forms.back().second.get());
    // The saved window is forgotten, so the next first bind records whatever is installed then.
    if (b.forms.empty()) b.before = nullptr;
}

}  // namespace mainwindow
