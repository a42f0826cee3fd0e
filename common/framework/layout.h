// The layout of a topic window: the picture and the two panels fitted to the window, the
// picture's logical drawing space (701 units wide, 405 + 4 x FontStep high with the value
// panel shown, 420 without), and the size of the calculations picture.
#pragma once

// Fits CurrentForm's Picture1, Panel3D1 and SSPanel1 to the window's inner size and shows
// toolbar buttons 6 and 7. A tool window is left alone (its toolbar buttons are hidden).
// Failing steps (a missing control, a window too small) are skipped. Never draws.
void LayoutTopicForm();

// Sizes CurrentForm's value panel (Panel3D1) to the controls it shows and fits the caption
// panel (SSPanel1) beside it. The layout does it at each resize; a set-up that shows or hides
// value fields or action buttons does it again. Nothing happens while the value panel is
// hidden or on a window without the two panels.
void FitValueAndCaptionPanels();

// Sizes CurrentForm's Calcbox from the base height its sub-topic has just given it: as it is
// on small screens, twice as tall with the same logical height on large ones (FontStep 1 up).
void SizeCalcBox();
