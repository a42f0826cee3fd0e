// The fractions topic window: decimals as proper, improper and mixed fractions, the four
// operations on two fractions with pies and a bar diagram, and a fraction as a decimal and as
// a percentage. Its action button opens the equation editor.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class Fractions : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Fractions"); }
    static constexpr std::int16_t FormNumber = 62;

    Fractions();

    struct Values {
        // The decimal of sub-topics 0 and 1; the other drawings leave the quotient of the
        // fraction they simplified here.
        float DecimalNumber = 1.25f;
        std::int16_t Numerator1 = 2;
        std::int16_t Denominator1 = 5;
        std::int16_t Numerator2 = 1;
        std::int16_t Denominator2 = 8;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawProperImproper();
    void DrawMixedNumber();
    void DrawFractionAddition();
    void DrawFractionSubtraction();
    void DrawFractionMultiplication();
    void DrawFractionDivision();
    void DrawFractionToDecimal();
    void DrawFractionToPercentage();

    // Addition and subtraction share one drawing; so do multiplication and division, and the
    // decimal and percentage forms.
    void drawSumOrDifference(bool subtract);
    void drawProductOrQuotient(bool divide);
    void drawFractionHeader(std::int32_t ruleColour, std::int32_t pieColour);

    // The shared fraction steps, each at its fixed place on the picture.
    // Prints n1/d1 sign n2/d2 as the problem line and returns the common denominator.
    float LowestCommonDenominator(float n1, float n2, float d1, float d2, QString& d1Text,
                                  QString& d2Text, const QString& sign);
    // Brings both numerators over the common denominator and prints them with their factors.
    // It fails on a zero denominator, and refuses (subtracting) a second fraction larger than
    // the first, with a warning.
    enum class Rescaled { Done, Failed, Refused };
    Rescaled RescaleFractions(float lcd, float& n1, float& n2, float d1, float d2, QString& lcdText,
                              const QString& sign);
    // Prints " = " num over denText and gives the numbers the printed terms read.
    void PrintResultFraction(float& numValue, float& denValue, float num, const QString& denText);
    // The fraction as a whole or mixed number, then in lowest terms.
    void SimplifyFraction(float n, float d);
    // A fraction as a pie at (x, y); an improper one prints its whole part first and moves x.
    void DrawFractionPie(std::int16_t& x, std::int16_t y, std::int16_t n, std::int16_t d,
                         std::int32_t fillColour, std::int32_t restColour);
};
