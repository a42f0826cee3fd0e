// The simplifying topic window: removing brackets and factorising, each expression worked
// step by step down to its value for a, b and c; the steps with the values written in show
// only in the drawing "Show calculations." asks for.
#pragma once

#include "topics/algebra/AlgebraTopicWindow.h"

#include <QString>
#include <cstdint>

class Simplifying : public AlgebraTopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Simplifying"); }
    static constexpr std::int16_t FormNumber = 71;

    Simplifying();

    // Set when the window loads; entries keep theirs while it stays open. All six
    // sub-topics share them.
    struct Values {
        float VariableA = 5;
        float VariableB = 7;
        float VariableC = 3;
    };
    Values values;

private:
    void RemovingBrackets1();
    void RemovingBrackets2();
    void RemovingBrackets3();
    void Factorising1();
    void Factorising2();
    void Factorising3();

    // The legend, lines, notes and example of a sub-topic's table (Simplifying.cpp).
    void drawSubTopic(int subTopic) const;
};
