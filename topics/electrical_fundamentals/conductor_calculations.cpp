// The calculations of the conductor window.
#include "topics/electrical_fundamentals/conductor_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"

namespace {

const QString Times = QStringLiteral(" × ");

QString number(float value) {
    return FormatValue(value, 0);
}

} // namespace

std::int16_t nextProbePosition(std::int16_t position) {
    const int next = position + ProbeStep;
    if (next > LastProbePosition)
        return FirstProbePosition;
    return static_cast<std::int16_t>(next);
}

MeterReading meterReading(std::int16_t probePosition) {
    if (probePosition < FirstProbePosition || probePosition > LastProbePosition ||
        probePosition % ProbeStep != 0)
        return {};
    const int cells = (probePosition - FirstProbePosition) / ProbeStep;
    return {.volts = 1.5f * static_cast<float>(cells),
            .needleAngle = static_cast<float>(145 - 15 * cells)};
}

CableResult solveCableRun(const CableRun& run) {
    CableResult result;
    // Centimetres to metres, and two conductors, out and back.
    result.cableResistance = run.lengthCm / 100 * run.resistancePerMetre * 2;
    result.current = run.supplyVoltage / (result.cableResistance + run.loadResistance);
    result.loadVoltage = result.current * run.loadResistance;
    return result;
}

QString cableResistanceLine(const CableRun& run, const CableResult& result) {
    return QStringLiteral("Total Cable Resistance = (") + number(run.resistancePerMetre) + Times +
           number(run.lengthCm / 100) + QStringLiteral(")") + Times + QStringLiteral("2 = ") +
           number(result.cableResistance) + QStringLiteral(" = ") +
           FormatResistance(result.cableResistance);
}

WorkedLine cableCurrentLine(const CableRun& run, const CableResult& result) {
    return {.label = QStringLiteral("I"),
            .numerator = number(run.supplyVoltage),
            .denominator =
                number(result.cableResistance) + QStringLiteral(" + ") + number(run.loadResistance),
            .text = QStringLiteral(" = ") + number(result.current) + QStringLiteral(" = ") +
                    FormatCurrent(result.current)};
}

QString loadVoltageLine(const CableRun& run, const CableResult& result) {
    return QStringLiteral("Vout = ") + number(result.current) + Times + number(run.loadResistance) +
           QStringLiteral(" = ") + number(result.loadVoltage) + QStringLiteral(" = ") +
           FormatVoltage(result.loadVoltage);
}
