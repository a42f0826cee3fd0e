// The RCL parallel topic window: its sub-topic table, the RC and RL circuits, the RCL circuit
// with their phasor diagrams and one-cycle charts, and the RCL waveforms.
#include "topics/reactive/RCLparallel.h"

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
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/RCLparallelNotes.h"
#include "topics/reactive/carried_figures.h"
#include "topics/reactive/phase_chart.h"
#include "topics/reactive/rcl_parallel_calculations.h"
#include "topics/reactive/single_result.h"

#include <algorithm>
#include <cmath>

using namespace reactive_steps;

namespace {

// The capacitive diagram's IC phasor rises from y 250 toward the value lines (down to about
// y 117): it ends at y 130 at the highest, so that its tip and the "Resultant" beside it stay
// below them.
float capacitiveDiagramLength(float IC, float IR) {
    // Y grows downwards, so the room above the baseline is 250 - 130 = 120 units, turned into the
    // picture's scale by YScale before it is handed over as the limit. The total uses magnitudes,
    // so a sign on either current cannot shrink it.
    constexpr float HighestTip = 130;
    return PhasorLengthWithin(250, IC, std::abs(IC) + std::abs(IR), (250 - HighestTip) * YScale);
}

// The worked phase line of a resultant current, the arctangent of the reactive current over IR,
// from (10, y): "name = tan⁻¹ numerator/IR", the ratio step (when there is one) and the angle.
// Without a resistor current there is no ratio to work: a reactive current alone stands at
// ±90°, said as such, and no current at all has no angle ("tan⁻¹ 0/0 = undefined").
void drawResultantPhaseLine(std::int16_t y, const QString& name, const QString& numerator, float IR,
                            bool negated, const QString& ratioStep, float angle) {
    // The angle is formatted once, so the short line for IR = 0 and the full worked line print the
    // same figures.
    const QString angleText = FormatAngle(angle);
    // A finite angle with IR at zero means that a reactive current flows alone. Its quotient would
    // divide by zero, so the line states the angle and its reason and stops there. The test for a
    // finite angle lets the case of no current at all fall through to the worked line.
    if (IR == 0 && std::isfinite(angle)) {
        draw::text(10, y, name + QStringLiteral(" = ") + angleText + QStringLiteral(" (IR = 0)"),
                   CalculationText);
        return;
    }
    // When IR is zero here, the angle has no finite value, so the ratio step is dropped and only
    // the formatted angle follows the equals sign. The RCL circuit passes an empty ratio step,
    // which goes straight from the quotient to the angle.
    const QString rest =
        IR == 0 ? QStringLiteral("= ") + angleText : ratioStep + QStringLiteral("= ") + angleText;
    // An angle with no value has no sign either.
    draw::phaseAngleLine(
        10, y,
        phaseAngleLine(name, numerator, enteredText(IR), negated && std::isfinite(angle), rest),
        CalculationText);
}

} // namespace

// Builds the table that ties each sub-topic to its drawing method, its editable values and its
// notes. The three current pairs are made once and shared, so IR has the same caption and
// magnitude rule in the first three sub-topics. The waveforms are entered the other way round,
// from a voltage and three impedances, and their drawing works out the currents. They need four
// values, the largest number in the table, which valuePairs has to cover.
RCLparallel::RCLparallel()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("RCL PARALLEL"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = AllToolbarBits,
                   .valuePairs = 4,
                   .fillsChart = true,
                   .xOffset = 0}) {
    using Q = Quantity;
    Currents& i = currents;
    Circuit& c = circuit;
    // The currents are stored as magnitudes: a current typed with a minus sign is made
    // positive.
    const ValuePair ic{.caption = QStringLiteral("Current IC"),
                       .quantity = Q::Current,
                       .variable = i.CapacitorCurrent,
                       .magnitude = true};
    const ValuePair ir{.caption = QStringLiteral("Current IR"),
                       .quantity = Q::Current,
                       .variable = i.ResistorCurrent,
                       .magnitude = true};
    const ValuePair il{.caption = QStringLiteral("Current IL"),
                       .quantity = Q::Current,
                       .variable = i.InductorCurrent,
                       .magnitude = true};
    // The order of the entries is the numbering used by the section headings below: RC is 0, RL 1,
    // RCL 2 and the waveforms 3. Only the waveforms have a set-up of their own, because only they
    // take the circuit's fields as input.
    setSubTopics({
        {.heading = QStringLiteral("RC Parallel Circuit."),
         .draw = procedure(&RCLparallel::DrawRcParallelCircuit),
         .values = {ic, ir},
         .notes = RCLparallelNotes::RcCircuit},
        {.heading = QStringLiteral("RL Parallel Circuit."),
         .draw = procedure(&RCLparallel::DrawRlParallelCircuit),
         .values = {il, ir},
         .notes = RCLparallelNotes::RlCircuit},
        {.heading = QStringLiteral("RCL Parallel Circuit."),
         .draw = procedure(&RCLparallel::DrawRclParallelCircuit),
         .values = {ic, il, ir},
         .notes = RCLparallelNotes::RclCircuit},
        {.heading = QStringLiteral("RCL Waveforms."),
         .draw = procedure(&RCLparallel::DrawRclWaveforms),
         .values = {{QStringLiteral("AC Voltage V"), Q::PositiveVoltage, c.AppliedVoltage},
                    {QStringLiteral("Resistance R"), Q::Resistance, c.BranchResistance},
                    {QStringLiteral("Reactance Xc"), Q::Resistance, c.CapacitiveReactance},
                    {QStringLiteral("Reactance XL"), Q::Resistance, c.InductiveReactance}},
         .notes = RCLparallelNotes::Waveforms,
         .setUp = procedure(&RCLparallel::setUpWaveforms)},
    });
}

// The three circuit drawings write their own applied voltage into the circuit, so without this
// reset the waveforms would start from that figure instead of 100 V. With the defaults back, the
// branch currents are 100/1000 = 0.1 A, 100/2500 = 0.04 A and 100/5000 = 0.02 A.
void RCLparallel::setUpWaveforms() {
    circuit = {};
}

// ---- sub-topics 0 and 1: a resistor with a capacitor or an inductor ----

void RCLparallel::DrawRcParallelCircuit() {
    drawTwoBranchCircuit(false);
}

void RCLparallel::DrawRlParallelCircuit() {
    drawTwoBranchCircuit(true);
}

void RCLparallel::drawTwoBranchCircuit(bool inductive) {
    const float IR = currents.ResistorCurrent;
    const float IX = inductive ? currents.InductorCurrent : currents.CapacitorCurrent;
    const QString xName = inductive ? QStringLiteral("IL") : QStringLiteral("IC");
    const RclParallelCurrents c = rclParallelTwoBranches(IR, IX, inductive);
    // The voltage is a result here, not an entry: it is stored in the circuit as well as printed,
    // and setUpWaveforms replaces it before the waveforms use the field.
    circuit.AppliedVoltage = c.appliedVoltage;

    const std::int32_t rColour = inductive ? Brown : LightRed;
    const std::int32_t xColour = inductive ? LightBlue : Green;
    const std::int32_t resultantColour = inductive ? Magenta : LightBlue;
    draw::step(DrawResistorV, 200, 38, QString(), rColour, 0);
    if (inductive)
        draw::step(DrawInductorV, 250, 38, 0, QString(), 3, Green, 0);
    else
        draw::step(DrawCapacitorV, 250, 38, QString(), Green, 0);
    // The two supply rails: from (100, 43) up 5 to y 38, right 150 to x 250, down 56 without a
    // line to y 94, and back. The symbols at x 200 and 250 hang between these rails, and the dots
    // further down mark the joints at y 38 and 94, so a moved rail must take them along.
    draw::macro(100, 43, QStringLiteral("C0 U5 R150 BD56 L150 U5"));
    draw::step(DrawSineSymbol, 87, 65, 12, Red, 0);
    draw::text(167, 48, QStringLiteral("IR"), plainText(rColour));
    draw::text(220, 45, xName, plainText(xColour));
    draw::macro(255, 40, QStringLiteral("C4 R30 BD52 L30"));
    draw::step(DrawVerticalLabelArrow, 285, 91, 18, Red, -1, QStringLiteral("V"), 0, -1);
    // The outer current path, through the reactive branch. Its 85 + 10 + 30 units leave a gap from
    // x 195 to 205, so that the line does not cross the resistor's column at x 200; the return leg
    // repeats the same lengths to end below its start.
    draw::macro(110, 43,
                (inductive ? QStringLiteral("C9") : QStringLiteral("C2")) +
                    QStringLiteral(" R85 BR10 R30 D47 L30 BL10 L85"));
    // The inner path, through the resistor: it turns down after 77 units, at x 187, short of the
    // resistor's column, and so needs no gap.
    draw::macro(110, 45,
                (inductive ? QStringLiteral("C6") : QStringLiteral("C12")) +
                    QStringLiteral(" R77 D42 L77"));

    // Each figure is formatted once and reused in the value lines, the calculation box and the
    // chart strip, so that the three places cannot show different roundings.
    const QString irText = FormatCurrent(IR);
    const QString ixText = FormatCurrent(IX);
    const QString resultantText = FormatCurrent(c.resultant);
    const QString angleText = FormatAngle(c.phase);
    draw::text(350, 25, QStringLiteral("Current ") + xName + QStringLiteral(" = ") + ixText,
               boldText(xColour));
    draw::text(350, 45, QStringLiteral("Current IR = ") + irText, boldText(rColour));
    draw::text(350, 65, QStringLiteral("Applied V = ") + FormatVoltage(c.appliedVoltage),
               boldText(Red));
    draw::text(350, 85, QStringLiteral("Resultant I = ") + resultantText,
               boldText(resultantColour));
    draw::text(350, 105,
               QStringLiteral("Resultant ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(Blue));
    draw::dot(200, 38, Black);
    draw::dot(200, 94, Black);
    // The diagram takes the capacitive, inductive and resistive currents in that order. The
    // reactive current that this circuit lacks goes in as 0, in white and with an empty label.
    // Only the capacitive diagram needs a length worked out to fit the room above it.
    if (inductive)
        draw::step(DrawPhasorDiagram, 400, 170, 250, 0, IX, IR, White, LightBlue, Brown, Magenta,
                   QString(), QStringLiteral("IL"), QStringLiteral("IR"),
                   QStringLiteral("Resultant"));
    else
        draw::step(DrawPhasorDiagram, 400, 250, capacitiveDiagramLength(IX, IR), IX, 0, IR, Green,
                   White, LightRed, LightBlue, QStringLiteral("IC"), QString(),
                   QStringLiteral("IR"), QStringLiteral("Resultant"));
    draw::step(PrintSquareRoot, 40, inductive ? 260 : 270, 8, QStringLiteral("Resultant I"),
               resultantColour, -1,
               xName + Squared + QStringLiteral(" + ") + QStringLiteral("IR") + Squared, -1);
    // The inductive current lags: its angle is the arctangent's negative.
    const QString phaseName = QStringLiteral("Resultant Phase");
    // The formula in symbols only: the empty last argument leaves off the result, which is worked
    // with numbers in the calculation box.
    draw::phaseAngleLine(40, 290,
                         phaseAngleLine(phaseName, xName, QStringLiteral("IR"), inductive, {}),
                         boldText(Blue));

    // From here the coordinates belong to the calculation box, not to the circuit drawing. What
    // belongs on the main drawing has to be drawn before this call.
    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("Resultant I"), LightBlue, -1,
               enteredText(IX) + Squared + QStringLiteral(" + ") + enteredText(IR) + Squared, 0);
    // Placed 10 units after the end of the text just drawn, so nothing may be drawn between the
    // square root and its result.
    draw::text(draw::afterLast(10), 25, FormatRestated(c.resultant, resultantText),
               CalculationText);
    // The ratio with the figures its arctangent needs to give the angle as printed (0.18018,
    // not 0.1802, whose arctangent is 10.22°).
    const double ratioValue = singleOrZero(double(IX) / IR);
    // The ratio is formed from magnitudes, so it is compared with the magnitude of the angle. With
    // the signed angle an RL ratio could not match, since its phase is negative.
    const QString angleMagnitude = FormatAngle(std::fabs(c.phase));
    // Works the step as a reader with a calculator would: takes the ratio as printed, finds its
    // arctangent and formats it like the angle. An angle without a finite value accepts any ratio,
    // since no number of figures could reproduce it.
    const auto givesAngle = [&](const QString& ratioText) {
        return !std::isfinite(c.phase) ||
               FormatAngle(static_cast<float>(
                   std::fabs(vb::atanDegrees(ValueAsPrinted(ratioText))))) == angleMagnitude;
    };
    // The usual rounding is tried first, and more figures are looked for only if it fails to give
    // the printed angle. The search starts from the number of figures the angle shows. The
    // defaults need few: 0.085/0.2 = 0.425 gives 23.03°.
    QString ratio = FormatCarriedFor(ratioValue, angleText);
    if (!givesAngle(ratio))
        ratio = withFigures(ratioValue, figuresThatHold(FiguresShown(angleText), [&](int figures) {
                                return givesAngle(withFigures(ratioValue, figures));
                            }));
    // The minus sign of a lagging angle stands before the arctangent, because the ratio inside is
    // a magnitude: 0.18/0.2 = 0.9 gives 41.99°, printed as -41.99°.
    const QString ratioStep =
        inductive ? QStringLiteral("= -(tansup(-1)(") + ratio + QStringLiteral(")) ")
                  : QStringLiteral("= tansup(-1)(") + ratio + QStringLiteral(") ");
    drawResultantPhaseLine(inductive ? 50 : 60, phaseName, enteredText(IX), IR, inductive,
                           ratioStep, c.phase);

    // The strip above the chart has two rows, at y 2 and 20. Its colours are the ones used for the
    // curves below, and serve as the key to them, so a change to one list has to be made in the
    // other.
    QList<ChartStripText> strip{
        {30, 2, QStringLiteral("IR = ") + irText, rColour},
        {30, 20, xName + QStringLiteral(" = ") + ixText, xColour},
        {200, 2, QStringLiteral("Resultant Current = ") + resultantText, resultantColour},
        {200, 20, QStringLiteral("Resultant Phase = ") + angleText, Blue}};
    // Each curve is a function of two terms, s and k. In the RL chart IR follows s and IL follows
    // minus k; in the RC chart IC follows s and IR minus k, so there the capacitor current is the
    // reference and IR comes after it. The last curve in each list is the sum of the other two at
    // each point. The lambdas copy the currents, so they do not depend on this method's locals.
    std::vector<PhaseChartSeries> series;
    if (inductive)
        series = {{Brown, [IR](double s, double) { return IR * s; }},
                  {LightBlue, [IX](double, double k) { return -IX * k; }},
                  {Magenta, [IR, IX](double s, double k) { return IR * s - IX * k; }}};
    else
        series = {{Green, [IX](double s, double) { return IX * s; }},
                  {LightRed, [IR](double, double k) { return -IR * k; }},
                  {LightBlue, [IR, IX](double s, double k) { return IX * s - IR * k; }}};
    // The resultant sets the unit because neither branch can exceed it: it is the square root of
    // the sum of their squares.
    fillPhaseChart(strip, phaseChart(phaseChartCurrentUnit(c.resultant), series), Caption());
}

// ---- sub-topic 2: the three branches ----

void RCLparallel::DrawRclParallelCircuit() {
    // The three-branch drawing follows the same order as the two-branch one: circuit, value lines,
    // phasors, calculation box, chart. IC and IL oppose each other, so only their difference meets
    // IR in the right-angled triangle. With the defaults the difference is 0.18 - 0.085 = 0.095 A,
    // the resultant √(0.095² + 0.2²) = 0.2214 A and the angle -25.41°.
    const float IR = currents.ResistorCurrent;
    const float IC = currents.CapacitorCurrent;
    const float IL = currents.InductorCurrent;
    const RclParallelCurrents c = rclParallelThreeBranches(IR, IC, IL);
    circuit.AppliedVoltage = c.appliedVoltage;

    draw::step(DrawResistorV, 320, 43, QString(), LightBlue, 0);
    draw::step(DrawCapacitorV, 370, 43, QString(), LightRed, 0);
    draw::step(DrawInductorV, 420, 43, 0, QString(), 3, Magenta, 0);
    draw::macro(220, 48, QStringLiteral("C0 U5 R200 BD56 L200 U5"));
    draw::step(DrawSineSymbol, 207, 70, 12, Brown, 0);
    draw::text(290, 51, QStringLiteral("IR"), plainText(Red));
    draw::text(340, 49, QStringLiteral("IC"), plainText(LightRed));
    draw::text(400, 47, QStringLiteral("IL"), plainText(Magenta));
    // The longest current path, to the inductor. Its gaps of 9 run from x 315 to 324 and from 366
    // to 375, around the resistor at 320 and the capacitor at 370. Both legs add up to 190 units,
    // so the path ends level with its start.
    draw::macro(225, 46, QStringLiteral("C5 R90 BR9 R42 BR9 R40 D50 L40 BL9 L42 BL9 L90"));
    draw::macro(225, 48, QStringLiteral("C12 R90 BR9 R38 d15 bD17 d14 L38 BL9 L90"));
    draw::macro(225, 50, QStringLiteral("C9 R82 D42 L82"));
    draw::macro(425, 45, QStringLiteral("C6 R30 BD52 L30"));
    draw::step(DrawVerticalLabelArrow, 455, 96, 18, Brown, -1, QStringLiteral("V"), 0, -1);

    const QString irText = FormatCurrent(IR);
    const QString icText = FormatCurrent(IC);
    const QString ilText = FormatCurrent(IL);
    const QString resultantText = FormatCurrent(c.resultant);
    const QString angleText = FormatAngle(c.phase);
    draw::text(485, 110, QStringLiteral("IR = ") + irText, boldText(LightBlue));
    draw::text(485, 130, QStringLiteral("IC = ") + icText, boldText(LightRed));
    draw::text(485, 150, QStringLiteral("IL = ") + ilText, boldText(Magenta));
    draw::text(485, 170, QStringLiteral("Applied V = ") + FormatVoltage(c.appliedVoltage),
               boldText(Brown));
    draw::text(485, 190, QStringLiteral("Resultant I = ") + resultantText, boldText(Green));
    draw::text(485, 210,
               QStringLiteral("Resultant ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(Blue));
    // Only the first two columns get joint dots. The inductor's column at x 420 is the end of the
    // rails, a corner where no third wire meets.
    for (const std::int16_t x : {320, 370}) {
        draw::dot(x, 43, Black);
        draw::dot(x, 99, Black);
    }
    draw::step(DrawPhasorDiagram, 75, 150, 200, IC, IL, IR, LightRed, Magenta, LightBlue, Green,
               QStringLiteral("IC"), QStringLiteral("IL"), QStringLiteral("IR"),
               QStringLiteral("Resultant"));
    // The larger reactive current comes first; a lagging resultant's angle is the arctangent's
    // negative.
    const bool lagging = IL > IC;
    // Equal currents count as not lagging: the text is then "IC - IL", the difference is 0 and no
    // minus sign is put before the arctangent.
    const QString difference = lagging ? QStringLiteral("IL - IC") : QStringLiteral("IC - IL");
    const QString phaseName = QStringLiteral("Resultant ") + PhaseSign;
    draw::step(PrintSquareRoot, 200, 260, 8, QStringLiteral("Resultant I"), Green, -1,
               QLatin1Char('(') + difference + QLatin1Char(')') + Squared +
                   QStringLiteral(" + IR") + Squared,
               -1);
    draw::phaseAngleLine(200, 285,
                         phaseAngleLine(phaseName, difference, QStringLiteral("IR"), lagging, {}),
                         boldText(Blue));

    useCalcbox();
    // The numbers follow the order chosen for the symbols, larger first, so the difference is not
    // negative and the sign of the angle comes from the lagging flag alone.
    const float first = lagging ? IL : IC;
    const float second = lagging ? IC : IL;
    draw::step(PrintSquareRoot, 10, 25, 8, QStringLiteral("Resultant I"), LightBlue, -1,
               QLatin1Char('(') + enteredText(first) + QStringLiteral(" - ") + enteredText(second) +
                   QStringLiteral(" )") + Squared + QStringLiteral(" + ") + enteredText(IR) +
                   Squared,
               0);
    draw::text(draw::afterLast(10), 25, FormatRestated(c.resultant, resultantText),
               CalculationText);
    // The difference of the two entries, carried with the figures that make the angle hold.
    const double reactive = entered(first) - entered(second);
    const double resistive = entered(IR);
    // Finds how many figures the difference must show for the printed step to lead to the printed
    // angle. The first function reworks the angle from a rounded difference, with the sign of a
    // lagging circuit, and the second formats it for the comparison. For the defaults 0.095/0.2 =
    // 0.475, whose arctangent of 25.41° is negated to match.
    const int differenceFigures = figuresForStep(
        std::array{reactive}, FormatAngle(c.phase),
        [&](const auto& d) { return (lagging ? -1 : 1) * vb::atanDegrees(d[0] / resistive); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    // The numerator is already the worked difference, so the ratio step is left empty and the line
    // goes from the quotient to the angle.
    drawResultantPhaseLine(50, phaseName, withFigures(reactive, differenceFigures), IR, lagging, {},
                           c.phase);

    const QList<ChartStripText> strip{
        {30, 2, QStringLiteral("IC = ") + icText, LightRed},
        {30, 20, QStringLiteral("IL = ") + ilText, Magenta},
        {160, 2, QStringLiteral("IR = ") + irText, LightBlue},
        {310, 2, QStringLiteral("Resultant Current = ") + resultantText, Green},
        {310, 20, QStringLiteral("Resultant Phase = ") + angleText, Blue}};
    // IL and IC both follow k, with opposite signs, and so partly cancel in the fourth curve, the
    // sum of the other three. Where s is 0 and k is 1, the defaults give -0.18 + 0.085 = -0.095 A.
    const std::vector<PhaseChartSeries> series{
        {LightBlue, [IR](double s, double) { return IR * s; }},
        {Magenta, [IL](double, double k) { return -IL * k; }},
        {LightRed, [IC](double, double k) { return IC * k; }},
        {Green, [IR, IC, IL](double s, double k) { return IR * s - IL * k + IC * k; }}};
    fillPhaseChart(strip, phaseChart(phaseChartCurrentUnit(c.resultant), series), Caption());
}

// ---- sub-topic 3: the waveforms ----

void RCLparallel::DrawRclWaveforms() {
    // Here the voltage, the resistance and the reactances are the entries and the currents the
    // result, the reverse of the other three drawings.
    const float V = circuit.AppliedVoltage;
    const float R = circuit.BranchResistance;
    const float Xc = circuit.CapacitiveReactance;
    const float XL = circuit.InductiveReactance;
    draw::step(DrawResistorV, 300, 38, QString(), Brown, 0);
    draw::step(DrawCapacitorV, 350, 38, QString(), LightRed, 0);
    draw::step(DrawInductorV, 400, 38, 0, QString(), 3, Magenta, 0);
    draw::macro(200, 43, QStringLiteral("C0 U5 R200 BD56 L200 U5"));
    draw::step(DrawSineSymbol, 187, 65, 10, Green, 0);
    draw::text(267, 46, QStringLiteral("IR"), plainText(Brown));
    draw::text(320, 44, QStringLiteral("IC"), plainText(LightRed));
    draw::text(375, 42, QStringLiteral("IL"), plainText(Magenta));
    draw::macro(405, 41, QStringLiteral("C2 R50 bd50 L50"));
    draw::step(DrawVerticalLabelArrow, 455, 90, 17, Green, -1, QStringLiteral("V"), 0, -1);
    draw::macro(210, 41, QStringLiteral("C5 R85 BR10 R40 BR10 R40 D50 L40 BL10 L40 BL10 L85"));
    draw::macro(210, 43, QStringLiteral("C12 R85 BR10 R30 D45 L30 BL10 L85"));
    draw::macro(210, 45, QStringLiteral("C6 R77 D40 L77"));
    draw::text(530, 25, QStringLiteral("V = ") + FormatVoltage(V), boldText(Green));
    draw::text(530, 45, QStringLiteral("R = ") + FormatResistance(R), boldText(Brown));
    draw::text(530, 65, QStringLiteral("Xc = ") + FormatResistance(Xc), boldText(LightRed));
    draw::text(530, 85, QStringLiteral("XL = ") + FormatResistance(XL), boldText(Magenta));
    // Besides the three currents this returns the scale that turns amperes into drawing units for
    // the waveforms further down. The currents are also stored in the window's shared fields,
    // which resetValues puts back to their defaults.
    const RclParallelBranchCurrents b = rclParallelBranchCurrents(V, R, Xc, XL);
    currents.ResistorCurrent = b.IR;
    currents.CapacitorCurrent = b.IC;
    currents.InductorCurrent = b.IL;
    const QString irText = FormatCurrent(b.IR);
    const QString icText = FormatCurrent(b.IC);
    const QString ilText = FormatCurrent(b.IL);
    draw::text(530, 105, QStringLiteral("IR = ") + irText, boldText(Brown));
    draw::text(530, 125, QStringLiteral("IC = ") + icText, boldText(LightRed));
    draw::text(530, 145, QStringLiteral("IL = ") + ilText, boldText(Magenta));
    for (const std::int16_t x : {300, 350}) {
        draw::dot(x, 38, Black);
        draw::dot(x, 94, Black);
    }
    draw::text(450, 255, QStringLiteral("XL = Reactance L"), plainText(Magenta));
    draw::text(450, 270, QStringLiteral("Xc = Reactance C"), plainText(LightRed));
    draw::text(450, 285, QStringLiteral("IR, IC and IL cannot be added"), plainText(LightBlue));
    draw::text(450, 300, QStringLiteral("directly. See Topic Notes."), plainText(LightBlue));
    draw::text(50, 305, QStringLiteral("Waveforms are re-scaled for each new value."),
               plainText(Grey, 7));
    // The three formulas form a chain: the second and third start 20 units after the end of the
    // one before, so their order matters and a wider label moves those that follow.
    draw::fraction(40, 285, QStringLiteral("IR"), QStringLiteral("V"), QStringLiteral("R"),
                   boldText(Brown));
    draw::fraction(draw::afterLast(20), 285, QStringLiteral("IC"), QStringLiteral("V"),
                   QStringLiteral("Xc"), boldText(LightRed));
    draw::fraction(draw::afterLast(20), 285, QStringLiteral("IL"), QStringLiteral("V"),
                   QStringLiteral("XL"), boldText(Magenta));

    useCalcbox();
    // Four arrays share one index, including the amplitudes and colours below: 0 is the resistor,
    // 1 the capacitor and 2 the inductor. A branch moved in one has to be moved in all.
    const float currentsOf[3] = {b.IR, b.IC, b.IL};
    const float divisors[3] = {R, Xc, XL};
    const QString names[3] = {QStringLiteral("IR"), QStringLiteral("IC"), QStringLiteral("IL")};
    for (int k = 0; k < 3; ++k) {
        // The rows stand at y 30, 60 and 90, one fraction each. The result on a row is placed by
        // the end of its fraction, so the fraction has to be drawn first.
        const auto y = static_cast<std::int16_t>(30 + 30 * k);
        const QString currentText = FormatCurrent(currentsOf[k]);
        draw::fraction(10, y, names[k], enteredText(V), enteredText(divisors[k]), CalculationText);
        draw::text(draw::afterLast(10), y,
                   FormatRestated(singleOrZero(double(V) / divisors[k]), currentText),
                   CalculationText);
    }

    // The waveforms, their three amplitudes 75 units together whatever the values.
    CurrentPicture = Picture1;
    // The calculation box was the last target, so the picture, offset and scale are set back to
    // those of the main drawing. The waveforms draw through plain DrawLine and PrintText calls,
    // which are given no picture or scale of their own.
    XOffset = drawingXOffset();
    YScale = DrawingYScale;
    // One common scale keeps the waves in proportion. For 0.1, 0.04 and 0.02 A, a total of 75
    // units makes the scale 75/0.16 = 468.75 and the amplitudes 46.9, 18.75 and 9.4.
    const float AR = b.scale * b.IR;
    const float AC = b.scale * b.IC;
    const float AL = b.scale * b.IL;
    const float origins[3] = {35, 160, 280};
    const float amplitudes[3] = {AR, AC, AL};
    const int kinds[3] = {1, 4, 3}; // in phase, leading, lagging
    const std::int32_t colours[3] = {Brown, LightRed, Magenta};
    for (int k = 0; k < 3; ++k) {
        // The green voltage trace comes first, so that the current is drawn over it. Its amplitude
        // is fixed at 4 units: it marks the phase and does not show the size of V.
        draw::step(&RCLparallel::DrawPhaseWaveform, this, origins[k], 180.0f, 4.0f, 0.0f, 1, Green);
        draw::step(&RCLparallel::DrawPhaseWaveform, this, origins[k], 180.0f, amplitudes[k], 0.0f,
                   kinds[k], colours[k]);
    }
    // Each label sits 10 right of and 10 above the end of its dotted leader. A low wave's
    // leader climbs further, so that its label stays above the axes' "360°" (at y 168); a
    // tall wave's leader runs level or slightly down, so that its label stays below the
    // circuit's lowest wires (at y 94).
    const float leaderX[3] = {70, 170, 340};
    // Each leader starts at the height of its wave's crest and a little to its right: the crests
    // lie near x 58, 161 and 326, the leaders begin at 70, 170 and 340.
    const float leaderLength[3] = {30, 30, 10};
    constexpr float LowestLeaderEnd = 164;
    constexpr float HighestLeaderEnd = 108;
    for (int k = 0; k < 3; ++k) {
        // The end lies 7 above the crest unless a limit applies. Amplitude 46.9 starts at 133.1
        // and ends at 126.1; amplitude 2 would end at 171 and is raised to 164; amplitude 75 would
        // end at 98 and is lowered to 108.
        const float startY = 180 - amplitudes[k];
        const float endY = std::max(std::min(startY - 7, LowestLeaderEnd), HighestLeaderEnd);
        // The -1 makes the last pair an end point; the lines further down pass 0 there and give
        // lengths instead.
        draw::line(2, leaderX[k], startY, -1, leaderX[k] + leaderLength[k], endY, colours[k]);
        draw::step([&] {
            draw::text(vb::CInt(leaderX[k] + leaderLength[k] + 10), vb::CInt(endY - 10), names[k],
                       plainText(colours[k]));
        });
    }
    draw::text(180, 248, QStringLiteral("V"), plainText(Green));
    // Dotted pointers lead from the single "V" to the three voltage traces. The first runs left
    // from x 170 to 60 and up 65 to y 187, just under the axis at 180; the others rise at x 232
    // and 332. Each piece starts where the one before ended, so the lengths and starts have to
    // change together.
    draw::line(2, 170, 252, 0, -110, 0, Green);
    draw::line(2, 60, 252, 0, 0, -65, Green);
    draw::line(2, 197, 252, 0, 35, 0, Green);
    draw::line(2, 232, 252, 0, 0, -65, Green);
    draw::line(2, 232, 252, 0, 100, 0, Green);
    draw::line(2, 332, 252, 0, 0, -65, Green);

    const QList<ChartStripText> strip{{30, 2, QStringLiteral("IR = ") + irText, Brown},
                                      {180, 2, QStringLiteral("IC = ") + icText, LightRed},
                                      {360, 2, QStringLiteral("IL = ") + ilText, Magenta}};
    // Copied into locals because a lambda can capture a variable by name but not a member such as
    // b.IR.
    const float IR = b.IR;
    const float IC = b.IC;
    const float IL = b.IL;
    const std::vector<PhaseChartSeries> series{
        {Brown, [IR](double s, double) { return IR * s; }},
        {LightRed, [IC](double, double k) { return IC * k; }},
        {Magenta, [IL](double, double k) { return -IL * k; }}};
    // No resultant is drawn in this sub-topic, so the largest of the three currents sets the
    // chart's unit.
    fillPhaseChart(strip,
                   phaseChart(phaseChartCurrentUnit(rclParallelLargestCurrent(IR, IC, IL)), series),
                   Caption());
}

// Small axes at (X, Y), 90 units of time and 100 of amplitude, and one cycle of a trace in
// 4-degree steps: kind 1 a sine rising first, 2 one falling first, 3 a cosine lagging kind 1,
// 4 one leading it; other kinds draw the axes alone. A failing step ends the drawing.
void RCLparallel::DrawPhaseWaveform(float X, float Y, float Amplitude, float Offset, int Kind,
                                    std::int32_t Colour) {
    // The time axis runs right from (X, Y); the amplitude axis spans 50 units either side of it,
    // from Y - 50 to Y + 50.
    DrawLine(0, X, Y, 0, 90, 0, Black, QString());
    DrawLine(0, X, Y - 50, 0, 0, 100, Black, QString());
    PrintText(vb::CInt(X - 15), vb::CInt(Y - 2), QStringLiteral("0") + DegreeSign, Black, 8, 0, 0);
    PrintText(vb::CInt(X + 87), vb::CInt(Y - 12), QStringLiteral("360") + DegreeSign, Black, 8, 0,
              0);
    // Shifts the whole trace to the right of the amplitude axis, by 1 unit for the zero offset
    // that the waveforms pass.
    const float k = Offset / 2 + 1;
    float previousI = 0;
    double previousV = 0;
    // Ninety steps of 4° make the full 360°, one unit of the time axis each. Every stroke joins
    // the previous point to the new one, beginning on the axis.
    for (int step = 1; step <= 90; ++step) {
        const auto i = static_cast<float>(step);
        const double degrees = 4.0 * i;
        double v = 0;
        switch (Kind) {
        case 1:
            // Y grows downwards, so the minus sign makes the sine rise first. The cosine cases
            // follow the same rule: kind 4 starts at its crest and kind 3 at its trough.
            v = -Amplitude * vb::sinDegrees(degrees);
            break;
        case 2:
            v = Amplitude * vb::sinDegrees(degrees);
            break;
        case 3:
            v = Amplitude * vb::cosDegrees(degrees);
            break;
        case 4:
            v = -Amplitude * vb::cosDegrees(degrees);
            break;
        default:
            // An unknown kind leaves at the first step, after the axes are drawn and before any
            // stroke.
            return;
        }
        const float x1 = X + k + previousI;
        const auto y1 = static_cast<float>(Y + previousV);
        const float x2 = X + k + i;
        const auto y2 = static_cast<float>(Y + v);
        DrawLine(0, x1, y1, -1, x2, y2, Colour, QString());
        // A cosine starts away from the axis: the stroke that climbs to it is wiped out.
        if (step == 1 && (Kind == 3 || Kind == 4))
            DrawLine(0, x1, y1, -1, x2, y2, White, QString());
        // The new point becomes the start of the next stroke, and only after the white line has
        // retraced this one with the same ends.
        previousI = i;
        previousV = v;
    }
}

KORVANE_WINDOW_FACTORY(RCLparallel)
