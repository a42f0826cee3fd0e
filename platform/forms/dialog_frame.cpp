// The frame a pop-up asks the window manager for.
#include "platform/forms/dialog_frame.h"

#include <QCoreApplication>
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

// The QWindow of a top-level widget whose native window is not made yet. Asking for a native
// widget makes the QWindow at once and the native window only when the widget is shown, so
// the type set on it is read the one time the native window is made. Siblings are kept from
// being made native with it, and the request is taken back: a top-level is native anyway.
QWindow* windowBeforeItIsMade(QWidget& popUp) {
    const bool siblingsKept =
        QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    popUp.setAttribute(Qt::WA_NativeWindow, true);
    popUp.setAttribute(Qt::WA_NativeWindow, false);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsKept);
    return popUp.windowHandle();
}

} // namespace

void AskForDialogFrame(QWidget& popUp) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !popUp.isWindow() ||
        popUp.isVisible())
        return;
    if (!popUp.testAttribute(Qt::WA_WState_Created)) {
        QWindow* window = windowBeforeItIsMade(popUp);
        if (window != nullptr && !popUp.testAttribute(Qt::WA_WState_Created)) {
            window->setProperty(WindowTypeProperty, ToolbarWindowType);
            return;
        }
    }
    popUp.winId(); // the window and its native window exist from here on
    QWindow* window = popUp.windowHandle();
    if (window == nullptr || window->property(WindowTypeProperty).isValid())
        return;
    window->setProperty(WindowTypeProperty, ToolbarWindowType);
    // The type is read as the native window is made: it is made again, still hidden.
    window->destroy();
    window->create();
}

void GiveDialogFrame(QWidget& dialog, QWidget* owner) {
    QWidget* mainWindow = owner != nullptr ? owner->window() : nullptr;
    // Setting the flags re-parents the dialog: it is transient for its parent's window.
    dialog.setParent(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint);
    AskForDialogFrame(dialog);
}

} // namespace vb
