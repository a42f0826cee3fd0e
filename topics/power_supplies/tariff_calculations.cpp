// The energy and cost window's formulas, worked in double from the values the learner entered.
#include "topics/power_supplies/tariff_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/double_result.h"
#include "common/format/general_text.h"
#include "common/format/money_pence.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/power_supplies/worked_value_text.h"

#include <cmath>

namespace {

// The general text of a result: a Single's where it fits one, plain where it fits.
QString generalText(double value) {
    return fitsSingle(value) ? FormatGeneral(static_cast<float>(value))
                             : FormatGeneralOfDouble(value);
}

// A time in seconds as the hours it stands for, the learner's seconds over 3600.
double hoursOf(float seconds) {
    return asShownResult(vb::asShown(seconds) / 3600);
}

} // namespace

TariffCharge tariffCharge(float current, float seconds, float ampHours) {
    return {asShownResult(vb::asShown(current) * vb::asShown(seconds)),
            asShownResult(vb::asShown(ampHours) / vb::asShown(current))};
}

TariffEnergy tariffEnergy(float volts, float elementOhms, float seconds, float pencePerUnit) {
    const double ohms = vb::asShown(elementOhms);
    TariffEnergy e;
    e.current = asShownResult(vb::asShown(volts) / ohms);
    e.power = asShownResult(e.current * e.current * ohms);
    e.work = asShownResult(e.power * vb::asShown(seconds));
    // From the work itself: hours cut to seven figures first put the units a figure off the
    // work over 3600000 that the page divides out.
    e.wattHours = asShownResult(e.work / 3600);
    e.units = asShownResult(e.work / 3600000);
    e.costPence = asShownResult(e.units * vb::asShown(pencePerUnit));
    return e;
}

TariffMeter tariffMeter(float current, float volts, float seconds) {
    const double amps = vb::asShown(current);
    const double voltage = vb::asShown(volts);
    TariffMeter m;
    m.power = asShownResult(amps * voltage);
    m.loadOhms = asShownResult(voltage / amps);
    m.wattHours = asShownResult(hoursOf(seconds) * m.power);
    m.reading = asShownResult(m.wattHours / 1000);
    return m;
}

double tariffWaterHeatingKwh(float litres, float rise, float efficiency) {
    const double joules = asShownResult(vb::asShown(litres) * vb::asShown(rise) * 4200);
    return asShownResult(asShownResult(joules / 3600000) * (100 / vb::asShown(efficiency)));
}

int tariffWaterLevel(float litres) {
    return vb::CInt(200.0 - litres * 0.46);
}

QString tariffUnitsNumber(double wattHours) {
    QString text = FormatKilowattHours(wattHours);
    if (text.endsWith(QStringLiteral("kWh")))
        text.chop(3);
    return text;
}

QString tariffCostText(const TariffEnergy& energy) {
    return QStringLiteral("£") + workedValueText(RoundToPence(energy.costPence / 100));
}

QString tariffCostRemark(const TariffEnergy& energy) {
    const double pounds = energy.costPence / 100;
    if (RoundToPence(pounds) == 0 && pounds > 0)
        return QStringLiteral("The cost is less than half a penny.");
    return {};
}

QString tariffChargeLine(float current, float seconds) {
    const double charge = tariffCharge(current, seconds, 0).charge;
    return QStringLiteral("Charge Q = ") + enteredValueText(current) + u' ' + Times + u' ' +
           enteredValueText(seconds) + QStringLiteral(" = ") + generalText(charge).trimmed() +
           QStringLiteral(" = ") + FormatCharge(charge);
}

QString tariffPowerLine(double current, float elementOhms) {
    // The current carries the figures its square needs to give the printed power.
    const double ohms = vb::asShown(elementOhms);
    const auto restated = [](double watts) { return FormatRestated(watts, FormatPower(watts)); };
    const QString result = restated(current * current * ohms);
    return QStringLiteral("Power = ") +
           carriedToHold(current, FiguresShown(FormatValueOfResult(current, 0)), result,
                         [&](double carried) { return restated(carried * carried * ohms); }) +
           Squared + u' ' + Times + u' ' + enteredValueText(elementOhms) + result;
}

QString tariffWorkLine(float seconds, const TariffEnergy& energy) {
    return QStringLiteral("Work = ") + generalText(energy.power).trimmed() + u' ' + Times + u' ' +
           enteredValueText(seconds) + FormatRestated(energy.work, FormatEnergy(energy.work));
}

QString tariffEnergyUsedLine(float seconds, const TariffEnergy& energy) {
    // The power and the hours carry together the figures with which their product, as printed,
    // gives the energy as printed (2.5 seconds are 0.000694 hours; 0.1996 W, not 0.200 W, over
    // 5 hours gives 0.998Wh). Watts times hours are watt-hours, restated so (the product of the
    // numbers printed, which a calculator gives) before the change to kilowatt-hours.
    const QString energyText = FormatKilowattHours(energy.wattHours);
    // The product reads as the energy where it lies within half a unit of the printed number's
    // last digit (1.99872Wh is the 0.002kWh printed), or where it prints the same text.
    const QString energyNumber = tariffUnitsNumber(energy.wattHours);
    const qsizetype point = energyNumber.indexOf(u'.');
    const bool plain = !energyNumber.contains(u'E');
    const double halfUnit =
        0.5 * std::pow(10.0, -(point < 0 ? 0 : energyNumber.size() - point - 1));
    const auto printedFrom = [&](const QList<double>& values) {
        const double kilowattHours = values[0] * values[1] / 1000;
        if (plain && std::fabs(kilowattHours - ValueAsPrinted(energyNumber)) <= halfUnit)
            return energyText;
        return FormatKilowattHours(values[0] * values[1]);
    };
    const QStringList operands = carriedTogetherToHold(
        {energy.power, hoursOf(seconds)}, FiguresShown(energyText), energyText, printedFrom);
    const QString& power = operands[0];
    const QString& hours = operands[1];
    return QStringLiteral("Energy used = ") + power + u' ' + Times + u' ' + hours +
           QStringLiteral(" = ") +
           FormatRoundedUnitChange(ValueAsPrinted(power) * ValueAsPrinted(hours), u"Wh",
                                   energyText);
}
