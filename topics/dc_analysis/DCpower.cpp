// The DC power topic window: its sub-topic table, the one-resistor circuit with the power
// formula wheel and its twelve worked formulas, and the series and parallel power circuits.
#include "topics/dc_analysis/DCpower.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/DCpowerNotes.h"
#include "topics/dc_analysis/dc_power_calculations.h"

#include <array>
#include <numbers>

namespace {

// Each resistor's name and colour in the series and in the parallel circuit.
constexpr std::array<std::int32_t, 3> SeriesColours{Green, Magenta, LightRed};
// Element k colours the name, current and power of resistor k + 1, so the order here must follow
// the order of the resistors array in the drawing methods.
constexpr std::array<std::int32_t, 3> ParallelColours{Magenta, LightBlue, Green};

// k counts from 0, as the arrays do, while the printed names count from 1: numbered("P", 2) gives
// "P3".
QString numbered(const char* symbol, std::size_t k) {
    return QString::fromLatin1(symbol) + QString::number(k + 1);
}

// The current inside its loop, from x, where it fits before the loop's right side (x 237); a
// longer value above the circuit, rather than across the loop and the wire.
void drawLoopCurrent(std::int16_t x, const QString& current) {
    // The limit of 234 leaves 3 units before the side at 237. From x 160 a text 73 wide ends at
    // 233 and stays inside; one 74 wide reaches 234 and goes above the top wire, which both
    // calling circuits draw at y 40. The width must be measured in the style that the text is then
    // drawn in.
    if (x + draw::textWidth(current, plainText(Blue)) < 234)
        draw::text(x, 50, current, plainText(Blue));
    else
        draw::text(137, 22, current, plainText(Blue));
}

// Where the value printed beside a resistor drawn at x ends.
int resistorValueEnd(int x, const QString& value) {
    // The value starts 11 units right of the resistor's x, and is measured at size 7. Both figures
    // have to match how the resistor symbol prints its value, or the spacing of the parallel
    // branches goes wrong.
    constexpr int ValueOffset = 11;
    constexpr std::int16_t LabelSize = 7;
    return x + ValueOffset + draw::textWidth(value, plainText(Black, LabelSize));
}

} // namespace

// The value pairs are built in the body because they name members of values, which are not
// initialised until the base class constructor has returned.
DCpower::DCpower()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DC POWER"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit}) {
    // The power wheel divides by each of its values (a 0 would make its other formulas read
    // 0/0), and the parallel powers by each resistor: none of them can be 0.
    const ValuePair voltage{.caption = QStringLiteral("Voltage V"),
                            .quantity = Quantity::PositiveVoltage,
                            .variable = values.V,
                            .nonZero = true};
    // Used as it stands beside R alone. There the sign of the current does not matter to P = I² ×
    // R, so a negative current is not ruled out by this pair; just 0 is.
    const ValuePair current{.caption = QStringLiteral("Current I"),
                            .quantity = Quantity::Current,
                            .variable = values.I,
                            .nonZero = true};
    // With the voltage positive, a negative current would make R = V/I a negative resistance,
    // which no resistor has: beside V, the current must be greater than 0.
    ValuePair currentWithVoltage = current;
    currentWithVoltage.nonZero = false;
    currentWithVoltage.above = 0;
    const ValuePair resistance{.caption = QStringLiteral("Resistance R"),
                               .quantity = Quantity::Resistance,
                               .variable = values.R,
                               .nonZero = true};
    // These three set no limit beyond what the quantity brings, which suits the series circuit: a
    // resistance of 0 there gives I² × 0 = 0 W with no division.
    const ValuePair r1{QStringLiteral("R1"), Quantity::Resistance, values.R1};
    const ValuePair r2{QStringLiteral("R2"), Quantity::Resistance, values.R2};
    const ValuePair r3{QStringLiteral("R3"), Quantity::Resistance, values.R3};
    // Takes the pair by value, so the stricter limit lands on a copy and the r1, r2 and r3 of the
    // series row stay as they were.
    const auto parallel = [](ValuePair resistor) {
        resistor.above = 0;
        return resistor;
    };
    namespace Notes = DCpowerNotes;
    // The first three rows share one set of notes and one box height, since PowerWheelCalcs fills
    // the same six rows down to y 180 for them all. The lower boxes of the last two rows hold
    // working that ends at y 100 in series and y 120 in parallel.
    setSubTopics({
        {.heading = QStringLiteral("DC Power V and I."),
         .draw = procedure(&DCpower::PowerVandI),
         .values = {voltage, currentWithVoltage},
         .notes = Notes::PowerFormulas,
         .calcboxHeight = 234,
         .xOffset = 0},
        {.heading = QStringLiteral("DC Power I and R."),
         .draw = procedure(&DCpower::PowerIandR),
         .values = {current, resistance},
         .notes = Notes::PowerFormulas,
         .calcboxHeight = 234,
         .xOffset = 0},
        {.heading = QStringLiteral("DC Power V and R."),
         .draw = procedure(&DCpower::PowerVandR),
         .values = {voltage, resistance},
         .notes = Notes::PowerFormulas,
         .calcboxHeight = 234,
         .xOffset = 0},
        {.heading = QStringLiteral("Series Resistor Power."),
         .draw = procedure(&DCpower::SeriesResistorPower),
         .values = {{QStringLiteral("I"), Quantity::Current, values.I}, r1, r2, r3},
         .notes = Notes::Series,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Parallel Resistor Power."),
         .draw = procedure(&DCpower::ParallelResistorPower),
         .values = {{QStringLiteral("V"), Quantity::PositiveVoltage, values.V},
                    parallel(r1),
                    parallel(r2),
                    parallel(r3)},
         .notes = Notes::Parallel,
         .calcboxHeight = 167},
    });
}

// Solves the circuit from V and I, stores the two results back in values, then draws the circuit,
// the wheel and the working from the same solution. With the default 30 V and 0.02 A, R is 30 /
// 0.02 = 1500 ohms and P is 30 × 0.02 = 0.6 W.
void DCpower::PowerVandI() {
    const DcPowerCircuit circuit = dcPowerFromVoltageAndCurrent(values.V, values.I);
    // This has to come before drawOneResistorCircuit, which labels the resistor from values.R when
    // the result fits a Single. It is also the member that the other two wheel sub-topics take as
    // their entry.
    values.R = singleOrInfinity(circuit.r);
    draw::text(400, 20, QStringLiteral("V = ") + FormatVoltage(values.V), boldText(Red));
    draw::text(400, 40, QStringLiteral("I = ") + FormatCurrent(values.I), boldText(Blue));
    values.P = singleOrInfinity(circuit.p);
    draw::text(400, 60, QStringLiteral("P = ") + FormatPower(circuit.p), boldText(Magenta));
    drawOneResistorCircuit(circuit);
    draw::text(50, 200, QStringLiteral("Power P = V ") + Times + QStringLiteral(" I"),
               boldText(Magenta, 10));
    PowerWheel(425, 195);
    // What is drawn from here on belongs to the calculation box, with positions counted afresh
    // from its own corner, so the circuit and the wheel must be finished first.
    useCalcbox();
    PowerWheelCalcs(circuit);
}

// Here V and P are the results and values.R is left as entered. The default 0.02 A through 1500
// ohms gives V = 30 V and P = 0.0004 × 1500 = 0.6 W, the same circuit that PowerVandI reaches from
// its own pair.
void DCpower::PowerIandR() {
    draw::text(400, 20, QStringLiteral("I = ") + FormatCurrent(values.I), boldText(Blue));
    draw::text(400, 40, QStringLiteral("R = ") + FormatResistance(values.R), boldText(Green));
    const DcPowerCircuit circuit = dcPowerFromCurrentAndResistance(values.I, values.R);
    values.V = singleOrInfinity(circuit.v);
    values.P = singleOrInfinity(circuit.p);
    draw::text(400, 60, QStringLiteral("P = ") + FormatPower(circuit.p), boldText(Magenta));
    drawOneResistorCircuit(circuit);
    draw::text(50, 200,
               QStringLiteral("Power P = I") + Squared + QLatin1Char(' ') + Times +
                   QStringLiteral(" R"),
               boldText(Magenta, 10));
    PowerWheel(425, 195);
    useCalcbox();
    PowerWheelCalcs(circuit);
}

void DCpower::PowerVandR() {
    draw::text(400, 20, QStringLiteral("V = ") + FormatVoltage(values.V), boldText(Red));
    draw::text(400, 40, QStringLiteral("R = ") + FormatResistance(values.R), boldText(Green));
    const DcPowerCircuit circuit = dcPowerFromVoltageAndResistance(values.V, values.R);
    values.I = singleOrInfinity(circuit.i);
    values.P = singleOrInfinity(circuit.p);
    draw::text(400, 60, QStringLiteral("P = ") + FormatPower(circuit.p), boldText(Magenta));
    drawOneResistorCircuit(circuit);
    draw::fraction(50, 200, QStringLiteral("Power P"), QStringLiteral("V") + Squared,
                   QStringLiteral("R"), boldText(Magenta, 10));
    PowerWheel(425, 195);
    useCalcbox();
    PowerWheelCalcs(circuit);
}

// Draws the loop in two wire pieces that leave gaps for the battery and the resistor. The caller
// must have stored the resistance in values.R first, as the symbol is labelled from there unless
// the result is too large.
void DCpower::drawOneResistorCircuit(const DcPowerCircuit& circuit) {
    draw::step(DrawBattery, 130, 70, 4, -1);
    // The macro letters move the pen up, down, left or right by the number after them. This piece
    // goes from (130, 70) up to y 40, across to x 250 and down to y 70, where the resistor begins.
    draw::macro(130, 70, QStringLiteral("c0 U30 R120 D30"));
    // A resistance worked out beyond a Single's range is labelled with its value (1E+60R).
    if (fitsSingle(circuit.r))
        draw::step(DrawResistorV, 250, 65, QString(), Green, values.R);
    else
        draw::step(DrawResistorVDouble, 250, 65, QString(), Green, circuit.r);
    draw::macro(250, 110, QStringLiteral("C0 D35 L120 U35"));
    // The current's loop runs inside the wire from (137, 60) up to y 45, across to x 237, down to
    // y 140 and back. That right side is the one drawLoopCurrent keeps its text clear of, so the
    // two must change together.
    draw::macro(137, 60, QStringLiteral("C1 U15 R100 D95 L100 U15"));
    drawLoopCurrent(160, QStringLiteral("I = ") + FormatCurrent(circuit.i));
    draw::text(100, 85, QStringLiteral("V"), plainText(Red));
}

// The wheel of the twelve power formulas, centred at (x + 50, y): each quadrant belongs to one
// quantity, its letter in the outer ring and its three formulas in the quadrant's sectors.
void DCpower::PowerWheel(std::int16_t x, std::int16_t y) {
    // A float constant keeps the arc angles below in single precision without a cast on each.
    constexpr float Pi = std::numbers::pi_v<float>;
    const auto cx = static_cast<std::int16_t>(x + 50);
    draw::circle(0, cx, y, 140, Black);
    // Negative angles close each arc with its two radii: the sector boundaries at 30° steps.
    draw::circle(0, cx, y, 110, Black, -Pi / 6, -Pi / 3);
    // With the wedge above, the four wedges give radii at 30 and 60, 120 and 150, 210 and 240, 300
    // and 330 degrees. The two straight lines after them add 0, 90, 180 and 270, which makes
    // twelve sectors.
    draw::circle(0, cx, y, 110, Black, -2 * Pi / 3, -5 * Pi / 6);
    draw::circle(0, cx, y, 110, Black, -7 * Pi / 6, -4 * Pi / 3);
    draw::circle(0, cx, y, 110, Black, -5 * Pi / 3, -11 * Pi / 6);
    draw::circle(0, cx, y, 110, Black);
    // The last two numbers before the colour are offsets from the start: 280 spans the outer
    // circle of radius 140, while the 220 of the vertical line spans the inner one of radius 110.
    draw::line(0, cx - 140, y, 0, 280, 0, Black);
    draw::line(0, cx, y - 110, 0, 0, 220, Black);

    // Positions on the wheel are given from its centre, so the whole figure moves with x and y.
    // Picture y grows downward, so a negative dy lies in the upper half.
    const auto at = [cx, y](int dx, int dy) {
        return std::pair{static_cast<std::int16_t>(cx + dx), static_cast<std::int16_t>(y + dy)};
    };
    const auto letter = [&](int dx, int dy, const char* name, std::int32_t colour) {
        const auto [px, py] = at(dx, dy);
        draw::text(px, py, QString::fromLatin1(name), boldText(colour, 14));
    };
    const auto formula = [&](int dx, int dy, const QString& text, std::int32_t colour) {
        const auto [px, py] = at(dx, dy);
        draw::text(px, py, text, boldText(colour));
    };
    // Prints a bare fraction with neither label nor equals sign, because the letter in the ring
    // already names the quantity it works out.
    const auto over = [&](int dx, int dy, const QString& num, const QString& den,
                          std::int32_t colour) {
        const auto [px, py] = at(dx, dy);
        draw::fraction(px, py, QString(), num, den, boldText(colour), draw::Equals::Hidden);
    };
    const QString P = QStringLiteral("P");
    const QString V = QStringLiteral("V");
    const QString R = QStringLiteral("R");
    const QString I = QStringLiteral("I");
    const QString times = QLatin1Char(' ') + Times + QLatin1Char(' ');

    // The P quadrant, upper left. For 30 V, 0.02 A and 1500 ohms its formulas agree: 30 × 0.02,
    // 900 / 1500 and 1500 × 0.0004 are all 0.6 W.
    letter(-99, -75, "P", Magenta);
    formula(-35, -75, V + times + I, Magenta);
    over(-75, -56, V + Squared, R, Magenta);
    formula(-100, -21, R + times + I + Squared, Magenta);

    // The V quadrant, upper right. On the same figures 1500 × 0.02, 0.6 / 0.02 and the root of
    // 1500 × 0.6 = 900 all come to 30 V.
    letter(86, -75, "V", Red);
    formula(5, -75, R + times + I, Red);
    over(50, -58, P, I, Red);
    const auto [rootX, rootY] = at(46, -18);
    // The 0 after the colour leaves out the equals sign; PowerWheelCalcs passes -1 in that place
    // when it wants one.
    draw::step(PrintSquareRoot, rootX, rootY, 8, QString(), Red, 0, R + times + P, -1);

    // The R quadrant, lower left: 30 / 0.02, 0.6 / 0.0004 and 900 / 0.6 all come to 1500 ohms.
    letter(-99, 55, "R", Green);
    over(-100, 13, V, I, Green);
    over(-70, 43, P, I + Squared, Green);
    over(-35, 63, V + Squared, P, Green);

    letter(91, 55, "I", Blue);
    over(73, 13, V, R, Blue);
    over(50, 43, P, V, Blue);
    const auto [rootFractionX, rootFractionY] = at(5, 62);
    draw::rootFraction(rootFractionX, rootFractionY, QString(), P, R, boldText(Blue),
                       draw::Equals::Hidden);

    // The caption borrows the wheel's offsets but stands outside it: with the centre at (475, 195)
    // it starts at (245, 295), left of the outer circle's edge at x 335.
    formula(-230, 100, QStringLiteral("Power formula wheel"), Black);
}

// The twelve formulas worked out with the circuit's values, each ending with its result.
void DCpower::PowerWheelCalcs(const DcPowerCircuit& circuit) {
    using Form = DcPowerWheelLine::Form;
    const std::array<DcPowerWheelLine, 12> lines = dcPowerWheelLines(circuit);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const DcPowerWheelLine& line = lines[k];
        const auto x = static_cast<std::int16_t>(k < 6 ? 10 : 250);
        const auto y = static_cast<std::int16_t>(30 + 30 * (k % 6));
        // A square root is printed as a positive number, yet 0.02 A and -0.02 A give the same R ×
        // P. For a negative result the label itself carries " = -" and the drawn equals sign is
        // hidden, so that the minus falls between the sign and the root.
        const QString rootLabel =
            line.negativeRoot ? line.label + QStringLiteral(" = -") : line.label;
        const draw::Equals rootEquals =
            line.negativeRoot ? draw::Equals::Hidden : draw::Equals::Shown;
        // A plain text line holds its whole formula in the numerator. The two fraction forms also
        // use the denominator, and the root forms take the label prepared above.
        switch (line.form) {
        case Form::Text:
            draw::text(x, y, line.numerator, CalculationText);
            break;
        case Form::Fraction:
            draw::fraction(x, y, line.label, line.numerator, line.denominator, CalculationText);
            break;
        case Form::SquareRoot:
            draw::step(PrintSquareRoot, x, y, 8, rootLabel, LightBlue,
                       rootEquals == draw::Equals::Shown ? -1 : 0, line.numerator, 0);
            break;
        case Form::RootFraction:
            draw::rootFraction(x, y, rootLabel, line.numerator, line.denominator, CalculationText,
                               rootEquals);
            break;
        }
        // The ending is placed 10 units after whatever was drawn last, so it must follow its
        // formula before anything else is drawn.
        draw::text(draw::afterLast(10), y, line.ending, CalculationText);
    }
}

// One current passes through all three resistors, so each power is I² × R. The default 0.02 A
// gives 0.004, 0.008 and 0.012 W in 10, 20 and 30 ohms, 0.024 W in all.
void DCpower::SeriesResistorPower() {
    const float I = values.I;
    const std::array<float, 3> resistors{values.R1, values.R2, values.R3};
    draw::step(DrawBattery, 130, 95, 4, -1);
    // The wire reaches (250, 50) at the top, and the next piece leaves (250, 190) at the bottom.
    // The three resistors, placed at y 40, 90 and 140 below, fill the space between them.
    draw::macro(130, 95, QStringLiteral("c0 U55 R120 D10"));
    draw::macro(250, 190, QStringLiteral("c0 D10 L120 U63"));
    draw::macro(137, 85, QStringLiteral("C1 U40 R100 D150 L100 U40"));
    const QString current = QStringLiteral("I = ") + FormatCurrent(I);
    // Starting at x 150, the text may be up to 83 units wide before it moves above the circuit.
    drawLoopCurrent(150, current);
    draw::text(450, 30, current, boldText(Blue));

    const DcSeriesPowers series = dcSeriesPowers(I, values.R1, values.R2, values.R3);
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        const std::int32_t colour = SeriesColours[k];
        // Each resistor takes 40 units of the values column, its resistance above its power: R1 at
        // 50, P1 at 70, R2 at 90 and so on to P3 at 150, which leaves 175 free for the total.
        const auto step = static_cast<std::int16_t>(40 * k);
        draw::step(DrawResistorV, 250, static_cast<std::int16_t>(40 + 50 * k),
                   QString::number(k + 1), colour, resistors[k]);
        draw::text(450, static_cast<std::int16_t>(50 + step),
                   numbered("R", k) + QStringLiteral(" = ") + FormatResistance(resistors[k]),
                   boldText(colour));
        draw::text(450, static_cast<std::int16_t>(70 + step),
                   numbered("P", k) + QStringLiteral(" = ") + FormatPower(series.powers[k]),
                   boldText(colour));
    }
    draw::text(400, 175, QStringLiteral("Total Circuit Power = ") + FormatPower(series.total),
               boldText(Grey));

    const QString squaredTimes = QStringLiteral("I") + Squared + QLatin1Char(' ') + Times;
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        const auto y = static_cast<std::int16_t>(240 + 20 * k);
        draw::text(0, y, numbered("P", k) + QStringLiteral(" = "), boldText(SeriesColours[k]));
        draw::text(draw::afterLast(10), y, squaredTimes + QLatin1Char(' ') + numbered("R", k),
                   boldText(SeriesColours[k]));
    }
    draw::text(0, 300, QStringLiteral("Total Power = "), boldText(Grey));
    draw::text(draw::afterLast(10), 300, squaredTimes + QStringLiteral(" (R1 + R2 + R3)"),
               boldText(Grey));

    useCalcbox();
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        const auto y = static_cast<std::int16_t>(25 + 25 * k);
        draw::text(10, y, numbered("P", k) + QStringLiteral(" = "), CalculationText);
        // The entered resistance goes in through asShown, while the total line below passes the
        // worked-out series resistance directly.
        draw::text(draw::afterLast(10), y,
                   dcSeriesPowerWorking(I, vb::asShown(resistors[k]), series.powers[k]),
                   CalculationText);
    }
    draw::text(10, 100, QStringLiteral("Total Power = "), CalculationText);
    // The total is worked as I² times the summed resistance, 0.0004 × 60 = 0.024 W, which equals
    // the sum of the three powers above it.
    draw::text(draw::afterLast(10), 100, dcSeriesPowerWorking(I, series.resistance, series.total),
               CalculationText);
}

// The three resistors share one voltage, so each power is V² / R. The default 30 V gives 90, 45
// and 30 W in 10, 20 and 30 ohms, together 165 W, and the branch positions are settled before the
// wires are drawn.
void DCpower::ParallelResistorPower() {
    const float V = values.V;
    const std::array<float, 3> resistors{values.R1, values.R2, values.R3};
    draw::step(DrawBattery, 130, 85, 4, -1);
    // Long values widen the circuit: R2 stands right of R1's value, R3 right of R2's value and
    // the voltage arrow right of R3's value, each branch with its current's name.
    constexpr int Gap = 5;
    constexpr int ResistorHalfWidth = 8;
    std::array<int, 3> branchX{200, 250, 300};
    int shift = 0;
    // The shift carries over, so R3 moves at least as far as R2. If R1's value is 50 wide, R2 must
    // clear 200 + 11 + 50 + 5 + 8 = 274 and moves 24 right of 250. A value of 20 beside R2 then
    // needs 18 more than 300, but the 24 already owed stands and R3 goes to 324.
    for (std::size_t k = 1; k < branchX.size(); ++k) {
        const int clear = resistorValueEnd(branchX[k - 1], FormatResistance(resistors[k - 1])) +
                          Gap + ResistorHalfWidth;
        shift = std::max(shift, clear - branchX[k]);
        branchX[k] += shift;
    }
    // Without long values these are 100 and 50. They stretch both rails and the step back to the
    // middle branch, so the wires end where the moved symbols stand.
    const int railLength = branchX[2] - branchX[0];
    const int lastStep = branchX[2] - branchX[1];
    draw::macro(130, 85,
                QStringLiteral("c0 U45 R120 D20 BL50 BD30 U30 R%1 D30 BL%2 U30")
                    .arg(railLength)
                    .arg(lastStep));
    draw::macro(130, 128,
                QStringLiteral("c0 D48 R120 U20 BL50 BU30 D30 R%1 U30 BL%2 D30")
                    .arg(railLength)
                    .arg(lastStep));
    for (std::size_t k = 0; k < resistors.size(); ++k)
        draw::text(static_cast<std::int16_t>(branchX[k] - 20), 140, numbered("I", k),
                   plainText(ParallelColours[k]));
    const int valueEnd = resistorValueEnd(branchX[2], FormatResistance(values.R3));
    // The arrow stays at x 350 while R3's value ends by 340. A value ending at 356 moves it, and
    // the two marker lines that reach out to it, 16 units right.
    const int arrowShift = std::max(0, valueEnd + 10 - 350);
    draw::macro(254, 47,
                QStringLiteral("C0 R%1 bd120 L%2").arg(100 + arrowShift).arg(101 + arrowShift));
    draw::step(DrawVerticalLabelArrow, static_cast<float>(350 + arrowShift), 167, 52, Red, -1,
               QStringLiteral("V"), -1, -1);
    // The dots mark where the supply leads meet the rails. Those leads stay at x 250 even when
    // R2's branch has moved away from it.
    draw::dot(250, 60, Black);
    draw::dot(250, 156, Black);
    draw::text(450, 30, QStringLiteral("V = ") + FormatVoltage(V), boldText(Red));

    const DcParallelPowers parallel = dcParallelPowers(V, values.R1, values.R2, values.R3);
    for (std::size_t k = 0; k < resistors.size(); ++k) {
        const std::int32_t colour = ParallelColours[k];
        const auto step = static_cast<std::int16_t>(45 * k);
        draw::step(DrawResistorV, static_cast<std::int16_t>(branchX[k]), 78, QString::number(k + 1),
                   colour, resistors[k]);
        draw::text(450, static_cast<std::int16_t>(45 + step),
                   numbered("R", k) + QStringLiteral(" = ") + FormatResistance(resistors[k]),
                   boldText(colour));
        draw::text(450, static_cast<std::int16_t>(60 + step),
                   numbered("I", k) + QStringLiteral(" = ") + FormatCurrent(parallel.currents[k]),
                   boldText(colour));
        draw::text(450, static_cast<std::int16_t>(75 + step),
                   numbered("P", k) + QStringLiteral(" = ") + FormatPower(parallel.powers[k]),
                   boldText(colour));
    }
    draw::text(450, 185, QStringLiteral("Total Power = ") + FormatPower(parallel.total),
               boldText(LightRed));

    const QString vSquared = QStringLiteral("V") + Squared;
    for (std::size_t k = 0; k < resistors.size(); ++k)
        draw::fraction(20, static_cast<std::int16_t>(200 + 30 * k), numbered("P", k), vSquared,
                       numbered("R", k), boldText(ParallelColours[k]));
    draw::fraction(20, 290, QStringLiteral("Total Power"), vSquared,
                   QStringLiteral("R1 ") + ParallelBars + QStringLiteral(" R2 ") + ParallelBars +
                       QStringLiteral(" R3"),
                   boldText(LightRed));
    draw::text(250, 300, QStringLiteral("|| shorthand for 'in parallel'."), RemarkText);

    useCalcbox();
    // One pass more than there are resistors: the last, with k = 3, writes the total at y 120.
    for (std::size_t k = 0; k <= resistors.size(); ++k) {
        const bool total = k == resistors.size();
        const auto y = static_cast<std::int16_t>(30 + 30 * k);
        // The conditional evaluates just the chosen side, so resistors[3] is not read on the
        // total's pass. The combined 5.45 ohms gives 900 / 5.45, or about 165 W, the sum of the
        // branch powers.
        const DcParallelPowerWorking working =
            total ? dcParallelPowerWorking(V, parallel.combined, parallel.total)
                  : dcParallelPowerWorking(V, vb::asShown(resistors[k]), parallel.powers[k]);
        draw::fraction(10, y, total ? QStringLiteral("Total P") : numbered("P", k),
                       working.numerator, working.denominator, CalculationText);
        draw::text(draw::afterLast(10), y, working.ending, CalculationText);
    }
}

KORVANE_WINDOW_FACTORY(DCpower)
