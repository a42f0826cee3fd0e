// Writing a value field from a drawing without entering it again.
#include "topics/arithmetic/drawn_field.h"

#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/values/vb_error.h"

void writeDrawnField(vb::Label& field, const QString& text) {
    if (field.Caption() == text)
        return;
    const std::int16_t ignoring = IgnoreInputChange;
    IgnoreInputChange = True;
    vb::skipOnError([&] { field.SetCaption(text); });
    IgnoreInputChange = ignoring;
}
