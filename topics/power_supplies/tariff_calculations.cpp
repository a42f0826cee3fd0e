// The energy and cost window's formulas, in single precision as the window works.
#include "topics/power_supplies/tariff_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// The general text of a result: a Single's where it fits one.
QString generalText(double value) {
    return fitsSingle(value) ? vb::CStr(static_cast<float>(value)) : vb::CStrSingleDigits(value);
}

} // namespace

TariffCharge tariffCharge(float current, float seconds, float ampHours) {
    return {singleWhereItFits(double{current} * seconds),
            singleWhereItFits(double{ampHours} / current)};
}

TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit) {
    TariffEnergy e;
    e.current = singleWhereItFits(double{volts} / elementOhms);
    e.power = singleWhereItFits(e.current * e.current * elementOhms);
    e.work = singleWhereItFits(e.power * seconds);
    e.wattHours = singleWhereItFits(static_cast<double>(seconds / 3600.0f) * e.power);
    e.units = singleWhereItFits(e.wattHours / 1000.0);
    e.costPence = singleWhereItFits(e.units * pencePerUnit);
    return e;
}

TariffMeter tariffMeter(float current, float volts, float seconds) {
    TariffMeter m;
    m.power = singleWhereItFits(double{current} * volts);
    m.loadOhms = singleWhereItFits(double{volts} / current);
    m.wattHours = singleWhereItFits(seconds / 3600.0f * m.power);
    m.reading = singleWhereItFits(singleWhereItFits(seconds / 3600.0f * m.power) / 1000.0);
    return m;
}

double tariffWaterHeatingKwh(float litres, float rise, float efficiency) {
    const double joules = singleWhereItFits(singleWhereItFits(double{litres} * rise) * 4200.0f);
    return singleWhereItFits(singleWhereItFits(joules / 3600000.0f) *
                             singleWhereItFits(100.0f / double{efficiency}));
}

int tariffWaterLevel(float litres) {
    return vb::CInt(200.0 - litres * 0.46);
}

QString tariffChargeLine(float current, float seconds) {
    const double charge = singleWhereItFits(double{current} * seconds);
    return QStringLiteral("Charge Q = ") + valueText(current) + u' ' + Times + u' ' +
           valueText(seconds) + QStringLiteral(" = ") + generalText(charge).trimmed() +
           QStringLiteral(" = ") + FormatCharge(charge);
}

QString tariffPowerLine(double current, float elementOhms) {
    const double power = current * current * elementOhms;
    return QStringLiteral("Power = ") + FormatValueOfResult(current, 0) + Squared + u' ' + Times +
           u' ' + valueText(elementOhms) + FormatRestated(power, FormatPower(power));
}

QString tariffWorkLine(float seconds, const TariffEnergy& energy) {
    return QStringLiteral("Work = ") + generalText(energy.power).trimmed() + u' ' + Times + u' ' +
           valueText(seconds) + FormatRestated(energy.work, FormatEnergy(energy.work));
}

QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy) {
    // The hours carry the figures the energy is worked to (2.5 seconds are 0.000694 hours).
    const QString energyText = FormatKilowattHours(energy.wattHours);
    return QStringLiteral("Energy used = ") + FormatValueOfResult(energy.power, 0) + u' ' + Times +
           QStringLiteral("  ") + FormatCarriedFor(seconds / 3600.0f, energyText) +
           QStringLiteral(" = ") + energyText;
}
