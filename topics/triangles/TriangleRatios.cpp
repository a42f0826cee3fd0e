// The triangle ratios topic window: its sub-topic table, the labelled triangle and the eight
// lessons' drawings and worked lines.
#include "topics/triangles/TriangleRatios.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_figures.h"
#include "common/format/carried_operand.h"
#include "common/format/entered_figures.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/equation_editor.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/TriangleRatiosNotes.h"
#include "topics/triangles/pen_point.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// An entry printed with every figure a Single holds of it: as it was typed.
constexpr int EntryFigures = 7;

// A length the learner entered, with the figures it was typed with (5.182cm, not 5.18cm).
QString enteredLength(float length) {
    return WithEnteredFigures(FormatLength(length), length);
}

PenPoint penPoint() {
    PenPoint point;
    vb::skipOnError([&] { point.x = vb::CInt(TargetPicture().CurrentX()); });
    vb::skipOnError([&] { point.y = vb::CInt(TargetPicture().CurrentY()); });
    return point;
}

// A line without an arrowhead from (x, y), `length` long towards `angle` degrees; returns
// where it ends, rounded.
PenPoint ratioPhasor(std::int16_t x, std::int16_t y, double length, float angle,
                     std::int32_t colour) {
    draw::step(DrawPhasor, std::int16_t{0}, x, y, vb::CInt(length), angle, colour, std::int16_t{0});
    return penPoint();
}

// The mark of an angle of the lessons, from `fromDegrees` anticlockwise to `toDegrees`.
void angleArc(float x, float y, float radius, std::int32_t colour, float fromDegrees,
              float toDegrees) {
    draw::angleMark(x, y, radius, colour, fromDegrees, toDegrees);
}

struct ExampleLine {
    std::int16_t y;
    QString text;
    bool underlined = false;
};

// The grey example block beside each figure, ending with what to type in the editor.
void drawExample(std::int16_t x, const std::vector<ExampleLine>& lines) {
    for (const ExampleLine& line : lines)
        draw::text(x, line.y, line.text, line.underlined ? underlinedText(Grey) : plainText(Grey));
}

// `rest` printed 10 units right of where the last text or fraction ended.
void textAfterLast(std::int16_t y, const QString& rest, TextStyle style) {
    draw::text(draw::afterLast(10), y, rest, style);
}

void squareRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                std::int32_t colour, const QString& term, bool bold) {
    draw::step(PrintSquareRoot, x, y, size, label, colour, std::int16_t{-1}, term,
               static_cast<std::int16_t>(bold ? -1 : 0));
}

// The name of the angle a at C, between the line to the centre (along y) and a tangent: in the
// angle, left of its arc, where the angle is wide enough to hold it; else just outside the
// tangent, where no stroke runs through it. `upper` for the angle above the line.
void angleNameAtC(std::int16_t cx, float y, float arcRadius, float a, const QString& name,
                  bool upper) {
    const TextStyle style = plainText(Blue);
    const double width = draw::textWidth(name, style);
    constexpr double Height = 10;
    constexpr double Gap = 2;
    const double slope = triangleTangent(a);
    const double right = arcRadius + 4; // from C to the name's right end, inside the angle
    // At a = 90 (ø = 0) the tangent is upright and has no slope: the angle is as wide as it
    // gets, and the name stands inside it.
    const bool inside = std::isnan(slope) || right * slope >= Height + 2 * Gap;
    const double left = inside ? cx - right - width : cx - width - 6;
    // Outside, the name's near corner keeps just off the tangent where it is closest to it.
    const double offset = inside ? Gap : (width + 6) * slope + Gap;
    const double top = upper ? y - offset - Height : y + offset;
    draw::text(vb::CInt(left), vb::CInt(top), name, style);
}

// The squares on the sides of the Pythagoras figure, the triangle's sides a (up) and b
// (across) long with the right angle at (220 + b, 200): each square's four corners, the
// hypotenuse's standing outwards, above and left of it.
std::array<std::array<QPointF, 4>, 3> sideSquares(float a, float b) {
    const QPointF start(220, 200);
    const QPointF corner(220 + b, 200);
    const QPointF top(220 + b, 200 - a);
    const QPointF outwards(-a, -b); // square to the hypotenuse from start to top, its length
    return {{{start, corner, corner + QPointF(0, b), start + QPointF(0, b)},
             {corner, corner + QPointF(a, 0), top + QPointF(a, 0), top},
             {start, top, top + outwards, start + outwards}}};
}

// Whether a point lies inside a convex quadrilateral (either way round). The square on a side
// of 0 is a single point and holds nothing.
bool insideQuadrilateral(const std::array<QPointF, 4>& corners, QPointF point) {
    int sign = 0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const QPointF edge = corners[(k + 1) % corners.size()] - corners[k];
        const QPointF to = point - corners[k];
        const double cross = edge.x() * to.y() - edge.y() * to.x();
        const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (side != 0 && sign != 0 && side != sign)
            return false;
        if (side != 0)
            sign = side;
    }
    return sign != 0;
}

// Whether the outlines of the three squares keep off the texts: no stroke crosses one and no
// text stands inside a square.
bool squaresClearOf(float a, float b, const std::vector<QRectF>& texts) {
    for (const std::array<QPointF, 4>& square : sideSquares(a, b)) {
        for (const QRectF& text : texts) {
            const QRectF margin = text.adjusted(-2, -2, 2, 2);
            for (const QPointF corner :
                 {margin.topLeft(), margin.topRight(), margin.bottomLeft(), margin.bottomRight()})
                if (insideQuadrilateral(square, corner))
                    return false;
            for (std::size_t k = 0; k < square.size(); ++k) {
                const QPointF from = square[k];
                const QPointF step = square[(k + 1) % square.size()] - from;
                const double length = std::hypot(step.x(), step.y());
                const int samples = std::max(1, static_cast<int>(length));
                for (int n = 0; n <= samples; ++n)
                    if (margin.contains(from + step * (static_cast<double>(n) / samples)))
                        return false;
            }
        }
    }
    return true;
}

// Where the glyphs of the Pythagoras lesson's texts stand, in picture units: the three values
// at the top left (their texts given), the example, the remarks, the key and the formulas.
std::vector<QRectF> pythagorasTextInks(const QStringList& valueLines) {
    struct Placed {
        std::int16_t x;
        std::int16_t y;
        QString text;
        TextStyle style;
    };
    std::vector<Placed> placed;
    for (qsizetype k = 0; k < valueLines.size(); ++k)
        placed.push_back(
            {30, static_cast<std::int16_t>(25 + 20 * k), valueLines[k], boldText(Black)});
    for (const auto& [y, text] : {std::pair<std::int16_t, const char*>{220, "Example."},
                                  {240, "a = 1.25cm : b = 2.6cm"},
                                  {265, "Equation Editor."},
                                  {285, "Sqr(a^2 + b^2)"}})
        placed.push_back({25, y, QString::fromUtf8(text), plainText(Grey)});
    placed.push_back(
        {20, 340, QStringLiteral("The square on the hypotenuse equals the"), RemarkText});
    placed.push_back(
        {20, 355, QStringLiteral("sum of the squares of the other two sides."), RemarkText});
    for (const auto& [x, text] : {std::pair<std::int16_t, const char*>{150, "a = opposite"},
                                  {250, "b = adjacent"},
                                  {350, "c = hypotenuse"}})
        placed.push_back({x, 380, QString::fromUtf8(text), boldText(Black)});
    std::vector<QRectF> inks;
    for (const Placed& text : placed)
        vb::skipOnError([&] {
            inks.push_back(
                TextInkBox(text.x, text.y, text.text, text.style.size, text.style.bold, 0));
        });
    // The formulas stand right of x 550, from y 40 down to the last root at 310.
    inks.emplace_back(550, 35, 200, 290);
    return inks;
}

// The hypotenuse's name beside its middle, on the outer side (where its square stands) and
// clear of the line: the name's nearest corner a few units from it, so that no stroke of the
// hypotenuse runs through a letter.
void hypotenuseName(float a, float b, float c) {
    const QString name = QStringLiteral("hypotenuse");
    const TextStyle style = plainText(LightBlue);
    const QPointF middle(220 + b / 2, 200 - a / 2);
    const QPointF outwards(-a / c, -b / c);
    const QPointF corner = middle + outwards * 4;
    std::int16_t height = 12;
    vb::skipOnError(
        [&] { height = vb::CInt(TextInkBox(0, 0, name, style.size, style.bold, 0).bottom()); });
    draw::textRight(vb::CInt(corner.x()), vb::CInt(corner.y() - height), name, style);
}

} // namespace

TriangleRatios::TriangleRatios()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("TRIANGLE RATIOS"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .triggers = 3,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    const auto length = [](const QString& caption, float& variable,
                           std::optional<InputLimit> limit = std::nullopt) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::Length,
                         .variable = variable,
                         .limit = limit,
                         .magnitude = true};
    };
    const auto angle = [](float& variable, double limit) {
        return ValuePair{.caption = QStringLiteral("angle ø"),
                         .quantity = Quantity::PositiveAngle,
                         .variable = variable,
                         .limit = InputLimit{.limit = limit, .mode = -1},
                         .magnitude = true};
    };
    const auto notAbove = [](const float& limit) {
        return InputLimit{.mode = -1, .limitValue = &limit};
    };
    const auto notBelow = [](const float& limit) {
        return InputLimit{.mode = 0, .limitValue = &limit};
    };
    Values& v = values;
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    const QString opposite = QStringLiteral("opposite");
    const QString adjacent = QStringLiteral("adjacent");
    const QString hypotenuse = QStringLiteral("hypotenuse");
    setSubTopics({
        {.heading = QStringLiteral("Pythagorean Theorem."),
         .draw = procedure(&TriangleRatios::DrawPythagoras),
         .values = {length(opposite, v.Opposite), length(adjacent, v.Adjacent)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::Pythagoras,
         .calcboxHeight = 200},
        {.heading = QStringLiteral("Sine"),
         .draw = procedure(&TriangleRatios::DrawSineRatio),
         .values = {length(opposite, v.Opposite, notAbove(v.Hypotenuse)),
                    length(hypotenuse, v.Hypotenuse, notBelow(v.Opposite))},
         .triggers = editor,
         .notes = TriangleRatiosNotes::Ratios},
        {.heading = QStringLiteral("Cosine"),
         .draw = procedure(&TriangleRatios::DrawCosineRatio),
         .values = {length(adjacent, v.Adjacent, notAbove(v.Hypotenuse)),
                    length(hypotenuse, v.Hypotenuse, notBelow(v.Adjacent))},
         .triggers = editor,
         .notes = TriangleRatiosNotes::Ratios},
        {.heading = QStringLiteral("Tangent"),
         .draw = procedure(&TriangleRatios::DrawTangentRatio),
         .values = {length(opposite, v.Opposite), length(adjacent, v.Adjacent)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::Ratios},
        {.heading = QStringLiteral("Find Length of Opposite Side using Sin."),
         .draw = procedure(&TriangleRatios::DrawOppositeFromSine),
         .values = {length(hypotenuse, v.Hypotenuse), angle(v.RatioAngle, 90)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::SideFromAngle},
        {.heading = QStringLiteral("Find Length of Adjacent Side using Cos."),
         .draw = procedure(&TriangleRatios::DrawAdjacentFromCosine),
         .values = {length(hypotenuse, v.Hypotenuse), angle(v.RatioAngle, 90)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::SideFromAngle},
        {.heading = QStringLiteral("Find Length of Opposite side using Tan."),
         .draw = procedure(&TriangleRatios::DrawOppositeFromTangent),
         // tan 90° does not exist: the angle stops a degree short of it.
         .values = {length(adjacent, v.Adjacent), angle(v.RatioAngle, 89)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::SideFromAngle},
        {.heading = QStringLiteral("Tangent Properties."),
         .draw = procedure(&TriangleRatios::DrawTangentProperties),
         .values = {length(QStringLiteral("Radius"), v.CircleRadius), angle(v.RatioAngle, 75)},
         .triggers = editor,
         .notes = TriangleRatiosNotes::Tangents},
    });
}

void TriangleRatios::Proc_1() {
    TopicWindow::Proc_1();
    if (Trigger[0].Visible())
        Trigger[0].SetEnabled(EquationEditorAvailable());
}

void TriangleRatios::Trigger_Click(int index) {
    Q_UNUSED(index);
    OpenEquationEditor();
}

// ---- the labelled triangle ----

namespace {

// Whether a text's ink (in the picture's frame) lies inside the labelled triangle, whose
// corner is at (250, 260), clear of its sides by a unit: right of the corner, above the
// adjacent side, left of the opposite one and below the hypotenuse, which rises to the right.
bool insideTriangle(const QRectF& ink, float a, float o) {
    const double left = ink.left() - XOffset;
    const double right = ink.right() - XOffset;
    const double top = ink.top() / YScale;
    const double bottom = ink.bottom() / YScale;
    const double hypotenuseAtLeft = 260 - (left - 250) * o / a;
    return left > 251 && right < 250 + a - 1 && bottom < 259 && top > hypotenuseAtLeft + 1;
}

} // namespace

void TriangleRatios::DrawLabelledTriangle(std::int32_t colour) {
    Values& v = values;
    if (v.Adjacent == 0)
        return; // the angle's division has no adjacent side to divide by
    // The drawn angle is the sides' own; an entered angle is kept as entered, for the worked
    // lines print it after the drawing.
    const auto angle = static_cast<float>(vb::atanDegrees(double(v.Opposite) / v.Adjacent));
    // A short adjacent side leaves the opposite one to fill the span: it rises no higher than
    // the top of the picture.
    const float k =
        std::min(350 / (std::abs(v.Adjacent) + std::abs(v.Opposite)), 240 / std::abs(v.Opposite));
    const float a = k * v.Adjacent;
    const float o = k * v.Opposite;
    draw::line(0, 250, 260, 0, a, 0, Green);
    draw::line(0, 250 + a, 260, 0, 0, -o, LightRed);
    draw::line(0, 250 + a, 260 - o, -1, 250, 260, LightBlue);

    const TextStyle sideText = plainText(LightRed);
    draw::text(vb::CInt(250 + a + 5), vb::CInt(260 - o / 2 - 6), QStringLiteral("side opposite"),
               sideText);
    draw::text(vb::CInt(250 + a + 5), vb::CInt(260 - o / 2 + 6),
               QStringLiteral("angle ") + PhaseSign, sideText);
    draw::textCentred(vb::CInt(250 + a / 2), 265, QStringLiteral("side adjacent"),
                      plainText(Green));
    draw::textCentred(vb::CInt(250 + a / 2), 277, QStringLiteral("to angle ") + PhaseSign,
                      plainText(Green));
    // Above and left of the hypotenuse's middle, wholly above it: the line rises to the right,
    // so below the middle's height it stays clear of the names' right ends.
    draw::textRight(vb::CInt(250 + a / 2 - 4), vb::CInt(260 - o / 2 - 26),
                    QStringLiteral("hypotenuse"), plainText(LightBlue));
    draw::textRight(vb::CInt(250 + a / 2 - 4), vb::CInt(260 - o / 2 - 14),
                    QStringLiteral("longest side"), plainText(LightBlue));

    // The angle sign stands on the angle's bisector, a fifth of the adjacent side out (found
    // without drawing: a line there would paint over the sides of a narrow angle). An angle too
    // narrow (or a triangle too small) to hold it clear of the sides has it just left of its
    // corner. A narrow angle has it further out along the bisector, where the angle has
    // widened enough to hold it.
    const auto signAt = [&](double out) {
        return std::pair{
            vb::CInt(250 + out * vb::cosDegrees(angle / 2)),
            static_cast<std::int16_t>(vb::CInt(260 - out * vb::sinDegrees(angle / 2)) - 10)};
    };
    constexpr double OutStep = 4;
    bool signed_ = false;
    for (double out = vb::CInt(a / 5); out < a && !signed_; out += OutStep) {
        const auto [signX, signY] = signAt(out);
        if (insideTriangle(TextInkBox(signX, signY, PhaseSign, 8, false, 0), a, o)) {
            draw::text(signX, signY, PhaseSign, plainText(colour));
            signed_ = true;
        }
    }
    if (!signed_)
        draw::textRight(246, 253, PhaseSign, plainText(colour));
    if (angle != 0)
        angleArc(250, 260, a / 3, colour, 0, angle);
}

// ---- Pythagoras ----

void TriangleRatios::DrawPythagoras() {
    Values& v = values;
    draw::text(30, 25, QStringLiteral("opposite = ") + enteredLength(v.Opposite),
               boldText(LightRed));
    draw::text(30, 45, QStringLiteral("adjacent = ") + enteredLength(v.Adjacent), boldText(Green));
    v.Hypotenuse = triangleHypotenuse(v.Opposite, v.Adjacent);
    draw::text(30, 65, QStringLiteral("hypotenuse = ") + FormatLength(v.Hypotenuse),
               boldText(LightBlue));
    if (const std::optional<float> angle = triangleRatioAngle(v.Opposite, v.Adjacent))
        v.RatioAngle = *angle;

    const float perimeter = std::abs(v.Adjacent) + std::abs(v.Opposite) + std::abs(v.Hypotenuse);
    float k = perimeter != 0 ? 300 / perimeter : 0.0f;
    // The squares stay clear of the texts round them: a tall or flat triangle is drawn smaller.
    const std::vector<QRectF> texts =
        pythagorasTextInks({QStringLiteral("opposite = ") + enteredLength(v.Opposite),
                            QStringLiteral("adjacent = ") + enteredLength(v.Adjacent),
                            QStringLiteral("hypotenuse = ") + FormatLength(v.Hypotenuse)});
    for (int tries = 0; tries < 30 && !squaresClearOf(k * v.Opposite, k * v.Adjacent, texts);
         ++tries)
        k *= 0.9f;
    const float b = k * v.Adjacent;
    const float a = k * v.Opposite;
    const float c = k * v.Hypotenuse;
    draw::line(0, 220, 200, 0, b, b, Green, QStringLiteral("B"));
    draw::line(0, 220 + b, 200, 0, a, -a, LightRed, QStringLiteral("B"));
    draw::line(0, 220 + b, 200, 0, 0, -a, LightRed);
    const PenPoint corner = penPoint();
    draw::line(0, corner.x, corner.y, -1, 220, 200, LightBlue);
    // The square on the hypotenuse stands outwards, above and to the left of it.
    const PenPoint cornerOut = ratioPhasor(corner.x, corner.y, c, v.RatioAngle + 90, LightBlue);
    const PenPoint startOut = ratioPhasor(220, 200, c, v.RatioAngle + 90, LightBlue);
    draw::line(0, startOut.x, startOut.y, -1, cornerOut.x, cornerOut.y, LightBlue);

    // With no sides there is no triangle to name.
    if (c > 0) {
        draw::text(vb::CInt(220 + b + 5), vb::CInt(200 - a / 2), QStringLiteral("opposite"),
                   plainText(LightRed));
        draw::text(vb::CInt(220 + b / 2), 205, QStringLiteral("adjacent"), plainText(Green));
        hypotenuseName(a, b, c);
    }

    draw::text(20, 340, QStringLiteral("The square on the hypotenuse equals the"), RemarkText);
    draw::text(20, 355, QStringLiteral("sum of the squares of the other two sides."), RemarkText);
    const QString a2 = QStringLiteral("a") + Squared;
    const QString b2 = QStringLiteral("b") + Squared;
    const QString c2 = QStringLiteral("c") + Squared;
    draw::text(550, 40, a2 + QStringLiteral(" = ") + c2 + QStringLiteral(" - ") + b2,
               boldText(LightRed, 10));
    draw::text(550, 60, b2 + QStringLiteral(" = ") + c2 + QStringLiteral(" - ") + a2,
               boldText(Green, 10));
    draw::text(550, 80, c2 + QStringLiteral(" = ") + a2 + QStringLiteral(" + ") + b2,
               boldText(LightBlue, 10));
    squareRoot(550, 230, 10, QStringLiteral("a"), LightRed, c2 + QStringLiteral(" - ") + b2, true);
    squareRoot(550, 270, 10, QStringLiteral("b"), Green, c2 + QStringLiteral(" - ") + a2, true);
    squareRoot(550, 310, 10, QStringLiteral("c"), LightBlue, a2 + QStringLiteral(" + ") + b2, true);
    draw::text(150, 380, QStringLiteral("a = opposite"), boldText(LightRed));
    draw::text(250, 380, QStringLiteral("b = adjacent"), boldText(Green));
    draw::text(350, 380, QStringLiteral("c = hypotenuse"), boldText(LightBlue));
    drawExample(25, {{220, QStringLiteral("Example."), true},
                     {240, QStringLiteral("a = 1.25cm : b = 2.6cm")},
                     {265, QStringLiteral("Equation Editor."), true},
                     {285, QStringLiteral("Sqr(a^2 + b^2)")}});

    useCalcbox();
    const TrianglePythagorasLines lines = trianglePythagorasLines(v.Opposite, v.Adjacent);
    for (int i = 0; i < lines.squares.size(); ++i)
        draw::text(10, static_cast<std::int16_t>(15 + 25 * i), lines.squares[i], CalculationText);
    const QString rootLabels[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    std::int16_t y = 90;
    for (int i = 0; i < lines.rootTerms.size(); ++i) {
        squareRoot(10, y, 8, rootLabels[i], LightBlue, lines.rootTerms[i], false);
        textAfterLast(y, QStringLiteral(" = ") + lines.rootResults[i], CalculationText);
        y = static_cast<std::int16_t>(y + 25);
    }
}

// ---- the ratio lessons ----

struct TriangleRatios::RatioLesson {
    QString ratio;   // "Sin"
    QString inverse; // "Sinsup(-1)("
    float* numerator;
    float* denominator;
    QString numeratorName;
    QString denominatorName;
    std::int32_t colour;
    bool ratioFraction; // the ratio itself is also shown as a fraction on the picture
    std::vector<ExampleLine> example;
    double (*angleOfRatio)(double); // the inverse, in degrees: asin for the sine lesson
};

void TriangleRatios::DrawSineRatio() {
    Values& v = values;
    draw::text(30, 30, QStringLiteral("opposite = ") + enteredLength(v.Opposite),
               boldText(LightRed));
    draw::text(30, 50, QStringLiteral("hypotenuse = ") + enteredLength(v.Hypotenuse),
               boldText(LightBlue));
    v.Adjacent = triangleShortSide(v.Hypotenuse, v.Opposite);
    DrawLabelledTriangle(Magenta);
    if (v.Adjacent == 0 && v.Opposite > 0) {
        // The opposite is the hypotenuse: the triangle has closed to one upright line.
        draw::line(0, 150, 200, 0, 0, -100, LightBlue);
        draw::text(156, 130, QStringLiteral("hypotenuse"), plainText(LightBlue));
        draw::text(156, 150, QStringLiteral("opposite"), plainText(LightRed));
    }
    drawRatioLesson(
        {QStringLiteral("Sin"),
         QStringLiteral("Sinsup(-1)("),
         &v.Opposite,
         &v.Hypotenuse,
         QStringLiteral("opposite"),
         QStringLiteral("hypotenuse"),
         Magenta,
         true,
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("opposite (a) = 5.6cm")},
          {260, QStringLiteral("hypotenuse (c) = 8.95cm")},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("adjacent (b) = Sqr(c^2 - a^2)")},
          {325, QStringLiteral("Angle = Atn(a / b) ") + Times + QStringLiteral(" 57.3")}},
         vb::asinDegrees});
}

void TriangleRatios::DrawCosineRatio() {
    Values& v = values;
    draw::text(30, 30, QStringLiteral("adjacent = ") + enteredLength(v.Adjacent), boldText(Green));
    draw::text(30, 50, QStringLiteral("hypotenuse = ") + enteredLength(v.Hypotenuse),
               boldText(LightBlue));
    v.Opposite = triangleShortSide(v.Hypotenuse, v.Adjacent);
    DrawLabelledTriangle(Brown);
    drawRatioLesson(
        {QStringLiteral("Cos"),
         QStringLiteral("Cossup(-1)("),
         &v.Adjacent,
         &v.Hypotenuse,
         QStringLiteral("adjacent"),
         QStringLiteral("hypotenuse"),
         Brown,
         true,
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("adjacent (b) = 27cm")},
          {260, QStringLiteral("hypotenuse (c) = 45cm")},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("opposite (a) = Sqr(c^2 - b^2)")},
          {325, QStringLiteral("Angle = Atn(a / b) ") + Times + QStringLiteral(" 57.3")}},
         vb::acosDegrees});
}

void TriangleRatios::DrawTangentRatio() {
    Values& v = values;
    draw::text(30, 30, QStringLiteral("opposite = ") + enteredLength(v.Opposite),
               boldText(LightRed));
    draw::text(30, 50, QStringLiteral("adjacent = ") + enteredLength(v.Adjacent), boldText(Green));
    v.Hypotenuse = triangleHypotenuse(v.Opposite, v.Adjacent);
    DrawLabelledTriangle(Cyan);
    drawRatioLesson(
        {QStringLiteral("Tan"),
         QStringLiteral("tansup(-1)("),
         &v.Opposite,
         &v.Adjacent,
         QStringLiteral("opposite"),
         QStringLiteral("adjacent"),
         Cyan,
         false,
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("opposite (a) = 5m")},
          {260, QStringLiteral("adjacent (b) = 7.5m")},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("Angle = Atn(a / b) ") + Times + QStringLiteral(" 57.3")}},
         vb::atanDegrees});
}

void TriangleRatios::drawRatioLesson(const RatioLesson& lesson) {
    Values& v = values;
    // Without an adjacent side no earlier angle is kept: the triangle stands upright, or,
    // with no sides at all, has no angle to show. The angle is worked in double from the two
    // sides as entered, so that the ratio printed with enough figures gives it back.
    std::optional<float> angle = triangleRatioAngle(v.Opposite, v.Adjacent);
    if (angle.has_value() && *lesson.denominator != 0)
        angle = static_cast<float>(
            lesson.angleOfRatio(double(*lesson.numerator) / double(*lesson.denominator)));
    v.RatioAngle = angle.value_or(0);
    const QString angleLabel = QStringLiteral("angle ") + PhaseSign;
    if (angle.has_value())
        draw::text(30, 70, angleLabel + QStringLiteral(" = ") + FormatAngle(*angle),
                   boldText(lesson.colour));
    if (lesson.ratioFraction)
        draw::fraction(460, 320, lesson.ratio + QStringLiteral(" ") + PhaseSign,
                       lesson.numeratorName, lesson.denominatorName, boldText(lesson.colour));
    draw::fraction(460, 370, angleLabel + QStringLiteral(" = ") + lesson.inverse,
                   lesson.numeratorName, lesson.denominatorName, boldText(lesson.colour),
                   draw::Equals::Hidden);
    textAfterLast(370, QStringLiteral(")"), boldText(lesson.colour));
    drawExample(25, lesson.example);

    useCalcbox();
    const QString angleText = angle.has_value() ? FormatAngle(*angle) : QString();
    // The sides print as typed; the ratio carries the figures that give the angle back.
    const QString numerator = FormatCarried(*lesson.numerator, EntryFigures);
    const QString denominator = FormatCarried(*lesson.denominator, EntryFigures);
    if (!lesson.ratioFraction) {
        // The tangent lesson goes straight to the angle and the triangle's third angle.
        draw::text(10, 25, QStringLiteral("From trigonometric tables or using calculator."),
                   CalculationText);
        if (*lesson.denominator == 0 && angle.has_value()) {
            // A division by 0 has no tangent to look up: the upright side is said in words.
            draw::text(10, 50,
                       angleLabel + QStringLiteral(" = ") + angleText +
                           QStringLiteral(": the adjacent side is 0."),
                       CalculationText);
        } else {
            draw::fraction(10, 50, angleLabel + QStringLiteral(" = tansup(-1) ("), numerator,
                           denominator, CalculationText, draw::Equals::Hidden);
            if (angle.has_value())
                textAfterLast(50, QStringLiteral(") = ") + angleText, CalculationText);
        }
        if (angle.has_value())
            draw::text(10, 75, triangleThirdAngleLine(*angle), CalculationText);
        return;
    }
    draw::fraction(10, 25, lesson.ratio + QStringLiteral(" ") + PhaseSign, numerator, denominator,
                   CalculationText);
    if (*lesson.denominator == 0)
        return; // no ratio to look up
    const QString ratio = carriedWhere(
        ValueAsPrinted(numerator) / ValueAsPrinted(denominator),
        std::max(LeastCarriedFigures, FiguresShown(angleText)), [&](const QString& text) {
            return readsAsWorked(angleText, lesson.angleOfRatio(ValueAsPrinted(text)));
        });
    textAfterLast(25, QStringLiteral(" = ") + ratio, CalculationText);
    draw::text(10, 50, QStringLiteral("From trigonometric tables or using calculator."),
               CalculationText);
    draw::richText(
        10, 75, angleLabel + QStringLiteral(" = ") + lesson.inverse + ratio + QStringLiteral(")"),
        CalculationText);
    if (angle.has_value())
        textAfterLast(75, QStringLiteral(" = ") + angleText, CalculationText);
}

// ---- a side from a side and an angle ----

struct TriangleRatios::SideLesson {
    QString ratio;     // "Sin"
    double ratioValue; // the ratio of the entered angle
    float* given;      // the side entered
    QString givenName; // "hypotenuse"
    float* found;      // the side found
    QString foundName; // "opposite"
    std::int32_t foundColour;
    std::int32_t angleColour;
    QString foundByRatio; // "opposite = Sin ø × hypotenuse"
    std::vector<ExampleLine> example;
};

void TriangleRatios::DrawOppositeFromSine() {
    Values& v = values;
    const double sine = triangleSine(v.RatioAngle);
    v.Opposite = static_cast<float>(double(v.Hypotenuse) * sine);
    v.Adjacent = triangleShortSide(v.Hypotenuse, v.Opposite);
    drawSideLesson(
        {QStringLiteral("Sin"),
         sine,
         &v.Hypotenuse,
         QStringLiteral("hypotenuse"),
         &v.Opposite,
         QStringLiteral("opposite"),
         LightRed,
         Magenta,
         QStringLiteral("opposite = Sin ") + PhaseSign + QStringLiteral(" ") + Times +
             QStringLiteral(" hypotenuse"),
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("hypotenuse (c) = 50cm")},
          {260, QStringLiteral("angle (x) = 25") + DegreeSign},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("Opposite (a) = Sin(x / 57.3) ") + Times + QStringLiteral(" c")}}});
}

void TriangleRatios::DrawAdjacentFromCosine() {
    Values& v = values;
    const double cosine = triangleCosine(v.RatioAngle);
    v.Adjacent = static_cast<float>(double(v.Hypotenuse) * cosine);
    v.Opposite = triangleShortSide(v.Hypotenuse, v.Adjacent);
    drawSideLesson(
        {QStringLiteral("Cos"),
         cosine,
         &v.Hypotenuse,
         QStringLiteral("hypotenuse"),
         &v.Adjacent,
         QStringLiteral("adjacent"),
         Green,
         Brown,
         QStringLiteral("adjacent = Cos ") + PhaseSign + QStringLiteral(" ") + Times +
             QStringLiteral(" hypotenuse"),
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("hypotenuse (c) = 1.3cm")},
          {260, QStringLiteral("angle (x) = 15") + DegreeSign},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("adjacent (b) = Cos(x / 57.3) ") + Times + QStringLiteral(" c")}}});
}

void TriangleRatios::DrawOppositeFromTangent() {
    Values& v = values;
    const double tangent = triangleTangent(v.RatioAngle);
    v.Opposite = static_cast<float>(double(v.Adjacent) * tangent);
    drawSideLesson(
        {QStringLiteral("Tan"),
         tangent,
         &v.Adjacent,
         QStringLiteral("adjacent"),
         &v.Opposite,
         QStringLiteral("opposite"),
         LightRed,
         Cyan,
         QStringLiteral("opposite = Tan ") + PhaseSign + QStringLiteral(" ") + Times +
             QStringLiteral(" adjacent"),
         {{220, QStringLiteral("Example."), true},
          {240, QStringLiteral("adjacent (b) = 45cm")},
          {260, QStringLiteral("angle (x) = 75") + DegreeSign},
          {285, QStringLiteral("Equation Editor."), true},
          {305, QStringLiteral("Opposite (a) = Tan(x / 57.3) ") + Times + QStringLiteral(" b")}}});
}

void TriangleRatios::drawSideLesson(const SideLesson& lesson) {
    Values& v = values;
    const bool byCosine = lesson.found == &v.Adjacent && lesson.given == &v.Hypotenuse;
    // The given side as typed (0.999cm, not 1cm), here and in the worked line.
    const QString given = WithEnteredFigures(FormatLength(*lesson.given), *lesson.given);
    draw::text(30, 30, lesson.givenName + QStringLiteral(" = ") + given, boldText(LightBlue));
    draw::text(30, 50, QStringLiteral("angle = ") + FormatAngle(v.RatioAngle),
               boldText(lesson.angleColour));
    if (byCosine && v.Adjacent == 0 && v.Hypotenuse > 0) {
        // At 90 degrees the triangle has closed to one upright line.
        draw::line(0, 150, 200, 0, 0, -100, LightBlue);
        draw::text(156, 150, QStringLiteral("hypotenuse"), plainText(LightBlue));
        draw::text(130, 205, QStringLiteral("adjacent"), plainText(Green));
    }
    draw::text(30, 70, lesson.foundName + QStringLiteral(" = ") + FormatLength(*lesson.found),
               boldText(lesson.foundColour));
    DrawLabelledTriangle(lesson.angleColour);
    draw::text(420, 340, lesson.foundByRatio, boldText(lesson.foundColour));
    drawExample(25, lesson.example);

    useCalcbox();
    // The angle is worked as entered, and printed with the figures typed: a tiny one must not
    // print as 0 beside its sine, nor 1.001 as 1.00.
    const QString angle = FormatCarried(v.RatioAngle, 7);
    const QString ratioOf = lesson.ratio + QStringLiteral(" (") + angle + QStringLiteral(")");
    draw::text(10, 25, ratioOf + QStringLiteral(" = ") + vb::Str(lesson.ratioValue).trimmed(),
               CalculationText);
    // The given side is printed in the unit it is read in, as the side found is: 32768cm
    // reads 327.68m, and the product must be worked in the same unit as its result.
    draw::text(10, 60,
               ratioOf + QStringLiteral(" ") + Times + QStringLiteral(" ") + given +
                   QStringLiteral(" = ") + FormatLength(*lesson.found),
               CalculationText);
}

// ---- two tangents from a point ----

void TriangleRatios::DrawTangentProperties() {
    Values& v = values;
    constexpr float CentreX = 150;
    constexpr float CentreY = 150;
    const float a = 90 - v.RatioAngle;
    // The drawn circle (the entered radius only scales d): 80 units across, or less where C
    // would otherwise reach the texts right of x 405 (at the largest angles).
    constexpr float FarthestC = 405;
    const float Radius =
        std::min(80.0f, (FarthestC - CentreX) * static_cast<float>(triangleSine(a)));
    draw::circle(0, CentreX, CentreY, Radius, Cyan);
    draw::text(420, 20, PhaseSign + QStringLiteral(" = ") + valueText(v.RatioAngle) + DegreeSign,
               boldText(Red));
    draw::text(420, 40, QStringLiteral("a = ") + valueText(a) + DegreeSign, boldText(Blue));
    draw::text(420, 230, QStringLiteral("Radius = ") + enteredLength(v.CircleRadius),
               boldText(Green));
    const float sineA = static_cast<float>(triangleSine(a));
    const float s = sineA != 0 ? Radius / sineA : 0.0f;
    v.Hypotenuse = triangleTangentDistance(v.CircleRadius, v.RatioAngle);
    draw::text(420, 255, QStringLiteral("d = ") + FormatLength(v.Hypotenuse), boldText(LightRed));
    draw::line(0, CentreX, CentreY, 0, s, 0, Grey);
    const std::int16_t cx = vb::CInt(CentreX + s);

    // Upper half: the radius to the tangent point, the start of the tangent beyond it, and
    // the angles at the centre and at C.
    const PenPoint t1 = ratioPhasor(150, 150, Radius, v.RatioAngle, Green);
    const PenPoint e1 = ratioPhasor(t1.x, t1.y, 40, v.RatioAngle + 90, White);
    if (v.RatioAngle != 0)
        angleArc(CentreX, CentreY, Radius / 3, Red, 0, v.RatioAngle);
    draw::text(155, 138, QStringLiteral("+") + PhaseSign, plainText(Red)); // above the line X to C
    angleArc(cx, CentreY, Radius / 3, Blue, 90 + v.RatioAngle, 180);
    angleNameAtC(cx, CentreY, Radius / 3, a, QStringLiteral("+ a"), true);

    // Lower half, the mirror image.
    const PenPoint t2 = ratioPhasor(150, 150, Radius, -v.RatioAngle, Green);
    const PenPoint e2 = ratioPhasor(t2.x, t2.y, 40, 270 - v.RatioAngle, Black);
    if (v.RatioAngle != 0)
        angleArc(CentreX, CentreY, Radius / 3, Red, -v.RatioAngle, 0);
    draw::text(157, 148, QStringLiteral("-") + PhaseSign, plainText(Red));
    angleArc(cx, CentreY + 2, Radius / 3, Blue, 180, 270 - v.RatioAngle);
    angleNameAtC(cx, CentreY, Radius / 3, a, QStringLiteral("- a"), false);

    draw::line(2, CentreX, 153, 0, 0, 100, Grey);
    draw::line(2, cx, 153, 0, 0, 100, Grey);
    draw::step(DrawHorizontalLabelArrow, CentreX, 253.0f, vb::CInt(s / 2 - 1), LightRed,
               QStringLiteral("d"), std::int16_t{-1}, std::int16_t{-1});
    draw::line(0, e1.x, e1.y, -1, CentreX + s, CentreY, Magenta);
    draw::line(0, e2.x, e2.y, -1, CentreX + s, CentreY, Magenta);

    draw::text(130, 140, QStringLiteral("X"), boldText(LightBlue, 10));
    draw::text(static_cast<std::int16_t>(cx + 20), 140, QStringLiteral("C"),
               boldText(LightBlue, 10));
    draw::text(20, 345, QStringLiteral("Two tangent lines are drawn from point C"),
               boldText(Magenta));
    draw::text(20, 360, QStringLiteral("The angles and line lengths either side of"),
               boldText(Magenta));
    draw::text(20, 375, QStringLiteral("line X to C will always be equal."), boldText(Magenta));
    draw::text(420, 80, QStringLiteral("Increasing angle ") + PhaseSign, plainText(Red));
    draw::text(420, 95, QStringLiteral("also increases d."), plainText(Red));
    draw::text(420, 280, QStringLiteral("a = 90 - ") + PhaseSign, boldText(Blue));
    draw::text(420, 305,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" + angle a = 90") +
                   DegreeSign,
               boldText(Red));
    draw::fraction(420, 340, QStringLiteral("d"), QStringLiteral("Radius."),
                   QStringLiteral("Sin(a)"), boldText(Red));
    drawExample(525, {{130, QStringLiteral("Example."), true},
                      {150, QStringLiteral("Radius (b) = 100cm")},
                      {170, QStringLiteral("angle (a) = 45") + DegreeSign},
                      {195, QStringLiteral("Equation Editor."), true},
                      {215, QStringLiteral("distance (d) = b / Sin(a / 57.3)")}});

    useCalcbox();
    // The radius and the angle as entered and worked; d in the radius's centimetres, then in
    // its own unit as a step of its own ("80/Sin(60) = 92.38cm", "= 160cm = 1.60m").
    draw::fraction(10, 25, QStringLiteral("d"), FormatCarried(v.CircleRadius, 7),
                   QStringLiteral("Sin(") + FormatCarried(a, 7) + QStringLiteral(")"),
                   CalculationText);
    textAfterLast(25,
                  QStringLiteral(" = ") +
                      FormatUnitChange(v.Hypotenuse, u"cm", FormatLength(v.Hypotenuse)),
                  CalculationText);
}

KORVANE_WINDOW_FACTORY(TriangleRatios)
