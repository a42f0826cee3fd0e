// The RCL series topic window: its sub-topic table and defaults, the three circuits with
// their phasor diagrams and one-cycle charts, and the four triangle sub-topics.
#include "topics/reactive/RCLseries.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/phase_angle_line.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/RCLseriesNotes.h"
#include "topics/reactive/carried_figures.h"
#include "topics/reactive/phase_chart.h"
#include "topics/reactive/rcl_series_calculations.h"
#include "topics/reactive/single_result.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using reactive_steps::enteredText;

namespace {

// Shared by the formula line and the worked line of drawSeriesCircuit, so that both print the same
// name. The triangle sub-topics put theirs together from PhaseSign.
const QString PhaseName = QStringLiteral("Phase Angle ø");

// Appends the square sign and nothing else: a compound term has to bring its own brackets, as "(VL
// - VC)" does in the RCL formula, or the square would seem to belong to its last letter alone.
QString squareOf(const QString& text) {
    return text + Squared;
}

// The formulas on the picture go through here with bold -1. The calculation box calls
// PrintSquareRoot directly with 0, so a change here leaves the worked lines as they are.
void squareRoot(std::int16_t x, std::int16_t y, const QString& label, std::int32_t colour,
                const QString& term, std::int16_t bold) {
    draw::step(PrintSquareRoot, x, y, 8, label, colour, -1, term, bold);
}

// Last argument of DrawVectorTriangle. The RC triangles hang down from their base, as VC and Xc
// give a lagging angle; the RL triangles stand up from it, as the angle leads.
constexpr int NoTriangleUp = 0;
constexpr int TriangleUp = -1;

// The circuits' phasor diagrams start at x 50 and the circuits' sources at x 215. The
// resultant's label stands 5 units beyond its tip: a long right phasor is drawn short enough
// that the label ends before the source.
float diagramLengthLeftOfCircuit(float length, float right, float total, const QString& label) {
    // Has to equal the x that drawSeriesCircuit passes to DrawPhasorDiagram; moving the diagrams
    // without this constant would let the resultant's label run into the source.
    constexpr float DiagramX = 50;
    constexpr float LabelsEnd = 210;
    // The space for the right phasor alone, once the label and its 5 unit gap are taken off. A
    // label 60 units wide leaves 210 - 5 - 60 - 50 = 95.
    const float room = LabelsEnd - 5 - static_cast<float>(RichTextWidth(label, 8, 0)) - DiagramX;
    // `length` is the length that all phasors share, `total` the sum of their sizes, so the right
    // phasor takes right / total of it. With VR 5 V, VC 10 V and length 150 that is 150 × 5 / 15 =
    // 50 units, which fits a room of 95 as it stands.
    return PhasorLengthWithin(length, right, total, room);
}

// The triangle of VR and VC, below its base from (X, Y): it names its hypotenuse "V" ending at
// the line's middle, where a steep hypotenuse runs down along the letter. Here "V" ends a few
// units short of the middle instead. A triangle too flat to hold a label beside its hypotenuse
// places "V" itself, beyond the phase sign.
void drawVoltageTriangle(std::int16_t X, std::int16_t Y, float length, float VR, float VC) {
    // Repeats the triangle's own scaling to find where its hypotenuse lies: the length is divided
    // between both sides in proportion. For 45 V and 60 V at length 150 the scale is 150 / 105 =
    // 1.43, so the base is 64.3 units and the upright side 85.7 before the division by YScale,
    // which turns horizontal units into vertical ones.
    const float scale = length / (std::abs(VR) + std::abs(VC));
    const float h = VR * scale;
    const float v = VC * scale / YScale;
    constexpr float FlatBelow = 12; // a label row
    const bool besideTheLine = std::abs(v) >= FlatBelow;
    const QString name = QStringLiteral("V");
    // The hypotenuse gets an empty name when "V" is printed below, otherwise the letter would
    // appear twice.
    draw::step(DrawVectorTriangle, X, Y, length, VR, VC, LightRed, LightBlue, Brown,
               QStringLiteral("Vr"), QStringLiteral("Vc"), besideTheLine ? QString() : name,
               NoTriangleUp);
    // The hypotenuse's middle is half a base to the right and half a height down. With X 250 and a
    // base of 64.3 the text ends at 250 + 32.1 - 3, rounded to 279.
    if (besideTheLine) {
        constexpr float Gap = 3;
        draw::step([&] {
            PrintTextRight(vb::CInt(X + h / 2 - Gap), vb::CInt(Y + v / 2), name, Brown, 8,
                           std::int16_t{0});
        });
    }
}

// Space kept beside an arrow's label: before the RCL value column, between the symbols' names and
// the centred labels, and before the lead at x 330 in the sine and cosine sub-topic.
constexpr int LabelGap = 8;

// Measures in the plain style; black is there just because a style needs a colour, which does not
// alter the width. The layouts below depend on this width, so it has to follow any change to the
// style in which the arrows print their labels.
int arrowLabelWidth(const QString& label) {
    return draw::textWidth(label, plainText(Black));
}

// The x of a column of values right of arrows at `arrowX` whose labels start at the arrow:
// x 440, or after the longest label.
std::int16_t columnAfterArrowLabels(int arrowX, std::initializer_list<QString> labels) {
    // 440 is the least x, and labels can push the column to the right but never to the left. From
    // an arrow at x 373 a label 59 units wide gives exactly 373 + 59 + 8 = 440; one of 70 units
    // moves the column to 451.
    int x = 440;
    for (const QString& label : labels)
        x = std::max(x, arrowX + arrowLabelWidth(label) + LabelGap);
    return static_cast<std::int16_t>(x);
}

// Where the phase angle sub-topics stand their circuit: the terminals at x 30, or right
// enough that Z's label, centred on the terminals' arrow, starts on the picture; the R and X
// arrows 90 units further (x 160), or right enough that their centred labels start after the
// symbols' names.
struct SeriesArrowsLayout {
    // The positions for short labels. seriesArrowsLayout sets both members, with these same
    // figures as its lower limits: 30 for the terminals and 30 + 130 = 160 for the arrows.
    std::int16_t terminalX = 30;
    std::int16_t arrowX = 160;
};

// Works from left to right: Z's label fixes the terminals, the terminals fix the symbols, and the
// symbols' names together with the R and X labels fix the arrows. A long Z label therefore shifts
// the whole circuit, while a long R or X label moves just the arrows.
SeriesArrowsLayout seriesArrowsLayout(const vb::PictureBox& picture, bool inductive,
                                      const QString& rText, const QString& xText,
                                      const QString& zText) {
    constexpr int EdgeGap = 3;
    // Rounded up, so that a fractional left edge cannot put the label's start outside the picture.
    // XOffset is taken off to get the edge in the coordinates the drawing calls use.
    const int pictureLeft = static_cast<int>(std::ceil(picture.ScaleLeft() - XOffset));
    // Half the label's width is rounded up, since the label is centred on the arrow. With the edge
    // at 0, a label 54 units wide needs 3 + 27 = 30 and leaves the terminals where they are; one
    // of 61 units needs 3 + 31 and moves them to 34.
    const int terminalX = std::max(30, pictureLeft + EdgeGap + (arrowLabelWidth(zText) + 1) / 2);
    // The symbols stand 70 units right of the terminals and print their names beside them.
    const TextStyle nameStyle = plainText(Black, 7);
    // The same 70 units are added again in drawPhaseAngleTriangle, where the symbols are drawn;
    // both places have to change together.
    const int symbolX = terminalX + 70;
    // The names start at different distances from the symbols, so the right end of both is worked
    // out and the farther one counts.
    const int namesEnd = std::max(
        symbolX + 11 + draw::textWidth(QStringLiteral("R"), nameStyle),
        symbolX + (inductive ? 12 : 15) +
            draw::textWidth(inductive ? QStringLiteral("L") : QStringLiteral("C"), nameStyle));
    // The R and X arrows share one x, so the wider of their labels decides for both.
    const int widest = std::max(arrowLabelWidth(rText), arrowLabelWidth(xText));
    // With the terminals at 30 and the names ending at 122, labels up to 61 units wide keep the
    // arrows at 160. A label 70 units wide needs 122 + 8 + 35 and moves them to 165.
    const int arrowX = std::max(terminalX + 130, namesEnd + LabelGap + (widest + 1) / 2);
    return {static_cast<std::int16_t>(terminalX), static_cast<std::int16_t>(arrowX)};
}

} // namespace

RCLseries::RCLseries()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("RCL SERIES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = AllToolbarBits,
                   .valuePairs = 4,
                   .fillsChart = true,
                   .xOffset = 0}) {
    using Q = Quantity;
    // The table works on the members of `values`, which the sub-topics share. Some drawing
    // procedures also store results there: sub-topic 3 sets AppliedVoltage, sub-topics 4 and 5 set
    // SeriesImpedance, and sub-topic 6 sets ResistorVoltage and InductorVoltage.
    Values& v = values;
    // For the four triangle sub-topics, whose procedures fill no chart. The three circuits set no
    // toolbar of their own and end by calling fillPhaseChart.
    const int noChart = PrintBit | CopyBit | NotesBit | CalcsBit;
    const ValuePair vr{QStringLiteral("VR"), Q::PositiveVoltage, v.ResistorVoltage};
    const ValuePair vc{QStringLiteral("VC"), Q::PositiveVoltage, v.CapacitorVoltage};
    const ValuePair vl{QStringLiteral("VL"), Q::PositiveVoltage, v.InductorVoltage};
    const ValuePair r{QStringLiteral("Resistor R"), Q::Resistance, v.SeriesResistance};
    const auto setUp = procedure(&RCLseries::setUpDefaults);
    // The order of this list is part of the logic: setUpDefaults picks its case by the sub-topic's
    // position here, counted from 0. An entry that is inserted or moved needs its case renumbered,
    // or it would start with another sub-topic's defaults.
    setSubTopics({
        {.heading = QStringLiteral("RC Series Circuit."),
         .draw = procedure(&RCLseries::DrawRcSeriesCircuit),
         .values = {vr, vc},
         .notes = RCLseriesNotes::RcCircuit,
         .setUp = setUp},
        {.heading = QStringLiteral("RL Series Circuit."),
         .draw = procedure(&RCLseries::DrawRlSeriesCircuit),
         .values = {vr, vl},
         .notes = RCLseriesNotes::RlCircuit,
         .setUp = setUp},
        {.heading = QStringLiteral("RCL Series Circuit."),
         .draw = procedure(&RCLseries::DrawRclSeriesCircuit),
         .values = {vr, vc, vl},
         .notes = RCLseriesNotes::RclCircuit,
         .setUp = setUp},
        {.heading = QStringLiteral("Series RC Voltages."),
         .draw = procedure(&RCLseries::DrawSeriesRcVoltages),
         .values = {{QStringLiteral("Voltage VR"), Q::PositiveVoltage, v.ResistorVoltage},
                    {QStringLiteral("Voltage VC"), Q::PositiveVoltage, v.CapacitorVoltage}},
         .toolbar = noChart,
         .notes = RCLseriesNotes::RcVoltages,
         .calcboxHeight = 167,
         .setUp = setUp},
        {.heading = QStringLiteral("Series RC Phase Angle."),
         .draw = procedure(&RCLseries::DrawSeriesRcPhaseAngle),
         .values = {r, {QStringLiteral("Reactance Xc"), Q::Resistance, v.CapacitiveReactance}},
         .toolbar = noChart,
         .notes = RCLseriesNotes::RcPhaseAngle,
         .setUp = setUp},
        {.heading = QStringLiteral("Series RL Phase Angle."),
         .draw = procedure(&RCLseries::DrawSeriesRlPhaseAngle),
         .values = {r, {QStringLiteral("Reactance XL"), Q::Resistance, v.InductiveReactance}},
         .toolbar = noChart,
         .notes = RCLseriesNotes::RlPhaseAngle,
         .setUp = setUp},
        {.heading = QStringLiteral("Using Sin and Cos Trigonometric Functions."),
         .draw = procedure(&RCLseries::DrawSinCosVoltages),
         .values = {{QStringLiteral("Applied Voltage"), Q::PositiveVoltage, v.AppliedVoltage},
                    // A series RL circuit's voltage leads its current by 0 to 90 degrees: a
                    // larger angle would make VR negative, which no resistor shows.
                    {.caption = QStringLiteral("Resultant ") + PhaseSign,
                     .quantity = Q::PositiveAngle,
                     .variable = v.PhaseAngle,
                     .limit = InputLimit{90, -1}}},
         .toolbar = noChart,
         .notes = RCLseriesNotes::SinCos,
         .setUp = setUp},
    });
}

// Only the values the sub-topic uses take their defaults.
void RCLseries::setUpDefaults() {
    Values& v = values;
    // Values that a case does not name keep what they held before, perhaps from another sub-topic.
    // The drawing procedures therefore must not rely on a value their sub-topic does not ask for.
    switch (SubTopic[FormNumber]) {
    case 0:
        v.ResistorVoltage = 5;
        v.CapacitorVoltage = 10;
        break;
    case 1:
        v.ResistorVoltage = 5;
        v.InductorVoltage = 8;
        break;
    case 2:
        // VL is larger than VC here, so the formulas open with "VL - VC". The net reactive voltage
        // is 25 - 10 = 15 V, the resultant √(15² + 5²) = 15.8 V and the phase arctan(15 / 5) =
        // 71.6°.
        v.ResistorVoltage = 5;
        v.CapacitorVoltage = 10;
        v.InductorVoltage = 25;
        break;
    case 3:
        // A 3-4-5 triangle, so the result is a round figure: √(45² + 60²) = 75 V, at 53.1° behind
        // the current.
        v.ResistorVoltage = 45;
        v.CapacitorVoltage = 60;
        break;
    case 4:
        // Gives an impedance of √(3000² + 5000²), about 5831 Ω, and an angle of about -59°.
        v.CapacitiveReactance = 5000;
        v.SeriesResistance = 3000;
        break;
    case 5:
        v.SeriesResistance = 3000;
        v.InductiveReactance = 3500;
        break;
    case 6:
        // At 45° sine and cosine are equal, so VR and VL both come to 70.7 V.
        v.AppliedVoltage = 100;
        v.PhaseAngle = 45;
        break;
    default:
        break;
    }
}

// ---- sub-topics 0 to 2: the circuits ----

void RCLseries::DrawRcSeriesCircuit() {
    // The table's procedures take no arguments, so every circuit has a small procedure of its own
    // that names its kind and leaves the work to drawSeriesCircuit.
    drawSeriesCircuit(Circuit::RC);
}

void RCLseries::DrawRlSeriesCircuit() {
    drawSeriesCircuit(Circuit::RL);
}

void RCLseries::DrawRclSeriesCircuit() {
    drawSeriesCircuit(Circuit::RCL);
}

// Draws one circuit in three stages: the picture with its value lines, phasors and formulas, then
// the worked lines after useCalcbox(), then the chart window. The switch to the calculation box
// redirects the drawing that follows it, so whatever belongs on the picture has to come before it.
// The result and its texts are worked out once and used in all three stages.
void RCLseries::drawSeriesCircuit(Circuit circuit) {
    // All three voltages are read whatever the circuit is, but RC has no entry for VL and RL none
    // for VC. The one that is not asked for may hold an old value, so code added below must use it
    // just in the branches whose circuit has it.
    const float VR = values.ResistorVoltage;
    const float VC = values.CapacitorVoltage;
    const float VL = values.InductorVoltage;
    const bool rcl = circuit == Circuit::RCL;
    const bool rc = circuit == Circuit::RC;

    // The outline continues from line to line: those that begin with -2 start where the one before
    // ended, so nothing may be drawn in between. From (230, 60) it goes up 30 to y 30 and right
    // 100 to the resistor at (330, 30). The return starts at (330, 133), goes left 100 and up 30
    // to y 103. The gap between y 60 and y 103 is filled by the source symbol at y 82. The RCL
    // circuit leaves y 80 to 131 open instead, around y 110.
    draw::line(0, 230, rcl ? 80 : 60, 0, 0, rcl ? -50 : -30, Black);
    draw::line(-2, 0, 0, 0, 100, 0, Black);
    draw::step(DrawResistorV, 330, 30, QString(), Green, 0);
    if (circuit == Circuit::RC)
        draw::step(DrawCapacitorV, 330, 77, QString(), Magenta, 0);
    else if (circuit == Circuit::RL)
        draw::step(DrawInductorV, 330, 77, 0, QString(), 3, LightRed, 0);
    else {
        draw::step(DrawCapacitorV, 330, 78, QString(), Magenta, 0);
        draw::step(DrawInductorV, 330, 125, 0, QString(), 3, LightRed, 0);
    }
    draw::line(0, 330, rcl ? 181 : 133, 0, -100, 0, Black);
    draw::line(-2, 0, 0, 0, 0, rcl ? -50 : -30, Black);
    if (rcl) {
        // The current's loop, inside the outline and left open beside the source: up 35 from y 70,
        // right 80, down 140, left 80 and up 35 ends at y 140.
        draw::macro(235, 70, QStringLiteral("C1 U35 R80 D140 L80 U35"));
        // Three pairs of leads from x 340 to 375, where B moves without drawing. They lie at y 33
        // and 82 for R, 89 and 124 for C, 131 and 176 for L. The voltage arrows at x 373 are
        // placed by the lower lead of each pair, at y 81, 124 and 176, so the two sets have to
        // move together.
        draw::macro(340, 33,
                    QStringLiteral("C2 R35 BD49 L35 C5 BD7 R35 BD35 L35 C12 BD7 R35 BD45 L35"));
        draw::text(300, 80, QStringLiteral("I"), plainText(Blue));
        draw::step(DrawSineSymbol, 215, 110, 12, LightBlue, 0);
    } else {
        draw::macro(235, 55, QStringLiteral("C1 U20 R80 D93 L80 U20"));
        // The first move goes, without drawing, to (335, 30). The pairs of leads then lie at y 30
        // and 80 for R and at 87 and 132 for the second component, which fits the arrows at y 79
        // and 132.
        draw::macro(238, 85, QStringLiteral("C2 BR97 BU55 R35 BD50 L35 C5 BD7 R35 BD45 L35"));
        draw::text(302, 60, QStringLiteral("I"), plainText(Blue));
        draw::step(DrawVerticalLabelArrow, 368, 79, 17, Green, -1, QStringLiteral("VR"), 0, -1);
        if (rc)
            draw::step(DrawVerticalLabelArrow, 368, 132, 15, Magenta, -1, QStringLiteral("VC"), 0,
                       -1);
        else
            draw::step(DrawVerticalLabelArrow, 368, 132, 15, LightRed, -1, QStringLiteral("VL"), 0,
                       -1);
        draw::step(DrawSineSymbol, 215, 82, 12, rc ? LightBlue : Brown, 0);
    }

    // The value lines, the current and the resultant. On the RCL circuit the column stands
    // after the voltages printed beside the arrows, however long.
    const std::int16_t x =
        rcl ? columnAfterArrowLabels(373, {FormatVoltage(VR), FormatVoltage(VC), FormatVoltage(VL)})
            : std::int16_t{430};
    draw::text(x, 60, QStringLiteral("VR = ") + FormatVoltage(VR), boldText(Green));
    // The second row shows VC, or VL where there is no capacitor; the RCL circuit needs a third
    // row for VL, which is why its current line stands 20 units lower.
    if (circuit != Circuit::RL)
        draw::text(x, 80, QStringLiteral("VC = ") + FormatVoltage(VC), boldText(Magenta));
    if (circuit == Circuit::RL)
        draw::text(x, 80, QStringLiteral("VL = ") + FormatVoltage(VL), boldText(LightRed));
    if (rcl)
        draw::text(x, 100, QStringLiteral("VL = ") + FormatVoltage(VL), boldText(LightRed));
    if (rcl) {
        // These labels start at the arrows' x, and columnAfterArrowLabels was given that same 373
        // and the same three texts. If either changes here alone, a long voltage can run into the
        // value column.
        draw::step(DrawVerticalLabelArrow, 373, 81, 16, Green, 0, FormatVoltage(VR), 0, -1);
        draw::step(DrawVerticalLabelArrow, 373, 124, 10, Magenta, 0, FormatVoltage(VC), 0, -1);
        draw::step(DrawVerticalLabelArrow, 373, 176, 15, LightRed, 0, FormatVoltage(VL), 0, -1);
    }
    // The phase is printed below with the sign it has here. That differs from
    // drawPhaseAngleTriangle, which gets the angle's size and adds the sign itself.
    const RclSeriesCircuit c = rc                       ? rclSeriesRcCircuit(VR, VC)
                               : circuit == Circuit::RL ? rclSeriesRlCircuit(VR, VL)
                                                        : rclSeriesRclCircuit(VR, VC, VL);
    // Formatted once, so that the picture, the calculation box and the chart strip cannot show
    // different figures for the same result.
    const QString currentText = FormatCurrent(c.current);
    if (rcl)
        draw::text(x, 120, QStringLiteral("Current I = ") + currentText, boldText(Blue));
    else
        draw::text(430, 100, QStringLiteral("I = ") + currentText, boldText(Blue));
    const QString resultantText = FormatVoltage(c.resultant);
    const QString angleText = FormatAngle(c.phase);
    // The resultant has the same colour in the phasor diagram, the value line and the chart's
    // wave, and the angle the same one as its formula. A change here has to be made in those
    // places too.
    const std::int32_t resultantColour = circuit == Circuit::RL ? Brown : LightBlue;
    const std::int32_t angleColour = rc ? Brown : Red;
    if (rcl) {
        draw::text(200, 200, QStringLiteral("Resultant or Applied Voltage = ") + resultantText,
                   boldText(resultantColour));
        draw::text(200, 220, QStringLiteral("Resultant Phase = ") + angleText,
                   boldText(angleColour));
    } else {
        draw::text(400, 260, QStringLiteral("Resultant Voltage = ") + resultantText,
                   boldText(resultantColour));
        draw::text(400, 280, QStringLiteral("Resultant Phase = ") + angleText,
                   boldText(angleColour));
    }

    // The phasor diagram and the formulas.
    const bool lFirst = VL > VC;
    if (rc) {
        const QString label = QStringLiteral("Resultant");
        const float length =
            diagramLengthLeftOfCircuit(150, VR, std::abs(VC) + std::abs(VR), label);
        // The three values are the upward, downward and right phasors. RC has nothing pointing up,
        // so that one is 0 with an empty name, and the diagram can start high, at y 70. The RL
        // diagram has no downward phasor and starts at y 180.
        draw::step(DrawPhasorDiagram, 50, 70, length, 0, VC, VR, White, Magenta, Green, LightBlue,
                   QString(), QStringLiteral("VC"), QStringLiteral("VR"), label);
        squareRoot(20, 250, QStringLiteral("Resultant"), LightBlue,
                   squareOf(QStringLiteral("VC")) + QStringLiteral(" + ") +
                       squareOf(QStringLiteral("VR")),
                   -1);
        // The voltage lags: the angle is the arctangent's negative.
        draw::phaseAngleLine(
            20, 280,
            phaseAngleLine(PhaseName, QStringLiteral("VC"), QStringLiteral("VR"), true, {}),
            boldText(Brown));
    } else if (circuit == Circuit::RL) {
        const QString label = QStringLiteral("Resultant.");
        const float length =
            diagramLengthLeftOfCircuit(150, VR, std::abs(VL) + std::abs(VR), label);
        draw::step(DrawPhasorDiagram, 50, 180, length, VL, 0, VR, LightRed, White, Green, Brown,
                   QStringLiteral("VL"), QString(), QStringLiteral("VR"), label);
        squareRoot(20, 260, QStringLiteral("Resultant"), Brown,
                   squareOf(QStringLiteral("VL")) + QStringLiteral(" + ") +
                       squareOf(QStringLiteral("VR")),
                   -1);
        draw::phaseAngleLine(
            20, 280,
            phaseAngleLine(PhaseName, QStringLiteral("VL"), QStringLiteral("VR"), false, {}),
            boldText(Red));
    } else {
        const QString label = QStringLiteral("Resultant");
        const float total = std::abs(VL) + std::abs(VC) + std::abs(VR);
        // With all voltages 0 there is nothing to scale, and the test avoids a division by zero.
        // The defaults total 40 V: if the label leaves the length at 230, that is 5.75 units per
        // volt, which makes VL 143.75 units, VC 57.5 and VR 28.75.
        const float unitsPerVolt =
            total > 0 ? diagramLengthLeftOfCircuit(230, VR, total, label) / total : 0;
        const float up = VL * unitsPerVolt;
        const float down = VC * unitsPerVolt;
        // Near resonance VL and VC take nearly all the length, and VR and the resultant would
        // be one arrowhead with their labels stacked: VR is drawn at least ShortestVR long.
        constexpr float ShortestVR = 40;
        // The sign is kept, and a VR of 0 stays 0 so that no phasor appears for a voltage that is
        // not there. The 28.75 units of the default VR become 40, so the drawn angle is then
        // flatter than the real one; the printed phase comes from the voltages and is not
        // affected.
        const float right =
            VR != 0 ? std::copysign(std::max(std::abs(VR) * unitsPerVolt, ShortestVR), VR) : 0;
        // The phasors are already in drawing units, so the length passed is exactly their sum,
        // which makes the diagram's own scale 1. Passing the earlier length instead would shrink
        // them again whenever VR has been lengthened.
        draw::step(DrawPhasorDiagram, 50, 160, std::abs(up) + std::abs(down) + std::abs(right), up,
                   down, right, LightRed, Magenta, Green, LightBlue, QStringLiteral("VL"),
                   QStringLiteral("VC"), QStringLiteral("VR"), label);
        const std::int16_t fx = lFirst ? 420 : 320;
        // The larger voltage comes first so that the bracket is not negative; its square is the
        // same either way. Equal voltages take the "VC - VL" form, as the test is a strict one.
        const QString difference = lFirst ? QStringLiteral("VL - VC") : QStringLiteral("VC - VL");
        squareRoot(fx, 260, QStringLiteral("Resultant"), LightBlue,
                   squareOf(QLatin1Char('(') + difference + QLatin1Char(')')) +
                       QStringLiteral(" + ") + squareOf(QStringLiteral("VR")),
                   -1);
        // VL - VC carries the angle's sign, whichever voltage is the larger.
        draw::phaseAngleLine(
            fx, 290,
            phaseAngleLine(PhaseName, QStringLiteral("VL - VC"), QStringLiteral("VR"), false, {}),
            boldText(Red));
    }

    // The worked calculation.
    useCalcbox();
    QString term;
    QString numerator;
    if (rc) {
        term = squareOf(enteredText(VC)) + QStringLiteral(" + ") + squareOf(enteredText(VR));
        numerator = rclSeriesShortText(VC);
    } else if (circuit == Circuit::RL) {
        term = squareOf(enteredText(VL)) + QStringLiteral(" + ") + squareOf(enteredText(VR));
        numerator = rclSeriesShortText(VL);
    } else {
        // The bracket follows the order of the formula on the picture, while the arctangent's
        // numerator stays VL - VC to keep the sign. With VL 10 V, VC 25 V and VR 5 V the root
        // shows 25 - 10, but the angle is worked from 10 - 25 and comes to -71.6°.
        const float first = lFirst ? VL : VC;
        const float second = lFirst ? VC : VL;
        term = squareOf(QLatin1Char('(') + enteredText(first) + QStringLiteral(" - ") +
                        enteredText(second) + QLatin1Char(')')) +
               QStringLiteral(" + ") + squareOf(enteredText(VR));
        numerator = rclSeriesShortText(VL) + QStringLiteral(" - ") + rclSeriesShortText(VC);
    }
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("Resultant"), LightBlue, -1, term, 0);
    // afterLast continues from the text printed just before, so this has to follow the square root
    // directly, with no other text in between.
    draw::text(draw::afterLast(10), 25, FormatRestated(c.resultant, resultantText),
               CalculationText);
    // `rc` asks for the minus sign in front of the arctangent, as the formula on the picture has
    // it. The last argument adds the result, which that formula leaves empty.
    draw::phaseAngleLine(10, 50,
                         phaseAngleLine(PhaseName, numerator, rclSeriesShortText(VR), rc,
                                        QStringLiteral("= ") + angleText),
                         CalculationText);

    // The chart window: its strip and one cycle of the voltages.
    QList<ChartStripText> strip{{30, 2, QStringLiteral("VR = ") + FormatVoltage(VR), Green}};
    if (circuit != Circuit::RL)
        strip.append({180, 2, QStringLiteral("VC = ") + FormatVoltage(VC), Magenta});
    else
        strip.append({180, 2, QStringLiteral("VL = ") + FormatVoltage(VL), LightRed});
    if (rc)
        strip.append({330, 2, QStringLiteral("I = ") + currentText, Blue});
    if (rcl)
        strip.append({360, 2, QStringLiteral("VL = ") + FormatVoltage(VL), LightRed});
    strip.append({30, 20, QStringLiteral("Resultant Voltage = ") + resultantText, resultantColour});
    strip.append({300, 20, QStringLiteral("Resultant Phase = ") + angleText, angleColour});

    // The first factor carries what is in phase with the current, the second what is a quarter
    // cycle away from it. VL enters with plus and VC with minus, so they oppose each other and the
    // RCL resultant is VR * s + (VL - VC) * k: with 25 V and 10 V, 15 V of the second part remain.
    // The blue wave stands for the current: it follows VR at a quarter of its height, so its size
    // is not a reading in amperes.
    const auto vrWave = [VR](double s, double) { return VR * s; };
    std::vector<PhaseChartSeries> series;
    if (rc)
        series = {{Green, vrWave},
                  {Magenta, [VC](double, double k) { return -VC * k; }},
                  {LightBlue, [VR, VC](double s, double k) { return VR * s - VC * k; }},
                  {Blue, [VR](double s, double) { return 0.25 * VR * s; }}};
    else if (circuit == Circuit::RL)
        series = {{Green, vrWave},
                  {LightRed, [VL](double, double k) { return VL * k; }},
                  {Brown, [VR, VL](double s, double k) { return VR * s + VL * k; }},
                  {Blue, [VR](double s, double) { return 0.25 * VR * s; }}};
    else
        series = {
            {Green, vrWave},
            {Magenta, [VC](double, double k) { return -VC * k; }},
            {LightRed, [VL](double, double k) { return VL * k; }},
            {LightBlue, [VR, VC, VL](double s, double k) { return VR * s - VC * k + VL * k; }}};
    fillPhaseChart(strip, phaseChart(phaseChartVoltageUnit(c.resultant), series), Caption());
}

// ---- sub-topic 3: the applied voltage from VR and VC ----

void RCLseries::DrawSeriesRcVoltages() {
    Values& v = values;
    const float VR = v.ResistorVoltage;
    const float VC = v.CapacitorVoltage;
    draw::step(DrawResistorH, 138, 75, QString(), Blue, 0);
    draw::step(DrawCapacitorH, 210, 75, QString(), LightBlue, 0, 0);
    draw::macro(125, 75, QStringLiteral("C2 R25 BR50 R30 br20 r20"));
    draw::text(190, 100, QStringLiteral("V"), plainText(Brown));
    draw::text(155, 40, QStringLiteral("VR"), plainText(LightRed));
    draw::text(228, 40, QStringLiteral("VC"), plainText(LightBlue));
    draw::macro(125, 80, QStringLiteral("C0 D25 nd5 c6 R55 BR31 R55 c0 nd5 U25"));
    draw::step(DrawArrowRight, 266, 105, Brown, 6);
    draw::macro(125, 70, QStringLiteral("C0 U20 nu5 c12 R28 BR23 R28 c0 nu5 D20"));
    draw::step(DrawArrowRight, 204, 50, LightRed, 6);
    draw::macro(213, 70, QStringLiteral("C0 U20 nu5 c9 R15 BR23 R15 c0 nu5 D20"));
    draw::step(DrawArrowRight, 265, 50, LightBlue, 6);
    draw::dotLarge(125, 75, Grey);
    draw::dotLarge(267, 75, Grey);
    draw::text(350, 60, QStringLiteral("Voltage across R = ") + FormatVoltage(VR),
               boldText(LightRed));
    draw::text(350, 80, QStringLiteral("Voltage across C = ") + FormatVoltage(VC),
               boldText(LightBlue));
    // The angle comes back with its sign and is printed as it is. The applied voltage is stored in
    // `values`, where sub-topic 6 has its own entry for it.
    const RclSeriesTriangle t = rclSeriesAppliedVoltage(VR, VC);
    v.AppliedVoltage = t.hypotenuse;
    const QString vText = FormatVoltage(t.hypotenuse);
    const QString angleText = FormatAngle(t.angle);
    draw::text(350, 100, QStringLiteral("Applied Voltage V = ") + vText, boldText(Brown));
    draw::text(350, 120, QStringLiteral("Angle ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(Magenta));
    // The black triangle names the sides in general terms and the next one names them for this
    // circuit. Both get the same length and voltages, so they have the same shape and can be
    // compared side by side.
    draw::step(DrawVectorTriangle, 50, 200, 150, VR, VC, Black, Black, Black,
               QStringLiteral("Base"), QStringLiteral("Opposite"), QStringLiteral("Hypotenuse"),
               NoTriangleUp);
    drawVoltageTriangle(250, 200, 150, VR, VC);
    draw::phaseAngleLine(450, 205,
                         phaseAngleLine(QStringLiteral("Phase angle ") + PhaseSign,
                                        QStringLiteral("VC"), QStringLiteral("VR"), true, {}),
                         boldText(Magenta));
    squareRoot(450, 230, QStringLiteral("V"), Brown,
               squareOf(QStringLiteral("VR")) + QStringLiteral(" + ") +
                   squareOf(QStringLiteral("VC")),
               -1);
    draw::text(450, 250, QStringLiteral("Check"), plainText(Grey));
    // The angle is negative (VC lags) and the voltages are sizes: the check works with |ø|.
    const QString angleSizeSymbol = QStringLiteral(" |") + PhaseSign + QLatin1Char('|');
    draw::text(450, 270,
               QStringLiteral("VR = V ") + Times + QStringLiteral(" Cos") + angleSizeSymbol,
               boldText(LightRed));
    draw::text(450, 290,
               QStringLiteral("VC = V ") + Times + QStringLiteral(" Sin") + angleSizeSymbol,
               boldText(LightBlue));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("V"), LightBlue, -1,
               squareOf(enteredText(VR)) + QStringLiteral(" + ") + squareOf(enteredText(VC)), 0);
    draw::text(draw::afterLast(10), 25, FormatRestated(t.hypotenuse, vText), CalculationText);
    // VC lags: the angle is the arctangent's negative.
    draw::phaseAngleLine(10, 55,
                         phaseAngleLine(QStringLiteral("Phase angle ") + PhaseSign, enteredText(VC),
                                        enteredText(VR), true, QStringLiteral("= ") + angleText),
                         CalculationText);
    draw::text(10, 80, QStringLiteral("Check"), CalculationText);
    // The check lines show the formula with the entered voltages; they compute nothing. They
    // work with the angle's size, as the voltages they give back are sizes.
    const RclSeriesCheckAngle checkAngle = rclSeriesCheckAngle(VR, VC);
    // The angle's text comes from rclSeriesCheckAngle and not from angleText, since the check
    // needs its size without the sign.
    const QString angleSize = QStringLiteral(" (") + checkAngle.text + QLatin1Char(')');
    // An angle too close to 90° for its figures to give VR makes the check approximate.
    const auto ending = [&](float voltage) {
        // Replaces the first two characters of the restated text, its space and equals sign, with
        // " ≈". This relies on FormatRestated starting with exactly those two; a longer opening
        // there would leave a remnant behind the new sign.
        const QString restated = FormatRestated(voltage, FormatVoltage(voltage));
        return checkAngle.approximate ? QStringLiteral(" ≈") + restated.mid(2) : restated;
    };
    // For the defaults the applied voltage is 75 V and the angle's size 53.1°, so the two lines
    // lead back to 75 × cos = 45 V and 75 × sin = 60 V.
    draw::text(10, 105,
               QStringLiteral("VR = V ") + Times + QStringLiteral(" Cos") + angleSize + ending(VR),
               CalculationText);
    draw::text(10, 125,
               QStringLiteral("VC = V ") + Times + QStringLiteral(" Sin") + angleSize + ending(VC),
               CalculationText);
}

// ---- sub-topics 4 and 5: impedance and phase angle ----

void RCLseries::DrawSeriesRcPhaseAngle() {
    drawPhaseAngleTriangle(false);
}

void RCLseries::DrawSeriesRlPhaseAngle() {
    drawPhaseAngleTriangle(true);
}

// Draws both impedance sub-topics; `inductive` chooses the reactance, the symbol, the colours, the
// sign of the angle and whether the triangles stand up or hang down. The value texts are made
// before anything is drawn, because their widths decide where the circuit stands.
void RCLseries::drawPhaseAngleTriangle(bool inductive) {
    Values& v = values;
    const float R = v.SeriesResistance;
    const float X = inductive ? v.InductiveReactance : v.CapacitiveReactance;
    const QString xName = inductive ? QStringLiteral("XL") : QStringLiteral("Xc");
    const std::int32_t terminal = inductive ? Blue : Brown;
    // Combines R and X at right angles: the inductive defaults of 3000 Ω and 3500 Ω give about
    // 4610 Ω at 49.4°.
    const RclSeriesTriangle t = rclSeriesImpedance(R, X);
    v.SeriesImpedance = t.hypotenuse;
    const QString rText = FormatResistance(R);
    const QString xText = FormatResistance(X);
    const QString zText = FormatResistance(t.hypotenuse);
    const SeriesArrowsLayout at = seriesArrowsLayout(*Picture1, inductive, rText, xText, zText);
    const std::int16_t terminalX = at.terminalX;
    // Where the 70 unit leads from the terminals end, and the same distance that
    // seriesArrowsLayout assumes when it keeps the labels clear of the symbols' names.
    const std::int16_t symbolX = at.terminalX + 70;
    draw::line(0, terminalX, 50, 0, 70, 0, Green);
    draw::dotLarge(terminalX, 50, terminal);
    draw::step(DrawResistorV, symbolX, 50, QString(), Black, 0);
    if (inductive)
        draw::step(DrawInductorV, symbolX, 105, 0, QString(), 3, Black, 0);
    else
        draw::step(DrawCapacitorV, symbolX, 105, QString(), Black, 0);
    draw::line(0, terminalX, 161, 0, 70, 0, Black);
    draw::dotLarge(terminalX, 161, terminal);
    // The reach lines run from the symbols out to the arrows.
    const QString reach = QString::number(at.arrowX - symbolX - 5);
    // The lines start 5 units right of the symbols and end exactly at the arrows: with symbols at
    // 100 and arrows at 160 they are 55 long, from 105 to 160. A single arg() is enough, as it
    // replaces every %1 in the string. The lines lie at y 50 and 103 for R and 108 and 160 for X,
    // next to the arrows at y 102 and 159.
    draw::macro(symbolX + 5, 50,
                (inductive ? QStringLiteral("c2 r%1 bd53 l%1 bd5 c5 r%1 bd52 l%1")
                           : QStringLiteral("c12 r%1 bd53 l%1 bd5 c4 r%1 bd52 l%1"))
                    .arg(reach));
    draw::text(380, 20, QStringLiteral("Resistor R = ") + rText, boldText(LightRed));
    draw::step(DrawVerticalLabelArrow, at.arrowX, 102, 18, LightRed, -1, rText, -1, -1);
    draw::text(380, 40, QStringLiteral("Reactance ") + xName + QStringLiteral(" = ") + xText,
               boldText(inductive ? Magenta : Red));
    draw::step(DrawVerticalLabelArrow, at.arrowX, 159, 18, Red, -1, xText, -1, -1);
    draw::text(380, 60, QStringLiteral("Impedance Z = ") + zText, boldText(Brown));
    draw::step(DrawVerticalLabelArrow, terminalX, 157, 44, Brown, -1, zText, -1, -1);
    // The capacitive angle is shown negative, the inductive one positive.
    const QString angleText = FormatAngle(inductive ? t.angle : -t.angle);
    draw::text(380, 80, QStringLiteral("Angle ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(LightBlue));
    // An upright triangle needs its base low on the picture, a hanging one needs it high; the base
    // line and the direction therefore have to be changed as a pair.
    const std::int16_t triangleY = inductive ? 230 : 150;
    const float length = inductive ? 190 : 170;
    const int up = inductive ? TriangleUp : NoTriangleUp;
    draw::step(DrawVectorTriangle, 320, triangleY, length, R, X, Black, Black, Black,
               QStringLiteral("Base"), QStringLiteral("Opposite"), QStringLiteral("Hypotenuse"),
               up);
    draw::step(DrawVectorTriangle, 500, triangleY, length, R, X, LightRed,
               inductive ? Magenta : Red, Brown, QStringLiteral("R"), xName, QStringLiteral("Z"),
               up);
    squareRoot(20, 250, QStringLiteral("Z"), Brown,
               squareOf(QStringLiteral("R")) + QStringLiteral(" + ") + squareOf(xName), -1);
    // The capacitive angle is the arctangent's negative.
    const QString phaseName = QStringLiteral("Phase angle ") + PhaseSign;
    draw::phaseAngleLine(20, 280,
                         phaseAngleLine(phaseName, xName, QStringLiteral("R"), !inductive, {}),
                         boldText(LightBlue));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("Z"), LightBlue, -1,
               squareOf(enteredText(R)) + QStringLiteral(" + ") + squareOf(enteredText(X)), 0);
    draw::text(draw::afterLast(10), 25, FormatRestatedEnding(t.hypotenuse, zText), CalculationText);
    // The minus sign is asked for just in the capacitive case, to agree with angleText, whose sign
    // was set in the same way above.
    draw::phaseAngleLine(10, inductive ? 55 : 60,
                         phaseAngleLine(phaseName, enteredText(X), enteredText(R), !inductive,
                                        QStringLiteral("= ") + angleText),
                         CalculationText);
}

// ---- sub-topic 6: VR and VL by sine and cosine ----

void RCLseries::DrawSinCosVoltages() {
    // Splits an applied voltage into VR and VL, the reverse of the other triangle sub-topics. The
    // entered angle is limited to 90° in the constructor's table, and the layout below relies on
    // that.
    Values& v = values;
    const float V = v.AppliedVoltage;
    const float angle = v.PhaseAngle;
    draw::step(DrawResistorV, 330, 35, QString(), LightBlue, 0);
    draw::step(DrawInductorV, 330, 85, 0, QString(), 3, LightRed, 0);
    draw::macro(336, 35, QStringLiteral("c9 r40 bd50 l40 bd5 c12 r40 bd50 l40"));
    const QString vText = FormatVoltage(V);
    // The applied voltage's label starts at its arrow: a long one moves the arrow left so
    // that it ends before the circuit's lead at x 330.
    const auto vArrowX =
        static_cast<std::int16_t>(std::min(255, 330 - LabelGap - arrowLabelWidth(vText)));
    // The leads reach 2 units past the arrow, at y 35 and y 140. A label up to 67 units wide
    // leaves the arrow at 255 and the leads 70 long; one of 80 units moves the arrow to 242 and
    // makes them 83.
    draw::macro(323, 35,
                QStringLiteral("c2 l%1 bd105 r%1").arg(QString::number(323 - vArrowX + 2)));
    draw::text(480, 40, QStringLiteral("Applied Voltage = ") + vText, boldText(Green));
    draw::step(DrawVerticalLabelArrow, vArrowX, 140, 45, Green, 0, vText, 0, -1);
    draw::text(480, 60, QStringLiteral("Phase angle = ") + FormatAngle(angle), boldText(Blue));
    // VR is V times the cosine and VL is V times the sine: 100 V at 30° would give 86.6 V and 50
    // V. At 90° VR is 0 and VL is the whole voltage.
    const RclSeriesSplit s = rclSeriesSplit(V, angle);
    v.ResistorVoltage = s.VR;
    v.InductorVoltage = s.VL;
    const QString vrText = FormatVoltage(s.VR);
    const QString vlText = FormatVoltage(s.VL);
    draw::text(480, 80, QStringLiteral("VR = ") + vrText, boldText(LightBlue));
    draw::step(DrawVerticalLabelArrow, 375, 85, 17, LightBlue, 0, vrText, 0, -1);
    draw::text(480, 100, QStringLiteral("VL = ") + vlText, boldText(LightRed));
    draw::step(DrawVerticalLabelArrow, 375, 140, 17, LightRed, 0, vlText, 0, -1);
    // One scale for all three waves keeps their heights comparable, so the green wave can be seen
    // to be the sum of the other two.
    const double amplitudeV = double(s.scale) * V;
    const double amplitudeL = double(s.scale) * s.VL;
    const double amplitudeR = double(s.scale) * s.VR;
    // The triangle stands on y 250 below the circuit, whose lowest lead is at y 140: a steep
    // one (up to 90°, where VR is 0) is drawn short enough that its upright side stays below
    // the circuit and VL's value beside it.
    constexpr float RoomBelowCircuit = 100;
    // The room is a vertical measure, while triangle lengths are in horizontal units, hence the
    // multiplication by YScale. At 45° the two sides share the 190 units equally, 95 each; near
    // 90° VL would take almost all of them, and there the limit matters most.
    const float triangleLength =
        PhasorLengthWithin(190, s.VL, std::abs(s.VR) + std::abs(s.VL), RoomBelowCircuit * YScale);
    draw::step(DrawVectorTriangle, 380, 250, triangleLength, s.VR, s.VL, LightBlue, LightRed, Green,
               QStringLiteral("VR"), QStringLiteral("VL"), QStringLiteral("V"), TriangleUp);
    draw::line(0, 49, 120, 0, 160, 0, Black);
    draw::line(0, 49, 40, 0, 0, 160, Black);

    // One cycle, a unit of x to 2 degrees, each wave from its own value at 0° to the end of the
    // time axis. V is VR + VL: the cosine delayed by the entered angle, so that at 90° (VR 0) it
    // lies on VL.
    float previousT = 0;
    // The starting points are the waves' values at 0°: the sine starts at 0 and the cosine at its
    // full amplitude. Starting all three at 0 would draw a false upright stroke at the left edge.
    double previousL = 0;
    double previousR = amplitudeR;
    double previousV = amplitudeV * vb::cosDegrees(-double(angle));
    for (int step = 1; step <= 180; ++step) {
        const auto t = static_cast<float>(step);
        // y grows downwards on the picture, so a negative angle makes the sine rise first. VL
        // peaks at step 45, which is 90°, and VR at step 90, which is 180°. At an entered angle of
        // 45° V peaks between them, at 135°, leading VR by exactly that angle.
        const double degrees = -2.0 * t;
        const double yL = amplitudeL * vb::sinDegrees(degrees);
        const double yR = amplitudeR * vb::cosDegrees(degrees);
        const double yV = amplitudeV * vb::cosDegrees(degrees - double(angle));
        draw::line(0, 50 + previousT, static_cast<float>(120 + previousL), -1, 50 + t,
                   static_cast<float>(120 + yL), LightRed);
        draw::line(0, 50 + previousT, static_cast<float>(120 + previousR), -1, 50 + t,
                   static_cast<float>(120 + yR), LightBlue);
        draw::line(0, 50 + previousT, static_cast<float>(120 + previousV), -1, 50 + t,
                   static_cast<float>(120 + yV), Green);
        // Updated after all three segments are drawn, as they share previousT; moving this up
        // would turn the remaining segments into upright strokes.
        previousT = t;
        previousL = yL;
        previousR = yR;
        previousV = yV;
    }
    // Draws the voltage axis a second time, so that it lies on top of whatever the waves have
    // drawn at their left end.
    draw::line(0, 49, 40, 0, 0, 160, Black);
    draw::text(10, 280,
               QStringLiteral("VR or base = Cos(") + PhaseSign + QStringLiteral(") ") + Times +
                   QStringLiteral(" Applied Voltage or Hypotenuse."),
               boldText(LightBlue));
    draw::text(10, 300,
               QStringLiteral("VL or height = Sin(") + PhaseSign + QStringLiteral(") ") + Times +
                   QStringLiteral(" Applied Voltage or Hypotenuse."),
               boldText(LightRed));

    useCalcbox();
    // The worked lines show the entered angle and voltage, while the results are restated from the
    // same texts as on the picture. Each result is placed with afterLast and so has to follow its
    // own formula.
    draw::text(10, 25,
               QStringLiteral("VR = Cos(") + enteredText(angle) + QStringLiteral(") ") + Times +
                   QLatin1Char(' ') + enteredText(V),
               CalculationText);
    draw::text(draw::afterLast(10), 25, FormatRestatedEnding(s.VR, vrText), CalculationText);
    draw::text(10, 50,
               QStringLiteral("VL = Sin(") + enteredText(angle) + QStringLiteral(") ") + Times +
                   QLatin1Char(' ') + enteredText(V),
               CalculationText);
    draw::text(draw::afterLast(10), 50, FormatRestatedEnding(s.VL, vlText), CalculationText);
}

KORVANE_WINDOW_FACTORY(RCLseries)
