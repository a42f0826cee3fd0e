// The phase shift calculator.
#include "toolbox/ac/TB_Phasecal.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/sinewave_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Shows what a phase shift does to a sine wave's value at a given angle, for a lead, a lag or a
// reversal. The three options share the descriptions of peak and angle, and the first two also
// share the shift, so the same fields serve whichever is chosen. Their result and line methods
// differ only in the PhaseShift enumerator they pass; peak, angle and shift go over in the same
// order throughout, the angles in degrees.
TB_Phasecal::TB_Phasecal()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Phase Advance, Retard and 180° Shift"),
                        .choiceTitle = QStringLiteral("Phase."),
                        .resultRows = 2}) {
    const CalculatorInput peak{QStringLiteral("Peak Voltage Vpk"), Quantity::PositiveVoltage, Vpk};
    const CalculatorInput angle{QStringLiteral("Angle θ"), Quantity::Angle, Angle, false};
    // The shift is asked for as a positive angle because the chosen option supplies its direction:
    // the sketches add φ for an advance and subtract it for a retard.
    const CalculatorInput shift{QStringLiteral("Phase Shift φ"), Quantity::PositiveAngle, Shift};
    setOptions({
        {.caption = QStringLiteral("Advance"),
         .title = QStringLiteral("Phase Advance (Leading)."),
         .draw = note(&TB_Phasecal::DrawAdvance),
         .example = QStringLiteral("Vpk = 100V : θ = 30° : φ = 60°"),
         .inputs = {peak, angle, shift},
         .results = results(&TB_Phasecal::advance),
         .resultRows = 2,
         .workedLine = worked(&TB_Phasecal::advanceLine)},
        {.caption = QStringLiteral("Retard"),
         .title = QStringLiteral("Phase Retard (Lagging)."),
         .draw = note(&TB_Phasecal::DrawRetard),
         .example = QStringLiteral("Vpk = 100V : θ = 30° : φ = 60°"),
         .inputs = {peak, angle, shift},
         .results = results(&TB_Phasecal::retard),
         .resultRows = 2,
         .workedLine = worked(&TB_Phasecal::retardLine)},
        {.caption = QStringLiteral("180° Shift"),
         .title = QStringLiteral("Phase Shift of 180°."),
         .draw = note(&TB_Phasecal::DrawReverse),
         .example = QStringLiteral("Vpk = 100V : θ = 30°"),
         .inputs = {peak, angle},
         .results = results(&TB_Phasecal::reverse),
         .resultRows = 2,
         .workedLine = worked(&TB_Phasecal::reverseLine)},
    });
}

void TB_Phasecal::DrawAdvance() {
    draw::text(87, 27, QStringLiteral("v = Vpk × sin(θ + φ)"), FormulaText);
    draw::text(27, 53, QStringLiteral("The wave leads by φ: each value comes"), RemarkText);
    draw::text(27, 70, QStringLiteral("φ degrees earlier in the cycle."), RemarkText);
}

void TB_Phasecal::DrawRetard() {
    draw::text(87, 27, QStringLiteral("v = Vpk × sin(θ - φ)"), FormulaText);
    draw::text(27, 53, QStringLiteral("The wave lags by φ: each value comes"), RemarkText);
    draw::text(27, 70, QStringLiteral("φ degrees later in the cycle."), RemarkText);
}

void TB_Phasecal::DrawReverse() {
    draw::text(67, 27, QStringLiteral("v = Vpk × sin(θ + 180°)"), FormulaText);
    // Set further right and lower so that it reads as a second step of the line above: adding 180°
    // to an angle only changes the sign of its sine.
    draw::text(79, 47, QStringLiteral("= -Vpk × sin θ"), FormulaText);
    draw::text(27, 70, QStringLiteral("Shifted 180°, the wave is turned over."), RemarkText);
}

std::optional<CalculatorResults> TB_Phasecal::advance() const {
    // For the example, 30° + 60° = 90°, where the sine is 1, so the value is the full 100V.
    return phaseShiftResults(PhaseShift::Advance, Vpk, Angle, Shift);
}

std::optional<CalculatorResults> TB_Phasecal::retard() const {
    // For the example, 30° - 60° = -30°, which gives -50V: the lagging wave has not yet reached
    // its rising zero crossing.
    return phaseShiftResults(PhaseShift::Retard, Vpk, Angle, Shift);
}

std::optional<CalculatorResults> TB_Phasecal::reverse() const {
    // Shift is passed to keep the call like the other two, although this option has no input for
    // it and the drawn formula uses a fixed 180°. For 100V at 30° that formula gives sin 210° =
    // -0.5, so -50V.
    return phaseShiftResults(PhaseShift::Reverse, Vpk, Angle, Shift);
}

QString TB_Phasecal::advanceLine() const {
    return phaseShiftWorkedLine(PhaseShift::Advance, Vpk, Angle, Shift);
}

QString TB_Phasecal::retardLine() const {
    return phaseShiftWorkedLine(PhaseShift::Retard, Vpk, Angle, Shift);
}

QString TB_Phasecal::reverseLine() const {
    // The enumerator must match the one in reverse(), or the working would describe another shift
    // than the result.
    return phaseShiftWorkedLine(PhaseShift::Reverse, Vpk, Angle, Shift);
}

KORVANE_WINDOW_FACTORY(TB_Phasecal)
