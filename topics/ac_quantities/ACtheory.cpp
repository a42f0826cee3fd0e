// The AC theory topic window: its sub-topic table, the wave and phasor drawings, the
// oscilloscope exercise and their worked lines.
#include "topics/ac_quantities/ACtheory.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/segment_chain.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/ac_quantities/ACtheoryNotes.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_page_text.h"
#include "topics/ac_quantities/combined_waves_drawing.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Where the AC Ohm's law page stands the voltage arrow beside its resistor and the column of
// values: x 400 and 450, or further right so that the arrow's centred label starts after the
// value printed beside the resistor and the column after that label.
struct OhmsLawPlaces {
    // Both defaults are lower limits: ohmsLawPlaces moves the arrow and the column to the right of
    // them but not to the left.
    std::int16_t arrowX = 400;
    std::int16_t columnX = 450;
};

// Lays out one row from left to right, each place depending on the end of the text before it. With
// a resistance text 40 wide and a voltage text 60 wide, the first ends at 381, the arrow goes to
// 381 + 8 + 30 = 419 and the column to 419 + 30 + 8 = 457. With short texts of 20 each the sums
// stay below 400 and 450, and those limits hold.
OhmsLawPlaces ohmsLawPlaces(const QString& voltageText, const QString& resistanceText) {
    constexpr int Gap = 8;
    // The resistor at x 330 prints its value 11 units right of it, in its small label size.
    const int resistanceEnd = 330 + 11 + draw::textWidth(resistanceText, plainText(Black, 7));
    // Adding 1 before halving rounds an odd width up, 61 to 31, so that the half on either side of
    // the arrow is not a unit short.
    const int halfLabel = (draw::textWidth(voltageText, plainText(Black)) + 1) / 2;
    const int arrowX = std::max(400, resistanceEnd + Gap + halfLabel);
    const int columnX = std::max(450, arrowX + halfLabel + Gap);
    // The casts are needed because brace initialisation does not allow an int variable to narrow
    // to std::int16_t by itself.
    return {static_cast<std::int16_t>(arrowX), static_cast<std::int16_t>(columnX)};
}

// What the R, C and L sub-topics draw differently.
struct ComponentFigure {
    // figureOf fills this struct by position, so a field that is moved or inserted here has to be
    // moved in its three return lists as well.
    QString heading;
    QString voltageLabel;
    std::int32_t voltageLabelColour;
    QString currentLabel;
    // The kinds are those of DrawCycleWave: 1 is sine, 2 is minus sine, 3 is minus cosine and 4 is
    // cosine.
    int voltageKind;
    std::int32_t voltageColour;
    int currentKind;
    // The wave drawn later lies on top where the two cross.
    bool voltageFirst; // the voltage wave drawn before the current's
};

// The phase relation of a component lives in its pair of wave kinds. The formulas printed by
// drawComponentWaves choose between Sin and -Cos on their own, so the two places must be changed
// together.
ComponentFigure figureOf(ReactiveComponent component) {
    switch (component) {
    // Kind 3 for the voltage against kind 1 for the current makes the current lead by a quarter
    // cycle: at 90° the current is at its peak, sin 90° = 1, while the voltage is just crossing
    // zero, -cos 90° = 0.
    case ReactiveComponent::Capacitor:
        return {QStringLiteral("C"),
                QStringLiteral("Voltage across C"),
                LightRed,
                QStringLiteral("Current charging C"),
                3,
                LightRed,
                1,
                false};
    // The kinds are the capacitor's exchanged: now the voltage is the sine and the current the
    // minus cosine, so the current lags by 90°.
    case ReactiveComponent::Inductor:
        return {QStringLiteral("L"),
                QStringLiteral("Voltage across L"),
                Magenta,
                QStringLiteral("Current through L"),
                1,
                Magenta,
                3,
                true};
    // The resistor leaves the switch for the return below it, which also gives the function a
    // result for a value that matches no case.
    case ReactiveComponent::Resistor:
        break;
    }
    // Both waves are kind 1, so they rise, peak and cross zero together and differ in height and
    // colour alone.
    return {QStringLiteral("R"),
            QStringLiteral("Voltage across R"),
            Red,
            QStringLiteral("Current through R"),
            1,
            Red,
            1,
            false};
}

} // namespace

// Ties each sub-topic to its drawing method, inputs and notes. Several sub-topics name the same
// fields of values, so a result or an input stored there by one page is what another page starts
// from.
ACtheory::ACtheory()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("AC THEORY"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .triggers = 3}) {
    using namespace ACtheoryNotes;
    // Takes the field by reference, so the pair is built on the member of values and not on a copy
    // of the number. The three angles made here carry an input limit; the phase angle in the peaks
    // list below is given none.
    const auto angle = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::Angle,
                         .variable = variable,
                         .limit = InputLimit{90, -1}};
    };
    // One list serves the R, C and L pages, so all three work on the same voltage, current and
    // angle and can be compared for the same inputs.
    const std::vector<ValuePair> peaks{
        {QStringLiteral("Peak Voltage V"), Quantity::PositiveVoltage, values.AppliedVoltage},
        {QStringLiteral("Peak Current I"), Quantity::Current, values.CurrentI},
        {QStringLiteral("Phase angle"), Quantity::Angle, values.PhaseAngle},
    };
    // Two of the notes are written with ACtheoryNotes:: in spite of the using directive: inside
    // the class the bare names CombiningCurrents and CurrentPhasors find the drawing methods
    // first. The oscilloscope page lists no input values; its numbers come from newExercise, named
    // as its set-up step and reached again through clickNewValues. The designated fields have to
    // stay in the order in which their struct declares them.
    setSubTopics({
        {.heading = QStringLiteral("AC Ohm's Law."),
         .draw = procedure(&ACtheory::AcOhmsLaw),
         .values = {{QStringLiteral("AC Voltage V"), Quantity::PositiveVoltage,
                     values.AppliedVoltage},
                    {QStringLiteral("Resistance R"), Quantity::Resistance, values.LoadResistance}},
         .notes = OhmsLaw},
        {.heading = QStringLiteral("Combining Alternating Currents."),
         .draw = procedure(&ACtheory::CombiningCurrents),
         .values = {{QStringLiteral("Current 1."), Quantity::Current, values.CurrentA},
                    {QStringLiteral("Current 2."), Quantity::Current, values.CurrentB},
                    angle(QStringLiteral("Phase ø A to B"), values.PhaseAngle)},
         .notes = ACtheoryNotes::CombiningCurrents,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Voltage and Current for R."),
         .draw = procedure(&ACtheory::VoltageCurrentForR),
         .values = peaks,
         .notes = VoltageAndCurrent},
        {.heading = QStringLiteral("Voltage and Current for C."),
         .draw = procedure(&ACtheory::VoltageCurrentForC),
         .values = peaks,
         .notes = VoltageAndCurrent},
        {.heading = QStringLiteral("Voltage and Current for L."),
         .draw = procedure(&ACtheory::VoltageCurrentForL),
         .values = peaks,
         .notes = VoltageAndCurrent},
        {.heading = QStringLiteral("Capacitive and Inductive Current Phasors."),
         .draw = procedure(&ACtheory::CurrentPhasors),
         .values = {{QStringLiteral("Current Ia"), Quantity::Current, values.CurrentA},
                    angle(QStringLiteral("Ia Phase.ø"), values.PhaseA),
                    {QStringLiteral("Current Ib"), Quantity::Current, values.CurrentB},
                    angle(QStringLiteral("Ib Phase ø"), values.PhaseB)},
         .notes = ACtheoryNotes::CurrentPhasors,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Oscilloscope Measurements."),
         .draw = procedure(&ACtheory::OscilloscopeMeasurements),
         .triggers = {.shown = {true}, .captions = {QStringLiteral("New Values")}},
         .notes = Oscilloscope,
         .calcboxHeight = 200,
         .lastInput = -1,
         .xOffset = 0,
         .setUp = procedure(&ACtheory::newExercise),
         .trigger = procedure(&ACtheory::clickNewValues)},
    });
}

// Draws the page and also stores a result: the current worked out here goes into values.CurrentI,
// which the R, C and L pages take as their peak current.
void ACtheory::AcOhmsLaw() {
    const float V = values.AppliedVoltage;
    const float R = values.LoadResistance;
    draw::line(0, 100, 120, 0, 180, 0, Black);
    draw::line(0, 100, 40, 0, 0, 160, Black);
    draw::text(78, 40, QStringLiteral("(+)"), boldText(Black));
    draw::text(80, 180, QStringLiteral("(-)"), boldText(Black));
    draw::macro(250, 50, QStringLiteral("C0 U10 R80 BD57 L80 U10"));
    draw::macro(255, 50, QStringLiteral("C9 U5 R62 D48 L62 U5"));
    draw::text(310, 60, QStringLiteral("I"), plainText(Blue));
    draw::step(DrawSineSymbol, 235, 70, 12.0f, Grey, 0);
    draw::text(330, 160, QStringLiteral("R could be replaced by a capacitor or"), plainText(Grey));
    draw::text(330, 172, QStringLiteral("inductor, where Xc or XL represents the"),
               plainText(Grey));
    draw::text(330, 184, QStringLiteral("AC reactance at the applied frequency."), plainText(Grey));
    // The text is formatted before anything is placed beside the resistor, because its measured
    // width decides where the arrow and the column go.
    const QString voltageText = FormatVoltage(V);
    const OhmsLawPlaces places = ohmsLawPlaces(voltageText, FormatResistance(R));
    // The reach lines run from the resistor's ends out to the voltage arrow.
    const QString reach = QString::number(places.arrowX + 3 - 333);
    // One arg call replaces all three %1 marks, so the reach lines and the move between them have
    // equal lengths. At arrowX 400 the reach is 70, from x 333 to 403, which is 3 units past the
    // arrow.
    draw::macro(333, 42, QStringLiteral("C12 R%1 bl%1 BD54 R%1").arg(reach));
    draw::step(DrawVerticalLabelArrow, places.arrowX, 96, 19, LightRed, -1, voltageText, 0, -1);
    draw::text(places.columnX, 50, QStringLiteral("V = ") + voltageText, boldText(LightRed));
    draw::step(DrawResistorV, 330, 41, Empty, Green, R);
    draw::text(places.columnX, 70, QStringLiteral("R = ") + FormatResistance(R), boldText(Green));
    // Worked in double: 1E+30 V across 1E-30 ohms is 1E+60 A, beyond what the Single keeps.
    const double current = static_cast<double>(V) / R;
    // The stored value is narrowed to a float for the other pages, while the text below is printed
    // from the double and keeps a current that a float cannot hold.
    values.CurrentI = singleOrInfinity(current);
    draw::text(places.columnX, 90, QStringLiteral("I = ") + resultCurrent(current),
               boldText(LightBlue));
    // The waves keep their height whatever the values: they show the phase, not the size.
    const auto wave = [](double amplitude) {
        // Half a unit per degree makes the 360 steps 180 units wide. The angle is negated because
        // y grows downwards: at n = 90 the voltage wave is at x 145 and y 120 - 100 = 20, above
        // the axis.
        return [amplitude](int n) {
            return QPointF(n / 2.0 + 100, 120 + amplitude * vb::sinDegrees(-n));
        };
    };
    draw::segmentChain(360, wave(100), LightRed);
    draw::segmentChain(360, wave(50), LightBlue);
    const QString reactance = QStringLiteral("Resistance (Reactance Xc or XL)");
    draw::fraction(0, 240, QStringLiteral("Current"), QStringLiteral("Voltage"), reactance,
                   boldText(LightBlue));
    draw::text(0, 270,
               QStringLiteral("Voltage = Current ") + Times +
                   QStringLiteral(" Resistance (Reactance, Xc or XL)"),
               boldText(LightRed));
    draw::fraction(0, 295, reactance, QStringLiteral("Voltage"), QStringLiteral("Current"),
                   boldText(Green));

    // On every page of this window this call stands after the page's own figure and before its
    // worked lines, whose positions start again near the top left corner. Keep that order when
    // adding a line.
    useCalcbox();
    draw::workedLines(10, 30, acOhmsLawWorkedLines(V, R), CalculationText, 30);
}

// Adds two currents that differ in phase by splitting the second into a part along the first and a
// part across it. By the formulas printed here, 3A and 4A at 90° give Ia = 4 and Ib = 3 + 0 = 3,
// so the combined current is 5A at about 53.13°.
void ACtheory::CombiningCurrents() {
    const float A = values.CurrentA;
    const float B = values.CurrentB;
    const float phase = values.PhaseAngle;
    draw::line(0, 100, 120, 0, 225, 0, Black);
    // The upright marks stand 45 units apart, one for each quarter cycle, so half a unit is one
    // degree and 360° falls at 100 + 180 = 280. The marks change from above to below the axis at
    // 180°, where the middle one covers both sides.
    draw::line(2, 100, 120, 0, 0, -75, Black);
    draw::line(2, 145, 120, 0, 0, -75, Black);
    draw::line(2, 190, 45, 0, 0, 150, Black);
    draw::line(2, 235, 120, 0, 0, 75, Black);
    draw::line(2, 280, 120, 0, 0, 75, Black);
    draw::text(97, 30, QStringLiteral("0") + DegreeSign, plainText(Grey));
    draw::text(140, 30, QStringLiteral("90") + DegreeSign, plainText(Grey));
    draw::text(180, 30, QStringLiteral("180") + DegreeSign, plainText(Grey));
    draw::text(225, 198, QStringLiteral("270") + DegreeSign, plainText(Grey));
    draw::text(275, 198, QStringLiteral("360") + DegreeSign, plainText(Grey));
    draw::text(380, 60, QStringLiteral("Current 1 = ") + FormatCurrent(A), boldText(LightBlue));
    draw::text(380, 80, QStringLiteral("Current 2 = ") + FormatCurrent(B), boldText(Magenta));
    draw::text(380, 100, QStringLiteral("Phase diff.ø = ") + FormatAngle(phase), boldText(Brown));
    // The function is named for voltages, but it serves for currents too: adding two sine waves of
    // one frequency is the same sum in either unit.
    const CombinedVoltages sum = combineVoltages(A, B, phase);
    draw::text(380, 120, QStringLiteral("Combined I = ") + FormatCurrent(sum.combined),
               boldText(Green));
    draw::text(380, 140, QStringLiteral("Resultant Phase = ") + FormatAngle(sum.resultantPhase),
               boldText(LightRed));
    draw::text(350, 280, QStringLiteral("Ia and Ib are temporary variables to"), plainText(Black));
    draw::text(350, 295, QStringLiteral("make the calculations easier to follow."),
               plainText(Black));
    draw::text(0, 200, QStringLiteral("Ia = Current 2 ") + Times + QStringLiteral(" Sin ø"),
               boldText(Grey));
    draw::text(0, 230,
               QStringLiteral("Ib = Current 1 + Current 2 ") + Times + QStringLiteral(" Cos ø"),
               boldText(Grey));
    draw::step(PrintSquareRoot, 0, 260, 8, QStringLiteral("Combined I"), Green, -1,
               QStringLiteral("Ia²") + QStringLiteral(" + Ib²"), -1);
    draw::fraction(0, 290, QStringLiteral("Resultant Phase = tansup(-1)"), QStringLiteral("Ia"),
                   QStringLiteral("Ib"), boldText(LightRed), draw::Equals::Hidden);

    // The three waves in 4-degree steps; currents 1 and 2 together span 80 units.
    drawCombinedWaves(combinedWaves(A, B, phase), LightBlue);

    useCalcbox();
    const CombiningCurrentsWorkedLines lines = combiningCurrentsWorkedLines(A, B, phase);
    draw::workedLine(10, 25, lines.ia, CalculationText);
    draw::workedLine(10, 50, lines.ib, CalculationText);
    draw::step(PrintSquareRoot, 10, 85, 8, QStringLiteral("Combined I"), LightBlue, -1,
               lines.rootTerm, 0);
    // The x is taken from draw::afterLast directly after the root has been drawn. Keep the two
    // calls together, since a drawing put between them could change the place of the result.
    draw::text(draw::afterLast(10), 85, lines.rootResult, CalculationText);
    draw::workedLine(10, 120, lines.phase, CalculationText);
}

// Draws the axes and one cycle of a wave, 90 units wide at four degrees a unit. A kind outside 1
// to 4 leaves the axes without a wave. The callers here pass a shift of 0 and let the kind express
// the phase.
void ACtheory::DrawCycleWave(float x, float y, float amplitude, float shift, int kind,
                             std::int32_t colour) {
    draw::line(0, x, y, 0, 90, 0, Black);
    textAt(x - 14, y - 2, QStringLiteral("0") + DegreeSign, plainText(Black));
    textAt(x + 87, y - 12, QStringLiteral("360") + DegreeSign, plainText(Black));
    // The plus and minus signs have fixed places while the rest follows x and y, so they suit a
    // cycle that starts near x 125 with its axis at y 100, as drawComponentWaves draws it.
    draw::text(110, 50, QStringLiteral("+"), boldText(Black, 10));
    draw::text(110, 135, QStringLiteral("-"), boldText(Black, 10));
    // Both adjustments must come before the lambdas, which copy x and shift when they are made.
    // For x 125 and shift 0 the wave then starts at 123 + 0 + 1 = 124.
    shift = shift / 2 + 1;
    x -= 2;
    if (kind >= 1 && kind <= 4) {
        // The return type is spelled out because the early return gives an int and the others a
        // double, which could not be deduced as one type.
        const auto height = [amplitude, kind](int n) -> double {
            // Starting every kind on the axis gives the cosine kinds a false first segment from
            // zero to nearly full height, cos 4° = 0.998; the white line further down covers it.
            if (n == 0)
                return 0;
            const double degrees = n * 4;
            switch (kind) {
            case 2:
                return -amplitude * vb::sinDegrees(degrees);
            case 3:
                return -amplitude * vb::cosDegrees(degrees);
            case 4:
                return amplitude * vb::cosDegrees(degrees);
            default:
                return amplitude * vb::sinDegrees(degrees);
            }
        };
        // Height is subtracted because y grows downwards, so a positive value stands above the
        // axis.
        const auto point = [x, y, shift, height](int n) {
            return QPointF(x + n + shift, y - height(n));
        };
        draw::segmentChain(90, point, colour);
        // The cosine waves start at their peak: the line up from the axis is taken away.
        if (kind >= 3) {
            // The stroke is painted over with the same two points that drew it, so it has to come
            // after the chain and relies on a white page. Whatever was drawn there earlier is
            // covered as well.
            const QPointF from = point(0);
            const QPointF to = point(1);
            draw::line(0, from.x(), from.y(), -1, to.x(), to.y(), White);
        }
    }
    // The upright axis is drawn last, at the x already moved 2 to the left, so the white stroke of
    // this wave cannot cut into it.
    draw::line(0, x, y - 50, 0, 0, 100, Black);
}

// The phase marker from under the axis up past the waves. Near the end of the cycle it passes
// the "360°" mark printed over the axis's end (DrawCycleWave): it leaves a gap there, so that
// the mark stays readable.
void ACtheory::drawPhaseMarker(float x) {
    // Bottom is the larger number because y grows downwards; the lengths passed to draw::line
    // below are therefore negative.
    constexpr float Bottom = 160;
    constexpr float Top = 40;
    // The mark's box, in drawing units: printed at (212, 88), a text 10 units high.
    constexpr float MarkLeft = 212;
    constexpr float MarkTop = 88;
    constexpr float MarkBottom = 99;
    // The width is measured with the same text and style that DrawCycleWave uses for the mark. The
    // fixed left and top belong to a cycle drawn at 125, 100 and must move with it.
    const float markRight =
        MarkLeft + draw::textWidth(QStringLiteral("360") + DegreeSign, plainText(Black));
    // Two units of clearance are kept on both sides of the mark. At 339° the marker is at 209.75
    // and is drawn whole; at 340° it reaches 210 and is split.
    if (x < MarkLeft - 2 || x > markRight + 2) {
        draw::line(3, x, Bottom, 0, 0, Top - Bottom, Green);
        return;
    }
    // The lower piece runs from 160 up to 100 and the upper one from 87 up to 40, which leaves 13
    // units free for the mark.
    draw::line(3, x, Bottom, 0, 0, MarkBottom + 1 - Bottom, Green);
    draw::line(3, x, MarkTop - 1, 0, 0, Top - (MarkTop - 1), Green);
}

// The common body of the R, C and L pages. figureOf supplies captions, colours and wave kinds,
// componentWaveAmplitudes the drawn heights, and instantaneousValues the readings printed at the
// chosen angle.
void ACtheory::drawComponentWaves(ReactiveComponent component) {
    const ComponentFigure figure = figureOf(component);
    const float V = values.AppliedVoltage;
    const float I = values.CurrentI;
    const float phase = values.PhaseAngle;
    draw::text(380, 60, QStringLiteral("Peak Voltage = ") + FormatVoltage(V), boldText(Red));
    draw::text(380, 80, QStringLiteral("Peak Current = ") + FormatCurrent(I), boldText(Blue));
    draw::text(380, 100, QStringLiteral("Phase Angle ø = ") + FormatAngle(phase), boldText(Green));
    // The marker stands where the waves reach the angle on their one drawn cycle.
    const float marked = angleOnOneCycle(phase);
    // Four degrees a unit and the start at 125 match the DrawCycleWave calls below: 90° puts the
    // marker at 22.5 + 125 = 147.5. If the start or the scale of the waves changes, this line has
    // to follow.
    drawPhaseMarker(marked / 4 + 125);
    textAt(marked / 4.0 + 120, 163, PhaseSign, plainText(Green));
    switch (component) {
    case ReactiveComponent::Resistor:
        draw::step(DrawResistorH, 350, 240, Empty, Black, 0.0f);
        break;
    case ReactiveComponent::Capacitor:
        draw::step(DrawCapacitorH, 350, 240, Empty, Black, 0.0, 0);
        break;
    case ReactiveComponent::Inductor:
        draw::step(DrawInductorH, 350, 240, Empty, Black, 0.0f);
        break;
    }
    const ComponentWaveAmplitudes amplitudes = componentWaveAmplitudes(V, I);
    // The readings are worked from the angle as entered, while the marker uses the angle brought
    // onto the one drawn cycle.
    const InstantaneousValues at = instantaneousValues(component, V, I, phase);
    // Both waves start at the same point with no shift, so places above one another on the page
    // belong to the same instant.
    const auto voltageWave = [&] {
        DrawCycleWave(125, 100, amplitudes.voltage, 0, figure.voltageKind, figure.voltageColour);
    };
    const auto currentWave = [&] {
        DrawCycleWave(125, 100, amplitudes.current, 0, figure.currentKind, Blue);
    };
    // For C and for L this order draws the sine first and the minus cosine over it; for R the
    // voltage goes over the current.
    if (figure.voltageFirst) {
        voltageWave();
        currentWave();
    } else {
        currentWave();
        voltageWave();
    }
    // The voltage's caption stands right of the cycle, as the current's does, where no wave
    // runs through it, and above the "360°" mark at the axis's end.
    textAt(220, std::min(100 - amplitudes.voltage / 2.0, 72.0), figure.voltageLabel,
           plainText(figure.voltageLabelColour));
    textAt(220, amplitudes.current / 2.0 + 100, figure.currentLabel, plainText(Blue));
    const QString angle = FormatAngle(phase);
    draw::text(380, 150,
               QStringLiteral("V @ ") + angle + QStringLiteral(" = ") + FormatVoltage(at.voltage),
               boldText(Red));
    draw::text(380, 180,
               QStringLiteral("I @ ") + angle + QStringLiteral(" = ") + FormatCurrent(at.current),
               boldText(Blue));
    // The printed functions repeat the wave kinds of figureOf: -Cos belongs to kind 3, which is
    // the voltage for C and, below, the current for L.
    const QString voltageFunction = component == ReactiveComponent::Capacitor
                                        ? QStringLiteral(" -Cos(")
                                        : QStringLiteral(" Sin(");
    const QString currentFunction = component == ReactiveComponent::Inductor
                                        ? QStringLiteral(" -Cos(")
                                        : QStringLiteral(" Sin(");
    draw::text(0, 230,
               QStringLiteral("V @ ø = Vpeak ") + Times + voltageFunction + PhaseSign +
                   QStringLiteral(")"),
               boldText(Red));
    draw::text(0, 250,
               QStringLiteral("I @ ø = Ipeak ") + Times + currentFunction + PhaseSign +
                   QStringLiteral(")"),
               boldText(Blue));

    useCalcbox();
    draw::workedLines(10, 25, instantaneousWorkedLines(component, V, I, phase), CalculationText);
}

// The sub-topic table takes a method without arguments, so each component has a thin method of its
// own. Here both readings follow the sine: at 30° each is half its peak.
void ACtheory::VoltageCurrentForR() {
    drawComponentWaves(ReactiveComponent::Resistor);
}

// With peaks of 10V and 2A at 90°, V = -10 × cos 90° = 0 and I = 2 × sin 90° = 2A.
void ACtheory::VoltageCurrentForC() {
    drawComponentWaves(ReactiveComponent::Capacitor);
}

// With the same peaks at 90° the readings change places: V = 10V and I = -2 × cos 90° = 0.
void ACtheory::VoltageCurrentForL() {
    drawComponentWaves(ReactiveComponent::Inductor);
}

// Adds two currents, each with an angle of its own, through their parts along and across the axis.
// By the printed formulas, 3A at 0° and 4A at 90° give ra = 3, ia = 0, rb = 0 and ib = 4, so the
// resultant is 5A at about 53.13°.
void ACtheory::CurrentPhasors() {
    const float A = values.CurrentA;
    const float B = values.CurrentB;
    const float phaseA = values.PhaseA;
    const float phaseB = values.PhaseB;
    // The quadrants' captions stand at the left edge, leaving room for a phasor's label left
    // of the upright axis.
    draw::text(-20, 30, QStringLiteral("Capacitive"), underlinedText(Grey));
    draw::text(-20, 45, QStringLiteral("Currents."), underlinedText(Grey));
    draw::text(-20, 180, QStringLiteral("Inductive"), underlinedText(Grey));
    draw::text(-20, 195, QStringLiteral("Currents."), underlinedText(Grey));
    draw::text(380, 60, QStringLiteral("Ia = ") + FormatCurrent(A), boldText(LightBlue));
    draw::text(380, 80, QStringLiteral("Ia angle = ") + FormatAngle(phaseA), boldText(LightBlue));
    draw::text(380, 100, QStringLiteral("Ib = ") + FormatCurrent(B), boldText(Green));
    draw::text(380, 120, QStringLiteral("Ib angle = ") + FormatAngle(phaseB), boldText(Green));
    // The phase of this sum overwrites the angle that the combining page and the R, C and L pages
    // read, so drawing this page changes what they show next. The text printed below uses the
    // sum's own phase, not the stored number.
    const PhasorSum sum = addCurrentPhasors(A, phaseA, B, phaseB);
    // A resultant of 0 has no angle: the shared value keeps a number for the other sub-topics.
    values.PhaseAngle = std::isfinite(sum.phase) ? sum.phase : 0.0f;
    draw::text(380, 140, QStringLiteral("Resultant = ") + FormatCurrent(sum.resultant),
               boldText(LightRed));
    // The phasor figure receives the two currents and their angles, not the sum found above, so a
    // change to the addition has to be checked against the figure too.
    draw::step(DrawPhaseScale, 100, 120, 200.0f, A, B, phaseA, phaseB,
               QStringLiteral("Current Ia."), QStringLiteral("Current Ib."),
               QStringLiteral("Resultant"), LightBlue, Green, LightRed);
    draw::text(380, 160, QStringLiteral("Phase = ") + FormatAngle(sum.phase), boldText(Red));
    draw::text(300, 250, QStringLiteral("ra, rb, ia and ib are temporary variables."),
               plainText(Brown));
    draw::text(-20, 232, QStringLiteral("ra = Ia ") + Times + QStringLiteral(" Cos (Ia phase)"),
               boldText(Brown));
    draw::text(-20, 247, QStringLiteral("ia = Ia ") + Times + QStringLiteral(" Sin (Ia phase)"),
               boldText(Brown));
    draw::text(-20, 262, QStringLiteral("rb = Ib ") + Times + QStringLiteral(" Cos (Ib phase)"),
               boldText(Brown));
    draw::text(-20, 277, QStringLiteral("ib = Ib ") + Times + QStringLiteral(" Sin (Ib phase)"),
               boldText(Brown));
    draw::step(PrintSquareRoot, -20, 300, 8, QStringLiteral("Resultant"), LightRed, -1,
               QStringLiteral("(ra + rb)") + Squared + QStringLiteral(" + (ia + ib)") + Squared,
               -1);
    draw::fraction(350, 285, QStringLiteral("Resultant Phase = tansup(-1)"),
                   QStringLiteral("ia + ib"), QStringLiteral("ra + rb"), boldText(Red),
                   draw::Equals::Hidden);

    useCalcbox();
    const CurrentPhasorWorkedLines lines = currentPhasorWorkedLines(A, phaseA, B, phaseB);
    draw::workedLines(10, 25, lines.components, CalculationText);
    draw::step(PrintSquareRoot, 10, 130, 8, QStringLiteral("Resultant"), LightBlue, -1,
               lines.rootTerm, 0);
    // As on the combining page, the result's x is read straight after the root is drawn, so these
    // calls stay together.
    draw::text(draw::afterLast(10), 130, lines.rootResult, CalculationText);
    draw::workedLine(10, 160, lines.phase, CalculationText);
}

// Runs as the set-up step of the oscilloscope page and again for the New Values trigger. Randomize
// comes first so that the numbers do not repeat one fixed sequence.
void ACtheory::newExercise() {
    vb::Randomize();
    // The four numbers are drawn in separate statements because C++ leaves the order in which
    // arguments are evaluated open; inside the call, the same sequence could reach different
    // parameters.
    const float r1 = vb::Rnd();
    const float r2 = vb::Rnd();
    const float r3 = vb::Rnd();
    const float r4 = vb::Rnd();
    // The settings are kept in the window, so drawing the page again shows the same exercise until
    // new ones are made.
    exercise = oscilloscopeSettings(r1, r2, r3, r4);
}

// The index is ignored because the page shows a single trigger. Nothing is drawn here; the
// settings are just replaced.
void ACtheory::clickNewValues(int /*index*/) {
    newExercise();
}

// Draws the exercise without changing it. The screen, switch panel and trace come from the stored
// settings, while the period and the width of a cycle come from the reading worked out of them.
void ACtheory::OscilloscopeMeasurements() {
    const OscilloscopeSettings& s = exercise;
    const OscilloscopeReading reading = oscilloscopeReading(s);
    // The screen: a bezel, the tube, and its graticule of 20-unit by 27-unit divisions.
    draw::line(0, 278, 30, 0, 350, 200, LightCyan, QStringLiteral("BF"));
    // The tube is a filled box inside the bezel and must be drawn after it, and the graticule
    // after both, or the later fill would hide the earlier drawing.
    draw::line(0, 281, 33, 0, 344, 194, Blue, QStringLiteral("BF"));
    // The lines run from y 50 to 230, and one of them falls on y 130, the centre line of the
    // trace. In the next loop the last x is exactly 600, so its comparison has to include the
    // limit.
    for (int y = 50; y <= 233; y += 20)
        draw::line(0, 281, y, 0, 344, 0, White);
    for (int x = 303; x <= 600; x += 27)
        draw::line(0, x, 33, 0, 0, 194, White);
    // The switch panel.
    draw::line(0, 60, 110, 0, 160, 120, Green, QStringLiteral("BF"));
    // The same box is drawn again as an outline after the fill, which would otherwise cover the
    // frame.
    draw::line(0, 60, 110, 0, 160, 120, LightRed, QStringLiteral("B"));
    draw::text(80, 115, QStringLiteral("Oscilloscope Switch"), plainText(White));
    draw::text(102, 125, QStringLiteral("Positions."), plainText(White));
    draw::line(0, 65, 140, 0, 150, 0, LightMagenta);
    draw::text(70, 150, QStringLiteral("TIME/DIV = ") + FormatTime(s.timePerDivision),
               plainText(White));
    // Red on the green panel cannot be read (1.3:1); white, as the panel's other texts (5.1:1).
    draw::text(95, 165, QStringLiteral("Horizontal."), boldText(White));
    draw::text(70, 190, QStringLiteral("VOLTS/DIV = ") + FormatVoltage(s.voltsPerDivision),
               plainText(White));
    draw::text(95, 205, QStringLiteral("Vertical."), boldText(Yellow));
    // The trace: always 180 units wide from the centre line, rising first.
    const int degrees = vb::CInt(s.cycleCount * 360 / 2);
    // The division by this number in the chain undoes the factor in degrees, which keeps the width
    // fixed: a cycleCount of 4 gives 720 degrees, two full cycles, and 720 / 4 = 180 units.
    const float cycles = s.cycleCount;
    const float amplitude = s.traceAmplitude;
    draw::segmentChain(
        degrees,
        [cycles, amplitude](int j) {
            return QPointF(j / double(cycles) + 356, vb::sinDegrees(-j) * amplitude + 130);
        },
        Yellow);
    // The period under the screen, the peak-to-peak height beside it.
    draw::line(3, 356, 245, 0, 0, -10, LightRed);
    // This mark stands one cycle to the right of the mark at the trace's start, so the arrow
    // between the two spans the period t.
    draw::line(3, 356 + reading.cycleWidth, 245, 0, 0, -10, LightRed);
    draw::step([&] {
        DrawHorizontalLabelArrow(356, 240, vb::CInt(reading.cycleWidth / 2 - 1), LightRed,
                                 QStringLiteral("t"), -1, -1);
    });
    // The side marks stand at the trace's lowest and highest points: with an amplitude of 40 they
    // are at y 170 and 91.
    draw::line(0, 635, amplitude + 130, 0, 25, 0, LightBlue);
    draw::step(DrawVerticalLabelArrow, 660, amplitude + 130, amplitude - 8, LightBlue, -1,
               QStringLiteral("Pk-Pk"), -1, -1);
    draw::line(0, 635, 131 - amplitude, 0, 25, 0, LightBlue);
    // Written as a negation so that a period that is not a number stops here as well as zero or
    // less. The screen and trace are already drawn; the frequency formula 1 / t and the worked
    // lines are left out.
    if (!(reading.period > 0))
        return;
    draw::text(380, 250, QStringLiteral("Period t = ") + FormatTime(reading.period),
               plainText(LightRed));
    draw::fraction(90, 285, QStringLiteral("Frequency."), QStringLiteral("1"), QStringLiteral("t"),
                   boldText(Red));

    useCalcbox();
    const std::vector<WorkedLine> lines = oscilloscopeWorkedLines(s);
    // Lines are 25 units apart, so the third one, k = 2, is at y 75. The sum is made in
    // std::size_t and therefore cast to the coordinate type.
    for (std::size_t k = 0; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(25 + 25 * k), lines[k], CalculationText, 5);
}

KORVANE_WINDOW_FACTORY(ACtheory)
