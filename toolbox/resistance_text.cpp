// Small resistances in three figures.
#include "toolbox/resistance_text.h"

#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/values/format.h"
#include "platform/values/val.h"

#include <cmath>

namespace {

constexpr double SmallResistance = 0.1;
constexpr double SmallestFiguredResistance = 1e-6;
constexpr int SmallResistanceFigures = 3;

} // namespace

QString calculatorOhms(double value) {
    const QString text = FormatResistance(value);
    const double magnitude = std::fabs(value);
    // Zero falls under the lower bound and returns here, so log10 below is not given a zero, an
    // infinity or a NaN.
    if (FullPrecision != False || !std::isfinite(value) || magnitude < SmallestFiguredResistance ||
        magnitude >= SmallResistance)
        return text;
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    // For 0.0006 the log10 is about -3.22 and the exponent -4, so there are 3 - 1 + 4 = 6
    // decimals: 0.000600. With 0.09996 the exponent is -2, and four decimals round it up to
    // 0.1000.
    const int decimals = SmallResistanceFigures - 1 - exponent;
    const QString digits = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
    // A value that rounds up to 0.1 takes the formatter's own text ("0.10R").
    if (vb::Val(digits) >= SmallResistance)
        return text;
    return digits + u'R';
}
