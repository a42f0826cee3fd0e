// The algebra rules window: one row for every step of the page, "Next Example" stepping it,
// negative entries refused.
#include "topics/algebra/AlgebraRules.h"

#include "common/format/number_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/message_box.h"
#include "platform/values/vb_error.h"
#include "topics/algebra/AlgebraRulesNotes.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/shorthand_rules.h"

AlgebraRules::AlgebraRules()
    : AlgebraTopicWindow({.name = formName(),
                          .title = QStringLiteral("ALGEBRA"),
                          .formNumber = FormNumber,
                          .editorTrigger = 1,
                          .stepsOnOnePage = true}) {
    setSubTopics({
        {.heading = QStringLiteral("Algebra Rules."),
         .draw = procedure(&AlgebraRules::DrawRules),
         .values = {variable(QStringLiteral("Variable a"), values.VariableA),
                    variable(QStringLiteral("Variable b"), values.VariableB)},
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Next Example"),
                                   QStringLiteral("Equation Editor")}},
         .notes = AlgebraRulesNotes::Rules,
         .trigger = procedure(&AlgebraRules::NextExample)},
    });
}

void AlgebraRules::DrawRules() {
    DrawShorthandRules(static_cast<std::int16_t>(SubTopic[TopicNumber]), values.VariableA,
                       values.VariableB, workedValuesShown());
}

// One rule more, back to rule 1 alone after the twelfth. The toolbar's print then leaves the
// calculations box off the page.
void AlgebraRules::NextExample(int index) {
    Q_UNUSED(index);
    std::int32_t step = SubTopic[TopicNumber] + 1;
    if (step > LastStep)
        step = 0;
    SubTopic[TopicNumber] = step;
    CalcsButtonOn = False;
}

void AlgebraRules::InputLabel_Change(int index) {
    if (IgnoreInputChange != 0)
        return;
    // The rules are worked for values of 0 and up (a fourth root of a negative value has no
    // value): a negative entry is refused in words, never made positive behind the user's back.
    double entered = 0;
    vb::skipOnError([&] { entered = InputFormValue(); });
    if (entered < 0) {
        vb::MsgBox(QStringLiteral("Your input value is out of range and must be greater than or "
                                  "equal to 0"),
                   vb::vbOKOnly, QStringLiteral("Input range limited."));
        IgnoreInputChange = True;
        const float inForce = index == 0 ? values.VariableA : values.VariableB;
        vb::skipOnError([&] { InputLabel[index].SetCaption(plainKeepingFigures(inForce)); });
        // The picture shows the values in force again, as after any other entry.
        redrawForUser();
        return;
    }
    CalcsButtonOn = False;
    AlgebraTopicWindow::InputLabel_Change(index);
}

KORVANE_WINDOW_FACTORY(AlgebraRules)
