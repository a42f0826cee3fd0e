// How a window makes itself known to the program's window list. A window's source file ends
// with KORVANE_WINDOW_FACTORY(ClassName), which defines makeClassName(); its subject's
// windows.def names the class once (KORVANE_TOPIC_WINDOW(ClassName)), and the list expands
// into the registry of the program, the probe, the sweep and the tests. The class name is the
// window's registered name.
#pragma once

#include "platform/forms/form.h"

#include <memory>

#define KORVANE_WINDOW_FACTORY(ClassName)                                                      \
    std::unique_ptr<vb::Form> make##ClassName() {                                              \
        return std::make_unique<ClassName>();                                                  \
    }
