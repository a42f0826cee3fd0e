// The topic notes of the energy transfer and cost window, one list of paragraphs per
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ElectricalTariffNotes {

// Holds the explanatory text of the energy window as four constant lists, which the window's
// constructor names in the notes entry of its four sub-topics. Each list element is one paragraph.
// Neighbouring literals inside an element are joined as they stand, so every piece but the last
// needs its own trailing space, and a comma lost between elements would break the separation of
// paragraphs. Being inline, the lists can be included from several sources and still be single
// objects.
inline const QStringList Charge{
    QStringLiteral("Electrical charge Q, measured in coulombs, is the product of current and "
                   "time. Multiplied by the voltage, the same product gives the energy a heater "
                   "takes over that time."),
    QStringLiteral("The circuit charges a battery pack made of cells in series and parallel, "
                   "treated here as one battery of around 1.2V a cell. Its voltage and the "
                   "current it can deliver are not considered."),
    QStringLiteral("A battery's storage capacity is given in amp hours (Ah): a 200Ah battery can "
                   "give 100 Amps for two hours or one amp for 200 hours."),
    QStringLiteral("Batteries can be charged quickly at a high current, or slowly by trickle "
                   "charging at a low one."),
};

// The 60 × 60 seconds mentioned here are the 3600 in the kWh fraction that the tariff drawing
// shows.
inline const QStringList Tariff{
    QStringLiteral("Energy is the ability to do work. Power in watts multiplied by time in seconds "
                   "gives watt-seconds, or joules. Note there are 60 × 60 seconds in one hour."),
    QStringLiteral("To find the energy used we first need the power rating, then how long it is "
                   "used for. The heating element stands for any electrical apparatus."),
    QStringLiteral("Energy is measured so that it can be charged for: the units consumed "
                   "multiplied by the price of a unit."),
    QStringLiteral("Suppliers offer several tariffs, and taxes such as VAT and other levies are "
                   "added to the bill."),
};

// Describes the circuit drawn for the meter: the load in series, and a branch across the supply
// for the voltage coil.
inline const QStringList Meter{
    QStringLiteral("A wattmeter combines an ammeter and a voltmeter: its current coil is in "
                   "series with the load and its voltage coil in parallel with it."),
    QStringLiteral("To obtain a measure of the total energy used we must however, include time, "
                   "which multiplied by the power delivered gives an output in kWh."),
    QStringLiteral("The meter converts this output into units of electricity, which meter "
                   "readers and consumers can read."),
};

// The 4200 J/kg/°C quoted here is the figure printed in the tank drawing and its worked line, so
// the two should agree.
inline const QStringList WaterHeating{
    QStringLiteral("Heating water is one of the most costly uses of electricity in the home."),
    QStringLiteral("The heating element works best when it is immersed in the water, so that all "
                   "its heat goes into the water."),
    QStringLiteral("A unit of heat is the quantity required to raise the temperature of the mass "
                   "of water through 1°C.  Water has one of the highest specific heats of common "
                   "substances and for most calculations can be assumed to be unity. The unit of "
                   "'specific heat capacity' symbol (c) is the joule per kilogram per °C "
                   "(J/kg/°C) and the constant 4200J/kg/°C applies to water."),
    QStringLiteral("Heating water is never 100% efficient: some heat is always lost. Lagging the "
                   "tank and plastic pipes improve the efficiency."),
};

} // namespace ElectricalTariffNotes
