// What the rectangular and polar calculators share.
#include "toolbox/unlisted/complex_note.h"

#include "common/format/number_format.h"

QString complexPartText(float value) {
    return FormatDecimal(value, -1);
}
