// Combo boxes on QComboBox.
#include "platform/forms/combo_box.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/property_errors.h"
#include "platform/values/vb_error.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vb {

namespace {

constexpr int TextIsReadOnly = 383;

} // namespace

ComboBox::ComboBox(QWidget* parent, StyleValue style)
    : Control(parent)
    , combo_(new QComboBox(this))
    , style_(style) {
    fillWith(combo_);
    setFocusProxy(combo_);
    combo_->setEditable(style == DropdownCombo);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCurrentIndex(-1);
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // AddItem, RemoveItem, Clear and SetListIndex change the selection with signals blocked
        // and update lastIndex_ themselves, so only an index that differs from it counts as a new
        // choice.
        if (index == lastIndex_)
            return;
        lastIndex_ = index;
        runEventHandler([this] { Q_EMIT Click(); });
    });
    // The line edit exists only when the combo is editable; a drop-down list has none and so never
    // raises Change.
    if (combo_->lineEdit() != nullptr) {
        connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                [this] { runEventHandler([this] { Q_EMIT Change(); }); });
    }
}

int ComboBox::checkedIndex(int index) const {
    if (index < 0 || index >= combo_->count())
        throw Error(InvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
    return index;
}

void ComboBox::AddItem(const QString& item) {
    int position = combo_->count();
    if (sorted_) {
        // Walks back from the end past every item that sorts after the new one. With "apple" and
        // "Pear" in the list, "banana" goes from position 2 to 1 and stops there. An equal item
        // stops the walk too, so duplicates keep the order they were added in.
        while (position > 0 &&
               QString::compare(combo_->itemText(position - 1), item, Qt::CaseInsensitive) > 0)
            --position;
    }
    // Qt selects the first item inserted into an empty combo and shows its text, so what the user
    // typed is kept here and put back below.
    const QString typed = combo_->currentText();
    const QSignalBlocker blocker(combo_);
    combo_->insertItem(position, item);
    if (lastIndex_ == -1) {
        combo_->setCurrentIndex(-1); // adding an item selects nothing
        if (combo_->isEditable())
            combo_->setEditText(typed);
    }
    newIndex_ = position;
    // An item inserted above the selection moves it: with item 1 selected, an insertion at 0 makes
    // it 2. Left at 1, lastIndex_ would make the user's later pick of item 1 pass without a Click.
    lastIndex_ = combo_->currentIndex();
}

void ComboBox::RemoveItem(int index) {
    checkedIndex(index);
    const QSignalBlocker blocker(combo_);
    combo_->removeItem(index);
    lastIndex_ = combo_->currentIndex();
}

void ComboBox::Clear() {
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    newIndex_ = -1;
    lastIndex_ = -1;
}

int ComboBox::ListCount() const {
    return combo_->count();
}

QString ComboBox::List(int index) const {
    // An index outside the list gives an empty string here, while ItemData and SetItemData raise
    // an error for it.
    return index >= 0 && index < combo_->count() ? combo_->itemText(index) : QString();
}

std::int32_t ComboBox::ItemData(int index) const {
    // An item that was never given data reads as 0.
    return combo_->itemData(checkedIndex(index)).toInt();
}

void ComboBox::SetItemData(int index, std::int32_t data) {
    combo_->setItemData(checkedIndex(index), data);
}

int ComboBox::ListIndex() const {
    return combo_->currentIndex();
}

void ComboBox::SetListIndex(int index) {
    // -1 is accepted and clears the selection.
    if (index < -1 || index >= combo_->count())
        throw Error(ErrorNumber::InvalidPropertyValue);
    if (index == ListIndex())
        return;
    {
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(index);
    }
    // Set before Click, so that a handler that changes the list or the selection again starts from
    // the current index.
    lastIndex_ = index;
    Q_EMIT Click();
}

QString ComboBox::Text() const {
    return combo_->currentText();
}

void ComboBox::SetText(const QString& text) {
    if (style_ == DropdownList) {
        // MatchFixedString ignores case, so "red" selects an item "Red".
        const int index = combo_->findText(text, Qt::MatchFixedString);
        if (index < 0)
            throw Error(TextIsReadOnly, QStringLiteral("'Text' property is read-only"));
        SetListIndex(index);
        return;
    }
    if (text == combo_->currentText())
        return;
    {
        const QSignalBlocker blocker(combo_);
        combo_->setEditText(text);
    }
    Q_EMIT Change();
}

} // namespace vb
