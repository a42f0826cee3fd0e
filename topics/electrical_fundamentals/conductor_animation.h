// The electron-flow animation of the conductor circuit: which pattern of dashes each wire
// segment shows in each phase of the animation.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int WireSegmentCount = 5;
inline constexpr std::int16_t DashPhaseCount = 3;

// One wire segment: the pen-command text that draws it from its anchor.
struct WireSegment {
    float x = 0;
    float y = 0;
    QString commands = {};
};

// The phase of the next tick: 1, 2, 3, then 1 again. A window that has not ticked yet is in
// phase 0, and its first tick is phase 1.
std::int16_t nextDashPhase(std::int16_t phase);

// The five segments in the pattern of a phase (0 and 1 the first pattern, 3 and above the
// third), from the top right clockwise to the top left.
std::array<WireSegment, WireSegmentCount> wireDashes(std::int16_t phase);
