// Setting and restoring the shared drawing context around a piece of drawing.
#include "common/framework/drawing_context.h"

#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"

// Saves the four shared drawing values in the initialiser list, before the body overwrites them,
// and the destructor writes them back; nested contexts therefore have to end in reverse order.
DrawingContext::DrawingContext(vb::Form* form, vb::PictureBox* picture, std::int16_t xOffset,
                               float yScale)
    : previousForm_(CurrentForm)
    , previousPicture_(CurrentPicture)
    , previousXOffset_(XOffset)
    , previousYScale_(YScale) {
    CurrentForm = form;
    CurrentPicture = picture;
    XOffset = xOffset;
    YScale = yScale;
}

DrawingContext::~DrawingContext() {
    // The saved pointers are QPointers, so a window destroyed in the meantime is restored as null,
    // not as a dangling address.
    CurrentForm = previousForm_;
    CurrentPicture = previousPicture_;
    XOffset = previousXOffset_;
    YScale = previousYScale_;
}
