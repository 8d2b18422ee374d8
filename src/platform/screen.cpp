/*
 * Reads the primary screen's metrics from Qt and converts between twips and widget pixels. A
 * process-wide override replaces the screen when one is set. Every conversion reads the metrics
 * afresh, so an override applies at once.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

std::optional<ScreenMetrics>& override_()
{
    static std::optional<ScreenMetrics> m;
    return m;
}

}  // namespace

ScreenMetrics screenMetrics()
{
    if (override_()) return *override_();
    ScreenMetrics m;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        // Twips per pixel is 1440 over the logical dpi: 96 dpi gives 15 and 144 gives 10.
        m.TwipsPerPixelX = static_cast<float>(1440.0 / s->logicalDotsPerInchX());
        m.TwipsPerPixelY = static_cast<float>(1440.0 / s->logicalDotsPerInchY());
        m.WidthPixels = s->geometry().width();
        m.HeightPixels = s->geometry().height();
        m.PixelRatio = s->devicePixelRatio();
    }
    return m;
}

void overrideScreenMetrics(std::optional<ScreenMetrics> metrics) { override_() = metrics; }

double pixelRatio(const QWidget* widget)
{
    // An override wins even when a widget is given, so a set ratio holds for every widget. A ratio
    // of zero or less becomes 1.
    const double ratio = override_() || !widget ? screenMetrics().PixelRatio : widget->devicePixelRatioF();
    return ratio > 0.0 ? ratio : 1.0;
}

int toWidgetPixels(double pixels)
{
    if (std::isnan(pixels)) return 0;
    // Clamped before rounding so lround stays within int: 1e30 becomes 16777216.
    const double held = std::clamp(pixels, -double(WidgetPixelLimit), double(WidgetPixelLimit));
    return static_cast<int>(std::lround(held));
}

int twipsToPixelsX(double twips) { return toWidgetPixels(twips / screenMetrics().TwipsPerPixelX); }
int twipsToPixelsY(double twips) { return toWidgetPixels(twips / screenMetrics().TwipsPerPixelY); }
double pixelsToTwipsX(int pixels) { return pixels * static_cast<double>(screenMetrics().TwipsPerPixelX); }
double pixelsToTwipsY(int pixels) { return pixels * static_cast<double>(screenMetrics().TwipsPerPixelY); }

}  // namespace platform
