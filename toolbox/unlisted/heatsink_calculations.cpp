// The heat-sink formulas, their result rows and worked lines.
#include "toolbox/unlisted/heatsink_calculations.h"

#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "toolbox/entered_value_text.h"

#include <cmath>

namespace {

constexpr std::int16_t Celsius = -1;

const QString NoCoolerAmbient = QStringLiteral("none: Ta is not below Tj");
const QString NoHeatsinkEnough = QStringLiteral("none: no heat sink keeps Tj at this power");

// The results are worked in double from the entries as the learner typed them (vb::asShown),
// so that a line worked on a calculator from its printed operands gives the printed result:
// in Single arithmetic a result of some hundred thousand °C/W is off in its second decimal.
QString perWatt(double resistance) {
    return FormatTemperature(resistance, Celsius) + QStringLiteral("/W");
}

QString celsius(double temperature) {
    return FormatTemperature(temperature, Celsius);
}

// A power with its sign: FormatPower writes the magnitude.
QString signedPower(double watts) {
    return watts < 0 ? u'-' + FormatPower(watts) : FormatPower(watts);
}

// An entry as an operand of a worked line: every figure it was typed with (15.333, where the
// page's usual two decimals read 15.33), as its field shows it.
QString operand(float entry) {
    return enteredNumber(vb::asShown(entry));
}

// A worked line whose result no device can have ends on the answer the result row gives, so
// the line explains its negative instead of standing beside a "none" it contradicts.
QString endingOnNone(const QString& line, const QString& none) {
    return none.isEmpty() ? line : line + QStringLiteral(", so ") + none;
}

// Why no heat sink serves, or "" when one does.
QString noHeatsinkReason(float Tj, float Ta, double resistance) {
    if (Tj <= Ta)
        return NoCoolerAmbient;
    return resistance <= 0 ? NoHeatsinkEnough : QString();
}

bool resistanceComplete(float Tj, float Ta, float P, float jc, float ch) {
    return temperatureEntered(Tj) && temperatureEntered(Ta) && P != 0 && jc != 0 && ch != 0;
}

bool temperaturesComplete(float jc, float ca, float P, float Ta) {
    return jc != 0 && ca != 0 && P != 0 && temperatureEntered(Ta);
}

bool powerComplete(float Tj, float Ta, float jc, float ch, float ha) {
    return temperatureEntered(Tj) && temperatureEntered(Ta) && jc != 0 && ch != 0 && ha != 0;
}

} // namespace

bool temperatureEntered(float celsius) {
    return !std::isnan(celsius);
}

double heatsinkResistance(float Tj, float Ta, float P, float jc, float ch, float mw) {
    using vb::asShown;
    return (asShown(Tj) - asShown(Ta)) / asShown(P) - (asShown(jc) + asShown(ch) + asShown(mw));
}

double junctionTemperature(float jc, float ca, float P, float Ta) {
    using vb::asShown;
    return asShown(Ta) + asShown(P) * (asShown(jc) + asShown(ca));
}

double heatsinkTemperature(float jc, float ca, float P, float Ta) {
    return junctionTemperature(jc, ca, P, Ta) - vb::asShown(jc) * vb::asShown(P);
}

double maximumPower(float Tj, float Ta, float jc, float ch, float mw, float ha) {
    using vb::asShown;
    return (asShown(Tj) - asShown(Ta)) / (asShown(jc) + asShown(ch) + asShown(mw) + asShown(ha));
}

CalculatorResults heatsinkResistanceResults(float Tj, float Ta, float P, float jc, float ch,
                                            float mw) {
    QString value;
    if (resistanceComplete(Tj, Ta, P, jc, ch)) {
        const double resistance = heatsinkResistance(Tj, Ta, P, jc, ch, mw);
        const QString none = noHeatsinkReason(Tj, Ta, resistance);
        value = none.isEmpty() ? perWatt(resistance) : none;
    }
    return {{QStringLiteral("Heatsink to ambient thermal resistance"), value}};
}

CalculatorResults heatsinkTemperatureResults(float jc, float ca, float P, float Ta) {
    const bool complete = temperaturesComplete(jc, ca, P, Ta);
    return {{QStringLiteral("Junction temperature Tj  °C"),
             complete ? celsius(junctionTemperature(jc, ca, P, Ta)) : QString()},
            {QStringLiteral("Heatsink temperature Tha °C"),
             complete ? celsius(heatsinkTemperature(jc, ca, P, Ta)) : QString()}};
}

CalculatorResults maximumPowerResults(float Tj, float Ta, float jc, float ch, float mw, float ha) {
    QString value;
    if (powerComplete(Tj, Ta, jc, ch, ha))
        value = Tj <= Ta ? NoCoolerAmbient : FormatPower(maximumPower(Tj, Ta, jc, ch, mw, ha));
    return {{QStringLiteral("Maximum Power dissipation P"), value}};
}

QString heatsinkResistanceLine(float Tj, float Ta, float P, float jc, float ch, float mw) {
    if (!resistanceComplete(Tj, Ta, P, jc, ch))
        return {};
    const double resistance = heatsinkResistance(Tj, Ta, P, jc, ch, mw);
    const QString line = QStringLiteral("Øha = (%1 - %2)/%3 - (%4 + %5 + %6) = %7")
                             .arg(operand(Tj), operand(Ta), operand(P), operand(jc), operand(ch),
                                  operand(mw), perWatt(resistance));
    return endingOnNone(line, noHeatsinkReason(Tj, Ta, resistance));
}

QString heatsinkTemperatureLine(float jc, float ca, float P, float Ta) {
    if (!temperaturesComplete(jc, ca, P, Ta))
        return {};
    return QStringLiteral("Tj = %1 + %2 × (%3 + %4) = %5")
        .arg(operand(Ta), operand(P), operand(jc), operand(ca),
             celsius(junctionTemperature(jc, ca, P, Ta)));
}

QString maximumPowerLine(float Tj, float Ta, float jc, float ch, float mw, float ha) {
    if (!powerComplete(Tj, Ta, jc, ch, ha))
        return {};
    // Degrees over degrees a watt are watts, restated so before the change of prefix.
    const double power = maximumPower(Tj, Ta, jc, ch, mw, ha);
    const QString line =
        QStringLiteral("P = (%1 - %2)/(%3 + %4 + %5 + %6) = %7")
            .arg(operand(Tj), operand(Ta), operand(jc), operand(ch), operand(mw), operand(ha),
                 FormatRoundedUnitChange(power, u"W", signedPower(power)));
    return endingOnNone(line, Tj <= Ta ? NoCoolerAmbient : QString());
}
