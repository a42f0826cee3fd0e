// The topic notes of the number conversion window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace NumberConversionNotes {

// Holds the explanatory text of the number conversion window as five separate string lists, one
// for each kind of conversion. Each QStringLiteral is one paragraph: the quoted pieces inside it
// are joined by the compiler, so a piece needs its own trailing space, and a comma starts a new
// paragraph. The lists are inline constants, so files that include the header share one copy of
// each.
inline const QStringList Rounding = {
    QStringLiteral("Decimal places are the figures after the decimal point. Rounding a number "
                   "to n decimal places makes it easier to read, and makes it less accurate."),
    QStringLiteral("To round by hand, look at the figure after the n-th decimal place, the "
                   "decider. If it is five or more, the figure before it goes up by one. The "
                   "figures after the n-th place are then dropped."),
    QStringLiteral("Rounding to whole numbers helps when estimating. How much accuracy is lost "
                   "depends on the size of the whole part against the fraction."),
    QStringLiteral("The fraction of 2.4 counts for far more than the fraction of 120.4. An "
                   "estimate is a good check on the result of a calculation."),
};

// The tolerances in the last paragraph are half a unit in the last figure shown: 0.120 ends in
// thousandths, giving 0.0005, and 0.12 ends in hundredths, giving 0.005. Change a number and its
// tolerance together.
inline const QStringList SignificantFigures = {
    QStringLiteral("Significant figures are counted from the first figure that is not zero, "
                   "across the whole number and its decimal part."),
    QStringLiteral("A product or quotient is no more accurate than the least accurate value in "
                   "it, so rounding all the values to the same number of figures makes the work "
                   "easier."),
    QStringLiteral("Computers drop zeros at the end of a number, although a zero at the end of "
                   "a decimal fraction has a meaning."),
    QStringLiteral("0.120 stands for 0.120 ± 0.0005, while 0.12 stands for 0.12 ± 0.005. The "
                   "rounding errors of electronic calculation can mostly be ignored."),
};

// By the rule in the second paragraph 123E-2 moves the point two places left and gives 1.23. This
// list has three paragraphs, so one more fits the limit of four.
inline const QStringList ExponentForm = {
    QStringLiteral("Exponent form is a short way of writing very large and very small "
                   "numbers."),
    QStringLiteral("To convert it to ordinary form, the decimal point is moved to the right for "
                   "a positive exponent and to the left for a negative one, by as many places "
                   "as the exponent says."),
    QStringLiteral("Try the examples in the equation editor, and change them."),
};

// The base may equal 1 but not 10: 10 × 10² has to be written 1 × 10³. The last paragraph
// describes how the window answers an entry, so its wording depends on that behaviour.
inline const QStringList StandardForm = {
    QStringLiteral("In standard form (standard index, SI, or scientific notation) the index "
                   "says how many times the base number is multiplied or divided by ten."),
    QStringLiteral("A positive index multiplies by ten and a negative index divides, which is "
                   "the same as moving the decimal point and filling in zeros."),
    QStringLiteral("The base number lies between 1 and 10 but is not ten itself (9.9 is "
                   "allowed). The index is a positive or negative whole number."),
    QStringLiteral("A whole number such as 6 or 6.0 should not be entered as the base number: "
                   "it gives the error message."),
};

inline const QStringList OrdinaryToStandard = {
    QStringLiteral("A number in standard form has one figure before the decimal point."),
    QStringLiteral("The index is the power of ten: how many times to multiply or divide by "
                   "ten."),
    QStringLiteral("A positive index multiplies by ten, a negative index divides."),
    QStringLiteral("Try values above and below 1, such as 456.1234 and .0004516."),
};

} // namespace NumberConversionNotes
