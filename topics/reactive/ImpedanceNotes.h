// The topic notes of the impedance window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ImpedanceNotes {

// Each list is one inline object shared by every file that includes it, filled during static
// initialisation. With the window's default values Xc is about 31.8 ohms against R of 100, so Z is
// about 104.9 ohms at -17.7°.
inline const QStringList RcSeries{
    QStringLiteral("Impedance is the sum of resistance and reactance. Impedance Z, in ohms, "
                   "takes the place of resistance in Ohm's law for reactive circuits. The "
                   "voltages across R and C (Xc) cannot be added directly, because the voltage "
                   "across C is at 90° to the voltage across R."),
    QStringLiteral("The impedance triangle finds Z graphically."),
    QStringLiteral("The resultant impedance phase angle depends on R and Xc, and grows as the "
                   "reactance of the capacitor at the applied frequency grows."),
    QStringLiteral("A lagging (-) phase angle marks a capacitive circuit.")};

// With the default 0.5 H at 50 Hz, XL is about 157 ohms, so Z is about 186 ohms at +57.5°: above
// R, yet well below the plain sum of 257.
inline const QStringList RlSeries{
    QStringLiteral("The impedance of any series circuit is never lower than R. XL rises with "
                   "the frequency, and the voltages across R and XL are at 90° to each other, "
                   "so they cannot be added directly."),
    QStringLiteral("The impedance phase angle will approach 90° as XL grows relative to R."),
    QStringLiteral("Since XL (and Xc) react to the frequency, changing a component value "
                   "changes both the phase angle and the impedance.")};

// The defaults give XL - Xc of about 125 ohms, which leaves an inductive circuit: Z is about 160
// ohms at +51°. The sign convention here is the opposite of the parallel lists below, where an
// inductive angle is negative.
inline const QStringList RclSeries{
    QStringLiteral("The RCL series circuit is a combination of the RC and RL circuits. The "
                   "voltages across Xc and XL are in 180° phase opposition and cancel."),
    QStringLiteral("A positive resultant phase angle means the circuit behaves inductively and "
                   "the current lags the voltage; a negative angle means the current leads, as "
                   "in a mainly capacitive circuit.")};

inline const QStringList RcParallel{
    QStringLiteral("The parallel RC circuit is an alternating current divider: V is common to R "
                   "and C, and the branch currents depend on R and on Xc at the applied "
                   "frequency."),
    QStringLiteral("IR and IC at 90° to each other are combined by Pythagoras' theorem."),
    QStringLiteral("As for two resistors in parallel, the impedance is always lower than R or "
                   "Xc. The phase angle depends on the relationship of IR to IC.")};

// With the defaults IL is about 0.318 A beside 0.5 A in R, so the total is about 0.593 A, Z about
// 84 ohms and the angle about -32.5°.
inline const QStringList RlParallel{
    QStringLiteral("The current through L will lag IR by 90°, and the negative resultant phase "
                   "angle depends on R and XL. The applied voltage divided by Z gives the total "
                   "current."),
    QStringLiteral("There cannot be a direct addition of IR and IL, because of their 90° phase "
                   "angle."),
    QStringLiteral("The formula is derived from the formula for resistors in parallel."),
    QStringLiteral("As the circuit is inductive, the phase angle is negative.")};

// Only the difference of the reactive currents counts: the defaults leave about 1.25 A,
// capacitive, which with IR gives about 1.35 A and Z of about 37 ohms.
inline const QStringList RclParallel{
    QStringLiteral("The RCL parallel circuit can be considered as two reactances, Xc and XL, "
                   "whose currents are in phase opposition, in parallel with a resistor. "
                   "Z = V / resultant I."),
    QStringLiteral("Impedance phase angle is calculated from the difference between IL and IC "
                   "divided by IR.")};

// The comparison can be checked with the defaults: G is 0.01 S and B about 0.0314 S, so Y is about
// 0.033 S and 1/Y about 30.3 ohms, the same Z as the parallel RC notes describe.
inline const QStringList Admittance{
    QStringLiteral("AC calculations using Conductance, Susceptance and Admittance are an easier "
                   "way to find an impedance: compare the result with the RC parallel impedance "
                   "sub-topic."),
    QStringLiteral("The SI unit of measurement is the siemens, symbol S. One siemens is the "
                   "conductance of one ohm of resistance."),
    QStringLiteral("Admittance (Y) can be visualised as the current into the circuit divided by "
                   "the supply voltage: the reciprocal of Z."),
    QStringLiteral("When found in complex number calculations, conductance G is the real part "
                   "and susceptance B the imaginary (±j) part, the two in a ±90° phasor "
                   "relationship.")};

} // namespace ImpedanceNotes
