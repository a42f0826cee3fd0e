// The introductory algebra window: the perimeter and area of a rectangle, a balanced equation,
// the rules of shorthand, the order of operations, solving equations and combining like
// terms. No contents node leads to it; it is opened by its name.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <array>
#include <cstdint>

class Algebra0 : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Algebra0"); }
    static constexpr std::int16_t FormNumber = 137;
    static constexpr std::int16_t LastRule = 11;

    Algebra0();

    // Each sub-topic's set-up writes its own defaults; the exercises of sub-topics 3 and 6
    // are drawn at their set-up and by "New Values".
    struct Values {
        float RectangleWidth = 100; // centimetres
        float RectangleHeight = 75;
        std::array<float, 8> N = {5, 10, 4, 6, 5, 10, 4, 6};
        float VariableA = 1.3f;
        float VariableB = 2.8f;
        float VariableC = 1;
        float VariableD = 1;
        std::int16_t VariableE = 1;
        std::int16_t Exponent = 1;
        std::array<std::int16_t, 7> Random = {1, 1, 1, 1, 1, 1, 1};
    };
    Values values;
    // The last shorthand rule shown, less one; the set-up keeps it.
    std::int16_t RuleStep = 0;

protected:
    int editorTrigger() const override;

private:
    void placeValuePairs();
    void DrawPerimeterAndArea();
    void DrawBalancedEquation();
    void DrawRules();
    void DrawOrderOfOperations();
    void DrawAdditionEquations();
    void DrawMultiplicationEquations();
    void DrawLikeTerms();
    void DrawComplexEquation();

    void setUpRectangle();
    void setUpBalance();
    void setUpRules();
    void setUpAdditionEquations();
    void setUpMultiplicationEquations();
    void setUpComplexEquation();
    void newOperations();
    void newLikeTerms();

    void NextExample(int index);
    void NewOperations(int index);
    void NewLikeTerms(int index);
};
