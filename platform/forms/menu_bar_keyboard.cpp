// Working the menu bar from the keyboard.
#include "platform/forms/menu_bar_keyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace vb {

MenuBarKeyboard::MenuBarKeyboard(QMenuBar& bar)
    : QObject(&bar)
    , bar_(bar) {
    // A menu opened by its letter or by the mouse gives the bar the keyboard too, so that the
    // arrow keys go on past the items without a menu.
    for (QAction* item : bar_.actions()) {
        if (QMenu* menu = item->menu())
            connect(menu, &QMenu::aboutToShow, this, &MenuBarKeyboard::follow);
    }
}

MenuBarKeyboard::~MenuBarKeyboard() {
    stop();
}

void MenuBarKeyboard::start() {
    const QList<QAction*> items = reachableItems();
    if (items.isEmpty())
        return;
    follow();
    bar_.setActiveAction(items.first());
}

void MenuBarKeyboard::follow() {
    if (active_)
        return;
    active_ = true;
    QWidget* owner = QApplication::focusWidget();
    const bool inWindow =
        owner != nullptr && owner != &bar_ && owner->window()->windowType() != Qt::Popup;
    keyboardOwner_ = inWindow ? owner : nullptr;
    qApp->installEventFilter(this);
}

void MenuBarKeyboard::stop() {
    if (!active_)
        return;
    active_ = false;
    qApp->removeEventFilter(this);
}

bool MenuBarKeyboard::isMenuOfBar(const QWidget* popUp) const {
    if (popUp == nullptr)
        return false;
    for (const QAction* item : bar_.actions()) {
        if (item->menu() == popUp)
            return true;
    }
    return false;
}

void MenuBarKeyboard::giveKeyboardBack() {
    if (QApplication::activePopupWidget() != nullptr)
        return; // another menu opened in the meantime: the bar still has the keyboard
    stop();
    // The menu hands the keyboard to the bar as it closes; the bar's own Escape takes the
    // highlight away and gives the keyboard back to the control that had it.
    if (bar_.hasFocus() || bar_.activeAction() != nullptr) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&bar_, &escape);
    }
    bar_.setActiveAction(nullptr);
    if (keyboardOwner_ != nullptr &&
        (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &bar_))
        keyboardOwner_->setFocus(Qt::MenuBarFocusReason);
    keyboardOwner_ = nullptr;
}

QList<QAction*> MenuBarKeyboard::reachableItems() const {
    QList<QAction*> items;
    for (QAction* item : bar_.actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator())
            items.append(item);
    }
    return items;
}

void MenuBarKeyboard::move(int step) {
    const QList<QAction*> items = reachableItems();
    if (items.isEmpty())
        return;
    const qsizetype here = items.indexOf(bar_.activeAction());
    const qsizetype next = here < 0 ? 0 : (here + step + items.size()) % items.size();
    bar_.setActiveAction(items[next]); // opens the item's menu, if it has one
}

void MenuBarKeyboard::enterHighlighted() {
    QAction* item = bar_.activeAction();
    if (item == nullptr)
        return;
    if (item->menu() != nullptr) {
        bar_.setActiveAction(item);
        return;
    }
    bar_.setActiveAction(nullptr);
    stop();
    item->trigger();
}

bool MenuBarKeyboard::handleKey(int key) {
    switch (key) {
    case Qt::Key_Right:
        move(1);
        return true;
    case Qt::Key_Left:
        move(-1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        enterHighlighted();
        return true;
    case Qt::Key_Escape:
        stop();
        // Closing a menu with Escape gives the bar itself the keyboard: it then takes the
        // highlight away and hands the keyboard back by itself.
        if (bar_.hasFocus())
            return false;
        bar_.setActiveAction(nullptr);
        return true;
    default:
        return true; // the window behind the bar does not get it
    }
}

bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
        type != QEvent::MouseButtonPress)
        return false;
    // The highlight went (an item was chosen, a click closed the menu): the bar has let go.
    // (It is taken away for a moment as the bar passes from one menu to the next, so this is
    // looked at only when the user acts.)
    if (bar_.activeAction() == nullptr) {
        stop();
        return false;
    }
    // An open menu works its own keys, and hands Left and Right on to the bar. The Escape that
    // closes one of the bar's menus ends the bar's hold on the keyboard as well, once the menu
    // has gone: a second Escape is not needed before the window's keys work again.
    if (QWidget* popUp = QApplication::activePopupWidget()) {
        if (type == QEvent::KeyPress && isMenuOfBar(popUp)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                QTimer::singleShot(0, this, &MenuBarKeyboard::giveKeyboardBack);
        }
        return false;
    }
    switch (type) {
    case QEvent::ShortcutOverride: {
        // Keys of the bar are the bar's: no shortcut of the window behind runs. Alt with a
        // letter still chooses a menu.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) != 0)
            return false;
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) != 0)
            return false;
        return handleKey(key->key());
    }
    case QEvent::MouseButtonPress:
        if (watched != &bar_) {
            bar_.setActiveAction(nullptr);
            stop();
        }
        return false;
    default:
        return false;
    }
}

} // namespace vb
