// The number-base conversions and the binary arithmetic, as tables, with DigitArray filled as
// the number windows fill it.
#include "common/format/number_conversion.h"
#include "common/shared_state.h"
#include "tests/support/calculation_rows.h"
#include "toolbox/unlisted/number_base_calculations.h"

#include <QTest>
#include <cmath>
#include <cstdint>

// Checks the number-base functions against tables of known answers, without opening a window. A
// slot whose name ends in _data declares typed columns and fills rows, and the slot of the same
// name without that ending then runs once per row and fetches the columns by those names, so a
// column name must match in both places. The shared digit table is filled once before the first
// row is built. The conversion slots call the function under test in the body, while the binary
// arithmetic is already worked out as its rows are built and the body compares the finished rows.
class TestNumberBaseCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, before the first data slot. The order matters for
    // binaryArithmetic_data, which calls the arithmetic while it builds its rows and not in the
    // test body.
    void initTestCase() { FillDigitArray(); }
    void bcd_data();
    void bcd();
    void decimalToBinary_data();
    void decimalToBinary();
    void readingDecimals_data();
    void readingDecimals();
    void binaryToDecimal_data();
    void binaryToDecimal();
    void readingBaseDigits_data();
    void readingBaseDigits();
    void fromBase_data();
    void fromBase();
    void toHexadecimalAndOctal_data();
    void toHexadecimalAndOctal();
    void binaryArithmetic_data();
    void binaryArithmetic();
    void exchangedOperands();
    void complements_data();
    void complements();
};

// The input column is a double because bcdText takes the number itself; the other conversions here
// take the text as typed.
void TestNumberBaseCalculations::bcd_data() {
    QTest::addColumn<double>("whole");
    QTest::addColumn<QString>("expected");
    // Four bits for one decimal digit, each group led by a blank: 9 is 1001, 8 is 1000, 6 is 0110,
    // 7 is 0111 and 8 is 1000. The expected text therefore starts with a blank, and zero still
    // gives one full group.
    QTest::newRow("example") << 98678.0 << " 1001 1000 0110 0111 1000";
    QTest::newRow("zero") << 0.0 << " 0000";
    // The window for this conversion lowers a larger entry to 999999, so six groups are the
    // longest text it shows.
    QTest::newRow("the largest") << 999999.0 << " 1001 1001 1001 1001 1001 1001";
}

void TestNumberBaseCalculations::bcd() {
    QFETCH(double, whole);
    QFETCH(QString, expected);
    QCOMPARE(bcdText(whole), expected);
}

// The number of fraction bits depends on the length of the integer part: 7 integer bits leave 5, a
// bare 0 leaves 11, and from 11 integer bits on there are still 4. Digits are cut, not rounded,
// and the fraction stops early once nothing is left of it.
void TestNumberBaseCalculations::decimalToBinary_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // 125 is 1111101. Doubling .479 gives .958, 1.916, 1.832, 1.664 and 1.328, whose whole parts
    // are the bits 0, 1, 1, 1, 1.
    QTest::newRow("example: 7 integer bits leave 5 fraction bits") << "125.479"
                                                                   << "1111101.01111";
    QTest::newRow("whole number") << "5"
                                  << "101";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("a half") << ".5"
                            << "0.1";
    // The same fraction as in the first row, now carried to 11 bits. The two zeros at the end are
    // real bits and stay, because the remainder is not used up when the limit is reached.
    QTest::newRow("fraction alone: 11 fraction bits") << "0.479"
                                                      << "0.01111010100";
    QTest::newRow("every integer bit: 20000") << "20000"
                                              << "100111000100000";
    QTest::newRow("16384: 15 bits, none cut") << "16384"
                                              << "100000000000000";
    QTest::newRow("12 integer bits still get 4 fraction bits") << "3000.479"
                                                               << "101110111000.0111";
    QTest::newRow("a fraction that runs out") << "3000.5"
                                              << "101110111000.1";
    // With a total of 12 bits the 11 integer bits would leave one for the fraction, and .1 would
    // show as 0. Four bits reach its first 1: .2, .4, .8, 1.6 give 0001.
    QTest::newRow("11 integer bits: at least 4 fraction bits") << "2047.1"
                                                               << "11111111111.0001";
    // Every digit of a whole number up to 64 bits, where a Double holds only 53.
    QTest::newRow("2^53 + 1") << "9007199254740993"
                              << "1" + QString(52, '0') + "1";
    // 53 ones, the largest run of ones a Double holds exactly; the row before it is the first
    // whole number that a Double cannot hold.
    QTest::newRow("2^53 - 1") << "9007199254740991" << QString(53, '1');
    QTest::newRow("2^64 - 1") << "18446744073709551615" << QString(64, '1');
    QTest::newRow("exponent text written out")
        << "1E+15"
        << "11100011010111111010100100110001101000000000000000";
}

// Goes through readDecimalNumber as an entry would, so a row fails if either the reading or the
// conversion loses a digit.
void TestNumberBaseCalculations::decimalToBinary() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(decimalToBinaryText(readDecimalNumber(typed)), expected);
}

// The reading travels as an int so that the table needs no registered enum type. The digits are
// what decimalNumberText writes back, which shows how the text was normalised: blanks dropped, a
// missing integer part written as 0, an exponent written out.
void TestNumberBaseCalculations::readingDecimals_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("digits");
    const int number = int(BaseNumber::Reading::Number);
    QTest::newRow("every digit") << "9007199254740993" << number << "9007199254740993";
    QTest::newRow("a fraction") << "125.479" << number << "125.479";
    QTest::newRow("no integer digits") << ".5" << number << "0.5";
    QTest::newRow("blanks around") << " 42 " << number << "42";
    QTest::newRow("exponent text") << "1E+15" << number << "1000000000000000";
    QTest::newRow("2^64 - 1") << "18446744073709551615" << number << "18446744073709551615";
    // One more than the row above. 2^64 needs a 65th bit, so the reading is TooLarge and there are
    // no digits to compare.
    QTest::newRow("2^64") << "18446744073709551616" << int(BaseNumber::Reading::TooLarge) << "";
    QTest::newRow("not a number") << "abc" << int(BaseNumber::Reading::NotANumber) << "";
}

void TestNumberBaseCalculations::readingDecimals() {
    QFETCH(QString, typed);
    QFETCH(int, reading);
    QFETCH(QString, digits);
    const BaseNumber number = readDecimalNumber(typed);
    QCOMPARE(int(number.reading), reading);
    // The digits mean something for an accepted number alone. In the two refused rows the reading
    // is the whole check, and their empty text is not compared.
    if (number.reading == BaseNumber::Reading::Number)
        QCOMPARE(decimalNumberText(number), digits);
}

// The name of the result is part of the check, because it depends on the typed text and differs in
// one letter: a capital E once a point was typed, a small e for whole digits.
void TestNumberBaseCalculations::binaryToDecimal_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    const QString whole = QStringLiteral("Decimal equivalent");
    const QString mixed = QStringLiteral("Decimal Equivalent");
    // 1101 is 8 + 4 + 1 = 13, and .101 is 1/2 + 1/8 = .625.
    QTest::newRow("example, every fraction digit") << "1101.101" << mixed << "13.625";
    QTest::newRow("whole") << "1101" << whole << "13";
    QTest::newRow("fraction alone") << "0.11" << mixed << "0.75";
    QTest::newRow("no integer digits") << ".1" << mixed << "0.5";
    QTest::newRow("eight ones") << "11111111" << whole << "255";
    QTest::newRow("nine ones, not rounded") << "111111111" << whole << "511";
    // The value is whole, yet the name is the one for mixed numbers. It is the point in the text
    // that decides, not a fraction other than zero, as the next row shows too.
    QTest::newRow("a point with no fraction") << "101." << mixed << "5";
    QTest::newRow("a zero fraction") << "101.000" << mixed << "5";
    // The tenth place after the point is 2^-10 = 0.0009765625, shown to its last decimal.
    QTest::newRow("long fraction") << "0.0000000001" << mixed << "0.0009765625";
    // 40 ones are 2^40 - 1, far more digits than a Single could give back.
    QTest::newRow("40 digits, every one exact") << QString(40, '1') << whole << "1099511627775";
    QTest::newRow("64 digits, every one exact")
        << QString(64, '1') << whole << "18446744073709551615";
}

void TestNumberBaseCalculations::binaryToDecimal() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const CalculatorResult row = binaryToDecimalRow(typed);
    QCOMPARE(row.name, name);
    QCOMPARE(row.value, value);
}

// What counts as a number in a base, and how long its integer part may be. The limit is 64 bits
// for the integer part, whatever the base, and not a number of characters.
void TestNumberBaseCalculations::readingBaseDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("reading"); // 0 a number, 1 not a number, 2 too large
    QTest::newRow("hex example") << "AA23.F1C" << 16 << 0;
    QTest::newRow("lower-case letters") << "ff" << 16 << 0;
    QTest::newRow("a point with nothing after it") << "12." << 16 << 0;
    QTest::newRow("no integer digits") << ".5" << 8 << 0;
    QTest::newRow("blanks around") << "  10 " << 16 << 0;
    // Each letter here is a good hexadecimal digit, so the second point is what makes the text no
    // number.
    QTest::newRow("two points, hex") << "A.B.C" << 16 << 1;
    QTest::newRow("two points, octal") << "1.2.3" << 8 << 1;
    QTest::newRow("two points, binary") << "1.0.1" << 2 << 1;
    QTest::newRow("a point alone") << "." << 16 << 1;
    QTest::newRow("empty") << "" << 8 << 1;
    QTest::newRow("8 is no octal digit") << "18" << 8 << 1;
    QTest::newRow("2 is no binary digit") << "102" << 2 << 1;
    QTest::newRow("G is no hex digit") << "1G" << 16 << 1;
    QTest::newRow("largest 64-bit hex") << "FFFFFFFFFFFFFFFF" << 16 << 0;
    QTest::newRow("17 hex digits") << "10000000000000000" << 16 << 2;
    QTest::newRow("24 hex digits") << "123456789ABCDEF012345678" << 16 << 2;
    // The first digit 1 gives one bit and the 21 digits after it three each: 64 bits. The row
    // below has the same length, but a leading 2 makes it 2^64, so counting digits is not enough
    // to tell them apart.
    QTest::newRow("largest 64-bit octal") << "1777777777777777777777" << 8 << 0;
    QTest::newRow("octal beyond 64 bits") << "2000000000000000000000" << 8 << 2;
    QTest::newRow("64 binary ones") << QString(64, '1') << 2 << 0;
    QTest::newRow("65 binary digits") << "1" + QString(64, '0') << 2 << 2;
    // 17 hexadecimal digits are too many and there are two points as well. The answer must be that
    // it is no number, so the whole text has to be checked before its size is reported.
    QTest::newRow("not a number wins over too large") << "1FFFFFFFFFFFFFFFF.1.1" << 16 << 1;
}

// The cast ties the table to the order of the enum: the rows hold 0, 1 and 2, so reordering
// Reading changes what they mean.
void TestNumberBaseCalculations::readingBaseDigits() {
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(int, reading);
    QCOMPARE(static_cast<int>(readBaseNumber(text, base).reading), reading);
}

// The integer part is shown in full and the fraction as a rule with two decimals. More decimals
// come in when two would make the fraction look like 0 or 1, and a small fraction with no integer
// part is shown with several significant digits.
void TestNumberBaseCalculations::fromBase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("expected");
    // AA23h is 43555, and .F1Ch is 15/16 + 1/256 + 12/4096 = .94434, which two decimals show as
    // .94.
    QTest::newRow("hex example") << "AA23.F1C" << 16 << "43555.94";
    QTest::newRow("FF") << "FF" << 16 << "255";
    QTest::newRow("FFFF") << "FFFF" << 16 << "65535";
    QTest::newRow("beyond 32 bits") << "80000000" << 16 << "2147483648";
    QTest::newRow("75BCD15h, every digit") << "75BCD15" << 16 << "123456789";
    QTest::newRow("past a Single: 1000001h") << "1000001" << 16 << "16777217";
    QTest::newRow("largest 64-bit number") << "FFFFFFFFFFFFFFFF" << 16 << "18446744073709551615";
    QTest::newRow("a point with nothing after it") << "12." << 16 << "18";
    QTest::newRow("every fraction digit counts") << "0.8888" << 16 << "0.53";
    QTest::newRow("fraction beside a whole part") << "1.8888" << 16 << "1.53";
    // 2^52 + 15: the last digit F is lost if the reading stops after thirteen digits.
    QTest::newRow("fourteen digits, all read") << "1000000000000F" << 16 << "4503599627370511";
    QTest::newRow("leading blanks skipped") << "  10" << 16 << "16";
    QTest::newRow("octal example") << "127.521" << 8 << "87.66";
    // Whole-looking conversions: a fraction never reads as a whole number; it takes the
    // decimals that show it is none.
    QTest::newRow("whole-looking conversions: 0.FFFh") << "0.FFF" << 16 << "0.9998";
    // 511/512 is .99805. Two decimals would give 1.00, three give .998, so the third is the first
    // that keeps the value below 1.
    QTest::newRow("whole-looking conversions: 0.777o") << "0.777" << 8 << "0.998";
    QTest::newRow("whole-looking conversions: FF.FFh") << "FF.FF" << 16 << "255.996";
    // A Double near 2^64 has no room for a fraction, so this row holds only if the integer part
    // and the fraction are kept apart until the text is put together.
    QTest::newRow("whole-looking conversions: past 64 bits")
        << "FFFFFFFFFFFFFFFF.FF" << 16 << "18446744073709551615.996";
    // 1/4096 is 0.000244140625, here cut to seven significant digits. Beside a whole part the same
    // fraction takes just the four decimals that show it is not zero, as in the next row.
    QTest::newRow("a small fraction alone") << "0.001" << 16 << "0.0002441406";
    QTest::newRow("whole-looking conversions: a small fraction beside a whole part")
        << "1.001" << 16 << "1.0002";
    QTest::newRow("777") << "777" << 8 << "511";
    QTest::newRow("7.4") << "7.4" << 8 << "7.50";
    // 7.125 lies exactly between two texts and goes up. Rounding halves to the even digit would
    // give 7.12.
    QTest::newRow("octal half: 7.125 shows two decimals") << "7.1" << 8 << "7.13";
    QTest::newRow("not a number: nothing") << "1.2.3" << 8 << "";
}

void TestNumberBaseCalculations::fromBase() {
    QFETCH(QString, text);
    QFETCH(int, base);
    QFETCH(QString, expected);
    QCOMPARE(baseToDecimalText(text, base), expected);
}

// The text carries its base as a last letter, h or o. Fractions are cut after four hexadecimal or
// three octal digits.
void TestNumberBaseCalculations::toHexadecimalAndOctal_data() {
    QTest::addColumn<bool>("hexadecimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // 156 is 9 * 16 + 12, so 9C. Multiplying .7589 by 16 again and again gives 12.14, 2.28, 4.45
    // and 7.27, hence C247.
    QTest::newRow("hex example") << true << "156.7589"
                                 << "9C.C247h";
    QTest::newRow("FF") << true << "255"
                        << "FFh";
    QTest::newRow("zero") << true << "0"
                          << "0h";
    QTest::newRow("a half") << true << "0.5"
                            << "0.8h";
    QTest::newRow("beyond 16 bits") << true << "32768"
                                    << "8000h";
    QTest::newRow("123456789, every digit") << true << "123456789"
                                            << "75BCD15h";
    QTest::newRow("16777217, past a Single") << true << "16777217"
                                             << "1000001h";
    // 459 is 7 * 64 + 1 * 8 + 3. For .12 the products with 8 are .96, 7.68 and 5.44, so the first
    // fraction digit is a 0 that must not be dropped.
    QTest::newRow("octal example") << false << "459.12"
                                   << "713.075o";
    QTest::newRow("eight") << false << "8"
                           << "10o";
    QTest::newRow("octal half") << false << "0.5"
                                << "0.4o";
    QTest::newRow("octal beyond 16 bits") << false << "40000"
                                          << "116100o";
    QTest::newRow("1234567.89, octal digits only") << false << "1234567.89"
                                                   << "4553207.707o";
    // The function raises no message of its own: a number it cannot convert comes back as the bare
    // letter, here and in the two rows below.
    QTest::newRow("hex beyond 64 bits: no digits") << true << "1E+30"
                                                   << "h";
    QTest::newRow("octal beyond 64 bits: no digits") << false << "1E+30"
                                                     << "o";
    QTest::newRow("octal fraction beyond eight digits") << false << "0.000000001"
                                                        << "o";
}

void TestNumberBaseCalculations::toHexadecimalAndOctal() {
    QFETCH(bool, hexadecimal);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QCOMPARE(hexadecimal ? hexadecimalText(typed) : octalText(typed), expected);
}

// The three rows of one calculation share a width, chosen by its largest number: 8, 16 or 32
// digits, and beyond that whole bytes.
void TestNumberBaseCalculations::binaryArithmetic_data() {
    QTest::addColumn<CalculatorResults>("rows");
    QTest::addColumn<CalculatorResults>("expected");
    // Both operands would fit in 8 digits, but 288 is above 255, so the operands are filled up to
    // 16 along with the sum.
    QTest::newRow("sum beyond 8 bits: 16 digits")
        << binarySumResults(251, 37)
        << CalculatorResults{{"Binary (251)", "0000000011111011"},
                             {"Binary (37)", "0000000000100101"},
                             {"Binary Sum (288)", "0000000100100000"}};
    QTest::newRow("sum of exactly 255: 8 digits")
        << binarySumResults(200, 55)
        << CalculatorResults{{"Binary (200)", "11001000"},
                             {"Binary (55)", "00110111"},
                             {"Binary Sum (255)", "11111111"}};
    QTest::newRow("65535 + 1: 32 digits, nothing cut")
        << binarySumResults(65535, 1)
        << CalculatorResults{{"Binary (65535)", "00000000000000001111111111111111"},
                             {"Binary (1)", "00000000000000000000000000000001"},
                             {"Binary Sum (65536)", "00000000000000010000000000000000"}};
    // Beyond 32 digits every row has as many digits as the longest, in whole bytes, broken
    // into lines of equal length: the digits of the three rows stand in columns.
    QTest::newRow("beyond the 32-bit range of a Long: every bit, rows in one width")
        << binarySumResults(4294967295, 1)
        << CalculatorResults{{"Binary (4294967295)",
                              QString(8, '0') + QString(12, '1') + "\n" + QString(20, '1')},
                             {"Binary (1)", QString(20, '0') + "\n" + QString(19, '0') + "1"},
                             {"Binary Sum (4294967296)",
                              QString(7, '0') + "1" + QString(12, '0') + "\n" + QString(20, '0')}};
    // 2^53 + 1 needs 54 bits, which whole bytes make 56, broken into two lines of 28. The top bit
    // then stands third, hence the 001 at the start.
    QTest::newRow("2^53 + 1 and 1: the last digit kept, rows in one width")
        << binarySumResults(9007199254740993ULL, 1)
        << CalculatorResults{{"Binary (9007199254740993)",
                              "001" + QString(25, '0') + "\n" + QString(27, '0') + "1"},
                             {"Binary (1)", QString(28, '0') + "\n" + QString(27, '0') + "1"},
                             {"Binary Sum (9007199254740994)",
                              "001" + QString(25, '0') + "\n" + QString(26, '0') + "10"}};
    // The sum is one more than a 64-bit integer holds, so it must not wrap to 0, either in the
    // digits or in the name. 65 bits make nine bytes, 72 digits.
    QTest::newRow("2^64 - 1 and 1: a 65th digit, two lines of 36")
        << binarySumResults(18446744073709551615ULL, 1)
        << CalculatorResults{{"Binary (18446744073709551615)",
                              QString(8, '0') + QString(28, '1') + "\n" + QString(36, '1')},
                             {"Binary (1)", QString(36, '0') + "\n" + QString(35, '0') + "1"},
                             {"Binary Sum (18446744073709551616)",
                              QString(7, '0') + "1" + QString(28, '0') + "\n" + QString(36, '0')}};
    QTest::newRow("difference") << binaryDifferenceResults(23, 10)
                                << CalculatorResults{{"Binary (23)", "00010111"},
                                                     {"Binary (10)", "00001010"},
                                                     {"Binary Difference (13)", "00001101"}};
    // A difference of zero keeps the 8 digits of its operands and is not left empty.
    QTest::newRow("equal operands") << binaryDifferenceResults(7, 7)
                                    << CalculatorResults{{"Binary (7)", "00000111"},
                                                         {"Binary (7)", "00000111"},
                                                         {"Binary Difference (0)", "00000000"}};
}

void TestNumberBaseCalculations::binaryArithmetic() {
    QFETCH(CalculatorResults, rows);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(rows, expected);
}

// A subtraction of a larger number says that the two were exchanged.
void TestNumberBaseCalculations::exchangedOperands() {
    QCOMPARE(exchangedOperandsNote(0, 73),
             QStringLiteral("A is less than B: the numbers are exchanged, and A is taken from B."));
    QCOMPARE(exchangedOperandsNote(73, 0), QString());
    // Equal numbers need no exchange, so the note is tied to strictly less and not to less or
    // equal.
    QCOMPARE(exchangedOperandsNote(7, 7), QString());
}

// The value is a sign digit, a blank and then the bits, whose width follows from the size of the
// number without its sign. A positive number shows its plain bits for either complement.
void TestNumberBaseCalculations::complements_data() {
    QTest::addColumn<double>("n");
    QTest::addColumn<bool>("twos");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // 64321 is 1111101101000001. Turning every bit over gives 0000010010111110, and the twos
    // complement in the next row adds 1 to that.
    QTest::newRow("ones of -64321") << -64321.0 << false << "Ones Complement No. -64321"
                                    << "1 0000010010111110";
    QTest::newRow("twos of -64321") << -64321.0 << true << "Twos Complement No. -64321"
                                    << "1 0000010010111111";
    QTest::newRow("ones of 87") << 87.0 << false << "Ones Complement No. 87"
                                << "0 01010111";
    QTest::newRow("twos of 87") << 87.0 << true << "Twos Complement No. 87"
                                << "0 01010111";
    QTest::newRow("ones of -87") << -87.0 << false << "Ones Complement No. -87"
                                 << "1 10101000";
    QTest::newRow("twos of -87") << -87.0 << true << "Twos Complement No. -87"
                                 << "1 10101001";
    // 0 is taken as the positive number it is, as +87 is.
    QTest::newRow("ones of 0") << 0.0 << false << "Ones Complement No. 0"
                               << "0 00000000";
    QTest::newRow("twos of 0") << 0.0 << true << "Twos Complement No. 0"
                               << "0 00000000";
    // 255 fills 8 digits with ones, which turn into zeros, and adding 1 gives 00000001. One step
    // further, 256 needs a ninth bit and so takes 16 digits.
    QTest::newRow("twos of -255: 8 digits") << -255.0 << true << "Twos Complement No. -255"
                                            << "1 00000001";
    QTest::newRow("twos of -256: 16 digits") << -256.0 << true << "Twos Complement No. -256"
                                             << "1 1111111100000000";
    QTest::newRow("twos of -128") << -128.0 << true << "Twos Complement No. -128"
                                  << "1 10000000";
    QTest::newRow("twos of -1") << -1.0 << true << "Twos Complement No. -1"
                                << "1 11111111";
    QTest::newRow("twos of -3000000000: beyond a Long, 32 digits")
        << -3000000000.0 << true << "Twos Complement No. -3000000000"
        << "1 01001101001011111010001000000000";
    // The turned bits end in sixteen ones, so adding 1 carries through all of them and stops at
    // the zero above. The carry stays inside the 32 digits.
    QTest::newRow("twos of -65536: 32 digits, no carry out")
        << -65536.0 << true << "Twos Complement No. -65536"
        << "1 11111111111111110000000000000000";
    QTest::newRow("ones of -123456789: every digit in the name")
        << -123456789.0 << false << "Ones Complement No. -123456789"
        << "1 11111000101001000011001011101010";
}

void TestNumberBaseCalculations::complements() {
    QFETCH(double, n);
    QFETCH(bool, twos);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // Sign and size go in separately, so the size is an unsigned whole number. The cast is exact
    // because the numbers in the table are whole and well below 2^53. With 0 the test n < 0 is
    // false, which gives the sign digit 0.
    const CalculatorResult row = complementRow(n < 0, static_cast<std::uint64_t>(std::fabs(n)),
                                               twos ? Complement::Twos : Complement::Ones);
    QCOMPARE(row.name, name);
    QCOMPARE(row.value, value);
}

// No window is opened in these tests, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestNumberBaseCalculations)
#include "tst_number_base_calculations.moc"
