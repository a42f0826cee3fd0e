// The conductor and insulator topic window: its sub-topic table, the switch, lamp and
// electron-flow animation, and the drawings of its four sub-topics.
#include "topics/electrical_fundamentals/Conductor.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/timer.h"
#include "platform/values/random.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/conductor_animation.h"
#include "topics/electrical_fundamentals/conductor_calculations.h"

namespace {

// Text flags, as values so that the printers do not write them back.
enum TextFlag : std::int16_t { Plain = 0, Bold = -1, Underlined = 1 };

constexpr int AnimationIntervalMs = 200;
// Ellipse aspects (height over width), as values: the circle procedure writes back a
// variable it is given.
float endFaceAspect() {
    return 1.9f;
}
float drumAspect() {
    return 0.25f;
}

const QString Times = QStringLiteral("×");

QString repeated(QChar c, int count) {
    return QString(count, c);
}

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
    Timer1->SetEnabled(false);
    Timer1->SetInterval(AnimationIntervalMs);
    connect(Timer1, &vb::Timer::Tick, this,
            [this] { vb::runEventHandler([this] { Timer1_Timer(); }); });

    const TriggerButtons switchButton{.shown = {true, false, false}};
    setSubTopics({
        {.heading = QStringLiteral("Conductor."),
         .drawFunction = [this] { DrawConductorCircuit(); },
         .triggers = switchButton,
         .notes = {QStringLiteral("For an electric current to flow there must be a source of free "
                                  "electrons, such as a battery, and a closed path for them to "
                                  "flow around: closing switch S1 completes the circuit."),
                   QStringLiteral("Electrons leave the negative terminal of the battery and "
                                  "drift through the conductor to the lamp. The resistance of "
                                  "the lamp filament makes it heat up, up to as much as 1000") +
                       QChar(176) + QStringLiteral("C which is white hot and emits visible light."),
                   QStringLiteral("Conventional current is shown flowing from the positive "
                                  "terminal to the negative, against the electron flow. It was "
                                  "settled on before the electron was discovered."),
                   QStringLiteral("Both directions are valid as long as one is used throughout. "
                                  "Electron flow is the more useful when studying how "
                                  "semiconductors work.")},
         .lastInput = -1,
         .setUpFunction =
             [this] {
                 scatterElectrons();
                 SwitchClosed = True;
                 Timer1->SetEnabled(true);
             },
         .triggerFunction =
             [this](int) {
                 toggleSwitch();
                 Timer1->SetEnabled(SwitchClosed != 0);
             }},
        {.heading = QStringLiteral("Insulator."),
         .drawFunction = [this] { DrawInsulatorCircuit(); },
         .triggers = switchButton,
         .notes = {QStringLiteral("An insulator in the path of the current prevents it from "
                                  "flowing, however many free electrons the rest of the circuit "
                                  "has."),
                   QStringLiteral("The air gap of an open switch is an insulator too. With the "
                                  "insulating section in the conductor, closing the switch has "
                                  "no effect: the lamp stays dark."),
                   QStringLiteral("The electrons of any material move about at random all the "
                                  "time, from atom to atom, in every direction."),
                   QStringLiteral("That random movement cancels out and carries no current. Only "
                                  "when the insulator is removed and the switch closed does the "
                                  "battery drive the electrons one way around the circuit.")},
         .lastInput = -1,
         // Setting the sub-topic up works the switch once, as each click does.
         .setUpFunction = [this] { toggleSwitch(); },
         .triggerFunction = [this](int) { toggleSwitch(); }},
        {.heading = QStringLiteral("Measuring an Electric Current."),
         .drawFunction = [this] { DrawCurrentMeasurement(); },
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Step Volts")}},
         .notes = {QStringLiteral("The current a conductor carries depends on the resistance of "
                                  "the circuit and on the EMF that drives it."),
                   QStringLiteral("The electrons do not travel along the whole path: each passes "
                                  "its charge on to the next atom, so the effect travels far "
                                  "faster than any one electron."),
                   QStringLiteral("Step the meter probe from cell to cell: each cell adds 1.5V of "
                                  "EMF, and the current, and with it the meter needle, rises in "
                                  "proportion."),
                   QStringLiteral("An intuitive feel for how voltage, current and resistance "
                                  "work together is worth more than any formula when you come to "
                                  "find faults in real circuits.")},
         .lastInput = -1,
         .setUpFunction = [this] { ProbePosition = FirstProbePosition; },
         .triggerFunction =
             [this](int) {
                 toggleSwitch();
                 ProbePosition = nextProbePosition(ProbePosition);
             }},
        {.heading = QStringLiteral("Conductor Resistance."),
         .drawFunction = [this] { DrawCableResistance(); },
         .values =
             {{QStringLiteral("Cable Rm"), Quantity::Resistance, CableResistancePerMetre,
               FormatResistance, InputLimit{1, -1}},
              {QStringLiteral("Length L"), Quantity::Length, CableLength, FormatLength},
              {QStringLiteral("Supply V"), Quantity::PositiveVoltage, SupplyVoltage, FormatVoltage},
              {QStringLiteral("R Load"), Quantity::Resistance, LoadResistance, FormatResistance}},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = {QStringLiteral("A supply feeds a load through a reel of cable. In a long "
                                  "cable some of the supply voltage is lost before it reaches "
                                  "the load."),
                   QStringLiteral("The current flows out along one conductor and back along the "
                                  "other, so the resistance per metre counts twice. A cable "
                                  "should be unwound before use: coiled on its drum it cannot "
                                  "shed its heat."),
                   QStringLiteral("The equivalent circuit is a voltage divider: the two "
                                  "conductors' resistances in series with the load share the "
                                  "supply voltage between them."),
                   QStringLiteral("An undersized cable runs hot and wastes power. A thicker "
                                  "cable has less resistance per metre and lowers the voltage "
                                  "drop.")},
         .xOffset = 120,
         .setUpFunction =
             [this] {
                 LoadResistance = 30;
                 CableResistancePerMetre = 2.5e-05f;
                 SupplyVoltage = 250;
                 CableLength = 10000;
             }},
    });
}

// ---- set-up, activation and the animation ----

void Conductor::Proc_1() {
    // The sub-topic's set-up starts the animation again where it runs.
    Timer1->SetEnabled(false);
    TopicWindow::Proc_1();
}

void Conductor::Form_Activate() {
    ZOrder(0);
    // Current flows again only through a closed switch in the conductor circuit.
    Timer1->SetEnabled(SubTopic[FormNumber] == 0 && SwitchClosed != 0);
    TopicWindow::Form_Activate();
}

void Conductor::Form_Deactivate() {
    Timer1->SetEnabled(false);
}

void Conductor::Timer1_Timer() {
    if (SubTopic[FormNumber] != 0)
        return;
    // A tick draws in this window's own frame, whatever another window left current.
    const DrawingContext context = drawingContext();
    DashPhase = nextDashPhase(DashPhase);
    drawCurrentLoop();
}

// The five wire segments in the pattern of the current phase, then the parts that sit on the
// bottom wire: the battery, the switch and the lamp.
void Conductor::drawCurrentLoop() {
    for (const WireSegment& segment : wireDashes(DashPhase))
        DrawMacro(segment.x, segment.y, segment.commands);
    DrawLine(0, 230, 200, 0, 25, 0, White, {});
    DrawLine(0, 300, 200, 0, 27, 0, Yellow, {});
    drawBatteryBody();
    DrawLine(0, 230, 185, 0, 25, 25, White, QStringLiteral("BF"));
    showSwitch();
    drawLamp();
}

void Conductor::drawBatteryBody() {
    DrawLine(0, 140, 190, 0, 50, 20, Magenta, QStringLiteral("BF"));
    DrawLine(0, 191, 196, 0, 5, 8, LightRed, QStringLiteral("BF"));
    PrintText(145, 190, QStringLiteral("-"), White, 8, Plain, Plain);
    PrintText(180, 190, QStringLiteral("+"), White, 8, Plain, Plain);
}

void Conductor::scatterElectrons() {
    for (float& height : electronHeights_)
        height = vb::Rnd();
}

void Conductor::toggleSwitch() {
    SwitchClosed = SwitchClosed != 0 ? False : True;
}

// Switch S1 in its position, and the button that works it captioned with what it will do.
void Conductor::showSwitch() {
    Trigger[0].SetCaption(SwitchClosed != 0 ? QStringLiteral("S1 Open")
                                            : QStringLiteral("S1 Closed"));
    DrawPushButton(230, 185, SwitchClosed, QStringLiteral("S1"));
}

// The lamp, lit while S1 is closed.
void Conductor::drawLamp() {
    const std::int32_t colour = SwitchClosed != 0 ? Yellow : White;
    DrawCircle(-2, 312, 200, static_cast<float>(colour), colour, 0, 0, 0);
    DrawCircle(0, 312, 200, 15, Black, 0, 0, 0);
    DrawMacro(304, 192, QStringLiteral("c0 f18"));
    DrawMacro(322, 192, QStringLiteral("c0 g18"));
}

void Conductor::drawCircuitLabels() {
    PrintText(100, 30, QStringLiteral("Exploded view of a Conductor"), Black, 8, Bold, Plain);
    PrintText(140, 220, QStringLiteral("Battery"), Grey, 8, Plain, Plain);
    PrintText(220, 220, QStringLiteral("Switch"), Grey, 8, Plain, Plain);
    PrintText(300, 220, QStringLiteral("Lamp"), Grey, 8, Plain, Plain);
}

void Conductor::drawExamplesPanel(std::int32_t fill, std::int32_t outline, std::int16_t width,
                                  std::int32_t textColour, const QStringList& lines) {
    DrawLine(0, 435, 30, 0, width, 150, fill, QStringLiteral("BFS"));
    DrawLine(0, 435, 30, 0, width, 150, outline, QStringLiteral("B"));
    PrintText(445, 40, lines.first(), textColour, 8, Bold, Underlined);
    std::int16_t y = 55;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        PrintText(455, y, lines[k], textColour, 8, Plain, Plain);
        y += 20;
    }
}

// ---- sub-topic 0: the conductor ----

void Conductor::DrawConductorCircuit() {
    vb::skipOnError([this] {
        PrintText(50, 105,
                  repeated(QChar(171), 3) + QStringLiteral(" Direction of Conventional Current ") +
                      repeated(QChar(171), 3),
                  Red, 8, Bold, Plain);
        PrintText(60, 120,
                  repeated(QChar(187), 3) + QStringLiteral(" Direction of Electron Current ") +
                      repeated(QChar(187), 3),
                  LightRed, 8, Bold, Plain);
    });
    vb::skipOnError([] {
        DrawCircle(-2, 325, 75, 32, Cyan, 0, 0, endFaceAspect());
        DrawLine(0, 50, 50, 0, 275, 50, Cyan, QStringLiteral("BF"));
    });
    vb::skipOnError([this] {
        float x = 55;
        for (const float height : electronHeights_) {
            DrawCircle(-2, x, height * 40 + 55, 2, LightRed, 0, 0, 0);
            x += 8;
        }
    });
    vb::skipOnError([] {
        DrawLine(0, 50, 50, 0, 275, 0, Black, {});
        DrawLine(0, 50, 100, 0, 275, 0, Black, {});
        DrawCircle(-2, 50, 75, 32, Cyan, 0, 0, endFaceAspect());
        DrawCircle(0, 50, 75, 32, Black, 0, 0, endFaceAspect());
    });
    vb::skipOnError([this] { drawCircuitLabels(); });
    vb::skipOnError([this] {
        drawExamplesPanel(LightCyan, Blue, 190, Blue,
                          {QStringLiteral("Examples of good conductors."),
                           QStringLiteral("Aluminium,"), QStringLiteral("Copper,"),
                           QStringLiteral("Silver,"), QStringLiteral("gold,"),
                           QStringLiteral("and some liquids.")});
    });
    vb::skipOnError([this] { drawCurrentLoop(); });
}

// ---- sub-topic 1: the insulator ----

void Conductor::DrawInsulatorCircuit() {
    vb::skipOnError(
        [] { PrintText(130, 115, QStringLiteral("Insulator"), LightRed, 8, Bold, Plain); });
    vb::skipOnError([] {
        DrawCircle(-2, 325, 75, 32, Cyan, 0, 0, endFaceAspect());
        DrawLine(0, 50, 50, 0, 275, 50, Cyan, QStringLiteral("BF"));
        DrawLine(0, 50, 50, 0, 275, 0, Black, {});
        DrawLine(0, 50, 100, 0, 275, 0, Black, {});
    });
    vb::skipOnError([] {
        DrawCircle(-2, 188, 75, 40, LightRed, 0, 0, endFaceAspect());
        DrawCircle(-2, 188, 75, 32, Cyan, 0, 0, endFaceAspect());
        DrawLine(0, 50, 50, 0, 135, 50, Cyan, QStringLiteral("BF"));
        DrawCircle(-3, 50, 75, 32, Cyan, 0, 0, endFaceAspect());
    });
    vb::skipOnError([this] {
        // The dark lamp: a white disc with a black outline and its cross.
        Picture1->SetFillColor(vb::standardColour(White));
        Picture1->SetFillStyle(vb::FillStyle::Solid);
        DrawCircle(0, 314, 200, 15, Black, 0, 0, 0);
        Picture1->SetFillStyle(vb::FillStyle::Transparent);
        DrawCircle(0, 314, 200, 15, Black, 0, 0, 0);
        DrawMacro(306, 192, QStringLiteral("c0 f18"));
        DrawMacro(324, 192, QStringLiteral("c0 g18"));
    });
    vb::skipOnError([] {
        // The wire, with gaps for the battery, the switch and the lamp.
        DrawMacro(50, 75,
                  QStringLiteral("w2 C8 L20 D125 R110 BR57 r28 br35 R38 br34 r29 U125 L20"));
    });
    vb::skipOnError([this] { showSwitch(); });
    vb::skipOnError([this] { drawBatteryBody(); });
    vb::skipOnError([this] { drawCircuitLabels(); });
    vb::skipOnError([this] {
        drawExamplesPanel(Yellow, Grey, 180, LightRed,
                          {QStringLiteral("Examples of good insulators."), QStringLiteral("Glass,"),
                           QStringLiteral("Mica,"), QStringLiteral("Polystyrene,"),
                           QStringLiteral("Rubber,"), QStringLiteral("and dry air.")});
    });
}

// ---- sub-topic 2: measuring a current ----

void Conductor::DrawCurrentMeasurement() {
    vb::skipOnError([] {
        TargetPicture().SetToolTipText(
            QStringLiteral("Switch meter probe to each voltage tapping point."));
    });
    vb::skipOnError([] {
        PrintText(350, 50, QStringLiteral("Conductor electron current"), Black, 8, Plain, Plain);
        PrintText(350, 60, QStringLiteral("flow causes a proportional"), Black, 8, Plain, Plain);
        PrintText(350, 70, QStringLiteral("movement of the meter needle."), Black, 8, Plain, Plain);
        PrintText(40, 20, QStringLiteral("As a current flows in the meter"), Black, 8, Plain,
                  Plain);
        PrintText(40, 30, QStringLiteral("coil, a magnetic field is produced"), Black, 8, Plain,
                  Plain);
        PrintText(40, 40, QStringLiteral("which moves the needle."), Black, 8, Plain, Plain);
    });
    vb::skipOnError([] {
        DrawLine(12, 180, 90, 0, -161, 0, Black, {});
        DrawLine(0, 19, 90, 0, 0, 130, Black, {});
        DrawLine(0, 90, 80, 0, 50, 20, White, QStringLiteral("BF"));
        DrawLine(12, 90, 80, 0, 50, 20, Black, QStringLiteral("B"));
        PrintText(108, 82, QStringLiteral("R"), Black, 10, Bold, Plain);
        DrawLine(0, 180, 90, 0, 50, 0, Black, {});
        DrawLine(0, 330, 90, 0, 50, 0, Black, {});
        DrawLine(0, 380, 90, 0, 0, 30, Black, {});
        DrawDotLarge(180, 90, Black);
        DrawDotLarge(380, 120, LightRed);
        DrawLine(0, 19, 220, 0, 0, 40, Black, {});
        DrawLine(0, 19, 260, 0, 30, 0, Black, {});
        DrawDotLarge(19, 220, Black);
    });
    vb::skipOnError([] {
        DrawCircle(0, 280, 115, 60, Red, 42 * DegreesToRadians, 140 * DegreesToRadians, 0);
        PrintText(260, 80, QStringLiteral("Current"), Red, 8, Plain, Plain);
        DrawLine(12, 230, 60, 0, 100, 60, Grey, QStringLiteral("B"));
        DrawDotLarge(280, 115, Black);
    });
    vb::skipOnError([this] {
        DrawLine(0, 60, 260, 0, 400, 0, Black, {});
        for (std::int16_t x = 50; x <= 450; x += 100)
            DrawTappedCell(x, 250);
        PrintText(200, 280, QStringLiteral("Voltage tapping points."), LightBlue, 8, Bold, Plain);
    });
    const MeterReading reading = meterReading(ProbePosition);
    vb::skipOnError([&] { DrawPhasor(12, 280, 115, 50, reading.needleAngle, Black, 0); });
    vb::skipOnError([&] {
        // The probe's end point is given on the picture: the line procedure shifts it again.
        const float probeX = static_cast<float>(2 * ProbePosition + XOffset - 134);
        DrawLine(12, 380, 120, -1, probeX, 220, LightRed, {});
        PrintText(vb::CInt(2 * ProbePosition + XOffset - 120), 200, FormatVoltage(reading.volts),
                  LightRed, 8, Plain, Plain);
    });
}

// One 1.5V cell with the tapping point after it.
void Conductor::DrawTappedCell(std::int16_t X, std::int16_t Y) {
    const float x = X;
    const float y = Y;
    DrawLine(0, x + 55, y + 10, 0, 10, 0, Black, {});
    DrawLine(0, x + 65, y + 10, 0, 0, -40, Black, {});
    DrawDotLarge(vb::CInt(x + 65), vb::CInt(y - 30), LightBlue);
    DrawLine(0, x, y, 0, 50, 20, Magenta, QStringLiteral("BF"));
    DrawLine(0, x + 51, y + 6, 0, 5, 8, LightRed, QStringLiteral("BF"));
    PrintText(vb::CInt(x + 5), Y, QStringLiteral("-"), White, 8, Plain, Plain);
    PrintText(vb::CInt(x + 40), Y, QStringLiteral("+"), White, 8, Plain, Plain);
    PrintText(vb::CInt(x + 12), vb::CInt(y + 7), QStringLiteral("1.5V"), White, 8, Plain, Plain);
}

// ---- sub-topic 3: the resistance of a cable ----

void Conductor::DrawCableResistance() {
    const CableRun run{CableResistancePerMetre, CableLength, SupplyVoltage, LoadResistance};
    const QString lengthText = FormatLength(CableLength);
    const QString voltageText = FormatVoltage(SupplyVoltage);
    const QString perMetreText = FormatResistance(CableResistancePerMetre);
    vb::skipOnError([&] {
        PrintText(-60, 5,
                  QStringLiteral("Cable Resistance (Rm) = ") + perMetreText +
                      QStringLiteral("-per-metre length"),
                  Magenta, 8, Bold, Plain);
    });
    const CableResult result = solveCableRun(run);
    const QString cableText = FormatResistance(result.cableResistance);
    const QString currentText = FormatCurrent(result.current);
    const QString loadVoltageText = FormatVoltage(result.loadVoltage);

    vb::skipOnError([this] {
        DrawLine(0, 410, 145, 0, 75, 70, LightCyan, QStringLiteral("BFS"));
        DrawLine(0, 410, 145, 0, 75, 70, Blue, QStringLiteral("B"));
        DrawResistorV(425, 153, QStringLiteral(" Load"), Green, LoadResistance);
    });
    vb::skipOnError([] {
        DrawLine(0, -58, 115, 0, 75, 70, Yellow, QStringLiteral("BFS"));
        DrawLine(0, -58, 115, 0, 75, 70, Red, QStringLiteral("B"));
        PrintText(-52, 140, QStringLiteral("Supply"), Red, 10, Bold, Plain);
        PrintText(-5, 120, QStringLiteral("+"), Red, 10, Bold, Plain);
        PrintText(-5, 160, QStringLiteral("-"), Red, 10, Bold, Plain);
    });
    vb::skipOnError([] {
        DrawLine(13, 60, 150, 0, 100, 0, ButtonFace, {});
        DrawLine(0, 73, 152, 0, 100, 0, Red, {});
    });
    vb::skipOnError([] {
        DrawCircle(-3, 210, 180, 70, Grey, 0, 0, drumAspect());
        for (int i = 1; i <= 20; ++i) {
            const float y = static_cast<float>(180 - 2 * i);
            DrawCircle(-2, 210, y, 55, ButtonFace, 0, 0, drumAspect());
            DrawCircle(0, 210, y, 55, Red, 0, 0, drumAspect());
        }
        DrawCircle(-3, 210, 140, 70, Grey, 0, 0, drumAspect());
        DrawCircle(-2, 210, 140, 10, Black, 0, 0, drumAspect());
    });
    vb::skipOnError([] {
        DrawLine(13, 220, 180, 0, 150, 0, ButtonFace, {});
        DrawLine(0, 220, 182, 0, 150, 0, Red, {});
    });
    vb::skipOnError([&] {
        PrintTextCentred(200, 200, QStringLiteral("Cable Drum Length (L) = ") + lengthText, Brown,
                         10, Bold, Plain);
        PrintTextCentred(200, 220,
                         QStringLiteral("Effective Length = ") + FormatLength(CableLength * 2),
                         Brown, 8, Plain, Plain);
    });
    vb::skipOnError([&] {
        DrawMacro(10, 130,
                  QStringLiteral("w2 c12 r25 m20,20 r20 bd2 c9 l20 m-20,20 l25 c12 br340 bd9 r20 "
                                 "m20,-20 r25 bd40 c9 l25 m-20,-20 l25"));
        DrawMacro(73, 80, QStringLiteral("w2 c0 d25 g65 bu40 c12 e15 r87 e15 u25"));
        DrawCell(50, 50, voltageText);
        DrawMacro(410, 160, QStringLiteral("w2 c12 g35 d85 l50 c0 u45 e15 r50 e20"));
        DrawCell(300, 250, loadVoltageText);
    });
    vb::skipOnError([&] {
        DrawResistorH(330, 40, QStringLiteral(" red conductor"), LightRed,
                      result.cableResistance / 2);
        DrawResistorV(450, 40, QStringLiteral(" Load"), Green, LoadResistance);
        DrawResistorH(330, 95, QStringLiteral(" blue conductor"), LightBlue,
                      result.cableResistance / 2);
        DrawMacro(280, 95, QStringLiteral("c0 r60 br50 r60 bu55 l60 bl50 l60"));
        DrawVerticalLabelArrow(280, 95, 20, Red, -1, QStringLiteral("Supply ") + voltageText, -1,
                               -1);
        PrintText(310, 115, QStringLiteral("Equivalent circuit."), Black, 8, Plain, Plain);
    });
    vb::skipOnError([&] {
        PrintText(-100, 245,
                  QStringLiteral("Total Cable Resistance =  (Rm ") + Times +
                      QStringLiteral(" L) ") + Times + QStringLiteral(" 2 = ") + cableText,
                  Cyan, 8, Bold, Plain);
    });
    vb::skipOnError([&] {
        std::int16_t end = Bold;
        PrintFraction(-100, 270, 8, QStringLiteral("I"), Blue, -1, QStringLiteral("Supply"),
                      QStringLiteral("Total Cable Resistance +  R Load"), end);
        PrintText(vb::CInt(TargetPicture().CurrentX() + 10), 270,
                  QStringLiteral(" = ") + currentText, Blue, 8, Bold, Plain);
    });
    vb::skipOnError([&] {
        PrintText(-100, 295,
                  QStringLiteral("Vout = I ") + Times + QStringLiteral(" R Load = ") +
                      loadVoltageText,
                  Cyan, 8, Bold, Plain);
    });

    useCalcbox();
    vb::skipOnError(
        [&] { PrintText(10, 15, cableResistanceLine(run, result), LightBlue, 8, Plain, Plain); });
    vb::skipOnError([&] {
        const WorkedLine line = cableCurrentLine(run, result);
        PrintFraction(10, 45, 8, line.label, LightBlue, -1, line.numerator, line.denominator,
                      Plain);
        PrintText(vb::CInt(TargetPicture().CurrentX() + 10), 45, line.text, LightBlue, 8, Plain,
                  Plain);
    });
    vb::skipOnError(
        [&] { PrintText(10, 75, loadVoltageLine(run, result), LightBlue, 8, Plain, Plain); });
}

KORVANE_WINDOW_FACTORY(Conductor)
