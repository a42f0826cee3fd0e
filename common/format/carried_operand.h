// The texts a worked line prints for what it carries from earlier steps: an operand taken from
// an earlier result, a value whose magnitude the step uses, and a step that has no value.
//
// A learner checks a worked line by working each step from the numbers as printed. An
// operand rounded to the page's usual two or three decimals breaks that check
// ("V = 0.003 × 7300 = 25V" works out to 21.9), so a carried operand shows at least three
// significant figures ("V = 0.00342 × 7300 = 25V"). Results keep their page's own format.
#pragma once

#include <QString>
#include <concepts>

// The fewest significant figures a carried operand shows.
inline constexpr int LeastCarriedFigures = 3;

// The text of an operand carried into a worked line from an earlier result, with at least
// `figures` significant figures and never fewer than three. It is FormatValue's text wherever
// that already shows them or reads as the value itself (1428.57, 7300, 2.50, 0.05, (-4.70),
// 1E+30), else the value rounded to those figures (halves away from zero), a negative one
// bracketed like FormatValue's:
//   0.0034246575 -> 0.00342      0.0495 -> 0.0495         0.017320508 -> 0.0173
//   0.0022575    -> 0.00226      -0.00153 -> (-0.00153)    0.0009996 -> 0.00100
//   25.004 -> 25.0               FormatCarried(0.0034246575, 4) -> 0.003425
// Trailing zeros are kept where they are figures of a rounded value (0.0499996 -> 0.0500)
// and dropped where the value is that short (0.0035 -> 0.0035), so that an exact operand
// never looks rounded. Infinities and "not a number" read "undefined".
QString FormatCarried(double value, int figures = LeastCarriedFigures);

// A Single, a learner's entry or a result stored as one, carried as the number it stands for:
// an entry of 99999999999 reads 100000000000, not the 99999997952 the Single holds, and
// 120/0.001 reads 120000, not 119999.99. Where the operand is rounded to fewer figures than a
// Single holds, it is rounded from the Single itself, so that it is rounded once. A template
// only so that a whole-number argument still takes the double form.
QString FormatCarriedOfSingle(float value, int figures);
template <std::same_as<float> Single>
QString FormatCarried(Single value, int figures = LeastCarriedFigures) {
    return FormatCarriedOfSingle(value, figures);
}

// The significant figures of the first number in a printed text: "25V" 2, "16.10" 4,
// "0.00342" 3, "1.50k" 3, "(-4.70)" 3, "2.5E-05" 2, "7300" 4 (a whole number's zeros count).
// 0 when the text holds no number. A carried operand worked into a result shows at least as
// many: FormatCarried(current, FiguresShown(resultText)).
int FiguresShown(const QString& printed);

// The value a printed operand reads as, for a step worked from the figures it prints (as a
// textbook carries a rounded intermediate): "0.00342" 0.00342, "(-0.00153)" -0.00153,
// "1E+30" 1E30, "2.50" 2.5. A text without a number reads 0; a unit after the number is
// not read ("25V" 25).
double ValueAsPrinted(const QString& operandText);

// A signed operand between bars, for a step that takes its magnitude, its brackets dropped:
// "(-120000)" -> "|-120000|", "12" -> "|12|". A page that means a magnitude says so this way
// (or in words, "magnitude 120k") rather than letting a sign vanish between two steps.
QString MagnitudeOf(const QString& operandText);
