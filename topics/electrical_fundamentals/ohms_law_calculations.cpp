// The calculations of the Ohm's law topic.
#include "topics/electrical_fundamentals/ohms_law_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/electrical_fundamentals/step_operands.h"

#include <cmath>

namespace {

// Ten labels and values from running sums of a tenth of each quantity, in single precision,
// so that the rows read as a student adding a tenth at a time would get them.
void fillTenths(OhmsLawChart& chart, float rowQuantity, QString (*rowFormat)(float), float plotted,
                float factor) {
    const float rowTenth = rowQuantity / 10;
    const float plottedTenth = plotted / 10;
    float rowSum = 0;
    float plottedSum = 0;
    for (int k = 0; k < OhmsLawChartRows; ++k) {
        rowSum += rowTenth;
        plottedSum += plottedTenth;
        chart.rowLabels.append(rowFormat(rowSum));
        chart.values.append(plottedSum * factor);
    }
}

// What a sub-topic's chart plots: its rows (a quantity with its title and formatter), the
// plotted quantity in its unit, and the series colour.
struct ChartAxes {
    QString rowTitle;
    float rowQuantity;
    QString (*rowFormat)(float);
    float plotted;
    PlotUnit unit;
    int colour;
    QString valueName; // put before the unit in the value axis title
};

ChartAxes chartAxes(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current:
        return {QStringLiteral("Resistance"), circuit.R, FormatResistance, circuit.V,
                voltagePlotUnit(circuit.V),   1,         QString()};
    case OhmsLawUnknown::Voltage:
        // The voltage grows with the current through the resistor, as its graph shows.
        return {QStringLiteral("Current"),
                circuit.I,
                FormatCurrent,
                circuit.V,
                voltagePlotUnit(circuit.V),
                4,
                QStringLiteral("Voltage ")};
    case OhmsLawUnknown::Resistance:
        break;
    }
    return {QStringLiteral("Current"),  circuit.I, FormatCurrent, circuit.V,
            voltagePlotUnit(circuit.V), 2,         QString()};
}

} // namespace

void solveOhmsLaw(OhmsLawCircuit& circuit, OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current:
        circuit.I = circuit.V / circuit.R;
        break;
    case OhmsLawUnknown::Voltage:
        circuit.V = circuit.I * circuit.R;
        break;
    case OhmsLawUnknown::Resistance:
        circuit.R = circuit.V / circuit.I;
        break;
    }
}

double ohmsLawResult(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown) {
    // The values as the learner typed them: 125/0.001 is 125000, where the Single that holds
    // 0.001 would give 124999.99.
    const double R = vb::asShown(circuit.R);
    const double V = vb::asShown(circuit.V);
    const double I = vb::asShown(circuit.I);
    switch (unknown) {
    case OhmsLawUnknown::Current:
        return V / R;
    case OhmsLawUnknown::Voltage:
        return I * R;
    case OhmsLawUnknown::Resistance:
        return V / I;
    }
    return 0;
}

namespace {

// "= 0.00106 = 1.06mA": the result as a number, with the figures its unit text shows; a
// result with no value ends the line at "= undefined".
QString resultSteps(double result, const QString& withUnit) {
    if (!std::isfinite(result))
        return QStringLiteral("= undefined");
    return QStringLiteral("= ") + fundamentals::restatedNumber(result, withUnit) +
           QStringLiteral(" = ") + withUnit;
}

} // namespace

WorkedLine ohmsLawWorkedLine(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown) {
    const double result = ohmsLawResult(circuit, unknown);
    // The entered values keep every figure they were typed with: an entered 0.0535 is not
    // 0.054, nor 0.999 1.
    const auto operand = [](float value, const QString&) {
        return fundamentals::enteredOperand(value);
    };
    switch (unknown) {
    case OhmsLawUnknown::Current: {
        const QString current = FormatCurrent(result);
        return {.label = QStringLiteral("I"),
                .numerator = operand(circuit.V, current),
                .denominator = operand(circuit.R, current),
                .text = resultSteps(result, current)};
    }
    case OhmsLawUnknown::Voltage: {
        const QString voltage = FormatVoltage(result);
        return {.text = QStringLiteral("V = ") + operand(circuit.I, voltage) + QLatin1Char(' ') +
                        Times + QLatin1Char(' ') + operand(circuit.R, voltage) + QLatin1Char(' ') +
                        resultSteps(result, voltage)};
    }
    case OhmsLawUnknown::Resistance: {
        const QString resistance = FormatResistance(result);
        return {.label = QStringLiteral("R"),
                .numerator = operand(circuit.V, resistance),
                .denominator = operand(circuit.I, resistance),
                .text = resultSteps(result, resistance)};
    }
    }
    return {};
}

OhmsLawTerms ohmsLawTerms(const OhmsLawCircuit& circuit) {
    // The current worked in double from V and R: 1E+30 V over 1E-30 R is 1E+60 A and 1E-30 V
    // over 1E+30 R 1E-60 A, which a Single would hold as undefined and 0.
    const QString In = FormatResultValue(ohmsLawResult(circuit, OhmsLawUnknown::Current));
    const QString Rn = FormatValue(circuit.R, 0);
    return {.current = In,
            .voltage = FormatValue(circuit.V, 0),
            .resistance = Rn,
            .product = In + QLatin1Char(' ') + Times + QLatin1Char(' ') + Rn};
}

PlotUnit voltagePlotUnit(float volts) {
    if (volts >= 1)
        return {QStringLiteral("V"), 1};
    if (volts >= 0.001f)
        return {QStringLiteral("mV"), 1000};
    return {Micro + QLatin1Char('V'), 1000000};
}

std::optional<OhmsLawChart> ohmsLawChart(const OhmsLawCircuit& circuit, OhmsLawUnknown unknown) {
    // The quantity worked out must have a value (a current of 0 gives no resistance), and the
    // two the chart plots must be Singles; the third may lie beyond a Single's range (a
    // resistance of 1E+60 ohms), as the chart does not show it.
    const ChartAxes axes = chartAxes(circuit, unknown);
    if (!std::isfinite(ohmsLawResult(circuit, unknown)) || !std::isfinite(axes.rowQuantity) ||
        !std::isfinite(axes.plotted))
        return std::nullopt;
    OhmsLawChart chart;
    chart.rowTitle = axes.rowTitle;
    chart.unit = axes.unit.text;
    chart.valueTitle = axes.valueName + axes.unit.text;
    chart.colour = axes.colour;
    fillTenths(chart, axes.rowQuantity, axes.rowFormat, axes.plotted, axes.unit.factor);
    return chart;
}
