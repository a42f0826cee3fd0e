// Calls of the public methods by name on the current window.
#include "common/framework/public_methods.h"

#include "platform/values/vb_error.h"

#include <QObject>

// Each call by name goes through one lookup of the window's PublicMethods side, made before the
// method runs: a null window raises error 91, and a window of a class without that interface
// raises error 438.
static PublicMethods& methodsOf(QObject* window) {
    if (window == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    auto* methods = dynamic_cast<PublicMethods*>(window);
    if (methods == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    return *methods;
}

void CallProc_1(QObject* window) { methodsOf(window).Proc_1(); }
void CallResults(QObject* window) { methodsOf(window).results(); }
void CallTheoryButton(QObject* window) { methodsOf(window).TheoryButton(); }
