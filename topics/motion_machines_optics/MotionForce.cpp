// The motion topic window: its sub-topic table, the ten labelled diagrams with their values,
// worked lines and, for the two graphs, the chart window.
#include "topics/motion_machines_optics/MotionForce.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/activation.h"
#include "common/framework/chart_setup.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/shared_windows.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/chart_model.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/MotionForceNotes.h"

#include <QPointF>
#include <QVariant>
#include <algorithm>
#include <initializer_list>

namespace {

constexpr int NoChartButton = PrintBit | CopyBit | NotesBit | CalcsBit;
constexpr std::int16_t ArrowSize = 8;

const TextStyle LabelText = boldText(Blue);
const TextStyle ResultText = boldText(Red, 10);
const TextStyle FormulaText = boldText(Magenta, 10);

void arrowRight(float x, float y, float length, std::int32_t colour) {
    draw::line(12, x, y, 0, length, 0, colour);
    draw::step(DrawArrowRight, static_cast<std::int16_t>(x + length), static_cast<std::int16_t>(y),
               colour, ArrowSize);
}

// The pages work in metres and metres per second: a zero, which has no prefix of its own,
// takes that unit rather than the formatters' base unit (0m/s, not 0cm/s).
// A length or velocity text that rounds the entry shows every figure typed instead, in the
// same unit: 1.001m/s, not 1m/s; 0.999cm, not 1cm.
QString withFiguresTyped(const QString& text, float cm, const QString& perTime) {
    const auto unit = [&](const char* prefix) { return QString::fromUtf8(prefix) + perTime; };
    const QString units[] = {unit("km"), unit("cm"), unit("mm"), unit("m")};
    const double sizes[] = {1e5, 1, 0.1, 100};
    const double typed = std::fabs(vb::asShown(cm));
    for (int i = 0; i < 4; ++i) {
        if (!text.endsWith(units[i]))
            continue;
        const double shown = std::fabs(ValueAsPrinted(text)) * sizes[i];
        if (!std::isfinite(typed) || std::fabs(shown - typed) <= 1e-9 * typed)
            return text;
        return (cm < 0 ? QStringLiteral("-") : QString()) + FormatCarried(typed / sizes[i], 7) +
               units[i];
    }
    return text;
}

QString velocityText(float cmPerS) {
    return cmPerS == 0 ? QStringLiteral("0m/s")
                       : withFiguresTyped(FormatVelocity(cmPerS), cmPerS, QStringLiteral("/s"));
}

QString displacementText(float cm) {
    return cm == 0 ? QStringLiteral("0m") : withFiguresTyped(FormatLength(cm), cm, QString());
}

// The velocity arrows above the two cars: the faster velocity drawn 90 units long and the
// other in proportion, though never so short that its arrowhead hides it; no velocity has no
// arrow.
constexpr float LongestVelocityArrow = 90;
constexpr float ShortestVelocityArrow = 2.5f * ArrowSize;

float velocityArrowLength(float velocity, float faster) {
    if (velocity <= 0 || faster <= 0)
        return 0;
    return std::max(ShortestVelocityArrow, LongestVelocityArrow * velocity / faster);
}

void velocityArrow(float x, float velocity, float faster, std::int32_t colour) {
    const float length = velocityArrowLength(velocity, faster);
    if (length > 0)
        arrowRight(x, 120, length, colour);
}

void arrowLeft(float x, float y, float length, std::int32_t colour) {
    draw::line(12, x, y, 0, -length, 0, colour);
    draw::step(DrawArrowLeft, static_cast<std::int16_t>(x - length), static_cast<std::int16_t>(y),
               colour, ArrowSize);
}

void arrowUp(float x, float y, float length, std::int32_t colour) {
    draw::line(12, x, y, 0, 0, -length, colour);
    draw::step(DrawArrowUp, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - length),
               colour, ArrowSize);
}

void arrowDown(float x, float y, float length, std::int32_t colour) {
    draw::line(12, x, y, 0, 0, length, colour);
    draw::step(DrawArrowDown, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y + length),
               colour, ArrowSize);
}

// A dimension line from x1 to x2 with arrowheads at both ends and its label centred above.
void dimension(float x1, float x2, float y, std::int32_t colour, const QString& label) {
    draw::line(0, x1, y, -1, x2, y, colour);
    draw::step(DrawArrowLeft, static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y), colour,
               ArrowSize);
    draw::step(DrawArrowRight, static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y), colour,
               ArrowSize);
    draw::textCentred(static_cast<std::int16_t>((x1 + x2) / 2), static_cast<std::int16_t>(y - 14),
                      label, plainText(colour));
}

// Half the width of a block that holds each of `labels` (bold, one to a row) with a little
// room either side; `least` for short labels.
float halfBlockFor(std::initializer_list<QString> labels, float least) {
    double widest = 0;
    for (const QString& label : labels)
        widest = std::max<double>(widest, draw::textWidth(label, LabelText));
    return std::max(least, static_cast<float>(widest / 2 + 4));
}

void box(float x, float y, float width, float height, std::int32_t colour) {
    draw::line(0, x, y, 0, width, height, colour, QStringLiteral("B"));
}

// A ground or surface line with short hatching under it.
void surface(float x, float y, float width) {
    draw::line(12, x, y, 0, width, 0, Grey);
    for (float hatch = x + 5; hatch < x + width; hatch += 15)
        draw::line(0, hatch, y, 0, -8, 8, Grey);
}

// A plain car: body, cab and two wheels, its left end at x and its wheels on y.
void car(float x, float y, std::int32_t colour) {
    box(x, y - 28, 70, 20, colour);
    box(x + 15, y - 42, 35, 14, colour);
    draw::circle(0, x + 15, y - 6, 6, Black);
    draw::circle(0, x + 55, y - 6, 6, Black);
}

// The axes of a graph from its origin, with their titles.
void graphAxes(float x, float y, float width, float height, const QString& across,
               const QString& up) {
    arrowRight(x, y, width, Black);
    arrowUp(x, y, height, Black);
    draw::text(static_cast<std::int16_t>(x + width + 12), static_cast<std::int16_t>(y - 5), across,
               LabelText);
    draw::text(static_cast<std::int16_t>(x - 30), static_cast<std::int16_t>(y - height - 22), up,
               LabelText);
}

// The formula and the result of a sub-topic, one pair of lines under another on the right.
void resultLines(std::int16_t y, const QStringList& lines, const TextStyle& style) {
    for (const QString& line : lines) {
        draw::text(380, y, line, style);
        y += 22;
    }
}

// Whether the chart window already shows the chart: the same time labels, values and value
// axis (another window may have filled it since, or the set-up unloaded it).
bool chartShows(const vb::Form& plotform, const MotionChart& chart) {
    const vb::ChartModel& model =
        ControlByName<vb::Chart>(&plotform, QStringLiteral("MSChart1")).model();
    if (model.yTitle != chart.valueTitle ||
        model.rowLabels.size() != static_cast<std::size_t>(chart.rowLabels.size()) ||
        model.values.size() != model.rowLabels.size())
        return false;
    for (std::size_t k = 0; k < model.rowLabels.size(); ++k) {
        const auto row = static_cast<qsizetype>(k);
        if (model.rowLabels[k] != chart.rowLabels[row] || model.values[k].empty() ||
            model.values[k][0] != static_cast<double>(chart.values[row]))
            return false;
    }
    return true;
}

} // namespace

MotionForce::MotionForce()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("MOTION"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = NoChartButton,
                   .fillsChart = true}) {
    Values& v = values;
    // `above`: a time or power the work is divided by must be above it.
    const auto workPair = [](const QString& caption, Quantity quantity, float& variable,
                             std::optional<double> above = std::nullopt) {
        return ValuePair{.caption = caption,
                         .quantity = quantity,
                         .variable = variable,
                         .limitByWindow = procedure(&MotionForce::limitOutputToInput),
                         .above = above};
    };
    // A velocity or displacement field shows a zero in the page's unit, also once entered.
    const auto inPageUnit = [](const QString& caption, Quantity quantity, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = quantity,
                         .variable = variable,
                         .format = quantity == Quantity::Velocity ? velocityText : displacementText,
                         .limitByWindow = procedure(&MotionForce::showInPageUnit)};
    };
    setSubTopics({
        // A time, area, length or power that a quantity is divided by cannot be 0.
        {.heading = QStringLiteral("Speed, Velocity and Acceleration."),
         .draw = procedure(&MotionForce::DrawAcceleration),
         .values = {inPageUnit(QStringLiteral("u"), Quantity::Velocity, v.accelerationU),
                    inPageUnit(QStringLiteral("v"), Quantity::Velocity, v.accelerationV),
                    {.caption = QStringLiteral("t"),
                     .quantity = Quantity::Time,
                     .variable = v.accelerationT,
                     .above = 0}},
         .notes = MotionForceNotes::Acceleration},
        {.heading = QStringLiteral("Displacement / Time Graph."),
         .draw = procedure(&MotionForce::DrawDisplacementGraph),
         .values = {inPageUnit(QStringLiteral("s"), Quantity::Length, v.displacementS),
                    {.caption = QStringLiteral("t"),
                     .quantity = Quantity::Time,
                     .variable = v.displacementT,
                     .above = 0}},
         .toolbar = AllToolbarBits,
         .notes = MotionForceNotes::DisplacementGraph},
        {.heading = QStringLiteral("Velocity / Time Graph."),
         .draw = procedure(&MotionForce::DrawVelocityGraph),
         .values = {inPageUnit(QStringLiteral("u"), Quantity::Velocity, v.graphU),
                    inPageUnit(QStringLiteral("v"), Quantity::Velocity, v.graphV),
                    {.caption = QStringLiteral("t"),
                     .quantity = Quantity::Time,
                     .variable = v.graphT,
                     .above = 0}},
         .toolbar = AllToolbarBits,
         .notes = MotionForceNotes::VelocityGraph},
        {.heading = QStringLiteral("Mass (Density and Relative Density)."),
         .draw = procedure(&MotionForce::DrawDensity),
         // No matter has a density of 0 or less: a negative one would give a negative mass.
         .values = {{QStringLiteral("V"), Quantity::Volume, v.volume},
                    {.caption = QStringLiteral("ρ"),
                     .quantity = Quantity::Density,
                     .variable = v.density,
                     .above = 0}},
         .notes = MotionForceNotes::Density},
        {.heading = QStringLiteral("Momentum."),
         .draw = procedure(&MotionForce::DrawMomentum),
         .values = {{QStringLiteral("m"), Quantity::Weight, v.momentumMass},
                    inPageUnit(QStringLiteral("v"), Quantity::Velocity, v.momentumV)},
         .notes = MotionForceNotes::Momentum},
        {.heading = QStringLiteral("Weight."),
         .draw = procedure(&MotionForce::DrawWeight),
         .values = {{QStringLiteral("m"), Quantity::Weight, v.weightMass}},
         .notes = MotionForceNotes::Weight},
        {.heading = QStringLiteral("Friction Force."),
         .draw = procedure(&MotionForce::DrawFriction),
         .values = {{QStringLiteral("R"), Quantity::Newton, v.reaction},
                    {QStringLiteral("μ"), Quantity::PositiveDecimalNumber, v.frictionCoefficient,
                     [](float value) { return FormatDecimal(value, 0); }}},
         .notes = MotionForceNotes::Friction},
        {.heading = QStringLiteral("Stress."),
         .draw = procedure(&MotionForce::DrawStress),
         .values = {{QStringLiteral("F"), Quantity::Newton, v.stressForce},
                    {.caption = QStringLiteral("A"),
                     .quantity = Quantity::Area,
                     .variable = v.stressArea,
                     .above = 0}},
         .notes = MotionForceNotes::Stress},
        {.heading = QStringLiteral("Strain."),
         .draw = procedure(&MotionForce::DrawStrain),
         .values = {{.caption = QStringLiteral("L"),
                     .quantity = Quantity::Length,
                     .variable = v.strainLength,
                     .above = 0},
                    {QStringLiteral("x"), Quantity::Length, v.strainExtension}},
         .notes = MotionForceNotes::Strain},
        {.heading = QStringLiteral("Work, Energy, Power and Efficiency."),
         .draw = procedure(&MotionForce::DrawWorkAndPower),
         .values = {workPair(QStringLiteral("F"), Quantity::Newton, v.workForce),
                    workPair(QStringLiteral("d"), Quantity::Length, v.workDistance),
                    workPair(QStringLiteral("t"), Quantity::Time, v.workTime, 0),
                    workPair(QStringLiteral("Pin"), Quantity::Power, v.inputPower, 0)},
         .notes = MotionForceNotes::WorkAndPower},
    });
}

// A machine gives out no more power than it takes in: an entry that would make the output
// power exceed the input power is held to the value at which the two are equal.
void MotionForce::limitOutputToInput(int index) {
    Values& v = values;
    const MotionWorkAndPower result =
        motionWorkAndPower(v.workForce, v.workDistance, v.workTime, v.inputPower);
    if (!(result.work > 0 && result.power > v.inputPower))
        return;
    const double metres = v.workDistance / 100.0;
    switch (index) {
    case 0:
        LimitInput(v.workForce, v.inputPower * v.workTime / metres, -1);
        break;
    case 1:
        LimitInput(v.workDistance, v.inputPower * v.workTime / v.workForce * 100, -1);
        break;
    case 2:
        LimitInput(v.workTime, result.work / v.inputPower, 2);
        break;
    default:
        LimitInput(v.inputPower, result.power, 2);
        break;
    }
}

// A velocity or displacement field reads in the page's own unit, whatever the entry dialog wrote.
void MotionForce::showInPageUnit(int index) {
    const SubTopicRow* row = currentRow();
    if (row == nullptr || index >= int(row->values.size()))
        return;
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(row->values.at(std::size_t(index)).fieldText());
}

void MotionForce::DrawAcceleration() {
    const Values& v = values;
    surface(20, 190, 560);
    car(40, 190, Blue);
    car(430, 190, Blue);
    const float faster = std::max(v.accelerationU, v.accelerationV);
    velocityArrow(40, v.accelerationU, faster, Green);
    draw::text(40, 95, QStringLiteral("u = ") + velocityText(v.accelerationU), plainText(Green));
    velocityArrow(430, v.accelerationV, faster, Red);
    draw::text(430, 95, QStringLiteral("v = ") + velocityText(v.accelerationV), plainText(Red));
    const MotionUniformAcceleration result =
        motionUniformAcceleration(v.accelerationU, v.accelerationV, v.accelerationT);
    dimension(75, 465, 225, Brown,
              QStringLiteral("s = ") + motionResult(result.distance) + QStringLiteral("m in t = ") +
                  FormatTime(v.accelerationT));
    draw::text(170, 20, QStringLiteral("a = (v - u) / t"), FormulaText);
    draw::text(170, 45, QStringLiteral("s = (u + v) / 2 ") + QStringLiteral("× t"), FormulaText);
    draw::text(360, 20,
               QStringLiteral("a = ") + motionResult(result.acceleration) + QStringLiteral("m/s²"),
               ResultText);
    draw::text(360, 45, QStringLiteral("s = ") + motionResult(result.distance) + QLatin1Char('m'),
               ResultText);
    const QString motion = result.acceleration > 0   ? QStringLiteral("accelerating steadily")
                           : result.acceleration < 0 ? QStringLiteral("decelerating steadily")
                                                     : QStringLiteral("at a steady velocity");
    draw::text(170, 150, motion, RemarkText);

    useCalcbox();
    const QList<WorkedLine> lines =
        motionAccelerationLines(v.accelerationU, v.accelerationV, v.accelerationT);
    draw::workedLines(10, 20, lines, CalculationText, 35);
}

void MotionForce::DrawDisplacementGraph() {
    const Values& v = values;
    constexpr float OriginX = 60;
    constexpr float OriginY = 230;
    graphAxes(OriginX, OriginY, 300, 190, QStringLiteral("Time t (s)"),
              QStringLiteral("Displacement s (m)"));
    const double velocity = motionVelocity(v.displacementS, v.displacementT);
    // The line's gradient on the page shows the velocity (160 units up over 260 across at
    // 6m/s); the point (t, s) stands at its end, held within the graph's box.
    const QPointF end = motionDisplacementGraphEnd(velocity);
    draw::line(12, OriginX, OriginY, 0, static_cast<float>(end.x()), static_cast<float>(-end.y()),
               Blue);
    const auto endX = static_cast<float>(OriginX + end.x());
    const auto endY = static_cast<float>(OriginY - end.y());
    draw::line(2, OriginX, endY, -1, endX, endY, Grey);
    draw::line(2, endX, endY, -1, endX, OriginY, Grey);
    draw::textRight(static_cast<std::int16_t>(OriginX - 4), static_cast<std::int16_t>(endY - 6),
                    displacementText(v.displacementS), plainText(Red));
    draw::textCentred(static_cast<std::int16_t>(endX), 236, FormatTime(v.displacementT),
                      plainText(Red));
    draw::text(210, 190, QStringLiteral("gradient = velocity"), RemarkText);

    resultLines(
        30, {QStringLiteral("v = s / t"), QStringLiteral("A straight line: a steady velocity.")},
        FormulaText);
    draw::text(380, 100, QStringLiteral("v = ") + motionResult(velocity) + QStringLiteral("m/s"),
               ResultText);

    useCalcbox();
    draw::workedLine(10, 30, motionVelocityLine(v.displacementS, v.displacementT), CalculationText);
    fillChart(motionDisplacementChart(v.displacementS, v.displacementT),
              QStringLiteral("Displacement / Time Graph."),
              QStringLiteral("s = ") + displacementText(v.displacementS) +
                  QStringLiteral("   t = ") + FormatTime(v.displacementT) +
                  QStringLiteral("   v = ") + motionResult(velocity) + QStringLiteral("m/s"));
}

void MotionForce::DrawVelocityGraph() {
    const Values& v = values;
    constexpr float OriginX = 60;
    constexpr float OriginY = 230;
    constexpr float Width = 260;
    constexpr float Height = 160;
    graphAxes(OriginX, OriginY, 300, 190, QStringLiteral("Time t (s)"),
              QStringLiteral("Velocity (m/s)"));
    // The larger velocity reaches the top of the graph.
    const float top = std::max(v.graphU, v.graphV);
    const float uHeight = top > 0 ? Height * v.graphU / top : 0;
    const float vHeight = top > 0 ? Height * v.graphV / top : 0;
    // The area under the line, hatched with upright lines.
    for (float x = 20; x < Width; x += 20) {
        const float height = uHeight + (vHeight - uHeight) * x / Width;
        draw::line(2, OriginX + x, OriginY, 0, 0, -height, LightGreen);
    }
    draw::line(12, OriginX, OriginY - uHeight, -1, OriginX + Width, OriginY - vHeight, Blue);
    draw::line(2, OriginX + Width, OriginY - vHeight, 0, 0, vHeight, Grey);
    // u stands left of the value axis where it fits; a longer u stands just right of the axis,
    // above the line where that rises beneath it.
    const QString uLabel = QStringLiteral("u = ") + velocityText(v.graphU);
    const float uWidth = static_cast<float>(draw::textWidth(uLabel, plainText(Green)));
    if (uWidth <= OriginX - 8) {
        draw::textRight(static_cast<std::int16_t>(OriginX - 4),
                        static_cast<std::int16_t>(OriginY - uHeight - 6), uLabel, plainText(Green));
    } else {
        const float labelX = 6;
        const float rise = std::max(0.0f, vHeight - uHeight) * (labelX + uWidth) / Width;
        draw::text(static_cast<std::int16_t>(OriginX + labelX),
                   static_cast<std::int16_t>(std::floor(OriginY - uHeight - rise - 20)), uLabel,
                   plainText(Green));
    }
    // Beside a line that ends on the time axis, v's label stands above the axis's caption.
    draw::text(static_cast<std::int16_t>(OriginX + Width + 6),
               static_cast<std::int16_t>(std::min(OriginY - vHeight - 6, OriginY - 22)),
               QStringLiteral("v = ") + velocityText(v.graphV), plainText(Red));
    draw::textCentred(static_cast<std::int16_t>(OriginX + Width), 236,
                      QStringLiteral("t = ") + FormatTime(v.graphT), plainText(Red));
    draw::text(120, 250, QStringLiteral("area under the line = distance"), RemarkText);

    const MotionUniformAcceleration result =
        motionUniformAcceleration(v.graphU, v.graphV, v.graphT);
    resultLines(
        30, {QStringLiteral("gradient = (v - u) / t"), QStringLiteral("area = (u + v) / 2 × t")},
        FormulaText);
    draw::text(380, 110,
               QStringLiteral("a = ") + motionResult(result.acceleration) + QStringLiteral("m/s²"),
               ResultText);
    draw::text(380, 135, QStringLiteral("s = ") + motionResult(result.distance) + QLatin1Char('m'),
               ResultText);

    useCalcbox();
    draw::workedLines(10, 20, motionVelocityGraphLines(v.graphU, v.graphV, v.graphT),
                      CalculationText, 35);
    fillChart(motionVelocityChart(v.graphU, v.graphV, v.graphT),
              QStringLiteral("Velocity / Time Graph."),
              QStringLiteral("u = ") + velocityText(v.graphU) + QStringLiteral("   v = ") +
                  velocityText(v.graphV) + QStringLiteral("   t = ") + FormatTime(v.graphT));
}

void MotionForce::DrawDensity() {
    const Values& v = values;
    // A block drawn as a cube: the front face and the two faces behind it. The front face
    // widens about its middle to hold a long value, and the water beside it moves along.
    const QString volume = QStringLiteral("V = ") + FormatVolume(v.volume);
    const QString density = QStringLiteral("ρ = ") + FormatDensity(v.density);
    const float halfFace = halfBlockFor({volume, density}, 60);
    const float left = 140 - halfFace;
    const float right = 140 + halfFace;
    constexpr float Depth = 30;
    box(left, 100, right - left, 110, Brown);
    draw::line(0, left, 100, -1, left + Depth, 70, Brown);
    draw::line(0, left + Depth, 70, -1, right + Depth, 70, Brown);
    draw::line(0, right + Depth, 70, -1, right, 100, Brown);
    draw::line(0, right + Depth, 70, -1, right + Depth, 180, Brown);
    draw::line(0, right + Depth, 180, -1, right, 210, Brown);
    draw::textCentred(140, 145, volume, LabelText);
    draw::textCentred(140, 165, density, LabelText);
    draw::textCentred(vb::CInt((left + right + Depth) / 2), 230, QStringLiteral("a solid block"),
                      RemarkText);
    // The same volume of water, for the relative density.
    const float waterLeft = right + Depth + 20;
    box(waterLeft, 140, 70, 70, LightBlue);
    draw::textCentred(vb::CInt(waterLeft + 35), 165, QStringLiteral("water"), plainText(LightBlue));
    draw::textCentred(vb::CInt(waterLeft + 35), 230, QStringLiteral("1g/cm³"), RemarkText);

    const double grams = motionMassGrams(v.volume, v.density);
    resultLines(30, {QStringLiteral("m = ρ × V"), QStringLiteral("R.D. = ρ / ρ water")},
                FormulaText);
    draw::text(380, 110, QStringLiteral("m = ") + motionMassText(grams), ResultText);
    draw::text(380, 135, QStringLiteral("Relative density = ") + motionNumber(v.density),
               ResultText);

    useCalcbox();
    draw::workedLines(10, 20, motionDensityLines(v.volume, v.density), CalculationText, 35);
}

void MotionForce::DrawMomentum() {
    const Values& v = values;
    surface(30, 200, 320);
    // The body widens about its middle to hold a long mass; the velocity leaves its right side.
    const QString mass = QStringLiteral("m = ") + FormatMass(v.momentumMass);
    const float halfBody = halfBlockFor({mass}, 50);
    const float bodyRight = 130 + halfBody;
    box(130 - halfBody, 140, 2 * halfBody, 60, Blue);
    draw::textCentred(130, 163, mass, LabelText);
    arrowRight(bodyRight + 10, 170, 110, Red);
    draw::text(vb::CInt(bodyRight + 20), 145, QStringLiteral("v = ") + velocityText(v.momentumV),
               plainText(Red));
    draw::text(60, 230, QStringLiteral("momentum acts in the direction of v"), RemarkText);

    resultLines(30, {QStringLiteral("p = m × v")}, FormulaText);
    draw::text(380, 80,
               QStringLiteral("p = ") +
                   motionMomentumText(motionMomentum(v.momentumMass, v.momentumV)),
               ResultText);

    useCalcbox();
    draw::workedLine(10, 30, motionMomentumLine(v.momentumMass, v.momentumV), CalculationText);
}

void MotionForce::DrawWeight() {
    const Values& v = values;
    // The mass hangs by a cord from a support; its weight pulls straight down.
    draw::line(12, 90, 40, 0, 140, 0, Grey);
    for (float hatch = 95; hatch < 230; hatch += 15)
        draw::line(0, hatch, 40, 0, 8, -8, Grey);
    draw::line(0, 160, 40, 0, 0, 50, Black);
    // The mass widens about its cord to hold a long value.
    const QString mass = QStringLiteral("m = ") + FormatMass(v.weightMass);
    const float halfMass = halfBlockFor({mass}, 50);
    box(160 - halfMass, 90, 2 * halfMass, 60, Blue);
    draw::textCentred(160, 113, mass, LabelText);
    arrowDown(160, 150, 70, Red);
    draw::text(170, 195,
               QStringLiteral("W = ") + motionResult(motionWeight(v.weightMass)) + QLatin1Char('N'),
               plainText(Red));
    draw::text(30, 245, QStringLiteral("g = 9.81N/kg towards the earth's centre"), RemarkText);

    resultLines(30, {QStringLiteral("W = m × g")}, FormulaText);
    draw::text(380, 80,
               QStringLiteral("W = ") + motionResult(motionWeight(v.weightMass)) + QLatin1Char('N'),
               ResultText);

    useCalcbox();
    draw::workedLine(10, 30, motionWeightLine(v.weightMass), CalculationText);
}

void MotionForce::DrawFriction() {
    const Values& v = values;
    surface(30, 170, 330);
    // The block widens about its middle to hold a long μ; the pull leaves its right side and the
    // friction its left.
    const QString coefficient =
        QStringLiteral("μ = ") + motionCoefficientText(v.frictionCoefficient);
    const float halfBlock = halfBlockFor({coefficient}, 50);
    const float blockLeft = 180 - halfBlock;
    const float blockRight = 180 + halfBlock;
    box(blockLeft, 110, blockRight - blockLeft, 60, Blue);
    draw::textCentred(180, 133, coefficient, LabelText);
    arrowUp(180, 110, 60, Green);
    draw::text(190, 50, QStringLiteral("R = ") + FormatForce(v.reaction), plainText(Green));
    arrowRight(blockRight, 140, 90, Blue);
    draw::text(static_cast<std::int16_t>(std::ceil(blockRight + 20)), 118, QStringLiteral("pull"),
               plainText(Blue));
    const double friction = motionFriction(v.reaction, v.frictionCoefficient);
    arrowLeft(blockLeft, 165, 90, Red);
    // The friction's label stands at the left, ending short of the block.
    const QString frictionLabel =
        QStringLiteral("F = ") + motionResult(friction) + QLatin1Char('N');
    const double frictionLabelX =
        std::min(30.0, blockLeft - 6.0 - draw::textWidth(frictionLabel, plainText(Red)));
    draw::text(static_cast<std::int16_t>(std::floor(frictionLabelX)), 140, frictionLabel,
               plainText(Red));
    draw::text(30, 200, QStringLiteral("friction opposes the sliding"), RemarkText);

    resultLines(30, {QStringLiteral("F = μ × R")}, FormulaText);
    draw::text(380, 80, QStringLiteral("F = ") + motionResult(friction) + QLatin1Char('N'),
               ResultText);

    useCalcbox();
    draw::workedLine(10, 30, motionFrictionLine(v.reaction, v.frictionCoefficient),
                     CalculationText);
}

void MotionForce::DrawStress() {
    const Values& v = values;
    box(90, 110, 200, 40, Brown);
    arrowLeft(90, 130, 60, Red);
    arrowRight(290, 130, 60, Red);
    // The force's name stands over the arrow at the left, or, too long to end short of the
    // bar, on a row above the bar.
    const QString force = QStringLiteral("F = ") + FormatForce(v.stressForce);
    const bool besideBar = 20 + draw::textWidth(force, plainText(Red)) < 90 - 4;
    draw::text(20, besideBar ? 105 : 92, force, plainText(Red));
    draw::text(295, 105, QStringLiteral("F"), plainText(Red));
    // The cross-section the force is spread over.
    draw::circle(0, 190, 200, 20, Brown, 0, 0, 1);
    draw::text(220, 195, QStringLiteral("A = ") + FormatArea(v.stressArea), plainText(Brown));
    draw::text(40, 240, QStringLiteral("a bar in tension, and its cross-section"), RemarkText);

    resultLines(30, {QStringLiteral("Stress = F / A")}, FormulaText);
    draw::text(380, 80,
               QStringLiteral("Stress = ") +
                   motionResult(motionStress(v.stressForce, v.stressArea)) +
                   QStringLiteral("N/mm²"),
               ResultText);

    useCalcbox();
    draw::workedLines(10, 20, motionStressLines(v.stressForce, v.stressArea), CalculationText, 35);
}

void MotionForce::DrawStrain() {
    const Values& v = values;
    // The bar unloaded, and under load, stretched by x (drawn larger than life).
    box(60, 60, 220, 25, Brown);
    dimension(60, 280, 110, Blue, QStringLiteral("L = ") + FormatLength(v.strainLength));
    box(60, 150, 250, 25, Brown);
    arrowRight(310, 162, 40, Red);
    draw::line(2, 280, 85, 0, 0, 65, Grey);
    draw::line(2, 280, 175, 0, 0, 35, Grey);
    dimension(280, 310, 205, Red, QString());
    draw::text(320, 198, QStringLiteral("x = ") + FormatLength(v.strainExtension), plainText(Red));
    draw::text(60, 240, QStringLiteral("the extension x is drawn larger than life"), RemarkText);

    resultLines(30, {QStringLiteral("Strain = x / L")}, FormulaText);
    draw::text(380, 80,
               QStringLiteral("Strain = ") +
                   motionResult(motionStrain(v.strainLength, v.strainExtension)),
               ResultText);

    useCalcbox();
    draw::workedLine(10, 30, motionStrainLine(v.strainLength, v.strainExtension), CalculationText);
}

void MotionForce::DrawWorkAndPower() {
    const Values& v = values;
    surface(20, 170, 340);
    box(40, 120, 60, 50, Blue);
    draw::line(2, 260, 120, 0, 60, 50, Grey, QStringLiteral("B"));
    arrowRight(100, 145, 60, Red);
    draw::text(110, 122, QStringLiteral("F = ") + FormatForce(v.workForce), plainText(Red));
    dimension(70, 290, 200, Brown,
              QStringLiteral("d = ") + FormatLength(v.workDistance) + QStringLiteral(" in t = ") +
                  FormatTime(v.workTime));
    draw::text(40, 60, QStringLiteral("Input power = ") + FormatPower(v.inputPower),
               plainText(Blue));
    draw::text(40, 240, QStringLiteral("the force moves the load a distance d"), RemarkText);

    const MotionWorkAndPower result =
        motionWorkAndPower(v.workForce, v.workDistance, v.workTime, v.inputPower);
    resultLines(20,
                {QStringLiteral("Work = F × d"), QStringLiteral("Power = Work / t"),
                 QStringLiteral("Efficiency = Pout / Pin")},
                FormulaText);
    draw::text(380, 100, QStringLiteral("Work = ") + motionResult(result.work) + QLatin1Char('J'),
               ResultText);
    draw::text(380, 125, QStringLiteral("Power = ") + motionResult(result.power) + QLatin1Char('W'),
               ResultText);
    draw::text(380, 150,
               QStringLiteral("Efficiency = ") + motionResult(result.efficiency) + QLatin1Char('%'),
               ResultText);

    useCalcbox();
    draw::workedLines(
        10, 20, motionWorkAndPowerLines(v.workForce, v.workDistance, v.workTime, v.inputPower),
        CalculationText, 35);
}

void MotionForce::fillChart(const std::optional<MotionChart>& chart, const QString& caption,
                            const QString& strip) {
    // A graph that cannot be plotted must not leave the chart of earlier values in its place.
    if (!chart.has_value()) {
        UnloadSharedWindow(QStringLiteral("Plotform"));
        return;
    }
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    vb::PictureBox* plotPicture = SharedWindowPicture(QStringLiteral("Plotform"));
    if (plotform == nullptr || plotPicture == nullptr)
        return;
    CurrentPicture = plotPicture;
    YScale = 1;
    XOffset = 0;
    plotform->SetCaption(caption);
    // The strip above the chart is printed at the standard text size whatever the scaling.
    const float keptFontStep = FontStep;
    FontStep = 0;
    draw::text(20, 2, strip, plainText(Blue));
    FontStep = keptFontStep;

    if (chartShows(*plotform, *chart))
        return;
    vb::ChartTable table;
    for (int k = 0; k < MotionChartRows; ++k)
        table.append({QVariant(), chart->rowLabels[k], chart->values[k]});
    CurrentForm = plotform;
    SetupChart(table, {Blue, 0}, MotionChartRows - 1, 2, QStringLiteral("Time (s)"),
               chart->valueTitle);
}

KORVANE_WINDOW_FACTORY(MotionForce)
