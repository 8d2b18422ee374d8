#include "mainwindow/control_bindings.h"
#include "mainwindow/canvas_helpers.h"

#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/twips_geometry.h"
#include "app/file_utils.h"
#include "dialogs/frm_file.h"
#include "mainwindow/variant_strip.h"
#include "model/label_controls.h"
#include "model/window_link.h"
#include "palette/device_buttons.h"
#include "palette/palette_state.h"
#include "render/canvas_view.h"
#include "render/primitives.h"
#include "render/redraw.h"
#include "render/tool_option_panels.h"
#include "render/view_options.h"

#include <QAction>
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

namespace mainwindow {
namespace {

QColor toQColor(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QFont labelFont(const model::LabelFontSpec& spec)
{
    QFont f(spec.name);
    f.setPointSizeF(spec.size > 0.0f ? spec.size : 8.0);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

class FormLabelControls final : public model::LabelControls {
public:
    explicit FormLabelControls(FrmVT& form) : form_(form) {}

    bool isLoaded(int index) const override { return form_.lbl->isLoaded(index); }
    void load(int index) override { form_.lbl->load(index); }
    void unload(int index) override { form_.lbl->unload(index); }

    void setCaption(int index, const QString& caption) override
    {
        QLabel* l = (*form_.lbl)(index);
        l->setText(caption);
        l->adjustSize();
    }

    void setForeColor(int index, std::int32_t colour) override
    {
        QLabel* l = (*form_.lbl)(index);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, toQColor(colour));
        l->setPalette(pal);
    }

    void setFont(int index, const std::optional<QString>& name, float size, bool bold, bool italic) override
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

    void move(int index, float left, float top) override
    {
        QLabel* l = (*form_.lbl)(index);
        l->move(form_.picVT->toWidgetPoint(left, top));
    }

    void setVisible(int index, bool visible) override { (*form_.lbl)(index)->setVisible(visible); }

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
        return static_cast<float>(metrics.horizontalAdvance(text) / form_.picVT->logicalDpiX());
    }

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

private:
    FrmVT& form_;
};

class FormToolPanels final : public render::ToolPanelControls {
public:
    explicit FormToolPanels(FrmVT& form) : form_(form) {}

    bool isVisible(render::PanelControl control) const override { return !widget(control)->isHidden(); }
    void setVisible(render::PanelControl control, bool visible) override { widget(control)->setVisible(visible); }
    int left(render::PanelControl control) const override { return qRound(twips::Left(widget(control))); }
    void setLeft(render::PanelControl control, int value) override { twips::setLeft(widget(control), value); }
    int width(render::PanelControl control) const override { return qRound(twips::Width(widget(control))); }
    void setWidth(render::PanelControl control, int value) override { twips::setWidth(widget(control), value); }

    void setFieldText(render::PanelField field, const QString& text) override
    {
        switch (field) {
        case render::PanelField::txtRadius: form_.txtRadius->setText(text); break;
        case render::PanelField::txtCircleStart: form_.txtCircleStart->setText(text); break;
        case render::PanelField::txtCircleEnd: form_.txtCircleEnd->setText(text); break;
        case render::PanelField::txtEdit: form_.txtEdit->setText(text); break;
        }
    }

private:
    QWidget* widget(render::PanelControl control) const
    {
        switch (control) {
        case render::PanelControl::picRadius: return form_.picRadius;
        case render::PanelControl::picText: return form_.picText;
        case render::PanelControl::lblCoords: return form_.lblCoords;
        case render::PanelControl::lblCircleStart: return (*form_.lblCircle)(1);
        case render::PanelControl::lblCircleEnd: return (*form_.lblCircle)(2);
        case render::PanelControl::txtCircleStart: return form_.txtCircleStart;
        case render::PanelControl::txtCircleEnd: return form_.txtCircleEnd;
        case render::PanelControl::cmdCircle: return form_.cmdCircle;
        }
        return form_.picRadius;
    }

    FrmVT& form_;
};

// The page frame, the canvas and the scroll bars as the layout, zoom and
// scroll routines drive them: every change is kept by the view and mirrored
// onto the widgets, and moving a scroll bar runs the view's change handler.
class FormCanvasView final : public render::CanvasView {
public:
    explicit FormCanvasView(FrmVT& form) : form_(form)
    {
        CanvasView::setScaleLeft(form.picVT->ScaleLeft());
        CanvasView::setScaleTop(form.picVT->ScaleTop());
        CanvasView::setScaleWidth(form.picVT->ScaleWidth());
        CanvasView::setScaleHeight(form.picVT->ScaleHeight());
        for (auto which : {render::ScrollBar::Horizontal, render::ScrollBar::Vertical}) {
            QObject::connect(widget(which), &QScrollBar::valueChanged, widget(which),
                             [this, which](int value) { setBarValue(which, value); });
        }
        // The square where the two bars meet is the frame's, not the
        // canvas's: a plain patch over the canvas hides what is drawn there.
        corner_ = new QWidget(form.picFrame);
        corner_->setObjectName(QStringLiteral("ScrollCorner"));
        corner_->setAutoFillBackground(true);
        corner_->hide();
    }

    void setCanvasWidth(float twipsValue) override
    {
        CanvasView::setCanvasWidth(twipsValue);
        twips::setWidth(form_.picVT, twipsValue);
    }
    void setCanvasHeight(float twipsValue) override
    {
        CanvasView::setCanvasHeight(twipsValue);
        twips::setHeight(form_.picVT, twipsValue);
    }
    void setScaleLeft(float v) override
    {
        CanvasView::setScaleLeft(v);
        form_.picVT->setScaleLeft(v);
    }
    void setScaleTop(float v) override
    {
        CanvasView::setScaleTop(v);
        form_.picVT->setScaleTop(v);
    }
    void setScaleWidth(float v) override
    {
        CanvasView::setScaleWidth(v);
        form_.picVT->setScaleWidth(v);
    }
    void setScaleHeight(float v) override
    {
        CanvasView::setScaleHeight(v);
        form_.picVT->setScaleHeight(v);
    }
    void setCanvasVisible(bool on) override
    {
        CanvasView::setCanvasVisible(on);
        form_.picVT->setVisible(on);
    }
    void focusCanvas() override { form_.picVT->setFocus(); }
    float frameInnerWidth() const override { return static_cast<float>(twips::ScaleWidth(form_.picFrame)); }
    float frameInnerHeight() const override { return static_cast<float>(twips::ScaleHeight(form_.picFrame)); }

    void setBarGeometry(render::ScrollBar which, float left, float top, float width, float height) override
    {
        CanvasView::setBarGeometry(which, left, top, width, height);
        twips::move(widget(which), left, top, width, height);
        placeCorner();
    }
    void setBarRange(render::ScrollBar which, std::int32_t max, std::int32_t largeChange,
                     std::int32_t smallChange) override
    {
        CanvasView::setBarRange(which, max, largeChange, smallChange);
        QScrollBar* bar = widget(which);
        const QSignalBlocker quiet(bar);
        bar->setRange(0, max);
        bar->setPageStep(largeChange);
        bar->setSingleStep(smallChange);
    }
    void setBarVisible(render::ScrollBar which, bool on) override
    {
        CanvasView::setBarVisible(which, on);
        widget(which)->setVisible(on);
        placeCorner();
    }
    void scrollBarChanged(render::ScrollBar which) override
    {
        {
            QScrollBar* bar = widget(which);
            const QSignalBlocker quiet(bar);
            bar->setValue(this->bar(which).Value);
        }
        CanvasView::scrollBarChanged(which);
    }

private:
    void placeCorner()
    {
        const QScrollBar* v = widget(render::ScrollBar::Vertical);
        const QScrollBar* h = widget(render::ScrollBar::Horizontal);
        if (v->isHidden() || h->isHidden()) {
            corner_->hide();
            return;
        }
        corner_->setGeometry(v->x(), h->y(), v->width(), h->height());
        corner_->show();
        corner_->raise();
    }

    QScrollBar* widget(render::ScrollBar which) const
    {
        return which == render::ScrollBar::Horizontal ? form_.HScroll1 : form_.VScroll1;
    }

    FrmVT& form_;
    QWidget* corner_ = nullptr;  // owned by the frame
};

// What the drawing operations change on the main window.
class FormWindowLink final : public model::WindowLink {
public:
    explicit FormWindowLink(FrmVT& form) : form_(form) {}

    void setStatus(const QString& text) override
    {
        WindowLink::setStatus(text);
        form_.lblMessage->setText(text);
    }

    void setMenuEnabled(model::EditMenuItem item, bool on) override
    {
        WindowLink::setMenuEnabled(item, on);
        if (QAction* a = form_.mnu(menuName(item))) a->setEnabled(on);
    }

    void setScaleControlsEnabled(bool on) override
    {
        WindowLink::setScaleControlsEnabled(on);
        form_.cmbScale->setEnabled(on);
        form_.cmdScaleOK->setEnabled(on);
    }

    void setResetHighlighted(bool cyan) override
    {
        WindowLink::setResetHighlighted(cyan);
        form_.cmdReset->setStyleSheet(cyan ? QStringLiteral("background-color: #00ffff;") : QString());
    }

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
        QLabel* l = (*form_.img)(index);
        l->setPixmap(QPixmap::fromImage(picture));
        l->adjustSize();
        l->move(form_.picVT->toWidgetPoint(left, top));
        l->show();
    }

    void hideVariantStripAndGuides() override
    {
        if (QFrame* strip = variantStrip(form_).picMoreSym) strip->hide();
        if (form_.picColors) form_.picColors->hide();
        if (form_.LineV) form_.LineV->hide();
        if (form_.LineH) form_.LineH->hide();
    }
    void restoreZoomButtons() override { showZoomButtons(form_, false, false); }

    void restoreCurrentButtonPicture() override
    {
        const ToolState& t = tool();
        const int button = t.SelectedButton;
        if (button < 0 || !form_.cmdSym->isLoaded(button)) return;
        const int variant = button < static_cast<int>(t.SymbolOrientation.size()) ? t.SymbolOrientation[button] : 0;
        const palette::PaletteState& p = palette::paletteState();
        if (p.ButtonImages.holdsPicture(variant, button))
            palette::setPicture((*form_.cmdSym)(button), p.ButtonImages(variant, button));
    }

    void wipeTransientDrawing() override
    {
        platform::CanvasSurface* c = form_.picVT;
        const bool persistent = c->AutoRedraw();
        c->setAutoRedraw(false);
        c->Cls();
        c->setAutoRedraw(persistent);
    }

    void focusCanvas() override { form_.picVT->setFocus(); }

    bool fileDialogOpen() const override { return dialogs::fileDialog().FileDialogOpen != 0; }
    void closeFileDialog() override { dialogs::UnloadFileDialog(); }
    void showFileDialogSaveAs() override { dialogs::ShowFileDialog(); }
    void showFileDialogOpen() override { dialogs::ShowFileDialogToOpen(); }

    void updateCaption() override
    {
        WindowLink::updateCaption();
        render::UpdateCaption();
    }
    void setIllustrationStyle() override
    {
        WindowLink::setIllustrationStyle();
        render::SetIllustrationStyle();
    }
    void unloadAllAndEnd() override
    {
        WindowLink::unloadAllAndEnd();
        app::UnloadAllAndEnd();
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
        return QString();
    }

    FrmVT& form_;
};

struct Bindings {
    std::unique_ptr<FormLabelControls> labels;
    std::unique_ptr<FormToolPanels> panels;
    std::unique_ptr<FormCanvasView> view;
    std::unique_ptr<FormWindowLink> link;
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
    b.labels = std::make_unique<FormLabelControls>(form);
    b.panels = std::make_unique<FormToolPanels>(form);
    b.view = std::make_unique<FormCanvasView>(form);
    b.link = std::make_unique<FormWindowLink>(form);
    model::setLabelControls(b.labels.get());
    render::setToolPanelControls(b.panels.get());
    render::setCanvasView(b.view.get());
    model::setWindowLink(b.link.get());

    FrmVT* f = &form;
    render::RedrawHooks& hooks = render::redrawHooks();
    hooks.setCanvasVisible = [f](bool visible) { f->picVT->setVisible(visible); };
    hooks.hideGuideLines = [f] {
        if (f->LineV) f->LineV->hide();
        if (f->LineH) f->LineH->hide();
    };
    hooks.hidePicture = [f](int i) {
        if (f->img->isLoaded(i)) (*f->img)(i)->hide();
    };
    hooks.restoreFocus = [f] {
        if (QWidget* w = tool().LastFocusControl) w->setFocus();
        else if (f->picVT->isVisible()) f->picVT->setFocus();
        else f->setFocus();
    };
    render::primitiveHooks().setCircleStartText = [f](const QString& text) { f->txtCircleStart->setText(text); };
}

void unbindFormControls(FrmVT& form)
{
    Bindings& b = bindings();
    model::setLabelControls(nullptr);
    render::setToolPanelControls(nullptr);
    render::setCanvasView(nullptr);
    model::setWindowLink(nullptr);
    render::resetRedrawHooks();
    render::primitiveHooks().setCircleStartText = [](const QString&) {};
    b.labels.reset();
    b.panels.reset();
    b.view.reset();
    b.link.reset();
}

}  // namespace mainwindow
