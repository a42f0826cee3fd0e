// The number systems window's results: column sums, long multiplication and division,
// directed numbers, sequences and temperatures.
#include "topics/numbers/number_systems_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The digit a character stands for; any other character counts 0.
int digitValue(QChar c) {
    // A minus sign also counts 0, so it adds nothing to the column it stands in.
    return c.isDigit() ? c.digitValue() : 0;
}

// Equal widths let the column loops reach the same place in every number by index: "132" at width
// 4 becomes "0132". A text longer than the width comes back uncut, so callers pass the widest
// length.
QString padded(const QString& text, qsizetype width) {
    return text.trimmed().rightJustified(width, QLatin1Char('0'));
}

// An empty list gives 0, so the column loop that follows it makes no pass.
qsizetype widestOf(const QStringList& texts) {
    qsizetype widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, text.size());
    return widest;
}

} // namespace

// Str leaves a sign place before a number that is not negative. Trimming it off makes the text's
// length the number of columns for such a number.
QString numberSystemsDigits(std::int32_t n) {
    return vb::Str(n).trimmed();
}

// Works on the digits of the texts, not on the values. For 95 + 17 the units make 12, so 1 is
// carried into column 2; the tens make 9 + 1 + 1 = 11, but that carry leaves the widest number and
// is not listed.
QList<ColumnCarry> numberSystemsAdditionCarries(const QList<std::int32_t>& numbers) {
    QStringList texts;
    for (const std::int32_t n : numbers)
        texts.append(numberSystemsDigits(n));
    const qsizetype width = widestOf(texts);
    for (QString& text : texts)
        text = padded(text, width);

    QList<ColumnCarry> carries;
    int carry = 0;
    for (qsizetype column = 1; column <= width; ++column) {
        int sum = carry;
        for (const QString& text : texts)
            sum += digitValue(text[width - column]);
        // With many numbers the carry can be more than 1: a column sum of 34 carries 3.
        carry = sum >= 10 ? sum / 10 : 0;
        if (carry != 0 && column < width)
            carries.append({static_cast<int>(column + 1), carry});
    }
    return carries;
}

// Finds the marks from the finished result instead of borrowing step by step: the bottom digit
// plus the result digit is what the top digit must have been worth. In 2700 - 132 = 2568 the
// hundreds give 1 + 5 = 6 in place of 7, the tens 3 + 6 = 9 in place of 0 and the units 2 + 8 = 10
// in place of 0. This reading needs top >= bottom >= 0, which also keeps the result within the
// width.
QList<BorrowMark> numberSystemsBorrowMarks(std::int32_t top, std::int32_t bottom) {
    const QString topText = numberSystemsDigits(top);
    const QString bottomText = numberSystemsDigits(bottom);
    const qsizetype width = std::max(topText.size(), bottomText.size());
    const QString paddedTop = padded(topText, width);
    const QString paddedBottom = padded(bottomText, width);
    const QString paddedResult =
        padded(numberSystemsDigits(static_cast<std::int32_t>(top - bottom)), width);

    QList<BorrowMark> marks;
    for (qsizetype offset = width - 1; offset >= 0; --offset) {
        const qsizetype at = width - 1 - offset;
        const int topDigit = digitValue(paddedTop[at]);
        const int lent = digitValue(paddedBottom[at]) + digitValue(paddedResult[at]);
        // A top digit that has lent itself down to 0 gets no mark, such as the 1 of 100 - 5, where
        // the leftmost column gives 0 + 0.
        if (lent != 0 && topDigit != lent)
            marks.append({static_cast<int>(offset), lent});
    }
    return marks;
}

// The sum is worked in 64 bits, so it cannot wrap before checkedLong receives it.
QString numberSystemsSumLine(std::int32_t a, std::int32_t b, std::int32_t c) {
    return FormatValue(static_cast<float>(a), 0) + QStringLiteral(" + ") +
           FormatValue(static_cast<float>(b), 0) + QStringLiteral(" + ") +
           FormatValue(static_cast<float>(c), 0) + QStringLiteral(" = ") +
           vb::Str(vb::checkedLong(static_cast<std::int64_t>(a) + b + c)).trimmed();
}

QString numberSystemsDifferenceLine(std::int32_t a, std::int32_t b) {
    return FormatValue(static_cast<float>(a), 0) + QStringLiteral(" - ") +
           FormatValue(static_cast<float>(b), 0) + QStringLiteral(" = ") +
           vb::Str(vb::checkedLong(static_cast<std::int64_t>(a) - b)).trimmed();
}

// For 2527 × 1234 the rows are 2527000, 505400, 75810 and 10108. A 0 in the multiplier still makes
// a row, of value 0, so the rows match the digits one to one.
QList<MultiplicationRow> numberSystemsMultiplicationRows(std::int32_t multiplicand,
                                                         std::int32_t multiplier) {
    const QString multiplierText = numberSystemsDigits(multiplier);
    const QString multiplicandText = numberSystemsDigits(multiplicand);
    const qsizetype digits = multiplierText.size();
    QList<MultiplicationRow> rows;
    for (qsizetype i = 0; i < digits; ++i) {
        MultiplicationRow row;
        row.zeros = static_cast<int>(digits - 1 - i);
        std::int64_t placeValue = digitValue(multiplierText[i]);
        for (int k = 0; k < row.zeros; ++k)
            placeValue *= 10;
        row.placeValue = vb::checkedLong(placeValue);
        // The product is taken in 64 bits because two 32-bit factors can pass the 32-bit range:
        // 2527 × 2000000 is 5054000000.
        row.value = vb::checkedLong(static_cast<std::int64_t>(multiplicand) * row.placeValue);
        // The spaces after the bracket and after the times sign are the sign places of Str, so
        // neither call is trimmed.
        row.explanation = QStringLiteral("[") + vb::Str(row.value) + QStringLiteral(" = ") +
                          multiplicandText + QLatin1Char(' ') + Times + vb::Str(row.placeValue) +
                          QStringLiteral(" ] No. zeros r.h.s ") +
                          vb::CStr(static_cast<std::int32_t>(row.zeros));
        rows.append(row);
    }
    return rows;
}

QString numberSystemsRowsSumText(int rows) {
    return QStringLiteral("[Sum of") + vb::Str(static_cast<std::int32_t>(rows)) +
           QStringLiteral(" rows above.]");
}

// The product is the sum of the rows themselves, so this line agrees with the rows shown above it:
// 2527000 + 505400 + 75810 + 10108 = 3118318.
QString numberSystemsProductLine(std::int32_t multiplicand, std::int32_t multiplier) {
    std::int64_t sum = 0;
    for (const MultiplicationRow& row : numberSystemsMultiplicationRows(multiplicand, multiplier))
        sum += row.value;
    return numberSystemsDigits(multiplicand) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
           numberSystemsDigits(multiplier) + QStringLiteral(" = ") +
           vb::Str(vb::checkedLong(sum)).trimmed();
}

// For 45656 ÷ 17 the first partial dividend is 45, giving 2 remainder 11. Bringing down 6, 5 and 6
// then gives the partials 116, 145 and 96 with quotients 6, 8 and 5, so the quotients read 2685
// and the last remainder is 11.
QList<DivisionStage> numberSystemsDivisionStages(std::int32_t divisor, std::int32_t dividend) {
    QList<DivisionStage> stages;
    if (divisor == 0)
        return stages;
    // The stages work on sizes without signs. Widening comes before abs because the lowest 32-bit
    // number has no positive partner in 32 bits.
    const std::int64_t d = std::abs(static_cast<std::int64_t>(divisor));
    const QString dividendText = QString::number(std::abs(static_cast<std::int64_t>(dividend)));
    const QString divisorText = QString::number(d);
    const auto stageOf = [&](const QString& broughtDown, std::int64_t partial) {
        DivisionStage stage;
        stage.broughtDown = broughtDown;
        stage.partial = static_cast<std::int32_t>(partial);
        stage.quotient = static_cast<std::int32_t>(partial / d);
        stage.remainder = static_cast<std::int32_t>(partial - stage.quotient * d);
        stage.explanation = QString::number(stage.partial) + QLatin1Char(' ') + Divide +
                            QLatin1Char(' ') + divisorText + QStringLiteral(" = ") +
                            QString::number(stage.quotient) + QStringLiteral(" remainder ") +
                            QString::number(stage.remainder);
        return stage;
    };

    qsizetype used = 0;
    for (qsizetype k = 1; k <= dividendText.size(); ++k) {
        const std::int64_t part = dividendText.left(k).toLongLong();
        // A leading part equal to the divisor is passed over: 170 ÷ 17 starts at 170, not 17, and
        // has one stage with quotient 10.
        if (part > d) {
            stages.append(stageOf(dividendText.left(k), part));
            used = k;
            break;
        }
    }
    // The loop below reads the last stage, so it must not run when no leading part was large
    // enough.
    if (stages.isEmpty())
        return stages;
    for (; used < dividendText.size(); ++used) {
        const QString digit = dividendText.mid(used, 1);
        // Bringing a digit down puts it in the units after the remainder: remainder 11 and digit 6
        // make 10 × 11 + 6 = 116.
        stages.append(stageOf(digit, 10LL * stages.last().remainder + digitValue(digit[0])));
    }
    return stages;
}

// Division drops the fraction towards zero, and the remainder takes the dividend's sign: -7 by 2
// gives -3 and -1. Widening matters for the lowest 32-bit number divided by -1, whose quotient
// does not fit 32 bits.
QString numberSystemsWholeQuotient(std::int32_t divisor, std::int32_t dividend) {
    if (divisor == 0)
        return {};
    return QString::number(static_cast<std::int64_t>(dividend) / divisor);
}

QString numberSystemsRemainder(std::int32_t divisor, std::int32_t dividend) {
    if (divisor == 0)
        return {};
    return FormatValue(static_cast<float>(static_cast<std::int64_t>(dividend) % divisor), 0);
}

QString numberSystemsQuotientLine(std::int32_t divisor, std::int32_t dividend) {
    if (divisor == 0)
        return {};
    // Two decimals of the quotient of the exact numbers: a Single would lose the last digits
    // of a nine-digit dividend.
    const double quotient = static_cast<double>(dividend) / divisor;
    QString quotientText = FormatValue(static_cast<float>(quotient), 0);
    // Quotients smaller than 0.1 in size keep FormatValue's text; the rest get two decimals here.
    // The ".00" is cut before the bracket is added, since with a closing bracket the text would no
    // longer end in it: -45 ÷ 2 gives "(-22.50)", -10 ÷ 5 gives "(-2)".
    if (std::abs(quotient) >= 0.1) {
        quotientText = QString::number(std::abs(quotient), 'f', 2);
        if (quotientText.endsWith(QStringLiteral(".00")))
            quotientText.chop(3);
        if (quotient < 0)
            quotientText = QStringLiteral("(-") + quotientText + QLatin1Char(')');
    }
    return numberSystemsDigits(dividend) + QLatin1Char(' ') + Divide + QLatin1Char(' ') +
           numberSystemsDigits(divisor) + QStringLiteral(" = ") + quotientText;
}

DecimalPlaces numberSystemsDecimalPlaces(float value) {
    DecimalPlaces result;
    const QString text = vb::Str(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Exponent form has no places to count: its decimal point is not the number's.
    if (point < 0 || text.contains(QLatin1Char('E')))
        return result;
    result.hasPoint = true;
    result.places = static_cast<int>(text.size() - point - 1);
    // Joining the parts on either side of the point and reading them with Val drops leading zeros,
    // so 0.05 gives 5 with 2 places.
    result.digits = vb::Str(vb::Val(text.left(point) + text.mid(point + 1)));
    return result;
}

QString numberSystemsSignPrefix(float value) {
    return value > 0 ? QStringLiteral("+") : QString();
}

QString numberSystemsDirectedOperand(float value) {
    return FormatDecimalKeepingFigures(value, -1);
}

double numberSystemsDirectedResult(float x, float y, bool addition) {
    // Widening a Single directly would bring its binary error along (63.2 becomes about
    // 63.2000008) and the answer would show it, so both numbers pass through asShown first.
    const double a = vb::asShown(x);
    const double b = vb::asShown(y);
    return addition ? a + b : a - b;
}

QString numberSystemsDirectedResultText(double result) {
    return FormatDecimal(result, -1);
}

namespace {

// A plain number without the zeros the two-decimal form pads its decimals with ("63.20" reads
// "63.2", "(-1.50)" "(-1.5)"); a number in exponent form as it is.
QString withoutPaddedZeros(const QString& text) {
    // Zeros at the end of an exponent, or of a number without a point, are part of the value:
    // stripping "100" would leave "1".
    if (text.contains(u'E') || !text.contains(u'.'))
        return text;
    // The closing bracket comes off first so that the zeros are at the end of the text, and goes
    // back on last.
    const bool bracketed = text.endsWith(u')');
    QString number = bracketed ? text.chopped(1) : text;
    while (number.endsWith(u'0'))
        number.chop(1);
    // When all the decimals were zeros the point is left over: "5.00" has become "5.".
    if (number.endsWith(u'.'))
        number.chop(1);
    return bracketed ? number + u')' : number;
}

} // namespace

QString numberSystemsDirectedNumber(float value) {
    return withoutPaddedZeros(numberSystemsDirectedOperand(value));
}

QString numberSystemsDirectedAnswerText(double result) {
    return withoutPaddedZeros(numberSystemsExactDifferenceText(result));
}

QString numberSystemsDirectedAnswer(float x, float y, bool addition) {
    const double answer = numberSystemsDirectedResult(x, y, addition);
    const QString answerText = numberSystemsDirectedAnswerText(answer);
    const auto signedText = [](float v) {
        return numberSystemsSignPrefix(v) + numberSystemsDirectedNumber(v);
    };
    // After the operator a signed operand stands in brackets, so that two signs never stand
    // together: +5 - (+3), as (-3) is bracketed already.
    const QString second =
        y > 0 ? QStringLiteral("(") + signedText(y) + QStringLiteral(")") : signedText(y);
    const QString answerSign = answer > 0 ? QStringLiteral("+") : QString();
    return QStringLiteral("Answer = ") + signedText(x) +
           (addition ? QStringLiteral(" + ") : QStringLiteral(" - ")) + second +
           QStringLiteral(" = ") + answerSign + answerText;
}

namespace {

// The decimals a number entered as a Single has (2.1449: 4, 3: 0), at most nine.
int decimalsOf(double value) {
    // Tries 0, 1, 2... places and takes the first whose rounding gives the value back within the
    // tolerance. The tolerance grows with values above 1, since their binary error does too.
    // 2.1449 fails at 3 places (2.145) and fits at 4.
    for (int places = 0; places < 9; ++places) {
        const double scale = std::pow(10.0, places);
        if (std::fabs(std::round(value * scale) / scale - value) <=
            1e-9 * std::max(1.0, std::fabs(value)))
            return places;
    }
    // Nine also stands for no fit at 0 to 8 places, which numberSystemsExactDifferenceText relies
    // on when it compares with its limit.
    return 9;
}

double roundedTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(value * scale) / scale;
}

} // namespace

QString numberSystemsSequenceNumber(double value) {
    const QString shown = FormatValue(value, 0);
    const int places = decimalsOf(value);
    // FormatValue's text is kept only if it reads back as the value. 2.5 stays "2.50", while 0.125
    // has three places and is written out in full below.
    if (places <= 2 && std::fabs(ValueAsPrinted(shown) - value) < 1e-9)
        return shown;
    QString text = QString::number(std::fabs(value), 'f', places);
    return value < 0 ? QStringLiteral("(-") + text + QLatin1Char(')') : text;
}

QString numberSystemsExactDifferenceText(double difference) {
    constexpr int MostDecimals = 8;
    if (decimalsOf(difference) > MostDecimals)
        return FormatDecimal(difference, -1);
    return numberSystemsSequenceNumber(difference);
}

namespace {

// The decimals a printed number shows, its exponent counted ("(-0.13065)" 5, "13.50" 2, "7" 0,
// "1E-04" 4, "1.5E-30" 31).
int printedDecimals(const QString& text) {
    const qsizetype exponentAt = text.indexOf(u'E');
    const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    int decimals = 0;
    if (const qsizetype point = mantissa.indexOf(u'.'); point >= 0) {
        qsizetype end = point + 1;
        // Stops at the closing bracket of a negative number, so the bracket is not counted as a
        // decimal.
        while (end < mantissa.size() && mantissa.at(end).isDigit())
            ++end;
        decimals = static_cast<int>(end - point - 1);
    }
    if (exponentAt >= 0) {
        QString exponent = text.mid(exponentAt + 1);
        // With the bracket left on, toInt would fail and give 0.
        exponent.remove(u')');
        // A negative exponent adds places: "1.5E-30" has 1 + 30 = 31. A positive one can take the
        // count below 0, which the return raises to 0.
        decimals -= exponent.toInt();
    }
    return std::max(decimals, 0);
}

} // namespace

QString numberSystemsCheckSign(const QString& differenceText, const QString& yText,
                               const QString& xText) {
    // Added in whole units of the last decimal any of them shows: exact, as a learner adds.
    // Beyond ten decimals (an entry of 1E-30 beside 13.50) the difference could not be printed
    // with every decimal the entries give it.
    constexpr int MostDecimals = 10;
    const int places =
        std::max({printedDecimals(differenceText), printedDecimals(yText), printedDecimals(xText)});
    const double unit = std::pow(10.0, places);
    // Whole units a double holds exactly.
    constexpr double MostUnits = 1e15;
    const double largest =
        std::max({std::fabs(ValueAsPrinted(differenceText)), std::fabs(ValueAsPrinted(yText)),
                  std::fabs(ValueAsPrinted(xText))});
    // This must come before the conversion to whole units: a huge product would not fit the
    // integer that llround returns.
    if (places > MostDecimals || largest * unit > MostUnits)
        return QStringLiteral("≈");
    // Rounding to integers removes the binary error that would spoil a comparison of doubles. With
    // 11.48, 51.72 and 63.20 the unit is 100, and 1148 + 5172 = 6320 gives "=".
    const auto units = [&](const QString& text) {
        return std::llround(ValueAsPrinted(text) * unit);
    };
    return units(differenceText) + units(yText) == units(xText) ? QStringLiteral("=")
                                                                : QStringLiteral("≈");
}

SequenceTerms numberSystemsSequence(float firstTerm, float difference, int count) {
    SequenceTerms sequence;
    const double first = vb::asShown(firstTerm);
    const double step = vb::asShown(difference);
    const int places = std::max(decimalsOf(first), decimalsOf(step));
    const QString stepText = numberSystemsSequenceNumber(step);
    for (int i = 0; i < count; ++i) {
        // Each term is worked from the first one, not from the term before, so rounding errors do
        // not build up. The next term uses the same formula as the following pass, so a step's
        // result is the term that follows.
        const double term = roundedTo(first + i * step, places);
        const double next = roundedTo(first + (i + 1) * step, places);
        sequence.terms.append(term);
        sequence.termTexts.append(numberSystemsSequenceNumber(term));
        if (i + 1 < count)
            sequence.steps.append(sequence.termTexts.last() + QStringLiteral(" + ") + stepText +
                                  QStringLiteral(" = ") + numberSystemsSequenceNumber(next));
    }
    // The sum is n × first + step × n(n - 1) / 2: for -7 with step 3 and 4 terms, -28 + 18 = -10.
    // The step stands first in its product so that the whole of it is worked in double, not in
    // int.
    sequence.sum = roundedTo(count * first + step * count * (count - 1) / 2.0, places);
    sequence.sumText = numberSystemsSequenceNumber(sequence.sum);
    return sequence;
}

// The two branches undo each other: 100 °C gives 180 + 32 = 212 °F, and 212 °F gives 180 × 5/9 =
// 100 °C. The ratios are written with decimals because 9 / 5 in integers would be 1 and 5 / 9
// would be 0.
float numberSystemsConvertedTemperature(float temperature, bool inputInCelsius) {
    if (inputInCelsius)
        return static_cast<float>(temperature * (9.0 / 5.0) + 32);
    return static_cast<float>((temperature - 32) * (5.0 / 9.0));
}
