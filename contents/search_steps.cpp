// Planning the search steps: which positions each step passes and which windows it closes.
#include "contents/search_steps.h"

#include "contents/contents_dispatch.h"
#include "contents/topic_index.h"
#include "contents/topic_ranges.h"

namespace contents {
namespace {

// Enough forward moves to pass every position of the walk once from any start.
constexpr int ForwardRoundLength = IndexFieldCount + 1;

// The window of the topic whose node is at this position, or nothing for any other position.
QStringView windowOfTopicNode(int position) {
    for (const TopicRange& range : topicRanges()) {
        if (range.topicNode == position)
            return range.window;
    }
    return {};
}

} // namespace

bool opensWindow(int position) {
    return dispatchPosition(position).has_value();
}

QList<SearchAction> planSearchForward(int contentsPosition, const OpensWindow& opens) {
    QList<SearchAction> actions;
    int position = contentsPosition;
    for (int move = 0; move < ForwardRoundLength; ++move) {
        ++position;
        if (position < FirstIndexPosition || position > LastIndexPosition)
            position = FirstIndexPosition;
        actions.append({SearchActionKind::Open, position, {}});
        if (opens(position)) {
            actions.append({SearchActionKind::SetUp, position, {}});
            break;
        }
    }
    return actions;
}

QList<SearchAction> planSearchBack(int contentsPosition, const OpensWindow& opens) {
    QList<SearchAction> actions;
    int position = contentsPosition;
    while (true) {
        --position;
        if (position < FirstIndexPosition) {
            const QList<SearchAction> forward = planSearchForward(position, opens);
            actions += forward;
            if (forward.back().kind != SearchActionKind::SetUp)
                return actions;
            position = forward.back().position;
        }
        actions.append({SearchActionKind::Open, position, {}});
        if (opens(position)) {
            actions.append({SearchActionKind::SetUp, position, {}});
            return actions;
        }
        // Only the window of the topic being left closes, and never "Conductor", the first
        // topic: a calculator, an editor or another topic the user is working in stays open.
        const QStringView leaving = windowOfTopicNode(position);
        if (!leaving.isEmpty() && leaving != u"Conductor")
            actions.append({SearchActionKind::Unload, position, leaving});
    }
}

} // namespace contents
