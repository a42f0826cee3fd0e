// The contents dispatch: a linear test of the 81 topic ranges.
#include "contents/contents_dispatch.h"

#include "contents/topic_ranges.h"

namespace contents {

std::optional<ContentsTarget> dispatchPosition(int position) {
    for (int k = 1; k <= TopicRangeCount; ++k) {
        if (SubTopicFirst[k] <= position && position <= SubTopicLast[k]) {
            const TopicRange& range = *topicRange(k);
            return ContentsTarget{k, range.window, range.formNumber, position - SubTopicFirst[k]};
        }
    }
    return std::nullopt;
}

} // namespace contents
