// Placing the pop-up panels in the middle of the main window.
#include "shell/panel_centring.h"

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

void CentreOnMainWindow(vb::Form& panel) {
    const vb::MdiForm* frame = panel.frame();
    if (frame == nullptr)
        return;
    // The main window's own position is added, so that the panel is centred on it even when
    // it does not fill the screen from its top-left corner.
    const double top = frame->Top() + (frame->Height() - panel.Height()) / 2;
    const double left = frame->Left() + (frame->Width() - panel.Width()) / 2;
    panel.Move(left, top);
}
