// The topic notes of the Wheatstone bridge window.
#pragma once

#include <QString>
#include <QStringList>

namespace WheatstoneNotes {

inline const QStringList Bridge{
    QStringLiteral("The Wheatstone bridge is a simple circuit found behind many test "
                   "instruments. It is best seen as two voltage dividers connected in parallel "
                   "across a DC supply, with the resistor R5 joining the middle of one divider "
                   "to the middle of the other."),
    QStringLiteral("When the resistors of each half have equal values the two junction voltages "
                   "are equal, no voltage develops across R5 and no sense current flows: the "
                   "bridge is balanced. Any imbalance drives a current one way or the other "
                   "through R5."),
    QStringLiteral("When R3 is the unknown value, whether it is larger or smaller than R4 decides "
                   "the direction of the current through R5."),
    QStringLiteral("The bridge measures the unknown against R4: adjusting a calibrated R4 until "
                   "the sense current is zero gives the value of R3. Va and Vb are the junction "
                   "voltages with R5 disconnected. Connected, R5 draws current from both "
                   "dividers: by Thévenin's theorem each acts as its junction voltage behind its "
                   "two resistors in parallel, so the sense current is (Va - Vb) divided by "
                   "R1//R2 + R3//R4 + R5."),
};

} // namespace WheatstoneNotes
