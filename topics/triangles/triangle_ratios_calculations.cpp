// The arithmetic of the right-angled triangle lessons.
#include "topics/triangles/triangle_ratios_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString squared(float value) {
    return FormatValue(value, 0) + QStringLiteral("²");
}

} // namespace

std::optional<float> triangleRatioAngle(float opposite, float adjacent) {
    if (adjacent != 0)
        return static_cast<float>(vb::atanDegrees(double(opposite) / adjacent));
    if (opposite > 0)
        return 90.0f;
    return std::nullopt;
}

// The squares are worked in double: a side past 1.8E+19 squares beyond a Single, while the side
// worked from the squares is a Single again.
float triangleHypotenuse(float opposite, float adjacent) {
    const double o = opposite;
    const double a = adjacent;
    return static_cast<float>(std::sqrt(o * o + a * a));
}

float triangleShortSide(float hypotenuse, float otherSide) {
    const double h = hypotenuse;
    const double b = otherSide;
    const double difference = h * h - b * b;
    return difference > 0 ? static_cast<float>(std::sqrt(difference)) : 0.0f;
}

double triangleSine(float degrees) {
    return vb::sinDegrees(degrees);
}

double triangleCosine(float degrees) {
    return vb::cosDegrees(degrees);
}

double triangleTangent(float degrees) {
    return vb::tanDegrees(degrees);
}

float triangleTangentDistance(float radius, float centreAngle) {
    const float sine = static_cast<float>(triangleSine(90 - centreAngle));
    return sine != 0 ? radius / sine : 0.0f;
}

// Where the hypotenuse is not exactly the root of the squares (a side a billionth of the other
// leaves it at the other's length in single precision) it shows the figures of a rounded
// value, "4.00" rather than "4" and "1.00E+30" rather than "1E+30", so that c² - b² is not
// read as exactly 0 beside a side that is not 0.
QString triangleCarriedHypotenuse(float opposite, float adjacent, float hypotenuse) {
    // The longer side's square taken from c² first, so that the shorter one's is not lost.
    const double longer = std::max(std::fabs(opposite), std::fabs(adjacent));
    const double shorter = std::min(std::fabs(opposite), std::fabs(adjacent));
    const double c = hypotenuse;
    const QString text = FormatValue(hypotenuse, 0);
    const bool exact = std::fma(shorter, shorter, std::fma(longer, longer, -c * c)) == 0;
    if (exact || text.startsWith(u'(') || FiguresShown(text) >= LeastCarriedFigures)
        return text;
    const qsizetype exponentAt = text.indexOf(QLatin1Char('E'));
    QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    const QString exponent = exponentAt < 0 ? QString() : text.mid(exponentAt);
    if (!mantissa.contains(QLatin1Char('.')))
        mantissa += QLatin1Char('.');
    while (FiguresShown(mantissa) < LeastCarriedFigures)
        mantissa += QLatin1Char('0');
    return mantissa + exponent;
}

QStringList trianglePythagorasSquares(float opposite, float adjacent, float hypotenuse) {
    // A square beyond a Single is still a number: it is shown from the double.
    const auto square = [](float v) {
        const double product = static_cast<double>(v) * static_cast<double>(v);
        const bool fitsSingle = product == 0 || (product >= std::numeric_limits<float>::min() &&
                                                 product <= std::numeric_limits<float>::max());
        return fitsSingle ? FormatValue(static_cast<float>(product), 0) : FormatValue(product, 0);
    };
    const QString a = squared(opposite);
    const QString b = squared(adjacent);
    const QString c = squared(hypotenuse);
    // The sides worked back from c take it with the figures it carries.
    const QString carriedC =
        triangleCarriedHypotenuse(opposite, adjacent, hypotenuse) + QStringLiteral("²");
    return {QStringLiteral("a² = ") + carriedC + QStringLiteral(" - ") + b + QStringLiteral(" = ") +
                square(opposite),
            QStringLiteral("b² = ") + carriedC + QStringLiteral(" - ") + a + QStringLiteral(" = ") +
                square(adjacent),
            QStringLiteral("c² = ") + a + QStringLiteral(" + ") + b + QStringLiteral(" = ") +
                square(hypotenuse)};
}

QString triangleThirdAngleLine(float angle) {
    return QStringLiteral("Third angle = 180 - (") + FormatValue(angle, 0) +
           QStringLiteral(" + 90) = ") + FormatValue(180 - (angle + 90), 0);
}
