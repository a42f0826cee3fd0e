// A value of a unit quantity written with the figures it was entered with: the text a value
// field shows and the operand a worked line prints for an entry.
#pragma once

#include <QString>
#include <functional>

// A unit formatter of a value in its base unit: FormatResistance, FormatVoltage...
using UnitFormatter = std::function<QString(double value)>;

// The unit formatter's text of `value` ("1k", "10V", "4.70k") where that reads as the value
// itself; otherwise its prefix and unit with every figure the value was typed with, so that
// the field and the worked line show the number the calculator works with:
//   1001 ohms "1k" -> "1.001k"    9.995 volts "10V" -> "9.995V"    0.999 ohms "1R" -> "0.999R"
//   999.996 ohms "1k" -> "999.996R" (the prefix of the value, not of its rounding)
//   4700 ohms "4.70k" stays        a value with no decimal of fifteen figures or fewer (a
//   result carried into a field) shows seven: 159.154943 Hz "159.1549Hz"
// A unit that is another power of ten of the value's takes the figures too (12345.37cm
// "123.45m" -> "123.4537m"); a minute or an hour takes them where they end (4050s "1.13hours"
// -> "1.125hours"), and otherwise the value reads in the unit it is held in (12345s
// "3.43hours" -> "12345s", 90s "1.50mins" stays). A value so tiny that its figures would stand
// behind more zeros than a double has figures is written in exponent form with them
// (1.175494E-38°, not 0.000...0011754943°). A text in exponent form, or in any other unit, is
// returned as it is.
QString withEnteredFigures(double value, const UnitFormatter& format);

// The value a unit text reads as in its base unit, given the value it was written from (which
// fixes the prefix's power of a thousand): "10V" of 9.995 is 10, "999.50µA" of 0.0009995 is
// 0.0009995, "2.55mA" of 0.0025532 is 0.00255. A step worked from a printed operand takes this.
double valueAsShownIn(const QString& formatted, double value);

// A number without a unit, with the figures it was entered with: 1.001 reads "1.001", where
// FormatValue reads "1"; 4.7 reads "4.70" as FormatValue has it.
QString enteredNumber(double value);

// The fewest significant figures, from `least` up to fifteen, with which a step worked from
// operands carried with them holds: `holds(figures)` says whether it does. An earlier result
// carried into a step takes them (FormatCarried(value, figures)), so that a learner who types
// the operands as printed gets the printed result, and no operand is longer than that needs.
int figuresToHoldStep(int least, const std::function<bool(int figures)>& holds);
