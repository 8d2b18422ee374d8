#pragma once
// Screen metrics in the units window layout works in: twips (1440 to the inch).
#include <optional>

class QWidget;

namespace platform {

struct ScreenMetrics {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
    int WidthPixels = 1920;
    int HeightPixels = 1080;
    // Device pixels to a pixel of the layout (2 on a screen scaled 200 %).
    double PixelRatio = 1.0;

    float widthTwips() const { return static_cast<float>(WidthPixels) * TwipsPerPixelX; }
    float heightTwips() const { return static_cast<float>(HeightPixels) * TwipsPerPixelY; }
};

// The primary screen's metrics (from QScreen), or the override when one is set.
ScreenMetrics screenMetrics();
void overrideScreenMetrics(std::optional<ScreenMetrics> metrics);

// The device pixel ratio a widget paints at: that of the screen it is on,
// or the override's when one is set. Without a widget, the primary screen's.
double pixelRatio(const QWidget* widget = nullptr);

// A position or size in widget pixels, rounded and held to what a widget
// can take: a stored coordinate far off the page (or not a number at all)
// must not overflow the conversion to int.
constexpr int WidgetPixelLimit = 1 << 24;
int toWidgetPixels(double pixels);

int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(int pixels);
double pixelsToTwipsY(int pixels);

}  // namespace platform
