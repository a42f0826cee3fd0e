// The topic notes of the diode theory window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DiodeTheoryNotes {

// `inline` lets several source files include this header and still share one list. A QStringList
// is built at run time during start-up, so another file's static initialiser should not rely on it
// being filled. The second entry holds a blank line of its own, so it shows as two blocks yet
// counts as one paragraph. The last entry points to "the following sub-topics", which holds only
// while this list is shown before the others.
inline const QStringList Characteristics{
    QStringLiteral("Semiconductor diodes, often called rectifiers, pass a high current in one "
                   "direction through a forward resistance of only a few ohms, and present a "
                   "very high resistance to current in the other direction."),
    QStringLiteral("The diode is a junction of p-type material, doped with trivalent atoms that "
                   "leave holes, and n-type material, doped with pentavalent atoms that give free "
                   "electrons. Where they meet, electrons and holes recombine and leave a neutral "
                   "region with very few current carriers.\n\nAn atom that has gained or lost an "
                   "electron is charged and is called an ion. The materials are named n-type and "
                   "p-type after the charge of their majority carriers: negative electrons and "
                   "positive holes."),
    QStringLiteral("The region without carriers acts as a poor insulator. Forward bias, the "
                   "p-type material connected to the battery's positive terminal, contracts it "
                   "and leaves a forward resistance of a few ohms; reverse bias expands it into a "
                   "very high resistance."),
    QStringLiteral("The current and voltage curve shows the typical forward and reverse "
                   "behaviour of a diode. The following sub-topics explore each part of it.")};

// The resistances explain the lamp: 5 V across 100 ohms would pass 50 mA, while across 5 megohms
// it would pass 1 microampere, far too little to light it.
inline const QStringList SimpleCircuit{
    QStringLiteral("The circuit shows a diode either forward or reverse biased, with the "
                   "alternative symbols you will meet for a diode."),
    QStringLiteral("Forward biased, with the anode positive to the cathode, the diode's "
                   "resistance is low, typically below 100 ohms, and the lamp lights. Reverse "
                   "biased, its resistance is several megohms and the lamp is starved of "
                   "current."),
    QStringLiteral("The cathode is marked by a band around the body of the diode; think of the "
                   "k of cathode as a bar across the line. The arrow of the symbol shows the "
                   "direction of conventional current.")};

// The last paragraph quotes another sub-topic's title as plain text. Nothing ties the two
// together, so a renamed title has to be changed here by hand.
inline const QStringList ForwardBias{
    QStringLiteral("With the battery's positive terminal on the p-type material the junction "
                   "is forward biased: electrons and holes cross the junction, each attracted by "
                   "the opposite terminal of the battery."),
    QStringLiteral("About 0.6V overcomes the barrier of a silicon diode (about 0.25V for "
                   "germanium); above it the current rises steeply."),
    QStringLiteral("Below the knee of the curve the resistance is high; along the rising part it "
                   "is low and nearly constant. See 'Finding the Diode Forward Resistance.'")};

// The 50V limit and the 40V breakdown are fixed words, not taken from a constant. If the drawing's
// range or breakdown point changes, this paragraph must change with it.
inline const QStringList ReverseBias{
    QStringLiteral("Reverse bias expands the region without carriers and gives the junction a "
                   "high resistance."),
    QStringLiteral("With the positive terminal on the n-type material, a rising reverse bias "
                   "pulls the two kinds of carrier away from the junction and stops them "
                   "recombining."),
    QStringLiteral("For lack of mobile carriers a reverse biased junction can reach many "
                   "megohms."),
    QStringLiteral("Try reverse bias voltages up to 50V and see the dramatic rise of current "
                   "above the reverse breakdown voltage of 40V.")};

inline const QStringList ForwardResistance{
    QStringLiteral("A resistor has a straight-line characteristic: its current is proportional "
                   "to the voltage across it (see the Ohm's law topic)."),
    QStringLiteral("A PN junction is not linear: its curve runs nearly horizontally up to the "
                   "knee and then rises steeply."),
    QStringLiteral("The resistance at any point follows from the voltage and current there by "
                   "Ohm's law. Choose the point by its coordinates, V and I, to place it on the "
                   "curve."),
    QStringLiteral("The resistance is high along the horizontal part, falls around the knee and "
                   "becomes low and constant along the straight, steep part from about 0.7V.")};

} // namespace DiodeTheoryNotes
