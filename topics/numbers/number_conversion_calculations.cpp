// Rounding, significant figures and the forms of writing a number.
#include "topics/numbers/number_conversion_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// A number as the figures of its text: value = ±0.figures × 10^exponent, the figures without
// leading or trailing zeros (none for 0).
struct Figures {
    bool negative = false;
    QString digits;
    int exponent = 0;
};

Figures figuresOf(const QString& generalText) {
    Figures figures;
    QString text = generalText.trimmed();
    if (text.startsWith(QLatin1Char('-'))) {
        figures.negative = true;
        text.remove(0, 1);
    }
    int power = 0;
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        power = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point >= 0 ? text.left(point) : text;
    const QString fraction = point >= 0 ? text.mid(point + 1) : QString();
    QString digits = whole + fraction;
    int exponent = static_cast<int>(whole.size()) + power;
    while (digits.startsWith(QLatin1Char('0'))) {
        digits.remove(0, 1);
        --exponent;
    }
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    figures.digits = digits;
    figures.exponent = digits.isEmpty() ? 0 : exponent;
    figures.negative = figures.negative && !digits.isEmpty();
    return figures;
}

// The figures as a plain decimal text without exponent or a zero before the point: 6800,
// 1.23, .046, .000012.
QString plainText(const Figures& figures) {
    if (figures.digits.isEmpty())
        return QStringLiteral("0");
    const QString& digits = figures.digits;
    const int length = static_cast<int>(digits.size());
    QString text;
    if (figures.exponent <= 0)
        text = QStringLiteral(".") + QString(-figures.exponent, QLatin1Char('0')) + digits;
    else if (figures.exponent < length)
        text = digits.left(figures.exponent) + QLatin1Char('.') + digits.mid(figures.exponent);
    else
        text = digits + QString(figures.exponent - length, QLatin1Char('0'));
    return figures.negative ? QStringLiteral("-") + text : text;
}

// The figures rounded to `kept` figures, a half going up. The result keeps `kept` figures, its
// zeros too, since they are significant (1.2045 to 3 figures is 1.20); a carry past the first
// figure moves the point (9.9996 to 3 figures is 10.0, 999 to 2 figures 1000).
Figures roundFigures(Figures figures, int kept) {
    if (figures.digits.size() <= kept)
        return figures;
    const bool up = kept >= 0 && figures.digits.at(kept) >= QLatin1Char('5');
    QString head = figures.digits.left(std::max(kept, 0));
    if (up) {
        int k = static_cast<int>(head.size()) - 1;
        while (k >= 0 && head.at(k) == QLatin1Char('9')) {
            head[k] = QLatin1Char('0');
            --k;
        }
        if (k >= 0) {
            head[k] = QChar(head.at(k).unicode() + 1);
        } else {
            head.prepend(QLatin1Char('1'));
            ++figures.exponent;
            if (kept > 0)
                head.chop(1);
        }
    }
    figures.digits = head;
    if (head.count(QLatin1Char('0')) == head.size()) {
        figures.digits.clear();
        figures.negative = false;
        figures.exponent = 0;
    }
    return figures;
}

QString strWithoutSignPlace(double value) {
    return vb::Str(value).trimmed();
}

// A number in ordinary form, in plain digits whatever its size, without a zero before the
// point: 12300000, .000005, -2.5.
QString ordinaryText(double value) {
    return plainText(figuresOf(vb::CStr(value)));
}

// The number's Str-style text in ordinary form, with its sign place: " .00004567", "-2.5".
QString ordinaryStrText(double value) {
    const QString ordinary = ordinaryText(value);
    return value < 0 ? ordinary : u' ' + ordinary;
}

} // namespace

Rounding roundToPlaces(double number, std::int16_t places) {
    Rounding rounding;
    // In ordinary form, as the result is: a small number's decimals are its own, not an
    // exponent's.
    rounding.numberText = ordinaryStrText(number);
    const qsizetype point = rounding.numberText.indexOf(QLatin1Char('.'));
    const auto decimalsInText = static_cast<int>(point >= 0 ? rounding.numberText.size() - point - 1
                                                            : rounding.numberText.size());
    const double value = vb::Val(rounding.numberText);
    if (vb::Int(value) == value) {
        rounding.outcome = RoundingOutcome::WholeNumber;
        return rounding;
    }
    rounding.placesText = FormatDecimal(places, -1);
    if (places > decimalsInText) {
        rounding.outcome = RoundingOutcome::TooManyPlaces;
        return rounding;
    }
    const double scale = std::pow(10.0, places);
    const double rounded = std::floor(value * scale + 0.5) / scale;
    // The answer has the places asked for, its trailing zeros too: 1.996 to 2 places is 2.00.
    const QString roundedText =
        places > 0 ? vb::Format(rounded, QStringLiteral("#.") + QString(places, QLatin1Char('0')))
                   : strWithoutSignPlace(rounded);
    rounding.resultLine = QStringLiteral("Rounded to ") + vb::Str(std::int32_t{places}).trimmed() +
                          QStringLiteral(" Decimal Places = ") + roundedText;
    return rounding;
}

SignificantFigures correctToFigures(double number, std::int16_t figures) {
    SignificantFigures result;
    result.numberText = ordinaryStrText(number);
    result.figuresText = FormatDecimal(figures, -1);
    const Figures exact = figuresOf(vb::CStr(number));

    // The range: half a unit of the last figure of the number's plain text either side.
    const QString plain = plainText(exact);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const int decimals = point >= 0 ? static_cast<int>(plain.size() - point - 1) : 0;
    QString unsignedDigits = plain;
    unsignedDigits.remove(QLatin1Char('.'));
    const double digitsValue = vb::Val(unsignedDigits);
    const double unit = std::pow(10.0, decimals);
    result.low = plainText(figuresOf(vb::CStr((digitsValue - 0.5) / unit)));
    result.high = plainText(figuresOf(vb::CStr((digitsValue + 0.5) / unit)));

    result.corrected = plainText(roundFigures(exact, std::abs(static_cast<int>(figures))));
    return result;
}

QString exponentToOrdinaryText(const QString& exponentText) {
    return ordinaryStrText(vb::Val(exponentText));
}

bool hasDecimalPoint(double base) {
    return vb::Str(base).contains(QLatin1Char('.'));
}

QString ordinaryOfStandardForm(double base, std::int16_t index) {
    return ordinaryText(base * std::pow(10.0, index));
}

StandardForm toStandardForm(double value) {
    StandardForm form;
    QString text = vb::CStr(value);
    if (vb::Val(text) == 0)
        text = vb::CStr(1.23456);
    form.numberText = text;
    double x = vb::Val(text);
    int index = 0;
    if (x > 1) {
        for (int pass = 0; pass <= 100 && vb::Int(x) >= 10; ++pass) {
            text = vb::CStr(x / 10);
            x = vb::Val(text);
            ++index;
        }
    } else if (x > -1) {
        for (int pass = 0; pass <= 100 && vb::Int(x) == 0; ++pass) {
            text = vb::CStr(x * 10);
            x = vb::Val(text);
            ++index;
        }
        index = -index;
    }
    form.mantissa = x;
    form.index = static_cast<std::int16_t>(index);
    return form;
}
