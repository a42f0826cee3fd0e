// Square and cube roots of the roots window, in single precision.
#include "topics/arithmetic/root_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>

float rootsSquareRoot(float number) {
    if (number < 0)
        return 0;
    return std::sqrt(number);
}

float rootsCubeSide(float volume) {
    if (volume < 0)
        return 0;
    return static_cast<float>(std::pow(vb::asShown(volume), 1.0 / 3.0));
}

QString rootsValueText(float root) {
    const QString text = vb::CStr(root);
    return root < 0 ? text : QStringLiteral(" ") + text;
}

QString rootsCubedText(float volume) {
    return FormatValue(volume, 0) + QStringLiteral("cm³");
}
