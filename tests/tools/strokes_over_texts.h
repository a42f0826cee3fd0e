// Which texts of a picture a stroke is drawn through, as the layout check counts them: a line,
// a side of a box, or a piece of the outline of a circle, an ellipse or an arc, read from the
// picture's draw list.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_box.h"

#include <QList>
#include <QString>

namespace layout {

// Within this much of a pixel, a shape counts as inside its picture, a stroke or a fill as
// clear of a text and a text as inside the fill behind it: measured ink and snapped pens
// differ from the painted pixels by less.
inline constexpr double PixelTolerance = 1.0;

// Two texts whose ink comes this close, or closer, read as one run of glyphs: at 4x a gap of
// one pixel between two labels is no gap, two pixels part them.
inline constexpr double TouchingGap = 1.0;

// Whether two texts' ink boxes overlap or come within the touching gap of each other.
bool textsTouch(const QRectF& a, const QRectF& b);

// What the check calls a shape: "a line", "a box", "a circle", "an arc", "a point", "a picture",
// or a text in quotes.
QString shapeName(const vb::Shape& shape);

// Whether a box paints its whole inside in one colour.
bool opaque(const vb::BoxShape& box);

// A text with a stroke drawn through it, or a fill painted under or over part of it.
struct StrokeOverText {
    QString text;
    QString picture;
    QString shape;                                // what drew the stroke or painted the fill
    QString relation = QStringLiteral("through"); // a stroke "through", a fill "under" or "over"

    // As the lists in known_faults/ write it: "TEXT" in PICTURE.
    QString fault() const;
    // The fault with what drew it: "TEXT" in PICTURE (drawn through it: SHAPE).
    QString described() const;
};

// The texts a stroke is drawn through: a line, a side of a box or a piece of the outline of a
// circle, an ellipse or an arc (its radii too, for a pie) that runs inside a text's ink shrunk
// by the tolerance, whether drawn before or after the text. A text's own over- or underbar is
// no crossing, and a text written inside a box or a circle clear of its outline is none; nor
// is a stroke drawn before the text in the very colour it was drawn on (the edge of a box
// filled in the colour around it), which does not show. A text that a filled box, circle or
// pie paints out no longer shows and is not counted, nor is the part of a stroke one paints
// over; the filled shape's own outline counts.
//
// A filled area is ink as much as a stroke is: a filled box, circle, ellipse or pie (a
// terminal dot, an arrowhead, a component's body) or a point. A text reads on one colour, the
// colour painted under the middle of its ink: the plain picture, or a fill that is there to
// hold it (a label on a component's box, a legend, a highlighted result). Any other colour
// painted within the touching gap of its glyphs counts: another fill reaching them or coming
// that close, or the edge of the fill it is written on (a text must lie inside its
// background with a margin). A fill drawn in the very colour it is drawn on (an eraser) does
// not show and does not count, nor does a thin filled box that is the text's own over- or
// underbar. A fill drawn after the text that paints over part of it, or reaches it, counts
// whatever its colour: it cuts the text. A text printed in the colour it stands on, all over
// its ink, does not show and is not looked at.
QList<StrokeOverText> strokesOverTexts(const vb::PictureBox& picture);

} // namespace layout
