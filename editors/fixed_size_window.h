// The placing of the editors' fixed-size windows.
#pragma once

namespace vb {
class Form;
}

// Puts the window in the middle of the main window's client area (nothing without one).
void centreInMainWindow(vb::Form& window);

// Gives a window in its normal state its fixed size (in twips) back when the frame changed
// it by more than its rounding of twips to pixels.
void keepFixedSize(vb::Form& window, double width, double height);
