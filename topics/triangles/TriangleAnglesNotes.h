// The topic notes of the triangle angles window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TriangleAnglesNotes {

inline const QStringList Interior{
    QStringLiteral("A triangle is a three sided polygon."),
    QStringLiteral("The three internal angles of a triangle always add up to 180°. When two of "
                   "the angles are known the third is 180 less their sum."),
    QStringLiteral("Angles in electronics are usually based on right-angled triangles. Complex "
                   "AC phasors give compound angles, which extra lines break up into two or more "
                   "right-angled triangles, whose internal angles still add up to 180°."),
    QStringLiteral("Triangles whose sides stand for voltage or current amplitudes and whose "
                   "angles show the relative phase angles are normal practice."),
};

inline const QStringList Congruent{
    QStringLiteral("Congruent means consistent or the same as."),
    QStringLiteral("The two triangles have the same size and shape. They are drawn on a common "
                   "base line for clarity, but either may be turned round and they stay "
                   "congruent."),
    QStringLiteral("Two identical triangles from electronics calculations mean that the "
                   "voltages, currents and phase angles around the circuit are also the same "
                   "(congruent)."),
};

inline const QStringList Exterior{
    QStringLiteral("To measure exterior angles it is necessary to extend the lines which make up "
                   "the sides of a triangle."),
    QStringLiteral("They can also be found mathematically by subtracting each internal angle "
                   "from 180°."),
};

inline const QStringList Octagon{
    QStringLiteral("An octagon is an eight sided figure."),
    QStringLiteral("Every side has the same length. Whatever the size, the internal angles and "
                   "the relations between the side lengths stay the same, and the area of an "
                   "octagon is the area of one of its triangles multiplied by eight."),
};

} // namespace TriangleAnglesNotes
