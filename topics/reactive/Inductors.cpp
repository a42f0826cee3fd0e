// The inductors topic window: its sub-topic table, the reactance of one inductor with the
// chart window's table, and the series and parallel circuits.
#include "topics/reactive/Inductors.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "topics/reactive/InductorsNotes.h"
#include "topics/reactive/inductors_calculations.h"
#include "topics/reactive/reactance_chart.h"

// Sets up a window with three sub-topics and draws them: the reactance of a single inductor, then
// three inductors in series and in parallel. The constructor ties each sub-topic to its draw
// method, input values and notes. The draw methods take their inputs from the shared values
// member, lay out the circuit, results and formulas on the page, and switch to the calculation box
// for the worked lines. The arithmetic and the result texts come from the calculation helpers, so
// the methods here mainly decide position and colour. The two circuit methods also write their
// total inductance back into the values, where the reactance drawing reads it.
Inductors::Inductors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("INDUCTORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .fillsChart = true,
                   .xOffset = 0}) {
    using Q = Quantity;
    // A non-const reference, so the value pairs below are given the window's own fields and not
    // literals.
    Values& v = values;
    // One list serves both circuit sub-topics, which therefore ask for the same five quantities in
    // the same order. Its length matches valuePairs = 5 above, so a sixth entry here would need
    // that number raised too.
    const std::vector<ValuePair> circuitValues{
        {QStringLiteral("Voltage V"), Q::PositiveVoltage, v.SupplyVoltage},
        {QStringLiteral("Frequency"), Q::Frequency, v.SupplyFrequency},
        {QStringLiteral("Inductance L1"), Q::Inductance, v.InductanceL1},
        {QStringLiteral("Inductance L2"), Q::Inductance, v.InductanceL2},
        {QStringLiteral("Inductance L3"), Q::Inductance, v.InductanceL3}};
    // The designated initialisers must keep the order in which the sub-topic type declares its
    // members. The reactance entry names its own toolbar because it adds GraphBit for the chart;
    // the two circuit entries set none, and give a calcboxHeight instead.
    setSubTopics({
        {.heading = QStringLiteral("Inductive Reactance."),
         .draw = procedure(&Inductors::DrawInductiveReactance),
         .values = {{QStringLiteral("Inductance L"), Q::Inductance, v.InductanceL},
                    {QStringLiteral("Frequency"), Q::Frequency, v.SupplyFrequency}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit | GraphBit,
         .notes = InductorsNotes::Reactance},
        {.heading = QStringLiteral("Inductors in Series."),
         .draw = procedure(&Inductors::DrawInductorsInSeries),
         .values = circuitValues,
         .notes = InductorsNotes::Series,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Inductors in Parallel."),
         .draw = procedure(&Inductors::DrawInductorsInParallel),
         .values = circuitValues,
         .notes = InductorsNotes::Parallel,
         .calcboxHeight = 200},
    });
}

// ---- sub-topic 0 ----

void Inductors::DrawInductiveReactance() {
    // Read-only here, unlike in the two circuit methods. InductanceL may hold the total last
    // stored by one of them, and the supply voltage plays no part in this sub-topic.
    const Values& v = values;
    const float l = v.InductanceL;
    const float f = v.SupplyFrequency;
    draw::step(DrawInductorV, 200, 58, 0, QString(), 3, LightRed, l);
    // The path starts at (150,68), goes up 10 and right 50 to (200,58), which is the anchor given
    // to the coil above. It then moves 56 down without drawing to leave room for the coil, and
    // returns along the bottom to (150,104). Moving the coil means changing this string as well.
    draw::macro(150, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    draw::step(DrawSineSymbol, 137, 87, 12, Green, 0);
    // Two pi times frequency times inductance: 0.1 H at 50 Hz gives about 31.4 ohms. This helper
    // takes the frequency first, while chartInductiveReactance below takes the inductance first,
    // so the arguments can't be copied from one call to the other.
    const double reactance = inductiveReactance(f, l);
    draw::text(400, 40, QStringLiteral("L = ") + FormatInductance(l), boldText(LightRed));
    draw::text(400, 60, QStringLiteral("Frequency = ") + FormatFrequency(f, 0), boldText(Green));
    draw::text(400, 80,
               QStringLiteral("Reactance of ") + FormatInductance(l) + QStringLiteral(" @ ") +
                   FormatFrequency(f, 0),
               boldText(Blue));
    draw::text(400, 100, QStringLiteral("XL = ") + FormatResistance(reactance),
               boldText(LightBlue));
    // pi as the worked line takes it: one text of it on the page.
    draw::text(50, 260, QStringLiteral("pi = 3.1416"), boldText(Red, 10));
    draw::text(50, 290,
               QStringLiteral("XL = 2 ") + Times + QStringLiteral(" pi ") + Times +
                   QStringLiteral(" freq ") + Times + QStringLiteral(" L"),
               boldText(LightBlue, 10));

    // The page drawing has to be finished before this call, because the coordinates after it start
    // afresh near the top left corner, at (10,25).
    useCalcbox();
    draw::workedLine(10, 25, inductiveReactanceLine(f, l), CalculationText);

    // The last step: a chart window that fails ends the drawing here.
    const ReactanceChart chart =
        reactanceChart([l](float frequency) { return chartInductiveReactance(l, frequency); }, f);
    // The highest frequency of the chart, which the chart helper chose from f. It serves both as
    // the end of the printed range and as the point where the maximum is taken.
    const float top = chart.topFrequency;
    // Reactance grows in proportion to frequency, so the extremes need no search: the maximum is
    // the value at the top frequency and the minimum the value at 0.001, the low end printed as
    // the range. The value at f is taken from the chart itself and not from the reactance computed
    // for the page. If the low end changes, both places with 0.001f must change together.
    fillReactanceChart(
        {{10, 2, QStringLiteral("Inductance = ") + FormatInductance(l), LightRed},
         {10, 20, QStringLiteral("Frequency = ") + FormatFrequency(f, 0), Green},
         {150, 2,
          QStringLiteral("Reactance @ ") + FormatFrequency(f, 0) + QStringLiteral(" = ") +
              FormatResistance(chart.atFrequency),
          Blue},
         {350, 2,
          QStringLiteral("Max Reactance = ") + FormatResistance(chartInductiveReactance(l, top)),
          Grey},
         {150, 20,
          QStringLiteral("Freq. range = ") + FormatFrequency(0.001f, 0) + QStringLiteral(" to ") +
              FormatFrequency(top, 0),
          Black},
         {350, 20,
          QStringLiteral("Min Reactance = ") + FormatResistance(chartInductiveReactance(l, 0.001f)),
          Grey}},
        chart);
}

// ---- sub-topic 1 ----

void Inductors::DrawInductorsInSeries() {
    // Non-const because the total inductance is written back below.
    Values& v = values;
    // The outer wire runs from (110,77) round to (305,77) and leaves a gap from x = 170 to 235 at
    // the bottom, where the source symbol is placed. The next path leaves the same gap in the
    // voltage line.
    draw::macro(110, 77, QStringLiteral("C0 L20 D60 R80 BR65 R80 U60 L10"));
    draw::macro(170, 132, QStringLiteral("C1 L75 U34 R215 D34 L75"));
    draw::step(DrawSineSymbol, 190, 140, 12, Grey, 0);
    // Four upright markers at x = 95, 170, 238 and 310 bound the three coils, and the label arrows
    // that follow are fitted between them.
    draw::macro(95, 75, QStringLiteral("C8 U30 BR75 D30 BR68 U30 BR72 D30"));
    draw::step(DrawHorizontalLabelArrow, 95, 45, 35, Green, QStringLiteral("V1"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, 171, 45, 32, Magenta, QStringLiteral("V2"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, 241, 45, 33, LightRed, QStringLiteral("V3"), -1, 0);
    draw::text(150, 120, QStringLiteral("I"), plainText(Blue));
    draw::text(198, 155, QStringLiteral("V"), plainText(Grey));

    // In series the inductances add, so 0.1, 0.2 and 0.3 H make 0.6 H. Just the total is used from
    // this result; the reactance, current and voltage texts come from seriesInductorWork.
    const InductorsCircuit c = inductorsInSeries(v.SupplyVoltage, v.SupplyFrequency, v.InductanceL1,
                                                 v.InductanceL2, v.InductanceL3);
    // Leaves the total in the field the reactance sub-topic reads as its inductance, so drawing
    // this circuit changes state outside this sub-topic.
    v.InductanceL = c.total;
    draw::text(500, 110, QStringLiteral("V = ") + FormatVoltage(v.SupplyVoltage), boldText(Grey));
    draw::text(500, 125, QStringLiteral("freq = ") + FormatFrequency(v.SupplyFrequency, 0),
               boldText(LightBlue));
    draw::step(DrawInductorH, 100, 77, QStringLiteral("1"), Green, v.InductanceL1);
    draw::text(500, 140, QStringLiteral("L1 = ") + FormatInductance(v.InductanceL1),
               boldText(Green));
    draw::step(DrawInductorH, 165, 77, QStringLiteral("2"), Magenta, v.InductanceL2);
    draw::text(500, 155, QStringLiteral("L2 = ") + FormatInductance(v.InductanceL2),
               boldText(Magenta));
    draw::step(DrawInductorH, 230, 77, QStringLiteral("3"), LightRed, v.InductanceL3);
    draw::text(500, 170, QStringLiteral("L3 = ") + FormatInductance(v.InductanceL3),
               boldText(LightRed));
    draw::text(500, 185, QStringLiteral("Total L = ") + FormatInductance(c.total), boldText(Brown));
    // Takes the same five inputs as the circuit calculation above. Its texts fill the results
    // column and its lines fill the calculation box, so both must be built from one set of values.
    const SeriesInductorWork work = seriesInductorWork(
        v.SupplyVoltage, v.SupplyFrequency, v.InductanceL1, v.InductanceL2, v.InductanceL3);
    draw::text(500, 200, QStringLiteral("Total XL = ") + work.totalReactanceText, boldText(Red));
    draw::text(500, 215, QStringLiteral("I = ") + work.currentText, boldText(Blue));
    // Indexed like the coils: entry k colours coil k + 1, its voltage arrow, its result and its
    // formula. The coils and arrows above name their colours directly, so a change has to be made
    // there too.
    const std::int32_t partColours[3] = {Green, Magenta, LightRed};
    // Continues the results column at its spacing of 15, giving y = 230, 245 and 260. The sum is
    // computed as int, hence the cast back to the 16-bit coordinate.
    for (int k = 0; k < 3; ++k)
        draw::text(500, static_cast<std::int16_t>(230 + 15 * k),
                   QStringLiteral("V%1 = ").arg(k + 1) + work.partTexts[k],
                   boldText(partColours[k]));
    draw::text(50, 195, QStringLiteral("L = L1 + L2 + L3"), boldText(Brown));
    draw::fraction(50, 225, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Total XL"),
                   boldText(Blue));
    for (int k = 0; k < 3; ++k)
        draw::text(50, static_cast<std::int16_t>(255 + 20 * k),
                   QStringLiteral("V%1 = I ").arg(k + 1) + Times +
                       QStringLiteral(" XL%1").arg(k + 1),
                   boldText(partColours[k]));

    useCalcbox();
    draw::workedLines(10, 25, work.lines, CalculationText);
}

// ---- sub-topic 2 ----

void Inductors::DrawInductorsInParallel() {
    Values& v = values;
    // Draws the three branches at y = 38, 75 and 112, with a gap from x = 170 to 240 in each for
    // its coil. The uprights stand at x = 120 and 290, so the coils below must keep x = 170 and
    // these heights.
    draw::macro(170, 38,
                QStringLiteral("C0 L50 D37 R50 BL50 D37 R50 BR70 R50 U37 L50 BR50 U37 L50"));
    draw::macro(90, 75, QStringLiteral("C0 R30 BR167 R30"));
    // The supply path goes down from (95,78), along y = 148 and up again on the right, leaving x =
    // 174 to 234 open for the source symbol. Its lower right corner is (313,148), the position of
    // the arrow drawn next.
    draw::macro(95, 78, QStringLiteral("C0 D70 nd5 c6 R79 BR60 R79 c0 nd5 U70"));
    draw::step(DrawArrowRight, 313, 148, Brown, 7);
    draw::text(95, 60, QStringLiteral("I"), boldText(Blue));
    draw::step(DrawSineSymbol, 190, 150, 12, Brown, 0);
    draw::text(130, 25, QStringLiteral("I1"), plainText(Green));
    draw::text(130, 62, QStringLiteral("I2"), plainText(Magenta));
    draw::text(130, 100, QStringLiteral("I3"), plainText(LightRed));
    draw::text(210, 130, QStringLiteral("V"), plainText(Brown));

    // The reciprocals add in parallel: 0.3, 0.6 and 0.2 H give 3.33 + 1.67 + 5 = 10, hence a total
    // of 0.1 H, below the smallest branch.
    const InductorsCircuit c = inductorsInParallel(v.SupplyVoltage, v.SupplyFrequency,
                                                   v.InductanceL1, v.InductanceL2, v.InductanceL3);
    // Overwrites the same field as the series circuit does, so the reactance sub-topic sees the
    // total of whichever circuit was drawn last, unless the value has been set since.
    v.InductanceL = c.total;
    draw::text(500, 110, QStringLiteral("V = ") + FormatVoltage(v.SupplyVoltage), boldText(Brown));
    draw::text(500, 125, QStringLiteral("freq = ") + FormatFrequency(v.SupplyFrequency, 0),
               boldText(LightBlue));
    draw::step(DrawInductorH, 170, 38, QStringLiteral("1"), Green, v.InductanceL1);
    draw::text(500, 140, QStringLiteral("L1 = ") + FormatInductance(v.InductanceL1),
               boldText(Green));
    // The dots mark where the supply leads meet the uprights, at the height of the middle branch.
    draw::dot(120, 75, Black);
    draw::dot(290, 75, Black);
    draw::step(DrawInductorH, 170, 75, QStringLiteral("2"), Magenta, v.InductanceL2);
    draw::text(500, 155, QStringLiteral("L2 = ") + FormatInductance(v.InductanceL2),
               boldText(Magenta));
    draw::step(DrawInductorH, 170, 112, QStringLiteral("3"), LightRed, v.InductanceL3);
    draw::text(500, 170, QStringLiteral("L3 = ") + FormatInductance(v.InductanceL3),
               boldText(LightRed));
    draw::text(500, 185, QStringLiteral("Total L = ") + FormatInductance(c.total), boldText(Grey));
    const ParallelLines lines = parallelInductorLines(
        v.SupplyVoltage, v.SupplyFrequency, v.InductanceL1, v.InductanceL2, v.InductanceL3);
    draw::text(500, 200, QStringLiteral("Total XL = ") + lines.totalReactanceText, boldText(Red));
    draw::text(500, 215, QStringLiteral("I = ") + lines.currentTexts[0], boldText(Blue));
    const std::int32_t branchColours[3] = {Green, Magenta, LightRed};
    // Entry 0 of currentTexts is the total current, printed just above, so branch k + 1 is read
    // from entry k + 1. Colours start at 0, which is why the two indexes differ.
    for (int k = 0; k < 3; ++k)
        draw::text(500, static_cast<std::int16_t>(230 + 15 * k),
                   QStringLiteral("I%1 = ").arg(k + 1) + lines.currentTexts[k + 1],
                   boldText(branchColours[k]));
    // Prints the general formula with symbols; the calculation box repeats it with the actual
    // values. The lambda captures nothing because its arguments are all constants.
    draw::step([] {
        PrintReciprocalSum(50, 220, 8, QStringLiteral("Total L "), Grey, 0, QStringLiteral("L1"),
                           QStringLiteral("L2"), QStringLiteral("L3"), -1);
    });
    draw::fraction(50, 255, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Total XL"),
                   boldText(Blue));
    // The branch formulas stand I3, I2, I1 from left to right.
    const std::int16_t formulaX[3] = {280, 150, 50};
    // The positions are stored by branch number, so k = 0 puts I1 at x = 280 and k = 2 puts I3 at
    // x = 50.
    for (int k = 0; k < 3; ++k)
        draw::fraction(formulaX[k], 290, QStringLiteral("I%1").arg(k + 1), QStringLiteral("V"),
                       QStringLiteral("XL%1").arg(k + 1), boldText(branchColours[k]));

    useCalcbox();
    // Receives the x position where the reciprocal sum ends, which depends on how long the
    // formatted inductances are.
    std::int16_t sumEnd = 0;
    // Captures by reference so that sumEnd is filled in here. The step must come before the next
    // text, which reads it.
    draw::step([&] {
        PrintReciprocalSum(10, 40, 8, QStringLiteral("Total L"), LightBlue, 0, lines.partTexts[0],
                           lines.partTexts[1], lines.partTexts[2], sumEnd);
    });
    // Continues on the line of the sum with a gap of 10: a sum ending at x = 180 puts the total at
    // x = 190. A fixed position could overlap longer values.
    draw::text(static_cast<std::int16_t>(sumEnd + 10), 40, lines.totalText, CalculationText);
    draw::workedLines(10, 70, lines.currents, CalculationText, 30);
}

KORVANE_WINDOW_FACTORY(Inductors)
