// The resistor colour code: the ten band colours with their names, and the bands of a value.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

struct BandColour {
    QString name;        // as the band labels print it, with its trailing blank: "RED "
    std::int32_t colour; // a colour value: red + 256 x green + 65536 x blue
};

// The colours of the digits 0 (black) to 9 (white).
const std::array<BandColour, 10>& bandColours();

// Gold and silver, the multiplier bands of 0.1 and 0.01 and the 5% and 10% tolerances.
inline constexpr std::int32_t GoldBand = 230 + 256 * 190 + 65536 * 87;
inline constexpr std::int32_t SilverBand = 221 + 256 * 219 + 65536 * 219;
// The resistor's body, between the bands.
inline constexpr std::int32_t ResistorBody = 254 + 256 * 213 + 65536 * 171;

// The colour bands: the two digits and the multiplier's colour index, or -1 for gold (a value
// below 10 ohms, a multiplier of 0.1).
struct ColourBands {
    int first;
    int second;
    int multiplier;
};

// The bands of a resistance whose first digit stands for 10 to the power `decade`.
ColourBands colourBandsOf(float resistance, int decade);
