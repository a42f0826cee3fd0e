// The operands of the electrical fundamentals' worked lines: an entry with every figure it was
// typed with, and an earlier result carried with the figures its step needs, so that a learner
// who works a step from the numbers as printed gets the printed result.
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace fundamentals {

// An entry as a step works with it: every figure it was typed with (0.999, 1.001, 2.1234), the
// page's own text wherever that already reads as the entry (4.70, 100, 1E+30). FormatValue
// would print 0.999 as "1", which a learner would multiply instead.
QString enteredOperand(float value);

// A result restated as a number in its base unit, with as many significant figures as its unit
// text shows (FormatCarried's): 0.000152921 with "152.92µA" reads "0.00015292", where
// FormatCarried alone would keep FormatValue's ten decimals (0.0001529219), more figures than
// the step is worked to.
QString restatedNumber(double value, const QString& resultText);

// A carried value with at least `figures` significant figures, as FormatCarried writes it, but
// rounded to the figures themselves where FormatCarried's text is only a Single's rounding of the
// value (1333.111 for 1333.1111 at seven figures, where FormatCarried keeps 1333.11).
QString operandWithFigures(double value, int figures);

// Whether a step worked out to `worked` gives the printed number `printed`: `worked` rounded to
// the figures `printed` shows reads as it.
bool heldBy(double worked, const QString& printed);

// " = 0.48913 = 489.13mV": a result as a number with the figures its unit text shows, then that
// text.
QString restated(double value, const QString& resultText);

// The same where the text has a prefix or another unit ("= 1000 = 1kW"); a text that already
// reads as the number ("= 3V", "= 0µV") stands alone.
QString restatedWherePrefixed(double value, const QString& resultText);

// "0.0108696 × 45 = 0.48913 = 489.13mV": an earlier result carried into a product with a
// printed factor (an entry), with the fewest figures from the result's own up for which the
// product of the printed numbers gives the restated result.
QString productStep(double carried, const QString& factorText, double result,
                    const QString& resultText);

// The same of a Single result carried: the number it stands for (0.137, not 0.13699999).
QString productStep(float carried, const QString& factorText, double result,
                    const QString& resultText);

// An earlier result carried into a step whose restated result prints as `number`: the fewest
// figures, from `number`'s own up, with which `step(the operand as printed)` gives `number`
// ("I = 6.30/10000.3 = 0.00062998" where 10000 would give 0.00063).
QString carriedToHold(double value, const std::function<double(double printed)>& step,
                      const QString& number);
QString carriedToHold(float value, const std::function<double(double printed)>& step,
                      const QString& number);

// The most figures an operand is carried with: beyond them a double's own digits run out.
inline constexpr int MostStepFigures = 15;

// The fewest significant figures, from `least` up to fifteen, for which `holds(figures)` says
// that the step, worked from operands carried with that many figures, gives its printed result.
int figuresToHold(int least, const std::function<bool(int figures)>& holds);

// A unit formatter of a value in its base unit (FormatCurrent, FormatVoltage...).
using StepUnitFormatter = std::function<QString(double value)>;

// The value's text by the formatter, its number carried with at least `figures` significant
// figures in the prefix the formatter picks: 0.0025532 amps with 5 figures "2.5532mA", where the
// formatter alone prints "2.55mA". A text in exponent form keeps its own figures.
QString unitOperand(double value, const StepUnitFormatter& format, int figures);

// The number a unit text printed for `value` reads as, in the base unit: "2.55mA" of 0.0025532
// is 0.00255. The prefix is the power of a thousand nearest the ratio of the two.
double unitValueAsPrinted(const QString& text, double value);

// A sum of terms printed by the formatter that adds up, as printed, to its printed total: each
// term carried with the fewest figures for which it does ("12mA + 2.5532mA + 2.1429mA =
// 16.70mA", not "12mA + 2.55mA + 2.14mA = 16.70mA", whose terms add to 16.69mA). The terms are
// joined by " + " and followed by " = " and the total's text.
QString sumThatHolds(const QList<double>& terms, double total, const StepUnitFormatter& format);

} // namespace fundamentals
