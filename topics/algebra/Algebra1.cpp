// The first algebra window: its sub-topic table, the formula transposed in two examples, and
// the four like-terms drawings, which share one layout and differ by a table. Each drawing
// prints its steps in symbols on the picture and the same steps with the values in the
// calculations picture.
#include "topics/algebra/Algebra1.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/shared_windows.h"
#include "common/framework/window_factory.h"
#include "platform/forms/form.h"
#include "topics/algebra/Algebra1Notes.h"
#include "topics/algebra/algebra1_calculations.h"
#include "topics/algebra/algebra_page_text.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// A worked line of a like-terms example and its comment.
struct WorkedStep {
    // The fourth row leaves this empty, because drawLikeTerms builds that line itself from the
    // computed result.
    const char* text; // UTF-8
    std::int32_t colour;
    // The gap goes to draw::afterLast, so the comment starts this far past the end of the worked
    // line just drawn and shifts with its width. A row without a comment never reads it.
    std::int16_t commentGap;
    const char* comment; // none: the line has no comment beside it
};

// One row holds whatever differs between the four drawings, while the positions they share stay in
// drawLikeTerms. The text pointers refer to string literals, so a row owns none of the characters
// and a temporary string must not be stored here.
struct LikeTermsDrawing {
    Algebra1LikeTerms example;
    // Kept apart from `example` because the subtraction row picks SubtractionCalculation here and
    // Subtraction for the picture. The other three rows name the same member twice, so both
    // pictures print the same result.
    Algebra1LikeTerms calculatedResult; // the calculations' last line
    std::int32_t dividerColour;
    // This and showsB only switch the legend lines. They should agree with the values the
    // constructor gives the sub-topic: the subtraction row shows b alone, and its sub-topic takes
    // b alone.
    bool showsA;
    bool showsB;
    std::int32_t legendColour;
    bool exampleBold;
    const char* expression;
    std::int32_t expressionColour;
    // The result line is recognised by being last, not by its text, so a worked step put in the
    // fourth place would be replaced by the result.
    std::array<WorkedStep, 4> steps;        // the fourth is " = " and the result
    // Two entries at most: drawLikeTerms has just two y positions for them and indexes those
    // without a check.
    std::vector<const char*> extraComments; // at (220, 149), (220, 160)
    const char* hintValues;
    std::array<const char*, 3> hintLines;
    // These are drawn at y 25, 50 and 75, with the calculated result following at the fixed y 100.
    // A fourth line would land on the result.
    std::array<const char*, 3> calculations; // {a} and {b} for the values
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The order of the rows matters: the Draw methods choose a row by its index, 0 to 3,
// and moving a row here without changing them would put the wrong example under a heading.
const std::array<LikeTermsDrawing, 4>& likeTermsDrawings() {
    static const std::array<LikeTermsDrawing, 4> table = {{
        {Algebra1LikeTerms::Addition,
         Algebra1LikeTerms::Addition,
         LightRed,
         true,
         true,
         Blue,
         true,
         "8a + b + 4b",
         Magenta,
         {{{" = (8 × a) + (1 × b) + (4 × b)", Green, 20,
            "Insert brackets and multiplication signs."},
           {"= (8 × a) + (1 + 4)b", Red, 10,
            "group constants leaving variable b outside the brackets."},
           {"= 8a + 5b", Brown, 0, nullptr},
           {"", LightBlue, 0, nullptr}}},
         {"Carry out calculation as mixed variables", "cannot be simplified further."},
         "a = 7 : b = 3",
         {"(8 × a) + (1 × b) + (4 × b)", "(8 × a) + (1 + 4) × b", "8 × a + 5 × b"},
         {" = (8 × {a} ) + (1 × {b}) + (4 × {b})", " = (8 × {a} ) + (1 + 4) × {b}",
          " = 8 × {a} + 5 × {b}"}},
        {Algebra1LikeTerms::Subtraction,
         Algebra1LikeTerms::SubtractionCalculation,
         LightBlue,
         false,
         true,
         Magenta,
         true,
         "7b - 9b",
         LightRed,
         {{{" = (7 × b) - (9 × b)", Green, 40, "Insert brackets and multiplication signs."},
           {"= (7 - 9)b", Red, 40, "group constants leaving variable b outside the brackets."},
           {"= -2b", Brown, 40, "subtracting the constants results in a negative value."},
           {"", LightBlue, 40, "apply sign rules to multiplication."}}},
         {},
         "b = 12",
         {"(7 × b) - (9 × b)", "(7 - 9) × b", "-2 × b"},
         {" = (7 × {b}) - (9 × {b})", " = (7 - 9) × {b}", " = -2 × {b}"}},
        {Algebra1LikeTerms::AdditionSubtraction,
         Algebra1LikeTerms::AdditionSubtraction,
         Magenta,
         true,
         false,
         Brown,
         true,
         "8a + 3a - 4a",
         Green,
         {{{" = (8 × a) + (3 × a) - (4 × a)", LightRed, 20,
            "Insert brackets and multiplication signs."},
           {" = (8 + 3 - 4)a", Red, 40, "group constants leaving variable a outside the brackets."},
           {" = 7a", Green, 40, "calculate constant values and remove brackets."},
           {"", LightBlue, 40, "apply sign rules to multiplication."}}},
         {},
         "a = 7 ",
         {"(8 × a) + (3 × a) - (4 × a)", "(8 + 3 - 4) × a", "7 × a"},
         {" = (8 × {a} ) + (3 × {a} ) - (4 × {a})", " = (8 + 3 - 4) × {a}", "= 7 × {a}"}},
        {Algebra1LikeTerms::SubtractionAddition,
         Algebra1LikeTerms::SubtractionAddition,
         Green,
         true,
         true,
         LightRed,
         false,
         "7a - 2b + 4a",
         Red,
         {{{" = (7 × a) - (2 × b) + (4 × a)", Green, 20,
            "Insert brackets and multiplication signs."},
           {"= (7 + 4)a - 2b", Blue, 40,
            "group constants leaving variable a outside the brackets."},
           {"= 11a - 2b", LightBlue, 40, "add constant values and remove brackets."},
           {"", Magenta, 40, "apply sign rules to multiplication before subtracting."}}},
         {},
         "a = 7 : b = 2 ",
         {"(7 × a) - (2 × b) + (4 × a)", "(7 + 4) × a - 2 × b", "11 × a - 2 × b"},
         {" = (7 × {a} ) - (2 × {b}) + (4 × {a})", "= (7 + 4) × {a} - 2 × {b}",
          "= 11 × {a} - 2 × {b}"}},
    }};
    return table;
}

// A side of the figure: the transformed formulas divide by each side, so none is 0.
ValuePair side(const QString& caption, float& variable) {
    // The lower bound excludes 0 itself, and SideLimit caps the side at 9. The like-terms values
    // do not come through here, so they do not get this limit.
    return {.caption = caption,
            .quantity = Quantity::Length,
            .variable = variable,
            .limit = InputLimit{Algebra1::SideLimit, -1},
            .above = 0};
}

// The line numbers "1)." to "count)." at x 50 beside the worked lines from `firstY` on.
void drawLineNumbers(std::int16_t firstY, int count) {
    // The labels follow the 30 spacing of the worked lines and sit 2 lower than each. With firstY
    // 30 and count 5 they stand at y 32, 62, 92, 122 and 152, beside lines at 30, 60, 90, 120 and
    // 150.
    for (int k = 0; k < count; ++k)
        draw::text(50, static_cast<std::int16_t>(firstY + 30 * k + 2),
                   FormatValue(static_cast<float>(k + 1), 0) + QStringLiteral(")."),
                   plainText(Grey));
}

// "a × b = " c over b "× b", the line both sides were multiplied by b on.
void drawMultipliedLine(std::int16_t x, std::int16_t y, const QString& a, const QString& b,
                        const QString& c, TextStyle style) {
    // The line is made of three pieces, each placed from where the previous one ended. The order
    // of the calls therefore matters, and nothing else may be drawn between them.
    draw::text(x, y, a + SpacedTimes + b + QStringLiteral(" = "), style);
    // The equals sign is hidden here because the text before it already ends in " = ".
    draw::fraction(draw::afterLast(0), y, QString(), c, b, style, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), y, Times + QStringLiteral(" ") + b, style);
}

} // namespace

Algebra1::Algebra1()
    : AlgebraTopicWindow(
          {.name = formName(), .title = QStringLiteral("ALGEBRA 1"), .formNumber = FormNumber}) {
    // One button setting serves all five sub-topics: the first of the three buttons is shown, with
    // the only caption given.
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    // These two entries are shared by the like-terms sub-topics. The formula sub-topic uses the
    // same two fields of `values`, but through side(), which presents them as lengths with limits.
    const ValuePair a = variable(QStringLiteral("Variable a"), values.VariableA);
    const ValuePair b = variable(QStringLiteral("Variable b"), values.VariableB);
    // Each entry ties a heading to its drawing method, the values it takes, its notes and, for the
    // first, a calculations height. The like-terms entries stand in the same order as the rows of
    // likeTermsDrawings.
    setSubTopics({
        {.heading = QStringLiteral("Formula Transformation."),
         .draw = procedure(&Algebra1::DrawFormulaTransformation),
         .values = {side(QStringLiteral("Side a"), values.VariableA),
                    side(QStringLiteral("Side b"), values.VariableB)},
         .triggers = editor,
         .notes = Algebra1Notes::FormulaTransformation,
         .calcboxHeight = 300},
        {.heading = QStringLiteral("Algebra Addition."),
         .draw = procedure(&Algebra1::DrawLikeTermsAddition),
         .values = {a, b},
         .triggers = editor,
         .notes = Algebra1Notes::LikeTerms},
        {.heading = QStringLiteral("Algebra Subtraction."),
         .draw = procedure(&Algebra1::DrawLikeTermsSubtraction),
         .values = {b},
         .triggers = editor,
         .notes = Algebra1Notes::LikeTerms},
        {.heading = QStringLiteral("Algebra Addition and Subtraction."),
         .draw = procedure(&Algebra1::DrawLikeTermsAdditionSubtraction),
         .values = {a},
         .triggers = editor,
         .notes = Algebra1Notes::LikeTerms},
        {.heading = QStringLiteral("Algebra Subtraction and Addition."),
         .draw = procedure(&Algebra1::DrawLikeTermsSubtractionAddition),
         .values = {a, b},
         .triggers = editor,
         .notes = Algebra1Notes::LikeTerms},
    });
}

// Draws both transpositions on the picture first, then switches to the calculations picture and
// repeats them in figures. The formulas in letters are fixed; only the remarks with the area and
// the sides follow the entered values.
void Algebra1::DrawFormulaTransformation() {
    // Only this sub-topic captions the calculations and notes panels itself.
    for (const QString& panel : {QStringLiteral("CalcForm"), QStringLiteral("Theory")}) {
        // Starts as null and is set only if the lookup completes, so the check below skips the
        // caption for a panel that could not be had.
        vb::Form* shared = nullptr;
        vb::skipOnError([&] { shared = SharedWindow(panel); });
        if (shared != nullptr)
            shared->SetCaption(Caption());
    }
    // Worked out once and handed on to drawFormulaCalculations, so the remarks and the figures
    // rest on the same area.
    const double area = algebra1Area(values.VariableA, values.VariableB);
    const QString sideA = FormatLength(values.VariableA);
    const QString sideB = FormatLength(values.VariableB);
    // The square sign is added to the finished length text, so it comes straight after whatever
    // FormatLength ends with.
    const QString areaText = FormatLength(area) + Squared;
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const QString c = QStringLiteral("c");

    draw::text(270, 25,
               QStringLiteral("Area of rectangle c = length side a ") + Times +
                   QStringLiteral(" length side b"),
               boldText(Black));
    drawLineNumbers(30, 5);
    draw::text(20, 5, QStringLiteral("Example 1. Transpose the formula to make c the subject."),
               boldText(Blue));
    draw::step(DrawDivider, std::int16_t{170}, Green);
    // Numbering starts again at 1 for the second example, whose three lines stand at y 210, 240
    // and 270. A change to those positions has to be made here as well.
    drawLineNumbers(210, 3);
    draw::text(20, 175, QStringLiteral("Example 2. Now to make b the subject."), boldText(Red));

    draw::fraction(100, 30, a, c, b, formula(LightRed));
    drawMultipliedLine(100, 60, a, b, c, formula(LightBlue));
    // The remarks start at a fixed x of 275 so that they line up in a column whatever the width of
    // the formula beside them.
    draw::text(275, 60, QStringLiteral("Multiply L.H.S and R.H.S by b."), RemarkText);
    drawMultipliedLine(100, 90, a, b, c, formula(Green));
    draw::text(275, 90, QStringLiteral("Cancel variables b on R.H.S."), RemarkText);
    draw::text(100, 120, a + SpacedTimes + QStringLiteral("b = c"), formula(Magenta));
    draw::text(275, 120, QStringLiteral("Rewrite with the subject on the L.H.S."), RemarkText);
    draw::text(100, 150, QStringLiteral("c = a") + SpacedTimes + b, formula(Blue));
    draw::text(275, 150, QStringLiteral("Area c = ") + areaText, plainText(Blue));
    // This and the next text are placed after the one before, since the width of the area and side
    // texts changes with the values.
    draw::text(draw::afterLast(20), 150, QStringLiteral("Side a = ") + sideA, plainText(Grey));
    draw::text(draw::afterLast(20), 150, QStringLiteral("Side b = ") + sideB, plainText(Grey));

    draw::text(100, 210, a + SpacedTimes + QStringLiteral("b = c"), formula(Magenta));
    draw::text(275, 210, QStringLiteral("From line 4. above."), RemarkText);
    draw::fraction(92, 240, QString(), a + SpacedTimes + b, a, formula(Cyan), draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 240, QString(), c, a, formula(Cyan));
    draw::text(275, 240, QStringLiteral("Divide L.H.S and R.H.S by a and cancel."), RemarkText);
    // The rearranged formula can be checked with the starting values: sides 9 and 6 give c = 54,
    // and 54 / 9 = 6 is side b again. The remark beside it prints the entered side, not a quotient
    // worked out here.
    draw::fraction(100, 270, b, c, a, formula(Red));
    draw::text(275, 270, QStringLiteral("Side b = ") + sideB, plainText(Red));
    draw::text(draw::afterLast(20), 270, QStringLiteral("Area c = ") + areaText, plainText(Grey));
    draw::text(draw::afterLast(20), 270, QStringLiteral("Side a = ") + sideA, plainText(Grey));

    // From this call on, drawing goes to the calculations picture, so anything meant for the main
    // picture must come before it.
    useCalcbox();
    drawFormulaCalculations(area);
}

// The five steps and the three of the second example with the values written in.
void Algebra1::drawFormulaCalculations(double area) {
    // The values are written without units here, unlike the remarks on the picture, so that the
    // fractions hold bare numbers.
    const QString a = FormatValue(values.VariableA, 0);
    const QString b = FormatValue(values.VariableB, 0);
    const QString c = FormatValue(area, 0);
    const QString product = a + SpacedTimes + b;
    // The step number is joined to the first operand, so it is drawn with the line and needs no
    // drawLineNumbers call.
    draw::fraction(10, 30, QStringLiteral("1). ") + a, c, b, CalculationText);
    drawMultipliedLine(10, 60, QStringLiteral("2). ") + a, b, c, CalculationText);
    drawMultipliedLine(10, 90, QStringLiteral("3). ") + a, b, c, CalculationText);
    draw::text(10, 120, QStringLiteral("4). ") + product + QStringLiteral(" = ") + c,
               CalculationText);
    draw::text(10, 150, QStringLiteral("5). ") + c + QStringLiteral(" = ") + product,
               CalculationText);
    // Separates the five lines of the first example, which end at y 150, from the three of the
    // second, which begin at y 190.
    draw::line(0, 10, 180, 0, 390, 0, LightRed);
    draw::text(10, 190, QStringLiteral("1). ") + product + QStringLiteral(" = ") + c,
               CalculationText);
    draw::fraction(10, 220, QStringLiteral("2). "), product, a, CalculationText,
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 220, QString(), c, a, CalculationText);
    // The lowest row, at y 250. The calcboxHeight of 300 set for this sub-topic has to leave room
    // for it.
    draw::fraction(10, 250, QStringLiteral("3). ") + b, c, a, CalculationText);
}

// The sub-topic table takes methods without arguments, so this and the three methods after it
// exist only to supply the row index.
void Algebra1::DrawLikeTermsAddition() {
    drawLikeTerms(0);
}
void Algebra1::DrawLikeTermsSubtraction() {
    drawLikeTerms(1);
}
void Algebra1::DrawLikeTermsAdditionSubtraction() {
    drawLikeTerms(2);
}
void Algebra1::DrawLikeTermsSubtractionAddition() {
    drawLikeTerms(3);
}

// Draws the picture for one table row and then its calculations. `member` is used as an index
// without a check, so it must be 0 to 3.
void Algebra1::drawLikeTerms(int member) {
    const LikeTermsDrawing& drawing = likeTermsDrawings()[static_cast<std::size_t>(member)];
    const QString a = plainKeepingFigures(values.VariableA);
    const QString b = plainKeepingFigures(values.VariableB);
    // The templates hold signs such as ×, so they are read as UTF-8 before the values go in. With
    // the starting values 9 and 6, " = 8 × {a} + 5 × {b}" becomes " = 8 × 9 + 5 × 6". A
    // placeholder missing from the template is simply not replaced.
    const auto withValues = [&](const char* text) {
        return QString::fromUtf8(text)
            .replace(QLatin1String("{a}"), a)
            .replace(QLatin1String("{b}"), b);
    };
    // Both results come from the stored values, not from the texts above, so the formatting of
    // those texts does not affect them.
    const double result =
        algebra1LikeTermsResult(drawing.example, values.VariableA, values.VariableB);
    const double calculated =
        algebra1LikeTermsResult(drawing.calculatedResult, values.VariableA, values.VariableB);

    // The two dividers enclose the example, from the expression at y 60 to the result at y 180.
    // The legend and the editor hints start below the second.
    draw::step(DrawDivider, std::int16_t{40}, drawing.dividerColour);
    draw::step(DrawDivider, std::int16_t{210}, drawing.dividerColour);
    if (drawing.showsA)
        draw::text(350, 220, QStringLiteral("Variable a = ") + a,
                   boldText(drawing.legendColour, 10));
    // The line for b keeps its place at y 250 even when a is not shown, leaving the space above it
    // empty.
    if (drawing.showsB)
        draw::text(350, 250, QStringLiteral("Variable b = ") + b,
                   boldText(drawing.legendColour, 10));
    draw::text(50, 60, QStringLiteral("Example."),
               drawing.exampleBold ? boldText(Grey) : plainText(Grey));
    draw::text(135, 60, QString::fromUtf8(drawing.expression), formula(drawing.expressionColour));

    for (std::size_t k = 0; k < drawing.steps.size(); ++k) {
        const WorkedStep& step = drawing.steps[k];
        // Gives y 90, 120, 150 and 180 for the four steps.
        const auto y = static_cast<std::int16_t>(90 + 30 * k);
        const bool resultLine = k + 1 == drawing.steps.size();
        const QString text = resultLine ? QStringLiteral(" = ") + FormatValue(result, 0)
                                        : QString::fromUtf8(step.text);
        // The step must be drawn before its comment, because the comment is placed from the end of
        // this text.
        draw::text(120, y, text, formula(step.colour));
        if (step.comment != nullptr)
            draw::text(draw::afterLast(step.commentGap), y, QString::fromUtf8(step.comment),
                       plainText(Grey, 7));
    }
    const std::int16_t extraY[] = {149, 160};
    // Three of the four rows have no extra comments, and the loop then draws nothing.
    for (std::size_t k = 0; k < drawing.extraComments.size(); ++k)
        draw::text(220, extraY[k], QString::fromUtf8(drawing.extraComments[k]), plainText(Grey, 7));

    draw::text(50, 220, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(150, 220, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(50, 240, QString::fromUtf8(drawing.hintValues), plainText(Grey));
    for (std::size_t k = 0; k < drawing.hintLines.size(); ++k)
        draw::text(150, static_cast<std::int16_t>(240 + 15 * k),
                   QString::fromUtf8(drawing.hintLines[k]), plainText(Grey));

    useCalcbox();
    for (std::size_t k = 0; k < drawing.calculations.size(); ++k)
        draw::text(10, static_cast<std::int16_t>(25 + 25 * k), withValues(drawing.calculations[k]),
                   CalculationText);
    // Prints `calculated`, not `result`, as the table may choose a different member for this line.
    draw::text(10, 100, QStringLiteral(" = ") + FormatValue(calculated, 0), CalculationText);
}

KORVANE_WINDOW_FACTORY(Algebra1)
