// The contents window: its controls, load sequence, search, choosing and the position dispatch.
#include "contents/korvane_tree_index.h"

#include "common/shared_state.h"
#include "contents/contents_tree.h"
#include "contents/current_form.h"
#include "contents/topic_ranges.h"
#include "contents/topic_windows.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/values/vb_error.h"

#include <algorithm>

namespace {

// The main window's toolbar buttons that a window without toolbar actions hides.
constexpr int ToolbarButtonCount = 7;

bool isInsideForm(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (qobject_cast<const vb::Form*>(parent) != nullptr)
            return true;
    }
    return false;
}

// The main window's "Toolbar1", or nullptr while the frame has none. Other windows (the
// sponsor page) have a toolbar of that name of their own: only the frame's counts.
vb::Toolbar* mainToolbar(const vb::MdiForm* frame) {
    if (frame == nullptr)
        return nullptr;
    const auto toolbars = frame->findChildren<vb::Toolbar*>(QStringLiteral("Toolbar1"));
    const auto found =
        std::find_if(toolbars.begin(), toolbars.end(),
                     [](const vb::Toolbar* toolbar) { return !isInsideForm(toolbar); });
    return found != toolbars.end() ? *found : nullptr;
}

// What activating a window without toolbar actions does: the drawing scale back to 1 and the
// main window's seven toolbar buttons hidden. The common library's ActivateToolForm does the
// same for the calculators and editors; until it is in the program the contents window takes
// the two steps itself.
void activateToolForm(const vb::MdiForm* frame) {
    YScale = 1.0f;
    vb::Toolbar* toolbar = mainToolbar(frame);
    if (toolbar == nullptr)
        return;
    for (int button = 1; button <= std::min(ToolbarButtonCount, toolbar->ButtonCount()); ++button)
        toolbar->Buttons(button).SetVisible(false);
}

} // namespace

KorvaneTreeIndex::KorvaneTreeIndex(std::shared_ptr<LoadedTopicIndex> index)
    : Form(QString::fromLatin1(FormName), Kind::Child)
    , index_(std::move(index))
    , treeView1_(new vb::TreeView(this))
    , label1_(new vb::Label(this))
    , text1_(new vb::TextBox(this))
    , list1_(new vb::ListBox(this)) {
    SetCaption(QStringLiteral("Contents"));
    // The window has a size of its own and cannot be minimised or maximised.
    SetSizable(false);

    treeView1_->SetName(QStringLiteral("TreeView1"));
    treeView1_->Move(120, 120, 4455, 4575);
    label1_->SetName(QStringLiteral("Label1"));
    label1_->Move(4680, 120, 735, 375);
    label1_->SetCaption(QStringLiteral("Search"));
    text1_->SetName(QStringLiteral("Text1"));
    text1_->Move(5520, 120, 3555, 375);
    list1_->SetName(QStringLiteral("List1"));
    list1_->SetSorted(true);
    list1_->Move(4680, 600, 4455, 4050);
    // The controls take the focus through the Qt widgets inside them.
    setTabOrder(treeView1_->focusProxy(), list1_->focusProxy());
    setTabOrder(list1_->focusProxy(), text1_->focusProxy());

    connect(text1_, &vb::TextBox::Change, this, &KorvaneTreeIndex::Text1_Change);
    // A search entry opens when the user picks it (a click, or Enter), not whenever the
    // selection moves: walking the list with the arrow keys would otherwise open a window at
    // every step.
    connect(list1_, &vb::ListBox::Chosen, this, &KorvaneTreeIndex::List1_Chosen);
    connect(treeView1_, &vb::TreeView::NodeClick, this, &KorvaneTreeIndex::TreeView1_NodeClick);
}

vb::FormRegistry::Factory KorvaneTreeIndex::factory(const QString& indexFilePath) {
    auto index = std::make_shared<LoadedTopicIndex>();
    index->filePath = indexFilePath;
    return [index] { return std::make_unique<KorvaneTreeIndex>(index); };
}

// ---- loading, activation, size ----

void KorvaneTreeIndex::Form_Load() {
    vb::skipOnError([this] { FixContentsSize(); });

    vb::skipOnError([] {
        FirstPosition = contents::FirstIndexPosition;
        LastPosition = contents::LastIndexPosition;
    });
    vb::skipOnError([this] { BuildContentsTree(*treeView1_); });
    vb::skipOnError([this] { list1_->Clear(); });
    if (!index_->IndexLoaded) {
        // A missing or unreadable file leaves the index empty: the search then finds nothing,
        // and no message is shown.
        const QString path =
            index_->filePath.isEmpty() ? contents::defaultIndexFilePath() : index_->filePath;
        index_->IndexEntries = contents::TopicIndex::load(path);
        index_->IndexLoaded = true;
    }
}

void KorvaneTreeIndex::Form_Activate() {
    FixContentsSize();
    activateToolForm(frame());
}

void KorvaneTreeIndex::Form_Resize() {
    FixContentsSize();
}

void KorvaneTreeIndex::FixContentsSize() {
    // A minimised or maximised window has no size of its own to set; it gets its size back
    // when it returns to the normal state, which resizes it.
    if (WindowState() != WindowStates::Normal)
        return;
    SetWidth(ContentsWidth);
    SetHeight(ContentsHeight);
}

void KorvaneTreeIndex::BuildContentsTree(vb::TreeView& tree) {
    tree.Clear();
    const auto nodes = contents::contentsNodes();
    for (const contents::ContentsNode& node : nodes)
        tree.AddNode(node.parentKey.toString(), node.key.toString(), node.caption.toString());
    for (const contents::ContentsNode& node : nodes) {
        if (node.expanded)
            tree.Node(node.position).SetExpanded(true);
    }
}

// ---- the search ----

void KorvaneTreeIndex::Text1_Change() {
    list1_->Clear();
    const QList<contents::SearchHit> hits = index_->IndexEntries.search(text1_->Text());
    for (const contents::SearchHit& hit : hits) {
        list1_->AddItem(hit.text);
        list1_->SetItemData(list1_->NewIndex(), hit.position);
    }
}

// ---- choosing a position ----

void KorvaneTreeIndex::List1_Chosen() {
    if (list1_->ListIndex() < 0)
        return; // nothing is selected: nothing is picked
    vb::skipOnError([this] {
        ContentsPosition = static_cast<std::int16_t>(list1_->ItemData(list1_->ListIndex()));
    });
    std::int16_t blank = False;
    Contents(ContentsPosition, blank, True);
    // An entry that opens no window (a topic node, the end marker) leaves the current window
    // as it is: setting it up again would throw away the values the user entered there.
    if (blank == False)
        contents::raiseAndSetUpCurrentForm();
    vb::skipOnError([this] { FixContentsSize(); });
}

void KorvaneTreeIndex::TreeView1_NodeClick(vb::TreeNode* node) {
    if (node == nullptr)
        return;
    std::int16_t blank = False;
    OpenNodePosition(*node, blank);
    if (blank == False)
        contents::raiseAndSetUpCurrentForm();
}

void KorvaneTreeIndex::OpenNodePosition(vb::TreeNode& node, std::int16_t& BlankNode) {
    std::int16_t position = 0;
    vb::skipOnError([&] { position = static_cast<std::int16_t>(node.Index()); });
    Contents(position, BlankNode, True);
}

void KorvaneTreeIndex::Contents(std::int16_t& ListPosition, std::int16_t& BlankNode,
                                std::int16_t ShowVal) {
    if (ShowVal == 0)
        return;
    FullPrecision = False;
    ContentsPosition = ListPosition;
    const int position = ListPosition;
    if (const std::optional<contents::ContentsTarget> target = contents::openableTarget(position)) {
        // Show first: a window loading for the first time draws the sub-topic it had; the
        // caller's Proc_1 then sets it up for the one recorded here.
        const QString window = target->window.toString();
        vb::skipOnError([&] { vb::forms().form(window)->Show(); });
        vb::skipOnError([&] {
            SubTopic[target->formNumber] = ListPosition - contents::SubTopicFirst[target->topic];
        });
        vb::skipOnError([&] { CurrentForm = vb::forms().form(window); });
    } else {
        BlankNode = True;
    }
    vb::skipOnError([] { contents::currentForm().SetLeft(0); });
    vb::skipOnError([] { contents::currentForm().SetTop(0); });
}
