// The personal finance topic window: its sub-topic table, its eight-pair value row and the
// text drawings of wages, VAT, hire purchase, simple interest, currency and income tax.
#include "topics/statistics_finance/PersonalFinance.h"

#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "topics/statistics_finance/PersonalFinanceNotes.h"
#include "topics/statistics_finance/finance_calculations.h"

namespace {

// The eight value pairs stand side by side across the panel, narrower than the kit's.
constexpr double FinancePairLeft = 50;
// Both figures are in twips and are turned into pixels in the constructor. Pair i starts at 50 +
// 1310 × i, so the eighth starts at 9220 and ends at 10530. A wider pair pushes that right-hand
// end out eight times as fast.
constexpr double FinancePairWidth = 1310;
// This is both the number of pairs asked of the base window and the bound of the layout loop.
// Wages uses all eight, so a ninth value there needs this raised and the pairs made narrower.
constexpr int FinancePairs = 8;

constexpr TextStyle Worked = CalculationText;

// The most a sum of money, an hour count or a rate may be: ten million pounds keeps every sum
// the pages work out from them in pounds and pence, never in exponent form (£8.333333E+18 is
// no sum of money a learner can read).
constexpr double MostMoney = 10000000;
// Hours and overtime multipliers take this bound too. With both at their most and the hourly rate
// at MostMoney, the overtime product is 10000 × 10000 × 10000000 = 1E15 pounds, so raising any of
// the three raises that sum in proportion.
constexpr double MostRate = 10000;
// Fifty years of monthly repayments, a century of interest and a thousand dollars to the pound
// keep every sum worked from them in pounds and pence (a rate of 1E30 gave $2.5E+32).
constexpr double MostMonths = 600;
// With the largest principal, a rate of 100% and 100 years, the interest is 10000000 × 100 × 100 /
// 100, or a thousand million pounds.
constexpr double MostYears = 100;
// The largest conversion is therefore 10000000 × 1000 = 1E10 dollars.
constexpr double MostExchangeRate = 1000;

// Used for sums that are entered as money. The same financeMoneyEntry also writes these values in
// the page's text, so the field and the page show one form of the figure.
ValuePair money(const QString& caption, ValueRef variable) {
    return {.caption = caption,
            .quantity = Quantity::Money,
            .variable = variable,
            .limit = InputLimit{MostMoney, -1},
            .exactFormat = financeMoneyEntry};
}

// Sets no limit of its own: a caller has to add one, as count() does.
ValuePair decimal(const QString& caption, Quantity quantity, ValueRef variable) {
    return {.caption = caption,
            .quantity = quantity,
            .variable = variable,
            .exactFormat = financeDecimal};
}

// A rate is worked as typed, so its field shows the figures typed.
ValuePair rate(const QString& caption, ValueRef variable) {
    // percentage() and exchangeRate() start from this pair and replace its limit, so MostRate
    // stays in force only for pairs that use rate() directly, namely the hours and overtime
    // multipliers of the wages row.
    return {.caption = caption,
            .quantity = Quantity::PositiveDecimalNumber,
            .variable = variable,
            .limit = InputLimit{MostRate, -1},
            .exactFormat = financeRate};
}

// A number of months or years: below 0 it is held to 0, and above its most (the window's
// procedure) to that, with the range message.
ValuePair count(const QString& caption, ValueRef variable, EntryLimitProcedure holdToMost) {
    // A pair has room for one InputLimit only, so a value bounded on both sides splits its bounds:
    // the least goes in the limit and the most in a procedure of the window. For the months, -5
    // becomes 0 and 700 becomes 600.
    ValuePair pair = decimal(caption, Quantity::IntegerNumber, variable);
    pair.limit = InputLimit{0, 4};
    pair.limitByWindow = holdToMost;
    return pair;
}

// A percentage: above 100 it is held to 100 with the range message.
ValuePair percentage(const QString& caption, ValueRef variable) {
    // Replaces the limit that rate() has set and keeps the rest, so the field still shows the
    // figures as typed. An entry of 150 becomes 100.
    ValuePair pair = rate(caption, variable);
    pair.limit = InputLimit{100, -1};
    return pair;
}

// An exchange rate: a rate of nothing buys no dollars and cannot be divided back into sterling,
// so the least is a cent to the pound, the least the page shows.
ValuePair exchangeRate(ValueRef variable, EntryLimitProcedure holdToMost) {
    ValuePair pair = rate(QStringLiteral("Exch. Rate"), variable);
    // Overwrites the upper limit from rate() with a least, so the most must come from the
    // procedure on the next line. Without it nothing here would bound the rate from above. An
    // entry of 0 becomes 0.01 and one of 5000 becomes 1000.
    pair.limit = InputLimit{0.01, 2};
    pair.limitByWindow = holdToMost;
    return pair;
}

// Lets the drawing routines mark off their sections by height and colour alone. The heights are
// chosen to fall between the blocks of text, so moving a block means moving its divider as well.
void divider(std::int16_t y, std::int32_t colour) {
    draw::step(DrawDivider, y, colour);
}

} // namespace

PersonalFinance::PersonalFinance()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("PERSONAL FINANCE"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = FinancePairs,
                   .xOffset = 0,
                   .yScale = 1.0f}) {
    using namespace PersonalFinanceNotes;
    // This has to stay a reference. The pairs below are built from its members so that entries
    // reach the window's own values; a copy would tie them to a local that is gone when the
    // constructor ends.
    Values& v = values;
    const Quantity positive = Quantity::PositiveDecimalNumber;
    // Each row joins a drawing routine to the values it reads, its notes and the height of its
    // calculations box. The order of the values is the order of the fields, and InputLabel_Change
    // looks a pair up by the field's index, so the two must stay in step. The box height is
    // matched to the worked lines the routine places there; a routine that gains a line may need
    // more.
    setSubTopics({
        {.heading = QStringLiteral("Wages and Salaries."),
         .draw = procedure(&PersonalFinance::DrawWagesAndSalaries),
         // Deductions are entered as a plain decimal number, though their default is shown
         // as money.
         .values = {money(QStringLiteral("Salary"), v.AnnualSalary),
                    {.caption = QStringLiteral("Deductions"),
                     .quantity = positive,
                     .variable = v.Deductions,
                     .limit = InputLimit{MostMoney, -1},
                     .exactFormat = financeMoneyEntry},
                    rate(QStringLiteral("Basic hrs."), v.BasicHours),
                    money(QStringLiteral("Hourly rate"), v.HourlyRate),
                    rate(QStringLiteral("Std OT hrs."), v.StandardOvertimeHours),
                    rate(QStringLiteral("Std OT rate"), v.StandardOvertimeRate),
                    rate(QStringLiteral("High OT hrs."), v.HigherOvertimeHours),
                    rate(QStringLiteral("High OT rate"), v.HigherOvertimeRate)},
         .notes = Wages,
         .calcboxHeight = 234},
        {.heading = QStringLiteral("VAT (Value Added Tax)."),
         .draw = procedure(&PersonalFinance::DrawValueAddedTax),
         .values = {money(QStringLiteral("Product Cost"), v.ProductCost),
                    percentage(QStringLiteral("VAT Rate %"), v.VatRate)},
         .notes = Vat,
         .calcboxHeight = 100},
        {.heading = QStringLiteral("Hire Purchase and Credit."),
         .draw = procedure(&PersonalFinance::DrawHirePurchase),
         .values = {money(QStringLiteral("Cash Price"), v.CashPrice),
                    percentage(QStringLiteral("Deposit %"), v.DepositPercent),
                    money(QStringLiteral("Repayment"), v.MonthlyRepayment),
                    count(QStringLiteral("Months"), v.RepaymentMonths,
                          procedure(&PersonalFinance::holdMonthsToMost))},
         .notes = HirePurchase,
         .calcboxHeight = 167},
        {.heading = QStringLiteral("Simple Interest."),
         .draw = procedure(&PersonalFinance::DrawSimpleInterest),
         .values = {money(QStringLiteral("Principal"), v.Principal),
                    percentage(QStringLiteral("Rate %"), v.InterestRate),
                    count(QStringLiteral("Years"), v.InvestmentYears,
                          procedure(&PersonalFinance::holdYearsToMost))},
         .notes = SimpleInterest,
         .calcboxHeight = 100},
        {.heading = QStringLiteral("Foreign Currency Conversion."),
         .draw = procedure(&PersonalFinance::DrawCurrencyConversion),
         .values = {money(QStringLiteral("£ Sterling"), v.SterlingAmount),
                    exchangeRate(v.ExchangeRate,
                                 procedure(&PersonalFinance::holdExchangeRateToMost))},
         .notes = Currency,
         .calcboxHeight = 100},
        {.heading = QStringLiteral("Income Tax."),
         .draw = procedure(&PersonalFinance::DrawIncomeTax),
         .values = {money(QStringLiteral("Income "), v.MonthlyIncome),
                    money(QStringLiteral("Allowances"), v.TaxAllowance),
                    percentage(QStringLiteral("Low tax %"), v.LowerTaxRate),
                    money(QStringLiteral("Low tax band"), v.LowerTaxBand),
                    percentage(QStringLiteral("High tax %"), v.HigherTaxRate)},
         .notes = IncomeTax,
         .calcboxHeight = 200},
    });
    // All eight pairs are placed, not just those of the first sub-topic, because this runs once
    // while the rows use between two and eight of them.
    for (int i = 0; i < FinancePairs; ++i) {
        // The offset is added up in twips and converted once for each pair, so any rounding does
        // not build up along the row. For i = 3 it is 50 + 3930 = 3980 twips.
        const double left = vb::twipsToPixels(FinancePairLeft + FinancePairWidth * i);
        const double width = vb::twipsToPixels(FinancePairWidth);
        // The button and its field get the same left edge and width, which keeps each caption in
        // one column with its value.
        SelectButton[i].SetLeft(left);
        SelectButton[i].SetWidth(width);
        InputLabel[i].SetLeft(left);
        InputLabel[i].SetWidth(width);
    }
}

// An entered value's field reads as the page writes that quantity, whatever the entry dialog
// wrote: a sum of money with its "£" and pence (the dialog writes nothing for exactly 0, and
// deductions are entered as a plain number), a rate with its two decimals (1.50, not 1.5).
void PersonalFinance::InputLabel_Change(int index) {
    // Read before the base class handles the change, since that call may alter the flag. A value
    // other than 0 means the program itself is writing the field, and then the text is left as it
    // is.
    const bool entering = IgnoreInputChange == 0;
    TopicWindow::InputLabel_Change(index);
    const SubTopicRow* row = currentRow();
    // A row may have fewer values than there are fields. VAT has two, so for indexes 2 to 7 there
    // is no pair to take a text from, and reading one would run past the end of the list.
    if (entering && row != nullptr && index >= 0 && index < int(row->values.size())) {
        // Set before the caption is written, so that a change event raised by SetCaption finds
        // entering false and does not rewrite the field again, over and over.
        IgnoreInputChange = True;
        // The text is made afresh from the pair and not from the caption just entered, so it also
        // shows a value that has been held to a limit.
        InputLabel[index].SetCaption(row->values[std::size_t(index)].fieldText());
    }
}

void PersonalFinance::holdMonthsToMost(int index) {
    // The index is part of the signature that the entry procedures share. It is not needed,
    // because this procedure belongs to the months field alone and names its variable directly.
    Q_UNUSED(index);
    LimitInput(values.RepaymentMonths, MostMonths, -1);
}

void PersonalFinance::holdYearsToMost(int index) {
    Q_UNUSED(index);
    LimitInput(values.InvestmentYears, MostYears, -1);
}

void PersonalFinance::holdExchangeRateToMost(int index) {
    Q_UNUSED(index);
    // Only the upper bound is applied here; the least of 0.01 is in the pair that exchangeRate()
    // makes.
    LimitInput(values.ExchangeRate, MostExchangeRate, -1);
}

// ---- wages and salaries ----

void PersonalFinance::DrawWagesAndSalaries() {
    const Values& v = values;
    // The inputs are gathered once and handed to both financeWages and financeWageLines, so the
    // page and the calculations box work from the same figures.
    const FinanceWageInputs in{.annualSalary = v.AnnualSalary,
                               .deductions = v.Deductions,
                               .basicHours = v.BasicHours,
                               .hourlyRate = v.HourlyRate,
                               .standardOvertimeHours = v.StandardOvertimeHours,
                               .standardOvertimeRate = v.StandardOvertimeRate,
                               .higherOvertimeHours = v.HigherOvertimeHours,
                               .higherOvertimeRate = v.HigherOvertimeRate};
    const FinanceWages w = financeWages(in);
    const TextStyle navy = boldText(LightBlue);
    draw::text(50, 20, QStringLiteral("Annual Salary = ") + financeMoneyEntry(v.AnnualSalary),
               navy);
    // The text that follows is placed by draw::afterLast, 10 beyond the end of what was drawn
    // last. Anything drawn between the two calls would shift the result away from its fraction.
    draw::fraction(50, 50, QStringLiteral("Gross monthly income"), QStringLiteral("Annual Salary"),
                   QStringLiteral("12"), navy);
    draw::text(draw::afterLast(10), 50, QStringLiteral(" = ") + financeMoney(w.grossMonthly), navy);
    draw::text(50, 80,
               QStringLiteral("Net monthly income = Gross monthly Income - deductions = ") +
                   financeMoney(w.netMonthly),
               navy);
    divider(110, Brown);
    // The three colours link the entries to their results: red for the basic week, green for
    // standard overtime and magenta for higher overtime, both in the list above and in the sums
    // below.
    const TextStyle red = boldText(LightRed);
    const TextStyle green = boldText(Green);
    const TextStyle magenta = boldText(Magenta);
    draw::text(50, 130,
               QStringLiteral("No. hours in a basic working week = ") + financeRate(v.BasicHours),
               red);
    draw::text(50, 150, QStringLiteral("Normal hourly rate = ") + financeMoneyEntry(v.HourlyRate),
               red);
    draw::text(50, 170,
               QStringLiteral("No. hours overtime @ standard overtime rate = ") +
                   financeRate(v.StandardOvertimeHours),
               green);
    draw::text(50, 190,
               QStringLiteral("Standard overtime rate = ") + Times +
                   financeRate(v.StandardOvertimeRate),
               green);
    draw::text(50, 210,
               QStringLiteral("No. hours overtime @ higher overtime rate = ") +
                   financeRate(v.HigherOvertimeHours),
               magenta);
    draw::text(50, 230,
               QStringLiteral("Higher overtime rate = ") + Times +
                   financeRate(v.HigherOvertimeRate),
               magenta);
    // The three sums and the total are aligned on the right at 540, so that the amounts stand
    // under one another although the wording before them differs in length.
    draw::textRight(540, 270,
                    QStringLiteral("Normal weekly wage = basic Hours ") + Times +
                        QStringLiteral(" normal hourly rate = ") + financeMoney(w.normalWeekly),
                    red);
    // The overtime rate is a multiplier of the normal hourly rate, not a sum of money: 4 hours at
    // a rate of 1.5 with £10 an hour give 1.5 × 4 × 10 = £60.
    draw::textRight(540, 290,
                    QStringLiteral("Overtime at std. rate = standard overtime rate ") + Times +
                        QStringLiteral(" hours ") + Times +
                        QStringLiteral(" normal hourly rate = ") + financeMoney(w.standardOvertime),
                    green);
    draw::textRight(540, 310,
                    QStringLiteral("Overtime at higher rate = higher overtime rate ") + Times +
                        QStringLiteral(" hours ") + Times +
                        QStringLiteral(" normal hourly rate = ") + financeMoney(w.higherOvertime),
                    magenta);
    // The total stands apart from its name, underneath a rule exactly its own width.
    const QString total = financeMoney(w.totalWeekly);
    const TextStyle blue = boldText(Blue);
    // Starts at 0 so that a failed measurement still leaves a usable number: the name then ends at
    // 535, the rule has no length, and the rest of the page is drawn as usual.
    std::int16_t totalWidth = 0;
    // Measured with the size and the bold weight the total is drawn in; another style would give a
    // rule and a gap that do not fit it.
    vb::skipOnError([&] { totalWidth = RichTextWidth(total, blue.size, True); });
    draw::textRight(540, 335, total, blue);
    // Ends 5 to the left of the total. A total 60 wide reaches from 480 to 540, so its name ends
    // at 475 and moves further left as the amount grows.
    draw::textRight(static_cast<std::int16_t>(535 - totalWidth), 335,
                    QStringLiteral("Total wage for week = "), blue);
    // Runs backwards from the right edge at 540 by the measured width, 5 above the height given to
    // the total, so it covers exactly the figures and not the name.
    draw::line(12, 540, 330, 0, static_cast<float>(-totalWidth), 0, Blue);
    draw::text(50, 380,
               QStringLiteral("Excluding deductions made for National Insurance, Income Tax etc, "
                              "by the employer."),
               plainText(Black, 7));

    // From here on the drawing goes to the calculations box and positions count from its own
    // corner, so everything meant for the page has to be drawn before this call.
    useCalcbox();
    const std::vector<WorkedLine> lines = financeWageLines(in);
    // The first two lines stand above the rule and are taken by index without a check, so
    // financeWageLines must return at least two.
    draw::workedLine(10, 25, lines[0], Worked);
    draw::workedLine(10, 50, lines[1], Worked);
    draw::line(0, 10, 80, 0, 400, 0, LightBlue);
    for (std::size_t k = 2; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(100 + 25 * (k - 2)), lines[k], Worked);
}

// ---- VAT and hire purchase ----

void PersonalFinance::DrawValueAddedTax() {
    const Values& v = values;
    // The tax is cost / 100 × rate, and the total adds it to the cost: £200 at 20% gives £40 of
    // VAT and £240 in all.
    const FinanceVat vat = financeVat(v.ProductCost, v.VatRate);
    divider(25, LightCyan);
    divider(115, LightCyan);
    divider(330, LightCyan);
    draw::text(50, 50,
               QStringLiteral("Cost of product or service = ") + financeMoneyEntry(v.ProductCost),
               boldText(Blue));
    draw::text(50, 75,
               QStringLiteral("VAT is charged at ") + financeRate(v.VatRate) + QStringLiteral("%"),
               boldText(LightRed));
    const TextStyle navy = boldText(LightBlue);
    draw::fraction(50, 180, QStringLiteral("Amount of VAT to be added"),
                   QStringLiteral("Cost of product or service"), QStringLiteral("100"), navy);
    draw::text(draw::afterLast(10), 180, Times + QStringLiteral(" VAT rate"), navy);
    draw::text(212, 220, QStringLiteral("VAT = ") + financeMoney(vat.vat), navy);
    draw::text(50, 260,
               QStringLiteral("Total cost = Cost of product or service + VAT = ") +
                   financeMoney(vat.total),
               boldText(Green));

    useCalcbox();
    // Takes the same two values as financeVat above, so a change to what one is given must be made
    // to the other, or the box would explain a different sum from the page.
    const std::vector<WorkedLine> lines = financeVatLines(v.ProductCost, v.VatRate);
    draw::workedLine(10, 25, lines[0], Worked);
    draw::workedLine(10, 60, lines[1], Worked);
}

void PersonalFinance::DrawHirePurchase() {
    const Values& v = values;
    const FinanceHirePurchaseInputs in{.cashPrice = v.CashPrice,
                                       .depositPercent = v.DepositPercent,
                                       .monthlyRepayment = v.MonthlyRepayment,
                                       .months = v.RepaymentMonths};
    // The results build on one another. A price of £500 with a 10% deposit gives £50; 12
    // repayments of £45 add up to £540; the credit price is then £590, and paying cash saves £90.
    const FinanceHirePurchase h = financeHirePurchase(in);
    divider(25, Yellow);
    divider(160, Yellow);
    divider(360, Yellow);
    draw::text(50, 50, QStringLiteral("Cash Price of product = ") + financeMoneyEntry(v.CashPrice),
               boldText(Red));
    draw::text(50, 75,
               QStringLiteral("Percentage Deposit = ") + financeRate(v.DepositPercent) +
                   QStringLiteral("%"),
               boldText(Magenta));
    draw::text(50, 100,
               QStringLiteral("Monthly Repayment = ") + financeMoneyEntry(v.MonthlyRepayment),
               boldText(Brown));
    // The months are written with financeDecimal, the format their entry field uses, and not as
    // money or a rate.
    draw::text(50, 125,
               QStringLiteral("No. of Monthly Repayments = ") + financeDecimal(v.RepaymentMonths),
               boldText(Cyan));
    const TextStyle navy = boldText(LightBlue, 10);
    draw::fraction(50, 200, QStringLiteral("Deposit"), QStringLiteral("cash price of product"),
                   QStringLiteral("100"), navy);
    draw::text(draw::afterLast(10), 200,
               Times + QStringLiteral(" percentage deposit = ") + financeMoney(h.deposit), navy);
    draw::text(50, 240,
               QStringLiteral("Total of repayments = No. months ") + Times +
                   QStringLiteral(" repayment = ") + financeMoney(h.repayments),
               boldText(Green, 10));
    draw::text(50, 280,
               QStringLiteral("Credit price = deposit + total of repayments = ") +
                   financeMoney(h.creditPrice),
               boldText(LightRed, 10));
    draw::text(50, 320,
               QStringLiteral("Saving for cash payment = credit price - cash price = ") +
                   financeMoney(h.cashSaving),
               boldText(Blue, 10));

    useCalcbox();
    const std::vector<WorkedLine> lines = financeHirePurchaseLines(in);
    // The number of lines is left to financeHirePurchaseLines; they are placed 25 apart from 25
    // downwards, so a sixth would stand at 150.
    for (std::size_t k = 0; k < lines.size(); ++k)
        draw::workedLine(10, static_cast<std::int16_t>(25 + 25 * k), lines[k], Worked);
}

// ---- simple interest and currency ----

void PersonalFinance::DrawSimpleInterest() {
    const Values& v = values;
    // The interest is worked on the principal alone and never on earlier interest: £1000 at 5% for
    // 3 years gives 1000 × 5 × 3 / 100 = £150, and an amount of £1150.
    const FinanceInterest interest =
        financeSimpleInterest(v.Principal, v.InterestRate, v.InvestmentYears);
    divider(25, LightMagenta);
    divider(125, LightMagenta);
    divider(295, LightMagenta);
    draw::text(50, 50,
               QStringLiteral("Amount Invested (Principal) = ") + financeMoneyEntry(v.Principal),
               boldText(Blue));
    draw::text(50, 75,
               QStringLiteral("Interest per annum (Rate) = ") + financeRate(v.InterestRate) +
                   QStringLiteral("%"),
               boldText(Green));
    draw::text(50, 100,
               QStringLiteral("Period of Investment (Years) = ") +
                   financeDecimal(v.InvestmentYears),
               boldText(Cyan));
    const TextStyle red = boldText(LightRed, 10);
    draw::fraction(100, 180, QStringLiteral("Simple Interest"),
                   QStringLiteral("Principal ") + Times + QStringLiteral(" Rate ") + Times +
                       QStringLiteral(" Years"),
                   QStringLiteral("100"), red);
    draw::text(draw::afterLast(10), 180,
               QStringLiteral(" = ") + financeMoney(interest.interest), red);
    // The year in the text is the period entered, so the sentence always speaks of the end of the
    // whole investment.
    draw::text(100, 240,
               QStringLiteral("End of year ") + financeDecimal(v.InvestmentYears) +
                   QStringLiteral(". = principal + simple interest = ") +
                   financeMoney(interest.amount),
               boldText(Magenta, 10));

    useCalcbox();
    const std::vector<WorkedLine> lines =
        financeSimpleInterestLines(v.Principal, v.InterestRate, v.InvestmentYears);
    draw::workedLine(10, 25, lines[0], Worked);
    draw::workedLine(10, 60, lines[1], Worked);
}

void PersonalFinance::DrawCurrencyConversion() {
    const Values& v = values;
    divider(25, LightGreen);
    divider(115, LightGreen);
    divider(250, LightGreen);
    draw::text(50, 50,
               QStringLiteral("Currency in Sterling = ") + financeMoneyEntry(v.SterlingAmount),
               boldText(Cyan));
    draw::text(50, 75, QStringLiteral("US dollar exchange rate ") + financeRate(v.ExchangeRate),
               boldText(LightBlue));
    // Here the formatted result comes straight from the two entries, with no result structure in
    // between: £100 at 1.25 gives 125 dollars.
    draw::text(100, 150,
               QStringLiteral("US Dollars = Sterling ") + Times +
                   QStringLiteral(" exchange rate = ") +
                   financeDollarsText(v.SterlingAmount, v.ExchangeRate),
               boldText(Red, 10));
    // The check works the conversion backwards, 125 / 1.25 = 100, and so relies on the exchange
    // rate never being 0.
    draw::workedLine(50, 300, financeCurrencyCheck(v.SterlingAmount, v.ExchangeRate),
                     plainText(Black));

    useCalcbox();
    draw::workedLine(10, 25, financeCurrencyLine(v.SterlingAmount, v.ExchangeRate), Worked);
}

// ---- income tax ----

void PersonalFinance::DrawIncomeTax() {
    const Values& v = values;
    // The income is passed as a monthly figure while the tax below is given per annum. Nothing is
    // multiplied by 12 here, so any change from months to years belongs in the calculation
    // functions.
    const FinanceTaxInputs in{.monthlyIncome = v.MonthlyIncome,
                              .allowance = v.TaxAllowance,
                              .lowerRate = v.LowerTaxRate,
                              .lowerBand = v.LowerTaxBand,
                              .higherRate = v.HigherTaxRate};
    const FinanceTax tax = financeIncomeTax(in);
    divider(10, ButtonFace);
    divider(165, ButtonFace);
    divider(360, ButtonFace);
    draw::text(50, 20, QStringLiteral("Monthly Income = ") + financeMoneyEntry(v.MonthlyIncome),
               boldText(Red));
    draw::text(50, 50,
               QStringLiteral("Personal Tax Allowance = ") + financeMoneyEntry(v.TaxAllowance),
               boldText(Cyan));
    const TextStyle navy = boldText(LightBlue);
    draw::text(50, 80,
               QStringLiteral("Lower Tax Rate = ") + financeRate(v.LowerTaxRate) +
                   QStringLiteral("%"),
               navy);
    draw::text(50, 110, QStringLiteral("Lower Tax Band = ") + financeMoneyEntry(v.LowerTaxBand),
               navy);
    draw::text(50, 140,
               QStringLiteral("Higher Tax Rate = ") + financeRate(v.HigherTaxRate) +
                   QStringLiteral("%"),
               boldText(Brown));
    // The four formulas are taken by index and each has its own colour, so their number and order
    // in financeIncomeTaxFormulas must match the four calls below.
    const std::vector<WorkedLine> formulas = financeIncomeTaxFormulas(in);
    draw::workedLine(70, 190, formulas[0], boldText(Magenta));
    draw::workedLine(70, 220, formulas[1], boldText(Blue));
    draw::workedLine(70, 250, formulas[2], boldText(LightRed));
    draw::workedLine(70, 290, formulas[3], boldText(Green));
    // The two rates are written into the sentence from the current values, so the wording follows
    // the entries. The amount comes from financeIncomeTax, while the formulas above come from a
    // separate function given the same inputs.
    draw::text(70, 320,
               QStringLiteral("Tax payable per annum = tax @ ") + financeRate(v.LowerTaxRate) +
                   QStringLiteral("% + tax @ ") + financeRate(v.HigherTaxRate) +
                   QStringLiteral("% = ") + financeMoney(tax.payable),
               boldText(Black));

    useCalcbox();
    // Five lines are needed here. They are placed by hand with uneven gaps, not in a loop, so a
    // line added to the function is not drawn until a call is added for it.
    const std::vector<WorkedLine> lines = financeIncomeTaxLines(in);
    draw::workedLine(10, 25, lines[0], Worked);
    draw::workedLine(10, 50, lines[1], Worked);
    draw::workedLine(10, 85, lines[2], Worked);
    draw::workedLine(10, 120, lines[3], Worked);
    draw::workedLine(10, 150, lines[4], Worked);
}

// Stands outside the unnamed namespace and after the class's member functions. It ties the class
// to the window factory, which is how the window is made without any code here calling the
// constructor.
KORVANE_WINDOW_FACTORY(PersonalFinance)
