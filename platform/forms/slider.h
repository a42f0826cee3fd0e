// A horizontal slider with a whole-number range. Scroll is raised while the user drags the
// pointer (Value follows it); Change when the value has changed: after a drag ends, after a
// key or a click on the track, or when the code sets Value.
#pragma once

#include "platform/forms/control.h"

class QSlider;

namespace vb {

class Slider : public Control {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    int Min() const;
    void SetMin(int min);
    int Max() const;
    void SetMax(int max);
    // A value outside Min to Max is refused (error 380).
    int Value() const;
    void SetValue(int value);
    int TickFrequency() const { return tickFrequency_; }
    void SetTickFrequency(int frequency);
    int SmallChange() const;
    void SetSmallChange(int change);
    int LargeChange() const;
    void SetLargeChange(int change);

Q_SIGNALS:
    void Change();
    void Scroll();
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in the form's units.
    void MouseDown(int button, int shift, double x, double y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void raiseChangeIfMoved();

    QSlider* slider_;
    int tickFrequency_ = 1;
    int changedValue_ = 0; // the value Change was last raised for
};

} // namespace vb
