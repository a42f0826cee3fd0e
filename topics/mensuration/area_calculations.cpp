// The area topic's formulas and worked lines.
#include "topics/mensuration/area_calculations.h"

#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/held_operand.h"
#include "topics/mensuration/printed_number.h"
#include "topics/mensuration/volume_calculations.h"

#include <cmath>
#include <numbers>

namespace {

// The lengths as the lines print them, for areas worked out in double (with π in full, so that
// an area shown to fifteen figures carries π's own figures): a length of 3.3cm is 3.3, not the
// Single's 3.2999999523.

double shown(float length) {
    return vb::asShown(length);
}

double squared(float length) {
    return shown(length) * shown(length);
}

// A length worked in centimetres, as the line that finds it ends: in cm, the unit its operands
// are in, and then in metres where the length formatter writes it so ("7429.35cm = 74.29m").
QString carriedLength(double centimetres) {
    return FormatUnitChange(centimetres, u"cm", FormatLength(centimetres));
}

// An area in cm² as the step that works it prints it, before any change of unit.
QString inSquareCentimetres(double area) {
    return printedNumber(area) + QStringLiteral("cm²");
}

// A height worked out earlier, carried into an area whose text is `area`, with the figures the
// area needs (28 × 12.1244 = 339.48cm², not 28 × 12.124). `step` takes the height as printed and
// gives the area in cm².
template <typename Step>
QString heldHeight(float height, const QString& area, Step step) {
    const double unit = SizeOfPrintedUnit(area, {{"mm²", 0.01}, {"cm²", 1}, {"m²", 1e4}});
    // The height as the number its Single stands for (865.1594, not 865.159423828125): a
    // Single's further digits are its binary error, and the area is worked from this.
    return FormatHeldOperand(shown(height), FiguresShown(area), area,
                             [&](double h) { return step(h) / unit; });
}

} // namespace

float mensurationVerticalHeight(float slant, float degrees) {
    return static_cast<float>(vb::asShown(slant) * vb::sinDegrees(degrees));
}

double mensurationTrapeziumArea(float base, float top, float height) {
    return (shown(base) + shown(top)) * 0.5 * shown(height);
}

MensurationAnnulus mensurationAnnulus(float outerRadius, float innerRadius) {
    MensurationAnnulus annulus;
    annulus.outerArea = squared(outerRadius) * std::numbers::pi;
    annulus.innerArea = squared(innerRadius) * std::numbers::pi;
    annulus.area = annulus.outerArea - annulus.innerArea;
    return annulus;
}

MensurationCylinderSurface mensurationCylinderSurface(float radius, float length) {
    MensurationCylinderSurface surface;
    surface.endArea = squared(radius) * std::numbers::pi;
    surface.curvedArea = 2 * std::numbers::pi * shown(radius) * shown(length);
    surface.totalArea = 2 * surface.endArea + surface.curvedArea;
    return surface;
}

MensurationPyramidNet mensurationPyramidNet(float baseSide, float height) {
    MensurationPyramidNet net;
    net.baseArea = squared(baseSide);
    net.triangleArea = shown(baseSide) / 2 * shown(height);
    // The sum is held at the figure the line prints, so that the parts add up on the screen.
    const double surface = net.baseArea + net.triangleArea * 4;
    bool read = false;
    const double printed = printedNumber(surface).toDouble(&read);
    net.surfaceArea = read ? printed : surface;
    return net;
}

double mensurationParallelogramArea(float base, float slant, float degrees) {
    return shown(mensurationVerticalHeight(slant, degrees)) * shown(base);
}

QStringList mensurationParallelogramWorking(float base, float slant, float degrees) {
    const float height = mensurationVerticalHeight(slant, degrees);
    const double area = mensurationParallelogramArea(base, slant, degrees);
    return {QStringLiteral("height = Sin(") + printedEntry(degrees) + QStringLiteral(") × ") +
                printedEntry(slant) + QStringLiteral(" = ") + carriedLength(shown(height)),
            QStringLiteral("Area = ") + printedEntry(base) + QStringLiteral(" × ") +
                heldHeight(height, inSquareCentimetres(area),
                           [&](double h) { return h * ValueAsPrinted(printedEntry(base)); }) +
                QStringLiteral(" = ") + mensurationCarriedArea(area)};
}

QString mensurationTrapeziumWorking(float base, float top, float height) {
    return QStringLiteral("Area = (") + printedEntry(base) + QStringLiteral(" + ") +
           printedEntry(top) + QStringLiteral(") × 0.5 × ") + printedEntry(height) +
           QStringLiteral(" = ") +
           mensurationCarriedArea(mensurationTrapeziumArea(base, top, height));
}

QString mensurationTriangleHeightWorking(float slant, float degrees) {
    return QStringLiteral("height = Sin(") + printedEntry(degrees) + QStringLiteral(") × ") +
           printedEntry(slant) + QStringLiteral(" = ") +
           carriedLength(shown(mensurationVerticalHeight(slant, degrees)));
}

MensurationTriangleArea mensurationTriangleArea(float base, float slant, float degrees) {
    const float height = mensurationVerticalHeight(slant, degrees);
    MensurationTriangleArea triangle;
    triangle.area = shown(base) * shown(height) / 2;
    triangle.result = QStringLiteral(" = ") + mensurationCarriedArea(triangle.area);
    triangle.numerator = printedEntry(base) + QStringLiteral(" × ") +
                         heldHeight(height, inSquareCentimetres(triangle.area), [&](double h) {
                             return ValueAsPrinted(printedEntry(base)) * h / 2;
                         });
    return triangle;
}

QStringList mensurationAnnulusWorking(float outerRadius, float innerRadius) {
    const MensurationAnnulus annulus = mensurationAnnulus(outerRadius, innerRadius);
    const QString areaA = mensurationCarriedArea(annulus.outerArea);
    const QString areaB = mensurationCarriedArea(annulus.innerArea);
    const auto terms = heldTerms<2>({annulus.outerArea, annulus.innerArea}, annulus.area,
                                    [](const auto& a) { return a[0] - a[1]; });
    return {QStringLiteral("Area within A = ") + PrintedPi + QStringLiteral(" × ") +
                printedEntry(outerRadius) + QStringLiteral("² = ") + areaA,
            QStringLiteral("Area within B = ") + PrintedPi + QStringLiteral(" × ") +
                printedEntry(innerRadius) + QStringLiteral("² = ") + areaB,
            QStringLiteral("Annulus area = ") + terms[0] + QStringLiteral(" - ") + terms[1] +
                QStringLiteral(" = ") + mensurationCarriedArea(annulus.area)};
}

QStringList mensurationCylinderSurfaceWorking(float radius, float length) {
    const MensurationCylinderSurface surface = mensurationCylinderSurface(radius, length);
    const QString endArea = mensurationCarriedArea(surface.endArea);
    const QString curvedArea = mensurationCarriedArea(surface.curvedArea);
    const auto terms = heldTerms<2>({surface.curvedArea, surface.endArea}, surface.totalArea,
                                    [](const auto& a) { return a[0] + a[1] * 2; });
    return {QStringLiteral("End Area = ") + PrintedPi + QStringLiteral(" × ") +
                printedEntry(radius) + QStringLiteral("² = ") + endArea,
            QStringLiteral("Curved area = 2 × ") + PrintedPi + QStringLiteral(" × ") +
                printedEntry(radius) + QStringLiteral(" × ") + printedEntry(length) +
                QStringLiteral(" = ") + curvedArea,
            QStringLiteral("Total surface area = ") + terms[0] + QStringLiteral(" + (") + terms[1] +
                QStringLiteral(" × 2) = ") + mensurationCarriedArea(surface.totalArea)};
}

QStringList mensurationPyramidNetWorking(float baseSide, float height) {
    const MensurationPyramidNet net = mensurationPyramidNet(baseSide, height);
    // The parts of the sum carry the figures its result needs: a tiny base beside the
    // triangles reads "1E-06 + (0.0215 × 4) = 0.086cm²", not "(0.022 × 4)".
    const auto terms = heldTerms<2>({net.baseArea, net.triangleArea}, net.surfaceArea,
                                    [](const auto& a) { return a[0] + a[1] * 4; });
    return {QStringLiteral("Area base = ") + printedEntry(baseSide) + QStringLiteral(" × ") +
                printedEntry(baseSide) + QStringLiteral(" = ") +
                mensurationCarriedArea(net.baseArea),
            QStringLiteral("Area triangle a, b, c or d = (") + printedEntry(baseSide) +
                QStringLiteral(" ÷ 2) × ") + printedEntry(height) + QStringLiteral(" = ") +
                mensurationCarriedArea(net.triangleArea),
            QStringLiteral("Surface area = ") + terms[0] + QStringLiteral(" + (") + terms[1] +
                QStringLiteral(" × 4) = ") + mensurationCarriedArea(net.surfaceArea)};
}
