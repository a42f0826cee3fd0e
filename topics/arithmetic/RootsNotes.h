// The topic notes of the roots window, up to four paragraphs for each sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace RootsNotes {

// Three fixed lists of paragraphs, one list for each kind of root the window explains, with each
// string one paragraph. Adjacent literals inside a QStringLiteral join into one string, so a comma
// in the wrong place would split a paragraph.
inline const QStringList SquareRoots = {
    QStringLiteral("The square of a number n is n multiplied by itself."),
    QStringLiteral("The easiest way to find a square root is the square-root key of a "
                   "calculator."),
    QStringLiteral("The root can also be found by estimating, again and again, the value that "
                   "multiplied by itself makes n."),
};

// Both ways agree for factors that are not negative: √(4 × 9) = √36 = 6, and 2 × 3 = 6.
inline const QStringList RootOfProduct = {
    QStringLiteral("To find the square root of a product, multiply the numbers together first "
                   "and then take the square root of the product."),
    QStringLiteral("Alternatively take the square root of each number and multiply the roots "
                   "together, as the picture shows."),
};

// For 2.54 the trials 1 and 2 cube to 1 and 8, so the root lies between them.
inline const QStringList CubeRoots = {
    QStringLiteral("The cube of a number is the number multiplied by itself three times: "
                   "9³ = 9 × 9 × 9 = 729, so the cube root of 729 is 9."),
    QStringLiteral("Without a scientific calculator the cube root can be approximated by cubing "
                   "a trial value and comparing it with the cube number, again and again."),
    QStringLiteral("Start with a fairly large and then a small trial value: the results show in "
                   "which direction to narrow the answer down."),
};

} // namespace RootsNotes
