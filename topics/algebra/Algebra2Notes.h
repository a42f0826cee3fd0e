// The topic notes of the second algebra window, one set per sub-topic.
#pragma once

#include <QStringList>

namespace Algebra2Notes {

// Holds the notes for four worked examples as lists of text, one list for each example. Adjacent
// literals inside one QStringLiteral join into a single string, so a comma after a closing bracket
// is what separates two notes. The lists are inline, so source files that include this header
// share one object. They are built while the program starts, so code that runs that early should
// not read them.
inline const QStringList Multiplication = {
    QStringLiteral("An example of multiplication with three variables a, b and c, each with a "
                   "whole-number coefficient."),
    QStringLiteral("Brackets are inserted first to expand the expression; then the coefficients "
                   "and the variables are grouped before the final calculation. Mixed variables "
                   "stay separate."),
    QStringLiteral("Brackets keep a multiplication sign from standing next to a minus sign and "
                   "group their contents; the variables stay outside them."),
    QStringLiteral("The minus sign changes the sign of the bracket's contents: positive × "
                   "negative is negative.")};

// The second note gives the result the drawing has to reach. With a = 2 and b = 4, the remaining
// 2ab comes to 16.
inline const QStringList Division = {
    QStringLiteral("An example of squared variables with algebraic division."),
    QStringLiteral("Each side of the division is expanded on its own. A variable found above "
                   "and below the line cancels, which leaves 2 times a times b."),
    QStringLiteral("Leaving out the multiplication signs simplifies it further; values can then "
                   "be put into the simplified formula.")};

// The second note names b and c as the variables that cancel, so it holds only for an expression
// in which they do.
inline const QStringList MultiplicationDivision = {
    QStringLiteral("Simplify with the rules of algebra before any values are given."),
    QStringLiteral("Variables that do not affect the result (here b and c) are removed by "
                   "cancelling above and below the line."),
    QStringLiteral("Once the rules are understood, change the values and check the answer on a "
                   "scientific calculator."),
    QStringLiteral("Don't forget to apply the sign rules.")};

// The cancelling a² ÷ a = a holds for values of a other than 0: with a = 2 it reads 4 ÷ 2 = 2. The
// run of spaces before the bracket belongs to the text.
inline const QStringList FurtherDivision = {
    QStringLiteral("The expression is first expanded and made readable with multiplication "
                   "signs and brackets."),
    QStringLiteral("Then the cancelling above and below the line begins. Note how a² cancels "
                   "across the division sign:          (a² ÷ a = a)"),
    QStringLiteral("Simple values for a and b (2 and 3) give the same answer on every line; a "
                   "different answer means the values were keyed into the calculator in the "
                   "wrong order."),
    QStringLiteral("Modern calculators take a formula as it is written, but simplifying it first "
                   "helps. The equation editor works on the formula with its variables rather "
                   "than with values.")};

} // namespace Algebra2Notes
