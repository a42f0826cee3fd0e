// Pi as a Single, as the AC circuits compute with it; the worked lines show it as its value's
// text, 3.14.
#pragma once

inline constexpr float Pi = 3.1415927f;
