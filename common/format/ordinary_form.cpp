// Ordinary form: a decimal pattern of fifteen optional places.
#include "common/format/ordinary_form.h"

#include "platform/values/format.h"
#include "platform/values/number_text.h"

#include <cmath>

// Formats through a pattern of optional digits, then repairs what the pattern leaves behind.
QString FormatOrdinary(double value) {
    if (!std::isfinite(value))
        return vb::UndefinedText;
    QString text = vb::Format(value, QStringLiteral("#.###############"));
    if (text.endsWith(u'.'))
        text.chop(1);
    // Tested after the chop: 0 comes as "." and is empty only once its point is gone.
    if (text.isEmpty() || text == QStringLiteral("-"))
        return QStringLiteral("0");
    return text;
}
