// The frame of a multiple-document program: a main window whose client area holds the
// child forms, with a menu bar, a place for a toolbar above the client area, cascade
// arrangement, a window-list menu, and the frame's own load, click, resize and unload
// handlers. The program's main window derives from it.
#pragma once

#include "platform/forms/form.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace vb {

class ActivationTracker;

class MdiForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MdiForm(const QString& name = QStringLiteral("MDIForm1"));
    ~MdiForm() override;

    QString Name() const { return objectName(); }
    // The frame's own caption. The title bar shows it, followed by " - [" and the caption of
    // the child in front while that child is maximised.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // Outer position and size, and the size of the client area that holds the children,
    // in twips.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    Form::WindowStates WindowState() const;

    // Runs MDIForm_Load unless the frame is loaded already.
    void Load();
    bool isLoaded() const { return loaded_; }
    // Loads the frame and shows it maximised.
    void Show();
    // Arranges the visible children in cascade.
    void Cascade();
    // The active child form, or nullptr.
    Form* ActiveForm() const;

    // Takes ownership of a form: a child goes into the client area (hidden until shown), a
    // pop-up becomes a tool window in front of the frame. Returns the adopted form.
    Form* adopt(std::unique_ptr<Form> form);

    // Puts a toolbar along the top of the client area (takes ownership) and keeps it: the
    // program reaches it through toolbar() at every set-up, never by searching for it.
    void setToolbar(QWidget* toolbar);
    QWidget* toolbar() const { return toolbar_; }
    // Makes a menu the window list: below its own items it lists the open children by
    // caption, checks the active one, and activates the one the user picks.
    void setWindowListMenu(QMenu* menu);

    QMdiArea* mdiArea() const { return mdiArea_; }
    ActivationTracker& activation() const { return *activation_; }

Q_SIGNALS:
    // Emitted when the frame has been unloaded: the program ends.
    void Unloaded();

protected:
    virtual void MDIForm_Load() {}
    virtual void MDIForm_Click() {}
    virtual void MDIForm_Resize() {}
    virtual void MDIForm_QueryUnload(bool& cancel, Form::UnloadMode mode) {
        Q_UNUSED(cancel);
        Q_UNUSED(mode);
    }
    virtual void MDIForm_Unload(bool& cancel) { Q_UNUSED(cancel); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Gives the title bar the caption, with the child in front named while it is maximised.
    void updateTitle();
    bool unloadChildren();
    void keepChildrenInsideClientArea();
    void fillWindowList();

    QMdiArea* mdiArea_;
    QWidget* toolbarSlot_;
    QPointer<QWidget> toolbar_;
    QPointer<QMenu> windowListMenu_;
    QList<QAction*> windowListActions_;
    ActivationTracker* activation_;
    QString caption_;
    // The control that had the keyboard focus last in each child.
    QHash<const QMdiSubWindow*, QPointer<QWidget>> focusedInChild_;
    bool loaded_ = false;
    bool unloaded_ = false;
};

} // namespace vb
