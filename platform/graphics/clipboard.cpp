// The clipboard on QClipboard.
#include "platform/graphics/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <optional>

namespace vb {

namespace {

// Clipboard data that carries the picture itself for this program and offers its bitmap to
// whoever asks. The bitmap is drawn on the first request (a paste, here or in another
// program), not when the picture is put here: a program that copies a chart at every redraw
// pays nothing until someone pastes. The next copy replaces this data, and the clipboard
// deletes it.
class PictureMimeData : public QMimeData {
public:
    explicit PictureMimeData(const Picture& picture)
        : picture_(picture) {}
    const Picture& picture() const { return picture_; }

    QStringList formats() const override {
        QStringList offered = QMimeData::formats();
        offered.prepend(ImageMimeType);
        return offered;
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (mimeType != ImageMimeType)
            return QMimeData::retrieveData(mimeType, type);
        if (!bitmap_)
            bitmap_ = picture_.toImage();
        return *bitmap_;
    }

private:
    // The type under which QMimeData (and so QClipboard::image) looks for an image.
    static inline const QString ImageMimeType = QStringLiteral("application/x-qt-image");

    Picture picture_;
    mutable std::optional<QImage> bitmap_; // drawn on the first request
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
