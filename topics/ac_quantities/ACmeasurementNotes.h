// The topic notes of the AC measurements window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ACmeasurementNotes {

// As an inline variable this is one list shared by whatever sources include the header. The pieces
// inside a literal are joined with nothing between them, so a piece that continues ends in its own
// space. The mains figures are 250 × 1.414 = 353.6 and twice that, 707.1, both rounded.
inline const QStringList Levels{
    QStringLiteral("The sine wave is the accepted way of representing an alternating voltage or "
                   "current. It is the shape a generator produces as a single loop of wire turns "
                   "once in a magnetic field. Its amplitude can be measured as a peak, a "
                   "peak-to-peak or an RMS value."),
    QStringLiteral("RMS values are considered the most useful: an RMS voltage has the same "
                   "heating effect in a resistor as a DC voltage of the same value. A 250V mains "
                   "supply reaches about 350V at its peak and about 700V from peak to peak."),
    QStringLiteral("Unless otherwise stated, AC measurements are taken as RMS values. The other "
                   "measures are found from them by the formulas shown."),
};

inline const QStringList Combining{
    QStringLiteral("When two out-of-phase AC voltages are added, the phase angle of the result "
                   "depends on the capacitive and inductive elements of the circuit, as in a "
                   "tuned circuit."),
    QStringLiteral("Out-of-phase voltages cannot be added directly. The amplitude and phase of "
                   "the sum depend on the amplitudes and the angles of both V1 and V2."),
    QStringLiteral("To make this easier to understand, V1 is fixed at 0° and V2 is displaced by "
                   "the phase difference ø. Va and Vb are the phase-corrected values of V2 and "
                   "V1, temporary variables of the formula. Give both waves equal amplitudes, "
                   "set the phase angle ø to 90° and compare the calculations as the angle "
                   "changes."),
    QStringLiteral("Pythagorean Theorem is applied to the corrected values Va and Vb to find the "
                   "combined voltage, and the arctangent of their ratio gives its phase."),
};

// The time t1 is the angle's share of the period, angle / 360 × period: at 50Hz, 60° is reached
// after 20ms / 6 = 3.33ms. The value there needs no frequency: a 100V peak gives 86.6V at 60°
// whatever the period.
inline const QStringList Angular{
    QStringLiteral("A sine wave comprises two parameters, amplitude and frequency. Between zero "
                   "and the peak, instantaneous values occur throughout the cycle."),
    QStringLiteral("The angular value is the amplitude of the wave at a particular angle of the "
                   "cycle of 360°."),
    QStringLiteral("Angular values are not frequency dependent, but the time t1 taken to reach "
                   "an angle is worth computing: in thyristor power regulation it is the "
                   "turn-on time, varied with the load."),
    QStringLiteral("This is explained when the SCR power regulation topic is studied."),
};

// The closing question is left for the reader to answer. Doubling the 40Hz of the example to 80Hz
// halves the cycle from 25ms to 12.5ms.
inline const QStringList Frequency{
    QStringLiteral("Here is shown a further representation of a sine wave, and the task is to "
                   "find its frequency. Amplitude is on the vertical scale and time on the "
                   "horizontal scale."),
    QStringLiteral("Frequency is therefore the number of complete cycles in one second. The "
                   "time of one cycle is called the period, t."),
    QStringLiteral("The formula shows this as the reciprocal of t: a cycle lasting 25ms gives "
                   "1/.025 = 40 cycles in each second, 40Hz."),
    QStringLiteral("If the frequency is increased, how many cycles occur in one second, and "
                   "what happens to the length of each?"),
};

// The same reciprocal as in the frequency notes, taken the other way: 1 / 50 = 0.02s, and 100Hz
// would give 0.01s. The question at the end expects the answer that the period falls.
inline const QStringList Period{
    QStringLiteral("The period of a sine waveform is the time of one complete cycle. Try an "
                   "input of 50Hz, a common mains frequency: its period is 20ms, or 0.02s."),
    QStringLiteral("Now try increasing and decreasing the frequency. Does the period rise or "
                   "fall as the frequency rises?"),
};

} // namespace ACmeasurementNotes
