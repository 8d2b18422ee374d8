#pragma once
// Screen metrics in the units window layout works in: twips (1440 to the inch).
#include <optional>

namespace platform {

struct ScreenMetrics {
    float TwipsPerPixelX = 15.0f;
    float TwipsPerPixelY = 15.0f;
    int WidthPixels = 1920;
    int HeightPixels = 1080;

    float widthTwips() const { return static_cast<float>(WidthPixels) * TwipsPerPixelX; }
    float heightTwips() const { return static_cast<float>(HeightPixels) * TwipsPerPixelY; }
};

// The primary screen's metrics (from QScreen), or the override when one is set.
ScreenMetrics screenMetrics();
void overrideScreenMetrics(std::optional<ScreenMetrics> metrics);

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
