// The formatting functions. Their optional settings take -1 (True), 0 (False) or -2 (the
// default: a leading 0, grouped thousands, no brackets, two decimals for -1 decimals); any
// other setting is Invalid procedure call (5), as is a count of decimals below -1 or above 255.
#include "format_builtins.h"

#include "builtin_support.h"
#include "conversions.h"
#include "dates.h"
#include "script_error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vb::script {

namespace {

struct NumberStyle {
    int decimals = 2;
    bool leadingDigit = true;
    bool brackets = false;
    bool grouped = true;
};

// A True/False/default setting at `index`, `fallback` when left out or -2.
bool settingArgument(Arguments a, size_t index, bool fallback) {
    if (a.size() <= index || a[index].isEmpty())
        return fallback;
    const qint32 setting = longOf(a[index]);
    if (setting == -2)
        return fallback;
    if (setting != -1 && setting != 0)
        invalidArgument();
    return setting == -1;
}

NumberStyle styleArguments(Arguments a) {
    NumberStyle style;
    if (a.size() > 1 && !a[1].isEmpty()) {
        const qint32 decimals = longOf(a[1]);
        if (decimals < -1 || decimals > 255)
            invalidArgument();
        if (decimals >= 0)
            style.decimals = decimals;
    }
    style.leadingDigit = settingArgument(a, 2, true);
    style.brackets = settingArgument(a, 3, false);
    style.grouped = settingArgument(a, 4, true);
    return style;
}

// The digits of |value| rounded to `decimals` places, halves away from zero, worked on the
// value's 15-digit decimal text so that 2.675 rounds as it is written, to 2.68.
QString roundedDigits(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::abs(value));
    // buffer: d.dddddddddddddde±XX
    QString mantissa = QString::fromLatin1(buffer, 16).remove(QLatin1Char('.'));
    const int exponent = std::atoi(buffer + 17);
    // The digits as a whole number and the position of the point within them.
    int point = exponent + 1;
    if (point < 0) {
        mantissa.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    if (point > mantissa.size())
        mantissa.append(QString(point - mantissa.size(), QLatin1Char('0')));
    const int keep = point + decimals;
    if (keep < mantissa.size()) {
        const bool roundUp = mantissa[keep].unicode() >= '5';
        mantissa.truncate(keep);
        if (roundUp) {
            int i = keep - 1;
            while (i >= 0 && mantissa[i] == QLatin1Char('9')) {
                mantissa[i] = QLatin1Char('0');
                --i;
            }
            if (i >= 0) {
                mantissa[i] = QChar(mantissa[i].unicode() + 1);
            } else {
                mantissa.prepend(QLatin1Char('1'));
                ++point;
            }
        }
    } else {
        mantissa.append(QString(keep - mantissa.size(), QLatin1Char('0')));
    }
    QString whole = mantissa.left(point);
    const QString fraction = mantissa.mid(point);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
}

QString groupedWhole(const QString& whole) {
    QString result;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            result += QLatin1Char(',');
        result += whole[i];
    }
    return result;
}

// The text of a number in a style, with a symbol before or after it (£, %).
QString formattedNumber(double value, const NumberStyle& style, const QString& before,
                        const QString& after) {
    const QString digits = roundedDigits(value, style.decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    // A value that rounds to nothing has no sign.
    const bool zero = std::none_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c.unicode() >= '1' && c.unicode() <= '9';
    });
    if (whole == QLatin1String("0") && !style.leadingDigit && !fraction.isEmpty())
        whole.clear();
    if (style.grouped)
        whole = groupedWhole(whole);
    const QString body = before + whole + fraction + after;
    if (value >= 0 || zero)
        return body;
    return style.brackets ? QLatin1Char('(') + body + QLatin1Char(')') : QLatin1Char('-') + body;
}

// The number to format; Type mismatch (13) for anything that is no number.
double numberArgument(const ScriptValue& value) {
    const double number = numberOf(value);
    if (!std::isfinite(number))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return number;
}

ScriptValue builtinFormatNumber(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const NumberStyle style = styleArguments(a);
    return ScriptValue::text(formattedNumber(numberArgument(a[0]), style, {}, {}));
}

ScriptValue builtinFormatPercent(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const NumberStyle style = styleArguments(a);
    return ScriptValue::text(
        formattedNumber(numberArgument(a[0]) * 100, style, {}, QStringLiteral("%")));
}

ScriptValue builtinFormatCurrency(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const NumberStyle style = styleArguments(a);
    return ScriptValue::text(formattedNumber(numberArgument(a[0]), style, QStringLiteral("£"), {}));
}

ScriptValue builtinFormatDateTime(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const qint32 format = a.size() > 1 ? longOf(a[1]) : 0;
    double serial = 0;
    if (a[0].isString()) {
        const auto parsed = parseDateText(a[0].stringValue());
        if (!parsed)
            throw ScriptError(ScriptErrorNumber::TypeMismatch);
        serial = *parsed;
    } else {
        serial = numberOf(a[0]);
    }
    switch (format) {
    case 0:
        return ScriptValue::text(dateText(serial));
    case 1:
        return ScriptValue::text(longDateText(serial));
    case 2:
        return ScriptValue::text(shortDateText(serial));
    case 3:
        return ScriptValue::text(longTimeText(serial));
    case 4:
        return ScriptValue::text(shortTimeText(serial));
    default:
        invalidArgument();
    }
}

} // namespace

std::vector<Builtin> formatBuiltins() {
    return {
        {"FormatCurrency", 1, 5, builtinFormatCurrency},
        {"FormatDateTime", 1, 2, builtinFormatDateTime},
        {"FormatNumber", 1, 5, builtinFormatNumber},
        {"FormatPercent", 1, 5, builtinFormatPercent},
    };
}

} // namespace vb::script
