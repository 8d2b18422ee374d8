#pragma once
// The quarter turns that the symbols' arcs start and end on, written to six
// decimals as the routines pass them (never computed from pi): an arc runs
// counter-clockwise on the page, 0 along +x and a quarter turn up the page.
namespace symbols::angles {

inline constexpr float QuarterTurn = 1.570796f;       // up
inline constexpr float HalfTurn = 3.141593f;          // left
inline constexpr float ThreeQuarterTurn = 4.712389f;  // down
inline constexpr float FullTurn = 6.283185f;          // right, at the end of a turn

}  // namespace symbols::angles
