// Tool tips for the entries of an item view that its width cuts: resting the pointer on a
// search result or a tree node too long for the view's width shows the whole of it, while an
// entry that shows whole gets no tip.
#pragma once

#include <QObject>

class QAbstractItemView;
class QWidget;

class CutEntryTips : public QObject {
public:
    // Watches the view's viewport for as long as the view lives.
    explicit CutEntryTips(QAbstractItemView& view);

    // Whether the entry at `index` is wider than the part of the view that shows it.
    static bool isCut(const QAbstractItemView& view, const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView& view_;
    QWidget* viewport_;
};
