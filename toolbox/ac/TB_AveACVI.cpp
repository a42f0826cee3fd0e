// The sine wave average calculator.
#include "toolbox/ac/TB_AveACVI.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/sinewave_calculations.h"
#include "toolbox/calculator_text_styles.h"

// Offers the average of a sine wave by two routes, from the peak value or from the RMS value, each
// an option with one input of its own. An option ties together a note that draws the formula, the
// results and a worked line. The results and the worked line of an option pass the same measure
// and the same member to the shared sine functions, and have to stay in step for the line to
// explain the result shown.
TB_AveACVI::TB_AveACVI()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Sinewave Average Values"),
                        .choiceTitle = QStringLiteral("Average.")}) {
    setOptions({
        {.caption = QStringLiteral("From Peak"),
         .title = QStringLiteral("Average Value from the Peak Value."),
         .draw = note(&TB_AveACVI::DrawFromPeak),
         .example = QStringLiteral("Vpk = 100V"),
         .inputs = {{QStringLiteral("Peak Voltage Vpk"), Quantity::PositiveVoltage, Vpk}},
         .results = results(&TB_AveACVI::fromPeak),
         .workedLine = worked(&TB_AveACVI::fromPeakLine)},
        {.caption = QStringLiteral("From RMS"),
         .title = QStringLiteral("Average Value from the RMS Value."),
         .draw = note(&TB_AveACVI::DrawFromRms),
         .example = QStringLiteral("Vrms = 230V"),
         .inputs = {{QStringLiteral("RMS Voltage Vrms"), Quantity::PositiveVoltage, Vrms}},
         .results = results(&TB_AveACVI::fromRms),
         .workedLine = worked(&TB_AveACVI::fromRmsLine)},
    });
}

// The factors are rounded (2/π is 0.63662, 2√2/π 0.90032): the formulas say so with "≈", as
// the worked line beneath works with π and √2 themselves.
void TB_AveACVI::DrawFromPeak() {
    // For the example of 100V the rounded factor gives 63.7 V, while 2/π itself gives 63.66 V.
    draw::text(87, 27, QStringLiteral("Vav ≈ 0.637 × Vpk"), FormulaText);
    // The half cycle has to be named, because over a whole cycle the two halves of a sine wave
    // cancel to 0.
    draw::text(47, 53, QStringLiteral("Vav = average over a half cycle."), RemarkText);
    draw::text(47, 70, QStringLiteral("Vpk = peak value of the sine wave."), RemarkText);
}

void TB_AveACVI::DrawFromRms() {
    // For the example of 230V this gives 207 V, against 207.07 V with 2√2/π.
    draw::text(87, 27, QStringLiteral("Vav ≈ 0.9 × Vrms"), FormulaText);
    draw::text(47, 53, QStringLiteral("Vav = average over a half cycle."), RemarkText);
    // Shows where the 0.9 comes from: dividing by 0.707 turns RMS into peak, and × 0.637 turns
    // peak into average, about 0.901.
    draw::text(47, 70, QStringLiteral("0.637 / 0.707 ≈ 0.9"), RemarkText);
}

std::optional<CalculatorResults> TB_AveACVI::fromPeak() const {
    return sineAverageResults(SineMeasure::Peak, Vpk);
}

std::optional<CalculatorResults> TB_AveACVI::fromRms() const {
    return sineAverageResults(SineMeasure::Rms, Vrms);
}

QString TB_AveACVI::fromPeakLine() const {
    return sineAverageWorkedLine(SineMeasure::Peak, Vpk);
}

QString TB_AveACVI::fromRmsLine() const {
    return sineAverageWorkedLine(SineMeasure::Rms, Vrms);
}

KORVANE_WINDOW_FACTORY(TB_AveACVI)
