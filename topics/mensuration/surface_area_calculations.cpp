// The surface-area topic's formulas and worked lines. Areas are worked out in double with π in
// full, so that an area shown to fifteen figures carries π's own figures, not a Single's.
#include "topics/mensuration/surface_area_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/printed_number.h"
#include "topics/mensuration/volume_calculations.h"

#include <numbers>

MensurationConeSurface mensurationConeSurface(float diameter, float slantHeight) {
    MensurationConeSurface cone;
    cone.radius = diameter / 2;
    const double radius = vb::asShown(diameter) / 2;
    const double slant = vb::asShown(slantHeight);
    cone.sectorAngle = radius / slant * 360;
    cone.curvedArea = std::numbers::pi * radius * slant;
    cone.baseArea = radius * radius * std::numbers::pi;
    cone.totalArea = cone.baseArea + cone.curvedArea;
    return cone;
}

double mensurationSphereSurface(float diameter) {
    const double radius = vb::asShown(diameter) / 2;
    return radius * radius * (4 * std::numbers::pi);
}

QList<WorkedLine> mensurationConeSurfaceWorking(float diameter, float slantHeight) {
    const MensurationConeSurface cone = mensurationConeSurface(diameter, slantHeight);
    const QString r = printedEntry(cone.radius);
    // π with the figures each area shows, so that each product holds as printed.
    const QString curved = mensurationCarriedArea(cone.curvedArea);
    const QString base = mensurationCarriedArea(cone.baseArea);
    // The true total, from the parts with the figures it needs.
    const auto terms = heldTerms<2>({cone.baseArea, cone.curvedArea}, cone.totalArea,
                                    [](const auto& a) { return a[0] + a[1]; });
    return {{.label = QStringLiteral("Sector angle ø"),
             .numerator = r,
             .denominator = printedEntry(slantHeight),
             .text = SpacedTimes.trimmed() + QStringLiteral(" 360 = ") +
                     FormatAngle(float(cone.sectorAngle))},
            {.text = QStringLiteral("Surface Area of Cone = ") + PrintedPi + SpacedTimes + r +
                     SpacedTimes + printedEntry(slantHeight) + QStringLiteral(" = ") + curved},
            {.text = QStringLiteral("Area of Base = ") + PrintedPi + SpacedTimes + r +
                     QStringLiteral("² = ") + base},
            {.text = QStringLiteral("Total Surface Area = ") + terms[0] + QStringLiteral(" + ") +
                     terms[1] + QStringLiteral(" = ") + mensurationCarriedArea(cone.totalArea)}};
}

WorkedLine mensurationSphereSurfaceWorking(float diameter) {
    const QString area = mensurationCarriedArea(mensurationSphereSurface(diameter));
    return {.text = QStringLiteral("Surface Area = 4") + SpacedTimes + PrintedPi + SpacedTimes +
                    printedEntry(diameter / 2) + QStringLiteral("² = ") + area};
}
