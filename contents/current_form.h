// CurrentForm as the contents window and the search steps use it after opening a position.
#pragma once

namespace vb {
class Form;
}

namespace contents {

// The current window; error 91 when there is none.
vb::Form& currentForm();

// Brings the current window to the front and calls its Proc_1, which sets it up for its
// sub-topic and draws it. Each of the two steps is skipped when it fails (no current window,
// a window without Proc_1).
void raiseAndSetUpCurrentForm();

} // namespace contents
