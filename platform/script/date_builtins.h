// The script language's date and time functions (Date, Now, DateAdd, DateDiff, DatePart,
// DateSerial, Weekday, MonthName, CDate, ...) and their named constants (vbSunday, ...).
#pragma once

#include "evaluator.h"

#include <utility>
#include <vector>

namespace vb::script {

std::vector<Builtin> dateBuiltins();
std::vector<std::pair<QString, ScriptValue>> dateConstants();

} // namespace vb::script
