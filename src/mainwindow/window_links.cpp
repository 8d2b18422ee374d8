// The drawing model and the renderer reach the main window through small
// interfaces of their own (the status line and Edit menu, the label
// controls, the tool panels, the canvas's scale). Here frmVT implements them
// on its controls and installs them.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/twips_geometry.h"
#include "mainwindow/variant_strip.h"
#include "model/label_controls.h"
#include "model/window_link.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "render/canvas_view.h"
#include "render/tool_option_panels.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace mainwindow {
namespace {

// Each override calls the base WindowLink first and then mirrors the call on the form's controls.
// form_ is a QPointer, so once the window is destroyed the base class still gets every call but no
// control is touched.
class FrmWindowLink final : public model::WindowLink {
public:
    explicit FrmWindowLink(FrmVT& form) : form_(&form) {}

    void setStatus(const QString& text) override
    {
        WindowLink::setStatus(text);
        if (form_) form_->lblMessage->setText(text);
    }
    void setMenuEnabled(model::EditMenuItem item, bool on) override
    {
        WindowLink::setMenuEnabled(item, on);
        if (!form_) return;
        // Indexed by the EditMenuItem value, so this order must match that enumeration: Copy,
        // Move, Delete, Text, SelectAll, Paste, Undo.
        static const char* const names[] = {"mnuEditCopy", "mnuEditMove",  "mnuEditDelete", "mnuEditText",
                                            "mnuEditSelectAll", "mnuEditPaste", "mnuEditUndo"};
        // An error from the menu lookup is swallowed; the base class has already recorded the new
        // state.
        app::IgnoreErrors([&] { form_->mnu(QLatin1String(names[static_cast<int>(item)]))->setEnabled(on); });
    }
    void setScaleControlsEnabled(bool on) override
    {
        WindowLink::setScaleControlsEnabled(on);
        if (!form_) return;
        form_->cmbScale->setEnabled(on);
        form_->cmdScaleOK->setEnabled(on);
    }
    void setResetHighlighted(bool cyan) override
    {
        WindowLink::setResetHighlighted(cyan);
        // true paints the button cyan (#00FFFF); an empty style sheet returns it to its default
        // look.
        if (form_) form_->cmdReset->setStyleSheet(cyan ? QStringLiteral("background-color: #00FFFF;") : QString());
    }
    void restoreZoomButtons() override
    {
        if (form_) showZoomButtons(*form_, false, false);
    }
    void hideVariantStripAndGuides() override
    {
        if (!form_) return;
        // variantStrip builds the strip on its first call; an error there is swallowed so that the
        // guide lines below are still hidden.
        app::IgnoreErrors([&] {
            VariantStrip& strip = variantStrip(*form_);
            if (strip.picMoreSym) strip.picMoreSym->hide();
        });
        form_->LineV->hide();
        form_->LineH->hide();
        // picColors is checked for null, unlike LineV and LineH.
        if (form_->picColors) form_->picColors->hide();
    }
    void restoreCurrentButtonPicture() override
    {
        if (!form_) return;
        const ToolState& t = tool();
        // Only built-in buttons have variant pictures: a SelectedButton below 0 or past
        // LastBuiltInButton leaves the picture as it is.
        if (t.SelectedButton < 0 || t.SelectedButton > t.LastBuiltInButton) return;
        const palette::PaletteState& p = palette::paletteState();
        // at() throws std::out_of_range when SymbolOrientation has no entry for SelectedButton.
        const auto variant = t.SymbolOrientation.at(static_cast<std::size_t>(t.SelectedButton));
        // Puts back the picture of the variant last chosen for this button: with
        // SymbolOrientation[3] = 2, button 3 shows ButtonImages(2, 3).
        palette::setPicture((*form_->cmdSym)(t.SelectedButton), p.ButtonImages(variant, t.SelectedButton));
    }
    void wipeTransientDrawing() override
    {
        // Qualified to reach the free function rather than this member of the same name.
        if (form_) mainwindow::wipeTransientDrawing(*form_);
    }
    void focusCanvas() override
    {
        if (form_) form_->picVT->setFocus();
    }

private:
    QPointer<FrmVT> form_;
};

// The canvas's user scale follows the zoom and the scrolling.
class FrmCanvasView final : public render::CanvasView {
public:
    explicit FrmCanvasView(FrmVT& form) : form_(&form) {}

    // Each setter keeps the value in the base CanvasView as well as on picVT; with the window gone
    // only the base keeps it.
    void setScaleLeft(float v) override
    {
        CanvasView::setScaleLeft(v);
        if (form_) form_->picVT->setScaleLeft(v);
    }
    void setScaleTop(float v) override
    {
        CanvasView::setScaleTop(v);
        if (form_) form_->picVT->setScaleTop(v);
    }
    void setScaleWidth(float v) override
    {
        CanvasView::setScaleWidth(v);
        if (form_) form_->picVT->setScaleWidth(v);
    }
    void setScaleHeight(float v) override
    {
        CanvasView::setScaleHeight(v);
        if (form_) form_->picVT->setScaleHeight(v);
    }
    void focusCanvas() override
    {
        if (form_) form_->picVT->setFocus();
    }
    float frameInnerWidth() const override
    {
        // Without a window the base class's own inner width is returned; the height below does the
        // same.
        return form_ ? static_cast<float>(twips::ScaleWidth(form_->picFrame)) : CanvasView::frameInnerWidth();
    }
    float frameInnerHeight() const override
    {
        return form_ ? static_cast<float>(twips::ScaleHeight(form_->picFrame)) : CanvasView::frameInnerHeight();
    }

private:
    QPointer<FrmVT> form_;
};

// The label controls lbl(i) over the canvas, the canvas's text font, and the
// one-inch reference box picSample.
class FrmLabelControls final : public model::LabelControls {
public:
    explicit FrmLabelControls(FrmVT& form) : form_(&form) {}

    // A destroyed window reads as no label loaded.
    bool isLoaded(int index) const override { return form_ && form_->lbl->isLoaded(index); }
    void load(int index) override { form_->lbl->load(index); }
    void unload(int index) override { form_->lbl->unload(index); }
    void setCaption(int index, const QString& caption) override
    {
        QLabel* l = (*form_->lbl)(index);
        l->setText(caption);
        // adjustSize resizes the label to fit the new caption.
        l->adjustSize();
    }
    void setForeColor(int index, std::int32_t colour) override
    {
        QLabel* l = (*form_->lbl)(index);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, platform::toQColor(colour));
        l->setPalette(pal);
    }
    void setFont(int index, const std::optional<QString>& name, float size, bool bold, bool italic) override
    {
        QLabel* l = (*form_->lbl)(index);
        QFont f = l->font();
        if (name) f.setFamily(*name);
        // A size of 0 or less becomes 1 point, since QFont does not take a point size that is not
        // positive.
        f.setPointSizeF(size > 0.0f ? size : 1.0);
        f.setBold(bold);
        f.setItalic(italic);
        l->setFont(f);
        l->adjustSize();
    }
    void move(int index, float left, float top) override
    {
        // left and top are in the canvas's user scale; toDeviceX and toDeviceY turn them into
        // pixels, rounded to the nearest one for move.
        const platform::CanvasSurface& c = *form_->picVT;
        (*form_->lbl)(index)->move(qRound(c.toDeviceX(left)), qRound(c.toDeviceY(top)));
    }
    void setVisible(int index, bool visible) override
    {
        QLabel* l = (*form_->lbl)(index);
        l->setVisible(visible);
        // raise keeps a label that is shown above the canvas and its other siblings.
        if (visible) l->raise();
    }
    void setCanvasFont(const model::LabelFontSpec& font) override
    {
        platform::CanvasSurface& c = *form_->picVT;
        c.setFontName(font.name);
        c.setFontSize(font.size > 0.0f ? font.size : 1.0f);
        c.setFontBold(font.bold);
        c.setFontItalic(font.italic);
        // The canvas fore colour is set to 0 each time the font is set.
        c.setForeColor(0);
    }
    float canvasTextWidth(const QString& text) override { return form_->picVT->TextWidth(text); }
    float canvasTextHeight(const QString& text) override { return form_->picVT->TextHeight(text); }
    float sampleTextWidth(const model::LabelFontSpec& spec, const QString& text) override
    {
        QFont f(spec.name);
        f.setPointSizeF(spec.size > 0.0f ? spec.size : 1.0);
        f.setBold(spec.bold);
        f.setItalic(spec.italic);
        const QFontMetricsF m(f, form_->picSample);
        // horizontalAdvance counts pixels of picSample's device; dividing by its logical DPI gives
        // inches, so 96 pixels at 96 dpi returns 1.0.
        return static_cast<float>(m.horizontalAdvance(text) / form_->picSample->logicalDpiX());
    }
    void setEditText(const QString& text, int selStart, int selLength) override
    {
        form_->txtEdit->setText(text);
        // With no selection the caret goes to selStart instead.
        if (selLength > 0) form_->txtEdit->setSelection(selStart, selLength);
        else form_->txtEdit->setCursorPosition(selStart);
    }
    void focusEditTextIfPanelVisible() override
    {
        // Focus moves to the text box only while the text panel is shown.
        if (form_->picText->isVisible()) form_->txtEdit->setFocus();
    }
    void enableUndoMenu() override { form_->mnu(QStringLiteral("mnuEditUndo"))->setEnabled(true); }

private:
    QPointer<FrmVT> form_;
};

// The radius panel, the text panel and the coordinates beside them.
class FrmToolPanels final : public render::ToolPanelControls {
public:
    explicit FrmToolPanels(FrmVT& form) : form_(&form) {}

    // A control that is absent, or any control once the window is gone, reads as hidden, and left
    // and width below read as 0.
    bool isVisible(render::PanelControl c) const override { return widget(c) && !widget(c)->isHidden(); }
    void setVisible(render::PanelControl c, bool visible) override
    {
        if (QWidget* w = widget(c)) w->setVisible(visible);
    }
    // Positions and widths are in twips, rounded to whole numbers.
    int left(render::PanelControl c) const override { return widget(c) ? qRound(twips::Left(widget(c))) : 0; }
    void setLeft(render::PanelControl c, int value) override
    {
        if (QWidget* w = widget(c)) twips::setLeft(w, value);
    }
    int width(render::PanelControl c) const override { return widget(c) ? qRound(twips::Width(widget(c))) : 0; }
    void setWidth(render::PanelControl c, int value) override
    {
        if (QWidget* w = widget(c)) twips::setWidth(w, value);
    }
    void setFieldText(render::PanelField field, const QString& text) override
    {
        if (!form_) return;
        switch (field) {
        case render::PanelField::txtRadius: form_->txtRadius->setText(text); break;
        case render::PanelField::txtCircleStart: form_->txtCircleStart->setText(text); break;
        case render::PanelField::txtCircleEnd: form_->txtCircleEnd->setText(text); break;
        case render::PanelField::txtEdit: form_->txtEdit->setText(text); break;
        }
    }

private:
    QWidget* widget(render::PanelControl c) const
    {
        if (!form_) return nullptr;
        switch (c) {
        case render::PanelControl::picRadius: return form_->picRadius;
        case render::PanelControl::picText: return form_->picText;
        case render::PanelControl::lblCoords: return form_->lblCoords;
        // lblCircle slots 1 and 2 hold the start and end labels.
        case render::PanelControl::lblCircleStart: return (*form_->lblCircle)(1);
        case render::PanelControl::lblCircleEnd: return (*form_->lblCircle)(2);
        case render::PanelControl::txtCircleStart: return form_->txtCircleStart;
        case render::PanelControl::txtCircleEnd: return form_->txtCircleEnd;
        case render::PanelControl::cmdCircle: return form_->cmdCircle;
        }
        // Reached only for a value outside the enumeration.
        return nullptr;
    }
    QPointer<FrmVT> form_;
};

// Owns the four adapters for the rest of the program; the model and the renderer are given only
// raw pointers to them.
struct Links {
    std::unique_ptr<FrmWindowLink> window;
    std::unique_ptr<FrmCanvasView> view;
    std::unique_ptr<FrmLabelControls> labels;
    std::unique_ptr<FrmToolPanels> panels;
};

Links& links()
{
    static Links l;
    return l;
}

}  // namespace

// Makes the four adapters for form, installs each with the model or the renderer, and uninstalls
// them when form is destroyed.
void ConnectWindowLinks(FrmVT& form)
{
    Links& l = links();
    l.window = std::make_unique<FrmWindowLink>(form);
    l.view = std::make_unique<FrmCanvasView>(form);
    l.labels = std::make_unique<FrmLabelControls>(form);
    l.panels = std::make_unique<FrmToolPanels>(form);
    model::setWindowLink(l.window.get());
    render::setCanvasView(l.view.get());
    model::setLabelControls(l.labels.get());
    render::setToolPanelControls(l.panels.get());
    // Once the window is gone the model and the renderer go back to their
    // built-in stand-ins.
    model::WindowLink* installed = l.window.get();
    // The lambda captures the installed link rather than the form, so when the window goes it
    // compares against whichever link is current then.
    QObject::connect(&form, &QObject::destroyed, [installed] {
        if (&model::windowLink() != installed) return;  // a newer window has taken over
        model::setWindowLink(nullptr);
        render::setCanvasView(nullptr);
        model::setLabelControls(nullptr);
        render::setToolPanelControls(nullptr);
    });
}

}  // namespace mainwindow
