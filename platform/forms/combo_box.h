// A combo box: a drop-down list of items with item data, optionally sorted without regard
// to case. Style 0 (drop-down combo) lets the user type a text; style 2 (drop-down list)
// only lets the user pick. Click is raised for every change of the selected item, by the
// user or the code (ListIndex); Change for every change of the typed text.
#pragma once

#include "platform/forms/control.h"

#include <cstdint>

class QComboBox;

namespace vb {

class ComboBox : public Control {
    Q_OBJECT
public:
    enum StyleValue { DropdownCombo = 0, DropdownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr, StyleValue style = DropdownCombo);

    int Style() const { return style_; }
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

    void AddItem(const QString& item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int NewIndex() const { return newIndex_; }
    std::int32_t ItemData(int index) const;
    void SetItemData(int index, std::int32_t data);

    int ListIndex() const;
    void SetListIndex(int index);
    // The text in the box: typed (style 0) or of the selected item. Setting the text of a
    // drop-down combo raises Change; of a drop-down list, it selects the item with that text
    // (raising Click), and a text that is no item is error 383.
    QString Text() const;
    void SetText(const QString& text);

Q_SIGNALS:
    void Click();
    void Change();

private:
    int checkedIndex(int index) const;

    QComboBox* combo_;
    int style_;
    bool sorted_ = false;
    int newIndex_ = -1;
    int lastIndex_ = -1;
};

} // namespace vb
