// The topic notes of the surface area and symmetry window, one list of paragraphs for each
// sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace SurfaceAreaSymmetryNotes {

// Holds the wording of the window's notes as six lists, one for each figure: two with formulas,
// then four on symmetry. Each QStringLiteral is one paragraph, its adjoining quoted pieces being
// joined by the compiler, so a comma between pieces would break the macro call or split the text.
// The lists are filled at run time, so code in another static object's constructor must not count
// on them.
inline const QStringList Cone{
    QStringLiteral("A cone is a solid with a circular base and a side that tapers to a point, "
                   "the vertex or apex. Its height is the vertical line from the base to the "
                   "apex; its slant height is the length of the side from the base to the "
                   "apex."),
    QStringLiteral("Slit up the side and laid flat, the curved surface of a cone forms the sector "
                   "of a circle whose radius is the slant height."),
    QStringLiteral("The total surface area is the area of that sector plus the area of the base. "
                   "The angle of the sector, ø, follows from the formulae shown: the radius over "
                   "the slant height, times 360°."),
};

inline const QStringList Sphere{
    QStringLiteral("A sphere is a solid whose surface points are all the same distance from its "
                   "centre. A ball bearing is an example from engineering."),
    QStringLiteral("Its surface area follows from the formula shown: 4 × π × radius²."),
    QStringLiteral("A sphere has no easy net to lay flat. One practical way of finding its "
                   "surface is to measure how much of a coating covers it."),
};

// The wording quotes no measurements, because this figure has no values to enter.
inline const QStringList LinesOfSymmetry{
    QStringLiteral("A line of symmetry is a line where one half of an object is exactly mirrored "
                   "in the other. An object can have more than one, drawn horizontally, "
                   "vertically, diagonally or at any other angle."),
    QStringLiteral("A circle and a square are typical examples of shapes with lines of "
                   "symmetry."),
};

// The text speaks of halves A and B, so it makes sense only beside a figure lettered the same way.
inline const QStringList PlanesOfSymmetry{
    QStringLiteral("The two halves A and B are symmetrical; the line at which the object is cut "
                   "is the 'plane of symmetry'. A plane of symmetry occurs when a "
                   "three-dimensional object can be cut and mirrored as an opposite half."),
    QStringLiteral("Some objects have many planes of symmetry, depending on how they are "
                   "viewed."),
};

// The questions are left open for the reader; with a square base the answers are 5 faces, 5
// corners and 8 edges.
inline const QStringList Pyramid{
    QStringLiteral("The pyramid is an object with more than one plane of symmetry: each cut "
                   "shown produces two identical objects."),
    QStringLiteral("How many faces, corners and edges does a pyramid have? Are all its faces the "
                   "same shape? What shape are the sides, and what shape is the base?"),
};

// The answers here are 6 faces, 8 corners and 12 edges, and a cube has 9 planes of symmetry in
// all.
inline const QStringList Cube{
    QStringLiteral("The cube is another object that can be cut into two objects of identical "
                   "size and shape. Does it have other planes of symmetry besides those shown?"),
    QStringLiteral("How many faces, corners and edges does a cube have? Are all its faces the "
                   "same shape? What shape is each face?"),
};

} // namespace SurfaceAreaSymmetryNotes
