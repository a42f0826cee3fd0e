// What a test of value entry needs: a frame with the real value-entry dialog registered, a
// small topic window whose value buttons and fields behave as every topic window's do, and the
// driver that works the dialog as a user does (click the value button, type, press keypad
// keys and unit buttons, confirm or cancel), which lives with the tools in tools/ui_driver/.
//
//     vb::test::ValueEntryFixture fixture;
//     auto& window = fixture.window();                  // shown, four value pairs
//     window.setInput(0, "C", "Capacitance.", 1e-6f);
//     QVERIFY(vb::test::enterValue(window, 0, "4.7", "nF"));
//     QCOMPARE(window.InputLabel[0].Caption(), "4.70nF");
//
// Message boxes the entry raises are answered through a vb::test::MessageBoxResponder that the
// test sets up before the entry; any box it does not expect fails the test.
#pragma once

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "tests/support/form_fixture.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class InputForm;

namespace vb::test {

// A topic window cut down to its value pairs: SelectButton(i) opens the dialog for the
// keyword of input i, and InputLabel(i) takes the committed value into a Single, limits it
// where a limit is set, and redraws (counted), with IgnoreInputChange handled as topic windows
// handle it.
class ValueEntryWindow : public vb::Form {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ValueEntryWindow"); }

    explicit ValueEntryWindow(int pairs = 4);

    vb::ControlArray<vb::CommandButton> SelectButton;
    vb::ControlArray<vb::Label> InputLabel;

    // Input i: its button caption, quantity keyword, current value and the text its field
    // shows (set as Proc_1 sets it: no value taken, no redraw).
    void setInput(int index, const QString& symbol, const QString& keyword, float value,
                  const QString& fieldText = {});
    // Input i is limited by LimitInput with this limit and mode when a value is entered.
    void setLimit(int index, double limit, std::int16_t mode);

    float value(int index) const { return values_.at(static_cast<std::size_t>(index)); }
    // How often the window redrew, and whether the dialog was loaded at the last value taken.
    int resultsCount() const { return resultsCount_; }
    bool dialogLoadedAtLastChange() const { return dialogLoadedAtLastChange_; }

    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void results();

protected:
    void Form_Load() override;

private:
    struct Limit {
        double limit;
        std::int16_t mode;
    };
    std::vector<QString> keywords_;
    std::vector<float> values_;
    std::vector<std::optional<Limit>> limits_;
    int resultsCount_ = 0;
    bool dialogLoadedAtLastChange_ = false;
};

// The frame and registry with InputForm and ValueEntryWindow listed, the shared state reset,
// and the window open.
class ValueEntryFixture {
public:
    explicit ValueEntryFixture(int pairs = 4);
    ~ValueEntryFixture();

    ValueEntryWindow& window();
    FormFixture host;
};

// The driver of the dialog, under the tests' namespace (see value_entry_driver.h).
using ui_driver::cancel;
using ui_driver::clickValueButton;
using ui_driver::confirm;
using ui_driver::enterNegatedValue;
using ui_driver::enterValue;
using ui_driver::openInputForm;
using ui_driver::pressEnter;
using ui_driver::pressKeypad;
using ui_driver::pressUnit;
using ui_driver::typeKeys;

} // namespace vb::test
