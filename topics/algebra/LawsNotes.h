// The topic notes of the laws window, one list of paragraphs per sub-topic.
#pragma once

#include <QStringList>

namespace LawsNotes {

// Holds the reading text for the laws, split by sub-topic into lists in which each QString is one
// paragraph. The lists are inline constants, so every source file that includes the header shares
// one copy. They are filled during start-up, so the initialiser of another global should not read
// them. Long paragraphs are joined from adjacent literals, which is why a piece that continues
// ends with a space.
inline const QStringList Associative = {
    QStringLiteral("The associative law applies to addition and multiplication."),
    QStringLiteral("Values that are added together or multiplied together may be grouped in "
                   "whatever way is most convenient."),
    QStringLiteral("Brackets do not change the answer, but they make an equation easier to "
                   "read. The values inside the brackets are usually worked out first."),
    QStringLiteral("The result of the brackets is then combined with the variable outside "
                   "them.")};

// With the window's starting values 12, 3 and 4, (12 - 3) - 4 is 5 but 12 - (3 - 4) is 13.
inline const QStringList NonAssociative = {
    QStringLiteral("The non-associative law applies to subtraction and division."),
    QStringLiteral("Here the brackets matter, because moving them changes the answer. The "
                   "values inside the brackets must be worked out first."),
    QStringLiteral("Both examples use the same values, yet they give different answers "
                   "depending on where the brackets are placed.")};

inline const QStringList Commutative = {
    QStringLiteral("The commutative law is applied to number addition and multiplication."),
    QStringLiteral("Values may be added or multiplied in any order and the answer is always "
                   "the same."),
    QStringLiteral("Brackets are needed to change the order of working; the values inside them "
                   "are worked out first.")};

// With 12, 3 and 4, a - b - c is 5 while c - b - a is -11.
inline const QStringList NonCommutative = {
    QStringLiteral("The non-commutative law applies to subtraction and division."),
    QStringLiteral("The example expressions give different answers because a, b and c stand "
                   "in a different order in each."),
    QStringLiteral("Take care when writing expressions that hold subtraction or division "
                   "signs."),
    QStringLiteral("When using a calculator, ensure you input your values in the correct "
                   "order.")};

// With 12, 3 and 4, 12 × (3 + 4) and 12 × 3 + 12 × 4 both come to 84.
inline const QStringList Distributive = {
    QStringLiteral("Applying the distributive law is to expand the equation."),
    QStringLiteral("Each variable inside the brackets is multiplied by the variable outside "
                   "the brackets."),
    QStringLiteral("The individual sums are then added."),
    QStringLiteral("Multiplying a sum or a difference by a factor gives the same result as "
                   "multiplying each of its terms by that factor and then adding or "
                   "subtracting.")};

} // namespace LawsNotes
