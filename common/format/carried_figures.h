// How many figures an operand carried into a worked line needs, so that the line works out on a
// calculator from its numbers as printed.
#pragma once

#include <QString>
#include <functional>
#include <optional>

// Whether a printed number reads as `worked` to its last digit: within half a unit of that
// digit ("4.68" reads as 4.684, not as 4.6855; "1E-08" as 1.2E-08). A unit after the number is
// not read.
bool readsAsWorked(const QString& printed, double worked);

// `value` with `figures` significant figures in exponent form, trailing zeros dropped and a
// negative one bracketed ("6.2831853E+40", "(-7.45058E-09)"), for a carried number too large or
// too small for plain decimals that needs more figures than FormatCarried's seven.
QString ExponentWithFigures(double value, int figures);

// The value carried with the fewest significant figures, from `fewest` up to `most`, for which
// `holds` accepts the text; nothing where none does.
std::optional<QString> carriedWhere(double value, int fewest, int most,
                                    const std::function<bool(const QString&)>& holds);

// The same, with a Single's seven figures at most where those suffice and else up to a double's
// 17 (a number of eight or more figures near a round one reads as a Single's binary error, so
// it is carried only where seven do not hold); with 17 where none does.
QString carriedWhere(double value, int fewest, const std::function<bool(const QString&)>& holds);
