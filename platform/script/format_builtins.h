// The script language's formatting functions: FormatNumber, FormatPercent, FormatCurrency and
// FormatDateTime. Numbers are written with "." before the decimals and "," between groups of
// thousands, money in pounds ("£1,234.57"), whatever the machine's language.
#pragma once

#include "evaluator.h"

#include <vector>

namespace vb::script {

std::vector<Builtin> formatBuiltins();

} // namespace vb::script
