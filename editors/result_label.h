// The editors' result labels: a value shown whole beside its expression. A number too wide for
// the label is written with fewer significant digits, never cut, and its exponent always shows.
// A text (a date, a word, a truth value) too wide for the label is fitted as every shrinking
// label fits its caption: in smaller type down to the smallest legible size, then ended with
// "…" and whole in the label's tool tip. Nothing is cut without a mark.
#pragma once

#include "platform/script/script_value.h"

#include <QString>

namespace vb {
class Label;
} // namespace vb

// The text the label is given for the value after `prefix` (" = " in the graph editor): a
// number as wide as the label allows at its own size; a text, a truth value or a date as the
// value's own text, which the label fits.
QString ResultText(const vb::Label& label, const vb::ScriptValue& value,
                   const QString& prefix = {});

// Whether the text fits the label's width at the label's own font.
bool FitsLabel(const vb::Label& label, const QString& text);

// Sets the label's caption to `prefix` and the result text; the label shrinks a text or marks
// it, with its whole caption in the tool tip.
void ShowResult(vb::Label& label, const vb::ScriptValue& value, const QString& prefix = {});

// A value field or a result label: its text in the middle of its box, across and down, as the
// topic windows' values stand.
void CentreInBox(vb::Label& label);
