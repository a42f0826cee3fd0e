// The topic notes of the Ohm's law window, one list of paragraphs for each kind of sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace OhmsLawNotes {

// The current, voltage and resistance sub-topics.
inline const QStringList Circuit{
    QStringLiteral(
        "A simple DC circuit consists of a source of EMF, such as a battery, connected by "
        "conductors to a load, here a resistor. The battery drives a current around the "
        "closed loop, and the size of that current is set by the voltage and the "
        "resistance."),
    QStringLiteral(
        "Using Ohm's Law the circuit voltage, current or resistance can be found when the "
        "other two are known. Cover the quantity you want in the formula triangle: what is "
        "left shows how to work it out, V over R for the current, I times R for the "
        "voltage and V over I for the resistance."),
    QStringLiteral("The graph shows a linear relationship: across a fixed resistance, doubling the "
                   "voltage doubles the current. The slope of the line is set by the resistance; a "
                   "larger resistance gives a steeper line of voltage against current."),
    QStringLiteral(
        "The plot Window shows an accurate representation for your chosen values. Change "
        "the values with the buttons below the circuit and the plot is worked out again, "
        "one tenth of each quantity at a time.")};

// The transposition of the formula.
inline const QStringList Transposition{
    QStringLiteral(
        "The subject of the equation is the variable standing alone on the left-hand side. "
        "In I = V/R the current is the subject; transposing the formula makes another "
        "variable the subject."),
    QStringLiteral(
        "Manipulation of the variables follows one rule: whatever is done to one side of "
        "the equals sign must be done to the other. Multiplying or dividing both sides by "
        "the same variable lets it cancel on one side and move to the other."),
    QStringLiteral(
        "The formulae shown are used every day to find the voltage across a resistor from "
        "the current through it, or the resistance that will pass a given current from a "
        "known supply."),
    QStringLiteral(
        "Practically all electronics formulae have to be transposed at some time. Practise "
        "on Ohm's law, where the answer can always be checked with the triangle, and the "
        "harder formulae will follow the same steps.")};

} // namespace OhmsLawNotes
