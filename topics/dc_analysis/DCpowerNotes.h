// The topic notes of the DC power window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DCpowerNotes {

// Shared by the three wheel sub-topics, so the wording must suit whichever pair of quantities is
// entered. Each QStringLiteral is one paragraph: the quoted pieces inside it join up, and a new
// paragraph needs its own entry.
inline const QStringList PowerFormulas{
    QStringLiteral("Power is the rate at which work is done when electrons are made to flow "
                   "around a circuit. It is measured in watts: one watt is one joule of work "
                   "each second."),
    QStringLiteral("A good conductor has many free electrons and wastes very little power. "
                   "Resistance means work must be done to free enough electrons to carry the "
                   "current, and that work turns into heat in the resistor."),
    QStringLiteral("Combining Ohm's law (V = I × R) with the power formula P = V × I gives "
                   "twelve equations, shown on the power formula wheel: three each for P, V, R "
                   "and I."),
    QStringLiteral("Choose the formula that uses the two quantities you know to find the power "
                   "rating a resistor needs in a DC circuit."),
};

// Power rises with resistance here because the current is common: 0.02 A makes 0.004 W in 10 ohms
// but 0.012 W in 30 ohms.
inline const QStringList Series{
    QStringLiteral("In a series circuit the same current flows through every resistor, so the "
                   "power formula P = I² × Rn gives the power rating each resistor needs."),
    QStringLiteral("The individual powers add up to the total power the circuit takes from the "
                   "supply."),
    QStringLiteral("The larger the resistor, the greater its power rating must be: at the same "
                   "current a larger resistance develops more voltage across it and more heat."),
};

// The opposite of the series rule, because the voltage is common: at 30 V, 10 ohms dissipates 90 W
// and 20 ohms just 45 W. Keep the two lists distinct when rewording either.
inline const QStringList Parallel{
    QStringLiteral("In a parallel circuit every resistor has the same voltage across it, so the "
                   "formula P = V² / Rn gives the power each one dissipates. The total power is "
                   "the sum of the individual powers."),
    QStringLiteral("Increasing the value of one resistor reduces the current in its branch, and "
                   "so reduces the power it dissipates."),
};

} // namespace DCpowerNotes
