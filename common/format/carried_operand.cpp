// Operands carried into worked lines, magnitudes and their figures.
#include "common/format/carried_operand.h"

#include "common/format/exponent_form.h"
#include "common/format/number_format.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"

#include <algorithm>
#include <cmath>

namespace {

// How close a short text must read to the value for the value to be that short: a Single's
// rounding, so that a computed 0.05 (0.0500000007) still reads 0.05.
constexpr double ExactWithin = 1e-6;

bool readsExactly(double shown, double value) {
    return std::fabs(shown - value) <= ExactWithin * std::fabs(value);
}

// The magnitude rounded to `figures` significant figures, with the trailing zeros that are
// figures of the rounding.
QString roundedToFigures(double magnitude, int figures) {
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    int decimals = std::max(0, figures - 1 - exponent);
    QString text = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
    // 0.0009996 rounds up to 0.001000: one figure too many for the power it reached.
    if (decimals > 0 && vb::Val(text) >= std::pow(10.0, exponent + 1)) {
        --decimals;
        text = vb::Format(magnitude, QStringLiteral("0.") + QString(decimals, u'0'));
    }
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The shortest text of at most `figures` figures that reads as the value itself, or nothing.
QString exactShortText(double magnitude, int figures) {
    QString text = roundedToFigures(magnitude, figures);
    if (!readsExactly(vb::Val(text), magnitude))
        return {};
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

int FiguresShown(const QString& printed) {
    int figures = 0;
    int zerosHeld = 0; // zeros after a figure: figures once another digit or the end follows
    bool started = false;
    bool inNumber = false;
    for (const QChar c : printed) {
        if (c.isDigit()) {
            inNumber = true;
            if (c == u'0' && !started)
                continue;
            if (c == u'0') {
                ++zerosHeld;
                continue;
            }
            started = true;
            figures += zerosHeld + 1;
            zerosHeld = 0;
        } else if (c == u'.' || (!inNumber && (c == u'(' || c == u'-'))) {
            continue;
        } else if (inNumber) {
            break; // the number ends at its unit, its exponent or a blank
        }
    }
    return started ? figures + zerosHeld : 0;
}

double ValueAsPrinted(const QString& operandText) {
    QString text = operandText.trimmed();
    bool negative = false;
    while (text.startsWith(u'(') || text.startsWith(u'-')) {
        negative = negative != text.startsWith(u'-');
        text.remove(0, 1);
    }
    const double magnitude = vb::Val(text);
    return negative ? -magnitude : magnitude;
}

namespace {

// The significant figures a Single holds.
constexpr int SingleFigures = 7;

// The operand text of `shown` (the value as the page shows it) with at least `figures`
// figures; where it must be rounded to them, `exact` is rounded, so that a value rounded for
// showing is not rounded a second time.
QString carriedText(double shown, double exact, int figures) {
    if (!std::isfinite(shown))
        return vb::UndefinedText;
    figures = std::max(figures, LeastCarriedFigures);
    const double magnitude = std::fabs(shown);
    // The page's own text wherever it already shows the figures, or the value itself.
    QString text = FormatValue(magnitude, 0);
    const bool shortOfFigures = magnitude != 0 && !NeedsExponentForm(magnitude) &&
                                FiguresShown(text) < figures &&
                                !readsExactly(vb::Val(text), magnitude);
    if (shortOfFigures) {
        // Below a Single's seven figures the exact value is rounded; at seven or more, the
        // shown one, whose further figures would be the Single's binary error.
        const double rounded = std::fabs(figures < SingleFigures ? exact : shown);
        text = exactShortText(rounded, figures);
        if (text.isEmpty())
            text = roundedToFigures(rounded, figures);
    }
    return shown < 0 ? QStringLiteral("(-") + text + u')' : text;
}

} // namespace

QString FormatCarried(double value, int figures) {
    return carriedText(value, value, figures);
}

QString FormatCarriedOfSingle(float value, int figures) {
    return carriedText(vb::asShown(value), static_cast<double>(value), figures);
}

QString MagnitudeOf(const QString& operandText) {
    QString text = operandText.trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2);
    return u'|' + text + u'|';
}
