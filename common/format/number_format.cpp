// FormatValue and the formatters of plain numbers, angles and numbers in exponent form.
#include "number_format.h"

#include "common/format/digits_in_full.h"
#include "common/format/exponent_form.h"
#include "common/format/general_text.h"
#include "common/shared_state.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <limits>

namespace {

const QString DegreeSign = QStringLiteral("°");

QString bracketed(const QString& text) {
    return QStringLiteral("(-") + text + u')';
}

bool isWhole(float value) {
    return std::floor(value) == value;
}

// Below this magnitude a plain text would open with six zeros or more (0.0000001234567) and
// reads more easily in exponent form; from it up to 10^15 a general text is written plain. The
// Single nearest 10^-6 lies just below it: an entered 1E-06 counts as 10^-6.
constexpr double SmallestPlainMagnitude = static_cast<double>(1e-6f);

// A general text written with its digits in place where the magnitude has a plain form that
// fits: 8.100446E-05 reads 0.00008100446 and 1.2345E+07 reads 12345000, with the same figures,
// so that a learner reads the number without decoding an exponent and a step worked from it
// still holds. A magnitude below SmallestPlainMagnitude, or from 10^15 up, keeps its exponent.
QString plainWhereItFits(const QString& general, double magnitude) {
    if (!general.contains(u'E') || magnitude < SmallestPlainMagnitude ||
        NeedsExponentForm(magnitude))
        return general;
    QString digits = WithoutExponent(general);
    const qsizetype point = digits.startsWith(u'-') ? 1 : 0;
    if (digits.mid(point).startsWith(u'.'))
        digits.insert(point, u'0');
    return digits;
}

// The general text a short text falls back to for a tiny magnitude: a Single's own, and for a
// result computed in double a Single's 7 significant digits, so that the inputs' rounding does
// not show as digits (0.00005740833, not 0.0000574083267742584); plain where it fits.
QString smallGeneralText(float magnitude) {
    return plainWhereItFits(vb::CStr(magnitude), magnitude);
}
QString smallGeneralText(double magnitude) {
    return plainWhereItFits(vb::CStrSingleDigits(magnitude), magnitude);
}

// The decimals pattern of a short text. A double holds 15 significant figures: from 10^13 the
// second decimal, and from 10^14 the first, would be a padded 0 rather than a figure of the
// value (93333333333333.3, not 93333333333333.30). A Single's text pads its seventh figure with
// zeros at any size, as the pages have always shown it.
QString decimalsPattern(float) {
    return QStringLiteral("0.00");
}
QString decimalsPattern(double magnitude) {
    if (magnitude >= 1e14)
        return QStringLiteral("0");
    if (magnitude >= 1e13)
        return QStringLiteral("0.0");
    return QStringLiteral("0.00");
}

// The short text of a magnitude (ValueFormatRule with plain 0), of a Single or a double.
template <typename Number>
QString shortText(Number magnitude) {
    QString text = vb::Format(magnitude, decimalsPattern(magnitude));
    if (text.endsWith(QStringLiteral(".00")))
        text.chop(3);
    else if (text.endsWith(QStringLiteral(".0")) && magnitude >= 1e13)
        text.chop(2);
    // The comparisons read the text, so 0.099, which shows as 0.10, keeps two decimals.
    if (vb::Val(text) < 0.1)
        text = vb::CStr(vb::Round(magnitude, 3));
    if (vb::Val(text) < 0.0001)
        text = smallGeneralText(magnitude);
    return text;
}

// A plain number's decimals ("0.0#######": 2.5, 0.0025); a magnitude too small for them to
// show reads in its general text (2.8E-27), never as a false 0.0.
template <typename Number>
QString decimalsText(Number magnitude) {
    const QString text = vb::Format(magnitude, QStringLiteral("0.0#######"));
    return vb::Val(text) == 0 ? smallGeneralText(magnitude) : text;
}

// The exponent form of a huge magnitude or one below the Single range, with a Single's digits:
// the values behind it were entered or computed as Singles.
QString exponentText(double magnitude) {
    return vb::CStrSingleDigits(magnitude);
}

// Whether a double lies beyond what a Single holds, above its range or below its normal values.
bool beyondSingle(double value) {
    const double magnitude = std::fabs(value);
    return magnitude > std::numeric_limits<float>::max() ||
           (magnitude != 0 && magnitude < std::numeric_limits<float>::min());
}

} // namespace

bool NeedsExponentForm(double value) {
    // The Single nearest 10^15 lies just below it: an entered 1E15 counts as 10^15.
    constexpr double ExponentFormFrom = static_cast<double>(1e15f);
    return std::fabs(value) >= ExponentFormFrom;
}

QString FormatValue(float value, std::int16_t plain) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const float magnitude = std::fabs(value);
    QString text;
    if (NeedsExponentForm(magnitude))
        text = exponentText(magnitude);
    else if (plain != 0)
        text = plainWhereItFits(vb::CStr(magnitude), magnitude);
    else
        text = shortText(magnitude);
    text = text.trimmed();
    return value < 0 ? bracketed(text) : text;
}

QString PlainWhereItFits(const QString& text, double magnitude) {
    return plainWhereItFits(text, magnitude);
}

QString FormatGeneral(float value) {
    return plainWhereItFits(vb::CStr(value), std::fabs(value));
}

QString FormatGeneralOfDouble(double value) {
    return plainWhereItFits(vb::CStrSingleDigits(value), std::fabs(value));
}

QString FormatValueOfStatedResult(float value) {
    const QString text = FormatValue(std::fabs(value), 0);
    return value < 0 && std::isfinite(value) ? u'-' + text : text;
}

QString FormatDecimal(float value, std::int16_t plain) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const float magnitude = std::fabs(value);
    QString text;
    if (FullPrecision != False)
        text = DigitsInFull(magnitude);
    else if (isWhole(magnitude) || plain != 0)
        text = FormatValue(magnitude, 0);
    else
        text = decimalsText(magnitude);
    text = text.trimmed();
    return value < 0 ? bracketed(text) : text;
}

template <std::same_as<double> Double>
QString FormatValue(Double value, std::int16_t plain) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const double magnitude = std::fabs(value);
    QString text;
    if (beyondSingle(magnitude) || NeedsExponentForm(magnitude))
        text = exponentText(magnitude);
    else if (plain != 0)
        text = plainWhereItFits(vb::CStr(magnitude), magnitude);
    else
        text = shortText(magnitude);
    return value < 0 ? bracketed(text) : text;
}
template QString FormatValue<double>(double value, std::int16_t plain);

template <std::same_as<double> Double>
QString FormatDecimal(Double value, std::int16_t plain) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const double magnitude = std::fabs(value);
    QString text;
    if (beyondSingle(magnitude) || NeedsExponentForm(magnitude))
        text = exponentText(magnitude);
    else if (FullPrecision != False)
        text = vb::CStr(magnitude);
    else if (std::floor(magnitude) == magnitude || plain != 0)
        text = FormatValue(magnitude, 0);
    else
        text = decimalsText(magnitude);
    return value < 0 ? bracketed(text) : text;
}
template QString FormatDecimal<double>(double value, std::int16_t plain);

QString FormatDecimalKeepingFigures(float value, std::int16_t plain) {
    const QString text = FormatDecimal(value, plain);
    if (!std::isfinite(value))
        return text;
    QString magnitudeText = text;
    if (magnitudeText.startsWith(QStringLiteral("(-")))
        magnitudeText = magnitudeText.mid(2).chopped(1);
    const double magnitude = std::fabs(vb::asShown(value));
    if (vb::Val(magnitudeText) == magnitude)
        return text;
    const QString figures = DigitsInFull(std::fabs(value));
    return value < 0 ? bracketed(figures) : figures;
}

void FormatDecimal(float value, QString& result, std::int16_t plain) {
    result = FormatDecimal(value, plain);
}

QString FormatAngle(float value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    if (FullPrecision != False || isWhole(value))
        return DigitsInFull(value) + DegreeSign;
    const QString twoDecimals = vb::Format(value, QStringLiteral("0.00"));
    // An angle that is not zero never reads as none: a small one shows its own figures, as a
    // small result does (0.0003945°).
    if (value != 0 && twoDecimals.toDouble() == 0)
        return FormatValueOfStatedResult(value) + DegreeSign;
    return twoDecimals + DegreeSign;
}

void FormatAngle(float value, QString& result) {
    result = FormatAngle(value);
}

QString FormatScientific(float value) {
    return vb::Format(value, QStringLiteral("Scientific"));
}

void FormatScientific(float value, QString& result) {
    result = FormatScientific(value);
}
