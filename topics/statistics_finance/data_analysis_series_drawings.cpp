// The data analysis drawings of samples and series: sampling theory, correlation, the moving
// average and seasonality, the last two also filling the shared chart window.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/fraction_layout.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/framework/chart_setup.h"
#include "common/framework/controls_by_name.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/statistics_finance/DataAnalysis.h"
#include "topics/statistics_finance/hundredths_text.h"

#include <QPointF>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The value is narrowed to float before formatting, so a double passed here prints with
// single-precision digits. The correlation's sums, worked in double, go through sumText for that
// reason.
QString fv(double value) {
    return FormatValue(static_cast<float>(value), 0);
}

// A sum of squares or products of two-decimal values, with the four decimals it has (trailing
// zeros dropped down to two): 464.5123, 349.19.
QString exactDecimals(double value) {
    // Format 'f' with precision 4 guarantees a decimal point and four digits after it, which the
    // trimming loop below depends on.
    QString text = QString::number(value, 'f', 4);
    // The second condition holds while more than two decimals are left. 349.1900 has 8 characters
    // with its point at index 3, so 3 < 5 and 3 < 4 let two zeros go; at 349.19 the test is 3 < 3
    // and the loop stops. 12.5000 likewise ends as 12.50, and a non-zero last digit ends the
    // trimming at once.
    while (text.endsWith(u'0') && text.indexOf(u'.') < text.size() - 3)
        text.chop(1);
    return text;
}

// A sum worked in double, with the double's own digits (35307.60, where a Single reads 35307.61).
QString sumText(double value) {
    return FormatValue(value, 0);
}

// An index outside the list reads as 0 instead of running past the vector. The index stays a
// signed int until it has been tested, so a negative one is caught before the cast to size_t would
// turn it into a huge number. The moving average uses this for weeks that may have no sum or
// average.
float element(const std::vector<float>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : 0.0f;
}

// Whether the chart already holds the table: the same row labels and series values.
bool chartHolds(const vb::ChartModel& model, const vb::ChartTable& table, const QString& xTitle) {
    // The row counts must agree before the loop below, because it indexes the table by the model's
    // rows.
    if (model.xTitle != xTitle || model.rowLabels.size() != static_cast<std::size_t>(table.size()))
        return false;
    // A table row is laid out as an empty cell, the row label, then the series values, so series s
    // - 2 of the model answers column s of the row. model.values is taken to have an entry for
    // each row label.
    for (std::size_t k = 0; k < model.rowLabels.size(); ++k) {
        const QVariantList& row = table[static_cast<qsizetype>(k)];
        // The + 2 accounts for the two leading cells. A model row with fewer series than the table
        // fails here, before it could be indexed past its end; one with more series still counts
        // as a match, as the extra ones are not looked at.
        if (model.rowLabels[k] != row[1].toString() ||
            static_cast<qsizetype>(model.values[k].size()) + 2 < row.size())
            return false;
        for (qsizetype s = 2; s < row.size(); ++s) {
            const auto& cell = model.values[k][static_cast<std::size_t>(s - 2)];
            // The comparison is exact, with no tolerance: an empty cell or the slightest change in
            // a value means the chart has to be set up again.
            if (!cell.has_value() || *cell != row[s].toDouble())
                return false;
        }
    }
    return true;
}

// The root of a sum over N, as the program's root fractions are set: the summation sign is
// drawn by hand, so the term summed is printed after it rather than around a blank left for it,
// and the fraction's bar and the root's bar run over both.
void drawRootOfSumOverN(std::int16_t x, std::int16_t y, const QString& summed, TextStyle style) {
    // The horizontal layout runs from x: the root sign within the first line height, then the
    // sigma, then the summed term. With x = 415, a line height of 16 and a term 40 wide, start is
    // 431, sigmaRight 438, summedX 442 and the bar 442 + 40 - 431 = 51 long.
    const QString n = QStringLiteral("N");
    const std::int16_t summedWidth = draw::textWidth(summed, style);
    const std::int16_t nWidth = draw::textWidth(n, style);
    std::int16_t height = 0; // a line of the style's font, which textWidth leaves set
    // The height has to be read after the textWidth calls above, since the picture's font is
    // whatever they left. Measuring it first would give the line height of some earlier text and
    // misplace the rest of the fraction.
    draw::step([&] { height = vb::CInt(TargetPicture().TextHeight(QString())); });
    const auto base = static_cast<std::int16_t>(vb::CInt(y + height / 2.0));
    const auto start = static_cast<std::int16_t>(x + height);
    const auto sigmaRight = static_cast<std::int16_t>(start + 7);
    const auto summedX = static_cast<std::int16_t>(sigmaRight + 4);
    // Arithmetic on the 16-bit positions yields int, so nWidth is widened with int{} to give
    // std::max two arguments of one type. The larger width wins, so the bar also covers an N wider
    // than the term.
    const int barLength = std::max(summedX + summedWidth - start, int{nWidth});

    draw::step(DrawSigma, sigmaRight, static_cast<std::int16_t>(base + 4 - height), style.colour);
    draw::text(summedX, static_cast<std::int16_t>(base + 2 - height), summed, style);
    // With 0 as the fourth argument the last two numbers are an offset from the start point, here
    // the bar's length and no rise. The curve of the sampling picture passes -1 and gives absolute
    // end points.
    draw::line(0, start, base, 0, static_cast<float>(barLength), 0, style.colour);
    // Half of the bar's surplus over the N goes to its left, which centres it under the bar.
    draw::text(vb::CInt(start + (barLength - nWidth) / 2.0), static_cast<std::int16_t>(base + 1), n,
               style);
    // The pen goes 5 down and right, then 5 right and 1.8 line heights up, then along the bar. For
    // a line height of 16 it starts 8 below the fraction's bar, drops to 13 below and climbs 29 to
    // end 16 above it, 2 units over the row of the summed term. Changing the start, the hook or
    // the 1.8 alone would make the root's bar cut the term or float off it.
    draw::macro(x, static_cast<float>(base + height / 2.0),
                QStringLiteral("c%1 f5 m+5,-%2 r%3")
                    .arg(style.colour)
                    .arg(vb::CInt(1.8 * height))
                    .arg(barLength + 5));
}

// "label = (before √under) over denominator", each piece of the numerator printed on its own
// with the root sign drawn by hand between them, the numerator centred over the bar as a whole.
struct RootInNumerator {
    // The label goes without its equals sign, which drawRootInNumerator adds itself.
    QString label;
    QString before;
    QString under;
    QString denominator;
};

// The row a text is printed on so that its ink stands the printed fractions' clearance (two
// and a half pixels) above (`above`) or below a bar at barY.
std::int16_t rowBeside(std::int16_t barY, const QString& text, TextStyle style, bool above) {
    // The row is worked in scaled units, bar position times YScale, and divided back at the end,
    // so the clearance stays in pixels whatever the scaling.
    double row = barY;
    draw::step([&] {
        // The ink box is taken at the origin, so its top and bottom are distances from the row and
        // can be subtracted from the wanted ink position directly.
        const QRectF ink = TextInkBox(0, 0, text, style.size, style.bold, 0);
        const double clearance = 2.5 * PixelHeight(TargetPicture());
        const double bar = barY * static_cast<double>(YScale);
        // Rounding goes away from the bar on both sides, so the clearance can grow but not shrink.
        // With the bar at 290, YScale 1 and pixels of height 1, ink reaching down to 13 gives
        // floor(290 - 2.5 - 13) = 274 and ends at 287. Below the bar, ink starting at 3 gives
        // ceil(290 + 2.5 - 3) = 290 and starts at 293.
        row = above ? std::floor((bar - clearance - ink.bottom()) / YScale)
                    : std::ceil((bar + clearance - ink.top()) / YScale);
    });
    return vb::CInt(row);
}

// The widths are measured first, then the label is printed, then the numerator, root sign, bar and
// denominator are placed from the label's end. With pieces 56 and 9 wide the numerator takes 56 +
// 4 + 9 + 9 = 78; over a denominator of 110 the bar is 110 long and the numerator starts (110 -
// 78) / 2 = 16 units in.
void drawRootInNumerator(std::int16_t x, std::int16_t y, const RootInNumerator& f,
                         TextStyle style) {
    // The root: a tick and a rising stroke before the term, its bar over the term.
    constexpr int SignGap = 4;
    // The sign's two strokes take 3 + 5 = 8 units across, and the ninth keeps the term clear of
    // the rising stroke.
    constexpr int SignWidth = 9;
    const std::int16_t indent = FractionIndent(style.size);
    const std::int16_t beforeWidth = draw::textWidth(f.before, style);
    const std::int16_t underWidth = draw::textWidth(f.under, style);
    const std::int16_t denominatorWidth = draw::textWidth(f.denominator, style);
    const int numeratorWidth = beforeWidth + SignGap + SignWidth + underWidth;
    const int barLength = std::max(numeratorWidth, int{denominatorWidth});
    const auto barY = static_cast<std::int16_t>(y + indent - 1);
    // Both pieces are measured as one string so that they share a row. Measured apart, a piece
    // with a descender and one without would get different rows and the numerator would look
    // broken.
    const std::int16_t numeratorY = rowBeside(barY, f.before + f.under, style, true);

    draw::text(x, y, f.label + QStringLiteral(" ="), style);
    // This reads the end of the text printed last, so nothing may be printed between the label and
    // this line.
    const std::int16_t start = draw::afterLast(indent);
    const std::int16_t left = vb::CInt(start + (barLength - numeratorWidth) / 2.0);
    const auto signX = static_cast<std::int16_t>(left + beforeWidth + SignGap);
    draw::text(left, numeratorY, f.before, style);
    draw::text(static_cast<std::int16_t>(signX + SignWidth), numeratorY, f.under, style);
    // From 4 below the row the pen goes down 3 and up 8, so the root's bar lies 1 unit above the
    // row. It begins at signX + 8 and is underWidth + 2 long, which carries it one unit past the
    // term at either end.
    draw::macro(signX, static_cast<float>(numeratorY + 4),
                QStringLiteral("c%1 m3,3 m5,-8 r%2").arg(style.colour).arg(underWidth + 2));
    draw::line(0, start, barY, 0, static_cast<float>(barLength), 0, style.colour);
    draw::text(vb::CInt(start + (barLength - denominatorWidth) / 2.0),
               rowBeside(barY, f.denominator, style, false), f.denominator, style);
}

} // namespace

// ---- sampling theory ----

void DataAnalysis::DrawSamplingTheory() {
    // The helper does the statistics and this method lays them out: the sales list, the curve and
    // the formulas on the picture first, then the worked figures in the calculation box.
    const DataAnalysisSample sample = dataAnalysisSample(shopSales_, values.Tolerance);
    const auto shops = static_cast<int>(shopSales_.size());
    const QString probabilityText = fv(sample.probability) + QStringLiteral("%");
    // Beyond the table (no spread, or P of 3.1 and more) the band covers the whole curve.
    const float tenths = sample.spread ? 10 * sample.p : 31;

    draw::text(10, 5, QStringLiteral("Sales at each shop."), boldText(Black));
    // At most ten shops are listed, the tenth at y = 130; the "more ..." line at 142 takes the
    // next row. The mean and the deviation are still worked from the whole list.
    for (int k = 1; k <= std::min(shops, 10); ++k) {
        const std::int16_t y = vb::CInt(12 * k + 10);
        draw::text(0, y, QStringLiteral("Shop No."), plainText(Red));
        draw::textRight(70, y, fv(k), plainText(Red));
        draw::text(80, y, QStringLiteral("sold"), plainText(Blue));
        draw::textRight(123, y, fv(shopSales_[static_cast<std::size_t>(k - 1)]), plainText(Blue));
    }
    if (shops > 10)
        draw::text(10, 142, QStringLiteral("more ..."), plainText(Red));

    // In these three calls the first and the third number add up to 376, 376 and 378, the middle
    // of the curve drawn below. Moving the curve means moving the arrows as well.
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 340, 175, 36, LightBlue, QStringLiteral("1"));
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 302, 190, 74, Brown, QStringLiteral("2"));
    draw::step(&DataAnalysis::DrawSpreadArrow, this, 258, 205, 120, Cyan, QStringLiteral("3"));
    draw::text(300, 30, QStringLiteral("Normal Distribution Curve"), boldText(LightBlue));

    // Slot 0 keeps its zero, so the first segment of each half starts on the baseline. The other
    // 50 slots hold the rising half of a normal curve with a deviation of 14 steps. At k = 50 the
    // height is 3500 / sqrt(196 × 2π), about 99.7, which puts the peak near y = 50.
    std::array<float, 51> heights = {};
    const float pi = 3.1415927f;
    for (int k = 1; k <= 50; ++k)
        heights[static_cast<std::size_t>(k)] =
            3500 * std::exp(-static_cast<float>((k - 50) * (k - 50)) / (2 * 14 * 14)) /
            std::sqrt(14 * 14 * 2 * pi);
    // The 50 steps from the foot of the curve to its middle stand for 30 tenths of P. P = 1 gives
    // 50 - 16.67 = 33.33, so steps 1 to 33 are green and 34 to 51 light blue. With 31 tenths the
    // start is -1.67, below the first step, and the whole curve turns light blue.
    const float bandStart = 50 - (50.0f / 30.0f) * tenths;
    const auto stroke = static_cast<std::int16_t>(vb::CInt(FontStep * 0.5 + 14));
    // The same heights serve both halves: one runs right from 228, the other left from 528, in
    // steps of 3. They end at 381 and 375, so they overlap slightly around the middle and leave no
    // gap at the peak.
    for (const int side : {1, -1}) {
        const float base = side == 1 ? 228 : 528;
        float lastX = base;
        float lastY = 150;
        for (int j = 1; j <= 51; ++j) {
            const std::int32_t colour = static_cast<float>(j) < bandStart ? Green : LightBlue;
            const float x = base + static_cast<float>(3 * side * j);
            const float y = 150 - heights[static_cast<std::size_t>(j - 1)];
            draw::line(0, lastX, lastY, -1, x, y, colour);
            // This stroke drops from the previous point to the baseline at 150 and fills the area
            // under the curve. It has to come before lastX and lastY are moved on.
            draw::line(stroke, lastX, lastY, -1, lastX, 150, colour);
            lastX = x;
            lastY = y;
        }
    }

    draw::text(10, 170, QStringLiteral("No shops sampled = ") + fv(shops), plainText(Red));
    draw::text(10, 185,
               QStringLiteral("tolerance = ") + FormatCarried(values.Tolerance, 7) +
                   QStringLiteral(" item(s)"),
               plainText(Brown));
    draw::text(10, 200,
               QStringLiteral("average sales = ") + fv(sample.mean) + QStringLiteral(" ") +
                   PlusMinus + FormatCarried(values.Tolerance, 7),
               plainText(Green));
    draw::text(310, 278, QStringLiteral("Standard Deviation"), plainText(LightRed));
    draw::text(352, 290, QStringLiteral("of sample = "), plainText(LightRed));
    // The root is drawn at size 10, and drawRootOfSumOverN derives its spacing from the line
    // height of that style.
    drawRootOfSumOverN(415, 285, QStringLiteral("(X - ") + Micro + QStringLiteral(")") + Squared,
                       plainText(LightRed, 10));
    draw::text(510, 225, QStringLiteral("X = sold at individual shop"), RemarkText);
    draw::text(510, 240, Micro + QStringLiteral(" = average sales all shops"), RemarkText);
    draw::text(510, 255, QStringLiteral("N = No. shops sampled"), RemarkText);
    // The fraction is described by its pieces because the root covers just the N and not the
    // tolerance before it.
    drawRootInNumerator(15, 275,
                        {QStringLiteral("P"), QStringLiteral("tolerance ") + Times,
                         QStringLiteral("N"), QStringLiteral("Standard Deviation")},
                        plainText(LightBlue));
    draw::text(10, 300,
               QStringLiteral("Probability (fractional area under curve) = ") + probabilityText,
               plainText(LightBlue));

    // From here the drawing goes to the calculation box, and positions start again at its top.
    // Whatever belongs on the picture has to be drawn above this call.
    useCalcbox();
    const TextStyle calc = CalculationText;
    draw::rootFraction(10, 30, QStringLiteral("Standard Deviation"), fv(sample.sumOfSquares),
                       fv(shops), calc);
    draw::text(draw::afterLast(10), 30, QStringLiteral(" = ") + fv(sample.standardDeviation), calc);
    // With a spread, the operands are the texts the sample supplies along with P. Without one
    // there is no P to show: the operands are formatted here and the result reads as undefined.
    const bool worked = sample.spread;
    draw::fraction(10, 65, QStringLiteral("P"),
                   FormatCarried(values.Tolerance, 7) + QStringLiteral(" ") + Times +
                       QStringLiteral(" ") +
                       (worked ? sample.rootText : fv(std::sqrt(static_cast<float>(shops)))),
                   worked ? sample.deviationText : fv(sample.standardDeviation), calc);
    draw::text(draw::afterLast(10), 65,
               QStringLiteral(" = ") + (sample.spread ? fv(sample.p) : vb::UndefinedText), calc);
    // The table's area shows the figures of the percentage worked from it (0.3643, where 0.36
    // would give 72, not 72.86).
    const QString percentage = fv((0.5f - sample.tailArea) * 2 * 100);
    // The table is read at P cut to one decimal: the line names the row it reads, since P
    // itself has two (1.19 is read at row 1.1).
    const QString tableRead = sample.tableRow >= 0
                                  ? QStringLiteral("Using table row ") +
                                        vb::Format(sample.tableRow / 10.0, QStringLiteral("0.0")) +
                                        QStringLiteral(" for 'P' = 2 ")
                                  : QStringLiteral("Using table data for 'P' = 2 ");
    // Half the curve less the tail is the area from the middle out to P, and doubling it takes in
    // both sides. A tail of 0.1357 leaves 0.3643, which gives 72.86. FiguresShown takes the number
    // of figures from the finished percentage, so the operand is printed to match the result.
    draw::text(10, 95,
               tableRead + Times + QStringLiteral(" ") +
                   FormatCarried(0.5f - sample.tailArea, FiguresShown(percentage)) +
                   QStringLiteral(" ") + Times + QStringLiteral(" 100 = ") + percentage,
               calc);
    draw::text(10, 125,
               QStringLiteral("Probability of sample same as population. = ") + probabilityText,
               calc);
}

// ---- correlation ----

void DataAnalysis::DrawCorrelationAnalysis() {
    // The clamp bounds the iterator ranges below: pairs are stored from slot 1, so 24 pairs reach
    // as far as slot 24. A negative count becomes 0 and gives empty lists.
    const int pairs = std::clamp(static_cast<int>(vb::CInt(values.NumberOfValues)), 0, 24);
    std::vector<float> xs(PairX.begin() + 1, PairX.begin() + 1 + pairs);
    std::vector<float> ys(PairY.begin() + 1, PairY.begin() + 1 + pairs);
    const DataAnalysisCorrelation c = dataAnalysisCorrelation(xs, ys);
    // The coefficient may have no value, and then the word takes its place in both the formula on
    // the picture and the worked line in the calculation box.
    const QString r = c.defined ? fv(c.r) : QStringLiteral("undefined");
    Picture1->SetToolTipText(QStringLiteral("To best see 'X,Y' relationships make N = 5 "));

    // Column holds the right edges that the figures are aligned to, HeadX further down the left
    // edges of the headings. Column, Colour, heads, HeadX, cells and sums share one index, so a
    // column added or moved in one has to change in all of them.
    static constexpr std::array<std::int16_t, 7> Column = {115, 175, 235, 295, 365, 430, 493};
    static constexpr std::array<std::int32_t, 7> Colour = {Blue,    Green, Cyan, Red,
                                                           Magenta, Black, Black};
    const QStringList heads = {QStringLiteral("X"),
                               QStringLiteral("Y"),
                               QStringLiteral("X") + Squared,
                               QStringLiteral("Y") + Squared,
                               QStringLiteral("X ") + Times + QStringLiteral(" Y"),
                               QStringLiteral("X + Y"),
                               QStringLiteral("(X + Y)") + Squared};
    static constexpr std::array<std::int16_t, 7> HeadX = {100, 160, 220, 280, 335, 400, 460};
    draw::text(3, 20, QStringLiteral("Variable Pair"), boldText(LightRed));
    for (std::size_t k = 0; k < 7; ++k)
        draw::text(HeadX[k], 20, heads[static_cast<qsizetype>(k)], boldText(Colour[k]));

    // Ten pairs at most are listed, but the sums under the table cover all the pairs, so with more
    // than ten they exceed what the visible rows add up to.
    const int shown = std::min(pairs, 10);
    for (int i = 1; i <= shown; ++i) {
        const float x = PairX[static_cast<std::size_t>(i)];
        const float y = PairY[static_cast<std::size_t>(i)];
        // The cells are worked in float for printing alone; the totals come from the helper's own
        // sums and not from these values.
        const std::array<float, 7> cells = {x, y, x * x, y * y, x * y, x + y, (x + y) * (x + y)};
        const std::int16_t rowY = vb::CInt(12 * i + 25);
        // Character 65 is 'A', so the pairs are lettered A for the first to J for the tenth.
        draw::text(40, rowY, QString(QChar(64 + i)), boldText(LightRed));
        for (std::size_t k = 0; k < 7; ++k)
            draw::textRight(Column[k], rowY, twoDecimals(cells[k]), plainText(Colour[k]));
    }
    // The counter is the row slot below the last pair, moved down once more when "more ..." takes
    // a line. Five pairs give 6 and put the sums at y = 107, below the last row at 85. Twelve
    // pairs give 12: "more ..." stands at 159 and the sums at 179.
    int counter = shown + 1;
    if (pairs > 10) {
        ++counter;
        draw::text(40, vb::CInt(12 * counter + 15), QStringLiteral("more ..."),
                   plainText(LightRed));
    }
    draw::step(DrawSigma, 46, vb::CInt(12 * counter + 37), LightRed);
    const std::array<double, 7> sums = {c.sumX,  c.sumY,      c.sumX2,     c.sumY2,
                                        c.sumXY, c.sumXPlusY, c.sumXPlusY2};
    for (std::size_t k = 0; k < 7; ++k)
        draw::textRight(Column[k], vb::CInt(12 * counter + 35), sumText(sums[k]),
                        plainText(Colour[k]));

    const QString formulaNumerator = QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X ") +
                                     Times + QStringLiteral(" Y)) - (SUM(X) ") + Times +
                                     QStringLiteral(" SUM(Y))");
    const QString formulaDenominator =
        QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X") + Squared +
        QStringLiteral(") - (SUM(X))") + Squared + QStringLiteral(") ") + Times +
        QStringLiteral(" (N ") + Times + QStringLiteral(" SUM(Y") + Squared +
        QStringLiteral(") - (SUM(Y))") + Squared + QStringLiteral(")");
    // The formula and the check are placed without the picture's horizontal offset. The offset is
    // put back before the explanations on the right, which are placed with it.
    XOffset = 0;
    // The call takes a width variable as its last argument. Nothing here reads it afterwards,
    // since the result is placed with draw::afterLast.
    draw::step([&] {
        std::int16_t width = 0;
        PrintRootFractionFixed(20, 250, 8, QStringLiteral("r"), LightBlue, -1, formulaNumerator,
                               formulaDenominator, width);
    });
    draw::text(draw::afterLast(10), 250, QStringLiteral(" = ") + r, plainText(LightBlue));
    draw::text(20, 283, QStringLiteral("Check."), RemarkText);
    draw::text(33, 300,
               QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X)") + Squared +
                   QStringLiteral(" + SUM(Y)") + Squared + QStringLiteral(" + 2 ") + Times +
                   QStringLiteral(" SUM(X ") + Times + QStringLiteral(" Y) = SUM(X + Y)") + Squared,
               RemarkText);
    // The offset is asked for again and not kept in a local. Without this line the notes and the
    // scatter plot would be drawn with an offset of 0.
    XOffset = drawingXOffset();
    draw::step(DrawSigma, 385, 223, Brown);
    draw::text(390, 220, QStringLiteral("Sum of values"), plainText(Brown));
    draw::text(377, 235, QStringLiteral("N = No. pairs of observations"), plainText(Brown));
    draw::text(377, 250, QStringLiteral("r is the correlation coefficient"), plainText(Brown));
    draw::text(377, 265, QStringLiteral("when r = 1 there is a linear relationship,"),
               plainText(Brown));
    draw::text(377, 280, QStringLiteral("and where r = 0 the values are random."),
               plainText(Brown));

    // The plot occupies part of the area used by the table and the formulas, so it is drawn after
    // them to lie on top.
    if (values.ScatterShown) {
        draw::line(0, 150, 80, 0, 350, 230, LightCyan, QStringLiteral("BFS"));
        // The pen goes down 190 from y = 100 and right 300 from x = 180, which draws both axes
        // with their corner at (180, 290).
        draw::macro(180, 100, QStringLiteral("c0 d190 r300"));
        draw::text(153, 190, QStringLiteral("Y"), plainText(Green));
        draw::text(320, 299, QStringLiteral("X"), plainText(Blue));
        // The scale is fixed and not fitted to the data: labels run from 0 to 36 in threes, 24
        // units apart across and 15 up, which makes 8 units per 1 of X and 5 per 1 of Y.
        for (int k = 0; k <= 12; ++k) {
            draw::text(vb::CInt(180 + 24 * k), 290, QString::number(3 * k), plainText(Grey, 7));
            draw::textRight(177, vb::CInt(285 - 15 * k), QString::number(3 * k),
                            plainText(Grey, 7));
        }
        // All the pairs are plotted, not just the ten listed. The factors 8 and 5 must stay in
        // step with the label spacing above: the pair (10, 20) lands at (262, 185), between the
        // labels 9 and 12 across and 18 and 21 up.
        for (int i = 1; i <= pairs; ++i)
            draw::dot(vb::CInt(8 * PairX[static_cast<std::size_t>(i)] + 182),
                      vb::CInt(285 - 5 * PairY[static_cast<std::size_t>(i)]), LightRed);
    }

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString n = fv(pairs);
    // The operands use the same sumText form as the totals row, so a reader can find these figures
    // again under the table.
    const QString numerator = QStringLiteral("(") + n + QStringLiteral(" ") + Times +
                              QStringLiteral(" ") + sumText(c.sumXY) + QStringLiteral(") - ( ") +
                              sumText(c.sumX) + QStringLiteral(" ") + Times + QStringLiteral(" ") +
                              sumText(c.sumY) + QStringLiteral(") ");
    const QString denominator =
        QStringLiteral("((") + n + QStringLiteral(" ") + Times + QStringLiteral(" ") +
        sumText(c.sumX2) + QStringLiteral(") - ") + sumText(c.sumX) + QStringLiteral(" ") +
        Squared + QStringLiteral(") ") + Times + QStringLiteral(" ((") + n + QStringLiteral(" ") +
        Times + QStringLiteral(" ") + sumText(c.sumY2) + QStringLiteral(") - ") + sumText(c.sumY) +
        Squared + QStringLiteral(")");
    // The layout arguments match those of the formula on the picture, so the worked fraction has
    // the same form with numbers in place of the names.
    draw::step([&] {
        std::int16_t width = 0;
        PrintRootFractionFixed(10, 35, 8, QStringLiteral("r"), LightBlue, -1, numerator,
                               denominator, width);
    });
    draw::text(draw::afterLast(10), 35, QStringLiteral(" = ") + r, calc);
    // The total is added up here from the two sums, so the line agrees with its own operands; the
    // reader checks it against the separately summed X + Y column on the picture.
    draw::text(10, 80,
               QStringLiteral("SUM X + Y = ") + sumText(c.sumX) + QStringLiteral(" + ") +
                   sumText(c.sumY) + QStringLiteral(" = ") + sumText(c.sumX + c.sumY),
               calc);
    // The check's terms carry all four decimals of their squares and products, so that they
    // add up to the sum as printed (464.5123 + 271.9094 + (2 × 349.1856) = 1434.79).
    draw::text(10, 105,
               QStringLiteral("SUM (X + Y)") + Squared + QStringLiteral(" = ") +
                   exactDecimals(c.sumX2) + QStringLiteral(" + ") + exactDecimals(c.sumY2) +
                   QStringLiteral(" + (2 ") + Times + QStringLiteral(" ") + exactDecimals(c.sumXY) +
                   QStringLiteral(") = ") + sumText(c.sumXPlusY2),
               calc);
}

// ---- moving average ----

namespace {

// Where the moving average's table stands. Up to 24 weeks fit the picture's height as one
// column of rows 12 units apart; more weeks are set in two narrower columns side by side, rows
// closer together.
struct WeekTable {
    // Twenty-four rows are what fits at the normal spacing: row 24 stands at 32 + 23 × 12 = 308,
    // which is LastRowY.
    static constexpr int MostInOneColumn = 24;
    static constexpr float FirstRowY = 32;
    static constexpr float LastRowY = 308;

    // The defaults below describe the one-column table. weekTable always sets this field, and
    // replaces the positions when there are two columns.
    int rowsInFirstColumn = 0;
    float step = 12;
    float secondColumnShift = 0;
    // x of the headings' left edges, and of the columns' right edges (week, data, sum, average).
    std::array<float, 4> headingX = {50, 115, 180, 237};
    std::array<float, 4> rightX = {70, 140, 205, 270};
    float braceX = 220;
    float arrowX = 160;
    float exampleX = 280;

    // The picture position of row `row` (a half row for an even number of points): a row
    // beyond the first column's last (and its half row) goes to the second column.
    QPointF place(float row) const {
        // With 13 rows in the first column, row 13.5 stays there, while row 14 becomes row 1 of
        // the second column and 14.5 its row 1.5. Without the extra half, an average between two
        // rows at the foot of the first column would jump to the top of the second, above its
        // first row.
        const bool second = row > static_cast<float>(rowsInFirstColumn) + 0.5f;
        const float inColumn = second ? row - static_cast<float>(rowsInFirstColumn) : row;
        return {second ? secondColumnShift : 0, FirstRowY + step * (inColumn - 1)};
    }
};

// Builds the layout from the number of weeks alone. The table, the brace and the example text take
// their positions from the one result, so they move together.
WeekTable weekTable(int weeks) {
    WeekTable table;
    if (weeks <= WeekTable::MostInOneColumn) {
        table.rowsInFirstColumn = weeks;
        return table;
    }
    // Rounding up gives the odd week to the first column: 25 weeks split into 13 and 12.
    table.rowsInFirstColumn = (weeks + 1) / 2;
    // The first column's last half row still stands within the picture.
    table.step = std::min(12.0f, (WeekTable::LastRowY - WeekTable::FirstRowY) /
                                     (static_cast<float>(table.rowsInFirstColumn) - 0.5f));
    table.headingX = {30, 80, 145, 190};
    table.rightX = {52, 105, 170, 225};
    table.braceX = 175;
    table.arrowX = 112;
    table.secondColumnShift = 225;
    // Right of the second column, far enough from it to read as a text of its own.
    table.exampleX = 410;
    return table;
}

// The first window, weeks 1 to N: a brace from its first row to its last with its point at the
// window's average, and an arrow down to the window's sum. A window longer than the first
// column runs on at the top of the second, where the brace and the arrow end.
void drawFirstWindow(const WeekTable& layout, int points) {
    // Rows go through WeekTable::place, so the brace follows the same spacing and column break as
    // the figures. The window must not be longer than the table: then its middle row falls in the
    // first column, as the code below assumes.
    const auto rowY = [&](float row) { return static_cast<float>(layout.place(row).y()); };
    const float firstRowY = WeekTable::FirstRowY;
    const float lastRowY = rowY(static_cast<float>(points));
    const bool runsOn = points > layout.rowsInFirstColumn;
    const float columnEnd =
        runsOn ? rowY(static_cast<float>(layout.rowsInFirstColumn)) + 10 : lastRowY;
    const float braceTop = firstRowY + 2;
    // The middle row is where DrawMovingAverage prints the first average. For 4 points it is row
    // 2.5, at y = 32 + 12 × 1.5 = 50.
    const float pointY = rowY(static_cast<float>(points + 1) / 2);
    // Lengths are cut off at 0, as a short window leaves no room for the arms: with one point the
    // upper arm would be 32 - 34 - 10 = -12.
    const auto length = [](float units) {
        return NumText(std::max(0, static_cast<int>(vb::CInt(units))));
    };
    // The brace's pen: a hook of 5 down-right, the upper arm, the point out and back, the lower
    // arm and a closing hook of 5 down-left.
    const QString upper = QStringLiteral("c") + NumText(Green) + QStringLiteral(" f5 d") +
                          length(pointY - braceTop - 10) + QStringLiteral(" f5 g5 d");
    if (!runsOn) {
        // The hooks and the point use 5 units each, so each arm is 10 shorter than the distance it
        // spans. For 4 points both arms are 6: 34 + 5 + 6 + 5 reaches the point at 50, and 5 + 6 +
        // 5 more ends at 66, which is lastRowY - 2.
        draw::macro(layout.braceX, braceTop,
                    upper + length(lastRowY - 2 - pointY - 10) + QStringLiteral(" g5"));
        draw::step(DrawVerticalLabelArrow, layout.arrowX, lastRowY - 2, (lastRowY - 50) / 2,
                   LightRed, 0, fv(points) + QStringLiteral(" weeks"), -1, 0);
    } else {
        // The lower arm gets no closing hook and runs straight to columnEnd, 10 below the first
        // column's last row, to show that the brace goes on. That is why 5 is taken off here and
        // not 10.
        draw::macro(layout.braceX, braceTop, upper + length(columnEnd - pointY - 5));
        const float shift = layout.secondColumnShift;
        const float onTop = firstRowY - 6;
        // The pen starts 5 right of braceX because the arms stand there after the opening hook.
        // The 5 taken off the length leaves room for the closing hook, which ends at lastRowY - 2
        // as in the single-column case.
        draw::macro(layout.braceX + shift + 5, onTop,
                    QStringLiteral("c") + NumText(Green) + QStringLiteral(" d") +
                        length(lastRowY - 2 - 5 - onTop) + QStringLiteral(" g5"));
        // The flag after the label is 0 here and -1 for an arrow that stays in one column. The
        // arrow goes on in the second column, where the line below carries it and DrawArrowDown
        // ends it.
        draw::step(DrawVerticalLabelArrow, layout.arrowX, columnEnd, (columnEnd - 48) / 2, LightRed,
                   0, fv(points) + QStringLiteral(" weeks"), 0, 0);
        draw::line(0, layout.arrowX + shift, onTop, 0, 0, lastRowY - 2 - onTop, LightRed);
        draw::step(DrawArrowDown, vb::CInt(layout.arrowX + shift), vb::CInt(lastRowY - 2), LightRed,
                   7);
    }
    // The weeks' arrow leads to their sum on the last week's row: an arrow, as an equals sign
    // there would read as that week's data equal to the sum ("5.57 = 54.33").
    const float sumX = layout.arrowX + (runsOn ? layout.secondColumnShift : 0);
    draw::text(vb::CInt(sumX - 3), vb::CInt(lastRowY - 3), QStringLiteral("→"), boldText(LightRed));
}

} // namespace

void DataAnalysis::DrawMovingAverage() {
    // Weeks are numbered from 1 and slot 0 of weeklyData_ is not counted, so the list must hold at
    // least that slot for the number to be zero or more.
    const int weeks = static_cast<int>(weeklyData_.size()) - 1;
    const int points = static_cast<int>(vb::CInt(values.PointCount));
    const DataAnalysisMovingAverage ma = dataAnalysisMovingAverage(weeklyData_, points);
    // The layout depends on the number of weeks, not on the number of points, so changing the
    // points leaves the table where it is.
    const WeekTable layout = weekTable(weeks);
    Picture1->SetToolTipText({});

    // The shift moves the whole set of headings, so the second column repeats the first with the
    // same distances.
    const auto headings = [&](float shift) {
        const auto x = [&](std::size_t column) {
            return vb::CInt(layout.headingX[column] + shift);
        };
        draw::text(x(0), 5, QStringLiteral("Week"), boldText(LightBlue));
        draw::text(x(1), 5, QStringLiteral("Data"), boldText(Blue));
        draw::text(x(2), 5, QStringLiteral("Sum"), boldText(LightRed));
        draw::text(x(3), 5, QStringLiteral("Moving"), boldText(Green));
        draw::text(x(3), 17, QStringLiteral("average"), boldText(Green));
    };
    headings(0);
    if (weeks > layout.rowsInFirstColumn)
        headings(layout.secondColumnShift);
    // The row may be a half one. place decides the column and the height, and the returned x is a
    // shift to add to the column's right edge, not a position by itself.
    const auto cell = [&](std::size_t column, float row, const QString& text, std::int32_t colour) {
        const QPointF at = layout.place(row);
        draw::textRight(vb::CInt(layout.rightX[column] + at.x()), vb::CInt(at.y()), text,
                        plainText(colour));
    };
    for (int i = 1; i <= weeks; ++i) {
        cell(0, static_cast<float>(i), fv(i), LightBlue);
        cell(1, static_cast<float>(i), twoDecimals(element(weeklyData_, i)), Blue);
    }
    // Each average stands opposite the middle of its weeks: on a row for an odd number of
    // points, between two rows for an even one.
    const float middle = static_cast<float>(points - 1) / 2;
    // A window's sum is kept under its last week, so the first one stands at week `points` and
    // earlier rows stay without a sum. With 4 points the average of weeks 1 to 4 goes to row 4 -
    // 1.5 = 2.5, with 5 points that of weeks 1 to 5 to row 3.
    for (int i = std::max(points, 1); i <= weeks; ++i) {
        const float sum = element(ma.windowSums, i);
        cell(2, static_cast<float>(i), twoDecimals(sum), LightRed);
        cell(3, static_cast<float>(i) - middle, twoDecimals(sum / static_cast<float>(points)),
             Green);
    }
    drawFirstWindow(layout, points);

    // Week 0 stands for having no example. Otherwise the week must lie beyond the first window, so
    // that both the sum before it and the week that drops out, j - points, exist.
    const int j = exampleWeek_;
    // The example's positions are given relative to this offset, which stays in force until
    // another step sets it.
    XOffset = 100;
    const TextStyle example = plainText(Brown);
    const auto exampleX = vb::CInt(layout.exampleX);
    draw::text(exampleX, 105, QStringLiteral("Example."), boldUnderlinedText(Brown, 10));
    if (j == 0) {
        draw::text(exampleX, 130, QStringLiteral("None: with as many points"), example);
        draw::text(exampleX, 145, QStringLiteral("as weeks there is one sum only."), example);
        // Both branches switch to the calculation box themselves, because both print on the
        // picture first.
        useCalcbox();
        draw::text(10, 25,
                   QStringLiteral("No example: with as many points as weeks there is one sum "
                                  "only."),
                   CalculationText);
    } else {
        draw::text(exampleX, 130,
                   QStringLiteral("Sum for week ") + fv(j) + QStringLiteral(" = Sum for wk.") +
                       fv(j - 1),
                   example);
        draw::text(exampleX, 145,
                   QStringLiteral("+ (Data wk. ") + fv(j) + QStringLiteral(" - Data wk. ") +
                       fv(j - points) + QStringLiteral(")"),
                   example);
        draw::text(exampleX, 160, QStringLiteral(" = ") + fv(element(ma.windowSums, j)), example);
        useCalcbox();
        // Shows the sum being rolled forward instead of added up anew. With 4 points, week 5 takes
        // the sum of week 4, adds week 5 and drops week 1: from 20, with 7 coming in and 3 going
        // out, it becomes 20 + (7 - 3) = 24.
        draw::text(10, 25,
                   QStringLiteral("Sum for week ") + fv(j) + QStringLiteral(" = ") +
                       fv(element(ma.windowSums, j - 1)) + QStringLiteral(" + (") +
                       fv(element(weeklyData_, j)) + QStringLiteral(" - ") +
                       fv(element(weeklyData_, j - points)) + QStringLiteral(") = ") +
                       fv(element(ma.windowSums, j)),
                   CalculationText);
    }

    // The rows follow the layout chartHolds reads: an empty cell, the label, then the series. Week
    // 0 is included, and element supplies 0 where a list has no entry for a week.
    vb::ChartTable table;
    for (int i = 0; i <= weeks; ++i)
        table.append({QVariant(), QString::number(i), static_cast<double>(element(weeklyData_, i)),
                      static_cast<double>(element(ma.averages, i))});
    // This comes last because fillChart points the shared drawing state at the chart window and
    // leaves it there.
    fillChart(QStringLiteral("Weekly data"), 100, Blue, QStringLiteral("Moving average"), 240,
              Green, table, static_cast<std::int16_t>(weeks), {Blue, Green, 0},
              QStringLiteral("Weeks"));
}

// ---- seasonality ----

void DataAnalysis::DrawSeasonality() {
    // Unlike the weeks, the quarters are counted from 0, and that index is the X of the
    // regression: the first quarter has X = 0, so c is the trend at the first quarter.
    const DataAnalysisTrend trend = dataAnalysisTrend(quarterlyData_);
    const auto quarters = static_cast<int>(quarterlyData_.size());
    const float m = trend.slope;
    const float c = trend.intercept;

    static constexpr std::array<std::int16_t, 8> HeadX = {26, 91, 143, 212, 331, 416, 494, 559};
    static constexpr std::array<std::int32_t, 8> HeadColour = {LightBlue, Blue,  LightRed, Magenta,
                                                               Red,       Green, Cyan,     Brown};
    const QStringList heads = {QStringLiteral("Year"),
                               QStringLiteral("Qtr."),
                               QStringLiteral("Data 'Y'"),
                               QStringLiteral("Quarters 'X'"),
                               QStringLiteral("X ") + Times + QStringLiteral(" Y"),
                               QStringLiteral("X") + Squared,
                               QStringLiteral("Trend 't'"),
                               QStringLiteral("Deviations 'Y - t'")};
    for (std::size_t k = 0; k < HeadX.size(); ++k)
        draw::text(HeadX[k], 5, heads[static_cast<qsizetype>(k)], boldText(HeadColour[k]));
    // The trend and deviation lists are indexed without a check and must be as long as
    // quarterlyData_.
    for (int i = 0; i < quarters; ++i) {
        const std::int16_t y = vb::CInt(12 * i + 22);
        const float data = quarterlyData_[static_cast<std::size_t>(i)];
        // The year is printed on its first quarter and made by adding one digit to "200": index 4
        // gives 2001. That holds for up to ten years, or 40 quarters.
        if (i % 4 == 0)
            draw::text(26, y, QStringLiteral("200") + QString::number(i / 4), plainText(LightBlue));
        draw::text(97, y, QString::number(i % 4 + 1), plainText(Blue));
        draw::textRight(175, y, twoDecimals(data), plainText(LightRed));
        draw::textRight(260, y, fv(i), plainText(Magenta));
        draw::textRight(364, y, twoDecimals(static_cast<float>(i) * data), plainText(Red));
        draw::textRight(429, y, fv(i * i), plainText(Green));
        draw::textRight(533, y, twoDecimals(trend.trend[static_cast<std::size_t>(i)]),
                        plainText(Cyan));
        draw::textRight(637, y, twoDecimals(trend.deviations[static_cast<std::size_t>(i)]),
                        plainText(Brown));
    }
    // The totals stand 22 units below the last row. For 16 quarters they are at y = 224, just
    // above the trend formula fixed at 245, so a longer table would run into the text below.
    const std::int16_t totalsY = vb::CInt(12 * quarters + 32);
    draw::textRight(175, totalsY, twoDecimals(trend.sumY), plainText(LightRed));
    draw::textRight(260, totalsY, fv(trend.sumX), plainText(Magenta));
    draw::textRight(364, totalsY, twoDecimals(trend.sumXY), plainText(Red));
    draw::textRight(429, totalsY, fv(trend.sumX2), plainText(Green));
    draw::step(DrawSigma, 91, vb::CInt(12 * quarters + 34), Black);

    // The index is an X value and the quarter's number is one higher. As the text names the year
    // 2000, the label fits indexes 0 to 3.
    const int p = exampleQuarter_;
    // Worked once and used in both the picture and the calculation box, so the two show the same
    // figure. With m = 0.5, c = 10 and index 2, Qtr.3 gets 0.5 × 2 + 10 = 11.
    const QString exampleTrend = twoDecimals(m * static_cast<float>(p) + c);
    draw::text(220, 245, QStringLiteral("Trend line 't' = mx + c"), plainText(Cyan));
    draw::text(420, 245,
               QStringLiteral("Year 2000, Qtr.") + fv(p + 1) + QStringLiteral(" = m ") + Times +
                   QStringLiteral(" x + c = ") + exampleTrend,
               plainText(Cyan));
    draw::text(20, 265, QStringLiteral("where"), RemarkText);
    draw::fraction(20, 290, QStringLiteral("m"),
                   QStringLiteral("(N ") + Times + QStringLiteral(" SUM( X ") + Times +
                       QStringLiteral(" Y)) - (SUM(X) ") + Times + QStringLiteral(" SUM(Y))"),
                   QStringLiteral("(N ") + Times + QStringLiteral(" SUM(X") + Squared +
                       QStringLiteral(") - (SUM(X))") + Squared + QStringLiteral(")"),
                   RemarkText);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + fv(m), RemarkText);
    draw::text(345, 290, QStringLiteral("and"), RemarkText);
    // The label brings its own equals sign, so the one the fraction would add is hidden.
    draw::fraction(385, 290, QStringLiteral("c = "),
                   QStringLiteral("SUM(Y) - m ") + Times + QStringLiteral(" SUM(X)"),
                   QStringLiteral("N"), RemarkText, draw::Equals::Hidden);
    draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + fv(c), RemarkText);

    useCalcbox();
    const TextStyle calc = CalculationText;
    const QString n = fv(quarters);
    // The same fraction as on the picture with the sums filled in; fv(m) after it repeats the
    // slope shown there.
    draw::fraction(10, 35, QStringLiteral("m"),
                   QStringLiteral("(") + n + QStringLiteral(" ") + Times + QStringLiteral(" ") +
                       fv(trend.sumXY) + QStringLiteral(" ) - ( ") + fv(trend.sumX) +
                       QStringLiteral(" ") + Times + QStringLiteral(" ") + fv(trend.sumY) +
                       QStringLiteral(" )"),
                   QStringLiteral("(") + n + QStringLiteral(" ") + Times + QStringLiteral(" ") +
                       fv(trend.sumX2) + QStringLiteral(") - ") + fv(trend.sumX) + Squared,
                   calc);
    draw::text(draw::afterLast(10), 35, QStringLiteral(" = ") + fv(m), calc);
    draw::fraction(10, 75, QStringLiteral("c"),
                   QStringLiteral(" ") + fv(trend.sumY) + QStringLiteral(" - (") + fv(m) +
                       QStringLiteral(" ") + Times + QStringLiteral(" ") + fv(trend.sumX) +
                       QStringLiteral(")"),
                   n, calc);
    draw::text(draw::afterLast(10), 75, QStringLiteral(" = ") + fv(c), calc);
    draw::text(10, 100, QStringLiteral("Example."), calc);
    // The multiplier is p and not the quarter's number p + 1, because X starts at 0.
    draw::text(10, 120,
               QStringLiteral("Year 2000, Qtr.") + fv(p + 1) + QStringLiteral(" = ") + fv(m) +
                   QStringLiteral(" ") + Times + QStringLiteral(" ") + fv(p) +
                   QStringLiteral(" + ") + fv(c) + QStringLiteral(" = ") + exampleTrend,
               calc);
    draw::text(95, 148, QStringLiteral("Deviations 'Y - t' are the quarterly correction factors."),
               calc);
    // The deviations in the form the picture's table gives them ("-0.46", not "(-0.46)"): a
    // table cell is no operand. The four columns stand 90 units apart, so the fourth ends
    // inside the panel's 417 units.
    const auto column = [](int k) { return vb::CInt(90 * k + 45); };
    for (int k = 1; k <= 4; ++k)
        draw::text(vb::CInt(90 * k + 10), 165, QStringLiteral("Qtr.") + QString::number(k), calc);
    // placed counts the deviations across the years and ends both loops when the data runs out;
    // lastRow remembers the last year printed. Ten quarters fill two rows and half of a third, so
    // lastRow is 2 and the averages go to y = 230, 20 below that row. At most four years are
    // shown.
    int placed = 0;
    int lastRow = 0;
    for (int row = 0; row < 4 && placed < quarters; ++row) {
        lastRow = row;
        draw::text(15, vb::CInt(15 * row + 180), QStringLiteral("200") + QString::number(row),
                   calc);
        for (int k = 1; k <= 4 && placed < quarters; ++k, ++placed)
            draw::textRight(column(k), vb::CInt(15 * row + 180),
                            twoDecimals(trend.deviations[static_cast<std::size_t>(placed)]), calc);
    }
    draw::text(15, vb::CInt(15 * lastRow + 200), QStringLiteral("Qtr. Avg."), calc);
    draw::text(200, vb::CInt(15 * lastRow + 220), QStringLiteral("(seasonal correction factors)"),
               calc);
    // The correction list needs an entry for each of the four quarters. They use the same right
    // edges as the deviations, so each factor stands under its own quarter.
    for (int k = 1; k <= 4; ++k)
        draw::textRight(column(k), vb::CInt(15 * lastRow + 200),
                        twoDecimals(trend.correction[static_cast<std::size_t>(k - 1)]), calc);

    // The deviations are the first series and the trend the second, the reverse of the legend
    // texts. The colour list follows the order of the series, Brown then Cyan, so swapping the
    // series means swapping the colours too.
    vb::ChartTable table;
    for (int i = 0; i < quarters; ++i)
        table.append({QVariant(), QString::number(i % 4 + 1),
                      static_cast<double>(trend.deviations[static_cast<std::size_t>(i)]),
                      static_cast<double>(trend.trend[static_cast<std::size_t>(i)])});
    fillChart(QStringLiteral("Trend line"), 50, Cyan, QStringLiteral("Deviations"), 250, Brown,
              table, static_cast<std::int16_t>(quarters), {Brown, Cyan, 0},
              QStringLiteral("Quarters"));
}

// ---- the chart window ----

void DataAnalysis::fillChart(const QString& first, std::int16_t firstX, std::int32_t firstColour,
                             const QString& second, std::int16_t secondX, std::int32_t secondColour,
                             const vb::ChartTable& table, std::int16_t rows,
                             const std::vector<std::int16_t>& colours, const QString& xTitle) {
    // Both lookups are tested before any shared state is touched, so without the window the call
    // leaves everything as it was.
    vb::Form* plotform = SharedWindow(QStringLiteral("Plotform"));
    vb::PictureBox* strip = SharedWindowPicture(QStringLiteral("Plotform"));
    if (plotform == nullptr || strip == nullptr)
        return;
    // CurrentPicture, YScale and XOffset are shared and are not put back afterwards. The callers
    // therefore finish the picture and the calculation box before coming here.
    CurrentPicture = strip;
    YScale = 1;
    XOffset = 0;
    plotform->SetCaption(Caption());
    // The legend is printed at the standard text size whatever the scaling.
    const float keptFontStep = FontStep;
    // FontStep is shared by the other drawings too, so it is zeroed just for the two legend texts
    // and restored before the early return further down can be reached.
    FontStep = 0;
    draw::text(firstX, 2, first, plainText(firstColour));
    draw::text(secondX, 2, second, plainText(secondColour));
    FontStep = keptFontStep;

    const vb::ChartModel& model =
        ControlByName<vb::Chart>(plotform, QStringLiteral("MSChart1")).model();
    // With the same labels, values and axis title the chart is left as it stands, which spares
    // setting it up at each redraw. The caption and legend are already renewed by then; a change
    // in the colours alone does not count as a difference.
    if (chartHolds(model, table, xTitle))
        return;
    // SetupChart is given no window, so the current form has to be the chart's before the call.
    CurrentForm = plotform;
    SetupChart(table, colours, rows, 3, xTitle, QStringLiteral("Data"));
}
