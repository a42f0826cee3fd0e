// The topic notes of the volume window, one list of paragraphs for each solid.
#pragma once

#include <QString>
#include <QStringList>

namespace VolumeNotes {

// Each QStringLiteral is one paragraph and only a comma starts the next; the adjacent quoted
// pieces inside it join with nothing between them, so each piece but the last keeps its trailing
// space. Being inline, the list is one object shared by all the sources that include the header.
inline const QStringList Cylinder{
    QStringLiteral("The volume of a solid is the amount of space it occupies, measured in terms "
                   "of its length, width and height."),
    QStringLiteral("For a cylinder, find the surface area of one end and multiply it by the "
                   "length. The result is in cubic centimetres (cm³)."),
    QStringLiteral("Volumes tell us how many objects or parts will fit into a container of known "
                   "size. In practice this is an estimate, because of the empty space left "
                   "between the objects, but it is a useful guide."),
};

// With the window's starting lengths, base and height 5 and length 4, the box is 100cm³ and the
// prism 50cm³.
inline const QStringList Prism{
    QStringLiteral("A triangular prism is an object with a triangular cross-section and a "
                   "length."),
    QStringLiteral("Its volume is the area of the triangle multiplied by the length: the same as "
                   "a rectangular box of the same dimensions divided by two."),
};

// For a base side of 5 and a height of 10 this gives 25 × 10 / 3, about 83.33cm³.
inline const QStringList Pyramid{
    QStringLiteral("The volume of a pyramid is always one third of the volume of a cube or "
                   "rectangular solid of the same dimensions."),
    QStringLiteral("So multiply the area of the base by the vertical height and divide by three. "
                   "The result is shown cubed (cm³)."),
};

// The height meant is the vertical one, not the slant.
inline const QStringList Cone{
    QStringLiteral("The volume of a cone is always one third of the volume of a cylinder with "
                   "the same base radius and height."),
};

// The order matters: the last paragraph explains the displacement that the one before it
// introduces.
inline const QStringList Sphere{
    QStringLiteral("A sphere could be considered a complex shape."),
    QStringLiteral("An accurate net diagram of it would be hard to produce, so its volume has to "
                   "be found from the formula."),
    QStringLiteral("An alternative for any irregular shape is the displacement of a liquid."),
    QStringLiteral("Fill a container of known volume, put the object in, and measure the liquid "
                   "left when the object is taken out again: a subtraction gives the object's "
                   "volume."),
};

} // namespace VolumeNotes
