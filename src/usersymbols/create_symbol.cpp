/*
 * Builds a new user symbol over two calls of CreateUserSymbol that share the one CreationState.
 * The first call only asks for the insertion point and sets both flags. The canvas click then
 * reaches TakeSymbolOrigin, which stores the snapped point, stages the elements and calls again.
 * With SymbolSaveStarted set, that second call writes the definition records and the drawing
 * statements as offsets from that point, puts the statements on the clipboard, draws the pictures
 * and shows the manager. It then clears both flags, so the next call starts over.
 */
#include "usersymbols/create_symbol.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "platform/prompts.h"
#include "platform/screen.h"
#include "usersymbols/definition.h"
#include "usersymbols/symbol_manager.h"
#include "usersymbols/symbol_pictures.h"

#include <QClipboard>
#include <QGuiApplication>

namespace usersymbols {

// A function-local static, so the flags and the origin survive between the prompting call, the
// click and the building call.
CreationState& creation()
{
    static CreationState state;
    return state;
}

namespace {

// Wraps an offset in a scale product: scaled("ScaleX", 0.5f) gives "(MyScaleX * 0.5)", since
// DefinitionNumber writes a point whatever the locale.
QString scaled(const char* axis, float v)
{
    return QStringLiteral("(My") + QLatin1String(axis) + QStringLiteral(" * ") + DefinitionNumber(v) +
           QStringLiteral(")");
}

// "obj.Circle (X + (MyScaleX * x), Y + (MyScaleY * y))" and the rest.
QString scaledCircle(float x, float y, const QString& tail)
{
    return QStringLiteral("obj.Circle (X + ") + scaled("ScaleX", x) + QStringLiteral(", Y + ") +
           scaled("ScaleY", y) + QStringLiteral(")") + tail;
}

// A half circle or preset arc: unscaled centre and radius, fixed angles.
QString plainCircle(float cx, float cy, float r, const char* angles)
{
    // Unlike scaledCircle, the centre and the radius are written as plain numbers with no scale
    // factor, so these shapes keep their size when the symbol is scaled.
    return QStringLiteral("obj.Circle (X + ") + DefinitionNumber(cx) + QStringLiteral(", Y + ") +
           DefinitionNumber(cy) + QStringLiteral("), ") + DefinitionNumber(r) + QStringLiteral(", MyColor, ") +
           QLatin1String(angles);
}

// The tail goes after the colour: "" for a plain line, ", B" for the box a saved square becomes.
QString scaledLine(float x1, float y1, float x2, float y2, const char* tail)
{
    return QStringLiteral("obj.Line (X + ") + scaled("ScaleX", x1) + QStringLiteral(", Y + ") + scaled("ScaleY", y1) +
           QStringLiteral(") - (X + ") + scaled("ScaleX", x2) + QStringLiteral(", Y + ") + scaled("ScaleY", y2) +
           QStringLiteral("), MyColor") + QLatin1String(tail);
}

// The centre of a half circle or preset arc: the stored point moved by r.
void moveByDirection(int direction, float r, float& x, float& y)
{
    // Directions 1 to 4 move the point by r, right, left, down or up; any other value leaves it
    // unchanged. For example, direction 1 with the point (0.2, 0) and r 0.1 gives the centre (0.3,
    // 0).
    switch (direction) {
    case 1: x += r; break;
    case 2: x -= r; break;
    case 3: y += r; break;
    case 4: y -= r; break;
    default: break;
    }
}

// Every coordinate is made relative to (ox, oy) before it is written. A kind or direction with no
// matching branch gives an empty string, so the output keeps one entry per staged element.
QString statement(const StagingState& s, std::size_t i, float ox, float oy)
{
    const QString& kind = s.SymbolElementKind[i];
    const float x = s.SymbolElementX[i] - ox, y = s.SymbolElementY[i] - oy, r = s.SymbolElementRadius[i];
    const float x1 = s.SymbolElementX1[i] - ox, y1 = s.SymbolElementY1[i] - oy;
    const float x2 = s.SymbolElementX2[i] - ox, y2 = s.SymbolElementY2[i] - oy;
    const int direction = s.SymbolElementDirection[i];
    if (kind == QLatin1String("InsertConnectionPoint"))
        return scaledCircle(x, y, QStringLiteral(", ") + DefinitionNumber(0.025f) + QStringLiteral(", MyColor"));
    if (kind == QLatin1String("InsertCircle"))
        return scaledCircle(x + r, y, QStringLiteral(", ") + scaled("ScaleX", r) + QStringLiteral(", MyColor"));
    if (kind == QLatin1String("InsertSolidCircle"))
        return scaledCircle(x, y, QStringLiteral(", ") + scaled("ScaleX", r) + QStringLiteral(", MyColor"));
    if (kind == QLatin1String("InsertSavedLine")) return scaledLine(x1, y1, x2, y2, "");
    // A square takes its first corner from x, y rather than from x1, y1.
    if (kind == QLatin1String("InsertSavedSquare")) return scaledLine(x, y, x2, y2, ", B");
    // The shifted centre is worked out for every kind that reaches here, but only half circles and
    // preset arcs use it.
    float cx = x, cy = y;
    moveByDirection(direction, r, cx, cy);
    if (kind == QLatin1String("InsertSemiCircle")) {
        switch (direction) {
        case 1: return plainCircle(cx, cy, r, "Pi / 2, (Pi * 3) / 2");
        case 2: return plainCircle(cx, cy, r, "(Pi * 3) / 2, Pi / 2");
        case 3: return plainCircle(cx, cy, r, "Pi * 2, Pi");
        case 4:
            // Direction 4 writes y and "- r" into the Y expression rather than using the shifted
            // cy, which names the same centre.
            return QStringLiteral("obj.Circle (X + ") + DefinitionNumber(x) + QStringLiteral(", Y + ") +
                   DefinitionNumber(y) + QStringLiteral("- ") + DefinitionNumber(r) + QStringLiteral("), ") +
                   DefinitionNumber(r) + QStringLiteral(", MyColor, Pi, Pi * 2");
        default: return {};
        }
    }
    if (kind == QLatin1String("InsertArc")) {
        switch (direction) {
        case 0:
            // Direction 0 is a free arc: scaled centre and radius, with its own stored start and
            // end angles. Directions 1 to 4 use fixed angle texts and an unscaled centre.
            return scaledCircle(x, y, QStringLiteral(",  ") + scaled("ScaleX", r) + QStringLiteral(", MyColor, ") +
                                          DefinitionNumber(s.SymbolElementStartAngle[i]) + QStringLiteral(", ") +
                                          DefinitionNumber(s.SymbolElementEndAngle[i]));
        case 1: return plainCircle(cx, cy, r, "(Pi * 3) / 4, (Pi * 5) / 4");
        case 2: return plainCircle(cx, cy, r, "(Pi * 7) / 4, Pi / 4");
        case 3: return plainCircle(cx, cy, r, "Pi / 4, (Pi * 3) / 4");
        case 4: return plainCircle(cx, cy, r, "(Pi * 5) / 4, (Pi * 7) / 4");
        default: return {};
        }
    }
    return {};
}

}  // namespace

// Loops over SymbolElementKind, so every other per-element vector of the staging must be at least
// that long.
QStringList SymbolDrawingStatements(const StagingState& s, float originX, float originY)
{
    QStringList out;
    for (std::size_t i = 0; i < s.SymbolElementKind.size(); ++i) out << statement(s, i, originX, originY);
    return out;
}

void CreateUserSymbol()
{
    using app::IgnoreErrors;
    CreationState& c = creation();
    FrmUS& manager = LoadSymbolManager();
    // The picture size comes from the screen's twips per pixel on every call, the prompting one
    // included; a failure here is passed over.
    IgnoreErrors([&] {
        const platform::ScreenMetrics screen = platform::screenMetrics();
        manager.setPictureSize(SymbolPictureSide(screen.TwipsPerPixelX), SymbolPictureSide(screen.TwipsPerPixelY));
    });

    // First call: the insertion-point prompt. Nothing is built until TakeSymbolOrigin calls back.
    if (c.SymbolSaveStarted == 0) {
        c.WaitingForSymbolOrigin = model::True;
        platform::MsgBox(QStringLiteral("Please click on the insertion point. (X - Y coordinates)."), platform::vbOKOnly,
                         QStringLiteral("Insertion Point Required"));
        c.SymbolSaveStarted = model::True;
        return;
    }

    StagingState& s = staging();
    // With nothing staged, the started flag is reset so that the next call prompts again, and
    // nothing is shown.
    if (s.SymbolElementCount == 0) {
        c.SymbolSaveStarted = model::False;
        return;
    }
    DefinitionState& def = definition();
    // Each stage has its own IgnoreErrors, so a failing definition still leaves the clipboard and
    // the manager to run.
    IgnoreErrors([&] {
        def.SymbolDefinitionLines = SymbolDefinitionLines(s, c.SymbolOriginX, c.SymbolOriginY);
        // The line count is narrowed to int16, matching the field's type.
        def.SymbolDefinitionLineCount = static_cast<std::int16_t>(def.SymbolDefinitionLines.size());
        def.SymbolDefinitionText = JoinDefinition(def.SymbolDefinitionLines);
    });
    IgnoreErrors([&] {
        c.SymbolDrawingCode = JoinDefinition(SymbolDrawingStatements(s, c.SymbolOriginX, c.SymbolOriginY));
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard is cleared before the statements are set, so a failed setText leaves it
        // empty rather than holding older text.
        clipboard->clear();
        clipboard->setText(c.SymbolDrawingCode);
    });
    const model::EditState& edit = model::editState();
    // Button pictures are drawn only in design mode or when a selection is being saved.
    if (edit.DesignSymbolMode != 0 || edit.SaveSelectionAsSymbol != 0) IgnoreErrors([&] { manager.drawPictures(s); });
    IgnoreErrors([&] { manager.showManager(); });
    // Both flags are cleared only here, after the manager has been shown.
    c.WaitingForSymbolOrigin = model::False;
    c.SymbolSaveStarted = model::False;
}

void TakeSymbolOrigin(float snapX, float snapY)
{
    using app::IgnoreErrors;
    CreationState& c = creation();
    // Set before CreateUserSymbol is called, so that call takes the building branch instead of
    // prompting again.
    c.SymbolSaveStarted = model::True;
    c.WaitingForSymbolOrigin = model::False;
    c.SymbolOriginX = snapX;
    c.SymbolOriginY = snapY;
    // Design mode stages the design drawing; otherwise the current selection is staged.
    IgnoreErrors([] {
        if (model::editState().DesignSymbolMode != 0)
            CollectDesignSymbolElements();
        else
            CollectSelectedSymbolElements();
    });
    IgnoreErrors([] { CreateUserSymbol(); });
}

}  // namespace usersymbols
