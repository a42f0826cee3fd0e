// The rectangular numbers calculator.
#include "toolbox/unlisted/TB_Rectadd.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/complex_calculations.h"

// Offers addition and subtraction of two rectangular numbers as two options over one shared list
// of four entries. The options differ in their texts and result method alone; both show the same
// note. The result methods hand the four member fields to the functions of complex_calculations.h,
// which build the results. On loading, the fields and their labels are emptied before the base
// window's own set-up runs.
TB_Rectadd::TB_Rectadd()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Rectangular Number Addition and Subtraction"),
                        .choiceTitle = QStringLiteral("Calculate."),
                        .optionClearsNames = false,
                        .buttonRecalculates = true}) {
    formatting->SetVisible(false); // no full-precision display here
    const std::vector<CalculatorInput> inputs = {
        {QStringLiteral("1st Real No."), Quantity::DecimalNumber, FirstReal, false,
         &plainDecimalField},
        {QStringLiteral("1st Imaginary No."), Quantity::DecimalNumber, FirstImaginary, false,
         &plainDecimalField},
        {QStringLiteral("2nd Real No."), Quantity::DecimalNumber, SecondReal, false,
         &plainDecimalField},
        {QStringLiteral("2nd Imaginary No."), Quantity::DecimalNumber, SecondImaginary, false,
         &plainDecimalField}};
    setOptions({
        {.caption = QStringLiteral("Addition"),
         .title = QStringLiteral("Rectangular Addition."),
         .draw = note(&TB_Rectadd::DrawParts),
         .example = QStringLiteral("(2 +j6) + (5 -j9)"),
         .inputs = inputs,
         .results = results(&TB_Rectadd::sum)},
        {.caption = QStringLiteral("Subtraction"),
         .title = QStringLiteral("Rectangular Subtraction."),
         .draw = note(&TB_Rectadd::DrawParts),
         .example = QStringLiteral("(12.5 +j4.3) - (5.1 -j8.7)"),
         .inputs = inputs,
         .results = results(&TB_Rectadd::difference)},
    });
}

// The four numbers start at 0 with empty fields.
void TB_Rectadd::Form_Load() {
    // Raised before the captions are touched, so that emptying a field is not taken as an entry by
    // change handling that tests this shared flag. It is still raised when the base set-up starts.
    IgnoreInputChange = True;
    clearInputs();
    for (int i = 0; i < InputLabel.Count(); ++i)
        InputLabel[i].SetCaption(QString());
    CalculatorWindow::Form_Load();
}

// Explains the notation only, which is the same for both options, so one method serves the two.
void TB_Rectadd::DrawParts() {
    draw::text(100, 43, QStringLiteral("± r = Real Number."), FormulaText);
    draw::text(100, 63, QStringLiteral("± j = Imaginary Number."), FormulaText);
}

// The real and imaginary parts add separately: (2 + j6) + (5 - j9) gives 7 - j3.
std::optional<CalculatorResults> TB_Rectadd::sum() const {
    return complexSumResults(FirstReal, FirstImaginary, SecondReal, SecondImaginary);
}

// The second number is taken from the first, so the order of the pairs matters: (12.5 + j4.3) -
// (5.1 - j8.7) gives 7.4 + j13.
std::optional<CalculatorResults> TB_Rectadd::difference() const {
    return complexDifferenceResults(FirstReal, FirstImaginary, SecondReal, SecondImaginary);
}

KORVANE_WINDOW_FACTORY(TB_Rectadd)
