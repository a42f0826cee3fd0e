// The oscillators topic window: its sub-topic table, the Wien bridge's mode, the astable's
// timers, and the positive feedback, RF, phase-shift and Wien bridge drawings.
#include "topics/transistor_circuits/Oscillators.h"

#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/line_gaps.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/kept_state.h"
#include "common/framework/window_factory.h"
#include "common/framework/window_timer.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/result_unit_text.h"
#include "topics/transistor_circuits/OscillatorsNotes.h"
#include "topics/transistor_circuits/oscillators_calculations.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

// Counted from 0, this is the row's place in the table that subTopicRows returns, and it is
// compared with SubTopic[FormNumber]. Moving or inserting a row above the Wien bridge means
// changing it too.
constexpr std::int16_t WienSubTopic = 3;

// A Single's figures: an entry as typed (0.2514, not 0.25), a result as it is worked with.
constexpr int EntryFigures = 7;

// Used for the numbers in the written-out calculations, so that a reader who works them through on
// a calculator starts from the entry itself and not from a rounded copy.
QString asTyped(float value) {
    return FormatCarried(value, EntryFigures);
}

// The astable's row, counted from 0 in the same table. Form_Activate and Timer2_Timer use it to
// tell whether the animation belongs on the picture, so a wrong number would stop it or let it
// draw over another sub-topic.
constexpr std::int16_t AstableSubTopic = 4;

// Adds the sign without scaling: FeedbackPercent is held as a percentage up to 100, not as a
// fraction, so an entry of 10 means a tenth of the output.
QString percent(float value) {
    return FormatDecimal(value, -1) + QStringLiteral("%");
}
// The letter used for the feedback fraction in the formulas, which the legend on the picture gives
// as the feedback percentage over 100.
const QString Beta = QStringLiteral("ß");
const QString Pi = QStringLiteral("π");

// "numerator over (before √term)": the fraction's bar at height y from x, the numerator centred
// over it and the denominator under it, the root's stroke standing in a gap of its own before
// the term and its bar over the term alone, so that the stroke crosses no figure and the root
// reads over what it covers. Returns the x where the fraction ends.
std::int16_t drawFractionOverRoot(std::int16_t x, std::int16_t y, const QString& numerator,
                                  const QString& before, const QString& term, TextStyle style,
                                  std::int32_t colour) {
    // The layout hangs from the bar at y: the denominator's text begins 5 below it and the
    // numerator's 15 above. With y at 30 they begin at 35 and 15.
    const std::int16_t denominatorTop = y + 5;
    draw::text(x, denominatorTop, before, style);
    // afterLast measures from the text printed last, so it has to follow the printing of that text
    // directly. The 8 units left free here are the width of the root's stroke.
    const std::int16_t termX = draw::afterLast(8);
    draw::text(termX, denominatorTop, term, style);
    // The bar and the centred numerator wait until now because the fraction's width is not known
    // before both parts of the denominator have been printed.
    const std::int16_t end = draw::afterLast(2);
    draw::line(0, x, y, 0, static_cast<float>(end - x), 0, colour);
    draw::textCentred(static_cast<std::int16_t>((x + end) / 2), y - 15, numerator, style);
    // The stroke goes 3 right and 3 down, then 5 right and 15 up, which uses up the gap of 8 and
    // ends exactly above the term. For y at 30 it starts at height 45, dips to 48 and rises to 33,
    // so the root's bar lies between the fraction's bar at 30 and the text at 35.
    draw::macro(static_cast<float>(termX - 8), static_cast<float>(denominatorTop + 10),
                QStringLiteral("c%1 m+3,+3 m+5,-15 r%2").arg(colour).arg(end - termX));
    // Callers put the rest of the line after this x, usually 10 further on, so that a long value
    // pushes the result along and does not run into it.
    return end;
}

// The box a symbol's value takes, printed from (left, top) in the symbols' label size.
QRectF symbolValueBox(double left, double top, const QString& value) {
    constexpr std::int16_t SymbolLabelSize = 7;
    // The width has to be measured in the size the symbols print their labels in; with another
    // size the gaps cut for the value would be too narrow or too wide.
    const double width = draw::textWidth(value, plainText(Black, SymbolLabelSize));
    // The box has a margin of 2 on the left, right and top. A value 30 wide printed from (240,
    // 228) takes the box from x 238 to 272 and from y 226 to 241.
    return {left - 2, top - 2, width + 4, 15};
}

// The boxes the three ladder capacitors' values take, centred under the capacitors at 70, 170
// and 270 as the capacitor symbol prints them.
std::vector<QRectF> phaseShiftCapacitorValueBoxes(float farads) {
    const QString value = FormatCapacitance(farads);
    // The box is wider than its text by the two margins, so half the box less 2 is half the text.
    // A value 40 wide gives 44 / 2 - 2 = 20.
    const double halfWidth = symbolValueBox(0, 0, value).width() / 2 - 2;
    std::vector<QRectF> boxes;
    // The positions must match those at which DrawPhaseShiftOscillator places the capacitors. The
    // middle of a symbol is 27 right of its start, so for the one at 70 a value 40 wide starts at
    // 77 and is centred on 97.
    for (const double capacitorX : {70.0, 170.0, 270.0})
        boxes.push_back(symbolValueBox(capacitorX + 27 - halfWidth, 175, value));
    return boxes;
}

// A voltage arrow standing up from (x, y), its label in the gap half way up. Where a long
// component value reaches across the arrow, the shaft leaves a gap for it, so that the value
// stays legible; otherwise the arrow is drawn whole.
void drawVoltageArrowAround(float x, float y, float halfHeight, std::int32_t colour,
                            const QString& label, std::span<const QRectF> values) {
    // The arrow is two shafts of halfHeight with 15 between them for the label. From y 295 with a
    // halfHeight of 56 the lower shaft runs to 239 and the upper one from 224 to 168. These points
    // have to follow the shape of DrawVerticalLabelArrow, or the arrow would change its size as
    // soon as a value crosses it.
    const QPointF lowerFrom(x, y);
    const QPointF lowerTo(x, y - halfHeight);
    const QPointF upperFrom(x, y - halfHeight - 15);
    const QPointF upperTo(x, y - 2 * halfHeight - 15);
    // Both shafts are tested, since a value may cross either one. The ordinary symbol is used only
    // when neither is touched; it draws its shafts unbroken and prints the label itself.
    if (!lineMeetsAny(lowerFrom, lowerTo, values) && !lineMeetsAny(upperFrom, upperTo, values)) {
        draw::step(DrawVerticalLabelArrow, x, y, halfHeight, colour, 0, label, 0, -1);
        return;
    }
    lineAroundGaps(0, lowerFrom, lowerTo, colour, values);
    lineAroundGaps(0, upperFrom, upperTo, colour, values);
    // The broken shafts are plain lines, so the head is added on its own at the upper end.
    draw::step(DrawArrowUp, static_cast<std::int16_t>(x), static_cast<std::int16_t>(upperTo.y()),
               colour, 7);
    // The label starts 2 below the top of the gap, at 226 in the example above, where the gap
    // begins at 224.
    draw::richText(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - halfHeight - 13),
                   label, plainText(colour));
}

} // namespace

// The four value pairs are what the longest row needs, the astable with its two resistors and two
// capacitors. The xOffset of 60 is the same number that DrawPositiveFeedback sets again when it
// returns to the main picture.
Oscillators::Oscillators()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("OSCILLATORS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 60}) {
    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 200);
    Timer2 = makeTimer(this, QStringLiteral("Timer2"), 500);
    // The window is the receiver of both ticks, so the connections end with it.
    connect(Timer1, &vb::Timer::Tick, this, &Oscillators::Timer1_Timer);
    connect(Timer2, &vb::Timer::Tick, this, &Oscillators::Timer2_Timer);
    // The table is filled here so that it exists from the start; Proc_1 fills it again before each
    // redraw, because the Wien bridge's row depends on its mode.
    setSubTopics(subTopicRows());
}

// Returns a reference to the stored state, so that the assignment in Trigger_Click reaches the
// same ForcedFrequency that the row table, the button's caption and the Wien drawing read.
Oscillators::KeptState& Oscillators::kept() {
    return keptState<KeptState>(formName());
}

// Builds the whole table from the present mode, so it has to be called again after ForcedFrequency
// changes. Several rows work on the same members of Values: ResistanceR and CapacitanceC serve the
// phase-shift, Wien and UJT rows, and CapacitanceC is also the RF oscillator's C1. An entry made
// in one sub-topic therefore shows up in the others.
std::vector<SubTopicRow> Oscillators::subTopicRows() {
    using Q = Quantity;
    using namespace OscillatorsNotes;
    Values& v = values;
    const std::vector<ValuePair> rc{
        {QStringLiteral("Resistance R"), Q::Resistance, v.ResistanceR},
        {QStringLiteral("Capacitance C"), Q::Capacitance, v.CapacitanceC}};
    // The fields of the Wien bridge in its forced mode. FrequencyF is also where the RF and
    // phase-shift drawings store their results, so the frequency offered here can be the one
    // worked out last in those sub-topics.
    const std::vector<ValuePair> forced{
        {.caption = QStringLiteral("Voltage Vin"),
         .quantity = Q::PositiveVoltage,
         .variable = v.AppliedVoltage,
         .magnitude = true},
        {QStringLiteral("Frequency F"), Q::Frequency, v.FrequencyF}};
    // Shared by the two unijunction rows. It works on the same AppliedVoltage as the forced Wien
    // bridge, but with a limit of 50.
    const ValuePair vbb{.caption = QStringLiteral("VBB"),
                        .quantity = Q::PositiveVoltage,
                        .variable = v.AppliedVoltage,
                        .limit = InputLimit{50, -1}};
    // The order of the rows fixes the numbers in WienSubTopic and AstableSubTopic. The Wien row
    // picks its fields and the height of its calculation box by the mode: the forced mode writes
    // its working down to y 180 and needs 234, while the other mode writes one line at 25 and fits
    // in 148.
    return {
        {.heading = QStringLiteral("Positive Feedback."),
         .draw = procedure(&Oscillators::DrawPositiveFeedback),
         .values = {{QStringLiteral("Input Voltage"), Q::PositiveVoltage, v.InputVoltage},
                    {QStringLiteral("Amplifier Gain"), Q::PositiveDecimalNumber, v.AmplifierGain,
                     plainDecimal},
                    {.caption = QStringLiteral("Feedback %"),
                     .quantity = Q::PositiveDecimalNumber,
                     .variable = v.FeedbackPercent,
                     .format = percent,
                     .limit = InputLimit{100, -1}}},
         .notes = PositiveFeedback,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("RF Variable Frequency Oscillator."),
         .draw = procedure(&Oscillators::DrawRfOscillator),
         .values = {{QStringLiteral("Inductor L1"), Q::Inductance, v.InductorL1},
                    {QStringLiteral("Capacitor C1"), Q::Capacitance, v.CapacitanceC}},
         .notes = RfOscillator},
        {.heading = QStringLiteral("Phase Shift Oscillator."),
         .draw = procedure(&Oscillators::DrawPhaseShiftOscillator),
         .values = rc,
         .notes = PhaseShift},
        {.heading = QStringLiteral("Wien Bridge Oscillator."),
         .draw = procedure(&Oscillators::DrawWienBridgeOscillator),
         .values = kept().ForcedFrequency != 0 ? forced : rc,
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&Oscillators::wienCaptions),
         .notes = WienBridge,
         .calcboxHeight = kept().ForcedFrequency != 0 ? 234.0 : 148.0},
        {.heading = QStringLiteral("Astable Multivibrator."),
         .draw = procedure(&Oscillators::DrawAstableMultivibrator),
         .values = {{QStringLiteral("Resistor R1"), Q::Resistance, v.AstableR1},
                    {QStringLiteral("Capacitor C1"), Q::Capacitance, v.AstableC1},
                    {QStringLiteral("Resistor R2"), Q::Resistance, v.AstableR2},
                    {QStringLiteral("Capacitor C2"), Q::Capacitance, v.AstableC2}},
         .notes = Astable,
         .setUp = procedure(&Oscillators::setUpAstable)},
        {.heading = QStringLiteral("Unijunction Transistor."),
         .draw = procedure(&Oscillators::DrawUnijunctionTransistor),
         .values = {vbb},
         .notes = Unijunction},
        {.heading = QStringLiteral("UJT Oscillator."),
         .draw = procedure(&Oscillators::DrawUjtOscillator),
         .values = {vbb,
                    {QStringLiteral("Resistor R1"), Q::Resistance, v.ResistanceR},
                    {QStringLiteral("Capacitor C1"), Q::Capacitance, v.CapacitanceC}},
         .notes = UjtOscillator,
         .setUp = procedure(&Oscillators::setUpUjtOscillator)},
    };
}

// ---- set-up, the Wien bridge's mode and the timers ----

void Oscillators::Proc_1() {
    // Only the astable's set-up starts the timers again; the Wien bridge's buttons follow its
    // mode.
    Timer1->SetEnabled(false);
    // Both timers are stopped before the base class runs, not after it, since stopping them later
    // would undo what setUpAstable has just started.
    Timer2->SetEnabled(false);
    // The rows must be renewed before the base class uses them; otherwise a press of the Wien
    // bridge's button would redraw with the fields and box height of the mode just left.
    setSubTopics(subTopicRows());
    TopicWindow::Proc_1();
}

// Has two uses: as the astable row's set-up, and from Form_Activate, where it restarts what
// Form_Deactivate stopped. Starting both timers is enough, as the ticks sort out the order
// themselves.
void Oscillators::setUpAstable() {
    Timer1->SetEnabled(true);
    Timer2->SetEnabled(true);
}

// Gives values suited to this circuit: 2500 ohms and 0.1 microfarad make a time constant of
// 0.25ms. The three members are shared, so the phase-shift and Wien sub-topics, and C1 of the RF
// oscillator, find these values afterwards.
void Oscillators::setUpUjtOscillator() {
    values.AppliedVoltage = 5;
    values.ResistanceR = 2500;
    values.CapacitanceC = 1E-7f;
}

// The caption names the mode that a press leads to, not the present one: with a forced frequency
// the button offers the way back to the RC values. One caption is enough because the Wien row
// shows just the first of the three buttons.
QStringList Oscillators::wienCaptions() const {
    return {kept().ForcedFrequency != 0 ? QStringLiteral("RC values")
                                        : QStringLiteral("Change Freq")};
}

// The index is not needed, since the one button shown has a single meaning: switch between the
// natural and the forced frequency.
void Oscillators::Trigger_Click(int index) {
    Q_UNUSED(index);
    CurrentForm = this;
    // The mode is kept as -1 or 0, but the code that reads it tests for not 0. Flipping comes
    // before Proc_1, which builds the fields, caption and drawing from the new mode.
    kept().ForcedFrequency = kept().ForcedFrequency == 0 ? std::int16_t(-1) : std::int16_t(0);
    // The mode changes in any case; the redraw is left out when another sub-topic is showing, as
    // none of the other rows depends on it.
    if (SubTopic[FormNumber] == WienSubTopic)
        Proc_1();
}

// Without this the astable would stay frozen after the user has been to another window and come
// back, because leaving stopped its timers. Other sub-topics have nothing to restart.
void Oscillators::Form_Activate() {
    if (SubTopic[FormNumber] == AstableSubTopic)
        setUpAstable();
    TopicWindow::Form_Activate();
}

// Stops the animation while another window is in front. Form_Activate is the counterpart that
// starts it again, so a timer added to one of them belongs in the other as well.
void Oscillators::Form_Deactivate() {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
}

// Acts as a single delay: the first tick switches this timer off and makes sure that Timer2, which
// draws the steps, is running. After that it stays silent until something enables it again.
void Oscillators::Timer1_Timer() {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

void Oscillators::Timer2_Timer() {
    // A guard for a tick that arrives when another sub-topic is on the picture; the astable's step
    // would be drawn across it.
    if (SubTopic[FormNumber] != AstableSubTopic)
        return;
    // Held in a named variable so that it lives to the end of the method; as an unnamed temporary
    // it would be gone before the step is drawn.
    const DrawingContext context = drawingContext();
    drawAnimationStep(QStringLiteral("astable step"), [this] { drawAstableStep(); });
}

// ---- positive feedback ----

void Oscillators::DrawPositiveFeedback() {
    const Values& v = values;
    // The two signal lines run the full width, from x 20 to 550, and are drawn before the blocks.
    // The blocks' fill later covers the parts behind them, so no line has to be cut to fit.
    for (std::int16_t y : {115, 145})
        draw::line(0, 20, y, 0, 530, 0, Black);
    draw::dotLarge(20, 115, Green);
    draw::dotLarge(20, 145, Green);
    draw::dotLarge(550, 115, LightRed);
    draw::dotLarge(550, 145, LightRed);
    for (std::int16_t y : {115, 145}) {
        for (std::int16_t x : {50, 210, 535})
            draw::step(DrawArrowRight, x, y, Black, 7);
    }
    for (std::int16_t y : {210, 250}) {
        for (std::int16_t x : {180, 430})
            draw::step(DrawArrowLeft, x, y, Black, 7);
    }
    // Worked out before the blocks are drawn, because the width of one of its results decides
    // where the main amplifier begins.
    const OscillatorFeedback f =
        oscillatorFeedback(v.InputVoltage, v.AmplifierGain, v.FeedbackPercent);
    // The effective input starts at its arrow; a figure too long for the room before the main
    // amplifier moves back along the arrow's gap, short of the input stage (x 170), and the
    // amplifier's left side moves right of the longest.
    const QString effectiveInput = resultVoltage(f.effectiveInput);
    const int effectiveInputWidth = draw::textWidth(effectiveInput, plainText(Blue));
    // Up to 56 wide the figure keeps its place at 190. A figure 60 wide starts at 186, and one 80
    // wide would start at 166 but is held at 174, clear of the input stage.
    const int effectiveInputX = std::max(174, std::min(190, 246 - effectiveInputWidth));
    // For the figure 80 wide this gives 174 + 80 + 4 = 258, so the amplifier starts 8 further
    // right. Its width is taken as 470 less this value, which keeps the right edge in place.
    const auto amplifierLeft =
        static_cast<std::int16_t>(std::max(250, effectiveInputX + effectiveInputWidth + 4));
    struct Block {
        std::int16_t x, y, width, height;
        std::int32_t fill, outline;
    };
    for (const Block& b : {Block{70, 110, 100, 40, LightGreen, Green},
                           Block{amplifierLeft, 100, static_cast<std::int16_t>(470 - amplifierLeft),
                                 60, Yellow, LightRed},
                           Block{250, 200, 120, 60, LightCyan, LightBlue}}) {
        // The fill goes first and the outline second, as the fill would otherwise paint over the
        // frame.
        draw::line(0, b.x, b.y, 0, b.width, b.height, b.fill, QStringLiteral("BFS"));
        draw::line(0, b.x, b.y, 0, b.width, b.height, b.outline, QStringLiteral("B"));
    }
    draw::text(85, 120, QStringLiteral("Input stage"), boldText(Black));
    draw::text(70, 75, QStringLiteral("Combines input and"), plainText(Grey));
    draw::text(70, 90, QStringLiteral("feedback waveforms."), plainText(Grey));
    draw::text(318, 120, QStringLiteral("Main Amplifier"), boldText(Black));
    draw::text(300, 65, QStringLiteral("Provides voltage gain to"), plainText(Grey));
    draw::text(300, 80, QStringLiteral("compensate for circuit losses."), plainText(Grey));
    draw::text(280, 215, QStringLiteral("Feedback"), boldText(Black));
    draw::text(285, 230, QStringLiteral("network"), boldText(Black));
    draw::text(230, 270, QStringLiteral("Determines level of positive feedback"), plainText(Grey));
    draw::text(230, 285,
               QStringLiteral("and 360") + DegreeSign + QStringLiteral(" phase adjustment."),
               plainText(Grey));
    // The outer feedback path: down from the input stage at x 100 to y 250, right to the feedback
    // network at 250, a blank move of 120 across that block, then on to 490 and up to the lower
    // signal line at 145. The blank move has to equal the block's width, or the line would show
    // through it or stop short.
    draw::macro(100, 150, QStringLiteral("c0 d100 r150 br120 r120 u105"));
    // The inner path does the same at y 210, crosses the same 120 without drawing, and ends at x
    // 480 on the upper signal line: 210 - 95 = 115.
    draw::macro(140, 150, QStringLiteral("c0 d60 r110 br120 r110, u95"));

    draw::text(380, 50,
               QStringLiteral("Original Output was ") + resultVoltage(f.originalOutput) +
                   QStringLiteral("p-p"),
               plainText(Cyan));
    draw::text(200, 180,
               QStringLiteral("Feedback @ ") + FormatDecimal(v.FeedbackPercent, -1) +
                   QStringLiteral("% = +") + resultVoltage(f.feedback) + QStringLiteral("p-p"),
               plainText(Magenta));
    // With a loop gain of 1 or more there is no new gain: the amplifier oscillates.
    draw::text(250, 303,
               QStringLiteral("Original gain Av was ") + FormatDecimal(v.AmplifierGain, -1) +
                   (f.gainFormed
                        ? QStringLiteral(" now increased to ") + FormatDecimal(f.newGain, -1)
                        : QStringLiteral(": Av") + SpacedTimes + Beta +
                              QStringLiteral(" is 1 or more, it oscillates")),
               plainText(Red));
    // The input voltage is centred on its arrow between the input terminals, so that a long
    // figure stays clear of the input stage.
    draw::step(DrawVerticalLabelArrow, 20, 143, 5, Green, -1, FormatVoltage(v.InputVoltage), 0, -1);
    // At its normal place the arrow symbol prints the figure itself. Once the figure has been
    // moved back, the arrow is drawn with an empty label and the text is printed separately at the
    // same height, 13 above the lower shaft's end.
    if (effectiveInputX == 190) {
        draw::step(DrawVerticalLabelArrow, 190, 145, 7, Blue, 0, effectiveInput, 0, -1);
    } else {
        draw::step(DrawVerticalLabelArrow, 190, 145, 7, Blue, 0, QString(), 0, -1);
        draw::text(static_cast<std::int16_t>(effectiveInputX), 145 - 7 - 13, effectiveInput,
                   plainText(Blue));
    }
    // When no gain is formed there is no output voltage to state, so the arrow stands without a
    // figure.
    draw::step(DrawVerticalLabelArrow, 500, 145, 7, LightRed, 0,
               f.gainFormed ? resultVoltage(f.newOutput) : QString(), 0, -1);
    // Centred in its arrow's gap, so that a long figure stays clear of the feedback sine.
    draw::step(DrawVerticalLabelArrow, 160, 250, 12, Magenta, -1, f.feedbackText, 0, -1);

    draw::text(-20, 10,
               QStringLiteral("Original Output = Input") + SpacedTimes + QStringLiteral("Av"),
               plainText(Cyan));
    draw::text(-20, 25,
               QStringLiteral("Feedback = Input") + SpacedTimes + QStringLiteral("Av") +
                   SpacedTimes + QStringLiteral("Feedback %."),
               plainText(Magenta));
    // An Av of 10 with 5% feedback gives 1 - 0.5 as the divisor and a new Av of 20. At 10% the
    // divisor reaches 0, which is where the formula ends and the text above speaks of oscillation.
    draw::fraction(-20, 45, QStringLiteral("New Av"), QStringLiteral("Av"),
                   QStringLiteral("1 - (Av") + SpacedTimes + Beta + QStringLiteral(")"),
                   plainText(Red));
    draw::text(320, 10, QStringLiteral("Effective Input = Input + ") + Beta, plainText(Blue));
    draw::text(320, 25,
               QStringLiteral("New Output = Input voltage") + SpacedTimes +
                   QStringLiteral("New Av"),
               plainText(LightRed));
    draw::text(-20, 260, Beta + QStringLiteral(" = amount of feedback."), plainText(Black));
    draw::fraction(-20, 280, QString(), QStringLiteral("Feedback %"), QStringLiteral("100"),
                   plainText(Black));
    draw::text(-20, 300, QStringLiteral("Av = Stage gain."), plainText(Black));

    // From here on the drawing goes to the calculation box, so anything meant for the main picture
    // must come before this call or after the switch back below.
    useCalcbox();
    const QList<WorkedLine> lines =
        oscillatorFeedbackLines(v.InputVoltage, v.AmplifierGain, v.FeedbackPercent, f);
    // One height for each worked line. The loop runs over the length of the list, so
    // oscillatorFeedbackLines may give no more than six lines unless a height is added here.
    const std::int16_t ys[] = {30, 60, 90, 120, 150, 180};
    for (int k = 0; k < lines.size(); ++k)
        draw::workedLine(10, ys[k], lines[k], CalculationText, k == 1 ? 5 : 10);

    // The sines belong on the main picture, so target, scale and offset are all set back. Leaving
    // one out would put the waves in the calculation box or in the wrong place.
    CurrentPicture = Picture1;
    YScale = DrawingYScale;
    XOffset = 60;
    // All five sines share one scale, which keeps their heights comparable: a feedback of half the
    // input voltage is drawn half as high.
    const double k = f.waveScale;
    draw::step(DrawSineSymbol, 20, 180, static_cast<float>(k * v.InputVoltage), Green, 0);
    draw::step(DrawSineSymbol, 205, 230, static_cast<float>(k * f.feedback), Magenta, 0);
    draw::step(DrawSineSymbol, 210, 80, static_cast<float>(k * f.effectiveInput), Blue, 0);
    // The original output and the new output are drawn at the same point, the new one on top, so
    // that the gain in height can be read directly.
    draw::step(DrawSineSymbol, 520, 240, static_cast<float>(k * f.scaleOutput), Cyan, 0);
    draw::step(DrawSineSymbol, 520, 240, static_cast<float>(k * f.newOutput), LightRed, 0);
}

// ---- RF oscillator ----

void Oscillators::DrawRfOscillator() {
    // Not const, unlike in the positive feedback drawing, because the frequency found below is
    // stored in FrequencyF.
    Values& v = values;
    draw::line(0, 100, 45, 0, 330, 0, Black);
    draw::line(0, 100, 295, 0, 330, 0, Black);
    draw::dotLarge(430, 45, Red);
    draw::dotLarge(430, 295, Black);
    draw::text(410, 30, QStringLiteral("Vcc"), plainText(Red));
    draw::text(410, 300, QStringLiteral("0V"), plainText(Black));
    draw::macro(100, 45,
                QStringLiteral("c0 d29 bd41 d50 nr50 d50 bd40 d40 r50 u40 bu40 u135 r55 bd45 l30 "
                               "d40 r30"));
    // The tank widens, C1 and its tuning arrow moving right, when L1's value is too long to
    // stand between L1 and C1.
    const QString inductance = FormatInductance(v.InductorL1);
    // The value starts at x 245 and must end 6 short of C1 at 310, which leaves room for a width
    // of 59. One 70 wide gives a widening of 11, and C1 then stands at 321.
    const std::int16_t tankWidening = static_cast<std::int16_t>(
        std::max(0, 245 + draw::textWidth(inductance, plainText(LightBlue)) + 6 - 310));
    // The top wire grows by the widening and the blank move after it shrinks by the same amount,
    // so 42 + 88 stays 130 and the pen always comes down at x 399, by the output terminal. The
    // last run to the right grows too and ends under C1's new place. For a widening of 11 the
    // three lengths are 53, 77 and 82.
    draw::macro(239, 60,
                QStringLiteral("c0 r30 nu15 r%1 br%2 bd77 l59 l71 u10 l30 r%3 u20")
                    .arg(42 + tankWidening)
                    .arg(88 - tankWidening)
                    .arg(71 + tankWidening));
    draw::macro(269, 192, QStringLiteral("c0 d18 r61 bd50 d35 l61 u40"));
    draw::dotLarge(400, 137, Brown);
    draw::step(DrawSineSymbol, 460, 95, 30.0f, Brown, 0);
    draw::step(DrawSineSymbol, 490, 95, 30.0f, Brown, 0);
    // The tuning caption moves with C1; the capacitor and its arrow below add the same widening,
    // and a new part of the tuning must do so as well.
    const auto tuningX = static_cast<std::int16_t>(340 + tankWidening);
    draw::text(tuningX, 55, QStringLiteral("User Frequency"), plainText(LightRed));
    draw::text(tuningX, 67, QStringLiteral("Tuning"), plainText(LightRed));
    draw::step(DrawSineSymbol, 160, 180, -5.0f, Brown, 0);
    draw::step(DrawSineSymbol, 190, 180, -5.0f, Brown, 0);
    draw::step(DrawNpnTransistor, 200, 165, QStringLiteral("T1"));
    draw::step(DrawCapacitorV, static_cast<std::int16_t>(310 + tankWidening), 61,
               QStringLiteral("1"), LightRed, v.CapacitanceC);
    draw::step(DrawPhasor, 0, static_cast<std::int16_t>(322 + tankWidening), 106, 45, 120.0f,
               LightRed, 1);
    // L1 gets no value here, since its name and value are printed by the next two lines from x
    // 245, the start that the widening is reckoned from.
    draw::step(DrawInductorV, 239, 60, 1, QStringLiteral("1"), 4, Black, 0.0f);
    draw::text(245, 90, QStringLiteral("L1"), plainText(Black));
    draw::text(245, 100, inductance, plainText(LightBlue));
    draw::step(DrawInductorV, 205, 80, 0, QStringLiteral("2"), 2, Black, 0.0f);
    draw::text(185, 95, QStringLiteral("L2"), plainText(Black));
    draw::step(DrawResistorV, 100, 61, QStringLiteral("1"), Black, 0.0f);
    draw::step(DrawResistorV, 100, 210, QStringLiteral("2"), Black, 0.0f);
    draw::step(DrawResistorV, 269, 210, QStringLiteral("3"), Black, 0.0f);
    draw::step(DrawCapacitorV, 150, 210, QStringLiteral("2"), Black, 0.0f);
    draw::step(DrawCapacitorV, 330, 210, QStringLiteral("3"), Black, 0.0f);
    draw::dotLarge(195, 87, Green);
    draw::dotLarge(250, 120, Green);
    draw::step(DrawEarth, 220, 295);
    // The joints of the circuit. The first entry names its type, from which the type of the others
    // is deduced.
    for (const auto& [x, y] : {std::pair{269, 45},
                               {269, 60},
                               {269, 127},
                               {269, 137},
                               {269, 210},
                               {100, 165},
                               {150, 165},
                               {150, 295},
                               {220, 295},
                               {269, 295},
                               {330, 295}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    const TextStyle formula = boldText(Brown);
    draw::text(375, 160, QStringLiteral("f = "), formula);
    drawFractionOverRoot(400, 168, QStringLiteral("1"),
                         QStringLiteral("2") + SpacedTimes + QStringLiteral("pi"),
                         QStringLiteral("L1") + SpacedTimes + QStringLiteral("C1"), formula, Brown);
    // The result goes into the shared FrequencyF. If none can be formed, the member keeps its
    // earlier value and the text below shows that one. For 100 microhenries and 100 picofarads the
    // root is 1E-7 and the frequency about 1.59MHz.
    if (const std::optional<float> frequency = oscillatorRfFrequency(v.InductorL1, v.CapacitanceC))
        v.FrequencyF = *frequency;
    draw::text(420, 200, QStringLiteral("f = ") + FormatFrequency(v.FrequencyF, 0),
               boldText(Brown, 10));

    useCalcbox();
    const TextStyle style = CalculationText;
    draw::text(10, 25, QStringLiteral("f = "), style);
    // L1 and C1 carry the figures the frequency is worked from, not only the field's two
    // decimals.
    // The frequency in hertz has at least the figures of its prefixed text (0.50329 for
    // 503.29mHz, where the field's two decimals would read 0.50).
    const QString shownFrequency = FormatFrequency(v.FrequencyF, 0);
    QString frequencyText = valueText(v.FrequencyF);
    if (FiguresShown(frequencyText) < FiguresShown(shownFrequency))
        frequencyText = FormatCarriedFor(v.FrequencyF, shownFrequency);
    // The text of the frequency has to be settled before this call, because L1 and C1 are written
    // with figures chosen to suit it.
    const std::int16_t end = drawFractionOverRoot(
        30, 30, QStringLiteral("1"), QStringLiteral("2") + SpacedTimes + Pi + SpacedTimes,
        FormatCarriedFor(v.InductorL1, frequencyText) + SpacedTimes +
            FormatCarriedFor(v.CapacitanceC, frequencyText),
        style, LightBlue);
    // Starts from where the fraction ended, as its width changes with the number of figures in L1
    // and C1.
    draw::text(static_cast<std::int16_t>(end + 10), 25,
               QStringLiteral(" = ") + frequencyText + QStringLiteral(" = ") + shownFrequency,
               style);
}

// ---- phase shift ----

void Oscillators::DrawPhaseShiftOscillator() {
    Values& v = values;
    draw::line(0, 350, 45, 0, 169, 0, Black);
    draw::line(0, 170, 295, 0, 349, 0, Black);
    draw::dotLarge(519, 45, Red);
    draw::dotLarge(519, 295, Black);
    draw::text(505, 30, QStringLiteral("Vcc"), plainText(Red));
    draw::text(505, 300, QStringLiteral("0V"), plainText(Black));
    draw::macro(350, 45,
                QStringLiteral("c0 d30 bd40 d50 nd50 l40 bl40 l20 nd50 l40 bl40 l20 d50 bd50 d30 "
                               "r100 nu30 r100 nu30 r69 u35 bu40 u20 bu70 u20 bu40 u25 bd165 r61 "
                               "bd50 d35"));
    // The feedback path, from the collector at (419, 120) left to x 59 and down to the ladder at y
    // 165. The blank move of 40 leaves room for the plates of C1, whose symbol starts at x 70.
    draw::macro(419, 120, QStringLiteral("c0 l360 d45 r20 br40 r35"));
    draw::step(DrawNpnTransistor, 350, 165, QStringLiteral("T1"));
    draw::step(DrawResistorV, 419, 61, QStringLiteral("c"), Black, 0.0f);
    draw::step(DrawResistorV, 350, 61, QStringLiteral("b"), Black, 0.0f);
    draw::step(DrawResistorV, 350, 210, QStringLiteral("3"), Black, 0.0f);
    draw::step(DrawResistorV, 419, 210, QStringLiteral("e"), Black, 0.0f);
    draw::step(DrawResistorV, 150, 210, QStringLiteral("1"), Black, v.ResistanceR);
    draw::step(DrawResistorV, 250, 210, QStringLiteral("2"), Black, v.ResistanceR);
    draw::text(360, 240, QStringLiteral("Rin"), plainText(Black));
    // The number in the name follows from the position: 70, 170 and 270 give 1, 2 and 3. The boxes
    // that keep other lines off the values use the same three positions.
    for (std::int16_t x : {70, 170, 270})
        draw::step(DrawCapacitorH, x, 165, QString::number((x - 70) / 100 + 1), Black,
                   double{v.CapacitanceC}, -1);
    draw::step(DrawCapacitorV, 480, 210, QStringLiteral("e"), Black, 0.0f);
    draw::step(DrawHorizontalLabelArrow, 80, 110, 150, LightRed,
               QStringLiteral("Positive feedback"), -1, 0);
    draw::step(DrawVerticalLabelArrow, 30, 295, 56, Red, 0, QStringLiteral("Vin"), 0, -1);
    // The places where values stand in the ladder: those of the three capacitors, and R2's value,
    // added next. Both the Vout arrow and the dotted section marks leave gaps for them.
    std::vector<QRectF> ladderValues = phaseShiftCapacitorValueBoxes(v.CapacitanceC);
    ladderValues.push_back(symbolValueBox(261, 236, FormatResistance(v.ResistanceR)));
    // Vout's arrow stands far enough left of R3 (x 350) for its label to end short of R3's body.
    drawVoltageArrowAround(316, 295, 56, Blue, QStringLiteral("Vout"), ladderValues);
    draw::line(2, 30, 165, 0, 20, 0, Grey);
    draw::line(2, 30, 295, 0, 100, 0, Grey);
    // The dotted section marks break where the resistors' names and values stand beside them,
    // where a long capacitor value reaches across them and, at the last, where the transistor's
    // base letter does.
    for (std::int16_t x : {70, 170, 270, 370}) {
        // The last mark stands beside the transistor, where the ladder's values do not reach but
        // the base letter does, so its gap from 149 to 168 is fixed. Here the -1 makes the second
        // pair of numbers an end point; with 0 it is a distance, as in the lines above.
        if (x == 370) {
            draw::line(2, x, 140, -1, x, 149, ButtonFace);
            draw::line(2, x, 168, -1, x, 220, ButtonFace);
        } else {
            lineAroundGaps(2, QPointF(x, 140), QPointF(x, 220), ButtonFace, ladderValues);
        }
        // The lower part of a mark starts again at 256, which leaves 220 to 256 free for the
        // resistor's name and value.
        draw::line(2, x, 256, -1, x, 310, ButtonFace);
    }

    // Stored for the phase below and for the calculation box; when no frequency is formed the
    // earlier value stays. With 10k and 10nF the formula gives 1591.5 / 2.449, about 650Hz.
    if (const std::optional<float> frequency =
            oscillatorPhaseShiftFrequency(v.ResistanceR, v.CapacitanceC))
        v.FrequencyF = *frequency;
    draw::text(-20, 50, QStringLiteral("f = ") + FormatFrequency(v.FrequencyF, 0), boldText(Brown));
    // Uses the frequency just stored, so it has to follow that step. By the drawn formulas 2 x pi
    // x f x C x R is then 1 over the root of 6, so the angle comes to about 67.8 degrees whatever
    // R and C are.
    const float phase = oscillatorSectionPhase(v.FrequencyF, v.ResistanceR, v.CapacitanceC);
    const QString phaseText = FormatAngle(phase);
    draw::text(200, 50, QStringLiteral(" = ") + phaseText, boldText(Magenta));
    for (std::int16_t x : {71, 171, 271})
        draw::step(DrawHorizontalLabelArrow, x, 308, 47, Magenta, phaseText, -1, -1);
    draw::step(DrawSineSymbol, 470, 85, 30.0f, LightBlue, 0);
    draw::step(DrawSineSymbol, 500, 85, 30.0f, LightBlue, 0);
    draw::line(0, 420, 130, 0, 70, 0, Black);
    draw::dotLarge(490, 130, LightBlue);
    draw::step(DrawEarth, 440, 295);
    for (const auto& [x, y] : {std::pair{419, 45},
                               {419, 120},
                               {419, 129},
                               {419, 209},
                               {150, 165},
                               {250, 165},
                               {350, 165},
                               {250, 295},
                               {350, 295},
                               {419, 295},
                               {440, 295},
                               {480, 295}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    const TextStyle formula = boldText(Brown);
    draw::text(-20, 15, QStringLiteral("f = "), formula);
    drawFractionOverRoot(10, 23, QStringLiteral("1"),
                         QStringLiteral("2") + SpacedTimes + QStringLiteral("pi") + SpacedTimes +
                             QStringLiteral("R") + SpacedTimes + QStringLiteral("C") + SpacedTimes,
                         QStringLiteral("6"), formula, Brown);
    // sup(...) is the rich text mark for a raised part. The equals sign is hidden because the
    // caption already has its own and the fraction is the argument of the inverse tangent.
    draw::fraction(200, 20, QStringLiteral("ø = tansup(-1)"), QStringLiteral("1"),
                   QStringLiteral("2") + SpacedTimes + QStringLiteral("pi") + SpacedTimes +
                       QStringLiteral("f") + SpacedTimes + QStringLiteral("C") + SpacedTimes +
                       QStringLiteral("R"),
                   boldText(Magenta), draw::Equals::Hidden);
    draw::fraction(-20, 80, QStringLiteral("Positive feedback ") + Beta, QStringLiteral("Vout"),
                   QStringLiteral("Vin"), boldText(LightRed));
    draw::text(draw::afterLast(10), 80, QStringLiteral("= 29"), boldText(LightRed));

    useCalcbox();
    const TextStyle style = CalculationText;
    draw::text(10, 25, QStringLiteral("f = "), style);
    // R and C are written as typed, and the root covers the 6 alone, as in the formula on the
    // picture, so the line can be worked through as it stands.
    const std::int16_t end = drawFractionOverRoot(
        50, 30, QStringLiteral("1"),
        QStringLiteral("2") + SpacedTimes + Pi + SpacedTimes + asTyped(v.ResistanceR) +
            SpacedTimes + asTyped(v.CapacitanceC) + SpacedTimes,
        valueText(6), style, LightBlue);
    draw::text(static_cast<std::int16_t>(end + 10), 25,
               QStringLiteral("= ") + FormatCarried(v.FrequencyF, EntryFigures) +
                   QStringLiteral(" = ") + FormatFrequency(v.FrequencyF, 0),
               style);
    // The frequency appears with the same seven figures as in the line above, so that the second
    // calculation carries on from the first without a rounding in between.
    draw::fraction(10, 60, QStringLiteral("phase = tansup(-1)"), QStringLiteral("1"),
                   QStringLiteral("2") + SpacedTimes + Pi + SpacedTimes +
                       FormatCarried(v.FrequencyF, EntryFigures) + SpacedTimes +
                       asTyped(v.ResistanceR) + SpacedTimes + asTyped(v.CapacitanceC),
                   style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 60,
               QStringLiteral(" = ") + valueText(phase) + QStringLiteral(" = ") + phaseText, style);
}

// ---- Wien bridge ----

void Oscillators::DrawWienBridgeOscillator() {
    Values& v = values;
    // Read once, and used below to choose between two separate sets of labels and calculations
    // over the same circuit.
    const bool forced = kept().ForcedFrequency != 0;
    draw::step(DrawOpAmp, 300, 105);
    draw::step(DrawResistorH, 240, 65, QStringLiteral("1"), Magenta, v.ResistanceR);
    draw::step(DrawCapacitorH, 340, 65, QStringLiteral("1"), Magenta, double{v.CapacitanceC}, 0);
    // R2's name and value stand on its free left side where they would reach C2's plates.
    if (150 + 11 + StandingResistorLabelWidth(QStringLiteral("2"), v.ResistanceR) + 4 > 215)
        draw::step(DrawResistorVLabelsLeft, 150, 200, QStringLiteral("2"), Brown, v.ResistanceR);
    else
        draw::step(DrawResistorV, 150, 200, QStringLiteral("2"), Brown, v.ResistanceR);
    draw::step(DrawCapacitorV, 225, 200, QStringLiteral("2"), Brown, v.CapacitanceC);
    draw::step(DrawResistorV, 450, 140, QStringLiteral("3"), Black, 0.0f);
    draw::step(DrawResistorV, 450, 200, QStringLiteral("4"), Black, 0.0f);
    draw::macro(240, 65,
                QStringLiteral("c0 l52 d95 nr90 d35 l38 d15 bd40 d20 r75 nr295 u20 bu40 u15 l37 "
                               "u120"));
    draw::macro(300, 65,
                QStringLiteral("c0 r40 br40 r70 d75 nl70 nr70 d10 bd40 d20 bd40 nd20 bu40 u10 "
                               "l200 u80 r40"));
    // The wire of the positive feedback, from the output up and round to the arrow at (280, 155).
    // The blank move from x 390 to 270 leaves the space in which the caption is printed.
    draw::macro(460, 130, QStringLiteral("c2 u95 l70 bl120 l70 d120 r80"));
    draw::step(DrawArrowRight, 280, 155, Green, 7);
    draw::text(280, 30, QStringLiteral("Positive feedback"), plainText(Green));
    // The negative feedback wire, from between R3 and R4 to the arrow at (290, 130), with a blank
    // move from x 400 to 290 for its caption.
    draw::macro(440, 190, QStringLiteral("c5 l40 bl110 l30 u60 r30"));
    draw::step(DrawArrowRight, 290, 130, Magenta, 7);
    draw::text(292, 185, QStringLiteral("Negative feedback"), plainText(Magenta));
    draw::dotLarge(520, 140, LightRed);
    draw::dotLarge(520, 270, Black);
    for (const auto& [x, y] : {std::pair{450, 140},
                               {188, 160},
                               {188, 195},
                               {225, 270},
                               {380, 270},
                               {450, 270},
                               {450, 200}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    draw::step(DrawEarth, 380, 270);
    // R stands in the divisor of the frequency formulas, so 0 is replaced by 1 ohm before they are
    // used. The change is made in the shared member and lasts beyond this drawing.
    if (v.ResistanceR == 0)
        v.ResistanceR = 1;

    // The frequency 1 / (2 x pi x R x C), for example about 1592Hz for 10k and 10nF. Both modes
    // show it, the forced one for comparison with the frequency that was entered.
    const double natural = oscillatorWienNaturalFrequency(v.ResistanceR, v.CapacitanceC);
    // C2's value stands right of its plates, where the output arrow rises.
    const QRectF c2Value = symbolValueBox(240, 228, FormatCapacitance(v.CapacitanceC));
    const QString x = SpacedTimes;
    // The natural mode is complete in this branch and returns at its end, so nothing below it runs
    // without a forced frequency.
    if (!forced) {
        draw::text(420, 280, QStringLiteral("f = ") + FormatFrequency(natural, 0),
                   plainText(LightRed));
        draw::fraction(0, 60, QStringLiteral("f"), QStringLiteral("1"),
                       QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("R1,2") +
                           x + QStringLiteral("C1,2"),
                       plainText(LightRed));
        draw::step(DrawVerticalLabelArrow, 410, 270, 95, Red, 0, QStringLiteral("Vin"), 0, -1);
        // The span covers the single box c2Value, which outlives the call. The arrow at x 285
        // rises from 270 to 163 and so passes the height at which C2's value stands.
        drawVoltageArrowAround(285, 270, 46, Blue, QStringLiteral("Vout"),
                               std::span<const QRectF>(&c2Value, 1));
        draw::step(DrawSineSymbol, 500, 85, 35.0f, LightRed, 0);
        draw::step(DrawSineSymbol, 350, 225, 10.0f, Magenta, 0);
        draw::text(100, 285, QStringLiteral("Note the relationship between Vin and Vout."),
                   plainText(Grey));
        draw::text(100, 300,
                   QStringLiteral("This is the voltage developed across the feedback network."),
                   plainText(Grey));
        useCalcbox();
        draw::fraction(10, 25, QStringLiteral("f"), QStringLiteral("1"),
                       QStringLiteral("2") + x + Pi + x + asTyped(v.ResistanceR) + x +
                           asTyped(v.CapacitanceC),
                       CalculationText);
        // The result is given in hertz first and then with its prefix, so that both the
        // calculator's figure and the usual way of writing it can be seen.
        draw::text(draw::afterLast(10), 25,
                   QStringLiteral(" = ") +
                       FormatRoundedUnitChange(natural, u"Hz", FormatFrequency(natural, 0)),
                   CalculationText);
        return;
    }

    // At the natural frequency, with R at 10k, the reactance is also 10k, Z1 is 14.14k and Z2 is
    // 7.07k. The current is then Vin / 21.2k and the output a third of Vin, which is a handy check
    // after a change.
    const OscillatorWienForced w =
        oscillatorWienForced(v.ResistanceR, v.CapacitanceC, v.FrequencyF, v.AppliedVoltage);
    draw::text(-20, 5, QStringLiteral("Natural resonant frequency ") + FormatFrequency(natural, 0),
               plainText(LightRed));
    draw::text(-20, 20, QStringLiteral("Frequency forced to ") + FormatFrequency(v.FrequencyF, 0),
               plainText(LightMagenta));
    draw::text(35, 90, QStringLiteral("= ") + FormatResistance(w.reactance), plainText(LightBlue));
    draw::text(35, 135, QStringLiteral(" = ") + FormatResistance(w.seriesArm), plainText(Magenta));
    draw::text(35, 190, QStringLiteral(" = ") + FormatResistance(w.parallelArm), plainText(Brown));
    draw::text(200, 290, QStringLiteral("R1,C1 and R2,C2 form AC voltage divider network."),
               plainText(Grey));
    draw::fraction(-20, 60, QStringLiteral("Xsub(c1,2)"), QStringLiteral("1"),
                   QStringLiteral("2") + x + QStringLiteral("pi") + x + QStringLiteral("F") + x +
                       QStringLiteral("C1,2"),
                   plainText(LightBlue));
    const QString z1Term = QStringLiteral("R") + Squared + QStringLiteral(" + Xc1") + Squared;
    const QString z2Term = QStringLiteral("R") + Squared + QStringLiteral(" + Xc2") + Squared;
    draw::step(PrintSquareRoot, 10, 115, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), Magenta, -1, z1Term,
               0);
    draw::richText(10, 160, QStringLiteral("Z2 = Zsub(R2,C2) = "), plainText(Brown));
    // The print position counts from the picture's edge, while the drawing calls add XOffset, so
    // the offset is taken off to carry on right after the label. It must be read before anything
    // else is printed.
    const int z2x = vb::CInt(TargetPicture().CurrentX() - XOffset);
    // The denominator is 17 blanks, which give the fraction's bar its length and keep the space
    // free. The root is drawn into that space by the next call, so a longer term under the root
    // needs more blanks.
    draw::fraction(static_cast<std::int16_t>(z2x - 5), 160, QString(),
                   QStringLiteral("R") + x + QStringLiteral("Xc2"), QString(17, QLatin1Char(' ')),
                   plainText(Brown), draw::Equals::Hidden);
    draw::step(PrintSquareRoot, static_cast<std::int16_t>(z2x - 10), 170, 8, QString(), Brown, 0,
               z2Term, 0);
    draw::fraction(-20, 220, QStringLiteral("I"), QStringLiteral("Vin"), QStringLiteral("Z1 + Z2"),
                   plainText(Cyan));
    draw::text(30, 245, QStringLiteral(" = ") + FormatCurrent(w.current), plainText(Cyan));
    draw::richText(10, 270, QStringLiteral("Vsub(out) = I") + x + QStringLiteral("Z2"),
                   plainText(Blue));
    draw::text(30, 295, QStringLiteral(" = ") + FormatVoltage(w.output), plainText(Blue));
    draw::step(DrawVerticalLabelArrow, 410, 270, 95, Red, 0, FormatVoltage(v.AppliedVoltage), 0,
               -1);
    drawVoltageArrowAround(285, 270, 46, Blue, FormatVoltage(w.output),
                           std::span<const QRectF>(&c2Value, 1));
    // One scale for the three sines, so that their heights can be compared with each other.
    draw::step(DrawSineSymbol, 500, 85, w.waveScale * v.AppliedVoltage, LightRed, 0);
    draw::step(DrawSineSymbol, 210, 100, w.waveScale * w.output, Green, 0);
    // A third of Vin, which is what the bridge passes at its natural frequency. There it is as
    // high as the green output sine; away from it the two heights differ.
    draw::step(DrawSineSymbol, 350, 225, w.waveScale * v.AppliedVoltage / 3, Magenta, 0);

    useCalcbox();
    const TextStyle style = CalculationText;
    // The entries as typed and each earlier result with every figure it is worked with.
    const auto carried = [](double value) { return FormatCarried(value, EntryFigures); };
    // Each result is worked in ohms, amps or volts, restated so before the change of prefix.
    const auto ohms = [](double value) {
        // Gives the plain figure in ohms and the prefixed text together, for the reactance and
        // both arms.
        return FormatRoundedUnitChange(value, u"R", FormatResistance(value));
    };
    // One term serves both roots, because the two arms are worked with the same R and the same
    // reactance.
    const QString zTerm = asTyped(v.ResistanceR) + QLatin1Char(' ') + Squared +
                          QStringLiteral(" + ") + carried(w.reactance) + Squared;
    draw::fraction(10, 25, QStringLiteral("Xsub(c)"), QStringLiteral("1"),
                   QStringLiteral("2") + x + Pi + x + asTyped(v.FrequencyF) + x +
                       asTyped(v.CapacitanceC),
                   style);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + ohms(w.reactance), style);
    // The worked lines build on each other: the reactance goes into both arms, the arms into the
    // current, and the current into the output. Keeping this order lets a reader find each number
    // before it is used.
    draw::step(PrintSquareRoot, 10, 60, 8, QStringLiteral("Z1 = Zsub(R1,C1)"), LightBlue, -1, zTerm,
               0);
    draw::text(draw::afterLast(10), 60, QStringLiteral(" = ") + ohms(w.seriesArm), style);
    draw::richText(10, 100, QStringLiteral("Z2 = Zsub(R2,C2) = "), style);
    // The start of the fraction is measured from the end of the label, so the label has to be
    // printed just before.
    const int calcZ2x = draw::afterLast(10);
    // The root stands over the denominator alone, written, so that the line reads as worked.
    draw::fraction(static_cast<std::int16_t>(calcZ2x - 5), 100, QString(),
                   asTyped(v.ResistanceR) + x + carried(w.reactance),
                   QStringLiteral("√(") + zTerm + QStringLiteral(")"), style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 100, QStringLiteral(" = ") + ohms(w.parallelArm), style);
    // Both impedances appear with seven figures, not in their prefixed form, so that the printed
    // division leads to the printed current.
    draw::fraction(10, 150, QStringLiteral("I"), asTyped(v.AppliedVoltage),
                   carried(w.seriesArm) + QStringLiteral(" + ") + carried(w.parallelArm), style);
    draw::text(draw::afterLast(10), 150,
               QStringLiteral(" = ") +
                   FormatRoundedUnitChange(w.current, u"A", FormatCurrent(w.current)),
               style);
    draw::richText(10, 180,
                   QStringLiteral("Vsub(out) = ") + carried(w.current) + x + carried(w.parallelArm),
                   style);
    // Restated as the product of the two numbers printed, which a calculator gives.
    const double outputWorked =
        ValueAsPrinted(carried(w.current)) * ValueAsPrinted(carried(w.parallelArm));
    // The figure in volts is the product of the printed numbers, while the prefixed text comes
    // from the full result, the same text that labels the Vout arrow on the picture.
    draw::text(draw::afterLast(10), 180,
               QStringLiteral(" = ") +
                   FormatRoundedUnitChange(outputWorked, u"V", FormatVoltage(w.output)),
               style);
}

KORVANE_WINDOW_FACTORY(Oscillators)
