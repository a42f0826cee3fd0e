// List boxes on QListWidget; item data in the item's user role.
#include "platform/forms/list_box.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/property_errors.h"
#include "platform/values/vb_error.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace vb {

namespace {

// The original runtime's error for an item index outside the list.

} // namespace

// Wraps a QListWidget and turns its signals into Click and Chosen, both raised through
// runEventHandler when the user acts. Methods that change the list block the widget's signals and
// then bring lastIndex_ up to date by hand, so that adding, removing or clearing items raises no
// Click. SetListIndex blocks them too, but raises Click itself. Index errors are thrown before the
// list is touched.
ListBox::ListBox(QWidget* parent)
    : Control(parent)
    , list_(new QListWidget(this)) {
    fillWith(list_);
    setFocusProxy(list_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row == lastIndex_)
            return;
        // Stored before the handler runs, so that a handler reading or changing the selection
        // finds the new row already recorded.
        lastIndex_ = row;
        runEventHandler([this] { Q_EMIT Click(); });
    });
    connect(list_, &QListWidget::itemClicked, this,
            [this] { runEventHandler([this] { Q_EMIT Chosen(); }); });
    list_->installEventFilter(this);
}

// Enter on a current row is consumed here; with no current row it goes on to the base class.
bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            list_->currentRow() >= 0) {
            runEventHandler([this] { Q_EMIT Chosen(); });
            return true;
        }
    }
    return Control::eventFilter(watched, event);
}

int ListBox::checkedIndex(int index) const {
    if (index < 0 || index >= list_->count())
        throw Error(InvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
    return index;
}

// Scans back from the end, relying on the items already being in order: with "apple", "Pear" and
// "plum" present, "PEAR" passes "plum" and stops after "Pear", at 2.
int ListBox::sortedPosition(const QString& item) const {
    // After every item that sorts before it or equal to it, so that equal texts keep the
    // order in which they were added.
    int position = list_->count();
    while (position > 0 &&
           QString::compare(list_->item(position - 1)->text(), item, Qt::CaseInsensitive) > 0)
        --position;
    return position;
}

void ListBox::AddItem(const QString& item) {
    const int position = sorted_ ? sortedPosition(item) : list_->count();
    const QSignalBlocker blocker(list_);
    list_->insertItem(position, item);
    newIndex_ = position;
    // An insertion above the selected item shifts its row, say from 2 to 3, without a change of
    // selection.
    lastIndex_ = list_->currentRow();
}

void ListBox::AddItem(const QString& item, int index) {
    if (sorted_) {
        AddItem(item);
        return;
    }
    // An index equal to the count is valid and appends.
    if (index < 0 || index > list_->count())
        throw Error(InvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
    const QSignalBlocker blocker(list_);
    list_->insertItem(index, item);
    newIndex_ = index;
    lastIndex_ = list_->currentRow();
}

void ListBox::RemoveItem(int index) {
    checkedIndex(index);
    const QSignalBlocker blocker(list_);
    delete list_->takeItem(index);
    // After the removal the widget may make a neighbour current without selecting it; ListIndex
    // must then report -1.
    if (list_->currentRow() != -1 && !list_->currentItem()->isSelected())
        list_->setCurrentRow(-1);
    lastIndex_ = list_->currentRow();
}

void ListBox::Clear() {
    const QSignalBlocker blocker(list_);
    list_->clear();
    newIndex_ = -1;
    lastIndex_ = -1;
}

int ListBox::ListCount() const {
    return list_->count();
}

QString ListBox::List(int index) const {
    // Reading past the end gives an empty text, as the original does.
    if (index < -1)
        throw Error(InvalidPropertyArrayIndex, QStringLiteral("Invalid property array index"));
    // With three items, -1 gives the selected text, 3 gives an empty one and -2 throws.
    if (index == -1)
        return Text();
    return index < list_->count() ? list_->item(index)->text() : QString();
}

std::int32_t ListBox::ItemData(int index) const {
    // An item whose data was never set gives 0.
    return list_->item(checkedIndex(index))->data(Qt::UserRole).toInt();
}

void ListBox::SetItemData(int index, std::int32_t data) {
    list_->item(checkedIndex(index))->setData(Qt::UserRole, data);
}

int ListBox::ListIndex() const {
    return list_->currentRow();
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= list_->count())
        throw Error(ErrorNumber::InvalidPropertyValue);
    // Setting the index it already has raises no Click.
    if (index == ListIndex())
        return;
    {
        const QSignalBlocker blocker(list_);
        list_->setCurrentRow(index);
        if (index == -1)
            list_->clearSelection();
    }
    // The blocker's scope has ended, so a Click handler runs with the widget's signals working
    // again.
    lastIndex_ = index;
    Q_EMIT Click();
}

QString ListBox::Text() const {
    const QListWidgetItem* item = list_->currentItem();
    return item != nullptr ? item->text() : QString();
}

} // namespace vb
