// The Ohm's law topic window: its sub-topic table, the circuit drawings with their graphs and
// value rules, the chart and the transposition of the formula.
#include "topics/electrical_fundamentals/OhmsLaw.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart_model.h"
#include "platform/values/whole_numbers.h"
#include "topics/electrical_fundamentals/OhmsLawNotes.h"
#include "topics/semiconductor_devices/result_unit_text.h"

#include <algorithm>

OhmsLaw::OhmsLaw()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("OHM'S LAW"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = AllToolbarBits,
                   .fillsChart = true}) {
    const ValuePair voltage{QStringLiteral("V"), Quantity::PositiveVoltage, values.V};
    const ValuePair current{QStringLiteral("I"), Quantity::Current, values.I};
    // A value that divides cannot be 0: R in I = V/R, I in R = V/I, and V where the
    // transformed formula divides by the current it gives.
    ValuePair resistance{QStringLiteral("R"), Quantity::Resistance, values.R};
    resistance.nonZero = true;
    // R = V/I with V positive: a current of 0 or below would give no resistance or a negative
    // one, which no resistor has.
    ValuePair dividingCurrent = current;
    dividingCurrent.above = 0;
    ValuePair dividedVoltage = voltage;
    dividedVoltage.nonZero = true;
    setSubTopics({
        {.heading = QStringLiteral("Current."),
         .draw = procedure(&OhmsLaw::DrawFindCurrent),
         .values = {voltage, resistance},
         .notes = OhmsLawNotes::Circuit},
        {.heading = QStringLiteral("Voltage."),
         .draw = procedure(&OhmsLaw::DrawFindVoltage),
         .values = {current, resistance},
         .notes = OhmsLawNotes::Circuit},
        {.heading = QStringLiteral("Resistance."),
         .draw = procedure(&OhmsLaw::DrawFindResistance),
         .values = {voltage, dividingCurrent},
         .notes = OhmsLawNotes::Circuit},
        {.heading = QStringLiteral("Formula Transformation."),
         .draw = procedure(&OhmsLaw::DrawFormulaTransformation),
         .values = {dividedVoltage, resistance},
         .toolbar = PrintBit | CopyBit | NotesBit | CalcsBit,
         .notes = OhmsLawNotes::Transposition,
         .calcboxHeight = 300},
    });
}

namespace {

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
    QString wiringPen;         // a pen step before the wiring ("c0 " draws it black), or none
    GraphLine horizontal, vertical, sloping;
    bool guideLines; // the dotted lines that read one point off the graph
    std::int16_t captionX;
    QStringList graphCaption;
};

const CircuitStyle& styleOf(OhmsLawUnknown unknown) {
    // The current up the side against the voltage along the bottom, the line of one resistance,
    // as the caption says: the current rises as the voltage does.
    static const CircuitStyle current{1,
                                      QString(),
                                      {100, 0, Red, QStringLiteral("V"), Red, 155, 235},
                                      {0, -70, Blue, QStringLiteral("I"), Blue, 45, 155},
                                      {100, -70, Green, QStringLiteral("R"), Green, 155, 160},
                                      false,
                                      25,
                                      {QStringLiteral("Graph showing linear relationship"),
                                       QStringLiteral("of an increasing current as voltage"),
                                       QStringLiteral("rises, across any resistance.")}};
    // The voltage up the side against the current along the bottom, the line of one resistance.
    static const CircuitStyle voltage{0,
                                      QString(),
                                      {100, 0, Blue, QStringLiteral("I"), Blue, 155, 235},
                                      {0, -70, Red, QStringLiteral("V"), Red, 45, 155},
                                      {100, -70, Green, QStringLiteral("R"), Green, 155, 160},
                                      false,
                                      25,
                                      {QStringLiteral("Graph showing linear relationship"),
                                       QStringLiteral("of an increasing voltage as current"),
                                       QStringLiteral("rises, across any resistance.")}};
    static const CircuitStyle resistance{
        2,
        QStringLiteral("c0 "),
        {100, 0, Blue, QStringLiteral("I"), Blue, 155, 235},
        {0, -70, Grey, QStringLiteral("V"), Red, 45, 155},
        {100, -70, Green, QStringLiteral("R"), Green, 150, 160},
        true,
        5,
        {QStringLiteral("Graph showing how the voltage or current increases"),
         QStringLiteral("in proportion to the other across a fixed value resistor."),
         QStringLiteral("i.e. double the current and the voltage doubles."),
         QStringLiteral("Halve the voltage and the current"),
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
        draw::line(0, GraphOriginX, GraphOriginY, 0, line->dx, line->dy, line->lineColour);
        draw::text(line->labelX, line->labelY, line->label, boldText(line->labelColour));
    }
    if (style.guideLines) {
        draw::line(2, 50, 190, 0, 72, 0, ButtonFace);
        draw::line(2, 122, 190, 0, 0, 50, ButtonFace);
    }
    std::int16_t y = 250;
    for (const QString& line : style.graphCaption) {
        draw::text(style.captionX, y, line, RemarkText);
        y += 10;
    }
}

// The rules for working in milli and micro units.
void drawValueRules(OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current: {
        const TextStyle rule = boldText(Blue);
        draw::text(400, 150, QStringLiteral("Current Value Rules."), boldUnderlinedText(Blue));
        draw::fraction(400, 180, QStringLiteral("Amps (A)"), QStringLiteral("Volts"),
                       QStringLiteral("Ohms"), rule);
        draw::fraction(400, 210, QStringLiteral("milliamps (mA)"),
                       QStringLiteral("millivolts (mV)"), QStringLiteral("Ohms"), rule);
        draw::fraction(400, 240, QStringLiteral("microamps (") + Micro + QStringLiteral("A)"),
                       QStringLiteral("microvolts (") + Micro + QStringLiteral("V)"),
                       QStringLiteral("Ohms"), rule);
        break;
    }
    case OhmsLawUnknown::Voltage: {
        const TextStyle rule = boldText(Red);
        draw::text(360, 150, QStringLiteral("Voltage Value Rules."), boldUnderlinedText(Red));
        draw::text(360, 180,
                   QStringLiteral("Volts (V) = Amps (A) ") + Times + QStringLiteral(" Ohms"), rule);
        draw::text(360, 210,
                   QStringLiteral("millivolts (mV) = milliamps (mA) ") + Times +
                       QStringLiteral(" Ohms"),
                   rule);
        draw::text(360, 240,
                   QStringLiteral("microvolts (") + Micro + QStringLiteral("V) = microamps (") +
                       Micro + QStringLiteral("A) ") + Times + QStringLiteral(" Ohms"),
                   rule);
        break;
    }
    case OhmsLawUnknown::Resistance: {
        const TextStyle rule = boldText(Green);
        draw::text(450, 150, QStringLiteral("Resistance Value Rules."), boldUnderlinedText(Green));
        draw::fraction(450, 180, QStringLiteral("Ohms"), QStringLiteral("Volts"),
                       QStringLiteral("Amps (A)"), rule);
        draw::fraction(450, 210, QStringLiteral("kOhms"), QStringLiteral("Volts"),
                       QStringLiteral("milliAmps (mA)"), rule);
        draw::fraction(450, 240, QStringLiteral("Mohms"), QStringLiteral("Volts"),
                       QStringLiteral("microAmps (") + Micro + QStringLiteral("A)"), rule);
        break;
    }
    }
}

void drawFormula(OhmsLawUnknown unknown) {
    switch (unknown) {
    case OhmsLawUnknown::Current:
        draw::fraction(360, 30, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
                       boldText(Blue, 10));
        break;
    case OhmsLawUnknown::Voltage:
        draw::text(360, 30, QStringLiteral("V = I ") + Times + QStringLiteral(" R"),
                   boldText(Red, 10));
        break;
    case OhmsLawUnknown::Resistance:
        draw::fraction(360, 30, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("I"),
                       boldText(Green, 10));
        break;
    }
}

// "I × R = V/R × R": both sides of I = V/R multiplied by R.
void drawMultipliedByR(std::int16_t y, std::int32_t colour) {
    const TextStyle style = boldText(colour, 10);
    draw::text(100, y, QStringLiteral("I ") + Times + QStringLiteral(" R = "), style);
    draw::fraction(draw::afterLast(), y, QString(), QStringLiteral("V"), QStringLiteral("R"), style,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), y, Times + QStringLiteral(" R"), style);
}

// A value of the circuit followed by the next, 20 units after it.
void drawAfterLast(const QString& text, std::int16_t y, std::int32_t colour) {
    draw::text(draw::afterLast(20), y, text, plainText(colour));
}

} // namespace

void OhmsLaw::DrawFindCurrent() {
    drawSolvedCircuit(OhmsLawUnknown::Current);
}

void OhmsLaw::DrawFindVoltage() {
    drawSolvedCircuit(OhmsLawUnknown::Voltage);
}

void OhmsLaw::DrawFindResistance() {
    drawSolvedCircuit(OhmsLawUnknown::Resistance);
}

// The battery, its wiring to the resistor and the current's path inside it, the battery and the
// path's left side `widening` further left than usual.
void OhmsLaw::drawCircuit(const QString& wiringPen, std::int16_t widening) {
    draw::step(DrawBattery, vb::CInt(130 - widening), 65, 3, -1);
    draw::macro(vb::CInt(130 - widening), 70,
                wiringPen + QStringLiteral("U30 R%1 D20 bd50 D20 L%1 U28").arg(120 + widening));
    draw::step(DrawResistorV, 250, 55, QString(), Red, 0);
    draw::macro(vb::CInt(137 - widening), 60,
                QStringLiteral("C1 U15 R%1 D79 L%1 U15").arg(100 + widening));
}

// The circuit, its graph, rules and values, the worked line and the chart.
void OhmsLaw::drawSolvedCircuit(OhmsLawUnknown unknown) {
    const CircuitStyle& style = styleOf(unknown);
    draw::step(DrawFormulaTriangle, 550, 30, QStringLiteral("V"), QStringLiteral("I"),
               QStringLiteral("R"), Red, Blue, Green, style.triangleMark);
    solveOhmsLaw(values, unknown);

    struct ValueText {
        QString text;
        std::int32_t colour;
    };
    // The unknown as worked out in double: a result beyond single precision shows its value.
    const double worked = ohmsLawResult(values, unknown);
    const ValueText v{QStringLiteral("V = ") + (unknown == OhmsLawUnknown::Voltage
                                                    ? FormatVoltage(worked)
                                                    : FormatVoltage(values.V)),
                      Red};
    const ValueText i{QStringLiteral("I = ") + (unknown == OhmsLawUnknown::Current
                                                    ? FormatCurrent(worked)
                                                    : FormatCurrent(values.I)),
                      Blue};
    const ValueText r{QStringLiteral("R = ") + (unknown == OhmsLawUnknown::Resistance
                                                    ? FormatResistance(worked)
                                                    : FormatResistance(values.R)),
                      Green};
    // The current and voltage stand inside the current's path, whose right side (x 237) runs
    // beside the resistor: long values widen the circuit to the left, where the picture is free.
    const int valuesEnd = std::max(150 + draw::textWidth(i.text, plainText(Blue)),
                                   160 + draw::textWidth(v.text, plainText(Red)));
    const std::int16_t widening = static_cast<std::int16_t>(std::max(0, valuesEnd + 4 - 235));
    drawCircuit(style.wiringPen, widening);
    drawGraph(style);
    drawValueRules(unknown);
    drawFormula(unknown);

    const ValueText order[3][3] = {{v, r, i}, {i, r, v}, {v, i, r}};
    std::int16_t y = 60;
    for (const ValueText& value : order[static_cast<int>(unknown)]) {
        draw::text(360, y, value.text, boldText(value.colour, 10));
        y += 20;
    }
    // A resistance worked out beyond a Single's range is labelled with its value (1E+60R).
    if (unknown == OhmsLawUnknown::Resistance && !fitsSingle(worked))
        draw::step(DrawResistorVDouble, 250, 55, QString(), Green, worked);
    else
        draw::step(DrawResistorV, 250, 55, QString(), Green, values.R);
    draw::text(vb::CInt(150 - widening), 50, i.text, plainText(Blue));
    draw::text(vb::CInt(160 - widening), 95, v.text, plainText(Red));

    useCalcbox();
    draw::workedLine(10, 30, ohmsLawWorkedLine(values, unknown), CalculationText);
    // The last step: a chart window that fails ends the drawing here, and the redraw goes on.
    drawChart(unknown);
}

// The values above the chart and the ten-row table of the chart window.
void OhmsLaw::drawChart(OhmsLawUnknown unknown) {
    const std::optional<OhmsLawChart> chart = ohmsLawChart(values, unknown);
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
        plotform->SetCaption(QStringLiteral("Plot Voltage across R"));

    // The strip above the chart is printed at the standard text size whatever the scaling.
    const float keptFontStep = FontStep;
    FontStep = 0;
    // The unknown as worked out in double: a resistance beyond a Single's range shows its value.
    const double worked = ohmsLawResult(values, unknown);
    const auto shown = [&](OhmsLawUnknown quantity, float entered, QString (*single)(double)) {
        return quantity == unknown ? single(worked) : single(entered);
    };
    draw::text(100, 2,
               QStringLiteral("V = ") + shown(OhmsLawUnknown::Voltage, values.V, resultVoltage),
               plainText(Red));
    draw::text(250, 2,
               QStringLiteral("I = ") + shown(OhmsLawUnknown::Current, values.I, resultCurrent),
               plainText(Blue));
    draw::text(400, 2,
               QStringLiteral("R = ") +
                   shown(OhmsLawUnknown::Resistance, values.R, resultResistance),
               plainText(Green));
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
    SetupChart(table, seriesColours, 9, 2, chart.rowTitle, chart.valueTitle);
}

// The transposition's current, worked in double from V and R as its calculations print it: a
// current beyond a Single's range (1E+30 V over 1E-30 R) keeps its value.
QString OhmsLaw::transposedCurrent() const {
    return resultCurrent(ohmsLawResult(values, OhmsLawUnknown::Current));
}

void OhmsLaw::DrawFormulaTransformation() {
    drawFirstTransposition();
    draw::line(12, -30, 170, 0, 620, 0, Green);
    drawSecondTransposition();
    useCalcbox();
    printTranspositionCalculations();
}

// Example 1: from I = V/R to V = I x R, a step to a line with its remark.
void OhmsLaw::drawFirstTransposition() {
    for (int step = 1; step <= 5; ++step) {
        draw::text(50, static_cast<std::int16_t>(30 * step + 2),
                   FormatValue(static_cast<float>(step), 0) + QStringLiteral(")."),
                   plainText(Grey));
    }
    for (int step = 1; step <= 3; ++step) {
        draw::text(50, static_cast<std::int16_t>(180 + 30 * step + 2),
                   FormatValue(static_cast<float>(step), 0) + QStringLiteral(")."),
                   plainText(Grey));
    }
    draw::text(20, 5, QStringLiteral("Example 1. Transpose the formula to make V the subject."),
               boldText(Blue));
    draw::fraction(100, 30, QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("R"),
                   boldText(LightRed, 10));
    drawMultipliedByR(60, LightBlue);
    draw::text(275, 60, QStringLiteral("Multiply l.h.s and r.h.s by R."), RemarkText);
    drawMultipliedByR(90, Green);
    draw::text(275, 90, QStringLiteral("Cancel variables R on r.h.s."), RemarkText);
    draw::text(100, 120, QStringLiteral("I ") + Times + QStringLiteral(" R = V"),
               boldText(Magenta, 10));
    draw::text(275, 120, QStringLiteral("Rewrite with the subject on the l.h.s."), RemarkText);
    draw::text(100, 150, QStringLiteral("V = I ") + Times + QStringLiteral(" R"),
               boldText(Blue, 10));
    draw::text(220, 150, QStringLiteral("Voltage = ") + FormatVoltage(values.V), plainText(Blue));
    drawAfterLast(QStringLiteral("Resistance = ") + FormatResistance(values.R), 150, Grey);
    solveOhmsLaw(values, OhmsLawUnknown::Current);
    drawAfterLast(QStringLiteral("Current = ") + transposedCurrent(), 150, Grey);
}

// Example 2: from I x R = V to R = V / I.
void OhmsLaw::drawSecondTransposition() {
    draw::text(20, 175, QStringLiteral("Example 2. Now to make R the subject."), boldText(Red));
    draw::text(100, 210, QStringLiteral("I ") + Times + QStringLiteral(" R = V"),
               boldText(Magenta, 10));
    draw::text(275, 210, QStringLiteral("From line 4. above."), RemarkText);
    draw::fraction(92, 240, QString(), QStringLiteral("I ") + Times + QStringLiteral(" R"),
                   QStringLiteral("I"), boldText(Cyan, 10), draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 240, QString(), QStringLiteral("V"), QStringLiteral("I"),
                   boldText(Cyan, 10));
    draw::text(275, 240, QStringLiteral("Divide l.h.s and r.h.s by I and cancel."), RemarkText);
    draw::fraction(130, 270, QStringLiteral("R"), QStringLiteral("V"), QStringLiteral("I"),
                   boldText(Red, 10));
    draw::text(220, 270, QStringLiteral("Resistance = ") + FormatResistance(values.R),
               plainText(Red));
    drawAfterLast(QStringLiteral("Voltage = ") + FormatVoltage(values.V), 270, Grey);
    drawAfterLast(QStringLiteral("Current = ") + transposedCurrent(), 270, Grey);
}

// The two transpositions again, with the window's numbers.
void OhmsLaw::printTranspositionCalculations() {
    const OhmsLawTerms terms = ohmsLawTerms(values);
    const QString& In = terms.current;
    const QString& Vn = terms.voltage;
    const QString& Rn = terms.resistance;
    const QString& iTimesR = terms.product;
    draw::fraction(10, 30, QStringLiteral("1).  ") + In, Vn, Rn, CalculationText);
    for (const auto& [y, stepText] : {std::pair<std::int16_t, const char*>{60, "2).  "},
                                      std::pair<std::int16_t, const char*>{90, "3).  "}}) {
        draw::text(10, y, QString::fromLatin1(stepText) + iTimesR + QStringLiteral(" = "),
                   CalculationText);
        draw::fraction(draw::afterLast(), y, QString(), Vn, Rn, CalculationText,
                       draw::Equals::Hidden);
        draw::text(draw::afterLast(10), y, Times + QLatin1Char(' ') + Rn, CalculationText);
    }
    draw::text(10, 120, QStringLiteral("4).  ") + iTimesR + QStringLiteral(" = ") + Vn,
               CalculationText);
    draw::text(10, 150, QStringLiteral("5).  ") + Vn + QStringLiteral(" = ") + iTimesR,
               CalculationText);
    draw::line(0, 10, 180, 0, 520, 0, LightRed);
    draw::text(10, 190, QStringLiteral("1).  ") + iTimesR + QStringLiteral(" = ") + Vn,
               CalculationText);
    draw::fraction(10, 220, QStringLiteral("2).  "), iTimesR, In, CalculationText,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 220, QString(), Vn, In, CalculationText);
    draw::fraction(10, 250, QStringLiteral("3).   ") + Rn, Vn, In, CalculationText);
}

KORVANE_WINDOW_FACTORY(OhmsLaw)
