// The logic interfacing topic window: its sub-topic table, the two switchable inputs and the
// four circuit drawings.
#include "topics/digital_logic/LogicInterfacing.h"

#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/single_pi.h"
#include "topics/digital_logic/LogicInterfacingNotes.h"
#include "topics/digital_logic/logic_interfacing_calculations.h"

#include <cmath>

namespace {

// The strings serve both as input states and as drawn text: One is also the number given to the
// first resistor and capacitor and the numerator of the frequency fractions, so changing its text
// would alter the drawings too.
const QString One = QStringLiteral("1");
const QString Zero = QStringLiteral("0");

// Anything other than "1" counts as low and becomes "1", so the result is one of the two known
// states whatever the argument holds.
QString toggled(const QString& state) {
    return state == One ? Zero : One;
}

void drawLevel(std::int16_t x, std::int16_t y, std::int32_t colour, bool level) {
    if (level)
        draw::step(DrawLogicOne, x, y, colour);
    else
        draw::step(DrawLogicZero, x, y, colour);
}

// A Schmitt inverter with its input lead at (x, y), its output bubble and hysteresis mark.
void drawSchmittInverter(std::int16_t x, std::int16_t y) {
    // The lead runs 50 units to the triangle, whose tip is at x + 100. The pen returns to the
    // middle of the back edge, then BR62 moves it without drawing past the tip and the bubble to x
    // + 112, where the output lead starts and runs to x + 152. Wiring that meets the output must
    // allow for that length.
    draw::macro(x, y, QStringLiteral("c0 R50 U30 M+50,+30 M-50,+30 U30 BR62 R40"));
    // With its centre at x + 105 and a radius of 5 the bubble just touches the triangle's tip and
    // ends 2 units short of the output lead.
    draw::circle(0, x + 105, y, 5, Black);
    draw::macro(x + 59, y - 8, QStringLiteral("c0 r10 d15 r3 l10 u15"));
}

} // namespace

// Builds the table of four sub-topics, which share one click handler and the two states InputA and
// InputB. Buttons whose wording depends on a state get it from a triggerCaptions method, while the
// transistor driver's wording is fixed in the table. The shown lists have three entries to match
// the window's three triggers, though the third button is hidden throughout.
LogicInterfacing::LogicInterfacing()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("LOGIC INTERFACING"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0}) {
    using namespace LogicInterfacingNotes;
    const auto toggle = procedure(&LogicInterfacing::toggleInput);
    setSubTopics({
        {.heading = QStringLiteral("Logic Buffer Stage."),
         .draw = procedure(&LogicInterfacing::DrawLogicBufferStage),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&LogicInterfacing::bufferCaptions),
         .notes = BufferStage,
         .trigger = toggle},
        {.heading = QStringLiteral("Bipolar Transistor Driver."),
         .draw = procedure(&LogicInterfacing::DrawTransistorDriver),
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Input A"), QStringLiteral("Input B")}},
         .notes = TransistorDriver,
         .trigger = toggle},
        {.heading = QStringLiteral("CMOS to TTL Logic Interface."),
         .draw = procedure(&LogicInterfacing::DrawCmosToTtlInterface),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&LogicInterfacing::cmosCaptions),
         .notes = CmosToTtl,
         .trigger = toggle},
        {.heading = QStringLiteral("Clock Pulse Generator."),
         .draw = procedure(&LogicInterfacing::DrawClockPulseGenerator),
         .triggers = {.shown = {true, true, false}},
         .triggerCaptions = procedure(&LogicInterfacing::clockCaptions),
         .notes = ClockPulses,
         .trigger = toggle},
    });
}

// Every choice of a sub-topic starts from the same states, so a state toggled in one
// sub-topic never carries into another.
void LogicInterfacing::Proc_1() {
    // These states open the buffer with its transistor off, the driver with inputs 1 and 0 and so
    // a high NAND output, and the clock generator with 10 megohms and 250 nF. They are set before
    // the base class runs, so that anything it draws or captions from them finds the new values.
    InputA = One;
    InputB = Zero;
    TopicWindow::Proc_1();
}

// Only the state changes here; the captions and the drawings work out what they show from it. An
// index other than 0 or 1 is ignored.
void LogicInterfacing::toggleInput(int index) {
    if (index == 0)
        InputA = toggled(InputA);
    else if (index == 1)
        InputB = toggled(InputB);
}

// Each caption names the state a click switches to.
QStringList LogicInterfacing::bufferCaptions() const {
    // The window starts with InputA at "1", so the button first offers input 0. The list has one
    // entry because one button is shown.
    return {InputA == Zero ? QStringLiteral("Schmitt Input 1") : QStringLiteral("Schmitt Input 0")};
}

QStringList LogicInterfacing::cmosCaptions() const {
    // The state "1" stands for the 15 V input, which is why the button then offers 3 V.
    return {InputA == One ? QStringLiteral("3V Input") : QStringLiteral("15V Input")};
}

QStringList LogicInterfacing::clockCaptions() const {
    // This choice must stay in step with the values picked in DrawClockPulseGenerator, where "1"
    // selects 10 megohms or 1 microfarad: the caption names the other value of each pair.
    return {InputA == One ? QStringLiteral("R1 = 56kOhms") : QStringLiteral("R1 = 10MOhms"),
            InputB == One ? QStringLiteral("C1 = 250nF") : QStringLiteral("C1 = 1") + Micro + "F"};
}

// ---- logic buffer stage ----

void LogicInterfacing::DrawLogicBufferStage() {
    // Draws the fixed circuit first, then the parts that depend on InputA: the two levels, the
    // base voltage, the sound waves and the voltage across R1.
    draw::text(250, 25, QStringLiteral("5V"), boldText(Red));
    draw::line(0, 100, 40, 0, 350, 0, Black);
    draw::step(DrawResistorH, 176, 168, One, Red, 10000.0f);
    draw::circle(0, 30, 168, 4, Black);
    drawSchmittInverter(36, 168);
    draw::step(DrawLogicTransistor, 300, 190, 14);
    draw::text(370, 225, QStringLiteral("Emitter"), plainText(Blue));
    draw::text(240, 175, QStringLiteral("Base"), plainText(Green));
    draw::text(370, 105, QStringLiteral("Collector"), plainText(LightRed));
    draw::text(420, 180, QStringLiteral("Darlington"), plainText(Grey));
    draw::text(420, 190, QStringLiteral("Transistor."), plainText(Grey));
    // From the supply rail at y = 40 the pen goes down and round the left of WD1 to y = 120, skips
    // 100 units for the transistor, and draws the emitter lead from y = 220 to the ground rail at
    // y = 260. The n prefix draws a stub and returns the pen to where it began.
    draw::macro(360, 40, QStringLiteral("c0 d30 r30 nu10 d20 nd10 l30 d30 bd100 d40"));
    // The arc runs from 270 degrees through 0 to 90, which gives the right-hand half of a circle.
    draw::circle(0, 390, 80, 26, Black, 1.5f * SinglePi, 0.5f * SinglePi);
    draw::text(430, 70, QStringLiteral("WD1"), boldText(Brown));
    draw::text(375, 55, QStringLiteral("+"), plainText(Grey));
    draw::text(375, 90, QStringLiteral("-"), plainText(Grey));
    draw::line(0, 100, 260, 0, 350, 0, Black);
    draw::dot(360, 40, Black);
    draw::dot(360, 260, Black);
    draw::dot(115, 260, Black);
    draw::step(DrawEarth, 115, 260);

    // A low input sends the inverter's output high and turns the transistor on.
    const bool transistorOn = InputA == Zero;
    // The first level is the inverter's input and the second its output. Both come from the one
    // flag, so they are always opposite.
    drawLevel(50, 150, Blue, !transistorOn);
    drawLevel(150, 150, Blue, transistorOn);
    if (transistorOn) {
        // A Darlington pair has two base-emitter junctions in series, at about 0.7 V each, hence
        // 1.4 V.
        draw::text(250, 140, QStringLiteral("1.4V"), plainText(Green));
        draw::text(180, 270,
                   QStringLiteral("'Sound would continue for as long as transistor conducts.'"),
                   boldText(Brown));
        drawSoundWaves();
    } else {
        draw::text(250, 140, QStringLiteral("0V"), plainText(Green));
    }
    draw::text(120, 295,
               QStringLiteral("Voltage across R1 = ") + logicBufferVoltageText(transistorOn),
               boldText(Red));
}

// Draws seven rings, with radii from 40 to 100, each broken into nine dashes 5 degrees long: 63
// arcs in all.
void LogicInterfacing::drawSoundWaves() {
    // The dashes cover 310 to 355 and 1 to 36 degrees, a fan opening to the right. No dash crosses
    // 360, so each arc's start angle stays below its end angle.
    static constexpr int StartAngles[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
    for (int radius = 40; radius <= 100; radius += 10) {
        for (const int angle : StartAngles)
            draw::circle(0, 450, 75, float(radius), Brown, vb::radiansFromDegrees(angle),
                         vb::radiansFromDegrees(angle + 5));
    }
}

// ---- bipolar transistor driver ----

void LogicInterfacing::DrawTransistorDriver() {
    // Draws a NAND gate driving a transistor with a relay in its collector lead. The wiring is
    // fixed; the three levels and the lamp follow InputA and InputB.
    draw::line(0, 100, 40, 0, 350, 0, Black);
    draw::step(DrawNandGate, 83, 170);
    draw::step(DrawResistorH, 186, 170, One, Red, 5600.0f);
    draw::line(0, 280, 170, 0, 10, 0, Black);
    draw::step(DrawResistorV, 280, 170, QStringLiteral("2"), Red, 3300.0f);
    draw::step(DrawNpnTransistor, 291, 170, QStringLiteral("T1"));
    draw::text(390, 180, QStringLiteral("NPN"), plainText(Grey));
    draw::text(390, 190, QStringLiteral("Transistor."), plainText(Grey));
    draw::line(0, 255, 170, 0, 40, 0, Black);
    // The relay coil is a box from y = 85 to y = 100. The next two lines are its leads, ending at
    // 85 and starting at 100, so the three must move together.
    draw::line(0, 340, 85, 0, 40, 15, Blue, QStringLiteral("B"));
    draw::line(0, 360, 40, 0, 0, 45, Black);
    draw::line(0, 360, 100, 0, 0, 50, Black);
    // The diode across the coil: down from the supply at y = 40 to a triangle pointing up at y =
    // 90, then on to join the collector at (360, 130). Pointing at the supply, it blocks while the
    // transistor conducts and gives the coil's current a path when it turns off.
    draw::macro(410, 40, QStringLiteral("c9 d50 m+10,+12 l10 d20 u20 l10 m+10,-12 bd20 d20 l50"));
    // This thin filled box at the triangle's tip is the diode's cathode bar.
    draw::line(0, 400, 87, 0, 20, 2, LightBlue, QStringLiteral("BF"));
    draw::text(430, 100, QStringLiteral("Relay Contacts."), plainText(Blue));
    draw::text(290, 87, QStringLiteral("RLA 1."), plainText(Blue));
    draw::line(0, 100, 240, 0, 350, 0, Black);
    draw::macro(280, 220, QStringLiteral("d20 r80 u40"));
    draw::text(65, 130, QStringLiteral("A"), plainText(Brown));
    draw::text(65, 190, QStringLiteral("B"), plainText(Brown));
    draw::dot(360, 40, Black);
    draw::dot(280, 170, Black);
    draw::dot(280, 240, Black);
    draw::dot(360, 240, Black);
    draw::dot(410, 40, LightBlue);
    draw::dot(360, 130, LightBlue);
    draw::step(DrawEarth, 178, 240);
    draw::dot(178, 240, Black);
    draw::dotLarge(51, 157, Blue);
    draw::dotLarge(51, 182, Blue);

    const bool a = InputA == One;
    const bool b = InputB == One;
    // The gate's output is low only with both inputs at 1. The opening states of 1 and 0 therefore
    // give 1, and the LED receives -1, the flag for true.
    const bool output = logicNandOutput(a, b);
    drawLevel(40, 130, Blue, a);
    drawLevel(40, 190, Blue, b);
    drawLevel(275, 150, Blue, output);
    draw::step(DrawLed, 438, 90, output ? std::int16_t(-1) : std::int16_t(0));
}

// ---- CMOS to TTL interface ----

void LogicInterfacing::DrawCmosToTtlInterface() {
    // Draws the level-shifting transistor between an input pulse and its inverted 5 V output, then
    // works out the base current. InputA changes the input pulse, the voltage across R1 and the
    // current.
    draw::text(340, 45, QStringLiteral("+5V"), plainText(Magenta));
    draw::line(0, 200, 60, 0, 150, 0, Black);
    draw::step(DrawResistorH, 121, 170, One, Green, 1000.0f);
    draw::circle(0, 95, 170, 4, Black);
    // The upward strokes at x = 111 and x = 201 stand either side of R1 and bound the arrow drawn
    // further down with the resistor's voltage.
    draw::macro(99, 170, QStringLiteral("c0 r12 nu40 r10 br80 u40"));
    draw::step(DrawNpnTransistor, 191, 170, QStringLiteral("T1"));
    draw::text(290, 180, QStringLiteral("NPN"), plainText(Grey));
    draw::text(290, 190, QStringLiteral("Transistor."), plainText(Grey));
    draw::step(DrawResistorV, 260, 60, QStringLiteral("2"), Red, 1000.0f);
    draw::dot(260, 60, Black);
    draw::dot(260, 140, Black);
    draw::dot(260, 270, Black);
    draw::step(DrawEarth, 312, 270);
    draw::dot(312, 270, Black);
    draw::line(0, 260, 110, 0, 0, 30, Black);
    draw::line(0, 260, 140, 0, 60, 0, Black);
    draw::circle(0, 324, 140, 4, Black);
    draw::line(0, 260, 205, 0, 0, 65, Black);
    draw::line(0, 200, 270, 0, 150, 0, Black);
    draw::text(340, 275, QStringLiteral("0V"), plainText(Black));
    draw::step(DrawVerticalLabelArrow, 210, 270, 42, Cyan, -1, QStringLiteral("0.6V"), -1, -1);

    // One call supplies the resistor voltage, the pulse height and the input voltage, so the
    // arrow, the pulse and the worked current agree.
    const LogicCmosInput input = logicCmosInput(InputA == One);
    const QString resistorVolts = FormatValue(input.resistorVoltage, 0);
    draw::step(DrawHorizontalLabelArrow, 112, 130, 43, LightBlue, resistorVolts + "V", -1, -1);

    // The input pulse, 10 units a volt.
    const float height = input.pulseHeight;
    draw::text(105, 240, QStringLiteral("0V"), plainText(LightBlue));
    draw::line(0, 10, 250, 0, 30, 0, LightBlue);
    // Picture y grows downwards, so the height is subtracted: a 15 V pulse, 150 units high, has
    // its top at y = 100, and a 3 V pulse at y = 220.
    draw::line(0, 40, 250, 0, 0, -height, LightBlue);
    draw::line(0, 40, 250 - height, 0, 30, 0, LightBlue);
    draw::line(0, 70, 250 - height, 0, 0, height, LightBlue);
    draw::line(0, 70, 250, 0, 30, 0, LightBlue);
    draw::text(85, std::int16_t(250 - height - 5), FormatVoltage(input.inputVoltage),
               plainText(LightBlue));

    // The output pulse, inverted.
    draw::text(500, 88, QStringLiteral("+5V"), plainText(Magenta));
    draw::text(480, 140, QStringLiteral("0V"), plainText(Magenta));
    // The level falls by 47 units for the middle 30 and returns, the reverse of the input pulse,
    // which is up in its own middle section.
    draw::macro(400, 101, QStringLiteral("c12 r30 d47 r30 u47 r30"));

    const TextStyle style = plainText(Blue);
    draw::fraction(20, 295, QStringLiteral("Base current"), QStringLiteral("VR1"),
                   QStringLiteral("R1"), style);
    // afterLast places this 10 units beyond the item drawn last, so the pieces of the equation
    // must be drawn from left to right. The 1000 is R1's value typed as text; it has to match the
    // resistor drawn above and the resistance behind logicBaseCurrent, which receives only the
    // voltage.
    draw::fraction(draw::afterLast(10), 295, QString(), resistorVolts, QStringLiteral("1000"),
                   style);
    // Volts over ohms are amps, restated so before the change of prefix.
    const auto baseCurrent = logicBaseCurrent(input.resistorVoltage);
    draw::text(draw::afterLast(10), 295,
               QStringLiteral(" = ") +
                   FormatRoundedUnitChange(baseCurrent, u"A", FormatCurrent(baseCurrent)),
               style);
}

// ---- clock pulse generator ----

void LogicInterfacing::DrawClockPulseGenerator() {
    // Draws the Schmitt inverter oscillator with R1 from output back to input and C1 from input to
    // earth, then the chosen values, the frequency and its working. The waveforms at the bottom
    // are a fixed sketch and do not change with R1 or C1.
    drawSchmittInverter(120, 130);
    draw::text(220, 150, QStringLiteral("IC2"), plainText(LightBlue));
    // The pen leaves gaps for the parts drawn later: 40 units below y = 180 for C1, and x = 170 to
    // 220 on the top line for R1. It ends at x = 320, just short of the output terminal.
    draw::macro(120, 90, QStringLiteral("c0 d90 bd40 d10 bu140 u10 r50 br50 r50 d50 r50"));
    draw::circle(0, 325, 130, 4, Black);
    draw::step(DrawEarth, 120, 236);
    draw::dot(120, 130, Black);
    draw::dot(270, 130, Black);

    // The state "1" picks the larger value of each pair. The time constant R1 times C1 thus ranges
    // from 14 ms, with 56 kilohms and 250 nF, to 10 s, with 10 megohms and 1 microfarad; the
    // opening pair gives 2.5 s.
    const float r1 = InputA == One ? 10000000.0f : 56000.0f;
    const float c1 = InputB == One ? 1E-06f : 2.5E-07f;
    draw::text(350, 40, QStringLiteral("R1 = ") + FormatResistance(r1), boldText(LightRed));
    draw::step(DrawResistorH, 160, 80, One, LightRed, r1);
    draw::text(350, 60, QStringLiteral("C1 = ") + FormatCapacitance(c1), boldText(Green));
    draw::step(DrawCapacitorV, 120, 180, One, Green, c1);
    const QString frequency = FormatFrequency(logicClockFrequency(r1, c1), 0);
    draw::text(350, 80, QStringLiteral("Frequency = ") + frequency, boldText(Blue));

    draw::text(60, 295, QStringLiteral("Capacitor Charging Waveform."), plainText(White));
    draw::macro(50, 260, QStringLiteral("C8 D50 R230"));
    draw::text(25, 260, QStringLiteral("VC"), plainText(Magenta));
    // The threshold line lies at y = 275, the height at which the charge and discharge curves of
    // drawCapacitorWaveform meet. Moving one means moving the other.
    draw::line(2, 50, 275, 0, 200, 0, Brown);
    draw::text(260, 265, QStringLiteral("1.5V Schmitt inverter threshold."), plainText(Brown));
    drawCapacitorWaveform();

    draw::step(DrawLogicZero, 130, 115, Red);
    draw::step(DrawLogicOne, 280, 115, Red);

    const TextStyle style = boldText(Blue);
    const QString times = QLatin1Char(' ') + Times + QLatin1Char(' ');
    draw::fraction(250, 180, QStringLiteral("Frequency"), One, QStringLiteral("R1") + times + "C1",
                   style);
    draw::fraction(250, 205, QString(), One, FormatValue(r1, 0) + times + FormatValue(c1, 0),
                   style);
    // Worked in hertz: a frequency shown with a prefix is restated in them first.
    draw::text(draw::afterLast(10), 205,
               QStringLiteral(" = ") +
                   FormatUnitChange(logicClockFrequency(r1, c1), u"Hz", frequency),
               style);
}

// Four charge and discharge cycles of C1 as points about the threshold, beside the square
// wave the inverter's output makes of them.
void LogicInterfacing::drawCapacitorWaveform() {
    // The points go straight to the picture without the draw helpers, so this method multiplies y
    // by YScale itself.
    vb::PictureBox& picture = TargetPicture();
    const vb::ColourValue curve = vb::standardColour(Magenta);
    const float scale = YScale;
    float outputX = 350;
    float outputY = 150;
    // Draws one flat piece of 25 units and then a vertical edge, moving outputX and outputY along
    // so that the next call continues from there. A positive rise goes up the picture.
    const auto outputStep = [&](float rise) {
        draw::line(0, outputX, outputY, 0, 25, 0, Red);
        outputX += 25;
        draw::line(0, outputX, outputY, 0, 0, -rise, Red);
        outputY -= rise;
    };
    // The body adds 25 to x as well, so a cycle takes 55 units: x starts at 50, 105, 160 and 215,
    // and 270 ends the loop. Each cycle adds 50 units to the square wave.
    for (float x = 50; x <= 250; x += 30) {
        for (float t = 0; t <= 0.8f; t += 0.01f) {
            // Charging: v falls from 2.5 to about 1.66, which puts y at 309 first and about 275
            // last, so the curve climbs steeply and then flattens towards the threshold.
            const float v = 2.5f - (1 - std::pow(10.0f, -t));
            picture.PSet(vb::PicturePoint{30 * t + x, (40 * v + 209) * scale}, curve);
        }
        outputStep(25);
        x += 25;
        for (float t = 0; t <= 0.8f; t += 0.01f) {
            // Discharging: v goes from 0.5 to about 1.34, and the offset of 255 in place of 209
            // makes y start at 275, where the charge ended, and return to about 309. The two
            // offsets keep the curves joined.
            const float v = 2.5f - (std::pow(10.0f, -t) + 1);
            picture.PSet(vb::PicturePoint{30 * t + x, (40 * v + 255) * scale}, curve);
        }
        outputStep(-25);
    }
}

KORVANE_WINDOW_FACTORY(LogicInterfacing)
