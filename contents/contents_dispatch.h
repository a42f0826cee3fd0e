// What the contents dispatch decides for a position: which topic window, at which sub-topic.
#pragma once

#include <QStringView>
#include <optional>

namespace contents {

// A sub-topic position resolved to the window that shows it.
struct ContentsTarget {
    int topic;          // the range k, 1 to 81
    QStringView window; // the topic window's name
    int formNumber;     // the SubTopic entry to write
    int subTopic;       // the position's offset in its range, from 0
};

// The target of a position, or nothing for a blank position: a category or topic node, the
// end marker 596, or any position outside 5 to 595. The first range holding the position
// wins; the ranges do not overlap.
std::optional<ContentsTarget> dispatchPosition(int position);

} // namespace contents
