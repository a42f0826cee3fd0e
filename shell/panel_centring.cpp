// Placing the pop-up panels in the middle of the main window.
#include "shell/panel_centring.h"

#include "platform/forms/convert.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

#include <QScreen>
#include <algorithm>

void CentreOnMainWindow(vb::Form& panel) {
    const vb::MdiForm* frame = panel.frame();
    if (frame == nullptr)
        return;
    // The main window's own position is added, so that the panel is centred on it even when
    // it does not fill the screen from its top-left corner.
    double top = frame->Top() + (frame->Height() - panel.Height()) / 2;
    double left = frame->Left() + (frame->Width() - panel.Width()) / 2;
    // Always wholly on the screen the main window is on, its top-left corner first.
    if (const QScreen* screen = frame->screen()) {
        const QRect area = screen->availableGeometry();
        const double right = vb::pixelsToTwips(area.right() + 1) - panel.Width();
        const double bottom = vb::pixelsToTwips(area.bottom() + 1) - panel.Height();
        left = std::max(vb::pixelsToTwips(area.left()), std::min(left, right));
        top = std::max(vb::pixelsToTwips(area.top()), std::min(top, bottom));
    }
    panel.Move(left, top);
}
