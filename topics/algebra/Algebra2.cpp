// The second algebra window: its sub-topic table and the four worked examples. Each step is a
// fixed template; only the values and the result follow the user's entries. Templates name
// the value texts {a}, {b} and {c}.
#include "topics/algebra/Algebra2.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "platform/values/number_text.h"
#include "topics/algebra/Algebra2Notes.h"
#include "topics/algebra/algebra2_calculations.h"
#include "topics/algebra/algebra_page_text.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Passed as the leading label of a fraction that multiplies the one before it, with that
// fraction's equals sign hidden.
const QString TimesLabel = QStringLiteral(" × ");

const TextStyle GreyComment = plainText(Grey);
// The value texts of a, b and c written into a template.
struct ValueTexts {
    // The texts are filled in this order by position. ShowFurtherDivision leaves the third one
    // empty, so its templates must not use {c}: the placeholder would vanish without any sign.
    QString a;
    QString b;
    QString c;

    // The call returns a new string and leaves the template alone, so one object serves for all
    // the lines of a drawing. With c = 5, "4 × {c}" gives "4 × 5", and a repeated placeholder is
    // replaced at each place it occurs.
    QString operator()(const char* text) const {
        return QString::fromUtf8(text)
            .replace(QLatin1String("{a}"), a)
            .replace(QLatin1String("{b}"), b)
            .replace(QLatin1String("{c}"), c);
    }
};

// Both heights come from the caller because the four examples differ in length: the lower divider
// is at 210 for two of them and at 240 for the others.
void drawDividers(std::int16_t upper, std::int16_t lower, std::int32_t colour) {
    draw::step(DrawDivider, upper, colour);
    draw::step(DrawDivider, lower, colour);
}

// `y` is a local copy that moves down by `spacing` after each line. Starting at 220 with spacing
// 20, three lines stand at 220, 240 and 260.
void drawValueLines(std::int16_t x, std::int16_t y, const QStringList& lines, std::int32_t colour,
                    std::int16_t spacing) {
    for (const QString& line : lines) {
        draw::text(x, y, line, formula(colour));
        y = static_cast<std::int16_t>(y + spacing);
    }
}

// A result as the drawings print it; "undefined" when it has none (a division by 0).
QString resultText(std::optional<double> result) {
    // Tests whether there is a value, not whether it is zero, so a result of 0 is still printed as
    // a number.
    return result ? FormatValue(*result, 0) : vb::UndefinedText;
}

// One row of the further division: a fraction, "÷" and a second fraction.
void drawDivisionRow(std::int16_t x, std::int16_t y, draw::Equals equals, const QString& firstTop,
                     const QString& firstBottom, const QString& secondTop,
                     const QString& secondBottom, TextStyle style) {
    // `equals` applies to this first fraction alone; the second has its sign hidden because "÷"
    // already joins the two. Each piece is placed from the end of the one before, so the three
    // calls must keep this order. A caller can go on from the end of the row with draw::afterLast.
    draw::fraction(x, y, QString(), firstTop, firstBottom, style, equals);
    draw::text(draw::afterLast(10), y, Divide, style);
    draw::fraction(draw::afterLast(1), y, QString(), secondTop, secondBottom, style,
                   draw::Equals::Hidden);
}

} // namespace

Algebra2::Algebra2()
    : AlgebraTopicWindow(
          {.name = formName(), .title = QStringLiteral("ALGEBRA 2"), .formNumber = FormNumber}) {
    // Shared by all four sub-topics, which show the first button alone.
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    // Each entry is built once and reused in several sub-topics, so a, b and c refer to the same
    // three fields of `values` throughout the window.
    const ValuePair a = letterVariable('a', values.VariableA);
    const ValuePair b = letterVariable('b', values.VariableB);
    const ValuePair c = letterVariable('c', values.VariableC);
    // The last sub-topic leaves out c, which its formula does not contain, and sets its own
    // calculations height for its four rows of fractions.
    setSubTopics({
        {.heading = QStringLiteral("Algebra Multiplication."),
         .draw = procedure(&Algebra2::ShowMultiplication),
         .values = {a, b, c},
         .triggers = editor,
         .notes = Algebra2Notes::Multiplication},
        {.heading = QStringLiteral("Algebra Division."),
         .draw = procedure(&Algebra2::ShowDivision),
         .values = {a, b, c},
         .triggers = editor,
         .notes = Algebra2Notes::Division},
        {.heading = QStringLiteral("Algebra Multiplication and Division."),
         .draw = procedure(&Algebra2::ShowMultiplicationDivision),
         .values = {a, b, c},
         .triggers = editor,
         .notes = Algebra2Notes::MultiplicationDivision},
        {.heading = QStringLiteral("Further Algebra Division."),
         .draw = procedure(&Algebra2::ShowFurtherDivision),
         .values = {a, b},
         .triggers = editor,
         .notes = Algebra2Notes::FurtherDivision,
         .calcboxHeight = 167},
    });
}

// Multiplication needs no check for zero values, unlike the three methods after it, so all the
// lines are always drawn.
void Algebra2::ShowMultiplication() {
    const ValueTexts texts{plainKeepingFigures(values.VariableA),
                           plainKeepingFigures(values.VariableB),
                           plainKeepingFigures(values.VariableC)};
    // Taken from the stored values rather than from the texts, and formatted once, so the picture
    // and the calculations end in the same figure.
    const QString result = resultText(
        algebra2MultiplicationResult(values.VariableA, values.VariableB, values.VariableC));
    drawDividers(40, 210, LightBlue);
    drawValueLines(
        400, 220, {texts("Variable a = {a}"), texts("Variable b = {b}"), texts("Variable c = {c}")},
        Brown, 20);
    draw::text(30, 60, QStringLiteral("Example."), boldUnderlinedText(Grey));
    draw::text(120, 60, QStringLiteral("8a × 4b × (-2c)"), formula(Magenta));
    draw::text(100, 90, QStringLiteral(" = (8 × a) × (4 × b) × (-2 × c)"), formula(LightRed));
    // The minus sign of -2 is brought to the front of the bracket, leaving 8 × 4 × 2 = 64 inside;
    // the next line therefore starts with -64.
    draw::text(100, 120, QStringLiteral(" = -(8 × 4 × 2) × a × b × c"), formula(Red));
    draw::text(100, 150, QStringLiteral(" = -64 × a × b × c"), formula(Green));
    draw::text(100, 180, QStringLiteral(" = ") + result, formula(LightBlue));
    draw::text(350, 90, QStringLiteral("Expand equation."), GreyComment);
    draw::text(350, 120, QStringLiteral("Group constants and align variables."), GreyComment);
    draw::text(350, 150, QStringLiteral("Multiply constants."), GreyComment);
    draw::text(20, 220, QStringLiteral("Example."), underlinedText(Grey));
    // The hint is fixed text: it suggests values to try in the editor and does not follow what the
    // user has entered.
    draw::text(20, 240, QStringLiteral("a = 3 : b = 5 : c = 8"), plainText(Grey));
    draw::text(150, 220, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(150, 240, QStringLiteral("(8 × a) × (4 × b) × (-2 × c)"), plainText(Grey));
    draw::text(150, 255, QStringLiteral("-(8 × 4 × 2) × a × b × c"), plainText(Grey));
    draw::text(150, 270, QStringLiteral("-64 × a × b × c"), plainText(Grey));

    // The picture must be finished before this call, since the lines after it belong to the
    // calculations.
    useCalcbox();
    draw::text(10, 25, texts(" = (8 × {a}) × (4 × {b}) × (-2 × {c})"), CalculationText);
    draw::text(10, 50, texts(" = -(8 × 4 × 2) × {a} × {b} × {c}"), CalculationText);
    draw::text(10, 75, texts(" = -64 × {a} × {b} × {c}"), CalculationText);
    draw::text(10, 100, QStringLiteral(" = ") + result, CalculationText);
}

// The picture is drawn in full whatever the values, with "undefined" as its last line if one of
// them is 0. Only the calculations stop early.
void Algebra2::ShowDivision() {
    const ValueTexts texts{plainKeepingFigures(values.VariableA),
                           plainKeepingFigures(values.VariableB),
                           plainKeepingFigures(values.VariableC)};
    // a, b and c cancel only when none is 0: else the first line divides by 0.
    const bool cancels = values.VariableA != 0 && values.VariableB != 0 && values.VariableC != 0;
    // The simplified formula 2ab no longer contains c, so the result function is not given c and
    // cannot notice that it is 0. `cancels` has to decide first; otherwise a = 9, b = 5, c = 0
    // would print a number for a fraction whose lower part is 0.
    const QString result =
        cancels ? resultText(algebra2DivisionResult(values.VariableA, values.VariableB))
                : vb::UndefinedText;
    drawDividers(40, 240, Cyan);
    drawValueLines(
        400, 250, {texts("Variable a = {a}"), texts("Variable b = {b}"), texts("Variable c = {c}")},
        Magenta, 20);
    draw::text(30, 50, QStringLiteral("Example."), boldUnderlinedText(Grey));
    // The opening fraction is the expression itself, so it carries no equals sign; the steps under
    // it do.
    draw::fraction(130, 60, QString(), QStringLiteral("2a²b²c"), QStringLiteral("abc"),
                   formula(Brown), draw::Equals::Hidden);
    draw::fraction(120, 100, QString(), QStringLiteral("2(a × a) × (b × b) × c"),
                   QStringLiteral("a × b × c"), formula(LightRed));
    draw::text(200, 130, QStringLiteral("a, b and c cancelled above and below division line."),
               GreyComment);
    draw::text(120, 150, QStringLiteral(" = 2 × a × b"), formula(Red));
    draw::text(120, 180, QStringLiteral(" = 2ab"), formula(Green));
    draw::text(120, 210, QStringLiteral(" = ") + result, formula(LightBlue));
    draw::text(400, 100, QStringLiteral("Expand equation."), GreyComment);
    draw::text(400, 150, QStringLiteral("c cancels completely."), GreyComment);
    draw::text(400, 180, QStringLiteral("More compact expression."), GreyComment);
    draw::text(20, 250, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(20, 270, QStringLiteral("a = 9 : b = 5 : c = 7"), plainText(Grey));
    draw::text(150, 250, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(150, 270, QStringLiteral("(2 × a^2 × b^2 × c) / (a × b × c)"), plainText(Grey));
    draw::text(150, 285, QStringLiteral("(2 × (a × a) × (b × b) × c) / (a × b × c)"),
               plainText(Grey));
    draw::text(150, 300, QStringLiteral("2 × a × b"), plainText(Grey));

    useCalcbox();
    draw::fraction(10, 25, QString(), texts("2 × ({a} × {a}) × ({b} × {b}) × {c}"),
                   texts("{a} × {b} × {c}"), CalculationText);
    // With a zero value the fraction just drawn has 0 below the line. "undefined" is put beside it
    // and the method ends, because the cancelled forms that follow would suggest a value.
    if (!cancels) {
        draw::text(draw::afterLast(10), 25, vb::UndefinedText, CalculationText);
        return;
    }
    // One a, one b and the c have cancelled. With the hint's values 9 and 5 this line reads 2 × 9
    // × 5, which is 90.
    draw::text(10, 50, texts(" = 2 × {a} × {b}"), CalculationText);
    // The last line works from the values as the line above shows them.
    if (const std::optional<double> shown = algebra2DivisionShownResult(texts.a, texts.b))
        draw::text(10, 75, QStringLiteral("= ") + resultText(shown), CalculationText);
}

// The picture comes from a table of rows, each with two fractions, while the calculations are
// written out line by line because their layout is less regular.
void Algebra2::ShowMultiplicationDivision() {
    const ValueTexts texts{plainKeepingFigures(values.VariableA),
                           plainKeepingFigures(values.VariableB),
                           plainKeepingFigures(values.VariableC)};
    // The divisors 4c and 5ab are 0 when c, a or b is: the first line then divides by 0.
    const bool cancels = values.VariableA != 0 && values.VariableB != 0 && values.VariableC != 0;
    // Only a is passed, since b and c cancel: 18a² / 20 is 9a² / 10, and a = 3 gives 81 / 10 =
    // 8.1. The function cannot see a zero b or c, so `cancels` must be tested before it.
    const QString result = cancels
                               ? resultText(algebra2MultiplicationDivisionResult(values.VariableA))
                               : vb::UndefinedText;
    drawDividers(30, 210, LightMagenta);
    drawValueLines(
        400, 220, {texts("Variable a = {a}"), texts("Variable b = {b}"), texts("Variable c = {c}")},
        LightRed, 20);
    draw::text(20, 50, QStringLiteral("Example."), boldUnderlinedText(Grey));
    struct Row {
        std::int16_t y;
        std::int32_t colour;
        // Whether the first fraction starts with an equals sign; the opening row does not, being
        // the expression itself.
        bool equals;
        const char* firstTop;
        const char* firstBottom;
        // Set for the last row, where the second fraction is not another factor but the first one
        // simplified: 18 × a × a over 20 equals 9 × a² over 10. The loop then drops the × label.
        bool secondEquals; // the second fraction is marked = rather than ×
        const char* secondTop;
        const char* secondBottom;
    };
    const Row rows[] = {
        {50, Red, false, "3ab", "4c", false, "6a²c", "5ab"},
        {90, Green, true, "3 × a × b", "4 × c", false, "6 × a × a × c", "5 × a × b"},
        {130, LightBlue, true, "3 × a", "4", false, "6 × a", "5"},
        {175, Brown, true, "18 × a × a", "20", true, "9 × a²", "10"},
    };
    // The second fraction is placed from the end of the first, so both are drawn in the same pass,
    // left to right.
    for (const Row& row : rows) {
        draw::fraction(100, row.y, QString(), QString::fromUtf8(row.firstTop),
                       QString::fromUtf8(row.firstBottom), formula(row.colour),
                       row.equals ? draw::Equals::Shown : draw::Equals::Hidden);
        // In the last row the simplified fraction gets a colour of its own, which sets it off from
        // the one it was reduced from.
        const std::int32_t secondColour = row.secondEquals ? Magenta : row.colour;
        draw::fraction(draw::afterLast(10), row.y, row.secondEquals ? QString() : TimesLabel,
                       QString::fromUtf8(row.secondTop), QString::fromUtf8(row.secondBottom),
                       formula(secondColour),
                       row.secondEquals ? draw::Equals::Shown : draw::Equals::Hidden);
    }
    // Continues from the last fraction the loop drew, so it has to follow the loop directly. Its y
    // of 175 repeats that of the last row, and the two must be changed together.
    draw::text(draw::afterLast(10), 175, QStringLiteral("= ") + result, formula(Blue));
    draw::text(390, 90, QStringLiteral("Equation expanded, more readable."), GreyComment);
    draw::text(390, 130, QStringLiteral("b and c cancel completely."), GreyComment);
    draw::text(390, 175, QStringLiteral("Rewritten and simplified."), GreyComment);
    draw::text(20, 230, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(20, 250, QStringLiteral("a = 3 : b = 4 : c = 5"), plainText(Grey));
    draw::text(20, 270, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(20, 290, QStringLiteral("((3 × a × b) / (4 × c)) × ((6 × a^2 × c) /(5 × a × b))"),
               plainText(Grey));

    useCalcbox();
    draw::fraction(10, 25, QString(), texts("3 × {a} × {b}"), texts("4 × {c}"), CalculationText);
    draw::fraction(draw::afterLast(10), 25, TimesLabel, texts("6 × {a} × {a} × {c}"),
                   texts("5 × {a} × {b}"), CalculationText, draw::Equals::Hidden);
    // Stops after the opening line when a divisor is 0, before the cancelled fractions, whose
    // lower parts 4, 5 and 20 would hide the division by 0.
    if (!cancels) {
        draw::text(draw::afterLast(10), 25, QStringLiteral("= ") + vb::UndefinedText,
                   CalculationText);
        return;
    }
    // First of three fractions on one line. With a = 3 it reads 9 / 4 times 18 / 5, equal to 162 /
    // 20.
    draw::fraction(10, 60, QString(), texts("3 × {a}"), QStringLiteral("4"), CalculationText);
    draw::fraction(draw::afterLast(10), 60, TimesLabel, texts("6 × {a}"), QStringLiteral("5"),
                   CalculationText, draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 60, QString(), texts("18 × {a} × {a}"),
                   QStringLiteral("20"), CalculationText);
    // 18 and 20 are both halved, which leaves 9 × a² over 10. The result is then added at the end
    // of this line.
    draw::fraction(10, 95, QString(), texts("9 × {a}²"), QStringLiteral("10"), CalculationText);
    draw::text(draw::afterLast(10), 95, QStringLiteral("= ") + result, CalculationText);
}

// Works in three stages: it finds how far apart the rows must stand, draws them with their notes
// at that spacing, and then writes the calculations with the values.
void Algebra2::ShowFurtherDivision() {
    // The empty third text stands for c, which this example does not use.
    const ValueTexts texts{
        plainKeepingFigures(values.VariableA), plainKeepingFigures(values.VariableB), {}};
    // With a or b 0 the first line already divides by 0: the result has no value.
    const QString result =
        resultText(algebra2FurtherDivisionResult(values.VariableA, values.VariableB));
    // Whether the steps can be shown is read back from the result text, so this relies on
    // resultText returning exactly UndefinedText when there is no value. A different wording in
    // one place only would let the later rows be drawn.
    const bool cancels = result != vb::UndefinedText;
    drawDividers(40, 240, Yellow);
    drawValueLines(440, 250, {texts("Variable a = {a}"), texts("Variable b = {b}")}, Red, 20);
    draw::text(50, 60, QStringLiteral("Example."), boldUnderlinedText(Grey));
    // Each row stands where it is laid out, or lower where it would come so near the row
    // above that their fractions read as one.
    struct Row {
        std::int16_t x;
        // The height wished for, not the final one: the loops below may move the row down.
        std::int16_t y;
        draw::Equals equals;
        const char* firstTop;
        const char* firstBottom;
        const char* secondTop;
        const char* secondBottom;
        std::int32_t colour;
    };
    // The rows reduce the same quotient step by step. The last one, 4 / 2 divided by 9ab / 4,
    // comes to 8 / (9ab); for a = 8 and b = 2 that is 8 / 144, or 1 / 18.
    const Row rows[] = {
        {130, 60, draw::Equals::Hidden, "4a²b", "2ab", "9(ab)²", "4b", Brown},
        {120, 100, draw::Equals::Shown, "4 × (a × a) × b", "2 × a × b", "9 × ((a × b) × (a × b))",
         "4 × b", Green},
        {120, 140, draw::Equals::Shown, "4 × a", "2", "9 × (a × b) × a", "4", LightRed},
        {120, 180, draw::Equals::Shown, "4 × a", "2", "9 × a² × b", "4", Brown},
        {120, 220, draw::Equals::Shown, "4", "2", "9 × a × b", "4", Blue},
    };
    // Holds first the height each row needs and later the even heights used for drawing. The notes
    // and the result read it after that.
    std::int16_t rowY[std::size(rows)] = {};
    // Goes from top to bottom because each row is measured against the height already settled for
    // the row above. The first row has nothing above it and stays at 60.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        rowY[i] = row.y;
        if (i > 0) {
            const Row& above = rows[i - 1];
            // Both lower parts of the row above are tried against both upper parts of this row,
            // and the lowest position asked for by the four pairs is kept.
            for (const char* bottom : {above.firstBottom, above.secondBottom}) {
                for (const char* top : {row.firstTop, row.secondTop})
                    rowY[i] = std::max(rowY[i], draw::fractionRowBelow(
                                                    rowY[i - 1], row.y, QString::fromUtf8(bottom),
                                                    QString::fromUtf8(top), formula(row.colour)));
            }
        }
    }
    // The rows stand evenly, each as far below the one above as the widest gap needs.
    int step = 0;
    // The largest gap becomes the spacing for all the rows. It is at least 40, since the first row
    // stays at 60 and the second cannot rise above 100. Rows needing 60, 100, 143, 180 and 220
    // have a largest gap of 43 and end up at 60, 103, 146, 189 and 232.
    for (std::size_t i = 1; i < std::size(rows); ++i)
        step = std::max(step, rowY[i] - rowY[i - 1]);
    // A second pass is needed because the spacing is known only when all the rows have been
    // measured. Row 0 gets its own height back, so it can serve as the base for the rest.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        rowY[i] = static_cast<std::int16_t>(rowY[0] + static_cast<int>(i) * step);
        drawDivisionRow(row.x, rowY[i], row.equals, QString::fromUtf8(row.firstTop),
                        QString::fromUtf8(row.firstBottom), QString::fromUtf8(row.secondTop),
                        QString::fromUtf8(row.secondBottom), formula(row.colour));
    }
    // Placed from the end of the last row drawn, so it must come straight after the loop. Index 4
    // is the fifth and last row; another row in the table would need a new index here.
    draw::text(draw::afterLast(10), rowY[4], QStringLiteral(" = ") + result, formula(Magenta));
    draw::text(350, 48, QStringLiteral("Equation could be written above and"), GreyComment);
    draw::text(350, 60, QStringLiteral("below a line in place of division sign."), GreyComment);
    // Each note stands level with its row, the rows evenly spaced.
    draw::text(420, rowY[1], QStringLiteral("Expand equation."), GreyComment);
    // Uses the final heights, so the note moves with its row. Before the second loop these would
    // still be the uneven heights.
    draw::text(420, rowY[2], QStringLiteral("Simplify by cancelling."), GreyComment);
    draw::text(420, rowY[3], QStringLiteral("Square a, remove brackets."), GreyComment);
    draw::text(420, rowY[4], QStringLiteral("Cancel a across ") + Divide + QStringLiteral(" sign."),
               GreyComment);
    draw::text(20, 250, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(20, 270, QStringLiteral("a = 8 : b = 2"), plainText(Grey));
    draw::text(120, 280, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(120, 300,
               QStringLiteral("((4 × a^2 × b) / (2 × a × b)) / ((9 × (a × b)^2) / (4 × b))"),
               plainText(Grey));

    useCalcbox();
    drawDivisionRow(10, 25, draw::Equals::Shown, texts("4 × ({a} × {a}) × {b}"),
                    texts("2 × {a} × {b}"), texts("9 × (({a} × {b}) × ({a} × {b}))"),
                    texts("4 × {b}"), CalculationText);
    // The opening row is shown even with a zero value, so that the division by 0 can be seen. The
    // result text, here "undefined", is put after it and the reduced rows are left out.
    if (!cancels) {
        draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + result, CalculationText);
        return;
    }
    // With a = 8 and b = 2 this row is 32 / 2 = 16 divided by 1152 / 4 = 288, which is 1 / 18.
    drawDivisionRow(10, 60, draw::Equals::Shown, texts("4 × {a}"), QStringLiteral("2"),
                    texts("9 × ({a} × {b}) × {a}"), QStringLiteral("4"), CalculationText);
    drawDivisionRow(10, 95, draw::Equals::Shown, texts("4 × {a}"), QStringLiteral("2"),
                    texts("9 × {a}² × {b}"), QStringLiteral("4"), CalculationText);
    // One a has gone from each side of the division sign. For 8 and 2 it reads 2 divided by 144 /
    // 4 = 36, again 1 / 18, so the steps agree.
    drawDivisionRow(10, 130, draw::Equals::Shown, QStringLiteral("4"), QStringLiteral("2"),
                    texts("9 × {a} × {b}"), QStringLiteral("4"), CalculationText);
    // Ends the lowest row, at y 130, which the calcboxHeight of 167 set for this sub-topic has to
    // hold.
    draw::text(draw::afterLast(10), 130, QStringLiteral(" = ") + result, CalculationText);
}

KORVANE_WINDOW_FACTORY(Algebra2)
