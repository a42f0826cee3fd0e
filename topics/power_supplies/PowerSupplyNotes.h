// The topic notes of the power supply window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace PowerSupplyNotes {

// The 25µF suggested here is a quarter of the window's starting SmoothingCapacitance. Into the
// starting 1500 ohm load it gives a time constant of 37.5 ms instead of 150 ms, against a 20 ms
// cycle at 50Hz.
inline const QStringList HalfWaveNotes{
    QStringLiteral("Positive half cycles above 0.6V make D1 conduct, feeding the load and charging "
                   "C1. In the negative half cycles C1 discharges through RL."),
    QStringLiteral("A larger C1 stores more reserve charge and so reduces the ripple. Rs limits "
                   "the diode's current when the supply is switched on."),
    QStringLiteral("The effect of poor smoothing of the voltage peaks can be shown by giving C1 a "
                   "low value, say 25µF."),
    QStringLiteral("A rectifier diode is chosen by its steady and peak current and by its peak "
                   "inverse voltage, beyond which it breaks down for good."),
};

// At 50Hz a cycle lasts 20 ms, so two pulses in a cycle make 100Hz and C1 has under 10 ms between
// peaks in which to discharge.
inline const QStringList BridgeNotes{
    QStringLiteral("The bridge gives an output on both half cycles of the 50Hz input, so the "
                   "output pulses at 100Hz."),
    QStringLiteral("C1 is charged twice in each cycle and has less time to discharge, so the "
                   "ripple is smaller."),
};

inline const QStringList CharacteristicsNotes{
    QStringLiteral("Forward biased, a Zener diode behaves like any p-n device, but unlike an "
                   "ordinary diode it recovers from reverse breakdown."),
    QStringLiteral("Its breakdown voltage is set in manufacture: typical values run from 2.7V to "
                   "100V."),
    QStringLiteral("Low-voltage diodes break down by the Zener effect, higher-voltage ones by "
                   "avalanche, in which carriers free further carriers."),
    QStringLiteral("Because of this cumulative action, higher voltage devices have a much sharper "
                   "knee region on the response curve."),
};

// An example of overload: from 12V through 500 ohms, 13.8 mA can flow before the output drops
// below 5.1V. A 20 mA load would lose 10V in the resistor and leave 2V.
inline const QStringList RegulationNotes{
    QStringLiteral("Zener diodes make use of the reverse breakdown that destroys ordinary "
                   "diodes."),
    QStringLiteral("They break down and recover at precise voltages, so the output can never "
                   "exceed the Zener voltage."),
    QStringLiteral("An excessive load current pulls the output below the Zener voltage, so the "
                   "circuit regulates only against over-voltage."),
};

// The window's starting values keep this sum: 0.025 A of load current and 0.047 A of Zener current
// make 0.072 A.
inline const QStringList SeriesResistorNotes{
    QStringLiteral("The series resistor drops the voltage from Vin to Vload, and carries the "
                   "load current plus the Zener current."),
    QStringLiteral("Its value follows from the voltage it must drop (the supply less the Zener "
                   "voltage) and that current, by Ohm's law."),
};

// With no load the whole supply current passes through ZD1: 72 mA at 5.1V is about 0.37 W, where a
// 25 mA load would leave it 47 mA and 0.24 W.
inline const QStringList DiodeCurrentNotes{
    QStringLiteral("In action the Zener diode is a variable current device, so within limits the "
                   "supply current does not change with the load current."),
    QStringLiteral("The Zener current is the total current - the load current."),
    QStringLiteral("R1 must be high enough to protect ZD1 with no load, and low enough to supply "
                   "the full load without the voltage falling below the Zener voltage."),
};

// At 5.1V a load going from 1000 to 5000 ohms falls from 5.1 mA to about 1 mA, and the Zener takes
// up the difference.
inline const QStringList PowerRatingNotes{
    QStringLiteral("The Zener diode when connected as a 'shunt regulator' will provide a stable "
                   "output voltage for changes in load current."),
    QStringLiteral("Without ZD1 present the junction R1/Rload voltage rises as load current "
                   "reduces."),
    QStringLiteral("With ZD1 in circuit that rise draws more Zener current, which holds the "
                   "output steady."),
};

// With the starting values of 250V, 38V and 5 turns per volt, the primary has 1250 turns and the
// secondary 190, about 6.6 to 1.
inline const QStringList TurnsNotes{
    QStringLiteral("The mains transformer steps the mains voltage of around 250V down to a "
                   "convenient level. Step-up types can be seen by entering a secondary voltage "
                   "above the primary."),
    QStringLiteral("The output voltage follows the turns ratio; the primary's turns per volt are "
                   "a design factor. Try a range of voltages."),
    QStringLiteral("The transformer also isolates the equipment from the mains, for safety."),
};

} // namespace PowerSupplyNotes
