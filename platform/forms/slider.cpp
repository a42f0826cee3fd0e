// Sliders on QSlider.
#include "platform/forms/slider.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

namespace vb {

// Wraps a QSlider, which holds the range, value and steps, and turns its signals into the
// control's own events. Moves by the user arrive through valueChanged and sliderReleased; the
// setters that can move the value block those signals and then call raiseChangeIfMoved themselves.
// That method compares the slider with changedValue_, so one move raises Change once.
Slider::Slider(QWidget* parent)
    : Control(parent)
    , slider_(new QSlider(Qt::Horizontal, this)) {
    fillWith(slider_);
    setFocusProxy(slider_);
    slider_->setRange(0, 10);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(1);
    slider_->setPageStep(5);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::valueChanged, this, [this] {
        runEventHandler([this] {
            if (slider_->isSliderDown())
                Q_EMIT Scroll();
            else
                raiseChangeIfMoved();
        });
    });
    // The value has already followed the pointer, so the release brings no valueChanged to raise
    // Change. A drag from 3 to 7 and back to 3 raises Scroll on the way but no Change.
    connect(slider_, &QSlider::sliderReleased, this,
            [this] { runEventHandler([this] { raiseChangeIfMoved(); }); });
}

void Slider::raiseChangeIfMoved() {
    if (slider_->value() == changedValue_)
        return;
    // Stored before the signal goes out, so that a handler setting Value again is compared with
    // the new value.
    changedValue_ = slider_->value();
    Q_EMIT Change();
}

int Slider::Min() const {
    return slider_->minimum();
}
int Slider::Max() const {
    return slider_->maximum();
}
int Slider::Value() const {
    return slider_->value();
}

// Narrowing the range moves a value that falls outside it, which is a change of value.
void Slider::SetMin(int min) {
    {
        const QSignalBlocker blocker(slider_);
        // Qt lifts the maximum too if it lies below the new minimum. With range 0 to 10 and value
        // 3, a minimum of 5 moves the value to 5 and raises one Change.
        slider_->setMinimum(min);
    }
    raiseChangeIfMoved();
}

void Slider::SetMax(int max) {
    {
        const QSignalBlocker blocker(slider_);
        slider_->setMaximum(max);
    }
    raiseChangeIfMoved();
}

void Slider::SetValue(int value) {
    if (value < slider_->minimum() || value > slider_->maximum())
        throw Error(ErrorNumber::InvalidPropertyValue);
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(value);
    }
    raiseChangeIfMoved();
}

void Slider::SetTickFrequency(int frequency) {
    if (frequency < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    tickFrequency_ = frequency;
    // Qt takes an interval of 0 as leave to choose one itself, so 0 has to hide the ticks.
    slider_->setTickPosition(frequency == 0 ? QSlider::NoTicks : QSlider::TicksBelow);
    slider_->setTickInterval(frequency);
}

int Slider::SmallChange() const {
    return slider_->singleStep();
}
int Slider::LargeChange() const {
    return slider_->pageStep();
}

void Slider::SetSmallChange(int change) {
    if (change < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    slider_->setSingleStep(change);
}

void Slider::SetLargeChange(int change) {
    if (change < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    slider_->setPageStep(change);
}

bool Slider::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::LeftButton    ? 1
                           : mouse->button() == Qt::RightButton ? 2
                                                                : 4;
        const Qt::KeyboardModifiers mods = mouse->modifiers();
        const int shift = ((mods & Qt::ShiftModifier) ? 1 : 0) |
                          ((mods & Qt::ControlModifier) ? 2 : 0) |
                          ((mods & Qt::AltModifier) ? 4 : 0);
        const QPoint at = mouse->position().toPoint();
        // Raised before the slider handles the press, so the handler still reads the old Value.
        runEventHandler(
            [&] { Q_EMIT MouseDown(button, shift, pixelsToUnits(at.x()), pixelsToUnits(at.y())); });
    }
    return Control::eventFilter(watched, event);
}

} // namespace vb
