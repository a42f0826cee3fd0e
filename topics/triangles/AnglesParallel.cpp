// The angles and parallels topic window: its sub-topic table, the slider's set-ups and the
// five drawings.
#include "topics/triangles/AnglesParallel.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/angle_kind_calculations.h"
#include "topics/triangles/pen_point.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <QScopeGuard>

namespace {

// The slider across the value panel with its instruction under it; the reading is not used.
const SliderPanel::Layout AngleLayout{
    .slider = {240, 120, 6000, 420}, .name = {240, 600, 6000, 255}, .reading = {6400, 120, 15, 15}};

// Teaches the names of angles and the equal or supplementary angles made where lines cross, with
// one slider turning the moving line. The constructor ties each sub-topic to a set-up, which gives
// the slider its range, and to a drawing, which reads the slider afresh and writes the
// instruction. A change of the slider calls results() unless setSlider is making it. The three
// parallel-line drawings describe their lesson in a ParallelLesson, and drawParallelLines draws
// it, finding the crossings from the pen position that phasor reads back.
constexpr float CentreX = 340;
constexpr float CentreY = 200;

// A line from the centre `length` long towards `angle` degrees; returns where it ends.
PenPoint phasor(std::int16_t style, float length, float angle, std::int32_t colour, bool arrow) {
    // The centre is written out here as 16-bit whole numbers, so it has to be changed along with
    // CentreX and CentreY.
    draw::step(DrawPhasor, style, std::int16_t{340}, std::int16_t{200}, vb::CInt(length), angle,
               colour, static_cast<std::int16_t>(arrow ? -1 : 0));
    // The stroke leaves the picture's pen at its end, so the position must be read before anything
    // else draws. Separate skipOnError calls let one coordinate be read even if the other fails.
    PenPoint end;
    vb::skipOnError([&] { end.x = vb::CInt(TargetPicture().CurrentX()); });
    vb::skipOnError([&] { end.y = vb::CInt(TargetPicture().CurrentY()); });
    return end;
}

} // namespace

AnglesParallel::AnglesParallel()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ANGLES AND PARALLELS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit,
                   .valuePairs = 0,
                   .xOffset = 0,
                   .yScale = 1.0f})
    , angle(*this, {.layout = AngleLayout,
                    .maximum = 360,
                    .changed = procedure(&AnglesParallel::sliderChanged)}) {
    // The five rows differ in heading, drawing and set-up alone. The last three also share a
    // set-up, since one slider range suits all the parallel-line lessons.
    const auto row = [](const QString& heading, DrawProcedure draw, DrawProcedure setUp) {
        return SubTopicRow{.heading = heading,
                           .draw = draw,
                           .controls = {SliderPanel::Group},
                           .calcboxHeight = 100,
                           .setUp = setUp};
    };
    setSubTopics({
        row(QStringLiteral("Angle Names."), procedure(&AnglesParallel::DrawAngleNames),
            procedure(&AnglesParallel::setUpAngleNames)),
        row(QStringLiteral("Vertically Opposite Angles."),
            procedure(&AnglesParallel::DrawVerticallyOpposite),
            procedure(&AnglesParallel::setUpVerticallyOpposite)),
        row(QStringLiteral("Alternate Angles."), procedure(&AnglesParallel::DrawAlternateAngles),
            procedure(&AnglesParallel::setUpParallelLines)),
        row(QStringLiteral("Corresponding Angles."),
            procedure(&AnglesParallel::DrawCorrespondingAngles),
            procedure(&AnglesParallel::setUpParallelLines)),
        row(QStringLiteral("Supplementary Angles."),
            procedure(&AnglesParallel::DrawSupplementaryAngles),
            procedure(&AnglesParallel::setUpParallelLines)),
    });
    Picture1->SetToolTipText(QStringLiteral("Drag or click slider pointer to adjust angles."));
}

// ---- the slider ----

void AnglesParallel::setUpAngleNames() {
    setSlider(0, 360, 45);
}

void AnglesParallel::setUpVerticallyOpposite() {
    // The drawing's instruction repeats these limits in words, so change both together. While 'a'
    // runs from 20 to 75, 'b' runs from 160 down to 105.
    setSlider(20, 75, 48);
}

void AnglesParallel::setUpParallelLines() {
    // The range must stay clear of 0, where both crossings would have the centre's height and the
    // two parallels would fall on one line. Lessons that show 180 less the slider turn 10 to 90
    // into 170 to 90.
    setSlider(10, 90, 50);
}

void AnglesParallel::setSlider(int minimum, int maximum, int value) {
    // Setting a limit or the value can itself report a change, so the flag holds back
    // sliderChanged until all three are in. Otherwise results() could run on a half-set slider,
    // with a new minimum but the old value.
    settingSlider_ = true;
    // The guard clears the flag on every way out, an exception included; a flag left set would
    // make the slider ignore the user.
    const auto restore = qScopeGuard([this] { settingSlider_ = false; });
    vb::Slider& slider = angle.slider();
    slider.SetMin(minimum);
    slider.SetMax(maximum);
    slider.SetValue(value);
}

void AnglesParallel::sliderChanged() {
    if (!settingSlider_)
        results();
}

std::int16_t AnglesParallel::sliderAngle() const {
    return static_cast<std::int16_t>(angle.slider().Value());
}

void AnglesParallel::setInstruction(const QString& text) {
    angle.name().SetCaption(text);
}

// ---- angle names ----

void AnglesParallel::DrawAngleNames() {
    const std::int16_t v = sliderAngle();
    draw::text(550, 30, QStringLiteral("Angle shown is ") + FormatAngle(v), boldText(LightBlue));
    const TextStyle scale = plainText(Magenta);
    // The four scale labels stand just outside the ring drawn below, which spans 190 to 490 across
    // and 50 to 350 down.
    draw::text(vb::CInt(CentreX + 160 + FontStep), 190, QStringLiteral("0") + DegreeSign, scale);
    draw::text(vb::CInt(CentreX - 10 - FontStep), 30, QStringLiteral("90") + DegreeSign, scale);
    draw::text(155, 190, QStringLiteral("180") + DegreeSign, scale);
    draw::text(330, 360, QStringLiteral("270") + DegreeSign, scale);
    draw::circle(-2, CentreX, CentreY, 150, LightCyan);
    // At 0 there is no turn to mark, and the arc's start of 0.0001 would lie past its end. At 360
    // the arc goes on to a full ring.
    if (v != 0)
        draw::circle(-4, CentreX, CentreY, 30, LightBlue, 0.0001f, vb::radiansFromDegrees(v));
    QString first;
    QString second;
    // Kinds that need one line leave second empty, and nothing is then drawn at y 45. Zero and
    // FullTurn need texts of their own because the moving arm points the same way at 0 and at 360.
    switch (angleKindOf(v)) {
    case AngleKind::Zero:
        first = QStringLiteral("A 'zero angle' is no turn at all.");
        break;
    case AngleKind::Acute:
        first = QStringLiteral("An 'acute angle' is less than 90") + DegreeSign;
        break;
    case AngleKind::Right:
        first = QStringLiteral("A 'right angle' is equal to 90") + DegreeSign;
        break;
    case AngleKind::Obtuse:
        first = QStringLiteral("An 'obtuse angle' is more than 90") + DegreeSign;
        second = QStringLiteral("but less than 180") + DegreeSign;
        break;
    case AngleKind::Straight:
        first = QStringLiteral("180") + DegreeSign + QStringLiteral(" is a straight line.");
        break;
    case AngleKind::Reflex:
        first = QStringLiteral("A 'reflex angle' is more than 180") + DegreeSign;
        second = QStringLiteral("but less than 360") + DegreeSign;
        break;
    case AngleKind::FullTurn:
        first = QStringLiteral("360") + DegreeSign + QStringLiteral(" is a full turn, back to 0") +
                DegreeSign + QStringLiteral(".");
        break;
    }
    draw::text(20, 30, first, boldText(LightRed));
    if (!second.isEmpty())
        draw::text(20, 45, second, boldText(LightRed));
    setInstruction(QStringLiteral("Adjust angle between 0") + DegreeSign +
                   QStringLiteral(" and 360") + DegreeSign);
    draw::line(12, CentreX, CentreY, 0, 150, 0, Black);
    phasor(12, 150, v, LightRed, false);
    draw::text(30, 350, QStringLiteral("An angle is an amount of turn."), RemarkText);
    draw::text(30, 365, QStringLiteral("Angles are measured by using a protractor where"),
               RemarkText);
    draw::text(30, 380,
               QStringLiteral("a complete circle is divided into 360") + DegreeSign +
                   QStringLiteral("."),
               RemarkText);
    useCalcbox();
}

// ---- vertically opposite angles ----

void AnglesParallel::DrawVerticallyOpposite() {
    const std::int16_t v = sliderAngle();
    draw::text(50, 50, QStringLiteral("Opposite angles 'a' = ") + FormatAngle(v),
               boldText(Brown, 10));
    setInstruction(QStringLiteral("Adjust angle 'a' between 20") + DegreeSign +
                   QStringLiteral(" and 75") + DegreeSign);
    draw::line(12, 100, 200, 0, 500, 0, Black);
    draw::step(DrawArrowRight, std::int16_t{600}, std::int16_t{200}, Black, std::int16_t{10});
    // Two strokes from the centre, half a turn apart, make one straight line through the crossing;
    // the arrowhead goes on the first alone.
    phasor(12, 180, v, LightRed, true);
    phasor(12, 180, v + 180, LightRed, false);
    // The four marks share out the full turn: with 48 on the slider, 'a' covers 0 to 48 and 180 to
    // 228, and 'b' covers 48 to 180 and 228 to 360, which is 132 each. The different radii keep
    // neighbouring arcs from running into one ring.
    draw::angleMark(CentreX, CentreY, 40, Brown, 0, v);
    draw::angleMark(CentreX, CentreY, 40, Brown, 180, v + 180);
    draw::text(365, 185, QStringLiteral("a"), plainText(Brown));
    draw::text(313, 200, QStringLiteral("a"), plainText(Brown));
    draw::angleMark(CentreX, CentreY, 30, Green, v, 180);
    draw::angleMark(CentreX, CentreY, 30, Green, v + 180, 360);
    draw::text(345, 205, QStringLiteral("b"), plainText(Green));
    draw::text(331, 180, QStringLiteral("b"), plainText(Green));
    draw::text(50, 75, QStringLiteral("Opposite angles 'b' = ") + FormatAngle(180 - v),
               boldText(Green, 10));
    draw::text(
        30, 380,
        QStringLiteral("Where two lines cross, the opposite angles will always be the same."),
        RemarkText);
    useCalcbox();
}

// ---- angles at parallel lines ----

struct AnglesParallel::ParallelLesson {
    // The lessons fill this struct by position, so the order of the fields must match all three
    // lists. Several neighbours have the same type, and two swapped colours would still compile.
    QString valueLine;
    std::int32_t valueColour;
    QString secondLine; // the supplementary lesson's angle 'b'
    QString instruction;
    std::int32_t upperColour, lowerColour, transversalColour;
    // The angle marks at the two crossings, from and to (anticlockwise), in degrees, and their
    // labels.
    float upperFrom, upperTo;
    std::int32_t upperColourOfMark;
    QString upperLabel;
    // Offsets from the crossing to the letter, with y growing downwards: 15, -15 puts it to the
    // right and above.
    std::int16_t upperLabelDx, upperLabelDy;
    float lowerFrom, lowerTo;
    std::int32_t lowerArcColour, lowerLabelColour;
    QString lowerLabel;
    std::int16_t lowerLabelDx, lowerLabelDy;
    QStringList closing; // at y 365 and 382, or one line at 380
};

void AnglesParallel::DrawAlternateAngles() {
    const std::int16_t v = sliderAngle();
    // The marks lie between the parallels on opposite sides of the transversal. With 50 on the
    // slider the upper one runs from 230 to 360 and the lower from 50 to 180, both 130, the value
    // shown as 'a'. Moving the slider up therefore makes 'a' smaller.
    drawParallelLines({QStringLiteral("Alternate angles 'a' = ") + FormatAngle(180 - v),
                       Green,
                       {},
                       QStringLiteral("Decrease angle 'a' from 170") + DegreeSign +
                           QStringLiteral(" to 90") + DegreeSign,
                       LightRed,
                       LightBlue,
                       Black,
                       static_cast<float>(v + 180),
                       360,
                       Green,
                       QStringLiteral("a"),
                       5,
                       5,
                       static_cast<float>(v),
                       180,
                       Green,
                       Green,
                       QStringLiteral("a"),
                       -10,
                       -18,
                       {QStringLiteral("Alternate angles 'a' will always be the same."),
                        QStringLiteral("Parallel Lines are the same distance apart along their "
                                       "length.")}});
}

void AnglesParallel::DrawCorrespondingAngles() {
    const std::int16_t v = sliderAngle();
    // Both marks run from 0 to the slider's angle, the same place at each crossing, so 'a' is the
    // slider value itself. The casts are needed because a braced list refuses to narrow a
    // whole-number variable to float, while a constant such as 0 passes.
    drawParallelLines({QStringLiteral("Corresponding angles 'a' = ") + FormatAngle(v),
                       Blue,
                       {},
                       QStringLiteral("Increase angle 'a' from 10") + DegreeSign +
                           QStringLiteral(" to 90") + DegreeSign,
                       Brown,
                       Magenta,
                       Green,
                       0,
                       static_cast<float>(v),
                       Blue,
                       QStringLiteral("a"),
                       15,
                       -15,
                       0,
                       static_cast<float>(v),
                       Green,
                       Blue,
                       QStringLiteral("a"),
                       15,
                       -15,
                       {QStringLiteral("Corresponding angles 'a' will be equal.")}});
}

void AnglesParallel::DrawSupplementaryAngles() {
    const std::int16_t v = sliderAngle();
    // The marks lie between the parallels on the same side of the transversal: at 50, 'a' runs
    // from 230 to 360, which is 130, and 'b' from 0 to 50. As 180 - v and v, they add up to 180 at
    // any setting.
    drawParallelLines({QStringLiteral("Angle 'a' = ") + FormatAngle(180 - v),
                       Blue,
                       QStringLiteral("Angle 'b' = ") + FormatAngle(v),
                       QStringLiteral("Adjust angle 'a' between 170") + DegreeSign +
                           QStringLiteral(" and 90") + DegreeSign,
                       Magenta,
                       Red,
                       LightBlue,
                       static_cast<float>(v + 180),
                       360,
                       Blue,
                       QStringLiteral("a"),
                       5,
                       5,
                       0,
                       static_cast<float>(v),
                       Green,
                       Blue,
                       QStringLiteral("b"),
                       15,
                       -15,
                       {QStringLiteral("Supplementary angles 'a' and 'b' when added equal 180") +
                        DegreeSign + QStringLiteral(".")}});
}

void AnglesParallel::drawParallelLines(const ParallelLesson& lesson) {
    const std::int16_t v = sliderAngle();
    draw::text(50, 50, lesson.valueLine, boldText(lesson.valueColour, 10));
    setInstruction(lesson.instruction);
    // The crossings are found with strokes in the picture's white, which leave no mark.
    const PenPoint upper = phasor(0, 80, v, White, false);
    draw::line(12, 50, upper.y, 0, 550, 0, lesson.upperColour);
    phasor(12, 180, v, lesson.transversalColour, true);
    draw::step(DrawArrowRight, std::int16_t{600}, upper.y, lesson.upperColour, std::int16_t{9});
    draw::text(static_cast<std::int16_t>(upper.x + lesson.upperLabelDx),
               static_cast<std::int16_t>(upper.y + lesson.upperLabelDy), lesson.upperLabel,
               plainText(lesson.upperColourOfMark));
    draw::angleMark(upper.x, upper.y, 30, lesson.upperColourOfMark, lesson.upperFrom,
                    lesson.upperTo);
    // Half a turn on from the upper crossing, so the two lie equally far from the centre on one
    // straight line: near (289, 261) when the slider is at 50.
    const PenPoint lower = phasor(0, 80, v + 180, White, false);
    draw::line(12, 50, lower.y, 0, 550, 0, lesson.lowerColour);
    phasor(12, 180, v + 180, lesson.transversalColour, false);
    draw::step(DrawArrowRight, std::int16_t{600}, lower.y, lesson.lowerColour, std::int16_t{9});
    draw::angleMark(lower.x, lower.y, 30, lesson.lowerArcColour, lesson.lowerFrom, lesson.lowerTo);
    draw::text(static_cast<std::int16_t>(lower.x + lesson.lowerLabelDx),
               static_cast<std::int16_t>(lower.y + lesson.lowerLabelDy), lesson.lowerLabel,
               plainText(lesson.lowerLabelColour));
    if (!lesson.secondLine.isEmpty())
        draw::text(50, 75, lesson.secondLine, boldText(Green, 10));
    if (lesson.closing.size() == 2) {
        draw::text(30, 365, lesson.closing[0], RemarkText);
        draw::text(30, 382, lesson.closing[1], RemarkText);
    } else {
        // All lines here land on the same y, so a lesson must give one closing line, or two for
        // the branch above; more would overprint each other.
        for (const QString& line : lesson.closing)
            draw::text(30, 380, line, RemarkText);
    }
    useCalcbox();
}

KORVANE_WINDOW_FACTORY(AnglesParallel)
