// The energy and cost window's formulas, in single precision as the window works.
#include "topics/power_supplies/tariff_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <limits>

namespace {

const QString Times = QStringLiteral("×");
const QString Squared = QStringLiteral("²");

QString fv(float value) {
    return FormatValue(value, 0);
}

bool fitsSingle(double value) {
    const double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude >= std::numeric_limits<float>::min() &&
                              magnitude <= std::numeric_limits<float>::max());
}

// Each step worked in double and rounded to a Single where it fits one, so that results within
// the Single range keep the figures they have always had.
double singleWhereItFits(double value) {
    return fitsSingle(value) ? static_cast<double>(static_cast<float>(value)) : value;
}

// The general text of a result: a Single's where it fits one.
QString generalText(double value) {
    return fitsSingle(value) ? vb::CStr(static_cast<float>(value)) : vb::CStrSingleDigits(value);
}

} // namespace

TariffCharge tariffCharge(float current, float seconds, float ampHours) {
    return {current * seconds, ampHours / current};
}

TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit) {
    TariffEnergy e;
    e.current = volts / elementOhms;
    // I² R with the square in double: a current past 1.8E+19A squares beyond a Single, while
    // the power of so small a resistance may well be a number.
    e.power = singleWhereItFits(static_cast<double>(e.current) * e.current * elementOhms);
    e.work = singleWhereItFits(e.power * seconds);
    e.wattHours = singleWhereItFits(static_cast<double>(seconds / 3600.0f) * e.power);
    e.units = singleWhereItFits(e.wattHours / 1000.0);
    e.costPence = singleWhereItFits(e.units * pencePerUnit);
    return e;
}

QString tariffNumberText(double value) {
    return fitsSingle(value) ? fv(static_cast<float>(value)) : FormatValue(value, 0);
}

QString tariffDecimalText(double value) {
    return fitsSingle(value) ? FormatDecimal(static_cast<float>(value), -1)
                             : FormatDecimal(value, -1);
}

TariffMeter tariffMeter(float current, float volts, float seconds) {
    TariffMeter m;
    m.power = current * volts;
    m.loadOhms = volts / current;
    m.wattHours = seconds / 3600.0f * m.power;
    m.reading = seconds / 3600.0f * m.power / 1000.0f;
    return m;
}

float tariffWaterHeatingKwh(float litres, float rise, float efficiency) {
    return litres * rise * 4200.0f / 3600000.0f * (100.0f / efficiency);
}

int tariffWaterLevel(float litres) {
    return vb::CInt(200.0 - litres * 0.46);
}

QString tariffChargeLine(float current, float seconds) {
    const float charge = current * seconds;
    return QStringLiteral("Charge Q = ") + fv(current) + u' ' + Times + u' ' + fv(seconds) +
           QStringLiteral(" = ") + vb::CStr(charge).trimmed() + QStringLiteral(" = ") +
           FormatCharge(charge);
}

QString tariffPowerLine(float current, float elementOhms) {
    // In double: a power beyond a Single's range is still a number.
    const double power = static_cast<double>(current) * current * elementOhms;
    return QStringLiteral("Power = ") + fv(current) + Squared + u' ' + Times + u' ' +
           fv(elementOhms) + FormatRestated(power, FormatPower(power));
}

QString tariffWorkLine(float seconds, const TariffEnergy& energy) {
    return QStringLiteral("Work = ") + generalText(energy.power).trimmed() + u' ' + Times + u' ' +
           fv(seconds) + FormatRestated(energy.work, FormatEnergy(energy.work));
}

QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy) {
    return QStringLiteral("Energy used = ") + tariffNumberText(energy.power) + u' ' + Times +
           QStringLiteral("  ") + fv(seconds / 3600.0f) + QStringLiteral(" = ") +
           FormatKilowattHours(energy.wattHours);
}
