// The switching circuits' calculations.
#include "topics/electrical_fundamentals/switch_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

#include <cmath>

namespace {

// " × 2", or nothing for a factor of 1.
QString factorText(HeatSetting setting) {
    // Both callers append this straight after a resistance, so the space in front of the sign
    // belongs to the factor. The empty result for Med leaves neither a stray sign nor a second
    // space behind.
    if (setting == HeatSetting::Med)
        return {};
    return QLatin1Char(' ') + Times + QLatin1Char(' ') + constantText(elementFactor(setting));
}

} // namespace

QString constantText(float value) {
    return FormatDecimal(value, 0);
}

float bulbCurrent(float bulbVoltage) {
    return bulbVoltage / BulbResistance;
}

WorkedLine pushSwitchWorkedLine(float bulbVoltage) {
    const float current = bulbCurrent(bulbVoltage);
    // For 9V the fraction reads 9 over 42, while the current itself, about 0.2143A, comes from
    // bulbCurrent and is not worked back from the printed numbers.
    return {.label = QStringLiteral("Circuit Current"),
            .numerator = fundamentals::enteredOperand(bulbVoltage),
            .denominator = constantText(BulbResistance),
            .text = fundamentals::restated(current, FormatCurrent(current))};
}

LoadedBattery loadBattery(float emf, float load) {
    LoadedBattery result;
    // The internal resistance stands in series with the load, so a load of 0 still divides by 2
    // and gives emf/2. For 9V and 25 ohms the current is 9/27 = 0.3333A.
    result.current = vb::asShown(emf) / (vb::asShown(load) + InternalResistance);
    // The battery loses I × r inside itself: 9 - 2 × 0.3333 = 8.3333V, the same as the current
    // times the 25 ohm load. It needs the current set just above.
    result.terminalVoltage = vb::asShown(emf) - InternalResistance * result.current;
    return result;
}

ChangeOverWorkedLines changeOverWorkedLines(float emf, float load) {
    const LoadedBattery battery = loadBattery(emf, load);
    const QString currentText = FormatCurrent(battery.current);
    const QString emfText = FormatVoltage(emf);
    const QString terminalText = FormatVoltage(battery.terminalVoltage);
    const QString RL = fundamentals::enteredOperand(load);
    const QString r = constantText(InternalResistance);
    // Read back from the two texts, so that the trial products below use the numbers a reader sees
    // in the brackets: 25 + 2 = 27.
    const double circuitPrinted = ValueAsPrinted(RL) + ValueAsPrinted(r);
    // The current is carried into E's step with the figures with which E holds as printed.
    const QString current = fundamentals::carriedToHold(
        battery.current, [&](double printed) { return printed * circuitPrinted; },
        fundamentals::restatedNumber(vb::asShown(emf), emfText));
    // The drop across r is taken from E as typed: the current carries the figures with which
    // the difference, worked from the numbers as printed, reads as the terminal voltage.
    const double emfPrinted = ValueAsPrinted(fundamentals::enteredOperand(emf));
    const QString terminalNumber =
        fundamentals::restatedNumber(battery.terminalVoltage, terminalText);
    // The figures are chosen apart from those of E's step, because a difference can need another
    // precision than a product. Each trial turns the current into text and back: 9 - 0.33 × 2
    // gives 8.34 and 9 - 0.333 × 2 gives 8.334, against a terminal voltage of 8.333.
    const int dropFigures =
        fundamentals::figuresToHold(FiguresShown(terminalText) + 1, [&](int figures) {
            const double carried =
                ValueAsPrinted(fundamentals::operandWithFigures(battery.current, figures));
            return fundamentals::heldBy(emfPrinted - carried * InternalResistance, terminalNumber);
        });
    const QString dropCurrent = fundamentals::operandWithFigures(battery.current, dropFigures);
    return {
        .current = {.label = QStringLiteral("Current I"),
                    .numerator = fundamentals::enteredOperand(emf),
                    .denominator = RL + QStringLiteral(" + ") + r,
                    .text = fundamentals::restated(battery.current, currentText)},
        .emf = {.text = QStringLiteral("E = ") + current + QLatin1Char(' ') + Times +
                        QStringLiteral(" (") + RL + QStringLiteral(" + ") + r + QLatin1Char(')') +
                        fundamentals::restated(vb::asShown(emf), emfText)},
        // The drop across r is taken from E: both carry the figures the difference needs.
        .terminalVoltage = {.text = QStringLiteral("PD across the load = ") +
                                    fundamentals::enteredOperand(emf) + QStringLiteral(" - (") +
                                    dropCurrent + QLatin1Char(' ') + Times + QLatin1Char(' ') + r +
                                    QLatin1Char(')') +
                                    fundamentals::restatedWherePrefixed(battery.terminalVoltage,
                                                                        terminalText)},
    };
}

float elementFactor(HeatSetting setting) {
    switch (setting) {
    case HeatSetting::Low:
        return 2;
    case HeatSetting::Med:
        return 1;
    case HeatSetting::High:
        // Two equal resistances in parallel: R × R / (R + R) = R / 2.
        return 0.5f;
    }
    // Reached by a value outside the three settings, such as an integer cast to HeatSetting; it
    // then counts as one element.
    return 1;
}

float equivalentResistance(HeatSetting setting, float elementResistance) {
    return elementResistance * elementFactor(setting);
}

HeaterPower heaterPower(HeatSetting setting, float supplyVoltage, float elementResistance) {
    HeaterPower result;
    // Set before the power, which divides by it. At Low, 62.5 ohm elements give 125 ohms, and 250V
    // across them 62500/125 = 500W.
    result.equivalentResistance = equivalentResistance(setting, elementResistance);
    // Worked from the numbers the line shows: 250²/0.0005 is 125000000, where the Single that
    // holds 0.0005 would give 124999990.
    result.power =
        std::pow(vb::asShown(supplyVoltage), 2.0) / vb::asShown(result.equivalentResistance);
    return result;
}

HeaterWorkedLines heaterWorkedLines(HeatSetting setting, float supplyVoltage,
                                    float elementResistance) {
    const HeaterPower heater = heaterPower(setting, supplyVoltage, elementResistance);
    const QString requiv = FormatValue(heater.equivalentResistance, 0);
    QString resistance = QStringLiteral("Requiv = ") + FormatValue(elementResistance, 0);
    // At Med the factor is 1, so the product and its result would only repeat the element's
    // number; the line then goes straight from that number to the value with its unit.
    if (setting != HeatSetting::Med)
        resistance += factorText(setting) + QStringLiteral("  = ") + requiv;
    resistance += QStringLiteral(" = ") + FormatResistance(heater.equivalentResistance);
    const QString powerText = FormatPower(heater.power);
    const QString supply = fundamentals::enteredOperand(supplyVoltage);
    // The resistance with the figures that divide the supply's square into the power as restated
    // (250²/14.145 = 4418.52, where 14.15 would give 4416.96).
    const double supplyPrinted = ValueAsPrinted(supply);
    // The trial divides the square of the supply as printed, not as stored, because the numerator
    // below shows that text twice.
    const QString divisor = fundamentals::carriedToHold(
        heater.equivalentResistance,
        [&](double printed) { return supplyPrinted * supplyPrinted / printed; },
        fundamentals::restatedNumber(heater.power, powerText));
    return {
        .equivalentResistance = {.text = resistance},
        .power = {.label = QStringLiteral("Ptotal"),
                  .numerator = supply + QLatin1Char(' ') + Times + QLatin1Char(' ') + supply,
                  .denominator = divisor,
                  .text = fundamentals::restatedWherePrefixed(heater.power, powerText)},
    };
}

QString heaterEquivalentText(HeatSetting setting, float elementResistance) {
    // Here the element stays a symbol and only the result is a number, unlike the first of the
    // worked lines, which starts from the element's value.
    return QStringLiteral("Requiv = Re1") + factorText(setting) + QStringLiteral(" = ") +
           FormatResistance(equivalentResistance(setting, elementResistance));
}
