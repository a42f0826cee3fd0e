// The topic notes of the conductor and insulator window, one list of paragraphs a sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ConductorNotes {

// Holds fixed prose only: each list is one sub-topic's notes and each QStringLiteral in it is one
// paragraph. The adjacent strings inside a literal are joined by the compiler with nothing between
// them, so the space before each closing quote keeps two words apart. The lists are inline, so
// sources that include the header share one copy. Order matters here: "Both directions" in the
// last paragraph relies on the two before it.
inline const QStringList Conductor{
    QStringLiteral("For an electric current to flow there must be a source of free electrons, "
                   "such as a battery, and a closed path for them to flow around: closing "
                   "switch S1 completes the circuit."),
    QStringLiteral("Electrons leave the negative terminal of the battery and drift through the "
                   "conductor to the lamp. The resistance of the lamp filament makes it heat up, "
                   "up to as much as 1000°C which is white hot and emits visible light."),
    QStringLiteral("Conventional current is shown flowing from the positive terminal to the "
                   "negative, against the electron flow. It was settled on before the electron "
                   "was discovered."),
    QStringLiteral("Both directions are valid as long as one is used throughout. Electron flow "
                   "is the more useful when studying how semiconductors work.")};

// The text covers S1 both open and closed, so it stays true whichever way the switch is left and
// needs no rebuilding on a click. The last paragraph's "That random movement" points back to the
// one before, so keep the two together.
inline const QStringList Insulator{
    QStringLiteral("An insulator in the path of the current prevents it from flowing, however "
                   "many free electrons the rest of the circuit has."),
    QStringLiteral("The air gap of an open switch is an insulator too. With the insulating "
                   "section in the conductor, closing the switch has no effect: the lamp stays "
                   "dark."),
    QStringLiteral("The electrons of any material move about at random all the time, from atom "
                   "to atom, in every direction."),
    QStringLiteral("That random movement cancels out and carries no current. Only when the "
                   "insulator is removed and the switch closed does the battery drive the "
                   "electrons one way around the circuit.")};

// The 1.5V a cell is written into the text, not computed. The window's probe has six taps, 50 to
// 300 in steps of 50, so going from first to last is five steps and adds 5 x 1.5V = 7.5V.
inline const QStringList Measurement{
    QStringLiteral("The current a conductor carries depends on the resistance of the circuit "
                   "and on the EMF that drives it."),
    QStringLiteral("The electrons do not travel along the whole path: each passes its charge on "
                   "to the next atom, so the effect travels far faster than any one electron."),
    QStringLiteral("Step the meter probe from cell to cell: each cell adds 1.5V of EMF, and the "
                   "current, and with it the meter needle, rises in proportion."),
    QStringLiteral("An intuitive feel for how voltage, current and resistance work together is "
                   "worth more than any formula when you come to find faults in real "
                   "circuits.")};

// Counting the resistance twice works like this: 10 m of cable at 0.01 ohms per metre puts 2 x 10
// x 0.01 = 0.2 ohms in series with the load. With a 9.8 ohm load on 100V, 10A flows and the cable
// drops 2V. The window holds its cable length in centimetres, so these 10 m would be 1000 there.
inline const QStringList CableResistance{
    QStringLiteral("A supply feeds a load through a reel of cable. In a long cable some of the "
                   "supply voltage is lost before it reaches the load."),
    QStringLiteral("The current flows out along one conductor and back along the other, so the "
                   "resistance per metre counts twice. A cable should be unwound before use: "
                   "coiled on its drum it cannot shed its heat."),
    QStringLiteral("The equivalent circuit is a voltage divider: the two conductors' resistances "
                   "in series with the load share the supply voltage between them."),
    QStringLiteral("An undersized cable runs hot and wastes power. A thicker cable has less "
                   "resistance per metre and lowers the voltage drop.")};

} // namespace ConductorNotes
