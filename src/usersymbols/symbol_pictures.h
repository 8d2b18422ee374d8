#pragma once
// The button pictures of a new user symbol: every staged element drawn in
// black, line width 1, without fill, the symbol scaled as a whole so that
// its larger extent fills the picture with a small margin and the smaller
// one is centred. Labels are not drawn.
#include "platform/surface.h"
#include "usersymbols/staging.h"

namespace usersymbols {

// The side of the pictures in twips: 25 pixels at 15 twips per pixel, 31 at
// 12 (and any other resolution).
float SymbolPictureSide(float twipsPerPixel);

// Sets the picture's user scale from the bounds and draws the staged
// elements. The bounds' width and height both become the larger of the two.
// A symbol of no extent keeps the picture's scale. Failures are passed over,
// stroke by stroke.
void DrawSymbolPicture(platform::Surface& picture, StagingState& s);

}  // namespace usersymbols
