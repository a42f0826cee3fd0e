// The unit formatters: a value in its quantity's base unit written with an engineering prefix
// and unit symbol, the number by FormatValue and no blank between (4.70k, 500µA, 1.50mins).
// With FullPrecision on, most write every digit in the base unit instead (4700ohms).
//
// How the sign is shown differs by quantity:
//   dropped      the magnitude is shown without sign;
//   minus        "-" in front of the magnitude's text (-5mV);
//   signed       the value itself picks the prefix (a negative one takes the smallest) and
//                FormatValue brackets it ((-500)cm).
// Every formatter writes "undefined", alone, for an infinite value or one that is not a number;
// a value whose prefixed number would reach 10^15 or not fit a Single, or be too small for the
// digits of the smallest prefix, is written in the base unit in exponent form (5.773503E+29V,
// (-1E+36)H, 1E-16A): a prefix and an exponent never stand together, and no formatter fails.
// The prefix is chosen for the number as it reads once rounded: 999.996 ohms is 1k, not 1000R.
// Where a row ends in "µ n p", the value 0 reads in micro (0µV).
// Each comes in two forms: the Result argument written back, and the text returned.
//
// Each text form also takes a result computed in double (a double argument picks it): within
// the Single range it writes what the Single form writes; beyond it, by the same rule, in the
// base unit in exponent form (1E+60A, 2.5E+45R). The double form is a template only so that a
// whole-number argument still picks the Single form.
#pragma once

#include <QString>
#include <concepts>
#include <cstdint>

// Prefix formatters. Thresholds are Single constants compared with the Single magnitude.
void FormatResistance(float value, QString& result); // T G M k R, dropped; full: ohms
QString FormatResistance(float value);
template <std::same_as<double> Double>
QString FormatResistance(Double value);
// FormatResistance with a negative value's minus kept (-120k), for a worked result that can be
// negative, as a transistor stage's output resistance from its h-parameters.
QString FormatSignedResistance(float value);
void FormatVoltage(float value, QString& result); // kV V mV µV nV pV, minus; full: V
QString FormatVoltage(float value);
template <std::same_as<double> Double>
QString FormatVoltage(Double value);
void FormatCurrent(float value, QString& result); // A mA µA nA pA, minus; full: A
QString FormatCurrent(float value);
template <std::same_as<double> Double>
QString FormatCurrent(Double value);
void FormatTransconductance(float value, QString& result); // A/V mA/V µA/V nA/V pA/V, minus
QString FormatTransconductance(float value);
template <std::same_as<double> Double>
QString FormatTransconductance(Double value);
void FormatAmpHours(float value, QString& result); // Ah mAh µAh nAh pAh, minus
QString FormatAmpHours(float value);
template <std::same_as<double> Double>
QString FormatAmpHours(Double value);
void FormatApparentPower(float value, QString& result); // MVA kVA VA mVA µVA nVA pVA, minus
QString FormatApparentPower(float value);
template <std::same_as<double> Double>
QString FormatApparentPower(Double value);
void FormatPower(float value, QString& result); // kW W mW µW nW pW, dropped
QString FormatPower(float value);
template <std::same_as<double> Double>
QString FormatPower(Double value);
void FormatEnergy(float value, QString& result); // J mJ µJ nJ pJ, dropped; full: Joules.
QString FormatEnergy(float value);
template <std::same_as<double> Double>
QString FormatEnergy(Double value);
void FormatCharge(float value, QString& result); // GC MC kC C mC µC nC pC, dropped; full: Coulombs.
QString FormatCharge(float value);
template <std::same_as<double> Double>
QString FormatCharge(Double value);
void FormatConductance(float value, QString& result); // S mS µS nS pS, dropped; full: Siemen.
QString FormatConductance(float value);
template <std::same_as<double> Double>
QString FormatConductance(Double value);
void FormatFlux(float value, QString& result); // Wb mWb µWb nWb pWb, dropped; full: weber.
QString FormatFlux(float value);
template <std::same_as<double> Double>
QString FormatFlux(Double value);
void FormatInductance(float value, QString& result); // H mH µH nH pH, signed
QString FormatInductance(float value);
template <std::same_as<double> Double>
QString FormatInductance(Double value);
void FormatCapacitance(float value, QString& result); // F µF nF pF, signed; full: µF
QString FormatCapacitance(float value);
template <std::same_as<double> Double>
QString FormatCapacitance(Double value);
// The number by FormatValue with the caller's plain; full precision: every digit, "Hz".
void FormatFrequency(float value, QString& result, std::int16_t plain); // GHz MHz kHz Hz mHz µHz
QString FormatFrequency(float value, std::int16_t plain);
template <std::same_as<double> Double>
QString FormatFrequency(Double value, std::int16_t plain);
// hours from 3600, mins from 60, s from 1, ms from 0.001, then µs, ns, ps;
// full precision: every digit of the seconds (0.000001s).
void FormatTime(float value, QString& result);
QString FormatTime(float value);
template <std::same_as<double> Double>
QString FormatTime(Double value);
void FormatMass(float value, QString& result); // grams in: kg g, minus; full: g
QString FormatMass(float value);
template <std::same_as<double> Double>
QString FormatMass(Double value);
void FormatForce(float value, QString& result); // kN N, minus; no full precision
QString FormatForce(float value);
template <std::same_as<double> Double>
QString FormatForce(Double value);
void FormatKilowattHours(float value, QString& result); // watt-hours in, always kWh
QString FormatKilowattHours(float value);
template <std::same_as<double> Double>
QString FormatKilowattHours(Double value);
void FormatLength(float value, QString& result); // centimetres in: km m cm, signed
QString FormatLength(float value);
template <std::same_as<double> Double>
QString FormatLength(Double value);
void FormatVelocity(float value, QString& result); // cm/s in: km/s m/s cm/s, signed
QString FormatVelocity(float value);
template <std::same_as<double> Double>
QString FormatVelocity(Double value);
void FormatArea(float value, QString& result); // cm² in: m² cm², signed
QString FormatArea(float value);
template <std::same_as<double> Double>
QString FormatArea(Double value);

// Single-unit formatters: FormatValue of the signed value and the unit.
void FormatVolume(float value, QString& result); // cm³
QString FormatVolume(float value);
template <std::same_as<double> Double>
QString FormatVolume(Double value);
void FormatDensity(float value, QString& result); // g/cm³
QString FormatDensity(float value);
template <std::same_as<double> Double>
QString FormatDensity(Double value);
void FormatSpeedMph(float value, QString& result); // mph
QString FormatSpeedMph(float value);
template <std::same_as<double> Double>
QString FormatSpeedMph(Double value);
void FormatMiles(float value, QString& result); // miles; exactly one: 1mile
QString FormatMiles(float value);
template <std::same_as<double> Double>
QString FormatMiles(Double value);
void FormatMetresPerSec(float value, QString& result); // Mtrs/sec; full: general text
QString FormatMetresPerSec(float value);
template <std::same_as<double> Double>
QString FormatMetresPerSec(Double value);
// A whole value by FormatValue, any other by its general text, then "N m" (2.5N m).
void FormatTorque(float value, QString& result);
QString FormatTorque(float value);
template <std::same_as<double> Double>
QString FormatTorque(Double value);
// Degrees, bracketed when negative: a whole magnitude by FormatValue, any other with "0.00";
// then the degree sign and C (celsius non-zero) or F. Full precision: every digit.
void FormatTemperature(float value, QString& result, std::int16_t celsius);
QString FormatTemperature(float value, std::int16_t celsius);
template <std::same_as<double> Double>
QString FormatTemperature(Double value, std::int16_t celsius);
// Pounds: 0 gives the empty text, any other "£" and "#0.00" (£12.50, £-3.00); huge: £-4E+40.
void FormatMoney(float value, QString& result);
QString FormatMoney(float value);
template <std::same_as<double> Double>
QString FormatMoney(Double value);
// A whole number whose decimal digits are binary digits, above 1111111111 taken as that, in
// its rightmost 8 characters with leading zeros (101 gives 00000101).
void FormatBinary(std::int32_t value, QString& result);
QString FormatBinary(std::int32_t value);
// The rightmost 14 characters of the text.
void FormatMixedBinary(const QString& text, QString& result);
QString FormatMixedBinary(const QString& text);
// The general text and "o".
void FormatOctal(float value, QString& result);
QString FormatOctal(float value);
template <std::same_as<double> Double>
QString FormatOctal(Double value);
// The text in capitals and "h".
void FormatHex(const QString& text, QString& result);
QString FormatHex(const QString& text);
