// Which texts of a picture a stroke is drawn through, as the layout check counts them: a line,
// a side of a box, or a piece of the outline of a circle, an ellipse or an arc, read from the
// picture's draw list.
#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_box.h"

#include <QList>
#include <QString>

namespace layout {

// Within this much of a pixel, a shape counts as inside its picture, two texts as apart and a
// stroke as clear of a text: measured ink and snapped pens differ from the painted pixels by
// less.
inline constexpr double PixelTolerance = 1.0;

// What the check calls a shape: "a line", "a box", "a circle", "an arc", "a point", "a picture",
// or a text in quotes.
QString shapeName(const vb::Shape& shape);

// Whether a box paints its whole inside in one colour.
bool opaque(const vb::BoxShape& box);

// A text with a stroke drawn through it.
struct StrokeOverText {
    QString text;
    QString picture;
    QString shape; // what drew the stroke

    // As the lists in known_faults/ write it: "TEXT" in PICTURE.
    QString fault() const;
    // The fault with what drew the stroke: "TEXT" in PICTURE (drawn through it: SHAPE).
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
QList<StrokeOverText> strokesOverTexts(const vb::PictureBox& picture);

} // namespace layout
