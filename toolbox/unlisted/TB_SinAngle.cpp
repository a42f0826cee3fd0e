// The triangle angles calculator.
#include "toolbox/unlisted/TB_SinAngle.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/triangle_calculations.h"

namespace {

// "Ø = f⁻¹ (numerator over denominator)", drawn a little taller than the note area's units.
void drawInverse(const QString& function, const QString& numerator, const QString& denominator) {
    // XOffset and YScale are shared drawing state, not members, so they outlast this call. The
    // result methods put YScale back to 1; XOffset stays at 0.
    XOffset = 0;
    YScale = 1.28f;
    // The function name replaces %1, and sup(-1) marks the raised -1. The label holds both the
    // equals sign and the opening bracket, so the fraction's own equals sign is hidden.
    draw::fraction(87, 40, QStringLiteral("Ø = %1sup(-1) (").arg(function), numerator, denominator,
                   FormulaText, draw::Equals::Hidden);
    // The closing bracket is placed relative to what was drawn last, so it has to follow the
    // fraction directly; a fixed position would not suit both "Base" and the wider "Hypotenuse".
    draw::text(draw::afterLast(140.0 / 15), 40, QStringLiteral(")"), FormulaText);
}

} // namespace

// Builds three options, each finding an angle from two of the three sides of a right-angled
// triangle. The sides are shared fields, so a length means the same side whichever option uses it.
TB_SinAngle::TB_SinAngle()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Sine, Cosine and Tangent Angles"),
                        .choiceTitle = QStringLiteral("Angle."),
                        .optionClearsNames = false,
                        .buttonRecalculates = true}) {
    formatting->SetVisible(false); // no full-precision display here
    // Named once so that a side carries the same caption in each option that asks for it.
    const QString heightCaption = QStringLiteral("Height");
    const QString baseCaption = QStringLiteral("Base");
    const QString hypotenuseCaption = QStringLiteral("Hypotenuse");
    setOptions({
        {.caption = QStringLiteral("Sine"),
         .title = QStringLiteral("Determine Sin Ø."),
         .draw = note(&TB_SinAngle::DrawSine),
         .example = QStringLiteral("Height = 45cm : Hypotenuse = 60cm"),
         .inputs = {{heightCaption, Quantity::Length, HeightLength},
                    {hypotenuseCaption, Quantity::Length, HypotenuseLength}},
         .results = results(&TB_SinAngle::sine)},
        {.caption = QStringLiteral("Cosine"),
         .title = QStringLiteral("Determine Cos Ø."),
         .draw = note(&TB_SinAngle::DrawCosine),
         .example = QStringLiteral("Base = 320cm : Hypotenuse = 500cm"),
         .inputs = {{baseCaption, Quantity::Length, BaseLength},
                    {hypotenuseCaption, Quantity::Length, HypotenuseLength}},
         .results = results(&TB_SinAngle::cosine)},
        {.caption = QStringLiteral("Tangent"),
         .title = QStringLiteral("Determine Tan Ø ."),
         .draw = note(&TB_SinAngle::DrawTangent),
         .example = QStringLiteral("Height = 73.56cm : Base = 25.2cm"),
         .inputs = {{heightCaption, Quantity::Length, HeightLength},
                    {baseCaption, Quantity::Length, BaseLength}},
         .results = results(&TB_SinAngle::tangent)},
    });
}

void TB_SinAngle::DrawSine() {
    drawInverse(QStringLiteral("Sin"), QStringLiteral("Height"), QStringLiteral("Hypotenuse"));
}

void TB_SinAngle::DrawCosine() {
    drawInverse(QStringLiteral("Cos"), QStringLiteral("Base"), QStringLiteral("Hypotenuse"));
}

void TB_SinAngle::DrawTangent() {
    drawInverse(QStringLiteral("tan"), QStringLiteral("Height"), QStringLiteral("Base"));
}

// YScale goes back to 1 first, undoing the taller scale the note was drawn with; without this,
// later drawing that uses the shared scale would be stretched. The method can be const because
// YScale is no member. The example gives 45 / 60 = 0.75, an angle of about 48.6°.
std::optional<CalculatorResults> TB_SinAngle::sine() const {
    YScale = 1;
    return triangleAngleResults(TriangleFunction::Sine, HypotenuseLength, HeightLength, BaseLength);
}

// The sides go in as hypotenuse, height, base for all three functions, including the one this
// option does not ask for. Here 320 / 500 = 0.64 gives about 50.2°.
std::optional<CalculatorResults> TB_SinAngle::cosine() const {
    YScale = 1;
    return triangleAngleResults(TriangleFunction::Cosine, HypotenuseLength, HeightLength,
                                BaseLength);
}

// The hypotenuse is passed but has no part in the drawn formula: 73.56 / 25.2 is about 2.92, an
// angle of about 71.1°.
std::optional<CalculatorResults> TB_SinAngle::tangent() const {
    YScale = 1;
    return triangleAngleResults(TriangleFunction::Tangent, HypotenuseLength, HeightLength,
                                BaseLength);
}

KORVANE_WINDOW_FACTORY(TB_SinAngle)
