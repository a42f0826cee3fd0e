// The rectifier calculator.
#include "toolbox/unlisted/TB_Rectif.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/calculator_text_styles.h"
#include "toolbox/unlisted/rectifier_calculations.h"

// Sets up a half-wave and a full-wave rectifier calculation as two options of the shared
// calculator window. Both work on the same four fields, though the full-wave option captions Rs as
// a current limiting resistor. Each result method passes those fields to the one function
// rectifierResults, and the RectifierWave argument alone tells the cases apart. The notes state
// the matching formulas as fixed text, so they have to be kept in step with that function by hand.
TB_Rectif::TB_Rectif()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Half and Full Wave Rectifiers"),
                        .choiceTitle = QStringLiteral("Rectifier."),
                        .resultRows = 2,
                        .optionClearsNames = false,
                        .buttonRecalculates = true}) {
    setOptions({
        {.caption = QStringLiteral("Half Wave"),
         .title = QStringLiteral("Half Wave Rectifier."),
         .draw = note(&TB_Rectif::DrawHalfWave),
         .example = QStringLiteral("Vin = 100V : Rs = 5Ohms : Rload = 100ohms : C = 1000µF"),
         .inputs = {{QStringLiteral("Input voltage Vin"), Quantity::PositiveVoltage, Vin, false},
                    {QStringLiteral("Series resistor Rs"), Quantity::Resistance, Rs},
                    {QStringLiteral("Load resistance Rload"), Quantity::Resistance, Rload},
                    {QStringLiteral("Smoothing Capacitor"), Quantity::Capacitance, Csmooth}},
         .results = results(&TB_Rectif::halfWave),
         .resultRows = 2},
        {.caption = QStringLiteral("Full Wave"),
         .title = QStringLiteral("Full Wave Rectifier."),
         .draw = note(&TB_Rectif::DrawFullWave),
         .example = QStringLiteral("Vin = 25V : Rs = 5Ohms : Rload = 1kOhms : C = 50µF"),
         .inputs = {{QStringLiteral("Input voltage Vin"), Quantity::PositiveVoltage, Vin, false},
                    {QStringLiteral("Current limit resistor Rs"), Quantity::Resistance, Rs},
                    {QStringLiteral("Load resistance Rload"), Quantity::Resistance, Rload},
                    {QStringLiteral("Smoothing Capacitor"), Quantity::Capacitance, Csmooth}},
         .results = results(&TB_Rectif::fullWave),
         .resultRows = 2},
    });
}

// One diode conducts at a time, hence a single 0.6 V drop besides the drop across Rs. The
// capacitor is refilled once per mains cycle, hence 50 Hz: a load current of 0.1 A with 1000 µF
// gives 0.1 / (50 × 0.001) = 2 V of ripple.
void TB_Rectif::DrawHalfWave() {
    draw::text(20, 27, QStringLiteral("Peak voltage across load = Vin - (Vrs + 0.6V)"),
               FormulaText);
    draw::fraction(33, 60, QStringLiteral("Ripple voltage"), QStringLiteral("Iload"),
                   QStringLiteral("50Hz × C"), FormulaText);
    draw::text(100, 93, QStringLiteral("Rs = diode series resistor."), RemarkText);
}

// Two diodes conduct in series, so 0.6 V is lost twice. Both half cycles refill the capacitor,
// which doubles the ripple frequency to 100 Hz and halves the ripple: 0.1 A with 1000 µF gives 1 V
// here against 2 V for half wave.
void TB_Rectif::DrawFullWave() {
    draw::text(7, 27, QStringLiteral("Peak voltage across load = Vin - (Vrs + 2 × 0.6V)"),
               FormulaText);
    draw::fraction(33, 60, QStringLiteral("Ripple voltage"), QStringLiteral("Iload"),
                   QStringLiteral("100Hz × C"), FormulaText);
    draw::text(100, 93, QStringLiteral("Rs = current limiting resistor."), RemarkText);
}

std::optional<CalculatorResults> TB_Rectif::halfWave() const {
    return rectifierResults(RectifierWave::Half, Vin, Rs, Rload, Csmooth);
}

// Takes the same fields in the same order as halfWave(), so a new input has to be added to both
// calls.
std::optional<CalculatorResults> TB_Rectif::fullWave() const {
    return rectifierResults(RectifierWave::Full, Vin, Rs, Rload, Csmooth);
}

KORVANE_WINDOW_FACTORY(TB_Rectif)
