// A worked line built step by step.
#include "common/format/worked_steps.h"

#include "platform/values/number_text.h"

#include <cmath>
#include <utility>

// Both step methods append to one string through then, whose flag, once set, freezes the text.
WorkedSteps::WorkedSteps(QString start)
    : text_(std::move(start)) {}

WorkedSteps& WorkedSteps::then(const QString& step, bool defined) {
    if (stopped_)
        return *this;
    text_ += QStringLiteral(" = ");
    if (defined) {
        text_ += step;
    } else {
        text_ += vb::UndefinedText;
        stopped_ = true;
    }
    return *this;
}

// Only the finiteness of value is tested, not the step's text, so 0 counts as defined.
WorkedSteps& WorkedSteps::thenValue(const QString& step, double value) {
    return then(step, std::isfinite(value));
}
