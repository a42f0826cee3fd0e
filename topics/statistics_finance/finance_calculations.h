// The personal finance window's sums: wages and salaries, VAT, hire purchase, simple interest,
// currency conversion and income tax, each with the worked lines its calculations panel prints.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <vector>

// A sum of money as every finance text shows it, in FormatMoney's form (the pound sign and
// "#0.00"), but "£0.00" for nothing at all, so that a line never ends in a bare " = ".
QString financeMoney(float pounds);
// A sum worked in double, as financeMoney writes it, its pence kept beyond a Single's.
QString financeMoneyOfSum(double pounds);
// A number as the window writes an input that is not money: 7, 37.50.
QString financeDecimal(float value);
// A rate as the window writes it, in its field, its picture and its lines: with two decimals
// (12.50, 1.60), or with the figures typed where two decimals would not read as the rate in use
// (0.9755, not 0.98).
QString financeRate(float rate);
// A number as the worked lines write an operand: 1458.33, 2080.
QString financeOperand(float value);
// An entry as the worked lines write it: as financeOperand, or with the figures typed where
// pence would not read as the entry (0.999, not 1).
QString financeEntry(float value);
// An entered sum of money as its field shows it: as financeMoney, or with the figures typed
// where pence would not read as the entry (£0.999, not £1.00).
QString financeMoneyEntry(float pounds);

struct FinanceWageInputs {
    float annualSalary = 17500;
    float deductions = 230.67f; // per month
    float basicHours = 37.5f;
    float hourlyRate = 5.9f;
    float standardOvertimeHours = 7;
    float standardOvertimeRate = 1.5f; // multiple of the hourly rate
    float higherOvertimeHours = 5;
    float higherOvertimeRate = 2;
};
struct FinanceWages {
    float grossMonthly = 0;
    float netMonthly = 0;
    float normalWeekly = 0;
    float standardOvertime = 0;
    float higherOvertime = 0;
    float totalWeekly = 0;
};
FinanceWages financeWages(const FinanceWageInputs& in);
// The panel's lines: gross and net monthly income (0, 1), then the normal wage, the two
// overtime pays and the week's total (2 to 5).
std::vector<WorkedLine> financeWageLines(const FinanceWageInputs& in);

struct FinanceVat {
    float vat = 0;
    float total = 0;
};
FinanceVat financeVat(float cost, float ratePercent);
std::vector<WorkedLine> financeVatLines(float cost, float ratePercent);

struct FinanceHirePurchaseInputs {
    float cashPrice = 1475;
    float depositPercent = 12.5f;
    float monthlyRepayment = 86.33f;
    float months = 24;
};
struct FinanceHirePurchase {
    float deposit = 0;
    float repayments = 0;
    float creditPrice = 0;
    float cashSaving = 0; // negative when credit is the cheaper
};
FinanceHirePurchase financeHirePurchase(const FinanceHirePurchaseInputs& in);
std::vector<WorkedLine> financeHirePurchaseLines(const FinanceHirePurchaseInputs& in);

// Worked in double: a Single loses the pence of interest on a large principal over many years.
struct FinanceInterest {
    double interest = 0;
    double amount = 0; // principal and interest at the end of the period
};
FinanceInterest financeSimpleInterest(float principal, float ratePercent, float years);
std::vector<WorkedLine> financeSimpleInterestLines(float principal, float ratePercent, float years);

float financeDollars(float sterling, float exchangeRate);
WorkedLine financeCurrencyLine(float sterling, float exchangeRate);
// The way back, dollars over the rate, whose result is the amount that was converted.
WorkedLine financeCurrencyCheck(float sterling, float exchangeRate);

struct FinanceTaxInputs {
    float monthlyIncome = 1200;
    float allowance = 4768; // per year
    float lowerRate = 23;   // per cent
    float lowerBand = 9200; // per year: the income taxed at the lower rate at most
    float higherRate = 40;  // per cent
};
struct FinanceTax {
    float annualIncome = 0;
    float taxableIncome = 0; // annual income less the allowance, never below 0
    float lowerTop = 0;      // where the lower rate stops: the band, or the income below it
    float higherFloor = 0;   // where the higher rate starts: the band, or an allowance above it
    float lowerAmount = 0;   // taxed at the lower rate
    float higherAmount = 0;  // taxed at the higher rate
    float lowerTax = 0;
    float higherTax = 0;
    float payable = 0;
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
