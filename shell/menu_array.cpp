// Menu control arrays on QMenu actions.
#include "shell/menu_array.h"

#include "platform/forms/control_array.h"
#include "platform/forms/event_handler.h"

#include <QAction>
#include <QMenu>

// Keeps the items of one menu under sparse indexes and turns their separate triggers into one
// Click signal that carries the index. add() fills the action and caption maps under the same
// index, and the accessors reach an item through action(), which throws for an unknown index.
// Captions are stored apart from the actions because a separator's action text is blank.
MenuArray::MenuArray(const QString& name, QMenu* menu)
    : QObject(menu)
    , menu_(menu) {
    setObjectName(name);
}

QAction* MenuArray::add(int index, const QString& caption, QMenu* submenu) {
    Q_ASSERT_X(!items_.contains(index), "MenuArray::add", "menu index added twice");
    QAction* action = submenu != nullptr ? menu_->addMenu(submenu) : menu_->addAction(QString());
    action->setObjectName(QStringLiteral("%1(%2)").arg(objectName()).arg(index));
    items_.insert(index, action);
    captions_.insert(index, caption);
    showCaption(action, caption);
    // An item that opens a submenu emits no Click. The lambda copies the index, so each action
    // reports its own.
    if (submenu == nullptr) {
        connect(action, &QAction::triggered, this,
                [this, index] { vb::runEventHandler([this, index] { Q_EMIT Click(index); }); });
    }
    return action;
}

QAction* MenuArray::action(int index) const {
    QAction* item = items_.value(index);
    if (item == nullptr)
        throw vb::controlArrayElementMissing(index);
    return item;
}

void MenuArray::showCaption(QAction* action, const QString& caption) {
    const bool separator = caption == QLatin1String("-");
    // Set both ways, so a later caption other than "-" turns a separator back into an ordinary
    // item.
    action->setSeparator(separator);
    // Captions mark an access key with "&" as menu texts do, so they pass as they are.
    action->setText(separator ? QString() : caption);
}

QString MenuArray::Caption(int index) const {
    // Called for its check alone: value() would return an empty caption for an unknown index.
    action(index);
    return captions_.value(index);
}

void MenuArray::SetCaption(int index, const QString& caption) {
    QAction* item = action(index);
    captions_.insert(index, caption);
    showCaption(item, caption);
}

bool MenuArray::Enabled(int index) const {
    return action(index)->isEnabled();
}
void MenuArray::SetEnabled(int index, bool enabled) {
    action(index)->setEnabled(enabled);
}
bool MenuArray::Visible(int index) const {
    return action(index)->isVisible();
}
void MenuArray::SetVisible(int index, bool visible) {
    action(index)->setVisible(visible);
}
