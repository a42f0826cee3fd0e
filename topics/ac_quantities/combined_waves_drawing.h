// The picture of two sine waves and their resultant, shared by the windows that combine AC
// voltages or currents.
#pragma once

#include "topics/ac_quantities/ac_measurement_calculations.h"

#include <cstdint>

// The three waves in 4-degree steps, each starting on the axis at its own shift: the first in
// `firstColour`, the second magenta, the resultant green.
void drawCombinedWaves(const CombinedWaves& waves, std::int32_t firstColour);
