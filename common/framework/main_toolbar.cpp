// Finding the main window's toolbar among the frame's widgets.
#include "common/framework/main_toolbar.h"

#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/toolbar.h"
#include "platform/values/vb_error.h"

namespace {

// True when the widget sits on one of the frame's forms (a window's own toolbar) rather than
// on the frame itself.
bool isOnAForm(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const vb::Form*>(w) != nullptr)
            return true;
    }
    return false;
}

} // namespace

vb::Toolbar* MainToolbar() {
    vb::MdiForm* frame = nullptr;
    try {
        frame = &vb::forms().frame();
    } catch (const vb::Error&) {
        return nullptr; // no registry, so no frame
    }
    const auto toolbars = frame->findChildren<vb::Toolbar*>(QStringLiteral("Toolbar1"));
    for (vb::Toolbar* toolbar : toolbars) {
        if (!isOnAForm(toolbar))
            return toolbar;
    }
    return nullptr;
}

vb::ToolbarButton& MainToolbarButton(int index) {
    vb::Toolbar* toolbar = MainToolbar();
    if (toolbar == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return toolbar->Buttons(index);
}
