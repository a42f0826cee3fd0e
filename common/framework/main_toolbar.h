// The main window's toolbar (Toolbar1, buttons 1 to 7) as the library's activation and layout
// procedures reach it.
#pragma once

namespace vb {
class Toolbar;
class ToolbarButton;
} // namespace vb

// The toolbar the frame that holds the program's windows was given (Toolbar1), or nullptr when
// there is no frame or the frame has no toolbar.
vb::Toolbar* MainToolbar();

// Button `index` (1 to 7) of the main toolbar. No toolbar is error 91; an index outside the
// toolbar's buttons is the toolbar's own error.
vb::ToolbarButton& MainToolbarButton(int index);
