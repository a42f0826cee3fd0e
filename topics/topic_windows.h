// Every topic window of the program, as the subjects' windows.def files list them.
#pragma once

#include <QStringList>

namespace vb {
class FormRegistry;
} // namespace vb

// Adds every topic window to the registry under its name.
void addTopicWindows(vb::FormRegistry& registry);

// The names of every topic window, in the subjects' order.
QStringList topicWindowNames();
