// Start-up scaling of the standard topic-window size and the font step.
#include "common/framework/screen_scaling.h"

#include "common/shared_state.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/mdi_form.h"
#include "platform/values/whole_numbers.h"

namespace {

constexpr std::int16_t StandardTopicWidth = 10875;
constexpr std::int16_t StandardTopicHeight = 8055;
constexpr int MaximumSteps = 5;

} // namespace

void ScaleForMainWindowHeight(double mainWindowHeightTwips) {
    TopicWidth = StandardTopicWidth;
    TopicHeight = StandardTopicHeight;
    for (int step = 0; step < MaximumSteps; ++step) {
        if (mainWindowHeightTwips * 0.75 < TopicHeight)
            return;
        TopicWidth = vb::CInt(TopicWidth * 1.2);
        TopicHeight = vb::CInt(TopicHeight * 1.18);
        FontStep = FontStep + 1;
        // The text procedures have no size step of 1: the first step up is 2.
        if (FontStep == 1)
            FontStep = 2;
    }
}

void ScaleForScreen() {
    ScaleForMainWindowHeight(vb::forms().frame().Height());
}

int ScaleStepsAboveStandard(float fontStep) {
    return fontStep >= 2 ? static_cast<int>(fontStep) - 1 : 0;
}
