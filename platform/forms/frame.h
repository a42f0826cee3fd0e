// A frame: a captioned group box that holds other controls.
#pragma once

#include "platform/forms/control.h"

class QGroupBox;

namespace vb {

class Frame : public Control {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);

private:
    QGroupBox* box_;
};

} // namespace vb
