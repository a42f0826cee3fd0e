// Numbers written with all their digits in place, without exponent form: the text the
// number-base conversions read and the text of full-precision display.
#pragma once

#include <QString>

// A number text with an exponent ("1.234568E+07", " 1E-05") rewritten with its digits in
// place ("12345680", " .00001"); a text without one is returned unchanged. Exponents are
// capped far beyond the Double range: such a number overflows or reads as zero either way.
QString WithoutExponent(const QString& text);

// Every significant digit of a Single as its general text has them, a small number written
// out in full rather than in exponent form: 1E-06 reads 0.000001, 3.96E-07 0.000000396. A
// number from 10^7 up keeps the exponent form, which already shows every digit.
QString DigitsInFull(float value);
