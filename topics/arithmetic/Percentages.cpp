// The percentages topic window: its sub-topic table and the nine drawings.
#include "topics/arithmetic/Percentages.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/double_result.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/arithmetic/PercentagesNotes.h"
#include "topics/arithmetic/divider_lines.h"
#include "topics/arithmetic/percentage_calculations.h"

#include <algorithm>

namespace {

// Draws nine percentage lessons as pictures built from lines, boxes and texts at fixed positions.
// The constructor binds the entry rows to fields of values and gives each sub-topic its drawing
// procedure, which reads those fields, works out the result and prints the steps. Rows bound to
// one field share its entry: the first two sub-topics share a number, and the three money topics
// share sum, rate and period. Many figures are worked in double or carried with extra digits, so
// that a printed step works out as printed. Four procedures finish their picture, then call
// useCalcbox and write the filled-in formula.
const QString TimesHundred = QStringLiteral("× 100");

QString decimalText(float value) {
    return FormatDecimal(value, 0);
}

// A sum of money worked in double, with every pound and penny of a large sum.
QString moneyText(double value) {
    return FormatValue(value, 0);
}

// Under the formula's sum, where the table ends a penny or so from it, the reason: the table
// works in whole pence year by year, the formula does not.
void drawWholePenceNote(const QString& formulaSum, double tableClosing, const QString& yearlyStep) {
    const QString note = wholePenceNote(formulaSum, moneyText(tableClosing), yearlyStep);
    // An empty note means there is nothing to explain. Otherwise it goes at height 60, below the
    // formula that both callers write at 30, so it has to be drawn after their useCalcbox call.
    if (!note.isEmpty())
        draw::text(10, 60, note, plainText(LightBlue));
}

// A sum of money as typed: 1000, 123456.78.
QString sumText(double value) {
    return FormatDecimal(value, 0);
}

QString lengthText(float value) {
    return FormatLength(value);
}

// Used where a number stands as an operand inside a printed sum; decimalText serves for headings
// and results.
QString strText(float value) {
    return vb::CStr(value);
}

// Builds one entry row. Without further arguments a row has no limit and has magnitude set; the
// change percentage is the one row that passes false, as it may be negative. Lengths and sums of
// money pass a null format, and sums then set exactFormat instead.
ValuePair pair(const QString& caption, Quantity quantity, ValueRef variable, ValueFormatter format,
               std::optional<InputLimit> limit = std::nullopt, bool magnitude = true) {
    return {.caption = caption,
            .quantity = quantity,
            .variable = variable,
            .format = format,
            .limit = limit,
            .magnitude = magnitude};
}

// The value a percentage is taken of: it divides, so an entered 0 is refused.
ValuePair wholeOfPercentage(ValuePair pair) {
    // The row comes in by value, so the bound is set on this function's own copy, which is handed
    // back. It is applied to the second measurement and to the correct value, the denominators of
    // their sub-topics.
    pair.above = 0;
    return pair;
}

// The grey example block at x: its underlined heading, the sample lines from firstY and,
// when given, "Equation Editor." and the expression to type.
void drawExample(std::int16_t x, std::int16_t headingY, std::int16_t firstY,
                 const QStringList& lines, std::int16_t editorY = 0, const QString& typed = {},
                 std::int16_t typedY = 0) {
    draw::text(x, headingY, QStringLiteral("Example."), underlinedText(Grey));
    std::int16_t y = firstY;
    for (const QString& line : lines) {
        draw::text(x, y, line, plainText(Grey));
        // Sample lines stand 15 apart, while the editor heading keeps the height the caller gave.
        // From 250 a second line falls at 265, but a third would fall at 280, past an editor
        // heading at 275, so a longer list needs a lower editorY.
        y = static_cast<std::int16_t>(y + 15);
    }
    // With no expression to type, editorY and typedY are not used and may keep their default of 0.
    // The money and reliability examples rely on this.
    if (typed.isEmpty())
        return;
    draw::text(x, editorY, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(x, typedY, typed, plainText(Grey));
}

// A filled box over its shadow, offset 2 right and down.
void drawShadowedBar(std::int16_t x, std::int16_t y, float width, std::int32_t colour) {
    // The grey box has to come first: the coloured one then covers it except for a strip of 2
    // along the right and bottom edges.
    draw::line(0, x + 2, y + 2, 0, width, 20, Grey, QStringLiteral("BF"));
    draw::line(0, x, y, 0, width, 20, colour, QStringLiteral("BF"));
}

} // namespace

// Sets up the window's title and default toolbar, then hands over the whole sub-topic table. The
// small lambdas build rows that recur. They capture by reference at most the window itself and one
// another, and are used up before the constructor returns.
Percentages::Percentages()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("PERCENTAGES"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    // The local has the same name as the inherited method and is already in scope in its own
    // initialiser, so the call must be qualified; a bare editorButton() would name the variable
    // being defined.
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    // For the sub-topics whose drawing procedure calls useCalcbox. Those are the three money
    // topics and the product of percentages; keep the two in step when a procedure gains or loses
    // its calculations part.
    const int withCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
    const auto decimalPair = [](const QString& caption, float& variable,
                                std::optional<InputLimit> limit = std::nullopt) {
        // The field arrives by reference and is passed on as such, so the row is bound to the
        // window's own field. Taken by value, the row would be given a parameter that is gone once
        // the lambda returns.
        return pair(caption, Quantity::PositiveDecimalNumber, variable, plainKeepingFigures, limit);
    };
    // Up to a thousand million pounds at up to 100% a year for eight years, every sum of the
    // table and of its total line fits the picture; a depreciation above 100% would leave a
    // value below nothing.
    // A sum of money is shown as typed, every penny of it.
    const auto sumPair = [](const QString& caption, double& variable) {
        // The sum is a double because a float cannot hold large sums to the penny: near the limit
        // of 1e9, neighbouring floats are 64 apart. The float formatter is therefore left null.
        ValuePair sum =
            pair(caption, Quantity::PositiveDecimalNumber, variable, nullptr, InputLimit{1e9, -1});
        // sumText takes a double, so the row shows the same text as the drawings, which print the
        // sum through sumText too.
        sum.exactFormat = sumText;
        return sum;
    };
    const auto moneyPairs = [&](const QString& sumCaption, const QString& rateCaption) {
        // Builds new rows at each of its three calls, but over the same three fields. A sum, rate
        // or period typed for compound interest is therefore also the one that appreciation and
        // depreciation work with; just the captions differ.
        return std::vector<ValuePair>{
            sumPair(sumCaption, values.InitialSum),
            decimalPair(rateCaption, values.YearlyRate, InputLimit{100, -1}),
            pair(QStringLiteral("Period years"), Quantity::PositiveIntegerNumber,
                 values.PeriodYears, plainKeepingFigures, InputLimit{8, -1})};
    };
    // The entries stand in the order of the drawings below. The limits keep the pictures within
    // bounds: a percentage of 100 fills the 420-wide bar exactly, and a period of 8 years puts the
    // last table row at height 200 and the total line at 225, above the rule drawn at 240 or 250.
    // Raising a limit means checking the drawing that reads the field.
    setSubTopics({
        {.heading = QStringLiteral("Decimal to Percentage."),
         .draw = procedure(&Percentages::DrawDecimalToPercentage),
         .values = {pair(
             QStringLiteral("Decimal Value"), Quantity::PositiveDecimalNumber,
             values.ConversionValue, [](float v) { return FormatDecimal(v, 0); },
             InputLimit{250, -1})},
         .triggers = editorButton,
         .notes = PercentagesNotes::DecimalToPercentage,
         .xOffset = 60},
        {.heading = QStringLiteral("Percentage To Decimal."),
         .draw = procedure(&Percentages::DrawPercentageToDecimal),
         .values = {decimalPair(QStringLiteral("Percentage"), values.ConversionValue,
                                InputLimit{100, -1})},
         .triggers = editorButton,
         .notes = PercentagesNotes::PercentageToDecimal,
         .xOffset = 60},
        {.heading = QStringLiteral("Measurement 1 as a Percentage of Measurement 2"),
         .draw = procedure(&Percentages::DrawMeasureAsPercentage),
         .values = {pair(QStringLiteral("Measure 1."), Quantity::Length, values.Measure1, nullptr),
                    wholeOfPercentage(pair(QStringLiteral("Measure 2."), Quantity::Length,
                                           values.Measure2, nullptr))},
         .triggers = editorButton,
         .notes = PercentagesNotes::MeasureAsPercentage},
        {.heading = QStringLiteral("Percentage Change."),
         .draw = procedure(&Percentages::DrawPercentageChange),
         .values = {decimalPair(QStringLiteral("Amount"), values.BaseAmount),
                    pair(
                        QStringLiteral("Change %"), Quantity::DecimalNumber, values.ChangePercent,
                        [](float v) {
                            // The percent sign is part of the shown entry here, since the amount
                            // in the row above it is a plain number.
                            return FormatDecimalKeepingFigures(v, -1) + QStringLiteral("%");
                        },
                        InputLimit{100, -1}, false)},
         .triggers = editorButton,
         .notes = PercentagesNotes::PercentageChange},
        {.heading = QStringLiteral("Percentage Error."),
         .draw = procedure(&Percentages::DrawPercentageError),
         .values = {pair(QStringLiteral("Actual Value"), Quantity::Length, values.ActualValue,
                         nullptr),
                    wholeOfPercentage(pair(QStringLiteral("Correct Value"), Quantity::Length,
                                           values.CorrectValue, nullptr))},
         .triggers = editorButton,
         .notes = PercentagesNotes::PercentageError},
        {.heading = QStringLiteral("Compound Interest."),
         .draw = procedure(&Percentages::DrawCompoundInterest),
         .values = moneyPairs(QStringLiteral("Principal £"), QStringLiteral("Interest %")),
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = PercentagesNotes::CompoundInterest,
         .xOffset = 20},
        {.heading = QStringLiteral("Appreciation."),
         .draw = procedure(&Percentages::DrawAppreciation),
         .values = moneyPairs(QStringLiteral("Initial Cost £"), QStringLiteral("Appreciation %")),
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = PercentagesNotes::Appreciation,
         .xOffset = 20},
        {.heading = QStringLiteral("Depreciation."),
         .draw = procedure(&Percentages::DrawDepreciation),
         .values = moneyPairs(QStringLiteral("Initial Cost £"), QStringLiteral("Depreciation %")),
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = PercentagesNotes::Depreciation,
         .xOffset = 20},
        {.heading = QStringLiteral("Product of Percentages."),
         .draw = procedure(&Percentages::DrawProductOfPercentages),
         .values =
             {decimalPair(QStringLiteral("Monitor"), values.MonitorFactor, InputLimit{1, -1}),
              decimalPair(QStringLiteral("Base Unit"), values.BaseUnitFactor, InputLimit{1, -1}),
              decimalPair(QStringLiteral("Keyboard"), values.KeyboardFactor, InputLimit{1, -1}),
              decimalPair(QStringLiteral("Printer"), values.PrinterFactor, InputLimit{1, -1})},
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = PercentagesNotes::ProductOfPercentages},
    });
}

// ---- Decimals and percentages ----

void Percentages::DrawDecimalToPercentage() {
    // One call splits the value into its whole and fractional parts, with their texts and the
    // length of the bar. The lines below print and draw from that one split, so that the text and
    // both bars agree.
    const float value = values.ConversionValue;
    const PercentageParts parts = percentageParts(value);
    draw::text(200, 10, decimalText(value) + SpacedTimes + QStringLiteral("100"),
               boldText(Magenta, 10));
    draw::text(22, 135, QStringLiteral("0"), plainText(LightRed));
    draw::text(420, 135, QStringLiteral("100%"), plainText(LightRed));
    drawShadowedBar(20, 150, 420, LightRed);
    // The sum of two parts is worth showing when there is a whole part: 1.475 is made up from 100%
    // and 47.5%, while 0.475 has nothing to add.
    if (parts.whole != 0)
        draw::text(150, 50,
                   QStringLiteral("Made up from ") + parts.wholePercent + QStringLiteral(" + ") +
                       parts.fractionPercent,
                   boldText(Brown));
    draw::text(200, 30, QStringLiteral("= ") + parts.percent, boldText(Blue, 10));

    // The fractional part on a bar where 100% lies 400 units along.
    draw::text(20, 188, QStringLiteral("Fractional part."), plainText(LightBlue));
    // On that scale a fractional part of 0.475 is 190 units long. The marker and the label use the
    // same length, shifted by the bar's left edge at 20 and by 5 more for the label.
    const float length = parts.fractionLength;
    vb::skipOnError([&] {
        draw::text(vb::CInt(length + 25), 175, parts.fractionPercent, plainText(LightBlue));
    });
    draw::line(2, length + 20, 175, 0, 0, 10, LightBlue);
    draw::line(0, 20, 150, 0, length, 20, LightBlue, QStringLiteral("BF"));
    if (parts.whole == 0)
        return;

    // The whole part: one cell for each whole unit.
    drawShadowedBar(20, 90, 420, Yellow);
    // The return above has already dealt with a whole part of 0, so this division is sound. A
    // whole part of 3 gives cells 140 wide, with their left edges at 20, 160 and 300.
    const auto cell = static_cast<float>(420.0 / parts.whole);
    draw::text(20, 75, QStringLiteral("Whole number part. = ") + parts.wholePercent,
               plainText(Red));
    // Each edge is worked out from the cell number instead of adding cell to a running position,
    // so rounding errors do not build up over as many as 250 cells.
    for (int i = 1; i <= parts.whole; ++i)
        draw::line(0, 20 + static_cast<float>(i - 1) * cell, 90, 0, 0, 20, Red);
    // The loop draws left edges alone; this outline closes the last cell on the right and adds the
    // top and bottom.
    draw::line(0, 20, 90, 0, 420, 20, Red, QStringLiteral("B"));
    draw::text(20, 260, QStringLiteral("To convert multiply decimal No. by 100."),
               boldText(Magenta));
    drawExample(455, 230, 250, {QStringLiteral("Decimal (a) = 1.475")}, 275,
                QStringLiteral("% = a × 100"), 295);
}

void Percentages::DrawPercentageToDecimal() {
    const float percent = values.ConversionValue;
    draw::text(25, 135, QStringLiteral("0"), plainText(Green));
    draw::text(425, 135, QStringLiteral("1.0"), plainText(Green));
    drawShadowedBar(20, 150, 420, Green);
    draw::text(200, 20, QStringLiteral("Percentage = ") + strText(percent) + QStringLiteral("%"),
               boldText(LightBlue, 10));
    draw::text(200, 40, QStringLiteral("= ") + strText(percent) + QStringLiteral(" ÷ 100"),
               boldText(Brown, 10));
    const QString decimal = percentageAsDecimal(percent);
    draw::text(200, 60, QStringLiteral("= ") + decimal, boldText(LightRed, 10));

    // The whole bar stands for 1.0.
    const float length = percent * 4.2f;
    // The position has to become a whole number. If that conversion fails, the label is dropped
    // with it, as both stand in the same block, and the marker and bar below are still drawn.
    vb::skipOnError([&] { draw::text(vb::CInt(length + 25), 175, decimal, plainText(LightRed)); });
    draw::line(2, length + 20, 170, 0, 0, 15, LightRed);
    draw::line(0, 20, 150, 0, length, 20, LightRed, QStringLiteral("BF"));
    draw::text(20, 260, QStringLiteral("To convert, divide percentage figure by 100."),
               boldText(Brown));
    drawExample(455, 230, 250, {QStringLiteral("Percentage (y) = 25")}, 275,
                QStringLiteral("% = y / 100"), 295);
}

// ---- Measurement, change and error ----

void Percentages::DrawMeasureAsPercentage() {
    // The picture has two halves: above, the first measurement as a percentage of the second;
    // below, the change from the first to the second. They divide by different measurements, so
    // for 200 and 300 the upper result is about 66.7% and the lower one 50%.
    const float m1 = values.Measure1;
    const float m2 = values.Measure2;
    drawDividers(50, 235, Brown);
    draw::text(150, 10, QStringLiteral("Measurement 1. = ") + lengthText(m1), boldText(Blue, 10));
    draw::text(150, 30, QStringLiteral("Measurement 2. = ") + lengthText(m2),
               boldText(LightBlue, 10));
    draw::fraction(50, 70, QStringLiteral("Expressed as a fraction "), lengthText(m1),
                   lengthText(m2), boldText(Red, 10));
    // afterLast places text relative to what was drawn just before, so the sign follows the
    // fraction whatever its width. A drawing call put between the two would move it.
    draw::text(draw::afterLast(10), 70, TimesHundred, boldText(Red, 10));
    draw::text(150, 110,
               QStringLiteral("= (") + strText(m1) + QStringLiteral("cm ÷ ") + strText(m2) +
                   QStringLiteral("cm)") + SpacedTimes + QStringLiteral("100"),
               boldText(LightRed, 10));
    // A measurement of 0 divides nothing: the line reads "undefined" and says no more.
    const QString percent = percentageOfText(m1, m2);
    // An empty text is the sign that there is no percentage to print. It is tested before use, as
    // the sentence that follows would otherwise read with a gap in place of its number.
    if (percent.isEmpty()) {
        draw::text(150, 150, vb::UndefinedText, boldText(Green, 10));
    } else {
        draw::text(150, 150, percent + QStringLiteral("%"), boldText(Green, 10));
        draw::text(draw::afterLast(50), 150,
                   QStringLiteral("Means measure 1. is ") + percent +
                       QStringLiteral("% of measure 2."),
                   plainText(Green));
    }

    // Both cases divide the difference by the first measurement.
    const bool decrease = m1 > m2;
    // The choice made above settles colour, wording and order of subtraction together. Equal
    // measurements count as an increase, of 0.
    const std::int32_t colour = decrease ? Brown : Magenta;
    const float larger = decrease ? m1 : m2;
    const float smaller = decrease ? m2 : m1;
    // Larger less smaller, so the difference is not negative and the words increase or decrease
    // carry the direction. It is worked in double from the asShown values: a raw float holds 1.005
    // as about 1.00499999, and such digits would surface in a difference of close values.
    const double difference = vb::asShown(larger) - vb::asShown(smaller);
    const QStringList explanation =
        decrease ? QStringList{QStringLiteral("To find % decrease, subtract the second"),
                               QStringLiteral("measurement from the first to find the"),
                               QStringLiteral("difference. Make this the numerator.")}
                 : QStringList{QStringLiteral("To find % increase, subtract the first"),
                               QStringLiteral("measurement from the second to find the"),
                               QStringLiteral("difference. Make this the numerator.")};
    for (int k = 0; k < explanation.size(); ++k)
        draw::text(20, static_cast<std::int16_t>(188 + 12 * k), explanation[k],
                   plainText(colour, 7));
    // The measurements as typed (1.005, not 1). The difference is printed with a figure more
    // than the percentage shows, in both places, and the percentage is worked from it as
    // printed, so that each step works out as printed (12.559 / 12.56, not 12.56 / 12.56).
    const QString trueChange =
        m1 == 0 ? QString() : FormatValue(difference / vb::asShown(m1) * 100.0, 0);
    // trueChange is never printed; it is there to count figures. With 12.56 and 0.001 it comes to
    // 99.99, which has four figures, so the difference gets five and prints as 12.559.
    const QString differenceText =
        FormatCarried(difference, std::max(FiguresShown(valueText(static_cast<float>(difference))),
                                           FiguresShown(trueChange) + 1));
    // The measurements above are shown in their own units (2m, 3m): the difference names the
    // centimetres it is worked in, so that "300 - 200" does not stand beside 3m and 2m.
    const auto inCentimetres = [](const QString& number) { return number + QStringLiteral("cm"); };
    draw::text(300, 188,
               QStringLiteral("Difference = ") + inCentimetres(plainKeepingFigures(larger)) +
                   QStringLiteral(" - ") + inCentimetres(plainKeepingFigures(smaller)) +
                   QStringLiteral(" = ") + inCentimetres(differenceText),
               plainText(colour));
    // This is the percentage that is printed, worked back from the text of the difference and not
    // from its full value. The first measurement divides, so at 0 the text stays empty and the
    // line below reads as undefined instead. For 300 and 200 it is 100 / 300, a decrease of about
    // a third.
    const QString change =
        m1 == 0 ? QString()
                : FormatValue(ValueAsPrinted(differenceText) / vb::asShown(m1) * 100.0, 0);
    draw::fraction(
        300, 210,
        decrease ? QStringLiteral("Percentage decrease") : QStringLiteral("Percentage increase"),
        inCentimetres(differenceText), inCentimetres(plainKeepingFigures(m1)), plainText(colour));
    // Continues the fraction's own line, so it has to follow that call directly. The percent sign
    // is joined to a number but not to the undefined text.
    draw::text(draw::afterLast(10), 210,
               QStringLiteral("× 100 = ") +
                   (change.isEmpty() ? vb::UndefinedText : change + QStringLiteral("%")),
               plainText(colour));

    // The general rule in letters, in the same form as the worked line at the top. It states no
    // result, so the equals sign is hidden.
    draw::fraction(20, 260, {}, QStringLiteral("n"), QStringLiteral("d"), boldText(Red, 10),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 260, TimesHundred, boldText(Red, 10));
    draw::text(20, 285, QStringLiteral("Make numerator (R1) smaller value."), boldText(Red));
    draw::text(20, 300, QStringLiteral("Denominator (R2) larger value and multiply by 100."),
               boldText(Red));
    drawExample(505, 240, 260, {QStringLiteral("a = 155 : b = 55")}, 279,
                QStringLiteral("(b / a) × 100"), 299);
}

// Works a percentage of the amount and then adds it or takes it off. The sign of the entry decides
// which: 10% on 250 gives 25 and then 275, while -10% gives 225. The steps are printed from top to
// bottom, and the last one is calculated from the printed text of the step before.
void Percentages::DrawPercentageChange() {
    const float amount = values.BaseAmount;
    const float percent = values.ChangePercent;
    drawDividers(60, 220, LightCyan);
    draw::text(150, 15, QStringLiteral("Amount. = ") + decimalText(amount), boldText(Green, 10));
    draw::text(150, 35,
               QStringLiteral("Percentage Change. = ") + decimalText(percent) + QStringLiteral("%"),
               boldText(Magenta, 10));
    draw::fraction(50, 80, QStringLiteral("Expressed as a fraction"), decimalText(percent),
                   QStringLiteral("100"), boldText(Brown, 10));
    // The amount follows the fraction as a multiplier, so the line reads as percent over 100 times
    // amount, the same order in which the change is calculated below.
    draw::text(draw::afterLast(10), 80, QStringLiteral("× ") + strText(amount),
               boldText(Brown, 10));
    // Divided first, then multiplied.
    const auto change = static_cast<float>(vb::asShown(percent) / 100.0 * vb::asShown(amount));
    draw::text(150, 120,
               QStringLiteral("= (") + decimalText(percent) + QStringLiteral(" ÷ 100)") +
                   SpacedTimes + strText(amount) + QStringLiteral(" = ") + decimalText(change),
               boldText(Blue, 10));
    // A decrease is subtracted, as the rule below says. The change is carried into the sum
    // with the figures of the amount it makes, and the amount is worked from it as printed
    // (24.69 - 24.4431 = 0.2469), so that no Single's rounding shows in the sum.
    const int figures = std::max(LeastCarriedFigures, FiguresShown(strText(change + amount)));
    // A text that already shows enough figures is kept as it is; a shorter one is formatted again
    // with the number wanted. This way the change looks the same here as in the line above
    // whenever that form is exact enough.
    const auto carried = [figures](float value) {
        const QString text = decimalText(value);
        return FiguresShown(text) >= figures ? text : FormatCarried(value, figures);
    };
    // The sign is dropped because the minus is printed between the two numbers. Keeping it would
    // show a double sign and make the subtraction below an addition.
    const QString carriedChange = carried(std::fabs(change));
    // Both branches work with the magnitude read back from carriedChange, so the operation chosen
    // here must match the sign placed in applied. A change of 0 takes the addition branch and
    // leaves the amount as it was.
    const double changedValue = change < 0 ? vb::asShown(amount) - ValueAsPrinted(carriedChange)
                                           : vb::asShown(amount) + ValueAsPrinted(carriedChange);
    const QString changed = strText(static_cast<float>(changedValue));
    const QString applied =
        (change < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + carriedChange;
    draw::text(150, 160,
               QStringLiteral("= ") + strText(amount) + applied + QStringLiteral(" = ") + changed,
               boldText(LightRed, 10));

    // The rule in words. The two grey lines under it cover the last step, where the sign decides
    // between adding and subtracting.
    draw::fraction(20, 260, {}, QStringLiteral("Percentage change"), QStringLiteral("100"),
                   boldText(Brown, 10), draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 260, QStringLiteral("× Amount"), boldText(Brown, 10));
    draw::text(20, 290, QStringLiteral("Increases are added, decreases subtracted "),
               boldText(Grey));
    draw::text(20, 302, QStringLiteral("from original amount."), boldText(Grey));
    drawExample(505, 240, 260, {QStringLiteral("a = 230 : x = 52%")}, 279,
                QStringLiteral("a + (x / 100) × a"), 299);
}

// The error keeps its sign: an actual value below the correct one gives a negative percentage. For
// 10.35 against 10.26 it is 0.09 / 10.26 × 100, about 0.88%; with the two exchanged it is about
// -0.87%, as the denominator changes as well.
void Percentages::DrawPercentageError() {
    const float actual = values.ActualValue;
    const float correct = values.CorrectValue;
    drawDividers(60, 220, LightMagenta);
    draw::text(150, 15, QStringLiteral("Actual Measurement. = ") + lengthText(actual),
               boldText(Blue, 10));
    draw::text(150, 35, QStringLiteral("Correct Measurement. = ") + lengthText(correct),
               boldText(Magenta, 10));
    // The fraction is drawn before the test for 0, so the sum stays on the picture even where the
    // line under it says that the error is undefined.
    draw::fraction(50, 90, QStringLiteral("Expressed as a fraction"),
                   lengthText(actual) + QStringLiteral(" - ") + lengthText(correct),
                   lengthText(correct), boldText(LightBlue, 10));
    draw::text(draw::afterLast(10), 90, TimesHundred, boldText(LightBlue, 10));
    // Against a correct measurement of 0 the error has no value.
    if (correct != 0) {
        // Worked in double: an error beyond a Single's range (1E+30 against 1E-30) still has
        // its value, in exponent form. Two decimals, as every other percentage of the topic.
        const double error =
            (vb::asShown(actual) - vb::asShown(correct)) / vb::asShown(correct) * 100.0;
        // The text is formed directly from the double. Narrowing to float first would lose results
        // beyond about 3.4E+38, such as the one in the example above.
        const QString errorText = FormatValue(error, 0);
        draw::text(150, 130, QStringLiteral("Error. = ") + errorText + QStringLiteral("%"),
                   boldText(LightRed, 10));
    } else {
        draw::text(150, 130, QStringLiteral("Error. = ") + vb::UndefinedText,
                   boldText(LightRed, 10));
    }

    draw::fraction(20, 260, {}, QStringLiteral("Actual Measurement - Correct Measurement."),
                   QStringLiteral("Correct Measurement."), boldText(LightBlue),
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 260, TimesHundred, boldText(LightBlue));
    draw::text(20, 295, QStringLiteral("Margin of error allowed usually ± percentage."),
               boldText(Grey));
    drawExample(505, 240, 260, {QStringLiteral("a = 10.35cm : b = 10.26cm")}, 279,
                QStringLiteral("((a - b) / b) × 100"), 299);
}

// ---- Money year by year ----

void Percentages::DrawCompoundInterest() {
    // The sum stays a double all the way through, while rate and period are floats. The heading,
    // the yearly table and the formula at the end all start from these three locals.
    const double principal = values.InitialSum;
    const float rate = values.YearlyRate;
    const float period = values.PeriodYears;
    draw::macro(10, 250, QStringLiteral("w3 c6 r640"));
    draw::text(20, 30, QStringLiteral("Principal. = £") + sumText(principal),
               boldText(Magenta, 10));
    // Rate and period are placed after the preceding text and not at fixed positions, so a long
    // principal pushes them to the right instead of running into them.
    draw::text(draw::afterLast(40), 30,
               QStringLiteral("Interest. = ") + plainDecimal(rate) + QStringLiteral("%"),
               boldText(LightRed, 10));
    draw::text(draw::afterLast(40), 30,
               QStringLiteral("Period = ") + plainDecimal(period) + QStringLiteral(" years"),
               boldText(Green, 10));

    // A year for every whole year the period reaches.
    const auto years = static_cast<std::int32_t>(std::floor(std::max(period, 0.0f)));
    // The last argument is false for growth and true for depreciation, and the formula's sum
    // further down must be given the same one. A principal of 125 at 24.5% earns 30.625 in the
    // first year, which is no whole number of pence, so the table can drift from the formula.
    const MoneyTable table = percentageMoneyTable(principal, rate, years, false);
    std::int16_t y = 60;
    // k is the year number that is printed, counted from 1, while the list is indexed from 0. With
    // no years the loop draws nothing and y stays at 60 for the line below.
    for (int k = 1; k <= table.years.size(); ++k) {
        const MoneyYear& year = table.years[k - 1];
        const QString yearText = vb::Str(static_cast<std::int32_t>(k));
        draw::text(30, y,
                   QStringLiteral("Principal year.") + yearText + QStringLiteral(".  £") +
                       moneyText(year.opening),
                   plainText(LightBlue));
        draw::text(250, y,
                   QStringLiteral("interest year.") + yearText + QStringLiteral(".  =  £") +
                       moneyText(year.change),
                   plainText(Red));
        y = static_cast<std::int16_t>(y + 20);
    }
    // y already points to the row after the last one, so the total follows the table whatever its
    // length. The year number comes from the table's own size, in agreement with the rows shown.
    draw::text(80, static_cast<std::int16_t>(y + 5),
               QStringLiteral("Principal plus interest end year ") +
                   vb::Str(static_cast<std::int32_t>(table.years.size())) +
                   QStringLiteral(".     £") + moneyText(table.closing),
               plainText(Blue));

    // The formula in words is pieced together from left to right, each part placed after the one
    // before, so the order of these calls is the order on the line. The large brackets sit 3
    // higher to span the fraction, and the index higher still.
    const TextStyle formula = boldText(Black, 10);
    draw::text(15, 285, QStringLiteral("Principal after n years = Principal ×"), formula);
    draw::text(draw::afterLast(5), 282, QStringLiteral("["), plainText(Black, 16));
    draw::fraction(draw::afterLast(5), 285, QStringLiteral(" 1 + "), QStringLiteral("interest"),
                   QStringLiteral("100"), formula, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 282, QStringLiteral("]"), plainText(Black, 16));
    draw::text(draw::afterLast(5), 275, QStringLiteral("n years"), boldText(Black));
    // The expression to type is left out of the call, since here it goes at the lower left and not
    // below the example. The two texts that follow add it there.
    drawExample(550, 120, 140,
                {QStringLiteral("Principal (a) £125"), QStringLiteral("Interest (b) 24.5%"),
                 QStringLiteral("No Years (c) 7")});
    draw::text(20, 260, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(120, 260, QStringLiteral("a × (1 + (b/100)) ^c"), plainText(Grey));

    // The formula filled in with the entries as typed (0.103, not 0.10), ending at the sum the
    // formula gives.
    useCalcbox();
    // From here on the positions start again at height 30, which the heading of the picture has
    // already used, so these calls must stay after useCalcbox.
    const TextStyle line = plainText(LightBlue);
    draw::fraction(10, 30,
                   QStringLiteral("Principal after n years  =    ") + sumText(principal) +
                       QStringLiteral(" × [  1 + "),
                   plainKeepingFigures(rate), QStringLiteral("100"), line, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 30, QStringLiteral("]"), line);
    // The number of years is the bracket's index, set up against it as a power is written.
    draw::text(draw::afterLast(), 26, plainDecimal(period), plainText(LightBlue, 7));
    // The sum is kept as text so that the note compares exactly what is printed. For 125 at 24.5%
    // over 7 years the formula gives about 579.56.
    const QString formulaSum = moneyText(percentageCompoundedSum(principal, rate, years, false));
    draw::text(draw::afterLast(5), 30, QStringLiteral("= £") + formulaSum, line);
    // The table's closing value is passed as a number and turned into text by the same moneyText,
    // so a difference means that the two printed sums really differ.
    drawWholePenceNote(formulaSum, table.closing, QStringLiteral("adds each year's interest"));
}

// The two money-value topics are one drawing; the flag passed on says whether the yearly change is
// taken off.
void Percentages::DrawAppreciation() {
    drawValueChange(false);
}

void Percentages::DrawDepreciation() {
    drawValueChange(true);
}

// Draws the yearly table, the total change, an explanation and the filled-in formula for both
// topics. The flag chooses words, colours and signs, and is also passed to the table and to the
// compounded sum. All of them must get the same value, or the text would describe a different
// calculation from the one shown.
void Percentages::drawValueChange(bool depreciate) {
    const double initial = values.InitialSum;
    const float rate = values.YearlyRate;
    const float period = values.PeriodYears;
    const QString change =
        depreciate ? QStringLiteral("Depreciation") : QStringLiteral("Appreciation");
    draw::macro(10, 240, depreciate ? QStringLiteral("w3 c11 r640") : QStringLiteral("w3 c3 r640"));
    draw::text(20, 30, QStringLiteral("Initial cost. = £") + sumText(initial),
               boldText(depreciate ? Magenta : Blue, 10));
    draw::text(draw::afterLast(30), 30,
               change + QStringLiteral(". = ") + plainDecimal(rate) + QStringLiteral("%"),
               boldText(depreciate ? Red : Green, 10));
    draw::text(draw::afterLast(30), 30,
               QStringLiteral("Period = ") + plainDecimal(period) + QStringLiteral(" years"),
               boldText(depreciate ? Blue : Red, 10));

    // Starts at 0 so that a period which cannot be converted leaves a defined number of years
    // instead of an unset one.
    std::int32_t years = 0;
    vb::skipOnError([&] { years = vb::CInt(period); });
    const MoneyTable table = percentageMoneyTable(initial, rate, years, depreciate);
    std::int16_t y = 60;
    // Each row shows a year's opening value and the change worked for that year. At 1000 less 10%
    // the rows read 1000 with 100, then 900 with 90, and the closing value after two years is 810.
    for (int k = 1; k <= table.years.size(); ++k) {
        const MoneyYear& year = table.years[k - 1];
        const QString yearText = vb::Str(static_cast<std::int32_t>(k));
        draw::text(30, y,
                   QStringLiteral("Value year.") + yearText + QStringLiteral(".") +
                       QString(10, QLatin1Char(' ')) + QStringLiteral("£") +
                       moneyText(year.opening),
                   plainText(depreciate ? LightBlue : LightRed));
        draw::text(270, y,
                   change + QStringLiteral(" year.") + yearText + QStringLiteral(".  =  £") +
                       moneyText(year.change),
                   plainText(depreciate ? LightRed : Magenta));
        y = static_cast<std::int16_t>(y + 20);
    }
    const QString lastYear = vb::Str(static_cast<std::int32_t>(table.years.size()));
    // Trimmed because the text stands in the middle of a sentence, right behind the pound sign.
    const QString initialText = sumText(initial).trimmed();
    // The branches subtract in opposite order so that the total comes out positive in both. From
    // 1000 at 10% over two years, depreciation gives 1000 - 810 = 190 and appreciation 1210 - 1000
    // = 210. The closing value is the table's, so the total agrees with the rows above it.
    if (depreciate) {
        draw::text(30, static_cast<std::int16_t>(y + 5),
                   QStringLiteral("Total Depreciation = Initial cost of £") + initialText +
                       QStringLiteral(" - Value end of year ") + lastYear + QStringLiteral(".  £") +
                       moneyText(table.closing) + QStringLiteral(" = £") +
                       moneyText(initial - table.closing),
                   plainText(Green));
    } else {
        draw::text(30, static_cast<std::int16_t>(y + 5),
                   QStringLiteral("Total Appreciation = Value end of year ") + lastYear +
                       QStringLiteral(".  £") + moneyText(table.closing) +
                       QStringLiteral(" - Initial cost of £") + initialText +
                       QStringLiteral(" = £") + moneyText(table.closing - initial),
                   plainText(LightBlue));
    }

    // One sign serves the four yearly lines; the total line has its own wording, because there the
    // order of the terms changes and not just the sign. The text describes four years whatever
    // period was entered.
    const QString sign = depreciate ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QStringList explanation{
        QStringLiteral("Value year 1 = Initial cost") + sign + QStringLiteral("% ") + change,
        QStringLiteral("Value year 2 = Value year 1") + sign + QStringLiteral("% ") + change,
        QStringLiteral("Value year 3 = Value year 2") + sign + QStringLiteral("% ") + change,
        QStringLiteral("Value year 4 = Value year 3") + sign + QStringLiteral("% ") + change,
        depreciate ? QStringLiteral("Total Depreciation = Initial cost - Value year 4.")
                   : QStringLiteral("Total Appreciation = Value year 4 - Initial cost.")};
    // Five lines, 15 apart, run from 245 to 305, to the right of the heading that shares the first
    // height.
    for (int k = 0; k < explanation.size(); ++k)
        draw::text(220, static_cast<std::int16_t>(245 + 15 * k), explanation[k], plainText(Black));
    draw::text(20, 245, QStringLiteral("Example over four years."), underlinedText(Black));

    // The formula filled in with the entries as typed, the fraction in brackets raised to the
    // number of years, ending at the sum the formula gives.
    useCalcbox();
    const TextStyle line = plainText(LightBlue);
    // Writes the factor as one fraction, 100 plus or minus the rate over 100, where compound
    // interest writes 1 plus a fraction. The value is the same: 10% depreciation gives 90 / 100,
    // and over two years 1000 × 0.81 = 810.
    draw::fraction(10, 30,
                   QStringLiteral("Value after n years  =    ") + sumText(initial) +
                       QStringLiteral(" × ("),
                   (depreciate ? QStringLiteral("100 - ") : QStringLiteral("100 + ")) +
                       plainKeepingFigures(rate),
                   QStringLiteral("100"), line, draw::Equals::Hidden);
    draw::text(draw::afterLast(5), 30, QStringLiteral(")"), line);
    // No gap is given, so the number sits close against the bracket, and 4 higher in small type it
    // reads as a power.
    draw::text(draw::afterLast(), 26, plainDecimal(period), plainText(LightBlue, 7));
    // Takes the same sum, rate, years and flag as the table, so that whole pence are what can set
    // the two results apart.
    const QString formulaSum = moneyText(percentageCompoundedSum(initial, rate, years, depreciate));
    draw::text(draw::afterLast(5), 30, QStringLiteral("= £") + formulaSum, line);
    drawWholePenceNote(formulaSum, table.closing,
                       depreciate ? QStringLiteral("takes off each year's depreciation")
                                  : QStringLiteral("adds each year's appreciation"));
}

// ---- Product of percentages ----

void Percentages::DrawProductOfPercentages() {
    // Takes a corner with a width and a height. An option gives a filled or outlined box; an empty
    // option with one size at 0 gives a single straight line, as used for the screen edges and the
    // keys.
    const auto box = [](float x, float y, float width, float height, std::int32_t colour,
                        const QString& option) {
        draw::line(0, x, y, 0, width, height, colour, option);
    };
    // Writes a factor and its percentage centred under a unit, so x must be the middle of the
    // drawn shape: 20 + 120 / 2 = 80 for the monitor, and likewise 220, 370 and 500 for the
    // others. The multiplication by 100 is done in double before the result is narrowed for
    // printing.
    const auto unitLabels = [](std::int16_t x, const QString& name, float factor,
                               std::int32_t colour) {
        draw::textCentred(x, 105, name + QStringLiteral(" = ") + plainDecimal(factor),
                          plainText(colour));
        draw::textCentred(x, 118,
                          QStringLiteral("availability ") +
                              vb::CStr(static_cast<float>(vb::asShown(factor) * 100.0)) +
                              QStringLiteral("%"),
                          plainText(colour));
    };
    const QString fill = QStringLiteral("BF");
    const QString outline = QStringLiteral("B");

    // The monitor, its screen lit from the top left.
    box(20, 20, 120, 75, ButtonFace, fill);
    box(20, 20, 120, 75, Black, outline);
    box(25, 25, 110, 65, Cyan, fill);
    box(26, 25, 109, 0, Black, {});
    box(25, 26, 0, 64, Black, {});
    box(25, 90, 110, 0, White, {});
    box(135, 25, 0, 65, White, {});
    unitLabels(80, QStringLiteral("Monitor"), values.MonitorFactor, Cyan);

    // The base unit with its drive slots and lamps.
    box(160, 60, 120, 35, ButtonFace, fill);
    box(160, 60, 120, 35, Black, outline);
    box(240, 65, 28, 3, Black, fill);
    box(235, 75, 38, 4, Black, fill);
    draw::dot(180, 70, LightGreen);
    draw::dot(180, 80, LightRed);
    unitLabels(220, QStringLiteral("Base unit"), values.BaseUnitFactor, LightRed);

    // The keyboard: a grid of keys with a gap cut through it.
    box(310, 60, 120, 38, ButtonFace, fill);
    box(310, 60, 120, 38, Blue, outline);
    // The lines fall at 317, 325 and so on up to 421, and are 27 high, from 65 to 92.
    for (int x = 317; x <= 427; x += 8)
        box(static_cast<float>(x), 65, 0, 27, Blue, {});
    // The rows fall at 65, 74, 83 and 92, so the last one meets the lower ends of the columns. The
    // length of 105 reaches 422, just past the last column.
    for (int y = 65; y <= 95; y += 9)
        box(317, static_cast<float>(y), 105, 0, Blue, {});
    // Drawn after the grid, as it has to cover it. It spans 390 to 396, between the columns at 389
    // and 397, so it breaks the rows without wiping out a column.
    box(390, 62, 6, 33, ButtonFace, fill);
    unitLabels(370, QStringLiteral("Keyboard"), values.KeyboardFactor, Blue);

    // The printer with its paper and slot.
    box(470, 40, 60, 30, Grey, outline);
    box(450, 70, 100, 30, ButtonFace, fill);
    box(450, 70, 100, 30, Grey, outline);
    box(455, 85, 90, 0, LightBlue, {});
    box(455, 88, 90, 0, LightBlue, {});
    unitLabels(500, QStringLiteral("Printer"), values.PrinterFactor, LightBlue);

    // The units must all work at once, so their factors are multiplied. With entries of at most 1,
    // the product cannot exceed the weakest unit: 0.95 × 0.97 × 0.99 × 0.93 is about 0.848, below
    // the printer's 0.93.
    const Reliability reliability = percentageReliability(
        values.MonitorFactor, values.BaseUnitFactor, values.KeyboardFactor, values.PrinterFactor);
    // Both texts are made once and used again in the calculations at the end, so the picture and
    // the worked lines show the same results.
    const QString factorText = plainDecimal(reliability.factor);
    const QString percentText = plainDecimal(reliability.percent);
    draw::text(
        20, 140,
        QStringLiteral("Reliability factor f = Monitor × Base unit × Keyboard × Printer = ") +
            factorText,
        boldText(Magenta));
    draw::text(20, 170,
               QStringLiteral("% of time operational = f × 100 = ") + percentText +
                   QStringLiteral("%"),
               boldText(Red));
    draw::fraction(20, 200, QStringLiteral("f of single unit"),
                   QStringLiteral("average time between failures"),
                   QStringLiteral("average time between failures + average time not working"),
                   boldText(Green));
    draw::text(20, 245, QStringLiteral("Expressed in reliability engineering terms."),
               boldText(Brown));
    // The same ratio as in the line above, in the short terms that the two notes on the right
    // explain. An MTBF of 900 hours with an MTTR of 100 gives 900 / 1000, or 90%.
    draw::fraction(20, 270, QStringLiteral("% of time operational"), QStringLiteral("MTBF"),
                   QStringLiteral("MTBF + MTTR"), boldText(Brown));
    draw::text(draw::afterLast(10), 270, TimesHundred, boldText(Brown));
    draw::text(350, 260, QStringLiteral("Mean time between failures (MTBF)"), plainText(Brown));
    draw::text(350, 275, QStringLiteral("Mean time to repair (MTTR)"), plainText(Brown));
    draw::text(140, 305, QStringLiteral("f = 1 = totally reliable    :   f = 0 = complete failure"),
               plainText(Black));
    drawExample(595, 140, 155,
                {QStringLiteral("Monitor 0.95"), QStringLiteral("Base Unit 0.97"),
                 QStringLiteral("Keyboard 0.99"), QStringLiteral("Printer 0.93")});

    // The factors as typed (0.123, not 0.12), so that their product is the one printed.
    useCalcbox();
    // The picture is complete at this point; the two lines that follow repeat its sums with the
    // entered figures filled in, one for the factor and one for the percentage.
    const TextStyle line = plainText(LightBlue);
    draw::text(10, 25,
               QStringLiteral("Reliability factor f = ") +
                   plainKeepingFigures(values.MonitorFactor) + SpacedTimes +
                   plainKeepingFigures(values.BaseUnitFactor) + SpacedTimes +
                   plainKeepingFigures(values.KeyboardFactor) + SpacedTimes +
                   plainKeepingFigures(values.PrinterFactor) + QStringLiteral(" = ") + factorText,
               line);
    // The factor is carried into the percentage with the figures the percentage shows.
    const QString carriedFactor =
        FormatCarried(reliability.factor, std::max(LeastCarriedFigures, FiguresShown(percentText)));
    // For a percentage of 84.84 the factor is carried with at least four figures, as 0.8484. Cut
    // to 0.85, the line would seem to give 85%.
    draw::text(10, 50,
               QStringLiteral("% of time operational = ") + carriedFactor + SpacedTimes +
                   QStringLiteral("100 = ") + percentText + QStringLiteral("%"),
               line);
}

KORVANE_WINDOW_FACTORY(Percentages)
