/*
 * Text measuring for the base window, the switch that picks the installed window, and the fitting
 * of the label and picture control arrays to a count. The fit functions act through window(), so
 * they work on whichever window is installed.
 */
#include "model/window.h"

#include "model/page_view.h"

#include <QFont>
#include <QFontMetricsF>

namespace model {

namespace {

Window* installed = nullptr;

// Qt metrics in pixels divided by the font's dots per inch give inches: a 144-pixel advance at 96
// dpi is 1.5 inches. A size of zero or less is measured at 1 point.
QSizeF inches(const LabelFontSpec& spec, const QString& text)
{
    QFont font(spec.name);
    font.setPointSizeF(spec.size > 0 ? spec.size : 1.0);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    const QFontMetricsF metrics(font);
    const qreal perInch = metrics.fontDpi();
    return {metrics.horizontalAdvance(text) / perInch, metrics.height() / perInch};
}

}  // namespace

float Window::canvasTextWidth(const QString& text)
{
    // Dividing by the zoom turns page inches into canvas units: at ZoomFactor 2, a 1.5-inch text
    // spans 0.75.
    return static_cast<float>(inches(canvasFont_, text).width()) / pageView().ZoomFactor;
}

float Window::canvasTextHeight(const QString& text)
{
    return static_cast<float>(inches(canvasFont_, text).height()) / pageView().ZoomFactor;
}

float Window::sampleTextWidth(const LabelFontSpec& font, const QString& text)
{
    return static_cast<float>(inches(font, text).width());
}

Window& window()
{
    static Window none;
    return installed ? *installed : none;
}

Window* installWindow(Window* w)
{
    Window* previous = installed;
    installed = w;
    return previous;
}

// Counts up from 1 while the next control is loaded, so the first gap ends the count; the result
// is 0 when only control 0 exists.
int labelControlsUbound()
{
    const Window& w = window();
    int last = 0;
    while (last < 32767 && w.isLabelLoaded(last + 1)) ++last;
    return last;
}

void unloadLabelControlsAbove(int last)
{
    Window& w = window();
    for (int i = labelControlsUbound(); i > last && i >= 1; --i) w.unloadLabel(i);
}

void fitLabelControls(int count)
{
    Window& w = window();
    // Counts of 0 and 1 both leave control 0 alone; a count of 3 loads 1 and 2 where they are
    // missing and unloads 3 upward.
    const int last = count > 0 ? count - 1 : 0;
    for (int i = 1; i <= last; ++i)
        if (!w.isLabelLoaded(i)) w.loadLabel(i);
    unloadLabelControlsAbove(last);
}

void fitPictureControls(int count)
{
    Window& w = window();
    const int last = count > 0 ? count - 1 : 0;
    for (int i = w.pictureControlsUbound() + 1; i <= last; ++i) w.loadPictureControl(i);
    for (int i = w.pictureControlsUbound(); i > last; --i) w.unloadPictureControl(i);
}

}  // namespace model
