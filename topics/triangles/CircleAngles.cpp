// The circle angles topic window: its sub-topic table, the random examples and the thirteen
// circle drawings with their worked lines.
#include "topics/triangles/CircleAngles.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_change.h"
#include "common/format/unit_format.h"
#include "common/framework/equation_editor.h"
#include "common/framework/quantity.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/triangles/CircleAnglesNotes.h"
#include "topics/triangles/circle_angles_calculations.h"
#include "topics/triangles/figure_labels.h"
#include "topics/triangles/pen_point.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A retry loop that draws until the example fits gives up after this many draws and takes
// the last one made to fit.
constexpr int MaximumCircleDraws = 100;

// An arc's start in radians: 0 would make DrawCircle draw the whole circle, so an arc that
// starts at 0 starts a hair past it.
float arcStart(float degrees) {
    // Some callers pass the result negated, and the nudge serves them too: minus zero equals zero
    // in floating point, so a start of 0 would lose its sign, while -1e-5 keeps it. The nudge is
    // well under a thousandth of a degree.
    const auto start = static_cast<float>(vb::radiansFromDegrees(degrees));
    return start == 0 ? 1e-5f : start;
}

// A line without an arrowhead from (x, y), `length` long towards `angle` degrees, true to
// length and angle on screen; returns where it ends in the caller's frame, rounded.
PenPoint phasor(std::int16_t style, float x, float y, float length, float angle,
                std::int32_t colour) {
    // Position and length are rounded to whole units before drawing, while the angle goes through
    // as it is. The return value is then read back from the picture's current point, so nothing
    // else may be drawn between this call and the two reads below.
    draw::step(DrawPhasor, style, vb::CInt(x), vb::CInt(y), vb::CInt(length), angle, colour,
               std::int16_t{0});
    // Each coordinate is read under its own guard, so a failure in one leaves that one as PenPoint
    // starts it and still lets the other be read. CurrentX includes XOffset, which is taken off so
    // that callers can pass the result straight back to the draw functions.
    PenPoint end;
    vb::skipOnError([&] { end.x = vb::CInt(TargetPicture().CurrentX() - XOffset); });
    vb::skipOnError([&] { end.y = vb::CInt(TargetPicture().CurrentY()); });
    return end;
}

// Where phasor() would end, found without drawing: a point's letter stands there, beyond the
// circle, where no line should lead.
PenPoint phasorEnd(float x, float y, float length, float angle) {
    // A YScale of 0 counts as 1, which keeps the division below defined. Dividing the rise by the
    // scale cancels the stretch that drawing applies: from y = 150 with length 110, angle 90 and
    // scale 1.25, the rise is 88, which gives y = 62, and on the picture 187.5 - 77.5 is 110
    // again.
    const double scale = YScale != 0 ? YScale : 1.0;
    // The length is rounded first because phasor() rounds it too; otherwise the two could disagree
    // about the end by a unit. The sine is subtracted below because y grows downwards.
    const double drawn = vb::CInt(length);
    return {vb::CInt(vb::CInt(x) + vb::cosDegrees(angle) * drawn),
            vb::CInt(vb::CInt(y) - vb::sinDegrees(angle) * drawn / scale)};
}

// A number as the pages print it after a label or an operator: without Str's blank sign
// place, which after the text's own blank read as a doubled space ("angle  122°").
QString str(float value) {
    return vb::Str(value).trimmed();
}
QString str(std::int32_t value) {
    return vb::Str(value).trimmed();
}

// DrawSegmentArea uses this text twice, once to print an area and once, through ValueAsPrinted, as
// the number it subtracts. A change of the pattern here therefore changes the segment area as well
// as its look.
QString twoDecimals(float value) {
    return vb::Format(value, QStringLiteral("0.00"));
}

// An area in cm² in the unit the reference area is shown in: square metres from 10000 cm².
QString areaInUnitOf(double value, double reference) {
    // The reference picks the unit, not the value itself. A sector of 5000 beside a total of 31416
    // goes to the second return as 0.5 and is marked m², although 5000 alone would be below the
    // limit. The absolute value makes a negative reference behave like its positive twin.
    if (std::fabs(reference) < 10000)
        return FormatArea(value);
    return FormatValue(value / 10000, 0) + QStringLiteral("m²");
}

// Writes a column of example lines, each pair holding a row and its words. The first pair is
// underlined as the heading, and so is a line that reads exactly "Equation Editor."; with the full
// stop missing or the words altered, that line would come out plain.
void drawExample(std::int16_t x, std::initializer_list<std::pair<std::int16_t, QString>> lines) {
    bool heading = true;
    for (const auto& [y, words] : lines) {
        const bool underlined = heading || words == QStringLiteral("Equation Editor.");
        draw::text(x, y, words, underlined ? underlinedText(Grey) : plainText(Grey));
        heading = false;
    }
}

// The four scale labels round a circle; returns the rectangles their glyphs cover, in picture
// units.
std::vector<QRectF> scaleLabels(std::int32_t colour, PenPoint zero, PenPoint ninety,
                                PenPoint oneEighty, PenPoint twoSeventy) {
    const TextStyle style = plainText(colour);
    const std::pair<PenPoint, QString> labels[] = {
        {zero, QStringLiteral("0") + DegreeSign},
        {ninety, QStringLiteral("90") + DegreeSign},
        {oneEighty, QStringLiteral("180") + DegreeSign},
        {twoSeventy, QStringLiteral("270") + DegreeSign}};
    // The rectangles are collected so that callers can keep other things away from the labels:
    // pointLabel avoids them when it places names, and DrawTangent cuts its line short of them.
    std::vector<QRectF> inks;
    for (const auto& [at, words] : labels) {
        // Only the measuring is guarded. If it fails, the label is still drawn and its rectangle
        // is left out, so the list can hold fewer than four entries and must not be indexed by
        // label.
        vb::skipOnError(
            [&] { inks.push_back(TextInkBox(at.x, at.y, words, style.size, style.bold, 0)); });
        draw::text(at.x, at.y, words, style);
    }
    return inks;
}

// A disc at (x, y) filled in `fill`, its outline in `outline`.
void filledCircle(float x, float y, float radius, std::int32_t outline, std::int32_t fill) {
    // The fill goes down first and the outline after it, so that the fill cannot cover the
    // outline. When both colours are equal the second circle would not show, and it is skipped.
    draw::circle(-2, x, y, radius, fill);
    if (outline != fill)
        draw::circle(0, x, y, radius, outline);
}

// A disc about (x, y), `radius` across, in the caller's frame.
struct Disc {
    // The centre is in the caller's frame, so clearOfDisc adds XOffset and applies YScale to it.
    // The radius is compared in picture units without scaling.
    float x;
    float y;
    float radius;
};

// Whether a rectangle in picture units keeps clear of the disc.
bool clearOfDisc(const QRectF& ink, const Disc& disc) {
    const double cx = disc.x + XOffset;
    const double cy = disc.y * YScale;
    // Clamping the centre to the rectangle gives the rectangle's nearest point, so one distance
    // decides the test. With the centre at (500, 135), radius 115, no offset and scale 1, text
    // whose left edge is at 620 and whose rows span 135 is 120 away and clear; with its left edge
    // at 615 it is 115 away and not clear. A centre inside the rectangle gives distance 0, also
    // not clear.
    const double nearestX = std::clamp(cx, ink.left(), ink.right());
    const double nearestY = std::clamp(cy, ink.top(), ink.bottom());
    return std::hypot(nearestX - cx, nearestY - cy) > disc.radius + 1;
}

// Where a text is written and how it is aligned (1: ending at x, else starting there).
struct TextPlace {
    std::int16_t x;
    std::int16_t y;
    std::int16_t alignment;
};

void textAt(const TextPlace& place, const QString& words, TextStyle style) {
    if (place.alignment == 1)
        draw::textRight(place.x, place.y, words, style);
    else
        draw::text(place.x, place.y, words, style);
}

// Where a point's name goes beside its point on the circle, outside the disc: to the right of a
// point on the right half, ending left of one on the left half, on the nearest row where it
// meets no text in `taken` (the scale labels and the names placed before it), which it then
// joins. With no clear place, beside the point as it stands.
TextPlace pointLabelPlace(PenPoint point, float angle, const QString& words, TextStyle style,
                          const Disc& disc, std::vector<QRectF>& taken) {
    // The small tolerance puts points at 90° and 270° on the right half. Their cosine comes out as
    // a tiny number of either sign instead of exactly 0, so a plain test against 0 would let
    // rounding choose the side.
    const bool leftHalf = std::cos(vb::radiansFromDegrees(angle)) < -1e-6;
    const auto x = static_cast<std::int16_t>(leftHalf ? point.x - 8 : point.x + 8);
    const std::int16_t preferred = leftHalf ? 1 : 0;
    const auto y = static_cast<std::int16_t>(point.y - 6);
    const vb::PictureBox& picture = TargetPicture();
    // The picture's own bounds, in the units the ink boxes are measured in. A place counts only if
    // the whole name fits inside, so a name is not cut off at the edge.
    const QRectF shown(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                       picture.ScaleHeight());
    // Each rectangle already taken is widened by 2 units on every side before the test, so that
    // two names do not end up touching.
    const auto meets = [&](const QRectF& ink) {
        return std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) {
            return ink.intersects(other.adjusted(-2, -2, 2, 2));
        });
    };
    constexpr int RowStep = 7;
    constexpr int Rows = 12;
    for (int row = 0; row <= 2 * Rows; ++row) {
        // The rows fan out from the point's own row: row 0 gives 0, row 1 gives 7, row 2 gives -7,
        // row 3 gives 14, and so on to 84 and -84 at rows 23 and 24. The first clear row found is
        // therefore the nearest, and on a tie the lower one wins, as y grows downwards.
        const int offset = (row + 1) / 2 * RowStep * (row % 2 == 1 ? 1 : -1);
        // The sum is formed in 64 bits so that checkedInteger sees the true row before it becomes
        // a 16-bit coordinate. Trouble in working out a place is caught by pointLabel, which then
        // writes no name.
        const auto rowY = vb::checkedInteger(std::int64_t{y} + offset);
        // Both sides of the point are tried on a row before moving to the next one, the outward
        // side first. The other side mirrors the 8-unit gap and swaps the alignment, which can
        // help near the top and bottom of the circle, where either side may be clear of the disc.
        for (const std::int16_t alignment : {preferred, static_cast<std::int16_t>(1 - preferred)}) {
            const std::int16_t rowX =
                alignment == preferred
                    ? x
                    : static_cast<std::int16_t>(leftHalf ? point.x + 8 : point.x - 8);
            const QRectF ink = TextInkBox(rowX, rowY, words, style.size, style.bold, alignment);
            if (!shown.contains(ink) || meets(ink) || !clearOfDisc(ink, disc))
                continue;
            // Recording the place here makes the order of calls matter: a name placed earlier
            // keeps its spot and the later ones move round it. The fallback after the loop is not
            // recorded, so later names do not avoid it.
            taken.push_back(ink);
            return {rowX, rowY, alignment};
        }
    }
    return {x, y, 0};
}

// A point's name beside its point on the circle; a name no place can be worked out for is not
// written.
void pointLabel(PenPoint point, float angle, const QString& words, TextStyle style,
                const Disc& disc, std::vector<QRectF>& taken) {
    // The place is set only when the search ran to its end, so a failure halfway cannot leave a
    // half-made position to write at. The writing has its own guard, so a failure there does not
    // stop the rest of the drawing.
    std::optional<TextPlace> place;
    vb::skipOnError([&] { place = pointLabelPlace(point, angle, words, style, disc, taken); });
    if (place)
        vb::skipOnError([&] { textAt(*place, words, style); });
}

// A minor segment as the picture shows it, in picture units (after XOffset and YScale): the
// circle's centre and radius, the unit vector from the centre towards the middle of the minor
// arc, and how far from the centre the chord crosses that line.
struct SegmentGeometry {
    // The vector is in picture directions, with y growing downwards, so an arc at the top has (0,
    // -1). The chord distance is positive for spans below 180°, which the random chord examples
    // keep to.
    QPointF centre;
    double radius = 0;
    QPointF towardArc;
    double chordDistance = 0;
};

// Halving the sum of the two angles gives the direction of the arc's middle, and halving their
// difference gives the chord's distance through the cosine. For radius 120 from 30° to 150° the
// middle is 90°, the vector is (0, -1) and the chord lies 120 × cos 60° = 60 from the centre. The
// end angle must not be below the start.
SegmentGeometry segmentGeometry(float x, float y, float radius, float startDegrees,
                                float endDegrees) {
    const double middle = vb::radiansFromDegrees((startDegrees + endDegrees) / 2.0);
    const double half = vb::radiansFromDegrees((endDegrees - startDegrees) / 2.0);
    return {QPointF(x + XOffset, y * YScale), radius, QPointF(std::cos(middle), -std::sin(middle)),
            radius * std::cos(half)};
}

// A line between two points given in picture units.
void pictureLine(std::int16_t style, QPointF from, QPointF to, std::int32_t colour) {
    // Undoes what the drawing calls add, taking off XOffset and dividing by YScale, so that
    // geometry worked out in picture units lands where it was computed.
    draw::line(style, static_cast<float>(from.x() - XOffset), static_cast<float>(from.y() / YScale),
               -1, static_cast<float>(to.x() - XOffset), static_cast<float>(to.y() / YScale),
               colour);
}

// The minor segment filled in a colour: strokes parallel to the chord, a unit apart, from the
// chord to the arc.
void fillSegment(const SegmentGeometry& segment, std::int32_t colour) {
    // A unit vector at right angles to the direction of the arc, hence along the chord. Each
    // stroke runs along it, the same distance either way from the middle line.
    const QPointF across(-segment.towardArc.y(), segment.towardArc.x());
    for (double t = segment.chordDistance; t < segment.radius; t += 1) {
        // Half the stroke's length by Pythagoras. With radius 120 and the chord at 60, the first
        // stroke reaches 103.9 each way, which is the chord itself, and the one at 119 reaches
        // about 15.5. The loop stops before t equals the radius, so the value under the root stays
        // above 0.
        const double half = std::sqrt(segment.radius * segment.radius - t * t);
        const QPointF middle = segment.centre + segment.towardArc * t;
        pictureLine(12, middle - across * half, middle + across * half, colour);
    }
}

// Whether a name `width` units wide, centred on `centre`, lies inside the minor segment.
bool segmentHolds(const SegmentGeometry& segment, QPointF centre, double width) {
    constexpr double HalfHeight = 7;
    // Testing the four corners of the name's box is enough: a segment cut from a disc by a chord
    // has no inward bends, so a box with all its corners inside lies wholly inside. Each corner
    // must be at least 2 units in from the arc and 2 beyond the chord.
    for (const double dx : {-width / 2, width / 2}) {
        for (const double dy : {-HalfHeight, HalfHeight}) {
            const QPointF corner = centre + QPointF(dx, dy) - segment.centre;
            const double along =
                corner.x() * segment.towardArc.x() + corner.y() * segment.towardArc.y();
            if (std::hypot(corner.x(), corner.y()) > segment.radius - 2 ||
                along < segment.chordDistance + 2)
                return false;
        }
    }
    return true;
}

// A text centred on a point in picture units.
void textCentredOn(QPointF centre, const QString& words, TextStyle style) {
    // Half the height taken for a line of text, used to get from the wanted middle to the row the
    // text is written at. segmentHolds and the yellow block in DrawSegment also use 7, and the
    // values must stay equal for the fit test to describe the text as drawn.
    constexpr double HalfHeight = 7;
    draw::textCentred(vb::CInt(centre.x() - XOffset), vb::CInt((centre.y() - HalfHeight) / YScale),
                      words, style);
}

// Where a name goes outside the middle of the minor arc: the first step out from the arc where
// it stands clear of the point letters, or just beyond the arc.
TextPlace beyondArcPlace(const SegmentGeometry& segment, const QString& words, TextStyle style,
                         const std::vector<QRectF>& clear, std::int16_t alignment) {
    constexpr double HalfHeight = 7;
    // The last term slides the text so that it grows away from the arc. For an arc at the top the
    // vertical part is -1, and the text spans from 14 units above the point to the point itself;
    // for one at the bottom it starts at the point and runs down; for one at the side it is
    // centred on the point.
    const auto placeAt = [&](double out) {
        const QPointF at = segment.centre + segment.towardArc * (segment.radius + out);
        const std::int16_t x = vb::CInt(at.x() - XOffset);
        const std::int16_t y =
            vb::CInt((at.y() - HalfHeight + segment.towardArc.y() * HalfHeight) / YScale);
        return TextPlace{x, y, alignment};
    };
    const vb::PictureBox& picture = TargetPicture();
    const QRectF shown(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                       picture.ScaleHeight());
    // Thirteen distances are tried, 8, 14, 20 and so on to 80 beyond the arc. The first place that
    // is inside the picture and clear of the letters is taken; if there is none, the name goes to
    // the nearest distance even though it may touch something.
    for (double out = 8; out <= 80; out += 6) {
        const TextPlace place = placeAt(out);
        const QRectF ink = TextInkBox(place.x, place.y, words, style.size, style.bold, alignment);
        const bool meets = std::any_of(clear.begin(), clear.end(), [&](const QRectF& other) {
            return ink.intersects(other.adjusted(-1, -1, 1, 1));
        });
        if (shown.contains(ink) && !meets)
            return place;
    }
    return placeAt(8);
}

// A name outside the middle of the minor arc, reaching away from the circle: just beyond the
// arc, or further out where the point letters (`clear`, their glyphs in picture units) stand.
void textBeyondArc(const SegmentGeometry& segment, const QString& words, TextStyle style,
                   const std::vector<QRectF>& clear) {
    // An arc to the left gets text that ends at the place, other directions get text that starts
    // there, so the words run away from the circle and not back over it.
    const std::int16_t alignment = segment.towardArc.x() < 0 ? 1 : 0;
    std::optional<TextPlace> place;
    vb::skipOnError([&] { place = beyondArcPlace(segment, words, style, clear, alignment); });
    // With no place worked out (no picture to measure in) the text goes to 0, 0, where
    // drawing it reports the missing picture.
    textAt(place.value_or(TextPlace{0, 0, alignment}), words, style);
}

} // namespace

// Builds the table of thirteen sub-topics that drives the window. Rows with entry fields draw from
// `values`; rows made by random() have no fields and draw from `example`, which their set-up fills
// before the drawing reads it. The first two rows mix both: they have an entry field and take a
// random turn for their lines.
CircleAngles::CircleAngles()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("CIRCLE ANGLES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .triggers = 3,
                   .xOffset = 0}) {
    // The generator is seeded once here, before the set-up procedures draw their numbers from it.
    vb::Randomize();
    Values& v = values;
    const auto length = [](const QString& caption, float& variable) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::Length,
                         .variable = variable,
                         .magnitude = true};
    };
    const auto angle = [](const QString& caption, float& variable,
                          std::optional<InputLimit> limit = std::nullopt) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::PositiveAngle,
                         .variable = variable,
                         .limit = limit,
                         .magnitude = true};
    };
    // Takes a finished field and adds the window's own check to it. Only the four corner positions
    // use it, because their limit depends on one another and cannot be written as one fixed number
    // like upTo180.
    const auto inOrder = [](ValuePair pair) {
        pair.limitByWindow = static_cast<EntryLimitProcedure>(&CircleAngles::keepCornersInOrder);
        return pair;
    };
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    const TriggerButtons next{.shown = {true, false, false},
                              .captions = {QStringLiteral("Next Example")}};
    const TriggerButtons none{.shown = {false, false, false}};
    // For the pages whose drawing writes no sums into the calculations box: tangent, arc and
    // segment. The random pages that do work something out pass no toolbar of their own instead.
    const int noCalcs = PrintBit | CopyBit | NotesBit;
    // Makes a row whose button is "Next Example". The set-up procedure is stored in the row and
    // nextExample runs that same one again, so the first example and the following ones are made
    // in one place.
    const auto random = [&](const QString& heading, DrawProcedure draw, DrawProcedure setUp,
                            std::optional<int> toolbar, QStringList notes) {
        return SubTopicRow{.heading = heading,
                           .draw = draw,
                           .toolbar = toolbar,
                           .triggers = next,
                           .notes = std::move(notes),
                           .setUp = setUp,
                           .trigger = procedure(&CircleAngles::nextExample)};
    };
    const InputLimit upTo180{.limit = 180, .mode = -1};
    // Holds angle a below the right angle. At 89° the third angle is 1° and the side from the left
    // corner is still about 3.5 units long; at 90° that side would shrink to nothing and leave no
    // triangle to mark.
    const InputLimit upTo89{.limit = 89, .mode = -1};
    SubTopicRow arcLength =
        random(QStringLiteral("Length of an Arc."), procedure(&CircleAngles::DrawArcLength),
               procedure(&CircleAngles::newArcLength), std::nullopt, CircleAnglesNotes::ArcLength);
    SubTopicRow segmentArea = random(
        QStringLiteral("Area of a Segment."), procedure(&CircleAngles::DrawSegmentArea),
        procedure(&CircleAngles::newChordExample), std::nullopt, CircleAnglesNotes::SegmentArea);
    // Set on the row after it is built, because random() has no parameter for it. The page writes
    // three worked lines, at rows 30, 60 and 90 of that box.
    segmentArea.calcboxHeight = 167;
    // Several rows share fields of `values`, so a change for one page can reach another. PositionD
    // is the diameter on the first page and corner D on the last, and DrawCircleArea writes it
    // too; the circumference and subtended pages share the start and end angles.
    setSubTopics({
        {.heading = QStringLiteral("Radius of a Circle."),
         .draw = procedure(&CircleAngles::DrawRadiusDiameter),
         .values = {length(QStringLiteral("Diameter"), v.PositionD)},
         .triggers = editor,
         .notes = CircleAnglesNotes::Radius,
         .setUp = procedure(&CircleAngles::newTurn)},
        {.heading = QStringLiteral("Circle Area."),
         .draw = procedure(&CircleAngles::DrawCircleArea),
         .values = {length(QStringLiteral("Radius"), v.Radius)},
         .triggers = editor,
         .notes = CircleAnglesNotes::Area,
         .setUp = procedure(&CircleAngles::newTurn)},
        {.heading = QStringLiteral("Chord of a Circle."),
         .draw = procedure(&CircleAngles::DrawChord),
         .values = {length(QStringLiteral("Radius"), v.ChordRadius),
                    angle(QStringLiteral("Angle"), v.ChordAngle, upTo180)},
         .triggers = editor,
         .notes = CircleAnglesNotes::Chord},
        random(QStringLiteral("Tangent of a Circle."), procedure(&CircleAngles::DrawTangent),
               procedure(&CircleAngles::newContactPoint), noCalcs, CircleAnglesNotes::Tangent),
        random(QStringLiteral("Arc of a Circle."), procedure(&CircleAngles::DrawArc),
               procedure(&CircleAngles::newArc), noCalcs, CircleAnglesNotes::Arc),
        arcLength,
        random(QStringLiteral("Segment of a Circle."), procedure(&CircleAngles::DrawSegment),
               procedure(&CircleAngles::newChordExample), noCalcs, CircleAnglesNotes::Segment),
        segmentArea,
        random(QStringLiteral("Sector Area."), procedure(&CircleAngles::DrawSectorArea),
               procedure(&CircleAngles::newSector), std::nullopt, CircleAnglesNotes::Sector),
        {.heading = QStringLiteral("Circle Theorem."),
         .draw = procedure(&CircleAngles::DrawCircleTheorem),
         .values = {angle(QStringLiteral("angle a"), v.AngleA, upTo89)},
         .triggers = none,
         .notes = CircleAnglesNotes::Semicircle},
        {.heading = QStringLiteral("Circumference Angle."),
         .draw = procedure(&CircleAngles::DrawCircumferenceAngle),
         .values = {angle(QStringLiteral("Start angle"), v.StartAngle),
                    angle(QStringLiteral("End angle"), v.EndAngle)},
         .triggers = none,
         .notes = CircleAnglesNotes::Circumference},
        {.heading = QStringLiteral("Subtended Angle."),
         .draw = procedure(&CircleAngles::DrawSubtendedAngle),
         .values = {angle(QStringLiteral("Start angle"), v.StartAngle),
                    angle(QStringLiteral("End angle"), v.EndAngle)},
         .triggers = none,
         .notes = CircleAnglesNotes::Subtended},
        {.heading = QStringLiteral("Cyclic Quadrilaterals."),
         .draw = procedure(&CircleAngles::DrawCyclicQuadrilateral),
         .values = {inOrder(angle(QStringLiteral("Position A"), v.PositionA)),
                    inOrder(angle(QStringLiteral("Position B"), v.PositionB)),
                    inOrder(angle(QStringLiteral("Position C"), v.PositionC)),
                    inOrder(angle(QStringLiteral("Position D"), v.PositionD))},
         .triggers = editor,
         .notes = CircleAnglesNotes::Cyclic,
         .calcboxHeight = 200},
    });
}

// A row with its own trigger, here the "Next Example" rows, is left to the base class. Other rows,
// and the case where no row is current, open the equation editor.
void CircleAngles::Trigger_Click(int index) {
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->trigger != nullptr) {
        TopicWindow::Trigger_Click(index);
        return;
    }
    OpenEquationEditor();
}

// ---- the random examples ----

void CircleAngles::newTurn() {
    // A whole number of degrees from 0 to 359, as Rnd stays below 1. It is kept in `example` and
    // not drawn inside the drawing code, so a redraw shows the lines at the same angle.
    example.turn = static_cast<float>(vb::Int(vb::Rnd() * 360));
}

void CircleAngles::newContactPoint() {
    example.start = static_cast<float>(vb::Int(vb::Rnd() * 360));
}

void CircleAngles::newArc() {
    // The start is a whole number from 0 to 358 and the end lies 0 to 179 degrees after it, so the
    // arc is a minor one. The end is capped at 359 so that it does not run past the full turn: a
    // start of 300 with a draw of 0.9 gives 462, which becomes 359.
    example.start = static_cast<float>(vb::Int(vb::Rnd() * 359));
    example.end = std::min(static_cast<float>(vb::Int(vb::Rnd() * 180 + example.start)), 359.0f);
}

void CircleAngles::newArcLength() {
    // The radius is a whole number from 100 to 149. The angles keep their fractions, and
    // DrawArcLength cuts their difference to whole degrees for its sums.
    example.radius = static_cast<float>(vb::Int(vb::Rnd() * 50 + 100));
    example.start = vb::Rnd() * 360;
    example.end = std::min(vb::Rnd() * 180 + example.start, 359.0f);
}

void CircleAngles::newChordExample() {
    for (int draw = 0; draw < MaximumCircleDraws; ++draw) {
        example.radius = vb::Rnd() * 50 + 100;
        example.start = vb::Rnd() * 330;
        // The end falls between 10° before the start and 160° after it, capped at 359. A start of
        // 100 with a draw of 0.2 gives 124, a span of 24, which is rejected; a draw of 0.5 gives
        // 175, a span of 75, which is kept.
        example.end = std::min(vb::Rnd() * 170 + example.start - 10, 359.0f);
        // A span under 40° would leave too thin a segment. Together with the upper end below 160°,
        // this keeps half the span between 20° and 80°, so segmentGeometry gets a positive chord
        // distance.
        if (example.end - example.start >= 40)
            return;
    }
    // Reached only when every draw was rejected. The last radius and start stay as drawn, and the
    // end is moved to give the smallest span the loop would have accepted.
    example.end = example.start + 40;
}

// The sector's radius and angles are drawn whole (centimetres and degrees), so that the page
// prints them in full and its areas are worked from the numbers a learner reads.
void CircleAngles::newSector() {
    // The same scheme as newChordExample with each number rounded: radius 100 to 150, start 0 to
    // 330, span at least 10. Because both angles are whole, their difference is whole too, and 360
    // minus it as well.
    for (int draw = 0; draw < MaximumCircleDraws; ++draw) {
        example.radius = std::round(vb::Rnd() * 50 + 100);
        example.start = std::round(vb::Rnd() * 330);
        example.end = std::min(std::round(vb::Rnd() * 170 + example.start - 10), 359.0f);
        if (example.end - example.start >= 10)
            return;
    }
    // After a full run of rejected draws the end is placed 10° past the last start, the smallest
    // span the loop accepts.
    example.end = example.start + 10;
}

// Runs the current row's set-up again to make a new example. It draws nothing itself, and with no
// current row or no set-up it leaves the example as it was. The index is not needed, because these
// rows show a single button.
void CircleAngles::nextExample(int index) {
    Q_UNUSED(index);
    const SubTopicRow* row = currentRow();
    if (row != nullptr && row->setUp != nullptr)
        (this->*row->setUp)();
}

// ---- radius, diameter and area ----

void CircleAngles::DrawRadiusDiameter() {
    // The picture has a fixed size: the disc and its lines are 100 units in radius whatever
    // diameter is entered, and the entry affects only the figures that are printed.
    Values& v = values;
    constexpr float X = 500, Y = 150;
    filledCircle(X, Y, 100, LightBlue, LightBlue);
    const float turn = example.turn;
    v.PositionA = turn;
    // Two lines from the centre, half a turn apart, make up the diameter; the one 30° further on,
    // in the radius's colour, stands for the radius. With a turn of 40 they point to 40°, 220° and
    // 70°. Their length must match the disc's radius.
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{500}, std::int16_t{150}, std::int16_t{100},
               turn, LightGreen, std::int16_t{-1});
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{500}, std::int16_t{150}, std::int16_t{100},
               turn + 180, LightGreen, std::int16_t{-1});
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{500}, std::int16_t{150}, std::int16_t{100},
               turn + 30, LightRed, std::int16_t{-1});
    draw::text(50, 40, QStringLiteral("Diameter = ") + FormatLength(v.PositionD), boldText(Green));
    draw::text(50, 60, QStringLiteral("Radius = ") + FormatLength(v.PositionD / 2),
               boldText(LightRed));
    draw::text(20, 255, QStringLiteral("Diameter is a line drawn across a circle"),
               boldText(Brown));
    draw::text(20, 270, QStringLiteral("which passes through the centre."), boldText(Brown));
    draw::fraction(20, 295, QStringLiteral("Radius"), QStringLiteral("Diameter"),
                   QStringLiteral("2"), boldText(LightRed));
    drawExample(20, {{140, QStringLiteral("Example.")},
                     {160, QStringLiteral("Diameter (d) = 25m")},
                     {185, QStringLiteral("Equation Editor.")},
                     {205, QStringLiteral("d / 2")}});
    // From here on the text goes to the calculations box and no longer to the picture, so what
    // belongs in the figure has to be drawn before this call.
    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Radius"), str(v.PositionD), QStringLiteral("2"),
                   CalculationText);
    // Continues the line from where the fraction ended, so it must follow the fraction directly;
    // another text in between would move its starting point. A diameter of 25 reads 25 over 2 and
    // then 12.5.
    draw::text(draw::afterLast(10), 25,
               QStringLiteral(" = ") +
                   FormatUnitChange(v.PositionD / 2, u"cm", FormatLength(v.PositionD / 2)),
               CalculationText);
}

void CircleAngles::DrawCircleArea() {
    Values& v = values;
    filledCircle(500, 125, 100, Blue, Blue);
    const float turn = example.turn;
    v.PositionA = turn;
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{500}, std::int16_t{125}, std::int16_t{100},
               turn, LightRed, std::int16_t{-1});
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{500}, std::int16_t{125}, std::int16_t{100},
               turn + 180, LightRed, std::int16_t{-1});
    // The diameter is worked from the entered radius and stored, replacing the value the first
    // page shows as its own entry.
    v.PositionD = v.Radius * 2;
    const double area = circleArea(v.Radius);
    draw::text(50, 40, QStringLiteral("Radius = ") + FormatLength(v.Radius), boldText(LightBlue));
    draw::text(50, 60, QStringLiteral("Diameter = ") + FormatLength(v.PositionD),
               boldText(LightRed));
    draw::text(50, 80, QStringLiteral("π = ") + str(CirclePi), boldText(Green));
    draw::text(50, 100, QStringLiteral("Area = ") + FormatArea(area), boldText(Brown));
    draw::text(20, 235, QStringLiteral("Radius is the distance from the circle centre"),
               boldText(LightBlue));
    draw::text(20, 250, QStringLiteral("to any point on the circumference."), boldText(LightBlue));
    draw::text(20, 265, QStringLiteral("Diameter is a line across circle which passes"),
               boldText(LightRed));
    draw::text(20, 280, QStringLiteral("through the centre."), boldText(LightRed));
    draw::text(20, 295,
               QStringLiteral("Area = π ") + Times + QStringLiteral(" r") + Squared +
                   QStringLiteral(" or π ") + Times + QStringLiteral(" (d ") + Times +
                   QStringLiteral(" .5)") + Squared,
               boldText(Brown));
    // The example gives π the figures the area line works with: 3.142 would not give its area.
    drawExample(420, {{225, QStringLiteral("Example.")},
                      {245, QStringLiteral("Radius (x) = 23cm")},
                      {260, QStringLiteral("Equation Editor.")},
                      {280, QStringLiteral("π (a) = ") + str(CirclePi)},
                      {295, QStringLiteral("a ") + Times + QStringLiteral(" x ^2")}});
    useCalcbox();
    // Writes the radius twice as a plain product instead of squaring it, with π to the same
    // figures as on the page, so that a learner can key the line in and reach the printed area.
    draw::text(10, 25,
               QStringLiteral("Area = ") + str(CirclePi) + QStringLiteral(" × ") + str(v.Radius) +
                   QStringLiteral(" × ") + str(v.Radius),
               CalculationText);
    draw::text(draw::afterLast(10), 25,
               QStringLiteral(" = ") + FormatUnitChange(area, u"cm²", FormatArea(area)),
               CalculationText);
}

// ---- chord ----

void CircleAngles::DrawChord() {
    // The figure keeps a radius of 100 while the entered radius goes into the printed lengths; the
    // entered angle is used for both.
    Values& v = values;
    draw::text(20, 30, QStringLiteral("Radius = ") + FormatLength(v.ChordRadius),
               boldText(LightRed));
    filledCircle(500, 150, 100, Cyan, Cyan);
    // The chord is drawn between the ends that the two radii report, so it meets them exactly even
    // after rounding. One end is fixed at 0°, on the right, which makes the entered angle the
    // angle between the two radii.
    const PenPoint p1 = phasor(2, 500, 150, 100, v.ChordAngle, LightCyan);
    v.PositionB = 0;
    const PenPoint p2 = phasor(2, 500, 150, 100, v.PositionB, LightCyan);
    draw::line(12, p1.x, p1.y, -1, p2.x, p2.y, LightMagenta);
    draw::text(20, 50,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" = ") +
                   FormatAngle(v.ChordAngle),
               boldText(LightBlue));
    // Worked as the page states it, Sin(angle / 2) × radius × 2. A radius of 1.5 and an angle of
    // 42.5° give sin 21.25° = 0.3624, times 3, about 1.09cm.
    const double chord = circleChordLength(v.ChordRadius, v.ChordAngle);
    draw::text(20, 230, QStringLiteral("Length of chord = ") + FormatLength(chord),
               boldText(Magenta));
    // This short line has the disc's own colour and does not show. It is drawn for the end it
    // returns, which is where the angle sign goes.
    const PenPoint mark = phasor(0, 500, 150, 5, v.PositionC, Cyan);
    draw::text(mark.x, mark.y, PhaseSign, plainText(LightCyan));
    draw::text(20, 265, QStringLiteral("Length of Chord = Sin("), boldText(Magenta));
    draw::fraction(draw::afterLast(-1), 265, QString(), PhaseSign, QStringLiteral("2"),
                   boldText(Magenta), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 265,
               QStringLiteral(") ") + Times + QStringLiteral(" Radius ") + Times +
                   QStringLiteral(" 2"),
               boldText(Magenta));
    draw::text(20, 285, QStringLiteral("A line drawn across any two points of a circle, the"),
               boldText(Brown));
    draw::text(20, 300, QStringLiteral("length of which is usually less than the diameter."),
               boldText(Brown));
    // The editor example divides by 57.3 to turn degrees into radians before taking the sine: 42.5
    // / 57.3 / 2 is 0.371, whose sine times 3 gives about 1.09, in step with the degree formula
    // above.
    drawExample(20, {{110, QStringLiteral("Example.")},
                     {130, QStringLiteral("Radius (a) = 1.5cm")},
                     {145, QStringLiteral("angle (b) = 42.5") + DegreeSign},
                     {160, QStringLiteral("Equation Editor.")},
                     {180, QStringLiteral("Sin((b / 57.3) / 2 ) ") + Times + QStringLiteral(" a ") +
                               Times + QStringLiteral(" 2")}});
    useCalcbox();
    draw::text(10, 25, QStringLiteral("Length of Chord = Sin("), CalculationText);
    draw::fraction(draw::afterLast(-1), 25, QString(), str(v.ChordAngle), QStringLiteral("2"),
                   CalculationText, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 25,
               QStringLiteral(") ") + Times + QLatin1Char(' ') + str(v.ChordRadius) +
                   QStringLiteral(" ") + Times + QStringLiteral(" 2 = ") +
                   FormatUnitChange(chord, u"cm", FormatLength(chord)),
               CalculationText);
}

// ---- tangent ----

void CircleAngles::DrawTangent() {
    Values& v = values;
    constexpr float X = 450, Y = 140;
    v.Radius = 100;
    // The rectangles are kept here, unlike in DrawArc, because the tangent can run through a scale
    // label and has to stop before it.
    const std::vector<QRectF> scaleInks =
        scaleLabels(Magenta, {560, 130}, {440, 40}, {315, 125}, {440, 230});
    filledCircle(X, Y, v.Radius, Black, LightCyan);
    const float contact = example.start;
    draw::text(20, 50, QStringLiteral("Contact point. ") + str(contact) + DegreeSign,
               boldText(LightRed));
    // The radius to the contact point is drawn first and its returned end is where both halves of
    // the tangent begin, so the right angle sits on the point as drawn.
    const PenPoint c = phasor(12, X, Y, v.Radius, contact, LightBlue);
    // The tangent runs 100 units each way from the contact point, ending short of a scale
    // label in its way.
    const double scale = YScale != 0 ? YScale : 1.0;
    // endShortOf is given points in the caller's frame while the label rectangles are in picture
    // units, so XOffset is taken off and the scale divided out. Each box also grows by 2 on every
    // side to leave a gap before the label.
    std::vector<QRectF> scaleBoxes;
    for (const QRectF& ink : scaleInks)
        scaleBoxes.emplace_back(QPointF(ink.left() - XOffset - 2, ink.top() / scale - 2),
                                QPointF(ink.right() - XOffset + 2, ink.bottom() / scale + 2));
    // The tangent is drawn as two halves, a quarter turn to each side of the radius: a contact
    // point at 30° gives directions 120° and -60°. Handling them apart lets one half be shortened
    // by a label while the other keeps its length.
    for (const float direction : {contact + 90, contact - 90}) {
        const QPointF from(c.x, c.y);
        const QPointF to = from + QPointF(vb::cosDegrees(direction) * 100,
                                          -vb::sinDegrees(direction) * 100 / scale);
        // The vertical part is divided by the scale above so that the line stays at a right angle
        // to the radius on screen, where y is stretched by that factor.
        const QPointF end = endShortOf(from, to, scaleBoxes);
        draw::line(12, static_cast<float>(from.x()), static_cast<float>(from.y()), -1,
                   static_cast<float>(end.x()), static_cast<float>(end.y()), LightRed);
    }
    draw::text(20, 260, QStringLiteral("A line drawn which touches one point on the circle."),
               boldText(LightRed));
    draw::text(20, 275,
               QStringLiteral("A line drawn at 90") + DegreeSign +
                   QStringLiteral(" will pass through the centre"),
               boldText(LightBlue));
    draw::text(20, 290, QStringLiteral("of the circle."), boldText(LightBlue));
    useCalcbox();
}

// ---- arcs ----

void CircleAngles::DrawArc() {
    constexpr float X = 450, Y = 140, R = 100;
    scaleLabels(Magenta, {560, 130}, {440, 45}, {320, 125}, {440, 223});
    // The two angles fix everything on the page: from 40° to 130° the minor arc is 90° and the
    // major one 360 - 90 = 270°. The figures are whole because newArc draws whole degrees.
    const float s = example.start;
    const float e = example.end;
    draw::text(20, 50, QStringLiteral("Minor arc angle ") + str(e - s) + DegreeSign,
               boldText(LightRed));
    draw::text(20, 70, QStringLiteral("Major arc angle ") + str(360 - (e - s)) + DegreeSign,
               boldText(Green));
    draw::circle(-2, X, Y, R, LightCyan);
    // The layers must stay in this order. After the filled disc comes the sector with its two
    // radii, then the whole circumference in green, then the minor arc in red over it; with the
    // last two swapped, green would cover the red. Negated angles ask for the radii as in Visual
    // Basic's Circle method, and positive ones give the arc alone.
    draw::circle(2, X, Y, R, Blue, -arcStart(s), -vb::radiansFromDegrees(e));
    draw::circle(13, X, Y, R, Green);
    draw::circle(13, X, Y, R, LightRed, arcStart(s), vb::radiansFromDegrees(e));
    draw::text(20, 245, QStringLiteral("Minor arc is less than 180") + DegreeSign,
               boldText(LightRed));
    draw::text(20, 260, QStringLiteral("Major arc is greater than 180") + DegreeSign,
               boldText(Green));
    draw::text(20, 275, QStringLiteral("Minor arc + Major arc = 360") + DegreeSign,
               boldText(Brown));
    draw::text(20, 290, QStringLiteral("Semi circle is an arc of 180") + DegreeSign,
               boldText(Brown));
    useCalcbox();
}

void CircleAngles::DrawArcLength() {
    constexpr float X = 450, Y = 150;
    // The radius serves both as the size of the drawing in picture units and as the length in
    // centimetres that the sums use, so picture and figures change together.
    const float r = example.radius;
    draw::circle(12, X, Y, r, Cyan);
    const float s = example.start;
    const float e = example.end;
    // The fraction is dropped so that the sums use the angle the page prints: 20.4° to 95.9° spans
    // 75.5° and is taken as 75°. The drawn arc keeps its unrounded ends, less than a degree away.
    const float a = static_cast<float>(vb::Int(e - s));
    draw::text(20, 50,
               QStringLiteral("Arc angle ") + PhaseSign + QStringLiteral(" = ") + FormatAngle(a),
               boldText(LightBlue));
    draw::text(20, 75, QStringLiteral("Radius. = ") + FormatLength(r), boldText(Magenta));
    draw::circle(2, X, Y, r, LightRed, -arcStart(s), -vb::radiansFromDegrees(e));
    draw::circle(12, X, Y, r, LightRed, arcStart(s), vb::radiansFromDegrees(e));
    draw::text(447, 150, PhaseSign, plainText(LightRed));
    const float circumference = 2 * CirclePi * r;
    draw::text(20, 100, QStringLiteral("Circumference = ") + FormatLength(circumference),
               boldText(Cyan));
    // The share of the circumference that the angle takes, as the page states it. For radius 100
    // and 75° that is 75 / 360 × 628.3, about 130.9.
    const double arc = circleArcLength(r, a);
    draw::text(20, 120, QStringLiteral("Arc length = ") + FormatLength(arc), boldText(LightRed));
    draw::text(20, 260,
               QStringLiteral("Circumference = 2 ") + Times + QStringLiteral(" π ") + Times +
                   QStringLiteral(" r. where r is the radius."),
               boldText(Cyan));
    draw::fraction(20, 290, QStringLiteral("Arc Length"), QStringLiteral("angle ") + PhaseSign,
                   QStringLiteral("360"), boldText(LightRed));
    draw::text(draw::afterLast(10), 290,
               Times + QStringLiteral(" 2 ") + Times + QStringLiteral(" π ") + Times +
                   QStringLiteral(" r"),
               boldText(LightRed));
    useCalcbox();
    draw::fraction(10, 30, QStringLiteral("Arc length"), str(a), vb::Str(std::int32_t{360}),
                   CalculationText);
    draw::text(draw::afterLast(10), 30,
               Times + QStringLiteral(" 2 ") + Times + QStringLiteral(" ") + str(CirclePi) +
                   QStringLiteral(" ") + Times + QStringLiteral(" ") + str(r) +
                   QStringLiteral(" = ") + FormatUnitChange(arc, u"cm", FormatLength(arc)),
               CalculationText);
}

// ---- segments and sectors ----

void CircleAngles::DrawSegment() {
    constexpr float X = 450, Y = 150;
    const float r = example.radius;
    const float s = example.start;
    const float e = example.end;
    // The letters stand a little beyond the circle, at 1.1 and 1.15 times the radius. phasorEnd
    // finds the spots without drawing, as a line to them would stick out past the arc.
    const PenPoint a = phasorEnd(X, Y, r * 1.1f, s);
    draw::text(a.x, a.y, QStringLiteral("A"), boldText(Blue));
    const PenPoint b = phasorEnd(X, Y, r * 1.15f, e);
    draw::text(b.x, b.y, QStringLiteral("B"), boldText(Blue));
    // The major segment in teal, the minor one in yellow, so that the two regions read apart.
    draw::circle(-2, X, Y, r, Cyan);
    // One geometry serves the fill, both names and the test of whether the minor name fits, so
    // they agree on where the chord and the arc are.
    const SegmentGeometry minor = segmentGeometry(X, Y, r, s, e);
    fillSegment(minor, Yellow);
    // In the disc's colour these radii do not show: they lie on the major side of the chord, which
    // is the same teal. They are drawn for their ends, which the chord joins. The chord comes
    // after the fill because the fill's first stroke runs along the same line.
    const PenPoint pa = phasor(0, X, Y, r, s, Cyan);
    const PenPoint pb = phasor(0, X, Y, r, e, Cyan);
    draw::line(12, pa.x, pa.y, -1, pb.x, pb.y, White);
    draw::circle(0, X, Y, r, Green, arcStart(s), vb::radiansFromDegrees(e));
    // Each name stands in its own segment, centred; a minor segment too thin for its name has
    // it just outside its arc.
    const TextStyle majorStyle = boldText(White);
    // Half a radius from the centre on the side away from the minor arc, which is well inside the
    // major segment since the minor span stays under 180°.
    const QPointF majorCentre = minor.centre - minor.towardArc * (r / 2);
    textCentredOn(majorCentre, QStringLiteral("Major segment"), majorStyle);
    const TextStyle minorStyle = boldText(LightRed);
    const QString minorLabel = QStringLiteral("Minor segment");
    // Midway between the chord and the arc on the line through the centre. With radius 120 and a
    // span of 120° the chord is at 60, so the name is centred 90 from the centre.
    const QPointF inside = minor.centre + minor.towardArc * ((minor.chordDistance + r) / 2);
    const double minorLabelWidth = draw::textWidth(minorLabel, minorStyle);
    // Whether the name fits depends on both its width and the segment's depth. At radius 120 and
    // the smallest span of 40° the chord is at 112.8, leaving a depth of about 7 against a text
    // height of 14, so the name goes outside.
    if (segmentHolds(minor, inside, minorLabelWidth)) {
        // The fill's strokes stop short of the name: a block of the fill's colour stands
        // under it, so that no stroke runs through its letters.
        const QRectF under(inside - QPointF(minorLabelWidth / 2 + 1, 7),
                           inside + QPointF(minorLabelWidth / 2 + 1, 7));
        // "BF" draws a filled box between the two corners, as in Visual Basic's Line method. It
        // has to come after the fill and before the name, or it would hide the letters.
        draw::line(0, static_cast<float>(under.left() - XOffset),
                   static_cast<float>(under.top() / YScale), -1,
                   static_cast<float>(under.right() - XOffset),
                   static_cast<float>(under.bottom() / YScale), Yellow, QStringLiteral("BF"));
        textCentredOn(inside, minorLabel, minorStyle);
    } else {
        const TextStyle letters = boldText(Blue);
        std::vector<QRectF> pointLetters;
        // Measures the two letters in the style and at the places they were drawn with above. If
        // measuring fails the list stays empty, and the name is placed without regard to them.
        vb::skipOnError([&] {
            pointLetters = {
                TextInkBox(a.x, a.y, QStringLiteral("A"), letters.size, letters.bold, 0),
                TextInkBox(b.x, b.y, QStringLiteral("B"), letters.size, letters.bold, 0)};
        });
        textBeyondArc(minor, minorLabel, minorStyle, pointLetters);
    }
    // The major angle is taken from the rounded minor one and not from the raw angles, so that the
    // two printed figures add up to exactly 360.
    const std::int32_t minorAngle = circleWholeDegrees(e - s);
    draw::text(20, 50, QStringLiteral("Minor segment angle ") + str(minorAngle) + DegreeSign,
               boldText(LightRed));
    draw::text(20, 75, QStringLiteral("Major segment angle ") + str(360 - minorAngle) + DegreeSign,
               boldText(Green));
    draw::text(20, 245, QStringLiteral("Minor segment is an area enclosed"), boldText(LightRed));
    draw::text(20, 260, QStringLiteral("by a minor arc and a chord."), boldText(LightRed));
    draw::text(20, 275, QStringLiteral("Major segment is the remainder of the circle area."),
               boldText(Green));
    draw::text(20, 290, QStringLiteral("Major + minor segments = total circle area."),
               boldText(Brown));
    useCalcbox();
}

void CircleAngles::DrawSegmentArea() {
    constexpr float X = 450, Y = 150;
    const float r = example.radius;
    const float s = example.start;
    const float e = example.end;
    filledCircle(X, Y, r, ButtonFace, ButtonFace);
    // The filled sector lies on a disc of the button colour, and the chord drawn afterwards splits
    // it into triangle and segment, the two parts the sums below compare.
    draw::circle(-4, X, Y, r, Cyan, arcStart(s), vb::radiansFromDegrees(e));
    const PenPoint pa = phasor(13, X, Y, r, s, Cyan);
    const PenPoint pb = phasor(13, X, Y, r, e, Cyan);
    draw::line(13, pa.x, pa.y, -1, pb.x, pb.y, Red);
    const float a = static_cast<float>(vb::Int(e - s));
    // The sums use the radius in whole centimetres; the drawing keeps its size.
    const float radius = static_cast<float>(vb::Int(r / 10));
    draw::text(20, 25, QStringLiteral("Radius. ") + str(radius) + QStringLiteral("cm."),
               boldText(Red));
    draw::text(20, 50,
               QStringLiteral("Minor Segment angle ") + PhaseSign + QStringLiteral(" = ") + str(a) +
                   DegreeSign,
               boldText(LightRed));
    // Both areas use the whole radius and whole angle that the page prints. For 12cm and 99° the
    // sector is 99 / 360 × π × 144 = 124.41 and the triangle 0.5 × 144 × sin 99° = 71.11, which
    // the segment line then subtracts in their printed form.
    const float sector = circleSectorArea(radius, a);
    const float triangle = circleTriangleArea(radius, a);
    // The segment is the difference of the two areas as printed, to the cm² the page shows
    // them in: 124.41 - 71.11 = 53.30, not the 53.29 of their unrounded difference.
    const float segment = static_cast<float>(ValueAsPrinted(twoDecimals(sector)) -
                                             ValueAsPrinted(twoDecimals(triangle)));
    draw::text(20, 75, QStringLiteral("Sector Area = ") + FormatArea(sector), boldText(Cyan));
    draw::text(20, 100, QStringLiteral("Triangle Area = ") + FormatArea(triangle), boldText(Red));
    draw::text(20, 125, QStringLiteral("Segment Area = ") + FormatArea(segment), boldText(Blue));
    draw::text(20, 215, QStringLiteral("a. Calculate minor sector area."), boldText(Cyan));
    draw::text(20, 235, QStringLiteral("b. Find area of isosceles triangle."), boldText(Red));
    draw::text(20, 255, QStringLiteral("c. Subtract triangle area from minor sector area."),
               boldText(Brown));
    draw::fraction(20, 275, QStringLiteral("Sector Area"), PhaseSign, vb::Str(std::int32_t{360}),
                   boldText(Cyan));
    draw::text(draw::afterLast(1), 275,
               Times + QStringLiteral(" π ") + Times + QStringLiteral(" r") + Squared,
               boldText(Cyan));
    draw::text(20, 300,
               QStringLiteral("Triangle area = Sin(") + PhaseSign + QStringLiteral(") ") + Times +
                   QStringLiteral(" .5 ") + Times + QStringLiteral(" r") + Squared,
               boldText(Red));
    useCalcbox();
    // The three worked lines repeat the steps a, b and c of the figure with the numbers put in.
    // They use the same variables as the figure, so the box and the picture cannot show different
    // results.
    draw::fraction(10, 30, QStringLiteral("Sector Area"), str(a), vb::Str(std::int32_t{360}),
                   CalculationText);
    draw::text(draw::afterLast(10), 30,
               QStringLiteral(" ") + Times + QStringLiteral(" ") + str(CirclePi) +
                   QStringLiteral(" ") + Times + QStringLiteral(" ") + str(radius) + Squared +
                   QStringLiteral(" = ") + FormatArea(sector),
               CalculationText);
    draw::text(10, 60,
               QStringLiteral("Triangle Area = Sin (") + str(a) + QStringLiteral(") ") + Times +
                   QStringLiteral(" .5 ") + Times + QStringLiteral(" ") + str(radius) + Squared +
                   QStringLiteral(" = ") + FormatArea(triangle),
               CalculationText);
    // The areas with the two decimals their lines above show.
    draw::text(10, 90,
               QStringLiteral("Segment Area = ") + twoDecimals(sector) + QStringLiteral(" - ") +
                   twoDecimals(triangle) + QStringLiteral(" = ") + FormatArea(segment),
               CalculationText);
}

void CircleAngles::DrawSectorArea() {
    constexpr float X = 450, Y = 150;
    const float r = example.radius;
    values.Radius = r;
    const float s = example.start;
    const float e = example.end;
    // Both angles come whole from newSector, so this difference and 360 minus it print as whole
    // degrees without further rounding.
    const float d = e - s;
    filledCircle(X, Y, r, LightGreen, LightGreen);
    draw::circle(-4, X, Y, r, LightRed, vb::radiansFromDegrees(s), vb::radiansFromDegrees(e));
    // The lines write π as the sign, so the areas are worked with π in full.
    const double total = circleAreaWithFullPi(r);
    // The sector is the fraction d / 360 of the circle. For radius 120 and 60° the total is
    // 45238.93cm² and the sector 7539.82cm².
    const double sector = circleSectorAreaWithFullPi(r, d);
    // The radius and the angles in full, as the worked lines print them.
    draw::text(20, 30, QStringLiteral("Radius. ") + str(r) + QStringLiteral("cm"), boldText(Blue));
    draw::text(20, 50, QStringLiteral("Minor sector angle ") + str(d) + DegreeSign,
               boldText(LightRed));
    draw::text(20, 70, QStringLiteral("Major sector angle ") + str(360 - d) + DegreeSign,
               boldText(Green));
    // The sector is given in the total's unit, so that the two compare at a glance.
    const QString sectorText = areaInUnitOf(sector, total);
    draw::text(20, 90, QStringLiteral("Total Circle Area = ") + FormatArea(total), boldText(Grey));
    draw::text(20, 110, QStringLiteral("Sector Area = ") + sectorText, boldText(LightRed));
    draw::text(20, 220, QStringLiteral("Minor sector, area enclosed from the centre to minor arc."),
               boldText(LightRed));
    draw::text(20, 235, QStringLiteral("Major sector is the remainder of the circle area."),
               boldText(Green));
    draw::text(20, 250, QStringLiteral("Major + minor sectors = total circle area."),
               boldText(Grey));
    draw::text(20, 270,
               QStringLiteral("Total circle area = π ") + Times + QStringLiteral(" r") + Squared,
               boldText(Grey));
    draw::fraction(20, 290, QStringLiteral("Sector Area"), PhaseSign, QStringLiteral("360"),
                   boldText(LightRed));
    draw::text(draw::afterLast(10), 290,
               Times + QStringLiteral(" π ") + Times + QStringLiteral(" r") + Squared,
               boldText(LightRed));
    // This box keeps its size whatever the font step.
    CurrentPicture = Calcbox;
    // With the box chosen directly instead of through useCalcbox, the offset and scale have to be
    // reset as well. Left as they were for the picture, they would shift and stretch the lines
    // written below.
    XOffset = 0;
    YScale = 1.0f;
    // The area is worked with π in full, and the line says π: 3.142 × r² is a little more.
    draw::text(10, 25,
               QStringLiteral("Total Circle Area = π ") + Times + QStringLiteral(" ") + str(r) +
                   Squared + QStringLiteral(" = ") +
                   FormatUnitChange(total, u"cm²", FormatArea(total)),
               CalculationText);
    draw::fraction(10, 60, QStringLiteral("Sector Area"), str(d), vb::Str(std::int32_t{360}),
                   CalculationText);
    // π as in the line above: one form of it on the page.
    draw::text(draw::afterLast(10), 60,
               QStringLiteral(" ") + Times + QStringLiteral(" π") + QStringLiteral(" ") + Times +
                   QStringLiteral(" ") + str(r) + Squared + QStringLiteral(" = ") +
                   FormatUnitChange(sector, u"cm²", sectorText),
               CalculationText);
}

// ---- circle theorems ----

void CircleAngles::DrawCircleTheorem() {
    // The triangle stands on the horizontal diameter from (400, 135) to (600, 135) of a circle
    // with radius 100. The angle a is at the left corner, the right angle b is at the point on the
    // circle, and c is at the right corner.
    const float a = values.AngleA;
    draw::circle(-2, 500, 135, 100, Yellow);
    draw::circle(0, 500, 135, 100, Black);
    // The tangent at the left end of the diameter, a vertical line through x = 400 that starts at
    // y = 60 and is 150 long.
    draw::line(0, 400, 60, 0, 0, 150, Brown);
    draw::text(385, 45, QStringLiteral("A"), boldText(Brown));
    draw::text(385, 205, QStringLiteral("B"), boldText(Brown));
    draw::line(0, 400, 135, 0, 200, 0, Blue);
    // In a right-angled triangle the side next to a is the hypotenuse, 200, times the cosine of a,
    // which puts its end on the circle. For a = 30° it is 173.2 long and ends at about (550, 48),
    // which is 50 across and 87 up from the centre, so 100 away.
    const float side = static_cast<float>(triangleCosine(a)) * 200;
    const PenPoint p = phasor(0, 400, 135, side, a, Blue);
    draw::line(0, p.x, p.y, -1, 600, 135, Blue);
    draw::angleMark(400, 135, 30, LightRed, 0, a);
    // The marks use directions as seen from each corner. For a = 30° angle c runs from 120° to
    // 180°, which is 60° wide, b at the top runs from 210° to 300°, and 'a fills the gap from 30°
    // up to the tangent at 90°. A change in how the triangle lies must be carried into all four.
    draw::angleMark(600, 135, 30, Magenta, 180 - (90 - a), 180);
    draw::angleMark(p.x, p.y, 30, LightBlue, a + 180, a + 270);
    draw::angleMark(400, 135, 30, Cyan, a, 90);
    draw::text(20, 50, QStringLiteral("angle a = ") + FormatAngle(a), boldText(LightRed));
    draw::text(20, 75, QStringLiteral("angle b = 90") + DegreeSign, boldText(LightBlue));
    draw::text(20, 100, QStringLiteral("angle c = ") + str(90 - a) + DegreeSign, boldText(Magenta));
    draw::text(20, 125, QStringLiteral("angle = 'a = ") + str(90 - a) + DegreeSign, boldText(Cyan));
    // Each angle's name inside its corner of the triangle, clear of both its sides.
    const QPointF corners[] = {{400, 135}, QPointF(p.x, p.y), {600, 135}};
    // The texts match the corners above by position, so both lists have to keep the order a, b, c.
    const FigureText cornerTexts[] = {{QStringLiteral("a") + DegreeSign, LightRed},
                                      {QStringLiteral("b") + DegreeSign, LightBlue},
                                      {QStringLiteral("c") + DegreeSign, Magenta}};
    drawLabels(polygonLabels(corners, cornerTexts, {}, {}, 30));
    draw::text(380, 120, QStringLiteral("'a") + DegreeSign, plainText(Cyan));
    draw::text(20, 245, QStringLiteral("The angles formed from a triangle drawn within a circle."),
               boldText(Brown));
    draw::text(20, 260, QStringLiteral("The diameter of the circle is the triangle hypotenuse."),
               boldText(Blue));
    draw::text(20, 275, QStringLiteral("Angle b always 90") + DegreeSign, boldText(LightBlue));
    draw::text(20, 290, QStringLiteral("Angle a can be found from line A - B (tangent)"),
               boldText(LightRed));
    draw::text(20, 305,
               QStringLiteral("drawn 90") + DegreeSign +
                   QStringLiteral(" to hypotenuse (diameter)."),
               boldText(LightRed));
    useCalcbox();
    draw::text(10, 25,
               QStringLiteral("angle 'a = 90 - ") + str(a) + QStringLiteral(" = ") + str(90 - a) +
                   DegreeSign,
               CalculationText);
}

void CircleAngles::DrawCircumferenceAngle() {
    values.Radius = 115;
    constexpr float X = 500, Y = 135;
    filledCircle(X, Y, 115, Black, LightGreen);
    // Half the length of the cross through the centre: 120.75 at scale 1, a little more than the
    // disc's radius. The scale labels are placed from the same number and so move with the ends of
    // the cross.
    const float k = 115 * 1.05f / YScale;
    draw::line(0, X - k, Y, 0, 2 * k, 0, LightCyan);
    draw::line(0, X, Y - k + 5, 0, 0, 2 * k - 10, LightCyan);
    // Starts the list of occupied rectangles. The angle's name is added next and then the two
    // point names, each avoiding what came before, so the order of these steps decides who gives
    // way.
    std::vector<QRectF> taken =
        scaleLabels(Blue, {vb::CInt(X + k + 25), 130}, {495, vb::CInt(Y - k - 10)},
                    {vb::CInt(X - k - 50), 130}, {490, vb::CInt(Y + k)});
    const Disc disc{X, Y, 115};
    // The two points are taken in order for the drawing; the values stay as entered.
    const float s = std::min(values.StartAngle, values.EndAngle);
    const float e = std::max(values.StartAngle, values.EndAngle);
    // The angle at the circumference is half the arc between the points: 60° and 200° give 70°.
    // Equal entries give 0, and the chords then fall on each other.
    const float d = (e - s) / 2;
    draw::text(20, 50, QStringLiteral("Start angle ") + str(s) + DegreeSign, boldText(Red));
    draw::text(20, 75, QStringLiteral("End angle ") + str(e) + DegreeSign, boldText(Green));
    const PenPoint v = phasor(0, X, Y, 115, 0, LightRed);
    // The angle's name stands outside the disc, just right of the vertex and level with the
    // upper or lower reach of the mark, on the side the mark opens towards: inside the circle a
    // narrow angle leaves no place clear of the chords and the mark. The chords and the mark run
    // left of the vertex and the circle curves away from it; standing well above or below the
    // "0°" label beside the vertex, the name does not read as part of it, and the point names
    // placed after it keep clear of it.
    constexpr float MarkRadius = 30;
    // Seen from the vertex at 0°, a point at angle s on the circle lies in direction 90 + s / 2.
    // For 60° and 200° the chords point to 120° and 190°, so the middle direction is 155°.
    const float bisector = 90 + s / 2 + d / 2;
    const TextStyle nameStyle = plainText(Blue);
    const auto nameX = static_cast<std::int16_t>(v.x + 3);
    // A trial measurement with the text at the vertex's own height. It shows how far the middle of
    // the glyph lies from the row the text is written at, which the next steps correct for.
    const QRectF inkAtVertex = TextInkBox(nameX, v.y, PhaseSign, nameStyle.size, nameStyle.bold, 0);
    // Three quarters of the mark's radius, 22.5 units, upwards when the angle opens above the
    // horizontal and downwards when it opens below.
    const double reach = (bisector <= 180 ? -0.75 : 0.75) * MarkRadius;
    // Moves the row so that the glyph's middle lands at the wanted height. At scale 1, with the
    // vertex at 135 and the glyph's middle measured at 142, an upward reach gives 135 + (135 -
    // 22.5 - 142) = 105.5 before rounding, and the middle then sits near 112.5.
    const std::int16_t nameY =
        vb::CInt(v.y + (v.y * YScale + reach - inkAtVertex.center().y()) / YScale);
    taken.push_back(TextInkBox(nameX, nameY, PhaseSign, nameStyle.size, nameStyle.bold, 0));
    draw::text(nameX, nameY, PhaseSign, nameStyle);
    const PenPoint p1 = phasor(0, X, Y, 115, s, LightRed);
    pointLabel(p1, s, QStringLiteral("Start angle."), plainText(Red), disc, taken);
    draw::line(0, v.x, v.y, -1, p1.x, p1.y, Red);
    const PenPoint p2 = phasor(0, X, Y, 115, e, LightRed);
    pointLabel(p2, e, QStringLiteral("End angle."), plainText(Green), disc, taken);
    draw::line(0, v.x, v.y, -1, p2.x, p2.y, Red);
    // The mark spans exactly the two chord directions, because 90 + s / 2 + d equals 90 + e / 2:
    // from 120° to 190° in the example of 60° and 200°.
    draw::angleMark(v.x, v.y, MarkRadius, Red, 90 + s / 2, 90 + s / 2 + d);
    draw::text(20, 115, circleCircumferenceKind(d), boldText(Blue));
    draw::text(20, 145,
               QStringLiteral("angle ") + PhaseSign + QStringLiteral(" = ") + str(d) + DegreeSign,
               boldText(Blue));
    draw::text(20, 255, QStringLiteral("The vertex of the angles is positioned on"),
               boldText(Brown));
    draw::text(20, 270, QStringLiteral("the circumference of the circle."), boldText(Brown));
    draw::text(20, 285, QStringLiteral("Acute angles are < 90") + DegreeSign, boldText(Blue));
    draw::text(20, 300,
               QStringLiteral("Obtuse angles are > 90") + DegreeSign +
                   QStringLiteral(" and < 180") + DegreeSign,
               boldText(Blue));
    useCalcbox();
    draw::fraction(10, 25, QStringLiteral("Circumference angle"),
                   str(e) + QStringLiteral(" - ") + str(s), QStringLiteral("2"), CalculationText);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + str(d) + DegreeSign,
               CalculationText);
}

void CircleAngles::DrawSubtendedAngle() {
    values.Radius = 100;
    constexpr float X = 500, Y = 135;
    filledCircle(X, Y, 100, Black, Yellow);
    const float k = 100 * 1.2f / YScale;
    draw::line(0, X - k, Y, 0, 2 * k, 0, LightCyan);
    draw::line(0, X, Y - k + 15, 0, 0, 2 * k - 30, LightCyan);
    std::vector<QRectF> taken =
        scaleLabels(Blue, {vb::CInt(X + k + 15), 125}, {495, vb::CInt(Y - k)},
                    {vb::CInt(X - k - 35), 130}, {490, vb::CInt(Y + k)});
    const Disc disc{X, Y, 100};
    // The two points are taken in order for the drawing; the values stay as entered.
    const float s = std::min(values.StartAngle, values.EndAngle);
    const float e = std::max(values.StartAngle, values.EndAngle);
    // The full difference is the angle at the centre, where the circumference page takes half of
    // it for the same two entries: 60° and 200° give 140° here and 70° there.
    const float d = e - s;
    draw::text(20, 50, QStringLiteral("Start angle ") + str(s) + DegreeSign, boldText(Red));
    draw::text(20, 75, QStringLiteral("End angle ") + str(e) + DegreeSign, boldText(Green));
    draw::text(20, 100, QStringLiteral("Subtended angle = ") + str(d) + DegreeSign,
               boldText(LightRed));
    draw::text(20, 125, circleSubtendedKind(d), boldText(LightRed));
    const PenPoint v = phasor(0, X, Y, 100, 0, LightCyan);
    const PenPoint p1 = phasor(0, X, Y, 100, s, White);
    pointLabel(p1, s, QStringLiteral("Start angle."), plainText(Red), disc, taken);
    // Two pairs of lines go to the same points, the red ones from the vertex at 0° and the cyan
    // ones from the centre, so that both angles over one arc can be compared.
    draw::line(0, v.x, v.y, -1, p1.x, p1.y, Red);
    const PenPoint p2 = phasor(0, X, Y, 100, e, White);
    pointLabel(p2, e, QStringLiteral("End angle."), plainText(Green), disc, taken);
    draw::line(0, v.x, v.y, -1, p2.x, p2.y, Red);
    draw::line(0, X, Y, -1, p1.x, p1.y, Cyan);
    draw::line(0, X, Y, -1, p2.x, p2.y, Cyan);
    draw::angleMark(X, Y, 30, LightRed, s, e);
    draw::text(480, 163, PhaseSign, plainText(LightRed));
    draw::text(20, 270, QStringLiteral("The subtended angle is found by joining "),
               boldText(LightRed));
    draw::text(20, 285, QStringLiteral("the start and end angles to the circle centre."),
               boldText(LightRed));
    draw::text(20, 300, QStringLiteral("Subtended angle is twice the circumference angle."),
               boldText(LightRed));
    useCalcbox();
    // The sums go through the angle at the circumference first and then double it: (200 - 60) / 2
    // = 70, and 70 × 2 = 140. This shows the rule stated in the figure at work.
    draw::fraction(10, 25, QStringLiteral("Circumference angle"),
                   str(e) + QStringLiteral(" - ") + str(s), QStringLiteral("2"), CalculationText);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + str(d / 2) + DegreeSign,
               CalculationText);
    draw::text(10, 60,
               QStringLiteral("Subtended angle = ") + str(d / 2) + QStringLiteral(" ") + Times +
                   QStringLiteral(" 2 = ") + str(d) + DegreeSign,
               CalculationText);
}

// Checks an entered corner against its neighbours. Equal positions are allowed; for a corner out
// of order it shows a message and puts the entry back. With corners at 20, 80, 200 and 300,
// entering 250 for B breaks B ≤ C, so B returns to 80 and the other three stay.
void CircleAngles::keepCornersInOrder(int index) {
    Values& v = values;
    float* corners[] = {&v.PositionA, &v.PositionB, &v.PositionC, &v.PositionD};
    if (v.PositionA <= v.PositionB && v.PositionB <= v.PositionC && v.PositionC <= v.PositionD)
        return;
    IgnoreInputChange = True;
    vb::MsgBox(QStringLiteral("The positions go round the circle in the order A ≤ B ≤ C ≤ D: "
                              "out of that order the four points make a crossed figure, not a "
                              "quadrilateral."),
               vb::vbOKOnly | vb::vbInformation, QStringLiteral("Incorrect input"));
    // The index counts the row's fields from A to D, which is the order of both the pointer list
    // above and cornersInForce_. Reordering the fields in the table without these two would
    // restore the wrong corner.
    const auto k = static_cast<std::size_t>(index);
    *corners[k] = cornersInForce_[k];
    // The field's text is written from the restored value, so that what is shown and what is drawn
    // agree again.
    InputLabel[index].SetCaption(fieldTextOf(Quantity::PositiveAngle, *corners[k]));
}

void CircleAngles::DrawCyclicQuadrilateral() {
    // Remembers the positions this drawing uses. keepCornersInOrder goes back to them, so they
    // have to be taken on every draw or a refused entry would return to an older value.
    cornersInForce_ = {values.PositionA, values.PositionB, values.PositionC, values.PositionD};
    Values& v = values;
    constexpr float X = 500, Y = 135;
    filledCircle(X, Y, 100, Red, LightCyan);
    std::vector<QRectF> taken =
        scaleLabels(LightBlue, {610, 130}, {495, 45}, {370, 130}, {490, 220});
    const Disc disc{X, Y, 100};
    // One table for the corners' position, letter and colour. The drawing loop and the position
    // lines further down both use it, in the order A to D.
    const struct {
        float position;
        QString letter;
        std::int32_t colour;
    } corners[] = {{v.PositionA, QStringLiteral("A"), LightRed},
                   {v.PositionB, QStringLiteral("B"), Green},
                   {v.PositionC, QStringLiteral("C"), LightBlue},
                   {v.PositionD, QStringLiteral("D"), Red}};
    PenPoint points[4];
    for (int i = 0; i < 4; ++i) {
        // Drawn in the disc's colour, the radius to the corner does not show.
        points[i] = phasor(0, X, Y, 100, corners[i].position, LightCyan);
        // Outside the circle, where the quadrilateral's sides do not run.
        pointLabel(points[i], corners[i].position, corners[i].letter, boldText(corners[i].colour),
                   disc, taken);
        // From the second corner on, each corner is joined to the one before it, giving three
        // sides. The fourth, from D back to A, is added after the loop, when both its ends are
        // known.
        if (i > 0)
            draw::line(0, points[i - 1].x, points[i - 1].y, -1, points[i].x, points[i].y, Red);
    }
    draw::line(0, points[3].x, points[3].y, -1, points[0].x, points[0].y, Red);
    // The last entry is measured from A to D, the long way round in the usual case. That does not
    // alter the side: for 280° the formula takes sin 140°, which equals sin 40°, the value for the
    // 80° of the short way.
    const float differences[] = {circleDegreesBetween(v.PositionA, v.PositionB),
                                 circleDegreesBetween(v.PositionB, v.PositionC),
                                 circleDegreesBetween(v.PositionC, v.PositionD),
                                 circleDegreesBetween(v.PositionA, v.PositionD)};
    // The names go with the differences by position, and both the figure and the calculations box
    // pair them up that way.
    const QString names[] = {QStringLiteral("A to B"), QStringLiteral("B to C"),
                             QStringLiteral("C to D"), QStringLiteral("D to A")};
    for (int i = 0; i < 4; ++i)
        draw::text(20, static_cast<std::int16_t>(160 + 15 * i),
                   QStringLiteral("Distance ") + names[i] + QStringLiteral(" ") +
                       FormatLength(circleCyclicSide(differences[i])),
                   plainText(Grey));
    draw::fraction(20, 230, QStringLiteral("Distance A to B = Sin("), QStringLiteral("B to A"),
                   QStringLiteral("2"), plainText(Black), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 230,
               QStringLiteral(") ") + Times + QStringLiteral(" Radius ") + Times +
                   QStringLiteral(" 2"),
               plainText(Black));
    draw::text(20, 20, QStringLiteral("Circle Radius = ") + FormatLength(100), boldText(Grey));
    const std::int32_t positionColours[] = {LightRed, Green, LightBlue, Magenta};
    for (int i = 0; i < 4; ++i)
        draw::text(20, static_cast<std::int16_t>(40 + 20 * i),
                   QStringLiteral("Position ") + corners[i].letter + QStringLiteral(" = ") +
                       FormatAngle(corners[i].position),
                   boldText(positionColours[i]));
    draw::text(20, 255, QStringLiteral("A quadrilateral drawn inside a circle."), boldText(Red));
    draw::text(20, 270, QStringLiteral("Angles formed at A and C = 180") + DegreeSign,
               boldText(Brown));
    draw::text(20, 285, QStringLiteral("Angles formed at B and D = 180") + DegreeSign,
               boldText(Brown));
    draw::text(20, 300, QStringLiteral("The angles input are positions on the circle."),
               boldText(Blue));
    useCalcbox();
    // The four sides are worked one below the other at rows 25, 60, 95 and 130, for which the row
    // in the table gives this page a taller box. Corners at 20° and 80° differ by 60°, so the side
    // is sin 30° × 100 × 2 = 100.
    for (int i = 0; i < 4; ++i) {
        const std::int16_t y = static_cast<std::int16_t>(25 + 35 * i);
        const double side = circleCyclicSide(differences[i]);
        draw::fraction(10, y, QStringLiteral("Distance ") + names[i] + QStringLiteral(" = Sin("),
                       str(differences[i]), QStringLiteral("2"), CalculationText,
                       draw::Equals::Hidden);
        draw::text(draw::afterLast(5), y,
                   QStringLiteral(") ") + Times + QStringLiteral(" 100 ") + Times +
                       QStringLiteral(" 2 = ") + FormatUnitChange(side, u"cm", FormatLength(side)),
                   CalculationText);
    }
}

KORVANE_WINDOW_FACTORY(CircleAngles)
