// The component testing window's probes: the diode probe fed with a sawtooth ramp whose rise
// the action button lengthens, and the logic probe on an inverter, a clock generator and a
// gated single pulse, its lamps blinking and lit by the window's two timers.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/symbols/logic_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/dc_analysis/ComponentTesting.h"
#include "topics/dc_analysis/ComponentTestingFill.h"
namespace {

using component_testing::fillTransparent;
using component_testing::fillWith;

constexpr std::int32_t LampLit = LightRed;
constexpr std::int32_t LampUnlit = ButtonFace;

// Where the probe's Pulse and Memory lamps are in the pulse and single-pulse tests.
constexpr std::int16_t PulseLampX = 432;
constexpr std::int16_t PulseLampY = 100;
constexpr std::int16_t MemoryLampX = 647;
constexpr std::int16_t MemoryLampY = 145;

enum TestPoint { InverterInput = 0, InverterOutput = 1, ClockOutput = 2, GatedOutput = 3 };

// A lamp of the logic probe centred on (x, y): a disc in its colour, a grey rim and two white
// glints.
void DrawProbeLamp(std::int16_t x, std::int16_t y, std::int32_t colour) {
    draw::circle(-2, x, y, 6, colour);
    draw::circle(0, x, y, 6, Grey);
    draw::circle(0, x, y, 4, White, vb::radiansFromDegrees(110), vb::radiansFromDegrees(220));
    draw::circle(0, x, y, 3, White, vb::radiansFromDegrees(100), vb::radiansFromDegrees(200));
}

// The logic probe with its body's top-left corner at (x, y), its supply leads and its four
// lamps: High lit in mode 0, Low lit in mode 1, none in mode 2 (the pulse tests).
void DrawLogicProbe(std::int16_t x, std::int16_t y, int mode) {
    const auto at = [](int value) { return static_cast<std::int16_t>(value); };
    draw::step(fillWith, Yellow);
    draw::circle(0, x + 22, y + 165, 60, Yellow, vb::radiansFromDegrees(-75),
                 vb::radiansFromDegrees(-105));
    draw::step(fillTransparent);
    draw::macro(x - 6, y - 20, QStringLiteral("w2 c0 r20 d40 r20 c12 u40 r20"));
    draw::text(at(x - 30), at(y - 25), QStringLiteral("0V"), boldText(Black));
    draw::text(at(x + 55), at(y - 25), QStringLiteral("+5V"), boldText(LightRed));
    draw::line(0, x, y, 0, 45, 120, Cyan, QStringLiteral("BF"));
    draw::circle(-4, x + 22, y + 165, 10, Grey, vb::radiansFromDegrees(75),
                 vb::radiansFromDegrees(105));
    const struct {
        int lampDy;
        const char* name;
        int nameDx;
    } Lamps[] = {{15, "High", 10}, {40, "Low", 12}, {65, "Pulse", 5}, {90, "Memory", 1}};
    for (const auto& lamp : Lamps) {
        draw::step(DrawProbeLamp, at(x + 22), at(y + lamp.lampDy), LampUnlit);
        draw::text(at(x + lamp.nameDx), at(y + lamp.lampDy + 5), QString::fromLatin1(lamp.name),
                   plainText(White));
    }
    if (mode == 0)
        draw::step(DrawProbeLamp, at(x + 22), at(y + 15), LampLit);
    else if (mode == 1)
        draw::step(DrawProbeLamp, at(x + 22), at(y + 40), LampLit);
}

// The gated single pulse: the AND gate's lower input and its output.
void drawGatedLevels(std::int16_t level) {
    draw::step(DrawLogicLevel, 490, 255, Red, level);
    draw::step(DrawLogicLevel, 640, 245, Red, level);
}

void drawInverter() {
    draw::line(0, 50, 230, 0, 150, 0, Black);
    draw::step(DrawBufferGate, 75, 230);
    draw::dotLarge(50, 230, Cyan);
    draw::dotLarge(200, 230, Cyan);
    draw::step(DrawLogicLevel, 10, 225, LightBlue, 1);
    draw::step(DrawLogicLevel, 210, 225, LightBlue, 0);
}

// Two inverters with their resistors and a 2 MHz crystal.
void drawClockGenerator() {
    draw::step(DrawBufferGate, 275, 290);
    draw::step(DrawBufferGate, 358, 290);
    draw::step(DrawResistorH, 292, 250, QStringLiteral("1"), Red, 1500.0f);
    draw::step(DrawResistorH, 378, 250, QStringLiteral("2"), Red, 2700.0f);
    draw::text(350, 170, QStringLiteral("Xtal 1"), plainText(Grey));
    draw::text(350, 180, QStringLiteral("2MHz"), plainText(Grey));
    draw::macro(270, 290, QStringLiteral("c0 nr30 u40 nr25 u45 r85 br25 r85 d45 nl25 d40 l20"));
    draw::macro(383, 250, QStringLiteral("c0 l20 r10 d40"));
    draw::line(0, 355, 200, 0, 4, 10, Grey, QStringLiteral("BF"));
    draw::line(0, 364, 195, 0, 6, 20, Black, QStringLiteral("B"));
    draw::line(0, 375, 200, 0, 4, 10, Grey, QStringLiteral("BF"));
    for (const auto& [x, y] : {std::pair{270, 290}, std::pair{270, 250}, std::pair{373, 250},
                               std::pair{373, 290}, std::pair{464, 250}, std::pair{464, 290}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
}

void drawGating() {
    draw::step(DrawAndGate, 540, 230);
    draw::dotLarge(505, 218, Red);
    draw::dotLarge(505, 243, Red);
    draw::dotLarge(640, 230, Red);
    draw::step(DrawLogicLevel, 490, 195, Red, 1);
}

} // namespace

// ---- sub-topic 6: the diode probe ----

void ComponentTesting::DiodeProbe() {
    const int rise = componentTestRampRise(TestCase);
    const int fall = 100 - rise;
    const int mean = rise / 2;
    for (int period = 0; period < 4; ++period) {
        const int start = 50 + 100 * period;
        draw::line(12, start, 80, 0, rise, -50, Brown);
        draw::line(12, start + rise, 30, 0, fall, 50, Blue);
    }
    draw::line(2, 50, 80 - mean, 0, 400, 0, Red);
    draw::line(0, 50, 80, 0, 400, 0, Grey);
    draw::text(460, static_cast<std::int16_t>(75 - mean),
               QStringLiteral("Charge developed across 'C'"), plainText(Red));
    draw::text(540, 170, QStringLiteral("Voltmeter"), plainText(LightBlue));
    draw::step(DrawVerticalLabelArrow, 20, 80, 18, Brown, 0, QStringLiteral("50V"), -1, -1);
    draw::step(DrawVerticalLabelArrow, 290, 228, 41, Red, -1,
               FormatVoltage(componentTestProbeCharge(TestCase)), -1, -1);
    draw::macro(265, 140, QStringLiteral("y2 c6 r45 d80"));
    draw::step(DrawArrowDown, 310, 220, Brown, 7);
    draw::macro(365, 220, QStringLiteral("y2 c1 u80 r35 d80"));
    draw::step(DrawArrowDown, 400, 220, Blue, 7);
    draw::circle(-4, 250, 130, 35, LightRed, vb::radiansFromDegrees(150),
                 vb::radiansFromDegrees(215));
    draw::step(fillTransparent);
    draw::line(0, 210, 110, 0, 10, 50, White, QStringLiteral("BF"));
    draw::line(0, 250, 115, 0, 5, 30, LightRed, QStringLiteral("BF"));
    draw::macro(175, 129,
                QStringLiteral("w2 c12 r130 c0 r30 nr160 d40 bd20 d40 l160 r320 l75 u24 bu50 u26 "
                               "r75 c9 d30 bd42 d28"));
    draw::line(0, 315, 170, 0, 40, 5, Black, QStringLiteral("BF"));
    draw::line(0, 315, 183, 0, 40, 5, Black, QStringLiteral("BF"));
    draw::line(12, 410, 155, 0, 20, 50, Black, QStringLiteral("B"));
    draw::circle(12, 498, 180, 25, LightBlue);
    draw::line(0, 492, 193, 0, 10, -25, Cyan);
    draw::step(DrawArrowHeadAt, 503, 168, 225.0f, Cyan, 9);
    draw::dotLarge(494, 129, LightBlue);
    draw::dotLarge(494, 228, LightBlue);
    draw::step(DrawArrowLeft, 170, 129, LightRed, 12);
    draw::step(DrawArrowLeft, 170, 228, Black, 12);
    for (const auto& [x, y] :
         {std::pair{334, 129}, std::pair{334, 228}, std::pair{420, 129}, std::pair{420, 228}})
        draw::dotLarge(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
}

// ---- sub-topic 7: the logic probe ----

void ComponentTesting::LogicProbe() {
    drawInverter();
    drawGatedLevels(gatedLevel);
    draw::line(3, 250, 10, 0, 0, 300, Grey);
    draw::line(3, 480, 10, 0, 0, 300, Grey);
    draw::text(75, 180, QStringLiteral("Logic States"), boldUnderlinedText(Black, 10));
    draw::text(275, 130, QStringLiteral("Clock Pulses"), boldUnderlinedText(Black, 10));
    draw::text(495, 130, QStringLiteral("Single Pulse"), boldUnderlinedText(Black, 10));
    draw::text(495, 150, QStringLiteral("Memory"), boldUnderlinedText(Black, 10));
    draw::text(80, 245, QStringLiteral("Logic Inverter"), plainText(Black));
    draw::text(305, 306, QStringLiteral("Clock Pulse Generator"), plainText(Black));
    draw::text(535, 280, QStringLiteral("Logic Gating"), plainText(Black));
    switch (TestCase) {
    case InverterInput:
        draw::step(DrawLogicProbe, 35, 50, 0);
        break;
    case InverterOutput:
        draw::step(DrawLogicProbe, 180, 50, 1);
        break;
    case ClockOutput:
        draw::step(DrawLogicProbe, 410, 35, 2);
        if (pulseLampLit)
            draw::step(DrawProbeLamp, PulseLampX, PulseLampY, LampLit);
        break;
    case GatedOutput:
        draw::step(DrawLogicProbe, 625, 55, 2);
        if (memoryLampLit)
            draw::step(DrawProbeLamp, MemoryLampX, MemoryLampY, LampLit);
        break;
    default:
        break;
    }
    drawClockGenerator();
    drawGating();
}

// A new test point: the pulse of the clock's output blinks and the gated output's single pulse
// is caught from the first tick; the other points stop both timers.
void ComponentTesting::startLogicTest() {
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    pulseLampLit = false;
    memoryLampLit = false;
    gatedLevel = 0;
    if (TestCase == ClockOutput) {
        Timer1->SetInterval(AnimationIntervalMs);
        Timer1->SetEnabled(true);
    } else if (TestCase == GatedOutput) {
        Timer1->SetEnabled(true);
    }
}

// A tick of Timer1 at the clock's output flips the Pulse lamp; at the gated output it starts
// the single pulse and lights the Memory lamp. The pulse ends at Timer2's first tick, which
// later ticks of Timer1 must not put off: Timer2 is started only when it is stopped.
void ComponentTesting::logicProbeStep() {
    const DrawingContext context = drawingContext();
    if (TestCase == ClockOutput) {
        TriggerToggle = static_cast<std::int16_t>(~TriggerToggle);
        pulseLampLit = TriggerToggle == -1;
        draw::step(DrawProbeLamp, PulseLampX, PulseLampY, pulseLampLit ? LampLit : LampUnlit);
    }
    if (TestCase == GatedOutput) {
        Timer1->SetInterval(SinglePulseMs);
        memoryLampLit = true;
        gatedLevel = 1;
        draw::step(DrawProbeLamp, MemoryLampX, MemoryLampY, LampLit);
        drawGatedLevels(gatedLevel);
        Timer1->SetEnabled(true);
        if (!Timer2->Enabled())
            Timer2->SetEnabled(true);
    }
}

// The end of the single pulse: the gated levels fall back to 0 and both timers stop.
void ComponentTesting::Timer2_Timer() {
    const DrawingContext context = drawingContext();
    gatedLevel = 0;
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    drawGatedLevels(gatedLevel);
}
