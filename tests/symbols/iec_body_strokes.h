/*
 * Each set laid across is its upright set with x and y exchanged; only the closed body's slanting
 * stroke is listed with its ends reversed. The IEC tests append their own mark strokes to these
 * with +, so the order here is the order in which the body is expected to be drawn.
 */
#pragma once
// The IEC switch body as it is drawn, upright and laid across, for the tests
// of every IEC switch symbol.
#include "support/figure_check.h"

namespace testsupport {

// The open body: a lead from (0, 0) to (0, 0.0625), a slant from (-0.125, 0) to the far lead at y
// 0.25, and three collinear pieces with gaps at y 0.125 from x -0.25 to -0.0625.
inline const std::vector<Stroke> kIecOpen = {L(0, 0, 0, 0.0625),
                                             L(-0.125, 0, 0, 0.25),
                                             L(0, 0.25, 0, 0.5),
                                             L(-0.25, 0.125, -0.2, 0.125),
                                             L(-0.175, 0.125, -0.125, 0.125),
                                             L(-0.1, 0.125, -0.0625, 0.125)};
// The closed body adds a short crossbar at y 0.0625 and slants the other way, to x 0.125. Its
// three pieces at y 0.125 sit 0.125 further right, ending at 0.0625.
inline const std::vector<Stroke> kIecClosed = {L(0, 0, 0, 0.0625),
                                               L(0, 0.0625, 0.1375, 0.0625),
                                               L(0.125, 0, 0, 0.25),
                                               L(0, 0.25, 0, 0.5),
                                               L(-0.125, 0.125, -0.075, 0.125),
                                               L(-0.05, 0.125, 0, 0.125),
                                               L(0.025, 0.125, 0.0625, 0.125)};
inline const std::vector<Stroke> kIecOpenAcross = {L(0, 0, 0.0625, 0),
                                                   L(0, -0.125, 0.25, 0),
                                                   L(0.25, 0, 0.5, 0),
                                                   L(0.125, -0.25, 0.125, -0.2),
                                                   L(0.125, -0.175, 0.125, -0.125),
                                                   L(0.125, -0.1, 0.125, -0.0625)};
inline const std::vector<Stroke> kIecClosedAcross = {L(0, 0, 0.0625, 0),
                                                     L(0.0625, 0, 0.0625, 0.1375),
                                                     L(0.25, 0, 0, 0.125),
                                                     L(0.25, 0, 0.5, 0),
                                                     L(0.125, -0.125, 0.125, -0.075),
                                                     L(0.125, -0.05, 0.125, 0),
                                                     L(0.125, 0.025, 0.125, 0.0625)};

}  // namespace testsupport
