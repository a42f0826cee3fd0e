// The energy transfer and cost window opened through the contents and worked through the
// value-entry dialog: each sub-topic's results, fields and toolbar, the limits of the tank's
// mass and efficiency, zero divisors refused, the vertical scale left at 1, and screenshots.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/power_supplies/ElectricalTariff.h"

#include <QTest>

namespace {

// The four positions must stay consecutive and in sub-topic order, because the screenshots reach
// them as ChargePosition + k.
constexpr int ChargePosition = 206; // sub-topic 0
constexpr int TariffPosition = 207;
constexpr int MeterPosition = 208;
constexpr int TankPosition = 209;

using Fixture = korvane::test::TopicFixture<ElectricalTariff>;

// Each expected text must equal one whole printed text, not just a part of it. A failed QVERIFY2
// leaves only this helper: the test is marked as failed, but its caller carries on.
void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

} // namespace

// Each test drives a real window: the fixture opens a position, enterValue types into a field by
// its index, pending events are run, and then the captions, values or printed texts are read.
// Where a message box is due, its expected text is queued before the entry is made, and
// allAnswered then proves that it appeared.
class TestElectricalTariff : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void eachSubTopicSetsItsOwnDefaults();
    void tankEntriesAreLimited_data();
    void tankEntriesAreLimited();
    void zeroDivisorsAreRefused();
    void aTemperatureFallIsRefused_data();
    void aTemperatureFallIsRefused();
    void theScaleStaysOne();
    void screenshots();
};

void TestElectricalTariff::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // 3.75A for 25s is 93.75C, and a 140Ah battery at 3.75A takes 140 / 3.75 = 37.33h.
    QTest::newRow("charge") << ChargePosition << 15 << QStringList{"3.75A", "25s", "140Ah"}
                            << QStringList{"Charge Q = Charging current × time = 93.75C",
                                           "= 37.33h", "140Ah"}
                            << QStringList{"Charge Q = 3.75 × 25 = 93.75 = 93.75C", "= 37.33h"};
    // 120V across 5R gives 24A and 24² × 5 = 2880W. Over 5 hours, or 18000s, that is 51840000J =
    // 14.40kWh, and at 7.40 pence a unit it costs 106.56 pence, shown as £1.07.
    QTest::newRow("tariff") << TariffPosition << 15 << QStringList{"5R", "120V", "5hours", "7.40"}
                            << QStringList{"= £1.07", "Power = I² × R = 2.88kW",
                                           "Circuit current I = 24A",
                                           "Energy used = Power × time (hours) = 14.40kWh",
                                           "1 unit of electricity = 1 kWh     :     14.40kWh = "
                                           "14.40 units"}
                            << QStringList{"Work = 2880 × 18000 = 51840000 = 51840000J",
                                           "= 24 = 24A", "Power = 24² × 5 = 2880 = 2.88kW",
                                           "= 14.40 = 14.40kWh"};
    QTest::newRow("meter") << MeterPosition << 7 << QStringList{"5A", "250V", "2hours"}
                           << QStringList{"Power (watts) = Current × Volts = 1.25kW",
                                          "Energy used = 2.50kWh", "2.50", "50R"}
                           << QStringList{};
    // The result agrees with water taking 4200J per kg and degree: 150 × 4200 × 100 = 63MJ =
    // 17.50kWh, and 17.50 / 0.85 = 20.59kWh at 85 per cent efficiency.
    QTest::newRow("tank") << TankPosition << 15 << QStringList{"150", "100°C", "85"}
                          << QStringList{"= 20.59kWh", "150 litres"}
                          << QStringList{"= 20.59 = 20.59kWh"};
}

void TestElectricalTariff::subTopicResults() {
    QFETCH(int, position);
    QFETCH(int, toolbar);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    ElectricalTariff& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[ElectricalTariff::FormNumber], toolbar);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    QCOMPARE(window.SelectButton[fields.size() - 1].Visible(), true);
    // With four fields in use, as for the tariff, there is no next button to look up, so the index
    // is guarded.
    if (fields.size() < 4)
        QCOMPARE(window.SelectButton[fields.size()].Visible(), false);
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
    // verifyShows passes on an empty list whatever is drawn, so a box that should be empty needs
    // this check of its own.
    if (calcs.isEmpty())
        QVERIFY(printedTexts(*window.Calcbox).isEmpty());
}

void TestElectricalTariff::eachSubTopicSetsItsOwnDefaults() {
    Fixture fixture;
    ElectricalTariff& window = fixture.openPosition(ChargePosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("50")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.TimeT, 50.0f);
    // The returned reference is dropped and window is read again, so the test relies on the
    // fixture showing the new sub-topic in the same window object.
    fixture.openPosition(MeterPosition);
    QCOMPARE(window.values.CurrentI, 5.0f);
    // Times are held in seconds though the field shows hours: 2 hours is 7200 here, and the
    // tariff's 5 hours is 18000 below.
    QCOMPARE(window.values.TimeT, 7200.0f);
    QCOMPARE(window.values.VoltageV, 250.0f);
    fixture.openPosition(TariffPosition);
    QCOMPARE(window.values.TimeT, 18000.0f);
    QCOMPARE(window.values.VoltageV, 120.0f);
    fixture.openPosition(ChargePosition);
    QCOMPARE(window.values.TimeT, 25.0f);
    QCOMPARE(window.values.CurrentI, 3.75f);
}

void TestElectricalTariff::tankEntriesAreLimited_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("shown");
    // Held to 200, the mass gives 20.588 × 200 / 150 = 27.45kWh; at 100 per cent efficiency the
    // 150 litres need the bare 17.50kWh.
    QTest::newRow("mass") << 0 << "250"
                          << "200"
                          << "= 27.45 = 27.45kWh";
    QTest::newRow("efficiency") << 2 << "120"
                                << "100"
                                << "= 17.50 = 17.50kWh";
}

void TestElectricalTariff::tankEntriesAreLimited() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, limit);
    QFETCH(QString, shown);
    Fixture fixture;
    ElectricalTariff& window = fixture.openPosition(TankPosition);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and has been "
                                       "restricted to ") +
                            limit);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.InputLabel[index].Caption(), limit);
    verifyShows(*window.Calcbox, {shown});
}

void TestElectricalTariff::zeroDivisorsAreRefused() {
    Fixture fixture;
    ElectricalTariff& window = fixture.openPosition(ChargePosition);
    // Each call has its own responder, so one box is expected for each zero. A QVERIFY that fails
    // in here returns from the lambda only.
    const auto refuseZero = [&](int index) {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("must be greater than 0"));
        QVERIFY(vb::test::enterValue(window, index, QStringLiteral("0")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    };
    const QString charged = printedLine(*window.Picture1);
    // The charging current divides 140Ah to give the hours. The meter's current below divides the
    // volts to give 50R, and the tank's efficiency divides its energy.
    refuseZero(0);
    // The same printed line as before the entry shows that the zero never reached the results.
    QCOMPARE(printedLine(*window.Picture1), charged);
    fixture.openPosition(MeterPosition);
    const QString metered = printedLine(*window.Picture1);
    refuseZero(0);
    QCOMPARE(printedLine(*window.Picture1), metered);
    fixture.openPosition(TankPosition);
    const QString heated = printedLine(*window.Calcbox);
    refuseZero(2);
    QCOMPARE(printedLine(*window.Calcbox), heated);
}

void TestElectricalTariff::aTemperatureFallIsRefused_data() {
    QTest::addColumn<QString>("entered");
    QTest::newRow("a fall") << QStringLiteral("-5");
    QTest::newRow("no rise") << QStringLiteral("0");
}

// The energy is worked out for a rise in temperature; a fall is refused in words, not worked
// into a negative energy shown without its sign.
void TestElectricalTariff::aTemperatureFallIsRefused() {
    // Field 1 is the temperature rise, 100°C by default. A rise of 0 is refused along with a fall,
    // so the limit is strictly above 0.
    QFETCH(QString, entered);
    Fixture fixture;
    ElectricalTariff& window = fixture.openPosition(TankPosition);
    const QString heated = printedLine(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("must be greater than 0"));
    QVERIFY(vb::test::enterValue(window, 1, entered));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(printedLine(*window.Calcbox), heated);
}

void TestElectricalTariff::theScaleStaysOne() {
    Fixture fixture;
    ElectricalTariff& window = fixture.openPosition(TankPosition);
    QCOMPARE(YScale, 1.0f);
    // A change of width makes the window lay itself out again, and the pending events must run
    // before the scale is read so that the resize has been dealt with.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(YScale, 1.0f);
}

void TestElectricalTariff::screenshots() {
    Fixture fixture;
    // k is the sub-topic's number and also goes into the file name, so reordering the positions
    // would rename the pictures.
    for (int k = 0; k < 4; ++k) {
        ElectricalTariff& window = fixture.openPosition(ChargePosition + k);
        const QString name = QStringLiteral("electrical_tariff_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        if (k != 2) // the meter has no calculations
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// These tests open windows, so they use the test support's own main rather than Qt Test's one
// without an application.
KORVANE_TEST_MAIN(TestElectricalTariff)
#include "tst_electrical_tariff.moc"
