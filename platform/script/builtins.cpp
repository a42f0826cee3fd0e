// The built-in functions of the script language and their errors: 5 for an argument out of
// its range, 6 for a result out of range, 13 for a value of the wrong kind, 94 for Null
// where a value is needed, 7 for texts and arrays past the engine's bounds.
#include "builtins.h"

#include "builtin_support.h"
#include "conversions.h"
#include "date_builtins.h"
#include "format_builtins.h"
#include "script_error.h"

#include <QTime>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vb::script {

namespace {

// Checks the length before a value is made, so a text past the runtime's bound raises its error
// here. InputBox passes the host's answer through it, as nothing in the script limits how much is
// typed.
ScriptValue text(Runtime& runtime, QString value) {
    runtime.checkTextLength(value.size());
    return ScriptValue::text(std::move(value));
}

// A count or position argument: a whole number, Invalid procedure call (5) below `minimum`.
qint32 wholeArgument(const ScriptValue& value, qint32 minimum) {
    // The conversion comes first, so a value that is no number fails with longOf's own error, and
    // only a converted number is held against `minimum`.
    const qint32 number = longOf(value);
    if (number < minimum)
        invalidArgument();
    return number;
}

// Accepts 0 and 1, the values of vbBinaryCompare and vbTextCompare; any other number is error 5.
// The callers ask for it before they look for Null texts, so a bad mode is an error even when the
// answer would have been Null.
Qt::CaseSensitivity compareMode(const ScriptValue& value) {
    const qint32 mode = longOf(value);
    if (mode != 0 && mode != 1)
        invalidArgument();
    return mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// --- Numbers ----------------------------------------------------------------------------

ScriptValue mathFunction(Arguments a, double (*function)(double)) {
    // Null passes through as the result and is not an error here, unlike in the conversions, which
    // go through nullIsInvalid.
    if (a[0].isNull())
        return a[0];
    // A result too large for a Double comes back from the library as infinity, and checkedReal
    // turns it into Overflow: Exp(1000) raises 6 instead of giving a value the script could go on
    // using.
    return checkedReal(function(numberOf(a[0])));
}

ScriptValue builtinAbs(Runtime&, Arguments a) {
    const ScriptValue value = numericOf(a[0]);
    switch (value.type()) {
    case ScriptType::Null:
        return value;
    case ScriptType::Integer:
        // Widened to 64 bits before the sign is dropped: the absolute value of -32768 is 32768,
        // which a 16-bit Integer cannot hold. The Long case below does the same for -2147483648.
        return wholeNumber(std::abs(qint64(value.integerValue())), false);
    case ScriptType::Long:
        return wholeNumber(std::abs(qint64(value.longValue())), true);
    case ScriptType::Single:
        return ScriptValue::single(std::abs(value.singleValue()));
    case ScriptType::Byte:
        return value;
    case ScriptType::Currency:
        // The smallest 64-bit number has no positive counterpart, so std::abs of it is undefined;
        // it is refused before the call.
        if (value.currencyValue() == std::numeric_limits<qint64>::min())
            throw ScriptError(ScriptErrorNumber::Overflow);
        return ScriptValue::currency(std::abs(value.currencyValue()));
    default:
        return ScriptValue::real(std::abs(value.doubleValue()));
    }
}

ScriptValue builtinAtn(Runtime&, Arguments a) {
    return mathFunction(a, [](double x) { return std::atan(x); });
}
ScriptValue builtinCos(Runtime&, Arguments a) {
    return mathFunction(a, [](double x) { return std::cos(x); });
}
ScriptValue builtinSin(Runtime&, Arguments a) {
    return mathFunction(a, [](double x) { return std::sin(x); });
}
ScriptValue builtinTan(Runtime&, Arguments a) {
    return mathFunction(a, [](double x) { return std::tan(x); });
}
ScriptValue builtinExp(Runtime&, Arguments a) {
    return mathFunction(a, [](double x) { return std::exp(x); });
}

ScriptValue builtinLog(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const double x = numberOf(a[0]);
    // Zero and negative numbers are stopped here, since std::log would give minus infinity or
    // not-a-number for them. For what is left the logarithm is finite, so the result needs no
    // checkedReal.
    if (x <= 0)
        invalidArgument();
    return ScriptValue::real(std::log(x));
}

ScriptValue builtinSqr(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const double x = numberOf(a[0]);
    // Zero is allowed, unlike in Log. A root is never further from 1 than its argument, so it
    // cannot overflow and goes out unchecked.
    if (x < 0)
        invalidArgument();
    return ScriptValue::real(std::sqrt(x));
}

// Int rounds down, Fix towards zero; whole numbers keep their type.
ScriptValue wholePart(const ScriptValue& argument, bool towardsZero) {
    const ScriptValue value = numericOf(argument);
    // The two roundings differ for negative numbers only: -2.5 becomes -2 with trunc (Fix) and -3
    // with floor (Int).
    auto cut = [towardsZero](double x) { return towardsZero ? std::trunc(x) : std::floor(x); };
    switch (value.type()) {
    case ScriptType::Null:
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Byte:
        return value;
    case ScriptType::Currency: {
        // A Currency is held as a count of ten-thousandths, and C++ division cuts towards zero,
        // which is already Fix. -2.5 is -25000: whole is -2 and rest -5000, so Fix gives -20000,
        // while Int takes one more off and gives -30000. Staying in integers avoids any rounding
        // through a Double.
        const qint64 whole = value.currencyValue() / 10000;
        const qint64 rest = value.currencyValue() % 10000;
        return ScriptValue::currency((rest < 0 && !towardsZero ? whole - 1 : whole) * 10000);
    }
    case ScriptType::Single:
        return ScriptValue::single(float(cut(double(value.singleValue()))));
    // A date is cut as the number it is stored as but stays a Date; without this case it would
    // fall to the default and come back as a Double.
    case ScriptType::Date:
        return ScriptValue::date(cut(value.doubleValue()));
    default:
        return ScriptValue::real(cut(value.doubleValue()));
    }
}

ScriptValue builtinInt(Runtime&, Arguments a) {
    return wholePart(a[0], false);
}
ScriptValue builtinFix(Runtime&, Arguments a) {
    return wholePart(a[0], true);
}

ScriptValue builtinSgn(Runtime&, Arguments a) {
    const double x = numberOf(a[0]);
    return ScriptValue::integer(x > 0 ? 1 : (x < 0 ? -1 : 0));
}

ScriptValue builtinRnd(Runtime& runtime, Arguments a) {
    // An empty optional tells the generator that no argument was given, which keeps Rnd apart from
    // Rnd(0). The generator belongs to the runtime and is the one Randomize seeds, so the two
    // calls work on the same sequence.
    std::optional<double> argument;
    if (!a.empty())
        argument = numberOf(a[0]);
    return ScriptValue::single(float(runtime.random.next(argument)));
}

ScriptValue builtinRandomize(Runtime& runtime, Arguments a) {
    // Without an argument the seed is the host clock's time of day, to the millisecond. The empty
    // value returned is never used in an expression, as the table marks Randomize as
    // StatementOnly.
    runtime.random.randomize(a.empty() ? secondsSinceMidnight(runtime) : numberOf(a[0]));
    return {};
}

ScriptValue builtinRound(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    // Read after the Null test but before the type is looked at: Round(Null, -1) is Null, while
    // Round(True, -1) raises 5.
    const qint32 decimals = a.size() > 1 ? wholeArgument(a[1], 0) : 0;
    if (a[0].type() == ScriptType::Boolean)
        return a[0]; // a truth value is already whole, and stays a truth value
    const ScriptValue value = numericOf(a[0]);
    if (value.type() == ScriptType::Integer || value.type() == ScriptType::Long ||
        value.type() == ScriptType::Byte)
        return value;
    if (value.type() == ScriptType::Currency) {
        // A Currency has four decimals and no more, so from four on there is nothing to round.
        if (decimals >= 4)
            return value;
        // The stored count is divided until the wanted last digit stands before the point,
        // rounded, and scaled back. For 2.345 to two decimals: 23450 / 100 is 234.5, the even
        // neighbour is 234, and 234 * 100 / 10000 is 2.34, which currencyOf turns into a Currency
        // again.
        return ScriptValue::currency(currencyOf(ScriptValue::real(
            roundHalfEven(double(value.currencyValue()) / std::pow(10.0, 4 - decimals)) *
            std::pow(10.0, 4 - decimals) / 10000.0)));
    }
    const double x = numberOf(value);
    // A Double carries about 15 to 17 significant digits, so a request for more than 15 decimals
    // leaves the number as it is.
    if (decimals > 15)
        return ScriptValue::real(x);
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    // The product may overflow to infinity, and from 1e15 on it has used up nearly all the digits
    // of a Double, so rounding could only add noise. Round(1e10, 6) would scale to 1e16 and
    // returns its number unchanged.
    if (!std::isfinite(scaled) || std::abs(scaled) >= 1e15)
        return ScriptValue::real(x);
    // Halves go to the even neighbour: 0.125 to two decimals scales to 12.5, rounds to 12 and
    // gives 0.12.
    const double rounded = roundHalfEven(scaled) / scale;
    if (value.type() == ScriptType::Single)
        return ScriptValue::single(float(rounded));
    return ScriptValue::real(rounded);
}

// --- Conversions ------------------------------------------------------------------------

ScriptValue nullIsInvalid(const ScriptValue& value) {
    // Called around an argument before it is converted, so that Null raises 94 whatever the
    // conversion itself would do with it. It returns the reference it was given, which lets it
    // stand inside the conversion's call.
    if (value.isNull())
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    return value;
}

ScriptValue builtinCInt(Runtime&, Arguments a) {
    return ScriptValue::integer(integerOf(nullIsInvalid(a[0])));
}
ScriptValue builtinCLng(Runtime&, Arguments a) {
    return ScriptValue::longInteger(longOf(nullIsInvalid(a[0])));
}
ScriptValue builtinCDbl(Runtime&, Arguments a) {
    return ScriptValue::real(numberOf(nullIsInvalid(a[0])));
}

ScriptValue builtinCSng(Runtime&, Arguments a) {
    const double x = numberOf(nullIsInvalid(a[0]));
    // Tested while still a Double, because converting a number beyond the range of float is
    // undefined in C++ and could not be detected afterwards.
    if (std::abs(x) > double(std::numeric_limits<float>::max()))
        throw ScriptError(ScriptErrorNumber::Overflow);
    return ScriptValue::single(float(x));
}

ScriptValue builtinCStr(Runtime&, Arguments a) {
    return ScriptValue::text(textOf(nullIsInvalid(a[0])));
}
ScriptValue builtinCBool(Runtime&, Arguments a) {
    return ScriptValue::boolean(booleanOf(nullIsInvalid(a[0])));
}
ScriptValue builtinCByte(Runtime&, Arguments a) {
    return ScriptValue::byte(byteOf(nullIsInvalid(a[0])));
}
ScriptValue builtinCCur(Runtime&, Arguments a) {
    return ScriptValue::currency(currencyOf(nullIsInvalid(a[0])));
}

// RGB(red, green, blue): each 0 to 255 (larger values count as 255), as one Long.
ScriptValue builtinRGB(Runtime&, Arguments a) {
    qint32 colour = 0;
    // Runs from blue down to red, so red ends in the lowest byte: RGB(1, 2, 3) is 3 * 65536 + 2 *
    // 256 + 1 = 197121. With each part capped at 255 the largest result is 16777215, well within a
    // Long.
    for (int i = 2; i >= 0; --i) {
        const qint32 part = longOf(nullIsInvalid(a[size_t(i)]));
        if (part < 0)
            invalidArgument();
        colour = colour * 256 + std::min(part, 255);
    }
    return ScriptValue::longInteger(colour);
}

// Hex and Oct: an Integer as 16 bits, anything else as 32 bits, negative numbers in
// two's complement.
ScriptValue radixText(const ScriptValue& argument, int base) {
    if (argument.isNull())
        return argument;
    const ScriptValue value = numericOf(argument);
    quint32 bits = 0;
    // The type decides the width, so the same number can give two texts: -1 as an Integer is cut
    // to 16 bits and gives FFFF in Hex, and as a Long it gives FFFFFFFF. The unsigned casts keep
    // QString::number from writing a minus sign.
    if (value.type() == ScriptType::Integer)
        bits = quint16(value.integerValue());
    else if (value.type() == ScriptType::Byte)
        bits = value.byteValue();
    else
        bits = quint32(longOf(value));
    return ScriptValue::text(QString::number(bits, base).toUpper());
}

ScriptValue builtinHex(Runtime&, Arguments a) {
    return radixText(a[0], 16);
}
ScriptValue builtinOct(Runtime&, Arguments a) {
    return radixText(a[0], 8);
}

ScriptValue builtinAsc(Runtime&, Arguments a) {
    // Tested on the argument list itself, so a text part is not made into a value merely to learn
    // that it is not Null.
    if (a.isNull(0))
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    QString converted;
    const QStringView value = a.text(0, converted);
    if (value.isEmpty())
        invalidArgument();
    // The result is the first UTF-16 unit, up to 65535, which may not fit a 16-bit Integer; the
    // type is therefore left to wholeNumber. Asc and AscW share this function in the table.
    return wholeNumber(value[0].unicode(), false);
}

ScriptValue builtinChr(Runtime&, Arguments a) {
    const qint32 code = longOf(nullIsInvalid(a[0]));
    if (code < 0 || code > 255)
        invalidArgument();
    // The code is taken directly as a Unicode character, with no code page between: codes 128 to
    // 255 give the characters U+0080 to U+00FF.
    return ScriptValue::character(QChar(char16_t(code)));
}

ScriptValue builtinChrW(Runtime&, Arguments a) {
    const qint32 code = longOf(nullIsInvalid(a[0]));
    // Negative codes are accepted because a character past 32767 can be written as a signed 16-bit
    // number. The cast to quint16 wraps them: -32768 becomes 32768, and -1 becomes 65535, the same
    // character as ChrW(65535).
    if (code < -32768 || code > 65535)
        invalidArgument();
    return ScriptValue::text(QString(QChar(char16_t(quint16(code)))));
}

// --- Texts ------------------------------------------------------------------------------

// The part of `value`, the text of argument `index`, from `begin` with `count` characters,
// both within it: the argument's own text when that is all of it, a one-character text
// without allocating.
ScriptValue textPart(Arguments a, size_t index, QStringView value, qsizetype begin,
                     qsizetype count) {
    // Comes before the whole-text test, so a text that is one character long also takes this path.
    // `count` may be 0 further down, where nothing of `value` is read.
    if (count == 1)
        return ScriptValue::character(value[begin]);
    if (begin == 0 && count == value.size()) {
        // textValue gives null for a text part and for a number that was converted, as neither has
        // a text value to hand on; those go on to the cut below even when all of the text is
        // wanted.
        if (const ScriptValue* whole = a.textValue(index))
            return *whole;
    }
    return ScriptValue::textPart(value.sliced(begin, count));
}

// UCase and LCase. A text of ASCII characters, as typed answers and names mostly are, is
// changed by its letters alone, into one new text, or handed back as it is when no letter
// changes; any other text goes through the full case mapping.
ScriptValue caseChanged(Arguments a, bool upper) {
    if (a.isNull(0))
        return a[0];
    QString converted;
    const QStringView value = a.text(0, converted);
    const auto* units = reinterpret_cast<const char16_t*>(value.data());
    const qsizetype size = value.size();
    // The letters to change are the 26 that start here. The unsigned subtraction tests both ends
    // at once: for UCase, 'c' - 'a' is 2 and passes, while 'A' - 'a' is negative, wraps to a huge
    // number and fails.
    const char16_t firstChanged = upper ? u'a' : u'A';
    const auto changes = [firstChanged](char16_t unit) {
        return unsigned(unit - firstChanged) < 26u;
    };
    qsizetype first = 0;
    // Stops at the first unit that changes or is not ASCII. Everything before `first` is known to
    // stay as it is, which the copy below relies on.
    while (first < size && units[first] < 128 && !changes(units[first]))
        ++first;
    // No unit changes, which includes the empty text, so the argument's own text can be returned
    // without a new one.
    if (first == size)
        return textPart(a, 0, value, 0, size);
    // The rest is searched for other characters before anything is allocated. The full mapping may
    // change the length, as the German sharp s becomes SS in upper case, so it cannot write into a
    // result sized from the source.
    for (qsizetype i = first; i < size; ++i) {
        if (units[i] >= 128)
            return ScriptValue::text(upper ? value.toString().toUpper()
                                           : value.toString().toLower());
    }
    // A single letter, as a name's first is capitalised, comes from the engine's table.
    if (size == 1)
        return ScriptValue::character(QChar(char16_t(units[0] ^ 0x20)));
    // The new text starts uninitialized, so every unit must be written: the copy fills those
    // before `first`, and the loop fills the rest.
    QString result(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(result.data());
    std::copy(units, units + first, out);
    // Upper and lower case ASCII letters differ in the one bit 0x20, so the same flip serves both
    // directions: 'a' is 0x61 and becomes 0x41, 'A'.
    for (qsizetype i = first; i < size; ++i)
        out[i] = changes(units[i]) ? char16_t(units[i] ^ 0x20) : units[i];
    return ScriptValue::text(std::move(result));
}

ScriptValue builtinLCase(Runtime&, Arguments a) {
    return caseChanged(a, false);
}

ScriptValue builtinUCase(Runtime&, Arguments a) {
    return caseChanged(a, true);
}

ScriptValue builtinLeft(Runtime&, Arguments a) {
    // The count is checked before the text is tested for Null: Left(Null, -1) raises 5, and
    // Left(Null, 1) is Null. Right and Mid keep the same order.
    const qint32 count = wholeArgument(a[1], 0);
    if (a.isNull(0))
        return a[0];
    QString converted;
    const QStringView value = a.text(0, converted);
    // A count beyond the end is clipped to the length, and textPart then returns the argument's
    // own text when it has one.
    return textPart(a, 0, value, 0, std::min<qsizetype>(count, value.size()));
}

ScriptValue builtinRight(Runtime&, Arguments a) {
    const qint32 count = wholeArgument(a[1], 0);
    if (a.isNull(0))
        return a[0];
    QString converted;
    const QStringView value = a.text(0, converted);
    // Clipped first, so the start below cannot become negative. For "abc" and 2, two characters
    // are taken from index 1, giving "bc"; for a count of 9 all three are taken from index 0.
    const qsizetype taken = std::min<qsizetype>(count, value.size());
    return textPart(a, 0, value, value.size() - taken, taken);
}

ScriptValue builtinMid(Runtime&, Arguments a) {
    const qint32 start = wholeArgument(a[1], 1);
    // A missing count becomes the largest Long, which the minimum below cuts to what is left of
    // the text.
    const qint32 count = a.size() > 2 ? wholeArgument(a[2], 0) : std::numeric_limits<qint32>::max();
    if (a.isNull(0))
        return a[0];
    QString converted;
    const QStringView value = a.text(0, converted);
    // Must come before the cut: with a start further past the end, the remaining length would be
    // negative. It also covers an empty text, where even start 1 lies past the end.
    if (start > value.size())
        return ScriptValue::text(QString());
    const qsizetype begin = start - 1;
    // Positions in the script count from 1 and here from 0. Mid("hello", 4, 10) begins at 3, has 5
    // - 3 = 2 characters left and gives "lo".
    return textPart(a, 0, value, begin, std::min<qsizetype>(count, value.size() - begin));
}

ScriptValue builtinLen(Runtime&, Arguments a) {
    QString converted;
    // Counts the UTF-16 units of the text the argument would have in a concatenation, so a number
    // is measured by its written form: Len(123) is 3. Null gives Null.
    return a.isNull(0) ? a[0] : ScriptValue::longInteger(qint32(a.text(0, converted).size()));
}

ScriptValue trimmedSpaces(Arguments a, bool left, bool right) {
    if (a.isNull(0))
        return a[0];
    QString converted;
    const QStringView value = a.text(0, converted);
    const QStringView kept = withoutSpaces(value, left, right);
    // `kept` is a view into `value`, so the distance between their data pointers is where it
    // begins: for "  ab " that is 2, with a size of 2. When nothing is kept the start is 0, so no
    // pointer arithmetic depends on an empty view.
    return textPart(a, 0, value, kept.isEmpty() ? 0 : kept.data() - value.data(), kept.size());
}

ScriptValue builtinTrim(Runtime&, Arguments a) {
    return trimmedSpaces(a, true, true);
}
ScriptValue builtinLTrim(Runtime&, Arguments a) {
    return trimmedSpaces(a, true, false);
}
ScriptValue builtinRTrim(Runtime&, Arguments a) {
    return trimmedSpaces(a, false, true);
}

// The first place of `find`, which is not empty, in `text` at or after `from`; -1 when there
// is none. The texts a learner's program searches are short: a direct scan is found at once,
// where the library's general search first sets up for long texts. Long texts go to it.
qsizetype placeOf(QStringView text, QStringView find, qsizetype from) {
    constexpr qsizetype ShortText = 512;
    if (text.size() > ShortText)
        return text.indexOf(find, from, Qt::CaseSensitive);
    const auto* units = reinterpret_cast<const char16_t*>(text.data());
    const auto* wanted = reinterpret_cast<const char16_t*>(find.data());
    const qsizetype length = find.size();
    // The last index at which `find` still fits. It is negative when `find` is longer than the
    // text, so the loop does not run and the answer is -1. As `i` never passes it, the inner
    // comparison cannot read beyond the text.
    const qsizetype last = text.size() - length;
    // Reads the first unit without a test, which is why `find` must not be empty; the callers deal
    // with an empty one beforehand.
    const char16_t first = wanted[0];
    for (qsizetype i = from; i <= last; ++i) {
        if (units[i] != first)
            continue;
        qsizetype matched = 1; // a word is a few characters: compared here, not by a call
        while (matched < length && units[i + matched] == wanted[matched])
            ++matched;
        if (matched == length)
            return i;
    }
    return -1;
}

// The last place of `find`, which is not empty, in `text` starting at or before `from`, where
// `find` fits from `from` on; -1 when there is none. Scanned here for short texts, as placeOf.
qsizetype lastPlaceOf(QStringView text, QStringView find, qsizetype from) {
    constexpr qsizetype ShortText = 512;
    if (text.size() > ShortText)
        return text.lastIndexOf(find, from, Qt::CaseSensitive);
    // The downward loop has no upper limit of its own, so it is the caller who must make `find`
    // fit at `from`. InStrRev does so by subtracting the length of `find` from the last position
    // allowed.
    Q_ASSERT(from + find.size() <= text.size());
    const auto* units = reinterpret_cast<const char16_t*>(text.data());
    const auto* wanted = reinterpret_cast<const char16_t*>(find.data());
    const qsizetype length = find.size();
    const char16_t first = wanted[0];
    for (qsizetype i = from; i >= 0; --i) {
        if (units[i] != first)
            continue;
        qsizetype matched = 1;
        while (matched < length && units[i + matched] == wanted[matched])
            ++matched;
        if (matched == length)
            return i;
    }
    return -1;
}

// The first place of `find`, which is not empty, in `text` at or after `from`, by `mode`.
Q_ALWAYS_INLINE qsizetype placeOf(QStringView text, QStringView find, qsizetype from,
                                  Qt::CaseSensitivity mode) {
    // The direct scan compares exact units, so it serves case-sensitive searches only; others go
    // to Qt whatever the length of the text.
    return mode == Qt::CaseSensitive ? placeOf(text, find, from) : text.indexOf(find, from, mode);
}

// InStr(text, find) or InStr(start, text, find[, compare]).
ScriptValue builtinInStr(Runtime&, Arguments a) {
    qint32 start = 1;
    size_t first = 0;
    // The number of arguments decides their meaning: with two the text comes first, and with three
    // or four the start does. A compare mode can therefore be given only together with a start.
    if (a.size() >= 3) {
        start = wholeArgument(nullIsInvalid(a[0]), 1);
        first = 1;
    }
    const Qt::CaseSensitivity mode = a.size() == 4 ? compareMode(a[3]) : Qt::CaseSensitive;
    if (a.isNull(first) || a.isNull(first + 1))
        return ScriptValue::null();
    QString convertedText;
    QString convertedFind;
    const QStringView text = a.text(first, convertedText);
    const QStringView find = a.text(first + 1, convertedFind);
    // Comes before the test for an empty `find`, so InStr("", "") is 0, since start 1 is already
    // past the end of an empty text.
    if (start > text.size())
        return ScriptValue::longInteger(0);
    if (find.isEmpty())
        return ScriptValue::longInteger(start);
    // The search counts from 0 and the script from 1, so adding 1 also turns "not found", -1, into
    // 0. InStr(3, "banana", "an") searches from index 2, finds index 3 and returns 4.
    return ScriptValue::longInteger(qint32(placeOf(text, find, start - 1, mode) + 1));
}

ScriptValue builtinInStrRev(Runtime&, Arguments a) {
    // -1 stands for the end of the text and is also what a missing start means. Zero and anything
    // below -1 are refused.
    const qint32 start = a.size() > 2 ? longOf(a[2]) : -1;
    if (start == 0 || start < -1)
        invalidArgument();
    const Qt::CaseSensitivity mode = a.size() > 3 ? compareMode(a[3]) : Qt::CaseSensitive;
    if (a.isNull(0) || a.isNull(1))
        return ScriptValue::null();
    QString convertedText;
    QString convertedFind;
    const QStringView text = a.text(0, convertedText);
    const QStringView find = a.text(1, convertedFind);
    // The number of leading characters that count: a match must lie wholly within the first `last`
    // characters.
    const qsizetype last = start == -1 ? text.size() : start;
    if (last > text.size())
        return ScriptValue::longInteger(0);
    if (find.isEmpty())
        return ScriptValue::longInteger(qint32(last));
    // Without this test `from` would be negative, and Qt's lastIndexOf takes a negative position
    // as counted from the end of the text.
    if (find.size() > last)
        return ScriptValue::longInteger(0);
    // The rightmost index at which a match still ends by `last`. InStrRev("banana", "an", 4) looks
    // only at "bana": `from` is 4 - 2 = 2, index 2 does not match, index 1 does, and the result is
    // 2.
    const qsizetype from = last - find.size();
    const qsizetype place = mode == Qt::CaseSensitive ? lastPlaceOf(text, find, from)
                                                      : text.lastIndexOf(find, from, mode);
    return ScriptValue::longInteger(qint32(place + 1));
}

// Replace(text, find, with[, start[, count[, compare]]]): the text from `start` on, with
// up to `count` (all for -1) occurrences replaced.
ScriptValue builtinReplace(Runtime& runtime, Arguments a) {
    const qint32 start = a.size() > 3 ? wholeArgument(a[3], 1) : 1;
    const qint32 count = a.size() > 4 ? longOf(a[4]) : -1;
    if (count < -1)
        invalidArgument();
    const Qt::CaseSensitivity mode = a.size() > 5 ? compareMode(a[5]) : Qt::CaseSensitive;
    if (a.isNull(0) || a.isNull(1) || a.isNull(2))
        return ScriptValue::null();
    QString convertedSource;
    QString convertedFind;
    QString convertedWith;
    // Everything before `start` is left out of the result, not just out of the search. A start
    // past the end gives an empty view.
    const QStringView source = a.text(0, convertedSource).mid(start - 1);
    const QStringView find = a.text(1, convertedFind);
    const QStringView with = a.text(2, convertedWith);
    // placeOf needs a text to look for, so an empty `find` is sorted out before the call. A count
    // of 0 skips the search too, and both cases end as "nothing to replace".
    qsizetype at = find.isEmpty() || count == 0 ? -1 : placeOf(source, find, 0, mode);
    // Nothing to replace: the text from `start` on, the argument's own text when that is all of
    // it.
    if (at < 0) {
        // Work is charged only when a search really went through the text; the two cases that
        // skipped it cost nothing here.
        if (!find.isEmpty() && count != 0)
            runtime.chargeWork(source.size());
        if (const ScriptValue* whole = a.textValue(0); whole && start == 1)
            return *whole;
        return ScriptValue::textPart(source);
    }
    QString result;
    result.reserve(source.size());
    qsizetype from = 0;
    qint32 done = 0;
    while (at >= 0) {
        // The length is checked before the pieces are added, so a replacement that multiplies the
        // text is stopped before the memory for it is taken.
        runtime.checkTextLength(result.size() + (at - from) + with.size());
        result += source.mid(from, at - from);
        result += with;
        // The search goes on behind the match, so matches do not overlap and the inserted text is
        // never searched itself. Replace("aXbX", "X", "--", 1, 1) adds "a" and "--", stops after
        // one, and then adds the rest, "bX", giving "a--bX".
        from = at + find.size();
        // With count -1 this is never equal, as `done` only grows from 0, so all matches are
        // replaced. A count of 0 has already returned above.
        if (++done == count)
            break;
        at = placeOf(source, find, from, mode);
    }
    runtime.checkTextLength(result.size() + (source.size() - from));
    result += source.mid(from);
    runtime.chargeWork(result.size());
    return ScriptValue::text(std::move(result));
}

ScriptValue builtinSpace(Runtime& runtime, Arguments a) {
    const qint32 count = wholeArgument(nullIsInvalid(a[0]), 0);
    // Checked and charged before the text is built, so a huge count fails without allocating.
    runtime.checkTextLength(count);
    runtime.chargeWork(count);
    return ScriptValue::text(QString(count, QLatin1Char(' ')));
}

ScriptValue builtinString(Runtime& runtime, Arguments a) {
    const qint32 count = wholeArgument(nullIsInvalid(a[0]), 0);
    // Only a Null character gives Null; a Null count has already raised 94, and a negative one 5.
    if (a[1].isNull())
        return a[1];
    QChar character;
    if (a[1].isString()) {
        if (a[1].stringValue().isEmpty())
            invalidArgument();
        // Only the first character of a text counts: String(3, "ab") is "aaa". A number is taken
        // as a character code instead, so String(3, 42) is "***".
        character = a[1].stringValue()[0];
    } else {
        const qint32 code = longOf(a[1]);
        if (code < 0 || code > 255)
            invalidArgument();
        character = QChar(char16_t(code));
    }
    runtime.checkTextLength(count);
    runtime.chargeWork(count);
    return ScriptValue::text(QString(count, character));
}

ScriptValue builtinStrReverse(Runtime&, Arguments a) {
    if (a.isNull(0))
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    QString converted;
    // toString gives a text of its own, so reversing it in place leaves the argument as it was.
    QString value = a.text(0, converted).toString();
    std::reverse(value.begin(), value.end());
    return ScriptValue::text(std::move(value));
}

ScriptValue builtinStrComp(Runtime&, Arguments a) {
    const Qt::CaseSensitivity mode = a.size() > 2 ? compareMode(a[2]) : Qt::CaseSensitive;
    if (a.isNull(0) || a.isNull(1))
        return ScriptValue::null();
    QString convertedFirst;
    QString convertedSecond;
    const int order = a.text(0, convertedFirst).compare(a.text(1, convertedSecond), mode);
    // Qt promises only the sign of a comparison, not its size, so it is brought to the -1, 0 or 1
    // that scripts test for.
    return ScriptValue::integer(order < 0 ? -1 : (order > 0 ? 1 : 0));
}

ScriptValue textArray(Runtime& runtime, std::span<const QStringView> items) {
    // The upper bound is the size less one, so an empty list makes an array from 0 to -1, for
    // which UBound returns -1.
    ScriptValue result = makeArray(runtime, {ScriptArray::Dimension{0, qint32(items.size()) - 1}});
    ScriptArray& array = result.mutableArray();
    for (size_t i = 0; i < items.size(); ++i)
        array.storeItem(qint64(i), ScriptValue::textPart(items[i]));
    return result;
}

ScriptValue textArray(Runtime& runtime, const QStringList& items) {
    ScriptValue result = makeArray(runtime, {ScriptArray::Dimension{0, qint32(items.size()) - 1}});
    ScriptArray& array = result.mutableArray();
    for (qsizetype i = 0; i < items.size(); ++i)
        array.storeItem(i, ScriptValue::text(items[i]));
    return result;
}

// Split(text[, delimiter[, limit[, compare]]]): the parts between the delimiters, each made
// once from where it lies in the text, as a new array from 0.
ScriptValue builtinSplit(Runtime& runtime, Arguments a) {
    // A Null delimiter is an error, while a Null text is the result further down, and only after
    // limit and compare mode have been checked.
    if (a.size() > 1 && a.isNull(1))
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    QString convertedDelimiter;
    const QStringView delimiter = a.size() > 1 ? a.text(1, convertedDelimiter) : QStringView(u" ");
    const qint32 limit = a.size() > 2 ? longOf(a[2]) : -1;
    if (limit < -1)
        invalidArgument();
    const Qt::CaseSensitivity mode = a.size() > 3 ? compareMode(a[3]) : Qt::CaseSensitive;
    if (a.isNull(0))
        return a[0];
    QString convertedSource;
    const QStringView source = a.text(0, convertedSource);
    // Holds views into the source, not texts, with room for 32 before it needs the heap. The array
    // must be made before this function returns, since `convertedSource` may own the characters.
    QVarLengthArray<QStringView, 32> items;
    // An empty text gives an array without elements, not one that holds an empty text.
    if (source.isEmpty() || limit == 0)
        return textArray(runtime, items);
    // An empty delimiter would be found at every position without moving `from` on, so it is
    // settled here: the whole text is the only element.
    if (delimiter.isEmpty())
        return textArray(runtime, std::span(&source, 1));
    qsizetype from = 0;
    // One place is kept for the remainder added after the loop: Split("a,b,c", ",", 2) cuts off
    // "a", stops, and leaves "b,c" as the second part. With limit 1 the loop does not run at all.
    while (limit == -1 || items.size() < limit - 1) {
        const qsizetype at = source.indexOf(delimiter, from, mode);
        if (at < 0)
            break;
        items.append(source.mid(from, at - from));
        from = at + delimiter.size();
        // Checked while the parts are collected, so a long text full of delimiters is stopped
        // before the list itself takes up the memory.
        if (items.size() > runtime.limits.maxArrayElements)
            throw ScriptError(ScriptErrorNumber::OutOfMemory);
    }
    // Added even when nothing is left, so a text that ends in a delimiter has an empty last part:
    // "a," gives "a" and "".
    items.append(source.mid(from));
    return textArray(runtime, items);
}

ScriptValue builtinJoin(Runtime& runtime, Arguments a) {
    if (!a[0].isArray() || a[0].arrayValue()->dimensionCount() != 1)
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    const QString delimiter = a.size() > 1 ? textOf(nullIsInvalid(a[1])) : QStringLiteral(" ");
    const ScriptArray& array = *a[0].arrayValue();
    QString result;
    for (qint64 i = 0; i < array.size(); ++i) {
        const QString item = textOf(array.item(i));
        // Checked before the item is added, so the result does not grow past the bound first. An
        // array without elements skips the loop and gives an empty text.
        runtime.checkTextLength(result.size() + item.size() + delimiter.size());
        if (i > 0)
            result += delimiter;
        result += item;
    }
    runtime.chargeWork(result.size());
    return ScriptValue::text(std::move(result));
}

// Filter(texts, find[, include[, compare]]): the texts of a one-dimensional array that hold
// `find` (or, with include False, that do not), as a new array from 0.
ScriptValue builtinFilter(Runtime& runtime, Arguments a) {
    // Null is tested before the array, so a Null first argument raises 94 and not the Type
    // mismatch that other values which are no array get.
    if (a[0].isNull() || a[1].isNull())
        throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
    if (!a[0].isArray() || a[0].arrayValue()->dimensionCount() != 1)
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    const QString find = textOf(a[1]);
    const bool include = a.size() > 2 ? booleanOf(nullIsInvalid(a[2])) : true;
    const Qt::CaseSensitivity mode = a.size() > 3 ? compareMode(a[3]) : Qt::CaseSensitive;
    const ScriptArray& array = *a[0].arrayValue();
    QStringList kept;
    for (qint64 i = 0; i < array.size(); ++i) {
        const QString item = textOf(array.item(i));
        // One comparison serves both directions: with include False an item is kept when it does
        // not contain `find`. Of "pear" and "plum", searching for "ea" keeps "pear", or "plum"
        // with False.
        if (item.contains(find, mode) == include)
            kept.append(item);
    }
    runtime.chargeWork(array.size());
    return textArray(runtime, kept);
}

// Escape writes every character but letters, digits and @*_+-./ as %XX, or %uXXXX beyond
// 255; Unescape reads them back and leaves a "%" that starts neither as it is.
ScriptValue builtinEscape(Runtime& runtime, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const QString source = textOf(a[0]);
    QString result;
    for (const QChar c : source) {
        // Works on single UTF-16 units: a space becomes %20, U+00E9 becomes %E9 and U+20AC becomes
        // %u20AC. The "u" is added outside toUpper because Unescape recognises only a small one.
        const char16_t u = c.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                           (u >= '0' && u <= '9') || QStringView(u"@*_+-./").contains(c);
        if (plain)
            result += c;
        else if (u < 256)
            result += QStringLiteral("%%1").arg(uint(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += QStringLiteral("%u") +
                      QStringLiteral("%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
        // Checked after each character, so the text can pass the bound by six characters at most
        // before it is stopped.
        runtime.checkTextLength(result.size());
    }
    return ScriptValue::text(std::move(result));
}

ScriptValue builtinUnescape(Runtime&, Arguments a) {
    if (a[0].isNull())
        return a[0];
    const QString source = textOf(a[0]);
    // Reads exactly `digits` hexadecimal digits at `at` and returns false when the text ends
    // before them. Signs are looked for separately because toUInt would take "+4" as the number 4.
    auto hexValue = [&source](qsizetype at, int digits, uint& value) {
        if (at + digits > source.size())
            return false;
        bool ok = false;
        value = source.mid(at, digits).toUInt(&ok, 16);
        return ok && !source.mid(at, digits).contains(QLatin1Char('+')) &&
               !source.mid(at, digits).contains(QLatin1Char('-'));
    };
    // Never longer than the source, as each step turns one, three or six characters into one; that
    // is why there is no length check as in Escape.
    QString result;
    for (qsizetype i = 0; i < source.size(); ++i) {
        uint value = 0;
        if (source[i] == QLatin1Char('%')) {
            // The long form is tried first. It covers six characters, as in %u0041, so `i` moves
            // on by 5 and the loop adds the last one; the short form moves by 2 for its three.
            if (i + 1 < source.size() && source[i + 1] == QLatin1Char('u') &&
                hexValue(i + 2, 4, value)) {
                result += QChar(char16_t(value));
                i += 5;
                continue;
            }
            if (hexValue(i + 1, 2, value)) {
                result += QChar(char16_t(value));
                i += 2;
                continue;
            }
        }
        // A "%" that starts no valid code ends up here like any other character, so "100%" stays
        // as it is.
        result += source[i];
    }
    return ScriptValue::text(std::move(result));
}

// --- Values and arrays ------------------------------------------------------------------

ScriptValue builtinIsNumeric(Runtime&, Arguments a) {
    return ScriptValue::boolean(isNumericValue(a[0]));
}
ScriptValue builtinIsEmpty(Runtime&, Arguments a) {
    return ScriptValue::boolean(a[0].isEmpty());
}
ScriptValue builtinIsNull(Runtime&, Arguments a) {
    return ScriptValue::boolean(a[0].isNull());
}
ScriptValue builtinIsArray(Runtime&, Arguments a) {
    return ScriptValue::boolean(a[0].isArray());
}
ScriptValue builtinIsObject(Runtime&, Arguments a) {
    return ScriptValue::boolean(a[0].isObject());
}

ScriptValue builtinVarType(Runtime&, Arguments a) {
    // Indexed by the order of ScriptType, as is the name table in TypeName: a new or moved type
    // must be placed in both. The numbers are those of the vb constants below, and the array's
    // 8204 is vbArray + vbVariant, 8192 + 12.
    static constexpr qint16 kCodes[] = {0, 1, 11, 2, 3, 4, 5, 7, 6, 17, 8, 9, 8204};
    return ScriptValue::integer(kCodes[int(a[0].type())]);
}

ScriptValue builtinTypeName(Runtime&, Arguments a) {
    static const char* const kNames[] = {"Empty",  "Null",   "Boolean",  "Integer",  "Long",
                                         "Single", "Double", "Date",     "Currency", "Byte",
                                         "String", "Object", "Variant()"};
    // An object variable that refers to nothing still has the type Object, so the table would say
    // "Object"; it is caught first. VarType makes no such difference and gives 9 for both.
    if (a[0].isObject() && !a[0].objectValue())
        return ScriptValue::text(QStringLiteral("Nothing"));
    return ScriptValue::text(QString::fromLatin1(kNames[int(a[0].type())]));
}

const ScriptArray::Dimension& dimensionArgument(Arguments a) {
    if (!a[0].isArray())
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    const ScriptArray& array = *a[0].arrayValue();
    // Scripts count dimensions from 1, and the first is meant when none is given. The range is
    // checked before the number is used as an index from 0.
    const qint32 dimension = a.size() > 1 ? longOf(a[1]) : 1;
    if (dimension < 1 || dimension > array.dimensionCount())
        throw ScriptError(ScriptErrorNumber::SubscriptOutOfRange);
    // The reference points into the argument's array, so it is good only while that argument
    // lives; UBound and LBound read one number from it at once.
    return array.dimension(dimension - 1);
}

ScriptValue builtinUBound(Runtime&, Arguments a) {
    return ScriptValue::longInteger(dimensionArgument(a).upper);
}

ScriptValue builtinLBound(Runtime&, Arguments a) {
    return ScriptValue::longInteger(dimensionArgument(a).lower);
}

ScriptValue builtinArray(Runtime& runtime, Arguments a) {
    // Array() without arguments is valid and gives the bounds 0 to -1, an array without elements.
    ScriptValue result = makeArray(runtime, {ScriptArray::Dimension{0, qint32(a.size()) - 1}});
    ScriptArray& array = result.mutableArray();
    for (size_t i = 0; i < a.size(); ++i)
        array.storeItem(qint64(i), a[i]);
    return result;
}

// --- Boxes ------------------------------------------------------------------------------

ScriptValue builtinInputBox(Runtime& runtime, Arguments a) {
    // All arguments are converted before the clock is read, so an error in one appears before any
    // box does, and the conversion counts as the script's own time.
    const QString prompt = textOf(a[0]);
    const QString title = a.size() > 1 ? textOf(a[1]) : QString();
    const QString defaultText = a.size() > 2 ? textOf(a[2]) : QString();
    ScriptHost& host = runtime.host();
    const qint64 before = host.monotonicMilliseconds();
    QString answer = host.inputBox(prompt, title, defaultText);
    // The time the box was open is handed to the runtime to be left out, so a slow answer is not
    // held against the script. A monotonic clock is used, as a change of the system's time must
    // not distort the difference.
    runtime.excludeTime(host.monotonicMilliseconds() - before);
    return text(runtime, std::move(answer));
}

ScriptValue builtinMsgBox(Runtime& runtime, Arguments a) {
    const QString prompt = textOf(a[0]);
    const qint32 buttons = a.size() > 1 ? longOf(a[1]) : 0;
    const QString title = a.size() > 2 ? textOf(a[2]) : QString();
    ScriptHost& host = runtime.host();
    const qint64 before = host.monotonicMilliseconds();
    // The answer reaches the script as a number to compare with vbOK (1) to vbNo (7). Without a
    // second argument `buttons` is 0, which is vbOKOnly.
    const int answer = host.messageBox(prompt, buttons, title);
    runtime.excludeTime(host.monotonicMilliseconds() - before);
    return ScriptValue::integer(qint16(answer));
}

// The upper limit for a built-in that takes as many values as the call gives; Array uses it.
constexpr int kMany = std::numeric_limits<int>::max();

} // namespace

// This and the tests below recognise a built-in by its function, not its name. The functions are
// local to this namespace, so code elsewhere cannot compare with them itself.
bool isTextConversion(const Builtin& builtin) {
    return builtin.function == builtinCStr;
}

bool isCharacterOfCode(const Builtin& builtin) {
    return builtin.function == builtinChr;
}

// True for Mid with two arguments as well as with three; the entry says nothing about a particular
// call.
bool isCharacterScan(const Builtin& builtin) {
    return builtin.function == builtinMid;
}

// One test for two functions: `left` chooses whether the entry is compared with Left or with
// Right. isCaseChange does the same with `upper`.
bool isTextCut(const Builtin& builtin, bool left) {
    return builtin.function == (left ? builtinLeft : builtinRight);
}

bool isCaseChange(const Builtin& builtin, bool upper) {
    return builtin.function == (upper ? builtinUCase : builtinLCase);
}

// Returns a view into the text it was given, so that text must outlive the result. Only the space
// character is removed; tabs and line ends stay.
QStringView withoutSpaces(QStringView text, bool left, bool right) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Both loops stop where begin and end meet, so a text of spaces only ends as an empty view:
    // for three spaces begin runs to 3 and the second loop has nothing to do.
    while (left && begin < end && text[begin] == u' ')
        ++begin;
    while (right && end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool isTextLength(const Builtin& builtin) {
    return builtin.function == builtinLen;
}

// Both flags are set on every call, also when the result is false. Trim sets both, LTrim only
// `left` and RTrim only `right`, ready to be passed to withoutSpaces.
bool isSpaceTrim(const Builtin& builtin, bool& left, bool& right) {
    left = builtin.function == builtinTrim || builtin.function == builtinLTrim;
    right = builtin.function == builtinTrim || builtin.function == builtinRTrim;
    return left || right;
}

// Each entry gives the name, the least and the most arguments, the function and where it may
// stand. The functions read their required arguments without looking at the count, as RGB reads
// three, so the limits must be checked before a call and a minimum here must match what its
// function reads.
std::vector<Builtin> builtinFunctions() {
    return {
        {"Abs", 1, 1, builtinAbs},
        {"Array", 0, kMany, builtinArray},
        {"Asc", 1, 1, builtinAsc},
        {"AscW", 1, 1, builtinAsc},
        {"Atn", 1, 1, builtinAtn},
        {"CBool", 1, 1, builtinCBool, BuiltinUse::ValueOnly},
        {"CByte", 1, 1, builtinCByte, BuiltinUse::ValueOnly},
        {"CCur", 1, 1, builtinCCur, BuiltinUse::ValueOnly},
        {"CDbl", 1, 1, builtinCDbl, BuiltinUse::ValueOnly},
        {"Chr", 1, 1, builtinChr},
        {"ChrW", 1, 1, builtinChrW},
        {"CInt", 1, 1, builtinCInt, BuiltinUse::ValueOnly},
        {"CLng", 1, 1, builtinCLng, BuiltinUse::ValueOnly},
        {"Cos", 1, 1, builtinCos},
        {"CSng", 1, 1, builtinCSng, BuiltinUse::ValueOnly},
        {"CStr", 1, 1, builtinCStr, BuiltinUse::ValueOnly},
        {"Escape", 1, 1, builtinEscape},
        {"Exp", 1, 1, builtinExp},
        {"Filter", 2, 4, builtinFilter},
        {"Fix", 1, 1, builtinFix},
        {"Hex", 1, 1, builtinHex},
        {"InputBox", 1, 5, builtinInputBox},
        {"InStr", 2, 4, builtinInStr},
        {"InStrRev", 2, 4, builtinInStrRev},
        {"Int", 1, 1, builtinInt},
        {"IsArray", 1, 1, builtinIsArray},
        {"IsEmpty", 1, 1, builtinIsEmpty},
        {"IsNull", 1, 1, builtinIsNull},
        {"IsNumeric", 1, 1, builtinIsNumeric},
        {"IsObject", 1, 1, builtinIsObject},
        {"Join", 1, 2, builtinJoin},
        {"LBound", 1, 2, builtinLBound},
        {"LCase", 1, 1, builtinLCase},
        {"Left", 2, 2, builtinLeft},
        {"Len", 1, 1, builtinLen},
        {"Log", 1, 1, builtinLog},
        {"LTrim", 1, 1, builtinLTrim},
        {"Mid", 2, 3, builtinMid},
        {"MsgBox", 1, 5, builtinMsgBox},
        {"Oct", 1, 1, builtinOct},
        {"Randomize", 0, 1, builtinRandomize, BuiltinUse::StatementOnly},
        {"Replace", 3, 6, builtinReplace},
        {"RGB", 3, 3, builtinRGB},
        {"Right", 2, 2, builtinRight},
        {"Rnd", 0, 1, builtinRnd},
        {"Round", 1, 2, builtinRound},
        {"RTrim", 1, 1, builtinRTrim},
        {"Sgn", 1, 1, builtinSgn},
        {"Sin", 1, 1, builtinSin},
        {"Space", 1, 1, builtinSpace},
        {"Split", 1, 4, builtinSplit},
        {"Sqr", 1, 1, builtinSqr},
        {"StrComp", 2, 3, builtinStrComp},
        {"String", 2, 2, builtinString},
        {"StrReverse", 1, 1, builtinStrReverse},
        {"Tan", 1, 1, builtinTan},
        {"Trim", 1, 1, builtinTrim},
        {"TypeName", 1, 1, builtinTypeName},
        {"UBound", 1, 2, builtinUBound},
        {"UCase", 1, 1, builtinUCase},
        {"Unescape", 1, 1, builtinUnescape},
        {"VarType", 1, 1, builtinVarType},
    };
}

std::vector<std::pair<QString, ScriptValue>> builtinConstants() {
    auto number = [](qint16 value) { return ScriptValue::integer(value); };
    // For plain Latin-1 literals. vbNullChar is built from a QChar instead, because a C string
    // ends at its first zero character and would come out empty.
    auto text = [](const char* value) { return ScriptValue::text(QString::fromLatin1(value)); };
    return {
        {QStringLiteral("vbCrLf"), text("\r\n")},
        {QStringLiteral("vbNewLine"), text("\r\n")},
        {QStringLiteral("vbCr"), text("\r")},
        {QStringLiteral("vbLf"), text("\n")},
        {QStringLiteral("vbTab"), text("\t")},
        {QStringLiteral("vbNullString"), text("")},
        {QStringLiteral("vbNullChar"), ScriptValue::text(QString(QChar(0)))},
        {QStringLiteral("vbTrue"), number(-1)},
        {QStringLiteral("vbFalse"), number(0)},
        {QStringLiteral("vbOKOnly"), number(0)},
        {QStringLiteral("vbOKCancel"), number(1)},
        {QStringLiteral("vbAbortRetryIgnore"), number(2)},
        {QStringLiteral("vbYesNoCancel"), number(3)},
        {QStringLiteral("vbYesNo"), number(4)},
        {QStringLiteral("vbRetryCancel"), number(5)},
        {QStringLiteral("vbCritical"), number(16)},
        {QStringLiteral("vbQuestion"), number(32)},
        {QStringLiteral("vbExclamation"), number(48)},
        {QStringLiteral("vbInformation"), number(64)},
        {QStringLiteral("vbOK"), number(1)},
        {QStringLiteral("vbCancel"), number(2)},
        {QStringLiteral("vbAbort"), number(3)},
        {QStringLiteral("vbRetry"), number(4)},
        {QStringLiteral("vbIgnore"), number(5)},
        {QStringLiteral("vbYes"), number(6)},
        {QStringLiteral("vbNo"), number(7)},
        {QStringLiteral("vbBinaryCompare"), number(0)},
        {QStringLiteral("vbTextCompare"), number(1)},
        {QStringLiteral("vbEmpty"), number(0)},
        {QStringLiteral("vbNull"), number(1)},
        {QStringLiteral("vbInteger"), number(2)},
        {QStringLiteral("vbLong"), number(3)},
        {QStringLiteral("vbSingle"), number(4)},
        {QStringLiteral("vbDouble"), number(5)},
        {QStringLiteral("vbDate"), number(7)},
        {QStringLiteral("vbString"), number(8)},
        {QStringLiteral("vbObject"), number(9)},
        {QStringLiteral("vbBoolean"), number(11)},
        {QStringLiteral("vbCurrency"), number(6)},
        {QStringLiteral("vbByte"), number(17)},
        {QStringLiteral("vbVariant"), number(12)},
        {QStringLiteral("vbUseDefault"), number(-2)},
        {QStringLiteral("vbArray"), number(8192)},
    };
}

BuiltinTable::BuiltinTable()
    : functions_(builtinFunctions()) {
    // All entries must be in the vector before the index is built: the index holds pointers to the
    // elements, and a later insertion could move them and leave those pointers dangling.
    for (std::vector<Builtin> more : {dateBuiltins(), formatBuiltins()})
        functions_.insert(functions_.end(), more.begin(), more.end());
    // Sized once: every engine makes this table as it starts.
    functionIndex_.reserve(qsizetype(functions_.size()));
    // Keys are stored in lower case, which makes names in a script independent of case as long as
    // the lookups pass lower case too.
    for (const Builtin& builtin : functions_)
        functionIndex_.insert(QString::fromLatin1(builtin.name).toLower(), &builtin);
    for (auto& [name, value] : builtinConstants())
        constants_.insert(name.toLower(), value);
    // Added after the general constants, so a date constant with the same name would replace the
    // earlier one.
    for (auto& [name, value] : dateConstants())
        constants_.insert(name.toLower(), value);
}

const Builtin* BuiltinTable::function(const QString& lowerCaseName) const {
    // An unknown name gives null, the default value of a pointer. The name is not lowered here, so
    // one with a capital letter is never found.
    return functionIndex_.value(lowerCaseName);
}

const ScriptValue* BuiltinTable::constant(const QString& lowerCaseName) const {
    const auto found = constants_.constFind(lowerCaseName);
    // Points at the value inside the table, with no copy made, so it is good only as long as the
    // table lives and is not changed. Null means there is no such constant, which keeps that apart
    // from a constant with an empty value.
    return found == constants_.constEnd() ? nullptr : &found.value();
}

} // namespace vb::script
