// The machines topic window: its sub-topic table, set-up, value limits and sliders, and the
// pivot and pulley-wheel figures its drawings share.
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
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/MachinesNotes.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace machines_drawing;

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
// The sliders' full travel each way, before a drawing limits it to what its figure can move in.
constexpr int SliderRangeAcross = 200;
constexpr int SliderRangeUpAndDown = 150;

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
    // Forces of the diagrams are kept as magnitudes; their angles keep their sign, so that
    // -132° is the direction 228°, as the notes' "± 180°" turns a push into a pull.
    const auto forcePair = [](const char* caption, float& variable) {
        return ValuePair{.caption = QString::fromUtf8(caption),
                         .quantity = Quantity::Newton,
                         .variable = variable,
                         .magnitude = true};
    };
    const auto anglePair = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption, .quantity = Quantity::Angle, .variable = variable};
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
    // A radius, pitch, diameter or effort that a result is divided by cannot be 0: the entry is
    // refused and the value in force kept.
    const auto divisor = [](ValuePair pair) {
        pair.above = 0;
        return pair;
    };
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
                    divisor({QStringLiteral("Radius Rb"), Quantity::Length, v.RadiusB})},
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
         // An incline of no length has no height: it gives no advantage to work out.
         .values = {{.caption = QStringLiteral("Incline Length"),
                     .quantity = Quantity::Length,
                     .variable = v.InclineLength,
                     .limit = atLeastOne},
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
         .values = {divisor({QStringLiteral("Thread Pitch"), Quantity::Length, v.ThreadPitch}),
                    {QStringLiteral("Handle Radius"), Quantity::Length, v.HandleRadius},
                    {QStringLiteral("Applied Effort"), Quantity::Newton, v.Effort}},
         .notes = MachinesNotes::ScrewJack,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Simple Dual Pulley."),
         .draw = procedure(&Machines::SimpleDualPulley),
         .values = {{QStringLiteral("Load"), Quantity::Newton, v.LoadValue},
                    divisor({QStringLiteral("Radius Ra"), Quantity::Length, v.RadiusA}),
                    {QStringLiteral("Radius Rb"), Quantity::Length, v.RadiusB}},
         .notes = MachinesNotes::DualPulley,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Single Pulley Block and Tackle."),
         .draw = procedure(&Machines::SinglePulleyBlockAndTackle),
         .values = {{.caption = QStringLiteral("Effort Movement"),
                     .quantity = Quantity::Length,
                     .variable = v.EffortMovement,
                     .limit = InputLimit{.limit = 500, .mode = -1},
                     .limitByWindow = procedure(&Machines::limitEffortMovement)}},
         .notes = MachinesNotes::SinglePulley,
         .calcboxHeight = 148},
        {.heading = QStringLiteral("Multiple Pulley Block and Tackle."),
         .draw = procedure(&Machines::MultiplePulleyBlockAndTackle),
         .values = {{.caption = QStringLiteral("No. Ropes"),
                     .quantity = Quantity::PositiveIntegerNumber,
                     .variable = v.RopeCount,
                     .format = [](float value) { return FormatDecimal(value, -1); }},
                    divisor({QStringLiteral("Effort"), Quantity::Newton, v.Effort})},
         .notes = MachinesNotes::MultiplePulley,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Simple Belt Drive."),
         .draw = procedure(&Machines::SimpleBeltDrive),
         .values = {countPair("Driver r.p.m.", v.DriverRpm),
                    {QStringLiteral("Dia. Driver"), Quantity::Length, v.DriverDiameter},
                    divisor({QStringLiteral("Dia. Driven"), Quantity::Length, v.DrivenDiameter})},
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
    Slider1 =
        make(QStringLiteral("Slider1"), 0, SliderRangeAcross, QStringLiteral("Horizontal shift"));
    Slider2 = make(QStringLiteral("Slider2"), 255, SliderRangeUpAndDown,
                   QStringLiteral("Vertical shift"));
    // Each slider's caption stands beside it; the diagrams keep clear of the corner.
    const auto caption = [this](const QString& name, double top, const QString& text) {
        auto* label = new vb::Label(Picture1);
        label->SetName(name);
        label->SetCaption(text);
        label->SetBackColor(vb::rgb(255, 255, 255));
        label->Move(vb::twipsToPixels(2475), vb::twipsToPixels(top + 15), vb::twipsToPixels(1700),
                    vb::twipsToPixels(240));
        return label;
    };
    SliderCaption1 = caption(QStringLiteral("SliderCaption1"), 0, QStringLiteral("Move across"));
    SliderCaption2 =
        caption(QStringLiteral("SliderCaption2"), 255, QStringLiteral("Move up or down"));
    addExtraControl(SliderGroup, {Slider1, Slider2, SliderCaption1, SliderCaption2});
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

// The value entered, held to the field's limits, stored in its Integer unless it is refused.
void storeWholeEntry(const WholeEntry& entry, const ValuePair& pair) {
    double entered = InputFormValue();
    for (const WholeLimit& limit : entry.limits)
        LimitInput(entered, limit.limit, limit.mode);
    // A divisor refused at its bound keeps the value in force.
    if (pair.above.has_value() && RefuseUnlessAbove(entered, *pair.above))
        return;
    // Beyond what the field's whole number can hold, the entry is held to that.
    LimitInput(entered, std::numeric_limits<std::int16_t>::max(), -1);
    if (RefuseFraction(entered))
        return;
    pair.variable.store(entered);
}

// A slider at the middle of its full travel, -range to range.
void setFullTravel(vb::Slider* slider, int range) {
    slider->SetMin(-range);
    slider->SetMax(range);
    slider->SetValue(0);
}

} // namespace

// A whole-number value is held to its limits as entered before it is stored in its Integer:
// an entry too large for an Integer is limited like any other, not dropped, and one with a
// fraction is refused. The field then shows the whole number in force.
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
    vb::skipOnError([&] { storeWholeEntry(*entry, pair); });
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

// An effort that does not move moves no load: the velocity ratio of two stillnesses has no
// value, so the smallest movement is 1cm either way.
void Machines::limitEffortMovement(int /*index*/) {
    LimitInput(values.EffortMovement, 1, 0);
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
    DrawCircle(-4, X, Y, 30, Colour, vb::radiansFromDegrees(250), vb::radiansFromDegrees(290),
               0.0f);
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

// The name and size of a force whose arrow hangs from a wheel drawn about (370, 150), the
// larger wheel reaching `wheelReach` from its centre: beside the arrowhead on the side away from
// the wheels; where the larger wheel still stands there (the arrow hangs in front of it), beyond
// the arrow's tip; where that would leave the picture, beside the arrowhead clear of the wheel's
// side. Neither the rope nor a wheel runs through them, and they end above `lowest`, where the
// formulas below the wheels begin.
void Machines::labelForceArrow(double arrowX, double arrowY, bool pointsUp, bool toTheRight,
                               float wheelReach, double lowest, const QString& name,
                               const QString& force) {
    const double firstY = pointsUp ? arrowY + 2 : arrowY - 28;
    const TextStyle style = plainText(Black);
    constexpr double RowHeight = 13;
    const double width = std::max(draw::textWidth(name, style), draw::textWidth(force, style));
    const auto printAt = [&](double left, double top) {
        draw::text(vb::CInt(left), vb::CInt(top), name, style);
        draw::text(vb::CInt(left), vb::CInt(top + RowHeight), force, style);
    };
    const double besideX = toTheRight ? arrowX + 14 : arrowX - 14 - width;
    // The wheel is round on the page: in the drawing's units its height is its width / YScale.
    const auto meetsTheWheel = [&](double left, double top) {
        const double dx = std::clamp(370.0, left, left + width) - 370.0;
        const double dy = (std::clamp(150.0, top, top + 2 * RowHeight) - 150.0) * YScale;
        return dx * dx + dy * dy < double(wheelReach) * wheelReach;
    };
    if (!meetsTheWheel(besideX, firstY)) {
        printAt(besideX, firstY);
        return;
    }
    const double beyondY = pointsUp ? arrowY - 2 * RowHeight - 4 : arrowY + 4;
    if (beyondY >= 0 && beyondY + 2 * RowHeight <= lowest) {
        printAt(arrowX - width / 2, beyondY);
        return;
    }
    const double clearX = toTheRight ? std::max(besideX, 370.0 + wheelReach + 8)
                                     : std::min(besideX, 370.0 - wheelReach - 8 - width);
    printAt(clearX, firstY);
}

void Machines::Proc_1() {
    // The diagrams start unshifted, the sliders at their full travel until the drawing limits
    // it to what its figure can move in; their own redraws wait for the set-up's.
    settingUp_ = true;
    for (auto [slider, range] :
         {std::pair{Slider1, SliderRangeAcross}, std::pair{Slider2, SliderRangeUpAndDown}})
        vb::skipOnError([&] { setFullTravel(slider, range); });
    settingUp_ = false;
    // The pairs take their widths before the set-up fits the value panel round them, so that
    // the panel holds every pair whole from the first show.
    vb::skipOnError([this] { layOutValuePairs(); });
    TopicWindow::Proc_1();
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

KORVANE_WINDOW_FACTORY(Machines)
