// The topic notes of the ratio window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace RatioNotes {

// The figures are fixed text and do not follow the values entered in the window. In the current
// example 20mA is the share of 4 parts, so one part is 5mA and 9 parts make 45mA. The fractions
// sum to one just where the parts do not total zero; for that case DrawRatioBar prints
// vb::UndefinedText instead of 1.
inline const QStringList RatioBar = {
    QStringLiteral("A ratio measures the relationship between the fractional parts of a whole and "
                   "compares quantities: doubling every ingredient of a cake keeps the ratio the "
                   "same and doubles the weight."),
    QStringLiteral("To convert a ratio, add its numbers together and write each number as a "
                   "fraction of the sum. The fractions always add up to one, the whole."),
    QStringLiteral("In electronics a cable may be divided in the ratio 7 : 5, and the currents "
                   "in the branches of a divider may be in the ratio 4 : 5. If the smaller "
                   "current is 20mA, then 20mA ÷ 4 = 5mA, and 5mA × 5 = 25mA flows in the other "
                   "branch, 45mA in all."),
    QStringLiteral("Ratios apply especially to the logarithmic change between two levels of "
                   "sound or power."),
};

// The ratio has 23 parts, so one part is 125/23, about 5.435, and the shares are about 27.17,
// 43.48 and 54.35. Their whole numbers 27, 43 and 54 make 124, which leaves the one item; changing
// any figure means reworking this remainder.
inline const QStringList ProportionalParts = {
    QStringLiteral("An example: 125 items are shared among three people in the ratio 5 : 8 : 10. "
                   "Can they be divided evenly, or must some items be broken up?"),
    QStringLiteral("To finish the example, add the whole-number shares and subtract them from "
                   "the total number of items: one item is left over."),
    QStringLiteral("Write the quantity as a fraction of the total number of parts and multiply it "
                   "by each number of the ratio. Here the decimal parts cannot be avoided, but "
                   "the example shows how accurate the calculation is."),
};

} // namespace RatioNotes
