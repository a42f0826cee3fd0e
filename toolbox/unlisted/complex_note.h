// What the rectangular and polar calculators share: the text of a signed value field.
#pragma once

#include <QString>

// A signed decimal field: bracketed when negative ((-25)).
QString complexPartText(float value);
