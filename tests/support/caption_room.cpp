// The caption's measure, taken from the text widget inside the label: its font is the one the
// caption is drawn in, whatever the label itself was given.
#include "tests/support/caption_room.h"

#include "platform/forms/label.h"

#include <QFontMetricsF>
#include <QLabel>

namespace korvane::test {

QString captionOverflow(const vb::Label& label) {
    const auto* shown = label.findChild<const QLabel*>();
    if (shown == nullptr)
        return QStringLiteral("the label shows no text widget");
    const int margin = shown->margin();
    const QRect room =
        shown->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    const double points = shown->font().pointSizeF();
    if (shown->wordWrap()) {
        const int height = shown->heightForWidth(shown->width());
        if (height <= shown->height())
            return {};
        return QStringLiteral("\"%1\" takes %2 pixels in height at %3 points, the label has %4")
            .arg(label.Caption())
            .arg(height)
            .arg(points)
            .arg(shown->height());
    }
    const double width = QFontMetricsF(shown->font()).horizontalAdvance(shown->text());
    if (width <= room.width())
        return {};
    return QStringLiteral("\"%1\" is %2 pixels wide at %3 points, the label has %4")
        .arg(label.Caption())
        .arg(width, 0, 'f', 1)
        .arg(points)
        .arg(room.width());
}

} // namespace korvane::test
