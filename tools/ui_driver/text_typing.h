// Typing text into a widget as a user does. A character a keyboard has a key for (the
// printable characters of Latin-1, and Backspace, Tab, Enter and Escape) arrives as a key
// press and release; any other printable character (the euro sign, other scripts, a
// replacement character standing for bytes that were no UTF-8) arrives as the text an input
// method commits. Other control characters come from no key and no input method: they
// cannot be typed.
//
//     if (const auto bad = ui_driver::untypeableCharacter(text))
//         ... refuse the text ...
//     ui_driver::typeText(lineEdit, text);
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ui_driver {

// The first character of the text that cannot be typed, or nothing when all of it can.
std::optional<QChar> untypeableCharacter(const QString& text);

// Types the text into the widget, one key (or one committed character) at a time. Before
// each one, `goOn` (when given) says whether to carry on, so that a key that closes the
// window ends the typing. False, typing nothing, when the text holds a character that
// cannot be typed.
bool typeText(QWidget* widget, const QString& text, const std::function<bool()>& goOn = {});

} // namespace ui_driver
