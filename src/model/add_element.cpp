#include "model/add_element.h"

#include "model/edit_state.h"
#include "model/element_fields.h"
#include "model/record_lines.h"
#include "model/undo_ring.h"
#include "platform/prompts.h"

#include <limits>

namespace model {
namespace {

// Stores the fields of the kind's layout; the line's position is its first end.
void storeElementFields(Drawing& d, int n, const ElementLayout& layout, float X, float Y, std::int32_t Color,
                        const QString& Text, float X2, float Y2, float Radius, std::int16_t Direction,
                        float StartAngle, float EndAngle, float Aspect, float ScaleX, float ScaleY,
                        std::int16_t Rotation, std::int16_t Flag)
{
    for (const ElementField f : layout.fields) {
        switch (f) {
        case ElementField::X: d.DeviceX[n] = X; break;
        case ElementField::Y: d.DeviceY[n] = Y; break;
        case ElementField::X1: d.DeviceX1[n] = X; break;
        case ElementField::Y1: d.DeviceY1[n] = Y; break;
        case ElementField::X2: d.DeviceX2[n] = X2; break;
        case ElementField::Y2: d.DeviceY2[n] = Y2; break;
        case ElementField::Radius: d.DeviceRadius[n] = Radius; break;
        case ElementField::Direction: d.DeviceDirection[n] = Direction; break;
        case ElementField::Color: d.DeviceColor[n] = Color; break;
        case ElementField::Text: d.DeviceText[n] = Text; break;
        case ElementField::StartAngle: d.DeviceStartAngle[n] = StartAngle; break;
        case ElementField::EndAngle: d.DeviceEndAngle[n] = EndAngle; break;
        case ElementField::Aspect: d.DeviceAspect[n] = Aspect; break;
        case ElementField::ScaleX: d.DeviceScaleX[n] = ScaleX; break;
        case ElementField::ScaleY: d.DeviceScaleY[n] = ScaleY; break;
        case ElementField::Rotation: d.DeviceRotation[n] = Rotation; break;
        case ElementField::Flag: d.DeviceFlag[n] = Flag; break;
        }
    }
}

}  // namespace

void AddElement(QString& Kind, float& X, float& Y, std::int32_t& Color, QString& Text, float& X2, float& Y2,
                float& Radius, std::int16_t& Direction, float& StartAngle, float& EndAngle, float& Aspect,
                float& ScaleX, float& ScaleY, std::int16_t& Rotation, std::int16_t& Flag)
{
    Drawing& d = drawing();
    const int n = d.DeviceCount;

    // 1. Entry n, empty.
    d.resizeDeviceLists(static_cast<std::size_t>(n));
    d.resizeDeviceLists(static_cast<std::size_t>(n) + 1);
    // 2.
    d.NewPending = False;
    // 3. An empty kind key records nothing.
    if (Kind.isEmpty()) return;
    // The count is 16-bit: refuse a device beyond it before anything changes,
    // so that the lists, the count and the section text stay in step.
    if (n >= std::numeric_limits<std::int16_t>::max()) platform::raiseError(platform::err::Overflow);

    // 4.
    d.DrawingChanged = True;
    // 5. The write-backs to the caller's variables, then the stored fields.
    const ElementLayout& layout = elementLayout(Kind);
    const bool isLine = layout.shape == ElementShape::SavedLine;
    if (hasShapeText(layout.shape) && Text.isEmpty()) Text = QStringLiteral("0");
    // The circles and the arc keep an aspect; 0 stands for round.
    if (hasField(layout, ElementField::Aspect) && Aspect == 0.0f) Aspect = 1.0f;
    d.DeviceKind[n] = Kind;
    storeElementFields(d, n, layout, X, Y, Color, Text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect,
                       ScaleX, ScaleY, Rotation, Flag);
    d.DeviceRecord[n] = deviceRecordLine(d, n);

    // 6. Recorded all the same.
    if (!isLine && layout.shape != ElementShape::SavedSquare && d.DeviceX[n] == 0.0f) platform::MsgBox(QStringLiteral("Bad Device X position."));

    // 7., 8.
    d.DeviceStrings += d.DeviceRecord[n];
    d.DeviceStrings += QStringLiteral("\r\n");
    d.DeviceJustAdded = True;
    d.DeviceCount = static_cast<std::int16_t>(n + 1);

    // 9. One snapshot per placement: after the attached label, after the last
    // dash of a dashed line, after the last part of a user symbol.
    const model::EditState& t = model::editState();
    if (t.DrawingUserSymbol != 0) return;
    if (isLine) {
        if (t.DashedLine == 1) {
            d.DashesRecorded = static_cast<std::int16_t>(d.DashesRecorded + 1);
            if (d.DashesRecorded == d.DashCount) {
                PushUndoState(d);
                d.DashesRecorded = 0;
            }
        } else {
            PushUndoState(d);
        }
    } else if (d.LabelFollows == 0) {
        PushUndoState(d);
    }
}

}  // namespace model
