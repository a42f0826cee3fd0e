// A list box: items with a number each (ItemData), optionally kept in alphabetical order
// without regard to case (Sorted), and Click raised for every change of the selected item,
// whether the user (mouse, arrow keys) or the code (ListIndex) changes it. Chosen is raised
// only when the user picks an item: a mouse click on it, or Enter on the selected item.
#pragma once

#include "platform/forms/control.h"

#include <cstdint>

class QListWidget;

namespace vb {

class ListBox : public Control {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    // Sorted is fixed before items are added.
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

    // Adds an item at its sorted place, at the end, or (unsorted only) at the given index.
    void AddItem(const QString& item);
    void AddItem(const QString& item, int index);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    // The index of the item added last.
    int NewIndex() const { return newIndex_; }
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t data);

    // The selected item's index, -1 for none.
    int ListIndex() const;
    void SetListIndex(int index);
    // The selected item's text ("" when none is selected).
    QString Text() const;

Q_SIGNALS:
    void Click();
    void Chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int checkedIndex(int index) const;
    int sortedPosition(const QString& item) const;

    QListWidget* list_;
    bool sorted_ = false;
    int newIndex_ = -1;
    int lastIndex_ = -1; // the selection Click was last raised for
};

} // namespace vb
