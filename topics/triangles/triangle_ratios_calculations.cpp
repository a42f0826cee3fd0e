// The arithmetic of the right-angled triangle lessons.
#include "topics/triangles/triangle_ratios_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"

#include <cmath>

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

float triangleHypotenuse(float opposite, float adjacent) {
    return std::sqrt(opposite * opposite + adjacent * adjacent);
}

float triangleShortSide(float hypotenuse, float otherSide) {
    const float difference = hypotenuse * hypotenuse - otherSide * otherSide;
    return difference > 0 ? std::sqrt(difference) : 0.0f;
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

QStringList trianglePythagorasSquares(float opposite, float adjacent, float hypotenuse) {
    const auto square = [](float v) {
        return static_cast<float>(static_cast<double>(v) * static_cast<double>(v));
    };
    const QString a = squared(opposite);
    const QString b = squared(adjacent);
    const QString c = squared(hypotenuse);
    return {QStringLiteral("a² = ") + c + QStringLiteral(" - ") + b + QStringLiteral(" = ") +
                FormatValue(square(opposite), 0),
            QStringLiteral("b² = ") + c + QStringLiteral(" - ") + a + QStringLiteral(" = ") +
                FormatValue(square(adjacent), 0),
            QStringLiteral("c² = ") + a + QStringLiteral(" + ") + b + QStringLiteral(" = ") +
                FormatValue(square(hypotenuse), 0)};
}

QString triangleThirdAngleLine(float angle) {
    return QStringLiteral("Third angle = 180 - (") + FormatValue(angle, 0) +
           QStringLiteral(" + 90) = ") + FormatValue(180 - (angle + 90), 0);
}
