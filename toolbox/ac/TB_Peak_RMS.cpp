// The peak, RMS and peak-to-peak calculator.
#include "toolbox/ac/TB_Peak_RMS.h"

#include "common/drawing/sketch.h"
#include "common/framework/window_factory.h"
#include "toolbox/ac/sinewave_calculations.h"
#include "toolbox/calculator_text_styles.h"

namespace {

// Two formula lines and a remark under them.
void drawFormulas(const QString& first, const QString& second, const QString& remark) {
    // The positions are fixed, so the three sketches line up when the user changes option. The
    // remark starts further left than the formulas, which leaves room for a longer sentence.
    draw::text(87, 20, first, FormulaText);
    draw::text(87, 40, second, FormulaText);
    draw::text(47, 70, remark, RemarkText);
}

} // namespace

// Each option takes one measure of the sine wave and gives the other two, hence two result rows
// for the window and for each option. The three inputs have fields of their own, so a value typed
// as a peak is not read as an RMS value when another option is chosen.
TB_Peak_RMS::TB_Peak_RMS()
    : CalculatorWindow({.name = formName(),
                        .caption = QStringLiteral("Peak-to-Peak and RMS"),
                        .choiceTitle = QStringLiteral("Convert."),
                        .resultRows = 2}) {
    setOptions({
        {.caption = QStringLiteral("From Peak"),
         .title = QStringLiteral("RMS and Peak-to-Peak from the Peak Value."),
         .draw = note(&TB_Peak_RMS::DrawFromPeak),
         .example = QStringLiteral("Vpk = 100V"),
         .inputs = {{QStringLiteral("Peak Voltage Vpk"), Quantity::PositiveVoltage, Vpk}},
         .results = results(&TB_Peak_RMS::fromPeak),
         .resultRows = 2,
         .workedLine = worked(&TB_Peak_RMS::fromPeakLine)},
        {.caption = QStringLiteral("From RMS"),
         .title = QStringLiteral("Peak and Peak-to-Peak from the RMS Value."),
         .draw = note(&TB_Peak_RMS::DrawFromRms),
         .example = QStringLiteral("Vrms = 230V"),
         .inputs = {{QStringLiteral("RMS Voltage Vrms"), Quantity::PositiveVoltage, Vrms}},
         .results = results(&TB_Peak_RMS::fromRms),
         .resultRows = 2,
         .workedLine = worked(&TB_Peak_RMS::fromRmsLine)},
        {.caption = QStringLiteral("From Peak-to-Peak"),
         .title = QStringLiteral("Peak and RMS from the Peak-to-Peak Value."),
         .draw = note(&TB_Peak_RMS::DrawFromPeakToPeak),
         .example = QStringLiteral("Vpp = 10V"),
         .inputs = {{QStringLiteral("Peak-to-Peak Vpp"), Quantity::PositiveVoltage, Vpp}},
         .results = results(&TB_Peak_RMS::fromPeakToPeak),
         .resultRows = 2,
         .workedLine = worked(&TB_Peak_RMS::fromPeakToPeakLine)},
    });
}

// 0.707 is 1/√2 rounded: the formulas say so with "≈", as the worked line beneath works with
// √2 itself.
void TB_Peak_RMS::DrawFromPeak() {
    drawFormulas(QStringLiteral("Vrms ≈ 0.707 × Vpk"), QStringLiteral("Vpp = 2 × Vpk"),
                 QStringLiteral("Vpk = peak value of the sine wave."));
}

void TB_Peak_RMS::DrawFromRms() {
    // Dividing by the rounded 0.707 gives 325.3V for 230V, as √2 does to one decimal, but the two
    // part in the second: 325.32 against 325.27.
    drawFormulas(QStringLiteral("Vpk ≈ Vrms / 0.707"), QStringLiteral("Vpp = 2 × Vpk"),
                 QStringLiteral("Vrms = RMS (effective) value."));
}

void TB_Peak_RMS::DrawFromPeakToPeak() {
    // The second formula starts from the Vpk found by the first, so the order of the two lines is
    // the order of working.
    drawFormulas(QStringLiteral("Vpk = Vpp / 2"), QStringLiteral("Vrms ≈ 0.707 × Vpk"),
                 QStringLiteral("Vpp = from positive to negative peak."));
}

std::optional<CalculatorResults> TB_Peak_RMS::fromPeak() const {
    // The enumerator says which measure the number is. It has to agree with the field passed
    // beside it, since all three fields are doubles and a mismatch would compile. For a peak of
    // 100V the others are about 70.7V RMS and 200V peak-to-peak.
    return sinePeakRmsResults(SineMeasure::Peak, Vpk);
}

std::optional<CalculatorResults> TB_Peak_RMS::fromRms() const {
    // 230V RMS has a peak of 230 × √2, about 325.3V, and so about 650.5V from peak to peak.
    return sinePeakRmsResults(SineMeasure::Rms, Vrms);
}

std::optional<CalculatorResults> TB_Peak_RMS::fromPeakToPeak() const {
    // 10V peak-to-peak is a peak of 5V, and 5 / √2 is about 3.54V RMS.
    return sinePeakRmsResults(SineMeasure::PeakToPeak, Vpp);
}

QString TB_Peak_RMS::fromPeakLine() const {
    // The line methods repeat the enumerator and field of their result methods; change one of a
    // pair and the working shown no longer belongs to the figures.
    return sinePeakRmsWorkedLine(SineMeasure::Peak, Vpk);
}

QString TB_Peak_RMS::fromRmsLine() const {
    return sinePeakRmsWorkedLine(SineMeasure::Rms, Vrms);
}

QString TB_Peak_RMS::fromPeakToPeakLine() const {
    return sinePeakRmsWorkedLine(SineMeasure::PeakToPeak, Vpp);
}

KORVANE_WINDOW_FACTORY(TB_Peak_RMS)
