// Placing the pop-up panels in the middle of the main window.
#include "shell/panel_centring.h"

#include "platform/forms/convert.h"
#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"

#include <QScreen>
#include <algorithm>

namespace {

// Puts the panel's middle at the middle of an area of the screen (in twips), keeping the panel
// wholly on the screen given, its top-left corner first.
void centreOn(vb::Form& panel, double left, double top, double width, double height,
              const QScreen* screen) {
    double panelLeft = left + (width - panel.Width()) / 2;
    double panelTop = top + (height - panel.Height()) / 2;
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        const double right = vb::pixelsToTwips(area.right() + 1) - panel.Width();
        const double bottom = vb::pixelsToTwips(area.bottom() + 1) - panel.Height();
        panelLeft = std::max(vb::pixelsToTwips(area.left()), std::min(panelLeft, right));
        panelTop = std::max(vb::pixelsToTwips(area.top()), std::min(panelTop, bottom));
    }
    panel.Move(panelLeft, panelTop);
}

} // namespace

void CentreOnMainWindow(vb::Form& panel) {
    const vb::MdiForm* frame = panel.frame();
    if (frame == nullptr)
        return;
    // The main window's own position is added, so that the panel is centred on it even when
    // it does not fill the screen from its top-left corner.
    centreOn(panel, frame->Left(), frame->Top(), frame->Width(), frame->Height(), frame->screen());
}

void CentreOverWindow(vb::Form& panel, const QWidget& window) {
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    centreOn(panel, vb::pixelsToTwips(corner.x()), vb::pixelsToTwips(corner.y()),
             vb::pixelsToTwips(window.width()), vb::pixelsToTwips(window.height()),
             window.screen());
}
