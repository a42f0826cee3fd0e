// The topic notes of the DC current window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DcCurrentNotes {

// Each QStringLiteral is one paragraph. The quoted pieces inside it join with nothing between
// them, so a piece that breaks between words must end in its own space. As an inline const object,
// the list is one instance shared by all source files that include the header. With the DcCurrent
// defaults of 12 V across 1000, 4700 and 5600 ohms, the branches carry about 12, 2.55 and 2.14 mA,
// which sum to 16.7 mA, the same as 12 V over the equivalent 718.7 ohms.
inline const QStringList CurrentDivider{
    QStringLiteral("Connecting resistors in parallel divides the total current I into branch "
                   "currents I1, I2 and I3, whose sum is I."),
    QStringLiteral("Total circuit current I follows from Ohm's law: the battery voltage divided "
                   "by the equivalent resistance of the three resistors in parallel."),
    QStringLiteral("Note: there is an inverse relation between a branch's current and its "
                   "resistance: the lowest resistance carries the largest current."),
};

// The ratio needs no supply voltage. With the default total of 0.1 A and 718.7 ohms equivalent, I1
// is 0.1 × 718.7 / 1000, or about 71.9 mA; I2 and I3 come to about 15.3 and 12.8 mA.
inline const QStringList FurtherCurrentDividing{
    QStringLiteral("A current will flow in each of R1, R2 and R3 inversely proportional to its "
                   "resistance, and the branch currents sum to the total current I."),
    QStringLiteral("Individual branch currents can be found from the total current and a ratio "
                   "of resistances: I1 = I × Equiv R / R1, and likewise for I2 and I3."),
};

// The first paragraph names the colour and shape of the node marks, so it has to change together
// with the drawing.
inline const QStringList KirchhoffsCurrentLaw{
    QStringLiteral("Kirchhoff's current law states that the current flowing into a node equals "
                   "the current flowing out of it. The nodes are shown as the small magenta "
                   "circles."),
    QStringLiteral("The current at any of these points equals the total current I, and the "
                   "currents of each section add up to it."),
    QStringLiteral("To find the individual branch currents, work out the equivalent resistance "
                   "of each section, then the voltage between its nodes by Ohm's law."),
    QStringLiteral("The current flowing in R1 is that section voltage divided by R1, and "
                   "likewise for the other resistors."),
};

// With the default Ia of 0.2 A and Ib of 0.3 A, R3 carries 0.5 A.
inline const QStringList FurtherCurrentLaw{
    QStringLiteral("The current flowing into a node equals the current flowing out. Va drives "
                   "Ia through R3 and R1, Vb drives Ib through R3 and R2, so R3 carries Ia + "
                   "Ib."),
    QStringLiteral("There are more accurate ways of analysing such circuits, by the circuit "
                   "theorems that follow later."),
};

} // namespace DcCurrentNotes
