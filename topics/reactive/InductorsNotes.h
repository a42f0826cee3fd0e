// The topic notes of the inductors window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace InductorsNotes {

// Each list entry is one paragraph. The quoted pieces inside an entry are joined by the compiler
// with nothing between them, so every break needs its space at the end of the piece before it.
inline const QStringList Reactance{
    QStringLiteral("The opposition of an inductor to a change of current is its reactance, XL: "
                   "an AC resistance measured in ohms. The back-EMF of the coil opposes the "
                   "change."),
    QStringLiteral("Inductors pass DC and resist AC, the opposite of capacitors: their reactance "
                   "is low at low frequencies and rises with the frequency. The capacitive "
                   "reactance chart is a falling curve; the inductive one is a straight line."),
    QStringLiteral("Combining capacitive and inductive reactance comes with tuned circuits."),
    QStringLiteral("XL is proportional to the supply frequency. Ohm's law with XL in place of R "
                   "shows the current falling as the frequency rises.")};

inline const QStringList Series{
    QStringLiteral("In series the total inductance is L1 + L2 + L3. One current I flows through "
                   "each inductor, and the voltages V1, V2 and V3 depend on their reactances at "
                   "the supply frequency."),
    QStringLiteral("More turns on a coil raise its inductance, and with it the voltage across "
                   "the winding.")};

// With the same defaults the reciprocals are 400 + 200 + 1000 = 1600, so the combined inductance
// is 1/1600 = 0.000625 H, below the smallest branch of 0.001 H.
inline const QStringList Parallel{
    QStringLiteral("Parallel inductors combine like parallel resistors: the combined inductance "
                   "falls as each one is added, and the branch currents are inversely "
                   "proportional to the inductances."),
    QStringLiteral("The branch currents follow from Ohm's law, with the reactance of the "
                   "combined or of the individual inductors in place of resistance.")};

} // namespace InductorsNotes
