// Conversions between number systems: powers of ten, binary strings, BCD, hexadecimal and
// octal digits, and ratios in lowest terms. The digit lookups read DigitArray.
#pragma once

#include <QString>
#include <cstdint>

// Fills DigitArray: entry k is the hexadecimal digit of k and its four binary digits, "00000",
// "10001", "20010" up to "F1111". The number-base calculators call it when they load.
void FillDigitArray();

// The next power of ten above the value: 1 below 1, 10 from 1 to below 10, and so on up to
// 10^12 (a power of ten gives ten times itself). From 10^12 up, result keeps its value.
void NextPowerOfTen(float value, float& result);

// Adds 1 to a string of binary digits in place: 0111 becomes 1000, 111 becomes 1000.
void IncrementBinary(QString& bits);

// The BCD groups of the trimmed text's characters, each after a blank: "45" gives
// " 0100 0101"; a character that is not a digit counts as 0.
QString DecimalToBcd(const QString& text);

// The binary digits of the magnitude of the number the text begins with, rounded to a whole
// number (0 when it does not fit 32 bits), cut to its last `width` digits or padded with
// zeros to `width`; a negative width keeps every digit: ("5", 6) gives 000101.
QString DecimalToBinary(const QString& text, std::int16_t width);

// The hexadecimal digits of the magnitude of a decimal text (a typed number, or the text of
// a number), with "." and fraction digits when it has a fraction: "10.5" gives A.8, "255"
// FF, "0.1" 0.19. The integer part is read digit by digit as a 64-bit whole number, so that
// none is lost (123456789 gives 75BCD15); beyond 64 bits is error 6 (Overflow). The fraction
// is a Double, given as many digits as 3 bits for each of its characters fill, each digit
// cut from the fraction's own bits (156.7589 gives 9C.C247); more than 16 digits is error 9
// (Subscript out of range).
QString DecimalToHex(const QString& text);

// The octal digits of a decimal text, fraction included: " 12.5" gives 14.4, "459.12"
// 713.075. The integer part and the fraction are read as DecimalToHex reads them; beyond
// 64 bits is error 6. A fraction needing more than 8 digits is error 9.
QString DecimalToOctal(const QString& text);

// Reduces a pair of whole numbers to lowest terms in place, keeping B's sign: (460, 24)
// becomes (115, 6), (7, -14) becomes (1, -2), (3000, 3000) becomes (1, 1). B of 0 is error 11
// and A / B beyond the 32-bit range error 6; both leave A and B unchanged.
void ReduceRatio(float& a, float& b);
