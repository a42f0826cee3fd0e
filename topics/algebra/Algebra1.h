// The first algebra window: a formula transposed step by step, and like terms collected in
// four examples; the steps with the user's values go to the calculations picture.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class Algebra1 : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Algebra1"); }
    static constexpr std::int16_t FormNumber = 67;
    // The rectangle's sides are held to this many centimetres.
    static constexpr double SideLimit = 9;

    Algebra1();

    // Every set-up starts again from these.
    struct Values {
        float VariableA = 9;
        float VariableB = 6;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawFormulaTransformation();
    void DrawLikeTermsAddition();
    void DrawLikeTermsSubtraction();
    void DrawLikeTermsAdditionSubtraction();
    void DrawLikeTermsSubtractionAddition();
    void drawLikeTerms(int member);
    void drawFormulaCalculations(double area);
};
