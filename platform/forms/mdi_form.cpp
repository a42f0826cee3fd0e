// The multiple-document frame: client area, toolbar slot, window list, frame handlers.
#include "platform/forms/mdi_form.h"

#include "platform/forms/activation_tracker.h"
#include "platform/forms/convert.h"
#include "platform/forms/dialog_frame.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/focus_chain.h"
#include "platform/forms/mdi_arrangement.h"
#include "platform/forms/pop_up_minimise_guard.h"
#include "platform/forms/window_border.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

namespace vb {

namespace {

// The frame's client area when it is not maximised, in twips.
constexpr double RestoredClientWidth = 11370;
constexpr double RestoredClientHeight = 7605;

// Whether the keyboard can reach the widget by Tab.
bool takesTabFocus(const QWidget* widget) {
    return widget != nullptr && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// A child brought to the front (a click on its title bar, the Window list, Ctrl+Tab, the
// program) takes the keyboard, so that its keys (Ctrl+W, Tab, its own shortcuts) work at once:
// the control that had the focus in it last, else its first control in the tab order.
void focusFrontChild(QMdiSubWindow* front, QWidget* focusedLast) {
    if (front == nullptr || front->isHidden() || front->widget() == nullptr)
        return;
    QWidget* content = front->widget();
    QWidget* target = focusedLast;
    if (!takesTabFocus(target) || !content->isAncestorOf(target)) {
        // Nothing remembered: a focus the client area gave the child itself stands.
        if (front->isAncestorOf(QApplication::focusWidget()))
            return;
        target = content->focusWidget();
    }
    if (!takesTabFocus(target) || !content->isAncestorOf(target)) {
        const QList<QWidget*> chain = focusChainOf(*content);
        const auto firstTaking = std::find_if(chain.cbegin(), chain.cend(), takesTabFocus);
        target = firstTaking != chain.cend() ? *firstTaking : nullptr;
    }
    if (target == nullptr)
        target = content;
    if (!target->hasFocus())
        target->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace

MdiForm::MdiForm(const QString& name)
    : mdiArea_(new QMdiArea)
    , toolbarSlot_(new QWidget)
    , activation_(nullptr) {
    setObjectName(name);
    SetCaption(name);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbarLayout = new QVBoxLayout(toolbarSlot_);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarSlot_->hide();
    layout->addWidget(toolbarSlot_);
    layout->addWidget(mdiArea_, 1);
    mdiArea_->setBackground(QColor(128, 128, 128)); // the classic application workspace
    // A child shown or activated while another is maximised keeps its own state and size:
    // only a form that maximises itself is maximised.
    mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Children that reach past the client area are scrolled to, not lost below the screen.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->viewport()->installEventFilter(this);
    setCentralWidget(central);
    // The status line along the frame's foot, for short notes such as what was copied.
    statusBar()->setSizeGripEnabled(false);
    resize(twipsToPixels(RestoredClientWidth), twipsToPixels(RestoredClientHeight));

    activation_ = new ActivationTracker(*this);
    new PopUpMinimiseGuard(*this); // the frame owns it
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MdiForm::updateTitle);
    // The client area gives an activated child back the control it remembers, which is not
    // always the one the user left: the frame remembers that one itself.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QWidget* w = now; w != nullptr; w = w->parentWidget()) {
            auto* sub = qobject_cast<QMdiSubWindow*>(w);
            if (sub != nullptr && sub->mdiArea() == mdiArea_) {
                focusedInChild_[sub] = now;
                return;
            }
        }
    });
    connect(mdiArea_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* front) { focusFrontChild(front, focusedInChild_.value(front)); });
}

MdiForm::~MdiForm() {
    // The client area and its children report activations and state changes while they are
    // destroyed with the frame, after the frame's own members have gone.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        disconnect(sub, nullptr, this, nullptr);
    disconnect(mdiArea_, nullptr, this, nullptr);
}

double MdiForm::Left() const {
    return pixelsToTwips(frameGeometry().x());
}
double MdiForm::Top() const {
    return pixelsToTwips(frameGeometry().y());
}
double MdiForm::Width() const {
    return pixelsToTwips(frameGeometry().width());
}
double MdiForm::Height() const {
    return pixelsToTwips(frameGeometry().height());
}
double MdiForm::ScaleWidth() const {
    return pixelsToTwips(mdiArea_->viewport()->width());
}
double MdiForm::ScaleHeight() const {
    return pixelsToTwips(mdiArea_->viewport()->height());
}

void MdiForm::SetCaption(const QString& caption) {
    caption_ = caption;
    updateTitle();
}

void MdiForm::updateTitle() {
    QString title = caption_;
    // Only the child in front is named: a maximised child behind a normal one (the sponsor
    // page behind a topic) is not what the user looks at.
    const QMdiSubWindow* front = mdiArea_->activeSubWindow();
    if (front != nullptr && !front->isHidden() && front->isMaximized() &&
        !front->windowTitle().isEmpty())
        title += QStringLiteral(" - [%1]").arg(front->windowTitle());
    if (windowTitle() != title)
        setWindowTitle(title);
}

Form::WindowStates MdiForm::WindowState() const {
    if (isMinimized())
        return Form::WindowStates::Minimized;
    if (isMaximized())
        return Form::WindowStates::Maximized;
    return Form::WindowStates::Normal;
}

void MdiForm::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    MDIForm_Load();
}

void MdiForm::Show() {
    Load();
    if (isVisible())
        return;
    // Without a window manager nothing maximises a window: give it the screen's work area
    // first, so that the frame fills the screen on every platform.
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MdiForm::Cascade() {
    cascadeChildren(*mdiArea_);
}

Form* MdiForm::ActiveForm() const {
    QMdiSubWindow* sub = mdiArea_->activeSubWindow();
    if (sub == nullptr || sub->isHidden())
        return nullptr;
    return qobject_cast<Form*>(sub->widget());
}

Form* MdiForm::adopt(std::unique_ptr<Form> owned) {
    Form* form = owned.release();
    if (form->kind() == Form::Kind::Child) {
        // The frame is chosen as the window is made: a window of fixed size never shows the
        // buttons it does not offer.
        QMdiSubWindow* sub = mdiArea_->addSubWindow(form, subWindowFlags(form->Sizable()));
        // The title bar names the child in front while it is maximised.
        connect(sub, &QMdiSubWindow::windowStateChanged, this, &MdiForm::updateTitle);
        connect(sub, &QWidget::windowTitleChanged, this, &MdiForm::updateTitle);
        sub->installEventFilter(this); // its hiding may leave no child in front
        // The form decides when it goes (its unload handlers), and destroys the sub-window.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(form->windowTitle());
        // Explicitly hidden, so that the client area does not show it with itself.
        sub->hide();
        form->attach(this, sub);
    } else {
        // A pop-up is a dialog or a panel: a title and a close button, neither minimise nor
        // maximise.
        form->setParent(this, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint);
        AskForDialogFrame(*form);
        form->attach(this, nullptr);
    }
    return form;
}

void MdiForm::setToolbar(QWidget* toolbar) {
    toolbar_ = toolbar;
    toolbarSlot_->layout()->addWidget(toolbar);
    toolbarSlot_->show();
}

void MdiForm::setWindowListMenu(QMenu* menu) {
    windowListMenu_ = menu;
    connect(menu, &QMenu::aboutToShow, this, &MdiForm::fillWindowList);
}

void MdiForm::fillWindowList() {
    for (QAction* action : std::as_const(windowListActions_)) {
        windowListMenu_->removeAction(action);
        action->deleteLater();
    }
    windowListActions_.clear();
    QMdiSubWindow* active = mdiArea_->activeSubWindow();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isHidden())
            windows.append(sub);
    }
    if (windows.isEmpty())
        return;
    windowListActions_.append(windowListMenu_->addSeparator());
    int number = 1;
    for (QMdiSubWindow* sub : windows) {
        auto* form = qobject_cast<Form*>(sub->widget());
        const QString caption = form != nullptr ? form->Caption() : sub->windowTitle();
        // The first nine take their number as access key; a caption's own "&" is shown as it is.
        QString escaped = caption;
        escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString text = number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(escaped)
                                         : QStringLiteral("%1 %2").arg(number).arg(escaped);
        ++number;
        QAction* action = windowListMenu_->addAction(text);
        action->setCheckable(true);
        action->setChecked(sub == active);
        // The window may have gone by the time the entry is chosen: the entry then does nothing.
        connect(action, &QAction::triggered, this, [target = QPointer<Form>(form)] {
            if (target)
                runEventHandler([target] { target->SetFocus(); });
        });
        windowListActions_.append(action);
    }
}

void MdiForm::keepChildrenInsideClientArea() {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* form = qobject_cast<Form*>(sub->widget()); form != nullptr && !sub->isHidden())
            form->keepInsideClientArea();
    }
}

namespace {

// Whether a press falls on the restore button of a minimised child's bar, where the bar draws
// it once the child is active. An inactive bar draws no buttons: the press that activates it
// would otherwise be taken for a press on its name, and one click would not restore it.
bool pressesRestoreButton(const QMdiSubWindow& sub, const QPoint& at) {
    if (!sub.isMinimized())
        return false;
    QStyleOptionTitleBar bar;
    bar.initFrom(&sub);
    bar.rect = QRect(0, 0, sub.width(), sub.height());
    bar.titleBarFlags = sub.windowFlags();
    bar.titleBarState = Qt::WindowMinimized;
    bar.state |= QStyle::State_Active;
    bar.subControls = QStyle::SC_All;
    return sub.style()
        ->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarNormalButton, &sub)
        .contains(at);
}

} // namespace

bool MdiForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(watched) != nullptr)
        updateTitle();
    // One click on a minimised child's restore button restores it, active or not.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (sub != nullptr && mouse->button() == Qt::LeftButton &&
            pressesRestoreButton(*sub, mouse->position().toPoint())) {
            sub->showNormal();
            mdiArea_->setActiveSubWindow(sub);
            return true;
        }
    }
    // The client area shrank (the frame restored from maximised, a toolbar shown): children
    // left outside it are brought back in.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize)
        keepChildrenInsideClientArea();
    // A click on the empty client area: on the viewport itself, not on a child window.
    if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            mdiArea_->viewport()->childAt(mouse->position().toPoint()) == nullptr)
            runEventHandler([this] { MDIForm_Click(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MdiForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (loaded_ && !unloaded_)
        runEventHandler([this] { MDIForm_Resize(); });
}

void MdiForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if (isMinimized() && loaded_ && !unloaded_)
        runEventHandler([this] { MDIForm_Resize(); }); // minimising does not resize
    if ((old & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
        const QSize extra = size() - mdiArea_->viewport()->size();
        resize(twipsToPixels(RestoredClientWidth) + extra.width(),
               twipsToPixels(RestoredClientHeight) + extra.height());
    }
}

bool MdiForm::unloadChildren() {
    // Every child is asked before any closes: one that refuses (unsaved work the user keeps)
    // leaves all of them open.
    QList<QPointer<Form>> children;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        auto* form = qobject_cast<Form*>(sub->widget());
        if (form != nullptr && form->isLoaded())
            children.append(form);
    }
    for (const QPointer<Form>& form : children) {
        bool cancel = false;
        if (form)
            form->Form_QueryUnload(cancel, Form::UnloadMode::MdiFormClosing);
        if (cancel)
            return false;
    }
    for (const QPointer<Form>& form : children) {
        if (form && !form->Unload(Form::UnloadMode::MdiFormClosing))
            return false;
    }
    return true;
}

void MdiForm::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (unloaded_)
        return;
    bool proceed = false;
    runEventHandler([&] {
        bool cancel = false;
        MDIForm_QueryUnload(cancel, Form::UnloadMode::ControlMenu);
        if (cancel || !unloadChildren())
            return;
        MDIForm_Unload(cancel);
        proceed = !cancel;
    });
    if (!proceed)
        return;
    unloaded_ = true;
    event->accept();
    Q_EMIT Unloaded();
}

} // namespace vb
