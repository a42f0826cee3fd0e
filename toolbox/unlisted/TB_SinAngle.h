// The triangle angles calculator: the angle between base and hypotenuse of a right-angled
// triangle from two sides, by the inverse sine, cosine or tangent.
#pragma once

#include "toolbox/calculator_window.h"

class TB_SinAngle : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_SinAngle"); }
    TB_SinAngle();

    // Centimetres, each the magnitude of the entered value.
    double HeightLength = 0;
    double BaseLength = 0;
    double HypotenuseLength = 0;

protected:
    void clearInputs() override { HeightLength = BaseLength = HypotenuseLength = 0; }

private:
    void DrawSine();
    void DrawCosine();
    void DrawTangent();
    std::optional<CalculatorResults> sine() const;
    std::optional<CalculatorResults> cosine() const;
    std::optional<CalculatorResults> tangent() const;
};
