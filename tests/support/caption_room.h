// Whether a label shows its whole caption: measured on the text as the label draws it, in the
// font it draws it with, against the room inside the label.
#pragma once

#include <QString>

namespace vb {
class Label;
}

namespace korvane::test {

// What of the label's caption is cut off: the caption wider than the label's room, or, where
// it wraps, its rows taller than the label; nothing when it is wholly shown.
QString captionOverflow(const vb::Label& label);

} // namespace korvane::test
