// Process-wide settings every Korvane process (program, tests, tools) starts with.
#pragma once

namespace vb {

// C locale for all number reading and writing, and the installed faces that stand in for the
// fonts the windows ask for ("Comic Sans MS", "Arial"; useInstalledFaces). Call once, after
// the QApplication exists and, where the program reads the font configuration beside its
// start (FontConfigurationPreload), after that has finished.
void configureApplication();

// True when Qt can open a window: a display, a Wayland socket or an explicit platform.
bool hasUsableDisplay();

} // namespace vb
