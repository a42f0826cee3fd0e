// The Ohm's law topic window: its sub-topic table, the circuit drawings with their graphs and
// value rules, the chart and the transposition of the formula.
#include "topics/electrical_fundamentals/OhmsLaw.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// Text flags, as values so that the printers do not write them back.
enum TextFlag : std::int16_t { Plain = 0, Bold = -1, Underlined = 1, WithEquals = -1 };

const QString Times = QStringLiteral("×");
const QString Micro = QStringLiteral("µ");

QString number(float value) {
    return FormatValue(value, 0);
}

// "a × b", the product as the worked lines write it.
QString product(const QString& a, const QString& b) {
    return a + QLatin1Char(' ') + Times + QLatin1Char(' ') + b;
}

// The x where the last text or fraction ended, in the caller's frame, as a whole unit.
std::int16_t endOfLast(double gap = 0) {
    return vb::CInt(TargetPicture().CurrentX() + gap);
}

// One axis or the sloping line of the small graph: drawn from the origin by (dx, dy), its
// one-letter label at labelX, labelY.
struct GraphLine {
    float dx, dy;
    std::int32_t lineColour;
    QString label;
    std::int32_t labelColour;
    std::int16_t labelX, labelY;
};

// What the three circuit sub-topics draw differently.
struct CircuitStyle {
    std::int16_t triangleMark; // 0 on V, 1 on I, 2 on R
    QString wiring;
    GraphLine horizontal, vertical, sloping;
    bool guideLines; // the dotted lines that read one point off the graph
    std::int16_t captionX;
    QStringList graphCaption;
};

const CircuitStyle& styleOf(OhmsLawUnknown unknown) {
    static const QString Wiring = QStringLiteral("U30 R120 D20 bd50 D20 L120 U28");
    static const CircuitStyle current{1,
                                      Wiring,
                                      {100, 0, Green, QStringLiteral("R"), Green, 155, 235},
                                      {0, -70, Red, QStringLiteral("V"), Red, 45, 155},
                                      {100, -70, Blue, QStringLiteral("I"), Blue, 155, 160},
                                      false,
                                      25,
                                      {QStringLiteral("Graph showing linear relationship"),
                                       QStringLiteral("of an increasing current as voltage"),
                                       QStringLiteral("rises, across any resistance.")}};
    static const CircuitStyle voltage{0,
                                      Wiring,
                                      {100, 0, Green, QStringLiteral("R"), Green, 155, 235},
                                      {0, -70, Blue, QStringLiteral("I"), Blue, 45, 155},
                                      {100, -70, Red, QStringLiteral("V"), Red, 155, 160},
                                      false,
                                      25,
                                      {QStringLiteral("Graph showing linear relationship"),
                                       QStringLiteral("of an increasing voltage as current"),
                                       QStringLiteral("rises, across any resistance.")}};
    static const CircuitStyle resistance{
        2,
        QStringLiteral("c0 ") + Wiring,
        {100, 0, Blue, QStringLiteral("I"), Blue, 155, 235},
        {0, -70, Grey, QStringLiteral("V"), Red, 45, 155},
        {100, -70, Green, QStringLiteral("R"), Green, 150, 160},
        true,
        5,
        {QStringLiteral("Graph showing how the voltage or current increases"),
         QStringLiteral("in proportion to the other across a fixed value resistor."),
         QStringLiteral("i.e. double the current and the voltage doubles."),
         QStringLiteral("Halve the voltage and and the current"),
         QStringLiteral("is reduced by the same amount.")}};
    switch (unknown) {
    case OhmsLawUnknown::Current:
        return current;
    case OhmsLawUnknown::Voltage:
        return voltage;
    case OhmsLawUnknown::Resistance:
        break;
    }
    return resistance;
}

constexpr float GraphOriginX = 50;
constexpr float GraphOriginY = 240;

void drawGraph(const CircuitStyle& style) {
    for (const GraphLine* line : {&style.horizontal, &style.vertical, &style.sloping}) {
        vb::skipOnError([&] {
            DrawLine(0, GraphOriginX, GraphOriginY, 0, line->dx, line->dy, line->lineColour, {});
            PrintText(line->labelX, line->labelY, line->label, line->labelColour, 8, Bold, Plain);
        });
    }
    if (style.guideLines) {
        vb::skipOnError([] {
            DrawLine(2, 50, 190, 0, 72, 0, ButtonFace, {});
            DrawLine(2, 122, 190, 0, 0, 50, ButtonFace, {});
        });
    }
    std::int16_t y = 250;
    for (const QString& line : style.graphCaption) {
        vb::skipOnError([&] { PrintText(style.captionX, y, line, Black, 8, Plain, Plain); });
        y += 10;
    }
}

// The rules for working in milli and micro units.
void printValueRules(OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current:
        PrintText(400, 150, QStringLiteral("Current Value Rules."), Blue, 8, Bold, Underlined);
        PrintFraction(400, 180, 8, QStringLiteral("Amps (A)"), Blue, WithEquals,
                      QStringLiteral("Volts"), QStringLiteral("Ohms"), Bold);
        PrintFraction(400, 210, 8, QStringLiteral("milliamps (mA)"), Blue, WithEquals,
                      QStringLiteral("millivolts (mV)"), QStringLiteral("Ohms"), Bold);
        PrintFraction(400, 240, 8, QStringLiteral("microamps (") + Micro + QStringLiteral("A)"),
                      Blue, WithEquals,
                      QStringLiteral("microvolts (") + Micro + QStringLiteral("V)"),
                      QStringLiteral("Ohms"), Bold);
        break;
    case OhmsLawUnknown::Voltage:
        PrintText(360, 150, QStringLiteral("Voltage Value Rules."), Red, 8, Bold, Underlined);
        PrintText(360, 180,
                  QStringLiteral("Volts (V) = Amps (A) ") + Times + QStringLiteral(" Ohms"), Red, 8,
                  Bold, Plain);
        PrintText(360, 210,
                  QStringLiteral("millivolts (mV) = milliamps (mA) ") + Times +
                      QStringLiteral(" Ohms"),
                  Red, 8, Bold, Plain);
        PrintText(360, 240,
                  QStringLiteral("microvolts (") + Micro + QStringLiteral("V) = microamps (") +
                      Micro + QStringLiteral("A) ") + Times + QStringLiteral(" Ohms"),
                  Red, 8, Bold, Plain);
        break;
    case OhmsLawUnknown::Resistance:
        PrintText(450, 150, QStringLiteral("Resistance Value Rules."), Green, 8, Bold, Underlined);
        PrintFraction(450, 180, 8, QStringLiteral("Ohms"), Green, WithEquals,
                      QStringLiteral("Volts"), QStringLiteral("Amps (A)"), Bold);
        PrintFraction(450, 210, 8, QStringLiteral("kOhms"), Green, WithEquals,
                      QStringLiteral("Volts"), QStringLiteral("milliAmps (mA)"), Bold);
        PrintFraction(450, 240, 8, QStringLiteral("Mohms"), Green, WithEquals,
                      QStringLiteral("Volts"),
                      QStringLiteral("microAmps (") + Micro + QStringLiteral("A)"), Bold);
        break;
    }
}

void printFormula(OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current:
        PrintFraction(360, 30, 10, QStringLiteral("I"), Blue, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R"), Bold);
        break;
    case OhmsLawUnknown::Voltage:
        PrintText(360, 30, QStringLiteral("V = I ") + Times + QStringLiteral(" R"), Red, 10, Bold,
                  Plain);
        break;
    case OhmsLawUnknown::Resistance:
        PrintFraction(360, 30, 10, QStringLiteral("R"), Green, WithEquals, QStringLiteral("V"),
                      QStringLiteral("I"), Bold);
        break;
    }
}

// A worked line at (x, y) in one colour: its fraction, then the rest of it after a gap.
void printWorkedLine(std::int16_t x, std::int16_t y, const WorkedLine& line, std::int32_t colour) {
    if (!line.hasFraction()) {
        PrintText(x, y, line.text, colour, 8, Plain, Plain);
        return;
    }
    PrintFraction(x, y, 8, line.label, colour, WithEquals, line.numerator, line.denominator, Plain);
    PrintText(endOfLast(10), y, line.text, colour, 8, Plain, Plain);
}

} // namespace

OhmsLaw::OhmsLaw()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("OHM'S LAW"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = AllToolbarBits,
                   .fillsChart = true}) {
    const QStringList circuitNotes{
        QStringLiteral(
            "A simple DC circuit consists of a source of EMF, such as a battery, connected by "
            "conductors to a load, here a resistor. The battery drives a current around the "
            "closed loop, and the size of that current is set by the voltage and the "
            "resistance."),
        QStringLiteral(
            "Using Ohm's Law the circuit voltage, current or resistance can be found when the "
            "other two are known. Cover the quantity you want in the formula triangle: what is "
            "left shows how to work it out, V over R for the current, I times R for the "
            "voltage and V over I for the resistance."),
        QStringLiteral(
            "The graph shows a linear relationship: across a fixed resistance, doubling the "
            "voltage doubles the current. The slope of the line is set by the resistance; a "
            "larger resistance gives a shallower line of current against voltage."),
        QStringLiteral(
            "The plot Window shows an accurate representation for your chosen values. Change "
            "the values with the buttons below the circuit and the plot is worked out again, "
            "one tenth of each quantity at a time.")};
    const QStringList transpositionNotes{
        QStringLiteral(
            "The subject of the equation is the variable standing alone on the left-hand side. "
            "In I = V/R the current is the subject; transposing the formula makes another "
            "variable the subject."),
        QStringLiteral(
            "Manipulation of the variables follows one rule: whatever is done to one side of "
            "the equals sign must be done to the other. Multiplying or dividing both sides by "
            "the same variable lets it cancel on one side and move to the other."),
        QStringLiteral(
            "The formulae shown are used every day to find the voltage across a resistor from "
            "the current through it, or the resistance that will pass a given current from a "
            "known supply."),
        QStringLiteral(
            "Practically all electronics formulae have to be transposed at some time. Practise "
            "on Ohm's law, where the answer can always be checked with the triangle, and the "
            "harder formulae will follow the same steps.")};

    const auto voltage = [this] {
        return ValuePair{QStringLiteral("V"), Quantity::PositiveVoltage, V, FormatVoltage};
    };
    const auto resistance = [this] {
        return ValuePair{QStringLiteral("R"), Quantity::Resistance, R, FormatResistance};
    };
    const auto current = [this] {
        return ValuePair{QStringLiteral("I"), Quantity::Current, I, FormatCurrent};
    };
    setSubTopics({
        {.heading = QStringLiteral("Current."),
         .drawFunction = [this] { DrawFindCurrent(); },
         .values = {voltage(), resistance()},
         .notes = circuitNotes},
        {.heading = QStringLiteral("Voltage."),
         .drawFunction = [this] { DrawFindVoltage(); },
         .values = {current(), resistance()},
         .notes = circuitNotes},
        {.heading = QStringLiteral("Resistance."),
         .drawFunction = [this] { DrawFindResistance(); },
         .values = {voltage(), current()},
         .notes = circuitNotes},
        {.heading = QStringLiteral("Formula Transformation."),
         .drawFunction = [this] { DrawFormulaTransformation(); },
         .values = {voltage(), resistance()},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = transpositionNotes,
         .calcboxHeight = 300},
    });
}

void OhmsLaw::resetValues() {
    R = 100;
    V = 125;
    I = 0.02f;
}

void OhmsLaw::DrawFindCurrent() {
    drawSolvedCircuit(OhmsLawUnknown::Current);
}

void OhmsLaw::DrawFindVoltage() {
    drawSolvedCircuit(OhmsLawUnknown::Voltage);
}

void OhmsLaw::DrawFindResistance() {
    drawSolvedCircuit(OhmsLawUnknown::Resistance);
}

// The circuit, its graph, rules and values, the worked line and the chart. Each step goes on
// after a failing one.
void OhmsLaw::drawSolvedCircuit(OhmsLawUnknown unknown) {
    const CircuitStyle& style = styleOf(unknown);
    vb::skipOnError([&] {
        DrawFormulaTriangle(550, 30, QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("R"),
                            Red, Blue, Green, style.triangleMark);
    });
    vb::skipOnError([&] {
        DrawBattery(130, 65, 3, -1);
        DrawMacro(130, 70, style.wiring);
        DrawResistorV(250, 55, QString(), Red, 0);
        DrawMacro(137, 60, QStringLiteral("C1 U15 R100 D79 L100 U15"));
    });
    drawGraph(style);
    vb::skipOnError([&] { printValueRules(unknown); });
    vb::skipOnError([&] { printFormula(unknown); });

    OhmsLawCircuit circuit{R, V, I};
    solveOhmsLaw(circuit, unknown);
    R = circuit.R;
    V = circuit.V;
    I = circuit.I;

    const QString vText = QStringLiteral("V = ") + FormatVoltage(V);
    const QString iText = QStringLiteral("I = ") + FormatCurrent(I);
    const QString rText = QStringLiteral("R = ") + FormatResistance(R);
    struct ValueText {
        const QString& text;
        std::int32_t colour;
    };
    const ValueText v{vText, Red}, i{iText, Blue}, r{rText, Green};
    const ValueText order[3][3] = {{v, r, i}, {i, r, v}, {v, i, r}};
    std::int16_t y = 60;
    for (const ValueText& value : order[static_cast<int>(unknown)]) {
        vb::skipOnError([&] { PrintText(360, y, value.text, value.colour, 10, Bold, Plain); });
        y += 20;
    }
    vb::skipOnError([&] {
        DrawResistorV(250, 55, QString(), Green, R);
        PrintText(150, 50, iText, Blue, 8, Plain, Plain);
        PrintText(160, 95, vText, Red, 8, Plain, Plain);
    });

    useCalcbox();
    vb::skipOnError(
        [&] { printWorkedLine(10, 30, ohmsLawWorkedLine(circuit, unknown), LightBlue); });
    vb::skipOnError([&] { drawChart(unknown); });
}

// The values above the chart and the ten-row table of the chart window.
void OhmsLaw::drawChart(OhmsLawUnknown unknown) {
    const std::optional<OhmsLawChart> chart = ohmsLawChart({R, V, I}, unknown);
    // A resistance worked out from no current is infinite: there is nothing to plot, and the
    // chart of earlier values must not stand in for it.
    if (!chart.has_value()) {
        UnloadSharedWindow(QStringLiteral("Plotform"));
        return;
    }
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    if (plotPicture == nullptr)
        return;
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    if (unknown == OhmsLawUnknown::Voltage)
        plotform->SetCaption(QStringLiteral("Plot Voltage across R."));

    // The strip above the chart is printed at the standard text size whatever the scaling.
    const float keptFontStep = FontStep;
    FontStep = 0;
    vb::skipOnError([&] {
        PrintText(100, 2, QStringLiteral("V = ") + FormatVoltage(V), Red, 8, Plain, Plain);
        PrintText(250, 2, QStringLiteral("I = ") + FormatCurrent(I), Blue, 8, Plain, Plain);
        PrintText(400, 2, QStringLiteral("R = ") + FormatResistance(R), Green, 8, Plain, Plain);
    });
    FontStep = keptFontStep;

    CurrentForm = plotform;
    fillChart(*chart);
}

// The chart window's table: rows 0 to 9, column 1 the row label, column 2 the value; column 0
// stays empty. The chart is told 9 rows and 2 columns.
void OhmsLaw::fillChart(const OhmsLawChart& chart) {
    vb::ChartTable table;
    for (int k = 0; k < OhmsLawChartRows; ++k)
        table.append({QVariant(), chart.rowLabels[k], chart.values[k]});
    const std::vector<std::int16_t> seriesColours{static_cast<std::int16_t>(chart.colour), 0};
    SetupChart(table, seriesColours, 9, 2, chart.rowTitle, chart.unit);
}

void OhmsLaw::DrawFormulaTransformation() {
    drawFirstTransposition();
    vb::skipOnError([] { DrawLine(12, -30, 170, 0, 620, 0, Green, {}); });
    drawSecondTransposition();
    useCalcbox();
    printTranspositionCalculations();
}

// Example 1: from I = V/R to V = I x R, a step to a line with its remark.
void OhmsLaw::drawFirstTransposition() {
    for (int step = 1; step <= 5; ++step) {
        vb::skipOnError([&] {
            PrintText(50, static_cast<std::int16_t>(30 * step + 2),
                      number(static_cast<float>(step)) + QStringLiteral(")."), Grey, 8, Plain,
                      Plain);
        });
    }
    for (int step = 1; step <= 3; ++step) {
        vb::skipOnError([&] {
            PrintText(50, static_cast<std::int16_t>(180 + 30 * step + 2),
                      number(static_cast<float>(step)) + QStringLiteral(")."), Grey, 8, Plain,
                      Plain);
        });
    }
    vb::skipOnError([] {
        PrintText(20, 5, QStringLiteral("Example 1. Transpose the formula to make V the subject."),
                  Blue, 8, Bold, Plain);
    });
    const auto remark = [](std::int16_t y, const QString& text) {
        vb::skipOnError([&] { PrintText(275, y, text, Black, 8, Plain, Plain); });
    };
    vb::skipOnError([] {
        PrintFraction(100, 30, 10, QStringLiteral("I"), LightRed, WithEquals, QStringLiteral("V"),
                      QStringLiteral("R"), Bold);
    });
    const auto multiplied = [](std::int16_t y, std::int32_t colour) {
        vb::skipOnError([&] {
            PrintText(100, y, QStringLiteral("I ") + Times + QStringLiteral(" R = "), colour, 10,
                      Bold, Plain);
            PrintFraction(endOfLast(), y, 10, QString(), colour, 0, QStringLiteral("V"),
                          QStringLiteral("R"), Bold);
            PrintText(endOfLast(10), y, Times + QStringLiteral(" R"), colour, 10, Bold, Plain);
        });
    };
    multiplied(60, LightBlue);
    remark(60, QStringLiteral("Multiply l.h.s and r.h.s by R."));
    multiplied(90, Green);
    remark(90, QStringLiteral("Cancel variables R on r.h.s."));
    vb::skipOnError([] {
        PrintText(100, 120, QStringLiteral("I ") + Times + QStringLiteral(" R = V"), Magenta, 10,
                  Bold, Plain);
    });
    remark(120, QStringLiteral("Rewrite with the subject on the l.h.s."));
    vb::skipOnError([] {
        PrintText(100, 150, QStringLiteral("V = I ") + Times + QStringLiteral(" R"), Blue, 10, Bold,
                  Plain);
    });
    vb::skipOnError([this] {
        PrintText(220, 150, QStringLiteral("Voltage = ") + FormatVoltage(V), Blue, 8, Plain, Plain);
        PrintText(endOfLast(20), 150, QStringLiteral("Resistance = ") + FormatResistance(R), Grey,
                  8, Plain, Plain);
    });
    vb::skipOnError([this] { I = V / R; });
    vb::skipOnError([this] {
        PrintText(endOfLast(20), 150, QStringLiteral("Current = ") + FormatCurrent(I), Grey, 8,
                  Plain, Plain);
    });
}

// Example 2: from I x R = V to R = V / I.
void OhmsLaw::drawSecondTransposition() {
    vb::skipOnError([] {
        PrintText(20, 175, QStringLiteral("Example 2. Now to make R the subject."), Red, 8, Bold,
                  Plain);
        PrintText(100, 210, QStringLiteral("I ") + Times + QStringLiteral(" R = V"), Magenta, 10,
                  Bold, Plain);
        PrintText(275, 210, QStringLiteral("From line 4. above."), Black, 8, Plain, Plain);
    });
    vb::skipOnError([] {
        PrintFraction(92, 240, 10, QString(), Cyan, 0,
                      QStringLiteral("I ") + Times + QStringLiteral(" R"), QStringLiteral("I"),
                      Bold);
        PrintFraction(endOfLast(10), 240, 10, QString(), Cyan, WithEquals, QStringLiteral("V"),
                      QStringLiteral("I"), Bold);
        PrintText(275, 240, QStringLiteral("Divide l.h.s and r.h.s by I and cancel."), Black, 8,
                  Plain, Plain);
    });
    vb::skipOnError([] {
        PrintFraction(130, 270, 10, QStringLiteral("R"), Red, WithEquals, QStringLiteral("V"),
                      QStringLiteral("I"), Bold);
    });
    vb::skipOnError([this] {
        PrintText(220, 270, QStringLiteral("Resistance = ") + FormatResistance(R), Red, 8, Plain,
                  Plain);
        PrintText(endOfLast(20), 270, QStringLiteral("Voltage = ") + FormatVoltage(V), Grey, 8,
                  Plain, Plain);
        PrintText(endOfLast(20), 270, QStringLiteral("Current = ") + FormatCurrent(I), Grey, 8,
                  Plain, Plain);
    });
}

// The two transpositions again, with the window's numbers.
void OhmsLaw::printTranspositionCalculations() {
    const QString Rn = number(R);
    const QString Vn = number(V);
    const QString In = number(I);
    const QString iTimesR = product(In, Rn);
    vb::skipOnError([&] {
        PrintFraction(10, 30, 8, QStringLiteral("1).  ") + In, LightBlue, WithEquals, Vn, Rn,
                      Plain);
    });
    for (const auto& [y, stepText] : {std::pair<std::int16_t, const char*>{60, "2).  "},
                                      std::pair<std::int16_t, const char*>{90, "3).  "}}) {
        vb::skipOnError([&] {
            PrintText(10, y, QString::fromLatin1(stepText) + iTimesR + QStringLiteral(" = "),
                      LightBlue, 8, Plain, Plain);
            PrintFraction(endOfLast(), y, 8, QString(), LightBlue, 0, Vn, Rn, Plain);
            PrintText(endOfLast(10), y, Times + QLatin1Char(' ') + Rn, LightBlue, 8, Plain, Plain);
        });
    }
    vb::skipOnError([&] {
        PrintText(10, 120, QStringLiteral("4).  ") + iTimesR + QStringLiteral(" = ") + Vn,
                  LightBlue, 8, Plain, Plain);
        PrintText(10, 150, QStringLiteral("5).  ") + Vn + QStringLiteral(" = ") + iTimesR,
                  LightBlue, 8, Plain, Plain);
    });
    vb::skipOnError([] { DrawLine(0, 10, 180, 0, 520, 0, LightRed, {}); });
    vb::skipOnError([&] {
        PrintText(10, 190, QStringLiteral("1).  ") + iTimesR + QStringLiteral(" = ") + Vn,
                  LightBlue, 8, Plain, Plain);
    });
    vb::skipOnError([&] {
        PrintFraction(10, 220, 8, QStringLiteral("2).  "), LightBlue, 0, iTimesR, In, Plain);
        PrintFraction(endOfLast(10), 220, 8, QString(), LightBlue, WithEquals, Vn, In, Plain);
    });
    vb::skipOnError([&] {
        PrintFraction(10, 250, 8, QStringLiteral("3).   ") + Rn, LightBlue, WithEquals, Vn, In,
                      Plain);
    });
}

KORVANE_WINDOW_FACTORY(OhmsLaw)
