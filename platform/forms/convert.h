// Every unit and colour conversion of the platform layer, in one place: twips and pixels,
// colour numbers and colour values, system colour references.
#pragma once

#include <QColor>
#include <Qt>

#include <cstdint>

namespace vb {

// Fifteen twips to a pixel, fixed: window and control sizes do not follow the screen's DPI.
constexpr int TwipsPerPixel = 15;

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

// Mouse buttons and modifier keys as the original mouse events pass them:
// Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl, 4 alt (added up when several).
int mouseButtonValue(Qt::MouseButtons buttons);
int shiftStateValue(Qt::KeyboardModifiers modifiers);

// A colour value as the original language stores it: red + 256 x green + 65536 x blue,
// or, with the high bit set, a reference to a system colour.
using ColourValue = std::int32_t;

constexpr ColourValue rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// System colour references used by the program.
constexpr ColourValue SystemButtonFace = static_cast<ColourValue>(0x8000000F);
constexpr ColourValue SystemWindowBackground = static_cast<ColourValue>(0x80000005);
constexpr ColourValue SystemWindowText = static_cast<ColourValue>(0x80000008);
constexpr ColourValue SystemButtonText = static_cast<ColourValue>(0x80000012);

// The sixteen standard colours 0 to 15 (QBColor); a number outside 0 to 15 raises error 5.
ColourValue standardColour(int number);

// The colour a colour value (or system colour reference) paints with.
QColor toQColor(ColourValue value);
ColourValue fromQColor(const QColor& colour);

} // namespace vb
