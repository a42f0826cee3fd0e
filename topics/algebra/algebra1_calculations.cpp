// The results of the first algebra window.
#include "topics/algebra/algebra1_calculations.h"

#include "platform/values/number_text.h"
#include "topics/algebra/algebra_single_calculations.h"

namespace {

// Works the area and the like-terms examples in double on the values vb::asShown returns. The
// public functions convert the inputs first and pass the result through unsignedZero last, so this
// helper may itself return a negative zero.
double likeTerms(Algebra1LikeTerms example, double a, double b) {
    switch (example) {
    case Algebra1LikeTerms::Addition:
        return 8 * a + 5 * b;
    case Algebra1LikeTerms::Subtraction:
        return 7 * b - 9 * b;
    case Algebra1LikeTerms::AdditionSubtraction:
        return 7 * a;
    case Algebra1LikeTerms::SubtractionAddition:
        return (7 * a - 2 * b) + 4 * a;
    case Algebra1LikeTerms::SubtractionCalculation:
        // For b = 0 this is -0, which the caller turns into 0.
        return -2 * b;
    }
    // Reached only by a value that matches no enumerator.
    return 0;
}

} // namespace

double algebra1Area(float a, float b) {
    return unsignedZero(vb::asShown(a) * vb::asShown(b));
}

double algebra1LikeTermsResult(Algebra1LikeTerms example, float a, float b) {
    return unsignedZero(likeTerms(example, vb::asShown(a), vb::asShown(b)));
}
