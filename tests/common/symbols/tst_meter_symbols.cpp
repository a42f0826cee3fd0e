// Tests of the voltmeter drawn beside a component: its leads, meter circle and reading placed
// from the anchor, with the usual lead length and with longer leads.
#include "common/symbols/meter_symbols.h"
#include "tests/common/symbols/symbols_fixture.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

using namespace symbols_test;

class TestMeterSymbols : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMeterStandsAtTheEndOfItsLeads_data();
    void theMeterStandsAtTheEndOfItsLeads();
};

void TestMeterSymbols::theMeterStandsAtTheEndOfItsLeads_data() {
    QTest::addColumn<int>("leadLength");
    QTest::addColumn<int>("meterX");
    QTest::newRow("usual leads") << 0 << 168;
    QTest::newRow("longer leads") << 95 << 195;
}

void TestMeterSymbols::theMeterStandsAtTheEndOfItsLeads() {
    QFETCH(int, leadLength);
    QFETCH(int, meterX);
    DrawingFixture fixture;
    SideVoltmeterShape shape;
    if (leadLength != 0)
        shape.leadLength = static_cast<std::int16_t>(leadLength);
    DrawSideVoltmeter(100, 100, 9, QStringLiteral("5V"), shape);
    const vb::PictureBox& picture = fixture.picture();

    // The meter is the one circle of the meter's radius (the arrowheads draw small ones).
    QList<QPointF> meters;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        if (circle.radius == shape.radius)
            meters << circle.centre;
    }
    QCOMPARE(meters, QList<QPointF>({QPointF(meterX, 136)}));
    // Both leads run from the arrowheads at the anchor to under the meter's centre.
    int leads = 0;
    for (const vb::LineShape& line : picture.drawList().lines())
        leads += line.from == QPointF(100, line.from.y()) && line.to.x() == meterX &&
                         line.from.y() == line.to.y()
                     ? 1
                     : 0;
    QCOMPARE(leads, 2);
    for (const vb::TextShape& text : picture.drawList().texts()) {
        if (text.text == QStringLiteral("5V"))
            QVERIFY(std::abs(text.topLeft.x() + text.width / 2 - meterX) <= 1);
    }
}

KORVANE_TEST_MAIN(TestMeterSymbols)
#include "tst_meter_symbols.moc"
