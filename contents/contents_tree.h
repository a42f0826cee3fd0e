// The contents tree as data: every node in creation order with its parent, key and caption.
#pragma once

#include <QStringView>
#include <span>

namespace contents {

enum class NodeKind { Category, Topic, SubTopic };

// One node of the contents tree. Its position is its creation order, 1 to 556, which is also
// its index in the tree's node collection; the search index, the topic ranges and the
// search steps all address nodes by position. A node is added as the last child of the node
// keyed `parentKey`; a category is a root node.
struct ContentsNode {
    int position;
    NodeKind kind;
    QStringView parentKey; // empty for a category
    QStringView key;       // empty for a sub-topic
    QStringView caption;
    bool expanded = false; // shown expanded when the tree is built
};

constexpr int ContentsNodeCount = 556;
constexpr int FirstContentsPosition = 1;
constexpr int LastContentsPosition = 556;

// All nodes in creation order: the three categories, then the Electrical, Mechanics and
// Mathematics branches, each topic node directly followed by its sub-topic nodes.
std::span<const ContentsNode> contentsNodes();

// The node at a position, or nullptr for a position outside 1 to 556.
const ContentsNode* contentsNodeAt(int position);

} // namespace contents
