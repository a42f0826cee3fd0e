// Placing the pop-up panels (notes, calculations, chart) in the middle of the main window.
#pragma once

class QWidget;

namespace vb {
class Form;
} // namespace vb

// Moves the panel so that it stands centred on the main window, by the outer sizes of both.
// Without a main window the panel stays where it is.
void CentreOnMainWindow(vb::Form& panel);

// Moves the panel so that it stands centred over the window that opened it (a child window of
// the main window, say), wholly on that window's screen.
void CentreOverWindow(vb::Form& panel, const QWidget& window);
