// The topic notes of the AC voltage and current window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace AcVoltsCurrentNotes {

// Each QStringLiteral is one paragraph and the commas separate them. Adjacent literals inside one
// are joined with nothing between, so a piece that breaks mid-sentence must end in a space.
// `inline` gives every source file that includes this header the same list instead of a copy.
inline const QStringList Resistor{
    QStringLiteral("As a current flows through a series circuit containing a resistor, a voltage "
                   "develops across its end terminals that is in phase with the current."),
    QStringLiteral("The value of the resistor is found by Ohm's law from the voltage and the "
                   "current: R = V ÷ I."),
};

// Right means later on the time axis, so a 90° lag puts the voltage peak a quarter of a cycle
// after the current's. With the window's starting 50 V and 0.1 A, Xc = 50 ÷ 0.1 = 500 ohms.
inline const QStringList Capacitor{
    QStringLiteral("As a current flows through a series circuit containing a capacitor, a "
                   "voltage develops across the component's end terminals."),
    QStringLiteral("From the current waveform on the horizontal scale, voltages peaking to the "
                   "right of it lag by 90°, because the capacitor takes time to charge. Changing "
                   "the relative values of voltage and current leaves the phase relationship "
                   "unchanged."),
    QStringLiteral("The value of the capacitor reactance is found by Ohm's law: Xc = V ÷ I."),
};

inline const QStringList Inductor{
    QStringLiteral("As a current flows through a series circuit containing an inductor, the "
                   "voltage across the coil leads by 90°: the current cannot change at once "
                   "against the opposition of the coil's magnetic field."),
    QStringLiteral("From the current waveform on the horizontal scale voltages peaking to the "
                   "left of it lead by 90°. The inductor reactance is found by AC Ohm's law: "
                   "XL = V ÷ I."),
};

// With the window's starting values, 0.1 A through 200, 1500 and 2000 ohms gives VR = 20 V, VL =
// 150 V and VC = 200 V. L and C leave 50 V lagging, so the supply is √(20² + 50²), about 53.9 V.
inline const QStringList SeriesRCL{
    QStringLiteral("Applying a voltage across a resistor, an inductor and a capacitor in series "
                   "drives one current I through all three. The voltages across C and L have "
                   "lagging and leading phase angles."),
    QStringLiteral("The voltage amplitudes produced depend on the resistance, or on the "
                   "reactances of C and L at the applied frequency."),
    QStringLiteral("The voltages across the inductor and the capacitor partly cancel, being 180° "
                   "out of phase. The resistance of real capacitors and inductors is ignored "
                   "here, as only the principle matters."),
};

// The instantaneous value is peak × sin(angle): 50 V at 45° is about 35.4 V. The sub-topic's name
// is quoted as plain text, so it must be changed here by hand if that heading changes.
inline const QStringList Rotation{
    QStringLiteral("AC voltages and currents measured across a component change in amplitude "
                   "throughout the 360° cycle: from 0° up to a positive maximum at 90°, back to "
                   "zero at 180°, and the same in the negative direction from 180° to 360°."),
    QStringLiteral("The voltage or current measured at any moment is the instantaneous value. "
                   "It follows the waveform and reflects the peak amplitudes."),
    QStringLiteral("You have the opportunity to calculate such values in the sub-topic "
                   "\"Angular values\"."),
};

// The starting phasors, 100 V at 60° and 75 V at -30°, stand 90° apart, so the resultant is √(100²
// + 75²) = 125 V at about 23.1°.
inline const QStringList Parallelogram{
    QStringLiteral("A convenient way of representing AC voltages is the phasor diagram."),
    QStringLiteral("Phase angles for inductive circuits are plotted above the zero line (V leads "
                   "I), those for capacitive circuits below it (V lags I)."),
    QStringLiteral("Resistor currents and voltages lie on the 0° line. The diagram is completed "
                   "as a parallelogram; the length and angle of the resultant indicate the "
                   "conditions of the circuit."),
};

} // namespace AcVoltsCurrentNotes
