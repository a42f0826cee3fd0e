// The number types topic window: its sub-topic table and the six drawings.
#include "topics/numbers/NumberTypes.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_factory.h"
#include "common/maths/divisors.h"
#include "common/shared_state.h"
#include "platform/values/whole_numbers.h"
#include "topics/numbers/NumberTypesNotes.h"
#include "topics/numbers/number_types_calculations.h"

namespace {

// Presents six sub-topics on whole numbers and fractions, each drawn from numbers the learner
// enters. The constructor gives TopicWindow a table that joins each drawing to its entry fields,
// notes and limits. The fields refer to members of `values`, which the drawings read afresh each
// time they run. Three drawings share ValueN and lay out its divisors with drawFactorList, whose
// returned row count tells them where the rest can go. The lowest common multiple and the highest
// common factor share ValueN1 and ValueN2, so a change made in one is seen in the other.
ValuePair numberPair(const QString& caption, ValueRef variable,
                     std::optional<InputLimit> limit = std::nullopt,
                     EntryLimitProcedure limitByWindow = nullptr) {
    // Designated initialisers have to stay in the order in which ValuePair declares its members.
    return {.caption = caption,
            .quantity = Quantity::PositiveIntegerNumber,
            .variable = variable,
            .format = plainDecimal,
            .limit = limit,
            .limitByWindow = limitByWindow};
}

// The example block: its underlined heading and the values to try, in grey.
void drawExample(std::int16_t x, std::int16_t y, const QString& heading, std::int16_t lineX,
                 std::int16_t lineY, const QString& line) {
    draw::text(x, y, heading, underlinedText(Grey));
    draw::text(lineX, lineY, line, plainText(Grey));
}

// Where a list of divisors is drawn: the right edge of each divisor, where "is a factor of"
// and the number start, and how many lines fit above what the sub-topic prints below them.
// A longer list goes on in a second column whose divisors end at `secondFactorRight`.
struct FactorListLayout {
    // A right edge, not a left one, so that divisors of different lengths line up on their units:
    // 8, 16, 64.
    std::int16_t factorRight;
    std::int16_t relationX;
    std::int16_t numberX;
    // A list of exactly this length still fits in one column: 18 rows end at y 40 + 12 × 17 = 244.
    // The figure decides only whether to split, and the halves are not measured against it again.
    // For 840, 32 divisors become 16 rows.
    int rowsInColumn;
    std::int16_t secondFactorRight;
};

// The second column is set closer than the first, so that it keeps clear of what stands to
// its right.
constexpr std::int16_t SecondRelationGap = 10;
// Measured from the divisors' right edge, like the gap above. With that edge at 255, the phrase
// starts at 265 and n at 347, short of the table that DrawFactors puts at x 390.
constexpr std::int16_t SecondNumberGap = 92;
// Shared with belowFactorRows, so that text placed under a list moves with it when the top or the
// row height changes.
constexpr std::int16_t FactorListTop = 40;
constexpr std::int16_t FactorRowHeight = 12;

// The divisors of n, one to a line from y 40: the divisor ending at its right edge, "is a
// factor of" and n after it. Returns the number of lines of the first column.
int drawFactorList(std::int32_t n, const FactorListLayout& layout, std::int32_t factorColour,
                   std::int32_t relationColour, std::int32_t numberColour) {
    // valueText is given a float here. The 16-bit ValueN that the callers pass converts to float
    // exactly.
    const QString nText = valueText(static_cast<float>(n));
    const QList<std::int32_t> divisors = divisorsOf(n);
    // Two columns share a long list evenly.
    const int rows = divisors.size() <= layout.rowsInColumn
                         ? static_cast<int>(divisors.size())
                         : static_cast<int>((divisors.size() + 1) / 2);
    // With 18 rows allowed, the 20 divisors of 240 give rows = 21 / 2 = 10: k from 0 to 9 fills
    // the first column, and k = 10 starts again at y 40 in the second. With an odd count the first
    // column takes the extra one: the 21 divisors of 576 split into 11 and 10.
    for (int k = 0; k < divisors.size(); ++k) {
        const bool first = k < rows;
        const auto y =
            static_cast<std::int16_t>(FactorListTop + FactorRowHeight * (first ? k : k - rows));
        const std::int16_t right = first ? layout.factorRight : layout.secondFactorRight;
        const auto relationX =
            first ? layout.relationX : static_cast<std::int16_t>(right + SecondRelationGap);
        const auto numberX =
            first ? layout.numberX : static_cast<std::int16_t>(right + SecondNumberGap);
        draw::textRight(right, y, valueText(static_cast<float>(divisors[k])),
                        boldText(factorColour));
        draw::text(relationX, y, QStringLiteral("is a factor of"), boldText(relationColour));
        draw::text(numberX, y, nText, boldText(numberColour));
    }
    // Callers compare this with the number of divisors: a smaller value means that a second column
    // was drawn.
    return rows;
}

// The y below a column of the given number of lines.
std::int16_t belowFactorRows(int rows) {
    // This is where the next row would stand: after 7 rows, 40 + 84 = 124.
    return static_cast<std::int16_t>(FactorListTop + FactorRowHeight * rows);
}

// A fraction's denominator: nothing can be divided by 0, so an entered 0 is refused.
ValuePair denominatorPair(ValueRef variable) {
    // The refusal belongs to the entry field. DrawRationalNumbers passes the denominator on
    // without testing it for 0.
    ValuePair pair = numberPair(QStringLiteral("Denominator"), variable);
    pair.above = 0;
    return pair;
}

} // namespace

// formName() can be called while the base is being built because it is static. The fields set up
// in the body refer into `values`, so that object has to stay in place; resetValues assigns new
// contents to it and leaves the references valid.
NumberTypes::NumberTypes()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("NUMBER TYPES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .xOffset = 0}) {
    // One field description serves three sub-topics, so an N entered for the factors is still
    // there for the prime test and the prime factors.
    const ValuePair valueN =
        numberPair(QStringLiteral("Value N"), values.ValueN, InputLimit{1000, -1},
                   static_cast<EntryLimitProcedure>(&NumberTypes::holdNToOneOrMore));
    // The limit is a parameter because the two sub-topics that use the pair differ: 1000 for the
    // lowest common multiple, 100 for the highest common factor, whose divisors are drawn along a
    // single line.
    const auto pairOfTwo = [this](const QString& caption, float& variable, double limit) {
        return numberPair(caption, variable, InputLimit{limit, -1},
                          static_cast<EntryLimitProcedure>(&NumberTypes::holdToOneOrMore));
    };
    // N1 is listed before N2 in both pairs because holdToOneOrMore takes index 0 to mean ValueN1.
    // Only the last entry has a set-up procedure.
    setSubTopics({
        {.heading = QStringLiteral("Rational and Irrational Numbers."),
         .draw = procedure(&NumberTypes::DrawRationalNumbers),
         .values = {numberPair(QStringLiteral("Numerator"), values.FractionNumerator),
                    denominatorPair(values.FractionDenominator)},
         .notes = NumberTypesNotes::RationalNumbers},
        {.heading = QStringLiteral("Factors of N."),
         .draw = procedure(&NumberTypes::DrawFactors),
         .values = {valueN},
         .notes = NumberTypesNotes::Factors,
         .xOffset = 50},
        {.heading = QStringLiteral("Prime Numbers."),
         .draw = procedure(&NumberTypes::DrawPrimeNumbers),
         .values = {valueN},
         .notes = NumberTypesNotes::PrimeNumbers},
        {.heading = QStringLiteral("Prime Factors."),
         .draw = procedure(&NumberTypes::DrawPrimeFactors),
         .values = {valueN},
         .notes = NumberTypesNotes::PrimeFactors},
        {.heading = QStringLiteral("Lowest Common Multiple."),
         .draw = procedure(&NumberTypes::DrawLowestCommonMultiple),
         .values = {pairOfTwo(QStringLiteral("Value N1"), values.ValueN1, 1000),
                    pairOfTwo(QStringLiteral("Value N2"), values.ValueN2, 1000)},
         .notes = NumberTypesNotes::LowestCommonMultiple},
        {.heading = QStringLiteral("Highest Common Factor."),
         .draw = procedure(&NumberTypes::DrawHighestCommonFactor),
         .values = {pairOfTwo(QStringLiteral("Value N1"), values.ValueN1, 100),
                    pairOfTwo(QStringLiteral("Value N2"), values.ValueN2, 100)},
         .notes = NumberTypesNotes::HighestCommonFactor,
         .setUp = procedure(&NumberTypes::setUpCommonFactorValues)},
    });
}

// The type is copied before the base class handles the click and put back afterwards, so whatever
// the base writes to InputType does not outlast this call. A reference in place of the copy would
// follow the change.
void NumberTypes::SelectButton_Click(int index) {
    const QString keptType = InputType;
    TopicWindow::SelectButton_Click(index);
    InputType = keptType;
}

// Replaces whatever pair the lowest common multiple left behind, which may be above this
// sub-topic's limit of 100. 16 and 24 share 1, 2, 4 and 8. The pair stays in place afterwards, so
// the lowest common multiple then starts from it too.
void NumberTypes::setUpCommonFactorValues() {
    values.ValueN1 = 16;
    values.ValueN2 = 24;
}

// ValueRef wraps the member itself, so the limit acts on the stored value and not on a copy. Any
// index but 0 is taken as N2.
void NumberTypes::holdToOneOrMore(int index) {
    ValueRef(index == 0 ? values.ValueN1 : values.ValueN2).limitTo(1, 2);
}

// The index is unused because N is a sub-topic's only field, but the parameter has to stay to
// match EntryLimitProcedure.
void NumberTypes::holdNToOneOrMore(int index) {
    Q_UNUSED(index);
    ValueRef(values.ValueN).limitTo(1, 2);
}

void NumberTypes::DrawRationalNumbers() {
    const std::int16_t numerator = values.FractionNumerator;
    const std::int16_t denominator = values.FractionDenominator;
    draw::fraction(100, 25, QStringLiteral("Fraction input "), FormatDecimal(numerator, -1),
                   FormatDecimal(denominator, -1), boldText(LightRed, 10));

    const SimplifiedFraction simplified = simplifyFraction(numerator, denominator);
    // A divisor of 1 means there is nothing to simplify, as with the starting 5/7, and the same
    // fraction would be printed twice. For 6/8 the divisor is 2 and 3/4 is shown.
    if (simplified.divisor > 1) {
        draw::text(100, 50,
                   QStringLiteral("To simplify fraction, Numerator and Denominator are divided "
                                  "by ") +
                       valueText(static_cast<float>(simplified.divisor)),
                   plainText(Grey));
        draw::fraction(100, 75, QStringLiteral("Expressed as a simplified fraction "),
                       simplified.numerator, simplified.denominator, boldText(Green, 10),
                       draw::Equals::Hidden);
    }

    // The lines from here on have fixed heights, so they stay put whether or not the simplified
    // fraction was drawn above them.
    draw::text(100, 100, QStringLiteral("Divide numerator by denominator to convert to decimal."),
               plainText(Grey));
    draw::text(100, 120, QStringLiteral("= ") + fractionDecimalText(numerator, denominator),
               boldText(Grey));
    // No fixed example beside the hint: it would stand beside another fraction's decimal. The
    // decimal above is the learner's own example.
    draw::text(100, 140, QStringLiteral("Look for recurring decimal places."), plainText(Grey));

    draw::text(20, 245, QStringLiteral("Rational numbers can be expressed as a vulgar fraction."),
               boldText(Cyan));
    draw::text(20, 260, QStringLiteral("Irrational numbers are non-recurring decimals."),
               boldText(Cyan));
    draw::text(20, 275, QStringLiteral("(Note. recurring decimals are limited to fifteen"),
               boldText(Cyan));
    draw::text(20, 290, QStringLiteral("decimal places.)"), boldText(Cyan));
    // 1 ÷ 6 = 0.1666... recurs, so trying this example shows what the hint at y 140 asks the
    // learner to look for.
    drawExample(450, 200, QStringLiteral("Example."), 450, 220,
                QStringLiteral("Numerator = 1 , Denominator = 6"));
}

void NumberTypes::DrawFactors() {
    const std::int32_t n = values.ValueN;
    draw::text(150, 10, QStringLiteral("N = ") + FormatDecimal(n, -1), boldText(Green));
    // Above the two lines of the rule at y 260; a second column ends before the table.
    drawFactorList(n, {50, 90, 200, 18, 255}, LightRed, LightBlue, Green);

    // This table is the same for any N. It runs from y 15 for 2 to y 285 for 20. A number is prime
    // when its smallest prime factor is itself: 7 gives 7 and is grey, 9 gives 3 and is blue. It
    // starts at 2 because 1 has no prime factor.
    for (std::int32_t i = 2; i <= 20; ++i) {
        const bool prime = smallestPrimeFactor(i) == i;
        draw::text(390, static_cast<std::int16_t>(15 * i - 15), factorisationLine(i),
                   plainText(prime ? Grey : Blue));
    }

    draw::text(20, 260, QStringLiteral("All the numbers which divide exactly into N"),
               boldText(Red));
    draw::text(20, 275, QStringLiteral("without leaving a remainder or decimal part."),
               boldText(Red));
    drawExample(25, 295, QStringLiteral("Examples."), 95, 295,
                QStringLiteral("Integer Numbers = 456, 123, 5"));
}

void NumberTypes::DrawPrimeNumbers() {
    const std::int32_t n = values.ValueN;
    const QString nText = FormatDecimal(n, -1);
    draw::text(150, 10, QStringLiteral("N = ") + nText, boldText(Blue));
    // The count and the verdict follow the list, above the rule at y 295.
    const int rows = drawFactorList(n, {80, 110, 210, 17, 285}, Red, Magenta, Blue);
    const bool twoColumns = rows < static_cast<int>(divisorsOf(n).size());

    const auto count = static_cast<std::int16_t>(divisorsOf(n).size());
    // The two lines move with the list. The starting N of 64 has 7 divisors, so the count stands
    // at 40 + 84 + 10 = 134 and the verdict at 154. A full column of 17 rows puts them at 254 and
    // 274, still above the rule at 295.
    const auto countY = static_cast<std::int16_t>(belowFactorRows(rows) + 10);
    draw::text(220, countY,
               QStringLiteral("Number ") + valueText(static_cast<float>(n)) +
                   QStringLiteral(" has ") + valueText(count) +
                   (count == 1 ? QStringLiteral(" factor.") : QStringLiteral(" factors.")),
               boldText(LightRed));
    // Testing for exactly two factors also settles N = 1, which has a single factor and so is not
    // prime. That is the one case that prints "factor." in the singular.
    const QString verdict = count == 2 ? QStringLiteral(" Is a Prime Number.")
                                       : QStringLiteral(" Is not a Prime Number.");
    draw::text(220, static_cast<std::int16_t>(countY + 20), nText + verdict, boldText(Magenta));

    draw::text(20, 295, QStringLiteral("A number having only two factors 1 and itself."),
               boldText(LightBlue));
    // A second column takes the place of the example, which moves to the right of it.
    const std::int16_t exampleX = twoColumns ? 420 : 325;
    drawExample(exampleX, 210, QStringLiteral("Example."), exampleX, 230,
                QStringLiteral("Prime numbers 2, 3, 5, 7, 11, 13, 17, ..."));
}

void NumberTypes::DrawPrimeFactors() {
    const std::int32_t n = values.ValueN;
    draw::text(150, 10, QStringLiteral("N = ") + valueText(static_cast<float>(n)),
               boldText(Magenta));
    // Above the example at y 295; a second column moves the prime factors to its right.
    const int rows = drawFactorList(n, {50, 90, 200, 21, 300}, Blue, Green, Magenta);
    // The list splits from 22 divisors on. A second column ends its divisors at x 300 and writes N
    // from 392, over the place where the prime factors otherwise stand, so they move from 250 to
    // 450.
    const bool twoColumns = rows < static_cast<int>(divisorsOf(n).size());
    const std::int16_t primesX = twoColumns ? 450 : 250;
    draw::text(primesX, 100, QStringLiteral("Prime Factors"), boldText(LightRed));
    draw::text(static_cast<std::int16_t>(primesX + 1), 120, distinctPrimeFactorsText(n),
               boldText(LightRed));

    draw::text(330, 265, QStringLiteral("A prime factor is a factor that is also a prime number."),
               boldText(LightRed));
    draw::text(330, 280, QStringLiteral("First find the factors and then test for those which"),
               boldText(LightRed));
    draw::text(330, 295, QStringLiteral("comprise only two factors, 1 and the number itself."),
               boldText(LightRed));
    // 788 = 2 × 2 × 197 has the factors 1, 2, 4, 197, 394 and 788, of which only 2 and 197 are
    // prime.
    drawExample(25, 295, QStringLiteral("Example."), 80, 295,
                QStringLiteral("Integer Number = 788"));
}

namespace {

// A number written as the product of its prime factors, from x 205, then "= n".
void drawPrimeProduct(std::int32_t n, std::int16_t y, std::int32_t colour) {
    // With no product to show, "= n" starts at the left edge, x 205. Otherwise it follows the
    // product, and afterLast has to be asked straight after that text is drawn, because it goes by
    // the last thing drawn.
    const QString product = primeProductText(n);
    std::int16_t equalsX = 205;
    if (!product.isEmpty()) {
        draw::text(205, y, product, boldText(colour));
        equalsX = draw::afterLast(5);
    }
    draw::text(equalsX, y, QStringLiteral("= ") + valueText(static_cast<float>(n)),
               boldText(colour));
}

} // namespace

// Lists each prime once, then the full product with its repeats: 36 gives 2 and 3, then two 2s and
// two 3s. The four lines stand at y + 4, 20, 35 and 50, so the two calls, at y 10 and 70, do not
// overlap.
void NumberTypes::DrawFactorTree(float n, std::int16_t y, std::int32_t colour) {
    const std::int32_t whole = vb::CInt(n);
    draw::text(200, static_cast<std::int16_t>(y + 4),
               QStringLiteral("Prime factors of ") + valueText(n), boldText(colour));
    std::int16_t x = 205;
    for (const std::int32_t p : distinctPrimeFactorsOf(whole)) {
        draw::text(x, static_cast<std::int16_t>(y + 20), valueText(static_cast<float>(p)),
                   boldText(colour));
        // Each prime starts 5 units after the end of the one before, so the spacing holds for
        // primes of any length.
        x = draw::afterLast(5);
    }
    draw::text(200, static_cast<std::int16_t>(y + 35),
               QStringLiteral("Combination of prime factors to equal ") + valueText(n),
               boldText(colour));
    drawPrimeProduct(whole, static_cast<std::int16_t>(y + 50), colour);
}

void NumberTypes::DrawLowestCommonMultiple() {
    const float n1 = values.ValueN1;
    const float n2 = values.ValueN2;
    // y 30 sets this label level with N1's row of primes, at 10 + 20. N2's label at 90 matches 70
    // + 20 in the same way.
    draw::text(110, 30, QStringLiteral("N1 = ") + FormatDecimal(n1, -1), boldText(LightRed));
    draw::step(&NumberTypes::DrawFactorTree, this, n1, 10, LightRed);
    draw::text(110, 90, QStringLiteral("N2 = ") + FormatDecimal(n2, -1), boldText(Green));
    draw::step(&NumberTypes::DrawFactorTree, this, n2, 70, Green);

    const std::optional<std::int64_t> lcm = commonMultipleOf(n1, n2);
    // Without a common multiple the two factor trees stay on the page and the rest is left out,
    // since everything below uses the value inside `lcm`.
    if (!lcm.has_value())
        return;
    // A float holds whole numbers exactly up to 16,777,216, and two different numbers up to 1000
    // have a lowest common multiple of at most 999,000, so no digit is lost.
    const auto multiple = static_cast<float>(*lcm);
    const std::int16_t checkY[] = {160, 200};
    const float numbers[] = {n1, n2};
    // Each check divides the multiple by one of the numbers and should come out whole: for 30 and
    // 36 the multiple is 180, and the results are 6 and 5.
    for (int k = 0; k < 2; ++k) {
        draw::fraction(20, checkY[k], QStringLiteral("Check."), valueText(multiple),
                       valueText(numbers[k]), boldText(Black), draw::Equals::Hidden);
        draw::text(draw::afterLast(10), checkY[k],
                   QStringLiteral("= ") + valueText(multiple / numbers[k]), boldText(Black));
    }

    draw::text(200, 142, QStringLiteral("Smallest combination which includes all above factors."),
               boldText(Blue));
    // For 30 = 2 × 3 × 5 and 36 = 2 × 2 × 3 × 3, the smallest combination holding both is 2 × 2 ×
    // 3 × 3 × 5 = 180.
    drawPrimeProduct(static_cast<std::int32_t>(*lcm), 160, Blue);
    draw::text(150, 250, QStringLiteral("Lowest Common Multiple = ") + valueText(multiple),
               boldText(LightBlue));
    draw::text(20, 275, QStringLiteral("The lowest common number into which"), boldText(Brown));
    draw::text(20, 290, QStringLiteral("both N1 and N2 divide equally."), boldText(Brown));
    draw::text(525, 210, QStringLiteral("Examples."), underlinedText(Grey));
    // 21 and 39 share the prime 3, so their multiple is 3 × 7 × 13 = 273. The pair below, 34 and
    // 45, shares none, so its multiple is the full product, 1530.
    draw::text(525, 230, QStringLiteral("N1 = 21 : N2 = 39"), plainText(Grey));
    draw::text(525, 245, QStringLiteral("N1 = 34 : N2 = 45"), plainText(Grey));
}

void NumberTypes::DrawHighestCommonFactor() {
    // Set before the first draw call. This drawing reaches down to y 320, further than the others
    // here, whose text stops at 295.
    YScale = 1.0f;
    const float n1 = values.ValueN1;
    const float n2 = values.ValueN2;
    const QString n1Text = FormatDecimal(n1, -1);
    const QString n2Text = FormatDecimal(n2, -1);
    // A list of factors at the height given, each ending 30 units after the one before.
    const auto drawList = [](const QList<std::int32_t>& factors, std::int16_t y,
                             std::int32_t colour) {
        // The right edges run 80, 110, 140 and so on. No number up to 100 has more than 12
        // factors, so the last edge is at most 80 + 11 × 30 = 410.
        std::int16_t right = 80;
        for (const std::int32_t d : factors) {
            draw::textRight(right, y, valueText(static_cast<float>(d)), boldText(colour));
            right = static_cast<std::int16_t>(right + 30);
        }
    };

    draw::text(150, 10, QStringLiteral("N1 = ") + n1Text, boldText(Green));
    draw::text(50, 60, QStringLiteral("Factors of ") + n1Text, boldUnderlinedText(LightBlue));
    drawList(divisorsOf(vb::CInt(n1)), 90, LightBlue);
    draw::text(250, 10, QStringLiteral("N2 = ") + n2Text, boldText(Magenta));
    draw::text(50, 120, QStringLiteral("Factors of ") + n2Text, boldUnderlinedText(Magenta));
    drawList(divisorsOf(vb::CInt(n2)), 150, Magenta);

    const QList<std::int32_t> common = commonFactorsUpTo100(n1, n2);
    draw::text(50, 180,
               QStringLiteral("Common Factors of ") + n1Text + QStringLiteral(" and ") + n2Text,
               boldUnderlinedText(LightRed));
    drawList(common, 210, LightRed);
    // The last common factor is the highest only while the list is in ascending order: 16 and 24
    // give 1, 2, 4, 8, so 8. The empty test comes first because QList::last() must not be called
    // on an empty list.
    const float highest = common.isEmpty() ? 0.0f : static_cast<float>(common.last());
    draw::text(100, 250,
               QStringLiteral("Highest Common Factor of ") + n1Text + QStringLiteral(" and ") +
                   n2Text + QStringLiteral(" is ") + valueText(highest),
               boldText(Blue));
    // 100 and 56 share 1, 2 and 4, so this pair gives 4.
    drawExample(25, 300, QStringLiteral("Example."), 25, 320, QStringLiteral("N1 = 100 : N2 = 56"));
}

KORVANE_WINDOW_FACTORY(NumberTypes)
