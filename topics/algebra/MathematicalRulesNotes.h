// The topic notes of the mathematical rules window, one list of paragraphs per sub-topic.
#pragma once

#include <QStringList>

namespace MathematicalRulesNotes {

// Holds the paragraphs that the MathematicalRules constructor hands to its sub-topics, one list
// for each. They are plain constants with no values written in, so they must stay true for
// whatever the user enters. Signs such as × and ± stand in the literals directly, so the source
// has to be read as UTF-8.
inline const QStringList SignRules = {
    QStringLiteral("Numbers carry one of two signs, plus or minus. Where no sign is shown, the "
                   "number is taken to be positive."),
    QStringLiteral("When multiplying or dividing, two equal signs give a positive answer and "
                   "two different signs give a negative answer."),
    QStringLiteral("Enter values that try the four sign combinations in turn: (+)(+), (-)(-), "
                   "(+)(-) and (-)(+)."),
    QStringLiteral("It is good practice to put negative numbers in brackets, so that two signs "
                   "never stand side by side: 5 × -6 = -30 is better written 5 × (-6) = (-30).")};

// The 0 named here is the one DrawIdentityAddition writes after x in its first line and before x
// in its second.
inline const QStringList IdentityAddition = {
    QStringLiteral("An identity is a value that leaves any other value unchanged when combined "
                   "with it: x + 0 = x."),
    QStringLiteral("For addition the identity is 0, whereas for multiplication it is 1.")};

inline const QStringList IdentityMultiplication = {
    QStringLiteral("Multiplying value of n by 1 always leaves the value of n unchanged.")};

// DrawInverseAddition shows this with the user's x and the same number with its sign changed.
inline const QStringList InverseAddition = {
    QStringLiteral("A value added to its inverse, which is its negative, cancels to zero.")};

// The product of 1 holds for any n but 0, which has no reciprocal; DrawInverseMultiplication shows
// vb::UndefinedText for it.
inline const QStringList InverseMultiplication = {
    QStringLiteral("The reciprocal of n is found by dividing n into 1, or with the reciprocal "
                   "key of a calculator. The reciprocal multiplied by n is always 1."),
    QStringLiteral("For a negative n the sign rule applies: a negative times a negative is "
                   "positive, so the answer is still 1.")};

// More than one outcome means that a pair of values can make two statements true. For 5 and 3 both
// > and >= hold; for 4 and 4 both >= and <= do.
inline const QStringList Inequalities = {
    QStringLiteral("Inequalities use the relational operators > < >= and <=, which compare two "
                   "expressions. They are written like equations, with the inequality sign in "
                   "place of the equals sign."),
    QStringLiteral("Enter the two values: a correct statement shows TRUE and an incorrect one "
                   "FALSE. One inequality can have more than one outcome."),
    QStringLiteral("The number line makes the relation of the two values plain, which helps "
                   "most when both values are negative."),
    QStringLiteral("Negative numbers are those below zero, and decimal parts lie between 0 and ±1. "
                   "The number line of the calculations shows that a negative amount is always "
                   "less than zero or a positive one. The equation editor can test further "
                   "inequalities, which give TRUE or FALSE.")};

} // namespace MathematicalRulesNotes
