// The ratio calculator.
#include "toolbox/ac/TB_RatioVip.h"

#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/decibel_ratio_calculations.h"
#include "toolbox/calculator_text_styles.h"

#include <array>

namespace {

// Shows one of three decibel formulas and works out its value from what the user enters. The
// constructor gives the base window a table of options, each pairing a drawing method with a list
// of inputs and a results method. The results methods do no arithmetic: they pass the window's
// members to the functions of decibel_ratio_calculations, which also handle inputs still at 0.
// Voltage and current share one drawing helper because their formulas differ only in labels and in
// which resistance stands on top.
constexpr TextStyle Note = plainText(Black, 7);

// dB = 20 log of one root over another, the bar drawn between them; the four notes beside,
// placed by `noteAt` (the note column of the window).
void drawRootRatio(std::int16_t (*noteAt)(std::int16_t, const QStringList&, TextStyle),
                   const QString& upperLabel, const QString& upperTerm, std::int16_t lowerX,
                   const QString& lowerLabel, const QString& lowerTerm,
                   const std::array<QString, 4>& notes) {
    draw::text(27, 50, QStringLiteral("dB = 20 log"), FormulaText);
    draw::step(PrintSquareRoot, 107, 40, 8, upperLabel, Black, 0, upperTerm, 1);
    // Both ends have y = 900/15 = 60, so the bar is level between the roots drawn at 40 and 67; it
    // runs from x of about 107 to about 173.
    draw::line(0, 1600.0f / 15, 900.0f / 15, -1, 2600.0f / 15, 900.0f / 15, Black);
    draw::step(PrintSquareRoot, lowerX, 67, 8, lowerLabel, Black, 0, lowerTerm, 1);
    const std::array<std::int16_t, 4> tops = {53, 67, 80, 93};
    // One x is asked for the whole list, so the four notes share a left edge.
    const std::int16_t x = noteAt(197, QStringList(notes.begin(), notes.end()), Note);
    // The loop runs over the notes and indexes tops alongside, so both arrays must keep the same
    // length.
    for (std::size_t k = 0; k < notes.size(); ++k)
        draw::text(x, tops[k], notes[k], Note);
}

} // namespace

TB_RatioVip::TB_RatioVip()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Voltage, Current and Power Ratios"),
                        .choiceTitle = QStringLiteral("Ratio."),
                        .layout = {.resultValueTop = 480}}) {
    TestInputBox->SetFontName(QStringLiteral("Arial"));
    TestInputBox->SetFontSize(8.25);
    // Rin and Rout stand in two options but are the same two members, so the voltage and current
    // formulas read the same resistances.
    setOptions({
        {.caption = QStringLiteral("Voltage"),
         .title = QStringLiteral("Voltage Ratio Decibels."),
         .draw = note(&TB_RatioVip::DrawVoltageRatio),
         .example = QStringLiteral("Vin =  .2V : Rin =  10kOhms : Vout =  5V : Rout =  5Ohms."),
         .inputs = {{QStringLiteral("Voltage Vin"), Quantity::PositiveVoltage, Vin},
                    {QStringLiteral("Input impedance"), Quantity::Resistance, Rin},
                    {QStringLiteral("Voltage Vout"), Quantity::PositiveVoltage, Vout},
                    {QStringLiteral("Output impedance"), Quantity::Resistance, Rout}},
         .results = results(&TB_RatioVip::voltageRatio)},
        {.caption = QStringLiteral("Current"),
         .title = QStringLiteral("Current Ratio Decibels."),
         .draw = note(&TB_RatioVip::DrawCurrentRatio),
         .example = QStringLiteral("Iin =  .2mA : Rin =  10kOhms : Iout =  10mA : Rout =  75Ohms."),
         .inputs = {{QStringLiteral("Current Iin"), Quantity::Current, Iin},
                    {QStringLiteral("Input impedance"), Quantity::Resistance, Rin},
                    {QStringLiteral("Current Iout"), Quantity::Current, Iout},
                    {QStringLiteral("Output impedance"), Quantity::Resistance, Rout}},
         .results = results(&TB_RatioVip::currentRatio)},
        {.caption = QStringLiteral("Power"),
         .title = QStringLiteral("Power Ratio Decibels."),
         .draw = note(&TB_RatioVip::DrawPowerRatio),
         .example = QStringLiteral("Pin = 200mW : Pout = 5W."),
         .inputs = {{QStringLiteral("Power Pin"), Quantity::Power, Pin},
                    {QStringLiteral("Power Pout"), Quantity::Power, Pout}},
         .results = results(&TB_RatioVip::powerRatio)},
    });
}

// Power is V²/R, so the power ratio is Vout² × Rin / (Vin² × Rout). Taking its root turns 10 log
// into 20 log and leaves Rin on top, beside Vout.
void TB_RatioVip::DrawVoltageRatio() {
    drawRootRatio(&noteColumn, QStringLiteral("Vout "), QStringLiteral("Rin"), 107,
                  QStringLiteral("Vin  "), QStringLiteral("Rout"),
                  {QStringLiteral("Vin = Input voltage."), QStringLiteral("Vout = Output voltage."),
                   QStringLiteral("Rin = Input impedance."),
                   QStringLiteral("Rout = Output impedance.")});
}

// Power is I²R here, so each resistance stays with its own current and Rout is on top, the reverse
// of the voltage formula.
void TB_RatioVip::DrawCurrentRatio() {
    drawRootRatio(&noteColumn, QStringLiteral("Iout "), QStringLiteral("Rout"), 113,
                  QStringLiteral("Iin  "), QStringLiteral("Rin"),
                  {QStringLiteral("Iin = Input current."), QStringLiteral("Iout = Output current."),
                   QStringLiteral("Rin = Input impedance."),
                   QStringLiteral("Rout = Output impedance.")});
}

void TB_RatioVip::DrawPowerRatio() {
    // The label already holds its equals sign before the log, so the one fraction would add is
    // hidden.
    draw::fraction(37, 50, QStringLiteral("dB = 10 log"), QStringLiteral("Pout"),
                   QStringLiteral("Pin"), FormulaText, draw::Equals::Hidden);
    const QStringList notes = {QStringLiteral("Pout = Output power."),
                               QStringLiteral("Pin = Input power.")};
    const std::int16_t x = noteColumn(203, notes, plainText(Black));
    draw::text(x, 80, notes[0], plainText(Black));
    draw::text(x, 93, notes[1], plainText(Black));
}

// The four arguments are all doubles, so a swapped pair would still compile. The example on the
// form gives 20 log(100 × 5 / (2.236 × 0.2)), about 60.97 dB.
std::optional<CalculatorResults> TB_RatioVip::voltageRatio() const {
    return voltageRatioResults(Vin, Rin, Vout, Rout);
}

std::optional<CalculatorResults> TB_RatioVip::currentRatio() const {
    return currentRatioResults(Iin, Rin, Iout, Rout);
}

// Pin = 0.2 and Pout = 5 give 10 log 25, about 13.98 dB, a gain; the two exchanged give the same
// size as a loss.
std::optional<CalculatorResults> TB_RatioVip::powerRatio() const {
    return powerRatioResults(Pin, Pout);
}

KORVANE_WINDOW_FACTORY(TB_RatioVip)
