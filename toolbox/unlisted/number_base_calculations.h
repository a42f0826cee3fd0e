// Whole and fractional numbers between bases: BCD, binary, hexadecimal and octal, binary
// addition and subtraction, and ones and twos complements, with the result rows that show
// them. The BCD, hexadecimal and octal digits are looked up in DigitArray, which the number
// windows fill when they load.
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>
#include <cstdint>

// The BCD groups of a whole number from 0 to 999999, each after a blank: 98678 gives
// " 1001 1000 0110 0111 1000".
QString bcdText(double whole);
// A number typed in base 2, 8 or 16, read whole: its integer part as a 64-bit whole number and
// its fraction as a Double. Digits are those of the base (letters in either case); blanks
// around the number are allowed.
struct BaseNumber {
    enum class Reading {
        Number,
        NotANumber, // no digit, a second point, or a character that is no digit of the base
        TooLarge,   // an integer part beyond 64 bits
    };
    Reading reading = Reading::NotANumber;
    std::uint64_t integer = 0;
    double fraction = 0;
    QString fractionDigits; // as typed; empty without a point
    bool hasPoint = false;
};
BaseNumber readBaseNumber(const QString& text, int base);
// A typed decimal number read as exactly: exponent text written out first ("1E+15" is
// 1000000000000000), then its integer part digit by digit as a 64-bit whole number and its
// fraction as the Double nearest its digits. A sign is not read (the number fields that
// read it take none).
BaseNumber readDecimalNumber(const QString& typed);
// The digits of a decimal number as read, every one of them: "9007199254740993", "125.479",
// "0.5" for ".5".
QString decimalNumberText(const BaseNumber& number);
// The largest whole number the exact conversions take: 2^64 - 1.
QString largestWholeNumberText();

// The binary digits of a decimal number: every bit of its integer part and, when it has a
// fraction, 12 minus that many fraction bits but at least 4 (fewer when the fraction runs
// out first): 125.479 gives 1111101.01111, 3000.479 gives 101110111000.0111,
// 9007199254740993 a 1, 52 zeros and a 1.
QString decimalToBinaryText(const BaseNumber& number);

// The decimal value of binary digits as typed, every digit exact ("1101.101" gives 13.625). The
// row's name is "Decimal equivalent" for a whole number, "Decimal Equivalent" with a point.
CalculatorResult binaryToDecimalRow(const QString& typed);

// The decimal text of hexadecimal (base 16) or octal (base 8) digits: the integer part exact,
// the fraction as the number formatter shows a fraction (AA23.F1C gives 43555.94), with more
// decimals where that would read as a whole number (FF.FF gives 255.996, 0.FFF 0.9998); ""
// for a text that is not a number in the base.
QString baseToDecimalText(const QString& text, int base);
// The value of those digits as a Double (0 for a text that is not a number in the base).
double baseToDecimal(const QString& text, int base);
// The hexadecimal or octal text of a typed decimal number, every digit of its integer part
// kept ("123456789" gives "75BCD15h", "459.12" gives "713.075o"); the letter alone when the
// number cannot be converted (beyond 64 bits, a fraction needing more digits than the
// conversion holds).
QString hexadecimalText(const QString& decimalText);
QString octalText(const QString& decimalText);

// The three rows of A + B, each number and the sum in 8, 16 or 32 binary digits, the fewest
// that hold all three, or beyond 32 in the fewest whole bytes that do (the sum of two 64-bit
// numbers may take 65 digits, so 72), every row as long as the others; beyond 32 digits each
// row is broken into two lines of equal length ("\n"), so that the digits stand in columns. Each
// row is named with every decimal digit.
CalculatorResults binarySumResults(std::uint64_t A, std::uint64_t B);
// The three rows of A - B for A not below B.
CalculatorResults binaryDifferenceResults(std::uint64_t A, std::uint64_t B);
// What the subtraction says when it exchanged the numbers to subtract the smaller: "" when A
// is not below B.
QString exchangedOperandsNote(std::uint64_t A, std::uint64_t B);

enum class Complement { Ones, Twos };
// "Ones Complement No. n" or "Twos Complement No. n" and the sign bit, a blank and 8, 16 or
// 32 binary digits (more where the magnitude needs them): the complements of a negative number
// invert every digit, the twos complement adding 1 to that; a positive number or 0 is its own
// binary digits after a sign bit 0.
CalculatorResult complementRow(bool negative, std::uint64_t magnitude, Complement kind);
