// The figures a carried operand needs for its step to hold as printed.
#include "topics/dc_analysis/step_figures_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/single_text.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Half a unit of the last digit of a printed number: "7300" 0.5, "0.00342" 0.000005,
// "2.085004E-07" 0.0000005E-07. Nothing (-1) when the text holds no number.
double halfUnitOfLastDigit(const QString& printed) {
    static const QRegularExpression number(QStringLiteral("(\\d+)(?:\\.(\\d+))?(?:E([+-]?\\d+))?"));
    const QRegularExpressionMatch match = number.match(printed);
    if (!match.hasMatch())
        return -1;
    const int decimals = static_cast<int>(match.captured(2).size());
    const int exponent = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    return 0.5 * std::pow(10.0, exponent - decimals);
}

} // namespace

PrintedResult::PrintedResult(const QString& printed)
    : printed_(printed)
    , readsUndefined_(printed.contains(QStringLiteral("undefined")))
    , halfUnit_(halfUnitOfLastDigit(printed)) {}

bool PrintedResult::isGivenBy(double worked) const {
    if (!std::isfinite(worked))
        return readsUndefined_;
    if (halfUnit_ < 0)
        return false;
    // A hair over the half, so that a result that is a half to the last digit, as a decimal
    // reads it, still holds however the binary sum rounds it.
    const double slack = 1e-12 * std::max(std::fabs(worked), halfUnit_);
    if (!value_)
        value_ = ValueAsPrinted(printed_);
    return std::fabs(worked - *value_) <= halfUnit_ + slack;
}

bool workedGives(double worked, const QString& printedResult) {
    return PrintedResult(printedResult).isGivenBy(worked);
}

int figuresThatGive(const QString& printedResult, int least,
                    const std::function<double(int figures)>& workedWith) {
    const PrintedResult printed(printedResult);
    for (int figures = least; figures < MostCarriedFigures; ++figures) {
        if (printed.isGivenBy(workedWith(figures)))
            return figures;
    }
    return MostCarriedFigures;
}

QString operandRoundedToFigures(double value, int figures) {
    const QString text = FormatCarried(value, figures);
    if (value == 0 || !std::isfinite(value) || FiguresShown(text) >= figures ||
        std::fabs(ValueAsPrinted(text) - value) <= 1e-12 * std::fabs(value))
        return text;
    const double magnitude = std::fabs(value);
    QString mantissa;
    QString exponent;
    if (text.contains(u'E')) {
        const QString full = QString::number(magnitude, 'E', figures - 1);
        mantissa = full.section(u'E', 0, 0);
        exponent = u'E' + full.section(u'E', 1);
    } else {
        const int power = static_cast<int>(std::floor(std::log10(magnitude)));
        mantissa = QString::number(magnitude, 'f', std::max(0, figures - 1 - power));
    }
    QString shorter = mantissa;
    if (shorter.contains(u'.')) {
        while (shorter.endsWith(u'0'))
            shorter.chop(1);
        if (shorter.endsWith(u'.'))
            shorter.chop(1);
        if (std::fabs((shorter + exponent).toDouble() - magnitude) <= 1e-12 * magnitude)
            mantissa = shorter;
    }
    const QString number = mantissa + exponent;
    return value < 0 ? QStringLiteral("(-") + number + u')' : number;
}

namespace {

// The fewest figures that give the printed result, FormatCarried's text where one does.
QString carriedThatGives(double value, const QString& printedResult,
                         const std::function<double(double operandAsPrinted)>& step) {
    const int least = FiguresShown(printedResult);
    const int figures = figuresThatGive(
        printedResult, least, [&](int f) { return step(ValueAsPrinted(FormatCarried(value, f))); });
    const QString carried = FormatCarried(value, figures);
    if (workedGives(step(ValueAsPrinted(carried)), printedResult))
        return carried;
    return operandRoundedToFigures(value, figuresThatGive(printedResult, least, [&](int f) {
                                       return step(
                                           ValueAsPrinted(operandRoundedToFigures(value, f)));
                                   }));
}

} // namespace

QString carriedToGive(double value, const QString& printedResult,
                      const std::function<double(double operandAsPrinted)>& step) {
    return carriedThatGives(value, printedResult, step);
}

QString carriedSingleToGive(float value, const QString& printedResult,
                            const std::function<double(double operandAsPrinted)>& step) {
    const int figures = figuresThatGive(printedResult, FiguresShown(printedResult), [&](int f) {
        return step(ValueAsPrinted(FormatCarried(value, f)));
    });
    const QString carried = FormatCarried(value, figures);
    if (workedGives(step(ValueAsPrinted(carried)), printedResult))
        return carried;
    // Beyond the figures of the Single's own text: the number it stands for, so rounded.
    return carriedThatGives(vb::asShown(value), printedResult, step);
}

QString restatedNumber(double value, const QString& resultText) {
    const int figures = std::max(FiguresShown(resultText), LeastCarriedFigures);
    const QString carried = FormatCarried(value, figures);
    const double magnitude = std::fabs(value);
    // From 0.1 up FormatValue's two decimals are the page's own figures; below it, its
    // general text shows every figure a Single holds.
    if (!std::isfinite(value) || value == 0 || magnitude >= 0.1)
        return carried;
    const auto rounded = [&](int shown) {
        if (carried.contains(u'E'))
            return QString::number(magnitude, 'E', shown - 1);
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        const int decimals = std::max(0, shown - 1 - exponent);
        QString text = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
        if (text.endsWith(u'.'))
            text.chop(1);
        return text;
    };
    // A value at a half of the result's last figure keeps that half (0.024975 for "24.98mA"),
    // which either rounding of the result reads as.
    const QString finer = rounded(figures + 1);
    QString text;
    if (finer.section(u'E', 0, 0).endsWith(u'5'))
        text = finer;
    else if (FiguresShown(carried) <= figures)
        return carried;
    else
        text = rounded(figures);
    return value < 0 ? QStringLiteral("(-") + text + u')' : text;
}

QString restatedEnding(double value, const QString& resultText) {
    return QStringLiteral(" = ") + restatedNumber(value, resultText) + QStringLiteral(" = ") +
           resultText;
}

QString entryText(float entry) {
    const QString text = valueText(entry);
    if (!std::isfinite(entry) || ValueAsPrinted(text) == vb::asShown(entry))
        return text;
    return plainKeepingFigures(entry);
}

QString prefixedResultNumber(double value, const QString& resultText) {
    const int figures = std::max(1, FiguresShown(resultText));
    return QString::number(value, 'E', figures - 1);
}
