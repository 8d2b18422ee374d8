/*
 * Places a definition by cutting it into records and passing each one with a kind to drawRecord.
 * drawRecord converts the fields to positions offset from (X, Y), applies the edit state's symbol
 * scales and calls the matching render routine, or AddLabel for text. DrawingUserSymbol stays on
 * for the whole placement, and one undo state is pushed afterwards unless button images are being
 * drawn.
 */
#include "usersymbols/draw_user_symbol.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/labels.h"
#include "model/undo_ring.h"
#include "platform/numbers.h"
#include "render/line_tools.h"
#include "render/primitives.h"
#include "usersymbols/definition.h"
#include "usersymbols/library_state.h"

namespace usersymbols {

namespace {

// One record drawn at (X, Y) with the scales sx, sy in colour c.
void drawRecord(platform::Surface& obj, const DefinitionRecord& r, float X, float Y, float sx, float sy,
                std::int32_t c)
{
    // Line and square ends are handed over through the edit state's line fields, because the calls
    // below take no coordinates.
    model::EditState& edit = model::editState();
    const QString& kind = r.kind;
    // The second argument is the kind's role count: Line and Square 4, Dot 3, Arc 5, Text 8.
    auto num = [&](int role, int roles) { return DefinitionSingle(r.role(role, roles)); };
    QString empty;
    // Always 1; the aspect field of Circle records (role 3) is never read.
    float aspect = 1.0f;
    if (kind == QLatin1String("Line") || kind == QLatin1String("Square")) {
        edit.LineStartX = X + num(0, 4) * sx;
        edit.LineStartY = Y + num(1, 4) * sy;
        edit.LineEndX = X + num(2, 4) * sx;
        edit.LineEndY = Y + num(3, 4) * sy;
        if (kind == QLatin1String("Line"))
            render::DrawNewLine(obj, c, empty);
        else
            render::DrawNewSquare(obj, c, empty);
    } else if (kind == QLatin1String("Circle") || kind == QLatin1String("SolidCircle")) {
        // The radius scales by sx alone, so with sx 2 and sy 1 a circle stays round while its
        // centre moves by the two scales.
        float x = X + num(0, 4) * sx, y = Y + num(1, 4) * sy, radius = num(2, 4) * sx;
        if (kind == QLatin1String("Circle"))
            render::InsertCircle(obj, x, y, radius, c, empty, aspect);
        else
            render::InsertSolidCircle(obj, x, y, radius, c, empty, aspect);
    } else if (kind == QLatin1String("Dot")) {
        // Only the position of a dot is read; its radius field is ignored, and the dot is drawn
        // with fixed 1, 1 sizes and no rotation.
        float x = X + num(0, 3) * sx, y = Y + num(1, 3) * sy;
        float one = 1.0f, alsoOne = 1.0f;
        std::int16_t rotation = 0, flag = 0;
        render::DrawSymbolDot(obj, x, y, c, empty, one, alsoOne, rotation, flag);
    } else if (kind == QLatin1String("Arc")) {
        float x = X + num(0, 5) * sx, y = Y + num(1, 5) * sy, radius = num(2, 5) * sx;
        // Angles are used as stored; scaling changes neither end.
        float start = num(3, 5), end = num(4, 5);
        std::int16_t free = 0;
        render::InsertArc(obj, x, y, radius, free, c, empty, start, end, aspect);
    } else if (kind == QLatin1String("SemiCircle")) {
        // No part of the program writes these; older definitions may hold
        // them. The fourth field is taken as the direction, and they scale
        // like every other part.
        float x = X + num(0, 5) * sx, y = Y + num(1, 5) * sy, radius = num(2, 5) * sx;
        std::int16_t direction = 0;
        // If the direction field does not convert to int16, the error is passed over and the
        // direction stays 0.
        app::IgnoreErrors([&] { direction = platform::toInt16(DefinitionLong(r.role(3, 5))); });
        render::InsertSemiCircle(obj, x, y, radius, direction, c, empty);
    } else if (kind == QLatin1String("Text")) {
        // While button images are drawn, no label is created.
        if (edit.DrawingButtonImages != 0) return;
        const QString text = r.role(0, 8);
        const float left = X + num(1, 8) * sx, top = Y + num(2, 8) * sy;
        const std::int32_t colour = DefinitionLong(r.role(3, 8));
        const QString font = r.role(4, 8);
        // The font size scales by sx alone, like radii.
        const float size = num(5, 8) * sx;
        const model::Flag bold = DefinitionBoolean(r.role(6, 8)) ? model::True : model::False;
        const model::Flag italic = DefinitionBoolean(r.role(7, 8)) ? model::True : model::False;
        model::AddLabel(text, left, top, colour, font, size, bold, italic);
    }
}

}  // namespace

void DrawUserSymbolDefinition(platform::Surface& obj, float X, float Y, const QString& definition, std::int32_t Color)
{
    model::EditState& edit = model::editState();
    const float sx = edit.SymbolScaleX, sy = edit.SymbolScaleY;
    // A Color of 0 means the current drawing colour; labels keep the colour stored in their own
    // record.
    const std::int32_t c = Color != 0 ? Color : edit.DrawingColor;
    edit.DrawingUserSymbol = model::True;
    app::IgnoreErrors([&] {
        for (const DefinitionRecord& r : CutDefinition(definition)) {
            // Records without a colon are skipped here.
            if (!r.hasKind) continue;
            // A failing record is passed over on its own; the outer IgnoreErrors also covers
            // CutDefinition.
            app::IgnoreErrors([&] { drawRecord(obj, r, X, Y, sx, sy, c); });
        }
    });
    // Reached even after failures, since IgnoreErrors swallows them, so the flag is always
    // cleared.
    edit.DrawingUserSymbol = model::False;
    // One undo step for the whole symbol, skipped for preview drawing.
    if (edit.DrawingButtonImages == 0) app::IgnoreErrors([] { model::PushUndoState(); });
}

void DrawUserSymbol(platform::Surface& obj, float& X, float& Y, std::int16_t& Index, std::int32_t& Color)
{
    const LibraryState& lib = library();
    // An index out of range gives an empty definition: nothing is drawn, but the undo step is
    // still pushed.
    const QString definition = Index >= 0 && Index < lib.UserSymbolDefinitions.size()
                                   ? lib.UserSymbolDefinitions[Index]
                                   : QString();
    DrawUserSymbolDefinition(obj, X, Y, definition, Color);
}

}  // namespace usersymbols
