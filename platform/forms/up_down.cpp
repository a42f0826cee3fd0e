// Up-down controls: two arrow buttons stacked, stepping a value.
#include "platform/forms/up_down.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vb {

UpDown::UpDown(QWidget* parent)
    : Control(parent)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this)) {
    auto* arrows = new QWidget(this);
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up_, down_}) {
        // With their own size hints ignored, the two arrows share whatever height the control is
        // given.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // Holding an arrow down repeats the clicked signal, and so steps again each time.
        button->setAutoRepeat(true);
        layout->addWidget(button);
    }
    fillWith(arrows);
    connect(up_, &QToolButton::clicked, this, [this] { runEventHandler([this] { clickUp(); }); });
    connect(down_, &QToolButton::clicked, this,
            [this] { runEventHandler([this] { clickDown(); }); });
}

void UpDown::SetIncrement(int increment) {
    // Zero is accepted: a click then leaves a value that is in range alone but still raises the
    // click signal.
    if (increment < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    increment_ = increment;
}

void UpDown::SetValue(int value) {
    if (value < std::min(min_, max_) || value > std::max(min_, max_))
        throw Error(ErrorNumber::InvalidPropertyValue);
    // The range is checked first, so a current value that a later Min or Max has left outside is
    // refused even when set again unchanged.
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT Change();
}

void UpDown::step(int direction) {
    // "Up" moves towards Max, also when Max is below Min.
    const int sign = max_ >= min_ ? direction : -direction;
    const int low = std::min(min_, max_);
    const int high = std::max(min_, max_);
    // Summed in long long because a value near the end of int plus the increment could overflow
    // before the range is applied.
    long long next = static_cast<long long>(value_) + static_cast<long long>(sign) * increment_;
    // Wrapping lands on the opposite end and drops the excess: with 0 to 10, value 9 and increment
    // 3, the sum 12 becomes 0, or 10 without Wrap.
    if (next > high)
        next = wrap_ ? low : high;
    if (next < low)
        next = wrap_ ? high : low;
    if (next != value_) {
        value_ = static_cast<int>(next);
        Q_EMIT Change();
    }
}

void UpDown::clickUp() {
    step(+1);
    Q_EMIT UpClick();
}

void UpDown::clickDown() {
    step(-1);
    Q_EMIT DownClick();
}

} // namespace vb
