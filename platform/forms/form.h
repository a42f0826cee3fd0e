// A form of the original runtime: a window with a name and caption, geometry in twips,
// modeless Show and Hide, and the load, activation, resize and unload handlers.
//
// A form is either a child window in the frame's MDI client area or a pop-up window in
// front of the frame; it says which when it is constructed. The frame (vb::MdiForm) adopts
// it; the window registry (vb::FormRegistry) creates and loads the single default instance.
#pragma once

#include "platform/forms/control.h"

#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

namespace vb {

class MdiForm;

class Form : public QWidget, public ScaleUnits {
    Q_OBJECT
public:
    enum class Kind { Child, PopUp };
    // The coordinate units of the form's controls and of ScaleWidth and ScaleHeight.
    enum class ScaleModes { Twips = 1, Pixels = 3 };
    enum class WindowStates { Normal = 0, Minimized = 1, Maximized = 2 };
    // Why a form is being unloaded, as the query handler receives it.
    enum class UnloadMode { ControlMenu = 0, Code = 1, MdiFormClosing = 4 };
    // Mouse pointers the program uses.
    static constexpr int DefaultPointer = 0;
    static constexpr int HourglassPointer = 11;

    Form(const QString& name, Kind kind);
    ~Form() override;

    QString Name() const { return objectName(); }
    Kind kind() const { return kind_; }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);

    // Outer position and size in twips (position within the MDI client area for a child,
    // on the screen for a pop-up). Setting the size raises Form_Resize before returning.
    // A minimised or maximised form refuses a new position or size (error 384).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double left);
    void SetTop(double top);
    void SetWidth(double width);
    void SetHeight(double height);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    // Inner size in the form's scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    ScaleModes ScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleModes mode) { scaleMode_ = mode; }
    double twipsPerUnit() const override;

    // Loads the form (runs Form_Load) unless it is loaded already.
    void Load();
    bool isLoaded() const { return loaded_; }
    // Shows the form modeless (loading it first) and makes it the active form.
    void Show();
    void Hide();
    // Brings the form to the front (position 0) or sends it behind its siblings (1).
    void ZOrder(int position = 0);
    // Makes the form the active window of the program (error 5 when it is not shown).
    void SetFocus();
    bool Visible() const;
    void SetVisible(bool visible);
    WindowStates WindowState() const;
    void SetWindowState(WindowStates state);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    // A form that is not sizable has a fixed size: it offers no minimise or maximise button
    // and its border cannot be dragged; the program still sizes it through the setters.
    bool Sizable() const { return sizable_; }
    void SetSizable(bool sizable);

    // Runs Form_QueryUnload (not when the frame closes: it asked every child first) and
    // Form_Unload and, unless one cancels, closes and destroys the form; false when cancelled.
    bool Unload(UnloadMode mode = UnloadMode::Code);

    // The frame that adopted the form, and the window that holds it on screen: the
    // MDI sub-window of a child, the form itself for a pop-up or a form without a frame.
    MdiForm* frame() const;
    QWidget* container() const;
    QMdiSubWindow* subWindow() const { return subWindow_; }

    // The form's control named `name` that is not an element of a control array, or nullptr.
    // Found once among the child widgets and then held: the layout reaches the same few
    // controls at every set-up, and a window holds hundreds of widgets.
    Control* namedControl(const QString& name) const;

Q_SIGNALS:
    // Emitted once the form is unloaded, before it is destroyed.
    void Unloaded(vb::Form* form);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(bool& cancel, UnloadMode mode) {
        Q_UNUSED(cancel);
        Q_UNUSED(mode);
    }
    virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
    // Escape pressed in a pop-up: closes it as its close box does, unless the form answers
    // Escape otherwise (a dialog's Cancel).
    virtual void EscapePressed();

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepareDrawingSurface();
    friend class MdiForm;
    friend class ActivationTracker;

    void attach(MdiForm* frame, QMdiSubWindow* subWindow);
    void raiseActivate();
    void raiseDeactivate();
    // Raises Form_Resize unless the inner size is the one reported last (or always, when forced).
    void reportResize(bool force = false);
    void refuseWhileMinimisedOrMaximised() const;
    QSize frameExtra() const;
    void resizeOuter(int widthPx, int heightPx);
    // A child back in its normal state gets the size last given to it (a sub-window restored
    // by the client area may otherwise come back as a bare title bar) and is kept inside the
    // visible client area.
    void restoreNormalGeometry();
    void keepInsideClientArea();
    // Gives the window on screen the border that Sizable asks for.
    void applyBorder();

    Kind kind_;
    ScaleModes scaleMode_ = ScaleModes::Twips;
    QPointer<MdiForm> frame_;
    QPointer<QMdiSubWindow> subWindow_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool shownOnce_ = false;
    bool sizing_ = false; // a setter is resizing: it reports the resize itself
    bool sizable_ = true;
    QSize lastReportedSize_;
    QSize normalOuterSize_; // the child's outer size in pixels, as the setters last gave it
    int mousePointer_ = DefaultPointer;
    mutable QHash<QString, QPointer<Control>> namedControls_;
};

} // namespace vb
