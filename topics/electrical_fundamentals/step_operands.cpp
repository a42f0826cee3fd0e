// Operands of worked lines, entered or carried.
#include "topics/electrical_fundamentals/step_operands.h"

#include "common/format/carried_operand.h"
#include "platform/values/number_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <optional>

namespace fundamentals {

namespace {

// The significant figures a Single holds: an entry typed into a Single field has no more.
constexpr int SingleFigures = 7;

// A unit text split into its sign, its number and its prefix and unit: "(-4.70)k" gives "(-",
// "4.70", ")k"; "1.2E-29A" gives "", "1.2E-29", "A".
struct UnitText {
    QString before;
    QString number;
    QString after;
};

std::optional<UnitText> splitUnitText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(\\(?-?)(\\d+(?:\\.\\d+)?(?:E[+-]?\\d+)?)(\\D*)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return UnitText{match.captured(1), match.captured(2), match.captured(3)};
}

// The power of a thousand the prefix stands for: the one nearest the ratio of the value to the
// number printed for it.
double prefixScale(double number, double value) {
    if (number == 0 || value == 0 || !std::isfinite(value))
        return 1;
    return std::pow(1000.0, std::round(std::log10(std::fabs(value / number)) / 3));
}

} // namespace

QString enteredOperand(float value) {
    return FormatCarried(value, SingleFigures);
}

namespace {

// The value rounded to `figures` significant figures.
double roundedToFigures(double value, int figures) {
    if (value == 0 || !std::isfinite(value))
        return value;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (figures - 1));
    return std::round(value / unit) * unit;
}

} // namespace

QString operandWithFigures(double value, int figures) {
    const QString text = FormatCarried(value, figures);
    if (value == 0 || !std::isfinite(value) || FiguresShown(text) >= figures ||
        std::fabs(ValueAsPrinted(text) - value) <= 1e-12 * std::fabs(value))
        return text;
    QString magnitude;
    if (text.contains(u'E')) {
        // In exponent form its mantissa carries the figures (1.0869565E-32).
        magnitude = QString::number(std::fabs(value), 'E', figures - 1);
    } else {
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        const int decimals = std::max(0, figures - 1 - exponent);
        magnitude = QString::number(std::fabs(value), 'f', decimals);
    }
    // Zeros past the value's own figures are no figures of a rounding (5.103E-29, not
    // 5.10300E-29).
    QString shorter = magnitude;
    const qsizetype exponentAt = shorter.indexOf(u'E');
    QString mantissa = exponentAt < 0 ? shorter : shorter.left(exponentAt);
    const QString exponentPart = exponentAt < 0 ? QString() : shorter.mid(exponentAt);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
        shorter = mantissa + exponentPart;
        if (std::fabs(shorter.toDouble() - std::fabs(value)) <= 1e-12 * std::fabs(value))
            magnitude = shorter;
    }
    return value < 0 ? QStringLiteral("(-") + magnitude + u')' : magnitude;
}

namespace {

// The carried operand with the fewest figures, from `least` up, for which `holds` says its
// step gives the printed result: FormatCarried's text where one holds, else the value rounded
// to the figures themselves.
QString operandThatHolds(double value, int least,
                         const std::function<bool(const QString& operand)>& holds) {
    const int figures = figuresToHold(least, [&](int f) { return holds(FormatCarried(value, f)); });
    const QString carried = FormatCarried(value, figures);
    if (holds(carried))
        return carried;
    return operandWithFigures(
        value, figuresToHold(least, [&](int f) { return holds(operandWithFigures(value, f)); }));
}

} // namespace

QString restatedNumber(double value, const QString& resultText) {
    const int figures = std::max(FiguresShown(resultText), LeastCarriedFigures);
    const QString text = FormatCarried(value, figures);
    // Below 0.1 FormatValue writes a double's ten decimals (0.0001529219): more figures than
    // the result shows, and more than its step is worked to.
    if (std::fabs(value) < 0.1 && FiguresShown(text) > figures)
        return FormatCarried(roundedToFigures(value, figures), figures);
    return text;
}

bool heldBy(double worked, const QString& printed) {
    const double value = ValueAsPrinted(printed);
    if (value == 0 || !std::isfinite(value))
        return worked == value;
    const double unit =
        std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (FiguresShown(printed) - 1));
    // Half a unit of the last digit either side, and a double's own error beyond it.
    return std::fabs(worked - value) <= unit / 2 * (1 + 1e-9);
}

QString restated(double value, const QString& resultText) {
    return QStringLiteral(" = ") + restatedNumber(value, resultText) + QStringLiteral(" = ") +
           resultText;
}

QString restatedWherePrefixed(double value, const QString& resultText) {
    const QString number = restatedNumber(value, resultText);
    if (!std::isfinite(value) || ValueAsPrinted(number) == ValueAsPrinted(resultText))
        return QStringLiteral(" = ") + resultText;
    return QStringLiteral(" = ") + number + QStringLiteral(" = ") + resultText;
}

QString productStep(double carried, const QString& factorText, double result,
                    const QString& resultText) {
    const QString number = restatedNumber(result, resultText);
    const double factor = ValueAsPrinted(factorText);
    const QString operand =
        operandThatHolds(carried, FiguresShown(resultText), [&](const QString& text) {
            return heldBy(ValueAsPrinted(text) * factor, number);
        });
    return operand + QStringLiteral(" × ") + factorText + QStringLiteral(" = ") + number +
           QStringLiteral(" = ") + resultText;
}

QString productStep(float carried, const QString& factorText, double result,
                    const QString& resultText) {
    return productStep(vb::asShown(carried), factorText, result, resultText);
}

QString carriedToHold(double value, const std::function<double(double printed)>& step,
                      const QString& number) {
    return operandThatHolds(value, FiguresShown(number), [&](const QString& text) {
        return heldBy(step(ValueAsPrinted(text)), number);
    });
}

QString carriedToHold(float value, const std::function<double(double printed)>& step,
                      const QString& number) {
    return carriedToHold(vb::asShown(value), step, number);
}

int figuresToHold(int least, const std::function<bool(int figures)>& holds) {
    for (int figures = std::max(least, LeastCarriedFigures); figures < MostStepFigures; ++figures) {
        if (holds(figures))
            return figures;
    }
    return MostStepFigures;
}

QString unitOperand(double value, const StepUnitFormatter& format, int figures) {
    const QString text = format(value);
    const std::optional<UnitText> parts = splitUnitText(text);
    if (!parts.has_value() || parts->number.contains(u'E'))
        return text;
    const double scale = prefixScale(parts->number.toDouble(), value);
    const QString number = FormatCarried(std::fabs(value) / scale, figures);
    return parts->before + number + parts->after;
}

double unitValueAsPrinted(const QString& text, double value) {
    const std::optional<UnitText> parts = splitUnitText(text);
    if (!parts.has_value())
        return value;
    const double number = parts->number.toDouble();
    return std::copysign(number * prefixScale(number, value), value);
}

QString sumThatHolds(const QList<double>& terms, double total, const StepUnitFormatter& format) {
    const QString totalText = format(total);
    const auto termTexts = [&](int figures) {
        QStringList texts;
        for (const double term : terms) {
            // A term larger than the total needs as many more figures as it is decades larger.
            const int larger =
                term == 0 || total == 0
                    ? 0
                    : std::max(0, static_cast<int>(std::floor(std::log10(std::fabs(term)))) -
                                      static_cast<int>(std::floor(std::log10(std::fabs(total)))));
            texts << unitOperand(term, format, figures + larger);
        }
        return texts;
    };
    const int figures = figuresToHold(FiguresShown(totalText), [&](int carried) {
        const QStringList texts = termTexts(carried);
        double sum = 0;
        for (qsizetype k = 0; k < texts.size(); ++k)
            sum += unitValueAsPrinted(texts[k], terms[k]);
        return format(sum) == totalText;
    });
    return termTexts(figures).join(QStringLiteral(" + ")) + QStringLiteral(" = ") + totalText;
}

} // namespace fundamentals
