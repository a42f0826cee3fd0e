// The charging and RL pictures' pair of waveform axes.
#include "topics/reactive/time_constant_axes.h"

#include "common/drawing/sketch.h"

namespace {

constexpr int AxisSpacing = 60;      // the lower axis' top below the upper one's
constexpr int LabelDrop = 20;        // an axis' label below its top
constexpr int NegativeMarkDrop = 40; // the "-" below the "+"
// The dashed markers stand 18 below the upper axis' top and 51 below that; their texts stand
// 10 above them.
constexpr int FirstMarkerDrop = 18;
constexpr int MarkerSpacing = 51;
constexpr int MarkerTextRise = 10;

std::int16_t below(std::int16_t y, int drop) {
    return static_cast<std::int16_t>(y + drop);
}

} // namespace

void drawTimeConstantAxes(const TimeConstantAxes& axes) {
    const QString axis = QStringLiteral("C%1 D50 U25 R%2").arg(axes.drawColour).arg(axes.length);
    const std::int16_t labelX = static_cast<std::int16_t>(axes.left + axes.length + 10);
    const std::int16_t signX = static_cast<std::int16_t>(axes.left - 10);
    const std::int16_t lowerTop = below(axes.top, AxisSpacing);

    draw::macro(axes.left, axes.top, axis);
    draw::text(labelX, below(axes.top, LabelDrop), axes.upperLabel, axes.upperStyle);
    draw::macro(axes.left, lowerTop, axis);
    draw::text(labelX, below(lowerTop, LabelDrop), axes.lowerLabel, axes.lowerStyle);
    for (const std::int16_t axisTop : {axes.top, lowerTop}) {
        draw::text(signX, axisTop, QStringLiteral("+"), plainText(Grey));
        draw::text(signX, below(axisTop, NegativeMarkDrop), QStringLiteral("-"), plainText(Grey));
    }
    const std::int16_t firstMarker = below(axes.top, FirstMarkerDrop);
    const std::int16_t secondMarker = below(firstMarker, MarkerSpacing);
    for (const std::int16_t marker : {firstMarker, secondMarker})
        draw::line(2, axes.left, marker, 0, axes.length, 0, axes.markerColour);
    for (const std::int16_t marker : {firstMarker, secondMarker}) {
        draw::text(axes.markerTextX, below(marker, -MarkerTextRise),
                   QStringLiteral("1 Time Constant."), plainText(axes.markerColour));
    }
}
