// The fractions window's results as pure functions: a decimal's digits as a fraction over a
// power of ten, the common denominator of two fractions, a fraction as a mixed number in
// lowest terms, and the texts of its quotient and percentage.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A decimal number's text (as FormatDecimal writes it without the plain flag, an exponent
// written out as places) read digit by digit: its whole part and the digits after the point
// over the power of ten they need.
struct DecimalAsFraction {
    bool whole = true; // the text has no decimal point
    // More places than a 64-bit denominator holds (1.5E-30): no fraction is worked.
    bool tooManyPlaces = false;
    QString wholeText; // the characters before the point
    std::int64_t wholePart = 0;
    std::int64_t fractionNumerator = 0; // the digits after the point (0.05 gives 5)
    std::int64_t denominator = 1;       // ten to the power of their count
    std::int64_t improperNumerator = 0; // the whole part folded into the numerator
    // The fractional part in lowest terms: the divisor is the greatest common divisor of its
    // numerator and denominator (1 when nothing cancels).
    std::int64_t divisor = 1;
    std::int64_t simplifiedNumerator = 0;
    std::int64_t simplifiedDenominator = 1;
    // The simplified improper numerator: whole part × simplified denominator + numerator.
    std::int64_t simplifiedImproperNumerator = 0;
};
DecimalAsFraction fractionFromDecimalText(const QString& decimalText);

// The least common multiple of two whole denominators; 0 when either is 0.
float fractionCommonDenominator(float d1, float d2);

// The factor line of two fractions brought to a common denominator:
// "n1 = n1 × 8 : n2 = n2 × 5", each factor as its two-decimal text reads.
QString fractionFactorLine(float factor1, float factor2);

// A fraction as a whole number or a mixed number with its fractional part in lowest terms,
// by whole-number division of the magnitudes. No value for a zero denominator.
struct MixedFraction {
    float quotient = 0;
    // The fraction is a whole number (remainder 0), or its terms are not whole numbers: only
    // the quotient's text is shown.
    bool quotientOnly = false;
    QString quotientText;  // the quotient's value text
    QString wholeText;     // the whole part's text, empty when it is 0
    QString remainderText; // the fractional part before simplifying
    QString denominatorText;
    std::int64_t divisor = 1; // the greatest common divisor of remainder and denominator
    QString simplifiedNumeratorText;
    QString simplifiedDenominatorText;
    // The simplified fraction differs from the fraction as given, so it is shown.
    bool showsSimplified = false;
};
std::optional<MixedFraction> fractionMixedNumber(float numerator, float denominator);

// The angle between the radii of a fraction pie with this denominator, in whole degrees
// (halves to even); 0 when there are to be no radii (the step rounds to 0, or no denominator).
std::int32_t fractionPieRadiusStep(std::int16_t denominator);

// The quotient n/d in ordinary form (".4", "1.75"); no value for d of 0.
std::optional<QString> fractionQuotientText(float numerator, float denominator);
// (n/d) × 100 as a value text followed by "%" ("40%", "66.67%"); no value for d of 0.
std::optional<QString> fractionPercentText(float numerator, float denominator);
// The answer of a division example: the quotient of the numbers that the general texts of
// p and q read, as a value text ("3.20"); no value for q of 0.
std::optional<QString> fractionDivisionAnswer(float p, float q);
