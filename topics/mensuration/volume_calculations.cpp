// The volume topic's formulas and worked lines.
#include "topics/mensuration/volume_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/held_operand.h"
#include "topics/mensuration/printed_number.h"

#include <cmath>
#include <numbers>

// Works out the volumes of five solids and sets out the lines that show the working. The results
// printed come from the calculation functions, not from the rounded operands beside them. A
// working function therefore formats its result first, and where a line carries an area into a
// volume, heldArea then fits that area's figures to the finished text. Changing how a result is
// formatted can thus change the operands printed before it.
QString mensurationCarriedArea(double squareCentimetres) {
    const QString inCentimetres = FormatValue(squareCentimetres, 0) + QStringLiteral("cm²");
    const QString formatted = FormatArea(squareCentimetres);
    // An area the formatter leaves in cm² would otherwise be stated twice, and one that is not
    // finite has nothing to restate.
    if (formatted == inCentimetres || !std::isfinite(squareCentimetres))
        return formatted;
    return inCentimetres + QStringLiteral(" = ") + formatted;
}

namespace {

// The size of the unit a printed area or volume ends in, in cm² or cm³.
double unitOf(const QString& printed) {
    // The first suffix that matches wins, so m² must follow mm² and cm², which also end in it, and
    // m³ likewise: tested first, it would give 12.50cm² the size 1e4 instead of 1.
    return SizeOfPrintedUnit(
        printed, {{"mm²", 0.01}, {"cm²", 1}, {"m²", 1e4}, {"mm³", 0.001}, {"cm³", 1}, {"m³", 1e6}});
}

// An area in cm² carried into a step whose result prints as `result`, with the figures the
// step needs (19.635 × 4 = 78.54cm³, not 19.63 × 4). `step` takes the area as printed and gives
// the result in cm² or cm³.
template <typename Step>
QString heldArea(double area, const QString& result, Step step) {
    // The step answers in cm² or cm³, the result perhaps in a larger unit: for one ending in m³,
    // 2500000 is compared as 2.5.
    const double unit = unitOf(result);
    return FormatHeldOperand(area, FiguresShown(result), result,
                             [&](double a) { return step(a) / unit; });
}

// A length whose product gives an area that a later step carries.
template <typename Step>
QString heldLength(float length, const QString& area, Step step) {
    const QString typed = printedEntry(length);
    const double unit = unitOf(area);
    // The length as entered is preferred; further figures are sought just where working from that
    // text misses the area.
    return WorksOutAs(step(ValueAsPrinted(typed)) / unit, area)
               ? typed
               : FormatHeldOperand(double(length), FiguresShown(area), area,
                                   [&](double l) { return step(l) / unit; });
}

} // namespace

float mensurationCylinderEndArea(float radius) {
    return radius * radius * MensurationPi;
}

float mensurationCylinderVolume(float radius, float length) {
    return mensurationCylinderEndArea(radius) * length;
}

float mensurationPrismEndArea(float base) {
    return base * base / 2;
}

float mensurationPrismVolume(float base, float length) {
    return mensurationPrismEndArea(base) * length;
}

float mensurationPyramidVolume(float base, float height) {
    // The bracketed square is the same product that mensurationPyramidWorking carries into its
    // line as the base area.
    return height / 3 * (base * base);
}

float mensurationConeBaseArea(float radius) {
    return radius * radius * MensurationPi;
}

float mensurationConeVolume(float radius, float height) {
    return height / 3 * mensurationConeBaseArea(radius);
}

double mensurationSphereVolume(float diameter) {
    const double radius = vb::asShown(diameter) / 2;
    // Written as whole numbers, 4 / 3 would be 1. A diameter of 75 gives the radius 37.5, whose
    // cube 52734.375 times 4.18879 is 220893.23.
    return 4.0 / 3.0 * std::numbers::pi * (radius * radius * radius);
}

QList<WorkedLine> mensurationCylinderWorking(float radius, float length) {
    // Kept as a float, the area still equals its own float once widened to double, so
    // FormatHeldOperand takes it for a Single and adds no digits from PlainFigures.
    const float endArea = mensurationCylinderEndArea(radius);
    const QString area = mensurationCarriedArea(endArea);
    const QString volume = FormatVolume(mensurationCylinderVolume(radius, length));
    // One text is both printed and read back by the step, so the check multiplies by the length
    // the learner sees.
    const QString lengthText = printedEntry(length);
    return {{.text = QStringLiteral("End Area = ") + PrintedPi + SpacedTimes +
                     printedEntry(radius) + QStringLiteral("² = ") + area},
            {.text = QStringLiteral("Volume = ") +
                     heldArea(endArea, volume,
                              [&](double a) { return a * ValueAsPrinted(lengthText); }) +
                     SpacedTimes + lengthText + QStringLiteral(" = ") + volume}};
}

QList<WorkedLine> mensurationPrismWorking(float base, float length) {
    const float endArea = mensurationPrismEndArea(base);
    const QString lengthText = printedEntry(length);
    const QString volume = FormatVolume(mensurationPrismVolume(base, length));
    const QString endAreaText = mensurationCarriedArea(endArea);
    // Both factors of the numerator print this one text, so the step squares it before halving: 5
    // gives 5 × 5 / 2 = 12.50.
    const QString baseText = heldLength(base, endAreaText, [](double b) { return b * b / 2; });
    return {{.label = QStringLiteral("End Area"),
             .numerator = baseText + SpacedTimes + baseText,
             .denominator = QStringLiteral("2"),
             .text = QStringLiteral(" = ") + endAreaText},
            {.text = QStringLiteral("Volume = ") +
                     heldArea(endArea, volume,
                              [&](double a) { return a * ValueAsPrinted(lengthText); }) +
                     SpacedTimes + lengthText + QStringLiteral(" = ") + volume}};
}

QList<WorkedLine> mensurationPyramidWorking(float base, float height) {
    const QString heightText = printedEntry(height);
    const QString volume = FormatVolume(mensurationPyramidVolume(base, height));
    // The base's area shows the figures the volume needs: 1/3 × 3.71 × 10 is 12.37, where the
    // base area in full (3.7088) gives 12.36.
    const QString baseArea =
        heldArea(base * base, volume, [&](double a) { return a * ValueAsPrinted(heightText) / 3; });
    // The base area has no line of its own here, so it appears solely with the figures the volume
    // needs.
    return {{.label = QStringLiteral("Volume"),
             .numerator = QStringLiteral("1"),
             .denominator = QStringLiteral("3"),
             .text = QStringLiteral("× ") + baseArea + SpacedTimes + heightText +
                     QStringLiteral(" = ") + volume}};
}

QList<WorkedLine> mensurationConeWorking(float radius, float height) {
    const float baseArea = mensurationConeBaseArea(radius);
    const QString area = mensurationCarriedArea(baseArea);
    const QString volume = FormatVolume(mensurationConeVolume(radius, height));
    // For radius 2.5 and height 10 the volume is 65.45: 19.63 × 10/3 gives 65.43, more than half a
    // hundredth off, so the area goes in as 19.635.
    const QString heightText = printedEntry(height);
    // The second line's label already holds its equals sign and ends in a times sign, so
    // labelEquals is turned off.
    return {{.text = QStringLiteral("base area = ") + PrintedPi + SpacedTimes +
                     printedEntry(radius) + QStringLiteral("² = ") + area},
            {.label = QStringLiteral("Volume = ") +
                      heldArea(baseArea, volume,
                               [&](double a) { return a * (ValueAsPrinted(heightText) / 3); }) +
                      SpacedTimes,
             .numerator = heightText,
             .denominator = QStringLiteral("3"),
             .text = QStringLiteral(" = ") + FormatVolume(mensurationConeVolume(radius, height)),
             .labelEquals = false}};
}

// No rounded intermediate is carried, so nothing needs holding: π stands as its symbol, and
// printedEntry keeps the halved diameter's figures, 0.25 giving 0.125.
QList<WorkedLine> mensurationSphereWorking(float diameter) {
    const QString volume = FormatVolume(mensurationSphereVolume(diameter));
    return {{.label = QStringLiteral("Volume"),
             .numerator = QStringLiteral("4"),
             .denominator = QStringLiteral("3"),
             .text = QStringLiteral("× ") + PrintedPi + QStringLiteral(" × ") +
                     printedEntry(diameter / 2) + QStringLiteral("³ = ") + volume}};
}
