// The personal finance window's sums and worked lines.
#include "topics/statistics_finance/finance_calculations.h"

#include "common/drawing/signs.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "platform/values/format.h"
#include "platform/values/whole_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// A number as its two-decimal text reads back: hours, years and rates are worked with the
// figures the user sees.
float shownFigure(float value) {
    const float magnitude = financeDecimal(std::fabs(value)).toFloat();
    return value < 0 ? -magnitude : magnitude;
}

// Below this the pence of a Single are still exact enough to show from the stored value.
constexpr float LargestExactPence = 1e7f;

// A sum of money to the penny, as the page prints it and works on with it: each result is
// rounded to its pence, and the next step starts from those pence, so that a learner adding
// the printed deposit and repayments gets the printed credit price (184.38 + 2071.92 =
// 2256.30, not the 2256.29 of the half-penny deposit 184.375 carried unrounded). Sums beyond
// a Single's pence are left as they are.
float pence(double pounds) {
    if (!(std::fabs(pounds) < LargestExactPence))
        return static_cast<float>(pounds);
    return static_cast<float>(std::round(pounds * 100) / 100);
}

// A sum worked in double to the penny: interest over many years on a large principal runs past
// the pence a Single holds (419900 + 1164069000 must read £1164488900.00, not £1164488000.00).
double pencePrecise(double pounds) {
    return std::round(pounds * 100) / 100;
}

// A double sum's operand text: its pence written out, trailing zeros dropped as financeOperand
// drops them (1164069000, 2917465.2).
QString sumOperand(double pounds) {
    QString text = QString::number(pounds, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

QString financeMoneyOfSum(double pounds) {
    if (pounds < 0)
        return u'-' + financeMoneyOfSum(-pounds);
    return u'£' + QString::number(pounds, 'f', 2);
}

// FormatMoney writes nothing for 0; a sum of nothing still reads as money here.
QString financeMoney(float pounds) {
    if (pounds == 0)
        return QStringLiteral("£0.00");
    // A sum owed reads with its minus before the pound sign: -£541.67.
    if (pounds < 0)
        return u'-' + financeMoney(-pounds);
    return FormatMoney(pounds);
}

QString financeDecimal(float value) {
    return FormatDecimal(value, -1);
}

QString financeRate(float rate) {
    const QString decimals = financeDecimal(rate);
    if (decimals.toFloat() == rate)
        return decimals;
    return FormatCarried(rate, 7);
}

// Rounded to pence from the stored value first, as financeMoney rounds, so that a result and
// the same figure taken on as an operand agree (£2256.29, then 2256.29 - 1475).
QString financeOperand(float value) {
    if (std::fabs(value) >= 0.1f && std::fabs(value) < LargestExactPence)
        return FormatValue(static_cast<float>(vb::Round(static_cast<double>(value), 2)), 0);
    return FormatValue(value, 0);
}

QString financeEntry(float value) {
    const QString pence = financeOperand(value);
    if (pence.toFloat() == value)
        return pence;
    return FormatCarried(value, 7);
}

QString financeMoneyEntry(float pounds) {
    if (pounds < 0)
        return u'-' + financeMoneyEntry(-pounds);
    const QString money = financeMoney(pounds);
    if (money.mid(1).toFloat() == pounds || !(pounds < LargestExactPence))
        return money;
    return u'£' + FormatCarried(pounds, 7);
}

// ---- wages and salaries ----

FinanceWages financeWages(const FinanceWageInputs& in) {
    FinanceWages out;
    out.grossMonthly = pence(double(in.annualSalary) / 12);
    out.netMonthly = pence(double(out.grossMonthly) - double(in.deductions));
    const double hourlyRate = in.hourlyRate;
    out.normalWeekly = pence(double(in.basicHours) * hourlyRate);
    out.standardOvertime =
        pence(double(in.standardOvertimeHours) * double(in.standardOvertimeRate) * hourlyRate);
    out.higherOvertime =
        pence(double(in.higherOvertimeHours) * double(in.higherOvertimeRate) * hourlyRate);
    out.totalWeekly =
        pence(double(out.normalWeekly) + double(out.standardOvertime) + double(out.higherOvertime));
    return out;
}

namespace {

// A rate as the pay is worked from it: as typed, with the figures the pay shows (0.3218, where
// 0.32 × 7 × £5.90 would be £13.22 and not £13.29).
QString rateFor(float rate, float pay) {
    return FormatCarried(rate, FiguresShown(financeMoney(pay)));
}

// The hourly rate likewise, as money where pounds and pence read as that number (£5.90), else
// in pounds with the figures: £0.001, where 37.50 × £0.00 would not be the £0.04 it pays.
QString hourlyRateFor(float pounds, float pay) {
    const QString money = financeMoney(pounds);
    const QString carried = rateFor(pounds, pay);
    if (pounds <= 0 || carried.toDouble() == money.mid(1).toDouble())
        return money;
    return u'£' + carried;
}

} // namespace

std::vector<WorkedLine> financeWageLines(const FinanceWageInputs& in) {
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
                 SpacedTimes + hourlyRateFor(in.hourlyRate, w.normalWeekly) +
                 QStringLiteral(" = ") + financeMoney(w.normalWeekly)},
        {.text = QStringLiteral("Overtime pay at standard rate = ") +
                 rateFor(in.standardOvertimeRate, w.standardOvertime) + SpacedTimes +
                 financeRate(in.standardOvertimeHours) + SpacedTimes +
                 hourlyRateFor(in.hourlyRate, w.standardOvertime) + QStringLiteral(" = ") +
                 financeMoney(w.standardOvertime)},
        {.text = QStringLiteral("Overtime pay at higher rate = ") +
                 rateFor(in.higherOvertimeRate, w.higherOvertime) + SpacedTimes +
                 financeRate(in.higherOvertimeHours) + SpacedTimes +
                 hourlyRateFor(in.hourlyRate, w.higherOvertime) + QStringLiteral(" = ") +
                 financeMoney(w.higherOvertime)},
        {.text = QStringLiteral("Total wage for week = ") + financeOperand(w.normalWeekly) +
                 QStringLiteral(" + ") + financeOperand(w.standardOvertime) +
                 QStringLiteral(" + ") + financeOperand(w.higherOvertime) + QStringLiteral(" = ") +
                 financeMoney(w.totalWeekly)},
    };
}

// ---- VAT and hire purchase ----

FinanceVat financeVat(float cost, float ratePercent) {
    FinanceVat out;
    out.vat = pence(double(cost) / 100 * double(ratePercent));
    out.total = pence(double(cost) + double(out.vat));
    return out;
}

std::vector<WorkedLine> financeVatLines(float cost, float ratePercent) {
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
    out.deposit = pence(double(in.cashPrice) / 100 * double(in.depositPercent));
    out.repayments = pence(double(in.months) * double(in.monthlyRepayment));
    out.creditPrice = pence(double(out.deposit) + double(out.repayments));
    out.cashSaving = pence(double(out.creditPrice) - double(in.cashPrice));
    return out;
}

std::vector<WorkedLine> financeHirePurchaseLines(const FinanceHirePurchaseInputs& in) {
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

FinanceInterest financeSimpleInterest(float principal, float ratePercent, float years) {
    FinanceInterest out;
    out.interest = pencePrecise(
        double(shownFigure(years)) *
        (ValueAsPrinted(financeEntry(principal)) * ValueAsPrinted(financeRate(ratePercent))) / 100);
    out.amount = pencePrecise(out.interest + ValueAsPrinted(financeEntry(principal)));
    return out;
}

std::vector<WorkedLine> financeSimpleInterestLines(float principal, float ratePercent,
                                                   float years) {
    const FinanceInterest i = financeSimpleInterest(principal, ratePercent, years);
    return {
        {.label = QStringLiteral("Simple Interest"),
         .numerator = financeEntry(principal) + SpacedTimes + financeRate(ratePercent) +
                      SpacedTimes + financeEntry(years),
         .denominator = QStringLiteral("100"),
         .text = QStringLiteral(" = ") + financeMoneyOfSum(i.interest)},
        {.text = QStringLiteral("End of year ") + financeDecimal(years) + QStringLiteral(". = ") +
                 financeEntry(principal) + QStringLiteral(" + ") + sumOperand(i.interest) +
                 QStringLiteral(" = ") + financeMoneyOfSum(i.amount)},
    };
}

float financeDollars(float sterling, float exchangeRate) {
    return sterling * exchangeRate;
}

WorkedLine financeCurrencyLine(float sterling, float exchangeRate) {
    return {.text = QStringLiteral("US Dollars = ") + financeEntry(sterling) + SpacedTimes +
                    financeRate(exchangeRate) + QStringLiteral(" = $") +
                    financeDecimal(financeDollars(sterling, exchangeRate))};
}

// The dollars are carried with the figures that divide back to the pounds and pence converted
// ($135.475 / 0.5419 = £250.00, where the $135.47 shown to the cent gives £249.99).
WorkedLine financeCurrencyCheck(float sterling, float exchangeRate) {
    const QString rate = financeRate(exchangeRate);
    const double dollars = double(sterling) * ValueAsPrinted(rate);
    const QString pounds = financeMoney(pence(double(sterling)));
    QString carried = financeOperand(static_cast<float>(dollars));
    for (int figures = FiguresShown(carried); figures <= 12; ++figures) {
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
    const auto allowance = static_cast<float>(double(in.allowance));
    const auto lowerBand = static_cast<float>(double(in.lowerBand));
    out.annualIncome = pence(double(in.monthlyIncome) * 12);
    out.taxableIncome = std::max(pence(double(out.annualIncome) - allowance), 0.0f);
    out.lowerTop = std::min(lowerBand, out.annualIncome);
    out.higherFloor = std::max(lowerBand, allowance);
    out.lowerAmount = std::max(pence(double(out.lowerTop) - allowance), 0.0f);
    out.higherAmount = std::max(pence(double(out.annualIncome) - out.higherFloor), 0.0f);
    out.lowerTax = pence(double(out.lowerAmount) / 100 * double(in.lowerRate));
    out.higherTax = pence(double(out.higherAmount) / 100 * double(in.higherRate));
    out.payable = pence(double(out.lowerTax) + double(out.higherTax));
    return out;
}

namespace {

// Why nothing is taxed at a rate, or the whole income: said in words, so that no line shows a
// difference that would come out below nothing.
QString lowerRateNothing(const FinanceTaxInputs& in, const FinanceTax& t) {
    return t.annualIncome <= in.allowance ? QStringLiteral("the allowance covers the income")
                                          : QStringLiteral("the allowance covers the band");
}

QString higherRateNothing(const FinanceTaxInputs& in, const FinanceTax& t) {
    return t.annualIncome <= in.lowerBand ? QStringLiteral("no income above the band")
                                          : QStringLiteral("the allowance covers the income");
}

// The tax at one rate: `amount` over 100 times the rate, or in words when nothing is taxed.
WorkedLine rateLine(float rate, float amount, const QString& numerator, const QString& times,
                    float tax, const QString& nothingTaxed) {
    const QString label = QStringLiteral("Tax @ ") + financeRate(rate) + QStringLiteral("%");
    if (amount <= 0)
        return {.text = label + QStringLiteral(" = ") + financeMoney(0) + QStringLiteral(": ") +
                        nothingTaxed};
    return {.label = label,
            .numerator = numerator,
            .denominator = QStringLiteral("100"),
            .text = Times + times + QStringLiteral(" = ") + financeMoney(tax)};
}

QString difference(float to, float from) {
    return financeEntry(to) + QStringLiteral(" - ") + financeEntry(from);
}

} // namespace

std::vector<WorkedLine> financeIncomeTaxLines(const FinanceTaxInputs& in) {
    const FinanceTax t = financeIncomeTax(in);
    const QString taxable = t.annualIncome > in.allowance
                                ? financeOperand(t.annualIncome) + QStringLiteral(" -  ") +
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
    const FinanceTax t = financeIncomeTax(in);
    const QString taxable = t.annualIncome > in.allowance
                                ? QStringLiteral("annual income - personal allowance = ") +
                                      financeMoney(t.taxableIncome)
                                : financeMoney(0) + QStringLiteral(": ") + lowerRateNothing(in, t);
    const QString lowerTop = t.annualIncome < in.lowerBand ? QStringLiteral("annual income")
                                                           : QStringLiteral("lower tax band");
    const QString higherFloor = in.allowance > in.lowerBand ? QStringLiteral("personal allowances")
                                                            : QStringLiteral("lower tax band");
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
