// Reaching a window's controls by their names, as the common library reaches the controls of
// whichever window is current: a single control by name, an element of a control array by
// name and index.
#pragma once

#include "platform/forms/control.h"
#include "platform/values/vb_error.h"

#include <QString>

class QObject;

// The control named `name` on the window. No window is error 91; a window without such a
// control is error 438.
vb::Control& ControlByName(const QObject* window, const QString& name);
// Element `index` of the window's control array `name`. No window is error 91; an array the
// window lacks, or an index that names no element, is error 340.
vb::Control& ControlByName(const QObject* window, const QString& name, int index);

// The same, as a control of a given kind; a control of another kind is error 438.
template <typename T>
T& ControlByName(const QObject* window, const QString& name) {
    auto* control = qobject_cast<T*>(&ControlByName(window, name));
    if (control == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    return *control;
}

template <typename T>
T& ControlByName(const QObject* window, const QString& name, int index) {
    auto* control = qobject_cast<T*>(&ControlByName(window, name, index));
    if (control == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    return *control;
}
