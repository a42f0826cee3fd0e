// The capacitor's sums and worked lines, in single precision as the drawings print them.
#include "topics/reactive/capacitance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <cmath>
#include <limits>

namespace {

QString fv(float value) {
    return FormatValue(value, 0);
}

// "a × b" with the blanks the worked lines put round the sign.
QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

// The number as its text reads back: seven significant digits. A value without a number text
// (infinite, undefined) stays as it is.
float throughText(float value) {
    if (!std::isfinite(value))
        return value;
    return static_cast<float>(vb::Val(vb::CStr(value)));
}

// A result worked in double, read back through its Single text where a Single holds it; one
// beyond the Single range keeps its double value, to be shown in exponent form.
double throughSingleText(double value) {
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        return throughText(static_cast<float>(value));
    return value;
}

} // namespace

float timeConstant(float resistance, float capacitance) {
    return resistance * capacitance;
}

QList<WorkedLine> chargingWorkedLines(float voltage, float resistance, float capacitance) {
    const float v63 = voltage * 0.63f;
    const float t = timeConstant(resistance, capacitance);
    return {{.text = QStringLiteral("Voltage at y = ") + fv(voltage) + QLatin1Char(' ') + Times +
                     QStringLiteral(" .63") + FormatRestated(v63, FormatVoltage(v63))},
            {.text = QStringLiteral("Time to y = ") + times(fv(resistance), fv(capacitance)) +
                     FormatRestated(t, FormatTime(t))}};
}

WorkedLine dischargingWorkedLine(float resistance, float capacitance) {
    const float t = timeConstant(resistance, capacitance);
    return {.text = QStringLiteral("t = ") + times(fv(resistance), fv(capacitance)) +
                    FormatRestated(t, FormatTime(t))};
}

QList<WorkedLine> chargeCycleWorkedLines(float voltage, float r1, float r2) {
    // A quotient that cannot be formed is printed as 0.
    const float i1 = r1 != 0 ? voltage / r1 : 0.0f;
    const float i2 = r2 != 0 ? voltage / r2 : 0.0f;
    return {{.label = QStringLiteral("Initial Charge Current"),
             .numerator = fv(voltage),
             .denominator = fv(r1),
             .text = FormatRestated(i1, FormatCurrent(i1))},
            {.label = QStringLiteral("Initial Discharge Current"),
             .numerator = fv(voltage),
             .denominator = fv(r2),
             .text = FormatRestated(i2, FormatCurrent(i2))}};
}

float plateCapacitancePicofarads(float area, float spacing, float dielectricK) {
    const float denominator = spacing * 1.13f;
    if (denominator == 0)
        return 0;
    return area * dielectricK / denominator;
}

// In double: a tiny capacitance in farads lies below a Single's normal range, where it would
// lose digits its picofarads still show (3.539823E-42F, not 3.53968E-42F).
double plateCapacitance(float area, float spacing, float dielectricK) {
    return 1e-12 * plateCapacitancePicofarads(area, spacing, dielectricK);
}

WorkedLine plateCapacitanceWorkedLine(float area, float spacing, float dielectricK) {
    const float picofarads = plateCapacitancePicofarads(area, spacing, dielectricK);
    const QString capacitanceText = FormatCapacitance(plateCapacitance(area, spacing, dielectricK));
    return {.label = QStringLiteral("C(pF)"),
            .numerator = times(times(fv(area), fv(dielectricK)), QStringLiteral("(2 - 1)")),
            .denominator =
                times(QStringLiteral("1.13"), FormatCarriedFor(spacing, capacitanceText)),
            .text = FormatRestated(picofarads, capacitanceText)};
}

PlateDrawing plateDrawing(float area, float spacing) {
    PlateDrawing plates;
    // The drawing holds both sizes as text and reads them back: seven significant digits.
    plates.length = static_cast<float>(vb::Val(vb::CStr((150.0f / (area + 200.0f)) * area)));
    plates.gap =
        static_cast<float>(vb::Val(vb::CStr((150.0f / (spacing + 200.0f)) * spacing * 10.0f)));
    if (plates.gap < 1)
        plates.gap = 1;
    return plates;
}

CapacitorCharge capacitorCharge(float capacitance, float voltage, float time) {
    CapacitorCharge result;
    result.charge = capacitance * voltage;
    // Worked in double on the values as entered, so that 100µC over 0.1 s is 1mA, not the
    // 999.9999µA of Single arithmetic, and an energy beyond the Single range still has its
    // value. Over no time at all (refused by the window) power and current have none.
    const double c = vb::asShown(capacitance);
    const double v = vb::asShown(voltage);
    const double t = vb::asShown(time);
    result.energy = throughSingleText(c * 0.5 * v * v);
    result.powerText = FormatPower(throughSingleText(v * v * c / t * 0.5));
    result.currentText = FormatCurrent(throughSingleText(c * v / t));
    return result;
}

QList<WorkedLine> chargeWorkedLines(float capacitance, float voltage, float time) {
    const CapacitorCharge sums = capacitorCharge(capacitance, voltage, time);
    const QString c = fv(capacitance);
    const QString v = fv(voltage);
    const QString q = fv(sums.charge);
    const QString vSquared = QStringLiteral("(") + times(v, v) + QStringLiteral(")");
    return {{.text = QStringLiteral("Q = ") + times(c, v) + QStringLiteral(" = ") +
                     FormatCharge(sums.charge)},
            {.text = QStringLiteral("Check.")},
            {.label = QStringLiteral("C"),
             .numerator = q,
             .denominator = v,
             .text = QStringLiteral(" = ") + c + QStringLiteral(" = ") +
                     FormatCapacitance(capacitance)},
            {.text = QStringLiteral("Energy Stored = ") +
                     times(times(QStringLiteral(".5"), c), vSquared) + QStringLiteral(" = ") +
                     FormatEnergy(sums.energy)},
            {.label = QStringLiteral("Average Power"),
             .numerator = times(times(QStringLiteral(".5"), c), vSquared),
             .denominator = FormatCarriedFor(time, sums.powerText),
             .text = QStringLiteral("= ") + sums.powerText},
            {.label = QStringLiteral("Charging Current I"),
             .numerator = q,
             .denominator = FormatCarriedFor(time, sums.currentText),
             .text = QStringLiteral(" = ") + sums.currentText}};
}

TimeConstantResult rcTimeConstant(float voltage, float resistance, float capacitance, float t1) {
    return exponentialRiseAt(voltage, timeConstant(resistance, capacitance), t1);
}

TimeConstantResult exponentialRiseAt(float voltage, float timeConstant, float t1) {
    TimeConstantResult result;
    result.timeConstant = timeConstant;
    const float fullCharge = timeConstant * 5.0f;
    result.limitedTime = fullCharge < t1 ? fullCharge : t1;
    if (timeConstant == 0) {
        // No time constant (or one too small for a Single): t1/T cannot be worked out.
        result.ratioText = vb::UndefinedText;
        return result;
    }
    const double ratio = static_cast<double>(result.limitedTime) / timeConstant;
    result.voltageAtT1 = static_cast<float>(voltage * (1.0 - std::exp(-ratio)));
    // The ratio is printed from its FormatValue text read back as a Single.
    result.ratioText =
        vb::CStr(static_cast<float>(vb::Val(FormatValue(static_cast<float>(ratio), 0))));
    return result;
}

QList<WorkedLine> rcTimeConstantWorkedLines(float resistance, float capacitance,
                                            const TimeConstantResult& result) {
    const float t = result.timeConstant;
    return {{.text = QStringLiteral("Time Constant T = ") + times(fv(resistance), fv(capacitance)) +
                     FormatRestated(t, FormatTime(t))},
            {.text = QStringLiteral("t1/T = ") + result.ratioText}};
}

ExponentLine voltageAtT1Line(float voltage, const TimeConstantResult& result) {
    return {QStringLiteral("Voltage @ t1 = ") + fv(voltage) + QLatin1Char(' ') + Times +
                QStringLiteral(" (1 - e sup(-") + result.ratioText + QStringLiteral(")"),
            QLatin1Char(')') +
                FormatRestated(result.voltageAtT1, FormatVoltage(result.voltageAtT1))};
}

WorkedLine initialChargingCurrentLine(float voltage, float resistance) {
    const float current = resistance != 0 ? voltage / resistance : 0.0f;
    return {.label = QStringLiteral("Initial Charging Current I"),
            .numerator = fv(voltage),
            .denominator = fv(resistance),
            .text = QStringLiteral("= ") + FormatCurrent(current)};
}
