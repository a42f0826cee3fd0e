// The topic notes of the introductory algebra window, one set of four paragraphs per
// sub-topic.
#pragma once

#include <QStringList>

namespace Algebra0Notes {

// Supplies the explanatory prose for the algebra window as constant lists of strings, with no
// logic of its own. A list element is one paragraph: the adjacent quoted pieces inside a
// QStringLiteral are joined by the compiler, so a piece that continues needs its trailing space or
// two words run together. The lists are inline variables, so several sources can include this
// header and still share one object per list. They are built during static initialisation, so a
// global elsewhere should not count on them in its own constructor. In this first set, sides of
// 100 and 75 give c = 350 and d = 7500.
inline const QStringList PerimeterAndArea = {
    QStringLiteral("Algebra expresses quantities and the relationships between them as a string "
                   "of letters and numbers."),
    QStringLiteral("A formula states a problem so that it can be reorganised or simplified; here "
                   "the perimeter and area of a rectangle or square. Once simplified, it serves "
                   "every similar problem."),
    QStringLiteral("The two variables are a and b. The perimeter c adds the four sides, two of "
                   "length a and two of length b; the area d is width a times height b. Values "
                   "are applied only at the end."),
    QStringLiteral("The perimeter expression simplifies into a more familiar form; the area "
                   "expression needs no simplification. By convention multiplication signs are "
                   "left out.")};

// The cancelling in the third paragraph works only if N1 and N4 enter the sum with opposite signs.
// With N1 = N4 = 5, N2 = 10 and N3 = 4, that side comes to 14, and the other side must come to 14
// as well.
inline const QStringList BalancedEquation = {
    QStringLiteral("An equation is two expressions joined by an equals sign: they must balance."),
    QStringLiteral("The aim is to simplify each expression into its basic terms so that the "
                   "equation balances."),
    QStringLiteral("Give N1 and N4 the same value and they cancel, leaving the sum of N2 and N3. "
                   "The sides balance again only when the same is done on the other side."),
    QStringLiteral("Enter the same expressions in the algebra editor, with variables in place of "
                   "the constants N1, N2 and so on, and find values that differ between the two "
                   "expressions but still balance the equation.")};

// The count of twelve in the text goes with Algebra0::LastRule, which is 11 because the steps
// count from 0; change both together. The superscript in 5x² is not ASCII, so the compiler must
// read this file as UTF-8 or the character is garbled.
inline const QStringList ShorthandRules = {
    QStringLiteral("The rules let equations be simplified and solved without knowing the values. "
                   "Algebra is a kind of number shorthand; twelve common forms are shown with "
                   "their expansion."),
    QStringLiteral("An equals sign separates each simplification. Change the values, work the "
                   "answers by hand, check them on a calculator and learn to recognise each "
                   "form."),
    QStringLiteral("Terms. Expression: for example 2ab^2 + bc + d, ^ being the computer sign for "
                   "an exponent. Equation: two expressions joined by an equals sign. Variables: "
                   "the letters that stand for values."),
    QStringLiteral("Solution: solving x / 25 = 4 gives x = 100. Term: a part of an expression "
                   "between its signs. Constant: a fixed number. Coefficient: the number that "
                   "multiplies a variable, as in 5x². The numeral 5 being the coefficient.")};

// Precedence changes results: 2 + 3 * 4 is 14, where plain left-to-right working would give 20.
// Multiplication and division rank equally, so 12 / 3 * 2 is 8, not 2.
inline const QStringList OrderOfOperations = {
    QStringLiteral("The order in which operations are carried out is agreed by convention, so "
                   "that an expression always gives the same answer."),
    QStringLiteral("Calculators and programs follow the same order (precedence), though some "
                   "very early calculators do not."),
    QStringLiteral("Brackets are worked first, left to right within, each a small "
                   "sub-expression that could be replaced by its value. ^ stands for an "
                   "exponent."),
    QStringLiteral("Multiplication and division, then addition and subtraction, are carried out "
                   "left to right as they come; the commutative and associative rules apply. "
                   "Square roots are treated like brackets and fractions are divisions. Each "
                   "line can be evaluated in the algebra editor: every stage must give the same "
                   "answer.")};

// The last paragraph relies on the layout of the drawing, addition above and subtraction below, so
// swapping the two equations means rewording it. For example, a + 4 = 10 loses 4 on both sides to
// give a = 6, while a - 4 = 10 gains 4 to give a = 14.
inline const QStringList AdditionEquations = {
    QStringLiteral("The simplest equations use addition and subtraction. Whatever is done to one "
                   "side of the equals sign must be done to the other."),
    QStringLiteral("The aim is the variable on one side, usually the left, and the numbers on "
                   "the right; its value is found only after simplification."),
    QStringLiteral("Adding or subtracting the same value on both sides lets terms that combine "
                   "to zero cancel. The operation to use is usually the opposite of the one in "
                   "the equation."),
    QStringLiteral("The upper (addition) equation is simplified by subtraction and the lower "
                   "(subtraction) one by addition. With constants and variables together, deal "
                   "with the numbers first.")};

// Dividing 4a = 20 by 4 gives a = 5, and multiplying a / 4 = 5 by 4 gives a = 20. The method holds
// only for a coefficient other than zero, since neither division has a meaning otherwise.
inline const QStringList MultiplicationEquations = {
    QStringLiteral("Multiplication and division equations must balance too: the same operation "
                   "is applied to both sides."),
    QStringLiteral("The same variables or numbers above and below the line cancel, so that the "
                   "wanted variable is isolated, usually on the left."),
    QStringLiteral("N1 is a coefficient with a fixed relation to a. Here the coefficients and "
                   "constants can be changed: coefficients stay coefficients when divided, "
                   "multiplied or cancelled, while variables can take any value."),
    QStringLiteral("A multiplication equation is solved by dividing before cancelling, a "
                   "division equation by multiplying.")};

// The 5y and 6y here are fixed text, unrelated to the exercise the window draws afresh. They add
// to 11y, while 5y - 6y is treated as 5y + (-6y) and gives -y.
inline const QStringList LikeTerms = {
    QStringLiteral("Only like terms can be added or subtracted: a for apples and b for bananas "
                   "make f for fruit."),
    QStringLiteral("A term combines coefficients and variables. 5y and 6y are like terms, and so "
                   "are constants. By convention multiplication signs are left out."),
    QStringLiteral("Coefficients combine when they stand alone or with a common variable. "
                   "Subtraction is turned into addition by the rules for signed numbers."),
    QStringLiteral("This topic only simplifies the expression before values are applied; it "
                   "does not solve it.")};

// The paragraphs follow the order of the working: 5a + 10 = 3a + 16 becomes 5a = 3a + 6, then 2a =
// 6, then a = 3. Equal coefficients on both sides would leave nothing to divide by. The rounding
// advice matters for answers such as 3a = 1, where entering 0.33 gives 0.99 on the left, so an
// exact comparison fails.
inline const QStringList ComplexEquation = {
    QStringLiteral("The aim is the value of a that satisfies both sides."),
    QStringLiteral("The constants are moved to the right by subtracting and cancelling; then "
                   "the terms in a are gathered on the left."),
    QStringLiteral(" Finally a is isolated by dividing both sides by its coefficient."),
    QStringLiteral("When the solution is tested in the algebra editor, rounding may show the "
                   "balance as FALSE. Then evaluate the two sides separately and compare them: "
                   "a small imbalance is acceptable. Some combinations of N1 to N6 admit no near "
                   "balance; the defaults are the best start.")};

} // namespace Algebra0Notes
