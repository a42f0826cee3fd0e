// The topic notes of the number types window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace NumberTypesNotes {

// Holds the notes that the NumberTypes constructor attaches to its six sub-topics, one constant
// list for each. Their paragraphs explain the same steps as the drawings, so a change to a method
// or an example there may need one here. The suggested 1/6 is also the example that
// DrawRationalNumbers prints.
inline const QStringList RationalNumbers = {
    QStringLiteral("A rational number is one that can be written as a fraction. Its decimal "
                   "equivalent is found by dividing the numerator by the denominator: one half "
                   "is a rational number, 0.5, and one third, 0.333..., never ends."),
    QStringLiteral("The square root of two is an irrational number: its decimal places go on "
                   "without end and never repeat."),
    QStringLiteral("Calculators and computers cannot hold irrational numbers exactly. Their "
                   "registers hold values in base two, and what does not fit is rounded."),
    QStringLiteral("A decimal that goes on for ever cannot be stored, so it is rounded or "
                   "overflows. Try 1/6 and look at how its last place is rounded."),
};

// The loop in the last paragraph, run on 12: 1, 2, 3 and 4 leave no remainder, 5 leaves 2, 6
// leaves none, 7 to 11 leave some, and 12 leaves none, which gives the six factors listed.
inline const QStringList Factors = {
    QStringLiteral("A factor is a number that divides exactly into another number, which is "
                   "then a multiple of it. The natural numbers are the positive whole numbers "
                   "1, 2, 3, 4, 5 and so on."),
    QStringLiteral("Factors serve many purposes, such as simplifying fractions and finding the "
                   "lowest common multiple to give fractions a common denominator."),
    QStringLiteral("The list shown is a starting point: numbers that are not prime can be made "
                   "from their factors in further ways. The factors of 12 are 1, 2, 3, 4, 6 "
                   "and 12."),
    QStringLiteral("All the factors are found by dividing by 1, 2, 3 and so on, and listing "
                   "those that leave no remainder, just as a program loop does."),
};

// The odd ending is necessary but not enough: 9 and 15 are odd and not prime. The number 1 falls
// outside the rule as well, having one factor where a prime has two.
inline const QStringList PrimeNumbers = {
    QStringLiteral("A prime number has just two factors: one and itself."),
    QStringLiteral("To test whether a number is prime, find its factors. If there are more "
                   "than two, it is not a prime number."),
    QStringLiteral("Every prime number except 2 is odd, and ends in 1, 3, 5, 7 or 9."),
};

// The paragraphs are steps in order. For N = 12 the factors are 1, 2, 3, 4, 6 and 12, and the test
// keeps 2 and 3.
inline const QStringList PrimeFactors = {
    QStringLiteral("A prime factor is a factor that is also a prime number."),
    QStringLiteral("First find all the factors of N."),
    QStringLiteral("Then test each factor to see whether it is prime: those that are, are the "
                   "prime factors of N."),
};

// The last paragraph on the window's starting pair: 36 has the larger group, 2, 2, 3, 3, and 30
// has 2, 3, 5. Only the 5 is missing, so the multiple is 36 × 5 = 180.
inline const QStringList LowestCommonMultiple = {
    QStringLiteral("The lowest common multiple is often shortened to LCM."),
    QStringLiteral("Find the prime factors of N1 and N2, and combine them to make each "
                   "number."),
    QStringLiteral("Then find the smallest combination of prime factors that makes both."),
    QStringLiteral("To prove the answer, both combinations are found among the factors of the "
                   "LCM: take the larger group and add only the factors that the other group "
                   "has and it has not."),
};

// There is always one because 1 divides every whole number: 8 and 9 share nothing else, so their
// HCF is 1.
inline const QStringList HighestCommonFactor = {
    QStringLiteral("The highest common factor (H.C.F.) is the largest number that divides "
                   "exactly into each of two or three numbers. There always is one."),
    QStringLiteral("Some textbooks call it the greatest common factor (G.C.F.)."),
    QStringLiteral("Working along the lists of factors, the HCF is the last number found in "
                   "both lists: 12 and 18 share 1, 2, 3 and 6, so their HCF is 6."),
    QStringLiteral("The HCF is most useful in simplifying fractions."),
};

} // namespace NumberTypesNotes
