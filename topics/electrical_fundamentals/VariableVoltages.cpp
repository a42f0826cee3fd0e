// The variable voltages topic window: its sub-topic table, the four circuits with their
// graphs, the square wave's steps and the slider's trace.
#include "topics/electrical_fundamentals/VariableVoltages.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/format/unit_format.h"
#include "common/framework/drawing_context.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/VariableVoltagesNotes.h"
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"
#include "topics/electrical_fundamentals/variable_voltages_calculations.h"

#include <algorithm>
#include <optional>

namespace {

// The slider of VR1 and its labels on the value panel, in twips.
const SliderPanel::Layout VoltageWiperLayout{.slider = {6000, 480, 3015, 375},
                                             .name = {6240, 240, 615, 255},
                                             .reading = {6960, 120, 1215, 375}};

// The trace advances this far along the time axis at each move of the slider, up to its end.
constexpr std::int16_t TraceEnd = 250;
// After the first point at 0, fifty moves of 5 reach the end at 250. Later moves stay at that x,
// so they draw upright lines there.
constexpr std::int16_t TraceStep = 5;

// Where the alternating sub-topic's wiper starts: the middle of the track.
constexpr int MiddleOfTrack = 23;

// The action button is hidden outside the switching sub-topic, captioned for its first press.
const TriggerButtons HiddenSwitchButton{.captions = {QStringLiteral("Press S1")}};

// Covers a previous text with the white background.
void cover(float x, float y, float width, float height) {
    // The 0 before the size makes it an extent from the corner; the trace lines pass -1 there and
    // give an end point instead. Drawn text stays until painted over, so a cover has to come
    // before the new text, not after it.
    draw::line(0, x, y, 0, width, height, White, QStringLiteral("BF"));
}

} // namespace

// Builds the window with one action button and ties moves of the VR1 slider, whose top value is
// 47, to traceSlider. The table below then gives each sub-topic its drawing, set-up and inputs.
VariableVoltages::VariableVoltages()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("VARIABLE VOLTAGES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 1})
    , wiper(*this, {.layout = VoltageWiperLayout,
                    .name = QStringLiteral("VR1"),
                    .maximum = 47,
                    .changed = procedure(&VariableVoltages::traceSlider)}) {
    using namespace VariableVoltagesNotes;
    const QString battery = QStringLiteral("Battery Voltage");
    // The limit of 9 suits the DC graph's scale of 15 units a volt: 210 - 15 * 9 = 75, level with
    // the top of the voltage axis at 76.
    const ValuePair batteryTo9V{battery, Quantity::PositiveVoltage, values.BatteryVoltage, nullptr,
                                InputLimit{9, -1}};
    // The slider circuits draw at a smaller scale, so they can take more: on the variable output's
    // graph 12 V rises 120 units, within the axis of 135.
    const ValuePair batteryTo12V{battery, Quantity::PositiveVoltage, values.BatteryVoltage, nullptr,
                                 InputLimit{12, -1}};
    // The order matters: traceSlider tells the two slider circuits apart by their places here, 2
    // and 3 counted from 0. An entry inserted before them or a change of order needs the same
    // change there.
    setSubTopics({
        {.heading = QStringLiteral("DC Voltage."),
         .draw = procedure(&VariableVoltages::DrawDcVoltage),
         .values = {batteryTo9V},
         .triggers = HiddenSwitchButton,
         .notes = VariableVoltagesNotes::DcVoltage},
        {.heading = QStringLiteral("Switching a DC Voltage."),
         .draw = procedure(&VariableVoltages::DrawSwitchingDcVoltage),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&VariableVoltages::switchCaptions),
         .notes = SwitchingDcVoltage,
         .setUp = procedure(&VariableVoltages::setUpSquareWave),
         .trigger = procedure(&VariableVoltages::pressS1)},
        {.heading = QStringLiteral("Variable DC Voltage."),
         .draw = procedure(&VariableVoltages::DrawVariableDcVoltage),
         .values = {batteryTo12V},
         .triggers = HiddenSwitchButton,
         .controls = {SliderPanel::Group},
         .notes = VariableDcVoltage,
         .setUp = procedure(&VariableVoltages::setUpVariableOutput)},
        {.heading = QStringLiteral("Alternating DC Voltage."),
         .draw = procedure(&VariableVoltages::DrawAlternatingDcVoltage),
         .values = {batteryTo12V},
         .triggers = HiddenSwitchButton,
         .controls = {SliderPanel::Group},
         .notes = AlternatingDcVoltage,
         .setUp = procedure(&VariableVoltages::setUpAlternatingOutput)},
    });
}

// ---- the switch and its square wave ----

// The set-up draws the first half-period, with S1 pressed.
void VariableVoltages::setUpSquareWave() {
    // Goes through the same routine as a press, so the wave is at its first half-period only if
    // SquareWaveStep holds its starting value at this point.
    advanceSquareWave();
}

// The index is ignored because the window has a single button. Only the values change here;
// DrawSwitchingDcVoltage turns them into the picture.
void VariableVoltages::pressS1(int) {
    advanceSquareWave();
}

// One press of the button: S1 changes over and the wave gains a half-period; after the last
// one the wave starts over with S1 pressed.
void VariableVoltages::advanceSquareWave() {
    values.SquareWaveStep = nextSquareWaveStep(values.SquareWaveStep);
    // S1 is worked out from the step instead of being toggled, so the switch and the wave cannot
    // drift apart: step 1 is odd and gives -1 (pressed), step 2 is even and gives 0.
    values.SwitchS1 = values.SquareWaveStep % 2 == 1 ? -1 : 0;
}

// The caption names what the next press will do, not the present state: while S1 is closed it
// reads "Open S1".
QStringList VariableVoltages::switchCaptions() const {
    return {values.SwitchS1 != 0 ? QStringLiteral("Open S1") : QStringLiteral("Close S1")};
}

// ---- the slider sub-topics' set-ups ----

void VariableVoltages::setUpVariableOutput() {
    // The reading is written after the slider is moved, so the text stands even if the move itself
    // runs traceSlider. The light red background matches the colour of this sub-topic's trace.
    wiper.slider().SetValue(0);
    wiper.setReadingBackColor(vb::standardColour(LightRed));
    wiper.reading().SetCaption(QStringLiteral("0R"));
}

void VariableVoltages::setUpAlternatingOutput() {
    wiper.reading().SetCaption(QString());
    wiper.setReadingBackColor(vb::standardColour(Blue));
    // Cleared before the slider moves, so that if the move runs traceSlider, the trace begins
    // afresh instead of joining on to an earlier one. The track has no whole-number middle: 23
    // lies just under 47 / 2 = 23.5.
    trace.TraceStarted = 0;
    wiper.slider().SetValue(MiddleOfTrack);
}

// ---- the circuits ----

void VariableVoltages::DrawDcVoltage() {
    const Values& v = values;
    draw::step(DrawBattery, 70, 110, 4, -1);
    draw::macro(70, 120, QStringLiteral("c0 U50 R180 D58 bd25 d59 L180 U50"));
    // Only a voltage of exactly 0 leaves the lamp dark; the yellow does not vary with the voltage.
    const std::int32_t lamp = v.BatteryVoltage == 0 ? White : Yellow;
    // The output's level on the graph: higher for a higher battery voltage.
    std::optional<float> level;
    // The y axis grows downwards, so the voltage is subtracted: 6 V gives 210 - 90 = 120 and 0 V
    // gives 210, beside the time axis. If the conversion fails, level stays empty and no output
    // line is drawn.
    vb::skipOnError([&] { level = vb::CInt(210 - 15 * v.BatteryVoltage); });
    if (level.has_value())
        draw::line(12, 330, *level, 0, 210, 0, Green);
    draw::step(DrawLamp, 250, 140, lamp);
    draw::line(0, 270, 70, 0, 40, 0, Black);
    draw::line(0, 270, 210, 0, 40, 0, Black);
    draw::step(DrawVerticalLabelArrow, 290, 210, 62, LightRed, 0, QStringLiteral("Vo"), -1, -1);
    draw::macro(330, 76, QStringLiteral("c12 d135 c5 r210"));
    draw::step(DrawArrowUp, 330, 76, LightRed, 7);
    draw::step(DrawArrowRight, 548, 211, Magenta, 7);
    draw::text(310, 85, QStringLiteral("Vo"), plainText(LightRed));
    draw::text(500, 215, QStringLiteral("TIME"), plainText(Magenta));
    // Under the battery's left, or ending short of its plates when too long for that.
    constexpr std::int16_t PlatesLeft = 58;
    const QString battery = FormatVoltage(v.BatteryVoltage);
    // A text up to 43 units wide fits between x 15 and the plates at 58. A wider one is anchored
    // at its right end and grows to the left, clear of the battery.
    if (15 + draw::textWidth(battery, boldText(Red)) <= PlatesLeft)
        draw::text(15, 150, battery, boldText(Red));
    else
        draw::textRight(PlatesLeft, 150, battery, boldText(Red));
}

void VariableVoltages::DrawSwitchingDcVoltage() {
    draw::step(DrawBattery, 70, 110, 4, -1);
    // The path leaves a gap from x 115 to 135 for the push button and one from y 128 to 153 for
    // the lamp, so moving either symbol means changing the path too.
    draw::macro(70, 120, QStringLiteral("c0 U50 R45 br20 r45 D58 bd25 d58 L110 U49"));
    const bool pressed = values.SwitchS1 != 0;
    draw::step(DrawPushButton, 110, 55, pressed ? -1 : 0, QStringLiteral("S1"));
    draw::step(DrawLamp, 180, 140, pressed ? Yellow : White);
    draw::line(0, 200, 70, 0, 40, 0, Grey);
    draw::line(0, 200, 210, 0, 40, 0, Grey);
    draw::step(DrawVerticalLabelArrow, 220, 210, 62, LightRed, 0, QStringLiteral("Vo"), -1, -1);
    draw::macro(280, 76, QStringLiteral("c0 d135 r280"));
    draw::step(DrawArrowUp, 280, 76, Black, 7);
    draw::step(DrawArrowRight, 560, 211, Black, 7);
    draw::text(260, 75, QStringLiteral("Vo"), plainText(LightRed));
    draw::text(530, 215, QStringLiteral("TIME"), plainText(Grey));
    draw::text(245, 90, QStringLiteral("HIGH"), plainText(LightRed));
    draw::text(245, 200, QStringLiteral("LOW"), plainText(LightRed));
    draw::text(300, 240, QStringLiteral("Waveform generated from"), boldText(Green));
    draw::text(300, 255, QStringLiteral("switch ON/OFF action."), boldText(Green));
    // The whole wave is drawn again from the graph's origin, x 280 and y 76 + 135 = 211, so it
    // depends on the step count alone and not on what was on the screen before.
    draw::macro(280, 211, squareWave(values.SquareWaveStep));
    draw::text(15, 150, QStringLiteral("6V"), boldText(Red));
}

// The battery voltage and the track of VR1, below both slider circuits.
void VariableVoltages::DrawSliderCircuitValues() {
    // These two lines sit at y 240 and 260; the slider's own texts go below them at 280 and 300,
    // where their covers do not reach these.
    draw::text(-20, 240,
               QStringLiteral("Battery Voltage = ") + FormatVoltage(values.BatteryVoltage),
               boldText(Red));
    draw::text(-20, 260,
               QStringLiteral("Variable Resistance = ") +
                   FormatResistance(values.VariableResistance),
               boldText(Green));
}

void VariableVoltages::DrawVariableDcVoltage() {
    // This drawing contains no trace, so the next move of the slider must start a new one at the
    // origin instead of continuing from the last point.
    trace.TraceStarted = 0;
    DrawSliderCircuitValues();
    draw::step(DrawBattery, 70, 110, 4, -1);
    // Between the battery and VR1, or left of the battery when too long to fit there.
    const QString battery = FormatVoltage(values.BatteryVoltage);
    if (90 + draw::textWidth(battery, plainText(Red)) < 133)
        draw::text(90, 135, battery, plainText(Red));
    else
        draw::textRight(50, 135, battery, plainText(Red));
    // The path's r30 l30 runs out to the lower output terminal near x 215 and back to x 180,
    // before the return lead goes on to the battery.
    draw::macro(70, 120, QStringLiteral("c0 U50 R110 D50 bd40 d51 r30 l30 L110 U50"));
    draw::text(135, 135, QStringLiteral("VR1"), plainText(Green));
    draw::step(DrawResistorV, 180, 112, QString(), White, 0);
    draw::macro(190, 140, QStringLiteral("c0 r22"));
    draw::step(DrawArrowLeft, 190, 140, Black, 6);
    draw::dot(180, 211, Black);
    draw::dotLarge(215, 140, Red);
    draw::dotLarge(215, 210, Red);
    draw::text(530, 205, QStringLiteral("TIME"), plainText(Grey));
    draw::macro(280, 66, QStringLiteral("c0 d135 r280"));
    draw::step(DrawArrowUp, 280, 66, Black, 7);
    draw::step(DrawArrowRight, 560, 201, Black, 7);
    draw::text(260, 45, QStringLiteral("+Vout"), plainText(Blue));
    draw::text(300, 240, QStringLiteral("VR1 slider position produces"), boldText(Grey));
    draw::text(300, 255, QStringLiteral("output waveform."), boldText(Grey));
}

void VariableVoltages::DrawAlternatingDcVoltage() {
    trace.TraceStarted = 0;
    DrawSliderCircuitValues();
    draw::step(DrawBattery, 70, 80, 4, -1);
    draw::step(DrawBattery, 70, 155, 4, -1);
    // The path ends at x 170, y 141, where the wiper's arrow is drawn. On the way it meets the
    // batteries' midpoint at x 70, y 141, the 0V level, and leaves the gap from x 105 to 135 that
    // the two output terminals stand in.
    draw::macro(70, 80,
                QStringLiteral("c0 U15 R110 D50 bd45 d60 L110 U18 bu43 u36 d18 r35 br30 r35"));
    draw::step(DrawArrowRight, 170, 141, Black, 7);
    draw::dot(70, 141, Black);
    draw::text(140, 120, QStringLiteral("VR1"), plainText(LightRed));
    draw::step(DrawResistorV, 180, 114, QString(), White, 0);
    draw::dotLarge(107, 141, Blue);
    draw::dotLarge(132, 141, Blue);
    draw::text(103, 146, QStringLiteral("Output"), plainText(Blue));
    // Each supply rail's voltage ends short of the batteries' lead (x 70), however long it is.
    const QString voltage = FormatVoltage(values.BatteryVoltage);
    draw::textRight(65, 62, QStringLiteral("+") + voltage, plainText(Red));
    draw::textRight(65, 210, QStringLiteral("-") + voltage, plainText(Red));
    draw::text(45, 140, QStringLiteral("0V"), plainText(Black));
    draw::text(530, 150, QStringLiteral("TIME"), plainText(Black));
    draw::line(0, 280, 46, 0, 0, 200, Black);
    // The time axis crosses the middle of the graph, not its foot, because the output swings to
    // both sides of 0 V.
    draw::line(0, 280, 140, 0, 285, 0, Black);
    draw::step(DrawArrowUp, 280, 40, Black, 7);
    draw::step(DrawArrowRight, 565, 140, Black, 7);
    draw::step(DrawArrowDown, 280, 250, Black, 7);
    draw::text(255, 135, QStringLiteral("Vo"), plainText(Blue));
    draw::text(255, 55, QStringLiteral("(+)"), boldText(Grey));
    draw::text(260, 215, QStringLiteral("(-)"), boldText(Grey));
    draw::text(300, 270, QStringLiteral("Alternating ±V output waveform."), boldText(Blue));
}

// ---- the slider trace ----

// A move of the slider extends the trace of the output against time by one step.
void VariableVoltages::traceSlider() {
    const std::int16_t subTopic = static_cast<std::int16_t>(SubTopic[TopicNumber]);
    // Never read again, but named so that it lasts until the method ends, past the last drawing
    // call; an unnamed temporary would be gone before the first.
    const DrawingContext context = drawingContext();
    // Advanced before the trace is known to have started; the first move of a new trace sets it
    // back to 0 in the functions below.
    trace.TraceX =
        std::min<std::int16_t>(static_cast<std::int16_t>(trace.TraceX + TraceStep), TraceEnd);
    QString positionText;
    if (subTopic == 2 || subTopic == 3) {
        const auto position = static_cast<float>(wiper.slider().Value());
        positionText = FormatResistance(position);
        if (subTopic == 2)
            traceVariableOutput(position, positionText);
        else
            traceAlternatingOutput(position, positionText);
        // The end of this segment becomes the start of the next, so this has to follow the
        // drawing.
        trace.TracePrevX = trace.TraceX;
        trace.TracePrevY = trace.TraceY;
        // The first segment of a trace runs along x 280, on the voltage axis itself, so the axis
        // is drawn again in black over it.
        draw::line(0, 280, 200, 0, 0, -135, Black);
    }
    // Outside the two slider sub-topics positionText is still empty, which clears the reading.
    wiper.reading().SetCaption(positionText);
}

void VariableVoltages::traceVariableOutput(float position, const QString& positionText) {
    Trace& t = trace;
    // The first segment runs from the origin straight up to the output's level at x 0; the second
    // is the first to move along the time axis.
    if (t.TraceStarted == 0) {
        t.TracePrevY = 0;
        t.TraceX = 0;
        t.TracePrevX = 0;
        t.TraceStarted = -1;
    }
    cover(19, 280, 200, 20);
    draw::text(20, 280, QStringLiteral("VR1 slider position = ") + positionText, boldText(Blue));
    const float output = wiperVoltage(values.BatteryVoltage, values.VariableResistance, position);
    t.OutputVoltageText = FormatVoltage(output);
    // The cover ends at x 205 + 73 = 278, just short of the voltage axis at 280.
    cover(205, 170, 73, 11);
    draw::step(DrawVerticalLabelArrow, 215, 206, 24, LightRed, 0, t.OutputVoltageText, 0, -1);
    cover(19, 300, 250, 20);
    draw::text(20, 300, QStringLiteral("Voltage output = ") + t.OutputVoltageText,
               boldText(LightRed));
    // Ten units a volt, negative because y grows downwards: 9 V gives -90, drawn at y 110. If the
    // conversion fails, TraceY keeps its last value and the trace runs on level.
    vb::skipOnError([&] { t.TraceY = vb::CInt(-output * 10); });
    draw::line(0, t.TracePrevX + 280, t.TracePrevY + 200, -1, t.TraceX + 280, t.TraceY + 200,
               LightRed);
}

void VariableVoltages::traceAlternatingOutput(float position, const QString& positionText) {
    Trace& t = trace;
    if (t.TraceStarted == 0) {
        t.TracePrevY = -70;
        t.TraceX = 0;
        t.TracePrevX = 0;
        t.TraceStarted = -1;
    }
    std::int16_t zeroLine = 0;
    // The y at which a wiper voltage of 0 is drawn, not the time axis. At 9 V it is 90 + 140 =
    // 230; half the battery voltage at the wiper then lands on 230 - 4.5 * 20 = 140, the time
    // axis, and the full 9 V on 50.
    vb::skipOnError([&] { zeroLine = vb::CInt(values.BatteryVoltage * 10 + 140); });
    // These texts start left of the variable output's, so their covers start there too.
    cover(-21, 280, 240, 20);
    draw::text(-20, 280, QStringLiteral("VR1 slider position = ") + positionText,
               boldText(LightRed));
    // Two voltages are needed: the one at the wiper places the trace, while the alternating output
    // computed next is used only for the text.
    const float wiperOutput =
        wiperVoltage(values.BatteryVoltage, values.VariableResistance, position);
    const float output =
        alternatingOutput(values.BatteryVoltage, values.VariableResistance, position);
    t.OutputVoltageText = FormatVoltage(output);
    cover(-21, 300, 290, 20);
    draw::text(-20, 300, QStringLiteral("Voltage output = ") + t.OutputVoltageText, boldText(Blue));
    // Twice the scale used in zeroLine, so that a change of battery voltage keeps the middle of
    // the swing on the time axis.
    vb::skipOnError([&] { t.TraceY = vb::CInt(-wiperOutput * 20); });
    draw::line(0, t.TracePrevX + 280, t.TracePrevY + zeroLine, -1, t.TraceX + 280,
               t.TraceY + zeroLine, Blue);
}

KORVANE_WINDOW_FACTORY(VariableVoltages)
