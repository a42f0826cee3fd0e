// Topic windows by position, checked against the window registry.
#include "contents/topic_windows.h"

#include "platform/forms/form_registry.h"
#include "platform/values/vb_error.h"

namespace contents {

std::optional<ContentsTarget> openableTarget(int position) {
    const std::optional<ContentsTarget> target = dispatchPosition(position);
    if (!target)
        return std::nullopt;
    try {
        if (!vb::forms().isRegistered(target->window.toString()))
            return std::nullopt;
    } catch (const vb::Error&) {
        return std::nullopt; // no registry: no window can open
    }
    return target;
}

bool opensRegisteredWindow(int position) {
    return openableTarget(position).has_value();
}

} // namespace contents
