// The topic notes of the number systems window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace NumberSystemsNotes {

// Holds the teaching text of the number systems sub-topics as constant lists, with no logic. Each
// QStringLiteral is one paragraph: the quoted pieces inside it are joined with nothing between
// them, so each piece that runs on needs its own trailing space, and a comma between two
// QStringLiterals starts a new paragraph. Several paragraphs continue an example begun in the one
// before, so their order matters. Being inline, each list is a single object shared by the source
// files that include it.
inline const QStringList ColumnAddition = {
    QStringLiteral("Setting numbers out tidily in columns matters, because every digit has a "
                   "place value. Each column is worth ten times the column on its right, and "
                   "the largest value a group of digits can hold is one less than the heading "
                   "of the column to its left: 99 under the hundreds, 999,999 under the "
                   "millions."),
    QStringLiteral("A digit is worth its column: 1 in the tens column is ten, 3 in the "
                   "ten-thousands column is thirty thousand. Add all the units first, then all "
                   "the tens, then the hundreds, and so on."),
    QStringLiteral("Each zero written on the right of a number multiplies it by ten. Zeros in "
                   "front of a number have no place value."),
    QStringLiteral("When a column adds up to more than 9, the tens of its total are carried and "
                   "written under the column to its left: 9 + 6 + 8 = 23 leaves three units and "
                   "carries two tens."),
};

// Two effects can fall on one digit, and the third paragraph traces both: a 4 that lends becomes
// 3, and if that 3 is then smaller than the digit below it, it borrows ten and becomes 13. The
// larger number goes on top because the leftmost column has nothing further left to borrow from.
inline const QStringList ColumnSubtraction = {
    QStringLiteral("Write the larger number above the smaller one. Every borrow is shown in red "
                   "at the top of its column."),
    QStringLiteral("Working from the units to the left, check whether the lower digit is no "
                   "more than the upper one. If so, write their difference, or zero when they "
                   "are equal."),
    QStringLiteral("When the lower digit is larger, borrow ten from the column to the left: "
                   "that digit goes down by one and is struck through, so four becomes three. "
                   "A reduced digit that must borrow in its turn becomes thirteen."),
    QStringLiteral("The subtraction runs digit by digit from right to left. Try values from a "
                   "textbook and compare the working."),
};

// The second and third paragraphs share one example and have to change together. In 7267 the 7 is
// followed by three digits, so its row ends in three zeros, and the 2 by two digits, so its row
// ends in two. The four digits give four rows, for 7000, 200, 60 and 7.
inline const QStringList LongMultiplication = {
    QStringLiteral("Write the multiplicand above the multiplier. Starting from the leftmost "
                   "digit of the multiplier, write as many zeros as its place value has."),
    QStringLiteral("The 7 of 7267 stands for 7000: a 7 followed by three zeros on the "
                   "right-hand side."),
    QStringLiteral("For the next digit, 2, write two zeros and multiply again."),
    QStringLiteral("There is one row for each digit of the multiplier, and the sum of the rows "
                   "is the product."),
};

// The last paragraph's method on 17 ÷ 3: a calculator shows 5.6666667, and 0.6666667 × 3 =
// 2.0000001, which rounds to the remainder 2. The rounding is needed because the displayed decimal
// has been cut short.
inline const QStringList LongDivision = {
    QStringLiteral("A dividend is divided by a divisor to give a quotient. The remainder is "
                   "always less than the divisor."),
    QStringLiteral("As in the other operations, something is carried from one place to the "
                   "next."),
    QStringLiteral("Starting from the leftmost digit of the dividend, find how many times the "
                   "divisor goes into each combination of digits. The remainder joins the next "
                   "digit."),
    QStringLiteral("Each stage shows its combination and its remainder. A calculator gives no "
                   "exact remainder: multiply the decimal part of its answer by the divisor "
                   "and round."),
};

// Padding makes decimals comparable digit by digit: 0.5 against 0.45 becomes 0.50 against 0.45,
// that is 50 hundredths against 45.
inline const QStringList PlaceValue = {
    QStringLiteral("Integers, natural numbers, decimals (a whole part and a decimal fraction, "
                   "in powers of ten) and directed numbers are the kinds of number met here."),
    QStringLiteral("In a whole number each digit has a numerical value and a place value, which "
                   "grows tenfold from one column to the next on its left."),
    QStringLiteral("In the decimal part each position is ten times smaller than the one on its "
                   "left. Pad decimals with zeros to compare them."),
    QStringLiteral("The absolute value of a number is its size without its sign: -6 and +6 "
                   "both have the absolute value 6."),
};

// The less obvious case is a sum smaller than one of its addends: 5 + (-8) = -3. The brackets keep
// the plus and the minus from standing side by side.
inline const QStringList FurtherAddition = {
    QStringLiteral("Two positive numbers add to a larger sum."),
    QStringLiteral("When one of them is negative the result is less obvious; a bar chart drawn "
                   "to scale makes it clear."),
    QStringLiteral("A number line shows the same. Negative numbers are written in brackets so "
                   "that two signs never stand together."),
    QStringLiteral("The numbers added are the addends and the result is the sum. Addition is "
                   "commutative and associative."),
};

// The check on 5 - 8 = -3 is -3 + 8 = 5. Working in pairs goes from the left: 10 - 4 - 3 is 6 - 3
// = 3, whereas taking 4 - 3 first would give 9.
inline const QStringList FurtherSubtraction = {
    QStringLiteral("Subtracting numbers of mixed signs follows the rules of subtraction. "
                   "Subtraction is not commutative."),
    QStringLiteral("Check the answer by adding it to the value subtracted. Subtraction works "
                   "in pairs."),
    QStringLiteral("The bar chart shows how the values relate to one another."),
};

// Decimal places are counted before a trailing zero is dropped: 1.2 × 0.35 has one place and two,
// so 12 × 35 = 420 becomes 0.420.
inline const QStringList FurtherMultiplication = {
    QStringLiteral("The sign rules of multiplication: the four combinations of the signs of "
                   "the values are shown."),
    QStringLiteral("The multiplicand and the multiplier are the factors, and the result is the "
                   "product."),
    QStringLiteral("Always write the multiplication sign. Multiplication is commutative and "
                   "associative."),
    QStringLiteral("Chain products through value a. Check a product by counting the decimal "
                   "places of the values."),
};

// The last digit alone settles 2, 5 and 10, while 4, 20 and 25 need the last two, since each of
// them divides 100. For the last paragraph, 4.5 ÷ 0.15 becomes 450 ÷ 15 = 30 when both are
// multiplied by 100.
inline const QStringList FurtherDivision = {
    QStringLiteral("Division is the inverse of multiplication. The dividend (numerator) is "
                   "divided by the divisor (denominator) to give the quotient."),
    QStringLiteral("The sign rules are those of multiplication. Dividing by zero is an error."),
    QStringLiteral("Divisibility can be read from the last digits of a number: by 2, 4, 5, 10, "
                   "20 and 25."),
    QStringLiteral("Multiply the numerator and the denominator by the same factor to make the "
                   "denominator a whole number."),
};

// The second and third paragraphs are one rule read in both directions: with x = 3 and y = 5, 3 -
// 5 and 3 + (-5) both give -2.
inline const QStringList DirectedNumbers = {
    QStringLiteral("A directed number carries a sign; a number without one is positive."),
    QStringLiteral("Subtraction is easier as adding y with its sign changed."),
    QStringLiteral("x + (-y) simplifies to x - y."),
    QStringLiteral("The number line shows how the values relate to one another."),
};

// Both continuations of 3, 6, 9 are right under some rule: adding 3 gives 12, and adding the last
// two terms gives 6 + 9 = 15. The × sign is not ASCII, so the file's encoding has to be kept.
inline const QStringList ArithmeticSequence = {
    QStringLiteral("A sequence is a list of numbers that follow a rule. Square numbers, cube "
                   "numbers (5 × 5 × 5), triangular numbers and prime numbers are well-known "
                   "sequences."),
    QStringLiteral("The numbers are its terms. Besides arithmetic sequences there are geometric "
                   "and harmonic ones; the rule lets missing and future values be predicted."),
    QStringLiteral("Predict the next numbers and check them with the inputs. Try addition and "
                   "subtraction first."),
    QStringLiteral("A few values can mislead: 3, 6, 9 may go on with 15, or with 12."),
};

// The paragraphs follow the path of a value through the chart: input, decision, processes, output.
inline const QStringList TemperatureFlowchart = {
    QStringLiteral("A flowchart of a program converting temperatures between Centigrade and "
                   "Fahrenheit."),
    QStringLiteral("A value is input, then a decision asks whether it is in degrees C: the "
                   "answer is true or false."),
    QStringLiteral("Each branch has three processes, then the result is output to a visual "
                   "display symbol."),
};

// Adding position by position needs a partner for each element, hence the same order: (1 2) + (3
// 4) = (4 6). As the data are random, the text quotes no sales figures.
inline const QStringList MatrixAddition = {
    QStringLiteral("A matrix stores data in rows and columns. The example shows the sales of "
                   "two shops over three days."),
    QStringLiteral("Matrices are named with capital letters, and an element is found by its row "
                   "and column. The data are random."),
    QStringLiteral("Matrices of the same order are added position by position."),
    QStringLiteral("Computers hold matrices as arrays."),
};

// The size rule alone can show that order matters: a 2 by 3 matrix times a 3 by 2 one gives 2 by
// 2, and the other way round gives 3 by 3.
inline const QStringList MatrixMultiplication = {
    QStringLiteral("The multiplication example labels each position: rows are multiplied by "
                   "columns."),
    QStringLiteral("Two matrices can be multiplied when the first has as many columns as the "
                   "second has rows; the result has the rows of the first and the columns of "
                   "the second."),
    QStringLiteral("Matrix multiplication is not commutative: A × B differs from B × A."),
    QStringLiteral("Matrices are used in games and virtual reality."),
};

} // namespace NumberSystemsNotes
