#include "model/add_element.h"

#include "model/edit_state.h"
#include "model/record_lines.h"
#include "model/undo_ring.h"
#include "platform/prompts.h"

#include <limits>

namespace model {
namespace {

void storeElementFields(Drawing& d, int n, const QString& Kind, float X, float Y, std::int32_t Color,
                        const QString& Text, float X2, float Y2, float Radius, std::int16_t Direction,
                        float StartAngle, float EndAngle, float Aspect, float ScaleX, float ScaleY,
                        std::int16_t Rotation, std::int16_t Flag)
{
    d.DeviceKind[n] = Kind;
    d.DeviceColor[n] = Color;
    d.DeviceText[n] = Text;
    if (Kind == QLatin1String("InsertSavedLine")) {
        d.DeviceX1[n] = X;
        d.DeviceY1[n] = Y;
        d.DeviceX2[n] = X2;
        d.DeviceY2[n] = Y2;
        return;
    }
    d.DeviceX[n] = X;
    d.DeviceY[n] = Y;
    if (Kind == QLatin1String("InsertSavedSquare")) {
        d.DeviceX2[n] = X2;
        d.DeviceY2[n] = Y2;
    } else if (Kind == QLatin1String("InsertCircle") || Kind == QLatin1String("InsertSolidCircle")) {
        d.DeviceRadius[n] = Radius;
        d.DeviceAspect[n] = Aspect;
    } else if (Kind == QLatin1String("InsertArc")) {
        d.DeviceRadius[n] = Radius;
        d.DeviceDirection[n] = Direction;
        d.DeviceStartAngle[n] = StartAngle;
        d.DeviceEndAngle[n] = EndAngle;
        d.DeviceAspect[n] = Aspect;
    } else if (Kind == QLatin1String("InsertSemiCircle")) {
        d.DeviceRadius[n] = Radius;
        d.DeviceDirection[n] = Direction;
    } else {
        d.DeviceScaleX[n] = ScaleX;
        d.DeviceScaleY[n] = ScaleY;
        d.DeviceRotation[n] = Rotation;
        d.DeviceFlag[n] = Flag;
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
    const bool isLine = Kind == QLatin1String("InsertSavedLine");
    const bool isSquare = Kind == QLatin1String("InsertSavedSquare");
    if ((isLine || isSquare) && Text.isEmpty()) Text = QStringLiteral("0");
    if ((Kind == QLatin1String("InsertCircle") || Kind == QLatin1String("InsertSolidCircle") ||
         Kind == QLatin1String("InsertArc")) &&
        Aspect == 0.0f)
        Aspect = 1.0f;
    storeElementFields(d, n, Kind, X, Y, Color, Text, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect,
                       ScaleX, ScaleY, Rotation, Flag);
    d.DeviceRecord[n] = deviceRecordLine(d, n);

    // 6. Recorded all the same.
    if (!isLine && !isSquare && d.DeviceX[n] == 0.0f) platform::MsgBox(QStringLiteral("Bad Device X position."));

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
