// The decibel ratio formulas and result rows.
#include "toolbox/ac/decibel_ratio_calculations.h"

#include "common/format/number_format.h"

#include <cmath>

namespace {

// log10 as the natural logarithm over that of 10.
double log10Of(double ratio) {
    return std::log(ratio) / std::log(10.0);
}

// A gain or a loss by its size: "Voltage Loss" "6.02dB", never a loss of minus 6 dB; a ratio
// of 1 is neither.
CalculatorResults ratioRow(const QString& prefix, bool blank, double decibels) {
    if (blank)
        return {{prefix, QString()}};
    const QString size =
        FormatDecimal(static_cast<float>(std::fabs(decibels)), -1) + QStringLiteral("dB");
    if (size == QStringLiteral("0dB"))
        return {{QStringLiteral("No ") + prefix + QStringLiteral("Gain or Loss"), size}};
    const QString word = decibels > 0 ? QStringLiteral("Gain") : QStringLiteral("Loss");
    return {{prefix + word, size}};
}

} // namespace

double voltageRatioDecibels(double Vin, double Rin, double Vout, double Rout) {
    return 20 * log10Of((std::sqrt(Rin) * Vout) / (std::sqrt(Rout) * Vin));
}

double currentRatioDecibels(double Iin, double Rin, double Iout, double Rout) {
    return 20 * log10Of((std::sqrt(Rout) * Iout) / (std::sqrt(Rin) * Iin));
}

double powerRatioDecibels(double Pin, double Pout) {
    return 10 * log10Of(Pout / Pin);
}

CalculatorResults voltageRatioResults(double Vin, double Rin, double Vout, double Rout) {
    const bool blank = Vout == 0 || Rin == 0 || Vin == 0 || Rout == 0;
    return ratioRow(QStringLiteral("Voltage "), blank,
                    blank ? 0 : voltageRatioDecibels(Vin, Rin, Vout, Rout));
}

CalculatorResults currentRatioResults(double Iin, double Rin, double Iout, double Rout) {
    const bool blank = Iout == 0 || Rin == 0 || Iin == 0 || Rout == 0;
    return ratioRow(QStringLiteral("Current "), blank,
                    blank ? 0 : currentRatioDecibels(Iin, Rin, Iout, Rout));
}

CalculatorResults powerRatioResults(double Pin, double Pout) {
    const bool blank = Pout == 0 || Pin == 0;
    return ratioRow(QStringLiteral("Power "), blank, blank ? 0 : powerRatioDecibels(Pin, Pout));
}
