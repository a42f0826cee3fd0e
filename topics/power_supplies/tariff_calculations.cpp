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

// I² R with the square in double: a current past 1.8E+19A squares beyond a Single, while the
// power of so small a resistance may well be a number.
float elementPower(float current, float elementOhms) {
    const double power = static_cast<double>(current) * current * elementOhms;
    if (std::fabs(power) > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(power);
}

} // namespace

TariffCharge tariffCharge(float current, float seconds, float ampHours) {
    return {current * seconds, ampHours / current};
}

TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit) {
    TariffEnergy e;
    e.current = volts / elementOhms;
    e.power = elementPower(e.current, elementOhms);
    e.work = e.power * seconds;
    e.wattHours = seconds / 3600.0f * e.power;
    e.units = e.wattHours / 1000.0f;
    e.costPence = e.units * pencePerUnit;
    return e;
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
    return QStringLiteral("Work = ") + vb::CStr(energy.power).trimmed() + u' ' + Times + u' ' +
           fv(seconds) + FormatRestated(energy.work, FormatEnergy(energy.work));
}

QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy) {
    return QStringLiteral("Energy used = ") + fv(energy.power) + u' ' + Times +
           QStringLiteral("  ") + fv(seconds / 3600.0f) + QStringLiteral(" = ") +
           FormatKilowattHours(energy.wattHours);
}
