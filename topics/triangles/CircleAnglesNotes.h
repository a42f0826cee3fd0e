// The topic notes of the circle angles window, one list of paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace CircleAnglesNotes {

// Supplies read-only text and holds no logic: the elements of a list are its paragraphs, in
// reading order. The lists are inline so that source files including the header share one object
// per list instead of clashing at link time. Adjacent literals inside one QStringLiteral are
// joined with nothing between them, which is why a piece that breaks between words ends in a
// space. Symbols such as π and × stand directly in the text, so the file must stay in the encoding
// the compiler expects.
inline const QStringList Radius{
    QStringLiteral("The radius of a circle is half the diameter and is the distance from the "
                   "centre to any point on the circumference."),
    QStringLiteral("To measure the diameter draw a line which passes through the centre of the "
                   "circle."),
};

// The two formulae agree: for a diameter of 10 the radius is 5, or 10 × 0.5, and both give π × 25,
// about 78.54.
inline const QStringList Area{
    QStringLiteral("The area of a circle is π (a constant 3.141592654, usually rounded to "
                   "3.142) times the radius squared. The radius is half the diameter, or the "
                   "diameter × 0.5, hence the two formulae shown, which give the same area."),
    QStringLiteral("As the area is measured in square centimetres then it is necessary to "
                   "include the suffix 2 after the cm."),
};

inline const QStringList Chord{
    QStringLiteral("A chord is a line joining any two points on a circle. Its length is found "
                   "by taking the chord as the base of an isosceles triangle."),
    QStringLiteral("Find the angle ø either by measuring with a protractor or subtracting the "
                   "smaller of the points on the circle circumference from the larger."),
    QStringLiteral("The radius is the slant height of the triangle. Halve the angle to make a "
                   "right-angled triangle, take the sine of the half angle and multiply it by "
                   "the radius to get half the chord, then multiply by two."),
    QStringLiteral("The length of the chord will equal the radius of the circle for an angle of "
                   "60°, producing an equilateral triangle."),
};

// A single paragraph still goes in a list, so that this constant has the same type as the others.
inline const QStringList Tangent{
    QStringLiteral("The tangent of a circle is a line drawn at 90° to any point on the circle "
                   "circumference. Referred to here as the contact point."),
};

// The two arcs share their end points, so one follows from the other: a minor arc of 100° leaves a
// major arc of 260°.
inline const QStringList Arc{
    QStringLiteral("An arc is part of a circle circumference or curve."),
    QStringLiteral("A complete circle has two such arcs, the larger called the major arc and "
                   "the smaller the minor arc; together they make 360°."),
    QStringLiteral("The angles can be determined by drawing an imaginary line from each end to "
                   "the centre of the circle."),
};

// For ø at 90° and a radius of 4 the fraction is 90 ÷ 360 = 0.25, and 0.25 × 2 × π × 4 gives a
// length of about 6.28.
inline const QStringList ArcLength{
    QStringLiteral("The length of an arc is determined by first calculating what fraction of "
                   "the circle it occupies."),
    QStringLiteral("We know that 360° refers to the distance all the way round the "
                   "circumference and so if we divide 360 into the angle ø we obtain the decimal "
                   "equivalent of the fractional part."),
    QStringLiteral("Multiply this decimal number by the circle circumference formulae (2 × π × "
                   "r) to find the length of the arc."),
};

inline const QStringList Segment{
    QStringLiteral("A segment is the part of a circle either side of the line drawn to "
                   "represent the chord."),
    QStringLiteral("The larger is called the major segment and the smaller the minor."),
    QStringLiteral("Later we will calculate the area occupied by each segment."),
};

// Needs the area of the sector first. For a radius of 10 and ø at 90° the sector is 78.54 and the
// triangle 0.5 × 10 × 10 = 50, which leaves 28.54 for the segment.
inline const QStringList SegmentArea{
    QStringLiteral("The area of a segment, the part of a circle cut off by a chord, is the area "
                   "of the sector less the area of the isosceles triangle formed by the chord "
                   "and the two radii."),
};

// Takes the same fraction as the arc length but applies it to the area: 90 ÷ 360 of π × 10 × 10 is
// 78.54.
inline const QStringList Sector{
    QStringLiteral("To calculate the sector area."),
    QStringLiteral("First find what fraction of the whole circle area the sector occupies by "
                   "dividing the angle ø  by 360."),
    QStringLiteral("Multiply by the formula to find the area of a circle."),
};

// As b stays at 90°, a and c share the other 90°: an a of 30° makes c 60°, and 45° makes them
// equal.
inline const QStringList Semicircle{
    QStringLiteral("If a triangle is drawn within the boundary of a circle and the hypotenuse "
                   "forms the circle diameter, some conclusions may be drawn from the angle "
                   "relationships."),
    QStringLiteral("Angle b is always 90°. As angle a is made smaller from 90° angle c grows "
                   "and the apex moves around the circumference. When a and c are equal the "
                   "triangle is isosceles. Try inputting a value of 45° for a."),
    QStringLiteral("The internal angles of the triangle will always add up to 180°. The angle "
                   "'a can be found by subtracting angle a from 90°."),
};

// Points at 40° and 160° give (160 − 40) ÷ 2 = 60°, half the angle that the same two points make
// at the centre.
inline const QStringList Circumference{
    QStringLiteral("The angle formed at a point on the circumference by lines drawn to two "
                   "other points of the circle is found by subtracting the smaller angle from "
                   "the larger and dividing the result by two."),
    QStringLiteral(" Input your angles, calculate and compare your results by placing a "
                   "transparent protractor against the computer screen."),
};

// Sets the centre angle beside the circumference angle: points at 20° and 120° make 100° at the
// centre, which is obtuse, and 50° at the circumference, which is acute.
inline const QStringList Subtended{
    QStringLiteral("The angle subtended by an arc at the centre is the angle formed at the "
                   "centre by lines from two points on the circumference."),
    QStringLiteral("The circumference angle is found by subtracting the smaller angle from the "
                   "larger and dividing by two."),
    QStringLiteral("The subtended angle is said to be reflex if it is greater than 180° and "
                   "less than 360°. Whereas an obtuse angle is greater than 90° and less than "
                   "180°. Acute angles measure between 0 and 90°."),
};

// The sides are chords, so the method in Chord serves for them: two points 60° apart are one
// radius apart.
inline const QStringList Cyclic{
    QStringLiteral("A cyclic quadrilateral is formed by joining four points on the "
                   "circumference of a circle."),
    QStringLiteral("The distance between any of the four points is found by applying the "
                   "formula for finding the length of a chord."),
};

} // namespace CircleAnglesNotes
