// The volume topic window: its sub-topic table and the five solids.
#include "topics/mensuration/Volume.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/VolumeNotes.h"
#include "topics/mensuration/printed_number.h"
#include "topics/mensuration/volume_calculations.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

// Draws five solids beside their volume formulas, with a worked calculation for the current
// lengths. The constructor hands over a table that ties each heading to a drawing method, the
// fields of `values` it uses and its notes; the drawing methods read those same fields. Each
// method prints the values, draws the figure, adds the formulas and a fixed example, and only then
// calls useCalcbox and writes the working. Four figures are sized by scaleFor and left out when
// both their lengths are 0, while the sphere has a fixed size. Neighbouring solids share lengths,
// such as the radius of the cylinder and the cone.
constexpr float LongestLength = 99; // cm

// The length comes in by non-const reference, so a caller has to pass a field such as
// `values.SolidRadius` itself; a temporary does not compile. Each length of this window goes
// through here and so gets the same limit of 99 cm.
ValuePair limitedLengthPair(const QString& caption, float& variable) {
    return {.caption = caption,
            .quantity = Quantity::Length,
            .variable = variable,
            .limit = InputLimit{.limit = LongestLength, .mode = -1},
            .magnitude = true};
}

// The drawing scale that makes the two lengths fill `room` units together; none when both
// are 0, and the solid is then left out.
bool scaleFor(float room, float first, float second, float& scale) {
    // The magnitudes are added, so lengths of opposite sign cannot cancel out. With a room of 150
    // and lengths of 15 and 10 the sum is 25 and the scale 6, which draws them as 90 and 60 units.
    const float sum = std::fabs(first) + std::fabs(second);
    // Guards the division below. One length of 0 is still accepted, and the other then fills the
    // whole room. On failure `scale` keeps the caller's value, so it may be used only after a true
    // result.
    if (sum == 0)
        return false;
    scale = room / sum;
    return true;
}

// Whether a straight line runs into or through a box.
bool lineMeetsBox(const QLineF& line, const QRectF& box) {
    // This test is needed besides the crossing test below, because a line lying wholly inside the
    // box crosses none of its sides.
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    // Only a bounded intersection counts, one lying within both segments. Lines that would meet
    // only if they were extended do not touch the box.
    return std::any_of(std::begin(sides), std::end(sides), [&](const QLineF& side) {
        return line.intersects(side) == QLineF::BoundedIntersection;
    });
}

// Serves both the current values and the general formulas, so the colour can tie them together:
// the cylinder's end area is light blue in both places.
void valueLine(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour) {
    draw::text(x, y, text, boldText(colour, 9));
}

// "Example." and "Equation Editor." underlined, the example values and the expression, in
// grey at x 20; `lines` holds the texts in order with their y.
void exampleBlock(std::initializer_list<std::pair<std::int16_t, QString>> lines) {
    // A heading is recognised by its exact text, full stop included. A caller that spells it
    // differently gets a plain line without the underline.
    for (const auto& [y, text] : lines) {
        const bool heading =
            text == QStringLiteral("Example.") || text == QStringLiteral("Equation Editor.");
        draw::text(20, y, text, heading ? underlinedText(Grey) : plainText(Grey));
    }
}

// An ellipse of aspect 0.5, or its arc from `from` to `to` degrees.
void ellipse(float style, float x, float y, float radius, std::int32_t colour, float from = 0,
             float to = 0) {
    // Angles are given in degrees and converted here. Leaving both at 0 draws the whole ellipse; 0
    // to 180 is the upper, far half of a base and 180 to 360 the lower, near half.
    draw::circle(style, x, y, radius, colour, vb::radiansFromDegrees(from),
                 vb::radiansFromDegrees(to), 0.5f);
}

} // namespace

// The table binds SolidRadius to the cylinder and cone, SolidLength to the cylinder and prism,
// SolidBase to the prism and pyramid, and SolidHeight to the pyramid and cone. A change to one of
// these fields therefore affects two drawings; only SphereDiameter belongs to a single solid.
Volume::Volume()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("VOLUME"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    // The qualified name is required: the local variable has the same name as the function and
    // already hides it inside its own initialiser.
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    // The cylinder is the one entry that sets no yScale, and its drawing method is the one that
    // corrects for YScale. The other four set 1 and use their lengths uncorrected, so an entry's
    // scale and its drawing method must be changed together.
    setSubTopics({
        {.heading = QStringLiteral("Cylinder Volume."),
         .draw = procedure(&Volume::DrawCylinderVolume),
         .values = {limitedLengthPair(QStringLiteral("radius"), values.SolidRadius),
                    limitedLengthPair(QStringLiteral("length"), values.SolidLength)},
         .triggers = editorButton,
         .notes = VolumeNotes::Cylinder},
        {.heading = QStringLiteral("Triangular Prism Volume."),
         .draw = procedure(&Volume::DrawPrismVolume),
         .values = {limitedLengthPair(QStringLiteral("base/height"), values.SolidBase),
                    limitedLengthPair(QStringLiteral("length"), values.SolidLength)},
         .triggers = editorButton,
         .notes = VolumeNotes::Prism,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Pyramid Volume."),
         .draw = procedure(&Volume::DrawPyramidVolume),
         .values = {limitedLengthPair(QStringLiteral("base"), values.SolidBase),
                    limitedLengthPair(QStringLiteral("height"), values.SolidHeight)},
         .triggers = editorButton,
         .notes = VolumeNotes::Pyramid,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Cone Volume."),
         .draw = procedure(&Volume::DrawConeVolume),
         .values = {limitedLengthPair(QStringLiteral("radius"), values.SolidRadius),
                    limitedLengthPair(QStringLiteral("height"), values.SolidHeight)},
         .triggers = editorButton,
         .notes = VolumeNotes::Cone,
         .yScale = 1.0f},
        {.heading = QStringLiteral("Sphere Volume."),
         .draw = procedure(&Volume::DrawSphereVolume),
         .values = {limitedLengthPair(QStringLiteral("Diameter"), values.SphereDiameter)},
         .triggers = editorButton,
         .notes = VolumeNotes::Sphere,
         .yScale = 1.0f},
    });
}

// The cylinder stands with its base centred on 450, 200 and its top l units higher. Radius and
// length together get 150 units, so 15 cm and 10 cm give an r of 90 and, before the YScale
// correction, an l of 60.
void Volume::DrawCylinderVolume() {
    const float R = values.SolidRadius;
    const float L = values.SolidLength;
    valueLine(50, 40, QStringLiteral("radius = ") + FormatLength(R), Blue);
    valueLine(50, 60, QStringLiteral("length = ") + FormatLength(L), Red);
    valueLine(50, 80, QStringLiteral("End area = ") + FormatArea(mensurationCylinderEndArea(R)),
              LightBlue);
    valueLine(50, 100, QStringLiteral("Volume = ") + FormatVolume(mensurationCylinderVolume(R, L)),
              LightRed);

    float scale = 0;
    if (scaleFor(150, R, L, scale)) {
        const float r = scale * R;
        // The length is drawn so that on the picture it keeps its proportion to the radius.
        const float l = scale * L / YScale;
        ellipse(0, 450, 200 - l, r, Grey, 1, 180);
        // A fourth argument of 0 makes the last two numbers an offset from the start, here
        // straight up by l. Where it is -1, as in the other solids, they are the end point itself.
        draw::line(0, 450 - r, 200, 0, 0, -l, Grey);
        draw::line(0, 450 + r, 200, 0, 0, -l, Grey);
        // The base is drawn whole first, because the loop below then whites out 5 degrees in every
        // 10 of the far half: 0 to 5, 10 to 15 and so on. What remains of it reads as a dashed,
        // hidden edge. Drawing the base after the loop would fill the gaps again.
        ellipse(0, 450, 200, r, Grey);
        ellipse(0, 450, 200 - l, r, Grey);
        // The base's back half is painted out in the background colour, leaving its front.
        for (int a = 0; a <= 180; a += 10)
            ellipse(0, 450, 200, r, White, static_cast<float>(a), static_cast<float>(a + 5));
        ellipse(0, 450, 198, r, Grey, 180, 360);

        // The radius arrow stops short of the rim; a narrow end keeps it pointing outwards.
        const float arrowLength = std::max(r - 15, r / 2);
        // An r of 90 gives an arrow of 75. An r of 20 gives 10, where r - 15 would leave only 5,
        // and below 15 that difference would turn negative and reverse the arrow.
        draw::step(DrawPhasor, 0, vb::CInt(450), vb::CInt(200 - l), vb::CInt(arrowLength), 30.0f,
                   Blue, 1);
        // The arrow step leaves the picture's current point at the tip, and the name is placed
        // from there. Anything drawn between the step and these reads would move the name.
        const vb::PictureBox& picture = TargetPicture();
        // The name stands right of the arrow's tip, or left of it where the length arrow
        // beside a narrow cylinder would run through it.
        const QString radius = QStringLiteral("radius");
        const float lengthArrowX = 450 + r + 10;
        const double nameX = picture.CurrentX() + 10;
        const std::int16_t nameY = vb::CInt((picture.CurrentY() - 10) * YScale);
        // With an r of 90 the tip is near x 515, so the name would start near 525, and the length
        // arrow stands at 550. A name narrower than about 23 units fits between them; a wider one
        // goes to the left, ending 10 units before the tip.
        if (nameX + draw::textWidth(radius, plainText(LightBlue)) + 2 < lengthArrowX)
            draw::text(vb::CInt(nameX), nameY, radius, plainText(LightBlue));
        else
            draw::textRight(vb::CInt(picture.CurrentX() - 10), nameY, radius, plainText(LightBlue));
        draw::step(DrawVerticalLabelArrowClearOfHeads, lengthArrowX, 200.0f, l / 2 - 5, Red,
                   QStringLiteral("length"), 1, 1);
    }

    valueLine(20, 260, QStringLiteral("Volume is the space occupied by a solid."), Brown);
    valueLine(20, 278,
              QStringLiteral("End area = ") + PrintedPi + QStringLiteral(" ") + Times +
                  QStringLiteral(" R") + Squared,
              LightBlue);
    valueLine(20, 296, QStringLiteral("Volume = End Area ") + Times + QStringLiteral(" length"),
              LightRed);
    // The example is fixed text and does not follow the entered lengths. Its letters must match
    // the expression: a and b are the lengths and c is π, so 15 cm and 12 cm give about 8482 cm³.
    exampleBlock({{140, QStringLiteral("Example.")},
                  {160, QStringLiteral("radius (a) = 15cm")},
                  {175, QStringLiteral("length (b) = 12cm")},
                  {190, PiForTheEditor},
                  {210, QStringLiteral("Equation Editor.")},
                  {230, QStringLiteral("c ") + Times + QStringLiteral(" a ^2 ") + Times +
                            QStringLiteral(" b")}});

    // The switch to the calculations box comes after all drawing on the picture, and the positions
    // start afresh at 10, 25. Picture text added below this call would land among the working.
    useCalcbox();
    draw::workedLines(10, 25, mensurationCylinderWorking(R, L), CalculationText);
}

// One field serves as both base and height, so each end is half a square. By the formulas printed
// below, 15 cm gives an end area of 112.5 cm², and a length of 15 cm a volume of 1687.5 cm³.
void Volume::DrawPrismVolume() {
    const float B = values.SolidBase;
    const float L = values.SolidLength;
    valueLine(30, 40, QStringLiteral("base = ") + FormatLength(B), Blue);
    valueLine(30, 60, QStringLiteral("height = ") + FormatLength(B), Green);
    valueLine(30, 80, QStringLiteral("length = ") + FormatLength(L), Red);
    valueLine(30, 100, QStringLiteral("End Area = ") + FormatArea(mensurationPrismEndArea(B)),
              LightBlue);
    valueLine(30, 120, QStringLiteral("Volume = ") + FormatVolume(mensurationPrismVolume(B, L)),
              Brown);

    float scale = 0;
    if (scaleFor(250, B, L, scale)) {
        const float b = scale * B;
        const float l = scale * L;
        constexpr float X0 = 350;
        constexpr float Y0 = 250;
        // The base edge runs towards the viewer, so it is drawn slanting, b / 1.5 across and b / 5
        // down. Lengths of 15 cm and 10 cm give a b of 150 and an l of 100, which puts this corner
        // at 450, 280.
        const float frontX = X0 + b / 1.5f;
        const float frontY = Y0 + b / 5;
        // Joins the three corners of the near triangle to the far one. Each edge has the same
        // offset, 100 right and 20 up for an l of 100, and the far triangle below must use that
        // offset too or the edges will not meet its corners.
        for (const auto& [x, y] :
             {std::pair{X0, Y0 - b}, std::pair{X0, Y0}, std::pair{frontX, frontY}})
            draw::line(0, x, y, 0, l, -l / 5, Black);
        draw::line(0, X0, Y0, 0, 0, -b, Black);
        draw::line(0, X0, Y0 - b, -1, frontX, frontY, Black);
        draw::line(0, frontX, frontY, -1, X0, Y0, Black);
        const float backX = X0 + l;
        const float backY = Y0 - l / 5;
        draw::line(0, backX, backY, 0, 0, -b, Black);
        draw::line(0, backX, backY - b, -1, frontX + l, frontY - l / 5, Black);
        draw::line(0, frontX + l, frontY - l / 5, -1, backX, backY, Black);

        draw::text(vb::CInt(X0 - 40), vb::CInt(Y0 - b / 2), QStringLiteral("height"),
                   plainText(Green));
        // The name has to stay below the slanting base edge. With a b of 150 it is placed at 380,
        // 270, where the edge itself is at 259.
        draw::text(vb::CInt(X0 + b / 5), vb::CInt(Y0 + 5 + b / 10), QStringLiteral("base"),
                   plainText(Blue));
        draw::text(vb::CInt(vb::CInt(frontX) + l / 3), vb::CInt(frontY), QStringLiteral("length"),
                   plainText(Red));
    }

    valueLine(20, 295, QStringLiteral("Space occupied by a solid."), Magenta);
    draw::fraction(20, 335, QStringLiteral("End area"),
                   QStringLiteral("base ") + Times + QStringLiteral(" height"), QStringLiteral("2"),
                   boldText(LightBlue, 9));
    valueLine(20, 370, QStringLiteral("Volume = End Area ") + Times + QStringLiteral(" length"),
              Brown);
    exampleBlock({{155, QStringLiteral("Example.")},
                  {175, QStringLiteral("base/height (x) = 15cm")},
                  {195, QStringLiteral("length (y) = 15cm")},
                  {220, QStringLiteral("Equation Editor.")},
                  {240, QStringLiteral("(x^2 / 2) ") + Times + QStringLiteral(" y")}});

    useCalcbox();
    // The lines are placed one at a time because the first needs an extra argument. Both are taken
    // by index, so mensurationPrismWorking must return at least two.
    const QList<WorkedLine> working = mensurationPrismWorking(B, L);
    draw::workedLine(10, 25, working[0], CalculationText, 5);
    draw::workedLine(10, 50, working[1], CalculationText);
}

// The square base is drawn as a slanted parallelogram with the apex fixed at 450, 50, so a taller
// pyramid grows downwards. Base and height share 280 units: 10 cm and 18 cm give a b of 100 and an
// h of 180.
void Volume::DrawPyramidVolume() {
    const float B = values.SolidBase;
    const float H = values.SolidHeight;
    valueLine(30, 40, QStringLiteral("base = ") + FormatLength(B), Blue);
    valueLine(30, 60, QStringLiteral("vertical height = ") + FormatLength(H), LightRed);
    valueLine(30, 80, QStringLiteral("Volume ") + FormatVolume(mensurationPyramidVolume(B, H)),
              Magenta);

    float scale = 0;
    if (scaleFor(280, B, H, scale)) {
        constexpr float ApexX = 450;
        constexpr float ApexY = 50;
        // A pyramid lower than a fifth of its base shows its back edge above the apex: that
        // edge stays below the top of the picture.
        const float backRise = 0.2f * B - H;
        // The test also keeps the divisor positive. A base of 99 and a height of 1 start with a
        // scale of 2.8 and a rise of 18.8; the scale drops to 45 / 18.8, about 2.39, and the back
        // edge comes to rest at y 5.
        if (backRise > 0)
            scale = std::min(scale, (ApexY - 5) / backRise);
        const float b = scale * B;
        const float h = scale * H;
        // Starting 0.66 b left of the apex puts the apex over the middle of the base, whose full
        // width is 1.33 b. The corners are rounded to whole units once and then reused, so the
        // edges meet. A b of 100 gives 384 and 484 in front, 417 and 517 behind.
        const float frontLeftX = vb::CInt(ApexX - 0.66f * b);
        const float frontLeftY = vb::CInt(ApexY + h);
        const float frontRightX = vb::CInt(frontLeftX + b);
        const float backLeftX = vb::CInt(frontLeftX + 0.33f * b);
        const float backLeftY = vb::CInt(frontLeftY - 0.2f * b);
        const float backRightX = vb::CInt(backLeftX + b);
        draw::line(0, ApexX, ApexY, -1, frontLeftX, frontLeftY, Black);
        draw::line(0, frontLeftX, frontLeftY, 0, b, 0, Black);
        draw::line(0, frontRightX, frontLeftY, -1, ApexX, ApexY, Black);
        // Style 2 marks the three edges that meet at the far left corner and are hidden by the
        // solid; the visible edges use style 0.
        draw::line(2, frontLeftX, frontLeftY, -1, backLeftX, backLeftY, Black);
        draw::line(2, backLeftX, backLeftY, 0, b, 0, Black);
        draw::line(0, backRightX, backLeftY, -1, frontRightX, frontLeftY, Black);
        draw::line(2, ApexX, ApexY, -1, backLeftX, backLeftY, Black);
        draw::line(0, ApexX, ApexY, -1, backRightX, backLeftY, Black);

        // A base too short to hold its name between the arrow's halves has the name below it.
        const QString base = QStringLiteral("base");
        const float baseY = ApexY + h + 10;
        // Each half of the arrow must hold half the name and 4 units more. A name 24 units wide
        // therefore needs a b of at least 36.
        if (b / 2 - 2 >= draw::textWidth(base, plainText(Blue)) / 2 + 4) {
            draw::step(DrawHorizontalLabelArrow, frontLeftX, baseY, vb::CInt(b / 2 - 2), Blue, base,
                       1, 1);
        } else {
            // A base of 4 units or less gets no line at all, only its name.
            if (b > 4)
                draw::line(0, frontLeftX, baseY, -1, frontLeftX + b, baseY, Blue);
            draw::textCentred(vb::CInt(frontLeftX + b / 2), vb::CInt(baseY + 3), base,
                              plainText(Blue));
        }
        // The height's name stands beside its arrow, or below the arrow's foot where a low
        // pyramid's back edge, or a tall one's right-hand slant, would run through it.
        const QString height = QStringLiteral("vertical height");
        const float arrowX = frontLeftX + b + 10;
        // Two halves of h / 2.2 leave a gap of h / 11 for the name. An h of 180 gives halves of
        // about 82 and a gap of about 16, enough for the 12 units allowed for the text.
        const float halfArrow = h / 2.2f;
        const std::int16_t heightTop = vb::CInt(ApexY + h - (halfArrow + 13));
        const double heightWidth = draw::textWidth(height, plainText(LightRed));
        const QLineF backEdge(backRightX, backLeftY, frontRightX, frontLeftY);
        const QLineF backSlant(ApexX, ApexY, backRightX, backLeftY);
        const QRectF heightBox(arrowX, heightTop, heightWidth, 12);
        // Only the edges to the far right corner are tested. The front ones end at least 10 units
        // left of the box. With a b of 100 and an h of 180 the box starts at x 494 and spans y 135
        // to 147; the slant is already at about 155 there, so the name stays beside its arrow.
        const bool edgeThrough =
            lineMeetsBox(backEdge, heightBox) || lineMeetsBox(backSlant, heightBox);
        // The arrow gets an empty label because its name is drawn separately below, where its
        // place depends on the test above.
        draw::step(DrawVerticalLabelArrow, arrowX, ApexY + h, halfArrow, LightRed, 0, QString(), 1,
                   1);
        if (edgeThrough)
            draw::text(vb::CInt(arrowX + 4), vb::CInt(frontLeftY + 4), height, plainText(LightRed));
        else
            draw::text(vb::CInt(arrowX), heightTop, height, plainText(LightRed));
    }

    valueLine(20, 335, QStringLiteral("Volume is the space occupied by a solid pyramid."), Magenta);
    draw::fraction(20, 370, QStringLiteral("Volume"), QStringLiteral("1"), QStringLiteral("3"),
                   boldText(Magenta, 9));
    // The text continues the line from the end of the fraction just drawn, so the two calls must
    // stay next to each other.
    valueLine(draw::afterLast(10), 370,
              Times + QStringLiteral(" base area ") + Times + QStringLiteral(" vertical height"),
              Magenta);
    exampleBlock({{155, QStringLiteral("Example.")},
                  {175, QStringLiteral("base (x) = 12cm")},
                  {195, QStringLiteral("height (y) = 20cm")},
                  {220, QStringLiteral("Equation Editor.")},
                  {240, QStringLiteral("x^2 ") + Times + QStringLiteral(" 0.33 ") + Times +
                            QStringLiteral(" y")}});

    useCalcbox();
    draw::workedLines(10, 25, mensurationPyramidWorking(B, H), CalculationText);
}

// The cone stands on an ellipse centred on 450, 275 with its apex h units above. Radius and height
// share 220 units unless the width limit below takes over.
void Volume::DrawConeVolume() {
    const float R = values.SolidRadius;
    const float H = values.SolidHeight;
    valueLine(30, 40, QStringLiteral("base radius = ") + FormatLength(R), Blue);
    valueLine(30, 60, QStringLiteral("vertical height = ") + FormatLength(H), LightRed);
    valueLine(30, 80, QStringLiteral("base area = ") + FormatArea(mensurationConeBaseArea(R)),
              Brown);
    valueLine(30, 100, QStringLiteral("Volume = ") + FormatVolume(mensurationConeVolume(R, H)),
              LightBlue);

    float scale = 0;
    if (scaleFor(220, R, H, scale)) {
        // A wide, flat cone is drawn no wider than keeps its height's label on the picture and
        // its base clear of the formulas below.
        constexpr float WidestRadius = 135;
        // A radius of 90 and a height of 20 start with a scale of 2, an r of 180; the limit lowers
        // it to 1.5, which draws 135 and 30. With a radius of 0 the quotient is infinite and the
        // minimum keeps the first scale.
        scale = std::min(scale, WidestRadius / std::abs(R));
        const float r = scale * R;
        const float h = scale * H;
        ellipse(0, 450, 275, r, Black, 180, 360);
        // This is the far half of the base, hidden by the cone, hence style 2 and grey; the near
        // half is solid black.
        ellipse(2, 450, 275, r, Grey, 1, 180);
        ellipse(0, 450, 275, r, Black, 180, 0);
        draw::line(0, 450 - r, 275, -1, 450, 275 - h, Black);
        draw::line(0, 450 + r, 275, -1, 449, 275 - h, Black);
        draw::line(0, 450, 275, 0, -r, 0, Blue);
        draw::step(DrawArrowLeft, vb::CInt(450 - r + 2), vb::CInt(275), Blue, vb::CInt(7));
        draw::textRight(vb::CInt(450 - r - 5), 270, QStringLiteral("radius."), plainText(Blue));
        draw::step(DrawVerticalLabelArrowClearOfHeads, 450 + r + 10, 275.0f, h / 2 - 8, LightRed,
                   QStringLiteral("vertical height"), 1, 1);
        // Carries the level of the apex across to the height arrow. It starts at the arrow and
        // runs r units left, so it stops 10 units short of the apex.
        draw::line(2, 450 + r + 10, 275 - h, 0, -r, 0, Grey);
    }

    valueLine(20, 295, QStringLiteral("Volume is the space occupied by a solid cone."), Grey);
    valueLine(20, 335,
              QStringLiteral("base area = ") + PrintedPi + u' ' + Times +
                  QStringLiteral(" base radius") + Squared,
              Brown);
    // The equals sign is hidden because the leading text already contains one.
    draw::fraction(20, 375, QStringLiteral("Volume = base area ") + Times + QStringLiteral(" "),
                   QStringLiteral("vertical height"), QStringLiteral("3"), boldText(LightBlue, 9),
                   draw::Equals::Hidden);
    exampleBlock({{155, QStringLiteral("Example.")},
                  {175, QStringLiteral("radius (a) = 6cm")},
                  {195, QStringLiteral("height (b) = 9cm")},
                  {215, PiForTheEditor},
                  {240, QStringLiteral("Equation Editor.")},
                  {260, QStringLiteral("c ") + Times + QStringLiteral(" a^2 ") + Times +
                            QStringLiteral(" b / 3")}});

    useCalcbox();
    const QList<WorkedLine> working = mensurationConeWorking(R, H);
    draw::workedLine(10, 25, working[0], CalculationText);
    draw::workedLine(10, 50, working[1], CalculationText);
}

// The entered length changes only the printed figures, so no scale is needed and a diameter of 0
// still shows the sphere. The volume and the working take the diameter, not the radius.
void Volume::DrawSphereVolume() {
    const float D = values.SphereDiameter;
    valueLine(20, 40, QStringLiteral("sphere diameter = ") + FormatLength(D), Magenta);
    valueLine(20, 70, QStringLiteral("sphere radius = ") + FormatLength(D / 2), Red);
    valueLine(20, 100, QStringLiteral("Volume = ") + FormatVolume(mensurationSphereVolume(D)),
              Blue);

    // The sphere is drawn the same size whatever its diameter.
    vb::PictureBox& picture = TargetPicture();
    // A standard colour and a named style: neither step can fail.
    picture.SetFillColor(vb::standardColour(Yellow));
    // The circle below is filled with whatever the picture has set at that moment, so colour and
    // style must both come before it.
    picture.SetFillStyle(vb::FillStyle::Solid);
    draw::circle(0, 500, 165, 75, Yellow);
    // Filling is switched off again before the next ellipse, which would otherwise be painted
    // solid over the sphere.
    vb::skipOnError([&] { picture.SetFillStyle(vb::FillStyle::Transparent); });
    // The aspect of 0.25 makes a flat ellipse, 75 units to each side and 18.75 up and down, that
    // reads as the sphere's equator.
    draw::circle(2, 500, 165, 75, LightBlue, 0, 0, 0.25f);
    draw::step(DrawPhasor, 0, vb::CInt(500), vb::CInt(165), vb::CInt(75), 45.0f, Red, 1);
    // The name stands above the middle of the radius, inside the sphere: the tip lies on the
    // sphere's edge, where a name beside it would reach over the outline, and the diameter's
    // upright runs close beside it.
    const double middleX = (500 + picture.CurrentX()) / 2;
    const double middleY = (165 + picture.CurrentY()) / 2;
    // The tip is near 553, 112, so the middle of the radius is near 526.5, 138.5. Right-aligning
    // the name 4 units left of that lets a longer word grow away from the line.
    draw::textRight(vb::CInt(middleX - 4), vb::CInt(middleY - 14), QStringLiteral("radius."),
                    plainText(Green));
    // The arrow lies 93.75 units above the centre, clear of the sphere's top at 75. It starts at
    // the left edge, 500 - 75, and two halves of 74 nearly fill the width of 150.
    draw::step(DrawHorizontalLabelArrow, 425.0f, 165 - 93.75f, vb::CInt(74), Red, FormatLength(D),
               1, 1);
    draw::line(0, 425, 165, 0, 0, -93.75f, Magenta);
    draw::line(0, 575, 165, 0, 0, -93.75f, Magenta);

    valueLine(20, 310, QStringLiteral("Volume is the space occupied by a solid sphere."),
              LightBlue);
    draw::fraction(20, 345, QStringLiteral("Volume"), QStringLiteral("4"), QStringLiteral("3"),
                   boldText(Brown, 9));
    valueLine(draw::afterLast(10), 345,
              Times + QStringLiteral(" ") + PrintedPi + QStringLiteral(" ") + Times +
                  QStringLiteral(" radius") + Cubed,
              Brown);
    // The expression halves the diameter itself, so d is entered as given: 25 cm leads to 12.5
    // cubed and a volume of about 8181 cm³.
    exampleBlock({{155, QStringLiteral("Example.")},
                  {175, QStringLiteral("diameter (d) = 25cm")},
                  {195, PiForTheEditor},
                  {220, QStringLiteral("Equation Editor.")},
                  {240, QStringLiteral("4 / 3 ") + Times + QStringLiteral(" c ") + Times +
                            QStringLiteral(" (d / 2) ^3")}});

    useCalcbox();
    // Only the first line of the working is shown, so the calculation must return a list that is
    // not empty.
    draw::workedLine(20, 25, mensurationSphereWorking(D)[0], CalculationText);
}

KORVANE_WINDOW_FACTORY(Volume)
