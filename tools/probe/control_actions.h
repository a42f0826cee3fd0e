// A user's steps on a window's named controls, as the probe's command line names them: click
// a control or an option button, drag a slider, type into a text box, choose an item of a list
// or combo box. Each step reaches the control through the mouse and the keyboard, as a user
// does, and fails (with the reason) when the window has no such control shown and enabled.
#pragma once

#include <QString>
#include <optional>

namespace vb {
class Form;
}

namespace probe {

// A control by name, "Label2", or a member of a control array, "Trigger(1)".
struct ControlName {
    QString name;
    std::optional<int> index;

    QString toString() const;
};

// NAME or NAME(INDEX); nothing when the text is neither.
std::optional<ControlName> parseControlName(const QString& text);

// Clicks the shown option button with index `index` (the calculators' method choice).
bool clickOptionButton(vb::Form& window, int index, QString& error);
// Clicks any named control: a button, a label, a picture, an option button, a check box.
bool clickControl(vb::Form& window, const ControlName& control, QString& error);
// Drags the slider's pointer to `value` and lets go: Scroll while it moves, Change after.
bool moveSlider(vb::Form& window, const ControlName& control, int value, QString& error);
// Types the text at the end of the text box's text with key events (see text_typing.h).
bool typeInto(vb::Form& window, const ControlName& control, const QString& text, QString& error);
// Chooses item `item` (from 0) of a combo box from its drop-down list, or of a list box, with
// a click on it.
bool selectItem(vb::Form& window, const ControlName& control, int item, QString& error);

} // namespace probe
