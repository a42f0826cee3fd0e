// A value a learner entered, shown with the figures it was entered with.
#pragma once

#include <QString>

// The formatted text of an entered value, its number given as many decimals as the entry needs
// where the format's own rounding would show another value: an entry of 1.001 volts formatted
// "1V" reads "1.001V", 0.999 degrees formatted "1.00°" reads "0.999°", 1001 ohms formatted
// "1k" reads "1.001k", while 4.7 kilohms stays "4.70k" and 999 millivolts "999mV". The unit,
// prefix, sign and brackets of the text are kept; a text in exponent form, one without a
// number or one that shows 0 is returned as it is.
QString WithEnteredFigures(const QString& formatted, double entered);
