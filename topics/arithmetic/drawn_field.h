// A value field that a drawing writes itself (the number it draws, in the drawing's form).
#pragma once

#include <QString>

namespace vb {
class Label;
}

// Writes the text into the field when it differs. The number in the field is the one the
// drawing uses, so taking the field's text as a new entry would only draw the same picture
// again: the field's entry handling is held off while it is written.
void writeDrawnField(vb::Label& field, const QString& text);
