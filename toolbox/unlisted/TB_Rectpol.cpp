// The polar numbers calculator.
#include "toolbox/unlisted/TB_Rectpol.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/complex_calculations.h"

namespace {

// Converts complex numbers between rectangular and polar form, as two options of the shared
// calculator window. Each direction has its own pair of fields, so the entries of one are not the
// inputs of the other. The result methods pass the pair to the functions of
// complex_calculations.h, while the Draw methods print the formulas. This smaller style is for the
// two lines of notation in the first note, which also has to fit a fraction and a square root
// below them.
constexpr TextStyle SmallRemark = plainText(Black, 7);

} // namespace

TB_Rectpol::TB_Rectpol()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Rectangular to Polar and Polar to Rectangular Numbers"),
           .choiceTitle = QStringLiteral("Conversion."),
           .resultRows = 2,
           .buttonRecalculates = true}) {
    // Rectangular to polar asks for two result rows and the reverse for one; the window itself is
    // set up with two, the larger count.
    setOptions({
        {.caption = QStringLiteral("Rect to Polar"),
         .title = QStringLiteral("Rectangular to Polar Form."),
         .draw = note(&TB_Rectpol::DrawRectangularToPolar),
         .example = QStringLiteral("-25 -j40"),
         .inputs = {{QStringLiteral("Real No."), Quantity::DecimalNumber, RealPart, false,
                     &plainDecimalField},
                    {QStringLiteral("Imaginary No."), Quantity::DecimalNumber, ImaginaryPart, false,
                     &plainDecimalField}},
         .results = results(&TB_Rectpol::polar),
         .resultRows = 2},
        {.caption = QStringLiteral("Polar to Rect"),
         .title = QStringLiteral("Polar to Rectangular Form."),
         .draw = note(&TB_Rectpol::DrawPolarToRectangular),
         .example = QStringLiteral("Amplitude 55  Phase angle 15°"),
         .inputs = {{QStringLiteral("Polar Amplitude"), Quantity::DecimalNumber, PolarAmplitude,
                     false, &plainDecimalField},
                    {QStringLiteral("Phase Angle Ø"), Quantity::Angle, PhaseAngle, false}},
         .results = results(&TB_Rectpol::rectangular),
         .resultRows = 1},
    });
}

// The parts, Ø = tan⁻¹ j over r, and the amplitude as the root of r² + j².
void TB_Rectpol::DrawRectangularToPolar() {
    draw::text(33, 17, QStringLiteral("± r = Real Number."), SmallRemark);
    draw::text(33, 33, QStringLiteral("± j = Imaginary Number."), SmallRemark);
    // The label already ends its "Ø =" part, so the fraction's own equals sign is hidden.
    draw::fraction(100, 60, QStringLiteral("Ø = tan-1 "), QStringLiteral("j"), QStringLiteral("r"),
                   FormulaText, draw::Equals::Hidden);
    draw::step(PrintSquareRoot, 100, 89, 8, QStringLiteral("Amplitude"), Black, -1,
               QStringLiteral("r² + j²"), 1);
}

void TB_Rectpol::DrawPolarToRectangular() {
    draw::text(100, 43, QStringLiteral("r = Amplitude × COS Ø"), FormulaText);
    draw::text(100, 63, QStringLiteral("j = Amplitude × SIN Ø"), FormulaText);
}

// Both parts go in with their signs, because the ratio alone loses the quadrant: -40 / -25 and 40
// / 25 are both 1.6, with an inverse tangent of about 58°. The amplitude for -25 - j40 is √(625 +
// 1600), about 47.17.
std::optional<CalculatorResults> TB_Rectpol::polar() const {
    return complexPolarResults(RealPart, ImaginaryPart);
}

// The angle is passed in degrees, with no conversion here. Amplitude 55 at 15° gives r of about
// 53.13 and j of about 14.24.
std::optional<CalculatorResults> TB_Rectpol::rectangular() const {
    return complexRectangularResults(PolarAmplitude, PhaseAngle);
}

KORVANE_WINDOW_FACTORY(TB_Rectpol)
