// The DC current topic window: its sub-topic table, the divider and current-law drawings and
// their worked lines.
#include "topics/electrical_fundamentals/DcCurrent.h"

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
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/dc_current_calculations.h"

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1, WithEquals = -1 };

const QString Times = QStringLiteral("×");

QString v(float value) {
    return FormatValue(value, 0);
}

void calcLine(std::int16_t x, std::int16_t y, const QString& text) {
    PrintText(x, y, text, LightBlue, 8, Plain, Plain);
}

// A worked fraction and the rest of its line after it.
void calcFraction(std::int16_t y, const QString& label, std::int16_t equals, const QString& num,
                  const QString& den, const QString& rest) {
    PrintFraction(10, y, 8, label, LightBlue, equals, num, den, Plain);
    calcLine(vb::CInt(TargetPicture().CurrentX() + 10), y, rest);
}

struct ColumnLine {
    QString text;
    std::int32_t colour;
};

// A bold column of values from (x, y) down in steps of 15.
void printColumn(std::int16_t x, std::int16_t y, const std::vector<ColumnLine>& lines) {
    for (const ColumnLine& line : lines) {
        vb::skipOnError([&] { PrintText(x, y, line.text, line.colour, 8, Bold, Plain); });
        y = static_cast<std::int16_t>(y + 15);
    }
}

ValuePair resistancePair(const QString& caption, float& variable) {
    return {caption, Quantity::Resistance, variable, FormatResistance};
}

// The battery at x and the upper bus of the three parallel resistors.
void drawParallelNetwork(std::int16_t x) {
    DrawBattery(x, 85, 4, -1);
    DrawMacro(x, 87, QStringLiteral("c0 U47 R180 D40 u20 R50 D20 BL100 U20 R50"));
}

// A four-cell source of the node circuit at x. One whose current is zero drives nothing, so
// its "+" and "-" are covered with the background.
void drawSource(std::int16_t x, float current) {
    constexpr std::int16_t Top = 115;
    DrawBattery(x, Top, 4, -1);
    if (current != 0) {
        return;
    }
    constexpr std::int32_t White = 15;
    DrawLine(0, x + 8, Top - 13, 0, 14, 13, White, QStringLiteral("BF"));
    DrawLine(0, x + 8, Top - 4 + 44 - 2, 0, 14, 13, White, QStringLiteral("BF"));
}

} // namespace

DcCurrent::DcCurrent()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DC CURRENT"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 7}) {
    setSubTopics({
        {.heading = QStringLiteral("Current Divider."),
         .drawFunction = [this] { DrawCurrentDivider(); },
         .values = {{QStringLiteral("Battery V"), Quantity::PositiveVoltage, BatteryVoltage,
                     FormatVoltage},
                    resistancePair(QStringLiteral("R1"), R1),
                    resistancePair(QStringLiteral("R2"), R2),
                    resistancePair(QStringLiteral("R3"), R3)},
         .notes = {QStringLiteral("Connecting resistors in parallel divides the total current I "
                                  "into branch currents I1, I2 and I3, whose sum is I."),
                   QStringLiteral("Total circuit current I follows from Ohm's law: the battery "
                                  "voltage divided by the equivalent resistance of the three "
                                  "resistors in parallel."),
                   QStringLiteral("Note: there is an inverse relation between a branch's "
                                  "current and its resistance: the lowest resistance carries "
                                  "the largest current.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Further Current Dividing."),
         .drawFunction = [this] { DrawFurtherCurrentDividing(); },
         .values = {{QStringLiteral("Current I"), Quantity::Current, TotalCurrent, FormatCurrent},
                    resistancePair(QStringLiteral("R1"), R1),
                    resistancePair(QStringLiteral("R2"), R2),
                    resistancePair(QStringLiteral("R3"), R3)},
         .notes = {QStringLiteral("A current will flow in each of R1, R2 and R3 inversely "
                                  "proportional to its resistance, and the branch currents sum "
                                  "to the total current I."),
                   QStringLiteral("Individual branch currents can be found from the total "
                                  "current and a ratio of resistances: I1 = I ") +
                       Times + QStringLiteral(" Equiv R / R1, and likewise for I2 and I3.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Kirchhoff's Current Law."),
         .drawFunction = [this] { DrawKirchhoffCurrentLaw(); },
         .values = {{QStringLiteral("V"), Quantity::PositiveVoltage, SupplyVoltage, FormatVoltage},
                    resistancePair(QStringLiteral("R1"), R1),
                    resistancePair(QStringLiteral("R2"), R2),
                    resistancePair(QStringLiteral("R3"), R3),
                    resistancePair(QStringLiteral("R4"), R4),
                    resistancePair(QStringLiteral("R5"), R5),
                    resistancePair(QStringLiteral("R6"), R6)},
         .notes = {QStringLiteral("Kirchhoff's current law states that the current flowing into "
                                  "a node equals the current flowing out of it. The nodes are "
                                  "shown as the small magenta circles."),
                   QStringLiteral("The current at any of these points equals the total current "
                                  "I, and the currents of each section add up to it."),
                   QStringLiteral("To find the individual branch currents, work out the "
                                  "equivalent resistance of each section, then the voltage "
                                  "between its nodes by Ohm's law."),
                   QStringLiteral("The current flowing in R1 is that section voltage divided "
                                  "by R1, and likewise for the other resistors.")}},
        {.heading = QStringLiteral("Further Current Law."),
         .drawFunction = [this] { DrawFurtherCurrentLaw(); },
         .values = {{QStringLiteral("Ia"), Quantity::Current, Ia, FormatCurrent},
                    {QStringLiteral("Ib"), Quantity::Current, Ib, FormatCurrent}},
         .notes = {QStringLiteral("The current flowing into a node equals the current flowing "
                                  "out. Va drives Ia through R3 and R1, Vb drives Ib through "
                                  "R3 and R2, so R3 carries Ia + Ib."),
                   QStringLiteral("There are more accurate ways of analysing such circuits, by "
                                  "the circuit theorems that follow later.")}},
    });
}

void DcCurrent::resetValues() {
    BatteryVoltage = 12;
    TotalCurrent = 0.1f;
    R1 = 1000;
    R2 = 4700;
    R3 = 5600;
    SupplyVoltage = 100;
    R4 = 5000;
    R5 = 6800;
    R6 = 100;
    Ia = 0.2f;
    Ib = 0.3f;
}

void DcCurrent::DrawCurrentDivider() {
    vb::skipOnError([] { drawParallelNetwork(100); });
    vb::skipOnError([this] {
        DrawResistorV(230, 80, QStringLiteral("1"), LightRed, R1);
        DrawResistorV(280, 80, QStringLiteral("2"), Green, R2);
        DrawResistorV(330, 80, QStringLiteral("3"), Magenta, R3);
    });
    vb::skipOnError([] {
        DrawMacro(330, 135, QStringLiteral("c0 D20 L50 nu20 l50 U20 BR50 BD20 D20 L180 u50"));
        DrawMacro(107, 73,
                  QStringLiteral("C1 U28 R168 D13 C2 BD5 D23 BD40 D24 C1 BD7 D13 L168 U28"));
        DrawMacro(270, 63, QStringLiteral("C12 l33 d25 bd38 d25 r33"));
        DrawMacro(285, 63, QStringLiteral("C5 r37 d25 bd38 d25 l37"));
    });
    vb::skipOnError([this] {
        PrintText(217, 70, QStringLiteral("I1"), LightRed, 8, Plain, Plain);
        PrintText(259, 70, QStringLiteral("I2"), Green, 8, Plain, Plain);
        PrintText(305, 70, QStringLiteral("I3"), Magenta, 8, Plain, Plain);
        PrintText(120, 50, QStringLiteral("I"), Blue, 8, Plain, Plain);
        PrintText(60, 95, FormatVoltage(BatteryVoltage), Red, 8, Plain, Plain);
        DrawDot(280, 60, Black);
        DrawDot(280, 155, Black);
    });

    const BranchCurrents divider = divideByVoltage(BatteryVoltage, R1, R2, R3);
    EquivalentResistance = divider.equivalentResistance;
    I1 = divider.i1;
    I2 = divider.i2;
    I3 = divider.i3;
    const float total = divider.total;

    printColumn(430, 30,
                {{QStringLiteral("V = ") + FormatVoltage(BatteryVoltage), Red},
                 {QStringLiteral("R1 = ") + FormatResistance(R1), LightRed},
                 {QStringLiteral("R2 = ") + FormatResistance(R2), Green},
                 {QStringLiteral("R3 = ") + FormatResistance(R3), Magenta},
                 {QStringLiteral("Equiv R = ") + FormatResistance(EquivalentResistance), Brown},
                 {QStringLiteral("I1 = ") + FormatCurrent(I1), LightRed},
                 {QStringLiteral("I2 = ") + FormatCurrent(I2), Green},
                 {QStringLiteral("I3 = ") + FormatCurrent(I3), Magenta},
                 {QStringLiteral("I = ") + FormatCurrent(total), Blue}});
    vb::skipOnError([&] {
        PrintText(120, 50, QStringLiteral("I = ") + FormatCurrent(total), Blue, 8, Plain, Plain);
    });
    vb::skipOnError([] {
        PrintFraction(0, 200, 8, QStringLiteral("I1"), LightRed, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R1"), Bold);
        PrintFraction(0, 230, 8, QStringLiteral("I2"), Green, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R2"), Bold);
        PrintFraction(0, 260, 8, QStringLiteral("I3"), Magenta, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R3"), Bold);
        PrintText(0, 290, QStringLiteral("I = I1 + I2 + I3"), Blue, 8, Bold, Plain);
    });

    useCalcbox();
    const float resistors[] = {R1, R2, R3};
    const float currents[] = {I1, I2, I3};
    for (int k = 0; k < 3; ++k) {
        vb::skipOnError([&] {
            calcFraction(static_cast<std::int16_t>(30 + 30 * k), QStringLiteral("I%1").arg(k + 1),
                         WithEquals, v(BatteryVoltage), v(resistors[k]),
                         QStringLiteral("= ") + v(currents[k]) + QStringLiteral(" = ") +
                             FormatCurrent(currents[k]));
        });
    }
    vb::skipOnError([&] {
        calcLine(10, 120,
                 QStringLiteral("Total I = ") + FormatCurrent(I1) + QStringLiteral(" + ") +
                     FormatCurrent(I2) + QStringLiteral(" + ") + FormatCurrent(I3) +
                     QStringLiteral(" = ") + FormatCurrent(total));
    });
}

void DcCurrent::DrawFurtherCurrentDividing() {
    const auto drawResistors = [this] {
        DrawResistorV(210, 80, QStringLiteral("1"), LightBlue, R1);
        DrawResistorV(260, 80, QStringLiteral("2"), Magenta, R2);
        DrawResistorV(310, 80, QStringLiteral("3"), LightRed, R3);
    };
    vb::skipOnError([] { drawParallelNetwork(80); });
    vb::skipOnError(drawResistors);
    vb::skipOnError([] {
        DrawMacro(310, 135, QStringLiteral("c0 D20 L50 nu20 l50 U20 BR50 BD20 D20 L180 u50"));
        DrawMacro(87, 73,
                  QStringLiteral("C1 U28 R168 D13 C5 BD5 D23 BD40 D24 C1 BD7 D13 L168 U28"));
        DrawMacro(250, 63, QStringLiteral("C9 l33 d25 bd38 d25 r33"));
        DrawMacro(265, 63, QStringLiteral("C12 r37 d25 bd38 d25 l37"));
        DrawDot(260, 59, Black);
        DrawDot(260, 155, Black);
        PrintText(197, 70, QStringLiteral("I1"), LightBlue, 8, Plain, Plain);
        PrintText(239, 70, QStringLiteral("I2"), Magenta, 8, Plain, Plain);
        PrintText(290, 70, QStringLiteral("I3"), LightRed, 8, Plain, Plain);
    });
    vb::skipOnError([] {
        DrawResistorV(365, 80, QStringLiteral(" Equiv"), Grey, 0);
        DrawMacro(265, 50, QStringLiteral("C0 R100 D30 BD55 D30 L100"));
        DrawArrowLeft(265, 50, Black, 6);
        DrawArrowLeft(265, 165, Black, 6);
    });
    vb::skipOnError([] {
        const std::int32_t colours[] = {LightBlue, Magenta, LightRed};
        for (int k = 0; k < 3; ++k) {
            PrintFraction(0, static_cast<std::int16_t>(200 + 30 * k), 8,
                          QStringLiteral("I%1 = I ").arg(k + 1) + Times + QLatin1Char(' '),
                          colours[k], Plain, QStringLiteral("Equiv R"),
                          QStringLiteral("R%1").arg(k + 1), Bold);
        }
        PrintText(0, 290, QStringLiteral("I = I1 + I2 + I3"), Blue, 8, Bold, Plain);
    });
    vb::skipOnError([this] {
        const QString text = QStringLiteral("I = ") + FormatCurrent(TotalCurrent);
        PrintText(100, 50, text, Blue, 8, Plain, Plain);
        PrintText(430, 180, text, Blue, 8, Bold, Plain);
    });

    const BranchCurrents divider = divideByCurrent(TotalCurrent, R1, R2, R3);
    EquivalentResistance = divider.equivalentResistance;
    const float voltage = divider.voltage;
    I1 = divider.i1;
    I2 = divider.i2;
    I3 = divider.i3;

    vb::skipOnError(drawResistors);
    printColumn(430, 195,
                {{QStringLiteral("R1 = ") + FormatResistance(R1), LightBlue},
                 {QStringLiteral("R2 = ") + FormatResistance(R2), Magenta},
                 {QStringLiteral("R3 = ") + FormatResistance(R3), LightRed}});
    vb::skipOnError(
        [this] { DrawResistorV(365, 80, QStringLiteral(" Equiv"), Green, EquivalentResistance); });
    printColumn(430, 240,
                {{QStringLiteral("Equiv R = ") + FormatResistance(EquivalentResistance), Green}});
    vb::skipOnError([&] {
        PrintText(100, 100, QStringLiteral("V = ") + FormatVoltage(voltage), Red, 8, Plain, Plain);
    });
    printColumn(430, 255,
                {{QStringLiteral("I1 = ") + FormatCurrent(I1), LightBlue},
                 {QStringLiteral("I2 = ") + FormatCurrent(I2), Magenta},
                 {QStringLiteral("I3 = ") + FormatCurrent(I3), LightRed}});

    useCalcbox();
    const float resistors[] = {R1, R2, R3};
    const float currents[] = {I1, I2, I3};
    for (int k = 0; k < 3; ++k) {
        vb::skipOnError([&] {
            calcFraction(static_cast<std::int16_t>(30 + 30 * k),
                         QStringLiteral("I%1 = ").arg(k + 1) + v(TotalCurrent) + QLatin1Char(' ') +
                             Times + QLatin1Char(' '),
                         Plain, v(EquivalentResistance), v(resistors[k]),
                         QStringLiteral(" = ") + v(currents[k]) + QStringLiteral(" = ") +
                             FormatCurrent(currents[k]));
        });
    }
    vb::skipOnError([&] {
        calcLine(10, 120,
                 QStringLiteral("I total = ") + FormatCurrent(I1) + QStringLiteral(" + ") +
                     FormatCurrent(I2) + QStringLiteral(" + ") + FormatCurrent(I3) +
                     QStringLiteral(" = ") + FormatCurrent(TotalCurrent));
    });
}

void DcCurrent::DrawKirchhoffCurrentLaw() {
    vb::skipOnError([this] {
        DrawResistorH(91, 70, QStringLiteral("1"), Green, R1);
        DrawResistorH(91, 110, QStringLiteral("2"), LightRed, R2);
        DrawResistorH(91, 150, QStringLiteral("3"), Cyan, R3);
        DrawResistorH(212, 90, QStringLiteral("4"), LightBlue, R4);
        DrawResistorH(212, 130, QStringLiteral("5"), Magenta, R5);
        DrawResistorH(328, 110, QStringLiteral("6"), Brown, R6);
    });
    struct Wire {
        float x1, y1, x2, y2;
    };
    static constexpr Wire Wires[] = {
        {40, 110, 91, 110},   {60, 110, 91, 70},    {60, 110, 91, 150},   {192, 110, 160, 70},
        {192, 110, 160, 110}, {192, 110, 160, 150}, {192, 110, 212, 90},  {192, 110, 212, 130},
        {312, 110, 281, 90},  {312, 110, 281, 130}, {312, 110, 330, 110}, {385, 110, 410, 110}};
    for (const Wire& wire : Wires)
        vb::skipOnError(
            [&] { DrawLine(0, wire.x1, wire.y1, -1, wire.x2, wire.y2, Black, QString()); });
    vb::skipOnError([] { DrawMacro(40, 112, QStringLiteral("c0 d70 br370 u70")); });
    for (const std::int16_t x : {40, 60, 192, 312, 410})
        vb::skipOnError([x] { DrawDotLarge(x, 110, LightMagenta); });
    vb::skipOnError([] {
        PrintText(60, 80, QStringLiteral("I1"), Green, 8, Plain, Plain);
        PrintText(85, 95, QStringLiteral("I2"), LightRed, 8, Plain, Plain);
        PrintText(60, 130, QStringLiteral("I3"), Cyan, 8, Plain, Plain);
        PrintText(210, 75, QStringLiteral("I4"), LightBlue, 8, Plain, Plain);
        PrintText(210, 135, QStringLiteral("I5"), Magenta, 8, Plain, Plain);
        PrintText(333, 90, QStringLiteral("I6"), Brown, 8, Plain, Plain);
        PrintText(50, 95, QStringLiteral("I"), Blue, 8, Plain, Plain);
    });
    vb::skipOnError([this] {
        DrawHorizontalLabelArrow(40, 182, 184, Red, FormatVoltage(SupplyVoltage), 0, -1);
    });

    const float resistors[6] = {R1, R2, R3, R4, R5, R6};
    const KirchhoffNetwork network = solveKirchhoffNetwork(SupplyVoltage, resistors);
    EquivalentResistance = network.totalResistance;
    TotalCurrent = network.totalCurrent;
    const auto& ir = network.ir;

    printColumn(480, 30,
                {{QStringLiteral("V = ") + FormatVoltage(SupplyVoltage), Red},
                 {QStringLiteral("R1 = ") + FormatResistance(R1), Green},
                 {QStringLiteral("R2 = ") + FormatResistance(R2), LightRed},
                 {QStringLiteral("R3 = ") + FormatResistance(R3), Cyan},
                 {QStringLiteral("R4 = ") + FormatResistance(R4), LightBlue},
                 {QStringLiteral("R5 = ") + FormatResistance(R5), Magenta},
                 {QStringLiteral("R6 = ") + FormatResistance(R6), Brown},
                 {QStringLiteral("Total R = ") + FormatResistance(EquivalentResistance), Red},
                 {QStringLiteral("Total I = ") + FormatCurrent(TotalCurrent), Blue},
                 {QStringLiteral("IR1 = ") + FormatCurrent(ir[0]), Green},
                 {QStringLiteral("IR2 = ") + FormatCurrent(ir[1]), LightRed},
                 {QStringLiteral("IR3 = ") + FormatCurrent(ir[2]), Cyan},
                 {QStringLiteral("IR4 = ") + FormatCurrent(ir[3]), LightBlue},
                 {QStringLiteral("IR5 = ") + FormatCurrent(ir[4]), Magenta},
                 {QStringLiteral("IR6 = ") + FormatCurrent(ir[5]), Brown}});
    vb::skipOnError([] {
        PrintText(20, 250, QStringLiteral("Apply Ohm's Law and Resistors in"), Black, 8, Plain,
                  Plain);
        PrintText(20, 265, QStringLiteral("Parallel calculations, between each circuit"), Black, 8,
                  Plain, Plain);
        PrintText(20, 280, QStringLiteral("node to determine individual branch currents."), Black,
                  8, Plain, Plain);
    });

    useCalcbox();
    vb::skipOnError([&] {
        calcLine(10, 25,
                 QStringLiteral("I (IR1 + IR2 + IR3) = ") + FormatCurrent(ir[0]) +
                     QStringLiteral(" + ") + FormatCurrent(ir[1]) + QStringLiteral(" + ") +
                     FormatCurrent(ir[2]) + QStringLiteral(" = ") + FormatCurrent(ir[5]));
        calcLine(10, 50,
                 QStringLiteral("I (IR4 + IR5) = ") + FormatCurrent(ir[3]) + QStringLiteral(" + ") +
                     FormatCurrent(ir[4]) + QStringLiteral(" = ") + FormatCurrent(ir[5]));
        calcLine(10, 75, QStringLiteral("I (IR6) = ") + FormatCurrent(ir[5]));
    });
}

void DcCurrent::DrawFurtherCurrentLaw() {
    vb::skipOnError([] {
        DrawResistorH(175, 90, QStringLiteral("1"), Green, 0);
        DrawResistorH(290, 90, QStringLiteral("2"), Magenta, 0);
        DrawResistorV(265, 110, QStringLiteral("3"), LightBlue, 0);
    });
    vb::skipOnError([this] { drawSource(150, Ia); });
    vb::skipOnError([this] { drawSource(380, Ib); });
    vb::skipOnError([] {
        PrintText(115, 125, QStringLiteral("Va"), Blue, 8, Plain, Plain);
        PrintText(400, 125, QStringLiteral("Vb"), LightRed, 8, Plain, Plain);
        DrawMacro(
            150, 110,
            QStringLiteral(
                "c0 U20 R39 BR42 R59 BR60 R30 D25 BD45 D25 L230 U25 BR115 BD25 U25 BU40 U30"));
        DrawMacro(168, 180, QStringLiteral("C1 R85 U80 L80"));
        DrawMacro(365, 180, QStringLiteral("C12 L70 U80 R70"));
    });
    vb::skipOnError([this] {
        DrawArrowRight(365, Ib > 0 ? 100 : 180, LightRed, 6);
        DrawArrowLeft(168, Ia > 0 ? 100 : 180, Blue, 6);
    });
    vb::skipOnError([] {
        DrawDot(265, 185, Black);
        DrawDotLarge(265, 90, Grey);
        PrintText(250, 70, QStringLiteral("Node"), Grey, 8, Plain, Plain);
    });
    vb::skipOnError([this] {
        const QString a = QStringLiteral("Ia = ") + FormatCurrent(Ia);
        const QString b = QStringLiteral("Ib = ") + FormatCurrent(Ib);
        PrintText(180, 105, a, Blue, 8, Plain, Plain);
        PrintText(450, 50, a, Blue, 10, Bold, Plain);
        PrintText(300, 105, b, LightRed, 8, Plain, Plain);
        PrintText(450, 70, b, LightRed, 10, Bold, Plain);
    });
    vb::skipOnError([] {
        PrintText(0, 230, QStringLiteral("IR1 = IR3 - IR2"), Green, 8, Bold, Plain);
        PrintText(0, 250, QStringLiteral("IR2 = IR3 - IR1"), Magenta, 8, Bold, Plain);
        PrintText(0, 270, QStringLiteral("IR3 = Ia + Ib"), LightBlue, 8, Bold, Plain);
    });

    const NodeCurrents node = solveNode(Ia, Ib);
    useCalcbox();
    vb::skipOnError([&] {
        calcLine(10, 25,
                 QStringLiteral("IR1 = ") + v(node.ir3) + QStringLiteral(" - ") + v(node.ir2) +
                     QStringLiteral(" = ") + v(node.ir1) + QStringLiteral(" = ") +
                     FormatCurrent(node.ir1));
        calcLine(10, 50,
                 QStringLiteral("IR2 = ") + v(node.ir3) + QStringLiteral(" - ") + v(node.ir1) +
                     QStringLiteral(" = ") + v(node.ir2) + QStringLiteral(" = ") +
                     FormatCurrent(node.ir2));
        calcLine(10, 75,
                 QStringLiteral("IR3 = ") + v(Ia) + QStringLiteral(" + ") + v(Ib) +
                     QStringLiteral(" = ") + v(node.ir3) + QStringLiteral(" = ") +
                     FormatCurrent(node.ir3));
    });
}

KORVANE_WINDOW_FACTORY(DcCurrent)
