// The electron-flow animation of the conductor circuit: the five wire segments of the loop,
// each a pen-command text of red dashes between button-face gaps, in three patterns that move
// the dashes 7 units a tick around the loop, clockwise.
#include "topics/electrical_fundamentals/conductor_animation.h"

namespace {

// Per segment, its anchor and the patterns of phases 1, 2 and 3.
struct SegmentPatterns {
    float x;
    float y;
    const char* patterns[DashPhaseCount];
};

// Right along the top, down the right side, left along the bottom, up the left side. The
// lengths are uneven where a segment has to end on a corner.
constexpr SegmentPatterns Segments[WireSegmentCount] = {
    // top right
    {342, 75, {"w2 c12 r7 c7 r14", "w2 c7 r7 c12 r7 c7 r7", "w2 c7 r14 c12 r7"}},
    // right side
    {363,
     75,
     {"w2 c12 d7 c7 d14 c12 d6 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d13 c12 d7 c7 d14 c12",
      "w2 c7 d7 c12 d7 c7 d7 c7 d7 c12 d7 c7 d7 c7 d7 c12 d7 c7 d7 c7 d7 c12 d7 c7 d7 c7 d7 c12 d7 "
      "c7 d7 c7 d7 c12 d7 c7 d7 ",
      "w2 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d14 c12 d7 c7 d13 c12 d5"}},
    // bottom
    {363,
     200,
     {"w2 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 "
      "l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 "
      "l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14",
      "w2 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 "
      "c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 "
      "l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 c12 l7 c7 l7 c7 l7 "
      "c12 l7 c7 l7 c7 l7 c12 l7 c7 l7",
      "w2 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l5 c7 "
      "l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l5 c7 l14 c12 "
      "l7 c7 l14 c12 l7 c7 l14 c12 l7 c7 l14 c12 l7"}},
    // left side
    {26,
     198,
     {"w2 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u11",
      "w2 c7 u7 c12 u7 c7 u7 c7 u7 c12 u7 c7 u7 c7 u7 c12 u7 c7 u7 c7 u6 c12 u7 c7 u7 c7 u7 c12 u7 "
      "c7 u7 c7 u7 c12 u6 c7 u6",
      "w2 c7 u14 c12 u7 c7 u13 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u7 c7 u14 c12 u5"}},
    // top left
    {26, 75, {"w2 c12 r7", "w2 c7 r7", "w2 c7 r14"}},
};

} // namespace

std::int16_t nextDashPhase(std::int16_t phase) {
    return phase >= DashPhaseCount ? 1 : static_cast<std::int16_t>(phase + 1);
}

std::array<WireSegment, WireSegmentCount> wireDashes(std::int16_t phase) {
    const int pattern = phase <= 1 ? 0 : (phase == 2 ? 1 : 2);
    std::array<WireSegment, WireSegmentCount> segments;
    for (int k = 0; k < WireSegmentCount; ++k) {
        const SegmentPatterns& segment = Segments[k];
        segments[static_cast<std::size_t>(k)] = {segment.x, segment.y,
                                                 QString::fromLatin1(segment.patterns[pattern])};
    }
    return segments;
}
