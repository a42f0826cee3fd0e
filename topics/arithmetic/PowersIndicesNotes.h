// The topic notes of the powers and indices window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace PowersIndicesNotes {

// Each element is one paragraph, its adjacent literals joined at compile time, so the space before
// a closing quote keeps words apart. By the reciprocal rule, 7 to the power −3 is 1/343, about
// 0.0029.
inline const QStringList Powers = {
    QStringLiteral("The power, or index, counts how many times a number is multiplied by itself. "
                   "A positive index is straightforward; a negative one is found through the "
                   "reciprocal, 1 over the number to the positive index."),
    QStringLiteral("A negative index is shown as a simplified fraction. On a scientific "
                   "calculator use its decimal value."),
};

// A negative fractional index combines both rules: 8 to the power 1/3 is 2, so 8 to the power −1/3
// is 1/2.
inline const QStringList FractionalIndex = {
    QStringLiteral("An index can be a fraction, positive or negative: the number to the power "
                   "1/i is the i-th root of the number."),
    QStringLiteral("When checking with a scientific calculator, convert the fractional index to "
                   "a decimal first."),
    QStringLiteral("There is more in the topic on the rules of algebra."),
};

// With indices 4, 2, 5 and −3 the sum is 8; the last is written + (−3).
inline const QStringList IndexMultiplication = {
    QStringLiteral("To multiply powers of the same base, add the indices."),
    QStringLiteral("Try some values: the indices add like whole numbers, but only when the base "
                   "is the same throughout."),
    QStringLiteral("Negative indices are written in brackets, so that two signs never stand side "
                   "by side."),
};

// Order matters, and subtracting a negative index raises the result: 4 − (−3) = 7.
inline const QStringList IndexDivision = {
    QStringLiteral("To divide powers of the same base, subtract the indices."),
};

// For instance, 3⁴ × 5² is 81 × 25 = 2025; no single index on 15 comes from adding 4 and 2.
inline const QStringList StandardFormProducts = {
    QStringLiteral("Powers of different bases cannot be multiplied or divided by combining "
                   "their indices."),
    QStringLiteral("Evaluate each base to its index first, then calculate as usual."),
};

} // namespace PowersIndicesNotes
