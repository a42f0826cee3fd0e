// A node of a tree view: key, caption, parent, index (its creation order, from 1) and
// expanded state.
#pragma once

#include <QString>

class QTreeWidgetItem;

namespace vb {

class TreeNode {
public:
    TreeNode(int index, QString key, QTreeWidgetItem* item, TreeNode* parent)
        : index_(index)
        , key_(std::move(key))
        , item_(item)
        , parent_(parent) {}

    int Index() const { return index_; }
    QString Key() const { return key_; }
    QString Text() const;
    void SetText(const QString& text);
    // nullptr for a root node.
    TreeNode* Parent() const { return parent_; }
    int Children() const;
    bool Expanded() const;
    void SetExpanded(bool expanded);
    // Expands every ancestor so that the node can be seen, and scrolls to it.
    void EnsureVisible();

    QTreeWidgetItem* item() const { return item_; }

private:
    int index_;
    QString key_;
    QTreeWidgetItem* item_;
    TreeNode* parent_;
};

} // namespace vb
