// The text a calculator's value field shows: the number the calculator works with, read once,
// so that the field and every caption that names the value read alike.
#pragma once

#include "common/framework/quantity.h"

#include <QString>

// The field's text for a value of the quantity, from the value as the calculator holds it:
// a result computed in double keeps the double's own rounding (159.155 Hz is 159.16Hz, as a
// caption formatting the same double reads), a plain number shows every digit it is worked
// with (123456789, 1000000000000000, 1000000.12).
QString calculatorFieldText(Quantity quantity, double value);
