// The number-base calculators opened by name and worked through the real value-entry dialog:
// the digit table they fill, each conversion's example, the digits kept as typed, the
// operands a subtraction exchanges, and screenshots of every calculation.
#include "common/framework/activation.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/unlisted/TB_Binadd.h"
#include "toolbox/unlisted/TB_Complement.h"
#include "toolbox/unlisted/TB_DecimaltoBCD.h"
#include "toolbox/unlisted/TB_HextoDec.h"

#include <QTest>
#include <cstdint>

using korvane::test::chooseOption;
using korvane::test::clickTest;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

// Drives the four number-base windows as a user would: choose a conversion, type into a field
// through the value dialog, then read the field, the result names and the result values. Each test
// opens its window through a CalculatorFixture, and the helpers in the unnamed namespace are
// templates so that one check serves several window types. Choosing a conversion empties the
// decimal, hexadecimal and complement windows, so it comes before the entry. Where a message is
// expected, the responder must be told before the keys are entered. The digit table and the flag
// that ignores a Change are shared by the program, so the helpers set them to a known state first.
bool enter(CalculatorWindow& window, int index, const QString& keys) {
    return vb::test::enterValue(window, index, keys);
}

// Opens the window with an empty digit table and checks what its loading leaves: the table
// filled, "Result" and no values, no full-precision button, the example in turn with the
// notice.
template <typename Window>
void checkLoading() {
    korvane::test::CalculatorFixture<Window> fixture;
    // The table is shared and keeps what an earlier window put there. Emptied before open(), it
    // can be full afterwards only if this window's loading filled it.
    DigitArray.fill(QString());
    Window& window = fixture.open();
    QCOMPARE(DigitArray[0], QStringLiteral("00000"));
    // An entry is the digit itself followed by its four bits: A and 1010 for ten. The first, the
    // eleventh and the last of the sixteen digits stand for the rest.
    QCOMPARE(DigitArray[10], QStringLiteral("A1010"));
    QCOMPARE(DigitArray[15], QStringLiteral("F1111"));
    for (int i = 0; i < window.Resultsbox.Count(); ++i) {
        QCOMPARE(resultName(window, i), QStringLiteral("Result"));
        QCOMPARE(resultValue(window, i), QString());
    }
    // isVisibleTo asks whether the button would show if the window did, so the answer does not
    // depend on the window being on the screen.
    QVERIFY(!window.formatting->isVisibleTo(&window));
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    // The box starts with the notice, and one click brings the example of the first conversion,
    // the one in force after loading.
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), window.options()[0].example);
}

template <typename Window>
void saveEveryOption(korvane::test::CalculatorFixture<Window>& fixture) {
    // The fixture belongs to the caller, so the window stays open for the whole loop and closes
    // when the caller's block ends.
    Window& window = fixture.open();
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        // The form name and the index of the option make the file name, so pictures of different
        // windows or options do not overwrite each other. A failed save ends this helper and the
        // later options of the window are skipped.
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(Window::formName()).arg(k)));
    }
}

// Enters the keys in each field in turn, then raises the first field's Change with no value
// dialog to read (the program rewriting its own field): the number in force, its field and
// its result stay, with no refusal and no error.
template <typename Window>
void checkChangeWithoutDialog(int option, const QStringList& keys) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    chooseOption(window, option);
    // The position in the list is the index of the field. A sum needs both its numbers before
    // there is a result to compare, so its row has two entries.
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY(enter(window, i, keys[i]));
    const QString field = fieldText(window, 0);
    const QString result = resultValue(window);
    // Without a result at this point the comparison at the end would hold for two empty texts and
    // prove nothing.
    QVERIFY(!result.isEmpty());
    // The case under test is a Change while no dialog is loaded. A dialog left over from the
    // entries would give the window a value to read and hide the case.
    QVERIFY(LoadedSharedWindow(QStringLiteral("InputForm")) == nullptr);
    // The dialog's closing set the flag; the window takes the next Change as an entry.
    IgnoreInputChange = False;
    // Created after the entries, so the list it keeps covers the raised Change alone.
    vb::test::MessageBoxResponder boxes;
    // The caption is set to the text it already has. That text need not be what was typed: a
    // negative number stands in brackets and a hexadecimal one ends in h, so a window that tried
    // to read its own field as a number would be caught here.
    window.InputLabel[0].SetCaptionAndRaiseChange(field);
    QCOMPARE(boxes.shown(), QStringList());
    QCOMPARE(fieldText(window, 0), field);
    QCOMPARE(resultValue(window), result);
}

} // namespace

class TestNumberBaseCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadingFillsTheDigitTable();
    void decimalToBcdAndBinary();
    void bcdLimit();
    void longResultShowsEveryDigit();
    void binaryDigitsAsTyped();
    void hexadecimalAndOctal();
    void conversionsKeepEveryDigit();
    void entriesThatAreNoNumberAreRefused_data();
    void entriesThatAreNoNumberAreRefused();
    void longBinaryNumbers();
    void binaryAddition();
    void subtractionExchangesTheOperands();
    void complements();
    void wholeNumbersKeepEveryDigit();
    void numbersBeyond64BitsAreRefused();
    void subtractionSaysItExchangedTheOperands();
    void longEntriesShowEveryDigit_data();
    void longEntriesShowEveryDigit();
    void changeWithoutDialogKeepsTheNumber_data();
    void changeWithoutDialogKeepsTheNumber();
    void screenshots();
};

// A failed check returns from checkLoading alone, so the windows after it are still tried.
void TestNumberBaseCalculators::loadingFillsTheDigitTable() {
    checkLoading<TB_DecimaltoBCD>();
    checkLoading<TB_HextoDec>();
    checkLoading<TB_Binadd>();
    checkLoading<TB_Complement>();
}

// Option 0 is decimal to BCD and option 1 decimal to binary, both in one window and with one
// field.
void TestNumberBaseCalculators::decimalToBcdAndBinary() {
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
    TB_DecimaltoBCD& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("98678")));
    QCOMPARE(resultName(window), QStringLiteral("Binary Coded Decimal No."));
    QCOMPARE(resultValue(window), QStringLiteral(" 1001 1000 0110 0111 1000"));
    chooseOption(window, 1);
    // The emptied name is checked as well as the field: a name left from BCD would stand beside
    // binary digits after the next entry.
    QCOMPARE(resultName(window), QString());
    QCOMPARE(fieldText(window, 0), QString());
    QVERIFY(enter(window, 0, QStringLiteral("125.479")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("125.479")); // the number converted
    QCOMPARE(resultName(window), QStringLiteral("Binary equivalent"));
    QCOMPARE(resultValue(window), QStringLiteral("1111101.01111"));
    // A second entry without choosing again: the new number replaces the old one and the result
    // follows at once.
    QVERIFY(enter(window, 0, QStringLiteral("20000")));
    QCOMPARE(resultValue(window), QStringLiteral("100111000100000"));
}

// A number above the limit is not refused but lowered to it, and the result is worked from the
// lowered number. This differs from the entries below that are no number, where the old value
// stays.
void TestNumberBaseCalculators::bcdLimit() {
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
    TB_DecimaltoBCD& window = fixture.open();
    vb::test::MessageBoxResponder boxes;
    // The expectation has to be there before the entry, since the box waits for an answer while it
    // is open.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK);
    QVERIFY(enter(window, 0, QStringLiteral("1000000")));
    // Pending events are run before the responder is asked, so that a message put off until after
    // the entry is counted too.
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(fieldText(window, 0), QStringLiteral("999999"));
    QCOMPARE(resultValue(window), QStringLiteral(" 1001 1001 1001 1001 1001 1001"));
}

// Fifty binary digits are wider than the result field: it breaks them over rows and grows to
// show them all; a short result brings it back to one row.
void TestNumberBaseCalculators::longResultShowsEveryDigit() {
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
    TB_DecimaltoBCD& window = fixture.open();
    chooseOption(window, 1);
    vb::Label& field = window.Resultvalue[0];
    // Taken before any result is shown, as the measure for both growing and shrinking back.
    const double oneRow = field.Height();
    QVERIFY(enter(window, 0, QStringLiteral("1000000000000000")));
    // The text itself has no line break: the 50 digits of 10^15 come back in one piece, and
    // breaking them into rows is left to the label.
    QCOMPARE(resultValue(window),
             QStringLiteral("11100011010111111010100100110001101000000000000000"));
    // A failure prints the height that was found, as the comparison alone would say just false.
    QVERIFY2(field.Height() > oneRow, qPrintable(QString::number(field.Height())));
    // Growing is not enough, the field must also be tall enough for the wrapped text. The next
    // check keeps the font from being made tiny to get there.
    QVERIFY(field.TextHeight() <= field.Height());
    QVERIFY(field.FontSize() >= 7);
    QVERIFY(enter(window, 0, QStringLiteral("5")));
    QCOMPARE(resultValue(window), QStringLiteral("101"));
    // Exactly the old height, so a field that grew once does not push the layout for the short
    // results after it.
    QCOMPARE(field.Height(), oneRow);
}

// Option 2 reads binary digits. The field must keep them as text: taken for a decimal number, a
// long row of ones would be rounded or shown with an exponent.
void TestNumberBaseCalculators::binaryDigitsAsTyped() {
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
    TB_DecimaltoBCD& window = fixture.open();
    chooseOption(window, 2);
    QVERIFY(enter(window, 0, QStringLiteral("1101.101")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("1101.101"));
    QCOMPARE(resultName(window), QStringLiteral("Decimal Equivalent"));
    QCOMPARE(resultValue(window), QStringLiteral("13.625"));
    // A whole entry straight after one with a fraction, so the name has to change back from the
    // one for mixed numbers. Nine ones are 2^9 - 1 = 511.
    QVERIFY(enter(window, 0, QStringLiteral("111111111")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("111111111"));
    QCOMPARE(resultName(window), QStringLiteral("Decimal equivalent"));
    QCOMPARE(resultValue(window), QStringLiteral("511"));
    // Choosing another conversion empties the field and the result.
    chooseOption(window, 0);
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(resultName(window), QString());
    QCOMPARE(resultValue(window), QString());
}

// The window has four conversions in pairs: option 0 to hexadecimal and 1 back, option 2 to octal
// and 3 back. Each example is worked once in its turn.
void TestNumberBaseCalculators::hexadecimalAndOctal() {
    korvane::test::CalculatorFixture<TB_HextoDec> fixture;
    TB_HextoDec& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("156.7589")));
    QCOMPARE(resultName(window), QStringLiteral("Hexadecimal No."));
    QCOMPARE(resultValue(window), QStringLiteral("9C.C247h"));
    QVERIFY(enter(window, 0, QStringLiteral("32768")));
    QCOMPARE(resultValue(window), QStringLiteral("8000h"));
    chooseOption(window, 1);
    QCOMPARE(resultName(window), QString()); // emptied with its result
    QCOMPARE(resultValue(window), QString());
    QVERIFY(enter(window, 0, QStringLiteral("AA23.F1C")));
    // The field adds the h to the digits typed, while the decimal result below has no letter.
    QCOMPARE(fieldText(window, 0), QStringLiteral("AA23.F1Ch"));
    QCOMPARE(resultName(window), QStringLiteral("Decimal equivalent"));
    QCOMPARE(resultValue(window), QStringLiteral("43555.94"));
    // A fraction that two decimals would round to 1 shows the decimals that keep it below.
    QVERIFY(enter(window, 0, QStringLiteral("FF.FF")));
    QCOMPARE(resultValue(window), QStringLiteral("255.996"));
    // Here 4095/4096 is .99976 and three decimals still round to 1, so a fourth is needed.
    QVERIFY(enter(window, 0, QStringLiteral("0.FFF")));
    QCOMPARE(resultValue(window), QStringLiteral("0.9998"));
    chooseOption(window, 2);
    QVERIFY(enter(window, 0, QStringLiteral("459.12")));
    QCOMPARE(resultName(window), QStringLiteral("Octal No."));
    QCOMPARE(resultValue(window), QStringLiteral("713.075o"));
    // 127o is 64 + 16 + 7 = 87, and .521o is 5/8 + 2/64 + 1/512 = .65820, shown as .66.
    chooseOption(window, 3);
    QVERIFY(enter(window, 0, QStringLiteral("127.521")));
    QCOMPARE(resultName(window), QStringLiteral("Decimal No."));
    QCOMPARE(resultValue(window), QStringLiteral("87.66"));
}

// Whole numbers are converted exactly, past a Single's and a Double's digits alike.
void TestNumberBaseCalculators::conversionsKeepEveryDigit() {
    korvane::test::CalculatorFixture<TB_HextoDec> fixture;
    TB_HextoDec& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("123456789")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("123456789"));
    QCOMPARE(resultValue(window), QStringLiteral("75BCD15h"));
    // 2^24 + 1, the first whole number a Single cannot hold; rounded to 2^24 it would show as
    // 1000000h.
    QVERIFY(enter(window, 0, QStringLiteral("16777217")));
    QCOMPARE(resultValue(window), QStringLiteral("1000001h"));
    // 2^64 - 1, the largest whole number taken, fills sixteen hexadecimal digits. The opposite
    // direction is checked with the same number below.
    QVERIFY(enter(window, 0, QStringLiteral("18446744073709551615")));
    QCOMPARE(resultValue(window), QStringLiteral("FFFFFFFFFFFFFFFFh"));
    chooseOption(window, 1);
    QVERIFY(enter(window, 0, QStringLiteral("75BCD15")));
    QCOMPARE(resultValue(window), QStringLiteral("123456789"));
    QVERIFY(enter(window, 0, QStringLiteral("FFFFFFFFFFFFFFFF")));
    QCOMPARE(resultValue(window), QStringLiteral("18446744073709551615"));
    chooseOption(window, 2);
    // Nine digits with a point between them, more than a Single keeps: the field must show them as
    // typed, and the fraction .89 must still give .707.
    QVERIFY(enter(window, 0, QStringLiteral("1234567.89")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("1234567.89"));
    QCOMPARE(resultValue(window), QStringLiteral("4553207.707o"));
    chooseOption(window, 3);
    // The whole part of the octal result above, converted back to the number it came from.
    QVERIFY(enter(window, 0, QStringLiteral("4553207")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("4553207o"));
    QCOMPARE(resultValue(window), QStringLiteral("1234567"));
}

// An entry that is no number of its base, or too long to convert exactly, is refused with a
// message that says why; the field and the result keep the last good entry.
void TestNumberBaseCalculators::entriesThatAreNoNumberAreRefused_data() {
    // A row names the conversion, an entry that is taken, one that is refused and a piece of the
    // reason shown. The good entry comes first so that there is something to keep.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("good");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("reason"); // a part of the message
    QTest::newRow("hex with two points") << 1 << "FF"
                                         << "A.B.C"
                                         << "A.B.C is not a number.";
    QTest::newRow("24 hex digits") << 1 << "FF"
                                   << "123456789ABCDEF012345678"
                                   << "The largest hexadecimal whole number is FFFFFFFFFFFFFFFF.";
    QTest::newRow("decimal with two points") << 0 << "255"
                                             << "1.2.3"
                                             << "1.2.3 is not a number.";
    QTest::newRow("octal with two points") << 3 << "17"
                                           << "1.2.3"
                                           << "1.2.3 is not a number.";
    // With 22 octal digits the number fits in 64 bits only when the first digit is 1, so this one
    // is refused though it is no longer than the limit in the message.
    QTest::newRow("octal beyond 64 bits")
        << 3 << "17"
        << "7777777777777777777777"
        << "The largest octal whole number is 1777777777777777777777.";
    QTest::newRow("decimal beyond 64 bits") << 0 << "255"
                                            << "18446744073709551616"
                                            << "The largest whole number it converts exactly is "
                                               "18446744073709551615.";
    // Eight decimal places, one more than the octal conversion takes. The limit is on the
    // fraction; the whole part is just 0.
    QTest::newRow("octal of a long fraction") << 2 << "8"
                                              << "0.12345678"
                                              << "at most 7 decimal places";
}

void TestNumberBaseCalculators::entriesThatAreNoNumberAreRefused() {
    QFETCH(int, option);
    QFETCH(QString, good);
    QFETCH(QString, bad);
    QFETCH(QString, reason);
    korvane::test::CalculatorFixture<TB_HextoDec> fixture;
    TB_HextoDec& window = fixture.open();
    chooseOption(window, option);
    QVERIFY(enter(window, 0, good));
    const QString field = fieldText(window, 0);
    const QString result = resultValue(window);
    // Makes sure that the good entry was converted, as otherwise an empty result would count as
    // kept.
    QVERIFY(!result.isEmpty());
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK, reason);
    // The true returned here says nothing about the number being accepted: the same call with a
    // refused entry is expected to return true. The refusal shows in the message and in the
    // unchanged field.
    QVERIFY(enter(window, 0, bad));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(fieldText(window, 0), field);
    QCOMPARE(resultValue(window), result);
}

// Binary digits are read as typed, far past the digits of a Single; a text with two points or
// a fraction longer than the conversion holds is refused and says so.
void TestNumberBaseCalculators::longBinaryNumbers() {
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
    TB_DecimaltoBCD& window = fixture.open();
    chooseOption(window, 2);
    // 40 ones are 2^40 - 1 = 1099511627775, the number in force that both refusals below have to
    // leave alone.
    QVERIFY(enter(window, 0, QString(40, u'1')));
    QCOMPARE(fieldText(window, 0), QString(40, u'1'));
    QCOMPARE(resultValue(window), QStringLiteral("1099511627775"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("1.0.1 is not a number."));
    QVERIFY(enter(window, 0, QStringLiteral("1.0.1")));
    // Set after the first refusal and before the second entry, so each message is matched with the
    // entry that causes it. One look at allAnswered at the end covers both.
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("at most 64 digits before the point and 32 after it"));
    // 33 places after the point, one above the limit, with a total length that the value box still
    // takes.
    QVERIFY(enter(window, 0, QStringLiteral("0.") + QString(33, u'1')));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(fieldText(window, 0), QString(40, u'1'));
    QCOMPARE(resultValue(window), QStringLiteral("1099511627775"));
}

// The three results are the first number, the second number and the sum. The first result is named
// after what was typed, and the last name holds the sum in decimal.
void TestNumberBaseCalculators::binaryAddition() {
    korvane::test::CalculatorFixture<TB_Binadd> fixture;
    TB_Binadd& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("251")));
    QVERIFY(enter(window, 1, QStringLiteral("37")));
    QCOMPARE(resultName(window, 0), QStringLiteral("Binary (251)"));
    // 37 alone needs 6 bits. It has 16 digits because the sum, 288, is above 255 and the rows
    // share one width.
    QCOMPARE(resultValue(window, 1), QStringLiteral("0000000000100101"));
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Sum (288)"));
    QCOMPARE(resultValue(window, 2), QStringLiteral("0000000100100000"));
}

void TestNumberBaseCalculators::subtractionExchangesTheOperands() {
    korvane::test::CalculatorFixture<TB_Binadd> fixture;
    TB_Binadd& window = fixture.open();
    chooseOption(window, 1);
    // The smaller number goes in first to force the exchange. The fields keep the typed order
    // while the results list 23 before 10.
    QVERIFY(enter(window, 0, QStringLiteral("10")));
    QVERIFY(enter(window, 1, QStringLiteral("23")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("10"));
    QCOMPARE(fieldText(window, 1), QStringLiteral("23"));
    QCOMPARE(resultName(window, 0), QStringLiteral("Binary (23)"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Binary (10)"));
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Difference (13)"));
    QCOMPARE(resultValue(window, 2), QStringLiteral("00001101"));
    // The exchange is the calculation's only: a new A replaces the 10 in A's field, and the
    // result is worked from the two numbers the fields show, 23 - 5.
    QVERIFY(enter(window, 0, QStringLiteral("5")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("5"));
    QCOMPARE(fieldText(window, 1), QStringLiteral("23"));
    // The stored numbers must stay in the order of the fields. Had the first calculation swapped
    // them in place, the second number would now be 10 and the difference 10 - 5 = 5 instead of
    // 18.
    QCOMPARE(window.WholeA, std::uint64_t{5});
    QCOMPARE(window.WholeB, std::uint64_t{23});
    QCOMPARE(resultName(window, 0), QStringLiteral("Binary (23)"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Binary (5)"));
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Difference (18)"));
    QCOMPARE(resultValue(window, 2), QStringLiteral("00010010"));
}

// Option 0 is the ones complement and option 1 the twos complement of the same kind of entry.
void TestNumberBaseCalculators::complements() {
    korvane::test::CalculatorFixture<TB_Complement> fixture;
    TB_Complement& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("-64321")));
    // The field puts a negative number in brackets, while the name of the result has it without
    // them.
    QCOMPARE(fieldText(window, 0), QStringLiteral("(-64321)"));
    QCOMPARE(resultName(window), QStringLiteral("Ones Complement No. -64321"));
    QCOMPARE(resultValue(window), QStringLiteral("1 0000010010111110"));
    chooseOption(window, 1);
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(resultValue(window), QString());
    QVERIFY(enter(window, 0, QStringLiteral("-87")));
    QCOMPARE(resultValue(window), QStringLiteral("1 10101001"));
    // The same number as for the ones complement, so the two results can be laid side by side:
    // 10111110 at the end becomes 10111111 when 1 is added.
    QVERIFY(enter(window, 0, QStringLiteral("-64321")));
    QCOMPARE(resultValue(window), QStringLiteral("1 0000010010111111"));
}

// Fields, names and binary digits show every digit of the number worked with, also past the
// 53 bits of a Double.
void TestNumberBaseCalculators::wholeNumbersKeepEveryDigit() {
    {
        korvane::test::CalculatorFixture<TB_DecimaltoBCD> fixture;
        TB_DecimaltoBCD& window = fixture.open();
        chooseOption(window, 1);
        QVERIFY(enter(window, 0, QStringLiteral("123456789")));
        QCOMPARE(fieldText(window, 0), QStringLiteral("123456789"));
        // Sixteen digits must stay digits. Text made from a floating-point number would easily
        // turn into 1E+15 at this size.
        QVERIFY(enter(window, 0, QStringLiteral("1000000000000000")));
        QCOMPARE(fieldText(window, 0), QStringLiteral("1000000000000000"));
        // 2^53 + 1 does not fit a Double, which would round it to an even neighbour. The field
        // would then end in 2 and the last bit would be 0, so both are checked.
        QVERIFY(enter(window, 0, QStringLiteral("9007199254740993")));
        QCOMPARE(fieldText(window, 0), QStringLiteral("9007199254740993"));
        QCOMPARE(resultValue(window), QStringLiteral("1") + QString(52, u'0') + u'1');
    }
    {
        korvane::test::CalculatorFixture<TB_Binadd> fixture;
        TB_Binadd& window = fixture.open();
        // 2^32 - 1, beyond a signed 32-bit integer, and ten digits wide in the field.
        QVERIFY(enter(window, 0, QStringLiteral("4294967295")));
        QCOMPARE(fieldText(window, 0), QStringLiteral("4294967295"));
        QVERIFY(enter(window, 0, QStringLiteral("9007199254740993")));
        QVERIFY(enter(window, 1, QStringLiteral("1")));
        QCOMPARE(fieldText(window, 0), QStringLiteral("9007199254740993"));
        QCOMPARE(resultName(window, 0), QStringLiteral("Binary (9007199254740993)"));
        QCOMPARE(resultName(window, 2), QStringLiteral("Binary Sum (9007199254740994)"));
        // 54 bits are filled up to 56 and split into two lines of 28. The line break is part of
        // the text here, unlike the single binary result above, where the label does the wrapping.
        QCOMPARE(resultValue(window, 2),
                 QStringLiteral("001") + QString(25, u'0') + u'\n' + QString(26, u'0') + "10");
    }
    korvane::test::CalculatorFixture<TB_Complement> fixture;
    TB_Complement& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("-123456789")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("(-123456789)"));
    QCOMPARE(resultName(window), QStringLiteral("Ones Complement No. -123456789"));
    // 0 is the positive number it is.
    QVERIFY(enter(window, 0, QStringLiteral("0")));
    QCOMPARE(resultValue(window), QStringLiteral("0 00000000"));
}

// A whole number beyond 64 bits is refused in words; the field keeps the number in force.
void TestNumberBaseCalculators::numbersBeyond64BitsAreRefused() {
    korvane::test::CalculatorFixture<TB_Binadd> fixture;
    TB_Binadd& window = fixture.open();
    QVERIFY(enter(window, 0, QStringLiteral("18446744073709551615")));
    QVERIFY(enter(window, 1, QStringLiteral("1")));
    // The limit is for the numbers entered, not for their sum: 2^64 needs 65 bits and is still
    // shown exactly.
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Sum (18446744073709551616)"));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                        QStringLiteral("The largest whole number is 18446744073709551615."));
    // One above the largest number. If it were cut to 64 bits it would become 0, which is why the
    // stored number is checked below as well as the field.
    QVERIFY(enter(window, 0, QStringLiteral("18446744073709551616")));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(fieldText(window, 0), QStringLiteral("18446744073709551615"));
    QCOMPARE(window.WholeA, std::uint64_t{18446744073709551615ULL});
}

// The smallest case of an exchange, with 0 in the first field. 0 is a number like others here, not
// an empty field.
void TestNumberBaseCalculators::subtractionSaysItExchangedTheOperands() {
    korvane::test::CalculatorFixture<TB_Binadd> fixture;
    TB_Binadd& window = fixture.open();
    chooseOption(window, 1);
    QVERIFY(enter(window, 0, QStringLiteral("0")));
    QVERIFY(enter(window, 1, QStringLiteral("73")));
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Difference (73)"));
    const QString note =
        QStringLiteral("A is less than B: the numbers are exchanged, and A is taken from B.");
    // Reads the draw list anew at every call, so it sees the drawing of the latest calculation.
    // The pieces of text are joined with blanks because a long sentence may be drawn in several
    // parts, and only its opening words are looked for.
    const auto drawnNote = [&] {
        QStringList texts;
        for (const vb::TextShape& text : window.Picture1->drawList().texts())
            texts.append(text.text);
        return texts.join(u' ').contains(QStringLiteral("A is less than B"));
    };
    // The full sentence is used just as the text printed on failure; the check itself is the
    // shorter search above.
    QVERIFY2(drawnNote(), qPrintable(note));
    // With A not below B there is nothing to say, and the note is gone.
    QVERIFY(enter(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window, 2), QStringLiteral("Binary Difference (27)"));
    // The last text drawn is a step of the digit-by-digit working, so no note follows it.
    QCOMPARE(window.Picture1->drawList().texts().back().text, QStringLiteral("1 - 1 = 0"));
}

// An entry wider than its field is broken over rows, every digit shown.
void TestNumberBaseCalculators::longEntriesShowEveryDigit_data() {
    // The field column differs from the typed one by the letter of the base, which takes up room
    // too and must not be cut off.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("22 octal digits") << 3 << "1777777777777777777777"
                                     << "1777777777777777777777o";
    QTest::newRow("16 hexadecimal digits and 8 more after the point")
        << 1 << "FFFFFFFFFFFFFFFF.FFFFFFFF"
        << "FFFFFFFFFFFFFFFF.FFFFFFFFh";
}

void TestNumberBaseCalculators::longEntriesShowEveryDigit() {
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    {
        korvane::test::CalculatorFixture<TB_HextoDec> fixture;
        TB_HextoDec& window = fixture.open();
        chooseOption(window, option);
        QVERIFY(enter(window, 0, typed));
        QCOMPARE(fieldText(window, 0), field);
        const vb::Label& label = window.InputLabel[0];
        // Two things are needed for a long entry to be readable: the label may break the text, and
        // the broken text is no taller than the label. The failure message gives both heights.
        QVERIFY(label.WordWrap());
        QVERIFY2(label.TextHeight() <= label.Height(),
                 qPrintable(QStringLiteral("%1 twips of text in %2")
                                .arg(label.TextHeight())
                                .arg(label.Height())));
    }
    // 64 whole binary digits, and 32 after the point: the most the binary conversion takes
    // (the value box holds 64 characters).
    korvane::test::CalculatorFixture<TB_DecimaltoBCD> binary;
    // A second window for binary digits, opened after the block above has closed the first one.
    TB_DecimaltoBCD& bcd = binary.open();
    chooseOption(bcd, 2);
    // The two limits one after the other: 64 digits with no point, then 32 places after it. The
    // same field takes both, so its size must suit a new text without a new window.
    for (const QString& digits : {QString(64, u'1'), QStringLiteral("0.") + QString(32, u'1')}) {
        QVERIFY(enter(bcd, 0, digits));
        QCOMPARE(fieldText(bcd, 0), digits);
        QVERIFY(bcd.InputLabel[0].TextHeight() <= bcd.InputLabel[0].Height());
    }
}

// A data row can hold a form name but not a window type, so the table carries the name and the
// test body turns it back into a type.
void TestNumberBaseCalculators::changeWithoutDialogKeepsTheNumber_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("ones complement") << TB_Complement::formName() << 0 << QStringList{"-87"};
    QTest::newRow("BCD") << TB_DecimaltoBCD::formName() << 0 << QStringList{"1234"};
    QTest::newRow("decimal to binary") << TB_DecimaltoBCD::formName() << 1 << QStringList{"12.625"};
    QTest::newRow("binary to decimal") << TB_DecimaltoBCD::formName() << 2 << QStringList{"1011.1"};
    QTest::newRow("decimal to hex") << TB_HextoDec::formName() << 0 << QStringList{"255"};
    QTest::newRow("hex to decimal") << TB_HextoDec::formName() << 1 << QStringList{"FF.8"};
    QTest::newRow("octal to decimal") << TB_HextoDec::formName() << 3 << QStringList{"777"};
    // Two entries, for the first and the second number. The Change is raised on the first field
    // while the second keeps its 10.
    QTest::newRow("binary sum") << TB_Binadd::formName() << 0 << QStringList{"23", "10"};
}

// Picks the template by the name in the row. The last branch has no test of its own and takes
// whatever matched nothing before it, so a row for another window needs its own branch or it would
// run against TB_Binadd.
void TestNumberBaseCalculators::changeWithoutDialogKeepsTheNumber() {
    QFETCH(QString, window);
    QFETCH(int, option);
    QFETCH(QStringList, keys);
    if (window == TB_Complement::formName())
        checkChangeWithoutDialog<TB_Complement>(option, keys);
    else if (window == TB_DecimaltoBCD::formName())
        checkChangeWithoutDialog<TB_DecimaltoBCD>(option, keys);
    else if (window == TB_HextoDec::formName())
        checkChangeWithoutDialog<TB_HextoDec>(option, keys);
    else
        checkChangeWithoutDialog<TB_Binadd>(option, keys);
}

// One block per window, so that a window and its fixture are gone before the next one opens. The
// pictures are written and not compared: the check is that each could be saved.
void TestNumberBaseCalculators::screenshots() {
    {
        korvane::test::CalculatorFixture<TB_DecimaltoBCD> bcd;
        saveEveryOption(bcd);
    }
    {
        korvane::test::CalculatorFixture<TB_HextoDec> hex;
        saveEveryOption(hex);
    }
    {
        korvane::test::CalculatorFixture<TB_Binadd> binary;
        saveEveryOption(binary);
    }
    {
        korvane::test::CalculatorFixture<TB_Complement> complement;
        saveEveryOption(complement);
    }
}

// These tests show real windows, so they start through the project's own main macro and not
// through the one without a GUI that the table tests use.
KORVANE_TEST_MAIN(TestNumberBaseCalculators)
#include "tst_number_base_calculators.moc"
