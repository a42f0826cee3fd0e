// The number texts of the worked lines of the power supply, three-phase and tariff pages: a
// Single's, or a result worked in double (common/format/double_result.h), which shows a Single's
// figures where it fits one; an entry with every figure it was typed with; and an earlier result
// carried with the figures its step needs.
#pragma once

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

inline QString workedValueText(float value) {
    return FormatValue(value, 0);
}

inline QString workedValueText(double value) {
    return FormatValueOfResult(value, 0);
}

// An entry as a step works with it: every figure it was typed with (2.1234, 0.0022), the page's
// own text wherever that already reads as the entry (4.70, 100, 1E+30). A learner types the
// operand as printed, so a capacitor of 2200µF may not print as 0.002.
inline QString enteredValueText(float value) {
    return FormatCarried(value, 7);
}

// The most figures an operand is carried with: beyond them a double's own digits run out.
inline constexpr int MostCarriedFigures = 15;

// The value rounded to `figures` significant figures, trailing zeros dropped, in exponent form
// where FormatValue would use it (9.9399999E-10); a negative one bracketed. Where FormatCarried
// already reads as the value within a Single's rounding (99.40 for 99.3999985), this text still
// shows the figures a difference of two close numbers needs.
inline QString figuresText(double value, int figures) {
    const double magnitude = std::fabs(value);
    QString text;
    if (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e15)) {
        text = QString::number(magnitude, 'E', figures - 1);
        const qsizetype e = text.indexOf(u'E');
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        while (mantissa.contains(u'.') && (mantissa.endsWith(u'0') || mantissa.endsWith(u'.')))
            mantissa.chop(1);
        const QChar sign = exponent.at(0);
        exponent = exponent.mid(1);
        while (exponent.size() > 2 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        text = mantissa + u'E' + sign + exponent;
    } else {
        const int exponent =
            magnitude == 0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
        text = QString::number(magnitude, 'f', std::max(0, figures - 1 - exponent));
        while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
            text.chop(1);
    }
    return value < 0 ? QStringLiteral("(-") + text + u')' : text;
}

// An earlier result carried with `figures` significant figures: the page's own text
// (FormatCarried, 239.60), or the value rounded to those figures where that is another, shorter
// number (9.804E-05 for 9.803921E-05).
inline QString carriedText(double value, int figures) {
    const QString page = FormatCarried(value, figures);
    const QString rounded = figuresText(value, figures);
    const bool shorter = FiguresShown(rounded) < FiguresShown(page) &&
                         ValueAsPrinted(rounded) != ValueAsPrinted(page);
    return shorter ? rounded : page;
}

// Earlier results carried together into one step, each with the same number of figures: the
// fewest from `least` up with which the step, worked from them as printed, prints what it prints
// from the values themselves. `printedFrom(operands)` is the step's printed result worked from
// the operands' values, `printed` the text it prints. A learner who types the operands as printed
// then reads the printed result, yet no operand is longer than that needs ("0.0660465" where
// 0.06605 would give 600.45mV for 600.42mV). Nothing where no operands of up to fifteen figures
// give it (a difference that leaves less than a double's last figure).
template <typename PrintedFrom>
std::optional<QStringList> carriedTogether(const QList<double>& values, int least,
                                           const QString& printed, PrintedFrom printedFrom) {
    // Eight figures or more that round to a short number at seven read as a Single's binary
    // error (99.399998509 for 99.4), however truly they are the value's.
    const auto looksBinary = [](double value, const QString& text) {
        return FiguresShown(text) >= 8 && FiguresShown(figuresText(value, 7)) <= 4;
    };
    for (int figures = std::max(least, LeastCarriedFigures); figures <= MostCarriedFigures;
         ++figures) {
        // The page's texts first; then the values to these figures, where the page's text reads
        // as a value within a Single's rounding (99.40 for 99.3999985) and a difference needs
        // the figures behind it.
        for (const bool rounded : {false, true}) {
            QStringList texts;
            QList<double> operands;
            bool binary = false;
            for (const double value : values) {
                const QString text =
                    rounded ? figuresText(value, figures) : carriedText(value, figures);
                binary = binary || looksBinary(value, text);
                texts << text;
                operands << ValueAsPrinted(text);
            }
            if (!binary && printedFrom(operands) == printed)
                return texts;
        }
    }
    return std::nullopt;
}

// One earlier result carried into a step, as carriedTogether carries several.
template <typename PrintedFrom>
std::optional<QString> carriedHolding(double value, int least, const QString& printed,
                                      PrintedFrom printedFrom) {
    const std::optional<QStringList> texts =
        carriedTogether({value}, least, printed,
                        [&](const QList<double>& operands) { return printedFrom(operands[0]); });
    if (!texts)
        return std::nullopt;
    return texts->first();
}

// The same, carried with every figure a double holds where no shorter text gives the result.
template <typename PrintedFrom>
QString carriedToHold(double value, int least, const QString& printed, PrintedFrom printedFrom) {
    return carriedHolding(value, least, printed, printedFrom)
        .value_or(figuresText(value, MostCarriedFigures));
}

// Several, carried with every figure a double holds where no shorter texts give the result.
template <typename PrintedFrom>
QStringList carriedTogetherToHold(const QList<double>& values, int least, const QString& printed,
                                  PrintedFrom printedFrom) {
    if (const auto texts = carriedTogether(values, least, printed, printedFrom))
        return *texts;
    QStringList texts;
    for (const double value : values)
        texts << figuresText(value, MostCarriedFigures);
    return texts;
}
