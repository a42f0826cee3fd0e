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
// depreciation), the change rounded to the penny, so that each row adds up from the pennies
// of the row before as printed (£1113.03 + £61.22 = £1174.25).
struct MoneyYear {
    double opening = 0;
    double change = 0;
};
struct MoneyTable {
    QList<MoneyYear> years;
    double closing = 0; // the sum at the end of the last year
};
// The sum worked forward for `years` years at `rate` percent a year, the change added each
// year, or taken away when `reduce`. Worked in double from the sum as typed, so that every
// penny of a sum of a billion pounds shows (£1113025000 at 5.5% earns £61216375).
MoneyTable percentageMoneyTable(double initial, float rate, std::int32_t years, bool reduce);

// The same sum by the formula the worked line prints, initial × (1 ± rate/100)^years, in
// double from the values as entered. The table rounds each year's change to the penny, so its
// closing sum may be a penny or so from what the formula gives (£1000 at 5.5% for five years is
// £1306.96 by the formula, £1306.97 by the table).
double percentageCompoundedSum(double initial, float rate, std::int32_t years, bool reduce);

// Where the formula's sum and the table's closing sum read as two sums of money, the words that
// say why: the table works in whole pence each year ("The table adds each year's interest in
// whole pence, so it ends at £1306.97."). `yearlyStep` is what the table does each year ("adds
// each year's interest"). Empty where the two texts read alike.
QString wholePenceNote(const QString& formulaText, const QString& tableText,
                       const QString& yearlyStep);

// The reliability of units that must all work: the product of their factors, and the share
// of time the whole is operational, in percent rounded to two decimals.
struct Reliability {
    float factor = 0;
    float percent = 0;
};
Reliability percentageReliability(float monitor, float baseUnit, float keyboard, float printer);
