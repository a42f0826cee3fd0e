// The introductory algebra window: its sub-topic table with each sub-topic's defaults, and
// the drawings of its eight sub-topics. The rules of shorthand are the page the algebra rules
// window also draws.
#include "topics/algebra/Algebra0.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/algebra/Algebra0Notes.h"
#include "topics/algebra/algebra0_calculations.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/algebra_single_calculations.h"
#include "topics/algebra/shorthand_rules.h"

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

namespace {

using Text = std::optional<QString>;

// {v}: a value as the worked lines write it.
QString F(float value) {
    // Negative zero compares equal to 0, so it is replaced by plain 0 and cannot print with a
    // minus sign. A value that is not a number fails the comparison and goes on to the formatter
    // unchanged.
    return FormatValue(value == 0 ? 0.0f : value, 0);
}

// The pieces joined; none when any piece has no value.
Text joined(std::initializer_list<Text> pieces) {
    // One missing piece drops the whole text, so a step whose product overflowed is left out
    // rather than printed with a hole in it. An empty piece still counts as a value, and so does
    // the result of an empty list.
    QString text;
    for (const Text& piece : pieces) {
        if (!piece)
            return std::nullopt;
        text += *piece;
    }
    return text;
}

// A text that is left out when one of its values could not be worked.
void textIf(std::int16_t x, std::int16_t y, const Text& text, TextStyle style) {
    if (text)
        draw::text(x, y, *text, style);
}
void textRightIf(std::int16_t x, std::int16_t y, const Text& text, TextStyle style) {
    if (text)
        draw::textRight(x, y, *text, style);
}

// The room kept left of the widest left side of an equation.
constexpr int LeftSideMargin = 10;

// Where the left sides of a column of equations end (they are set right-aligned there): `x`,
// or further right when the widest, long with its values, would start off the picture.
std::int16_t equalsColumn(std::int16_t x, std::initializer_list<Text> leftSides, TextStyle style) {
    // Sides without a value are skipped because they are not drawn and need no room. If none has a
    // value the widest stays 0 and the column remains at `x`.
    int widest = 0;
    for (const Text& side : leftSides)
        if (side)
            widest = std::max<int>(widest, draw::textWidth(*side, style));
    // With x at 195 and a margin of 10, a widest side of 150 units needs only 160, so the column
    // stays at 195. A side of 220 units moves it to 230, and the text then starts at 10.
    return static_cast<std::int16_t>(std::max<int>(x, LeftSideMargin + widest));
}

// The two halves of a note broken at the space nearest its middle.
std::pair<QString, QString> brokenInTwo(const QString& text) {
    // The search compares each space's distance from the middle. "Subtract 5 from each side." has
    // 26 characters and its middle at 13. The space at 15 is nearer than those at 8, 10 and 20, so
    // the halves are "Subtract 5 from" and "each side.". Of two spaces equally near, the strict
    // comparison keeps the earlier.
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == u' ' && (best < 0 || std::abs(k - middle) < std::abs(best - middle)))
            best = k;
    // A text without a space cannot be broken. The empty second half tells stepNote to keep it on
    // one line.
    if (best < 0)
        return {text, QString()};
    // The space at the break belongs to neither half, so the second line does not start indented.
    return {text.left(best), text.mid(best + 1)};
}

// A step's note, 20 units after its line. Behind a line lengthened by huge values it is set
// smaller, down to 6 points, and then broken into two lines that share the row's height, so
// that it stays on the picture.
void stepNote(std::int16_t y, const QString& text, std::int32_t colour) {
    // The position is taken from the text drawn last, so the step's line must already be on the
    // picture when this is called. It is read once, so both halves of a broken note start at the
    // same x.
    const std::int16_t x = draw::afterLast(20);
    const double room = TargetPicture().ScaleWidth() - PictureX(x) - 5;
    TextStyle style = plainText(colour);
    // The size falls one point at a time and stops at 6 even if the text is still too wide. The
    // test after the loop therefore measures again instead of assuming that it fits.
    while (style.size > 6 && RichTextWidth(text, style.size, 0) > room)
        --style.size;
    const auto [first, second] = brokenInTwo(text);
    // A note that cannot be broken is drawn here at 6 points even when it is wider than the room,
    // since there is no second line to move part of it to.
    if (RichTextWidth(text, style.size, 0) <= room || second.isEmpty()) {
        draw::text(x, y, text, style);
        return;
    }
    // The halves are shorter than the whole, so they begin again at 8 points instead of keeping
    // the 6 reached above. The wider half decides the size, and both lines use it so that they
    // look like one note.
    style.size = 8;
    while (style.size > 6 && std::max(RichTextWidth(first, style.size, 0),
                                      RichTextWidth(second, style.size, 0)) > room)
        --style.size;
    // The lines stand 5 units above and 5 below the note's own y, which puts them 10 units apart
    // and centred on the row they belong to.
    draw::text(x, static_cast<std::int16_t>(y - 5), first, style);
    draw::text(x, static_cast<std::int16_t>(y + 5), second, style);
}

// How far a fraction reaches right of its x; 0 when it cannot be measured.
std::int16_t fractionWidth(const QString& numerator, const QString& denominator, TextStyle style,
                           draw::Equals equals = draw::Equals::Hidden) {
    // The width starts at 0 and is set only inside the step, so a measurement that does not
    // complete leaves 0 for the callers to calculate with. The two flags are passed as -1 for true
    // and 0 for false.
    std::int16_t width = 0;
    draw::step([&] {
        width = FractionWidth(style.size, QString(), equals == draw::Equals::Shown ? -1 : 0,
                              numerator, denominator, style.bold ? -1 : 0);
    });
    return width;
}

// A fraction placed so that it ends at x.
void fractionEndingAt(std::int16_t x, std::int16_t y, const QString& numerator,
                      const QString& denominator, TextStyle style) {
    // The fraction is drawn from its left edge, so its own width is taken off x first. It is
    // measured with the same texts and style as are drawn, without an equals sign, or the right
    // edge would miss x. If the width came back as 0, the fraction would start at x instead.
    draw::fraction(static_cast<std::int16_t>(x - fractionWidth(numerator, denominator, style)), y,
                   QString(), numerator, denominator, style, draw::Equals::Hidden);
}

ValuePair constant(int k, float& value, Quantity quantity = Quantity::DecimalNumber) {
    // The index counts from 0 and the caption from 1, so n[0] is shown as N1 and n[7] as N8, the
    // names the drawings use in their formulas.
    return {.caption = QStringLiteral("N%1").arg(k + 1),
            .quantity = quantity,
            .variable = value,
            .format = plainKeepingFigures};
}

// A constant the equation divides by: an entered 0 is refused.
ValuePair divisor(ValuePair pair) {
    // The pair arrives by value, so only this copy is marked, and the result has to be used in the
    // sub-topic's table. It wraps constant() for N4 and N8, the two divisors of the balancing
    // page.
    pair.nonZero = true;
    return pair;
}

// A whole number 1 to n from the generator's next number.
std::int16_t randomUpTo(int n) {
    // The generator's number is at least 0 and below 1, so cutting off the fraction gives 0 to n -
    // 1 and the added 1 gives 1 to n. With n = 8, 0.99 becomes 7.92, then 7, then 8. The result is
    // never 0, which the callers count on for divisors.
    return static_cast<std::int16_t>(vb::Int(vb::Rnd() * static_cast<float>(n)) + 1);
}

// A spring with a weight hanging from it, the label in white on the weight.
void DrawHangingWeight(std::int16_t X, std::int16_t Y, const QString& Label) {
    // The callers pass a Y 40 units below the arm's end, which this raises to 45. The five coils
    // below are centred at Y - 40 to Y, so the first lies 5 units under the arm's end and the last
    // 45 units under it. The weight starts 5 units lower still.
    Y = static_cast<std::int16_t>(Y + 5);
    for (int i = 1; i <= 5; ++i) {
        const float centre = static_cast<float>(Y - 50 + 10 * i);
        DrawCircle(0, X, centre, 5, Black, 0, 0, 1.5f);
        DrawLine(0, X, centre, 0, 0, 7, Black, QString());
    }
    // The weight, one solid trapezium 30 units wide at its top and 60 at its foot, 41 high:
    // filled row by row, so that no seam shows between a middle block and sloping sides. The
    // rows stand a quarter unit apart, so that they still meet when the picture is drawn
    // several pixels to the unit (a large screen, a maximised window).
    constexpr int WeightHeight = 41;
    constexpr int RowsPerUnit = 4;
    // Both ends are included, so 41 units at four rows each make 165 rows, from row 0 to row 41.
    // Without the last one the foot would end a quarter unit short.
    for (int step = 0; step <= WeightHeight * RowsPerUnit; ++step) {
        // The step is made a float before the division. In whole numbers the quarters would be
        // lost, and four rows would fall on each unit with gaps between them.
        const float row = static_cast<float>(step) / RowsPerUnit;
        // Half the width grows evenly with the row: 15 at row 0, 22.5 at row 20.5 and 30 at row
        // 41. That gives the full widths of 30 at the top and 60 at the foot.
        const float half = 15 + 15 * row / WeightHeight;
        DrawLine(12, X - half, static_cast<float>(Y + 5) + row, -1, X + half,
                 static_cast<float>(Y + 5) + row, Grey, QString());
    }
    // The label stands on a block of the weight's grey, the rows stopping short of it; a value
    // wider than the weight reads on the block where it runs past the sides.
    const auto labelY = static_cast<std::int16_t>(Y + 25);
    // The box is measured with the same place, text, size 7 and plain style as the label printed
    // below. A change to one must be made to the other, or the grey block no longer fits its text.
    const QRectF ink = TextInkBox(0, labelY, Label, 7, false, 0);
    // The top and bottom of the ink box are divided by the vertical scale to bring them back to
    // the units DrawLine takes. The fallback of 1 avoids a division by zero when no scale is set.
    const double scale = YScale != 0 ? YScale : 1.0;
    const double halfWidth = ink.width() / 2 + 2;
    DrawLine(0, static_cast<float>(X - halfWidth), static_cast<float>(ink.top() / scale - 1), -1,
             static_cast<float>(X + halfWidth), static_cast<float>(ink.bottom() / scale + 1), Grey,
             QStringLiteral("BF"));
    // The label is printed after the block, because the filled block would otherwise cover it.
    PrintTextCentred(X, labelY, Label, White, 7, 0, 0);
}

// The end of the arm DrawPhasor just drew.
std::pair<std::int16_t, std::int16_t> armEnd() {
    // The arm's end is known only as the picture's current drawing position, so this must be
    // called straight after DrawPhasor, before anything else moves that position. Both coordinates
    // are rounded to whole units.
    const vb::PictureBox& picture = TargetPicture();
    return {vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY())};
}

} // namespace

// The order of the table below is the numbering of the sub-topics: editorTrigger() switches on the
// same numbers, 0 to 7, so an entry that is moved or inserted has to be followed there. Eight
// value pairs are asked for because the balancing page, the largest, uses N1 to N8.
Algebra0::Algebra0()
    : AlgebraTopicWindow({.name = formName(),
                          .title = QStringLiteral("ALGEBRA 0"),
                          .formNumber = FormNumber,
                          .valuePairs = 8,
                          .editor = Editor::Algebra}) {
    const int toolbar = PrintBit | CopyBit | NotesBit;
    const QString editor = QStringLiteral("Algebra Editor");
    // The two button layouts differ in where the editor stands: it is the first button when it is
    // alone and the second when an action button comes before it. The trigger handlers and
    // editorTrigger() rely on these positions.
    const TriggerButtons editorOnly{.shown = {true, false, false}, .captions = {editor}};
    const TriggerButtons newValues{.shown = {true, true, false},
                                   .captions = {QStringLiteral("New Values"), editor}};
    // Four sub-topics share this one array: balancing uses all eight numbers, the complex equation
    // the first six, and the addition and multiplication pages the first two. Each has a set-up
    // that writes its own defaults over the numbers it uses.
    auto& n = values.N;
    setSubTopics({
        {.heading = QStringLiteral("Simplest of Algebra."),
         .draw = procedure(&Algebra0::DrawPerimeterAndArea),
         .values = {{.caption = QStringLiteral("Width [a]"),
                     .quantity = Quantity::Length,
                     .variable = values.RectangleWidth},
                    {.caption = QStringLiteral("Height [b]"),
                     .quantity = Quantity::Length,
                     .variable = values.RectangleHeight}},
         .toolbar = toolbar,
         .triggers = editorOnly,
         .notes = Algebra0Notes::PerimeterAndArea,
         .setUp = procedure(&Algebra0::setUpRectangle)},
        {.heading = QStringLiteral("Balancing an Equation."),
         .draw = procedure(&Algebra0::DrawBalancedEquation),
         .values = {constant(0, n[0]), constant(1, n[1]), constant(2, n[2]),
                    divisor(constant(3, n[3])), constant(4, n[4]), constant(5, n[5]),
                    constant(6, n[6]), divisor(constant(7, n[7]))},
         .toolbar = toolbar,
         .triggers = editorOnly,
         .notes = Algebra0Notes::BalancedEquation,
         .calcboxHeight = 167,
         .setUp = procedure(&Algebra0::setUpBalance)},
        {.heading = QStringLiteral("Algebra Rules."),
         .draw = procedure(&Algebra0::DrawRules),
         .values = {{.caption = QStringLiteral("Variable a"),
                     .quantity = Quantity::DecimalNumber,
                     .variable = values.VariableA,
                     .format = plainKeepingFigures},
                    {.caption = QStringLiteral("Variable b"),
                     .quantity = Quantity::DecimalNumber,
                     .variable = values.VariableB,
                     .format = plainKeepingFigures}},
         .toolbar = toolbar | CalcsBit,
         .triggers = {.shown = {true, true, false},
                      .captions = {QStringLiteral("Next Example"), editor}},
         .notes = Algebra0Notes::ShorthandRules,
         .setUp = procedure(&Algebra0::setUpRules),
         .trigger = procedure(&Algebra0::NextExample)},
        {.heading = QStringLiteral("Order of Operations."),
         .draw = procedure(&Algebra0::DrawOrderOfOperations),
         .toolbar = toolbar,
         .triggers = newValues,
         .notes = Algebra0Notes::OrderOfOperations,
         .setUp = procedure(&Algebra0::newOperations),
         .trigger = procedure(&Algebra0::NewOperations)},
        {.heading = QStringLiteral("Solving Addition and Subtraction Equations."),
         .draw = procedure(&Algebra0::DrawAdditionEquations),
         .values = {constant(0, n[0]), constant(1, n[1])},
         .toolbar = toolbar,
         .triggers = editorOnly,
         .notes = Algebra0Notes::AdditionEquations,
         .setUp = procedure(&Algebra0::setUpAdditionEquations)},
        {.heading = QStringLiteral("Solving Multiplication and Division Equations."),
         .draw = procedure(&Algebra0::DrawMultiplicationEquations),
         .values = {constant(0, n[0]), constant(1, n[1])},
         .toolbar = toolbar,
         .triggers = editorOnly,
         .notes = Algebra0Notes::MultiplicationEquations,
         .setUp = procedure(&Algebra0::setUpMultiplicationEquations)},
        {.heading = QStringLiteral("Simplify an Expression by Combining Like Terms."),
         .draw = procedure(&Algebra0::DrawLikeTerms),
         .toolbar = toolbar,
         .triggers = newValues,
         .notes = Algebra0Notes::LikeTerms,
         .setUp = procedure(&Algebra0::newLikeTerms),
         .trigger = procedure(&Algebra0::NewLikeTerms)},
        {.heading = QStringLiteral("Solving more Complex Equations."),
         .draw = procedure(&Algebra0::DrawComplexEquation),
         .values = {constant(0, n[0], Quantity::IntegerNumber),
                    constant(1, n[1], Quantity::IntegerNumber),
                    constant(2, n[2], Quantity::IntegerNumber),
                    constant(3, n[3], Quantity::IntegerNumber),
                    constant(4, n[4], Quantity::IntegerNumber),
                    constant(5, n[5], Quantity::IntegerNumber)},
         .toolbar = toolbar,
         .triggers = editorOnly,
         .notes = Algebra0Notes::ComplexEquation,
         .setUp = procedure(&Algebra0::setUpComplexEquation)},
    });
    placeValuePairs();
}

// Eight value pairs do not fit the panel at the usual spacing: they stand closer, narrower,
// and end before the action button.
void Algebra0::placeValuePairs() {
    // All measures are in twips and converted on use. The eighth pair starts at 120 + 7 × 1100 =
    // 7820 and ends at 8910. Neighbours are 10 twips apart, so a Width above Spacing would make
    // them overlap.
    constexpr double Left = 120;
    constexpr double Spacing = 1100;
    constexpr double Width = 1090;
    constexpr double Height = 375;
    constexpr double ButtonTop = 120;
    constexpr double FieldTop = 600;
    // The count comes from the buttons alone while the labels are moved with the same index, so
    // each button needs a label of its own. The two share their left edge, which keeps a label
    // under its button.
    for (int i = 0; i < SelectButton.Count(); ++i) {
        const double left = vb::twipsToPixels(Left + Spacing * i);
        SelectButton[i].Move(left, vb::twipsToPixels(ButtonTop), vb::twipsToPixels(Width),
                             vb::twipsToPixels(Height));
        InputLabel[i].Move(left, vb::twipsToPixels(FieldTop), vb::twipsToPixels(Width),
                           vb::twipsToPixels(Height));
    }
}

// The result is the position of the "Algebra Editor" button among the sub-topic's triggers: 1
// where "Next Example" or "New Values" comes first, 0 where the editor stands alone, and -1 for a
// number outside the table. It must agree with the captions set in the constructor.
int Algebra0::editorTrigger() const {
    switch (SubTopic[FormNumber]) {
    case 2:
    case 3:
    case 6:
        return 1;
    case 0:
    case 1:
    case 4:
    case 5:
    case 7:
        return 0;
    default:
        return -1;
    }
}

// ---- set-ups and buttons ----

void Algebra0::setUpRectangle() {
    values.RectangleWidth = 100;
    values.RectangleHeight = 75;
}

void Algebra0::setUpBalance() {
    // Both expressions get the same four numbers, 5 × (10 + 4) / 6, or about 11.67, so the page
    // opens on an equation that holds. As 5 and 6 differ, neither side opens with its cancelling
    // note.
    values.N = {5, 10, 4, 6, 5, 10, 4, 6};
}

void Algebra0::setUpRules() {
    values.VariableA = 1.3f;
    values.VariableB = 2.8f;
}

void Algebra0::setUpAdditionEquations() {
    // Only the first two numbers are written, and the rest keep whatever another sub-topic left in
    // them. With these, 5 = 10 + a gives a = -5 and a - 5 = 10 gives a = 15.
    values.N[0] = 5;
    values.N[1] = 10;
}

void Algebra0::setUpMultiplicationEquations() {
    // With these, 2a = 30 gives a = 15, and a / 2 = 30 gives a = 60, so both answers are whole
    // numbers.
    values.N[0] = 2;
    values.N[1] = 30;
}

void Algebra0::setUpComplexEquation() {
    // These make 16a + 4(3a + 3) = 23 + 3a. Multiplied out that is 28a + 12 = 23 + 3a, then 25a =
    // 11, so a is 0.44.
    values.N[0] = 16;
    values.N[1] = 4;
    values.N[2] = 3;
    values.N[3] = 3;
    values.N[4] = 23;
    values.N[5] = 3;
}

void Algebra0::newOperations() {
    // This serves both as the sub-topic's set-up and, through NewOperations(), as the action of
    // its "New Values" button. The generator is seeded anew before the numbers are drawn. Each is
    // at least 1, so the division by C always has a divisor, and an exponent of at most 4 keeps
    // the power to 8^4 = 4096.
    vb::Randomize();
    values.VariableA = randomUpTo(8);
    values.VariableB = randomUpTo(8);
    values.VariableC = randomUpTo(8);
    values.VariableD = randomUpTo(8);
    values.VariableE = randomUpTo(8);
    values.Exponent = randomUpTo(4);
}

void Algebra0::newLikeTerms() {
    // Each coefficient and constant of the two expressions becomes 1 to 8. None starts at 0 or
    // below, so a zero or negative number on the page can only come from combining terms.
    vb::Randomize();
    for (std::int16_t& value : values.Random)
        value = randomUpTo(8);
}

// One rule more, back to rule 1 alone after the twelfth; the new rule is drawn without its
// worked line until "Show calculations." is pressed again.
void Algebra0::NextExample(int index) {
    // Only the first button steps the rules. The second one, at index 1, is the editor's, and a
    // press of it must not change the example.
    if (index != 0)
        return;
    // RuleStep counts from 0, so the value LastRule is itself still shown, and the step returns to
    // 0 only once it has passed it.
    RuleStep = static_cast<std::int16_t>(RuleStep + 1);
    if (RuleStep > LastRule)
        RuleStep = 0;
    AlgebraCalcs = False;
}

void Algebra0::NewOperations(int index) {
    // Index 1 is the editor's button, so the numbers on the page stay as they are when the user
    // goes to test them there.
    if (index == 0)
        newOperations();
}

void Algebra0::NewLikeTerms(int index) {
    if (index == 0)
        newLikeTerms();
}

// ---- sub-topic 0 ----

void Algebra0::DrawPerimeterAndArea() {
    const float width = values.RectangleWidth;
    const float height = values.RectangleHeight;
    // The rectangle's sides share 250 units; a tall one is held to 130 units high, so that it
    // and its width's arrow stay above the texts from y 180.
    constexpr float TallestSide = 130;
    // The smaller scale wins. For 100 by 75 they are 250 / 175 = 1.43 and 130 / 56.25 = 2.31, so
    // the rectangle is about 143 wide and 80 high. For 100 by 400 they are 0.5 and 0.43, and the
    // height limit decides: about 43 wide and 130 high.
    const float scale = std::min(250.0f / (width + height), TallestSide / (height * 0.75f));
    const float w = scale * width;
    // Heights are drawn at three quarters of the widths' scale. The same 0.75 stands in the height
    // limit above, so the two must be changed together or a tall rectangle would no longer stop at
    // 130.
    const float h = scale * height * 0.75f;
    // Zero sizes have no scale: the rectangle and its arrows are left out, the texts drawn.
    if (std::isfinite(w) && std::isfinite(h)) {
        // The filled box comes first and the outline second, since the fill would otherwise paint
        // over the green edge.
        draw::line(0, 250, 25, 0, w, h, LightRed, QStringLiteral("BF"));
        draw::line(12, 250, 25, 0, w, h, Green, QStringLiteral("B"));
        // The width's value stands in a gap of its arrow, or, where the arrow is too short to
        // hold it, just right of the arrow.
        const QString widthText = QStringLiteral("a = ") + FormatLength(width);
        std::int16_t widthTextSize = 0;
        draw::step([&] { widthTextSize = RichTextWidth(widthText, 8, 0); });
        // The arrow needs 12 units more than the text, so that some of its line remains visible
        // beside the value. If the text could not be measured its width counts as 0, and 12 units
        // are then enough.
        const bool holdsText = w >= widthTextSize + 12;
        draw::step(DrawHorizontalLabelArrow, 250.0f, 25 + h + 10, vb::CInt(w / 2), Green,
                   holdsText ? widthText : QString(), std::int16_t{-1}, std::int16_t{-1});
        if (!holdsText)
            draw::text(vb::CInt(250 + w + 6), vb::CInt(25 + h + 4), widthText, plainText(Green));
        // The height's value stands in a gap of its arrow; a side too short for an arrow round
        // that gap has its value beside it, level with its middle.
        const QString heightText = QStringLiteral("b = ") + FormatLength(height);
        // The arrow's half length is half the side less 8 units for the gap, and it must come to
        // at least 1, which needs a side of 18 units or more. The default side of about 80 leaves
        // 32.
        if (h / 2 - 8 >= 1)
            draw::step(DrawVerticalLabelArrow, 250 + w + 10, 25 + h, h / 2 - 8, Green,
                       std::int16_t{0}, heightText, std::int16_t{-1}, std::int16_t{-1});
        else
            draw::text(vb::CInt(250 + w + 6), vb::CInt(25 + h / 2 - 5), heightText,
                       plainText(Green));
    }
    const QString a = F(width);
    const QString b = F(height);
    const TextStyle perimeter = formula(Green);
    const TextStyle worked = plainText(LightBlue);
    draw::text(20, 180, QStringLiteral("Perimeter (c)"), boldUnderlinedText(Green, 10));
    draw::text(20, 205, QStringLiteral("c = a + b + a + b"), perimeter);
    draw::text(draw::afterLast(20), 207,
               a + QStringLiteral(" + ") + b + QStringLiteral(" + ") + a + QStringLiteral(" + ") +
                   b,
               worked);
    draw::text(20, 225, QStringLiteral("c = 2w + 2h"), perimeter);
    draw::text(draw::afterLast(20), 227,
               QStringLiteral("2") + SpacedTimes + a + QStringLiteral(" + 2") + SpacedTimes + b,
               worked);
    draw::text(20, 245, QStringLiteral("c = 2(a + b)"), perimeter);
    draw::text(draw::afterLast(20), 247,
               QStringLiteral("2") + SpacedTimes + QStringLiteral("(") + a + QStringLiteral(" + ") +
                   b + QStringLiteral(")"),
               worked);
    // The sum is worked in double so that two large sides cannot overflow on the way.
    // algebra0Value() then judges the result before it is narrowed to a float for the formatter.
    // The defaults give 2 × 100 + 2 × 75 = 350.
    const double perimeterLength = 2.0 * width + 2.0 * height;
    if (algebra0Value(perimeterLength))
        draw::text(20, 265,
                   QStringLiteral("c = ") + FormatLength(static_cast<float>(perimeterLength)),
                   perimeter);
    draw::text(380, 180, QStringLiteral("Area (d)"), boldUnderlinedText(LightRed, 10));
    draw::text(380, 205, QStringLiteral("d = a") + SpacedTimes + QStringLiteral("b"),
               formula(LightRed));
    draw::text(draw::afterLast(20), 207, a + SpacedTimes + b, worked);
    draw::text(380, 225, QStringLiteral("d = ab "), formula(LightRed));
    if (algebra0Value(double{width} * height))
        draw::text(380, 245,
                   QStringLiteral("d = ") + FormatArea(static_cast<float>(double{width} * height)),
                   formula(LightRed));
    draw::text(20, 295,
               QStringLiteral("Note. 2a is the same as 2") + SpacedTimes +
                   QStringLiteral("a   :   2(a + b) = 2") + SpacedTimes +
                   QStringLiteral("(a + b)   :   ab = a") + SpacedTimes + QStringLiteral("b"),
               plainText(Black));
    useCalcbox();
}

// ---- sub-topic 1 ----

void Algebra0::DrawBalancedEquation() {
    const auto& n = values.N;
    // The two sides are worked once, and these same values set the tilt, the labels on the weights
    // and the results printed below, so the picture and the text cannot disagree.
    const double left = algebra0BalanceSide(n[0], n[1], n[2], n[3]);
    const double right = algebra0BalanceSide(n[4], n[5], n[6], n[7]);
    const std::int16_t tilt = algebra0Tilt(left, right);
    // The arm of the larger side goes down, and each weight carries its own side's value.
    draw::step([&] {
        // The arm and its weight share one step because armEnd() reads the position DrawPhasor
        // leaves behind. Anything drawn between the two would hang the weight in the wrong place.
        DrawPhasor(16, 350, 47, 150, tilt, Cyan, 0);
        const auto [x, y] = armEnd();
        DrawHangingWeight(x, static_cast<std::int16_t>(y + 40), algebra0WeightText(right));
    });
    draw::step([&] {
        // Turning the same tilt by 180° from the same pivot makes the two arms one straight beam,
        // so whatever raises the right end lowers the left by as much. The pivot's circle is drawn
        // after both arms and lies over their joint.
        DrawPhasor(16, 350, 47, 150, tilt + 180.0f, Cyan, 0);
        const auto [x, y] = armEnd();
        DrawHangingWeight(x, static_cast<std::int16_t>(y + 40), algebra0WeightText(left));
    });
    draw::circle(-2, 350, 47, 5, LightRed);

    draw::fraction(80, 295, QString(),
                   QStringLiteral("N1") + SpacedTimes + QStringLiteral("(N2 + N3)"),
                   QStringLiteral("N4"), plainText(LightBlue), draw::Equals::Hidden);
    draw::fraction(430, 295, QString(),
                   QStringLiteral("N5") + SpacedTimes + QStringLiteral("(N6 + N7)"),
                   QStringLiteral("N8"), plainText(LightRed), draw::Equals::Hidden);
    // One record holds everything in which the two expressions differ, so that a single loop draws
    // both. The n1 to n4 of the second side are N5 to N8 of the page.
    struct Side {
        std::int16_t x;
        const char* label;
        std::int32_t colour;
        float n1, n2, n3, n4;
        double value;
        std::int16_t resultY;
        const char* cancelNote;
    };
    const Side sides[] = {
        {50, "Expression 1.", LightBlue, n[0], n[1], n[2], n[3], left, 250,
         "N1 and N4 cancel above and below the line."},
        {400, "Expression 2.", LightRed, n[4], n[5], n[6], n[7], right, 240,
         "N5 and N8 cancel above and below the line."},
    };
    for (const Side& side : sides) {
        draw::fraction(side.x, 200, QString::fromUtf8(side.label),
                       F(side.n1) + SpacedTimes + QStringLiteral("(") + F(side.n2) +
                           QStringLiteral(" + ") + F(side.n3) + QStringLiteral(")"),
                       F(side.n4), formula(side.colour), draw::Equals::Hidden);
        const QString result = algebra0BalanceText(side.value);
        // Only an exact match of multiplier and divisor cancels. With 6 × (10 + 4) / 6 the other
        // branch prints "10 + 4 = 14" and explains why the brackets went. The divisor is refused
        // as 0 at entry, so the cancelling never divides zero by zero.
        if (side.n1 != side.n4) {
            draw::text(side.x, side.resultY, QStringLiteral("Result = ") + result,
                       formula(side.colour));
        } else {
            draw::text(static_cast<std::int16_t>(side.x + 85), 250,
                       F(side.n2) + QStringLiteral(" + ") + F(side.n3) + QStringLiteral(" = ") +
                           result,
                       formula(side.colour));
            draw::text(side.x, 230, QString::fromUtf8(side.cancelNote), plainText(Green));
            draw::text(side.x, 268, QStringLiteral("Brackets no longer necessary."),
                       plainText(Green));
        }
        // The equals sign belongs between the two fractions and not to either of them, so it is
        // drawn on the first pass only, recognised by that side's x of 50.
        if (side.x == 50)
            draw::text(320, 200, QStringLiteral("="), boldText(Black, 20));
    }
    draw::text(585, 65, QStringLiteral("Algebra Editor."), underlinedText(Grey));
    draw::text(585, 85, QStringLiteral("(a * (b + c)) / d "), plainText(Grey));
    draw::text(585, 105, QStringLiteral("(p * (q + s)) / t "), plainText(Grey));
    useCalcbox();
}

// ---- sub-topic 2 ----

void Algebra0::DrawRules() {
    // The page is drawn from the rule number that NextExample() moves on and the two entered
    // variables. The worked line depends on workedValuesShown().
    DrawShorthandRules(RuleStep, values.VariableA, values.VariableB, workedValuesShown());
}

// ---- sub-topic 3 ----

void Algebra0::DrawOrderOfOperations() {
    const Values& v = values;
    // All intermediate results come from this one call, and the rows below only print them. With a
    // 2, b 3, c 4, d 2, e 6 and exponent 3 the rows run: 6(2 + 3), 6 × 5 = 30, 30 / 4 = 7.5, 7.5 ×
    // 2 = 15, 2^3 + 6 = 14, 15 + 14 = 29, 29 - 7 = 22.
    const Algebra0Operations steps = algebra0Operations(v.VariableA, v.VariableB, v.VariableC,
                                                        v.VariableD, v.VariableE, v.Exponent);
    const QString a = F(v.VariableA);
    const QString b = F(v.VariableB);
    const QString c = F(v.VariableC);
    const QString d = F(v.VariableD);
    const QString e = F(v.VariableE);
    const QString exponent = F(v.Exponent);
    const QString powerPlusSix = F(steps.power + 6);
    const TextStyle plain = formula(Black);
    // Red marks the part of a row that its note tells the reader to work next, and the row below
    // shows that part replaced by its result. Everything in black is carried down unchanged.
    const TextStyle next = formula(LightRed);
    // The note goes 20 units after the text drawn last, so it has to be called once the whole row
    // is out. The rows themselves are chained the same way, each piece placed after the one before
    // it, so their drawing order is also their reading order.
    const auto note = [](std::int16_t y, const char* text) {
        draw::text(draw::afterLast(20), y, QString::fromUtf8(text), plainText(LightBlue));
    };
    const QString overCTimesA = QStringLiteral(" / ") + c + SpacedTimes + a;

    draw::text(50, 35, e, plain);
    draw::text(draw::afterLast(), 35,
               QStringLiteral("(") + a + QStringLiteral(" + ") + b + QStringLiteral(") "), next);
    draw::text(draw::afterLast(5), 35,
               overCTimesA + QStringLiteral(" + (") + d + QStringLiteral("^") + exponent +
                   QStringLiteral(" + 6) - 7"),
               plain);
    note(40, "Working Left to right calculate first parenthesis.");

    // The part before the plus sign stays the same in the second and third rows, while the second
    // parenthesis is worked out, so it is built once for both.
    const QString leading = e + SpacedTimes + F(steps.sum) + overCTimesA;
    draw::text(50, 60, leading + QStringLiteral(" + ("), plain);
    draw::text(draw::afterLast(1), 60, d + QStringLiteral("^") + exponent, next);
    draw::text(draw::afterLast(5), 60, QStringLiteral("+ 6) - 7"), plain);
    note(65, "Find exponent value within parenthesis.");

    draw::text(50, 85, leading + QStringLiteral(" + "), plain);
    draw::text(draw::afterLast(5), 85,
               QStringLiteral("(") + F(steps.power) + QStringLiteral(" + 6)"), next);
    draw::text(draw::afterLast(5), 85, QStringLiteral(" - 7"), plain);
    note(90, "Add values and remove parenthesis.");

    // From this row on the second parenthesis has become a single number. Its tail is carried
    // unchanged through the multiplication and the division, until the final addition takes it in.
    const QString rest = QStringLiteral(" + ") + powerPlusSix + QStringLiteral(" - 7");
    draw::text(50, 110, e + SpacedTimes + F(steps.sum), next);
    draw::text(draw::afterLast(5), 110, overCTimesA + rest, plain);
    note(115, "Working left to right complete first multiplication.");

    draw::text(50, 135, F(steps.product) + QStringLiteral(" / ") + c, next);
    draw::text(draw::afterLast(5), 135, Times + QStringLiteral(" ") + a + rest, plain);
    note(140, "Left to right carry out division.");

    draw::text(50, 160, F(steps.quotient) + SpacedTimes + a, next);
    draw::text(draw::afterLast(5), 160, rest, plain);
    note(165, "Complete multiplication.");

    draw::text(50, 185, F(steps.scaled) + QStringLiteral(" + ") + powerPlusSix, next);
    draw::text(draw::afterLast(5), 185, QStringLiteral(" - 7"), plain);
    note(190, "Complete addition.");

    draw::text(50, 210, F(steps.total) + QStringLiteral(" - 7"), next);
    note(215, "Complete subtraction.");
    draw::text(50, 235, F(steps.answer), plain);
    note(240, "Answer.");

    const TextStyle rule = plainText(Brown);
    draw::text(430, 230, QStringLiteral("Parenthesis ( ) or Brackets [ ]."), rule);
    draw::text(430, 250, QStringLiteral("Exponents  n^2 same as n") + Squared, rule);
    draw::text(430, 270, QStringLiteral("Multiplication and Division from left to right."), rule);
    draw::text(430, 290, QStringLiteral("Addition and Subtraction from left to right."), rule);
    useCalcbox();
}

// ---- sub-topic 4 ----

void Algebra0::DrawAdditionEquations() {
    const float n1 = values.N[0];
    const float n2 = values.N[1];
    const QString a = F(n1);
    const QString b = F(n2);
    // The subtraction and the addition are done in double, so an overflow shows up in
    // algebra0Value() and the lines that need the number are left out. For 5 and 10 the results
    // are -5 and 15.
    const Text difference = algebra0Value(double{n1} - n2);
    const Text sum = algebra0Value(double{n2} + n1);
    const auto note = [](std::int16_t y, const QString& text) {
        draw::text(draw::afterLast(20), y, text, plainText(LightBlue));
    };
    draw::text(500, 270, QStringLiteral("N1 = ") + a, formula(LightRed));
    draw::text(500, 290, QStringLiteral("N2 = ") + b, formula(LightRed));

    const TextStyle addition = formula(Magenta);
    // One "=" column for both blocks, so their steps stay lined up.
    const std::int16_t left = equalsColumn(
        195,
        {a + QStringLiteral(" = "), a + QStringLiteral(" - ") + b + QStringLiteral(" = "),
         joined({difference, QStringLiteral(" = ")}),
         QStringLiteral("a - ") + a + QStringLiteral(" + ") + a + QStringLiteral(" = ")},
        addition);
    // Right sides start 5 units after the shared column. They follow it when long numbers push it
    // right, so the gap at the equals sign is the same in each row.
    const auto right = static_cast<std::int16_t>(left + 5);
    draw::step(DrawDivider, std::int16_t{10}, Magenta);
    draw::text(500, 15, QStringLiteral("Addition"), boldUnderlinedText(Magenta, 10));
    draw::textRight(left, 25, a + QStringLiteral(" = "), addition);
    draw::text(right, 25, b + QStringLiteral(" + a"), addition);
    note(28, QStringLiteral("Subtract ") + b + QStringLiteral(" from each side."));
    draw::textRight(left, 50, a + QStringLiteral(" - ") + b + QStringLiteral(" = "), addition);
    draw::text(right, 50, b + QStringLiteral(" + a - ") + b, addition);
    note(53, QStringLiteral("Rearrange R.H. side."));
    draw::textRight(left, 75, a + QStringLiteral(" - ") + b + QStringLiteral(" = "), addition);
    draw::text(right, 75, QStringLiteral(" a + ") + b + QStringLiteral(" - ") + b, addition);
    note(78, QStringLiteral("Calculate each side."));
    textRightIf(left, 100, joined({difference, QStringLiteral(" = ")}), addition);
    draw::text(right, 100, QStringLiteral(" a"), addition);
    note(103, QStringLiteral("Swap variable 'a' to L.H.S."));
    draw::textRight(left, 125, QStringLiteral("a = "), addition);
    textIf(right, 125, difference, addition);
    draw::text(350, 150, QStringLiteral("Insert each line into the Algebra Editor and"),
               plainText(LightBlue));
    draw::text(350, 165, QStringLiteral("modify the value for a. Check for TRUE or FALSE."),
               plainText(LightBlue));

    // The second block solves a - N1 = N2 by adding N1 to both sides: a - 5 = 10 becomes a = 10 +
    // 5 = 15. It uses the left and right columns worked out above for both blocks.
    const TextStyle subtraction = formula(Green);
    draw::step(DrawDivider, std::int16_t{185}, Green);
    draw::text(500, 190, QStringLiteral("Subtraction"), boldUnderlinedText(Green, 10));
    draw::textRight(left, 200, QStringLiteral("a - ") + a + QStringLiteral(" = "), subtraction);
    draw::text(right, 200, b, subtraction);
    note(203, QStringLiteral("Add ") + a + QStringLiteral(" to each side."));
    draw::textRight(left, 225,
                    QStringLiteral("a - ") + a + QStringLiteral(" + ") + a + QStringLiteral(" = "),
                    subtraction);
    draw::text(right, 225, b + QStringLiteral(" + ") + a, subtraction);
    note(228, QStringLiteral("Calculate each side."));
    draw::textRight(left, 250, QStringLiteral("a = "), subtraction);
    draw::text(right, 250, b + QStringLiteral(" + ") + a, subtraction);
    note(253, QStringLiteral("Add R.H.S."));
    draw::textRight(left, 275, QStringLiteral("a = "), subtraction);
    textIf(right, 275, sum, subtraction);
    useCalcbox();
}

// ---- sub-topic 5 ----

void Algebra0::DrawMultiplicationEquations() {
    const float n1 = values.N[0];
    const float n2 = values.N[1];
    const QString a = F(n1);
    const QString b = F(n2);
    // A zero N1 has no quotient, and its product answers nothing: both answers are left out.
    const Text quotient = n1 != 0 ? algebra0Value(double{n2} / n1) : std::nullopt;
    // The product itself exists for N1 = 0, but a / 0 = N2 has no solution for it to answer, so it
    // is withheld together with the quotient.
    const Text product = n1 != 0 ? algebra0Value(double{n2} * n1) : std::nullopt;
    const auto note = [](std::int16_t gapY, const QString& text) {
        draw::text(draw::afterLast(20), gapY, text, plainText(Red));
    };
    draw::text(550, 270, QStringLiteral("N1 = ") + a, formula(LightRed));
    draw::text(550, 290, QStringLiteral("N2 = ") + b, formula(LightRed));

    const TextStyle multiplication = formula(Green);
    draw::step(DrawDivider, std::int16_t{10}, Green);
    draw::text(500, 15, QStringLiteral("Multiplication"), boldUnderlinedText(Green, 10));
    draw::textRight(200, 25, a + QStringLiteral("a"), multiplication);
    draw::text(205, 25, QStringLiteral(" = ") + b, multiplication);
    note(30, QStringLiteral("Divide each side by ") + a);
    // The left side is set to end at 200 and the right one to start at 205, so the two fractions
    // stay apart however long N1 is.
    fractionEndingAt(200, 60, a + QStringLiteral("a"), a, multiplication);
    draw::fraction(205, 60, QString(), b, a, multiplication);
    note(65, QStringLiteral("Cancel ") + a + QStringLiteral(" L.H.S and divide R.H.S. by ") + a);
    draw::textRight(200, 90, QStringLiteral("a"), multiplication);
    textIf(205, 90, joined({QStringLiteral(" = "), quotient}), multiplication);
    note(90, QStringLiteral("Answer."));

    const TextStyle division = formula(LightBlue);
    draw::step(DrawDivider, std::int16_t{165}, LightBlue);
    draw::text(500, 170, QStringLiteral("Division"), boldUnderlinedText(LightBlue, 10));
    fractionEndingAt(200, 190, QStringLiteral("a"), a, division);
    draw::text(205, 190, QStringLiteral(" = ") + b, division);
    note(195, QStringLiteral("Multiply each side by ") + a);
    // The fraction ends 5 units before the "× N1" that ends at 200.
    const QString timesN1 = Times + QStringLiteral(" ") + a;
    draw::textRight(200, 225, timesN1, division);
    std::int16_t textWidth = 0;
    // The width of "× N1" is measured with the division style's size, so that the fraction can be
    // placed to the left of it. If it cannot be measured it counts as 0.
    draw::step([&] { textWidth = RichTextWidth(timesN1, division.size, -1); });
    // The start is counted back from 200. With a fraction 12 units wide and a "× N1" of 18 it is
    // 200 - 30 - 5 = 165. The fraction then ends at 177 and the text begins at 182.
    draw::fraction(static_cast<std::int16_t>(
                       200 - (fractionWidth(QStringLiteral("a"), a, division) + textWidth) - 5),
                   225, QString(), QStringLiteral("a"), a, division, draw::Equals::Hidden);
    draw::text(205, 225, QStringLiteral(" = ") + b + SpacedTimes + a, division);
    note(230, QStringLiteral("Cancel ") + a + QStringLiteral(" L.H.S and multiply R.H.S. by ") + a);
    draw::textRight(200, 250, QStringLiteral("a"), division);
    textIf(205, 250, joined({QStringLiteral(" = "), product}), division);
    note(250, QStringLiteral("Answer."));
    draw::text(20, 295,
               QStringLiteral("Number rounding has been applied in all topics when comparing in "
                              "the Algebra Editor."),
               plainText(Black));
    useCalcbox();
}

// ---- sub-topic 6 ----

void Algebra0::DrawLikeTerms() {
    // Both expressions come from this one set of numbers: elements 0 and 1 feed the upper block
    // and 2 to 6 the lower one, so it must hold at least seven.
    const auto& r = values.Random;
    const auto whole = [](int value) { return F(static_cast<float>(value)); };
    const auto note = [](std::int16_t y, const char* text) {
        draw::text(draw::afterLast(20), y, QString::fromUtf8(text), plainText(LightBlue));
    };
    const TextStyle upper = formula(LightRed);
    draw::step(DrawDivider, std::int16_t{10}, LightRed);
    draw::text(400, 15, QStringLiteral("Add and Subtract Coefficients"),
               boldUnderlinedText(LightRed, 10));
    // A bare "a" counts as 1a, which is where the "- 1" in the next row comes from. With 3 and 5
    // the rows read 3a + 5a - a, (3 + 5 - 1)a and 7a. Numbers from 1 to 8 keep the result between
    // 1 and 15.
    draw::text(100, 50,
               whole(r[0]) + QStringLiteral("a + ") + whole(r[1]) + QStringLiteral("a - a"), upper);
    note(53, "Group the coefficients.");
    draw::text(100, 85,
               QStringLiteral("(") + whole(r[0]) + QStringLiteral(" + ") + whole(r[1]) +
                   QStringLiteral(" - 1)a"),
               upper);
    note(88, "Calculate the coefficients inside the brackets.");
    draw::text(100, 120, whole(r[0] + r[1] - 1) + QStringLiteral("a"), upper);
    note(123, "Simplified expression.");

    const TextStyle lower = formula(Brown);
    draw::step(DrawDivider, std::int16_t{165}, Brown);
    draw::text(400, 170, QStringLiteral("Add and Subtract Like Terms"),
               boldUnderlinedText(Brown, 10));
    // With 4, 2, 7, 6 and 3 this is 4a + 2b + 7 - 6a + b - 3. The next row groups it as (4a - 6a)
    // + (2b + 1b) + (7 - 3), and the last one has the coefficients -2 and 3 and the constant 4.
    draw::text(100, 195,
               whole(r[2]) + QStringLiteral("a + ") + whole(r[3]) + QStringLiteral("b + ") +
                   whole(r[4]) + QStringLiteral(" - ") + whole(r[5]) + QStringLiteral("a + b - ") +
                   whole(r[6]),
               lower);
    note(198, "Group the terms with the same variables.");
    draw::text(100, 220,
               QStringLiteral("(") + whole(r[2]) + QStringLiteral("a  - ") + whole(r[5]) +
                   QStringLiteral("a) + (") + whole(r[3]) + QStringLiteral("b + 1b) + (") +
                   whole(r[4]) + QStringLiteral(" - ") + whole(r[6]) + QStringLiteral(")"),
               lower);
    note(223, "Calculate inside the brackets.");
    // The differences can run from -7 to 7, so this row may show a zero or negative term, which
    // the remark at the foot of the page explains. The coefficient of b is always 2 to 9.
    draw::text(100, 245,
               whole(r[2] - r[5]) + QStringLiteral("a + ") + whole(r[3] + 1) +
                   QStringLiteral("b + ") + whole(r[4] - r[6]),
               lower);
    note(248, "Simplified expression.");
    draw::text(20, 295,
               QStringLiteral("Note a = 1") + SpacedTimes +
                   QStringLiteral("a. : 0a = 0 : negative values are enclosed in brackets."),
               plainText(Black));
    useCalcbox();
}

// ---- sub-topic 7 ----

namespace {

// The entered values' column, down the left of the complex equation's steps.
std::int16_t labelY(int i) {
    // The six labels stand at 30, 50, 70, 90, 110 and 130. Drawing the labels and testing for
    // collisions both use this function, so they cannot drift apart.
    return static_cast<std::int16_t>(30 + 20 * i);
}

// A side without a value is one that could not be worked. It is left off the page and, on the
// left, ignored when the column is placed.
struct ComplexRow {
    std::int16_t y;
    Text leftSide; // up to and with its " = "
    Text rightSide;
};

// The complex equation's "=" column: 300, or further right where a step's left side, set
// right-aligned at it, would run into an entered value printed beside it.
std::int16_t complexEqualsColumn(std::span<const ComplexRow> rows, const QString (&labels)[6],
                                 TextStyle style) {
    // A line of the 10-point formula font is 16 units high on this page's scale.
    constexpr int RowHeight = 16;
    int column = 300;
    for (const ComplexRow& row : rows) {
        if (!row.leftSide)
            continue;
        const int width = draw::textWidth(*row.leftSide, style);
        for (int i = 0; i < 6; ++i) {
            // Only labels whose row of 16 units overlaps the step's count. The step at 40 is 10
            // units from the labels at 30 and 50, so both can push it right. The step at 165 is 35
            // below the last label and is never held back.
            if (std::abs(labelY(i) - row.y) >= RowHeight)
                continue;
            // Labels are printed from x 20. A label 60 units wide ends at 80, so a left side of
            // 230 with the margin of 10 needs its column at 320 instead of 300. The furthest need
            // over all the steps wins, because they share one column.
            const int labelEnd = 20 + draw::textWidth(labels[i], formula(LightRed));
            column = std::max(column, labelEnd + LeftSideMargin + width);
        }
    }
    return static_cast<std::int16_t>(column);
}

} // namespace

void Algebra0::DrawComplexEquation() {
    const auto& n = values.N;
    const QString n1 = F(n[0]);
    const QString n2 = F(n[1]);
    const QString n3 = F(n[2]);
    const QString n4 = F(n[3]);
    const QString n5 = F(n[4]);
    const QString n6 = F(n[5]);
    // These two products are used both for the printed texts and for the sums below, so the later
    // rows continue from the same numbers the reader sees. The defaults make them 4 × 3 = 12
    // twice.
    const double n2n3 = algebraToSingle(double{n[1]} * n[2]);
    const double n2n4 = algebraToSingle(double{n[1]} * n[3]);
    const Text n2TimesN3 = algebra0Value(n2n3);
    const Text n2TimesN4 = algebra0Value(n2n4);
    // The coefficients of a on the left are gathered here, 12 + 16 = 28 with the defaults. Taking
    // off N6 below leaves 25, the number the last step divides by.
    const double coefficient = algebraToSingle(n2n3 + n[0]);
    const Text gathered = algebra0Value(coefficient);
    const double kValue = algebraToSingle(coefficient - n[5]);
    const Text k = algebra0Value(kValue);
    // This is what remains on the right once N2 × N4 has been taken from both sides, 23 - 12 = 11
    // with the defaults.
    const Text remainder = algebra0Value(double{n[4]} - n2n4);
    const Text answer = algebra0ComplexAnswer(
        n[1], n[3], n[4], std::isfinite(kValue) ? static_cast<float>(kValue) : 0.0f);
    const QString timesA = SpacedTimes + QStringLiteral("a");
    const TextStyle line = formula(Brown);
    // A note that quotes a number which could not be worked is dropped whole. The others go
    // through stepNote(), because the lines of this page can grow long enough to leave little room
    // on the right.
    const auto note = [](std::int16_t y, const Text& text) {
        if (text)
            stepNote(y, *text, LightBlue);
    };
    // The label texts are kept after they are drawn, because complexEqualsColumn() measures them
    // to find how far left the steps may reach.
    QString labels[6];
    const QString entered[] = {n1, n2, n3, n4, n5, n6};
    for (int i = 0; i < 6; ++i) {
        labels[i] = QStringLiteral("N%1 = ").arg(i + 1) + entered[i];
        draw::text(20, labelY(i), labels[i], formula(LightRed));
    }

    // The right side of the equation stays untouched while the left one is multiplied out and
    // gathered, so the first three rows share this text.
    const QString rightSide = n5 + QStringLiteral(" + ") + n6 + timesA;
    // All seven steps are built before any is drawn, since the column depends on the widest of
    // them. With the defaults the left sides go from 16a + 4(3a + 3) through 16a + 12a + 12 and
    // 28a + 12 to 28a, and then to 25a opposite 11.
    const std::array<ComplexRow, 7> rows{{
        {15,
         n1 + timesA + QStringLiteral(" + ") + n2 + SpacedTimes + QStringLiteral("(") + n3 +
             timesA + QStringLiteral(" + ") + n4 + QStringLiteral(") = "),
         rightSide},
        {40,
         joined({n1 + timesA + QStringLiteral(" + "), n2TimesN3, timesA + QStringLiteral(" + "),
                 n2TimesN4, QStringLiteral(" = ")}),
         rightSide},
        {65, joined({gathered, timesA + QStringLiteral(" + "), n2TimesN4, QStringLiteral(" = ")}),
         rightSide},
        {90,
         joined({gathered, timesA + QStringLiteral(" + "), n2TimesN4, QStringLiteral(" - "),
                 n2TimesN4, QStringLiteral(" = ")}),
         joined({rightSide + QStringLiteral(" - "), n2TimesN4})},
        {115, joined({gathered, timesA + QStringLiteral(" = ")}),
         joined({remainder, QStringLiteral(" + ") + n6 + timesA})},
        {140,
         joined({gathered, timesA + QStringLiteral(" - ") + n6 + timesA + QStringLiteral(" = ")}),
         joined({remainder,
                 QStringLiteral(" + ") + n6 + timesA + QStringLiteral(" - ") + n6 + timesA})},
        {165, joined({k, timesA + QStringLiteral(" = ")}), remainder},
    }};
    // The steps' "=" column: where the page sets it, or further right where a long left side
    // would reach back into the entered values beside it.
    const std::int16_t column = complexEqualsColumn(rows, labels, line);
    const auto right = static_cast<std::int16_t>(column + 5);
    // The heights and the notes run parallel to the rows by index, so a step that is added or
    // removed must be changed in all three. The first row is the equation as entered and has no
    // note, so its entries only keep the places.
    const std::int16_t noteY[] = {0, 43, 68, 92, 118, 143, 168};
    const Text notes[] = {
        QString(),
        QStringLiteral("Multiply out the brackets."),
        QStringLiteral("Add L.H.S coefficients for a."),
        joined({QStringLiteral("Subtract "), n2TimesN4, QStringLiteral(" from each side.")}),
        joined({QStringLiteral("Cancel "), n2TimesN4, QStringLiteral(" from each side.")}),
        QStringLiteral("Subtract ") + n6 + timesA + QStringLiteral(" from each side."),
        QStringLiteral("Cancel ") + n6 + timesA + QStringLiteral(" from each side."),
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Left side, right side and note must be drawn in this order, because the note places
        // itself after the text drawn last.
        textRightIf(column, rows[r].y, rows[r].leftSide, line);
        textIf(right, rows[r].y, rows[r].rightSide, line);
        if (r > 0)
            note(noteY[r], notes[r]);
    }
    // Both texts are needed, and testing them first is what allows them to be dereferenced below.
    // The left fraction ends 20 units before the column and the right one starts 10 before it.
    // With the defaults they show 25 × a over 25 and 11 over 25.
    if (k && remainder) {
        fractionEndingAt(static_cast<std::int16_t>(column - 20), 200, *k + timesA, *k, line);
        draw::fraction(static_cast<std::int16_t>(column - 10), 200, QString(), *remainder, *k,
                       line);
    }
    note(203,
         joined({QStringLiteral("Divide each side by "), k, QStringLiteral(" and cancel L.H.S.")}));
    draw::textRight(column, 235, QStringLiteral(" a = "), line);
    textIf(right, 235, answer, line);
    note(238, QStringLiteral("Best answer that will satisfy [a]."));
    const TextStyle remark = plainText(Black);
    draw::text(10, 250,
               QStringLiteral("Note ") + n1 + QStringLiteral("a is the same as ") + n1 + timesA +
                   QStringLiteral("."),
               remark);
    draw::text(10, 265,
               QStringLiteral("Using the Algebra Editor insert the complete equation and test"),
               remark);
    draw::text(10, 280,
               QStringLiteral("for TRUE or FALSE as only one value for [a] will satisfy both "
                              "sides."),
               remark);
    draw::text(10, 295,
               QStringLiteral("Number rounding may still not completely balance the "
                              "equation."),
               remark);
    useCalcbox();
}

KORVANE_WINDOW_FACTORY(Algebra0)
