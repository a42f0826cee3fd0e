// Cascading the child windows of a client area.
#include "platform/forms/mdi_arrangement.h"

#include "platform/forms/convert.h"
#include "platform/forms/form.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace vb {

namespace {

// The smallest step between cascaded windows, in pixels, where a child reports no title bar.
constexpr int MinimumCascadeStep = 20;
// A child is not made smaller than this to fit the cascade, in pixels; one that would have to
// be starts at the top-left corner again.
constexpr int SmallestArrangedWidth = 240;
constexpr int SmallestArrangedHeight = 160;

// The size the cascade gave a window, kept on the window (its outer size, in pixels).
constexpr auto ArrangedSizeProperty = "vbArrangedSize";

// The visible children that are not minimised, back to front as they stand, with the active
// child last.
QList<QMdiSubWindow*> childrenInCascadeOrder(QMdiArea& area) {
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isHidden() && !sub->isMinimized())
            children.append(sub);
    }
    QMdiSubWindow* active = area.activeSubWindow();
    if (active != nullptr && children.removeOne(active))
        children.append(active);
    return children;
}

bool isSizable(const QMdiSubWindow& sub) {
    const auto* form = qobject_cast<const Form*>(sub.widget());
    return (form == nullptr || form->Sizable()) && sub.minimumSize() != sub.maximumSize();
}

// The size the child takes at `at`: its own, or smaller to fit the room when it can be sized;
// nothing when it cannot be placed there.
std::optional<QSize> sizeAt(const QMdiSubWindow& sub, const QPoint& at, const QSize& room) {
    const QSize own = sub.size();
    const QSize left(room.width() - at.x(), room.height() - at.y());
    if (own.width() <= left.width() && own.height() <= left.height())
        return own;
    if (!isSizable(sub))
        return std::nullopt;
    const QSize fitted(std::min(own.width(), left.width()), std::min(own.height(), left.height()));
    if (fitted.width() < std::min(own.width(), SmallestArrangedWidth) ||
        fitted.height() < std::min(own.height(), SmallestArrangedHeight))
        return std::nullopt;
    return fitted;
}

// Puts the child at `at` with `size`, through its form where it has one, so that the form
// keeps that size as its own (shown again, it comes back at it).
void place(QMdiSubWindow& sub, const QPoint& at, const QSize& size) {
    if (auto* form = qobject_cast<Form*>(sub.widget())) {
        form->Move(pixelsToTwips(at.x()), pixelsToTwips(at.y()), pixelsToTwips(size.width()),
                   pixelsToTwips(size.height()));
    } else {
        sub.move(at);
        sub.resize(size);
    }
    if (QWidget* content = sub.widget())
        content->setProperty(ArrangedSizeProperty, sub.size());
}

} // namespace

void cascadeChildren(QMdiArea& area) {
    const QList<QMdiSubWindow*> children = childrenInCascadeOrder(area);
    // A maximised child would cover the others.
    for (QMdiSubWindow* sub : children) {
        if (sub->isMaximized())
            sub->showNormal();
    }
    const QSize room = area.viewport()->size();
    int step = 0;
    for (QMdiSubWindow* sub : children) {
        const int titleHeight = std::max(sub->contentsMargins().top(), MinimumCascadeStep);
        QPoint at(step * titleHeight, step * titleHeight);
        std::optional<QSize> size = sizeAt(*sub, at, room);
        if (!size && step > 0) {
            step = 0;
            at = QPoint(0, 0);
            size = sizeAt(*sub, at, room);
        }
        place(*sub, at, size.value_or(sub->size()));
        ++step;
    }
    if (children.isEmpty())
        return;
    // Activating a child raises, besides the child, the one the client area last held active,
    // which may be any child a restore from maximised made active: the order is set only
    // once the child in front is active, so that every title bar stays in sight.
    area.setActiveSubWindow(children.back());
    for (QMdiSubWindow* sub : children)
        sub->raise();
}

bool KeepsArrangedSize(const QWidget& window) {
    const QVariant arranged = window.property(ArrangedSizeProperty);
    if (!arranged.isValid())
        return false;
    const auto* form = qobject_cast<const Form*>(&window);
    const QWidget& shown = form != nullptr ? *form->container() : window;
    return arranged.toSize() == shown.size();
}

} // namespace vb
