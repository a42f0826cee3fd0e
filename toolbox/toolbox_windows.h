// Every calculator of the program, as the toolbox folders' windows.def files list them.
#pragma once

#include <QStringList>

namespace vb {
class FormRegistry;
} // namespace vb

// Adds every calculator to the registry under its name.
void addToolboxWindows(vb::FormRegistry& registry);

// The names of every calculator, in the folders' order.
QStringList toolboxWindowNames();
