// The personal finance topic window: wages and salaries, VAT, hire purchase, simple interest,
// currency conversion and income tax, worked from values the user enters.
#pragma once

#include "common/framework/topic_window.h"

class PersonalFinance : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("PersonalFinance"); }
    static constexpr std::int16_t FormNumber = 116;

    PersonalFinance();

    // Held in double: a Single shows a typed £123456.78 as £123456.80.
    struct Values {
        // Wages and salaries.
        double BasicHours = 37.5;
        double HourlyRate = 5.9;
        double StandardOvertimeHours = 7;
        double StandardOvertimeRate = 1.5;
        double HigherOvertimeHours = 5;
        double HigherOvertimeRate = 2;
        double AnnualSalary = 17500;
        double Deductions = 230.67;
        // VAT.
        double ProductCost = 125.3;
        double VatRate = 17.5;
        // Hire purchase.
        double CashPrice = 1475;
        double DepositPercent = 12.5;
        double MonthlyRepayment = 86.33;
        double RepaymentMonths = 24;
        // Simple interest.
        double Principal = 15000;
        double InterestRate = 4.5;
        double InvestmentYears = 8;
        // Currency conversion.
        double SterlingAmount = 250;
        double ExchangeRate = 1.6;
        // Income tax.
        double MonthlyIncome = 1200;
        double TaxAllowance = 4768;
        double LowerTaxRate = 23;
        double LowerTaxBand = 9200;
        double HigherTaxRate = 40;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }
    void InputLabel_Change(int index) override;

private:
    void holdMonthsToMost(int index);
    void holdYearsToMost(int index);
    void holdExchangeRateToMost(int index);
    void DrawWagesAndSalaries();
    void DrawValueAddedTax();
    void DrawHirePurchase();
    void DrawSimpleInterest();
    void DrawCurrencyConversion();
    void DrawIncomeTax();
};
