// The area topic's formulas and worked lines.
#include "topics/mensuration/area_calculations.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/volume_calculations.h"

#include <cmath>

namespace {

QString number(float value) {
    return FormatValue(value, 0);
}

// A plain number joined to the unit, as the lines that do not switch to m² print it.
QString squareCentimetres(float value) {
    return number(value) + QStringLiteral("cm²");
}

} // namespace

float mensurationVerticalHeight(float slant, float degrees) {
    return static_cast<float>(vb::asShown(slant) * vb::sinDegrees(degrees));
}

float mensurationTrapeziumArea(float base, float top, float height) {
    return (base + top) * 0.5f * height;
}

MensurationAnnulus mensurationAnnulus(float outerRadius, float innerRadius) {
    MensurationAnnulus annulus;
    annulus.outerArea = outerRadius * outerRadius * MensurationPi;
    annulus.innerArea = innerRadius * innerRadius * MensurationPi;
    annulus.area = annulus.outerArea - annulus.innerArea;
    return annulus;
}

MensurationCylinderSurface mensurationCylinderSurface(float radius, float length) {
    MensurationCylinderSurface surface;
    surface.endArea = radius * radius * MensurationPi;
    surface.curvedArea = 2 * MensurationPi * radius * length;
    surface.totalArea = 2 * surface.endArea + surface.curvedArea;
    return surface;
}

MensurationPyramidNet mensurationPyramidNet(float baseSide, float height) {
    MensurationPyramidNet net;
    net.baseArea = baseSide * baseSide;
    net.triangleArea = baseSide / 2 * height;
    // The sum is held at the figure the line prints, so that the parts add up on the screen.
    const float surface = baseSide * baseSide + baseSide / 2 * height * 4;
    bool read = false;
    const float printed = number(surface).toFloat(&read);
    net.surfaceArea = read ? printed : surface;
    return net;
}

QStringList mensurationParallelogramWorking(float base, float slant, float degrees) {
    const float height = mensurationVerticalHeight(slant, degrees);
    return {QStringLiteral("height = Sin(") + number(degrees) + QStringLiteral(") × ") +
                number(slant) + QStringLiteral(" = ") + FormatLength(height),
            QStringLiteral("Area = ") + number(base) + QStringLiteral(" × ") + number(height) +
                QStringLiteral(" = ") + FormatArea(height * base)};
}

QString mensurationTrapeziumWorking(float base, float top, float height) {
    return QStringLiteral("Area = (") + number(base) + QStringLiteral(" + ") + number(top) +
           QStringLiteral(") × 0.5 × ") + number(height) + QStringLiteral(" = ") +
           FormatArea(mensurationTrapeziumArea(base, top, height));
}

QString mensurationTriangleHeightWorking(float slant, float degrees) {
    return QStringLiteral("height = Sin(") + number(degrees) + QStringLiteral(") × ") +
           number(slant) + QStringLiteral(" = ") +
           FormatLength(mensurationVerticalHeight(slant, degrees));
}

MensurationTriangleArea mensurationTriangleArea(float base, float slant, float degrees) {
    const float height = mensurationVerticalHeight(slant, degrees);
    MensurationTriangleArea triangle;
    triangle.area = base * height / 2;
    triangle.numerator = number(base) + QStringLiteral(" × ") + number(height);
    triangle.result = QStringLiteral(" = ") + FormatArea(triangle.area);
    return triangle;
}

QStringList mensurationAnnulusWorking(float outerRadius, float innerRadius) {
    const MensurationAnnulus annulus = mensurationAnnulus(outerRadius, innerRadius);
    const QString pi = number(MensurationPi);
    return {QStringLiteral("Area within A = ") + pi + QStringLiteral(" × ") + number(outerRadius) +
                QStringLiteral("² = ") + squareCentimetres(annulus.outerArea),
            QStringLiteral("Area within B = ") + pi + QStringLiteral(" × ") + number(innerRadius) +
                QStringLiteral("² = ") + squareCentimetres(annulus.innerArea),
            QStringLiteral("Annulus area = ") + number(annulus.outerArea) + QStringLiteral(" - ") +
                number(annulus.innerArea) + QStringLiteral(" = ") + FormatArea(annulus.area)};
}

QStringList mensurationCylinderSurfaceWorking(float radius, float length) {
    const MensurationCylinderSurface surface = mensurationCylinderSurface(radius, length);
    const QString pi = number(MensurationPi);
    return {QStringLiteral("End Area = ") + pi + QStringLiteral(" × ") + number(radius) +
                QStringLiteral("² = ") + squareCentimetres(surface.endArea),
            QStringLiteral("Curved area = 2 × ") + pi + QStringLiteral(" × ") + number(radius) +
                QStringLiteral(" × ") + number(length) + QStringLiteral(" = ") +
                FormatArea(surface.curvedArea),
            QStringLiteral("Total surface area = ") + number(surface.curvedArea) +
                QStringLiteral(" + (") + number(surface.endArea) + QStringLiteral(" × 2) = ") +
                FormatArea(surface.totalArea)};
}

QStringList mensurationPyramidNetWorking(float baseSide, float height) {
    const MensurationPyramidNet net = mensurationPyramidNet(baseSide, height);
    return {QStringLiteral("Area base = ") + number(baseSide) + QStringLiteral(" × ") +
                number(baseSide) + QStringLiteral(" = ") + FormatArea(net.baseArea),
            QStringLiteral("Area triangle a, b, c or d = (") + number(baseSide) +
                QStringLiteral(" ÷ 2) × ") + number(height) + QStringLiteral(" = ") +
                FormatArea(net.triangleArea),
            QStringLiteral("Surface area = ") + number(net.baseArea) + QStringLiteral(" + (") +
                number(net.triangleArea) + QStringLiteral(" × 4) = ") +
                FormatArea(net.surfaceArea)};
}
