// The fractions topic window: its sub-topic table, the shared fraction steps and the eight
// drawings.
#include "topics/arithmetic/Fractions.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/vb_error.h"
#include "platform/values/whole_numbers.h"
#include "topics/arithmetic/FractionsNotes.h"
#include "topics/arithmetic/fraction_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws eight pages on fractions: a decimal as a fraction or mixed number, two fractions added,
// subtracted, multiplied or divided, and one fraction as a decimal or percentage. The constructor
// ties each page to its draw method and the values it reads. The arithmetic pages share their
// steps: the two fractions are drawn, rescaled or multiplied, and the result is drawn and reduced
// by SimplifyFraction, which also stores its quotient in values.DecimalNumber, the number the two
// decimal pages start from. Many positions come from draw::afterLast, so the order of the drawing
// calls is part of the layout.
const QString DividedBy = QStringLiteral(" ÷ ");

// Takes 64-bit values because the numerators and denominators made from a decimal can have many
// digits; going through a float would round whole numbers beyond 16777216.
QString wholeText(std::int64_t value) {
    return QString::number(value);
}

// The sum is worked in int and then cut to 16 bits with no range check, so x + by has to stay
// within -32768 to 32767.
std::int16_t shifted(std::int16_t x, int by) {
    return static_cast<std::int16_t>(x + by);
}

// The common description of a numerator or denominator. denominatorPair starts from it and adds
// its bound, so a change made here reaches both kinds of value.
ValuePair wholeNumberPair(const QString& caption, ValueRef variable) {
    return {.caption = caption,
            .quantity = Quantity::PositiveIntegerNumber,
            .variable = variable,
            .format = [](float value) { return FormatDecimal(value, -1); }};
}

// A denominator: a fraction over 0 has no value.
ValuePair denominatorPair(const QString& caption, ValueRef variable) {
    ValuePair pair = wholeNumberPair(caption, variable);
    // The numerators keep no such bound, since 0/5 is a proper fraction; the division page adds it
    // to n2 by itself.
    pair.above = 0;
    return pair;
}

// The upper divider is fixed at 10. The product and quotient page passes 230 for the lower one
// instead of 200, which leaves room for the bars at 190 to 205 and their caption at 210.
void drawRules(std::int16_t lowerY, std::int32_t colour) {
    draw::step(DrawDivider, std::int16_t{10}, colour);
    draw::step(DrawDivider, lowerY, colour);
}

// The values n1, d1, n2, d2 one under another from y. Returns the x where the widest ends.
std::int16_t drawInputList(std::int16_t y, std::int32_t colour, float n1, float d1, float n2,
                           float d2) {
    const QStringList names{QStringLiteral("n1 = "), QStringLiteral("d1 = "),
                            QStringLiteral("n2 = "), QStringLiteral("d2 = ")};
    // Must stay in the same order as the names above, since both are read with the same index.
    const float terms[] = {n1, d1, n2, d2};
    // Starts at the list's own left edge and grows with the widest row. The multiplication page
    // uses the result to keep its colour key clear of long values.
    std::int16_t right = 450;
    for (int k = 0; k < 4; ++k) {
        // Rows are 20 apart, so a list from 240 puts n1 at 240, d1 at 260, n2 at 280 and d2 at
        // 300. The colour key of the multiplication page is placed to match these rows.
        draw::text(450, static_cast<std::int16_t>(y + 20 * k), names[k] + plainDecimal(terms[k]),
                   boldText(colour, 10));
        // Has to be read straight after the row's text, because the next drawing call moves the
        // last point.
        right = std::max(right, draw::afterLast());
    }
    return right;
}

// The bars of a fraction n/d at (30, 190), 15 high, 250 wide together: one bar of d cells for
// every whole the fraction reaches, and at least `reach` wholes, a small gap between bars, the
// first n cells shaded. Cells too narrow to outline are drawn as one shaded and one plain
// stretch. Returns a cell's width; 0 for a denominator that is not positive.
// Where the bars stand: the width of a cell and of a whole bar, and the gap between bars.
struct BarLayout {
    // Stays 0 when no bars were drawn, which makes the caller's test for cells wide enough to
    // split fail.
    float cell = 0;
    float wholeWidth = 0;
    // A gap of 0 also tells drawStripAcrossBars that the bars touch, so that it paints one strip
    // instead of one piece for each whole.
    float gap = 0;
};

BarLayout drawWholeBars(float n, float d, float reach) {
    // Written as a negation so that NaN is turned away together with 0 and negative values, before
    // the divisions by d below.
    if (!(d > 0))
        return {};
    // 7/3 reaches 2.33 wholes and takes 3 bars. The lower limit of 1 keeps an empty bar on the
    // page when n is 0. A reach above n/d adds bars to make room for a product larger than the
    // fraction itself.
    const float wholeCount = std::max(1.0f, std::ceil(std::max(n / d, reach)));
    const float gap = wholeCount <= 10 ? 6.0f : 0.0f;
    // The gaps are taken out of the 250 first. For 7/3 there are 3 bars and 2 gaps of 6, which
    // leaves 238: each bar is about 79.3 wide and each of its 3 cells about 26.4.
    const float wholeWidth = (250 - gap * (wholeCount - 1)) / wholeCount;
    const float cell = wholeWidth / d;
    const BarLayout layout{cell, wholeWidth, gap};
    // Beyond one whole a unit wide the bars stand edge to edge and their outlines merge: one
    // bar, shaded for the n cells, draws the same picture without a box for every whole.
    constexpr float mostWholesDrawn = 250;
    if (wholeCount > mostWholesDrawn) {
        draw::line(0, 30, 190, 0, 250, 15, Yellow, QStringLiteral("BF"));
        // 601/2 takes 301 wholes, or 602 cells, of which 601 are shaded: about 249.6 of the 250
        // units. The clamp holds back rounding at the right end and turns a negative n into no
        // shading.
        const float shaded = std::clamp(n * cell, 0.0f, 250.0f);
        if (shaded > 0)
            draw::line(0, 30, 190, 0, shaded, 15, LightMagenta, QStringLiteral("BF"));
        // The outline comes last, since the filled boxes would paint over it.
        draw::line(0, 30, 190, 0, 250, 15, LightCyan, QStringLiteral("B"));
        return layout;
    }
    // Larger counts have already returned, so the value converted is at most 250 and the loop
    // stays short even for a huge n/d.
    const int wholes = static_cast<int>(wholeCount);
    for (int whole = 0; whole < wholes; ++whole) {
        const float left = 30 + static_cast<float>(whole) * (wholeWidth + gap);
        const float before = static_cast<float>(whole) * d; // cells in the bars before
        // At 2 units or more for a cell, no more than 125 cells fit into the 250, so this test
        // also limits the loop below. With a denominator in the thousands the other branch draws
        // at most three boxes for each whole.
        if (cell >= 2) {
            for (float i = 1; i <= d; i += 1) {
                const float x = left + (i - 1) * cell;
                // Cells are counted from 1 across all the bars. For 7/3 the third bar has 6 cells
                // before it, so its first cell is number 7 and shaded, and the next is number 8
                // and plain.
                const std::int32_t colour = before + i <= n ? LightMagenta : Yellow;
                draw::line(0, x, 190, 0, cell, 15, colour, QStringLiteral("BF"));
                draw::line(0, x, 190, 0, cell, 15, LightCyan, QStringLiteral("B"));
            }
        } else {
            // The clamp gives each bar its own share of n. For 450/300 there are two bars 122
            // wide: the first is full, and the second has 450 - 300 = 150 cells left, which is 61
            // units or half its width.
            const float shaded = std::clamp(n - before, 0.0f, d) * cell;
            draw::line(0, left, 190, 0, wholeWidth, 15, Yellow, QStringLiteral("BF"));
            if (shaded > 0)
                draw::line(0, left, 190, 0, shaded, 15, LightMagenta, QStringLiteral("BF"));
            draw::line(0, left, 190, 0, wholeWidth, 15, LightCyan, QStringLiteral("B"));
        }
    }
    return layout;
}

// A green strip over the bars from `from` to `to`, counted in cells from the left end, broken
// at the gaps between the whole bars.
void drawStripAcrossBars(const BarLayout& bars, float d, float from, float to) {
    // An empty or reversed stretch draws nothing, and neither does a denominator that is not
    // positive, for which there are no bars to paint on.
    if (!(d > 0) || !(to > from))
        return;
    if (bars.gap == 0) {
        // Bars edge to edge: one strip, however many wholes it crosses.
        draw::line(0, 30 + from * bars.cell + 1, 191, 0, (to - from) * bars.cell, 13, Green,
                   QStringLiteral("BF"));
        return;
    }
    // A gap other than 0 means at most 10 wholes, so these numbers stay small. With d = 3, a
    // stretch from cell 2 to cell 4 gives first = 0 and last = 2 and is painted as 2 to 3 in the
    // first bar and 3 to 4 in the second.
    const auto first = static_cast<int>(std::floor(from / d));
    const auto last = static_cast<int>(std::ceil(to / d));
    for (int whole = std::max(first, 0); whole < last; ++whole) {
        const float start = std::max(from, static_cast<float>(whole) * d);
        const float end = std::min(to, static_cast<float>(whole + 1) * d);
        // Rounding in the two divisions above can pick a neighbouring bar that holds no part of
        // the stretch.
        if (end <= start)
            continue;
        // The position has two parts: the left edge of this bar, gaps included, and the distance
        // of the stretch from that edge in cells. Multiplying start by the cell width alone would
        // ignore the gaps and drift left by 6 units a bar.
        const float left = 30 + static_cast<float>(whole) * (bars.wholeWidth + bars.gap) +
                           (start - static_cast<float>(whole) * d) * bars.cell;
        draw::line(0, left + 1, 191, 0, (end - start) * bars.cell, 13, Green, QStringLiteral("BF"));
    }
}

// The grey example block: its underlined heading, then "Equation Editor." and what to type.
void drawEditorExample(std::int16_t x, const QString& heading, const QString& typed,
                       std::int16_t headingY = 20, std::int16_t editorY = 65,
                       std::int16_t typedY = 85) {
    // The space between heading and "Equation Editor." is left for sample fractions, which the
    // callers draw themselves at y = 40. The last two pages move the block below their lower
    // divider and draw the samples at 240. Callers give the first sample a fixed x, because the
    // last point is then at the end of the typed line.
    draw::text(x, headingY, heading, underlinedText(Grey));
    draw::text(x, editorY, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(x, typedY, typed, plainText(Grey));
}

} // namespace

// Sets up the window and its table of sub-topics. Numerator1 and Denominator1 serve as n1 and d1
// on the four arithmetic pages and as n and d on the last two, so these pages work on the same
// stored numbers. DecimalNumber is likewise shared by the first two pages, and SimplifyFraction
// writes to it.
Fractions::Fractions()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("FRACTIONS"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    // The class name is needed here: the new local variable is already in scope in its own
    // initialiser and would hide the method of the same name.
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    // The format is the same FormatDecimal call with which both decimal pages write the number, so
    // the value's text and the drawing agree figure for figure.
    const std::vector<ValuePair> decimal{
        {.caption = QStringLiteral("Decimal No."),
         .quantity = Quantity::PositiveDecimalNumber,
         .variable = values.DecimalNumber,
         .format = [](float value) { return FormatDecimal(value, 0); }}};
    // The order n1, d1, n2, d2 matters, because the division list below changes one entry by its
    // index.
    const std::vector<ValuePair> twoFractions{
        wholeNumberPair(QStringLiteral("n1"), values.Numerator1),
        denominatorPair(QStringLiteral("d1"), values.Denominator1),
        wholeNumberPair(QStringLiteral("n2"), values.Numerator2),
        denominatorPair(QStringLiteral("d2"), values.Denominator2)};
    // Dividing by the second fraction turns it over: its numerator becomes a denominator.
    std::vector<ValuePair> dividedFractions = twoFractions;
    // Index 2 is n2. Without this bound, 1/2 ÷ 0/3 would become 1/2 × 3/0. The change is made on a
    // copy, so that the other three arithmetic pages still accept n2 = 0.
    dividedFractions[2].above = 0;
    const std::vector<ValuePair> oneFraction{
        wholeNumberPair(QStringLiteral("n"), values.Numerator1),
        denominatorPair(QStringLiteral("d"), values.Denominator1)};
    setSubTopics({
        {.heading = QStringLiteral("Proper and Improper Fractions."),
         .draw = procedure(&Fractions::DrawProperImproper),
         .values = decimal,
         .triggers = editorButton,
         .notes = FractionsNotes::ProperImproper},
        {.heading = QStringLiteral("Mixed Numbers."),
         .draw = procedure(&Fractions::DrawMixedNumber),
         .values = decimal,
         .triggers = editorButton,
         .notes = FractionsNotes::MixedNumbers},
        {.heading = QStringLiteral("Addition of Fractions."),
         .draw = procedure(&Fractions::DrawFractionAddition),
         .values = twoFractions,
         .triggers = editorButton,
         .notes = FractionsNotes::Addition},
        {.heading = QStringLiteral("Subtraction of Fractions."),
         .draw = procedure(&Fractions::DrawFractionSubtraction),
         .values = twoFractions,
         .triggers = editorButton,
         .notes = FractionsNotes::Subtraction},
        {.heading = QStringLiteral("Multiplication of Fractions."),
         .draw = procedure(&Fractions::DrawFractionMultiplication),
         .values = twoFractions,
         .triggers = editorButton,
         .notes = FractionsNotes::Multiplication},
        {.heading = QStringLiteral("Division of Fractions."),
         .draw = procedure(&Fractions::DrawFractionDivision),
         .values = dividedFractions,
         .triggers = editorButton,
         .notes = FractionsNotes::Division},
        {.heading = QStringLiteral("Fractions to Decimals."),
         .draw = procedure(&Fractions::DrawFractionToDecimal),
         .values = oneFraction,
         .triggers = editorButton,
         .notes = FractionsNotes::ToDecimals},
        {.heading = QStringLiteral("Fractions to Percentages."),
         .draw = procedure(&Fractions::DrawFractionToPercentage),
         .values = oneFraction,
         .triggers = editorButton,
         .notes = FractionsNotes::ToPercentages},
    });
}

// ---- Decimals as fractions ----

void Fractions::DrawProperImproper() {
    drawRules(200, LightBlue);
    // The fraction is built from the number's text and not from the float: a float holds 0.1 only
    // nearly, while the text names exactly one tenth.
    const QString decimalText = FormatDecimal(values.DecimalNumber, 0);
    draw::text(80, 30, QStringLiteral("Decimal Number = ") + decimalText, boldText(Green, 10));
    const DecimalAsFraction fraction = fractionFromDecimalText(decimalText);
    // A whole number needs no fraction, so the page ends here, without the check, the definitions
    // or the examples further down.
    if (fraction.whole) {
        draw::text(80, 150, decimalText + QStringLiteral(" is a Whole Number"),
                   boldText(Green, 10));
        return;
    }
    // Tested before the numerators and denominators are read, since for such a number the page
    // shows only this message.
    if (fraction.tooManyPlaces) {
        draw::text(80, 150,
                   decimalText + QStringLiteral(" has too many decimal places to write as a "
                                                "fraction here."),
                   boldText(Green, 10));
        return;
    }

    const QString improper = wholeText(fraction.improperNumerator);
    const QString denominator = wholeText(fraction.denominator);
    const QString divisor = valueText(static_cast<float>(fraction.divisor));
    // Holds the numerator that the check line will use. It is right for a number below 1 and is
    // replaced in the branch for larger numbers.
    std::int64_t simplifiedNumerator = fraction.simplifiedNumerator;
    if (fraction.wholePart == 0) {
        draw::fraction(80, 60, QStringLiteral("Expressed as a Proper Fraction"), improper,
                       denominator, boldText(Blue, 10));
        // With a divisor of 1 nothing cancels, so neither the explanation nor a second fraction is
        // drawn. For 0.25, which is 25/100, the divisor is 25 and the second fraction is 1/4.
        if (fraction.divisor > 1) {
            draw::text(80, 90,
                       QStringLiteral("To simplify fraction Numerator and Denominator are "
                                      "divided by ") +
                           divisor,
                       plainText(Grey));
            draw::fraction(80, 120, QStringLiteral("As a simplified Proper Fraction"),
                           wholeText(simplifiedNumerator),
                           wholeText(fraction.simplifiedDenominator), boldText(LightRed, 10));
        }
    } else {
        // The check needs the numerator that includes the whole part. For 4.625 that is 37 over 8;
        // the fraction part alone is 5 over 8 and would check against 0.625.
        simplifiedNumerator = fraction.simplifiedImproperNumerator;
        draw::fraction(80, 60, QStringLiteral("Expressed as an Improper Fraction"), improper,
                       denominator, boldText(Blue, 10), draw::Equals::Hidden);
        if (fraction.divisor > 1) {
            draw::text(80, 90,
                       QStringLiteral("To simplify fraction Numerator and Denominator divided "
                                      "by ") +
                           divisor,
                       plainText(Grey));
            draw::fraction(80, 120, QStringLiteral("As a simplified Improper Fraction"),
                           wholeText(simplifiedNumerator),
                           wholeText(fraction.simplifiedDenominator), boldText(LightRed, 10),
                           draw::Equals::Hidden);
        }
    }
    // Both branches arrive here with simplifiedNumerator set for their case, giving 1 ÷ 4 = 0.25
    // or 37 ÷ 8 = 4.625. The right-hand side repeats the number's text and is not divided out
    // again.
    draw::text(150, 180,
               QStringLiteral("Check. ") + wholeText(simplifiedNumerator) + DividedBy +
                   wholeText(fraction.simplifiedDenominator) + QStringLiteral(" = ") + decimalText,
               plainText(Grey));
    draw::text(20, 275, QStringLiteral("Proper Fraction: Numerator less than Denominator."),
               boldText(Magenta));
    draw::text(20, 290, QStringLiteral("Improper Fraction: Numerator greater than Denominator."),
               boldText(Magenta));
    draw::text(25, 210, QStringLiteral("Examples."), underlinedText(Grey));
    draw::text(25, 230, QStringLiteral("Decimal Number = 0.25 : 4.625"), plainText(Grey));
}

// Starts from the same text and the same split as DrawProperImproper, but shows the whole part
// beside the fraction instead of folding it into the numerator. A whole number stops the page
// early; a number below 1 gets a message, and the notes below are still drawn.
void Fractions::DrawMixedNumber() {
    drawRules(200, Cyan);
    const QString decimalText = FormatDecimal(values.DecimalNumber, 0);
    draw::text(80, 30, QStringLiteral("Decimal Number = ") + decimalText, boldText(Green, 10));
    const DecimalAsFraction fraction = fractionFromDecimalText(decimalText);
    if (fraction.whole) {
        draw::text(80, 100, decimalText + QStringLiteral(" is a Whole Number"),
                   boldText(LightRed, 10));
        return;
    }

    // A number from 0 up to 1 has no whole part to put in front. Whole numbers, 0 among them, have
    // already been dealt with above.
    if (std::floor(values.DecimalNumber) == 0) {
        draw::text(120, 120, decimalText + QStringLiteral(" will not produce a Mixed Number."),
                   boldText(Brown, 10));
    } else {
        draw::text(80, 60, QStringLiteral("Expressed as a Mixed Number ") + fraction.wholeText,
                   boldText(Blue, 10));
        // The negative offset draws the fraction closer to the whole number just written, so that
        // the two read as one mixed number. It depends on that text being the last thing drawn.
        draw::fraction(draw::afterLast(-4), 60, {}, wholeText(fraction.fractionNumerator),
                       wholeText(fraction.denominator), boldText(Blue, 10), draw::Equals::Hidden);
        if (fraction.divisor > 1) {
            draw::text(100, 100,
                       QStringLiteral("To simplify fraction Numerator and Denominator are "
                                      "divided by ") +
                           valueText(static_cast<float>(fraction.divisor)),
                       plainText(Grey));
            // Only the fraction part is reduced and the whole part is repeated as it was: 4
            // 625/1000 with the divisor 125 becomes 4 5/8.
            draw::text(80, 130,
                       QStringLiteral("As a simplified Mixed Number ") + fraction.wholeText,
                       boldText(LightBlue, 10));
            draw::fraction(draw::afterLast(-4), 130, {}, wholeText(fraction.simplifiedNumerator),
                           wholeText(fraction.simplifiedDenominator), boldText(LightBlue, 10),
                           draw::Equals::Hidden);
        }
    }

    draw::text(20, 255, QStringLiteral("Numbers with whole and fractional parts."),
               boldText(LightRed));
    // Numerator and denominator are divided by their highest common factor, as the notes say.
    draw::text(20, 270, QStringLiteral("Fractions are simplified by finding the Highest"),
               boldText(LightRed));
    draw::text(20, 285, QStringLiteral("Common Factor for the numerator and the denominator."),
               boldText(LightRed));
    draw::text(350, 180, QStringLiteral("See topic Highest Common Factor."), plainText(Grey, 7));
    draw::text(25, 210, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(25, 230, QStringLiteral("Decimal Number = 4.625"), plainText(Grey));
}

// ---- The shared fraction steps ----

float Fractions::LowestCommonDenominator(float n1, float n2, float d1, float d2, QString& d1Text,
                                         QString& d2Text, const QString& sign) {
    // Draws the line with the two fractions as well as finding their common denominator, and hands
    // the texts of d1 and d2 back to the caller. The sum page uses all of these; the product and
    // quotient page calls it for the drawing.
    const TextStyle style = boldText(Magenta, 10);
    d1Text = plainDecimal(d1);
    draw::fraction(200, 30, {}, plainDecimal(n1), d1Text, style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 30, sign, style);
    d2Text = plainDecimal(d2);
    draw::fraction(draw::afterLast(1), 30, {}, plainDecimal(n2), d2Text, style,
                   draw::Equals::Hidden);
    return fractionCommonDenominator(d1, d2);
}

// Brings both fractions over lcd and draws them, changing n1 and n2 in place. For 3/5 - 1/8 over
// 40 the factors are 8 and 5, giving 24/40 - 5/40. Failed and Refused both leave n1, n2 and
// lcdText as they were, but the caller goes on to a result after Failed and not after Refused.
Fractions::Rescaled Fractions::RescaleFractions(float lcd, float& n1, float& n2, float d1, float d2,
                                                QString& lcdText, const QString& sign) {
    // Has to come first, because the comparison and the factors below divide by d1 and d2.
    if (d1 == 0 || d2 == 0)
        return Rescaled::Failed;
    // The page works in fractions without a sign, so a difference below 0 is not worked; the
    // learner is told why, since 1/8 - 2/5 = -11/40 is a sound sum elsewhere.
    if (sign == QStringLiteral("-") && n2 / d2 > n1 / d1) {
        warnAfterRedraw(QStringLiteral("This page subtracts the smaller fraction from the "
                                       "larger: enter the larger fraction first."),
                        QStringLiteral("Input error."));
        draw::text(200, 70, QStringLiteral("The first fraction must be the larger."),
                   boldText(Brown, 10));
        // Tells the caller to leave out the result, its simplified form and its pie.
        // values.DecimalNumber then keeps the value it had.
        return Rescaled::Refused;
    }
    const float factor1 = lcd / d1;
    const float factor2 = lcd / d2;
    n1 = factor1 * n1;
    n2 = factor2 * n2;
    // The caller passes its own d1Text here, so from this point that string holds the common
    // denominator, which PrintResultFraction then writes under the result.
    lcdText = valueText(lcd);

    const TextStyle style = boldText(LightBlue, 10);
    draw::fraction(200, 70, {}, valueText(n1), lcdText, style, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 70, sign, style);
    draw::fraction(draw::afterLast(5), 70, {}, valueText(n2), lcdText, style, draw::Equals::Hidden);
    draw::text(20, 70, fractionFactorLine(factor1, factor2), plainText(Blue));
    return Rescaled::Done;
}

// Draws the result and hands its two numbers back through numValue and denValue. It has to run
// before SimplifyFraction and the result's pie, which take those numbers as input.
void Fractions::PrintResultFraction(float& numValue, float& denValue, float num,
                                    const QString& denText) {
    const QString numText = valueText(num).trimmed();
    draw::fraction(200, 115, {}, numText, denText, boldText(LightRed, 10));
    // The numbers are read back from the texts just drawn, so that the later steps work with the
    // figures on the page and not with digits that the text may have dropped.
    denValue = static_cast<float>(vb::Val(denText));
    numValue = static_cast<float>(vb::Val(numText));
}

// Shows n/d as a single number or as a mixed number in lowest terms. The mixed number is first
// drawn with its common divisor at x = 350 and then, where there is something to show, in its
// final form at x = 200.
void Fractions::SimplifyFraction(float n, float d) {
    // Without a mixed number nothing is drawn, and values.DecimalNumber keeps its earlier value.
    const std::optional<MixedFraction> mixed = fractionMixedNumber(n, d);
    if (!mixed)
        return;
    // A lasting effect of drawing: the decimal pages read this member, so after 7/8 + 1/4 = 9/8
    // they start from 1.125. It is set before the early return, so that a result shown as a single
    // number is stored too.
    values.DecimalNumber = mixed->quotient;
    if (mixed->quotientOnly) {
        draw::text(200, 145, QStringLiteral("= ") + mixed->quotientText, boldText(Green, 10));
        return;
    }
    // For 24/20 this is 1 and 4/20, with 4 as the number both parts are divided by; the final form
    // further down is then 1 1/5.
    draw::fraction(350, 120, QStringLiteral(" = ") + mixed->wholeText, mixed->remainderText,
                   mixed->denominatorText, plainText(Brown), draw::Equals::Hidden);
    draw::text(350, 145, QStringLiteral("Numerator and Denominator both"), plainText(Brown));
    draw::text(350, 160,
               QStringLiteral("divided by ") + valueText(static_cast<float>(mixed->divisor)),
               plainText(Brown));
    // Nothing cancels: the trial is wiped out again.
    if (mixed->divisor == 1)
        draw::line(0, 345, 105, 0, 300, 70, White, QStringLiteral("BF"));
    // Drawn after the wipe above, which covers x from 345 to 645 and y from 105 to 175. A long
    // result starting at x = 200 could reach into that area and would be cut off if it came first.
    if (mixed->showsSimplified) {
        draw::text(200, 155, QStringLiteral(" = ") + mixed->wholeText, boldText(Green, 10));
        draw::fraction(draw::afterLast(-5), 155, {}, mixed->simplifiedNumeratorText,
                       mixed->simplifiedDenominatorText, boldText(Green, 10), draw::Equals::Hidden);
    }
}

namespace {

// A radius of the disc about (centreX, centreY) at `angle` degrees, from `inner` out to the rim.
void drawRadius(float centreX, std::int16_t centreY, float inner, float radius, float angle) {
    // Dividing by YScale fits the vertical distance to the picture's y units. A scale of 0 counts
    // as 1, since dividing by it would send the end point to infinity.
    const double scale = YScale != 0 ? YScale : 1.0;
    const double dx = vb::cosDegrees(angle);
    // The minus sign turns the angle counter-clockwise on the page, because y grows downwards: 90
    // degrees points up.
    const double dy = -vb::sinDegrees(angle) / scale;
    // Both ends are given as points, with -1 between them; the boxes elsewhere pass 0 there and
    // give a width and a height.
    draw::line(
        0, static_cast<float>(centreX + dx * inner), static_cast<float>(centreY + dy * inner), -1,
        static_cast<float>(centreX + dx * radius), static_cast<float>(centreY + dy * radius), Grey);
}

} // namespace

// Draws n/d as a disc with a coloured sector and the fraction beside it, and puts a whole number
// in front when n is greater than d. x is changed when there is such a number. Callers go on from
// draw::afterLast, so the order of the last drawing calls counts. A denominator of 0 draws nothing
// and leaves the last point where it was.
void Fractions::DrawFractionPie(std::int16_t& x, std::int16_t y, std::int16_t n, std::int16_t d,
                                std::int32_t fillColour, std::int32_t restColour) {
    if (d == 0)
        return;
    // 11/4 becomes the number 2 and a pie of 3/4. When n equals d there is no whole number and the
    // disc is filled completely, with an angle of 360.
    if (n > d) {
        const auto whole = static_cast<std::int32_t>(n / d);
        n = static_cast<std::int16_t>(n % d);
        draw::text(shifted(x, 10), shifted(y, -10), vb::Str(whole), boldText(Black, 10));
        // The disc's left edge lies 15 units right of x (35 to the centre less the radius of 20),
        // so stepping back 10 leaves 5 units between the number and the disc.
        x = draw::afterLast(-10);
    }
    const float angle = static_cast<float>(n) / static_cast<float>(d) * 360.0f;
    // At an angle of 0 the covering below has no proper stretch to work on and the fill would stay
    // visible, so the disc is filled in the rest colour from the start. This also happens for 8/4,
    // which leaves 0 after the whole number.
    if (n == 0)
        fillColour = restColour;
    constexpr float Radius = 20;
    const float centreX = static_cast<float>(x) + 35.0f;
    // The whole disc is filled first and the part that does not belong to the fraction is covered
    // afterwards. For 3/4 the angle is 270 and the covering runs from there to 360.
    draw::circle(-2, centreX, y, Radius, fillColour);
    // The rest of the disc is covered from the fraction's angle round to just past 0 degrees
    // (a radius is drawn only at a non-zero angle), leaving the fraction's sector from 0.
    draw::circle(-4, centreX, y, Radius, restColour, vb::radiansFromDegrees(angle),
                 vb::radiansFromDegrees(0.0001));
    // Narrow sectors' radii stop short of the centre, where they would merge into a grey blot
    // over the coloured sector.
    const std::int32_t step = fractionPieRadiusStep(d);
    // Radii less than 30 degrees apart start a third of the way out, at about 6.7 units from the
    // centre; wider ones start at the centre itself.
    const float hub = step < 30 ? Radius / 3 : 0;
    // A step of 0 means no radii at all, and the loop would never end with it.
    if (step > 0) {
        for (std::int32_t a = 0; a <= 360; a += step)
            drawRadius(centreX, y, hub, Radius, static_cast<float>(a));
    }
    // The fraction stands beside the pie, not over it: over the centre, the edges of the
    // sectors, which may lie at any angle, would run through its figures.
    const TextStyle labelStyle = boldText(LightRed, 8);
    const QString numeratorText = vb::Str(static_cast<std::int32_t>(n));
    const QString denominatorText = vb::Str(static_cast<std::int32_t>(d));
    const std::int16_t numeratorWidth = draw::textWidth(numeratorText, labelStyle);
    const std::int16_t denominatorWidth = draw::textWidth(denominatorText, labelStyle);
    // The line between the figures is as long as the wider of them, and both are centred on its
    // middle, so 3/16 and 16/3 are laid out alike.
    const std::int16_t barWidth = std::max(numeratorWidth, denominatorWidth);
    const auto labelLeft = static_cast<std::int16_t>(centreX + Radius + 6);
    const auto labelCentre = static_cast<std::int16_t>(labelLeft + barWidth / 2);
    // The wider figure is printed last, so that what follows starts after the fraction.
    const bool numeratorWider = numeratorWidth >= denominatorWidth;
    // An offset of 2 puts a figure below the line at y and -12 puts it above, so the places stay
    // the same whichever of the two is printed first.
    draw::textCentred(labelCentre, shifted(y, numeratorWider ? 2 : -12),
                      numeratorWider ? denominatorText : numeratorText, labelStyle);
    draw::textCentred(labelCentre, shifted(y, numeratorWider ? -12 : 2),
                      numeratorWider ? numeratorText : denominatorText, labelStyle);
    // The fraction's bar between n and d, drawn as a line so that it reads as one.
    draw::line(0, labelLeft, y, 0, barWidth, 0, LightRed);
}

// ---- Adding and subtracting ----

void Fractions::DrawFractionAddition() {
    drawSumOrDifference(false);
}

void Fractions::DrawFractionSubtraction() {
    drawSumOrDifference(true);
}

// One page for both operations. The entered values and the pies of the two fractions come first,
// then the worked steps from common denominator to simplified result, and the result's pie last,
// once its numbers are known. The formula, notes and examples do not depend on the outcome.
void Fractions::drawSumOrDifference(bool subtract) {
    const QString sign = subtract ? QStringLiteral("-") : QStringLiteral("+");
    const std::int32_t formulaColour = subtract ? Magenta : Blue;
    drawRules(200, subtract ? Yellow : LightMagenta);
    // Copies, because RescaleFractions overwrites n1 and n2. The entered values have to stay as
    // they are for the pies and for the next drawing.
    float n1 = values.Numerator1;
    float d1 = values.Denominator1;
    float n2 = values.Numerator2;
    float d2 = values.Denominator2;
    drawInputList(220, subtract ? Cyan : Brown, n1, d1, n2, d2);

    std::int16_t x = 50;
    draw::step(&Fractions::DrawFractionPie, this, x, std::int16_t{230}, values.Numerator1,
               values.Denominator1, Blue, ButtonFace);
    draw::text(draw::afterLast(25), 223, sign, boldText(Black, 10));
    // The second pie starts where the sign ends. The sign in turn was placed from the end of the
    // first pie's label, so a longer fraction moves the whole row to the right.
    x = draw::afterLast();
    draw::step(&Fractions::DrawFractionPie, this, x, std::int16_t{230}, values.Numerator2,
               values.Denominator2, Blue, ButtonFace);
    draw::text(draw::afterLast(25), 223, QStringLiteral("="), boldText(Black, 10));
    // Kept now because the worked steps move the last point; the result's pie is drawn only after
    // them and still belongs behind this equals sign.
    std::int16_t resultX = draw::afterLast();

    QString d1Text;
    QString d2Text;
    const float common = LowestCommonDenominator(n1, n2, d1, d2, d1Text, d2Text, sign);
    if (d1Text != d2Text)
        draw::text(20, 88,
                   (subtract ? QStringLiteral("find LCM of ") : QStringLiteral("Find LCM of ")) +
                       d1Text + QStringLiteral(" and ") + d2Text + QStringLiteral("."),
                   plainText(Blue));
    // A zero denominator leaves the numerators as entered, over d1.
    if (RescaleFractions(common, n1, n2, d1, d2, d1Text, sign) != Rescaled::Refused) {
        // The result is written without a sign. After a rescale the difference is not below 0 in
        // any case, apart from rounding, since a larger second fraction was refused.
        const float result = std::fabs(subtract ? n1 - n2 : n1 + n2);
        float numValue = 0;
        float denValue = 0;
        PrintResultFraction(numValue, denValue, result, d1Text);
        SimplifyFraction(numValue, denValue);
        // The pie takes 16-bit numbers, which end at 32767. When the conversion raises an error
        // for a larger result, the pie is left out and the rest of the page is still drawn.
        vb::skipOnError([&] {
            DrawFractionPie(resultX, 230, vb::CInt(numValue), vb::CInt(denValue), Red, ButtonFace);
        });
    }

    // From here on the page is drawn even when the subtraction was refused, so the formula and the
    // example stay in view beside the message.
    const TextStyle formula = boldText(formulaColour);
    draw::fraction(20, 270, {}, QStringLiteral("n1"), QStringLiteral("d1"), formula,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 270,
                   subtract ? QStringLiteral(" - ") : QStringLiteral(" + "), QStringLiteral("n2"),
                   QStringLiteral("d2"), formula, draw::Equals::Hidden);
    draw::text(20, 295, QStringLiteral("n = numerator : d = denominator."), formula);
    draw::text(350, 180, QStringLiteral("See topic Lowest Common Multiple."), plainText(Grey, 7));
    draw::text(280, 300,
               subtract ? QStringLiteral("Note. To subtract fractions denominators must be the "
                                         "same.")
                        : QStringLiteral("Note. To add fractions denominators must be the same."),
               plainText(Grey, 7));

    const TextStyle example = plainText(Grey);
    if (subtract) {
        drawEditorExample(485, QStringLiteral("Example."), QStringLiteral("(3 / 5) - (1 / 8)"));
        draw::fraction(485, 40, {}, QStringLiteral("3"), QStringLiteral("5"), example,
                       draw::Equals::Hidden);
        draw::fraction(draw::afterLast(10), 40, QStringLiteral("-"), QStringLiteral("1"),
                       QStringLiteral("8"), example, draw::Equals::Hidden);
        return;
    }
    drawEditorExample(425, QStringLiteral("Examples."),
                      QStringLiteral("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"));
    draw::fraction(425, 40, {}, QStringLiteral("7"), QStringLiteral("8"), example,
                   draw::Equals::Hidden);
    struct Term {
        int gap;
        QString label, numerator, denominator;
    };
    // Each entry is placed from the end of the one before, so the order here is the order on the
    // page. The colon with its wider gap of 15 separates the first example, 7/8 + 1/4, from the
    // second, 23/5 + 5/16 + 2/32.
    const Term terms[] = {{10, QStringLiteral("+"), QStringLiteral("1"), QStringLiteral("4")},
                          {15, QStringLiteral(":   "), QStringLiteral("23"), QStringLiteral("5")},
                          {10, QStringLiteral("+"), QStringLiteral("5"), QStringLiteral("16")},
                          {10, QStringLiteral("+"), QStringLiteral("2"), QStringLiteral("32")}};
    for (const Term& term : terms)
        draw::fraction(draw::afterLast(term.gap), 40, term.label, term.numerator, term.denominator,
                       example, draw::Equals::Hidden);
}

// ---- Multiplying and dividing ----

void Fractions::DrawFractionMultiplication() {
    drawProductOrQuotient(false);
}

void Fractions::DrawFractionDivision() {
    drawProductOrQuotient(true);
}

// One page for both operations: dividing is worked as multiplying by the second fraction turned
// over. The steps above the divider are shared; below them division gets its question and answer
// in words, and multiplication gets the bars.
void Fractions::drawProductOrQuotient(bool divide) {
    drawRules(230, divide ? LightRed : Red);
    const float n1 = values.Numerator1;
    const float d1 = values.Denominator1;
    const float n2 = values.Numerator2;
    const float d2 = values.Denominator2;
    const std::int16_t listEnd = drawInputList(240, divide ? Blue : Red, n1, d1, n2, d2);

    QString d1Text;
    QString d2Text;
    // Called to draw the two fractions as the first step. Multiplying needs no common denominator,
    // so the returned one is dropped.
    LowestCommonDenominator(n1, n2, d1, d2, d1Text, d2Text,
                            divide ? QStringLiteral("÷") : SpacedTimes);
    // These two lines do the turning over. For 25/12 ÷ 1/6 the factors are 6 above and 1 below, so
    // p is 150, q is 12 and the result 12 1/2.
    const float factorAbove = divide ? d2 : n2;
    const float factorBelow = divide ? n2 : d2;
    draw::fraction(200, 70, {}, valueText(n1) + SpacedTimes + valueText(factorAbove),
                   valueText(d1) + SpacedTimes + valueText(factorBelow), boldText(LightBlue, 10));
    const float p = n1 * factorAbove;
    const float q = d1 * factorBelow;
    // The product is drawn without signs, while p and q go on to SimplifyFraction as they are.
    draw::fraction(200, 115, {}, valueText(std::fabs(p)), valueText(std::fabs(q)),
                   boldText(LightRed, 10));

    if (divide) {
        // SimplifyFraction runs later and may wipe an area that reaches down to y = 175, so this
        // text has to stay below that line.
        draw::text(325, 177, QStringLiteral("Explanation of fractions division."),
                   underlinedText(Black));
        // Together these pieces read "How many 1/6 parts are there in 25/12 of a whole?", with the
        // second fraction first. Each piece is placed from the end of the one before.
        draw::fraction(325, 197, QStringLiteral("How many"), plainDecimal(n2), plainDecimal(d2),
                       plainText(Black), draw::Equals::Hidden);
        draw::fraction(draw::afterLast(5), 197, QStringLiteral(" parts are there in "),
                       plainDecimal(n1), plainDecimal(d1), plainText(Black), draw::Equals::Hidden);
        draw::text(draw::afterLast(5), 197, QStringLiteral(" of a whole?"), plainText(Black));
    }

    SimplifyFraction(p, q);

    if (divide) {
        // The answer goes under the question: a long decimal answer beside it would run off
        // the picture.
        if (const std::optional<QString> answer = fractionDivisionAnswer(p, q))
            draw::text(325, 214, QStringLiteral("Ans. ") + *answer, plainText(Black));
    } else {
        // A bar of d1 cells for every whole that n1/d1 reaches (7/3: two whole bars and a
        // third), the first n1 cells shaded, and in green n2/d2 of every shaded cell, so that
        // the green is the product n1/d1 × n2/d2 of a whole (2/5 × 1/8: an eighth of each of
        // two fifths, 2/40). Where n2/d2 is more than a whole, the green runs on from the
        // left for n1 × n2/d2 cells, adding unshaded wholes to keep to the bars' scale.
        const float part = d2 > 0 ? std::max(n2 / d2, 0.0f) : 0.0f;
        const float shadedCells = std::max(n1, 0.0f);
        // Counted in cells of 1/d1. For 2/5 × 1/8 it is 0.25 of a cell; for 3/4 × 5/2 it is 3 ×
        // 2.5 = 7.5 cells.
        const float productCells = shadedCells * part;
        // The last argument is the product in wholes. 3/4 alone needs one bar, but 7.5 cells of a
        // quarter reach 1.875 wholes, so two bars are drawn and the green strip fits on them.
        const BarLayout bars = drawWholeBars(n1, d1, d1 > 0 ? productCells / d1 : 0.0f);
        if (part > 1) {
            // With 3/4 × 5/2 the strip runs from 0 to 7.5 cells and is broken once, at the gap
            // after the fourth cell.
            drawStripAcrossBars(bars, d1, 0, productCells);
        } else if (part > 0 && bars.cell * part >= 1 && shadedCells <= 1000) {
            // Each shaded cell gets its green from its own left edge. For 2/5 × 1/8 the cells are
            // 50 wide and the strips cover 0 to 0.125 and 1 to 1.125, each 6.25 units wide. The
            // minimum shortens the last strip when n1 is not a whole number.
            for (float k = 0; k < shadedCells; k += 1)
                drawStripAcrossBars(bars, d1, k, k + std::min(1.0f, shadedCells - k) * part);
        } else if (part > 0) {
            // Cells too narrow to split: the green stands as one strip of the product's length.
            drawStripAcrossBars(bars, d1, 0, productCells);
        }
        draw::text(28, 210, QStringLiteral("Graphical representation of multiplying fractions."),
                   plainText(Black));
        // The key stands clear of the values beside it, however many figures they have.
        const std::int16_t braceX = std::max<std::int16_t>(505, shifted(listEnd, 5));
        const auto keyX = static_cast<float>(braceX + 15);
        // The colours are those of the bars and stand beside the values they explain: shaded cells
        // beside n1 at 240, plain cells beside d1 at 260, and green between n2 at 280 and d2 at
        // 300, joined to both by the brace.
        draw::line(0, keyX, 240, 0, 25, 13, LightMagenta, QStringLiteral("BF"));
        draw::line(0, keyX, 260, 0, 25, 13, Yellow, QStringLiteral("BF"));
        draw::line(0, keyX, 290, 0, 25, 13, Green, QStringLiteral("BF"));
        draw::step(DrawBraceLabels, braceX, std::int16_t{278}, std::int16_t{8}, Green, QString(),
                   QString(), QString(), std::int16_t{0});
    }

    // The two labels stand level with the rows drawn at 30 and 70 above, and have to move with
    // them.
    draw::text(120, 30, QStringLiteral("Step 1."), plainText(Black));
    draw::text(120, 70, QStringLiteral("Step 2."), plainText(Black));

    const TextStyle formula = boldText(Brown);
    draw::fraction(20, 260, {}, QStringLiteral("n1"), QStringLiteral("d1"), formula,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 260, divide ? DividedBy : SpacedTimes, QStringLiteral("n2"),
                   QStringLiteral("d2"), formula, draw::Equals::Hidden);
    // Equals::Hidden is left out on purpose of the layout here: this fraction is the result of the
    // formula, so it takes an equals sign in front, unlike the two before it.
    draw::fraction(draw::afterLast(10), 260, {},
                   divide ? QStringLiteral("n1 × d2") : QStringLiteral("n1 × n2"),
                   divide ? QStringLiteral("d1 × n2") : QStringLiteral("d1 × d2"), formula);
    if (divide)
        draw::text(20, 285, QStringLiteral("Invert n2, d2 and multiply."), formula);
    else
        draw::text(20, 295, QStringLiteral("n = numerator : d = denominator."), formula);

    const TextStyle example = plainText(Grey);
    drawEditorExample(485, QStringLiteral("Example."),
                      divide ? QStringLiteral("(25 / 12) ÷ (1 / 6)")
                             : QStringLiteral("(9 / 15) × (8 / 2)"));
    draw::fraction(485, 40, {}, divide ? QStringLiteral("25") : QStringLiteral("9"),
                   divide ? QStringLiteral("12") : QStringLiteral("15"), example,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 40, divide ? QStringLiteral("÷") : QStringLiteral("×"),
                   divide ? QStringLiteral("1") : QStringLiteral("8"),
                   divide ? QStringLiteral("6") : QStringLiteral("2"), example,
                   draw::Equals::Hidden);
}

// ---- Decimals and percentages ----

void Fractions::drawFractionHeader(std::int32_t ruleColour, std::int32_t pieColour) {
    // The common top of the last two pages. The pie is drawn before the fraction although it
    // stands to its right, because DrawFractionToPercentage goes on from the last point to write
    // "× 100" directly after the fraction.
    drawRules(200, ruleColour);
    std::int16_t x = 450;
    draw::step(&Fractions::DrawFractionPie, this, x, std::int16_t{50}, values.Numerator1,
               values.Denominator1, pieColour, ButtonFace);
    draw::fraction(200, 50, {}, plainDecimal(values.Numerator1), plainDecimal(values.Denominator1),
                   boldText(pieColour, 10), draw::Equals::Hidden);
}

void Fractions::DrawFractionToDecimal() {
    drawFractionHeader(LightGreen, LightBlue);
    const float n = values.Numerator1;
    const float d = values.Denominator1;
    draw::text(200, 90, QStringLiteral("= ") + valueText(n) + DividedBy + valueText(d),
               boldText(LightRed, 10));
    // Without a quotient only the equals sign is written, and the rest of the page is drawn as
    // usual.
    draw::text(200, 120, QStringLiteral(" = ") + fractionQuotientText(n, d).value_or(QString()),
               boldText(Green, 10));
    draw::fraction(20, 260, {}, QStringLiteral("n"), QStringLiteral("d"), boldText(Magenta, 10),
                   draw::Equals::Hidden);
    draw::text(20, 290, QStringLiteral("Divide the denominator into the numerator."),
               boldText(Magenta, 10));

    const TextStyle example = plainText(Grey);
    // The three heights move the block below the divider at 200, since the pie takes the upper
    // right part of this page.
    drawEditorExample(485, QStringLiteral("Examples."), QStringLiteral("1 / 12 or 24 / 6"), 220,
                      260, 275);
    draw::fraction(485, 240, {}, QStringLiteral("13"), QStringLiteral("15"), example,
                   draw::Equals::Hidden);
    draw::fraction(505, 240, QStringLiteral(",    "), QStringLiteral("34"), QStringLiteral("10"),
                   example, draw::Equals::Hidden);
}

void Fractions::DrawFractionToPercentage() {
    drawFractionHeader(LightCyan, Green);
    const QString timesHundred = SpacedTimes + QStringLiteral("100");
    // Relies on the fraction being the last thing that drawFractionHeader drew; anything added at
    // the end of that method would move this text.
    draw::text(draw::afterLast(10), 50, timesHundred, boldText(Green, 10));
    const float n = values.Numerator1;
    const float d = values.Denominator1;
    // For 7/8 this line reads (7 ÷ 8) × 100, and the one below it gives 87.5 per cent.
    draw::text(200, 100,
               QStringLiteral("= (") + valueText(n) + DividedBy + valueText(d) +
                   QStringLiteral(")") + timesHundred,
               boldText(LightMagenta, 10));
    // Without a result the percent sign stands alone after the equals sign, so the line is never
    // left blank.
    draw::text(200, 140,
               QStringLiteral("= ") + fractionPercentText(n, d).value_or(QStringLiteral("%")),
               boldText(Red, 10));

    const TextStyle formula = boldText(LightRed, 10);
    draw::fraction(20, 260, {}, QStringLiteral("n"), QStringLiteral("d"), formula,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 260, timesHundred, formula);
    draw::text(20, 290, QStringLiteral("Divide n by d and multiply by 100."), formula);

    drawEditorExample(485, QStringLiteral("Example."), QStringLiteral("1 / 4 or 5 / 64"), 220, 260,
                      275);
    draw::fraction(485, 240, {}, QStringLiteral("7"), QStringLiteral("8"), plainText(Grey),
                   draw::Equals::Hidden);
}

KORVANE_WINDOW_FACTORY(Fractions)
