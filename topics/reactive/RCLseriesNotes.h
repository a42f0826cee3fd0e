// The topic notes of the RCL series window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace RCLseriesNotes {

// Adjacent literals inside one QStringLiteral join into a single paragraph, so each piece needs
// its own trailing blank, and only the comma between two QStringLiteral calls starts a new
// paragraph. Being inline, each list is one object shared by all the sources that include it. With
// the starting values VR = 5 and VC = 10, the resultant is √(25 + 100) = 11.18V at -63.4°, more
// than either voltage alone.
inline const QStringList RcCircuit{
    QStringLiteral("A current flows to charge the capacitor. The current I is shown in phase "
                   "with VR, and VC lags I by 90°. VR and VC cannot be added directly, so the "
                   "phasor diagram gives the amplitude and phase angle of the resultant "
                   "(applied) voltage."),
    QStringLiteral("VC follows from AC Ohm's law: VC = Xc × I."),
    QStringLiteral("The resultant voltage is the voltage required or developed across the "
                   "circuit for these component values; it can be greater than VR or VC alone."),
    QStringLiteral("In a capacitive circuit the phase angle of the resultant voltage lags the "
                   "current I.")};

// The same current flows through R and L, so VL/VR equals XL/R and either ratio gives the angle.
// VR = 5 and VL = 25 give √(25 + 625) = 25.50V at +78.7°, already close to the 90° limit.
inline const QStringList RlCircuit{
    QStringLiteral("The voltages across R and L cannot be added directly: the phasor diagram "
                   "shows the resultant voltage and its phase angle."),
    QStringLiteral("VR and VL result from R, the inductive reactance XL and the series current."),
    QStringLiteral("The larger XL is relative to R, the closer the resultant phase angle comes "
                   "to 90°, an indication of the amount of inductance."),
    QStringLiteral("In an inductive circuit the resultant voltage leads the current I, which is "
                   "given an arbitrary value here to show that it is in phase with VR.")};

// Opposed phasors subtract before the right-angled sum: VL - VC = 25 - 10 = 15, and with VR = 5
// the resultant is 15.81V at +71.6°. When VL equals VC, only VR is left and the angle is 0°.
inline const QStringList RclCircuit{
    QStringLiteral("The series current is common to R, C and L. VR is in phase with I, while VC "
                   "and VL are in 180° phase opposition and partly cancel."),
    QStringLiteral("The phasor diagram gives the resultant voltage and its phase angle: a "
                   "positive angle means the inductance dominates, a negative angle the "
                   "capacitance."),
    QStringLiteral("How the voltages follow from the reactances of capacitance and inductance "
                   "is examined later."),
    QStringLiteral("The value of the current does not matter here, beyond showing that it flows "
                   "through all three components.")};

// "Smaller" refers to the size of the angle, not its signed value. With V = 100, VR = 60 leaves VC
// = 80 at -53.1°, while VR = 80 leaves VC = 60 at -36.9°.
inline const QStringList RcVoltages{
    QStringLiteral("In a series RC circuit the voltages across R and C are 90° apart."),
    QStringLiteral("The aim is to find V and its phase angle relative to the series current and "
                   "VR, which both lie at 0°."),
    QStringLiteral("As more of V falls across R, the phase angle gets smaller and the voltage "
                   "across C falls. VR is in phase with the current, and VC is at -90° for a "
                   "perfect capacitor."),
    QStringLiteral("The phase angle is always negative, because the capacitor voltage lags the "
                   "series current.")};

// R = 3000 and Xc = 5000 give Z = 5830.95 and an angle of -59.0°. Z cannot fall below R because
// the square of Xc only adds to that of R.
inline const QStringList RcPhaseAngle{
    QStringLiteral("The right-angled triangle gives the impedance of a series RC circuit and "
                   "its effect on the phase angle."),
    QStringLiteral("The hypotenuse stands for the impedance Z, the base (adjacent side) for R "
                   "and the height (opposite side) for Xc; the phase angle depends on the ratio "
                   "of R and Xc."),
    QStringLiteral("Pythagoras' theorem gives Z, and the function ATN (tan-1) gives the phase "
                   "angle."),
    QStringLiteral("When Xc is small relative to R the impedance nearly equals R. It can never "
                   "be less than R, as the sides of the triangle show.")};

// This list leans on the remarks in RcPhaseAngle, so a change there must stay true for an inductor
// too. R = 3000 and XL = 3500 give Z = 4609.77 at +49.4°.
inline const QStringList RlPhaseAngle{
    QStringLiteral("The same holds for a series RL circuit with known XL and R; the remarks on "
                   "the RC triangle still apply."),
    QStringLiteral("The hypotenuse stands for Z, the base for R and the height for the inductive "
                   "reactance XL."),
    QStringLiteral("The phase angle depends on the ratio of R and XL. Pythagoras' theorem and "
                   "tan-1 give the unknown side and the phase angle."),
    QStringLiteral("In an inductive circuit the phase angle is always positive, the opposite of "
                   "a capacitive circuit.")};

// The cosine belongs to the resistor (adjacent side) and the sine to the inductor (opposite side).
// At V = 100 and 45° both are 70.71V; at 60° VR drops to 50V and VL rises to 86.60V.
inline const QStringList SinCos{
    QStringLiteral("The sine and cosine functions give the voltages across the resistor and the "
                   "inductor (and likewise for an RC circuit)."),
    QStringLiteral("Here the applied voltage and its phase angle are known; in practice the "
                   "angle follows from R and XL."),
    QStringLiteral("The calculations rest on the right-angled triangle; the graph shows VL "
                   "leading VR by 90°."),
    QStringLiteral("The phase angle of the resultant moves towards the larger of VR (at 0°) and "
                   "VL (at +90°), shown as a right-angled triangle.")};

} // namespace RCLseriesNotes
