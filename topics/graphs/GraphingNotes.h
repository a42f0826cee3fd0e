// The topic notes of the graphing window.
#pragma once

#include <QString>
#include <QStringList>

namespace GraphingNotes {

// An inline const in a header gives the program one shared list however many sources include it.
// The list is built at run time, so another file's static initialiser must not count on it being
// filled. In the x² + n example, x = 3 gives 9 with n = 0 and 4 with n = -5: the same drop of 5 at
// every x.
inline const QStringList Horizontal = {
    QStringLiteral("For this equation the value of variable y will always equal that of n for "
                   "any value of x."),
    QStringLiteral("All values of y are shifted up or down by the amount n."),
    QStringLiteral(
        "For example y = x² + n: with n = 0 the graph is x squared across the ±x scale, while n = "
        "-5 moves all values down by 5. Likewise 2x + n with n = 3 lifts the graph by 3."),
    QStringLiteral("A constant or variable appended to a graph's equation usually repositions "
                   "the graph by that amount."),
};

// The first entry says "the same applies", so these notes lean on the reader having seen the
// Horizontal ones; keep the two in step. The line x = n has no y in its equation: n = -5 fixes x
// at -5 whatever y is.
inline const QStringList Vertical = {
    QStringLiteral("The same applies in the horizontal (x) direction: the graph is shifted right "
                   "or left instead of up or down."),
    QStringLiteral("Here x = n for all values of y: a negative n moves the graph left, a positive "
                   "n right."),
    QStringLiteral("The x and y coordinates are used by convention to represent horizontal and "
                   "vertical directions."),
    QStringLiteral("Open the Graph Editor to explore this topic further."),
};

// The text names the lines by colour, so a change of colour in the drawing has to be made here
// too. N = 1 lays the second line on the first, and N = 0 lays it along the x axis.
inline const QStringList Diagonals = {
    QStringLiteral("The first line is y = x (coloured red): the y value equals the x value "
                   "everywhere along it."),
    QStringLiteral("The two values can be compared at any point along the line."),
    QStringLiteral("The second line (coloured blue) is N times x: with N = 2, y is twice x along "
                   "the line y = 2x."),
    QStringLiteral("Giving N a negative value will make the line slope in the opposite "
                   "direction."),
};

// With the window's starting values, m = 0.45 and c = -4, the line meets the y axis at -4 and the
// x axis at 4 / 0.45, about 8.9. With m = 0 it is the level line y = c.
inline const QStringList StraightLine = {
    QStringLiteral("Linear equation graphs are graphical representations of formulae."),
    QStringLiteral("The x and y are horizontal and vertical variables respectively."),
    QStringLiteral("m and c are constants: m sets the gradient of the line, and c is where the "
                   "line meets the vertical axis, at x = 0."),
    QStringLiteral("Adjusting the value of c shifts the graph up and down, whilst the slope of "
                   "the line remains the same."),
};

// The order in the second entry matters: for a = -4.5 and x = 2, squaring first gives 4 and then
// -18, whereas multiplying first would give (-9)² = 81.
inline const QStringList Quadratic = {
    QStringLiteral("A quadratic graph is a symmetrical curve whose y changes over the range of "
                   "x, with a constant throughout."),
    QStringLiteral("Select the 'calculations button': y = ax² means each x is first squared and "
                   "then multiplied by a."),
    QStringLiteral("Inputting a negative value for a will cause the line to curve in the "
                   "opposite direction."),
    QStringLiteral("Use the Graph Editor to explore the quadratic curves of any textbook "
                   "equation."),
};

// The vertex lies at x = -b / (2a): a = 1 and b = 6 put it at x = -3. On the starting x range of
// 100 a shift of 3 hardly shows, hence the advice to use a range below 10.
inline const QStringList FullQuadratic = {
    QStringLiteral("a, b and c are constants, x and y the plotting positions; the vertex is the "
                   "most positive or negative point, and y is the function of x."),
    QStringLiteral("The constants may be positive or negative: b shifts the curve right and "
                   "left, c up and down, and a sets its shape. Give x a range below 10 to see "
                   "this."),
    QStringLiteral("The sign of a turns the curve over, a larger a makes it steeper, and b moves "
                   "it sideways."),
    QStringLiteral("See 'Calculations' (only positive x are shown) and the Graph Editor."),
};

// Putting y = -x into y = mx + c gives x = -c / (m + 1). The suggested m = 1 and c = 1 therefore
// cross at x = -0.5, y = 0.5. With m = -1 the lines are parallel and there is no single answer.
inline const QStringList Simultaneous = {
    QStringLiteral("Simultaneous linear equations require you to find a solution which "
                   "satisfies two mathematical equations at the same time."),
    QStringLiteral("The point of intersection on the graph provides the answer."),
    QStringLiteral("You can also calculate this point using the formula shown, y which is equal "
                   "to -x is read off the vertical scale."),
    QStringLiteral("To understand what is happening give constants m and c values of 1 over a "
                   "range of x values ± 10, then increment each in turn by 1."),
};

// The equation is written out in the text, so it must match the curve drawn. The window's starting
// point (6.5, -3) suits it: 0.12 × 6.5² - 8.08 = -3.01. The gradient there is 0.24 × 6.5 = 1.56,
// an angle of about 57°, close to the starting tangent angle of 56°.
inline const QStringList PointGradient = {
    QStringLiteral("The function is y = 0.12x² - 8.08: plotting y against ±x squared, scaled by "
                   "0.12, gives the curve shown."),
    QStringLiteral("The constant -8.08 moves the curve down into the centre of the grid. The rate "
                   "of change grows on the steeper parts; measuring that rate of change is the "
                   "subject of differential calculus."),
    QStringLiteral("To find the rate of change at a point, place the line's centre on the curve "
                   "with the x and y inputs and rotate it, like a ruler on a desk, to the one "
                   "best fit that does not cross the curve. Read off the horizontal and vertical "
                   "values: the scale does not matter, their relationship does."),
    QStringLiteral(
        "The method applies to any shape, for example a sine waveform changing through 360°."),
};

inline const QStringList ChordGradient = {
    QStringLiteral("The gradient of a curve is the change between two points on the graph. It "
                   "varies with the part of the graph chosen, so what is measured is the "
                   "gradient of the line between the points, not of the curve at either point."),
    QStringLiteral("At one extreme the points are separated as far as possible and at the other "
                   "they coincide which is the same as defining a point on the curve."),
    QStringLiteral("By measuring the gradient of the line at smaller and smaller intervals then a "
                   "mathematical approximation of the curve can be found."),
    QStringLiteral("It is therefore normal to state the gradient of a curve at a point x, y. "
                   "Curves may be made of complex shapes, and measuring the gradient at various "
                   "points defines their shape mathematically."),
};

// Times are clock figures, hours times 100 plus minutes, so 900 to 1700 is 8 hours and 240 / 8 =
// 30. Plain subtraction gives hours only between times with equal minutes: 930 to 1015 is 45
// minutes, not 85.
inline const QStringList DistanceTime = {
    QStringLiteral("On a journey the distance can only stay the same or increase, while time "
                   "always moves forward."),
    QStringLiteral("The graph pictures a salesperson's car journey over one working day. The "
                   "speed between any two points follows from the formula: a horizontal line "
                   "(B to C) is time passing while the vehicle stands still, a steeper line a "
                   "greater speed."),
    QStringLiteral("For example start time 900, end time 1700, start miles 0 and end miles 240 "
                   "(240 miles in eight hours) give an average speed of 30 m.p.h. for the day."),
    QStringLiteral("Calculations are the same as for finding the gradient of the line or slope."),
};

} // namespace GraphingNotes
