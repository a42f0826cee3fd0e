// The topic notes of the triangle ratios window, one list of paragraphs for each kind of
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace TriangleRatiosNotes {

// The Pythagoras lesson.
inline const QStringList Pythagoras{
    QStringLiteral("Pythagoras' theorem is a quick and easy way to find the length of a side of "
                   "a right-angled triangle when the other two are known. The formula is used "
                   "widely in engineering, from setting out buildings to resolving forces."),
    QStringLiteral("Any side length can be found by transposing the formula."),
};

// The sine, cosine and tangent ratio lessons.
inline const QStringList Ratios{
    QStringLiteral("Either of the two acute angles of a right-angled triangle can be found when "
                   "two of its sides are known. The sides are named by their relationship to "
                   "angle ø."),
    QStringLiteral("An acute angle is measured between zero and ninety degrees."),
    QStringLiteral("Sin, Cos and Tan are the three ratios which can be applied to a right angle "
                   "triangle."),
    QStringLiteral("For a right angled triangle one angle will always be 90°. The three angles "
                   "of any triangle total 180°, so the third angle is 180° less the sum of 90° "
                   "and the known angle."),
};

// The lessons that find a side from one side and an angle.
inline const QStringList SideFromAngle{
    QStringLiteral("Here one side and one angle of a right-angled triangle are known, and the "
                   "other two sides and angles are to be found."),
    QStringLiteral("Choose Sin, Cos or Tan by what is already known. More complex shapes with "
                   "straight sides can be broken into smaller triangles, each labelled and "
                   "worked out in turn, and their results then combined."),
    QStringLiteral("To find the hypotenuse, first calculate the adjacent and opposite sides, "
                   "then apply the Pythagorean theorem."),
    QStringLiteral("Sin, Cos and Tan are trigonometric functions that return a numeric value "
                   "for angles from 0° to 90°."),
};

// The two tangents from a point to a circle.
inline const QStringList Tangents{
    QStringLiteral("If two tangents are drawn to a circle from a point outside it, the two lines "
                   "from that point to where they touch the circle will be of equal length."),
    QStringLiteral("The line from the meeting point C of the two tangents to the centre of the "
                   "circle exactly bisects the angle between the two tangent lines."),
    QStringLiteral("As one of the angles will always be at 90°, the distance d can be "
                   "calculated once the circle radius and the point of contact are known."),
};

} // namespace TriangleRatiosNotes
