// A progress bar with Min, Max and Value; a value outside Min to Max is refused (error 380).
#pragma once

#include "platform/forms/control.h"

class QProgressBar;

namespace vb {

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    double Min() const { return min_; }
    void SetMin(double min);
    double Max() const { return max_; }
    void SetMax(double max);
    double Value() const { return value_; }
    void SetValue(double value);

private:
    void showValue();

    QProgressBar* bar_;
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

} // namespace vb
