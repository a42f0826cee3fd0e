// The topic notes of the first algebra window: one set for transposing a formula, one for
// collecting like terms.
#pragma once

#include <QStringList>

namespace Algebra1Notes {

// Each QStringLiteral is one entry of the list, and the quoted pieces inside it join into a single
// text, so a piece needs its trailing space. Being inline, the list is one object shared by all
// the sources that include this header.
inline const QStringList FormulaTransformation = {
    QStringLiteral("The subject of a formula is the variable being sought: the area c in the "
                   "first example, the side b in the second. A formula is transposed in symbols "
                   "before any values are put in; the calculations window shows the same steps "
                   "with the actual values."),
    QStringLiteral("Terms are moved across the equals sign, from the left-hand side (L.H.S.) to "
                   "the right-hand side (R.H.S.) or back, and from above a division line to "
                   "below it. The same variable above and below the line cancels.")};

// All four like-terms sub-topics of Algebra1 use this list, so the wording has to hold for
// addition and subtraction alike and must not refer to one example's variables or numbers.
inline const QStringList LikeTerms = {
    QStringLiteral("These topics write numbers in algebraic form. A fixed coefficient (a "
                   "constant) written next to a variable multiplies it."),
    QStringLiteral("Shorthand leaves out the multiplication sign; the worked lines write it out. "
                   "Brackets are worked first."),
    QStringLiteral("Where the same variable recurs, its coefficients can be grouped in brackets "
                   "with the variable outside. Change the values and follow the working down "
                   "to the answer."),
    QStringLiteral("Different variables must not be combined: they stand for different "
                   "things.")};

} // namespace Algebra1Notes
