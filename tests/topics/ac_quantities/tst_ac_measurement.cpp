// The AC measurements window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results, negative entries refused, the three limits, the
// values the drawings write back, the defaults restored, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/ac_quantities/ACmeasurement.h"

#include <QTest>

namespace {

// Contents position of the first of seven sub-topics that follow one another, 59 to 65. The
// screenshot loop adds 0 to 6 to it, while the other tests mostly write the position out, so a
// shift in the contents means changing those numbers too.
constexpr int RmsPosition = 59; // RMS voltage, sub-topic 0

using Fixture = korvane::test::TopicFixture<ACmeasurement>;

} // namespace

// Each test function builds its own Fixture and opens the sub-topic it needs by position, so
// entries typed in one test are not carried to the next through the fixture. Checks read the
// printed texts of the picture and the calculation box, the field captions and the window's
// values. After an entry the tests run the pending events before they look at its outcome.
class TestAcMeasurement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its data function by the suffix _data, so the two must be renamed
    // together.
    void subTopicResults_data();
    void subTopicResults();
    void wavesAreWholeStepChains();
    void limits_data();
    void limits();
    void aNegativeAngleIsRefusedInWords();
    void drawingsWriteBackTheirResults();
    void aZeroPeriodIsRefused();
    void choosingAgainRestoresTheDefaults();
    void screenshots();
};

// The expected texts are those at the default values, so a changed default or number format shows
// up here. The lists need not name every printed text, only ones that must be there.
void TestAcMeasurement::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // 100 × 1.4144 gives 141.44, where the exact root of 2 would give 141.42. The doubled value
    // 282.88 follows from the printed peak.
    QTest::newRow("rms") << 59 << "RMS Voltage"
                         << QStringList{"RMS = 100V", "Peak = 141.44V", "Peak-to-Peak = 282.88V"}
                         << QStringList{"= 141.44 = 141.44V",
                                        "Peak-to-Peak = 141.44 × 2 = 282.88 = 282.88V"};
    QTest::newRow("peak") << 60 << "Peak Voltage"
                          << QStringList{"Peak = 100V", "Peak-to-Peak = 200V", "RMS = 70.72V"}
                          << QStringList{"RMS = 100 × 0.70721 = 70.72 = 70.72V"};
    QTest::newRow("peak-to-peak") << 61 << "Peak - Peak Voltage"
                                  << QStringList{"Peak-to-Peak = 100V", "Peak = 50V",
                                                 "RMS = 35.36V"}
                                  << QStringList{"= 50 = 50V", "= 35.36 = 35.36V"};
    // With 100V, 200V and 60°: Va is 173.205 and Vb is 100 + 100 = 200, so the sum is √(30000 +
    // 40000) = 264.58 and its angle is tan⁻¹(173.205/200) = 40.89°.
    QTest::newRow("combining") << 62 << "Combining AC Voltages"
                               << QStringList{"Combined V = 264.58V", "Resultant Phase = 40.89°",
                                              "Phase diff. ø = 60°"}
                               << QStringList{"Va = 200 × Sin 60 = 173.205",
                                              "Vb = 100 + 200 × Cos 60 = 200", "= 264.58",
                                              "= 40.89°"};
    // A period of 20ms puts 60° at 20 × 60/360 = 3.33ms, and the voltage there is 100 × 0.8660 =
    // 86.60V.
    QTest::newRow("angular") << 63 << "Angular Values"
                             << QStringList{"V(ø) = 86.60V", "t = 20ms", "t1 = 3.33ms"}
                             << QStringList{"= 0.02 = 20ms", "= 0.00333 = 3.33ms",
                                            "V(ø) = 100 × Sin(60) = 86.60 = 86.60V"};
    QTest::newRow("frequency") << 64 << "Frequency Measurement"
                               << QStringList{"Period t = 2ms", "Frequency = 500Hz"}
                               << QStringList{"= 500 = 500Hz"};
    // Two waves are drawn here, hence two periods; 0.01 s is the one the window keeps in
    // WavePeriod.
    QTest::newRow("period") << 65 << "Period of AC Sine Wave"
                            << QStringList{"Period 20ms", "Period 10ms", "+100V", "-100V"}
                            << QStringList{"= 0.01 = 10ms", "= 0.02 = 20ms"};
}

void TestAcMeasurement::subTopicResults() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(position);
    QCOMPARE(window.Caption(), QStringLiteral("AC MEASUREMENTS: ") + caption);
    QCOMPARE(ToolbarMask[ACmeasurement::FormNumber], 15);
    // contains() on a string list compares whole entries, so an expected text must equal one
    // complete printed text, spaces and unit included. A part of a longer line does not match.
    const QStringList drawn = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
    const QStringList worked = printedTexts(*window.Calcbox);
    for (const QString& expected : calcs)
        QVERIFY2(worked.contains(expected), qPrintable(expected + " in " + worked.join('|')));
}

void TestAcMeasurement::wavesAreWholeStepChains() {
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(RmsPosition);
    // One cycle at half a unit per degree: the segment that ends at the peak (90 degrees)
    // ends at x 145 (+ the shift 60), 50 units above the axis at 120, scaled by 1.28.
    const auto lines = window.Picture1->drawList().lines();
    // The expected point is x 145 + 60 = 205 and y (120 - 50) × 1.28 = 89.6. The x tolerance is
    // far below the half unit of one step, so a neighbouring segment cannot pass for the peak.
    const auto peak = std::find_if(lines.begin(), lines.end(), [](const vb::LineShape& line) {
        return qAbs(line.to.x() - 205) < 1e-3 && qAbs(line.to.y() - 70 * 1.28) < 1e-2;
    });
    QVERIFY(peak != lines.end());
    // 360 degrees at half a unit each is 180 units, from x 160 to 340, back on the axis. Testing
    // the start at 339.5 as well demands a last segment one degree long; a longer line that ends
    // at the same point does not count.
    const auto end = std::find_if(lines.begin(), lines.end(), [](const vb::LineShape& line) {
        return qAbs(line.to.x() - 340) < 1e-3 && qAbs(line.to.y() - 120 * 1.28) < 1e-2 &&
               qAbs(line.from.x() - 339.5) < 1e-3;
    });
    QVERIFY(end != lines.end());
}

void TestAcMeasurement::limits_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QString>("field");
    // The same entry of 120 is cut to 90° here and taken as typed in the angular sub-topic, whose
    // limit is 180°: limits belong to the sub-topic, not to the field.
    QTest::newRow("phase 120 combining") << 62 << 2 << "120"
                                         << "90°"
                                         << "90°";
    QTest::newRow("phase 120 angular") << 63 << 2 << "120"
                                       << ""
                                       << "120°";
    QTest::newRow("phase 200 angular") << 63 << 2 << "200"
                                       << "180°"
                                       << "180°";
    // 20000 is cut to 10kHz here but stands in the angular sub-topic, the next row.
    QTest::newRow("frequency 20000 period") << 65 << 1 << "20000"
                                            << "10kHz"
                                            << "10kHz";
    QTest::newRow("frequency 20000 angular") << 63 << 1 << "20000"
                                             << ""
                                             << "20kHz";
}

void TestAcMeasurement::limits() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(position);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, message));
    // The caption must show the value in force, so a limited entry reads as its limit and an
    // accepted one as itself in the field's own format, such as 20kHz for 20000.
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestAcMeasurement::aNegativeAngleIsRefusedInWords() {
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(62);
    const float inForce = window.values.WavePhase;
    const QString field = window.InputLabel[2].Caption();
    vb::test::MessageBoxResponder boxes;
    // One negative lies within 90 in size and one beyond it, so both must be refused for their
    // sign and neither turned into the limit.
    for (const QString& negative : {QStringLiteral("-30"), QStringLiteral("-120")}) {
        // The expected box is registered before the entry that brings it up, and allAnswered()
        // afterwards proves that it did appear.
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than or equal to 0"));
        QVERIFY(vb::test::enterValue(window, 2, negative));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
        QCOMPARE(window.values.WavePhase, inForce);
        QCOMPARE(window.InputLabel[2].Caption(), field);
    }
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("120")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // Unlike a negative, an entry above the limit is replaced by it: 120 becomes 90.
    QCOMPARE(window.values.WavePhase, 90.0f);
    // At 90 degrees the sum is Pythagoras' of the two.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Combined V = 223.61V")));
}

void TestAcMeasurement::drawingsWriteBackTheirResults() {
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(63);
    QVERIFY(qAbs(window.values.WavePeriod - 0.02f) < 1e-7f);
    // Results are still read through the first reference, so the test relies on the fixture
    // keeping the same window from one sub-topic to the next.
    fixture.openPosition(64);
    QCOMPARE(window.values.WaveFrequency, 500.0f);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0.025")));
    vb::test::runPendingEvents();
    // 1/0.025 is 40Hz; the tolerance allows for float rounding of the typed period.
    QVERIFY(qAbs(window.values.WaveFrequency - 40.0f) < 1e-3f);
    fixture.openPosition(65);
    QVERIFY(qAbs(window.values.WavePeriod - 0.01f) < 1e-7f);
    // A resize redraws with the values in force.
    window.resize(window.width() + 40, window.height());
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Period 20ms")));
}

void TestAcMeasurement::aZeroPeriodIsRefused() {
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(64);
    // The period and the worked lines are taken before the entry, to show that a refused 0, which
    // has no frequency as 1/t, leaves both as they were.
    const float period = window.values.WavePeriod;
    const QStringList calculation = printedTexts(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.values.WavePeriod, period);
    QCOMPARE(printedTexts(*window.Calcbox), calculation);
}

void TestAcMeasurement::choosingAgainRestoresTheDefaults() {
    Fixture fixture;
    ACmeasurement& window = fixture.openPosition(62);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("50")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.VoltageV1, 50.0f);
    fixture.openPosition(62);
    // Choosing the sub-topic again must undo the entry of 50 in the value and in the caption
    // alike.
    QCOMPARE(window.values.VoltageV1, 100.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100V"));
    // The period is no input of this calculation, yet it must hold its default too, the 2ms from
    // which the frequency sub-topic gets 500Hz.
    QCOMPARE(window.values.WavePeriod, 0.002f);
}

void TestAcMeasurement::screenshots() {
    Fixture fixture;
    // The count must match the number of sub-topics from RmsPosition on. Each gives two images,
    // the window and its calculation box, numbered from 0.
    for (int k = 0; k < 7; ++k) {
        ACmeasurement& window = fixture.openPosition(RmsPosition + k);
        const QString name = QStringLiteral("ac_measurement_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestAcMeasurement)
#include "tst_ac_measurement.moc"
