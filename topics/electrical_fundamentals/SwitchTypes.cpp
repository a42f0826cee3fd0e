// The types of switching topic window: its sub-topic table, the action buttons' effects and
// the five switching circuits with their worked lines.
#include "topics/electrical_fundamentals/SwitchTypes.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "common/symbols/symbol_aliases.h"
#include "common/symbols/waveforms.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/switch_calculations.h"

namespace {

// Glowing and cold heater elements.
constexpr std::int32_t Orange = 33023;
constexpr std::int32_t GlowingRed = 255;
constexpr std::int32_t SystemButtonFaceColour = static_cast<std::int32_t>(0x8000000Fu);

enum TextFlag : std::int16_t { Plain = 0, Bold = -1, Underlined = 1, WithEquals = -1 };

constexpr float Degree = 0.017453292f;

const QString Times = QStringLiteral("×");
const QString Squared = QStringLiteral("²");

QString v(float value) {
    return FormatValue(value, 0);
}

std::int16_t afterLast(double gap) {
    return vb::CInt(TargetPicture().CurrentX() + gap);
}

void calcLine(std::int16_t x, std::int16_t y, const QString& text, std::int16_t style = Plain) {
    PrintText(x, y, text, LightBlue, 8, Plain, style);
}

void boldText(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    PrintText(x, y, text, colour, 8, Bold, Plain);
}

// Four concentric arcs of 5-degree dashes opening to the right of a buzzer at the centre.
void drawSoundArcs(float x, float y, std::int32_t colour) {
    static constexpr int Angles[] = {1, 11, 21, 31, 310, 320, 330, 340, 350};
    for (const float radius : {40.0f, 60.0f, 80.0f, 100.0f}) {
        for (const int angle : Angles) {
            vb::skipOnError([&] {
                DrawCircle(0, x, y, radius, colour, static_cast<float>(angle) * Degree,
                           static_cast<float>(angle + 5) * Degree, 0.0f);
            });
        }
    }
}

ValuePair voltagePair(const QString& caption, float& variable) {
    return {caption, Quantity::PositiveVoltage, variable, FormatVoltage};
}

ValuePair resistancePair(const QString& caption, float& variable) {
    return {caption, Quantity::Resistance, variable, FormatResistance};
}

} // namespace

SwitchTypes::SwitchTypes()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TYPES OF SWITCHING"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 3,
                   .triggers = 4,
                   .xOffset = 75}) {
    const TriggerButtons oneButton{.shown = {true, false, false}};
    const auto invertSwitch = [this](int) { SwitchOn = SwitchOn == 0 ? -1 : 0; };
    // Trigger(3) is beyond the range SetTriggerButtons covers; the set-up shows it with the
    // others where the sub-topic uses all four.
    const auto fourthButton = [this](bool shown) {
        return [this, shown] {
            Trigger[3].SetVisible(shown);
            Trigger[3].SetEnabled(shown);
        };
    };
    setSubTopics({
        {.heading = QStringLiteral("Push Switch."),
         .drawFunction = [this] { DrawPushSwitchCircuit(); },
         .values = {voltagePair(QStringLiteral("Battery Voltage"), BatteryVoltage)},
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Press S1")}},
         .notes = {QStringLiteral("Switch contacts when open break the circuit and when closed "
                                  "complete it. The diagram shows three components: a battery, "
                                  "a switch and a lamp. A push-to-make switch closes while it "
                                  "is pressed; a push-to-break switch opens."),
                   QStringLiteral("Within the pages of a components catalogue switches are "
                                  "chosen by their current rating and their working voltage."),
                   QStringLiteral("In this diagram the battery is made of cells in series: "
                                  "1.5V dry cells or 1.2V rechargeable cells."),
                   QStringLiteral("To calculate the current I, divide the voltage across the "
                                  "bulb by its resistance; the larger the current, the brighter "
                                  "the lamp.")},
         .setUpFunction = fourthButton(false),
         .triggerFunction = invertSwitch},
        {.heading = QStringLiteral("Change-over Switch."),
         .drawFunction = [this] { DrawChangeOverCircuit(); },
         .values = {voltagePair(QStringLiteral("Battery Volts"), BatteryVoltage),
                    resistancePair(QStringLiteral("Lamp R"), LampResistance),
                    resistancePair(QStringLiteral("Buzzer R"), BuzzerResistance)},
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Changeover")}},
         .notes = {QStringLiteral("Switches are available in many different types. The "
                                  "change-over switch shown is break-before-make: one contact "
                                  "opens before the other closes."),
                   QStringLiteral("Others are make-before-break, closing the new contact before "
                                  "the old one opens."),
                   QStringLiteral("Here we have given the two devices different load "
                                  "resistances; the battery's internal resistance lowers its "
                                  "voltage more under the heavier load."),
                   QStringLiteral("Electronic buzzers have no moving contacts and draw far "
                                  "less current than the buzzer shown.")},
         .setUpFunction = fourthButton(false),
         .triggerFunction = invertSwitch},
        {.heading = QStringLiteral("Stair-case Switch."),
         .drawFunction = [this] { DrawStairCaseCircuit(); },
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, true, true, true},
                      .captions = {QStringLiteral("Changeover"), QStringLiteral("Intermediate"),
                                   QStringLiteral("Intermediate")}},
         .notes = {QStringLiteral("The staircase switch arrangement switches one lamp from "
                                  "several places: changeover switches A and D at the ends, "
                                  "intermediate switches B and C between them."),
                   QStringLiteral("What happens is the intermediate switches cross or uncross "
                                  "the two rails between the changeover switches."),
                   QStringLiteral("There is no need for a clever logic diagram: the lamp "
                                  "changes with every switch action.")},
         .setUpFunction = fourthButton(true),
         .triggerFunction = [this](int index) { operateStairCaseSwitch(3 - index); }},
        {.heading = QStringLiteral("Relay Switch."),
         .drawFunction = [this] { DrawRelayCircuit(); },
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, false, false}, .captions = {QStringLiteral("Changeover")}},
         .notes = {QStringLiteral(" A relay is a device that is an electrically operated "
                                  "switch. Pressing S1 energises the coil and contact [b] moves "
                                  "over to [a], lighting the lamp."),
                   QStringLiteral("Release S1 and the magnetic field collapses, [b] returns to "
                                  "[c] and the buzzer sounds. A diode across the coil protects "
                                  "the switch from the collapsing field."),
                   QStringLiteral("Relays are available in both single-pole and multi-pole "
                                  "types, chosen by contact resistance and ratings."),
                   QStringLiteral("A relay has a mechanical switching operation: its coil "
                                  "resistance sets the operating current and its contacts have "
                                  "a limited life.")},
         .setUpFunction = fourthButton(false),
         .triggerFunction = [this](int) { SwitchStates[4] = SwitchStates[4] == 0 ? -1 : 0; }},
        {.heading = QStringLiteral("Three-level Switch."),
         .drawFunction = [this] { sub4(); },
         .values = {voltagePair(QStringLiteral("Supply V RMS"), SupplyVoltage),
                    resistancePair(QStringLiteral("Element R"), ElementResistance)},
         .triggers = {.shown = {true, true, true, true}},
         .notes = {QStringLiteral("Most switches found in component catalogues are general "
                                  "purpose; cookers use specialist switches of their own."),
                   QStringLiteral("The example shown consists of three switch positions and "
                                  "an ON/OFF contact worked by the thermostat."),
                   QStringLiteral("The two elements Re1 and Re2 are joined directly to the heat "
                                  "settings. In the 'Low Heat' setting they are in series, in "
                                  "'Med Heat' one element works alone, and in 'High Heat' both "
                                  "are in parallel."),
                   QStringLiteral("Note the supply voltage is AC, given by its RMS value; the "
                                  "series and parallel values shown are simplified.")},
         .calcboxHeight = 300,
         .setUpFunction =
             [this, fourthButton] {
                 fourthButton(true)();
                 SwitchPosition = 0;
             },
         .triggerFunction = [this](int index) { clickHeater(index); }},
    });
}

void SwitchTypes::resetValues() {
    BatteryVoltage = 9;
    LampResistance = 25;
    BuzzerResistance = 3.25f;
    ElementResistance = 62.5f;
    SupplyVoltage = 250;
    SwitchOn = 0;
}

// A click operates one stair-case switch, and with it the lamp.
void SwitchTypes::operateStairCaseSwitch(int index) {
    SwitchPosition = static_cast<std::int16_t>(index);
    auto& state = SwitchStates[static_cast<std::size_t>(index)];
    state = state == 0 ? -1 : 0;
    StairLampOff = StairLampOff == 0 ? -1 : 0;
}

void SwitchTypes::clickHeater(int index) {
    if (index == 0)
        SwitchOn = SwitchOn == 0 ? -1 : 0;
    else
        SwitchPosition = static_cast<std::int16_t>(index);
}

// ---- push and change-over switches ----

void SwitchTypes::DrawPushSwitchCircuit() {
    vb::skipOnError([] {
        DrawBattery(190, 120, 4, -1);
        DrawMacro(190, 120, QStringLiteral("c0 U50 R80 br20 r80 D58 bd25 d59 L180 U50"));
    });
    vb::skipOnError([this] { boldText(210, 135, FormatVoltage(BatteryVoltage), Red); });
    float bulbVoltage = 0;
    if (SwitchOn != 0) {
        vb::skipOnError([this] { Trigger[0].SetCaption(QStringLiteral("Release S1")); });
        vb::skipOnError([] { DrawLamp(370, 140, Yellow); });
        vb::skipOnError([] { DrawPushButton(267, 55, -1, QStringLiteral("S1")); });
        bulbVoltage = BatteryVoltage;
    } else {
        vb::skipOnError([this] { Trigger[0].SetCaption(QStringLiteral("Close S1")); });
        vb::skipOnError([] { DrawLamp(370, 140, White); });
        vb::skipOnError([] { DrawPushButton(267, 55, 0, QStringLiteral("S1")); });
    }
    vb::skipOnError(
        [] { boldText(350, 220, QStringLiteral("Bulb resistance = 42ohms"), LightBlue); });
    const float current = bulbVoltage / BulbResistance;
    vb::skipOnError(
        [&] { boldText(320, 50, QStringLiteral("I = ") + FormatCurrent(current), Blue); });
    vb::skipOnError([] {
        PrintFraction(-20, 270, 8, QStringLiteral("Circuit Current"), Blue, WithEquals,
                      QStringLiteral("Voltage across bulb"), QStringLiteral("Bulb Resistance"),
                      Bold);
    });

    useCalcbox();
    vb::skipOnError([&] {
        PrintFraction(20, 25, 8, QStringLiteral("Circuit Current"), LightBlue, WithEquals,
                      v(bulbVoltage), QStringLiteral("42"), Plain);
        calcLine(afterLast(10), 25,
                 QStringLiteral(" = ") + v(current) + QStringLiteral(" = ") +
                     FormatCurrent(current));
    });
}

void SwitchTypes::DrawChangeOverCircuit() {
    vb::skipOnError([this] { Trigger[0].SetCaption(QStringLiteral("Changeover")); });
    vb::skipOnError([] {
        DrawMacro(247, 55,
                  QStringLiteral("c0 r175 d65 bd20 d60 l232 u38 br61 bu77 r70 d45 bd20 d50"));
        PrintText(170, 80, QStringLiteral("I"), Blue, 10, Bold, Plain);
        DrawBattery(190, 110, 4, -1);
    });
    vb::skipOnError([this] { boldText(210, 135, FormatVoltage(BatteryVoltage), Red); });
    vb::skipOnError([] {
        DrawDot(321, 200, Black);
        DrawMacro(190, 120, QStringLiteral("c0 U50 R20"));
        DrawContactSymbol(422, 100);
        boldText(350, 230, QStringLiteral("Battery internal resistance = 2ohms."), Red);
    });
    vb::skipOnError([this] {
        boldText(350, 250, QStringLiteral("Lamp resistance = ") + FormatResistance(LampResistance),
                 LightBlue);
        boldText(350, 270,
                 QStringLiteral("Buzzer resistance = ") + FormatResistance(BuzzerResistance),
                 LightRed);
    });
    const bool buzzer = SwitchOn != 0;
    const float load = buzzer ? BuzzerResistance : LampResistance;
    vb::skipOnError(
        [&] { Trigger[0].SetCaption(buzzer ? QStringLiteral("Lamp") : QStringLiteral("Buzzer")); });
    vb::skipOnError([&] { DrawSwitchOpenClosed(217, 70, buzzer ? -1 : 0); });
    vb::skipOnError([&] { DrawLamp(320, 140, buzzer ? White : Yellow); });
    // Silent arcs are drawn in the background colour.
    drawSoundArcs(490, 130, buzzer ? Blue : White);

    const LoadedBattery battery = loadBattery(BatteryVoltage, load);
    const float current = battery.current;
    const float pd = battery.terminalVoltage;
    vb::skipOnError([&] {
        boldText(20, 20, QStringLiteral("Circuit Current I = ") + FormatCurrent(current), Blue);
        boldText(20, 35, QStringLiteral("Loaded battery voltage PD = ") + FormatVoltage(pd), Brown);
    });
    vb::skipOnError([] {
        boldText(-40, 200, QStringLiteral("E = Source EMF."), Red);
        boldText(-40, 215, QStringLiteral("RL = Battery load (buzzer or lamp)."), Grey);
        boldText(-40, 230, QStringLiteral("r = Internal resistance."), Green);
        PrintFraction(-40, 250, 8, QStringLiteral("Current I"), Blue, WithEquals,
                      QStringLiteral("E"), QStringLiteral("RL + r"), Bold);
        boldText(-40, 270, QStringLiteral("E = I ") + Times + QStringLiteral(" (RL + r)"), Red);
        boldText(-40, 290, QStringLiteral("PD across the load V = E - IR"), Brown);
    });

    useCalcbox();
    vb::skipOnError([&] {
        PrintFraction(10, 25, 8, QStringLiteral("Current I"), LightBlue, WithEquals,
                      v(BatteryVoltage), v(load) + QStringLiteral(" + 2"), Plain);
        calcLine(afterLast(8), 25,
                 QStringLiteral(" = ") + v(current) + QStringLiteral(" = ") +
                     FormatCurrent(current));
    });
    vb::skipOnError([&] {
        calcLine(10, 50,
                 QStringLiteral("E = ") + v(current) + QLatin1Char(' ') + Times +
                     QStringLiteral(" (") + v(load) + QStringLiteral(" + 2) = ") +
                     v(BatteryVoltage) + QStringLiteral(" = ") + FormatVoltage(BatteryVoltage));
        calcLine(10, 75,
                 QStringLiteral("PD across the load = ") + v(BatteryVoltage) +
                     QStringLiteral(" - (") + v(current) + QLatin1Char(' ') + Times +
                     QStringLiteral(" 2) = ") + FormatVoltage(pd));
    });
}

// ---- stair-case and relay switching ----

void SwitchTypes::DrawIntermediateSwitch(std::int16_t X, std::int16_t Crossed) {
    CurrentPicture = Picture1;
    if (Crossed != 0) {
        DrawLine(12, X, 85, -1, X + 40, 53, Green, QString());
        DrawLine(12, X, 55, -1, X + 40, 87, Green, QString());
    } else {
        DrawLine(12, X, 85, 0, 36, 0, Green, QString());
        DrawLine(12, X, 55, 0, 36, 0, Green, QString());
    }
    for (const float dx : {0.0f, 36.0f}) {
        for (const float y : {55.0f, 85.0f})
            DrawCircle(-2, X + dx, y, 4, Red, 0, 0, 0.0f);
    }
}

void SwitchTypes::DrawStairCaseCircuit() {
    vb::skipOnError([this] {
        Trigger[0].SetCaption(QStringLiteral("Changeover"));
        Trigger[1].SetCaption(QStringLiteral("Intermediate"));
        Trigger[2].SetCaption(QStringLiteral("Intermediate"));
        Trigger[3].SetCaption(QStringLiteral("Changeover"));
    });
    vb::skipOnError([] {
        DrawMacro(70, 120,
                  QStringLiteral("c0 u50 r45 bd15 br33 r60 br40 r60 br40 r60 bu30 l60 bl40 l60 "
                                 "bl40 l60 br290 bd15 r62 d60 bd22 d57 l430 u48"));
        DrawBattery(70, 120, 4, -1);
    });
    vb::skipOnError([] {
        PrintText(130, 95, QStringLiteral("A"), Blue, 10, Bold, Plain);
        PrintText(420, 95, QStringLiteral("D"), Blue, 10, Bold, Plain);
        PrintText(223, 95, QStringLiteral("B"), Blue, 10, Bold, Plain);
        PrintText(320, 95, QStringLiteral("C"), Blue, 10, Bold, Plain);
    });
    vb::skipOnError([this] { DrawSwitchOpenClosed(120, 70, SwitchStates[0]); });
    vb::skipOnError([this] { DrawIntermediateSwitch(210, SwitchStates[1]); });
    vb::skipOnError([this] { DrawIntermediateSwitch(310, SwitchStates[2]); });
    vb::skipOnError([this] { DrawSwitchOpenClosedV(440, 70, SwitchStates[3]); });
    vb::skipOnError([this] { DrawLamp(500, 140, StairLampOff != 0 ? White : Yellow); });
}

void SwitchTypes::DrawRelayContacts(std::int16_t X, std::int16_t Y, std::int16_t Energised) {
    DrawDotLarge(X, Y, Blue);
    DrawDotLarge(X + 32, Y, Blue);
    DrawDotLarge(X + 16, Y, Blue);
    PrintText(X - 10, Y, QStringLiteral("a"), Blue, 8, Plain, Plain);
    PrintText(X + 35, Y, QStringLiteral("c"), Blue, 8, Plain, Plain);
    PrintText(X + 10, Y + 25, QStringLiteral("b"), Blue, 8, Plain, Plain);
    DrawMacro(X, Y, QStringLiteral("c1 u30 m+5,+5 m-5,+5"));
    DrawMacro(X + 32, Y, QStringLiteral("c1 u30 m-5,+5 m+5,+5"));
    const float lean = Energised != 0 ? -1.0f : 1.0f;
    DrawLine(0, X + 16, Y, 0, 5 * lean, -30, Blue, QString());
    DrawLine(-2, 0, 0, 0, 4 * lean, 6, Blue, QString());
    DrawLine(-2, 0, 0, 0, -4 * lean, 5, Blue, QString());
}

void SwitchTypes::DrawRelayCircuit() {
    vb::skipOnError([] {
        DrawMacro(110, 120,
                  QStringLiteral("c0 u70 r90 nd20 r40 d50 r125 u20 bl14 l60 d90 bd20 d30 l90 u55 "
                                 "bu15 u58 bl91 bd71 d57 r272 u35 bu40 u65"));
        DrawBattery(110, 110, 4, -1);
    });
    vb::skipOnError([] {
        DrawLine(0, 180, 150, 0, 40, 15, Blue, QStringLiteral("B"));
        PrintText(186, 152, QStringLiteral("RLA1"), Blue, 8, Plain, Plain);
        PrintText(350, 35, QStringLiteral("RLA1"), Blue, 8, Plain, Plain);
    });
    vb::skipOnError([] {
        DrawDot(200, 50, Black);
        DrawDot(201, 220, Black);
        DrawDot(291, 220, Black);
        DrawContactSymbol(382, 130);
    });
    const std::int16_t pressed = SwitchStates[4];
    vb::skipOnError([&] { DrawPushSwitch(200, 70, pressed, QStringLiteral("S1")); });
    vb::skipOnError([&] { DrawRelayContacts(350, 80, pressed); });
    std::int32_t lampColour = Yellow;
    if (pressed == 0) {
        vb::skipOnError([this] { Trigger[0].SetCaption(QStringLiteral("Press S1")); });
        lampColour = White;
        drawSoundArcs(450, 160, LightCyan);
    } else {
        vb::skipOnError([this] { Trigger[0].SetCaption(QStringLiteral("Release S1")); });
    }
    vb::skipOnError([&] { DrawLamp(290, 180, lampColour); });
}

// ---- three-level heater switch ----

void SwitchTypes::drawElement(std::int16_t dx, std::int16_t dy, std::int32_t colour) {
    for (int k = 0; k < 6; ++k) {
        const float y = static_cast<float>(30 + 20 * k + dy);
        vb::skipOnError([&] {
            DrawLine(13, static_cast<float>(320 + dx), y, -1, static_cast<float>(520 + dx), y,
                     colour, QString());
        });
    }
    for (const int y : {40, 80, 120}) {
        vb::skipOnError([&] {
            DrawCircle(13, static_cast<float>(520 + dx), static_cast<float>(y + dy), 12, colour,
                       270 * Degree, 90 * Degree, 0.0f);
        });
    }
    for (const int y : {60, 100}) {
        vb::skipOnError([&] {
            DrawCircle(13, static_cast<float>(320 + dx), static_cast<float>(y + dy), 11, colour,
                       90 * Degree, 270 * Degree, 0.0f);
        });
    }
}

void SwitchTypes::sub4() {
    vb::skipOnError([] {
        DrawLine(2, 185, 185, 0, 95, 90, Cyan, QStringLiteral("B"));
        DrawLine(2, 285, 185, 0, 190, 90, Cyan, QStringLiteral("B"));
        DrawLine(0, 217, 190, 0, 3, 65, LightRed, QStringLiteral("BF"));
        DrawLine(0, 220, 190, 0, 3, 65, Yellow, QStringLiteral("BF"));
    });
    const std::int16_t level = static_cast<std::int16_t>(SwitchPosition & SwitchOn);
    std::int32_t re1 = SystemButtonFaceColour;
    std::int32_t re2 = SystemButtonFaceColour;
    if (level == 1) {
        re1 = re2 = Orange;
    } else if (level == 2) {
        re1 = GlowingRed;
    } else if (level == 3) {
        re1 = re2 = GlowingRed;
    }
    vb::skipOnError([this] {
        Trigger[0].SetCaption(QStringLiteral("ON/OFF"));
        Trigger[1].SetCaption(QStringLiteral("Low Heat"));
        Trigger[2].SetCaption(QStringLiteral("Med Heat"));
        Trigger[3].SetCaption(QStringLiteral("High Heat"));
    });
    vb::skipOnError([] {
        DrawMacro(270, 200,
                  QStringLiteral("c0 h30 u142 r85 bd102 bl0 l45 d35 r105 f35 u45 l120 u15 bu102 "
                                 "l40 d130 f15 r30 f20 bl55 bd50 d35 br99 u35"));
        DrawDotLarge(270, 290, Magenta);
        DrawDotLarge(370, 290, Magenta);
        DrawSineSymbol(305, 295, 10, Magenta, 0);
        PrintText(263, 300, QStringLiteral("(L)"), Magenta, 8, Plain, Plain);
        PrintText(364, 300, QStringLiteral("(N)"), Magenta, 8, Plain, Plain);
    });
    drawElement(0, 0, re1);
    vb::skipOnError([] {
        DrawDotLarge(323, 30, Cyan);
        DrawDotLarge(323, 130, Cyan);
        PrintText(280, 15, QStringLiteral("Re1"), Black, 8, Plain, Plain);
        PrintText(270, 45, QStringLiteral("Re2"), Black, 8, Plain, Plain);
    });
    drawElement(-20, 10, re2);
    vb::skipOnError([] {
        DrawDotLarge(300, 40, Brown);
        DrawDotLarge(300, 140, Brown);
        DrawMacro(270, 200,
                  QStringLiteral("w3 c8 r10 m30,50 r10 bu50 f10 r30 e10 bd50 e10 r30 f10"));
        for (const std::int16_t x : {270, 320, 370, 420}) {
            DrawDotLarge(x, 200, Blue);
            DrawDotLarge(x, 250, Blue);
        }
        PrintText(195, 257, QStringLiteral("Thermostat"), Black, 8, Plain, Plain);
        PrintText(377, 257, QStringLiteral("Selector switch"), Black, 8, Plain, Plain);
    });
    const bool on = SwitchOn != 0;
    vb::skipOnError([&] {
        for (int k = 1; k <= 3; ++k)
            Trigger[k].SetEnabled(on);
        Trigger[0].SetCaption(on ? QStringLiteral("OFF") : QStringLiteral("ON"));
    });
    vb::skipOnError([&] {
        DrawLine(2, 226, 223, 0, on ? 40 : 22, 0, Black, QString());
        DrawLine(0, on ? 269 : 249, 200, 0, 3, 50, LightBlue, QStringLiteral("BF"));
    });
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
    for (const SettingLines& lines : settings) {
        const HeaterPower heater = heaterPower(lines.setting, SupplyVoltage, ElementResistance);
        const float requiv = heater.equivalentResistance;
        QString resistance = QStringLiteral("Requiv = ") + v(ElementResistance);
        if (lines.setting == HeatSetting::Low)
            resistance += QLatin1Char(' ') + Times + QStringLiteral(" 2  = ") + v(requiv);
        else if (lines.setting == HeatSetting::High)
            resistance += QLatin1Char(' ') + Times + QStringLiteral(" 0.5  = ") + v(requiv);
        resistance += QStringLiteral(" = ") + FormatResistance(requiv);
        vb::skipOnError([&] {
            calcLine(10, lines.top, lines.heading, Underlined);
            calcLine(10, static_cast<std::int16_t>(lines.top + 25), resistance);
        });
        vb::skipOnError([&] {
            PrintFraction(10, static_cast<std::int16_t>(lines.top + 50), 8,
                          QStringLiteral("Ptotal"), LightBlue, WithEquals,
                          v(SupplyVoltage) + QLatin1Char(' ') + Times + QLatin1Char(' ') +
                              v(SupplyVoltage),
                          v(requiv), Plain);
            calcLine(afterLast(10), static_cast<std::int16_t>(lines.top + 55),
                     QStringLiteral(" = ") + FormatPower(heater.power));
        });
    }
}

// The selector blades of the chosen setting and its equivalent circuit with its power; drawn
// whether or not the heater is on.
void SwitchTypes::drawEquivalentCircuit() {
    std::array<std::int16_t, 3> blades{299, 349, 399};
    if (SwitchPosition == 1)
        blades = {299, 369, 399};
    else if (SwitchPosition == 2)
        blades = {299, 349, 419};
    else if (SwitchPosition == 3)
        blades = {319, 349, 419};
    for (const std::int16_t x : blades)
        vb::skipOnError([x] { DrawLine(0, x, 200, 0, 3, 50, LightMagenta, QStringLiteral("BF")); });
    if (SwitchPosition < 1 || SwitchPosition > 3)
        return;

    const auto setting = static_cast<HeatSetting>(SwitchPosition);
    const HeaterPower heater = heaterPower(setting, SupplyVoltage, ElementResistance);
    const QString supply = FormatVoltage(SupplyVoltage);
    const QString requiv = FormatResistance(heater.equivalentResistance);
    QString requivText;
    std::int16_t textX = 20;
    vb::skipOnError([&] {
        switch (setting) {
        case HeatSetting::Low:
            DrawResistorH(40, 80, QStringLiteral("e1"), Brown, ElementResistance);
            DrawResistorH(110, 80, QStringLiteral("e2"), Brown, ElementResistance);
            DrawLine(0, 40, 80, 0, 0, 40, Black, QString());
            DrawLine(0, 180, 80, 0, 0, 40, Black, QString());
            DrawHorizontalLabelArrow(40, 120, 68, Magenta, supply, -1, -1);
            requivText = QStringLiteral("Requiv = Re1 ") + Times + QStringLiteral(" 2 = ") + requiv;
            break;
        case HeatSetting::Med:
            DrawResistorH(70, 80, QStringLiteral("e1"), Brown, ElementResistance);
            DrawLine(0, 70, 80, 0, 0, 40, Black, QString());
            DrawLine(0, 140, 80, 0, 0, 40, Black, QString());
            DrawHorizontalLabelArrow(70, 120, 32, Magenta, supply, -1, -1);
            requivText = QStringLiteral("Requiv = Re1 = ") + requiv;
            break;
        case HeatSetting::High:
            DrawResistorH(70, 50, QStringLiteral("e1"), Brown, ElementResistance);
            DrawResistorH(70, 100, QStringLiteral("e2"), Brown, ElementResistance);
            DrawMacro(40, 75, QStringLiteral("c0 nd60 r30 u25 nd50 br70 d25 nd25 r30 d60"));
            DrawHorizontalLabelArrow(40, 135, 63, Magenta, supply, -1, -1);
            requivText =
                QStringLiteral("Requiv = Re1 ") + Times + QStringLiteral(" 0.5 = ") + requiv;
            textX = -20;
            break;
        }
    });
    vb::skipOnError([&] { PrintText(40, 150, requivText, Blue, 8, Plain, Plain); });
    vb::skipOnError([&] {
        PrintFraction(textX, 200, 8, QStringLiteral("Ptotal"), Red, WithEquals,
                      QStringLiteral("V") + Squared, QStringLiteral("Requiv"), Plain);
        PrintText(textX, 230, QStringLiteral(" = ") + FormatPower(heater.power), Red, 8, Plain,
                  Plain);
    });
}

KORVANE_WINDOW_FACTORY(SwitchTypes)
