// The table of the value-entry dialog's quantity keywords and the preview formatter.
#include "common/framework/quantity_keyword.h"

#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Holds the value-entry dialog's rules as data, one row per keyword, and writes values in the form
// each row names. A keyword found by name, or by its place in the table, gives its unit factors,
// allowed characters and keypad keys, and its preview kind is what limitAngle and formatQuantity
// choose by. A value is limited first and formatted second, as the formatter does not limit
// angles. The table is built once from the string constants below and then shared read-only.
const QString Decimal = QStringLiteral("0123456789.");
const QString SignedDecimal = QStringLiteral("0123456789.-");
const QString SignedWhole = QStringLiteral("0123456789-");
const QString Whole = QStringLiteral("0123456789");
const QString BinaryDigits = QStringLiteral("01");
const QString BinaryFraction = QStringLiteral("01.");
const QString OctalDigits = QStringLiteral("01234567.");
// Both cases of the letters are listed because the Hexadecimal row has small letters enter the box
// as capitals; with capitals alone, a typed small letter would not be an allowed character.
const QString HexDigits = QStringLiteral("0123456789ABCDEFabcdef.");
const QString ExponentDigits = QStringLiteral("0123456789eE.-+");

const QString Micro = QStringLiteral("µ");
const QString Hidden;

// The three multiplier captions of the plain-number keywords: "P× 1", "P× 10", "P× 100".
std::array<QString, 3> multipliers(const QString& prefix) {
    // The prefix is joined as it stands, so callers end it with a space: "Currency " gives
    // "Currency × 10". The captions promise 1, 10 and 100, so a row using them must carry the
    // factors 10.0 and 100.0.
    const QString times = QStringLiteral("×");
    return {prefix + times + QStringLiteral(" 1"), prefix + times + QStringLiteral(" 10"),
            prefix + times + QStringLiteral(" 100")};
}

std::array<QString, 3> units(const QString& one, const QString& two, const QString& three) {
    return {one, two, three};
}

// For keywords typed in a single unit. With the three buttons hidden there is no unit to choose,
// and the rows that use it give 1.0 for both factors.
const std::array<QString, 3> NoUnits = {Hidden, Hidden, Hidden};

using P = QuantityPreview;

// Row order matters: quantity.cpp uses the number of a Quantity enumerator as the index, so row
// 12, counted from 0, must stay Capacitance. A new keyword needs its row and its enumerator at the
// same place, and a larger array size. One row too many does not compile, but one too few does,
// and leaves a last entry with an empty name.
std::array<QuantityKeyword, 37> makeTable() {
    // Keyboard and keypad are limited separately, so a keyword without negative values needs both:
    // "Positive Voltage." takes Decimal, which has no minus, and switches the minus key off, while
    // "Voltage." takes SignedDecimal and switches nothing off.
    const QString minus = QStringLiteral("-");
    const QString none;
    // Six rows share these captions: Positive Decimal No., Newton, Area, Length, Volume and Cubed.
    // A change of wording here shows in all of them.
    const auto positiveDecimal = multipliers(QStringLiteral("Positive Decimal No. "));
    // The two numbers after the captions bring an entry to the unit of the first button, which is
    // the unit the preview expects: 47 entered in nF is 47 x 1e-3 = 0.047 microfarads.
    return {{
        {QStringLiteral("Resistance."),
         units(QStringLiteral("Ohms"), QStringLiteral("kOhms"), QStringLiteral("Mohms")), 1e3, 1e6,
         P::Resistance, Decimal, false, minus, none},
        {QStringLiteral("Weight."), units(QStringLiteral("grams"), QStringLiteral("kg"), Hidden),
         1e3, 1.0, P::Mass, Decimal, false, minus, none},
        {QStringLiteral("Density."), NoUnits, 1.0, 1.0, P::Density, SignedDecimal, false, minus,
         none},
        {QStringLiteral("Speed."), NoUnits, 1.0, 1.0, P::SpeedMph, Decimal, false, minus, none},
        {QStringLiteral("Distance."), NoUnits, 1.0, 1.0, P::Miles, Decimal, false, minus, none},
        // The dialog works in m/s, the unit the pages show, so a number typed without a unit
        // is in m/s; the entry is handed to the window in the cm/s it holds.
        {QStringLiteral("Velocity."), units(QStringLiteral("m/s"), QStringLiteral("cm/s"), Hidden),
         1e-2, 1.0, P::Velocity, Decimal, false, minus, none},
        {QStringLiteral("Voltampere."),
         units(QStringLiteral("VA"), QStringLiteral("kVA"), QStringLiteral("MVA")), 1e3, 1e6,
         P::ApparentPower, Decimal, false, minus, none},
        {QStringLiteral("Voltage."),
         units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + QStringLiteral("Volts")),
         1e-3, 1e-6, P::Voltage, SignedDecimal, false, none, none},
        {QStringLiteral("Positive Voltage."),
         units(QStringLiteral("Volts"), QStringLiteral("mVolts"), Micro + QStringLiteral("Volts")),
         1e-3, 1e-6, P::Voltage, Decimal, false, minus, none},
        {QStringLiteral("Current."),
         units(QStringLiteral("Amps"), QStringLiteral("mA"), Micro + QStringLiteral("A")), 1e-3,
         1e-6, P::Current, Decimal, false, none, none},
        {QStringLiteral("Amps/Volt."),
         units(QStringLiteral("Amps/Volt"), QStringLiteral("mA/Volt"),
               Micro + QStringLiteral("A/Volt")),
         1e-3, 1e-6, P::Transconductance, SignedDecimal, false, none, none},
        {QStringLiteral("Amp Hours."),
         units(QStringLiteral("Ah"), QStringLiteral("mAh"), Micro + QStringLiteral("Ah")), 1e-3,
         1e-6, P::AmpHours, SignedDecimal, false, none, none},
        {QStringLiteral("Capacitance."),
         units(Micro + QStringLiteral("F"), QStringLiteral("nF"), QStringLiteral("pF")), 1e-3, 1e-6,
         P::Capacitance, Decimal, false, minus, none},
        {QStringLiteral("Inductance."),
         units(QStringLiteral("H"), QStringLiteral("mH"), Micro + QStringLiteral("H")), 1e-3, 1e-6,
         P::Inductance, Decimal, false, minus, none},
        {QStringLiteral("Frequency."),
         units(QStringLiteral("Hz"), QStringLiteral("kHz"), QStringLiteral("MHz")), 1e3, 1e6,
         P::Frequency, Decimal, false, minus, none},
        {QStringLiteral("Power."),
         units(QStringLiteral("Watt"), QStringLiteral("mWatt"), Micro + QStringLiteral("Watt")),
         1e-3, 1e-6, P::Power, Decimal, false, minus, none},
        {QStringLiteral("Time."),
         units(QStringLiteral("sec"), QStringLiteral("msec"), Micro + QStringLiteral("sec")), 1e-3,
         1e-6, P::Time, Decimal, false, minus, none},
        {QStringLiteral("Flux."),
         units(QStringLiteral("Wb"), QStringLiteral("mWb"), Micro + QStringLiteral("Wb")), 1e-3,
         1e-6, P::Flux, Decimal, false, minus, none},
        {QStringLiteral("Decimal No."), multipliers(QStringLiteral("Decimal No. ")), 10.0, 100.0,
         P::Decimal, SignedDecimal, false, none, none},
        {QStringLiteral("Positive Decimal No."), positiveDecimal, 10.0, 100.0, P::Decimal, Decimal,
         false, minus, none},
        {QStringLiteral("Integer No."), multipliers(QStringLiteral("Integer No. ")), 10.0, 100.0,
         P::Integer, SignedWhole, false, QStringLiteral("."), none},
        {QStringLiteral("Positive Integer No."),
         multipliers(QStringLiteral("Positive Integer No. ")), 10.0, 100.0, P::Integer, Whole,
         false, QStringLiteral(".-"), none},
        {QStringLiteral("Newton."), positiveDecimal, 10.0, 100.0, P::Force, Decimal, false, minus,
         none},
        {QStringLiteral("Area."), positiveDecimal, 10.0, 100.0, P::Area, Decimal, false, minus,
         none},
        {QStringLiteral("Length."), positiveDecimal, 10.0, 100.0, P::Length, Decimal, false, minus,
         none},
        {QStringLiteral("Volume."), positiveDecimal, 10.0, 100.0, P::Volume, Decimal, false, minus,
         none},
        {QStringLiteral("Cubed."), positiveDecimal, 10.0, 100.0, P::Volume, Decimal, false, minus,
         none},
        {QStringLiteral("Money."), multipliers(QStringLiteral("Currency ")), 10.0, 100.0, P::Money,
         Decimal, false, minus, none},
        {QStringLiteral("Temperature C."), NoUnits, 1.0, 1.0, P::Celsius, SignedDecimal, false,
         none, none},
        {QStringLiteral("Temperature F."), NoUnits, 1.0, 1.0, P::Fahrenheit, SignedDecimal, false,
         none, none},
        {QStringLiteral("Angle."), NoUnits, 1.0, 1.0, P::Angle, SignedDecimal, false, none, none},
        {QStringLiteral("Positive Angle."), NoUnits, 1.0, 1.0, P::PositiveAngle, Decimal, false,
         minus, none},
        {QStringLiteral("Binary No."), NoUnits, 1.0, 1.0, P::Binary, BinaryDigits, false,
         QStringLiteral("23456789.-"), none},
        {QStringLiteral("Mixed Binary No."), NoUnits, 1.0, 1.0, P::MixedBinary, BinaryFraction,
         false, QStringLiteral("23456789-"), none},
        {QStringLiteral("Octal."), NoUnits, 1.0, 1.0, P::Octal, OctalDigits, false,
         QStringLiteral("89-"), none},
        {QStringLiteral("Hexadecimal."), NoUnits, 1.0, 1.0, P::Hex, HexDigits, true, minus,
         QStringLiteral("ABCDEF")},
        {QStringLiteral("Exponent No."), NoUnits, 1.0, 1.0, P::Scientific, ExponentDigits, true,
         none, QStringLiteral("E")},
    }};
}

} // namespace

const std::array<QuantityKeyword, 37>& quantityKeywords() {
    // Built at the first call from the constants above, so nothing may ask for it before this
    // file's own start-up initialisation has run. Later calls return the same object, so
    // references and pointers to its rows stay valid while the program runs.
    static const std::array<QuantityKeyword, 37> table = makeTable();
    return table;
}

// Compares whole names row by row, so "Current" without its full stop gives nullptr. The names are
// distinct, so at most one row can match. The result points into the shared table: the caller
// tests it for null and does not own it.
const QuantityKeyword* findQuantityKeyword(const QString& name) {
    const auto& table = quantityKeywords();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&name](const QuantityKeyword& k) { return k.name == name; });
    return found == table.end() ? nullptr : &*found;
}

// An angle beyond a limit becomes the limit and is not wrapped round: 400 gives 360, not 40, and
// -400 under Angle gives -360.
double limitAngle(QuantityPreview preview, double value) {
    if (preview == P::Angle)
        return std::clamp(value, -360.0, 360.0);
    // Only the upper end is limited here, so -5 comes back as -5; the minus is kept out by the
    // keyword's typed characters and its disabled key.
    if (preview == P::PositiveAngle)
        return std::min(value, 360.0);
    return value;
}

// Works in two stages. The first switch takes the previews that must not start from the value as a
// Single: they need a whole number, the general text or a change of unit. The rest are converted
// once and share the second switch.
QString formatQuantity(QuantityPreview preview, double value) {
    switch (preview) {
    case P::Binary:
        return FormatBinary(vb::CLng(value));
    case P::MixedBinary:
        return FormatMixedBinary(vb::CStr(value));
    case P::Hex:
        // The text comes from the double: as a Single, 16777217 would already have become 16777216
        // and the last digit would be wrong.
        return FormatHex(vb::CStr(value));
    case P::Capacitance:
        // Microfarads become farads before the conversion to Single, so the range check applies to
        // the farads: 4.7 is passed on as 0.0000047.
        return FormatCapacitance(vb::CSng(value * 1e-6));
    case P::Velocity:
        // Metres per second become the cm/s that FormatVelocity expects: 0.5 is passed on as 50.
        return FormatVelocity(vb::CSng(value * CentimetresPerSecondInDialogUnit));
    default:
        break;
    }
    // A value too large for a Single raises error 6 here, before a formatter sees it.
    const float single = vb::CSng(value);
    // This switch has no default, so a compiler that warns of unhandled enumerators will point out
    // a new preview that has no case.
    switch (preview) {
    case P::Resistance:
        return FormatResistance(single);
    case P::Mass:
        return FormatMass(single);
    case P::Density:
        return FormatDensity(single);
    case P::SpeedMph:
        return FormatSpeedMph(single);
    case P::Miles:
        return FormatMiles(single);
    case P::ApparentPower:
        return FormatApparentPower(single);
    case P::Voltage:
        return FormatVoltage(single);
    case P::Current:
        return FormatCurrent(single);
    case P::Transconductance:
        return FormatTransconductance(single);
    case P::AmpHours:
        return FormatAmpHours(single);
    case P::Inductance:
        return FormatInductance(single);
    case P::Frequency:
        return FormatFrequency(single, 0);
    case P::Power:
        return FormatPower(single);
    case P::Time:
        return FormatTime(single);
    case P::Flux:
        return FormatFlux(single);
    case P::Decimal: {
        // Eight decimals hold an everyday entry; a smaller one (0.0000004567, 1.2E-29) would
        // lose figures or read 0.0, so it keeps its general text and every figure typed.
        const QString decimals = FormatDecimal(single, 0);
        // A negative number is written in brackets, and Val needs the digits at the start of the
        // text: "(-2.5)" loses two characters in front and one behind and leaves "2.5". The sign
        // goes too, so the comparison below uses the absolute value.
        const QString magnitude =
            decimals.startsWith(QStringLiteral("(-")) ? decimals.mid(2).chopped(1) : decimals;
        // Reads the text back to see whether figures were lost. 0.0000004567 keeps at most two of
        // its four figures in eight decimals, so it fails and takes the general text. The Single
        // itself would not do for comparison: 0.1 held as a Single is not equal to the double 0.1.
        if (vb::Val(magnitude) == std::fabs(vb::asShown(single)))
            return decimals;
        return FormatValue(single, -1);
    }
    case P::Integer:
        return FormatDecimal(single, -1);
    case P::Force:
        return FormatForce(single);
    case P::Area:
        return FormatArea(single);
    case P::Length:
        return FormatLength(single);
    case P::Volume:
        // Serves both the Volume and the Cubed keyword.
        return FormatVolume(single);
    case P::Money:
        return FormatMoney(single);
    case P::Celsius:
        return FormatTemperature(single, -1);
    case P::Fahrenheit:
        return FormatTemperature(single, 0);
    case P::Angle:
    case P::PositiveAngle:
        // Both angle previews are written alike and differ only in limitAngle. Nothing is limited
        // here, so 400 would be written as 400 unless the caller has limited it first.
        return FormatAngle(single);
    case P::Octal:
        return FormatOctal(single);
    case P::Scientific:
        return FormatScientific(single);
    case P::Binary:
    case P::MixedBinary:
    case P::Hex:
    case P::Capacitance:
    case P::Velocity:
        break; // written above
    }
    // Reached only by a preview value outside the enumerators, such as one made by a cast; it gets
    // the general text.
    return vb::CStr(single);
}
