// Working the program's value-entry dialog as a user does: click a window's value button,
// type into the value box, press keypad keys and unit buttons, confirm or cancel.
//
//     ui_driver::clickValueButton(window, 1);
//     ui_driver::typeKeys("4.7");
//     ui_driver::pressUnit("kOhms");
//     ui_driver::confirm();
#pragma once

#include <QString>

class InputForm;
namespace vb {
class Form;
}

namespace ui_driver {

// The loaded dialog, or nullptr.
InputForm* openInputForm();

// Clicks the window's value button SelectButton(index) and lets the dialog become active.
// Returns the dialog, or nullptr when none opened.
InputForm* clickValueButton(vb::Form& window, int index);
// Types the characters into the dialog's value box as a user does (see text_typing.h;
// "\b" is Backspace). False when the dialog is not open or a character cannot be typed.
bool typeKeys(const QString& keys);
// Presses Enter in the value box.
void pressEnter();
// Clicks the keypad key with this caption ("0".."9", "A".."Z", ".", "-", "Delete"), or the
// unit button with this caption. False when the dialog is not open or the button is missing,
// hidden or disabled.
bool pressKeypad(const QString& caption);
bool pressUnit(const QString& caption);
// Clicks OK or Cancel. False when the dialog is not open.
bool confirm();
bool cancel();

// One whole entry: click the value button, type the keys, click the unit button (when one is
// named) and OK. False when a step could not be made.
bool enterValue(vb::Form& window, int index, const QString& keys, const QString& unit = {});
// The same with the keypad's "-" key pressed before OK: a value made negative as a user makes
// it where the keyboard's "-" is not taken. False also when the dialog offers no "-" key.
bool enterNegatedValue(vb::Form& window, int index, const QString& digits);

} // namespace ui_driver
