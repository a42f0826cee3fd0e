// The RCL series window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields, results, worked lines and toolbar, the one-cycle chart of
// the three circuits (unit, rows, series that add up), the defaults of each set-up, the values
// the redraws write back, and screenshots of every sub-topic and of the charts.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/signs.h"
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/long_value_room.h"
#include "topics/reactive/RCLseries.h"
#include "topics/reactive/phase_chart.h"

#include <QChart>
#include <QLineF>
#include <QLineSeries>
#include <QPointer>
#include <QTest>
#include <cmath>

namespace {

// The sub-topic number is added to this, giving positions 82 to 88. Some data tables below write
// those positions out, so they must change along with it.
constexpr int RclSeriesPosition = 82; // sub-topic 0 of the RCL series topic

// Registers the chart window under its form name, so that the registry can create it when a
// circuit fills it. Tests that look only at the topic window use the plain TopicFixture instead.
struct ChartFixture : korvane::test::TopicFixture<RCLseries> {
    ChartFixture() {
        registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    }
    // Gives null while no chart window is loaded, because the cast passes a null pointer through.
    // Tests that need the chart check for that first.
    Plotform* chart() { return qobject_cast<Plotform*>(registry.loaded(Plotform::formName())); }
};

// Each expected text must equal one whole printed text; a part of a longer one does not count. A
// failure returns from this helper only, so the calling test is marked failed but runs on to its
// next line.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// An empty cell becomes -1e30, far from any value expected here, so it fails the comparison
// instead of passing for a zero. A row or series out of range throws from at().
double cell(const vb::ChartModel& model, int row, int series) {
    return model.values.at(static_cast<std::size_t>(row))
        .at(static_cast<std::size_t>(series))
        .value_or(-1e30);
}

} // namespace

// The class is declared in a .cpp file, so its Q_OBJECT code comes from the .moc include at the
// end, which has to stay. The slots run in the order of their declaration.
class TestRclSeries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void chartOfTheCircuits_data();
    void chartOfTheCircuits();
    void chartUnit_data();
    void chartUnit();
    void chartRowsAtRightAnglesAreExact();
    void chartRowsAreLabelledInWholeDegrees();
    void theShownChartChangesOnlyForANewTable();
    void eachSetUpRestoresItsDefaults();
    void redrawsWriteBackTheirResults();
    void diagramLabelsStayApartAndInside_data();
    void diagramLabelsStayApartAndInside();
    void diagramLabelsStayOffTheLines_data();
    void diagramLabelsStayOffTheLines();
    void longValuesGetRoom_data();
    void longValuesGetRoom();
    void sinCosAngleIsHeldToARightAngle_data();
    void sinCosAngleIsHeldToARightAngle();
    void sinCosTraceOfVSpansTheCycle_data();
    void sinCosTraceOfVSpansTheCycle();
    void nearResonanceVrAndTheResultantStandApart_data();
    void nearResonanceVrAndTheResultantStandApart();
    void screenshots();
};

void TestRclSeries::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    // The resultant is the root of 10² + 5² = 125, which is 11.18 V, and atan(10 / 5) gives
    // 63.43°. The sign is negative because the capacitor's voltage lags.
    QTest::newRow("RC circuit") << 0 << "RC Series Circuit" << QStringList{"5V", "10V"}
                                << QStringList{"Resultant Voltage = 11.18V",
                                               "Resultant Phase = -63.43°", "I = 500µA"}
                                << QStringList{"= 11.18 = 11.18V", "10² + 5²", ") = -63.43°"} << 31;
    QTest::newRow("RL circuit") << 1 << "RL Series Circuit" << QStringList{"5V", "8V"}
                                << QStringList{"Resultant Voltage = 9.43V", "Resultant Phase = 58°"}
                                << QStringList{"= 9.43 = 9.43V", "= 58°"} << 31;
    // VL and VC oppose each other, so 25 - 10 = 15 V stands at right angles to the 5 V of VR: the
    // root of 250 is 15.81 V and atan(15 / 5) is 71.57°.
    QTest::newRow("RCL circuit") << 2 << "RCL Series Circuit" << QStringList{"5V", "10V", "25V"}
                                 << QStringList{"Resultant or Applied Voltage = 15.81V",
                                                "Resultant Phase = 71.57°", "Current I = 500µA",
                                                "(VL - VC)² + VR²"}
                                 << QStringList{"(25 - 10)² + 5²", "= 71.57°"} << 31;
    // Here the components are given and the applied voltage is found: 45 V and 60 V give 75 V at
    // 53.13°. The worked lines then go back from 75 V to the two components, which must come out
    // as entered.
    QTest::newRow("RC voltages") << 3 << "Series RC Voltages" << QStringList{"45V", "60V"}
                                 << QStringList{"Applied Voltage V = 75V", "Angle ø = -53.13°"}
                                 << QStringList{"VR = V × Cos (53.13) = 45 = 45V",
                                                "VC = V × Sin (53.13) = 60 = 60V"}
                                 << 15;
    // The same right triangle in ohms: 3k and 5k give the root of 34,000,000, or 5830.95, shown as
    // 5.83k.
    QTest::newRow("RC phase angle") << 4 << "Series RC Phase Angle" << QStringList{"3k", "5k"}
                                    << QStringList{"Impedance Z = 5.83k", "Angle ø = -59.04°"}
                                    << QStringList{"= 5830.95 = 5.83k", ") = -59.04°"} << 15;
    QTest::newRow("RL phase angle") << 5 << "Series RL Phase Angle" << QStringList{"3k", "3.50k"}
                                    << QStringList{"Impedance Z = 4.61k", "Angle ø = 49.40°"}
                                    << QStringList{"= 4609.77 = 4.61k", "= 49.40°"} << 15;
    QTest::newRow("sin and cos") << 6 << "Using Sin and Cos Trigonometric Functions"
                                 << QStringList{"100V", "45°"}
                                 << QStringList{"VR = 70.71V", "VL = 70.71V"}
                                 << QStringList{"VR = Cos(45) × 100", "= 70.71 = 70.71V"} << 15;
}

void TestRclSeries::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    ChartFixture fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("RCL SERIES: ") + heading);
    // All four input labels are checked, so a label left visible from a sub-topic with more fields
    // is caught as well as a missing one.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[RCLseries::FormNumber], mask);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes4.isEmpty());
    // Only the circuits fill the chart window.
    Plotform* plot = fixture.chart();
    // A chart window that was not loaded and one whose strip is blank both count as not filled.
    // The null test has to come first, since the strip is read through the pointer.
    QCOMPARE(plot != nullptr && !printedTexts(*plot->Picture1).isEmpty(), subTopic <= 2);
}

void TestRclSeries::chartOfTheCircuits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("strip");
    QTest::addColumn<int>("resultantSeries");
    // There is one factor for each of the four series. The resultant's own column is 0 so that it
    // is not added to itself, and for RC and RL the last series is left out too.
    QTest::addColumn<QList<double>>("parts"); // 1 for the series that add up to the resultant
    QTest::addColumn<double>("resultant");
    QTest::newRow("RC") << 0 << QStringList{"I = 500µA", "Resultant Phase = -63.43°"} << 2
                        << QList<double>{1, 1, 0, 0} << 11.18;
    QTest::newRow("RL") << 1 << QStringList{"VL = 8V", "Resultant Voltage = 9.43V"} << 2
                        << QList<double>{1, 1, 0, 0} << 9.43;
    QTest::newRow("RCL") << 2 << QStringList{"VL = 25V", "Resultant Phase = 71.57°"} << 3
                         << QList<double>{1, 1, 1, 0} << 15.81;
}

// One cycle in 361 rows of four series; the resultant is the sum of the component series.
void TestRclSeries::chartOfTheCircuits() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, strip);
    QFETCH(int, resultantSeries);
    QFETCH(QList<double>, parts);
    QFETCH(double, resultant);

    ChartFixture fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + subTopic);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    QCOMPARE(plot->Caption(), window.Caption());
    verifyTexts(printedTexts(*plot->Picture1), strip);
    const vb::ChartModel& model = plot->MSChart1->model();
    QCOMPARE(model.rowCount, 361);
    QCOMPARE(model.columnCount, 4);
    QCOMPARE(model.yTitle, QStringLiteral("V"));
    QCOMPARE(model.xTitle, QStringLiteral("Degrees"));
    QCOMPARE(model.rowLabels.front(), QStringLiteral("0°"));
    QCOMPARE(model.rowLabels.back(), QStringLiteral("360°"));
    // VR is a sine of its own amplitude.
    QVERIFY(qAbs(cell(model, 90, 0) - 5) < 1e-5);
    // At rows 0 and 360 the sine is 0, and at row 90 the cosine is 0, so each of these shows one
    // kind of component alone. Rows 37 and 200 have both, which a wrong sign or a swapped pair
    // would not survive.
    for (int row : {0, 37, 90, 200, 360}) {
        double sum = 0;
        for (int k = 0; k < 4; ++k)
            sum += parts[k] * cell(model, row, k);
        // Both sides come from the chart's stored values, so the tolerance only has to cover their
        // rounding.
        QVERIFY2(qAbs(sum - cell(model, row, resultantSeries)) < 1e-4,
                 qPrintable(QStringLiteral("row %1").arg(row)));
    }
    // The resultant's peak is the resultant voltage.
    double peak = 0;
    for (int row = 0; row < 361; ++row)
        peak = qMax(peak, qAbs(cell(model, row, resultantSeries)));
    // The rows are whole degrees, so the true peak lies at most half a degree from one of them.
    // For 15.81 V that loses about 0.0006 V, and the expected values are rounded to two decimals;
    // 0.01 covers both.
    QVERIFY2(qAbs(peak - resultant) < 0.01, qPrintable(QString::number(peak)));
}

void TestRclSeries::chartUnit_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("multiplier");
    // For voltages the limit belongs to the larger unit: exactly 1 V charts in V and exactly 1 mV
    // in mV.
    QTest::newRow("1 V") << 1.0f << false << "V" << 1.0f;
    QTest::newRow("below 1 V") << 0.999f << false << "mV" << 1000.0f;
    QTest::newRow("1 mV") << 0.001f << false << "mV" << 1000.0f;
    QTest::newRow("below 1 mV") << 0.0009f << false << "µV" << 1e6f;
    // For currents the limit belongs to the smaller unit, so it takes more than 1 A to chart in A,
    // and exactly 1 mA already charts in µA. The two rules must not be merged.
    QTest::newRow("above 1 A") << 1.001f << true << "A" << 1.0f;
    QTest::newRow("1 A charts in mA") << 1.0f << true << "mA" << 1000.0f;
    QTest::newRow("1 mA charts in µA") << 0.001f << true << "µA" << 1e6f;
}

void TestRclSeries::chartUnit() {
    QFETCH(float, value);
    QFETCH(bool, current);
    QFETCH(QString, unit);
    QFETCH(float, multiplier);
    // The same number can get a different unit as a current and as a voltage, so the row says
    // which function to ask.
    const PhaseChartUnit u = current ? phaseChartCurrentUnit(value) : phaseChartVoltageUnit(value);
    QCOMPARE(u.unit, unit);
    QCOMPARE(u.multiplier, multiplier);
}

// The rows at 0°, 90°, 180°, 270° and 360° hold exact zeros and peaks, not a rounded
// degree's residue.
void TestRclSeries::chartRowsAtRightAnglesAreExact() {
    // The series functions receive the sine and cosine of the row's angle and return volts; the
    // chart applies the multiplier. A peak of 0.005 V × 1000 is therefore stored as 5 mV.
    const PhaseChart chart =
        phaseChart(PhaseChartUnit{1000, QStringLiteral("mV")},
                   {{.colour = 1, .value = [](double sine, double) { return 0.005 * sine; }},
                    {.colour = 2, .value = [](double, double cosine) { return 0.005 * cosine; }}});
    QCOMPARE(chart.rows.size(), std::size_t(PhaseChartRows));
    const std::vector<std::pair<int, std::vector<float>>> expected{
        {0, {0, 5}}, {90, {5, 0}}, {180, {0, -5}}, {270, {-5, 0}}, {360, {0, 5}}};
    // Comparing whole vectors uses plain equality with no tolerance, so even a tiny residue in
    // place of a zero fails here.
    for (const auto& [row, values] : expected)
        QCOMPARE(chart.rows[static_cast<std::size_t>(row)], values);
    // An angle between the right angles is still worked out from its sine: 0.005 × 0.5 × 1000 =
    // 2.5.
    QCOMPARE(chart.rows[30][0], 2.5f);
}

// Each row is labelled with its whole degree as the value formatter writes it, 0° to 360°.
void TestRclSeries::chartRowsAreLabelledInWholeDegrees() {
    const PhaseChart chart =
        phaseChart(PhaseChartUnit{1, QStringLiteral("V")},
                   {{.colour = 1, .value = [](double sine, double) { return sine; }}});
    QCOMPARE(chart.rowLabels.size(), qsizetype(PhaseChartRows));
    // The expected label is built with the formatter itself, so the two cannot drift apart in
    // style.
    for (int angle = 0; angle < PhaseChartRows; ++angle)
        QCOMPARE(chart.rowLabels[angle], FormatValue(static_cast<float>(angle), 0) + DegreeSign);
    // The two ends are also compared with fixed text, which would show a change in the formatter
    // that the loop above would follow unnoticed.
    QCOMPARE(chart.rowLabels.front(), QStringLiteral("0°"));
    QCOMPARE(chart.rowLabels.back(), QStringLiteral("360°"));
}

// Every redraw fills the chart window afresh; the chart on screen changes only when the table
// differs from the one it shows, and then takes the new values in place.
void TestRclSeries::theShownChartChangesOnlyForANewTable() {
    // The test redraws twice, first with the same values and then with a new VR, and follows both
    // the chart's model and the QChart on screen.
    ChartFixture fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + 2);
    Plotform* plot = fixture.chart();
    QVERIFY(plot != nullptr);
    plot->Show();
    vb::test::runPendingEvents();
    // The QPointer turns null if the chart is deleted. A plain pointer could not tell a chart that
    // was kept from a new one that happened to get the same address.
    const QPointer<QChart> shown = plot->MSChart1->chart();
    QVERIFY(!shown.isNull());
    // Reads the point really drawn for the first series, not the model behind it. If that series
    // is not a line series the result is -1e30, which matches no expected value.
    const auto shownValue = [&shown](int row) {
        auto* line = qobject_cast<QLineSeries*>(shown->series().at(0));
        return line != nullptr ? line->at(row).y() : -1e30;
    };
    const double before = shownValue(90);
    QVERIFY(qAbs(before - 6) > 1e-3); // the value entered below changes what is shown
    // This redraw has nothing new to show, so the chart object and its drawn value must both stay
    // as they were.
    window.results();
    vb::test::runPendingEvents();
    QVERIFY(!shown.isNull());
    QCOMPARE(plot->MSChart1->chart(), shown.data());
    QCOMPARE(shownValue(90), before);
    // With VR at 6 V the table differs. Row 90 is the sine's peak, so it must read 6 in the model
    // and on screen, still in the same QChart.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("6")));
    vb::test::runPendingEvents();
    QVERIFY(!shown.isNull());
    QCOMPARE(plot->MSChart1->chart(), shown.data());
    QVERIFY(qAbs(cell(plot->MSChart1->model(), 90, 0) - 6) < 1e-5);
    QVERIFY(qAbs(shownValue(90) - 6) < 1e-5);
}

// A set-up gives the values of its own sub-topic their defaults, whatever was entered.
void TestRclSeries::eachSetUpRestoresItsDefaults() {
    ChartFixture fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition);
    // With VC still at its default of 10 V, the new resultant is the root of 20² + 10² = 500,
    // which is 22.36 V.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("20")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"VR = 20V", "Resultant Voltage = 22.36V"});
    QCOMPARE(fixture.chart()->MSChart1->model().yTitle, QStringLiteral("V"));
    window.results(); // a redraw keeps the entry
    verifyTexts(printedTexts(*window.Picture1), {"VR = 20V"});
    // Passing through another sub-topic runs a set-up each way. Sub-topic 3 has to show its own 45
    // V, not the 20 V entered before, and coming back must bring 5 V again.
    fixture.openPosition(RclSeriesPosition + 3);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("45V"));
    fixture.openPosition(RclSeriesPosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5V"));
    verifyTexts(printedTexts(*window.Picture1), {"VR = 5V", "VC = 10V"});
}

// Sub-topic 3 keeps its applied voltage, 6 its VR and VL, recomputed alike at each redraw;
// at 90 degrees the cosine leaves about 1.22 µV across R.
void TestRclSeries::redrawsWriteBackTheirResults() {
    ChartFixture fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + 3);
    // The applied voltage is not entered in this sub-topic: the drawing works it out from 45 V and
    // 60 V and stores it in the window's values.
    QCOMPARE(window.values.AppliedVoltage, 75.0f);
    fixture.openPosition(RclSeriesPosition + 6);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"VR = 0µV", "VL = 100V"});
    // This is a copy, not a reference, so the redraw below cannot change what it is compared with.
    const RCLseries::Values before = window.values;
    window.results();
    // The results are stored in the same values that the next redraw reads. They must come out the
    // same each time, or repeated redraws would make them creep.
    QCOMPARE(window.values.ResistorVoltage, before.ResistorVoltage);
    QCOMPARE(window.values.InductorVoltage, before.InductorVoltage);
    QCOMPARE(window.values.PhaseAngle, 90.0f);
}

void TestRclSeries::diagramLabelsStayApartAndInside_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("other");
    // A 1 followed by 30 zeros, so that one side of the diagram dwarfs the others.
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    // A phasor or triangle side all but zero next to a long one.
    QTest::newRow("RL, VR at its least") << 83 << 0 << "0"
                                         << "VR"
                                         << "ø";
    // A field of -1 means that nothing is entered and the defaults are judged as they are drawn.
    QTest::newRow("RCL, defaults") << 84 << -1 << ""
                                   << "VR"
                                   << "ø";
    QTest::newRow("RCL, huge VC") << 84 << 1 << huge << "VL"
                                  << "VR";
    QTest::newRow("RC voltages, VR at its least") << 85 << 0 << "0"
                                                  << "Hypotenuse"
                                                  << "ø";
    QTest::newRow("RC voltages, huge VR") << 85 << 0 << huge << "Hypotenuse"
                                          << "ø";
    QTest::newRow("RC voltages, huge VR, opposite") << 85 << 0 << huge << "Opposite"
                                                    << "ø";
    QTest::newRow("RC phase angle, huge R") << 86 << 0 << huge << "Opposite"
                                            << "ø";
    QTest::newRow("RC phase angle, huge R, Xc") << 86 << 0 << huge << "Xc"
                                                << "ø";
    QTest::newRow("RL phase angle, huge R") << 87 << 0 << huge << "XL"
                                            << "ø";
}

// Each label lies inside the picture and clear of the other label's box.
void TestRclSeries::diagramLabelsStayApartAndInside() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, label);
    QFETCH(QString, other);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(position);
    if (field >= 0) {
        // 0 V is put up to the least voltage, 1 V, with a box saying so.
        vb::test::MessageBoxResponder boxes;
        // The box is announced before the value is entered, because it comes up during the entry.
        // The check that all boxes were answered then proves that it really appeared.
        if (keys == QStringLiteral("0"))
            boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK);
        QVERIFY(vb::test::enterValue(window, field, keys));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    const vb::PictureBox& picture = *window.Picture1;
    // The bounds are taken from the picture's own scale, so that they are in the same units as the
    // text boxes compared with them.
    const QRectF inside(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(),
                        picture.ScaleHeight());
    const QList<QRectF> labels = printedTextBoxes(picture, label);
    const QList<QRectF> others = printedTextBoxes(picture, other);
    // Without these two checks a label that was not printed would leave the loops below with
    // nothing to do, and the test would pass.
    QVERIFY(!labels.isEmpty());
    QVERIFY(!others.isEmpty());
    // A label may be printed more than once, so each printing is held against each printing of the
    // other text. Boxes that only touch at an edge do not count as overlapping, and a box may
    // touch the picture's edge.
    for (const QRectF& box : labels) {
        QVERIFY2(inside.contains(box), qPrintable(label + " off the picture"));
        for (const QRectF& otherBox : others)
            QVERIFY2(!box.intersects(otherBox), qPrintable(label + " over " + other));
    }
}

void TestRclSeries::diagramLabelsStayOffTheLines_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("label");
    const QString huge = QStringLiteral("1") + QString(30, u'0');
    // A long VR would carry the resultant's label into the circuit's source and wires.
    QTest::newRow("RC, huge VR") << 82 << 0 << huge << "Resultant";
    // The RL picture prints this label with a full stop. The text is matched as a whole, so the
    // stop belongs to the expected value.
    QTest::newRow("RL, huge VR") << 83 << 0 << huge << "Resultant.";
    QTest::newRow("RCL, huge VR") << 84 << 0 << huge << "Resultant";
}

// No line of the picture runs through the label.
void TestRclSeries::diagramLabelsStayOffTheLines() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, label);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(position);
    if (field >= 0) {
        // 0 V is put up to the least voltage, 1 V, with a box saying so.
        vb::test::MessageBoxResponder boxes;
        if (keys == QStringLiteral("0"))
            boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK);
        QVERIFY(vb::test::enterValue(window, field, keys));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // The label must be there first: finding no lines through a text that was not printed would
    // prove nothing.
    QVERIFY(!printedTextBoxes(*window.Picture1, label).isEmpty());
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, label), 0);
}

void TestRclSeries::longValuesGetRoom_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("value");  // the long text as printed
    QTest::addColumn<QString>("beside"); // the text it once ran into; empty: only lines
    // Values printed with all their figures, as wide as a value's text gets.
    const QString longKeys = QStringLiteral("123456789012345678901234567890");
    // The shortest way to a long text from the other end: a value far below 1 prints with a
    // negative exponent and is just as wide as the huge one.
    const QString tinyKeys = QStringLiteral("0.0000000000000000000000000000123456789");
    // The 30 typed digits are printed as seven figures and an exponent: the first digit stands for
    // 10 to the 29th, hence 1.234568E+29V. The text beside it, VL, keeps its default of 25 V.
    QTest::newRow("RCL, long VC") << 84 << 1 << longKeys << "1.234568E+29V"
                                  << "VL = 25V";
    QTest::newRow("RCL, tiny VC") << 84 << 1 << tinyKeys << "1.234568E-29V"
                                  << "VL = 25V";
    QTest::newRow("RC phase angle, long R") << 86 << 0 << longKeys << "1.234568E+29R"
                                            << "R";
    QTest::newRow("RC phase angle, long Xc") << 86 << 1 << longKeys << "1.234568E+29R"
                                             << "C";
    QTest::newRow("RC phase angle, tiny Xc") << 86 << 1 << tinyKeys << "1.234568E-29R"
                                             << "C";
    QTest::newRow("RL phase angle, long XL") << 87 << 1 << longKeys << "1.234568E+29R"
                                             << "L";
    QTest::newRow("sine and cosine, long V") << 88 << 0 << longKeys << "1.234568E+29V"
                                             << "";
    QTest::newRow("sine and cosine, tiny V") << 88 << 0 << tinyKeys << "1.234568E-29V"
                                             << "";
}

// A value printed with all its figures stays on the picture, no line runs through it, and
// it stays clear of the text it once ran into.
void TestRclSeries::longValuesGetRoom() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, value);
    QFETCH(QString, beside);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(position);
    // No box may show: every one of these values is taken as typed.
    QVERIFY(korvane::test::enterLimitedValue(window, field, keys, {}));
    // The helper returns its findings as a list, so one failing run names them all instead of
    // stopping at the first.
    const QStringList faults = korvane::test::longValueFaults(*window.Picture1, value, beside);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestRclSeries::sinCosAngleIsHeldToARightAngle_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("message"); // none where the entry passes
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("calculations");
    const QString restricted =
        QStringLiteral("Your input value is out of range and has been restricted to 90°");
    // Shared by the rows held to 90° and the row that enters 90° itself: a held entry must work
    // out exactly like a typed right angle.
    const QStringList rightAngle{"VR = Cos(90) × 100", "= 0 = 0µV", "VL = Sin(90) × 100",
                                 "= 100 = 100V"};
    QTest::newRow("135°") << "135" << restricted << "90°" << rightAngle;
    QTest::newRow("91°") << "91" << restricted << "90°" << rightAngle;
    QTest::newRow("360°") << "360" << restricted << "90°" << rightAngle;
    QTest::newRow("90° passes") << "90" << QString() << "90°" << rightAngle;
    // Inside the range the entry is used as typed: 100 × cos 60° = 50 V, and no message is
    // expected.
    QTest::newRow("60° passes") << "60" << QString() << "60°"
                                << QStringList{"VR = Cos(60) × 100", "= 50 = 50V"};
    QTest::newRow("0° passes") << "0" << QString() << "0°"
                               << QStringList{"VR = Cos(0) × 100", "= 100 = 100V"};
}

// A series RL circuit's voltage leads by 0 to 90 degrees: a larger angle would make VR
// negative, so it is held to 90° with the range message.
void TestRclSeries::sinCosAngleIsHeldToARightAngle() {
    QFETCH(QString, angle);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QStringList, calculations);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + 6);
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(vb::test::enterValue(window, 1, angle));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The field must show the angle in use, not the one typed: after 135 it reads 90°.
    QCOMPARE(window.InputLabel[1].Caption(), field);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // Taken as typed, 135° would give 100 × cos 135°, about -70.71 V across R.
    QVERIFY(window.values.ResistorVoltage >= 0);
    // At 90° the triangle is all upright side: it stays below the circuit, clear of VL's
    // value (100V) beside it.
    if (field == QStringLiteral("90°"))
        QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("100V")), 0);
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

void TestRclSeries::sinCosTraceOfVSpansTheCycle_data() {
    QTest::addColumn<QString>("angle");
    QTest::newRow("90°") << "90";
    QTest::newRow("45°, the default") << "45";
    // At 1° VL is only about 1.75 V of the 100 V, so its wave is almost flat, yet it must still be
    // drawn over the full cycle.
    QTest::newRow("1°") << "1";
}

// The waves are drawn over one cycle in steps of one unit across: V (green) runs from the
// amplitude axis to the end of the time axis as VL (light red) does, and at 90°, where VR is
// 0, it lies on VL all the way.
void TestRclSeries::sinCosTraceOfVSpansTheCycle() {
    QFETCH(QString, angle);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + 6);
    QVERIFY(vb::test::enterValue(window, 1, angle));
    vb::test::runPendingEvents();
    // Picks out the wave of one colour by the width of its strokes. Other lines of that colour
    // that are upright, run leftwards or reach further across than 1.5 units are left out, so only
    // the single steps remain, in drawing order.
    const auto traceOf = [&](std::int32_t colour) {
        QList<QLineF> trace;
        for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
            const double across = line.to.x() - line.from.x();
            if (line.colour == vb::standardColour(colour) && across > 0.5 && across < 1.5)
                trace.append(QLineF(line.from, line.to));
        }
        return trace;
    };
    const QList<QLineF> v = traceOf(Green);
    const QList<QLineF> vl = traceOf(LightRed);
    // The cycle takes 180 strokes, 2° each. These counts must hold before the loop below, which
    // uses one index for both lists.
    QCOMPARE(v.size(), 180);
    QCOMPARE(vl.size(), 180);
    QCOMPARE(v.first().x1(), vl.first().x1());
    QCOMPARE(v.last().x2(), vl.last().x2());
    // Only at 90° do the two waves coincide. At smaller angles V also contains VR and so has
    // another height and phase, and only its start, end and number of steps are compared.
    if (angle == QStringLiteral("90")) {
        for (qsizetype i = 0; i < v.size(); ++i)
            QVERIFY2(std::abs(v[i].y1() - vl[i].y1()) < 0.01 &&
                         std::abs(v[i].y2() - vl[i].y2()) < 0.01,
                     qPrintable(QStringLiteral("step %1").arg(i + 1)));
    }
}

void TestRclSeries::nearResonanceVrAndTheResultantStandApart_data() {
    QTest::addColumn<QString>("vr");
    QTest::addColumn<QString>("vc");
    QTest::addColumn<QString>("vl");
    // VL and VC cancel, so the resultant is VR itself and the two arrows point the same way, which
    // brings their labels closest together.
    QTest::newRow("at resonance") << "1"
                                  << "10"
                                  << "10";
    // A difference of 1 V beside a VR of 1 V puts the resultant at 1.41 V and 45°. The next row
    // turns it to the other side, to -45°.
    QTest::newRow("VL a volt above VC") << "1"
                                        << "10"
                                        << "11";
    QTest::newRow("VC a volt above VL") << "1"
                                        << "11"
                                        << "10";
    QTest::newRow("a tiny VR at resonance") << "0.01"
                                            << "10"
                                            << "10";
}

// Near resonance VL and VC take nearly all the diagram: VR is still drawn long enough that its
// label and the resultant's stand side by side, not stacked over one arrowhead.
void TestRclSeries::nearResonanceVrAndTheResultantStandApart() {
    QFETCH(QString, vr);
    QFETCH(QString, vc);
    QFETCH(QString, vl);
    korvane::test::TopicFixture<RCLseries> fixture;
    RCLseries& window = fixture.openPosition(RclSeriesPosition + 2);
    // Each entry replaces one default, so the diagram reaches the wanted state only after the
    // third. Nothing is measured before that.
    QVERIFY(vb::test::enterValue(window, 0, vr));
    QVERIFY(vb::test::enterValue(window, 1, vc));
    QVERIFY(vb::test::enterValue(window, 2, vl));
    vb::test::runPendingEvents();
    // The diagram's labels are the first printings: the formulas below name VR too.
    const QList<QRectF> vrInks = korvane::test::textInks(*window.Picture1, "VR");
    const QList<QRectF> resultantInks = korvane::test::textInks(*window.Picture1, "Resultant");
    QVERIFY(!vrInks.isEmpty() && !resultantInks.isEmpty());
    const QRectF* vrInk = &vrInks.first();
    const QRectF* resultantInk = &resultantInks.first();
    // VR has to end strictly to the left of where the resultant's label begins. Labels one above
    // the other would also be apart, but would fail here.
    QVERIFY2(vrInk->right() < resultantInk->left(),
             qPrintable(QStringLiteral("VR ends at %1, Resultant starts at %2")
                            .arg(vrInk->right())
                            .arg(resultantInk->left())));
    QVERIFY(korvane::test::textsApart(*window.Picture1, "VR", "Resultant"));
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

void TestRclSeries::screenshots() {
    ChartFixture fixture;
    // One fixture serves all the sub-topics, so the later pictures are taken from a window that
    // has already shown the earlier ones.
    for (int subTopic = 0; subTopic <= 6; ++subTopic) {
        RCLseries& window = fixture.openPosition(RclSeriesPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("rcl_series_%1").arg(subTopic)));
        QVERIFY(
            saveScreenshot(*window.Calcbox, QStringLiteral("rcl_series_%1_calc").arg(subTopic)));
        // The later sub-topics do not fill the chart window, so only the three circuits add a
        // picture of that window and one of the chart's own image. The suffixes keep the files of
        // a sub-topic apart.
        if (subTopic <= 2) {
            Plotform* plot = fixture.chart();
            QVERIFY(plot != nullptr);
            QVERIFY(saveScreenshot(*plot, QStringLiteral("rcl_series_%1_chart").arg(subTopic)));
            QVERIFY(
                korvane::test::saveTestImage(plot->MSChart1->Image().toImage(),
                                             QStringLiteral("rcl_series_%1_plot").arg(subTopic)));
        }
    }
}

KORVANE_TEST_MAIN(TestRclSeries)
#include "tst_rcl_series.moc"
