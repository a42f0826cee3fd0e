// Whether a stroke the picture shows runs through a place: lines, box sides and the outlines
// of circles and arcs count; a shape that only holds the place inside it does not.
#include "common/drawing/sketch.h"
#include "common/drawing/stroke_crossing.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>
#include <functional>
#include <numbers>

using namespace drawing_test;

using Drawing = std::function<void()>;

class TestStrokeCrossing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void strokeThroughBox_data();
    void strokeThroughBox();
};

void TestStrokeCrossing::strokeThroughBox_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QRectF>("place");
    QTest::addColumn<bool>("crossed");
    constexpr float Quarter = std::numbers::pi_v<float> / 2;
    const QRectF aroundMiddle(90, 90, 20, 20);

    QTest::newRow("line through") << Drawing([] { draw::line(0, 0, 100, -1, 300, 100, Black); })
                                  << aroundMiddle << true;
    QTest::newRow("line beside") << Drawing([] { draw::line(0, 0, 115, -1, 300, 115, Black); })
                                 << aroundMiddle << false;
    QTest::newRow("box side through")
        << Drawing([] { draw::line(0, 100, 20, -1, 200, 180, Grey, QStringLiteral("B")); })
        << aroundMiddle << true;
    QTest::newRow("filled box side through")
        << Drawing([] { draw::line(0, 100, 20, -1, 200, 180, Grey, QStringLiteral("BF")); })
        << aroundMiddle << true;
    QTest::newRow("box holding the place")
        << Drawing([] { draw::line(0, 50, 20, -1, 200, 180, Grey, QStringLiteral("B")); })
        << aroundMiddle << false;
    QTest::newRow("circle outline through")
        << Drawing([] { draw::circle(0, 150, 100, 50, Red); }) << aroundMiddle << true;
    QTest::newRow("circle holding the place")
        << Drawing([] { draw::circle(0, 100, 100, 50, Red); }) << aroundMiddle << false;
    QTest::newRow("circle beside")
        << Drawing([] { draw::circle(0, 200, 100, 50, Red); }) << aroundMiddle << false;
    // A quarter arc from 0 to 90 degrees about (100, 150): its top at (100, 100) runs through
    // the place, the rest of its circle, never drawn, would too at (50, 150).
    QTest::newRow("arc through") << Drawing([=] {
        draw::circle(0, 100, 150, 50, Blue, 0.01f, Quarter);
    }) << aroundMiddle << true;
    QTest::newRow("arc away from the place")
        << Drawing([=] { draw::circle(0, 100, 150, 50, Blue, 0.01f, Quarter); })
        << QRectF(40, 140, 20, 20) << false;
    QTest::newRow("nothing drawn") << Drawing([] {}) << aroundMiddle << false;
    // At the place's edges: a stroke that reaches in by a unit crosses it, one that ends on
    // an edge or grazes it does not.
    QTest::newRow("line ending inside the left edge")
        << Drawing([] { draw::line(0, 0, 100, -1, 91, 100, Black); }) << aroundMiddle << true;
    QTest::newRow("line ending on the left edge")
        << Drawing([] { draw::line(0, 0, 100, -1, 90, 100, Black); }) << aroundMiddle << false;
    QTest::newRow("circle reaching inside the top edge")
        << Drawing([] { draw::circle(0, 100, 41, 50, Red); }) << aroundMiddle << true;
    QTest::newRow("circle grazing the top edge")
        << Drawing([] { draw::circle(0, 100, 40, 50, Red); }) << aroundMiddle << false;
    QTest::newRow("large circle reaching inside the top edge")
        << Drawing([] { draw::circle(0, 100, -9909, 10000, Red); }) << aroundMiddle << true;
    QTest::newRow("large circle short of the top edge")
        << Drawing([] { draw::circle(0, 100, -9912, 10000, Red); }) << aroundMiddle << false;
    QTest::newRow("pie's radius through, its arc away")
        << Drawing([=] { draw::circle(0, 100, 150, 50, Blue, -Quarter, -2 * Quarter); })
        << QRectF(90, 120, 20, 10) << true;
}

void TestStrokeCrossing::strokeThroughBox() {
    QFETCH(Drawing, drawing);
    QFETCH(QRectF, place);
    QFETCH(bool, crossed);
    DrawingFixture fixture;
    drawing();
    QCOMPARE(StrokeThroughBox(place), crossed);
}

KORVANE_TEST_MAIN(TestStrokeCrossing)
#include "tst_stroke_crossing.moc"
