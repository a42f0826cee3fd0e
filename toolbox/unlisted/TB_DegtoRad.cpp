// The degree and radian calculator.
#include "toolbox/unlisted/TB_DegtoRad.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/angle_calculations.h"

namespace {

// The notes are drawn a little taller than the note area's units.
constexpr float NoteScale = 1.28f;

// "label = numerator over denominator × unit", and the rule of thumb under it.
void drawConversion(const QString& label, const QString& numerator, const QString& denominator,
                    const QString& unit, const QString& rule) {
    // XOffset and YScale are shared drawing state, so they are set before the first draw call
    // instead of being taken as an earlier drawing left them.
    XOffset = 0;
    YScale = NoteScale;
    draw::fraction(87, 27, label, numerator, denominator, FormulaText);
    // The multiplier is placed from the end of what was drawn last, so it must directly follow the
    // fraction; a draw call in between would move it.
    draw::text(draw::afterLast(10), 27, QStringLiteral("× ") + unit, FormulaText);
    draw::text(87, 60, rule, FormulaText);
}

} // namespace

TB_DegtoRad::TB_DegtoRad()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Degree and Radian Angular Rotation"),
                        .choiceTitle = QStringLiteral("Convert"),
                        .buttonRecalculates = true}) {
    // Option 0 stores into DegreeValue and option 1 into RadianValue, so an entry for one
    // conversion is not read by the other. The examples are rounded: 45 × pi / 180 = 0.785 and 1.5
    // × 180 / pi = 85.94.
    setOptions({
        {.caption = QStringLiteral("Deg to Rad"),
         .title = QStringLiteral("Degrees to Radians."),
         .draw = note(&TB_DegtoRad::DrawDegreesToRadians),
         .example = QStringLiteral("45° = 0.8 radians."),
         // An angle keeps its sign: -5° is -0.087 radians.
         .inputs = {{QStringLiteral("Degrees"), Quantity::Angle, DegreeValue, false}},
         .results = results(&TB_DegtoRad::radians)},
        {.caption = QStringLiteral("Rad to Deg"),
         .title = QStringLiteral("Radians to Degrees."),
         .draw = note(&TB_DegtoRad::DrawRadiansToDegrees),
         .example = QStringLiteral("1.5 radians = 85.9°"),
         .inputs = {{QStringLiteral("Radians"), Quantity::PositiveDecimalNumber, RadianValue, true,
                     &plainDecimalField}},
         .results = results(&TB_DegtoRad::degrees)},
    });
}

void TB_DegtoRad::DrawDegreesToRadians() {
    // The rule of thumb is the inverse of the factor above it: 180 / pi = 57.3, so dividing
    // degrees by 57.3 gives radians.
    drawConversion(QStringLiteral("Radians"), QStringLiteral("pi"), QStringLiteral("180"),
                   QStringLiteral("degrees"), QStringLiteral("1 radian = 57.3°"));
}

void TB_DegtoRad::DrawRadiansToDegrees() {
    // Here too the rule is the inverse: pi / 180 = 0.0175.
    drawConversion(QStringLiteral("Degrees"), QStringLiteral("180"), QStringLiteral("pi"),
                   QStringLiteral("radians"), QStringLiteral("1 degree = 0.0175 radians"));
}

// The note leaves the shared YScale at NoteScale; it goes back to 1 here, so although the method
// is const it does change state outside the object.
std::optional<CalculatorResults> TB_DegtoRad::radians() const {
    YScale = 1;
    return angleRadiansResults(DegreeValue);
}

// Resets YScale for the same reason as radians().
std::optional<CalculatorResults> TB_DegtoRad::degrees() const {
    YScale = 1;
    return angleDegreesResults(RadianValue);
}

KORVANE_WINDOW_FACTORY(TB_DegtoRad)
