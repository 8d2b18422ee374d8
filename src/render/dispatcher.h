#pragma once
// Draws one stored element of a drawing again, by its kind key, through the
// device-kind table: device symbols by their routines, lines, squares,
// circles, semicircles and arcs by the primitives. It records nothing itself;
// its callers set RedrawInProgress around their calls so that the routines
// record nothing either.
#include "model/drawing.h"
#include "platform/surface.h"

#include <cstdint>

namespace render {

// Draws element `index` of the open drawing on `target` in `colour`. A scale
// of 0 asks for the element's stored scale (1 when that is 0 too); the
// resolved scales are left in the caller's variables. Afterwards the tool
// option fields follow the selection. A failure shows "Couldn't handle this
// symbol as requested." and returns.
// While one lives, the option fields follow the selection once, at the
// first element drawn, instead of after every element: they depend on the
// selection alone, which a pass of drawing does not change, and a redraw of
// many elements with a large selection would otherwise read the whole
// selection once per element.
class OptionFieldsOncePerPass {
public:
    OptionFieldsOncePerPass();
    ~OptionFieldsOncePerPass();
    OptionFieldsOncePerPass(const OptionFieldsOncePerPass&) = delete;
    OptionFieldsOncePerPass& operator=(const OptionFieldsOncePerPass&) = delete;
};

// While one lives, the option fields learn the open drawing's selection from
// a summary of the selected kinds instead of walking the device list at each
// element drawn: a band or Select All toggles and draws every element, and a
// walk per element made them cost n squared. Each element drawn still brings
// the fields up to date exactly as the walk would. Whoever changes a
// selection flag while one lives reports it through flagChanged.
class SelectionFollowed {
public:
    SelectionFollowed();
    ~SelectionFollowed();
    SelectionFollowed(const SelectionFollowed&) = delete;
    SelectionFollowed& operator=(const SelectionFollowed&) = delete;

    // Element i's selection flag may have changed.
    static void flagChanged(int i);
};

void DrawDevice(platform::Surface& target, std::int16_t& index, std::int32_t& colour, float& scaleX, float& scaleY);
// The same on any model (the file dialog's preview has its own).
void DrawDevice(model::Drawing& d, platform::Surface& target, std::int16_t& index, std::int32_t& colour,
                float& scaleX, float& scaleY);

// The option fields follow the selection as they do once element `index` of
// the open drawing has been drawn, without drawing it: for a change whose
// drawing a full redraw right after replaces unseen.
void FollowSelection(int index);

}  // namespace render
