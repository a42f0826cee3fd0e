// One clearly visible mark around the control that has the keyboard focus: a 2-pixel frame in a
// colour that stands out on the program's grey and white, the same on every kind of control.
// The style's own focus marks are faint (a dotted line, a pale outline) or missing (an empty
// list), so that the user could not see where Tab went.
#pragma once

class QWidget;

namespace vb {

// From now on the control with the keyboard focus is framed (once per application; the
// application owns what it makes). The frame is a widget named FocusRingName, laid over the
// window's content, letting the mouse through.
void FollowKeyboardFocus();

inline constexpr auto FocusRingName = "keyboardFocusRing";
// The frame's width in pixels.
inline constexpr int FocusRingWidth = 2;

} // namespace vb
