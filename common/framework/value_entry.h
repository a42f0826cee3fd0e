// Opening the value-entry dialog for a window's value button, and limiting an entered value
// to its range with a message and the value field rewritten.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// Opens InputForm for CurrentForm's value button SelectButton(index): shows the dialog
// without blocking, captions its frame after the button, clears the preview, sets the heading
// to the quantity keyword (which sets up the unit buttons), empties the value box and gives it
// the focus. A dialog still open from another entry is unloaded first, without writing.
// The window finds the button among its controls by the name "SelectButton" and its
// index; no such control is error 340, no CurrentForm error 91.
void OpenInputForm(const QString& quantityType, std::int16_t index);

// The same steps for an opener whose value buttons are not a SelectButton array (table cells
// of an editor): the frame takes the given caption.
void OpenInputFormCaptioned(const QString& frameCaption, const QString& quantityType);

// The number the dialog's value box holds, read as the windows read it: the number the text
// begins with, in the base unit of the keyword; 0 (what a freshly loaded box reads) when the
// dialog is not loaded, without loading it. A number beyond the Double range is error 6.
double InputFormValue();

// Checks an entered value against a limit and corrects it when it fails. Modes:
//   -1, 1  passes when |value| <= |limit|; else becomes limit or -limit by its sign
//   0      passes when |value| >= |limit|; else becomes limit (0 or positive) or -limit
//   2      passes when |value| >= |limit|; else becomes limit
//   3      passes when value > 0; else becomes 0 (limit 0)
//   4      passes when value >= 0; else becomes 0
// A value that fails sets IgnoreInputChange, is written back, is shown in a message box
// titled "Input range limited." and is written into CurrentInputLabel, formatted by the
// keyword the dialog's heading holds. The message says what the value was held to: "Your
// input value is out of range and has been restricted to " the limit, in every mode. A
// Single is compared with the limit as a Single holds it, so that the limit itself passes. A
// value that passes, a value that is not a number and an unknown mode change nothing.
void LimitInput(float& value, double limit, std::int16_t mode);
void LimitInput(double& value, double limit, std::int16_t mode);
// What LimitInput would make of `value`, with no message and nothing written: the value it is
// held to, or nothing when it passes.
std::optional<double> LimitedInput(double value, double limit, std::int16_t mode);
// Whole-number variables: a correction that does not fit the type is error 6.
void LimitInput(std::int16_t& value, double limit, std::int16_t mode);
void LimitInput(std::int32_t& value, double limit, std::int16_t mode);

// Holds a value to a range that need not lie either side of 0 (low <= high, both in the
// variable's type): a value outside becomes the nearer end, with the message and the field
// rewrite of mode -1 ("... has been restricted to "). A Single is compared with the ends as a
// Single holds them. A value inside, or not a number, changes nothing.
void LimitInputBetween(float& value, double low, double high);
void LimitInputBetween(double& value, double low, double high);
void LimitInputBetween(std::int16_t& value, double low, double high);
void LimitInputBetween(std::int32_t& value, double low, double high);

// Whether an entered value must be refused because it is not above the limit: a value that by
// itself leaves a result with no value (a zero divisor, the logarithm of 0) has no nearest value
// to be corrected to, as LimitInput corrects. When it must, shows the usual range message
// titled "Input range limited." ("Your input value is out of range and must be greater than 0",
// a limit other than 0 written by the dialog's keyword) and sets IgnoreInputChange; the caller
// puts the value in force back and rewrites the field with it. A value that is not a number is
// left to the caller, as LimitInput leaves it.
bool RefuseUnlessAbove(double value, double limit);

// The same for a value of either sign that divides: an entered 0 is refused with "Your input
// value is out of range and must not be 0".
bool RefuseZero(double value);

// The same for a field that holds a magnitude: a negative entry is refused with "Your input
// value is out of range and must be greater than or equal to 0", never made positive unsaid.
bool RefuseNegative(double value);

// The same for a field whose variable holds whole numbers only (turns, a count, a gain): an
// entry with a fraction is refused with "This value is taken in whole numbers only: please
// enter it without a fraction." titled "Input not accepted.", never rounded unsaid to another
// value (6.5 to 6, or 0.4 to 0). A value that is not a number is left to the caller.
bool RefuseFraction(double value);
