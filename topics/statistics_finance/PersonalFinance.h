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

    struct Values {
        // Wages and salaries.
        float BasicHours = 37.5f;
        float HourlyRate = 5.9f;
        float StandardOvertimeHours = 7;
        float StandardOvertimeRate = 1.5f;
        float HigherOvertimeHours = 5;
        float HigherOvertimeRate = 2;
        float AnnualSalary = 17500;
        float Deductions = 230.67f;
        // VAT.
        float ProductCost = 125.3f;
        float VatRate = 17.5f;
        // Hire purchase.
        float CashPrice = 1475;
        float DepositPercent = 12.5f;
        float MonthlyRepayment = 86.33f;
        float RepaymentMonths = 24;
        // Simple interest.
        float Principal = 15000;
        float InterestRate = 4.5f;
        float InvestmentYears = 8;
        // Currency conversion.
        float SterlingAmount = 250;
        float ExchangeRate = 1.6f;
        // Income tax.
        float MonthlyIncome = 1200;
        float TaxAllowance = 4768;
        float LowerTaxRate = 23;
        float LowerTaxBand = 9200;
        float HigherTaxRate = 40;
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
