// The contents tree as data: every node in creation order with its parent, key and caption.
#pragma once

#include <QStringView>
#include <span>

namespace contents {

enum class NodeKind { Category, Topic, SubTopic };

// One node of the contents tree. Its position is its creation order, 1 to 595, which is also
// its index in the tree's node collection; the search index, the topic ranges and the
// search steps all address nodes by position. A node is added as the last child of the node
// keyed `parentKey` (a category is a root node), or, where `shownAfter` names a node, right
// after that node among its siblings: a topic added after the first 556 positions can then
// stand beside the topics it belongs with, while every earlier position keeps its number.
struct ContentsNode {
    int position;
    NodeKind kind;
    QStringView parentKey; // empty for a category
    QStringView key;       // empty for a sub-topic
    QStringView caption;
    bool expanded = false;       // shown expanded when the tree is built
    QStringView shownAfter = {}; // the key of the sibling it follows; empty: the last child
};

constexpr int ContentsNodeCount = 595;
constexpr int FirstContentsPosition = 1;
constexpr int LastContentsPosition = 595;

// All nodes in creation order: the three categories, then the Electrical, Mechanics and
// Mathematics branches, then the topics added later (from 557), each topic node directly
// followed by its sub-topic nodes.
std::span<const ContentsNode> contentsNodes();

// The node at a position, or nullptr for a position outside 1 to 595.
const ContentsNode* contentsNodeAt(int position);

} // namespace contents
