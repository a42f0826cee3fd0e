// The statistics editor in the program's own window list: opened from the menu, its table laid
// out for each chart type, cells entered through the real value-entry dialog, the seven
// charts as their draw lists show them, the notes page, and charts of nothing at all.
#include "common/shared_state.h"
#include "editors/StatsEditor.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/logical_scale.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/random.h"
#include "shell/input_form.h"
#include "tests/editors/editor_session.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/control_actions.h"
#include "tools/ui_driver/value_entry_driver.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineF>
#include <QMdiArea>
#include <algorithm>
#include <cmath>

using editor_test::shownBoxes;

namespace {

constexpr int StatsEditorItem = 4;
const QString Title = QStringLiteral("STATISTICS EDITOR: ");

const vb::DrawList& drawn(const StatsEditor& editor) {
    return editor.Picture1->drawList();
}

QStringList texts(const StatsEditor& editor) {
    return drawn(editor).printedTexts();
}

bool hasTextStarting(const StatsEditor& editor, const QString& start) {
    for (const QString& text : texts(editor)) {
        if (text.startsWith(start))
            return true;
    }
    return false;
}

// The texts printed with their top at y, in order of x.
QStringList textsAt(const StatsEditor& editor, double y) {
    std::vector<vb::TextShape> row;
    for (const vb::TextShape& text : drawn(editor).texts()) {
        if (std::abs(text.topLeft.y() - y) < 0.01)
            row.push_back(text);
    }
    std::stable_sort(row.begin(), row.end(), [](const vb::TextShape& a, const vb::TextShape& b) {
        return a.topLeft.x() < b.topLeft.x();
    });
    QStringList shown;
    for (const vb::TextShape& text : row)
        shown.append(text.text);
    return shown;
}

// The value labels (the texts left of the value axis, beside the title down it) whose middle
// stands on the level y, to the half unit a whole-number coordinate allows.
QStringList labelsCentredOn(const StatsEditor& editor, double y) {
    QStringList shown;
    for (const vb::TextShape& text : drawn(editor).texts()) {
        const double middle = text.topLeft.y() + text.height / 2;
        if (text.topLeft.x() > 4.5 && text.topLeft.x() < 50 && std::abs(middle - y) <= 0.51)
            shown.append(text.text);
    }
    return shown;
}

// The centres of the dots (filled circles of radius 3) the polygons draw.
QList<QPointF> dots(const StatsEditor& editor) {
    QList<QPointF> centres;
    for (const vb::CircleShape& circle : drawn(editor).circles()) {
        if (std::abs(circle.radius - 3) < 0.01 && !circle.arc)
            centres.append(circle.centre);
    }
    return centres;
}

// The boxes drawn in the given colour, left to right as drawn.
std::vector<vb::BoxShape> boxesIn(const StatsEditor& editor, vb::ColourValue colour) {
    std::vector<vb::BoxShape> found;
    for (const vb::BoxShape& box : drawn(editor).boxes()) {
        if (box.colour == colour)
            found.push_back(box);
    }
    return found;
}

QRectF areaOf(const vb::TextShape& text) {
    return {text.topLeft, QSizeF(text.width, text.height)};
}

// Two of the printed texts less than two units apart side by side (two numbers that would read
// as one) or overlapping, or a text that starts left of the picture, named for the failure
// message; empty when there is none.
QString touchingTexts(const std::vector<vb::TextShape>& shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].topLeft.x() < 0)
            return QStringLiteral("\"%1\" starts left of the picture").arg(shown[i].text);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (areaOf(shown[i]).adjusted(-1, 0, 1, 0).intersects(areaOf(shown[j])))
                return QStringLiteral("\"%1\" at (%2, %3) touches \"%4\" at (%5, %6)")
                    .arg(shown[i].text)
                    .arg(shown[i].topLeft.x())
                    .arg(shown[i].topLeft.y())
                    .arg(shown[j].text)
                    .arg(shown[j].topLeft.x())
                    .arg(shown[j].topLeft.y());
        }
    }
    return {};
}

// The x of the value axis: the leftmost vertical line drawn in black.
double valueAxisX(const StatsEditor& editor) {
    const vb::ColourValue black = vb::standardColour(0);
    double x = 1000;
    for (const vb::LineShape& line : drawn(editor).lines()) {
        if (line.colour == black && line.from.x() == line.to.x())
            x = std::min(x, line.from.x());
    }
    return x;
}

// A bar drawn across a printed text, named for the failure message; empty when there is none.
QString barOverText(const StatsEditor& editor) {
    for (const vb::BoxShape& bar : drawn(editor).boxes()) {
        const QRectF area = QRectF(bar.corner1, bar.corner2).normalized();
        for (const vb::TextShape& text : drawn(editor).texts()) {
            if (area.intersects(areaOf(text)))
                return QStringLiteral("a bar from x %1 to %2 up to y %3 crosses \"%4\"")
                    .arg(area.left())
                    .arg(area.right())
                    .arg(area.top())
                    .arg(text.text);
        }
    }
    return {};
}

// Whether the segment from a to b runs inside the area.
bool runsInside(const QPointF& a, const QPointF& b, const QRectF& area) {
    if (area.contains(a) || area.contains(b))
        return true;
    const QLineF segment(a, b);
    const QList<QLineF> edges = {{area.topLeft(), area.topRight()},
                                 {area.topRight(), area.bottomRight()},
                                 {area.bottomRight(), area.bottomLeft()},
                                 {area.bottomLeft(), area.topLeft()}};
    for (const QLineF& edge : edges) {
        if (segment.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

// A line drawn through the letters of a printed text (more than a pixel inside its ink, on the
// picture as shown), named for the failure message; empty when there is none. A fraction's bar
// between its terms, or a line past the room a text leaves around its letters, is no fault.
QString lineOverText(const StatsEditor& editor) {
    const vb::PictureBox& picture = *editor.Picture1;
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    QList<QLineF> lines;
    QList<std::pair<QString, QRectF>> inks;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (const auto* line = std::get_if<vb::LineShape>(&entry.shape)) {
            const vb::ScaleMapping map(entry.scale, QRectF(QPointF(0, 0), pixels));
            lines.append(QLineF(map.toTarget(line->from), map.toTarget(line->to)));
        } else if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            if (!text->text.trimmed().isEmpty())
                inks.append({text->text, vb::inkBounds(*text, entry.scale, pixels)});
        }
    }
    for (const auto& [text, ink] : inks) {
        const QRectF inside = ink.adjusted(1, 1, -1, -1);
        for (const QLineF& line : lines) {
            if (runsInside(line.p1(), line.p2(), inside))
                return QStringLiteral("a line from (%1, %2) to (%3, %4) pixels crosses \"%5\"")
                    .arg(line.x1())
                    .arg(line.y1())
                    .arg(line.x2())
                    .arg(line.y2())
                    .arg(text);
        }
    }
    return {};
}

QStringList column(const vb::ControlArray<vb::Label>& cells, int first, int last) {
    QStringList captions;
    for (int i = first; i <= last; ++i)
        captions.append(cells[i].Caption());
    return captions;
}

int shownRows(const StatsEditor& editor) {
    int rows = 0;
    for (int i = 0; i < StatsEditor::RowCount; ++i)
        rows += editor.Freq[i].Visible() ? 1 : 0;
    return rows;
}

// Writes the frequencies into the cells as the program's own change and redraws, as the
// "Graphs" button does.
void setFrequencies(StatsEditor& editor, const QList<int>& frequencies) {
    for (int i = 0; i < frequencies.size(); ++i)
        editor.Freq[i].SetCaption(QString::number(frequencies[i]));
    editor.Toolbar1_ButtonClick(2);
}

const vb::ColourValue LightCyanValue = vb::standardColour(11);
const vb::ColourValue LightRedValue = vb::standardColour(12);

} // namespace

class TestStatsEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void opensWithTheFrequencyPolygon();
    void eachLoadingStartsAfresh();
    void rowCountShowsRowsAndKeepsTexts();
    void chartTypesLayOutTheirTables_data();
    void chartTypesLayOutTheirTables();
    void frequencyEnteredThroughTheDialog();
    void firstClassFillsTheEqualClasses_data();
    void firstClassFillsTheEqualClasses();
    void unequalClassesAreEnteredOneByOne();
    void lockedCellsTakeNoClicks();
    void unequalHistogramOfTheDefaults();
    void unequalHistogramNamesEveryClassStart_data();
    void unequalHistogramNamesEveryClassStart();
    void unequalBarAreasAreTheFrequencies();
    void histogramLabelsAndTitles();
    void cumulativeChartOfTheDefaults();
    void pieOfThirteenEqualRows();
    void everyChartDrawsNothingAtAll_data();
    void everyChartDrawsNothingAtAll();
    void valueLabelsAreCentredOnTheirLevels_data();
    void valueLabelsAreCentredOnTheirLevels();
    void frequencyIsLimitedTo32Bits();
    void classEndingBelowItsStartIsRefused_data();
    void classEndingBelowItsStartIsRefused();
    void pieRowOfNothingDrawsNoSector();
    void redrawsDrawTheTableAsItIs();
    void redrawKeepsTheSharedState();
    void notesAndGraphsButtons();
    void labelsAndBarsStayApart_data();
    void labelsAndBarsStayApart();
    void valueLabelsKeepToTheirColumn_data();
    void valueLabelsKeepToTheirColumn();
    void ogiveStaysBelowTheBoxPlot();
    void boxPlotLabelsStayApart_data();
    void boxPlotLabelsStayApart();

private:
    probe::WindowSession* session_ = nullptr;
    StatsEditor* open();
    bool click(StatsEditor& editor, const QString& cells, int row);
    bool enter(StatsEditor& editor, const QString& cells, int row, const QString& keys);
    void chooseChart(StatsEditor& editor, int type);
};

void TestStatsEditor::init() {
    ResetSharedState();
    vb::seedRandomForTests(7);
}

StatsEditor* TestStatsEditor::open() {
    return editor_test::openFromMenu<StatsEditor>(*session_, StatsEditorItem,
                                                  StatsEditor::formName());
}

bool TestStatsEditor::click(StatsEditor& editor, const QString& cells, int row) {
    QString error;
    const bool clicked = probe::clickControl(editor, {cells, row}, error);
    if (!clicked)
        qWarning("%s", qPrintable(error));
    vb::test::runPendingEvents();
    return clicked;
}

bool TestStatsEditor::enter(StatsEditor& editor, const QString& cells, int row,
                            const QString& keys) {
    if (!click(editor, cells, row) || ui_driver::openInputForm() == nullptr)
        return false;
    return ui_driver::typeKeys(keys) && ui_driver::confirm();
}

void TestStatsEditor::chooseChart(StatsEditor& editor, int type) {
    QString error;
    QVERIFY2(probe::selectItem(editor, {QStringLiteral("Combo1"), std::nullopt}, type, error),
             qPrintable(error));
}

void TestStatsEditor::opensWithTheFrequencyPolygon() {
    probe::WindowSession session;
    session_ = &session;
    vb::Clipboard::Clear();
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(session.frame().mdiArea()->activeSubWindow(), editor->subWindow());
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(editor->Caption(), Title + QStringLiteral("Frequency Polygon"));
    QCOMPARE(editor->SSPanel2->Caption(), editor->Caption());
    QCOMPARE(editor->Label2->Caption(), QStringLiteral("Data(x)       Freq.(f)"));
    QCOMPARE(editor->Combo1->Text(), QStringLiteral("Frequency Polygon."));
    QCOMPARE(editor->Combo1->ListCount(), 7);
    // The row-count box shows the rows the window shows.
    QCOMPARE(editor->LastRow, 12);
    QCOMPARE(editor->Combo2->Text(), QStringLiteral(" 12"));
    QCOMPARE(editor->Combo2->List(0), QStringLiteral(" 4"));
    QCOMPARE(shownRows(*editor), 13);
    QVERIFY(!editor->Nlabel[13].Visible());
    QCOMPARE(editor->Nlabel[12].Caption(), QStringLiteral("12"));
    QCOMPARE(editor->Values[0].Caption(), QStringLiteral(" 0"));
    QCOMPARE(editor->Values[12].Caption(), QStringLiteral(" 12"));
    QCOMPARE(editor->Freq[0].Left(), 1260.0);
    QVERIFY(!editor->Values1[0].Visible());
    QCOMPARE(SubTopic[StatsEditor::FormNumber], 0);
    QCOMPARE(editor->TopicNumber, StatsEditor::FormNumber);
    // Random frequencies from 1 to 10, and not all the same.
    QSet<int> seen;
    for (int i = 0; i < StatsEditor::RowCount; ++i) {
        const int f = editor->Freq[i].Caption().toInt();
        QVERIFY2(f >= 1 && f <= 10, qPrintable(editor->Freq[i].Caption()));
        QCOMPARE(editor->FreqValues[static_cast<std::size_t>(i)], f);
        seen.insert(f);
    }
    QVERIFY(seen.size() > 1);
    // Thirteen points 40 units apart from x 50 to x 530, each at its frequency's height.
    const QList<QPointF> points = dots(*editor);
    QCOMPARE(points.size(), 13);
    for (int i = 0; i <= 12; ++i) {
        QCOMPARE(points[i].x(), 50.0 + 40 * i);
        QCOMPARE(points[i].y(), 400.0 - editor->FreqValues[static_cast<std::size_t>(i)] * 37.0);
    }
    // Its x labels, and the scale of 0 to 10 on the top of 10: the axis ends at its top label.
    QCOMPARE(textsAt(*editor, 410).first(), QStringLiteral("0"));
    QCOMPARE(textsAt(*editor, 410).last(), QStringLiteral("12"));
    QCOMPARE(labelsCentredOn(*editor, 400), QStringList{QStringLiteral("0")});
    QCOMPARE(labelsCentredOn(*editor, 400 - 37 * 10), QStringList{QStringLiteral("10")});
    QCOMPARE(labelsCentredOn(*editor, 400 - 37 * 11), QStringList{});
    QVERIFY(texts(*editor).contains(QStringLiteral("Data Values x")));
    // The last point has no line after it: twelve light red lines.
    int polygonLines = 0;
    for (const vb::LineShape& line : drawn(*editor).lines())
        polygonLines += line.colour == LightRedValue && line.from != line.to ? 1 : 0;
    QCOMPARE(polygonLines, 12);
    // Drawing leaves the clipboard to the user.
    QVERIFY(vb::Clipboard::GetPicture().isNull());
    QVERIFY(std::abs(editor->Width() - 14235) <= 30);
    QVERIFY(std::abs(editor->Height() - 10665) <= 30);
}

void TestStatsEditor::eachLoadingStartsAfresh() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    const QStringList first = column(editor->Freq, 0, 15);
    chooseChart(*editor, StatsEditor::CumulativeFrequency);
    QCOMPARE(editor->LastRow, 15);
    QVERIFY(!editor->Combo2->Enabled());
    editor->Toolbar1_ButtonClick(1);
    QVERIFY(editor->Unload());
    vb::test::runPendingEvents();
    // The menu opens it again as it first was: the frequency polygon of 13 rows, the row
    // count box enabled and reading " 12", the chart shown, other random frequencies.
    editor = open();
    QVERIFY(editor != nullptr);
    QCOMPARE(SubTopic[StatsEditor::FormNumber], 0);
    QCOMPARE(editor->Caption(), Title + QStringLiteral("Frequency Polygon"));
    QCOMPARE(editor->LastRow, 12);
    QCOMPARE(editor->Combo2->Text(), QStringLiteral(" 12"));
    QVERIFY(editor->Combo2->Enabled());
    QVERIFY(!editor->Label9->Visible());
    QVERIFY(column(editor->Freq, 0, 15) != first);
    // A further menu choice only brings the window forward, with its data.
    const QStringList kept = column(editor->Freq, 0, 15);
    QCOMPARE(open(), editor);
    QCOMPARE(column(editor->Freq, 0, 15), kept);
}

void TestStatsEditor::rowCountShowsRowsAndKeepsTexts() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    const QStringList frequencies = column(editor->Freq, 0, 15);
    // A choice in the row-count box (its drop-down list opens beyond the offscreen screen, so
    // the choice is made as the code makes it; Click is raised the same way).
    editor->Combo2->SetListIndex(0);
    QCOMPARE(editor->LastRow, 4);
    QCOMPARE(shownRows(*editor), 5);
    QCOMPARE(dots(*editor).size(), 5);
    QCOMPARE(dots(*editor).last().x(), 530.0); // 480 / 4 apart
    editor->Combo2->SetListIndex(11);
    QCOMPARE(editor->LastRow, 15);
    QCOMPARE(shownRows(*editor), 16);
    QCOMPARE(column(editor->Freq, 0, 15), frequencies);
    QCOMPARE(editor->Values[15].Caption(), QStringLiteral(" 15"));
    QCOMPARE(dots(*editor).size(), 16);
    QCOMPARE(editor->Caption(), Title + QStringLiteral("Frequency Polygon"));
}

void TestStatsEditor::chartTypesLayOutTheirTables_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("classesShown"); // Values1
    QTest::addColumn<bool>("firstX1Enabled");
    QTest::addColumn<bool>("laterX1Enabled");
    QTest::addColumn<double>("labelWidth");
    QTest::addColumn<QStringList>("firstRow"); // Values, Values1, Freq of row 0
    const QString classes = QStringLiteral("Class x1 to x2    Freq.(f)");
    const QString labels = QStringLiteral("Labels          Freq.(f)");
    QTest::newRow("grouped") << 1 << "Frequency Polygon (Grouped Data)" << classes << 13 << true
                             << true << false << 495.0 << QStringList{"1", "5", "?"};
    QTest::newRow("bar") << 2 << "Bar Chart" << labels << 13 << false << false << false << 1010.0
                         << QStringList{"JAN 06", "", "?"};
    QTest::newRow("histogram") << 3 << "Histogram" << classes << 13 << true << true << false
                               << 495.0 << QStringList{"1", "5", "?"};
    QTest::newRow("unequal") << 4 << "Histogram (Unequal Class Intervals)" << classes << 13 << true
                             << true << true << 495.0 << QStringList{"2", "13", "64"};
    QTest::newRow("cumulative") << 5 << "Cumulative Frequency Polygon" << classes << 16 << true
                                << true << false << 495.0 << QStringList{"1", "5", "2"};
    QTest::newRow("pie") << 6 << "Pie Chart" << labels << 13 << false << false << false << 1010.0
                         << QStringList{"JAN 06", "", "?"};
}

void TestStatsEditor::chartTypesLayOutTheirTables() {
    QFETCH(int, type);
    QFETCH(QString, chart);
    QFETCH(QString, heading);
    QFETCH(int, rows);
    QFETCH(bool, classesShown);
    QFETCH(bool, firstX1Enabled);
    QFETCH(bool, laterX1Enabled);
    QFETCH(double, labelWidth);
    QFETCH(QStringList, firstRow);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    // From the bar chart first, so that no cell keeps the width of the type before by chance.
    chooseChart(*editor, StatsEditor::BarChart);
    chooseChart(*editor, type);
    QCOMPARE(SubTopic[StatsEditor::FormNumber], type);
    QCOMPARE(editor->Caption(), Title + chart);
    QCOMPARE(editor->SSPanel2->Caption(), Title + chart);
    QCOMPARE(editor->Label2->Caption(), heading);
    QCOMPARE(editor->LastRow, rows - 1);
    QCOMPARE(shownRows(*editor), rows);
    QCOMPARE(editor->Combo2->Text(), QStringLiteral(" %1").arg(rows - 1));
    QCOMPARE(editor->Combo2->Enabled(), type != StatsEditor::CumulativeFrequency);
    QCOMPARE(editor->Values1[0].Visible(), classesShown);
    QCOMPARE(editor->Values[0].Enabled(), firstX1Enabled);
    if (classesShown)
        QCOMPARE(editor->Values1[0].Enabled(), firstX1Enabled);
    QCOMPARE(editor->Values[3].Enabled(), laterX1Enabled);
    QVERIFY(std::abs(editor->Values[0].Width() - labelWidth) < 15); // a pixel is 15 twips
    QCOMPARE(editor->Freq[0].Left(), 1560.0);
    QCOMPARE(editor->Values[0].Caption(), firstRow[0]);
    if (classesShown)
        QCOMPARE(editor->Values1[0].Caption(), firstRow[1]);
    if (firstRow[2] != QStringLiteral("?"))
        QCOMPARE(editor->Freq[0].Caption(), firstRow[2]);
    for (int i = 0; i < StatsEditor::RowCount; ++i)
        QVERIFY(editor->Freq[i].Enabled());
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestStatsEditor::frequencyEnteredThroughTheDialog() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    QVERIFY(click(*editor, QStringLiteral("Freq"), 3));
    InputForm* dialog = ui_driver::openInputForm();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->Input_Value_Box->Caption(), QStringLiteral("Frequency (3)"));
    QCOMPARE(dialog->Heading->Caption(), QStringLiteral("Positive Integer No."));
    QCOMPARE(editor->CellColumn, 2);
    QVERIFY(ui_driver::typeKeys(QStringLiteral("25")));
    QVERIFY(ui_driver::confirm());
    QCOMPARE(editor->Freq[3].Caption(), QStringLiteral("25"));
    QCOMPARE(editor->FreqValues[3], 25);
    // The scale now tops at 30 (step 3); the point of row 3 stands at 25 of 30.
    QCOMPARE(labelsCentredOn(*editor, 400 - 37), QStringList{QStringLiteral("3")});
    QCOMPARE(dots(*editor)[3].y(), std::nearbyint(400.0 - 25 * 370.0 / 30));
    QCOMPARE(IgnoreInputChange, True);
    // A frequency of 0 is taken as it is; cancelling writes nothing.
    QVERIFY(enter(*editor, QStringLiteral("Freq"), 3, QStringLiteral("0")));
    QCOMPARE(editor->Freq[3].Caption(), QStringLiteral("0"));
    QCOMPARE(dots(*editor)[3].y(), 400.0);
    QVERIFY(click(*editor, QStringLiteral("Freq"), 4));
    const QString before = editor->Freq[4].Caption();
    QVERIFY(ui_driver::typeKeys(QStringLiteral("9")));
    QVERIFY(ui_driver::cancel());
    QCOMPARE(editor->Freq[4].Caption(), before);
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestStatsEditor::firstClassFillsTheEqualClasses_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels"); // the first three x labels at y 410
    QTest::newRow("grouped polygon")
        << int(StatsEditor::GroupedPolygon) << QStringList{"1-15", "16-30", "31-45"};
    QTest::newRow("histogram") << int(StatsEditor::Histogram) << QStringList{"1", "16", "31"};
    QTest::newRow("cumulative") << int(StatsEditor::CumulativeFrequency)
                                << QStringList{"0", "15", "30"};
}

void TestStatsEditor::firstClassFillsTheEqualClasses() {
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    QVERIFY(enter(*editor, QStringLiteral("Values1"), 0, QStringLiteral("15")));
    QCOMPARE(ui_driver::openInputForm(), nullptr);
    const int last = editor->LastRow;
    QCOMPARE(column(editor->Values, 0, 2), (QStringList{"1", "16", "31"}));
    QCOMPARE(column(editor->Values1, 0, 2), (QStringList{"15", "30", "45"}));
    QCOMPARE(editor->Values[last].Caption(), QString::number(1 + 15 * last));
    QCOMPARE(editor->Values1[last].Caption(), QString::number(15 + 15 * last));
    QCOMPARE(textsAt(*editor, 410).mid(0, 3), labels);
    QCOMPARE(editor->X2Values[static_cast<std::size_t>(last)], 15.0f + 15 * last);
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestStatsEditor::unequalClassesAreEnteredOneByOne() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::UnequalHistogram);
    QVERIFY(enter(*editor, QStringLiteral("Values"), 0, QStringLiteral("4")));
    QCOMPARE(editor->Values[0].Caption(), QStringLiteral("4"));
    QCOMPARE(editor->Values[1].Caption(), QStringLiteral("14"));
    QCOMPARE(editor->Values1[0].Caption(), QStringLiteral("13"));
    QVERIFY(enter(*editor, QStringLiteral("Values1"), 5, QStringLiteral("30")));
    QCOMPARE(editor->Values1[5].Caption(), QStringLiteral("30"));
    QCOMPARE(editor->Values[6].Caption(), QStringLiteral("34"));
    QCOMPARE(editor->X2Values[5], 30.0f);
}

void TestStatsEditor::lockedCellsTakeNoClicks() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    QString error;
    QVERIFY(!probe::clickControl(*editor, {QStringLiteral("Values"), 0}, error));
    chooseChart(*editor, StatsEditor::Histogram);
    QVERIFY(!probe::clickControl(*editor, {QStringLiteral("Values1"), 1}, error));
    chooseChart(*editor, StatsEditor::PieChart);
    QVERIFY(!probe::clickControl(*editor, {QStringLiteral("Values"), 2}, error));
    QCOMPARE(ui_driver::openInputForm(), nullptr);
    // The label cells read as 0 for the table's numbers.
    QCOMPARE(editor->XValues[0], 0.0f);
}

void TestStatsEditor::unequalHistogramOfTheDefaults() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::UnequalHistogram);
    // Densities 64/12, 23, 7/5, 56/4, 12, 65/9, 14/4, 23/4, 47/2, 76, 42/5, 85/5, 34 on the
    // top of 80, step 8, on an axis from 400 up to 100, below the formula.
    QCOMPARE(labelsCentredOn(*editor, 400 - 30), QStringList{QStringLiteral("8")});
    QCOMPARE(labelsCentredOn(*editor, 400 - 30 * 10), QStringList{QStringLiteral("80")});
    const std::vector<vb::BoxShape> bars = boxesIn(*editor, LightCyanValue);
    QCOMPARE(bars.size(), std::size_t(13));
    const QList<double> densities = {64.0 / 12, 23,       7.0 / 5,  56.0 / 4, 12,
                                     65.0 / 9,  14.0 / 4, 23.0 / 4, 47.0 / 2, 76,
                                     42.0 / 5,  85.0 / 5, 34};
    double x = 50;
    for (int i = 0; i < 13; ++i) {
        const vb::BoxShape& bar = bars[static_cast<std::size_t>(i)];
        QVERIFY(bar.filledWithLineColour);
        QVERIFY2(std::abs(bar.corner1.x() - x) < 0.01, qPrintable(QString::number(i)));
        QVERIFY(std::abs(bar.corner1.y() - 400) < 0.01);
        QVERIFY2(std::abs(bar.corner2.y() - (400 - densities[i] * 300.0 / 80)) < 0.01,
                 qPrintable(QString::number(i)));
        x = bar.corner2.x();
    }
    QVERIFY(std::abs(bars[0].corner2.x() - bars[0].corner1.x() - 480.0 * 12 / 54) < 0.01);
    QVERIFY(std::abs(x - 530) < 0.01);
    QCOMPARE(textsAt(*editor, 410).first(), QStringLiteral("2"));
    QVERIFY(hasTextStarting(*editor, QStringLiteral("Frequency density")));
    // The table keeps its frequencies: the densities are the drawing's own.
    QCOMPARE(editor->FreqValues[0], 64);
}

void TestStatsEditor::unequalHistogramNamesEveryClassStart_data() {
    QTest::addColumn<int>("rowListIndex");
    QTest::addColumn<QStringList>("starts");
    // The one-value classes 14-14, 24-24, 44-44 and 55-55 put the next class's start a value
    // away, too close for one row of labels.
    QTest::newRow("13 rows") << -1 << QStringList{"2",  "14", "15", "20", "24", "25", "34",
                                                  "38", "42", "44", "45", "50", "55"};
    QTest::newRow("16 rows") << 11 << QStringList{"2",  "14", "15", "20", "24", "25", "34", "38",
                                                  "42", "44", "45", "50", "55", "56", "62", "65"};
}

// Every class start is named under the class axis, a start beside a narrow class on a second
// row, and the axis title stands under both rows inside the picture.
void TestStatsEditor::unequalHistogramNamesEveryClassStart() {
    QFETCH(int, rowListIndex);
    QFETCH(QStringList, starts);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::UnequalHistogram);
    if (rowListIndex >= 0)
        editor->Combo2->SetListIndex(rowListIndex);
    QCOMPARE(editor->LastRow, starts.size() - 1);
    const QString title = QStringLiteral("Class range x1 to x2");
    QStringList named;
    double labelsBottom = 0;
    double titleTop = -1;
    double titleBottom = -1;
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.text == title) {
            titleTop = text.topLeft.y();
            titleBottom = text.topLeft.y() + text.height;
        } else if (text.topLeft.y() > 400) {
            named.append(text.text);
            labelsBottom = std::max(labelsBottom, text.topLeft.y() + text.height);
        }
    }
    QCOMPARE(named, starts);
    QVERIFY2(textsAt(*editor, 410).size() < starts.size(), "every label on one row");
    QVERIFY2(titleTop >= labelsBottom,
             qPrintable(
                 QStringLiteral("title at %1, labels end at %2").arg(titleTop).arg(labelsBottom)));
    QVERIFY2(titleBottom <= editor->Picture1->ScaleHeight(),
             qPrintable(QString::number(titleBottom)));
    const QString touching = touchingTexts(drawn(*editor).texts());
    QVERIFY2(touching.isEmpty(), qPrintable(touching));
}

// Area is frequency: each bar of the unequal histogram, width times height, stands for its
// class's frequency at one rate for all the bars (a rounded density would draw the class 15-19
// of 7 observations as 5, and 2-13 of 64 as 60).
void TestStatsEditor::unequalBarAreasAreTheFrequencies() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::UnequalHistogram);
    const std::vector<vb::BoxShape> bars = boxesIn(*editor, LightCyanValue);
    QCOMPARE(bars.size(), std::size_t(13));
    const auto area = [&](std::size_t i) {
        const vb::BoxShape& bar = bars[i];
        return std::abs((bar.corner2.x() - bar.corner1.x()) * (bar.corner2.y() - bar.corner1.y()));
    };
    const double perObservation = area(0) / editor->FreqValues[0];
    for (std::size_t i = 0; i < bars.size(); ++i)
        // (The picture holds its lengths in single precision.)
        QVERIFY2(std::abs(area(i) / editor->FreqValues[i] - perObservation) < 1e-5 * perObservation,
                 qPrintable(QStringLiteral("bar %1: %2 for %3 observations")
                                .arg(i)
                                .arg(area(i))
                                .arg(editor->FreqValues[i])));
}

void TestStatsEditor::histogramLabelsAndTitles() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::Histogram);
    // Classes 1-5 ... 61-65, five whole values wide: the bars' left edges read 1, 6, ... 61
    // and the last bar ends at 61 + 5, where the next class would start, at x 530.
    const QStringList labels = textsAt(*editor, 410);
    QCOMPARE(labels.size(), 14);
    QCOMPARE(labels.last(), QStringLiteral("66"));
    QVERIFY(hasTextStarting(*editor, QStringLiteral("Frequency density")));
    QCOMPARE(textsAt(*editor, 110), QStringList{QStringLiteral("F")});
    // Frequencies of 4 everywhere: the labels read the density, 4 over the width of 5 at the
    // top, as the unequal histogram reckons a class 1-5 too.
    // The density's axis ends below its formula, at 100.
    setFrequencies(*editor, QList<int>(16, 4));
    QCOMPARE(labelsCentredOn(*editor, 400 - 30), QStringList{QStringLiteral("0.08")});
    QCOMPARE(labelsCentredOn(*editor, 400 - 30 * 10), QStringList{QStringLiteral("0.80")});
    // With x2 = x1 the frequencies are plotted as they are, under the title "Frequency".
    QVERIFY(enter(*editor, QStringLiteral("Values1"), 0, QStringLiteral("1")));
    QCOMPARE(labelsCentredOn(*editor, 400 - 37 * 10), QStringList{QStringLiteral("4")});
    QVERIFY(!hasTextStarting(*editor, QStringLiteral("Frequency density")));
    QCOMPARE(textsAt(*editor, 140), QStringList{QStringLiteral("F")});
}

void TestStatsEditor::cumulativeChartOfTheDefaults() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::CumulativeFrequency);
    const QStringList shown = texts(*editor);
    for (const char* text :
         {"Lowest value = 1", "Lower Quartile = 34.67", "Median = 39.74", "Upper Quartile = 44.99",
          "Highest value = 80", "Box Plot diagram", "Lowest value 1", "Lower Quartile 34.67",
          "Median 39.74", "Upper Quartile 44.99", "Highest value 80"})
        QVERIFY2(shown.contains(QString::fromLatin1(text)), text);
    // The labels level with their values: t x 120.2 centred on y 400 - 31 t, on an axis from 400
    // up to 90, below the box plot.
    const QStringList values = {"0",      "120.20", "240.40", "360.60",  "480.80", "601",
                                "721.20", "841.40", "961.60", "1081.80", "1202"};
    for (int t = 0; t <= 10; ++t)
        QCOMPARE(labelsCentredOn(*editor, 400 - 31 * t).value(0), values[t]);
    // The table of 16 cumulative frequencies ends with the total.
    QCOMPARE(textsAt(*editor, 158), (QStringList{"2", "<=", "5"}));
    QCOMPARE(textsAt(*editor, 158 + 15 * 15), (QStringList{"1202", "<=", "80"}));
    // Seventeen points 30 apart: from nothing at 0 (the end of the class before 1-5) at the
    // axis's left end, to the total, 310 above the axis, at 80.
    const QList<QPointF> points = dots(*editor);
    QCOMPARE(points.size(), 17);
    QCOMPARE(points.first(), QPointF(50, 400));
    QCOMPARE(points[1].x(), 80.0);
    QCOMPARE(points.last(), QPointF(530, 90));
    // The box plot on the polygon's class axis (0 at x 50, 6 units a value): its box from the
    // lower to the upper quartile, the median's mark where the polygon reaches 601, the
    // whiskers' ends at 1 and 80.
    bool boxFound = false;
    for (const vb::BoxShape& box : drawn(*editor).boxes()) {
        if (std::abs(box.corner1.y() - 20) < 0.01 && std::abs(box.corner2.y() - 60) < 0.01) {
            boxFound = true;
            QVERIFY(std::abs(box.corner1.x() - (50 + 34.6671 * 6)) < 0.01);
            QVERIFY(std::abs(box.corner2.x() - (50 + 44.9912 * 6)) < 0.01);
        }
    }
    QVERIFY(boxFound);
    QList<double> marks; // the dotted median and the two grey end marks
    for (const vb::LineShape& line : drawn(*editor).lines()) {
        if (std::abs(line.from.y() - 73) < 0.01 && std::abs(line.to.y() - 18) < 0.01)
            marks.append(line.from.x());
        if (std::abs(line.from.y() - 30) < 0.01 && std::abs(line.to.y() - 70) < 0.01)
            marks.append(line.from.x());
    }
    QCOMPARE(marks.size(), 3);
    QVERIFY(std::abs(marks[0] - 56) < 0.01);
    QVERIFY(std::abs(marks[1] - (50 + 39.7368 * 6)) < 0.01);
    QVERIFY(std::abs(marks[2] - 530) < 0.01);
    QCOMPARE(textsAt(*editor, 410).first(), QStringLiteral("0"));
    QCOMPARE(textsAt(*editor, 410).last(), QStringLiteral("80"));
}

void TestStatsEditor::pieOfThirteenEqualRows() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::PieChart);
    setFrequencies(*editor, QList<int>(13, 10));
    QCOMPARE(editor->Caption(), Title + QStringLiteral("Pie Chart"));
    const std::vector<vb::CircleShape> circles = drawn(*editor).circles();
    QCOMPARE(circles.size(), std::size_t(14));
    const QList<int> ends = {29, 57, 85, 113, 141, 169, 197, 225, 253, 281, 309, 337, 360};
    double start = 0.001;
    for (int i = 0; i < 13; ++i) {
        const vb::CircleShape& sector = circles[static_cast<std::size_t>(i)];
        QVERIFY(sector.arc.has_value());
        QVERIFY2(std::abs(std::abs(sector.arc->start) - vb::radiansFromDegrees(start)) < 1e-5,
                 qPrintable(QString::number(i)));
        QVERIFY2(std::abs(std::abs(sector.arc->end) - vb::radiansFromDegrees(ends[i])) < 1e-5,
                 qPrintable(QString::number(i)));
        QCOMPARE(sector.radius, 180.0);
        start = ends[i];
    }
    // Row 1's sector is blue, the outline a whole black circle.
    QCOMPARE(circles[1].fillColour, vb::standardColour(1));
    QVERIFY(!circles.back().arc.has_value());
    // Row 0's label about 14.8 degrees round, 200 from the centre.
    const QPointF label = {300 + 200 * vb::cosDegrees(14.846), 220 - 200 * vb::sinDegrees(14.846)};
    bool labelFound = false;
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.text == QStringLiteral("JAN 06")) {
            labelFound = true;
            QVERIFY(std::abs(text.topLeft.x() + text.width / 2 - label.x()) < 1.5);
        }
    }
    QVERIFY(labelFound);
    QCOMPARE(shownBoxes(session), QStringList());
}

void TestStatsEditor::everyChartDrawsNothingAtAll_data() {
    QTest::addColumn<int>("type");
    for (int type = 0; type < StatsEditor::ChartTypeCount; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
}

void TestStatsEditor::everyChartDrawsNothingAtAll() {
    QFETCH(int, type);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    shownBoxes(session);
    setFrequencies(*editor, QList<int>(16, 0));
    QCOMPARE(shownBoxes(session), QStringList());
    QVERIFY(!drawn(*editor).isEmpty());
    // Nothing to chart is no failure: the chart is drawn to its end.
    QCOMPARE(editor->drawingStoppedBy(), QString());
    if (type == StatsEditor::PieChart) {
        QCOMPARE(drawn(*editor).circles().size(), std::size_t(1));
        QCOMPARE(drawn(*editor).texts().size(), std::size_t(0));
        return;
    }
    // Axes, and every vertical label 0.
    QVERIFY(!drawn(*editor).lines().empty());
    if (type == StatsEditor::CumulativeFrequency) {
        for (int t = 0; t <= 10; ++t)
            QCOMPARE(labelsCentredOn(*editor, 400 - 31 * t), QStringList{QStringLiteral("0")});
        QVERIFY(!texts(*editor).contains(QStringLiteral("Box Plot diagram")));
        QCOMPARE(textsAt(*editor, 158 + 15 * 15).value(0), QStringLiteral("0"));
    } else {
        // The histograms' axes end below their density formula.
        const bool density =
            type == StatsEditor::Histogram || type == StatsEditor::UnequalHistogram;
        const double labelStep = density ? 30 : 37;
        QCOMPARE(labelsCentredOn(*editor, 400), QStringList{QStringLiteral("0")});
        QCOMPARE(labelsCentredOn(*editor, 400 - labelStep * 10), QStringList{QStringLiteral("0")});
    }
    for (const QPointF& point : dots(*editor))
        QCOMPARE(point.y(), 400.0);
}

void TestStatsEditor::frequencyIsLimitedTo32Bits() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::PieChart);
    shownBoxes(session);
    QVERIFY(enter(*editor, QStringLiteral("Freq"), 0, QStringLiteral("99999999999")));
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("Input range limited.")));
    QCOMPARE(editor->Freq[0].Caption(), QStringLiteral("2147483647"));
    QCOMPARE(editor->FreqValues[0], 2147483647);
    // The column keeps its width; the ten digits are drawn no smaller than the smallest legible
    // size, whole where they fit, otherwise ended with "…" and whole in the cell's tool tip.
    QCOMPARE(editor->Freq[0].Width(), 495.0);
    const QLabel* cellText = editor->Freq[0].findChild<QLabel*>();
    QVERIFY(cellText != nullptr);
    QVERIFY2(cellText->font().pointSizeF() >= vb::SmallestLegiblePoints,
             qPrintable(QString::number(cellText->font().pointSizeF())));
    const QString shown = editor->Freq[0].ShownText();
    QVERIFY2(QFontMetricsF(cellText->font()).horizontalAdvance(shown) <= editor->Freq[0].width(),
             qPrintable(shown));
    if (shown != editor->Freq[0].Caption()) {
        QVERIFY2(shown.endsWith(QStringLiteral("…")), qPrintable(shown));
        QCOMPARE(editor->Freq[0].ToolTipText(), QStringLiteral("2147483647"));
    }
    // Two rows near the limit: the sum needs more than 32 bits, the pie still shares it out;
    // the other rows' shares are too small to draw.
    QVERIFY(enter(*editor, QStringLiteral("Freq"), 1, QStringLiteral("2147483647")));
    QCOMPARE(shownBoxes(session), QStringList());
    const std::vector<vb::CircleShape> circles = drawn(*editor).circles();
    QCOMPARE(circles.size(), std::size_t(3));
    QCOMPARE(editor->drawingStoppedBy(), QString());
    QVERIFY(std::abs(std::abs(circles[0].arc->end) - vb::radiansFromDegrees(181)) < 1e-5);
    QVERIFY(std::abs(std::abs(circles[1].arc->end) - vb::radiansFromDegrees(360)) < 1e-5);
    QVERIFY(enter(*editor, QStringLiteral("Freq"), 0, QStringLiteral("12")));
    QCOMPARE(editor->Freq[0].ShownText(), QStringLiteral("12"));
    QCOMPARE(cellText->font().pointSizeF(), 8.0);
    QCOMPARE(editor->Freq[0].ToolTipText(), QString());
}

void TestStatsEditor::valueLabelsAreCentredOnTheirLevels_data() {
    QTest::addColumn<int>("type");
    for (int type = 0; type < StatsEditor::ChartTypeCount; ++type) {
        if (type != StatsEditor::PieChart)
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
    }
}

// Each of the eleven value labels reads as the level it names: its middle stands on that level,
// from 0 at the class axis (y 400) to the top label at the value axis's top.
void TestStatsEditor::valueLabelsAreCentredOnTheirLevels() {
    QFETCH(int, type);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    const double axis = valueAxisX(*editor);
    double top = 400;
    for (const vb::LineShape& line : drawn(*editor).lines()) {
        if (line.from.x() == axis && line.to.x() == axis)
            top = std::min({top, line.from.y(), line.to.y()});
    }
    QVERIFY(top < 400);
    for (int j = 0; j <= 10; ++j) {
        const double level = 400 - j * (400 - top) / 10;
        QVERIFY2(labelsCentredOn(*editor, level).size() == 1,
                 qPrintable(QStringLiteral("level %1 of %2").arg(j).arg(level)));
    }
}

void TestStatsEditor::classEndingBelowItsStartIsRefused_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("kept");
    QTest::newRow("histogram, x2 below x1") << int(StatsEditor::Histogram) << "Values1" << 0 << "0"
                                            << "5";
    QTest::newRow("grouped polygon, x1 above x2")
        << int(StatsEditor::GroupedPolygon) << "Values" << 0 << "9"
        << "1";
    QTest::newRow("cumulative, x2 below x1")
        << int(StatsEditor::CumulativeFrequency) << "Values1" << 0 << "0"
        << "5";
    QTest::newRow("unequal, row 0 from 2 to 1")
        << int(StatsEditor::UnequalHistogram) << "Values1" << 0 << "1"
        << "13";
    QTest::newRow("unequal, row 5's x1 above its x2")
        << int(StatsEditor::UnequalHistogram) << "Values" << 5 << "40"
        << "25";
}

// A class whose x2 is below its x1 is refused with a message; the cell and the chart keep the
// class in force. A class one value wide (x2 = x1) is a class like any other.
void TestStatsEditor::classEndingBelowItsStartIsRefused() {
    QFETCH(int, type);
    QFETCH(QString, cells);
    QFETCH(int, row);
    QFETCH(QString, entered);
    QFETCH(QString, kept);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    shownBoxes(session);
    const QStringList before = texts(*editor);
    QVERIFY(enter(*editor, cells, row, entered));
    const QStringList boxes = shownBoxes(session);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Class x1 to x2: ")),
             qPrintable(boxes.first()));
    const vb::ControlArray<vb::Label>& changed =
        cells == QStringLiteral("Values") ? editor->Values : editor->Values1;
    QCOMPARE(changed[row].Caption(), kept);
    QCOMPARE(texts(*editor), before);
    // The same cell set to the other end of its class is accepted.
    const QString otherEnd = cells == QStringLiteral("Values") ? editor->Values1[row].Caption()
                                                               : editor->Values[row].Caption();
    QVERIFY(enter(*editor, cells, row, otherEnd));
    QCOMPARE(shownBoxes(session), QStringList());
    QCOMPARE(changed[row].Caption(), otherEnd);
}

// A row of frequency 0 has no sector: the pie is not painted over in that row's colour.
void TestStatsEditor::pieRowOfNothingDrawsNoSector() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::PieChart);
    QList<int> frequencies(13, 10);
    frequencies[12] = 0;
    setFrequencies(*editor, frequencies);
    const std::vector<vb::CircleShape> circles = drawn(*editor).circles();
    // Twelve sectors, each a part of the pie, and the outline.
    QCOMPARE(circles.size(), std::size_t(13));
    for (std::size_t i = 0; i + 1 < circles.size(); ++i) {
        QVERIFY2(circles[i].arc.has_value(), qPrintable(QString::number(i)));
        QVERIFY(circles[i].fillColour != vb::standardColour(12));
    }
    QVERIFY(!circles.back().arc.has_value());
    QCOMPARE(circles.back().fillStyle, vb::FillStyle::Transparent);
    // Row 12 keeps its label and its frequency 0.
    QVERIFY(texts(*editor).contains(QStringLiteral("JAN 07")));
}

void TestStatsEditor::redrawsDrawTheTableAsItIs() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    for (const int type : {StatsEditor::UnequalHistogram, StatsEditor::FrequencyPolygon}) {
        chooseChart(*editor, type);
        const QStringList first = texts(*editor);
        const auto firstBoxes = drawn(*editor).boxes().size();
        const QList<QPointF> firstDots = dots(*editor);
        editor->Toolbar1_ButtonClick(2);
        editor->DrawStatsChart();
        QCOMPARE(texts(*editor), first);
        QCOMPARE(drawn(*editor).boxes().size(), firstBoxes);
        QCOMPARE(dots(*editor), firstDots);
    }
    const QStringList frequencies = column(editor->Freq, 0, 15);
    editor->Move(editor->Left(), editor->Top(), 9000, 7000);
    QVERIFY(std::abs(editor->Width() - 14235) <= 30);
    QCOMPARE(column(editor->Freq, 0, 15), frequencies);
    QCOMPARE(editor->Picture1->ScaleWidth(), 581.0);
    QCOMPARE(editor->Picture1->ScaleHeight(), 445.0);
}

// A redraw draws at the standard text size and gives the shared state back as it found it.
void TestStatsEditor::redrawKeepsTheSharedState() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    FontStep = 2;
    XOffset = 40;
    editor->Toolbar1_ButtonClick(2);
    QCOMPARE(FontStep, 2.0f);
    QCOMPARE(XOffset, std::int16_t(0));
    QCOMPARE(YScale, 1.0f);
    QCOMPARE(IgnoreInputChange, True);
    QCOMPARE(CurrentForm.data(), editor);
    QCOMPARE(CurrentPicture.data(), editor->Picture1);
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.text == QStringLiteral("Data Values x"))
            QCOMPARE(text.font.size, 9.0); // size 8 at the font step 0
    }
    QCOMPARE(dots(*editor).first().x(), 50.0);
}

void TestStatsEditor::notesAndGraphsButtons() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::CumulativeFrequency);
    editor->Toolbar1_ButtonClick(1);
    QVERIFY(editor->Label9->Visible());
    QVERIFY(drawn(*editor).isEmpty());
    QVERIFY(TopicNotes1.startsWith(QStringLiteral("Cumulative frequency is the sum")));
    QVERIFY(TopicNotes3.startsWith(QStringLiteral(" The shape")));
    QCOMPARE(editor->Label9->Caption(), TopicNotes1 + NewLines + TopicNotes2 + NewLines +
                                            TopicNotes3 + NewLines + TopicNotes4);
    QVERIFY(!NewLines.isEmpty());
    editor->Toolbar1_ButtonClick(2);
    QVERIFY(!editor->Label9->Visible());
    QVERIFY(texts(*editor).contains(QStringLiteral("Median = 39.74")));
    // A confirmed entry returns to the chart as well.
    editor->Toolbar1_ButtonClick(1);
    QVERIFY(enter(*editor, QStringLiteral("Freq"), 2, QStringLiteral("6")));
    QVERIFY(!editor->Label9->Visible());
    QCOMPARE(textsAt(*editor, 158 + 15 * 15).value(0), QStringLiteral("1203"));
    editor->Toolbar1_ButtonClick(1);
    chooseChart(*editor, StatsEditor::BarChart);
    QVERIFY(!editor->Label9->Visible());
}

void TestStatsEditor::labelsAndBarsStayApart_data() {
    QTest::addColumn<int>("type");
    // Each chart type on the table it opens with: the unequal classes 14-14 and 15-19 stand a
    // value apart, and the class 44-44 has the tallest bar.
    for (int type = StatsEditor::FrequencyPolygon; type <= StatsEditor::PieChart; ++type)
        QTest::addRow("type %d", type) << type;
}

// No printed label runs into another or off the picture, and no bar or line runs through a
// text: classes a value apart (14 and 15) do not read as one number, the density formula stands
// clear of the tallest bar, and the cumulative polygon clear of the box plot's texts.
void TestStatsEditor::labelsAndBarsStayApart() {
    QFETCH(int, type);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    const QString touching = touchingTexts(drawn(*editor).texts());
    QVERIFY2(touching.isEmpty(), qPrintable(touching));
    const QString crossed = barOverText(*editor);
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed));
    const QString lineCrossed = lineOverText(*editor);
    QVERIFY2(lineCrossed.isEmpty(), qPrintable(lineCrossed));
}

void TestStatsEditor::valueLabelsKeepToTheirColumn_data() {
    QTest::addColumn<int>("type");
    // Every chart with a value axis (the pie has none), its first row at the largest frequency
    // a cell takes: ten-digit value labels.
    for (int type = StatsEditor::FrequencyPolygon; type < StatsEditor::PieChart; ++type)
        QTest::addRow("type %d", type) << type;
}

// The column left of the value axis is as wide as its widest label: however long the labels,
// they start inside the picture, stand clear of the axis title and of each other, and end
// before the axis.
void TestStatsEditor::valueLabelsKeepToTheirColumn() {
    QFETCH(int, type);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, type);
    setFrequencies(*editor, {2147483647});
    const double axis = valueAxisX(*editor);
    std::vector<vb::TextShape> column;
    // The black texts that start left of the axis below the chart's title row and above the
    // class labels: the value labels and the axis title.
    const vb::ColourValue black = vb::standardColour(0);
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.colour == black && text.topLeft.x() < axis && text.topLeft.y() >= 10 &&
            text.topLeft.y() < 400)
            column.push_back(text);
    }
    QVERIFY(column.size() >= 11);
    const QString touching = touchingTexts(column);
    QVERIFY2(touching.isEmpty(), qPrintable(touching));
    for (const vb::TextShape& text : column)
        QVERIFY2(areaOf(text).right() < axis,
                 qPrintable(QStringLiteral("\"%1\" runs to x %2, past the axis at %3")
                                .arg(text.text)
                                .arg(areaOf(text).right())
                                .arg(axis)));
}

// The cumulative polygon stays below the whole box plot: it reaches the total under the box
// plot's lowest line or text, so that it crosses neither its whiskers nor its box.
void TestStatsEditor::ogiveStaysBelowTheBoxPlot() {
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::CumulativeFrequency);
    const vb::ColourValue green = vb::standardColour(2);
    const vb::ColourValue grey = vb::standardColour(8);
    double boxPlotBottom = 0;
    double ogiveTop = 1000;
    for (const vb::LineShape& line : drawn(*editor).lines()) {
        if (line.colour == green || line.colour == grey)
            boxPlotBottom = std::max({boxPlotBottom, line.from.y(), line.to.y()});
        if (line.colour == LightRedValue)
            ogiveTop = std::min({ogiveTop, line.from.y(), line.to.y()});
    }
    for (const vb::BoxShape& box : boxesIn(*editor, green))
        boxPlotBottom = std::max({boxPlotBottom, box.corner1.y(), box.corner2.y()});
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.colour == grey)
            boxPlotBottom = std::max(boxPlotBottom, text.topLeft.y() + text.height);
    }
    QVERIFY(boxPlotBottom > 0);
    QVERIFY2(ogiveTop > boxPlotBottom,
             qPrintable(QStringLiteral("the polygon reaches y %1, the box plot y %2")
                            .arg(ogiveTop)
                            .arg(boxPlotBottom)));
}

// The box plot's five labels, whatever their statistics, neither touch one another nor run
// across the plot's end lines or median line; a label that would moves to a row of its own,
// and the polygon still starts below the lowest of them.
void TestStatsEditor::boxPlotLabelsStayApart_data() {
    QTest::addColumn<QStringList>("entries"); // "row=frequency", typed into Freq(row)
    QTest::newRow("the defaults") << QStringList{};
    QTest::newRow("quartiles and median by the lowest value")
        << QStringList{"0=100", "7=0", "1=99999999999"};
    QStringList firstOnly{"0=50"};
    for (int row = 1; row <= 12; ++row)
        firstOnly.append(QStringLiteral("%1=0").arg(row));
    QTest::newRow("everything in the first class") << firstOnly;
    QTest::newRow("quartiles and median by the highest value") << QStringList{"12=99999999999"};
    QTest::newRow("the median by the upper quartile") << QStringList{"9=900", "12=100"};
}

void TestStatsEditor::boxPlotLabelsStayApart() {
    QFETCH(QStringList, entries);
    probe::WindowSession session;
    session_ = &session;
    StatsEditor* editor = open();
    QVERIFY(editor != nullptr);
    chooseChart(*editor, StatsEditor::CumulativeFrequency);
    for (const QString& entry : entries) {
        QVERIFY(enter(*editor, QStringLiteral("Freq"),
                      entry.section(QLatin1Char('='), 0, 0).toInt(),
                      entry.section(QLatin1Char('='), 1)));
    }
    shownBoxes(session);
    const vb::ColourValue grey = vb::standardColour(8);
    std::vector<vb::TextShape> labels;
    for (const vb::TextShape& text : drawn(*editor).texts()) {
        if (text.colour == grey)
            labels.push_back(text);
    }
    QCOMPARE(labels.size(), std::size_t(5));
    QCOMPARE(touchingTexts(labels), QString());
    // Nor do they touch the polygon's value labels or any other text.
    for (const vb::TextShape& label : labels) {
        for (const vb::TextShape& text : drawn(*editor).texts()) {
            if (text.colour != grey)
                QCOMPARE(touchingTexts({label, text}), QString());
        }
    }
    // The grey lines are the end lines at the lowest and highest values and the median line.
    for (const vb::LineShape& line : drawn(*editor).lines()) {
        if (line.colour != grey)
            continue;
        for (const vb::TextShape& label : labels) {
            QVERIFY2(!runsInside(line.from, line.to, areaOf(label).adjusted(1, 1, -1, -1)),
                     qPrintable(QStringLiteral("the line at x %1 from y %2 to %3 crosses \"%4\"")
                                    .arg(line.from.x())
                                    .arg(line.from.y())
                                    .arg(line.to.y())
                                    .arg(label.text)));
        }
    }
    double ogiveTop = 1000;
    for (const vb::LineShape& line : drawn(*editor).lines()) {
        if (line.colour == LightRedValue)
            ogiveTop = std::min({ogiveTop, line.from.y(), line.to.y()});
    }
    for (const vb::TextShape& label : labels)
        QVERIFY2(label.topLeft.y() + label.height < ogiveTop, qPrintable(label.text));
}

KORVANE_TEST_MAIN(TestStatsEditor)
#include "tst_stats_editor.moc"
