// Renders representative drawings to PNG files for a person to look at: every line style and
// width, boxes and fills, circles, arcs, pies and ellipses, texts in sizes and styles.
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/test_output.h"

#include <QImage>
#include <QTest>
#include <numbers>

// Each slot draws through one of the free functions below, or fills a chart, and hands the
// finished images to save(). Nothing here compares pixels: a test passes when its files could be
// written, and judging the drawings is left to the person who opens them.
class TestGraphicsGallery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesAndBoxes();
    void circlesArcsAndPies();
    void texts();
    void charts_data();
    void charts();

private:
    void save(const QImage& image, const QString& name);
};

namespace {

constexpr double Pi = std::numbers::pi;

void drawLinesAndBoxes(vb::PictureBox& pic) {
    pic.SetFontName("Arial");
    pic.SetFontSize(8);
    for (int style = 0; style <= 6; ++style) {
        pic.SetDrawStyle(style);
        // One row for each style, 20 units apart: style 0 lies at y = 20 and style 6 at y = 140.
        // The label starts 8 units higher, at 12 + 20 * style, so that it stands beside its line.
        pic.Line({20, 20.0 + 20 * style}, {220, 20.0 + 20 * style});
        pic.SetCurrentX(230);
        pic.SetCurrentY(12.0 + 20 * style);
        pic.Print(QString("DrawStyle %1").arg(style));
    }
    // The loop leaves style 6 set; the width samples need plain solid lines.
    pic.SetDrawStyle(0);
    const int widths[] = {1, 2, 3, 5, 10};
    for (int i = 0; i < 5; ++i) {
        pic.SetDrawWidth(widths[i]);
        // The second point is a step from the first, so each line ends at x = 220. Rows are 22
        // units apart, from y = 180 for width 1 to y = 268 for width 10.
        pic.Line({20, 180.0 + 22 * i}, vb::Step(200, 0), vb::standardColour(i + 1));
    }
    pic.SetDrawWidth(3);
    pic.SetDrawStyle(1);
    pic.Line({20, 300}, vb::Step(200, 0), vb::standardColour(12)); // dash at width 3: solid
    pic.SetDrawStyle(0);
    pic.SetDrawWidth(1);
    pic.Line({20, 320}, {220, 390}, vb::standardColour(9));
    // LineTo starts where the line before it ended, at (220, 390), and the step takes it to (160,
    // 350). Drawing anything between the two would move that starting point.
    pic.LineTo(vb::Step(-60, -40), vb::standardColour(9));

    for (int fill = 0; fill <= 7; ++fill) {
        pic.SetFillStyle(fill);
        pic.SetFillColor(vb::standardColour(fill + 8));
        pic.SetFillColor(vb::standardColour(fill == 7 ? 6 : fill + 8));
        // The eight fill styles form a grid of four columns and two rows. Style 5, for example,
        // has 5 % 4 = 1 and 5 / 4 = 1, which puts its box at (425, 90).
        const double x = 340 + 85 * (fill % 4);
        const double y = 20 + 70 * (fill / 4);
        pic.Line({x, y}, vb::Step(70, 50), vb::standardColour(0), vb::BoxOption::Box);
    }
    pic.SetFillStyle(1);
    // With the fill style transparent, the filled box takes its inside from the line colour.
    pic.Line({340, 170}, vb::Step(70, 50), vb::standardColour(4), vb::BoxOption::FilledBox);
    pic.SetDrawWidth(6);
    pic.Line({425, 170}, vb::Step(70, 50), vb::standardColour(2), vb::BoxOption::Box);
    pic.SetDrawStyle(6);
    // The same wide box as the one to its left, but in style 6, which keeps the thick outline
    // within the corners instead of centring it on them.
    pic.Line({510, 170}, vb::Step(70, 50), vb::standardColour(2), vb::BoxOption::Box);
    pic.SetDrawStyle(0);
    pic.SetDrawWidth(1);
    pic.Line({595, 170}, vb::Step(70, 50), vb::standardColour(5), vb::BoxOption::Box);
    pic.Line({340, 240}, {665, 240}, vb::standardColour(0));
    for (int i = 0; i < 10; ++i) {
        // Integer division raises the dot size after every third point: 1 for the first three,
        // then 2, then 3, and 4 for the tenth.
        pic.SetDrawWidth(1 + i / 3);
        pic.PSet({350.0 + 30 * i, 260}, vb::standardColour(12));
    }
}

void drawCirclesArcsAndPies(vb::PictureBox& pic) {
    pic.SetDrawWidth(1);
    pic.Circle({70, 70}, 50, vb::standardColour(0));
    pic.Circle({190, 70}, 50, vb::standardColour(1), 0.5, 2.5);
    // A negative angle asks for a radius to that end of the arc. The row shows no radius, then one
    // at the start, then both, which closes the figure into a pie.
    pic.Circle({310, 70}, 50, vb::standardColour(2), -0.5, 2.5);
    pic.Circle({430, 70}, 50, vb::standardColour(4), -0.5, -2.5);
    pic.SetFillStyle(0);
    pic.SetFillColor(vb::standardColour(14));
    // From 350 degrees the pie runs anticlockwise through zero to 20, so it is a slice of 30
    // degrees and not the other 330.
    pic.Circle({550, 70}, 50, vb::standardColour(4), -(350.0 / 180 * Pi), -(20.0 / 180 * Pi));
    pic.Circle({640, 70}, 40, vb::standardColour(9));
    pic.SetFillStyle(1);

    // An aspect of 0.5 leaves the radius of 50 across and halves it to 25 up and down; the aspect
    // of 2 beside it does the reverse.
    pic.Circle({70, 200}, 50, vb::standardColour(5), std::nullopt, std::nullopt, 0.5);
    pic.Circle({190, 200}, 50, vb::standardColour(5), std::nullopt, std::nullopt, 2.0);
    pic.SetFillStyle(7);
    pic.SetFillColor(vb::standardColour(14));
    pic.Circle({310, 200}, 50, vb::standardColour(0));
    pic.SetFillStyle(4);
    pic.SetFillColor(vb::standardColour(13));
    pic.Circle({430, 200}, 50, vb::standardColour(0));
    pic.SetFillStyle(0);
    pic.SetFillColor(vb::standardColour(12));
    // The start is a hair below zero because a plain 0 has no minus sign to ask for the radius.
    // The pie is laid over the hatched circle with the same centre.
    pic.Circle({430, 200}, 50, vb::standardColour(0), -0.0001, -(100.0 / 180 * Pi));
    pic.SetFillStyle(1);
    pic.SetDrawWidth(4);
    pic.Circle({550, 200}, 50, vb::standardColour(2), 1.0, 5.0);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(2);
    pic.Circle({640, 200}, 40, vb::standardColour(0));
    pic.SetDrawStyle(0);

    // arrowheads as the drawing library makes them: small filled pies at the tip
    pic.SetFillStyle(0);
    const double toRadians = Pi / 180;
    // Start and end of each pie in degrees, 40 degrees apart; the third runs from 340 through zero
    // to 20. The centre is the tip, so the slice around 270 degrees hangs below it and the arrow
    // points up. The others point down, left and right.
    const double arrows[4][2] = {{250, 290}, {70, 110}, {340, 20}, {160, 200}};
    for (int i = 0; i < 4; ++i) {
        pic.SetFillColor(vb::standardColour(12));
        pic.Circle({100.0 + 60 * i, 330}, 12, vb::standardColour(12), -arrows[i][0] * toRadians,
                   -arrows[i][1] * toRadians);
    }
    pic.SetFillStyle(1);
    pic.Line({340, 330}, {660, 330}, vb::standardColour(0));
    pic.SetFillStyle(0);
    pic.SetFillColor(vb::standardColour(0));
    pic.Circle({340, 330}, 3, vb::standardColour(0));
    pic.Circle({660, 330}, 3, vb::standardColour(0));
    pic.SetFillStyle(1);
}

void drawTexts(vb::PictureBox& pic) {
    const double sizes[] = {7, 8, 9, 9.75, 12, 16, 24};
    pic.SetCurrentX(10);
    pic.SetCurrentY(5);
    for (double size : sizes) {
        pic.SetFontName("Comic Sans MS");
        pic.SetFontSize(size);
        // Print moves the current point down one line by itself but returns x to the left edge of
        // the scale, so x is set again for each size and y is not.
        pic.SetCurrentX(10);
        pic.Print(QString("Comic Sans MS %1: V = I x R, 4.70k").arg(size));
    }
    const char* names[] = {"Arial", "Comic Sans MS"};
    double y = 160;
    for (const char* name : names) {
        pic.SetFontName(name);
        pic.SetFontSize(10);
        for (int style = 0; style < 4; ++style) {
            pic.SetFontBold(style == 1);
            pic.SetFontItalic(style == 2);
            pic.SetFontUnderline(style == 3);
            pic.SetForeColor(vb::standardColour(style == 0 ? 0 : 8 + style));
            // Plain and bold share the left column, italic and underline the right one, while
            // style % 2 picks the row. Underline, style 3, therefore lands at (250, y + 22).
            pic.SetCurrentX(style < 2 ? 10 : 250);
            pic.SetCurrentY(y + 22 * (style % 2));
            pic.Print(QString("%1 %2").arg(
                name, QStringList{"plain", "bold", "italic", "underline"}[style]));
        }
        y += 50;
    }
    pic.SetFontBold(false);
    pic.SetFontItalic(false);
    pic.SetFontUnderline(false);
    pic.SetForeColor(0);
    // text boxes: the measured width and height around the text
    pic.SetFontName("Comic Sans MS");
    pic.SetFontSize(12);
    const QString text = "Measured: Wg";
    pic.SetCurrentX(480);
    pic.SetCurrentY(300);
    const double w = pic.TextWidth(text);
    const double h = pic.TextHeight(text);
    pic.Print(text);
    // The box names its corner explicitly because Print has already moved the current point to the
    // next line. The text should sit within this measured frame.
    pic.Line({480, 300}, vb::Step(w, h), vb::standardColour(12), vb::BoxOption::Box);
}

} // namespace

void TestGraphicsGallery::save(const QImage& image, const QString& name) {
    // QVERIFY returns from this helper only. The test is marked as failed, but its caller goes on
    // and still tries to save the remaining images.
    QVERIFY(korvane::test::saveTestImage(image, QStringLiteral("gallery/") + name));
}

void TestGraphicsGallery::linesAndBoxes() {
    vb::PictureBox pic;
    pic.resize(701, 405);
    drawLinesAndBoxes(pic);
    save(pic.toImage(), "lines_and_boxes");
    // the same drawing on a picture that is larger than its logical scale, at 2x resolution
    vb::PictureBox big;
    big.resize(900, 520);
    // The scale is fixed at 701 x 405 while the picture has 900 x 520 pixels, so the same
    // coordinates are stretched by about 1.284 both ways and the shapes keep their proportions.
    big.SetScaleWidth(701);
    big.SetScaleHeight(405);
    drawLinesAndBoxes(big);
    save(big.Image().toImage(QSize(900, 520), 2.0), "lines_and_boxes_900x520_at_2x");
}

void TestGraphicsGallery::circlesArcsAndPies() {
    vb::PictureBox pic;
    pic.resize(701, 405);
    drawCirclesArcsAndPies(pic);
    save(pic.toImage(), "circles_arcs_pies");
    save(pic.Image().toImage(QSize(701, 405), 2.0), "circles_arcs_pies_at_2x");
}

void TestGraphicsGallery::texts() {
    vb::PictureBox pic;
    pic.resize(701, 405);
    drawTexts(pic);
    save(pic.toImage(), "texts");
    save(pic.Image().toImage(QSize(701, 405), 2.0), "texts_at_2x");
}

namespace {

// A table shaped as the topic windows hand it over: an empty first column, the row labels as
// texts, then the series; 101 rows with a row count of 100 asked for.
vb::ChartTable reactanceTable() {
    vb::ChartTable table;
    for (int row = 0; row <= 100; ++row) {
        const double frequency = 10.0 * row;
        // At row 100 the frequency is 1000, giving about 628.3 in the first series and 1.59 in the
        // second. Row 0 has frequency zero, where the second series would divide by zero, so its
        // cell stays empty.
        table.append(
            QVariantList{QVariant(), QString("%1Hz").arg(frequency), 2 * 3.14159 * frequency * 0.1,
                         row == 0 ? QVariant() : QVariant(1e4 / (2 * 3.14159 * frequency))});
    }
    return table;
}

} // namespace

void TestGraphicsGallery::charts_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("line") << static_cast<int>(vb::ChartKind::Line2d);
    QTest::newRow("bar") << static_cast<int>(vb::ChartKind::Bar2d);
    QTest::newRow("pie") << static_cast<int>(vb::ChartKind::Pie2d);
}

void TestGraphicsGallery::charts() {
    QFETCH(int, kind);
    vb::Chart chart;
    chart.resize(527, 341);
    chart.SetChartType(static_cast<vb::ChartKind>(kind));
    if (static_cast<vb::ChartKind>(kind) == vb::ChartKind::Line2d) {
        // The row count and the column settings are given before the data, whose table holds one
        // row more than the count asked for here.
        chart.SetRowCount(100);
        chart.SetColumnCount(2);
        chart.SetAxisTitle(vb::ChartAxis::X, "Frequency");
        chart.SetAxisTitle(vb::ChartAxis::Y, "Reactance Ohms");
        chart.SetSeriesPenColour(1, QColor(255, 0, 0));
        chart.SetSeriesPenColour(2, QColor(5, 13, 168));
        chart.SetCategoryAuto(false);
        chart.SetDivisionsPerLabel(10);
        chart.SetDivisionsPerTick(10);
        chart.SetLabelTick(true);
        chart.SetChartData(reactanceTable());
        chart.SetStatLineFlags(1, vb::StatisticMean);
        chart.SetStatLineColour(1, QColor(0, 128, 0));
        chart.SetStatLineStyle(1, vb::StatisticMean, vb::ChartPenStyle::Dotted);
        chart.SetStatLineFlags(2, vb::StatisticRegression);
        chart.SetStatLineColour(2, QColor(0, 0, 255));
        chart.SetStatLineStyle(2, vb::StatisticRegression, vb::ChartPenStyle::Dashed);
    } else {
        vb::ChartTable table;
        const QStringList months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN"};
        // Each row is a label and two values, one series rising and one falling: JAN has 10 and
        // 30, JUN has 45 and 10.
        for (int row = 0; row < months.size(); ++row)
            table.append(QVariantList{months[row], 10.0 + 7 * row, 30.0 - 4 * row});
        chart.SetChartData(table);
        chart.SetAxisTitle(vb::ChartAxis::X, "Month");
        chart.SetAxisTitle(vb::ChartAxis::Y, "Sales");
        chart.SetSeriesPenColour(1, QColor(65, 196, 57));
        chart.SetShowLegend(true);
    }
    // The row name goes into the file name, so the three kinds of chart don't overwrite each
    // other's images.
    const QString name = QTest::currentDataTag();
    save(chart.Image().toImage(), "chart_" + name);
    // Twice the 527 x 341 of the chart, asked for as a larger size and not as a higher resolution,
    // so the layout at another size can be looked at as well.
    save(chart.Image().toImage(QSize(1054, 682)), "chart_" + name + "_double_size");
}

KORVANE_TEST_MAIN(TestGraphicsGallery)
#include "tst_graphics_gallery.moc"
