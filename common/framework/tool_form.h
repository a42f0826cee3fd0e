// Tool windows (calculators, editors, the workbench, the chart window and the contents): the
// windows that have no topic toolbar actions, and hiding the main toolbar's seven buttons for
// them. Both activation and layout ask this before they touch a window.
#pragma once

#include <cstdint>

// Hides toolbar buttons 1 to 7.
void ToolbarButtonsOff();

// The activation of a calculator, editor, the workbench or the contents window: YScale 1 and
// all seven buttons hidden.
void ActivateToolForm();

// True (-1) when CurrentForm is a calculator ("TB_" names), the chart window or one of the
// editors (names compared exactly, case included); it then hides the seven buttons.
std::int16_t IsToolForm();
