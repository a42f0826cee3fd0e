// Tests of the voltmeter drawn beside a component: its leads, meter circle and reading placed
// from the anchor, with the usual lead length and with longer leads; a long reading inside a
// widened circle.
#include "common/drawing/drawing_target.h"
#include "common/shared_state.h"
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
    void theReadingStaysInsideTheMeter_data();
    void theReadingStaysInsideTheMeter();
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

namespace {

// What one drawing of the voltmeter shows: its meter circle, the ends of the leads' turns
// towards it and the ink of its texts.
struct DrawnMeter {
    vb::CircleShape meter;
    double topTurnEnd = 0;
    double bottomTurnEnd = 0;
    QList<QPair<QString, QRectF>> inks;
};

DrawnMeter drawMeter(float yScale, const QString& reading) {
    DrawingFixture fixture;
    YScale = yScale;
    const SideVoltmeterShape shape;
    DrawSideVoltmeter(100, 100, 9, reading, shape);
    vb::PictureBox& picture = fixture.picture();
    DrawnMeter drawn;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        if (circle.radius >= shape.radius)
            drawn.meter = circle;
    }
    // The turns are the two upright lines under the meter's centre.
    QList<double> turnEnds;
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (line.from.x() == drawn.meter.centre.x() && line.to.x() == line.from.x())
            turnEnds << line.to.y();
    }
    std::sort(turnEnds.begin(), turnEnds.end());
    if (turnEnds.size() == 2) {
        drawn.topTurnEnd = turnEnds.front();
        drawn.bottomTurnEnd = turnEnds.back();
    }
    for (const vb::TextShape& text : picture.drawList().texts())
        drawn.inks << qMakePair(text.text, inkBox(picture, text));
    return drawn;
}

// The farthest and the nearest distance from the centre to a point of the rectangle.
double farthest(const QPointF& centre, const QRectF& box) {
    const double dx =
        std::max(std::abs(box.left() - centre.x()), std::abs(box.right() - centre.x()));
    const double dy =
        std::max(std::abs(box.top() - centre.y()), std::abs(box.bottom() - centre.y()));
    return std::hypot(dx, dy);
}

double nearest(const QPointF& centre, const QRectF& box) {
    const double dx = std::max({box.left() - centre.x(), 0.0, centre.x() - box.right()});
    const double dy = std::max({box.top() - centre.y(), 0.0, centre.y() - box.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

void TestMeterSymbols::theReadingStaysInsideTheMeter_data() {
    QTest::addColumn<float>("yScale");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<bool>("widened");
    QTest::newRow("short reading") << 1.28f << QStringLiteral("3.08V") << false;
    QTest::newRow("millivolts") << 1.28f << QStringLiteral("490.50mV") << true;
    QTest::newRow("millivolts, drawing scale 1") << 1.0f << QStringLiteral("490.50mV") << true;
}

void TestMeterSymbols::theReadingStaysInsideTheMeter() {
    QFETCH(float, yScale);
    QFETCH(QString, reading);
    QFETCH(bool, widened);
    const SideVoltmeterShape shape;
    const DrawnMeter usual = drawMeter(yScale, QStringLiteral("5V"));
    const DrawnMeter drawn = drawMeter(yScale, reading);
    QCOMPARE(drawn.meter.radius > shape.radius, widened);

    const QPointF centre = drawn.meter.centre;
    const double radius = drawn.meter.radius;
    for (const auto& [text, ink] : drawn.inks) {
        if (text == reading)
            QVERIFY2(farthest(centre, ink) <= radius - 2, qPrintable(text));
        else
            QVERIFY2(nearest(centre, ink) > radius, qPrintable(text)); // the + and - signs
    }
    // The leads' turns meet the circle as they meet the usual one.
    const double usualTop = usual.meter.centre.y() - usual.meter.radius;
    const double usualBottom = usual.meter.centre.y() + usual.meter.radius;
    QVERIFY(std::abs((drawn.topTurnEnd - (centre.y() - radius)) - (usual.topTurnEnd - usualTop)) <=
            0.5);
    QVERIFY(std::abs((drawn.bottomTurnEnd - (centre.y() + radius)) -
                     (usual.bottomTurnEnd - usualBottom)) <= 0.5);
}

KORVANE_TEST_MAIN(TestMeterSymbols)
#include "tst_meter_symbols.moc"
