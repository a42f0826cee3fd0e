// The number systems window's calculations: carries and borrows of the column sums, the rows
// of long multiplication, the stages of long division, directed numbers, decimal places, the
// sequence and the temperature conversion.
#include "topics/numbers/number_systems_calculations.h"

#include <QTest>

namespace {

// Carries as "column:carry" and borrows as "offset:value", so a table states them in a line.
QStringList carryTexts(const QList<ColumnCarry>& carries) {
    // For example, "2:1" is a 1 carried into column 2, the tens: carry columns are counted from 1
    // at the units.
    QStringList texts;
    for (const ColumnCarry& carry : carries)
        texts.append(QStringLiteral("%1:%2").arg(carry.column).arg(carry.carry));
    return texts;
}

// Offsets count from 0 at the units, one less than the columns of the carries: "0:10" is a units
// digit that has become 10.
QStringList borrowTexts(const QList<BorrowMark>& marks) {
    QStringList texts;
    for (const BorrowMark& mark : marks)
        texts.append(QStringLiteral("%1:%2").arg(mark.offset).arg(mark.value));
    return texts;
}

} // namespace

class TestNumberSystemsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void additionCarries_data();
    void additionCarries();
    void borrowMarks_data();
    void borrowMarks();
    void calculationLines();
    void multiplicationRows_data();
    void multiplicationRows();
    void divisionStages_data();
    void divisionStages();
    void divisionByZeroHasNoWorking();
    void directedAnswer_data();
    void directedAnswer();
    void decimalPlaces_data();
    void decimalPlaces();
    void sequence_data();
    void sequence();
    void temperature_data();
    void temperature();
};

void TestNumberSystemsCalculations::additionCarries_data() {
    QTest::addColumn<QList<std::int32_t>>("numbers");
    QTest::addColumn<QStringList>("carries");
    // The fullest column is the hundreds, 5 + 3 + 1 = 9, so one more there would already carry.
    QTest::newRow("no column reaches 10")
        << QList<std::int32_t>{1234567, 654321, 100} << QStringList{};
    // The units give 6 + 5 + 0 = 11, which carries 1. The tens are then 5 + 2 + 0 + 1 = 8, and
    // nothing goes further.
    QTest::newRow("one carry into the tens")
        << QList<std::int32_t>{56, 125, 1000} << QStringList{"2:1"};
    // The carry out of the millions is not written; the sum has a digit more.
    QTest::newRow("a carry under every column")
        << QList<std::int32_t>{1, 263, 9999999}
        << QStringList{"2:1", "3:1", "4:1", "5:1", "6:1", "7:1"};
    // 9 + 6 + 8 = 23 has 2 to carry, but no number reaches the tens, so no carry is marked; the 2
    // is simply the first digit of the sum.
    QTest::newRow("two carried") << QList<std::int32_t>{9, 6, 8} << QStringList{};
    // The units again give 23, but 19 has a digit in the tens, so the 2 is marked there and the
    // sum is 33.
    QTest::newRow("two tens carried") << QList<std::int32_t>{19, 6, 8} << QStringList{"2:2"};
}

void TestNumberSystemsCalculations::additionCarries() {
    QFETCH(QList<std::int32_t>, numbers);
    QFETCH(QStringList, carries);
    QCOMPARE(carryTexts(numberSystemsAdditionCarries(numbers)), carries);
}

// In 2700 - 132 the units cannot take 2 from 0. The tens are 0 as well, so the hundreds lend
// first: 7 becomes 6, the tens become 10 and then lend to become 9, and the units become 10.
void TestNumberSystemsCalculations::borrowMarks_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QStringList>("marks");
    // From the leftmost column to the units.
    QTest::newRow("default") << 2700 << 132 << QStringList{"2:6", "1:9", "0:10"};
    // The hundreds lent and became 0: no mark.
    QTest::newRow("a lender left at 0") << 100 << 1 << QStringList{"1:9", "0:10"};
    QTest::newRow("equal numbers") << 39 << 39 << QStringList{};
    QTest::newRow("no borrow") << 5427 << 1215 << QStringList{};
    // A digit that lent and then borrows itself becomes ten more than one less (13).
    QTest::newRow("borrowing lenders")
        << 1235426 << 251835 << QStringList{"5:11", "4:13", "3:4", "2:13", "1:12"};
}

void TestNumberSystemsCalculations::borrowMarks() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QStringList, marks);
    // In 1235426 - 251835 the hundreds digit 4 lends to the tens and is 3, less than the 8 below
    // it, so it borrows and becomes 13. The millions digit lends its only 1 and, being left at 0,
    // has no mark.
    QCOMPARE(borrowTexts(numberSystemsBorrowMarks(top, bottom)), marks);
}

void TestNumberSystemsCalculations::calculationLines() {
    QCOMPARE(numberSystemsSumLine(1234567, 654321, 100),
             QStringLiteral("1234567 + 654321 + 100 = 1888988"));
    QCOMPARE(numberSystemsDifferenceLine(2700, 132), QStringLiteral("2700 - 132 = 2568"));
    QCOMPARE(numberSystemsProductLine(2527, 1234), QStringLiteral("2527 × 1234 = 3118318"));
    // The divisor is the first argument, though the line prints the dividend first. Swapping them
    // still compiles.
    QCOMPARE(numberSystemsQuotientLine(17, 45656), QStringLiteral("45656 ÷ 17 = 2685.65"));
    // Every digit of the largest dividend counts.
    QCOMPARE(numberSystemsQuotientLine(17, 999999999),
             QStringLiteral("999999999 ÷ 17 = 58823529.35"));
    // A quotient below 1 gets three decimals instead of two: 1 ÷ 17 = 0.0588 is shown as 0.059.
    QCOMPARE(numberSystemsQuotientLine(17, 1), QStringLiteral("1 ÷ 17 = 0.059"));
    // The whole quotient is cut, not rounded: 45656 ÷ 17 is 2685.647, which would round to 2686.
    // The remainder goes with the cut value: 45656 - 17 × 2685 = 11.
    QCOMPARE(numberSystemsWholeQuotient(17, 45656), QStringLiteral("2685"));
    QCOMPARE(numberSystemsRemainder(17, 45656), QStringLiteral("11"));
    // 17 × 7262164 = 123456788 leaves 1. Held as a Single the dividend would be 123456792, and the
    // remainder would come out as 4.
    QCOMPARE(numberSystemsRemainder(17, 123456789), QStringLiteral("1"));
    QCOMPARE(numberSystemsRowsSumText(4), QStringLiteral("[Sum of 4 rows above.]"));
}

void TestNumberSystemsCalculations::multiplicationRows_data() {
    QTest::addColumn<int>("multiplicand");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QStringList>("explanations");
    // There is one row for each digit of the multiplier, from the highest place down. The 2 of
    // 1234 stands for 200, so its row is 2527 × 200 = 505400, with the two zeros of its place at
    // the right.
    QTest::newRow("default") << 2527 << 1234
                             << QStringList{"[ 2527000 = 2527 × 1000 ] No. zeros r.h.s 3",
                                            "[ 505400 = 2527 × 200 ] No. zeros r.h.s 2",
                                            "[ 75810 = 2527 × 30 ] No. zeros r.h.s 1",
                                            "[ 10108 = 2527 × 4 ] No. zeros r.h.s 0"};
    // A zero digit keeps its row, and its zeros are still counted from its place: 2 for the
    // hundreds, although the row's value is just 0.
    QTest::newRow("a zero digit") << 2527 << 1034
                                  << QStringList{"[ 2527000 = 2527 × 1000 ] No. zeros r.h.s 3",
                                                 "[ 0 = 2527 × 0 ] No. zeros r.h.s 2",
                                                 "[ 75810 = 2527 × 30 ] No. zeros r.h.s 1",
                                                 "[ 10108 = 2527 × 4 ] No. zeros r.h.s 0"};
    // The count is of the zeros the place adds, not of those the product ends in: 36120 ends in a
    // zero, but the units add none.
    QTest::newRow("one digit") << 5160 << 7
                               << QStringList{"[ 36120 = 5160 × 7 ] No. zeros r.h.s 0"};
    QTest::newRow("largest") << 9999 << 9999
                             << QStringList{"[ 89991000 = 9999 × 9000 ] No. zeros r.h.s 3",
                                            "[ 8999100 = 9999 × 900 ] No. zeros r.h.s 2",
                                            "[ 899910 = 9999 × 90 ] No. zeros r.h.s 1",
                                            "[ 89991 = 9999 × 9 ] No. zeros r.h.s 0"};
}

void TestNumberSystemsCalculations::multiplicationRows() {
    QFETCH(int, multiplicand);
    QFETCH(int, multiplier);
    QFETCH(QStringList, explanations);
    QStringList texts;
    std::int64_t sum = 0;
    for (const MultiplicationRow& row : numberSystemsMultiplicationRows(multiplicand, multiplier)) {
        texts.append(row.explanation);
        sum += row.value;
    }
    QCOMPARE(texts, explanations);
    // The explanations are only text, so the values are checked on their own: together the rows
    // must make the full product. The cast widens one operand before the multiplication, so the
    // product is worked in 64 bits.
    QCOMPARE(sum, static_cast<std::int64_t>(multiplicand) * multiplier);
}

void TestNumberSystemsCalculations::divisionStages_data() {
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("dividend");
    QTest::addColumn<QStringList>("explanations");
    QTest::addColumn<QString>("quotientDigits");
    // The first stage takes the shortest leading part that is greater than 17, here 45. Each
    // remainder is then joined with the next digit of the dividend: 11 and 6 give 116, 14 and 5
    // give 145, 9 and 6 give 96.
    QTest::newRow("default") << 17 << 45656
                             << QStringList{"45 ÷ 17 = 2 remainder 11", "116 ÷ 17 = 6 remainder 14",
                                            "145 ÷ 17 = 8 remainder 9", "96 ÷ 17 = 5 remainder 11"}
                             << "2685";
    // A leading part equal to the divisor is passed over.
    QTest::newRow("equal part passed over")
        << 17 << 1734 << QStringList{"173 ÷ 17 = 10 remainder 3", "34 ÷ 17 = 2 remainder 0"}
        << "102";
    // An equal part is passed over only at the start: 17 ÷ 17 in the last stage is worked as
    // usual. The stage that gives 0 must be kept, or the quotient would read 21 instead of 201.
    QTest::newRow("zero inside the quotient")
        << 17 << 3417
        << QStringList{"34 ÷ 17 = 2 remainder 0", "1 ÷ 17 = 0 remainder 1",
                       "17 ÷ 17 = 1 remainder 0"}
        << "201";
    QTest::newRow("one-digit start")
        << 2 << 88888
        << QStringList{"8 ÷ 2 = 4 remainder 0", "8 ÷ 2 = 4 remainder 0", "8 ÷ 2 = 4 remainder 0",
                       "8 ÷ 2 = 4 remainder 0", "8 ÷ 2 = 4 remainder 0"}
        << "44444";
    QTest::newRow("one stage") << 17 << 45 << QStringList{"45 ÷ 17 = 2 remainder 11"} << "2";
    // No leading part of the dividend is greater than the divisor, so there is no stage to show.
    // The next row holds the same for an equal dividend, although 17 ÷ 17 would give 1.
    QTest::newRow("smaller dividend") << 9 << 7 << QStringList{} << "";
    QTest::newRow("equal dividend") << 17 << 17 << QStringList{} << "";
    // Worked exactly, not as the nearest Single (123456792).
    QTest::newRow("nine digits") << 17 << 123456789 << QStringList{"123 ÷ 17 = 7 remainder 4",
                                                                   "44 ÷ 17 = 2 remainder 10",
                                                                   "105 ÷ 17 = 6 remainder 3",
                                                                   "36 ÷ 17 = 2 remainder 2",
                                                                   "27 ÷ 17 = 1 remainder 10",
                                                                   "108 ÷ 17 = 6 remainder 6",
                                                                   "69 ÷ 17 = 4 remainder 1"}
                                 << "7262164";
}

void TestNumberSystemsCalculations::divisionStages() {
    QFETCH(int, divisor);
    QFETCH(int, dividend);
    QFETCH(QStringList, explanations);
    QFETCH(QString, quotientDigits);
    QStringList texts;
    QString digits;
    for (const DivisionStage& stage : numberSystemsDivisionStages(divisor, dividend)) {
        texts.append(stage.explanation);
        // The quotient is appended as a whole number, not as one digit. Since 17 is passed over in
        // 1734, the first stage is 173 ÷ 17 = 10, and "10" followed by "2" makes 102.
        digits += QString::number(stage.quotient);
        // A remainder equal to the divisor or larger would mean that the stage's quotient is too
        // small.
        QVERIFY(stage.remainder >= 0 && stage.remainder < divisor);
    }
    QCOMPARE(texts, explanations);
    QCOMPARE(digits, quotientDigits);
}

void TestNumberSystemsCalculations::divisionByZeroHasNoWorking() {
    // The divisor is the first argument. With 0 there, each of the four functions returns
    // something empty instead of dividing, so a caller has to allow for an empty text or list.
    QVERIFY(numberSystemsDivisionStages(0, 45656).isEmpty());
    QVERIFY(numberSystemsWholeQuotient(0, 45656).isEmpty());
    QVERIFY(numberSystemsRemainder(0, 45656).isEmpty());
    QVERIFY(numberSystemsQuotientLine(0, 45656).isEmpty());
}

void TestNumberSystemsCalculations::directedAnswer_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("addition");
    QTest::addColumn<QString>("line");
    QTest::newRow("subtract a negative") << 5.0f << -3.0f << false << "Answer = +5 - (-3) = +8";
    QTest::newRow("add a negative") << 5.0f << -3.0f << true << "Answer = +5 + (-3) = +2";
    // Two signs never stand together: a positive operand after the operator is bracketed.
    QTest::newRow("zero has no sign") << 5.0f << 5.0f << false << "Answer = +5 - (+5) = 0";
    // Each number shows every figure it was entered with and no padded zero, the answer every
    // decimal the operands give it: one form for the three.
    QTest::newRow("decimals") << 63.2f << 51.723f << false
                              << "Answer = +63.2 - (+51.723) = +11.477";
    QTest::newRow("decimals added")
        << 63.2f << 51.723f << true << "Answer = +63.2 + (+51.723) = +114.923";
    QTest::newRow("halves make a whole") << 2.5f << 2.5f << true << "Answer = +2.5 + (+2.5) = +5";
    // Neither operand is exact as a float, so their difference carries a small error. The answer
    // is held to the four decimals of the operands, giving -0.0020, and then loses its last zero.
    QTest::newRow("small negatives")
        << -0.0265f << -0.0245f << false << "Answer = (-0.0265) - (-0.0245) = (-0.002)";
    QTest::newRow("a thousandth taken away")
        << 0.6449f << 0.0074f << false << "Answer = +0.6449 - (+0.0074) = +0.6375";
    // A negative number is bracketed even in front, where no operator stands before it; a positive
    // one in front has just its sign.
    QTest::newRow("add a positive") << -2.0f << 3.0f << true << "Answer = (-2) + (+3) = +1";
    // Zero has no sign, so it needs no brackets after the operator either.
    QTest::newRow("a zero operand") << 5.0f << 0.0f << false << "Answer = +5 - 0 = +5";
}

void TestNumberSystemsCalculations::directedAnswer() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, addition);
    QFETCH(QString, line);
    QCOMPARE(numberSystemsDirectedAnswer(x, y, addition), line);
}

void TestNumberSystemsCalculations::decimalPlaces_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("hasPoint");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("digits");
    // The digits are the number's text with the point taken out, behind a leading space, and
    // places says where the point was: 632 with 1 place is 63.2.
    QTest::newRow("63.2") << 63.2f << true << 1 << " 632";
    QTest::newRow("51.723") << 51.723f << true << 3 << " 51723";
    QTest::newRow("below 1") << 0.5f << true << 1 << " 5";
    // Without a decimal point the digits stay empty; they do not hold the 5.
    QTest::newRow("whole") << 5.0f << false << 0 << "";
    // A value this small is written in exponent form, and it is reported as having no decimal
    // point even though 1.5 has one.
    QTest::newRow("exponent form") << 1.5e-5f << false << 0 << "";
}

void TestNumberSystemsCalculations::decimalPlaces() {
    QFETCH(float, value);
    QFETCH(bool, hasPoint);
    QFETCH(int, places);
    QFETCH(QString, digits);
    const DecimalPlaces result = numberSystemsDecimalPlaces(value);
    QCOMPARE(result.hasPoint, hasPoint);
    QCOMPARE(result.places, places);
    QCOMPARE(result.digits, digits);
}

void TestNumberSystemsCalculations::sequence_data() {
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("difference");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sum");
    // Five terms need four steps, as the first term is given. The sum is of the terms themselves:
    // -7 - 4 - 1 + 2 + 5 = -5.
    QTest::newRow("default") << -7.0f << 3.0f << 5
                             << QStringList{"(-7) + 3 = (-4)", "(-4) + 3 = (-1)", "(-1) + 3 = 2",
                                            "2 + 3 = 5"}
                             << "(-5)";
    QTest::newRow("no difference")
        << 4.0f << 0.0f << 3 << QStringList{"4 + 0 = 4", "4 + 0 = 4"} << "12";
    // A term with a fraction gets at least two decimals, so a half is 0.50, while a whole term
    // such as 2 drops the point altogether.
    QTest::newRow("halves") << 1.0f << 0.5f << 4
                            << QStringList{"1 + 0.50 = 1.50", "1.50 + 0.50 = 2", "2 + 0.50 = 2.50"}
                            << "7";
    QTest::newRow("two terms") << 1.0f << 2.0f << 2 << QStringList{"1 + 2 = 3"} << "4";
    // Entries with more than two decimals: every step holds with the numbers printed.
    QTest::newRow("four decimals")
        << -2.1449f << 4.8649f << 4
        << QStringList{"(-2.1449) + 4.8649 = 2.72", "2.72 + 4.8649 = 7.5849",
                       "7.5849 + 4.8649 = 12.4498"}
        << "20.6098";
    // The sum adds the terms as printed: -3.0944 - 0.0944 + 2.9056 = -0.2832.
    QTest::newRow("a term below a tenth")
        << -3.0944f << 3.0f << 3
        << QStringList{"(-3.0944) + 3 = (-0.0944)", "(-0.0944) + 3 = 2.9056"} << "(-0.2832)";
    QTest::newRow("negative difference")
        << -7.4249f << -8.4949f << 2 << QStringList{"(-7.4249) + (-8.4949) = (-15.9198)"}
        << "(-23.3447)";
}

void TestNumberSystemsCalculations::sequence() {
    QFETCH(float, first);
    QFETCH(float, difference);
    QFETCH(int, count);
    QFETCH(QStringList, steps);
    QFETCH(QString, sum);
    const SequenceTerms terms = numberSystemsSequence(first, difference, count);
    // terms and termTexts run in parallel, one entry for each term, so an index into one also fits
    // the other.
    QCOMPARE(terms.terms.size(), count);
    QCOMPARE(terms.termTexts.size(), count);
    QCOMPARE(terms.steps, steps);
    QCOMPARE(terms.sumText, sum);
}

void TestNumberSystemsCalculations::temperature_data() {
    QTest::addColumn<float>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<float>("converted");
    // The flag names the scale of the value given, not of the result: false takes 53 as
    // Fahrenheit, and (53 - 32) × 5 ÷ 9 is about 11.67.
    QTest::newRow("53 F") << 53.0f << false << static_cast<float>(21 * 5.0 / 9.0);
    // The other way multiplies before adding: 53 × 1.8 = 95.4, and 95.4 + 32 = 127.4.
    QTest::newRow("53 C") << 53.0f << true << 127.4f;
    QTest::newRow("freezing") << 32.0f << false << 0.0f;
    QTest::newRow("boiling") << 212.0f << false << 100.0f;
    QTest::newRow("100 C") << 100.0f << true << 212.0f;
    QTest::newRow("where the scales meet") << -40.0f << false << -40.0f;
}

void TestNumberSystemsCalculations::temperature() {
    QFETCH(float, temperature);
    QFETCH(bool, celsius);
    QFETCH(float, converted);
    // On floats QCOMPARE allows about one part in 100000, which covers the rounding of the ninths.
    // For the freezing row the expected value is 0, where that tolerance shrinks to nothing, so
    // the result must be exactly zero.
    QCOMPARE(numberSystemsConvertedTemperature(temperature, celsius), converted);
}

QTEST_APPLESS_MAIN(TestNumberSystemsCalculations)
#include "tst_number_systems_calculations.moc"
