// Labels: caption, alignment, colours, automatic size, and the synchronous Change event.
#include "platform/forms/label.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace vb {

Label::Label(QWidget* parent)
    : Control(parent)
    , text_(new QLabel) {
    fillWith(text_);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);
    text_->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyColours();
}

QString Label::Caption() const {
    return text_->text();
}

void Label::writeCaption(const QString& caption) {
    text_->setText(caption);
    fitToText();
}

void Label::SetCaption(const QString& caption) {
    if (caption == text_->text())
        return;
    writeCaption(caption);
    Q_EMIT Change();
}

void Label::SetCaptionAndRaiseChange(const QString& caption) {
    writeCaption(caption);
    Q_EMIT Change();
}

void Label::SetAlignment(int alignment) {
    Qt::Alignment horizontal;
    switch (alignment) {
    case LeftJustify:
        horizontal = Qt::AlignLeft;
        break;
    case RightJustify:
        horizontal = Qt::AlignRight;
        break;
    case Center:
        horizontal = Qt::AlignHCenter;
        break;
    default:
        throw Error(ErrorNumber::InvalidPropertyValue);
    }
    alignment_ = alignment;
    text_->setAlignment(horizontal | Qt::AlignTop);
}

bool Label::WordWrap() const {
    return text_->wordWrap();
}

void Label::SetWordWrap(bool wrap) {
    text_->setWordWrap(wrap);
    fitToText();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText();
}

void Label::fitToText() {
    if (!autoSize_)
        return;
    if (text_->wordWrap())
        resize(width(), text_->heightForWidth(width()));
    else
        resize(text_->sizeHint());
}

void Label::SetForeColor(ColourValue colour) {
    foreColor_ = colour;
    applyColours();
}

void Label::SetBackColor(ColourValue colour) {
    backColor_ = colour;
    applyColours();
}

void Label::SetBackStyle(int style) {
    if (style != 0 && style != 1)
        throw Error(ErrorNumber::InvalidPropertyValue);
    backStyle_ = style;
    applyColours();
}

void Label::applyColours() {
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, toQColor(foreColor_));
    palette.setColor(QPalette::Window, toQColor(backColor_));
    text_->setPalette(palette);
    text_->setAutoFillBackground(backStyle_ == 1);
}

void Label::changeEvent(QEvent* event) {
    Control::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    Control::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runEventHandler([this] { Q_EMIT Click(); });
}

} // namespace vb
