// The quantity keywords of the value-entry dialog: for each keyword its unit buttons and
// factors, the formatter of its preview, the characters that may be typed and the keypad keys
// it switches on or off.
#pragma once

#include <QString>
#include <array>

// How a keyword's value is written (the preview of the dialog).
enum class QuantityPreview {
    Resistance,
    Mass,
    Density,
    SpeedMph,
    Miles,
    Velocity,
    ApparentPower,
    Voltage,
    Current,
    Transconductance,
    AmpHours,
    Capacitance, // the dialog works in microfarads
    Inductance,
    Frequency,
    Power,
    Time,
    Flux,
    Decimal, // FormatDecimal, plain 0
    Integer, // FormatDecimal, plain -1
    Force,
    Area,
    Length,
    Volume,
    Money,
    Celsius,
    Fahrenheit,
    Angle,         // entries limited to -360 to 360 (limitAngle)
    PositiveAngle, // entries limited to at most 360
    Binary,
    MixedBinary,
    Octal,
    Hex,
    Scientific,
};

struct QuantityKeyword {
    QString name;
    // Captions of the unit buttons 1 to 3; an empty caption is a hidden button.
    std::array<QString, 3> unitCaptions;
    // Factors of buttons 2 and 3 (button 1 takes the typed value unchanged).
    double factor2 = 1.0;
    double factor3 = 1.0;
    QuantityPreview preview = QuantityPreview::Decimal;
    // The characters the keyboard may enter (Backspace is always accepted).
    QString typedCharacters;
    // Lower-case letters enter the box as capitals (hexadecimal digits, the exponent's E).
    bool typedLettersInCapitals = false;
    // Keypad keys, by caption, that activation disables and enables.
    QString keypadOff;
    QString keypadOn;
};

// The keyword of that exact name (case and full stop included), or nullptr.
const QuantityKeyword* findQuantityKeyword(const QString& name);

// Every keyword, in the order of the dialog's table.
const std::array<QuantityKeyword, 37>& quantityKeywords();

// A velocity is entered in m/s and held by the windows in cm/s.
inline constexpr double CentimetresPerSecondInDialogUnit = 100;

// The preview text of a value in the keyword's base unit (microfarads for a capacitance, m/s
// for a velocity),
// honouring FullPrecision: a binary value is rounded to a whole number, a mixed binary or
// hexadecimal value written from its general text. A value that a Single (for binary, a
// 32-bit whole number) cannot hold raises error 6, so no preview ever shows an infinity.
QString formatQuantity(QuantityPreview preview, double value);

// An entered angle limited as its keyword demands (-360 to 360, or at most 360); any other
// value unchanged.
double limitAngle(QuantityPreview preview, double value);
