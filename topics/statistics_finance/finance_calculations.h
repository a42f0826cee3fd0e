// The personal finance window's sums: wages and salaries, VAT, hire purchase, simple interest,
// currency conversion and income tax, each with the worked lines its calculations panel prints.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <vector>

// Sums of money are held in double and worked to the penny: each result is rounded to its
// pence, and the next step starts from those pence, so that every printed line adds up.

// A sum of money as every finance text shows it: the pound sign and its pence (£12.50), a sum
// owed with its minus first (-£3.00), and "£0.00" for nothing at all, so that a line never ends
// in a bare " = ".
QString financeMoney(double pounds);
// A number as the window writes an input that is not money: 7, 37.50.
QString financeDecimal(double value);
// A rate as the window writes it, in its field, its picture and its lines: with two decimals
// (12.50, 1.60), or with the figures typed where two decimals would not read as the rate
// (0.9755, not 0.98).
QString financeRate(double rate);
// A result as the worked lines write it as an operand: pounds and pence, a whole sum without
// its ".00" (1458.33, 125.30, 2080).
QString financeOperand(double value);
// An entry as the worked lines write it: as typed (123456.78, 0.999).
QString financeEntry(double value);
// An entered sum of money as its field shows it: as financeMoney, or with the figures typed
// where pence would not read as the entry (£0.999, not £1.00).
QString financeMoneyEntry(double pounds);

struct FinanceWageInputs {
    double annualSalary = 17500;
    double deductions = 230.67; // per month
    double basicHours = 37.5;
    double hourlyRate = 5.9;
    double standardOvertimeHours = 7;
    double standardOvertimeRate = 1.5; // multiple of the hourly rate
    double higherOvertimeHours = 5;
    double higherOvertimeRate = 2;
};
struct FinanceWages {
    double grossMonthly = 0;
    double netMonthly = 0;
    double normalWeekly = 0;
    double standardOvertime = 0;
    double higherOvertime = 0;
    double totalWeekly = 0;
};
FinanceWages financeWages(const FinanceWageInputs& in);
// The panel's lines: gross and net monthly income (0, 1), then the normal wage, the two
// overtime pays and the week's total (2 to 5).
std::vector<WorkedLine> financeWageLines(const FinanceWageInputs& in);

struct FinanceVat {
    double vat = 0;
    double total = 0;
};
FinanceVat financeVat(double cost, double ratePercent);
std::vector<WorkedLine> financeVatLines(double cost, double ratePercent);

struct FinanceHirePurchaseInputs {
    double cashPrice = 1475;
    double depositPercent = 12.5;
    double monthlyRepayment = 86.33;
    double months = 24;
};
struct FinanceHirePurchase {
    double deposit = 0;
    double repayments = 0;
    double creditPrice = 0;
    double cashSaving = 0; // negative when credit is the cheaper
};
FinanceHirePurchase financeHirePurchase(const FinanceHirePurchaseInputs& in);
std::vector<WorkedLine> financeHirePurchaseLines(const FinanceHirePurchaseInputs& in);

struct FinanceInterest {
    double interest = 0;
    double amount = 0; // principal and interest at the end of the period
};
FinanceInterest financeSimpleInterest(double principal, double ratePercent, double years);
std::vector<WorkedLine> financeSimpleInterestLines(double principal, double ratePercent,
                                                   double years);

// The dollars a sum buys, to the cent, and as the page writes them ($157209.86).
double financeDollars(double sterling, double exchangeRate);
QString financeDollarsText(double sterling, double exchangeRate);
WorkedLine financeCurrencyLine(double sterling, double exchangeRate);
// The way back, dollars over the rate, whose result is the amount that was converted.
WorkedLine financeCurrencyCheck(double sterling, double exchangeRate);

struct FinanceTaxInputs {
    double monthlyIncome = 1200;
    double allowance = 4768; // per year
    double lowerRate = 23;   // per cent
    double lowerBand = 9200; // per year: the income taxed at the lower rate at most
    double higherRate = 40;  // per cent
};
struct FinanceTax {
    double annualIncome = 0;
    double taxableIncome = 0; // annual income less the allowance, never below 0
    double lowerTop = 0;      // where the lower rate stops: the band, or the income below it
    double higherFloor = 0;   // where the higher rate starts: the band, or an allowance above it
    double lowerAmount = 0;   // taxed at the lower rate
    double higherAmount = 0;  // taxed at the higher rate
    double lowerTax = 0;
    double higherTax = 0;
    double payable = 0;
};
// The band is a threshold on the annual income: the income above the allowance and up to the
// band is taxed at the lower rate, the income above both the band and the allowance at the
// higher rate. The two amounts add up to the taxable income; neither goes below nothing.
FinanceTax financeIncomeTax(const FinanceTaxInputs& in);
// The panel's five lines. An amount that comes to nothing is said in words ("£0.00: ..."),
// never as a difference that would read below zero.
std::vector<WorkedLine> financeIncomeTaxLines(const FinanceTaxInputs& in);
// The picture's formula lines in words (annual income, taxable income, the tax at each rate),
// naming the quantities the figures of the panel's lines come from.
std::vector<WorkedLine> financeIncomeTaxFormulas(const FinanceTaxInputs& in);
