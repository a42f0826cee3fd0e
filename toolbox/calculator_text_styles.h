// The text styles of the calculators' note pictures: a formula in bold, and the larger bold
// of the DC calculators' formulas. Their remarks are RemarkText.
#pragma once

#include "common/drawing/text_style.h"

inline constexpr TextStyle FormulaText = boldText(Black);
inline constexpr TextStyle LargeFormulaText = boldText(Black, 10);
// A rule written out in words, bold like a formula.
inline constexpr TextStyle RuleText = FormulaText;
