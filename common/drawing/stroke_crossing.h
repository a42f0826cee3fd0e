// Whether the strokes a picture already shows leave a place free for a label: not only its
// lines, but the sides of its boxes and the outlines of its circles, ellipses and arcs.
#pragma once

#include <QRectF>

// Whether a stroke the current picture shows runs through Box (in the picture's own units, as
// TextInkBox gives a text's glyphs): a line, a side of a box, or a piece of the outline of a
// circle, an ellipse or an arc (a pie's radii too), as its pen follows it. A box or circle
// that merely holds Box inside its outline does not count, nor does a stroke drawn with a
// transparent pen.
bool StrokeThroughBox(const QRectF& Box);
