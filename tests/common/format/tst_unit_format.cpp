// The unit formatters: prefixes and their thresholds, sign handling, full precision, and the
// texts of infinite and undefined values.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "tests/platform/values/decimal_comma_locale.h"

#include <QMap>
#include <QTest>
#include <functional>
#include <limits>

namespace {

using Formatter = std::function<void(float, QString&)>;

// Every formatter that takes a number, by name; the extra arguments are fixed in the name.
const QMap<QString, Formatter>& formatters() {
    // Built once, on the first call, and handed out by reference. A loop may therefore take
    // cbegin() and cend() from two separate calls and still walk one map. The lambdas give
    // formatters of different shapes one signature; SignedResistance goes through its returned
    // form. The same function can stand under two names, as Frequency (0) and FrequencyPlain (-1),
    // or Celsius (-1) and Fahrenheit (0).
    static const QMap<QString, Formatter> table{
        {"Resistance", [](float v, QString& r) { FormatResistance(v, r); }},
        {"SignedResistance", [](float v, QString& r) { r = FormatSignedResistance(v); }},
        {"Voltage", [](float v, QString& r) { FormatVoltage(v, r); }},
        {"Current", [](float v, QString& r) { FormatCurrent(v, r); }},
        {"Transconductance", [](float v, QString& r) { FormatTransconductance(v, r); }},
        {"AmpHours", [](float v, QString& r) { FormatAmpHours(v, r); }},
        {"ApparentPower", [](float v, QString& r) { FormatApparentPower(v, r); }},
        {"Power", [](float v, QString& r) { FormatPower(v, r); }},
        {"Energy", [](float v, QString& r) { FormatEnergy(v, r); }},
        {"Charge", [](float v, QString& r) { FormatCharge(v, r); }},
        {"Conductance", [](float v, QString& r) { FormatConductance(v, r); }},
        {"Flux", [](float v, QString& r) { FormatFlux(v, r); }},
        {"Inductance", [](float v, QString& r) { FormatInductance(v, r); }},
        {"Capacitance", [](float v, QString& r) { FormatCapacitance(v, r); }},
        {"Frequency", [](float v, QString& r) { FormatFrequency(v, r, 0); }},
        {"FrequencyPlain", [](float v, QString& r) { FormatFrequency(v, r, -1); }},
        {"Time", [](float v, QString& r) { FormatTime(v, r); }},
        {"Mass", [](float v, QString& r) { FormatMass(v, r); }},
        {"Force", [](float v, QString& r) { FormatForce(v, r); }},
        {"KilowattHours", [](float v, QString& r) { FormatKilowattHours(v, r); }},
        {"Length", [](float v, QString& r) { FormatLength(v, r); }},
        {"Velocity", [](float v, QString& r) { FormatVelocity(v, r); }},
        {"Area", [](float v, QString& r) { FormatArea(v, r); }},
        {"Volume", [](float v, QString& r) { FormatVolume(v, r); }},
        {"Density", [](float v, QString& r) { FormatDensity(v, r); }},
        {"SpeedMph", [](float v, QString& r) { FormatSpeedMph(v, r); }},
        {"Miles", [](float v, QString& r) { FormatMiles(v, r); }},
        {"MetresPerSec", [](float v, QString& r) { FormatMetresPerSec(v, r); }},
        {"Torque", [](float v, QString& r) { FormatTorque(v, r); }},
        {"Celsius", [](float v, QString& r) { FormatTemperature(v, r, -1); }},
        {"Fahrenheit", [](float v, QString& r) { FormatTemperature(v, r, 0); }},
        {"Money", [](float v, QString& r) { FormatMoney(v, r); }},
        {"Octal", [](float v, QString& r) { FormatOctal(v, r); }},
    };
    return table;
}

} // namespace

// Data functions supply rows and the slot of the same name without _data runs once per row.
// FullPrecision is shared state that the formatters read, so a test sets it before it formats and
// does not put it back. The reset in init() is what keeps one row's setting from reaching the
// next.
class TestUnitFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows added here are global data in Qt Test: each test function runs again for every global
    // row, combined with its own rows. The expected texts are the same in all those runs, so the
    // decimal point in them must hold whatever locale is applied.
    void initTestCase_data() { korvane::test::DecimalCommaLocale::addRows(); }
    // Qt Test calls this before each row of each test function, not once per function. Tests that
    // never set FullPrecision, or that set it late, rely on the reset here.
    void init() {
        ResetSharedState();
        locale_.apply();
    }
    // Runs after each row, also when a check in the row has failed, so the locale applied in
    // init() does not stay on for the next one.
    void cleanup() { locale_.restore(); }

    void numberFormatters_data();
    void numberFormatters();
    void returnedFormEqualsWrittenForm();
    void nonFiniteValues_data();
    void nonFiniteValues();
    void everyFormatterHasClearNonFiniteTexts();
    void resultsComputedInDouble_data();
    void resultsComputedInDouble();
    void binary_data();
    void binary();
    void textFormatters();

private:
    // A member rather than a local, because apply() and restore() are called from two different
    // slots and must act on the same object.
    korvane::test::DecimalCommaLocale locale_;
};

// The columns are read back by name and type with QFETCH, so their names and types must match
// those in numberFormatters(), and the values must be streamed in the order the columns are added.
void TestUnitFormat::numberFormatters_data() {
    QTest::addColumn<QString>("formatter");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");
    // The float parameter lets rows give whole numbers such as 4700. Streamed straight into the
    // float column, an int would not match the column's type. With full set, the row runs under
    // FullPrecision.
    const auto row = [](const char* name, const char* formatter, float value, bool full,
                        const QString& text) {
        QTest::newRow(name) << QString(formatter) << value << full << text;
    };

    // 4700 / 1000 = 4.7, a fraction, so it gets two decimals: 4.70k. The next row divides to
    // exactly 4 and has no decimals. The prefix replaces the R, which appears in the rows without
    // a prefix.
    row("resistance 4700", "Resistance", 4700, false, "4.70k");
    row("resistance 4000", "Resistance", 4000, false, "4k");
    row("resistance 5000", "Resistance", 5000, false, "5k");
    row("resistance 100", "Resistance", 100, false, "100R");
    row("resistance 0.5", "Resistance", 0.5f, false, "0.50R");
    row("resistance 0.25", "Resistance", 0.25f, false, "0.25R");
    row("resistance 0", "Resistance", 0, false, "0R");
    row("resistance 1000000", "Resistance", 1000000, false, "1M");
    row("resistance 2.2G", "Resistance", 2.2e9f, false, "2.20G");
    row("resistance 1T", "Resistance", 1e12f, false, "1T");
    // 1e15 / 1e12 = 1000. T is the largest prefix here, so the number in front of it may grow past
    // 999.
    row("resistance above T stays in T", "Resistance", 1e15f, false, "1000T");
    row("resistance drops the sign", "Resistance", -220, false, "220R");
    // Full precision takes neither prefix nor rounding and spells the unit out, but still drops
    // the sign.
    row("resistance full precision", "Resistance", 4700, true, "4700ohms");
    row("resistance full precision drops the sign", "Resistance", -4.7f, true, "4.7ohms");
    // Small resistances: three significant figures below 0.1R, so that a meter's shunt of
    // 0.6 milliohms does not read 0.001R, and one of 0.4 milliohms not 0.0004000032R; a value
    // that short keeps its own text (0.05R), and one that rounds up to 0.1R reads as that does.
    row("small resistance 0.60 milliohm", "Resistance", 0.05f / 83.329f, false, "0.000600R");
    row("small resistance 0.50 milliohm", "Resistance", 0.05f / 99.999f, false, "0.000500R");
    row("small resistance 0.40 milliohm", "Resistance", 0.05f / 124.999f, false, "0.000400R");
    // Already three figures, so nothing is rounded. Compare 0.05 / 83.329 = 0.00060003, which has
    // more figures and is cut to 0.000600.
    row("small resistance of three figures", "Resistance", 0.0125f, false, "0.0125R");
    row("small resistance that short", "Resistance", 0.05f, false, "0.05R");
    // To three figures 0.099996 becomes 0.100, which is no longer below the 0.1R limit, so it
    // reads with the usual two decimals as 0.10R.
    row("small resistance rounding up to 0.1", "Resistance", 0.099996f, false, "0.10R");
    row("small resistance below a micro-ohm", "Resistance", 2.5e-7f, false, "2.5E-07R");
    // The stored Single reads as 0.0006, one figure, so it is not padded to 0.000600 like the 0.60
    // milliohm row above.
    row("small resistance drops the sign", "Resistance", -0.0006f, false, "0.0006R");
    row("signed small resistance keeps the minus", "SignedResistance", -0.00123456f, false,
        "-0.00123R");
    row("signed resistance keeps the minus", "SignedResistance", -120000, false, "-120k");
    row("signed resistance below 1", "SignedResistance", -0.5f, false, "-0.50R");
    row("signed resistance positive", "SignedResistance", 4700, false, "4.70k");
    row("signed resistance full precision", "SignedResistance", -4.7f, true, "-4.7ohms");

    // Zero has no size to choose a prefix by, and the choice differs by quantity: µ for voltage,
    // current, power and time, p for capacitance, the bare unit for resistance and frequency.
    row("voltage 0 takes the micro prefix", "Voltage", 0, false, "0µV");
    row("voltage -0.005", "Voltage", -0.005f, false, "-5mV");
    row("voltage 999", "Voltage", 999, false, "999V");
    row("voltage 1000", "Voltage", 1000, false, "1kV");
    row("voltage 6.3", "Voltage", 6.3f, false, "6.30V");
    // 0.28171 V is 281.71 mV. The scaled number must not show the small error of the stored Single
    // beyond its two decimals.
    row("voltage 0.28171", "Voltage", 0.28171f, false, "281.71mV");
    row("voltage 0.0005", "Voltage", 0.0005f, false, "500µV");
    row("voltage full precision", "Voltage", -1.5f, true, "-1.5V");

    row("current 0.0005", "Current", 0.0005f, false, "500µA");
    row("current 0.25", "Current", 0.25f, false, "250mA");
    row("current 0", "Current", 0, false, "0µA");
    row("current negative", "Current", -2, false, "-2A");
    row("current 128.05 micro", "Current", 0.00012805f, false, "128.05µA");
    row("current full precision", "Current", 0.25f, true, "0.25A");
    row("transconductance", "Transconductance", 0.005f, false, "5mA/V");
    row("transconductance full", "Transconductance", 0.005f, true, "0.005A/V");
    row("amp hours", "AmpHours", 2.5f, false, "2.50Ah");
    row("amp hours micro", "AmpHours", 0.0005f, false, "500µAh");

    row("apparent power exactly 0.001", "ApparentPower", 0.001f, false, "1mVA");
    row("apparent power 0.002", "ApparentPower", 0.002f, false, "2mVA");
    row("apparent power 0", "ApparentPower", 0, false, "0µVA");
    row("apparent power 1500", "ApparentPower", 1500, false, "1.50kVA");
    row("apparent power 2M", "ApparentPower", 2e6f, false, "2MVA");
    row("apparent power negative", "ApparentPower", -5, false, "-5VA");
    row("apparent power full", "ApparentPower", -0.001f, true, "-0.001VA");

    row("power 0", "Power", 0, false, "0µW");
    row("power 500", "Power", 500, false, "500W");
    row("power 2000", "Power", 2000, false, "2kW");
    // Power loses its minus, while apparent power a few rows up keeps it (-5VA). Sign handling
    // belongs to each formatter, not to a common rule.
    row("power drops the sign", "Power", -0.5f, false, "500mW");
    row("power full", "Power", 2000, true, "2000W");
    row("energy", "Energy", 0.5f, false, "500mJ");
    // The full stop is part of the expected text, as it is for Coulombs, Siemens and weber in the
    // rows below.
    row("energy full", "Energy", 0.5f, true, "0.5Joules.");
    row("charge", "Charge", 1e-6f, false, "1µC");
    row("charge of thousands: kC", "Charge", 12345, false, "12.35kC");
    // At two decimals 999.996 reads 1000.00, so the value moves up a prefix and loses its
    // decimals: 1kC.
    row("charge rounding up to a thousand: 1kC", "Charge", 999.996f, false, "1kC");
    row("charge of millions: MC", "Charge", 2.5e6f, false, "2.50MC");
    // 1e30 C would be 1e24 MC, far past what is written with a prefix, so the base unit and an
    // exponent are used.
    row("charge beyond every prefix: exponent form", "Charge", 1e30f, false, "1E+30C");
    row("charge full", "Charge", 2, true, "2Coulombs.");
    // Small values under full precision are written out in plain digits, unlike the exponent form
    // that very small values get without it.
    row("charge full, small: no exponent form", "Charge", 3.96e-7f, true, "0.000000396Coulombs.");
    row("conductance", "Conductance", 0.01f, false, "10mS");
    row("conductance full", "Conductance", 0.01f, true, "0.01Siemens.");
    row("flux", "Flux", 0.002f, false, "2mWb");
    row("flux full", "Flux", 0.002f, true, "0.002weber.");

    row("inductance 10mH", "Inductance", 0.01f, false, "10mH");
    row("inductance 2H", "Inductance", 2, false, "2H");
    row("inductance 50µH", "Inductance", 5e-5f, false, "50µH");
    // A negative inductance is scaled to µH whatever its size and put in brackets: -0.5 × 10^6 =
    // -500000. The full precision row below has neither the prefix nor the brackets.
    row("inductance negative takes the smallest prefix", "Inductance", -0.5f, false, "(-500000)µH");
    row("inductance full", "Inductance", -0.5f, true, "-0.5H");

    row("capacitance 4.7µF", "Capacitance", 4.7e-6f, false, "4.70µF");
    row("capacitance 10nF", "Capacitance", 1e-8f, false, "10nF");
    row("capacitance 0", "Capacitance", 0, false, "0pF");
    row("capacitance 2.2pF", "Capacitance", 2.2e-12f, false, "2.20pF");
    row("capacitance 350µF", "Capacitance", 0.00035f, false, "350µF");
    row("capacitance of a farad and more in farads", "Capacitance", 3.487692f, false, "3.49F");
    row("capacitance of 1F", "Capacitance", 1.0f, false, "1F");
    // No milli step for capacitance: 0.5 × 10^6 = 500000µF. Farads start at 1, as the rows above
    // show.
    row("capacitance just under 1F stays in µF", "Capacitance", 0.5f, false, "500000µF");
    // Negative capacitance goes to pF in brackets, by the same pattern as negative inductance in
    // µH: -1e-6 × 10^12 = -1000000.
    row("capacitance negative", "Capacitance", -1e-6f, false, "(-1000000)pF");
    // Full precision for capacitance is given in µF, not in farads: 1e-8 × 10^6 = 0.01. Most other
    // quantities with full rows use their base unit there.
    row("capacitance full precision in µF", "Capacitance", 1e-8f, true, "0.01µF");
    row("capacitance full, every digit", "Capacitance", 4.661e-8f, true, "0.04661µF");
    row("capacitance full, 147nF", "Capacitance", 1.47e-7f, true, "0.147µF");
    // -1e30 × 10^12 = -1e42, which is past the largest Single (about 3.4E38), so the text falls
    // back to farads. The next two rows do the same from µF (1e39) and µH (-1e36 × 10^6 = -1e42).
    row("capacitance too negative for pF is in farads", "Capacitance", -1e30f, false, "(-1E+30)F");
    row("capacitance too large for µF is in farads", "Capacitance", 1e33f, true, "1E+33F");
    row("inductance too negative for µH is in henries", "Inductance", -1e36f, false, "(-1E+36)H");

    // Huge values: from 10^15 in the chosen prefix, the base unit and exponent form.
    row("dropped: just below 10^15 T", "Resistance", 9.999999e26f, false, "999999900000000T");
    // 1e27 / 1e12 is exactly 10^15, the first value to leave the prefix. The row above, at
    // 9.999999e14 T, still has all its digits written out.
    row("dropped: 10^15 T", "Resistance", 1e27f, false, "1E+27R");
    // Exponent form keeps seven significant figures, so 1.5915494 becomes 1.591549, and resistance
    // still drops the sign.
    row("dropped: huge negative", "Resistance", -1.5915494e30f, false, "1.591549E+30R");
    row("minus: just below 10^15 kV", "Voltage", -9.999999e17f, false, "-999999900000000kV");
    row("minus: 10^15 kV", "Voltage", 1e18f, false, "1E+18V");
    row("minus: huge negative", "Voltage", -5.7735027e29f, false, "-5.773503E+29V");
    row("signed: just below 10^15 km", "Length", 9.999999e19f, false, "999999900000000km");
    // The base unit of length is the centimetre: 1e20 cm / 1e5 = 10^15 km, so the text returns to
    // cm.
    row("signed: 10^15 km", "Length", 1e20f, false, "1E+20cm");
    row("signed: negative from 10^15 cm", "Length", -1e15f, false, "(-1E+15)cm");
    // -1e9 H is -10^15 µH, which rules out the prefix. In henries the number itself is below
    // 10^15, so it needs no exponent and is written in plain digits.
    row("signed: 10^15 µH is henries, plain", "Inductance", -1e9f, false, "(-1000000000)H");
    row("time: huge in seconds", "Time", 1e30f, false, "1E+30s");
    row("frequency plain: huge", "FrequencyPlain", 1e30f, false, "1E+30Hz");
    row("volume: huge", "Volume", 1e30f, false, "1E+30cm³");
    row("celsius: huge negative", "Celsius", -1e30f, false, "(-1E+30)°C");
    row("money: just below 10^15", "Money", 9.999999e14f, false, "£999999900000000.00");
    // In exponent form money loses its two decimals, but the minus still stands after the pound
    // sign.
    row("money: huge negative", "Money", -1e20f, false, "£-1E+20");
    row("torque: huge", "Torque", 1e30f, false, "1E+30N m");

    // Small values: nano and pico below micro, two decimals as usual; below what pico shows,
    // the base unit in exponent form, never a prefix and an exponent together.
    row("charge 22nF at 9V", "Charge", 1.98e-7f, false, "198nC");
    row("charge 10pF at 1V", "Charge", 1e-11f, false, "10pC");
    row("time 47 ohms and 22pF", "Time", 1.034e-9f, false, "1.03ns");
    row("time 10 ohms and 10pF", "Time", 1e-10f, false, "100ps");
    row("energy of 1µH at 10mA", "Energy", 5e-11f, false, "50pJ");
    row("voltage nano", "Voltage", -4.7e-7f, false, "-470nV");
    // 2.5e-13 A is 0.25pA. Pico is used below 1 as long as the number is at least a tenth; the
    // 5e-14 A row, 0.05 of a pico, goes to the exponent form.
    row("current pico", "Current", 2.5e-13f, false, "0.25pA");
    row("power pico", "Power", 2.5e-10f, false, "250pW");
    row("apparent power nano", "ApparentPower", 5e-8f, false, "50nVA");
    row("flux nano", "Flux", 3e-9f, false, "3nWb");
    row("inductance nano", "Inductance", 5e-9f, false, "5nH");
    row("current below pico", "Current", 9e-38f, false, "9E-38A");
    row("current under a tenth of a pico", "Current", 5e-14f, false, "5E-14A");
    row("capacitance under a tenth of a pico", "Capacitance", 5e-14f, false, "5E-14F");
    row("capacitance 0.15pF", "Capacitance", 1.5e-13f, false, "0.15pF");
    // Seven significant figures again, with the sign kept and no brackets, as for other voltages.
    row("voltage below pico keeps its minus", "Voltage", -1.421085e-14f, false, "-1.421085E-14V");
    row("time below pico", "Time", 2e-32f, false, "2E-32s");
    row("capacitance below pico", "Capacitance", 1e-20f, false, "1E-20F");
    row("flux below pico", "Flux", 1e-26f, false, "1E-26Wb");
    // Zero lies below every limit for small values, yet must not end up in the exponent form.
    row("current 0 stays micro", "Current", 0, false, "0µA");

    // The prefix follows the number as it reads once rounded.
    row("resistance just under 1k", "Resistance", 999.996f, false, "1k");
    // 0.999996 V is 999.996 mV, which would read as 1000 at two decimals. Choosing the prefix
    // before rounding would give 1000mV here.
    row("voltage just under 1V", "Voltage", 0.999996f, false, "1V");
    row("current just under 1mA", "Current", 0.000999996f, false, "1mA");
    // 59.999 rounds to 60.00 seconds, so it becomes a minute, and the singular "min" is chosen
    // from the rounded number too.
    row("time just under a minute", "Time", 59.999f, false, "1min");
    row("frequency just under 1kHz", "Frequency", 999.999f, false, "1kHz");
    row("capacitance just under 1nF", "Capacitance", 9.99999e-10f, false, "1nF");
    // The plain form does not round to two decimals, so nothing lifts this value to 1kHz.
    row("plain frequency keeps its digits", "FrequencyPlain", 999.999f, false, "999.999Hz");

    // Exactly one of a prefix reads as 1 in that prefix, never as 1000 of the next smaller.
    const struct {
        // Must be a key of formatters(), since it becomes the row's formatter column.
        const char* formatter;
        // Powers of ten below 1 are inexact as Singles: 1e-6f is stored as about 9.99999997e-7,
        // just under its limit, while 1e-3f is stored just over. A plain comparison with the limit
        // would turn 1e-6f into 1000nV instead of 1µV.
        float value;
        const char* text;
    } boundaries[] = {
        {"Resistance", 1, "1R"},
        {"Resistance", 1e3f, "1k"},
        {"Resistance", 1e6f, "1M"},
        {"Resistance", 1e9f, "1G"},
        {"Resistance", 1e12f, "1T"},
        {"Voltage", 1e3f, "1kV"},
        {"Voltage", 1, "1V"},
        {"Voltage", 1e-3f, "1mV"},
        {"Voltage", 1e-6f, "1µV"},
        {"Voltage", 1e-9f, "1nV"},
        {"Voltage", 1e-12f, "1pV"},
        {"Current", 1, "1A"},
        {"Current", 1e-3f, "1mA"},
        {"Current", 1e-6f, "1µA"},
        {"Current", 1e-9f, "1nA"},
        {"Current", -1e-12f, "-1pA"},
        {"ApparentPower", 1e6f, "1MVA"},
        {"ApparentPower", 1e3f, "1kVA"},
        {"ApparentPower", 1, "1VA"},
        {"ApparentPower", -1e-3f, "-1mVA"},
        {"ApparentPower", 1e-6f, "1µVA"},
        {"Power", 1e3f, "1kW"},
        {"Power", 1, "1W"},
        {"Power", 1e-3f, "1mW"},
        {"Power", 1e-9f, "1nW"},
        {"Energy", 1, "1J"},
        {"Energy", 1e-3f, "1mJ"},
        {"Charge", 1e-6f, "1µC"},
        {"Charge", 1e-12f, "1pC"},
        {"Conductance", 1e-3f, "1mS"},
        {"Flux", 1, "1Wb"},
        {"Inductance", 1, "1H"},
        {"Inductance", 1e-3f, "1mH"},
        {"Inductance", 1e-9f, "1nH"},
        {"Capacitance", 1e-6f, "1µF"},
        {"Capacitance", 1e-9f, "1nF"},
        {"Capacitance", 1e-12f, "1pF"},
        {"Frequency", 1e6f, "1MHz"},
        {"Frequency", 1e9f, "1GHz"},
        {"Time", 1, "1s"},
        {"Time", 1e-3f, "1ms"},
        {"Time", 1e-6f, "1µs"},
        {"Time", 1e-9f, "1ns"},
        {"Time", 1e-12f, "1ps"},
        {"Time", -1, "1s"},
        {"Mass", 1e3f, "1kg"},
        {"Force", -1e3f, "-1kN"},
        {"Length", 100, "1m"},
        {"Length", 1e5f, "1km"},
        {"Velocity", 100, "1m/s"},
        {"Area", 1e4f, "1m²"},
    };
    for (const auto& b : boundaries) {
        // The name carries formatter, value and text, so that a failing row can be told from its
        // neighbours: "Time 1 reads 1s" and "Time -1 reads 1s" differ in the value alone. It is
        // kept in a variable so that the bytes behind constData() last through the call below.
        const QByteArray name =
            QByteArray(b.formatter) + ' ' + QByteArray::number(b.value) + " reads " + b.text;
        row(name.constData(), b.formatter, b.value, false, b.text);
    }

    row("frequency 1500", "Frequency", 1500, false, "1.50kHz");
    row("frequency 1000", "Frequency", 1000, false, "1kHz");
    row("frequency 0", "Frequency", 0, false, "0Hz");
    row("frequency below a hertz: mHz", "Frequency", 0.4f, false, "400mHz");
    // 1 / 12345 is 81.0045 µHz, which rounds to 81.00. Decimals are dropped when the rounded
    // number is whole, not just when the exact one is.
    row("frequency of a period of 12345 s: µHz", "Frequency", 1 / 12345.0f, false, "81µHz");
    // 0.05 µHz. Frequency has no nano or pico step in these rows, so the exponent form begins
    // below a micro-hertz.
    row("frequency below a micro-hertz: exponent form", "Frequency", 5e-8f, false, "5E-08Hz");
    row("frequency 3915.228", "Frequency", 3915.228f, false, "3.92kHz");
    row("frequency 1MHz", "Frequency", 1e6f, false, "1MHz");
    row("frequency 2.4GHz", "Frequency", 2.4e9f, false, "2.40GHz");
    row("frequency drops the sign", "Frequency", -50, false, "50Hz");
    row("frequency full", "Frequency", 1500, true, "1500Hz");
    // The plain form still takes a prefix, but writes 1.5 where the other form pads to 1.50.
    row("frequency plain", "FrequencyPlain", 1500, false, "1.5kHz");

    row("time exactly 1 is a second", "Time", 1, false, "1s");
    row("time 1.5", "Time", 1.5f, false, "1.50s");
    // 90 / 60 = 1.50, plural. The singular belongs to exactly one, as in the 3600 and 60 rows
    // below.
    row("time 90", "Time", 90, false, "1.50mins");
    row("time 7200", "Time", 7200, false, "2hours");
    row("time 3600 is one hour", "Time", 3600, false, "1hour");
    row("time 60 is one minute", "Time", 60, false, "1min");
    row("time 0", "Time", 0, false, "0µs");
    row("time 0.1", "Time", 0.1f, false, "100ms");
    row("time 255.41 µs", "Time", 2.55413e-4f, false, "255.41µs");
    row("time full, every digit", "Time", 1.23456f, true, "1.23456s");
    // Full precision stays in seconds and in plain digits, so a microsecond must not come out as
    // 1E-06.
    row("time full, a microsecond written out", "Time", 1e-6f, true, "0.000001s");
    row("time full, ten microseconds", "Time", 1e-5f, true, "0.00001s");
    row("time full 90", "Time", 90, true, "90s");

    row("mass kg", "Mass", 2500, false, "2.50kg");
    row("mass g", "Mass", 500, false, "500g");
    row("mass full", "Mass", 2500, true, "2500g");
    row("force kN", "Force", 120000, false, "120kN");
    row("force N", "Force", 50, false, "50N");
    // Force, length and money give the same text with full precision on as with it off.
    row("force ignores full precision", "Force", 120000, true, "120kN");
    row("mass negative keeps its minus", "Mass", -500, false, "-500g");
    row("mass negative in kg keeps its minus", "Mass", -2500, false, "-2.50kg");
    row("mass negative full keeps its minus", "Mass", -2500, true, "-2500g");
    row("force negative keeps its minus", "Force", -12, false, "-12N");
    row("force negative in kN keeps its minus", "Force", -120000, false, "-120kN");
    // The argument is in watt hours: 1500 / 1000 = 1.50kWh.
    row("kilowatt hours", "KilowattHours", 1500, false, "1.50kWh");
    row("kilowatt hours 0", "KilowattHours", 0, true, "0kWh");
    // 8e29 / 1000 = 8e26, past 10^15. Unlike the prefixed quantities, this one keeps kWh in the
    // exponent form and does not return to the smaller unit.
    row("kilowatt hours past plain digits", "KilowattHours", 8e29f, false, "8E+26kWh");

    row("length 99", "Length", 99, false, "99cm");
    row("length 250", "Length", 250, false, "2.50m");
    row("length 150", "Length", 150, false, "1.50m");
    row("length 150000", "Length", 150000, false, "1.50km");
    row("length 0", "Length", 0, false, "0cm");
    // Length counts in cm, and a negative one stays there in brackets: -500 does not become -5m.
    row("length negative is bracketed in cm", "Length", -500, false, "(-500)cm");
    row("length ignores full precision", "Length", 250, true, "2.50m");
    row("velocity cm/s", "Velocity", 50, false, "50cm/s");
    row("velocity m/s", "Velocity", 2000, false, "20m/s");
    row("velocity km/s", "Velocity", 3e10f, false, "300000km/s");
    // Area is given in cm², so a square metre is 10^4 and not 100: 25000 / 10000 = 2.50m².
    row("area 25000", "Area", 25000, false, "2.50m²");
    row("area 500", "Area", 500, false, "500cm²");

    row("volume", "Volume", 1000, false, "1000cm³");
    row("volume negative", "Volume", -2, false, "(-2)cm³");
    row("density", "Density", 7.85f, false, "7.85g/cm³");
    row("speed", "SpeedMph", 30, false, "30mph");
    row("miles", "Miles", 2.5f, false, "2.50miles");
    row("one mile in the singular", "Miles", 1, false, "1mile");
    row("miles just over one", "Miles", 1.25f, false, "1.25miles");
    row("metres per second", "MetresPerSec", 3.5f, false, "3.50Mtrs/sec");
    row("metres per second full", "MetresPerSec", 3.5f, true, "3.5Mtrs/sec");
    row("torque whole", "Torque", 3, false, "3N m");
    // Torque does not pad to two decimals: 2.5 stays 2.5, and a third shows seven significant
    // figures in the row below the next.
    row("torque 2.5 in general text", "Torque", 2.5f, false, "2.5N m");
    row("torque negative whole", "Torque", -3, false, "(-3)N m");
    row("torque a third", "Torque", 1.0f / 3.0f, false, "0.3333333N m");

    row("celsius 36.6", "Celsius", 36.6f, false, "36.60°C");
    row("celsius whole", "Celsius", 100, false, "100°C");
    row("celsius full", "Celsius", 36.6f, true, "36.6°C");
    row("fahrenheit -5", "Fahrenheit", -5, false, "(-5)°F");
    row("fahrenheit -40.5", "Fahrenheit", -40.5f, false, "(-40.50)°F");
    row("fahrenheit full negative", "Fahrenheit", -40.5f, true, "(-40.5)°F");

    // The empty text must really be written: the test hands in a result that already holds text,
    // so a formatter that merely returned on zero would fail here.
    row("money 0 is empty", "Money", 0, false, "");
    row("money 12.5", "Money", 12.5f, false, "£12.50");
    row("money negative: minus after the pound sign", "Money", -3, false, "£-3.00");
    // 1234.625 is exact in binary, so this is a true half. Rounding to the even digit would give
    // 1234.62.
    row("money rounds half away", "Money", 1234.625f, false, "£1234.63");
    // 1234.565 is stored as 1234.56494..., under the half.
    row("money rounds the stored Single", "Money", 1234.565f, false, "£1234.56");
    row("money ignores full precision", "Money", 12.5f, true, "£12.50");

    row("octal", "Octal", 713.075f, false, "713.075o");
    row("octal below 1", "Octal", 0.4f, false, "0.4o");
    // The digits are written as they stand with an o after them; there is no conversion to base 8.
    row("octal whole", "Octal", 8, false, "8o");
}

void TestUnitFormat::numberFormatters() {
    QFETCH(QString, formatter);
    QFETCH(float, value);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    // For a name that is not in the table, value() below returns an empty std::function, and
    // calling that throws. This check turns a mistyped row into an ordinary failure that shows the
    // name.
    QVERIFY2(formatters().contains(formatter), qPrintable(formatter));
    FullPrecision = fullPrecision ? True : False;
    // Text left in the result shows that a formatter replaces what it is given, and does not
    // append to it or leave it alone.
    QString result = QStringLiteral("stale");
    formatters().value(formatter)(value, result);
    QCOMPARE(result, text);
}

// Checks the overloads that return a QString against texts also expected from the reference form.
// The first three comparisons need full precision off, which init() provides, so it may be
// switched on only after them.
void TestUnitFormat::returnedFormEqualsWrittenForm() {
    QCOMPARE(FormatResistance(4700.0f), QString("4.70k"));
    QCOMPARE(FormatFrequency(1500.0f, 0), QString("1.50kHz"));
    QCOMPARE(FormatTemperature(-5.0f, 0), QString("(-5)°F"));
    FullPrecision = True;
    QCOMPARE(FormatCapacitance(1e-8f), QString("0.01µF"));
}

void TestUnitFormat::nonFiniteValues_data() {
    QTest::addColumn<QString>("formatter");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("fullPrecision");
    QTest::addColumn<QString>("text");
    const float infinity = std::numeric_limits<float>::infinity();
    // An infinity is no answer a learner can use: every formatter says so, without a unit.
    QTest::newRow("resistance") << "Resistance" << infinity << false << "undefined";
    QTest::newRow("resistance full") << "Resistance" << infinity << true << "undefined";
    // Signed formatters get minus infinity to show that neither a minus nor brackets are put
    // around the word.
    QTest::newRow("signed resistance") << "SignedResistance" << -infinity << false << "undefined";
    QTest::newRow("voltage, minus infinity") << "Voltage" << -infinity << false << "undefined";
    QTest::newRow("capacitance") << "Capacitance" << infinity << false << "undefined";
    QTest::newRow("length, minus infinity") << "Length" << -infinity << false << "undefined";
    QTest::newRow("time") << "Time" << infinity << false << "undefined";
    QTest::newRow("frequency") << "Frequency" << infinity << false << "undefined";
    QTest::newRow("kilowatt hours") << "KilowattHours" << infinity << false << "undefined";
    QTest::newRow("money") << "Money" << infinity << false << "undefined";
    QTest::newRow("temperature") << "Celsius" << -infinity << false << "undefined";
}

void TestUnitFormat::nonFiniteValues() {
    QFETCH(QString, formatter);
    QFETCH(float, value);
    QFETCH(bool, fullPrecision);
    QFETCH(QString, text);
    FullPrecision = fullPrecision ? True : False;
    QString result;
    // There is no check of the name here, so each formatter in the rows must be a key of the
    // table; otherwise the empty function throws.
    formatters().value(formatter)(value, result);
    QCOMPARE(result, text);
}

// Walks the whole table instead of a list of rows, so a formatter added to formatters() is covered
// at once, with full precision off and on. The first failing check ends the function, and the rest
// of the table is then not tried.
void TestUnitFormat::everyFormatterHasClearNonFiniteTexts() {
    const float infinity = std::numeric_limits<float>::infinity();
    for (const std::int16_t full : {False, True}) {
        FullPrecision = full;
        for (auto it = formatters().cbegin(); it != formatters().cend(); ++it) {
            for (const float value : {infinity, -infinity}) {
                QString result;
                it.value()(value, result);
                // With no data row to identify the case, the message has to name the formatter and
                // show its text.
                QVERIFY2(result == QStringLiteral("undefined"),
                         qPrintable(it.key() + ": " + result));
            }
            QString result;
            // NaN compares false with everything, itself included, so a formatter's test for
            // infinity by comparison would let it through. It needs its own check.
            it.value()(std::numeric_limits<float>::quiet_NaN(), result);
            QVERIFY2(result == QStringLiteral("undefined"), qPrintable(it.key() + ": " + result));
        }
    }
}

void TestUnitFormat::resultsComputedInDouble_data() {
    QTest::addColumn<QString>("formatter");
    // The column is double because a Single would spoil the rows: 2.5e-50 would become 0 and 1e60
    // infinity, while 159.155 would be stored as about 159.154999 and fall under the half.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Within the Single range the double form writes what the Single form writes.
    QTest::newRow("in range, as the Single") << "Current" << 0.0015 << "1.50mA";
    QTest::newRow("1E30 V over 1E-30 ohms") << "Current" << 1e60 << "1E+60A";
    // Each Single input is off by a few parts in 10^8. Together that is still too small to show in
    // seven significant figures, so the text is a clean 1E+90.
    QTest::newRow("beyond a Single, the inputs' rounding does not show")
        << "Power" << double(1e30f) * double(1e30f) / double(1e-30f) << "1E+90W";
    QTest::newRow("minus kept") << "Voltage" << -1e45 << "-1E+45V";
    QTest::newRow("beyond a Single, in the base unit") << "Resistance" << 2.5e45 << "2.5E+45R";
    QTest::newRow("a small resistance, three figures")
        << "Resistance" << 0.05 / 83.329 << "0.000600R";
    QTest::newRow("within a Single, from 10^15 kV") << "Voltage" << 1e18 << "1E+18V";
    // The limit is the same as for Singles: this is 999999900000000 kV, still under 10^15, while
    // 1e18 V in the row above reaches it.
    QTest::newRow("within a Single, just below 10^15 kV")
        << "Voltage" << 999999900000000e3 << "999999900000000kV";
    QTest::newRow("signed length bracketed") << "Length" << -1e50 << "(-1E+50)cm";
    QTest::newRow("below the Single range") << "Current" << 2.5e-50 << "2.5E-50A";
    QTest::newRow("below pico, in the base unit") << "Capacitance" << 1.99215e-49 << "1.99215E-49F";
    // One value, one text: 159.155 Hz rounds once, as the double it is.
    QTest::newRow("a half at the second decimal") << "Frequency" << 159.155 << "159.16Hz";
    QTest::newRow("just under 1k ohms") << "Resistance" << 999.99589 << "1k";
    QTest::newRow("exactly a second") << "Time" << 1.0 << "1s";
    QTest::newRow("exactly a millisecond") << "Time" << 0.001 << "1ms";
    // At this size neighbouring Singles lie 1/64 apart, so .23 would be lost on the way through
    // one. The double keeps both decimals.
    QTest::newRow("the double's own digits") << "Volume" << 220893.23 << "220893.23cm³";
    QTest::newRow("money") << "Money" << 4e40 << "£4E+40";
    QTest::newRow("kilowatt hours from watt hours")
        << "KilowattHours" << 2.058824e35 << "2.058824E+32kWh";
    QTest::newRow("infinity still undefined")
        << "Current" << std::numeric_limits<double>::infinity() << "undefined";
}

void TestUnitFormat::resultsComputedInDouble() {
    QFETCH(QString, formatter);
    QFETCH(double, value);
    QFETCH(QString, text);
    // The double parameter of each lambda picks the double overload. The formatters() table cannot
    // serve here, since its entries take a float and would narrow the value first. A formatter
    // used in a new row must be added to this map too, or the call below gets an empty function.
    static const QMap<QString, std::function<QString(double)>> doubleForms{
        {"Current", [](double v) { return FormatCurrent(v); }},
        {"Power", [](double v) { return FormatPower(v); }},
        {"Voltage", [](double v) { return FormatVoltage(v); }},
        {"Length", [](double v) { return FormatLength(v); }},
        {"Resistance", [](double v) { return FormatResistance(v); }},
        {"Money", [](double v) { return FormatMoney(v); }},
        {"KilowattHours", [](double v) { return FormatKilowattHours(v); }},
        {"Volume", [](double v) { return FormatVolume(v); }},
        {"Capacitance", [](double v) { return FormatCapacitance(v); }},
        {"Frequency", [](double v) { return FormatFrequency(v, 0); }},
        {"Time", [](double v) { return FormatTime(v); }},
    };
    QCOMPARE(doubleForms.value(formatter)(value), text);
    // A whole-number argument still picks the Single form.
    QCOMPARE(FormatCurrent(2), QString("2A"));
}

void TestUnitFormat::binary_data() {
    // The int's decimal digits stand for the bits: 101 means binary 101, not one hundred and one.
    // Short values are filled with zeros to eight digits.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("101") << 101 << "00000101";
    QTest::newRow("zero") << 0 << "00000000";
    QTest::newRow("eight digits") << 11111111 << "11111111";
    QTest::newRow("ten digits keep the last eight") << 1111111111 << "11111111";
    // The limit is applied before the last eight digits are taken; otherwise 2000000000 would give
    // 00000000. In the same way 1111111112 in the next row would end in a 2, which is no binary
    // digit.
    QTest::newRow("above 1111111111 counts as it") << 2000000000 << "11111111";
    QTest::newRow("just above") << 1111111112 << "11111111";
}

void TestUnitFormat::binary() {
    QFETCH(int, value);
    QFETCH(QString, text);
    QString result;
    FormatBinary(value, result);
    QCOMPARE(result, text);
}

// These formatters take text, not a number, so they have no place in the formatters() table. One
// result is reused throughout, so each call must replace what the call before left.
void TestUnitFormat::textFormatters() {
    QString result;
    FormatMixedBinary(QStringLiteral("101.0110"), result);
    QCOMPARE(result, QString("101.0110"));
    // Ten digits before the point come out as nine, while the four after it are untouched. The
    // earlier call shows that a trailing zero after the point is kept.
    FormatMixedBinary(QStringLiteral("1111111111.1111"), result);
    QCOMPARE(result, QString("111111111.1111"));
    FormatHex(QStringLiteral("9c.c246"), result);
    QCOMPARE(result, QString("9C.C246h"));
    // Empty input still gets the suffix, so the result is a lone h and not an empty text.
    FormatHex(QString(), result);
    QCOMPARE(result, QString("h"));
    // The text may be the result itself.
    result = QStringLiteral("ff");
    // Input and output are one object here. A formatter that cleared the result before reading the
    // text would lose the ff and give just h.
    FormatHex(result, result);
    QCOMPARE(result, QString("FFh"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUnitFormat)
#include "tst_unit_format.moc"
