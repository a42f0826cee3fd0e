// The unit formatters, each a table of prefix steps over one shared rule.
#include "unit_format.h"

#include "common/format/digits_in_full.h"
#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

const QString Micro = QStringLiteral("µ");
const QString DegreeSign = QStringLiteral("°");

enum class Sign { Dropped, Minus, Signed };
enum class Test { AtLeast, Above, Otherwise };

// One prefix of a quantity: the condition the magnitude (the value, when signed) must meet,
// the factor the number is multiplied by, and the prefixed unit written after it.
struct PrefixStep {
    Test test;
    float bound;
    double factor;
    QString unit;
};

using PrefixSteps = std::vector<PrefixStep>;

bool meets(const PrefixStep& step, double compared) {
    switch (step.test) {
    case Test::AtLeast:
        return compared >= step.bound;
    case Test::Above:
        return compared > step.bound;
    case Test::Otherwise:
        return true;
    }
    return true;
}

// The place in the table of the first step the value meets (the last when it meets none).
std::size_t chosenStep(const PrefixSteps& steps, double compared) {
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (meets(steps[k], compared))
            return k;
    }
    return steps.size() - 1;
}

// The bounds are Single constants: a double within the Single range meets them as its Single
// does, so that 0.001 A is 1mA, not 1000µA below the Single 0.001.
double comparedValue(double value) {
    const bool single = std::fabs(value) <= std::numeric_limits<float>::max();
    return single ? static_cast<double>(static_cast<float>(value)) : value;
}

// The number of a value in one prefix step by FormatValue, or nothing where it has no plain
// text there: too large for the prefix (or, for a Single, beyond its range) or too small for
// the digits shown, where FormatValue would turn to exponent form (5E-05).
template <typename Number>
std::optional<QString> numberInStep(Number shown, const PrefixStep& step, std::int16_t plain) {
    const double product = static_cast<double>(shown) * step.factor;
    // A Single's product is judged as the Single it is shown as: an entered 1E18 V is 1E15 kV.
    if (!std::is_same_v<Number, double> && std::fabs(product) > std::numeric_limits<float>::max())
        return std::nullopt;
    const auto shownProduct = static_cast<Number>(product);
    if (NeedsExponentForm(shownProduct))
        return std::nullopt;
    QString number = FormatValue(shownProduct, plain);
    if (number.contains(u'E'))
        return std::nullopt;
    return number;
}

// The value a number text of FormatValue reads as (its brackets around a minus read too).
double readNumber(const QString& number) {
    if (number.startsWith(QStringLiteral("(-")))
        return -vb::Val(number.mid(2));
    return vb::Val(number);
}

// The shared rule of the prefix formatters with FullPrecision off, for a Single or for a result
// computed in double (its number written by FormatValue's double form). The prefix is chosen
// for the number as it reads once rounded: 999.996 ohms reads 1000 as ohms, so it is 1k. A
// value with no plain text in its prefix is written in the base unit instead, where FormatValue
// gives it its exponent form: a huge one (5.773503E+29V, not 27 digits of kV, and a huge
// negative capacitance that no Single holds in pF) and one below the smallest prefix's digits
// (1E-16A, never a prefix and an exponent together).
template <typename Number>
QString prefixedText(Number value, Sign sign, const QString& baseUnit, const PrefixSteps& steps,
                     std::int16_t plain = 0) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const Number shown = sign == Sign::Signed ? value : std::fabs(value);
    std::size_t step = chosenStep(steps, comparedValue(shown));
    std::optional<QString> number = numberInStep(shown, steps[step], plain);
    if (number) {
        const double rounded = readNumber(*number) / steps[step].factor;
        const std::size_t larger = chosenStep(steps, comparedValue(rounded));
        if (larger < step) {
            step = larger;
            number = numberInStep(shown, steps[step], plain);
        }
    }
    const QString text = number ? *number + steps[step].unit : FormatValue(shown, plain) + baseUnit;
    return sign == Sign::Minus && value < 0 ? u'-' + text : text;
}

// The smallest pico value read with two decimals (0.10p); below it FormatValue would keep only
// one or two figures (0.014pV), so such a value is written in the base unit in exponent form.
constexpr float SmallestPico = 1e-13f;

// The steps below milli: micro, nano and pico, then the base unit below what pico shows;
// 0 itself reads in micro (0µV).
PrefixSteps withSmallPrefixes(PrefixSteps steps, const QString& unit) {
    steps.push_back({Test::AtLeast, 1e-6f, 1e6, Micro + unit});
    steps.push_back({Test::AtLeast, 1e-9f, 1e9, u'n' + unit});
    steps.push_back({Test::AtLeast, SmallestPico, 1e12, u'p' + unit});
    steps.push_back({Test::Above, 0.0f, 1.0, unit});
    steps.push_back({Test::Otherwise, 0.0f, 1e6, Micro + unit});
    return steps;
}

// The quantities of the unit from 1, milli from 0.001, then micro, nano and pico.
template <typename Number>
QString unitMilliMicroText(Number value, Sign sign, const QString& unit) {
    return prefixedText(
        value, sign, unit,
        withSmallPrefixes(
            {{Test::AtLeast, 1.0f, 1.0, unit}, {Test::AtLeast, 1e-3f, 1e3, u'm' + unit}}, unit));
}

bool fullPrecision() {
    return FullPrecision != False;
}

// Every digit a Single shows, written out in full; a double beyond a Single's range keeps the
// general text of its seven significant digits.
template <typename Number>
QString digitsInFull(Number value) {
    if (std::fabs(static_cast<double>(value)) > std::numeric_limits<float>::max())
        return vb::CStrSingleDigits(static_cast<double>(value));
    return DigitsInFull(static_cast<float>(value));
}

// The full-precision text: every digit in the base unit, with the row's sign handling.
template <typename Number>
QString fullText(Number value, Sign sign, const QString& unit) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    if (sign == Sign::Signed)
        return digitsInFull(value) + unit;
    const QString text = digitsInFull(std::fabs(value)) + unit;
    return sign == Sign::Minus && value < 0 ? u'-' + text : text;
}

// A single-unit quantity: FormatValue of the signed value and its unit.
template <typename Number>
QString singleUnitText(Number value, const QString& unit) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    return FormatValue(value, 0) + unit;
}

template <typename Number>
bool isWhole(Number value) {
    return std::floor(value) == value;
}

// The figures a small number shows, where three decimals would leave a shunt of 0.6 milliohms
// reading 0.001R or 1.47 watt-hours reading 0.001kWh: below 0.1, three significant figures
// (0.000600R, 0.00147kWh), the trailing zeros kept only as figures of a rounding (0.05R stays
// 0.05R). Down to a millionth; below that the exponent form of FormatValue stays.
constexpr double SmallNumber = 0.1;
constexpr double SmallestFiguredNumber = 1e-6;
constexpr int SmallNumberFigures = 3;

// The number of a magnitude below SmallNumber with its three figures, or nothing where it is
// outside that range or rounds up to it.
std::optional<QString> smallNumberWithFigures(double magnitude) {
    if (!(magnitude >= SmallestFiguredNumber && magnitude < SmallNumber))
        return std::nullopt;
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = SmallNumberFigures - 1 - exponent;
    QString text = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
    const double rounded = vb::Val(text);
    if (rounded >= SmallNumber)
        return std::nullopt;
    // A value that short reads without the zeros, which would claim a rounding.
    if (std::fabs(rounded - magnitude) <= 1e-6 * magnitude) {
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text;
}

// The value a Single stands for (its general text), a double as it is.
double smallNumberMagnitude(float value) {
    return std::fabs(vb::asShown(value));
}
double smallNumberMagnitude(double value) {
    return std::fabs(value);
}

template <typename Number>
QString resistanceText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("ohms"));
    if (std::isfinite(value)) {
        if (const auto small = smallNumberWithFigures(smallNumberMagnitude(value)))
            return *small + u'R';
    }
    return prefixedText(value, Sign::Dropped, QStringLiteral("R"),
                        {{Test::AtLeast, 1e12f, 1e-12, QStringLiteral("T")},
                         {Test::AtLeast, 1e9f, 1e-9, QStringLiteral("G")},
                         {Test::AtLeast, 1e6f, 1e-6, QStringLiteral("M")},
                         {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("k")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("R")}});
}

template <typename Number>
QString voltageText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("V"));
    return prefixedText(value, Sign::Minus, QStringLiteral("V"),
                        withSmallPrefixes({{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kV")},
                                           {Test::AtLeast, 1.0f, 1.0, QStringLiteral("V")},
                                           {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mV")}},
                                          QStringLiteral("V")));
}

template <typename Number>
QString currentText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("A"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("A"));
}

template <typename Number>
QString transconductanceText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("A/V"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("A/V"));
}

template <typename Number>
QString ampHoursText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("Ah"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("Ah"));
}

template <typename Number>
QString apparentPowerText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("VA"));
    return prefixedText(value, Sign::Minus, QStringLiteral("VA"),
                        withSmallPrefixes({{Test::AtLeast, 1e6f, 1e-6, QStringLiteral("MVA")},
                                           {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kVA")},
                                           {Test::AtLeast, 1.0f, 1.0, QStringLiteral("VA")},
                                           {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mVA")}},
                                          QStringLiteral("VA")));
}

template <typename Number>
QString powerText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("W"));
    return prefixedText(value, Sign::Dropped, QStringLiteral("W"),
                        withSmallPrefixes({{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kW")},
                                           {Test::AtLeast, 1.0f, 1.0, QStringLiteral("W")},
                                           {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mW")}},
                                          QStringLiteral("W")));
}

template <typename Number>
QString energyText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Joules."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("J"));
}

template <typename Number>
QString chargeText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Coulombs."));
    // A charge of a thousand coulombs and more reads with a prefix (12.35kC, not 12345C).
    const QString unit = QStringLiteral("C");
    return prefixedText(value, Sign::Dropped, unit,
                        withSmallPrefixes({{Test::AtLeast, 1e9f, 1e-9, QStringLiteral("GC")},
                                           {Test::AtLeast, 1e6f, 1e-6, QStringLiteral("MC")},
                                           {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kC")},
                                           {Test::AtLeast, 1.0f, 1.0, unit},
                                           {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mC")}},
                                          unit));
}

template <typename Number>
QString conductanceText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Siemens."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("S"));
}

template <typename Number>
QString fluxText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("weber."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("Wb"));
}

template <typename Number>
QString inductanceText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Signed, QStringLiteral("H"));
    return unitMilliMicroText(value, Sign::Signed, QStringLiteral("H"));
}

template <typename Number>
QString capacitanceText(Number value) {
    if (fullPrecision()) {
        if (!std::isfinite(value))
            return vb::UndefinedText;
        const double microfarads = static_cast<double>(value) * 1e6;
        if (std::fabs(microfarads) > std::numeric_limits<float>::max())
            return FormatValue(value, 0) + u'F';
        return DigitsInFull(static_cast<float>(microfarads)) + Micro + u'F';
    }
    // A farad and more reads in farads (3.49F, not 3487692µF).
    return prefixedText(value, Sign::Signed, QStringLiteral("F"),
                        {{Test::AtLeast, 1.0f, 1.0, QStringLiteral("F")},
                         {Test::AtLeast, 1e-6f, 1e6, Micro + u'F'},
                         {Test::AtLeast, 1e-9f, 1e9, QStringLiteral("nF")},
                         {Test::AtLeast, SmallestPico, 1e12, QStringLiteral("pF")},
                         {Test::Above, 0.0f, 1.0, QStringLiteral("F")},
                         {Test::Otherwise, 0.0f, 1e12, QStringLiteral("pF")}});
}

template <typename Number>
QString frequencyText(Number value, std::int16_t plain) {
    if (fullPrecision()) {
        if (!std::isfinite(value))
            return vb::UndefinedText;
        return digitsInFull(std::fabs(value)) + QStringLiteral("Hz");
    }
    // Below a hertz, milli and micro (81.00µHz for a period of 12345 s, not 0.00008100446Hz);
    // below a micro-hertz the exponent form in hertz, and 0 reads 0Hz.
    return prefixedText(value, Sign::Dropped, QStringLiteral("Hz"),
                        {{Test::AtLeast, 1e9f, 1e-9, QStringLiteral("GHz")},
                         {Test::AtLeast, 1e6f, 1e-6, QStringLiteral("MHz")},
                         {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kHz")},
                         {Test::AtLeast, 1.0f, 1.0, QStringLiteral("Hz")},
                         {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mHz")},
                         {Test::AtLeast, 1e-6f, 1e6, Micro + QStringLiteral("Hz")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("Hz")}},
                        plain);
}

template <typename Number>
QString timeText(Number value) {
    if (fullPrecision()) {
        if (!std::isfinite(value))
            return vb::UndefinedText;
        return digitsInFull(std::fabs(value)) + u's';
    }
    QString text = prefixedText(
        value, Sign::Dropped, QStringLiteral("s"),
        withSmallPrefixes({{Test::AtLeast, 3600.0f, 1.0 / 3600.0, QStringLiteral("hours")},
                           {Test::AtLeast, 60.0f, 1.0 / 60.0, QStringLiteral("mins")},
                           {Test::AtLeast, 1.0f, 1.0, QStringLiteral("s")},
                           {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("ms")}},
                          QStringLiteral("s")));
    // A count of exactly one hour or minute reads in the singular.
    if (text == QLatin1String("1hours") || text == QLatin1String("1mins"))
        text.chop(1);
    return text;
}

template <typename Number>
QString massText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("g"));
    return prefixedText(value, Sign::Minus, QStringLiteral("g"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kg")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("g")}});
}

template <typename Number>
QString forceText(Number value) {
    return prefixedText(value, Sign::Minus, QStringLiteral("N"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kN")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("N")}});
}

// Given watt hours. The kilowatt hours are worked out first, so that a value written in
// exponent form is kilowatt hours too (8E+26kWh), not the watt-hour number under "kWh".
template <typename Number>
QString kilowattHoursText(Number value) {
    const auto kilowattHours = static_cast<Number>(static_cast<double>(value) * 1e-3);
    if (!fullPrecision() && std::isfinite(kilowattHours)) {
        if (const auto small = smallNumberWithFigures(smallNumberMagnitude(kilowattHours)))
            return *small + QStringLiteral("kWh");
    }
    return prefixedText(kilowattHours, Sign::Dropped, QStringLiteral("kWh"),
                        {{Test::Otherwise, 0.0f, 1.0, QStringLiteral("kWh")}});
}

template <typename Number>
QString lengthText(Number value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm"),
                        {{Test::AtLeast, 100000.0f, 1.0 / 100000.0, QStringLiteral("km")},
                         {Test::AtLeast, 100.0f, 1.0 / 100.0, QStringLiteral("m")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm")}});
}

template <typename Number>
QString velocityText(Number value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm/s"),
                        {{Test::AtLeast, 100000.0f, 1.0 / 100000.0, QStringLiteral("km/s")},
                         {Test::AtLeast, 100.0f, 1.0 / 100.0, QStringLiteral("m/s")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm/s")}});
}

template <typename Number>
QString areaText(Number value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm²"),
                        {{Test::AtLeast, 10000.0f, 1.0 / 10000.0, QStringLiteral("m²")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm²")}});
}

template <typename Number>
QString volumeText(Number value) {
    return singleUnitText(value, QStringLiteral("cm³"));
}

template <typename Number>
QString densityText(Number value) {
    return singleUnitText(value, QStringLiteral("g/cm³"));
}

template <typename Number>
QString speedMphText(Number value) {
    return singleUnitText(value, QStringLiteral("mph"));
}

template <typename Number>
QString milesText(Number value) {
    // Exactly one mile reads in the singular, as one hour does.
    const QString text = singleUnitText(value, QStringLiteral("miles"));
    return text == QLatin1String("1miles") ? QStringLiteral("1mile") : text;
}

template <typename Number>
QString metresPerSecText(Number value) {
    if (fullPrecision())
        return fullText(value, Sign::Signed, QStringLiteral("Mtrs/sec"));
    return singleUnitText(value, QStringLiteral("Mtrs/sec"));
}

template <typename Number>
QString torqueText(Number value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const QString number = isWhole(value) ? FormatValue(value, 0) : vb::CStr(value);
    return number.trimmed() + QStringLiteral("N m");
}

template <typename Number>
QString temperatureText(Number value, std::int16_t celsius) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    const Number magnitude = std::fabs(value);
    QString number;
    if (fullPrecision())
        number = digitsInFull(magnitude);
    else if (isWhole(magnitude) || NeedsExponentForm(magnitude))
        number = FormatValue(magnitude, 0);
    else
        number = vb::Format(magnitude, QStringLiteral("0.00"));
    if (value < 0)
        number = QStringLiteral("(-") + number + u')';
    return number + DegreeSign + (celsius != 0 ? u'C' : u'F');
}

template <typename Number>
QString moneyText(Number value) {
    if (value == 0.0f)
        return QString();
    if (!std::isfinite(value))
        return vb::UndefinedText;
    if (NeedsExponentForm(value)) // the minus after the pound sign, as below
        return QStringLiteral("£") + vb::CStrSingleDigits(value);
    return QStringLiteral("£") + vb::Format(value, QStringLiteral("#0.00"));
}

template <typename Number>
QString octalText(Number value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    return vb::CStr(value) + u'o';
}

} // namespace

QString FormatBinary(std::int32_t value) {
    constexpr std::int32_t LargestBinary = 1111111111;
    const std::int32_t digits = value > LargestBinary ? LargestBinary : value;
    return (QStringLiteral("000000000") + QString::number(digits)).right(8);
}

QString FormatMixedBinary(const QString& text) {
    return text.right(14);
}

QString FormatHex(const QString& text) {
    return text.toUpper() + u'h';
}

// The Single and the double forms of each formatter share one text function.
QString FormatResistance(float value) {
    return resistanceText(value);
}
template <std::same_as<double> Double>
QString FormatResistance(Double value) {
    return resistanceText(value);
}
template QString FormatResistance<double>(double value);

QString FormatSignedResistance(float value) {
    const QString text = resistanceText(value);
    return value < 0 && std::isfinite(value) ? u'-' + text : text;
}

QString FormatVoltage(float value) {
    return voltageText(value);
}
template <std::same_as<double> Double>
QString FormatVoltage(Double value) {
    return voltageText(value);
}
template QString FormatVoltage<double>(double value);

QString FormatCurrent(float value) {
    return currentText(value);
}
template <std::same_as<double> Double>
QString FormatCurrent(Double value) {
    return currentText(value);
}
template QString FormatCurrent<double>(double value);

QString FormatTransconductance(float value) {
    return transconductanceText(value);
}
template <std::same_as<double> Double>
QString FormatTransconductance(Double value) {
    return transconductanceText(value);
}
template QString FormatTransconductance<double>(double value);

QString FormatAmpHours(float value) {
    return ampHoursText(value);
}
template <std::same_as<double> Double>
QString FormatAmpHours(Double value) {
    return ampHoursText(value);
}
template QString FormatAmpHours<double>(double value);

QString FormatApparentPower(float value) {
    return apparentPowerText(value);
}
template <std::same_as<double> Double>
QString FormatApparentPower(Double value) {
    return apparentPowerText(value);
}
template QString FormatApparentPower<double>(double value);

QString FormatPower(float value) {
    return powerText(value);
}
template <std::same_as<double> Double>
QString FormatPower(Double value) {
    return powerText(value);
}
template QString FormatPower<double>(double value);

QString FormatEnergy(float value) {
    return energyText(value);
}
template <std::same_as<double> Double>
QString FormatEnergy(Double value) {
    return energyText(value);
}
template QString FormatEnergy<double>(double value);

QString FormatCharge(float value) {
    return chargeText(value);
}
template <std::same_as<double> Double>
QString FormatCharge(Double value) {
    return chargeText(value);
}
template QString FormatCharge<double>(double value);

QString FormatConductance(float value) {
    return conductanceText(value);
}
template <std::same_as<double> Double>
QString FormatConductance(Double value) {
    return conductanceText(value);
}
template QString FormatConductance<double>(double value);

QString FormatFlux(float value) {
    return fluxText(value);
}
template <std::same_as<double> Double>
QString FormatFlux(Double value) {
    return fluxText(value);
}
template QString FormatFlux<double>(double value);

QString FormatInductance(float value) {
    return inductanceText(value);
}
template <std::same_as<double> Double>
QString FormatInductance(Double value) {
    return inductanceText(value);
}
template QString FormatInductance<double>(double value);

QString FormatCapacitance(float value) {
    return capacitanceText(value);
}
template <std::same_as<double> Double>
QString FormatCapacitance(Double value) {
    return capacitanceText(value);
}
template QString FormatCapacitance<double>(double value);

QString FormatFrequency(float value, std::int16_t plain) {
    return frequencyText(value, plain);
}
template <std::same_as<double> Double>
QString FormatFrequency(Double value, std::int16_t plain) {
    return frequencyText(value, plain);
}
template QString FormatFrequency<double>(double value, std::int16_t plain);

QString FormatTime(float value) {
    return timeText(value);
}
template <std::same_as<double> Double>
QString FormatTime(Double value) {
    return timeText(value);
}
template QString FormatTime<double>(double value);

QString FormatMass(float value) {
    return massText(value);
}
template <std::same_as<double> Double>
QString FormatMass(Double value) {
    return massText(value);
}
template QString FormatMass<double>(double value);

QString FormatForce(float value) {
    return forceText(value);
}
template <std::same_as<double> Double>
QString FormatForce(Double value) {
    return forceText(value);
}
template QString FormatForce<double>(double value);

QString FormatKilowattHours(float value) {
    return kilowattHoursText(value);
}
template <std::same_as<double> Double>
QString FormatKilowattHours(Double value) {
    return kilowattHoursText(value);
}
template QString FormatKilowattHours<double>(double value);

QString FormatLength(float value) {
    return lengthText(value);
}
template <std::same_as<double> Double>
QString FormatLength(Double value) {
    return lengthText(value);
}
template QString FormatLength<double>(double value);

QString FormatVelocity(float value) {
    return velocityText(value);
}
template <std::same_as<double> Double>
QString FormatVelocity(Double value) {
    return velocityText(value);
}
template QString FormatVelocity<double>(double value);

QString FormatArea(float value) {
    return areaText(value);
}
template <std::same_as<double> Double>
QString FormatArea(Double value) {
    return areaText(value);
}
template QString FormatArea<double>(double value);

QString FormatVolume(float value) {
    return volumeText(value);
}
template <std::same_as<double> Double>
QString FormatVolume(Double value) {
    return volumeText(value);
}
template QString FormatVolume<double>(double value);

QString FormatDensity(float value) {
    return densityText(value);
}
template <std::same_as<double> Double>
QString FormatDensity(Double value) {
    return densityText(value);
}
template QString FormatDensity<double>(double value);

QString FormatSpeedMph(float value) {
    return speedMphText(value);
}
template <std::same_as<double> Double>
QString FormatSpeedMph(Double value) {
    return speedMphText(value);
}
template QString FormatSpeedMph<double>(double value);

QString FormatMiles(float value) {
    return milesText(value);
}
template <std::same_as<double> Double>
QString FormatMiles(Double value) {
    return milesText(value);
}
template QString FormatMiles<double>(double value);

QString FormatMetresPerSec(float value) {
    return metresPerSecText(value);
}
template <std::same_as<double> Double>
QString FormatMetresPerSec(Double value) {
    return metresPerSecText(value);
}
template QString FormatMetresPerSec<double>(double value);

QString FormatTorque(float value) {
    return torqueText(value);
}
template <std::same_as<double> Double>
QString FormatTorque(Double value) {
    return torqueText(value);
}
template QString FormatTorque<double>(double value);

QString FormatTemperature(float value, std::int16_t celsius) {
    return temperatureText(value, celsius);
}
template <std::same_as<double> Double>
QString FormatTemperature(Double value, std::int16_t celsius) {
    return temperatureText(value, celsius);
}
template QString FormatTemperature<double>(double value, std::int16_t celsius);

QString FormatMoney(float value) {
    return moneyText(value);
}
template <std::same_as<double> Double>
QString FormatMoney(Double value) {
    return moneyText(value);
}
template QString FormatMoney<double>(double value);

QString FormatOctal(float value) {
    return octalText(value);
}
template <std::same_as<double> Double>
QString FormatOctal(Double value) {
    return octalText(value);
}
template QString FormatOctal<double>(double value);

// The forms that write the text back into the caller's Result.
void FormatResistance(float value, QString& result) {
    result = FormatResistance(value);
}
void FormatVoltage(float value, QString& result) {
    result = FormatVoltage(value);
}
void FormatCurrent(float value, QString& result) {
    result = FormatCurrent(value);
}
void FormatTransconductance(float value, QString& result) {
    result = FormatTransconductance(value);
}
void FormatAmpHours(float value, QString& result) {
    result = FormatAmpHours(value);
}
void FormatApparentPower(float value, QString& result) {
    result = FormatApparentPower(value);
}
void FormatPower(float value, QString& result) {
    result = FormatPower(value);
}
void FormatEnergy(float value, QString& result) {
    result = FormatEnergy(value);
}
void FormatCharge(float value, QString& result) {
    result = FormatCharge(value);
}
void FormatConductance(float value, QString& result) {
    result = FormatConductance(value);
}
void FormatFlux(float value, QString& result) {
    result = FormatFlux(value);
}
void FormatInductance(float value, QString& result) {
    result = FormatInductance(value);
}
void FormatCapacitance(float value, QString& result) {
    result = FormatCapacitance(value);
}
void FormatFrequency(float value, QString& result, std::int16_t plain) {
    result = FormatFrequency(value, plain);
}
void FormatTime(float value, QString& result) {
    result = FormatTime(value);
}
void FormatMass(float value, QString& result) {
    result = FormatMass(value);
}
void FormatForce(float value, QString& result) {
    result = FormatForce(value);
}
void FormatKilowattHours(float value, QString& result) {
    result = FormatKilowattHours(value);
}
void FormatLength(float value, QString& result) {
    result = FormatLength(value);
}
void FormatVelocity(float value, QString& result) {
    result = FormatVelocity(value);
}
void FormatArea(float value, QString& result) {
    result = FormatArea(value);
}
void FormatVolume(float value, QString& result) {
    result = FormatVolume(value);
}
void FormatDensity(float value, QString& result) {
    result = FormatDensity(value);
}
void FormatSpeedMph(float value, QString& result) {
    result = FormatSpeedMph(value);
}
void FormatMiles(float value, QString& result) {
    result = FormatMiles(value);
}
void FormatMetresPerSec(float value, QString& result) {
    result = FormatMetresPerSec(value);
}
void FormatTorque(float value, QString& result) {
    result = FormatTorque(value);
}
void FormatTemperature(float value, QString& result, std::int16_t celsius) {
    result = FormatTemperature(value, celsius);
}
void FormatMoney(float value, QString& result) {
    result = FormatMoney(value);
}
void FormatBinary(std::int32_t value, QString& result) {
    result = FormatBinary(value);
}
void FormatMixedBinary(const QString& text, QString& result) {
    result = FormatMixedBinary(text);
}
void FormatOctal(float value, QString& result) {
    result = FormatOctal(value);
}
void FormatHex(const QString& text, QString& result) {
    result = FormatHex(text);
}
