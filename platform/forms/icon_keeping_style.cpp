#include "platform/forms/icon_keeping_style.h"

#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <optional>

namespace vb {

namespace {

// The title bar's pictures are fixed drawings: neither the option nor the widget changes them.
bool isTitleBarIcon(QStyle::StandardPixmap icon) {
    switch (icon) {
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

// A toolbar's button for the tools that do not fit points the way the text runs.
bool isToolbarExtensionIcon(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton ||
           icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

Qt::LayoutDirection directionFor(const QStyleOption* option, const QWidget* widget) {
    if (option != nullptr)
        return option->direction;
    if (widget != nullptr)
        return widget->layoutDirection();
    return QGuiApplication::layoutDirection();
}

// A standard icon whose pictures the style makes when the icon is first drawn or measured.
// Copies of the icon share one engine, and so the pictures once made.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QProxyStyle& style, QStyle::StandardPixmap icon,
                         Qt::LayoutDirection direction)
        : style_(&style)
        , icon_(icon)
        , direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // `size` is in device pixels here.
        return made().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    // The style has a picture for each of these: asking whether there is one (a menu sizing
    // its items) needs none made.
    bool isNull() override { return made_ ? made_->isNull() : style_.isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    const QIcon& made() {
        if (!made_) {
            QStyleOption option;
            option.direction = direction_;
            made_ = style_ ? style_->QProxyStyle::standardIcon(icon_, &option) : QIcon();
        }
        return *made_;
    }

    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap icon_;
    Qt::LayoutDirection direction_;
    std::optional<QIcon> made_;
};

} // namespace

QIcon IconKeepingStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    const bool fixedPicture = isTitleBarIcon(icon) || isToolbarExtensionIcon(icon);
    // Asked for without an option or a widget, an icon is the same each time too.
    if (!fixedPicture && (option != nullptr || widget != nullptr))
        return QProxyStyle::standardIcon(icon, option, widget);
    const Qt::LayoutDirection direction = directionFor(option, widget);
    const int key = static_cast<int>(icon) * 2 + (direction == Qt::RightToLeft ? 1 : 0);
    const auto kept = keptIcons_.constFind(key);
    if (kept != keptIcons_.constEnd())
        return *kept;
    const QIcon made = fixedPicture ? QIcon(new DeferredStandardIcon(*this, icon, direction))
                                    : QProxyStyle::standardIcon(icon, option, widget);
    keptIcons_.insert(key, made);
    return made;
}

} // namespace vb
