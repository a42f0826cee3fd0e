// The unit formatters, each a table of prefix steps over one shared rule.
#include "unit_format.h"

#include "common/format/digits_in_full.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <initializer_list>
#include <limits>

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

bool meets(const PrefixStep& step, float compared) {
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

const PrefixStep& chosenStep(std::initializer_list<PrefixStep> steps, float compared) {
    for (const PrefixStep& step : steps) {
        if (meets(step, compared))
            return step;
    }
    return *(steps.end() - 1);
}

// The shared rule of the prefix formatters with FullPrecision off. An infinite value, and a
// value whose prefixed number would not fit a Single (a huge negative capacitance in pF), are
// written in the base unit instead, so a formatter never fails.
QString prefixedText(float value, Sign sign, const QString& baseUnit,
                     std::initializer_list<PrefixStep> steps, std::int16_t plain = 0) {
    if (std::isnan(value))
        return vb::UndefinedText;
    const float shown = sign == Sign::Signed ? value : std::fabs(value);
    const PrefixStep& step = chosenStep(steps, shown);
    const double product = static_cast<double>(shown) * step.factor;
    QString text;
    if (std::isinf(value) || std::fabs(product) > std::numeric_limits<float>::max())
        text = FormatValue(shown, plain) + baseUnit;
    else
        text = FormatValue(static_cast<float>(product), plain) + step.unit;
    return sign == Sign::Minus && value < 0 ? u'-' + text : text;
}

// The three-prefix quantities: the unit from 1, milli from 0.001, micro below.
QString unitMilliMicroText(float value, Sign sign, const QString& unit) {
    return prefixedText(value, sign, unit,
                        {{Test::AtLeast, 1.0f, 1.0, unit},
                         {Test::AtLeast, 1e-3f, 1e3, u'm' + unit},
                         {Test::Otherwise, 0.0f, 1e6, Micro + unit}});
}

bool fullPrecision() {
    return FullPrecision != False;
}

// The full-precision text: every digit in the base unit, with the row's sign handling.
QString fullText(float value, Sign sign, const QString& unit) {
    if (std::isnan(value))
        return vb::UndefinedText;
    if (sign == Sign::Signed)
        return DigitsInFull(value) + unit;
    const QString text = DigitsInFull(std::fabs(value)) + unit;
    return sign == Sign::Minus && value < 0 ? u'-' + text : text;
}

// A single-unit quantity: FormatValue of the signed value and its unit.
QString singleUnitText(float value, const QString& unit) {
    if (std::isnan(value))
        return vb::UndefinedText;
    return FormatValue(value, 0) + unit;
}

bool isWhole(float value) {
    return std::floor(value) == value;
}

} // namespace

QString FormatResistance(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("ohms"));
    return prefixedText(value, Sign::Dropped, QStringLiteral("R"),
                        {{Test::AtLeast, 1e12f, 1e-12, QStringLiteral("T")},
                         {Test::AtLeast, 1e9f, 1e-9, QStringLiteral("G")},
                         {Test::AtLeast, 1e6f, 1e-6, QStringLiteral("M")},
                         {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("k")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("R")}});
}

QString FormatVoltage(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("V"));
    return prefixedText(value, Sign::Minus, QStringLiteral("V"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kV")},
                         {Test::AtLeast, 1.0f, 1.0, QStringLiteral("V")},
                         {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mV")},
                         {Test::Otherwise, 0.0f, 1e6, Micro + u'V'}});
}

QString FormatCurrent(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("A"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("A"));
}

QString FormatTransconductance(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("A/V"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("A/V"));
}

QString FormatAmpHours(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("Ah"));
    return unitMilliMicroText(value, Sign::Minus, QStringLiteral("Ah"));
}

QString FormatApparentPower(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Minus, QStringLiteral("VA"));
    return prefixedText(value, Sign::Minus, QStringLiteral("VA"),
                        {{Test::AtLeast, 1e6f, 1e-6, QStringLiteral("MVA")},
                         {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kVA")},
                         {Test::AtLeast, 1.0f, 1.0, QStringLiteral("VA")},
                         {Test::Above, 1e-3f, 1e3, QStringLiteral("mVA")},
                         {Test::Otherwise, 0.0f, 1e6, Micro + QStringLiteral("VA")}});
}

QString FormatPower(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("W"));
    return prefixedText(value, Sign::Dropped, QStringLiteral("W"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kW")},
                         {Test::AtLeast, 1.0f, 1.0, QStringLiteral("W")},
                         {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("mW")},
                         {Test::Otherwise, 0.0f, 1e6, Micro + u'W'}});
}

QString FormatEnergy(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Joules."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("J"));
}

QString FormatCharge(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Coulombs."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("C"));
}

QString FormatConductance(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("Siemen."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("S"));
}

QString FormatFlux(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("weber."));
    return unitMilliMicroText(value, Sign::Dropped, QStringLiteral("Wb"));
}

QString FormatInductance(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Signed, QStringLiteral("H"));
    return unitMilliMicroText(value, Sign::Signed, QStringLiteral("H"));
}

QString FormatCapacitance(float value) {
    if (fullPrecision()) {
        if (std::isnan(value))
            return vb::UndefinedText;
        const double microfarads = static_cast<double>(value) * 1e6;
        if (std::fabs(microfarads) > std::numeric_limits<float>::max())
            return FormatValue(value, 0) + u'F';
        return DigitsInFull(static_cast<float>(microfarads)) + Micro + u'F';
    }
    return prefixedText(value, Sign::Signed, QStringLiteral("F"),
                        {{Test::AtLeast, 1e-6f, 1e6, Micro + u'F'},
                         {Test::AtLeast, 1e-9f, 1e9, QStringLiteral("nF")},
                         {Test::Otherwise, 0.0f, 1e12, QStringLiteral("pF")}});
}

QString FormatFrequency(float value, std::int16_t plain) {
    if (fullPrecision()) {
        if (std::isnan(value))
            return vb::UndefinedText;
        return DigitsInFull(std::fabs(value)) + QStringLiteral("Hz");
    }
    return prefixedText(value, Sign::Dropped, QStringLiteral("Hz"),
                        {{Test::AtLeast, 1e9f, 1e-9, QStringLiteral("GHz")},
                         {Test::AtLeast, 1e6f, 1e-6, QStringLiteral("MHz")},
                         {Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kHz")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("Hz")}},
                        plain);
}

QString FormatTime(float value) {
    if (fullPrecision()) {
        if (std::isnan(value))
            return vb::UndefinedText;
        return DigitsInFull(std::fabs(value)) + u's';
    }
    return prefixedText(value, Sign::Dropped, QStringLiteral("s"),
                        {{Test::AtLeast, 3600.0f, 1.0 / 3600.0, QStringLiteral("hours")},
                         {Test::AtLeast, 60.0f, 1.0 / 60.0, QStringLiteral("mins")},
                         {Test::Above, 1.0f, 1.0, QStringLiteral("s")},
                         {Test::AtLeast, 1e-3f, 1e3, QStringLiteral("ms")},
                         {Test::Otherwise, 0.0f, 1e6, Micro + u's'}});
}

QString FormatMass(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Dropped, QStringLiteral("g"));
    return prefixedText(value, Sign::Dropped, QStringLiteral("g"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kg")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("g")}});
}

QString FormatForce(float value) {
    return prefixedText(value, Sign::Dropped, QStringLiteral("N"),
                        {{Test::AtLeast, 1e3f, 1e-3, QStringLiteral("kN")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("N")}});
}

QString FormatKilowattHours(float value) {
    return prefixedText(value, Sign::Dropped, QStringLiteral("kWh"),
                        {{Test::Otherwise, 0.0f, 1e-3, QStringLiteral("kWh")}});
}

QString FormatLength(float value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm"),
                        {{Test::AtLeast, 100000.0f, 1.0 / 100000.0, QStringLiteral("km")},
                         {Test::AtLeast, 100.0f, 1.0 / 100.0, QStringLiteral("m")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm")}});
}

QString FormatVelocity(float value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm/s"),
                        {{Test::AtLeast, 100000.0f, 1.0 / 100000.0, QStringLiteral("km/s")},
                         {Test::AtLeast, 100.0f, 1.0 / 100.0, QStringLiteral("m/s")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm/s")}});
}

QString FormatArea(float value) {
    return prefixedText(value, Sign::Signed, QStringLiteral("cm²"),
                        {{Test::AtLeast, 10000.0f, 1.0 / 10000.0, QStringLiteral("m²")},
                         {Test::Otherwise, 0.0f, 1.0, QStringLiteral("cm²")}});
}

QString FormatVolume(float value) {
    return singleUnitText(value, QStringLiteral("cm³"));
}

QString FormatDensity(float value) {
    return singleUnitText(value, QStringLiteral("g/cm³"));
}

QString FormatSpeedMph(float value) {
    return singleUnitText(value, QStringLiteral("mph"));
}

QString FormatMiles(float value) {
    return singleUnitText(value, QStringLiteral("miles"));
}

QString FormatMetresPerSec(float value) {
    if (fullPrecision())
        return fullText(value, Sign::Signed, QStringLiteral("Mtrs/sec"));
    return singleUnitText(value, QStringLiteral("Mtrs/sec"));
}

QString FormatTorque(float value) {
    if (std::isnan(value))
        return vb::UndefinedText;
    const QString number = isWhole(value) ? FormatValue(value, 0) : vb::CStr(value);
    return number.trimmed() + QStringLiteral("N m");
}

QString FormatTemperature(float value, std::int16_t celsius) {
    if (std::isnan(value))
        return vb::UndefinedText;
    const float magnitude = std::fabs(value);
    QString number;
    if (fullPrecision())
        number = DigitsInFull(magnitude);
    else if (isWhole(magnitude))
        number = FormatValue(magnitude, 0);
    else
        number = vb::Format(magnitude, QStringLiteral("0.00"));
    if (value < 0)
        number = QStringLiteral("(-") + number + u')';
    return number + DegreeSign + (celsius != 0 ? u'C' : u'F');
}

QString FormatMoney(float value) {
    if (value == 0.0f)
        return QString();
    if (std::isnan(value))
        return vb::UndefinedText;
    return QStringLiteral("£") + vb::Format(value, QStringLiteral("#0.00"));
}

QString FormatBinary(std::int32_t value) {
    constexpr std::int32_t LargestBinary = 1111111111;
    const std::int32_t digits = value > LargestBinary ? LargestBinary : value;
    return (QStringLiteral("000000000") + QString::number(digits)).right(8);
}

QString FormatMixedBinary(const QString& text) {
    return text.right(14);
}

QString FormatOctal(float value) {
    if (std::isnan(value))
        return vb::UndefinedText;
    return vb::CStr(value) + u'o';
}

QString FormatHex(const QString& text) {
    return text.toUpper() + u'h';
}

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
