/*
 * Keeps each control's twips as dynamic Qt properties beside its pixel geometry. Setters store the
 * exact twips first and then move or resize the widget to the converted pixels. Getters return the
 * stored twips only while they still convert to the widget's current pixels; otherwise they
 * convert the pixels. One private Edge switch serves all four edges. The scale functions read the
 * client area or the stored user-scale properties.
 */
#include "platform/twips_geometry.h"

#include "platform/screen.h"

#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace platform::twips {
namespace {

enum class Edge { Left, Top, Width, Height };

const char* propertyName(Edge e)
{
    switch (e) {
    case Edge::Left: return "vtTwipsLeft";
    case Edge::Top: return "vtTwipsTop";
    case Edge::Width: return "vtTwipsWidth";
    default: return "vtTwipsHeight";
    }
}

int pixelsOf(const QWidget* w, Edge e)
{
    switch (e) {
    case Edge::Left: return w->x();
    case Edge::Top: return w->y();
    case Edge::Width: return w->width();
    default: return w->height();
    }
}

bool horizontal(Edge e) { return e == Edge::Left || e == Edge::Width; }

int toPixels(Edge e, double value)
{
    return horizontal(e) ? platform::twipsToPixelsX(value) : platform::twipsToPixelsY(value);
}

double get(const QWidget* w, Edge e)
{
    const QVariant kept = w->property(propertyName(e));
    const int pixels = pixelsOf(w, e);
    // If something else has moved or resized the widget, the stored twips no longer convert to its
    // pixels and are ignored. A stored value that merely rounds to the current pixels wins over
    // the pixel-based value.
    if (kept.isValid() && toPixels(e, kept.toDouble()) == pixels) return kept.toDouble();
    return horizontal(e) ? platform::pixelsToTwipsX(pixels) : platform::pixelsToTwipsY(pixels);
}

void set(QWidget* w, Edge e, double value)
{
    // The pixel move keeps the widget's current value for the other coordinate, so only this edge
    // changes.
    w->setProperty(propertyName(e), value);
    const int px = toPixels(e, value);
    switch (e) {
    case Edge::Left: w->move(px, w->y()); break;
    case Edge::Top: w->move(w->x(), px); break;
    // A negative size reaches the widget as 0 pixels. Unless the stored value also converts to 0,
    // the getter then reads 0 pixels back instead of the negative twips.
    case Edge::Width: w->resize(std::max(px, 0), w->height()); break;
    case Edge::Height: w->resize(w->width(), std::max(px, 0)); break;
    }
}

}  // namespace

double Left(const QWidget* w) { return get(w, Edge::Left); }
double Top(const QWidget* w) { return get(w, Edge::Top); }
double Width(const QWidget* w) { return get(w, Edge::Width); }
double Height(const QWidget* w) { return get(w, Edge::Height); }

void setLeft(QWidget* w, double value) { set(w, Edge::Left, value); }
void setTop(QWidget* w, double value) { set(w, Edge::Top, value); }
void setWidth(QWidget* w, double value) { set(w, Edge::Width, value); }
void setHeight(QWidget* w, double value) { set(w, Edge::Height, value); }

void move(QWidget* w, double left, double top, double width, double height)
{
    // These are four separate calls, so the widget is resized twice; resize below sets both size
    // edges at once.
    setLeft(w, left);
    setTop(w, top);
    setWidth(w, width);
    setHeight(w, height);
}

// One resize for both edges: a canvas remakes its images on each.
void resize(QWidget* w, double width, double height)
{
    w->setProperty(propertyName(Edge::Width), width);
    w->setProperty(propertyName(Edge::Height), height);
    w->resize(std::max(toPixels(Edge::Width, width), 0), std::max(toPixels(Edge::Height, height), 0));
}

// Measures the contents rectangle, which excludes frame and margins. These values are never
// stored, so they always come from pixels.
double ScaleWidth(const QWidget* w) { return platform::pixelsToTwipsX(w->contentsRect().width()); }
double ScaleHeight(const QWidget* w) { return platform::pixelsToTwipsY(w->contentsRect().height()); }

UserScale userScale(const QWidget* w)
{
    UserScale s;
    // A widget that never had these properties set reads as all zeros, because an invalid QVariant
    // converts to 0.
    s.Left = w->property("vtScaleLeft").toFloat();
    s.Top = w->property("vtScaleTop").toFloat();
    s.Width = w->property("vtScaleWidth").toFloat();
    s.Height = w->property("vtScaleHeight").toFloat();
    return s;
}

void setUserScale(QWidget* w, const UserScale& scale)
{
    w->setProperty("vtScaleLeft", scale.Left);
    w->setProperty("vtScaleTop", scale.Top);
    w->setProperty("vtScaleWidth", scale.Width);
    w->setProperty("vtScaleHeight", scale.Height);
}

}  // namespace platform::twips
