// The data analysis drawings of distributions: the frequency table, the standard deviation
// with its spread arrows, the pie chart, the quartiles, the cumulative frequency with its box
// plot, and the continuous even distribution.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_printing.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/framework/activation.h"
#include "common/framework/main_toolbar.h"
#include "common/shared_state.h"
#include "platform/forms/toolbar_button.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/statistics_finance/DataAnalysis.h"
#include "topics/statistics_finance/hundredths_text.h"

#include <cmath>
#include <optional>

namespace {

const QString Sigma = QStringLiteral("σ");

// Narrows to float first, so that a double worked out in this file, such as the average of the two
// middle digits, is printed with the precision of the float fields beside it.
QString number(double value) {
    return vb::CStr(static_cast<float>(value));
}

// The short text of a number (a sign place, no zero before the point), trimmed where printed
// alone.
QString shortText(double value) {
    // The sign place is relied on as the blank between a name and its number: the box plot labels
    // join "Median" and the value with no space of their own. A trimmed result there would run the
    // two together, while a number printed on its own needs the trim to sit where it is placed.
    return vb::Str(static_cast<float>(value));
}

// Prints a total right-aligned at x and gives its width.
std::int16_t printedTotalWidth(std::int16_t x, std::int16_t y, const QString& text) {
    // PrintTextRight hands the width back through its last argument; totalWithRule needs it to
    // know how far left the rule must start.
    std::int16_t width = 0;
    PrintTextRight(x, y, text, LightBlue, 8, width);
    return width;
}

// A total right-aligned at x with a rule over it as wide as its text; a total that could not be
// printed has no rule.
void totalWithRule(std::int16_t x, std::int16_t y, const QString& text) {
    // The width is assigned after the print has returned, so a print that fails leaves the
    // optional empty. A plain 0 could not tell that failure from a text without width.
    std::optional<std::int16_t> width;
    vb::skipOnError([&] { width = printedTotalWidth(x, y, text); });
    if (width)
        draw::line(0, static_cast<float>(x - *width), y, -1, x, y, LightBlue);
}

// The normal curve of mean 50 and standard deviation 14 over t = 1 to 50, peaking near 99.7.
std::array<float, 51> normalCurveHeights() {
    // Just the rising half is worked out, and DrawStandardDeviation mirrors it for the falling
    // half. The array is indexed by t itself, so element 0 stays 0 and is not a point of the
    // curve. The ends nearly touch the base line: t = 1 gives 3500 / 35.09 × e^(-2401 / 392),
    // about 0.22, against 99.7 at t = 50.
    std::array<float, 51> h = {};
    const float pi = 3.1415927f;
    for (int t = 1; t <= 50; ++t)
        h[static_cast<std::size_t>(t)] =
            3500 * std::exp(-static_cast<float>((t - 50) * (t - 50)) / (2 * 14 * 14)) /
            std::sqrt(2 * pi * 14 * 14);
    return h;
}

} // namespace

// ---- frequency distribution ----

void DataAnalysis::DrawFrequencyDistribution() {
    // Draws from the table already held in frequencies_ and counts nothing itself, so the table
    // has to be brought up to date before this runs whenever the digits change. The picture is the
    // same for each step apart from its red dot; the step decides what the calculations panel
    // works through.
    const DataAnalysisFrequencyTable& table = frequencies_;
    const int step = values.StepNumber;
    Picture1->SetToolTipText(
        QStringLiteral("Click 'Calculations Toolbar' button for each method."));
    // The dots fall at y 255, 280 and 305, level with the lines for the mean, the median and the
    // mode at 250, 275 and 300, so step k marks the k-th of them in red.
    for (int k = 1; k <= 3; ++k)
        draw::dot(-30, vb::CInt(230 + 25 * k), k == step ? Red : White);
    // The filled box comes first, then its outline, then the two rows of text: in another order
    // the fill would cover what was drawn before it.
    draw::line(0, 10, 203, 0, 440, 30, Cyan, QStringLiteral("BF"));
    draw::line(0, 10, 203, 0, 440, 30, LightCyan, QStringLiteral("B"));
    draw::text(25, 205, QStringLiteral("Values (x)"), boldText(Yellow));
    draw::text(25, 220, QStringLiteral("Frequency (f)"), boldText(LightGreen));
    draw::text(330, 20, QStringLiteral("Random Data Values 0 - 9"), boldText(LightRed));
    draw::text(185, 100, QStringLiteral("Frequency (f)"), RemarkText);
    draw::text(370, 170, QStringLiteral("Values (x)"), RemarkText);
    // The frequency scale runs from 20 at the top to 0: i = 1 puts 20 beside the grid line at y
    // 55, and i = 11 puts 0 beside the one at y 155. Two occurrences take 10 units, which fixes
    // the 5 units per occurrence used for the bars below.
    for (int i = 1; i <= 11; ++i) {
        draw::textRight(270, vb::CInt(10 * i + 40), QString::number(22 - 2 * i),
                        plainText(Black, 6));
        draw::line(0, 280, static_cast<float>(10 * i + 45), 0, 250, 0, ButtonFace);
    }
    for (int i = 0; i <= 9; ++i) {
        const int f = table.frequencies[static_cast<std::size_t>(i)];
        draw::text(vb::CInt(20 * i + 305), 160, QString::number(i), plainText(Black, 6));
        // A bar stands on the zero line at y 155 and its height is negative because y grows
        // downwards. A frequency of 7 gives -35, so its top lies at 120, midway between the grid
        // lines for 6 and 8. The scale and this factor of 5 must change together.
        draw::line(0, static_cast<float>(20 * i + 300), 155, 0, 15, static_cast<float>(-5 * f),
                   LightRed, QStringLiteral("BF"));
        draw::textRight(vb::CInt(30 * i + 130), 205, QString::number(i), boldText(Yellow));
        draw::textRight(vb::CInt(30 * i + 130), 220, QString::number(f), boldText(LightGreen));
    }
    draw::fraction(420, 250, QStringLiteral("Mean"), QString::number(table.sumXF),
                   QString::number(table.sumF), RemarkText);
    // afterLast gives a place just beyond what was printed last, so this line has to follow its
    // fraction directly. Anything printed between the two would carry the result off with it.
    draw::text(draw::afterLast(10), 250, QStringLiteral(" = ") + number(table.mean), RemarkText);
    // The picture's median is the estimate from the mean and the mode, (2 mean + mode) / 3; the
    // middle value itself is worked out in the calculations.
    draw::text(420, 275,
               QStringLiteral("Estimated median = ") + FormatValue(table.estimatedMedian, 0),
               RemarkText);
    draw::text(420, 300, QStringLiteral("Mode = ") + QString::number(table.mode), RemarkText);
    draw::fraction(-20, 250, QStringLiteral("Mean "),
                   QStringLiteral("Sum (x1 ") + Times + QStringLiteral(" f1) + (x2 ") + Times +
                       QStringLiteral(" f2) + ... etc."),
                   QStringLiteral("Sum f1 + f2 + ... etc."), boldText(Brown));
    draw::text(-20, 275, QStringLiteral("Median = Middle value of a set."), boldText(Brown));
    draw::text(-20, 300, QStringLiteral("Mode = Most frequently occurring number."),
               boldText(Brown));

    // From here on the drawing goes to the calculations panel instead of the picture, so whatever
    // belongs on the picture has to be drawn above this call.
    useCalcbox();
    const TextStyle calc = CalculationText;
    if (step == 1) {
        draw::text(10, 15, QStringLiteral("Arithmetic Mean."), calc);
        draw::text(10, 32,
                   QStringLiteral("Values x        Frequency         Values ") + Times +
                       QStringLiteral(" Frequency"),
                   calc);
        // The rows take y 52 to 160, which leaves room for the totals and their rules at 175. The
        // third column is worked here as i × f, and its sum is the table's sumXF: a value 7 that
        // occurs 12 times adds 84.
        for (int i = 0; i <= 9; ++i) {
            const int f = table.frequencies[static_cast<std::size_t>(i)];
            draw::textRight(40, vb::CInt(12 * i + 52), QString::number(i), calc);
            draw::textRight(122, vb::CInt(12 * i + 52), QString::number(f), calc);
            draw::textRight(228, vb::CInt(12 * i + 52), QString::number(i * f), calc);
        }
        totalWithRule(40, 175, QString::number(table.sumX));
        totalWithRule(122, 175, QString::number(table.sumF));
        totalWithRule(228, 175, QString::number(table.sumXF));
        // The mean is the third total over the second. The total of the x column is printed under
        // its column but takes no part in the division.
        draw::fraction(20, 205, QStringLiteral("Arithmetic Mean"), QString::number(table.sumXF),
                       QString::number(table.sumF), calc);
        draw::text(draw::afterLast(10), 205, QStringLiteral(" = ") + number(table.mean), calc);
    } else if (step == 2 && digits_.size() >= 51) {
        // The size test guards the fixed reads of elements 49 and 50 below; with fewer digits this
        // step writes nothing. The digits are listed in the order they are held under the heading
        // of sorted data, so digits_ must have been sorted beforehand: nothing here sorts it.
        draw::text(10, 5, QStringLiteral("Median (data is symmetrical about mean)."), calc);
        draw::text(260, 15, QStringLiteral("Sorted Data."), calc);
        // The digits fill columns of ten from top to bottom, at most ten columns. The 50th lands
        // at the foot of the fifth column (x 281, y 140) and the 51st at the head of the sixth (x
        // 301, y 32).
        for (int k = 1; k <= static_cast<int>(digits_.size()) && k <= 100; ++k)
            draw::text(vb::CInt(201 + 20 * ((k - 1) / 10)), vb::CInt(32 + 12 * ((k - 1) % 10)),
                       QString::number(digits_[static_cast<std::size_t>(k - 1)]), calc);
        // These two boxes ring the 50th and 51st digits, whose places follow from the column
        // layout above. A change to the spacing or to the number of rows there has to be made here
        // as well.
        draw::line(0, 280, 140, 0, 10, 12, LightRed, QStringLiteral("B"));
        draw::line(0, 300, 32, 0, 10, 12, LightRed, QStringLiteral("B"));
        // Elements 49 and 50 are the 50th and 51st values, the middle pair of a set of exactly
        // 100. The positions are fixed and do not follow the size of the set.
        const int lowMiddle = digits_[49];
        const int highMiddle = digits_[50];
        // Dividing by 2.0 keeps the half: 4 and 5 give 4.5, where whole number division would give
        // 4.
        const QString median = number((lowMiddle + highMiddle) / 2.0);
        draw::text(10, 30,
                   QStringLiteral("Middle values.") + QString::number(lowMiddle) +
                       QStringLiteral(" and ") + QString::number(highMiddle),
                   calc);
        draw::fraction(10, 60, QStringLiteral("Average"),
                       QString::number(lowMiddle) + QStringLiteral(" + ") +
                           QString::number(highMiddle),
                       QStringLiteral("2"), calc);
        draw::text(draw::afterLast(10), 60, QStringLiteral(" = ") + median, calc);
        draw::text(10, 85, QStringLiteral("Median = ") + median, calc);
        draw::text(10, 160, QStringLiteral("or when some skew shows in the distribution."), calc);
        draw::fraction(10, 190, QStringLiteral("Estimated median"),
                       QStringLiteral("Mode + (2 ") + Times + QStringLiteral(" Mean)"),
                       QStringLiteral("3"), calc);
        // The same estimate with its numbers put in. The mean is printed by the same function as
        // on the picture, and the result below uses the picture's format, so the two places read
        // alike.
        draw::fraction(10, 220, {},
                       QString::number(table.mode) + QStringLiteral(" + (2 ") + Times +
                           QStringLiteral(" ") + number(table.mean) + QStringLiteral(")"),
                       QStringLiteral("3"), calc);
        draw::text(draw::afterLast(10), 220,
                   QStringLiteral("= ") + FormatValue(table.estimatedMedian, 0), calc);
    } else if (step == 3) {
        // The rows are there for the reader to compare; the mode itself is taken from the table,
        // where a tie has already been settled.
        draw::text(10, 15, QStringLiteral("Mode."), calc);
        draw::text(10, 35, QStringLiteral("Value  Frequency."), calc);
        for (int i = 0; i <= 9; ++i) {
            draw::textRight(30, vb::CInt(12 * i + 52), QString::number(i), calc);
            draw::textRight(85, vb::CInt(12 * i + 52),
                            QString::number(table.frequencies[static_cast<std::size_t>(i)]), calc);
        }
        draw::text(120, 190, QStringLiteral("Mode = ") + QString::number(table.mode), calc);
    }
}

// ---- standard deviation ----

void DataAnalysis::DrawSpreadArrow(std::int16_t x, std::int16_t y, std::int16_t halfLength,
                                   std::int32_t colour, const QString& label) {
    // Draws an upright mark at the left end, the arrow with its label, such as ±1σ, and a second
    // mark at the right end. The marks run from 15 above the arrow's line to 5 below it.
    DrawLine(0, x, static_cast<float>(y - 15), 0, 0, 20, Black, {});
    DrawHorizontalLabelArrow(x, y, halfLength, colour, PlusMinus + label + Sigma, -1, -1);
    // The right end is wherever the arrow finished drawing, so it is read at once, before the
    // second mark is drawn.
    const std::int16_t end = draw::afterLast(0);
    DrawLine(0, end, static_cast<float>(y - 15), 0, 0, 20, Black, {});
}

void DataAnalysis::DrawStandardDeviation() {
    // The start plus the half length comes to 376, 376 and 378 for the three arrows, which centres
    // them on the curve's peak at x 378. A changed start therefore needs a changed half length.
    // The rows are 15 apart so that the arrows lie clear below one another.
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 340, 150, 36, LightBlue, QStringLiteral("1"));
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 302, 165, 74, Brown, QStringLiteral("2"));
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 258, 180, 120, Cyan, QStringLiteral("3"));
    draw::text(300, 30, QStringLiteral("Normal Distribution Curve"), boldText(LightRed));
    draw::text(330, 60, QStringLiteral("Y"), plainText(LightRed));
    draw::text(350, 200, QStringLiteral("Values of X"), RemarkText);

    // Each half of the curve is drawn from the same heights, the left one from x 228 rightwards
    // and the right one from x 528 leftwards, 3 units per step. At t = 50 both reach 378 (228 +
    // 150 and 528 - 150), so they join at the peak, about y 50.
    const std::array<float, 51> h = normalCurveHeights();
    // The first piece of each half starts on the base line at y 150, as the heights begin at t =
    // 1. The loop then begins at t = 2, where there is a previous height to join to.
    draw::line(0, 228, 150, -1, 231, 150 - h[1], LightRed);
    draw::line(0, 528, 150, -1, 525, 150 - h[1], LightRed);
    for (int t = 2; t <= 50; ++t) {
        const auto previous = static_cast<std::size_t>(t - 1);
        const auto current = static_cast<std::size_t>(t);
        draw::line(0, static_cast<float>(228 + 3 * (t - 1)), 150 - h[previous], -1,
                   static_cast<float>(228 + 3 * t), 150 - h[current], LightRed);
        draw::line(0, static_cast<float>(528 - 3 * (t - 1)), 150 - h[previous], -1,
                   static_cast<float>(528 - 3 * t), 150 - h[current], LightRed);
    }

    draw::text(40, 265, QStringLiteral("Random Data Values."), underlinedText(Grey));
    // The values fill columns of three. The division i / 3 is done in whole numbers before the
    // conversion to double, which is what picks the column: i = 7 gives column 2 and row 1, so x
    // 120 and y 290.
    for (std::size_t i = 0; i < twelveValues_.size(); ++i)
        draw::textRight(vb::CInt(40 + 40 * static_cast<double>(i / 3)),
                        vb::CInt(280 + 10 * (i % 3)), twoDecimals(twelveValues_[i]),
                        plainText(Grey));

    const TextStyle formula = plainText(LightRed);
    draw::text(235, 240, QStringLiteral("Y = "), formula);
    // The bar starts where "Y = " ends, while the 1 above it, the denominator and the macro below
    // stand at fixed places. Moving or restyling that text shifts the bar alone, so the others
    // have to be moved with it.
    const std::int16_t barStart = draw::afterLast(5);
    draw::line(0, barStart, 248, 0, 70, 0, LightRed);
    draw::text(288, 232, QStringLiteral("1"), formula);
    draw::text(263, 255,
               QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" ") +
                   Sigma + Squared,
               formula);
    draw::macro(252, 270, QStringLiteral("c12 f3 m4,-22 r69"));
    draw::text(335, 235, QStringLiteral("e "), plainText(LightRed, 9));
    // The negative gap draws the exponent back over the blank printed after the e, so that it sits
    // close to it.
    draw::fraction(draw::afterLast(-5), 238, {}, QStringLiteral("-(X - M)") + Squared,
                   QStringLiteral("2") + Sigma + Squared, formula, draw::Equals::Hidden);
    draw::text(335, 260, QStringLiteral("Formula to derive the normal distribution curve."),
               plainText(Black, 7));
    draw::text(312, 278, QStringLiteral("Other Symbols used"), underlinedText(Grey, 7));
    draw::text(312, 290, Sigma + QStringLiteral(" (sigma) standard deviation."),
               plainText(Grey, 7));
    draw::text(312, 300, QStringLiteral("N number of values  :  M mean : SUM sum of values."),
               plainText(Grey, 7));

    // The seven steps: number, formula, description, each 10 units after the last.
    const TextStyle stepNumber = boldText(Black);
    const TextStyle stepFormula = plainText(Magenta);
    const TextStyle stepText = plainText(Grey);
    const QString sumSquares = QStringLiteral("SUM(X - M)") + Squared;
    // Serves steps 1, 3, 4 and 5, whose formula is one line of text. Steps 2, 6 and 7 hold a
    // fraction or a root, which takes more height, and are written out one by one. The description
    // follows the end of the formula, so a longer formula pushes it to the right.
    const auto simpleStep = [&](std::int16_t y, const QString& n, const QString& f,
                                const QString& d) {
        draw::text(5, y, n, stepNumber);
        draw::text(25, y, f, stepFormula);
        draw::text(draw::afterLast(10), y, d, stepText);
    };
    simpleStep(12, QStringLiteral("1."), QStringLiteral("SUM(X)"), QStringLiteral("Sum values."));
    draw::text(5, 42, QStringLiteral("2."), stepNumber);
    draw::fraction(15, 42, {}, QStringLiteral("SUM(X)"), QStringLiteral("N"), stepFormula,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 42, QStringLiteral(" = M"), stepFormula);
    draw::text(draw::afterLast(10), 42, QStringLiteral("Mean."), stepText);
    simpleStep(70, QStringLiteral("3."), QStringLiteral("X - M"), QStringLiteral("Deviations."));
    simpleStep(95, QStringLiteral("4."), QStringLiteral("(X - M)") + Squared,
               QStringLiteral("Squared."));
    simpleStep(125, QStringLiteral("5."), sumSquares, QStringLiteral("Total."));
    draw::text(5, 165, QStringLiteral("6."), stepNumber);
    draw::fraction(15, 165, {}, sumSquares, QStringLiteral("N"), stepFormula, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 165, QStringLiteral("Variance."), stepText);
    draw::text(5, 220, QStringLiteral("7."), stepNumber);
    draw::rootFraction(20, 220, {}, sumSquares, QStringLiteral("N"), stepFormula,
                       draw::Equals::Hidden);
    draw::text(120, 220, QStringLiteral("Standard Deviation."), stepText);

    useCalcbox();
    // Worked out afresh from the twelve values at each drawing, so the panel cannot lag behind the
    // values on the picture. The rows and totals below print this one result rather than repeat
    // its arithmetic.
    const DataAnalysisDeviation worked = dataAnalysisDeviation(twelveValues_);
    const TextStyle calc = CalculationText;
    const TextStyle heading = boldText(LightBlue);
    draw::text(20, 15, QStringLiteral("1. Total Values"), heading);
    draw::text(170, 15, QStringLiteral("3. Deviations"), heading);
    draw::text(320, 15, QStringLiteral("4. Deviations") + Squared, heading);
    // The loop stops at the shorter of the values and the deviations. The squares are read with
    // the same index without a test of their own, so the result must hold as many squares as
    // deviations. Twelve rows take y 32 to 164, above the total at 190.
    for (std::size_t i = 0; i < twelveValues_.size() && i < worked.deviations.size(); ++i) {
        const std::int16_t y = vb::CInt(12.0 * static_cast<double>(i + 1) + 20);
        const QString value = twoDecimals(twelveValues_[i]);
        const float d = worked.deviations[i];
        draw::text(50, y, value, calc);
        draw::text(150, y, value, calc);
        draw::text(185, y, QStringLiteral(" - "), calc);
        draw::text(205, y, number(worked.mean), calc);
        draw::text(240, y, QStringLiteral(" = "), calc);
        // With a mean of 3.88 the value 4.21 prints +0.33 here and 0.1089 in the next column, so a
        // reader who squares the printed deviation finds the printed square.
        draw::textRight(291, y, dataAnalysisDeviationText(d), calc);
        draw::textRight(370, y, dataAnalysisSquareText(worked.squaredDeviations[i]), calc);
    }
    draw::text(10, 190, QStringLiteral("Total = ") + twoDecimals(worked.total), calc);
    draw::text(20, 220, QStringLiteral("2. Find mean"), heading);
    // The 12 is fixed text, here and in the variance and the root below, while the mean comes from
    // the helper's own working. The printed division fits its result as long as twelveValues_
    // holds twelve values.
    draw::fraction(10, 250, QStringLiteral("Mean"), twoDecimals(worked.total), QStringLiteral("12"),
                   calc);
    draw::text(draw::afterLast(10), 250, QStringLiteral(" = ") + number(worked.mean), calc);
    draw::text(320, 190, QStringLiteral("5. Totalled"), heading);
    draw::text(320, 210, QStringLiteral("Total = ") + twoDecimals(worked.sumOfSquares), calc);
    draw::text(200, 213, QStringLiteral("6. Variance"), heading);
    draw::fraction(200, 240, {}, twoDecimals(worked.sumOfSquares), QStringLiteral("12"), calc,
                   draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 240, QStringLiteral(" = ") + twoDecimals(worked.variance),
               calc);
    draw::text(200, 270, QStringLiteral("7. Standard Deviation"), heading);
    draw::rootFraction(200, 300, {}, twoDecimals(worked.sumOfSquares), QStringLiteral("12"), calc,
                       draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 300,
               QStringLiteral(" = ") + twoDecimals(worked.standardDeviation), calc);
}

// ---- pie chart ----

namespace {

// The standard colours too light to read as text on the white picture.
bool isPaleOnWhite(std::int32_t colour) {
    // DrawPieChart numbers its slice colours from 1 upwards and asks here about each. A colour
    // that is not in this list has its row written in the colour itself, without an outline, so a
    // change of the palette has to be followed here.
    return colour == ButtonFace || colour == LightGreen || colour == LightCyan ||
           colour == Yellow || colour == White;
}

} // namespace

void DataAnalysis::DrawPieChart() {
    // The picture and the panel both read this one result, so the whole degrees in the label, in
    // the row and in the working are the same number.
    const DataAnalysisPie pie = dataAnalysisPie(pieValues_);
    draw::text(-20, 205, QStringLiteral("Total values = ") + QString::number(pie.total),
               boldText(Blue));
    // Four figures, as many as a slice's share in degrees shows ("92 × 0.6463 = 59.46°"), so
    // that each share works out from it as printed.
    constexpr int ShareFigures = 4;
    // This text is printed on the picture, repeated in the panel's rows and read back as a number
    // for the shares. Formatting the factor a second time with other figures would break the
    // agreement between them.
    const QString sliceFactor = FormatCarried(pie.sliceFactor, ShareFigures);
    draw::text(120, 205, QStringLiteral("Slice factor = ") + sliceFactor, boldText(Red));
    draw::text(130, 30, QStringLiteral("Random values 1 to 100."), boldText(Magenta));
    for (std::size_t i = 0; i < pie.slices.size(); ++i) {
        const DataAnalysisPieSlice& slice = pie.slices[i];
        const auto colour = static_cast<std::int32_t>(i + 1);
        // The label stands 140 out along the middle of the slice (worked out, not drawn: a
        // radius there, even in white, would run through it).
        const float middle = slice.startDegrees + static_cast<float>(slice.labelDegrees) / 2;
        // Angles run from the right-hand side anticlockwise, so the sine is later taken from the
        // centre's y, as y grows downwards. It is divided by YScale here because the label's y is
        // multiplied by it below: the label then stands 140 from the centre in picture units in
        // both directions. A slice from 90 with 45 degrees has its middle at 112.5.
        const double outX = vb::cosDegrees(middle) * 140.0;
        const double outY = vb::sinDegrees(middle) * 140.0 / YScale;
        // The offset and the scale are applied before rounding and taken out again after it, so
        // that the rounding falls on whole units of the picture and not of the drawing's own
        // coordinates.
        const std::int16_t labelX = vb::CInt(vb::CInt(450 + outX + XOffset) - XOffset);
        const std::int16_t labelY = vb::CInt(vb::CInt((120 - outY) * YScale) / YScale);
        draw::textCentred(labelX, labelY, QString::number(slice.labelDegrees) + DegreeSign,
                          RemarkText);
        // The radius of 120 keeps the edge inside the labels at 140. The arc is drawn from the
        // slice's own start and end, and the circle routine wants them in radians.
        draw::circle(-4, 450, 120, 120, colour, vb::radiansFromDegrees(slice.startDegrees),
                     vb::radiansFromDegrees(slice.endDegrees));
        const std::int16_t y = vb::CInt(15.0 * static_cast<double>(i + 1));
        draw::line(0, 10, y, 0, 10, 7, colour, QStringLiteral("BF"));
        // A slice colour too pale to read on white is outlined, and its row written in black.
        const bool pale = isPaleOnWhite(colour);
        if (pale)
            draw::line(0, 10, y, 0, 10, 7, Black, QStringLiteral("B"));
        const TextStyle rowText = plainText(pale ? Black : colour);
        draw::text(35, y, QString::number(slice.value), rowText);
        draw::text(60, y,
                   AngleSign + QStringLiteral(" = ") + QString::number(slice.labelDegrees) +
                       DegreeSign,
                   rowText);
    }
    draw::fraction(20, 260, QStringLiteral("Slice factor"), QStringLiteral("360") + DegreeSign,
                   QStringLiteral("Total of all values"), boldText(Green));
    draw::text(20, 285,
               QStringLiteral("Individual slice angle ") + AngleSign +
                   QStringLiteral(" = slice value ") + Times + QStringLiteral(" slice factor"),
               boldText(Green));

    useCalcbox();
    const TextStyle calc = CalculationText;
    draw::fraction(10, 25, QStringLiteral("Slice factor"), QStringLiteral("360") + DegreeSign,
                   FormatValue(static_cast<float>(pie.total), 0), calc);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + sliceFactor, calc);
    draw::text(50, 50, QStringLiteral("Individual slice angles "), calc);
    for (std::size_t i = 0; i < pie.slices.size(); ++i) {
        // Ten slices take y 73 to 190, just above the note at 210. More slices than that would run
        // into the note.
        const std::int16_t y = vb::CInt(60 + 13.0 * static_cast<double>(i + 1));
        const DataAnalysisPieSlice& slice = pie.slices[i];
        draw::textRight(70, y, QString::number(slice.value), calc);
        draw::text(80, y, Times + QLatin1Char(' ') + sliceFactor + QStringLiteral(" = "), calc);
        // The share as worked from the factor as printed (32 × 0.8036 = 25.72, where the
        // unrounded factor gives 25.71), then the whole degrees it is drawn with: those are
        // rounded so that the ten make 360, and may be a degree above or below the share's
        // own rounding.
        const double share = slice.value * ValueAsPrinted(sliceFactor);
        draw::textRight(185, y, vb::CStr(vb::Round(share, 2)) + DegreeSign, calc);
        draw::text(215, y,
                   QStringLiteral("drawn as ") + QString::number(slice.labelDegrees) + DegreeSign,
                   calc);
    }
    draw::text(10, 210, QStringLiteral("Each slice is drawn in whole degrees, rounded"), calc);
    draw::text(10, 225,
               QStringLiteral("so that the slices add up to 360") + DegreeSign + QLatin1Char('.'),
               calc);
}

// ---- quartiles ----

void DataAnalysis::DrawQuartiles() {
    // The helper returns a sorted copy and leaves quartileValues_ in its random order, which the
    // left-hand list still has to show.
    const std::vector<int> arranged = dataAnalysisDescending(quartileValues_);
    const QString heading = QStringLiteral("Random data values. Range ") +
                            shortText(values.RangeMin) + QStringLiteral(" to ") +
                            shortText(values.RangeMax) + QStringLiteral(".");
    // Both views print the same four steps, the lists at x -20 and the diagram at x 20, so the
    // wording is kept in one place.
    const auto steps = [](std::int16_t x) {
        const TextStyle style = boldText(Brown);
        draw::text(x, 255, QStringLiteral("1. Determine range of statistical values."), style);
        draw::text(x, 270, QStringLiteral("2. Arrange data into descending order."), style);
        draw::text(x, 285, QStringLiteral("3. Divide range of values into four equal parts."),
                   style);
        draw::text(x, 300, QStringLiteral("4. Position quartile divisions from lower number end."),
                   style);
    };
    // The calculations button shows the ranges of the diagram, and nothing with the lists. The
    // window's mask follows, so that activating the window again keeps the button as it is.
    CalcsButtonOn = quartileDiagram_ ? True : False;
    ToolbarMask[FormNumber] = quartileDiagram_ ? (ToolbarMask[FormNumber] | CalcsBit)
                                               : (ToolbarMask[FormNumber] & ~CalcsBit);
    // A failure to reach the button is skipped, so that the drawing below still goes ahead.
    vb::skipOnError([&] { MainToolbarButton(4).SetVisible(quartileDiagram_); });

    // The lists are a view of their own: this branch returns before the panel is chosen, which is
    // why the calculations button is hidden along with it.
    if (!quartileDiagram_) {
        steps(-20);
        draw::text(20, 10, heading, boldText(LightBlue));
        // Three columns of 16 on each side, the random order on the left and the sorted order on
        // the right. Entry 20 stands in column 1, row 4: x 150 and y 70 on the left, x 450 on the
        // right. The arranged list is as long as the random one, so a single test of the size
        // covers both.
        for (std::size_t p = 0; p < quartileValues_.size() && p < 48; ++p) {
            const std::int16_t y = vb::CInt(30 + 10.0 * static_cast<double>(p % 16));
            draw::textRight(vb::CInt(100 + 50.0 * static_cast<double>(p / 16)), y,
                            QString::number(quartileValues_[p]), plainText(Red));
            draw::textRight(vb::CInt(400 + 50.0 * static_cast<double>(p / 16)), y,
                            QString::number(arranged[p]), plainText(Brown));
        }
        draw::text(360, 200, QStringLiteral("Data sorted into descending order."), boldText(Red));
        return;
    }

    draw::text(160, 10, heading, boldText(LightBlue, 10));
    draw::line(0, 15, 200, 0, 560, 0, Black);
    draw::text(5, 50, QStringLiteral("Largest value."), plainText(LightRed));
    draw::text(492, 50, QStringLiteral("Smallest value."), plainText(LightRed));
    draw::text(45, 205, QStringLiteral("Upper quartile."), plainText(Blue));
    draw::text(178, 205, QStringLiteral("Upper middle quartile."), plainText(Green));
    draw::text(324, 205, QStringLiteral("Lower middle quartile."), plainText(Cyan));
    draw::text(481, 205, QStringLiteral("Lower quartile."), plainText(Red));
    // The dividing lines are 145.6 apart, and the last closes the fourth group. The group starts
    // below are set to fall between them, so the two sets of positions belong together.
    for (const float x : {158.6f, 304.2f, 449.8f, 595.4f})
        draw::line(4, x, 30, -1, x, 230, LightCyan);
    static constexpr std::array<int, 4> GroupStart = {19, 165, 311, 455};
    for (std::size_t g = 0; g < 4; ++g) {
        // Within a group the values step down like a staircase, 10 right and 10 down at a time,
        // and a thin line drops from each to y 197. Group 1, k = 3 is the 16th largest value, at x
        // 195 and y 101, with its line from 113. The size test lets a shorter list end early.
        for (std::size_t k = 0; k < 12 && 12 * g + k < arranged.size(); ++k) {
            const int x = GroupStart[g] + 10 * static_cast<int>(k);
            draw::text(vb::CInt(x), vb::CInt(71 + 10.0 * static_cast<double>(k)),
                       shortText(arranged[12 * g + k]).trimmed(),
                       plainText(static_cast<std::int32_t>(g + 1)));
            draw::line(0, static_cast<float>(x), static_cast<float>(83 + 10 * k), -1,
                       static_cast<float>(x), 197, ButtonFace);
        }
    }
    steps(20);

    useCalcbox();
    // The last range reads elements 36 and 47, so a full set of 48 is needed. With fewer the
    // diagram stands and the panel stays without ranges.
    if (arranged.size() < 48)
        return;
    // The list is in descending order, so the range runs from its larger end to its smaller one:
    // first = 12 takes the 13th value to the 24th. The four calls start 12 apart and cover the 48
    // values without a gap or an overlap.
    const auto range = [&](const QString& name, std::size_t first) {
        return name + shortText(arranged[first]) + QStringLiteral(" to ") +
               shortText(arranged[first + 11]);
    };
    draw::text(10, 25, range(QStringLiteral("Upper inter-quartile range "), 0), plainText(Blue));
    draw::text(10, 50, range(QStringLiteral("Upper middle inter-quartile range "), 12),
               plainText(Green));
    draw::text(10, 75, range(QStringLiteral("Lower middle inter-quartile range "), 24),
               plainText(Cyan));
    draw::text(10, 100, range(QStringLiteral("Lower inter-quartile range "), 36), plainText(Red));
}

// ---- cumulative frequency and box plot ----

void DataAnalysis::DrawCumulativeFrequency() {
    const float range = values.RangeMax;
    // Columns of 20, 40 units apart: entry 45 stands in column 2, row 5, at x 60 and y 60. They
    // are drawn first because the polygon's panel is laid over part of them at the end.
    for (std::size_t n = 0; n < backgroundValues_.size(); ++n)
        draw::textRight(vb::CInt(-20 + 40.0 * static_cast<double>(n / 20)),
                        vb::CInt(10 + 10.0 * static_cast<double>(n % 20)),
                        QString::number(backgroundValues_[n]), plainText(Grey));
    draw::text(120, 230,
               QStringLiteral("Total of 1000 random values between 0 and ") + shortText(range),
               plainText(LightBlue));

    // The helper picks the quartiles by their position, so thousandValues_ has to be in ascending
    // order already; nothing here sorts it.
    const DataAnalysisBoxPlot box = dataAnalysisBoxPlot(thousandValues_);
    const auto label = [&](std::int16_t x, std::int16_t y, const QString& name, int value) {
        draw::textCentred(x, y, name + shortText(value), plainText(Grey, 7));
    };
    // A quartile near the median would centre its label across the median's line: the label
    // moves out to the line's own side, as far as it needs to clear it.
    constexpr int MedianX = 230;
    // A clear blank between each label and the line, so the two quartiles never read as one.
    constexpr int LabelGap = 8;
    // Side is -1 for the lower quartile and 1 for the upper. With a label 90 wide, half is 45 and
    // the nearest centre allowed on the left is 230 - 53 = 177: a quartile at x 200 has its label
    // moved to 177, while one at 150 keeps its own. The cast gives both arguments the same type,
    // which std::min and std::max require.
    const auto quartileLabel = [&](float x, int side, const QString& name, int value) {
        const int half = draw::textWidth(name + shortText(value), plainText(Grey, 7)) / 2;
        const int nearest = MedianX + side * (half + LabelGap);
        const int centre = side < 0 ? std::min(vb::CInt(x), std::int16_t(nearest))
                                    : std::max(vb::CInt(x), std::int16_t(nearest));
        label(static_cast<std::int16_t>(centre), 293, name, value);
    };
    const auto x = [&](std::size_t k) { return static_cast<float>(box.x[k]); };
    draw::text(-50, 235, QStringLiteral("Box Plot diagram"), underlinedText(Green));
    draw::line(0, x(1), 270, -1, x(0), 270, Green);
    draw::line(0, x(0), 260, -1, x(0), 300, Grey);
    label(vb::CInt(x(0)), 303, QStringLiteral("Lowest value"), box.values[0]);
    // The marks are in ascending order, so the box spans elements 1 to 3, the two quartiles, and
    // the thin lines on either side reach out to elements 0 and 4. The quartile labels stand 10
    // higher than the other three, so that neighbours do not share a row.
    draw::line(0, x(1), 250, -1, x(3), 290, Green, QStringLiteral("B"));
    quartileLabel(x(1), -1, QStringLiteral("Lower Quartile"), box.values[1]);
    // Uses the constant and not x(2), as the helper places the median at 230 and the quartile
    // labels keep clear of the same number. If that place moves in the helper, the constant has to
    // follow.
    draw::line(2, MedianX, 300, -1, MedianX, 245, Grey);
    label(MedianX, 303, QStringLiteral("Median"), box.values[2]);
    draw::line(0, x(3), 270, -1, x(4), 270, Green);
    quartileLabel(x(3), 1, QStringLiteral("Upper Quartile"), box.values[3]);
    draw::line(0, x(4), 260, -1, x(4), 300, Grey);
    label(vb::CInt(x(4)), 303, QStringLiteral("Highest value"), box.values[4]);

    const std::vector<DataAnalysisClass> classes = dataAnalysisClasses(range, thousandValues_);
    useCalcbox();
    draw::text(10, 25, QStringLiteral("Class Interval."), plainText(Blue));
    draw::text(140, 25, QStringLiteral("Frequency."), plainText(LightBlue));
    draw::text(240, 25, QStringLiteral("Cumulative Frequency."), plainText(Green));
    // Holds the sum of the classes above the current row. Each row prints it, adds its own
    // frequency and prints it again, so frequencies of 98 and 104 read "98 + 0 = 98" and "104 + 98
    // = 202". Adding before the first print would make the sums wrong. After the loop it is the
    // full count, which scales the polygon.
    int total = 0;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const DataAnalysisClass& c = classes[k];
        const std::int16_t y = vb::CInt(12.0 * static_cast<double>(k + 1) + 35);
        draw::textRight(65, y, shortText(c.lower) + QStringLiteral("  to "), plainText(Blue));
        draw::textRight(110, y, shortText(c.upper), plainText(Blue));
        draw::textRight(180, y, shortText(c.frequency), plainText(LightBlue));
        draw::textRight(270, y, shortText(c.frequency) + QStringLiteral(" + "), plainText(Red));
        draw::textRight(315, y, shortText(total), plainText(Red));
        draw::text(draw::afterLast(10), y, QStringLiteral(" = "), plainText(Red));
        total += c.frequency;
        draw::textRight(375, y, shortText(total), plainText(Green));
    }

    // The polygon stands on a panel over the background values. Its left edge lies in the gap
    // between two columns of them, so that no number shows cut in half at it.
    CurrentPicture = Picture1;
    XOffset = 65;
    YScale = drawingYScale();
    // A grey box 3 to the right and 2 down, then the panel itself over it, which leaves the grey
    // showing as a shadow on two sides.
    draw::line(0, 106, 7, 0, 322, 210, Grey, QStringLiteral("BF"));
    draw::line(0, 103, 5, 0, 322, 210, ButtonFace, QStringLiteral("BF"));
    draw::line(0, 200, 195, -1, 400, 195, Black);
    draw::line(0, 200, 195, -1, 200, 25, Black);
    draw::text(137, 10, QStringLiteral("Cumulative Frequency Polygon."), plainText(Red));
    draw::text(250, 200, QStringLiteral("Statistical Values"), plainText(Blue));
    draw::text(135, 100, QStringLiteral("Cumulative"), plainText(Green));
    draw::text(135, 115, QStringLiteral("Frequency."), plainText(Green));
    draw::text(202, 197, QStringLiteral("0"), plainText(Blue));
    draw::text(380, 197, shortText(range).trimmed(), plainText(Blue));
    draw::text(188, 193, QStringLiteral("0"), plainText(Green));
    // Without a range or any counted value the empty axes are left standing. The test also
    // protects what follows: total is a divisor below, and a total above 0 means that there is at
    // least one class, so classes[0] exists.
    if (range == 0 || total == 0)
        return;
    // The last point, the whole count, stands level with its number at the top of the axis,
    // below the title.
    constexpr float TopY = 45;
    draw::textRight(198, vb::CInt(TopY - 2), shortText(total).trimmed(), plainText(Green));
    // The axis is 150 units high, from 195 up to TopY. A total of 1000 gives 0.15 a value, so a
    // running total of 250 stands at y 157.5 and the last point exactly at 45.
    const float scale = (195 - TopY) / static_cast<float>(total);
    float lastX = 200;
    // The first line rises along the axis from the origin to the height of the first class. The
    // loop then starts from that point, so its first piece is a level one of a single unit, from x
    // 200 to 201.
    float lastY = 195 - static_cast<float>(classes[0].cumulative) * scale;
    draw::line(0, 200, 195, -1, lastX, lastY, LightMagenta);
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const float px = 201 + 20 * static_cast<float>(k);
        const float py = 195 - static_cast<float>(classes[k].cumulative) * scale;
        draw::line(0, lastX, lastY, -1, px, py, LightRed);
        lastX = px;
        lastY = py;
    }
    // The dots are drawn in a second pass so that they lie on top of the lines; drawn within the
    // first loop, each would be crossed by the next piece of the curve.
    for (std::size_t k = 0; k < classes.size(); ++k)
        draw::dotLarge(vb::CInt(201 + 20.0 * static_cast<double>(k)),
                       vb::CInt(195 - static_cast<float>(classes[k].cumulative) * scale), LightRed);
}

// ---- continuous even distribution ----

void DataAnalysis::DrawEvenDistribution() {
    // One set of random fractions serves both methods, and roundedValuesShown_ picks which of them
    // turns the fractions into values. Switching the method therefore shows the same draws worked
    // in two ways.
    const float lower = values.LowerValue;
    const float upper = values.UpperValue;
    const bool rounded = roundedValuesShown_;
    Picture1->SetToolTipText(
        QStringLiteral("Click 'Calculations Toolbar' button for each method."));
    // Marks the formula in use: y 282 is level with the first at 275, and y 297 with the second at
    // 290.
    draw::dotLarge(-30, rounded ? 297 : 282, Cyan);
    draw::text(-70, 60, QStringLiteral("Lower Value = ") + FormatDecimal(lower, -1),
               boldText(Blue));
    draw::text(-70, 40, QStringLiteral("Upper Value = ") + FormatDecimal(upper, -1), boldText(Red));
    draw::text(-20, 275,
               QStringLiteral("(upper value - lower value) ") + Times +
                   QStringLiteral(" RND + lower value = n"),
               boldText(LightRed));
    draw::text(-20, 290,
               QStringLiteral("(upper value + 1 - lower value) ") + Times +
                   QStringLiteral(" RND + lower value = n"),
               boldText(LightBlue));
    draw::text(0, 303, QStringLiteral("Includes both end points for rounded down values."),
               plainText(Grey, 6));
    draw::text(380, 20, QStringLiteral("20 Random Data Values"), boldText(LightRed));
    draw::text(60, 150, QStringLiteral("n"), RemarkText);
    // The axis's names and numbers stand between the grid's lines (every 10 from 55), not on
    // them. The values' numbers run below the grid, where no value's dot can fall on them.
    constexpr std::int16_t NumberRowY = 260;
    draw::text(420, NumberRowY - 2, QStringLiteral("Values"), RemarkText);
    // The scale runs from 50 at y 55 through 0 at y 155 to -50 at y 255. Five values take 10
    // units, which gives the 155 - 2 × value used to place the dots.
    for (int i = 1; i <= 21; ++i) {
        draw::textRight(100, vb::CInt(10 * i + 40), shortText(55 - 5 * i), plainText(Black, 6));
        draw::line(0, 100, static_cast<float>(10 * i + 45), 0, 330, 0, ButtonFace);
    }
    for (int i = 1; i <= 20; ++i) {
        // The fractions are read from elements 1 to 20, so the array needs at least 21 elements;
        // element 0 is not used here.
        const float r = randomFractions_[static_cast<std::size_t>(i)];
        draw::text(vb::CInt(15 * i + 97), NumberRowY, shortText(i), plainText(Black, 6));
        // The first method plots its whole number and the second the actual value with its
        // fraction, so a dot of the second may stand a little off the whole number that its row in
        // the panel ends with: 47.3 is placed at 155 - 94.6, rounded to y 60, and its row keeps
        // 47.
        if (rounded)
            draw::dotLarge(vb::CInt(15 * i + 100),
                           vb::CInt(155 - 2 * dataAnalysisRoundedDownValue(lower, upper, r)),
                           LightBlue);
        else
            draw::dotLarge(vb::CInt(15 * i + 100),
                           vb::CInt(155 - 2 * dataAnalysisActualValue(lower, upper, r)), LightRed);
    }

    useCalcbox();
    const TextStyle calc = CalculationText;
    // The ends as typed: the rows are worked from them (0.999, not the 1 of two decimals).
    const QString upperText = FormatCarried(upper, 7);
    const QString lowerText = FormatCarried(lower, 7);
    for (int i = 1; i <= 20; ++i) {
        const std::int16_t y = vb::CInt(20 + 15 * (i - 1));
        const float r = randomFractions_[static_cast<std::size_t>(i)];
        // The row number below comes from the full fraction, while the working is printed with
        // this shortened one. The helper keeps enough figures for the two to lead to the same
        // whole number, which is why the text is not cut to a fixed length here.
        const QString fraction = dataAnalysisFractionText(lower, upper, r);
        const int n = dataAnalysisRowValue(lower, upper, r, rounded);
        QString working;
        if (rounded) {
            working = QStringLiteral("(") + upperText + QStringLiteral(" + 1 - ") + lowerText +
                      QStringLiteral(" ) ") + Times + QStringLiteral(" ") + fraction +
                      QStringLiteral(" + ") + lowerText;
        } else {
            working = QStringLiteral("(") + upperText + QStringLiteral(" - ") + lowerText +
                      QStringLiteral(" ) ") + Times + QStringLiteral(" ") + fraction +
                      QStringLiteral(" + ") + lowerText;
        }
        draw::text(10, y, working, calc);
        // The value the step works out to, then the whole number the method keeps, said in
        // words: a learner's calculator shows 48.11 or -23.70, not 48 or -24.
        const double range = double(upper) - double(lower) + (rounded ? 1 : 0);
        // Worked from the fraction as printed, read back from its text, so that it matches what a
        // calculator gives for the row. With ends 10 and 20 and .877 the rounded-down method has
        // 11 × .877 + 10 = 19.647, shown as 19.65 and kept as 19; the actual value is 10 × .877 +
        // 10 = 18.77, which goes to 19.
        const double worked = range * fraction.trimmed().toDouble() + double(lower);
        const QString ending =
            rounded ? dataAnalysisWorkedValueText(worked, n) + QStringLiteral(", rounded down ")
                    : dataAnalysisNearestValueText(worked, n) +
                          QStringLiteral(", to the nearest whole number ");
        draw::text(draw::afterLast(10), y, QStringLiteral(" = ") + ending + QString::number(n),
                   calc);
    }
}
