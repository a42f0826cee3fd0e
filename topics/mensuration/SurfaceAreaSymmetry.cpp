// The surface area and symmetry topic window: its sub-topic table, the cone's limits, and the
// six figures.
#include "topics/mensuration/SurfaceAreaSymmetry.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/SurfaceAreaSymmetryNotes.h"
#include "topics/mensuration/area_calculations.h"
#include "topics/mensuration/mensuration_page_text.h"
#include "topics/mensuration/printed_number.h"
#include "topics/mensuration/surface_area_calculations.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The least half-width of the cone's rim that leaves room for its dimension arrow's letter.
constexpr float MinimumLabelledRadius = 8;

ValuePair magnitudeLengthPair(const QString& caption, float& variable) {
    return {
        .caption = caption, .quantity = Quantity::Length, .variable = variable, .magnitude = true};
}

void lineTo(float x1, float y1, float x2, float y2, std::int32_t colour, std::int16_t style = 0) {
    draw::line(style, x1, y1, -1, x2, y2, colour);
}

// A closed outline through the points in order and back to the first.
void closedOutline(std::initializer_list<QPoint> points, std::int32_t colour) {
    const QPoint* previous = points.end() - 1;
    for (const QPoint& point : points) {
        lineTo(static_cast<float>(previous->x()), static_cast<float>(previous->y()),
               static_cast<float>(point.x()), static_cast<float>(point.y()), colour);
        previous = &point;
    }
}

// Where the cone's net goes: the centre's y and the radius of a sector drawn `radius` long
// through `degrees`, and the y of the slant height's arrow, 10 under the sector's lowest
// stroke. The net sits on y 135 as the cone's own scale draws it, unless it would run into the
// example above (y 20) or its arrow into the results below (y 160): then it moves, and where
// even that leaves too little room (a sector reaching round below its centre) it is drawn
// smaller. Left and right it keeps clear of the texts and the cone by its centre at x 120 and
// its radius, never above 150.
struct NetPlace {
    float centreY = 135;
    float radius = 0;
    float arrowY = 145;
};
NetPlace netPlace(float radius, float degrees) {
    constexpr float Top = 20;
    constexpr float ArrowDrop = 10;
    constexpr float Bottom = 155 - ArrowDrop;
    const float up = degrees >= 90 ? 1 : vb::sinDegrees(degrees);
    const float down = degrees <= 180 ? 0 : degrees >= 270 ? 1 : vb::sinDegrees(degrees - 180);
    NetPlace place;
    // A sector of no angle is a line, which fits at any length.
    place.radius = up + down > 0 ? std::min(radius, (Bottom - Top) / (up + down)) : radius;
    place.centreY =
        std::min(std::max(place.centreY, Top + place.radius * up), Bottom - place.radius * down);
    place.arrowY = place.centreY + place.radius * down + ArrowDrop;
    return place;
}

// The drawing's current point in the caller's frame, rounded as the language stores it in a
// whole-number variable: the wire frames find their corners where their lines ended.
QPoint currentPoint() {
    const vb::PictureBox& picture = TargetPicture();
    return {vb::CInt(picture.CurrentX() - XOffset), vb::CInt(picture.CurrentY() / YScale)};
}

// One end (or a cross-section) of a tube: the outer and inner edge of its wall.
void DrawTubeEnd(std::int16_t x, std::int16_t y, std::int32_t colour) {
    draw::circle(0, x, y, 80, colour, 0, 0, 0.3f);
    draw::circle(0, x, y, 60, colour, 0, 0, 0.3f);
}

// The base corners of a wire-frame pyramid, as its lines reached them.
struct PyramidCorners {
    QPoint frontLeft;
    QPoint frontRight;
    QPoint backLeft;
    QPoint backRight;
};

// A grey wire-frame square pyramid with its apex at `apex`, seen obliquely: its depth runs up
// and to the right. Every edge is drawn, the hidden ones too.
PyramidCorners DrawPyramidFrame(QPoint apex) {
    const auto ax = static_cast<float>(apex.x());
    const auto ay = static_cast<float>(apex.y());
    PyramidCorners corners;
    draw::line(0, ax, ay, 0, -66, 75, Grey);
    corners.frontLeft = currentPoint();
    draw::line(-2, 0, 0, 0, 100, 0, Grey);
    corners.frontRight = currentPoint();
    draw::line(-3, 0, 0, 0, ax, ay, Grey);
    draw::line(0, static_cast<float>(corners.frontLeft.x()),
               static_cast<float>(corners.frontLeft.y()), 0, 33, -20, Grey);
    corners.backLeft = currentPoint();
    draw::line(-2, 0, 0, 0, 100, 0, Grey);
    corners.backRight = currentPoint();
    draw::line(-3, 0, 0, 0, static_cast<float>(corners.frontRight.x()),
               static_cast<float>(corners.frontLeft.y()), Grey);
    for (const QPoint& back : {corners.backLeft, corners.backRight})
        lineTo(ax, ay, static_cast<float>(back.x()), static_cast<float>(back.y()), Grey);
    // Both front corners lie on the front edge, both back corners on the back edge.
    corners.frontRight.setY(corners.frontLeft.y());
    corners.backRight.setY(corners.backLeft.y());
    return corners;
}

// The top face of a cube from its back-left corner `start`: the corners reached in turn.
void cubeFace(QPoint start, QPoint corners[3]) {
    const auto x = static_cast<float>(start.x());
    const auto y = static_cast<float>(start.y());
    draw::line(0, x, y, 0, 100, 0, Black);
    corners[0] = currentPoint();
    draw::line(-2, 0, 0, 0, -33, 20, Black);
    corners[1] = currentPoint();
    draw::line(-2, 0, 0, 0, -100, 0, Black);
    corners[2] = currentPoint();
    draw::line(-3, 0, 0, 0, x, y, Black);
}

// A black wire-frame cube whose top face has its back-left corner at `topBackLeft`.
void DrawCubeFrame(QPoint topBackLeft) {
    QPoint corners[3];
    cubeFace(topBackLeft, corners);
    for (const QPoint& top : {topBackLeft, corners[0], corners[1], corners[2]})
        draw::line(0, static_cast<float>(top.x()), static_cast<float>(top.y()), 0, 0, 75, Black);
    QPoint bottom[3];
    cubeFace(topBackLeft + QPoint(0, 75), bottom);
}

} // namespace

SurfaceAreaSymmetry::SurfaceAreaSymmetry()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("SURFACE AREA and SYMMETRY"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                            .triggers = 3,
                            .xOffset = 75}) {
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    ValuePair slantHeight =
        magnitudeLengthPair(QStringLiteral("Slant height"), values.ConeSlantHeight);
    slantHeight.limitByWindow = procedure(&SurfaceAreaSymmetry::limitSlantHeight);
    ValuePair coneDiameter = magnitudeLengthPair(QStringLiteral("Diameter"), values.Diameter);
    coneDiameter.limitByWindow = procedure(&SurfaceAreaSymmetry::limitDiameter);
    constexpr int FigureToolbar = PrintBit | CopyBit | NotesBit;
    setSubTopics({
        {.heading = QStringLiteral("Surface Area of a Cone."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawConeSurfaceArea),
         .values = {slantHeight, coneDiameter},
         .triggers = editorButton,
         .notes = SurfaceAreaSymmetryNotes::Cone},
        {.heading = QStringLiteral("Sphere Surface Area."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawSphereSurfaceArea),
         .values = {magnitudeLengthPair(QStringLiteral("Diameter"), values.Diameter)},
         .triggers = editorButton,
         .notes = SurfaceAreaSymmetryNotes::Sphere},
        {.heading = QStringLiteral("Lines of Symmetry."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawLinesOfSymmetry),
         .toolbar = FigureToolbar,
         .notes = SurfaceAreaSymmetryNotes::LinesOfSymmetry,
         .valuePanel = false},
        {.heading = QStringLiteral("Planes of Symmetry."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawPlanesOfSymmetry),
         .toolbar = FigureToolbar,
         .notes = SurfaceAreaSymmetryNotes::PlanesOfSymmetry,
         .valuePanel = false},
        {.heading = QStringLiteral("Pyramid."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawPyramidSymmetry),
         .toolbar = FigureToolbar,
         .notes = SurfaceAreaSymmetryNotes::Pyramid,
         .xOffset = 0,
         .valuePanel = false},
        {.heading = QStringLiteral("Cube."),
         .draw = procedure(&SurfaceAreaSymmetry::DrawCubeSymmetry),
         .toolbar = FigureToolbar,
         .notes = SurfaceAreaSymmetryNotes::Cube,
         .xOffset = 0,
         .valuePanel = false},
    });
}

// A cone's radius is never above its slant height: the net's sector then never passes 360°.
void SurfaceAreaSymmetry::limitDiameter(int index) {
    Q_UNUSED(index);
    LimitInput(values.Diameter, 2.0 * values.ConeSlantHeight, -1);
}

void SurfaceAreaSymmetry::limitSlantHeight(int index) {
    Q_UNUSED(index);
    LimitInput(values.ConeSlantHeight, values.Diameter / 2.0, 0);
}

void SurfaceAreaSymmetry::DrawConeSurfaceArea() {
    const float s = values.ConeSlantHeight;
    const MensurationConeSurface cone = mensurationConeSurface(values.Diameter, s);
    const float r = cone.radius;
    const auto a = float(cone.sectorAngle);
    // Above and left of the net, where no size of sector reaches.
    draw::text(-50, 30, QStringLiteral("Shape of cone"), plainText(LightBlue, 7));
    draw::text(-50, 40, QStringLiteral("when folded flat."), plainText(LightBlue, 7));
    boldLine(300, 20, QStringLiteral("Diameter = ") + FormatLength(values.Diameter), Magenta);
    boldLine(300, 35, QStringLiteral("Radius = ") + FormatLength(r), Red);
    boldLine(300, 50, QStringLiteral("Slant height = ") + FormatLength(s), Green);

    // Radius and slant height are drawn 150 units long together, whatever the values; a cone
    // with neither is left out.
    const float sum = std::fabs(r) + std::fabs(s);
    if (sum > 0) {
        const float k = 150 / sum;
        const float R = r * k;
        const float S = k * s;
        const float rim = 230 - S;
        draw::circle(0, 400, rim, R, Magenta, 0, 0, 0.25f);
        draw::line(2, 400 - R, rim, 0, 0, -R / 2, Grey);
        draw::line(2, 400 + R, rim, 0, 0, -R / 2, Grey);
        lineTo(400, 230, 400 - R, rim, LightBlue);
        lineTo(400, 230, 400 + R, rim, LightBlue);
        // A rim too narrow for the arrow and its letter goes without them.
        if (R >= MinimumLabelledRadius)
            draw::step(DrawHorizontalLabelArrow, 400 - R, rim - R / 2, vb::CInt(R - 1), Red,
                       QStringLiteral("d"), 1, 1);
        lineTo(395, 230, 395 - R, rim, Green);
        // The label ends just left of the green line, which it would otherwise cross.
        draw::textRight(vb::CInt(390 - 0.6 * R), vb::CInt(230 - 0.6 * S),
                        QStringLiteral("slant height"), plainText(Green));

        // The net: the curved surface laid flat is a sector of the slant height's radius through
        // the angle a, anticlockwise from the horizontal radius.
        const NetPlace net = netPlace(S, a);
        const float N = net.radius;
        const float y = net.centreY;
        draw::line(0, 120, y, 0, N, 0, LightBlue);
        // The arc starts a hair past 0°, its negative start drawing the first radius. A sector
        // narrower than that is its radius alone: the arc would run the whole way round.
        constexpr float ArcStartDegrees = 0.0001f;
        if (a > ArcStartDegrees)
            draw::circle(0, 120, y, N, LightBlue, -vb::radiansFromDegrees(ArcStartDegrees),
                         -vb::radiansFromDegrees(a));
        if (a > 1)
            draw::circle(0, 120, y, 0.3f * N, LightRed, vb::radiansFromDegrees(1),
                         vb::radiansFromDegrees(a));
        // A sector reaching round below its first radius has its arrow under it, the radius's
        // ends brought down to it.
        if (net.arrowY > y + 10) {
            draw::line(2, 120, y, 0, 0, net.arrowY - y, Grey);
            draw::line(2, 120 + N, y, 0, 0, net.arrowY - y, Grey);
        }
        draw::step(DrawHorizontalLabelArrow, 120.0f, net.arrowY, vb::CInt(N / 2), Green,
                   FormatLength(s), 1, 1);
    }

    boldLine(-25, 160, QStringLiteral("Sector angle = ") + FormatAngle(a), LightRed);
    boldLine(-25, 180, QStringLiteral("Curved Surface Area = ") + FormatArea(cone.curvedArea),
             LightBlue);
    boldLine(-25, 200, QStringLiteral("base area = ") + FormatArea(cone.baseArea), Magenta);
    boldLine(-25, 220, QStringLiteral("Total Surface Area = ") + FormatArea(cone.totalArea), Blue);

    draw::fraction(-25, 250, QStringLiteral("Sector angle ") + AngleSign, QStringLiteral("Radius"),
                   QStringLiteral("Slant height"), boldText(LightRed));
    // At x 150, unless a wider font has taken the fraction past it.
    boldLine(std::max<std::int16_t>(150, draw::afterLast(10)), 250,
             QStringLiteral(" ") + Times + QStringLiteral(" 360"), LightRed);
    boldLine(-25, 300,
             QStringLiteral("Curved Surface Area = ") + PrintedPi + u' ' + Times +
                 QStringLiteral(" Radius ") + Times + QStringLiteral(" Slant height"),
             LightBlue);
    boldLine(-25, 275,
             QStringLiteral("Area of Base = ") + PrintedPi + u' ' + Times + QStringLiteral(" r") +
                 Squared,
             Magenta);

    // Far enough left that a scaled-up text still ends inside the picture.
    greyHeading(460, 240, QStringLiteral("Example."));
    greyLine(460, 260, QStringLiteral("slant height (a) = 13cm"));
    greyLine(460, 275, QStringLiteral("diameter (d) = 7cm"));
    greyLine(460, 290, PiForTheEditor);
    greyHeading(-60, 10, QStringLiteral("Equation Editor."));
    greyLine(50, 10,
             QStringLiteral("(c ") + Times + QStringLiteral(" (d / 2)^2) + (c ") + Times +
                 QStringLiteral(" (d / 2) ") + Times + QStringLiteral(" a)"));

    useCalcbox();
    const QList<WorkedLine> working = mensurationConeSurfaceWorking(values.Diameter, s);
    draw::workedLines(10, 15, working, CalculationText);
}

void SurfaceAreaSymmetry::DrawSphereSurfaceArea() {
    const float d = values.Diameter;
    boldLine(20, 40, QStringLiteral("Sphere diameter = ") + FormatLength(d), Magenta);
    boldLine(20, 70, QStringLiteral("Sphere radius = ") + FormatLength(d / 2), Green);
    boldLine(20, 100, QStringLiteral("Surface Area = ") + FormatArea(mensurationSphereSurface(d)),
             Blue);

    // The sphere is drawn the same size whatever its diameter.
    vb::PictureBox& picture = TargetPicture();
    // A standard colour and a named style: neither step can fail.
    picture.SetFillColor(vb::standardColour(LightCyan));
    picture.SetFillStyle(vb::FillStyle::Solid);
    draw::circle(0, 400, 135, 75, LightCyan);
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
    // The equator: its back half dashed, in short arcs (none may start at exactly 0, which
    // would draw the whole ellipse), its front half whole.
    for (int start = 0; start <= 180; start += 15) {
        const float from = start == 0 ? 0.0001f : static_cast<float>(start);
        draw::circle(0, 400, 135, 75, LightBlue, vb::radiansFromDegrees(from),
                     vb::radiansFromDegrees(start + 5), 0.25f);
    }
    draw::circle(0, 400, 135, 75, LightBlue, vb::radiansFromDegrees(180),
                 vb::radiansFromDegrees(360), 0.25f);
    draw::step(DrawPhasor, 0, vb::CInt(400), vb::CInt(135), vb::CInt(75), 45.0f, Red, 1);
    // The label stands above the middle of the radius, inside the sphere: the tip lies on the
    // sphere's edge, where a label beside it would reach over the outline, and the diameter's
    // line runs close beside it. The phasor leaves its tip's y divided by the vertical scale
    // once more.
    const double middleX = (400 + picture.CurrentX()) / 2;
    const double middleY = (135 + picture.CurrentY() * YScale) / 2;
    draw::textRight(vb::CInt(middleX - 4), vb::CInt(middleY - 14), QStringLiteral("Radius."),
                    plainText(Green));

    // The diameter's arrow and its two lines widen with the text.
    const auto widen = static_cast<float>(2 * FontStep);
    draw::step(DrawHorizontalLabelArrow, 325 - widen, 41.25f, vb::CInt(75 + widen), Red,
               QStringLiteral("d"), 1, 1);
    draw::line(0, 325 - widen, 135, 0, 0, -93.75f, Magenta);
    draw::line(0, 475 + widen, 135, 0, 0, -93.75f, Magenta);

    boldLine(20, 290,
             QStringLiteral("Surface Area = 4 ") + Times + u' ' + PrintedPi + u' ' + Times +
                 QStringLiteral(" r") + Squared,
             Blue);

    greyHeading(-60, 155, QStringLiteral("Example."));
    greyLine(-60, 175, QStringLiteral("diameter (d) = 12.5cm"));
    greyLine(-60, 190, PiForTheEditor);
    greyHeading(-60, 210, QStringLiteral("Equation Editor."));
    greyLine(-60, 230,
             QStringLiteral("4 ") + Times + QStringLiteral(" c ") + Times +
                 QStringLiteral(" (d / 2)^2"));

    useCalcbox();
    draw::workedLine(10, 25, mensurationSphereSurfaceWorking(d), CalculationText);
}

void SurfaceAreaSymmetry::DrawLinesOfSymmetry() {
    // A flat outline, symmetrical about the horizontal axis through y 95.
    label(12, 90, QStringLiteral("X"), Blue);
    label(240, 90, QStringLiteral("X"), Blue);
    draw::macro(50, 95, QStringLiteral("c2 M-10,-30 M+100,20 U50 R60 D50 R10 D10 "));
    draw::macro(50, 95, QStringLiteral("c2 M-10,+30 M+100,-20 D50 R60 U50 R10 U10"));
    label(100, 25, QStringLiteral("Y"), Red);
    label(100, 145, QStringLiteral("Y'"), Red);
    lineTo(30, 95, 230, 95, Grey, 2);

    // A rectangle with a disc painted over it, both centred on (430, 140).
    draw::line(0, 400, 70, -1, 460, 210, LightGreen, QStringLiteral("BF"));
    vb::PictureBox& picture = TargetPicture();
    // A standard colour and a named style: neither step can fail.
    picture.SetFillColor(vb::standardColour(LightRed));
    picture.SetFillStyle(vb::FillStyle::Solid);
    draw::circle(0, 430, 140, 50, LightRed);
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
    label(312, 135, QStringLiteral("X"), Magenta);
    label(540, 135, QStringLiteral("X"), Magenta);
    label(380, 70, QStringLiteral("Y"), Brown);
    label(380, 190, QStringLiteral("Y'"), Brown);
    lineTo(330, 140, 530, 140, Grey, 3);

    label(20, 240, QStringLiteral("A two dimensional shape where one half"), Magenta);
    label(20, 260, QStringLiteral("is exactly mirrored on the other side"), Magenta);
    label(20, 280, QStringLiteral("of the line of symmetry X - X."), Magenta);
    label(20, 300, QStringLiteral("Y' is the mirror image of Y."), Magenta);
}

void SurfaceAreaSymmetry::DrawPlanesOfSymmetry() {
    // An upright tube cut by a horizontal plane half-way up.
    draw::circle(2, 125, 100, 80, LightMagenta, 0, 0, 0.3f);
    draw::circle(2, 125, 100, 60, LightMagenta, 0, 0, 0.3f);
    draw::step(DrawTubeEnd, 125, 50, Black);
    draw::step(DrawTubeEnd, 125, 150, Black);
    for (const float x : {65.0f, 45.0f, 185.0f, 205.0f})
        lineTo(x, 50, x, 150, Black);
    label(30, 60, QStringLiteral("A"), Blue, 10);
    label(210, 130, QStringLiteral("B"), Blue, 10);

    // The same tube cut by a vertical plane through its axis, seen at a slant: the cut faces of
    // its wall are dotted.
    draw::step(DrawTubeEnd, 385, 50, Black);
    draw::step(DrawTubeEnd, 385, 150, Black);
    draw::line(2, 350, 62, 0, 0, 100, LightRed);
    draw::line(2, 340, 67, 0, 0, 100, LightRed);
    lineTo(350, 62, 340, 70, LightRed, 2);
    lineTo(350, 162, 340, 170, LightRed, 2);
    draw::line(2, 420, 37, 0, 0, 100, LightRed);
    draw::line(2, 430, 32, 0, 0, 100, LightRed);
    lineTo(420, 37, 430, 32, LightRed, 2);
    lineTo(420, 137, 430, 132, LightRed, 2);
    draw::line(0, 305, 50, 0, 0, 100, Black);
    draw::line(0, 465, 50, 0, 0, 100, Black);
    label(350, 40, QStringLiteral("A"), Blue, 10);
    label(400, 145, QStringLiteral("B"), Blue, 10);

    label(20, 260, QStringLiteral("A three dimensional shape where one half of the object"),
          LightRed);
    label(20, 280, QStringLiteral("is exactly the same as the other half."), LightRed);
}

void SurfaceAreaSymmetry::DrawPyramidSymmetry() {
    struct Cut {
        QPoint apex;
        std::int32_t colour;
        QPoint a, b; // where "A" and "B" stand
    };
    const auto halves = [](const Cut& cut, QPoint first, QPoint second) {
        closedOutline({cut.apex, first, second}, cut.colour);
        draw::text(static_cast<std::int16_t>(cut.a.x()), static_cast<std::int16_t>(cut.a.y()),
                   QStringLiteral("A"), plainText(cut.colour));
        draw::text(static_cast<std::int16_t>(cut.b.x()), static_cast<std::int16_t>(cut.b.y()),
                   QStringLiteral("B"), plainText(cut.colour));
    };

    // A corner the frame could not reach keeps the previous pyramid's value.
    PyramidCorners c;
    const auto frame = [&c](QPoint apex) { vb::skipOnError([&] { c = DrawPyramidFrame(apex); }); };

    // Through the middles of the front and back edges.
    const Cut first{{190, 80}, Magenta, {160, 140}, {202, 140}};
    frame(first.apex);
    halves(first, c.frontLeft + QPoint(50, 0), c.backLeft + QPoint(50, 0));
    // Through the back-left and front-right corners.
    const Cut second{{290, 165}, LightBlue, {260, 225}, {320, 205}};
    frame(second.apex);
    halves(second, c.backLeft, c.frontRight);
    // Through the front-left and back-right corners.
    const Cut third{{380, 70}, Green, {395, 134}, {340, 95}};
    frame(third.apex);
    halves(third, c.frontLeft, c.backRight);
    // Through the middles of the left and right base edges.
    const Cut fourth{{450, 210}, LightRed, {420, 275}, {490, 250}};
    frame(fourth.apex);
    const QPoint middleLeft = c.frontLeft + QPoint(17, -10);
    halves(fourth, middleLeft, middleLeft + QPoint(100, 0));

    // The explanation stands above the pyramids: at this vertical scale the room under the
    // lowest one is too small for three lines.
    label(20, 5, QStringLiteral("A three dimensional shape where line of cut produces"), Red);
    label(20, 20, QStringLiteral("two objects with exactly the same shape."), Red);
    label(20, 35,
          QStringLiteral("With this complex object there is more than one plane of symmetry."),
          Red);
}

void SurfaceAreaSymmetry::DrawCubeSymmetry() {
    struct Cut {
        QPoint at; // the top face's back-left corner
        std::int32_t colour;
        QPoint plane[4]; // the plane's corners, from `at`
        QPoint a, b;     // where "A" and "B" stand
    };
    const Cut cuts[] = {
        // Diagonal, through the back-left and front-right vertical edges.
        {{140, 90}, LightRed, {{0, 0}, {67, 20}, {67, 95}, {0, 75}}, {120, 160}, {220, 130}},
        // The other diagonal, through the front-left and back-right vertical edges.
        {{295, 45}, Magenta, {{-33, 20}, {100, 0}, {100, 75}, {-33, 95}}, {300, 47}, {335, 130}},
        // Upright, through the middles of the front and back edges: left and right halves.
        {{260, 215}, Red, {{50, 0}, {50, 75}, {17, 95}, {17, 20}}, {250, 260}, {330, 260}},
        // Upright, through the middles of the side edges: front and back halves.
        {{475, 95}, Green, {{-17, 10}, {83, 10}, {83, 85}, {-17, 85}}, {510, 95}, {500, 180}},
        // Level, half-way up.
        {{525, 240}, Brown, {{0, 38}, {100, 38}, {67, 58}, {-33, 58}}, {550, 263}, {570, 303}},
    };
    for (const Cut& cut : cuts) {
        vb::skipOnError([&] { DrawCubeFrame(cut.at); });
        closedOutline({cut.at + cut.plane[0], cut.at + cut.plane[1], cut.at + cut.plane[2],
                       cut.at + cut.plane[3]},
                      cut.colour);
        draw::text(static_cast<std::int16_t>(cut.a.x()), static_cast<std::int16_t>(cut.a.y()),
                   QStringLiteral("A"), plainText(cut.colour));
        draw::text(static_cast<std::int16_t>(cut.b.x()), static_cast<std::int16_t>(cut.b.y()),
                   QStringLiteral("B"), plainText(cut.colour));
    }

    // The explanation stands above the cubes, left of the highest one: at this vertical scale
    // the lowest cube leaves no room under it.
    label(20, 5, QStringLiteral("A three dimensional object where one half is"), Blue);
    label(20, 20, QStringLiteral("exactly the same size and shape as the other."), Blue);
}

KORVANE_WINDOW_FACTORY(SurfaceAreaSymmetry)
