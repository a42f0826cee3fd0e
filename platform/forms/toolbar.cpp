// Toolbars on QToolBar.
#include "platform/forms/toolbar.h"

#include "platform/forms/event_handler.h"
#include "platform/values/vb_error.h"

#include <QAction>
#include <QToolBar>

namespace vb {

Toolbar::Toolbar(QWidget* parent)
    : Control(parent)
    , bar_(new QToolBar(this)) {
    fillWith(bar_);
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setIconSize(QSize(16, 16));
}

Toolbar::~Toolbar() = default;

void Toolbar::SetImageList(const ImageList& images) {
    images_ = images;
    for (auto& button : buttons_)
        showImage(*button);
}

// Image numbers count from 1: with three images, 1 to 3 show a picture, while 0 or 4 clears the
// icon instead of asking the list for it.
void Toolbar::showImage(ToolbarButton& button) {
    const int image = button.Image();
    button.action()->setIcon(image >= 1 && image <= images_.Count() ? images_.ListImage(image)
                                                                    : QIcon());
}

ToolbarButton& Toolbar::AddButton(const QString& key, int image) {
    // Taken before the button is stored: with two buttons present the new one is number 3, kept at
    // position 2.
    const int index = ButtonCount() + 1;
    QAction* action = bar_->addAction(QString());
    buttons_.push_back(std::make_unique<ToolbarButton>(index, action));
    ToolbarButton& button = *buttons_.back();
    button.SetKey(key);
    button.image_ = image;
    showImage(button);
    // The click carries the button's number, and clickButton looks the button up again, so its
    // state is read at the time of the click.
    connect(action, &QAction::triggered, this,
            [this, index] { runEventHandler([this, index] { clickButton(index); }); });
    return button;
}

ToolbarButton& Toolbar::Buttons(int index) const {
    // Checked before the subtraction, since index 0 would become a huge unsigned position and at()
    // would throw a standard exception instead of error 35600.
    if (index < 1 || index > ButtonCount())
        throw Error(35600, QStringLiteral("Index out of bounds"));
    return *buttons_.at(static_cast<std::size_t>(index - 1));
}

void Toolbar::clickButton(int index) {
    const ToolbarButton& button = Buttons(index);
    if (!button.Visible() || !button.Enabled())
        return;
    Q_EMIT ButtonClick(index);
}

} // namespace vb
