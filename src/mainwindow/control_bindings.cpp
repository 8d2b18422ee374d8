#include "mainwindow/control_bindings.h"

#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/twips_geometry.h"
#include "model/label_controls.h"
#include "render/primitives.h"
#include "render/redraw.h"
#include "render/tool_option_panels.h"

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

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
        l->move(qRound(form_.picVT->toDeviceX(left)), qRound(form_.picVT->toDeviceY(top)));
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

struct Bindings {
    std::unique_ptr<FormLabelControls> labels;
    std::unique_ptr<FormToolPanels> panels;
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
    model::setLabelControls(b.labels.get());
    render::setToolPanelControls(b.panels.get());

    FrmVT* f = &form;
    render::RedrawHooks& hooks = render::redrawHooks();
    hooks.setCanvasVisible = [f](bool visible) { f->picVT->setVisible(visible); };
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
    render::resetRedrawHooks();
    render::primitiveHooks().setCircleStartText = [](const QString&) {};
    b.labels.reset();
    b.panels.reset();
}

}  // namespace mainwindow
