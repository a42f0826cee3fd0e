// The basic electronics topic window: its sub-topic table, the lamp circuits, the variable
// resistor and its slider, and the signed-value pictures.
#include "topics/electrical_fundamentals/BasicElectronics.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/unit_format.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/meter_symbols.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/BasicElectronicsNotes.h"
#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The slider of the variable resistor and its labels on the value panel, in twips.
const SliderPanel::Layout WiperLayout{.slider = {7320, 480, 3015, 375},
                                      .name = {7560, 240, 615, 255},
                                      .reading = {8520, 120, 1215, 375}};

// The track the variable-resistance sub-topic starts with, in ohms.
constexpr float StartingTrack = 16000;

} // namespace

// Sets up the window, the slider panel and then the table that drives everything else: each entry
// ties a heading to its drawing procedure, the fields the user can edit and its notes. The drawing
// procedures take no arguments and read the numbers from the values member, so an entry has to
// name the same fields its procedure reads.
BasicElectronics::BasicElectronics()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("BASIC ELECTRONICS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .xOffset = 75})
    , wiper(*this, {.layout = WiperLayout,
                    .name = QStringLiteral("VR1"),
                    .reading = FormatResistance(0),
                    .dragReading = FormatResistance,
                    .pressed = procedure(&BasicElectronics::hideNotes)}) {
    using Q = Quantity;
    using namespace BasicElectronicsNotes;
    // Several sub-topics share fields. The two lamp circuits read the same battery voltage and R1,
    // the variable resistor uses that R1 as its track, and the signed-value pictures share V1, V2,
    // I1 and I2. A number changed for one is therefore what the others draw too. The series
    // resistors and the variable resistor's supply have fields of their own.
    Values& v = values;
    setSubTopics({
        {.heading = QStringLiteral("Finding Circuit Voltages."),
         .draw = procedure(&BasicElectronics::DrawCircuitVoltages),
         .values = {{QStringLiteral("Battery Voltage"), Q::PositiveVoltage, v.BatteryVoltage},
                    {QStringLiteral("R1"), Q::Resistance, v.R1}},
         .notes = CircuitVoltages},
        {.heading = QStringLiteral("Measuring Voltage and Current."),
         .draw = procedure(&BasicElectronics::DrawMeasuringCircuit),
         .values = {{QStringLiteral("Battery V"), Q::PositiveVoltage, v.BatteryVoltage, nullptr,
                     InputLimit{20, -1}},
                    {QStringLiteral("R1"), Q::Resistance, v.R1}},
         .notes = MeasuringCircuit},
        {.heading = QStringLiteral("Variable Resistance."),
         .draw = procedure(&BasicElectronics::DrawVariableResistance),
         .values = {{QStringLiteral("Battery Voltage"), Q::PositiveVoltage, v.SupplyVoltage},
                    {QStringLiteral("VR1"), Q::Resistance, v.R1, nullptr, InputLimit{1000, 0}}},
         .controls = {SliderPanel::Group},
         .notes = VariableResistance,
         .xOffset = 0,
         .setUp = procedure(&BasicElectronics::setUpVariableResistance)},
        {.heading = QStringLiteral("Adding Positive Values."),
         .draw = procedure(&BasicElectronics::DrawAddingPositive),
         .values = {{QStringLiteral("R1"), Q::Resistance, v.SeriesR1},
                    {QStringLiteral("R2"), Q::Resistance, v.SeriesR2},
                    {QStringLiteral("R3"), Q::Resistance, v.SeriesR3}},
         .notes = AddingPositive},
        {.heading = QStringLiteral("Adding Negative Values."),
         .draw = procedure(&BasicElectronics::DrawAddingNegative),
         .values = {{QStringLiteral("I1"), Q::Current, v.I1},
                    {QStringLiteral("I2"), Q::Current, v.I2},
                    {QStringLiteral("I3"), Q::Current, v.I3}},
         .notes = AddingNegative},
        {.heading = QStringLiteral("Adding Signed Values."),
         .draw = procedure(&BasicElectronics::DrawAddingSigned),
         .values = {{QStringLiteral("V1"), Q::Voltage, v.V1},
                    {QStringLiteral("V2"), Q::Voltage, v.V2}},
         .notes = AddingSigned,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Algebraic Addition of Currents."),
         .draw = procedure(&BasicElectronics::DrawAlgebraicCurrents),
         .values = {{QStringLiteral("I1"), Q::Current, v.I1},
                    {QStringLiteral("I2"), Q::Current, v.I2}},
         .notes = AlgebraicCurrents},
        {.heading = QStringLiteral("Subtracting Signed Voltages."),
         .draw = procedure(&BasicElectronics::DrawSubtractingVoltages),
         .values = {{QStringLiteral("V1"), Q::Voltage, v.V1},
                    {QStringLiteral("V2"), Q::Voltage, v.V2}},
         .notes = SubtractingVoltages},
        {.heading = QStringLiteral("Subtracting Negative Currents."),
         .draw = procedure(&BasicElectronics::DrawSubtractingCurrents),
         .values = {{QStringLiteral("I1"), Q::Current, v.I1},
                    {QStringLiteral("I2"), Q::Current, v.I2}},
         .notes = SubtractingCurrents},
    });
}

// The variable resistor starts with a long track, and both of its values are shown.
void BasicElectronics::setUpVariableResistance() {
    // R1 is also the resistor of the two lamp circuits, so after this they too draw 16000 ohms
    // until R1 is given another value.
    values.R1 = StartingTrack;
    // The sub-topic has two values, so the first two of the window's four pairs are shown.
    for (int i = 0; i < 2; ++i) {
        SelectButton[i].SetVisible(true);
        InputLabel[i].SetVisible(true);
    }
}

// A press on the slider clears the notes and calculations panels from the drawing.
void BasicElectronics::hideNotes() {
    HideSharedWindow(QStringLiteral("Theory"));
    HideSharedWindow(QStringLiteral("CalcForm"));
}

// ---- the lamp circuits ----

void BasicElectronics::DrawCircuitVoltages() {
    // One call to the model gives the current and both voltages, and each label below is formatted
    // from that result or from the entered values, so the diagram, the list and the arrows can't
    // disagree.
    const Values& v = values;
    const LampCircuit circuit = lampCircuit(v.BatteryVoltage, v.R1);

    draw::step(DrawBattery, 190, 140, 4, -1);
    // The pen leaves gaps where the symbols go. From the battery at (190, 140) it rises to y 90,
    // breaks from x 250 to 310 for the resistor, drops from x 370, breaks from y 148 to 173 for
    // the lamp and returns along y 232. Moving a symbol means moving its gap as well.
    draw::macro(190, 140, QStringLiteral("c0 U50 R60 br60 r60 D58 bd25 d59 L180 U50"));
    draw::step(DrawResistorH, 240, 90, QStringLiteral("1"), Green, v.R1);

    draw::text(240, 70, QStringLiteral("+"), boldText(LightRed));
    draw::text(300, 70, QStringLiteral("-"), boldText(LightRed));
    // Two upright ticks at x 225 and 325 mark the ends of the resistor's voltage arrow. The arrow
    // is given a length of 48 for the 100 units between them, so that argument counts about half
    // the span.
    draw::macro(225, 85, QStringLiteral("c12 u30 br100 d30"));
    draw::step(DrawHorizontalLabelArrow, 226, 55, 48, LightRed,
               FormatVoltage(circuit.resistorVoltage), True, 0);

    // Two lines lead out from the lamp's ends to x 435, where the lamp's voltage arrow stands
    // between y 120 and 200.
    draw::line(0, 375, 120, 0, 60, 0, Magenta);
    draw::line(0, 375, 200, 0, 60, 0, Magenta);
    draw::step(DrawVerticalLabelArrow, 435, 200, 32, Magenta, 0, FormatVoltage(circuit.lampVoltage),
               0, True);

    draw::step(DrawLamp, 370, 160, 14);
    draw::text(385, 130, QStringLiteral("+"), boldText(Magenta, 10));
    draw::text(385, 175, QStringLiteral("-"), boldText(Magenta, 10));

    draw::text(320, 250, QStringLiteral("Lamp resistance = ") + FormatResistance(LampResistance),
               boldText(LightBlue));
    draw::text(210, 155, FormatVoltage(v.BatteryVoltage), plainText(Red));
    const QString results[] = {QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage),
                               QStringLiteral("R1 = ") + FormatResistance(v.R1),
                               QStringLiteral("VR1 = ") + FormatVoltage(circuit.resistorVoltage),
                               QStringLiteral("V Lamp = ") + FormatVoltage(circuit.lampVoltage),
                               QStringLiteral("I = ") + FormatCurrent(circuit.current)};
    // Matched by position with the results above: the loop prints line i in colour i, so the two
    // lists must keep the same order and length.
    const std::int32_t colours[] = {Red, Green, LightRed, Magenta, Blue};
    // A huge or tiny value's long exponent form moves the whole column left.
    const std::int16_t column = draw::columnInside(500, results, boldText(Black));
    // The rows fall at y 10, 30, 50, 70 and 90, and all share the column worked out for the widest
    // need.
    for (int i = 0; i < 5; ++i)
        draw::text(column, static_cast<std::int16_t>(10 + 20 * i), results[i],
                   boldText(colours[i]));

    draw::fraction(-20, 255, QStringLiteral("I"), QStringLiteral("Battery Voltage"),
                   QStringLiteral("R1 + Lamp Resistance"), boldText(Blue));
    draw::text(-20, 280, QStringLiteral("VR1 = I ") + Times + QStringLiteral(" R1"),
               boldText(LightRed));
    draw::text(-20, 300, QStringLiteral("V Lamp = I ") + Times + QStringLiteral(" Lamp Resistance"),
               boldText(Magenta));

    // Each drawing procedure makes this call after its diagram and just before its worked text.
    // Steps that belong to the diagram have to stay above it.
    useCalcbox();
    // The worked text is built from the entered values, not from the circuit result above, so a
    // change to the model has to be made in both calculations.
    const QList<WorkedLine> lines = circuitVoltagesLines(v.BatteryVoltage, v.R1);
    draw::workedLines(10, 25, lines, CalculationText);
}

void BasicElectronics::DrawMeasuringCircuit() {
    const Values& v = values;
    draw::step(DrawBattery, 90, 110, 4, -1);
    // The same loop as in the first circuit, started at (90, 110), with one gap more: x 112 to 148
    // is left for the ammeter, a circle of radius 18 centred on x 130. The resistor's gap runs
    // from 175 to 235 and the lamp's from y 118 to 143.
    draw::macro(90, 110, QStringLiteral("c0 U50 R22 BR36 R27 br60 r35 D58 bd25 d59 L180 U50"));
    draw::step(DrawLamp, 270, 130, 14);

    draw::text(110, 30, QStringLiteral("Ammeter"), plainText(Black));
    draw::text(330, 85, QStringLiteral("Voltmeter"), plainText(Black));
    draw::circle(-3, 130, 60, 18, LightCyan);
    draw::text(125, 52, QStringLiteral("A"), boldText(Blue, 10));

    draw::text(120, 220, QStringLiteral("Lamp resistance = ") + FormatResistance(LampResistance),
               boldText(LightRed));
    draw::text(450, 80, QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage), boldText(Red));
    // Beside the battery, ending short of the lamp's name (from x 228); a long value goes on
    // the row under the name.
    const QString batteryLabel = QStringLiteral("V = ") + FormatVoltage(v.BatteryVoltage);
    // The label starts at x 125 and keeps 4 units clear, so a text wider than 99 units is moved
    // from y 125 down to y 140.
    const bool reachesLampName = 125 + draw::textWidth(batteryLabel, boldText(Red)) + 4 > 228;
    draw::text(125, reachesLampName ? 140 : 125, batteryLabel, boldText(Red));
    draw::step(DrawResistorH, 170, 60, QStringLiteral("1"), Green, v.R1);

    // This sub-topic has a circuit model of its own, separate from the one the first circuit uses,
    // and its worked lines are separate too. Both are given the same battery voltage and R1.
    const LampCircuit circuit = meteredLampCircuit(v.BatteryVoltage, v.R1);
    // The voltmeter across the lamp, its leads at the lamp's ends.
    DrawSideVoltmeter(275, 95, Red, FormatVoltage(circuit.lampVoltage), SideVoltmeterShape{});

    draw::text(450, 100, QStringLiteral("R1 = ") + FormatResistance(v.R1), boldText(Green));
    draw::text(450, 120, QStringLiteral("I = ") + FormatCurrent(circuit.current), boldText(Blue));

    draw::fraction(-20, 260, QStringLiteral("Current I"), QStringLiteral("Battery Voltage"),
                   QStringLiteral("R1 + Lamp Resistance."), boldText(Blue));
    draw::text(-20, 290,
               QStringLiteral("Voltage across lamp = I ") + Times +
                   QStringLiteral(" Lamp Resistance"),
               boldText(Red));

    useCalcbox();
    const QList<WorkedLine> lines = measuringCircuitLines(v.BatteryVoltage, v.R1);
    draw::workedLines(10, 25, lines, CalculationText, 30);
}

// ---- the variable resistor ----

void BasicElectronics::DrawVariableResistance() {
    const Values& v = values;
    draw::step(DrawBattery, 150, 110, 4, -1);
    // The resistor is drawn by hand, not with a symbol step: five slanting strokes about x 300,
    // from y 110 to 166 with its end leads. The wiper's line is set at y 138, the middle of that
    // height.
    draw::macro(300, 110,
                QStringLiteral("c0 d10 m-6,+6 m+12,+6 m-12,+6 m+12,+6 m-12,+6 m+6,+6 d10"));
    // The supply loop. It stops at y 114 and resumes at y 156 to leave the zigzag clear, and nr66
    // runs a branch along the bottom wire to x 366, reaching for the lower output terminal at x
    // 372 before the pen goes on from where it was.
    draw::macro(150, 110, QStringLiteral("c0 u20 r150 d24 bd42 d25 nr66 l150 u28"));
    draw::step(DrawVerticalLabelArrow, 210, 180, 37, Blue, True, FormatVoltage(v.SupplyVoltage), 0,
               True);
    draw::text(500, 20, QStringLiteral("Battery Voltage = ") + FormatVoltage(v.SupplyVoltage),
               boldText(Blue));

    draw::macro(308, 138, QStringLiteral("c0 r60"));
    draw::step(DrawArrowLeft, 308, 138, Black, 6);
    draw::dotLarge(372, 138, LightRed);
    draw::dotLarge(372, 180, LightRed);

    draw::text(265, 130, QStringLiteral("VR1"), plainText(Green));
    draw::text(305, 110, QStringLiteral("a"), plainText(Grey));
    draw::text(315, 123, QStringLiteral("b"), plainText(Grey));
    draw::text(305, 150, QStringLiteral("c"), plainText(Grey));

    // The slider spans the track in tenths; a track too long for it is left as it was.
    vb::skipOnError([&] {
        // A track of 16000 ohms gives a range of 16000 and a step of 1600. CLng raises an error
        // for a value outside the 32-bit range, and the call is then abandoned before the slider
        // is touched.
        wiper.fitRange(vb::CLng(static_cast<double>(v.R1)),
                       vb::CLng(static_cast<double>(v.R1) / 10));
    });
    draw::text(500, 40, QStringLiteral("VR1 = ") + FormatResistance(v.R1), boldText(Green));

    // Read after the range has been fitted, so that the position belongs to the track now in use.
    // Reading it earlier could pair an old position with a new track.
    const float position = static_cast<float>(wiper.slider().Value());
    // A failure to set the caption is passed over, and the rest of the picture is still drawn.
    vb::skipOnError([&] { wiper.reading().SetCaption(FormatResistance(position)); });
    draw::text(500, 60, QStringLiteral("VR1 slider position = ") + FormatResistance(position),
               boldText(LightBlue));

    // Follows the formula printed lower down, the supply divided by the track and multiplied by
    // the position: 12 V across 16000 ohms with the slider at 4000 gives 3 V.
    const float output = wiperVoltage(v.SupplyVoltage, v.R1, position);
    draw::step(DrawVerticalLabelArrow, 372, 176, 10, LightRed, True, FormatVoltage(output), 0,
               True);
    draw::text(500, 80, QStringLiteral("Voltage output = ") + FormatVoltage(output),
               boldText(LightRed));

    draw::workedLine(20, 285,
                     {.label = QStringLiteral("Voltage Output"),
                      .numerator = QStringLiteral("Battery Voltage"),
                      .denominator = QStringLiteral("Resistance VR1"),
                      .text = QLatin1Char(' ') + Times + QStringLiteral(" Slider position VR1.")},
                     boldText(LightRed));

    useCalcbox();
    // Takes the same three numbers as the output voltage above, so the worked line matches the
    // value on the diagram.
    draw::workedLine(10, 25, wiperVoltageLine(v.SupplyVoltage, v.R1, position), CalculationText);
}

// ---- signed values ----

void BasicElectronics::DrawAddingPositive() {
    const Values& v = values;
    // Three symbols in a row at x 100, 170 and 240. Each value is printed with its symbol and
    // again in the list on the right, in the same colour.
    draw::step(DrawResistorH, 100, 100, QStringLiteral("1"), Green, v.SeriesR1);
    draw::text(400, 60, QStringLiteral("R1 = ") + FormatResistance(v.SeriesR1), boldText(Green));
    draw::step(DrawResistorH, 170, 100, QStringLiteral("2"), LightBlue, v.SeriesR2);
    draw::text(400, 80, QStringLiteral("R2 = ") + FormatResistance(v.SeriesR2),
               boldText(LightBlue));
    draw::step(DrawResistorH, 240, 100, QStringLiteral("3"), LightRed, v.SeriesR3);
    // The end wires stand outside the values printed under R1 and R3, however long, with leads
    // out to them; the Rtotal arrow spans them.
    constexpr int Gap = 4;
    // Used to measure the values under the symbols, so it has to equal the size those labels are
    // printed in; otherwise the end wires would be placed for the wrong width.
    constexpr std::int16_t SymbolLabelSize = 7;
    const auto halfValue = [](float r) {
        return draw::textWidth(FormatResistance(r), plainText(Black, SymbolLabelSize)) / 2;
    };
    // The wire stays at x 99 while half the text is at most 34 units wide, counted from R1's
    // centre at 137. A half width of 50 moves it to 137 - 50 - 4 = 83.
    const auto left = static_cast<std::int16_t>(std::min(99, 137 - halfValue(v.SeriesR1) - Gap));
    // The same rule mirrored about R3's centre at 277: the wire stays at 309 up to a half width of
    // 28, and 50 moves it to 331.
    const auto right = static_cast<std::int16_t>(std::max(309, 277 + halfValue(v.SeriesR3) + Gap));
    // Draws both end wires in one run: down 55 at the left, a blank move across, up 55 at the
    // right. With the usual 99 and 309 the move is 210 units.
    draw::macro(left, 100, QStringLiteral("D55 bR%1 U55").arg(right - left));
    // A lead is needed when the wire has moved out, since the symbol's own end no longer reaches
    // it. The same holds on the right.
    if (left < 99)
        draw::line(0, left, 100, -1, 100, 100, Black);
    if (right > 309)
        draw::line(0, 310, 100, -1, right, 100, Black);
    draw::text(400, 100, QStringLiteral("R3 = ") + FormatResistance(v.SeriesR3),
               boldText(LightRed));
    // The length counts about half the span, so 103 serves for the usual 210 units and half the
    // extra width is added. With the wires at 83 and 331 the extra is 16 + 22, and the length
    // becomes 103 + 19 = 122.
    draw::step(DrawHorizontalLabelArrow, left, 155,
               static_cast<std::int16_t>(103 + (99 - left + right - 309) / 2), Red,
               QStringLiteral("Rtotal"), True, True);

    const float total = v.SeriesR1 + v.SeriesR2 + v.SeriesR3;
    draw::text(400, 140, QStringLiteral("Rtotal = ") + FormatResistance(total), boldText(Red));
    draw::text(-20, 240, QStringLiteral("Formula. Total = n1 + n2 + n3"), boldText(LightBlue));
    draw::text(-20, 260, QStringLiteral("Example. Rtotal = R1 + R2 + R3"), boldText(Red));

    useCalcbox();
    const QList<WorkedLine> lines = addingPositiveLines(v.SeriesR1, v.SeriesR2, v.SeriesR3);
    draw::workedLines(10, 25, lines, CalculationText);
}

void BasicElectronics::DrawAddingNegative() {
    const Values& v = values;
    // Draws the wire from x 100 to the junction at (150, 117) and from there three branches, at y
    // 97, 117 and 137, which end at x 250 under the arrowheads.
    draw::macro(100, 117, QStringLiteral("C1 R50 M+50,-20 R50 BD20 L100 M+50,+20 R50 "));
    for (const std::int16_t y : {97, 117, 137})
        draw::step(DrawArrowLeft, 250, y, Blue, 8);
    draw::step(DrawArrowLeft, 90, 117, Blue, 8);

    draw::text(100, 125, QStringLiteral("X"), plainText(Red));
    draw::text(280, 90, QStringLiteral("I1"), plainText(Blue));
    draw::text(280, 110, QStringLiteral("I2"), plainText(Blue));
    draw::text(280, 130, QStringLiteral("I3"), plainText(Blue));

    const float currents[] = {v.I1, v.I2, v.I3};
    // Prints each current twice: in the list at y 60, 80 and 100, and beside its branch at y 90,
    // 110 and 130. Both come from the same entry, so the order of the array sets which branch is
    // which.
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("I%1 = ").arg(k + 1);
        draw::text(400, static_cast<std::int16_t>(60 + 20 * k), name + FormatCurrent(currents[k]),
                   boldText(Blue));
        draw::text(320, static_cast<std::int16_t>(90 + 20 * k), FormatCurrent(currents[k]),
                   plainText(Blue));
    }

    const float total = v.I1 + v.I2 + v.I3;
    // The total and its name stand left of the arrowhead at x 90, however long the value.
    constexpr int Gap = 3;
    const QString totalText = FormatCurrent(-total);
    // A text up to 47 units wide starts at x 40. One of 60 units starts at 90 - 3 - 60 = 27 and so
    // ends at 87, just short of the arrowhead.
    const auto totalX = static_cast<std::int16_t>(
        std::min(40, 90 - Gap - draw::textWidth(totalText, plainText(Green))));
    draw::text(totalX, 95, QStringLiteral("Itotal"), plainText(Green));
    draw::text(totalX, 110, totalText, plainText(Green));
    draw::text(400, 140, QStringLiteral("Itotal = ") + FormatCurrent(-total), boldText(Green));

    draw::dot(151, 117, Blue);
    draw::macro(153, 123, QStringLiteral("c1 m+30,+30"));
    draw::text(135, 155, QStringLiteral("Current summing point"), plainText(Blue));

    draw::text(-20, 250, QStringLiteral("Formula. -Total = (-n1) + (-n2) + (-n3)"),
               boldText(Brown));
    draw::text(-20, 270, QStringLiteral("Example. -Itotal = (-I1) + (-I2) + (-I3)"), boldText(Red));

    useCalcbox();
    draw::workedLine(10, 25, addingNegativeLine(v.I1, v.I2, v.I3), CalculationText);
}

void BasicElectronics::DrawAddingSigned() {
    const Values& v = values;
    draw::line(0, 100, 50, 0, 0, 140, Black);
    draw::line(0, 100, 120, 0, 185, 0, Black);
    draw::text(68, 70, QStringLiteral("+V"), boldText(Grey, 10));
    draw::text(68, 160, QStringLiteral("-V"), boldText(Grey, 10));

    // The second half cycle's list shows the same three values with their signs turned, as an
    // alternating voltage reverses; nothing new is worked out for it.
    const float total = v.V1 + v.V2;
    draw::text(400, 55, QStringLiteral("First Half Cycle."), boldUnderlinedText(Black));
    draw::text(400, 75, QStringLiteral("v1 = ") + FormatVoltage(v.V1), boldText(LightRed));
    draw::text(400, 90, QStringLiteral("v2 = ") + FormatVoltage(v.V2), boldText(Magenta));
    draw::text(400, 105, QStringLiteral("vt = ") + FormatVoltage(total), boldText(Brown));
    draw::text(400, 120, QStringLiteral("Second Half Cycle."), boldUnderlinedText(Black));
    draw::text(400, 140, QStringLiteral("v1 = ") + FormatVoltage(-v.V1), boldText(LightRed));
    draw::text(400, 155, QStringLiteral("v2 = ") + FormatVoltage(-v.V2), boldText(Magenta));
    draw::text(400, 170, QStringLiteral("vt = ") + FormatVoltage(-total), boldText(Brown));

    // The value-entry dialog never gives a zero voltage, so the scale is always finite; the
    // waves are left out rather than drawn from a meaningless scale should that change.
    if (const std::optional<float> scale = magnitudeScale(v.V1, v.V2, 50)) {
        // All three waves use one scale, so at each point the total's height is the sum of the
        // other two. With V1 and V2 equal and opposite, the total is a flat line on the axis.
        const float amplitudes[] = {*scale * v.V1, *scale * v.V2, *scale * total};
        const std::int32_t colours[] = {LightRed, Magenta, Brown};
        float previousX = 0;
        float previousY[3] = {0, 0, 0};
        // Ninety steps of 4 degrees make one full cycle, and 2 units a step make it 180 units
        // wide, from x 100 to 280.
        for (int k = 1; k <= 90; ++k) {
            // The angle is negative because y grows downwards: a positive voltage then rises above
            // the axis at y 120 in the first half cycle and falls below it in the second.
            const double sine = vb::sinDegrees(-4 * k);
            const float x = static_cast<float>(2 * k);
            for (int wave = 0; wave < 3; ++wave) {
                const auto y = static_cast<float>(sine * amplitudes[wave]);
                // The -1 makes the end an absolute point; with 0 it would count from the start.
                // The waves begin at (100, 120), on the axis, because the previous values start at
                // 0.
                draw::line(0, 100 + previousX, 120 + previousY[wave], -1, 100 + x, 120 + y,
                           colours[wave]);
                previousY[wave] = y;
            }
            // Moved on after all three waves are drawn, since they share it. Updated inside the
            // inner loop, it would leave the second and third waves with upright strokes.
            previousX = x;
        }
    }

    draw::text(30, 250, QStringLiteral("Total = n1 + (-n2) or (-n1) + n2"), boldText(Green));
    draw::text(30, 270, QStringLiteral("Example. vt = v1 + (-v2) or (-v1) + v2"), boldText(Brown));

    useCalcbox();
    const QList<WorkedLine> lines = addingSignedLines(v.V1, v.V2);
    draw::workedLines(10, 25, lines, CalculationText);
}

void BasicElectronics::DrawAlgebraicCurrents() {
    const Values& v = values;
    draw::line(0, 100, 100, 0, 50, 0, Black);
    draw::line(0, 150, 80, 0, 100, 40, Cyan, QStringLiteral("BF"));
    draw::line(0, 150, 80, 0, 100, 40, Black, QStringLiteral("B"));
    draw::line(0, 250, 100, 0, 50, 0, Black);
    draw::text(195, 92, QStringLiteral("R"), boldText(White, 10));

    draw::text(300, 170, QStringLiteral("I1 = ") + FormatCurrent(v.I1), boldText(LightRed));
    draw::text(300, 190, QStringLiteral("I2 = ") + FormatCurrent(v.I2), boldText(LightBlue));

    // An arrow points the way its current flows: left for a negative current.
    const std::pair<float, std::int32_t> arrows[] = {{55, LightRed}, {145, LightBlue}};
    // Matched by position with the arrows list: entry k supplies the current, and the arrow's
    // height and colour come from the same place there.
    const float currents[] = {v.I1, v.I2};
    for (int k = 0; k < 2; ++k) {
        const float current = currents[k];
        const QString label = QStringLiteral("I%1 = ").arg(k + 1) + FormatCurrent(current);
        // The last two arguments are the left and right arrowheads, and exactly one of them is
        // set. A current of 0 is not below 0, so its arrow points right.
        draw::step(DrawHorizontalLabelArrow, 90, arrows[k].first, 110, arrows[k].second, label,
                   current < 0 ? True : 0, current < 0 ? 0 : True);
    }

    const float resultant = v.I1 + v.I2;
    // The size alone is shown, without a direction: 3 A and -5 A give 2 A.
    draw::text(300, 210,
               QStringLiteral("Current through R = ") + FormatCurrent(std::fabs(resultant)),
               boldText(Blue));
    draw::text(-20, 250, QStringLiteral("Total = I1 + I2"), boldText(Red));
    draw::text(-20, 270,
               QStringLiteral("I1 and I2 can have either positive or negative polarities."),
               plainText(Black));

    useCalcbox();
    draw::workedLine(10, 25, algebraicCurrentsLine(v.I1, v.I2), CalculationText);
}

void BasicElectronics::DrawSubtractingVoltages() {
    const Values& v = values;
    draw::text(60, 145, QStringLiteral("0V"), plainText(Black));
    draw::line(0, 100, 150, 0, 250, 0, Black);
    draw::text(370, 50, QStringLiteral("V1 = ") + FormatVoltage(v.V1), boldText(LightBlue));
    draw::text(370, 70, QStringLiteral("V2 = ") + FormatVoltage(v.V2), boldText(LightRed));

    // Without a scale the two levels, their labels and the arrow between them are all left out,
    // while the lists and the circuit on the right are still drawn.
    if (const std::optional<float> scale = magnitudeScale(v.V1, v.V2, 80)) {
        std::int16_t y1 = 0;
        std::int16_t y2 = 0;
        // Positive voltages lie above the 0V line at y 150, so the scaled value is subtracted. If
        // the conversion to a 16-bit number fails, the level keeps its starting y of 0 and drawing
        // goes on.
        vb::skipOnError([&] { y1 = vb::CInt(150 - *scale * v.V1); });
        vb::skipOnError([&] { y2 = vb::CInt(150 - *scale * v.V2); });
        draw::line(0, 100, y1, 0, 250, 0, LightBlue);
        draw::line(0, 100, y2, 0, 250, 0, LightRed);
        // Joins the two levels at x 330, within the lines' span of 100 to 350. Both heights are
        // absolute, which is why the -1 is given.
        draw::line(0, 330, y1, -1, 330, y2, Red);
        draw::step(DrawArrowUp, 330, y1, Red, 8);
        // A level on (or all but on) the 0V line is labelled at the line's other end, clear
        // of "0V". On the left a long level ends short of its line's start at x 100.
        const auto labelX = [](std::int16_t y, const QString& label) -> std::int16_t {
            constexpr int Gap = 4;
            // Takes in y 136 to 164. The label then starts at 355, just past the level line's end
            // at 350.
            if (std::abs(y - 150) < 15)
                return 355;
            // A text up to 66 units wide starts at x 30; one of 80 units starts at 100 - 4 - 80 =
            // 16.
            return static_cast<std::int16_t>(
                std::min(30, 100 - Gap - draw::textWidth(label, plainText(Black))));
        };
        const QString level1 = FormatVoltage(v.V1);
        const QString level2 = FormatVoltage(v.V2);
        draw::text(labelX(y1, level1), vb::CInt(y1 - 10), level1, plainText(LightBlue));
        draw::text(labelX(y2, level2), vb::CInt(y2 - 10), level2, plainText(LightRed));
    }

    // The size of the difference, whichever voltage is the larger: 5 V and -3 V give 8 V. It
    // serves both the list and the arrow beside the circuit.
    const float difference = std::fabs(v.V1 - v.V2);
    draw::text(370, 90, QStringLiteral("Potential Difference = ") + FormatVoltage(difference),
               boldText(Red));

    draw::step(DrawResistorV, 450, 170, QStringLiteral("1"), Black, 0);
    draw::step(DrawResistorV, 450, 230, QStringLiteral("2"), Black, 0);
    // The upright wire leaves two gaps of 47 units for the resistors. Between them, at y 227, nr30
    // draws the 0V tap to x 480 and brings the pen back; two of the dots mark that tap's ends.
    draw::macro(450, 150, QStringLiteral("c0 d20 bd47 d10 nr30 d10 bd47 d20"));
    const std::pair<std::int16_t, std::int16_t> dots[] = {
        {450, 150}, {450, 227}, {480, 227}, {450, 305}};
    for (const auto& [x, y] : dots)
        draw::dot(x, y, Black);
    draw::line(0, 455, 150, 0, 80, 0, Grey);
    draw::line(0, 455, 305, 0, 80, 0, Grey);
    draw::step(DrawVerticalLabelArrow, 520, 305, 70, Red, 0, FormatVoltage(difference), True, True);

    draw::text(460, 135, FormatVoltage(v.V1), plainText(LightBlue));
    draw::text(490, 220, QStringLiteral("0V"), plainText(Black));
    // V2 stands over the lower rail, left of the difference arrow at x 520; one too long for
    // that room stands under the rail.
    constexpr int ArrowGap = 4;
    const QString lowerLevel = FormatVoltage(v.V2);
    // A text of up to 56 units fits, since 460 + 56 + 4 = 520. It is then printed at y 293, above
    // the rail at 305; a longer one goes to y 308 below it.
    const bool besideArrow =
        460 + draw::textWidth(lowerLevel, plainText(LightRed)) + ArrowGap <= 520;
    draw::text(460, besideArrow ? 293 : 308, lowerLevel, plainText(LightRed));
    draw::text(30, 285, QStringLiteral("Total = n1 - (-n2)"), boldText(Red));
    draw::text(30, 300, QStringLiteral("Example. Vt = V1 - (-V2) Same as V1 + V2"), boldText(Red));

    useCalcbox();
    draw::workedLine(10, 25, subtractingVoltagesLine(v.V1, v.V2), CalculationText);
}

void BasicElectronics::DrawSubtractingCurrents() {
    const Values& v = values;
    draw::line(2, 195, 110, 0, 0, 40, Black);
    draw::line(0, 50, 150, 0, 300, 0, Black);
    draw::text(195, 155, QStringLiteral("0"), boldText(Black));
    draw::text(40, 155, QStringLiteral("-I"), boldText(Black));
    draw::text(350, 155, QStringLiteral("+I"), boldText(Black));

    // The sign is kept, unlike in the voltage picture, because the bar and the printed result show
    // direction: 2 A less -3 A gives 5 A, and -2 A less 3 A gives -5 A.
    const float result = v.I1 - v.I2;
    draw::text(400, 40, QStringLiteral("I1 = ") + FormatCurrent(v.I1), boldText(Red));
    draw::text(400, 60, QStringLiteral("I2 = ") + FormatCurrent(v.I2), boldText(LightRed));
    draw::text(400, 80, QStringLiteral("Result = ") + FormatCurrent(result), boldText(LightBlue));

    // With both currents 0 there is nothing to scale, and no bars are drawn.
    if (const std::optional<CurrentBars> bars = currentDifferenceBars(v.I1, v.I2)) {
        // The three bars start on the zero mark at x 195 and lie one under the other, 10 units
        // each. The width is an offset from the start, so a negative one runs left towards -I and
        // a positive one right towards +I.
        draw::line(0, 195, 110, 0, bars->first, 10, Red, QStringLiteral("BF"));
        draw::line(0, 195, 120, 0, bars->second, 10, LightRed, QStringLiteral("BF"));
        draw::line(0, 195, 130, 0, bars->difference, 10, LightBlue, QStringLiteral("BF"));
    }

    // The key's heights and colours repeat those of the three names printed beside it and the
    // colours of the bars, so a change of colour has to be made in all of these.
    const std::pair<std::int16_t, std::int32_t> keys[] = {
        {168, Red}, {183, LightRed}, {198, LightBlue}};
    for (const auto& [y, colour] : keys)
        draw::line(0, 250, y, 0, 10, 10, colour, QStringLiteral("BF"));
    draw::text(280, 168, QStringLiteral("-I1"), plainText(Red));
    draw::text(280, 183, QStringLiteral("-I2"), plainText(LightRed));
    draw::text(280, 198, QStringLiteral("It"), plainText(LightBlue));

    draw::text(-20, 270, QStringLiteral("Total = (-n1) - (-n2)"), boldText(LightBlue));
    draw::text(-20, 290, QStringLiteral("Example. It = (-I1) - (-I2). Same as (-I1) + I2"),
               boldText(LightBlue));

    useCalcbox();
    draw::workedLine(10, 25, subtractingCurrentsLine(v.I1, v.I2), CalculationText);
}

KORVANE_WINDOW_FACTORY(BasicElectronics)
