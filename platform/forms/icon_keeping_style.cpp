#include "platform/forms/icon_keeping_style.h"

namespace vb {

namespace {

// The title bar's pictures are fixed drawings: neither the option nor the widget changes them.
bool isTitleBarIcon(QStyle::StandardPixmap icon) {
    switch (icon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

} // namespace

QIcon IconKeepingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    // Asked for without an option or a widget, an icon is the same each time too.
    if (!isTitleBarIcon(icon) && (option != nullptr || widget != nullptr))
        return QProxyStyle::standardIcon(icon, option, widget);
    const auto kept = keptIcons_.constFind(icon);
    if (kept != keptIcons_.constEnd())
        return *kept;
    const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
    keptIcons_.insert(icon, made);
    return made;
}

} // namespace vb
