// The topic notes of the resistor value test window.
#pragma once

#include <QString>
#include <QStringList>

namespace ResistorValueTestNotes {

// The paragraphs stand in reading order: the four-band code, two worked values, five-band parts,
// then the preferred series. The examples follow the rule before them: orange 3, white 9 and two
// noughts make 3900, while a gold third band turns 47 into 4.7. The pieces inside one literal are
// joined without a gap, so each needs its own trailing space.
inline const QStringList RandomValue{
    QStringLiteral("Resistor values are marked with a four-band colour code. The first two bands "
                   "are the first two digits of the value, and the third band is the multiplier, "
                   "the number of noughts that follow them."),
    QStringLiteral("For example 3.9 kilohms is 3900 ohms: orange (3), white (9), red (two "
                   "noughts). Below 10 ohms the third band is gold, a multiplier of 0.1, so "
                   "4.7 ohms is yellow, violet, gold. The fourth band gives the tolerance: gold "
                   "5%, silver 10%, red 2%."),
    QStringLiteral("Close tolerance resistors carry five bands: three digits, the multiplier and "
                   "the tolerance. The colour-code calculator in the toolbox works out the value "
                   "of four- and five-band resistors."),
    QStringLiteral("Resistors are made in preferred values, such as the E24 series used in this "
                   "test. The preferred-values calculator in the toolbox finds the nearest "
                   "preferred value to any resistance.")};

} // namespace ResistorValueTestNotes
