// The pair of waveform axes the charging and RL pictures draw, one above the other, each with
// its "+" and "-" marks, its label at the right-hand end and its dashed "1 Time Constant."
// marker.
#pragma once

#include "common/drawing/text_style.h"

#include <QString>
#include <cstdint>

struct TimeConstantAxes {
    std::int16_t left = 0;       // where both axes start
    std::int16_t top = 0;        // the top of the upper axis; the lower one stands 60 below
    std::int16_t length = 0;     // of each axis
    std::int16_t drawColour = 0; // the DRAW colour code of the axes
    std::int32_t markerColour = 0;
    std::int16_t markerTextX = 0; // where the markers' texts start
    QString upperLabel = {};
    TextStyle upperStyle = {};
    QString lowerLabel = {};
    TextStyle lowerStyle = {};
};

void drawTimeConstantAxes(const TimeConstantAxes& axes);
