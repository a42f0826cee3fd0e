// The topic notes of the algebra rules window, the same for every step.
#pragma once

#include <QStringList>

namespace AlgebraRulesNotes {

// Supplies the one set of notes that AlgebraRules attaches to its only sub-topic, so the same four
// texts serve the first rule and the full page alike. The word "Twelve" in the first text has to
// agree with AlgebraRules::LastStep, which is 11 because steps count from 0. A further rule
// changes both. The last text is a glossary of the terms used in the others.
inline const QStringList Rules = {
    QStringLiteral("Algebra is a shorthand for numbers. Twelve of its most common forms are "
                   "shown here and expanded, using just two variables, a and b. Enter two whole "
                   "numbers for them, for instance 6 and 7: decimals only confuse."),
    QStringLiteral("An equals sign separates each step of the simplification. Change the "
                   "values, work the answers out by hand and check them with a scientific "
                   "calculator. These forms are worth learning, because they turn up again and "
                   "again in formulae."),
    QStringLiteral("Recognising the shorthand at sight is a great help in solving harder "
                   "problems."),
    QStringLiteral(
        "Equation: a statement that two expressions are equal. Variable: a letter that stands for "
        "a value that can change. Solution: the value of a variable that makes an equation true. "
        "Factors: the numbers or letters multiplied together to form a term. Terms: the parts of "
        "an expression separated by + or - signs. Constant: a fixed number. Coefficient: the "
        "number multiplying a variable, as in 5x². The numeral 5 is the coefficient.")};

} // namespace AlgebraRulesNotes
