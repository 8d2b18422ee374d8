/*
 * Builds a StagingState one call at a time and turns it into the bytes of a symbol definition.
 * Calls chain, since each returns the Stage. element stages a one-element drawing through
 * stageElement. label appends directly to the label lists. bytes joins the definition lines taken
 * around an origin and encodes them as Windows-1252.
 */
#pragma once
// Stagings built by hand for the user-symbol tests: exactly the given
// elements and labels, each element staged as staging stages it.
#include "model/drawing.h"
#include "platform/text_codec.h"
#include "usersymbols/definition.h"
#include "usersymbols/staging.h"

#include <QByteArray>

#include <QString>

#include <cstdint>

struct Stage {
    using StagingState = usersymbols::StagingState;
    StagingState s;
    Stage& element(const char* kind, float x, float y, float r = 0, std::int16_t direction = 0, float x1 = 0,
                   float y1 = 0, float x2 = 0, float y2 = 0, float start = 0, float end = 0)
    {
        // A fresh one-element drawing on each call means stageElement always reads index 0, and
        // earlier elements live only in s.
        model::Drawing d;
        d.resizeDeviceLists(1);
        d.DeviceKind[0] = QLatin1String(kind);
        d.DeviceX[0] = x, d.DeviceY[0] = y, d.DeviceRadius[0] = r, d.DeviceDirection[0] = direction;
        d.DeviceX1[0] = x1, d.DeviceY1[0] = y1, d.DeviceX2[0] = x2, d.DeviceY2[0] = y2;
        d.DeviceStartAngle[0] = start, d.DeviceEndAngle[0] = end;
        s.stageElement(d, 0);
        return *this;
    }
    Stage& label(const char* text, float x, float y, std::int32_t colour, const char* font, float size, bool bold,
                 bool italic)
    {
        // Labels skip staging, so they leave the symbol bounds unchanged. All eight lists and
        // SymbolLabelCount must grow together.
        s.SymbolLabelX.push_back(x);
        s.SymbolLabelY.push_back(y);
        s.SymbolLabelColor.push_back(colour);
        s.SymbolLabelText.push_back(QString::fromUtf8(text));
        s.SymbolLabelFontName.push_back(QLatin1String(font));
        s.SymbolLabelFontSize.push_back(size);
        s.SymbolLabelBold.push_back(bold ? model::True : model::False);
        s.SymbolLabelItalic.push_back(italic ? model::True : model::False);
        ++s.SymbolLabelCount;
        return *this;
    }
    QByteArray bytes(float ox, float oy) const
    {
        using usersymbols::JoinDefinition, usersymbols::SymbolDefinitionLines;
        // ox and oy are the insertion point that SymbolDefinitionLines measures from.
        return platform::encodeWindows1252(JoinDefinition(SymbolDefinitionLines(s, ox, oy)));
    }
};
