// Unit and colour conversions.
#include "platform/forms/convert.h"

#include "platform/values/vb_error.h"

#include <array>
#include <cmath>

namespace vb {

int twipsToPixels(double twips) {
    // Rounds to the nearest pixel, halves away from zero: 100 twips give 7 pixels, 22.5 give 2 and
    // -22.5 give -2.
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// Exact in this direction, but a round trip is not: 100 twips become 7 pixels, which read back as
// 105.
double pixelsToTwips(int pixels) {
    return static_cast<double>(pixels) * TwipsPerPixel;
}

int mouseButtonValue(Qt::MouseButtons buttons) {
    // Each button held adds its own bit, so left and middle together give 5; other buttons add
    // nothing.
    int value = 0;
    if (buttons & Qt::LeftButton)
        value += 1;
    if (buttons & Qt::RightButton)
        value += 2;
    if (buttons & Qt::MiddleButton)
        value += 4;
    return value;
}

int shiftStateValue(Qt::KeyboardModifiers modifiers) {
    int value = 0;
    if (modifiers & Qt::ShiftModifier)
        value += 1;
    if (modifiers & Qt::ControlModifier)
        value += 2;
    if (modifiers & Qt::AltModifier)
        value += 4;
    return value;
}

ColourValue standardColour(int number) {
    // Indexed directly by the colour number. In 1 to 6, bit 1 stands for blue, 2 for green and 4
    // for red, at half strength; 9 to 14 repeat them at full strength. The greys at 7 and 8 are
    // not in that pattern.
    static constexpr std::array<ColourValue, 16> table = {
        rgb(0, 0, 0),       rgb(0, 0, 128),     rgb(0, 128, 0),     rgb(0, 128, 128),
        rgb(128, 0, 0),     rgb(128, 0, 128),   rgb(128, 128, 0),   rgb(192, 192, 192),
        rgb(128, 128, 128), rgb(0, 0, 255),     rgb(0, 255, 0),     rgb(0, 255, 255),
        rgb(255, 0, 0),     rgb(255, 0, 255),   rgb(255, 255, 0),   rgb(255, 255, 255),
    };
    if (number < 0 || number > 15)
        throw Error(ErrorNumber::InvalidProcedureCall);
    return table[static_cast<std::size_t>(number)];
}

static QColor systemColour(int index) {
    // The classic light scheme; these are the colours the drawings were designed against.
    switch (index) {
    case 0x05: return QColor(255, 255, 255); // window background
    case 0x08: return QColor(0, 0, 0);       // window text
    case 0x0F: return QColor(192, 192, 192); // button face
    case 0x10: return QColor(128, 128, 128); // button shadow
    case 0x12: return QColor(0, 0, 0);       // button text
    case 0x14: return QColor(255, 255, 255); // button highlight
    case 0x18: return QColor(255, 255, 225); // tool-tip background
    // An index without an entry paints black.
    default: return QColor(0, 0, 0);
    }
}

QColor toQColor(ColourValue value) {
    // Unsigned, so that the high bit can be tested and the shifts bring in zeros. 0x8000000F has
    // the bit set and looks up index 0x0F; 33023 (0x80FF) does not, and splits into red 255, green
    // 128 and blue 0.
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits & 0x80000000u)
        return systemColour(static_cast<int>(bits & 0xFFu));
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

ColourValue fromQColor(const QColor& colour) {
    // The result is a plain colour: alpha is dropped, and a system reference does not come back.
    // SystemButtonFace sent through toQColor returns as 12632256, which is 192 in each part.
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace vb
