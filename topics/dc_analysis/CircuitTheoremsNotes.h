// The topic notes of the circuit theorems window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace CircuitTheoremsNotes {

// Each element is one paragraph. Adjacent quoted pieces are joined into one literal, so the space
// closing a piece keeps two words apart, and a comma belongs only between QStringLiteral calls. As
// an inline variable the list is one object shared by every source file that includes this header,
// built during static initialisation, so another global's initialiser should not rely on it. The
// method with 25 V and 32 V behind 5000 and 2000 ohms and R3 of 3000: 2000 || 3000 is 1200, giving
// 4.84 V; 5000 || 3000 is 1875, giving 15.48 V; the sum is 20.32 V, or 6.77 mA in R3.
inline const QStringList Superposition1{
    QStringLiteral("When a circuit has several voltage sources, the current at any point is the "
                   "sum of the currents each source would drive on its own, every other supply "
                   "acting as a short circuit. The current in R3 comes from both batteries, each "
                   "share depending on that battery's voltage and on the resistors."),
    QStringLiteral("The theorem treats each half of the circuit as fed by one source: first V1 "
                   "with V2 shorted, then V2 with V1 shorted. The PD across R3 is the sum of the "
                   "two separate results."),
    QStringLiteral("Shorting a battery puts the resistor on its side in parallel with R3, and the "
                   "pair is lower than the smaller of the two. The junction voltages Va and Vb "
                   "are calculated and added to give the voltage across R3."),
    QStringLiteral("The circuit currents then follow from Ohm's law."),
};

// The 5 ohms and 15 megohms are fixed text and do not follow the window's Values, so a change to
// the example has to be made here as well. The high value works because 15 megohms is three
// million times the conductor's 5 ohms: that branch carries almost no current, which leaves one
// generator, its own resistance and the conductor in a single loop.
inline const QStringList Superposition2{
    QStringLiteral("Here the theorem finds the PD across a conductor of 5 ohms fed from both ends "
                   "by two generators, each with an internal resistance. The PD across R is "
                   "calculated twice, each time with the opposite generator shorted."),
    QStringLiteral("A shorted generator's internal resistance stays in the circuit."),
    QStringLiteral("First the voltages oppose: the current in the cable depends on the "
                   "difference of the potentials at its ends, and it flows in both directions."),
    QStringLiteral("Reversing V2 makes the voltages add around the circuit: all the current flows "
                   "one way and the two results are added. Making R1 very high (15 megohms) "
                   "leaves a simple series circuit that Ohm's law confirms."),
};

// The ratio in the last paragraph sets how steady the output is. With 25 V, Rs of 4.2 ohms and a
// 500 ohm load the ratio is about 119, so the load gets 24.79 V and Rs only 0.21 V. With the load
// shorted, Rs alone limits the current, to about 5.95 A.
inline const QStringList VoltageSource{
    QStringLiteral("A constant voltage source is an AC or DC generator of ideally zero impedance "
                   "in series with a very low resistance Rs."),
    QStringLiteral("It holds its output voltage whatever current is drawn from it. Lead-acid and "
                   "nickel-cadmium batteries and the mains supply come close to this."),
    QStringLiteral("Keeping Rs small against Rload keeps the output constant; a shorted load "
                   "would put all of the voltage across Rs."),
    QStringLiteral("Design so that the load voltage is close to the generator's, with only a "
                   "small voltage across Rs: the greater the ratio of the two resistor "
                   "voltages, the steadier the load voltage."),
};

// The last paragraph's equivalence can be checked with 2 A, Rp of 6 ohms and a load of 3 ohms. The
// divider sends 2 × 6 / 9 = 1.33 A to the load; the equivalent source, 2 × 6 = 12 V behind 6 ohms,
// drives 12 / 9 = 1.33 A as well.
inline const QStringList CurrentGenerator{
    QStringLiteral("An ideal constant current generator delivers a fixed current at whatever "
                   "voltage that current needs. The circuit is a current divider, splitting the "
                   "current in inverse proportion to Rp and Rload."),
    QStringLiteral("With the load removed all the current flows in Rp; as the load current rises "
                   "the current in Rp falls."),
    QStringLiteral("The voltage a current generator develops across Rp with no load is the value "
                   "of an equivalent voltage source whose series resistance Rs equals Rp."),
};

// The paragraphs follow the order of calculation, since the drop needs both the source voltage and
// R1 || R2. For 25 V, 5000 and 2000 ohms and a 500 ohm load: 7.14 V unloaded, 1429 ohms, 3.70 mA,
// a drop of 5.29 V and 1.85 V left. The plain divider, with 2000 || 500 = 400 ohms below 5000,
// gives the same 1.85 V.
inline const QStringList Thevenin1{
    QStringLiteral("Thévenin's theorem reduces a circuit to a source voltage and one series "
                   "resistance. A battery or generator can be thought of as a low-impedance "
                   "source with a few ohms of internal resistance."),
    QStringLiteral("The example is chosen for comparison with the voltage divider topics, which "
                   "use Ohm's law."),
    QStringLiteral("To find the loaded output voltage, the unloaded divider output is taken as "
                   "the source voltage, and shorting the input terminals gives the resistance "
                   "R1 || R2."),
    QStringLiteral("The load current through the equivalent series resistance drops a voltage "
                   "found by V = I × R; subtracting it from the source voltage gives the "
                   "Thévenin equivalent voltage."),
};

inline const QStringList Thevenin2{
    QStringLiteral("Again the circuit is reduced to a source voltage and a series resistance, "
                   "this time regardless of the load: the Thévenin voltage and resistance do not "
                   "change with the load, and load changes appear as the PD across RTH."),
    QStringLiteral("The source voltage is found once, whereas Ohm's law needs new calculations "
                   "for every change of load."),
    QStringLiteral("Find the voltage at the junction of Rs and R1 ignoring the load (VTH), then "
                   "short the generator, leaving Rs in circuit, and calculate RTH: Rs in "
                   "parallel with R1, plus R2."),
    QStringLiteral("Ohm's law across the load then gives its current, resistance or power."),
};

// For example, 10 mA with Rn of 1000 ohms and a 500 ohm load splits into 6.67 mA in the load and
// 3.33 mA in Rn, with 3.33 V across both.
inline const QStringList Norton{
    QStringLiteral("Norton's theorem replaces a network by one generator with a parallel "
                   "resistance: a constant current generator whose current does not depend on "
                   "the load."),
    QStringLiteral("The circuit is explained by combining the Thévenin and Norton theorems."),
    QStringLiteral("The Norton current In is found by shorting the output terminals (cd), which "
                   "puts R3 in parallel with R2. The load voltage depends on Rload, but the "
                   "supplied current stays constant, the current in Rn taking up the changes."),
    QStringLiteral("Rn and Rload form a current divider: with the load open all the current "
                   "flows in Rn, with it shorted none does, and the current in Rn is In minus "
                   "the load current. Changing Rload leaves In unchanged, as the calculations "
                   "show."),
};

inline const QStringList MaximumPower{
    QStringLiteral("For the greatest transfer of power the load RL must match the internal "
                   "resistance Rs of the source."),
    QStringLiteral("This is shown by the chart of the load power against RL, worked out with "
                   "I² × RLoad."),
    QStringLiteral("Matching is inefficient, half of the power being lost in Rs inside the "
                   "supply, but it is essential in communications systems where the source "
                   "impedance is high."),
    QStringLiteral("For example, an antenna is matched to the transmitter's output impedance for "
                   "the greatest signal and to avoid reflections that could destroy the "
                   "transmitter's output circuits."),
};

} // namespace CircuitTheoremsNotes
