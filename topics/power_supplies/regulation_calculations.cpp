// The voltage regulation window's formulas, held in single precision as the window shows them.
#include "topics/power_supplies/regulation_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/power_supplies/worked_value_text.h"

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
    const double overhead = vb::asShown(unregulated) - vb::asShown(output);
    return QStringLiteral("Voltage across regulator (overhead) = ") +
           enteredValueText(unregulated) + QStringLiteral(" - ") + enteredValueText(output) +
           QStringLiteral(" = ") + FormatRoundedUnitChange(overhead, u"V", FormatVoltage(overhead));
}

float regulationAdjustableOutput(float adjustOhms) {
    return static_cast<float>((adjustOhms / 240.0f + 1.0f) * 1.25);
}

RegulationSeries regulationSeries(float setVoltage, float loadOhms) {
    RegulationSeries s;
    // R4 carries the load's and the divider's currents; its drop is worked from them, as the
    // page works it, rather than as the set voltage less the load's (a difference of two close
    // Singles).
    const double set = vb::asShown(setVoltage);
    const double loadCurrent = set / vb::asShown(loadOhms);
    const double dividerCurrent = set / DividerResistance;
    const double sense = (loadCurrent + dividerCurrent) * SenseResistance;
    s.loadCurrent = static_cast<float>(loadCurrent);
    s.dividerCurrent = static_cast<float>(dividerCurrent);
    s.senseVoltage = static_cast<float>(sense);
    s.loadVoltage = static_cast<float>(set - sense);
    s.driverBaseVoltage = setVoltage + 1.2f;
    s.limited = s.senseVoltage > TurnOnVoltage;
    if (s.limited)
        s.limitedVoltage = loadOhms * LimitCurrent;
    return s;
}

QString regulationSenseLine(const RegulationSeries& s) {
    const auto restated = [](double volts) { return FormatRestated(volts, FormatVoltage(volts)); };
    const QString printed = restated(vb::asShown(s.senseVoltage));
    // The two currents are carried with as many figures as their sum needs to give R4's drop.
    QString load;
    QString divider;
    for (int figures = FiguresShown(printed) + 1; figures <= 9; ++figures) {
        load = figuresText(vb::asShown(s.loadCurrent), figures);
        divider = figuresText(vb::asShown(s.dividerCurrent), figures);
        const double worked = (ValueAsPrinted(load) + ValueAsPrinted(divider)) * 0.5;
        if (restated(worked) == printed)
            break;
    }
    return QStringLiteral("R4 volts = (") + load + QStringLiteral(" + ") + divider +
           QStringLiteral(") ") + QStringLiteral("×") + u' ' + valueText(SenseResistance) + printed;
}
