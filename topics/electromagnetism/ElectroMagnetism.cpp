// The magnetism topic window: its sub-topic table, the bar magnets and their poles, the iron
// filings and the switches. The drawings live in the electromagnetism_*_drawings files.
#include "topics/electromagnetism/ElectroMagnetism.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/switch_symbols.h"
#include "platform/forms/convert.h"
#include "platform/forms/event_handler.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/electromagnetism/ElectroMagnetismNotes.h"
#include "topics/electromagnetism/electromagnetism_drawing.h"
#include "topics/electromagnetism/magnetism_calculations.h"

#include <cmath>

using namespace electromagnetism_drawing;

namespace {

// Sets up ten sub-topics as a table that ties each heading to its drawing, input values, buttons,
// captions and notes, and supplies the handlers the table names. The button handlers change shared
// state: the switch and supply flags, the magnet's position and the filings. The caption methods
// then read the switch flag to word the buttons. The two magnets are real child controls with
// clickable poles, built before the table and kept in step with PoleReversed. This string is the
// key that joins them to the one sub-topic that lists it, so registration and table must use the
// same name.
const QString MagnetsGroup = QStringLiteral("magnets");

} // namespace

// The base class gets the window's fixed properties first, then the body builds the magnets, the
// lists of inputs and the table. Five value pairs match the longest list, that of the magnetic
// circuits.
ElectroMagnetism::ElectroMagnetism()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("MAGNETISM"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .xOffset = 60}) {
    // Comes first because the table names the magnets' group, and resetValues dereferences both
    // magnet pointers.
    createMagnets();
    using Q = Quantity;
    Values& v = values;
    // Goes with pure numbers such as turns and flux lines; quantities with a unit, such as length,
    // time or resistance, pass nullptr instead.
    const ValueFormatter plain = [](float value) { return FormatDecimal(value, -1); };
    const int withCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
    const QString switchS1 = QStringLiteral("Switch S1");
    // The order matters, since the bounds below pick entries by index: 0 flux lines, 1 path
    // length, 2 field strength, 3 core size, 4 turns. Inserting an entry means renumbering them.
    std::vector<ValuePair> circuitValues{
        {QStringLiteral("No flux lines"), Q::PositiveIntegerNumber, v.FluxLines, plain,
         std::nullopt, true},
        {QStringLiteral("Length of path L"), Q::Length, v.PathLength, nullptr, std::nullopt, true},
        {QStringLiteral("Field strength H"), Q::PositiveDecimalNumber, v.FieldStrength, plain,
         std::nullopt, true},
        {QStringLiteral("Core size cm") + Squared, Q::Area, v.CoreSize, nullptr, std::nullopt,
         true},
        {QStringLiteral("No. turns"), Q::PositiveIntegerNumber, v.Turns, plain, std::nullopt,
         true}};
    // The field strength, the core's section and the turns divide the circuit's sums. A flux
    // of none leaves the permeability B/H at 0, so no reluctance and no current to work out:
    // the flux is refused at 0 as they are.
    for (const int divisor : {0, 2, 3, 4})
        circuitValues[divisor].above = 0;
    // Copied after the loop so that the air gap inherits the bounds above 0; only the path length
    // then needs a limit of its own.
    std::vector<ValuePair> airGapValues = circuitValues;
    // The gap's own 0.5 cm is part of the path.
    airGapValues[1].limit = InputLimit{.limit = 0.5, .mode = 0};
    // Entries are again picked by index below: 1 is the time and 3 the coil resistance.
    std::vector<ValuePair> coilValues{
        {QStringLiteral("Flux"), Q::Flux, v.Flux, nullptr, std::nullopt, true},
        {QStringLiteral("time t"), Q::Time, v.ChangeTime, nullptr, std::nullopt, true},
        {QStringLiteral("No. turns"), Q::PositiveIntegerNumber, v.Turns, plain, std::nullopt, true},
        {QStringLiteral("Coil Resistance"), Q::Resistance, v.CoilResistance, nullptr, std::nullopt,
         true}};
    coilValues[1].above = 0; // the flux changes over the time: a rate needs a time
    // With the switch open the coil's own resistance alone limits the current.
    std::vector<ValuePair> selfInductionValues = coilValues;
    // Set on the copy alone, so the permanent-magnet sub-topic keeps its resistance entry without
    // this bound. The copy already carries the bound on the time.
    selfInductionValues[3].above = 0;
    namespace Notes = ElectroMagnetismNotes;
    // The fields are designated initialisers, so they must follow the order of their declaration.
    // A trigger procedure receives the button's index, and which button means what differs between
    // sub-topics. The area limit of 10000 is in square centimetres: 100 cm by 100 cm, one square
    // metre.
    setSubTopics({
        {.heading = QStringLiteral("Attraction and Repulsion."),
         .draw = procedure(&ElectroMagnetism::DrawAttractionRepulsion),
         .values = {{QStringLiteral("Flux"), Q::Flux, v.Flux, nullptr, std::nullopt, true},
                    // At most one square metre.
                    {.caption = QStringLiteral("Area"),
                     .quantity = Q::Area,
                     .variable = v.PoleArea,
                     .limit = InputLimit{.limit = 10000, .mode = -1},
                     .magnitude = true,
                     .above = 0}},
         .toolbar = withCalculations,
         .controls = {MagnetsGroup},
         .notes = Notes::AttractionRepulsion,
         .trigger = procedure(&ElectroMagnetism::SwitchOrReverse)},
        {.heading = QStringLiteral("Magnetic Field of a Straight Conductor."),
         .draw = procedure(&ElectroMagnetism::DrawStraightConductorField),
         .triggers = {.shown = {true, true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::SupplyCaptions),
         .notes = Notes::StraightConductor,
         .trigger = procedure(&ElectroMagnetism::RollFilingsAndSwitch)},
        {.heading = QStringLiteral("Magnetic Field of a Single Coil."),
         .draw = procedure(&ElectroMagnetism::DrawSingleCoilField),
         .triggers = {.shown = {true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::FieldCaptions),
         .notes = Notes::SingleCoil,
         .trigger = procedure(&ElectroMagnetism::ReverseField)},
        {.heading = QStringLiteral("Electro-magnet."),
         .draw = procedure(&ElectroMagnetism::DrawElectromagnet),
         .triggers = {.shown = {true}, .captions = {switchS1}},
         .notes = Notes::Electromagnet,
         .trigger = procedure(&ElectroMagnetism::SwitchOrReverse)},
        {.heading = QStringLiteral("A Closed Magnetic Circuit."),
         .draw = procedure(&ElectroMagnetism::DrawClosedMagneticCircuit),
         .values = circuitValues,
         .toolbar = withCalculations,
         .notes = Notes::ClosedCircuit,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Magnetic Circuit with an Air Gap."),
         .draw = procedure(&ElectroMagnetism::DrawAirGapCircuit),
         .values = airGapValues,
         .toolbar = withCalculations,
         .notes = Notes::AirGap,
         .calcboxHeight = 267},
        {.heading = QStringLiteral("Force on a Conductor in a Magnetic Field."),
         .draw = procedure(&ElectroMagnetism::DrawForceOnConductor),
         .values = {{QStringLiteral("Flux Density B"), Q::PositiveDecimalNumber, v.FluxDensity,
                     plain, std::nullopt, true},
                    {QStringLiteral("Length of path L"), Q::Length, v.PathLength, nullptr,
                     std::nullopt, true},
                    {QStringLiteral("Current I"), Q::Current, v.ConductorCurrent, nullptr,
                     std::nullopt, true},
                    {QStringLiteral("Conductors N"), Q::PositiveIntegerNumber, v.Conductors, plain,
                     std::nullopt, true}},
         .toolbar = withCalculations,
         .triggers = {.shown = {true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::ForceCaptions),
         .notes = Notes::ForceOnConductor,
         .trigger = procedure(&ElectroMagnetism::ToggleSwitch)},
        {.heading = QStringLiteral("Permanent Magnet Induction."),
         .draw = procedure(&ElectroMagnetism::DrawPermanentMagnetInduction),
         .values = coilValues,
         .toolbar = withCalculations,
         .triggers = {.shown = {true, true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::MagnetCaptions),
         .notes = Notes::MagnetInduction,
         .trigger = procedure(&ElectroMagnetism::MoveMagnet)},
        {.heading = QStringLiteral("Electro-magnetic Induction."),
         .draw = procedure(&ElectroMagnetism::DrawElectromagneticInduction),
         .triggers = {.shown = {true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::InductionCaptions),
         .notes = Notes::ElectromagneticInduction,
         .trigger = procedure(&ElectroMagnetism::ToggleSwitch)},
        {.heading = QStringLiteral("Self Induction and Back EMF"),
         .draw = procedure(&ElectroMagnetism::DrawSelfInduction),
         .values = selfInductionValues,
         .toolbar = withCalculations,
         .triggers = {.shown = {true}, .captions = {switchS1}},
         .triggerCaptions = procedure(&ElectroMagnetism::SelfInductionCaptions),
         .notes = Notes::SelfInduction,
         .trigger = procedure(&ElectroMagnetism::ToggleSwitch)},
    });
}

// ---- the magnets ----

void ElectroMagnetism::createMagnets() {
    const vb::ColourValue lightOrange = vb::rgb(255, 200, 128);
    // Builds one magnet with two pole labels and a letter. The order of the add calls fixes the
    // numbering the other methods compute with: magnet A has Label1 0 and 1 and Label2 0, magnet B
    // has Label1 2 and 3 and Label2 1.
    const auto makeMagnet = [&](const QString& name, const QString& tag, std::int32_t tagColour) {
        auto* magnet = new vb::PictureBox(Picture1);
        magnet->SetName(name);
        magnet->SetBackColor(lightOrange);
        for (int end = 0; end < 2; ++end) {
            auto* pole = Label1.add(new vb::Label(magnet));
            pole->SetName(QStringLiteral("Label1"));
            pole->SetAlignment(vb::Label::Center);
            pole->SetFontBold(true);
            pole->SetForeColor(vb::standardColour(Yellow));
        }
        auto* letter = Label2.add(new vb::Label(magnet));
        letter->SetName(QStringLiteral("Label2"));
        letter->SetCaption(tag);
        letter->SetAlignment(vb::Label::Center);
        // Back style 0 is transparent, so the magnet's orange shows behind the letter.
        letter->SetBackStyle(0);
        letter->SetForeColor(vb::standardColour(tagColour));
        // Starts hidden, since only the sub-topic that lists the magnets' group uses it.
        magnet->SetVisible(false);
        return magnet;
    };
    // A must be made before B, or the label numbers would belong to the wrong magnets. The names
    // matter too: placeMagnet tells the magnets apart by them.
    MagnetA = makeMagnet(QStringLiteral("MagnetA"), QStringLiteral("A"), Brown);
    MagnetB = makeMagnet(QStringLiteral("MagnetB"), QStringLiteral("B"), Brown);
    addExtraControl(MagnetsGroup, {MagnetA, MagnetB});
    Label1.connect(&vb::Label::Click, this,
                   [this](int index) { vb::runEventHandler([&] { Label1_Click(index); }); });
    // makeMagnet leaves the poles blank and unplaced; these four calls complete them. resetValues
    // repeats them, so a new starting position has to be changed in both places.
    showPoles(0, false);
    showPoles(1, false);
    placeMagnet(*MagnetA, 2, 155);
    placeMagnet(*MagnetB, 400, 155);
}

// N on light blue, S on light red; reversed, the magnet reads S, N from left to right.
void ElectroMagnetism::showPoles(int magnet, bool reversed) {
    // Magnet 0 uses labels 0 and 1, magnet 1 uses labels 2 and 3. Only the display changes here;
    // the caller keeps PoleReversed in step.
    vb::Label& left = Label1[2 * magnet];
    vb::Label& right = Label1[2 * magnet + 1];
    const auto pole = [](vb::Label& label, bool north) {
        label.SetCaption(north ? QStringLiteral("N") : QStringLiteral("S"));
        label.SetBackColor(vb::standardColour(north ? LightBlue : LightRed));
    };
    // The two calls get opposite values, so a magnet has exactly one N. With reversed true, the
    // left pole becomes S on red and the right N on blue.
    pole(left, !reversed);
    pole(right, reversed);
}

// Places a magnet with its top-left corner at a logical point of the picture, sized as the
// picture maps the magnet's logical size, its poles at its ends and its letter beside the
// left pole.
void ElectroMagnetism::placeMagnet(vb::PictureBox& magnet, double left, double top) {
    // Subtracting two mapped points cancels the picture's origin and leaves the pixels per logical
    // unit. Heights use the x scale as well, so the magnet keeps its proportions even if the
    // picture's y scale differs.
    const QPointF unit = Picture1->pixelPosition({1, 1}) - Picture1->pixelPosition({0, 0});
    // The floor of 1 keeps the magnet from rounding away to nothing in a very small picture.
    const int width = std::max(1, static_cast<int>(std::lround(MagnetWidth * unit.x())));
    const int height = std::max(1, static_cast<int>(std::lround(MagnetHeight * unit.x())));
    const int pole = static_cast<int>(std::lround(PoleWidth * unit.x()));
    const int tag = static_cast<int>(std::lround(TagSize * unit.x()));
    magnet.resize(width, height);
    // Gives the magnet's first pole label, 0 or 2; halved, it gives its letter, 0 or 1. A name
    // other than "MagnetA" counts as magnet B.
    const int first = magnet.Name() == QLatin1String("MagnetA") ? 0 : 2;
    Label1[first].setGeometry(0, 0, pole, height);
    // Measured back from the right edge, so the pole ends flush with the magnet however the widths
    // were rounded.
    Label1[first + 1].setGeometry(width - pole, 0, pole, height);
    Label2[first / 2].setGeometry(pole, 0, tag, tag);
    // The position is still in logical units here, unlike the sizes above, which were converted to
    // pixels.
    Picture1->PlaceChild(magnet, left, top);
}

// A click on either pole turns the whole magnet: index 2 or 3 both give magnet 1.
void ElectroMagnetism::Label1_Click(int index) {
    if (index >= 0 && index <= 3) {
        const int magnet = index / 2;
        // Reads the old flag and shows its opposite, so it must run before the flag is flipped;
        // the other way round, display and flag would disagree.
        showPoles(magnet, PoleReversed[magnet] == 0);
        PoleReversed[magnet] = static_cast<std::int16_t>(~PoleReversed[magnet]);
    }
    // Called after the flip so that whatever it works out sees the new polarity.
    results();
}

// ---- set-up, filings and buttons ----

void ElectroMagnetism::resetValues() {
    // Assigned in place, so references to the fields stay valid. PoleReversed is not part of
    // Values and is cleared separately, with the poles relabelled to match.
    values = {};
    PoleReversed = {0, 0};
    showPoles(0, false);
    showPoles(1, false);
    placeMagnet(*MagnetA, 2, 155);
    placeMagnet(*MagnetB, 400, 155);
    Picture1->SetToolTipText(QString());
}

void ElectroMagnetism::Form_Load() {
    // Seeds and rolls before the base class loads, so the filings already have positions if
    // loading leads to a drawing.
    vb::Randomize();
    rollFilings();
    TopicWindow::Form_Load();
}

// Each filing from four fresh random numbers, each rounded to the nearest whole number.
void ElectroMagnetism::rollFilings() {
    // Rnd gives at least 0 and less than 1, so x falls in 180 to 401, y in 130 to 271, and dx and
    // dy in 0 to 5. A draw of 0.9 puts x at 378.9, rounded to 379.
    for (Filing& filing : Filings) {
        filing.x = vb::CInt(vb::Rnd() * 221 + 180);
        filing.y = vb::CInt(vb::Rnd() * 141 + 130);
        // Rounding makes the end values 0 and 5 half as likely as 1 to 4. Both dx and dy are 0 for
        // about one filing in a hundred.
        filing.dx = vb::CInt(vb::Rnd() * 5);
        filing.dy = vb::CInt(vb::Rnd() * 5);
    }
}

// S1's button names what the last click did: "S1 Open" once it is closed.
void ElectroMagnetism::toggleS1() {
    // The flags hold 0 or -1, which the bitwise complement swaps. A flag set to 1 would become -2,
    // still non-zero, and never switch off.
    SwitchClosed = static_cast<std::int16_t>(~SwitchClosed);
    Trigger[0].SetCaption(SwitchClosed != 0 ? QStringLiteral("S1 Open")
                                            : QStringLiteral("S1 Closed"));
}

// Button 0 works S1 and button 1 reverses the supply; another index changes nothing.
void ElectroMagnetism::SwitchOrReverse(int index) {
    if (index == 0)
        toggleS1();
    else if (index == 1)
        SupplyReversed = static_cast<std::int16_t>(~SupplyReversed);
}

// Each operation of S1 scatters the filings afresh.
void ElectroMagnetism::RollFilingsAndSwitch(int index) {
    // Only the switch rolls new filings; reversing the supply keeps the present scatter. The index
    // is passed on either way.
    if (index == 0) {
        vb::Randomize();
        rollFilings();
    }
    SwitchOrReverse(index);
}

// Here the reversal is on button 0, not button 1 as in SwitchOrReverse, because this sub-topic
// shows a single button.
void ElectroMagnetism::ReverseField(int index) {
    if (index == 0)
        SupplyReversed = static_cast<std::int16_t>(~SupplyReversed);
}

// Flips the same flag as toggleS1 but leaves the button's text alone, since the sub-topics that
// use it have caption methods that read the flag.
void ElectroMagnetism::ToggleSwitch(int index) {
    if (index == 0)
        SwitchClosed = static_cast<std::int16_t>(~SwitchClosed);
}

// In with the first button, out with the second; the magnet stays between 90 and 220.
void ElectroMagnetism::MoveMagnet(int index) {
    // SwitchClosed doubles as the direction of the last move: set for in, cleared for out. It
    // changes even when the magnet is already at its limit and cannot move.
    if (index == 0) {
        SwitchClosed = True;
        values.MagnetPosition = static_cast<std::int16_t>(values.MagnetPosition + 5);
    } else if (index == 1) {
        SwitchClosed = False;
        values.MagnetPosition = static_cast<std::int16_t>(values.MagnetPosition - 5);
    }
    // Applied after the step, so 218 + 5 = 223 comes back to 220 and 90 - 5 = 85 to 90. The full
    // travel is 26 steps of 5.
    values.MagnetPosition = std::clamp<std::int16_t>(values.MagnetPosition, 90, 220);
}

// Words only the second button; toggleS1 sets the first one's caption itself.
QStringList ElectroMagnetism::SupplyCaptions() const {
    return {QString(), QStringLiteral("Reverse Supply")};
}

QStringList ElectroMagnetism::FieldCaptions() const {
    return {QStringLiteral("Reverse Field")};
}

// Tells the present state of the current, not what the next click will do.
QStringList ElectroMagnetism::ForceCaptions() const {
    return {SwitchClosed != 0 ? QStringLiteral("Current ON") : QStringLiteral("Current OFF")};
}

// Fixed wording whose order must match MoveMagnet: button 0 inserts, button 1 removes.
QStringList ElectroMagnetism::MagnetCaptions() const {
    return {QStringLiteral("Insert Magnet"), QStringLiteral("Remove Magnet")};
}

QStringList ElectroMagnetism::InductionCaptions() const {
    return {SwitchClosed == 0 ? QStringLiteral("Reduce Current")
                              : QStringLiteral("Increase Current")};
}

// Names what the next click does, so the text follows the flag: closed offers a decrease, open an
// increase.
QStringList ElectroMagnetism::SelfInductionCaptions() const {
    return {SwitchClosed != 0 ? QStringLiteral("Decrease Current")
                              : QStringLiteral("Increase Current")};
}

KORVANE_WINDOW_FACTORY(ElectroMagnetism)
