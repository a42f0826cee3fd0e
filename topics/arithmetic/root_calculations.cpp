// Square and cube roots of the roots window, in single precision.
#include "topics/arithmetic/root_calculations.h"

#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "platform/values/number_text.h"

#include <cmath>

// Takes square and cube roots and writes them as text, either in full or shortened for checking by
// multiplication. Negative input gives 0 instead of NaN.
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
    return vb::CStr(root);
}

QString rootsCubedNumberText(float volume) {
    return FormatCarried(volume, 7);
}

QString rootsCubedText(float volume) {
    return rootsCubedNumberText(volume) + QStringLiteral("cm³");
}

QString rootsCheckOperand(float root, const QString& numberText, int power) {
    const double number = numberText.toDouble();
    const qsizetype point = numberText.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(numberText.size() - point - 1);
    // Half a unit in the last printed place: "2.54" has two decimals, so 0.005.
    const double half = 0.5 * std::pow(10.0, -decimals);
    QString text;
    // For 2.54, 1.59 squares to 2.5281 and misses by more than 0.005, while 1.594 gives 2.540836
    // and stops the loop. If no length passes, the nine-figure text is returned.
    for (int figures = LeastCarriedFigures; figures <= 9; ++figures) {
        text = FormatCarried(static_cast<double>(root), figures);
        const double raised = std::pow(ValueAsPrinted(text), power);
        if (std::fabs(raised - number) <= half)
            break;
    }
    return text;
}
