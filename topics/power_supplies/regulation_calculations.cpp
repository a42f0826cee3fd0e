// The voltage regulation window's formulas, in single precision as the window works.
#include "topics/power_supplies/regulation_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"

namespace {

constexpr float SenseResistance = 0.5f;    // R4, ohms
constexpr float DividerResistance = 10200; // R6 and the adjusting resistor, ohms
constexpr float LimitCurrent = 1.2f;       // amperes
constexpr float TurnOnVoltage = 0.6f;      // T3's base-emitter voltage

} // namespace

RegulationFixed regulationFixed(float unregulated, float regulated) {
    RegulationFixed f;
    f.output = regulated > unregulated ? unregulated : regulated;
    f.overhead = unregulated - f.output;
    const float sum = unregulated + f.output;
    const float plotScale = sum != 0 ? 150 / sum : 0;
    f.outputLevel = plotScale * f.output / 2;
    f.stabilised = f.overhead >= RegulationMinimumOverhead;
    return f;
}

QString regulationOverheadLine(float unregulated, float output) {
    return QStringLiteral("Voltage across regulator (overhead) = ") + valueText(unregulated) +
           QStringLiteral(" - ") + valueText(output) + QStringLiteral(" = ") +
           FormatVoltage(unregulated - output);
}

float regulationAdjustableOutput(float adjustOhms) {
    return static_cast<float>((adjustOhms / 240.0f + 1.0f) * 1.25);
}

RegulationSeries regulationSeries(float setVoltage, float loadOhms) {
    RegulationSeries s;
    s.loadCurrent = setVoltage / loadOhms;
    s.dividerCurrent = setVoltage / DividerResistance;
    s.loadVoltage = setVoltage - (s.dividerCurrent + s.loadCurrent) * SenseResistance;
    s.driverBaseVoltage = setVoltage + 1.2f;
    s.senseVoltage = setVoltage - s.loadVoltage;
    s.limited = s.senseVoltage > TurnOnVoltage;
    if (s.limited)
        s.limitedVoltage = loadOhms * LimitCurrent;
    return s;
}

QString regulationSenseLine(const RegulationSeries& s) {
    return QStringLiteral("R4 volts = (") + valueText(s.loadCurrent) + QStringLiteral(" + ") +
           valueText(s.dividerCurrent) + QStringLiteral(") ") + QStringLiteral("×") + u' ' +
           valueText(SenseResistance) +
           FormatRestated(s.senseVoltage, FormatVoltage(s.senseVoltage));
}
