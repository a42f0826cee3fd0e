// The optics drawings of prisms, illumination and lenses.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/slider.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/mensuration/held_operand.h"
#include "topics/motion_machines_optics/Optics.h"
#include "topics/motion_machines_optics/optics_calculations.h"
#include "topics/motion_machines_optics/optics_drawing.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace optics_drawing;

namespace {

// The illumination's source stands no higher than this, clear of its heading.
constexpr float HighestSourceY = 48;

void rootFraction(std::int16_t x, std::int16_t y, const QString& label, const QString& numerator,
                  const QString& denominator, std::int32_t colour) {
    vb::skipOnError(
        [&] { PrintRootFractionFixed(x, y, 8, label, colour, -1, numerator, denominator, 0); });
}

} // namespace

void Optics::DrawPrisms() {
    // A prism that turns a ray through 90 degrees, and one that sends it back.
    draw::macro(50, 100, QStringLiteral("c15 u80 m80,80 l80"));
    ray(QPoint(20, 60), 67, 0, LightRed, true);
    ray(QPoint(87, 60), 67, 270, LightRed, true);
    draw::text(20, 265, QStringLiteral("45° Prisms"), plainText(White));
    draw::macro(50, 250, QStringLiteral("c15 u120 m60,60 m-60,60"));
    ray(QPoint(20, 165), 65, 0, LightCyan, true);
    ray(QPoint(85, 165), 50, 270, LightCyan, true);
    ray(QPoint(85, 215), 65, 180, LightCyan, true);

    // White light split into its colours.
    ray(QPoint(470, 100), 100, 60, White);
    draw::line(0, 470, 100, -1, 570, 100, White);
    ray(QPoint(570, 100), 100, 120, White);
    const QPoint entry = ray(QPoint(430, 80), 60, 15, White, true);
    ray(entry, 60, 5, ButtonFace);
    ray(entry, 83, -20, ButtonFace);
    struct Band {
        const char* label;
        std::int32_t colour;
        std::int16_t labelY;
        float fromX;
        float fromY;
        float toY;
    };
    const Band spectrum[] = {
        {"Red", vb::rgb(255, 0, 0), 50, 545, 58, 55},
        {"Orange", vb::rgb(255, 128, 0), 62, 549, 63, 67},
        {"Yellow", vb::rgb(255, 255, 0), 74, 552, 68, 79},
        {"Green", vb::rgb(0, 192, 0), 86, 555, 73, 91},
        {"Blue", vb::rgb(0, 0, 192), 98, 558, 78, 103},
        {"Indigo", vb::rgb(128, 128, 255), 110, 561, 83, 115},
        {"Violet", vb::rgb(192, 0, 192), 122, 567, 92, 127},
    };
    for (const Band& band : spectrum) {
        draw::text(660, band.labelY, QString::fromUtf8(band.label), plainText(band.colour));
        draw::line(0, band.fromX, band.fromY, -1, 655, band.toY, band.colour);
    }

    // The main glass prism, its normals and the ray through it.
    ray(QPoint(220, 270), 250, 60, White);
    draw::line(0, 220, 270, -1, 470, 270, White);
    ray(QPoint(470, 270), 250, 120, White);
    draw::circle(0, 345, 55, 35, White, vb::radiansFromDegrees(240), vb::radiansFromDegrees(300));
    draw::text(336, 72, QStringLiteral("60°"), plainText(White));
    draw::text(310, 278, QStringLiteral("Glass Prism"), plainText(White));
    const QPoint normalEnd = ray(QPoint(470, 270), 280, 150, LightMagenta, false, 2);
    draw::textCentred(static_cast<std::int16_t>(normalEnd.x()),
                      static_cast<std::int16_t>(normalEnd.y() - 15), QStringLiteral("Normal"),
                      plainText(LightMagenta));

    const OpticsPrism prism = opticsPrism(useSlider(*Slider1));
    values.IncidentAngle = prism.incidence;
    values.RefractiveIndex = 1.5f;
    draw::text(180, 370, QStringLiteral("Adjust Incident Angle"), plainText(White));
    const QPoint point(283, 161);
    ray(point, 150, prism.incidence + 150, Yellow);
    draw::circle(0, 283, 161, 35, Yellow, vb::radiansFromDegrees(150),
                 vb::radiansFromDegrees(prism.incidence + 151));
    const QPoint exit = ray(point, whole(prism.insideLength), prism.refraction + 330, LightRed);
    draw::circle(0, 283, 161, 35, LightRed, vb::radiansFromDegrees(330),
                 vb::radiansFromDegrees(prism.refraction + 330));

    const QPoint exitNormal = ray(exit, 100, 30, LightCyan, false, 2);
    draw::textCentred(static_cast<std::int16_t>(exitNormal.x()),
                      static_cast<std::int16_t>(exitNormal.y() - 15), QStringLiteral("Normal"),
                      plainText(LightCyan));
    ray(exit, 100, 210, LightCyan, false, 2);
    const auto exitX = static_cast<float>(exit.x());
    const auto exitY = static_cast<float>(exit.y());
    draw::circle(0, exitX, exitY, 35, LightRed, vb::radiansFromDegrees(150 + prism.refraction),
                 vb::radiansFromDegrees(210));
    if (prism.totallyReflected) {
        // Beyond the critical angle the right face is a mirror: the ray goes down to the base
        // and leaves the glass there.
        const QPoint atBase = ray(exit, whole(prism.reflectedLength), prism.reflected, LightRed);
        ray(atBase, 45, prism.baseEmerging, LightGreen, true);
        // Three short rows beside the exit, which fit the picture where one long row did not.
        const QStringList rows{QStringLiteral("Total internal reflection:"),
                               FormatValue(prism.secondIncidence, 0) +
                                   QStringLiteral("° is above the"),
                               QStringLiteral("critical angle of ") +
                                   FormatValue(prism.criticalAngle, 0) + QStringLiteral("°")};
        for (int k = 0; k < int(rows.size()); ++k)
            textInside(exit.x() + 40, exit.y() + 12 * k, rows.at(k), plainText(LightRed));
    } else {
        ray(exit, 150, prism.emerging, LightGreen, true);
        draw::circle(0, exitX, exitY, 35, LightGreen, vb::radiansFromDegrees(360 + prism.emerging),
                     vb::radiansFromDegrees(30));
    }
    useCalcbox();
}

void Optics::DrawIllumination() {
    draw::text(50, 15, QStringLiteral("Inverse-square law"), underlinedText(White));
    const int height = useSlider(*Slider1);
    draw::text(210, 365, QStringLiteral("Vertical d"), plainText(White));
    const int intensityPosition = useSlider(*Slider2);
    draw::text(35, 365, QStringLiteral("Luminous Intensity (cd)"), plainText(White));
    const int distancePosition = useSlider(*Slider3);
    const OpticsIllumination light =
        opticsIllumination(height, intensityPosition, distancePosition);

    // The source above the lit patch, brighter for a higher intensity.
    const std::int16_t halfWidth = whole(height / 2.0);
    // Drawn 1.5 units higher for each step of the slider, as far as the picture's top allows
    // (d itself goes on growing).
    const float sourceY = std::max(300 - static_cast<float>(height) * 1.5f, HighestSourceY);
    const std::int16_t glow = whole(light.intensity / 10);
    // The lamp's name stands left of its rays: the cone and d's arrow run down from it.
    draw::step(&Optics::DrawLightSourceNamedAt, this, 170.0f, sourceY, vb::rgb(glow, glow, 0),
               142.0f, sourceY - 7);
    draw::text(200, whole(sourceY),
               QStringLiteral("Candelas (cd) = ") + FormatDecimal(light.intensity, -1),
               plainText(Yellow));
    if (intensityPosition > 5) {
        draw::line(2, 170, sourceY, -1, 170 - halfWidth, 300, Grey);
        draw::line(2, 170, sourceY, -1, 170 + halfWidth, 300, Grey);
    }
    const int grey = light.grey;
    draw::circle(-2, 170, 300, halfWidth, vb::rgb(grey, grey, grey), 0, 0, 0.25f);
    // d's arrow names its length between its two halves where there is room, and left of the
    // arrow where the source stands too low for that; EP, the point beneath the source, is
    // named left of the lit patch.
    const QString dText = QStringLiteral("d = ") + FormatLength(light.height * 100);
    const float halfArrow = (300 - sourceY) / 2 - 35;
    constexpr float RoomForTheName = 20;
    if (halfArrow >= RoomForTheName) {
        draw::step(DrawVerticalLabelArrow, 170.0f, 300.0f, halfArrow, LightCyan, std::int16_t{-1},
                   dText, std::int16_t{-1}, std::int16_t{-1});
    } else {
        draw::line(0, 170, sourceY + 30, -1, 170, 300, LightCyan);
        draw::step(DrawArrowUp, std::int16_t{170}, whole(sourceY + 30), LightCyan, std::int16_t{6});
        draw::step(DrawArrowDown, std::int16_t{170}, std::int16_t{300}, LightCyan, std::int16_t{6});
        // Left of the light's cone too, which widens down to the patch.
        const int dTop = whole((sourceY + 330) / 2 - 7);
        const float coneLeft = 170 - halfWidth * (dTop + 12 - sourceY) / (300 - sourceY);
        draw::textRight(whole(std::min(162.0f, coneLeft - 4)), static_cast<std::int16_t>(dTop),
                        dText, plainText(LightCyan));
    }
    draw::textRight(whole(170 - halfWidth - 4), 294, QStringLiteral("EP"), plainText(LightRed));

    // The cosine rule beside the source.
    draw::text(550, 45, QStringLiteral("Cosine rule"), underlinedText(White));
    draw::line(0, 400, 220, -1, 600, 220, Cyan);
    // The ground's hatching leaves out the strokes that would run through "EQ" under it.
    const int eqLeft = whole(398 + light.offsetUnits);
    const double eqRight = eqLeft + draw::textWidth(QStringLiteral("EQ"), plainText(LightMagenta));
    for (int x = 400; x <= 600; x += 5)
        if (x - 8 > eqRight + 1 || x < eqLeft - 1)
            draw::line(0, static_cast<float>(x), 220, 0, -8, 12, Cyan);
    draw::line(0, 400, 50, -1, 400, 220, LightCyan);
    const QPoint source(400, 50);
    ray(source, whole(light.slantUnits), -light.slantAngle, LightMagenta);
    const QPoint hMark = pointFrom(source, whole(light.slantUnits / 2), -light.slantAngle + 5);
    draw::text(static_cast<std::int16_t>(hMark.x()), static_cast<std::int16_t>(hMark.y()),
               QStringLiteral("h"), plainText(LightMagenta));
    draw::text(390, 130, QStringLiteral("d"), plainText(LightCyan));
    // d is always drawn the same height, whatever its value: the angle drawn is not the angle
    // worked out.
    draw::text(405, 200, QStringLiteral("not to scale"), plainText(Grey, 7));
    draw::text(402, 65, AngleSign, plainText(White));
    draw::text(static_cast<std::int16_t>(eqLeft), 228, QStringLiteral("EQ"),
               plainText(LightMagenta));
    // d runs straight down from the lamp and h down to the right: its name stands below it on
    // the left.
    draw::step(&Optics::DrawLightSourceNamedAt, this, 400.0f, 50.0f, Yellow, 396.0f, 80.0f);
    draw::text(420, 285, QStringLiteral("Distance x = ") + FormatLength(light.distance * 100),
               plainText(LightGreen));
    draw::step(DrawHorizontalLabelArrow, 400.0f, 245.0f,
               whole(static_cast<float>(distancePosition) / 255 * 100), LightGreen,
               QStringLiteral("x"), std::int16_t{-1}, std::int16_t{-1});

    const TextStyle formula = plainText(White);
    const QString overSquare = QStringLiteral("h") + Squared;
    draw::fraction(350, 350, QStringLiteral("Illuminance EP (lux)"),
                   QStringLiteral("Luminous Intensity (cd)"), QStringLiteral("d") + Squared,
                   formula);
    draw::text(draw::afterLast(10), 350,
               QStringLiteral(" = ") + FormatDecimal(light.beneath, -1) + QStringLiteral(" lx"),
               formula);
    draw::fraction(520, 75, QStringLiteral("Illuminance EQ"), QStringLiteral("cd"), overSquare,
                   formula);
    draw::text(draw::afterLast(5), 75, QStringLiteral("Cos ") + AngleSign + QStringLiteral(" lx"),
               formula);
    draw::text(580, 110,
               overSquare + QStringLiteral(" = d") + Squared + QStringLiteral(" + x") + Squared,
               formula);
    rootFraction(580, 135, QStringLiteral("Cos ") + AngleSign, QStringLiteral("d"), overSquare,
                 White);
    draw::fraction(570, 172, QStringLiteral("EQ"), QStringLiteral("cd"), overSquare, formula);
    draw::text(draw::afterLast(5), 168, Times + QStringLiteral(" Cos ") + AngleSign, formula);
    draw::text(610, 195,
               QStringLiteral(" = ") + FormatDecimal(light.beside, -1) + QStringLiteral(" lx"),
               formula);

    useCalcbox();
    const TextStyle calc = CalculationText;
    // d, x, h² and cos ø are carried with the figures each step needs, for a learner works each
    // step from the numbers as printed: 1250 / 4.71² is 56.35, where d in full (4.70588) gives
    // 56.45.
    const QString intensity = FormatValue(light.intensity, 0);
    const double intensityShown = ValueAsPrinted(intensity);
    const QString beneath = FormatDecimal(light.beneath, -1);
    const QString slant = FormatValue(light.slantSquared, 0);
    // d serves two steps: with the figures the first needs, the second may hold for no x
    // (4.71² + x² is 32.82 for no x near the true 3.268), so d takes more until it does.
    QString d;
    QString x;
    double dShown = 0;
    for (int figures = LeastCarriedFigures; figures <= MostHeldFigures; ++figures) {
        d = FormatHeldOperand(light.height, figures, beneath,
                              [&](double height) { return intensityShown / (height * height); });
        dShown = ValueAsPrinted(d);
        const auto square = [&](double distance) { return dShown * dShown + distance * distance; };
        x = FormatHeldOperand(light.distance, LeastCarriedFigures, slant, square);
        if (WorksOutAs(square(ValueAsPrinted(x)), slant))
            break;
    }
    const QString cosine = FormatValue(light.cosine, 0);
    const QString beside = FormatDecimal(light.beside, -1);
    // h² also serves two steps, the cosine and EQ: it takes more figures until both hold
    // (2550/32.82 × 0.82137 is 63.82, where h² is 32.825 and EQ 63.81).
    QString slantOfCosine;
    QString cosineOfBeside;
    for (int figures = FiguresShown(slant); figures <= MostHeldFigures; ++figures) {
        slantOfCosine = FormatHeldOperand(light.slantSquared, figures, cosine, [&](double squared) {
            return dShown / std::sqrt(squared);
        });
        const double slantShown = ValueAsPrinted(slantOfCosine);
        const auto eq = [&](double cos) { return intensityShown / slantShown * cos; };
        cosineOfBeside = FormatHeldOperand(light.cosine, FiguresShown(beside), beside, eq);
        if (WorksOutAs(eq(ValueAsPrinted(cosineOfBeside)), beside))
            break;
    }
    draw::fraction(10, 25, QStringLiteral("Illuminance EP (lux)"), intensity, d + Squared, calc);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + beneath + QStringLiteral(" lx"),
               calc);
    draw::text(10, 55,
               overSquare + QStringLiteral(" = ") + d + Squared + QStringLiteral(" + ") + x +
                   Squared + QStringLiteral(" = ") + slant,
               calc);
    rootFraction(10, 85, QStringLiteral("Cos ") + AngleSign, d, slantOfCosine, LightBlue);
    draw::text(draw::afterLast(10), 85, QStringLiteral(" = ") + cosine, calc);
    draw::fraction(10, 135, QStringLiteral("EQ"), intensity, slantOfCosine, calc);
    draw::text(draw::afterLast(5), 135, Times + QLatin1Char(' ') + cosineOfBeside, calc);
    draw::text(draw::afterLast(10), 135, QStringLiteral(" = ") + beside + QStringLiteral(" lx"),
               calc);
}

namespace {

// The lower lens figure: its axis, lens centre and the part of the picture its rays and images
// may use, below the lens examples. Left of the lens only the object, the virtual images and
// their rays stand, all above the axis and so clear of the slider.
constexpr float LensX = 340;
constexpr float AxisY = 300;
constexpr QRectF LensFigure(50, 228, 600, 212);
// The focal marks' labels stand under the axis, from here to 12 units lower.
constexpr float MarkLabelY = 310;
constexpr float LensMarkLabelHeight = 12;
// The lens is 26 units thick at the axis.
constexpr float LensHalfWidthAtAxis = 13;
// Between a label and the lens, another label or an image's upright.
constexpr float LensMarkGap = 4;

// Where the ray from `from` through `through` leaves the figure's band.
QPointF toFigureEdge(QPointF from, QPointF through) {
    const QPointF direction = through - from;
    double reach = 1e9;
    if (direction.x() > 0)
        reach = std::min(reach, (LensFigure.right() - from.x()) / direction.x());
    if (direction.x() < 0)
        reach = std::min(reach, (LensFigure.left() - from.x()) / direction.x());
    if (direction.y() > 0)
        reach = std::min(reach, (LensFigure.bottom() - from.y()) / direction.y());
    if (direction.y() < 0)
        reach = std::min(reach, (LensFigure.top() - from.y()) / direction.y());
    if (reach == 1e9)
        return through;
    return from + direction * reach;
}

// The stretches of the line from `from` to `to` (as shares of it, 0 to 1) that run through
// `box`: none, or one.
std::optional<std::pair<double, double>> stretchThrough(QPointF from, QPointF to,
                                                        const QRectF& box) {
    double enter = 0;
    double leave = 1;
    const QPointF along = to - from;
    const auto clip = [&](double step, double room) {
        if (step == 0)
            return room >= 0;
        const double share = room / step;
        if (step < 0)
            enter = std::max(enter, share);
        else
            leave = std::min(leave, share);
        return true;
    };
    if (!clip(-along.x(), from.x() - box.left()) || !clip(along.x(), box.right() - from.x()) ||
        !clip(-along.y(), from.y() - box.top()) || !clip(along.y(), box.bottom() - from.y()) ||
        enter >= leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

// A line of the lens figure, left out where it runs through one of `gaps` (a focal mark's
// label), so that the label reads whole on it.
void lensLine(QPointF from, QPointF to, std::int32_t colour, std::int16_t style = 0,
              const QList<QRectF>& gaps = {}) {
    QList<std::pair<double, double>> left;
    for (const QRectF& gap : gaps)
        if (const auto stretch = stretchThrough(from, to, gap))
            left.append(*stretch);
    std::sort(left.begin(), left.end());
    double drawnTo = 0;
    const auto piece = [&](double start, double end) {
        if (end <= start)
            return;
        const QPointF a = from + (to - from) * start;
        const QPointF b = from + (to - from) * end;
        draw::line(style, static_cast<float>(a.x()), static_cast<float>(a.y()), -1,
                   static_cast<float>(b.x()), static_cast<float>(b.y()), colour);
    };
    for (const auto& [start, end] : left) {
        piece(drawnTo, start);
        drawnTo = std::max(drawnTo, end);
    }
    piece(drawnTo, 1);
}

// A focal mark's label and the box it fills.
struct MarkLabel {
    QString text;
    QRectF box;
};

// The focal points and twice the focal length either side of the lens, all labelled on one side,
// under the axis; a mark beyond the drawn axis has none. Each label stands centred under its
// point where there is room, else as near it as keeps it off the lens and the label nearer the
// lens: a short focal length keeps F1 and F2 beside the lens rather than leaving them out. A
// real image whose upright reaches down into the labels' row has the label it meets just
// beyond it. The rays beyond the lens that cross the row leave a gap for the labels.
QList<MarkLabel> placeFocalMarks(float focalLength, std::optional<QPointF> realImage) {
    const TextStyle style = plainText(LightCyan);
    QList<MarkLabel> labels;
    for (const float side : {-1.0f, 1.0f}) {
        // The nearest to the lens a label on this side may reach, nearest marks first.
        float reached = LensX + side * (LensHalfWidthAtAxis + LensMarkGap);
        const std::pair<float, QString> marks[] = {
            {1, side > 0 ? QStringLiteral("F1") : QStringLiteral("F2")}, {2, QStringLiteral("2f")}};
        for (const auto& [multiple, label] : marks) {
            const float x = LensX + side * multiple * focalLength;
            if (x < LensFigure.left() + 10 || x > LensFigure.right() - 10)
                continue;
            const float width = draw::textWidth(label, style);
            float left = x - width / 2;
            left = side > 0 ? std::max(left, reached) : std::min(left, reached - width);
            if (realImage.has_value() && side > 0 &&
                realImage->y() > MarkLabelY - LensMarkGap / 2 &&
                left < realImage->x() + LensMarkGap && left + width > realImage->x() - LensMarkGap)
                left = static_cast<float>(realImage->x()) + LensMarkGap;
            labels.append(
                {label, QRectF(whole(left), whole(MarkLabelY), width, LensMarkLabelHeight)});
            reached = side > 0 ? left + width + LensMarkGap : left - LensMarkGap;
        }
    }
    return labels;
}

void drawFocalMarks(const QList<MarkLabel>& labels) {
    for (const MarkLabel& label : labels)
        draw::text(whole(label.box.left()), whole(label.box.top()), label.text,
                   plainText(LightCyan));
}

// The labels' boxes with a unit's room around them, for the rays to leave out.
QList<QRectF> gapsFor(const QList<MarkLabel>& labels) {
    QList<QRectF> gaps;
    for (const MarkLabel& label : labels)
        gaps.append(label.box.adjusted(-1, -1, 1, 1));
    return gaps;
}

} // namespace

// The slider sets the focal length; the object stands still and the image is drawn where the
// lens formula puts it, with the ray parallel to the axis (bent through F1) and the ray through
// the centre. A virtual image is drawn dashed, where the rays' backward extensions meet.
void Optics::DrawLenses() {
    const int focal = useSlider(*Slider1);
    draw::text(185, 365, QStringLiteral("Adjust focal length"), plainText(White));
    draw::step(&Optics::DrawLensExamples, this);

    draw::circle(0, 153, 300, 200, White, vb::radiansFromDegrees(340), vb::radiansFromDegrees(20));
    draw::circle(0, 527, 300, 200, White, vb::radiansFromDegrees(160), vb::radiansFromDegrees(200));
    draw::line(3, 50, 300, -1, 650, 300, LightCyan);

    const OpticsLens lens = opticsLens(focal);
    const QPointF centre(LensX, AxisY);
    const QPointF object(LensX - lens.objectDistance, AxisY - lens.objectHeight);
    const QPointF atLens(LensX, object.y());
    const QPointF farFocus(LensX + lens.focalLength, AxisY);
    lensLine(object, QPointF(object.x(), AxisY), LightRed);
    draw::step(DrawArrowUp, whole(object.x()), whole(object.y()), LightRed, std::int16_t{6});
    // Beside the arrow, below its tip: the rays of a virtual image run on above it.
    draw::textRight(whole(object.x() - 5), whole(object.y() + 3), QStringLiteral("Object"),
                    plainText(LightRed));
    ray(object.toPoint(), whole(atLens.x() - object.x()), 0, LightCyan, true);

    // After the lens the parallel ray passes through F1 and the central ray goes straight on.
    const QPointF image(LensX + lens.imageDistance, AxisY - lens.objectHeight * lens.magnification);
    const bool imageShown = lens.imageFormed && LensFigure.contains(image);
    const bool realShown = imageShown && !lens.isVirtual();
    const QList<MarkLabel> marks = placeFocalMarks(
        lens.focalLength, realShown ? std::optional<QPointF>(image) : std::optional<QPointF>());
    drawFocalMarks(marks);
    const QList<QRectF> gaps = gapsFor(marks);
    if (realShown) {
        lensLine(atLens, image, LightMagenta, 0, gaps);
        lensLine(object, image, Yellow, 0, gaps);
    } else {
        lensLine(atLens, toFigureEdge(atLens, farFocus), LightMagenta, 0, gaps);
        lensLine(centre, toFigureEdge(object, centre), Yellow, 0, gaps);
        lensLine(object, centre, Yellow);
    }
    if (!lens.imageFormed) {
        draw::text(400, 232, QStringLiteral("No image: the rays leave the lens parallel"),
                   plainText(White));
    } else if (!imageShown) {
        draw::text(400, 232, QStringLiteral("The image forms beyond the picture"),
                   plainText(White));
        if (lens.isVirtual()) {
            lensLine(atLens, toFigureEdge(farFocus, atLens), LightMagenta, 2);
            lensLine(object, toFigureEdge(centre, object), Yellow, 2);
        }
    } else if (lens.isVirtual()) {
        lensLine(atLens, image, LightMagenta, 2);
        lensLine(object, image, Yellow, 2);
        lensLine(QPointF(image.x(), AxisY), image, LightGreen, 2);
        draw::step(DrawArrowUp, whole(image.x()), whole(image.y()), LightGreen, std::int16_t{6});
        draw::textCentred(whole(image.x()), whole(image.y() - 18), QStringLiteral("Virtual image"),
                          plainText(LightGreen));
    } else {
        lensLine(image, QPointF(image.x(), AxisY), LightGreen);
        draw::step(DrawArrowDown, whole(image.x()), whole(image.y()), LightGreen, std::int16_t{6});
        // Under its tip, and under the focal marks' labels for a small image; beside the lens,
        // not on its rim, for an image formed close behind it.
        const float labelY =
            std::max(static_cast<float>(image.y()) + 5, MarkLabelY + LensMarkLabelHeight + 2);
        const TextStyle imageStyle = plainText(LightGreen);
        const QString name = QStringLiteral("Image");
        const float nameLeft =
            std::max(static_cast<float>(image.x()) - draw::textWidth(name, imageStyle) / 2.0f,
                     LensX + LensHalfWidthAtAxis + LensMarkGap);
        draw::text(whole(nameLeft), whole(labelY), name, imageStyle);
    }
    useCalcbox();
}

void Optics::DrawLensExamples() {
    DrawCircle(0, -60, 100, 250, White, vb::radiansFromDegrees(340), vb::radiansFromDegrees(20),
               0.0f);
    DrawCircle(0, 410, 100, 250, White, vb::radiansFromDegrees(160), vb::radiansFromDegrees(200),
               0.0f);
    DrawCircle(0, 249, 100, 250, White, vb::radiansFromDegrees(340), vb::radiansFromDegrees(20),
               0.0f);
    DrawCircle(0, 759, 100, 250, White, vb::radiansFromDegrees(160), vb::radiansFromDegrees(200),
               0.0f);
    DrawLine(0, 484, 14, -1, 524, 14, White, QString());
    DrawLine(0, 485, 186, -1, 525, 186, White, QString());

    DrawMacro(175, 220, QStringLiteral("c15 nu25 br165 nu105 br165 u25"));
    DrawHorizontalLabelArrow(175, 220, 81, White, QStringLiteral("focal length lens A"), -1, -1);
    DrawHorizontalLabelArrow(340, 220, 81, White, QStringLiteral("focal length lens B"), -1, -1);
    PrintTextCentred(340, 60, QStringLiteral("Focal point"), LightMagenta, 8, 0, 0);

    struct LensRay {
        QPoint startA;
        float insideLengthA;
        float insideAngleA;
        float angleB;
        float lengthB;
        float insideLengthB;
        float insideAngleB;
        float outAngleB;
    };
    const LensRay rays[] = {
        {{56, 40}, 18, -5, -22, 162, 28, -5, -24}, {{52, 60}, 25, -4, -15, 159, 20, -3, -14},
        {{50, 80}, 30, -3, -7, 158, 15, -2, -6},   {{48, 100}, 33, 0, 0, 158, 10, 0, 0},
        {{50, 120}, 30, 3, 7, 158, 15, 2, 6},      {{52, 140}, 25, 4, 15, 159, 20, 3, 14},
        {{56, 160}, 18, 5, 22, 162, 28, 5, 24},
    };
    const QPoint focalPoint(340, 100);
    PrintText(190, 20, QStringLiteral("bi-convex lens A"), White, 8, 0, 0);
    for (const LensRay& r : rays) {
        const QPoint atLens = ray(r.startA, 110, 0, LightCyan, true);
        const QPoint inside = ray(atLens, r.insideLengthA, r.insideAngleA, Yellow);
        DrawLine(0, static_cast<float>(inside.x()), static_cast<float>(inside.y()), -1,
                 static_cast<float>(focalPoint.x()), static_cast<float>(focalPoint.y()),
                 LightMagenta, QString());
    }
    PrintText(380, 20, QStringLiteral("bi-concave lens B"), White, 8, 0, 0);
    for (const LensRay& r : rays) {
        const QPoint atLens = ray(focalPoint, r.lengthB, r.angleB, LightMagenta, true);
        const QPoint inside = ray(atLens, r.insideLengthB, r.insideAngleB, Yellow);
        ray(inside, 120, r.outAngleB, LightCyan, true);
    }
}
