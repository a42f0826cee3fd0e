// Placing the pop-up panels (notes, calculations, chart) in the middle of the main window.
#pragma once

namespace vb {
class Form;
} // namespace vb

// Moves the panel so that it stands centred on the main window, by the outer sizes of both.
// Without a main window the panel stays where it is.
void CentreOnMainWindow(vb::Form& panel);
