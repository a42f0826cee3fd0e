// The mathematical rules topic window: the sign rules of multiplication and division, the
// identity and inverse laws of addition and multiplication, and inequalities on a number
// line. Results show only in the drawing "Show calculations." asks for.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class MathematicalRules : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("MathematicalRules"); }
    static constexpr std::int16_t FormNumber = 69;
    // The inequalities take values within the number line's span.
    static constexpr double InequalityLimit = 100;

    MathematicalRules();

    // Set when the window loads; entries keep theirs while it stays open. The sign rules and
    // the inequalities share a and b.
    struct Values {
        float NumberA = 25;
        float NumberB = -30;
        float IdentityX = 86.2f;
        float ValueN = -256.35f;
    };
    Values values;

    void results() override;

private:
    void DrawSignRules();
    void DrawIdentityAddition();
    void DrawIdentityMultiplication();
    void DrawInverseAddition();
    void DrawInverseMultiplication();
    void DrawInequalities();
    void drawNumberLine();
};
