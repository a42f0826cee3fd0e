// Quantities above their unit with a prefix of a thousand.
#include "toolbox/large_unit_text.h"

#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/val.h"

#include <array>
#include <cmath>

// Tries giga, then mega, then kilo, and returns at the first whose rounded number reads 1 or more;
// when none fits, `smaller` writes the value.
QString withThousandsPrefixes(double value, const QString& unit, const UnitFormatter& smaller) {
    if (FullPrecision != False || !std::isfinite(value))
        return smaller(value);
    struct Prefix {
        double factor;
        char letter;
    };
    constexpr std::array<Prefix, 3> Prefixes{{{1e9, 'G'}, {1e6, 'M'}, {1e3, 'k'}}};
    const double magnitude = std::fabs(value);
    for (const Prefix& prefix : Prefixes) {
        const double scaled = magnitude / prefix.factor;
        // Leaves the loop instead of trying the next prefix, because a smaller factor would only
        // make the number larger.
        if (NeedsExponentForm(scaled))
            break;
        const QString number = FormatValue(scaled, 0);
        // The rounded text decides: 28193.82 is far below 1 in G and M, then reads 28.19 in k.
        if (number.contains(u'E') || vb::Val(number) < 1)
            continue;
        return number + QLatin1Char(prefix.letter) + unit;
    }
    return smaller(value);
}
