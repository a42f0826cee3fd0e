// The editors' result labels: a value shown whole beside its expression. A number too wide for
// the label is written with fewer significant digits, never cut, and its exponent always shows.
// A text (a date, a word, a truth value) too wide for the label is shown at a smaller size of
// the label's font, half a point at a time, as value boxes shrink their captions; one still too
// wide at the smallest size ends in "…" and the label's tool tip holds it whole. Nothing is cut
// without a mark.
#pragma once

#include "platform/script/script_value.h"

#include <QFont>
#include <QString>

namespace vb {
class Label;
} // namespace vb

// The text the label shows for the value after `prefix` (" = " in the graph editor): a number
// as wide as the label allows; a text, a truth value or a date as the value's own text, ended
// with "…" where even the smallest size of the label's font cannot hold it.
QString ResultText(const vb::Label& label, const vb::ScriptValue& value,
                   const QString& prefix = {});

// Whether the text fits the label's width at the label's own font.
bool FitsLabel(const vb::Label& label, const QString& text);

// The text, or its start ended with "…", that `prefix` followed by it fits the label at the
// smallest size a label shrinks its caption to.
QString FittedLabelText(const vb::Label& label, const QString& text, const QString& prefix = {});

// Sets the label's caption to `prefix` and the result text, shrinking the text's font where it
// needs it; the tool tip holds the whole text when the caption had to end in "…", and nothing
// otherwise.
void ShowResult(vb::Label& label, const vb::ScriptValue& value, const QString& prefix = {});

// The largest size of `font`, from its own size down in half points to `smallestPoints`, at
// which the text is no wider than `room` pixels; `smallestPoints` when none is.
double FittedPoints(const QFont& font, const QString& text, double room, double smallestPoints);
