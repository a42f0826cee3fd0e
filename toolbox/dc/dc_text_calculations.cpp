// The DC calculators' value texts.
#include "toolbox/dc/dc_text_calculations.h"

#include "common/format/unit_format.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/resistance_text.h"

// Gives a value two kinds of text: a result's text straight from the unit formatter, and an
// operand's text through withEnteredFigures, which is handed that same formatter. Changing a
// unit's formatter here therefore changes both kinds together.
QString dcOhms(double value) {
    return calculatorOhms(value);
}

QString dcVolts(double value) {
    return FormatVoltage(value);
}

QString dcAmps(double value) {
    return FormatCurrent(value);
}

QString dcWatts(double value) {
    return FormatPower(value);
}

QString dcFarads(double value) {
    return FormatCapacitance(value);
}

QString enteredOhms(double value) {
    return withEnteredFigures(value, [](double v) { return dcOhms(v); });
}

QString enteredVolts(double value) {
    return withEnteredFigures(value, [](double v) { return dcVolts(v); });
}

QString enteredAmps(double value) {
    return withEnteredFigures(value, [](double v) { return dcAmps(v); });
}

QString enteredWatts(double value) {
    return withEnteredFigures(value, [](double v) { return dcWatts(v); });
}

QString enteredFarads(double value) {
    return withEnteredFigures(value, [](double v) { return dcFarads(v); });
}

QString dcSignedTerm(const QString& text, double value) {
    // The sign is taken from the value and not from the text, so the two arguments must belong
    // together. Zero and positive values come back unchanged.
    return value < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}
