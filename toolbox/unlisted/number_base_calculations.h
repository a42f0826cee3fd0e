// Whole and fractional numbers between bases: BCD, binary, hexadecimal and octal, binary
// addition and subtraction, and ones and twos complements, with the result rows that show
// them. The BCD, hexadecimal and octal digits are looked up in DigitArray, which the number
// windows fill when they load.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// The BCD groups of a whole number from 0 to 999999, each after a blank: 98678 gives
// " 1001 1000 0110 0111 1000".
QString bcdText(double whole);
// The binary digits of a decimal number: every bit of its integer part and, when it has a
// fraction, 12 minus that many fraction bits but at least 4 (fewer when the fraction runs
// out first): 125.479 gives 1111101.01111, 3000.479 gives 101110111000.0111.
QString decimalToBinaryText(double value);
// The decimal value of binary digits as typed, fraction included ("1101.101" gives 13.625).
// The row's name is "Decimal equivalent" for a whole number, "Decimal Equivalent" with a point.
CalculatorResult binaryToDecimalRow(const QString& typed);

// The value of hexadecimal (base 16) or octal (base 8) digits: the first 13 characters count,
// the integer part as a 64-bit whole number, and three digits of the fraction, rounded as the
// number formatter shows a fraction (AA23.F1C gives 43555.94; FF.FF gives 256). Capital A to
// F are 10 to 15; any other character that is no digit counts as 0.
double baseToDecimal(const QString& text, int base);
// The hexadecimal text of a decimal value ("9C.C246h"); "h" alone when it has no digits.
QString hexadecimalText(double value);
// The octal text of a decimal value ("713.075o"); "o" alone when it has no octal digits (an
// integer part beyond 64 bits, a fraction needing more than eight digits).
QString octalText(double value);

// The three rows of A + B, each number and the sum in 8, 16 or 32 binary digits, the fewest
// that hold all three.
CalculatorResults binarySumResults(double A, double B);
// The three rows of A - B, A the larger (the window exchanges them first).
CalculatorResults binaryDifferenceResults(double A, double B);

enum class Complement { Ones, Twos };
// "Ones Complement No. n" or "Twos Complement No. n" and the sign bit, a blank and 8, 16 or
// 32 binary digits: the ones complement of a negative number or 0 inverts every digit, the
// twos complement of a negative number adds 1 to that.
CalculatorResult complementRow(double n, Complement kind);
