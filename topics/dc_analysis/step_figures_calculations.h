// How many figures an operand carried into a worked line needs, so that a learner who works
// the step on a calculator from the numbers as printed arrives at the result as printed.
//
// An operand rounded to the figures its result shows is often not enough: a difference of two
// close terms, a quotient of two rounded numbers or a product of three can move the result by
// a unit of its last digit or more. A page carries the fewest figures that hold, and only where
// no number of figures a double holds will do (a difference that cancels nearly all of its
// terms) works the result from the figures it prints.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// The most figures a carried operand is given: beyond them a double's own rounding shows.
inline constexpr int MostCarriedFigures = 15;

// Whether `worked`, a step worked from its numbers as printed, reads as `printedResult` to
// its last printed digit (within half a unit of it): 7299.27 reads as "7299.27" but not as
// "7300". The result is a number text as FormatValue or FormatCarried print it ("7300",
// "0.00342", "(-9.57E-06)", "2.085004E-07"); a unit after it is not read. A value that is not
// finite reads as "undefined" only.
bool workedGives(double worked, const QString& printedResult);

// A printed result read once, for a search that checks one worked value after another
// against it: isGivenBy(worked) is workedGives(worked, printed).
class PrintedResult {
public:
    explicit PrintedResult(const QString& printed);
    bool isGivenBy(double worked) const;

private:
    QString printed_;
    bool readsUndefined_ = false;
    double halfUnit_ = -1; // half a unit of its last digit; below zero, the text holds no number
    // The number as printed, read at the first finite value checked, as workedGives reads it.
    mutable std::optional<double> value_;
};

// The fewest figures, `least` and up, with which a step's operands, carried with them, give
// the step's printed result: `workedWith(figures)` is the value the step's printed numbers
// give when its operands are carried with `figures` figures. MostCarriedFigures where none
// does.
int figuresThatGive(const QString& printedResult, int least,
                    const std::function<double(int figures)>& workedWith);

// `value`, an earlier result, carried into a step with the fewest figures (at least as many as
// `printedResult` shows, and never fewer than three) that give the step's printed result:
// `step` works the step from the operand as printed.
QString carriedToGive(double value, const QString& printedResult,
                      const std::function<double(double operandAsPrinted)>& step);
// The same of a Single: its number is the one the Single stands for.
QString carriedSingleToGive(float value, const QString& printedResult,
                            const std::function<double(double operandAsPrinted)>& step);

// The value with at least `figures` significant figures: FormatCarried's text, except where
// that is only a Single's rounding of the value (1333.11 for 1333.1111 at seven figures, 24.98
// for 24.98002 at nine): then the value rounded to the figures themselves (1333.111, 24.98002;
// 4.123457E-05 in exponent form), without trailing zeros that are no figures of the rounding.
QString operandRoundedToFigures(double value, int figures);

// The number that restates a result printed as `resultText` (with its prefix and unit) in its
// base unit, with at least as many significant figures as that text shows: FormatCarried's
// text ("1631.94" for "1.63k"), except that below 0.1 it is rounded to those figures
// ("0.00020048" for "200.48µA", where FormatCarried keeps FormatValue's "0.0002004811",
// whose further figures a step worked into it would have to give as well).
QString restatedNumber(double value, const QString& resultText);
// " = number = text", to follow an expression on the same line.
QString restatedEnding(double value, const QString& resultText);

// An entry as a worked line prints it: FormatValue's text (4700, 163.20) where that reads as
// the entry, else the entry with every figure it was typed with (0.999, not 1; 1.405, not
// 1.40), so that a learner works the step from the number the page works with.
QString entryText(float entry);

// A result printed with a prefix and unit ("1.50M", "19.87µA") as a number of the same figures
// in exponent form ("1.50E+06", "1.987E-05"): the figures a step that ends on the prefixed
// result must give, for workedGives and figuresThatGive. Never printed: a learner reads the
// base-unit number plain (restatedNumber).
QString prefixedResultNumber(double value, const QString& resultText);
