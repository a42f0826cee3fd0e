// A worked line built step by step, that stops at the first step with no value.
#pragma once

#include <QString>

// The steps of a worked line joined by " = ", up to a step that has no value: that step reads
// "undefined" and the line ends there, so that nothing after a division by 0 (or 0/0, or the
// angle of a zero vector) is set equal to a number.
//
//   WorkedSteps line(QStringLiteral("t = 60/(4 × ") + FormatValue(speed, 0) + u')');
//   line.then(QStringLiteral("1/") + FormatValue(quarter, 0), speed != 0).thenValue(FormatTime(t),
//   t); line.text();  // speed 3000: "t = 60/(4 × 3000) = 1/200 = 5ms"
//                 // speed 0:    "t = 60/(4 × 0) = undefined"
class WorkedSteps {
public:
    explicit WorkedSteps(QString start);

    // The next step, " = " and its text; a step that is not defined reads "undefined" and ends
    // the line. Once the line has ended, further steps add nothing.
    WorkedSteps& then(const QString& step, bool defined = true);
    // The next step, not defined when `value` (what the step shows) is infinite or not a number.
    WorkedSteps& thenValue(const QString& step, double value);

    // Whether a step had no value, so that the line ends in "undefined".
    bool stopped() const { return stopped_; }
    const QString& text() const { return text_; }

private:
    QString text_;
    bool stopped_ = false;
};
