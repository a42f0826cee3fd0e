// The ratio topic window: its sub-topic table and the two drawings.
#include "topics/arithmetic/Ratio.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/arithmetic/RatioNotes.h"
#include "topics/arithmetic/ratio_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// A number of parts, "1 part" for one.
QString partsText(const QString& number, float value) {
    return number + (value == 1 ? QStringLiteral(" part") : QStringLiteral(" parts"));
}

ValuePair partPair(const QString& caption, float& variable) {
    return {.caption = caption,
            .quantity = Quantity::PositiveIntegerNumber,
            .variable = variable,
            .format = [](float v) { return FormatDecimalKeepingFigures(v, -1); },
            .magnitude = true};
}

// The grey example block at x 520: its underlined headings and lines, 20 apart from y.
void drawExample(std::int16_t y, const QStringList& lines) {
    for (const QString& line : lines) {
        const bool heading =
            line == QStringLiteral("Example.") || line == QStringLiteral("Equation Editor.");
        draw::text(520, y, line, heading ? underlinedText(Grey) : plainText(Grey));
        y = static_cast<std::int16_t>(y + 20);
    }
}

} // namespace

Ratio::Ratio()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("RATIO"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .xOffset = 0}) {
    setSubTopics({
        {.heading = QStringLiteral("Ratio."),
         .draw = procedure(&Ratio::DrawRatioBar),
         .values = {partPair(QStringLiteral("Value a"), values.PartA),
                    partPair(QStringLiteral("Value b"), values.PartB),
                    partPair(QStringLiteral("Value c"), values.PartC)},
         .notes = RatioNotes::RatioBar},
        {.heading = QStringLiteral("Proportional Parts Quantity Division."),
         .draw = procedure(&Ratio::DrawProportionalParts),
         .values = {partPair(QStringLiteral("Quantity"), values.TotalQuantity),
                    partPair(QStringLiteral("Value a"), values.PartA),
                    partPair(QStringLiteral("Value b"), values.PartB),
                    partPair(QStringLiteral("Value c"), values.PartC)},
         .notes = RatioNotes::ProportionalParts,
         .calcboxHeight = 167},
    });
}

void Ratio::SelectButton_Click(int index) {
    const QString keptType = InputType;
    TopicWindow::SelectButton_Click(index);
    InputType = keptType;
}

void Ratio::DrawRatioBar() {
    const float parts[3] = {values.PartA, values.PartB, values.PartC};
    const std::int32_t colours[3] = {LightRed, LightMagenta, Green};
    const QString names[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int k = 0; k < 3; ++k)
        draw::text(40, static_cast<std::int16_t>(180 + 20 * k),
                   QStringLiteral("Part ") + names[k] + QStringLiteral(". = ") +
                       plainDecimal(parts[k]),
                   boldText(colours[k], 10));
    const RatioBar bar = ratioBar(parts[0], parts[1], parts[2]);
    draw::text(250, 15, QStringLiteral("a + b + c = ") + partsText(valueText(bar.parts), bar.parts),
               boldText(Grey, 10));

    // The bar, and each part's length marked above it; the whole below it. A part of no
    // length has neither a box nor an arrow, and without parts there is no bar to measure.
    float x = bar.left;
    for (int k = 0; k < 3; ++k) {
        if (bar.lengths[k] > 0)
            draw::line(0, x, 100, 0, bar.lengths[k], 30, colours[k], QStringLiteral("BFS"));
        x += bar.lengths[k];
    }
    const QString wholeLabel = (bar.parts < 0 ? QString() : QStringLiteral(" ")) +
                               partsText(vb::CStr(bar.parts), bar.parts);
    if (bar.parts > 0)
        draw::step(DrawHorizontalLabelArrow, bar.left, 147.0f, std::int16_t{310}, Black, wholeLabel,
                   std::int16_t{-1}, std::int16_t{-1});
    // A part dwarfed by another (under a unit of the bar) shows no length: an arrow there
    // would set its label on its neighbour's.
    x = bar.left;
    for (int k = 0; k < 3; ++k) {
        if (bar.lengths[k] >= 1)
            vb::skipOnError([&] {
                DrawHorizontalLabelArrow(x, 80, vb::CInt(bar.lengths[k] / 2 - 1), colours[k],
                                         partsText(plainDecimal(parts[k]), parts[k]), -1, -1);
            });
        x += bar.lengths[k];
    }
    draw::text(200, 180,
               QStringLiteral("Ratio ") + plainDecimal(parts[0]) + QStringLiteral(" : ") +
                   plainDecimal(parts[1]) + QStringLiteral(" : ") + plainDecimal(parts[2]),
               boldText(Blue, 10));

    const TextStyle rule = boldText(Brown, 10);
    draw::text(20, 260, QStringLiteral("To find ratio between individual parts. a : b : c"), rule);
    const QString whole = QStringLiteral("a + b + c");
    draw::fraction(20, 285, {}, names[0], whole, rule, draw::Equals::Hidden);
    for (int k = 1; k < 3; ++k) {
        draw::text(draw::afterLast(15), 285, QStringLiteral("+"), rule);
        draw::fraction(draw::afterLast(10), 285, {}, names[k], whole, rule, draw::Equals::Hidden);
    }
    drawExample(190, {QStringLiteral("Example."), QStringLiteral("a = 55 : b = 63 : c = 25"),
                      QStringLiteral("Equation Editor."), QStringLiteral("d = a + b + c"),
                      QStringLiteral("whole = a/d + b/d + c/d")});

    // Each part as a fraction of the whole; together they make 1.
    useCalcbox();
    const TextStyle line = plainText(LightBlue);
    const QString partsText = valueText(bar.parts);
    draw::fraction(10, 20, {}, plainDecimal(parts[0]), partsText, line, draw::Equals::Hidden);
    for (int k = 1; k < 3; ++k) {
        draw::text(draw::afterLast(5), 20, QStringLiteral("+"), line);
        draw::fraction(draw::afterLast(1), 20, {}, plainDecimal(parts[k]), partsText, line,
                       draw::Equals::Hidden);
    }
    // With no parts at all there is no whole to take fractions of.
    draw::text(draw::afterLast(5), 20,
               bar.parts == 0 ? QStringLiteral(" = ") + vb::UndefinedText : QStringLiteral(" = 1"),
               line);
}

void Ratio::DrawProportionalParts() {
    const float quantity = values.TotalQuantity;
    const float parts[3] = {values.PartA, values.PartB, values.PartC};
    const std::int32_t colours[3] = {LightRed, Green, Magenta};
    const QString names[3] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    draw::text(30, 25, QStringLiteral("Quantity. = ") + plainDecimal(quantity),
               boldText(LightBlue, 10));
    for (int k = 0; k < 3; ++k)
        draw::text(30, static_cast<std::int16_t>(45 + 20 * k),
                   names[k] + QStringLiteral(". = ") + partsText(plainDecimal(parts[k]), parts[k]),
                   boldText(colours[k], 10));
    const RatioShares shares = ratioShares(quantity, parts[0], parts[1], parts[2]);

    // The shares as columns standing on y 190, 200 units high together; where one share is
    // nearly the whole quantity, all are lowered so that its column ends below the top.
    float tallest = 0;
    for (const float height : shares.heights)
        tallest = std::max(tallest, std::fabs(height));
    const float fit = tallest > 170 ? 170 / tallest : 1;
    // A label still too wide for its column pushes the labels after it down a row (under the
    // columns' foot), each row taking a label only where it clears the one before.
    constexpr std::int16_t LabelRows[3] = {175, 195, 210};
    double rowEnds[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        draw::line(0, static_cast<float>(245 + 55 * k), 190, 0, 50, -shares.heights[k] * fit,
                   colours[k], QStringLiteral("BFS"));
        // A label wider than its column is set smaller, so that it keeps off its neighbour's.
        const QString label = partsText(plainDecimal(parts[k]), parts[k]);
        TextStyle style = plainText(LightCyan);
        while (style.size > 6 && RichTextWidth(label, style.size, 0) > 52)
            --style.size;
        const auto x = static_cast<std::int16_t>(250 + 55 * k);
        // One still wider than its column's inside, even set small, starts under the foot.
        int row = RichTextWidth(label, style.size, 0) > 43 ? 1 : 0;
        while (row < 2 && x < rowEnds[row] + 4)
            ++row;
        rowEnds[row] = x + draw::textWidth(label, style);
        draw::text(x, LabelRows[row], label, style);
    }

    const TextStyle rule = boldText(Red);
    draw::text(20, 240, QStringLiteral("To divide a quantity into given ratios."), rule);
    draw::text(20, 260, QStringLiteral("Total number of parts = a + b + c"), rule);
    const QString quantityWord = QStringLiteral("Quantity");
    const QString totalParts = QStringLiteral("Total parts");
    draw::fraction(20, 290, names[0], quantityWord, totalParts, rule);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" × a"), rule);
    draw::fraction(draw::afterLast(20), 290, names[1], quantityWord, totalParts, rule);
    draw::text(draw::afterLast(8), 290, QStringLiteral(" × b"), rule);
    draw::fraction(draw::afterLast(20), 290, names[2], quantityWord, totalParts, rule);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" × c"), boldText(Red, 10));
    drawExample(110,
                {QStringLiteral("Example."), QStringLiteral("x = 125 : a = 6 : b = 12 : c = 8"),
                 QStringLiteral("Equation Editor."), QStringLiteral("d = a + b + c"),
                 QStringLiteral("y = x/d"), QStringLiteral("total = y × a + y × b + y × c")});

    useCalcbox();
    const TextStyle line = plainText(LightBlue);
    for (int k = 0; k < 3; ++k) {
        const auto y = static_cast<std::int16_t>(20 + 30 * k);
        draw::fraction(10, y, names[k] + QStringLiteral(".)"), valueText(quantity),
                       plainDecimal(shares.parts), line, draw::Equals::Hidden);
        draw::text(draw::afterLast(10), y,
                   QStringLiteral(" × ") + plainDecimal(parts[k]) + QStringLiteral(" = ") +
                       (shares.parts == 0 ? vb::UndefinedText : plainDecimal(shares.shares[k])),
                   line);
    }
    // No parts: the quantity cannot be shared, and the sum stops at the shares.
    if (shares.parts == 0)
        return;
    draw::text(10, 110,
               QStringLiteral("Total Quantity = ") + plainDecimal(shares.shares[0]) +
                   QStringLiteral(" + ") + plainDecimal(shares.shares[1]) + QStringLiteral(" + ") +
                   plainDecimal(shares.shares[2]) + QStringLiteral(" = ") + plainDecimal(quantity),
               line);
}

KORVANE_WINDOW_FACTORY(Ratio)
