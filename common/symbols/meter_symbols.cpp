// The voltmeter beside a component.
#include "common/symbols/meter_symbols.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/shared_state.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t ReadingSize = 8;
// The clear ring left between the reading's ink and the meter circle.
constexpr double ReadingGap = 3;

// How far right of a widened circle the meter's + and - stand.
constexpr float SignGap = 2;

// The radius of the smallest circle about the centre that holds the reading's ink with the
// gap to spare, in picture units; 0 when the reading cannot be measured.
double radiusHolding(float centreX, float centreY, std::int16_t readingY, const QString& reading) {
    double radius = 0;
    vb::skipOnError([&] {
        const std::int16_t width = draw::textWidth(reading, plainText(Black, ReadingSize));
        const QRectF ink =
            TextInkBox(vb::CInt(centreX - width / 2.0), readingY, reading, ReadingSize, false, 0);
        const double cx = PictureX(vb::CInt(centreX));
        const double cy = centreY * YScale;
        const double dx = std::max(std::abs(ink.left() - cx), std::abs(ink.right() - cx));
        const double dy = std::max(std::abs(ink.top() - cy), std::abs(ink.bottom() - cy));
        radius = std::hypot(dx, dy) + ReadingGap;
    });
    return radius;
}

} // namespace

void DrawSideVoltmeter(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label,
                       const SideVoltmeterShape& shape) {
    const TextStyle signs{Colour, shape.signSize, shape.boldSigns, false};
    const float centreX = static_cast<float>(X + shape.leadLength);
    const float centreY = static_cast<float>(Y + 36);
    const std::int16_t readingY = vb::CInt(Y + 30);
    // A reading too wide for the meter widens its circle; the leads' turns shorten to meet it
    // where they met the usual circle, and the signs stand beyond its edge.
    const float radius = std::max<float>(
        shape.radius, static_cast<float>(radiusHolding(centreX, centreY, readingY, Label)));
    const float growth = radius - shape.radius;
    const float turnCut = YScale > 0 ? growth / YScale : 0;
    const float topTurn = shape.topTurn - std::min<float>(turnCut, std::abs(shape.topTurn));
    const float bottomTurn =
        shape.bottomTurn + std::min<float>(turnCut, std::abs(shape.bottomTurn));
    const std::int16_t signsX =
        growth > 0 ? vb::CInt(std::max<float>(X + shape.signsX, centreX + radius + SignGap))
                   : vb::CInt(X + shape.signsX);

    draw::step(DrawArrowLeft, X, vb::CInt(Y + shape.topLead), Colour, shape.arrowSize);
    draw::line(0, X, Y + shape.topLead, 0, shape.leadLength, 0, Colour);
    draw::line(-2, 0, 0, 0, 0, topTurn, Colour);
    draw::step(DrawArrowLeft, X, vb::CInt(Y + shape.bottomLead), Colour, shape.arrowSize);
    draw::line(0, X, Y + shape.bottomLead, 0, shape.leadLength, 0, Colour);
    draw::line(-2, 0, 0, 0, 0, bottomTurn, Colour);
    draw::circle(0, centreX, centreY, radius, Colour);
    draw::textCentred(vb::CInt(centreX), readingY, Label, plainText(Colour, ReadingSize));
    draw::text(signsX, vb::CInt(Y + shape.plusY), QStringLiteral("+"), signs);
    draw::text(signsX, vb::CInt(Y + shape.minusY), QStringLiteral("-"), signs);
}
