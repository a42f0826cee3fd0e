// An image control: shows a picture at its own size or, with Stretch, at the control's size.
#pragma once

#include "platform/forms/control.h"

#include <QPixmap>

class QLabel;

namespace vb {

class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    QPixmap Picture() const { return picture_; }
    // Without Stretch the control takes the picture's size.
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showPicture();

    QLabel* view_;
    QPixmap picture_;
    bool stretch_ = false;
};

} // namespace vb
