// Black as an RGB colour value, for the primitives and texts that take one rather than a colour
// number (colour_numbers.h).
#pragma once

#include "platform/forms/convert.h"

inline constexpr vb::ColourValue RgbBlack = vb::rgb(0, 0, 0);
