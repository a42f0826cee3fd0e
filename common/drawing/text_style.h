// How a drawn text looks: its colour, point size, weight and underline, as one small value.
// The styles the topic windows share are named here once.
#pragma once

#include "common/drawing/colour_numbers.h"

#include <cstdint>

struct TextStyle {
    std::int32_t colour = Black; // a standard colour number
    std::int16_t size = 8;       // points, before the screen's font step
    bool bold = false;
    bool underlined = false;
};

constexpr TextStyle plainText(std::int32_t colour, std::int16_t size = 8) {
    return {colour, size, false, false};
}

constexpr TextStyle boldText(std::int32_t colour, std::int16_t size = 8) {
    return {colour, size, true, false};
}

constexpr TextStyle underlinedText(std::int32_t colour, std::int16_t size = 8) {
    return {colour, size, false, true};
}

constexpr TextStyle boldUnderlinedText(std::int32_t colour, std::int16_t size = 8) {
    return {colour, size, true, true};
}

// The worked lines of the calculations picture.
inline constexpr TextStyle CalculationText = plainText(LightBlue);
// The remarks and captions beside a drawing.
inline constexpr TextStyle RemarkText = plainText(Black);
