// Reading the system's font configuration beside the start of the application.
#include "platform/forms/font_configuration_preload.h"

#include <fontconfig/fontconfig.h>

namespace vb {

FontConfigurationPreload::FontConfigurationPreload()
    : reader_([] { FcInit(); }) {}

FontConfigurationPreload::~FontConfigurationPreload() {
    wait();
}

void FontConfigurationPreload::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace vb
