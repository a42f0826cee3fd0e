// The contents position that follows the topic window in front.
#include "contents/front_topic_position.h"

#include "common/shared_state.h"
#include "contents/korvane_tree_index.h"
#include "contents/topic_ranges.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The sub-topic shown by the child in front becomes the contents position.
void takePositionOfFrontWindow(const QMdiArea& area) {
    const QMdiSubWindow* front = area.activeSubWindow();
    if (front == nullptr || front->isHidden())
        return;
    const auto* window = qobject_cast<const vb::Form*>(front->widget());
    if (window == nullptr)
        return;
    const contents::TopicRange* range = contents::topicRangeOfWindow(window->Name());
    if (range == nullptr)
        return; // the contents, a calculator, an editor, the sponsor page
    const int position = range->first + SubTopic[range->formNumber];
    if (position < range->first || position > range->last)
        return;
    ContentsPosition = static_cast<std::int16_t>(position);
    ShowPositionInOpenContents(position);
}

} // namespace

void FollowTopicWindowInFront(vb::MdiForm& frame) {
    QMdiArea* area = frame.mdiArea();
    // Taken once the handler that brought the window forward has finished: a choice in the
    // contents or a search step shows the window first and gives it its sub-topic after.
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area] {
        QMetaObject::invokeMethod(
            area, [area] { takePositionOfFrontWindow(*area); }, Qt::QueuedConnection);
    });
}
