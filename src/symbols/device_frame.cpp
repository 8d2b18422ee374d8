/*
 * Implements the DeviceFrame that device routines draw through. Each stroke method turns its
 * offsets into page coordinates, scaled through sx, sy and sr or added plainly in the fixed forms.
 * It then hands the surface call to statement, which wraps it in app::IgnoreErrors only while the
 * frame is ignoring errors. The frame keeps references to the routine's arguments, so each stroke
 * reads the caller's current values. After the strokes, record runs the recordingClosed gate, adds
 * the device with model::AddElement and, for a labelled kind with attached labels on, adds the
 * kind's label as a text label.
 */
#include "symbols/device_frame.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/add_element.h"
#include "model/labels.h"
#include "platform/numbers.h"
#include "symbols/device_kind_table.h"

namespace symbols {
namespace {

// Radius, in inches, of every dot drawn by dots; it is cast to float and never multiplied by a
// scale.
constexpr double DotRadius = 0.025;

// The last step of every coordinate: sums and products are worked out in double and narrowed to a
// single only here, through platform::CSng.
float toSingle(double v) { return platform::CSng(v); }

}  // namespace

// Every argument is bound by reference except rotation_, which copies MyRotation now, so
// rotation() keeps the construction-time value even if rotationRef_ changes later. ignoring_
// starts true only for IgnoreErrors; NoTrap and IgnoreLater both start false.
DeviceFrame::DeviceFrame(const char* kindKey, ErrorMode mode, platform::Surface& obj, float& X, float& Y,
                         std::int32_t& MyColor, QString& MyText, float& MyScaleX, float& MyScaleY,
                         std::int16_t& MyRotation, std::int16_t& MyFlag)
    : key_(kindKey),
      ignoring_(mode == ErrorMode::IgnoreErrors),
      obj_(obj),
      X_(X),
      Y_(Y),
      colour_(MyColor),
      text_(MyText),
      scaleX_(MyScaleX),
      scaleY_(MyScaleY),
      rotationRef_(MyRotation),
      flag_(MyFlag),
      rotation_(MyRotation)
{
}

// Example: X = 2, MyScaleX = 1.5 and a = 0.5 give 2 + 0.75 = 2.75. sr uses MyScaleX alone, so
// MyScaleY never affects a radius.
float DeviceFrame::sx(double a) const { return toSingle(double(X_) + a * double(scaleX_)); }
float DeviceFrame::sy(double b) const { return toSingle(double(Y_) + b * double(scaleY_)); }
float DeviceFrame::sr(double r) const { return toSingle(r * double(scaleX_)); }

// The error mode takes effect here only. Every drawing method and the label-point step route
// through it, so after ignoreErrorsFromHere each later call is affected. Without ignoring, a
// failure in body passes straight out to the routine's caller.
void DeviceFrame::statement(const std::function<void()>& body)
{
    if (ignoring_) app::IgnoreErrors(body);
    else body();
}

void DeviceFrame::line(double a1, double b1, double a2, double b2)
{
    statement([&] { obj_.Line(sx(a1), sy(b1), sx(a2), sy(b2), colour_); });
}

void DeviceFrame::lines(std::span<const Segment> table)
{
    for (const Segment& s : table) line(s.a1, s.b1, s.a2, s.b2);
}

void DeviceFrame::linesTransposed(std::span<const Segment> table, std::span<const int> order)
{
    // Swapping a and b before scaling lays an x-axis table along y: kTableA's left plate {0.175,
    // -0.15, 0.175, 0.15} runs from (X - 0.15·MyScaleX, Y + 0.175·MyScaleY) to (X + 0.15·MyScaleX,
    // Y + 0.175·MyScaleY).
    const auto draw = [&](const Segment& s) { line(s.b1, s.a1, s.b2, s.a2); };
    if (order.empty()) {
        for (const Segment& s : table) draw(s);
        return;
    }
    // Row 1 is index 0. Rows are not checked against the table's size, so each entry has to lie
    // between 1 and table.size(). A row may be left out, as kHeldOpenOrder leaves out none of
    // table D's 8 rows but reorders them.
    for (int row : order) draw(table[static_cast<std::size_t>(row - 1)]);
}

void DeviceFrame::box(double a1, double b1, double a2, double b2)
{
    statement([&] { obj_.Box(sx(a1), sy(b1), sx(a2), sy(b2), colour_); });
}

void DeviceFrame::filledBox(double a1, double b1, double a2, double b2)
{
    statement([&] { obj_.FilledBox(sx(a1), sy(b1), sx(a2), sy(b2), colour_); });
}

void DeviceFrame::circle(double a, double b, double r)
{
    statement([&] { obj_.Circle(sx(a), sy(b), sr(r), colour_); });
}

void DeviceFrame::arc(const ArcStroke& s)
{
    statement([&] { obj_.Circle(sx(s.a), sy(s.b), sr(s.r), colour_, s.start, s.end); });
}

void DeviceFrame::lineFixed(double a1, double b1, double a2, double b2)
{
    statement([&] {
        // X_ + a1 promotes the float to double, so the unscaled sum is still computed in double
        // before narrowing.
        obj_.Line(toSingle(X_ + a1), toSingle(Y_ + b1), toSingle(X_ + a2), toSingle(Y_ + b2), colour_);
    });
}

void DeviceFrame::linesFixed(std::span<const Segment> table)
{
    for (const Segment& s : table) lineFixed(s.a1, s.b1, s.a2, s.b2);
}

void DeviceFrame::circleFixed(double a, double b, double r)
{
    statement([&] { obj_.Circle(toSingle(X_ + a), toSingle(Y_ + b), toSingle(r), colour_); });
}

void DeviceFrame::arcFixed(const ArcStroke& s)
{
    statement([&] { obj_.Circle(toSingle(X_ + s.a), toSingle(Y_ + s.b), toSingle(s.r), colour_, s.start, s.end); });
}

void DeviceFrame::dots(std::span<const Point> points)
{
    // Stays 0 if reading the fill colour fails under ignored errors, and 0 is then what gets
    // restored.
    platform::Color remembered = 0;
    statement([&] { remembered = obj_.FillColor(); });
    // Each setting is its own statement, so under ignored errors a failing setter is skipped while
    // the dots are still drawn. The style is left transparent at the end, not restored.
    statement([&] { obj_.setFillStyle(platform::FillSolid); });
    statement([&] { obj_.setFillColor(colour_); });
    for (const Point& p : points)
        statement([&] { obj_.Circle(sx(p.a), sy(p.b), float(DotRadius), colour_); });
    statement([&] { obj_.setFillColor(remembered); });
    statement([&] { obj_.setFillStyle(platform::FillTransparent); });
}

void DeviceFrame::primitive(const Primitive& s, bool fixed)
{
    // The whole switch is one statement, so a failing coordinate or draw is skipped or passed on
    // as a unit. For Circle and Arc the radius is a2 and b2 is not read. A kind outside the three
    // cases draws nothing.
    statement([&] {
        const auto x = [&](double a) { return fixed ? toSingle(X_ + a) : sx(a); };
        const auto y = [&](double b) { return fixed ? toSingle(Y_ + b) : sy(b); };
        const auto r = [&](double v) { return fixed ? toSingle(v) : sr(v); };
        switch (s.kind) {
        case Primitive::Kind::Line: obj_.Line(x(s.a1), y(s.b1), x(s.a2), y(s.b2), colour_); break;
        case Primitive::Kind::Circle: obj_.Circle(x(s.a1), y(s.b1), r(s.a2), colour_); break;
        case Primitive::Kind::Arc: obj_.Circle(x(s.a1), y(s.b1), r(s.a2), colour_, s.start, s.end); break;
        }
    });
}

void DeviceFrame::primitives(std::span<const Primitive> table)
{
    for (const Primitive& s : table) primitive(s, false);
}

void DeviceFrame::primitivesFixed(std::span<const Primitive> table)
{
    for (const Primitive& s : table) primitive(s, true);
}

bool DeviceFrame::recordingClosed() const
{
    const model::EditState& t = model::editState();
    // Button-picture drawing is tested first, so isPrinter is not consulted in that pass; printer
    // output and redraws also close recording.
    if (t.DrawingButtonImages != 0) return true;
    return obj_.isPrinter() || t.RedrawInProgress != 0;
}

bool DeviceFrame::record() { return recordDevice(false, 0.0, 0.0, false); }

bool DeviceFrame::record(double labelA, double labelB, bool labelFixed)
{
    return recordDevice(true, labelA, labelB, labelFixed);
}

bool DeviceFrame::recordDevice(bool labelled, double labelA, double labelB, bool labelFixed)
{
    // In a closed pass nothing is added and false is returned. A key with no kind row still
    // records the device but never gets a label.
    if (recordingClosed()) return false;
    const DeviceKind* kind = kindByKey(QLatin1String(key_));
    const bool withLabel = labelled && kind && kind->label && model::editState().AttachLabels != 0;
    if (withLabel) model::drawing().LabelFollows = model::True;

    QString key = QLatin1String(key_);
    // The geometry fields a device does not use are passed as zero.
    float X2 = 0.0f, Y2 = 0.0f, Radius = 0.0f, StartAngle = 0.0f, EndAngle = 0.0f, Aspect = 0.0f;
    std::int16_t Direction = 0;
    model::AddElement(key, X_, Y_, colour_, text_, X2, Y2, Radius, Direction, StartAngle, EndAngle, Aspect, scaleX_,
                      scaleY_, rotationRef_, flag_);
    if (!withLabel) return true;
    // The label point is a value of its own: centring the label moves it,
    // never the insertion point or the caller's variables.
    float x = 0.0f;
    float y = 0.0f;
    // Under ignored errors a failure here leaves x, y or both at 0, and the label is placed there.
    statement([&] {
        x = labelFixed ? toSingle(X_ + labelA) : sx(labelA);
        y = labelFixed ? toSingle(Y_ + labelB) : sy(labelB);
    });
    QString text = QLatin1String(kind->label);
    // The label is added with colour 0, whatever MyColor is.
    std::int32_t black = 0;
    model::AddTextLabel(text, x, y, black, model::True);
    return true;
}

void drawTableSymbol(const TableSymbol& symbol, VOLTRANE_DEVICE_PARAMS)
{
    DeviceFrame f(symbol.key, ErrorMode::NoTrap, VOLTRANE_DEVICE_ARGS);
    if (symbol.fixedSize) f.primitivesFixed(symbol.primitives);
    else f.primitives(symbol.primitives);
    // fixedSize also fixes the label point, so a fixed-size symbol's label never scales.
    // labelFixed alone fixes only the label point.
    f.record(symbol.label.a, symbol.label.b, symbol.fixedSize || symbol.labelFixed);
}

}  // namespace symbols
