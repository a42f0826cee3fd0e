// The contents window: the topic tree, the free-text search list, and Contents, which opens
// the topic window of a contents position at its sub-topic.
#pragma once

#include "contents/topic_index.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace vb {
class Label;
class ListBox;
class TextBox;
class TreeNode;
class TreeView;
} // namespace vb

// The search texts, read from the topic-index file the first time the contents window loads.
// They belong to the program, not to one window instance: closing and reopening the window
// keeps them, so the file is read at most once in a run.
struct LoadedTopicIndex {
    QString filePath; // empty: the file beside the program
    bool IndexLoaded = false;
    contents::TopicIndex IndexEntries;
};

class KorvaneTreeIndex : public vb::Form {
    Q_OBJECT
public:
    static constexpr auto FormName = "KorvaneTreeIndex";
    // The window's standard outer size, in twips: its size when it opens, and its smallest.
    static constexpr double ContentsWidth = 9330;
    static constexpr double ContentsHeight = 5355;

    explicit KorvaneTreeIndex(std::shared_ptr<LoadedTopicIndex> index);

    // What the window registry lists the window with: every instance it creates shares one
    // topic index, read from indexFilePath (empty: the file beside the program).
    static vb::FormRegistry::Factory factory(const QString& indexFilePath = {});

    // Opens the topic window of a contents position. With ShowVal 0 nothing happens.
    // Otherwise FullPrecision goes off and ContentsPosition becomes ListPosition; a
    // sub-topic position shows its topic window, writes the sub-topic into the window's
    // SubTopic entry and makes it CurrentForm; a position that opens no window (a category
    // or topic node, the end marker, a position outside the tree, a window the program does
    // not have) sets BlankNode to True and leaves CurrentForm alone. CurrentForm then moves
    // to the top-left corner of the client area. A failing step is skipped. BlankNode is
    // never cleared: callers pass False.
    void Contents(std::int16_t& ListPosition, std::int16_t& BlankNode, std::int16_t ShowVal);

    // Selects the node of a contents position in the tree and scrolls to it, so that the tree
    // shows where the user is; a position outside the tree changes nothing.
    void showPosition(int position);

    vb::TreeView& TreeView1() const { return *treeView1_; }
    vb::Label& Label1() const { return *label1_; }
    vb::TextBox& Text1() const { return *text1_; }
    vb::ListBox& List1() const { return *list1_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void Text1_Change();
    void List1_Chosen();
    void TreeView1_NodeClick(vb::TreeNode* node);

    // Whether the results list holds search entries, not the word that nothing matched.
    bool listHoldsEntries() const;
    // The results list takes part in the Tab order while it has entries.
    void offerResultsToTab();
    void FixContentsSize();
    void layOutControls();
    void BuildContentsTree(vb::TreeView& tree);
    void OpenNodePosition(vb::TreeNode& node, std::int16_t& BlankNode);

    std::shared_ptr<LoadedTopicIndex> index_;
    vb::TreeView* treeView1_;
    vb::Label* label1_;
    vb::TextBox* text1_;
    vb::ListBox* list1_;
};

// The open contents window selects the node of a contents position (showPosition); a
// contents window that is not loaded stays closed.
void ShowPositionInOpenContents(int position);
