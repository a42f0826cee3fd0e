// The active transistor circuits topic window: its sub-topic table, the condition switch, and
// the divider, switch and relay drawings.
#include "topics/transistor_circuits/ActiveTransistorCircuits.h"

#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/kept_state.h"
#include "common/framework/window_factory.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/transistor_circuits/ActiveTransistorCircuitsNotes.h"
#include "topics/transistor_circuits/active_circuits_calculations.h"

namespace {

std::int16_t flag(bool value) {
    // True is -1, not 1, and the drawing steps below that take a state as a 16-bit number are
    // handed this form.
    return value ? std::int16_t(-1) : std::int16_t(0);
}

} // namespace

// Builds the table that drives the window: each row ties a heading to its drawing method, notes
// and button. A new sub-topic needs a row here and a drawing method that reads the kept condition.
ActiveTransistorCircuits::ActiveTransistorCircuits()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ACTIVE TRANSISTOR CIRCUITS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 70}) {
    using namespace ActiveTransistorCircuitsNotes;
    // Three trigger buttons are declared for the window but the rows show just the first, which is
    // why the caption lists further down hold a single entry.
    const TriggerButtons conditionButton{.shown = {true, false, false}};
    // The rows share these three procedures. Light captions go with the LDR rows and heat captions
    // with the thermistor rows, while every row uses the same switch procedure.
    const auto light = procedure(&ActiveTransistorCircuits::lightCaptions);
    const auto heat = procedure(&ActiveTransistorCircuits::heatCaptions);
    const auto flip = procedure(&ActiveTransistorCircuits::switchCondition);
    // The drawing and the captions of a row have to be of the same kind: a thermistor drawing with
    // the light captions would offer "Dark" for a temperature.
    setSubTopics({
        {.heading = QStringLiteral("LDR Pull Up, Pull Down Circuit."),
         .draw = procedure(&ActiveTransistorCircuits::DrawLdrPullUpDown),
         .triggers = conditionButton,
         .triggerCaptions = light,
         .notes = LdrDivider,
         .trigger = flip},
        {.heading = QStringLiteral("Thermistor Pull Up, Pull Down Circuit."),
         .draw = procedure(&ActiveTransistorCircuits::DrawThermistorPullUpDown),
         .triggers = conditionButton,
         .triggerCaptions = heat,
         .notes = ThermistorDivider,
         .trigger = flip},
        {.heading = QStringLiteral("Light Operated Transistor Switch."),
         .draw = procedure(&ActiveTransistorCircuits::DrawLightOperatedSwitch),
         .triggers = conditionButton,
         .triggerCaptions = light,
         .notes = LightSwitch,
         .trigger = flip},
        {.heading = QStringLiteral("Light Dependent Resistor and Relay Circuit."),
         .draw = procedure(&ActiveTransistorCircuits::DrawLdrRelayCircuit),
         .triggers = conditionButton,
         .triggerCaptions = light,
         .notes = LdrRelay,
         .trigger = flip},
        {.heading = QStringLiteral("Thermistor Controlled Switch."),
         .draw = procedure(&ActiveTransistorCircuits::DrawThermistorSwitch),
         .triggers = conditionButton,
         .triggerCaptions = heat,
         .notes = ThermistorSwitch,
         .trigger = flip},
    });
}

ActiveTransistorCircuits::KeptState& ActiveTransistorCircuits::kept() {
    // The state is looked up by the window's name and handed back by reference, so switchCondition
    // changes the kept copy itself. One flag serves all five sub-topics: bright in an LDR circuit
    // is hot in a thermistor one.
    return keptState<KeptState>(formName());
}

void ActiveTransistorCircuits::switchCondition(int index) {
    Q_UNUSED(index);
    // Only the flag changes here. The drawings and captions read it afresh each time they are
    // called, so nothing else needs to be told.
    kept().BrightOrHot = !kept().BrightOrHot;
}

// The button names the condition a click brings.
QStringList ActiveTransistorCircuits::lightCaptions() const {
    // A true flag means bright now, so the button offers "Dark".
    return {kept().BrightOrHot ? QStringLiteral("Dark") : QStringLiteral("Light")};
}

QStringList ActiveTransistorCircuits::heatCaptions() const {
    // The same opposite wording for heat: a true flag means hot now, so the button offers "Cold".
    return {kept().BrightOrHot ? QStringLiteral("Cold") : QStringLiteral("Hot")};
}

// ---- sensor dividers ----

void ActiveTransistorCircuits::DrawLdrPullUpDown() {
    drawSensorDividers(false);
}

void ActiveTransistorCircuits::DrawThermistorPullUpDown() {
    drawSensorDividers(true);
}

// Draws two dividers side by side, B set 200 to the right of A. In A the fixed resistor is above
// the sensor and in B below it. The fixed wiring comes first, then the parts that depend on the
// condition, and the workings last.
void ActiveTransistorCircuits::drawSensorDividers(bool thermistor) {
    const bool condition = kept().BrightOrHot;
    const QString prefix = thermistor ? QStringLiteral("c0 ") : QString();
    const std::int32_t supplyColour = thermistor ? Red : Green;
    draw::text(150, 55, QStringLiteral("12V"), plainText(supplyColour));
    draw::macro(140, 70, prefix + QStringLiteral("r40 l20 d10 bd55 nr110 d20 bd50 d20 r110 l170"));
    // The 10000 ohms here serve the picture alone. activeDivider is given just the sensor's
    // resistance, so a change to this figure does not reach the sums.
    draw::step(DrawResistorV, 160, 80, QStringLiteral("1"), LightRed, 10000.0f);
    // The two small circles are the output terminals of A. They share x = 274 with the voltage
    // arrow drawn later, so the three have to move together.
    draw::circle(0, 274, 135, 4, Black);
    draw::circle(0, 274, 225, 4, Black);
    draw::text(350, 55, QStringLiteral("12V"), plainText(supplyColour));
    draw::macro(340, 70,
                prefix + QStringLiteral("r40 l20 d10 bd50 d5 nr110 d20 bd50 d20 r110 l170"));
    // In B the fixed resistor takes the lower place, y = 150, and the sensor goes above it at y =
    // 75.
    draw::step(DrawResistorV, 360, 150, QStringLiteral("1"), LightRed, 10000.0f);
    draw::circle(0, 474, 135, 4, Black);
    draw::circle(0, 474, 225, 4, Black);
    if (thermistor) {
        draw::text(150, 30, QStringLiteral("A"), boldUnderlinedText(Red, 12));
        draw::text(350, 30, QStringLiteral("B"), boldUnderlinedText(Red, 12));
        draw::text(350, 250, QStringLiteral("Typical Thermistor Resistance."),
                   underlinedText(Black));
        draw::text(350, 270, QStringLiteral("4.7kohm @ 25") + DegreeSign + QStringLiteral(","),
                   plainText(Grey));
        draw::text(350, 285, QStringLiteral("falls as temperature increases."), plainText(Grey));
    } else {
        draw::text(150, 30, QStringLiteral("A"), boldText(Red, 10));
        // This branch draws its own line under the letter, because its text style is plain bold
        // where the thermistor branch uses an underlined one.
        draw::line(0, 150, 47, 0, 15, 0, Red);
        draw::text(350, 30, QStringLiteral("B"), boldText(Red, 10));
        draw::line(0, 350, 47, 0, 15, 0, Red);
        draw::text(350, 250, QStringLiteral("Typical LDR resistance."), underlinedText(Black));
        draw::text(350, 270, QStringLiteral("1kohm in bright light."), plainText(Grey));
        draw::text(350, 285, QStringLiteral("10Mohm in darkness."), plainText(Grey));
    }
    // Three dots for each divider: the top, the junction and the foot. Writing the type of the
    // first pair settles it for the others, and the casts narrow the int coordinates to what
    // draw::dot is given elsewhere.
    for (const auto& [x, y] :
         {std::pair{160, 70}, {160, 135}, {160, 225}, {360, 70}, {360, 135}, {360, 225}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);

    // Every figure shown from here on comes from this one resistance, chosen by the kind of sensor
    // and then by the condition.
    const float sensor =
        thermistor ? activeThermistorResistance(condition) : activeLdrResistance(condition);
    if (thermistor)
        draw::text(-30, 200,
                   condition ? QStringLiteral("Temperature HOT")
                             : QStringLiteral("Temperature COLD"),
                   boldText(condition ? Red : Blue, 10));
    // One current serves both pictures, because the same two resistances are in series whichever
    // is on top. By the formulas drawn below, 12V across 10 kohm and a 1 kohm LDR gives about 1.09
    // mA, so A is about 1.09V and B about 10.91V, together the supply.
    const ActiveDivider divider = activeDivider(sensor);
    const QString currentText = FormatCurrent(divider.current);
    const std::int32_t ldrColour = condition ? Yellow : White;
    const std::int32_t arrowColour = thermistor ? LightBlue : Red;
    // Hides the difference between the two symbols from the calls below. An LDR shows the
    // condition by its fill colour and carries a name; a thermistor is given the condition as a
    // flag, and the name is not used.
    const auto drawSensor = [&](std::int16_t x, std::int16_t y, const QString& name) {
        if (thermistor)
            draw::step(DrawThermistor, x, y, flag(condition));
        else
            draw::step(DrawLdr, x, y, name, ldrColour);
    };

    draw::step(DrawArrowDown, 145, 130, arrowColour, 7);
    draw::line(0, 145, 130, 0, 0, -50, arrowColour);
    drawSensor(160, 150, QStringLiteral("1"));
    draw::step(DrawVerticalLabelArrow, 274, 221, 34, thermistor ? Magenta : Brown, -1,
               FormatVoltage(divider.outputA), 0, -1);
    draw::text(170, thermistor ? 78 : 80, QStringLiteral("I = ") + currentText,
               plainText(arrowColour));
    draw::step(DrawArrowDown, 345, 200, arrowColour, 7);
    draw::line(0, 345, 200, 0, 0, -50, arrowColour);
    drawSensor(360, 75, QStringLiteral("2"));
    // Magenta here matches the formula for B further down, which lets the reader pair the voltage
    // with its sum.
    draw::step(DrawVerticalLabelArrow, 474, 221, 34, Magenta, -1, FormatVoltage(divider.outputB), 0,
               -1);
    draw::text(thermistor ? 370 : 375, 145, QStringLiteral("I = ") + currentText,
               plainText(arrowColour));
    // The denominator adds both resistances, so swapping their places between A and B leaves the
    // current as it is.
    draw::fraction(20, 250, QStringLiteral("I"), QStringLiteral("Supply Voltage"),
                   thermistor ? QStringLiteral("R1 + Thermistor resistance")
                              : QStringLiteral("R1 + LDR resistance"),
                   boldText(arrowColour));
    // A takes its output across the sensor and B across R1, which is why one voltage rises as the
    // other falls when the condition changes.
    draw::text(20, 275,
               QStringLiteral("A. Voltage Out = I ") + Times +
                   (thermistor ? QStringLiteral(" Thermistor Resistance")
                               : QStringLiteral(" LDR Resistance")),
               boldText(Brown));
    draw::text(20, 295, QStringLiteral("B. Voltage Out = I ") + Times + QStringLiteral(" R1"),
               boldText(Magenta));

    // The call comes after the last part of the picture and before the worked lines, whose
    // position starts again at (10, 25). Anything added to the picture belongs above it.
    useCalcbox();
    draw::workedLines(10, 25, activeDividerLines(sensor, divider), CalculationText);
}

// ---- light operated switch ----

void ActiveTransistorCircuits::DrawLightOperatedSwitch() {
    const bool bright = kept().BrightOrHot;
    // The condition gives the resistance, the resistance gives the junction voltage, and the same
    // text of that voltage is used wherever it is shown.
    const float sensor = activeLdrResistance(bright);
    // By the formula drawn at the foot, 5V with 10 kohm and a 1 kohm LDR in bright light gives
    // about 0.45V, which is under the 0.6V named in the dark caption.
    const float junction = activeSwitchJunction(sensor);
    const QString junctionText = FormatVoltage(junction);
    const std::int32_t textColour = bright ? LightRed : Black;
    draw::line(0, 145, 40, 0, 300, 0, Black);
    // As in the dividers, the resistor values here are for the symbols; activeSwitchJunction
    // receives the LDR's resistance alone.
    draw::step(DrawResistorV, 215, 58, QStringLiteral("1"), Green, 10000.0f);
    draw::text(345, 25, QStringLiteral("+5V"), plainText(Red));
    draw::step(DrawResistorH, 250, 150, QStringLiteral("2"), Brown, 4700.0f);
    draw::step(DrawNpnTransistor, 320, 150, QString());
    draw::step(DrawBuzzer, 389, 40);
    draw::macro(215, 40, QStringLiteral("c0 d20 bd45 d55"));
    draw::macro(215, 150, QStringLiteral("c0 r40 br134 bu38 u24 bd98 d40 nr30 l220 r46 u20 bu100"));
    for (const auto& [x, y] : {std::pair{215, 40}, {390, 40}, {215, 150}, {215, 225}, {389, 225}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    // In the light the base emitter caption repeats the junction voltage. In the dark it is a
    // fixed text with the clamped 0.6V, and the buzzer is shown sounding.
    if (bright) {
        draw::text(15, 110, QStringLiteral("Light Junction = ") + junctionText,
                   plainText(LightRed));
        // The end point is given as a position, close to the junction dot at (215, 150), and goes
        // with the -1 before it. The lines drawn with 0 in that place give an offset from their
        // start instead.
        draw::line(0, 135, 125, -1, 215, 145, LightRed);
        draw::text(265, 240, QStringLiteral("Light Base emitter ") + junctionText,
                   plainText(LightRed));
    } else {
        draw::text(15, 110, QStringLiteral("Dark Junction = ") + junctionText, plainText(Black));
        draw::line(0, 135, 125, -1, 215, 145, Black);
        draw::text(253, 240, QStringLiteral("Dark Base emitter volts clamped at 0.6V"),
                   plainText(Black));
        // The sound spreading from WD1: four rings of short dotted arcs on its right.
        for (int radius : {40, 60, 80, 100}) {
            // Nine arcs to a ring, each 5 degrees long and mostly 10 degrees apart, which gives
            // the dotted look. The starts run from 310 through 0 to 31, so the left side stays
            // open. draw::circle takes radians, hence the conversions.
            for (int start : {1, 11, 21, 31, 310, 320, 330, 340, 350})
                draw::circle(2, 445, 70, static_cast<float>(radius), Red,
                             vb::radiansFromDegrees(start), vb::radiansFromDegrees(start + 5), 1);
        }
    }
    draw::step(DrawLdr, 215, 158, QStringLiteral("1"), bright ? Yellow : White);
    draw::fraction(20, 270, QStringLiteral("Junction Voltage"), QStringLiteral("Supply Volts"),
                   QStringLiteral("R1 + Ldr1"), boldText(textColour));
    // The position is taken from what was drawn last, so this text has to follow the fraction
    // directly; a drawing call put between them would move it.
    draw::text(draw::afterLast(10), 270, QLatin1Char(' ') + Times + QStringLiteral(" Ldr1"),
               boldText(textColour));

    useCalcbox();
    draw::workedLine(10, 25, activeSwitchLine(sensor, junction), CalculationText);
}

// ---- relay circuits ----

void ActiveTransistorCircuits::DrawLdrRelayCircuit() {
    drawRelayCircuit(false);
}

void ActiveTransistorCircuits::DrawThermistorSwitch() {
    drawRelayCircuit(true);
}

// Draws the relay circuit for either sensor. The sensor and VR1 change places: the LDR sits above
// the junction with VR1 below it, and the thermistor sits below with VR1 above. That swap is why
// light and cold, not light and heat, turn the lamp on.
void ActiveTransistorCircuits::drawRelayCircuit(bool thermistor) {
    const bool condition = kept().BrightOrHot;
    draw::line(0, 70, 40, 0, 460, 0, Black);
    // The labels of VR1 follow its place, high for the thermistor circuit and low for the LDR one.
    if (thermistor) {
        draw::text(85, 75, QStringLiteral("VR1"), plainText(Brown));
        draw::text(85, 85, QStringLiteral("4.7k"), plainText(Brown));
    } else {
        draw::text(85, 175, QStringLiteral("VR1"), plainText(Green));
        draw::text(85, 185, QStringLiteral("4k7"), plainText(Green));
    }
    draw::text(250, 25, QStringLiteral("+5V"), plainText(thermistor ? Red : Grey));
    // The symbol is drawn without a name and with a value of 0, since the name and value of VR1
    // are written as separate texts just above.
    draw::step(DrawResistorV, 120, thermistor ? 70 : 160, QString(), White, 0.0f);
    draw::step(DrawResistorH, 155, 150, QStringLiteral("2"), Grey, 4700.0f);
    draw::step(DrawNpnTransistor, 225, 150, QString());
    draw::macro(120, 40, QStringLiteral("d40 bd45 d45"));
    draw::macro(120, 150,
                QStringLiteral("c0 r40 br134 bu40 u20 bd100 d40 nr230 l220 r46 u20 bu100"));
    // The extra wire to VR1 begins at a different point in each circuit. The matching dots are
    // drawn later under the same test, so a change here needs one there.
    if (thermistor)
        draw::macro(120, 67, QStringLiteral("c0 r30 d30 l22 ne5 f5"));
    else
        draw::macro(157, 230, QStringLiteral("c0 u43 l28 ne5 f5"));
    draw::line(0, 270, 75, 0, 50, 15, Blue, QStringLiteral("B"));
    draw::text(284, 78, QStringLiteral("100"), plainText(Blue));
    draw::text(235, 77, QStringLiteral("RLA1"), plainText(Blue));
    draw::macro(295, 75, QStringLiteral("c0 u35 r145 d40 r27 br19 d68 bd22 d60"));
    draw::text(500, 57, QStringLiteral("RLA1"), plainText(Blue));
    // The lamp is drawn here in the button colour and again near the end at the same place, where
    // yellow or white goes over it.
    draw::step(DrawLamp, 487, 160, ButtonFace);
    draw::line(0, 330, 76, 0, 20, 2, Black, QStringLiteral("BF"));
    draw::macro(340, 78,
                QStringLiteral("c0 m+10,+12 l20 m+10,-12 bd12 d20 l46 u20 d25 br46 bu40 u35"));
    draw::text(355, 90, QStringLiteral("a"), plainText(Grey));
    draw::text(360, 75, QStringLiteral("D1"), plainText(Grey));
    draw::text(355, 63, QStringLiteral("k"), plainText(Grey));
    // These nine dots are common to both circuits; the tenth depends on where VR1 is.
    for (const auto& [x, y] : {std::pair{120, 40},
                               {295, 40},
                               {340, 40},
                               {440, 40},
                               {294, 110},
                               {120, 150},
                               {120, 230},
                               {294, 230},
                               {486, 230}})
        draw::dot(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), Black);
    if (thermistor)
        draw::dot(120, 67, Black);
    else
        draw::dot(157, 230, Black);
    // The 1000 ohms are formatted for this caption only. The junction sums receive the sensor's
    // resistance and no setting, so the two have to be kept in step by hand.
    draw::text(120, thermistor ? 25 : 235, QStringLiteral("VR1 set to ") + FormatResistance(1000),
               boldText(thermistor ? Brown : Green));

    const float sensor =
        thermistor ? activeThermistorResistance(condition) : activeLdrResistance(condition);
    // The sums differ because the junction voltage is taken across the lower part. By the formula
    // at the foot, an LDR of 1 kohm over a VR1 of 1 kohm gives half of 5V, 2.5V.
    const float junction =
        thermistor ? activeThermistorRelayJunction(sensor) : activeLdrRelayJunction(sensor);
    const QString junctionText = FormatVoltage(junction);
    // Light, or cold, switches the lamp on.
    const bool on = thermistor ? !condition : condition;
    // This colour depends on the kind of circuit and stays the same whether the lamp is on or off;
    // the wording carries the state.
    const std::int32_t stateColour = thermistor ? LightRed : Magenta;
    // Both branches set the colour and the label. The height keeps its 140 for the LDR circuit,
    // and the thermistor branch alone changes it.
    std::int32_t textColour = Black;
    QString label;
    std::int16_t labelX = 0;
    std::int16_t labelY = 140;
    if (thermistor) {
        textColour = condition ? Red : Blue;
        label = (condition ? QStringLiteral("Hot = ") : QStringLiteral("Cold = ")) + junctionText;
        labelX = condition ? -10 : 0;
        labelY = 130;
    } else {
        textColour = condition ? LightRed : Black;
        label = (condition ? QStringLiteral("Light = ") : QStringLiteral("Dark = ")) + junctionText;
        labelX = condition ? 20 : 10;
    }
    draw::text(labelX, labelY, label, plainText(textColour));
    // The three lines follow the switch position and not the junction voltage worked out above, so
    // a change to a resistance alters the figures but not these words.
    draw::text(320, 180,
               on ? QStringLiteral("Transistor biased ON.")
                  : QStringLiteral("Transistor biased OFF."),
               boldText(stateColour));
    draw::text(320, 195,
               on ? QStringLiteral("Relay contacts closed,")
                  : QStringLiteral("Relay contacts open,"),
               boldText(stateColour));
    draw::text(320, 210, on ? QStringLiteral("Lamp ON.") : QStringLiteral("Lamp OFF."),
               boldText(stateColour));
    draw::step(DrawLamp, 487, 160, on ? Yellow : White);
    // The contacts take the lamp's state, while the thermistor below takes the condition. When it
    // is cold the contacts get -1 and the thermistor 0, so the two flags must not be exchanged.
    draw::step(DrawRelayContacts, 470, 80, flag(on));
    // The sensor goes in the place VR1 left free: below the junction for the thermistor, above it
    // for the LDR.
    if (thermistor)
        draw::step(DrawThermistor, 120, 160, flag(condition));
    else
        draw::step(DrawLdr, 120, 70, QStringLiteral("1"), condition ? Yellow : White);
    draw::fraction(20, 290, QStringLiteral("Junction Voltage"), QStringLiteral("Supply Volts"),
                   thermistor ? QStringLiteral("VR1 setting + Thermistor value")
                              : QStringLiteral("VR1 setting + Ldr1"),
                   boldText(textColour));
    // The multiplier is whichever part sits below the junction, the thermistor in one circuit and
    // VR1 in the other. Like the text after the switch's fraction, it must be drawn straight after
    // the fraction it continues.
    draw::text(
        draw::afterLast(10), 290,
        QLatin1Char(' ') + Times +
            (thermistor ? QStringLiteral(" Thermistor value") : QStringLiteral(" VR1 setting")),
        boldText(textColour));

    useCalcbox();
    // The kind of circuit is passed along with the two figures, because the resistance alone does
    // not tell which part the voltage is taken across.
    draw::workedLine(10, 25, activeRelayLine(thermistor, sensor, junction), CalculationText);
}

// The window list declares and registers a make function built from the class name, so this name
// and the entry in the subjects' list have to agree or the program does not link.
KORVANE_WINDOW_FACTORY(ActiveTransistorCircuits)
