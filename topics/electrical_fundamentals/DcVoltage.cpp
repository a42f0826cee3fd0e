// The DC voltage topic window: its sub-topic table, the divider drawings and their worked
// lines.
#include "topics/electrical_fundamentals/DcVoltage.h"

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
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

namespace {

enum TextFlag : std::int16_t { Plain = 0, Bold = -1, WithEquals = -1 };

const QString Times = QStringLiteral("×");
const QString Bars = QStringLiteral("||");

QString v(float value) {
    return FormatValue(value, 0);
}

// Where a worked line goes on after the fraction just printed on it.
std::int16_t afterFraction() {
    return vb::CInt(TargetPicture().CurrentX() + 10);
}

void calcLine(std::int16_t x, std::int16_t y, const QString& text) {
    PrintText(x, y, text, LightBlue, 8, Plain, Plain);
}

// Prints a worked fraction and the rest of its line after it.
void calcFraction(std::int16_t x, std::int16_t y, const QString& label, std::int16_t equals,
                  const QString& num, const QString& den, const QString& rest) {
    PrintFraction(x, y, 8, label, LightBlue, equals, num, den, Plain);
    calcLine(afterFraction(), y, rest);
}

} // namespace

DcVoltage::DcVoltage()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DC VOLTAGE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .triggers = 3}) {
    const QString addLoad = QStringLiteral("Add Load");
    setSubTopics({
        {.heading = QStringLiteral("Voltage Divider."),
         .drawFunction = [this] { DrawVoltageDivider(); },
         .values = {{QStringLiteral("Vin"), Quantity::PositiveVoltage, InputVoltage, FormatVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, R1, FormatResistance},
                    {QStringLiteral("R2"), Quantity::Resistance, R2, FormatResistance}},
         .triggers = {.shown = {false, false, false}, .captions = {addLoad}},
         .notes = {QStringLiteral("A simple voltage divider circuit can be constructed as shown, "
                                  "with two resistors connected in series across a supply."),
                   QStringLiteral("Current I will flow through R1 and R2, its value set by the "
                                  "two resistances together: I = Vin / (R1 + R2). The output "
                                  "voltage across R2 follows from Ohm's law: Vout = I ") +
                       Times + QStringLiteral(" R2."),
                   QStringLiteral("Circuits connected to the Vout junction are referred to as "
                                  "the Load. A load draws extra current through R1, so the "
                                  "voltage at the junction is pulled down.")},
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Loading a Voltage Divider."),
         .drawFunction = [this] { DrawLoadedVoltageDivider(); },
         .values = {{QStringLiteral("Vin"), Quantity::PositiveVoltage, InputVoltage, FormatVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, R1, FormatResistance},
                    {QStringLiteral("R2"), Quantity::Resistance, R2, FormatResistance},
                    {QStringLiteral("Load"), Quantity::Resistance, LoadResistance,
                     FormatResistance}},
         .triggers = {.shown = {true, false, false}, .captions = {addLoad}},
         .notes = {QStringLiteral("A voltage divider produces a fixed voltage reference. It "
                                  "holds its output only while the load current is small "
                                  "compared with the current through R1."),
                   QStringLiteral("Basically, if the load conditions are fixed, a divider is "
                                  "suitable; where the load varies, a series regulator gives "
                                  "a steadier output."),
                   QStringLiteral("Vout is determined by the ratio of R2 : (R1 + R2). A load "
                                  "in parallel with R2 lowers the resistance of the lower arm "
                                  "and so lowers Vout."),
                   QStringLiteral("To stabilise the output voltage against load current "
                                  "changes, a rule of thumb is to make the divider current "
                                  "about ten times the load current.")}},
    });
}

void DcVoltage::resetValues() {
    InputVoltage = 30;
    R1 = 10000;
    R2 = 4700;
    LoadResistance = 10000;
    LoadConnected = 0;
}

// The load button toggles the load in any sub-topic; only the loaded divider shows it.
void DcVoltage::Trigger_Click(int index) {
    Q_UNUSED(index);
    CurrentForm = this;
    XOffset = 60;
    HideSharedWindow(QStringLiteral("CalcForm"));
    if (LoadConnected == -1) {
        LoadConnected = 0;
        Trigger[0].SetCaption(QStringLiteral("Add Load"));
    } else if (LoadConnected == 0) {
        LoadConnected = -1;
        Trigger[0].SetCaption(QStringLiteral("Remove Load"));
    }
    results();
}

void DcVoltage::drawCommonCircuit(std::int32_t supplyColour) {
    vb::skipOnError([] { DrawBattery(100, 75, 4, -1); });
    vb::skipOnError(
        [] { DrawMacro(100, 80, QStringLiteral("c0 U50 R180 D20 bd100 D20 L180 U50")); });
    vb::skipOnError([] { DrawMacro(107, 70, QStringLiteral("C1 U35 R157 D130 L157 U35")); });
    vb::skipOnError([this] { DrawResistorV(280, 50, QStringLiteral("1"), Green, R1); });
    vb::skipOnError([this] { DrawResistorV(280, 100, QStringLiteral("2"), Green, R2); });
    vb::skipOnError([] { PrintText(130, 40, QStringLiteral("I"), Blue, 8, Plain, Plain); });
    vb::skipOnError(
        [=] { PrintText(55, 86, QStringLiteral("Vin"), supplyColour, 8, Plain, Plain); });
}

void DcVoltage::DrawVoltageDivider() {
    drawCommonCircuit(Red);
    vb::skipOnError([] { DrawMacro(285, 105, QStringLiteral("c4 r70 bd65 l70")); });
    vb::skipOnError([this] {
        PrintText(45, 100, FormatVoltage(InputVoltage), Red, 8, Plain, Plain);
        PrintText(450, 30, QStringLiteral("Vin = ") + FormatVoltage(InputVoltage), Red, 8, Bold,
                  Plain);
    });
    const DividerResult divider = voltageDividerOutput(InputVoltage, R1, R2);
    const float total = divider.totalResistance;
    vb::skipOnError([&] {
        PrintText(450, 50, QStringLiteral("Total R = ") + FormatResistance(total), Green, 8, Bold,
                  Plain);
    });
    DividerCurrent = divider.current;
    vb::skipOnError([this] {
        const QString text = QStringLiteral("I = ") + FormatCurrent(DividerCurrent);
        PrintText(450, 70, text, Blue, 8, Bold, Plain);
        PrintText(130, 40, text, Blue, 8, Plain, Plain);
    });
    OutputVoltage = divider.outputVoltage;
    vb::skipOnError([this] {
        DrawVerticalLabelArrow(355, 170, 24, Red, 0, FormatVoltage(OutputVoltage), 0, -1);
        PrintText(450, 90, QStringLiteral("Vout = ") + FormatVoltage(OutputVoltage), Red, 8, Bold,
                  Plain);
    });
    vb::skipOnError([] {
        PrintText(0, 210, QStringLiteral("Vin = I ") + Times + QStringLiteral(" (R1 + R2)"), Red, 8,
                  Bold, Plain);
        PrintFraction(0, 240, 8, QStringLiteral("I"), Blue, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R1 + R2"), Bold);
        PrintFraction(0, 270, 8, QStringLiteral("Rtotal = R1 + R2 or "), Green, WithEquals,
                      QStringLiteral("V"), QStringLiteral("I"), Bold);
        PrintText(0, 300, QStringLiteral("Vout = I ") + Times + QStringLiteral(" R2"), Red, 8, Bold,
                  Plain);
    });

    useCalcbox();
    vb::skipOnError([&] {
        calcLine(10, 30,
                 QStringLiteral("Vin = ") + v(DividerCurrent) + QLatin1Char(' ') + Times +
                     QStringLiteral(" (") + v(R1) + QStringLiteral(" + ") + v(R2) +
                     QStringLiteral(") = ") + v(InputVoltage) + QStringLiteral(" = ") +
                     FormatVoltage(InputVoltage));
    });
    vb::skipOnError([&] {
        calcFraction(10, 60, QStringLiteral("I"), WithEquals, v(InputVoltage),
                     v(R1) + QStringLiteral(" + ") + v(R2),
                     QStringLiteral("= ") + v(DividerCurrent) + QStringLiteral(" = ") +
                         FormatCurrent(DividerCurrent));
    });
    vb::skipOnError([&] {
        calcFraction(10, 90,
                     QStringLiteral("Rtotal = ") + v(R1) + QStringLiteral(" + ") + v(R2) +
                         QStringLiteral(" or "),
                     WithEquals, v(InputVoltage), v(DividerCurrent),
                     QStringLiteral("= ") + v(total) + QStringLiteral(" = ") +
                         FormatResistance(total));
    });
    vb::skipOnError([&] {
        calcLine(10, 120,
                 QStringLiteral("Vout = ") + v(DividerCurrent) + QLatin1Char(' ') + Times +
                     QLatin1Char(' ') + v(R2) + QStringLiteral(" = ") + v(OutputVoltage) +
                     QStringLiteral(" = ") + FormatVoltage(OutputVoltage));
    });
}

void DcVoltage::DrawLoadedVoltageDivider() {
    drawCommonCircuit(LightRed);
    vb::skipOnError([] {
        DrawMacro(280, 105, QStringLiteral("c0 r70 bd65 l70"));
        DrawDot(280, 105, Black);
        DrawDot(280, 170, Black);
    });
    vb::skipOnError([] {
        PrintFraction(0, 205, 8, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '), LightRed,
                      Plain, QStringLiteral("R2"), QStringLiteral("R1 + R2"), Bold);
    });
    OutputVoltage = R2 / (R2 + R1) * InputVoltage;
    vb::skipOnError(
        [this] { PrintText(45, 100, FormatVoltage(InputVoltage), LightRed, 8, Plain, Plain); });
    DividerCurrent = InputVoltage / (R1 + R2);
    QString outputLabel = QStringLiteral("Vout = ");

    useCalcbox();
    vb::skipOnError([this] { Calcbox->SetHeight(148); });
    vb::skipOnError([this] {
        calcLine(5, 15, QStringLiteral("Unloaded output."));
        calcFraction(80, 40,
                     QStringLiteral("Vout = ") + v(InputVoltage) + QLatin1Char(' ') + Times +
                         QLatin1Char(' '),
                     Plain, v(R2), v(R1) + QStringLiteral(" + ") + v(R2),
                     QStringLiteral("= ") + v(OutputVoltage) + QStringLiteral(" = ") +
                         FormatVoltage(OutputVoltage));
    });
    CurrentPicture = Picture1;
    YScale = DrawingYScale;
    XOffset = 60;

    if (LoadConnected == -1) {
        LoadParallel = parallelPair(R2, LoadResistance);
        OutputVoltage = LoadParallel / (LoadParallel + R1) * InputVoltage;
        outputLabel = QStringLiteral("Loaded Vout = ");
        DividerCurrent = InputVoltage / (LoadParallel + R1);
        drawLoad();
        printLoadedCalculation();
    }

    YScale = DrawingYScale;
    XOffset = 60;
    vb::skipOnError([this] {
        PrintText(130, 40, QStringLiteral("I = ") + FormatCurrent(DividerCurrent), Blue, 8, Plain,
                  Plain);
    });
    vb::skipOnError([&] {
        DrawVerticalLabelArrow(345, 170, 24, LightRed, 0, FormatVoltage(OutputVoltage), 0, -1);
        PrintText(400, 40, outputLabel + FormatVoltage(OutputVoltage), LightRed, 8, Bold, Plain);
    });
}

void DcVoltage::drawLoad() {
    vb::skipOnError([this] {
        PrintText(400, 80,
                  QStringLiteral("R2 ") + Bars + QStringLiteral(" Load = ") +
                      FormatResistance(LoadParallel),
                  Black, 8, Bold, Plain);
    });
    vb::skipOnError([] {
        PrintText(0, 230, QStringLiteral("Effect of connecting"), Black, 8, Bold, Plain);
        PrintText(0, 245, QStringLiteral("a load across R2."), Black, 8, Bold, Plain);
    });
    vb::skipOnError([] {
        PrintFraction(0, 270, 8, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '), LightRed,
                      Plain, QStringLiteral("R2 ") + Bars + QStringLiteral(" Load"),
                      QStringLiteral("R1 + (R2 ") + Bars + QStringLiteral(" Load)"), Bold);
        PrintText(20, 295, QStringLiteral("'") + Bars + QStringLiteral("' means in parallel."),
                  Brown, 8, Plain, Plain);
    });
    vb::skipOnError([] { DrawMacro(280, 105, QStringLiteral("c0 r150 d5 bd55 d5 l150")); });
    vb::skipOnError(
        [this] { DrawResistorV(430, 110, QStringLiteral("Load"), Green, LoadResistance); });
    vb::skipOnError([this] {
        PrintText(400, 60, QStringLiteral("Load = ") + FormatResistance(LoadResistance), Green, 8,
                  Bold, Plain);
    });
}

void DcVoltage::printLoadedCalculation() {
    useCalcbox();
    vb::skipOnError([this] {
        calcLine(5, 65, QStringLiteral("Loaded output."));
        calcFraction(80, 90,
                     QStringLiteral("Vout = ") + v(InputVoltage) + QLatin1Char(' ') + Times +
                         QLatin1Char(' '),
                     Plain, v(LoadParallel), v(R1) + QStringLiteral(" + ") + v(LoadParallel),
                     QStringLiteral("= ") + v(OutputVoltage) + QStringLiteral(" = ") +
                         FormatVoltage(OutputVoltage));
    });
    CurrentPicture = Picture1;
}

KORVANE_WINDOW_FACTORY(DcVoltage)
