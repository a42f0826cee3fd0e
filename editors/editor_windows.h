// The editors and the programming workbench, as the program lists them.
#pragma once

namespace vb {
class FormRegistry;
} // namespace vb

// Adds every finished editor window to the registry under its name.
void addEditorWindows(vb::FormRegistry& registry);
