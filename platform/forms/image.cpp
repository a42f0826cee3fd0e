// Image controls on QLabel.
#include "platform/forms/image.h"

#include "platform/forms/event_handler.h"

#include <QLabel>
#include <QMouseEvent>

namespace vb {

Image::Image(QWidget* parent)
    : Control(parent)
    , view_(new QLabel(this)) {
    fillWith(view_);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label fills the control, so mouse events must pass through it to reach
    // mouseReleaseEvent, which raises Click.
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Image::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    // A null picture leaves the size unchanged. The size ignores pixel density: 200 by 100 pixels
    // at ratio 2 gives 100 by 50.
    if (!stretch_ && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    showPicture();
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    showPicture();
}

void Image::showPicture() {
    view_->setScaledContents(stretch_);
    view_->setPixmap(picture_);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    Control::mouseReleaseEvent(event);
    // Releasing outside the control raises no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runEventHandler([this] { Q_EMIT Click(); });
}

} // namespace vb
