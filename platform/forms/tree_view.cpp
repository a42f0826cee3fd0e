// Tree views on QTreeWidget.
#include "platform/forms/tree_view.h"

#include "platform/forms/event_handler.h"
#include "platform/forms/property_errors.h"
#include "platform/values/vb_error.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace vb {

namespace {

constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;

// The tree sizes its column to its widest shown node, and lays every shown node's text out
// again for it at each resize. A node's size depends only on its text, the tree's font and
// the style, so each text is measured once until the font or style changes.
class MeasuredOnceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (const auto known = sizes_.constFind(text); known != sizes_.cend())
            return *known;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        sizes_.insert(text, size);
        return size;
    }

    void forget() { sizes_.clear(); }

private:
    mutable QHash<QString, QSize> sizes_;
};

void forgetMeasuredSizes(const QTreeWidget& tree) {
    static_cast<MeasuredOnceDelegate*>(tree.itemDelegate())->forget();
}

} // namespace

TreeView::TreeView(QWidget* parent)
    : Control(parent)
    , tree_(new QTreeWidget(this)) {
    fillWith(tree_);
    setFocusProxy(tree_);
    tree_->setColumnCount(1);
    tree_->header()->hide();
    // A node's text is shown whole: a long one scrolls the tree sideways instead of being cut
    // short with an ellipsis.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->setRootIsDecorated(true);
    // Every node is one line of text in the tree's font, so one row's height serves for all;
    // without this the tree measures each of its hundreds of rows whenever it lays them out.
    tree_->setUniformRowHeights(true);
    tree_->setItemDelegate(new MeasuredOnceDelegate(tree_));
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (TreeNode* node = nodeOf(item))
            runEventHandler([this, node] { Q_EMIT NodeClick(node); });
    });
    tree_->installEventFilter(this);
}

bool TreeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        forgetMeasuredSizes(*tree_);
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (TreeNode* node = nodeOf(tree_->currentItem())) {
                runEventHandler([this, node] { Q_EMIT NodeClick(node); });
                return true;
            }
        }
    }
    return Control::eventFilter(watched, event);
}

TreeView::~TreeView() = default;

TreeNode& TreeView::keyedNode(const QString& key) const {
    TreeNode* node = byKey_.value(key);
    if (node == nullptr)
        throw Error(ElementNotFound, QStringLiteral("Element not found"));
    return *node;
}

void TreeView::refuseKeyInUse(const QString& key) const {
    if (!key.isEmpty() && byKey_.contains(key))
        throw Error(KeyNotUnique, QStringLiteral("Key is not unique in collection"));
}

TreeNode& TreeView::record(QTreeWidgetItem* item, const QString& key, TreeNode* parent) {
    nodes_.push_back(std::make_unique<TreeNode>(NodeCount() + 1, key, item, parent));
    TreeNode* node = nodes_.back().get();
    if (!key.isEmpty())
        byKey_.insert(key, node);
    byItem_.insert(item, node);
    return *node;
}

TreeNode& TreeView::AddNode(const QString& parentKey, const QString& key, const QString& text) {
    TreeNode* parent = parentKey.isEmpty() ? nullptr : &keyedNode(parentKey);
    refuseKeyInUse(key);
    auto* item =
        parent != nullptr ? new QTreeWidgetItem(parent->item()) : new QTreeWidgetItem(tree_);
    item->setText(0, text);
    return record(item, key, parent);
}

TreeNode& TreeView::AddNodeAfter(const QString& siblingKey, const QString& key,
                                 const QString& text) {
    TreeNode& sibling = keyedNode(siblingKey);
    refuseKeyInUse(key);
    TreeNode* parent = sibling.Parent();
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent->item(), sibling.item())
                                   : new QTreeWidgetItem(tree_, sibling.item());
    item->setText(0, text);
    return record(item, key, parent);
}

void TreeView::Clear() {
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    forgetMeasuredSizes(*tree_);
    byKey_.clear();
    byItem_.clear();
    nodes_.clear();
}

TreeNode& TreeView::Node(int index) const {
    if (index < 1 || index > NodeCount())
        throw Error(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return *nodes_.at(static_cast<std::size_t>(index - 1));
}

TreeNode& TreeView::Node(const QString& key) const {
    return keyedNode(key);
}

TreeNode* TreeView::nodeOf(const QTreeWidgetItem* item) const {
    return byItem_.value(item);
}

TreeNode* TreeView::SelectedItem() const {
    return nodeOf(tree_->currentItem());
}

void TreeView::SetSelectedItem(TreeNode& node) {
    {
        const QSignalBlocker blocker(tree_);
        tree_->setCurrentItem(node.item());
    }
    node.EnsureVisible();
}

void TreeView::clickNode(TreeNode& node) {
    {
        const QSignalBlocker blocker(tree_);
        tree_->setCurrentItem(node.item());
    }
    Q_EMIT NodeClick(&node);
}

} // namespace vb
