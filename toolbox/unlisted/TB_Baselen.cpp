// The triangle sides calculator.
#include "toolbox/unlisted/TB_Baselen.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/unlisted/triangle_calculations.h"

namespace {

// "side = √(term)".
void drawPythagoras(const QString& side, const QString& term) {
    // The two texts are the only arguments that vary, so the three notes share one position and
    // style.
    draw::step(PrintSquareRoot, 47, 47, 8, side, Black, -1, term, 1);
}

} // namespace

// Each option asks for two of the three lengths and pairs them with the note and the results
// method for the third. The options share the three members, so a length belongs to the triangle
// and not to one option.
TB_Baselen::TB_Baselen()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("To Determine the Sides of a Right Angle Triangle?"),
           .choiceTitle = QStringLiteral("Length."),
           .buttonRecalculates = true}) {
    formatting->SetVisible(false); // no full-precision display here
    const QString hypotenuseCaption = QStringLiteral("Hypotenuse");
    const QString heightCaption = QStringLiteral("Height");
    const QString baseCaption = QStringLiteral("Base");
    setOptions({
        {.caption = QStringLiteral("Base"),
         .title = QStringLiteral("Length of Triangle Base or Adjacent Side."),
         .draw = note(&TB_Baselen::DrawBase),
         .example = QStringLiteral("Hypotenuse = 50cm : Height = 30cm"),
         .inputs = {{hypotenuseCaption, Quantity::Length, HypotenuseLength},
                    {heightCaption, Quantity::Length, HeightLength}},
         .results = results(&TB_Baselen::base)},
        {.caption = QStringLiteral("Hypotenuse"),
         .title = QStringLiteral("Length of Triangle Hypotenuse."),
         .draw = note(&TB_Baselen::DrawHypotenuse),
         .example = QStringLiteral("Height = 30cm : Base = 40cm"),
         .inputs = {{heightCaption, Quantity::Length, HeightLength},
                    {baseCaption, Quantity::Length, BaseLength}},
         .results = results(&TB_Baselen::hypotenuse)},
        {.caption = QStringLiteral("Height"),
         .title = QStringLiteral("Triangle Height or Opposite Side."),
         .draw = note(&TB_Baselen::DrawHeight),
         .example = QStringLiteral("Hypotenuse = 50cm : Base = 30cm"),
         .inputs = {{hypotenuseCaption, Quantity::Length, HypotenuseLength},
                    {baseCaption, Quantity::Length, BaseLength}},
         .results = results(&TB_Baselen::height)},
    });
}

// This window leaves the current window and picture as its activation made them.
void TB_Baselen::SelectButton_Click(int index) {
    // Raised before the entry form opens and lowered only after Proc_1 has run, so that a change
    // handler which tests the flag stands aside for caption changes made in between.
    IgnoreInputChange = True;
    // The keyword does not depend on the index, because the fields of all three options are
    // lengths.
    InputType = keywordOf(Quantity::Length);
    // Points at the label of the clicked button, and is set before the form opens so that it is
    // current while the form is in use.
    CurrentInputLabel = &InputLabel[index];
    OpenInputForm(InputType, static_cast<std::int16_t>(index));
    Proc_1();
    IgnoreInputChange = False;
}

// With the option's example the drawn rule gives √(50² - 30²) = √1600 = 40 cm.
void TB_Baselen::DrawBase() {
    drawPythagoras(QStringLiteral("Base"), QStringLiteral("Hypotenuse² - Height²"));
}

// With the option's example this is √(30² + 40²) = √2500 = 50 cm.
void TB_Baselen::DrawHypotenuse() {
    drawPythagoras(QStringLiteral("Hypotenuse"), QStringLiteral("Height² + Base²"));
}

void TB_Baselen::DrawHeight() {
    drawPythagoras(QStringLiteral("Height"), QStringLiteral("Hypotenuse² - Base²"));
}

// Passes all three lengths in the order hypotenuse, height, base, and TriangleSide names the one
// sought. The three are floats, so two exchanged arguments would still compile. BaseLength goes
// along although this option has no field for it.
std::optional<CalculatorResults> TB_Baselen::base() const {
    YScale = 1;
    return triangleSideResults(TriangleSide::Base, HypotenuseLength, HeightLength, BaseLength);
}

std::optional<CalculatorResults> TB_Baselen::hypotenuse() const {
    YScale = 1;
    return triangleSideResults(TriangleSide::Hypotenuse, HypotenuseLength, HeightLength,
                               BaseLength);
}

// Takes the same argument order as base() and hypotenuse(); only the TriangleSide differs.
std::optional<CalculatorResults> TB_Baselen::height() const {
    YScale = 1;
    return triangleSideResults(TriangleSide::Height, HypotenuseLength, HeightLength, BaseLength);
}

KORVANE_WINDOW_FACTORY(TB_Baselen)
