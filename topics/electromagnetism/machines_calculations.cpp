// The machines' sums in the precision the window prints them with, worked from the entries as
// the learner typed them (an entry of 99999999999 is 100000000000, not the 99999997952 its
// Single holds), a result held as a Single carried as the number it shows.
#include "topics/electromagnetism/machines_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace {

QString timesJoined(const QStringList& factors) {
    return factors.join(QLatin1Char(' ') + Times + QLatin1Char(' '));
}

double averageEmfOf(float turns, float fluxLines, double perSecond) {
    return singleWhereItFits(2 * (vb::asShown(fluxLines) * vb::asShown(turns) * perSecond / 1e8));
}

const QString StepperRows[MachinesStepperRows] = {
    QStringLiteral("0-0-1-1"), QStringLiteral("1-0-0-1"), QStringLiteral("1-1-0-0"),
    QStringLiteral("0-1-1-0")};

} // namespace

double machinesSimpleGeneratorEmf(float lengthCm, float fluxLines, float velocity) {
    const double metres = vb::asShown(lengthCm) / 100.0;
    return singleWhereItFits(2 * (metres * vb::asShown(fluxLines) * vb::asShown(velocity) / 1e6));
}

WorkedLine machinesSimpleGeneratorLine(float lengthCm, float fluxLines, float velocity) {
    const double emf = machinesSimpleGeneratorEmf(lengthCm, fluxLines, velocity);
    const QString emfText = FormatVoltage(emf);
    // Three factors each rounded: they carry a figure more than the EMF shows.
    const auto carried = [&](double factor) {
        return FormatCarried(factor, FiguresShown(emfText) + 1);
    };
    return {.label = QStringLiteral("E (EMF) = 2 ") + Times,
            .numerator = timesJoined({carried(vb::asShown(fluxLines)),
                                      carried(vb::asShown(lengthCm) / 100.0),
                                      carried(vb::asShown(velocity))}),
            .denominator = FormatResultValue(1e6),
            .text = FormatRestated(asShownResult(emf), emfText),
            .labelEquals = false};
}

MachinesQuarterTurn machinesQuarterTurn(float turns, float fluxLines, std::int16_t rpm) {
    MachinesQuarterTurn q;
    // Four quarters a turn, in 32 bits: every 16-bit speed has its time.
    const std::int32_t quartersPerMinute = 4 * std::int32_t{rpm};
    if (quartersPerMinute == 0)
        return q;
    // Unrounded: a time cut to four places would be a tenth of itself wrong at high speeds.
    const double time = 60.0 / quartersPerMinute;
    const double perSecond = quartersPerMinute / 60.0;
    q.time = static_cast<float>(time);
    q.perSecond = static_cast<float>(perSecond);
    q.averageEmf = averageEmfOf(turns, fluxLines, perSecond);
    return q;
}

QString machinesPerSecondText(const MachinesQuarterTurn& q) {
    // The step 60/(4 × 7) = 1/0.4666667 holds only with the Single's seven figures: 1/0.4667 is
    // 2.1427, not 60/28's 2.1429 (and 1/0.47 gave 2.13s for 2.14s). The EMF is worked from the
    // same figures.
    return FormatCarried(q.perSecond, 7);
}

WorkedLine machinesAverageEmfLine(float turns, float fluxLines, const MachinesQuarterTurn& q) {
    return {.label = QStringLiteral("Average EMF = 2 ") + Times,
            .numerator = timesJoined(
                {FormatResultValue(fluxLines), FormatResultValue(turns), machinesPerSecondText(q)}),
            .denominator = QStringLiteral("100000000"),
            .text = FormatRestated(asShownResult(q.averageEmf), FormatVoltage(q.averageEmf)),
            .labelEquals = false};
}

std::int16_t machinesNextDcMarker(std::int16_t markerX) {
    constexpr std::int16_t Start = 320;
    if (markerX < Start)
        return Start;
    const std::int16_t from = markerX > 527 ? Start : markerX;
    return static_cast<std::int16_t>(from + 23);
}

MachinesMotorSpeed machinesMotorSpeed(float supply, float current, float armature, float series) {
    MachinesMotorSpeed m;
    // Worked from the entries as typed, as the line prints them.
    m.backEmf = static_cast<float>(
        vb::asShown(supply) - (vb::asShown(series) + vb::asShown(armature)) * vb::asShown(current));
    m.stalled = m.backEmf < 0;
    const double ratio = m.stalled ? 0.0 : vb::asShown(m.backEmf) / MachinesDesignBackEmf * 25;
    m.exactRevsPerSecond = std::isfinite(ratio) ? ratio : 0.0;
    m.revsPerSecond = std::floor(m.exactRevsPerSecond);
    m.rpm = m.revsPerSecond * 60;
    return m;
}

QList<WorkedLine> machinesMotorSpeedLines(float supply, float current, float armature, float series,
                                          const MachinesMotorSpeed& m) {
    // Each entry with every figure it was typed with.
    const auto entered = [](float value) { return FormatCarried(value, 7); };
    const QString speed = FormatDecimal(m.revsPerSecond, -1);
    // The speed is counted in whole turns a second: the quotient is shown before it is cut.
    const QString quotient =
        m.exactRevsPerSecond == m.revsPerSecond
            ? QString()
            : FormatResultValue(m.exactRevsPerSecond) + QStringLiteral(", rounded down: ");
    const QString backEmf = QStringLiteral("New Back-EMF = ") + entered(supply) +
                            QStringLiteral(" - (") + entered(current) + QLatin1Char(' ') + Times +
                            QStringLiteral(" ( ") + entered(series) + QStringLiteral(" + ") +
                            entered(armature) + QStringLiteral(")) = ") +
                            FormatResultValue(m.backEmf);
    if (m.stalled)
        return {
            {.text = backEmf + QStringLiteral(": below 0, the IR drop exceeds the supply")},
            {.text = QStringLiteral("New speed = 0 revs/sec: the motor stalls")},
            {.text = QStringLiteral("rpm = 60 ") + Times + QStringLiteral(" 0 = 0rpm")},
        };
    return {
        {.text = backEmf + QStringLiteral(" = ") + FormatVoltage(m.backEmf)},
        // The speed is worked from the back EMF's every figure.
        {.label = QStringLiteral("New speed = 25 ") + Times,
         .numerator = FormatCarried(m.backEmf, 7),
         .denominator = QStringLiteral("99"),
         .text = QStringLiteral(" = ") + quotient + speed + QStringLiteral(" revs/sec"),
         .labelEquals = false},
        {.text = QStringLiteral("rpm = 60 ") + Times + QLatin1Char(' ') + speed +
                 QStringLiteral(" = ") + FormatDecimal(m.rpm, -1) + QStringLiteral("rpm")},
    };
}

QString machinesStepperRow(int row) {
    return StepperRows[((row % MachinesStepperRows) + MachinesStepperRows) % MachinesStepperRows];
}

int machinesStepperNextStep(int angle, bool clockwise, int current) {
    if (angle < 0 || angle % 45 != 0)
        return current;
    // Opposite angles energise the same pair of poles.
    switch ((angle / 45) % 4) {
    case 0:
        return clockwise ? 1 : 0;
    case 1:
        return clockwise ? 2 : 1;
    case 2:
        return clockwise ? 3 : 2;
    default:
        return clockwise ? 0 : 3;
    }
}

QString machinesStepperLevels(int nextStep, bool clockwise) {
    return machinesStepperRow(clockwise ? nextStep + 1 : nextStep - 1);
}
