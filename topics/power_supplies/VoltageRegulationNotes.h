// The topic notes of the voltage regulation window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace VoltageRegulationNotes {

// The overhead example uses the window's starting values, 8V in and 5V out, so a change of those
// defaults should be matched here. At 1A that 3V overhead turns 3W into heat, which is the reason
// for the larger heat sink.
inline const QStringList Fixed{
    QStringLiteral("The Zener diode stabiliser met earlier suits small currents; a fixed voltage "
                   "regulator does the job much better."),
    QStringLiteral("Such regulators are made with positive and negative fixed outputs. Each "
                   "contains Zener regulation with short-circuit, over-current and thermal "
                   "protection, and they are easy to use."),
    QStringLiteral("Choose the package of the voltage you want, feed it with rectified DC (some "
                   "ripple is acceptable) and connect its common point to the zero-volt line."),
    QStringLiteral("Note that an overhead voltage is needed, for example 8V - 5V = 3V. A large "
                   "overhead dissipates power in the regulator, which may then need a larger heat "
                   "sink."),
};

// The reference fixes the current in the divider: 1.25V across the 240 ohms of R1 is about 5.2mA.
// Neglecting the small adjust-pin current, the same flows through RV1, so 2500 ohms adds about 13V
// to the reference and the output is near 14.27V.
inline const QStringList Variable{
    QStringLiteral("The output of the variable regulator is set by R1 and RV1, which form a "
                   "divider; R1 carries the 1.25V reference."),
    QStringLiteral("Adjusting RV1 moves the voltage on which the reference sits, and so moves "
                   "the output."),
    QStringLiteral("The constant reference stabilises the output. Zener diodes in place of RV1 "
                   "give a fixed voltage of a non-standard value."),
    QStringLiteral("Note. The unstabilised input voltage must be greater than the maximum output "
                   "voltage required to provide some 'overhead'."),
};

// The load of 10 ohms is chosen to reach the limit on this page: the drawing works with 1.2A, so
// the load can hold at most 12V. The slider must therefore be set well above 12V before T3's
// message appears; at a low setting the same load runs normally.
inline const QStringList Series{
    QStringLiteral("The base current of T4 sets the operating conditions: its base-emitter "
                   "voltage of 0.6V is the reference. T1 and T2 form a Darlington pair to supply "
                   "a high output current."),
    QStringLiteral("T3 protects against an excessive load current: above about 1A the voltage "
                   "across R4 turns T3 on, which reduces the drive to T1 through T2. Try a load "
                   "of 10 ohms."),
    QStringLiteral("Output voltage stabilisation is provided by the feedback path and 180° phase "
                   "reversal through T4. A rising load current pulls the output voltage down, "
                   "which reduces the bias of T4; the base of T2 rises and T1 is driven harder."),
    QStringLiteral("A reduction of the load biases T2 and T1 towards off as T4 conducts more."),
};

} // namespace VoltageRegulationNotes
