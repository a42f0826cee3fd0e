// The current window: reached through the shared state, set up through its public methods.
#include "contents/current_form.h"

#include "common/framework/public_methods.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/values/vb_error.h"

namespace contents {

vb::Form& currentForm() {
    if (CurrentForm.isNull())
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    return *CurrentForm;
}

void raiseAndSetUpCurrentForm() {
    vb::skipOnError([] { currentForm().ZOrder(0); });
    vb::skipOnError([] { CallProc_1(CurrentForm.data()); });
}

} // namespace contents
