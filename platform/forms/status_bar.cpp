// Status bars: sunken text panels side by side.
#include "platform/forms/status_bar.h"

#include "platform/forms/property_errors.h"
#include "platform/values/vb_error.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vb {

// Lays out fixed-width labels in a row, with a stretch at the end that takes up the spare width
// and keeps them to the left. The constructor adds that stretch before the first panel, because
// AddPanel counts on it being last. The text and width methods reach their label through panel(),
// which checks the index.
StatusBar::StatusBar(QWidget* parent)
    : Control(parent) {
    auto* row = new QWidget(this);
    layout_ = new QHBoxLayout(row);
    layout_->setContentsMargins(1, 1, 1, 1);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    fillWith(row);
    AddPanel();
}

int StatusBar::AddPanel() {
    auto* label = new QLabel(layout_->parentWidget());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFixedWidth(96);
    // The first panel goes in at 0, the second at 1, matching their order in panels_.
    layout_->insertWidget(layout_->count() - 1, label); // before the closing stretch
    panels_.append(label);
    return PanelCount();
}

QLabel* StatusBar::panel(int index) const {
    if (index < 1 || index > PanelCount())
        throw Error(IndexOutOfBounds, QStringLiteral("Index out of bounds"));
    return panels_.at(index - 1);
}

QString StatusBar::PanelText(int index) const {
    return panel(index)->text();
}
void StatusBar::SetPanelText(int index, const QString& text) {
    panel(index)->setText(text);
}

double StatusBar::PanelWidth(int index) const {
    return pixelsToUnits(panel(index)->width());
}

void StatusBar::SetPanelWidth(int index, double width) {
    // Checked before the index, so a negative width is the error reported when both are wrong.
    if (width < 0)
        throw Error(ErrorNumber::InvalidPropertyValue);
    panel(index)->setFixedWidth(unitsToPixels(width));
}

} // namespace vb
