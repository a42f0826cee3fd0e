// What the AC pages share in their drawings: the empty label, a text placed at a computed
// point, and a frequency field's text.
#pragma once

#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/unit_format.h"
#include "platform/values/whole_numbers.h"

#include <QString>

inline const QString Empty;

// Text at a computed place; a place beyond the picture's coordinates skips the text.
inline void textAt(double x, double y, const QString& text, TextStyle style) {
    draw::step([&] { draw::text(vb::CInt(x), vb::CInt(y), text, style); });
}

inline QString frequencyField(float value) {
    return FormatFrequency(value, 0);
}
