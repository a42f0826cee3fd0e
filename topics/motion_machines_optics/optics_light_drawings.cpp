// The optics drawings of light propagation, radiation, reflection and the plane mirror.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Optics.h"
#include "topics/motion_machines_optics/optics_calculations.h"
#include "topics/motion_machines_optics/optics_drawing.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

using namespace optics_drawing;

namespace {

std::int32_t colourOf(const OpticsRgb& rgb) {
    return vb::rgb(rgb.red, rgb.green, rgb.blue);
}

// A pinhole card: its outline from (x, y) and its hole.
void drawCard(std::int16_t x, std::int16_t y) {
    draw::macro(x, y, QStringLiteral("c7 m50,-20 d60 m-50,20 u60"));
    // The hole is at the card's middle. The cards at (150, 100), (250, 150) and (350, 200) thus
    // have holes at (175, 120), (275, 170) and (375, 220), in one line with the lamp at (75, 70).
    draw::circle(-2, x + 25, y + 20, 4, ButtonFace, 0, 0, 1.5f);
}

// The scale runs from 1000 nm at x 39 down to 300 nm at x 669, 9 units for every 10 nm. The band
// table below holds plain picture positions, so a change to this spacing means working out its x
// values and half lengths anew.
void drawWavelengthScale() {
    for (int k = 1; k <= 71; ++k) {
        const auto x = static_cast<std::int16_t>(30 + 9 * k);
        draw::line(0, x, 360, 0, 0, -5, White);
        // Every tenth tick, starting with the first, is a round hundred and gets the longer stroke
        // and its number.
        if ((k - 1) % 10 == 0) {
            draw::line(0, x, 360, 0, 0, 15, White);
            draw::textCentred(x, 375, NumText(1010 - 10 * k), plainText(White));
        }
    }
    draw::step(DrawHorizontalLabelArrow, 240.0f, 310.0f, std::int16_t{185}, White,
               QStringLiteral("The normal humanly visible range of light."), std::int16_t{-1},
               std::int16_t{-1});
    draw::text(285, 390, QStringLiteral("Wavelength in nanometres."), plainText(White));
    struct Band {
        float x;
        float y;
        std::int16_t halfLength;
        std::int32_t colour;
        const char* label;
    };
    // Each x is a band's left end and its width is twice halfLength: red runs from 244 to 352,
    // about 772 to 652 nm. Yellow, from 400 to 450, overlaps both neighbours, so it has a row of
    // its own at y 327.
    const Band bands[] = {
        {35, 340, 102, Red, "Infra-red"},
        {244, 340, 54, LightRed, "Red"},
        {354, 340, 29, vb::rgb(255, 128, 0), "Orange"},
        {400, 327, 25, Yellow, "Yellow"},
        {440, 340, 25, LightGreen, "Green"},
        {493, 340, 29, LightBlue, "Blue"},
        {554, 340, 32, Magenta, "Violet"},
        {622, 340, 40, vb::rgb(192, 192, 255), "Ultra-violet"},
    };
    for (const Band& band : bands)
        draw::step(DrawHorizontalLabelArrow, band.x, band.y, band.halfLength, band.colour,
                   QString::fromUtf8(band.label), std::int16_t{-1}, std::int16_t{-1});
}

void drawBeams() {
    for (int k = 1; k <= 5; ++k) {
        const auto y = static_cast<std::int16_t>(30 + 10 * k);
        draw::line(0, 500, y, 0, 150, 0, White);
        draw::step(DrawArrowRight, std::int16_t{580}, y, White, std::int16_t{5});
    }
    draw::text(510, 90, QStringLiteral("Parallel beam (sunlight)."), plainText(White));
    draw::text(440, 33, QStringLiteral("Individual"), plainText(Grey));
    draw::text(440, 53, QStringLiteral("rays"), plainText(Grey));
    draw::text(440, 73, QStringLiteral("of light"), plainText(Grey));
    // Here the starts vary and the end is fixed, so the rays close in on (650, 150). The next loop
    // fixes the start and varies the ends, which spreads them.
    for (int y = 130; y <= 170; y += 10)
        draw::line(0, 500, static_cast<float>(y), -1, 650, 150, White);
    draw::text(500, 180, QStringLiteral("Convergent beam (focused)."), plainText(White));
    for (int y = 230; y <= 270; y += 10)
        draw::line(0, 500, 250, -1, 650, static_cast<float>(y), White);
    draw::text(480, 280, QStringLiteral("Divergent beam (lamp as point source)."),
               plainText(White));
}

} // namespace

// Shows that light travels straight: with the three holes in line the ray passes them all, and
// with ActionToggle at -1 the middle card is moved out of line and stops it. The scene is drawn
// from back to front, the source and ray after the cards.
void Optics::DrawLightPropagation() {
    const std::int32_t lamp = LampColour;
    drawCard(150, 100);
    std::int16_t shift = 0;
    float rayLength = 420;
    // The middle card moves 10 right and 10 up, taking its hole to (285, 160). The ray is cut to
    // 220, just short of the roughly 224 units from the lamp to (275, 170), where the spot of
    // light is drawn on the card.
    if (ActionToggle == -1) {
        shift = 10;
        rayLength = 220;
        draw::circle(-2, 275, 170, 8, lamp, 0, 0, 1.5f);
    }
    drawCard(static_cast<std::int16_t>(250 + shift), static_cast<std::int16_t>(150 - shift));
    drawCard(350, 200);
    draw::step(&Optics::DrawLightSource, this, 75.0f, 70.0f, lamp);
    // 333.5 degrees is 26.5 below the horizontal, a slope of about one down for two across, which
    // is the line of the holes. Moving the lamp or a card needs this angle changed too.
    ray(QPoint(75, 70), rayLength, 333.5f, lamp, true);
    draw::text(175, 160, QStringLiteral("Ray of light"), plainText(lamp));
    drawBeams();
    drawWavelengthScale();
    useCalcbox();
}

// Draws the sun and a lamp on the left and the two colour mixing figures on the right. The slider
// affects the lamp alone, through one filament colour shared by its rays, its coil and its wires.
// The mixing figures change the picture's draw mode, so the order of the steps in that part
// matters.
void Optics::DrawRadiation() {
    // The sun.
    const QPoint sun(250, 75);
    for (int k = 1; k <= 16; ++k)
        ray(sun, 25, 22.5f * static_cast<float>(k), Yellow, true);
    // These eight longer rays fall on every second direction of the sixteen above, so long and
    // short rays alternate around the sun.
    for (int k = 1; k <= 8; ++k)
        ray(sun, 30, 45.0f * static_cast<float>(k), Yellow);
    draw::circle(-2, 250, 75, 20, Yellow);
    draw::text(205, 125, QStringLiteral("Natural daylight"), plainText(White));
    draw::text(155, 20, QStringLiteral("The sun radiates both heat and light."),
               plainText(LightGreen));

    // The lamp, its filament glowing in the colour of its temperature.
    const std::int32_t filament = colourOf(opticsFilamentColour(useSlider(*Slider1)));
    const QPoint lamp(116, 255);
    for (int k = 1; k <= 16; ++k)
        ray(lamp, 100, 22.5f * static_cast<float>(k), filament, false, 3);
    // The rays start at the lamp's centre, so the bulb is drawn over them, and the coil and wires
    // must come after it to be seen inside the glass.
    draw::circle(-2, 116, 255, 35, Black);
    draw::circle(0, 101, 250, 8, filament, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180),
                 1.2f);
    for (const float x : {108.0f, 116.0f, 124.0f})
        draw::circle(0, x, 250, 8, filament, 0, 0, 1.2f);
    draw::circle(0, 131, 250, 8, filament, vb::radiansFromDegrees(1), vb::radiansFromDegrees(180),
                 1.2f);
    // The wires start at (94, 249), run down to y 314, cross 24 to the right without drawing and
    // come up to (138, 249). Both ends are within a unit of the coil's outer ends at 93 and 139,
    // so coil and wires must be moved together.
    draw::macro(94, 249,
                QStringLiteral("c") + NumText(filament) +
                    QStringLiteral(" d15 m+10,+10 d40 br24 u40 m+10,-10 u15"));
    draw::circle(0, 116, 255, 35, White);
    // The cap comes after the glass and the wires because it covers the bottom of both: the glass
    // reaches y 290 and the wires y 314, while the cap starts at 285.
    draw::line(0, 95, 285, -1, 135, 335, ButtonFace, QStringLiteral("BF"));
    draw::dot(114, 325, Black);
    draw::line(0, 104, 338, -1, 124, 348, ButtonFace, QStringLiteral("BF"));

    draw::text(25, 140, QStringLiteral("Artificial Light"), plainText(White));
    draw::text(225, 220, QStringLiteral("Heat is wasted energy"), plainText(LightCyan));
    draw::text(225, 235, QStringLiteral("for lighting purposes."), plainText(LightCyan));
    draw::text(195, 365, QStringLiteral("Change filament"), plainText(White));
    draw::text(205, 380, QStringLiteral("temperature."), plainText(White));
    draw::text(450, 10, QStringLiteral("Additive and Subtractive Colour Mixing."),
               boldUnderlinedText(White));

    // Light adds: each pixel becomes the picture OR the pen.
    const std::int32_t red = vb::rgb(255, 0, 0);
    const std::int32_t green = vb::rgb(0, 255, 0);
    const std::int32_t blue = vb::rgb(0, 0, 255);
    // In this mode the order of the discs does not matter: red over blue gives magenta, and the
    // part shared by all three becomes white. A failure to set the mode is skipped and the drawing
    // goes on.
    vb::skipOnError([this] { Picture1->SetDrawMode(static_cast<int>(vb::DrawMode::MergePen)); });
    draw::circle(-2, 520, 130, 50, red);
    draw::circle(-2, 590, 130, 50, blue);
    draw::circle(-2, 555, 85, 50, green);
    draw::text(490, 190, QStringLiteral("Result of additive mixing."), plainText(White));
    // The white ground for the second figure can be laid while the OR mode is still on, since
    // white OR any colour is white. It must be there before the mode changes, because the next
    // discs can only take away from what they find.
    draw::line(0, 460, 215, -1, 650, 380, White, QStringLiteral("BF"));
    // Pigments take away: each pixel becomes the picture AND NOT the pen.
    vb::skipOnError([this] { Picture1->SetDrawMode(static_cast<int>(vb::DrawMode::MaskNotPen)); });
    // On white, the red disc leaves cyan, the blue one yellow and the green one magenta. Where red
    // and blue overlap green remains, and where all three do, black.
    draw::circle(-2, 520, 320, 50, red);
    draw::circle(-2, 590, 320, 50, blue);
    draw::circle(-2, 555, 275, 50, green);
    draw::text(475, 385, QStringLiteral("Result of subtractive mixing."), plainText(White));
    // The mode belongs to the picture and outlasts this method's drawing steps, so it is put back
    // to plain copying; otherwise later shapes would go on being mixed with what lies under them.
    vb::skipOnError([this] { Picture1->SetDrawMode(static_cast<int>(vb::DrawMode::CopyPen)); });
    useCalcbox();
}

// Draws the law of reflection about a normal at x 300, with a periscope as its use. Both ray ends
// are worked out before any name is printed, because the gap between them decides whether names
// and angle signs stand between the rays or outside them.
void Optics::DrawReflection() {
    const QPoint incidence(300, 250);
    const float angle = values.IncidentAngle;
    draw::line(0, 150, 250, -1, 450, 250, Grey);
    draw::text(200, 270, QStringLiteral("Highly polished, smooth, flat surface."),
               plainText(White));
    for (int x = 150; x <= 450; x += 10)
        draw::line(0, static_cast<float>(x), 251, 0, -2, 10, Cyan);
    draw::line(3, 300, 250, -1, 300, 80, LightMagenta);
    draw::text(279, 67, QStringLiteral("Normal"), plainText(LightMagenta));

    // Directions count anticlockwise from the right, so the normal is at 90 and the rays lie on
    // either side: an angle of 30 gives 120 here and 60 for the reflected ray. Rounding halves to
    // even keeps the two symmetrical: 30.5 gives 120 and 60 as well.
    const std::int16_t incident = whole(angle + 90);
    const QPoint source =
        pointFrom(incidence, float(lightSourceDistance(double(incident))), incident);
    draw::step(&Optics::DrawLightSource, this, static_cast<float>(source.x()),
               static_cast<float>(source.y()), Yellow);
    const QPoint incidentEnd = ray(incidence, 150, incident, Yellow);
    const std::int16_t reflected = whole(90 - angle);
    // Only the position is needed yet; the ray itself is drawn further down. It is taken from the
    // same length and point as the incident ray, so the ends are level and about 300 times the
    // sine of the angle apart: 150 at 30 degrees.
    const QPoint reflectedEnd = pointFrom(incidence, 150, reflected);
    // Rays close to the normal end too near each other for both names above them: each name
    // then stands on the far side of its own ray.
    const QString incidentName = QStringLiteral("Incident ray");
    const bool raysClose =
        reflectedEnd.x() - incidentEnd.x() < RichTextWidth(incidentName, 8, 0) + 6;
    const auto nameY = static_cast<std::int16_t>(incidentEnd.y() - 15);
    if (raysClose)
        draw::textRight(static_cast<std::int16_t>(incidentEnd.x() - 6), nameY, incidentName,
                        plainText(Yellow));
    else
        draw::text(static_cast<std::int16_t>(incidentEnd.x() - 40), nameY, incidentName,
                   plainText(Yellow));
    const QPoint head = pointFrom(incidence, 50, incident);
    draw::step(DrawArrowHeadAt, static_cast<std::int16_t>(head.x()),
               static_cast<std::int16_t>(head.y()), static_cast<float>(incident - 23), Yellow,
               std::int16_t{7});
    // Half the angle puts the sign on the bisector between normal and ray, 20 units out.
    const QPoint mark = pointFrom(incidence, 20, whole(angle / 2 + 90));
    // Close rays leave no room for the signs between them: each stands outside its own ray,
    // the rays' spread measured at the signs' top row.
    const double raySpread =
        (250 - (mark.y() - 15)) * vb::sinDegrees(angle) / vb::cosDegrees(angle);
    // raySpread is the height of the signs' top row above the surface times the tangent of the
    // angle. At 10 degrees the row is about 35 up and the ray about 6 from the normal, so the sign
    // ends 3 further left than that.
    if (raysClose)
        draw::textRight(vb::CInt(300 - raySpread - 3), static_cast<std::int16_t>(mark.y() - 15),
                        AngleSign, plainText(Yellow));
    else
        draw::text(static_cast<std::int16_t>(mark.x() - 5),
                   static_cast<std::int16_t>(mark.y() - 15), AngleSign, plainText(Yellow));
    // Arcs run anticlockwise from the first angle to the second. On this side the normal comes
    // first; for the reflected ray's arc the order is turned round, from the ray to the normal.
    draw::circle(0, 300, 250, 35, Yellow, vb::radiansFromDegrees(90),
                 vb::radiansFromDegrees(incident));

    ray(incidence, 150, reflected, LightCyan, true);
    draw::text(static_cast<std::int16_t>(raysClose ? reflectedEnd.x() + 6 : reflectedEnd.x() - 40),
               static_cast<std::int16_t>(reflectedEnd.y() - 15), QStringLiteral("Reflected ray"),
               plainText(LightCyan));
    const QPoint reflectedMark = pointFrom(incidence, 20, whole(90 - angle / 2));
    draw::text(raysClose ? vb::CInt(300 + raySpread + 3)
                         : static_cast<std::int16_t>(reflectedMark.x() - 3),
               static_cast<std::int16_t>(reflectedMark.y() - 15), AngleSign + QLatin1Char('\''),
               plainText(LightCyan));

    // The periscope.
    draw::line(0, 595, 215, -1, 632, 357, Cyan, QStringLiteral("BF"));
    // The outline leaves two openings where the pen moves without drawing: on the right from y 230
    // to 250 and on the left from y 323 to 343. The light path must pass through these.
    draw::macro(595, 215, QStringLiteral("c14 r37 d15 bd20 d108 l37 u15 bu20 u108"));
    draw::circle(0, 300, 250, 35, LightCyan, vb::radiansFromDegrees(reflected),
                 vb::radiansFromDegrees(90));
    // The two mirrors are strokes 40 long at 45 degrees, one at each bend of the light path.
    ray(QPoint(600, 350), 40, 45, White);
    ray(QPoint(600, 250), 40, 45, White);
    // The light enters through the left opening at y 335, turns up at x 612, turns again at y 240
    // and leaves through the right opening. The three arrowheads below sit on these stretches and
    // have to follow any change to them.
    draw::macro(562, 335, QStringLiteral("c10 r50 u95 r30"));
    draw::step(DrawArrowRight, std::int16_t{582}, std::int16_t{335}, LightGreen, std::int16_t{6});
    draw::step(DrawArrowRight, std::int16_t{642}, std::int16_t{240}, LightGreen, std::int16_t{6});
    draw::step(DrawArrowUp, std::int16_t{612}, std::int16_t{290}, LightGreen, std::int16_t{8});
    draw::text(580, 362, QStringLiteral("Periscope."), plainText(LightGreen));
    draw::text(180, 340,
               QStringLiteral("Angle of reflection ") + AngleSign +
                   QStringLiteral("' = Angle of incidence ") + AngleSign,
               plainText(White));
    useCalcbox();
}

// One ray from the object's point to the mirror, reflected towards the observer, and traced
// back to the image; returns the reflected ray's end.
QPoint Optics::drawMirrorRay(QPoint mirrorPoint, QPoint object, QPoint image, float angle,
                             float length, std::int32_t colour) {
    draw::line(0, static_cast<float>(mirrorPoint.x()), static_cast<float>(mirrorPoint.y()), -1,
               static_cast<float>(object.x()), static_cast<float>(object.y()), colour);
    // The angle is given as degrees below the horizontal, while ray counts upwards, hence the
    // minus. A length outside the 16-bit range becomes 0 through whole.
    const QPoint end = ray(mirrorPoint, static_cast<float>(whole(length)), -angle, colour, true);
    // The image is as far behind the mirror as the object is in front, so this line has the slope
    // of the reflected ray and continues it straight back.
    draw::line(2, static_cast<float>(mirrorPoint.x()), static_cast<float>(mirrorPoint.y()), -1,
               static_cast<float>(image.x()), static_cast<float>(image.y()), colour);
    return end;
}

namespace {

// Whether a straight line runs into or through a box.
bool lineMeetsBox(const QLineF& line, const QRectF& box) {
    // A line lying wholly within the box crosses none of its sides, so the end points are tested
    // first.
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    return std::any_of(std::begin(sides), std::end(sides), [&](const QLineF& side) {
        // Only a crossing within both pieces counts; an unbounded one would lie on their
        // extensions, where nothing is drawn.
        return line.intersects(side) == QLineF::BoundedIntersection;
    });
}

// The room kept under a reflected ray's arrowhead for its label.
constexpr int RoomUnderTip = 25;

// How long a reflected ray leaving the mirror at `from` and `angle` degrees below the
// horizontal is drawn: `wanted`, or as long as keeps its arrowhead and a row under it inside
// the picture.
float reflectedLengthFrom(QPoint from, float angle, float wanted) {
    const double fall = vb::sinDegrees(angle);
    // A level or rising ray does not come nearer the bottom edge, and the division below needs a
    // fall above 0.
    if (fall <= 0)
        return wanted;
    // The free height divided by the fall per unit of length gives the longest ray that fits: 150
    // units of height at 30 degrees allow 300. A start already below the limit gives a negative
    // room, which the next line turns into 0.
    const double room = (draw::bottomEdge() - RoomUnderTip - from.y()) / fall;
    return static_cast<float>(std::max(0.0, std::min(double(wanted), room)));
}

// Where a reflected ray's label stands: beside its arrowhead, from (x, y), or, where the right
// edge leaves no room there, under the arrowhead, clear of the ray coming down to it.
QPoint reflectedLabelAt(QPoint tip, int y, const QString& text, TextStyle style) {
    constexpr int Gap = 10;
    if (tip.x() + Gap + draw::textWidth(text, style) <= draw::rightEdge() - 2)
        return {tip.x() + Gap, y};
    // The row asked for is kept if it is already lower than 8 under the tip, as it can be for a
    // second label placed below the first. labelInside then shifts the text left as far as the
    // edge needs.
    return labelInside(tip.x(), std::max(y, tip.y() + 8), text, style);
}

} // namespace

// Draws the object, its image and two rays by way of the mirror at x 350. With ActionToggle at 0
// the rays get labels, angle marks and the spacing between them; otherwise a second ball gets two
// rays of its own. The first ray's label is settled before the second ray is handled, since the
// second label may depend on it.
void Optics::DrawPlaneMirrorImage() {
    const OpticsMirror mirror = opticsMirror(useSlider(*Slider1), Slider2->Value());
    const float d = mirror.distance;
    const float e = mirror.spacing;
    const bool simple = ActionToggle == 0;
    // Slider2 is read above in either case, as its spacing also separates the rays of the complex
    // object; just this call is kept to the simple one.
    if (simple)
        useSlider(*Slider2);
    draw::text(190, 365, QStringLiteral("Adjust distance d"), plainText(White));
    draw::textCentred(350, 25, QStringLiteral("Plane Mirror."), plainText(Grey));
    draw::line(0, 350, 50, -1, 350, 350, ButtonFace);
    if (simple) {
        draw::text(50, 20, QStringLiteral("Simple Object."), boldUnderlinedText(White));
        draw::text(50, 365, QStringLiteral("Adjust angle i to i'"), plainText(White));
    } else {
        draw::text(50, 20, QStringLiteral("Complex Object."), boldUnderlinedText(White));
    }

    draw::line(0, 350 + d, 100, -1, 350 + d, 65, White);
    draw::step(DrawHorizontalLabelArrow, 350.0f, 65.0f, whole(d / 2 - 2), White,
               QStringLiteral("d"), std::int16_t{-1}, std::int16_t{-1});
    draw::text(whole(350 + d), 50, QStringLiteral("Object"), plainText(LightRed));
    draw::textRight(whole(350 - d), 50, QStringLiteral("Image"), plainText(LightRed));

    // Object and image lie at equal distances on either side of the mirror: Slider1 at 200 gives d
    // = 150, the object at x 500 and the image at x 200. Their y of 100 is what the 100 in
    // opticsMirror assumes with the first mirror point at y 200.
    const QPoint object(whole(350 + d), 100);
    const QPoint image(whole(350 - d), 100);
    const float reflectedLength = 1.4f * d;
    const QPoint m1(350, 200);
    const QPoint end1 =
        drawMirrorRay(m1, object, image, mirror.angleI,
                      reflectedLengthFrom(m1, mirror.angleI, reflectedLength), LightCyan);
    const QPoint m2(350, whole(200 + e));
    int firstLabelY = end1.y() - 5; // where the first reflected ray's label stands
    if (simple) {
        const QString i = FormatAngle(mirror.angleI);
        draw::text(object.x(), 120, QStringLiteral("Incident ray angle i = ") + i,
                   plainText(LightCyan));
        const QString label1 = QStringLiteral("Reflected ray r ") + i;
        const QPoint at1 = reflectedLabelAt(end1, end1.y() - 5, label1, plainText(LightCyan));
        // Printing may move the label up to keep it inside the picture, so the row it really gets
        // is asked for here; the second label is spaced from that row.
        firstLabelY = labelInside(at1.x(), at1.y(), label1, plainText(LightCyan)).y();
        textInside(at1.x(), at1.y(), label1, plainText(LightCyan));
        const QPoint iMark = pointFrom(m1, 20, mirror.angleI / 2);
        draw::text(static_cast<std::int16_t>(iMark.x()), static_cast<std::int16_t>(iMark.y() - 8),
                   QStringLiteral("i"), plainText(LightCyan));
        const QPoint rMark = pointFrom(m1, 20, -mirror.angleI / 2);
        draw::text(static_cast<std::int16_t>(rMark.x()), static_cast<std::int16_t>(rMark.y() - 8),
                   QStringLiteral("r"), plainText(LightCyan));
        // The arc passes through 0, the mirror's normal, and so marks incidence and reflection in
        // one stroke: for 33.7 degrees it runs from 326.3 round to 33.7.
        draw::circle(0, 350, 200, 35, LightCyan, vb::radiansFromDegrees(360 - mirror.angleI),
                     vb::radiansFromDegrees(mirror.angleI));
        draw::line(3, 350, 200, 0, 150, 0, ButtonFace);
        draw::line(0, 500, 200, 0, 0, -20, ButtonFace);
        draw::step(DrawArrowDown, std::int16_t{500}, std::int16_t{200}, ButtonFace,
                   std::int16_t{6});
    }
    const QPoint end2 =
        drawMirrorRay(m2, object, image, mirror.angleI2,
                      reflectedLengthFrom(m2, mirror.angleI2, reflectedLength), Yellow);
    if (simple) {
        const QString i2 = FormatAngle(mirror.angleI2);
        draw::text(object.x(), 135, QStringLiteral("Incident ray angle i' = ") + i2,
                   plainText(Yellow));
        // Rays that (nearly) coincide keep their labels apart: the second under the first, its
        // angle marks beside the first's.
        const bool together = std::abs(end2.y() - end1.y()) < 14;
        const int labelY = together ? firstLabelY + 14 : end2.y() - 5;
        const int markShift = m2.y() - m1.y() < 14 ? 10 : 0;
        const QString label2 = QStringLiteral("Reflected ray r' ") + i2;
        const QPoint at2 = reflectedLabelAt(end2, labelY, label2, plainText(Yellow));
        textInside(at2.x(), at2.y(), label2, plainText(Yellow));
        // i' moves out along its angle's bisector where the first reflected ray crosses the
        // angle near the mirror.
        QPoint iMark = pointFrom(m2, 20, mirror.angleI2 / 2);
        const QLineF firstReflected(m1, end1);
        const double iWidth = draw::textWidth(QStringLiteral("i'"), plainText(Yellow));
        // The first distance whose box is clear of the first reflected ray is taken; if none is,
        // the mark stays at 52. The box is the printed sign with a margin of 1 and includes
        // markShift, so it must change with the print position below.
        for (const int reach : {20, 28, 36, 44, 52}) {
            iMark = pointFrom(m2, float(reach), mirror.angleI2 / 2);
            const QRectF box(iMark.x() + markShift - 1, iMark.y() - 9, iWidth + 2, 14);
            if (!lineMeetsBox(firstReflected, box))
                break;
        }
        draw::text(static_cast<std::int16_t>(iMark.x() + markShift),
                   static_cast<std::int16_t>(iMark.y() - 8), QStringLiteral("i'"),
                   plainText(Yellow));
        const QPoint rMark = pointFrom(m2, 20, -mirror.angleI2 / 2);
        draw::text(static_cast<std::int16_t>(rMark.x() + markShift),
                   static_cast<std::int16_t>(rMark.y() - 8), QStringLiteral("r'"),
                   plainText(Yellow));
        draw::circle(0, 350, 200 + e, 35, Yellow, vb::radiansFromDegrees(360 - mirror.angleI2),
                     vb::radiansFromDegrees(mirror.angleI2));
        draw::line(3, 350, 200 + e, 0, 150, 0, ButtonFace);
        draw::line(0, 500, 200 + e, 0, 0, 20, ButtonFace);
        draw::step(DrawArrowUp, std::int16_t{500}, whole(200 + e), ButtonFace, std::int16_t{6});
        // The text stands midway between the mirror points, at 200 + e / 2, raised by 5 to centre
        // its row: y 205 for e = 20. The arrows at x 500 mark the same gap from above and below.
        draw::text(510, whole(e / 2 + 195),
                   QStringLiteral("angle i to i' ") + FormatAngle(mirror.difference()),
                   plainText(Grey));
    }
    if (!simple) {
        // The second ball's rays, to its centre and back from its image.
        const QPoint ball(whole(400 + d), 150);
        const QPoint ballImage(whole(300 - d), 150);
        // The second ball is 50 further from the mirror than the first, which makes the run d +
        // 50, and 140 is the drop from its y 150 to the mirror point at 290. With d = 150 the
        // first angle is about 35 degrees.
        const auto angleTo = [&](float rise) { return float(vb::atanDegrees(rise / (d + 50))); };
        drawMirrorRay(QPoint(350, 290), ball, ballImage, angleTo(140), reflectedLength, LightGreen);
        drawMirrorRay(QPoint(350, whole(290 + e)), ball, ballImage, angleTo(140 + e),
                      reflectedLength, LightMagenta);
    }
    // The balls come after the rays so that they cover the ray ends at their centres. The object
    // and its image are the same drawing, with -1 asking for the mirrored form.
    draw::step(&Optics::DrawMirrorObject, this, object.x(), std::int16_t{100}, std::int16_t{0},
               ActionToggle);
    draw::step(&Optics::DrawMirrorObject, this, image.x(), std::int16_t{100}, std::int16_t{-1},
               ActionToggle);
    useCalcbox();
}

// Draws one ball, or two joined by a rod when Complex is not 0. The second ball is 50 below and 50
// to the side away from the mirror, which must agree with the points DrawPlaneMirrorImage aims the
// second pair of rays at.
void Optics::DrawMirrorObject(std::int16_t X, std::int16_t Y, std::int16_t Mirror,
                              std::int16_t Complex) {
    const bool mirrored = Mirror != 0;
    DrawCircle(-2, X, Y, 20, LightRed, 0, 0, 0.0f);
    const float rodX = mirrored ? static_cast<float>(X - 50) : static_cast<float>(X + 50);
    if (Complex != 0)
        DrawLine(15, rodX, static_cast<float>(Y + 50), -1, X, Y, ButtonFace, QString());
    // The gloss is three arcs of radius 18, 17 and 16, each losing 5 degrees at both ends, so it
    // tapers inwards: 100 to 180, 105 to 175, 110 to 170. The mirrored ball has it on the upper
    // right instead of the upper left.
    const auto highlight = [&](float x, float y) {
        const float first = mirrored ? 10.0f : 100.0f;
        for (int k = 0; k < 3; ++k) {
            const float from = first + 5.0f * static_cast<float>(k);
            const float to = (mirrored ? 90.0f : 180.0f) - 5.0f * static_cast<float>(k);
            DrawCircle(0, x, y, static_cast<float>(18 - k), White, vb::radiansFromDegrees(from),
                       vb::radiansFromDegrees(to), 0.0f);
        }
    };
    // The gloss waits until the rod is drawn, since the rod runs to the ball's centre and would
    // cover part of it. The second ball in turn is drawn over the rod's other end.
    highlight(X, Y);
    if (Complex != 0) {
        DrawCircle(-2, rodX, static_cast<float>(Y + 50), 20, LightBlue, 0, 0, 0.0f);
        highlight(rodX, static_cast<float>(Y + 50));
    }
}
