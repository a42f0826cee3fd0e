// Progress bars on QProgressBar, scaled to a fixed number of steps.
#include "platform/forms/progress_bar.h"

#include "platform/values/vb_error.h"

#include <QProgressBar>
#include <cmath>

namespace vb {

namespace {

constexpr int Steps = 1000;

} // namespace

ProgressBar::ProgressBar(QWidget* parent)
    : Control(parent)
    , bar_(new QProgressBar) {
    fillWith(bar_);
    bar_->setRange(0, Steps);
    bar_->setTextVisible(false);
    showValue();
}

// The minimum must stay below the maximum, and the value inside them.
void ProgressBar::SetMin(double min) {
    if (!std::isfinite(min) || min >= max_ || value_ < min)
        throw Error(ErrorNumber::InvalidPropertyValue);
    min_ = min;
    showValue();
}

void ProgressBar::SetMax(double max) {
    if (!std::isfinite(max) || max <= min_ || value_ > max)
        throw Error(ErrorNumber::InvalidPropertyValue);
    max_ = max;
    showValue();
}

void ProgressBar::SetValue(double value) {
    if (!std::isfinite(value) || value < min_ || value > max_)
        throw Error(ErrorNumber::InvalidPropertyValue);
    value_ = value;
    showValue();
}

void ProgressBar::showValue() {
    bar_->setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * Steps)));
}

} // namespace vb
