// A tree view of nodes added under a parent given by key. A node's index is its creation
// order from 1; keys are unique (a node may have none). NodeClick is raised with the node
// the user clicks, and with the selected node when the user presses Enter.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/tree_node.h"

#include <QHash>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace vb {

class TreeView : public Control {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // Adds a node as the last child of the node keyed parentKey (a root node when parentKey
    // is empty). An unknown parent key is error 35601, a key already in use error 35602.
    TreeNode& AddNode(const QString& parentKey, const QString& key, const QString& text);
    // Adds a node right after the node keyed siblingKey, under the same parent. Its index is
    // still the next in creation order. An unknown sibling key is error 35601, a key already
    // in use error 35602.
    TreeNode& AddNodeAfter(const QString& siblingKey, const QString& key, const QString& text);
    void Clear();
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    // By index from 1 (error 35600 outside) or by key (error 35601 when missing).
    TreeNode& Node(int index) const;
    TreeNode& Node(const QString& key) const;
    // The selected node, or nullptr.
    TreeNode* SelectedItem() const;
    // Selects the node, expanding its ancestors and scrolling to it, without raising NodeClick.
    void SetSelectedItem(TreeNode& node);

    // What a click on the node does: selects it and raises NodeClick.
    void clickNode(TreeNode& node);

Q_SIGNALS:
    void NodeClick(vb::TreeNode* node);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TreeNode* nodeOf(const QTreeWidgetItem* item) const;
    TreeNode& keyedNode(const QString& key) const;
    void refuseKeyInUse(const QString& key) const;
    TreeNode& record(QTreeWidgetItem* item, const QString& key, TreeNode* parent);

    QTreeWidget* tree_;
    std::vector<std::unique_ptr<TreeNode>> nodes_;
    QHash<QString, TreeNode*> byKey_;
    QHash<const QTreeWidgetItem*, TreeNode*> byItem_;
};

} // namespace vb
