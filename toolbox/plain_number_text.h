// The text of a plain number as a calculator's field or result shows it: every digit of the
// number the calculator works with.
#pragma once

#include <QString>
#include <cstdint>

// A whole number up to 64 bits in full (1000000000000000, not 1E+15); any other by
// FormatDecimal's double form with the same plain argument (1000000.12, up to 15 significant
// digits). A negative number is bracketed, as FormatDecimal brackets it: (-123456789).
QString plainNumberText(double value, std::int16_t plain);
