// The sums of the graphing window: the tangent turned through a point of the curve, the angle
// of a chord, the average speed between two clock times, the intersection of y = -x with
// y = mx + c, and the columns of the quadratic tables.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The tangent's angle kept within 0 to 360 as the up-down arrows turn it: past 360 it starts
// again at 0, below 0 at 360.
float graphsWrappedTangentAngle(float degrees);

// The tangent through the grid point (x, y) at `degrees`: the ends of 51-unit strokes both
// ways from the rounded point, in whole picture units, and the texts of its horizontal and
// vertical change in grid squares and of its gradient with its sign ("+1.45"); an upright
// tangent has no gradient ("undefined"). Beside the strokes, the lengths of the drawn tangent
// from the point along `degrees` and the opposite way (75 units each).
//
// A point near the picture's top or bottom edge leaves no room for the whole figure about it,
// so there the strokes and the drawn tangent slide along the tangent's own line, away from the
// edge, as far as they must to stay on a picture `pictureHeight` units tall: the figure keeps
// its size, its changes and its gradient, and the point stays on both.
struct GraphsTangent {
    std::int16_t pointX = 0;
    std::int16_t pointY = 0;
    std::int16_t forwardLength = 0;
    std::int16_t backwardLength = 0;
    // The height of the strokes' middle: the point's, unless they slid.
    std::int16_t middleY = 0;
    std::int16_t x1 = 0;
    std::int16_t y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    QString horizontalText;
    QString verticalText;
    QString gradientText;
};

GraphsTangent graphsTangent(float x, float y, float degrees, float pictureHeight);

// Whether the grid point (x, y) lies on the gradient lessons' curve y = 0.12x² - 8.08 (drawn
// as 97 - u²/100 picture units below O, 12 units to the square), to within half a square.
bool graphsPointOnCurve(float x, float y);

// The angle of the chord from (x1, y1) to (x2, y2) in degrees, -90 to 90: the arctangent of
// its gradient (y2 - y1)/(x2 - x1), negative for a falling chord whichever point is first,
// worked from the points as typed. An upright chord is 90, two equal points have none.
std::optional<float> graphsChordAngle(float x1, float y1, float x2, float y2);
// A point's coordinate as its field shows it: every figure it was typed with and none added
// (7.7, 0.4567, (-5)), so that the picture, the points' names and the worked line read as typed.
QString graphsEntryText(float value);
// The chord's rise y2 - y1 and run x2 - x1 as typed: "(-6) - 3" and "4 - (-2)", and their
// values with every figure they have: "(-9)" and "6". The arrows beside the chord give the
// sizes of those values with the same figures: "9" and "6".
struct GraphsChordSteps {
    QString rise;
    QString run;
    QString riseValue;
    QString runValue;
    QString riseSize;
    QString runSize;
};
GraphsChordSteps graphsChordSteps(float x1, float y1, float x2, float y2);
// Whether the chord is upright: no run between its ends, as printed, and some rise. Its
// gradient, a rise over 0, has no value.
bool graphsChordIsVertical(float x1, float y1, float x2, float y2);

// A 24-hour clock time (1330) as hours (13.5).
double graphsClockHours(float clockTime);

// The time is a clock time: its minutes (the last two digits) are below 60.
bool graphsIsClockTime(float clockTime);

// Where a clock time stands across the distance/time grid: 900 at x 51, 60 units an hour.
float graphsClockTimeX(float clockTime);

// The average speed between two (clock time, miles) points: the hours and miles between them
// as texts and the speed ("38", "33.33"); equal times give no speed ("undefined").
struct GraphsJourney {
    QString hoursText;
    QString milesText;
    QString speedText;
};

GraphsJourney graphsJourney(float startTime, float endTime, float startMiles, float endMiles);

// Where y = -x meets y = mx + c: x = -c / (m + 1), y = -x, each with two decimals, worked in
// double from m and c as typed (and printed so in the formula). With m = -1 there is no single
// point: x reads "undefined" and `noPoint` says why (parallel lines never meet; with c = 0 as
// well the two are one line).
struct GraphsIntersection {
    QString mText;
    QString cText;
    QString xText;
    QString yText;
    QString noPoint;
};

GraphsIntersection graphsIntersection(float m, float c);

// The 13 x values of the quadratic tables: steps of R / 10 beyond a range of 20, else of 1,
// added up in single precision.
QList<float> graphsQuadraticColumns(std::int16_t range);

// A term of the quadratic tables as printed: rounded to the nearest whole number, halves away
// from zero (5.6 × 10² is 560, -4.41 is (-4)), so that the narrow columns do not overwrite one
// another. Computed in double, a term beyond a Single's range still shows (1E+40).
QString graphsRoundedTerm(double term);
