// The compound measures topic window: its sub-topic table and the one layout its six
// formula triangles share.
#include "topics/mensuration/CompoundMeasures.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "topics/mensuration/CompoundMeasuresNotes.h"

#include <QPointF>

namespace {

// How one sub-topic differs from the others.
struct MeasureLayout {
    QString formula;
    std::int32_t formulaColour;
    std::int32_t ruleColour;
    // The top letter is the product of the two below it, M = D × V or D = S × T. Covering the top
    // therefore leaves a product to read, and covering a lower letter leaves a division.
    QString top, left, right; // the triangle's letters
    std::int16_t mark;        // the letter covered: 0 top, 1 left, 2 right
    QString firstGiven;
    std::int32_t firstColour;
    QString secondGiven;
    std::int32_t secondColour;
    // The result as a fraction of letters (numerator empty: one line that starts with `label`).
    QString resultLabel, resultNumerator, resultDenominator;
    std::int32_t resultColour;
    QString example;
    // The letters a and b refer to the two numbers named in the example text, so the two strings
    // have to change together.
    QString editorFormula;
    bool travel; // speed, distance and time: the word formulas
    // True for the rows whose editor formula divides the time by 3600; the Time row works without
    // that conversion and leaves it false.
    bool timeUnits;
};

// Rows are filled by position, so a field added to the struct needs a value at the same place in
// each row. The two flags at the end are both bool, and swapping them would compile without
// complaint.
const MeasureLayout& layoutOf(MensurationMeasure measure) {
    static const MeasureLayout layouts[] = {
        {"Density = Mass ÷ Volume", Blue, LightMagenta, "M", "D", "V", 1, "Mass = ", Red,
         "Volume = ", Green, "D", "M", "V", Blue, "Mass a = 22.5 : Volume b = 72.6", "a / b", false,
         false},
        {"Mass = Density × Volume", Red, LightCyan, "M", "D", "V", 0, "Density = ", Blue,
         "Volume = ", Green, "M = D × V = ", "", "", Red, "Density a = 32.3 : Volume b = 12.6",
         "a × b", false, false},
        {"Volume = Mass ÷ Density", Green, LightMagenta, "M", "D", "V", 2, "Mass = ", Red,
         "Density = ", Blue, "V", "M", "D", Green, "Mass a = 42.5 : Density b = 12.3", "a / b",
         false, false},
        {"Speed = Distance ÷ Time", Blue, Yellow, "D", "S", "T", 1, "Distance = ", Red,
         "Time = ", Green, "S", "D", "T", Blue, "Distance a = 256 : Time b = 12300",
         "a / (b / 3600)", true, true},
        {"Distance = Speed × Time", Red, LightCyan, "D", "S", "T", 0, "S = ", Blue, "T = ", Green,
         "D = S × T = ", "", "", Red, "Speed a = 32.3 : Time b = 12.6", "a × (b / 3600)", true,
         true},
        {"Time = Distance ÷ Speed", Green, LightMagenta, "D", "S", "T", 2, "Distance = ", Blue,
         "Speed = ", Red, "T", "D", "S", Blue, "Distance a = 40 : Speed b = 25", "a / b", true,
         false},
    };
    // The enumerator's number is the row index, so the rows must keep the order Density, Mass,
    // Volume, Speed, Distance, Time, numbered from 0. The table is static, which keeps the
    // returned reference valid after the call.
    return layouts[static_cast<int>(measure)];
}

// The formula triangle's mark that draws no disc.
constexpr std::int16_t NoDisc = 3;

// The variable comes by reference through the constructor's lambdas, so the pair is built from the
// window's own field; a by-value parameter would offer a short-lived copy instead.
ValuePair givenPair(const QString& caption, Quantity quantity, float& variable,
                    ValueFormatter format) {
    return {.caption = caption, .quantity = quantity, .variable = variable, .format = format};
}

// The value fields' texts, a small value in decimals (0.0001mph, not 1E-04mph).
QString massText(float value) {
    // The quantity's formatter runs first and the finished text, unit included, is then rewritten.
    // The same function serves the value field and the printed given value, which keeps the two
    // alike.
    return mensurationInDecimals(FormatMass(value));
}
QString volumeText(float value) {
    return mensurationInDecimals(FormatVolume(value));
}
QString densityText(float value) {
    return mensurationInDecimals(FormatDensity(value));
}
QString milesText(float value) {
    return mensurationInDecimals(FormatMiles(value));
}
QString timeText(float value) {
    return mensurationInDecimals(FormatTime(value));
}
QString speedText(float value) {
    return mensurationInDecimals(FormatSpeedMph(value));
}

// The given values' texts, through the formatters of their value fields, a small value in
// decimals (0.0001mph).
QString givenText(MensurationMeasure measure, int index, float value) {
    using M = MensurationMeasure;
    // Index 0 is the first given value and any other index the second. The choice must follow the
    // order in which the drawing procedures pass their values: for Volume, index 0 is a mass and
    // index 1 a density.
    switch (measure) {
    case M::Density:
        return index == 0 ? massText(value) : volumeText(value);
    case M::Mass:
        return index == 0 ? densityText(value) : volumeText(value);
    case M::Volume:
        return index == 0 ? massText(value) : densityText(value);
    case M::Speed:
        return index == 0 ? milesText(value) : timeText(value);
    case M::Distance:
        return index == 0 ? speedText(value) : timeText(value);
    case M::Time:
        // Time leaves the switch for the return below it, so every path through the function gives
        // back a text.
        break;
    }
    return index == 0 ? milesText(value) : speedText(value);
}

} // namespace

// The sub-topics are set up in the body and not in the base initialiser, because their value pairs
// are tied to the fields of values, which exist only once the base is built.
CompoundMeasures::CompoundMeasures()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("COMPOUND MEASURES"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    // The qualified name is needed: inside its own initialiser, a plain editorButton would mean
    // this local variable and not the base class's function.
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    // These lambdas fix the caption, quantity and formatter once for each kind of value, so a
    // sub-topic below names just the field it edits.
    const auto mass = [](float& variable) {
        return givenPair(QStringLiteral("Mass"), Quantity::Weight, variable, massText);
    };
    const auto volume = [](float& variable) {
        return givenPair(QStringLiteral("Volume"), Quantity::Volume, variable, volumeText);
    };
    const auto density = [](float& variable) {
        return givenPair(QStringLiteral("Density"), Quantity::Density, variable, densityText);
    };
    const auto distance = [](float& variable) {
        return givenPair(QStringLiteral("Distance"), Quantity::Distance, variable, milesText);
    };
    const auto time = [](float& variable) {
        return givenPair(QStringLiteral("Time"), Quantity::Time, variable, timeText);
    };
    const auto speed = [](float& variable) {
        return givenPair(QStringLiteral("Speed"), Quantity::Speed, variable, speedText);
    };
    // The value a measure is divided by cannot be 0, and no matter has a density of 0 or
    // less: a negative density would give a negative mass.
    const auto aboveZero = [](ValuePair pair) {
        // The pair arrives by value, so the limit applies to the returned copy alone and pairs
        // that are not wrapped keep their own default. The bound itself is excluded: a volume of 0
        // would leave Density dividing by zero.
        pair.above = 0;
        return pair;
    };
    const QStringList& matter = CompoundMeasuresNotes::MassDensityVolume;
    const QStringList& travel = CompoundMeasuresNotes::SpeedDistanceTime;
    // Each entry lists its two values in the order its drawing procedure passes them on. That
    // position also picks the formatter in givenText, so reversing the order in one place alone
    // would print a mass as a volume.
    setSubTopics({
        {.heading = QStringLiteral("Density."),
         .draw = procedure(&CompoundMeasures::DensityFormula),
         .values = {mass(values.DensityMass), aboveZero(volume(values.DensityVolume))},
         .triggers = editorButton,
         .notes = matter,
         .calcboxHeight = 134},
        {.heading = QStringLiteral("Mass."),
         .draw = procedure(&CompoundMeasures::MassFormula),
         .values = {aboveZero(density(values.MassDensity)), volume(values.MassVolume)},
         .triggers = editorButton,
         .notes = matter,
         .calcboxHeight = 134},
        {.heading = QStringLiteral("Volume."),
         .draw = procedure(&CompoundMeasures::VolumeFormula),
         .values = {mass(values.VolumeMass), aboveZero(density(values.VolumeDensity))},
         .triggers = editorButton,
         .notes = matter,
         .calcboxHeight = 134},
        {.heading = QStringLiteral("Speed."),
         .draw = procedure(&CompoundMeasures::SpeedFormula),
         .values = {distance(values.SpeedDistance), aboveZero(time(values.SpeedTime))},
         .triggers = editorButton,
         .notes = travel,
         .calcboxHeight = 134},
        {.heading = QStringLiteral("Distance."),
         .draw = procedure(&CompoundMeasures::DistanceFormula),
         .values = {speed(values.DistanceSpeed), time(values.DistanceTime)},
         .triggers = editorButton,
         .notes = travel,
         .calcboxHeight = 134},
        {.heading = QStringLiteral("Time."),
         .draw = procedure(&CompoundMeasures::TimeFormula),
         .values = {distance(values.TimeDistance), aboveZero(speed(values.TimeSpeed))},
         .triggers = editorButton,
         .notes = travel,
         .calcboxHeight = 134},
    });
}

void CompoundMeasures::DensityFormula() {
    drawMeasure(MensurationMeasure::Density, values.DensityMass, values.DensityVolume);
}

// Density goes first and volume second, matching a × b in the editor formula. The table's example,
// 32.3 and 12.6, gives 406.98.
void CompoundMeasures::MassFormula() {
    drawMeasure(MensurationMeasure::Mass, values.MassDensity, values.MassVolume);
}

void CompoundMeasures::VolumeFormula() {
    drawMeasure(MensurationMeasure::Volume, values.VolumeMass, values.VolumeDensity);
}

// The time is in seconds and the formula turns it into hours: 256 miles in 12300 seconds is 256 ÷
// (12300 ÷ 3600) ≈ 74.93 mph.
void CompoundMeasures::SpeedFormula() {
    drawMeasure(MensurationMeasure::Speed, values.SpeedDistance, values.SpeedTime);
}

void CompoundMeasures::DistanceFormula() {
    drawMeasure(MensurationMeasure::Distance, values.DistanceSpeed, values.DistanceTime);
}

// Miles divided by miles per hour already give hours, so nothing is divided by 3600: 40 ÷ 25 =
// 1.6.
void CompoundMeasures::TimeFormula() {
    drawMeasure(MensurationMeasure::Time, values.TimeDistance, values.TimeSpeed);
}

// The formula, the triangle with the sought letter covered, the given values and the result,
// the examples for the equation editor and the worked line.
void CompoundMeasures::drawMeasure(MensurationMeasure measure, float first, float second) {
    // Runs on each drawing, so that captions rewritten since the last one are put right before the
    // page repeats the same values.
    showSmallFieldsInDecimals();
    const MeasureLayout& layout = layoutOf(measure);
    draw::text(50, 20, layout.formula, boldText(layout.formulaColour));
    draw::step(DrawDivider, 50, layout.ruleColour);
    draw::step(DrawDivider, 220, layout.ruleColour);
    // The sought quantity's yellow disc stands behind its letter, so that the letter reads
    // whole on it; the triangle itself is drawn without a disc of its own.
    draw::step(DrawFormulaTriangleDisc, 150, 80, layout.top, layout.left, layout.right,
               layout.mark);
    // The position and letters must repeat those of the disc call above, or the disc would no
    // longer sit behind its letter.
    draw::step(DrawFormulaTriangle, 150, 80, layout.top, layout.left, layout.right, Red, Blue,
               Green, NoDisc);

    // Taken once and used by whichever branch below prints the result, from the same two values
    // that feed the worked line.
    const QString result = mensurationCompoundResultText(measure, first, second);
    draw::text(360, 80, layout.firstGiven + givenText(measure, 0, first),
               boldText(layout.firstColour, 10));
    draw::text(360, 105, layout.secondGiven + givenText(measure, 1, second),
               boldText(layout.secondColour, 10));
    const TextStyle resultStyle = boldText(layout.resultColour, 10);
    // Mass and Distance are products and have no numerator, so label and result make one line, as
    // in M = D × V = followed by the value. The other four are quotients and print a stacked
    // fraction first.
    if (layout.resultNumerator.isEmpty()) {
        draw::text(360, 160, layout.resultLabel + result, resultStyle);
    } else {
        draw::fraction(360, 160, layout.resultLabel, layout.resultNumerator,
                       layout.resultDenominator, resultStyle);
        // The x position follows on from the item drawn last, so this call has to come directly
        // after the fraction; a text drawn between them would move the result.
        draw::text(draw::afterLast(10), 160, QStringLiteral(" = ") + result, resultStyle);
    }

    draw::text(50, 230, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(50, 250, layout.example, plainText(Grey));
    draw::text(50, 270, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(50, 290, layout.editorFormula, plainText(Grey));

    // The three arrangements of the one relation appear on each travel page, whichever quantity is
    // sought.
    if (layout.travel) {
        const QString travelled = QStringLiteral("Total distance travelled");
        draw::fraction(350, 240, QStringLiteral("Average speed"), travelled,
                       QStringLiteral("Time taken"), plainText(Blue));
        draw::fraction(350, 270, QStringLiteral("Time taken"), travelled,
                       QStringLiteral("Average speed"), plainText(Green));
        draw::text(350, 300,
                   QStringLiteral("Total distance travelled = average speed × time taken"),
                   plainText(Red));
    }
    if (layout.timeUnits) {
        draw::text(380, 10, QStringLiteral("1 minute = 60 seconds"), plainText(Black));
        draw::text(380, 25, QStringLiteral("1 hour = 3600 seconds."), plainText(Black));
    }

    // Drawing moves to the calculation box here, so everything meant for the page must come before
    // this call. The coordinates of the worked line belong to the box.
    useCalcbox();
    draw::workedLine(10, 30, mensurationCompoundWorking(measure, first, second), CalculationText);
}

// The value-entry dialog writes an entry into its field in its own form, a small one in
// exponent form (1E-04mph): the field shows it in decimals, as the page's texts do.
void CompoundMeasures::showSmallFieldsInDecimals() {
    // Two passes, because each sub-topic has exactly two given values, and the fields stand in the
    // order of those values.
    for (int index = 0; index < 2; ++index) {
        const QString shown = InputLabel[index].Caption();
        const QString decimals = mensurationInDecimals(shown);
        if (decimals == shown)
            continue;
        // The old flag is kept and put back, not simply cleared, since a caller may already have
        // set it. While it is True, the new caption is not taken for an entry by the user, which
        // could start another drawing from within this one.
        const std::int16_t ignoring = IgnoreInputChange;
        IgnoreInputChange = True;
        InputLabel[index].SetCaption(decimals);
        IgnoreInputChange = ignoring;
    }
}

KORVANE_WINDOW_FACTORY(CompoundMeasures)
