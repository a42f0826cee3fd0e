// The optics drawings of refraction through a block, apparent depth and total internal
// reflection in a fibre, with their worked calculations.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/slider.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/Optics.h"
#include "topics/motion_machines_optics/machines_calculations.h"
#include "topics/motion_machines_optics/optics_calculations.h"
#include "topics/motion_machines_optics/optics_drawing.h"

#include <algorithm>
#include <cmath>

using namespace optics_drawing;

namespace {

// The sup(-1) is markup for the raised -1 of Sin⁻¹, so the strings built from it go to
// draw::fraction, draw::richText and richTextThen, and none goes to plain draw::text.
const QString ArcSine = QStringLiteral("Sinsup(-1)");
// A float holds this value exactly, so no stray digits come from storing it. It serves just for
// the printed numerator: the quotient comes from opticsRefraction, and the two must agree.
constexpr float SpeedOfLight = 300000000; // m/s, in air
constexpr TextStyle IndexFormula = plainText(Brown);

// The sine of the refracted angle carried into both inverse-sine steps, with the figures
// that give each printed angle back: Sin⁻¹(0.4714) = 28.13° and Sin⁻¹(1.50 × 0.4714) = 45°.
QString carriedSine(double sine, double index, const QString& refractionText,
                    const QString& incidenceText) {
    // The test works on the candidate text, not on the full sine, because the reader has only the
    // printed figures to go on. At 45° and 1.50, 0.471 would give 28.10° and fail against 28.13°,
    // while 0.4714 satisfies both steps.
    return carriedWhere(sine, LeastCarriedFigures, [&](const QString& text) {
        const double carried = ValueAsPrinted(text);
        return readsAsWorked(refractionText, vb::asinDegrees(carried)) &&
               readsAsWorked(incidenceText, vb::asinDegrees(index * carried));
    });
}

// Rich text, then `rest` `gap` units right of its end.
void richTextThen(std::int16_t x, std::int16_t y, const QString& text, const QString& rest,
                  TextStyle style, double gap = 10) {
    // Stays at 0 if PrintRichText fails before setting it, so the rest is still drawn, `gap` units
    // from x itself.
    std::int16_t width = 0;
    vb::skipOnError([&] { PrintRichText(x, y, text, style.colour, style.size, width); });
    draw::text(whole(x + width + gap), y, rest, style);
}

} // namespace

// Draws the block with its three rays, then the formulas under them and, after useCalcbox(), the
// same results worked step by step. One opticsRefraction result supplies the refracted angle and
// the speed to all three parts.
void Optics::DrawRefraction() {
    const float incidence = values.IncidentAngle;
    const float index = values.RefractiveIndex;
    const OpticsRefraction refraction = opticsRefraction(incidence, index);
    // Where the ray enters, on the block's upper face. The lower face is 50 units further down, at
    // y 250, the height from which the emerging ray starts.
    const QPoint point(300, 200);

    draw::text(-20, 5, QStringLiteral("Abbreviations"), boldUnderlinedText(White));
    draw::text(-20, 20, AngleSign + QStringLiteral(" = angle"), plainText(White));
    draw::text(-20, 35, QStringLiteral("A = medium A"), plainText(White));
    draw::text(-20, 50, QStringLiteral("B = medium B"), plainText(White));
    draw::text(-20, 65, QStringLiteral("speed = speed of light"), plainText(White));

    draw::text(420, 180, QStringLiteral("Medium A"), plainText(White));
    // The 0 before the last pair makes it a width and height, so the block fills 150, 200 to 500,
    // 250; a -1 there makes the pair an end point. It is painted before the rays so as not to
    // cover them.
    draw::line(0, 150, 200, 0, 350, 50, Cyan, QStringLiteral("BF"));
    draw::text(170, 205, QStringLiteral("Medium B"), plainText(White));

    // Directions run anticlockwise from the right, with 90 straight up, so 45° of incidence points
    // to 135, up and left. The incident and emerging rays share this whole number, which keeps
    // them parallel.
    const std::int16_t incident = whole(incidence + 90);
    draw::text(400, 50,
               QStringLiteral("Incident ray ") + AngleSign + QStringLiteral("i ") +
                   FormatAngle(incidence),
               plainText(Yellow));
    const QPoint incidentEnd = ray(point, 150, incident, Yellow);
    draw::text(static_cast<std::int16_t>(incidentEnd.x() - 40),
               static_cast<std::int16_t>(incidentEnd.y() - 15), QStringLiteral("Incident ray"),
               plainText(Yellow));
    // A point on the ray itself, a third of its 150 units out from the block, to carry the arrow
    // head.
    const QPoint head = pointFrom(point, 50, incident);
    draw::step(DrawArrowHeadAt, static_cast<std::int16_t>(head.x()),
               static_cast<std::int16_t>(head.y()), static_cast<float>(incident - 23), Yellow,
               std::int16_t{7});

    draw::text(400, 70,
               QStringLiteral("Refracted ray ") + AngleSign + QStringLiteral("r ") +
                   FormatAngle(refraction.angle),
               plainText(Grey));
    // Straight down is 270, so adding the refracted angle leans the ray to the right of the
    // normal: 28.13° gives 298.13.
    ray(point, whole(refraction.rayLength), refraction.angle + 270, ButtonFace);
    ray(point, whole(refraction.rayLength / 2), refraction.angle + 270, ButtonFace, true);

    draw::text(400, 90,
               QStringLiteral("Emerging ray ") + AngleSign + QStringLiteral("e ") +
                   FormatAngle(incidence),
               plainText(LightRed));
    // The emerging ray leaves the glass at y 250 and stops 60 units lower, clear of the
    // formulas below, however steeply it falls.
    const double emergingLength =
        std::min(100.0, 60.0 / std::max(0.01, std::abs(vb::cosDegrees(incidence))));
    // Adding 180 turns the incident direction down and right. A drop of 60 units needs a length of
    // 84.9 at 45°; past about 53° the cap of 100 applies, and the floor of 0.01 keeps the division
    // finite at 90°. exitShift moves the start along the lower face to where the refracted ray
    // comes out.
    ray(QPoint(whole(300 + refraction.exitShift), 250), whole(emergingLength),
        static_cast<float>(incident + 180), LightRed, true);

    draw::text(-20, 150, QStringLiteral("Typical n values"), boldUnderlinedText(White));
    const char* const typical[] = {"Free Space 1",   "Air 1.00027", "Water 1.33",
                                   "Olive Oil 1.47", "Glass 1.5",   "Diamond 2.419"};
    std::int16_t y = 170;
    for (const char* line : typical) {
        draw::text(-20, y, QString::fromUtf8(line), plainText(White));
        y = static_cast<std::int16_t>(y + 20);
    }

    draw::fraction(-20, 330, QStringLiteral("Refractive index n"), QStringLiteral("speed A"),
                   QStringLiteral("speed B"), IndexFormula);
    // draw::afterLast places the value from the text drawn last, so it must follow its fraction
    // with no other drawing between them.
    draw::text(draw::afterLast(10), 330, QStringLiteral(" = ") + machinesEntryText(index),
               IndexFormula);
    // The label already holds an equals sign and an opening bracket, so the fraction's own equals
    // sign is hidden. The closing bracket can only be added once the fraction is drawn.
    draw::fraction(-20, 365,
                   AngleSign + QStringLiteral(" refraction = ") + ArcSine + QLatin1Char('('),
                   QStringLiteral("Sin (") + AngleSign + QStringLiteral(" of incidence)"),
                   QStringLiteral("n"), plainText(White), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 365, QStringLiteral(")"), plainText(White));
    draw::text(draw::afterLast(10), 365, QStringLiteral(" = ") + FormatAngle(refraction.angle),
               plainText(White));
    // The two faces are parallel, so the ray leaves at the angle it came in. The result printed is
    // the incidence itself, not a second calculation that might round differently.
    richTextThen(320, 330,
                 QStringLiteral("Emerging ") + AngleSign + QStringLiteral("e = ") + ArcSine +
                     QStringLiteral(" (n ") + Times + QStringLiteral(" Sin ") + AngleSign +
                     QStringLiteral("r)"),
                 QStringLiteral(" = ") + FormatAngle(incidence), plainText(LightRed));
    // The speeds in the plain figures the calculations give them (300000000m/s), not in an
    // exponent form of their own.
    draw::fraction(320, 365, QStringLiteral("Speed B"),
                   FormatDecimal(SpeedOfLight, -1) + QStringLiteral("m/s"), QStringLiteral("n"),
                   plainText(LightCyan));
    draw::text(draw::afterLast(10), 365,
               QStringLiteral(" = ") + FormatDecimal(refraction.speedInB, -1) +
                   QStringLiteral("m/s"),
               plainText(LightCyan));

    // What follows belongs to the calculation box, where positions start afresh from 10, 10, so
    // the picture must be complete before this call.
    useCalcbox();
    const TextStyle calc = CalculationText;
    const TextStyle small = plainText(LightBlue, 7);
    // This row and the fraction below it are a fixed example for glass, 300,000,000 / 200,000,000
    // = 1.5, whatever was entered. The entered values come in from y 115 on.
    draw::text(10, 10, QStringLiteral("Speed of light values. Air 300,000,000 : Glass 200,000,000"),
               calc);
    draw::fraction(10, 50, QStringLiteral("Refractive index n"), QStringLiteral("300,000,000"),
                   QStringLiteral("200,000,000"), calc);
    draw::text(draw::afterLast(10), 50, QStringLiteral(" = 1.5"), calc);
    draw::text(10, 85, QStringLiteral("Using input values"), small);
    draw::fraction(10, 115, QStringLiteral("Angle of refraction = ") + ArcSine,
                   QStringLiteral("Sin (") + FormatValue(incidence, 0) + QLatin1Char(')'),
                   machinesEntryText(index), calc, draw::Equals::Hidden);
    draw::text(10, 142, QStringLiteral("From trigonometric tables or using calculator."), small);
    // Kept as text because it is both the result printed below and the target that the carried
    // sine has to give back.
    const QString refractionText = FormatAngle(refraction.angle);
    // Divides by the index as printed, not by the float behind it, since the reader works from the
    // printed one: a float set to 1.33 really holds about 1.33000004.
    const QString sineText = carriedSine(
        vb::sinDegrees(incidence) / ValueAsPrinted(machinesEntryText(index)),
        ValueAsPrinted(machinesEntryText(index)), refractionText, FormatAngle(incidence));
    richTextThen(10, 165,
                 QStringLiteral(" = ") + ArcSine + QLatin1Char('(') + sineText + QLatin1Char(')'),
                 QStringLiteral(" = ") + refractionText, calc);
    draw::richText(10, 190,
                   QStringLiteral("Emerging ") + AngleSign + QStringLiteral("e = ") + ArcSine +
                       QStringLiteral(" (") + machinesEntryText(index) + QLatin1Char(' ') + Times +
                       QStringLiteral(" Sin ") + FormatValue(refraction.angle, 0) +
                       QLatin1Char(')'),
                   calc);
    draw::text(10, 215, QStringLiteral("From trigonometric tables or using calculator."), small);
    // Uses the same sineText as the refraction step, so one figure is carried through both: 1.5 ×
    // 0.4714 = 0.7071, whose inverse sine is 45°.
    richTextThen(10, 235,
                 QStringLiteral(" = ") + ArcSine + QLatin1Char('(') + machinesEntryText(index) +
                     QLatin1Char(' ') + Times + QLatin1Char(' ') + sineText + QLatin1Char(')'),
                 QStringLiteral(" = ") + FormatAngle(incidence), calc);
    // The numerator is written out here and must be kept in step with SpeedOfLight, which supplies
    // the same figure in the picture.
    draw::fraction(10, 270, QStringLiteral("Speed of light in B"), QStringLiteral("300000000m/s"),
                   machinesEntryText(index), calc);
    draw::text(draw::afterLast(10), 270,
               QStringLiteral(" = ") + FormatDecimal(refraction.speedInB, -1) +
                   QStringLiteral("m/s"),
               calc);
}

// Draws an object below a surface and the shallower place where it seems to lie.
// opticsApparentDepth gives the refracted angle and the offsets dx and dy from the entry point,
// and the object, its image and both depth arrows are placed from these.
void Optics::DrawApparentDistance() {
    const float incidence = values.IncidentAngle;
    const float index = values.RefractiveIndex;
    const OpticsApparentDepth depth = opticsApparentDepth(incidence, index, values.ActualDistance);
    const QPoint point(300, 250);

    draw::line(0, 150, 250, -1, 450, 250, Grey);
    draw::text(100, 253, QStringLiteral("Surface of other medium"), plainText(White));
    draw::text(100, 268, QStringLiteral("(transparent material)"), plainText(White));
    draw::text(100, 283, QStringLiteral("i.e water."), plainText(White));
    // At 0° the ray lies along the normal, so the normal, both arcs and the letters i and r are
    // left out: there is no angle for them to mark.
    const bool slanting = incidence != 0;
    if (slanting) {
        draw::line(3, 300, 80, -1, 300, 380, LightMagenta);
        draw::text(279, 67, QStringLiteral("Normal"), plainText(LightMagenta));
    }

    // Kept as a float here, unlike in DrawRefraction, so the ray, its arrow head and the light
    // source follow the unrounded angle.
    const float incident = incidence + 90;
    const double sourceDistance = lightSourceDistance(incident);
    // The source stands on the line of the ray. The sine is subtracted because y grows downwards:
    // at 30° the direction is 120, which puts the source half its distance left of x 300 and 0.866
    // of it above y 250.
    draw::step(&Optics::DrawLightSource, this,
               float(300 + sourceDistance * vb::cosDegrees(incident)),
               float(250 - sourceDistance * vb::sinDegrees(incident)), Yellow);
    const QPoint incidentEnd = ray(point, 150, incident, Yellow);
    // A ray close to the normal would have its name across the normal: the name then ends
    // left of both.
    const QString incidentName = QStringLiteral("Incident ray");
    const auto nameY = static_cast<std::int16_t>(incidentEnd.y() - 15);
    const double nameLeft = incidentEnd.x() - 40;
    // The normal is at x 300, with one unit allowed on either side. At 10° the ray ends near x
    // 274, so a name starting at 234 and wider than 65 units would cross it and is set to end at
    // 268 instead.
    if (slanting && nameLeft < 301 &&
        nameLeft + draw::textWidth(incidentName, plainText(Yellow)) > 299)
        draw::textRight(vb::CInt(std::min(incidentEnd.x(), 300) - 6), nameY, incidentName,
                        plainText(Yellow));
    else
        draw::text(vb::CInt(nameLeft), nameY, incidentName, plainText(Yellow));
    const QPoint head = pointFrom(point, 50, incident);
    draw::step(DrawArrowHeadAt, static_cast<std::int16_t>(head.x()),
               static_cast<std::int16_t>(head.y()), incident - 23, Yellow, std::int16_t{11});
    draw::text(400, 50, QStringLiteral("Incident ray = i ") + FormatAngle(incidence),
               plainText(Yellow));
    if (slanting) {
        // Half the angle puts the letter midway between the normal and the ray, and 20 units out
        // keeps it inside the arc of radius 35.
        const QPoint mark = pointFrom(point, 20, incidence / 2 + 90);
        draw::text(static_cast<std::int16_t>(mark.x() - 5),
                   static_cast<std::int16_t>(mark.y() - 15), QStringLiteral("i"),
                   plainText(Yellow));
        draw::circle(0, 300, 250, 35, Yellow, vb::radiansFromDegrees(90),
                     vb::radiansFromDegrees(incidence + 90));
    }

    draw::text(400, 70, QStringLiteral("Refracted ray = ") + FormatAngle(depth.angle),
               plainText(LightCyan));
    ray(point, 150, depth.angle + 270, LightCyan);
    if (slanting) {
        // The counterpart of the upper arc: it starts at 270, the normal pointing down, and turns
        // through the refracted angle to the ray.
        draw::circle(0, 300, 250, 35, LightCyan, vb::radiansFromDegrees(270),
                     vb::radiansFromDegrees(270 + depth.angle));
        const QPoint mark = pointFrom(point, 20, depth.angle / 2 + 270);
        draw::text(static_cast<std::int16_t>(mark.x()), static_cast<std::int16_t>(mark.y()),
                   QStringLiteral("r"), plainText(LightCyan));
    }

    // The object and its image share this x, because only the depth seems to change.
    const float objectX = 300 + depth.dx;
    draw::step(DrawVerticalLabelArrow, objectX, 250 + depth.dy, depth.dy / 2 - 8, LightCyan,
               std::int16_t{0}, QStringLiteral("Actual"), std::int16_t{-1}, std::int16_t{-1});
    // The image is raised by dividing the drawn depth by the index: a depth of 100 with an index
    // of 1.33 becomes 75.2, at y 325.2.
    const float apparentY = 250 + depth.dy / index;
    // Joins the image to the entry point, the line along which the light seems to come.
    draw::line(0, objectX, apparentY, -1, 300, 250, LightGreen);
    // Carries the image's level 50 units to the right, where the Apparent arrow stands clear of
    // the Actual one.
    draw::line(2, objectX, apparentY, 0, 50, 0, LightGreen);
    draw::step(DrawVerticalLabelArrow, 350 + depth.dx, apparentY, (depth.dy / index) / 2 - 8,
               LightGreen, std::int16_t{0}, QStringLiteral("Apparent"), std::int16_t{-1},
               std::int16_t{-1});

    draw::text(400, 90, QStringLiteral("Refractive Index n = ") + machinesEntryText(index),
               plainText(LightRed));
    draw::text(400, 110, QStringLiteral("Actual distance = ") + FormatLength(values.ActualDistance),
               plainText(LightCyan));
    draw::fraction(-20, 350, QStringLiteral("Apparent distance"), QStringLiteral("Actual distance"),
                   QStringLiteral("n"), plainText(LightGreen));
    draw::text(draw::afterLast(10), 350,
               QStringLiteral(" = ") + FormatLength(depth.apparentDistance), plainText(LightGreen));

    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Apparent distance"),
                   machinesEntryText(values.ActualDistance), machinesEntryText(index),
                   CalculationText);
    // Worked in the entry's centimetres, then shown in the length's own unit.
    draw::text(draw::afterLast(10), 25,
               QStringLiteral(" = ") + FormatUnitChange(depth.apparentDistance, u"cm",
                                                        FormatLength(depth.apparentDistance)),
               CalculationText);
}

// The first crossing of the glass is drawn the same way in both cases. After it, opticsFibre's
// result decides between a zigzag of reflected segments and a single ray escaping into the air.
void Optics::DrawTotalInternalReflection() {
    const OpticsFibre fibre = opticsFibre(useSlider(*Slider1));
    const float angle = fibre.angle;
    // The slider's angle and the fixed glass index overwrite the shared values that the other two
    // drawings read. The 1.5 must also match the 41.81° below, which is fixed text.
    values.IncidentAngle = angle;
    values.RefractiveIndex = 1.5f;
    draw::text(180, 320, QStringLiteral("angle of incidence ") + FormatAngle(angle),
               plainText(LightRed));

    draw::line(0, 100, 100, -1, 600, 220, ButtonFace, QStringLiteral("BF"));
    // The white strips are painted over the top and bottom of the first box, so they must follow
    // it. The core left between them runs from y 120 to y 200.
    draw::line(0, 100, 80, -1, 600, 120, White, QStringLiteral("BF"));
    draw::line(0, 100, 200, -1, 600, 240, White, QStringLiteral("BF"));
    draw::text(420, 92, QStringLiteral("Surrounding Air"), plainText(LightBlue));
    draw::text(420, 122, QStringLiteral("Section of Glass Optical Fibre"), plainText(Black));
    draw::text(450, 185, QStringLiteral("More dense medium"), plainText(Black));
    draw::text(450, 202, QStringLiteral("Less dense medium"), plainText(Black));

    const std::int16_t crossing = whole(fibre.crossing);
    // Runs from the core's lower left corner to its upper surface. At 60° from the normal, the 80
    // units of height need 160 units of ray, drawn in direction 30.
    const QPoint surface = ray(QPoint(100, 200), crossing, 90 - angle, LightRed, true);
    // The arc lies below the surface, between the normal at 270 and the way back along the ray, at
    // 270 less the angle.
    draw::circle(0, static_cast<float>(surface.x()), static_cast<float>(surface.y()), 35, LightRed,
                 vb::radiansFromDegrees(270 - angle), vb::radiansFromDegrees(270));
    if (fibre.totallyReflected) {
        QPoint from = surface;
        for (int k = 0; k < fibre.segments; ++k) {
            // Segments alternate down and up, beginning with down from the upper surface: at 60°
            // the directions are -30, 30, -30. Each one starts where the last ended.
            const float direction = k % 2 == 0 ? -(90 - angle) : 90 - angle;
            from = ray(from, crossing, direction, LightRed, true);
        }
        // What ran past the end of the fibre's section is painted out.
        draw::line(0, 600, 80, -1, 750, 250, Black, QStringLiteral("BF"));
        draw::text(200, 150, QStringLiteral("Total internal reflection."), plainText(LightRed));
    } else {
        // A full turn added, this is 90 less the refracted angle, so the ray leans right of the
        // upward normal: 60° gives -330, which is 30.
        const QPoint end = ray(surface, 100, -(180 + fibre.refractedAngle) - 90, LightGreen, true);
        draw::text(static_cast<std::int16_t>(end.x() + 5), static_cast<std::int16_t>(end.y() - 10),
                   QStringLiteral("Refracted ray"), plainText(LightGreen));
    }
    draw::text(30, 145, QStringLiteral("From light"), plainText(Yellow));
    draw::text(30, 160, QStringLiteral("source"), plainText(Yellow));
    // Both lines of this label lie within the black rectangle that trims the zigzag, so they must
    // be drawn after it.
    draw::text(615, 145, QStringLiteral("To light"), plainText(Yellow));
    draw::text(615, 160, QStringLiteral("sensor"), plainText(Yellow));
    // Placed where the first crossing met the surface, so the normal moves with the slider's
    // angle.
    draw::textCentred(static_cast<std::int16_t>(surface.x()), 35, QStringLiteral("Normal"),
                      plainText(LightMagenta));
    draw::line(2, static_cast<float>(surface.x()), 50, 0, 0, 200, LightMagenta);

    draw::text(450, 320, QStringLiteral("Symbol for Refractive Index is n"), plainText(White));
    draw::fraction(
        450, 350, QStringLiteral("Critical Angle ") + AngleSign + QStringLiteral("c = Sin sup(-1)"),
        QStringLiteral("Air n"), QStringLiteral("Glass n"), plainText(White), draw::Equals::Hidden);
    // The arc sine of 1 / 1.5.
    draw::text(draw::afterLast(10), 350, QStringLiteral(" = 41.81°"), plainText(White));
    draw::text(450, 380, AngleSign + QStringLiteral("c for glass to air approx 42°"),
               plainText(White));
    useCalcbox();
}
