// Tree nodes over QTreeWidgetItem.
#include "platform/forms/tree_node.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace vb {

QString TreeNode::Text() const {
    return item_->text(0);
}
void TreeNode::SetText(const QString& text) {
    item_->setText(0, text);
}
int TreeNode::Children() const {
    return item_->childCount();
}
bool TreeNode::Expanded() const {
    return item_->isExpanded();
}
void TreeNode::SetExpanded(bool expanded) {
    item_->setExpanded(expanded);
}

void TreeNode::EnsureVisible() {
    // The walk starts at the parent, so the node's own expanded state is left as it was, and a
    // root node expands nothing.
    for (TreeNode* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_)
        ancestor->SetExpanded(true);
    // An item that is not in a tree has no widget to scroll.
    if (QTreeWidget* tree = item_->treeWidget())
        tree->scrollToItem(item_);
}

} // namespace vb
