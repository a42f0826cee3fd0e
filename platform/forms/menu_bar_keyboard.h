// The menu bar worked from the keyboard, over all its items, including those without a menu.
//
// Once the bar has the keyboard (F10, or one of its menus opened), Left and Right move over its
// items, wrapping round; an item with a menu opens it, Enter or Space runs an item without one;
// Escape takes the highlight away and gives the keyboard back to the window, as a click
// elsewhere does. While an item is highlighted no key reaches the window behind the bar: Enter
// must not press the button that has the focus there.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vb {

class MenuBarKeyboard : public QObject {
public:
    // Works the bar (which owns it). Call after the bar's menus are added.
    explicit MenuBarKeyboard(QMenuBar& bar);
    ~MenuBarKeyboard() override;

    // Gives the bar the keyboard: its first item highlighted and its menu opened.
    void start();
    // True while the bar has the keyboard.
    bool isActive() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void stop();
    // After the Escape that closed one of the bar's menus: the bar lets go of the keyboard
    // and the control that had it before the menu opened has it again.
    void giveKeyboardBack();
    bool isMenuOfBar(const QWidget* popUp) const;
    void move(int step);
    void enterHighlighted();
    bool handleKey(int key);
    QList<QAction*> reachableItems() const;

    QMenuBar& bar_;
    bool active_ = false;
    // The control that had the keyboard when the bar took it.
    QPointer<QWidget> keyboardOwner_;
};

} // namespace vb
