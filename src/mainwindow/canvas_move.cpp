// The canvas mouse move: the only place where the pointer is snapped. It
// also keeps the pointer picture, the hover marks over pictures and devices,
// the coordinates, the rubber band, the rubber line or box, the cross-hair
// and the preview of the armed tool. It records nothing; all it draws is
// transient.
#include "mainwindow/canvas_events.h"
#include "usersymbols/create_symbol.h"
#include "mainwindow/canvas_helpers.h"
#include "mainwindow/canvas_mode.h"
#include "mainwindow/frm_vt.h"
#include "mainwindow/tool_state.h"
#include "mainwindow/variant_strip.h"
#include "model/drawing.h"
#include "model/window.h"
#include "platform/numbers.h"
#include "render/cursor_preview.h"
#include "simulation/simulation.h"
#include "model/tool_option_panels.h"
#include "app/error_report.h"

#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace mainwindow {
namespace {

constexpr std::int32_t Red = 255;
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Magenta = RGB(255, 0, 255);

// The zoom pointers: a magnifier with a plus or a minus.
QCursor zoomCursor(bool in)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRectF(3, 3, 17, 17));
    p.drawLine(QPointF(18, 18), QPointF(29, 29));
    p.drawLine(QPointF(7, 11.5), QPointF(16, 11.5));
    if (in) p.drawLine(QPointF(11.5, 7), QPointF(11.5, 16));
    p.end();
    return QCursor(pm, 11, 11);
}

void pointerPicture(FrmVT& form, const ToolState& t)
{
    const model::PageView& page = model::pageView();
    form.unsetCursor();
    if (page.ZoomInClick != 0) {
        static const QCursor in = zoomCursor(true);
        form.picVT->setCursor(in);
    } else if (page.ZoomOutClick != 0) {
        static const QCursor out = zoomCursor(false);
        form.picVT->setCursor(out);
    } else {
        form.picVT->unsetCursor();
    }
}

void hoverPictures(FrmVT& form, float X, float Y)
{
    model::Drawing& d = model::drawing();
    for (int i = 0; i < d.PictureCount; ++i) {
        app::IgnoreErrors([&] {
            const model::PictureItem& p = model::at(d.Pictures, i);
            QLabel* control = (*form.img)(i);
            if (p.Selected == 0) control->hide();
            if (X >= p.X && X <= p.X + p.Width && Y >= p.Y && Y <= p.Y + p.Height) control->show();
        });
    }
}

void hoverGrip(FrmVT& form, const ToolState& t, float X, float Y)
{
    const model::EditState& edit = model::editState();
    const model::PageView& page = model::pageView();
    form.picGrip->hide();
    if (edit.ToolChosen != 0 || edit.CopyMoveActive != 0 || usersymbols::creation().SymbolSaveStarted != 0) return;
    const model::Drawing& d = model::drawing();
    const int n = std::min<int>(d.DeviceCount, static_cast<int>(d.deviceListLength()));
    const float left = X - 0.05f, right = X + 0.05f, top = Y - 0.05f, bottom = Y + 0.05f;
    int found = -1;
    // Of several devices under the pointer the last in list order keeps it.
    for (int i = 0; i < n; ++i) {
        const float x = d.DeviceX[static_cast<std::size_t>(i)];
        const float y = d.DeviceY[static_cast<std::size_t>(i)];
        if (x > left && x < right && y > top && y < bottom) found = i;
    }
    if (found < 0) return;
    const float half = edit.DesignSymbolMode != 0 ? 0.0075f : 0.0375f / page.ZoomFactor;
    const float x = d.DeviceX[static_cast<std::size_t>(found)];
    const float y = d.DeviceY[static_cast<std::size_t>(found)];
    placeOverlay(form, form.picGrip, x - half, y - half, x + half, y + half);
    form.picGrip->show();
    form.picGrip->raise();
}

void rubberBand(FrmVT& form, const ToolState& t, int Button)
{
    const model::EditState& edit = model::editState();
    if (t.RubberBandActive == 0 || Button != 1) return;
    tool().RubberBandDragged = True;
    const float x0 = t.RubberBandX[0], y0 = t.RubberBandY[0], x1 = t.RubberBandX[1], y1 = t.RubberBandY[1];
    if (!(x1 > x0 && y1 > y0)) return;
    QFrame* band = edit.BlackBackground != 0 ? form.shpSelectLight : form.shpSelect;
    placeOverlay(form, band, x0, y0, x1, y1);
    band->show();
    band->raise();
}

// Where snap points lie: the page, or the symbol design area.
struct SnapArea {
    float left, right, top, bottom, tolerance;
};
SnapArea snapArea()
{
    const model::EditState& edit = model::editState();
    const model::PageView& page = model::pageView();
    if (edit.DesignSymbolMode != 0) return {-0.5f, 2.0f, -0.5f, 2.5f, 0.005f};
    return {0.0f, page.PageWidth, 0.0f, page.PageHeight, edit.SnapValue * 0.25f};
}

void snap(const ToolState& t, float X, float Y)
{
    const model::EditState& edit = model::editState();
    model::EditState& w = model::editState();
    CanvasState& c = canvasState();
    const SnapArea a = snapArea();
    c.SnapXFound = SnapAxis(X, a.left, a.right, edit.SnapValue, a.tolerance, w.SnapX) ? True : False;
    c.SnapYFound = SnapAxis(Y, a.top, a.bottom, edit.SnapValue, a.tolerance, w.SnapY) ? True : False;
}

void crossHair(FrmVT& form, const ToolState& t)
{
    const model::EditState& edit = model::editState();
    const model::PageView& page = model::pageView();
    const CanvasState& c = canvasState();
    if (c.SnapXFound != 0 && c.SnapYFound != 0) {
        tool().PointerOnSnapPoint = True;
        placeOverlay(form, form.LineV, edit.SnapX, 0.0f, edit.SnapX, page.PageHeight);
        placeOverlay(form, form.LineH, 0.0f, edit.SnapY, page.PageWidth, edit.SnapY);
        form.LineV->show();
        form.LineH->show();
    } else {
        tool().PointerOnSnapPoint = False;
    }
}

bool isLineOrSquare(const QString& caption)
{
    return caption == QLatin1String("Line") || caption == QLatin1String("Dashed Line") ||
           caption == QLatin1String("Square") || caption == QLatin1String("Dashed Square");
}

// The text of the text tool centred where a click would place it: on the
// snap point while the cross-hair shows it, else on the raw pointer. Enter
// places it there too. The text box takes the keys.
void textPreview(FrmVT& form, ToolState& t, float X, float Y, std::int32_t colour)
{
    model::EditState& edit = model::editState();
    platform::CanvasSurface& canvas = *form.picVT;
    const bool onSnapPoint = t.PointerOnSnapPoint != 0;
    t.TextPointX = onSnapPoint ? edit.SnapX : X;
    t.TextPointY = onSnapPoint ? edit.SnapY : Y;
    app::IgnoreErrors([&] {
        FitCanvasFont(form, edit.DefaultFontName, edit.DefaultFontSize, edit.DefaultFontBold != 0,
                      edit.DefaultFontItalic != 0, colour);
    });
    app::IgnoreErrors([&] {
        CentreTextPreview(form);
        if (edit.MouseIsDown == 0) canvas.Print(edit.TextToolText);
    });
    // The box holds the next new text from here: the label it may have
    // shown since the last placement is no longer edited.
    app::IgnoreErrors([] { model::DropLabelEdit(); });
    edit.NewTextPending = True;
    if (t.TypingText == 0) {
        app::IgnoreErrors([&] {
            form.picText->show();
            model::ShowToolOptions(QStringLiteral("InsertText"));
            if (edit.TextToolText.isEmpty()) edit.TextToolText = QStringLiteral("Type New Text");
            form.txtEdit->setText(edit.TextToolText);
            form.txtEdit->setSelection(0, static_cast<int>(edit.TextToolText.size()));
            form.txtEdit->setFocus();
        });
    }
    setStatusLine(form, QStringLiteral("Edit, move to desired location and click to set - Press ESC to Reset"));
}

void toolPreview(FrmVT& form, ToolState& t, float X, float Y)
{
    model::EditState& edit = model::editState();
    platform::CanvasSurface& canvas = *form.picVT;
    edit.DrawingButtonImages = True;
    canvas.setAutoRedraw(false);
    canvas.Cls();
    const float tol = edit.DesignSymbolMode != 0 ? 0.005f : edit.SnapValue * 0.25f;
    const float half = tol / 2.0f;
    const bool near = edit.SnapX - half <= X && X <= edit.SnapX + half && edit.SnapY - half <= Y && Y <= edit.SnapY + half;
    const std::int32_t colour = near ? Blue : Red;
    render::CurrentElement& e = render::currentElement();
    e.CurrentX = X;
    e.CurrentY = Y;
    e.CurrentColor = colour;
    e.CurrentText = t.SymbolText;
    e.CurrentScaleX = edit.SymbolScaleX;
    e.CurrentScaleY = edit.SymbolScaleY;
    e.CurrentArcStart = edit.ToolArcStart;
    e.CurrentArcEnd = edit.ToolArcEnd;
    e.CurrentRadius = edit.CircleRadius;
    e.CurrentArcRadius = t.ArcRadius;
    e.CurrentFlag = edit.SymbolFlag;
    // A user-symbol button has no variant entry; the rotation stays.
    if (edit.SelectedButton >= 0 && edit.SelectedButton < static_cast<int>(edit.SymbolOrientation.size()))
        e.CurrentRotation = edit.SymbolOrientation[static_cast<std::size_t>(edit.SelectedButton)];
    if (t.DispatchCaption != QLatin1String("Text")) render::DrawCurrentSymbol();
    else textPreview(form, t, X, Y, colour);
    edit.DrawingButtonImages = False;
    canvas.setAutoRedraw(true);
}

}  // namespace

CanvasState& canvasState()
{
    static CanvasState state;
    return state;
}

bool InsideSnapArea(float X, float Y)
{
    const SnapArea a = snapArea();
    return a.left - a.tolerance <= X && X <= a.right + a.tolerance && a.top - a.tolerance <= Y &&
           Y <= a.bottom + a.tolerance;
}

namespace {

// The snap values of an axis as the snap pass visits them: from `from` to
// `to`, each the previous plus the step in single precision, ending where
// the sum no longer grows.
template <class Visit>
void eachSnapValue(float from, float to, float step, Visit visit)
{
    for (float g = from; g <= to;) {
        visit(g);
        const float next = g + step;
        if (!(next > g)) break;
        g = next;
    }
}

// A snap value more than one step from v becomes the snap value nearest v
// of those the pass visits; one within a step stays. A step that is not
// positive makes no grid, and the value stays.
void keepSnapNear(float v, float from, float to, float step, float& snap)
{
    if (!(step > 0.0f) || std::fabs(snap - v) <= step) return;
    float best = from;
    eachSnapValue(from, to, step, [&](float g) {
        if (std::fabs(g - v) < std::fabs(best - v)) best = g;
    });
    snap = best;
}

}  // namespace

bool SnapAxis(float v, float from, float to, float step, float tolerance, float& snap)
{
    bool found = false;
    eachSnapValue(from, to, step, [&](float g) {
        if (g - tolerance <= v && v <= g + tolerance) {
            snap = g;
            found = true;
        }
    });
    return found;
}

QString CoordText(float v)
{
    const double r = platform::RoundHalfEven(double(v), 4);
    QString s = QString::number(r, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), platform::numberLocale().decimalMark);
    return s;
}

namespace {

// 13. Whether the pointer is snapped: with a tool, in symbol design or while
// a selection is saved as a symbol, and through a copy or move.
bool snapsPointer(CanvasMode mode)
{
    const model::EditState& edit = model::editState();
    switch (mode) {
    case CanvasMode::ZoomClick:
    case CanvasMode::Simulation: return false;
    case CanvasMode::SymbolOrigin:
    case CanvasMode::CopyMovePoints:
    case CanvasMode::LineChain:
    case CanvasMode::Square:
    case CanvasMode::ToolArmed: return true;
    case CanvasMode::Idle:
    case CanvasMode::Band:
    case CanvasMode::PictureDrag:
    case CanvasMode::LabelDrag: break;
    }
    return edit.DesignSymbolMode != 0 || edit.SaveSelectionAsSymbol != 0 || edit.CopyMoveState > 0 ||
           edit.SelectedButton != -1 || edit.CopyMoveActive != 0;
}

// 16. The rubber line or box from the first point to the snap point.
void rubberFigure(FrmVT& form, CanvasMode mode)
{
    const model::EditState& edit = model::editState();
    if (mode != CanvasMode::LineChain && mode != CanvasMode::Square) return;
    platform::CanvasSurface& canvas = *form.picVT;
    canvas.setAutoRedraw(false);
    canvas.Cls();
    if (mode == CanvasMode::LineChain) canvas.Line(edit.LineStartX, edit.LineStartY, edit.SnapX, edit.SnapY, Magenta);
    else canvas.Box(edit.LineStartX, edit.LineStartY, edit.SnapX, edit.SnapY, Magenta);
}

}  // namespace

void SnapPressPoint(FrmVT& form, float X, float Y)
{
    const CanvasState& c = canvasState();
    const CanvasMode mode = canvasMode();
    if (!snapsPointer(mode)) return;
    model::EditState& edit = model::editState();
    const float snapX = edit.SnapX, snapY = edit.SnapY;
    if (X != c.LastMoveX || Y != c.LastMoveY) {
        snap(tool(), X, Y);
        app::IgnoreErrors([&] { crossHair(form, tool()); });
    }
    // An axis that found no snap value keeps the one of an earlier move. As
    // the pointer glides, that value is less than a step away; after a jump
    // (a tap, a flick, a return from a dialog) it may be anywhere on the
    // page, and the press takes the grid line nearest the pointer instead.
    const SnapArea a = snapArea();
    keepSnapNear(X, a.left, a.right, edit.SnapValue, edit.SnapX);
    keepSnapNear(Y, a.top, a.bottom, edit.SnapValue, edit.SnapY);
    // The rubber line or box follows the snap point the press took, as a
    // move there would have drawn it; none stays where it pointed before.
    if (edit.SnapX != snapX || edit.SnapY != snapY) app::IgnoreErrors([&] { rubberFigure(form, mode); });
}

void picVT_MouseMove(FrmVT& form, int Button, int Shift, float X, float Y)
{
    ToolState& t = tool();
    model::EditState& edit = model::editState();
    CanvasState& c = canvasState();
    using app::IgnoreErrors;
    IgnoreErrors([&] {
        // 1., 2.
        IgnoreErrors([&] { pointerPicture(form, t); });
        IgnoreErrors([&] {
            VariantStrip& strip = variantStrip(form);
            if (strip.picMoreSym) strip.picMoreSym->hide();
        });
        const CanvasMode mode = canvasMode();
        switch (mode) {
        case CanvasMode::ZoomClick:
            // 3. A zoom tool shows only its pointer.
            return;
        case CanvasMode::Simulation:
            // 4.
            simulation::SimulationHitTest(X, Y);
            return;
        default: break;
        }
        // 5. Only a real move goes on.
        if (X == c.LastMoveX && Y == c.LastMoveY) return;
        c.LastMoveX = X;
        c.LastMoveY = Y;
        // 6.-11. Hover marks, coordinates, the band's moving corner.
        IgnoreErrors([&] { hoverPictures(form, X, Y); });
        IgnoreErrors([&] { hoverGrip(form, t, X, Y); });
        form.LineV->hide();
        form.LineH->hide();
        form.lblCoords->setText(QStringLiteral("X = ") + CoordText(X) + QStringLiteral(", Y = ") + CoordText(Y));
        t.RubberBandX[1] = X;
        t.RubberBandY[1] = Y;
        // 12.
        IgnoreErrors([&] { rubberBand(form, t, Button); });
        // 13. With no tool and no copy or move there is no snapping.
        if (!snapsPointer(mode)) return;
        // 14., 15.
        snap(t, X, Y);
        if (edit.SelectedButton != 0) {
            const bool design = edit.DesignSymbolMode != 0;
            const float ox = design ? t.DesignOriginX : 0.0f, oy = design ? t.DesignOriginY : 0.0f;
            const bool both = c.SnapXFound != 0 && c.SnapYFound != 0;
            form.lblCoords->setText(QStringLiteral("X = ") + CoordText((both ? edit.SnapX : X) - ox) +
                                    QStringLiteral(", Y = ") + CoordText((both ? edit.SnapY : Y) - oy));
        }
        // 16.
        IgnoreErrors([&] { rubberFigure(form, mode); });
        // 17.-19.
        IgnoreErrors([&] { crossHair(form, t); });
        IgnoreErrors([&] { UpdateDispatchCaption(form); });
        if (isLineOrSquare(t.DispatchCaption)) return;
        // 20., 21.
        if (edit.SymbolPreviewOn != 0) {
            IgnoreErrors([&] { toolPreview(form, t, X, Y); });
            edit.DrawingButtonImages = False;
        } else if (edit.CopyMoveActive != 0) {
            form.picVT->setAutoRedraw(true);
        }
    });
}

}  // namespace mainwindow
