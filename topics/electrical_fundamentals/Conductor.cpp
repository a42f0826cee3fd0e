// The conductor and insulator topic window: its sub-topic table, the switch, lamp and
// electron-flow animation, and the drawings of its four sub-topics.
#include "topics/electrical_fundamentals/Conductor.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/convert.h"
#include "platform/forms/timer.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/ConductorNotes.h"
#include "topics/electrical_fundamentals/conductor_animation.h"

#include <algorithm>

namespace {

// Teaches conduction in four sub-topics: a conductor with an animated current, an insulator, a
// current measured with a stepped probe, and the loss along a cable. The constructor's table ties
// each sub-topic to its drawing, set-up and click handlers, and these handlers change a few
// members that the drawings read. The first three sub-topics share SwitchClosed, so a change made
// in one can carry into another. Timer1 runs for the conductor alone: each tick moves DashPhase on
// and repaints just the current loop over the standing picture. The cable drawing solves its
// circuit once and uses that result for the diagram and the worked calculation.
constexpr int AnimationIntervalMs = 200;

} // namespace

Conductor::Conductor()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CONDUCTOR AND INSULATOR"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .triggers = 3,
                   .xOffset = 50}) {
    Timer1 = new vb::Timer(this);
    Timer1->SetName(QStringLiteral("Timer1"));
    // The timer stays off until setUpConductor, a click on the conductor's switch or Form_Activate
    // turns it on.
    Timer1->SetEnabled(false);
    // 200 ms gives about five steps of the moving dashes a second.
    Timer1->SetInterval(AnimationIntervalMs);
    connect(Timer1, &vb::Timer::Tick, this, &Conductor::Timer1_Timer);

    // Only the first of the three trigger buttons is shown. It has no fixed caption here because
    // switchCaptions supplies one that changes with the switch.
    const TriggerButtons switchButton{.shown = {true, false, false}};
    // The order of the entries matters: Form_Activate and Timer1_Timer recognise the conductor by
    // sub-topic number 0, so it must stay first. The three entries without input values set
    // lastInput to -1.
    setSubTopics({
        {.heading = QStringLiteral("Conductor."),
         .draw = procedure(&Conductor::DrawConductorCircuit),
         .triggers = switchButton,
         .triggerCaptions = procedure(&Conductor::switchCaptions),
         .notes = ConductorNotes::Conductor,
         .lastInput = -1,
         .setUp = procedure(&Conductor::setUpConductor),
         .trigger = procedure(&Conductor::clickConductorSwitch)},
        {.heading = QStringLiteral("Insulator."),
         .draw = procedure(&Conductor::DrawInsulatorCircuit),
         .triggers = switchButton,
         .triggerCaptions = procedure(&Conductor::switchCaptions),
         .notes = ConductorNotes::Insulator,
         .lastInput = -1,
         // Setting the sub-topic up works the switch once, as each click does.
         .setUp = procedure(&Conductor::toggleSwitch),
         .trigger = procedure(&Conductor::clickInsulatorSwitch)},
        {.heading = QStringLiteral("Measuring an Electric Current."),
         .draw = procedure(&Conductor::DrawCurrentMeasurement),
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Step Volts")}},
         .notes = ConductorNotes::Measurement,
         .lastInput = -1,
         .setUp = procedure(&Conductor::setUpMeasurement),
         .trigger = procedure(&Conductor::stepProbe)},
        {.heading = QStringLiteral("Conductor Resistance."),
         .draw = procedure(&Conductor::DrawCableResistance),
         .values = {{QStringLiteral("Cable Rm"), Quantity::Resistance, values.resistancePerMetre,
                     nullptr, InputLimit{1, -1}},
                    {QStringLiteral("Length L"), Quantity::Length, values.lengthCm},
                    {QStringLiteral("Supply V"), Quantity::PositiveVoltage, values.supplyVoltage},
                    {QStringLiteral("R Load"), Quantity::Resistance, values.loadResistance}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = ConductorNotes::CableResistance,
         .xOffset = 120},
    });
}

// ---- set-up, clicks, activation and the animation ----

void Conductor::Proc_1() {
    // The sub-topic's set-up starts the animation again where it runs.
    Timer1->SetEnabled(false);
    // This call must come after the timer is stopped. In the reverse order the stop would undo the
    // start made by setUpConductor, and the dashes would stand still until the next click or
    // activation.
    TopicWindow::Proc_1();
}

// Picks the electron heights once, on set-up, and keeps them in the member. Repaints then show the
// same electrons in the same places instead of a new scatter each time.
void Conductor::setUpConductor() {
    for (float& height : electronHeights_)
        height = vb::Rnd();
    // Closed is set outright rather than toggled, because the insulator and the probe steps may
    // have left the switch in either state.
    SwitchClosed = True;
    Timer1->SetEnabled(true);
}

// The timer follows the new switch state, so opening S1 freezes the dashes and closing it lets
// them run on from the same phase.
void Conductor::clickConductorSwitch(int) {
    toggleSwitch();
    Timer1->SetEnabled(SwitchClosed != 0);
}

// Any non-zero value counts as closed, so the state is tested against 0 and then written as
// exactly True or False.
void Conductor::toggleSwitch() {
    SwitchClosed = SwitchClosed != 0 ? False : True;
}

// Gives toggleSwitch the int parameter that the trigger handlers take. The timer is left alone,
// since no current is animated in the insulator.
void Conductor::clickInsulatorSwitch(int) {
    toggleSwitch();
}

// Returns the probe to its first position each time the sub-topic is set up, but does not touch
// the switch.
void Conductor::setUpMeasurement() {
    ProbePosition = FirstProbePosition;
}

// Each step of the probe works the switch too, as the sub-topic always has.
void Conductor::stepProbe(int) {
    // The measurement drawing does not read SwitchClosed, so this has no effect on that picture.
    // It does decide which state the insulator's set-up will toggle from.
    toggleSwitch();
    ProbePosition = nextProbePosition(ProbePosition);
}

// The button that works S1, captioned with what it will do.
QStringList Conductor::switchCaptions() const {
    // The caption names the coming action, not the present state: while S1 is closed the button
    // reads "S1 Open".
    return {SwitchClosed != 0 ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed")};
}

// Works out afresh whether the timer should run, because Form_Deactivate stops it without noting
// whether it was running. The sub-topic number and the switch state are enough to decide.
void Conductor::Form_Activate() {
    ZOrder(0);
    // Current flows again only through a closed switch in the conductor circuit.
    Timer1->SetEnabled(SubTopic[FormNumber] == 0 && SwitchClosed != 0);
    TopicWindow::Form_Activate();
}

// Stops the ticks while another window is active. DashPhase and SwitchClosed are kept, so the
// animation resumes where it stopped.
void Conductor::Form_Deactivate() {
    Timer1->SetEnabled(false);
}

void Conductor::Timer1_Timer() {
    // Without this test a late tick would paint the conductor's loop over the drawing of another
    // sub-topic.
    if (SubTopic[FormNumber] != 0)
        return;
    // A tick draws in this window's own frame, whatever another window left current.
    const DrawingContext context = drawingContext();
    // The phase moves on only here, before the repaint. A full redraw uses the current phase, so
    // it does not make the dashes jump.
    DashPhase = nextDashPhase(DashPhase);
    drawCurrentLoop();
}

// ---- the parts of the conductor and insulator circuits ----

namespace {

// The ends of the conductor are ellipses seen from the side.
constexpr float EndFaceAspect = 1.9f;

// The two extents given are a width and a height, not an end point: the body starts at 140 and is
// 50 wide, so it ends at 190, and the terminal follows at 191. The signs come last because the
// filled boxes would cover them.
void drawBatteryBody() {
    draw::line(0, 140, 190, 0, 50, 20, Magenta, QStringLiteral("BF"));
    draw::line(0, 191, 196, 0, 5, 8, LightRed, QStringLiteral("BF"));
    draw::text(145, 190, QStringLiteral("-"), plainText(White));
    draw::text(180, 190, QStringLiteral("+"), plainText(White));
}

void drawCircuitLabels() {
    draw::text(100, 30, QStringLiteral("Exploded view of a Conductor"), boldText(Black));
    draw::text(140, 220, QStringLiteral("Battery"), plainText(Grey));
    draw::text(220, 220, QStringLiteral("Switch"), plainText(Grey));
    draw::text(300, 220, QStringLiteral("Lamp"), plainText(Grey));
}

// The box of examples at the right: its heading, then a line for each example.
void drawExamplesPanel(std::int32_t fill, std::int32_t outline, std::int16_t width,
                       std::int32_t textColour, const QStringList& lines) {
    // The fill goes down before the outline because both use the same rectangle.
    draw::line(0, 435, 30, 0, width, 150, fill, QStringLiteral("BFS"));
    draw::line(0, 435, 30, 0, width, 150, outline, QStringLiteral("B"));
    // The list must not be empty: its first entry is taken as the heading without a check.
    draw::text(445, 40, lines.first(), boldUnderlinedText(textColour));
    std::int16_t y = 55;
    // Starts at 1 to pass over the heading. Five examples land at y = 55, 75, 95, 115 and 135,
    // inside a panel that ends at 180.
    for (qsizetype k = 1; k < lines.size(); ++k) {
        draw::text(455, y, lines[k], plainText(textColour));
        y += 20;
    }
}

// The chevrons either side of a direction of flow.
QString chevrons(QChar chevron) {
    return QString(3, chevron);
}

} // namespace

// The five wire segments in the pattern of the current phase, then the parts that sit on the
// bottom wire: the battery, the switch and the lamp.
void Conductor::drawCurrentLoop() {
    // The wire comes first, because the parts painted afterwards have to lie on top of it.
    for (const WireSegment& segment : wireDashes(DashPhase))
        draw::macro(segment.x, segment.y, segment.commands);
    draw::line(0, 230, 200, 0, 25, 0, White);
    draw::line(0, 300, 200, 0, 27, 0, Yellow);
    drawBatteryBody();
    // The white box wipes out the switch as last drawn. The animation repaints without clearing
    // the picture, so the earlier button would otherwise show through.
    draw::line(0, 230, 185, 0, 25, 25, White, QStringLiteral("BF"));
    draw::step(DrawPushButton, 230, 185, SwitchClosed, QStringLiteral("S1"));
    drawLamp();
}

// The lamp, lit while S1 is closed.
void Conductor::drawLamp() {
    // The lamp reads the same flag as the S1 button drawn just before it, so the two agree in each
    // frame.
    const std::int32_t colour = SwitchClosed != 0 ? Yellow : White;
    draw::circle(-2, 312, 200, static_cast<float>(colour), colour);
    draw::circle(0, 312, 200, 15, Black);
    // The two strokes cross to mark the lamp. f18 runs down and right from (304, 192) to (322,
    // 210), and g18 runs down and left from (322, 192) to (304, 210).
    draw::macro(304, 192, QStringLiteral("c0 f18"));
    draw::macro(322, 192, QStringLiteral("c0 g18"));
}

// ---- sub-topic 0: the conductor ----

void Conductor::DrawConductorCircuit() {
    // Character 171 points left and 187 points right, so the two captions show conventional
    // current and electron flow in opposite directions.
    draw::text(50, 105,
               chevrons(QChar(171)) + QStringLiteral(" Direction of Conventional Current ") +
                   chevrons(QChar(171)),
               boldText(Red));
    draw::text(60, 120,
               chevrons(QChar(187)) + QStringLiteral(" Direction of Electron Current ") +
                   chevrons(QChar(187)),
               boldText(LightRed));
    // The far end goes first so that the body, which ends at 50 + 275 = 325, covers its left half
    // and leaves a rounded end.
    draw::circle(-2, 325, 75, 32, Cyan, 0, 0, EndFaceAspect);
    draw::line(0, 50, 50, 0, 275, 50, Cyan, QStringLiteral("BF"));
    float x = 55;
    for (const float height : electronHeights_) {
        // A height from 0 up to 1 becomes y from 55 up to 95, which keeps the dots clear of the
        // body's edges at 50 and 100. They are spaced 8 apart from x = 55, so more than 34 of them
        // would run past the body's end at 325.
        draw::circle(-2, x, height * 40 + 55, 2, LightRed);
        x += 8;
    }
    draw::line(0, 50, 50, 0, 275, 0, Black);
    draw::line(0, 50, 100, 0, 275, 0, Black);
    // The near end is painted after the body, so its whole face shows.
    draw::circle(-2, 50, 75, 32, Cyan, 0, 0, EndFaceAspect);
    draw::circle(0, 50, 75, 32, Black, 0, 0, EndFaceAspect);
    drawCircuitLabels();
    drawExamplesPanel(LightCyan, Blue, 190, Blue,
                      {QStringLiteral("Examples of good conductors."), QStringLiteral("Aluminium,"),
                       QStringLiteral("Copper,"), QStringLiteral("Silver,"),
                       QStringLiteral("gold,"), QStringLiteral("and some liquids.")});
    // Ends with the same procedure a tick uses, so a full redraw and an animation step give the
    // same loop.
    drawCurrentLoop();
}

// ---- sub-topic 1: the insulator ----

void Conductor::DrawInsulatorCircuit() {
    draw::text(130, 115, QStringLiteral("Insulator"), boldText(LightRed));
    draw::circle(-2, 325, 75, 32, Cyan, 0, 0, EndFaceAspect);
    draw::line(0, 50, 50, 0, 275, 50, Cyan, QStringLiteral("BF"));
    draw::line(0, 50, 50, 0, 275, 0, Black);
    draw::line(0, 50, 100, 0, 275, 0, Black);
    // A red ellipse of radius 40 with a cyan one of radius 32 on top leaves a red ring around the
    // core.
    draw::circle(-2, 188, 75, 40, LightRed, 0, 0, EndFaceAspect);
    draw::circle(-2, 188, 75, 32, Cyan, 0, 0, EndFaceAspect);
    // Repaints the body from 50 to 185, just short of the ring's centre at 188. This hides the
    // ring's left half, so it seems to pass behind the near part.
    draw::line(0, 50, 50, 0, 135, 50, Cyan, QStringLiteral("BF"));
    draw::circle(-3, 50, 75, 32, Cyan, 0, 0, EndFaceAspect);

    // The dark lamp: a white disc with a black outline and its cross.
    Picture1->SetFillColor(vb::standardColour(White));
    Picture1->SetFillStyle(vb::FillStyle::Solid);
    draw::circle(0, 314, 200, 15, Black);
    // The fill style belongs to the picture and outlasts the call. Left solid, it would also fill
    // circles drawn later with that style.
    Picture1->SetFillStyle(vb::FillStyle::Transparent);
    draw::circle(0, 314, 200, 15, Black);
    draw::macro(306, 192, QStringLiteral("c0 f18"));
    draw::macro(324, 192, QStringLiteral("c0 g18"));

    // The wire, with gaps for the battery, the switch and the lamp.
    draw::macro(50, 75, QStringLiteral("w2 C8 L20 D125 R110 BR57 r28 br35 R38 br34 r29 U125 L20"));
    // The button shows the real state of S1, but the lamp above is drawn dark without testing it,
    // because no current passes through the insulator.
    draw::step(DrawPushButton, 230, 185, SwitchClosed, QStringLiteral("S1"));
    drawBatteryBody();
    drawCircuitLabels();
    drawExamplesPanel(Yellow, Grey, 180, LightRed,
                      {QStringLiteral("Examples of good insulators."), QStringLiteral("Glass,"),
                       QStringLiteral("Mica,"), QStringLiteral("Polystyrene,"),
                       QStringLiteral("Rubber,"), QStringLiteral("and dry air.")});
}

// ---- sub-topic 2: measuring a current ----

void Conductor::DrawCurrentMeasurement() {
    // A failure to set the tool tip is passed over, so the diagram is still drawn.
    vb::skipOnError([] {
        TargetPicture().SetToolTipText(
            QStringLiteral("Switch meter probe to each voltage tapping point."));
    });
    draw::text(350, 50, QStringLiteral("Conductor electron current"), RemarkText);
    draw::text(350, 60, QStringLiteral("flow causes a proportional"), RemarkText);
    draw::text(350, 70, QStringLiteral("movement of the meter needle."), RemarkText);
    draw::text(40, 20, QStringLiteral("As a current flows in the meter"), RemarkText);
    draw::text(40, 30, QStringLiteral("coil, a magnetic field is produced"), RemarkText);
    draw::text(40, 40, QStringLiteral("which moves the needle."), RemarkText);

    // The negative width runs the wire leftwards to 180 - 161 = 19, where the vertical wire on the
    // next line begins.
    draw::line(12, 180, 90, 0, -161, 0, Black);
    draw::line(0, 19, 90, 0, 0, 130, Black);
    // The white fill hides the wire that passes behind the resistor. The outline and the letter
    // then go on top.
    draw::line(0, 90, 80, 0, 50, 20, White, QStringLiteral("BF"));
    draw::line(12, 90, 80, 0, 50, 20, Black, QStringLiteral("B"));
    draw::text(108, 82, QStringLiteral("R"), boldText(Black, 10));
    draw::line(0, 180, 90, 0, 50, 0, Black);
    draw::line(0, 330, 90, 0, 50, 0, Black);
    draw::line(0, 380, 90, 0, 0, 30, Black);
    draw::dotLarge(180, 90, Black);
    draw::dotLarge(380, 120, LightRed);
    draw::line(0, 19, 220, 0, 0, 40, Black);
    draw::line(0, 19, 260, 0, 30, 0, Black);
    draw::dotLarge(19, 220, Black);

    // The arc, the needle and the black dot share the centre (280, 115). The arc's radius of 60
    // leaves room beyond a needle 50 long.
    draw::circle(0, 280, 115, 60, Red, vb::radiansFromDegrees(42), vb::radiansFromDegrees(140));
    draw::text(260, 80, QStringLiteral("Current"), plainText(Red));
    draw::line(12, 230, 60, 0, 100, 60, Grey, QStringLiteral("B"));
    draw::dotLarge(280, 115, Black);

    draw::line(0, 60, 260, 0, 400, 0, Black);
    // Five cells stand at x = 50, 150, 250, 350 and 450, over the wire at y = 260, which runs
    // through the middle of their 20 high bodies.
    for (std::int16_t x = 50; x <= 450; x += 100)
        DrawTappedCell(x, 250);
    draw::text(200, 280, QStringLiteral("Voltage tapping points."), boldText(LightBlue));

    // One reading supplies both the needle angle and the printed voltage, so the two cannot
    // disagree.
    const MeterReading reading = meterReading(ProbePosition);
    draw::step(DrawPhasor, 12, 280, 115, 50, reading.needleAngle, Black, 0);
    // The probe's end point is given on the picture: the line procedure shifts it again.
    const float probeX = static_cast<float>(2 * ProbePosition + XOffset - 134);
    // The lead ends at y = 220, the height of the tapping points. A change of 50 in ProbePosition
    // moves its end by 100, the spacing of the cells.
    draw::line(12, 380, 120, -1, probeX, 220, LightRed);
    draw::text(vb::CInt(2 * ProbePosition + XOffset - 120), 200, FormatVoltage(reading.volts),
               plainText(LightRed));
}

// One 1.5V cell with the tapping point after it.
void Conductor::DrawTappedCell(std::int16_t X, std::int16_t Y) {
    const float x = X;
    const float y = Y;
    // This short link reaches past the cell's own end. The last cell needs it, since the base wire
    // stops at 460 and its riser stands at 515.
    draw::line(0, x + 55, y + 10, 0, 10, 0, Black);
    draw::line(0, x + 65, y + 10, 0, 0, -40, Black);
    // For a cell at (50, 250) the tapping point is (115, 220). Changing this height means changing
    // the end of the probe lead in DrawCurrentMeasurement too.
    draw::dotLarge(vb::CInt(x + 65), vb::CInt(y - 30), LightBlue);
    draw::line(0, x, y, 0, 50, 20, Magenta, QStringLiteral("BF"));
    draw::line(0, x + 51, y + 6, 0, 5, 8, LightRed, QStringLiteral("BF"));
    draw::text(vb::CInt(x + 5), Y, QStringLiteral("-"), plainText(White));
    draw::text(vb::CInt(x + 40), Y, QStringLiteral("+"), plainText(White));
    draw::text(vb::CInt(x + 12), vb::CInt(y + 7), QStringLiteral("1.5V"), plainText(White));
}

// ---- sub-topic 3: the resistance of a cable ----

namespace {

// The cable drum is a stack of ellipses seen from above.
constexpr float DrumAspect = 0.25f;

} // namespace

void Conductor::DrawCableResistance() {
    const QString lengthText = FormatLength(values.lengthCm);
    const QString voltageText = FormatVoltage(values.supplyVoltage);
    draw::text(-60, 5,
               QStringLiteral("Cable Resistance (Rm) = ") +
                   FormatResistance(values.resistancePerMetre) +
                   QStringLiteral("-per-metre length"),
               boldText(Magenta));
    // Solved once, before anything that depends on it is drawn. For example, 0.5 ohms a metre over
    // 1000 cm and two conductors is 10 ohms. With 12V and a 50 ohm load the current is 12 / 60 =
    // 0.2A and the load gets 10V.
    const CableResult result = solveCableRun(values);
    const QString loadVoltageText = FormatVoltage(result.loadVoltage);

    // The load's enclosure grows to the right to hold a long value beside the resistor.
    const int loadBoxWidth = std::max(
        75,
        15 + 11 + StandingResistorLabelWidth(QStringLiteral(" Load"), values.loadResistance) + 5);
    // The width is 15 + 11 + the label + 5, but at least 75. Labels up to 44 wide keep 75, and a
    // label of 60 makes it 91. The first 15 is the gap from the box at 410 to the resistor at 425.
    draw::line(0, 410, 145, 0, loadBoxWidth, 70, LightCyan, QStringLiteral("BFS"));
    draw::line(0, 410, 145, 0, loadBoxWidth, 70, Blue, QStringLiteral("B"));
    draw::step(DrawResistorV, 425, 153, QStringLiteral(" Load"), Green, values.loadResistance);
    draw::line(0, -58, 115, 0, 75, 70, Yellow, QStringLiteral("BFS"));
    draw::line(0, -58, 115, 0, 75, 70, Red, QStringLiteral("B"));
    draw::text(-52, 140, QStringLiteral("Supply"), boldText(Red, 10));
    draw::text(-5, 120, QStringLiteral("+"), boldText(Red, 10));
    draw::text(-5, 160, QStringLiteral("-"), boldText(Red, 10));
    draw::line(13, 60, 150, 0, 100, 0, ButtonFace);
    draw::line(0, 73, 152, 0, 100, 0, Red);

    draw::circle(-3, 210, 180, 70, Grey, 0, 0, DrumAspect);
    // Builds the drum from the bottom up, from y = 178 to 140 in steps of 2. Each filled disc
    // covers the one below except for its front rim, which gives the look of wound turns.
    for (int i = 1; i <= 20; ++i) {
        const float y = static_cast<float>(180 - 2 * i);
        draw::circle(-2, 210, y, 55, ButtonFace, 0, 0, DrumAspect);
        draw::circle(0, 210, y, 55, Red, 0, 0, DrumAspect);
    }
    // The upper flange goes on after the turns and hides the top one, which lies at the same
    // height of 140.
    draw::circle(-3, 210, 140, 70, Grey, 0, 0, DrumAspect);
    draw::circle(-2, 210, 140, 10, Black, 0, 0, DrumAspect);
    draw::line(13, 220, 180, 0, 150, 0, ButtonFace);
    draw::line(0, 220, 182, 0, 150, 0, Red);
    draw::textCentred(200, 200, QStringLiteral("Cable Drum Length (L) = ") + lengthText,
                      boldText(Brown, 10));
    // The current goes out along one conductor and back along the other, so the length that counts
    // is the cable length times the number of conductors.
    draw::textCentred(200, 220,
                      QStringLiteral("Effective Length = ") +
                          FormatLength(values.lengthCm * ConductorsPerCable),
                      plainText(Brown));

    // One macro draws both conductors at both ends. The b prefix moves the pen without drawing,
    // and br340 carries it past the drum, so each command depends on where the one before it
    // ended.
    draw::macro(10, 130,
                QStringLiteral("w2 c12 r25 m20,20 r20 bd2 c9 l20 m-20,20 l25 c12 br340 bd9 r20 "
                               "m20,-20 r25 bd40 c9 l25 m-20,-20 l25"));
    draw::macro(73, 80, QStringLiteral("w2 c0 d25 g65 bu40 c12 e15 r87 e15 u25"));
    draw::step(DrawCell, 50, 50, voltageText);
    draw::macro(410, 160, QStringLiteral("w2 c12 g35 d85 l50 c0 u45 e15 r50 e20"));
    draw::step(DrawCell, 300, 250, loadVoltageText);

    // Each conductor shows its share of the total, so the red and the blue values add up to the
    // cable resistance printed below.
    draw::step(DrawResistorH, 330, 40, QStringLiteral(" red conductor"), LightRed,
               static_cast<float>(result.cableResistance / ConductorsPerCable));
    draw::step(DrawResistorV, 450, 40, QStringLiteral(" Load"), Green, values.loadResistance);
    draw::step(DrawResistorH, 330, 95, QStringLiteral(" blue conductor"), LightBlue,
               static_cast<float>(result.cableResistance / ConductorsPerCable));
    // Draws the lower wire, then the upper one 55 above it. Both leave a gap from 340 to 390 for
    // the conductor resistors, and both end at x = 450, where the load stands.
    draw::macro(280, 95, QStringLiteral("c0 r60 br50 r60 bu55 l60 bl50 l60"));
    draw::step(DrawVerticalLabelArrow, 280, 95, 20, Red, -1,
               QStringLiteral("Supply ") + voltageText, -1, -1);
    draw::text(310, 115, QStringLiteral("Equivalent circuit."), RemarkText);

    // Rm is per metre while the stored length is in centimetres, so multiplying the raw values
    // would give a result 100 times too large.
    draw::text(-100, 245,
               QStringLiteral("Total Cable Resistance =  (Rm ") + Times + QStringLiteral(" L) ") +
                   Times + QLatin1Char(' ') + FormatValue(ConductorsPerCable, 0) +
                   QStringLiteral(" = ") + FormatResistance(result.cableResistance),
               boldText(Cyan));
    draw::fraction(-100, 270, QStringLiteral("I"), QStringLiteral("Supply"),
                   QStringLiteral("Total Cable Resistance +  R Load"), boldText(Blue));
    // Must directly follow the fraction, because its x position is taken from the item drawn last.
    draw::text(draw::afterLast(10), 270, QStringLiteral(" = ") + FormatCurrent(result.current),
               boldText(Blue));
    draw::text(-100, 295,
               QStringLiteral("Vout = I ") + Times + QStringLiteral(" R Load = ") + loadVoltageText,
               boldText(Cyan));

    // Moves drawing over to the calculation box. What belongs to the diagram has to be drawn
    // before this call.
    useCalcbox();
    // The three lines run in the order of the working: the resistance is needed for the current,
    // and the current for the load voltage. They stand 30 apart.
    draw::workedLine(10, 15, cableResistanceLine(values, result), CalculationText);
    draw::workedLine(10, 45, cableCurrentLine(values, result), CalculationText);
    draw::workedLine(10, 75, loadVoltageLine(values, result), CalculationText);
}

KORVANE_WINDOW_FACTORY(Conductor)
