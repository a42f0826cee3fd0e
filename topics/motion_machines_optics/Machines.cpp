// The machines topic window: its sub-topic table, the moment, equilibrium, torque and lever
// drawings, and the pivot and pulley-wheel figures they share.
#include "topics/motion_machines_optics/Machines.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/MachinesNotes.h"
#include "topics/motion_machines_optics/machines_calculations.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum SubTopicNumber : std::int16_t {
    MomentSubTopic = 0,
    EquilibriumSubTopic = 1,
    TorqueSubTopic = 2,
    LeverSubTopic = 3,
    InclineSubTopic = 4,
    ScrewJackSubTopic = 5,
    DualPulleySubTopic = 6,
    BlockAndTackleSubTopic = 8,
    BeltDriveSubTopic = 9,
    GearingSubTopic = 10,
    IdlerTrainSubTopic = 11,
    CompoundTrainSubTopic = 12,
    ResolutionSubTopic = 13,
    ParallelogramSubTopic = 14,
    AdditionSubTopic = 15,
    TriangleSubTopic = 16,
    PolygonSubTopic = 17,
};

const QString SliderGroup = QStringLiteral("shift");

// A limit a whole-number value is held to, as LimitInput takes it.
struct WholeLimit {
    double limit;
    std::int16_t mode;
};
// A whole-number value field of a sub-topic, with the limits of its entry in order.
struct WholeEntry {
    std::int32_t subTopic;
    int index;
    std::vector<WholeLimit> limits;
};

// Degrees to radians with the drawings' single-precision factor.
constexpr float Radians = 0.017453292f;

// The text after a fraction or another item on the same line starts this far after it.
constexpr double ItemGap = 10;

std::int16_t afterLastItem(double gap = ItemGap) {
    return draw::afterLast(gap);
}

} // namespace

Machines::Machines()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("MACHINES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 10}) {
    Values& v = values;
    const auto beamLimit = procedure(&Machines::limitBeamEntry);
    const ValueFormatter count = [](float value) { return FormatDecimal(value, -1); };
    // Forces of the diagrams, and the angles of 15 to 17, are kept as magnitudes.
    const auto forcePair = [](const char* caption, float& variable) {
        return ValuePair{.caption = QString::fromUtf8(caption),
                         .quantity = Quantity::Newton,
                         .variable = variable,
                         .magnitude = true};
    };
    const auto anglePair = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::Angle,
                         .variable = variable,
                         .magnitude = true};
    };
    const auto fivePairs = [&](std::initializer_list<const char*> captions) {
        std::vector<ValuePair> pairs;
        int k = 0;
        for (const char* caption : captions) {
            pairs.push_back(forcePair(caption, v.ForceSize[k]));
            pairs.push_back(anglePair(QStringLiteral("F%1 angle").arg(k + 1), v.ForceAngle[k]));
            ++k;
        }
        return pairs;
    };
    const auto countPair = [&](const char* caption, std::int16_t& variable) {
        return ValuePair{.caption = QString::fromUtf8(caption),
                         .quantity = Quantity::PositiveIntegerNumber,
                         .variable = variable,
                         .format = count};
    };
    const InputLimit atLeastOne{.limit = 1, .mode = 0};
    setSubTopics({
        {.heading = QStringLiteral("Moment of Force."),
         .draw = procedure(&Machines::MomentOfForce),
         .values = {{QStringLiteral("Force"), Quantity::Newton, v.AppliedForce},
                    {QStringLiteral("Length"), Quantity::Length, v.BarLength}},
         .notes = MachinesNotes::MomentOfForce,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Moments of Force in Equilibrium."),
         .draw = procedure(&Machines::MomentsInEquilibrium),
         .values = {{.caption = QStringLiteral("Length L1"),
                     .quantity = Quantity::Length,
                     .variable = v.LengthL1,
                     .limitByWindow = beamLimit},
                    {.caption = QStringLiteral("Distance d1"),
                     .quantity = Quantity::Length,
                     .variable = v.DistanceD1,
                     .limitByWindow = beamLimit},
                    {.caption = QStringLiteral("Distance d2"),
                     .quantity = Quantity::Length,
                     .variable = v.DistanceD2,
                     .limitByWindow = beamLimit},
                    {QStringLiteral("Force F1"), Quantity::Newton, v.ForceF1},
                    {QStringLiteral("Load F2"), Quantity::Newton, v.LoadF2}},
         .notes = MachinesNotes::MomentsInEquilibrium,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Torque."),
         .draw = procedure(&Machines::Torque),
         .values = {{QStringLiteral("Force A"), Quantity::Newton, v.TorqueForceA},
                    {QStringLiteral("Radius Ra"), Quantity::Length, v.RadiusA},
                    {QStringLiteral("Radius Rb"), Quantity::Length, v.RadiusB}},
         .notes = MachinesNotes::Torque,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Simple Lever Mechanical Advantage."),
         .draw = procedure(&Machines::sub3),
         .values = {{.caption = QStringLiteral("Load"),
                     .quantity = Quantity::Weight,
                     .variable = v.LoadValue,
                     .limit = atLeastOne},
                    {.caption = QStringLiteral("Distance d1"),
                     .quantity = Quantity::Length,
                     .variable = v.DistanceD1,
                     .limit = atLeastOne},
                    {.caption = QStringLiteral("Distance d2"),
                     .quantity = Quantity::Length,
                     .variable = v.DistanceD2,
                     .limit = atLeastOne}},
         .notes = MachinesNotes::Lever,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("The Inclined Plane."),
         .draw = procedure(&Machines::InclinedPlane),
         .values = {{QStringLiteral("Incline Length"), Quantity::Length, v.InclineLength},
                    {.caption = QStringLiteral("Incline Angle"),
                     .quantity = Quantity::PositiveAngle,
                     .variable = v.InclineAngle,
                     .limit = InputLimit{.limit = 30, .mode = -1},
                     .limitByWindow = procedure(&Machines::limitInclineAngle)},
                    {QStringLiteral("Force of Load"), Quantity::Newton, v.LoadValue}},
         .notes = MachinesNotes::InclinedPlane,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("The Screw Jack."),
         .draw = procedure(&Machines::ScrewJack),
         .values = {{QStringLiteral("Thread Pitch"), Quantity::Length, v.ThreadPitch},
                    {QStringLiteral("Handle Radius"), Quantity::Length, v.HandleRadius},
                    {QStringLiteral("Applied Effort"), Quantity::Newton, v.Effort}},
         .notes = MachinesNotes::ScrewJack,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Simple Dual Pulley."),
         .draw = procedure(&Machines::SimpleDualPulley),
         .values = {{QStringLiteral("Load"), Quantity::Newton, v.LoadValue},
                    {QStringLiteral("Radius Ra"), Quantity::Length, v.RadiusA},
                    {QStringLiteral("Radius Rb"), Quantity::Length, v.RadiusB}},
         .notes = MachinesNotes::DualPulley,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Single Pulley Block and Tackle."),
         .draw = procedure(&Machines::SinglePulleyBlockAndTackle),
         .values = {{.caption = QStringLiteral("Effort Movement"),
                     .quantity = Quantity::Length,
                     .variable = v.EffortMovement,
                     .limit = InputLimit{.limit = 500, .mode = -1}}},
         .notes = MachinesNotes::SinglePulley,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Multiple Pulley Block and Tackle."),
         .draw = procedure(&Machines::MultiplePulleyBlockAndTackle),
         .values = {{.caption = QStringLiteral("No. Ropes"),
                     .quantity = Quantity::PositiveIntegerNumber,
                     .variable = v.RopeCount,
                     .format = [](float value) { return FormatDecimal(value, -1); }},
                    {QStringLiteral("Effort"), Quantity::Newton, v.Effort}},
         .notes = MachinesNotes::MultiplePulley,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Simple Belt Drive."),
         .draw = procedure(&Machines::SimpleBeltDrive),
         .values = {countPair("Driver r.p.m.", v.DriverRpm),
                    {QStringLiteral("Dia. Driver"), Quantity::Length, v.DriverDiameter},
                    {QStringLiteral("Dia. Driven"), Quantity::Length, v.DrivenDiameter}},
         .notes = MachinesNotes::BeltDrive,
         .calcboxHeight = 167,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Gearing."),
         .draw = procedure(&Machines::Gearing),
         .values = {countPair("Driver r.p.m.", v.GearingDriverRpm),
                    countPair("Driver Teeth", v.GearingDriverTeeth),
                    countPair("Driven Teeth", v.GearingDrivenTeeth)},
         .notes = MachinesNotes::Gearing,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Gear Train with Idler."),
         .draw = procedure(&Machines::GearTrainWithIdler),
         .values = {countPair("Driver r.p.m.", v.DriverRpm),
                    countPair("Driver Teeth", v.DriverTeeth),
                    countPair("Idler Teeth", v.IdlerTeeth),
                    countPair("Driven Teeth", v.DrivenTeeth)},
         .notes = MachinesNotes::IdlerTrain,
         .calcboxHeight = 148,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Compound Gear Train."),
         .draw = procedure(&Machines::CompoundGearTrain),
         .values = {countPair("Driver r.p.m.", v.DriverRpm),
                    countPair("Driver Teeth", v.DriverTeeth), countPair("I1. Teeth", v.I1Teeth),
                    countPair("I2. Teeth", v.I2Teeth), countPair("Driven Teeth", v.DrivenTeeth)},
         .notes = MachinesNotes::CompoundTrain,
         .calcboxHeight = 148,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Resolution of Forces."),
         .draw = procedure(&Machines::ResolutionOfForces),
         .values = {forcePair("Horizontal Component", v.ForceA),
                    forcePair("Vertical Component", v.ForceB)},
         .notes = MachinesNotes::Resolution,
         .calcboxHeight = 148,
         .xOffset = 0},
        {.heading = QStringLiteral("Parallelogram Forces."),
         .draw = procedure(&Machines::ParallelogramOfForces),
         .values = {forcePair("Force A", v.ForceA),
                    {QStringLiteral("Force A angle"), Quantity::Angle, v.AngleA},
                    forcePair("Force B", v.ForceB),
                    {QStringLiteral("Force B angle"), Quantity::Angle, v.AngleB}},
         .controls = {SliderGroup},
         .notes = MachinesNotes::Parallelogram,
         .calcboxHeight = 234,
         .xOffset = 0},
        {.heading = QStringLiteral("The Addition of Forces."),
         .draw = procedure(&Machines::AdditionOfForces),
         .values = fivePairs({"F1", "F2", "F3", "F4", "F5"}),
         .controls = {SliderGroup},
         .notes = MachinesNotes::Addition,
         .calcboxHeight = 247,
         .xOffset = 0},
        {.heading = QStringLiteral("Triangle of Forces."),
         .draw = procedure(&Machines::TriangleOfForces),
         .values = {forcePair("Force F1", v.ForceSize[1]),
                    anglePair(QStringLiteral("F1 angle"), v.ForceAngle[1]),
                    forcePair("Force F2", v.ForceSize[2]),
                    anglePair(QStringLiteral("F2 angle"), v.ForceAngle[2]),
                    forcePair("Force F3", v.ForceSize[3]),
                    anglePair(QStringLiteral("F3 angle"), v.ForceAngle[3])},
         .toolbar = PrintBit | CopyBit | NotesBit,
         .notes = MachinesNotes::Triangle,
         .calcboxHeight = 247,
         .xOffset = 0},
        {.heading = QStringLiteral("Polygon of Forces."),
         .draw = procedure(&Machines::PolygonOfForces),
         .values = fivePairs({"Force F1", "Force F2", "Force F3", "Force F4", "Force F5"}),
         .controls = {SliderGroup},
         .notes = MachinesNotes::Polygon,
         .calcboxHeight = 247,
         .xOffset = 0},
    });
    createSliders();
}

// The two sliders that shift the force diagrams. The caption panel has no room for them
// beside ten value pairs at the window's standard size, so they sit one above the other in
// the picture's top left corner, which the diagrams that move leave free.
void Machines::createSliders() {
    const auto make = [this](const QString& name, double top, int range, const QString& tip) {
        auto* slider = new vb::Slider(Picture1);
        slider->SetName(name);
        slider->Move(0, vb::twipsToPixels(top), vb::twipsToPixels(2415), vb::twipsToPixels(255));
        slider->SetMin(-range);
        slider->SetMax(range);
        slider->SetToolTipText(tip);
        // The figure follows the thumb while it is dragged, and once more when it is let go.
        const auto redraw = [this] {
            if (!settingUp_)
                vb::runEventHandler([this] { results(); });
        };
        connect(slider, &vb::Slider::Scroll, this, redraw);
        connect(slider, &vb::Slider::Change, this, redraw);
        return slider;
    };
    Slider1 = make(QStringLiteral("Slider1"), 0, 200, QStringLiteral("Horizontal shift"));
    Slider2 = make(QStringLiteral("Slider2"), 255, 150, QStringLiteral("Vertical shift"));
    addExtraControl(SliderGroup, {Slider1, Slider2});
}

void Machines::resetValues() {
    values = {};
    // The lever shares d1 and d2 with the beam but starts from its own distances.
    if (SubTopic[FormNumber] == LeverSubTopic) {
        values.DistanceD1 = 100;
        values.DistanceD2 = 200;
    }
    // The load is a force on the incline.
    if (SubTopic[FormNumber] == InclineSubTopic)
        values.LoadValue = 256;
    if (SubTopic[FormNumber] == DualPulleySubTopic) {
        values.LoadValue = 120000;
        values.RadiusA = 50;
        values.RadiusB = 25;
    }
    if (SubTopic[FormNumber] == BlockAndTackleSubTopic)
        values.Effort = 10000;
    if (SubTopic[FormNumber] == ResolutionSubTopic) {
        values.ForceA = 150;
        values.ForceB = 50;
    }
    if (SubTopic[FormNumber] == ParallelogramSubTopic) {
        values.ForceA = 7.5f;
        values.ForceB = 5;
    }
    if (SubTopic[FormNumber] == TriangleSubTopic) {
        const float sizes[3] = {10, 20, 20};
        const float angles[3] = {90, 180, 300};
        for (int i = 0; i < 3; ++i) {
            values.ForceSize[i + 1] = sizes[i];
            values.ForceAngle[i + 1] = angles[i];
        }
    }
    if (SubTopic[FormNumber] == PolygonSubTopic) {
        const float sizes[5] = {70, 20, 90, 40, 50};
        const float angles[5] = {90, 180, 210, 280, 330};
        for (int i = 0; i < 5; ++i) {
            values.ForceSize[i] = sizes[i];
            values.ForceAngle[i] = angles[i];
        }
    }
    if (SubTopic[FormNumber] == CompoundTrainSubTopic) {
        values.DriverRpm = 120;
        values.DriverTeeth = 25;
        values.DrivenTeeth = 60;
    }
}

namespace {

// The whole-number fields and their limits.
const std::vector<WholeEntry>& wholeEntries() {
    static const std::vector<WholeEntry> entries{
        {BlockAndTackleSubTopic, 0, {{12, -1}, {2, 0}}},
        {BeltDriveSubTopic, 0, {}},
        {BeltDriveSubTopic, 1, {}},
        {BeltDriveSubTopic, 2, {}},
        {GearingSubTopic, 0, {{1, 0}}},
        {GearingSubTopic, 1, {{60, -1}, {15, 0}}},
        {GearingSubTopic, 2, {{60, -1}, {15, 0}}},
        {IdlerTrainSubTopic, 0, {{1, 0}}},
        {IdlerTrainSubTopic, 1, {{250, -1}, {10, 2}}},
        {IdlerTrainSubTopic, 2, {{250, -1}, {10, 2}}},
        {IdlerTrainSubTopic, 3, {{250, -1}, {10, 2}}},
        {CompoundTrainSubTopic, 0, {{1, 0}}},
        {CompoundTrainSubTopic, 1, {{250, -1}, {10, 2}}},
        {CompoundTrainSubTopic, 2, {{250, -1}, {10, 2}}},
        {CompoundTrainSubTopic, 3, {{250, -1}, {10, 2}}},
        {CompoundTrainSubTopic, 4, {{250, -1}, {10, 2}}},
    };
    return entries;
}

} // namespace

// A whole-number value is held to its limits as entered, before it is rounded into its
// Integer: an entry too large for an Integer is limited like any other, not dropped. The
// field then shows the whole number in force.
bool Machines::holdWholeEntry(int index) {
    const std::int32_t subTopic = SubTopic[FormNumber];
    const auto entry =
        std::find_if(wholeEntries().begin(), wholeEntries().end(), [&](const WholeEntry& e) {
            return e.subTopic == subTopic && e.index == index;
        });
    const SubTopicRow* row = currentRow();
    if (entry == wholeEntries().end() || row == nullptr || index >= int(row->values.size()))
        return false;
    const ValuePair& pair = row->values.at(std::size_t(index));
    vb::skipOnError([&] {
        double entered = InputFormValue();
        for (const WholeLimit& limit : entry->limits)
            LimitInput(entered, limit.limit, limit.mode);
        pair.variable.store(entered);
    });
    IgnoreInputChange = True;
    InputLabel[index].SetCaption(pair.fieldText());
    return true;
}

void Machines::InputLabel_Change(int index) {
    if (IgnoreInputChange == 0 && holdWholeEntry(index)) {
        vb::skipOnError([this] { results(); });
        return;
    }
    TopicWindow::InputLabel_Change(index);
}

// An incline of no angle has no height to lift the load: the smallest angle drawn is 1
// degree.
void Machines::limitInclineAngle(int /*index*/) {
    if (values.InclineAngle >= 1)
        return;
    if (values.InclineAngle < 0)
        values.InclineAngle = 0;
    LimitInput(values.InclineAngle, 1, 2);
}

// The beam's length must hold both distances, and each distance what the length leaves.
void Machines::limitBeamEntry(int index) {
    Values& v = values;
    if (index == 0)
        LimitInput(v.LengthL1, double(v.DistanceD1) + v.DistanceD2, 0);
    else if (index == 1)
        LimitInput(v.DistanceD1, double(v.LengthL1) - v.DistanceD2, -1);
    else if (index == 2)
        LimitInput(v.DistanceD2, double(v.LengthL1) - v.DistanceD1, -1);
}

// ---- shared figures ----

void Machines::DrawPivot(std::int16_t X, std::int16_t Y, std::int32_t Colour,
                         const QString& Label) {
    DrawCircle(-4, X, Y, 30, Colour, 250 * Radians, 290 * Radians, 0.0f);
    DrawLine(0, X - 20, Y + 16, 0, 40, 10, White, QStringLiteral("BF"));
    DrawLine(0, X, Y + 16, 0, 0, 14, Black, QString());
    draw::textCentred(X, Y + 40, Label, plainText(Black));
}

void Machines::DrawWheelRadius(std::int16_t X, std::int16_t Y, float Radius, std::int32_t Colour,
                               std::int16_t Angle, const QString& Label, std::int16_t LabelRight) {
    DrawCircle(-3, X, Y, Radius, Colour, 0, 0, 0.0f);
    const double labelEnd = LabelRight != 0 ? X + Radius - 5.0 : X - Radius + 22.0;
    draw::textRight(vb::CInt(labelEnd), Y - 15, Label, plainText(White));
    // The pen stays at the radius's tip, where the caller hangs a rope.
    DrawPhasor(0, X, Y, vb::CInt(Radius), LabelRight != 0 ? Angle : Angle + 180.0f, Black, -1);
}

// ---- sub-topic 0 ----

void Machines::MomentOfForce() {
    const Values& v = values;
    const float moment = machinesMoment(v.AppliedForce, v.BarLength);
    draw::line(0, 110, 100, 0, 350, 10, Cyan, QStringLiteral("BFS"));
    draw::step(&Machines::DrawPivot, this, 110, 112, Black, QStringLiteral("Pivot point"));
    draw::step(DrawForceArrow, 460, 100, LightRed, QStringLiteral("Applied force"),
               FormatForce(v.AppliedForce), 0, 0);
    draw::step(DrawHorizontalLabelArrow, 110, 137, 172, LightBlue, FormatLength(v.BarLength), -1,
               -1);
    draw::circle(2, 110, 110, 350, Black, 345 * Radians, 0);
    draw::circle(2, 460, 100, 50, Brown, 90 * Radians, 180 * Radians);
    draw::step(DrawArrowHeadAt, 445, 185, 45.0f, Black, 10);
    draw::text(360, 200, QStringLiteral("Twisting action applied"), plainText(Black));
    draw::text(360, 215, QStringLiteral("on a fixed pivot point."), plainText(Black));
    draw::text(425, 80, QStringLiteral("90") + DegreeSign, plainText(Brown));
    draw::text(120, 180, QStringLiteral("Moment = ") + FormatTorque(moment), boldText(Magenta));
    draw::text(170, 280,
               QStringLiteral("Moment (Newton metres) = Applied force ") + Times +
                   QStringLiteral(" Bar Length"),
               boldText(Red));
    useCalcbox();
    draw::workedLine(10, 30, machinesMomentLine(v.AppliedForce, v.BarLength), CalculationText);
}

// ---- sub-topic 1 ----

namespace {

// The forces' results stand in a column at x 90, or just after a formula that reaches further
// (a larger font step), so that the two never overlap.
std::int16_t resultColumn() {
    return std::max<std::int16_t>(90, afterLastItem(2));
}

} // namespace

void Machines::MomentsInEquilibrium() {
    const Values& v = values;
    const MachinesBeam beam{v.LengthL1, v.DistanceD1, v.DistanceD2, v.ForceF1, v.LoadF2};
    const MachinesEquilibrium e = machinesEquilibrium(beam);
    const std::int16_t X1 = e.pivotX;
    const std::int16_t X2 = e.loadX;

    draw::line(0, 42, 147, 0, 480, 10, Black, QStringLiteral("BF"));
    draw::line(0, 40, 145, 0, 480, 10, Magenta, QStringLiteral("BF"));
    if (e.positionsDrawn)
        draw::step(&Machines::DrawPivot, this, X1, 157, Black, QStringLiteral("Pivot point"));
    draw::step(DrawHorizontalLabelArrow, 65, 130, 214, LightBlue,
               QStringLiteral("L1 = ") + FormatLength(v.LengthL1), -1, -1);
    if (e.positionsDrawn) {
        draw::step(DrawHorizontalLabelArrow, 65, 182, vb::CInt((X1 - 65) / 2.0), Cyan,
                   QStringLiteral("d1 = ") + FormatLength(v.DistanceD1), -1, -1);
        draw::step(DrawHorizontalLabelArrow, X1, 182, vb::CInt((X2 - X1) / 2.0), LightBlue,
                   QStringLiteral("d2 = ") + FormatLength(v.DistanceD2), -1, -1);
    }
    draw::line(2, 65, 40, 0, 0, 155, Grey);
    draw::line(2, 495, 40, 0, 0, 105, Grey);
    if (e.positionsDrawn)
        draw::line(2, X2, 155, 0, 0, 105, Grey);
    draw::step(DrawForceArrow, 65, 40, LightRed, QStringLiteral("Pull F1"), FormatForce(v.ForceF1),
               -1, 0);
    if (e.positionsDrawn)
        draw::step(DrawForceArrow, X2, 275, LightRed, QStringLiteral("Load F2"),
                   FormatForce(v.LoadF2), 0, 0);
    draw::step(DrawForceArrow, 495, 40, LightRed, QStringLiteral("Pull F3"), FormatForce(e.f3), -1,
               0);
    if (e.balanced())
        draw::text(270, 5, QStringLiteral("The resultant forces are in balance."), boldText(Green));
    else
        draw::text(270, 10, QStringLiteral("The resultant forces are not in balance."),
                   boldText(Green));
    const QString equals = QStringLiteral(" = ");
    draw::text(20, 230, QStringLiteral("F1 = F2 - F3"), boldText(Magenta));
    draw::text(resultColumn(), 230, equals + FormatForce(v.ForceF1), boldText(Magenta));
    draw::text(20, 245, QStringLiteral("F2 = F1 + F3"), boldText(Magenta));
    draw::text(resultColumn(), 245, equals + FormatForce(v.LoadF2), boldText(Magenta));
    draw::text(20, 260, QStringLiteral("F3 = F2 - F1"), boldText(Magenta));
    draw::text(resultColumn(), 260, equals + FormatForce(e.f3), boldText(Magenta));
    draw::text(20, 285,
               QStringLiteral("Clockwise Moment about pivot = F1 ") + Times +
                   QStringLiteral(" d1 + F2 ") + Times + QStringLiteral(" d2 = ") +
                   machinesNewtonCentimetres(e.clockwise),
               boldText(Brown));
    draw::text(20, 300,
               QStringLiteral("Anti-Clockwise Moment = F3 ") + Times +
                   QStringLiteral(" (L1 - D1) = ") + machinesNewtonCentimetres(e.anticlockwise),
               boldText(Blue));
    useCalcbox();
    const QList<WorkedLine> lines = machinesEquilibriumLines(beam);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 2 ----

// One pulley with its rope and force: A pulls up on the rim, B pulls down.
void Machines::drawTorqueWheel(bool wheelA, float drawnRadius, float forceB, bool forceBDefined) {
    const Values& v = values;
    draw::step(&Machines::DrawWheelRadius, this, 370, 150, drawnRadius,
               wheelA ? LightBlue : LightRed, 0,
               wheelA ? QStringLiteral("Ra") : QStringLiteral("Rb"), -1);
    const double ropeX = TargetPicture().CurrentX();
    const float ropeLength = wheelA ? -100.0f : 100.0f;
    draw::line(0, float(ropeX), 150, 0, 0, ropeLength, Black);
    const double arrowX = TargetPicture().CurrentX() - XOffset;
    const double ropeEndY = TargetPicture().CurrentY();
    const double arrowY = (ropeEndY + (wheelA ? -40.0 : 40.0)) / YScale;
    if (wheelA)
        draw::step(DrawForceArrow, vb::CInt(arrowX), vb::CInt(arrowY), Red,
                   QStringLiteral("Force A"), FormatForce(v.TorqueForceA), -1, 0);
    else
        draw::step(DrawForceArrow, vb::CInt(arrowX), vb::CInt(arrowY), Blue,
                   QStringLiteral("Force B"), machinesForceText(forceB, forceBDefined), 0, 0);
}

void Machines::Torque() {
    const Values& v = values;
    const MachinesTorque t = machinesTorque(v.TorqueForceA, v.RadiusA, v.RadiusB);
    draw::text(20, 20, QStringLiteral("Force A = ") + FormatForce(v.TorqueForceA), boldText(Red));
    draw::text(20, 40, QStringLiteral("Pulley radius Ra = ") + FormatLength(v.RadiusA),
               boldText(LightRed));
    draw::text(20, 60, QStringLiteral("Pulley radius Rb = ") + FormatLength(v.RadiusB),
               boldText(LightBlue));
    // The larger wheel is drawn first, so that the smaller one stays in sight over it.
    const bool bFirst = v.RadiusB > v.RadiusA;
    for (const bool wheelA : {!bFirst, bFirst})
        vb::skipOnError([&] {
            drawTorqueWheel(wheelA, wheelA ? t.drawnA : t.drawnB, t.forceB, t.forceBDefined);
        });
    draw::text(20, 270,
               QStringLiteral("Continuous Torque on Pulley A = Force A ") + Times +
                   QStringLiteral(" Ra = ") + FormatTorque(t.torqueA),
               boldText(LightBlue));
    draw::fraction(20, 295, QStringLiteral("Force required on Pulley B to overcome A"),
                   QStringLiteral("Torque A"), QStringLiteral("Rb"), boldText(LightRed));
    draw::text(afterLastItem(), 295,
               QStringLiteral(" = ") + machinesForceText(t.forceB, t.forceBDefined),
               boldText(LightRed));
    useCalcbox();
    const QList<WorkedLine> lines = machinesTorqueLines(v.TorqueForceA, v.RadiusA, v.RadiusB);
    draw::workedLine(10, 25, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
}

// ---- sub-topic 3 ----

void Machines::sub3() {
    const Values& v = values;
    const MachinesLever lever = machinesLever(v.LoadValue, v.DistanceD1, v.DistanceD2);
    const float p = lever.drawnD1;
    const float q = lever.drawnD2;
    draw::step(&Machines::DrawPivot, this, vb::CInt(65 + p), 137, Black, QStringLiteral("Fulcrum"));
    draw::line(0, 63 + p, 145, 0, 4, 25, Black, QStringLiteral("BF"));
    draw::step(DrawHorizontalLabelArrow, 65, 200, vb::CInt(p / 2), Cyan,
               QStringLiteral("d1 = ") + FormatLength(v.DistanceD1), -1, -1);
    draw::step(DrawHorizontalLabelArrow, 65 + p, 200, vb::CInt(q / 2), LightBlue,
               QStringLiteral("d2 = ") + FormatLength(v.DistanceD2), -1, -1);
    draw::step(DrawForceArrow, 65, 133, LightRed, QStringLiteral("Load"), FormatMass(v.LoadValue),
               0, -1);
    draw::line(12, 65, 135, 0, 430, 0, Green);
    draw::step(DrawForceArrow, 495, 133, Blue, QStringLiteral("Effort"), FormatForce(lever.effort),
               0, -1);

    draw::fraction(20, 230, QStringLiteral("Downward Force of Load (Weight)"),
                   QStringLiteral("Mass ") + Times + QStringLiteral(" Gravity"),
                   QStringLiteral("1000"), boldText(LightRed));
    draw::text(afterLastItem(), 230, QStringLiteral(" = ") + FormatForce(lever.weight),
               boldText(LightRed));
    draw::text(50, 250, QStringLiteral("Note, divide by 1000 to calculate in kgrams"),
               plainText(Grey, 7));
    draw::fraction(20, 280, QStringLiteral("Effort"),
                   QStringLiteral("Load ") + Times + QStringLiteral(" d1"), QStringLiteral("d2"),
                   boldText(Blue));
    draw::text(afterLastItem(), 280, QStringLiteral(" = ") + FormatForce(lever.effort),
               boldText(Blue));
    draw::fraction(230, 280, QStringLiteral("Mechanical Advantage"), QStringLiteral("Load"),
                   QStringLiteral("Effort"), boldText(Brown));
    draw::text(afterLastItem(20), 280, QStringLiteral("or"), plainText(Black));
    draw::fraction(afterLastItem(), 280, QString(), QStringLiteral("d2"), QStringLiteral("d1"),
                   boldText(Brown), draw::Equals::Hidden);
    draw::text(afterLastItem(), 280, QStringLiteral(" = ") + FormatDecimal(lever.distanceRatio, -1),
               boldText(Brown));
    useCalcbox();
    const QList<WorkedLine> lines = machinesLeverLines(v.LoadValue, v.DistanceD1, v.DistanceD2);
    draw::workedLines(10, 30, lines, CalculationText, 30);
}

// ---- sub-topic 4 ----

void Machines::Ball(float X, float Y) {
    DrawCircle(-2, X, Y, 20, Grey, 0, 0, 0.0f);
    DrawCircle(0, X, Y, 18, White, 100 * Radians, 180 * Radians, 0.0f);
    DrawCircle(0, X, Y, 17, White, 105 * Radians, 175 * Radians, 0.0f);
    DrawCircle(0, X, Y, 16, White, 110 * Radians, 170 * Radians, 0.0f);
    DrawCircle(0, X, Y, 20, Grey, 290 * Radians, 335 * Radians, 0.0f);
    TargetPicture().SetCurrentY(Y / YScale);
}

namespace {

// The tip of the line DrawPhasor has just drawn without an arrowhead, in the caller's frame.
QPointF phasorTip() {
    return {TargetPicture().CurrentX() - XOffset, TargetPicture().CurrentY()};
}

} // namespace

void Machines::InclinedPlane() {
    const Values& v = values;
    const float angle = v.InclineAngle;
    const MachinesIncline incline = machinesIncline(v.InclineLength, angle, v.LoadValue);
    const QString effortText = machinesForceText(incline.effort, incline.effortDefined);

    // The surface, its top T read back from the pen.
    QPointF top(65, 200);
    vb::skipOnError([&] {
        DrawPhasor(12, 65, 200, 450, angle, Green, 0);
        top = phasorTip();
    });
    draw::textRight(vb::CInt(top.x()), vb::CInt(top.y() - 20),
                    QStringLiteral("Length of incline ") + FormatLength(v.InclineLength) +
                        QStringLiteral(" at ") + FormatAngle(angle),
                    plainText(Blue));
    const float halfHeight = float((200 - top.y()) / 2 - 8);
    draw::step(DrawVerticalLabelArrow, float(top.x()), 200.0f, halfHeight, LightBlue,
               std::int16_t(-1), FormatLength(incline.height), std::int16_t(-1), std::int16_t(-1));
    draw::step(DrawPhasor, 0, 65, 215, 450, angle, Blue, -1);

    // The ball's centre B, on an invisible line parallel to the surface.
    QPointF centre(65, 180);
    vb::skipOnError([&] {
        DrawPhasor(0, 65, 180, 150, angle, White, 0);
        centre = phasorTip();
    });
    const float bx = float(centre.x());
    const float by = float(centre.y());
    draw::step(&Machines::Ball, this, bx, by + 2);
    draw::step(DrawForceArrow, vb::CInt(bx), vb::CInt(by + 2 - 18), LightRed,
               QStringLiteral("Force of Load"), FormatForce(v.LoadValue), 0, -1);
    draw::line(0, 65, 203, 0, 0, 25, Grey);

    // The effort, up the slope from P to Q, 20 short of the ball.
    vb::skipOnError([&] {
        DrawPhasor(0, vb::CInt(bx), vb::CInt(by), 130, angle + 180, White, 0);
        const QPointF p = phasorTip();
        DrawPhasor(0, vb::CInt(p.x()), vb::CInt(p.y()), 110, angle, Magenta, 0);
        const QPointF q = phasorTip();
        DrawArrowHeadAt(vb::CInt(q.x()), vb::CInt(q.y()), angle + 180 - 22, Magenta, 12);
    });
    draw::text(vb::CInt(bx - 65), vb::CInt(by - 25), QStringLiteral("Effort"), plainText(Magenta));
    draw::textRight(vb::CInt(bx - 35), vb::CInt(by - 15), effortText, plainText(Magenta));
    draw::step(&Machines::Ball, this, bx, by + 2);
    draw::line(0, 75, 200, 0, 430, 0, Grey);

    draw::text(20, 240,
               QStringLiteral("Height of inclined = length of incline ") + Times +
                   QStringLiteral(" Sin(incline angle) = ") + FormatLength(incline.height),
               boldText(LightBlue));
    const QString advantage = QStringLiteral(" = ") + FormatDecimal(incline.advantage, -1);
    draw::fraction(20, 270, QStringLiteral("Mechanical Advantage "), QStringLiteral("Load"),
                   QStringLiteral("Effort"), boldText(Red));
    draw::richText(afterLastItem(), 270, advantage, boldText(Red));
    draw::text(afterLastItem(20), 270, QStringLiteral("or"), boldText(Red));
    draw::fraction(afterLastItem(20), 270, QString(), QStringLiteral("Length of Incline"),
                   QStringLiteral("Height of Incline"), boldText(Red), draw::Equals::Hidden);
    draw::richText(afterLastItem(), 270, advantage, boldText(Red));
    draw::fraction(20, 295, QStringLiteral("Effort = Load ") + Times, QStringLiteral("1"),
                   QStringLiteral("Mechanical Advantage"), boldText(Magenta), draw::Equals::Hidden);
    draw::text(afterLastItem(), 295, QStringLiteral(" = ") + effortText, boldText(Magenta));

    useCalcbox();
    const MachinesInclineLines lines = machinesInclineLines(v.InclineLength, angle, v.LoadValue);
    draw::workedLine(10, 20, lines.height, CalculationText);
    draw::workedLine(10, 50, lines.advantage, CalculationText);
    draw::text(afterLastItem(20), 50, QStringLiteral("or"), CalculationText);
    draw::fraction(afterLastItem(20), 50, QString(), lines.advantageByLength.numerator,
                   lines.advantageByLength.denominator, CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 50, lines.advantageByLength.text, CalculationText);
    draw::workedLine(10, 80, lines.effort, CalculationText);
}

// ---- sub-topic 5 ----

void Machines::ScrewJack() {
    const Values& v = values;
    const MachinesScrewJack jack = machinesScrewJack(v.ThreadPitch, v.HandleRadius, v.Effort);
    const QString loadText = machinesForceText(jack.load, jack.defined);

    draw::line(3, 290, 305, 0, 0, -50, Black);
    draw::line(3, 530, 305, 0, 0, -170, Black);
    draw::step(DrawHorizontalLabelArrow, 290, 305, 118, LightRed,
               QStringLiteral("Turning Radius r = ") + FormatLength(v.HandleRadius), -1, -1);
    // The seat under the load.
    for (int i = 1; i <= 12; ++i) {
        draw::line(12, float(230 + i), 90, 0, -8, -20, Black);
        draw::line(12, float(338 + i), 90, 0, 8, -20, Black);
    }
    const QString filled = QStringLiteral("BF");
    draw::line(0, 230, 90, 0, 120, 10, Black, filled);
    draw::line(0, 200, 150, 0, 180, 30, Cyan, filled);
    draw::line(0, 240, 150, 0, 100, 30, White, filled);
    draw::line(0, 250, 120, 0, 240, 20, LightRed, filled); // the handle bar
    draw::line(0, 450, 117, 0, 70, 26, Grey, filled);      // the grip
    draw::circle(-2, 520, 130, 16, Grey, 0, 0, 1.5f);      // the knob
    for (int i = 1; i <= 9; ++i) {
        draw::line(0, float(450 + 8 * i), 117, 0, -8, 26, Black);
        draw::line(0, float(443 + 8 * i), 117, 0, 8, 26, Black);
    }
    draw::line(0, 220, 110, 0, 140, 40, LightRed, filled); // the head
    draw::line(0, 360, 120, 0, 0, 20, Black);
    // The base.
    for (int i = 1; i <= 30; ++i) {
        draw::line(12, float(210 + i), 150, 0, -20, 140, Cyan);
        draw::line(12, float(340 + i), 150, 0, 20, 140, Cyan);
    }
    // The screw and its thread.
    draw::line(0, 250, 100, 0, 80, 180, ButtonFace, filled);
    for (int j = 0; j <= 140; j += 20) {
        draw::line(0, 240, float(130 + j), 0, 100, -20, Black);
        for (int i = 1; i <= 5; ++i)
            draw::line(0, 240, float(130 + j + i), 0, 100, -20, Grey);
        draw::line(0, 240, float(135 + j), 0, 100, -20, Black);
    }
    // The pitch marks.
    draw::macro(150, 190, QStringLiteral("c9 d25 r95 bd20 l95 d25"));
    draw::step(DrawArrowDown, 150, 215, LightBlue, 7);
    draw::step(DrawArrowUp, 150, 235, LightBlue, 7);
    draw::text(110, 217, QStringLiteral("Pitch = ") + FormatLength(v.ThreadPitch),
               plainText(LightBlue));
    draw::step(DrawForceArrow, 290, 87, Green, QStringLiteral("Load Force"), loadText, 0, -1);
    // The swing of the handle.
    draw::circle(13, 450, 180, 50, Black, 270 * Radians, 45 * Radians, 0.25f);
    draw::step(DrawArrowLeft, 440, 190, Black, 12);

    const QString advantage =
        jack.defined ? FormatDecimal(jack.advantage, -1) : QStringLiteral("undefined");
    draw::text(10, 40, QStringLiteral("Mechanical Advantage (MA)"), plainText(Black));
    draw::fraction(10, 70, QStringLiteral("MA"),
                   QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times +
                       QStringLiteral(" r"),
                   QStringLiteral("Pitch"), boldText(Red));
    draw::text(49, 100, QStringLiteral("= ") + advantage, boldText(Red));
    draw::text(10, 130, QStringLiteral("Load = Effort ") + Times + QStringLiteral(" MA"),
               boldText(Magenta));
    draw::text(49, 160, QStringLiteral(" = ") + loadText, boldText(Magenta));

    useCalcbox();
    const QList<WorkedLine> lines = machinesScrewJackLines(v.ThreadPitch, v.HandleRadius, v.Effort);
    draw::workedLine(10, 30, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
}

// ---- sub-topics 6 to 8 ----

void Machines::DrawLoadWeight(std::int16_t X, std::int16_t Y, const QString& Label) {
    DrawCircle(12, X, Y, 5, Black, 0, 0, 1.5f);
    DrawLine(0, X - 15, Y + 5, 0, 30, 40, Grey, QStringLiteral("BF"));
    for (int i = 1; i <= 15; ++i) {
        DrawLine(12, X - 15, Y + 5, 0, float(-i), 41, Grey, QString());
        DrawLine(12, X + 15, Y + 5, 0, float(i), 41, Grey, QString());
    }
    draw::textCentred(X, Y + 25, Label, plainText(White));
}

// One wheel of the dual pulley with its rope and force: the load hangs from Rb on the right,
// the effort from Ra on the left.
void Machines::drawDualPulleyGroup(bool wheelA, float drawnRadius, const QString& effortText) {
    draw::step(&Machines::DrawWheelRadius, this, 370, 150, drawnRadius, wheelA ? Green : Brown, 0,
               wheelA ? QStringLiteral("Ra") : QStringLiteral("Rb"), wheelA ? 0 : -1);
    const double ropeX = TargetPicture().CurrentX();
    draw::line(0, float(ropeX), 150, 0, 0, 100, Black);
    const std::int16_t arrowY = vb::CInt(250 + 40 / YScale);
    if (wheelA)
        draw::step(DrawForceArrow, vb::CInt(ropeX), arrowY, Blue, QStringLiteral("Effort"),
                   effortText, 0, 0);
    else
        draw::step(DrawForceArrow, vb::CInt(ropeX), arrowY, Red, QStringLiteral("Load"),
                   FormatForce(values.LoadValue), 0, 0);
}

void Machines::SimpleDualPulley() {
    Values& v = values;
    const MachinesDualPulley pulley = machinesDualPulley(v.LoadValue, v.RadiusA, v.RadiusB);
    if (pulley.defined)
        v.Effort = pulley.effort;
    const QString effortText = machinesForceText(pulley.effort, pulley.defined);
    draw::text(20, 20, QStringLiteral("Load = ") + FormatForce(v.LoadValue), boldText(Red));
    draw::text(20, 40, QStringLiteral("Pulley radius Ra = ") + FormatLength(v.RadiusA),
               boldText(Brown));
    draw::text(20, 60, QStringLiteral("Pulley radius Rb = ") + FormatLength(v.RadiusB),
               boldText(Green));
    // The larger wheel first, the smaller on top of it.
    const bool bFirst = v.RadiusB > v.RadiusA;
    for (const bool wheelA : {!bFirst, bFirst})
        vb::skipOnError([&] {
            drawDualPulleyGroup(wheelA, wheelA ? pulley.drawnA : pulley.drawnB, effortText);
        });
    draw::fraction(20, 120, QStringLiteral("Effort"),
                   QStringLiteral("Load ") + Times + QStringLiteral(" Rb"), QStringLiteral("Ra"),
                   boldText(Blue));
    draw::text(61, 145, QStringLiteral(" = ") + effortText, boldText(Blue));
    useCalcbox();
    draw::workedLine(10, 30, machinesDualPulleyLine(v.LoadValue, v.RadiusA, v.RadiusB),
                     CalculationText);
}

void Machines::SinglePulleyBlockAndTackle() {
    const Values& v = values;
    const MachinesSinglePulley pulley = machinesSinglePulley(v.EffortMovement);
    const float m = pulley.drawnMovement;
    const std::int16_t T = pulley.ropeTop;
    const std::int16_t P = pulley.pulleyY;

    // The support: a strut, the beam, the wall and its hatching.
    draw::line(14, 200, 150, 0, -100, 60, Grey);
    draw::line(0, 100, 140, 0, 150, 10, Cyan, QStringLiteral("BF"));
    draw::line(0, 100, 100, 0, 0, 140, Black);
    for (int y = 100; y <= 240; y += 10)
        draw::line(0, 100, float(y), 0, -20, 5, Black);

    // The rope, tied at the beam, under the pulley and up to the effort.
    draw::circle(12, 245, 155, 5, Black, 0, 0, 1.5f);
    draw::line(12, 245, 155, -1, 245, P, Black);
    draw::circle(12, 270, P, 26, Black, 180 * Radians, 360 * Radians);
    draw::line(12, 296, P, -1, 296, T, Black);
    const std::int16_t effortTip = vb::CInt(T - 2 / YScale);
    draw::step(DrawForceArrow, 295, effortTip, LightBlue, QString(), QStringLiteral("Effort"), -1,
               0);

    // The effort's movement.
    draw::line(0, 255, 153, 0, 100, 0, LightBlue);
    draw::line(0, 355, 153, 0, 0, 25, LightBlue);
    draw::step(DrawArrowUp, 355, vb::CInt(178 - 25 / YScale), LightBlue, 8);
    draw::line(0, 255, effortTip, 0, 100, 0, LightBlue);
    draw::line(0, 355, effortTip, 0, 0, -25, LightBlue);
    draw::step(DrawArrowDown, 355, effortTip, LightBlue, 8);
    draw::text(360, vb::CInt(effortTip - 5 + m / 2),
               QStringLiteral("Movement of Effort = ") + FormatLength(v.EffortMovement),
               plainText(LightBlue));

    // The pulley and its load.
    draw::step(&Machines::DrawWheelRadius, this, 270, P, 25.0f, LightRed, 270, QString(), -1);
    draw::step(&Machines::DrawLoadWeight, this, 270, std::int16_t(P + 25), QStringLiteral("Load"));

    // The load's movement.
    draw::line(0, 295, 275, 0, 100, 0, LightRed);
    draw::line(0, 395, 275, 0, 0, 25, LightRed);
    draw::step(DrawArrowUp, 395, vb::CInt(300 - 25 / YScale), LightRed, 8);
    draw::line(0, 295, P, 0, 100, 0, LightRed);
    draw::line(0, 395, P, 0, 0, -25, LightRed);
    draw::step(DrawArrowDown, 395, P, LightRed, 8);
    draw::text(400, vb::CInt(P - 5 + m / 4),
               QStringLiteral("Movement of load = ") + FormatLength(pulley.loadMovement),
               plainText(LightRed));

    draw::fraction(20, 40, QStringLiteral("Velocity Ratio"),
                   QStringLiteral("Distance Moved by Effort"),
                   QStringLiteral("Distance Moved by Load"), boldText(Green));
    draw::text(afterLastItem(), 40, QStringLiteral(" = 2"), boldText(Green));
    useCalcbox();
    draw::workedLine(10, 30, machinesSinglePulleyLine(v.EffortMovement), CalculationText);
}

void Machines::MultiplePulleyBlockAndTackle() {
    Values& v = values;
    const MachinesBlockAndTackle tackle = machinesBlockAndTackle(v.RopeCount, v.Effort);
    v.LoadValue = tackle.load;
    const QString advantage = tackle.defined
                                  ? QStringLiteral(" = ") + FormatDecimal(tackle.advantage, -1)
                                  : QStringLiteral(" = undefined");
    const QString loadText = FormatForce(v.LoadValue);

    // The two ceilings.
    for (const int left : {90, 380}) {
        for (int x = left; x <= left + 100; x += 10)
            draw::line(0, float(x), 20, 0, 8, -15, Black);
        draw::line(0, float(left), 20, 0, 100, 0, Black);
    }

    // The two-wheel diagram on the right.
    draw::circle(-2, 430, 75, 30, ButtonFace);
    draw::circle(-2, 430, 200, 30, ButtonFace);
    draw::step(&Machines::DrawWheelRadius, this, 430, 75, 25.0f, LightMagenta, 90, QString(), -1);
    draw::step(&Machines::DrawWheelRadius, this, 430, 200, 25.0f, LightMagenta, 270, QString(), -1);
    draw::circle(12, 430, 25, 5, Cyan, 0, 0, 1.5f);
    draw::line(12, 430, 30, 0, 0, 25, Blue);
    draw::line(12, 430, 225, 0, 0, 25, Blue);
    // The upper arc starts at 1 degree: an arc from 0 would be a whole circle.
    draw::circle(12, 430, 75, 26, Black, 1 * Radians, 180 * Radians);
    draw::circle(12, 430, 200, 26, Black, 180 * Radians, 360 * Radians);
    draw::line(12, 405, 75, -1, 405, 200, Black);
    draw::line(12, 456, 75, -1, 456, 200, Black);
    draw::line(12, 430, 75, -1, 456, 200, Black);
    draw::line(12, 456, 75, -1, 488, 250, Black);
    draw::step(DrawArrowHeadAt, 488, 250, 75.0f, Black, 15);
    draw::text(460, 255, QStringLiteral("Effort = ") + FormatForce(v.Effort), plainText(Black));

    // The two pulley blocks on the left, in front view.
    draw::macro(140, 21, QStringLiteral("w2 c3 d8 c1 d5 m-45,10 d33 r89 u33 m-45,-10 "));
    draw::macro(140, 255, QStringLiteral("w2 c0 u8 c1 u5 m-45,-10 u33 r89 d33 m-45,10 "));
    draw::step(&Machines::DrawLoadWeight, this, 140, 252, loadText);
    draw::step(&Machines::DrawLoadWeight, this, 430, 252, loadText);
    const int k = tackle.pulleysPerBlock;
    const float x0 = tackle.firstPulleyX;
    const QString filled = QStringLiteral("BF");
    for (int i = 1; i <= k + 1; ++i) {
        draw::line(0, x0 + 12 * i, 55, 0, 2, 45, ButtonFace, filled);
        draw::line(0, x0 + 12 * i, 175, 0, 2, 45, ButtonFace, filled);
    }
    for (int i = 1; i <= k; ++i) {
        draw::line(0, x0 + 3 + 12 * i, 60, 0, 8, 35, LightMagenta, filled);
        draw::line(0, x0 + 3 + 12 * i, 180, 0, 8, 35, LightMagenta, filled);
        draw::line(0, x0 + 7 + 12 * i, 57, 0, 2, 160, Black, filled);
    }

    draw::text(10, 303, QStringLiteral("Mechanical Advantage abbreviated to (MA)"),
               plainText(Black));
    draw::fraction(185, 100, QStringLiteral("MA"),
                   QStringLiteral("No. Ropes ") + Times + QStringLiteral(" Effort"),
                   QStringLiteral("Effort"), boldText(Red));
    draw::text(afterLastItem(), 100, advantage, boldText(Red));
    draw::text(350, 303,
               QStringLiteral("No. Pulleys = No. Ropes ÷ 2 = ") + FormatValue(float(k), 0),
               plainText(Black));
    draw::text(185, 130,
               QStringLiteral("Load = MA ") + Times + QStringLiteral(" Effort = ") + loadText,
               boldText(Grey));
    draw::text(185, 155, QStringLiteral("check"), boldText(Black));
    draw::fraction(185, 180, QStringLiteral("MA"), QStringLiteral("Load"), QStringLiteral("Effort"),
                   boldText(Green));
    draw::text(afterLastItem(), 180, advantage, boldText(Green));
    useCalcbox();
    const QList<WorkedLine> lines = machinesBlockAndTackleLines(v.RopeCount, v.Effort);
    draw::workedLine(10, 30, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
    draw::workedLine(10, 90, lines.at(2), CalculationText);
}

// ---- sub-topics 9 and 10 ----

void Machines::SimpleBeltDrive() {
    const Values& v = values;
    const MachinesBeltDrive belt =
        machinesBeltDrive(v.DriverRpm, v.DriverDiameter, v.DrivenDiameter);
    const float r1 = belt.driverRadius;
    const float r2 = belt.drivenRadius;
    const float a1 = belt.leaveAngle1;
    const float a2 = belt.leaveAngle2;
    const QString drivenText = machinesDecimalText(belt.drivenRpm, belt.defined) +
                               (belt.defined ? QStringLiteral(" r.p.m.") : QString());

    // Pulleys with no scale have no figure; the texts still tell the result.
    if (belt.drawn) {
        // The radii to the belt's straight runs, their ends P1 to P4 read back from the pen.
        QPointF ends[4];
        const std::int16_t driverLength = vb::CInt(r1 + 4);
        const std::int16_t drivenLength = vb::CInt(r2 + 4);
        const struct {
            std::int16_t x;
            std::int16_t length;
            float angle;
        } radii[4] = {{200, driverLength, a1},
                      {400, drivenLength, a1},
                      {200, driverLength, a2},
                      {400, drivenLength, a2}};
        for (int i = 0; i < 4; ++i) {
            ends[i] = QPointF(radii[i].x, 150);
            vb::skipOnError([&] {
                DrawPhasor(2, radii[i].x, 150, radii[i].length, radii[i].angle, Grey, 0);
                ends[i] = phasorTip();
            });
        }
        draw::circle(12, 200, 150, r1, Blue);
        draw::circle(12, 400, 150, r2, Red);
        // The belt wraps each pulley on the side away from the other.
        if (r2 > r1) {
            draw::circle(14, 200, 150, r1 + 4, ButtonFace, a2 * Radians, a1 * Radians);
            draw::circle(14, 400, 150, r2 + 4, ButtonFace, a1 * Radians, a2 * Radians);
        } else {
            draw::circle(14, 200, 150, r1 + 4, ButtonFace, a1 * Radians, a2 * Radians);
            draw::circle(14, 400, 150, r2 + 4, ButtonFace, a2 * Radians, a1 * Radians);
        }
        draw::line(14, float(ends[0].x()), float(ends[0].y()), -1, float(ends[1].x()),
                   float(ends[1].y()), ButtonFace);
        draw::line(14, float(ends[2].x()), float(ends[2].y()), -1, float(ends[3].x()),
                   float(ends[3].y()), ButtonFace);

        // Centre marks.
        draw::line(3, 150, 150, 0, 100, 0, Grey);
        draw::line(3, 200, 100, 0, 0, 100, Grey);
        draw::dotLarge(200, 150, Blue);
        draw::line(3, 350, 150, 0, 100, 0, Grey);
        draw::line(3, 400, 100, 0, 0, 100, Grey);
        draw::dotLarge(400, 150, Red);

        // Both pulleys turn clockwise.
        draw::circle(0, 200, 150, 0.8f * r1, LightBlue, 90 * Radians, 270 * Radians);
        draw::step(DrawArrowRight, 204, vb::CInt(150 - 0.8 * r1), LightBlue, 8);
        draw::circle(0, 400, 150, 0.8f * r2, LightRed, 270 * Radians, 90 * Radians);
        draw::step(DrawArrowLeft, 396, vb::CInt(150 + 0.8 * r2), LightRed, 8);

        // The diameters.
        draw::line(0, 200, 150 - r1, 0, -(r1 + 50), 0, Black);
        draw::line(0, 200, 150 + r1, 0, -(r1 + 50), 0, Black);
        draw::step(DrawVerticalLabelArrow, 150 - r1, 150 + r1, r1 - 8, Blue, std::int16_t(-1),
                   FormatLength(v.DriverDiameter), std::int16_t(-1), std::int16_t(-1));
        draw::line(0, 400, 150 - r2, 0, r2 + 50, 0, Black);
        draw::line(0, 400, 150 + r2, 0, r2 + 50, 0, Black);
        draw::step(DrawVerticalLabelArrow, 450 + r2, 150 + r2, r2 - 8, Red, std::int16_t(-1),
                   FormatLength(v.DrivenDiameter), std::int16_t(-1), std::int16_t(-1));
    }

    const QString relative =
        QStringLiteral(" = ") + machinesDecimalText(belt.relativeSpeed, belt.defined);
    draw::fraction(20, 300, QStringLiteral("Relative driven speed"),
                   QStringLiteral("Diameter of driver pulley"),
                   QStringLiteral("Diameter of driven pulley"), boldText(Green));
    draw::fraction(afterLastItem(5), 300, QString(), QStringLiteral("Driven r.p.m."),
                   QStringLiteral("Driver r.p.m."), boldText(Green));
    draw::text(afterLastItem(), 300, relative, boldText(Green));
    draw::text(20, 340,
               QStringLiteral("Driven speed = Driver speed ") + Times +
                   QStringLiteral(" Relative pulley speed = ") + drivenText,
               boldText(LightRed));
    draw::fraction(20, 380, QStringLiteral("r.p.m. driven"),
                   QStringLiteral("Driver speed ") + Times +
                       QStringLiteral(" Diameter of driver pulley"),
                   QStringLiteral("Diameter of driven pulley"), boldText(Magenta));
    draw::text(afterLastItem(), 380, QStringLiteral(" = ") + drivenText, boldText(Magenta));
    draw::textCentred(200, vb::CInt(150 - r1 - 30),
                      QStringLiteral("Driver = ") + FormatDecimal(v.DriverRpm, -1) +
                          QStringLiteral(" r.p.m."),
                      boldText(LightBlue));
    draw::textCentred(400, vb::CInt(150 - r2 - 30), QStringLiteral("Driven = ") + drivenText,
                      boldText(LightRed));

    useCalcbox();
    const MachinesBeltDriveLines lines =
        machinesBeltDriveLines(v.DriverRpm, v.DriverDiameter, v.DrivenDiameter);
    draw::workedLine(10, 30, lines.relativeSpeed, CalculationText);
    draw::fraction(afterLastItem(5), 30, QString(), lines.speedFraction.numerator,
                   lines.speedFraction.denominator, CalculationText);
    draw::text(afterLastItem(), 30, lines.relativeSpeedText, CalculationText);
    draw::workedLine(10, 60, lines.drivenSpeed, CalculationText);
    draw::workedLine(10, 90, lines.drivenFraction, CalculationText);
}

void Machines::DrawGearWheel(std::int16_t X, std::int16_t Y, std::int16_t Teeth,
                             std::int32_t Colour, const QString& Label, const QString& RpmText,
                             std::int16_t HalfToothOffset, std::int16_t Clockwise) {
    const float R = 3.5f * Teeth + 12;
    const float pitch = 360.0f / Teeth;
    const float offset = HalfToothOffset != 0 ? 180 - pitch / 2 : 0;
    // Each tooth tapers: 21 strokes from the centre, the wider ones shorter. The vertical part
    // is divided by YScale so that the wheel stays round.
    for (float A = 0; A <= 360; A += pitch) {
        const float angle = (A + offset) * Radians;
        for (int i = 4; i <= 24; ++i) {
            const float length = R - 2.0f * i;
            DrawLine(std::int16_t(10 + i), X, Y, 0, length * std::cos(angle),
                     -length * std::sin(angle) / YScale, Colour, QString());
        }
    }
    DrawCircle(-2, X, Y, 2.5f * Teeth, Colour, 0, 0, 0.0f);
    DrawCircle(12, X, Y, R / 2, White, 20 * Radians, 160 * Radians, 0.0f);
    const float end = (Clockwise != 0 ? 20 : 160) * Radians;
    DrawLine(0, X, Y, 0, R / 2 * std::cos(end), -R / 2 * std::sin(end) / YScale, Colour, QString());
    const double endX = TargetPicture().CurrentX() - XOffset;
    const double endY = TargetPicture().CurrentY() / YScale;
    DrawArrowHeadAt(vb::CInt(endX), vb::CInt(endY), Clockwise != 0 ? 90.0f : 35.0f, White, 10);
    draw::textCentred(X, Y - 18, Label, boldText(Yellow));
    draw::textCentred(X - 2, Y - 5, FormatValue(Teeth, 0) + QStringLiteral(" Teeth"),
                      boldText(Yellow));
    draw::textCentred(X, Y + 9, RpmText + QStringLiteral(" r.p.m."), boldText(Yellow));
}

void Machines::Gearing() {
    const Values& v = values;
    const MachinesGearing g =
        machinesGearing(v.GearingDriverRpm, v.GearingDriverTeeth, v.GearingDrivenTeeth);
    const QString vr = machinesDecimalText(g.velocityRatio, g.defined);
    const QString driven = machinesDecimalText(g.drivenRpm, g.defined);
    draw::step(&Machines::DrawGearWheel, this, g.driverX, 130, v.GearingDriverTeeth, LightRed,
               QStringLiteral("Driver A"), FormatDecimal(v.GearingDriverRpm, -1), 0, -1);
    draw::step(&Machines::DrawGearWheel, this, g.drivenX, 130, v.GearingDrivenTeeth, LightBlue,
               QStringLiteral("Driven B"), driven, -1, 0);

    draw::text(500, 20, QStringLiteral("Driver r.p.m = ") + FormatDecimal(v.GearingDriverRpm, -1),
               boldText(LightRed));
    draw::fraction(-40, 20, QStringLiteral("Driven Gear r.p.m"),
                   QStringLiteral("Driver r.p.m ") + Times + QStringLiteral(" No. Driver teeth"),
                   QStringLiteral("No. Driven teeth"), boldText(LightBlue));
    draw::text(afterLastItem(), 20, QStringLiteral(" = ") + driven, boldText(LightBlue));
    draw::fraction(20, 235, QStringLiteral("Velocity Ratio"),
                   QStringLiteral("Driver (effort A) Revolutions"),
                   QStringLiteral("Driven (load B) Revolutions"), boldText(Blue));
    draw::text(afterLastItem(), 235, QStringLiteral(" = ") + vr, boldText(Blue));
    draw::fraction(20, 265, QStringLiteral("Revolutions Ratio"), QStringLiteral("1"),
                   QStringLiteral("VR"), boldText(Green));
    draw::text(afterLastItem(), 265,
               machinesRevolutionsRatio(v.GearingDriverTeeth, v.GearingDrivenTeeth),
               boldText(Green));
    draw::fraction(20, 295, QStringLiteral("Speed Ratio"), QStringLiteral("No. Driven Teeth"),
                   QStringLiteral("No. Driver Teeth"), boldText(Red));
    draw::fraction(afterLastItem(), 295, QStringLiteral("or"), QStringLiteral("r.p.m. Driver"),
                   QStringLiteral("r.p.m. Driven"), boldText(Red), draw::Equals::Hidden);
    draw::text(afterLastItem(), 295, QStringLiteral(" = ") + vr + QStringLiteral(" : 1"),
               boldText(Red));

    useCalcbox();
    const QList<WorkedLine> lines =
        machinesGearingLines(v.GearingDriverRpm, v.GearingDriverTeeth, v.GearingDrivenTeeth);
    draw::workedLine(10, 20, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
    draw::workedLine(10, 90, lines.at(2), CalculationText);
    draw::fraction(10, 120, lines.at(3).label, lines.at(3).numerator, lines.at(3).denominator,
                   CalculationText);
    draw::fraction(afterLastItem(), 120, QStringLiteral("or"),
                   FormatDecimal(v.GearingDriverRpm, -1), lines.at(1).denominator, CalculationText,
                   draw::Equals::Hidden);
    draw::text(afterLastItem(), 120, lines.at(3).text, CalculationText);
}

// ---- sub-topics 11 and 12 ----

void Machines::DrawTrainWheel(std::int16_t X, std::int16_t Y, std::int16_t Radius,
                              std::int32_t Colour, std::int16_t Direction, std::int16_t LabelBelow,
                              const QString& Label) {
    const std::int16_t arc = std::int16_t(Radius + 20);
    if (Direction == -1 || Direction == 0) {
        const bool clockwise = Direction == -1;
        DrawPhasor(0, X, Y, arc, clockwise ? 65.0f : 115.0f, White, 0);
        const QPointF end = phasorTip();
        DrawArrowHeadAt(vb::CInt(end.x()), vb::CInt(clockwise ? end.y() : end.y() + 2),
                        clockwise ? 135.0f : 2.0f, Colour, 8);
    }
    DrawCircle(0, X, Y, arc, Colour, 65 * Radians, 115 * Radians, 0.0f);
    DrawCircle(0, X, Y, Radius + 10, Colour, 0, 0, 0.0f);
    DrawCircle(2, X, Y, Radius, Colour, 0, 0, 0.0f);
    DrawLine(3, X - Radius / 2.0f, Y, 0, Radius, 0, Grey, QString());
    DrawLine(3, X, Y - Radius / 2.0f, 0, 0, Radius, Grey, QString());
    DrawDotLarge(X, Y, Colour);
    const int labelY = LabelBelow != 0 ? Y + Radius + 20 : Y - (Radius + 40);
    draw::textCentred(X, std::int16_t(labelY), Label, plainText(Colour));
}

void Machines::GearTrainWithIdler() {
    const Values& v = values;
    const MachinesGearTrain train =
        machinesIdlerTrain(v.DriverRpm, v.DriverTeeth, v.IdlerTeeth, v.DrivenTeeth);
    if (train.radii.size() == 3) {
        const std::int16_t rA = train.radii.at(0);
        const std::int16_t rI = train.radii.at(1);
        const std::int16_t rB = train.radii.at(2);
        draw::step(&Machines::DrawTrainWheel, this, std::int16_t(300 - (rI + rA + 10)), 150, rA,
                   LightBlue, -1, -1, QStringLiteral("Driver ") + FormatValue(v.DriverTeeth, 0));
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, rI, Green, 0, 0,
                   QStringLiteral("Idler ") + FormatValue(v.IdlerTeeth, 0));
        draw::step(&Machines::DrawTrainWheel, this, std::int16_t(300 + rI + rB + 10), 150, rB,
                   LightRed, -1, -1, QStringLiteral("Driven ") + FormatValue(v.DrivenTeeth, 0));
    }
    const QString ratio = machinesDecimalText(train.speedRatio, train.defined);
    const QString driven = machinesDecimalText(train.drivenRpm, train.defined);
    draw::fraction(20, 350, QStringLiteral("Speed Ratio"), QStringLiteral("No. Driver Teeth"),
                   QStringLiteral("No. Driven Teeth"), boldText(Red));
    draw::text(afterLastItem(), 350, QStringLiteral(" = ") + ratio + QStringLiteral(" : 1"),
               boldText(Red));
    draw::text(20, 380,
               QStringLiteral("Driven speed r.p.m. = Driver r.p.m ") + Times +
                   QStringLiteral(" Speed Ratio = ") + driven + QStringLiteral(" r.p.m."),
               boldText(Magenta));
    useCalcbox();
    const QList<WorkedLine> lines =
        machinesIdlerTrainLines(v.DriverRpm, v.DriverTeeth, v.IdlerTeeth, v.DrivenTeeth);
    draw::workedLine(10, 30, lines.at(0), CalculationText);
    draw::workedLine(10, 60, lines.at(1), CalculationText);
}

void Machines::CompoundGearTrain() {
    const Values& v = values;
    const MachinesGearTrain train =
        machinesCompoundTrain(v.DriverRpm, v.DriverTeeth, v.I1Teeth, v.I2Teeth, v.DrivenTeeth);
    if (train.radii.size() == 4) {
        const std::int16_t rA = train.radii.at(0);
        const std::int16_t r1 = train.radii.at(1);
        const std::int16_t r2 = train.radii.at(2);
        const std::int16_t rB = train.radii.at(3);
        draw::step(&Machines::DrawTrainWheel, this, std::int16_t(300 - (r1 + rA + 10)), 150, rA,
                   LightBlue, -1, -1, QStringLiteral("Driver ") + FormatValue(v.DriverTeeth, 0));
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, r1, Green, 0, 0,
                   QStringLiteral("I1 ") + FormatValue(v.I1Teeth, 0));
        draw::step(&Machines::DrawTrainWheel, this, 300, 150, r2, Magenta, 0, 0,
                   QStringLiteral("I2 ") + FormatValue(v.I2Teeth, 0));
        draw::step(&Machines::DrawTrainWheel, this, std::int16_t(300 + r2 + rB + 10), 150, rB,
                   LightRed, -1, -1, QStringLiteral("Driven ") + FormatValue(v.DrivenTeeth, 0));
    }
    const QString ratio = machinesDecimalText(train.speedRatio, train.defined);
    const QString driven = machinesDecimalText(train.drivenRpm, train.defined);
    draw::fraction(20, 310, QStringLiteral("Overall Speed Ratio"), QStringLiteral("r.p.m. Driver"),
                   QStringLiteral("r.p.m. Driven"), boldText(Red));
    draw::fraction(afterLastItem(), 310, QString(), QStringLiteral("I1 teeth"),
                   QStringLiteral("Driver teeth"), boldText(Red));
    draw::fraction(afterLastItem(), 310, Times, QStringLiteral("driven teeth"),
                   QStringLiteral("I2 teeth"), boldText(Red), draw::Equals::Hidden);
    draw::text(afterLastItem(), 310, QStringLiteral(" = ") + ratio + QStringLiteral(" : 1"),
               boldText(Red));
    draw::fraction(20, 360, QStringLiteral("Driven speed "), QStringLiteral("Driver r.p.m."),
                   QStringLiteral("Overall speed ratio"), boldText(Blue));
    draw::text(afterLastItem(), 360,
               QStringLiteral(" = ") + driven +
                   (train.defined ? QStringLiteral(" r.p.m.") : QString()),
               boldText(Blue));
    useCalcbox();
    const MachinesCompoundLines lines =
        machinesCompoundTrainLines(v.DriverRpm, v.DriverTeeth, v.I1Teeth, v.I2Teeth, v.DrivenTeeth);
    draw::fraction(10, 30, lines.speeds.label, lines.speeds.numerator, lines.speeds.denominator,
                   CalculationText);
    draw::fraction(afterLastItem(), 30, QString(), lines.firstPair.numerator,
                   lines.firstPair.denominator, CalculationText);
    draw::fraction(afterLastItem(), 30, lines.secondPair.label, lines.secondPair.numerator,
                   lines.secondPair.denominator, CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 30, lines.ratio, CalculationText);
    draw::workedLine(10, 60, lines.drivenSpeed, CalculationText);
}

// ---- the force diagrams, sub-topics 13 to 17 ----

void Machines::Proc_1() {
    // The diagrams start unshifted; the sliders' own redraws wait for the set-up's.
    settingUp_ = true;
    vb::skipOnError([this] { Slider1->SetValue(0); });
    vb::skipOnError([this] { Slider2->SetValue(0); });
    settingUp_ = false;
    TopicWindow::Proc_1();
    vb::skipOnError([this] { layOutValuePairs(); });
}

// Ten value pairs 1455 twips wide; the resolution's two are wider, and the ten of the addition
// and the polygon narrower so that all of them fit.
void Machines::layOutValuePairs() {
    const std::int32_t subTopic = SubTopic[FormNumber];
    for (int i = 0; i < InputLabel.Count(); ++i) {
        double width = 1455;
        if (subTopic == ResolutionSubTopic && i < 2)
            width = 2000;
        if (subTopic == AdditionSubTopic || subTopic == PolygonSubTopic)
            width = 1005;
        const double left = 50 + width * i;
        for (vb::Control* control : {static_cast<vb::Control*>(&SelectButton[i]),
                                     static_cast<vb::Control*>(&InputLabel[i])}) {
            control->SetLeft(vb::twipsToPixels(left));
            control->SetWidth(vb::twipsToPixels(width));
        }
    }
}

int Machines::sliderValue(int which) const {
    return which == 1 ? Slider1->Value() : Slider2->Value();
}

void Machines::drawObject(std::int16_t X0, std::int16_t Y0) {
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, ButtonFace, QStringLiteral("BF"));
    draw::line(0, X0 - 20, Y0 - 20 / YScale, 0, 40, 40 / YScale, Grey, QStringLiteral("B"));
    draw::textCentred(X0, Y0 + 20, QStringLiteral("Object"), plainText(Grey));
}

namespace {

const QString Resultant = QStringLiteral("Resultant Force (R)");
const QString AngleMark = QStringLiteral("ø");
const QString ComponentKey = QStringLiteral("hc = Horizontal Component : vc = Vertical Component");

// The current x after a text procedure, in the caller's frame.
std::int16_t currentX(double gap = 0) {
    return vb::CInt(TargetPicture().CurrentX() - XOffset + gap);
}

// A labelled vector; a step that fails is skipped.
void drawVector(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                float angle, std::int32_t colour, std::int16_t arrow, const QString& label) {
    vb::skipOnError([&] {
        DrawVectorLabelled(style, x, y, length, angle, colour, arrow, label, std::int16_t(0));
    });
}

QString spacedNumber(float value) {
    return (value >= 0 ? QStringLiteral(" ") : QString()) + machinesNumberText(value);
}

} // namespace

void Machines::ResolutionOfForces() {
    const Values& v = values;
    const MachinesResolution r = machinesResolution(v.ForceA, v.ForceB);
    const float s = r.scale;
    drawObject(150, 200);
    drawVector(0, 150, 200, vb::CInt(s * v.ForceA), 0.0f, Green, -1,
               QStringLiteral("Horizontal Component ") + FormatForce(v.ForceA) +
                   QStringLiteral(" @ ") + FormatAngle(0));
    drawVector(0, 150, 200, vb::CInt(s * v.ForceB), 90.0f, Blue, -1,
               QStringLiteral("Vertical Component ") + FormatForce(v.ForceB) +
                   QStringLiteral(" @ ") + FormatAngle(90));
    const QString resultantText =
        FormatForce(r.resultant) + QStringLiteral(" @ ") + FormatAngle(r.angle);
    vb::skipOnError([&] {
        const float length =
            std::sqrt((s * v.ForceA) * (s * v.ForceA) + (s * v.ForceB) * (s * v.ForceB));
        DrawVectorLabelled(0, 150, 200, vb::CInt(length), r.angle, LightRed, -1,
                           QStringLiteral("Resultant ") + resultantText, std::int16_t(0));
        const float tipX = float(TargetPicture().CurrentX());
        const float tipY = float(TargetPicture().CurrentY());
        draw::line(2, tipX, tipY, 0, -s * v.ForceA, 0, Grey);
        draw::line(2, tipX, tipY, 0, 0, s * v.ForceB / YScale, Grey);
    });
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    draw::step(PrintSquareRoot, 380, 275, 7, Resultant, LightRed, -1, QStringLiteral("hc² +  vc²"),
               std::int16_t(0));
    draw::text(currentX(), 275, QStringLiteral(" = ") + FormatForce(r.resultant),
               plainText(LightRed, 7));
    draw::fraction(
        380, 295,
        QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" =  tansup(-1) "),
        QStringLiteral("vc"), QStringLiteral("hc"), plainText(LightRed, 7), draw::Equals::Hidden);
    draw::text(afterLastItem(5), 295, QStringLiteral(" = ") + FormatAngle(r.angle),
               plainText(LightRed, 7));

    useCalcbox();
    draw::step(PrintSquareRoot, 10, 25, 7, Resultant, LightBlue, -1,
               FormatValue(v.ForceA, 0) + QStringLiteral("² + ") + FormatValue(v.ForceB, 0) +
                   QStringLiteral("²"),
               std::int16_t(0));
    draw::text(currentX(10), 25, QStringLiteral(" = ") + FormatForce(r.resultant),
               plainText(LightBlue, 7));
    draw::fraction(
        10, 50, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        FormatValue(v.ForceB, 0), FormatValue(v.ForceA, 0), plainText(LightBlue, 7),
        draw::Equals::Hidden);
    draw::text(afterLastItem(5), 50, QStringLiteral(" = ") + FormatAngle(r.angle),
               plainText(LightBlue, 7));
}

void Machines::ParallelogramOfForces() {
    const Values& v = values;
    const std::int16_t X0 = std::int16_t(sliderValue(1) + 100);
    const std::int16_t Y0 = std::int16_t(sliderValue(2) + 120);
    const MachinesParallelogram p = machinesParallelogram(v.ForceA, v.AngleA, v.ForceB, v.AngleB);
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    draw::step(DrawVectorResolution, X0, Y0, 300.0f, v.ForceA, v.ForceB, v.AngleA, v.AngleB,
               QStringLiteral("Force A = ") + FormatForce(v.ForceA) + QStringLiteral(" @ ") +
                   FormatAngle(v.AngleA),
               QStringLiteral("Force B = ") + FormatForce(v.ForceB) + QStringLiteral(" @ ") +
                   FormatAngle(v.AngleB),
               QStringLiteral("Resultant = ") + FormatForce(p.resultant) + QStringLiteral(" @ ") +
                   FormatAngle(p.angle),
               LightBlue, Green, LightRed, std::int16_t(-1));
    draw::text(400, 250, QStringLiteral("hcA, hcB, vcA and vcB are temporary variables."),
               plainText(Brown));
    draw::text(20, 232, QStringLiteral("hcA = Force A ") + Times + QStringLiteral(" Cos (angle A)"),
               boldText(Brown));
    draw::text(20, 247, QStringLiteral("hcB = Force B ") + Times + QStringLiteral(" Cos (angle B)"),
               boldText(Brown));
    draw::text(20, 262, QStringLiteral("vcA = Force A ") + Times + QStringLiteral(" Sin (angle A)"),
               boldText(Brown));
    draw::text(20, 277, QStringLiteral("vcB = Force B ") + Times + QStringLiteral(" Sin (angle B)"),
               boldText(Brown));
    draw::step(PrintSquareRoot, 20, 300, 8, QStringLiteral("Resultant"), LightRed, -1,
               QStringLiteral("(hcA + hcB)² + (vcA + vcB)²"), std::int16_t(-1));
    draw::text(currentX(10), 300, QStringLiteral(" = ") + FormatForce(p.resultant),
               boldText(LightRed));
    draw::fraction(350, 285, QStringLiteral("Resultant angle = tansup(-1)"),
                   QStringLiteral("vcA + vcB"), QStringLiteral("hcA + hcB"), boldText(Red),
                   draw::Equals::Hidden);
    draw::text(afterLastItem(), 285, QStringLiteral(" = ") + FormatAngle(p.angle), boldText(Red));

    useCalcbox();
    const QString times = QLatin1Char(' ') + Times;
    draw::text(10, 25,
               QStringLiteral("hcA = ") + FormatValue(v.ForceA, 0) + times +
                   QStringLiteral(" Cos ") + FormatValue(v.AngleA, 0) + QStringLiteral(" = ") +
                   p.cosA,
               CalculationText);
    draw::text(10, 50,
               QStringLiteral("hcB = ") + FormatValue(v.ForceB, 0) + times +
                   QStringLiteral(" Cos ") + FormatValue(v.AngleB, 0) + QStringLiteral(" = ") +
                   p.cosB,
               CalculationText);
    draw::text(10, 75,
               QStringLiteral("vcA = ") + FormatValue(v.ForceA, 0) + times +
                   QStringLiteral(" Sin ") + FormatValue(v.AngleA, 0) + QStringLiteral(" = ") +
                   p.sinA,
               CalculationText);
    draw::text(10, 100,
               QStringLiteral("vcB = ") + FormatValue(v.ForceB, 0) + times +
                   QStringLiteral(" Sin ") + FormatValue(v.AngleB, 0) + QStringLiteral(" = ") +
                   p.sinB,
               CalculationText);
    draw::step(PrintSquareRoot, 10, 130, 8, QStringLiteral("Resultant"), LightBlue, -1,
               QStringLiteral("(") + p.cosA + QStringLiteral(" + ") + p.cosB +
                   QStringLiteral(")² + (") + p.sinA + QStringLiteral(" + ") + p.sinB +
                   QStringLiteral(")²"),
               std::int16_t(0));
    draw::text(currentX(10), 130, QStringLiteral(" = ") + FormatForce(p.resultant),
               CalculationText);
    draw::fraction(10, 160, QStringLiteral("Resultant angle = tansup(-1)"),
                   p.sinA + QStringLiteral(" + ") + p.sinB, p.cosA + QStringLiteral(" + ") + p.cosB,
                   CalculationText, draw::Equals::Hidden);
    draw::text(afterLastItem(), 160, QStringLiteral(" = ") + FormatAngle(p.angle), CalculationText);
}

// The root and angle fraction of the resultant of five forces, and the two sums above them.
void Machines::printResultantFormulas(const QString& resultant, const QString& angle) {
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(values.ForceSize),
                         reinterpret_cast<const float(&)[5]>(values.ForceAngle));
    draw::textRight(670, 240,
                    QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = ") +
                        FormatValue(sum.sumHorizontal, 0) + QLatin1Char('N'),
                    plainText(Black, 7));
    draw::textRight(670, 255,
                    QStringLiteral("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = ") +
                        FormatValue(sum.sumVertical, 0) + QLatin1Char('N'),
                    plainText(Black, 7));
    draw::step(PrintSquareRoot, 380, 275, 7, Resultant, LightRed, -1,
               QStringLiteral("SUM hc² +  SUM vc²"), std::int16_t(0));
    draw::text(currentX(), 275, QStringLiteral(" = ") + resultant, plainText(LightRed, 7));
    draw::fraction(380, 295,
                   QStringLiteral("Resultant Angle ") + AngleMark +
                       QStringLiteral(" =  tansup(-1) "),
                   QStringLiteral("SUM vc"), QStringLiteral("SUM hc"), plainText(LightRed, 7),
                   draw::Equals::Hidden);
    draw::text(afterLastItem(5), 295, QStringLiteral(" = ") + angle, plainText(LightRed, 7));
}

void Machines::printForceSumCalculation() {
    const MachinesForceSumLines lines =
        machinesForceSumLines(reinterpret_cast<const float(&)[5]>(values.ForceSize),
                              reinterpret_cast<const float(&)[5]>(values.ForceAngle));
    const TextStyle style = plainText(LightBlue, 7);
    for (int i = 0; i < 5; ++i) {
        draw::text(20, std::int16_t(20 * i + 15), lines.horizontal.at(i), style);
        draw::text(205, std::int16_t(20 * i + 15), lines.vertical.at(i), style);
    }
    draw::text(10, 135, lines.sumHorizontal, style);
    draw::text(10, 155, lines.sumVertical, style);
    draw::step(PrintSquareRoot, 10, 185, 7, Resultant, LightBlue, -1, lines.rootTerm,
               std::int16_t(0));
    draw::text(currentX(10), 185, lines.resultant, style);
    draw::fraction(
        10, 215, QStringLiteral("Resultant Angle ") + AngleMark + QStringLiteral(" = tansup(-1) "),
        lines.angleNumerator, lines.angleDenominator, style, draw::Equals::Hidden);
    draw::text(afterLastItem(5), 215, lines.angle, style);
}

void Machines::AdditionOfForces() {
    const Values& v = values;
    const std::int16_t X0 = std::int16_t(sliderValue(1) + 250);
    const std::int16_t Y0 = std::int16_t(sliderValue(2) + 150);
    draw::text(20, 280, QStringLiteral("± 180° to transfer push and pull forces."),
               plainText(Grey));
    draw::text(20, 295, QStringLiteral("Make unused forces = 0N : 0°"), plainText(Grey));
    draw::text(350, 5, ComponentKey, plainText(Grey, 7));
    for (const int angle : {0, 90, 180, 270})
        drawVector(0, X0, Y0, 150, float(angle), Black, 0, QString::number(angle) + DegreeSign);
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    float total = 0;
    for (int i = 0; i < 5; ++i)
        total += v.ForceSize[i];
    const float s = total + sum.resultant != 0 ? 600 / (total + sum.resultant) : 0;
    const float L = sum.resultant * s;
    draw::circle(-3, X0, Y0, 25, Yellow);
    // An arrow from the anchor with the dotted lines from its tip back to the two axes.
    const auto arrow = [&](std::int16_t style, float length, float angle, std::int32_t colour,
                           const QString& label) {
        vb::skipOnError([&] {
            DrawVectorLabelled(style, X0, Y0, vb::CInt(length), angle, colour, -1, label,
                               std::int16_t(0));
            const float tipX = float(vb::CInt(TargetPicture().CurrentX()));
            const float tipY = float(vb::CInt(TargetPicture().CurrentY()));
            draw::line(2, tipX, tipY, -1, X0, tipY, Grey);
            draw::line(2, tipX, tipY, -1, tipX, Y0, Grey);
        });
    };
    for (int i = 0; i < 5; ++i)
        arrow(0, s * v.ForceSize[i], v.ForceAngle[i], Blue,
              QStringLiteral("F%1 = ").arg(i + 1) + machinesNumberText(v.ForceSize[i]) +
                  QStringLiteral("N @") + spacedNumber(v.ForceAngle[i]) + DegreeSign);
    arrow(0, L, sum.angle, LightRed,
          QStringLiteral("R = ") + FormatForce(sum.resultant) + QStringLiteral(" @") +
              FormatAngle(sum.angle));
    arrow(2, L, sum.angle + 180, LightRed, QStringLiteral("Equilibrant"));
    printResultantFormulas(FormatForce(sum.resultant), FormatAngle(sum.angle));
    useCalcbox();
    printForceSumCalculation();
}

void Machines::TriangleOfForces() {
    const Values& v = values;
    drawObject(250, 150);
    const float total = v.ForceSize[1] + v.ForceSize[2] + v.ForceSize[3];
    const float s = total != 0 ? 400 / total : 0;
    for (int i = 1; i <= 3; ++i)
        drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i), -1,
                   QStringLiteral("F%1").arg(i) + spacedNumber(v.ForceSize[i]) + QLatin1Char('N'));
    QPointF pen(550, 180);
    for (int i = 1; i <= 3; ++i)
        vb::skipOnError([&] {
            const QPointF start = pen;
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], i, 0, QString(),
                               std::int16_t(0));
            pen = QPointF(TargetPicture().CurrentX(), TargetPicture().CurrentY());
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(v.ForceSize[i] * 0.5f * s), v.ForceAngle[i], i, -1,
                               QString(), std::int16_t(0));
        });
    draw::line(1, 550, 180, -1, float(pen.x()), float(pen.y()), LightRed);
    const TextStyle note = plainText(Grey, 7);
    draw::text(10, 190, QStringLiteral("Example in equilibrium."), underlinedText(Grey, 7));
    draw::text(10, 205, QStringLiteral("F1 = 10.8N angle = 157°"), note);
    draw::text(10, 220, QStringLiteral("F2 = 5N angle = 300°"), note);
    draw::text(10, 235, QStringLiteral("F3 = 7.5N angle = 0°"), note);
    draw::text(10, 255, QStringLiteral("Example producing resultant."), underlinedText(Grey, 7));
    draw::text(10, 270, QStringLiteral("F1 = 113N angle = 95°"), note);
    draw::text(10, 285, QStringLiteral("F2 = 75N angle = 132°"), note);
    draw::text(10, 300, QStringLiteral("F3 = 156N angle = 230°"), note);
    draw::text(450, 295, QStringLiteral("Red line when present indicates resultant"),
               plainText(LightRed, 7));
    draw::text(450, 305, QStringLiteral("or 'equilibrant' required to balance."),
               plainText(LightRed, 7));
    useCalcbox();
}

void Machines::PolygonOfForces() {
    Values& v = values;
    draw::text(20, 280, QStringLiteral("± 180° to transfer push and pull forces."),
               plainText(Grey));
    draw::text(20, 295, QStringLiteral("Make unused forces = 0N : 0°"), plainText(Grey));
    drawObject(250, 150);
    float total = 0;
    for (int i = 0; i < 5; ++i)
        total += v.ForceSize[i];
    const float s = total != 0 ? 400 / total : 0;
    for (int i = 0; i < 5; ++i)
        drawVector(0, 250, 150, vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], std::int32_t(i), -1,
                   QStringLiteral("F%1").arg(i + 1) + spacedNumber(v.ForceSize[i]) +
                       QLatin1Char('N'));
    const QPointF origin(sliderValue(1) + 500, sliderValue(2) + 100);
    QPointF pen = origin;
    for (int i = 0; i < 5; ++i)
        vb::skipOnError([&] {
            const QPointF start = pen;
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(s * v.ForceSize[i]), v.ForceAngle[i], i, 0, QString(),
                               std::int16_t(0));
            pen = QPointF(TargetPicture().CurrentX(), TargetPicture().CurrentY());
            DrawVectorLabelled(0, vb::CInt(start.x()), vb::CInt(start.y()),
                               vb::CInt(v.ForceSize[i] * 0.5f * s), v.ForceAngle[i], i, -1,
                               QString(), std::int16_t(0));
            draw::text(vb::CInt(start.x() + 5), vb::CInt(start.y()),
                       QStringLiteral("F%1").arg(i + 1), plainText(Black, 7));
        });
    draw::line(1, float(origin.x()), float(origin.y()), -1, float(pen.x()), float(pen.y()),
               LightRed);
    const MachinesForceSum sum =
        machinesForceSum(reinterpret_cast<const float(&)[5]>(v.ForceSize),
                         reinterpret_cast<const float(&)[5]>(v.ForceAngle));
    // The polygon keeps its resultant's direction in the incline's angle.
    v.InclineAngle = sum.angle;
    printResultantFormulas(FormatForce(sum.resultant), FormatAngle(v.InclineAngle));
    useCalcbox();
    printForceSumCalculation();
}

KORVANE_WINDOW_FACTORY(Machines)
