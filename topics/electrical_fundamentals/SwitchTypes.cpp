// The types of switching topic window: its sub-topic table, the action buttons' effects and
// the five switching circuits with their worked lines.
#include "topics/electrical_fundamentals/SwitchTypes.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "common/symbols/waveforms.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "topics/electrical_fundamentals/SwitchTypesNotes.h"
#include "topics/electrical_fundamentals/switch_calculations.h"

namespace {

// Glowing and cold heater elements.
constexpr std::int32_t Orange = 33023;
// These colour numbers hold red in the lowest byte, so 255 is full red with no green or blue.
constexpr std::int32_t GlowingRed = 255;
// The high bit marks a Windows system colour rather than a mixed one. The number is too large for
// a signed 32-bit literal, hence the unsigned form and the cast. Cold elements take this colour.
constexpr std::int32_t SystemButtonFaceColour = static_cast<std::int32_t>(0x8000000Fu);

// The on state is -1 and not 1 because -1 has every bit set, which lets the heater drawing use a
// switch state as a mask.
std::int16_t toggled(std::int16_t state) {
    return state == 0 ? -1 : 0;
}

// Four concentric arcs of 5-degree dashes opening to the right of a buzzer at the centre.
void drawSoundArcs(float x, float y, std::int32_t colour) {
    // Each number is where a dash starts, so 11 draws from 11 to 16 degrees. The dashes run from
    // 310 round through 0 to 36 degrees, which keeps the fan on the right-hand side.
    static constexpr int Angles[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
    for (const float radius : {40.0f, 60.0f, 80.0f, 100.0f}) {
        for (const int angle : Angles) {
            draw::circle(0, x, y, radius, colour, vb::radiansFromDegrees(angle),
                         vb::radiansFromDegrees(angle + 5));
        }
    }
}

// An intermediate stair-case switch at x: two blades, straight or crossed, between four
// contacts.
void drawIntermediateSwitch(std::int16_t x, std::int16_t crossed) {
    // The fourth argument of the line tells how its end is given: -1 for a point, 0 for an offset.
    // The crossed blades therefore name x + 40 and the opposite height, while the straight ones
    // just go 36 across.
    if (crossed != 0) {
        draw::line(12, x, 85, -1, x + 40, 53, Green);
        draw::line(12, x, 55, -1, x + 40, 87, Green);
    } else {
        draw::line(12, x, 85, 0, 36, 0, Green);
        draw::line(12, x, 55, 0, 36, 0, Green);
    }
    // The contacts are drawn after the blades and so lie on top of their ends.
    for (const float dx : {0.0f, 36.0f}) {
        for (const float y : {55.0f, 85.0f})
            draw::circle(-2, x + dx, y, 4, Red);
    }
}

// The relay's change-over contacts a, b and c, the blade leaning to a while energised.
void drawRelayContacts(std::int16_t x, std::int16_t y, std::int16_t energised) {
    draw::dotLarge(x, y, Blue);
    draw::dotLarge(x + 32, y, Blue);
    draw::dotLarge(x + 16, y, Blue);
    draw::text(x - 10, y, QStringLiteral("a"), plainText(Blue));
    draw::text(x + 35, y, QStringLiteral("c"), plainText(Blue));
    draw::text(x + 10, y + 25, QStringLiteral("b"), plainText(Blue));
    draw::macro(x, y, QStringLiteral("c1 u30 m+5,+5 m-5,+5"));
    draw::macro(x + 32, y, QStringLiteral("c1 u30 m-5,+5 m+5,+5"));
    // The sign tips the blade: energised, its top is at x + 16 - 5 = x + 11, towards a at x;
    // released, it is at x + 21, towards c at x + 32.
    const float lean = energised != 0 ? -1.0f : 1.0f;
    draw::line(0, x + 16, y, 0, 5 * lean, -30, Blue);
    draw::line(-2, 0, 0, 0, 4 * lean, 6, Blue);
    draw::line(-2, 0, 0, 0, -4 * lean, 5, Blue);
}

// One heater element: six bars joined by half-circle ends, shifted by (dx, dy).
void drawElement(std::int16_t dx, std::int16_t dy, std::int32_t colour) {
    // The bars lie 20 apart, at heights 30 to 130 before the shift. With the half circles they
    // make one unbroken snake whose two free ends are both on the left, on the first and the last
    // bar.
    for (int k = 0; k < 6; ++k) {
        const float y = static_cast<float>(30 + 20 * k + dy);
        draw::line(13, static_cast<float>(320 + dx), y, -1, static_cast<float>(520 + dx), y,
                   colour);
    }
    // The right-hand ends join bars 30 and 50, 70 and 90, 110 and 130: each centre is midway
    // between its two bars.
    for (const int y : {40, 80, 120}) {
        draw::circle(13, static_cast<float>(520 + dx), static_cast<float>(y + dy), 12, colour,
                     vb::radiansFromDegrees(270), vb::radiansFromDegrees(90));
    }
    // The left-hand ends join the pairs in between, 50 with 70 and 90 with 110, which leaves bars
    // 30 and 130 open for the connections.
    for (const int y : {60, 100}) {
        draw::circle(13, static_cast<float>(320 + dx), static_cast<float>(y + dy), 11, colour,
                     vb::radiansFromDegrees(90), vb::radiansFromDegrees(270));
    }
}

} // namespace

// Each table entry ties a circuit to its drawing, its captions and the method its buttons call.
// The push switch, the change-over switch and the heater all use values.SwitchOn, whereas the
// stair-case uses SwitchStates 0 to 3 and the relay SwitchStates 4, so operating those two leaves
// the others' switch alone.
SwitchTypes::SwitchTypes()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TYPES OF SWITCHING"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 3,
                   .triggers = 4,
                   .xOffset = 75}) {
    // The stair-case buttons carry these captions in a symmetrical order, so the row reads the
    // same although its buttons are numbered from the right.
    const QString changeover = QStringLiteral("Changeover");
    const QString intermediate = QStringLiteral("Intermediate");
    // The stair-case and relay entries have no worked lines and leave CalcsBit out of their
    // toolbars. In the heater entry the three heat captions are given only in the table, as
    // heaterCaptions() returns just the one for the on/off button.
    setSubTopics({
        {.heading = QStringLiteral("Push Switch."),
         .draw = procedure(&SwitchTypes::DrawPushSwitchCircuit),
         .values = {{QStringLiteral("Battery Voltage"), Quantity::PositiveVoltage,
                     values.BatteryVoltage}},
         .triggers = {.shown = {true}},
         .triggerCaptions = procedure(&SwitchTypes::pushSwitchCaptions),
         .notes = SwitchTypesNotes::PushSwitch,
         .trigger = procedure(&SwitchTypes::toggleSwitch)},
        {.heading = QStringLiteral("Change-over Switch."),
         .draw = procedure(&SwitchTypes::DrawChangeOverCircuit),
         .values = {{QStringLiteral("Battery Volts"), Quantity::PositiveVoltage,
                     values.BatteryVoltage},
                    {QStringLiteral("Lamp R"), Quantity::Resistance, values.LampResistance},
                    {QStringLiteral("Buzzer R"), Quantity::Resistance, values.BuzzerResistance}},
         .triggers = {.shown = {true}},
         .triggerCaptions = procedure(&SwitchTypes::changeOverCaptions),
         .notes = SwitchTypesNotes::ChangeOverSwitch,
         .trigger = procedure(&SwitchTypes::toggleSwitch)},
        {.heading = QStringLiteral("Stair-case Switch."),
         .draw = procedure(&SwitchTypes::DrawStairCaseCircuit),
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, true, true, true},
                      .captions = {changeover, intermediate, intermediate, changeover}},
         .notes = SwitchTypesNotes::StairCaseSwitch,
         .trigger = procedure(&SwitchTypes::operateStairCaseSwitch)},
        {.heading = QStringLiteral("Relay Switch."),
         .draw = procedure(&SwitchTypes::DrawRelayCircuit),
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true}},
         .triggerCaptions = procedure(&SwitchTypes::relayCaptions),
         .notes = SwitchTypesNotes::RelaySwitch,
         .trigger = procedure(&SwitchTypes::pressRelaySwitch)},
        {.heading = QStringLiteral("Three-level Switch."),
         .draw = procedure(&SwitchTypes::DrawThreeLevelSwitch),
         .values = {{QStringLiteral("Supply V RMS"), Quantity::PositiveVoltage,
                     values.SupplyVoltage},
                    {QStringLiteral("Element R"), Quantity::Resistance, values.ElementResistance}},
         .triggers = {.shown = {true, true, true, true},
                      .captions = {QStringLiteral("ON"), QStringLiteral("Low Heat"),
                                   QStringLiteral("Med Heat"), QStringLiteral("High Heat")}},
         .triggerCaptions = procedure(&SwitchTypes::heaterCaptions),
         .notes = SwitchTypesNotes::ThreeLevelSwitch,
         .calcboxHeight = 300,
         .setUp = procedure(&SwitchTypes::setUpHeater),
         .trigger = procedure(&SwitchTypes::clickHeater)},
    });
}

// ---- the action buttons ----

void SwitchTypes::toggleSwitch(int) {
    // Serves two sub-topics: the same flag means S1 closed in the push switch circuit and the
    // buzzer selected in the change-over circuit.
    values.SwitchOn = toggled(values.SwitchOn);
}

// The buttons are numbered from the right: Trigger(3) operates A, Trigger(0) operates D. A
// click operates one switch, and with it the lamp.
void SwitchTypes::operateStairCaseSwitch(int index) {
    // Index 3 becomes 0, switch A, and index 0 becomes 3, switch D, which is the order in which
    // the drawing reads SwitchStates.
    const int operated = 3 - index;
    SwitchPosition = static_cast<std::int16_t>(operated);
    auto& state = SwitchStates[static_cast<std::size_t>(operated)];
    state = toggled(state);
    // The lamp is not worked out from the four switches but flipped with each click, since
    // changing any one switch makes or breaks the path. A state changed without this flag would
    // leave the lamp out of step with the picture.
    StairLampOff = toggled(StairLampOff);
}

// The fifth state belongs to the relay's push switch; the first four are the stair-case switches.
void SwitchTypes::pressRelaySwitch(int) {
    SwitchStates[4] = toggled(SwitchStates[4]);
}

// The stair-case also stores its operated switch, 0 to 3, in SwitchPosition. Without this reset, a
// last click on D would open the heater with High Heat chosen. Zero means that no setting is
// chosen.
void SwitchTypes::setUpHeater() {
    SwitchPosition = 0;
}

// Trigger(0) switches the heater on and off; the others choose the setting.
void SwitchTypes::clickHeater(int index) {
    // The index of a heat button is itself the setting: 1 low, 2 medium, 3 high. Switching off
    // leaves SwitchPosition alone, so the same setting returns when the heater is switched on
    // again.
    if (index == 0)
        values.SwitchOn = toggled(values.SwitchOn);
    else
        SwitchPosition = static_cast<std::int16_t>(index);
}

QStringList SwitchTypes::pushSwitchCaptions() const {
    // The caption offers the next action, the opposite of the present state.
    return {values.SwitchOn != 0 ? QStringLiteral("Release S1") : QStringLiteral("Close S1")};
}

QStringList SwitchTypes::changeOverCaptions() const {
    // With the flag set the buzzer is in circuit, so the button offers the lamp.
    return {values.SwitchOn != 0 ? QStringLiteral("Lamp") : QStringLiteral("Buzzer")};
}

QStringList SwitchTypes::relayCaptions() const {
    return {SwitchStates[4] != 0 ? QStringLiteral("Release S1") : QStringLiteral("Press S1")};
}

QStringList SwitchTypes::heaterCaptions() const {
    return {values.SwitchOn != 0 ? QStringLiteral("OFF") : QStringLiteral("ON")};
}

// ---- push and change-over switches ----

namespace {

// The battery's voltage right of the battery at x 190, before the lamp at lampX and its "LP1";
// one too long for that room ends left of the battery instead.
void printBatteryVoltage(const QString& voltage, std::int16_t lampX) {
    constexpr int Gap = 4;
    constexpr int LampLabelOffset = 42;            // from the lamp's centre to the start of "LP1"
    constexpr std::int16_t BatteryLeft = 190 - 13; // the long plates' left end
    const TextStyle style = boldText(Red);
    // For the lamp at 370 the text and its gap must end by 328, which allows a width of 114; for
    // the lamp at 320 they must end by 278, which allows 64. A wider voltage is printed to end at
    // 177 - 4 = 173 instead. The measuring and the printing share one style, or the test would not
    // match the text.
    if (210 + draw::textWidth(voltage, style) + Gap <= lampX - LampLabelOffset)
        draw::text(210, 135, voltage, style);
    else
        draw::textRight(static_cast<std::int16_t>(BatteryLeft - Gap), 135, voltage, style);
}

} // namespace

void SwitchTypes::DrawPushSwitchCircuit() {
    const bool pressed = values.SwitchOn != 0;
    draw::step(DrawBattery, 190, 120, 4, -1);
    // The top wire runs 80, skips 20 for S1 and runs 80 again, matching the L180 along the bottom.
    // The bd25 on the right side leaves the gap in which the lamp stands.
    draw::macro(190, 120, QStringLiteral("c0 U50 R80 br20 r80 D58 bd25 d59 L180 U50"));
    printBatteryVoltage(FormatVoltage(values.BatteryVoltage), 370);
    draw::step(DrawLamp, 370, 140, pressed ? Yellow : White);
    draw::step(DrawPushButton, 267, 55, pressed ? -1 : 0, QStringLiteral("S1"));
    draw::text(350, 220,
               QStringLiteral("Bulb resistance = ") + constantText(BulbResistance) +
                   QStringLiteral("ohms"),
               boldText(LightBlue));
    // An open switch puts no voltage across the bulb. Both the printed current and the worked line
    // take this value, so they agree with the picture in either state.
    const float bulbVoltage = pressed ? values.BatteryVoltage : 0;
    draw::text(320, 50, QStringLiteral("I = ") + FormatCurrent(bulbCurrent(bulbVoltage)),
               boldText(Blue));
    draw::fraction(-20, 270, QStringLiteral("Circuit Current"),
                   QStringLiteral("Voltage across bulb"), QStringLiteral("Bulb Resistance"),
                   boldText(Blue));

    useCalcbox();
    draw::workedLine(20, 25, pushSwitchWorkedLine(bulbVoltage), CalculationText);
}

void SwitchTypes::DrawChangeOverCircuit() {
    draw::macro(247, 55,
                QStringLiteral("c0 r175 d65 bd20 d60 l232 u38 br61 bu77 r70 d45 bd20 d50"));
    draw::text(170, 80, QStringLiteral("I"), boldText(Blue, 10));
    draw::step(DrawBattery, 190, 110, 4, -1);
    printBatteryVoltage(FormatVoltage(values.BatteryVoltage), 320);
    draw::dot(321, 200, Black);
    draw::macro(190, 120, QStringLiteral("c0 U50 R20"));
    draw::step(DrawContactSymbol, 422, 100);
    draw::text(350, 230,
               QStringLiteral("Battery internal resistance = ") + constantText(InternalResistance) +
                   QStringLiteral("ohms."),
               boldText(Red));
    draw::text(350, 250,
               QStringLiteral("Lamp resistance = ") + FormatResistance(values.LampResistance),
               boldText(LightBlue));
    draw::text(350, 270,
               QStringLiteral("Buzzer resistance = ") + FormatResistance(values.BuzzerResistance),
               boldText(LightRed));
    // One flag picks the load, the blade's position, the lamp's colour and the arcs, so either the
    // lamp or the buzzer is in circuit, never both.
    const bool buzzer = values.SwitchOn != 0;
    const float load = buzzer ? values.BuzzerResistance : values.LampResistance;
    draw::step(DrawSwitchOpenClosed, 217, 70, buzzer ? -1 : 0);
    draw::step(DrawLamp, 320, 140, buzzer ? White : Yellow);
    // Silent arcs are drawn in the background colour.
    drawSoundArcs(490, 130, buzzer ? Blue : White);

    // The battery's own resistance takes part of its voltage. With an EMF of 12 V, a load of 11
    // ohms and, for example, 1 ohm inside, the current is 1 A and the load gets 11 V.
    const LoadedBattery battery = loadBattery(values.BatteryVoltage, load);
    draw::text(20, 20, QStringLiteral("Circuit Current I = ") + FormatCurrent(battery.current),
               boldText(Blue));
    draw::text(20, 35,
               QStringLiteral("Loaded battery voltage PD = ") +
                   FormatVoltage(battery.terminalVoltage),
               boldText(Brown));
    draw::text(-40, 200, QStringLiteral("E = Source EMF."), boldText(Red));
    draw::text(-40, 215, QStringLiteral("RL = Battery load (buzzer or lamp)."), boldText(Grey));
    draw::text(-40, 230, QStringLiteral("r = Internal resistance."), boldText(Green));
    draw::fraction(-40, 250, QStringLiteral("Current I"), QStringLiteral("E"),
                   QStringLiteral("RL + r"), boldText(Blue));
    draw::text(-40, 270, QStringLiteral("E = I ") + Times + QStringLiteral(" (RL + r)"),
               boldText(Red));
    draw::text(-40, 290, QStringLiteral("PD across the load V = E - IR"), boldText(Brown));

    useCalcbox();
    // The same load goes in here as in the figures above, so the worked lines follow the
    // change-over switch too.
    const ChangeOverWorkedLines lines = changeOverWorkedLines(values.BatteryVoltage, load);
    draw::workedLine(10, 25, lines.current, CalculationText, 8);
    draw::workedLine(10, 50, lines.emf, CalculationText);
    draw::workedLine(10, 75, lines.terminalVoltage, CalculationText);
}

// ---- stair-case and relay switching ----

void SwitchTypes::DrawStairCaseCircuit() {
    // The br40 skips in the upper wire leave room for the two intermediate switches: the runs end
    // near x 208 and 308, just before the switches at 210 and 310.
    draw::macro(70, 120,
                QStringLiteral("c0 u50 r45 bd15 br33 r60 br40 r60 br40 r60 bu30 l60 bl40 l60 "
                               "bl40 l60 br290 bd15 r62 d60 bd22 d57 l430 u48"));
    draw::step(DrawBattery, 70, 120, 4, -1);
    draw::text(130, 95, QStringLiteral("A"), boldText(Blue, 10));
    draw::text(420, 95, QStringLiteral("D"), boldText(Blue, 10));
    draw::text(223, 95, QStringLiteral("B"), boldText(Blue, 10));
    draw::text(320, 95, QStringLiteral("C"), boldText(Blue, 10));
    // The switches stand from left to right as A, B, C and D and take states 0, 1, 2 and 3. The
    // intermediate ones read their state as crossed or straight blades.
    draw::step(DrawSwitchOpenClosed, 120, 70, SwitchStates[0]);
    drawIntermediateSwitch(210, SwitchStates[1]);
    drawIntermediateSwitch(310, SwitchStates[2]);
    draw::step(DrawSwitchOpenClosedV, 440, 70, SwitchStates[3]);
    // The flag is kept in the negative, so 0 draws a lit lamp.
    draw::step(DrawLamp, 500, 140, StairLampOff != 0 ? White : Yellow);
}

void SwitchTypes::DrawRelayCircuit() {
    draw::macro(110, 120,
                QStringLiteral("c0 u70 r90 nd20 r40 d50 r125 u20 bl14 l60 d90 bd20 d30 l90 u55 "
                               "bu15 u58 bl91 bd71 d57 r272 u35 bu40 u65"));
    draw::step(DrawBattery, 110, 110, 4, -1);
    draw::line(0, 180, 150, 0, 40, 15, Blue, QStringLiteral("B"));
    draw::text(186, 152, QStringLiteral("RLA1"), plainText(Blue));
    draw::text(350, 35, QStringLiteral("RLA1"), plainText(Blue));
    draw::dot(200, 50, Black);
    draw::dot(201, 220, Black);
    draw::dot(291, 220, Black);
    draw::step(DrawContactSymbol, 382, 130);
    // This one state closes S1, energises the relay and moves its contacts. Pressed, the blade
    // goes to a and the lamp lights; released, it goes to c and the buzzer sounds.
    const std::int16_t pressed = SwitchStates[4];
    draw::step(DrawPushSwitch, 200, 70, pressed, QStringLiteral("S1"));
    drawRelayContacts(350, 80, pressed);
    // Released, the contacts fall back to the buzzer, which sounds.
    if (pressed == 0)
        drawSoundArcs(450, 160, LightCyan);
    draw::step(DrawLamp, 290, 180, pressed == 0 ? White : Yellow);
}

// ---- three-level heater switch ----

void SwitchTypes::DrawThreeLevelSwitch() {
    draw::line(2, 185, 185, 0, 95, 90, Cyan, QStringLiteral("B"));
    draw::line(2, 285, 185, 0, 190, 90, Cyan, QStringLiteral("B"));
    draw::line(0, 217, 190, 0, 3, 65, LightRed, QStringLiteral("BF"));
    draw::line(0, 220, 190, 0, 3, 65, Yellow, QStringLiteral("BF"));
    // SwitchOn works as a mask. On is -1, with all bits set, so 2 & -1 stays 2; off is 0 and gives
    // 0, which leaves both elements cold without losing the chosen position.
    const std::int16_t level = static_cast<std::int16_t>(SwitchPosition & values.SwitchOn);
    std::int32_t re1 = SystemButtonFaceColour;
    std::int32_t re2 = SystemButtonFaceColour;
    // On low heat the elements are in series and share the voltage, so both only glow orange.
    // Medium heats Re1 alone and high heats both in parallel, each on the full supply and
    // therefore red. At level 0 no branch applies and the cold colour stays.
    if (level == 1) {
        re1 = re2 = Orange;
    } else if (level == 2) {
        re1 = GlowingRed;
    } else if (level == 3) {
        re1 = re2 = GlowingRed;
    }
    draw::macro(270, 200,
                QStringLiteral("c0 h30 u142 r85 bd102 bl0 l45 d35 r105 f35 u45 l120 u15 bu102 "
                               "l40 d130 f15 r30 f20 bl55 bd50 d35 br99 u35"));
    draw::dotLarge(270, 290, Magenta);
    draw::dotLarge(370, 290, Magenta);
    draw::step(DrawSineSymbol, 305, 295, 10, Magenta, 0);
    draw::text(263, 300, QStringLiteral("(L)"), plainText(Magenta));
    draw::text(364, 300, QStringLiteral("(N)"), plainText(Magenta));
    drawElement(0, 0, re1);
    // The dots mark the free ends of Re1, on its first and last bars; those of Re2 below are
    // shifted with that element.
    draw::dotLarge(323, 30, Cyan);
    draw::dotLarge(323, 130, Cyan);
    draw::text(280, 15, QStringLiteral("Re1"), RemarkText);
    draw::text(270, 45, QStringLiteral("Re2"), RemarkText);
    // The shift of 10 down puts the bars of Re2 midway between those of Re1, at 40, 60 and so on
    // against 30, 50, so both can be seen.
    drawElement(-20, 10, re2);
    draw::dotLarge(300, 40, Brown);
    draw::dotLarge(300, 140, Brown);
    draw::macro(270, 200, QStringLiteral("w3 c8 r10 m30,50 r10 bu50 f10 r30 e10 bd50 e10 r30 f10"));
    // Four pairs of contacts: the first belongs to the on/off switch and the other three to the
    // selector. A blade drawn at 269, 319, 369 or 419 bridges its pair, while one standing 20
    // further left is open.
    for (const std::int16_t x : {270, 320, 370, 420}) {
        draw::dotLarge(x, 200, Blue);
        draw::dotLarge(x, 250, Blue);
    }
    draw::text(195, 257, QStringLiteral("Thermostat"), RemarkText);
    draw::text(377, 257, QStringLiteral("Selector switch"), RemarkText);
    // The settings can be chosen only while the heater is on.
    const bool on = values.SwitchOn != 0;
    // Trigger 0 is left out because it has to stay usable to switch the heater on again. An error
    // while setting one button is passed over, so the other buttons and the rest of the drawing
    // still go ahead.
    for (int k = 1; k <= 3; ++k)
        vb::skipOnError([&] { Trigger[k].SetEnabled(on); });
    // The link from the knob ends just short of the on/off blade in both positions: at 266 for the
    // blade at 269, and at 248 for the blade at 249.
    draw::line(2, 226, 223, 0, on ? 40 : 22, 0, Black);
    draw::line(0, on ? 269 : 249, 200, 0, 3, 50, LightBlue, QStringLiteral("BF"));
    drawEquivalentCircuit();

    useCalcbox();
    struct SettingLines {
        HeatSetting setting;
        QString heading;
        std::int16_t top;
    };
    const SettingLines settings[] = {
        {HeatSetting::Low, QStringLiteral("Low Heat setting."), 25},
        {HeatSetting::Med, QStringLiteral("Med Heat setting."), 110},
        {HeatSetting::High, QStringLiteral("High Heat setting."), 195}};
    for (const SettingLines& setting : settings) {
        const HeaterWorkedLines lines =
            heaterWorkedLines(setting.setting, values.SupplyVoltage, values.ElementResistance);
        const WorkedLine& power = lines.power;
        draw::text(10, setting.top, setting.heading, underlinedText(LightBlue));
        draw::workedLine(10, static_cast<std::int16_t>(setting.top + 25),
                         lines.equivalentResistance, CalculationText);
        // The power's result sits a little below the middle of its fraction.
        draw::fraction(10, static_cast<std::int16_t>(setting.top + 50), power.label,
                       power.numerator, power.denominator, CalculationText);
        // The text is placed 10 after what was drawn last, so it must follow the fraction
        // directly.
        draw::text(draw::afterLast(10), static_cast<std::int16_t>(setting.top + 55), power.text,
                   CalculationText);
    }
}

// The selector blades of the chosen setting and its equivalent circuit with its power; drawn
// whether or not the heater is on.
void SwitchTypes::drawEquivalentCircuit() {
    // At rest all three blades stand left of their contacts at 320, 370 and 420. Low closes the
    // middle one (349 to 369), medium the last (399 to 419), and high the first (299 to 319)
    // together with the last.
    std::array<std::int16_t, 3> blades{299, 349, 399};
    if (SwitchPosition == 1)
        blades = {299, 369, 399};
    else if (SwitchPosition == 2)
        blades = {299, 349, 419};
    else if (SwitchPosition == 3)
        blades = {319, 349, 419};
    for (const std::int16_t x : blades)
        draw::line(0, x, 200, 0, 3, 50, LightMagenta, QStringLiteral("BF"));
    // After the set-up the position is 0, so only the open blades are drawn. The test must come
    // before the cast below, which expects one of the three settings.
    if (SwitchPosition < 1 || SwitchPosition > 3)
        return;

    // The cast relies on the values of HeatSetting being the button numbers 1 to 3.
    const auto setting = static_cast<HeatSetting>(SwitchPosition);
    const float element = values.ElementResistance;
    const QString supply = FormatVoltage(values.SupplyVoltage);
    std::int16_t textX = 20;
    switch (setting) {
    case HeatSetting::Low:
        // Low heat: e1 and e2 are drawn end to end, the second starting at 110 where the first
        // stops, which makes a series pair across the supply.
        draw::step(DrawResistorH, 40, 80, QStringLiteral("e1"), Brown, element);
        draw::step(DrawResistorH, 110, 80, QStringLiteral("e2"), Brown, element);
        draw::line(0, 40, 80, 0, 0, 40, Black);
        draw::line(0, 180, 80, 0, 0, 40, Black);
        draw::step(DrawHorizontalLabelArrow, 40, 120, 68, Magenta, supply, -1, -1);
        break;
    case HeatSetting::Med:
        draw::step(DrawResistorH, 70, 80, QStringLiteral("e1"), Brown, element);
        draw::line(0, 70, 80, 0, 0, 40, Black);
        draw::line(0, 140, 80, 0, 0, 40, Black);
        draw::step(DrawHorizontalLabelArrow, 70, 120, 32, Magenta, supply, -1, -1);
        break;
    case HeatSetting::High:
        // High heat: both resistors start at x 70, one above the other, and the macro joins their
        // ends at each side to put them in parallel.
        draw::step(DrawResistorH, 70, 50, QStringLiteral("e1"), Brown, element);
        draw::step(DrawResistorH, 70, 100, QStringLiteral("e2"), Brown, element);
        draw::macro(40, 75, QStringLiteral("c0 nd60 r30 u25 nd50 br70 d25 nd25 r30 d60"));
        draw::step(DrawHorizontalLabelArrow, 40, 135, 63, Magenta, supply, -1, -1);
        textX = -20;
        break;
    }
    draw::text(40, 150, heaterEquivalentText(setting, element), plainText(Blue));
    draw::fraction(textX, 200, QStringLiteral("Ptotal"), QStringLiteral("V") + Squared,
                   QStringLiteral("Requiv"), plainText(Red));
    // The supply is an RMS voltage, so its square over the equivalent resistance is the mean
    // power. For example, 200 V and elements of 50 ohms give 400 W on low (100 ohms), 800 W on
    // medium (50 ohms) and 1600 W on high (25 ohms).
    const HeaterPower heater = heaterPower(setting, values.SupplyVoltage, element);
    draw::text(textX, 230, QStringLiteral(" = ") + FormatPower(heater.power), plainText(Red));
}

KORVANE_WINDOW_FACTORY(SwitchTypes)
