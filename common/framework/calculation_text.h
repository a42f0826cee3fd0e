// The worked calculations of a picture as plain text, for pasting into a document.
#pragma once

#include <QString>

namespace vb {
class DrawList;
} // namespace vb

// The texts a picture printed, read line by line, top to bottom and left to right, with a space
// where the picture leaves one between two pieces. A fraction (a text over a bar over a text)
// reads "numerator/denominator", in brackets when either holds more than one term. Lines, boxes
// and circles are not text and are left out.
QString CalculationLinesText(const vb::DrawList& drawing);
