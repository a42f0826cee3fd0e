// A picture made from a copy of a picture box's drawing: its back colour, background picture
// and draw list, replayed at whatever size and resolution it is painted.
#pragma once

#include "platform/forms/convert.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture.h"

#include <QSize>

namespace vb {

struct DrawingSnapshot {
    ColourValue backColour = rgb(255, 255, 255);
    Picture background;
    DrawList drawList;
    QSize sizePixels;
};

Picture pictureOfDrawing(DrawingSnapshot snapshot);

} // namespace vb
