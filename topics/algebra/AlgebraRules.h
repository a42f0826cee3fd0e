// The algebra rules topic window: one page of the twelve rules of algebraic shorthand, shown
// one more at each "Next Example", worked with two values the user sets.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class AlgebraRules : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AlgebraRules"); }
    static constexpr std::int16_t FormNumber = 66;
    // The rules shown are 1 to SubTopic(FormNumber) + 1.
    static constexpr std::int16_t LastStep = 11;

    AlgebraRules();

    // Set when the window loads; a negative entry is refused.
    struct Values {
        float VariableA = 1.3f;
        float VariableB = 2.8f;
    };
    Values values;

protected:
    void InputLabel_Change(int index) override;

private:
    void DrawRules();
    void NextExample(int index);
};
