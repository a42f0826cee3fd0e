// Forms: geometry in twips, Show and Hide, the resize raised inside the size setters, unload.
#include "platform/forms/form.h"

#include "platform/forms/activation_tracker.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/property_errors.h"
#include "platform/forms/window_border.h"
#include "platform/values/vb_error.h"

#include <QAction>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// The original runtime's error for sizing or moving a minimised or maximised form.
constexpr int CannotSizeMinimisedOrMaximised = 384;

int twipsToPx(double twips) {
    if (!std::isfinite(twips) || std::abs(twips) > 2.0e9)
        throw Error(ErrorNumber::Overflow);
    return twipsToPixels(twips);
}

// The child's system menu offers "Size" only where the border can be dragged.
void offerSizeItem(QMdiSubWindow& subWindow, bool offered) {
    QMenu* menu = subWindow.systemMenu();
    if (menu == nullptr)
        return;
    QAction* sizeItem = nullptr;
    QAction* moveItem = nullptr;
    for (QAction* action : menu->findChildren<QAction*>()) {
        const QString text = action->text().remove(u'&');
        if (text == QLatin1String("Size"))
            sizeItem = action;
        else if (text == QLatin1String("Move"))
            moveItem = action;
    }
    if (sizeItem == nullptr)
        return;
    const bool inMenu = menu->actions().contains(sizeItem);
    if (!offered && inMenu) {
        menu->removeAction(sizeItem);
    } else if (offered && !inMenu) {
        const QList<QAction*> items = menu->actions();
        const qsizetype afterMove = items.indexOf(moveItem) + 1;
        menu->insertAction(afterMove > 0 ? items.value(afterMove) : nullptr, sizeItem);
    }
}

} // namespace

Form::Form(const QString& name, Kind kind)
    : kind_(kind) {
    setObjectName(name);
    setWindowTitle(name);
    setAutoFillBackground(true);
}

Form::~Form() = default;

void Form::attach(MdiForm* frame, QMdiSubWindow* subWindow) {
    frame_ = frame;
    subWindow_ = subWindow;
    applyBorder();
    if (subWindow == nullptr) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escape->setContext(Qt::WindowShortcut);
        connect(escape, &QShortcut::activated, this,
                [this] { runEventHandler([this] { EscapePressed(); }); });
        return;
    }
    // A size given before the form had its sub-window (in its constructor) is its normal size:
    // without it a child restored from maximised before it was ever shown normal comes back as
    // a bare title bar.
    if (!normalOuterSize_.isValid() && testAttribute(Qt::WA_Resized)) {
        normalOuterSize_ = size();
        subWindow->resize(normalOuterSize_);
    }
    connect(subWindow, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowMinimized;
                if ((oldState & sized) != 0 && (newState & sized) == 0)
                    restoreNormalGeometry();
            });
}

void Form::SetSizable(bool sizable) {
    if (sizable == sizable_)
        return;
    sizable_ = sizable;
    // A child not yet in the client area gets its border when the frame adopts it.
    if (kind_ == Kind::Child && !subWindow_)
        return;
    if (subWindow_) {
        // Changing a window's flags hides it; a visible child is shown again at once.
        const bool visible = subWindow_->isVisible();
        subWindow_->setWindowFlags(subWindowFlags(sizable_));
        if (visible)
            subWindow_->show();
    }
    if (sizable_) {
        container()->setMinimumSize(0, 0);
        container()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    applyBorder();
}

void Form::applyBorder() {
    if (subWindow_)
        offerSizeItem(*subWindow_, sizable_);
    if (!sizable_)
        container()->setFixedSize(container()->size());
}

void Form::EscapePressed() {
    close();
}

void Form::restoreNormalGeometry() {
    if (!subWindow_ || subWindow_->isHidden() || subWindow_->isMaximized() ||
        subWindow_->isMinimized())
        return;
    if (normalOuterSize_.isValid() && subWindow_->size() != normalOuterSize_)
        subWindow_->resize(normalOuterSize_);
    keepInsideClientArea();
}

void Form::keepInsideClientArea() {
    if (!subWindow_ || subWindow_->isMaximized() || subWindow_->isMinimized())
        return;
    QMdiArea* area = subWindow_->mdiArea();
    if (area == nullptr)
        return;
    // Right and bottom edges inside where the window fits, the top-left corner always.
    const QSize room = area->viewport()->size();
    const QRect r = subWindow_->geometry();
    const int left = std::max(0, std::min(r.x(), room.width() - r.width()));
    const int top = std::max(0, std::min(r.y(), room.height() - r.height()));
    if (left != r.x() || top != r.y())
        subWindow_->move(left, top);
}

MdiForm* Form::frame() const {
    return frame_;
}

QWidget* Form::container() const {
    if (subWindow_)
        return subWindow_;
    return const_cast<Form*>(this);
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (subWindow_)
        subWindow_->setWindowTitle(caption);
}

// ---- geometry ----

QSize Form::frameExtra() const {
    // A child's border and title bar are drawn by the client area and known at any time. A
    // pop-up's frame belongs to the window manager (none, or one of any size, known only once
    // shown): its outer size is taken as its client size, so that a size set is the size read.
    if (subWindow_) {
        const QMargins m = subWindow_->contentsMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }
    return {0, 0};
}

double Form::Left() const {
    const QWidget* c = container();
    return pixelsToTwips(c->isWindow() ? c->frameGeometry().x() : c->x());
}

double Form::Top() const {
    const QWidget* c = container();
    return pixelsToTwips(c->isWindow() ? c->frameGeometry().y() : c->y());
}

double Form::Width() const {
    return pixelsToTwips(width() + frameExtra().width());
}
double Form::Height() const {
    return pixelsToTwips(height() + frameExtra().height());
}

double Form::twipsPerUnit() const {
    return scaleMode_ == ScaleModes::Pixels ? static_cast<double>(TwipsPerPixel) : 1.0;
}

double Form::ScaleWidth() const {
    return pixelsToTwips(width()) / twipsPerUnit();
}
double Form::ScaleHeight() const {
    return pixelsToTwips(height()) / twipsPerUnit();
}

void Form::refuseWhileMinimisedOrMaximised() const {
    if (container()->isMinimized() || container()->isMaximized())
        throw Error(CannotSizeMinimisedOrMaximised,
                    QStringLiteral("A form can't be moved or sized while minimized or maximized"));
}

void Form::resizeOuter(int widthPx, int heightPx) {
    const QSize extra = frameExtra();
    const QSize inner(std::max(0, widthPx - extra.width()), std::max(0, heightPx - extra.height()));
    sizing_ = true;
    if (subWindow_) {
        if (sizable_)
            subWindow_->resize(widthPx, heightPx);
        else
            subWindow_->setFixedSize(widthPx, heightPx);
        normalOuterSize_ = QSize(widthPx, heightPx);
    }
    // A hidden widget is not laid out until shown: give the form its inner size now, so
    // that ScaleWidth and ScaleHeight read the new size inside Form_Resize.
    if (!sizable_ && !subWindow_)
        setFixedSize(inner);
    else
        resize(inner);
    sizing_ = false;
    reportResize();
}

void Form::SetWidth(double width) {
    refuseNegative(width);
    refuseWhileMinimisedOrMaximised();
    resizeOuter(twipsToPx(width), twipsToPx(Height()));
}

void Form::SetHeight(double height) {
    refuseNegative(height);
    refuseWhileMinimisedOrMaximised();
    resizeOuter(twipsToPx(Width()), twipsToPx(height));
}

void Form::SetLeft(double left) {
    Move(left, Top());
}
void Form::SetTop(double top) {
    Move(Left(), top);
}

void Form::Move(double left, double top) {
    refuseWhileMinimisedOrMaximised();
    container()->move(twipsToPx(left), twipsToPx(top));
}

void Form::Move(double left, double top, double width, double height) {
    refuseNegative(width);
    refuseNegative(height);
    Move(left, top);
    resizeOuter(twipsToPx(width), twipsToPx(height));
}

void Form::reportResize(bool force) {
    if (!loaded_ || unloading_)
        return;
    if (!force && size() == lastReportedSize_)
        return;
    lastReportedSize_ = size();
    Form_Resize();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (sizing_)
        return; // the setter reports it once it has finished resizing
    // A child the user sizes by dragging its border keeps that size when it is shown again.
    // Only a drag counts: the client area also resizes a child on its own, as it restores one
    // from maximised, at times to a bare title bar.
    if (subWindow_ && subWindow_->isVisible() && !subWindow_->isMaximized() &&
        !subWindow_->isMinimized() && (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0)
        normalOuterSize_ = subWindow_->size();
    runEventHandler([this] { reportResize(); });
}

// ---- showing and hiding ----

void Form::Load() {
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    Load();
    if (unloading_)
        return;
    const bool firstShow = !shownOnce_;
    shownOnce_ = true;
    sizing_ = true;
    if (subWindow_) {
        subWindow_->show();
        if (auto* area = subWindow_->mdiArea())
            area->setActiveSubWindow(subWindow_);
        restoreNormalGeometry();
    } else {
        show();
        raise();
        prepareDrawingSurface();
    }
    sizing_ = false;
    // A form is resized when it is first displayed, whatever size it had before.
    reportResize(firstShow);
    if (frame_)
        frame_->activation().requestActivation(*this);
}

// A pop-up's drawing surface is made when it is shown, not at its first paint: made then, it
// waits for the window system to take in the larger window painted before it (at start-up,
// the about window waited 50 to 100 ms for the main window's picture), where now it is drawn
// meanwhile.
void Form::prepareDrawingSurface() {
    QBackingStore* surface = backingStore();
    if (surface != nullptr && surface->size() != size())
        surface->resize(size());
}

void Form::Hide() {
    if (!Visible())
        return;
    if (frame_)
        frame_->activation().formLeaving(*this);
    container()->hide();
    if (frame_)
        frame_->activation().activateNextAfter(*this);
}

bool Form::Visible() const {
    return !container()->isHidden();
}

void Form::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

void Form::ZOrder(int position) {
    if (position != 0) {
        container()->lower();
        return;
    }
    container()->raise();
    // An MDI child brought to the front becomes the frame's active child.
    if (subWindow_ && subWindow_->isVisible() && frame_) {
        if (auto* area = subWindow_->mdiArea())
            area->setActiveSubWindow(subWindow_);
        frame_->activation().requestActivation(*this);
    }
}

void Form::SetFocus() {
    if (!Visible())
        throw Error(ErrorNumber::InvalidProcedureCall); // a hidden form cannot take the focus
    if (subWindow_) {
        subWindow_->raise();
        if (auto* area = subWindow_->mdiArea())
            area->setActiveSubWindow(subWindow_);
    }
    if (frame_)
        frame_->activation().requestActivation(*this, /*explicitFocus=*/true);
}

Form::WindowStates Form::WindowState() const {
    const QWidget* c = container();
    if (c->isMinimized())
        return WindowStates::Minimized;
    if (c->isMaximized())
        return WindowStates::Maximized;
    return WindowStates::Normal;
}

void Form::SetWindowState(WindowStates state) {
    if (state == WindowState())
        return;
    QWidget* c = container();
    const bool hidden = c->isHidden();
    sizing_ = true;
    switch (state) {
    case WindowStates::Normal:
        c->setWindowState(Qt::WindowNoState);
        break;
    case WindowStates::Minimized:
        c->setWindowState(Qt::WindowMinimized);
        break;
    case WindowStates::Maximized:
        c->setWindowState(Qt::WindowMaximized);
        break;
    }
    if (!hidden && subWindow_) {
        // QMdiSubWindow applies a state through show...(); a visible child needs the call.
        if (state == WindowStates::Maximized)
            subWindow_->showMaximized();
        else if (state == WindowStates::Minimized)
            subWindow_->showMinimized();
        else
            subWindow_->showNormal();
    }
    sizing_ = false;
    reportResize();
}

void Form::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    switch (pointer) {
    case HourglassPointer:
        setCursor(Qt::WaitCursor);
        break;
    case 1:
        setCursor(Qt::ArrowCursor);
        break;
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 3:
        setCursor(Qt::IBeamCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

// ---- activation ----

void Form::raiseActivate() {
    Form_Activate();
}
void Form::raiseDeactivate() {
    Form_Deactivate();
}

// ---- unloading ----

bool Form::Unload(UnloadMode mode) {
    if (!loaded_ || unloading_)
        return true;
    bool cancel = false;
    if (mode != UnloadMode::MdiFormClosing) {
        Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
    }
    Form_Unload(cancel);
    if (cancel)
        return false;
    unloading_ = true;
    loaded_ = false;
    QWidget* c = container();
    const bool wasVisible = !c->isHidden();
    if (frame_ && wasVisible)
        frame_->activation().formLeaving(*this);
    c->hide();
    if (frame_ && wasVisible)
        frame_->activation().activateNextAfter(*this);
    Q_EMIT Unloaded(this);
    // The form may be running one of its own handlers (a timer that unloads its window):
    // it is destroyed once control is back in the event loop.
    c->deleteLater();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing the window (its close button, the frame closing a child) is an unload; the
    // form decides itself whether it goes and destroys itself when it does.
    event->ignore();
    if (unloading_)
        return;
    runEventHandler([this] { Unload(UnloadMode::ControlMenu); });
}

Control* Form::namedControl(const QString& name) const {
    // A held control still answers to the name only while it keeps the name, stays a single
    // control and stays on this form.
    const QPointer<Control> held = namedControls_.value(name);
    if (held && held->objectName() == name && held->Index() < 0 && isAncestorOf(held))
        return held;
    const auto controls = findChildren<Control*>(name);
    for (Control* control : controls) {
        if (control->Index() < 0) {
            namedControls_.insert(name, control);
            return control;
        }
    }
    namedControls_.remove(name);
    return nullptr;
}

} // namespace vb
