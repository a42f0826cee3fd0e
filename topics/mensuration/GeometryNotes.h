// The topic notes of the geometry window, one list of paragraphs for each construction.
#pragma once

#include <QString>
#include <QStringList>

namespace GeometryNotes {

// Commas separate the paragraphs, while adjacent literals inside one QStringLiteral join into a
// single string, so the space that ends a piece keeps two words apart. Being inline, each list is
// one object shared by all source files that include it. A method of Geometry has the same name,
// so code inside that class needs the GeometryNotes:: prefix to reach this list.
inline const QStringList BisectLine{
    QStringLiteral("These topics show how lines and angles can be drawn accurately with nothing "
                   "more than a straight edge and a pair of compasses."),
    QStringLiteral("Bisecting a line finds its centre. Two points A and B mark the ends of the "
                   "line, and arcs of the same radius are scribed from each of them."),
    QStringLiteral("The line joining the crossing points of the arcs cuts A-B in half, and the "
                   "process also produces two lines at exactly 90° to one another."),
};

// Equal radii matter because they put P level with the middle of A-B. With P 30 above the line and
// arcs of 50, A and B lie 40 to either side of the foot.
inline const QStringList Perpendicular{
    QStringLiteral("A perpendicular from a point P is found by creating a mirrored point on the "
                   "other side of the horizontal line."),
    QStringLiteral("The arcs from P may meet the horizontal line anywhere, as long as both use "
                   "the same radius."),
    QStringLiteral("The perpendicular is only found for the point exactly in the middle of A "
                   "and B: it is the shortest distance from P to the line."),
};

// The stick must be longer than half the height for its two marks to overlap. For a wall of 240
// and a stick of 150 the marks stand at 150 and 90 from the floor, and half-way between them is
// 120.
inline const QStringList DivideLengths{
    QStringLiteral("A long distance can be too large for a pair of compasses. Removing the bulk "
                   "of it leaves a small section to work on."),
    QStringLiteral("To find the middle of a vertical wall, use a stick longer than half its "
                   "height: mark its length from the top and from the bottom, and the middle "
                   "lies half-way across the overlap."),
    QStringLiteral("The same can be done on a running track with a rope pegged at each end in "
                   "turn."),
    QStringLiteral("Quarters and eighths are found by bisecting again, but each result is never "
                   "more accurate than the bisections before it."),
};

inline const QStringList BisectAngle{
    QStringLiteral("Any acute angle between 0 and 90° can be bisected with compasses."),
    QStringLiteral("The angles and points are labelled only to explain the steps."),
    QStringLiteral("In practice, finding a point half-way between the two lines is usually all "
                   "that is needed."),
};

// With 50° at A and C, B and D are 130° each, as the four total 360°. The halves, 25° and 65°,
// leave 90° where the diagonals cross.
inline const QStringList RhombusCentre{
    QStringLiteral("A rhombus has four sides of equal length, and its diagonals bisect one "
                   "another at right angles."),
    QStringLiteral("The diagonals also bisect the angles at the corners."),
    QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."),
};

// The centre is equally far from both tangents, so it lies on their bisector. One bisector gives
// only a line, hence the second direction.
inline const QStringList CircleCentre{
    QStringLiteral("Locating the centre of a circle makes many constructions easier."),
    QStringLiteral("One way is to draw a box around the circle, touching it on all four sides, "
                   "and join its corners: the diagonals cross at the centre."),
    QStringLiteral("Another is to lay two tangent lines at right angles against the circle and "
                   "bisect the 90 degree angle between them; repeating this from another "
                   "direction gives a second line through the centre."),
    QStringLiteral("Or use the constructions for bisecting angles, done twice at right angles "
                   "to one another."),
};

// The chord is 2 × radius × sin(angle / 2): at radius 100, 50° gives about 84.5. The same chord on
// radius 200 would give only about 24.4°, hence the equal radii.
inline const QStringList RepeatAngle{
    QStringLiteral("The chord between two points on a circle represents the angle between "
                   "them, so the angle can be copied by marking the same chord on an arc of the "
                   "same radius, and equal angles drawn."),
};

inline const QStringList FixedAngles30And60{
    QStringLiteral("The three angles of an equilateral triangle are equal and total 180°, so "
                   "each is 60°."),
    QStringLiteral("For an angle of 60° the chord equals the radius, so arcs of the same radius "
                   "produce an equilateral triangle."),
    QStringLiteral("A 60° triangle is drawn first and its angle then bisected to give 30°."),
};

// The second chord spans 60° to 120°, so its middle stands at 90°. The 45° paragraph comes last
// because it halves that result.
inline const QStringList FixedAngles90And45{
    QStringLiteral("A semicircle of 180° is made up of three chords of 60°, each as long as the "
                   "radius."),
    QStringLiteral("Two arcs from E and F give the point G above the middle of the second "
                   "chord, so that 60 + (60 ÷ 2) gives the 90° angle."),
    QStringLiteral("Bisecting the 90° angle gives the 45° angle."),
};

} // namespace GeometryNotes
