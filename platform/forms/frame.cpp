// Frames: a group box drawn behind the controls placed on the frame.
#include "platform/forms/frame.h"

#include <QGroupBox>

namespace vb {

Frame::Frame(QWidget* parent)
    : Control(parent)
    , box_(new QGroupBox(this)) {
    fillWith(box_);
    box_->lower(); // the frame's controls are its siblings, in front of it
}

QString Frame::Caption() const {
    return box_->title();
}
void Frame::SetCaption(const QString& caption) {
    box_->setTitle(caption);
}

} // namespace vb
