/*
 * Builds the tool bar's 36-swatch palette and answers clicks on it, keeping its swatches in one
 * static ColourPalette that is rebuilt whenever a different window asks for it. colourPalette
 * makes swatch 0 inside picColors, and LoadMyColors loads swatches 1 to 35, lays them out from
 * swatch 0's position and colours them from paletteColours. Clicks on swatches and on the
 * current-colour box go through ClickFilter to lblColor_Click or picSelectedColor_Click. These set
 * the selection colour while ChooseSelectionColor is armed, and the drawing colour otherwise.
 * PaletteHidden disarms that flag whenever the box is hidden, and ConnectColourPalette wires the
 * button, the box, the filter and the two menu items.
 */
#include "mainwindow/colour_palette.h"

#include "app/error_report.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/menu_items.h"
#include "mainwindow/tool_state.h"
#include "model/selection_ops.h"
#include "model/window.h"
#include "platform/control_array.h"
#include "platform/surface.h"
#include "platform/twips_geometry.h"
#include "render/dispatcher.h"
#include "render/redraw.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <optional>

namespace mainwindow {

namespace {

// Sizes in twips: swatches 255 wide, placed 300 apart, so 45 twips of gap lie between neighbours.
constexpr double SwatchSize = 255;
constexpr double SwatchStep = 300;
constexpr double FirstSwatchAt = 30;
constexpr int SwatchesPerRow = 9;

// Without auto-fill the palette's Window colour is never painted and the widget stays transparent.
void setWindowColour(QWidget* w, std::int32_t colour)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::toQColor(colour));
    w->setPalette(pal);
}

void setBorder(QLabel* swatch, bool single)
{
    swatch->setFrameStyle(single ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    swatch->setLineWidth(1);
}

// Change Selection Color lasts as long as its palette shows: however the
// palette hides (a swatch, Esc or RESET, another drawing coming in), the
// next swatch sets the drawing colour again. A minimised window hides no
// palette.
class PaletteHidden final : public QObject {
public:
    using QObject::QObject;

    // A Hide also reaches the box when its window is minimised, but isHidden is true only when the
    // box itself was hidden, so only that disarms the selection colour. The event is never
    // consumed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden())
            tool().ChooseSelectionColor = False;
        return QObject::eventFilter(watched, event);
    }
};

// A click as the swatches and the current-colour box know it: the left
// button pressed and released over the control.
class ClickFilter final : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void(QObject*)> onClick) : QObject(parent), onClick_(std::move(onClick))
    {
    }

    // Only a left release inside the widget counts. Because Qt sends a release to the widget that
    // took the press, the press was on it too. The handler's errors are swallowed, and the event
    // still goes on to the widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const auto* w = static_cast<QWidget*>(watched);
            if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()))
                app::IgnoreErrors([&] { onClick_(watched); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject*)> onClick_;
};

// A single palette state exists for the process. colourPalette replaces its contents when the
// owner changes.
ColourPalette& paletteState()
{
    static ColourPalette state;
    return state;
}

void showPalette(FrmVT& form, bool on)
{
    if (form.picColors) form.picColors->setVisible(on);
}

// The drawing colour applied: with a selection it recolours it and ends the
// tool and the selection; without one the armed tool stays.
void applyDrawingColour(FrmVT& form)
{
    // The recolouring has to come before ResetDrawing, which ends the selection it works on.
    model::EditState& t = model::editState();
    if (model::drawing().SelectedCount != 0) {
        render::RecolorSelected(*form.picVT, t.DrawingColor);
        showPalette(form, false);
        form.picVT->setFocus();
        model::ResetDrawing();
    } else {
        showPalette(form, false);
        form.picVT->setFocus();
    }
}

}  // namespace

ColourPalette::ColourPalette() = default;
ColourPalette::~ColourPalette() = default;

// Index i sits at row i / 9 and column i % 9, the same order LoadMyColors places the swatches in.
const std::array<std::int32_t, 36>& paletteColours()
{
    using model::RGB;
    // Four rows of nine, left to right.
    static const std::array<std::int32_t, 36> colours{
        RGB(255, 0, 0),     RGB(255, 128, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(255, 128, 255), RGB(160, 160, 160),  // row 1
        RGB(255, 0, 64),    RGB(255, 96, 64),   RGB(191, 224, 0),   RGB(64, 160, 96),   RGB(0, 224, 128),
        RGB(0, 160, 255),   RGB(80, 32, 255),   RGB(176, 80, 255),  RGB(176, 80, 128),  // row 2
        RGB(128, 0, 0),     RGB(128, 64, 0),    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(128, 128, 128), RGB(0, 0, 0),  // row 3
        RGB(255, 196, 196), RGB(255, 224, 196), RGB(255, 255, 196), RGB(196, 255, 196), RGB(196, 255, 255),
        RGB(196, 196, 255), RGB(255, 196, 255), RGB(196, 196, 196), RGB(255, 255, 255),  // row 4
    };
    return colours;
}

ColourPalette& colourPalette(FrmVT& form)
{
    ColourPalette& s = paletteState();
    // The QPointer owner becomes null once its window is destroyed, so a new window always gets
    // fresh swatches.
    if (s.owner != &form || !s.lblColor) {
        s.lblColor.reset();
        s.owner = &form;
        QFrame* box = form.picColors;
        box->setAutoFillBackground(true);  // the palette covers what lies under it
        FrmVT* f = &form;
        // The filter is a child of the box and dies with it. Each swatch's "index" property is
        // what tells the shared filter which colour was clicked.
        auto* clicks = new ClickFilter(box, [f](QObject* swatch) {
            lblColor_Click(*f, swatch->property("index").toInt());
        });
        s.lblColor = std::make_unique<platform::ControlArray<QLabel>>([box, clicks](int i) {
            auto* l = new QLabel(box);
            l->setObjectName(QStringLiteral("lblColor"));
            l->setProperty("index", i);
            platform::twips::move(l, FirstSwatchAt, FirstSwatchAt, SwatchSize, SwatchSize);
            setBorder(l, false);
            l->installEventFilter(clicks);
            // Swatch 0 is the only one shown from the start. The others are shown by LoadMyColors
            // after they are placed and coloured.
            if (i > 0) l->hide();  // a loaded copy stays hidden until it is placed
            return l;
        });
    }
    return s;
}

// Running this again loads nothing twice, because only missing swatches are loaded. Positions are
// then reset and colours reapplied.
void LoadMyColors(FrmVT& form)
{
    ColourPalette& s = colourPalette(form);
    platform::ControlArray<QLabel>& swatch = *s.lblColor;
    // 1.
    for (int i = 1; i < 36; ++i)
        if (!swatch.isLoaded(i)) swatch.load(i);
    // 2. Four rows of nine, 300 twips apart.
    const double left0 = platform::twips::Left(swatch(0));
    const double top0 = platform::twips::Top(swatch(0));
    for (int i = 1; i < 36; ++i) {
        // Example: swatch 35 is row 3, column 8, so it lands at left0 + 2400 and top0 + 900 twips.
        // Swatch 0 is the origin, so the loop starts at 1.
        const int row = i / SwatchesPerRow;
        const int column = i % SwatchesPerRow;
        platform::twips::setLeft(swatch(i), left0 + SwatchStep * column);
        platform::twips::setTop(swatch(i), top0 + SwatchStep * row);
    }
    // 3., 4.
    for (int i = 0; i < 36; ++i) setWindowColour(swatch(i), paletteColours()[static_cast<std::size_t>(i)]);
    for (int i = 1; i < 36; ++i) swatch(i)->show();
}

void cmdColors_Click(FrmVT& form)
{
    platform::twips::setTop(form.picColors, 415);
    platform::twips::setLeft(form.picColors, platform::twips::Left(form.cmdColors));
    form.picColors->show();
    form.picColors->raise();
}

void mnuOptChangeSelectionColor_Click(FrmVT& form)
{
    // The next swatch or box click sets the selection colour instead of the drawing colour.
    // Closing the palette in any way cancels this.
    tool().ChooseSelectionColor = True;
    form.picColors->show();
    form.picColors->raise();
}

void lblColor_Click(FrmVT& form, int Index)
{
    ToolState& w = tool();
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    platform::ControlArray<QLabel>& swatch = *colourPalette(form).lblColor;
    // at() throws for an index outside 0 to 35. Indices come from the "index" property set when
    // each swatch was made.
    const std::int32_t colour = paletteColours().at(static_cast<std::size_t>(Index));

    // This branch leaves the drawing colour and the swatch borders untouched.
    if (w.ChooseSelectionColor) {
        // 1. The selection colour: what is selected shows it at once.
        w.ChooseSelectionColor = False;
        t.SelectionColor = colour;
        t.RedrawInProgress = True;
        // The SelectionFollowed object lives only while the devices are redrawn. Resetting it ends
        // that span before the labels are recoloured.
        std::optional<render::SelectionFollowed> followed(std::in_place);
        for (int i = 0; i < d.DeviceCount; ++i) {
            // Each device is drawn on its own, so an error on one does not stop the rest being
            // recoloured.
            app::IgnoreErrors([&] {
                if (model::at(d.DeviceSelected, i) == 0) return;
                std::int16_t index = static_cast<std::int16_t>(i);
                std::int32_t shown = t.SelectionColor;
                float scaleX = 0.0f, scaleY = 0.0f;
                render::DrawDevice(*form.picVT, index, shown, scaleX, scaleY);
            });
        }
        followed.reset();
        for (int i = 0; i < d.LabelCount; ++i) {
            app::IgnoreErrors([&] {
                if (model::at(d.LabelSelected, i) != 0) model::window().setLabelForeColor(i, t.SelectionColor);
            });
        }
        showPalette(form, false);
        t.RedrawInProgress = False;
        return;
    }

    // 2. The drawing colour, its swatch marked.
    for (int i = 0; i < 36; ++i)
        if (swatch.isLoaded(i)) setBorder(swatch(i), false);
    setBorder(swatch(Index), true);
    setSelectedColourBox(form, colour);
    t.DrawingColor = colour;
    applyDrawingColour(form);
}

void picSelectedColor_Click(FrmVT& form)
{
    ToolState& w = tool();
    model::EditState& t = model::editState();
    // The box's background colour is the stored value, so clicking it reapplies whatever colour it
    // shows.
    const std::int32_t colour = selectedColourBox(form);
    if (w.ChooseSelectionColor) {
        // Nothing is redrawn; the palette stays as it is.
        w.ChooseSelectionColor = False;
        t.SelectionColor = colour;
        return;
    }
    t.DrawingColor = colour;
    applyDrawingColour(form);
}

void mnuOptionLabelColor_Click(FrmVT& form)
{
    QAction* item = form.mnu(QStringLiteral("mnuOptionLabelColor"));
    item->setChecked(!item->isChecked());
    model::editState().ColorLabels = item->isChecked() ? True : False;
}

std::int32_t selectedColourBox(const FrmVT& form)
{
    // This reads back the Window colour that setSelectedColourBox last set on the box.
    return platform::fromQColor(form.picSelectedColor->palette().color(QPalette::Window));
}

void setSelectedColourBox(FrmVT& form, std::int32_t colour) { setWindowColour(form.picSelectedColor, colour); }

void ConnectColourPalette(FrmVT& form)
{
    FrmVT* f = &form;
    // Using the button as the context object drops the connection when the button is destroyed.
    QObject::connect(form.cmdColors, &QPushButton::clicked, form.cmdColors,
                     [f] { app::IgnoreErrors([f] { cmdColors_Click(*f); }); });
    form.picColors->installEventFilter(new PaletteHidden(form.picColors));
    auto* clicks = new ClickFilter(form.picSelectedColor, [f](QObject*) { picSelectedColor_Click(*f); });
    form.picSelectedColor->installEventFilter(clicks);
    connectMenuItem(form, "mnuOptChangeSelectionColor", &mnuOptChangeSelectionColor_Click);
    connectMenuItem(form, "mnuOptionLabelColor", &mnuOptionLabelColor_Click);
}

}  // namespace mainwindow
