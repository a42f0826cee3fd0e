// The topic notes of the area window, one list of paragraphs for each figure.
#pragma once

#include <QString>
#include <QStringList>

namespace AreaOccupiedNotes {

// Being inline const, each list can sit in this header and still be one object however many
// sources include it. Each QStringLiteral is one paragraph; the quoted pieces inside it join with
// nothing between them, so a piece needs its own trailing space. With base 28, height 19 and angle
// 60°, the slant height is 19 ÷ sin 60° ≈ 21.94, the perimeter about 99.88 and the area 532.
inline const QStringList Parallelogram{
    QStringLiteral("A parallelogram is a four-sided polygon whose opposite sides are parallel. "
                   "The examples shown have names of their own, but each still has the "
                   "properties of a parallelogram."),
    QStringLiteral("The perimeter is the total length of the sides, here named the base and the "
                   "slant height, so it equals (base length + slant height) × 2."),
    QStringLiteral("The area is the base times the height. The height follows from angle a, or "
                   "from Pythagoras' theorem applied to the slant height."),
    QStringLiteral("The triangles outside the parallelogram, shown by the dotted lines, can be "
                   "ignored: the one cut off one end fills the gap at the other."),
};

// With top 13, base 28 and height 19, the area is (13 + 28) × 0.5 × 19 = 389.5, that of a
// rectangle 20.5 wide and 19 high.
inline const QStringList Trapezium{
    QStringLiteral("A trapezium (trapezoid) may have unequal sides and angles, but it always has "
                   "two parallel sides. Its area is found by adding the top to the base and "
                   "multiplying by 0.5, or dividing by two, and then by the height."),
    QStringLiteral("The calculation then treats the shape as a rectangle. The angles matter only "
                   "for finding a side whose length is not given, with the trigonometric "
                   "ratios."),
    QStringLiteral("The perimeter is the sum of the lengths of all the sides."),
};

// With base 28 and height 19 the rectangle is 532, so the triangle is 266 and the parts left over
// are 266 too.
inline const QStringList Triangle{
    QStringLiteral("A triangle is a polygon with three sides."),
    QStringLiteral("Triangles with standard properties have names: right-angled (one angle of "
                   "90°), isosceles (two equal sides and two equal angles) and equilateral "
                   "(three equal sides and angles); and, not shown, acute-angled (all angles "
                   "below 90°), obtuse-angled (one angle above 90°) and scalene (no equal sides "
                   "or angles)."),
    QStringLiteral("The area of a triangle is exactly half that of the rectangle with the same "
                   "base and height, whatever its angles."),
    QStringLiteral("Drawn inside a rectangle of the same dimensions, the parts of the rectangle "
                   "outside the triangle add up to the triangle's area. The perimeter is the sum "
                   "of the three sides."),
};

// The subtraction is of areas, not of radii: radii 33 and 22 give π × (1089 − 484) ≈ 1900.7,
// whereas π × 11² would be far too small.
inline const QStringList Annulus{
    QStringLiteral("Finding the surface area of an annulus or ring, such as the cross-section of "
                   "a pipe, a tube or a flexible copper cable."),
    QStringLiteral("It is the area within the outside diameter less the area of the hole or "
                   "central conductor."),
};

// The rectangle's width is the circumference: radius 10 and length 15 give 2π × 10 × 15 = 300π,
// the two ends add 200π, and the total is 500π ≈ 1570.8.
inline const QStringList CylinderSurface{
    QStringLiteral("A cylinder is a solid with a curved surface and two circular bases; its "
                   "height is measured between the base and the top."),
    QStringLiteral("Cut up the side and laid flat, the tube becomes a square or rectangle."),
    QStringLiteral("The area of that rectangle plus twice the area of one end is the total "
                   "surface area."),
};

// Multiplying by four relies on a square base with four equal side triangles. A base side of 10
// and triangles 12 high give 4 × 60 + 100 = 340.
inline const QStringList PyramidNet{
    QStringLiteral("A net is a shape that, cut out and folded, represents a solid object."),
    QStringLiteral("The surface area of the pyramid is the area of one isosceles side triangle "
                   "multiplied by four, added to the area of the base."),
};

} // namespace AreaOccupiedNotes
