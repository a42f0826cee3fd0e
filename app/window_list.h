// The program's windows, by name, for the window registry.
#pragma once

namespace vb {
class FormRegistry;
}

// Registers every window of the program with its factory. This is the one list of windows:
// the contents, the menus and the shared library open them by these names.
void registerWindows(vb::FormRegistry& registry);
