// Cascading and tiling the child windows of a client area.
#include "platform/forms/mdi_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace vb {

namespace {

// The smallest step between cascaded windows, in pixels, where a child reports no title bar.
constexpr int MinimumCascadeStep = 20;

// The visible children that are not minimised, back to front, each in its normal state: a
// maximised child would cover the others.
QList<QMdiSubWindow*> arrangeableChildren(QMdiArea& area) {
    QList<QMdiSubWindow*> children;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isHidden() || sub->isMinimized())
            continue;
        if (sub->isMaximized())
            sub->showNormal();
        children.append(sub);
    }
    return children;
}

} // namespace

void cascadeChildren(QMdiArea& area) {
    const QList<QMdiSubWindow*> children = arrangeableChildren(area);
    const QSize room = area.viewport()->size();
    int step = 0;
    for (QMdiSubWindow* sub : children) {
        const int titleHeight = std::max(sub->contentsMargins().top(), MinimumCascadeStep);
        QPoint at(step * titleHeight, step * titleHeight);
        if (at.y() + titleHeight > room.height() || at.x() + titleHeight > room.width()) {
            step = 0;
            at = QPoint(0, 0);
        }
        sub->move(at);
        ++step;
    }
    if (!children.isEmpty())
        area.setActiveSubWindow(children.back());
}

void tileChildren(QMdiArea& area) {
    arrangeableChildren(area);
    area.tileSubWindows();
}

} // namespace vb
