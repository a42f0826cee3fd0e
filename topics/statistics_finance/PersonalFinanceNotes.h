// The topic notes of the personal finance window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace PersonalFinanceNotes {

// Supplies fixed reading text as inline constants, so source files that include the header share
// one object per list and nothing is computed here. A comma between QStringLiteral entries starts
// a new paragraph, while the quoted pieces inside one entry are joined by the compiler, so a piece
// without its trailing space would run two words together. The lists are built during static
// initialisation, so the initialiser of another global should not read them. Some paragraphs quote
// figures that are also defaults in PersonalFinance::Values, and the two have to change together.
inline const QStringList Wages{
    QStringLiteral("Pay is remuneration: the reward an employer gives for work done."),
    QStringLiteral("A salary is agreed as an annual sum and paid in twelve equal monthly amounts, "
                   "or every four weeks. Deductions are taken from it for National Insurance, "
                   "income tax and pension contributions."),
    QStringLiteral("A weekly wage pays a fixed number of basic hours at a fixed hourly rate. "
                   "Hours beyond them are overtime, paid at enhanced rates such as "
                   "time-and-a-half, double-time, or treble-time over a Christmas holiday."),
    QStringLiteral("Gross pay is the pay before deductions, net or take-home pay what is left "
                   "after them. A net salary stays the same each month unless a bonus is paid; "
                   "a weekly wage varies with the overtime worked."),
};

// The 17.5% matches the default VatRate. On the default ProductCost of 125.30 it adds 21.93, which
// makes 147.23.
inline const QStringList Vat{
    QStringLiteral("Value added tax (VAT) is levied by the government on many, but not all, "
                   "goods and services: at a standard rate of 17.5%, and 5% on domestic fuel."),
    QStringLiteral("Retail prices must show the full price including VAT, though advertising may "
                   "state that VAT is to be added. Rates differ between European countries."),
    QStringLiteral("Working out the VAT to add is a simple percentage calculation."),
    QStringLiteral("Calculators exist that work out a price with or without VAT, and the amount "
                   "of VAT itself."),
};

inline const QStringList HirePurchase{
    QStringLiteral("Hire purchase spreads a payment over time under a legal agreement, usually "
                   "with a finance company, which owns the goods until they are paid for."),
    QStringLiteral("It always costs considerably more, but is convenient when cash is not to "
                   "hand; a credit card is an alternative."),
    QStringLiteral("The calculation is a simple percentage: the deposit, to which the sum of the "
                   "monthly repayments is added."),
    QStringLiteral("Compare the credit price with the cash price: payments and deposit can come "
                   "to nearly double the cash price, and a longer period lowers the monthly "
                   "payment but adds to the cost. A negative saving means money is still owed "
                   "at the end of the repayment period."),
};

// With the default values, 15000 at 4.5% earns 675 a year and 5400 over 8 years; the yearly sum
// stays the same because the principal does not grow.
inline const QStringList SimpleInterest{
    QStringLiteral("Simple interest is paid for the use of money at the end of an agreed period; "
                   "it is not reinvested."),
    QStringLiteral("The sum invested is the principal, to which the interest is added."),
    QStringLiteral("Over a short period simple interest is an easy way to work out the return. "
                   "Over a longer one, compound interest, interest on the interest, should be "
                   "used."),
};

// The rate of 1.6 and the £250 restate the defaults of ExchangeRate and SterlingAmount. The pound
// sign is not ASCII, so the compiler must read the file in the encoding it is saved in.
inline const QStringList Currency{
    QStringLiteral("Converting a currency multiplies or divides by the exchange rate, which "
                   "changes daily and is published by travel agents, banks and newspapers."),
    QStringLiteral("In the example there are 1.6 US dollars to the pound, so £250 buys $400; "
                   "dividing the dollars by the rate converts them back."),
};

// By this rule the default income of 1200 a month is 14400 a year, less 4768 leaves 9632 taxable:
// 9200 at 23% is 2116 and the other 432 at 40% is 172.80.
inline const QStringList IncomeTax{
    QStringLiteral("Income tax is taken from pay as it is earned: employers work it out monthly "
                   "for salaried workers and weekly for others."),
    QStringLiteral("Before tax come the allowances: a personal allowance for everybody and "
                   "possibly others, taken here together as one sum."),
    QStringLiteral("Taxable income is what is left after the allowances. Income up to the lower "
                   "tax band is taxed at a lower rate and the rest at a higher rate; here there "
                   "are two levels, where practice may have more."),
    QStringLiteral("Real tax calculations are much more complex; this simple model explains the "
                   "principles."),
};

} // namespace PersonalFinanceNotes
