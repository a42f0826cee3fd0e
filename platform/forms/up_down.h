// An up-down control: two arrow buttons that step a whole-number Value between Min and Max
// by Increment (wrapping round when Wrap is set). An arrow click changes the value, raises
// Change when it changed, then UpClick or DownClick.
#pragma once

#include "platform/forms/control.h"

class QToolButton;

namespace vb {

class UpDown : public Control {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void SetMin(int min) { min_ = min; }
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }
    int Increment() const { return increment_; }
    void SetIncrement(int increment);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // A value outside the range (either way round) is refused (error 380).
    int Value() const { return value_; }
    void SetValue(int value);

    // What a click on the up or down arrow does.
    void clickUp();
    void clickDown();

Q_SIGNALS:
    void Change();
    void UpClick();
    void DownClick();

private:
    void step(int direction);

    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0;
    int max_ = 10;
    int increment_ = 1;
    bool wrap_ = false;
    int value_ = 0;
};

} // namespace vb
