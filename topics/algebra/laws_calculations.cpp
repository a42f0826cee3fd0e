// The laws' answers, each side of a law evaluated as written.
#include "topics/algebra/laws_calculations.h"

#include "common/format/number_format.h"

// Turns results into answer texts, with a question mark standing in while they are hidden. The
// functions below widen a Single to double before the first operation of each chain, then pass
// every result through here, so hiding and zero handling are decided in one place.
QString algebraAnswerText(double result, bool shown) {
    if (!shown)
        return QStringLiteral("?");
    if (result == 0)
        result = 0; // a negative zero reads as 0
    return FormatDecimal(result, -1);
}

AlgebraSumAndProduct algebraSumAndProduct(float a, float b, float c, bool shown) {
    const double x = a;
    return {algebraAnswerText(x + b + c, shown), algebraAnswerText(x * b * c, shown)};
}

AlgebraNonAssociative algebraNonAssociative(float a, float b, float c, bool shown) {
    const double x = a;
    // b is widened too, because the bracketed y - c and y / c are evaluated on their own. With 12,
    // 6 and 2 the answers are 8, 4, 4 and 1.
    const double y = b;
    return {algebraAnswerText(x - (y - c), shown), algebraAnswerText((x - y) - c, shown),
            algebraAnswerText(x / (y / c), shown), algebraAnswerText((x / y) / c, shown)};
}

AlgebraNonCommutative algebraNonCommutative(float a, float b, float c, bool shown) {
    const double x = a;
    const double z = c;
    return {algebraAnswerText(x - b - c, shown), algebraAnswerText(z - a - b, shown),
            algebraAnswerText(x / b / c, shown), algebraAnswerText(z / b / a, shown)};
}

QString algebraDistributiveAnswer(float a, float b, float c) {
    return algebraAnswerText((static_cast<double>(b) + c) * a, true);
}
