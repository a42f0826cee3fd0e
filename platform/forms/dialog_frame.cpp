// The frame a pop-up asks the window manager for.
#include "platform/forms/dialog_frame.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace vb {

namespace {

// The window type the X11 platform plugin reads from this property of a window when it makes
// the native window, ahead of the types the window's flags give: 8 is "toolbar".
constexpr auto WindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int ToolbarWindowType = 0x8;

} // namespace

void AskForDialogFrame(QWidget& popUp) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !popUp.isWindow() ||
        popUp.isVisible())
        return;
    popUp.winId(); // the window and its native window exist from here on
    QWindow* window = popUp.windowHandle();
    if (window == nullptr || window->property(WindowTypeProperty).isValid())
        return;
    window->setProperty(WindowTypeProperty, ToolbarWindowType);
    // The type is read as the native window is made: it is made again, still hidden.
    window->destroy();
    window->create();
}

} // namespace vb
