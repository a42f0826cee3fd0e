// The fill settings the component testing window's discs and pies are drawn with.
#pragma once

#include "common/drawing/drawing_target.h"
#include "platform/graphics/picture_box.h"

#include <cstdint>

namespace component_testing {

// The next closed circle or pie is filled with a standard colour.
inline void fillWith(std::int32_t colour) {
    vb::PictureBox& picture = TargetPicture();
    picture.SetFillColor(vb::standardColour(colour));
    picture.SetFillStyle(vb::FillStyle::Solid);
}

inline void fillTransparent() {
    TargetPicture().SetFillStyle(vb::FillStyle::Transparent);
}

} // namespace component_testing
