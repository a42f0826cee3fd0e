// The frame a pop-up asks the window manager for: a title and a close button, nothing else.
#pragma once

class QWidget;

namespace vb {

// Asks for a frame without minimise and maximise buttons for a top-level pop-up (a dialog, a
// message box, a panel), before it is first shown. Qt's frame hints already ask for none, but
// some window managers (openbox among them) draw both on every dialog whatever those hints
// say; none of them draws them on a window typed a toolbar, one torn off its main window, whose
// title and close button stay. The type that goes with the window's flags (dialog, utility)
// follows for those that do not know it. A pop-up minimised all the same is undone by the
// frame's PopUpMinimiseGuard.
void AskForDialogFrame(QWidget& popUp);

// Gives a modal dialog the program opens for a window (a file dialog, the print dialog) the
// frame of the program's own dialogs: kept in front of the main window (`owner`'s top-level),
// a title and a close button, neither minimise nor maximise. Call before it is first shown.
void GiveDialogFrame(QWidget& dialog, QWidget* owner);

} // namespace vb
