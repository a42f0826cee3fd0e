// The general text of a number a learner reads, written plain where a plain text fits.
#pragma once

#include <QString>

// The general text of a number a learner reads (a ratio, a probability, a worked product):
// its figures as vb::CStr gives them, a Single's seven (a double's by vb::CStrSingleDigits),
// with a leading minus, written plain where FormatValue would (0.00002143347, 12345000) and in
// exponent form only below 10^-6 and from 10^15 up.
QString FormatGeneral(float value);
QString FormatGeneralOfDouble(double value);
// A number text in exponent form ("1.2345E+07", "8.100446E-05") written with its digits in place
// where a magnitude of that size has a plain text (12345000, 0.00008100446); any other text is
// returned as it is.
QString PlainWhereItFits(const QString& text, double magnitude);
