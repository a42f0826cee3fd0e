// The resistor value test topic window: a random E24 resistor drawn with its colour bands and
// a colour-code legend; "Next Value" sets a new question and "Answer" shows its value.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/electrical_fundamentals/resistor_value_calculations.h"

class ResistorValueTest : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ResistorValueTest"); }
    static constexpr std::int16_t FormNumber = 4;

    ResistorValueTest();

    // The window has no values to enter: its state is the question, which only the user's
    // actions (the set-up and "Next Value") change, never a redraw.
    // The value of the question on the screen, in ohms.
    float TestResistance = 0;
    // Whether the answer to it is shown.
    bool answerShown() const { return answerShown_; }

protected:
    // "Answer" (1) draws the answer over the question as it stands; "Next Value" (0) takes
    // the row's path: a new question, then the redraw.

private:
    // A new question from the shared random generator, seeded from the timer.
    void newQuestion();
    void clickAction(int index);

    void drawQuiz();
    void drawLegend();
    void drawResistor(const ColourBands& bands);
    void DrawBand(std::int16_t X, std::int32_t Colour);
    void drawAnswer();

    int decade_ = 0;
    bool answerShown_ = false;
};
