/*
 * Holds the single preview element and the installed user-symbol drawer as function statics. It
 * draws the preview with the routine chosen by the armed key: the test symbol at unit size,
 * circles and arcs with the current radii and angles, table device kinds through their routine,
 * and anything else as a user symbol. Each call works on local copies of the current element, so
 * anything a routine resolves is discarded. Any exception ends in a message box.
 */
#include "render/cursor_preview.h"

#include "model/edit_state.h"
#include "model/add_element.h"
#include "model/window.h"
#include "platform/prompts.h"
#include "render/primitives.h"
#include "symbols/device_kind_table.h"
#include "symbols/device_routines.h"

namespace render {

CurrentElement& currentElement()
{
    static CurrentElement e;
    return e;
}

UserSymbolDrawer& userSymbolDrawer()
{
    static UserSymbolDrawer drawer;
    return drawer;
}

void DrawUserSymbol(platform::Surface& obj, float& X, float& Y, std::int16_t& Index, std::int32_t& Color)
{
    if (const UserSymbolDrawer& draw = userSymbolDrawer()) draw(obj, X, Y, Index, Color);
}

void DrawCurrentSymbol()
{
    const model::EditState& t = model::editState();
    CurrentElement& c = currentElement();
    try {
        platform::Surface* canvas = model::window().canvas();
        // With no canvas the preview is skipped silently, without the message.
        if (!canvas) return;
        const QString& key = t.CurrentInsertKey;
        // Copies: the routines take their arguments by reference, and what
        // they resolve must not reach the current element.
        float X = c.CurrentX, Y = c.CurrentY;
        std::int32_t colour = c.CurrentColor;
        QString text = c.CurrentText;
        float aspect = 1.0f;
        if (key == QLatin1String("InsertTestSymbol")) {
            QString empty;
            float one = 1.0f, alsoOne = 1.0f;
            std::int16_t rotation = 0, flag = 0;
            // A key without a routine draws nothing.
            if (auto routine = symbols::routineForKey(key))
                routine(*canvas, X, Y, colour, empty, one, alsoOne, rotation, flag);
        } else if (key == QLatin1String("InsertCircle")) {
            float radius = c.CurrentRadius;
            InsertCircle(*canvas, X, Y, radius, colour, text, aspect);
        } else if (key == QLatin1String("InsertSolidCircle")) {
            float radius = c.CurrentRadius;
            InsertSolidCircle(*canvas, X, Y, radius, colour, text, aspect);
        } else if (key == QLatin1String("InsertArc")) {
            float radius = c.CurrentArcRadius;
            // Uses mode 0 and the current start and end angles; the arc can change only these
            // local copies.
            std::int16_t mode = 0;
            float start = c.CurrentArcStart, end = c.CurrentArcEnd;
            InsertArc(*canvas, X, Y, radius, mode, colour, text, start, end, aspect);
        } else if (symbols::kindByKey(key)) {
            // A device kind of the table, drawn by its routine.
            if (auto routine = symbols::routineForKey(key)) {
                float sx = c.CurrentScaleX, sy = c.CurrentScaleY;
                std::int16_t rotation = c.CurrentRotation, flag = c.CurrentFlag;
                routine(*canvas, X, Y, colour, text, sx, sy, rotation, flag);
            }
        } else {
            // The user-symbol number counts from the first button after the built-in ones. For
            // example, with LastBuiltInButton 40 and SelectedButton 43 the index is 43 - 41 = 2.
            std::int16_t index = static_cast<std::int16_t>(t.SelectedButton - (t.LastBuiltInButton + 1));
            DrawUserSymbol(*canvas, X, Y, index, colour);
        }
    } catch (...) {
        platform::MsgBox(QStringLiteral("Couldn't handle this symbol as requested."));
    }
}

}  // namespace render
