// The topic notes of the slope and translation window.
#pragma once

#include <QString>
#include <QStringList>

namespace SlopeTranslationNotes {

// Holds the reading text for the five lessons as lists of strings, one list per lesson and one
// string per paragraph, in reading order. The text is fixed and takes nothing from the values
// entered in the window. Adjacent literals join into one string with nothing put between them, so
// each piece that runs on carries its own trailing space; without it two words would fuse. The
// lists are inline, so every source file that includes them shares one object, and they are built
// during static initialisation, so another static initialiser should not count on them being
// ready.
inline const QStringList Gradient = {
    QStringLiteral("The gradient or slope of a line is the vertical distance (height) divided by "
                   "the horizontal distance travelled. Its angle is called the angle of "
                   "elevation when the line slopes upward from the horizontal, and the angle of "
                   "depression when it slopes downward."),
    QStringLiteral("A hill with a gradient of 1 in 5 may be written as the ratio 1 : 5. The "
                   "height of a mast can be found from the horizontal distance to it and the "
                   "angle of elevation measured with a pointer, by the trigonometric ratio."),
    QStringLiteral("Upward slopes have a positive gradient or elevation, downward slopes a "
                   "negative gradient or depression, and the angle is found by trigonometry. "
                   "The angle ø = tan-1(BC/AB)."),
    QStringLiteral("Horizontal distance is also sometimes known as run, and the vertical as "
                   "rise."),
};

// The quadrant letters follow from the signs: A is (+, +), B (-, +), C (-, -) and D (+, -). The
// window's default points (5, -6) and (-3, 6) therefore lie in D and B. The degree sign is outside
// ASCII, so the file has to be compiled in the encoding it is saved in.
inline const QStringList Coordinates = {
    QStringLiteral(
        "X-Y coordinates are pairs of numbers that identify a location in two dimensions. They are "
        "based on two number lines, one vertical and one horizontal, that intersect at 90°. The "
        "point of intersection is (0,0) and named the origin. The x-axis follows the horizontal "
        "number line and the y-axis the vertical."),
    QStringLiteral("The y value always follows the x value, written (x , y). Negative x values "
                   "lie to the left of the vertical zero line and negative y values below the "
                   "horizontal line; positive values lie to the right and above."),
    QStringLiteral("With just two numbers any point on a grid or chart can be identified: these "
                   "are the coordinates of the point."),
    QStringLiteral("The two axes make four quadrants, labelled A, B, C and D (or in another "
                   "convenient way), counter-clockwise starting at the upper-right region."),
};

// With the default points the slope is (6 - -6) / (-3 - 5) = 12 / -8 = -1.5. Adding 2 to both x
// values gives 12 / (-1 - 7), still -1.5, which is the last paragraph's point.
inline const QStringList Slope = {
    QStringLiteral("The slope of a line is a ratio of distance on the y or vertical axis to "
                   "the x or horizontal axis."),
    QStringLiteral("Enter the locations x1, y1 and x2, y2. A positive slope of 2 means twice as "
                   "much vertical travel as horizontal travel."),
    QStringLiteral("The figure uses coordinates that give an accurate graphical scale of the "
                   "inputs, and the calculations show how to determine the slope."),
    QStringLiteral("The slope stays the same when the same values are added to or subtracted "
                   "from both x1, x2 and y1, y2: that only shifts the x,y-intercept."),
};

// The signs match the y-up axes of the coordinates lesson: the default move (-3, 6) takes a corner
// at (-9, -7) to (-12, -1), left 3 and up 6.
inline const QStringList Translation = {
    QStringLiteral("Translation is moving an object by a given amount, without rotating or "
                   "enlarging."),
    QStringLiteral("Translations are written as vectors with an x (horizontal) and a y "
                   "(vertical) movement, on the system of x-y coordinates."),
    QStringLiteral("Negative values move the object left or down from where it was, positive "
                   "values right or up."),
};

// Mirroring only swaps signs, so sizes hold: a side from x = -9 to -5 lands on 5 to 9, still 4
// squares wide.
inline const QStringList Reflection = {
    QStringLiteral("Reflection is showing an object across a mirror line -x to +x and -y to +y."),
    QStringLiteral("The object can be shown reflected above and to the right, or below and to "
                   "the left, of the first one."),
    QStringLiteral("The size and shape of the original remains the same."),
    QStringLiteral("Enter coordinates (as x = 0 : y = 0) and an object size to become familiar "
                   "with reflection."),
};

} // namespace SlopeTranslationNotes
