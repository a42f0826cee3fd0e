// The capacitors topic window: its sub-topic table, the reactance of one capacitor with the
// chart window's table, and the series and parallel circuits, drawn 60 units to the right.
#include "topics/reactive/Capacitors.h"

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
#include "topics/reactive/CapacitorsNotes.h"
#include "topics/reactive/capacitors_calculations.h"
#include "topics/reactive/reactance_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A capacitor lying along a wire is this long; its value is printed centred under it.
constexpr int CapacitorLength = 51;

// Where the three capacitors in series stand, from x 120, 50 apart unless a value printed
// centred under one would meet the next one's value.
std::array<int, 3> seriesCapacitorPlaces(const std::array<float, 3>& farads) {
    // The clear space kept between two neighbouring values, in drawing units.
    constexpr int Gap = 4;
    constexpr std::int16_t SymbolLabelSize = 7;
    // The usual places, which stand as long as the values are short. Each value is centred under a
    // symbol of the same length, so the distance between two values' centres equals the distance
    // between two entries here, and text widths can be compared with it directly.
    std::array<int, 3> x{120, 170, 220};
    int previousHalf = 0;
    for (std::size_t k = 0; k < farads.size(); ++k) {
        // Half the width of the printed value, rounded up by the + 1 so that an odd width is not
        // taken a unit too small: 61 gives 31, not 30. The measure holds while the symbol prints
        // the FormatCapacitance text at this label size.
        const int half =
            (draw::textWidth(FormatCapacitance(farads[k]), plainText(Black, SymbolLabelSize)) + 1) /
            2;
        // The first capacitor stays at 120. With half widths of 30 and 30, 120 + 30 + 4 + 30 = 184
        // beats 120 + 50 = 170, so C2 moves to 184; C3 is then measured from the moved C2 and
        // starts no earlier than 234.
        if (k > 0)
            x[k] = std::max(x[k - 1] + 50, x[k - 1] + previousHalf + Gap + half);
        // Kept for the next pass, so it must follow the placement above, which still needs the
        // half width of the capacitor to the left.
        previousHalf = half;
    }
    return x;
}

} // namespace

// Sets up the window in two stages: the base class settings, then the sub-topic table. The member
// values does not exist yet while TopicWindow is being constructed but holds its defaults once the
// body runs, so the table, which reads it, belongs in the body.
Capacitors::Capacitors()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CAPACITORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .fillsChart = true,
                   .xOffset = 60}) {
    using Q = Quantity;
    Values& v = values;
    // One list serves both the series and the parallel sub-topic, so that they ask for the same
    // five quantities in the same order. Its length equals the valuePairs setting above; keep the
    // two in step.
    const std::vector<ValuePair> circuitValues{
        {QStringLiteral("Applied Voltage"), Q::PositiveVoltage, v.AppliedVoltage},
        {QStringLiteral("Frequency"), Q::Frequency, v.SupplyFrequency},
        {QStringLiteral("C1"), Q::Capacitance, v.CapacitanceC1},
        {QStringLiteral("C2"), Q::Capacitance, v.CapacitanceC2},
        {QStringLiteral("C3"), Q::Capacitance, v.CapacitanceC3}};
    // The position in this list is the sub-topic's number, 0 to 2 as in the headings below. The
    // reactance entry alone names its own toolbar, which adds GraphBit to the window's four
    // defaults, and it alone leaves calcboxHeight unset.
    setSubTopics({
        {.heading = QStringLiteral("Capacitor Reactance."),
         .draw = procedure(&Capacitors::DrawCapacitorReactance),
         .values = {{QStringLiteral("Capacitor C"), Q::Capacitance, v.CapacitanceC},
                    {QStringLiteral("Frequency F"), Q::Frequency, v.SupplyFrequency}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit | GraphBit,
         .notes = CapacitorsNotes::Reactance},
        {.heading = QStringLiteral("Capacitors in Series."),
         .draw = procedure(&Capacitors::DrawCapacitorsInSeries),
         .values = circuitValues,
         .notes = CapacitorsNotes::Series,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Capacitors in Parallel."),
         .draw = procedure(&Capacitors::DrawCapacitorsInParallel),
         .values = circuitValues,
         .notes = CapacitorsNotes::Parallel,
         .calcboxHeight = 200},
    });
}

// ---- sub-topic 0 ----

void Capacitors::DrawCapacitorReactance() {
    const Values& v = values;
    const float c = v.CapacitanceC;
    const float f = v.SupplyFrequency;
    // The two wires run from the supply to x 180, the upper at y 58 and the lower at y 114. The
    // blank move BD56 leaves the gap between them that DrawCapacitorV, placed at 180, 58, fills;
    // moving one needs the other moved too.
    draw::macro(130, 68, QStringLiteral("C0 U10 R50 BD56 L50 U10"));
    draw::step(DrawSineSymbol, 117, 88, 12, Green, 0);
    draw::text(300, 40, QStringLiteral("C = ") + FormatCapacitance(c), boldText(LightRed, 10));
    draw::step(DrawCapacitorV, 180, 58, QString(), LightRed, c);
    const QString reactanceText = capacitiveReactanceText(f, c);
    draw::text(300, 60, QStringLiteral("Frequency = ") + FormatFrequency(f, 0),
               boldText(Green, 10));
    draw::text(300, 80,
               QStringLiteral("Reactance of ") + FormatCapacitance(c) + QStringLiteral(" at ") +
                   FormatFrequency(f, 0),
               boldText(Blue, 10));
    draw::text(300, 100, QStringLiteral("Xc = ") + reactanceText, boldText(LightBlue, 10));
    draw::fraction(0, 250, QStringLiteral("Xc"), QStringLiteral("1"),
                   QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                       QStringLiteral(" freq ") + Times + QStringLiteral(" C"),
                   boldText(LightBlue, 10));

    // What is drawn from here on belongs to the calculation box, where the rows start again from
    // the top.
    useCalcbox();
    draw::workedLine(10, 25, capacitiveReactanceLine(f, c), CalculationText);

    // The last step: a chart window that fails ends the drawing here.
    const ReactanceChart chart =
        reactanceChart([c](float frequency) { return chartCapacitiveReactance(c, frequency); }, f);
    // Both the range caption and the minimum reactance read this one value, so that they agree
    // with the curve the chart was worked out for.
    const float top = chart.topFrequency;
    // With no frequency the reactance at it is infinite.
    const QString atFrequency = std::isfinite(chart.atFrequency)
                                    ? FormatResistance(chart.atFrequency)
                                    : QStringLiteral("Infinity");
    // Reactance falls as frequency rises, so the minimum is read at the top frequency and the
    // maximum at 0.001 Hz, the low end named in the range caption. By 1/(2πfC), 1 µF gives about
    // 159 MΩ at that low end.
    fillReactanceChart(
        {{10, 2, QStringLiteral("Capacitance = ") + FormatCapacitance(c), LightRed},
         {10, 20, QStringLiteral("Frequency = ") + FormatFrequency(f, 0), Green},
         {140, 2,
          QStringLiteral("Reactance @ ") + FormatFrequency(f, 0) + QStringLiteral(" = ") +
              atFrequency,
          Blue},
         {350, 2,
          QStringLiteral("Min Reactance = ") + FormatResistance(chartCapacitiveReactance(c, top)),
          Grey},
         {140, 20,
          QStringLiteral("Freq. range = ") + FormatFrequency(0.001f, 0) + QStringLiteral(" to ") +
              FormatFrequency(top, 0),
          Black},
         {350, 20,
          QStringLiteral("Max Reactance = ") +
              FormatResistance(chartCapacitiveReactance(c, 0.001f)),
          Grey}},
        chart, Caption());
}

// ---- sub-topic 1 ----

void Capacitors::DrawCapacitorsInSeries() {
    // The diagram's results and the worked lines come from two separate calls that are handed the
    // same five values. A change to what one of them receives must be made to the other as well,
    // or the box would no longer explain the figures beside the circuit.
    const Values& v = values;
    // Long values widen the row: C2 moves right of C1's value and C3 right of C2's, each
    // joined on by a wire, and the circuit, the current's loop and the voltage arrows widen
    // with them.
    const std::array<int, 3> x =
        seriesCapacitorPlaces({v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3});
    // How far C2 and C3 stand right of their usual places; both are 0 for short values, and the
    // macros below then draw the usual circuit.
    const int d2 = x[1] - 170;
    const int d3 = x[2] - 220;
    // The wire leaves C1's left end at x 120, goes down and right to x 170, skips 50 for the
    // supply symbol and comes back up to end at x 270 + d3. C3 starts at 220 + d3 and is 51 long,
    // so the wire meets its right end however far it has moved.
    draw::macro(120, 77, QStringLiteral("C0 L30 D60 R80 BR50 R%1 U60 L30").arg(80 + d3));
    // The current's loop, inside the circuit. Both long runs take d3, so the last stroke ends at x
    // 205 whatever the width: 100 + 190 + d3 - 85 - d3.
    draw::macro(175, 132, QStringLiteral("C1 L75 U31 R%1 D31 L%2").arg(190 + d3).arg(85 + d3));
    // At the usual spacing of 50 the next symbol starts before the 51 units of the last one end,
    // and no wire is needed. With C1 at 120 and C2 at 184, a wire of 184 - 120 - 51 = 13 runs from
    // x 171.
    for (int k = 0; k < 2; ++k) {
        if (x[k + 1] > x[k] + CapacitorLength)
            draw::line(0, static_cast<float>(x[k] + CapacitorLength), 77, 0,
                       static_cast<float>(x[k + 1] - x[k] - CapacitorLength), 0, Black);
    }
    draw::step(DrawSineSymbol, 180, 140, 12, Brown, 0);
    // Upright ticks that bound the three voltage arrows: at x 115, at C2's place, 2 right of C3's
    // place and 55 beyond that. The second gap takes d3 - d2 because d2 is already in the first.
    draw::macro(115, 75,
                QStringLiteral("C0 U30 BR%1 D30 BR%2 U30 BR55 D30").arg(55 + d2).arg(52 + d3 - d2));
    // The arrows' sizes are half the room between their ticks, so they grow with the row: (170 -
    // 118) / 2 = 26 at the usual places. The third keeps a fixed 26, since no value to its right
    // can push its end tick away from C3.
    draw::step(DrawHorizontalLabelArrow, 116, 44, static_cast<std::int16_t>((x[1] - 118) / 2),
               Green, QStringLiteral("V1"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, static_cast<float>(x[1] + 1), 44,
               static_cast<std::int16_t>((x[2] - x[1]) / 2), Magenta, QStringLiteral("V2"), -1, 0);
    draw::step(DrawHorizontalLabelArrow, static_cast<float>(x[2] + 3), 44, 26, LightRed,
               QStringLiteral("V3"), -1, 0);
    draw::text(150, 120, QStringLiteral("I"), plainText(Blue));
    draw::text(188, 155, QStringLiteral("V"), plainText(Brown));

    const CapacitorsCircuit c = capacitorsInSeries(
        v.AppliedVoltage, v.SupplyFrequency, v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3);
    draw::text(420, 10, QStringLiteral("V = ") + FormatVoltage(v.AppliedVoltage), boldText(Brown));
    draw::text(420, 25, QStringLiteral("freq = ") + FormatFrequency(v.SupplyFrequency, 0),
               boldText(LightBlue));
    draw::step(DrawCapacitorH, static_cast<std::int16_t>(x[0]), 77, QStringLiteral("1"), Green,
               v.CapacitanceC1, -1);
    draw::text(420, 40, QStringLiteral("C1 = ") + FormatCapacitance(v.CapacitanceC1),
               boldText(Grey));
    draw::step(DrawCapacitorH, static_cast<std::int16_t>(x[1]), 77, QStringLiteral("2"), Magenta,
               v.CapacitanceC2, -1);
    draw::text(420, 55, QStringLiteral("C2 = ") + FormatCapacitance(v.CapacitanceC2),
               boldText(Grey));
    draw::step(DrawCapacitorH, static_cast<std::int16_t>(x[2]), 77, QStringLiteral("3"), LightRed,
               v.CapacitanceC3, -1);
    draw::text(420, 70, QStringLiteral("C3 = ") + FormatCapacitance(v.CapacitanceC3),
               boldText(Grey));
    draw::text(420, 85, QStringLiteral("Total C = ") + c.totalText, boldText(Grey));
    draw::text(420, 100, QStringLiteral("Total Xc = ") + FormatResistance(c.totalReactance),
               boldText(Red));
    draw::text(420, 115, QStringLiteral("I = ") + FormatCurrent(c.current), boldText(Blue));
    // The colours of V1, V2 and V3 match their arrows and capacitors above; change them together.
    const std::int32_t partColours[3] = {Green, Magenta, LightRed};
    for (int k = 0; k < 3; ++k)
        draw::text(420, static_cast<std::int16_t>(130 + 15 * k),
                   QStringLiteral("V%1 = ").arg(k + 1) + c.partTexts[k], boldText(partColours[k]));
    draw::step([] {
        PrintReciprocalSum(0, 220, 8, QStringLiteral("Total C"), Blue, 0, QStringLiteral("C1"),
                           QStringLiteral("C2"), QStringLiteral("C3"), -1);
    });
    draw::fraction(0, 255, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Total Xc"),
                   boldText(Grey));
    // Qt's arg replaces both %1 marks with the same number, so k = 1 gives "V2 = Xc2". The three
    // formulas stand at x 150, 280 and 410.
    for (int k = 0; k < 3; ++k)
        draw::text(static_cast<std::int16_t>(150 + 130 * k), 285,
                   QStringLiteral("V%1 = Xc%1 ").arg(k + 1) + Times + QStringLiteral(" I"),
                   boldText(partColours[k]));

    useCalcbox();
    const SeriesCapacitorLines lines = seriesCapacitorLines(
        v.AppliedVoltage, v.SupplyFrequency, v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3);
    std::int16_t sumEnd = 0;
    draw::step([&] {
        PrintReciprocalSum(10, 35, 8, QStringLiteral("Total C"), LightBlue, 0, lines.partTexts[0],
                           lines.partTexts[1], lines.partTexts[2], sumEnd);
    });
    draw::text(static_cast<std::int16_t>(sumEnd + 10), 35, lines.totalText, CalculationText);
    draw::workedLines(10, 70, lines.lines, CalculationText, 30);
}

// ---- sub-topic 2 ----

void Capacitors::DrawCapacitorsInParallel() {
    // Taken by non-const reference, unlike in the other two drawings, because this one writes a
    // value back.
    Values& v = values;
    // Two uprights at x 120 and 268 with rungs at y 40, 85 and 130. The rungs stop at x 170 and
    // resume at 218, which leaves room for the capacitors the loop below places at x 170, y 40 +
    // 45k.
    draw::macro(170, 40,
                QStringLiteral("C0 L50 D45 R50 BL50 D45 R50 BR48 R50 U45 L50 BR50 U45 L50"));
    draw::macro(90, 85, QStringLiteral("C0 R30 BR149 R30"));
    // The applied voltage's bracket: down from each supply end to y 168, with 60 units left open
    // between x 165 and 225 for the sine symbol and its V.
    draw::macro(95, 88, QStringLiteral("C0 D80 nd5 c5 R70 BR60 R70 c0 nd5 U80"));
    draw::step(DrawArrowRight, 294, 168, Magenta, 7);
    draw::step(DrawSineSymbol, 180, 170, 12, Magenta, 0);
    draw::step(DrawHorizontalLabelArrow, 125, 27, 20, Green, QStringLiteral("I1"), 0, -1);
    draw::step(DrawHorizontalLabelArrow, 125, 74, 20, Brown, QStringLiteral("I2"), 0, -1);
    draw::step(DrawHorizontalLabelArrow, 125, 119, 20, LightRed, QStringLiteral("I3"), 0, -1);
    draw::text(210, 155, QStringLiteral("V"), plainText(Magenta));

    const CapacitorsCircuit c = capacitorsInParallel(
        v.AppliedVoltage, v.SupplyFrequency, v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3);
    // Drawing this circuit changes the capacitance that sub-topic 0 uses. With the default values
    // the total is 100 + 47 + 100 = 247 nF, which replaces the 1 µF start value until it is
    // entered anew or resetValues runs.
    v.CapacitanceC = c.total;
    draw::text(420, 10, QStringLiteral("V = ") + FormatVoltage(v.AppliedVoltage),
               boldText(Magenta));
    draw::text(420, 25, QStringLiteral("freq = ") + FormatFrequency(v.SupplyFrequency, 0),
               boldText(LightBlue));
    // One colour for a branch throughout: its current arrow, symbol, value, current and formula.
    const std::int32_t branchColours[3] = {Green, Brown, LightRed};
    const float capacitances[3] = {v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3};
    // Symbols are 45 apart, to sit on the rungs, while the value lines are 15 apart, so the two
    // rows are worked out separately from k.
    for (int k = 0; k < 3; ++k) {
        draw::step(DrawCapacitorH, 170, static_cast<std::int16_t>(40 + 45 * k),
                   QString::number(k + 1), branchColours[k], capacitances[k], 0);
        draw::text(420, static_cast<std::int16_t>(40 + 15 * k),
                   QStringLiteral("C%1 = ").arg(k + 1) + FormatCapacitance(capacitances[k]),
                   boldText(branchColours[k]));
    }
    draw::text(420, 85, QStringLiteral("Total C = ") + c.totalText, boldText(Grey));
    draw::text(420, 100, QStringLiteral("Total Xc = ") + FormatResistance(c.totalReactance),
               boldText(Red));
    draw::text(420, 115, QStringLiteral("I = ") + FormatCurrent(c.current), boldText(Blue));
    for (int k = 0; k < 3; ++k)
        draw::text(420, static_cast<std::int16_t>(130 + 15 * k),
                   QStringLiteral("I%1 = ").arg(k + 1) + c.partTexts[k],
                   boldText(branchColours[k]));
    draw::dot(120, 85, Black);
    draw::dot(268, 85, Black);
    draw::text(0, 220, QStringLiteral("C = C1 + C2 + C3"), boldText(Grey));
    draw::fraction(0, 255, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("Total Xc"),
                   boldText(Blue));
    for (int k = 0; k < 3; ++k)
        draw::fraction(static_cast<std::int16_t>(150 + 110 * k), 290,
                       QStringLiteral("I%1").arg(k + 1), QStringLiteral("V"),
                       QStringLiteral("Xc%1").arg(k + 1), boldText(branchColours[k]));

    useCalcbox();
    const QList<WorkedLine> lines = parallelCapacitorLines(
        v.AppliedVoltage, v.SupplyFrequency, v.CapacitanceC1, v.CapacitanceC2, v.CapacitanceC3);
    // The first line stands alone at y 25 and the rest follow from y 55 in steps of 30. lines[0]
    // and subspan(1) both need at least one line in the list, and the span only views it, so the
    // list must live until the call returns.
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLines(10, 55, std::span<const WorkedLine>(lines).subspan(1), CalculationText, 30);
}

KORVANE_WINDOW_FACTORY(Capacitors)
