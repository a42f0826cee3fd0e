// The errors the controls raise for a bad property value or index: the two error numbers the
// shared list leaves out, and the refusals the property setters share.
#pragma once

#include "platform/values/vb_error.h"

namespace vb {

// A list index outside the items of a combo box or list box.
inline constexpr int InvalidPropertyArrayIndex = 381;
// An index outside a tree's nodes or a status bar's panels.
inline constexpr int IndexOutOfBounds = 35600;

// 380, Invalid property value.
[[noreturn]] inline void refuseProperty() {
    throw Error(ErrorNumber::InvalidPropertyValue);
}

// A size below zero is refused, as the original runtime refuses it.
inline void refuseNegative(double size) {
    if (size < 0)
        refuseProperty();
}

} // namespace vb
