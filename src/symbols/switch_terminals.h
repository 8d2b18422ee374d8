#pragma once
// The terminal pair that the horizontal NEMA switches share: two circles of
// radius 0.0375 touching the ends of the half inch, centred on the line
// through the insertion point. Their upper edges lie at -0.0375, their lower
// edges at 0.0375, which is where closed blades and bars are drawn to.
#include "symbols/device_frame.h"

namespace symbols {

inline constexpr Primitive kLeftTerminal = Primitive::circle(0.0375, 0, 0.0375);
inline constexpr Primitive kRightTerminal = Primitive::circle(0.4625, 0, 0.0375);

}  // namespace symbols
