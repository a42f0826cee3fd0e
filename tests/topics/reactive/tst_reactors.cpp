// The twin windows of capacitors and inductors opened through the contents and worked
// through the value-entry dialog: each sub-topic's values, picture and worked lines, the
// 51-row reactance chart with its strip and unit, the top of its frequency range, the
// capacitors' shift to the right, and screenshots of every sub-topic and of the charts.
#include "common/shared_state.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/reactive/Capacitors.h"
#include "topics/reactive/Inductors.h"
#include "topics/reactive/reactance_chart.h"

#include <QTest>

namespace {

// Tests add a sub-topic number from 0 to 2, so the capacitors take positions 103 to 105 and the
// inductors 113 to 115.
constexpr int CapacitorsPosition = 103; // sub-topic 0 of the capacitors topic
constexpr int InductorsPosition = 113;  // sub-topic 0 of the inductors topic

// A topic fixture with the chart window the reactance sub-topics fill.
template <typename Window>
struct ChartFixture : korvane::test::TopicFixture<Window> {
    // The chart form is registered before a test opens a topic, so the registry can build it when
    // a reactance sub-topic wants it. The base class depends on the template argument, which is
    // why registry needs "this->".
    ChartFixture() {
        this->registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    }
    // Gives null when the form is not loaded or has another type, so callers check it where the
    // chart may be absent.
    Plotform* chart() {
        return qobject_cast<Plotform*>(this->registry.loaded(Plotform::formName()));
    }
};

// Each expected string must equal a whole printed text, not part of one; further printed texts are
// ignored. A failing QVERIFY2 returns from this helper alone, so the calling test is marked failed
// but runs on to its next statement.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// Takes the first series of each row. An empty cell becomes -1, so the list keeps one entry per
// row and its first and last entries match the first and last row labels.
QList<double> seriesValues(const vb::ChartModel& model) {
    QList<double> values;
    for (const auto& row : model.values)
        values.append(row.at(0).value_or(-1));
    return values;
}

// The chart as drawn, beside the screenshots.
bool saveChartImage(const Plotform& plot, const QString& name) {
    // Takes the image of the chart control alone, without the strip above or beside it, and leaves
    // the caller to verify the result.
    return korvane::test::saveTestImage(plot.MSChart1->Image().toImage(), name);
}

} // namespace

// Apart from the frequency rule, which is called directly, each test builds its own fixture, opens
// a window by its contents position and reads back what was printed. Qt Test runs a slot ending in
// _data first, then the slot of the same name once for each row.
class TestReactors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topOfTheFrequencyRange_data();
    void topOfTheFrequencyRange();
    void inductorsSubTopics_data();
    void inductorsSubTopics();
    void capacitorsSubTopics_data();
    void capacitorsSubTopics();
    void inductiveReactanceChart();
    void capacitorReactanceChart();
    void noFrequencyIsAnInfiniteCapacitorReactance();
    void theContentsRestoresTheDefaults();
    void capacitorsDrawSixtyUnitsRight();
    void aLongSeriesCapacitorValueWidensTheRow_data();
    void aLongSeriesCapacitorValueWidensTheRow();
    void screenshots();
};

// The rows fix the rule as the next power of ten strictly above the frequency: 1500 gives 10000,
// while 10000 itself gives 100000.
void TestReactors::topOfTheFrequencyRange_data() {
    QTest::addColumn<float>("f");
    QTest::addColumn<float>("top");
    QTest::newRow("below 1 Hz") << 0.5f << 1.0f;
    QTest::newRow("a power of ten gives ten times itself") << 10000.0f << 100000.0f;
    QTest::newRow("between") << 1500.0f << 10000.0f;
    QTest::newRow("beyond 10^12 Hz the rule goes on") << 5e12f << 1e13f;
}

// QCOMPARE on floats allows a small relative difference, so a top frequency reached by float
// arithmetic need not match to the last bit.
void TestReactors::topOfTheFrequencyRange() {
    QFETCH(float, f);
    QFETCH(float, top);
    QCOMPARE(chartTopFrequency(f), top);
}

// The number of fields also states how many input labels must be visible. The masks 31 and 15
// differ in the bit of value 16, which the reactance row alone has set.
void TestReactors::inductorsSubTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    QTest::newRow("reactance") << 0 << "Inductive Reactance" << QStringList{"250mH", "10kHz"}
                               << QStringList{"XL = 15.71k", "pi = 3.1416"}
                               << QStringList{"XL = 2 × 3.1416 × 10000 × 0.25 = 15708 = 15.71k"}
                               << 31;
    // The expected figures come from pi as 3.14, unlike the 3.1416 of the reactance row: 2 × 3.14
    // × 10000 × 0.0085 = 533.80, and 25 / 533.80 = 0.046834. With 3.1416 the total would print as
    // 534.07.
    QTest::newRow("series") << 1 << "Inductors in Series"
                            << QStringList{"25V", "10kHz", "2.50mH", "5mH", "1mH"}
                            << QStringList{"Total XL = 533.80R", "I = 46.83mA", "Total L = 8.50mH"}
                            << QStringList{"= 0.046834 = 46.83mA",
                                           "V1 = 0.046834 × 157 = 7.35 = 7.35V"}
                            << 15;
    // In millihenries 1/2.5 + 1/5 + 1/1 = 1.6, so the total is 0.625mH, or 625µH. The 0.39809 is
    // the current of the 1mH branch: 25V over 62.8 ohms.
    QTest::newRow("parallel") << 2 << "Inductors in Parallel"
                              << QStringList{"25V", "10kHz", "2.50mH", "5mH", "1mH"}
                              << QStringList{"Total L = 625µH", "Total XL = 39.25R", "I = 636.94mA"}
                              << QStringList{"= 0.000625 = 625µH", "= 0.39809 = 398.09mA"} << 15;
}

void TestReactors::inductorsSubTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    ChartFixture<Inductors> fixture;
    Inductors& window = fixture.openPosition(InductorsPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("INDUCTORS: ") + heading);
    // All five labels are checked, so one left visible from a sub-topic with more fields fails.
    // The inner condition keeps fields[i] in range when the row lists only two.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[Inductors::FormNumber], mask);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
    // Only the reactance fills the chart window; the others leave its strip empty.
    Plotform* plot = fixture.chart();
    // For series and parallel the chart form may be missing or have an empty strip, and both count
    // as unfilled. The null test must come first, as the strip is read through the pointer.
    QCOMPARE(plot != nullptr && !printedTexts(*plot->Picture1).isEmpty(), subTopic == 0);
}

void TestReactors::capacitorsSubTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    QTest::newRow("reactance") << 0 << "Capacitor Reactance" << QStringList{"1µF", "1kHz"}
                               << QStringList{"Xc = 159.15R", "C = 1µF"}
                               << QStringList{"= 159.15 = 159.15R", "2 × 3.1416 × 1000 × 0.000001"}
                               << 31;
    // In nanofarads 1/100 + 1/47 + 1/100 = 0.04128, which gives 24.23nF. The 1592.36 is 1 / (2 ×
    // 3.14 × 1000 × 0.0000001), again with pi as 3.14.
    QTest::newRow("series") << 1 << "Capacitors in Series"
                            << QStringList{"10V", "1kHz", "100nF", "47nF", "100nF"}
                            << QStringList{"Total C = 24.23nF", "I = 1.52mA", "V2 = 5.15V"}
                            << QStringList{"= 2.423E-08 = 24.23nF",
                                           "V1 = 1592.36 × 0.00152 = 2.42 = 2.42V"}
                            << 15;
    // Parallel values add: 100 + 47 + 100 = 247nF. At 1kHz that is 644.68 ohms, and 10V across it
    // drives 15.51mA.
    QTest::newRow("parallel") << 2 << "Capacitors in Parallel"
                              << QStringList{"10V", "1kHz", "100nF", "47nF", "100nF"}
                              << QStringList{"Total Xc = 644.68R", "Total C = 247nF", "I = 15.51mA",
                                             "C = C1 + C2 + C3"}
                              << QStringList{"C = 1E-07 + 4.7E-08 + 1E-07 = 0.000000247 = 247nF"}
                              << 15;
}

void TestReactors::capacitorsSubTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    ChartFixture<Capacitors> fixture;
    Capacitors& window = fixture.openPosition(CapacitorsPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("CAPACITORS: ") + heading);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[Capacitors::FormNumber], mask);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
}

// The 10kHz default gives a top of 100kHz and rows 2kHz apart. The first is 2 × pi × 2000 × 0.25 =
// 3141.6 ohms, shown as 3.1416 kOhms. The 51st row lies one step past the top, at 102kHz, so its
// 160.22 exceeds the strip's maximum of 157.08k, which belongs to 100kHz.
void TestReactors::inductiveReactanceChart() {
    ChartFixture<Inductors> fixture;
    fixture.openPosition(InductorsPosition);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    const vb::ChartModel& model = plot->MSChart1->model();
    const QList<double> values = seriesValues(model);
    QCOMPARE(values.size(), 51);
    QCOMPARE(model.yTitle, QStringLiteral("kOhms"));
    QCOMPARE(model.xTitle, QStringLiteral("Frequency"));
    // Each row is labelled with the frequency its value belongs to.
    QVERIFY(qAbs(values.first() - 3.1416) < 1e-4);
    QCOMPARE(model.rowLabels.front(), QStringLiteral("2kHz"));
    QVERIFY(qAbs(values.last() - 160.22) < 0.01);
    QCOMPARE(model.rowLabels.back(), QStringLiteral("102kHz"));
    verifyTexts(printedTexts(*plot->Picture1),
                {"Max Reactance = 157.08k", "Reactance @ 10kHz = 15.71k", "Inductance = 250mH"});
    QVERIFY(printedLine(*plot->Picture1).contains(QStringLiteral("to 100kHz")));
    QVERIFY(saveScreenshot(*plot, QStringLiteral("inductors_chart")));
    QVERIFY(saveChartImage(*plot, QStringLiteral("inductors_chart_plot")));
}

// For 1kHz the top is 10kHz and the rows are 200Hz apart. Reactance falls as frequency rises, so
// the first row is the largest, 795.77 ohms, and the strip gives a minimum, 15.92 ohms at 10kHz.
// The last row, at 10.2kHz, is a little lower still.
void TestReactors::capacitorReactanceChart() {
    ChartFixture<Capacitors> fixture;
    Capacitors& window = fixture.openPosition(CapacitorsPosition);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    const vb::ChartModel& model = plot->MSChart1->model();
    const QList<double> values = seriesValues(model);
    QCOMPARE(values.size(), 51);
    QCOMPARE(model.yTitle, QStringLiteral("Ohms"));
    QVERIFY(qAbs(values.first() - 795.77) < 0.01);
    QCOMPARE(model.rowLabels.front(), QStringLiteral("200Hz"));
    QVERIFY(qAbs(values.last() - 15.60) < 0.01);
    verifyTexts(printedTexts(*plot->Picture1),
                {"Min Reactance = 15.92R", "Reactance @ 1kHz = 159.15R"});
    QCOMPARE(plot->Caption(), window.Caption());
    QVERIFY(saveScreenshot(*plot, QStringLiteral("capacitors_chart")));
    QVERIFY(saveChartImage(*plot, QStringLiteral("capacitors_chart_plot")));

    // A larger capacitor at a low frequency charts in megohms.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0.1")));
    // Field 1 is the frequency, so the capacitor stays at 1µF; at 0.1Hz its reactance is about
    // 1.59 megohms. Pending events run before the chart is read again, so that work queued by the
    // entry is done.
    vb::test::runPendingEvents();
    QCOMPARE(plot->MSChart1->model().yTitle, QStringLiteral("Mohms"));
}

void TestReactors::noFrequencyIsAnInfiniteCapacitorReactance() {
    ChartFixture<Capacitors> fixture;
    Capacitors& window = fixture.openPosition(CapacitorsPosition);
    // The value is set directly, not through the dialog, so results() must be called afterwards to
    // work out and print everything again.
    window.values.SupplyFrequency = 0;
    window.results();
    verifyTexts(printedTexts(*window.Picture1), {"Xc = Infinity"});
    verifyTexts(printedTexts(*window.Calcbox), {"= Infinity"});
    verifyTexts(printedTexts(*fixture.chart()->Picture1), {"Reactance @ 0Hz = Infinity"});
    // The reactance at 0Hz is infinite and prints as such, but no infinity or NaN may reach the
    // plotted rows.
    for (double value : seriesValues(fixture.chart()->MSChart1->model()))
        QVERIFY(std::isfinite(value));
}

void TestReactors::theContentsRestoresTheDefaults() {
    ChartFixture<Inductors> fixture;
    Inductors& window = fixture.openPosition(InductorsPosition + 1);
    // 2.5 + 5 + 1 = 8.5mH: the series sub-topic has put its total in InductanceL, the value the
    // reactance sub-topic must not inherit.
    QCOMPARE(window.values.InductanceL, 0.0085f);
    // The earlier reference is still read after this call, so the test relies on the contents
    // reusing the open window.
    fixture.openPosition(InductorsPosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("250mH"));
    verifyTexts(printedTexts(*window.Picture1), {"L = 250mH"});
}

void TestReactors::capacitorsDrawSixtyUnitsRight() {
    ChartFixture<Capacitors> fixture;
    Capacitors& window = fixture.openPosition(CapacitorsPosition + 2);
    // Without this flag the test would pass when the formula is not drawn at all, since the loop
    // would compare nothing.
    bool found = false;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.text == QStringLiteral("C = C1 + C2 + C3")) {
            QCOMPARE(text.topLeft.x(), 60.0);
            found = true;
        }
    }
    QVERIFY(found);
}

// On the series circuit a value printed with all its figures moves the capacitors after it
// right, so that no two values under the capacitors meet.
void TestReactors::aLongSeriesCapacitorValueWidensTheRow_data() {
    // Fields 0 and 1 are voltage and frequency, so 2, 3 and 4 are C1, C2 and C3. Entries are in
    // microfarads: about 1.23E+29 typed is shown as 1.234568E+23F.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("C1 huge") << 2 << huge << "1.234568E+23F";
    QTest::newRow("C2 huge") << 3 << huge << "1.234568E+23F";
    QTest::newRow("C2 tiny") << 3 << tiny << "1.234568E-35F";
    QTest::newRow("C3 tiny") << 4 << tiny << "1.234568E-35F";
}

void TestReactors::aLongSeriesCapacitorValueWidensTheRow() {
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ChartFixture<Capacitors> fixture;
    Capacitors& window = fixture.openPosition(CapacitorsPosition + 1);
    QVERIFY(vb::test::enterValue(window, index, typed));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    const QStringList values{shown, QStringLiteral("100nF"), QStringLiteral("47nF")};
    for (const QString& value : values) {
        for (const QString& other : values) {
            // A text is not compared with itself, as it would naturally overlap.
            if (value != other)
                QVERIFY2(!korvane::test::textsOverlap(picture, value, other),
                         qPrintable(value + " and " + other));
        }
    }
    // Besides keeping clear of its neighbours, the long value must have no circuit line through
    // it, and the widened row must still fit in the picture.
    QCOMPARE(korvane::test::linesThroughText(picture, shown), 0);
    QVERIFY(korvane::test::shapesOffThePicture(picture).isEmpty());
}

void TestReactors::screenshots() {
    ChartFixture<Inductors> inductors;
    // One fixture serves all three sub-topics, and the number in each image name is the
    // sub-topic's.
    for (int subTopic = 0; subTopic <= 2; ++subTopic)
        QVERIFY(saveScreenshot(inductors.openPosition(InductorsPosition + subTopic),
                               QStringLiteral("inductors_%1").arg(subTopic)));
}

KORVANE_TEST_MAIN(TestReactors)
#include "tst_reactors.moc"
