// The DC voltage window opened through the contents and worked through the value-entry
// dialog and its load button: the unloaded divider, the load added and removed, an entered
// value, the defaults restored, the calculations alone, and screenshots of both sub-topics.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/electrical_fundamentals/DcVoltage.h"
#include "topics/electrical_fundamentals/dc_voltage_calculations.h"

#include <QTest>

namespace {

// Contents positions run on from here by sub-topic, so DividerPosition + 1, or 45, opens the
// loading sub-topic. If the topic moves in the contents, this number has to move with it.
constexpr int DividerPosition = 44; // sub-topic 0 of the DC voltage topic

using DcVoltageFixture = korvane::test::TopicFixture<DcVoltage>;

} // namespace

// Apart from the calculations test, each test builds its own fixture, opens the window by its
// contents position, acts on it through fields or the load button, and reads the printed text
// back. Pending events are run after a click or an entry and before the reading, so that a queued
// redraw has taken place.
class TestDcVoltage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dividerCalculations();
    void unloadedDividerThroughTheContents();
    void loadButtonAddsAndRemovesTheLoad();
    void anEnteredValueRedrawsTheDivider();
    void choosingTheSubTopicAgainDisconnectsTheLoad();
    void theOutputArrowStandsClearOfLongValues_data();
    void theOutputArrowStandsClearOfLongValues();
    void screenshots();
};

void TestDcVoltage::dividerCalculations() {
    // The total is 10000 + 4700 = 14700, the current 30 / 14700 = 0.0020408 A, and the output
    // 0.0020408 × 4700 = 9.5918 V. The last two are not exact in floating point, so they are
    // compared within a tolerance.
    const DividerResult unloaded = voltageDividerOutput(30, 10000, 4700);
    QCOMPARE(unloaded.totalResistance, 14700.0);
    QVERIFY(qAbs(unloaded.current - 30.0f / 14700) < 1e-9f);
    QVERIFY(qAbs(unloaded.outputVoltage - 9.5918f) < 1e-3f);
    // The load works in parallel with R2: 4700 × 10000 / 14700 = 3197.279. That replaces R2 in the
    // divider, giving 30 × 3197.279 / 13197.279 = 7.2680 V.
    const DividerResult loaded = loadedVoltageDividerOutput(30, 10000, 4700, 10000);
    QVERIFY(qAbs(parallelPair(4700, 10000) - 3197.279f) < 1e-2f);
    QVERIFY(qAbs(loaded.outputVoltage - 7.2680f) < 1e-3f);
    // A load far larger than R2 leaves the divider as it was.
    QVERIFY(qAbs(loadedVoltageDividerOutput(30, 10000, 4700, 1e12f).outputVoltage -
                 unloaded.outputVoltage) < 1e-3f);
}

void TestDcVoltage::unloadedDividerThroughTheContents() {
    DcVoltageFixture fixture;
    DcVoltage& window = fixture.openPosition(DividerPosition);
    QCOMPARE(window.Caption(), QStringLiteral("DC VOLTAGE: Voltage Divider"));
    // This is the Ohm's law mask of 31 less 16; in the Ohm's law tests that difference goes with
    // the absence of button 5, which opens the chart.
    QCOMPARE(ToolbarMask[DcVoltage::FormNumber], 15);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("30V"));
    // Field 2 holds R2 and field 3 the load resistance. The unloaded sub-topic has no load, so
    // field 3 and the load button must both be hidden.
    QVERIFY(window.InputLabel[2].Visible());
    QVERIFY(!window.InputLabel[3].Visible());
    QVERIFY(!window.Trigger[0].Visible());
    // The list matches whole printed texts only, so each expected string must be a complete text
    // on the picture. The single string read from the calculation box below is searched for
    // fragments instead.
    const QStringList picture = printedTexts(*window.Picture1);
    for (const char* expected : {"Vin = 30V", "Total R = 14.70k", "I = 2.04mA", "Vout = 9.59V"})
        QVERIFY2(picture.contains(QString::fromUtf8(expected)), expected);
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(QStringLiteral("= 14700 = 14.70k")), qPrintable(calcs));
    QVERIFY2(calcs.contains(QStringLiteral("= 9.59V")), qPrintable(calcs));
}

void TestDcVoltage::loadButtonAddsAndRemovesTheLoad() {
    DcVoltageFixture fixture;
    DcVoltage& window = fixture.openPosition(DividerPosition + 1);
    QCOMPARE(window.Caption(), QStringLiteral("DC VOLTAGE: Loading a Voltage Divider"));
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Add Load"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Vout = 9.59V")));
    // The search is case-sensitive, so the heading "Unloaded output." does not count as a match
    // for "Loaded output.".
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("Loaded output.")));

    window.Trigger[0].Click();
    vb::test::runPendingEvents();
    // The flag is a 16-bit Visual Basic Boolean, in which True is -1 and not 1. QCOMPARE needs
    // both sides to have the same type, hence the explicit std::int16_t.
    QCOMPARE(window.values.LoadConnected, std::int16_t{-1});
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Remove Load"));
    const QStringList picture = printedTexts(*window.Picture1);
    // The three texts belong together: 4700 in parallel with 10k is 3.20k, and 30 × 3197.28 /
    // 13197.28 gives 7.27V.
    for (const char* expected : {"R2 || Load = 3.20k", "Loaded Vout = 7.27V", "Load = 10k"})
        QVERIFY2(picture.contains(QString::fromUtf8(expected)), expected);
    // The worked lines keep the unloaded output beside the loaded one.
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(QStringLiteral("Unloaded output.")) &&
                 calcs.contains(QStringLiteral("Loaded output.")) &&
                 calcs.contains(QStringLiteral("= 7.27V")),
             qPrintable(calcs));

    // A resize redraws the same loaded state.
    window.resize(window.width() + 40, window.height());
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Loaded Vout = 7.27V")));

    // The same button undoes the first click: its caption and the 9.59V output must both return to
    // the unloaded state.
    window.Trigger[0].Click();
    vb::test::runPendingEvents();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Add Load"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Vout = 9.59V")));
    // The picture is read as one string here so that "Loaded" is found inside longer texts too;
    // the list search would reject only a text that is exactly that word.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("Loaded")));
}

void TestDcVoltage::anEnteredValueRedrawsTheDivider() {
    DcVoltageFixture fixture;
    DcVoltage& window = fixture.openPosition(DividerPosition);
    // Field 2 is R2. Making it equal to R1 halves the supply: 30 / 20000 = 1.50mA, and 1.50mA ×
    // 10000 = 15V.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("10000")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.R2, 10000.0f);
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY2(picture.contains(QStringLiteral("Vout = 15V")), qPrintable(picture.join('|')));
    QVERIFY(picture.contains(QStringLiteral("I = 1.50mA")));
}

void TestDcVoltage::choosingTheSubTopicAgainDisconnectsTheLoad() {
    DcVoltageFixture fixture;
    DcVoltage& window = fixture.openPosition(DividerPosition + 1);
    // The load is changed from its default and then connected, so the second opening has two
    // separate things to restore: the resistance and the connection.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("1000")));
    window.Trigger[0].Click();
    vb::test::runPendingEvents();
    QCOMPARE(window.values.LoadResistance, 1000.0f);
    // The reference taken at the first opening is read again after this call, so the test relies
    // on the window being reused and not replaced.
    fixture.openPosition(DividerPosition + 1);
    QCOMPARE(window.values.LoadConnected, std::int16_t{0});
    QCOMPARE(window.values.LoadResistance, 10000.0f);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Add Load"));
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("Loaded")));
}

// Values typed with all their figures print as wide as a field's text gets: the output arrow
// and its wires stand right of R2's value, and the load right of the arrow's label.
void TestDcVoltage::theOutputArrowStandsClearOfLongValues_data() {
    const QString huge = korvane::test::fullFigureHuge();
    const QString tiny = korvane::test::fullFigureTiny();
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("entries"); // "index=text"
    // The number before the equals sign is the field to fill, 1 for R1 and 2 for R2; the rest is
    // typed into it.
    QTest::newRow("divider, long R2") << 0 << false << QStringList{"2=" + huge};
    QTest::newRow("divider, tiny R2") << 0 << false << QStringList{"2=" + tiny};
    QTest::newRow("loading, long R2") << 1 << false << QStringList{"2=" + huge};
    QTest::newRow("loading, long R2, load added") << 1 << true << QStringList{"2=" + huge};
    QTest::newRow("loading, long R1 and tiny R2, load added")
        << 1 << true << QStringList{"1=" + huge, "2=" + tiny};
}

void TestDcVoltage::theOutputArrowStandsClearOfLongValues() {
    QFETCH(int, subTopic);
    QFETCH(bool, loaded);
    QFETCH(QStringList, entries);
    DcVoltageFixture fixture;
    DcVoltage& window = fixture.openPosition(DividerPosition + subTopic);
    // The load is connected before the values are entered, so the long values are drawn into the
    // loaded circuit, which has more parts to keep apart.
    if (loaded)
        window.Trigger[0].Click();
    QVERIFY(korvane::test::enterEntries(window, entries));
    // An empty list means a sound layout; otherwise the faults are joined into the failure
    // message.
    const QStringList faults = korvane::test::fullFigureLayoutFaults(*window.Picture1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestDcVoltage::screenshots() {
    DcVoltageFixture fixture;
    for (int k = 0; k < 2; ++k) {
        DcVoltage& window = fixture.openPosition(DividerPosition + k);
        // The loading sub-topic opens without its load, so the load is added first and
        // dc_voltage_1 shows the loaded circuit.
        if (k == 1) {
            window.Trigger[0].Click();
            vb::test::runPendingEvents();
        }
        const QString name = QStringLiteral("dc_voltage_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestDcVoltage)
#include "tst_dc_voltage.moc"
