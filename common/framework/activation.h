// Activation of topic, calculator and tool windows: which of the main toolbar's seven buttons
// show, the standard topic-window size, the value-field pairs and action buttons of the
// current sub-topic, and the shared set-up of a calculator window.
//
// The procedures work on CurrentForm and reach its controls by name (SelectButton, InputLabel,
// Trigger, TestInput, TestInputBox). Toolbar buttons are switched on by showing them and off by
// hiding them: 1 print, 2 copy, 3 notes, 4 calculations, 5 chart (mask bits 1, 2, 4, 8, 16),
// 6 scale down, 7 scale up.
#pragma once

// Activating a tool window is part of activation: its procedures come with this header.
#include "common/framework/tool_form.h"

#include <QString>
#include <cstdint>

// The toolbar-mask bits of the five buttons that follow a sub-topic's flags.
enum ToolbarBits : int {
    PrintBit = 1,
    CopyBit = 2,
    NotesBit = 4,
    CalcsBit = 8,
    GraphBit = 16,
    AllToolbarBits = 31,
};

// Stores the five button flags as the mask of window `number` (0 to 137; another number is
// error 9 and leaves the masks as they were). Clears CurrentPicture's tool tip first.
void SaveToolbarMask(std::int16_t number);

// Gives CurrentForm the standard size (which redraws it through its resize handler), lays it
// out, sets the five flags from the mask, closes the calculations and notes panels and shows
// buttons 1 to 5 by the flags. On a tool window it only hides the seven buttons. Failing steps
// are skipped.
void ActivateTopicForm(std::int16_t mask);

// The calculators' one-line rights notice, which TestInputBox shows in turn with the example.
QString rightsNotice();

// The shared set-up of a calculator's calculation: clears the flags and the picture, puts
// TestInput first in the tab order and writes the rights notice into TestInputBox.
void SetupToolboxForm();

// Hides the first `count` value-field pairs of CurrentForm, then shows pairs 0 to LastInput,
// and sets LastInput back to 0. Failing steps (pairs the window lacks) are skipped.
void ShowInputButtons(std::int16_t count);

// Enables and shows, or disables and hides, CurrentForm's Trigger(0) to Trigger(2) by the
// three flags. Failing steps are skipped.
void SetTriggerButtons(std::int16_t show0, std::int16_t show1, std::int16_t show2);
