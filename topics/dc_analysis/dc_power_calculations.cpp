// The calculations of the DC power topic.
#include "topics/dc_analysis/dc_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <cmath>
#include <utility>

namespace {

QString times(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

} // namespace

DcPowerCircuit dcPowerFromVoltageAndCurrent(float v, float i) {
    DcPowerCircuit circuit{.v = vb::asShown(v), .i = vb::asShown(i)};
    circuit.r = circuit.v / circuit.i;
    circuit.p = circuit.v * circuit.i;
    return circuit;
}

DcPowerCircuit dcPowerFromCurrentAndResistance(float i, float r) {
    DcPowerCircuit circuit{.i = vb::asShown(i), .r = vb::asShown(r)};
    circuit.v = circuit.i * circuit.r;
    circuit.p = circuit.i * circuit.i * circuit.r;
    return circuit;
}

DcPowerCircuit dcPowerFromVoltageAndResistance(float v, float r) {
    DcPowerCircuit circuit{.v = vb::asShown(v), .r = vb::asShown(r)};
    circuit.i = circuit.v / circuit.r;
    circuit.p = circuit.v * circuit.v / circuit.r;
    return circuit;
}

std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& c) {
    using Form = DcPowerWheelLine::Form;
    using Line = DcPowerWheelLine;
    const QString P = QStringLiteral("P");
    const QString R = QStringLiteral("R");
    const QString V = QStringLiteral("V");
    const QString I = QStringLiteral("I");
    const QString power = FormatPower(c.p);
    const QString resistance = FormatResistance(c.r);
    const QString voltage = FormatVoltage(c.v);
    const QString current = FormatCurrent(c.i);
    // A line's operands carried with `figures` figures, and the value they give as printed.
    struct Worked {
        Line line;
        double value;
    };
    // Each line carries the other quantities with the fewest figures, from those its result
    // shows, with which the numbers as printed give its result.
    const auto held = [](double result, const QString& resultText, const auto& build) {
        QString restated = restatedNumber(result, resultText);
        int figures = figuresThatGive(restated, FiguresShown(restated),
                                      [&](int f) { return build(f).value; });
        // A result at a half of its last figure (1501.5 for √(1500 × 1503.0015)) that no
        // figures reach from below is restated as the printed numbers give it.
        if (figures == MostCarriedFigures) {
            figures = FiguresShown(restated);
            restated = restatedNumber(build(figures).value, resultText);
        }
        Line line = build(figures).line;
        line.ending = QStringLiteral("= ") + restated + QStringLiteral(" = ") + resultText;
        return line;
    };
    const auto carried = [](double value, int figures) { return FormatCarried(value, figures); };
    const auto read = [](const QString& text) { return ValueAsPrinted(text); };
    const auto rooted = [](double value, bool negative) {
        return negative ? -std::sqrt(value) : std::sqrt(value);
    };
    return {{
        held(c.p, power,
             [&](int f) {
                 const QString v = carried(c.v, f), i = carried(c.i, f);
                 return Worked{{Form::Text, {}, QStringLiteral("P = ") + times(v, i)},
                               read(v) * read(i)};
             }),
        held(c.p, power,
             [&](int f) {
                 const QString v = carried(c.v, f), r = carried(c.r, f);
                 return Worked{
                     {Form::Fraction, P, v + QLatin1Char(' ') + Squared, QLatin1Char(' ') + r},
                     read(v) * read(v) / read(r)};
             }),
        held(c.p, power,
             [&](int f) {
                 const QString r = carried(c.r, f), i = carried(c.i, f);
                 return Worked{{Form::Text, {}, QStringLiteral("P = ") + times(r, i + Squared)},
                               read(r) * read(i) * read(i)};
             }),
        held(c.r, resistance,
             [&](int f) {
                 const QString v = carried(c.v, f), i = carried(c.i, f);
                 return Worked{{Form::Fraction, R, v, i}, read(v) / read(i)};
             }),
        held(c.r, resistance,
             [&](int f) {
                 const QString p = carried(c.p, f), i = carried(c.i, f);
                 return Worked{{Form::Fraction, R, p, i + Squared}, read(p) / (read(i) * read(i))};
             }),
        held(c.r, resistance,
             [&](int f) {
                 const QString v = carried(c.v, f), p = carried(c.p, f);
                 return Worked{{Form::Fraction, R, v + Squared, p}, read(v) * read(v) / read(p)};
             }),
        held(c.v, voltage,
             [&](int f) {
                 const QString r = carried(c.r, f), i = carried(c.i, f);
                 return Worked{{Form::Text, {}, QStringLiteral("V = ") + times(r, i)},
                               read(r) * read(i)};
             }),
        held(c.v, voltage,
             [&](int f) {
                 const QString p = carried(c.p, f), i = carried(c.i, f);
                 return Worked{{Form::Fraction, V, p, i}, read(p) / read(i)};
             }),
        held(c.v, voltage,
             [&](int f) {
                 const QString r = carried(c.r, f), p = carried(c.p, f);
                 return Worked{{Form::SquareRoot, V, times(r, p), {}, {}, c.v < 0},
                               rooted(read(r) * read(p), c.v < 0)};
             }),
        held(c.i, current,
             [&](int f) {
                 const QString v = carried(c.v, f), r = carried(c.r, f);
                 return Worked{{Form::Fraction, I, v, r}, read(v) / read(r)};
             }),
        held(c.i, current,
             [&](int f) {
                 const QString p = carried(c.p, f), v = carried(c.v, f);
                 return Worked{{Form::Fraction, I, p, v}, read(p) / read(v)};
             }),
        held(c.i, current,
             [&](int f) {
                 const QString p = carried(c.p, f), r = carried(c.r, f);
                 return Worked{{Form::RootFraction, I, p, r, {}, c.i < 0},
                               rooted(read(p) / read(r), c.i < 0)};
             }),
    }};
}

DcSeriesPowers dcSeriesPowers(float i, float r1, float r2, float r3) {
    const double current = vb::asShown(i);
    const double squared = current * current;
    const std::array<double, 3> resistors{vb::asShown(r1), vb::asShown(r2), vb::asShown(r3)};
    DcSeriesPowers series;
    series.powers = {squared * resistors[0], squared * resistors[1], squared * resistors[2]};
    series.resistance = resistors[0] + resistors[1] + resistors[2];
    series.total = squared * series.resistance;
    return series;
}

QString dcSeriesPowerWorking(float i, double r, double p) {
    const QString power = FormatPower(p);
    const QString restated = restatedNumber(p, power);
    const double current = vb::asShown(i);
    const auto operands = [&](int f) {
        return std::pair{FormatCarried(current, f), FormatCarried(r, f)};
    };
    const int figures = figuresThatGive(restated, FiguresShown(restated), [&](int f) {
        const auto [iText, rText] = operands(f);
        return ValueAsPrinted(iText) * ValueAsPrinted(iText) * ValueAsPrinted(rText);
    });
    const auto [iText, rText] = operands(figures);
    return times(iText + Squared, rText) + QStringLiteral(" = ") + restated +
           QStringLiteral(" = ") + power;
}

DcParallelPowers dcParallelPowers(float v, float r1, float r2, float r3) {
    const double voltage = vb::asShown(v);
    const double squared = voltage * voltage;
    const std::array<double, 3> resistors{vb::asShown(r1), vb::asShown(r2), vb::asShown(r3)};
    DcParallelPowers parallel;
    double conductance = 0;
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        parallel.currents[k] = voltage / resistors[k];
        parallel.powers[k] = squared / resistors[k];
        conductance += 1.0 / resistors[k];
    }
    parallel.combined = 1.0 / conductance;
    parallel.total = squared / parallel.combined;
    return parallel;
}

DcParallelPowerWorking dcParallelPowerWorking(float v, double r, double p) {
    const QString power = FormatPower(p);
    const QString restated = restatedNumber(p, power);
    const double voltage = vb::asShown(v);
    const auto operands = [&](int f) {
        return std::pair{FormatCarried(voltage, f), FormatCarried(r, f)};
    };
    const int figures = figuresThatGive(restated, FiguresShown(restated), [&](int f) {
        const auto [vText, rText] = operands(f);
        return ValueAsPrinted(vText) * ValueAsPrinted(vText) / ValueAsPrinted(rText);
    });
    const auto [vText, rText] = operands(figures);
    return {.numerator = vText + Squared,
            .denominator = rText,
            .ending = QStringLiteral("= ") + restated + QStringLiteral(" = ") + power};
}
