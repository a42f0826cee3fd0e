// How the script language turns values into numbers, texts and truth values: its number
// text (up to 15 significant digits, "." always), its reading of numbers from texts, and the
// conversions with their errors (13 Type mismatch, 6 Overflow, 94 Invalid use of Null).
#pragma once

#include "script_value.h"

#include <QStringView>
#include <optional>

namespace vb::script {

// The text of a Double: up to 15 significant digits, plain ("0.5", "-12.25", "123456789")
// while that needs at most 15 decimals and the exponent is from -5 to 14, otherwise in
// exponent form ("1E+15", "3.33333333333333E-02"). The text reads back as the same value.
QString numberText(double value);
// The text of a Single: the same with up to 7 significant digits.
QString singleText(float value);

// Reads a text as a number the way the language does for conversions and arithmetic: blanks
// around it, an optional sign, digits with one optional ".", an optional exponent, or &H
// and &O forms. Anything else, and values beyond the Double range, is no number.
std::optional<double> parseNumber(QStringView text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

// A Currency's text: its whole part and up to four decimals, as many as it needs
// ("1234.5", "-0.0001", "922337203685477.5807").
QString currencyText(qint64 tenThousandths);
// A value as Currency (ten-thousandths, halves to even); Overflow (6) outside its range.
qint64 currencyOf(const ScriptValue& value);
// A value as a Byte (halves to even); Overflow (6) outside 0 to 255.
quint8 byteOf(const ScriptValue& value);

// The text concatenation makes: Empty and Null give "", Booleans "True"/"False".
QString textOf(const ScriptValue& value);
// The same text without copying a text value: the value's own text, or `converted`, which
// is made from any other value.
const QString& textIn(const ScriptValue& value, QString& converted);
// The number of a value: Empty 0, True -1, texts read as numbers, dates as serials.
// Type mismatch (13) for texts that are no number, arrays and objects; Invalid use of Null (94).
double numberOf(const ScriptValue& value);
// A whole number in the Long range (rounded halves to even); Overflow (6) outside it.
qint32 longOf(const ScriptValue& value);
// A whole number in the Integer range; Overflow (6) outside it.
qint16 integerOf(const ScriptValue& value);
// The truth of a value: numbers other than 0, truth texts (truthOfText) and numeric texts.
bool booleanOf(const ScriptValue& value);

// The truth value a text names: "True" or "False", or the "#TRUE#" and "#FALSE#" the
// language writes in files (any case, spaces around allowed); none for any other text.
std::optional<bool> truthOfText(const QString& text);
// The value with Empty and Boolean as Integer and numeric texts as Double, ready for
// arithmetic; Null stays Null. Type mismatch (13) for anything that is no number.
ScriptValue numericOf(const ScriptValue& value);
// IsNumeric: numbers, Empty and texts that read as numbers.
bool isNumericValue(const ScriptValue& value);

// Whole-number results of the narrowest type that holds them, as the language promotes
// Integer to Long to Double when a result overflows.
inline ScriptValue wholeNumber(qint64 value, bool atLeastLong) {
    if (!atLeastLong && value >= -32768 && value <= 32767)
        return ScriptValue::integer(qint16(value));
    if (value >= -2147483648LL && value <= 2147483647LL)
        return ScriptValue::longInteger(qint32(value));
    return ScriptValue::real(double(value));
}

inline bool isWholeType(ScriptType type) {
    return type == ScriptType::Integer || type == ScriptType::Long;
}

// The value of an Integer, a Long or a Byte.
inline qint64 wholeValue(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Integer:
        return value.integerValue();
    case ScriptType::Byte:
        return value.byteValue();
    default:
        return value.longValue();
    }
}

} // namespace vb::script
