// The circuit theorems topic window: its sub-topic table sharing twelve values by caption, the
// superposition networks, the practical sources, the Thévenin and Norton equivalents and the
// power transfer chart.
#include "topics/dc_analysis/CircuitTheorems.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "topics/dc_analysis/CircuitTheoremsNotes.h"
#include "topics/dc_analysis/circuit_theorems_calculations.h"
#include "topics/dc_analysis/step_figures_calculations.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString fv(double value) {
    return FormatValue(value, 0);
}

// An entry as the learner typed it: 99999999999 reads 100000000000, not the 99999997952 its
// Single holds, and 0.999 reads 0.999, not 1.
QString fv(float value) {
    const QString text = fv(vb::asShown(value));
    return ValueAsPrinted(text) == vb::asShown(value) ? text : entryText(value);
}

// An operand of a worked step with the figures the step's result shows (an entered 4.197 is
// not 4.20 where the result shows five figures), and two more: a quotient or product of several
// carried numbers moves by their rounding together, and a learner works it from the figures
// printed.
constexpr int FiguresBeyondResult = 2;

QString carried(double value, const QString& resultText) {
    return operandRoundedToFigures(value, FiguresShown(resultText) + FiguresBeyondResult);
}

// The same of an entry, carried as the number the learner typed.
QString carried(float value, const QString& resultText) {
    return operandRoundedToFigures(vb::asShown(value),
                                   FiguresShown(resultText) + FiguresBeyondResult);
}

// An earlier result carried into a step with those figures, or with as many more as a learner
// working the step from the numbers as printed needs to arrive at `printedResult`, the number
// the step ends on: a quotient near a half of its last figure turns on them (16.66375/1785 is
// 0.009335, yet 16.664/1785 is 0.009336). `step` works the step from the operand as printed.
QString carriedToHold(double value, const QString& resultText, const QString& printedResult,
                      const std::function<double(double operandAsPrinted)>& step) {
    const int figures = figuresThatGive(
        printedResult, FiguresShown(resultText) + FiguresBeyondResult,
        [&](int shown) { return step(ValueAsPrinted(operandRoundedToFigures(value, shown))); });
    return operandRoundedToFigures(value, figures);
}

// A term of a sum or difference, with as many more figures as it is decades larger than the
// result (FiguresOfCarriedTerm) and two beyond them.
QString carriedTerm(double term, double result, const QString& resultText) {
    return operandRoundedToFigures(term, FiguresOfCarriedTerm(term, result, resultText) + 1);
}

// A label with one subscript group ("Vsub(TH)"), size 8.
void richText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    draw::richText(x, y, text, plainText(colour));
}

// The rest of a worked line, 10 units after the fraction or text printed before it.
void textAfter(std::int16_t y, const QString& text, TextStyle style) {
    draw::text(draw::afterLast(10), y, text, style);
}

void boldSign(std::int16_t x, std::int16_t y, const QString& sign) {
    draw::text(x, y, sign, boldText(Black));
}

// How far a part usually at obstacleX must move right so that the labels of the standing
// resistor at resistorX, which start 11 units beside it, end 4 units short of the part.
int shiftPastLabels(int resistorX, const QString& name, float value, int obstacleX) {
    return std::max(0, resistorX + 11 + StandingResistorLabelWidth(name, value) + 4 - obstacleX);
}

// One source's share with the other source shorted, from row y: the two resistors in
// parallel, then the source's voltage across them by the divider with the third resistor.
struct ShortedSource {
    QString heading;      // "With V2 shorted."
    QString parallelName; // "R2 || R3"
    float first;          // the two resistors in parallel, as entered
    float second;
    double parallel;
    QString shareName; // "Vb"
    float source;
    float seriesR; // the divider's other resistor
    double share;
};

void printShortedSource(std::int16_t y, const ShortedSource& s, TextStyle calc) {
    draw::text(10, y, s.heading, calc);
    const QString parallelText = FormatResistance(s.parallel);
    draw::fraction(10, static_cast<std::int16_t>(y + 30), s.parallelName,
                   carried(s.first, parallelText) + " × " + carried(s.second, parallelText),
                   carried(s.first, parallelText) + " + " + carried(s.second, parallelText), calc);
    textAfter(static_cast<std::int16_t>(y + 30), restatedEnding(s.parallel, parallelText), calc);
    const QString shareText = FormatVoltage(s.share);
    const QString sourceText = carried(s.source, shareText);
    const QString seriesText = carried(s.seriesR, shareText);
    const QString parallel = carriedToHold(
        s.parallel, shareText, restatedNumber(s.share, shareText), [&](double inParallel) {
            return ValueAsPrinted(sourceText) * inParallel /
                   (ValueAsPrinted(seriesText) + inParallel);
        });
    draw::fraction(10, static_cast<std::int16_t>(y + 65), s.shareName + " = " + sourceText + " ×",
                   parallel, seriesText + " + " + parallel, calc, draw::Equals::Hidden);
    textAfter(static_cast<std::int16_t>(y + 65), restatedEnding(s.share, shareText), calc);
}

const QString Thev = QStringLiteral("Thévenin");

} // namespace

CircuitTheorems::CircuitTheorems()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CIRCUIT THEOREMS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .fillsChart = true}) {
    const auto voltage = [this](const char* caption, bool magnitude) {
        return ValuePair{.caption = QString::fromLatin1(caption),
                         .quantity = Quantity::PositiveVoltage,
                         .variable = values.V1,
                         .magnitude = magnitude};
    };
    const auto resistance = [](const char* caption, float& value, bool magnitude) {
        return ValuePair{.caption = QString::fromLatin1(caption),
                         .quantity = Quantity::Resistance,
                         .variable = value,
                         .magnitude = magnitude};
    };
    const ValuePair v2{.caption = QStringLiteral("V2"),
                       .quantity = Quantity::PositiveVoltage,
                       .variable = values.V2,
                       .magnitude = true};
    const std::vector<ValuePair> sourceValues{voltage("Vs", true),
                                              resistance("Rs", values.Rs, true),
                                              resistance("Rload", values.Rload, true)};
    const TriggerButtons firstTrigger{.shown = {true}};
    const int chartToolbar = PrintBit | CopyBit | NotesBit | CalcsBit | GraphBit;
    namespace Notes = CircuitTheoremsNotes;
    setSubTopics({
        {.heading = QStringLiteral("Superposition Theorem 1."),
         .draw = procedure(&CircuitTheorems::Superposition1),
         .values = {voltage("V1", true), v2, resistance("R1", values.R1, true),
                    resistance("R2", values.R2, true), resistance("R3", values.R3, true)},
         .triggers = firstTrigger,
         .triggerCaptions = procedure(&CircuitTheorems::shortingCaptions),
         .notes = Notes::Superposition1,
         .calcboxHeight = 267,
         .trigger = procedure(&CircuitTheorems::flipToggle)},
        {.heading = QStringLiteral("Superposition Theorem 2."),
         .draw = procedure(&CircuitTheorems::Superposition2),
         .values = {voltage("V1", true), v2, resistance("R1", values.R1, true),
                    resistance("Ra", values.Ra, true), resistance("Rb", values.Rb, true)},
         .triggers = firstTrigger,
         .triggerCaptions = procedure(&CircuitTheorems::polarityCaptions),
         .notes = Notes::Superposition2,
         .calcboxHeight = 167,
         .trigger = procedure(&CircuitTheorems::flipToggle)},
        {.heading = QStringLiteral("Constant Voltage Source."),
         .draw = procedure(&CircuitTheorems::ConstantVoltageSource),
         .values = sourceValues,
         .notes = Notes::VoltageSource,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("Constant Current Generator."),
         .draw = procedure(&CircuitTheorems::ConstantCurrentGenerator),
         .values = {{.caption = QStringLiteral("Is"),
                     .quantity = Quantity::Current,
                     .variable = values.Is,
                     .magnitude = true},
                    resistance("Rp", values.Rp, true),
                    resistance("Rload", values.Rload, true)},
         .notes = Notes::CurrentGenerator,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Thévenin's Theorem 1."),
         .draw = procedure(&CircuitTheorems::Thevenin1),
         .values = {voltage("Vin", false),
                    resistance("R1", values.R1, false),
                    resistance("R2", values.R2, false),
                    // The load is the voltage across it over Iload, of either sign.
                    {.caption = QStringLiteral("Iload"),
                     .quantity = Quantity::Current,
                     .variable = values.Iload,
                     .nonZero = true}},
         .notes = Notes::Thevenin1,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Thévenin's Theorem 2."),
         .draw = procedure(&CircuitTheorems::Thevenin2),
         .values = {voltage("V", false), resistance("Rs", values.Rs, false),
                    resistance("R1", values.R1, false), resistance("R2", values.R2, false)},
         .notes = Notes::Thevenin2,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Norton's Theorem."),
         .draw = procedure(&CircuitTheorems::NortonTheorem),
         .values = {voltage("Vin", false), resistance("R1", values.R1, false),
                    resistance("R2", values.R2, false), resistance("R3", values.R3, false),
                    resistance("Rload", values.Rload, false)},
         .notes = Notes::Norton,
         .calcboxHeight = 267},
        {.heading = QStringLiteral("Maximum Power Transfer."),
         .draw = procedure(&CircuitTheorems::MaximumPowerTransfer),
         .values = sourceValues,
         .toolbar = chartToolbar,
         .notes = Notes::MaximumPower,
         .calcboxHeight = 167},
    });
}

void CircuitTheorems::flipToggle(int /*index*/) {
    TriggerToggle = !TriggerToggle;
}

// The button names the state the next click shows.
QStringList CircuitTheorems::shortingCaptions() const {
    return {TriggerToggle ? QStringLiteral("Short V2") : QStringLiteral("Short V1")};
}

QStringList CircuitTheorems::polarityCaptions() const {
    return {TriggerToggle ? QStringLiteral("Voltage Opposing") : QStringLiteral("Voltage Aiding")};
}

// ---- superposition ----

void CircuitTheorems::Superposition1() {
    const Values& v = values;
    const TheoremSuperposition s = theoremSuperposition(v.V1, v.V2, v.R1, v.R2, v.R3);
    draw::text(320, 10, QStringLiteral("|| means in parallel."), RemarkText);
    draw::text(320, 22, QStringLiteral("AC and DC supplies are interchangeable."), RemarkText);
    draw::line(2, 138, 10, 0, 0, 40, ButtonFace);
    draw::line(2, 138, 150, 0, 0, 30, ButtonFace);
    // V1's value stands between its lead and R3's current arrow (x 125) where it fits; a
    // longer one goes under the circuit, where the row is free, rather than across the arrow
    // or off the picture's left edge.
    const QString v1Text = QStringLiteral("V1 = ") + FormatVoltage(v.V1);
    if (58 + draw::textWidth(v1Text, plainText(Cyan)) < 122)
        draw::text(58, 110, v1Text, plainText(Cyan));
    else
        draw::text(-30, 160, v1Text, plainText(Cyan));
    // R3's labels stand before V2's battery (usually at x 225, its plates 13 either side): a
    // long value moves the battery and the right-hand wire further right.
    const int v2Shift = shiftPastLabels(138, QStringLiteral("3"), v.R3, 225 - 13);
    const auto v2X = static_cast<std::int16_t>(225 + v2Shift);
    draw::text(static_cast<std::int16_t>(v2X + 10), 110,
               QStringLiteral("V2 = ") + FormatVoltage(v.V2), plainText(Brown));
    draw::step(DrawResistorH, 55, 40, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorH, 150, 40, QStringLiteral("2"), LightRed, v.R2);
    draw::step(DrawResistorV, 138, 65, QStringLiteral("3"), Green, v.R3);
    draw::macro(50, 90,
                QStringLiteral("c0 u50 r10 br60 r18 nd30 r22 br55 r%1 d50 bd9 d50 l%2 nu35 l88 u52")
                    .arg(10 + v2Shift)
                    .arg(87 + v2Shift));
    // R3's current arrow (x 125) starts under R1's value when a long value reaches it.
    const int r1ValueEnd = 90 + draw::textWidth(FormatResistance(v.R1), plainText(Black, 7)) / 2;
    const float arrowTop = r1ValueEnd + 2 < 125 ? 50.0f : 66.0f;
    draw::line(0, 125, arrowTop, 0, 0, 135 - arrowTop, Magenta);
    draw::step(DrawArrowDown, 125, 135, Magenta, 6);
    draw::dot(138, 40, Black);
    draw::dot(138, 149, Black);
    draw::step(DrawBattery, 50, 85, 1, -1);
    draw::step(DrawBattery, v2X, 85, 1, -1);

    if (TriggerToggle)
        shortedV1Circuit(s.r1ParallelR3, s.va);
    else
        shortedV2Circuit(s.r2ParallelR3, s.vb);

    draw::text(-30, 190, QStringLiteral("Voltage across R3"), underlinedText(Green));
    draw::text(-30, 210, QStringLiteral("= Va + Vb = ") + FormatVoltage(s.acrossR3),
               plainText(Green));
    draw::text(-30, 240, QStringLiteral("Current through R3"), underlinedText(Magenta));
    draw::fraction(-30, 270, QString(), QStringLiteral("Va + Vb"), QStringLiteral("R3"),
                   plainText(Magenta));
    textAfter(270, QStringLiteral(" = ") + FormatCurrent(s.throughR3), plainText(Magenta));

    useCalcbox();
    const TextStyle calc = CalculationText;
    printShortedSource(15,
                       {QStringLiteral("With V2 shorted."), QStringLiteral("R2 || R3"), v.R2, v.R3,
                        s.r2ParallelR3, QStringLiteral("Vb"), v.V1, v.R1, s.vb},
                       calc);
    printShortedSource(115,
                       {QStringLiteral("With V1 shorted."), QStringLiteral("R1 || R3"), v.R1, v.R3,
                        s.r1ParallelR3, QStringLiteral("Va"), v.V2, v.R2, s.va},
                       calc);
    const QString acrossText = FormatVoltage(s.acrossR3);
    draw::text(10, 210,
               "Voltage across R3 = " + carriedTerm(s.va, s.acrossR3, acrossText) + " + " +
                   carriedTerm(s.vb, s.acrossR3, acrossText) +
                   restatedEnding(s.acrossR3, acrossText),
               calc);
    const QString throughText = FormatCurrent(s.throughR3);
    const QString r3Text = carried(v.R3, throughText);
    const QString acrossR3 =
        carriedToHold(s.acrossR3, throughText, restatedNumber(s.throughR3, throughText),
                      [&](double across) { return across / ValueAsPrinted(r3Text); });
    draw::fraction(10, 240, QStringLiteral("Current through R3"), acrossR3, r3Text, calc);
    textAfter(240, restatedEnding(s.throughR3, throughText), calc);
}

// The equivalent circuit of sub-topic 0 with V2 shorted: V1 drives R1 into R2 || R3.
void CircuitTheorems::shortedV2Circuit(float r2ParallelR3, float vb) {
    const Values& v = values;
    // V1's value stands inside the loop: a long one moves R3 (usually at 318) and everything
    // right of it further right.
    const QString v1Text = QStringLiteral("V1 = ") + FormatVoltage(v.V1);
    const std::int16_t shift = static_cast<std::int16_t>(
        std::max(0, 240 + draw::textWidth(v1Text, plainText(Cyan)) + 4 - 318));
    const auto r3X = static_cast<std::int16_t>(318 + shift);
    // R3's labels stand before R2's body (8 either side of it): a long value moves R2 and the
    // output further right.
    const int r2Gap = 82 + shiftPastLabels(318, QStringLiteral("3"), v.R3, 400 - 8);
    const auto r2X = static_cast<std::int16_t>(r3X + r2Gap);
    draw::text(240, 265, v1Text, plainText(Cyan));
    draw::step(DrawResistorH, 235, 190, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorV, r2X, 215, QStringLiteral("2"), LightRed, v.R2);
    // The output terminals and Vb's arrow stand clear of R2's value, however long it is.
    const std::int16_t arrowX =
        std::max<std::int16_t>(static_cast<std::int16_t>(r2X + 82), draw::afterLast(8));
    draw::step(DrawResistorV, r3X, 215, QStringLiteral("3"), Green, v.R3);
    draw::macro(230, 240,
                QStringLiteral("c0 u50 r10 br60 r%1 nd30 r%3 d35 bd40 d35 l%3 nu35 l%2 u50")
                    .arg(18 + shift)
                    .arg(88 + shift)
                    .arg(r2Gap));
    draw::step(DrawBattery, 230, 240, 1, -1);
    draw::fraction(300, 80, QStringLiteral("R2 || R3"), QStringLiteral("R2 × R3"),
                   QStringLiteral("R2 + R3"), RemarkText);
    textAfter(80, " = " + FormatResistance(r2ParallelR3), RemarkText);
    draw::fraction(300, 120, QStringLiteral("Vb = V1 ×"), QStringLiteral("R2 || R3"),
                   QStringLiteral("R1 + (R2 || R3)"), plainText(Blue), draw::Equals::Hidden);
    textAfter(120, " = " + FormatVoltage(vb), plainText(Blue));
    draw::step(DrawVerticalLabelArrow, arrowX, 300, 47, Blue, 0, "Vb = " + FormatVoltage(vb), 0,
               -1);
    draw::line(0, r2X + 7, 190, 0, arrowX - r2X - 10, 0, Black);
    draw::line(0, r2X + 7, 300, 0, arrowX - r2X - 10, 0, Black);
    draw::text(220, 304, QStringLiteral("Equivalent circuit with V2 shorted."), RemarkText);
    draw::dot(r3X, 190, Black);
    draw::dot(r3X, 300, Black);
}

// The equivalent circuit of sub-topic 0 with V1 shorted: V2 drives R2 into R1 || R3.
void CircuitTheorems::shortedV1Circuit(float r1ParallelR3, float va) {
    const Values& v = values;
    // R1's labels stand before R3's body and R3's before V2's battery: a long value moves
    // what stands right of it further right. V2's value stands inside the loop where it fits
    // before the battery, a longer one right of the battery.
    const int r3Shift = shiftPastLabels(330, QStringLiteral("1"), v.R1, 418 - 8);
    const auto r3X = static_cast<std::int16_t>(418 + r3Shift);
    const int batteryGap = 87 + shiftPastLabels(418, QStringLiteral("3"), v.R3, 505 - 13);
    const auto batteryX = static_cast<std::int16_t>(r3X + batteryGap);
    const QString v2Text = QStringLiteral("V2 = ") + FormatVoltage(v.V2);
    const int v2InsideX = r3X + 27;
    if (v2InsideX + draw::textWidth(v2Text, plainText(Brown)) + 4 < batteryX - 13)
        draw::text(static_cast<std::int16_t>(v2InsideX), 265, v2Text, plainText(Brown));
    else
        draw::text(static_cast<std::int16_t>(batteryX + 10), 265, v2Text, plainText(Brown));
    draw::step(DrawResistorV, 330, 215, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorH, static_cast<std::int16_t>(r3X + 12), 190, QStringLiteral("2"),
               LightRed, v.R2);
    draw::step(DrawResistorV, r3X, 215, QStringLiteral("3"), Green, v.R3);
    draw::macro(330, 220,
                QStringLiteral("c0 u30 r%1 nd30 r22 br55 r%2 d51 bd9 br1 d50 l%3 nu35 l%1 u32")
                    .arg(88 + r3Shift)
                    .arg(batteryGap - 77)
                    .arg(batteryGap + 1));
    draw::step(DrawBattery, batteryX, 240, 1, -1);
    draw::fraction(300, 80, QStringLiteral("R1 || R3"), QStringLiteral("R1 × R3"),
                   QStringLiteral("R1 + R3"), RemarkText);
    textAfter(80, " = " + FormatResistance(r1ParallelR3), RemarkText);
    draw::fraction(300, 120, QStringLiteral("Va = V2 ×"), QStringLiteral("R1 || R3"),
                   QStringLiteral("R2 + (R1 || R3)"), plainText(Red), draw::Equals::Hidden);
    textAfter(120, " = " + FormatVoltage(va), plainText(Red));
    // Va stands right of its arrow where it fits before R1's body, a longer one on its left.
    const QString vaText = "Va = " + FormatVoltage(va);
    if (230 + draw::textWidth(vaText, plainText(Red)) + 4 < 330 - 8) {
        draw::step(DrawVerticalLabelArrow, 230, 300, 47, Red, 0, vaText, 0, -1);
    } else {
        draw::step(DrawVerticalLabelArrow, 230, 300, 47, Red, 0, QString(), 0, -1);
        draw::textRight(226, 240, vaText, plainText(Red));
    }
    draw::line(0, 233, 190, 0, 92, 0, Black);
    draw::line(0, 233, 300, 0, 92, 0, Black);
    draw::text(330, 304, QStringLiteral("Equivalent circuit with V1 shorted."), RemarkText);
    draw::dot(r3X, 190, Black);
    draw::dot(r3X, 300, Black);
}

void CircuitTheorems::Superposition2() {
    const Values& v = values;
    const bool aiding = TriggerToggle;
    const TheoremConductor c = theoremConductor(v.V1, v.V2, v.R1, v.Ra, v.Rb, aiding);
    const TextStyle red = plainText(Red);
    const QString sign = aiding ? QStringLiteral(" + ") : QStringLiteral(" - ");
    const QString vrText = FormatVoltage(c.vr);
    // The two shares with the figures their sum or difference needs.
    const QString shares = "VR = " + carriedTerm(c.vrFromV1, c.vr, vrText) + sign +
                           carriedTerm(c.vrFromV2, c.vr, vrText);
    const QString resultLine = shares + restatedEnding(c.vr, vrText);
    conductorCircuits(draw::textWidth(resultLine, red), aiding);

    draw::fraction(10, 290, QStringLiteral("VR = V1 ×"), QStringLiteral("R"),
                   QStringLiteral("Ra + R + (R1 || Rb)"), red, draw::Equals::Hidden);
    textAfter(290, " = " + FormatVoltage(c.vrFromV1), red);
    const std::int16_t divider = draw::afterLast(10);
    draw::line(2, divider, 270, 0, 0, 40, ButtonFace);
    // A long first result (a tiny or huge value in exponent form) pushes the second past it.
    draw::fraction(std::max<std::int16_t>(270, static_cast<std::int16_t>(divider + 10)), 290,
                   QStringLiteral("VR = V2 ×"), QStringLiteral("R"), QStringLiteral("Ra + R"), red,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(5), 290, QStringLiteral("×"), QStringLiteral("R1 || (R + Ra)"),
                   QStringLiteral("R1 || (R + Ra) + Rb"), red, draw::Equals::Hidden);
    textAfter(290, " = " + FormatVoltage(c.vrFromV2), red);

    draw::line(0, 206, 50, 0, 0, 30, Grey);
    draw::line(0, 360, 50, 0, 0, 30, Grey);
    draw::text(180, 130, resultLine, red);
    draw::step(DrawHorizontalLabelArrow, 206, 80, 75, Red, vrText, -1, -1);

    useCalcbox();
    const TextStyle calc = CalculationText;
    draw::text(10, 15, QStringLiteral("With V2 shorted."), calc);
    const QString fromV1 = FormatVoltage(c.vrFromV1);
    // The parallel pair is carried for the restated number, which shows more figures than the
    // voltage's unit text.
    const QString v1Text = carried(v.V1, fromV1);
    const QString raText = carried(v.Ra, fromV1);
    const QString fromV1Number = restatedNumber(c.vrFromV1, fromV1);
    const QString r1ParallelRb =
        carriedToHold(c.r1ParallelRb, fromV1Number, fromV1Number, [&](double inParallel) {
            return ValueAsPrinted(v1Text) * 5 / (ValueAsPrinted(raText) + 5 + inParallel);
        });
    draw::fraction(10, 40, "VR = " + v1Text + " ×", QStringLiteral("5"),
                   raText + " + 5 + " + r1ParallelRb, calc, draw::Equals::Hidden);
    textAfter(40, restatedEnding(c.vrFromV1, fromV1), calc);
    draw::text(10, 70, QStringLiteral("With V1 shorted."), calc);
    const QString fromV2 = FormatVoltage(c.vrFromV2);
    const QString v2Text = carried(v.V2, fromV2);
    const QString raShareText = carried(v.Ra, fromV2);
    const QString rbText = carried(v.Rb, fromV2);
    const QString parallelText =
        carriedToHold(c.r1ParallelConductorAndRa, fromV2, restatedNumber(c.vrFromV2, fromV2),
                      [&](double inParallel) {
                          return ValueAsPrinted(v2Text) * 5 / (ValueAsPrinted(raShareText) + 5) *
                                 inParallel / (inParallel + ValueAsPrinted(rbText));
                      });
    draw::fraction(10, 100, "VR = " + v2Text + " ×", QStringLiteral("5"), raShareText + " + 5",
                   calc, draw::Equals::Hidden);
    draw::fraction(draw::afterLast(5), 100, QStringLiteral("×"), parallelText,
                   parallelText + " + " + rbText, calc, draw::Equals::Hidden);
    textAfter(100, restatedEnding(c.vrFromV2, fromV2), calc);
    draw::text(10, 135, resultLine, calc);
}

// The two generators feeding the conductor, and the two equivalent circuits below them.
void CircuitTheorems::conductorCircuits(int resultLineWidth, bool aiding) {
    const Values& v = values;
    // V1's value stands right of its source and left of R1 in the lower circuit (x 142): a long
    // one moves V1's source (usually at x 50) and its value left in both circuits.
    const QString v1Text = QStringLiteral("V1 = ") + FormatVoltage(v.V1);
    const std::int16_t shift = static_cast<std::int16_t>(
        std::max(0, 58 + draw::textWidth(v1Text, plainText(Cyan)) + 4 - 142));
    const auto sourceX = static_cast<std::int16_t>(50 - shift);
    // V2's value ends short of its source's lead and starts right of R1 in the lower circuit
    // (x 432): a long one moves V2's source (usually at x 520) and its value right.
    const QString v2Text = QStringLiteral("V2 = ") + FormatVoltage(v.V2);
    const std::int16_t v2Shift = static_cast<std::int16_t>(
        std::max(0, 432 + draw::textWidth(v2Text, plainText(Brown)) - 512));
    const auto v2SourceX = static_cast<std::int16_t>(520 + v2Shift);
    // In the upper circuit R1's labels stand before V2's frame (usually at x 415): a long value
    // moves V2's generator, its frame, Rb and source, further right.
    const int generatorShift = shiftPastLabels(380, QStringLiteral("1"), v.R1, 415);
    const auto frameX = static_cast<std::int16_t>(415 + generatorShift);
    const auto upperV2X = static_cast<std::int16_t>(v2SourceX + generatorShift);
    // The result line under the upper circuit stands between the two frames; a longer one runs
    // under them, the frames ending just below the circuit's lower wire (y 121).
    const bool lineBetweenFrames = 180 + resultLineWidth + 4 < frameX;
    const int frameHeight = lineBetweenFrames ? 140 : 117;
    draw::macro(sourceX, 65,
                QStringLiteral("c0 u25 r%1 br60 r240 nd25 r%5 br60 r%3 d26 bd30 d25 l%4 nu25 "
                               "l%2 u26")
                    .arg(30 + shift)
                    .arg(330 + shift)
                    .arg(30 + v2Shift)
                    .arg(140 + v2Shift + generatorShift)
                    .arg(50 + generatorShift));
    draw::text(255, 20, QStringLiteral("R = 5ohms"), plainText(Red));
    draw::line(12, 320, 40, 0, 40, 0, Red);
    draw::line(0, 230, 32, 0, 100, 16, ButtonFace, QStringLiteral("BF"));
    draw::circle(-3, 230, 40, 10, Yellow, 0, 0, 1.5f);
    draw::circle(-2, 330, 40, 10, ButtonFace, 0, 0, 1.5f);
    draw::line(12, 210, 40, 0, 20, 0, Red);
    draw::step(DrawResistorH, 75, 40, QStringLiteral("a"), LightBlue, v.Ra);
    draw::step(DrawResistorH, static_cast<std::int16_t>(frameX + 10), 40, QStringLiteral("b"),
               LightRed, v.Rb);
    draw::line(2, 20 - shift, 10, 0, 135 + shift, frameHeight, Grey, QStringLiteral("B"));
    draw::line(2, frameX, 10, 0, 135 + v2Shift, frameHeight, Grey, QStringLiteral("B"));
    draw::step(DrawResistorV, 380, 53, QStringLiteral("1"), Green, v.R1);
    draw::text(static_cast<std::int16_t>(58 - shift), 100, v1Text, plainText(Cyan));
    // V2's value ends short of its source's lead, as V1's starts just after its own.
    draw::textRight(static_cast<std::int16_t>(upperV2X - 8), 100, v2Text, plainText(Brown));
    draw::circle(0, sourceX, 80, 18, Black);
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(35 - shift), 80, 8, Cyan, 0);
    draw::circle(0, upperV2X, 80, 18, Black);
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(upperV2X - 15), 80, 8, Cyan, 0);
    boldSign(static_cast<std::int16_t>(30 - shift), 55, QStringLiteral("+"));
    boldSign(static_cast<std::int16_t>(30 - shift), 90, QStringLiteral("-"));
    // V2's marks, swapped when it is reversed.
    const QString upperSign = aiding ? QStringLiteral("-") : QStringLiteral("+");
    const QString lowerSign = aiding ? QStringLiteral("+") : QStringLiteral("-");
    boldSign(static_cast<std::int16_t>(upperV2X + 13), 55, upperSign);
    boldSign(static_cast<std::int16_t>(upperV2X + 13), 90, lowerSign);
    for (const auto& [x, y] :
         {std::pair<int, int>{155, 40}, {155, 121}, {frameX, 40}, {frameX, 121}})
        draw::dotLarge(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::dotLarge(206, 40, Red);
    draw::dotLarge(360, 40, Red);
    for (const auto& [x, y] : {std::pair{380, 40}, {380, 121}, {150, 260}, {420, 180}, {420, 260}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    draw::text(40, 265, QStringLiteral("Equivalent circuit with V2 shorted."), RemarkText);
    // Rb's branch stands after R1's value, however long it is, its leads drawn out to it.
    draw::step(DrawResistorV, 150, 205, QStringLiteral("1"), Green, v.R1);
    const std::int16_t rbX = std::max<std::int16_t>(220, draw::afterLast(16));
    const int rbShift = rbX - 220;
    draw::macro(sourceX, 205,
                QStringLiteral("c0 u25 r%4 br60 r20 br60 r%1 d24 nl%2 bd56 l%3 u26")
                    .arg(1 + rbShift)
                    .arg(72 + rbShift)
                    .arg(170 + rbShift + shift)
                    .arg(30 + shift));
    draw::dot(rbX, 204, Black);
    draw::step(DrawResistorH, 75, 180, QStringLiteral("a"), LightBlue, v.Ra);
    draw::step(DrawResistorH, 150, 180, QString(), Red, TheoremConductorOhms);
    draw::step(DrawResistorV, rbX, 205, QStringLiteral("b"), LightRed, v.Rb);
    draw::text(static_cast<std::int16_t>(58 - shift), 245, v1Text, plainText(Cyan));
    draw::circle(0, sourceX, 220, 18, Black);
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(35 - shift), 220, 8, Cyan, 0);
    boldSign(static_cast<std::int16_t>(30 - shift), 195, QStringLiteral("+"));
    boldSign(static_cast<std::int16_t>(30 - shift), 230, QStringLiteral("-"));

    draw::text(340, 265, QStringLiteral("Equivalent circuit with V1 shorted."), RemarkText);
    // Ra's labels stand before R1's body (8 either side of x 420): a long value moves Ra
    // (usually at x 340) left, its leads drawn out to it.
    const int raShift = shiftPastLabels(340, QStringLiteral("a"), v.Ra, 420 - 8);
    draw::macro(v2SourceX, 205,
                QStringLiteral("c0 u25 l%1 bl50 l13 nd25 l15 bl65 l%3 d26 bd54 r%2 u26")
                    .arg(37 + v2Shift)
                    .arg(180 + v2Shift + raShift)
                    .arg(raShift));
    draw::step(DrawResistorH, 425, 180, QStringLiteral("b"), LightRed, v.Rb);
    draw::step(DrawResistorH, 340, 180, QString(), Red, TheoremConductorOhms);
    draw::step(DrawResistorV, 420, 205, QStringLiteral("1"), Green, v.R1);
    draw::step(DrawResistorV, static_cast<std::int16_t>(340 - raShift), 205, QStringLiteral("a"),
               LightBlue, v.Ra);
    draw::textRight(static_cast<std::int16_t>(512 + v2Shift), 245, v2Text, plainText(Brown));
    draw::circle(0, v2SourceX, 220, 18, Black);
    draw::step(DrawSineSymbol, static_cast<std::int16_t>(505 + v2Shift), 220, 8, Cyan, 0);
    boldSign(static_cast<std::int16_t>(v2SourceX + 13), 195, upperSign);
    boldSign(static_cast<std::int16_t>(v2SourceX + 13), 230, lowerSign);
}

namespace {

// The source's voltage arrow in a practical source's box: right of the source, its value in
// the arrow's gap, where the value fits before the box's right side. A longer value would run
// out of the box, whose right side is the source's terminals and whose top right holds the
// current arrow, so the arrow and its value stand left of the source instead, the box widened
// left to hold them. The box is drawn before the arrow; this says where its left side goes.
struct SourceVoltagePlace {
    QString text;
    std::int16_t sourceX = 0;
    std::int16_t arrowX = 0; // right of the source
    std::int16_t boxLeft = 0;
    std::int16_t boxRight = 0;

    bool fitsRight() const { return arrowX + draw::textWidth(text, plainText(Red)) + 4 < boxRight; }
    // Left of the source: clear of its symbol (26 wide at most), the value ending before it.
    std::int16_t leftArrowX() const { return static_cast<std::int16_t>(sourceX - 30); }
    std::int16_t leftBoxEdge() const {
        if (fitsRight())
            return boxLeft;
        const int valueLeft = leftArrowX() - 4 - draw::textWidth(text, plainText(Red));
        return static_cast<std::int16_t>(std::min<int>(boxLeft, valueLeft - 6));
    }
};

// The practical sources' boxes stand from 50 left of their source to 90 right of it, the
// voltage's arrow 30 right of it.
SourceVoltagePlace practicalSource(std::int16_t sourceX, float voltage) {
    return {.text = "Vs = " + FormatVoltage(voltage),
            .sourceX = sourceX,
            .arrowX = static_cast<std::int16_t>(sourceX + 30),
            .boxLeft = static_cast<std::int16_t>(sourceX - 50),
            .boxRight = static_cast<std::int16_t>(sourceX + 90)};
}

void drawSourceBox(const SourceVoltagePlace& place, std::int32_t fill) {
    const std::int16_t left = place.leftBoxEdge();
    const auto width = static_cast<float>(place.boxRight - left);
    draw::line(0, left, 10, 0, width, 180, fill, QStringLiteral("BF"));
    draw::line(0, left, 10, 0, width, 180, Black, QStringLiteral("B"));
}

void drawSourceVoltage(const SourceVoltagePlace& place) {
    if (place.fitsRight()) {
        draw::step(DrawVerticalLabelArrow, place.arrowX, 160, 20, Red, 0, place.text, 0, -1);
        return;
    }
    draw::step(DrawVerticalLabelArrow, place.leftArrowX(), 160, 20, Red, 0, QString(), 0, -1);
    // In the arrow's gap, as the label arrow sets its text.
    draw::textRight(static_cast<std::int16_t>(place.leftArrowX() - 4), 127, place.text,
                    plainText(Red));
}

} // namespace

// ---- practical sources ----

void CircuitTheorems::ConstantVoltageSource() {
    const Values& v = values;
    const TheoremVoltageSource s = theoremVoltageSource(v.V1, v.Rs, v.Rload);
    const SourceVoltagePlace source = practicalSource(150, v.V1);
    drawSourceBox(source, LightGreen);
    draw::macro(150, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    draw::step(DrawResistorV, 150, 50, QStringLiteral("s"), LightRed, v.Rs);
    draw::circle(0, 150, 136, 18, Black);
    draw::step(DrawSineSymbol, 135, 136, 8, Red, 0);
    draw::step(DrawResistorV, 350, 70, QStringLiteral("load"), LightBlue, v.Rload);
    draw::dotLarge(240, 25, Green);
    draw::dotLarge(240, 175, Green);
    draw::line(0, 355, 65, 0, 80, 0, Grey);
    draw::line(0, 355, 130, 0, 80, 0, Grey);
    draw::step(DrawVerticalLabelArrow, 440, 130, 25, LightRed, 0, FormatVoltage(s.loadVoltage), 0,
               -1);
    drawSourceVoltage(source);
    draw::step(DrawHorizontalLabelArrow, 255, 15, 60, Blue, FormatCurrent(s.loadCurrent), 0, -1);

    const TextStyle magenta = plainText(Magenta);
    const TextStyle blue = plainText(Blue);
    draw::fraction(220, 220, QStringLiteral("Short circuit current Is"), QStringLiteral("Vs"),
                   QStringLiteral("Rs"), magenta);
    textAfter(220, " = " + FormatCurrent(s.shortCircuitCurrent), magenta);
    draw::fraction(220, 250, "Iload = Is " + Times, QStringLiteral("Rs"),
                   QStringLiteral("Rs + Rload"), blue, draw::Equals::Hidden);
    textAfter(250, " = " + FormatCurrent(s.dividerCurrent), blue);
    draw::fraction(draw::afterLast(10), 250, QStringLiteral("or"), QStringLiteral("Vs"),
                   QStringLiteral("Rs + Rload"), blue, draw::Equals::Hidden);
    textAfter(250, " = " + FormatCurrent(s.loadCurrent), blue);
    draw::text(220, 275, "Vload = Rload × Iload = " + FormatVoltage(s.loadVoltage),
               plainText(LightRed));
    draw::text(220, 295,
               "Voltage appearing across Rs = Vs - Vload = " + FormatVoltage(s.sourceDrop),
               plainText(LightBlue));

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString shortText = FormatCurrent(s.shortCircuitCurrent);
    draw::fraction(10, 25, QStringLiteral("Short circuit current Is"), carried(v.V1, shortText),
                   carried(v.Rs, shortText), calc);
    textAfter(25, restatedEnding(s.shortCircuitCurrent, shortText), calc);
    const QString dividerText = FormatCurrent(s.dividerCurrent);
    const QString rsText = carried(v.Rs, dividerText);
    const QString rloadText = carried(v.Rload, dividerText);
    const QString shortCurrent =
        carriedToHold(s.shortCircuitCurrent, dividerText,
                      restatedNumber(s.dividerCurrent, dividerText), [&](double current) {
                          return current * ValueAsPrinted(rsText) /
                                 (ValueAsPrinted(rsText) + ValueAsPrinted(rloadText));
                      });
    draw::fraction(10, 55, "Iload = " + shortCurrent + " ×", rsText, rsText + " + " + rloadText,
                   calc, draw::Equals::Hidden);
    textAfter(55, restatedEnding(s.dividerCurrent, dividerText), calc);
    draw::text(10, 85, QStringLiteral("or"), calc);
    const QString loadText = FormatCurrent(s.loadCurrent);
    draw::fraction(10, 115, QStringLiteral("Iload"), carried(v.V1, loadText),
                   carried(v.Rs, loadText) + " + " + carried(v.Rload, loadText), calc);
    textAfter(115, restatedEnding(s.loadCurrent, loadText), calc);
    const QString vloadText = FormatVoltage(s.loadVoltage);
    const QString loadResistance = carried(v.Rload, vloadText);
    draw::text(10, 145,
               "Vload = " + loadResistance + " × " +
                   carriedToHold(
                       s.loadCurrent, vloadText, restatedNumber(s.loadVoltage, vloadText),
                       [&](double current) { return ValueAsPrinted(loadResistance) * current; }) +
                   restatedEnding(s.loadVoltage, vloadText),
               calc);
    const QString dropText = FormatVoltage(s.sourceDrop);
    draw::text(
        10, 175,
        "Voltage appearing across Rs = " + carriedTerm(vb::asShown(v.V1), s.sourceDrop, dropText) +
            " - " + carriedTerm(s.loadVoltage, s.sourceDrop, dropText) +
            restatedEnding(s.sourceDrop, dropText),
        calc);
}

void CircuitTheorems::ConstantCurrentGenerator() {
    const TheoremCurrentGenerator g = theoremCurrentGenerator(values.Is, values.Rp, values.Rload);
    values.Iload = g.loadCurrent;
    const Values& v = values;
    // Is stands right of its arrow where it fits before the generator's circles (x 185); a
    // longer one on the arrow's left, the box widened left to hold it.
    const QString is = "Is = " + FormatCurrent(v.Is);
    const int isWidth = draw::textWidth(is, plainText(Blue));
    const bool isRight = 110 + isWidth + 4 < 185;
    const int boxLeft = isRight ? 90 : std::min(90, 106 - isWidth - 6);
    const auto boxWidth = static_cast<float>(345 - boxLeft);
    draw::line(0, static_cast<float>(boxLeft), 10, 0, boxWidth, 140, LightCyan,
               QStringLiteral("BF"));
    draw::line(0, static_cast<float>(boxLeft), 10, 0, boxWidth, 140, Black, QStringLiteral("B"));
    draw::macro(200, 57, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    draw::circle(0, 200, 70, 15, Black);
    draw::circle(0, 200, 85, 15, Black);
    // Rp's value stands right of its resistor where it ends 4 units short of the panel's right
    // side (x 345, the output terminals' line); a longer one on a row of its own in the panel,
    // under the bottom wire, centred on Rp.
    const QString rpValue = FormatResistance(v.Rp);
    const TextStyle rpValueStyle = plainText(Green, 7);
    if (260 + 11 + draw::textWidth(rpValue, rpValueStyle) + 4 <= 345) {
        draw::step(DrawResistorV, 260, 50, QStringLiteral("p"), Green, v.Rp);
    } else {
        draw::step(DrawResistorVDouble, 260, 50, QStringLiteral("p"), Green, 0.0);
        draw::textCentred(260, 127, rpValue, rpValueStyle);
    }
    draw::macro(380, 32, QStringLiteral("c0 r100 d20 bd50 d20 l100"));
    draw::step(DrawResistorV, 480, 50, QStringLiteral("load"), LightRed, v.Rload);
    if (isRight) {
        draw::step(DrawVerticalLabelArrow, 110, 120, 33, Blue, 0, is, 0, -1);
    } else {
        draw::step(DrawVerticalLabelArrow, 110, 120, 33, Blue, 0, QString(), 0, -1);
        draw::textRight(106, 74, is, plainText(Blue));
    }
    draw::dotLarge(345, 32, LightMagenta);
    draw::dotLarge(345, 122, LightMagenta);
    draw::step(DrawVerticalLabelArrow, 360, 121, 36, Red, 0,
               "V = " + FormatVoltage(g.generatorVoltage), 0, -1);
    draw::dot(260, 32, Black);
    draw::dot(260, 122, Black);

    draw::fraction(20, 220, "V = Is " + Times, QStringLiteral("Rp × Rload"),
                   QStringLiteral("Rp + Rload"), plainText(Red), draw::Equals::Hidden);
    textAfter(220, " = " + FormatVoltage(g.generatorVoltage), plainText(Red));
    draw::fraction(20, 250, QStringLiteral("Iload"), QStringLiteral("V"), QStringLiteral("Rload"),
                   plainText(LightRed));
    textAfter(250, " = " + FormatCurrent(g.loadCurrent), plainText(LightRed));
    draw::fraction(20, 280, QStringLiteral("IRp"), QStringLiteral("V"), QStringLiteral("Rp"),
                   plainText(Green));
    textAfter(280, " = " + FormatCurrent(g.rpCurrent), plainText(Green));
    draw::text(270, 220, "Open circuit current = " + FormatCurrent(v.Is), plainText(Cyan));
    draw::text(270, 250,
               "Total generator current Is = IRp + Iload = " + FormatCurrent(g.totalCurrent),
               plainText(Brown));

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString vText = FormatVoltage(g.generatorVoltage);
    draw::fraction(10, 25, "V = " + carried(v.Is, vText) + " ×",
                   carried(v.Rp, vText) + " × " + carried(v.Rload, vText),
                   carried(v.Rp, vText) + " + " + carried(v.Rload, vText), calc,
                   draw::Equals::Hidden);
    textAfter(25, restatedEnding(g.generatorVoltage, vText), calc);
    const QString loadText = FormatCurrent(g.loadCurrent);
    const QString loadNumber = restatedNumber(g.loadCurrent, loadText);
    const QString rloadText = carried(v.Rload, loadText);
    draw::fraction(10, 65, QStringLiteral("Iload"),
                   carriedToHold(g.generatorVoltage, loadNumber, loadNumber,
                                 [&](double volts) { return volts / ValueAsPrinted(rloadText); }),
                   rloadText, calc);
    textAfter(65, restatedEnding(g.loadCurrent, loadText), calc);
    const QString rpText = FormatCurrent(g.rpCurrent);
    const QString rpResistance = carried(v.Rp, rpText);
    draw::fraction(
        10, 105, QStringLiteral("IRp"),
        carriedToHold(g.generatorVoltage, rpText, restatedNumber(g.rpCurrent, rpText),
                      [&](double volts) { return volts / ValueAsPrinted(rpResistance); }),
        rpResistance, calc);
    textAfter(105, restatedEnding(g.rpCurrent, rpText), calc);
    const QString totalText = FormatCurrent(g.totalCurrent);
    draw::text(
        10, 140,
        "Total generator current Is = " + carriedTerm(g.rpCurrent, g.totalCurrent, totalText) +
            " + " + carriedTerm(g.loadCurrent, g.totalCurrent, totalText) +
            restatedEnding(g.totalCurrent, totalText),
        calc);
}

// ---- Thévenin and Norton ----

// The Thévenin source's voltage arrow, left of the source (its circle starts at x 283). The
// value stands in the arrow's gap where it fits before the circle; a longer one stands above
// the arrow's head, in the box's free top-left corner, and the arrow is drawn whole.
namespace {
void drawSourceVoltageArrow(const QString& voltage) {
    const TextStyle style = plainText(Red);
    if (240 + draw::textWidth(voltage, style) < 280) {
        draw::step(DrawVerticalLabelArrow, 240, 300, 20, Red, 0, voltage, 0, -1);
        return;
    }
    draw::line(0, 240, 300, 0, 0, -55, Red);
    draw::step(DrawArrowUp, 240, 245, Red, 7);
    draw::text(224, 229, voltage, style);
}
} // namespace

void CircuitTheorems::Thevenin1() {
    const TheoremDividerThevenin t =
        theoremDividerThevenin(values.V1, values.R1, values.R2, values.Iload);
    const Values& v = values;
    draw::macro(50, 10, QStringLiteral("R80 D20 bd100 D20 L80 "));
    draw::step(DrawResistorV, 130, 30, QStringLiteral("1"), Green, v.R1);
    draw::step(DrawResistorV, 130, 80, QStringLiteral("2"), Brown, v.R2);
    // The output leads and Vout's arrow stand after R2's value, however long it is.
    const std::int16_t voutX = std::max<std::int16_t>(199, draw::afterLast(8));
    draw::macro(135, 85, QStringLiteral("c4 r%1 bd65 l%1").arg(voutX - 139));
    // Vin stands right of its arrow where it fits before the resistors' wire (x 122); a longer
    // one on the arrow's free left side.
    const QString vin = FormatVoltage(v.V1);
    if (48 + draw::textWidth(vin, plainText(Magenta)) + 4 < 122) {
        draw::step(DrawVerticalLabelArrow, 48, 150, 62, Magenta, 0, vin, 0, -1);
    } else {
        draw::step(DrawVerticalLabelArrow, 48, 150, 62, Magenta, 0, QString(), 0, -1);
        draw::textRight(44, 75, vin, plainText(Magenta));
    }
    const QString vout = FormatVoltage(t.vout);
    draw::step(DrawVerticalLabelArrow, voutX, 150, 24, Red, 0, vout, 0, -1);
    draw::text(50, 160, QStringLiteral("Voltage divider without load."), RemarkText);
    // The equivalent circuit (its R1 usually at x 300) stands right of a long Vout; R2's branch
    // moves right of a long R1 value, and the output arrow right of R2's value.
    const auto shift = static_cast<std::int16_t>(
        std::max(0, voutX + draw::textWidth(vout, plainText(Red)) + 6 - 300));
    const auto r1X = static_cast<std::int16_t>(300 + shift);
    const auto junctionX = static_cast<std::int16_t>(335 + shift);
    draw::step(DrawResistorV, r1X, 55, QStringLiteral("1"), Green, v.R1);
    const std::int16_t r2X = std::max(static_cast<std::int16_t>(370 + shift), draw::afterLast(16));
    draw::macro(junctionX, 20,
                QStringLiteral("c0 d25 l35 d10 bd56 d10 r35 nd25 r%1 u11 bu55 u10 l%1")
                    .arg(r2X - junctionX));
    draw::step(DrawResistorV, r2X, 55, QStringLiteral("2"), Brown, v.R2);
    const std::int16_t equivalentVoutX =
        std::max(static_cast<std::int16_t>(440 + shift), draw::afterLast(8));
    draw::text(300, 152, QStringLiteral("Equivalent circuit with input shorted "), RemarkText);
    richText(300, 164, "Rsub(TH) " + Thev + " equivalent impedance.", LightRed);
    richText(300, 176, "Vsub(TH) " + Thev + " equivalent voltage.", Cyan);
    draw::line(0, junctionX + 5, 20, 0, equivalentVoutX - junctionX - 8, 0, Grey);
    draw::line(0, junctionX + 5, 147, 0, equivalentVoutX - junctionX - 8, 0, Grey);
    draw::step(DrawVerticalLabelArrow, equivalentVoutX, 147, 55, Red, 0, vout, 0, -1);
    draw::macro(430, 245, QStringLiteral("c0 l45 bl55 l30 d17 bd27 d17 r130"));
    draw::circle(0, 300, 275, 17, Black);
    draw::step(DrawSineSymbol, 285, 275, 6, Cyan, 0);
    draw::step(DrawResistorH, 320, 245, QStringLiteral("sub(TH)"), LightRed, t.rth);
    draw::circle(0, 434, 245, 4, Black);
    draw::circle(0, 434, 305, 4, Black);
    draw::line(0, 220, 225, 0, 190, 90, Grey, QStringLiteral("B"));
    draw::dotLarge(410, 245, Grey);
    draw::dotLarge(410, 306, Grey);
    draw::dot(junctionX, 45, Black);
    draw::dot(junctionX, 121, Black);
    drawSourceVoltageArrow(FormatVoltage(t.vout));
    // The load voltage stands right of its arrow at the terminals (x 434): a long one moves the
    // load (usually at x 510, its body 8 either side) right, 4 clear of it, its leads drawn out.
    // It is the load's, in the load's colour: the Thévenin voltage is the source's.
    const QString vload = FormatVoltage(t.vload);
    const auto loadX = static_cast<std::int16_t>(
        std::max(510, 434 + draw::textWidth(vload, plainText(LightBlue)) + 4 + 8));
    draw::macro(438, 245, QStringLiteral("c0 r%1 d10 bd40 d10 l%1").arg(loadX - 438));
    // The arrow grows to hold a long current in its gap, from its usual start.
    const QString iload = "Iload = " + FormatCurrent(v.Iload);
    const auto iloadHalf =
        static_cast<std::int16_t>(std::max(60, draw::textWidth(iload, plainText(Blue)) / 2 + 12));
    draw::step(DrawHorizontalLabelArrow, 420, 230, iloadHalf, Blue, iload, 0, -1);
    // A load current beyond what the source can push through Rth leaves a negative voltage
    // across the load: no load can be driven that way.
    if (t.vload < 0)
        warnAfterRedraw(QStringLiteral("Your inputs have produced a negative load voltage: the "
                                       "circuit cannot drive this load current."),
                        QStringLiteral("Circuit results error."));
    draw::step(DrawVerticalLabelArrow, 434, 300, 18, LightBlue, 0, vload, 0, -1);
    // The load that draws Iload; no current gives an infinite load, and a load that would have
    // to drive current against its own voltage has no value to show.
    values.Rload = singleOrInfinity(t.rload);
    const bool loadPossible = !std::isnan(t.rload);
    // A load beyond a Single's range is labelled with its value (2.857143E+59R).
    if (loadPossible && !fitsSingle(t.rload))
        draw::step(DrawResistorVDouble, loadX, 248, QStringLiteral("load"), LightBlue, t.rload);
    else
        draw::step(DrawResistorV, loadX, 248, QStringLiteral("load"), LightBlue,
                   loadPossible ? v.Rload : 0.0f);
    draw::text(155, 270, Thev, RemarkText);
    draw::text(155, 282, QStringLiteral("equivalent"), RemarkText);
    draw::text(155, 294, QStringLiteral("circuit."), RemarkText);

    draw::fraction(-20, 200, "Vout = Vin " + Times, QStringLiteral("R2"), QStringLiteral("R1 + R2"),
                   plainText(Red), draw::Equals::Hidden);
    textAfter(200, " = " + FormatVoltage(t.vout), plainText(Red));
    draw::fraction(300, 200, QStringLiteral("Rsub(TH)"), QStringLiteral("R1 × R2"),
                   QStringLiteral("R1 + R2"), plainText(LightRed));
    textAfter(200, " = " + FormatResistance(t.rth), plainText(LightRed));
    richText(-20, 230, QStringLiteral("Vsub(load) = Vout - (Iload ×"), LightBlue);
    // A text with markup leaves its end with the offset added: the rest follows straight on.
    // The equivalent circuit's box starts at x 220: a load voltage too long to end before it
    // is left to the terminals' arrow and the calculations.
    const auto formulaRest = static_cast<std::int16_t>(draw::afterLast(-XOffset));
    const QString loadEnding = " = " + FormatVoltage(t.vload);
    const int restWidth =
        draw::textWidth(QStringLiteral(" RTH)") + loadEnding, plainText(LightBlue));
    constexpr int EquivalentBoxLeft = 220;
    constexpr int Gap = 4;
    const bool endingFits = formulaRest + restWidth < EquivalentBoxLeft - Gap;
    richText(formulaRest, 230, " Rsub(TH))" + (endingFits ? loadEnding : QString()), LightBlue);
    richText(30, 255, QStringLiteral("Vsub(load)"), LightBlue);
    draw::fraction(-20, 265, QStringLiteral("Rload"), QString(), QStringLiteral("Iload"),
                   plainText(LightBlue));
    // A load too long to show before the equivalent circuit's caption goes on the next row. One
    // that would drive current against its own voltage is said to be no load, as the
    // calculations say, rather than given as a value.
    const QString load = loadPossible ? " = " + FormatResistance(t.rload)
                                      : QStringLiteral(" is no load (negative).");
    if (draw::afterLast(10) + draw::textWidth(load, plainText(LightBlue)) < 150)
        textAfter(265, load, plainText(LightBlue));
    else
        draw::text(10, 290, load, plainText(LightBlue));

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString voutText = FormatVoltage(t.vout);
    draw::fraction(10, 25, "Vout = " + carried(v.V1, voutText) + " ×", carried(v.R2, voutText),
                   carried(v.R1, voutText) + " + " + carried(v.R2, voutText), calc,
                   draw::Equals::Hidden);
    textAfter(25, restatedEnding(t.vout, voutText), calc);
    const QString rthText = FormatResistance(t.rth);
    draw::fraction(10, 55, QStringLiteral("Rsub(TH)"),
                   carried(v.R1, rthText) + " × " + carried(v.R2, rthText),
                   carried(v.R1, rthText) + " + " + carried(v.R2, rthText), calc);
    textAfter(55, restatedEnding(t.rth, rthText), calc);
    const QString vloadText = FormatVoltage(t.vload);
    // Vout less a small drop: the terms carry the figures that give Vth as printed, and where
    // none do (Vth worked from the stored Vout), Vth is restated as the printed terms give it.
    const double loadCurrent = vb::asShown(v.Iload);
    const auto term = [&](double value, int more) {
        return operandRoundedToFigures(value,
                                       FiguresOfCarriedTerm(value, t.vload, vloadText) + 1 + more);
    };
    const auto workedVload = [&](int more) {
        return ValueAsPrinted(term(t.vout, more)) -
               ValueAsPrinted(term(loadCurrent, more)) * ValueAsPrinted(term(t.rth, more));
    };
    QString vloadRestated = restatedNumber(t.vload, vloadText);
    int more = figuresThatGive(vloadRestated, 0, workedVload);
    if (more == MostCarriedFigures) {
        more = 0;
        vloadRestated = restatedNumber(workedVload(0), vloadText);
    }
    richText(10, 85,
             "Vsub(load) = " + term(t.vout, more) + " - (" + term(loadCurrent, more) + " × " +
                 term(t.rth, more) + ") = " + vloadRestated + " = " + vloadText,
             LightBlue);
    // The load's restated number, not its unit text, sets the figures: "= 1428.57 = 1.43k",
    // "= 0.999 = 1R".
    const QString rloadText = restatedNumber(t.rload, FormatResistance(t.rload));
    const QString iloadText = carried(v.Iload, rloadText);
    // With no load to work out, nothing to hold: Vth as the page carries it.
    const QString vloadOperand =
        loadPossible
            ? carriedToHold(t.vload, rloadText, rloadText,
                            [&](double volts) { return volts / ValueAsPrinted(iloadText); })
            : carried(t.vload, rloadText);
    draw::fraction(10, 115, QStringLiteral("Rload"), vloadOperand, iloadText, calc);
    // A load that would drive current against its own voltage is no resistor: said in words,
    // not set equal to a value.
    textAfter(115,
              loadPossible ? restatedEnding(t.rload, FormatResistance(t.rload))
                           : QStringLiteral("is no load, as it would be a negative resistance."),
              calc);
}

void CircuitTheorems::Thevenin2() {
    const Values& v = values;
    const TheoremGeneratorThevenin t = theoremGeneratorThevenin(v.V1, v.Rs, v.R1, v.R2);
    // The output terminals and the load (usually at 434 and 510) stand right of R1's value,
    // with room for Vth centred on its arrow between them.
    const QString vth = FormatVoltage(t.vth);
    const int r1ValueEnd = 331 + draw::textWidth(FormatResistance(v.R1), plainText(Black, 7));
    const auto shift = static_cast<std::int16_t>(
        std::max(0, r1ValueEnd + 4 + draw::textWidth(vth, plainText(Cyan)) / 2 - 434));
    const auto terminalsX = static_cast<std::int16_t>(434 + shift);
    draw::macro(260, 35,
                QStringLiteral("c0 l45 bl55 l30 d16 bd29 d16 r190 nu10 r%1 bu61 l%2 bl55 l35 nd10 "
                               "l70")
                    .arg(110 + shift)
                    .arg(20 + shift));
    draw::circle(0, 130, 65, 18, Black);
    draw::step(DrawSineSymbol, 115, 65, 8, Red, 0);
    draw::step(DrawResistorH, 150, 35, QStringLiteral("s"), LightRed, v.Rs);
    draw::circle(0, terminalsX, 35, 4, Black);
    draw::circle(0, terminalsX, 96, 4, Black);
    // The generator's voltage is centred on its arrow where it fits between the box and the
    // source; a longer one ends just left of the arrow, the box widened to the left to hold it.
    const QString generator = FormatVoltage(v.V1);
    const int generatorWidth = draw::textWidth(generator, plainText(Red));
    const bool centred = 90 - generatorWidth / 2 > 72 && 90 + generatorWidth / 2 < 110;
    const int boxLeft = centred ? 70 : std::min(70, 86 - generatorWidth - 6);
    draw::line(0, static_cast<float>(boxLeft), 15, 0, static_cast<float>(260 - boxLeft), 100, Grey,
               QStringLiteral("B"));
    draw::dotLarge(260, 35, Grey);
    draw::dotLarge(260, 96, Grey);
    draw::step(DrawResistorV, 320, 38, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorH, 345, 35, QStringLiteral("2"), LightRed, v.R2);
    draw::step(DrawResistorV, static_cast<std::int16_t>(510 + shift), 38, QStringLiteral("load"),
               LightBlue, 0.0f);
    if (centred) {
        draw::step(DrawVerticalLabelArrow, 90, 90, 20, Red, -1, generator, 0, -1);
    } else {
        draw::step(DrawVerticalLabelArrow, 90, 90, 20, Red, -1, QString(), 0, -1);
        draw::textRight(86, 57, generator, plainText(Red));
    }
    draw::macro(static_cast<std::int16_t>(438 + shift), 35,
                QStringLiteral("y2 c7 r72 d10 bd40 d10 l72"));
    draw::step(DrawVerticalLabelArrow, terminalsX, 91, 18, Cyan, -1, vth, 0, -1);
    richText(330, 100, Thev + "'s equivalent voltage Vsub(TH)", Cyan);
    draw::text(120, 102, QStringLiteral("Generator."), RemarkText);
    // Rint's labels stand between it and R1 (usually at x 320, its body 8 either side): a long
    // value moves R1 and everything right of it further right.
    const auto middleShift = static_cast<std::int16_t>(
        std::max(0, 241 + StandingResistorLabelWidth(QStringLiteral("int"), v.Rs) + 4 + 8 - 320));
    const auto middleR1X = static_cast<std::int16_t>(320 + middleShift);
    const auto middleTerminalsX = static_cast<std::int16_t>(434 + middleShift);
    draw::macro(
        230, 138,
        QStringLiteral("c0 u3 r%1 nd10 r30 br60 r20 bd61 l110 nu10 l%1 u3").arg(90 + middleShift));
    draw::step(DrawResistorV, 230, 138, QStringLiteral("int"), LightRed, v.Rs);
    draw::circle(0, middleTerminalsX, 135, 4, Black);
    draw::circle(0, middleTerminalsX, 196, 4, Black);
    draw::step(DrawResistorV, middleR1X, 138, QStringLiteral("1"), LightBlue, v.R1);
    draw::step(DrawResistorH, static_cast<std::int16_t>(345 + middleShift), 135,
               QStringLiteral("2"), LightRed, v.R2);
    draw::step(DrawHorizontalLabelArrow, static_cast<float>(430 + middleShift), 168, 50, Magenta,
               FormatResistance(t.rth), -1, 0);
    richText(230, 200, Thev + "'s equivalent resistance Rsub(TH)", Magenta);
    draw::macro(430, 235, QStringLiteral("c0 l120 bl55 l25 d16 bd29 d16 r200"));
    draw::circle(0, 434, 235, 4, Black);
    draw::circle(0, 434, 296, 4, Black);
    draw::step(DrawResistorH, 245, 235, QStringLiteral("sub(TH)"), Magenta, t.rth);
    draw::text(230, 300, QStringLiteral("Equivalent generator source."), plainText(Blue));
    draw::line(0, 142, 235, 0, 85, 0, ButtonFace);
    draw::line(0, 142, 295, 0, 85, 0, ButtonFace);
    draw::step(DrawVerticalLabelArrow, 140, 295, 22, Cyan, -1, FormatVoltage(t.vth), 0, -1);
    draw::circle(0, 230, 265, 18, Black);
    draw::step(DrawSineSymbol, 215, 265, 8, Cyan, 0);
    draw::macro(438, 235, QStringLiteral("c0 r72 d10 bd40 d10 l72"));
    draw::step(DrawResistorV, 510, 238, QStringLiteral("load"), LightBlue, 0.0f);
    for (const std::int16_t y : {35, 96})
        draw::dot(320, y, Black);
    for (const std::int16_t y : {135, 196})
        draw::dot(middleR1X, y, Black);

    draw::fraction(-10, 160, "Vsub(TH) = V " + Times, QStringLiteral("R1"),
                   QStringLiteral("Rs + R1"), plainText(Cyan), draw::Equals::Hidden);
    textAfter(160, " = " + FormatVoltage(t.vth), plainText(Cyan));
    draw::fraction(-10, 200, QStringLiteral("Rsub(TH)"), QStringLiteral("Rs × R1"),
                   QStringLiteral("Rs + R1"), plainText(Magenta));
    textAfter(200, " + R2 = " + FormatResistance(t.rth), plainText(Magenta));

    useCalcbox();
    const TextStyle calc = CalculationText;
    draw::fraction(10, 25, "Vsub(TH) = " + fv(v.V1) + " ×", fv(v.R1),
                   fv(v.Rs) + " + " + vb::CStr(v.R1), calc, draw::Equals::Hidden);
    textAfter(25, restatedEnding(t.vth, FormatVoltage(t.vth)), calc);
    draw::fraction(10, 70, QStringLiteral("Rsub(TH)"), fv(v.Rs) + " × " + fv(v.R1),
                   fv(v.Rs) + " + " + vb::CStr(v.R1), calc);
    textAfter(70, " + " + fv(v.R2) + restatedEnding(t.rth, FormatResistance(t.rth)), calc);
}

// The voltage across e-f stands right of its arrow. When it would reach the load it is centred
// on the arrow, and when that would run over Rn's value it starts just past that value, the
// load (usually at x 520) moved right to stay clear of it.
namespace {

struct LoadVoltagePlace {
    enum class Side { Right, Centred, AfterRn };
    Side side = Side::Right;
    std::int16_t textX = 0; // the text's start, for AfterRn
    std::int16_t loadX = 520;
};

LoadVoltagePlace placeLoadVoltage(const TheoremNorton& n) {
    constexpr int ArrowX = 446;
    constexpr int LoadLabels = 515;
    const int width = draw::textWidth(FormatVoltage(n.vef), plainText(Grey));
    if (ArrowX + width <= LoadLabels)
        return {};
    // Rn's value is printed small, from x 371, beside its resistor at x 360.
    const QString rnValue = n.rn == 0 ? QString() : FormatResistance(n.rn);
    const int rnValueEnd = 371 + draw::textWidth(rnValue, plainText(Black, 7)) + 3;
    if (ArrowX - width / 2 >= rnValueEnd)
        return {.side = LoadVoltagePlace::Side::Centred};
    // 4 clear of the load's body, which is 8 either side of it.
    return {.side = LoadVoltagePlace::Side::AfterRn,
            .textX = static_cast<std::int16_t>(rnValueEnd),
            .loadX = static_cast<std::int16_t>(std::max(520, rnValueEnd + width + 4 + 8))};
}

void drawLoadVoltage(const TheoremNorton& n, const LoadVoltagePlace& place) {
    constexpr std::int16_t ArrowX = 446;
    const QString vef = FormatVoltage(n.vef);
    switch (place.side) {
    case LoadVoltagePlace::Side::Right:
        draw::step(DrawVerticalLabelArrow, ArrowX, 298, 34, Grey, 0, vef, 0, -1);
        return;
    case LoadVoltagePlace::Side::Centred:
        draw::step(DrawVerticalLabelArrow, ArrowX, 298, 34, Grey, -1, vef, 0, -1);
        return;
    case LoadVoltagePlace::Side::AfterRn:
        draw::step(DrawVerticalLabelArrow, ArrowX, 298, 34, Grey, 0, QString(), 0, -1);
        draw::richText(place.textX, 251, vef, plainText(Grey));
        return;
    }
}

// A terminal on the Norton circuit's top wire is named under the wire, or above it when the
// value of the level resistor drawn from resistorX beside it would come within 2 units of the
// name.
void markTopTerminal(int x, const QString& name, int resistorX, const QString& value) {
    constexpr int Gap = 2;
    // DrawResistorH centres its value 37 units right of where the resistor starts.
    const int valueCentre = resistorX + 37;
    const int halfValue = draw::textWidth(value, plainText(Black, 7)) / 2;
    const int nameEnd = x + draw::textWidth(name, plainText(Grey));
    const bool underTheWire =
        valueCentre - halfValue > nameEnd + Gap || valueCentre + halfValue + Gap < x;
    draw::text(static_cast<std::int16_t>(x), underTheWire ? 42 : 27, name, plainText(Grey));
}

} // namespace

void CircuitTheorems::NortonTheorem() {
    const TheoremNorton n = theoremNorton(values.V1, values.R1, values.R2, values.R3, values.Rload);
    values.Iload = n.loadCurrent;
    const Values& v = values;
    draw::step(DrawResistorH, 85, 40, QStringLiteral("1"), Magenta, v.R1);
    draw::step(DrawResistorH, 325, 40, QStringLiteral("3"), LightBlue, v.R3);
    // Vin stands right of its arrow (x 80): a long one moves R2 (usually at x 188, its body 8
    // either side) right, 4 clear of it.
    const QString vin = "Vin = " + FormatVoltage(v.V1);
    const auto r2X =
        static_cast<std::int16_t>(std::max(188, 80 + draw::textWidth(vin, plainText(Red)) + 4 + 8));
    draw::step(DrawResistorV, r2X, 55, QStringLiteral("2"), Green, v.R2);
    // The Thévenin voltage's arrow stands after R2's value, however long it is.
    const std::int16_t vthX = std::max<std::int16_t>(260, draw::afterLast(16));
    draw::circle(0, 50, 85, 18, Black);
    draw::step(DrawSineSymbol, 35, 85, 8, Red, 0);
    draw::macro(50, 70,
                QStringLiteral("c0 u30 r40 br51 r%1 nd20 r%2 br50 r35 bd90 l%3 nu20 l%4 u30")
                    .arg(r2X - 141)
                    .arg(333 - r2X)
                    .arg(418 - r2X)
                    .arg(r2X - 51));
    richText(200, 190, QStringLiteral("Note: Rn is Rsub(TH)"), Black);
    draw::step(DrawVerticalLabelArrow, 80, 130, 37, Red, 0, vin, 0, -1);
    draw::step(DrawHorizontalLabelArrow, 53, 15, 60, Blue, "I = " + FormatCurrent(n.supplyCurrent),
               0, -1);
    draw::step(DrawHorizontalLabelArrow, 303, 15, 65, LightRed, "In = " + FormatCurrent(n.in), 0,
               -1);
    draw::macro(416, 40, QStringLiteral("y2 c8 r100 d90 l100"));
    draw::text(525, 70, QStringLiteral("Short"), plainText(Grey));
    draw::text(525, 82, QStringLiteral("circuit."), plainText(Grey));
    markTopTerminal(86, QStringLiteral("a"), 85, FormatResistance(v.R1));
    draw::text(86, 118, QStringLiteral("b"), plainText(Grey));
    markTopTerminal(400, QStringLiteral("c"), 325, FormatResistance(v.R3));
    draw::text(400, 118, QStringLiteral("d"), plainText(Grey));
    draw::dotLarge(416, 40, LightMagenta);
    draw::dotLarge(416, 130, LightMagenta);
    draw::step(DrawVerticalLabelArrow, vthX, 126, 34, Cyan, 0, "Vsub(TH) = " + FormatVoltage(n.vth),
               0, -1);
    draw::macro(300, 237, QStringLiteral("c0 u25 r60 nd25 r120 bd90 l120 nu25 l60 u25"));
    draw::circle(0, 300, 250, 15, Black);
    draw::circle(0, 300, 265, 15, Black);
    draw::step(DrawResistorV, 360, 230, QStringLiteral("n"), Black, n.rn);
    const LoadVoltagePlace loadVoltage = placeLoadVoltage(n);
    draw::macro(480, 212, QStringLiteral("c0 r%1 d20 bd50 d20 l%1").arg(loadVoltage.loadX - 480));
    draw::step(DrawResistorV, loadVoltage.loadX, 230, QStringLiteral("load"), Grey, v.Rload);
    draw::step(DrawVerticalLabelArrow, 245, 300, 33, LightRed, -1,
               "Isub(n) = " + FormatCurrent(n.in), 0, -1);
    draw::text(320, 305, QStringLiteral("Norton equivalent circuit."), RemarkText);
    draw::dotLarge(446, 212, LightMagenta);
    draw::dotLarge(446, 302, LightMagenta);
    draw::text(430, 214, QStringLiteral("e"), plainText(Grey));
    draw::text(430, 290, QStringLiteral("f"), plainText(Grey));
    drawLoadVoltage(n, loadVoltage);
    for (const auto& [x, y] : {std::pair<int, int>{r2X, 40}, {r2X, 130}, {360, 212}, {360, 302}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    const auto result = [](std::int16_t x, std::int16_t y, const QString& label,
                           const QString& numerator, const QString& denominator,
                           draw::Equals equals, const QString& rest, std::int32_t colour) {
        draw::fraction(x, y, label, numerator, denominator, plainText(colour), equals);
        textAfter(y, rest, plainText(colour));
    };
    const auto hidden = draw::Equals::Hidden;
    const auto shown = draw::Equals::Shown;
    result(-20, 150, "Requiv (ab) = R1 + ", "R2 × R3", "R2 + R3", hidden,
           " = " + FormatResistance(n.requiv), Grey);
    result(-20, 180, "I", "Vin", "Requiv", shown, " = " + FormatCurrent(n.supplyCurrent), Blue);
    result(-20, 210, "In = I ×", "R2", "R2 + R3", hidden, " = " + FormatCurrent(n.in), LightRed);
    result(300, 150, Thev + " Vsub(TH) = Vin ×", "R2", "R1 + R2", hidden,
           " = " + FormatVoltage(n.vth), Cyan);
    result(300, 180, Thev + " Rsub(TH) = ", "R1 × R2", "R1 + R2", hidden,
           "+ R3 = " + FormatResistance(n.rn), Grey);
    draw::fraction(-20, 240, "V(ef) = In ×", "Rn × Rload", "Rn + Rload", plainText(Grey), hidden);
    draw::text(10, 265, " = " + FormatVoltage(n.vef), plainText(Grey));
    result(-20, 290, "Iload", "V(ef)", "Rload", shown, " = " + FormatCurrent(n.loadCurrent), Brown);

    useCalcbox();
    const auto line = [](std::int16_t y, const QString& label, const QString& numerator,
                         const QString& denominator, draw::Equals equals, const QString& rest) {
        draw::fraction(10, y, label, numerator, denominator, CalculationText, equals);
        textAfter(y, rest, CalculationText);
    };
    line(25, "Requiv (ab) = " + fv(v.R1) + " + ", fv(v.R2) + " × " + fv(v.R3),
         fv(v.R2) + " + " + fv(v.R3), hidden, restatedEnding(n.requiv, FormatResistance(n.requiv)));
    line(55, "I", fv(v.V1), fv(n.requiv), shown,
         restatedEnding(n.supplyCurrent, FormatCurrent(n.supplyCurrent)));
    // Carried results show the figures of the restated number each line ends on.
    const QString inNumber = restatedNumber(n.in, FormatCurrent(n.in));
    const QString vefNumber = restatedNumber(n.vef, FormatVoltage(n.vef));
    const double r2Share =
        ValueAsPrinted(fv(v.R2)) / (ValueAsPrinted(fv(v.R2)) + ValueAsPrinted(fv(v.R3)));
    line(85,
         "In = " +
             carriedToHold(n.supplyCurrent, inNumber, inNumber,
                           [&](double current) { return current * r2Share; }) +
             " ×",
         fv(v.R2), fv(v.R2) + " + " + fv(v.R3), hidden, restatedEnding(n.in, FormatCurrent(n.in)));
    line(115, Thev + " Vsub(TH) = " + fv(v.V1) + " ×", fv(v.R2), fv(v.R1) + " + " + fv(v.R2),
         hidden, restatedEnding(n.vth, FormatVoltage(n.vth)));
    line(150, Thev + " Rsub(TH) = ", fv(v.R1) + " × " + fv(v.R2), fv(v.R1) + " + " + fv(v.R2),
         hidden, " + " + fv(v.R3) + restatedEnding(n.rn, FormatResistance(n.rn)));
    const QString rnText = carried(n.rn, vefNumber);
    const double rload = ValueAsPrinted(fv(v.Rload));
    const double rnParallelLoad = ValueAsPrinted(rnText) * rload / (ValueAsPrinted(rnText) + rload);
    line(185,
         "V(ef) = " +
             carriedToHold(n.in, vefNumber, vefNumber,
                           [&](double current) { return current * rnParallelLoad; }) +
             " ×",
         rnText + " × " + fv(v.Rload), rnText + " + " + fv(v.Rload), hidden,
         restatedEnding(n.vef, FormatVoltage(n.vef)));
    const QString loadText = FormatCurrent(n.loadCurrent);
    line(220, "Iload",
         carriedToHold(n.vef, loadText, restatedNumber(n.loadCurrent, loadText),
                       [&](double volts) { return volts / rload; }),
         fv(v.Rload), shown, restatedEnding(n.loadCurrent, loadText));
}

// ---- maximum power transfer ----

void CircuitTheorems::MaximumPowerTransfer() {
    const Values& v = values;
    const TheoremPowerTransfer t = theoremPowerTransfer(v.V1, v.Rs, v.Rload);
    const SourceVoltagePlace source = practicalSource(200, v.V1);
    drawSourceBox(source, Yellow);
    draw::macro(200, 120, QStringLiteral("c0 u20 bu50 u25 r200 d50 bd50 d50 l200 u25"));
    draw::step(DrawResistorV, 200, 50, QStringLiteral("s"), LightRed, v.Rs);
    draw::step(DrawBattery, 200, 121, 3, -1);
    draw::text(115, 200, Thev + "'s equivalent voltage source", RemarkText);
    draw::step(DrawResistorV, 400, 70, QStringLiteral("load"), LightBlue, v.Rload);
    draw::dotLarge(290, 25, Green);
    draw::dotLarge(290, 175, Green);
    drawSourceVoltage(source);
    draw::step(DrawHorizontalLabelArrow, 305, 15, 60, Blue, FormatCurrent(t.current), 0, -1);

    draw::fraction(10, 230, QStringLiteral("I"), QStringLiteral("Vs"), QStringLiteral("Rs + RL"),
                   plainText(Blue));
    textAfter(230, " = " + FormatCurrent(t.current), plainText(Blue));
    draw::text(10, 260, "Actual Power transfer = I" + Squared + " × RL", plainText(LightBlue));
    textAfter(260, " = " + FormatPower(t.power), plainText(LightBlue));
    draw::fraction(300, 230, QStringLiteral("Imax"), QStringLiteral("Vs"), QStringLiteral("Rs"),
                   plainText(Red));
    textAfter(230, " = " + FormatCurrent(t.maximumCurrent), plainText(Red));
    textAfter(230, QStringLiteral("(when Rload = 0)"), plainText(Grey));
    // The most any load can draw, when it matches Rs and takes half the source voltage.
    draw::fraction(300, 265, QStringLiteral("Max Available Power"), "Vs" + Squared,
                   QStringLiteral("4 × Rs"), plainText(Magenta));
    const std::int16_t resultX = draw::afterLast(10);
    textAfter(265, " = " + FormatPower(t.maximumPower), plainText(Magenta));
    // Under the result when a long power leaves no room for it on the row.
    const QString matched = QStringLiteral("(when Rload = Rs)");
    if (draw::afterLast(10) + draw::textWidth(matched, plainText(Grey)) < draw::rightEdge())
        textAfter(265, matched, plainText(Grey));
    else
        draw::text(resultX, 290, matched, plainText(Grey));

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString currentText = FormatCurrent(t.current);
    draw::fraction(10, 25, QStringLiteral("I"), carried(v.V1, currentText),
                   carried(v.Rs, currentText) + " + " + carried(v.Rload, currentText), calc);
    textAfter(25, restatedEnding(t.current, currentText), calc);
    const QString powerText = FormatPower(t.power);
    draw::text(10, 50,
               "Actual Power transfer = " +
                   carriedToGive(t.current, restatedNumber(t.power, powerText),
                                 [&](double i) {
                                     return i * i * ValueAsPrinted(carried(v.Rload, powerText));
                                 }) +
                   Squared + " × " + carried(v.Rload, powerText),
               calc);
    textAfter(50, restatedEnding(t.power, powerText), calc);
    const QString maximumText = FormatCurrent(t.maximumCurrent);
    draw::fraction(10, 80, QStringLiteral("Imax"), carried(v.V1, maximumText),
                   carried(v.Rs, maximumText), calc);
    textAfter(80, restatedEnding(t.maximumCurrent, maximumText), calc);
    const QString availableText = FormatPower(t.maximumPower);
    draw::fraction(10, 115, QStringLiteral("Max Available Power"),
                   carried(v.V1, availableText) + Squared, "4 × " + carried(v.Rs, availableText),
                   calc);
    textAfter(115, restatedEnding(t.maximumPower, availableText), calc);

    // The last step: a chart window that fails ends the drawing here, and the redraw goes on.
    fillPowerChart(static_cast<float>(t.power), t.resistances, t.powers);
}

// The chart window's header and its table of load power against load resistance.
void CircuitTheorems::fillPowerChart(float power, const std::array<float, 101>& resistances,
                                     const std::array<float, 101>& powers) {
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    if (plotform == nullptr || plotPicture == nullptr)
        return;
    CurrentForm = plotform;
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    vb::skipOnError([&] { plotPicture->Cls(); });

    // The header is printed at the standard text size whatever the scaling.
    const float keptFontStep = FontStep;
    FontStep = 0;
    draw::text(10, 2, QStringLiteral("Maximum power transfer occurs when RL = Rs."), RemarkText);
    draw::text(10, 20, "Rs = " + FormatResistance(values.Rs), plainText(Blue));
    draw::text(180, 20, "RL = " + FormatResistance(values.Rload), plainText(Red));
    draw::text(320, 20, "Actual power transfer = " + FormatPower(power), plainText(LightBlue));
    FontStep = keptFontStep;

    // The unit follows the power in the load, not the table's values.
    float scale = 1;
    QString unitTitle = QStringLiteral("Power W");
    if (power <= 1) {
        scale = 1000;
        unitTitle = QStringLiteral("Power mW");
    }
    if (power <= 0.001f) {
        scale = 1000000;
        unitTitle = "Power " + Micro + "W";
    }
    vb::ChartTable table;
    for (std::size_t n = 0; n < resistances.size(); ++n) {
        float r = resistances[n];
        if (values.Rload > 10)
            r = std::trunc(r);
        table.append({QVariant(), FormatResistance(r), scale * powers[n]});
    }
    const std::vector<std::int16_t> seriesColours{LightRed, 0, 0};
    vb::skipOnError(
        [&] { SetupChart(table, seriesColours, 100, 2, QStringLiteral("Resistance"), unitTitle); });
}

KORVANE_WINDOW_FACTORY(CircuitTheorems)
