// The volume topic's formulas and worked lines.
#include "topics/mensuration/volume_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"

#include <cmath>
#include <numbers>

QString mensurationCarriedArea(double squareCentimetres) {
    const QString inCentimetres = FormatValue(squareCentimetres, 0) + QStringLiteral("cm²");
    const QString formatted = FormatArea(squareCentimetres);
    if (formatted == inCentimetres || !std::isfinite(squareCentimetres))
        return formatted;
    return inCentimetres + QStringLiteral(" = ") + formatted;
}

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
    return 4.0 / 3.0 * std::numbers::pi * (radius * radius * radius);
}

QList<WorkedLine> mensurationCylinderWorking(float radius, float length) {
    const float endArea = mensurationCylinderEndArea(radius);
    const QString area = mensurationCarriedArea(endArea);
    const QString volume = FormatVolume(mensurationCylinderVolume(radius, length));
    return {{.text = QStringLiteral("End Area = ") + FormatCarriedFor(MensurationPi, area) +
                     SpacedTimes + FormatCarriedFor(radius, area) + QStringLiteral("² = ") + area},
            {.text = QStringLiteral("Volume = ") + FormatCarriedFor(endArea, volume) + SpacedTimes +
                     valueText(length) + QStringLiteral(" = ") + volume}};
}

QList<WorkedLine> mensurationPrismWorking(float base, float length) {
    const float endArea = mensurationPrismEndArea(base);
    return {{.label = QStringLiteral("End Area"),
             .numerator = valueText(base) + SpacedTimes + valueText(base),
             .denominator = QStringLiteral("2"),
             .text = QStringLiteral(" = ") + mensurationCarriedArea(endArea)},
            {.text = QStringLiteral("Volume = ") +
                     FormatCarriedFor(endArea, FormatVolume(mensurationPrismVolume(base, length))) +
                     SpacedTimes + valueText(length) + QStringLiteral(" = ") +
                     FormatVolume(mensurationPrismVolume(base, length))}};
}

QList<WorkedLine> mensurationPyramidWorking(float base, float height) {
    return {{.label = QStringLiteral("Volume"),
             .numerator = QStringLiteral("1"),
             .denominator = QStringLiteral("3"),
             .text = QStringLiteral("× ") + valueText(base * base) + SpacedTimes +
                     valueText(height) + QStringLiteral(" = ") +
                     FormatVolume(mensurationPyramidVolume(base, height))}};
}

QList<WorkedLine> mensurationConeWorking(float radius, float height) {
    const float baseArea = mensurationConeBaseArea(radius);
    const QString area = mensurationCarriedArea(baseArea);
    const QString volume = FormatVolume(mensurationConeVolume(radius, height));
    return {
        {.text = QStringLiteral("base area = ") + FormatCarriedFor(MensurationPi, area) +
                 SpacedTimes + FormatCarriedFor(radius, area) + QStringLiteral("² = ") + area},
        {.label = QStringLiteral("Volume = ") + FormatCarriedFor(baseArea, volume) + SpacedTimes,
         .numerator = valueText(height),
         .denominator = QStringLiteral("3"),
         .text = QStringLiteral(" = ") + FormatVolume(mensurationConeVolume(radius, height)),
         .labelEquals = false}};
}

QList<WorkedLine> mensurationSphereWorking(float diameter) {
    // π with the figures the volume shows, so that the product holds as printed.
    const QString volume = FormatVolume(mensurationSphereVolume(diameter));
    return {{.label = QStringLiteral("Volume"),
             .numerator = QStringLiteral("4"),
             .denominator = QStringLiteral("3"),
             .text = QStringLiteral("× ") + FormatCarriedFor(std::numbers::pi, volume) +
                     QStringLiteral(" × ") + FormatCarriedFor(vb::asShown(diameter) / 2, volume) +
                     QStringLiteral("³ = ") + volume}};
}
