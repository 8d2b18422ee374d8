#include "icons/contact_icons.h"

namespace icons {

namespace {

// Horizontal NEMA contacts: two upright plates 0.25 apart, 0.5 tall.
constexpr IconSegment kPlates[] = {{0.375, -0.25, 0.375, 0.25}, {0.625, -0.25, 0.625, 0.25}};
// Four outward serifs that turn the plates into brackets facing each other.
constexpr IconSegment kPlateSerifs[] = {
    {0.625, -0.25, 0.75, -0.25}, {0.625, 0.25, 0.75, 0.25}, {0.25, -0.25, 0.375, -0.25}, {0.25, 0.25, 0.375, 0.25}};
// Vertical NEMA contacts: two level plates 0.25 apart, 0.5 wide.
constexpr IconSegment kLevelPlates[] = {{0.25, -0.125, 0.75, -0.125}, {0.25, 0.125, 0.75, 0.125}};
// The level plates, each with a serif up (upper plate) or down (lower plate) at both ends.
constexpr IconSegment kLevelPlatesWithSerifs[] = {
    {0.25, -0.125, 0.75, -0.125}, {0.25, -0.25, 0.25, -0.125}, {0.75, -0.25, 0.75, -0.125},
    {0.25, 0.125, 0.75, 0.125},   {0.25, 0.125, 0.25, 0.25},   {0.75, 0.125, 0.75, 0.25}};
// The normally closed slash, upper left to lower right.
constexpr IconSegment kSlash[] = {{0.25, -0.25, 0.75, 0.25}};

}  // namespace

VOLTRANE_SCALED_ICON(DrawNOContactIcon)
{
    IconFrame(obj, X, Y, Color).lines(kPlates);
}

VOLTRANE_PLAIN_ICON(DrawNCContactIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines(kPlates);
    f.lines(kSlash);
}

VOLTRANE_PLAIN_ICON(DrawNCContactOpenedIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines(kPlates);
    f.lines(kPlateSerifs);
}

VOLTRANE_PLAIN_ICON(DrawNOContactClosedIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines(kPlates);
    f.lines(kSlash);
    f.lines(kPlateSerifs);
}

VOLTRANE_PLAIN_ICON(DrawNOContactVertIcon) { IconFrame(obj, X, Y, Color).lines(kLevelPlates); }

VOLTRANE_PLAIN_ICON(DrawNCContactVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines(kLevelPlates);
    f.lines(kSlash);
}

VOLTRANE_PLAIN_ICON(DrawNCContactOpenedVertIcon) { IconFrame(obj, X, Y, Color).lines(kLevelPlatesWithSerifs); }

VOLTRANE_PLAIN_ICON(DrawNOContactClosedVertIcon)
{
    IconFrame f(obj, X, Y, Color);
    f.lines(kLevelPlatesWithSerifs);
    f.line(0.75, -0.25, 0.25, 0.25);  // upper right to lower left, unlike the normally closed slash
}

// The IEC contacts: a blade hinged at the pivot (0.375, 0).

VOLTRANE_SCALED_ICON(DrawIECNOContactIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.lines({{0.375, -0.25, 0.375, -0.1875}, {0.25, -0.25, 0.375, 0}, {0.375, 0, 0.375, 0.25}});
}

VOLTRANE_SCALED_ICON(DrawIECNCContactIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.lines({{0.375, -0.25, 0.375, -0.1875}, {0.375, -0.1875, 0.525, -0.1875},  // stub and hook
             {0.5, -0.25, 0.375, 0},                                            // blade across the hook
             {0.375, 0, 0.375, 0.25}});
}

VOLTRANE_SCALED_ICON(DrawIECNOContactHorzIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.lines({{0.125, -0.125, 0.375, 0}, {0.375, 0, 0.625, 0}, {0.125, 0, 0.1875, 0}});
}

VOLTRANE_SCALED_ICON(DrawIECNCContactHorzIcon)
{
    IconFrame f(obj, X, Y, Color, ScaleX, ScaleY);
    f.lines({{0.375, 0, 0.625, 0}, {0.125, 0, 0.1875, 0},  // lead and stub
             {0.375, 0, 0.125, 0.125},                     // blade
             {0.1875, 0, 0.1875, 0.1375}});                // hook, crossed by the blade
}

}  // namespace icons
