// The topic notes of the three-phase systems window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ThreePhaseNotes {

// The coil angles follow from dividing one turn by three: 360° / 3 = 120°. Each QStringLiteral is
// one paragraph of the list, and the quoted pieces inside it are joined at compile time, so a
// piece needs its closing space and a comma starts a new paragraph.
inline const QStringList Generation{
    QStringLiteral("Domestic consumers are fed from a 240V single-phase supply, which a "
                   "single-turn coil rotating between two permanent magnet poles generates. A "
                   "rotation of the coil through 360° produces one cycle of the familiar "
                   "sinusoidal waveform."),
    QStringLiteral("An alternative source of a single phase 240V can be found by tapping off a "
                   "3-phase national grid supply as we shall now explore."),
    QStringLiteral("When three coils are placed 120° out of phase to each other and rotated "
                   "together they produce a 3-phase supply."),
    QStringLiteral("The phases are conventionally coloured red, yellow and blue, with a black "
                   "neutral. Distributing power in three phases saves copper. The three EMFs have "
                   "the same amplitude but are displaced from each other by 120°."),
};

// The two voltages quoted belong together: in a star the line voltage is √3 times the phase
// voltage, and 415V / 1.732 is about 240V. Balanced currents cancel because, with the red phase at
// its peak of 1, the other two each stand at cos 120° = -0.5. Change one figure and the other must
// follow.
inline const QStringList StarGenerator{
    QStringLiteral("With a balanced generator and identical loads the calculation for the red "
                   "phase applies to all phases. Vr, Vy and Vb are the phase voltages and Vry, "
                   "Vbr and Vyb the line voltages."),
    QStringLiteral("The supply has a line voltage of 415V between any two phases, and a phase "
                   "voltage of 240V between any phase and neutral."),
    QStringLiteral("A 3-phase generator windings are normally connected in a star configuration "
                   "where each limb voltage and current are 120° apart."),
    QStringLiteral("Balanced currents add up to zero, so the neutral is often left out where only "
                   "a line voltage is needed, while a 240V domestic supply uses four wires."),
};

// Because the limbs are alike, one phase gives the whole answer. For example, 240V across 24 ohms
// drives 10A and gives 2400W in a limb, so the generator supplies 3 × 2400W = 7200W.
inline const QStringList BalancedStar{
    QStringLiteral("The generator can feed single phases or a three-phase load. In the balanced "
                   "load shown all voltages and currents are equal in amplitude but 120° apart, "
                   "so only the red phase calculations are shown."),
    QStringLiteral("Individual phase voltages and currents are calculated as shown by applying "
                   "Ohm's Law."),
    QStringLiteral("The power in each resistor limb is the product of its phase voltage and "
                   "current, and the generator supplies the sum of the three."),
};

// The neutral current is a phasor sum, not a plain one. With 10A, 5A and 5A in the limbs the real
// parts are 10 - 2.5 - 2.5 = 5A and the imaginary parts cancel, so In is 5A, not 20A.
inline const QStringList UnbalancedStar{
    QStringLiteral("A load is unbalanced when, for example, some of a set of 240V heaters on a "
                   "415V supply are switched off. We must then find each phase current and the "
                   "total current."),
    QStringLiteral("The sum of the currents will flow in the common neutral connection as In."),
    QStringLiteral("To find In the 120° differences must be allowed for: the instantaneous values "
                   "at the three phase angles are added as real and imaginary components, and "
                   "Pythagoras gives the neutral current."),
    QStringLiteral("Loads may be resistance, capacitance, inductance or impedance: find the "
                   "equivalent reactance and treat the load as a resistor."),
};

// The phasor difference is what makes a line current larger than a limb current: two equal
// currents 120° apart differ by √3 times their size, so 10A in each limb gives about 17.3A in each
// line.
inline const QStringList BalancedDelta{
    QStringLiteral("A delta connection has no neutral. The line voltage equals the generator's "
                   "phase voltage, and a line current combines the currents into and out of the "
                   "load."),
    QStringLiteral("Also the line current is the phasor difference between two phase currents."),
    QStringLiteral("As all phases are identical only the red phase is calculated, unless the "
                   "system is unbalanced."),
    QStringLiteral("Three-phase loads can be designed as either a star or delta configuration, "
                   "whereas generators are normally restricted to the star mode."),
};

// The check holds because delta limbs are three times the star ones: 3 × 65 = 195 ohms. Between
// two lines the star shows 65 + 65 = 130 ohms, and the delta 195 in parallel with 390, again 130.
// At 200V both draw about 1.78A a line and dissipate about 615W. The text names two other
// sub-topics, so it depends on their headings.
inline const QStringList StarDelta{
    QStringLiteral("Changing a load between star and delta needs new resistor values, so that "
                   "the impedance between any two lines, and with it the power, stays the "
                   "same."),
    QStringLiteral("The limb impedances may be capacitance, inductance, resistance or a "
                   "combination of them, and can be replaced by resistor values."),
    QStringLiteral("As a check, 65 ohms in each star limb is equivalent to 195 ohms in each delta "
                   "limb. Enter these values in the balanced star and delta load sub-topics with "
                   "a line voltage of about 200V and compare the line currents."),
    QStringLiteral(" From these results you can calculate that the power dissipated in each "
                   "circuit is the same. Remember P = I² × R."),
};

// The 90° shift is why amplitudes cannot simply be added: 3A in a resistive branch and 4A in a
// reactive one across the same voltage combine to 5A, not 7A.
inline const QStringList PhasorOutput{
    QStringLiteral("This introduction cannot show how every phase angle arises in a complex "
                   "circuit of resistance, capacitance and inductance."),
    QStringLiteral("When the line voltages and the phase loads present an equal impedance, the "
                   "phase voltages, currents and powers are equal."),
    QStringLiteral("Reactive components add a 90° difference between voltage and current, and "
                   "the currents in the limbs partly cancel, flowing in both directions."),
    QStringLiteral("Reliable calculations are still possible, and are usually shown as a phasor "
                   "diagram of the current amplitudes and their phase angles."),
};

} // namespace ThreePhaseNotes
