// A voltmeter drawn beside a component: two leads from arrowheads at the component's ends run
// right and turn towards a meter circle that shows the reading, with the meter's + and -
// beside it. The windows' circuits size it to their components with a shape of their own.
#pragma once

#include "common/drawing/text_style.h"

#include <QString>
#include <cstdint>

struct SideVoltmeterShape {
    std::int16_t topLead = 9;     // the upper lead's height below the meter's Y
    std::int16_t bottomLead = 64; // the lower lead's
    std::int16_t arrowSize = 7;
    std::int16_t topTurn = 7;     // how far the upper lead turns down at its end
    std::int16_t bottomTurn = -7; // and the lower lead (up, negative)
    float radius = 25;            // the meter circle, centred leadLength right of X and 36 below Y
    std::int16_t leadLength = 68; // how far the leads run right, to under the meter's centre
    std::int16_t signsX = 88;     // the + and - signs, right of X
    std::int16_t plusY = 9;
    std::int16_t minusY = 50;
    std::int16_t signSize = 10;
    bool boldSigns = true;
};

// A reading too wide for the shape's circle widens it, the leads' turns shortening to meet it
// (as far as a turn is long) and the signs standing beyond its edge. Each part is drawn or,
// failing, skipped on its own.
void DrawSideVoltmeter(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label,
                       const SideVoltmeterShape& shape);
