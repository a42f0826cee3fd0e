// The face and size a picture's text is drawn in, chosen for the text itself.
#pragma once

#include "platform/graphics/font_spec.h"

#include <QFont>
#include <QString>

namespace vb {

// The font on a grid of `dotsPerInch` for drawing `text` (one line): as layoutFont(fontSpec,
// dotsPerInch) gives it, except that the picture's Comic face is drawn in a fitted sans face
// wherever its own glyphs would not read: below sixteen dots (its full stop is a speck pressed
// against a "1"), and in a text holding a character it draws too small to tell apart ("÷").
// A font under thirteen dots is also drawn without smoothing, fitted to the grid and spaced a
// dot apart, so that no glyph is lost in or merged with its neighbours.
QFont layoutFont(const FontSpec& fontSpec, double dotsPerInch, const QString& text);

} // namespace vb
