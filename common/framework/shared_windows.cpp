// The shared pop-up windows by name through the window registry.
#include "common/framework/shared_windows.h"

#include "common/framework/controls_by_name.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/picture_box.h"

// Reaches the shared windows by name through the registry, and the path taken decides whether a
// window gets loaded. Steps that go through SharedWindow check registration first and may load the
// window, so their callers must allow for nullptr.
vb::Form* SharedWindow(const QString& name) {
    vb::FormRegistry& registry = vb::forms();
    if (!registry.isRegistered(name))
        return nullptr;
    return registry.form(name);
}

vb::Form* LoadedSharedWindow(const QString& name) {
    return vb::forms().loaded(name);
}

void HideSharedWindow(const QString& name) {
    if (vb::Form* window = SharedWindow(name))
        window->Hide();
}

void UnloadSharedWindow(const QString& name) {
    vb::forms().unload(name);
}

bool SharedWindowVisible(const QString& name) {
    // Asks only for a window already loaded, so testing visibility does not load one.
    const vb::Form* window = LoadedSharedWindow(name);
    return window != nullptr && window->Visible();
}

vb::PictureBox* SharedWindowPicture(const QString& name) {
    vb::Form* window = SharedWindow(name);
    if (window == nullptr)
        return nullptr;
    return &ControlByName<vb::PictureBox>(window, QStringLiteral("Picture1"));
}
