// Option buttons: exclusive within their container, Click on selection.
#include "platform/forms/option_button.h"

#include "platform/forms/event_handler.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace vb {

namespace {

// The option buttons of the group (the container's own), shown and enabled, top to bottom
// and left to right: the order the arrow keys walk.
QList<OptionButton*> reachableOptions(const QWidget& group) {
    QList<OptionButton*> options;
    for (OptionButton* option : group.findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (option->isVisible() && option->isEnabled())
            options.append(option);
    }
    std::stable_sort(options.begin(), options.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return options;
}

// The arrow keys choose the option they reach, as in a radio group: Down and Right the next,
// Up and Left the one before, wrapping round. Each button sits in a control of its own, so
// Qt's own radio group would only move the focus.
class ArrowKeyChoice : public QObject {
public:
    explicit ArrowKeyChoice(OptionButton& option)
        : QObject(&option)
        , option_(option) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Down || key == Qt::Key_Right)
            step = 1;
        else if (key == Qt::Key_Up || key == Qt::Key_Left)
            step = -1;
        const QWidget* group = option_.parentWidget();
        if (step == 0 || group == nullptr)
            return QObject::eventFilter(watched, event);
        const QList<OptionButton*> options = reachableOptions(*group);
        const qsizetype here = options.indexOf(&option_);
        if (here < 0 || options.size() < 2)
            return true;
        OptionButton* next = options[(here + step + options.size()) % options.size()];
        next->setFocus(Qt::TabFocusReason);
        runEventHandler([next] { next->SetValue(true); });
        return true;
    }

private:
    OptionButton& option_;
};

} // namespace

OptionButton::OptionButton(QWidget* parent)
    : Control(parent)
    , button_(new QRadioButton(this)) {
    fillWith(button_);
    setFocusProxy(button_);
    button_->installEventFilter(new ArrowKeyChoice(*this));
    // Each button sits in its own control, so Qt's own exclusivity cannot see the group.
    button_->setAutoExclusive(false);
    connect(button_, &QRadioButton::clicked, this, [this] {
        runEventHandler([this] {
            if (value_) {
                showValue(); // clicking the selected button leaves it selected
                return;
            }
            select();
        });
    });
}

QString OptionButton::Caption() const {
    return button_->text();
}
void OptionButton::SetCaption(const QString& caption) {
    button_->setText(caption);
}

void OptionButton::showValue() {
    const QSignalBlocker blocker(button_);
    button_->setChecked(value_);
    updateGroupTabStops();
}

void OptionButton::updateGroupTabStops() {
    const QWidget* group = parentWidget();
    if (group == nullptr)
        return;
    const QList<OptionButton*> options =
        group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
    const auto takesFocus = [group](const OptionButton* option) {
        return !option->isHidden() && option->isEnabledTo(group);
    };
    const auto chosen = std::find_if(options.cbegin(), options.cend(), [&](const auto* option) {
        return option->value_ && takesFocus(option);
    });
    for (OptionButton* option : options) {
        const bool stop = chosen == options.cend() || *chosen == option;
        option->button_->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool OptionButton::event(QEvent* event) {
    const bool handled = Control::event(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        updateGroupTabStops(); // a chosen button that cannot take the focus is no stop
        break;
    default:
        break;
    }
    return handled;
}

void OptionButton::SetValue(bool value) {
    if (value == value_)
        return;
    if (value) {
        select();
        return;
    }
    value_ = false;
    showValue();
}

void OptionButton::select() {
    const QWidget* group = parentWidget();
    if (group != nullptr) {
        for (OptionButton* other : group->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && other->value_) {
                other->value_ = false;
                other->showValue();
            }
        }
    }
    value_ = true;
    showValue();
    Q_EMIT Click();
}

} // namespace vb
