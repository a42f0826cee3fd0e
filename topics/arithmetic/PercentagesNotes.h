// The topic notes of the percentages window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace PercentagesNotes {

// Each QStringLiteral is one paragraph. Adjacent quoted pieces inside it are joined by the
// compiler with nothing between them, so a piece that breaks mid-sentence must keep its trailing
// space, and a comma between two QStringLiterals starts a new paragraph. The × sign here needs the
// source to be compiled as UTF-8. The worked figure is 14 × 100 = 1400, plus 0.36 × 100 = 36,
// giving 1436%.
inline const QStringList DecimalToPercentage = {
    QStringLiteral("Percentages express relative quantities: a shop may keep its stock above a "
                   "set share of an agreed level, say 80%."),
    QStringLiteral("A percentage is a part of a hundred. Above 100 percent, the whole number is "
                   "multiplied by 100 (× 100) and added to the percentage of the fractional "
                   "part."),
    QStringLiteral("Try a decimal below one, such as 0.36."),
    QStringLiteral("The bars show the parts: with 14.36 the whole number gives 1400% and the "
                   "fraction 36%, and the two are added."),
};

// The inverse of the conversion above: the default 14.0625, read here as a percentage, becomes
// 14.0625 / 100 = 0.140625.
inline const QStringList PercentageToDecimal = {
    QStringLiteral("Percentages relate a quantity to 100, which makes them good for "
                   "comparisons."),
    QStringLiteral("A percentage cannot be used directly in a calculation: it is first converted "
                   "to a decimal fraction."),
    QStringLiteral("To convert, divide the percentage by 100."),
};

// The tolerance is 20 × 0.005 = 0.1 mm either way. For the price, 100 rises to 120, and 20% of 120
// is 24, so the discount leaves 96 and not 100.
inline const QStringList MeasureAsPercentage = {
    QStringLiteral("Percentages compare one value with another. A rod of 20 mm may be supplied "
                   "within a tolerance of ± 0.5%, which allows 19.9 mm to 20.1 mm."),
    QStringLiteral("The starting figure is always 100%: an increase adds to it and a decrease "
                   "takes from it."),
    QStringLiteral("A 20% rise followed by a 20% discount does not bring a price back to where "
                   "it started, because the discount is taken of the higher price."),
    QStringLiteral("A percentage alone says little without the figure it is taken of."),
};

// The second paragraph's expansion multiplies the size by 1.0001: 1000 mm grows by 0.1 mm to
// 1000.1 mm.
inline const QStringList PercentageChange = {
    QStringLiteral("Percentage change compares the increase or decrease with the starting "
                   "measurement."),
    QStringLiteral("A material expands by 0.01% when it is hot: how large is it then, and by how "
                   "much has it grown?"),
    QStringLiteral("Work out the expansion first, then add it to the starting size."),
    QStringLiteral("A contraction gives a negative percentage change."),
};

// The order of subtraction sets the sign. With the window's defaults, 13.59 - 13.5 = 0.09, and
// 0.09 / 13.5 is about 0.67%, positive because the reading is too high.
inline const QStringList PercentageError = {
    QStringLiteral("Readings of a needle or an analogue clock display carry a tolerance of ± 2% "
                   "for reading error. Meters have a mirror behind the scale so that the needle "
                   "is not read at an angle."),
    QStringLiteral("Digital displays remove that human error."),
    QStringLiteral("Subtract the correct measurement from the actual one and express the "
                   "difference as a percentage of the correct measurement."),
};

// With the default 1000 pounds at 5.5% for 5 years, 1000 × 1.055^5 gives about 1306.96, against
// 1275 if interest were paid on the principal alone.
inline const QStringList CompoundInterest = {
    QStringLiteral("Interest is added at the end of each year and becomes part of the next "
                   "year's opening balance."),
    QStringLiteral("The next year's interest is then paid on the principal and the interest "
                   "already earned together."),
    QStringLiteral("The formula shown saves working year by year, but only while the rate stays "
                   "the same for all n years."),
};

// With a changing rate the yearly factors are multiplied: 100 rising by 10% and then 5% becomes
// 110, then 115.5.
inline const QStringList Appreciation = {
    QStringLiteral("Appreciating means increasing in value."),
    QStringLiteral("An antique is worth more at the end of each year: the year's gain is added "
                   "to its opening value and carried forward."),
    QStringLiteral("In practice the rate changes from year to year with the market."),
};

// The question's answer is that each 20% is taken of what remains, so 0.8^5 = 0.32768 and nearly
// 33% of the value is left.
inline const QStringList Depreciation = {
    QStringLiteral("Depreciation is a reduction in value."),
    QStringLiteral("Cars lose value unevenly; an accountant may instead write off a fixed amount "
                   "each year over the life of a machine."),
    QStringLiteral("Why does a rate of 20% over five years still leave a value at the end?"),
    QStringLiteral("The example applies the same rate throughout; sometimes more is written off "
                   "in the early years."),
};

// The 50% quoted here depends on the factor defaults in Percentages::Values: 0.8 × 0.95 × 0.75 ×
// 0.89 is about 0.507. Change those and this text must follow. Four units at 0.99 give about
// 0.961, a loss of nearly 4%.
inline const QStringList ProductOfPercentages = {
    QStringLiteral("A word processor needs all of its units working. A mouse is left out, as the "
                   "keyboard can do its work."),
    QStringLiteral("Each unit's reliability factor comes from its maker or from records. The "
                   "defaults are extreme, giving about 50% operation, to show the method."),
    QStringLiteral("The system can never be more reliable than its least reliable unit, and even "
                   "0.99 for each unit loses too much time. The reliability-engineering form "
                   "shows that a quick repair brings the availability towards 100%."),
    QStringLiteral("A car engine has hundreds of parts, and each of them must be very "
                   "reliable."),
};

} // namespace PercentagesNotes
