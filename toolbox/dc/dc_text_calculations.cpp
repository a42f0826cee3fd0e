// The DC calculators' value texts.
#include "toolbox/dc/dc_text_calculations.h"

#include "common/format/unit_format.h"

QString dcOhms(double value) {
    return FormatResistance(static_cast<float>(value));
}

QString dcVolts(double value) {
    return FormatVoltage(static_cast<float>(value));
}

QString dcAmps(double value) {
    return FormatCurrent(static_cast<float>(value));
}

QString dcWatts(double value) {
    return FormatPower(static_cast<float>(value));
}

QString dcFarads(double value) {
    return FormatCapacitance(static_cast<float>(value));
}

QString dcSignedTerm(const QString& text, double value) {
    return value < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}
