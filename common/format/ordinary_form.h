// A number in ordinary form for the lessons about decimals: plain digits, never exponent form.
#pragma once

#include <QString>

// The value in plain digits with at most fifteen decimal places (the limit the lessons give for
// recurring decimals), rounded at the last, without trailing zeros or a zero before the point:
// .000033333333333 for 1/30000, 12345678, -.5, 0.
QString FormatOrdinary(double value);
