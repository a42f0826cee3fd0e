// The mathematical rules window: its sub-topic table and the six drawings. Each result is
// "?", or the letter of the value, until "Show calculations." asks for it; the truth table of
// the inequalities shows in every drawing, its number line only with the results.
#include "topics/algebra/MathematicalRules.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/algebra/MathematicalRulesNotes.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/algebra_single_calculations.h"
#include "topics/algebra/mathematical_rules_calculations.h"

#include <algorithm>
#include <optional>

namespace {

// Draws rules of arithmetic worked on the user's own numbers. The constructor's table ties each
// heading to a draw procedure and to inputs bound to the floats in values; the procedure formats
// those floats afresh on each call, so a redraw needs no stored state. workedValuesShown() decides
// between a result and its placeholder, and results() sets the tool tip before the base class
// takes over. Text placed with draw::afterLast depends on the text drawn just before it, so the
// order of the draw calls matters.
const QString ResultTip = QStringLiteral("Click Calculations tool bar button for result.");

// Builds an input row bound to a member of values, which is why the float comes by reference. The
// limit is optional: the two inequality inputs give one, and the others leave it out.
ValuePair value(const QString& caption, Quantity quantity, float& variable,
                std::optional<InputLimit> limit = std::nullopt) {
    // The first five drawings write their values with this same formatter, so an input and its
    // drawing agree on the figures.
    return {.caption = caption,
            .quantity = quantity,
            .variable = variable,
            .format = plainKeepingFigures,
            .limit = limit};
}

// A value that divides: an entered 0 is refused.
ValuePair nonZero(ValuePair pair) {
    // The pair came by value, so the flag is set on a copy that is then returned. It guards this
    // one input only: another sub-topic bound to the same float without the flag can still make it
    // 0.
    pair.nonZero = true;
    return pair;
}

// The two heights part the page into bands: the given values above 60, the worked lines between,
// and the rule in words below 200. The inequalities have no dividers, since their number line uses
// that space.
void drawDividers(std::int32_t colour) {
    draw::step(DrawDivider, std::int16_t{60}, colour);
    draw::step(DrawDivider, std::int16_t{200}, colour);
}

// A left-hand side and its result 10 units after it.
void drawWorked(std::int16_t x, std::int16_t y, const QString& line, std::int32_t lineColour,
                const QString& result, std::int32_t resultColour) {
    // This must come directly before the result, whose place is measured from the end of the text
    // drawn last. A longer value therefore pushes the result to the right instead of being written
    // over.
    draw::text(x, y, line, boldText(lineColour, 10));
    draw::text(draw::afterLast(10), y, result, boldText(resultColour, 10));
}

// Writes the lines one below another from y down. Five lines from 235 with a spacing of 15 stand
// at 235, 250, 265, 280 and 295.
void drawLines(std::int16_t x, std::int16_t y, const QStringList& lines, TextStyle style,
               std::int16_t spacing) {
    for (const QString& line : lines) {
        draw::text(x, y, line, style);
        // The sum of two 16-bit numbers is an int in C++, hence the cast back.
        y = static_cast<std::int16_t>(y + spacing);
    }
}

} // namespace

// The six sub-topics work on four floats, each used by two of them. Besides a and b, the two
// addition laws share IdentityX and the two multiplication laws share ValueN, so a number entered
// in one sub-topic is also the one its partner draws.
MathematicalRules::MathematicalRules()
    : AlgebraTopicWindow({.name = formName(),
                          .title = QStringLiteral("MATHEMATICAL RULES"),
                          .formNumber = FormNumber}) {
    // Only the first of the three trigger buttons is shown, so one caption is enough.
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    // Matches the scale that drawNumberLine labels from -100 to 100; change the two together.
    // Number a and Number b of the sign rules write the same floats without this limit, so the
    // number line can still meet a value beyond its ends.
    const InputLimit numberLine{InequalityLimit, -1};
    // Each row binds its inputs to the very members its draw procedure reads. A new row has to
    // keep that pairing, or an entry would not show in the drawing.
    setSubTopics({
        {.heading = QStringLiteral("Sign Rules."),
         .draw = procedure(&MathematicalRules::DrawSignRules),
         .values = {value(QStringLiteral("Number a"), Quantity::IntegerNumber, values.NumberA),
                    nonZero(value(QStringLiteral("Number b"), Quantity::IntegerNumber,
                                  values.NumberB))},
         .triggers = editor,
         .notes = MathematicalRulesNotes::SignRules},
        {.heading = QStringLiteral("Identity Law for Addition."),
         .draw = procedure(&MathematicalRules::DrawIdentityAddition),
         .values = {value(QStringLiteral("Real Number"), Quantity::DecimalNumber,
                          values.IdentityX)},
         .triggers = editor,
         .notes = MathematicalRulesNotes::IdentityAddition},
        {.heading = QStringLiteral("Identity Multiplication Law."),
         .draw = procedure(&MathematicalRules::DrawIdentityMultiplication),
         .values = {value(QStringLiteral("Real Number"), Quantity::DecimalNumber, values.ValueN)},
         .triggers = editor,
         .notes = MathematicalRulesNotes::IdentityMultiplication},
        {.heading = QStringLiteral("Inverse Addition."),
         .draw = procedure(&MathematicalRules::DrawInverseAddition),
         .values = {value(QStringLiteral("Value x"), Quantity::DecimalNumber, values.IdentityX)},
         .triggers = editor,
         .notes = MathematicalRulesNotes::InverseAddition},
        {.heading = QStringLiteral("Inverse Multiplication."),
         .draw = procedure(&MathematicalRules::DrawInverseMultiplication),
         .values = {nonZero(
             value(QStringLiteral("Value n"), Quantity::DecimalNumber, values.ValueN))},
         .triggers = editor,
         .notes = MathematicalRulesNotes::InverseMultiplication},
        {.heading = QStringLiteral("Inequalities."),
         .draw = procedure(&MathematicalRules::DrawInequalities),
         .values = {value(QStringLiteral("Number v1"), Quantity::DecimalNumber, values.NumberA,
                          numberLine),
                    value(QStringLiteral("Number v2"), Quantity::DecimalNumber, values.NumberB,
                          numberLine)},
         .triggers = editor,
         .notes = MathematicalRulesNotes::Inequalities},
    });
}

void MathematicalRules::results() {
    // Only the tool tip runs inside vb::skipOnError; the base class call stands outside it.
    vb::skipOnError([this] { Picture1->SetToolTipText(ResultTip); });
    AlgebraTopicWindow::results();
}

// Shows one product and one quotient of a and b, then the four sign combinations as a fixed table.
// With the starting values the product is 25 × -30 = -750: the signs differ, so it is negative.
void MathematicalRules::DrawSignRules() {
    const QString a = plainKeepingFigures(values.NumberA);
    const QString b = plainKeepingFigures(values.NumberB);
    drawDividers(Magenta);
    draw::text(350, 10, QStringLiteral("Number a = ") + a, boldText(Blue, 10));
    draw::text(350, 30, QStringLiteral("Number b = ") + b, boldText(Blue, 10));
    const bool shown = workedValuesShown();
    // Worked out on every drawing, whether shown or not; the flag only picks the text below. b may
    // be 0 here although its own input refuses it, because Number v2 of the inequalities sets the
    // same float and accepts 0.
    const AlgebraSignResults results = algebraSignResults(values.NumberA, values.NumberB);
    drawWorked(200, 80, a + SpacedTimes + b + QStringLiteral(" = "), LightBlue,
               shown ? results.product : QStringLiteral("?"), LightMagenta);
    drawWorked(200, 130,
               a + QStringLiteral(" ") + Divide + QStringLiteral(" ") + b + QStringLiteral(" = "),
               Green, shown ? results.quotient : QStringLiteral("?"), LightMagenta);
    const QString both = QStringLiteral("   and  ");
    // Makes one row of the table: the pair multiplied, the same pair divided, and the outcome that
    // both share. The parts pass through QLatin1String, so they must stay plain Latin-1 text.
    const auto signRule = [&](const char* left, const char* right, const char* outcome) {
        return QLatin1String(left) + SpacedTimes + QLatin1String(right) + both +
               QLatin1String(left) + QStringLiteral(" ") + Divide + QStringLiteral(" ") +
               QLatin1String(right) + QStringLiteral("   result ") + QLatin1String(outcome);
    };
    // The ten spaces in the heading set the second word over the division column. The rows cover
    // each combination of the two signs once.
    drawLines(
        20, 235,
        {QStringLiteral("Multiplying") + QString(10, QLatin1Char(' ')) + QStringLiteral("Dividing"),
         signRule("(+a)", "(+b)", "positive"), signRule("(-a)", "(-b)", "positive"),
         signRule("(+a)", "(-b)", "negative"), signRule("(-a)", "(+b)", "negative")},
        boldText(LightRed), 15);
    drawExampleNote(520, 260, QStringLiteral("Example."),
                    {QStringLiteral("a = -(55) : b = -(63)")});
}

void MathematicalRules::DrawIdentityAddition() {
    const QString x = plainKeepingFigures(values.IdentityX);
    // The law leaves x as it is, so the result is the formatted x itself and no sum is done. The
    // placeholder is the letter, which lets the line state the law, 86.2 + 0 = x, before the
    // result is asked for.
    const QString result = workedValuesShown() ? x : QStringLiteral("x");
    drawDividers(Yellow);
    draw::text(300, 30, QStringLiteral("Real number x = ") + x, boldText(Magenta, 10));
    // The equals sign belongs to the result here, so it takes the result's colour; in the sign
    // rules it ends the left-hand side.
    drawWorked(200, 80, x + QStringLiteral(" + 0"), Brown, QStringLiteral(" = ") + result,
               LightRed);
    drawWorked(200, 120, QStringLiteral(" 0 + ") + x, Red, QStringLiteral(" = ") + result,
               LightRed);
    drawLines(20, 250,
              {QStringLiteral("An identity leaves other elements unchanged"),
               QStringLiteral("when combined with them."), QStringLiteral("Identity = 0")},
              boldText(LightBlue), 20);
    drawExampleNote(420, 260, QStringLiteral("Examples."),
                    {QStringLiteral("Numbers = 45.63, 12.96, -(4.5)")});
}

void MathematicalRules::DrawIdentityMultiplication() {
    const QString n = plainKeepingFigures(values.ValueN);
    // As in the addition law, the result is the operand's own text: multiplying by 1 changes
    // nothing, so nothing is calculated.
    const QString result = workedValuesShown() ? n : QStringLiteral("n");
    drawDividers(LightCyan);
    draw::text(300, 30, QStringLiteral("Real number n = ") + n, boldText(Brown, 10));
    drawWorked(200, 80, n + SpacedTimes + QStringLiteral("1"), Red, QStringLiteral(" = ") + result,
               LightBlue);
    drawWorked(200, 120, QStringLiteral("1") + SpacedTimes + n, LightRed,
               QStringLiteral(" = ") + result, LightBlue);
    drawLines(20, 250,
              {QStringLiteral("A real number n multiplied by 1"),
               QStringLiteral("leaves n unchanged."),
               QStringLiteral("n") + SpacedTimes + QStringLiteral("1 = n"),
               QStringLiteral("1") + SpacedTimes + QStringLiteral("n = n")},
              boldText(Green), 15);
    drawExampleNote(420, 260, QStringLiteral("Examples."),
                    {QStringLiteral("Numbers = 125.96, 5, 145")});
}

void MathematicalRules::DrawInverseAddition() {
    const QString x = plainKeepingFigures(values.IdentityX);
    // Negating a floating-point 0 gives -0, which could be written with a minus sign; 0 is
    // therefore passed as a plain 0.0f. Any other value just changes sign, 86.2 to -86.2.
    const QString negated = plainKeepingFigures(values.IdentityX == 0 ? 0.0f : -values.IdentityX);
    // The 0 is fixed text, not a sum. A finite float added to its own negative gives exactly 0, so
    // the two could not differ.
    const QString result =
        QStringLiteral(" = ") + (workedValuesShown() ? QStringLiteral("0") : QStringLiteral("?"));
    drawDividers(LightMagenta);
    draw::text(300, 30, QStringLiteral("Value x = ") + x, boldText(Blue, 10));
    // The two lines swap the operands and share one result, since the order of an addition does
    // not matter.
    drawWorked(200, 80, x + QStringLiteral(" + ") + negated, LightRed, result, Magenta);
    drawWorked(200, 120, negated + QStringLiteral(" + ") + x, Green, result, Magenta);
    drawLines(20, 250,
              {QStringLiteral("The value x will be cancelled when"),
               QStringLiteral("added to its inverse (-x)."), QStringLiteral("x + (-x) = 0"),
               QStringLiteral("(-x) + x = 0")},
              boldText(Brown), 15);
    drawExampleNote(420, 260, QStringLiteral("Examples."),
                    {QStringLiteral("Numbers = 18.56, 5.6, 99")});
}

// Draws n × 1/n, then the reciprocal as a number, then the rule in letters. The input refuses 0,
// but Identity Multiplication binds the same ValueN without that check, so n can be 0 when this
// runs and both places that depend on it allow for that.
void MathematicalRules::DrawInverseMultiplication() {
    const QString n = plainKeepingFigures(values.ValueN);
    const bool shown = workedValuesShown();
    drawDividers(Cyan);
    draw::text(350, 10, QStringLiteral("Value n = ") + n, boldText(Magenta, 10));
    // The fraction leaves out its own equals sign because the next text brings one in the result's
    // colour. That text is placed from the end of the fraction, so nothing may be drawn between
    // the two.
    draw::fraction(150, 90, n + SpacedTimes, QStringLiteral("1"), n, boldText(LightRed, 10),
                   draw::Equals::Hidden);
    // 0 has no reciprocal, so n × 1/n has no value there: it is not 1.
    const QString product = values.ValueN == 0 ? vb::UndefinedText : QStringLiteral("1");
    draw::text(draw::afterLast(10), 90,
               QStringLiteral(" = ") + (shown ? product : QStringLiteral("?")),
               boldText(LightBlue, 10));
    // A zero n has no reciprocal: both of its lines are left out.
    if (shown) {
        // For the starting value -256.35 the reciprocal is about -0.0039. These lines at 150 and
        // 170 still fit above the divider at 200.
        if (const std::optional<QString> reciprocal = algebraReciprocalText(values.ValueN)) {
            draw::text(20, 150, QStringLiteral("Reciprocal of n = ") + *reciprocal,
                       boldText(Brown));
            // The 1 is fixed text because a reciprocal cut to a few figures does not multiply back
            // exactly: -256.35 × -0.0039 is 0.999765.
            draw::text(20, 170, n + SpacedTimes + *reciprocal + QStringLiteral(" = 1"),
                       boldText(Brown));
        }
    }
    drawLines(20, 250,
              {QStringLiteral("The multiplicative inverse of (n) is"),
               QStringLiteral("the reciprocal of (n).")},
              boldText(Green), 15);
    // The same fraction in letters, on a row below the two lines of the rule, which stand at 250
    // and 265.
    draw::fraction(20, 290, QStringLiteral("n") + SpacedTimes, QStringLiteral("1"),
                   QStringLiteral("n"), boldText(Green), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = 1"), boldText(Green));
    drawExampleNote(420, 260, QStringLiteral("Examples."),
                    {QStringLiteral("Numbers = .0025, 16.6, 82")});
}

// Writes the two values, the statements about them and a legend of the four signs. The number
// line, when shown, fills the space between the statements and the legend.
void MathematicalRules::DrawInequalities() {
    const AlgebraInequalityTexts texts = algebraInequalityTexts(values.NumberA, values.NumberB);
    draw::text(450, 10, QStringLiteral("Value v1 = ") + texts.v1, boldText(Blue, 10));
    draw::text(450, 30, QStringLiteral("Value v2 = ") + texts.v2, boldText(Red, 10));
    draw::text(420, 300, QStringLiteral("Select calculations to show the 'number line'."),
               plainText(Grey));
    const QStringList statements = algebraInequalityStatements(values.NumberA, values.NumberB);
    // These are the colours of the legend lines below, in the same order, so a statement matches
    // its legend line only while the list runs >, <, >=, <=. The loop takes its length from the
    // list, which must not exceed these four entries.
    const std::int32_t colours[] = {LightBlue, Red, Green, Magenta};
    // The rows stand at 30, 50, 70 and 90, clear of the first marker label at 120.
    for (int k = 0; k < statements.size(); ++k)
        draw::text(150, static_cast<std::int16_t>(30 + 20 * k), statements[k],
                   boldText(colours[k], 10));
    if (workedValuesShown())
        drawNumberLine();
    drawLines(20, 240, {QStringLiteral("Where one value is greater or less than another value.")},
              boldText(Brown), 15);
    draw::text(20, 255, QStringLiteral("v1 > v2   v1 greater than v2."), boldText(LightBlue));
    draw::text(20, 270, QStringLiteral("v1 < v2   v1 less than v2."), boldText(Red));
    draw::text(20, 285, QStringLiteral("v1 >= v2  v1 greater than or equal to v2."),
               boldText(Green));
    draw::text(20, 300, QStringLiteral("v1 <= v2  v1 less than or equal to v2."),
               boldText(Magenta));
    drawExampleNote(490, 260, QStringLiteral("Example."),
                    {QStringLiteral("v1 = -(55) : v2 = -(63)")});
}

// The line from -100 to 100 with its scale, and a marker for each value; a marker's label
// that no coordinate can hold is left out.
void MathematicalRules::drawNumberLine() {
    draw::line(0, 30, 187, 0, 620, 0, Black);
    draw::text(30, 190, QStringLiteral("More Negative."), plainText(Grey));
    draw::text(570, 190, QStringLiteral("More Positive."), plainText(Grey));
    draw::text(550, 205, QStringLiteral("Number Line."), boldUnderlinedText(Grey));
    // Eleven labels, 60 units and 20 in value apart: -100 at x 25, 0 at 325 and 100 at 625. That
    // is 3 units for each 1 in value, so the loop's step and the label's step must change
    // together.
    float label = -100;
    for (std::int16_t x = 25; x <= 625; x = static_cast<std::int16_t>(x + 60)) {
        draw::text(x, 175, FormatValue(label, 0), plainText(Grey));
        label += 20;
    }
    // Where each value's label and line go. lineY and length add up to 175 for both markers, 135 +
    // 40 and 155 + 20, so the two lines end level at the scale although their labels stand on
    // different rows.
    struct Marker {
        float value;
        QString text;
        std::int16_t labelY;
        float lineY;
        float length;
        std::int32_t colour;
    };
    const AlgebraInequalityTexts texts = algebraInequalityTexts(values.NumberA, values.NumberB);
    const Marker markers[] = {
        {values.NumberA, QStringLiteral("v1 = ") + texts.v1, 120, 135, 40, Blue},
        {values.NumberB, QStringLiteral("v2 = ") + texts.v2, 140, 155, 20, Red}};
    // v1's marker runs down past v2's label: where the two values stand close together, v2's
    // label moves beside both markers, so that the line does not strike through it.
    const double v1LineX = algebraNumberLineX(values.NumberA);
    // Both positions are needed before the loop, because placing v2's label takes account of v1's
    // line as well as its own.
    const double v2LineX = algebraNumberLineX(values.NumberB);
    for (int k = 0; k < 2; ++k) {
        const Marker& marker = markers[k];
        // Without a label position only the text is dropped; the marker's line below is drawn all
        // the same.
        if (std::optional<std::int16_t> x = algebraMarkerLabelX(marker.value)) {
            const TextStyle style = boldText(marker.colour);
            const double width = draw::textWidth(marker.text, style);
            // Only the second label can be struck, as v1's line passes its row. The test widens
            // the label by 3 units on each side: a label at x 300 that is 60 wide moves if v1's
            // line lies from 297 to 363.
            if (k == 1 && v1LineX >= *x - 3 && v1LineX <= *x + width + 3) {
                // First choice is 5 units right of the further line. With lines at 400 and 397 the
                // label starts at 405; if it would then pass the right edge, it ends at 392
                // instead, 5 units left of the nearer line.
                const double right = std::max(v1LineX, v2LineX) + 5;
                if (right + width <= draw::rightEdge())
                    draw::text(vb::CInt(right), marker.labelY, marker.text, style);
                else
                    draw::textRight(vb::CInt(std::min(v1LineX, v2LineX) - 5), marker.labelY,
                                    marker.text, style);
            } else {
                draw::text(*x, marker.labelY, marker.text, style);
            }
        }
        // The position is worked out in double and narrowed here to the float that the line is
        // drawn with.
        draw::line(0, algebraToSingle(algebraNumberLineX(marker.value)), marker.lineY, 0, 0,
                   marker.length, marker.colour);
    }
}

KORVANE_WINDOW_FACTORY(MathematicalRules)
