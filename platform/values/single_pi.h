// Pi as a Single (3.1415927), as the circuits and pictures that work in Singles compute with it.
#pragma once

inline constexpr float SinglePi = 3.1415927f;
