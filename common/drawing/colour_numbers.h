// Names for the sixteen standard colour numbers the drawing procedures take.
#pragma once

#include <cstdint>

inline constexpr std::int32_t Black = 0;
inline constexpr std::int32_t Blue = 1;
inline constexpr std::int32_t Green = 2;
inline constexpr std::int32_t Cyan = 3;
inline constexpr std::int32_t Red = 4;
inline constexpr std::int32_t Magenta = 5;
inline constexpr std::int32_t Brown = 6;
inline constexpr std::int32_t ButtonFace = 7; // erases on a calculator's picture
inline constexpr std::int32_t Grey = 8;
inline constexpr std::int32_t LightBlue = 9;
inline constexpr std::int32_t LightGreen = 10;
inline constexpr std::int32_t LightCyan = 11;
inline constexpr std::int32_t LightRed = 12;
inline constexpr std::int32_t LightMagenta = 13;
inline constexpr std::int32_t Yellow = 14;
inline constexpr std::int32_t White = 15; // erases on a topic window's picture
