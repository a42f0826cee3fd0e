// The topic notes of the capacitors window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace CapacitorsNotes {

// Each QStringLiteral is one paragraph. A sentence broken over source lines needs its space kept
// before the closing quote. To check the text: 1 µF at 1 kHz has about 159 Ω, and half that at 2
// kHz.
inline const QStringList Reactance{
    QStringLiteral("Capacitive reactance is the opposition of a capacitor to a change of the "
                   "applied voltage. Its symbol is Xc and it is measured in ohms."),
    QStringLiteral("Xc falls as the frequency rises, and it is inversely proportional to the "
                   "capacitance: the opposite of an inductor."),
    QStringLiteral("The chart shows the reactance over a typical frequency range, so that the "
                   "response curve can be plotted: extremely high, effectively an open circuit, "
                   "at very low frequencies, and falling steeply as the frequency rises."),
    QStringLiteral("An inductor's reactance, in contrast, rises with the frequency in a straight "
                   "line.")};

// With the window's defaults, 100, 47 and 100 nF give about 24.2 nF, below the smallest. At 10 V
// the drops are about 2.42, 5.15 and 2.42 V: the smallest capacitor takes the largest share.
inline const QStringList Series{
    QStringLiteral("Capacitors in series act like a wider plate spacing and lower the total "
                   "capacitance, which is always below the smallest value. The combination "
                   "charges faster than any one of the capacitors."),
    QStringLiteral("A series string is an AC voltage divider, so each capacitor may have a "
                   "working voltage below the supply peak. Polarised capacitors must all face "
                   "the same way."),
    QStringLiteral("Each voltage drop is the capacitor's reactance times the series current: it "
                   "is inversely proportional to the capacitance."),
    QStringLiteral("The current is the applied voltage over the total series reactance, and the "
                   "voltage drops add up to the applied voltage.")};

// With the defaults of 10 V and 1 kHz, the branches take about 6.28, 2.95 and 6.28 mA, 15.5 mA in
// all; here the smallest capacitor takes the least.
inline const QStringList Parallel{
    QStringLiteral("Capacitors in parallel add their plate areas, so their capacitances add."),
    QStringLiteral("The applied voltage is across C1, C2 and C3 alike."),
    QStringLiteral("Each capacitor is a branch, and the current divides by reactance: the larger "
                   "capacitor takes the larger current."),
    QStringLiteral("The branch currents add up to the total current.")};

} // namespace CapacitorsNotes
