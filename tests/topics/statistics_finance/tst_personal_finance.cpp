// The personal finance window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields, pairs, results and toolbar, percentages held to 100, sums of
// nothing shown as £0.00, defaults restored by choosing a sub-topic again, and screenshots.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/statistics_finance/PersonalFinance.h"

#include <QTest>

namespace {

// The positions must stay consecutive: screenshots() reaches the six sub-topics as WagesPosition +
// 0 to WagesPosition + 5, and the currency row of subTopicResults_data() is InterestPosition + 1,
// which is 541.
constexpr int WagesPosition = 537; // sub-topic 0; the others follow
constexpr int VatPosition = 538;
constexpr int HirePurchasePosition = 539;
constexpr int InterestPosition = 540;
constexpr int CurrencyPosition = 541;
constexpr int IncomeTaxPosition = 542;
// The whole mask is compared, so a button too many fails as surely as one missing.
constexpr int ToolbarPrintCopyNotesCalcs = PrintBit | CopyBit | NotesBit | CalcsBit;

using Fixture = korvane::test::TopicFixture<PersonalFinance>;

// Each expected text must equal one whole drawn text, not a part of it; the order and any further
// texts are ignored. A failed QVERIFY2 returns from this helper alone, so the calling test is
// marked failed but runs on to its next line.
void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

} // namespace

// Each test function builds its own Fixture and opens the position it needs, so none relies on
// values typed by another. Qt Test pairs a function with its rows by the _data suffix, so the
// order of the two declarations does not matter.
class TestPersonalFinance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void percentagesAreHeldTo100_data();
    void percentagesAreHeldTo100();
    void sumsOfNothingShowPounds();
    void moneyIsHeldToTenMillion_data();
    void sumsKeepEveryPenny_data();
    void sumsKeepEveryPenny();
    void moneyIsHeldToTenMillion();
    void exchangeRateOfNothingIsRefused();
    void deductionsEnteredAsPlainNumber();
    void taxFormulasNameWhatIsTaxed();
    void countsBelowZeroAreHeldToZero_data();
    void countsBelowZeroAreHeldToZero();
    void choosingAgainRestoresDefaults();
    void pairsStandSideBySide();
    void screenshots();
};

// The fields column gives the captions in pair order, and its length is also the number of pairs
// that must be visible. The picture and calcs columns hold only the texts to look for, not
// everything drawn.
void TestPersonalFinance::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // 17500 / 12 is 1458.33, less 230.67 is 1227.66. The week is 37.50 × 5.90 = 221.25, plus 1.50
    // × 7 × 5.90 = 61.95, plus 2 × 5 × 5.90 = 59. The hours come before their rate in the fields:
    // 7 then 1.50, 5 then 2. The total and its label are drawn as two texts, so they are listed
    // apart.
    QTest::newRow("wages")
        << WagesPosition
        << QStringList{"£17500.00", "£230.67", "37.50", "£5.90", "7", "1.50", "5", "2"}
        << QStringList{"Annual Salary = £17500.00",
                       "= £1458.33",
                       "Net monthly income = Gross monthly Income - deductions = £1227.66",
                       "Normal weekly wage = basic Hours × normal hourly rate = £221.25",
                       "Overtime at std. rate = standard overtime rate × hours × normal hourly "
                       "rate = £61.95",
                       "Overtime at higher rate = higher overtime rate × hours × normal hourly "
                       "rate = £59.00",
                       "£342.20",
                       "Total wage for week ="}
        << QStringList{"Net monthly income = 1458.33 - 230.67 = £1227.66",
                       "Total wage for week = 221.25 + 61.95 + 59 = £342.20"};
    // 17.5% of 125.30 is 21.9275, shown as 21.93, and the total is built from that rounded figure.
    QTest::newRow("vat") << VatPosition << QStringList{"£125.30", "17.50"}
                         << QStringList{"VAT is charged at 17.50%", "VAT = £21.93",
                                        "Total cost = Cost of product or service + VAT = £147.23"}
                         << QStringList{"Total cost = 125.30 + 21.93 = £147.23"};
    // The deposit, 12.5% of 1475, is 184.375 and goes on as 184.38. With 24 × 86.33 = 2071.92 it
    // makes 2256.30, which is 781.30 above the cash price.
    QTest::newRow("hire purchase")
        << HirePurchasePosition << QStringList{"£1475.00", "12.50", "£86.33", "24"}
        << QStringList{"× percentage deposit = £184.38",
                       "Total of repayments = No. months × repayment = £2071.92",
                       "Credit price = deposit + total of repayments = £2256.30",
                       "Saving for cash payment = credit price - cash price = £781.30"}
        << QStringList{"Credit price = 184.38 + 2071.92 = £2256.30"};
    // 15000 × 4.5 × 8 / 100 is 5400. The number of years is part of the text "End of year 8.", so
    // that line changes with the entry too.
    QTest::newRow("interest") << InterestPosition << QStringList{"£15000.00", "4.50", "8"}
                              << QStringList{"= £5400.00",
                                             "End of year 8. = principal + simple interest = "
                                             "£20400.00"}
                              << QStringList{"End of year 8. = 15000 + 5400 = £20400.00"};
    // Whole dollars are shown without cents, unlike pounds. The lone "$400" is the top of the
    // check back to sterling, where 400 / 1.60 gives 250.
    QTest::newRow("currency") << InterestPosition + 1 << QStringList{"£250.00", "1.60"}
                              << QStringList{"US Dollars = Sterling × exchange rate = $400", "$400",
                                             "= £250.00"}
                              << QStringList{"US Dollars = 250 × 1.60 = $400"};
    // Of 14400 a year, the lower rate takes 9200 - 4768 = 4432 at 23%, or 1019.36, and the higher
    // rate 14400 - 9200 = 5200 at 40%, or 2080. The differences stand as texts of their own in the
    // calculations because they are the tops of fractions.
    QTest::newRow("income tax")
        << IncomeTaxPosition << QStringList{"£1200.00", "£4768.00", "23", "£9200.00", "40"}
        << QStringList{"Annual income = monthly income × 12 = £14400.00",
                       "Taxable income = annual income - personal allowance = £9632.00",
                       "annual income - lower tax band",
                       "× lower tax rate = £1019.36",
                       "× Higher tax rate = £2080.00",
                       "Tax payable per annum = tax @ 23% + tax @ 40% = £3099.36"}
        << QStringList{"14400 - 9200", "9200 - 4768",
                       "Tax payable per annum = 1019.36 + 2080 = £3099.36"};
}

void TestPersonalFinance::subTopicResults() {
    QFETCH(int, position);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PersonalFinance& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[PersonalFinance::FormNumber], ToolbarPrintCopyNotesCalcs);
    // All eight pairs are checked, so one left showing beyond the sub-topic's own fields fails:
    // VAT has two fields, so pairs 2 to 7 must be hidden. Captions are compared only inside the
    // list, as fields[i] past its end is out of range.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
}

// Each row types 150 into one percentage and names a calculation line that comes out so only if
// 100 was worked with.
void TestPersonalFinance::percentagesAreHeldTo100_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    // At 100% the VAT equals the cost: 125.30 + 125.30. Had 150 been used, the VAT would be
    // 187.95.
    QTest::newRow("vat rate") << VatPosition << 1 << "Total cost = 125.30 + 125.30 = £250.60";
    QTest::newRow("deposit") << HirePurchasePosition << 1
                             << "Credit price = 1475 + 2071.92 = £3546.92";
    // 15000 × 100 × 8 / 100 is 120000 of interest.
    QTest::newRow("interest rate")
        << InterestPosition << 1 << "End of year 8. = 15000 + 120000 = £135000.00";
    // The 4432 between allowance and band is taxed whole, and the higher tax stays at its default
    // 2080.
    QTest::newRow("lower tax rate")
        << IncomeTaxPosition << 2 << "Tax payable per annum = 4432 + 2080 = £6512.00";
    // The 5200 above the band is taxed whole, and the lower tax stays at its default 1019.36.
    QTest::newRow("higher tax rate")
        << IncomeTaxPosition << 4 << "Tax payable per annum = 1019.36 + 5200 = £6219.36";
}

void TestPersonalFinance::percentagesAreHeldTo100() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, shown);
    Fixture fixture;
    PersonalFinance& window = fixture.openPosition(position);
    vb::test::MessageBoxResponder boxes;
    // The message is queued before the value is typed, so that the responder knows of it when the
    // box comes up.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to 100"));
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("150")));
    vb::test::runPendingEvents();
    // Without this a value cut to 100 with no message would still pass the checks below.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), QStringLiteral("100"));
    // The caption alone would not show that the sums use the held value; the calculation line
    // does.
    verifyShows(*window.Calcbox, {shown});
}

// A sum of money, an hour count or a rate too large for pounds and pence is held to its most
// with the range message, so that no sum on the page is written in exponent form (a salary of
// 99999999999999999999 showed £8.333333E+18 a month).
void TestPersonalFinance::moneyIsHeldToTenMillion_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("most");
    QTest::newRow("salary") << WagesPosition << 0 << "£10000000.00";
    // The deductions message gives the limit as a plain number, without pound sign or pence, since
    // that is how the value is entered. The field itself still reads as money.
    QTest::newRow("deductions") << WagesPosition << 1 << "10000000";
    QTest::newRow("basic hours") << WagesPosition << 2 << "10000";
    QTest::newRow("hourly rate") << WagesPosition << 3 << "£10000000.00";
    QTest::newRow("overtime rate") << WagesPosition << 5 << "10000";
    QTest::newRow("product cost") << VatPosition << 0 << "£10000000.00";
    QTest::newRow("cash price") << HirePurchasePosition << 0 << "£10000000.00";
    // The counts and rates have limits of their own, far below that of money: 600 months, 100
    // years, 1000 dollars to the pound, 10000 hours.
    QTest::newRow("months") << HirePurchasePosition << 3 << "600";
    QTest::newRow("years") << InterestPosition << 2 << "100";
    QTest::newRow("exchange rate") << CurrencyPosition << 1 << "1000";
    QTest::newRow("principal") << InterestPosition << 0 << "£10000000.00";
    QTest::newRow("sterling") << CurrencyPosition << 0 << "£10000000.00";
    QTest::newRow("income") << IncomeTaxPosition << 0 << "£10000000.00";
}

void TestPersonalFinance::moneyIsHeldToTenMillion() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, most);
    Fixture fixture;
    PersonalFinance& window = fixture.openPosition(position);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to ") +
                            most);
    // Twenty nines lie above every limit in the rows, so one entry serves them all.
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("99999999999999999999")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The limit is looked for inside the caption, not compared with it: the message for deductions
    // says 10000000 where the field shows £10000000.00.
    QVERIFY2(window.InputLabel[index].Caption().contains(most),
             qPrintable(window.InputLabel[index].Caption()));
    // Both boxes are searched, as a field held to its limit can still give larger results: ten
    // million pounds an hour for 37.50 hours is 375000000.
    for (const QString& text : printedTexts(*window.Picture1) + printedTexts(*window.Calcbox))
        QVERIFY2(!text.contains(QStringLiteral("E+")), qPrintable(text));
}

// A sum of six or seven figures with pence is shown as typed, and every line worked from it holds
// to the penny: a Single showed £123456.78 as £123456.80, and its VAT total £145061.70.
void TestPersonalFinance::sumsKeepEveryPenny_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("calc");
    // 1234567.89 / 12 is 102880.6575, which goes on as 102880.66; less 230.67 it leaves 102649.99.
    QTest::newRow("salary") << WagesPosition << "1234567.89"
                            << "£1234567.89"
                            << "Net monthly income = 102880.66 - 230.67 = £102649.99";
    // 17.5% of 123456.78 is 21604.9365, so 21604.94 is added.
    QTest::newRow("product cost") << VatPosition << "123456.78"
                                  << "£123456.78"
                                  << "Total cost = 123456.78 + 21604.94 = £145061.72";
    // The price is a penny under the ten million limit, so no range message is due. The deposit of
    // 1249999.99875 rounds to 1250000 and prints without pence, as a whole operand does.
    QTest::newRow("cash price") << HirePurchasePosition << "9999999.99"
                                << "£9999999.99"
                                << "Credit price = 1250000 + 2071.92 = £1252071.92";
    // 123456.78 × 1.60 is 197530.848, shown to the cent.
    QTest::newRow("sterling") << CurrencyPosition << "123456.78"
                              << "£123456.78"
                              << "US Dollars = 123456.78 × 1.60 = $197530.85";
    // The field holds the monthly figure, the line the annual one: 999999.99 × 12 = 11999999.88.
    QTest::newRow("income") << IncomeTaxPosition << "999999.99"
                            << "£999999.99"
                            << "Taxable income = 11999999.88 - 4768 = £11995231.88";
}

void TestPersonalFinance::sumsKeepEveryPenny() {
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, calc);
    Fixture fixture;
    PersonalFinance& window = fixture.openPosition(position);
    // Field 0 is the main sum of money in each of these sub-topics; the other fields keep their
    // defaults, on which the expected lines depend.
    QVERIFY(vb::test::enterValue(window, 0, typed));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), field);
    verifyShows(*window.Calcbox, {calc});
}

// A sum of exactly nothing reads £0.00 in its field and in every result: no line ends " = ".
void TestPersonalFinance::sumsOfNothingShowPounds() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PersonalFinance& window = fixture.openPosition(WagesPosition);
    // Field 2 is the basic hours. The overtime is left alone, so the total falls to 61.95 + 59 =
    // 120.95 and not to nothing.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1,
                {"Normal weekly wage = basic Hours × normal hourly rate = £0.00"});
    verifyShows(*window.Calcbox, {"Normal weekly wage = 0 × £5.90 = £0.00",
                                  "Total wage for week = 0 + 61.95 + 59 = £120.95"});

    // The test goes on with the reference taken for wages, so it needs openPosition to show VAT in
    // that same form.
    fixture.openPosition(VatPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("£0.00"));
    verifyShows(*window.Picture1, {"Cost of product or service = £0.00", "VAT = £0.00"});
    verifyShows(*window.Calcbox, {"Total cost = 0 + 0 = £0.00"});
    for (const QString& text : printedTexts(*window.Picture1) + printedTexts(*window.Calcbox))
        QVERIFY2(!text.endsWith(QStringLiteral(" = ")), qPrintable(text));
}

// A rate of nothing would be divided into in the check back to sterling: the least rate is a
// cent to the pound, and the check then gives back the sterling it started from.
void TestPersonalFinance::exchangeRateOfNothingIsRefused() {
    Fixture fixture;
    PersonalFinance& window = fixture.openPosition(CurrencyPosition);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input range limited."), vb::vbOK,
        QStringLiteral("Your input value is out of range and has been restricted to 0.01"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("0.01"));
    // 250 × 0.01 is 2.50, and 2.50 / 0.01 is 250 again. An amount that is not whole dollars has
    // its cents, where $400 has none.
    verifyShows(*window.Calcbox, {"US Dollars = 250 × 0.01 = $2.50"});
    verifyShows(*window.Picture1, {"$2.50"});
}

// The picture's formulas name the amounts the figures come from, and a rate that taxes
// nothing says why instead of showing a difference below nothing.
void TestPersonalFinance::taxFormulasNameWhatIsTaxed() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PersonalFinance& window = fixture.openPosition(IncomeTaxPosition);
    // An allowance of 10000 lies above the 9200 band, so nothing is left for the lower rate. The
    // higher rate must then start from the allowance, not the band: 14400 - 10000 = 4400, at 40%
    // 1760.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("10000")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1,
                {"Tax @ 23% = £0.00: the allowance covers the band",
                 "annual income - personal allowances", "× Higher tax rate = £1760.00"});
    verifyShows(*window.Calcbox, {"14400 - 10000", "Tax payable per annum = 0 + 1760 = £1760.00"});

    // With the allowance back at its default, 300 a month is 3600 a year, below both the allowance
    // and the band. The two lines checked then give different reasons for their £0.00.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("4768")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("300")));
    vb::test::runPendingEvents();
    verifyShows(*window.Picture1, {"Taxable income = £0.00: the allowance covers the income",
                                   "Tax @ 40% = £0.00: no income above the band"});
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("£-")));
}

// Deductions are a plain decimal entry, but read as money, as their default does; a rate keeps
// its two decimals; more deductions than income leave a sum owed, its minus before the "£".
void TestPersonalFinance::deductionsEnteredAsPlainNumber() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PersonalFinance& window = fixture.openPosition(WagesPosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2000")));
    // 1.5 is already the default rate, so the wage does not change; the entry shows that the
    // caption puts the second decimal back.
    QVERIFY(vb::test::enterValue(window, 5, QStringLiteral("1.5")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("£2000.00"));
    QCOMPARE(window.InputLabel[5].Caption(), QStringLiteral("1.50"));
    QCOMPARE(window.values.Deductions, 2000.0f);
    // 1458.33 - 2000 is -541.67: the result is shown as owed, not held to zero.
    verifyShows(*window.Calcbox, {"Net monthly income = 1458.33 - 2000 = -£541.67"});
    verifyShows(*window.Picture1,
                {"Net monthly income = Gross monthly Income - deductions = -£541.67"});
}

void TestPersonalFinance::countsBelowZeroAreHeldToZero_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::newRow("months") << HirePurchasePosition << 3 << "-12";
    // This entry is far below what a 64-bit integer can hold, so it must be held to 0 before any
    // conversion to a whole number could spoil it.
    QTest::newRow("years") << InterestPosition << 2 << "-1000000000000000000000000000000";
}

// A number of months or years below 0 is held to 0 with the range message; it is never made
// positive without a word.
void TestPersonalFinance::countsBelowZeroAreHeldToZero() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    Fixture fixture;
    PersonalFinance& window = fixture.openPosition(position);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input range limited."), vb::vbOK,
        QStringLiteral("Your input value is out of range and has been restricted to 0"));
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), QStringLiteral("0"));
    // The rows cover only these two sub-topics. A row for another position would read
    // InvestmentYears here, so it would need a case of its own.
    const float held = position == HirePurchasePosition ? window.values.RepaymentMonths
                                                        : window.values.InvestmentYears;
    // QCOMPARE allows floats a small relative difference, but against 0 that leaves no room, so
    // the value must be exactly nothing.
    QCOMPARE(held, 0.0f);
}

void TestPersonalFinance::choosingAgainRestoresDefaults() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    PersonalFinance& window = fixture.openPosition(HirePurchasePosition);
    // Ten months repay 863.30, which with the deposit of 184.38 makes 1047.68, below the cash
    // price of 1475. The saving turns to -£427.32, so the results too have left their defaults
    // before the sub-topic is chosen again.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("10")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.RepaymentMonths, 10.0f);
    verifyShows(*window.Picture1, {"No. of Monthly Repayments = 10"});
    QVERIFY(printedTexts(*window.Calcbox).join('|').contains(QStringLiteral("= -£")));
    // The same position is opened a second time with no other between, so the defaults must come
    // back even when the sub-topic has not changed.
    fixture.openPosition(HirePurchasePosition);
    QCOMPARE(window.values.RepaymentMonths, 24.0f);
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("24"));
}

// Eight pairs fit across the panel without overlapping.
void TestPersonalFinance::pairsStandSideBySide() {
    Fixture fixture;
    // Wages is the sub-topic that shows all eight pairs, so it is the one that fills the panel.
    PersonalFinance& window = fixture.openPosition(WagesPosition);
    // Each button is measured against the one to its left, hence the start at 1. The - 1 lets
    // neighbours share an edge one unit wide.
    for (int i = 1; i < 8; ++i)
        QVERIFY(window.SelectButton[i].Left() >=
                window.SelectButton[i - 1].Left() + window.SelectButton[i - 1].Width() - 1);
    // The last button's right edge is compared with the panel's width, so Left is taken as
    // measured from the panel's own left side.
    QVERIFY(window.SelectButton[7].Left() + window.SelectButton[7].Width() <=
            window.Panel3D1->Width());
}

void TestPersonalFinance::screenshots() {
    Fixture fixture;
    // The pictures are named by sub-topic, personal_finance_0 to personal_finance_5, not by
    // position, and the calculations are saved apart with _calcs added.
    for (int k = 0; k < 6; ++k) {
        PersonalFinance& window = fixture.openPosition(WagesPosition + k);
        const QString name = QStringLiteral("personal_finance_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// The moc file included after this holds the meta-object code that Q_OBJECT needs for a class
// declared in a .cpp; without it the test does not link.
KORVANE_TEST_MAIN(TestPersonalFinance)
#include "tst_personal_finance.moc"
