// The editors' result labels: a value shown whole beside its expression. A number too wide for
// the label is written with fewer significant digits, never cut, and its exponent always shows.
#pragma once

#include "platform/script/script_value.h"

#include <QString>

namespace vb {
class Label;
} // namespace vb

// The text the label shows for the value after `prefix` (" = " in the graph editor): a number
// as wide as the label allows; a text, a truth value or a date as the value's own text.
QString ResultText(const vb::Label& label, const vb::ScriptValue& value,
                   const QString& prefix = {});

// Whether the text fits the label's width.
bool FitsLabel(const vb::Label& label, const QString& text);

// Sets the label's caption to `prefix` and the result text.
void ShowResult(vb::Label& label, const vb::ScriptValue& value, const QString& prefix = {});
