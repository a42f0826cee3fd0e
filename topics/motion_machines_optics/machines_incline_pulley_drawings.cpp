// The machines drawings of the inclined plane, the screw jack and the pulleys.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/waveforms.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Machines.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/machines_drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace machines_drawing;

namespace {

// Draws a line as DrawPhasor does and gives where it ended.
QPointF drawnPhasorTip(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                       float angle, std::int32_t colour, std::int16_t arrow) {
    DrawPhasor(style, x, y, length, angle, colour, arrow);
    return phasorTip();
}

// The incline's surface and the ball on it, in the picture's true units (y stretched by
// YScale, as DrawPhasor draws lines at an angle).
constexpr double SurfaceLength = 450;
constexpr double BallRadius = 20;
// The ball's centre: 150 along a line parallel to the surface, 18 above its foot.
constexpr double BallAlong = 150;
constexpr double BallRaise = 18;
// The length is dimensioned beside the surface on the ball's side, where no line of the figure
// runs: the base is on the other. Its line stands DimensionOffset off the surface, its end
// marks reach from MarkStart to MarkBeyond past the line, and it leaves BallClearance around
// the ball.
constexpr double DimensionOffset = 8;
constexpr double MarkStart = 3;
constexpr double MarkBeyond = 4;
constexpr double BallClearance = 3;

// The length of the incline as a dimension line parallel to its surface from `foot`, with a
// mark square to the surface at each end and an arrowhead at each end, broken where the ball
// stands so that it runs past the ball rather than through it.
void drawLengthDimension(QPointF foot, float angle) {
    const double yScale = YScale;
    const double c = vb::cosDegrees(angle);
    const double s = vb::sinDegrees(angle);
    // Along the surface and square to it, away from the base, in true units; `at` gives a point
    // of the picture from distances along and off the surface.
    const QPointF footTrue(foot.x(), foot.y() * yScale);
    const auto at = [&](double along, double off) {
        const QPointF p = footTrue + QPointF(along * c - off * s, -along * s - off * c);
        return QPointF(p.x(), p.y() / yScale);
    };
    for (const double along : {0.0, SurfaceLength}) {
        const QPointF from = at(along, MarkStart);
        const QPointF to = at(along, DimensionOffset + MarkBeyond);
        draw::line(0, float(from.x()), float(from.y()), -1, float(to.x()), float(to.y()), Grey);
    }
    // Where the line passes the ball: its centre's distance along and off the surface.
    const double ballAlong = BallAlong + BallRaise * yScale * s;
    const double ballOff = BallRaise * yScale * c - DimensionOffset;
    const double reach = BallRadius + BallClearance;
    const double halfGap =
        std::abs(ballOff) < reach ? std::sqrt(reach * reach - ballOff * ballOff) : 0;
    const double pieces[2][2] = {{0, ballAlong - halfGap}, {ballAlong + halfGap, SurfaceLength}};
    for (const auto& piece : pieces) {
        const QPointF from = at(piece[0], DimensionOffset);
        const QPointF to = at(piece[1], DimensionOffset);
        draw::line(0, float(from.x()), float(from.y()), -1, float(to.x()), float(to.y()), Blue);
    }
    const QPointF low = at(0, DimensionOffset);
    const QPointF high = at(SurfaceLength, DimensionOffset);
    draw::step(DrawPhasorArrowHead, vb::CInt(low.x()), vb::CInt(low.y()), angle + 180,
               std::int16_t(1), Blue);
    draw::step(DrawPhasorArrowHead, vb::CInt(high.x()), vb::CInt(high.y()), angle, std::int16_t(1),
               Blue);
}

} // namespace

// ---- sub-topic 4 ----

void Machines::Ball(float X, float Y) {
    DrawCircle(-2, X, Y, 20, Grey, 0, 0, 0.0f);
    DrawCircle(0, X, Y, 18, White, vb::radiansFromDegrees(100), vb::radiansFromDegrees(180), 0.0f);
    DrawCircle(0, X, Y, 17, White, vb::radiansFromDegrees(105), vb::radiansFromDegrees(175), 0.0f);
    DrawCircle(0, X, Y, 16, White, vb::radiansFromDegrees(110), vb::radiansFromDegrees(170), 0.0f);
    DrawCircle(0, X, Y, 20, Grey, vb::radiansFromDegrees(290), vb::radiansFromDegrees(335), 0.0f);
    TargetPicture().SetCurrentY(Y / YScale);
}

void Machines::InclinedPlane() {
    const Values& v = values;
    const float angle = v.InclineAngle;
    const MachinesIncline incline = machinesIncline(v.InclineLength, angle, v.LoadValue);
    const QString effortText = machinesForceText(incline.effort, incline.effortDefined);

    // The surface, its top T read back from the pen.
    QPointF top(65, 200);
    vb::skipOnError([&] { top = drawnPhasorTip(12, 65, 200, 450, angle, Green, 0); });
    draw::textRight(vb::CInt(top.x()), vb::CInt(top.y() - 20),
                    QStringLiteral("Length of incline ") + FormatLength(v.InclineLength) +
                        QStringLiteral(" at ") + FormatAngle(angle),
                    plainText(Blue));
    const float halfHeight = float((200 - top.y()) / 2 - 8);
    // An incline too low for the height's figure between the arrow's halves has no arrow (its
    // pieces would only cross the figure), and the figure stands right of the top.
    if (halfHeight >= 2)
        draw::step(DrawVerticalLabelArrow, float(top.x()), 200.0f, halfHeight, LightBlue,
                   std::int16_t(-1), FormatLength(incline.height), std::int16_t(-1),
                   std::int16_t(-1));
    else
        draw::text(vb::CInt(top.x() + 6), vb::CInt((top.y() + 200) / 2 - 6),
                   FormatLength(incline.height), plainText(LightBlue));
    draw::step(drawLengthDimension, QPointF(65, 200), angle);

    // The ball's centre B, on an invisible line parallel to the surface.
    QPointF centre(65, 180);
    vb::skipOnError([&] { centre = drawnPhasorTip(0, 65, 180, 150, angle, White, 0); });
    const float bx = float(centre.x());
    const float by = float(centre.y());
    draw::step(&Machines::Ball, this, bx, by + 2);
    draw::step(DrawForceArrow, vb::CInt(bx), vb::CInt(by + 2 - 18), LightRed,
               QStringLiteral("Force of Load"), FormatForce(v.LoadValue), 0, -1);

    // The effort, up the slope from P to Q, 20 short of the ball.
    // P unseen, back down the slope from the ball; the effort's line and head only from a P
    // and a Q that were drawn.
    std::optional<QPointF> p;
    vb::skipOnError(
        [&] { p = drawnPhasorTip(0, vb::CInt(bx), vb::CInt(by), 130, angle + 180, White, 0); });
    std::optional<QPointF> q;
    if (p)
        vb::skipOnError([&] {
            q = drawnPhasorTip(0, vb::CInt(p->x()), vb::CInt(p->y()), 110, angle, Magenta, 0);
        });
    if (q)
        vb::skipOnError([&] {
            DrawArrowHeadAt(vb::CInt(q->x()), vb::CInt(q->y()), angle + 180 - 22, Magenta, 12);
        });
    draw::text(vb::CInt(bx - 65), vb::CInt(by - 25), QStringLiteral("Effort"), plainText(Magenta));
    draw::textRight(vb::CInt(bx - 35), vb::CInt(by - 15), effortText, plainText(Magenta));
    draw::step(&Machines::Ball, this, bx, by + 2);
    draw::line(0, 75, 200, 0, 430, 0, Grey);

    draw::text(20, 240,
               QStringLiteral("Height of incline = length of incline ") + Times +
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
    const QString loadText = machinesScrewJackLoadText(jack);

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
    // The pitch stands between the marks where it ends clear of the jack's left leg; a longer one
    // stands left of the marks' arrows.
    const QString pitch = QStringLiteral("Pitch = ") + FormatLength(v.ThreadPitch);
    const double pitchWidth = draw::textWidth(pitch, plainText(LightBlue));
    constexpr double LegLeftAtPitch = 196;
    const double pitchX = 110 + pitchWidth <= LegLeftAtPitch ? 110 : 146 - pitchWidth;
    draw::text(static_cast<std::int16_t>(std::floor(pitchX)), 217, pitch, plainText(LightBlue));
    draw::step(DrawForceArrow, 290, 87, Green, QStringLiteral("Load Force"), loadText, 0, -1);
    // The swing of the handle.
    draw::circle(13, 450, 180, 50, Black, vb::radiansFromDegrees(270), vb::radiansFromDegrees(45),
                 0.25f);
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
    // A name wider than the weight's top stands on a grey patch of its own width, painted
    // over the strokes that fill the weight's sloping sides.
    const std::int16_t width = draw::textWidth(Label, plainText(White));
    if (width > 28)
        DrawLine(0, X - width / 2.0f - 2, Y + 25, 0, width + 4.0f, 13, Grey, QStringLiteral("BF"));
    draw::textCentred(X, Y + 25, Label, plainText(White));
}

// One wheel of the dual pulley with its rope and force: the load hangs from Rb on the right,
// the effort from Ra on the left.
void Machines::drawDualPulleyGroup(bool wheelA, float drawnRadius, float wheelReach,
                                   const QString& effortText) {
    draw::step(&Machines::DrawWheelRadius, this, 370, 150, drawnRadius, wheelA ? Green : Brown, 0,
               wheelA ? QStringLiteral("Ra") : QStringLiteral("Rb"), wheelA ? 0 : -1);
    const double ropeX = TargetPicture().CurrentX();
    draw::line(0, float(ropeX), 150, 0, 0, 100, Black);
    const std::int16_t arrowY = vb::CInt(250 + 40 / YScale);
    draw::step(DrawForceArrow, vb::CInt(ropeX), arrowY, wheelA ? Blue : Red, QString(), QString(),
               std::int16_t(0), std::int16_t(0));
    if (wheelA)
        labelForceArrow(ropeX, arrowY, false, false, wheelReach, draw::bottomEdge(),
                        QStringLiteral("Effort"), effortText);
    else
        labelForceArrow(ropeX, arrowY, false, true, wheelReach, draw::bottomEdge(),
                        QStringLiteral("Load"), FormatForce(values.LoadValue));
}

void Machines::SimpleDualPulley() {
    Values& v = values;
    const MachinesDualPulley pulley = machinesDualPulley(v.LoadValue, v.RadiusA, v.RadiusB);
    // The effort field keeps the effort where a Single holds it.
    if (pulley.defined && fitsSingle(pulley.effort))
        v.Effort = static_cast<float>(pulley.effort);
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
            drawDualPulleyGroup(wheelA, wheelA ? pulley.drawnA : pulley.drawnB,
                                std::max(pulley.drawnA, pulley.drawnB), effortText);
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
    draw::circle(12, 270, P, 26, Black, vb::radiansFromDegrees(180), vb::radiansFromDegrees(360));
    draw::line(12, 296, P, -1, 296, T, Black);
    const std::int16_t effortTip = vb::CInt(T - 2 / YScale);
    draw::step(DrawForceArrow, 295, effortTip, LightBlue, QString(), QStringLiteral("Effort"), -1,
               0);

    // The effort's movement, its marks starting right of the velocity ratio's fraction, which
    // the upper mark reaches at the longest movement.
    draw::line(0, 262, 153, 0, 93, 0, LightBlue);
    draw::line(0, 355, 153, 0, 0, 25, LightBlue);
    draw::step(DrawArrowUp, 355, vb::CInt(178 - 25 / YScale), LightBlue, 8);
    draw::line(0, 262, effortTip, 0, 93, 0, LightBlue);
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
    draw::circle(12, 430, 75, 26, Black, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180));
    draw::circle(12, 430, 200, 26, Black, vb::radiansFromDegrees(180), vb::radiansFromDegrees(360));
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
    const float x0 = tackle.firstPulleyX;
    const QString filled = QStringLiteral("BF");
    // Each block's pulleys between its cheeks; a rope runs down from each upper pulley, the odd
    // one to the lower block's frame.
    const auto block = [&](float top, int pulleys) {
        for (int i = 1; i <= pulleys + 1; ++i)
            draw::line(0, x0 + 12 * i, top, 0, 2, 45, ButtonFace, filled);
        for (int i = 1; i <= pulleys; ++i)
            draw::line(0, x0 + 3 + 12 * i, top + 5, 0, 8, 35, LightMagenta, filled);
    };
    block(55, tackle.upperPulleys);
    block(175, tackle.lowerPulleys);
    for (int i = 1; i <= tackle.upperPulleys; ++i)
        draw::line(0, x0 + 7 + 12 * i, 57, 0, 2, 160, Black, filled);

    draw::text(10, 303, QStringLiteral("Mechanical Advantage abbreviated to (MA)"),
               plainText(Black));
    draw::fraction(185, 100, QStringLiteral("MA"),
                   QStringLiteral("No. Ropes ") + Times + QStringLiteral(" Effort"),
                   QStringLiteral("Effort"), boldText(Red));
    draw::text(afterLastItem(), 100, advantage, boldText(Red));
    draw::text(350, 303, machinesPulleyCountText(v.RopeCount), plainText(Black));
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
