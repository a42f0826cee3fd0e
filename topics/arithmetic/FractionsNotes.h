// The topic notes of the fractions window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace FractionsNotes {

// Supplies the explanatory paragraphs of the fractions window as eight constant lists, one for
// each of its drawings; nothing is computed here. Being inline, each list is a single object
// however many files include the header. The texts lean on what the pictures show, such as n1 and
// d1, Step 2, the pies and the green strip, so a change to a drawing may call for a change here.
// Later paragraphs build on earlier ones, so their order matters.
inline const QStringList ProperImproper = {
    QStringLiteral("A fraction is written as one number above another with a dividing line "
                   "between them, the numerator above and the denominator below. It stands for "
                   "part of a whole. A fraction is either proper or improper."),
    QStringLiteral("The numerator counts the parts you have and the denominator the parts that "
                   "make up the whole: 3/4 is three of the four quarters of a whole. A fraction "
                   "is also a division, the numerator divided by the denominator."),
    QStringLiteral("An improper fraction, whose numerator is larger than its denominator, can be "
                   "written as a mixed number. A decimal becomes a fraction by removing its "
                   "decimal point and writing the digits over 1 followed by as many zeros as "
                   "there were decimal places."),
    QStringLiteral("To simplify a fraction, divide the numerator and the denominator by their "
                   "highest common factor (see the topic on common factors and multiples). "
                   "Equal terms simplify to 1, and some fractions cannot be simplified any "
                   "further."),
};

// The two ways of simplifying reach the same terms. In 20/30, dividing by the highest common
// factor 10 gives 2/3 at once, while dividing by 2 and then by 5 passes through 10/15 first.
inline const QStringList MixedNumbers = {
    QStringLiteral("A mixed number has a whole-number part and a fractional part, as 4 and "
                   "5/8."),
    QStringLiteral("To simplify it, leave the whole part as it is and divide the numerator and "
                   "the denominator of the fractional part by their highest common factor."),
    QStringLiteral("Alternatively divide both again and again by 2, 5, 10 and so on, checking "
                   "each time that no remainder is left."),
    QStringLiteral("Mixed numbers are added and subtracted by working on the whole parts and the "
                   "fractional parts separately. To multiply or divide them, change them into "
                   "improper fractions first."),
};

// The second paragraph scales both terms by one factor. For 2/5 + 1/8 the common denominator is
// 40, so 2 becomes 16 (times 8), 1 becomes 5 (times 5), and the sum is 21/40.
inline const QStringList Addition = {
    QStringLiteral("A fraction is entered as its numerator and then its denominator. Fractions "
                   "can only be added once their denominators are the same."),
    QStringLiteral("Find the lowest common denominator of d1 and d2, the smallest number both "
                   "divide into. Each numerator is multiplied by the same factor as its "
                   "denominator, so that the value of each fraction stays the same."),
    QStringLiteral("An improper result is written as a mixed number by dividing the numerator "
                   "by the denominator and keeping the remainder over the denominator. The pies "
                   "show the parts being added."),
    QStringLiteral("Fractions can be added in any order, so a third fraction is added by "
                   "entering the result as n1 and d1 and the next fraction as n2 and d2."),
};

// Cross-multiplying needs no search for the lowest denominator, but can leave larger terms, hence
// the closing paragraph on cancelling. For 3/4 - 1/6 it gives 18/24 - 4/24 = 14/24, which cancels
// to 7/12.
inline const QStringList Subtraction = {
    QStringLiteral("As for addition, the denominators must first be made the same."),
    QStringLiteral("One way is to use the product of the two denominators, cross-multiplying the "
                   "numerators: each numerator is multiplied by the other fraction's "
                   "denominator."),
    QStringLiteral("Then cancel down (simplify) the result to its lowest terms, always doing the "
                   "same above and below the line."),
};

// The last two paragraphs are one worked example and must stay together and in this order. The
// fourth takes its two halves and the numbers of children from the third, and its sums from the
// 1000 pounds.
inline const QStringList Multiplication = {
    QStringLiteral("Write both fractions over one dividing line as in Step 2, multiply the "
                   "numbers above the line and the numbers below it, then simplify until no "
                   "common divisor is left."),
    QStringLiteral("The multiplication is also shown as a drawing: the bar is the first "
                   "fraction, and the green strip the second fraction of one of its parts."),
    QStringLiteral("Two people win 1000 pounds and share it equally, so each has half. One has "
                   "two children and the other three, and each shares their half among their "
                   "children."),
    QStringLiteral("A child of the first has 1/2 × 1/2 = 1/4 of the win, 250 pounds; a child of "
                   "the second has 1/2 × 1/3 = 1/6 of the win, about 166.67 pounds."),
};

// These paragraphs are successive steps. For 2/5 ÷ 1/8 the second fraction becomes 8/1, the line
// reads (2 × 8) / (5 × 1), and the result is 16/5.
inline const QStringList Division = {
    QStringLiteral("Dividing is the inverse of multiplying."),
    QStringLiteral("Turn the second fraction upside down (take its reciprocal) and change the "
                   "division sign into a multiplication sign."),
    QStringLiteral("Write it out again as in Step 2, which is now a multiplication."),
    QStringLiteral("Multiply, and simplify the result."),
};

// For 2/5 the division gives 0.4; for the improper 5/4 it gives 1.25, whose 1 is the whole-number
// part named in the last paragraph.
inline const QStringList ToDecimals = {
    QStringLiteral("Divide the numerator by the denominator."),
    QStringLiteral("The result is the decimal equivalent of the fraction."),
    QStringLiteral("An improper fraction gives a whole-number part as well."),
};

// The example runs from a percentage to a fraction, the closing rule the other way: 1/4 is 0.25,
// and 0.25 times 100 is 25%.
inline const QStringList ToPercentages = {
    QStringLiteral("Percentages are fractions, or ratios, expressed another way: as parts of a "
                   "hundred."),
    QStringLiteral("For example 25% is a quarter: 25/100 simplified is 1/4."),
    QStringLiteral("Find the decimal equivalent of the fraction and multiply it by 100."),
};

} // namespace FractionsNotes
