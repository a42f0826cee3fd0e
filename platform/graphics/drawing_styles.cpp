// Checked conversions from the original style numbers.
#include "platform/graphics/drawing_styles.h"

#include "platform/values/vb_error.h"

namespace vb {

// Integers are checked before they are cast, so a returned enum always holds a named enumerator;
// the pen width matters only in the last function, which takes an already typed style.
DrawStyle drawStyleFromNumber(int number) {
    if (number < 0 || number > 6)
        throw Error(ErrorNumber::InvalidPropertyValue);
    return static_cast<DrawStyle>(number);
}

FillStyle fillStyleFromNumber(int number) {
    if (number < 0 || number > 7)
        throw Error(ErrorNumber::InvalidPropertyValue);
    return static_cast<FillStyle>(number);
}

DrawMode drawModeFromNumber(int number) {
    // The valid modes are 3, 13 and 15, so a range check would let through 4, which names no
    // enumerator.
    switch (number) {
    case static_cast<int>(DrawMode::MaskNotPen):
    case static_cast<int>(DrawMode::CopyPen):
    case static_cast<int>(DrawMode::MergePen):
        return static_cast<DrawMode>(number);
    default:
        throw Error(ErrorNumber::InvalidPropertyValue);
    }
}

DrawStyle effectiveDrawStyle(DrawStyle style, int widthPixels) {
    const bool broken = style == DrawStyle::Dash || style == DrawStyle::Dot ||
                        style == DrawStyle::DashDot || style == DrawStyle::DashDotDot;
    // Dash at width 3 becomes Solid; Transparent and InsideSolid keep their meaning at any width.
    if (broken && widthPixels > 1)
        return DrawStyle::Solid;
    return style;
}

} // namespace vb
