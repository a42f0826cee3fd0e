// The inductor calculator.
#include "toolbox/ac/TB_Indcalc.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/capacitor_inductor_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Sets up a calculator window with three choices: the EMF from a change of current, the inductance
// of a coil and the reactance of an inductor. The options given to setOptions tie inputs to
// drawing, result and worked-line methods, and those last two forward the same fields in the same
// order to a pair of calculation functions. Two choices take an inductance as input while the coil
// choice works one out; its const method cannot store that result in L, so it does not carry over
// by itself.
TB_Indcalc::TB_Indcalc()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Induced EMF, Inductance and Reactance"),
                        .choiceTitle = QStringLiteral("Calculate.")}) {
    // One description serves Induced EMF and Reactance, so both read the same field L, in henries.
    const CalculatorInput inductance{QStringLiteral("Inductance L"), Quantity::Inductance, L};
    setOptions({
        {.caption = QStringLiteral("Induced EMF"),
         .title = QStringLiteral("EMF Induced by a Change of Current."),
         .draw = note(&TB_Indcalc::DrawEmf),
         .example = QStringLiteral("L = 0.5H : ΔI = 2A : Δt = 10ms"),
         .inputs = {inductance,
                    {QStringLiteral("Current Change ΔI"), Quantity::Current, CurrentChange},
                    {QStringLiteral("Time Taken Δt"), Quantity::Time, TimeTaken}},
         .results = results(&TB_Indcalc::emf),
         .workedLine = worked(&TB_Indcalc::emfLine)},
        {.caption = QStringLiteral("Inductance"),
         .title = QStringLiteral("Inductance of a Coil."),
         .draw = note(&TB_Indcalc::DrawInductance),
         .example = QStringLiteral("µr = 1000 : N = 100 : A = 1cm² : l = 10cm"),
         .inputs = {{QStringLiteral("Permeability µr"), Quantity::PositiveDecimalNumber,
                     Permeability},
                    {QStringLiteral("Turns N"), Quantity::PositiveIntegerNumber, Turns},
                    {QStringLiteral("Core Area A"), Quantity::Area, Area},
                    {QStringLiteral("Core Length l"), Quantity::Length, Length}},
         .results = results(&TB_Indcalc::inductance),
         .workedLine = worked(&TB_Indcalc::inductanceLine)},
        {.caption = QStringLiteral("Reactance"),
         .title = QStringLiteral("Reactance of an Inductor."),
         .draw = note(&TB_Indcalc::DrawReactance),
         .example = QStringLiteral("L = 250mH : f = 50Hz"),
         .inputs = {inductance, {QStringLiteral("Frequency f"), Quantity::Frequency, F}},
         .results = results(&TB_Indcalc::reactance),
         .workedLine = worked(&TB_Indcalc::reactanceLine)},
    });
}

void TB_Indcalc::DrawEmf() {
    draw::fraction(107, 17, QStringLiteral("e"), QStringLiteral("L × ΔI"), QStringLiteral("Δt"),
                   FormulaText);
    draw::text(27, 53, QStringLiteral("ΔI = change of current in time Δt."), RemarkText);
    draw::text(27, 70, QStringLiteral("e opposes the change (Lenz's law)."), RemarkText);
}

void TB_Indcalc::DrawInductance() {
    // The drawn numerator squares the turns, so doubling N gives four times the inductance, while
    // doubling A only doubles it.
    draw::fraction(87, 17, QStringLiteral("L"), QStringLiteral("µ0 × µr × N² × A"),
                   QStringLiteral("l"), FormulaText);
    // µ0 as the calculation takes it: a rounded 1.257µH/m would not give the result shown.
    draw::richText(13, 53, QStringLiteral("µ0 = 4π × 10sup(-7) H/m, µr = relative permeability."),
                   RemarkText);
    // The remark gives no units: the Area and Length fields hold cm² and cm, unlike µ0 above,
    // which is per metre.
    draw::text(13, 70, QStringLiteral("N = turns, A = core area, l = core length."), RemarkText);
}

void TB_Indcalc::DrawReactance() {
    draw::text(100, 27, QStringLiteral("XL = 2π × f × L"), FormulaText);
    draw::text(47, 70, QStringLiteral("XL = reactance of L at frequency f."), RemarkText);
}

std::optional<CalculatorResults> TB_Indcalc::emf() const {
    // For the example, 0.5H × 2A / 0.01s = 100V. TimeTaken is the divisor in the drawn formula and
    // is passed on without a check for zero here.
    return inducedEmfResults(L, CurrentChange, TimeTaken);
}

std::optional<CalculatorResults> TB_Indcalc::inductance() const {
    // For the example, 1cm² is 0.0001m² and 10cm is 0.1m, so L = 4π × 10^-7 × 1000 × 100² × 0.0001
    // / 0.1, about 12.57mH. Turns is a double, although its input asks for a whole number.
    return coilInductanceResults(Permeability, Turns, Area, Length);
}

std::optional<CalculatorResults> TB_Indcalc::reactance() const {
    return inductorReactanceResults(L, F);
}

QString TB_Indcalc::emfLine() const {
    return inducedEmfWorkedLine(L, CurrentChange, TimeTaken);
}

QString TB_Indcalc::inductanceLine() const {
    // The order must stay that of the result call above: four doubles in another order would
    // compile without complaint.
    return coilInductanceWorkedLine(Permeability, Turns, Area, Length);
}

QString TB_Indcalc::reactanceLine() const {
    // For 250mH at 50Hz the drawn formula gives 2π × 50 × 0.25, about 78.5 ohms.
    return inductorReactanceWorkedLine(L, F);
}

KORVANE_WINDOW_FACTORY(TB_Indcalc)
