// The frame a child window gets in the client area: every button, or for a window of fixed size
// a title bar with its system menu and close button only.
#pragma once

#include <Qt>

namespace vb {

inline Qt::WindowFlags subWindowFlags(bool sizable) {
    if (sizable)
        return Qt::SubWindow;
    return Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

} // namespace vb
