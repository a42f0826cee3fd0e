// The calculations of the DC power topic.
#include "topics/dc_analysis/dc_power_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <array>
#include <cmath>
#include <optional>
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

namespace {

// The four quantities of the wheel, in the order of its lines: three lines for each.
enum WheelQuantity { WheelPower, WheelResistance, WheelVoltage, WheelCurrent, WheelQuantities };

// The number text of each quantity as a line prints it.
using WheelTexts = std::array<QString, WheelQuantities>;

// A wheel line with the values put in, and the value its numbers give as printed.
struct WheelWorked {
    DcPowerWheelLine line;
    double value;
};

// The value each of the twelve formulas gives from the quantities as printed (`q`, in the
// order of WheelQuantity).
std::array<double, 12> wheelValues(const std::array<double, WheelQuantities>& q,
                                   const DcPowerCircuit& c) {
    const double p = q[WheelPower], r = q[WheelResistance], v = q[WheelVoltage],
                 i = q[WheelCurrent];
    const auto rooted = [](double value, bool negative) {
        return negative ? -std::sqrt(value) : std::sqrt(value);
    };
    return {v * i, v * v / r,   r * i * i,
            v / i, p / (i * i), v * v / p,
            r * i, p / i,       rooted(r * p, c.v < 0),
            v / r, p / v,       rooted(p / r, c.i < 0)};
}

std::array<double, WheelQuantities> asPrinted(const WheelTexts& t) {
    std::array<double, WheelQuantities> values{};
    for (int q = 0; q < WheelQuantities; ++q)
        values[q] = ValueAsPrinted(t[q]);
    return values;
}

// The twelve formulas, each worked from the quantities' texts as printed.
std::array<WheelWorked, 12> workedWheel(const WheelTexts& t, const DcPowerCircuit& c) {
    using Form = DcPowerWheelLine::Form;
    const QString P = QStringLiteral("P");
    const QString R = QStringLiteral("R");
    const QString V = QStringLiteral("V");
    const QString I = QStringLiteral("I");
    const std::array<double, 12> value = wheelValues(asPrinted(t), c);
    const QString &p = t[WheelPower], &r = t[WheelResistance], &v = t[WheelVoltage],
                  &i = t[WheelCurrent];
    return {{
        {{Form::Text, {}, QStringLiteral("P = ") + times(v, i)}, value[0]},
        {{Form::Fraction, P, v + QLatin1Char(' ') + Squared, QLatin1Char(' ') + r}, value[1]},
        {{Form::Text, {}, QStringLiteral("P = ") + times(r, i + Squared)}, value[2]},
        {{Form::Fraction, R, v, i}, value[3]},
        {{Form::Fraction, R, p, i + Squared}, value[4]},
        {{Form::Fraction, R, v + Squared, p}, value[5]},
        {{Form::Text, {}, QStringLiteral("V = ") + times(r, i)}, value[6]},
        {{Form::Fraction, V, p, i}, value[7]},
        {{Form::SquareRoot, V, times(r, p), {}, {}, c.v < 0}, value[8]},
        {{Form::Fraction, I, v, r}, value[9]},
        {{Form::Fraction, I, p, v}, value[10]},
        {{Form::RootFraction, I, p, r, {}, c.i < 0}, value[11]},
    }};
}

// The quantity a line works out: lines 0-2 P, 3-5 R, 6-8 V, 9-11 I.
WheelQuantity wheelResultOf(std::size_t line) {
    return static_cast<WheelQuantity>(line / 3);
}

// The most figures one quantity's text is given beyond those of its restated number, and the
// most given to the four together.
constexpr int MostWheelExtraFigures = 6;
constexpr int MostWheelExtraFiguresInAll = 12;

// One text for each quantity, the same wherever it stands, as an operand and restated at the
// end of its own lines ("0.4455" in every line, never "0.4455" in one and "0.446" in another):
// its restated number, with the fewest figures added (to the four together) with which every
// line's numbers as printed give its result. Nothing where no such texts are found (a
// quantity without a value, or a result at a half of its last figure).
std::optional<WheelTexts> oneWheelTextEach(const DcPowerCircuit& c,
                                           const std::array<QString, WheelQuantities>& unitTexts) {
    const std::array<double, WheelQuantities> values{c.p, c.r, c.v, c.i};
    std::array<int, WheelQuantities> restatedFigures{};
    for (int q = 0; q < WheelQuantities; ++q) {
        if (!std::isfinite(values[q]))
            return std::nullopt;
        restatedFigures[q] = FiguresShown(restatedNumber(values[q], unitTexts[q]));
    }
    // The search tries each quantity's few texts in many combinations: each text is made,
    // read and taken as a result once.
    struct Candidate {
        QString text;
        double asPrinted;
        PrintedResult result;
    };
    std::array<std::array<std::optional<Candidate>, MostWheelExtraFigures + 1>, WheelQuantities>
        candidates;
    const auto candidate = [&](int q, int extra) -> const Candidate& {
        std::optional<Candidate>& slot = candidates[q][extra];
        if (!slot) {
            QString text = extra == 0
                               ? restatedNumber(values[q], unitTexts[q])
                               : operandRoundedToFigures(values[q], restatedFigures[q] + extra);
            const double read = ValueAsPrinted(text);
            slot.emplace(Candidate{text, read, PrintedResult(text)});
        }
        return *slot;
    };
    using Choice = std::array<const Candidate*, WheelQuantities>;
    const auto allHold = [&](const Choice& chosen) {
        const std::array<double, 12> worked =
            wheelValues({chosen[0]->asPrinted, chosen[1]->asPrinted, chosen[2]->asPrinted,
                         chosen[3]->asPrinted},
                        c);
        for (std::size_t k = 0; k < worked.size(); ++k) {
            if (!chosen[wheelResultOf(k)]->result.isGivenBy(worked[k]))
                return false;
        }
        return true;
    };
    for (int total = 0; total <= MostWheelExtraFiguresInAll; ++total) {
        for (int ep = 0; ep <= std::min(total, MostWheelExtraFigures); ++ep) {
            for (int er = 0; er <= std::min(total - ep, MostWheelExtraFigures); ++er) {
                for (int ev = 0; ev <= std::min(total - ep - er, MostWheelExtraFigures); ++ev) {
                    const int ei = total - ep - er - ev;
                    if (ei > MostWheelExtraFigures)
                        continue;
                    const Choice chosen{&candidate(WheelPower, ep), &candidate(WheelResistance, er),
                                        &candidate(WheelVoltage, ev), &candidate(WheelCurrent, ei)};
                    if (allHold(chosen))
                        return WheelTexts{chosen[0]->text, chosen[1]->text, chosen[2]->text,
                                          chosen[3]->text};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::array<DcPowerWheelLine, 12> dcPowerWheelLines(const DcPowerCircuit& c) {
    const std::array<QString, WheelQuantities> unitTexts{FormatPower(c.p), FormatResistance(c.r),
                                                         FormatVoltage(c.v), FormatCurrent(c.i)};
    std::array<DcPowerWheelLine, 12> result;
    if (const std::optional<WheelTexts> texts = oneWheelTextEach(c, unitTexts)) {
        const std::array<WheelWorked, 12> lines = workedWheel(*texts, c);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            result[k] = lines[k].line;
            result[k].ending = QStringLiteral("= ") + (*texts)[wheelResultOf(k)] +
                               QStringLiteral(" = ") + unitTexts[wheelResultOf(k)];
        }
        return result;
    }
    // Otherwise each line carries the other quantities with the fewest figures, from those its
    // result shows, with which the numbers as printed give its result.
    const std::array<double, WheelQuantities> values{c.p, c.r, c.v, c.i};
    const auto carriedWith = [&](int figures) {
        WheelTexts texts;
        for (int q = 0; q < WheelQuantities; ++q)
            texts[q] = FormatCarried(values[q], figures);
        return texts;
    };
    for (std::size_t k = 0; k < result.size(); ++k) {
        const WheelQuantity q = wheelResultOf(k);
        const auto worked = [&](int figures) { return workedWheel(carriedWith(figures), c)[k]; };
        QString restated = restatedNumber(values[q], unitTexts[q]);
        int figures = figuresThatGive(restated, FiguresShown(restated),
                                      [&](int f) { return worked(f).value; });
        // A result at a half of its last figure (1501.5 for √(1500 × 1503.0015)) that no
        // figures reach from below is restated as the printed numbers give it.
        if (figures == MostCarriedFigures) {
            figures = FiguresShown(restated);
            restated = restatedNumber(worked(figures).value, unitTexts[q]);
        }
        result[k] = worked(figures).line;
        result[k].ending = QStringLiteral("= ") + restated + QStringLiteral(" = ") + unitTexts[q];
    }
    return result;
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
