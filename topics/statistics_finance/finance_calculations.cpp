// The personal finance window's sums and worked lines.
#include "topics/statistics_finance/finance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/money_pence.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/format.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// A sum of money to the penny, as the page prints it and works on with it: each result is
// rounded to its pence, and the next step starts from those pence, so that a learner adding
// the printed deposit and repayments gets the printed credit price (184.38 + 2071.92 =
// 2256.30, not the 2256.29 of the half-penny deposit 184.375 carried unrounded).
double pence(double pounds) {
    // Every sum the page works out passes through here before it is stored, so the rounding rule
    // for the whole window sits in this one call.
    return RoundToPence(pounds);
}

// A number as typed, in the program's exponent form where it needs one (0.999, 123456.78,
// 1E-30).
QString typedNumber(double value) {
    // Fifteen significant figures give a typed decimal back without the binary tail a double
    // carries, and the g form drops trailing zeros. The capital letters turn Qt's 1e-30 into
    // 1E-30.
    return QString::number(value, 'g', 15).toUpper();
}

// Beyond this a sum of money is written in exponent form, as FormatMoney writes it.
constexpr double LargestPlainSum = 1e15;

// Pounds and pence, whole pounds without their ".00" (1458.33, 125.30, 2080).
QString penceOperand(double pounds) {
    // The caller passes a sum already rounded and with any minus taken off, so this text carries
    // no sign of its own.
    QString text = QString::number(pounds, 'f', 2);
    // Just a full ".00" goes: 2080.00 becomes 2080, while 125.30 keeps its last zero and still
    // reads as money.
    if (text.endsWith(QStringLiteral(".00")))
        text.chop(3);
    return text;
}

} // namespace

QString financeMoney(double pounds) {
    // Comparing with 0 also catches a negative zero, which would otherwise pass the sign test
    // below and could print a minus.
    if (pounds == 0)
        return QStringLiteral("£0.00");
    // A sum owed reads with its minus before the pound sign: -£541.67.
    if (pounds < 0)
        return u'-' + financeMoney(-pounds);
    // Written as "not less than" so that a value that is not a number, which fails every
    // comparison, goes to FormatMoney along with the sums from 1e15 up.
    if (!(pounds < LargestPlainSum))
        return FormatMoney(pounds);
    return u'£' + QString::number(pence(pounds), 'f', 2);
}

QString financeDecimal(double value) {
    return FormatDecimal(value, -1);
}

QString financeRate(double rate) {
    // The two-decimal text is read back and compared with the rate itself. 12.5 gives 12.50, which
    // reads as the same number and is kept; 0.9755 gives 0.98, which does not, so the figures
    // typed are shown instead.
    const QString decimals = financeDecimal(rate);
    if (ValueAsPrinted(decimals) == rate)
        return decimals;
    return typedNumber(rate);
}

QString financeOperand(double value) {
    // The size is taken without its sign, so large negative sums leave by this branch too, as does
    // a value that is not a number.
    if (!(std::fabs(value) < LargestPlainSum))
        return FormatValue(value, 0);
    const double rounded = pence(value);
    // The brackets keep two signs from meeting in a worked line: deductions of -50 read as
    // "1458.33 - (-50)". The test uses the rounded sum, so the sign belongs to the figure printed.
    if (rounded < 0)
        return QStringLiteral("(-") + penceOperand(-rounded) + u')';
    return penceOperand(rounded);
}

QString financeEntry(double value) {
    // An entry that rounding leaves alone is printed like a result, 17500 or 230.67. One with
    // finer figures, such as 0.999, would show as 1 and no longer match what was typed. Months and
    // years come through here too, so 2.5 years reads 2.50.
    if (pence(value) == value)
        return financeOperand(value);
    return typedNumber(value);
}

QString financeMoneyEntry(double pounds) {
    // The minus is taken off first so that it stands before the pound sign, and the call repeats
    // once with a positive sum.
    if (pounds < 0)
        return u'-' + financeMoneyEntry(-pounds);
    // 5.9 is a whole number of pence and shows as £5.90; 0.999 is not, and shows as £0.999.
    if (pence(pounds) == pounds)
        return financeMoney(pounds);
    return u'£' + typedNumber(pounds);
}

// ---- wages and salaries ----

FinanceWages financeWages(const FinanceWageInputs& in) {
    FinanceWages out;
    // The default salary gives 17500 / 12 = 1458.33, and the net line below starts from that
    // rounded figure: 1458.33 - 230.67 = 1227.66. Deductions larger than the income leave a
    // negative net sum, which is printed with its minus.
    out.grossMonthly = pence(in.annualSalary / 12);
    out.netMonthly = pence(out.grossMonthly - in.deductions);
    out.normalWeekly = pence(in.basicHours * in.hourlyRate);
    // The overtime rate is a multiple of the hourly rate, not a sum of money: 7 hours at 1.5 times
    // £5.90 come to 61.95.
    out.standardOvertime =
        pence(in.standardOvertimeHours * in.standardOvertimeRate * in.hourlyRate);
    out.higherOvertime = pence(in.higherOvertimeHours * in.higherOvertimeRate * in.hourlyRate);
    // Adds the three pays as rounded, so the defaults give 221.25 + 61.95 + 59 = 342.20, the same
    // sum a reader gets from the printed line.
    out.totalWeekly = pence(out.normalWeekly + out.standardOvertime + out.higherOvertime);
    return out;
}

std::vector<WorkedLine> financeWageLines(const FinanceWageInputs& in) {
    // The results are worked once and then quoted. Inputs are written by the entry and rate
    // helpers, results by financeOperand when a later line uses them and by financeMoney where a
    // line ends.
    const FinanceWages w = financeWages(in);
    return {
        {.label = QStringLiteral("Gross monthly income"),
         .numerator = financeEntry(in.annualSalary),
         .denominator = QStringLiteral("12"),
         .text = QStringLiteral(" = ") + financeMoney(w.grossMonthly)},
        {.text = QStringLiteral("Net monthly income = ") + financeOperand(w.grossMonthly) +
                 QStringLiteral(" - ") + financeEntry(in.deductions) + QStringLiteral(" = ") +
                 financeMoney(w.netMonthly)},
        {.text = QStringLiteral("Normal weekly wage = ") + financeRate(in.basicHours) +
                 SpacedTimes + financeMoneyEntry(in.hourlyRate) + QStringLiteral(" = ") +
                 financeMoney(w.normalWeekly)},
        {.text = QStringLiteral("Overtime pay at standard rate = ") +
                 financeRate(in.standardOvertimeRate) + SpacedTimes +
                 financeRate(in.standardOvertimeHours) + SpacedTimes +
                 financeMoneyEntry(in.hourlyRate) + QStringLiteral(" = ") +
                 financeMoney(w.standardOvertime)},
        {.text = QStringLiteral("Overtime pay at higher rate = ") +
                 financeRate(in.higherOvertimeRate) + SpacedTimes +
                 financeRate(in.higherOvertimeHours) + SpacedTimes +
                 financeMoneyEntry(in.hourlyRate) + QStringLiteral(" = ") +
                 financeMoney(w.higherOvertime)},
        {.text = QStringLiteral("Total wage for week = ") + financeOperand(w.normalWeekly) +
                 QStringLiteral(" + ") + financeOperand(w.standardOvertime) +
                 QStringLiteral(" + ") + financeOperand(w.higherOvertime) + QStringLiteral(" = ") +
                 financeMoney(w.totalWeekly)},
    };
}

// ---- VAT and hire purchase ----

FinanceVat financeVat(double cost, double ratePercent) {
    FinanceVat out;
    // Divides by 100 before multiplying, in the order the printed fraction shows. A cost of 200 at
    // 17.5 per cent gives 35, and the total below is 235.
    out.vat = pence(cost / 100 * ratePercent);
    out.total = pence(cost + out.vat);
    return out;
}

std::vector<WorkedLine> financeVatLines(double cost, double ratePercent) {
    // The VAT appears twice, as the result of the first line and as an operand of the second, both
    // times from the same rounded field.
    const FinanceVat v = financeVat(cost, ratePercent);
    return {
        {.label = QStringLiteral("Amount of VAT to be added"),
         .numerator = financeEntry(cost),
         .denominator = QStringLiteral("100"),
         .text = Times + QStringLiteral(" ") + financeRate(ratePercent) + QStringLiteral(" = ") +
                 financeMoney(v.vat)},
        {.text = QStringLiteral("Total cost = ") + financeEntry(cost) + QStringLiteral(" + ") +
                 financeOperand(v.vat) + QStringLiteral(" = ") + financeMoney(v.total)},
    };
}

FinanceHirePurchase financeHirePurchase(const FinanceHirePurchaseInputs& in) {
    FinanceHirePurchase out;
    // The fields are filled in the order they depend on each other: the credit price needs the
    // rounded deposit and repayments, and the saving needs the credit price.
    out.deposit = pence(in.cashPrice / 100 * in.depositPercent);
    out.repayments = pence(in.months * in.monthlyRepayment);
    out.creditPrice = pence(out.deposit + out.repayments);
    // For the defaults this is 2256.30 - 1475 = 781.30. With 12 months instead of 24 the credit
    // price is 1220.34 and the saving comes to -254.66, which is kept negative and not cut off at
    // zero.
    out.cashSaving = pence(out.creditPrice - in.cashPrice);
    return out;
}

std::vector<WorkedLine> financeHirePurchaseLines(const FinanceHirePurchaseInputs& in) {
    // Each line after the repayments takes its first operand from a result above it, so the lines
    // have to stay in this order to be followed down the panel.
    const FinanceHirePurchase h = financeHirePurchase(in);
    return {
        {.label = QStringLiteral("Deposit"),
         .numerator = financeEntry(in.cashPrice),
         .denominator = QStringLiteral("100"),
         .text = Times + QStringLiteral(" ") + financeRate(in.depositPercent) +
                 QStringLiteral(" = ") + financeMoney(h.deposit)},
        {.text = QStringLiteral("Total of repayments = ") + financeEntry(in.months) + SpacedTimes +
                 financeEntry(in.monthlyRepayment) + QStringLiteral(" = ") +
                 financeMoney(h.repayments)},
        {.text = QStringLiteral("Credit price = ") + financeOperand(h.deposit) +
                 QStringLiteral(" + ") + financeOperand(h.repayments) + QStringLiteral(" = ") +
                 financeMoney(h.creditPrice)},
        {.text = QStringLiteral("Saving for cash payment = ") + financeOperand(h.creditPrice) +
                 QStringLiteral(" - ") + financeEntry(in.cashPrice) + QStringLiteral(" = ") +
                 financeMoney(h.cashSaving)},
    };
}

// ---- simple interest and currency ----

FinanceInterest financeSimpleInterest(double principal, double ratePercent, double years) {
    FinanceInterest out;
    // The interest is on the starting principal for the whole period, with nothing added year by
    // year: 1000 at 5 per cent for 3 years gives 150, and the amount is 1150.
    out.interest = pence(years * (principal * ratePercent) / 100);
    out.amount = pence(out.interest + principal);
    return out;
}

std::vector<WorkedLine> financeSimpleInterestLines(double principal, double ratePercent,
                                                   double years) {
    const FinanceInterest i = financeSimpleInterest(principal, ratePercent, years);
    return {
        {.label = QStringLiteral("Simple Interest"),
         .numerator = financeEntry(principal) + SpacedTimes + financeRate(ratePercent) +
                      SpacedTimes + financeEntry(years),
         .denominator = QStringLiteral("100"),
         .text = QStringLiteral(" = ") + financeMoney(i.interest)},
        {.text = QStringLiteral("End of year ") + financeDecimal(years) + QStringLiteral(". = ") +
                 financeEntry(principal) + QStringLiteral(" + ") + financeOperand(i.interest) +
                 QStringLiteral(" = ") + financeMoney(i.amount)},
    };
}

double financeDollars(double sterling, double exchangeRate) {
    // Rounds to the cent with the same helper as the pounds, since both currencies have two
    // decimals.
    return pence(sterling * exchangeRate);
}

QString financeDollarsText(double sterling, double exchangeRate) {
    // The text goes through financeOperand, so a whole number of dollars has no ".00": £200 at 1.5
    // reads $300.
    return u'$' + financeOperand(financeDollars(sterling, exchangeRate));
}

WorkedLine financeCurrencyLine(double sterling, double exchangeRate) {
    return {.text = QStringLiteral("US Dollars = ") + financeEntry(sterling) + SpacedTimes +
                    financeRate(exchangeRate) + QStringLiteral(" = ") +
                    financeDollarsText(sterling, exchangeRate)};
}

// The dollars are carried with the figures that divide back to the pounds and pence converted
// ($135.475 / 0.5419 = £250.00, where the $135.47 shown to the cent gives £249.99).
WorkedLine financeCurrencyCheck(double sterling, double exchangeRate) {
    // The check divides by the rate as printed, not by the value held, because the reader can only
    // work with the figures on the page.
    const QString rate = financeRate(exchangeRate);
    // Left unrounded on purpose: the further figures the loop may need are lost once the sum is
    // cut to cents.
    const double dollars = sterling * exchangeRate;
    const QString pounds = financeMoney(sterling);
    QString carried = financeOperand(dollars);
    // Starts from the figures the cent form already shows and adds one each time round. For
    // 135.475 that form has five figures and fails the test, and six figures pass it. The limit of
    // 12 ends the search when no form passes, and the longest one tried is then printed.
    for (int figures = FiguresShown(carried); figures <= 12; ++figures) {
        // Compares the two sums as text, so the test is whether the page would show the same
        // pounds and pence, not whether two doubles are exactly equal.
        if (financeMoney(pence(ValueAsPrinted(carried) / ValueAsPrinted(rate))) == pounds)
            break;
        carried = FormatCarried(dollars, figures + 1);
    }
    return {.label = QStringLiteral("Check from US dollars back to sterling"),
            .numerator = QStringLiteral("$") + carried,
            .denominator = rate,
            .text = QStringLiteral(" = ") + pounds};
}

// ---- income tax ----

FinanceTax financeIncomeTax(const FinanceTaxInputs& in) {
    FinanceTax out;
    out.annualIncome = pence(in.monthlyIncome * 12);
    // An income below the allowance gives 0 here, not a negative sum. The defaults give 14400 -
    // 4768 = 9632.
    out.taxableIncome = std::max(pence(out.annualIncome - in.allowance), 0.0);
    // The lower rate stops at the band or at the income, whichever comes first. An income of 7200
    // under a band of 9200 stops at 7200 and leaves 2432 taxed at the lower rate.
    out.lowerTop = std::min(in.lowerBand, out.annualIncome);
    // An allowance above the band pushes up the start of the higher rate. With an allowance of
    // 10000, a band of 9200 and an income of 14400, the lower amount is 0 and the higher one 4400.
    out.higherFloor = std::max(in.lowerBand, in.allowance);
    out.lowerAmount = std::max(pence(out.lowerTop - in.allowance), 0.0);
    out.higherAmount = std::max(pence(out.annualIncome - out.higherFloor), 0.0);
    // For the defaults 4432 at 23 per cent is 1019.36 and 5200 at 40 per cent is 2080, so 3099.36
    // is payable.
    out.lowerTax = pence(out.lowerAmount / 100 * in.lowerRate);
    out.higherTax = pence(out.higherAmount / 100 * in.higherRate);
    out.payable = pence(out.lowerTax + out.higherTax);
    return out;
}

namespace {

// Why nothing is taxed at a rate, or the whole income: said in words, so that no line shows a
// difference that would come out below nothing.
QString lowerRateNothing(const FinanceTaxInputs& in, const FinanceTax& t) {
    // The income is tested first, so it is the reason given when the allowance covers both. The
    // second wording is left for an income above an allowance that reaches the band.
    return t.annualIncome <= in.allowance ? QStringLiteral("the allowance covers the income")
                                          : QStringLiteral("the allowance covers the band");
}

QString higherRateNothing(const FinanceTaxInputs& in, const FinanceTax& t) {
    // An income above the band can still escape the higher rate when the allowance is larger
    // again: 9600 with a band of 9200 and an allowance of 10000 gets the second wording.
    return t.annualIncome <= in.lowerBand ? QStringLiteral("no income above the band")
                                          : QStringLiteral("the allowance covers the income");
}

// The tax at one rate: `amount` over 100 times the rate, or in words when nothing is taxed.
WorkedLine rateLine(double rate, double amount, const QString& numerator, const QString& times,
                    double tax, const QString& nothingTaxed) {
    const QString label = QStringLiteral("Tax @ ") + financeRate(rate) + QStringLiteral("%");
    // The caller has built its numerator by now even if it would read "7200 - 9200"; returning
    // here keeps that difference off the page.
    if (amount <= 0)
        return {.text = label + QStringLiteral(" = ") + financeMoney(0) + QStringLiteral(": ") +
                        nothingTaxed};
    // The sign and the caller's text are joined directly, so `times` has to bring its own leading
    // space.
    return {.label = label,
            .numerator = numerator,
            .denominator = QStringLiteral("100"),
            .text = Times + times + QStringLiteral(" = ") + financeMoney(tax)};
}

QString difference(double to, double from) {
    return financeEntry(to) + QStringLiteral(" - ") + financeEntry(from);
}

} // namespace

std::vector<WorkedLine> financeIncomeTaxLines(const FinanceTaxInputs& in) {
    const FinanceTax t = financeIncomeTax(in);
    // An income equal to the allowance takes the wording branch, which agrees with the "at or
    // below" test in lowerRateNothing.
    const QString taxable = t.annualIncome > in.allowance
                                ? financeOperand(t.annualIncome) + QStringLiteral(" - ") +
                                      financeEntry(in.allowance) + QStringLiteral(" = ") +
                                      financeMoney(t.taxableIncome)
                                : financeMoney(0) + QStringLiteral(": ") + lowerRateNothing(in, t);
    const QString lowerRate = QStringLiteral(" ") + financeRate(in.lowerRate);
    const QString higherRate = QStringLiteral(" ") + financeRate(in.higherRate);
    return {
        {.text = QStringLiteral("Annual income = ") + financeEntry(in.monthlyIncome) +
                 QStringLiteral(" ") + Times + QStringLiteral(" 12 = ") +
                 financeMoney(t.annualIncome)},
        {.text = QStringLiteral("Taxable income = ") + taxable},
        rateLine(in.lowerRate, t.lowerAmount, difference(t.lowerTop, in.allowance), lowerRate,
                 t.lowerTax, lowerRateNothing(in, t)),
        rateLine(in.higherRate, t.higherAmount, difference(t.annualIncome, t.higherFloor),
                 higherRate, t.higherTax, higherRateNothing(in, t)),
        {.text = QStringLiteral("Tax payable per annum = ") + financeOperand(t.lowerTax) +
                 QStringLiteral(" + ") + financeOperand(t.higherTax) + QStringLiteral(" = ") +
                 financeMoney(t.payable)},
    };
}

std::vector<WorkedLine> financeIncomeTaxFormulas(const FinanceTaxInputs& in) {
    // Uses the same sums as the panel's lines, so the results beside the words match the figures
    // there.
    const FinanceTax t = financeIncomeTax(in);
    const QString taxable = t.annualIncome > in.allowance
                                ? QStringLiteral("annual income - personal allowance = ") +
                                      financeMoney(t.taxableIncome)
                                : financeMoney(0) + QStringLiteral(": ") + lowerRateNothing(in, t);
    // Names the quantity that the smaller-of-two choice in financeIncomeTax picked. When income
    // and band are equal either name fits, and the band is used.
    const QString lowerTop = t.annualIncome < in.lowerBand ? QStringLiteral("annual income")
                                                           : QStringLiteral("lower tax band");
    // Mirrors the choice of higherFloor: the allowance is named only when it is above the band.
    const QString higherFloor = in.allowance > in.lowerBand ? QStringLiteral("personal allowances")
                                                            : QStringLiteral("lower tax band");
    // Four lines, without the panel's closing sum of the two taxes.
    return {
        {.text = QStringLiteral("Annual income = monthly income ") + Times +
                 QStringLiteral(" 12 = ") + financeMoney(t.annualIncome)},
        {.text = QStringLiteral("Taxable income = ") + taxable},
        rateLine(in.lowerRate, t.lowerAmount, lowerTop + QStringLiteral(" - personal allowances"),
                 QStringLiteral(" lower tax rate"), t.lowerTax, lowerRateNothing(in, t)),
        rateLine(in.higherRate, t.higherAmount, QStringLiteral("annual income - ") + higherFloor,
                 QStringLiteral(" Higher tax rate"), t.higherTax, higherRateNothing(in, t)),
    };
}
