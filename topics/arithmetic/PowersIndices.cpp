// The powers and indices topic window: its sub-topic table, the switch between bases and
// indices, and the five drawings.
#include "topics/arithmetic/PowersIndices.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"
#include "topics/arithmetic/PowersIndicesNotes.h"
#include "topics/arithmetic/divider_lines.h"
#include "topics/arithmetic/drawn_field.h"
#include "topics/arithmetic/power_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

ValuePair basePair(const QString& caption, float& variable, bool magnitude) {
    return {.caption = caption,
            .quantity = Quantity::PositiveDecimalNumber,
            .variable = variable,
            .format = plainKeepingFigures,
            .magnitude = magnitude};
}

ValuePair indexPair(const QString& caption, std::int16_t& variable) {
    return {.caption = caption,
            .quantity = Quantity::IntegerNumber,
            .variable = variable,
            .format = plainKeepingFigures,
            .limit = InputLimit{9, -1}};
}

// A text beside the last one, `gap` after it: a raised index sits a little higher and smaller.
void textAfter(double gap, std::int16_t y, const QString& text, TextStyle style) {
    draw::text(draw::afterLast(gap), y, text, style);
}

// The factors of `product` (joined by " × ") in rows no wider than `room`, each row after
// the first beginning with its "×".
QStringList productRows(const QString& product, double room, TextStyle style) {
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    const QStringList factors = product.split(times);
    QStringList rows{QStringLiteral(" = ") + factors.first()};
    for (qsizetype k = 1; k < factors.size(); ++k) {
        const QString longer = rows.last() + times + factors[k];
        if (RichTextWidth(longer, style.size, style.bold ? 1 : 0) <= room)
            rows.last() = longer;
        else
            rows.append(Times + QStringLiteral(" ") + factors[k]);
    }
    return rows;
}

// The expanded product from (x, y) on. A long one breaks into rows that stay on the picture;
// more than two rows are set smaller so that they keep above the rules below. Returns the y
// of the last row.
std::int16_t wrappedProduct(std::int16_t x, std::int16_t y, const QString& product,
                            std::int32_t colour) {
    const double room = TargetPicture().ScaleWidth() - PictureX(x) - 5;
    TextStyle style = boldText(colour, 10);
    std::int16_t rowHeight = 20;
    QStringList rows = productRows(product, room, style);
    if (rows.size() > 2) {
        style = boldText(colour, 8);
        rowHeight = 15;
        rows = productRows(product, room, style);
    }
    for (qsizetype k = 0; k < rows.size(); ++k)
        draw::text(x, static_cast<std::int16_t>(y + rowHeight * k), rows[k], style);
    return static_cast<std::int16_t>(y + rowHeight * (rows.size() - 1));
}

// "Original form." and the three powers as typed, beside the sum of indices, then `ending`
// (" = undefined" where they have no value, else nothing). A long base puts the powers on the
// row below, as far right as they still end on the picture.
void drawOriginalForm(const QString& operation, const QString& baseText,
                      const QString (&indexTexts)[3], const QString& ending) {
    const TextStyle baseStyle = boldText(Grey, 10);
    const TextStyle indexStyle = plainText(Grey);
    const QString operationAndBase = operation + QStringLiteral(" ") + baseText;
    double width =
        draw::textWidth(baseText, baseStyle) + 1 + draw::textWidth(indexTexts[0], indexStyle);
    for (int k = 1; k < 3; ++k)
        width += 5 + draw::textWidth(operationAndBase, baseStyle) + 1 +
                 draw::textWidth(indexTexts[k], indexStyle);
    if (!ending.isEmpty())
        width += 5 + draw::textWidth(ending, baseStyle);

    constexpr std::int16_t labelX = 350;
    draw::text(labelX, 80, QStringLiteral("Original form."), plainText(Grey));
    std::int16_t y = 80;
    if (draw::afterLast(10) + width > draw::rightEdge() - 5) {
        y = 100;
        const auto x =
            static_cast<std::int16_t>(std::min<double>(labelX, draw::rightEdge() - 5 - width));
        draw::text(x, y, baseText, baseStyle);
    } else
        textAfter(10, y, baseText, baseStyle);
    textAfter(1, static_cast<std::int16_t>(y - 2), indexTexts[0], indexStyle);
    for (int k = 1; k < 3; ++k) {
        textAfter(5, y, operationAndBase, baseStyle);
        textAfter(1, static_cast<std::int16_t>(y - 2), indexTexts[k], indexStyle);
    }
    if (!ending.isEmpty())
        textAfter(5, y, ending, baseStyle);
}

void squareRoot(std::int16_t x, std::int16_t y, std::int16_t size, std::int32_t colour,
                const QString& term, bool bold) {
    draw::step(PrintSquareRoot, x, y, size, QString(), colour, std::int16_t{-1}, term,
               static_cast<std::int16_t>(bold ? -1 : 0));
}

// The grey example block at x, its lines 20 apart from y; headings underlined.
void drawExample(std::int16_t x, std::int16_t y, const QString& values, const QString& typed) {
    draw::text(x, y, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(x, static_cast<std::int16_t>(y + 20), values, plainText(Grey));
    draw::text(x, static_cast<std::int16_t>(y + 40), QStringLiteral("Equation Editor."),
               underlinedText(Grey));
    draw::text(x, static_cast<std::int16_t>(y + 60), typed, plainText(Grey));
}

} // namespace

PowersIndices::PowersIndices()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("POWERS AND INDICES"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    setSubTopics(subTopicRows());
}

std::vector<SubTopicRow> PowersIndices::subTopicRows() {
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    // The second button names the set a click switches to.
    const TriggerButtons switchButtons{
        .shown = {true, true, false},
        .captions = {QStringLiteral("Equation Editor"), ShowBaseValues
                                                            ? QStringLiteral("Index Values")
                                                            : QStringLiteral("Base Values")}};
    const ValuePair baseNumber = basePair(QStringLiteral("Base Number"), values.BaseNumber, true);
    const std::vector<ValuePair> threeIndices{baseNumber,
                                              indexPair(QStringLiteral("Index i1"), values.Index1),
                                              indexPair(QStringLiteral("Index i2"), values.Index2),
                                              indexPair(QStringLiteral("Index i3"), values.Index3)};
    const std::vector<ValuePair> fourNumbers =
        ShowBaseValues
            ? std::vector<ValuePair>{basePair(QStringLiteral("Base n1"), values.BaseN1, false),
                                     basePair(QStringLiteral("Base n2"), values.BaseN2, false),
                                     basePair(QStringLiteral("Base n3"), values.BaseN3, false),
                                     basePair(QStringLiteral("Base n4"), values.BaseN4, false)}
            : std::vector<ValuePair>{indexPair(QStringLiteral("Index i1"), values.Index1),
                                     indexPair(QStringLiteral("Index i2"), values.Index2),
                                     indexPair(QStringLiteral("Index i3"), values.Index3),
                                     indexPair(QStringLiteral("Index i4"), values.Index4)};
    return {
        {.heading = QStringLiteral("Powers of a Number"),
         .draw = procedure(&PowersIndices::DrawPowers),
         .values = {baseNumber, indexPair(QStringLiteral("Index"), values.Index1)},
         .triggers = editorButton,
         .notes = PowersIndicesNotes::Powers},
        {.heading = QStringLiteral("Fractional Indices."),
         .draw = procedure(&PowersIndices::DrawFractionalIndex),
         .values = {basePair(QStringLiteral("Base"), values.BaseNumber, true),
                    {.caption = QStringLiteral("Index 1/i"),
                     .quantity = Quantity::PositiveIntegerNumber,
                     .variable = values.Index1,
                     .format = [](float v) { return FormatDecimal(std::fabs(v), -1); },
                     .limit = InputLimit{9, -1},
                     .above = 0}}, // the root's index is a denominator: 1/0 is no index
         .triggers = editorButton,
         .notes = PowersIndicesNotes::FractionalIndex},
        {.heading = QStringLiteral("Multiplying Numbers with Indices."),
         .draw = procedure(&PowersIndices::DrawIndexMultiplication),
         .values = threeIndices,
         .triggers = editorButton,
         .notes = PowersIndicesNotes::IndexMultiplication},
        {.heading = QStringLiteral("Dividing Numbers with Indices."),
         .draw = procedure(&PowersIndices::DrawIndexDivision),
         .values = threeIndices,
         .triggers = editorButton,
         .notes = PowersIndicesNotes::IndexDivision},
        {.heading = QStringLiteral("Multiplying and Dividing Standard Form or Index (SI) Numbers."),
         .draw = procedure(&PowersIndices::DrawStandardFormProducts),
         .values = fourNumbers,
         .triggers = switchButtons,
         .notes = PowersIndicesNotes::StandardFormProducts},
    };
}

void PowersIndices::Trigger_Click(int index) {
    CurrentForm = this;
    if (index != 1) {
        EquationEditorWindow::Trigger_Click(index);
        return;
    }
    // The buttons switch to the other set, all values back at their defaults.
    ShowBaseValues = !ShowBaseValues;
    setSubTopics(subTopicRows());
    Proc_1();
}

// ---- Powers and fractional indices ----

void PowersIndices::DrawPowers() {
    const float base = values.BaseNumber;
    const std::int16_t index = values.Index1;
    drawDividers(60, 240, ButtonFace);
    const QString baseText = plainKeepingFigures(base);
    writeDrawnField(InputLabel[0], baseText);
    const QString indexText = plainDecimal(index);
    draw::text(320, 20, QStringLiteral("Base number = ") + baseText, boldText(LightRed, 10));
    draw::text(100, 70, QStringLiteral("n = ") + baseText, boldText(LightRed, 10));
    const std::int16_t raisedX = draw::afterLast();
    draw::text(320, 40, QStringLiteral("Index = ") + indexText, boldText(LightBlue, 10));
    draw::text(raisedX, 66, indexText, boldText(LightBlue));

    const QString product = powersExpandedProduct(baseText, index);
    if (index < 0 && base == 0) {
        // 0 to a negative index is 1 over 0: the working says so on its first row and stops.
        draw::fraction(draw::afterLast(5), 70, {}, QStringLiteral("1"), product,
                       boldText(Green, 10));
        draw::text(draw::afterLast(10), 70, QStringLiteral(" = ") + vb::UndefinedText,
                   boldText(Magenta, 10));
    } else if (index > 0) {
        draw::text(100, 100, QStringLiteral(" = ") + product, boldText(Green, 10));
        if (const std::optional<QString> value = powersValueText(base, index))
            draw::text(100, 130, QStringLiteral(" = ") + *value, boldText(Blue));
    } else if (index == 0) {
        draw::text(100, 100, QStringLiteral(" = 1"), boldText(Green, 10));
    } else {
        draw::fraction(100, 100, {}, QStringLiteral("1"), product, boldText(Green, 10));
        if (const std::optional<QString> power = powersValueText(base, std::abs(index)))
            draw::fraction(100, 140, QStringLiteral("As a simplified fraction."),
                           QStringLiteral("1"), *power, boldText(Magenta, 10));
        if (const std::optional<QString> decimal = powersReciprocalText(base, index))
            draw::text(100, 180, QStringLiteral("Decimal = ") + *decimal, boldText(Blue, 10));
    }

    draw::text(20, 260,
               QStringLiteral("The index of (n) is the number of times (n) is multiplied "
                              "together."),
               boldText(Green));
    draw::text(20, 275, QStringLiteral("(n) to power of 2 is (n) squared."), boldText(Green));
    draw::text(20, 290, QStringLiteral("(n) to the power of 3 is (n) cubed."), boldText(Green));
    drawExample(470, 160, QStringLiteral("base b = 55 : index x = -5 "), QStringLiteral("b^x"));
}

void PowersIndices::DrawFractionalIndex() {
    const float base = values.BaseNumber;
    const std::int16_t index = values.Index1;
    drawDividers(60, 210, LightRed);
    const QString baseText = plainKeepingFigures(base);
    writeDrawnField(InputLabel[0], baseText);
    const QString indexText = plainDecimal(std::abs(index));
    draw::text(320, 20, QStringLiteral("Base number = ") + baseText, boldText(Green, 10));
    draw::text(320, 40, QStringLiteral("Index = ") + indexText, boldText(Magenta, 10));
    draw::text(150, 90, QStringLiteral("N = ") + baseText, boldText(Green, 10));
    draw::fraction(draw::afterLast(-5), 83, {}, QStringLiteral("1"), indexText, boldText(Magenta),
                   draw::Equals::Hidden);
    squareRoot(150, 130, 10, Red, baseText, true);
    draw::text(160, 121, vb::Str(static_cast<std::int32_t>(std::abs(index))), boldText(Red));
    draw::text(150, 170, QStringLiteral(" = ") + powersRootText(base, index),
               boldText(Magenta, 10));
    draw::text(20, 225, QStringLiteral("Fractional index = root of number N."), boldText(Cyan));

    // The square-root and cube-root rules.
    const TextStyle rule = plainText(Black, 10);
    draw::text(20, 260, QStringLiteral("Square root.   N"), rule);
    draw::fraction(draw::afterLast(-5), 255, {}, QStringLiteral("1"), QStringLiteral("2"),
                   plainText(Black, 6), draw::Equals::Hidden);
    squareRoot(draw::afterLast(10), 260, 10, Black, QStringLiteral("N"), false);
    draw::text(20, 295, QStringLiteral("Cube root.      N"), rule);
    const std::int16_t x = draw::afterLast();
    draw::fraction(static_cast<std::int16_t>(x - 5), 289, {}, QStringLiteral("1"),
                   QStringLiteral("3"), plainText(Black, 6), draw::Equals::Hidden);
    draw::text(static_cast<std::int16_t>(x + 20), 286, QStringLiteral("3"), plainText(Black));
    squareRoot(static_cast<std::int16_t>(x + 10), 295, 10, Black, QStringLiteral("N"), false);
    drawExample(420, 230, QStringLiteral("base b = 8 : index x = 3"), QStringLiteral("b^(1 / x)"));
}

// ---- Multiplying and dividing with indices ----

void PowersIndices::DrawIndexMultiplication() {
    drawIndexLaw(false);
}

void PowersIndices::DrawIndexDivision() {
    drawIndexLaw(true);
}

void PowersIndices::drawIndexLaw(bool divide) {
    // The colours of the two layouts, in the order the drawing uses them.
    const std::int32_t numberColours[3] = {divide ? Green : LightRed, divide ? Red : LightBlue,
                                           divide ? Magenta : Green};
    const std::int32_t sumColour = divide ? LightRed : Blue;
    const std::int32_t resultColour = divide ? LightBlue : Magenta;
    const std::int32_t expandedColour = divide ? Blue : Green;
    const std::int32_t valueColour = divide ? Brown : Red;
    const std::int32_t ruleColour = divide ? Red : Brown;
    const std::int32_t ruleIndexColour = divide ? LightBlue : LightRed;
    const QString sign = divide ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString operation = divide ? Divide : Times;

    const float base = values.BaseNumber;
    const std::int16_t indices[3] = {values.Index1, values.Index2, values.Index3};
    drawDividers(60, 230, divide ? ButtonFace : Cyan);
    const QString baseText = plainKeepingFigures(base);
    writeDrawnField(InputLabel[0], baseText);
    QString indexTexts[3];
    for (int k = 0; k < 3; ++k)
        indexTexts[k] = plainDecimal(indices[k]);
    const int exponent =
        divide ? indices[0] - indices[1] - indices[2] : indices[0] + indices[1] + indices[2];
    const QString exponentText = plainDecimal(static_cast<float>(exponent));

    // n1, n2 and n3 across the top, each with its index raised.
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("n%1 = ").arg(k + 1) + baseText;
        if (k == 0)
            draw::text(75, 20, name, boldText(numberColours[k], 10));
        else
            textAfter(100, 20, name, boldText(numberColours[k], 10));
        textAfter(2, 18, indexTexts[k], boldText(numberColours[k]));
    }
    draw::text(30, 80,
               (divide ? QStringLiteral("Difference of Indices = ")
                       : QStringLiteral("Sum of Indices = ")) +
                   baseText,
               boldText(sumColour, 10));
    textAfter(2, 75, indexTexts[0] + sign + indexTexts[1] + sign + indexTexts[2],
              boldText(sumColour));
    const bool baseReadsZero = vb::Val(baseText) == 0;
    // Powers of 0 that divide by 0, or raise 0 to a negative index, have no value, and the law
    // of indices does not hold for them (0⁵ ÷ 0² ÷ 0¹ is not 0²): the original form says
    // "undefined" and the working stops. A negative sum of indices says so on its own row.
    const int indexValues[3] = {indices[0], indices[1], indices[2]};
    const bool originalHasNoValue =
        baseReadsZero && exponent >= 0 && !powersOfZeroHaveValue(indexValues, divide);
    drawOriginalForm(operation, baseText, indexTexts,
                     originalHasNoValue ? QStringLiteral(" = ") + vb::UndefinedText : QString());
    if (!originalHasNoValue) {
        draw::text(150, 120, QStringLiteral(" = ") + baseText, boldText(resultColour, 10));
        // The index stands against its base, as in the product's layout: a gap would part them.
        textAfter(0, 115, exponentText, boldText(resultColour));
        const QString product = powersExpandedProduct(baseText, exponent);
        if (exponent < 0 && baseReadsZero) {
            // 0 to a negative index is 1 over 0: the row of the power says it has no value, and
            // the working stops there.
            draw::fraction(draw::afterLast(5), 120, {}, QStringLiteral("1"), product,
                           boldText(expandedColour, 10));
            draw::text(draw::afterLast(10), 120, QStringLiteral(" = ") + vb::UndefinedText,
                       boldText(expandedColour, 10));
        } else if (exponent < 0) {
            draw::fraction(150, 160, {}, QStringLiteral("1"), product,
                           boldText(expandedColour, 10));
        } else if (exponent == 0)
            draw::text(150, 160, QStringLiteral(" = 1"), boldText(expandedColour, 10));
        const std::int16_t lastRow =
            exponent > 0 ? wrappedProduct(150, 160, product, expandedColour) : std::int16_t{160};
        if ((!divide || exponent > 0) && !(baseReadsZero && exponent < 0)) {
            if (const std::optional<QString> value = powersValueText(base, exponent))
                draw::text(150, std::max<std::int16_t>(200, lastRow + 20),
                           QStringLiteral(" = ") + *value, boldText(valueColour, 10));
        }
    }

    draw::text(20, 250, QStringLiteral("Number n = base : index = 'to the power of'"),
               boldText(ruleColour));
    draw::text(20, 270,
               divide ? QStringLiteral("Subtract the indices.")
                      : QStringLiteral("Simply add the indices."),
               boldText(ruleColour));
    // The law in letters.
    draw::text(20, 290, QStringLiteral("n"), boldText(ruleColour));
    textAfter(1, 288, QStringLiteral("i1"), plainText(ruleIndexColour));
    for (int k = 2; k <= 3; ++k) {
        textAfter(5, 290, operation + QStringLiteral(" n"), boldText(ruleColour));
        textAfter(1, 288, QStringLiteral("i%1").arg(k), plainText(ruleIndexColour));
    }
    textAfter(5, 290, QStringLiteral("= n"), boldText(ruleColour));
    textAfter(1, 288,
              QStringLiteral("i1") + sign + QStringLiteral("i2") + sign + QStringLiteral("i3"),
              plainText(ruleIndexColour));
    draw::text(20, 305, QStringLiteral("Zero index = n to the power of zero which equals 1."),
               boldText(ruleColour));
    drawExample(470, 240,
                divide ? QStringLiteral("base b = 5 : i1 x = 2 : i2 y = 3")
                       : QStringLiteral("base b = 8 : i1 x = 3 : i2 y = -5"),
                divide ? QStringLiteral("b^(x - y)") : QStringLiteral("b^(x + y)"));
}

// ---- Standard-form products and quotients ----

void PowersIndices::DrawStandardFormProducts() {
    const float bases[4] = {values.BaseN1, values.BaseN2, values.BaseN3, values.BaseN4};
    const std::int16_t indices[4] = {values.Index1, values.Index2, values.Index3, values.Index4};
    const std::int32_t colours[4] = {LightRed, LightBlue, Brown, Green};
    draw::step(DrawDivider, std::int16_t{240}, Blue);

    // The first base keeps up to eight decimals, the others two.
    QString baseTexts[4];
    QString indexTexts[4];
    for (int k = 0; k < 4; ++k) {
        baseTexts[k] = FormatDecimal(bases[k], k == 0 ? 0 : -1);
        indexTexts[k] = plainDecimal(indices[k]);
    }
    // Each power first, then the product, the quotient and the whole.
    const float baseValues[4] = {bases[0], bases[1], bases[2], bases[3]};
    const int indexValues[4] = {indices[0], indices[1], indices[2], indices[3]};
    const PowersQuotient powers = powersQuotient(baseValues, indexValues);
    for (int k = 0; k < 4; ++k) {
        const auto y = static_cast<std::int16_t>(10 + 30 * k);
        draw::text(25, y, QStringLiteral("n%1").arg(k + 1), boldText(colours[k], 10));
        textAfter(10, y, QStringLiteral(" = ") + baseTexts[k], boldText(colours[k], 10));
        textAfter(1, static_cast<std::int16_t>(y - 2), indexTexts[k], boldText(colours[k]));
        // A power of 0 to a negative index is 1 over 0: its own row says it has no value.
        if (powers.powers[k] == vb::UndefinedText)
            textAfter(5, y, QStringLiteral(" = ") + vb::UndefinedText, boldText(colours[k], 10));
    }

    // n1 × n2 over n3 ÷ n4, the bar as long as the longer row. It stands between the rows of
    // n2 and n3, level with n2 and clear of n3, so that it reads beside the one line only.
    const bool shifted = indices[2] < 0 && indices[3] < 0 && indices[0] >= 0;
    draw::text(shifted ? 210 : 200, 33, baseTexts[0], boldText(colours[0], 10));
    textAfter(1, 31, indexTexts[0], boldText(colours[0]));
    textAfter(10, 33, Times, boldText(Black, 10));
    textAfter(10, 33, baseTexts[1], boldText(colours[1], 10));
    textAfter(1, 31, indexTexts[1], boldText(colours[1]));
    double barEnd = TargetPicture().CurrentX();
    draw::text(200, 53, baseTexts[2], boldText(colours[2], 10));
    textAfter(1, 51, indexTexts[2], boldText(colours[2]));
    textAfter(10, 53, Divide, boldText(Black, 10));
    textAfter(10, 53, baseTexts[3], boldText(colours[3], 10));
    textAfter(1, 51, indexTexts[3], boldText(colours[3]));
    barEnd = std::max(barEnd, TargetPicture().CurrentX());
    draw::line(0, 200, 51, 0, static_cast<float>(barEnd - 200), 0, Black);

    // The steps stop at the first that has no value, which reads "undefined".
    const auto undefinedAt = [](std::int16_t y, std::int32_t colour) {
        draw::text(180, y, QStringLiteral(" = ") + vb::UndefinedText, boldText(colour, 10));
    };
    const bool everyPower =
        std::none_of(std::begin(powers.powers), std::end(powers.powers),
                     [](const QString& power) { return power == vb::UndefinedText; });
    if (!everyPower) {
        // Beside the fraction it is the value of: on the working's first row it would stand
        // level with n4's row and read as part of it.
        draw::text(vb::CInt(barEnd + 10), 43, QStringLiteral(" = ") + vb::UndefinedText,
                   boldText(Red, 10));
    } else {
        draw::fraction(180, 100, {}, powers.powers[0] + QStringLiteral(" × ") + powers.powers[1],
                       powers.powers[2] + QStringLiteral(" ÷ ") + powers.powers[3],
                       boldText(Red, 10));
        if (powers.quotient == vb::UndefinedText)
            undefinedAt(145, Blue);
        else
            draw::fraction(180, 145, {}, powers.product, powers.quotient, boldText(Blue, 10));
    }
    if (!powers.result.isEmpty())
        draw::text(180, 190, QStringLiteral(" = ") + powers.result, boldText(Grey, 10));
    draw::text(20, 245,
               QStringLiteral("First calculate the value of each base to the power of the index."),
               boldText(Cyan));

    // The general form; its top row moves down with the font step.
    std::int16_t top = 270;
    vb::skipOnError([&] { top = vb::CInt(270 + 2 * FontStep); });
    const TextStyle letters = boldText(Black, 10);
    const TextStyle raised = boldText(Black);
    draw::text(50, top, QStringLiteral("n1"), letters);
    textAfter(1, static_cast<std::int16_t>(top - 5), QStringLiteral("i1"), raised);
    textAfter(5, top, Times + QStringLiteral(" n2"), letters);
    textAfter(1, static_cast<std::int16_t>(top - 5), QStringLiteral("i2"), raised);
    draw::line(0, 50, 290, 0, 70, 0, Black);
    draw::text(50, 295, QStringLiteral("n3"), letters);
    textAfter(1, 292, QStringLiteral("i3"), raised);
    textAfter(5, 295, Divide + QStringLiteral(" n4"), letters);
    textAfter(1, 292, QStringLiteral("i4"), raised);
}

KORVANE_WINDOW_FACTORY(PowersIndices)
