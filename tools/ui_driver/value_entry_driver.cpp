// Working the value-entry dialog as a user does.
#include "tools/ui_driver/value_entry_driver.h"

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "shell/input_form.h"
#include "tools/ui_driver/pending_events.h"
#include "tools/ui_driver/text_typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ui_driver {

namespace {

// The click goes to the QPushButton inside the control, which must exist. No events are run here,
// so a caller that expects a window to open or close calls runPendingEvents itself.
void click(vb::CommandButton& button) {
    QTest::mouseClick(button.findChild<QPushButton*>(), Qt::LeftButton);
}

// Visibility is judged relative to the button's own window, so a button hidden by itself or by a
// container is refused even when the window as a whole is not on screen.
bool clickable(const vb::CommandButton* button) {
    return button != nullptr && button->isVisibleTo(button->window()) && button->Enabled();
}

} // namespace

// Every step asks for the dialog again instead of keeping a pointer, because a key or a click may
// have closed it since.
InputForm* openInputForm() {
    return InputForm::loadedInstance();
}

InputForm* clickValueButton(vb::Form& window, int index) {
    const auto buttons = window.findChildren<vb::CommandButton*>(QStringLiteral("SelectButton"));
    for (vb::CommandButton* button : buttons) {
        if (button->Index() == index) {
            click(*button);
            // The dialog is looked up only after the events have run, so that whatever the click
            // queued has been delivered.
            runPendingEvents();
            return openInputForm();
        }
    }
    return nullptr;
}

// True means that typing began, not that all the keys arrived: typing also ends with true when a
// key closes the dialog.
bool typeKeys(const QString& keys) {
    InputForm* dialog = openInputForm();
    if (dialog == nullptr)
        return false;
    // A key (Enter) may close the dialog: the keys after it go nowhere.
    return typeText(dialog->InputValue->findChild<QLineEdit*>(), keys,
                    [] { return openInputForm() != nullptr; });
}

void pressEnter() {
    if (InputForm* dialog = openInputForm())
        QTest::keyClick(dialog->InputValue->findChild<QLineEdit*>(), Qt::Key_Return);
    runPendingEvents();
}

// The first key with exactly this caption decides: if it is hidden or disabled the result is false
// and no later key is tried.
bool pressKeypad(const QString& caption) {
    InputForm* dialog = openInputForm();
    if (dialog == nullptr)
        return false;
    for (int key = 0; key < InputForm::DigitKeyCount; ++key) {
        vb::CommandButton& button = dialog->Digits[key];
        if (button.Caption() == caption) {
            if (!clickable(&button))
                return false;
            click(button);
            return true;
        }
    }
    return false;
}

bool pressUnit(const QString& caption) {
    InputForm* dialog = openInputForm();
    if (dialog == nullptr)
        return false;
    // The unit buttons are numbered from 1, unlike the keypad keys, which start at 0.
    for (int index = 1; index <= 3; ++index) {
        vb::CommandButton* button = dialog->MultOption(index);
        if (button->Caption() == caption) {
            if (!clickable(button))
                return false;
            click(*button);
            return true;
        }
    }
    return false;
}

bool confirm() {
    InputForm* dialog = openInputForm();
    if (dialog == nullptr)
        return false;
    click(*dialog->OK);
    runPendingEvents();
    return true;
}

bool cancel() {
    InputForm* dialog = openInputForm();
    if (dialog == nullptr)
        return false;
    click(*dialog->Cancel);
    runPendingEvents();
    return true;
}

bool enterValue(vb::Form& window, int index, const QString& keys, const QString& unit) {
    if (clickValueButton(window, index) == nullptr)
        return false;
    typeKeys(keys);
    if (!unit.isEmpty() && !pressUnit(unit))
        return false;
    return confirm();
}

bool enterNegatedValue(vb::Form& window, int index, const QString& digits) {
    if (clickValueButton(window, index) == nullptr)
        return false;
    typeKeys(digits);
    // The sign is pressed after the digits. Without a usable "-" key the entry is cancelled, so no
    // dialog stays open holding the positive value.
    if (!pressKeypad(QStringLiteral("-"))) {
        cancel();
        return false;
    }
    return confirm();
}

} // namespace ui_driver
