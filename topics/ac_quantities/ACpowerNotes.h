// The topic notes of the AC power window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ACpowerNotes {

// Adjacent string pieces inside one QStringLiteral are joined with nothing between them, so a
// piece that runs on must end with its own space. The 3dB guide comes from 10 × log10(2) = 3.01;
// halving the power gives -3.01.
inline const QStringList AmplifierGain{
    QStringLiteral("A power amplifier is designed to supply energy to a load that is usually of "
                   "low impedance, so its supply must be able to deliver enough current."),
    QStringLiteral("Power gain or loss is measured in decibels, a logarithmic ratio of the output "
                   "power to the input power. As a guide remember that ± 3dB is a doubling or "
                   "halving of power."),
};

// The figures follow the defaults in ACpower::Values: 10W out over 0.001W in is 10,000, whose
// log10 is 4.00 Bels, or 40dB. If those defaults change, this paragraph must change too. The
// suggested 0.1mW and 10mW have a ratio of 100, which gives 2.00, or 20dB.
inline const QStringList PowerLevels{
    QStringLiteral("Power when expressed in decibels states the relation between two levels "
                   "whatever their values: 0.5W in and 1W out is a gain of 3dB, and so is 5W in "
                   "and 10W out."),
    QStringLiteral("Taking the default values as an example, the output is 10,000 times the "
                   "input. Converting this to its logarithmic equivalent lets the gains of "
                   "several stages simply be added: the logarithmic ratio of the defaults is "
                   "4.00. Try inputs of 0.1mW and 10mW."),
    QStringLiteral("This logarithmic ratio is also associated with our ears, which respond to "
                   "sound logarithmically. Its unit is the Bel, divided by ten into decibels."),
    QStringLiteral("Note that logarithms can be used with base values other than 10: natural "
                   "logarithms use e = 2.71828. Decibels apply to voltages and currents only "
                   "when the input and output impedances are equal."),
};

// With the defaults of ACpower::Values, Xc = 1 / (2π × 895 × 1e-7) is about 1778 ohms. With R at
// 1000 the impedance is about 2040 ohms, not 2778, because the two stand at right angles; true and
// reactive power combine in the same way.
inline const QStringList RcPower{
    QStringLiteral("In theory the energy stored in the capacitor is returned to the circuit in "
                   "the next half cycle, so the true power is the power dissipated by the "
                   "resistor: I² × R."),
    QStringLiteral("Reactive power is the rate at which a capacitor stores energy. It is not lost "
                   "but returned."),
    QStringLiteral("Apparent power is the resultant of the true and reactive power. Which is the "
                   "same as I² multiplied by the circuit impedance. See RC Series Impedance "
                   "topic."),
    QStringLiteral("To find the capacitive reactance the frequency is required. The voltages at "
                   "90° across R and C, VR and VC, are found by AC Ohm's law."),
};

// With the same defaults XL = 2π × 895 × 0.25 is about 1406 ohms, and the impedance about 1725.
// For each ampere squared that is 1000W of true power against 1725VA of apparent power.
inline const QStringList RlPower{
    QStringLiteral("Energy is stored in an inductor as a magnetic field, and the inductor returns "
                   "its reactive power while the current decays."),
    QStringLiteral("True power is that developed by the current in the resistance R."),
    QStringLiteral("Apparent power is a result of the relationship between R and XL: it depends "
                   "on both and on the circuit current."),
};

// The doubled frequency follows from the 90 degree shift: sin x × cos x = ½ sin 2x, so one cycle
// of the supply holds two of the power.
inline const QStringList CapacitivePower{
    QStringLiteral("As current flows to charge a capacitor the voltage lags by 90 degrees. The "
                   "power is the product of the applied voltage and the current through Xc, "
                   "developed twice in every charging cycle."),
    QStringLiteral("The result is a power sine wave at twice the charging frequency. Reactive "
                   "power is measured in volt-amperes."),
};

// With voltage and current a quarter cycle apart the sign of the product changes every quarter
// cycle, so over a whole cycle the positive and negative parts cancel.
inline const QStringList InductivePower{
    QStringLiteral("When the applied voltage reaches its peak value, current begins to flow in "
                   "the inductor."),
    QStringLiteral("The inductor's reactive power is measured in VA. Its curve is made of the "
                   "products of voltage and current at each instant: positive × positive and "
                   "negative × negative are positive. Whereas positive × negative is negative."),
};

// An example of the correction: with 3A in the resistance and IL = 4A, IT is 5A and the power
// factor 0.6. An IC of 4A cancels IL, so IT falls to 3A and the factor becomes 1, while the 3A
// that does the work is unchanged.
inline const QStringList PowerFactor{
    QStringLiteral("Often AC circuits are required to drive inductive loads such as transformers, "
                   "motors and loudspeakers. This inductive component introduces a current lag, "
                   "and power factor correction counteracts it to reduce wasted energy. A "
                   "wattmeter shows the true power as the product of voltage and current in "
                   "phase."),
    QStringLiteral("By adding a capacitor across the parallel RL circuit a current IC flows in "
                   "180° phase opposition to IL. Ideally we are looking for a power factor of 1."),
    QStringLiteral("To understand the circuit, begin with the default values and watch the "
                   "wattmeter and the supply current IT while you change the compensating "
                   "capacitor: the supply current falls as the power factor improves, while the "
                   "true power stays the same."),
    QStringLiteral("Maximising the efficiency of this type of circuit allows smaller cables for "
                   "the same work, which means large savings in heavy engineering."),
};

} // namespace ACpowerNotes
