// The quantities a value field holds, one for each keyword of the value-entry dialog, in the
// order of its table. A value pair names its quantity, which brings the keyword the dialog is
// opened with and the text the field shows, so a misspelt keyword cannot compile.
#pragma once

#include <QString>

enum class Quantity {
    Resistance,
    Weight,
    Density,
    Speed,
    Distance,
    Velocity,
    Voltampere,
    Voltage,
    PositiveVoltage,
    Current,
    AmpsPerVolt,
    AmpHours,
    Capacitance, // the variable holds farads
    Inductance,
    Frequency,
    Power,
    Time,
    Flux,
    DecimalNumber,
    PositiveDecimalNumber,
    IntegerNumber,
    PositiveIntegerNumber,
    Newton,
    Area,
    Length,
    Volume,
    Cubed,
    Money,
    TemperatureC,
    TemperatureF,
    Angle,
    PositiveAngle,
    BinaryNumber,
    MixedBinaryNumber,
    Octal,
    Hexadecimal,
    ExponentNumber,
};

// The keyword the value-entry dialog is opened with ("Positive Voltage.").
QString keywordOf(Quantity quantity);

// The field's text for a value of the quantity, as the dialog's preview writes it ("4.70k").
QString fieldTextOf(Quantity quantity, float value);
