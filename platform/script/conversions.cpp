// The script language's conversions between numbers, texts, truth values and dates.
#include "conversions.h"

#include "dates.h"
#include "script_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vb::script {

namespace {

// Plain or exponent text of a value rounded to `digits` significant digits.
QString significantText(double value, int digits) {
    // Zero, infinities and NaN all give "0" here, so the steps below only meet a finite value
    // whose first digit is not 0.
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buffer[64];
    // One digit stands before the point, so the precision is digits - 1; to_chars rounds to it and
    // ignores the locale. It writes no terminating null, which is why the text ends at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, digits - 1);
    const std::string text(buffer, result.ptr);

    // text is "-d.ddddde+XX": split it into sign, digits and exponent.
    const bool negative = text[0] == '-';
    const size_t ePos = text.find('e');
    std::string mantissa;
    // The digits are gathered without sign and point so that the point can be set anew: 1234.5 at
    // 15 digits becomes "123450000000000" with exponent 3.
    for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (text[i] != '.')
            mantissa += text[i];
    }
    const int exponent = std::stoi(text.substr(ePos + 1));
    // The number of digits left decides the form below, so zeros at the end must go first; one
    // digit stays in any case.
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    // The decimals the plain form would need: "12345" with exponent 3 needs 5 - 1 - 3 = 1. For
    // 1500, "15" with exponent 3, the sum is -2 and counts as 0.
    const int decimals = std::max(0, int(mantissa.size()) - 1 - exponent);
    std::string out = negative ? "-" : "";
    // The limit on decimals is what sends 1/30 to the exponent form: its 15 digits with exponent
    // -2 would need 16 decimals, while 0.05 needs only 2.
    if (exponent >= -4 && exponent < digits && decimals <= digits) {
        if (exponent < 0) {
            out += "0.";
            // For 0.05, "5" with exponent -2, one zero goes between the point and the digits.
            out.append(size_t(-exponent - 1), '0');
            out += mantissa;
        } else if (int(mantissa.size()) <= exponent + 1) {
            out += mantissa;
            // Puts back the zeros stripped above: 1500 is "15" with exponent 3 and gets 3 + 1 - 2
            // = 2 of them.
            out.append(size_t(exponent + 1 - int(mantissa.size())), '0');
        } else {
            out += mantissa.substr(0, size_t(exponent + 1));
            out += '.';
            out += mantissa.substr(size_t(exponent + 1));
        }
    } else {
        out += mantissa[0];
        if (mantissa.size() > 1) {
            out += '.';
            out += mantissa.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        // The exponent has at least two digits, as in "1E+15" or "1E-07"; three-digit exponents
        // are written in full.
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    }
    return QString::fromLatin1(out.c_str(), qsizetype(out.size()));
}

// Only the space and the tab count as blanks for numbers; a line break in a text makes it no
// number.
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

std::optional<double> parseRadix(QStringView digits, int radix, bool negative) {
    // The length limits keep the sum below far from overflowing 64 bits: 8 hex digits are 32 bits,
    // 11 octal digits at most 33.
    if (digits.isEmpty() || digits.size() > (radix == 16 ? 8 : 11))
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit =
            c.isDigit() ? c.digitValue()
            : (radix == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                ? c.toLower().unicode() - 'a' + 10
                : -1;
        // Turns away characters that are no digit (-1) as well as digits too large for the radix,
        // such as 8 in an octal number.
        if (digit < 0 || digit >= radix)
            return std::nullopt;
        value = value * quint64(radix) + quint64(digit);
    }
    // Only octal input can get here, since 8 hex digits never exceed 32 bits.
    if (value > 0xFFFFFFFFull)
        return std::nullopt;
    // Up to four hex digits are a 16-bit pattern, more a 32-bit one, as the language reads them.
    double result = 0;
    // The number of hex digits matters, not just the value: &HFFFF is -1, but &H0FFFF has five
    // digits and is 65535. Octal numbers go by value alone, so &O177777 is -1.
    if (value <= 0xFFFF && (radix != 16 || digits.size() <= 4))
        result = double(qint16(quint16(value)));
    else
        result = double(qint32(quint32(value)));
    return negative ? -result : result;
}

} // namespace

QString numberText(double value) {
    // Rounding to 15 digits hides the binary remainder of a Double: 0.1 + 0.2 shows as "0.3".
    return significantText(value, 15);
}

QString singleText(float value) {
    return significantText(double(value), 7);
}

// Checks the whole text by hand and copies it into a plain ASCII form, which from_chars then
// converts. Checking first is needed because from_chars would stop at the first character it
// cannot use and still report success.
std::optional<double> parseNumber(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    QStringView body = text.mid(begin, end - begin);
    if (body.isEmpty())
        return std::nullopt;

    bool negative = false;
    if (body[0] == QLatin1Char('+') || body[0] == QLatin1Char('-')) {
        negative = body[0] == QLatin1Char('-');
        body = body.mid(1);
        // Blanks may also stand between the sign and the digits, so "- 5" is -5.
        while (!body.isEmpty() && isBlank(body[0]))
            body = body.mid(1);
    }
    if (body.size() >= 2 && body[0] == QLatin1Char('&')) {
        const QChar kind = body[1].toUpper();
        if (kind == QLatin1Char('H'))
            return parseRadix(body.mid(2), 16, negative);
        if (kind == QLatin1Char('O'))
            return parseRadix(body.mid(2), 8, negative);
        return std::nullopt;
    }

    // from_chars accepts a leading minus but no leading plus, so a plus is dropped here.
    std::string ascii = negative ? "-" : "";
    qsizetype i = 0;
    int digits = 0;
    while (i < body.size() && body[i].isDigit() && body[i].unicode() < 128) {
        ascii += char(body[i].unicode());
        ++i;
        ++digits;
    }
    if (i < body.size() && body[i] == QLatin1Char('.')) {
        ascii += '.';
        ++i;
        while (i < body.size() && body[i].isDigit() && body[i].unicode() < 128) {
            ascii += char(body[i].unicode());
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone "." or a
    // lone sign is not.
    if (digits == 0)
        return std::nullopt;
    if (i < body.size() &&
        (body[i].toUpper() == QLatin1Char('E') || body[i].toUpper() == QLatin1Char('D'))) {
        // D is an exponent letter too and is written as "e" for from_chars, so "1D3" reads as
        // 1000.
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < body.size() && (body[j] == QLatin1Char('+') || body[j] == QLatin1Char('-')))
            exponent += char(body[j++].unicode());
        int exponentDigits = 0;
        while (j < body.size() && body[j].isDigit() && body[j].unicode() < 128) {
            exponent += char(body[j++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        ascii += exponent;
        i = j;
    }
    // Anything left over, such as the comma in "1,5", makes the whole text no number.
    if (i != body.size())
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Works from the floor, so negative values follow the same rule: -2.5 has floor -3, which is odd,
// and gives -2. NaN and infinities come out as they went in; the callers' range tests are written
// as a negated "inside" so that these fail them.
double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double difference = value - floor;
    if (difference < 0.5)
        return floor;
    if (difference > 0.5)
        return floor + 1;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

QString currencyText(qint64 tenThousandths) {
    const bool negative = tenThousandths < 0;
    // The magnitude in unsigned arithmetic, so that the smallest value has one too.
    const quint64 magnitude =
        negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10000);
    // The remainder is padded to four digits before its zeros are cut: 50 becomes "0050", then
    // "005", giving "0.005".
    QString decimals = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += QLatin1Char('.') + decimals;
    return text;
}

qint64 currencyOf(const ScriptValue& value) {
    // A Currency is passed on as it is, since a Double cannot hold all digits of large amounts.
    if (value.type() == ScriptType::Currency)
        return value.currencyValue();
    const double scaled = roundHalfEven(numberOf(value) * 10000.0);
    // 2^63 is exactly representable; anything from it on does not fit.
    if (!(scaled > -9223372036854775808.0 && scaled < 9223372036854775808.0))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return qint64(scaled);
}

quint8 byteOf(const ScriptValue& value) {
    // Rounding comes before the range test: -0.5 becomes 0 and fits, 255.5 becomes 256 and
    // overflows.
    const double rounded = roundHalfEven(numberOf(value));
    if (!(rounded >= 0 && rounded <= 255))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return quint8(rounded);
}

// The result refers to the value's text or to `converted`, so both must outlive its use.
const QString& textIn(const ScriptValue& value, QString& converted) {
    if (value.isString())
        return value.stringValue();
    converted = textOf(value);
    return converted;
}

QString textOf(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
    case ScriptType::Null:
        return {};
    case ScriptType::Boolean:
        return value.booleanValue() ? QStringLiteral("True") : QStringLiteral("False");
    case ScriptType::Integer:
        return QString::number(value.integerValue());
    case ScriptType::Long:
        return QString::number(value.longValue());
    case ScriptType::Single:
        return singleText(value.singleValue());
    case ScriptType::Double:
        return numberText(value.doubleValue());
    case ScriptType::Date:
        return dateText(value.doubleValue());
    case ScriptType::Currency:
        return currencyText(value.currencyValue());
    case ScriptType::Byte:
        return QString::number(value.byteValue());
    case ScriptType::String:
        return value.stringValue();
    case ScriptType::Object:
    case ScriptType::Array:
        break;
    }
    // Only objects and arrays get here.
    throw ScriptError(ScriptErrorNumber::TypeMismatch);
}

double numberOf(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
        return 0;
    case ScriptType::Null:
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    case ScriptType::Boolean:
        return value.booleanValue() ? -1 : 0;
    case ScriptType::Integer:
        return value.integerValue();
    case ScriptType::Long:
        return value.longValue();
    case ScriptType::Single:
        return double(value.singleValue());
    case ScriptType::Double:
    case ScriptType::Date:
        return value.doubleValue();
    case ScriptType::Currency:
        return double(value.currencyValue()) / 10000.0;
    case ScriptType::Byte:
        return value.byteValue();
    case ScriptType::String:
        // A text that is no number falls through to the Type mismatch below.
        if (const auto number = parseNumber(value.stringValue()))
            return *number;
        break;
    case ScriptType::Object:
    case ScriptType::Array:
        break;
    }
    throw ScriptError(ScriptErrorNumber::TypeMismatch);
}

qint32 longOf(const ScriptValue& value) {
    // Long and Integer values need neither rounding nor a range test, so they skip the way through
    // Double.
    if (value.type() == ScriptType::Long)
        return value.longValue();
    if (value.type() == ScriptType::Integer)
        return value.integerValue();
    const double rounded = roundHalfEven(numberOf(value));
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return qint32(rounded);
}

qint16 integerOf(const ScriptValue& value) {
    // 32767.5 rounds to 32768 and overflows, while -32768.5 rounds to -32768 and still fits.
    const double rounded = roundHalfEven(numberOf(value));
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return qint16(rounded);
}

std::optional<bool> truthOfText(const QString& text) {
    // trimmed() removes line breaks too, unlike the blanks parseNumber skips.
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

bool booleanOf(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Boolean:
        return value.booleanValue();
    case ScriptType::Empty:
    // Null is simply False here, although numberOf raises an error for it.
    case ScriptType::Null:
        return false;
    case ScriptType::String:
        // Truth texts are tried first, because numberOf would raise Type mismatch for "True".
        // Other texts must be numbers: "0" is False, "abc" raises 13.
        if (const auto truth = truthOfText(value.stringValue()))
            return *truth;
        return numberOf(value) != 0;
    default:
        return numberOf(value) != 0;
    }
}

ScriptValue numericOf(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
        return ScriptValue::integer(0);
    case ScriptType::Boolean:
        return ScriptValue::integer(value.booleanValue() ? -1 : 0);
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Single:
    case ScriptType::Double:
    // Dates and Currency keep their type, so the caller can still tell them from plain numbers.
    case ScriptType::Date:
    case ScriptType::Currency:
    case ScriptType::Byte:
    case ScriptType::Null:
        return value;
    case ScriptType::String:
        return ScriptValue::real(numberOf(value));
    case ScriptType::Object:
    case ScriptType::Array:
        break;
    }
    throw ScriptError(ScriptErrorNumber::TypeMismatch);
}

bool isNumericValue(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Empty:
    case ScriptType::Boolean:
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Single:
    case ScriptType::Double:
    case ScriptType::Currency:
    case ScriptType::Byte:
        return true;
    case ScriptType::String:
        // The same reader as in numberOf, so a text that passes here also converts; "&HFF" counts
        // as numeric.
        return parseNumber(value.stringValue()).has_value();
    // Dates fall under this default and are not numeric, even though numberOf gives their serial.
    default:
        return false;
    }
}

} // namespace vb::script
