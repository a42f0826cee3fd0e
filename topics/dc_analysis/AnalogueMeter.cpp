// The analogue multimeter topic window: its sub-topic table, the movement with its multiplier
// or shunt above a complete voltmeter, ammeter or ohmmeter, the loaded divider with its
// switchable meter, and the diode-protected movement with its clamped wave.
#include "topics/dc_analysis/AnalogueMeter.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "common/symbols/passive_symbols.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/dc_analysis/AnalogueMeterNotes.h"
#include "topics/dc_analysis/analogue_meter_calculations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The multiplier's value under its resistor: one beyond a Single's range (1E+60R) has no
// Single text there, so the resistor shows its name alone and the value stands in the line
// beside the formula.
float symbolValue(double multiplier) {
    // A multiplier of exactly 0, when the range equals Ra × FSD, gives the same 0.0f as one out of
    // range, so the symbol cannot tell the two apart; only the value written beside the formula
    // does.
    return fitsSingle(multiplier) ? static_cast<float>(multiplier) : 0.0f;
}

// These three numbers are positions in the list the constructor gives to setSubTopics, and
// limitToMovement compares them with SubTopic[FormNumber]. Reordering that list without changing
// them would apply the wrong limits. The last two sub-topics need no constant here because their
// values do not use limitToMovement.
constexpr std::int16_t VoltmeterSubTopic = 0;
constexpr std::int16_t AmmeterSubTopic = 1;
constexpr std::int16_t OhmmeterSubTopic = 2;

// Where one sub-topic puts the movement symbol and the dial of its lower instrument.
struct MovementLayout {
    // Positions are in drawing units, not picture pixels: fitsInBody converts them with PictureX
    // and YScale before measuring. The two title lines have their own starts because they are not
    // centred on each other by code.
    std::int16_t firstTitleX, firstTitleY, secondTitleX, secondTitleY;
    std::int32_t titleColour;
    std::int16_t bodyX, bodyY;
    std::int16_t coilX, coilY;
    const char* coilEnd; // the coil's last run, "r18" or "r19"
    // The centre x and top y of the current's text inside the body, above the coil. The same x
    // also centres the current when it has to move to the row below the body.
    std::int16_t fsdX, fsdY;
    std::int32_t fsdColour;
    std::int16_t raX, raY;
    // Where a value too long for the body stands outside it: the current either on the first
    // row under the body, centred on fsdX, or ending at outsideFsdRight on the row
    // outsideFsdY (when outsideFsdRight is not 0); the resistance centred on raX on the first
    // row under the body left free.
    std::int16_t outsideFsdRight, outsideFsdY;
    // Tops of the two rows under the body. The second is used only by the resistance, and only
    // when the current has already taken the first.
    std::int16_t firstRowBelow, secondRowBelow;
    // The common centre of the scale arcs and the face, and the pivot of the needle. The caption's
    // place is derived from it too, so moving a dial means changing these together with caseX and
    // caseY.
    std::int16_t dialX, dialY;
    std::int16_t outerArcStyle; // 0: no outer arc
    std::int32_t scaleColour;
    bool filledFace;
    const char* caption;
    // Top left corner of the 100 by 60 case. In the three layouts it stands 50 left of and 55
    // above the dial's centre, for example 350, 210 for a dial at 400, 265, which keeps the case
    // centred on the needle.
    std::int16_t caseX, caseY;
    // Sideways reach of the needle's tip, which stands 30 units above the pivot: positive leans
    // right, negative leans left.
    std::int16_t needleDx;
};

// With outsideFsdRight 0, a current too long for the body goes to y 104 centred on x 403, and a
// resistance that is also too long then drops to y 115.
constexpr MovementLayout VoltmeterLayout{.firstTitleX = 350,
                                         .firstTitleY = 5,
                                         .secondTitleX = 320,
                                         .secondTitleY = 20,
                                         .titleColour = Red,
                                         .bodyX = 400,
                                         .bodyY = 70,
                                         .coilX = 363,
                                         .coilY = 75,
                                         .coilEnd = "r18",
                                         .fsdX = 403,
                                         .fsdY = 50,
                                         .fsdColour = Blue,
                                         .raX = 403,
                                         .raY = 86,
                                         .outsideFsdRight = 0,
                                         .outsideFsdY = 0,
                                         .firstRowBelow = 104,
                                         .secondRowBelow = 115,
                                         .dialX = 400,
                                         .dialY = 265,
                                         .outerArcStyle = 12,
                                         .scaleColour = Red,
                                         .filledFace = false,
                                         .caption = "Volts",
                                         .caseX = 350,
                                         .caseY = 210,
                                         .needleDx = 11};
// The one layout with a place beside the body for a long current, ending at x 170 on row 35. The
// first row below therefore stays free for a long resistance, and the second is not used here.
constexpr MovementLayout AmmeterLayout{.firstTitleX = 150,
                                       .firstTitleY = 5,
                                       .secondTitleX = 120,
                                       .secondTitleY = 20,
                                       .titleColour = Blue,
                                       .bodyX = 200,
                                       .bodyY = 70,
                                       .coilX = 163,
                                       .coilY = 75,
                                       .coilEnd = "r18",
                                       .fsdX = 203,
                                       .fsdY = 50,
                                       .fsdColour = Green,
                                       .raX = 203,
                                       .raY = 86,
                                       .outsideFsdRight = 170,
                                       .outsideFsdY = 35,
                                       .firstRowBelow = 104,
                                       .secondRowBelow = 115,
                                       .dialX = 420,
                                       .dialY = 165,
                                       .outerArcStyle = 13,
                                       .scaleColour = Blue,
                                       .filledFace = true,
                                       .caption = "Current",
                                       .caseX = 370,
                                       .caseY = 110,
                                       .needleDx = 11};
// The body is centred at x 280 and the coil begins 38 units left of it, against 37 in the other
// two layouts. The last run of the coil is one unit longer to meet the wire that resumes at x 320.
constexpr MovementLayout OhmmeterLayout{.firstTitleX = 250,
                                        .firstTitleY = 15,
                                        .secondTitleX = 230,
                                        .secondTitleY = 30,
                                        .titleColour = Magenta,
                                        .bodyX = 280,
                                        .bodyY = 82,
                                        .coilX = 242,
                                        .coilY = 87,
                                        .coilEnd = "r19",
                                        .fsdX = 283,
                                        .fsdY = 60,
                                        .fsdColour = Blue,
                                        .raX = 280,
                                        .raY = 99,
                                        .outsideFsdRight = 0,
                                        .outsideFsdY = 0,
                                        .firstRowBelow = 116,
                                        .secondRowBelow = 127,
                                        .dialX = 300,
                                        .dialY = 265,
                                        .outerArcStyle = 0,
                                        .scaleColour = Magenta,
                                        .filledFace = true,
                                        .caption = "Resistance",
                                        .caseX = 250,
                                        .caseY = 210,
                                        .needleDx = -11};

// The movement's body, a disc about (bodyX, bodyY).
constexpr float BodyRadius = 40;

// The titles, the body of the movement and its coil.
void drawMovement(const MovementLayout& at) {
    // The body has to be drawn before the coil, and this function before drawMovementCurrent and
    // drawMovementResistance, so that the coil and the values lie on top of the disc.
    draw::text(at.firstTitleX, at.firstTitleY, QStringLiteral("Representation of"),
               plainText(at.titleColour));
    draw::text(at.secondTitleX, at.secondTitleY, QStringLiteral("Analogue Meter Movement."),
               plainText(at.titleColour));
    draw::circle(-3, at.bodyX, at.bodyY, BodyRadius, ButtonFace);
    // The zigzag is eight strokes of 5 units, 40 in all, whose rises and falls add up to 0, so the
    // coil leaves at the height it entered. With an 18 unit lead at both ends it is 76 units long,
    // and each caller leaves a gap of about that size in its wiring.
    draw::macro(at.coilX, at.coilY,
                QStringLiteral("c9 r18 m+5,-10 m+5,20 m+5,-20 m+5,20 m+5,-20 m+5,20 m+5,-20 "
                               "m+5,10 ") +
                    QString::fromLatin1(at.coilEnd));
}

// Whether a value centred on x with its top at y stands inside the body with a clear ring.
bool fitsInBody(const MovementLayout& at, std::int16_t x, std::int16_t y, const QString& text) {
    // The text must keep this distance from the rim, so its farthest corner may lie at most 40 - 3
    // = 37 from the centre.
    constexpr double Ring = 3;
    // The width is measured in the plain style that the drawing functions use; the colour differs
    // only because it has no part in the size. A change of font in those functions has to be made
    // here as well, or the test no longer describes the text that is drawn.
    const int width = draw::textWidth(text, plainText(Black));
    const QRectF ink = TextInkBox(vb::CInt(x - width / 2.0), y, text, 8, false, 0);
    const QPointF centre(PictureX(at.bodyX), at.bodyY * YScale);
    // Taking the larger distance on each axis gives the corner of the ink box farthest from the
    // centre, so one test covers all four corners even when the text is not centred on the body.
    // Distances of 30 across and 20 down give about 36.1 and fit; 30 and 22 give about 37.2 and do
    // not.
    const double dx =
        std::max(std::abs(ink.left() - centre.x()), std::abs(ink.right() - centre.x()));
    const double dy =
        std::max(std::abs(ink.top() - centre.y()), std::abs(ink.bottom() - centre.y()));
    return std::hypot(dx, dy) <= BodyRadius - Ring;
}

// Both the current and the resistance ask this one question, so the resistance knows where the
// current went without any state passed between them.
bool currentFitsInBody(const MovementLayout& at, float fsdCurrent) {
    return fitsInBody(at, at.fsdX, at.fsdY, FormatCurrent(fsdCurrent));
}

void drawMovementCurrent(const MovementLayout& at, float fsdCurrent) {
    const QString text = FormatCurrent(fsdCurrent);
    const TextStyle style = plainText(at.fsdColour);
    // Tries the body first, then the layout's place beside it, then the first row below.
    // drawMovementResistance repeats the same conditions to find out whether that row is taken, so
    // a change to this order has to be made there too.
    if (currentFitsInBody(at, fsdCurrent))
        draw::textCentred(at.fsdX, at.fsdY, text, style);
    else if (at.outsideFsdRight != 0)
        draw::textRight(at.outsideFsdRight, at.outsideFsdY, text, style);
    else
        draw::textCentred(at.fsdX, at.firstRowBelow, text, style);
}

// The resistance under the coil, or under the body for a long one, below a current that
// stands there too.
void drawMovementResistance(const MovementLayout& at, float ra, float fsdCurrent) {
    const QString text = FormatResistance(ra);
    const TextStyle style = plainText(LightBlue);
    if (fitsInBody(at, at.raX, at.raY, text)) {
        draw::textCentred(at.raX, at.raY, text, style);
        return;
    }
    // The current occupies the first row only if it failed the body test and the layout has no
    // place beside the body. In the voltmeter a long resistance then goes to y 115 instead of 104.
    const bool currentBelow = !currentFitsInBody(at, fsdCurrent) && at.outsideFsdRight == 0;
    draw::textCentred(at.raX, currentBelow ? at.secondRowBelow : at.firstRowBelow, text, style);
}

// The lower instrument's dial: scale, face, caption, case, a fixed needle and its pivot.
void drawDial(const MovementLayout& at) {
    // The outer arc runs from 45 to 135 degrees at radius 62, just outside the scale at radius 60,
    // which reaches slightly farther at both ends, from 42 to 140 degrees.
    if (at.outerArcStyle != 0)
        draw::circle(at.outerArcStyle, at.dialX, at.dialY, 62, White, vb::radiansFromDegrees(45),
                     vb::radiansFromDegrees(135));
    draw::circle(0, at.dialX, at.dialY, 60, at.scaleColour, vb::radiansFromDegrees(42),
                 vb::radiansFromDegrees(140));
    // The fill settings belong to the picture rather than to one call, so they outlast the circle
    // they are meant for and have to be put back afterwards.
    vb::PictureBox& picture = TargetPicture();
    if (at.filledFace) {
        picture.SetFillColor(vb::standardColour(White));
        picture.SetFillStyle(vb::FillStyle::Solid);
    }
    // The face comes before the caption, case and needle because a filled one paints over whatever
    // already lies within 53 units of the pivot. Callers likewise write their text near the dial
    // after drawDial.
    draw::circle(0, at.dialX, at.dialY, 53, White);
    // Put back in both cases, so that later circles and boxes on this picture are not filled
    // white.
    picture.SetFillStyle(vb::FillStyle::Transparent);
    // The caption stands centred under the scale and the needle stops below it, so that the
    // needle never runs through the word.
    draw::textCentred(at.dialX, static_cast<std::int16_t>(at.dialY - 41),
                      QString::fromLatin1(at.caption), plainText(at.scaleColour));
    draw::line(12, at.caseX, at.caseY, 0, 100, 60, Grey, QStringLiteral("B"));
    // The needle rises 30 units while the caption's top is 41 above the pivot. Raising either
    // figure alone brings the needle into the word.
    draw::line(12, at.dialX, at.dialY, 0, at.needleDx, -30, Black);
    draw::dotLarge(at.dialX, at.dialY, Black);
}

// A fraction without " = " followed by the rest of the line `gap` units after it.
void unequalLine(std::int16_t x, std::int16_t y, const WorkedLine& line, TextStyle style,
                 double gap = 10) {
    // The fraction must be drawn first, because afterLast measures from the end of whatever was
    // drawn last.
    draw::fraction(x, y, line.label, line.numerator, line.denominator, style, draw::Equals::Hidden);
    draw::text(draw::afterLast(gap), y, line.text, style);
}

} // namespace

// Declares the window to the framework: each sub-topic lists its values, its drawing method and
// its optional hooks for set-up, trigger and captions. The framework calls these back, so the
// methods below take their input from values and not from parameters.
AnalogueMeter::AnalogueMeter()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ANALOGUE MULTI-METER"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3}) {
    using Q = Quantity;
    namespace Notes = AnalogueMeterNotes;
    // The sub-topics work on the fields of one Values object, so entries carry over: Ra and the
    // FSD current are common to the three instruments, range serves as both voltmeter range and
    // RV1 volts, and vin is common to the last two sub-topics.
    Values& v = values;
    // One procedure serves the first three sub-topics and is told only the position of the entry.
    // It relies on Ra being 0, the FSD current 1 and the range or RV1 volts 2, so the order inside
    // those value lists must not change.
    const EntryLimitProcedure movementLimits = procedure(&AnalogueMeter::limitToMovement);
    const ValuePair ra{.caption = QStringLiteral("Ra"),
                       .quantity = Q::Resistance,
                       .variable = v.ra,
                       .magnitude = true,
                       .limitByWindow = movementLimits};
    // The multiplier and the shunt divide by the full-scale current.
    const ValuePair fsd{.caption = QStringLiteral("FSD Current"),
                        .quantity = Q::Current,
                        .variable = v.fsdCurrent,
                        .magnitude = true,
                        .limitByWindow = movementLimits,
                        .above = 0};
    // The order of this list gives the sub-topics their numbers; the first three must stay in step
    // with VoltmeterSubTopic, AmmeterSubTopic and OhmmeterSubTopic.
    setSubTopics({
        {.heading = QStringLiteral("Measuring Voltage (Voltmeter)"),
         .draw = procedure(&AnalogueMeter::MeasuringVoltage),
         .values = {ra,
                    fsd,
                    {.caption = QStringLiteral("Voltage range"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.range,
                     .magnitude = true,
                     .limitByWindow = movementLimits}},
         .notes = Notes::Voltmeter},
        {.heading = QStringLiteral("Measuring Current (Ammeter)"),
         .draw = procedure(&AnalogueMeter::MeasuringCurrent),
         .values = {ra,
                    fsd,
                    // The shunt carries the range's current beyond the meter's own: a range
                    // no higher than the full-scale current has no shunt, and is refused.
                    {.caption = QStringLiteral("Current range"),
                     .quantity = Q::Current,
                     .variable = v.currentRange,
                     .magnitude = true,
                     .limitByWindow = movementLimits,
                     .aboveValue = &v.fsdCurrent}},
         .notes = Notes::Ammeter},
        {.heading = QStringLiteral("Measuring Resistance (Ohmmeter)"),
         .draw = procedure(&AnalogueMeter::MeasuringResistance),
         .values = {ra,
                    fsd,
                    {.caption = QStringLiteral("RV1 Volts"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.range,
                     .magnitude = true,
                     .limitByWindow = movementLimits}},
         .notes = Notes::Ohmmeter,
         .setUp = procedure(&AnalogueMeter::setUpOhmmeter)},
        {.heading = QStringLiteral("Effect of Meter Loading."),
         .draw = procedure(&AnalogueMeter::MeterLoading),
         // The error is a fraction of the unloaded output, which Vin and R2 make.
         .values = {{.caption = QStringLiteral("Vin"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.vin,
                     .above = 0},
                    {.caption = QStringLiteral("R2"),
                     .quantity = Q::Resistance,
                     .variable = v.r2,
                     .above = 0},
                    {QStringLiteral("Meter Ohms/volt"), Q::Resistance, v.ohmsPerVolt}},
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&AnalogueMeter::meterCaptions),
         .notes = Notes::Loading,
         .calcboxHeight = 200,
         .setUp = procedure(&AnalogueMeter::setUpLoading),
         .trigger = procedure(&AnalogueMeter::toggleMeter)},
        {.heading = QStringLiteral("Meter Overload Protection."),
         .draw = procedure(&AnalogueMeter::OverloadProtection),
         .values = {{.caption = QStringLiteral("Pk-Pk input"),
                     .quantity = Q::PositiveVoltage,
                     .variable = v.vin,
                     .limit = InputLimit{200, -1}},
                    {QStringLiteral("Rm"), Q::Resistance, v.rm}},
         .notes = Notes::Protection},
    });
}

// A meter cannot read less than its own movement does at full scale: the voltmeter's range and
// the ohmmeter's cell are at least Ra × FSD (the multiplier no less than 0). Whichever value is
// entered is held so that this stays true. The ammeter's range stays above the FSD current, so
// that the shunt has a current to carry.
void AnalogueMeter::limitToMovement(int index) {
    Values& v = values;
    const std::int16_t subTopic = SubTopic[FormNumber];
    // The voltmeter and ohmmeter share a rule because both find their multiplier from values.range
    // with the same function.
    if (subTopic == VoltmeterSubTopic || subTopic == OhmmeterSubTopic) {
        // The condition Ra × FSD ≤ range is solved for whichever value was just entered, and the
        // other two are left alone. With a range of 1.5V and an FSD current of 100µA, Ra may be at
        // most 15k; with Ra at 1k, the FSD current may be at most 1.5mA. The division by the FSD
        // current relies on its pair, which demands a value above 0.
        if (index == 0)
            LimitInput(v.ra, v.range / v.fsdCurrent, -1);
        else if (index == 1)
            LimitInput(v.fsdCurrent, v.range / v.ra, -1);
        else if (index == 2)
            // A range below the movement's own full-scale voltage is raised to it and used
            // (the multiplier is then 0), so the message says what was done.
            LimitInputBetween(v.range, static_cast<double>(v.ra) * v.fsdCurrent,
                              std::numeric_limits<float>::max());
    } else if (subTopic == AmmeterSubTopic) {
        // Index 0 needs no branch here: Ra only scales the shunt and has no part in whether the
        // range exceeds the FSD current.
        if (index == 1)
            refuseFsdNotBelowRange();
        else if (index == 2)
            LimitInput(v.currentRange, v.fsdCurrent, 2);
    }
}

// A shunt carries the current beyond the movement's own: an FSD current equal to the range
// leaves it none (Rs = FSD / (I - FSD) × Ra divides by 0) and one above it less than none. Such
// an entry is refused with the range message naming the range, as a range not above the FSD
// current is, and the FSD current in force is kept.
void AnalogueMeter::refuseFsdNotBelowRange() {
    // The new value is already in values.fsdCurrent when this runs, so it is tested in place.
    // Equality counts as a refusal: 1mA against a 1mA range would leave I - FSD at 0.
    if (values.fsdCurrent < values.currentRange)
        return;
    // The flag is raised before the message and again before the caption is rewritten, so the
    // second step does not depend on what happened to it while the message was open.
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("Your input value is out of range and must be less than ") +
                   FormatCurrent(values.currentRange),
               vb::vbOKOnly, QStringLiteral("Input range limited."));
    // MeasuringCurrent recorded this value when the ammeter was last drawn, so the entry goes back
    // to the current the picture was made with.
    values.fsdCurrent = fsdInForce_;
    IgnoreInputChange = True;
    // Label 1 is the FSD current's, matching its index in the ammeter's value list. The text has
    // to be rewritten, or it would go on showing the refused entry beside a different value in
    // force.
    vb::skipOnError([&] { InputLabel[1].SetCaption(FormatCurrent(values.fsdCurrent)); });
}

void AnalogueMeter::setUpOhmmeter() {
    // This field is also the voltmeter's range, so setting up the ohmmeter replaces whatever range
    // was entered there. MeasuringResistance labels the battery with twice this voltage, 3V at the
    // start.
    values.range = 1.5f;
}

void AnalogueMeter::setUpLoading() {
    // Setting up starts from the unloaded divider, so that the first press of the trigger shows
    // the effect of the meter.
    MeterConnected = 0;
}

void AnalogueMeter::toggleMeter(int) {
    // The state switches between 0 and -1, the Basic form of true; the readers here only test for
    // 0 or not 0. The trigger number is ignored because this sub-topic shows one trigger only.
    MeterConnected = MeterConnected == 0 ? -1 : 0;
}

QStringList AnalogueMeter::meterCaptions() const {
    // The caption names what the next press will do, not the present state, and has a single entry
    // for the one visible trigger.
    return {MeterConnected == 0 ? QStringLiteral("Connect Meter")
                                : QStringLiteral("Disconnect Meter")};
}

// Draws the fixed circuit, dial and legends first, then the parts that depend on the entries, and
// finally the calculation. The multiplier is worked out once, and the symbol, the formula and the
// worked line all use that result.
void AnalogueMeter::MeasuringVoltage() {
    const MovementLayout& at = VoltmeterLayout;
    drawMovement(at);
    // The wire runs from x 190 to 468 with two gaps: 220 to 290 for the multiplier and 360 to 438
    // for the movement's coil, which starts at 363. Moving either symbol means changing the
    // matching br step.
    draw::macro(190, 75, QStringLiteral("c0 r30 br70 r70 br78 r30 "));
    // These two lines drop from the terminals to frame the voltage range arrow drawn later at y
    // 140.
    draw::line(0, 190, 80, 0, 0, 70, Grey);
    draw::line(0, 468, 80, 0, 0, 70, Grey);
    draw::dotLarge(190, 75, Red);
    draw::dotLarge(468, 75, Red);
    // The multipliers of the four ranges, their values written in full: 9.999M, which the
    // resistance format would round to 10M, is what the 1kV range works out to.
    const std::array<const char*, 4> rangeResistors{"9k", "99k", "999k", "9.999M"};
    // In the same order as the resistors, which belong to the fixed example of a 100µA, 1k
    // movement and do not follow the entries: 1V / 100µA is 10k, less the coil's 1k leaves 9k.
    const std::array<const char*, 4> rangeNames{"1V", "10V", "100V", "1kV"};
    for (std::size_t k = 0; k < rangeResistors.size(); ++k) {
        const auto y = static_cast<std::int16_t>(180 + 40 * k);
        // The value 0.0f keeps the symbol to its number alone, and the resistance is written
        // separately below it.
        draw::step(DrawResistorH, 150, y, QString::number(k + 1), Brown, 0.0f);
        draw::textCentred(187, static_cast<std::int16_t>(y + 7),
                          QString::fromLatin1(rangeResistors[k]), plainText(Brown, 7));
    }
    draw::text(30, 200, QStringLiteral("Meter"), boldText(Black));
    draw::text(30, 220, QStringLiteral("Voltage"), boldText(Black));
    draw::text(30, 240, QStringLiteral("Range."), boldText(Black));
    for (std::size_t k = 0; k < rangeNames.size(); ++k)
        draw::text(120, static_cast<std::int16_t>(165 + 40 * k), QString::fromLatin1(rangeNames[k]),
                   plainText(Red));
    for (std::size_t k = 0; k < rangeNames.size(); ++k)
        draw::dotLarge(110, static_cast<std::int16_t>(180 + 40 * k), Red);
    // The pen goes down the four leads left of the resistors, jumps to x 214 and comes back up the
    // right-hand ones. Lines from x 274 then meet at 324, 240, where nr27 reaches the edge of the
    // case at 350 and a dot is added later.
    draw::macro(114, 180,
                QStringLiteral("c0 r40 bd40 l40 bd40 r40 bd40 l40 br100 r60 bu40 l60 bu40 r60 "
                               "bu40 l60 r60 m+50,60 nr27 m-50,60 bu40 m+50,-20 m-50,-20"));
    draw::line(0, 450, 240, 0, 50, 0, Black);
    draw::dotLarge(504, 240, Black);
    draw::text(480, 255, QStringLiteral("Common"), boldText(Black));
    drawDial(at);
    draw::text(370, 280, QStringLiteral("100") + Micro + QStringLiteral("A FSD."), plainText(Blue));
    draw::text(340, 293, QStringLiteral("1kOhms coil resistance."), plainText(LightBlue));
    draw::fraction(340, 160, QStringLiteral("Resistance multiplier Rm"), QStringLiteral("V"),
                   QStringLiteral("FSD"), boldText(Brown));
    // Continues the formula from the right-hand end of the fraction, so nothing may be drawn
    // between the two calls.
    draw::text(draw::afterLast(10), 160, QStringLiteral("- Ra"), boldText(Brown));
    draw::text(10, 10, QStringLiteral("Rm = Required multiplier resistance."), plainText(Brown));
    draw::text(10, 30, QStringLiteral("Ra = Meter resistance."), plainText(LightBlue));
    draw::text(10, 50, QStringLiteral("FSD = Full scale meter deflection current."),
               plainText(Blue));
    draw::text(10, 70, QStringLiteral("V = Meter voltage range."), plainText(Red));

    // Kept in double precision for the text and the worked line, since a very small FSD current
    // can push the quotient past what a Single holds.
    const double rm = analogueMeterMultiplier(values.range, values.fsdCurrent, values.ra);
    // The overload sub-topic shows and calculates with this same field as its Rm, so drawing the
    // voltmeter or the ohmmeter also sets the resistance found there. A value too large for a
    // Single is stored as infinity.
    values.rm = singleOrInfinity(rm);
    draw::text(410, 180, QStringLiteral("= ") + FormatResistance(rm), boldText(Brown));
    draw::step(DrawResistorH, 220, 75, QStringLiteral("m"), Brown, symbolValue(rm));
    draw::step(DrawHorizontalLabelArrow, 190, 140, 138, Red,
               QStringLiteral("Voltage range ") + FormatVoltage(values.range), -1, -1);
    drawMovementCurrent(at, values.fsdCurrent);
    drawMovementResistance(at, values.ra, values.fsdCurrent);
    draw::dot(323, 240, Black);

    // From here on the drawing goes to the calculations box, with positions counted afresh, so
    // everything meant for the main picture has to come before this call.
    useCalcbox();
    draw::workedLine(10, 25,
                     analogueMeterMultiplierLine(QStringLiteral("Resistance multiplier Rm"),
                                                 values.range, values.fsdCurrent, values.ra, rm),
                     CalculationText);
}

void AnalogueMeter::MeasuringCurrent() {
    // A current that reaches the drawing is the one in force. Recording it here gives
    // refuseFsdNotBelowRange something to return to, including a value changed under another
    // sub-topic before the ammeter was drawn.
    fsdInForce_ = values.fsdCurrent;
    const MovementLayout& at = AmmeterLayout;
    drawMovement(at);
    draw::text(120, 50, QStringLiteral("A"), boldText(Red));
    draw::text(270, 50, QStringLiteral("B"), boldText(Red));
    // Leaves a gap from x 164 to 237 for the movement's coil.
    draw::macro(50, 75, QStringLiteral("c0 r114 br73 r114 "));
    draw::line(0, 60, 65, 0, 50, 0, Blue);
    draw::step(DrawArrowRight, 110, 65, Blue, 7);
    draw::text(70, 50, QStringLiteral("I"), boldText(Blue));
    draw::dotLarge(50, 75, Red);
    draw::dotLarge(350, 75, Red);
    // The shunt's branch leaves the main wire at A (x 120), runs at y 140 and rejoins it at B (x
    // 280). The gap from x 170 to 230 is for the shunt's own symbol, drawn once its value is
    // known.
    draw::macro(120, 75, QStringLiteral("c0 d65 r50 br60 r50 u65"));
    draw::text(150, 125, QStringLiteral("Is"), plainText(LightRed));
    draw::macro(125, 80, QStringLiteral("c12 d50 r20 "));
    draw::step(DrawArrowRight, 145, 130, LightRed, 7);
    drawDial(at);
    // Fixed examples for a 100µA, 1k movement on the three printed ranges. For 1mA, 100µA / 900µA
    // × 1k is 111.111 ohms; for 10mA and 100mA the divisors are 9.9mA and 99.9mA.
    const std::array<float, 3> shunts{111.111f, 10.101f, 1.001f};
    for (std::size_t k = 0; k < shunts.size(); ++k)
        draw::step(DrawResistorH, 365, static_cast<std::int16_t>(220 + 40 * k),
                   QString::number(k + 1), LightRed, shunts[k]);
    draw::text(390, 175, QStringLiteral("100") + Micro + QStringLiteral("A FSD."),
               plainText(Green));
    draw::text(360, 188, QStringLiteral("1kOhms coil resistance."), plainText(LightBlue));
    draw::dotLarge(290, 220, LightRed);
    draw::dotLarge(540, 220, Black);
    draw::line(2, 450, 223, 0, 0, 75, ButtonFace);
    // The switch is drawn set to 10mA: only the middle blade lies level between its contacts at y
    // 260. The other two start 7 units above their left contact and so stand open.
    draw::line(12, 442, 213, 0, 20, 7, Green);
    draw::line(12, 442, 260, 0, 20, 0, Green);
    draw::line(12, 442, 293, 0, 20, 7, Green);
    draw::text(467, 208, QStringLiteral("1mA"), plainText(Blue));
    draw::text(467, 248, QStringLiteral("10mA"), plainText(Blue));
    draw::text(467, 288, QStringLiteral("100mA"), plainText(Blue));
    for (std::int16_t y = 220; y <= 300; y += 40) {
        draw::circle(-2, 439, y, 3, Red);
        draw::circle(-2, 460, y, 3, Red);
    }
    // The wire at x 324 joins the positive terminal to the left side of the case and to the three
    // shunts, and the next macro does the same at x 510 for the negative side. The movement and
    // the selected shunt are thus in parallel. The jump bd80 in the middle passes the case without
    // a line.
    draw::macro(294, 220, QStringLiteral("c0 r30 u80 r43 br3 bd80 l46 d40 r46 bd40 l46 u50"));
    draw::macro(460, 220, QStringLiteral("c0 r50 d40 l50 bd40 r50 u80 nr26 u80 l40"));
    draw::text(280, 195, QStringLiteral("(+)"), plainText(Black, 12));
    draw::text(532, 195, QStringLiteral("(-)"), plainText(Black, 12));
    draw::fraction(20, 180, QStringLiteral("Resistance shunt Rs"), QStringLiteral("FSD"),
                   QStringLiteral("I - FSD"), boldText(LightRed));
    draw::text(draw::afterLast(10), 180, Times + QStringLiteral(" Ra"), boldText(LightRed));
    draw::text(20, 220, QStringLiteral("Rs = Required shunt resistance."), plainText(LightRed));
    draw::text(20, 240, QStringLiteral("Ra = Meter resistance."), plainText(LightBlue));
    draw::text(20, 260, QStringLiteral("FSD = Full scale meter deflection current."),
               plainText(Green));
    draw::text(20, 280, QStringLiteral("I = Meter current range."), plainText(Blue));

    // The range must exceed the FSD current for the divisor I - FSD to be positive, which is what
    // the ammeter branch of limitToMovement is for. The result stays a double, hence the symbol
    // that accepts one.
    const double shunt = analogueMeterShunt(values.currentRange, values.fsdCurrent, values.ra);
    draw::step(DrawResistorHDouble, 165, 140, QStringLiteral("s"), LightRed, shunt);
    draw::text(30, 83, QStringLiteral("Current range."), plainText(Blue));
    // Ends short of the shunt's wire at x 120, however long the range.
    const QString range = FormatCurrent(values.currentRange);
    constexpr int ShuntWireGap = 4;
    // A text up to 66 units wide starts at x 50. A wider one moves left so that it ends at x 116:
    // at 80 units it starts at 36.
    draw::text(static_cast<std::int16_t>(
                   std::min(50, 120 - ShuntWireGap - draw::textWidth(range, plainText(Blue)))),
               95, range, plainText(Blue));
    drawMovementCurrent(at, values.fsdCurrent);
    drawMovementResistance(at, values.ra, values.fsdCurrent);
    // Dots mark only points where three wires meet. The corners at y 300 join two and get none;
    // the last pair are A and B.
    for (const auto& [x, y] : std::array<std::pair<std::int16_t, std::int16_t>, 6>{
             {{324, 220}, {324, 260}, {510, 220}, {510, 260}, {120, 75}, {280, 75}}})
        draw::dot(x, y, Black);

    useCalcbox();
    draw::workedLine(
        10, 25, analogueMeterShuntLine(values.currentRange, values.fsdCurrent, values.ra, shunt),
        CalculationText);
}

void AnalogueMeter::MeasuringResistance() {
    const MovementLayout& at = OhmmeterLayout;
    draw::step(DrawBattery, 50, 80, 1, -1);
    // Between the battery's wire at x 50 and RV1 (from x 117), or left of the wire when too
    // long for that room.
    const QString battery = FormatVoltage(2 * values.range);
    constexpr int Gap = 4;
    // The room between the wire and RV1 takes a label of up to 58 units, since 55 + 58 + 4 is 117.
    if (55 + draw::textWidth(battery, plainText(Red)) + Gap <= 117)
        draw::text(55, 100, battery, plainText(Red));
    else
        draw::textRight(50 - Gap, 100, battery, plainText(Red));
    draw::line(0, 125, 60, 0, 0, 12, Black);
    draw::line(0, 125, 105, 0, 0, 12, Black);
    draw::line(0, 117, 72, 0, 16, 32, Magenta, QStringLiteral("BF"));
    // The outline follows the filled box of the same size, or the fill would cover it.
    draw::line(0, 117, 72, 0, 16, 32, Black, QStringLiteral("B"));
    draw::text(90, 78, QStringLiteral("RV1"), plainText(Magenta));
    draw::text(90, 88, QStringLiteral("10k"), plainText(Magenta));
    // Goes up from the battery, across to RV1 at x 125, leaves a gap for its body, and returns
    // along y 147 to the battery's other side. The nr220 step branches off to the lower input
    // terminal without moving the pen.
    draw::macro(50, 80, QStringLiteral("c0 u55 r75 d40 bd42 d40 nr220 l75 u57"));
    drawMovement(at);
    // Begins with the arrowhead of RV1's slider, then leaves gaps for the multiplier and for the
    // coil, from x 238 to 320, before reaching the upper input terminal at 350.
    draw::macro(133, 87, QStringLiteral("c4 ne6 nf6 r40 br45 r20 br82 r30"));
    draw::dotLarge(350, 86, Magenta);
    draw::dotLarge(350, 146, Magenta);
    draw::text(330, 105, QStringLiteral("Input"), plainText(LightRed));
    draw::text(330, 118, QStringLiteral("terminals."), plainText(LightRed));
    draw::step(DrawResistorV, 395, 90, QStringLiteral("?"), LightRed, 0.0f);
    draw::macro(355, 86, QStringLiteral("c12 r40 d8 bd45 d8 l40"));
    draw::step(DrawArrowLeft, 354, 86, LightRed, 7);
    draw::step(DrawArrowLeft, 354, 147, LightRed, 7);
    draw::dotLarge(115, 240, Red);
    draw::macro(119, 240, QStringLiteral("c0 r32 br60 r40 br100 r70"));
    draw::step(DrawResistorH, 150, 240, QStringLiteral("m"), Brown, 0.0f);
    draw::dotLarge(425, 240, Red);
    draw::text(400, 205, QStringLiteral("Measured"), boldText(LightRed));
    draw::text(400, 215, QStringLiteral("Resistance."), boldText(LightRed));
    drawDial(at);
    draw::line(0, 105, 305, 0, 20, 3, Black, QStringLiteral("BF"));
    draw::line(0, 415, 305, 0, 20, 3, Black, QStringLiteral("BF"));
    draw::step(DrawResistorV, 425, 250, QStringLiteral("?"), LightRed, 0.0f);
    draw::line(0, 425, 244, 0, 0, 10, Black);
    draw::fraction(50, 170, QStringLiteral("Resistance multiplier Rm"), QStringLiteral("Supply V"),
                   QStringLiteral("FSD"), boldText(Red));
    draw::text(draw::afterLast(10), 170, QStringLiteral("- Ra"), boldText(Red));
    draw::text(80, 183, QStringLiteral("Input leads shorted."), plainText(Red));
    draw::text(420, 20, QStringLiteral("Rm = Resistance multiplier."), plainText(Red));
    draw::text(420, 40, QStringLiteral("Ra = Meter resistance."), plainText(LightBlue));
    draw::text(420, 60, QStringLiteral("FSD = Full scale deflection"), plainText(Blue));
    draw::text(455, 75, QStringLiteral("current."), plainText(Blue));

    // The voltmeter's formula with RV1's voltage as the supply. The input leads count as shorted,
    // so full deflection stands for 0 ohms: 1.5V / 100µA is 15k, less a 1k coil leaves 14k.
    const double rm = analogueMeterMultiplier(values.range, values.fsdCurrent, values.ra);
    values.rm = singleOrInfinity(rm);
    draw::text(350, 170, QStringLiteral("= ") + FormatResistance(rm), boldText(Red));
    draw::step(DrawResistorH, 160, 87, QStringLiteral("m"), Red, symbolValue(rm));
    const QString supply = FormatVoltage(values.range);
    draw::step(DrawVerticalLabelArrow, 114, 305, 22, Red, -1, supply, 0, -1);
    draw::step(DrawVerticalLabelArrow, 155, 146, 22, Red, 0, supply, 0, -1);
    drawMovementCurrent(at, values.fsdCurrent);
    // Unlike the voltmeter and ammeter dials, which print a fixed 100µA and 1k, this dial's
    // legends follow the entries.
    draw::text(270, 280, FormatCurrent(values.fsdCurrent) + QStringLiteral(" FSD."),
               plainText(Blue));
    draw::text(240, 293, FormatResistance(values.ra) + QStringLiteral(" coil resistance."),
               plainText(LightBlue));
    drawMovementResistance(at, values.ra, values.fsdCurrent);
    draw::dot(125, 147, Black);

    useCalcbox();
    draw::workedLine(10, 25,
                     analogueMeterMultiplierLine(QStringLiteral("Rm"), values.range,
                                                 values.fsdCurrent, values.ra, rm),
                     CalculationText);
}

// Both the unloaded and the loaded results are calculated on every draw, and MeterConnected only
// selects which is shown. The calculations box gets the same working in either state.
void AnalogueMeter::MeterLoading() {
    const bool connected = MeterConnected != 0;
    draw::macro(100, 30, QStringLiteral("c0 R180 D20 bd100 D20 L180"));
    draw::dotLarge(100, 30, Red);
    draw::step(DrawVerticalLabelArrow, 100, 170, 60, Red, 0, FormatVoltage(values.vin), 0, -1);
    draw::dotLarge(100, 170, Red);
    draw::fraction(20, 205, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '),
                   QStringLiteral("R2"), QStringLiteral("R1 + R2"), boldText(Red),
                   draw::Equals::Hidden);
    // Needed before the resistors are drawn, because R1 is not an entry but comes from this
    // calculation.
    const AnalogueMeterLoading loading =
        analogueMeterLoading(values.vin, values.r2, values.ohmsPerVolt);
    draw::step(DrawResistorV, 280, 50, QStringLiteral("1"), Green, loading.r1);
    draw::step(DrawResistorV, 280, 100, QStringLiteral("2"), Green, values.r2);
    draw::line(0, 195, 105, 0, 85, 0, Black);
    draw::text(250, 274, QStringLiteral("Meter Voltage range = ") + FormatVoltage(values.vin),
               plainText(Grey));
    draw::text(250, 287,
               QStringLiteral("Meter sensitivity = ") + FormatResistance(values.ohmsPerVolt) +
                   QStringLiteral(" per volt."),
               plainText(Grey));
    draw::text(150, 305,
               QStringLiteral("Typical analogue meter sensitivities are 10kOhms and 20kOhms per "
                              "volt."),
               plainText(Grey));
    if (connected) {
        draw::text(20, 230, QStringLiteral("Effect of connecting"), boldText(Black));
        draw::text(20, 245, QStringLiteral("a meter across R2."), boldText(Black));
        draw::fraction(20, 270, QStringLiteral("Vout = Vin ") + Times + QLatin1Char(' '),
                       QStringLiteral("R2 ") + ParallelBars + QStringLiteral(" meter"),
                       QStringLiteral("R1 + (R2 ") + ParallelBars + QStringLiteral(" meter)"),
                       boldText(Red), draw::Equals::Hidden);
        draw::fraction(250, 230, QStringLiteral("Percentage error"),
                       QStringLiteral("Vout(unloaded) - Vout(loaded)"),
                       QStringLiteral("Vout(unloaded)"), plainText(Magenta));
        draw::text(draw::afterLast(5), 230, Times + QStringLiteral(" 100"), plainText(Magenta));
        draw::text(290, 253,
                   QStringLiteral("Percentage error = ") + analogueMeterErrorText(loading),
                   boldText(Magenta));
        draw::text(250, 205,
                   QStringLiteral("Effective meter resistance = ") +
                       FormatResistance(loading.meterResistance),
                   boldText(Magenta));
    }
    // The arrow's label and the sentence beside it both use this one choice, so they cannot
    // disagree.
    const float vout = connected ? loading.voutLoaded : loading.voutUnloaded;
    // Vout's label starts at its arrow (x 200) when it ends a gap before R2's body (x 272);
    // a longer one is centred on the arrow, in its gap.
    constexpr int VoutX = 200;
    constexpr int R2BodyLeft = 272;
    constexpr int Gap = 4;
    const QString voutText = FormatVoltage(vout);
    // A label of up to 68 units fits, since 200 + 68 + 4 is 272.
    const bool startsAtArrow =
        VoutX + draw::textWidth(voutText, plainText(Red)) + Gap <= R2BodyLeft;
    draw::step(DrawVerticalLabelArrow, VoutX, 170, 25, Red, startsAtArrow ? 0 : -1, voutText, 0,
               -1);
    draw::text(250, 190,
               (connected ? QStringLiteral("With meter connected, Vout = ")
                          : QStringLiteral("With meter disconnected, Vout = ")) +
                   FormatVoltage(vout),
               boldText(Red));
    // When connected, the probe tips touch the divider at x 280. When disconnected they stand 15
    // units clear of it, and the leads, arrows and meter shift with them.
    const std::int16_t probeX = connected ? 280 : 295;
    // The steps 16, 34 and 15 add up to 65, which brings the lower lead to y 170. The 34 unit jump
    // leaves the opening in which the meter's circle is drawn.
    draw::macro(probeX, 105, QStringLiteral("c12 r100 d16 bd34 d15 l100"));
    draw::step(DrawArrowLeft, probeX, 105, LightRed, 7);
    draw::step(DrawArrowLeft, probeX, 170, LightRed, 7);
    const auto meterX = static_cast<std::int16_t>(probeX + 100);
    draw::circle(0, meterX, 138, 20, Red);
    draw::circle(12, meterX, 145, 20, ButtonFace, vb::radiansFromDegrees(45),
                 vb::radiansFromDegrees(135));
    draw::line(12, meterX, 145, 0, connected ? 9 : -9, -16, Black);
    draw::dot(280, 105, Black);

    useCalcbox();
    // The lines are used by position: 1 and 4 are fractions with text after them, 5 is a complete
    // worked line, and the others give only their text. A change in the order of
    // analogueMeterLoadingLines has to be matched here.
    const auto lines =
        analogueMeterLoadingLines(values.vin, values.r2, values.ohmsPerVolt, loading);
    draw::text(5, 25, lines[0].text, CalculationText);
    unequalLine(10, 50, lines[1], CalculationText);
    draw::text(10, 75, lines[2].text, CalculationText);
    draw::text(5, 100, lines[3].text, CalculationText);
    unequalLine(10, 125, lines[4], CalculationText);
    draw::workedLine(10, 160, lines[5], CalculationText, 5);
}

// Draws the circuit in black first, then the input wave, the voltage across the movement and, if
// the diodes conduct, the coloured parts over the black ones. The waves and the highlighting rest
// on one overload result.
void AnalogueMeter::OverloadProtection() {
    draw::circle(13, 350, 85, 62, White, vb::radiansFromDegrees(45), vb::radiansFromDegrees(135));
    draw::circle(0, 350, 85, 60, Red, vb::radiansFromDegrees(42), vb::radiansFromDegrees(140));
    vb::PictureBox& picture = TargetPicture();
    picture.SetFillColor(vb::standardColour(White));
    // The fill is switched on for the face alone and off again straight after it, for the same
    // reason as in drawDial.
    picture.SetFillStyle(vb::FillStyle::Solid);
    draw::circle(0, 350, 85, 53, White);
    picture.SetFillStyle(vb::FillStyle::Transparent);
    draw::text(335, 50, QStringLiteral("Volts"), plainText(Red));
    draw::line(12, 300, 30, 0, 100, 60, Grey, QStringLiteral("B"));
    draw::line(12, 350, 85, 0, 15, -40, Black);
    draw::text(335, 144, QStringLiteral("D1"), plainText(Black));
    draw::text(365, 118, QStringLiteral("a"), plainText(Black));
    draw::text(323, 118, QStringLiteral("k"), plainText(Black));
    draw::text(335, 183, QStringLiteral("D2"), plainText(Black));
    draw::text(365, 158, QStringLiteral("k"), plainText(Black));
    draw::text(323, 158, QStringLiteral("a"), plainText(Black));
    // The two shapes are kept as strings without a colour so that the same strokes can be repeated
    // exactly over the black ones when the diodes conduct. Both are 67 units long, but one
    // triangle points left and the other right, so the diodes face opposite ways.
    const QString diode1 = QStringLiteral("R30 u10 d20 u10 m+17,-10 d20 m-17,-10 br17 r20");
    const QString diode2 = QStringLiteral("R30 BR17 M-17,-10 D20 M+17,-10 U10 D20 U10 R20");
    draw::macro(310, 130, QStringLiteral("c0 ") + diode1);
    draw::macro(310, 170, QStringLiteral("c0 ") + diode2);
    // Joins the ends of both diodes at x 305 and 385, with 40 unit gaps where their bodies stand.
    draw::macro(385, 130, QStringLiteral("c0 d20 nr25 d20 l20 bl40 l20 u20 nl25 u20 r20 br40 r20"));
    // Takes the meter's leads from the sides of its case down to the main wire at x 259 and 439,
    // outside the diodes, so that the movement and the diode pair are in parallel.
    draw::macro(299, 60, QStringLiteral("c0 l40 d90 nl50 r30 br120 r30 nr50 u90 l40"));
    draw::line(0, 100, 150, 0, 45, 0, Black);
    draw::dotLarge(100, 150, Red);
    draw::line(0, 488, 150, 0, 0, 40, Black);
    draw::line(0, 478, 190, 0, 20, 3, Black, QStringLiteral("BF"));
    draw::step(DrawResistorH, 140, 150, QStringLiteral("m"), Magenta, values.rm);

    const AnalogueMeterOverload overload = analogueMeterOverload(values.vin, values.rm);
    // The input's arrow spans the wave with room for its label between its two halves: a
    // wave too low for that is drawn at the least height that holds it (the label gives the
    // value).
    constexpr float LeastLabelledHeight = 14;
    // Only the drawn height is raised. The labels and the calculation go on using the entered
    // voltage and the calculated result.
    const float a = std::max(overload.amplitude, LeastLabelledHeight);
    float previousX = 0;
    float previousY = 0;
    // Joins successive points with short lines, starting on the axis at x 50. Picture y grows
    // downwards, so a positive y lies below the axis and is red, a negative one above it and blue.
    for (int x = 1; x <= 90; ++x) {
        const float y = analogueMeterWave(x, a);
        draw::line(0, 50 + previousX, 100 + previousY, -1, 50.0f + float(x), 100 + y,
                   y > 0 ? LightRed : LightBlue);
        previousX = float(x);
        previousY = y;
    }
    // The height arrow stands left of the wave (from x 50) with its value in its gap; a value
    // too long for that room moves the arrow left rather than run into the wave.
    const QString input = FormatVoltage(values.vin);
    // A label up to 27 units wide leaves the arrow at x 20. One of 40 units moves it to x 7, so
    // that the text still ends 3 units before the wave.
    const auto arrowX = static_cast<float>(
        std::min(20, 47 - static_cast<int>(draw::textWidth(input, plainText(Black)))));
    // The wave is 2a high; halves of a - 8 leave 16 units between them for the label. At the least
    // height of 14 each half is still 6 units long.
    draw::step(DrawVerticalLabelArrow, arrowX, 100 + a, a - 8, Black, 0, input, -1, -1);
    draw::text(20, 240,
               QStringLiteral("Peak-to-Peak measured AC voltage = ") + FormatVoltage(values.vin),
               boldText(Red));
    draw::text(320, 3, QStringLiteral("FSD = 100") + Micro + QStringLiteral("A"), plainText(Brown));
    draw::text(290, 15, QStringLiteral("Coil resistance = 1kOhms"), plainText(Brown));
    draw::text(20, 260, QStringLiteral("Voltage developed across the meter movement"),
               boldText(Brown));
    draw::fraction(20, 285, QStringLiteral("= Input voltage ") + Times + QLatin1Char(' '),
                   QStringLiteral("Coil resistance"), QStringLiteral("Rm + Coil resistance"),
                   boldText(Brown), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 285,
               QStringLiteral("= ") + FormatVoltage(overload.movementVolts), boldText(Brown));
    if (overload.clamped) {
        // Placed after the movement voltage just written, so it has to follow that text directly.
        draw::text(draw::afterLast(10), 285,
                   QStringLiteral("(clamped to ") + QStringLiteral("± 0.6V)"), plainText(Brown));
        draw::text(305, 95, QStringLiteral("Diode D1 conducts."), plainText(LightRed));
        draw::line(0, 305, 112, 0, 100, 0, LightRed);
        draw::step(DrawArrowLeft, 305, 112, LightRed, 7);
        // Repeats the diodes over the black ones in the colours of their current arrows: D1
        // conducts leftwards in red and D2 rightwards in blue.
        draw::macro(310, 130, QStringLiteral("c12 ") + diode1);
        draw::macro(310, 170, QStringLiteral("c9 ") + diode2);
        draw::text(305, 203, QStringLiteral("Diode D2 conducts."), plainText(LightBlue));
        draw::line(0, 305, 198, 0, 100, 0, LightBlue);
        draw::step(DrawArrowRight, 405, 198, LightBlue, 7);
    }
    // The wave across the movement, each half flattened at 5 units while the diodes conduct.
    previousX = 0;
    previousY = 0;
    for (int x = 1; x <= 45; ++x) {
        float y = analogueMeterWave(x, a);
        // The first half of the cycle lies above the axis, where y is negative, so the limit is
        // -5. Since a is at least 14, the flattening shows even for a low input.
        if (overload.clamped && y < -5)
            y = -5;
        draw::line(0, 200 + previousX, 200 + previousY, -1, 200.0f + float(x), 200 + y, LightBlue);
        previousX = float(x);
        previousY = y;
    }
    previousX = 0;
    previousY = 0;
    // The second half repeats the first with its sign reversed, from x 245, where the first half
    // ended. The previous point was reset to the axis, so starting at 2 just makes the first
    // stroke two units long.
    for (int x = 2; x <= 45; ++x) {
        float y = -analogueMeterWave(x, a);
        if (overload.clamped && y > 5)
            y = 5;
        draw::line(0, 245 + previousX, 200 + previousY, -1, 245.0f + float(x), 200 + y, LightRed);
        previousX = float(x);
        previousY = y;
    }
    // The outer two dots are where the meter's leads join the main wire, the inner two where the
    // diode pair does.
    for (const std::int16_t x : {259, 305, 385, 439})
        draw::dot(x, 150, Black);

    useCalcbox();
    unequalLine(10, 25, analogueMeterOverloadLine(values.vin, values.rm, overload),
                CalculationText);
}

KORVANE_WINDOW_FACTORY(AnalogueMeter)
