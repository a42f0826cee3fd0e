// The main window's toolbar, as the frame keeps it.
#include "common/framework/main_toolbar.h"

#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/toolbar.h"
#include "platform/values/vb_error.h"

vb::Toolbar* MainToolbar() {
    vb::MdiForm* frame = nullptr;
    try {
        frame = &vb::forms().frame();
    } catch (const vb::Error&) {
        return nullptr; // no registry, so no frame
    }
    // Every set-up shows and hides the toolbar's buttons several times: the frame holds the
    // toolbar, so reaching it costs the same however many windows are open.
    return qobject_cast<vb::Toolbar*>(frame->toolbar());
}

vb::ToolbarButton& MainToolbarButton(int index) {
    vb::Toolbar* toolbar = MainToolbar();
    if (toolbar == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return toolbar->Buttons(index);
}
