// What the main window's toolbar buttons do: print, copy, notes, calculations, chart, scale
// down and scale up, on the current window.
#pragma once

// Runs the action of toolbar button 1 to 7 on CurrentForm.
void ToolbarAction(int button);
