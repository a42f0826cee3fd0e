// Toolbar buttons as actions of a QToolBar.
#include "platform/forms/toolbar_button.h"

#include <QAction>

namespace vb {

// The action itself holds the tool tip and the visible and enabled states, with no copy in the
// button, so a change made directly on the action is read here too.
QString ToolbarButton::ToolTipText() const {
    return action_->toolTip();
}
void ToolbarButton::SetToolTipText(const QString& text) {
    action_->setToolTip(text);
}
bool ToolbarButton::Visible() const {
    return action_->isVisible();
}
void ToolbarButton::SetVisible(bool visible) {
    action_->setVisible(visible);
}
bool ToolbarButton::Enabled() const {
    return action_->isEnabled();
}
void ToolbarButton::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

} // namespace vb
