// The diode applications window's models and worked lines.
#include "topics/semiconductor_devices/diode_applications_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

#include <cmath>

float diodeLogicLedCurrent(float seriesR1, bool lit) {
    if (!lit)
        return 0;
    return static_cast<float>((5.0 - 1.7) / vb::asShown(seriesR1));
}

WorkedLine diodeLogicLedLine(float seriesR1, bool lit, float current) {
    // Vcc less the LED's drop less the inverter's output: lit, 1.7 V across the LED and the
    // output low; dark, the output high at 5 V and nothing across the LED.
    return {QStringLiteral("Iforward"),
            lit ? QStringLiteral("5 - 1.7 - 0") : QStringLiteral("5 - 0 - 5"),
            plainKeepingFigures(seriesR1),
            // Volts over ohms read in amps before the change of prefix; no current is 0 in any.
            QStringLiteral(" = ") +
                (current == 0 ? FormatCurrent(current)
                              : FormatRoundedUnitChange(current, u"A", FormatCurrent(current)))};
}

DiodeBatteryLed diodeBatteryLed(float batteryVolts, float seriesR1) {
    DiodeBatteryLed led;
    // In double from the battery and resistor as typed, and the drop as the If line carries it.
    const auto overDrop = static_cast<float>(vb::asShown(batteryVolts) - 1.9);
    if (!(overDrop > 0))
        return led;
    led.lit = true;
    led.resistorVoltage = overDrop;
    led.current = static_cast<float>(vb::asShown(led.resistorVoltage) / vb::asShown(seriesR1));
    return led;
}

QList<WorkedLine> diodeBatteryLedLines(float batteryVolts, float seriesR1,
                                       const DiodeBatteryLed& led) {
    const QString equals = QStringLiteral(" = ");
    const WorkedLine resistorLine =
        led.lit ? WorkedLine{.text = QStringLiteral("VR = ") + plainKeepingFigures(batteryVolts) +
                                     QStringLiteral(" - 1.9") + equals +
                                     FormatValue(led.resistorVoltage, 0) + equals +
                                     FormatVoltage(led.resistorVoltage)}
                : WorkedLine{.text = QStringLiteral("VR = ") + FormatVoltage(0) +
                                     QStringLiteral(" (below 1.9V LD1 does not conduct)")};
    return {
        resistorLine,
        {QStringLiteral("If"), plainKeepingFigures(led.resistorVoltage),
         plainKeepingFigures(seriesR1),
         equals + FormatCarried(led.current, FiguresShown(FormatCurrent(led.current))) + equals +
             FormatCurrent(led.current)},
    };
}

std::int16_t diodeSegmentStep(std::int16_t count, int direction) {
    int next = count + direction;
    if (next > DiodeDecimalPointCount)
        next = 0;
    if (next < 0)
        next = DiodeDecimalPointCount;
    return static_cast<std::int16_t>(next);
}

std::array<bool, 7> diodeLitSegments(std::int16_t count) {
    // Segments A to G for the digits 0 to 9.
    static constexpr std::array<const char*, 10> Digits{
        "ABCDEF", "BC", "ABDEG", "ABCDG", "BCFG", "ACDFG", "CDEFG", "ABC", "ABCDEFG", "ABCFG"};
    std::array<bool, 7> lit{};
    if (count < 0 || count > 9)
        return lit;
    for (const char* segment = Digits[static_cast<std::size_t>(count)]; *segment != '\0'; ++segment)
        lit[static_cast<std::size_t>(*segment - 'A')] = true;
    return lit;
}

DiodeOptoIntervals diodeOptoIntervals(float first, float second) {
    return {static_cast<int>(std::floor(first * 200)) + 100,
            static_cast<int>(std::floor(second * 500)) + 20};
}

DiodeOptoLevels diodeOptoLevels(bool pulse) {
    DiodeOptoLevels levels;
    levels.input = pulse;
    levels.inverterOutput = !pulse;
    // The LED's anode is fed from 5V through R1: it lights when the inverter's output is low.
    levels.ledLit = !levels.inverterOutput;
    // A conducting phototransistor holds the collector near 0V; a dark one lets R2 pull it up.
    levels.output = !levels.ledLit;
    return levels;
}
