// The results of simplifying.
#include "topics/algebra/simplifying_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>

namespace {

// Evaluates one of six expressions in double, leaving aside the variables it does not contain, and
// passes the value on to be written as text.
double evaluate(AlgebraExpression expression, double a, double b, double c) {
    switch (expression) {
    case AlgebraExpression::RemovingBrackets1:
        return 8 * a * a + 13 * c * a - 5 * c * c;
    case AlgebraExpression::RemovingBrackets2:
        return 7 * b * (a - b) - 4 * a * (b - a);
    case AlgebraExpression::RemovingBrackets3:
        return (3 * c + 3) * (4 * c - 2);
    case AlgebraExpression::Factorising1:
        return 5 * a - 5 * b;
    case AlgebraExpression::Factorising2:
        return 3 * a + 9 * b;
    case AlgebraExpression::Factorising3:
        return 2 * a + 4 * b - 8 * c;
    }
    return 0;
}

} // namespace

QString algebraSimplifiedResult(AlgebraExpression expression, float a, float b, float c) {
    double result = evaluate(expression, vb::asShown(a), vb::asShown(b), vb::asShown(c));
    // With c = -1, (3c + 3)(4c - 2) is 0 × -6, which floating point gives as -0; that compares
    // equal to 0 and is replaced.
    if (result == 0)
        result = 0; // a negative zero reads as 0
    return FormatValue(result, 0);
}
