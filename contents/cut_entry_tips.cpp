// Tool tips for cut entries of the contents window's tree and search list.
#include "contents/cut_entry_tips.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

CutEntryTips::CutEntryTips(QAbstractItemView& view)
    : QObject(&view)
    , view_(view)
    , viewport_(view.viewport()) {
    viewport_->installEventFilter(this);
}

bool CutEntryTips::isCut(const QAbstractItemView& view, const QModelIndex& index) {
    const QRect item = view.visualRect(index);
    // An item view sets its text this far in from the item's edge.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int textRight = item.left() + margin +
                          view.fontMetrics().horizontalAdvance(index.data().toString()) + margin;
    return item.left() < 0 || textRight > view.viewport()->width();
}

bool CutEntryTips::eventFilter(QObject* watched, QEvent* event) {
    // The view is asked nothing before the event is known to be a tip: the viewport also
    // sends events while the view is being destroyed around it.
    if (event->type() != QEvent::ToolTip || watched != viewport_)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = view_.indexAt(help->pos());
    if (index.isValid() && isCut(view_, index))
        QToolTip::showText(help->globalPos(), index.data().toString(), view_.viewport(),
                           view_.visualRect(index));
    else
        QToolTip::hideText();
    return true;
}
