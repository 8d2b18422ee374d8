#pragma once
// The one form that every built-in device routine follows. A routine is named
// by its kind key and takes (obj, X, Y, MyColor, MyText, MyScaleX, MyScaleY,
// MyRotation, MyFlag), all the caller's variables and none of them changed.
// It draws its symbol on obj; then, only for a new placement on the canvas
// (not on the printer, not while a redraw or a button-picture or preview pass
// runs), it records the device and, for a labelled kind while "Attach Labels
// for Popular Devices" is on, adds the kind's attached label, so that device
// and label make one undo step.
//
// A routine writes its symbol as a few tables of strokes in inches relative
// to the insertion point and hands them to a DeviceFrame, which scales them
// (x offsets and every radius by MyScaleX, y offsets by MyScaleY; fixed-size
// strokes not at all), draws them in MyColor, and then runs the gate and the
// record step. The frame also carries the kind's error mode: without a trap a
// failing stroke ends the routine before anything is recorded; with errors
// ignored (from the start, or from a named step on) a failing stroke is
// skipped and the rest, the record step included, runs.
#include "platform/surface.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

namespace symbols {

using DeviceSymbolRoutine = void (*)(platform::Surface& obj, float& X, float& Y, std::int32_t& MyColor,
                                     QString& MyText, float& MyScaleX, float& MyScaleY, std::int16_t& MyRotation,
                                     std::int16_t& MyFlag);

// The parameters of a device routine, and a routine of the common form.
#define VOLTRANE_DEVICE_PARAMS                                                                                    \
    platform::Surface &obj, float &X, float &Y, std::int32_t &MyColor, QString &MyText, float &MyScaleX,          \
        float &MyScaleY, std::int16_t &MyRotation, std::int16_t &MyFlag
#define VOLTRANE_DEVICE_ROUTINE(name) void name(VOLTRANE_DEVICE_PARAMS)
// The routine's own arguments, handed on to its frame.
#define VOLTRANE_DEVICE_ARGS obj, X, Y, MyColor, MyText, MyScaleX, MyScaleY, MyRotation, MyFlag

enum class ErrorMode {
    NoTrap,         // a failure ends the routine and passes to the caller
    IgnoreErrors,   // from the first statement on, a failing statement is skipped
    IgnoreLater,    // no trap until the routine calls ignoreErrorsFromHere()
};

// One stroke of a symbol table, offsets in inches from the insertion point.
// The constants are doubles, as the routines' literals are: a coordinate is
// worked out in double precision and only then becomes a single.
struct Segment {
    double a1, b1, a2, b2;
};
struct Point {
    double a, b;
};
struct ArcStroke {
    double a, b, r;
    float start, end;  // radians, counter-clockwise on the page
};
// One row of a table that mixes lines, circles and arcs, for symbols whose
// drawing order interleaves them.
struct Primitive {
    enum class Kind : std::uint8_t { Line, Circle, Arc };
    Kind kind;
    double a1, b1;  // a line's first end; a circle's or an arc's centre
    double a2, b2;  // a line's second end; a2: a circle's or an arc's radius
    float start, end;

    static constexpr Primitive line(double a1, double b1, double a2, double b2)
    {
        return {Kind::Line, a1, b1, a2, b2, 0.0f, 0.0f};
    }
    static constexpr Primitive circle(double a, double b, double r)
    {
        return {Kind::Circle, a, b, r, 0.0, 0.0f, 0.0f};
    }
    static constexpr Primitive arc(double a, double b, double r, float start, float end)
    {
        return {Kind::Arc, a, b, r, 0.0, start, end};
    }
};

class DeviceFrame {
public:
    DeviceFrame(const char* kindKey, ErrorMode mode, platform::Surface& obj, float& X, float& Y,
                std::int32_t& MyColor, QString& MyText, float& MyScaleX, float& MyScaleY, std::int16_t& MyRotation,
                std::int16_t& MyFlag);

    // From here on a failing statement is skipped (ErrorMode::IgnoreLater).
    void ignoreErrorsFromHere() { ignoring_ = true; }

    // Scaled strokes: (X + a·MyScaleX, Y + b·MyScaleY), radius r·MyScaleX.
    void line(double a1, double b1, double a2, double b2);
    void lines(std::span<const Segment> table);
    // The table laid along the y axis: (a, b) is drawn at (X + b·MyScaleX,
    // Y + a·MyScaleY); order lists the 1-based rows to draw (all, in table
    // order, when empty).
    void linesTransposed(std::span<const Segment> table, std::span<const int> order = {});
    void box(double a1, double b1, double a2, double b2);
    void filledBox(double a1, double b1, double a2, double b2);
    void circle(double a, double b, double r);
    void arc(const ArcStroke& s);
    // Fixed-size strokes: (X + a, Y + b), radius r, whatever the scales.
    void lineFixed(double a1, double b1, double a2, double b2);
    void linesFixed(std::span<const Segment> table);
    void circleFixed(double a, double b, double r);
    void arcFixed(const ArcStroke& s);
    // Solid dots of radius 0.025 inch (never scaled) at scaled points, drawn
    // with the surface's fill set to MyColor, then the fill colour restored
    // and the fill style left transparent.
    void dots(std::span<const Point> points);
    // A mixed table in its order, scaled or at fixed size.
    void primitives(std::span<const Primitive> table);
    void primitivesFixed(std::span<const Primitive> table);

    // Any other drawing statement of a routine, under its error mode.
    void statement(const std::function<void()>& body);

    // The gate and the record step. labelA, labelB: the label point as
    // offsets from the insertion point, scaled unless labelFixed. Returns
    // whether the device was recorded.
    bool record();
    bool record(double labelA, double labelB, bool labelFixed = false);

    // A scaled coordinate or radius as a single; 6 (Overflow) beyond its range.
    float sx(double a) const;  // X + a·MyScaleX
    float sy(double b) const;  // Y + b·MyScaleY
    float sr(double r) const;  // r·MyScaleX
    std::int16_t rotation() const { return rotation_; }

private:
    void primitive(const Primitive& s, bool fixed);
    bool recordingClosed() const;
    bool recordDevice(bool labelled, double labelA, double labelB, bool labelFixed);

    const char* key_;
    bool ignoring_;
    platform::Surface& obj_;
    float& X_;
    float& Y_;
    std::int32_t& colour_;
    QString& text_;
    float& scaleX_;
    float& scaleY_;
    std::int16_t& rotationRef_;
    std::int16_t& flag_;
    std::int16_t rotation_;
};

// A symbol given whole by one table, without an error trap: its strokes,
// then the gate and the record step with the kind's attached label, if any,
// at the label point (offsets from the insertion point).
struct TableSymbol {
    const char* key;
    std::span<const Primitive> primitives;
    Point label{0.0, 0.0};
    bool fixedSize = false;   // strokes and label point in plain inches, whatever the scales
    bool labelFixed = false;  // only the label point in plain inches
};
void drawTableSymbol(const TableSymbol& symbol, VOLTRANE_DEVICE_PARAMS);

}  // namespace symbols
