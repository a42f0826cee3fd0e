// The standard topic-window size and the font step, chosen once at start-up from the height
// of the main window.
#pragma once

// Sets TopicWidth, TopicHeight and FontStep for the main window's height: starting from
// 10875 x 8055 twips, the size grows by 1.2 x 1.18 (and FontStep by a step) while three
// quarters of the main window's height still hold the size reached, at most five times.
void ScaleForScreen();

// The same, for a main window of the given height in twips.
void ScaleForMainWindowHeight(double mainWindowHeightTwips);

// How many steps larger than the standard size a window drawn at `fontStep` is: 0 at the
// standard size, and one for each step up since (the first step goes to font step 2).
int ScaleStepsAboveStandard(float fontStep);
