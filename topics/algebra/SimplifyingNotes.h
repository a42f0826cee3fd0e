// The topic notes of the simplifying window: one set for removing brackets, one for
// factorising.
#pragma once

#include <QStringList>

namespace SimplifyingNotes {

// Fixed note texts kept as two inline lists, so every source file that includes them shares one
// object of each. A comma starts a new note, while adjacent quoted pieces inside one
// QStringLiteral join into a single string, so a comma put between them would break the literal
// instead of wrapping it.
inline const QStringList RemovingBrackets = {
    QStringLiteral("Brackets are removed by multiplying out everything they enclose."),
    QStringLiteral("Enter simple whole numbers for the variables: decimal or negative values "
                   "only confuse. Follow each line from left to right."),
    QStringLiteral("The lines on the left simplify the expression step by step in algebraic "
                   "form; the lines on the right show the same steps with your values. Check "
                   "them with a calculator, or with pencil and paper."),
    QStringLiteral("The distributive law: multiplying a sum or a difference by a factor is the "
                   "same as multiplying each of its terms by that factor.")};

// Two notes: the first spans two source lines but is one entry.
inline const QStringList Factorising = {
    QStringLiteral("Factorising simplifies an expression by bringing brackets in: a factor "
                   "common to every term is taken outside the brackets."),
    QStringLiteral("Enter whole numbers for each example and follow the working through.")};

} // namespace SimplifyingNotes
