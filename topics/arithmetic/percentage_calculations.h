// The percentages window's results as pure functions, in single precision as the window
// works: a decimal split into the percentages of its whole and fractional parts, a
// percentage as a decimal, the year-by-year money tables, and the product of reliability
// factors.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// A decimal as a percentage: its whole part, and the texts of the whole part's, the
// fractional part's and the whole value's percentages in their Str form.
struct PercentageParts {
    std::int16_t whole = 0;   // the decimal rounded down
    float fractionLength = 0; // the fractional part's bar, 400 units for a whole one
    QString wholePercent;     // " 1400%"
    QString fractionPercent;  // " 6.25%"
    QString percent;          // " 1406.25%"
};
PercentageParts percentageParts(float decimal);

// A percentage as a decimal, in its Str form (" .140625").
QString percentageAsDecimal(float percent);

// The value text of a percentage of a quantity, (part / whole) × 100; empty for a whole of 0.
QString percentageOfText(float part, float whole);

// One year of a money table: the year's opening sum and its change (interest, appreciation or
// depreciation), the change rounded to four decimals.
struct MoneyYear {
    double opening = 0;
    double change = 0;
};
struct MoneyTable {
    QList<MoneyYear> years;
    double closing = 0; // the sum at the end of the last year
};
// The sum worked forward for `years` years at `rate` percent a year, the change added each
// year, or taken away when `reduce`. Worked in double from the values as entered, so that every
// penny of a sum of a billion pounds shows (£1113025000 at 5.5% earns £61216375).
MoneyTable percentageMoneyTable(float initial, float rate, std::int32_t years, bool reduce);

// The same sum by the formula the worked line prints, initial × (1 ± rate/100)^years, in
// double from the values as entered. The table rounds each year's change to four decimals, so
// for a sum of pennies its closing sum is not what the formula gives (£0.001 at 5.5% for five
// years is £0.0013 by the formula, £0.0015 by the table).
double percentageCompoundedSum(float initial, float rate, std::int32_t years, bool reduce);

// The reliability of units that must all work: the product of their factors, and the share
// of time the whole is operational, in percent rounded to two decimals.
struct Reliability {
    float factor = 0;
    float percent = 0;
};
Reliability percentageReliability(float monitor, float baseUnit, float keyboard, float printer);
