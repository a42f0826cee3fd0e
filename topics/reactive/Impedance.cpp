// The impedance topic window: its sub-topic table, the three series circuits, the three
// parallel circuits and the admittance of a parallel RC circuit.
#include "topics/reactive/Impedance.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/phase_angle_line.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/reactive/ImpedanceNotes.h"
#include "topics/reactive/carried_figures.h"
#include "topics/reactive/impedance_calculations.h"
#include "topics/reactive/single_result.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

using namespace reactive_steps;

namespace {

// This label carries its own equals sign, so the fractions that use it pass Equals::Hidden;
// otherwise a second sign would be drawn.
const QString ArcTan = QStringLiteral(" = tansup(-1)");
// A root sign for use inside a line of text, where the argument is put in brackets. squareRoot
// below draws a root over its term instead.
const QString Root = QStringLiteral("√");

QString fv(double value) {
    return FormatValue(value, 0);
}

// An entry as the learner typed it: 99999999999 reads 100000000000, not the 99999997952 its
// Single holds.
QString fv(float value) {
    // The argument's type picks the overload: a float is an entry and comes through here, a double
    // is a worked figure and goes straight to the other. Converting an entry to double before the
    // call would bring back the stray digits.
    return fv(vb::asShown(value));
}

// "= number = text" ending a step; "= undefined" alone where the step has no value, so that
// nothing follows the word.
QString restatedEnding(double value, const QString& resultText) {
    // A reactance with a zero divisor, such as 1/(ωC) at zero frequency, comes out infinite. Such
    // a value is caught here before it is formatted as a number.
    if (!std::isfinite(value))
        return QStringLiteral("= ") + resultText;
    return FormatRestatedEnding(value, resultText);
}

// The same to follow an expression on its line.
QString restated(double value, const QString& resultText) {
    return QLatin1Char(' ') + restatedEnding(value, resultText);
}

// A result as the diagrams draw it: one with no value, or beyond the Single range, is drawn as
// 0, as the drawing procedures take their sizes in single precision.
float drawn(double value) {
    // Used for the sizes given to triangles and phasors. The texts beside them are still made from
    // the undrawn double, so a result shown as undefined can stand beside an arm of length 0.
    return singleOrZero(value);
}

// Drops the spaces in front of a formatted number so that a minus sign or a label can be set
// directly before its digits. Text made up of spaces alone comes back empty, and spaces at the end
// are kept.
QString leftTrimmed(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

// "w = 2 × π × F = ω", ω carried with `omegaFigures` (the figures the reactance worked from it
// needs) and π with the figures, a figure more than ω's at least, that make the product ω as
// printed: the reactance is worked from this ω, not from 2 × 3.14.
QString angularFrequencyLine(float F, double w, int omegaFigures) {
    // Suppose ω at 50 Hz is to read 314.2. Four figures are shown, so the search for π starts at
    // five: 3.1416 × 2 × 50 = 314.16, which rounds to 314.2 and is accepted, while 3.14 would have
    // given 314. The caller must print ω elsewhere with the same omegaFigures, or the steps below
    // would start from another number than the one this line ends with.
    const QString omega = withFigures(w, omegaFigures);
    const double f = entered(F);
    const int piFigures = figuresFor(
        std::array{3.14159265358979}, FiguresShown(omega) + 1,
        [&](const auto& pi) { return 2 * pi[0] * f; },
        [&](double worked) { return withFigures(worked, omegaFigures) == omega; });
    return QStringLiteral("w = 2 ") + Times + QLatin1Char(' ') +
           withFigures(3.14159265358979, piFigures) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
           enteredText(F) + QStringLiteral(" = ") + omega;
}

// The figures of ω that make a reactance worked from it print as restated.
int omegaFiguresFor(double w, const RestatedNumber& reactance, double component, bool capacitive) {
    // Tries ω against 1/(ωC) when capacitive is true and against ωL otherwise, with component as
    // the entered farads or henries. The flag has to match the component: with the wrong one the
    // search would test a formula that is not the one printed.
    return figuresForRestated(std::array{w}, reactance, [&](const auto& omega) {
        return capacitive ? 1 / (omega[0] * component) : omega[0] * component;
    });
}

// The x of the reach arrows beside a column of component symbols: their usual x, or further
// right so that each arrow, and the label that starts at it, stands clear of the value printed
// beside its symbol. `valueEnds` holds where each symbol's value ends.
std::int16_t arrowColumnClearOf(std::int16_t usualX, std::initializer_list<int> valueEnds) {
    // With a usual x of 236 and values ending at 210 and 240, the second asks for 248 and wins;
    // with both ending at 220 the column stays at 236. One x serves the whole column, so the
    // longest value moves all its arrows.
    constexpr int Gap = 8;
    int x = usualX;
    for (const int valueEnd : valueEnds)
        x = std::max(x, valueEnd + Gap);
    return static_cast<std::int16_t>(x);
}

// Where the value printed beside a vertical symbol at x ends: it starts `labelOffset` units
// right of the symbol, in the symbols' small label size.
int symbolValueEnd(std::int16_t x, int labelOffset, const QString& value) {
    // The callers pass 11 for a resistor, 15 for a capacitor and 12 for an inductor. These offsets
    // and the label size repeat what the symbols do when they print, so they have to follow any
    // change there. A resistor at 180 with a value 40 wide ends at 180 + 11 + 40 = 231.
    constexpr std::int16_t SymbolLabelSize = 7;
    return x + labelOffset + draw::textWidth(value, plainText(Black, SymbolLabelSize));
}

// How far a parallel circuit of R and one reactance widens for long values: the reactive
// branch (with its current arrow) moves right so that its arrow's centred label clears the
// value printed beside R, and the voltage arrow moves right so that it clears the value printed
// beside the reactive symbol.
struct ParallelWidening {
    // Extra units to the right, 0 or more, which callers add to the usual positions of the
    // reactive branch and of the voltage arrow. Both stay 0 for short values.
    int reactive = 0;
    int voltage = 0;
};

// The two shifts are worked from left to right, since the voltage arrow has to clear the reactive
// value where it ends up, not where it usually stands. The fixed 160 and 300 are the x at which
// both callers draw the resistor and the voltage text, and must be changed with them.
ParallelWidening parallelWidening(const QString& rValue, std::int16_t currentArrowX,
                                  const QString& currentName, std::int16_t reactiveX,
                                  int reactiveLabelOffset, const QString& reactiveValue) {
    constexpr int Gap = 8;
    constexpr int ResistorX = 160;
    constexpr int VoltageX = 300;
    // The current's name is centred on its arrow, so it reaches half its width to the left of the
    // arrow's x.
    const int nameLeft = currentArrowX - draw::textWidth(currentName, plainText(Black)) / 2;
    ParallelWidening widening;
    // For a value 45 wide the text ends at 160 + 11 + 45 = 216. If the name IC is 10 wide at x
    // 220, its left edge is 215, and the branch moves by 216 + 8 - 215 = 9.
    widening.reactive = std::max(0, symbolValueEnd(ResistorX, 11, rValue) + Gap - nameLeft);
    const int reactiveEnd = symbolValueEnd(static_cast<std::int16_t>(reactiveX + widening.reactive),
                                           reactiveLabelOffset, reactiveValue);
    // Continuing with the shift of 9: a capacitor at 249 with a value 40 wide ends at 249 + 15 +
    // 40 = 304, so the voltage arrow moves by 304 + 8 - 300 = 12.
    widening.voltage = std::max(0, reactiveEnd + Gap - VoltageX);
    return widening;
}

// A macro of reach lines drawn right to an arrow and back, `reach` units long each way.
QString reachMacro(const QString& pattern, int reach) {
    // All the {r} marks get the same number, so the strokes out and back are equally long and the
    // pen returns to its column. The pattern is copied first because replace changes the string it
    // is called on.
    return QString(pattern).replace(QStringLiteral("{r}"), QString::number(reach));
}

// "a² + b²" of two texts.
QString sumOfSquares(const QString& a, const QString& b) {
    // A term that is itself a difference must arrive already in brackets, as the square sign is
    // simply set after the text.
    return a + Squared + QStringLiteral(" + ") + b + Squared;
}

// Fixes the text size at 8. The equals and bold arguments are -1 for yes and 0 for no: callers
// whose label is empty or already ends in an equals sign pass 0 for equals, so that no second sign
// appears.
void squareRoot(std::int16_t x, std::int16_t y, const QString& label, std::int32_t colour,
                std::int16_t equals, const QString& term, std::int16_t bold) {
    draw::step(PrintSquareRoot, x, y, 8, label, colour, equals, term, bold);
}

// "Z = (R × X)/√(R² + X²) = Z" of a resistor in parallel with one reactance X, at row y: the
// root is written out in the denominator, so that the line reads as one fraction.
void drawParallelImpedance(std::int16_t y, float R, double X, double Z) {
    // R is printed as entered, so the search varies X alone and keeps R exact. As a check of the
    // formula, R = 100 and X = 159.15 give 15915 / 187.96, or about 84.7 Ω, below either of the
    // two.
    const QString zText = FormatResistance(Z);
    const double resistance = entered(R);
    const int figures =
        figuresForRestated(std::array{X}, restatedNumber(Z, zText), [&](const auto& x) {
            return resistance * x[0] / std::sqrt(resistance * resistance + x[0] * x[0]);
        });
    const QString r = enteredText(R);
    const QString x = withFigures(X, figures);
    draw::fraction(10, y, QStringLiteral("Z"), r + QLatin1Char(' ') + Times + QLatin1Char(' ') + x,
                   Root + QLatin1Char('(') + sumOfSquares(r, x) + QLatin1Char(')'),
                   CalculationText);
    // afterLast places the result from the end of what was drawn last, so this has to come
    // directly after the fraction. Anything drawn in between would move it.
    draw::text(draw::afterLast(10), y, restated(Z, zText), CalculationText);
}

// The worked currents of a resistor in parallel with one reactance X, from y down in steps of
// 30: IR = V/R, IX = V/X and I = √(IX² + IR²), each operand carried with its result's figures.
void drawParallelCurrents(std::int16_t y, const QString& xCurrentName, float V, float R, double X,
                          double IR, double IX, double I) {
    // IR needs no search for figures, because both of its operands are entries and are printed as
    // typed.
    draw::fraction(10, y, QStringLiteral("IR"), enteredText(V), enteredText(R), CalculationText);
    draw::text(draw::afterLast(10), y, restated(IR, FormatCurrent(IR)), CalculationText);
    const auto y2 = static_cast<std::int16_t>(y + 30);
    const double voltage = entered(V);
    // The voltage is exact as entered, so the figures of X alone decide whether V/X gives the
    // printed current.
    const int xFigures = figuresForRestated(std::array{X}, restatedNumber(IX, FormatCurrent(IX)),
                                            [&](const auto& x) { return voltage / x[0]; });
    draw::fraction(10, y2, xCurrentName, enteredText(V), withFigures(X, xFigures), CalculationText);
    draw::text(draw::afterLast(10), y2, restated(IX, FormatCurrent(IX)), CalculationText);
    const auto y3 = static_cast<std::int16_t>(y + 60);
    // Both currents share one count of figures, found by trying them together. The figures that X
    // needed for IX say nothing about how many IX and IR need here, so the count is worked out
    // afresh for this step.
    const int iFigures =
        figuresForRestated(std::array{IX, IR}, restatedNumber(I, FormatCurrent(I)),
                           [](const auto& i) { return std::sqrt(i[0] * i[0] + i[1] * i[1]); });
    squareRoot(10, y3, QStringLiteral("I"), LightBlue, -1,
               sumOfSquares(withFigures(IX, iFigures), withFigures(IR, iFigures)), 0);
    draw::text(draw::afterLast(10), y3, restated(I, FormatCurrent(I)), CalculationText);
}

} // namespace

// The base class gets the window's settings and the body builds the table of seven sub-topics. The
// largest circuit, RCL parallel, asks for five values, which is what valuePairs is set to.
Impedance::Impedance()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("IMPEDANCE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .xOffset = 0}) {
    using Q = Quantity;
    // The five quantities are described once and reused below, so a label or a kind changed here
    // changes in every sub-topic that lists it. The body can read values because members are
    // constructed before it runs.
    Values& v = values;
    const ValuePair voltage{QStringLiteral("Voltage V"), Q::PositiveVoltage, v.VoltageV};
    const ValuePair resistor{QStringLiteral("Resistor R"), Q::Resistance, v.ResistorR};
    const ValuePair capacitor{QStringLiteral("Capacitor C"), Q::Capacitance, v.CapacitorC};
    const ValuePair frequency{QStringLiteral("Frequency F"), Q::Frequency, v.FrequencyF};
    const ValuePair inductor{QStringLiteral("Inductor L"), Q::Inductance, v.InductorL};
    // The order gives the sub-topic numbers 0 to 6 used in the section headings. calcboxHeight
    // follows the lowest worked row of the procedure beside it: 167 where that row is at y 125 or
    // above, 200 for rows at 150 to 160, and 234 for RCL parallel, whose root stands at 190. A
    // step added to a procedure may need its height raised here.
    setSubTopics({
        {.heading = QStringLiteral("RC Series Impedance."),
         .draw = procedure(&Impedance::RCSeriesImpedance),
         .values = {resistor, capacitor, frequency},
         .notes = ImpedanceNotes::RcSeries,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("RL Series Impedance."),
         .draw = procedure(&Impedance::RLSeriesImpedance),
         .values = {resistor, inductor, frequency},
         .notes = ImpedanceNotes::RlSeries,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("RCL Series Impedance."),
         .draw = procedure(&Impedance::RCLSeriesImpedance),
         .values = {resistor, capacitor, inductor, frequency},
         .notes = ImpedanceNotes::RclSeries,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("R.C Parallel Impedance."),
         .draw = procedure(&Impedance::RCParallelImpedance),
         .values = {voltage, resistor, capacitor, frequency},
         .notes = ImpedanceNotes::RcParallel,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("R.L Parallel Impedance."),
         .draw = procedure(&Impedance::RLParallelImpedance),
         .values = {voltage, resistor, inductor, frequency},
         .notes = ImpedanceNotes::RlParallel,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("RCL Parallel Impedance."),
         .draw = procedure(&Impedance::RCLParallelImpedance),
         .values = {voltage, resistor, capacitor, inductor, frequency},
         .notes = ImpedanceNotes::RclParallel,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Conductance, Susceptance and Admittance."),
         .draw = procedure(&Impedance::ConductanceSusceptanceAdmittance),
         .values = {resistor, capacitor, frequency},
         .notes = ImpedanceNotes::Admittance,
         .calcboxHeight = 167},
    });
}

// ---- sub-topics 0 to 2: series circuits ----

void Impedance::RCSeriesImpedance() {
    const Values& v = values;
    const float R = v.ResistorR;
    const float C = v.CapacitorC;
    const float F = v.FrequencyF;
    // The supply side is left open from y 60 to 102 for the sine symbol, and the right side from y
    // 30 to 132, where the resistor at 180, 30 and the capacitor at 180, 76 stand one above the
    // other.
    draw::macro(80, 60, QStringLiteral("u30 r100 bd102 l100 u30"));
    draw::step(DrawSineSymbol, 65, 80, 12, Green, 0);
    const QString rText = FormatResistance(R);
    const SeriesImpedance s = impedanceRcSeries(R, C, F);
    const QString xcText = FormatResistance(s.Xc);
    // Two values are printed beside this column, that of R and that of C; the longer one decides
    // where the arrows go.
    const std::int16_t arrowX = arrowColumnClearOf(
        236, {symbolValueEnd(180, 11, rText), symbolValueEnd(180, 15, FormatCapacitance(C))});
    // The reach lines start at x 182 and are arrowX - 181 long, so they end 1 right of the arrows.
    // They lie at y 30 and 80 for R and at 85 and 132 for C, and the arrows below are placed at 80
    // and 132 to match.
    draw::macro(
        182, 30,
        reachMacro(QStringLiteral("C6 R{r} BD50 L{r} C12 BD5 R{r} BD47 L{r}"), arrowX - 181));
    draw::step(DrawResistorV, 180, 30, QString(), Brown, R);
    draw::step(DrawVerticalLabelArrow, arrowX, 80, 17, Brown, 0, rText, 0, -1);
    draw::text(450, 20, QStringLiteral("R = ") + rText, boldText(Brown));
    draw::step(DrawCapacitorV, 180, 76, QString(), LightRed, C);
    draw::text(450, 35, QStringLiteral("C = ") + FormatCapacitance(C), boldText(Red));
    draw::text(450, 50, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(Green));
    draw::text(450, 65, QStringLiteral("w = ") + fv(s.w), boldText(LightBlue));
    draw::step(DrawVerticalLabelArrow, arrowX, 132, 16, LightRed, 0, xcText, 0, -1);
    draw::text(450, 80, QStringLiteral("Xc = ") + xcText, boldText(LightRed));
    const QString zText = FormatResistance(s.Z);
    draw::text(450, 95, QStringLiteral("Impedance Z = ") + zText, boldText(Magenta));
    // The capacitive angle is shown negative: the current leads the voltage.
    const QString angleText = FormatAngle(-s.angle);
    draw::text(450, 110, QStringLiteral("Phase Angle ") + leftTrimmed(angleText), boldText(Blue));
    // R along the base, so that the marked angle is the one between R and Z.
    draw::step(DrawVectorTriangle, 380, 160, 200, R, drawn(s.Xc), Brown, LightRed, Magenta,
               QStringLiteral("R"), QStringLiteral("Xc"), QStringLiteral("Z"), 0);
    // The formulas go on the left under the circuit, in the colours of their results in the value
    // column.
    draw::text(50, 165,
               QStringLiteral("w = 2 ") + Times + QStringLiteral(" pi ") + Times +
                   QStringLiteral(" F"),
               boldText(LightBlue));
    draw::fraction(50, 197, QStringLiteral("Xc"), QStringLiteral("1"),
                   QStringLiteral("w ") + Times + QStringLiteral(" C"), boldText(LightRed));
    squareRoot(50, 235, QStringLiteral("Z"), Magenta, -1,
               QStringLiteral("Xc ") + Squared + QStringLiteral(" + R ") + Squared, -1);
    // The flag true goes with an angle shown negative: it is passed here and in the RL parallel
    // circuit, the two that negate their angle. The empty last argument leaves the formula without
    // a result.
    draw::phaseAngleLine(
        50, 268, phaseAngleLine(PhaseSign, QStringLiteral("Xc"), QStringLiteral("R"), true, {}),
        boldText(Blue));

    useCalcbox();
    const double r = entered(R);
    // ω is never the answer here, only a step toward Xc, so its figures are chosen backwards: as
    // many as make 1/(ωC) come out as the Xc already printed beside the circuit. The same text
    // then stands in the ω row and under the Xc fraction.
    const int omegaFigures = omegaFiguresFor(s.w, restatedNumber(s.Xc, xcText), entered(C), true);
    const QString omega = withFigures(s.w, omegaFigures);
    draw::text(10, 25, angularFrequencyLine(F, s.w, omegaFigures), CalculationText);
    draw::fraction(10, 55, QStringLiteral("Xc"), QStringLiteral("1"),
                   omega + QLatin1Char(' ') + Times + QLatin1Char(' ') + enteredText(C),
                   CalculationText);
    draw::text(draw::afterLast(10), 55, restated(s.Xc, xcText), CalculationText);
    // Xc is carried and R is exact. With R = 100 and Xc = 159.15 the root is about 187.96 Ω.
    const int zFigures = figuresForRestated(std::array{s.Xc}, restatedNumber(s.Z, zText),
                                            [&](const auto& x) { return std::hypot(x[0], r); });
    squareRoot(10, 95, QStringLiteral("Z = "), LightBlue, 0,
               sumOfSquares(withFigures(s.Xc, zFigures), enteredText(R)), 0);
    draw::text(draw::afterLast(10), 95, restated(s.Z, zText), CalculationText);
    // The minus sign must be in the worked formula too, because its formatted result is compared
    // with angleText, which was made from the negated angle. For R = 100 and Xc = 159.15 both
    // sides are about -57.9°. Z and the angle may need different figures of Xc, so two counts are
    // kept.
    const int angleFigures = figuresForStep(
        std::array{s.Xc}, angleText, [&](const auto& x) { return -vb::atanDegrees(x[0] / r); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    draw::phaseAngleLine(10, 125,
                         phaseAngleLine(PhaseSign, withFigures(s.Xc, angleFigures), enteredText(R),
                                        true, QStringLiteral("= ") + angleText),
                         CalculationText);
}

// Follows the RC series drawing step by step, with XL = ωL in place of Xc. The angle is positive
// here, so it is neither negated nor drawn through phaseAngleLine; the formula is built from a
// text and a fraction instead.
void Impedance::RLSeriesImpedance() {
    const Values& v = values;
    const float R = v.ResistorR;
    const float L = v.InductorL;
    const float F = v.FrequencyF;
    // The open right side is 104 high here, from y 30 to 134, to take the inductor that starts at
    // y 79 under the resistor.
    draw::macro(80, 60, QStringLiteral("c0 u30 r100 bd104 l100 u30"));
    draw::step(DrawSineSymbol, 65, 80, 12, Green, 0);
    const QString rText = FormatResistance(R);
    const SeriesImpedance s = impedanceRlSeries(R, L, F);
    const QString xlText = FormatResistance(s.XL);
    const std::int16_t arrowX = arrowColumnClearOf(
        246, {symbolValueEnd(180, 11, rText), symbolValueEnd(180, 12, FormatInductance(L))});
    // The lines lie at y 30 and 80 for R and at 85 and 134 for L. As in the RC circuit, their
    // length carries them 1 past the arrow column.
    draw::macro(
        182, 30,
        reachMacro(QStringLiteral("C4 R{r} BD50 L{r} C12 BD5 R{r} BD49 L{r}"), arrowX - 181));
    draw::step(DrawResistorV, 180, 30, QString(), Red, R);
    draw::step(DrawVerticalLabelArrow, arrowX, 80, 17, Red, 0, rText, 0, -1);
    draw::text(450, 40, QStringLiteral("R = ") + rText, boldText(Red));
    draw::step(DrawInductorV, 180, 79, 0, QString(), 3, LightRed, L);
    draw::text(450, 55, QStringLiteral("L = ") + FormatInductance(L), boldText(LightRed));
    draw::text(450, 70, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(Green));
    draw::text(450, 85, QStringLiteral("w = ") + fv(s.w), boldText(LightBlue));
    draw::step(DrawVerticalLabelArrow, arrowX, 135, 17, LightRed, 0, xlText, 0, -1);
    draw::text(450, 100, QStringLiteral("XL = ") + xlText, boldText(LightRed));
    const QString zText = FormatResistance(s.Z);
    draw::text(450, 115, QStringLiteral("Impedance Z = ") + zText, boldText(Brown));
    const QString angleText = FormatAngle(s.angle);
    draw::text(450, 130, QStringLiteral("Phase Angle ") + PhaseSign + QLatin1Char(' ') + angleText,
               boldText(Blue));
    // XL rises from the triangle's left corner and may reach the height of the XL arrow's
    // label: the triangle starts right of where that label ends.
    const int xlLabelEnd = arrowX + draw::textWidth(xlText, plainText(Black));
    // The usual place is x 400. An arrow at 246 with a label 160 wide ends at 406, so the triangle
    // then starts at 414.
    const auto triangleX = static_cast<std::int16_t>(std::max(400, xlLabelEnd + 8));
    draw::step(DrawVectorTriangle, triangleX, 300, 250, R, drawn(s.XL), Red, LightRed, Brown,
               QStringLiteral("R"), QStringLiteral("XL"), QStringLiteral("Z"), -1);
    draw::text(50, 195,
               QStringLiteral("w = 2 ") + Times + QStringLiteral(" pi ") + Times +
                   QStringLiteral(" F"),
               boldText(LightBlue));
    draw::text(50, 225, QStringLiteral("XL = w ") + Times + QStringLiteral(" L"),
               boldText(LightRed));
    squareRoot(50, 260, QStringLiteral("Z"), Brown, -1,
               QStringLiteral("XL") + Squared + QStringLiteral(" + R") + Squared, -1);
    // The phase sign and its equals sign are drawn as text first, and the fraction is set after
    // them with its own equals sign hidden. The two calls must stay next to each other for
    // afterLast to join them.
    draw::text(50, 290, PhaseSign + QStringLiteral(" = "), boldText(Blue));
    draw::fraction(draw::afterLast(10), 290, QStringLiteral("tansup(-1)"), QStringLiteral("XL"),
                   QStringLiteral("R"), boldText(Blue), draw::Equals::Hidden);

    useCalcbox();
    const double r = entered(R);
    // The last argument is false because ω is multiplied by the inductance here, not inverted. The
    // count goes into both rows below, so that they print the same ω.
    const int omegaFigures = omegaFiguresFor(s.w, restatedNumber(s.XL, xlText), entered(L), false);
    draw::text(10, 25, angularFrequencyLine(F, s.w, omegaFigures), CalculationText);
    draw::text(10, 50,
               QStringLiteral("XL = ") + withFigures(s.w, omegaFigures) + QLatin1Char(' ') + Times +
                   QLatin1Char(' ') + enteredText(L) + restated(s.XL, xlText),
               CalculationText);
    const int zFigures = figuresForRestated(std::array{s.XL}, restatedNumber(s.Z, zText),
                                            [&](const auto& x) { return std::hypot(x[0], r); });
    squareRoot(10, 75, QStringLiteral("Z"), LightBlue, -1,
               sumOfSquares(withFigures(s.XL, zFigures), enteredText(R)), 0);
    draw::text(draw::afterLast(10), 75, restated(s.Z, zText), CalculationText);
    // No minus sign in the formula, as angleText comes from the angle as it is.
    const int angleFigures = figuresForStep(
        std::array{s.XL}, angleText, [&](const auto& x) { return vb::atanDegrees(x[0] / r); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    draw::text(10, 100, PhaseSign + QStringLiteral(" = "), CalculationText);
    draw::fraction(draw::afterLast(10), 100, QStringLiteral(" tansup(-1)"),
                   withFigures(s.XL, angleFigures), enteredText(R), CalculationText,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 100, QStringLiteral(" = ") + angleText, CalculationText);
}

// Draws the circuit, the value column, a phasor diagram and the worked steps. Two things set it
// apart from the other series circuits: ω feeds two reactances at once, and Z and the angle depend
// on their difference, which can be far smaller than either of them.
void Impedance::RCLSeriesImpedance() {
    const Values& v = values;
    const float R = v.ResistorR;
    const float C = v.CapacitorC;
    const float L = v.InductorL;
    const float F = v.FrequencyF;
    // The right side is open from y 10 to 167 for three symbols at x 330: R from y 10, C from y 60
    // and L from y 112.
    draw::macro(230, 60, QStringLiteral("c0 u50 r100 bd157 l100 u50"));
    draw::step(DrawSineSymbol, 215, 90, 12, Green, 0);
    const QString rText = FormatResistance(R);
    const SeriesImpedance s = impedanceRclSeries(R, C, L, F);
    const QString xcText = FormatResistance(s.Xc);
    const QString xlText = FormatResistance(s.XL);
    const std::int16_t arrowX = arrowColumnClearOf(
        389, {symbolValueEnd(330, 11, rText), symbolValueEnd(330, 15, FormatCapacitance(C)),
              symbolValueEnd(330, 12, FormatInductance(L))});
    // Here the lines start at 334 and are arrowX - 334 long, so they end on the arrow column
    // itself. They pair up at y 10 and 60 for R, 65 and 110 for C, and 115 and 165 for L.
    draw::macro(
        334, 10,
        reachMacro(QStringLiteral("C6 R{r} BD50 L{r} C5 BD5 R{r} BD45 L{r} C12 BD5 R{r} BD50 L{r}"),
                   arrowX - 334));
    draw::step(DrawResistorV, 330, 10, QString(), Brown, R);
    draw::step(DrawVerticalLabelArrow, arrowX, 60, 18, Brown, 0, rText, 0, -1);
    draw::text(450, 190, QStringLiteral("R = ") + rText, boldText(Brown));
    draw::step(DrawCapacitorV, 330, 60, QString(), Magenta, C);
    draw::text(450, 205, QStringLiteral("C = ") + FormatCapacitance(C), boldText(Magenta));
    draw::step(DrawInductorV, 330, 112, 0, QString(), 3, LightRed, L);
    draw::text(450, 220, QStringLiteral("L = ") + FormatInductance(L), boldText(LightRed));
    draw::text(450, 235, QStringLiteral("Frequency = ") + FormatFrequency(F, 0), boldText(Green));
    draw::step(DrawVerticalLabelArrow, arrowX, 110, 15, Magenta, 0, xcText, 0, -1);
    draw::text(450, 250, QStringLiteral("Xc = ") + xcText, boldText(Magenta));
    draw::step(DrawVerticalLabelArrow, arrowX, 164, 17, LightRed, 0, xlText, 0, -1);
    draw::text(450, 265, QStringLiteral("XL = ") + xlText, boldText(LightRed));
    const QString zText = FormatResistance(s.Z);
    draw::text(450, 280, QStringLiteral("Impedance Z = ") + zText, boldText(Red));
    const QString angleText = FormatAngle(s.angle);
    draw::text(450, 295,
               QStringLiteral("Phase Angle = ") + PhaseSign + QLatin1Char(' ') + angleText,
               boldText(Blue));
    // Xc falls toward the formulas from y 175 down: the diagram is held above them.
    constexpr float LowestTip = 165;
    const float XL = drawn(s.XL);
    const float Xc = drawn(s.Xc);
    // The three arms share the diagram's length in proportion to their ohms, so their sum is what
    // the length is divided by.
    const float total = std::abs(XL) + std::abs(Xc) + std::abs(R);
    // The length aimed at is 200, shortened when Xc's share would reach below LowestTip. The
    // diagram's origin is at y 120, which leaves 165 - 120 = 45 rows for Xc, brought to the
    // diagram's units by YScale. When all three values are 0 the scale is set to 0 instead of
    // dividing by zero.
    const float unitsPerOhm =
        total > 0 ? PhasorLengthWithin(200, Xc, total, (LowestTip - 120) * YScale) / total : 0;
    const float up = XL * unitsPerOhm;
    const float down = Xc * unitsPerOhm;
    // Near resonance XL and Xc take nearly all the length and R and Z would be a few units
    // long, the angle between them lost and their labels and the phase sign on top of each
    // other: R is drawn at least ShortestR long, where the diagram leaves scale.
    constexpr float ShortestR = 40;
    // With R = 1 and both reactances 1000, even a length of 200 leaves R only 200 / 2001, about
    // 0.1 unit, so it is drawn 40 long. An R of 0 keeps no arm at all, since a stub would show a
    // resistance that is not there.
    const float right = R > 0 ? std::max(R * unitsPerOhm, ShortestR) : 0;
    // The length passed is the sum of the three arms as already scaled. That way sharing it out in
    // proportion gives the same arms back; passing 200 here would stretch or shrink them again and
    // undo the limits set above.
    draw::step(DrawPhasorDiagram, 50, 120, std::abs(up) + std::abs(down) + right, up, down, right,
               LightRed, Magenta, Brown, Red, QStringLiteral("XL"), QStringLiteral("Xc"),
               QStringLiteral("R"), QStringLiteral("Z"));
    draw::text(50, 180,
               QStringLiteral("w = 2 ") + Times + QStringLiteral(" pi ") + Times +
                   QStringLiteral(" F"),
               boldText(LightBlue));
    draw::fraction(50, 207, QStringLiteral("Xc"), QStringLiteral("1"),
                   QStringLiteral("w ") + Times + QStringLiteral(" C"), boldText(Magenta));
    draw::text(50, 235, QStringLiteral("XL = w ") + Times + QStringLiteral(" L"),
               boldText(LightRed));
    squareRoot(50, 260, QStringLiteral("Z"), Magenta, -1,
               QStringLiteral("(XL - Xc)") + Squared + QStringLiteral(" + R") + Squared, -1);
    draw::fraction(50, 290, PhaseSign + ArcTan, QStringLiteral("XL - Xc"), QStringLiteral("R"),
                   boldText(Blue), draw::Equals::Hidden);

    // ω is worked into both reactances: one text, with the figures that make both hold.
    const double c = entered(C);
    const double l = entered(L);
    const double r = entered(R);
    const RestatedNumber xcNumber = restatedNumber(s.Xc, xcText);
    const RestatedNumber xlNumber = restatedNumber(s.XL, xlText);
    // The larger of the two counts is a starting point only: it was found by testing one
    // reactance, and the other has not been tried with it.
    const int omegaFigures =
        std::max(omegaFiguresFor(s.w, xcNumber, c, true), omegaFiguresFor(s.w, xlNumber, l, false));
    // Raises the count until one rounded ω gives both printed reactances. When Xc or ω has no
    // finite value there is nothing to match, so the test passes at once and the search does not
    // run on in vain.
    const int sharedOmegaFigures = figuresThatHold(omegaFigures, [&](int figures) {
        const double omega = carriedValue(s.w, figures);
        return !std::isfinite(s.Xc) || !std::isfinite(omega) ||
               (xcNumber.gives(1 / (omega * c)) && xlNumber.gives(omega * l));
    });
    const QString omega = withFigures(s.w, sharedOmegaFigures);
    useCalcbox();
    draw::text(10, 30,
               QStringLiteral("w = 2 ") + Times + QLatin1Char(' ') + fv(3.1415927f) +
                   QLatin1Char(' ') + Times + QLatin1Char(' ') + enteredText(F) +
                   QStringLiteral(" = ") + omega,
               CalculationText);
    draw::fraction(10, 60, QStringLiteral("Xc"), QStringLiteral("1"),
                   omega + QLatin1Char(' ') + Times + QLatin1Char(' ') + enteredText(C),
                   CalculationText);
    // The rows of this box use restatedEnding, without the leading space that restated adds.
    draw::text(draw::afterLast(10), 60, restatedEnding(s.Xc, xcText), CalculationText);
    draw::text(10, 90,
               QStringLiteral("XL = ") + omega + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                   enteredText(L),
               CalculationText);
    draw::text(draw::afterLast(10), 90, restatedEnding(s.XL, xlText), CalculationText);
    // XL and Xc are terms of a difference: each carries the figures that make the step hold.
    const int zFigures =
        figuresForRestated(std::array{s.XL, s.Xc}, restatedNumber(s.Z, zText),
                           [&](const auto& x) { return std::hypot(x[0] - x[1], r); });
    // Near resonance the angle needs more figures than the reactances suggest. With XL = 1000.4,
    // Xc = 1000.1 and R = 1, four figures print 1000 - 1000 and give 0°, while five keep the
    // difference of 0.3 and give about 16.7°. The angle therefore has its own count, apart from
    // the one for Z.
    const int angleFigures = figuresForStep(
        std::array{s.XL, s.Xc}, angleText,
        [&](const auto& x) { return vb::atanDegrees((x[0] - x[1]) / r); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    // Prints both terms with the same count of figures. It is called once for the root and once
    // for the angle, so the same difference may show more figures in one row than in the other.
    const auto difference = [&](int figures) {
        return withFigures(s.XL, figures) + QStringLiteral(" - ") + withFigures(s.Xc, figures);
    };
    squareRoot(10, 120, QStringLiteral("Z"), LightBlue, -1,
               QLatin1Char('(') + difference(zFigures) + QLatin1Char(')') + Squared +
                   QStringLiteral(" + ") + enteredText(R) + Squared,
               0);
    draw::text(draw::afterLast(10), 120, restatedEnding(s.Z, zText), CalculationText);
    draw::fraction(10, 150, PhaseSign + ArcTan, difference(angleFigures), enteredText(R),
                   CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 150, QStringLiteral("= ") + angleText, CalculationText);
}

// ---- sub-topics 3 to 5: parallel circuits ----

void Impedance::RCParallelImpedance() {
    // The widths of the printed values decide where the branches go, so the shifts are worked out
    // before anything is drawn, and each item on a moved branch adds the same shift to its usual
    // x.
    const Values& v = values;
    const float V = v.VoltageV;
    const float R = v.ResistorR;
    const float C = v.CapacitorC;
    const float F = v.FrequencyF;
    const ParallelImpedance p = impedanceRcParallel(V, R, C, F);
    const ParallelWidening wider = parallelWidening(FormatResistance(R), 220, QStringLiteral("IC"),
                                                    240, 15, FormatCapacitance(C));
    // The rails lie at y 70 and 127, from R at x 160 to the capacitor at x 240 plus its shift. The
    // feed wires meet them at x 200 whatever the shift, so the two dots there stay put. On the
    // left, y 75 to 122 is open for the sine symbol.
    draw::macro(100, 75,
                reachMacro(QStringLiteral("C0 U25 R100 D20 BL40 R{r} BD57 L{r} BR40 D20 L100 U25"),
                           80 + wider.reactive));
    // The bracket for the voltage reaches x 303 plus its shift. Its upright is broken from y 90 to
    // 110, where the voltage text is written.
    draw::macro(
        203, 60,
        reachMacro(QStringLiteral("C0 R{r} nr5 c6 D30 BD20 D30 c0 nr5 L{r}"), 100 + wider.voltage));
    draw::step(DrawArrowUp, 302 + wider.voltage, 60, Brown, 7);
    draw::macro(105, 53, QStringLiteral("C1 R85 D15"));
    draw::step(DrawArrowDown, 190, 68, Blue, 7);
    draw::step(DrawSineSymbol, 85, 100, 12, Brown, 0);
    draw::step(DrawVerticalLabelArrow, 220 + wider.reactive, 120, 15, Magenta, -1,
               QStringLiteral("IC"), -1, 0);
    draw::step(DrawVerticalLabelArrow, 140, 120, 15, LightRed, -1, QStringLiteral("IR"), -1, 0);
    draw::text(175, 55, QStringLiteral("I"), plainText(Blue));
    const QString vText = FormatVoltage(V);
    draw::text(300 + wider.voltage, 95, QStringLiteral("V = ") + vText, plainText(Brown));
    draw::step(DrawResistorV, 160, 71, QString(), LightRed, R);
    draw::step(DrawCapacitorV, 240 + wider.reactive, 71, QString(), Magenta, C);
    draw::dot(200, 70, Black);
    draw::dot(200, 127, Black);

    const QString angleText = FormatAngle(p.phase);
    draw::text(500, 50, QStringLiteral("V = ") + vText, boldText(Brown));
    draw::text(500, 65, QStringLiteral("R = ") + FormatResistance(R), boldText(LightRed));
    draw::text(500, 80, QStringLiteral("C = ") + FormatCapacitance(C), boldText(Magenta));
    draw::text(500, 95, QStringLiteral("F = ") + FormatFrequency(F, 0), boldText(Red));
    draw::text(500, 110, QStringLiteral("Xc = ") + FormatResistance(p.Xc), boldText(Magenta));
    draw::text(500, 125, QStringLiteral("IR = ") + FormatCurrent(p.IR), boldText(LightRed));
    draw::text(500, 140, QStringLiteral("IC = ") + FormatCurrent(p.IC), boldText(Magenta));
    draw::text(500, 155, QStringLiteral("I = ") + FormatCurrent(p.I), boldText(Blue));
    draw::text(500, 170, QStringLiteral("Z = ") + FormatResistance(p.Z), boldText(Green));
    draw::text(500, 185, QStringLiteral("Phase ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(LightBlue));
    // IC points up and IR to the right. There is no downward arm, so that one gets length 0, an
    // empty label and White. drawn keeps a current without a finite value from reaching the
    // diagram.
    draw::step(DrawPhasorDiagram, 350, 280, 180, drawn(p.IC), 0, drawn(p.IR), Magenta, White,
               LightRed, Blue, QStringLiteral("IC"), QString(), QStringLiteral("IR"),
               QStringLiteral("I"));

    draw::fraction(50, 175, QStringLiteral("IR"), QStringLiteral("V"), QStringLiteral("R"),
                   boldText(LightRed));
    draw::fraction(50, 205, QStringLiteral("IC"), QStringLiteral("V"), QStringLiteral("Xc"),
                   boldText(Magenta));
    squareRoot(50, 235, QStringLiteral("I"), Blue, -1,
               QStringLiteral("IC") + Squared + QStringLiteral(" + IR") + Squared, -1);
    draw::text(50, 260, QStringLiteral("Z = "), boldText(Green));
    // Remembered because two items are placed from it: the fraction, which moves the end of the
    // last drawing, and then the root under its bar.
    const std::int16_t x1 = draw::afterLast(10);
    // A blank denominator makes the bar long enough for the root below it.
    draw::fraction(static_cast<std::int16_t>(x1 - 5), 260, QString(),
                   QStringLiteral("R ") + Times + QStringLiteral(" Xc"),
                   QString(17, QLatin1Char(' ')), boldText(Green), draw::Equals::Hidden);
    squareRoot(x1, 270, QString(), Green, 0,
               QStringLiteral("R") + Squared + QStringLiteral(" + Xc") + Squared, -1);
    draw::fraction(50, 295, PhaseSign + ArcTan, QStringLiteral("IC"), QStringLiteral("IR"),
                   boldText(LightBlue), draw::Equals::Hidden);

    useCalcbox();
    // The three currents take the rows 20, 50 and 80; the impedance and the angle follow at 112
    // and 155. The currents come first because the angle step divides two of their results.
    drawParallelCurrents(20, QStringLiteral("IC"), V, R, p.Xc, p.IR, p.IC, p.I);
    drawParallelImpedance(112, R, p.Xc, p.Z);
    // IC is element 0 and IR element 1, the order the formula divides them in. Neither is an
    // entry, so both are rounded and tested together.
    const int angleFigures = figuresForStep(
        std::array{p.IC, p.IR}, angleText,
        [](const auto& i) { return vb::atanDegrees(i[0] / i[1]); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    draw::fraction(10, 155, PhaseSign + ArcTan, withFigures(p.IC, angleFigures),
                   withFigures(p.IR, angleFigures), CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 155, QStringLiteral(" = ") + angleText, CalculationText);
}

// The counterpart of the RC parallel drawing with the inductor in the capacitor's place. What
// differs beyond names and colours is the direction: the reactive current points down in the
// phasor diagram, and the angle carries a minus sign.
void Impedance::RLParallelImpedance() {
    const Values& v = values;
    const float V = v.VoltageV;
    const float R = v.ResistorR;
    const float L = v.InductorL;
    const float F = v.FrequencyF;
    const ParallelImpedance p = impedanceRlParallel(V, R, L, F);
    // IL's arrow stands at 230, 10 nearer its symbol than IC's in the RC circuit, and an
    // inductor's value starts 12 from the symbol, not 15. These numbers must match the calls that
    // draw the arrow and the inductor below.
    const ParallelWidening wider = parallelWidening(FormatResistance(R), 230, QStringLiteral("IL"),
                                                    240, 12, FormatInductance(L));
    draw::macro(100, 75,
                reachMacro(QStringLiteral("C0 U25 R100 D20 BL40 R{r} BD57 L{r} BR40 D20 L100 U25"),
                           80 + wider.reactive));
    draw::macro(
        203, 60,
        reachMacro(QStringLiteral("C0 R{r} nr5 c8 D30 BD20 D30 c0 nr5 L{r}"), 100 + wider.voltage));
    draw::step(DrawArrowUp, 303 + wider.voltage, 60, Grey, 7);
    draw::macro(105, 53, QStringLiteral("C1 R85 D15"));
    draw::step(DrawArrowDown, 190, 68, Blue, 7);
    draw::step(DrawSineSymbol, 85, 100, 12, Grey, 0);
    draw::step(DrawVerticalLabelArrow, 230 + wider.reactive, 120, 15, Magenta, -1,
               QStringLiteral("IL"), -1, 0);
    draw::step(DrawVerticalLabelArrow, 140, 120, 15, Green, -1, QStringLiteral("IR"), -1, 0);
    draw::text(175, 55, QStringLiteral("I"), plainText(Blue));
    const QString vText = FormatVoltage(V);
    draw::text(300 + wider.voltage, 95, QStringLiteral("V = ") + vText, plainText(Grey));
    draw::step(DrawResistorV, 160, 72, QString(), Green, R);
    draw::step(DrawInductorV, 240 + wider.reactive, 71, 0, QString(), 3, Magenta, L);
    draw::dot(200, 70, Black);
    draw::dot(200, 127, Black);

    // The inductive current lags: the angle is shown with a minus sign.
    const QString angleText = QStringLiteral("-") + leftTrimmed(FormatAngle(p.phase));
    draw::text(500, 50, QStringLiteral("V = ") + vText, boldText(Grey));
    draw::text(500, 65, QStringLiteral("R = ") + FormatResistance(R), boldText(Green));
    draw::text(500, 80, QStringLiteral("L = ") + FormatInductance(L), boldText(Magenta));
    draw::text(500, 95, QStringLiteral("F = ") + FormatFrequency(F, 0), boldText(Red));
    draw::text(500, 110, QStringLiteral("XL = ") + FormatResistance(p.XL), boldText(Magenta));
    draw::text(500, 125, QStringLiteral("IR = ") + FormatCurrent(p.IR), boldText(Green));
    draw::text(500, 140, QStringLiteral("IL = ") + FormatCurrent(p.IL), boldText(Magenta));
    draw::text(500, 155, QStringLiteral("I = ") + FormatCurrent(p.I), boldText(Blue));
    draw::text(500, 170, QStringLiteral("Z = ") + FormatResistance(p.Z), boldText(LightRed));
    draw::text(500, 185, QStringLiteral("Phase ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(Brown));
    // The arm upward is 0 here and IL takes the arm downward, the reverse of the RC circuit.
    draw::step(DrawPhasorDiagram, 300, 200, 180, 0, drawn(p.IL), drawn(p.IR), White, Magenta, Green,
               Blue, QString(), QStringLiteral("IL"), QStringLiteral("IR"), QStringLiteral("I"));

    draw::fraction(50, 175, QStringLiteral("IR"), QStringLiteral("V"), QStringLiteral("R"),
                   boldText(Green));
    draw::fraction(50, 205, QStringLiteral("IL"), QStringLiteral("V"), QStringLiteral("XL"),
                   boldText(Magenta));
    squareRoot(50, 235, QStringLiteral("I"), Blue, -1,
               QStringLiteral("IL") + Squared + QStringLiteral(" + IR") + Squared, -1);
    draw::text(50, 260, QStringLiteral("Z = "), boldText(LightRed));
    const std::int16_t x1 = draw::afterLast(10);
    draw::fraction(x1, 260, QString(), QStringLiteral("R ") + Times + QStringLiteral(" XL"),
                   QString(17, QLatin1Char(' ')), boldText(LightRed), draw::Equals::Hidden);
    squareRoot(x1, 270, QString(), LightRed, 0,
               QStringLiteral("R") + Squared + QStringLiteral(" + XL") + Squared, -1);
    draw::phaseAngleLine(
        50, 295, phaseAngleLine(PhaseSign, QStringLiteral("IL"), QStringLiteral("IR"), true, {}),
        boldText(Brown));

    useCalcbox();
    // Rows 30, 60 and 90, with the impedance at 122 and the angle at 160: 10 lower than in the RC
    // box for the first four.
    drawParallelCurrents(30, QStringLiteral("IL"), V, R, p.XL, p.IR, p.IL, p.I);
    drawParallelImpedance(122, R, p.XL, p.Z);
    // The formatter has to build its text exactly as angleText was built: undo the minus, format
    // the size of the angle, trim it and put the minus in front. With FormatAngle applied to the
    // negative angle, a difference in spacing alone could keep the two texts from ever matching.
    const int angleFigures = figuresForStep(
        std::array{p.IL, p.IR}, angleText,
        [](const auto& i) { return -vb::atanDegrees(i[0] / i[1]); },
        [](double angle) {
            return QStringLiteral("-") + leftTrimmed(FormatAngle(static_cast<float>(-angle)));
        });
    draw::phaseAngleLine(10, 160,
                         phaseAngleLine(PhaseSign, withFigures(p.IL, angleFigures),
                                        withFigures(p.IR, angleFigures), true,
                                        QStringLiteral("= ") + angleText),
                         CalculationText);
}

// Three branches share one supply, and the reactive currents oppose each other, so the total and
// the angle rest on IC - IL. The branches are drawn in the order R, L, C from left to right,
// although the values are listed as R, C, L.
void Impedance::RCLParallelImpedance() {
    const Values& v = values;
    const float V = v.VoltageV;
    const float R = v.ResistorR;
    const float C = v.CapacitorC;
    const float L = v.InductorL;
    const float F = v.FrequencyF;
    const ParallelImpedance p = impedanceRclParallel(V, R, C, L, F);
    // Long values widen the circuit: the L branch moves right of R's value, the C branch right
    // of L's value and the voltage arrow right of C's value, each with its current's name.
    constexpr int Gap = 8;
    constexpr int SymbolHalfWidth = 10;
    // L's symbol reaches SymbolHalfWidth to the left of its x, so that much is added to the gap. A
    // value 60 wide beside R ends at 191, and L moves by 191 + 8 + 10 - 180 = 29 to x 209.
    const int lShift =
        std::max(0, symbolValueEnd(120, 11, FormatResistance(R)) + Gap + SymbolHalfWidth - 180);
    const auto lX = static_cast<std::int16_t>(180 + lShift);
    // C never moves less than L, so the two keep at least their usual distance. With L at 209 and
    // a value 40 wide, the text ends at 261 and C moves by 261 + 18 - 240 = 39 to x 279.
    const int cShift =
        std::max(lShift, symbolValueEnd(lX, 12, FormatInductance(L)) + Gap + SymbolHalfWidth - 240);
    const auto cX = static_cast<std::int16_t>(240 + cShift);
    // The last link of the chain: with C at 279 and a value 30 wide, the text ends at 324 and the
    // voltage arrow and its text move by 324 + 8 - 298 = 34. The three shifts have to be worked
    // out in this order, as each starts from the position found before it.
    const int vShift = std::max(0, symbolValueEnd(cX, 15, FormatCapacitance(C)) + Gap - 298);
    draw::text(155, 18, QStringLiteral("I"), plainText(Blue));
    draw::text(95, 78, QStringLiteral("IR"), plainText(LightRed));
    draw::text(165 + lShift, 78, QStringLiteral("IL"), plainText(Red));
    draw::text(220 + cShift, 78, QStringLiteral("IC"), plainText(Magenta));
    // The rails run at y 35 and 92 from R at x 120 to C at x 240 + cShift. L hangs between them,
    // so lShift does not appear here. The feed stays at x 180, where the dots are, even when L
    // moves away from it.
    draw::macro(60, 40,
                reachMacro(QStringLiteral("C0 U25 R120 D20 BL60 R{r} BD57 L{r} BR60 D20 L120 U25"),
                           120 + cShift));
    // The same broken bracket as in the two-branch circuits, from y 25 to 105 with y 55 to 75 left
    // open for the voltage text.
    draw::macro(
        183, 25,
        reachMacro(QStringLiteral("C0 R{r} nr5 c6 D30 BD20 D30 c0 nr5 L{r}"), 120 + vShift));
    draw::step(DrawArrowUp, 303 + vShift, 25, Brown, 7);
    draw::macro(85, 18, QStringLiteral("C1 R85 D15"));
    draw::step(DrawArrowDown, 170, 33, Blue, 7);
    draw::step(DrawSineSymbol, 45, 68, 12, Green, 0);
    const QString vText = FormatVoltage(V);
    draw::text(298 + vShift, 60, QStringLiteral("V = ") + vText, plainText(Brown));
    draw::step(DrawResistorV, 120, 36, QString(), LightRed, R);
    draw::step(DrawCapacitorV, cX, 36, QString(), Magenta, C);
    draw::step(DrawInductorV, lX, 35, 0, QString(), 3, Red, L);
    draw::dot(180, 35, Black);
    draw::dot(180, 92, Black);

    // The sign of the angle is that of IC - IL and comes through FormatAngle, so no minus is added
    // by hand: the angle is positive when the capacitor's current is the larger.
    const QString angleText = FormatAngle(p.phase);
    draw::text(500, 50, QStringLiteral("V = ") + vText, boldText(Brown));
    draw::text(500, 65, QStringLiteral("R = ") + FormatResistance(R), boldText(LightRed));
    draw::text(500, 80, QStringLiteral("C = ") + FormatCapacitance(C), boldText(Magenta));
    draw::text(500, 95, QStringLiteral("L = ") + FormatInductance(L), boldText(Red));
    draw::text(500, 110, QStringLiteral("F = ") + FormatFrequency(F, 0), boldText(Green));
    draw::text(500, 125, QStringLiteral("Xc = ") + FormatResistance(p.Xc), boldText(Magenta));
    draw::text(500, 140, QStringLiteral("XL = ") + FormatResistance(p.XL), boldText(Red));
    draw::text(500, 155, QStringLiteral("IR = ") + FormatCurrent(p.IR), boldText(LightRed));
    draw::text(500, 170, QStringLiteral("IC = ") + FormatCurrent(p.IC), boldText(Magenta));
    draw::text(500, 185, QStringLiteral("IL = ") + FormatCurrent(p.IL), boldText(Red));
    draw::text(500, 200, QStringLiteral("I = ") + FormatCurrent(p.I), boldText(Blue));
    draw::text(500, 215, QStringLiteral("Phase ") + PhaseSign + QStringLiteral(" = ") + angleText,
               boldText(Grey));
    draw::text(500, 230, QStringLiteral("Z = ") + FormatResistance(p.Z), boldText(LightBlue));
    // IR runs right toward the value lines at x 500: its tip and the "I" beside it stay left
    // of them.
    const float IC = drawn(p.IC);
    const float IL = drawn(p.IL);
    const float IR = drawn(p.IR);
    // The origin is at x 340, so an IR arm of at most 140 ends by x 480. With IR = 10 and IC = IL
    // = 1, a length of 180 would give IR 150; the length has to drop to 168, where IR gets exactly
    // 140.
    const float length =
        PhasorLengthWithin(180, IR, std::abs(IC) + std::abs(IL) + std::abs(IR), 140);
    draw::step(DrawPhasorDiagram, 340, 240, length, IC, IL, IR, Magenta, Red, LightRed, Blue,
               QStringLiteral("IC"), QStringLiteral("IL"), QStringLiteral("IR"),
               QStringLiteral("I"));

    draw::fraction(50, 140, QStringLiteral("IR"), QStringLiteral("V"), QStringLiteral("R"),
                   boldText(LightRed));
    draw::fraction(50, 170, QStringLiteral("IC"), QStringLiteral("V"), QStringLiteral("Xc"),
                   boldText(Magenta));
    draw::fraction(50, 200, QStringLiteral("IL"), QStringLiteral("V"), QStringLiteral("XL"),
                   boldText(Red));
    squareRoot(50, 228, QStringLiteral("I"), Blue, -1,
               QStringLiteral("IR") + Squared + QStringLiteral(" + (IC - IL)") + Squared, -1);
    draw::fraction(50, 255, PhaseSign + ArcTan, QStringLiteral("IC - IL"), QStringLiteral("IR"),
                   boldText(Grey), draw::Equals::Hidden);
    draw::text(50, 285, QStringLiteral("Z = "), boldText(LightBlue));
    draw::text(130, 277,
               QStringLiteral("R ") + Times + QStringLiteral(" XL ") + Times +
                   QStringLiteral(" Xc"),
               boldText(LightBlue));
    // The 0 after the start point makes 160, 0 a distance from it, so the bar ends at x 235. The
    // product stands above it at y 277 and the root below at y 298.
    draw::line(0, 75, 292, 0, 160, 0, LightBlue);
    squareRoot(70, 298, QString(), LightBlue, 0,
               QStringLiteral("XL") + Squared + QLatin1Char(' ') + Times + QStringLiteral(" Xc") +
                   Squared + QStringLiteral(" + R") + Squared + QLatin1Char(' ') + Times +
                   QStringLiteral(" (XL - Xc)") + Squared,
               -1);

    useCalcbox();
    // The three arrays go together by index: IR with R, IC with Xc, IL with XL. The loop depends
    // on that order, and on R being first, as it is the one divisor that is an entry.
    const double currents[3] = {p.IR, p.IC, p.IL};
    const double divisors[3] = {entered(R), p.Xc, p.XL};
    const QString names[3] = {QStringLiteral("IR"), QStringLiteral("IC"), QStringLiteral("IL")};
    const double voltage = entered(V);
    for (int k = 0; k < 3; ++k) {
        const auto y = static_cast<std::int16_t>(30 + 30 * k);
        const QString currentText = FormatCurrent(currents[k]);
        // R is printed as typed, so its count of figures is not used and no search is made for it.
        const int figures = k == 0
                                ? MostCarriedFigures
                                : figuresForRestated(std::array{divisors[k]},
                                                     restatedNumber(currents[k], currentText),
                                                     [&](const auto& x) { return voltage / x[0]; });
        draw::fraction(10, y, names[k], enteredText(V),
                       k == 0 ? enteredText(R) : withFigures(divisors[k], figures),
                       CalculationText);
        draw::text(draw::afterLast(10), y, restatedEnding(currents[k], currentText),
                   CalculationText);
    }
    const QString iText = FormatCurrent(p.I);
    // The elements are in the order IR, IC, IL. For 10, 6.28 and 15.9 mA the root is √(10² +
    // 9.62²), about 13.9 mA, less than the inductor's current alone.
    const int iFigures =
        figuresForRestated(std::array{p.IR, p.IC, p.IL}, restatedNumber(p.I, iText),
                           [](const auto& i) { return std::hypot(i[0], i[1] - i[2]); });
    squareRoot(10, 120, QStringLiteral("I"), LightBlue, -1,
               withFigures(p.IR, iFigures) + Squared + QStringLiteral(" + (") +
                   withFigures(p.IC, iFigures) + QStringLiteral(" - ") +
                   withFigures(p.IL, iFigures) + QLatin1Char(')') + Squared,
               0);
    draw::text(draw::afterLast(10), 120, restated(p.I, iText), CalculationText);
    const int angleFigures = figuresForStep(
        std::array{p.IR, p.IC, p.IL}, angleText,
        [](const auto& i) { return vb::atanDegrees((i[1] - i[2]) / i[0]); },
        [](double angle) { return FormatAngle(static_cast<float>(angle)); });
    draw::fraction(10, 150, PhaseSign + ArcTan,
                   withFigures(p.IC, angleFigures) + QStringLiteral(" - ") +
                       withFigures(p.IL, angleFigures),
                   withFigures(p.IR, angleFigures), CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 150, QStringLiteral("= ") + angleText, CalculationText);

    // The impedance as a fraction built by hand: the root is the denominator, the bar runs
    // from x 50 to its end and the product is centred over the bar.
    draw::text(10, 180, QStringLiteral("Z = "), CalculationText);
    const QString zText = FormatResistance(p.Z);
    const double resistance = entered(R);
    // R multiplies the product and the difference, and is exact; XL and Xc are carried with one
    // count. For R = 100, XL = 200 and Xc = 100 the fraction is 2000000 / √(400000000 +
    // 100000000), about 89.4 Ω. When XL equals Xc the second term vanishes and Z is R.
    const int zFigures = figuresForStep(
        std::array{p.XL, p.Xc}, zText,
        [&](const auto& x) {
            return resistance * x[0] * x[1] /
                   std::sqrt(x[0] * x[0] * x[1] * x[1] +
                             resistance * resistance * (x[0] - x[1]) * (x[0] - x[1]));
        },
        [](double z) { return FormatResistance(z); });
    const QString xl = withFigures(p.XL, zFigures);
    const QString xc = withFigures(p.Xc, zFigures);
    const QString r = enteredText(R);
    // The root is drawn before the bar and the product, since its right end sets the length of the
    // one and the place of the other.
    squareRoot(draw::afterLast(10), 190, QString(), LightBlue, 0,
               xl + Squared + QLatin1Char(' ') + Times + QLatin1Char(' ') + xc + Squared +
                   QStringLiteral(" + ") + r + Squared + QLatin1Char(' ') + Times +
                   QStringLiteral(" (") + xl + QStringLiteral(" - ") + xc + QLatin1Char(')') +
                   Squared,
               0);
    // Holds the end of the root less 50, which is why 50 is added again where the bar and the
    // product are placed. It must be read before the result is drawn, as that moves the end of the
    // last drawing.
    const std::int16_t barEnd = draw::afterLast(-50);
    draw::text(draw::afterLast(10), 180, QStringLiteral("= ") + zText, CalculationText);
    const QString numerator = r + QLatin1Char(' ') + Times + QLatin1Char(' ') + xl +
                              QLatin1Char(' ') + Times + QLatin1Char(' ') + xc;
    // The product's width is measured at size 8, the size squareRoot uses, and has to be known
    // before the text can be placed.
    std::int16_t width = 0;
    draw::step([&] { width = RichTextWidth(numerator, 8, 0); });
    draw::step([&] {
        // The bar runs from 50 to barEnd + 50, so its middle is barEnd / 2 + 50. With barEnd 300
        // and a product 100 wide the text starts at 150 - 50 + 50 = 150 and ends at 250, centred
        // on 200.
        draw::text(vb::CInt(barEnd / 2.0 - width / 2.0 + 50), 170, numerator, CalculationText);
    });
    // With -1 in place of 0 the last two numbers are the end point itself, not a distance from the
    // start.
    draw::line(0, 50, 185, -1, barEnd + 50.0f, 185, LightBlue);
}

// ---- sub-topic 6: admittance ----

void Impedance::ConductanceSusceptanceAdmittance() {
    // Reworks a parallel RC circuit through conductances: 1/R and 1/Xc are combined as a root of
    // squares into Y, and Z is 1/Y. For R = 100 and Xc = 159.15 that gives 10, 6.28 and 11.81 mS,
    // and 84.7 Ω, the same Z as the product formula of the RC parallel box.
    const Values& v = values;
    const float R = v.ResistorR;
    const float C = v.CapacitorC;
    const float F = v.FrequencyF;
    const Admittance a = impedanceAdmittance(R, C, F);
    // The capacitor's branch (its plates 10 either side of x 240) moves right so that its
    // plates clear the value printed beside R.
    constexpr int Gap = 8;
    // The branch is usually 80 right of R. For a value 60 wide beside R the text ends at 231, the
    // left plate would stand at 230, and the reach grows by 231 + 8 - 230 = 9 to 89, which puts
    // the capacitor at x 249.
    const int reach =
        80 + std::max(0, symbolValueEnd(160, 11, FormatResistance(R)) + Gap - (240 - 10));
    draw::macro(
        100, 75,
        reachMacro(QStringLiteral("C0 U25 R100 D20 BL40 R{r} BD57 L{r} BR40 D20 L100 U25"), reach));
    draw::step(DrawSineSymbol, 85, 100, 12, Brown, 0);
    draw::text(350, 25, QStringLiteral("R = ") + FormatResistance(R), boldText(LightRed));
    draw::text(350, 45, QStringLiteral("C = ") + FormatCapacitance(C), boldText(Magenta));
    draw::step(DrawResistorV, 160, 71, QString(), LightRed, R);
    draw::step(DrawCapacitorV, static_cast<std::int16_t>(160 + reach), 71, QString(), Magenta, C);
    draw::text(350, 65, QStringLiteral("F = ") + FormatFrequency(F, 0), boldText(Brown));
    draw::text(350, 85, QStringLiteral("Xc = ") + FormatResistance(a.Xc), boldText(Magenta));
    draw::text(350, 105, QStringLiteral("Y = ") + FormatConductance(a.Y), boldText(Blue));
    draw::text(350, 125, QStringLiteral("Z = ") + FormatResistance(a.Z), boldText(Green));
    // Bc takes the upward arm and G the one to the right, so Y is drawn as their resultant, as the
    // total current is in the RC parallel circuit.
    draw::step(DrawPhasorDiagram, 500, 280, 180, drawn(a.Bc), 0, drawn(a.G), Magenta, White,
               LightRed, Blue, QStringLiteral("Bc"), QString(), QStringLiteral("G"),
               QStringLiteral("Y"));
    draw::dot(200, 70, Black);
    draw::dot(200, 127, Black);

    // Unlike in the other sub-topics, the four formulas here end in their results, so the calls
    // come in pairs and a result must directly follow its formula.
    draw::fraction(50, 200, QStringLiteral("Conductance (G)"), QStringLiteral("1"),
                   QStringLiteral("R"), boldText(LightRed));
    draw::text(draw::afterLast(10), 200, QStringLiteral(" = ") + FormatConductance(a.G),
               boldText(LightRed));
    draw::fraction(50, 230, QStringLiteral("Susceptance (Bc)"), QStringLiteral("1"),
                   QStringLiteral("Xc"), boldText(Magenta));
    draw::text(draw::afterLast(10), 230, QStringLiteral(" = ") + FormatConductance(a.Bc),
               boldText(Magenta));
    squareRoot(50, 260, QStringLiteral("Admittance (Y)"), Blue, -1,
               QStringLiteral("G") + Squared + QStringLiteral(" + Bc") + Squared, -1);
    draw::text(draw::afterLast(10), 260, QStringLiteral(" = ") + FormatConductance(a.Y),
               boldText(Blue));
    draw::fraction(50, 290, QStringLiteral("Impedance (Z)"), QStringLiteral("1"),
                   QStringLiteral("Y"), boldText(Green));
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + FormatResistance(a.Z),
               boldText(Green));

    useCalcbox();
    // The result texts are made once, as each is both printed in its row and used as the target
    // when the figures of that row's operands are sought.
    const QString gText = FormatConductance(a.G);
    const QString bcText = FormatConductance(a.Bc);
    const QString yText = FormatConductance(a.Y);
    const QString zText = FormatResistance(a.Z);
    draw::fraction(10, 20, QStringLiteral("Conductance (G)"), QStringLiteral("1"), enteredText(R),
                   CalculationText);
    draw::text(draw::afterLast(10), 20, restated(a.G, gText), CalculationText);
    // Xc is the rounded operand here; the row for G above needs no search, because R is printed as
    // typed.
    const int bcFigures = figuresForRestated(std::array{a.Xc}, restatedNumber(a.Bc, bcText),
                                             [](const auto& x) { return 1 / x[0]; });
    draw::fraction(10, 50, QStringLiteral("Susceptance (Bc)"), QStringLiteral("1"),
                   withFigures(a.Xc, bcFigures), CalculationText);
    draw::text(draw::afterLast(10), 50, restated(a.Bc, bcText), CalculationText);
    // The operands are now the results of the two rows above, which may appear here with more
    // figures than their restated texts show, as many as Y needs.
    const int yFigures = figuresForRestated(std::array{a.G, a.Bc}, restatedNumber(a.Y, yText),
                                            [](const auto& g) { return std::hypot(g[0], g[1]); });
    squareRoot(10, 80, QStringLiteral("Admittance (Y)"), LightBlue, -1,
               sumOfSquares(withFigures(a.G, yFigures), withFigures(a.Bc, yFigures)), 0);
    draw::text(draw::afterLast(10), 80, restated(a.Y, yText), CalculationText);
    // The chain ends with Y as the one rounded operand: 1 / 0.01181 gives 84.7 Ω, while a Y cut to
    // 0.012 would give 83.3.
    const int zFigures = figuresForRestated(std::array{a.Y}, restatedNumber(a.Z, zText),
                                            [](const auto& y) { return 1 / y[0]; });
    draw::fraction(10, 110, QStringLiteral("Impedance (Z)"), QStringLiteral("1"),
                   withFigures(a.Y, zFigures), CalculationText);
    draw::text(draw::afterLast(10), 110, restated(a.Z, zText), CalculationText);
}

KORVANE_WINDOW_FACTORY(Impedance)
