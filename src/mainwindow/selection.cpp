// Selection on the canvas: clicking lines with no tool armed, dragging a
// rubber band, clicking the grip over a device. Every way toggles: an item
// selected is deselected and takes its own colour again, an item not
// selected is selected and takes the selection colour.
#include "app/error_report.h"
#include "mainwindow/canvas_events.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "model/drawing.h"
#include "model/window.h"
#include "model/selection_ops.h"
#include "model/tool_option_panels.h"
#include "render/dispatcher.h"
#include "render/primitives.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QMenu>

#include <algorithm>
#include <optional>
#include <vector>

namespace mainwindow {
namespace {

using model::at;

// A band can toggle every item of the drawing, and each toggle brings the
// selection status up to date. Counting the whole drawing after each toggle
// made a band over n items cost n squared, so during a band the count
// follows each toggle by one; what is read in between (the selected count,
// which the device routines' option fields follow, and the one selected
// label) is what a full count would give. The status line, the Edit menu and
// RESET follow once, when the band is done.
class BandStatus {
public:
    enum class Item { Element, Label, Picture };

    BandStatus() { current() = this; }
    ~BandStatus()
    {
        current() = nullptr;
        if (toggled_) model::UpdateSelectionStatus();
    }
    BandStatus(const BandStatus&) = delete;
    BandStatus& operator=(const BandStatus&) = delete;

    // The band in progress, if any.
    static BandStatus*& current()
    {
        static BandStatus* band = nullptr;
        return band;
    }

    // Item i has just been toggled.
    void toggled(Item item, int i, bool selected)
    {
        model::Drawing& d = model::drawing();
        if (!toggled_) {
            countAll(d);
            toggled_ = true;
        } else {
            const int change = selected ? 1 : -1;
            if (item == Item::Element) elements_ += change;
            else if (item == Item::Picture) pictures_ += change;
            else {
                labels_ += change;
                oneLabel_ = selected && labels_ == 1 ? i : -1;
            }
        }
        d.SelectedCount = static_cast<std::int16_t>(elements_ + labels_ + pictures_);
        model::selection().SelectedLabelCount = static_cast<std::int16_t>(labels_);
        if (labels_ == 1) d.EditedLabel = static_cast<std::int16_t>(oneSelectedLabel(d));
    }

private:
    void countAll(const model::Drawing& d)
    {
        app::IgnoreErrors([&] {
            for (int i = 0; i < d.DeviceCount; ++i)
                if (at(d.DeviceSelected, i)) ++elements_;
        });
        app::IgnoreErrors([&] {
            for (int i = 0; i < d.LabelCount; ++i)
                if (at(d.LabelSelected, i)) ++labels_;
        });
        app::IgnoreErrors([&] {
            for (int i = 0; i < d.PictureCount; ++i)
                if (at(d.Pictures, i).Selected) ++pictures_;
        });
    }
    int oneSelectedLabel(const model::Drawing& d)
    {
        if (oneLabel_ < 0)
            for (int i = 0; i < d.LabelCount && oneLabel_ < 0; ++i)
                if (at(d.LabelSelected, i)) oneLabel_ = i;
        return oneLabel_;
    }

    bool toggled_ = false;
    int elements_ = 0;
    int labels_ = 0;
    int pictures_ = 0;
    int oneLabel_ = -1;  // the one selected label, once found
};

// After a toggle: the status counted by the band in progress, else in full.
void selectionToggled(BandStatus::Item item, int i, bool selected)
{
    if (BandStatus* band = BandStatus::current()) band->toggled(item, i, selected);
    else model::UpdateSelectionStatus();
}

std::int32_t toggleColour(model::Flag& selected, std::int32_t own)
{
    selected = selected != 0 ? model::False : model::True;
    return selected != 0 ? model::editState().SelectionColor : own;
}

// Element i toggled: the colour it is drawn in now.
std::int32_t toggleElementFlag(model::Drawing& d, int i)
{
    const std::int32_t colour = toggleColour(at(d.DeviceSelected, i), at(d.DeviceColor, i));
    render::SelectionFollowed::flagChanged(i);
    return colour;
}

// A stored line toggled and drawn again at the plain width.
void toggleLine(FrmVT& form, int i)
{
    model::Drawing& d = model::drawing();
    std::int32_t colour = toggleElementFlag(d, i);
    float x1 = at(d.DeviceX1, i), y1 = at(d.DeviceY1, i), x2 = at(d.DeviceX2, i), y2 = at(d.DeviceY2, i);
    QString text;
    model::EditState& t = model::editState();
    const model::Flag was = t.RedrawInProgress;
    t.RedrawInProgress = True;
    app::IgnoreErrors([&] { render::DrawSavedLine(*form.picVT, x1, y1, x2, y2, colour, text); });
    t.RedrawInProgress = was;
    selectionToggled(BandStatus::Item::Element, i, at(d.DeviceSelected, i) != 0);
}

// Any element toggled and drawn again through its kind's routine; the
// caller holds RedrawInProgress.
void toggleElement(FrmVT& form, int i, bool statusFirst)
{
    model::Drawing& d = model::drawing();
    std::int32_t colour = toggleElementFlag(d, i);
    if (statusFirst) model::UpdateSelectionStatus();
    std::int16_t index = static_cast<std::int16_t>(i);
    float sx = 0.0f, sy = 0.0f;
    app::IgnoreErrors([&] { render::DrawDevice(*form.picVT, index, colour, sx, sy); });
    if (!statusFirst) selectionToggled(BandStatus::Item::Element, i, at(d.DeviceSelected, i) != 0);
}

void toggleLabel(int i)
{
    model::Drawing& d = model::drawing();
    const std::int32_t colour = toggleColour(at(d.LabelSelected, i), at(d.LabelColor, i));
    app::IgnoreErrors([&] { model::window().setLabelForeColor(i, colour); });
    selectionToggled(BandStatus::Item::Label, i, at(d.LabelSelected, i) != 0);
}

bool between(float v, float a, float b) { return (a <= v && v <= b) || (b <= v && v <= a); }

bool isLine(const model::Drawing& d, int i) { return at(d.DeviceKind, i) == QLatin1String("InsertSavedLine"); }

}  // namespace

void SelectLinesAt(FrmVT& form, float X, float Y, float hitLeft, float hitRight, float hitTop, float hitBottom)
{
    model::Drawing& d = model::drawing();
    // A click exactly on a vertical or horizontal line is caught by both
    // passes; it toggles the line once, as the first pass did.
    std::vector<bool> caughtFirst(static_cast<std::size_t>(std::max<int>(d.DeviceCount, 0)), false);
    // First pass: vertical and horizontal lines, with the hit box.
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            if (!isLine(d, i)) return;
            const float x1 = at(d.DeviceX1, i), y1 = at(d.DeviceY1, i), x2 = at(d.DeviceX2, i), y2 = at(d.DeviceY2, i);
            bool caught = false;
            if (x1 == x2) caught = hitLeft <= x1 && x2 <= hitRight && between(Y, y1, y2);
            else if (y1 == y2) caught = hitTop <= y1 && y2 <= hitBottom && between(X, x1, x2);
            if (!caught) return;
            caughtFirst[static_cast<std::size_t>(i)] = true;
            toggleLine(form, i);
        });
    }
    // Second pass: every other line by the rectangle its ends span.
    for (int i = 0; i < d.DeviceCount; ++i) {
        app::IgnoreErrors([&] {
            if (caughtFirst[static_cast<std::size_t>(i)] || !isLine(d, i)) return;
            const float x1 = at(d.DeviceX1, i), y1 = at(d.DeviceY1, i), x2 = at(d.DeviceX2, i), y2 = at(d.DeviceY2, i);
            if (between(X, x1, x2) && between(Y, y1, y2)) toggleLine(form, i);
        });
    }
}

void EndRubberBand(FrmVT& form)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    model::Drawing& d = model::drawing();
    const float x0 = t.RubberBandX[0], x1 = t.RubberBandX[1], y0 = t.RubberBandY[0], y1 = t.RubberBandY[1];
    using app::IgnoreErrors;
    // 1.
    t.RubberBandDragged = False;
    IgnoreErrors([&] { form.shpSelect->hide(); });
    IgnoreErrors([&] { form.shpSelectLight->hide(); });
    const render::SelectionFollowed followed;
    std::optional<BandStatus> band(std::in_place);
    // 2. Lines: the start against the left and top edges, the end against
    // the right and bottom edges.
    for (int i = 0; i < d.DeviceCount; ++i)
        IgnoreErrors([&] {
            if (!isLine(d, i)) return;
            if (x0 < at(d.DeviceX1, i) && at(d.DeviceX2, i) < x1 && y0 < at(d.DeviceY1, i) && at(d.DeviceY2, i) < y1)
                toggleLine(form, i);
        });
    // 3.-7.
    edit.RedrawInProgress = True;
    for (int i = 0; i < d.DeviceCount; ++i)
        IgnoreErrors([&] {
            if (x0 < at(d.DeviceX, i) && at(d.DeviceX, i) < x1 && y0 < at(d.DeviceY, i) && at(d.DeviceY, i) < y1)
                toggleElement(form, i, false);
        });
    bool labelsToggled = false;
    for (int i = 0; i < d.LabelCount; ++i)
        IgnoreErrors([&] {
            if (x0 < at(d.LabelX, i) && at(d.LabelX, i) < x1 && y0 < at(d.LabelY, i) && at(d.LabelY, i) < y1) {
                labelsToggled = true;
                toggleLabel(i);
            }
        });
    for (int i = 0; i < d.PictureCount; ++i)
        IgnoreErrors([&] {
            model::PictureItem& p = at(d.Pictures, i);
            const float right = p.X + p.Width, bottom = p.Y + p.Height;
            if (x0 < p.X && right < x1 && y0 < p.Y && bottom < y1) {
                p.Selected = p.Selected != 0 ? model::False : model::True;
                selectionToggled(BandStatus::Item::Picture, i, p.Selected != 0);
            }
        });
    band.reset();  // the status line, the Edit menu and RESET, once
    edit.RedrawInProgress = False;
    if (labelsToggled) IgnoreErrors([] { model::EndLabelEditUnlessAloneSelected(); });
    // 8.
    if (edit.CopyMoveActive != 0 && edit.CopyMoveState == 1) setStatusLine(form, QStringLiteral("Select copy start point."));
}

void picGrip_Click(FrmVT& form)
{
    model::EditState& t = model::editState();
    model::Drawing& d = model::drawing();
    app::IgnoreErrors([&] {
        const platform::CanvasSurface& c = *form.picVT;
        const QRect g = form.picGrip->geometry();
        const float left = c.fromDeviceX(g.left()), right = c.fromDeviceX(g.left() + g.width());
        const float top = c.fromDeviceY(g.top()), bottom = c.fromDeviceY(g.top() + g.height());
        form.picGrip->hide();
        t.RedrawInProgress = True;
        for (int i = 0; i < d.DeviceCount; ++i) {
            const float x = at(d.DeviceX, i), y = at(d.DeviceY, i);
            if (left <= x && x <= right && top <= y && y <= bottom) {
                toggleElement(form, i, true);
                break;
            }
        }
    });
    form.picGrip->hide();
    app::IgnoreErrors([&] { form.picVT->setFocus(); });
    t.RedrawInProgress = False;
}

void picGrip_MouseDown(FrmVT& form, int Button, int Shift, float X, float Y)
{
    if (Button != 2) return;
    app::IgnoreErrors([&] { RightClickMenu(form, QStringLiteral("mnuEdit")); });
}

void RightClickMenu(FrmVT& form, const QString& menuName)
{
    model::EditState& t = model::editState();
    using app::IgnoreErrors;
    IgnoreErrors([&] {
        if (model::drawing().SelectedCount != 0 && t.CopyMoveState == 0) {
            form.mnu(QStringLiteral("mnuEditCopy"))->setEnabled(true);
            form.mnu(QStringLiteral("mnuEditMove"))->setEnabled(true);
        }
    });
    IgnoreErrors([&] { wipeTransientDrawing(form); });
    if (t.SelectedButton == 2) {
        cmdReset_Click(form);
        return;
    }
    IgnoreErrors([&] {
        if (QMenu* menu = form.menuOf(menuName)) menu->popup(QCursor::pos());
    });
}

}  // namespace mainwindow
