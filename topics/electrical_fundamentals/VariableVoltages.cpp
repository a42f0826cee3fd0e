// The variable voltages topic window: its sub-topic table, the four circuits with their
// graphs, the square wave's steps and the slider's trace.
#include "topics/electrical_fundamentals/VariableVoltages.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_printing.h"
#include "common/format/unit_format.h"
#include "common/framework/drawing_context.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/convert.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1 };

constexpr std::int16_t TraceEnd = 250;
constexpr std::int16_t TraceStep = 5;

void text(std::int16_t x, std::int16_t y, const QString& words, std::int32_t colour,
          std::int16_t bold = Plain) {
    PrintText(x, y, words, colour, 8, bold, Plain);
}

void place(vb::Control& control, double left, double top, double width, double height) {
    control.Move(vb::twipsToPixels(left), vb::twipsToPixels(top), vb::twipsToPixels(width),
                 vb::twipsToPixels(height));
}

// Covers a previous text with the white background.
void cover(float x, float y, float width, float height) {
    DrawLine(0, x, y, 0, width, height, White, QStringLiteral("BF"));
}

} // namespace

VariableVoltages::VariableVoltages()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("VARIABLE VOLTAGES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 1}) {
    createSliderControls();
    const auto batteryPair = [this](double limit) {
        return ValuePair{QStringLiteral("Battery Voltage"), Quantity::PositiveVoltage,
                         BatteryVoltage, FormatVoltage, InputLimit{limit, -1}};
    };
    setSubTopics({
        {.heading = QStringLiteral("DC Voltage."),
         .drawFunction = [this] { DrawDcVoltage(); },
         .values = {batteryPair(9)},
         .notes = {QStringLiteral("DC voltages are constant over time. They come from a battery "
                                  "or from a regulated power supply."),
                   QStringLiteral("In practice the lamp would glow brighter at a higher voltage, "
                                  "but its light stays steady.")},
         .setUpFunction = [this] { setUpSliderControls(false); }},
        {.heading = QStringLiteral("Switching a DC Voltage."),
         .drawFunction = [this] { DrawSwitchingDcVoltage(); },
         .triggers = {.shown = {true, false, false}},
         .notes = {QStringLiteral("A switch causes the lamp to light while it is closed: it "
                                  "switches the applied voltage on and off."),
                   QStringLiteral("In a practical circuit the ON-OFF periods would vary with "
                                  "the way the switch is worked."),
                   QStringLiteral("The output has what is commonly called a square-wave-form. "
                                  "The time it is high is its mark, the time it is low its "
                                  "space.")},
         .setUpFunction =
             [this] {
                 setUpSliderControls(false);
                 advanceSquareWave();
             },
         .triggerFunction = [this](int) { advanceSquareWave(); }},
        {.heading = QStringLiteral("Variable DC Voltage."),
         .drawFunction = [this] { DrawVariableDcVoltage(); },
         .values = {batteryPair(12)},
         .notes = {QStringLiteral("By introducing a variable resistor across our battery the "
                                  "output can be varied slowly rather than switched."),
                   QStringLiteral("You will probably by now see the variable resistor as a "
                                  "voltage divider circuit, its ratio set by the slider."),
                   QStringLiteral("Variable resistors can be linear, the resistance changing "
                                  "evenly along the track, or logarithmic."),
                   QStringLiteral("Logarithmic resistors are less common now; they served as "
                                  "volume controls, a job now done by DC-controlled "
                                  "circuits.")},
         .setUpFunction =
             [this] {
                 setUpSliderControls(true);
                 Slider1->SetValue(0);
                 Label2->SetBackColor(vb::standardColour(LightRed));
                 Label2->SetCaption(QStringLiteral("0R"));
             }},
        {.heading = QStringLiteral("Alternating DC Voltage."),
         .drawFunction = [this] { DrawAlternatingDcVoltage(); },
         .values = {batteryPair(12)},
         .notes = {QStringLiteral("Again a variable resistor is used to simulate an AC waveform. "
                                  "The output swings above and below 0V, limited by the "
                                  "batteries."),
                   QStringLiteral("Note the polarity of the batteries. What would happen if "
                                  "their voltages were not equal?")},
         .setUpFunction =
             [this] {
                 setUpSliderControls(true);
                 Label2->SetBackColor(vb::standardColour(Blue));
                 // The wiper starts in the middle of the track.
                 TraceStarted = 0;
                 Slider1->SetValue(23);
             }},
    });
}

void VariableVoltages::createSliderControls() {
    Slider1 = new vb::Slider(Panel3D1);
    Slider1->SetName(QStringLiteral("Slider1"));
    place(*Slider1, 6000, 480, 3015, 375);
    Slider1->SetMin(0);
    Slider1->SetMax(47);
    Slider1->SetSmallChange(1);
    Slider1->SetLargeChange(5);
    Slider1->SetValue(0);
    Label1 = new vb::Label(Panel3D1);
    Label1->SetName(QStringLiteral("Label1"));
    place(*Label1, 6240, 240, 615, 255);
    Label1->SetCaption(QStringLiteral("VR1"));
    Label2 = new vb::Label(Panel3D1);
    Label2->SetName(QStringLiteral("Label2"));
    place(*Label2, 6960, 120, 1215, 375);
    connect(Slider1, &vb::Slider::Change, this,
            [this] { vb::skipOnError([this] { Slider1_Change(); }); });
}

void VariableVoltages::setUpSliderControls(bool shown) {
    Label1->SetVisible(shown);
    Label2->SetVisible(shown);
    Slider1->SetVisible(shown);
}

void VariableVoltages::resetValues() {
    BatteryVoltage = 6;
    VariableResistance = 47;
    Label2->SetCaption(QString());
    Trigger[0].SetCaption(QStringLiteral("Press S1"));
    Trigger[0].SetVisible(false);
    SwitchS1 = 0;
    SquareWaveStep = 0;
}

QString VariableVoltages::squareWave(int step) {
    QString wave = QStringLiteral("c12");
    for (int k = 1; k <= step; ++k)
        wave += k % 2 == 1 ? QStringLiteral(" u120 r25") : QStringLiteral(" d120 r25");
    return wave;
}

// One press of the button: S1 changes over and the wave gains a half-period; after the last
// one the wave starts over with S1 pressed.
void VariableVoltages::advanceSquareWave() {
    if (SquareWaveStep >= SquareWaveSteps)
        SquareWaveStep = 0;
    ++SquareWaveStep;
    SwitchS1 = SquareWaveStep % 2 == 1 ? -1 : 0;
}

void VariableVoltages::DrawDcVoltage() {
    vb::skipOnError([] {
        DrawBattery(70, 110, 4, -1);
        DrawMacro(70, 120, QStringLiteral("c0 U50 R180 D58 bd25 d59 L180 U50"));
    });
    const std::int32_t lamp = BatteryVoltage == 0 ? White : Yellow;
    vb::skipOnError([this] {
        const float level = static_cast<float>(vb::CInt(210 - 15 * BatteryVoltage));
        DrawLine(12, 330, level, 0, 210, 0, Green, QString());
    });
    vb::skipOnError([&] {
        DrawLamp(250, 140, lamp);
        DrawLine(0, 270, 70, 0, 40, 0, Black, QString());
        DrawLine(0, 270, 210, 0, 40, 0, Black, QString());
        DrawVerticalLabelArrow(290, 210, 62, LightRed, 0, QStringLiteral("Vo"), -1, -1);
    });
    vb::skipOnError([] {
        DrawMacro(330, 76, QStringLiteral("c12 d135 c5 r210"));
        DrawArrowUp(330, 76, LightRed, 7);
        DrawArrowRight(548, 211, Magenta, 7);
        text(310, 85, QStringLiteral("Vo"), LightRed);
        text(500, 215, QStringLiteral("TIME"), Magenta);
    });
    vb::skipOnError([this] { text(15, 150, FormatVoltage(BatteryVoltage), Red, Bold); });
}

void VariableVoltages::DrawSwitchingDcVoltage() {
    vb::skipOnError([] {
        DrawBattery(70, 110, 4, -1);
        DrawMacro(70, 120, QStringLiteral("c0 U50 R45 br20 r45 D58 bd25 d58 L110 U49"));
    });
    const bool pressed = SwitchS1 != 0;
    vb::skipOnError([&] {
        Trigger[0].SetCaption(pressed ? QStringLiteral("Open S1") : QStringLiteral("Close S1"));
    });
    vb::skipOnError([&] {
        DrawPushButton(110, 55, pressed ? -1 : 0, QStringLiteral("S1"));
        DrawLamp(180, 140, pressed ? Yellow : White);
        DrawLine(0, 200, 70, 0, 40, 0, Grey, QString());
        DrawLine(0, 200, 210, 0, 40, 0, Grey, QString());
        DrawVerticalLabelArrow(220, 210, 62, LightRed, 0, QStringLiteral("Vo"), -1, -1);
    });
    vb::skipOnError([] {
        DrawMacro(280, 76, QStringLiteral("c0 d135 r280"));
        DrawArrowUp(280, 76, Black, 7);
        DrawArrowRight(560, 211, Black, 7);
        text(260, 75, QStringLiteral("Vo"), LightRed);
        text(530, 215, QStringLiteral("TIME"), Grey);
        text(245, 90, QStringLiteral("HIGH"), LightRed);
        text(245, 200, QStringLiteral("LOW"), LightRed);
        text(300, 240, QStringLiteral("Waveform generated from"), Green, Bold);
        text(300, 255, QStringLiteral("switch ON/OFF action."), Green, Bold);
    });
    vb::skipOnError([this] { DrawMacro(280, 211, squareWave(SquareWaveStep)); });
    vb::skipOnError([] { text(15, 150, QStringLiteral("6V"), Red, Bold); });
}

void VariableVoltages::DrawVariableDcVoltage() {
    TraceStarted = 0;
    vb::skipOnError([this] {
        text(-20, 240, QStringLiteral("Battery Voltage = ") + FormatVoltage(BatteryVoltage), Red,
             Bold);
        text(-20, 260,
             QStringLiteral("Variable Resistance = ") + FormatResistance(VariableResistance), Green,
             Bold);
    });
    vb::skipOnError([this] {
        DrawBattery(70, 110, 4, -1);
        text(90, 135, FormatVoltage(BatteryVoltage), Red);
        DrawMacro(70, 120, QStringLiteral("c0 U50 R110 D50 bd40 d51 r30 l30 L110 U50"));
        text(135, 135, QStringLiteral("VR1"), Green);
    });
    vb::skipOnError([] {
        DrawResistorV(180, 112, QString(), White, 0);
        DrawMacro(190, 140, QStringLiteral("c0 r22"));
        DrawArrowLeft(190, 140, Black, 6);
        DrawDot(180, 211, Black);
        DrawDotLarge(215, 140, Red);
        DrawDotLarge(215, 210, Red);
    });
    vb::skipOnError([] {
        text(530, 205, QStringLiteral("TIME"), Grey);
        DrawMacro(280, 66, QStringLiteral("c0 d135 r280"));
        DrawArrowUp(280, 66, Black, 7);
        DrawArrowRight(560, 201, Black, 7);
        text(260, 45, QStringLiteral("+Vout"), Blue);
        text(300, 240, QStringLiteral("VR1 slider position produces"), Grey, Bold);
        text(300, 255, QStringLiteral("output waveform."), Grey, Bold);
    });
}

void VariableVoltages::DrawAlternatingDcVoltage() {
    TraceStarted = 0;
    vb::skipOnError([this] {
        text(-20, 240, QStringLiteral("Battery Voltage = ") + FormatVoltage(BatteryVoltage), Red,
             Bold);
        text(-20, 260,
             QStringLiteral("Variable Resistance = ") + FormatResistance(VariableResistance), Green,
             Bold);
    });
    vb::skipOnError([] {
        DrawBattery(70, 80, 4, -1);
        DrawBattery(70, 155, 4, -1);
        DrawMacro(70, 80,
                  QStringLiteral("c0 U15 R110 D50 bd45 d60 L110 U18 bu43 u36 d18 r35 br30 r35"));
        DrawArrowRight(170, 141, Black, 7);
        DrawDot(70, 141, Black);
        text(140, 120, QStringLiteral("VR1"), LightRed);
        DrawResistorV(180, 114, QString(), White, 0);
        DrawDotLarge(107, 141, Blue);
        DrawDotLarge(132, 141, Blue);
        text(103, 146, QStringLiteral("Output"), Blue);
    });
    vb::skipOnError([this] {
        text(35, 62, QStringLiteral("+") + FormatVoltage(BatteryVoltage), Red);
        text(35, 210, QStringLiteral("-") + FormatVoltage(BatteryVoltage), Red);
        text(45, 140, QStringLiteral("0V"), Black);
    });
    vb::skipOnError([] {
        text(530, 150, QStringLiteral("TIME"), Black);
        DrawLine(0, 280, 46, 0, 0, 200, Black, QString());
        DrawLine(0, 280, 140, 0, 285, 0, Black, QString());
        DrawArrowUp(280, 40, Black, 7);
        DrawArrowRight(565, 140, Black, 7);
        DrawArrowDown(280, 250, Black, 7);
        text(255, 135, QStringLiteral("Vo"), Blue);
        text(255, 55, QStringLiteral("(+)"), Grey, Bold);
        text(260, 215, QStringLiteral("(-)"), Grey, Bold);
        text(300, 270, QStringLiteral("Alternating ±V output waveform."), Blue, Bold);
    });
}

// ---- the slider trace ----

void VariableVoltages::Slider1_Change() {
    const std::int16_t subTopic = static_cast<std::int16_t>(SubTopic[TopicNumber]);
    const DrawingContext context(this, Picture1, 60, DrawingYScale);
    TraceX = std::min<std::int16_t>(static_cast<std::int16_t>(TraceX + TraceStep), TraceEnd);
    QString positionText;
    if (subTopic == 2 || subTopic == 3) {
        const auto position = static_cast<float>(Slider1->Value());
        positionText = FormatResistance(position);
        if (subTopic == 2)
            traceVariableOutput(position, positionText);
        else
            traceAlternatingOutput(position, positionText);
        TracePrevX = TraceX;
        TracePrevY = TraceY;
        DrawLine(0, 280, 200, 0, 0, -135, Black, QString());
    }
    Label2->SetCaption(positionText);
}

void VariableVoltages::traceVariableOutput(float position, const QString& positionText) {
    if (TraceStarted == 0) {
        TracePrevY = 0;
        TraceX = 0;
        TracePrevX = 0;
        TraceStarted = -1;
    }
    cover(19, 280, 200, 20);
    text(20, 280, QStringLiteral("VR1 slider position = ") + positionText, Blue, Bold);
    const float output = BatteryVoltage / VariableResistance * position;
    OutputVoltageText = FormatVoltage(output);
    cover(205, 170, 73, 11);
    DrawVerticalLabelArrow(215, 206, 24, LightRed, 0, OutputVoltageText, 0, -1);
    cover(19, 300, 250, 20);
    text(20, 300, QStringLiteral("Voltage output = ") + OutputVoltageText, LightRed, Bold);
    TraceY = vb::CInt(-output * 10);
    DrawLine(0, TracePrevX + 280, TracePrevY + 200, -1, TraceX + 280, TraceY + 200, LightRed,
             QString());
}

void VariableVoltages::traceAlternatingOutput(float position, const QString& positionText) {
    if (TraceStarted == 0) {
        TracePrevY = -70;
        TraceX = 0;
        TracePrevX = 0;
        TraceStarted = -1;
    }
    const std::int16_t zeroLine = vb::CInt(BatteryVoltage * 10 + 140);
    // These texts start left of the variable output's, so their covers start there too.
    cover(-21, 280, 240, 20);
    text(-20, 280, QStringLiteral("VR1 slider position = ") + positionText, LightRed, Bold);
    const float wiper = BatteryVoltage / VariableResistance * position;
    const float output = (wiper - BatteryVoltage / 2) * 2;
    OutputVoltageText = FormatVoltage(output);
    cover(-21, 300, 290, 20);
    text(-20, 300, QStringLiteral("Voltage output = ") + OutputVoltageText, Blue, Bold);
    TraceY = vb::CInt(-wiper * 20);
    DrawLine(0, TracePrevX + 280, TracePrevY + zeroLine, -1, TraceX + 280, TraceY + zeroLine, Blue,
             QString());
}

KORVANE_WINDOW_FACTORY(VariableVoltages)
