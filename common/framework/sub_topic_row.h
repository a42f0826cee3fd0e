// One row of a topic window's table of sub-topics: its heading, the procedure that draws it,
// its value pairs (button caption, quantity, variable, range limit), its toolbar buttons,
// action buttons, the extra controls it shows and its topic notes. The window's set-up,
// redraw, value entry and notes read the row of the current sub-topic; a sub-topic without a
// row matches nothing.
#pragma once

#include "common/framework/quantity.h"
#include "common/framework/value_ref.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TopicWindow;

// Writes a value for its value field: a unit formatter (FormatVoltage), or a lambda without
// captures for one that takes more arguments ([](float v) { return FormatDecimal(v, 0); }).
using ValueFormatter = QString (*)(float value);
// The same for a variable wider than a Single, given the value as it is stored.
using ExactValueFormatter = QString (*)(double value);

// The window's own procedures the table names, as member-function pointers of the window
// (made with `procedure(&OhmsLaw::DrawFindCurrent)`).
using DrawProcedure = void (TopicWindow::*)();
using TriggerProcedure = void (TopicWindow::*)(int index);
using CaptionsProcedure = QStringList (TopicWindow::*)() const;

// A procedure of a concrete window as the table holds it.
template <typename Window, typename Result, typename... Arguments>
auto procedure(Result (Window::*memberFunction)(Arguments...)) {
    return static_cast<Result (TopicWindow::*)(Arguments...)>(memberFunction);
}
template <typename Window, typename Result, typename... Arguments>
auto procedure(Result (Window::*memberFunction)(Arguments...) const) {
    return static_cast<Result (TopicWindow::*)(Arguments...) const>(memberFunction);
}

// An entered value the sub-topic cannot use, corrected: the value in use and one message for
// each change made.
struct CorrectedValue {
    double value = 0;
    QStringList messages = {};
};
using ValueCorrection = CorrectedValue (*)(double entered);

// A range that depends on the window's other values (an input voltage no lower than a Zener
// voltage): the window's procedure, given the pair's index, holds the stored value to it with
// LimitInput, which shows its message and rewrites the field.
using EntryLimitProcedure = void (TopicWindow::*)(int index);

// The range an entered value is held to, by LimitInput (limit and mode as LimitInput takes
// them: -1 or 1 at most, 0 or 2 at least, 3 above 0, 4 not below 0).
struct InputLimit {
    double limit = 0;
    std::int16_t mode = 0;
    // When set, the limit is this value of the window as it stands at the entry (a secondary
    // voltage held to the primary's), and `limit` is not read.
    const float* limitValue = nullptr;

    double limitInForce() const { return limitValue != nullptr ? *limitValue : limit; }
};

// One value of the sub-topic: SelectButton(i) and InputLabel(i), i its place in the row.
struct ValuePair {
    QString caption = {}; // the button's caption: the value's symbol or name
    // Brings the keyword the value-entry dialog is opened with and the field's text.
    Quantity quantity = Quantity::DecimalNumber;
    ValueRef variable;
    // The field's text when it is not the quantity's own (FormatDecimal for a plain number).
    ValueFormatter format = nullptr;
    std::optional<InputLimit> limit = std::nullopt;
    // The field holds a magnitude: a negative entry is refused with the usual range message
    // ("... must be greater than or equal to 0") and the field keeps the value in force.
    bool magnitude = false;
    // Corrects the stored value; each change's message is shown in an "Input changed." box and
    // the field then shows the value in use.
    ValueCorrection correction = nullptr;
    // Applied after `limit`, for a range the window's other values set.
    EntryLimitProcedure limitByWindow = nullptr;
    // Used instead of `format` where a Single would change the value (an eight-digit number).
    ExactValueFormatter exactFormat = nullptr;
    // The bound an entry must exceed, where a value at or below it leaves a shown result with
    // no value (0 for a divisor): such an entry is refused with the usual range message ("...
    // must be greater than 0") and the field keeps the value in force. Checked before `limit`.
    std::optional<double> above = std::nullopt;
    // When set, the bound an entry must exceed is this value of the window as it stands at the
    // entry (a meter's range above its full-scale current), and `above` is not read.
    const float* aboveValue = nullptr;
    // For a value of either sign that divides: an entered 0 is refused the same way ("... must
    // not be 0").
    bool nonZero = false;

    // The text the field shows for the variable's value.
    QString fieldText() const;
};

// Trigger(0), Trigger(1), ... in a sub-topic: which are shown (a button not listed is
// hidden), and their captions (an empty caption leaves the button's caption as it is).
struct TriggerButtons {
    std::vector<bool> shown = {};
    std::vector<QString> captions = {};
};

struct SubTopicRow {
    QString heading = {}; // ends in a full stop; the caption is WindowTitle(title, heading)
    DrawProcedure draw = nullptr;
    std::vector<ValuePair> values = {};
    // The toolbar bits (PrintBit | CopyBit | ...) of the sub-topic; none: the window's own.
    std::optional<int> toolbar = std::nullopt;
    TriggerButtons triggers = {};
    // The action buttons' captions for the window's present state (a switch's "Open S1" or
    // "Close S1"), applied after the set-up and after every redraw; they override the fixed
    // captions of `triggers`.
    CaptionsProcedure triggerCaptions = nullptr;
    // The extra controls the sub-topic shows (by name, as the window registered them with
    // addExtraControl); every other extra control is hidden at its set-up.
    QStringList controls = {};
    QStringList notes = {};     // up to four paragraphs
    double calcboxHeight = 148; // the calculations picture's base height, in pixels
    // The last value pair shown; none: the last of `values` (-1 when there are none).
    std::optional<std::int16_t> lastInput = std::nullopt;
    // The drawing's shift; none: the window's own.
    std::optional<std::int16_t> xOffset = std::nullopt;
    // The drawing's vertical scale; none: the window's own.
    std::optional<float> yScale = std::nullopt;
    // State the sub-topic takes on at its set-up (a new random exercise, a switch position).
    // Only the set-up runs it, never a redraw, so that resizing, printing and copying show
    // what the screen shows.
    DrawProcedure setUp = nullptr;
    // What a click on Trigger(index) changes; the window redraws afterwards.
    TriggerProcedure trigger = nullptr;
    // The value panel (and the caption panel beside it) is shown; a sub-topic without values
    // or buttons may hide it, and the picture takes the room.
    bool valuePanel = true;
};
