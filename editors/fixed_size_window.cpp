#include "editors/fixed_size_window.h"

#include "platform/forms/form.h"
#include "platform/forms/mdi_form.h"
#include "platform/values/vb_error.h"

#include <cmath>

namespace {

// A twip or two off is the frame's rounding to pixels, not a change of size.
constexpr double SizeTolerance = 30; // twips

} // namespace

void centreInMainWindow(vb::Form& window) {
    if (const vb::MdiForm* main = window.frame()) {
        vb::skipOnError([&] {
            window.Move((main->Width() - window.Width()) / 2,
                        (main->Height() - window.Height()) / 2);
        });
    }
}

void keepFixedSize(vb::Form& window, double width, double height) {
    if (window.WindowState() != vb::Form::WindowStates::Normal)
        return;
    if (std::abs(window.Width() - width) > SizeTolerance ||
        std::abs(window.Height() - height) > SizeTolerance)
        vb::skipOnError([&] { window.Move(window.Left(), window.Top(), width, height); });
}
