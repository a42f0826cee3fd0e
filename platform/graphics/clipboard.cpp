// The clipboard on QClipboard.
#include "platform/graphics/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace vb {

namespace {

// Clipboard data that carries the picture itself for this program.
class PictureMimeData : public QMimeData {
public:
    explicit PictureMimeData(const Picture& picture)
        : picture_(picture) {}
    const Picture& picture() const { return picture_; }

private:
    Picture picture_;
};

QClipboard* systemClipboard() {
    return QGuiApplication::clipboard();
}

} // namespace

void Clipboard::Clear() {
    systemClipboard()->clear();
}

void Clipboard::SetText(const QString& text) {
    systemClipboard()->setText(text);
}

QString Clipboard::GetText() {
    const QMimeData* data = systemClipboard()->mimeData();
    return data != nullptr && data->hasText() ? data->text() : QString();
}

void Clipboard::SetPicture(const Picture& picture, const QString& text) {
    if (picture.isNull()) {
        Clear();
        return;
    }
    auto* data = new PictureMimeData(picture);
    data->setImageData(picture.toImage());
    if (!text.isEmpty())
        data->setText(text);
    systemClipboard()->setMimeData(data); // the clipboard owns it
}

Picture Clipboard::GetPicture() {
    const QMimeData* data = systemClipboard()->mimeData();
    if (data == nullptr)
        return {};
    if (const auto* own = dynamic_cast<const PictureMimeData*>(data))
        return own->picture();
    if (!data->hasImage())
        return {};
    return Picture(qvariant_cast<QImage>(data->imageData()));
}

} // namespace vb
