/*
 * Turns a layout key into page, preview and printer values from one static table, and applies a
 * chosen key to the canvas. lookupPageLayout matches a row's size tag as a prefix and requires the
 * rest to be exactly Portrait or Landscape. ChoosePageLayout stores the key, ApplyPageLayout sets
 * the page size, fits the canvas and redraws, and then the scroll bars follow.
 */
#include "model/page_layouts.h"

#include "model/drawing.h"
#include "model/edit_state.h"
#include "model/page_view.h"
#include "model/scroll_bars.h"
#include "model/temp_drawing.h"
#include "model/window.h"

namespace model {

namespace {

const QString Portrait = QStringLiteral("Portrait");
const QString Landscape = QStringLiteral("Landscape");

}  // namespace

const std::array<PageLayoutRow, 12>& pageLayoutRows()
{
    // The metric pages are held as the hundredths shown, not recomputed.
    static const std::array<PageLayoutRow, 12> rows{{
        {0, "7.5x10.5", "7 1/2\" x 10 1/2\"", 7.5f, 10.5f, 24.0f, 7.5f, 10.5f, 7, false},
        {1, "8.5x11", "8 1/2\" x 11\"", 8.5f, 11.0f, 24.0f, 8.5f, 11.0f, 1, false},
        {2, "8.5x13", "8 1/2\" x 13\"", 8.5f, 13.0f, 24.0f, 8.5f, 13.0f, 14, false},
        {3, "8.5x14", "8 1/2\" x 14\"", 8.5f, 14.0f, 24.0f, 8.5f, 14.0f, 5, false},
        {4, "10x14", "10\" x 14\"", 10.0f, 14.0f, 24.0f, 10.0f, 14.0f, 16, false},
        {5, "11x17", "11\" x 17\"", 11.0f, 17.0f, 24.0f, 11.0f, 17.0f, 3, true},
        {6, "182x257", "182mm x 257mm", 7.17f, 10.12f, 450.0f, 182.0f, 257.0f, 13, false},
        {7, "210x297", "210mm x 297mm", 8.27f, 11.69f, 450.0f, 210.0f, 297.0f, 9, false},
        {8, "215x275", "215mm x 275mm", 8.46f, 10.83f, 450.0f, 215.0f, 275.0f, 15, false},
        {9, "250x354", "250mm x 354mm", 9.84f, 13.94f, 450.0f, 250.0f, 354.0f, 12, false},
        {10, "297x420", "297mm x 420mm", 11.69f, 16.54f, 450.0f, 297.0f, 420.0f, 8, false},
        {11, "17x22", "17\" x 22\"", 17.0f, 22.0f, 24.0f, 17.0f, 22.0f, 24, false},
    }};
    return rows;
}

QStringList pageLayoutKeys()
{
    QStringList keys;
    // Portrait before landscape for each row, in table order, giving 24 keys.
    for (const PageLayoutRow& row : pageLayoutRows()) {
        keys << QLatin1String(row.sizeTag) + Portrait;
        keys << QLatin1String(row.sizeTag) + Landscape;
    }
    return keys;
}

std::optional<PageLayoutInfo> lookupPageLayout(const QString& key)
{
    for (const PageLayoutRow& row : pageLayoutRows()) {
        const QLatin1String tag(row.sizeTag);
        if (!key.startsWith(tag)) continue;
        const QStringView orient = QStringView(key).mid(tag.size());
        const bool landscape = orient == Landscape;
        // A tag matching only as a prefix counts just when an orientation follows exactly:
        // "8.5x11Landscape" leaves "Landscape" after row 1's tag.
        if (!landscape && orient != Portrait) continue;
        PageLayoutInfo info;
        info.row = &row;
        info.orientIndex = landscape ? 1 : 0;
        // Landscape swaps width and height: "11x17Landscape" gives a page 17 by 11 inches.
        info.pageWidth = landscape ? row.height : row.width;
        info.pageHeight = landscape ? row.width : row.height;
        info.shapeWidth = landscape ? row.shapeHeight : row.shapeWidth;
        info.shapeHeight = landscape ? row.shapeWidth : row.shapeHeight;
        info.paperSize = row.paperSize;
        info.orientation = 1;
        // A ledger row prints landscape as portrait on paper size 4, as "11x17Landscape" does; any
        // other landscape keeps its paper size with orientation 2.
        if (landscape) {
            if (row.ledgerWhenLandscape) info.paperSize = 4;
            else info.orientation = 2;
        }
        return info;
    }
    return std::nullopt;
}

PageLayoutInfo printLayout(const QString& key)
{
    if (auto info = lookupPageLayout(key)) return *info;
    return PageLayoutInfo{};  // Letter, portrait
}

void ApplyPageLayout()
{
    PageView& view = pageView();
    // An unknown key leaves PageWidth and PageHeight as they were.
    if (auto info = lookupPageLayout(view.PageLayout)) {
        view.PageWidth = info->pageWidth;
        view.PageHeight = info->pageHeight;
    }
    // The canvas shows the new page at the zoom the status line last gave;
    // at 100 % that is one canvas unit to the inch on the screen.
    FitCanvasToPage();
    Window& canvas = window();
    canvas.drawGrid();
    canvas.redraw();
}

void ChoosePageLayout(const QString& key)
{
    PageView& view = pageView();
    // Compared before the key is stored, so choosing the same page again marks nothing changed.
    const bool otherPage = view.PageLayout != key;
    view.PageLayout = key;
    ApplyPageLayout();
    // The scroll bars follow the canvas just fitted, hence after ApplyPageLayout.
    UpdateScrollBars();
    // Neither the design area nor a simulation's frame is a drawing of the
    // user's: a new page marks nothing changed and writes no crash copy.
    const EditState& t = editState();
    if (!otherPage || t.DesignSymbolMode != 0 || t.SimulationMode != 0) return;
    drawing().DrawingChanged = True;
    UpdateCrashCopy();
}

}  // namespace model
