// What Copy copies once a pop-up panel leaves the screen.
#pragma once

#include <cstdint>

class QWidget;

// Watches a panel of a copy kind (ActiveWindowKind 1 calculations, 2 notes, 3 chart): once it
// is hidden or closed while it was the panel looked at last, Copy goes back to the topic's
// picture, so that Copy copies what is on screen. A hide the window system makes on its own
// (the main window minimised with its panels) changes nothing.
void ForgetPanelWhenHidden(QWidget& panel, std::int32_t kind);
