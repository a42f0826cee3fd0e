// The basic electronics topic window: its sub-topic table, the lamp circuits, the variable
// resistor and its slider, and the signed-value pictures.
#include "topics/electrical_fundamentals/BasicElectronics.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include <QScopeGuard>
#include <cmath>
#include <functional>
#include <utility>

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1, Underlined = 1, On = -1 };

const QString Times = QStringLiteral("×");

QString number(float value) {
    return FormatValue(value, 0);
}

// A negative number in brackets, as the signed worked lines write it: "(-0.02)".
QString bracketed(float value) {
    return FormatDecimal(value, -1);
}

// The x where the last text or fraction ended, in the caller's frame, as a whole unit.
std::int16_t endOfLast(double gap) {
    return vb::CInt(TargetPicture().CurrentX() + gap);
}

void text(std::int16_t x, std::int16_t y, const QString& line, std::int32_t colour,
          std::int16_t bold = Plain, std::int16_t size = 8, std::int16_t style = Plain) {
    vb::skipOnError([&] { PrintText(x, y, line, colour, size, bold, style); });
}

void step(const std::function<void()>& statement) {
    vb::skipOnError(statement);
}

// The design layout of the slider and its labels on the value panel, in twips.
void place(vb::Control& control, double left, double top, double width, double height) {
    control.Move(vb::twipsToPixels(left), vb::twipsToPixels(top), vb::twipsToPixels(width),
                 vb::twipsToPixels(height));
}

} // namespace

BasicElectronics::BasicElectronics()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("BASIC ELECTRONICS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .xOffset = 75}) {
    createSlider();

    const auto resistance = [](const QString& caption, float& variable) {
        return ValuePair{caption, Quantity::Resistance, variable, FormatResistance};
    };
    const auto current = [](const QString& caption, float& variable) {
        return ValuePair{caption, Quantity::Current, variable, FormatCurrent};
    };
    const auto voltage = [](const QString& caption, float& variable) {
        return ValuePair{caption, Quantity::Voltage, variable, FormatVoltage};
    };
    const auto battery = [](const QString& caption, float& variable) {
        return ValuePair{caption, Quantity::PositiveVoltage, variable, FormatVoltage};
    };
    ValuePair limitedBattery = battery(QStringLiteral("Battery V"), BatteryVoltage);
    limitedBattery.limit = InputLimit{20, -1};
    ValuePair track = resistance(QStringLiteral("VR1"), R1);
    track.limit = InputLimit{1000, 0};

    setSubTopics({
        {.heading = QStringLiteral("Finding Circuit Voltages."),
         .drawFunction = [this] { DrawCircuitVoltages(); },
         .values = {battery(QStringLiteral("Battery Voltage"), BatteryVoltage),
                    resistance(QStringLiteral("R1"), R1)},
         .notes = {QStringLiteral(
                       "When calculating a voltage, in this case a DC voltage, we are finding the "
                       "potential difference across a device: the difference in electrical "
                       "pressure between its two ends. A voltmeter connected across R1 or across "
                       "the lamp reads that difference."),
                   QStringLiteral(
                       "The components shown are in what is called a series circuit: the same "
                       "current flows through the battery, R1 and the lamp in turn. Break the "
                       "loop anywhere and it becomes an open circuit, in which no current flows "
                       "and the lamp goes out."),
                   QStringLiteral(
                       "This simple circuit provides the opportunity to work out the current from "
                       "the battery voltage and the total resistance, and then the voltage across "
                       "each component by Ohm's Law. Kirchhoff's Voltage Law says the voltages "
                       "across R1 and the lamp add up to the battery voltage.") +
                       QStringLiteral(
                           " Found by dividing the sum of the voltages by the sum of the "
                           "resistances, the current is the same in every part of the loop."),
                   QStringLiteral(
                       "Note: the polarity of the voltage. The end of a component nearer the "
                       "battery's positive terminal is positive. Connect the meter's red lead to "
                       "the positive end and its black lead to the negative end.")}},
        {.heading = QStringLiteral("Measuring Voltage and Current."),
         .drawFunction = [this] { DrawMeasuringCircuit(); },
         .values = {limitedBattery, resistance(QStringLiteral("R1"), R1)},
         .notes = {QStringLiteral(
                       "The electric current which flows through a circuit is the rate of flow of "
                       "charge past a point: one ampere is one coulomb of charge each second."),
                   QStringLiteral(
                       "An ammeter is used to measure current flow. The circuit is broken and the "
                       "ammeter inserted into the current path, so that all of the current flows "
                       "through the meter. A voltmeter is connected across a component, without "
                       "breaking the circuit."),
                   QStringLiteral(
                       "The current can also be calculated using the formula for Ohm's Law. It is "
                       "the battery voltage divided by the total resistance, and it is the same "
                       "wherever the ammeter is placed in the loop."),
                   QStringLiteral(
                       "As the value of R1 is increased the current falls, so the voltage across "
                       "the lamp falls and it glows less brightly, while more of the battery "
                       "voltage is dropped across R1.")}},
        {.heading = QStringLiteral("Variable Resistance."),
         .drawFunction = [this] { DrawVariableResistance(); },
         .values = {battery(QStringLiteral("Battery Voltage"), SupplyVoltage), track},
         .notes = {QStringLiteral(
                       "A variable resistor (known as a potentiometer) has a track with a sliding "
                       "contact, the wiper. Connected across a battery it is a potential divider: "
                       "the voltage between the wiper and the bottom of the track is a fraction "
                       "of the battery voltage."),
                   QStringLiteral(
                       "Is the output voltage proportional to the slider position? The answer "
                       "should be yes, but only while the output is open-circuit. A load "
                       "connected across the output is in parallel with the lower part of the "
                       "track and pulls the output down."),
                   QStringLiteral(
                       "Variable resistors are commonly found as volume controls in amplifiers, "
                       "as attenuators, and as preset adjustments in circuits that must be set up "
                       "after they are built."),
                   QStringLiteral(
                       "There are two types of potentiometer: linear, whose resistance changes "
                       "evenly along the track, and logarithmic, whose resistance changes slowly "
                       "at one end and quickly at the other, to suit the ear in volume "
                       "controls.")},
         .xOffset = 0,
         .setUpFunction =
             [this] {
                 R1 = 16000;
                 for (int i = 0; i < 2; ++i) {
                     SelectButton[i].SetVisible(true);
                     InputLabel[i].SetVisible(true);
                 }
             }},
        {.heading = QStringLiteral("Adding Positive Values."),
         .drawFunction = [this] { DrawAddingPositive(); },
         .values = {resistance(QStringLiteral("R1"), SeriesR1),
                    resistance(QStringLiteral("R2"), SeriesR2),
                    resistance(QStringLiteral("R3"), SeriesR3)},
         .notes = {QStringLiteral(
                       "When the numbers to be added are all positive the total is simply their "
                       "sum, and it is larger than any one of them."),
                   QStringLiteral(
                       "An example is when adding resistor values in series: the total resistance "
                       "is the sum of the individual resistances."),
                   QStringLiteral(
                       "Voltages and currents, as we shall see later, can only be added directly "
                       "like this when they are in phase; in AC circuits their phase must be "
                       "taken into account.")}},
        {.heading = QStringLiteral("Adding Negative Values."),
         .drawFunction = [this] { DrawAddingNegative(); },
         .values = {current(QStringLiteral("I1"), I1), current(QStringLiteral("I2"), I2),
                    current(QStringLiteral("I3"), I3)},
         .notes = {QStringLiteral(
                       "A negative current is simply a way of saying that the current flows in "
                       "the opposite direction to the one taken as positive."),
                   QStringLiteral(
                       "When -I1, -I2 and -I3 are added together at point X the total is a larger "
                       "negative current: all three flow away from the point in the same "
                       "direction."),
                   QStringLiteral(
                       "Normally its good practice to include brackets around negative numbers, "
                       "so that the minus sign of the number is not mistaken for a subtraction."),
                   QStringLiteral(
                       "It's useful to remember that a minus added to a minus gives a larger "
                       "minus: (-2) + (-3) = (-5).")}},
        {.heading = QStringLiteral("Adding Signed Values."),
         .drawFunction = [this] { DrawAddingSigned(); },
         .values = {voltage(QStringLiteral("V1"), V1), voltage(QStringLiteral("V2"), V2)},
         .notes = {QStringLiteral(
                       "Positive and negative voltages developed across a circuit tend to cancel "
                       "each other: the total takes the sign of the greater of the two."),
                   QStringLiteral(
                       "Adding positive and negative numbers is common in AC circuits, where a "
                       "negative sign shows a voltage in opposite phase to the reference."),
                   QStringLiteral(
                       "During the first half of the waveform the total has the sign of the "
                       "larger voltage; in the second half cycle both voltages reverse and so "
                       "does the resultant.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Algebraic Addition of Currents."),
         .drawFunction = [this] { DrawAlgebraicCurrents(); },
         .values = {current(QStringLiteral("I1"), I1), current(QStringLiteral("I2"), I2)},
         .notes = {QStringLiteral(
                       "Currents can be made to flow in both directions through a resistor at "
                       "once, from two different sources."),
                   QStringLiteral(
                       "Some electrons moving from left to right and others from right to left "
                       "cancel each other's effect: opposite flows cancel."),
                   QStringLiteral(
                       "The resultant current being I1 - I2 or I2 - I1, whichever is the "
                       "greater, flows in the direction of the larger current."),
                   QStringLiteral(
                       "You will note the sign is not included in the final result: the size of "
                       "the current through R is what matters, its direction is shown by the "
                       "arrows.")}},
        {.heading = QStringLiteral("Subtracting Signed Voltages."),
         .drawFunction = [this] { DrawSubtractingVoltages(); },
         .values = {voltage(QStringLiteral("V1"), V1), voltage(QStringLiteral("V2"), V2)},
         .notes = {QStringLiteral(
                       "As an example of subtracting a negative value from a positive. Take a "
                       "point at +20V and another at -50V: what is the voltage between them?"),
                   QStringLiteral(
                       "Consider a series resistor network with one end at 20V and the other at "
                       "-11V, with 0V somewhere between: what voltage would a meter read across "
                       "the whole network?"),
                   QStringLiteral(
                       "The rule for subtracting a negative value is to change its sign and add: "
                       "20 - (-11) is the same as 20 + 11 = 31."),
                   QStringLiteral(
                       "When calculating the voltage or potential difference between two points, "
                       "ignore the sign of the final answer: it only tells which point is the "
                       "more positive.")}},
        {.heading = QStringLiteral("Subtracting Negative Currents."),
         .drawFunction = [this] { DrawSubtractingCurrents(); },
         .values = {current(QStringLiteral("I1"), I1), current(QStringLiteral("I2"), I2)},
         .notes =
             {QStringLiteral(
                  "Calculations in electronics often involve negative numbers. Subtracting "
                  "one negative current from another is one of them."),
              QStringLiteral("Remember that a negative value is usually a quantity in the opposite "
                             "direction or, in AC circuits, of the opposite phase."),
              QStringLiteral("This calculation can be made easier by changing the sign of n2 and "
                             "adding: (-n1) - (-n2) is the same as (-n1) + n2.")}},
    });
}

void BasicElectronics::createSlider() {
    Slider1 = new vb::Slider(Panel3D1);
    Slider1->SetName(QStringLiteral("Slider1"));
    place(*Slider1, 7320, 480, 3015, 375);
    Slider1->SetMin(0);
    Slider1->SetMax(10);
    Slider1->SetSmallChange(1);
    Slider1->SetLargeChange(5);
    Slider1->SetValue(0);
    Label1 = new vb::Label(Panel3D1);
    Label1->SetName(QStringLiteral("Label1"));
    place(*Label1, 7560, 240, 615, 255);
    Label1->SetCaption(QStringLiteral("VR1"));
    Label2 = new vb::Label(Panel3D1);
    Label2->SetName(QStringLiteral("Label2"));
    place(*Label2, 8520, 120, 1215, 375);
    Label2->SetCaption(FormatResistance(0));
    showSlider(false);

    connect(Slider1, &vb::Slider::MouseDown, this,
            [this] { vb::runEventHandler([this] { Slider1_MouseDown(); }); });
    connect(Slider1, &vb::Slider::Scroll, this,
            [this] { vb::runEventHandler([this] { Slider1_Scroll(); }); });
    connect(Slider1, &vb::Slider::Change, this,
            [this] { vb::runEventHandler([this] { Slider1_Change(); }); });
}

void BasicElectronics::showSlider(bool shown) {
    Label1->SetVisible(shown);
    Label2->SetVisible(shown);
    Slider1->SetVisible(shown);
}

void BasicElectronics::resetValues() {
    R1 = 47;
    BatteryVoltage = 6.3f;
    SupplyVoltage = 6;
    SeriesR1 = 25;
    SeriesR2 = 1000;
    SeriesR3 = 5000;
    I1 = 0.02f;
    I2 = 0.03f;
    I3 = 0.04f;
    V1 = 20;
    V2 = -50;
    XOffset = 0;
    showSlider(SubTopic[TopicNumber] == 2);
}

// ---- the lamp circuits ----

void BasicElectronics::DrawCircuitVoltages() {
    CircuitCurrent = lampCircuitCurrent(BatteryVoltage, R1);
    const float resistorVoltage = CircuitCurrent * R1;
    const float lampVoltage = LampResistance * CircuitCurrent;

    step([] { DrawBattery(190, 140, 4, -1); });
    step([] { DrawMacro(190, 140, QStringLiteral("c0 U50 R60 br60 r60 D58 bd25 d59 L180 U50")); });
    step([this] { DrawResistorH(240, 90, QStringLiteral("1"), Green, R1); });

    text(240, 70, QStringLiteral("+"), LightRed, Bold);
    text(300, 70, QStringLiteral("-"), LightRed, Bold);
    step([] { DrawMacro(225, 85, QStringLiteral("c12 u30 br100 d30")); });
    step([&] {
        DrawHorizontalLabelArrow(226, 55, 48, LightRed, FormatVoltage(resistorVoltage), On, 0);
    });

    step([] { DrawLine(0, 375, 120, 0, 60, 0, Magenta, {}); });
    step([] { DrawLine(0, 375, 200, 0, 60, 0, Magenta, {}); });
    step([&] {
        DrawVerticalLabelArrow(435, 200, 32, Magenta, 0, FormatVoltage(lampVoltage), 0, On);
    });

    step([] { DrawLamp(370, 160, 14); });
    text(385, 130, QStringLiteral("+"), Magenta, Bold, 10);
    text(385, 175, QStringLiteral("-"), Magenta, Bold, 10);

    text(320, 250, QStringLiteral("Lamp resistance = ") + FormatResistance(LampResistance),
         LightBlue, Bold);
    text(500, 10, QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red, Bold);
    text(210, 155, FormatVoltage(BatteryVoltage), Red);
    text(500, 30, QStringLiteral("R1 = ") + FormatResistance(R1), Green, Bold);
    text(500, 50, QStringLiteral("VR1 = ") + FormatVoltage(resistorVoltage), LightRed, Bold);
    text(500, 70, QStringLiteral("V Lamp = ") + FormatVoltage(lampVoltage), Magenta, Bold);
    text(500, 90, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);

    step([] {
        PrintFraction(-20, 255, 8, QStringLiteral("I"), Blue, On, QStringLiteral("Battery Voltage"),
                      QStringLiteral("R1 + Lamp Resistance"), Bold);
    });
    text(-20, 280, QStringLiteral("VR1 = I ") + Times + QStringLiteral(" R1"), LightRed, Bold);
    text(-20, 300, QStringLiteral("V Lamp = I ") + Times + QStringLiteral(" Lamp Resistance"),
         Magenta, Bold);

    useCalcbox();
    step([this] {
        PrintFraction(10, 25, 8, QStringLiteral("I"), LightBlue, On, number(BatteryVoltage),
                      number(R1) + QStringLiteral(" + 45"), Plain);
        PrintText(endOfLast(10), 25,
                  QStringLiteral(" = ") + number(CircuitCurrent) + QStringLiteral(" = ") +
                      FormatCurrent(CircuitCurrent),
                  LightBlue, 8, Plain, Plain);
    });
    text(10, 50,
         QStringLiteral("VR1 = ") + number(CircuitCurrent) + QLatin1Char(' ') + Times +
             QLatin1Char(' ') + number(R1) + QStringLiteral(" = ") + number(resistorVoltage) +
             QStringLiteral(" = ") + FormatVoltage(resistorVoltage),
         LightBlue);
    text(10, 75,
         QStringLiteral("V Lamp = ") + number(CircuitCurrent) + QLatin1Char(' ') + Times +
             QStringLiteral(" 45 = ") + number(lampVoltage) + QStringLiteral(" = ") +
             FormatVoltage(lampVoltage),
         LightBlue);
}

void BasicElectronics::DrawMeasuringCircuit() {
    step([] { DrawBattery(90, 110, 4, -1); });
    step([] { DrawMacro(90, 110, QStringLiteral("c0 U50 R85 br60 r35 D58 bd25 d59 L180 U50")); });
    step([] { DrawLamp(270, 130, 14); });

    text(110, 30, QStringLiteral("Ammeter"), Black);
    text(330, 85, QStringLiteral("Voltmeter"), Black);
    step([] { DrawCircle(-3, 130, 60, 18, LightCyan, 0, 0, 0); });
    text(125, 52, QStringLiteral("A"), Blue, Bold, 10);

    text(120, 220, QStringLiteral("Lamp resistance = ") + FormatResistance(LampResistance),
         LightRed, Bold);
    text(450, 80, QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red, Bold);
    text(125, 125, QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red, Bold);
    step([this] { DrawResistorH(170, 60, QStringLiteral("1"), Green, R1); });

    CircuitCurrent = meteredLampCurrent(BatteryVoltage, R1);
    const float lampVoltage = CircuitCurrent * LampResistance;
    step([&] { DrawVoltmeter(275, 95, Red, FormatVoltage(lampVoltage)); });

    text(450, 100, QStringLiteral("R1 = ") + FormatResistance(R1), Green, Bold);
    text(450, 120, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);

    step([] {
        PrintFraction(-20, 260, 8, QStringLiteral("Current I"), Blue, On,
                      QStringLiteral("Battery Voltage"), QStringLiteral("R1 + Lamp Resistance."),
                      Bold);
    });
    text(-20, 290,
         QStringLiteral("Voltage across lamp = I ") + Times + QStringLiteral(" Lamp Resistance"),
         Red, Bold);

    useCalcbox();
    step([this] {
        PrintFraction(10, 25, 8, QStringLiteral("Current I"), LightBlue, On, number(BatteryVoltage),
                      number(R1) + QStringLiteral(" + ") + number(LampResistance), Plain);
        PrintText(endOfLast(10), 25,
                  QStringLiteral(" = ") + number(CircuitCurrent) + QStringLiteral(" = ") +
                      FormatCurrent(CircuitCurrent),
                  LightBlue, 8, Plain, Plain);
    });
    text(10, 55,
         QStringLiteral("Voltage across lamp = ") + number(CircuitCurrent) + QLatin1Char(' ') +
             Times + QStringLiteral(" 45 = ") + number(lampVoltage) + QStringLiteral(" = ") +
             FormatVoltage(lampVoltage),
         LightBlue);
}

// A voltmeter to the right of a component, its leads ending in arrowheads at the component.
void BasicElectronics::DrawVoltmeter(std::int16_t X, std::int16_t Y, std::int32_t Colour,
                                     const QString& Label) {
    DrawArrowLeft(X, vb::CInt(Y + 9), Colour, 7);
    DrawLine(0, X, Y + 9, 0, 68, 0, Colour, {});
    DrawLine(-2, 0, 0, 0, 0, 7, Colour, {});
    DrawArrowLeft(X, vb::CInt(Y + 64), Colour, 7);
    DrawLine(0, X, Y + 64, 0, 68, 0, Colour, {});
    DrawLine(-2, 0, 0, 0, 0, -7, Colour, {});
    DrawCircle(0, X + 68, Y + 36, 25, Colour, 0, 0, 0);
    PrintTextCentred(vb::CInt(X + 68), vb::CInt(Y + 30), Label, Colour, 8, Plain, Plain);
    PrintText(vb::CInt(X + 88), vb::CInt(Y + 9), QStringLiteral("+"), Colour, 10, Bold, Plain);
    PrintText(vb::CInt(X + 88), vb::CInt(Y + 50), QStringLiteral("-"), Colour, 10, Bold, Plain);
}

// ---- the variable resistor ----

void BasicElectronics::DrawVariableResistance() {
    step([] { DrawBattery(150, 110, 4, -1); });
    step([] {
        DrawMacro(300, 110,
                  QStringLiteral("c0 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d10"));
    });
    step([] { DrawMacro(150, 110, QStringLiteral("c0 u20 r150 d24 bd42 d25 nr66 l150 u28")); });
    step([this] {
        DrawVerticalLabelArrow(210, 180, 37, Blue, On, FormatVoltage(SupplyVoltage), 0, On);
    });
    text(500, 20, QStringLiteral("Battery Voltage = ") + FormatVoltage(SupplyVoltage), Blue, Bold);

    step([] { DrawMacro(308, 138, QStringLiteral("c0 r60")); });
    step([] { DrawArrowLeft(308, 138, Black, 6); });
    step([] { DrawDotLarge(372, 138, LightRed); });
    step([] { DrawDotLarge(372, 180, LightRed); });

    text(265, 130, QStringLiteral("VR1"), Green);
    text(305, 110, QStringLiteral("a"), Grey);
    text(315, 123, QStringLiteral("b"), Grey);
    text(305, 150, QStringLiteral("c"), Grey);

    step([this] {
        fittingSlider_ = true;
        const auto restore = qScopeGuard([this] { fittingSlider_ = false; });
        Slider1->SetMin(0);
        Slider1->SetMax(vb::CLng(static_cast<double>(R1)));
        Slider1->SetTickFrequency(vb::CLng(static_cast<double>(R1) / 10));
    });
    text(500, 40, QStringLiteral("VR1 = ") + FormatResistance(R1), Green, Bold);

    const float position = static_cast<float>(Slider1->Value());
    step([&] { Label2->SetCaption(FormatResistance(position)); });
    text(500, 60, QStringLiteral("VR1 slider position = ") + FormatResistance(position), LightBlue,
         Bold);

    const float output = wiperVoltage(SupplyVoltage, R1, position);
    step([&] { DrawVerticalLabelArrow(372, 176, 10, LightRed, On, FormatVoltage(output), 0, On); });
    text(500, 80, QStringLiteral("Voltage output = ") + FormatVoltage(output), LightRed, Bold);

    step([] {
        PrintFraction(20, 285, 8, QStringLiteral("Voltage Output"), LightRed, On,
                      QStringLiteral("Battery Voltage"), QStringLiteral("Resistance VR1"), Bold);
        PrintText(endOfLast(10), 285,
                  QLatin1Char(' ') + Times + QStringLiteral(" Slider position VR1."), LightRed, 8,
                  Bold, Plain);
    });

    useCalcbox();
    step([&] {
        PrintFraction(10, 25, 8, QStringLiteral("Voltage Output"), LightBlue, On,
                      number(SupplyVoltage), number(R1), Plain);
        PrintText(endOfLast(10), 25,
                  QLatin1Char(' ') + Times + QLatin1Char(' ') + number(position) +
                      QStringLiteral(" = ") + FormatVoltage(output),
                  LightBlue, 8, Plain, Plain);
    });
}

void BasicElectronics::Slider1_MouseDown() {
    HideSharedWindow(QStringLiteral("Theory"));
    HideSharedWindow(QStringLiteral("CalcForm"));
}

void BasicElectronics::Slider1_Scroll() {
    Label2->SetCaption(FormatResistance(static_cast<float>(Slider1->Value())));
}

void BasicElectronics::Slider1_Change() {
    if (fittingSlider_)
        return;
    results();
}

// ---- signed values ----

void BasicElectronics::DrawAddingPositive() {
    step([this] { DrawResistorH(100, 100, QStringLiteral("1"), Green, SeriesR1); });
    text(400, 60, QStringLiteral("R1 = ") + FormatResistance(SeriesR1), Green, Bold);
    step([this] { DrawResistorH(170, 100, QStringLiteral("2"), LightBlue, SeriesR2); });
    text(400, 80, QStringLiteral("R2 = ") + FormatResistance(SeriesR2), LightBlue, Bold);
    step([this] { DrawResistorH(240, 100, QStringLiteral("3"), LightRed, SeriesR3); });
    step([] { DrawMacro(99, 100, QStringLiteral("D55 bR210 U55")); });
    text(400, 100, QStringLiteral("R3 = ") + FormatResistance(SeriesR3), LightRed, Bold);
    step([] { DrawHorizontalLabelArrow(99, 155, 103, Red, QStringLiteral("Rtotal"), On, On); });

    const float total = SeriesR1 + SeriesR2 + SeriesR3;
    text(400, 140, QStringLiteral("Rtotal = ") + FormatResistance(total), Red, Bold);
    text(-20, 240, QStringLiteral("Formula. Total = n1 + n2 + n3"), LightBlue, Bold);
    text(-20, 260, QStringLiteral("Example. Rtotal = R1 + R2 + R3"), Red, Bold);

    useCalcbox();
    text(10, 25,
         signedNumber(SeriesR1) + QStringLiteral(" + ") + signedNumber(SeriesR2) +
             QStringLiteral(" + ") + signedNumber(SeriesR3) + QStringLiteral(" = ") +
             signedNumber(total) + QStringLiteral(" = ") + FormatResistance(total),
         LightBlue);
    text(10, 50,
         FormatResistance(SeriesR1) + QStringLiteral(" + ") + FormatResistance(SeriesR2) +
             QStringLiteral(" + ") + FormatResistance(SeriesR3) + QStringLiteral(" = ") +
             FormatResistance(total),
         LightBlue);
}

void BasicElectronics::DrawAddingNegative() {
    step(
        [] { DrawMacro(100, 117, QStringLiteral("C1 R50 M+50,-20 R50 BD20 L100 M+50,+20 R50 ")); });
    for (const std::int16_t y : {97, 117, 137})
        step([y] { DrawArrowLeft(250, y, Blue, 8); });
    step([] { DrawArrowLeft(90, 117, Blue, 8); });

    text(100, 125, QStringLiteral("X"), Red);
    text(280, 90, QStringLiteral("I1"), Blue);
    text(280, 110, QStringLiteral("I2"), Blue);
    text(280, 130, QStringLiteral("I3"), Blue);
    text(40, 95, QStringLiteral("Itotal"), Green);

    const float currents[] = {I1, I2, I3};
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("I%1 = ").arg(k + 1);
        text(400, static_cast<std::int16_t>(60 + 20 * k), name + FormatCurrent(currents[k]), Blue,
             Bold);
        text(320, static_cast<std::int16_t>(90 + 20 * k), FormatCurrent(currents[k]), Blue);
    }

    const float total = I1 + I2 + I3;
    text(40, 110, FormatCurrent(-total), Green);
    text(400, 140, QStringLiteral("Itotal = ") + FormatCurrent(-total), Green, Bold);

    step([] { DrawDot(151, 117, Blue); });
    step([] { DrawMacro(153, 123, QStringLiteral("c1 m+30,+30")); });
    text(135, 155, QStringLiteral("Current summing point"), Blue);

    text(-20, 250, QStringLiteral("Formula. -Total = (-n1) + (-n2) + (-n3)"), Brown, Bold);
    text(-20, 270, QStringLiteral("Example. -Itotal = (-I1) + (-I2) + (-I3)"), Red, Bold);

    useCalcbox();
    text(10, 25,
         QStringLiteral("Itotal = ") + bracketed(I1) + QStringLiteral(" + ") + bracketed(I2) +
             QStringLiteral(" + ") + bracketed(I3) + QStringLiteral(" = ") + bracketed(total) +
             QStringLiteral(" = ") + FormatCurrent(-total),
         LightBlue);
}

void BasicElectronics::DrawAddingSigned() {
    step([] { DrawLine(0, 100, 50, 0, 0, 140, Black, {}); });
    step([] { DrawLine(0, 100, 120, 0, 185, 0, Black, {}); });
    text(68, 70, QStringLiteral("+V"), Grey, Bold, 10);
    text(68, 160, QStringLiteral("-V"), Grey, Bold, 10);

    const float total = V1 + V2;
    text(400, 55, QStringLiteral("First Half Cycle."), Black, Bold, 8, Underlined);
    text(400, 75, QStringLiteral("v1 = ") + FormatVoltage(V1), LightRed, Bold);
    text(400, 90, QStringLiteral("v2 = ") + FormatVoltage(V2), Magenta, Bold);
    text(400, 105, QStringLiteral("vt = ") + FormatVoltage(total), Brown, Bold);
    text(400, 120, QStringLiteral("Second Half Cycle."), Black, Bold, 8, Underlined);
    text(400, 140, QStringLiteral("v1 = ") + FormatVoltage(-V1), LightRed, Bold);
    text(400, 155, QStringLiteral("v2 = ") + FormatVoltage(-V2), Magenta, Bold);
    text(400, 170, QStringLiteral("vt = ") + FormatVoltage(-total), Brown, Bold);

    // The value-entry dialog never gives a zero voltage, so the scale is always finite; the
    // waves are left out rather than drawn from a meaningless scale should that change.
    if (const std::optional<float> scale = magnitudeScale(V1, V2, 50)) {
        const float amplitudes[] = {*scale * V1, *scale * V2, *scale * total};
        const std::int32_t colours[] = {LightRed, Magenta, Brown};
        float previousX = 0;
        float previousY[3] = {0, 0, 0};
        for (int k = 1; k <= 90; ++k) {
            const float angle = static_cast<float>(4 * k) * 0.017453292f;
            const float x = static_cast<float>(2 * k);
            for (int wave = 0; wave < 3; ++wave) {
                const float y = std::sin(-angle) * amplitudes[wave];
                step([&] {
                    DrawLine(0, 100 + previousX, 120 + previousY[wave], -1, 100 + x, 120 + y,
                             colours[wave], {});
                });
                previousY[wave] = y;
            }
            previousX = x;
        }
    }

    text(30, 250, QStringLiteral("Total = n1 + (-n2) or (-n1) + n2"), Green, Bold);
    text(30, 270, QStringLiteral("Example. vt = v1 + (-v2) or (-v1) + v2"), Brown, Bold);

    useCalcbox();
    text(10, 25, QStringLiteral("1st half of waveform."), LightBlue);
    text(10, 50,
         QStringLiteral("vt = ") + bracketed(V1) + QStringLiteral(" + ") + bracketed(V2) +
             QStringLiteral(" = ") + bracketed(total) + QStringLiteral(" = ") +
             FormatVoltage(total),
         LightBlue);
    text(10, 75, QStringLiteral("2nd half of waveform."), LightBlue);
    text(10, 100,
         QStringLiteral("vt = ") + bracketed(-V1) + QStringLiteral(" + ") + bracketed(-V2) +
             QStringLiteral(" = ") + bracketed(-total) + QStringLiteral(" = ") +
             FormatVoltage(-total),
         LightBlue);
}

void BasicElectronics::DrawAlgebraicCurrents() {
    step([] { DrawLine(0, 100, 100, 0, 50, 0, Black, {}); });
    step([] { DrawLine(0, 150, 80, 0, 100, 40, Cyan, QStringLiteral("BF")); });
    step([] { DrawLine(0, 150, 80, 0, 100, 40, Black, QStringLiteral("B")); });
    step([] { DrawLine(0, 250, 100, 0, 50, 0, Black, {}); });
    text(195, 92, QStringLiteral("R"), White, Bold, 10);

    text(300, 170, QStringLiteral("I1 = ") + FormatCurrent(I1), LightRed, Bold);
    text(300, 190, QStringLiteral("I2 = ") + FormatCurrent(I2), LightBlue, Bold);

    // An arrow points the way its current flows: left for a negative current.
    const auto currentArrow = [](float y, std::int32_t colour, const QString& label, float value) {
        const std::int16_t left = value < 0 ? On : 0;
        const std::int16_t right = value < 0 ? 0 : On;
        step([&] { DrawHorizontalLabelArrow(90, y, 110, colour, label, left, right); });
    };
    currentArrow(55, LightRed, QStringLiteral("I1 = ") + FormatCurrent(I1), I1);
    currentArrow(145, LightBlue, QStringLiteral("I2 = ") + FormatCurrent(I2), I2);

    const float resultant = I1 + I2;
    text(300, 210, QStringLiteral("Current through R = ") + FormatCurrent(std::fabs(resultant)),
         Blue, Bold);
    text(-20, 250, QStringLiteral("Total = I1 + I2"), Red, Bold);
    text(-20, 270, QStringLiteral("I1 and I2 can have either positive or negative polarities."),
         Black);

    useCalcbox();
    text(10, 25,
         QStringLiteral("Resultant Current = ") + bracketed(I1) + QStringLiteral(" + ") +
             bracketed(I2) + QStringLiteral(" = ") + bracketed(resultant) + QStringLiteral(" = ") +
             FormatCurrent(std::fabs(resultant)),
         LightBlue);
}

void BasicElectronics::DrawSubtractingVoltages() {
    text(60, 145, QStringLiteral("0V"), Black);
    step([] { DrawLine(0, 100, 150, 0, 250, 0, Black, {}); });
    text(370, 50, QStringLiteral("V1 = ") + FormatVoltage(V1), LightBlue, Bold);
    text(370, 70, QStringLiteral("V2 = ") + FormatVoltage(V2), LightRed, Bold);

    if (const std::optional<float> scale = magnitudeScale(V1, V2, 80)) {
        std::int16_t y1 = 0;
        std::int16_t y2 = 0;
        step([&] { y1 = vb::CInt(150 - *scale * V1); });
        step([&] { y2 = vb::CInt(150 - *scale * V2); });
        step([&] { DrawLine(0, 100, y1, 0, 250, 0, LightBlue, {}); });
        step([&] { DrawLine(0, 100, y2, 0, 250, 0, LightRed, {}); });
        step([&] { DrawLine(0, 330, y1, -1, 330, y2, Red, {}); });
        step([&] { DrawArrowUp(330, y1, Red, 8); });
        text(30, vb::CInt(y1 - 10), FormatVoltage(V1), LightBlue);
        text(30, vb::CInt(y2 - 10), FormatVoltage(V2), LightRed);
    }

    const float difference = std::fabs(V1 - V2);
    text(370, 90, QStringLiteral("Potential Difference = ") + FormatVoltage(difference), Red, Bold);

    step([] { DrawResistorV(450, 170, QStringLiteral("1"), Black, 0); });
    step([] { DrawResistorV(450, 230, QStringLiteral("2"), Black, 0); });
    step([] { DrawMacro(450, 150, QStringLiteral("c0 d20 bd47 d10 nr30 d10 bd47 d20")); });
    const std::pair<std::int16_t, std::int16_t> dots[] = {
        {450, 150}, {450, 227}, {480, 227}, {450, 305}};
    for (const auto& [x, y] : dots)
        step([x, y] { DrawDot(x, y, Black); });
    step([] { DrawLine(0, 455, 150, 0, 80, 0, Grey, {}); });
    step([] { DrawLine(0, 455, 305, 0, 80, 0, Grey, {}); });
    step([&] { DrawVerticalLabelArrow(520, 305, 70, Red, 0, FormatVoltage(difference), On, On); });

    text(460, 135, FormatVoltage(V1), LightBlue);
    text(490, 220, QStringLiteral("0V"), Black);
    text(460, 293, FormatVoltage(V2), LightRed);
    text(30, 285, QStringLiteral("Total = n1 - (-n2)"), Red, Bold);
    text(30, 300, QStringLiteral("Example. Vt = V1 - (-V2) Same as V1 + V2"), Red, Bold);

    useCalcbox();
    text(10, 25,
         bracketed(V1) + QStringLiteral(" - ") + bracketed(V2) + QStringLiteral(" = ") +
             bracketed(V1 - V2) + QStringLiteral(" = ") + FormatVoltage(difference),
         LightBlue);
}

void BasicElectronics::DrawSubtractingCurrents() {
    step([] { DrawLine(2, 195, 110, 0, 0, 40, Black, {}); });
    step([] { DrawLine(0, 50, 150, 0, 300, 0, Black, {}); });
    text(195, 155, QStringLiteral("0"), Black, Bold);
    text(40, 155, QStringLiteral("-I"), Black, Bold);
    text(350, 155, QStringLiteral("+I"), Black, Bold);

    const float result = I1 - I2;
    text(400, 40, QStringLiteral("I1 = ") + FormatCurrent(I1), Red, Bold);
    text(400, 60, QStringLiteral("I2 = ") + FormatCurrent(I2), LightRed, Bold);
    text(400, 80, QStringLiteral("Result = ") + FormatCurrent(result), LightBlue, Bold);

    // With both currents 0 there is nothing to scale, and no bars are drawn.
    if (const std::optional<CurrentBars> bars = currentDifferenceBars(I1, I2)) {
        step([&] { DrawLine(0, 195, 110, 0, bars->first, 10, Red, QStringLiteral("BF")); });
        step([&] { DrawLine(0, 195, 120, 0, bars->second, 10, LightRed, QStringLiteral("BF")); });
        step([&] {
            DrawLine(0, 195, 130, 0, bars->difference, 10, LightBlue, QStringLiteral("BF"));
        });
    }

    const std::pair<std::int16_t, std::int32_t> keys[] = {
        {168, Red}, {183, LightRed}, {198, LightBlue}};
    for (const auto& [y, colour] : keys)
        step([y, colour] { DrawLine(0, 250, y, 0, 10, 10, colour, QStringLiteral("BF")); });
    text(280, 168, QStringLiteral("-I1"), Red);
    text(280, 183, QStringLiteral("-I2"), LightRed);
    text(280, 198, QStringLiteral("It"), LightBlue);

    text(-20, 270, QStringLiteral("Total = (-n1) - (-n2)"), LightBlue, Bold);
    text(-20, 290, QStringLiteral("Example. It = (-I1) - (-I2). Same as (-I1) + I2"), LightBlue,
         Bold);

    useCalcbox();
    text(10, 25,
         bracketed(I1) + QStringLiteral(" - ") + bracketed(I2) + QStringLiteral(" = ") +
             bracketed(result) + QStringLiteral(" = ") + FormatCurrent(result),
         LightBlue);
}

KORVANE_WINDOW_FACTORY(BasicElectronics)
