// A check box: Value 0 (unchecked), 1 (checked) or 2 (greyed). Click is raised whenever
// the value changes, by the user or by the code.
#pragma once

#include "platform/forms/control.h"

class QCheckBox;

namespace vb {

class CheckBox : public Control {
    Q_OBJECT
public:
    enum ValueType { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit CheckBox(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    int Value() const { return value_; }
    void SetValue(int value);

Q_SIGNALS:
    void Click();

private:
    QCheckBox* box_;
    int value_ = Unchecked;
};

} // namespace vb
