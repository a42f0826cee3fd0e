// Script text that stands for a value: what the algebra editor sends back to the engine as
// "R1 = ..." so that a line's result reaches R1 to R8 as the value itself, of the same type and
// to the last bit, not as the rounded text its result label shows.
#pragma once

#include "platform/script/script_value.h"

#include <QString>

// The literal (or conversion of a literal) that evaluates to `value`: Empty, Null, True, False,
// CInt(5), CLng(70000), CSng(0.1), CDbl(0.3333333333333333), CDate(46000.5), "a ""quoted"" text"
// (characters that cannot stand in a literal joined in with Chr). Arrays, objects and numbers
// beyond the Double range have no literal: Type mismatch (13) or Overflow (6).
QString scriptLiteral(const vb::ScriptValue& value);
