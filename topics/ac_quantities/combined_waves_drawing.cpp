// Two sine waves and their resultant.
#include "topics/ac_quantities/combined_waves_drawing.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/segment_chain.h"
#include "platform/values/degree_trigonometry.h"

#include <QPointF>
#include <cmath>

namespace {

constexpr int Steps = 90; // of 4 degrees: one cycle

// Two units across for every 4 degrees make a cycle 180 units wide, so a shift of 45 units is 90
// degrees. The negative angle puts the first half cycle at y below 120: amplitude 40 at step 15
// gives (130, 85.4) unshifted.
auto wave(float amplitude, float shift) {
    return [amplitude, shift](int i) {
        return QPointF(2.0 * i + 100 + shift, vb::sinDegrees(-4 * i) * amplitude + 120);
    };
}

} // namespace

void drawCombinedWaves(const CombinedWaves& waves, std::int32_t firstColour) {
    draw::segmentChain(Steps, wave(waves.v1Amplitude, 0), firstColour);
    draw::segmentChain(Steps, wave(waves.v2Amplitude, waves.v2Shift), Magenta);
    draw::segmentChain(Steps, wave(waves.resultantAmplitude, waves.resultantShift), Green);
}
