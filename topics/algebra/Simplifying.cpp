// The simplifying window: its sub-topic table and the six drawings, each a table of lines. A
// line's text names the values {a}, {b}, {c} and the result {r}; the worked lines, with the
// values written in, show only while the worked values are shown.
#include "topics/algebra/Simplifying.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "topics/algebra/SimplifyingNotes.h"
#include "topics/algebra/algebra_page_text.h"
#include "topics/algebra/simplifying_calculations.h"

#include <QList>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// Draws algebraic expressions simplified step by step, in letters and beside them in the user's
// numbers. The pages are data: drawings() holds a row for each sub-topic, and drawSubTopic turns a
// row into text by filling in the placeholders. The class's six short methods only pass a row
// number, so that number, the table's order and the constructor's list have to agree. Lines with
// values written in can outgrow the page, so they go through drawWorkedLine, which shrinks or
// breaks them; the other lines are drawn as they stand.
enum class Shown { Always, Worked };

// The least room between two entries of a legend row.
constexpr int LegendGap = 20;

// The table fills this by position, so the order of the fields matters. Most rows stop after the
// colour and take the defaults, while the factorising steps add a size of 10. Holding the text as
// const char* keeps the type usable in the constexpr helpers below.
struct Line {
    std::int16_t x;
    std::int16_t y;
    const char* text; // UTF-8, with {a}, {b}, {c} and {r} for the values and the result
    std::int32_t colour;
    std::int16_t size = 8;
    bool bold = true;
    Shown shown = Shown::Always;
};

// A worked line: plain black, shown with the worked values only.
constexpr Line worked(std::int16_t x, std::int16_t y, const char* text,
                      std::int32_t colour = Black) {
    // The 8 and false stand for size and bold. Black is only the default colour: the first
    // factorising drawing passes Red.
    return {x, y, text, colour, 8, false, Shown::Worked};
}
// A note line: plain black.
constexpr Line note(std::int16_t x, std::int16_t y, const char* text) {
    // Looks like a worked line but carries Always, so it is on the page from the start and is
    // drawn without any fitting to the width.
    return {x, y, text, Black, 8, false, Shown::Always};
}

// The x is the leftmost place the entry may take; drawSubTopic moves it to the right when the
// entry before it is long.
struct LegendEntry {
    std::int16_t x;
    std::int16_t y;
    char letter; // 'a', 'b' or 'c'
};

// Two notes in one: x and y place the example values, editorX and editorY the expression for the
// equation editor.
struct Example {
    std::int16_t x;
    std::int16_t y;
    const char* values; // none: the note has no example values
    std::int16_t editorX;
    std::int16_t editorY;
    const char* expression;
};

// One whole page, filled by position like Line. The expression picks the calculation behind {r}
// and must match the steps written in lines, since nothing here compares the two.
struct Drawing {
    AlgebraExpression expression;
    // Only the lower divider varies; the upper one is at 50 on every page. The third drawing has
    // more steps and sets it at 255 instead of 230.
    std::int16_t lowerDivider;
    std::int32_t dividerColour;
    std::vector<LegendEntry> legend;
    std::int32_t legendColour;
    std::vector<Line> lines;
    // Set for the first two drawings only. The third has worked lines where the panel would stand,
    // and a note pointing back to the earlier topic instead.
    bool bracketRules;
    Example example;
};

// Built on the first call and shared from then on. Each step of a page must be worth the same as
// the one before: with a = 2 and c = 8, 8a(a + c) + 5c(a - c) is 160 - 240 = -80, and 8a² + 13ca -
// 5c² is 32 + 208 - 320 = -80.
const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> table = {
        {AlgebraExpression::RemovingBrackets1,
         230,
         LightRed,
         {{150, 15, 'a'}, {250, 15, 'c'}},
         Magenta,
         {{20, 70, "8a(a + c) + 5c(a - c)", Red},
          {20, 100, "= 8a² + 8ac + 5ca - 5c²", Blue},
          {20, 130, "= 8a² + 13ca - 5c²", Green},
          {20, 160, "= {r}", Brown},
          worked(180, 70, "= 8 × {a} × ({a} + {c}) + 5 × {c} × ({a} - {c})"),
          worked(180, 100, "= 8 × {a} × {a} + 8 × {a} × {c} + 5 × {c} × {a} - 5 × {c} × {c}"),
          worked(180, 130, "= 8 × {a} × {a} + 13 × {c} × {a} - 5 × {c} × {c}"),
          note(20, 245, "Following the rules for indices and distributive law."),
          note(20, 260, "Multiply out the brackets.")},
         true,
         {490, 235, "a = 2 : c = 8", 490, 275, "8 × a × (a + c) + 5 × c × (a - c)"}},
        {AlgebraExpression::RemovingBrackets2,
         230,
         Blue,
         {{150, 15, 'a'}, {250, 15, 'b'}},
         LightBlue,
         {{20, 70, "7b(a - b) - 4a(b - a)", Red},
          worked(180, 70, "= 7 × {b} × ({a} - {b}) - 4 × {a} × ({b} - {a})"),
          {20, 100, "= 7ba - 7b² - 4ab + 4a²", Blue},
          worked(180, 100, "= 7 × {b} × {a} - 7 × {b} × {b} - 4 × {a} × {b} + 4 × {a} × {a}"),
          {20, 130, "= 3ab - 7b² + 4a²", Green},
          worked(180, 130, "= 3 × {a} × {b} - 7 × {b} × {b} + 4 × {a} × {a}"),
          {20, 160, "= {r}", Black},
          note(20, 245, "Following the rules for indices and distributive law."),
          note(20, 260, "Multiply out the brackets.")},
         true,
         {490, 235, nullptr, 490, 275, "7 × b × (a - b) - 4 × a × (b - a)"}},
        {AlgebraExpression::RemovingBrackets3,
         255,
         Magenta,
         {{150, 15, 'c'}},
         LightBlue,
         {{20, 70, "(3c + 3) × (4c - 2)", Red},
          worked(230, 70, "= (3 × {c} + 3) × (4 × {c} - 2)"),
          {20, 100, "= (3c × 4c) - (3c × 2) + (4c × 3) - (3 × 2)", Blue},
          worked(180, 120, "= (3 × {c} × 4 × {c}) - (3 × {c} × 2) + (4 × {c} × 3) - (3 × 2)"),
          {20, 145, "= 12c² - (3c × 2) + (4c × 3) - 6", Green},
          worked(245, 145, "= 12 × {c} × {c} - (3 × {c} × 2) + (4 × {c} × 3) - 6"),
          {20, 175, "= 12c² - 6c + 12c - 6", Magenta},
          worked(245, 175, "= 12 × {c} × {c} - 6 × {c} + 12 × {c} - 6"),
          {20, 200, "= 12c² + 6c - 6", LightRed},
          worked(245, 200, "= 12 × {c} × {c} + 6 × {c} - 6"),
          {20, 230, "= {r}", Brown},
          note(20, 265, "Following the rules for indices and distributive law."),
          note(20, 280, "Multiply out the brackets."),
          note(250, 240, "See previous topic 'rules for removing brackets'")},
         false,
         {430, 275, "c = 6", 530, 275, "(3 × c + 3) × (4 × c - 2)"}},
        {AlgebraExpression::Factorising1,
         230,
         LightCyan,
         {{150, 10, 'a'}, {250, 10, 'b'}},
         Brown,
         {{150, 70, "5a - 5b", Green, 10},
          worked(270, 70, "= (5 × {a}) - (5 × {b})", Red),
          {150, 100, "= 5 × (a - b)", Magenta, 10},
          worked(270, 100, "= 5 × ({a} - {b})", Red),
          {150, 130, "= {r}", LightRed, 10},
          note(20, 245, "Factorising is the opposite of removing brackets.")},
         false,
         {490, 235, "a = 3 : b = 2", 490, 275, "5 × a - 5 × b"}},
        {AlgebraExpression::Factorising2,
         230,
         LightBlue,
         {{150, 15, 'a'}, {250, 15, 'b'}},
         Red,
         {{150, 70, "3a + 9b", Blue, 10},
          worked(250, 70, "= 3 × {a} + 9 × {b}"),
          {150, 100, "= 3(a + 3b)", Brown, 10},
          worked(250, 100, "= 3 × ({a} + 3 × {b})"),
          worked(250, 115, "3 is a factor of both 3 and 9.", LightRed),
          {150, 130, "= {r}", LightBlue, 10},
          note(20, 245, "Factorising is the opposite of removing brackets.")},
         false,
         {490, 235, "a = 7 : b = 3", 490, 275, "3 × a + 9 × b"}},
        {AlgebraExpression::Factorising3,
         230,
         ButtonFace,
         {{150, 15, 'a'}, {250, 15, 'b'}, {350, 15, 'c'}},
         Blue,
         {{150, 70, "2a + 4b - 8c", LightRed, 10},
          worked(300, 70, "= 2 × {a} + 4 × {b} - 8 × {c}"),
          {150, 100, "= 2(a + 2b - 4c)", LightRed, 10},
          worked(300, 100, "= 2 × ({a} + 2 × {b} - 4 × {c})"),
          worked(300, 115, "2 is a factor of 2, 4 and 8.", Magenta),
          {150, 130, "= {r}", LightBlue, 10},
          note(20, 245, "Factorising is the opposite of removing brackets.")},
         false,
         {490, 235, "a = 23 : b = 31 : c = -19", 490, 275, "2 × a + 4 × b - 8 × c"}},
    };
    return table;
}

// The rules panel of removing brackets.
void drawBracketRules() {
    draw::text(320, 160, QStringLiteral("Rules for removing brackets."), boldUnderlinedText(Black));
    const QStringList lines = {QStringLiteral("A minus sign in front of an open"),
                               QStringLiteral("bracket reverses the signs between"),
                               QStringLiteral("the brackets when they are removed.")};
    // The last rule is the one that catches people out: 10 - (5 - 2) is 10 - 5 + 2 = 7.
    const QStringList rules = {
        QStringLiteral("a + (b + c) = a + b + c"), QStringLiteral("a + (b - c) = a + b - c"),
        QStringLiteral("a - (b + c) = a - b - c"), QStringLiteral("a - (b - c) = a - b + c")};
    // The text runs down 175, 190 and 205 on the left and the rules 160 to 205 on the right, so
    // both columns end on the same row.
    for (int k = 0; k < lines.size(); ++k)
        draw::text(320, static_cast<std::int16_t>(175 + 15 * k), lines[k], plainText(Black));
    for (int k = 0; k < rules.size(); ++k)
        draw::text(550, static_cast<std::int16_t>(160 + 15 * k), rules[k], plainText(Black));
}

// The smallest size a worked line is set in to fit the picture's width.
constexpr std::int16_t SmallestWorkedSize = 6;
// The room kept between a worked line's end and the picture's right edge.
constexpr int RightMargin = 5;

// Where a worked line may break in two: before the " + " or " - " outside any bracket that
// leaves its two parts most nearly equal; none when it has no such place.
std::optional<qsizetype> middleBreak(const QString& text) {
    // Index of the space before the chosen sign; it stays empty until a place is found.
    std::optional<qsizetype> best;
    int depth = 0;
    // Stopping two short of the end keeps the looks at i + 1 and i + 2 inside the text. The size
    // is signed, so a text of under three characters simply skips the loop.
    for (qsizetype i = 0; i + 2 < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'(')
            ++depth;
        else if (ch == u')')
            --depth;
        const bool sign = text.at(i + 1) == u'+' || text.at(i + 1) == u'-';
        // A sign counts only with a space on both sides. The minus of a negative value, as in ×
        // -5, and the sign inside an exponent have none after them, so a number is never cut
        // apart.
        if (depth != 0 || ch != u' ' || !sign || text.at(i + 2) != u' ')
            continue;
        // Twice the distance from the middle, which avoids halves. In "= 12 × 6 × 6 + 6 × 6 - 6",
        // 24 characters long, the plus gives |24 - 24| = 0 and the minus |24 - 40| = 16, so it
        // breaks before the plus. On a tie the earlier place stays.
        if (!best || std::abs(text.size() - 2 * i) < std::abs(text.size() - 2 * *best))
            best = i;
    }
    // Empty for a line such as "= 5 × (3 - 2)", whose only sign is inside a bracket.
    return best;
}

// A worked line with the values written in: a long value (a fraction typed with many
// figures, a number in exponent form) makes it longer than the room right of its step. It is
// then set a size smaller, or broken in two before a term, the second part on a row of its own
// just below, under the first's "=" (at full size, then a size smaller), and only then set in
// the smallest size, on one row or two.
void drawWorkedLine(std::int16_t x, std::int16_t y, const QString& text, TextStyle style) {
    // The width left for a row that starts at x.
    const int room = draw::rightEdge() - RightMargin - x;
    const std::optional<qsizetype> at = middleBreak(text);
    // The break falls on the space, which goes to neither part: the first ends with its last term
    // and the second starts with the sign.
    const QString first = at ? text.left(*at) : text;
    const QString second = at ? text.mid(*at + 1) : QString();
    const auto sized = [&](int smaller) {
        return TextStyle{style.colour, static_cast<std::int16_t>(style.size - smaller), style.bold,
                         false};
    };
    // The second row is set in by the width of "= ", measured in the size being tried, so it
    // starts level with the first term after the equals sign.
    const auto indent = [](TextStyle fitted) {
        return draw::textWidth(QStringLiteral("= "), fitted);
    };
    const auto oneRowFits = [&](TextStyle fitted) { return draw::textWidth(text, fitted) <= room; };
    // False when the line has no break. The second row has less room than the first, because its
    // indent counts too.
    const auto twoRowsFit = [&](TextStyle fitted) {
        return at && draw::textWidth(first, fitted) <= room &&
               indent(fitted) + draw::textWidth(second, fitted) <= room;
    };
    // Call this only when there is a break; otherwise the second row would be empty. At size 8
    // that row is 8 + 3 = 11 units lower.
    const auto drawTwoRows = [&](TextStyle fitted) {
        draw::text(x, y, first, fitted);
        // A text height lower: the worked steps lie 20 and more apart.
        draw::text(static_cast<std::int16_t>(x + indent(fitted)),
                   static_cast<std::int16_t>(y + fitted.size + 3), second, fitted);
    };
    // Comes out as size 6 whatever size the line has: for 8, sized(2) gives 6.
    const TextStyle smallest = sized(style.size - SmallestWorkedSize);
    // The order of the tries is the order of preference: one row at 8, one row at 7, two rows at
    // 8, two rows at 7. The first that fits is drawn and ends the method.
    for (const TextStyle fitted : {style, sized(1)}) {
        if (oneRowFits(fitted)) {
            draw::text(x, y, text, fitted);
            return;
        }
    }
    for (const TextStyle fitted : {style, sized(1)}) {
        if (twoRowsFit(fitted)) {
            drawTwoRows(fitted);
            return;
        }
    }
    // The last resort is drawn in any case. Two rows are no longer measured here, and a line
    // without a break stays on one row even if it is too long.
    if (oneRowFits(smallest) || !at)
        draw::text(x, y, text, smallest);
    else
        drawTwoRows(smallest);
}

} // namespace

Simplifying::Simplifying()
    : AlgebraTopicWindow(
          {.name = formName(), .title = QStringLiteral("SIMPLIFYING"), .formNumber = FormNumber}) {
    // One pair for each letter, used again in every sub-topic with that letter, so a value entered
    // for a in one expression carries over to the others.
    const ValuePair a = letterVariable('a', values.VariableA);
    const ValuePair b = letterVariable('b', values.VariableB);
    const ValuePair c = letterVariable('c', values.VariableC);
    const TriggerButtons editor{.shown = {true, false, false},
                                .captions = {QStringLiteral("Equation Editor")}};
    // The order here is that of drawings(). Each row offers just the letters its expression uses,
    // and the expression appears both in the heading and in the table's first line, so change the
    // two together.
    setSubTopics({
        {.heading = QStringLiteral("Removing Brackets 8a(a + c) + 5c(a - c)"),
         .draw = procedure(&Simplifying::RemovingBrackets1),
         .values = {a, c},
         .triggers = editor,
         .notes = SimplifyingNotes::RemovingBrackets},
        {.heading = QStringLiteral("Removing Brackets 7b(a - b) - 4a(b - a)"),
         .draw = procedure(&Simplifying::RemovingBrackets2),
         .values = {a, b},
         .triggers = editor,
         .notes = SimplifyingNotes::RemovingBrackets},
        {.heading = QStringLiteral("Removing Brackets (3c + 3) × (4c - 2)"),
         .draw = procedure(&Simplifying::RemovingBrackets3),
         .values = {c},
         .triggers = editor,
         .notes = SimplifyingNotes::RemovingBrackets},
        {.heading = QStringLiteral("Factorising 5a - 5b"),
         .draw = procedure(&Simplifying::Factorising1),
         .values = {a, b},
         .triggers = editor,
         .notes = SimplifyingNotes::Factorising},
        {.heading = QStringLiteral("Factorising 3a + 9b"),
         .draw = procedure(&Simplifying::Factorising2),
         .values = {a, b},
         .triggers = editor,
         .notes = SimplifyingNotes::Factorising},
        {.heading = QStringLiteral("Factorising 2a + 4b - 8c"),
         .draw = procedure(&Simplifying::Factorising3),
         .values = {a, b, c},
         .triggers = editor,
         .notes = SimplifyingNotes::Factorising},
    });
}

// This and the five methods after it differ only in the row number they pass. They exist as
// separate methods because each sub-topic names its own draw procedure.
void Simplifying::RemovingBrackets1() {
    drawSubTopic(0);
}
void Simplifying::RemovingBrackets2() {
    drawSubTopic(1);
}
void Simplifying::RemovingBrackets3() {
    drawSubTopic(2);
}
void Simplifying::Factorising1() {
    drawSubTopic(3);
}
void Simplifying::Factorising2() {
    drawSubTopic(4);
}
void Simplifying::Factorising3() {
    drawSubTopic(5);
}

// Draws a page from its table row: dividers, legend, lines, the rules panel if wanted, then the
// two example notes. The values are read again on each call, so a redraw shows the current ones.
void Simplifying::drawSubTopic(int subTopic) const {
    // The index is not checked, so it must be from 0 to 5.
    const Drawing& drawing = drawings()[static_cast<std::size_t>(subTopic)];
    const QString a = FormatDecimalKeepingFigures(values.VariableA, -1);
    const QString b = FormatDecimalKeepingFigures(values.VariableB, -1);
    const QString c = FormatDecimalKeepingFigures(values.VariableC, -1);
    // Needed on every drawing, not just with the worked values, because the line with {r} is
    // always shown. For 5a - 5b with a = 3 and b = 2 it stands for 5.
    const QString result = algebraSimplifiedResult(drawing.expression, values.VariableA,
                                                   values.VariableB, values.VariableC);
    const bool shown = workedValuesShown();

    draw::step(DrawDivider, std::int16_t{50}, drawing.dividerColour);
    draw::step(DrawDivider, drawing.lowerDivider, drawing.dividerColour);
    // A long value pushes the entries after it along the row, so none is written over it.
    const TextStyle legendStyle = boldText(drawing.legendColour, 10);
    // Starts at 0 so that the first entry keeps its own x: the larger of 150 and 0 + 20 is 150.
    int legendEnd = 0;
    for (const LegendEntry& entry : drawing.legend) {
        const QString& value = entry.letter == 'a' ? a : entry.letter == 'b' ? b : c;
        const QString text = QLatin1Char(entry.letter) + QStringLiteral(" = ") + value;
        // If a starts at 150 and ends at 270, b moves from 250 to 290. A c set at 350 then stays
        // there as long as b ends at 330 or before.
        const auto x = static_cast<std::int16_t>(std::max<int>(entry.x, legendEnd + LegendGap));
        draw::text(x, entry.y, text, legendStyle);
        // Measured in the style the entry was drawn in. One running end is enough because the
        // entries of a page share a single row.
        legendEnd = x + draw::textWidth(text, legendStyle);
    }
    for (const Line& line : drawing.lines) {
        if (line.shown == Shown::Worked && !shown)
            continue;
        // The table's texts hold × and ², which take more than one byte in UTF-8; reading them as
        // Latin-1 would garble them.
        QString text = QString::fromUtf8(line.text);
        // Each replace changes every occurrence and does nothing where the placeholder is absent,
        // so one chain serves all lines. With a = 3 and b = 2, "= 5 × ({a} - {b})" becomes "= 5 ×
        // (3 - 2)".
        text.replace(QLatin1String("{r}"), result)
            .replace(QLatin1String("{a}"), a)
            .replace(QLatin1String("{b}"), b)
            .replace(QLatin1String("{c}"), c);
        const TextStyle style{line.colour, line.size, line.bold, false};
        // Only lines with the user's numbers can grow beyond the width they were laid out for, so
        // only they are fitted.
        if (line.shown == Shown::Worked)
            drawWorkedLine(line.x, line.y, text, style);
        else
            draw::text(line.x, line.y, text, style);
    }
    if (drawing.bracketRules)
        draw::step(drawBracketRules);
    const Example& example = drawing.example;
    draw::text(example.x, example.y, QStringLiteral("Example."), underlinedText(Grey));
    // The second drawing has no example values; its heading is drawn and the row below left empty.
    if (example.values != nullptr)
        draw::text(example.x, static_cast<std::int16_t>(example.y + 20),
                   QString::fromUtf8(example.values), plainText(Grey));
    // The expression is written for typing in, with each multiplication spelled out: 5 × a - 5 × b
    // where the page shows 5a - 5b.
    drawExampleNote(example.editorX, example.editorY, QStringLiteral("Equation Editor."),
                    {QString::fromUtf8(example.expression)});
}

KORVANE_WINDOW_FACTORY(Simplifying)
