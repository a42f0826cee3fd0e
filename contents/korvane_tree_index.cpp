// The contents window: its controls, load sequence, search, choosing and the position dispatch.
#include "contents/korvane_tree_index.h"

#include "common/framework/tool_form.h"
#include "common/shared_state.h"
#include "contents/contents_tree.h"
#include "contents/current_form.h"
#include "contents/cut_entry_tips.h"
#include "contents/topic_ranges.h"
#include "contents/topic_windows.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/values/vb_error.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

// Sizes are whole pixels: a size within a pixel of the standard size is the standard size.
constexpr double SizeTolerance = 15;
// The search box holds a few words of a topic's name with room to spare; a longer entry is
// refused with a message.
constexpr int LongestSearch = 200;

} // namespace

KorvaneTreeIndex::KorvaneTreeIndex(std::shared_ptr<LoadedTopicIndex> index)
    : Form(QString::fromLatin1(FormName), Kind::Child)
    , index_(std::move(index))
    , treeView1_(new vb::TreeView(this))
    , label1_(new vb::Label(this))
    , text1_(new vb::TextBox(this))
    , list1_(new vb::ListBox(this)) {
    SetCaption(QStringLiteral("Contents"));

    treeView1_->SetName(QStringLiteral("TreeView1"));
    treeView1_->Move(120, 120, 4455, 4575);
    label1_->SetName(QStringLiteral("Label1"));
    label1_->Move(4680, 120, 735, 375);
    label1_->SetCaption(QStringLiteral("Search"));
    text1_->SetName(QStringLiteral("Text1"));
    text1_->Move(5520, 120, 3555, 375);
    text1_->SetMaxLength(LongestSearch);
    list1_->SetName(QStringLiteral("List1"));
    list1_->SetSorted(true);
    list1_->Move(4680, 600, 4455, 4050);
    // Tab goes from the search box to the results, then to the tree, and round again; the
    // controls take the focus through the Qt widgets inside them. An empty results list is
    // passed over: there is nothing in it to choose.
    setTabOrder(text1_->focusProxy(), list1_->focusProxy());
    setTabOrder(list1_->focusProxy(), treeView1_->focusProxy());
    offerResultsToTab();
    // An entry too long for its view's width shows whole in a tool tip.
    for (auto* view :
         {list1_->findChild<QAbstractItemView*>(), treeView1_->findChild<QAbstractItemView*>()}) {
        if (view != nullptr)
            new CutEntryTips(*view);
    }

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
    // Each load (at start, and again after the close box) names the program, however the
    // window comes to be shown.
    SetCaption(ProgramTitle.isEmpty() ? QStringLiteral("Contents")
                                      : QStringLiteral("Contents : ") + ProgramTitle);
    // The window opens at its standard size, may be made larger to read long entries, and
    // cannot be minimised or maximised.
    if (QMdiSubWindow* sub = subWindow())
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    vb::skipOnError([this] { FixContentsSize(); });

    FirstPosition = contents::FirstIndexPosition;
    LastPosition = contents::LastIndexPosition;
    vb::skipOnError([this] { BuildContentsTree(*treeView1_); });
    if (!index_->IndexLoaded) {
        // A file that cannot be read leaves the index empty or short, and the search finds
        // little or nothing: the user is told why, and where the program looked.
        const QString path =
            index_->filePath.isEmpty() ? contents::defaultIndexFilePath() : index_->filePath;
        QString failure;
        index_->IndexEntries = contents::TopicIndex::load(path, &failure);
        index_->IndexLoaded = true;
        if (!failure.isEmpty())
            vb::MsgBox(QStringLiteral("The contents index could not be read, so the search list "
                                      "may find nothing.") +
                           QStringLiteral("\r\n\r\n") + failure +
                           QStringLiteral("\r\n\r\nThe program looked for it here:\r\n") +
                           QDir::toNativeSeparators(path),
                       vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Contents index"));
    }
    vb::skipOnError([this] { list1_->Clear(); });
}

void KorvaneTreeIndex::Form_Activate() {
    FixContentsSize();
    // The contents offer no toolbar action: the drawing scale back to 1 and the seven buttons
    // hidden (nothing to hide while the main window has no toolbar).
    vb::skipOnError([] { ActivateToolForm(); });
}

void KorvaneTreeIndex::Form_Resize() {
    FixContentsSize();
}

void KorvaneTreeIndex::FixContentsSize() {
    // A minimised or maximised window has no size of its own to set; it gets its size back
    // when it returns to the normal state, which resizes it.
    if (WindowState() != WindowStates::Normal)
        return;
    // Never smaller than the standard size; larger as the user makes it. Each setter lays the
    // window out again through this handler.
    if (Width() < ContentsWidth - SizeTolerance) {
        SetWidth(ContentsWidth);
        return;
    }
    if (Height() < ContentsHeight - SizeTolerance) {
        SetHeight(ContentsHeight);
        return;
    }
    layOutControls();
}

void KorvaneTreeIndex::layOutControls() {
    // The tree and the search list share the room beyond the standard size; at that size the
    // controls stand where they always have.
    const double extraWidth = std::max(0.0, Width() - ContentsWidth);
    const double extraHeight = std::max(0.0, Height() - ContentsHeight);
    const double half = extraWidth / 2;
    treeView1_->Move(120, 120, 4455 + half, 4575 + extraHeight);
    label1_->Move(4680 + half, 120, 735, 375);
    text1_->Move(5520 + half, 120, 3555 + half, 375);
    list1_->Move(4680 + half, 600, 4455 + half, 4050 + extraHeight);
}

void KorvaneTreeIndex::BuildContentsTree(vb::TreeView& tree) {
    tree.Clear();
    const auto nodes = contents::contentsNodes();
    for (const contents::ContentsNode& node : nodes) {
        if (node.shownAfter.isEmpty())
            tree.AddNode(node.parentKey.toString(), node.key.toString(), node.caption.toString());
        else
            tree.AddNodeAfter(node.shownAfter.toString(), node.key.toString(),
                              node.caption.toString());
    }
    for (const contents::ContentsNode& node : nodes) {
        if (node.expanded)
            tree.Node(node.position).SetExpanded(true);
    }
}

// ---- the search ----

void KorvaneTreeIndex::Text1_Change() {
    list1_->Clear();
    const QString searched = text1_->Text().trimmed();
    // An empty box lists nothing, as at start-up, however it came to be empty.
    if (searched.isEmpty()) {
        offerResultsToTab();
        return;
    }
    const QList<contents::SearchHit> hits = index_->IndexEntries.search(searched);
    for (const contents::SearchHit& hit : hits) {
        list1_->AddItem(hit.text);
        list1_->SetItemData(list1_->NewIndex(), hit.position);
    }
    // A blank list would leave the user wondering whether the search ran at all.
    if (hits.isEmpty())
        list1_->AddItem(QStringLiteral("Nothing matches \"%1\".").arg(searched));
    offerResultsToTab();
}

bool KorvaneTreeIndex::listHoldsEntries() const {
    return list1_->ListCount() > 0 && list1_->ItemData(0) >= contents::FirstIndexPosition;
}

void KorvaneTreeIndex::offerResultsToTab() {
    list1_->focusProxy()->setFocusPolicy(listHoldsEntries() ? Qt::StrongFocus : Qt::NoFocus);
}

// ---- choosing a position ----

void KorvaneTreeIndex::List1_Chosen() {
    if (list1_->ListIndex() < 0 || !listHoldsEntries())
        return; // nothing is selected, or the list only says that nothing matched
    vb::skipOnError([this] {
        ContentsPosition = static_cast<std::int16_t>(list1_->ItemData(list1_->ListIndex()));
    });
    std::int16_t blank = False;
    Contents(ContentsPosition, blank, True);
    const int chosen = ContentsPosition;
    // An entry that opens no window (a topic node, the end marker) leaves the current window
    // as it is: setting it up again would throw away the values the user entered there. A
    // topic's entry opens its node in the tree instead, as if the user had gone there.
    if (blank == False)
        contents::raiseAndSetUpCurrentForm();
    showPosition(chosen);
    if (blank != False && chosen >= 1 && chosen <= treeView1_->NodeCount())
        treeView1_->Node(chosen).SetExpanded(true);
    vb::skipOnError([this] { FixContentsSize(); });
}

void KorvaneTreeIndex::showPosition(int position) {
    if (position < 1 || position > treeView1_->NodeCount())
        return;
    treeView1_->SetSelectedItem(treeView1_->Node(position));
}

void ShowPositionInOpenContents(int position) {
    auto* window = qobject_cast<KorvaneTreeIndex*>(
        vb::forms().loaded(QString::fromLatin1(KorvaneTreeIndex::FormName)));
    if (window != nullptr)
        window->showPosition(position);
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
