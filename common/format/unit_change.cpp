// A step's result in its operands' unit, then the change of unit.
#include "common/format/unit_change.h"

#include <cmath>

namespace {

QString joined(const QString& inUnit, const QString& shown) {
    return inUnit + QStringLiteral(" = ") + shown;
}

} // namespace

bool IsInUnit(const QString& formatted, QStringView unit) {
    if (!formatted.endsWith(unit))
        return false;
    const qsizetype before = formatted.size() - unit.size() - 1;
    if (before < 0)
        return false;
    const QChar last = formatted.at(before);
    return last.isDigit() || last == QLatin1Char(')') || last == QLatin1Char('.');
}

QString FormatUnitChange(double value, QStringView unit, const QString& shown) {
    if (!std::isfinite(value) || IsInUnit(shown, unit))
        return shown;
    return joined(FormatCarried(value, FiguresShown(shown)) + unit.toString(), shown);
}

QString FormatUnitChangeOfSingle(float value, QStringView unit, const QString& shown) {
    if (!std::isfinite(value) || IsInUnit(shown, unit))
        return shown;
    return joined(FormatCarried(value, FiguresShown(shown)) + unit.toString(), shown);
}
