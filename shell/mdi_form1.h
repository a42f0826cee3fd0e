// The main window: the frame that holds the program's child windows, with the menus, the
// seven-button toolbar, the start-up sequence and shut-down.
#pragma once

#include "platform/forms/mdi_form.h"

#include <QKeySequence>
#include <functional>

class MenuArray;
class QAction;
class QMenu;
namespace vb {
class MenuBarKeyboard;
class Toolbar;
} // namespace vb

class MDIForm1 : public vb::MdiForm {
    Q_OBJECT
public:
    MDIForm1();

    // Public methods of the main window.
    void Toolbar1_ButtonClick(int index);
    // Shows the contents window in front and captions it with the program title.
    void LoadContentsList();

    // Enables the menu items whose windows are registered and disables the others; the
    // menus call it each time they open, so an item comes alive once its window is listed.
    void updateMenuAvailability();

    // The steps of "<" and "Search   >" through the contents, which the contents provide
    // (the main window does not know the contents); the two items are unavailable until given.
    void setSearchSteps(std::function<void()> searchBack, std::function<void()> searchForward);

    // The toolbar (buttons 1 to 7) and the menus.
    vb::Toolbar* Toolbar1;
    QMenu* EditorsMenu;
    MenuArray* editor;
    QMenu* ToolBoxMenu;
    QMenu* menu2;
    MenuArray* toolsubmenu3;
    MenuArray* Menu3;
    MenuArray* toolsubmenu2;
    QMenu* otherMenu;
    MenuArray* othersubmenu;
    QAction* ContentsMenu;
    QMenu* WinMenu;
    MenuArray* CasWindows;
    MenuArray* InfoSubMenu;
    QAction* Sponsor;
    QAction* SearchBack;
    QAction* SearchForward;
    // Ctrl+Q quits the program; Ctrl+P and Ctrl+C print and copy as toolbar buttons 1 and 2
    // do; F10 opens the first menu.
    QAction* QuitAction;
    QAction* PrintKeyAction;
    QAction* CopyKeyAction;
    QAction* MenuKeyAction;
    // The menu bar worked from the keyboard (F10 gives it the keyboard).
    vb::MenuBarKeyboard* MenuKeyboard;

protected:
    void MDIForm_Load() override;
    void MDIForm_Click() override;
    void MDIForm_Resize() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    void buildToolbar();
    void buildMenus();
    void buildKeys();
    QAction* addButtonKey(int button, QKeySequence::StandardKey key);
    void buttonKeyPressed(int button);
    void editor_Click(int index);
    void toolsubmenu3_Click(int index);
    void toolsubmenu2_Click(int index);
    void othersubmenu_Click(int index);
    void ContentsMenu_Click();
    void CasWindows_Click(int index);
    void InfoSubMenu_Click(int index);
    void Sponsor_Click();

    std::function<void()> searchBack_;
    std::function<void()> searchForward_;
    vb::Form::WindowStates stateAtLastResize_ = vb::Form::WindowStates::Normal;
};
