// The right-angled triangle formulas and rows.
#include "toolbox/unlisted/triangle_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"

#include <cmath>

namespace {

// √(a² ± b²), 0 where the root of a negative number cannot be taken.
double rootOf(double squares) {
    // The test comes first because std::sqrt of a negative number gives NaN, which would carry on
    // into the angle or length.
    return squares < 0 ? 0 : std::sqrt(squares);
}

// The arctangent of y / x in degrees; a division by 0 leaves the angle at 0.
double arctangentDegrees(double y, double x) {
    return x == 0 ? 0 : vb::atanDegrees(y / x);
}

} // namespace

CalculatorResults triangleSideResults(TriangleSide side, float hypotenuse, float height,
                                      float base) {
    // The Singles are widened before they are squared, so the squares and their difference are
    // worked in Double.
    const double H = hypotenuse, h = height, b = base;
    double length = 0;
    bool blank = false;
    bool error = false;
    QString name;
    switch (side) {
    case TriangleSide::Base:
        name = QStringLiteral("Base ");
        // When H is below h, rootOf gives 0 here; that length is not shown, since the error text
        // replaces it below.
        length = rootOf(H * H - h * h);
        blank = H == 0 || h == 0;
        error = H < h;
        break;
    case TriangleSide::Hypotenuse:
        name = QStringLiteral("Hypotenuse ");
        // No error case is needed: any two sides form a right angle with some hypotenuse.
        length = rootOf(h * h + b * b);
        blank = h == 0 || b == 0;
        break;
    case TriangleSide::Height:
        name = QStringLiteral("Height ");
        length = rootOf(H * H - b * b);
        blank = H == 0 || b == 0;
        error = H < b;
        break;
    }
    // The order matters: H 0 with h 3 is both blank and an error, and the later assignment makes
    // it read "error.".
    QString text = blank ? QString() : FormatLength(length);
    if (error)
        text = QStringLiteral("error.");
    return {{name, text}};
}

double triangleAngle(TriangleFunction function, double hypotenuse, double height, double base) {
    const double H = hypotenuse, h = height, b = base;
    switch (function) {
    case TriangleFunction::Sine: {
        // The missing side comes from Pythagoras and the angle from the arctangent: H 5 and h 3
        // give a root of 4 and atan(3 / 4), about 36.87 degrees.
        const double root = rootOf(H * H - h * h);
        // The inverse sine of 1: the adjacent side has shrunk to nothing.
        if (root == 0 && h > 0)
            return 90;
        // A root of 0 gets here just with a height of 0 or less, and arctangentDegrees then
        // answers 0.
        return arctangentDegrees(h, root);
    }
    case TriangleFunction::Cosine:
        // The height is worked out first: H 5 and b 3 give atan(4 / 3), about 53.13 degrees.
        return arctangentDegrees(rootOf(H * H - b * b), b);
    case TriangleFunction::Tangent:
        return arctangentDegrees(h, b);
    }
    return 0;
}

CalculatorResults triangleAngleResults(TriangleFunction function, double hypotenuse, double height,
                                       double base) {
    const double H = hypotenuse, h = height, b = base;
    // This has to be tested before triangleAngle is called, which would take a height above the
    // hypotenuse for 90 degrees. The tangent uses no hypotenuse, so it has no such case.
    const bool shortHypotenuse = (function == TriangleFunction::Sine && H < h) ||
                                 (function == TriangleFunction::Cosine && H < b);
    if (shortHypotenuse)
        return {{QString(), QStringLiteral("error."), true}};
    bool blank = false;
    switch (function) {
    case TriangleFunction::Sine:
        blank = H == 0 || h == 0;
        break;
    case TriangleFunction::Cosine:
        blank = H == 0 || b == 0;
        break;
    case TriangleFunction::Tangent:
        blank = h == 0 || b == 0;
        break;
    }
    const QString text =
        blank ? QString() : FormatAngle(static_cast<float>(triangleAngle(function, H, h, b)));
    return {{QStringLiteral("Angle "), text}};
}
