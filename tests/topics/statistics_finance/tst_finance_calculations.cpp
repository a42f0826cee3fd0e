// The personal finance sums and worked lines: the defaults' figures, zero sums shown as
// £0.00, hours and rates worked as shown, and income tax with the band as a threshold.
#include "topics/statistics_finance/finance_calculations.h"

#include <QTest>

class TestFinanceCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void moneyTexts_data();
    void moneyTexts();
    void wageLines_data();
    void wageLines();
    void overtimeHoursAreWorkedAsShown();
    void vatAndHirePurchase();
    void creditBelowCashGivesNegativeSaving();
    void interestAndCurrency();
    void incomeTax_data();
    void incomeTax();
};

void TestFinanceCalculations::moneyTexts_data() {
    QTest::addColumn<double>("pounds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "£0.00";
    QTest::newRow("pence") << 0.05 << "£0.05";
    QTest::newRow("pounds") << 17500.0 << "£17500.00";
    // A sum owed: the minus before the pound sign.
    QTest::newRow("owed") << -3.0 << "-£3.00";
    QTest::newRow("owed pence") << -541.666 << "-£541.67";
    QTest::newRow("pence rounded once") << 2256.2949 << "£2256.29";
    QTest::newRow("huge") << 6.75e35 << "£6.75E+35";
    // Held in double: a Single would show £123456.80.
    QTest::newRow("six figures and pence") << 123456.78 << "£123456.78";
    QTest::newRow("seven figures and pence") << 9999999.99 << "£9999999.99";
    // A half penny rounds up, as on a calculator, though a double holds 2115.425 just below it.
    QTest::newRow("a half penny") << 9197.5 / 100 * 23 << "£2115.43";
}

void TestFinanceCalculations::moneyTexts() {
    QFETCH(double, pounds);
    QFETCH(QString, text);
    QCOMPARE(financeMoney(pounds), text);
}

void TestFinanceCalculations::wageLines_data() {
    QTest::addColumn<FinanceWageInputs>("inputs");
    QTest::addColumn<QStringList>("lines");
    const FinanceWageInputs defaults;
    QTest::newRow("defaults") << defaults
                              << QStringList{
                                     " = £1458.33",
                                     "Net monthly income = 1458.33 - 230.67 = £1227.66",
                                     "Normal weekly wage = 37.50 × £5.90 = £221.25",
                                     "Overtime pay at standard rate = 1.50 × 7 × £5.90 = £61.95",
                                     "Overtime pay at higher rate = 2 × 5 × £5.90 = £59.00",
                                     "Total wage for week = 221.25 + 61.95 + 59 = £342.20"};
    FinanceWageInputs noOvertime = defaults;
    noOvertime.standardOvertimeHours = 0;
    noOvertime.higherOvertimeHours = 0;
    QTest::newRow("no overtime") << noOvertime
                                 << QStringList{
                                        " = £1458.33",
                                        "Net monthly income = 1458.33 - 230.67 = £1227.66",
                                        "Normal weekly wage = 37.50 × £5.90 = £221.25",
                                        "Overtime pay at standard rate = 1.50 × 0 × £5.90 = £0.00",
                                        "Overtime pay at higher rate = 2 × 0 × £5.90 = £0.00",
                                        "Total wage for week = 221.25 + 0 + 0 = £221.25"};
    // An overtime rate typed with four decimals is worked and shown as typed: 0.32 × 7 × £5.90
    // would be £13.22.
    FinanceWageInputs fineRate = defaults;
    fineRate.standardOvertimeRate = 0.3218;
    QTest::newRow("an overtime rate of ten-thousandths")
        << fineRate
        << QStringList{" = £1458.33",
                       "Net monthly income = 1458.33 - 230.67 = £1227.66",
                       "Normal weekly wage = 37.50 × £5.90 = £221.25",
                       "Overtime pay at standard rate = 0.3218 × 7 × £5.90 = £13.29",
                       "Overtime pay at higher rate = 2 × 5 × £5.90 = £59.00",
                       "Total wage for week = 221.25 + 13.29 + 59 = £293.54"};
    // An hourly rate below a penny is carried with the figures of the pay it gives: 37.50 ×
    // £0.00 is no £0.04. One typed with more figures than pence is worked as typed.
    FinanceWageInputs tenthOfAPenny = defaults;
    tenthOfAPenny.hourlyRate = 0.001;
    QTest::newRow("an hourly rate under a penny")
        << tenthOfAPenny
        << QStringList{" = £1458.33",
                       "Net monthly income = 1458.33 - 230.67 = £1227.66",
                       "Normal weekly wage = 37.50 × £0.001 = £0.04",
                       "Overtime pay at standard rate = 1.50 × 7 × £0.001 = £0.01",
                       "Overtime pay at higher rate = 2 × 5 × £0.001 = £0.01",
                       "Total wage for week = 0.04 + 0.01 + 0.01 = £0.06"};
    FinanceWageInputs fineHourlyRate = defaults;
    fineHourlyRate.hourlyRate = 5.123;
    QTest::newRow("an hourly rate of tenths of a penny")
        << fineHourlyRate
        << QStringList{" = £1458.33",
                       "Net monthly income = 1458.33 - 230.67 = £1227.66",
                       "Normal weekly wage = 37.50 × £5.123 = £192.11",
                       "Overtime pay at standard rate = 1.50 × 7 × £5.123 = £53.79",
                       "Overtime pay at higher rate = 2 × 5 × £5.123 = £51.23",
                       "Total wage for week = 192.11 + 53.79 + 51.23 = £297.13"};
    // A round rate that pounds and pence show as it is keeps its money form.
    FinanceWageInputs hugeRate = defaults;
    hugeRate.hourlyRate = 1e11;
    QTest::newRow("a round huge hourly rate")
        << hugeRate
        << QStringList{" = £1458.33",
                       "Net monthly income = 1458.33 - 230.67 = £1227.66",
                       "Normal weekly wage = 37.50 × £100000000000.00 = £3750000000000.00",
                       "Overtime pay at standard rate = 1.50 × 7 × £100000000000.00 = "
                       "£1050000000000.00",
                       "Overtime pay at higher rate = 2 × 5 × £100000000000.00 = "
                       "£1000000000000.00",
                       "Total wage for week = 3750000000000 + 1050000000000 + 1000000000000 = "
                       "£5800000000000.00"};
    FinanceWageInputs noBasic = defaults;
    noBasic.basicHours = 0;
    noBasic.deductions = 2000;
    QTest::newRow("no basic hours, deductions above pay")
        << noBasic
        << QStringList{" = £1458.33",
                       "Net monthly income = 1458.33 - 2000 = -£541.67",
                       "Normal weekly wage = 0 × £5.90 = £0.00",
                       "Overtime pay at standard rate = 1.50 × 7 × £5.90 = £61.95",
                       "Overtime pay at higher rate = 2 × 5 × £5.90 = £59.00",
                       "Total wage for week = 0 + 61.95 + 59 = £120.95"};
}

void TestFinanceCalculations::wageLines() {
    QFETCH(FinanceWageInputs, inputs);
    QFETCH(QStringList, lines);
    const std::vector<WorkedLine> worked = financeWageLines(inputs);
    QCOMPARE(worked.size(), std::size_t(6));
    QCOMPARE(worked[0].label, QStringLiteral("Gross monthly income"));
    QCOMPARE(worked[0].numerator, QString::number(inputs.annualSalary));
    for (int k = 0; k < lines.size(); ++k)
        QCOMPARE(worked[static_cast<std::size_t>(k)].text, lines[k]);
}

// The overtime hours are worked as typed, and the lines print the figures typed, as the fields
// and the picture do: 1.50 × 7.004 × £5.90 is £61.99.
void TestFinanceCalculations::overtimeHoursAreWorkedAsShown() {
    FinanceWageInputs in;
    in.standardOvertimeHours = 7.004;
    in.higherOvertimeHours = 4.996;
    const FinanceWages w = financeWages(in);
    QCOMPARE(financeMoney(w.standardOvertime), QStringLiteral("£61.99"));
    QCOMPARE(financeMoney(w.higherOvertime), QStringLiteral("£58.95"));
    const std::vector<WorkedLine> lines = financeWageLines(in);
    QCOMPARE(lines[3].text, QStringLiteral("Overtime pay at standard rate = 1.50 × 7.004 × £5.90 = "
                                           "£61.99"));
    QCOMPARE(financeRate(4.996), QStringLiteral("4.996"));
    // An entry of sums of money below a penny is worked and shown as typed.
    QCOMPARE(financeMoneyEntry(0.999), QStringLiteral("£0.999"));
    QCOMPARE(financeMoneyEntry(1475), QStringLiteral("£1475.00"));
    QCOMPARE(financeHirePurchaseLines({.monthlyRepayment = 0.001})[1].text,
             QStringLiteral("Total of repayments = 24 × 0.001 = £0.02"));
}

void TestFinanceCalculations::vatAndHirePurchase() {
    const std::vector<WorkedLine> vat = financeVatLines(125.3, 17.5);
    QCOMPARE(vat[0].numerator, QStringLiteral("125.30"));
    QCOMPARE(vat[0].text, QStringLiteral("× 17.50 = £21.93"));
    QCOMPARE(vat[1].text, QStringLiteral("Total cost = 125.30 + 21.93 = £147.23"));

    const std::vector<WorkedLine> hp = financeHirePurchaseLines({});
    QCOMPARE(hp[0].text, QStringLiteral("× 12.50 = £184.38"));
    QCOMPARE(hp[1].text, QStringLiteral("Total of repayments = 24 × 86.33 = £2071.92"));
    // The deposit of 184.375 is worked on as the £184.38 it prints.
    QCOMPARE(hp[2].text, QStringLiteral("Credit price = 184.38 + 2071.92 = £2256.30"));
    QCOMPARE(hp[3].text, QStringLiteral("Saving for cash payment = 2256.30 - 1475 = £781.30"));
    const std::vector<WorkedLine> owed = financeHirePurchaseLines({.monthlyRepayment = 30});
    QCOMPARE(owed[3].text, QStringLiteral("Saving for cash payment = 904.38 - 1475 = -£570.62"));
    // A deposit percentage typed with three decimals is printed with them.
    const std::vector<WorkedLine> fine = financeHirePurchaseLines({.depositPercent = 0.999});
    QCOMPARE(fine[0].text, QStringLiteral("× 0.999 = £14.74"));
    // The VAT is added as printed: 103.80 + 18.16, never the 121.97 of the unrounded VAT.
    QCOMPARE(financeVatLines(103.8, 17.5)[1].text,
             QStringLiteral("Total cost = 103.80 + 18.17 = £121.97"));

    // Six and seven figures with pence, each shown as typed and each line to the penny.
    const std::vector<WorkedLine> sixFigures = financeVatLines(123456.78, 17.5);
    QCOMPARE(sixFigures[0].numerator, QStringLiteral("123456.78"));
    QCOMPARE(sixFigures[1].text, QStringLiteral("Total cost = 123456.78 + 21604.94 = £145061.72"));
    const std::vector<WorkedLine> sevenFigures =
        financeHirePurchaseLines({.cashPrice = 9999999.99, .depositPercent = 12.5});
    QCOMPARE(sevenFigures[0].text, QStringLiteral("× 12.50 = £1250000.00"));
    QCOMPARE(sevenFigures[2].text,
             QStringLiteral("Credit price = 1250000 + 2071.92 = £1252071.92"));
    QCOMPARE(financeMoneyEntry(123456.78), QStringLiteral("£123456.78"));

    const FinanceVat nothing = financeVat(0, 17.5);
    QCOMPARE(financeMoney(nothing.total), QStringLiteral("£0.00"));
}

void TestFinanceCalculations::creditBelowCashGivesNegativeSaving() {
    const FinanceHirePurchase h = financeHirePurchase({.months = 10});
    QVERIFY(h.cashSaving < 0);
    QVERIFY(financeMoney(h.cashSaving).startsWith(QStringLiteral("-£")));
}

void TestFinanceCalculations::interestAndCurrency() {
    const std::vector<WorkedLine> interest = financeSimpleInterestLines(15000, 4.5, 8);
    QCOMPARE(interest[0].numerator, QStringLiteral("15000 × 4.50 × 8"));
    QCOMPARE(interest[0].text, QStringLiteral(" = £5400.00"));
    QCOMPARE(interest[1].text, QStringLiteral("End of year 8. = 15000 + 5400 = £20400.00"));
    // A rate typed with three decimals is the one the interest is worked from.
    QCOMPARE(financeSimpleInterestLines(15000, 7.212, 8)[0].numerator,
             QStringLiteral("15000 × 7.212 × 8"));

    QCOMPARE(financeCurrencyLine(250, 1.6).text, QStringLiteral("US Dollars = 250 × 1.60 = $400"));
    const WorkedLine check = financeCurrencyCheck(250, 1.6);
    QCOMPARE(check.numerator, QStringLiteral("$400"));
    QCOMPARE(check.denominator, QStringLiteral("1.60"));
    QCOMPARE(check.text, QStringLiteral(" = £250.00"));
    // A rate typed with four decimals is the one the dollars come from, and reads so: 250 ×
    // 0.54 would be $135.00.
    QCOMPARE(financeCurrencyLine(250, 0.5419).text,
             QStringLiteral("US Dollars = 250 × 0.5419 = $135.48"));
    QCOMPARE(financeCurrencyCheck(250, 0.5419).denominator, QStringLiteral("0.5419"));
    // The check divides back to the pounds converted: the $135.48 shown to the cent would give
    // £250.01, so the dollars are carried with the figures that do.
    QCOMPARE(financeCurrencyCheck(250, 0.5419).numerator, QStringLiteral("$135.475"));
    QCOMPARE(financeCurrencyCheck(250, 0.5419).text, QStringLiteral(" = £250.00"));
    // A rate reads with the figures it is worked with, in its field and its picture.
    QCOMPARE(financeRate(12.5), QStringLiteral("12.50"));
    QCOMPARE(financeRate(1.2734), QStringLiteral("1.2734"));
    QCOMPARE(financeRate(0.999), QStringLiteral("0.999"));
    // A negative period is worked as its figure, not dropped.
    QCOMPARE(financeSimpleInterest(15000, 4.5, -1).interest, -675.0);
    // Interest on a large principal keeps its pence, worked from the rate as printed: the sum of
    // the printed principal and interest is the printed amount.
    const std::vector<WorkedLine> large = financeSimpleInterestLines(419900, 6.948, 100);
    QCOMPARE(large[0].text, QStringLiteral(" = £2917465.20"));
    QCOMPARE(large[1].text, QStringLiteral("End of year 100. = 419900 + 2917465.20 = £3337365.20"));
    QCOMPARE(financeSimpleInterestLines(10000000, 6.948, 100)[1].text,
             QStringLiteral("End of year 100. = 10000000 + 69480000 = £79480000.00"));
    QCOMPARE(financeCurrencyLine(0, 1.6).text, QStringLiteral("US Dollars = 0 × 1.60 = $0"));
}

namespace {

// A worked line as one text: "label = numerator / denominator text", or its text alone.
QString flat(const WorkedLine& line) {
    if (line.label.isEmpty())
        return line.text;
    return line.label + QStringLiteral(" = ") + line.numerator + QStringLiteral(" / ") +
           line.denominator + QStringLiteral(" ") + line.text;
}

} // namespace

void TestFinanceCalculations::incomeTax_data() {
    QTest::addColumn<FinanceTaxInputs>("inputs");
    QTest::addColumn<QString>("payable");
    QTest::addColumn<QStringList>("lines"); // taxable income, lower rate, higher rate
    const FinanceTaxInputs defaults;
    QTest::newRow("defaults") << defaults << "£3099.36"
                              << QStringList{"Taxable income = 14400 - 4768 = £9632.00",
                                             "Tax @ 23% = 9200 - 4768 / 100 × 23 = £1019.36",
                                             "Tax @ 40% = 14400 - 9200 / 100 × 40 = £2080.00"};
    FinanceTaxInputs belowBand = defaults;
    belowBand.monthlyIncome = 500; // 6000 a year, under the band
    QTest::newRow("income under the band")
        << belowBand << "£283.36"
        << QStringList{"Taxable income = 6000 - 4768 = £1232.00",
                       "Tax @ 23% = 6000 - 4768 / 100 × 23 = £283.36",
                       "Tax @ 40% = £0.00: no income above the band"};
    FinanceTaxInputs allowanceAboveBand = defaults;
    allowanceAboveBand.allowance = 10000;
    QTest::newRow("allowance above the band: only the taxable 4400 at 40%")
        << allowanceAboveBand << "£1760.00"
        << QStringList{"Taxable income = 14400 - 10000 = £4400.00",
                       "Tax @ 23% = £0.00: the allowance covers the band",
                       "Tax @ 40% = 14400 - 10000 / 100 × 40 = £1760.00"};
    FinanceTaxInputs belowAllowance = defaults;
    belowAllowance.monthlyIncome = 300; // 3600 a year, under the allowance
    QTest::newRow("income under the allowance")
        << belowAllowance << "£0.00"
        << QStringList{"Taxable income = £0.00: the allowance covers the income",
                       "Tax @ 23% = £0.00: the allowance covers the income",
                       "Tax @ 40% = £0.00: no income above the band"};
    FinanceTaxInputs aboveBandUnderAllowance = defaults;
    aboveBandUnderAllowance.monthlyIncome = 800; // 9600 a year
    aboveBandUnderAllowance.allowance = 12000;
    QTest::newRow("above the band but under the allowance")
        << aboveBandUnderAllowance << "£0.00"
        << QStringList{"Taxable income = £0.00: the allowance covers the income",
                       "Tax @ 23% = £0.00: the allowance covers the income",
                       "Tax @ 40% = £0.00: the allowance covers the income"};
    // The payable is the two taxes as printed: 2115.43 + 2080, the half penny of 2115.425
    // rounded up as a calculator rounds it. A rate typed with three decimals is printed with
    // them.
    FinanceTaxInputs smallAllowance = defaults;
    smallAllowance.allowance = 2.5;
    QTest::newRow("taxes added in pence")
        << smallAllowance << "£4195.43"
        << QStringList{"Taxable income = 14400 - 2.50 = £14397.50",
                       "Tax @ 23% = 9200 - 2.50 / 100 × 23 = £2115.43",
                       "Tax @ 40% = 14400 - 9200 / 100 × 40 = £2080.00"};
    FinanceTaxInputs fineRate = defaults;
    fineRate.lowerRate = 7.965;
    QTest::newRow("a lower rate of thousandths")
        << fineRate << "£2433.01"
        << QStringList{"Taxable income = 14400 - 4768 = £9632.00",
                       "Tax @ 7.965% = 9200 - 4768 / 100 × 7.965 = £353.01",
                       "Tax @ 40% = 14400 - 9200 / 100 × 40 = £2080.00"};
    // Seven figures a month with pence: every line to the penny.
    FinanceTaxInputs large = defaults;
    large.monthlyIncome = 999999.99;
    QTest::newRow("a seven-figure monthly income")
        << large << "£4797339.31"
        << QStringList{"Taxable income = 11999999.88 - 4768 = £11995231.88",
                       "Tax @ 23% = 9200 - 4768 / 100 × 23 = £1019.36",
                       "Tax @ 40% = 11999999.88 - 9200 / 100 × 40 = £4796319.95"};
    FinanceTaxInputs noIncome = defaults;
    noIncome.monthlyIncome = 0;
    QTest::newRow("no income") << noIncome << "£0.00"
                               << QStringList{"Taxable income = £0.00: the allowance covers the "
                                              "income",
                                              "Tax @ 23% = £0.00: the allowance covers the income",
                                              "Tax @ 40% = £0.00: no income above the band"};
}

// No band taxes more than the taxable income, none less than nothing, and no line shows a
// difference that contradicts its result.
void TestFinanceCalculations::incomeTax() {
    QFETCH(FinanceTaxInputs, inputs);
    QFETCH(QString, payable);
    QFETCH(QStringList, lines);
    const FinanceTax tax = financeIncomeTax(inputs);
    QCOMPARE(financeMoney(tax.payable), payable);
    QVERIFY(tax.taxableIncome >= 0);
    QVERIFY(tax.lowerAmount >= 0 && tax.higherAmount >= 0);
    QCOMPARE(tax.lowerAmount + tax.higherAmount, tax.taxableIncome);
    const std::vector<WorkedLine> worked = financeIncomeTaxLines(inputs);
    QCOMPARE((QStringList{flat(worked[1]), flat(worked[2]), flat(worked[3])}), lines);
    QCOMPARE(worked[4].text, QStringLiteral("Tax payable per annum = ") +
                                 financeOperand(tax.lowerTax) + QStringLiteral(" + ") +
                                 financeOperand(tax.higherTax) + QStringLiteral(" = ") + payable);
}

QTEST_APPLESS_MAIN(TestFinanceCalculations)
#include "tst_finance_calculations.moc"
