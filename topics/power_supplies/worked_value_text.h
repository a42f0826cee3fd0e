// The number texts of the worked lines of the power supply, three-phase and tariff pages: a
// Single's, or a result worked in double (common/format/double_result.h), which shows a Single's
// figures where it fits one; an entry with every figure it was typed with; and an earlier result
// carried with the figures its step needs.
#pragma once

#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"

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

// An earlier result carried into a step, with the fewest figures from `least` up with which the
// step, worked from the operand as printed, prints what it prints from the value itself:
// `printedFrom(operand)` is the step's printed result worked from an operand's value, `printed`
// the text it prints. A learner who types the operand as printed then reads the printed result,
// yet the operand is no longer than that needs ("0.0660465" where 0.06605 would give 600.45mV
// for 600.42mV). Nothing where no operand of up to fifteen figures gives it (a difference that
// leaves less than a double's last figure).
template <typename PrintedFrom>
std::optional<QString> carriedHolding(double value, int least, const QString& printed,
                                      PrintedFrom printedFrom) {
    // Eight figures or more that round to a short number at seven read as a Single's binary
    // error (99.399998509 for 99.4), however truly they are the value's.
    const bool looksBinary = FiguresShown(figuresText(value, 7)) <= 4;
    const auto holds = [&](const QString& text) {
        if (looksBinary && FiguresShown(text) >= 8)
            return false;
        return printedFrom(ValueAsPrinted(text)) == printed;
    };
    for (int figures = std::max(least, LeastCarriedFigures); figures <= MostCarriedFigures;
         ++figures) {
        // The page's own text, or the value to these figures where that is shorter (9.804E-05
        // for 9.803921E-05) or where the page's reads as the value within a Single's rounding.
        const QString text = FormatCarried(value, figures);
        const QString rounded = figuresText(value, figures);
        const bool roundedFirst = FiguresShown(rounded) < FiguresShown(text);
        for (const QString& candidate :
             roundedFirst ? QStringList{rounded, text} : QStringList{text, rounded}) {
            if (holds(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

// The same, carried with every figure a double holds where no shorter text gives the result.
template <typename PrintedFrom>
QString carriedToHold(double value, int least, const QString& printed, PrintedFrom printedFrom) {
    return carriedHolding(value, least, printed, printedFrom)
        .value_or(figuresText(value, MostCarriedFigures));
}
