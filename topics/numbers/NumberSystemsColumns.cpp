// The number systems window's whole-number drawings: column addition with its place-value
// table, column subtraction with its borrows, long multiplication and long division.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/numbers/NumberSystems.h"
#include "topics/numbers/NumberSystemsDrawing.h"
#include "topics/numbers/number_systems_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

using number_systems_drawing::drawLines;

// Prints a number's characters from the last to the first at a pitch of `size` leftwards
// from x, bold, so that its units stand at x - size; returns the printed width.
std::int16_t printDigits(std::int16_t x, std::int16_t y, const QString& text, std::int16_t colour,
                         std::int16_t size) {
    // The width starts at -1 and keeps that value if printing fails before setting it. Callers
    // compare it with a running maximum that starts at 0, so a failed print does not affect their
    // layout.
    std::int16_t width = -1;
    vb::skipOnError([&] { PrintCharsSpaced(x, y, text, colour, size, width, 0); });
    return width;
}

// A whole number of the window: its value rounded halves to even, 0 when it does not fit.
std::int32_t wholeNumber(float value) {
    // The 0 is set before the conversion because a failed one is skipped, leaving n as it was.
    std::int32_t n = 0;
    vb::skipOnError([&] { n = vb::CLng(value); });
    return n;
}

} // namespace

// The three values are rounded once at the start, and everything below works from the rounded
// numbers: the column, the carries, the table and the sum line. Rounding again at a later step
// could make the parts disagree.
void NumberSystems::DrawColumnAddition() {
    const std::int32_t a = wholeNumber(values.ValueA);
    const std::int32_t b = wholeNumber(values.ValueB);
    const std::int32_t c = wholeNumber(values.ValueC);
    const QString numberTexts[] = {numberSystemsDigits(a), numberSystemsDigits(b),
                                   numberSystemsDigits(c)};
    const std::int16_t colours[] = {Green, LightBlue, LightRed};

    std::int16_t widest = 0;
    for (int k = 0; k < 3; ++k) {
        // Every number ends at x = 250 with a pitch of 10, which puts equal place values under one
        // another. The sum and the carries below rely on the same edge and pitch.
        const std::int16_t width = printDigits(250, static_cast<std::int16_t>(62 + 12 * k),
                                               numberTexts[k], colours[k], 10);
        widest = std::max(widest, width);
    }
    // The sign stands on c's row: where c is as long as the longest number, it moves clear of
    // c's first digit.
    const std::int16_t widthC = static_cast<std::int16_t>(10 * numberTexts[2].size());
    // With c = 5 under a number printed 70 wide, the choice is between 170 and 222, so the longest
    // number decides. With c = 9999999 it is between 170 and 232 - 70 = 162, so c decides.
    draw::text(static_cast<std::int16_t>(std::min(240 - widest, 232 - widthC)), 86,
               QStringLiteral(" +"), boldText(Black, 10));
    const QString labels[] = {QStringLiteral("Value a = "), QStringLiteral("Value b = "),
                              QStringLiteral("Value c = ")};
    for (int k = 0; k < 3; ++k)
        draw::text(450, static_cast<std::int16_t>(20 + 20 * k), labels[k] + numberTexts[k],
                   boldText(colours[k], 10));

    // A negative length draws the rule leftwards from the units edge, as far as the longest number
    // reaches.
    draw::line(0, 250, 102, 0, static_cast<float>(-widest), 0, Black);
    std::int32_t sum = 0;
    // Widening a makes the whole addition 64-bit, so it cannot overflow before checkedLong tests
    // it. A total that does not fit 32 bits is skipped and sum stays 0.
    vb::skipOnError([&] { sum = vb::checkedLong(static_cast<std::int64_t>(a) + b + c); });
    // Str puts a space before a number that is not negative. As the characters are printed from
    // the right, that space falls to the left of the digits and does not shift them.
    printDigits(250, 102, vb::Str(sum), Blue, 10);
    draw::line(0, 250, 120, 0, static_cast<float>(-widest), 0, Black);
    // The column number counts from the right, starting at 1: column 1 is x = 240, where the units
    // stand, and column 2 is x = 230, the tens. The carries are printed below the second rule.
    for (const ColumnCarry& carry : numberSystemsAdditionCarries({a, b, c}))
        draw::text(static_cast<std::int16_t>(250 - 10 * carry.column), 119,
                   QString::number(carry.carry), boldText(Black, 10));

    // The place-value table, with the digits of each number under their headings.
    draw::text(40, 192, QStringLiteral("Place Value."), boldUnderlinedText(Brown, 10));
    // Eight rules, from x = 35 to 665, enclose seven columns of 90, one for each place from
    // millions to units.
    for (int j = 0; j <= 7; ++j)
        draw::line(0, static_cast<float>(35 + 90 * j), 210, 0, 0, 90, Black);
    // The first band is 30 high rather than 20, since two of its headings run to a second line.
    for (const int y : {210, 240, 260, 280, 300})
        draw::line(0, 35, static_cast<float>(y), -1, 665, static_cast<float>(y), Black);
    const std::pair<int, QString> headings[] = {
        {620, QStringLiteral("Units")},    {530, QStringLiteral("Tens")},
        {440, QStringLiteral("Hundreds")}, {350, QStringLiteral("Thousands")},
        {260, QStringLiteral("Ten")},      {170, QStringLiteral("Hundred")},
        {80, QStringLiteral("Millions")}};
    for (const auto& [x, heading] : headings)
        draw::textCentred(static_cast<std::int16_t>(x), 212, heading, boldText(Brown, 7));
    // These complete the "Ten" and "Hundred" headings, whose second word goes 10 lower in the same
    // columns.
    draw::textCentred(260, 222, QStringLiteral("Thousands"), boldText(Brown, 7));
    draw::textCentred(170, 222, QStringLiteral("Thousands"), boldText(Brown, 7));
    for (int k = 0; k < 3; ++k) {
        const QString& text = numberTexts[k];
        // Here j counts digits from the right, so short numbers fill the table from the units
        // side. For 125, the 5 goes to x = 620, the 2 to 530 and the 1 to 440. The seventh digit
        // lands at 80, under Millions, which is the last column.
        for (qsizetype j = 1; j <= text.size(); ++j)
            draw::textCentred(static_cast<std::int16_t>(710 - 90 * j),
                              static_cast<std::int16_t>(242 + 20 * k), text.mid(text.size() - j, 1),
                              boldText(colours[k], 10));
    }

    draw::text(525, 110, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(525, 130, QStringLiteral("a = 56 : b = 125 : c = 1000"), plainText(Grey));
    draw::text(525, 145, QStringLiteral("a = 1 : b = 263 : c = 9999999"), plainText(Grey));
    draw::text(525, 165, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(525, 180, QStringLiteral("a + b + c"), plainText(Grey));

    useCalcbox();
    draw::text(10, 25, numberSystemsSumLine(a, b, c), CalculationText);
}

// The layout follows the column addition, but with a pitch of 18 and the units edge at x = 380.
// The borrow marks depend on both figures.
void NumberSystems::DrawColumnSubtraction() {
    const std::int32_t a = wholeNumber(values.ValueA);
    const std::int32_t b = wholeNumber(values.ValueB);

    std::int16_t widest = 0;
    const std::int16_t widthA = printDigits(380, 69, numberSystemsDigits(a), Magenta, 18);
    // The 5 added is a margin for the rules. Because a's margin is already included, b takes over
    // only when it is more than 5 wider than a; numbers of equal width keep a's figure.
    if (widthA > widest)
        widest = static_cast<std::int16_t>(widthA + 5);
    const std::int16_t widthB = printDigits(380, 93, numberSystemsDigits(b), Brown, 18);
    if (widthB > widest)
        widest = static_cast<std::int16_t>(widthB + 5);
    // The sign stands on b's row, clear of b's first digit when b is as long as a.
    const auto digitsB = static_cast<int>(numberSystemsDigits(b).size());
    draw::text(static_cast<std::int16_t>(std::min(365 - widest, 364 - 18 * digitsB)), 93,
               QStringLiteral("-"), boldText(Black, 18));
    draw::line(0, 380, 117, 0, static_cast<float>(-widest), 0, Black);
    std::int32_t difference = 0;
    // The subtraction is done in 64 bits and then checked, so a difference outside 32 bits leaves
    // 0. Where b is larger than a the result is negative, and its minus sign is printed in front
    // of the digits.
    vb::skipOnError([&] { difference = vb::checkedLong(static_cast<std::int64_t>(a) - b); });
    printDigits(380, 115, vb::Str(difference), LightBlue, 18);
    draw::line(0, 380, 138, 0, static_cast<float>(-widest), 0, Black);

    // The borrows: the value each top digit took, in red over its column, and the digit
    // struck through.
    for (const BorrowMark& mark : numberSystemsBorrowMarks(a, b)) {
        draw::textCentred(static_cast<std::int16_t>(370 - 19 * mark.offset), 60,
                          QString::number(mark.value), boldText(LightRed, 7));
        // An offset of 0 is the units digit, and each step moves one pitch of 18 to the left. For
        // offset 1 the stroke runs from (344, 85) up to (359, 75), inside the tens digit's space
        // of 344 to 362.
        draw::line(0, static_cast<float>(362 - 18 * mark.offset), 85, 0, 15, -10, LightRed);
    }

    draw::text(20, 220, QStringLiteral("Typical applications."), underlinedText(Grey));
    // The arguments are the left edge, the height of the first line and the spacing, so the three
    // lines stand at y = 240, 260 and 280.
    drawLines(20, 240, 20,
              {QStringLiteral("From 1235426 subtract 251835"),
               QStringLiteral("Subtract 1215 from 5427"),
               QStringLiteral("What is the difference between 1254 and 279?")},
              plainText(Grey));
    draw::text(525, 10, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(525, 30, QStringLiteral("a = 2256 : b = 39"), plainText(Grey));
    draw::text(525, 45, QStringLiteral("a = 9999999 : b = 1"), plainText(Grey));
    draw::text(525, 65, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(525, 80, QStringLiteral("a - b"), plainText(Grey));

    useCalcbox();
    draw::text(10, 25, numberSystemsDifferenceLine(a, b), CalculationText);
}

void NumberSystems::DrawLongMultiplication() {
    const std::int32_t a = wholeNumber(values.ValueA);
    const std::int32_t b = wholeNumber(values.ValueB);
    const QList<MultiplicationRow> rows = numberSystemsMultiplicationRows(a, b);
    // The product is added up from the rows shown instead of being multiplied separately, so the
    // total matches the working above it. It is kept in 64 bits, since two 32-bit factors can
    // exceed 32 bits.
    std::int64_t product = 0;
    for (const MultiplicationRow& row : rows)
        product += row.value;
    // The rules span the product, or the numbers multiplied where the product is shorter (a
    // factor of 0 or 1), so that the sign stands clear of their digits.
    const auto operandDigits =
        std::max(numberSystemsDigits(a).size(), numberSystemsDigits(b).size());
    // For 5160 × 12 the product 61920 is 6 characters with its leading space, so 15 × 6 = 90 beats
    // 18 × 4 + 3 = 75. For 115 × 0 the product needs only 30, and the operands give 18 × 3 + 3 =
    // 57.
    const auto ruleWidth = static_cast<float>(
        std::max(15 * vb::Str(static_cast<double>(product)).size(), 18 * operandDigits + 3));

    printDigits(280, 70, numberSystemsDigits(a), LightBlue, 18);
    printDigits(280, 90, numberSystemsDigits(b), LightRed, 18);
    draw::text(static_cast<std::int16_t>(265 - ruleWidth), 90, Times, boldText(Black, 18));
    draw::line(0, 280, 117, 0, -ruleWidth, 0, Black);

    // This counter sets each row's height and also its colour number. It starts at 1 and ends one
    // past the last row, which is where the total goes: two rows stand at y = 115 and 135, and the
    // product, with i = 3, at 155.
    int i = 1;
    for (const MultiplicationRow& row : rows) {
        printDigits(280, static_cast<std::int16_t>(95 + 20 * i), vb::Str(row.value),
                    static_cast<std::int16_t>(i), 18);
        draw::text(370, static_cast<std::int16_t>(103 + 20 * i), row.explanation, plainText(Grey));
        ++i;
    }
    draw::line(0, 280, static_cast<float>(98 + 20 * i), 0, -ruleWidth, 0, Black);
    // The product goes to Str as a double because it may be too large for a 32-bit whole number.
    printDigits(280, static_cast<std::int16_t>(95 + 20 * i), vb::Str(static_cast<double>(product)),
                LightBlue, 18);
    draw::line(0, 280, static_cast<float>(118 + 20 * i), 0, -ruleWidth, 0, Black);
    draw::text(370, static_cast<std::int16_t>(103 + 20 * i),
               numberSystemsRowsSumText(static_cast<int>(rows.size())), plainText(Grey));

    draw::text(525, 10, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(525, 30, QStringLiteral("a = 5160 : b = 12"), plainText(Grey));
    draw::text(525, 45, QStringLiteral("a = 115 : b = 9999"), plainText(Grey));
    draw::text(525, 65, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(525, 80, QStringLiteral("a ") + Times + QStringLiteral(" b"), plainText(Grey));

    useCalcbox();
    draw::text(10, 25, numberSystemsProductLine(a, b), CalculationText);
}

void NumberSystems::DrawLongDivision() {
    draw::text(40, 220, QStringLiteral("Typical applications."), underlinedText(Grey));
    drawLines(40, 240, 20,
              {QStringLiteral("8235426 divided by 12"),
               QStringLiteral("440 ") + Divide + QStringLiteral(" 88"),
               QStringLiteral("How many times will 11 go into 8546279?")},
              plainText(Grey));

    // The divisor comes from ValueA and the dividend from its own Dividend field; the examples and
    // the equation b / a call the dividend b.
    const std::int32_t divisor = wholeNumber(values.ValueA);
    std::int32_t dividend = 0;
    vb::skipOnError([&] { dividend = vb::CLng(values.Dividend); });
    const QString divisorText = numberSystemsDigits(divisor);
    const QString dividendText = numberSystemsDigits(dividend);

    // The compact sum at the top right. A divisor of 0 has no quotient to show.
    draw::text(480, 23, dividendText, boldText(Green, 10));
    const QString quotient = numberSystemsWholeQuotient(divisor, dividend);
    if (!quotient.isEmpty()) {
        draw::text(static_cast<std::int16_t>(480 + 5 * divisorText.size()), 2, quotient,
                   boldText(Blue, 10));
        // The remainder continues from the end of the quotient, so it has to be drawn straight
        // after it.
        draw::text(draw::afterLast(5), 4,
                   QStringLiteral("remainder ") + numberSystemsRemainder(divisor, dividend),
                   boldText(Blue));
    }
    // The bar allows 10 for each character of the dividend, including Str's leading space: 8235426
    // gives 8 characters and a bar of 80, slightly longer than the digits.
    draw::line(0, 475, 23, 0, static_cast<float>(10 * vb::Str(dividend).size()), 0, Black);
    draw::line(0, 475, 23, 0, 0, 25, Black);
    draw::textRight(470, 23, divisorText, boldText(LightBlue, 10));

    // The working: the divisor and its bracket, then one stage per digit brought down.
    draw::line(0, 115, 55, 0, 0, 35, Black);
    draw::textRight(110, 60, divisorText, boldText(LightBlue, 18));
    // From here x moves like a pen from left to right, taken from the end of the last text drawn.
    // The order of the calls in the loop below therefore fixes the layout.
    std::int16_t x = 120;
    const QList<DivisionStage> stages = numberSystemsDivisionStages(divisor, dividend);
    // Each stage's guide runs down from its digit and across to its explanation.
    struct Guide {
        std::int16_t x = 0;
        std::int16_t length = 0;
    };
    QList<Guide> guides;
    std::int16_t length = 0;
    for (qsizetype k = 0; k < stages.size(); ++k) {
        const DivisionStage& stage = stages[k];
        draw::text(x, 60, stage.broughtDown, boldText(Brown, 18));
        x = draw::afterLast();
        // The quotient digit is right-aligned to the edge of the digit just brought down, above
        // it. The small remainder follows that digit and so stands in front of the next one:
        // dividing by 4, a 9 gives 2 with remainder 1, and the 1 before a following 5 reads as 15.
        draw::textRight(x, 30, QString::number(stage.quotient), boldText(Blue, 18));
        draw::text(x, 55, QString::number(stage.remainder), boldText(LightRed));
        x = draw::afterLast();
        // Each guide is 20 longer than the one before, which puts the explanations on separate
        // lines. The first adds its number of characters to 20, so a single digit gives lengths of
        // 21, 41, 61 and so on.
        length = static_cast<std::int16_t>(k == 0 ? stage.broughtDown.size() + 20 : length + 20);
        guides.append({static_cast<std::int16_t>(x - 3), length});
    }
    // Every explanation starts right of the last guide's downward stroke, so that the later
    // guides, running down past the earlier explanations, cross none of them.
    const std::int16_t clearOfGuides =
        guides.isEmpty() ? std::int16_t{0} : static_cast<std::int16_t>(guides.last().x + 8);
    // A second pass is needed because the text position depends on the last guide, which is known
    // only once all the digits have been placed.
    for (qsizetype k = 0; k < stages.size(); ++k) {
        const Guide& guide = guides[k];
        const auto textX =
            std::max(static_cast<std::int16_t>(guide.x + guide.length + 5), clearOfGuides);
        draw::line(2, guide.x, 70, 0, 0, guide.length, ButtonFace);
        draw::line(2, guide.x, static_cast<float>(70 + guide.length), 0,
                   static_cast<float>(textX - 5 - guide.x), 0, ButtonFace);
        // The explanation stands 8 pixels above the guide's end.
        const float guideEndY = (70 + guide.length) * YScale;
        std::int16_t explanationY = 0;
        vb::skipOnError([&] { explanationY = vb::CInt((guideEndY - 8) / YScale); });
        draw::text(textX, explanationY, stages[k].explanation, plainText(Black));
    }
    // The bar over the dividend is drawn after the loop because x then holds the right end of the
    // working. The -1 makes (115, 55) an absolute end point, the top of the bracket.
    draw::line(0, x, 55, -1, 115, 55, Black);

    draw::text(325, 265, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(325, 280, QStringLiteral("a = 16 : b = 128536"), plainText(Grey));
    draw::text(325, 295, QStringLiteral("a = 2 : b = 88888"), plainText(Grey));
    draw::text(450, 265, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(450, 280, QStringLiteral("b / a"), plainText(Grey));

    useCalcbox();
    draw::text(10, 25, numberSystemsQuotientLine(divisor, dividend), CalculationText);
}
