#include "render/grid.h"

#include "app/error_report.h"
#include "model/edit_state.h"
#include "model/page_view.h"

namespace render {

using model::RGB;
using platform::Surface;

namespace {

constexpr std::int32_t PaleBlue = RGB(224, 224, 255);
constexpr std::int32_t PalePink = RGB(255, 224, 224);
constexpr std::int32_t DarkOlive = RGB(64, 64, 0);
constexpr std::int32_t DarkTeal = RGB(0, 64, 64);
constexpr std::int32_t Cyan = RGB(0, 255, 255);

// The symbol design area, in canvas inches.
constexpr float DesignWidth = 2.0f;
constexpr float DesignHeight = 2.5f;
constexpr float DesignSpacing = 0.125f;

void step(const std::function<void()>& body) { app::IgnoreErrors(body); }

void drawingModeGrid(Surface& canvas, std::int32_t major, std::int32_t minor)
{
    const model::EditState& t = model::editState();
    const model::PageView& view = model::pageView();
    const float width = view.PageWidth;
    const float height = view.PageHeight;
    step([&] { canvas.Cls(); });
    step([&] { canvas.setDrawWidth(1); });
    // The counters are Singles and each bound is inclusive; nothing is drawn
    // on the page edges. Verticals go last and lie on top at the crossings.
    for (float y = 0.5f; y <= height - 0.5f; y += 0.5f) step([&] { canvas.Line(0.0f, y, width, y, major); });
    for (float y = 0.25f; y <= height - 0.25f; y += 0.5f) step([&] { canvas.Line(0.0f, y, width, y, minor); });
    for (float x = 0.25f; x <= width - 0.25f; x += 0.5f) step([&] { canvas.Line(x, 0.0f, x, height, minor); });
    for (float x = 0.5f; x <= width - 0.5f; x += 0.5f) step([&] { canvas.Line(x, 0.0f, x, height, major); });
    if (t.ThickSymbols != 0) step([&] { canvas.setDrawWidth(2); });
    step([&] { canvas.setAutoRedraw(true); });
}

void designModeGrid(Surface& canvas)
{
    step([&] { canvas.Cls(); });
    for (int i = 0; i <= 20; ++i) {
        const float y = static_cast<float>(i) * DesignSpacing;
        step([&] { canvas.Line(0.0f, y, DesignWidth, y, i == 0 ? PaleBlue : PalePink); });
    }
    for (int i = 0; i <= 16; ++i) {
        const float x = static_cast<float>(i) * DesignSpacing;
        step([&] { canvas.Line(x, 0.0f, x, DesignHeight, i == 0 ? PalePink : PaleBlue); });
    }
    step([&] { canvas.Box(0.5f, 0.25f, 1.5f, 1.25f, Cyan); });
    // The guide lines as boxes of no width or height.
    step([&] { canvas.Box(1.0f, 0.0f, 1.0f, DesignHeight, Cyan); });
    step([&] { canvas.Box(0.0f, 0.75f, DesignWidth, 0.75f, Cyan); });
    step([&] { canvas.setAutoRedraw(true); });
}

}  // namespace

void DrawGrid(Surface& obj)
{
    if (!obj.isCanvas()) return;
    // Only a background of exactly 0 counts as black.
    const bool black = obj.BackColor() == 0;
    const std::int32_t major = black ? DarkOlive : PaleBlue;
    const std::int32_t minor = black ? DarkTeal : PalePink;
    if (model::editState().DesignSymbolMode != 0)
        designModeGrid(obj);
    else
        drawingModeGrid(obj, major, minor);
}

}  // namespace render
