// The topic notes of the triangle angles window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TriangleAnglesNotes {

// Inline gives the whole program one copy of each list, built at start-up before main, so another
// file's static initialiser must not rely on it being filled yet. Literals that follow one another
// inside one QStringLiteral join into a single paragraph, and the comma after its bracket starts
// the next, so the space closing each piece must stay or two words run together. The text names no
// particular angles because the triangle is random. With 50° and 60° known, the third is 180 - 110
// = 70°.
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

// Turning a triangle round changes neither its sides nor its angles, which is why the second
// paragraph can call the common base line a matter of clarity only.
inline const QStringList Congruent{
    QStringLiteral("Congruent means consistent or the same as."),
    QStringLiteral("The two triangles have the same size and shape. They are drawn on a common "
                   "base line for clarity, but either may be turned round and they stay "
                   "congruent."),
    QStringLiteral("Two identical triangles from electronics calculations mean that the "
                   "voltages, currents and phase angles around the circuit are also the same "
                   "(congruent)."),
};

// The 360° total follows from a diagonal, which cuts the shape into two triangles of 180° each.
// Known angles of 80°, 95° and 100° add up to 275°, leaving 85° for the fourth.
inline const QStringList Quadrilateral{
    QStringLiteral("A quadrilateral is a four sided shape, quad meaning four."),
    QStringLiteral("When the side lengths change the internal angles no longer stay at 90° as "
                   "in a square, but the individual angles always add up to 360°. The fourth "
                   "angle is found by subtracting the sum of the three known ones from 360."),
    QStringLiteral("To work out the resistivity of a piece of material its cross-sectional area "
                   "is needed before multiplying by its length. The track of a variable "
                   "resistance's slider may be described as a quadrilateral of known "
                   "dimensions, whose end shape is broken down into squares and right-angled "
                   "triangles to find the area."),
    QStringLiteral("The individual areas can then be added to find the total cross sectional "
                   "area."),
};

// Interior angles of 50°, 60° and 70° give exterior ones of 130°, 120° and 110°, which total 360°.
inline const QStringList Exterior{
    QStringLiteral("To measure exterior angles it is necessary to extend the lines which make up "
                   "the sides of a triangle."),
    QStringLiteral("They can also be found mathematically by subtracting each internal angle "
                   "from 180°."),
};

// This holds for a regular octagon only: lines from the centre cut it into eight equal triangles
// with 45° at the centre, so each internal angle is 135°.
inline const QStringList Octagon{
    QStringLiteral("An octagon is an eight sided figure."),
    QStringLiteral("Every side has the same length. Whatever the size, the internal angles and "
                   "the relations between the side lengths stay the same, and the area of an "
                   "octagon is the area of one of its triangles multiplied by eight."),
};

// Points equally far from A and B form the perpendicular bisector of the line AB.
inline const QStringList Locus{
    QStringLiteral("A locus (plural loci) is the path, or set of points, that satisfies a "
                   "condition: here the path of an object kept at the same distance from two "
                   "fixed points."),
    QStringLiteral("At any instant along its path the object is at an equal distance from each "
                   "of the two fixed points A and B."),
};

// The window's ScaleFactor runs from 1 to 5, hence "not shown" for reductions; 1 leaves the size
// unchanged.
inline const QStringList Enlargement{
    QStringLiteral("Enlargement or reduction of a drawing occurs when a scale factor is applied "
                   "to all the measurements that make up the size of the object."),
    QStringLiteral("The result is an image of the object. Scale factors greater than one "
                   "increase the size of the image, while those less than one (not shown) "
                   "reduce it."),
};

// Dividing lengths gives the factor's size without its sign: 6cm over 2cm is 3, and the
// upside-down image tells that it is -3.
inline const QStringList NegativeScale{
    QStringLiteral("Apply a negative scale factor and the image turns upside down."),
    QStringLiteral("The scale factor can be found in two ways: by dividing the distance d2 by "
                   "d1, or by dividing any measurement of the image by the same measurement of "
                   "the object. As object and image have the same shape, the factor holds for "
                   "every other side."),
};

} // namespace TriangleAnglesNotes
