// The topic notes of the RCL parallel window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace RCLparallelNotes {

// With the window's defaults of 0.2 A and 0.085 A the resultant is 0.217 A, not the plain sum of
// 0.285 A, which is the point of the first paragraph.
inline const QStringList RcCircuit{
    QStringLiteral("IR and IC are 90° out of phase and cannot be added directly. The total "
                   "(resultant) current depends on the resistance of R and on the reactance (AC "
                   "resistance) of C."),
    QStringLiteral("As the reactance of C falls relative to R, more current flows in the "
                   "capacitor branch and the resultant phase angle rises towards +90°.")};

// The sign rule of the last paragraph is the one the RL drawing follows when it puts a minus
// before the arctangent: the default currents give -41.99°. The "90°" of the third paragraph is
// therefore a magnitude.
inline const QStringList RlCircuit{
    QStringLiteral("The current through L lags the applied voltage and the resistor current by "
                   "90°. IL is limited by XL at the applied frequency, and XL grows with the "
                   "frequency."),
    QStringLiteral("As IL falls relative to IR, the resultant phase angle falls towards zero "
                   "degrees."),
    QStringLiteral("As XL falls relative to R, the inductor carries more of the current and the "
                   "phase angle approaches 90°, where the resistor ceases to matter."),
    QStringLiteral("A negative phase angle indicates a lagging, inductive circuit.")};

// The two orders of the subtraction match the drawing, which puts the larger current first. For
// the defaults the perpendicular is 0.18 - 0.085 = 0.095 A and the base 0.2 A.
inline const QStringList RclCircuit{
    QStringLiteral("The resultant combines IR with the difference of IC and IL, found with the "
                   "phasor diagram: IR is the base of a right-angled triangle, IL minus IC (or "
                   "IC minus IL) the perpendicular."),
    QStringLiteral("The hypotenuse is the amplitude of the resultant current; the phase is the "
                   "angle ø, measured or calculated."),
    QStringLiteral("The resultant follows from Pythagoras' theorem. IC and IL are 180° out of "
                   "phase (flowing in opposite directions) and cancel, leaving their difference."),
    QStringLiteral("The tan-1 function of a scientific calculator gives the phase angle.")};

// At the sub-topic's starting values IC is 0.04 A and IL 0.02 A, so the cancelling is partial and
// leaves 0.02 A leading. Equal reactances would make the two currents equal and cancel them
// completely.
inline const QStringList Waveforms{
    QStringLiteral("R, C and L in parallel show the individual voltage and current relations as "
                   "drawn; the voltage is common to R, C and L."),
    QStringLiteral("IR is in phase with V. IC and IL are ±90° to the applied voltage and 180° "
                   "out of phase with each other, so they partly cancel, or cancel completely "
                   "when equal."),
    QStringLiteral("A capacitor needs current to flow in before a voltage develops across it: "
                   "the leading current waveform, remembered as \"lag and lead\". An inductor "
                   "opposes the current through its opposing flux, so its current lags the "
                   "voltage.")};

} // namespace RCLparallelNotes
