// The simple DC circuits topic window: its sub-topic table, the series and parallel circuits,
// the potential dividers and the pull-up and pull-down circuits.
#include "topics/electrical_fundamentals/SimpleDC.h"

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
#include "common/symbols/semiconductor_symbols.h"
#include "common/symbols/switch_symbols.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/simple_dc_calculations.h"

#include <functional>
#include <utility>

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1, On = -1 };

const QString Times = QStringLiteral("×");

QString number(float value) {
    return FormatValue(value, 0);
}

QString product(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

std::int16_t endOfLast(double gap) {
    return vb::CInt(TargetPicture().CurrentX() + gap);
}

void step(const std::function<void()>& statement) {
    vb::skipOnError(statement);
}

void text(std::int16_t x, std::int16_t y, const QString& line, std::int32_t colour,
          std::int16_t bold = Plain, std::int16_t size = 8) {
    step([&] { PrintText(x, y, line, colour, size, bold, Plain); });
}

// A worked line in the calculations picture: a fraction at x 10, then " = " and the result
// with its unit 10 units after it.
void workedFraction(std::int16_t y, const QString& label, const QString& numerator,
                    const QString& denominator, float result, const QString& unitText) {
    step([&] {
        PrintFraction(10, y, 8, label, LightBlue, On, numerator, denominator, Plain);
        PrintText(endOfLast(10), y,
                  QStringLiteral(" = ") + number(result) + QStringLiteral(" = ") + unitText,
                  LightBlue, 8, Plain, Plain);
    });
}

} // namespace

SimpleDC::SimpleDC()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("SIMPLE DC CIRCUITS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 60}) {
    const auto battery = [this] {
        return ValuePair{QStringLiteral("Battery V"), Quantity::PositiveVoltage, BatteryVoltage,
                         FormatVoltage};
    };
    const auto resistance = [](const QString& caption, float& variable) {
        return ValuePair{caption, Quantity::Resistance, variable, FormatResistance};
    };
    setSubTopics({
        {.heading = QStringLiteral("Three Resistors in Series."),
         .drawFunction = [this] { DrawSeriesResistors(); },
         .values = {battery(), resistance(QStringLiteral("Resistor R1"), R1),
                    resistance(QStringLiteral("Resistor R2"), R2),
                    resistance(QStringLiteral("Resistor R3"), R3)},
         .notes = {QStringLiteral(
                       "In a practical circuit a multimeter can measure four quantities of a "
                       "three-resistor series circuit: the current, with the meter set as an "
                       "ammeter and placed in series, and the voltage drop across each of the "
                       "three resistors."),
                   QStringLiteral(
                       "The current is a result of the applied voltage and the total series "
                       "resistance: it is the battery voltage divided by R1 + R2 + R3, and the "
                       "same current flows through every part of the loop."),
                   QStringLiteral(
                       "Individual resistor voltage drops are found by Ohm's law, the current "
                       "times each resistance. Added together, the three drops equal the battery "
                       "voltage.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Two Parallel Resistors."),
         .drawFunction = [this] { DrawParallelResistors(); },
         .values = {battery(), resistance(QStringLiteral("Resistor R1"), R1),
                    resistance(QStringLiteral("Resistor R2"), R2)},
         .notes = {QStringLiteral(
                       "Shown are three components, a battery and two resistors, that make a "
                       "circuit whose voltages and currents are either known or can be "
                       "calculated."),
                   QStringLiteral(
                       "Considering the current as conventional current, flowing from the "
                       "positive terminal, it divides between the two branches in inverse "
                       "proportion to the resistor values: the smaller resistor takes the larger "
                       "current."),
                   QStringLiteral(
                       "Firstly we need to find the equivalent resistance of R1 and R2 in "
                       "parallel; the total current is the battery voltage divided by it. By "
                       "Kirchhoff's current law it is also the sum of the two branch currents."),
                   QStringLiteral(
                       "As you can see there are several ways of solving the circuit. If only "
                       "the two resistors and the total current were known, how would you find "
                       "the battery voltage?")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Potential Divider."),
         .drawFunction = [this] { DrawPotentialDivider(); },
         .values = {battery(), resistance(QStringLiteral("Resistor Ra"), Ra),
                    resistance(QStringLiteral("Resistor Rb"), Rb)},
         .notes = {QStringLiteral(
                       "A simple potential divider is two resistors in series across a battery. "
                       "The voltage at their junction holds steady while the current drawn from "
                       "it is small and varies little."),
                   QStringLiteral(
                       "The voltage dropped across the lower resistor Rb is the output, set by "
                       "the ratio of Ra and Rb. What is the output when Rb is a quarter of Ra?"),
                   QStringLiteral("The simple voltage divider is widely used to bias the base of a "
                                  "transistor, setting its working point from the supply."),
                   QStringLiteral(
                       "However, there are further considerations when the load current grows or "
                       "varies: the load is then in parallel with Rb and the output falls, as the "
                       "next sub-topic shows.")}},
        {.heading = QStringLiteral("Loading a Potential Divider."),
         .drawFunction = [this] { DrawLoadedDivider(); },
         .values = {battery(), resistance(QStringLiteral("Resistor Ra"), Ra),
                    resistance(QStringLiteral("Resistor Rb"), Rb),
                    resistance(QStringLiteral("Load RL"), RL)},
         .notes = {QStringLiteral(
                       "Loading the voltage divider puts RL in parallel with Rb; together they "
                       "make Rx, and the total current is the supply voltage divided by Ra + "
                       "Rx."),
                   QStringLiteral(
                       "Load current Iout is the voltage at the junction, the output voltage, "
                       "divided by RL."),
                   QStringLiteral(
                       "In practice the value of Rb is chosen to be about one tenth of the load, "
                       "so that the load changes the output voltage only a little."),
                   QStringLiteral(
                       "Experiment with the values of Rb and RL and watch how the output voltage "
                       "changes as the load becomes comparable with Rb.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Pull Up, Down Resistors."),
         .drawFunction = [this] { DrawPullUpDown(); },
         .toolbar = PrintBit | CopyBit | NotesBit,
         .triggers = {.shown = {true, false, false}},
         .notes = {QStringLiteral(
                       "The use of pull up and pull down resistors is common in digital "
                       "circuits. Closing S1 pulls the lower end of Ra down to the zero rail, "
                       "and the output falls to 0V."),
                   QStringLiteral(
                       "In the diagram to the right, closing S2 pulls the top of Rb up to the "
                       "supply, and the output rises to the supply voltage. With equal "
                       "resistors, what current flows in each circuit when its switch is "
                       "closed?"),
                   QStringLiteral(
                       "S1 and S2 could be replaced by transistors, as shown below: Ra becomes "
                       "the collector load of T1 and Rb the emitter resistor of T2."),
                   QStringLiteral(
                       "When a transistor is biased off it acts as an open switch; biased on, as "
                       "a closed one. T1 then pulls its output down and T2 pulls its output "
                       "up.")},
         .lastInput = -1,
         .triggerFunction = [this](int) { SwitchPressed = SwitchPressed == 0 ? -1 : 0; }},
    });
}

void SimpleDC::resetValues() {
    BatteryVoltage = 6.3f;
    R1 = 100;
    R2 = 470;
    R3 = 220;
    Ra = 47000;
    Rb = 2200;
    RL = 100000;
}

// A voltmeter to the right of a vertical resistor, its leads ending in arrowheads near the
// resistor's ends.
void SimpleDC::DrawVoltmeter(std::int16_t X, std::int16_t Y, std::int32_t Colour,
                             const QString& Label) {
    DrawArrowLeft(X, vb::CInt(Y + 13), Colour, 6);
    DrawLine(0, X, Y + 13, 0, 68, 0, Colour, {});
    DrawLine(-2, 0, 0, 0, 0, 9, Colour, {});
    DrawArrowLeft(X, vb::CInt(Y + 58), Colour, 6);
    DrawLine(0, X, Y + 58, 0, 68, 0, Colour, {});
    DrawLine(-2, 0, 0, 0, 0, -8, Colour, {});
    DrawCircle(0, X + 68, Y + 36, 18, Colour, 0, 0, 0);
    PrintTextCentred(vb::CInt(X + 68), vb::CInt(Y + 30), Label, Colour, 8, Plain, Plain);
    PrintText(vb::CInt(X + 52), vb::CInt(Y + 12), QStringLiteral("+"), Colour, 8, Plain, Plain);
    PrintText(vb::CInt(X + 52), vb::CInt(Y + 47), QStringLiteral("-"), Colour, 8, Plain, Plain);
}

void SimpleDC::DrawSeriesResistors() {
    step([] { DrawBattery(90, 100, 4, -1); });
    step([] { DrawMacro(90, 100, QStringLiteral("c0 U70 R73 Br36 R71 D10 bd155 d10 L180 U62")); });
    step([] { DrawCircle(0, 180, 30, 18, Blue, 0, 0, 0); });
    text(176, 23, QStringLiteral("A"), Blue, Bold, 10);
    step([] { DrawMacro(100, 90, QStringLiteral("c1 u52 r58 br44 r50 d160 l154 u52")); });
    text(125, 180, QStringLiteral("Current path I"), Blue);
    step([this] { DrawVoltmeter(290, 29, LightBlue, QStringLiteral("VR1")); });
    step([this] { DrawVoltmeter(290, 82, Green, QStringLiteral("VR2")); });
    step([this] { DrawVoltmeter(290, 134, LightRed, QStringLiteral("VR3")); });
    text(115, 115, QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red, Bold);
    step([this] { DrawResistorV(270, 40, QStringLiteral("1"), LightBlue, R1); });
    step([this] { DrawResistorV(270, 90, QStringLiteral("2"), Green, R2); });
    step([this] { DrawResistorV(270, 140, QStringLiteral("3"), LightRed, R3); });

    const SeriesCircuit circuit = seriesCircuit(BatteryVoltage, R1, R2, R3);
    CircuitCurrent = circuit.current;

    text(450, 60, QStringLiteral("Battery Voltage = ") + FormatVoltage(BatteryVoltage), Red, Bold);
    text(220, 15, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue);
    text(450, 80, QStringLiteral("Total R = ") + FormatResistance(circuit.total), Grey, Bold);
    text(450, 100, QStringLiteral("VR1 = ") + FormatVoltage(circuit.drops[0]), LightBlue, Bold);
    text(450, 120, QStringLiteral("VR2 = ") + FormatVoltage(circuit.drops[1]), Green, Bold);
    text(450, 140, QStringLiteral("VR3 = ") + FormatVoltage(circuit.drops[2]), LightRed, Bold);
    text(450, 160, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);
    text(-20, 265, QStringLiteral("Total Resistance = R1 + R2 + R3"), Grey, Bold);
    step([] {
        PrintFraction(-20, 290, 8, QStringLiteral("I"), Blue, On,
                      QStringLiteral("Battery Voltage."), QStringLiteral("Total Resistance."),
                      Bold);
    });
    text(300, 290,
         QStringLiteral("Individual resistor voltage drops = I ") + Times + QStringLiteral(" Rn."),
         Magenta, Bold);

    useCalcbox();
    text(10, 25,
         QStringLiteral("Total Resistance = ") + number(R1) + QStringLiteral(" + ") + number(R2) +
             QStringLiteral(" + ") + number(R3) + QStringLiteral(" = ") + number(circuit.total) +
             QStringLiteral(" = ") + FormatResistance(circuit.total),
         LightBlue);
    workedFraction(50, QStringLiteral("I"), number(BatteryVoltage), number(circuit.total),
                   CircuitCurrent, FormatCurrent(CircuitCurrent));
    const float resistors[] = {R1, R2, R3};
    for (int k = 0; k < 3; ++k) {
        text(static_cast<std::int16_t>(10), static_cast<std::int16_t>(75 + 25 * k),
             QStringLiteral("VR%1 = ").arg(k + 1) +
                 product(number(CircuitCurrent), number(resistors[k])) + QStringLiteral(" = ") +
                 number(circuit.drops[k]) + QStringLiteral(" = ") + FormatVoltage(circuit.drops[k]),
             LightBlue);
    }
}

void SimpleDC::DrawParallelResistors() {
    step([] { DrawBattery(190, 75, 4, -1); });
    step([] {
        DrawMacro(190, 80, QStringLiteral("c0 U50 R90 nd70 r90 D70 bd45 d20 L90 nu20 l90 U42"));
    });
    text(220, 40, QStringLiteral("I"), Blue);
    text(253, 60, QStringLiteral("I1"), LightBlue);
    text(342, 60, QStringLiteral("I2"), LightRed);
    step([] { DrawMacro(200, 70, QStringLiteral("c1 u32 r67 c9 d120 c1 l67 u28")); });
    step([] { DrawArrowRight(250, 38, Blue, 6); });
    step([] { DrawArrowDown(267, 88, LightBlue, 7); });
    step([] { DrawMacro(268, 38, QStringLiteral("c12 r89 d120 l89")); });
    step([] { DrawArrowDown(357, 88, LightRed, 7); });
    step([] { DrawDot(280, 30, Black); });
    step([] { DrawDot(280, 165, Black); });
    text(210, 95, QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red);
    step([this] { DrawResistorV(280, 90, QStringLiteral("1"), Grey, R1); });
    step([this] { DrawResistorV(370, 90, QStringLiteral("2"), Grey, R2); });

    const ParallelCircuit circuit = parallelCircuit(BatteryVoltage, R1, R2);
    CircuitCurrent = circuit.current;

    text(450, 265, QStringLiteral("Requiv (R1 || R2) = ") + FormatResistance(circuit.equivalent),
         Magenta, Bold);
    text(450, 290, QStringLiteral("|| is shorthand for parallel."), Magenta);
    text(450, 200, QStringLiteral("I1 = ") + FormatCurrent(circuit.branch1), LightBlue, Bold);
    text(450, 220, QStringLiteral("I2 = ") + FormatCurrent(circuit.branch2), LightRed, Bold);
    text(450, 240, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);
    step([] {
        PrintFraction(-20, 230, 8, QStringLiteral("Equiv Resistance R"), Magenta, On,
                      product(QStringLiteral("R1"), QStringLiteral("R2")),
                      QStringLiteral("R1 + R2"), Bold);
    });
    step([] {
        PrintFraction(-20, 260, 8, QStringLiteral("I"), Blue, On,
                      QStringLiteral("Battery Voltage."), QStringLiteral("Equivalent Resistance R"),
                      Bold);
    });
    step([] {
        PrintFraction(-20, 290, 8, QStringLiteral("I1 or I2"), Grey, On,
                      QStringLiteral("Battery Voltage."), QStringLiteral("R1 or R2"), Bold);
    });

    useCalcbox();
    workedFraction(30, QStringLiteral("Equiv R"), product(number(R1), number(R2)),
                   number(R1) + QStringLiteral(" + ") + number(R2), circuit.equivalent,
                   FormatResistance(circuit.equivalent));
    workedFraction(60, QStringLiteral("I"), number(BatteryVoltage), number(circuit.equivalent),
                   CircuitCurrent, FormatCurrent(CircuitCurrent));
    workedFraction(90, QStringLiteral("I1"), number(BatteryVoltage), number(R1), circuit.branch1,
                   FormatCurrent(circuit.branch1));
    workedFraction(120, QStringLiteral("I2"), number(BatteryVoltage), number(R2), circuit.branch2,
                   FormatCurrent(circuit.branch2));
}

void SimpleDC::DrawPotentialDivider() {
    step([] { DrawBattery(150, 90, 4, -1); });
    step([] { DrawMacro(150, 90, QStringLiteral("c0 U30 R180 bd56 nr70 bd55 nr70 L180 U39")); });
    step([] { DrawCircle(0, 405, 116, 4, Black, 0, 0, 0); });
    text(416, 110, QStringLiteral("+"), Grey);
    step([] { DrawCircle(0, 405, 171, 4, Black, 0, 0, 0); });
    text(416, 165, QStringLiteral("-"), Grey);
    text(345, 103, QStringLiteral("Io"), Red);
    step([] { DrawDot(330, 116, Black); });
    step([] { DrawDot(330, 170, Black); });

    text(450, 200, QStringLiteral("Vin = ") + FormatVoltage(BatteryVoltage), Magenta, Bold);
    step([this] {
        DrawVerticalLabelArrow(230, 169, 47, Magenta, On, FormatVoltage(BatteryVoltage), 0, On);
    });
    text(450, 220, QStringLiteral("Ra = ") + FormatResistance(Ra), LightRed, Bold);
    step([this] { DrawResistorV(330, 60, QStringLiteral("a"), LightRed, Ra); });
    text(450, 240, QStringLiteral("Rb = ") + FormatResistance(Rb), LightBlue, Bold);
    step([this] { DrawResistorV(330, 116, QStringLiteral("b"), LightBlue, Rb); });

    const DividerCircuit divider = unloadedDivider(BatteryVoltage, Ra, Rb);
    CircuitCurrent = divider.current;
    step([this] {
        DrawHorizontalLabelArrow(150, 50, 80, Blue, FormatCurrent(CircuitCurrent), 0, On);
    });
    text(450, 260, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);
    text(450, 280, QStringLiteral("Vout = ") + FormatVoltage(divider.output), Brown, Bold);
    step([&] {
        DrawVerticalLabelArrow(405, 166, 15, Brown, 0, FormatVoltage(divider.output), 0, On);
    });
    step([] {
        PrintFraction(-20, 250, 8, QStringLiteral("I"), Blue, On, QStringLiteral("Vin"),
                      QStringLiteral("Ra + Rb"), Bold);
    });
    text(-20, 290, QStringLiteral("Vout = I ") + Times + QStringLiteral(" Rb"), Brown, Bold);

    useCalcbox();
    workedFraction(25, QStringLiteral("I"), number(BatteryVoltage),
                   number(Ra) + QStringLiteral(" + ") + number(Rb), CircuitCurrent,
                   FormatCurrent(CircuitCurrent));
    text(10, 50,
         QStringLiteral("Vout = ") + product(number(CircuitCurrent), number(Rb)) +
             QStringLiteral(" = ") + number(divider.output) + QStringLiteral(" = ") +
             FormatVoltage(divider.output),
         LightBlue);
}

void SimpleDC::DrawLoadedDivider() {
    step([] { DrawMacro(120, 60, QStringLiteral("c0 R180 bD55 nr70 bd56 nr70 L180")); });
    step([] { DrawCircle(0, 116, 60, 4, Black, 0, 0, 0); });
    step([] { DrawCircle(0, 116, 171, 4, Black, 0, 0, 0); });
    step([] { DrawDot(300, 115, Black); });
    step([] { DrawDot(300, 171, Black); });

    text(450, 190, QStringLiteral("Vin = ") + FormatVoltage(BatteryVoltage), Magenta, Bold);
    step([this] {
        DrawVerticalLabelArrow(115, 166, 43, Magenta, On, FormatVoltage(BatteryVoltage), 0, On);
    });
    text(450, 205, QStringLiteral("Ra = ") + FormatResistance(Ra), LightBlue, Bold);
    step([this] { DrawResistorV(300, 60, QStringLiteral("a"), LightBlue, Ra); });
    text(450, 220, QStringLiteral("Rb = ") + FormatResistance(Rb), LightRed, Bold);
    step([this] { DrawResistorV(300, 115, QStringLiteral("b"), LightRed, Rb); });
    text(450, 235, QStringLiteral("RL = ") + FormatResistance(RL), Green, Bold);
    step([this] { DrawResistorV(370, 115, QStringLiteral("L"), Green, RL); });

    const DividerCircuit divider = loadedDivider(BatteryVoltage, Ra, Rb, RL);
    CircuitCurrent = divider.current;
    text(450, 250, QStringLiteral("I = ") + FormatCurrent(CircuitCurrent), Blue, Bold);
    step([this] {
        DrawHorizontalLabelArrow(125, 50, 80, Blue, FormatCurrent(CircuitCurrent), 0, On);
    });
    text(450, 265, QStringLiteral("Vout = ") + FormatVoltage(divider.output), Brown, Bold);
    step([] { DrawLine(0, 375, 115, 0, 80, 0, Brown, {}); });
    step([] { DrawLine(0, 375, 170, 0, 80, 0, Brown, {}); });
    step([&] {
        DrawVerticalLabelArrow(450, 169, 19, Brown, On, FormatVoltage(divider.output), 0, On);
    });
    text(320, 101, QStringLiteral("Iout = ") + FormatCurrent(divider.loadCurrent), Red);
    step([] { DrawMacro(305, 120, QStringLiteral("c4 r50 d45 l30")); });
    step([] { DrawArrowLeft(320, 165, Red, 7); });
    text(450, 280, QStringLiteral("Iout = ") + FormatCurrent(divider.loadCurrent), Red, Bold);
    text(-20, 210, QStringLiteral("Rx = Rb || RL"), Grey, Bold);
    step([] {
        PrintFraction(-20, 235, 8, QStringLiteral("I"), Blue, On, QStringLiteral("Vin"),
                      QStringLiteral("Ra + Rx"), Bold);
    });
    text(-20, 260, QStringLiteral("Vout = I ") + Times + QStringLiteral(" Rx"), Brown, Bold);
    step([] {
        PrintFraction(-20, 285, 8, QStringLiteral("Iout"), Magenta, On, QStringLiteral("Vout"),
                      QStringLiteral("RL"), Bold);
    });

    useCalcbox();
    workedFraction(30, QStringLiteral("Rx"), product(number(Rb), number(RL)),
                   number(Rb) + QStringLiteral(" + ") + number(RL), divider.lowerArm,
                   FormatResistance(divider.lowerArm));
    workedFraction(60, QStringLiteral("I"), number(BatteryVoltage),
                   number(Ra) + QStringLiteral(" + ") + number(divider.lowerArm), CircuitCurrent,
                   FormatCurrent(CircuitCurrent));
    text(10, 90,
         QStringLiteral("Vout = ") + product(number(CircuitCurrent), number(divider.lowerArm)) +
             QStringLiteral(" = ") + number(divider.output) + QStringLiteral(" = ") +
             FormatVoltage(divider.output),
         LightBlue);
    workedFraction(120, QStringLiteral("Iout"), number(divider.output), number(RL),
                   divider.loadCurrent, FormatCurrent(divider.loadCurrent));
}

void SimpleDC::DrawPullUpDown() {
    step([] {
        DrawMacro(130, 40, QStringLiteral("c0 r40 l20 d20 bd40 d15 nr50 d15 bd20 d20 l20 r70"));
    });
    step([] { DrawDotLarge(204, 115, Green); });
    step([] { DrawDotLarge(204, 170, Green); });
    step([] {
        DrawMacro(330, 40, QStringLiteral("c0 r40 l20 d20 bd20 d35 nr70 bd40 d15 l20 r90"));
    });
    step([] { DrawDotLarge(424, 115, LightRed); });
    step([] { DrawDotLarge(424, 170, LightRed); });
    text(120, 25, FormatVoltage(BatteryVoltage), Red);
    text(320, 25, FormatVoltage(BatteryVoltage), Red);
    text(220, 105, QStringLiteral("Vout."), Green, Bold);
    text(440, 105, QStringLiteral("Vout."), LightRed, Bold);
    // Both circuits use equal resistors: each shows the value of Ra.
    step([this] { DrawResistorV(150, 50, QStringLiteral("a"), LightBlue, Ra); });
    step([this] { DrawResistorV(350, 110, QStringLiteral("b"), Magenta, Ra); });
    step([this] { DrawPushSwitch(150, 130, SwitchPressed, QStringLiteral("S1")); });
    step([this] { DrawPushSwitch(350, 60, SwitchPressed, QStringLiteral("S2")); });

    const PullOutputs outputs = pullOutputs(BatteryVoltage, SwitchPressed != 0);
    step([this] {
        Trigger[0].SetCaption(SwitchPressed != 0 ? QStringLiteral("Release Switch")
                                                 : QStringLiteral("Press Switch"));
    });
    step([&] {
        DrawVerticalLabelArrow(204, 165, 16, Green, On, FormatVoltage(outputs.pullDown), 0, On);
    });
    step([&] {
        DrawVerticalLabelArrow(424, 165, 16, LightRed, On, FormatVoltage(outputs.pullUp), 0, On);
    });

    step([] { DrawMacro(73, 183, QStringLiteral("c0 r20 nr20 d15 bd38 r25")); });
    step([] { DrawEarth(93, 285); });
    step([] { DrawNpnTransistorSmall(40, 250); });
    text(110, 245, QStringLiteral("T1"), Black);
    step([] { DrawLine(0, 88, 198, 0, 10, 20, LightBlue, QStringLiteral("BF")); });
    step([] { DrawLine(0, 88, 198, 0, 10, 20, Black, QStringLiteral("B")); });
    step([] { DrawMacro(473, 183, QStringLiteral("c0 r20 nr20 d15 bd50 nr25 d13 bd20 d10")); });
    step([] { DrawEarth(493, 285); });
    step([] { DrawNpnTransistorSmall(440, 220); });
    text(510, 215, QStringLiteral("T2"), Black);
    step([] { DrawLine(0, 488, 260, 0, 10, 20, Magenta, QStringLiteral("BF")); });
    step([] { DrawLine(0, 488, 260, 0, 10, 20, Black, QStringLiteral("B")); });

    const std::pair<std::int16_t, std::int16_t> dots[] = {
        {150, 115}, {350, 115}, {93, 236},  {493, 248}, {150, 40},
        {350, 40},  {150, 170}, {350, 170}, {93, 183},  {493, 183}};
    for (const auto& [x, y] : dots)
        step([x, y] { DrawDot(x, y, Black); });
}

KORVANE_WINDOW_FACTORY(SimpleDC)
