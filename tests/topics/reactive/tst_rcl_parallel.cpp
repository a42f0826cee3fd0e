// The RCL parallel window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields, results, worked lines and chart (unit, rows, series that
// add up), currents kept as magnitudes, the circuits without a resistor current, the
// waveforms re-scaled to the same size, and screenshots of every sub-topic and chart.
#include "common/shared_state.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/reactive/RCLparallel.h"

#include <QTest>

namespace {

constexpr int RclParallelPosition = 90; // sub-topic 0 of the RCL parallel topic

struct ChartFixture : korvane::test::TopicFixture<RCLparallel> {
    ChartFixture() {
        registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    }
    Plotform* chart() { return qobject_cast<Plotform*>(registry.loaded(Plotform::formName())); }
};

void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

double cell(const vb::ChartModel& model, int row, int series) {
    return model.values.at(static_cast<std::size_t>(row))
        .at(static_cast<std::size_t>(series))
        .value_or(-1e30);
}

// The peak of a chart series.
double peakOf(const vb::ChartModel& model, int series) {
    double peak = 0;
    for (int row = 0; row < model.rowCount; ++row)
        peak = qMax(peak, qAbs(cell(model, row, series)));
    return peak;
}

} // namespace

class TestRclParallel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void charts_data();
    void charts();
    void currentsAreKeptAsMagnitudes();
    void noResistorCurrentInTheTwoBranchCircuit();
    void noResistorCurrentInTheThreeBranchCircuit();
    void waveformsAreRescaledToTheSameSize();
    void aLowWaveKeepsItsLabelAboveThe360Mark();
    void aTallWaveKeepsItsLabelBelowTheCircuit_data();
    void aTallWaveKeepsItsLabelBelowTheCircuit();
    void screenshots();
};

void TestRclParallel::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<QStringList>("strip");

    QTest::newRow("RC") << 0 << "RC Parallel Circuit" << QStringList{"85mA", "200mA"}
                        << QStringList{"Resultant I = 217.31mA", "Resultant ø = 23.03°",
                                       "Applied V = 5V", "Resultant"}
                        << QStringList{"= 0.21731 = 217.31mA"}
                        << QStringList{"IC = 85mA", "Resultant Phase = 23.03°"};
    QTest::newRow("RL") << 1 << "RL Parallel Circuit" << QStringList{"180mA", "200mA"}
                        << QStringList{"Resultant I = 269.07mA", "Resultant ø = -41.99°"}
                        << QStringList{"= 0.26907 = 269.07mA"}
                        << QStringList{"IL = 180mA", "Resultant Current = 269.07mA"};
    QTest::newRow("RCL") << 2 << "RCL Parallel Circuit" << QStringList{"85mA", "180mA", "200mA"}
                         << QStringList{"Resultant I = 221.42mA", "Resultant ø = -25.41°",
                                        "Applied V = 5V", "(IL - IC)² + IR²"}
                         << QStringList{"(0.18 - 0.085 )² + 0.20²", "= 0.22142 = 221.42mA",
                                        ") = -25.41°"}
                         << QStringList{"IR = 200mA", "Resultant Phase = -25.41°"};
    QTest::newRow("waveforms") << 3 << "RCL Waveforms" << QStringList{"100V", "1k", "2.50k", "5k"}
                               << QStringList{"IR = 100mA", "IC = 40mA", "IL = 20mA"}
                               << QStringList{"= 0.04 = 40mA", "= 0.02 = 20mA"}
                               << QStringList{"IR = 100mA", "IL = 20mA"};
}

void TestRclParallel::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(QStringList, strip);

    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("RCL PARALLEL: ") + heading);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[RCLparallel::FormNumber], 31);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    QCOMPARE(plot->Caption(), window.Caption());
    verifyTexts(printedTexts(*plot->Picture1), strip);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

void TestRclParallel::charts_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("series");
    QTest::addColumn<QList<double>>("parts"); // 1 for the series that add up to the resultant
    QTest::addColumn<double>("resultantPeak");
    QTest::newRow("RC") << 0 << 3 << QList<double>{1, 1, 0} << 217.31;
    QTest::newRow("RL") << 1 << 3 << QList<double>{1, 1, 0} << 269.07;
    QTest::newRow("RCL") << 2 << 4 << QList<double>{1, 1, 1, 0} << 221.42;
    QTest::newRow("waveforms: no resultant") << 3 << 3 << QList<double>{} << 0.0;
}

// One cycle in 361 rows, in mA; each resultant is the sum of the branch series.
void TestRclParallel::charts() {
    QFETCH(int, subTopic);
    QFETCH(int, series);
    QFETCH(QList<double>, parts);
    QFETCH(double, resultantPeak);

    ChartFixture fixture;
    fixture.openPosition(RclParallelPosition + subTopic);
    const vb::ChartModel& model = fixture.chart()->MSChart1->model();
    QCOMPARE(model.rowCount, 361);
    QCOMPARE(model.columnCount, series);
    QCOMPARE(model.yTitle, QStringLiteral("mA"));
    QCOMPARE(model.rowLabels.front(), QStringLiteral("0°"));
    QCOMPARE(model.rowLabels.back(), QStringLiteral("360°"));
    if (parts.isEmpty()) {
        // The waveforms chart the three branch currents: IR 100 mA, IC 40 mA, IL 20 mA.
        QVERIFY(qAbs(peakOf(model, 0) - 100) < 1e-3);
        QVERIFY(qAbs(peakOf(model, 1) - 40) < 1e-3);
        QVERIFY(qAbs(peakOf(model, 2) - 20) < 1e-3);
        return;
    }
    for (int row : {0, 45, 90, 271, 360}) {
        double sum = 0;
        for (int k = 0; k < series - 1; ++k)
            sum += parts[k] * cell(model, row, k);
        QVERIFY2(qAbs(sum - cell(model, row, series - 1)) < 1e-3,
                 qPrintable(QStringLiteral("row %1").arg(row)));
    }
    QVERIFY2(qAbs(peakOf(model, series - 1) - resultantPeak) < 0.01,
             qPrintable(QString::number(peakOf(model, series - 1))));
}

void TestRclParallel::currentsAreKeptAsMagnitudes() {
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition);
    {
        // A minus cannot be typed into a current: the user is told before anything is taken.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                            QStringLiteral("The key \"-\" could not be typed here"));
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-0.3")));
        QVERIFY(boxes.allAnswered());
        QVERIFY(vb::test::confirm()); // told, the user takes what the box holds
    }
    vb::test::runPendingEvents();
    QCOMPARE(window.currents.ResistorCurrent, 0.3f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("300mA"));
    verifyTexts(printedTexts(*window.Picture1), {"Current IR = 300mA"});
    // A change of sub-topic restores the three currents.
    fixture.openPosition(RclParallelPosition + 2);
    QCOMPARE(window.currents.ResistorCurrent, 0.2f);
}

// With IR 0 the phase is +90° for the capacitor and -90° for the inductor, the phasor diagram
// is drawn with a small IR that the window does not keep, and the worked line gives the angle
// without a ratio.
void TestRclParallel::noResistorCurrentInTheTwoBranchCircuit() {
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.currents.ResistorCurrent, 0.0f);
    verifyTexts(printedTexts(*window.Picture1),
                {"Current IR = 0µA", "Resultant I = 85mA", "Resultant ø = 90°", "Resultant"});
    // No ratio over an IR of 0 is worked: the angle is said as it stands.
    QVERIFY2(
        printedLine(*window.Calcbox).endsWith(QStringLiteral("Resultant Phase = 90° (IR = 0)")),
        qPrintable(printedLine(*window.Calcbox)));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("= tan")));
    // IC alone rises toward the value lines: its tip and label stay below them, and the short
    // IR's label stays off the phase sign.
    const QList<QRectF> resultant = printedTextBoxes(*window.Picture1, QStringLiteral("Resultant"));
    QCOMPARE(resultant.size(), 1);
    for (const QString& line :
         {QStringLiteral("Applied V = 5V"), QStringLiteral("Resultant ø = 90°"),
          QStringLiteral("Current IR = 0µA")})
        QVERIFY2(!resultant[0].intersects(printedTextBoxes(*window.Picture1, line).value(0)),
                 qPrintable(line));
    const QList<QRectF> signs = printedTextBoxes(*window.Picture1, QStringLiteral("ø"));
    QVERIFY(!signs.isEmpty());
    for (const QRectF& label : printedTextBoxes(*window.Picture1, QStringLiteral("IR")))
        for (const QRectF& sign : signs)
            QVERIFY(!label.intersects(sign));
    verifyTexts(printedTexts(*fixture.chart()->Picture1), {"Resultant Phase = 90°"});
    window.results();
    QCOMPARE(window.currents.ResistorCurrent, 0.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("0µA"));

    fixture.openPosition(RclParallelPosition + 1);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Resultant ø = -90°"});
}

// With IR 0 the three-branch phase is -90° while IL is the larger, and the phasor diagram is
// drawn as the two-branch circuit draws it, with a small IR that the window does not keep.
void TestRclParallel::noResistorCurrentInTheThreeBranchCircuit() {
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition + 2);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.currents.ResistorCurrent, 0.0f);
    const QStringList texts = printedTexts(*window.Picture1);
    verifyTexts(texts, {"Resultant ø = -90°", "Resultant I = 95mA", "Resultant", "IC", "IL"});
    QVERIFY2(printedLine(*window.Calcbox).endsWith(QStringLiteral("Resultant ø = -90° (IR = 0)")),
             qPrintable(printedLine(*window.Calcbox)));
    verifyTexts(printedTexts(*fixture.chart()->Picture1), {"Resultant Phase = -90°"});
}

// Doubling V doubles the currents and the chart, not the drawn waveforms.
void TestRclParallel::waveformsAreRescaledToTheSameSize() {
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition + 3);
    const auto lines = [&window] { return window.Picture1->drawList().lines(); };
    const auto before = lines();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("200")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"IR = 200mA", "IC = 80mA", "IL = 40mA"});
    QCOMPARE(window.currents.ResistorCurrent, 0.2f);
    const auto after = lines();
    QCOMPARE(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        QVERIFY(qAbs(after[k].from.y() - before[k].from.y()) < 1e-3);
        QVERIFY(qAbs(after[k].to.y() - before[k].to.y()) < 1e-3);
    }
    const vb::ChartModel& model = fixture.chart()->MSChart1->model();
    QCOMPARE(model.yTitle, QStringLiteral("mA"));
    QVERIFY(qAbs(peakOf(model, 0) - 200) < 1e-3);
}

// R of 1 ohm makes IR a hundred times IC and IL: their waves lie almost on the axes, and
// their labels still stand clear of the "360°" marks.
void TestRclParallel::aLowWaveKeepsItsLabelAboveThe360Mark() {
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition + 3);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1")));
    vb::test::runPendingEvents();
    const QList<QRectF> marks = printedTextBoxes(*window.Picture1, QStringLiteral("360°"));
    QCOMPARE(marks.size(), 3);
    for (const QString& name : {QStringLiteral("IR"), QStringLiteral("IC"), QStringLiteral("IL")})
        for (const QRectF& label : printedTextBoxes(*window.Picture1, name))
            for (const QRectF& mark : marks)
                QVERIFY2(!label.intersects(mark), qPrintable(name));
}

void TestRclParallel::aTallWaveKeepsItsLabelBelowTheCircuit_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("label");
    QTest::newRow("Xc 1R") << 2 << "IC";
    QTest::newRow("XL 1R") << 3 << "IL";
}

// A reactance of 1 ohm makes its current a thousand times the others: its wave fills the
// whole height, and its label still stands below the circuit's wires, not on them.
void TestRclParallel::aTallWaveKeepsItsLabelBelowTheCircuit() {
    QFETCH(const int, field);
    QFETCH(const QString, label);
    ChartFixture fixture;
    RCLparallel& window = fixture.openPosition(RclParallelPosition + 3);
    QVERIFY(vb::test::enterValue(window, field, QStringLiteral("1")));
    vb::test::runPendingEvents();
    QCOMPARE(printedTextBoxes(*window.Picture1, label).size(), 2);
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, label), 0);
}

void TestRclParallel::screenshots() {
    ChartFixture fixture;
    for (int subTopic = 0; subTopic <= 3; ++subTopic) {
        RCLparallel& window = fixture.openPosition(RclParallelPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("rcl_parallel_%1").arg(subTopic)));
        QVERIFY(
            saveScreenshot(*window.Calcbox, QStringLiteral("rcl_parallel_%1_calc").arg(subTopic)));
        QVERIFY(korvane::test::saveTestImage(fixture.chart()->MSChart1->Image().toImage(),
                                             QStringLiteral("rcl_parallel_%1_plot").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestRclParallel)
#include "tst_rcl_parallel.moc"
