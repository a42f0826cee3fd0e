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
    , bar_(new QProgressBar(this)) {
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
    // The bar shows its new value with the window's next paint. Qt's bar repaints itself at
    // once for a visible change, and a repaint waits for the display to have taken in the
    // window's last picture: at start-up the sponsor page's arrival waited there behind the
    // frame's first picture. The values come from downloads, between events, so the next
    // paint follows at once.
    bar_->setUpdatesEnabled(false);
    bar_->setValue(static_cast<int>(std::lround((value_ - min_) / (max_ - min_) * Steps)));
    bar_->setUpdatesEnabled(true);
}

} // namespace vb
