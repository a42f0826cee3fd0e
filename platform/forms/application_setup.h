// Process-wide settings every Korvane process (program, tests, tools) starts with.
#pragma once

namespace vb {

// C locale for all number reading and writing, and the font substitutions that map the
// fonts the windows ask for ("Comic Sans MS", "Arial") to the fonts installed here.
// Call once, after the QApplication exists.
void configureApplication();

// True when Qt can open a window: a display, a Wayland socket or an explicit platform.
bool hasUsableDisplay();

} // namespace vb
