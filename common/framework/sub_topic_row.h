// One row of a topic window's table of sub-topics: its heading, the procedure that draws it,
// its value pairs (button caption, quantity keyword, variable, formatter, range limit), its
// toolbar buttons, action buttons and topic notes. The window's set-up, redraw, value entry
// and notes read the row of the current sub-topic; a sub-topic without a row matches nothing.
#pragma once

#include "common/framework/value_ref.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Writes a value for its value field: a unit formatter (FormatVoltage), or a lambda without
// captures for one that takes more arguments ([](float v) { return FormatDecimal(v, 0); }).
using ValueFormatter = QString (*)(float value);

// The range an entered value is held to, by LimitInput (limit and mode as LimitInput takes
// them: -1 or 1 at most, 0 or 2 at least, 3 above 0, 4 not below 0).
struct InputLimit {
    double limit = 0;
    std::int16_t mode = 0;
};

// One value of the sub-topic: SelectButton(i) and InputLabel(i), i its place in the row.
struct ValuePair {
    QString caption = {}; // the button's caption: the value's symbol or name
    QString keyword = {}; // the quantity keyword the value-entry dialog is opened with
    ValueRef variable;
    ValueFormatter format = nullptr;
    std::optional<InputLimit> limit = std::nullopt;
};

// Trigger(0) to Trigger(2) in a sub-topic: which are shown, and their captions (an empty
// caption leaves the button's caption as it is).
struct TriggerButtons {
    std::array<bool, 3> shown{};
    std::array<QString, 3> captions{};
};

struct SubTopicRow {
    QString heading = {}; // ends in a full stop; the caption becomes title, ":   ", heading
    std::function<void()> draw = {};
    std::vector<ValuePair> values = {};
    // The toolbar bits (PrintBit | CopyBit | ...) of the sub-topic; none: the window's own.
    std::optional<int> toolbar = std::nullopt;
    TriggerButtons triggers = {};
    QStringList notes = {};     // up to four paragraphs
    double calcboxHeight = 148; // the calculations picture's base height, in pixels
    // The last value pair shown; none: the last of `values` (-1 when there are none).
    std::optional<std::int16_t> lastInput = std::nullopt;
    // The drawing's shift; none: the window's own.
    std::optional<std::int16_t> xOffset = std::nullopt;
    // State the sub-topic takes on at its set-up (a new random exercise, a switch position).
    // Only the set-up runs it, never a redraw, so that resizing, printing and copying show
    // what the screen shows.
    std::function<void()> setUp = {};
    // What a click on Trigger(index) changes; the window redraws afterwards.
    std::function<void(int index)> trigger = {};
};
