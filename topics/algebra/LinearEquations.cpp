// The linear equations window: its sub-topic table, the four simple equations for n1 and
// Result, and the three exercises from random digits, shifted 60 units right.
#include "topics/algebra/LinearEquations.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/random.h"
#include "topics/algebra/LinearEquationsNotes.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/linear_equations_calculations.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Draws seven worked equations, each as rows of text and fractions that lead from the equation to
// x. The constructor ties each heading to its draw procedure. The first four read the numbers in
// values, while the other three read the digits in exercise, which their set-up procedure or the
// New Values button replaces. The linearEquations helpers supply the results as ready text, so the
// Show methods only lay them out. Much of the layout starts from the end of the last text drawn,
// so the order of the drawing calls is part of the result.
const TextStyle Hint = plainText(Black);

QString digit(std::int16_t value) {
    return FormatDecimal(value, -1);
}

// The four digits of one draw, after a fresh seed from the clock.
std::array<std::int16_t, 4> randomDigits() {
    vb::Randomize();
    std::array<std::int16_t, 4> digits{};
    // The order of the draw decides which digit becomes n1, n2, n3 and n4, since the callers copy
    // the array by position. All four are drawn whatever the exercise needs.
    for (std::int16_t& value : digits)
        value = linearEquationsDigit(vb::Rnd());
    return digits;
}

void drawRandomHeading() {
    draw::text(80, 10, QStringLiteral("Using random variable values. Find x"), boldText(Grey, 10));
}

// The two hint lines are halves of one sentence, so secondY must lie below firstY. The heights are
// parameters because Equation 6 has its lower divider at 250 instead of 220 and needs its note
// further down.
void drawMoveNote(std::int16_t labelY, const QString& label, std::int32_t colour,
                  std::int16_t firstY, std::int16_t secondY) {
    draw::text(20, labelY, label, boldText(colour));
    draw::text(20, firstY, QStringLiteral("Move number or variable to other side "), Hint);
    draw::text(20, secondY, QStringLiteral("of equals (=) and change sign."), Hint);
}

// One row of fixed wording and colours for a simple equation. The texts are plain UTF-8 literals
// holding signs such as ×, so they must go through QString::fromUtf8 when drawn.
struct SimpleFrame {
    std::int32_t dividerColour;
    // Null when the Show method draws the label itself, as for Equation 4, whose label contains a
    // fraction.
    const char* label;
    std::int32_t labelColour;
    const char* note; // none: no note under the label
    // Not read when note is null, so the colour in the Equation 3 row has no effect.
    std::int32_t noteColour;
    const char* exampleValues;
    const char* editorExpression;
};

// The position in this table is the number that ShowEquation1 to ShowEquation4 pass to
// drawSimpleFrame, 0 to 3. Moving a row would put its label and example under another equation.
const std::array<SimpleFrame, 4> SimpleFrames = {{
    {Magenta, "Equation 1. n1x = Result", LightRed, "x is only unknown variable.", Red,
     "n1 (a) = 55 : x = ?", "a × x = result"},
    {Brown, "Equation 2. x + n1 = Result", LightBlue, "There is only one unknown variable", Red,
     "n1 (a) = 256 : x = ?", "x + a = result"},
    {Cyan, "Equation 3. x - n1 = Result", Red, nullptr, Black, "n1 (a) = 7 : x = ?",
     "x - a = result"},
    {Red, nullptr, Brown, "Same as n × Result.", Cyan, "n1 (a) = 23 : x = ?", "x / a = result"},
}};

} // namespace

LinearEquations::LinearEquations()
    : AlgebraTopicWindow({.name = formName(),
                          .title = QStringLiteral("LINEAR EQUATIONS"),
                          .formNumber = FormNumber}) {
    // The position of a caption is the index its button reports: NewValuesPressed counts on "New
    // Values" being 1. The simple equations show the first button only.
    const std::vector<QString> captions = {QStringLiteral("Equation Editor"),
                                           QStringLiteral("New Values")};
    const TriggerButtons editor{.shown = {true, false, false}, .captions = captions};
    const TriggerButtons newValues{.shown = {true, true, false}, .captions = captions};
    const int toolbar = PrintBit | CopyBit | NotesBit;
    // n1 must stay first, because the divisor rule below is set on entry 0. Both entries use the
    // same formatter as the drawn rows, so a number reads alike in the entry and in the equation.
    const std::vector<ValuePair> given = {{.caption = QStringLiteral("Number n1"),
                                           .quantity = Quantity::IntegerNumber,
                                           .variable = values.NumberN1,
                                           .format = plainKeepingFigures},
                                          {.caption = QStringLiteral("Result"),
                                           .quantity = Quantity::IntegerNumber,
                                           .variable = values.EquationResult,
                                           .format = plainKeepingFigures}};
    // n1x = r is solved by dividing by n1, and x ÷ n1 = r has n1 as a divisor: there n1
    // cannot be 0.
    std::vector<ValuePair> givenDivisor = given;
    // Only n1 is barred from zero. A zero Result is a valid input: 0 ÷ n1 simply gives x = 0.
    givenDivisor[0].nonZero = true;
    // Builds the row of a simple equation. Passing true for divides selects the list with the
    // nonzero n1, as needed for n1x and x ÷ n1; adding or subtracting n1 works with zero too.
    const auto simple = [&](const char* heading, DrawProcedure draw, bool divides = false) {
        return SubTopicRow{.heading = QString::fromUtf8(heading),
                           .draw = draw,
                           .values = divides ? givenDivisor : given,
                           .toolbar = toolbar,
                           .triggers = editor,
                           .notes = LinearEquationsNotes::SimpleEquations};
    };
    // Builds the row of a random exercise. It lists no values for the user to enter, since setUp
    // fills exercise. Each row has its own setUp, but all three share one trigger procedure, which
    // finds the right exercise from the current sub-topic.
    const auto random = [&](const char* heading, DrawProcedure draw, DrawProcedure setUp) {
        return SubTopicRow{.heading = QString::fromUtf8(heading),
                           .draw = draw,
                           .toolbar = toolbar,
                           .triggers = newValues,
                           .notes = LinearEquationsNotes::RandomExercises,
                           .xOffset = 60,
                           .setUp = setUp,
                           .trigger = procedure(&LinearEquations::NewValuesPressed)};
    };
    // The order matters beyond the menu: NewValuesPressed knows the random exercises by their
    // positions 4, 5 and 6, counted from zero. A row inserted before them means changing that
    // switch as well.
    setSubTopics({
        simple("Simple Linear Equation n1x", procedure(&LinearEquations::ShowEquation1), true),
        simple("Simple Linear Equation x + n1", procedure(&LinearEquations::ShowEquation2)),
        simple("Simple Linear Equation x - n1", procedure(&LinearEquations::ShowEquation3)),
        simple("Simple Linear Equation x ÷ n1", procedure(&LinearEquations::ShowEquation4), true),
        random("Solving Linear Equation n1x + n2 = n3x - n4",
               procedure(&LinearEquations::ShowEquation5), procedure(&LinearEquations::NewValues5)),
        random("Solving Linear Equation n1x - x ÷ n2 = n3",
               procedure(&LinearEquations::ShowEquation6), procedure(&LinearEquations::NewValues6)),
        random("Solving Linear Equation x ÷ n1 = n2 ÷ n3",
               procedure(&LinearEquations::ShowEquation7), procedure(&LinearEquations::NewValues7)),
    });
}

// ---- the random exercises' values ----

void LinearEquations::NewValues5() {
    // n1 must exceed n3, so that x has a positive whole coefficient.
    for (int pass = 0; pass < RandomRetries; ++pass) {
        // A rejected draw is thrown away whole, so n2 and n4 change along with the pair being
        // tested.
        const auto digits = randomDigits();
        // The digits are stored before the test, so that when the passes run out the last draw is
        // still there to be repaired below.
        exercise = {digits[0], digits[1], digits[2], digits[3]};
        // For example, n1 = 7 and n3 = 3 leave 4x on the left, while 3 and 7 would leave -4x.
        if (exercise.n1 > exercise.n3)
            return;
    }
    // Reached only when no pass gave a larger n1. Exchanging the two is enough when they differ: 3
    // and 7 become 7 and 3.
    if (exercise.n1 < exercise.n3)
        std::swap(exercise.n1, exercise.n3);
    // Equal digits would cancel x altogether. The pair is moved one apart without n1 passing 9: 5
    // and 5 become 6 and 5, while 9 and 9 become 9 and 8. Either way the coefficient of x is 1.
    if (exercise.n1 == exercise.n3) {
        if (exercise.n1 < 9)
            ++exercise.n1;
        else
            --exercise.n3;
    }
}

void LinearEquations::NewValues6() {
    // n1 = n2 = 1 would make every step 0 over 0.
    for (int pass = 0; pass < RandomRetries; ++pass) {
        const auto digits = randomDigits();
        // Here the fourth digit is the answer x. ShowEquation6 passes it on with n1 and n2, and
        // the n3 it shows comes back from the calculation.
        exercise = {digits[0], digits[1], digits[2], digits[3]};
        // One of the two differing from 1 is enough. Multiplying by n2 leaves n1 × n2 - 1 as the
        // coefficient of x, which is zero only when the product is 1.
        if (exercise.n1 != 1 || exercise.n2 != 1)
            return;
    }
    // Only the pair 1 and 1 gets this far. With n1 = 2 the coefficient becomes 2 × 1 - 1 = 1.
    exercise.n1 = 2;
}

// The first draw stands, since no digit has to be larger than or different from another. The
// answer n1 × n2 ÷ n3 need not be whole: 3, 5 and 2 give 7.5.
void LinearEquations::NewValues7() {
    const auto digits = randomDigits();
    exercise = {digits[0], digits[1], digits[2], digits[3]};
}

// Replaces the digits of the current exercise with the same procedure that set them up. It changes
// exercise only and draws nothing itself.
void LinearEquations::NewValuesPressed(int index) {
    // Index 0 is the Equation Editor button, which must leave the digits as they are.
    if (index != 1)
        return;
    // The cases are row positions in the sub-topic table, one less than the equation numbers: case
    // 4 is Equation 5.
    switch (SubTopic[TopicNumber]) {
    case 4:
        NewValues5();
        break;
    case 5:
        NewValues6();
        break;
    case 6:
        NewValues7();
        break;
    default:
        break;
    }
}

// ---- the simple equations ----

void LinearEquations::PrintGivenValues() const {
    // The sentence is drawn in pieces because the values are blue and the words between them grey.
    // Each piece starts 10 units after the one before, so long numbers push the rest to the right
    // and the calls cannot change places.
    const QString n1 = plainKeepingFigures(values.NumberN1);
    const QString result = plainKeepingFigures(values.EquationResult);
    draw::text(50, 15, QStringLiteral("If "), formula(Grey));
    draw::text(draw::afterLast(10), 15, QStringLiteral("n1 = ") + n1, formula(Blue));
    draw::text(draw::afterLast(10), 15, QStringLiteral("and the "), formula(Grey));
    draw::text(draw::afterLast(10), 15, QStringLiteral("Result = ") + result, formula(Blue));
    draw::text(draw::afterLast(10), 15, QStringLiteral("determine value of x"), formula(Grey));
}

// The dividers, the equation's label and note and the example block of a simple equation.
void LinearEquations::drawSimpleFrame(int subTopic) const {
    // subTopic must be 0 to 3, as there is no range check before the table is read. The callers
    // pass constants.
    const SimpleFrame& frame = SimpleFrames[static_cast<std::size_t>(subTopic)];
    // The two dividers enclose the working: the Show methods place their rows between 40 and 220,
    // and the label, note and example stand below.
    draw::step(DrawDivider, std::int16_t{40}, frame.dividerColour);
    draw::step(DrawDivider, std::int16_t{220}, frame.dividerColour);
    if (frame.label != nullptr)
        draw::text(20, 260, QString::fromUtf8(frame.label), boldText(frame.labelColour));
    if (frame.note != nullptr)
        draw::text(20, 285, QString::fromUtf8(frame.note), boldText(frame.noteColour));
    draw::text(490, 235, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(490, 255, QString::fromUtf8(frame.exampleValues), plainText(Grey));
    draw::text(490, 275, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(490, 295, QString::fromUtf8(frame.editorExpression), plainText(Grey));
}

// With n1 = 4 and Result = 20 the rows read 4x = 20, then both sides over 4, then x as 20 over 4,
// and last x = 5.
void LinearEquations::ShowEquation1() {
    const QString n1 = plainKeepingFigures(values.NumberN1);
    const QString result = plainKeepingFigures(values.EquationResult);
    PrintGivenValues();
    drawSimpleFrame(0);
    draw::text(140, 55, n1 + QStringLiteral("x = ") + result, formula(LightRed));
    // Starts from the end of the equation just drawn, so it must directly follow that row. The
    // same holds for the other hints placed with afterLast.
    draw::text(draw::afterLast(10), 55, QStringLiteral("divide each side by ") + n1, Hint);
    draw::fraction(140, 90, QString(), n1 + QStringLiteral("x"), n1, formula(Magenta));
    draw::fraction(draw::afterLast(10), 90, QString(), result, n1, formula(LightBlue));
    draw::text(draw::afterLast(10), 93, QStringLiteral("Cancel ") + n1 + QStringLiteral("s"), Hint);
    draw::fraction(140, 125, QStringLiteral("x"), result, n1, formula(Green));
    // A zero n1 has no solution: the last line is left out.
    if (const auto x = linearEquationsDivided(values.NumberN1, values.EquationResult))
        draw::text(140, 155, QStringLiteral("x = ") + *x, formula(Red));
}

// With n1 = 7 and Result = 20 the rows run x + 7 = 20, x + 7 - 7 = 20 - 7 and x = 13. A Result
// below n1 gives a negative x.
void LinearEquations::ShowEquation2() {
    const QString n1 = plainKeepingFigures(values.NumberN1);
    const QString result = plainKeepingFigures(values.EquationResult);
    const QString x = linearEquationsLessN1(values.NumberN1, values.EquationResult);
    PrintGivenValues();
    drawSimpleFrame(1);
    draw::text(140, 55, QStringLiteral("x + ") + n1 + QStringLiteral(" = ") + result,
               formula(LightBlue));
    draw::text(draw::afterLast(10), 55,
               QStringLiteral("subtract ") + n1 + QStringLiteral(" from each side of equals sign."),
               Hint);
    // Writes the subtraction out on both sides without simplifying, so the reader sees + n1 and -
    // n1 cancel before the answer appears.
    draw::text(140, 90,
               QStringLiteral("x + ") + n1 + QStringLiteral(" - ") + n1 + QStringLiteral(" = ") +
                   result + QStringLiteral(" - ") + n1,
               formula(Brown));
    draw::text(140, 130, QStringLiteral("x = ") + x, formula(Green));
}

// Mirrors ShowEquation2 with the signs exchanged: n1 = 7 and Result = 20 give x - 7 + 7 = 20 + 7
// and x = 27.
void LinearEquations::ShowEquation3() {
    const QString n1 = plainKeepingFigures(values.NumberN1);
    const QString result = plainKeepingFigures(values.EquationResult);
    const QString x = linearEquationsPlusN1(values.NumberN1, values.EquationResult);
    PrintGivenValues();
    drawSimpleFrame(2);
    draw::text(140, 55, QStringLiteral("x - ") + n1 + QStringLiteral(" = ") + result, formula(Red));
    draw::text(draw::afterLast(10), 55,
               QStringLiteral("add ") + n1 + QStringLiteral(" to each side."), Hint);
    draw::text(140, 90,
               QStringLiteral("x - ") + n1 + QStringLiteral(" + ") + n1 + QStringLiteral(" = ") +
                   result + QStringLiteral(" + ") + n1,
               formula(Magenta));
    draw::text(140, 130, QStringLiteral("x = ") + x, formula(Brown));
}

// With n1 = 5 and Result = 6 the rows show x over 5 equal to 6, then both sides times 5, then x =
// 30.
void LinearEquations::ShowEquation4() {
    const QString n1 = plainKeepingFigures(values.NumberN1);
    const QString result = plainKeepingFigures(values.EquationResult);
    PrintGivenValues();
    drawSimpleFrame(3);
    // The fraction's own equals sign is hidden because the next text brings one, together with the
    // right-hand side.
    draw::fraction(140, 55, QString(), QStringLiteral("x"), n1, formula(Brown),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 55, QStringLiteral(" = ") + result, formula(Brown));
    draw::text(draw::afterLast(10), 55, QStringLiteral("multiply each side by ") + n1, Hint);
    draw::fraction(140, 90, QString(), QStringLiteral("x"), n1, formula(LightRed),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 90,
               SpacedTimes + n1 + QStringLiteral(" = ") + result + SpacedTimes + n1,
               formula(LightRed));
    draw::text(draw::afterLast(10), 90, QStringLiteral("cancel ") + n1 + QStringLiteral("s"), Hint);
    const QString x = linearEquationsTimesN1(values.NumberN1, values.EquationResult);
    draw::text(150, 140, QStringLiteral("x = ") + x, formula(Magenta));
    // The label left out of SimpleFrames, drawn here because x over n1 is a true fraction. The
    // text after it continues from its end, so these two calls must stay together.
    draw::fraction(20, 260, QStringLiteral("Equation 4.   "), QStringLiteral("x"),
                   QStringLiteral("n1"), boldText(Brown), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 260, QStringLiteral(" = Result"), boldText(Brown));
}

// ---- the random exercises ----

void LinearEquations::ShowEquation5() {
    const Exercise& e = exercise;
    const QString n1 = digit(e.n1);
    const QString n2 = digit(e.n2);
    const QString n3 = digit(e.n3);
    const QString n4 = digit(e.n4);
    // With 5, 6, 3 and 2 the equation is 5x + 6 = 3x - 2. Collecting the terms gives 2x = -8 and
    // so x = -4. The calculation relies on n1 being larger than n3, which NewValues5 ensures.
    const LinearEquations5 solved = linearEquations5(e.n1, e.n2, e.n3, e.n4);
    draw::step(DrawDivider, std::int16_t{40}, LightCyan);
    draw::step(DrawDivider, std::int16_t{220}, LightCyan);
    drawRandomHeading();
    const QString names[] = {QStringLiteral("n1 = ") + n1, QStringLiteral("n2 = ") + n2,
                             QStringLiteral("n3 = ") + n3, QStringLiteral("n4 = ") + n4};
    // Lists the digits in rows 15 units apart, at 240, 255, 270 and 285. The sum is an int, hence
    // the cast to the coordinate type.
    for (int k = 0; k < 4; ++k)
        draw::text(410, static_cast<std::int16_t>(240 + 15 * k), names[k], boldText(LightRed));
    draw::text(140, 50,
               n1 + QStringLiteral("x + ") + n2 + QStringLiteral(" = ") + n3 +
                   QStringLiteral("x - ") + n4,
               formula(Blue));
    // Every hint stands 30 units after the end of the first row.
    const auto hintX = static_cast<std::int16_t>(draw::afterLast(20) + 10);
    // The first row takes two hints, 5 units above and below its own height of 50. They use the
    // stored hintX because afterLast would move on with each text drawn.
    draw::text(hintX, 45, QStringLiteral("move ") + n3 + QStringLiteral("x to L.H.S, change sign."),
               Hint);
    draw::text(hintX, 55, QStringLiteral("move ") + n2 + QStringLiteral(" to R.H.S, change sign."),
               Hint);
    // The bracket keeps the sign of the moved n2 apart from the minus before n4, as in 5x - 3x =
    // (-6) - 2.
    draw::text(140, 90,
               n1 + QStringLiteral("x - ") + n3 + QStringLiteral("x = (-") + n2 +
                   QStringLiteral(") - ") + n4,
               formula(Red));
    draw::text(hintX, 91, QStringLiteral("subtract for each side."), Hint);
    draw::text(140, 130, solved.coefficient + QStringLiteral("x = ") + solved.bracketedSum,
               formula(Green));
    draw::text(hintX, 131,
               QStringLiteral("divide ") + solved.signedSum + QStringLiteral(" by ") +
                   solved.coefficient,
               Hint);
    draw::text(140, 170, QStringLiteral("x = ") + solved.solution, formula(Magenta));
    drawMoveNote(245, QStringLiteral("Equation 5.   n1x + n2 = n3x - n4"), Blue, 265, 285);
}

void LinearEquations::ShowEquation6() {
    const Exercise& e = exercise;
    const QString n1 = digit(e.n1);
    const QString n2 = digit(e.n2);
    const QString x = digit(e.n4);
    // The third argument is the answer, and n3 is worked back from it. With n1 = 3, n2 = 2 and x =
    // 4, n3 is 3 × 4 - 4 ÷ 2 = 10. It need not be whole, since x ÷ n2 may not be.
    const LinearEquations6 solved = linearEquations6(e.n1, e.n2, e.n4);
    // The dividers stand further apart than in the other exercises, because five rows, from 45 to
    // 190, have to fit between them.
    draw::step(DrawDivider, std::int16_t{30}, LightMagenta);
    draw::step(DrawDivider, std::int16_t{250}, LightMagenta);
    drawRandomHeading();
    draw::text(410, 265, QStringLiteral("n1 = ") + n1, boldText(Red));
    draw::text(410, 280, QStringLiteral("n2 = ") + n2, boldText(Red));
    draw::text(410, 295, QStringLiteral("n3 = ") + solved.shownN3, boldText(Red));

    draw::fraction(100, 45, n1 + QStringLiteral("x - "), QStringLiteral("x"), n2,
                   formula(LightBlue), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 45, QStringLiteral(" = ") + solved.n3, formula(LightBlue));
    draw::text(draw::afterLast(10), 50, QStringLiteral("Multiply each side by ") + n2, Hint);
    // The whole left side is multiplied by n2, so a bracket opens before the fraction and the next
    // text closes it. With 3, 2 and 4 the row reads 2 × (3x - x over 2) = 10 × 2.
    draw::fraction(
        100, 80, solved.n2 + SpacedTimes + QStringLiteral("(") + solved.n1 + QStringLiteral("x -"),
        QStringLiteral("x"), solved.n2, formula(Magenta), draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 80,
               QStringLiteral(") = ") + solved.shownN3 + SpacedTimes + solved.n2, formula(Magenta));
    draw::text(draw::afterLast(10), 82, QStringLiteral("Calculate each side."), Hint);
    // The bracket multiplied out: 6x less 2x over 2 equals 20. Cancelling the 2s leaves the plain
    // x of the next row.
    draw::fraction(100, 120, solved.n1TimesN2 + QStringLiteral("x -"),
                   solved.n2 + QStringLiteral("x"), solved.n2, formula(Brown),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 120, QStringLiteral(" = ") + solved.rightTimesN2,
               formula(Brown));
    draw::text(draw::afterLast(15), 120, QStringLiteral("Cancel above and below the line."), Hint);
    // Shows both the uncollected and the collected form, 6x - x = 5x = 20, since the drop by one
    // in the coefficient is the step readers miss.
    draw::text(100, 155,
               solved.n1TimesN2 + QStringLiteral("x - x = ") + solved.n1TimesN2Less1 +
                   QStringLiteral("x = ") + solved.rightTimesN2,
               formula(Green));
    draw::fraction(100, 190, QStringLiteral("x"), solved.rightTimesN2, solved.n1TimesN2Less1,
                   formula(LightRed));
    // Prints the digit the exercise was built from, not a quotient worked out here. The fraction
    // before it must come to the same number, as 20 over 5 comes to 4.
    draw::text(draw::afterLast(5), 190, QStringLiteral(" = ") + x, formula(LightRed));
    drawMoveNote(260,
                 QStringLiteral("Equation 6.   n1x - (x ") + Divide + QStringLiteral(" n2) = n3"),
                 LightBlue, 280, 295);
}

void LinearEquations::ShowEquation7() {
    const Exercise& e = exercise;
    const QString n1 = digit(e.n1);
    const QString n2 = digit(e.n2);
    const QString n3 = digit(e.n3);
    // With n1 = 4, n2 = 3 and n3 = 6 the common multiple is 12. Multiplying both sides by it gives
    // 12x over 4 = 12 × 3 over 6, then 3x = 6 and x = 2.
    const LinearEquations7 solved = linearEquations7(e.n1, e.n2, e.n3);
    draw::step(DrawDivider, std::int16_t{30}, Yellow);
    draw::step(DrawDivider, std::int16_t{220}, Yellow);
    drawRandomHeading();
    draw::text(410, 240, QStringLiteral("n1 = ") + n1, boldText(Magenta));
    draw::text(410, 255, QStringLiteral("n2 = ") + n2, boldText(Magenta));
    draw::text(410, 270, QStringLiteral("n3 = ") + n3, boldText(Magenta));

    draw::fraction(140, 50, QString(), QStringLiteral("x"), n1, formula(LightRed),
                   draw::Equals::Hidden);
    // The first fraction hides its equals sign and this one keeps it, so a single sign stands
    // between them.
    draw::fraction(draw::afterLast(10), 50, QString(), n2, n3, formula(LightRed));
    draw::fraction(140, 90, QString(), solved.multiple + QStringLiteral("x"), n1,
                   formula(LightBlue), draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 90, QString(), solved.multiple + SpacedTimes + n2, n3,
                   formula(Brown));
    draw::text(draw::afterLast(10), 52,
               QStringLiteral("Multiply by LCM of ") + n1 + QStringLiteral(" and ") + n3, Hint);
    draw::text(145, 130, solved.coefficient + QStringLiteral("x = ") + solved.rightHandSide,
               formula(Green));
    draw::text(draw::afterLast(10), 132,
               QStringLiteral("Divide ") + solved.rightHandSide + QStringLiteral(" by ") +
                   solved.coefficient,
               Hint);
    draw::text(145, 170, QStringLiteral("x = ") + solved.solution, formula(Red));

    // The check stands to the right of the last rows and reaches x by a shorter way, n2 × n1 ÷ n3,
    // without the common multiple: 3 × 4 ÷ 6 is again 2.
    draw::text(430, 125, QStringLiteral("Check."), underlinedText(Blue));
    draw::fraction(425, 150, QString(), QStringLiteral("x"), n1, plainText(Blue),
                   draw::Equals::Hidden);
    draw::fraction(draw::afterLast(10), 150, QString(), n2, n3, plainText(Blue));
    draw::fraction(430, 175, QStringLiteral("x"), solved.n2 + SpacedTimes + solved.n1, solved.n3,
                   plainText(Blue));
    draw::text(430, 195, QStringLiteral(" = ") + solved.solution, plainText(Blue));
    drawMoveNote(245,
                 QStringLiteral("Equation 7.   x ") + Divide + QStringLiteral(" n1 = n2 ") +
                     Divide + QStringLiteral(" n3"),
                 LightRed, 265, 285);
}

KORVANE_WINDOW_FACTORY(LinearEquations)
