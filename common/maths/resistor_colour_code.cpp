// The resistor colour code.
#include "common/maths/resistor_colour_code.h"

#include "platform/values/number_text.h"

namespace {

// The table of band colours is indexed by digit, and a resistance is split into indexes for it.
// The two digits are read from the value's printed text, while the multiplier comes from the
// decade the caller supplies.
constexpr std::int32_t colourValue(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

} // namespace

const std::array<BandColour, 10>& bandColours() {
    static const std::array<BandColour, 10> colours{{
        {QStringLiteral("BLACK "), colourValue(0, 0, 0)},
        {QStringLiteral("BROWN "), colourValue(126, 64, 56)},
        {QStringLiteral("RED "), colourValue(255, 0, 0)},
        {QStringLiteral("ORANGE "), colourValue(253, 139, 0)},
        {QStringLiteral("YELLOW "), colourValue(255, 255, 0)},
        {QStringLiteral("GREEN "), colourValue(0, 255, 0)},
        {QStringLiteral("BLUE "), colourValue(0, 0, 255)},
        {QStringLiteral("VIOLET "), colourValue(175, 18, 175)},
        {QStringLiteral("GREY "), colourValue(180, 181, 184)},
        {QStringLiteral("WHITE "), colourValue(255, 255, 255)},
    }};
    return colours;
}

ColourBands colourBandsOf(float resistance, int decade) {
    // The digits of the value's text, its sign place and decimal point left out.
    QString digits = vb::Str(resistance) + QLatin1Char('R');
    // The appended R goes again with the sign place: " 4.7R" becomes "4.7", then "47".
    digits = digits.mid(1, digits.size() - 2);
    digits.remove(QLatin1Char('.'));
    const int first = digits.isEmpty() ? 0 : digits.at(0).digitValue();
    // A one-digit value has 0 as its second digit: 5 ohms reads 5, 0 and gold.
    const int second = digits.size() < 2 ? 0 : digits.at(1).digitValue();
    // Two digits already cover one power of ten: 4700 with decade 3 gives 4, 7 and 2.
    const int multiplier = resistance >= 10 ? decade - 1 : -1;
    return {first, second, multiplier};
}
