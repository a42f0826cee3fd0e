// The calculations of the conductor window.
#include "topics/electrical_fundamentals/conductor_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

using namespace fundamentals;

namespace {

// The drum's length is entered in centimetres; the resistance is per metre.
constexpr float CentimetresPerMetre = 100;

// The multiplication sign between two numbers of a worked line.

} // namespace

// LastProbePosition itself is still returned; only a step beyond it wraps to the first position.
std::int16_t nextProbePosition(std::int16_t position) {
    // The sum is held in an int, so it is compared with the limit before being narrowed to 16
    // bits.
    const int next = position + ProbeStep;
    if (next > LastProbePosition)
        return FirstProbePosition;
    return static_cast<std::int16_t>(next);
}

// A position outside the range, or one that is not a multiple of ProbeStep, gets a
// default-constructed reading.
MeterReading meterReading(std::int16_t probePosition) {
    if (probePosition < FirstProbePosition || probePosition > LastProbePosition ||
        probePosition % ProbeStep != 0)
        return {};
    // The guard above keeps this count from going negative; it is 0 at the first position.
    const int cells = (probePosition - FirstProbePosition) / ProbeStep;
    // Each cell adds 1.5V and takes 15 from the needle's angle: no cells give 0V at 145, one cell
    // gives 1.5V at 130.
    return {.volts = 1.5f * static_cast<float>(cells),
            .needleAngle = static_cast<float>(145 - 15 * cells)};
}

// The order matters: the current needs the cable's resistance, and the load's voltage needs the
// current.
CableResult solveCableRun(const CableRun& run) {
    CableResult result;
    // A length of 250cm at 0.02 ohms per metre is 2.5 × 0.02 = 0.05 ohms, which is then multiplied
    // by ConductorsPerCable.
    result.cableResistance = vb::asShown(run.lengthCm) / CentimetresPerMetre *
                             vb::asShown(run.resistancePerMetre) * ConductorsPerCable;
    // Cable and load are in series, so their resistances add; the sum has to be non-zero for a
    // finite current.
    result.current =
        vb::asShown(run.supplyVoltage) / (result.cableResistance + vb::asShown(run.loadResistance));
    result.loadVoltage = result.current * vb::asShown(run.loadResistance);
    return result;
}

// The result is formatted first because its text is passed along when each factor is formatted.
// The run must be the one the result was solved from, or the factors shown will not give the
// product.
WorkedLine cableResistanceLine(const CableRun& run, const CableResult& result) {
    const QString resistance = FormatResistance(result.cableResistance);
    return {.text = QStringLiteral("Total Cable Resistance = (") +
                    FormatCarriedFor(run.resistancePerMetre, resistance) + SpacedTimes +
                    FormatCarriedFor(run.lengthCm / CentimetresPerMetre, resistance) +
                    QStringLiteral(")") + SpacedTimes + FormatValue(ConductorsPerCable, 0) +
                    FormatRestated(result.cableResistance, resistance)};
}

// The supply and load appear as entered, while the cable's resistance, itself a worked result, is
// written to suit the current's text.
WorkedLine cableCurrentLine(const CableRun& run, const CableResult& result) {
    const QString current = FormatCurrent(result.current);
    return {.label = QStringLiteral("I"),
            .numerator = enteredOperand(run.supplyVoltage),
            .denominator = FormatCarriedFor(result.cableResistance, current) +
                           QStringLiteral(" + ") + enteredOperand(run.loadResistance),
            .text = restated(result.current, current)};
}

// Starts from the current already solved, so this line carries on from the one for I.
WorkedLine loadVoltageLine(const CableRun& run, const CableResult& result) {
    const QString voltage = FormatVoltage(result.loadVoltage);
    return {.text = QStringLiteral("Vout = ") + productStep(result.current,
                                                            enteredOperand(run.loadResistance),
                                                            result.loadVoltage, voltage)};
}
