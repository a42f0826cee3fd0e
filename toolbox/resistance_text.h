// A calculator's resistances: the unit formatter's text, with a resistance below 0.1 ohm always
// in three significant figures, so that an entered 0.001R and a worked 0.0006R stand side by
// side as 0.00100R and 0.000600R, as 0.60R and 4.70k show three.
#pragma once

#include <QString>

// FormatResistance's text of the value; from a micro-ohm up to 0.1 ohm (where its own text
// drops the zeros of a value that short) the magnitude in three significant figures with the
// zeros kept. Full precision and every other value as FormatResistance writes them.
QString calculatorOhms(double value);
