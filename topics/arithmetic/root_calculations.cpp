// Square and cube roots of the roots window, in single precision.
#include "topics/arithmetic/root_calculations.h"

#include "common/format/carried_operand.h"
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

QString rootsCheckOperand(float root, const QString& numberText) {
    const double number = numberText.toDouble();
    const qsizetype point = numberText.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(numberText.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -decimals);
    QString text;
    for (int figures = LeastCarriedFigures; figures <= 9; ++figures) {
        text = FormatCarried(static_cast<double>(root), figures);
        const double square = ValueAsPrinted(text) * ValueAsPrinted(text);
        if (std::fabs(square - number) <= half)
            break;
    }
    return text;
}
