// The number types topic window: a fraction simplified and written as a decimal, the factors
// of a number, the prime test, prime factors, and the lowest common multiple and highest
// common factor of two numbers.
#pragma once

#include "common/framework/topic_window.h"

#include <cstdint>

class NumberTypes : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("NumberTypes"); }
    static constexpr std::int16_t FormNumber = 53;

    NumberTypes();

    struct Values {
        std::int16_t FractionNumerator = 5;
        std::int16_t FractionDenominator = 7;
        std::int16_t ValueN = 64;
        float ValueN1 = 30;
        float ValueN2 = 36;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }
    // Opens the value-entry dialog with the button's keyword, leaving InputType as it was.
    void SelectButton_Click(int index) override;

private:
    // The highest common factor starts from its own pair of numbers.
    void setUpCommonFactorValues();
    // Common multiples and factors are of numbers from 1: a 0 is raised to 1 with the range
    // message.
    void holdToOneOrMore(int index);
    // The factors and primes of N are of a number from 1 too (every number divides 0).
    void holdNToOneOrMore(int index);

    void DrawRationalNumbers();
    void DrawFactors();
    void DrawPrimeNumbers();
    void DrawPrimeFactors();
    void DrawLowestCommonMultiple();
    void DrawHighestCommonFactor();
    // The prime factors of n and their product, from y down, in one colour.
    void DrawFactorTree(float n, std::int16_t y, std::int32_t colour);
};
