// The linear equations window: four simple equations solved for the user's n1 and Result,
// and three exercises from random digits that "New Values" replaces.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class LinearEquations : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("LinearEquations"); }
    static constexpr std::int16_t FormNumber = 72;
    // Passes at most this many draws for an exercise that meets its condition, then makes
    // the last draw meet it.
    static constexpr int RandomRetries = 100;

    LinearEquations();

    // Every set-up starts again from these.
    struct Values {
        std::int16_t NumberN1 = 5;
        std::int16_t EquationResult = 2;
    };
    Values values;

    // The digits of the exercise on show: drawn at its set-up and by "New Values" only, so
    // that a resize, printing or copying redraws the same exercise.
    struct Exercise {
        std::int16_t n1 = 1;
        std::int16_t n2 = 1;
        std::int16_t n3 = 1;
        std::int16_t n4 = 1;
    };
    Exercise exercise;

protected:
    void resetValues() override { values = {}; }

private:
    void ShowEquation1();
    void ShowEquation2();
    void ShowEquation3();
    void ShowEquation4();
    void ShowEquation5();
    void ShowEquation6();
    void ShowEquation7();

    void NewValues5();
    void NewValues6();
    void NewValues7();
    void NewValuesPressed(int index);

    // The statement line "If n1 = ... determine value of x".
    void PrintGivenValues() const;
    void drawSimpleFrame(int subTopic) const;
};
