// The second algebra window: multiplying and dividing algebraic terms in four worked
// examples; the steps with the user's values go to the calculations picture.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class Algebra2 : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Algebra2"); }
    static constexpr std::int16_t FormNumber = 68;

    Algebra2();

    // Every set-up starts again from these.
    struct Values {
        float VariableA = 2;
        float VariableB = 4;
        float VariableC = 6;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void ShowMultiplication();
    void ShowDivision();
    void ShowMultiplicationDivision();
    void ShowFurtherDivision();
};
