// The laws window: its sub-topic table and the five law drawings. Each side of a law shows
// its answer only in the drawing "Show calculations." asks for, "?" in every other.
#include "topics/algebra/Laws.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "topics/algebra/LawsNotes.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/laws_calculations.h"

#include <algorithm>
#include <span>

namespace {

// The least room between a worked row and the example notes right of it.
constexpr int ExampleGap = 20;

// Builds the entry for one whole-number value. The reference is not const, so a member of values
// has to be passed, not a temporary. The format is the function that four of the five drawings
// also use for their rows, which keeps the two spellings of a value alike. Whether 0 is refused is
// not decided here; the constructor sets that on its copies.
ValuePair integerVariable(const QString& caption, float& value) {
    return {.caption = caption,
            .quantity = Quantity::IntegerNumber,
            .variable = value,
            .format = plainKeepingFigures};
}

// The division sign with a space on both sides, the counterpart of SpacedTimes. Where a row closes
// a bracket before the sign, it spells the same spacing out itself.
QString divided() {
    return QStringLiteral(" ") + Divide + QStringLiteral(" ");
}

// A worked line with its answer 5 units after it; returns where the answer ends.
std::int16_t drawWorked(std::int16_t x, std::int16_t y, const QString& line, const QString& answer,
                        TextStyle lineStyle, TextStyle answerStyle) {
    // The line has to be drawn first, because afterLast measures from the text drawn last.
    draw::text(x, y, line, lineStyle);
    draw::text(draw::afterLast(5), y, answer, answerStyle);
    // Without a gap this is the right end of the answer. It has to be taken before any other text
    // is drawn, since that would move the point afterLast reports.
    return draw::afterLast();
}

void drawDivider(std::int16_t y, std::int32_t colour) {
    draw::step(DrawDivider, y, colour);
}

void drawHeading(std::int16_t y, const QString& text, std::int32_t colour) {
    draw::text(20, y, text, boldText(colour, 14));
}

// Explains the sign used in the two drawings whose laws do not hold. It stands at a fixed place at
// the foot of the picture, so it can be drawn before or after the rows.
void drawNotEqualNote() {
    draw::text(20, 297, QStringLiteral("<>"), plainText(Grey, 10));
    // Placed from the end of the sign just drawn. The words are smaller, 7 against 10, and start 3
    // units lower than the sign.
    draw::text(draw::afterLast(5), 300, QStringLiteral("means NOT equal to."), plainText(Grey, 7));
}

} // namespace

// Builds the table that ties each law to its drawing, values, button and notes. Settings left out
// here keep their defaults: four value pairs, of which three are used, the equation editor as the
// editor, and button 0 as the one that opens it.
Laws::Laws()
    : AlgebraTopicWindow(
          {.name = formName(), .title = QStringLiteral("LAWS"), .formNumber = FormNumber}) {
    // The order a, b, c matters: the nonZero flags below are set by position, so index 0 is a, 1
    // is b and 2 is c.
    const std::vector<ValuePair> abc = {
        integerVariable(QStringLiteral("Variable a"), values.VariableA),
        integerVariable(QStringLiteral("Variable b"), values.VariableB),
        integerVariable(QStringLiteral("Variable c"), values.VariableC)};
    // A value the laws divide by cannot be 0: b and c in a ÷ (b ÷ c) and (a ÷ b) ÷ c, and
    // all three in a ÷ b ÷ c and c ÷ b ÷ a.
    std::vector<ValuePair> bcDivide = abc;
    // b needs the flag even where it is not the last divisor: in a ÷ (b ÷ c), b = 0 makes the
    // bracket 0, and a would then be divided by 0.
    bcDivide[1].nonZero = true;
    bcDivide[2].nonZero = true;
    std::vector<ValuePair> allDivide = bcDivide;
    // a joins only for c ÷ b ÷ a, where it is the last divisor. The vectors are copies, so setting
    // a flag here leaves abc and bcDivide as they were.
    allDivide[0].nonZero = true;
    // Only the first button is shown. It has to be button 0, because that is the index the base
    // class compares with when it decides whether a click opens the editor.
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    // The values list of an entry has to match the divisions in its drawing: abc where nothing is
    // divided, bcDivide where b and c are divisors, allDivide where all three are. A drawing that
    // gains a division needs its list changed as well.
    setSubTopics({
        {.heading = QStringLiteral("Associative Laws."),
         .draw = procedure(&Laws::ShowAssociativeLaws),
         .values = abc,
         .triggers = editor,
         .notes = LawsNotes::Associative},
        {.heading = QStringLiteral("Non Associative Laws."),
         .draw = procedure(&Laws::ShowNonAssociativeLaws),
         .values = bcDivide,
         .triggers = editor,
         .notes = LawsNotes::NonAssociative},
        {.heading = QStringLiteral("Commutative Laws."),
         .draw = procedure(&Laws::ShowCommutativeLaws),
         .values = abc,
         .triggers = editor,
         .notes = LawsNotes::Commutative},
        {.heading = QStringLiteral("Non Commutative Laws."),
         .draw = procedure(&Laws::ShowNonCommutativeLaws),
         .values = allDivide,
         .triggers = editor,
         .notes = LawsNotes::NonCommutative},
        {.heading = QStringLiteral("Distributive Laws."),
         .draw = procedure(&Laws::ShowDistributiveLaws),
         .values = abc,
         .triggers = editor,
         .notes = LawsNotes::Distributive},
    });
}

// Prints the three values in force at the top right, 20 units apart. The colour is the caller's;
// the size is drawLegend's default of 10.
void Laws::drawValues(std::int32_t colour) const {
    drawLegend({{350, 20, QStringLiteral("Variable a"), values.VariableA},
                {350, 40, QStringLiteral("Variable b"), values.VariableB},
                {350, 60, QStringLiteral("Variable c"), values.VariableC}},
               colour);
}

// Writes two groupings of the same values and gives both the same answer text, so the law shows as
// two equal rows. With a = 2, b = 3 and c = 4, both additions stand for 9 and both multiplications
// for 24.
void Laws::ShowAssociativeLaws() {
    const QString a = plainKeepingFigures(values.VariableA);
    const QString b = plainKeepingFigures(values.VariableB);
    const QString c = plainKeepingFigures(values.VariableC);
    drawValues(Red);
    draw::text(20, 15, QStringLiteral("No matter where brackets are placed"), plainText(Grey));
    draw::text(20, 25, QStringLiteral("the result is always the same."), plainText(Grey));
    drawHeading(62, QStringLiteral("Addition."), Brown);
    drawDivider(90, Brown);
    draw::text(20, 95, QStringLiteral("a + (b + c) = (a + b) + c"), boldText(Magenta, 10));
    // The flag is asked for during the drawing because Proc_1 clears it once the set-up is over. A
    // later redraw therefore passes false and the rows go back to "?".
    const AlgebraSumAndProduct answers = algebraSumAndProduct(
        values.VariableA, values.VariableB, values.VariableC, workedValuesShown());
    drawWorked(200, 110,
               a + QStringLiteral(" + (") + b + QStringLiteral(" + ") + c + QStringLiteral(") = "),
               answers.sum, boldText(Green, 10), boldText(Green, 10));
    drawWorked(200, 150,
               QStringLiteral("(") + a + QStringLiteral(" + ") + b + QStringLiteral(") + ") + c +
                   QStringLiteral(" = "),
               answers.sum, boldText(LightRed, 10), boldText(LightRed, 10));
    drawHeading(162, QStringLiteral("Multiplication."), LightBlue);
    drawDivider(190, LightBlue);
    draw::text(20, 195, QStringLiteral("a(bc) = (ab)c"), boldText(Brown, 10));
    // Only the multiplication rows keep their ends. The example notes start at y = 200, below the
    // addition rows at 110 and 150, so only these lower rows can run into them.
    const std::int16_t firstEnd = drawWorked(
        200, 210,
        a + SpacedTimes + QStringLiteral("(") + b + SpacedTimes + c + QStringLiteral(") = "),
        answers.product, boldText(Blue, 10), boldText(Blue, 10));
    const std::int16_t secondEnd =
        drawWorked(200, 250,
                   QStringLiteral("(") + a + SpacedTimes + b + QStringLiteral(") ") + Times +
                       QStringLiteral(" ") + c + QStringLiteral(" = "),
                   answers.product, boldText(Magenta, 10), boldText(Magenta, 10));
    // The longer of the two rows decides how far right the notes have to stand.
    drawExampleNotes(std::max(firstEnd, secondEnd), QStringLiteral("a = 55 : b = 63 : c = 25"),
                     {QStringLiteral("a + (b + c)"), QStringLiteral("(a") + SpacedTimes +
                                                         QStringLiteral("b)") + SpacedTimes +
                                                         QStringLiteral("c")});
}

// Here each grouping has an answer of its own, since moving the brackets changes the result. With
// a = 5, b = 8 and c = 9, 5 - (8 - 9) is 6 but (5 - 8) - 9 is -12. Likewise 5 ÷ (8 ÷ 9) is 5.625,
// while (5 ÷ 8) ÷ 9 is about 0.069.
void Laws::ShowNonAssociativeLaws() {
    const QString a = plainKeepingFigures(values.VariableA);
    const QString b = plainKeepingFigures(values.VariableB);
    const QString c = plainKeepingFigures(values.VariableC);
    drawValues(Red);
    draw::text(20, 15, QStringLiteral("The placing of brackets affects the result."),
               plainText(Grey));
    draw::text(20, 25, QStringLiteral("Variables inside the brackets are calculated first."),
               plainText(Grey));
    drawNotEqualNote();
    drawHeading(62, QStringLiteral("Subtraction."), Brown);
    drawDivider(90, Brown);
    draw::text(20, 95, QStringLiteral("a - (b - c) <> (a - b) - c"), boldText(Magenta, 10));
    // Four separate answers come back. The grouped ones belong to the rows with the bracket on the
    // right, the in-order ones to the rows worked from left to right; swapping them would put a
    // wrong result beside a row.
    const AlgebraNonAssociative answers = algebraNonAssociative(
        values.VariableA, values.VariableB, values.VariableC, workedValuesShown());
    drawWorked(200, 110,
               a + QStringLiteral(" - (") + b + QStringLiteral(" - ") + c + QStringLiteral(") = "),
               answers.subtractGrouped, boldText(Green, 10), boldText(Green, 10));
    drawWorked(200, 150,
               QStringLiteral("(") + a + QStringLiteral(" - ") + b + QStringLiteral(") - ") + c +
                   QStringLiteral(" = "),
               answers.subtractInOrder, boldText(LightRed, 10), boldText(LightRed, 10));
    drawHeading(162, QStringLiteral("Division."), LightBlue);
    drawDivider(190, LightBlue);
    draw::text(20, 195,
               QStringLiteral("a") + divided() + QStringLiteral("(b") + divided() +
                   QStringLiteral("c) <> (a") + divided() + QStringLiteral("b)") + divided() +
                   QStringLiteral("c"),
               boldText(Brown, 10));
    const std::int16_t firstEnd = drawWorked(
        200, 210, a + divided() + QStringLiteral("(") + b + divided() + c + QStringLiteral(") = "),
        answers.divideGrouped, boldText(Blue, 10), boldText(Blue, 10));
    const std::int16_t secondEnd =
        drawWorked(200, 250,
                   QStringLiteral("(") + a + divided() + b + QStringLiteral(") ") + Divide +
                       QStringLiteral(" ") + c + QStringLiteral(" = "),
                   answers.divideInOrder, boldText(Magenta, 10), boldText(Magenta, 10));
    drawExampleNotes(std::max(firstEnd, secondEnd), QStringLiteral("a = 5 : b = 8 : c = 9"),
                     {QStringLiteral("a - (b - c)"), QStringLiteral("(a / b) / c")});
}

// Writes the values in three orders, abc, cba and acb, and gives all three rows of a kind one
// shared answer. With a = 15, b = 17 and c = 3, the sums stand for 35 and the products for 765.
void Laws::ShowCommutativeLaws() {
    const QString a = plainKeepingFigures(values.VariableA);
    const QString b = plainKeepingFigures(values.VariableB);
    const QString c = plainKeepingFigures(values.VariableC);
    drawValues(Magenta);
    draw::text(20, 15, QStringLiteral("Numbers can be added or multiplied in any order."),
               plainText(Grey));
    draw::text(20, 95, QStringLiteral("a + b + c = c + b + a = a + c + b"), boldText(LightRed, 10));
    drawHeading(62, QStringLiteral("Addition."), Brown);
    drawDivider(90, Brown);
    const AlgebraSumAndProduct answers = algebraSumAndProduct(
        values.VariableA, values.VariableB, values.VariableC, workedValuesShown());
    const QString plus = QStringLiteral(" + ");
    const QString equals = QStringLiteral(" = ");
    // The answer has a colour of its own here, unlike in the associative drawing, so drawWorked
    // takes two styles.
    drawWorked(200, 120, a + plus + b + plus + c + equals, answers.sum, boldText(Green, 10),
               boldText(LightBlue, 10));
    drawWorked(200, 140, c + plus + b + plus + a + equals, answers.sum, boldText(Green, 10),
               boldText(LightBlue, 10));
    drawWorked(200, 160, a + plus + c + plus + b + equals, answers.sum, boldText(Green, 10),
               boldText(LightBlue, 10));
    drawHeading(162, QStringLiteral("Multiplication."), Cyan);
    drawDivider(190, Cyan);
    draw::text(20, 195,
               QStringLiteral("a") + SpacedTimes + QStringLiteral("b") + SpacedTimes +
                   QStringLiteral("c = c") + SpacedTimes + QStringLiteral("b") + SpacedTimes +
                   QStringLiteral("a = a") + SpacedTimes + QStringLiteral("c") + SpacedTimes +
                   QStringLiteral("b"),
               boldText(Red, 10));
    const std::int16_t firstEnd =
        drawWorked(200, 220, a + SpacedTimes + b + SpacedTimes + c + equals, answers.product,
                   boldText(Blue, 10), boldText(LightRed, 10));
    const std::int16_t secondEnd =
        drawWorked(200, 240, c + SpacedTimes + b + SpacedTimes + a + equals, answers.product,
                   boldText(Blue, 10), boldText(LightRed, 10));
    const std::int16_t thirdEnd =
        drawWorked(200, 260, a + SpacedTimes + c + SpacedTimes + b + equals, answers.product,
                   boldText(Blue, 10), boldText(LightRed, 10));
    // Three rows reach down beside the notes, so the list form of std::max is used. It needs all
    // the ends to be of one type, which drawWorked's return type ensures.
    drawExampleNotes(
        std::max({firstEnd, secondEnd, thirdEnd}), QStringLiteral("a = 15 : b = 17 : c = 3"),
        {QStringLiteral("c + a + b"), QStringLiteral("a") + SpacedTimes + QStringLiteral("c") +
                                          SpacedTimes + QStringLiteral("b")});
}

// Compares working forward from a with working backward from c, so every row has its own answer.
// With a = 9, b = 23 and c = 16, 9 - 23 - 16 is -30 and 16 - 23 - 9 is -16. The divisions give
// about 0.024 forward and 0.077 backward.
void Laws::ShowNonCommutativeLaws() {
    const QString a = plainKeepingFigures(values.VariableA);
    const QString b = plainKeepingFigures(values.VariableB);
    const QString c = plainKeepingFigures(values.VariableC);
    drawValues(Red);
    draw::text(20, 15, QStringLiteral("Subtraction and Division must only be"), plainText(Grey));
    draw::text(20, 25, QStringLiteral("carried out in the stated order."), plainText(Grey));
    draw::text(20, 95, QStringLiteral("a - b - c <> c - a - b"), boldText(Red, 10));
    drawHeading(62, QStringLiteral("Subtraction."), Brown);
    drawDivider(90, Brown);
    const AlgebraNonCommutative answers = algebraNonCommutative(
        values.VariableA, values.VariableB, values.VariableC, workedValuesShown());
    const QString minus = QStringLiteral(" - ");
    const QString equals = QStringLiteral(" = ");
    drawWorked(200, 110, a + minus + b + minus + c + equals, answers.subtractForward,
               boldText(Green, 10), boldText(LightBlue, 10));
    drawWorked(200, 130, c + minus + b + minus + a + equals, answers.subtractBackward,
               boldText(Green, 10), boldText(LightBlue, 10));
    drawHeading(162, QStringLiteral("Division."), Cyan);
    drawDivider(190, Cyan);
    draw::text(20, 195,
               QStringLiteral("a") + divided() + QStringLiteral("b") + divided() +
                   QStringLiteral("c <> c") + divided() + QStringLiteral("b") + divided() +
                   QStringLiteral("a"),
               boldText(Magenta, 10));
    // Forward divides by b and c, backward by b and a. Together they are why this sub-topic uses
    // allDivide.
    const std::int16_t firstEnd =
        drawWorked(200, 210, a + divided() + b + divided() + c + equals, answers.divideForward,
                   boldText(Blue, 10), boldText(LightRed, 10));
    const std::int16_t secondEnd =
        drawWorked(200, 230, c + divided() + b + divided() + a + equals, answers.divideBackward,
                   boldText(Blue, 10), boldText(LightRed, 10));
    drawNotEqualNote();
    drawExampleNotes(std::max(firstEnd, secondEnd), QStringLiteral("a = 9 : b = 23 : c = 16"),
                     {QStringLiteral("c - b - a"), QStringLiteral("a / c / b")});
}

// Unlike the other four, this drawing shows a middle step, the multiplied-out bracket, before the
// answer. It therefore places its pieces itself instead of calling drawWorked.
void Laws::ShowDistributiveLaws() {
    // The values as FormatValue writes them; with whole-number values the same texts as the
    // other drawings'.
    const QString a = FormatValue(values.VariableA, 0);
    const QString b = FormatValue(values.VariableB, 0);
    const QString c = FormatValue(values.VariableC, 0);
    drawValues(LightBlue);
    draw::text(20, 15, QStringLiteral("Numbers inside the brackets are multiplied"),
               plainText(Grey));
    draw::text(20, 25, QStringLiteral("by the number outside the brackets."), plainText(Grey));
    drawHeading(60, QStringLiteral("Multiplication and Addition."), Brown);
    drawDivider(90, Brown);
    draw::text(20, 95, QStringLiteral("a(b + c) = ab + ac"), boldText(LightRed, 10));
    draw::text(20, 115, QStringLiteral("(b + c)a = ba + ca"), boldText(Blue, 10));
    // This call takes no flag, so hiding the answer is left to the code below. One text serves
    // both rows, because a(b + c) and (b + c)a are equal.
    const QString answer =
        algebraDistributiveAnswer(values.VariableA, values.VariableB, values.VariableC);
    // Read once, so that the middle step and the answer are shown or hidden together in both rows.
    const bool shown = workedValuesShown();
    const QString plus = QStringLiteral(" + ");
    const QString equals = QStringLiteral(" = ");

    const TextStyle first = boldText(LightRed, 10);
    draw::text(100, 150,
               a + SpacedTimes + QStringLiteral("(") + b + plus + c + QStringLiteral(" ) = "),
               first);
    // With a = 75, b = 18 and c = 92, the shown text is 75 × 18 + 75 × 92 =, that is 1350 + 6900.
    // Otherwise a single "?" stands for both the step and the answer.
    draw::text(draw::afterLast(5), 150,
               shown ? a + SpacedTimes + b + plus + a + SpacedTimes + c + equals
                     : QStringLiteral("?"),
               first);
    // Drawn only after the multiplied-out step, whose end gives its place; for the values above it
    // stands for 8250. Without this test the answer would appear right behind the "?".
    if (shown)
        draw::text(draw::afterLast(5), 150, answer, first);

    const TextStyle second = boldText(Blue, 10);
    draw::text(100, 180,
               QStringLiteral("(") + b + plus + c + QStringLiteral(")") + SpacedTimes + a + equals,
               second);
    // The factors are turned round, b × a + c × a, to follow the second form of the law with a
    // behind the bracket.
    draw::text(draw::afterLast(5), 180,
               shown ? b + SpacedTimes + a + plus + c + SpacedTimes + a + equals
                     : QStringLiteral("?"),
               second);
    if (shown)
        draw::text(draw::afterLast(5), 180, answer, second);

    // The worked rows stand above the notes here.
    drawExampleNotes(0, QStringLiteral("a = 75 : b = 18 : c = 92"),
                     {QStringLiteral("a") + SpacedTimes + QStringLiteral("(b + c)"),
                      QStringLiteral("a") + SpacedTimes + QStringLiteral("b + a") + SpacedTimes +
                          QStringLiteral("c")});
}

// Finds one left edge for both notes, clear of the worked rows, and draws them there. rowsEnd is
// the right end of the longest row beside the notes, or 0 when there is none.
void Laws::drawExampleNotes(std::int16_t rowsEnd, const QString& example,
                            const QStringList& editorLines) {
    // A copy, so that the example and the longer heading can be measured with the editor lines
    // while editorLines itself stays as it is for drawing.
    QStringList texts = editorLines;
    texts << example << QStringLiteral("Equation Editor.");
    // The column stands at 450 unless a row comes closer than the gap: rows ending at 400 leave it
    // at 450, rows ending at 460 move it to 480. The sum is an int, hence the cast back to the
    // coordinate type.
    const auto wanted = static_cast<std::int16_t>(std::max(450, rowsEnd + ExampleGap));
    // The span only points into texts, which has to stay alive and unchanged during the call. Both
    // notes use the x that comes back, not the wanted one.
    const std::int16_t x = draw::columnInside(
        wanted, std::span<const QString>(texts.constData(), static_cast<std::size_t>(texts.size())),
        plainText(Grey));
    // With the default spacing of 20, the example lands at y = 220 and the next heading follows at
    // 240. A second example line would fall on that heading.
    drawExampleNote(x, 200, QStringLiteral("Example."), {example});
    // The two editor lines land at y = 260 and 280.
    drawExampleNote(x, 240, QStringLiteral("Equation Editor."), editorLines);
}

KORVANE_WINDOW_FACTORY(Laws)
