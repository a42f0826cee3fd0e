// The algebra rules window: one row for every step of the page, "Next Example" stepping it,
// entries stored as magnitudes.
#include "topics/algebra/AlgebraRules.h"

#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "topics/algebra/AlgebraRulesNotes.h"
#include "topics/algebra/shorthand_rules.h"

namespace {

QString plainNumber(float value) {
    return FormatDecimal(value, -1);
}

ValuePair magnitude(const QString& caption, float& value) {
    return {.caption = caption,
            .quantity = Quantity::DecimalNumber,
            .variable = value,
            .format = plainNumber,
            .magnitude = true};
}

} // namespace

AlgebraRules::AlgebraRules()
    : AlgebraTopicWindow({.name = formName(),
                          .title = QStringLiteral("ALGEBRA"),
                          .formNumber = FormNumber,
                          .editorTrigger = 1,
                          .stepsOnOnePage = true}) {
    setSubTopics({
        {.heading = QStringLiteral("Algebra Rules."),
         .draw = procedure(&AlgebraRules::DrawRules),
         .values = {magnitude(QStringLiteral("Variable a"), values.VariableA),
                    magnitude(QStringLiteral("Variable b"), values.VariableB)},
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
    CalcsButtonOn = False;
    AlgebraTopicWindow::InputLabel_Change(index);
}

KORVANE_WINDOW_FACTORY(AlgebraRules)
