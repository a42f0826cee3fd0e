// The drawing primitives: colour numbers, lines and boxes, circles, dots, arrowheads, phasors.
#include "common/drawing/primitives.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/rgb_black.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <numbers>

namespace {

// A point of the picture frame, absolute or (with step) relative.
vb::PicturePoint at(double x, double y) {
    return vb::PicturePoint{x, y, false};
}

// The box options the line option texts name; "BS" and "BFS" are handled by their callers.
enum class LineOption { Line, Box, FilledBox, ShadowedBox, ShadowedFilledBox, Nothing };

// The match is exact, upper case included. An unknown text raises no error but becomes Nothing,
// for which the box and line branches draw nothing.
LineOption lineOption(const QString& opt) {
    if (opt.isEmpty())
        return LineOption::Line;
    if (opt == u"B")
        return LineOption::Box;
    if (opt == u"BF")
        return LineOption::FilledBox;
    if (opt == u"BS")
        return LineOption::ShadowedBox;
    if (opt == u"BFS")
        return LineOption::ShadowedFilledBox;
    return LineOption::Nothing;
}

// The styles that draw relative to the current point (with Absolute 0).
void drawFromCurrentPoint(vb::PictureBox& picture, std::int16_t style, float x1, float y1, float x2,
                          float y2, LineOption option) {
    switch (style) {
    case -1:
        if (option == LineOption::Line)
            picture.Line(vb::Step(x1, y1), vb::Step(x2, y2));
        else if (option == LineOption::Box)
            picture.Line(vb::Step(x1, y1), vb::Step(x2, y2), std::nullopt, vb::BoxOption::Box);
        else if (option == LineOption::FilledBox)
            picture.Line(vb::Step(x1, y1), vb::Step(x2, y2), std::nullopt,
                         vb::BoxOption::FilledBox);
        break;
    // Styles -2 and -3 continue from the current point and ignore x1, y1 and the option. For -2
    // the end is a distance, so XOffset is not added; for -3 it is a position, so it is.
    case -2:
        picture.LineTo(vb::Step(x2, y2));
        break;
    default: // -3
        picture.LineTo(at(x2 + XOffset, y2));
        break;
    }
}

void drawWithAbsoluteEnd(vb::PictureBox& picture, std::int16_t style, float x1, float y1, float x2,
                         float y2, LineOption option) {
    // The end is a position here, so it needs the same shift DrawLine gave X1: with XOffset 20, an
    // x2 of 100 becomes 120.
    x2 = x2 + XOffset;
    if (option == LineOption::Line) {
        picture.SetDrawStyle(style);
        picture.Line(at(x1, y1), at(x2, y2));
    } else if (option == LineOption::Box) {
        picture.SetDrawStyle(style);
        picture.Line(at(x1, y1), at(x2, y2), std::nullopt, vb::BoxOption::Box);
    } else if (option == LineOption::FilledBox) {
        picture.Line(at(x1, y1), at(x2, y2), std::nullopt, vb::BoxOption::FilledBox);
    }
}

void drawWithRelativeEnd(vb::PictureBox& picture, std::int16_t style, float x1, float y1, float x2,
                         float y2, LineOption option) {
    switch (option) {
    case LineOption::Line:
        picture.SetDrawStyle(style);
        picture.Line(at(x1, y1), vb::Step(x2, y2));
        break;
    case LineOption::Box:
        picture.SetDrawStyle(style);
        picture.Line(at(x1, y1), vb::Step(x2, y2), std::nullopt, vb::BoxOption::Box);
        break;
    case LineOption::FilledBox:
        picture.Line(at(x1, y1), vb::Step(x2, y2), std::nullopt, vb::BoxOption::FilledBox);
        break;
    case LineOption::ShadowedBox:
    case LineOption::ShadowedFilledBox:
        // The shadow goes first so that the box lies on top of it. It has the same size, sits 2
        // picture units right and down, and brings its own black, so the pen's colour is still
        // there for the box.
        picture.Line(at(x1 + 2, y1 + 2), vb::Step(x2, y2), RgbBlack, vb::BoxOption::FilledBox);
        picture.Line(at(x1, y1), vb::Step(x2, y2), std::nullopt,
                     option == LineOption::ShadowedBox ? vb::BoxOption::Box
                                                       : vb::BoxOption::FilledBox);
        break;
    case LineOption::Nothing:
        break;
    }
}

// Angles of the circle operation: none for a whole circle. Callers ask for a whole circle with
// both angles 0; any other pair of equal angles is a sector or arc of no width (a pie's share
// too small to see), which draws nothing rather than the whole circle.
struct CircleAngles {
    std::optional<double> start;
    std::optional<double> end;
    bool nothing = false;
};

CircleAngles arcAngles(float start, float end) {
    // Both angles 0 give a whole circle, 1.5 and 1.5 give nothing, and 0 and 1.5 give an arc.
    if (start == end)
        return {std::nullopt, std::nullopt, start != 0};
    return {start, end, false};
}

void circle(vb::PictureBox& picture, float x, float y, float radius,
            std::optional<vb::ColourValue> colour, CircleAngles angles,
            std::optional<double> aspect = std::nullopt) {
    if (angles.nothing)
        return;
    picture.Circle(at(x, y), radius, colour, angles.start, angles.end, aspect);
}

// The end of a closed pie: the negated angle, which makes the platform draw the radius to that
// end. An angle of 0 would stay 0 and leave the pie (an arrowhead pointing along an axis) open
// and unfilled, so it is given as the same direction one turn round.
float pieEnd(float angle) {
    constexpr float FullTurn = static_cast<float>(2 * std::numbers::pi);
    return angle == 0 ? -FullTurn : -angle;
}

// The special circle styles -1 to -9; each step is skipped when it fails.
void drawSpecialCircle(vb::PictureBox& picture, int style, float x, float y, float radius,
                       float startAngle, float endAngle, float aspect) {
    const auto skip = [](auto&& step) { vb::skipOnError(step); };
    // The arc keeps the plain angles and so has no sides; the pie below uses negated ends, which
    // add the two radii.
    const CircleAngles arc = arcAngles(startAngle, endAngle);
    // A pie from 0 to a full turn closes at the same negated end: the whole disc.
    const CircleAngles pie = startAngle == endAngle ? arc
                             : pieEnd(startAngle) == pieEnd(endAngle)
                                 ? CircleAngles{}
                                 : CircleAngles{pieEnd(startAngle), pieEnd(endAngle), false};
    const auto relativeArc = [&] {
        if (arc.nothing)
            return;
        // DrawCircle has already added XOffset, but a step is measured from the current point, so
        // the offset is taken out again.
        picture.Circle(vb::Step(x - XOffset, y), radius, std::nullopt, arc.start, arc.end, aspect);
    };
    const auto filledDisc = [&] {
        // The fill colour is copied from the pen, which DrawCircle has just coloured. Each step is
        // guarded on its own, so a circle that fails does not keep the fill style from going back
        // to transparent.
        skip([&] { picture.SetFillColor(picture.ForeColor()); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Solid); });
        skip([&] { circle(picture, x, y, radius, std::nullopt, {}, aspect); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
    };
    const auto filledPie = [&] {
        skip([&] { picture.SetFillColor(picture.ForeColor()); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Solid); });
        skip([&] { circle(picture, x, y, radius, std::nullopt, pie, aspect); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
    };
    switch (style) {
    case -1:
        skip(relativeArc);
        break;
    case -2:
        filledDisc();
        break;
    case -3:
        filledDisc();
        // filledDisc has put the fill back to transparent, so this second circle adds a black edge
        // without covering the coloured disc.
        skip([&] { circle(picture, x, y, radius, RgbBlack, {}, aspect); });
        break;
    case -4:
        filledPie();
        break;
    case -5:
        skip([&] { picture.SetFillColor(picture.ForeColor()); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Solid); });
        skip([&] { circle(picture, x, y, radius, std::nullopt, arc, aspect); });
        skip([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
        skip([&] { circle(picture, x, y, radius, RgbBlack, arc, aspect); });
        break;
    case -6:
    case -8:
        skip([&] { picture.SetDrawWidth(2); });
        skip(relativeArc);
        skip([&] { picture.SetDrawWidth(1); });
        break;
    case -7:
        filledPie();
        skip([&] { circle(picture, x, y, radius, RgbBlack, pie, aspect); });
        break;
    default: // -9
        skip([&] { circle(picture, x, y, radius, RgbBlack, arc, aspect); });
        break;
    }
}

// Whole numbers this small are exact in a float, so equality is reliable and the cast to int in
// DrawCircle loses nothing. A style such as -2.5 is not special and goes the ordinary way.
bool isSpecialCircleStyle(float style) {
    for (int code = -9; code <= -1; ++code) {
        if (style == static_cast<float>(code))
            return true;
    }
    return false;
}

} // namespace

void SetDrawColour(std::int32_t Colour) {
    vb::PictureBox& picture = TargetPicture();
    if (Colour > 15 || Colour < 0)
        picture.SetForeColor(Colour);
    else
        picture.SetForeColor(vb::standardColour(Colour));
    // Colour 7 is first set like its neighbours and then replaced by the system's button face
    // colour, so this test must come last.
    if (Colour == 7)
        picture.SetForeColor(vb::SystemButtonFace);
}

void DrawLine(std::int16_t Style, float X1, float Y1, std::int16_t Absolute, float X2, float Y2,
              std::int32_t Colour, const QString& Opt) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    picture.SetDrawStyle(vb::DrawStyle::Solid);
    SetDrawColour(Colour);
    // Y2 is scaled whether it is a position or a distance, while XOffset for X2 is left to the
    // procedures that know which of the two it is.
    X1 = X1 + XOffset;
    Y1 = Y1 * YScale;
    Y2 = Y2 * YScale;
    if (Style > 10) {
        picture.SetDrawWidth(Style - 10);
        Style = 0;
    } else {
        picture.SetDrawWidth(1);
    }
    const LineOption option = lineOption(Opt);
    // These three styles return before the pen is put back, so the colour stays set for the next
    // drawing. This test is also what lets drawFromCurrentPoint treat its default case as -3.
    if (Absolute == 0 && Style >= -3 && Style <= -1) {
        drawFromCurrentPoint(picture, Style, X1, Y1, X2, Y2, option);
        return;
    }
    if (Absolute == -1)
        drawWithAbsoluteEnd(picture, Style, X1, Y1, X2, Y2, option);
    else
        drawWithRelativeEnd(picture, Style, X1, Y1, X2, Y2, option);
    picture.SetDrawStyle(vb::DrawStyle::Solid);
    picture.SetDrawWidth(1);
    picture.SetFillStyle(vb::FillStyle::Transparent);
    picture.SetForeColor(RgbBlack);
}

void DrawCircle(float Style, float X, float Y, float Radius, std::int32_t Colour, float StartAngle,
                float EndAngle, float& Aspect) {
    const auto skip = [](auto&& step) { vb::skipOnError(step); };
    X = X + XOffset;
    Y = Y * YScale;
    // An aspect of 0 stands for a round circle. Aspect is a reference, so the caller's variable
    // becomes 1 as well.
    if (Aspect == 0)
        Aspect = 1;
    skip([&] { SetDrawColour(Colour); });
    if (Style > 10) {
        skip([&] { TargetPicture().SetDrawWidth(vb::CInt(Style - 10)); });
        Style = 0;
    } else {
        skip([&] { TargetPicture().SetDrawWidth(1); });
    }
    if (isSpecialCircleStyle(Style)) {
        skip([&] {
            drawSpecialCircle(TargetPicture(), static_cast<int>(Style), X, Y, Radius, StartAngle,
                              EndAngle, Aspect);
        });
        // The special styles end here with the pen's colour still set; black is restored on the
        // ordinary path below.
        return;
    }
    skip([&] { TargetPicture().SetDrawStyle(vb::CInt(Style)); });
    skip([&] {
        const CircleAngles angles =
            StartAngle != 0 ? arcAngles(StartAngle, EndAngle) : CircleAngles{};
        circle(TargetPicture(), X, Y, Radius, std::nullopt, angles, Aspect);
    });
    skip([&] { TargetPicture().SetDrawStyle(vb::DrawStyle::Solid); });
    skip([&] { TargetPicture().SetFillStyle(vb::FillStyle::Transparent); });
    skip([&] { TargetPicture().SetForeColor(RgbBlack); });
}

void DrawAngleMark(float X, float Y, float Radius, std::int32_t Colour, float FromDegrees,
                   float ToDegrees) {
    const auto skip = [](auto&& step) { vb::skipOnError(step); };
    // A NaN or infinite angle makes the sweep not finite, so one test turns it away together with
    // an empty sweep.
    const double sweep = static_cast<double>(ToDegrees) - FromDegrees;
    if (!std::isfinite(sweep) || sweep == 0)
        return;
    // The picture takes angles from 0 up to a full turn: each end is brought into that range.
    const auto turned = [](double degrees) {
        // fmod keeps the sign of its input, so -30 stays negative and becomes 330, while 390
        // becomes 30.
        const double within = std::fmod(degrees, 360.0);
        return within < 0 ? within + 360 : within;
    };
    // A full turn must be recognised from the original angles, because 0 and 360 both become 0
    // once they are brought into range.
    const CircleAngles angles =
        std::abs(sweep) >= 360 ? CircleAngles{}
                               : CircleAngles{vb::radiansFromDegrees(turned(FromDegrees)),
                                              vb::radiansFromDegrees(turned(ToDegrees)), false};
    if (angles.start && angles.start == angles.end)
        return; // whole turns apart: no angle
    X = X + XOffset;
    Y = Y * YScale;
    skip([&] { SetDrawColour(Colour); });
    skip([&] { TargetPicture().SetDrawWidth(1); });
    skip([&] { TargetPicture().SetDrawStyle(vb::DrawStyle::Solid); });
    skip([&] { circle(TargetPicture(), X, Y, Radius, std::nullopt, angles, 1.0); });
    skip([&] { TargetPicture().SetForeColor(RgbBlack); });
}

void DrawRelativeLine(std::int16_t X, std::int16_t Y, std::int16_t DX, std::int16_t DY,
                      std::int32_t Colour) {
    // DY counts upwards while DrawLine's Y grows downwards, hence the minus; DrawLine also does
    // the stretching by YScale.
    DrawLine(0, X, Y, 0, DX, -static_cast<float>(DY), Colour, QString());
}

namespace {

// One member of the dot and arrowhead family: a circle of the given style, angles in degrees.
void drawMark(float style, std::int16_t x, std::int16_t y, float radius, std::int32_t colour,
              float startDegrees, float endDegrees) {
    DrawCircle(style, x, y, radius, colour, vb::radiansFromDegrees(startDegrees),
               vb::radiansFromDegrees(endDegrees), 0.0f);
}

} // namespace

void DrawDot(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    drawMark(-2, X, Y, 2, Colour, 0, 0);
}

void DrawDotLarge(std::int16_t X, std::int16_t Y, std::int32_t Colour) {
    drawMark(-2, X, Y, 3, Colour, 0, 0);
}

void DrawArrowUp(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size) {
    // The arrowheads are pies centred on the tip, so the wedge lies opposite to the way they
    // point. Angles run anticlockwise from the right: 250 to 290 spreads around 270, below the
    // tip, and the head points up.
    drawMark(-4, X, Y, Size, Colour, 250, 290);
}

void DrawArrowDown(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size) {
    drawMark(-4, X, Y, Size, Colour, 70, 110);
}

void DrawArrowLeft(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size) {
    // The wedge passes through 0: from 340 to 20 it spans 40 degrees to the right of the tip, so
    // the head points left.
    drawMark(-4, X, Y, Size, Colour, 340, 20);
}

void DrawArrowRight(std::int16_t X, std::int16_t Y, std::int32_t Colour, std::int16_t Size) {
    drawMark(-4, X, Y, Size, Colour, 160, 200);
}

void DrawArrowHeadAt(std::int16_t X, std::int16_t Y, float Angle, std::int32_t Colour,
                     std::int16_t Size) {
    // Angle is one edge of the 45 degree wedge, not the pointing direction: 157.5 gives a wedge up
    // to 202.5, centred on 180, and the head points right.
    DrawCircle(-4, X, Y, Size, Colour, vb::radiansFromDegrees(Angle),
               vb::radiansFromDegrees(Angle + 45), 0.0f);
}

void DrawPolarRadius(float Angle, std::int32_t Colour, std::int16_t Radius) {
    vb::PictureBox& picture = TargetPicture();
    // Each stroke moves the current point, so the start is saved, used for all the strokes and put
    // back at the end.
    const double cx = picture.CurrentX();
    const double cy = picture.CurrentY();
    const float length = vb::checkedInteger(std::int64_t{Radius} + 3);
    // The 21 strokes, 2 degrees apart, fan out to 20 degrees on either side of the reverse
    // direction. At Angle 0 they run left, so the head points right.
    for (int d = 160; d <= 200; d += 2) {
        const float theta = static_cast<float>(d) + Angle;
        picture.Line(at(cx, cy),
                     vb::Step(length * vb::cosDegrees(theta), -length * vb::sinDegrees(theta)),
                     vb::standardColour(Colour));
    }
    picture.SetCurrentX(cx);
    picture.SetCurrentY(cy);
}

void DrawPhasorArrowHead(std::int16_t TipX, std::int16_t TipY, float Angle, std::int16_t Length,
                         std::int32_t Colour) {
    std::int16_t a = 0;
    for (int i = 160; i <= 200; ++i) {
        vb::skipOnError([&] { a = vb::CInt(Angle + static_cast<float>(i)); });
        // A negative Length turns the phasor round, so its head has to turn by 180 degrees with
        // it.
        if (Length < 0)
            vb::skipOnError([&] { a = vb::checkedInteger(std::int64_t{a} + 180); });
        const auto dX = static_cast<float>(9 * vb::cosDegrees(a));
        // DrawLine multiplies by YScale, so dividing here keeps the strokes 9 picture units long
        // whatever their angle.
        const auto dY = static_cast<float>(-9 * vb::sinDegrees(a) / YScale);
        vb::skipOnError([&] { DrawLine(0, TipX, TipY, 0, dX, dY, Colour, QString()); });
    }
}

void DrawPhasor(std::int16_t Style, std::int16_t X, std::int16_t Y, std::int16_t Length,
                float Angle, std::int32_t Colour, std::int16_t Arrow) {
    const auto skip = [](auto&& step) { vb::skipOnError(step); };
    skip([&] { SetDrawColour(Colour); });
    // Dividing by YScale cancels DrawLine's stretching, so the phasor keeps its true length and
    // angle: Length 100 at 30 degrees gives dX 86.6 and a rise of 50 picture units.
    const float dY =
        static_cast<float>(vb::sinDegrees(Angle)) * static_cast<float>(Length) / YScale;
    const float dX = static_cast<float>(vb::cosDegrees(Angle)) * static_cast<float>(Length);
    skip([&] { DrawLine(Style, X, Y, 0, dX, -dY, Colour, QString()); });
    std::int16_t tx = 0;
    std::int16_t ty = 0;
    skip([&] { tx = vb::CInt(TargetPicture().CurrentX()); });
    skip([&] { ty = vb::CInt(TargetPicture().CurrentY()); });
    if (Arrow != 0) {
        // DrawPhasorArrowHead hands the tip to DrawLine, which adds XOffset and scales again, so
        // the picture position is first turned back into the caller's frame: CurrentX 120 with
        // XOffset 20 gives 100.
        skip([&] { tx = vb::CInt(TargetPicture().CurrentX() - XOffset); });
        skip([&] { ty = vb::CInt(TargetPicture().CurrentY() / YScale); });
        DrawPhasorArrowHead(tx, ty, Angle, Length, Colour);
    }
    skip([&] { TargetPicture().SetCurrentX(tx); });
    skip([&] { TargetPicture().SetCurrentY(ty / YScale); });
}
