// The DC voltage topic window: its sub-topic table, the divider drawings and their worked
// lines.
#include "topics/electrical_fundamentals/DcVoltage.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/values/vb_error.h"
#include "topics/electrical_fundamentals/DcVoltageNotes.h"
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include <algorithm>

// Both sub-topics read the same values, so the plain divider and the loaded one describe the same
// circuit; only the second adds the load and the button. Each draw procedure works out its results
// afresh from those values.
DcVoltage::DcVoltage()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DC VOLTAGE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .triggers = 3}) {
    const QString addLoad = QStringLiteral("Add Load");
    // Each shown list has one entry for each of the three triggers. The first sub-topic hides them
    // all, and the second shows just the first one, whose caption then comes from loadCaptions.
    setSubTopics({
        {.heading = QStringLiteral("Voltage Divider."),
         .draw = procedure(&DcVoltage::DrawVoltageDivider),
         .values = {{QStringLiteral("Vin"), Quantity::PositiveVoltage, values.InputVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, values.R1},
                    {QStringLiteral("R2"), Quantity::Resistance, values.R2}},
         .triggers = {.shown = {false, false, false}, .captions = {addLoad}},
         .notes = DcVoltageNotes::VoltageDivider,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Loading a Voltage Divider."),
         .draw = procedure(&DcVoltage::DrawLoadedVoltageDivider),
         .values = {{QStringLiteral("Vin"), Quantity::PositiveVoltage, values.InputVoltage},
                    {QStringLiteral("R1"), Quantity::Resistance, values.R1},
                    {QStringLiteral("R2"), Quantity::Resistance, values.R2},
                    {QStringLiteral("Load"), Quantity::Resistance, values.LoadResistance}},
         .triggers = {.shown = {true, false, false}, .captions = {addLoad}},
         .triggerCaptions = procedure(&DcVoltage::loadCaptions),
         .notes = DcVoltageNotes::LoadedDivider,
         .trigger = procedure(&DcVoltage::toggleLoad)},
    });
}

// The load button connects and disconnects the load; the calculator, should it be open,
// is put away.
void DcVoltage::toggleLoad(int) {
    HideSharedWindow(QStringLiteral("CalcForm"));
    // Keep this to 0 and -1. The drawing tests for exactly -1 while the caption tests for anything
    // but 0, so another value would offer "Remove Load" with no load drawn.
    values.LoadConnected = values.LoadConnected == 0 ? -1 : 0;
}

// The single entry belongs to the first trigger, the only one the loaded sub-topic shows.
QStringList DcVoltage::loadCaptions() const {
    return {values.LoadConnected != 0 ? QStringLiteral("Remove Load") : QStringLiteral("Add Load")};
}

namespace {

// Where the output arrow beside R2 stands: at usualX, or right of R2's value when that is
// printed too wide for the room, so that neither the arrow nor its wire crosses the value.
std::int16_t outputArrowX(std::int16_t usualX, float r2) {
    // Must equal the x at which drawCommonCircuit stands R2, or the width test measures from the
    // wrong place.
    constexpr int R2X = 280;
    constexpr int ValueOffset = 11; // from the standing resistor's axis to its value
    constexpr int Gap = 6;
    constexpr std::int16_t SymbolLabelSize = 7;
    const int valueEnd = R2X + ValueOffset +
                         draw::textWidth(FormatResistance(r2), plainText(Black, SymbolLabelSize));
    // With the usual x at 355, a value up to 58 wide leaves the arrow alone; one 60 wide ends at
    // 351 and moves the arrow to 357.
    return static_cast<std::int16_t>(std::max<int>(usualX, valueEnd + Gap));
}

// The supply's voltage under "Vin", left of the battery at x 100: from x 45, or ending a gap
// before the battery's long plates when it is too long for that room.
void printSupplyVoltage(float voltage, std::int32_t colour) {
    constexpr int PlatesLeft = 100 - 13;
    constexpr int Gap = 4;
    const QString text = FormatVoltage(voltage);
    const TextStyle style = plainText(colour);
    // The text must end by x 83, so anything up to 38 wide starts at 45, while a text 50 wide
    // starts at 33.
    const int x = std::min(45, PlatesLeft - Gap - draw::textWidth(text, style));
    draw::text(static_cast<std::int16_t>(x), 100, text, style);
}

} // namespace

// Draws what both sub-topics share and leaves out everything that depends on the load: the output
// wires, the arrow and the current's value. The callers add those afterwards.
void DcVoltage::drawCommonCircuit(std::int32_t supplyColour) {
    draw::step(DrawBattery, 100, 75, 4, -1);
    // The outer wire leaves two openings: y 50 to 150 on the right for the two resistors, each 50
    // high, and y 80 to 120 on the left for the battery. Moving a symbol means changing these
    // lengths too.
    draw::macro(100, 80, QStringLiteral("c0 U50 R180 D20 bd100 D20 L180 U50"));
    draw::macro(107, 70, QStringLiteral("C1 U35 R157 D130 L157 U35"));
    draw::step(DrawResistorV, 280, 50, QStringLiteral("1"), Green, values.R1);
    draw::step(DrawResistorV, 280, 100, QStringLiteral("2"), Green, values.R2);
    // The current's label is written by each sub-topic with its value: a bare "I" here would be
    // printed over by it.
    draw::text(55, 86, QStringLiteral("Vin"), plainText(supplyColour));
}

// Draws the circuit and its results on the main picture first and fills the calculation box last,
// because useCalcbox redirects whatever is drawn after it. Nothing follows for the main picture,
// so the target is not switched back here.
void DcVoltage::DrawVoltageDivider() {
    drawCommonCircuit(Red);
    const std::int16_t arrowX = outputArrowX(355, values.R2);
    // Two output wires, at y 105 and 170, run from R2's ends to the arrow; their length follows
    // arrowX, 70 at the usual 355.
    draw::macro(285, 105, QStringLiteral("c4 r%1 bd65 l%1").arg(arrowX - 285));
    printSupplyVoltage(values.InputVoltage, Red);
    draw::text(450, 30, QStringLiteral("Vin = ") + FormatVoltage(values.InputVoltage),
               boldText(Red));
    // With the defaults of 30 V, 10000 and 4700 ohms, the total is 14700 ohms, the current about
    // 2.04 mA and the output about 9.59 V.
    const DividerResult divider = voltageDividerOutput(values.InputVoltage, values.R1, values.R2);
    draw::text(450, 50, QStringLiteral("Total R = ") + FormatResistance(divider.totalResistance),
               boldText(Green));
    const QString current = QStringLiteral("I = ") + FormatCurrent(divider.current);
    draw::text(450, 70, current, boldText(Blue));
    // This is the current label that drawCommonCircuit leaves to its callers.
    draw::text(130, 40, current, plainText(Blue));
    const QString output = FormatVoltage(divider.outputVoltage);
    draw::step(DrawVerticalLabelArrow, arrowX, 170, 24, Red, 0, output, 0, -1);
    draw::text(450, 90, QStringLiteral("Vout = ") + output, boldText(Red));
    draw::text(0, 210, QStringLiteral("Vin = I ") + Times + QStringLiteral(" (R1 + R2)"),
               boldText(Red));
    draw::fraction(0, 240, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R1 + R2"),
                   boldText(Blue));
    draw::fraction(0, 270, QStringLiteral("Rtotal = R1 + R2 or "), QStringLiteral("V"),
                   QStringLiteral("I"), boldText(Green));
    draw::text(0, 300, QStringLiteral("Vout = I ") + Times + QStringLiteral(" R2"), boldText(Red));

    useCalcbox();
    const DividerWorkedLines lines =
        voltageDividerWorkedLines(values.InputVoltage, values.R1, values.R2);
    draw::workedLine(10, 30, lines.supply, CalculationText);
    draw::workedLine(10, 60, lines.current, CalculationText);
    draw::workedLine(10, 90, lines.total, CalculationText);
    draw::workedLine(10, 120, lines.output, CalculationText);
}

// Starts from the unloaded results and, when the load is connected, replaces them before the
// current, the arrow and the output are printed. Those three come last so that each appears once,
// with the value that applies. The unloaded working stays in the calculation box either way, for
// comparison.
void DcVoltage::DrawLoadedVoltageDivider() {
    const float Vin = values.InputVoltage;
    drawCommonCircuit(LightRed);
    const std::int16_t arrowX = outputArrowX(345, values.R2);
    draw::macro(280, 105, QStringLiteral("c0 r%1 bd65 l%1").arg(arrowX + 5 - 280));
    draw::dot(280, 105, Black);
    draw::dot(280, 170, Black);
    draw::fraction(0, 205, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '),
                   QStringLiteral("R2"), QStringLiteral("R1 + R2"), boldText(LightRed),
                   draw::Equals::Hidden);
    double outputVoltage = unloadedOutputVoltage(Vin, values.R1, values.R2);
    printSupplyVoltage(Vin, LightRed);
    double current = voltageDividerOutput(Vin, values.R1, values.R2).current;
    QString outputLabel = QStringLiteral("Vout = ");

    useCalcbox();
    // A failure to set the height is passed over, so the drawing carries on.
    vb::skipOnError([this] { Calcbox->SetHeight(148); });
    draw::text(5, 15, QStringLiteral("Unloaded output."), CalculationText);
    const WorkedLine unloaded = unloadedOutputLine(Vin, values.R1, values.R2);
    draw::fraction(80, 40, unloaded.label, unloaded.numerator, unloaded.denominator,
                   CalculationText, draw::Equals::Hidden);
    // Placed 10 beyond the item drawn last, so it must directly follow its fraction.
    draw::text(draw::afterLast(10), 40, unloaded.text, CalculationText);
    // Back from the calculation box to the main picture: target, scale and offset all have to be
    // restored, or the remaining items would land in the wrong place or at the wrong scale.
    CurrentPicture = Picture1;
    YScale = DrawingYScale;
    XOffset = drawingXOffset();

    if (values.LoadConnected == -1) {
        // With the defaults, 4700 ohms in parallel with the 10000 ohm load makes about 3197 ohms,
        // so the output drops from 9.59 V to about 7.27 V and the current rises from 2.04 to about
        // 2.27 mA.
        const DividerResult loaded =
            loadedVoltageDividerOutput(Vin, values.R1, values.R2, values.LoadResistance);
        outputVoltage = loaded.outputVoltage;
        outputLabel = QStringLiteral("Loaded Vout = ");
        current = loaded.current;
        // The load stands right of the output arrow's label.
        constexpr int Gap = 6;
        constexpr int BodyHalfWidth = 8;
        // With the arrow at 345, the load stays at 430 until the label is wider than 71, then
        // moves right with it.
        const int labelEnd =
            arrowX + draw::textWidth(FormatVoltage(outputVoltage), plainText(LightRed));
        drawLoad(parallelPair(values.R2, values.LoadResistance),
                 static_cast<std::int16_t>(std::max(430, labelEnd + Gap + BodyHalfWidth)));
        printLoadedCalculation();
        // printLoadedCalculation puts back only the target picture, so scale and offset are
        // restored here before the final labels.
        YScale = DrawingYScale;
        XOffset = drawingXOffset();
    }

    draw::text(130, 40, QStringLiteral("I = ") + FormatCurrent(current), plainText(Blue));
    draw::step(DrawVerticalLabelArrow, arrowX, 170, 24, LightRed, 0, FormatVoltage(outputVoltage),
               0, -1);
    draw::text(400, 40, outputLabel + FormatVoltage(outputVoltage), boldText(LightRed));
}

// loadParallel is used only for the printed resistance; the caller works it out. loadX sets both
// the resistor's place and the length of its wires.
void DcVoltage::drawLoad(float loadParallel, std::int16_t loadX) {
    const QString parallelLoad = QStringLiteral("R2 ") + ParallelBars + QStringLiteral(" Load");
    draw::text(400, 80, parallelLoad + QStringLiteral(" = ") + FormatResistance(loadParallel),
               boldText(Black));
    draw::text(0, 230, QStringLiteral("Effect of connecting"), boldText(Black));
    draw::text(0, 245, QStringLiteral("a load across R2."), boldText(Black));
    draw::fraction(0, 270, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '), parallelLoad,
                   QStringLiteral("R1 + (") + parallelLoad + QLatin1Char(')'), boldText(LightRed),
                   draw::Equals::Hidden);
    draw::text(20, 295, QLatin1Char('\'') + ParallelBars + QStringLiteral("' means in parallel."),
               plainText(Brown));
    // The wires leave R2's top at y 105, drop 5 to the resistor, skip 55 for its body and drop 5
    // more, which brings them to y 170, level with the lower dot.
    draw::macro(280, 105, QStringLiteral("c0 r%1 d5 bd55 d5 l%1").arg(loadX - 280));
    draw::step(DrawResistorV, loadX, 110, QStringLiteral("Load"), Green, values.LoadResistance);
    draw::text(400, 60, QStringLiteral("Load = ") + FormatResistance(values.LoadResistance),
               boldText(Green));
}

// Writes the loaded working 50 below the unloaded one, so both can be read together. It leaves the
// scale and offset of the calculation box in force for the caller to reset.
void DcVoltage::printLoadedCalculation() {
    useCalcbox();
    draw::text(5, 65, QStringLiteral("Loaded output."), CalculationText);
    const WorkedLine loaded =
        loadedOutputLine(values.InputVoltage, values.R1, values.R2, values.LoadResistance);
    draw::fraction(80, 90, loaded.label, loaded.numerator, loaded.denominator, CalculationText,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 90, loaded.text, CalculationText);
    CurrentPicture = Picture1;
}

KORVANE_WINDOW_FACTORY(DcVoltage)
