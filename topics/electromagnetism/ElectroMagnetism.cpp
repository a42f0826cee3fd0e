// The magnetism topic window: its sub-topic table, the bar magnets and their poles, the iron
// filings, the switches, and the drawings of the ten sub-topics.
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
#include "topics/electromagnetism/magnetism_calculations.h"

#include <cmath>

namespace {

constexpr float Radians = 0.017453292f;

// The magnets' size in the picture's logical units, and their poles' and tags' widths.
constexpr double MagnetWidth = 137;
constexpr double MagnetHeight = 33;
constexpr double PoleWidth = 25;
constexpr double TagSize = 17;

const QString MagnetsGroup = QStringLiteral("magnets");

void arc(float style, float x, float y, float radius, std::int32_t colour, float fromDegrees,
         float toDegrees, float aspect = 0) {
    draw::circle(style, x, y, radius, colour, fromDegrees * Radians, toDegrees * Radians, aspect);
}

void box(float x, float y, float width, float height, std::int32_t colour,
         const QString& option = QStringLiteral("BF")) {
    draw::line(0, x, y, 0, width, height, colour, option);
}

void text(float x, float y, const QString& words, std::int32_t colour, std::int16_t size = 8,
          bool bold = false) {
    draw::text(vb::CInt(x), vb::CInt(y), words, {colour, size, bold, false});
}

// A filled circle: the fill colour taken directly as a standard colour.
void filledCircle(vb::PictureBox& picture, float x, float y, float radius, std::int32_t outline,
                  std::int32_t fill) {
    vb::skipOnError([&] {
        picture.SetFillColor(vb::standardColour(fill));
        picture.SetFillStyle(vb::FillStyle::Solid);
    });
    draw::circle(0, x, y, radius, outline);
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
}

// A single point plotted by the picture itself at a logical point.
void plotPoint(vb::PictureBox& picture, double x, double y, std::int32_t colour) {
    vb::skipOnError([&] {
        picture.PSet(vb::PicturePoint{x + XOffset, y * YScale}, vb::standardColour(colour));
    });
}

// A fraction, then each further piece 10 units after the one before.
void drawPieces(std::int16_t x, std::int16_t y, const MagnetismLine& pieces, TextStyle style) {
    for (int k = 0; k < pieces.size(); ++k) {
        const std::int16_t at = k == 0 ? x : draw::afterLast(10);
        draw::workedLine(at, y, pieces[k], style);
    }
}

QString squareCm() {
    return QStringLiteral("core size cm") + Squared;
}

QString coreSizeCm() {
    return QStringLiteral("Core size cm") + Squared;
}

} // namespace

ElectroMagnetism::ElectroMagnetism()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("MAGNETISM"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 5,
                   .triggers = 3,
                   .xOffset = 60}) {
    createMagnets();
    using Q = Quantity;
    Values& v = values;
    const ValueFormatter plain = [](float value) { return FormatDecimal(value, -1); };
    const int withCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
    const QString switchS1 = QStringLiteral("Switch S1");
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
    // The field strength, the core's section and the turns divide the circuit's sums.
    for (const int divisor : {2, 3, 4})
        circuitValues[divisor].above = 0;
    std::vector<ValuePair> airGapValues = circuitValues;
    // The gap's own 0.5 cm is part of the path.
    airGapValues[1].limit = InputLimit{.limit = 0.5, .mode = 0};
    std::vector<ValuePair> coilValues{
        {QStringLiteral("Flux"), Q::Flux, v.Flux, nullptr, std::nullopt, true},
        {QStringLiteral("time t"), Q::Time, v.ChangeTime, nullptr, std::nullopt, true},
        {QStringLiteral("No. turns"), Q::PositiveIntegerNumber, v.Turns, plain, std::nullopt, true},
        {QStringLiteral("Coil Resistance"), Q::Resistance, v.CoilResistance, nullptr, std::nullopt,
         true}};
    coilValues[1].above = 0; // the flux changes over the time: a rate needs a time
    // With the switch open the coil's own resistance alone limits the current.
    std::vector<ValuePair> selfInductionValues = coilValues;
    selfInductionValues[3].above = 0;
    namespace Notes = ElectroMagnetismNotes;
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
        {.heading = QStringLiteral("Self Induction and Back EMF."),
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
        letter->SetBackStyle(0);
        letter->SetForeColor(vb::standardColour(tagColour));
        magnet->SetVisible(false);
        return magnet;
    };
    MagnetA = makeMagnet(QStringLiteral("MagnetA"), QStringLiteral("A"), Brown);
    MagnetB = makeMagnet(QStringLiteral("MagnetB"), QStringLiteral("B"), Brown);
    addExtraControl(MagnetsGroup, {MagnetA, MagnetB});
    Label1.connect(&vb::Label::Click, this,
                   [this](int index) { vb::runEventHandler([&] { Label1_Click(index); }); });
    showPoles(0, false);
    showPoles(1, false);
    placeMagnet(*MagnetA, 2, 155);
    placeMagnet(*MagnetB, 400, 155);
}

// N on light blue, S on light red; reversed, the magnet reads S, N from left to right.
void ElectroMagnetism::showPoles(int magnet, bool reversed) {
    vb::Label& left = Label1[2 * magnet];
    vb::Label& right = Label1[2 * magnet + 1];
    const auto pole = [](vb::Label& label, bool north) {
        label.SetCaption(north ? QStringLiteral("N") : QStringLiteral("S"));
        label.SetBackColor(vb::standardColour(north ? LightBlue : LightRed));
    };
    pole(left, !reversed);
    pole(right, reversed);
}

// Places a magnet with its top-left corner at a logical point of the picture, sized as the
// picture maps the magnet's logical size, its poles at its ends and its letter beside the
// left pole.
void ElectroMagnetism::placeMagnet(vb::PictureBox& magnet, double left, double top) {
    const QPointF unit = Picture1->pixelPosition({1, 1}) - Picture1->pixelPosition({0, 0});
    const int width = std::max(1, static_cast<int>(std::lround(MagnetWidth * unit.x())));
    const int height = std::max(1, static_cast<int>(std::lround(MagnetHeight * unit.x())));
    const int pole = static_cast<int>(std::lround(PoleWidth * unit.x()));
    const int tag = static_cast<int>(std::lround(TagSize * unit.x()));
    magnet.resize(width, height);
    const int first = magnet.Name() == QLatin1String("MagnetA") ? 0 : 2;
    Label1[first].setGeometry(0, 0, pole, height);
    Label1[first + 1].setGeometry(width - pole, 0, pole, height);
    Label2[first / 2].setGeometry(pole, 0, tag, tag);
    Picture1->PlaceChild(magnet, left, top);
}

void ElectroMagnetism::Label1_Click(int index) {
    if (index >= 0 && index <= 3) {
        const int magnet = index / 2;
        showPoles(magnet, PoleReversed[magnet] == 0);
        PoleReversed[magnet] = static_cast<std::int16_t>(~PoleReversed[magnet]);
    }
    results();
}

// ---- set-up, filings and buttons ----

void ElectroMagnetism::resetValues() {
    values = {};
    PoleReversed = {0, 0};
    showPoles(0, false);
    showPoles(1, false);
    placeMagnet(*MagnetA, 2, 155);
    placeMagnet(*MagnetB, 400, 155);
    Picture1->SetToolTipText(QString());
}

void ElectroMagnetism::Form_Load() {
    vb::Randomize();
    rollFilings();
    TopicWindow::Form_Load();
}

// Each filing from four fresh random numbers, each rounded to the nearest whole number.
void ElectroMagnetism::rollFilings() {
    for (Filing& filing : Filings) {
        filing.x = vb::CInt(vb::Rnd() * 221 + 180);
        filing.y = vb::CInt(vb::Rnd() * 141 + 130);
        filing.dx = vb::CInt(vb::Rnd() * 5);
        filing.dy = vb::CInt(vb::Rnd() * 5);
    }
}

// S1's button names what the last click did: "S1 Open" once it is closed.
void ElectroMagnetism::toggleS1() {
    SwitchClosed = static_cast<std::int16_t>(~SwitchClosed);
    Trigger[0].SetCaption(SwitchClosed != 0 ? QStringLiteral("S1 Open")
                                            : QStringLiteral("S1 Closed"));
}

void ElectroMagnetism::SwitchOrReverse(int index) {
    if (index == 0)
        toggleS1();
    else if (index == 1)
        SupplyReversed = static_cast<std::int16_t>(~SupplyReversed);
}

// Each operation of S1 scatters the filings afresh.
void ElectroMagnetism::RollFilingsAndSwitch(int index) {
    if (index == 0) {
        vb::Randomize();
        rollFilings();
    }
    SwitchOrReverse(index);
}

void ElectroMagnetism::ReverseField(int index) {
    if (index == 0)
        SupplyReversed = static_cast<std::int16_t>(~SupplyReversed);
}

void ElectroMagnetism::ToggleSwitch(int index) {
    if (index == 0)
        SwitchClosed = static_cast<std::int16_t>(~SwitchClosed);
}

// In with the first button, out with the second; the magnet stays between 90 and 220.
void ElectroMagnetism::MoveMagnet(int index) {
    if (index == 0) {
        SwitchClosed = True;
        values.MagnetPosition = static_cast<std::int16_t>(values.MagnetPosition + 5);
    } else if (index == 1) {
        SwitchClosed = False;
        values.MagnetPosition = static_cast<std::int16_t>(values.MagnetPosition - 5);
    }
    values.MagnetPosition = std::clamp<std::int16_t>(values.MagnetPosition, 90, 220);
}

QStringList ElectroMagnetism::SupplyCaptions() const {
    return {QString(), QStringLiteral("Reverse Supply")};
}

QStringList ElectroMagnetism::FieldCaptions() const {
    return {QStringLiteral("Reverse Field")};
}

QStringList ElectroMagnetism::ForceCaptions() const {
    return {SwitchClosed != 0 ? QStringLiteral("Current ON") : QStringLiteral("Current OFF")};
}

QStringList ElectroMagnetism::MagnetCaptions() const {
    return {QStringLiteral("Insert Magnet"), QStringLiteral("Remove Magnet")};
}

QStringList ElectroMagnetism::InductionCaptions() const {
    return {SwitchClosed == 0 ? QStringLiteral("Reduce Current")
                              : QStringLiteral("Increase Current")};
}

QStringList ElectroMagnetism::SelfInductionCaptions() const {
    return {SwitchClosed != 0 ? QStringLiteral("Decrease Current")
                              : QStringLiteral("Increase Current")};
}

// ---- shared drawing procedures ----

// Five dotted field loops round a magnet or a core lying between y1 and y2.
void ElectroMagnetism::drawFieldLoops(float x, float y1, float y2, float step,
                                      std::int32_t colour) {
    for (int k = 1; k <= 5; ++k) {
        const float r = step * static_cast<float>(k);
        arc(2, x, y1, r, colour, 1, 180, 0.5f);
        arc(2, x, y1, r, colour, 180, 360, 0.1f);
        arc(2, x, y2, r, colour, 180, 360, 0.5f);
        arc(2, x, y2, r, colour, 1, 180, 0.1f);
    }
}

// A card in perspective, 150 units deep from `top`, widening towards the viewer.
void ElectroMagnetism::drawCard(float top, std::int32_t colour) {
    float w = 0;
    for (int i = 1; i <= 150; ++i) {
        w += 0.5f;
        const float y = top + static_cast<float>(i);
        draw::line(13, 180 - w, y, -1, 400 + w, y, colour);
    }
}

// The flux symbol: a circle crossed by an upright stroke.
void ElectroMagnetism::DrawFluxSymbol(std::int16_t x, std::int16_t y, std::int32_t colour) {
    draw::circle(12, x, y, 4, colour, 0, 0, 0.8f);
    draw::circle(12, x, y, 4, colour, 0, 0, 1);
    draw::line(12, x, static_cast<float>(y - 4), 0, 0, 9, colour);
}

// The DC supply cell of the straight conductor, its plates and signs by the supply's polarity.
void ElectroMagnetism::DrawSupplyCell() {
    box(510, 40, 50, 30, White);
    draw::macro(510, 55, QStringLiteral("c0 r25 br5 r15 d25"));
    const bool reversed = SupplyReversed != 0;
    draw::line(0, reversed ? 540 : 535, 43, 0, 0, 25, Black);
    box(reversed ? 532 : 540, 48, 3, 15, Black);
    text(522, 38, reversed ? QStringLiteral("-") : QStringLiteral("+"), Black);
    text(547, 38, reversed ? QStringLiteral("+") : QStringLiteral("-"), Black);
}

// ---- sub-topic 0 ----

void ElectroMagnetism::DrawAttractionRepulsion() {
    Values& v = values;
    vb::skipOnError(
        [&] { Picture1->SetToolTipText(QStringLiteral("Click poles to reverse polarity.")); });
    const QString poleBlock =
        QStringLiteral("c0 m50,10 nd30 m-30,10 nd30 m-50,-10 nd30 m30,-10 bd40 br50 m-30,10 "
                       "m-50,-10");
    draw::macro(400, 230, poleBlock);
    draw::macro(500, 250, poleBlock);
    text(417, 235, QStringLiteral("N"), LightBlue);
    text(495, 253, QStringLiteral("S"), LightRed);
    text(380, 300, QStringLiteral("Area of pole A Metres") + Squared, Grey);
    draw::line(0, 400, 295, 0, 40, -35, Grey);
    draw::line(2, 450, 240, 0, 50, 10, Magenta);
    draw::line(2, 450, 270, 0, 20, 4, Magenta);
    draw::line(2, 420, 250, 0, 50, 10, Magenta);
    draw::line(2, 420, 280, 0, 50, 10, Magenta);
    text(250, 275, QStringLiteral("Like poles repel."), Red);
    text(250, 290, QStringLiteral("Unlike poles attract."), Red);

    // Both right-hand poles alike: the magnets point the same way and unlike poles meet.
    const bool attract = Label1[1].Caption() == Label1[3].Caption();
    const double top = 160;
    if (attract) {
        vb::skipOnError([&] {
            placeMagnet(*MagnetA, XOffset + 290 - MagnetWidth, top);
            placeMagnet(*MagnetB, XOffset + 289, top);
        });
        draw::step(DrawHorizontalLabelArrow, 170, 170, 50, Blue, QStringLiteral("Attraction"), 0,
                   -1);
        draw::step(DrawHorizontalLabelArrow, 310, 170, 50, Blue, QStringLiteral("Attraction"), -1,
                   0);
        drawFieldLoops(290, 120, 145, 45, Black);
        for (int k = 1; k <= 5; ++k) {
            for (const int y : {121 - 18 * k, 144 + 18 * k}) {
                if (PoleReversed[0] == 0)
                    draw::step(DrawArrowRight, 295, static_cast<std::int16_t>(y), Black, 8);
                else
                    draw::step(DrawArrowLeft, 285, static_cast<std::int16_t>(y), Black, 8);
            }
        }
    } else {
        const double d = FontStep != 0 ? MagnetWidth / 4 : 0;
        vb::skipOnError([&] {
            placeMagnet(*MagnetA, XOffset + 20 + d, top);
            placeMagnet(*MagnetB, XOffset + 420 + d, top);
        });
        draw::step(DrawHorizontalLabelArrow, 170, 170, 50, Blue, QStringLiteral("Repulsion"), -1,
                   0);
        draw::step(DrawHorizontalLabelArrow, 310, 170, 50, Blue, QStringLiteral("Repulsion"), 0,
                   -1);
        const struct {
            float centre;
            std::int16_t rightTip;
            std::int16_t leftTip;
        } magnets[2] = {{85, 95, 85}, {490, 490, 480}};
        for (int m = 0; m < 2; ++m) {
            drawFieldLoops(magnets[m].centre, 120, 145, 25, Black);
            for (int k = 1; k <= 5; ++k) {
                for (const int y : {120 - 10 * k, 145 + 10 * k}) {
                    if (PoleReversed[static_cast<std::size_t>(m)] == 0)
                        draw::step(DrawArrowRight, magnets[m].rightTip,
                                   static_cast<std::int16_t>(y), Black, 8);
                    else
                        draw::step(DrawArrowLeft, magnets[m].leftTip, static_cast<std::int16_t>(y),
                                   Black, 8);
                }
            }
        }
    }
    text(20, 10, QStringLiteral("Flux = ") + FormatFlux(v.Flux), Brown, 8, true);
    text(20, 25, QStringLiteral("Area of pole = ") + FormatArea(v.PoleArea), Brown, 8, true);

    const MagnetismPole pole = magnetismPole(v.Flux, v.PoleArea);
    DrawFluxSymbol(static_cast<std::int16_t>(50 - vb::CInt(FontStep * 0.5)), 233, Magenta);
    draw::fraction(20, 235, QStringLiteral("B"), QString(), QStringLiteral("A"), boldText(Magenta));
    v.FluxDensity = pole.fluxDensity;
    text(70, 235, QStringLiteral(" = ") + FormatDecimal(v.FluxDensity, -1) + QStringLiteral("T"),
         Magenta, 8, true);
    text(10, 260, QStringLiteral("Magnetic flux symbol."), Grey, 8, true);
    DrawFluxSymbol(145, 265, Grey);
    text(10, 275, QStringLiteral("B = flux density (unit tesla T)"), Grey, 8, true);
    text(10, 290, QStringLiteral("A = cross sectional area of pole."), Grey, 8, true);
    text(120, 302, QStringLiteral("(unit sq Metres)"), Grey, 8, true);

    useCalcbox();
    draw::workedLine(10, 25, magnetismPoleLine(v.Flux, pole), CalculationText);
}

// ---- sub-topic 1 ----

void ElectroMagnetism::DrawStraightConductorField() {
    drawCard(130, Cyan);
    draw::line(0, 290, 280, 0, 0, 30, Blue);
    draw::line(0, 290, 100, 0, 0, 105, Blue);
    if (SwitchClosed == 0) {
        for (const Filing& f : Filings)
            draw::line(0, static_cast<float>(f.x), static_cast<float>(f.y), 0,
                       static_cast<float>(f.dx), static_cast<float>(f.dy), Yellow);
    } else {
        text(30, 30, QStringLiteral("Current viewed looking into"), LightRed);
        text(30, 45, QStringLiteral("the end of the conductor."), LightRed);
        draw::line(0, 190, 45, 0, 135, 55, LightRed);
        draw::circle(0, 325, 109, 15, LightRed, 0, 0, 0.5f);
        draw::circle(0, 325, 300, 15, LightRed, 0, 0, 0.5f);
        draw::line(2, 290, 205, 0, 0, 105, Blue);
        const bool reversed = SupplyReversed != 0;
        for (int k = 1; k <= 5; ++k) {
            const float r = 25 * static_cast<float>(k);
            draw::circle(2, 290, 205, r, Yellow, 0, 0, 0.5f);
            const auto leftX = static_cast<std::int16_t>(290 - 25 * k);
            const auto rightX = static_cast<std::int16_t>(290 + 25 * k);
            draw::step(reversed ? DrawArrowDown : DrawArrowUp, leftX, 205, LightMagenta, 7);
            draw::step(reversed ? DrawArrowUp : DrawArrowDown, rightX, 205, LightMagenta, 7);
        }
        text(20, 170, QStringLiteral("Compass pointers"), Magenta);
        text(40, 185, QStringLiteral("N to S"), Magenta);
        draw::line(0, 85, 195, 0, 60, 5, Magenta);
        if (!reversed) {
            arc(0, 290, 50, 30, Red, 120, 350, 0.5f);
            draw::step(DrawArrowHeadAt, 285, 40, 160.0f, Red, 8);
            text(210, 20, QStringLiteral("Clockwise direction of field."), Magenta);
            draw::step(DrawArrowDown, 290, 150, Blue, 10);
            draw::step(DrawArrowDown, 290, 305, Blue, 10);
            text(320, 100, QStringLiteral("+"), LightRed, 10, true);
            text(321, 290, QStringLiteral("-"), LightRed, 10, true);
        } else {
            arc(0, 290, 50, 30, Red, 45, 250, 0.5f);
            draw::step(DrawArrowHeadAt, 280, 60, 160.0f, Red, 8);
            text(210, 20, QStringLiteral("Anti-clockwise direction of field."), Magenta);
            draw::step(DrawArrowUp, 290, 150, Blue, 10);
            draw::step(DrawArrowUp, 290, 290, Blue, 10);
            text(321, 100, QStringLiteral("-"), LightRed, 10, true);
            text(320, 291, QStringLiteral("+"), LightRed, 10, true);
        }
        text(65, 85, QStringLiteral("direction of conventional"), Blue);
        text(95, 100, QStringLiteral("current, i.e. + to -."), Blue);
    }
    draw::step(&ElectroMagnetism::DrawSupplyCell, this);
    text(100, 70, QStringLiteral("Straight conductor"), Blue);
    draw::line(0, 210, 80, 0, 75, 40, Blue);
    text(450, 80, QStringLiteral("Card"), Green);
    draw::line(0, 445, 90, 0, -60, 40, Green);
    text(480, 180, QStringLiteral("Iron filings"), Grey);
    draw::line(0, 485, 195, 0, -70, 25, ButtonFace);
    draw::macro(555, 55, QStringLiteral("c1 l15 bl5 l56 bl30 l72 m-88,45"));
    draw::macro(555, 55, QStringLiteral("c1 d255 l266"));
    draw::step(DrawPushButton, 450, 40, SwitchClosed, QStringLiteral("S1"));
}

// ---- sub-topic 2 ----

void ElectroMagnetism::DrawSingleCoilField() {
    drawCard(70, LightRed);
    arc(0, 290, 145, 100, LightBlue, 1, 180, 1);
    arc(2, 290, 145, 100, LightBlue, 180, 250, 1);
    arc(2, 290, 145, 100, LightBlue, 290, 360, 1);
    draw::line(0, 253, 220, 0, 0, 50, LightBlue);
    draw::line(0, 325, 220, 0, 0, 50, LightBlue);
    draw::line(0, 290, 90, 0, 0, 110, Yellow);
    const bool reversed = SupplyReversed != 0;
    // The rings where the wire passes through the card; on the right they turn the other way.
    const auto rings = [&](float x, bool upOnLeft) {
        for (int k = 1; k <= 5; ++k) {
            const float r = 18 * static_cast<float>(k);
            draw::circle(2, x, 145, r, White, 0, 0, 0.5f);
            const auto leftX = static_cast<std::int16_t>(vb::CInt(x - r));
            const auto rightX = static_cast<std::int16_t>(vb::CInt(x + r));
            draw::step(upOnLeft ? DrawArrowUp : DrawArrowDown, leftX, 145, White, 6);
            draw::step(upOnLeft ? DrawArrowDown : DrawArrowUp, rightX, 145, White, 6);
        }
    };
    rings(190, reversed);
    if (!reversed)
        draw::step(DrawArrowUp, 290, 90, Yellow, 8);
    else
        draw::step(DrawArrowDown, 290, 200, Yellow, 8);
    rings(390, !reversed);
    if (!reversed) {
        draw::step(DrawArrowUp, 253, 246, LightBlue, 8);
        draw::step(DrawArrowDown, 325, 254, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 230, 83, 200.0f, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 360, 89, 120.0f, LightBlue, 8);
        draw::line(0, 285, 263, 0, 0, 25, Black);
        box(290, 268, 3, 15, Black);
        text(270, 258, QStringLiteral("+"), Black);
        text(300, 258, QStringLiteral("-"), Black);
    } else {
        draw::step(DrawArrowDown, 253, 254, LightBlue, 8);
        draw::step(DrawArrowUp, 325, 246, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 216, 92, 12.0f, LightBlue, 8);
        draw::step(DrawArrowHeadAt, 360, 89, 290.0f, LightBlue, 8);
        draw::line(0, 293, 263, 0, 0, 25, Black);
        box(285, 268, 3, 15, Black);
        text(273, 258, QStringLiteral("-"), Black);
        text(303, 258, QStringLiteral("+"), Black);
    }
    draw::macro(252, 255, QStringLiteral("c9 d20 c0 r33 br10 r30 c9 u20"));
    draw::dotLarge(252, 275, Black);
    draw::dotLarge(325, 275, Black);
    text(450, 20, QStringLiteral("Card"), LightRed);
    draw::line(0, 445, 30, 0, -60, 40, LightRed);
    text(480, 120, QStringLiteral("Iron filings"), Grey);
    draw::line(0, 485, 135, 0, -70, 25, ButtonFace);
    text(200, 295, QStringLiteral("Conventional current flows + to -"), LightBlue);
}

// ---- sub-topic 3 ----

void ElectroMagnetism::DrawElectromagnet() {
    const bool energised = SwitchClosed != 0;
    const bool reversed = SupplyReversed != 0;
    // The horseshoe magnet lifting a ferrous object.
    draw::line(12, 450, 192, 0, 38, 2, LightBlue);
    arc(27, 469, 200, 30, ButtonFace, 1, 180);
    box(430, 200, 15, 50, ButtonFace);
    box(492, 200, 15, 50, ButtonFace);
    text(433, 238, QStringLiteral("N"), LightBlue);
    text(496, 238, QStringLiteral("S"), LightBlue);
    for (int j = 0; j <= 4; ++j) {
        draw::line(12, 428, static_cast<float>(195 + 9 * j), 0, 21, 3, LightBlue);
        draw::line(12, 490, static_cast<float>(195 + 9 * j), 0, 21, 3, LightBlue);
    }
    draw::line(12, 400, 240, 0, 30, -3, LightBlue);
    draw::line(12, 510, 234, 0, 30, 4, LightBlue);
    draw::dotLarge(400, 240, Magenta);
    draw::dotLarge(540, 238, Magenta);
    const float objectTop = energised ? 250 : 280;
    box(408, objectTop, 125, 18, Red);
    text(413, objectTop + 2, QStringLiteral("Ferrous metal object."), Yellow);
    text(415, 300, QStringLiteral("Horseshoe magnet."), Black);

    // The relay.
    box(50, 200, 30, 60, Brown);
    box(45, 260, 80, 5, Black);
    for (const float x : {50.0f, 100.0f, 117.0f})
        draw::line(12, x, 265, 0, 0, 12, ButtonFace);
    for (int j = 0; j <= 7; ++j)
        draw::line(12, 47, static_cast<float>(210 + 7 * j), 0, 36, -5, LightBlue);
    draw::step(DrawArrowLeft, 112, 200, Red, 5);
    draw::line(12, 117, 195, 0, 0, 65, Grey);
    if (energised) {
        draw::line(12, 53, 196, 0, 38, -5, LightRed);
        draw::line(-2, 0, 0, 0, 5, 40, LightRed);
        draw::line(-2, 0, 0, 0, 5, 0, LightRed);
        draw::step(DrawArrowRight, 110, 200, Red, 5);
        draw::line(12, 105, 195, 0, -5, 65, Grey);
    } else {
        draw::line(13, 53, 193, 0, 38, 0, LightRed);
        draw::line(-2, 0, 0, 0, 0, 40, LightRed);
        draw::line(-2, 0, 0, 0, 5, 0, LightRed);
        draw::step(DrawArrowRight, 105, 200, Red, 5);
        draw::line(12, 100, 195, 0, 0, 65, Grey);
    }
    text(47, 285, QStringLiteral("Relay switch."), Black);

    // The solenoid on its soft iron core.
    box(180, 70, 200, 30, LightMagenta);
    draw::line(0, reversed ? 240 : 235, 190, 0, 0, 25, Black);
    box(reversed ? 232 : 240, 195, 3, 15, Black);
    text(220, 185, reversed ? QStringLiteral("-") : QStringLiteral("+"), Black);
    text(250, 185, reversed ? QStringLiteral("+") : QStringLiteral("-"), Black);
    if (energised) {
        text(187, 75, reversed ? QStringLiteral("N") : QStringLiteral("S"), Yellow, 10, true);
        text(360, 75, reversed ? QStringLiteral("S") : QStringLiteral("N"), Yellow, 10, true);
        drawFieldLoops(280, 72, 97, 30, Grey);
        for (int k = 1; k <= 5; ++k) {
            for (const int y : {72 - 12 * k, 97 + 12 * k}) {
                if (reversed)
                    draw::step(DrawArrowRight, 288, static_cast<std::int16_t>(y), Grey, 8);
                else
                    draw::step(DrawArrowLeft, 278, static_cast<std::int16_t>(y), Grey, 8);
            }
        }
    }
    for (int x = 210; x <= 360; x += 33) {
        arc(12, static_cast<float>(x), 70, 8, Black, 1, 180);
        draw::line(12, static_cast<float>(x + 8), 70, 0, 4, 30, Black);
    }
    for (int x = 210; x <= 310; x += 33)
        arc(12, static_cast<float>(x + 20), 100, 8, Black, 180, 360);
    draw::macro(200, 100, QStringLiteral("w1 c0 d103 r35 br5 r58 br30 r27 u103"));
    draw::step(DrawPushButton, 300, 187, SwitchClosed, QStringLiteral("S1"));
}

// ---- sub-topics 4 and 5 ----

// The iron core with its window, the flux path and the winding; with an air gap cut out of
// the bottom limb.
void ElectroMagnetism::drawCoredCoil(bool airGap) {
    box(340, 100, 180, 200, ButtonFace);
    box(340, 100, 180, 200, Blue, QStringLiteral("B"));
    box(390, 140, 80, 120, White);
    box(390, 140, 80, 120, Blue, QStringLiteral("B"));
    if (airGap) {
        box(417, 260, 25, 40, White);
        draw::line(0, 417, 260, 0, 0, 40, Black);
        draw::line(0, 442, 260, 0, 0, 40, Black);
        draw::line(0, 417, 302, 0, 0, 15, Black);
        draw::line(0, 442, 302, 0, 0, 15, Black);
        draw::macro(391, 310, QStringLiteral("c12 r25 br28 r25"));
        draw::step(DrawArrowRight, 416, 310, LightRed, 6);
        draw::step(DrawArrowLeft, 444, 310, LightRed, 6);
        text(475, 304, QStringLiteral("0.5cm air gap"), LightRed);
    }
    draw::line(4, 360, 125, 0, 140, 157, Black, QStringLiteral("B"));
    for (int k = 0; k <= 9; ++k)
        draw::line(12, 337, static_cast<float>(150 + 12 * k), 0, 56, -5, LightBlue);
    draw::line(12, 300, 154, 0, 40, -5, LightBlue);
    draw::line(12, 395, 254, 0, 72, 0, LightBlue);
    for (int k = 0; k <= 8; ++k)
        draw::line(12, 467, static_cast<float>(150 + 12 * k), 0, 56, 5, LightBlue);
    draw::line(12, 522, 140, 0, 40, -5, LightBlue);
    draw::dotLarge(300, 154, LightMagenta);
    draw::dotLarge(562, 135, LightMagenta);
}

// The formulas in words on the picture, each with its result.
void ElectroMagnetism::drawCircuitFormulas(bool airGap) {
    const Values& v = values;
    const MagnetismCircuit c =
        magnetismCircuit(v.FluxLines, v.PathLength, v.FieldStrength, v.CoreSize, v.Turns, airGap);
    values.ConductorCurrent = c.current;
    const QString perCm2 = QStringLiteral(" lines cm") + Squared;
    const auto formula = [](std::int16_t y, const QString& label, const QString& numerator,
                            const QString& denominator, const QString& result,
                            std::int32_t colour) {
        draw::workedLine(
            -10, y,
            {.label = label, .numerator = numerator, .denominator = denominator, .text = result},
            plainText(colour));
    };
    // "Reluctance = 1/permeability × length/core size", its result after it or at `resultAt`.
    const auto reluctance = [](std::int16_t y, const QString& label, const QString& permeability,
                               const QString& length, const QString& result, std::int32_t colour,
                               std::optional<QPoint> resultAt) {
        draw::fraction(-10, y, label, QStringLiteral("1"), permeability, plainText(colour));
        draw::fraction(draw::afterLast(10), y, Times, length, squareCm(), plainText(colour),
                       draw::Equals::Hidden);
        if (resultAt.has_value())
            text(static_cast<float>(resultAt->x()), static_cast<float>(resultAt->y()), result,
                 colour);
        else
            draw::text(draw::afterLast(10), y, result, plainText(colour));
    };
    const QString permeability = QStringLiteral("permeability (") + Micro + QLatin1Char(')');
    const QString fluxLinesTimes = QStringLiteral("No flux lines ") + Times;
    if (!airGap) {
        formula(190, permeability, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"),
                QStringLiteral("= ") + FormatDecimal(c.permeability, -1), Red);
        formula(160, QStringLiteral("Flux density (B)"), QStringLiteral("No flux lines"),
                coreSizeCm(), QStringLiteral("= ") + FormatDecimal(c.fluxDensity, -1) + perCm2,
                Magenta);
        reluctance(220, QStringLiteral("Reluctance"), QStringLiteral("permeability"),
                   QStringLiteral("length of path"),
                   QStringLiteral("= ") + FormatDecimal(c.ironReluctance, 0), Blue, std::nullopt);
        formula(250, QStringLiteral("Ampere turns"), fluxLinesTimes + QStringLiteral(" Reluctance"),
                QStringLiteral("1.257"), QStringLiteral("= ") + FormatDecimal(c.ampereTurns, -1),
                LightRed);
        formula(280, QStringLiteral("Current I"), QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), QStringLiteral("= ") + FormatCurrent(c.current),
                Green);
    } else {
        formula(50, permeability, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"),
                QStringLiteral("= ") + FormatDecimal(c.permeability, -1), Red);
        formula(20, QStringLiteral("Flux density (B)"), QStringLiteral("No flux lines"),
                coreSizeCm(), QStringLiteral("= ") + FormatDecimal(c.fluxDensity, -1) + perCm2,
                Magenta);
        reluctance(80, QStringLiteral("Reluctance (iron)"), QStringLiteral("permeability 'iron'"),
                   QStringLiteral("length of iron path"),
                   QStringLiteral("= ") + FormatDecimal(c.ironReluctance, 0), Grey,
                   QPoint(109, 105));
        reluctance(130, QStringLiteral("Reluctance (air)"), QStringLiteral("permeability 'air'"),
                   QStringLiteral("length of air path"),
                   QStringLiteral("= ") + FormatDecimal(c.airReluctance, 0), LightRed,
                   QPoint(103, 155));
        text(-10, 180,
             QStringLiteral("Total reluctance = for air + for iron = ") +
                 FormatDecimal(c.totalReluctance, 0),
             Cyan);
        draw::fraction(-10, 215, QStringLiteral("Ampere turns"),
                       fluxLinesTimes + QStringLiteral(" Total Reluctance"),
                       QStringLiteral("1.257"), plainText(LightBlue));
        text(88, 240, QStringLiteral("= ") + FormatDecimal(c.ampereTurns, -1), LightBlue);
        formula(265, QStringLiteral("Current I"), QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), QStringLiteral("= ") + FormatCurrent(c.current), Blue);
    }

    useCalcbox();
    const QList<MagnetismLine> lines = magnetismCircuitLines(
        v.FluxLines, v.PathLength, v.FieldStrength, v.CoreSize, v.Turns, airGap, c);
    const QList<std::int16_t> rows = airGap ? QList<std::int16_t>{30, 60, 90, 130, 160, 190, 220}
                                            : QList<std::int16_t>{25, 60, 95, 130, 165};
    for (int k = 0; k < lines.size() && k < rows.size(); ++k)
        drawPieces(10, rows[k], lines[k], CalculationText);
}

void ElectroMagnetism::DrawClosedMagneticCircuit() {
    const Values& v = values;
    for (const auto& [x, y, w, h] :
         {std::array<float, 4>{40, 40, 30, 60}, {180, 40, 30, 60}, {70, 40, 110, 25}})
        box(x, y, w, h, ButtonFace);
    for (const auto& [x, y, w, h] :
         {std::array<float, 4>{40, 40, 30, 60}, {180, 40, 30, 60}, {70, 40, 110, 25}})
        box(x, y, w, h, Black, QStringLiteral("B"));
    box(40, 100, 170, 25, Grey);
    box(40, 100, 170, 25, Black, QStringLiteral("B"));
    text(73, 112, QStringLiteral("permanent magnet"), White);
    text(47, 110, QStringLiteral("N"), White, 8, true);
    text(194, 110, QStringLiteral("S"), White, 8, true);
    text(80, 42, QStringLiteral("soft iron pieces"), Black);
    draw::line(4, 55, 54, 0, 140, 57, Black, QStringLiteral("B"));
    text(55, 135, QStringLiteral("Closed magnetic circuit."), Black);
    drawCoredCoil(false);
    text(360, 105, QStringLiteral("closed iron core, no poles."), Black);
    text(300, 15, QStringLiteral("No flux lines  = ") + FormatDecimal(v.FluxLines, -1), Black);
    text(300, 30, QStringLiteral("Length of path L = ") + FormatLength(v.PathLength), Black);
    text(300, 45,
         QStringLiteral("Strength of magnetic field H = ") + FormatDecimal(v.FieldStrength, -1),
         Black);
    text(300, 60, QStringLiteral("Core size = ") + FormatArea(v.CoreSize), Black);
    drawCircuitFormulas(false);
}

void ElectroMagnetism::DrawAirGapCircuit() {
    const Values& v = values;
    drawCoredCoil(true);
    text(355, 105, QStringLiteral("magnetic circuit with air gap"), Black);
    text(360, 15, QStringLiteral("No flux lines  = ") + FormatDecimal(v.FluxLines, -1), Black);
    text(360, 30, QStringLiteral("Length of path l = ") + FormatLength(v.PathLength), Black);
    text(360, 45,
         QStringLiteral("Strength of magnetic field H = ") + FormatDecimal(v.FieldStrength, -1),
         Black);
    text(360, 60, QStringLiteral("Core size = ") + FormatArea(v.CoreSize), Black);
    text(360, 75, QStringLiteral("permeability of air = 1.0"), Black);
    drawCircuitFormulas(true);
}

// ---- sub-topic 6 ----

void ElectroMagnetism::DrawForceOnConductor() {
    const Values& v = values;
    // The flag here means the current is switched off.
    const bool flowing = SwitchClosed == 0;
    const float current = flowing ? v.ConductorCurrent : 0.0f;
    text(70, 75, QStringLiteral("Attracting permanent magnets"), Black);
    text(70, 85, QStringLiteral("held a small distance apart."), Black);
    if (!flowing) {
        draw::circle(0, 290, 130, 10, Grey);
        text(350, 20, QStringLiteral("Conductor placed in path of flux and"), Grey);
        text(350, 30, QStringLiteral("current is switched OFF. Its presence"), Grey);
        text(350, 40, QStringLiteral("having no effect on the magnetic field."), Grey);
        draw::line(0, 370, 55, 0, -75, 75, Grey);
        for (int y = 100; y <= 160; y += 10) {
            draw::line(2, 230, static_cast<float>(y), 0, 120, 0, Grey);
            draw::step(DrawArrowRight, 295, static_cast<std::int16_t>(y), Grey, 6);
        }
    } else {
        draw::circle(0, 80, 260, 10, Blue);
        text(74, 248, QStringLiteral("+"), Blue, 14, true);
        for (int c = 2; c <= 4; ++c) {
            draw::circle(2, 80, 260, static_cast<float>(10 * c), Blue);
            draw::step(DrawArrowRight, 83, static_cast<std::int16_t>(263 - 9 * c), Blue, 6);
            draw::step(DrawArrowLeft, 77, static_cast<std::int16_t>(257 + 9 * c), Blue, 6);
        }
        text(140, 255, QStringLiteral("Electro-magnetic field around a"), Blue);
        text(140, 265, QStringLiteral("conductor carrying current."), Blue);
        text(275, 196, QStringLiteral("Force"), Red);
        draw::macro(400, 200, QStringLiteral("c1 m+40,25 c6 nr50 c4 d50"));
        draw::step(DrawArrowHeadAt, 400, 200, 300.0f, Blue, 6);
        text(375, 185, QStringLiteral("Current"), Blue);
        draw::step(DrawArrowRight, 490, 225, Brown, 6);
        text(500, 215, QStringLiteral("Flux"), Brown);
        draw::step(DrawArrowDown, 440, 275, Red, 6);
        text(425, 280, QStringLiteral("Force"), Red);
        text(350, 20, QStringLiteral("Convential currrent flow through single"), Blue);
        text(350, 30, QStringLiteral("or multiple conductors, in a direction"), Blue);
        text(350, 40, QStringLiteral("towards the screen, i.e. + to -"), Blue);
        draw::line(0, 370, 55, 0, -75, 65, Blue);
        // The field bent up over the conductor, in dots.
        for (int b = 1; b <= 4; ++b) {
            const float r = 4 * static_cast<float>(b);
            for (int i = 45; i <= 134; ++i) {
                const int o = vb::CInt(-std::cos(static_cast<float>(4 * i) * Radians) * r);
                draw::line(2, 170 + 1.33f * static_cast<float>(i),
                           90 + 2.5f * r + static_cast<float>(o), 0, 1, 0, Brown);
            }
        }
        for (const int a : {0, 5, 10, 15})
            draw::step(DrawArrowRight, 293, static_cast<std::int16_t>(98 + a), Brown, 6);
        draw::circle(0, 290, 130, 10, Blue);
        text(285, 117, QStringLiteral("+"), Blue, 14, true);
        draw::line(0, 290, 143, 0, 0, 50, Red);
        draw::step(DrawArrowDown, 290, 193, Red, 7);
        for (const float y : {150.0f, 160.0f}) {
            draw::line(2, 230, y, 0, 120, 0, Brown);
            draw::step(DrawArrowRight, 325, vb::CInt(y), Grey, 6);
        }
    }
    box(130, 100, 100, 60, LightBlue);
    box(350, 100, 100, 60, LightRed);
    text(200, 117, QStringLiteral("N"), Yellow, 18);
    text(360, 117, QStringLiteral("S"), Yellow, 18);
    text(-10, 5,
         QStringLiteral("B = flux density in tesla = ") + FormatDecimal(v.FluxDensity, -1) +
             QStringLiteral("T"),
         Red);
    text(-10, 20,
         QStringLiteral("L = length 'metres' of conductor in magnetic field = ") +
             magnetismLengthInMetres(v.PathLength) + QStringLiteral("m"),
         Cyan);
    text(-10, 35,
         QStringLiteral("I = current in one of the conductors = ") + FormatCurrent(current), Blue);
    text(-10, 50, QStringLiteral("N = No. conductors = ") + FormatDecimal(v.Conductors, -1), Grey);
    const float force = magnetismForce(v.FluxDensity, v.PathLength, current, v.Conductors);
    text(-10, 170,
         QStringLiteral("Force F = (B ") + Times + QStringLiteral(" I ") + Times +
             QStringLiteral(" L) ") + Times + QStringLiteral(" N"),
         Red);
    text(61, 185, QStringLiteral("= ") + FormatDecimal(force, -1) + QStringLiteral(" Newtons"),
         Red);

    useCalcbox();
    draw::text(10, 25, magnetismForceLine(v.FluxDensity, v.PathLength, current, v.Conductors),
               CalculationText);
}

// ---- the coil and meter of sub-topics 7 and 8 ----

void ElectroMagnetism::drawCoilAndMeterLeads() {
    draw::macro(250, 225, QStringLiteral("c4 u20 br81 u5 d25"));
    draw::macro(250, 225, QStringLiteral("c0 l70 d60 r60 br100 r60 u60 l70"));
    draw::dotLarge(250, 225, Magenta);
    draw::dotLarge(330, 225, Magenta);
}

void ElectroMagnetism::drawSecondaryTurns() {
    for (int i = 1; i <= 8; ++i)
        draw::line(12, static_cast<float>(240 + 10 * i), 205, 0, 12, -140, Red);
}

void ElectroMagnetism::drawTurnEnds() {
    for (int x = 262; x <= 332; x += 10) {
        draw::circle(0, static_cast<float>(x), 56, 5, Black);
        draw::circle(0, static_cast<float>(x - 12), 215, 5, Black);
    }
}

void ElectroMagnetism::drawInducedCharges(bool plusAtTop, std::int16_t lowerOffset) {
    for (int x = 262; x <= 332; x += 10) {
        const auto fx = static_cast<float>(x);
        if (plusAtTop) {
            text(fx - 2, 50, QStringLiteral("+"), Black);
            text(fx - 13, 208, QStringLiteral("-"), Black);
        } else {
            text(fx - 1, 49, QStringLiteral("-"), Black);
            text(fx - static_cast<float>(lowerOffset), 208, QStringLiteral("+"), Black);
        }
    }
}

// The centre-zero meter, its needle at `angle` degrees (45 leans right, 135 left).
void ElectroMagnetism::DrawGalvanometer(float angle) {
    draw::circle(13, 290, 305, 62, White, 0.785398f, 2.356194f);
    draw::circle(0, 290, 305, 60, LightMagenta, 0.733038f, 2.443461f);
    filledCircle(*Picture1, 290, 305, 53, White, White);
    text(270, 270, QStringLiteral("Current"), Red);
    draw::step(DrawPhasor, std::int16_t{12}, std::int16_t{290}, std::int16_t{305}, std::int16_t{50},
               angle, Black, std::int16_t{0});
    draw::line(12, 240, 250, 0, 100, 60, Grey, QStringLiteral("B"));
}

// The primary current growing and falling; the curve of the present state highlighted.
void ElectroMagnetism::DrawPrimaryCurrentCurves() {
    const bool falling = SwitchClosed != 0;
    draw::line(0, -20, 125, 0, 150, 0, Black);
    draw::line(0, -20, 25, 0, 0, 100, Black);
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        const auto v = static_cast<float>(1.5 + std::pow(10.0, -t));
        plotPoint(*Picture1, 50 * t - 20, 100 * v - 135, falling ? ButtonFace : Blue);
    }
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        const auto v = static_cast<float>(1.5 - std::pow(10.0, -t));
        plotPoint(*Picture1, 50 * t + 60, 100 * v - 28, falling ? Green : ButtonFace);
    }
}

// ---- sub-topic 7 ----

void ElectroMagnetism::DrawPermanentMagnetInduction() {
    Values& v = values;
    const bool movingIn = SwitchClosed != 0;
    drawCoilAndMeterLeads();
    const auto p = static_cast<float>(std::clamp<std::int16_t>(v.MagnetPosition, 90, 220));
    box(p, 120, 140, 30, ButtonFace);
    box(p, 120, 30, 30, LightRed);
    box(p + 110, 120, 30, 30, LightBlue);
    box(p, 120, 140, 30, Black, QStringLiteral("B"));
    text(p + 7, 125, QStringLiteral("S"), Yellow, 14, true);
    text(p + 116, 125, QStringLiteral("N"), Yellow, 14, true);
    box(240, 70, 100, 130, Black, QStringLiteral("B"));
    drawSecondaryTurns();
    text(380, 160, QStringLiteral("The meter is shown to indicate"), Black);
    text(380, 170, QStringLiteral("the direction of current only, "), Black);
    text(380, 180, QStringLiteral("see topic notes."), Black);
    text(45, 292, QStringLiteral("Current meter, centre zero. 5ohms "), Black);
    text(95, 304, QStringLiteral("(Galvanometer)"), Black);
    drawTurnEnds();
    if (movingIn) {
        text(60, 170, QStringLiteral("direction of movement >>"), Magenta, 8, true);
        text(230, 205, QStringLiteral("N"), LightBlue, 8, true);
        text(340, 205, QStringLiteral("S"), LightRed, 8, true);
    } else {
        text(60, 170, QStringLiteral("<< direction of movement "), Magenta, 8, true);
        text(230, 205, QStringLiteral("S"), LightRed, 8, true);
        text(340, 205, QStringLiteral("N"), LightBlue, 8, true);
    }
    drawInducedCharges(movingIn, 14);
    DrawGalvanometer(movingIn ? 45 : 135);
    text(20, 20, QStringLiteral("flux = ") + FormatFlux(v.Flux), Grey);
    text(20, 35, QStringLiteral("time = ") + FormatTime(v.ChangeTime), Magenta);
    text(20, 50, QStringLiteral("turns = ") + FormatDecimal(v.Turns, -1), Green);
    text(20, 65, QStringLiteral("Coil resistance = ") + FormatResistance(v.CoilResistance), Red);

    const MagnetismInduction m =
        magnetismInduction(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance);
    draw::fraction(200, 10, QStringLiteral("Average rate of flux change"), QStringLiteral("d   "),
                   QStringLiteral("dt"), plainText(Cyan));
    DrawFluxSymbol(385, 9, Cyan);
    text(455, 10, QStringLiteral(" = ") + FormatFlux(m.rate) + QStringLiteral("/sec"), Cyan);
    text(470, 300, QStringLiteral("d = change"), Grey);
    text(200, 30,
         QStringLiteral("EMF across coil = -No.turns ") + Times +
             QStringLiteral(" rate of flux change = -") + FormatVoltage(m.emf),
         Brown);
    v.ConductorCurrent = m.current;
    draw::fraction(380, 80, QStringLiteral("I"), QStringLiteral("-EMF across coil"),
                   QStringLiteral("Coil + meter resistance"), plainText(Blue));
    text(389, 105, QStringLiteral(" = -") + FormatCurrent(m.current), Blue);

    useCalcbox();
    const QList<WorkedLine> lines =
        magnetismInductionLines(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance, m);
    draw::workedLines(10, 25, lines, CalculationText);
}

// ---- sub-topic 8 ----

void ElectroMagnetism::DrawElectromagneticInduction() {
    const bool falling = SwitchClosed != 0;
    DrawPrimaryCurrentCurves();
    box(240, 70, 100, 130, Black, QStringLiteral("B"));
    box(210, 120, 165, 30, ButtonFace);
    drawCoilAndMeterLeads();
    for (int i = 1; i <= 16; ++i)
        draw::line(12, static_cast<float>(200 + 10 * i), 165, 0, 12, -60, Cyan);
    // The supply wires start from the far end of the last turn.
    draw::macro(372, 105 * YScale - 30, QStringLiteral("c3 d90 l290 bu30 r126"));
    text(80, 145, QStringLiteral("+"), Black, 12);
    text(80, 195, QStringLiteral("-"), Black, 12);
    for (int x = 222; x <= 372; x += 10) {
        draw::circle(0, static_cast<float>(x), 95, 5, Blue);
        draw::circle(0, static_cast<float>(x - 12), 175, 5, Blue);
    }
    for (int x = 222; x <= 372; x += 10) {
        text(static_cast<float>(x - 1), 88, QStringLiteral("-"), Blue);
        text(static_cast<float>(x - 14), 169, QStringLiteral("+"), Blue);
    }
    text(380, 150, QStringLiteral("N"), LightBlue, 8, true);
    text(190, 150, QStringLiteral("S"), LightRed, 8, true);
    drawSecondaryTurns();
    text(145, 304, QStringLiteral("Galvanometer"), Black);
    drawTurnEnds();
    const std::int32_t currentColour = falling ? Green : Blue;
    text(90, 140,
         falling ? QStringLiteral("Reducing current.") : QStringLiteral("Increasing current."),
         currentColour);
    text(430, 120, QStringLiteral("Changing magnetic field"), Black);
    text(430, 130,
         falling ? QStringLiteral("collapsing across the") : QStringLiteral("expanding across the"),
         Black);
    text(430, 140, QStringLiteral("secondary coil."), Black);
    draw::line(0, 100, 155, 0, 70, 0, currentColour);
    draw::step(DrawArrowRight, 170, 155, currentColour, 8);
    draw::line(0, 100, 205, 0, 70, 0, currentColour);
    draw::step(DrawArrowLeft, 100, 205, currentColour, 8);
    text(230, 205, falling ? QStringLiteral("S") : QStringLiteral("N"),
         falling ? LightRed : LightBlue, 8, true);
    text(340, 205, falling ? QStringLiteral("N") : QStringLiteral("S"),
         falling ? LightBlue : LightRed, 8, true);
    drawInducedCharges(!falling, 15);
    DrawGalvanometer(falling ? 135 : 45);
}

// ---- sub-topic 9 ----

void ElectroMagnetism::DrawSelfInduction() {
    Values& v = values;
    const bool increasing = SwitchClosed != 0;
    vb::skipOnError([&] { Trigger[1].SetEnabled(false); });
    draw::macro(50, 150, QStringLiteral("c0 r70 m+20,50 br110 bu100 m+20,50 r70"));
    draw::dotLarge(50, 150, Cyan);
    draw::dotLarge(340, 150, Cyan);
    for (int x = 150; x <= 250; x += 25)
        draw::macro(static_cast<float>(x), 100, QStringLiteral("w20 c11 m-10,+100"));
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        draw::circle(2, fx, 100, 28, Blue);
        draw::circle(2, fx - 10, 200, 28, Blue);
        draw::circle(2, fx, 100, 14, LightRed);
        draw::circle(2, fx - 10, 200, 14, LightRed);
    }
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        const auto ix = static_cast<std::int16_t>(x);
        filledCircle(*Picture1, fx, 100, 5, Black, LightCyan);
        text(fx - 2, 93, QStringLiteral("-"), Black);
        filledCircle(*Picture1, fx - 10, 200, 5, Black, LightCyan);
        text(fx - 13, 193, QStringLiteral("+"), Black);
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 3), 77, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix + 3), 122, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix - 10), 177, Blue, 6);
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 13), 223, Blue, 6);
        draw::step(DrawArrowRight, static_cast<std::int16_t>(ix + 3), 89, LightRed, 5);
        draw::step(DrawArrowLeft, static_cast<std::int16_t>(ix - 13), 189, LightRed, 5);
    }
    text(130, 45, QStringLiteral("Induced current direction"), LightRed);
    for (int x = 150; x <= 250; x += 25) {
        const auto fx = static_cast<float>(x);
        draw::circle(0, fx, 65, 5, LightRed);
        draw::circle(0, fx - 10, 235, 5, LightRed);
        if (increasing) {
            text(fx - 3, 58, QStringLiteral("+"), LightRed);
            text(fx - 11, 228, QStringLiteral("-"), LightRed);
        } else {
            text(fx - 1, 58, QStringLiteral("-"), LightRed);
            text(fx - 13, 228, QStringLiteral("+"), LightRed);
        }
    }
    for (float t = 0; t <= 1.6f + 1e-4f; t += 0.01f) {
        const double decade = std::pow(10.0, -t);
        if (increasing)
            plotPoint(*Picture1, 50 * t + 375, 100 * static_cast<float>(1.5 + 0.5 * decade) + 100,
                      Blue);
        else
            plotPoint(*Picture1, 50 * t + 375, 100 * static_cast<float>(1.5 - 0.6 * decade) + 150,
                      Blue);
    }
    draw::macro(370, 240, QStringLiteral("c0 d70 r100"));
    text(20, 124,
         increasing ? QStringLiteral("Increasing main current")
                    : QStringLiteral("Reducing main current"),
         Blue);
    draw::line(0, 20, 142, 0, 60, 0, Blue);
    draw::step(DrawArrowRight, 80, 142, Blue, 8);
    if (increasing) {
        draw::line(0, 60, 160, 0, 60, 0, LightRed);
        draw::step(DrawArrowLeft, 60, 161, LightRed, 8);
        text(20, 165, QStringLiteral("Opposing induced"), LightRed);
    } else {
        draw::line(0, 20, 160, 0, 60, 0, LightRed);
        draw::step(DrawArrowRight, 80, 160, LightRed, 8);
        text(20, 165, QStringLiteral("Aiding induced"), LightRed);
    }
    text(45, 175, QStringLiteral("current"), LightRed);
    const QStringList explanation =
        increasing
            ? QStringList{QStringLiteral("Each winding has a magnetic field which"),
                          QStringLiteral("which cuts the other windings, inducing a current"),
                          QStringLiteral("in opposition to the main one. This slows current"),
                          QStringLiteral("growth producing the exponential waveform.")}
            : QStringList{QStringLiteral("Reducing the previous main current causes"),
                          QStringLiteral("the induced current to reverse which tries"),
                          QStringLiteral("to prevent a fall in the main current.")};
    for (int k = 0; k < explanation.size(); ++k)
        text(60, static_cast<float>(250 + 10 * k), explanation[k], Brown);
    text(320, 20, QStringLiteral("flux = ") + FormatFlux(v.Flux), Grey);
    text(320, 35, QStringLiteral("time = ") + FormatTime(v.ChangeTime), Magenta);
    text(320, 50, QStringLiteral("turns = ") + FormatDecimal(v.Turns, -1), Green);
    text(320, 65, QStringLiteral("Coil resistance = ") + FormatResistance(v.CoilResistance), Brown);

    const MagnetismBackEmf b = magnetismBackEmf(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance);
    v.ConductorCurrent = b.current;
    draw::fraction(320, 90, QStringLiteral("-EMF across coil = -N ") + Times, QStringLiteral("d "),
                   QStringLiteral("dt"), plainText(Red), draw::Equals::Hidden);
    DrawFluxSymbol(473, 88, Red);
    text(483, 90, QStringLiteral(" = ") + FormatVoltage(b.backEmf), Red);
    draw::fraction(320, 120, QStringLiteral("I"), QStringLiteral("-EMF across coil"),
                   QStringLiteral("Coil resistance"), plainText(Blue));
    text(440, 120, QStringLiteral(" = ") + FormatCurrent(b.current), Blue);

    useCalcbox();
    const QList<WorkedLine> lines =
        magnetismBackEmfLines(v.Flux, v.ChangeTime, v.Turns, v.CoilResistance, b);
    draw::workedLine(10, 25, lines[0], CalculationText);
    draw::workedLine(10, 55, lines[1], CalculationText);
}

KORVANE_WINDOW_FACTORY(ElectroMagnetism)
