// The 81 topic ranges: the contents positions each topic window opens, and its form number.
#pragma once

#include <QStringView>
#include <array>
#include <cstddef>
#include <span>

namespace contents {

// Topics 1 to 76 hold positions 4 to 556; topics 77 to 81, added later, positions 557 to 595.
constexpr int TopicRangeCount = 81;
// One past the last node: the end marker of the topic table and the last search position.
constexpr int EndMarkerPosition = 596;
// The size of the tables by topic: entry 0 unused, entries 1 to 81, the end marker.
constexpr std::size_t TopicTableSize = TopicRangeCount + 2;

// The position of the topic node of topic k (k = 1 to 81) in creation order; entry 82 is the
// end marker; entry 0 is 0.
inline constexpr std::array<int, TopicTableSize> TopicNodePosition = {
    0,
    // Electrical, topics 1 to 43.
    4, 9, 19, 21, 27, 33, 38, 43, 46, 51, 58, 66, 73, 81, 89, 94, 102, 106, 112, 116, 124, 133, 142,
    148, 156, 162, 171, 175, 186, 192, 197, 205, 210, 219, 225, 231, 243, 254, 261, 267, 274, 280,
    282,
    // Mechanics, topics 44 to 51.
    291, 298, 305, 311, 318, 328, 339, 358,
    // Mathematics, topics 52 to 76.
    369, 384, 390, 397, 401, 407, 416, 425, 435, 438, 447, 450, 464, 470, 472, 478, 483, 490, 496,
    503, 511, 522, 529, 536, 543,
    // Topics 77 to 81, shown in the Electrical and Mathematics branches.
    557, 565, 570, 578, 587,
    // The end marker.
    EndMarkerPosition};

// The first and last sub-topic positions of topic k: the positions between its topic node
// and the next one. Set for k = 1 to 82; range 82 comes out empty (597 to -1).
inline constexpr std::array<int, TopicTableSize> SubTopicFirst = [] {
    std::array<int, TopicTableSize> first{};
    for (int k = 1; k <= TopicRangeCount + 1; ++k)
        first[k] = TopicNodePosition[k] + 1;
    return first;
}();

inline constexpr std::array<int, TopicTableSize> SubTopicLast = [] {
    std::array<int, TopicTableSize> last{};
    for (int k = 1; k <= TopicRangeCount; ++k)
        last[k] = TopicNodePosition[k + 1] - 1;
    last[TopicRangeCount + 1] = -1;
    return last;
}();

// What the contents dispatch opens for topic k.
struct TopicRange {
    int topic;          // k, 1 to 81, in creation order
    int topicNode;      // position of the topic node
    QStringView window; // name of the topic window that shows the topic
    int formNumber;     // the window's TopicNumber: its entry in SubTopic and ToolbarMask
    int first;          // first sub-topic position
    int last;           // last sub-topic position

    constexpr int subTopicCount() const { return last - first + 1; }
};

// The 81 ranges in creation order.
std::span<const TopicRange> topicRanges();

// Range k, or nullptr outside 1 to 81.
const TopicRange* topicRange(int topic);

// The range whose window has this name, or nullptr when no topic of the tree opens it.
const TopicRange* topicRangeOfWindow(QStringView window);

} // namespace contents
