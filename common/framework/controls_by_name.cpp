// Controls found by name among a window's child widgets.
#include "common/framework/controls_by_name.h"

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <QObject>

namespace {

// Finds a window's controls by name, throwing rather than returning null, so callers can use the
// reference at once; both lookups pass this null check first.
void requireWindow(const QObject* window) {
    if (window == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
}

} // namespace

vb::Control& ControlByName(const QObject* window, const QString& name) {
    requireWindow(window);
    if (const auto* form = qobject_cast<const vb::Form*>(window)) {
        if (vb::Control* control = form->namedControl(name))
            return *control;
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    }
    const auto controls = window->findChildren<vb::Control*>(name);
    for (vb::Control* control : controls) {
        // A negative index marks a control outside any array, so array elements that share the
        // name are passed over.
        if (control->Index() < 0)
            return *control;
    }
    throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
}

vb::Control& ControlByName(const QObject* window, const QString& name, int index) {
    requireWindow(window);
    // The search also reaches controls nested inside other containers. A missing array gives an
    // empty list and ends in the same error as a missing index.
    const auto controls = window->findChildren<vb::Control*>(name);
    for (vb::Control* control : controls) {
        if (control->Index() == index)
            return *control;
    }
    throw vb::controlArrayElementMissing(index);
}
