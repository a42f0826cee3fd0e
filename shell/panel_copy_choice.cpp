// What Copy copies once a pop-up panel leaves the screen.
#include "shell/panel_copy_choice.h"

#include "common/shared_state.h"

#include <QEvent>
#include <QWidget>

namespace {

// Resets ActiveWindowKind when the watched panel hides, provided it still holds that panel's kind.
class PanelHideWatcher : public QObject {
public:
    PanelHideWatcher(QWidget& panel, std::int32_t kind)
        : QObject(&panel)
        , kind_(kind) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // If the chart (3) hides while ActiveWindowKind is 2, the 2 stays.
        if (event->type() == QEvent::Hide && !event->spontaneous() && ActiveWindowKind == kind_)
            ActiveWindowKind = 0;
        return QObject::eventFilter(watched, event);
    }

private:
    std::int32_t kind_;
};

} // namespace

void ForgetPanelWhenHidden(QWidget& panel, std::int32_t kind) {
    // The watcher is the panel's child, so it is deleted with it.
    panel.installEventFilter(new PanelHideWatcher(panel, kind));
}
