// The value fields' texts, by the double forms of the formatters.
#include "toolbox/calculator_field_text.h"

#include "common/format/unit_format.h"
#include "toolbox/entered_value_text.h"
#include "toolbox/plain_number_text.h"
#include "toolbox/resistance_text.h"

#include <cmath>

namespace {

// A plain number: whole numbers in full; a fraction that a Single holds exactly (a Single
// variable's value) as the dialog writes the Single, any other with the double's own digits.
QString plainFieldText(Quantity quantity, double value, std::int16_t plain) {
    const bool single = static_cast<double>(static_cast<float>(value)) == value;
    if (single && std::floor(value) != value)
        return fieldTextOf(quantity, static_cast<float>(value));
    return plainNumberText(value, plain);
}

// A unit quantity's text by its formatter.
QString unitFieldText(Quantity quantity, double value) {
    switch (quantity) {
    case Quantity::Resistance:
        return calculatorOhms(value);
    case Quantity::Voltage:
    case Quantity::PositiveVoltage:
        return FormatVoltage(value);
    case Quantity::Current:
        return FormatCurrent(value);
    case Quantity::AmpsPerVolt:
        return FormatTransconductance(value);
    case Quantity::AmpHours:
        return FormatAmpHours(value);
    case Quantity::Voltampere:
        return FormatApparentPower(value);
    case Quantity::Capacitance:
        return FormatCapacitance(value);
    case Quantity::Inductance:
        return FormatInductance(value);
    case Quantity::Frequency:
        return FormatFrequency(value, 0);
    case Quantity::Power:
        return FormatPower(value);
    case Quantity::Time:
        return FormatTime(value);
    case Quantity::Flux:
        return FormatFlux(value);
    case Quantity::TemperatureC:
        return FormatTemperature(value, -1);
    case Quantity::TemperatureF:
        return FormatTemperature(value, 0);
    default:
        return fieldTextOf(quantity, static_cast<float>(value));
    }
}

// The formatter's text where it reads as the value, else the value's own figures.
QString enteredFieldText(Quantity quantity, double value) {
    return withEnteredFigures(value, [quantity](double v) { return unitFieldText(quantity, v); });
}

} // namespace

QString calculatorFieldText(Quantity quantity, double value) {
    switch (quantity) {
    case Quantity::DecimalNumber:
    case Quantity::PositiveDecimalNumber:
        return plainFieldText(quantity, value, 0);
    case Quantity::IntegerNumber:
    case Quantity::PositiveIntegerNumber:
        return plainFieldText(quantity, value, -1);
    default:
        // A field shows the number the calculator works with: an entry of 1.001 volts reads
        // "1.001V", not the formatter's "1V".
        return enteredFieldText(quantity, value);
    }
}
