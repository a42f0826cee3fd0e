// Where a label may stand clear of a picture: the row ClearTextRow finds keeps off every stroke
// the picture shows (lines, the sides of boxes, the outlines of circles and arcs), not only
// its lines, and off the picture's texts and edges.
#include "common/drawing/sketch.h"
#include "common/drawing/text_placement.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>
#include <functional>
#include <numbers>
#include <optional>

using namespace drawing_test;

using Drawing = std::function<void()>;

class TestTextPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clearTextRow_data();
    void clearTextRow();
    void inkNearShownText_data();
    void inkNearShownText();
};

void TestTextPlacement::clearTextRow_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<int>("row"); // the first row the label may stand on; -1 for none
    constexpr float Quarter = std::numbers::pi_v<float> / 2;
    // The label "label" is tried at x 100 on rows 100, 120, 140 and 160.

    QTest::newRow("nothing drawn") << Drawing([] {}) << 100;
    QTest::newRow("a line through the first row")
        << Drawing([] { draw::line(0, 80, 108, -1, 200, 108, Black); }) << 120;
    QTest::newRow("a box's side through the first row")
        << Drawing([] { draw::line(0, 110, 90, -1, 300, 106, Grey, QStringLiteral("B")); }) << 120;
    QTest::newRow("a filled box's side through the first two rows")
        << Drawing([] { draw::line(0, 50, 90, -1, 115, 135, Grey, QStringLiteral("BF")); }) << 140;
    QTest::newRow("a box holding every row")
        << Drawing([] { draw::line(0, 50, 50, -1, 400, 250, Grey, QStringLiteral("B")); }) << 100;
    QTest::newRow("a circle's outline through the first row")
        << Drawing([] { draw::circle(0, 115, 60, 48, Red); }) << 120;
    QTest::newRow("an arc through the first row")
        << Drawing([=] { draw::circle(0, 115, 60, 48, Blue, Quarter * 3, Quarter * 3.9f); }) << 120;
    QTest::newRow("an arc turned away from the rows")
        << Drawing([=] { draw::circle(0, 115, 60, 48, Blue, 0.01f, Quarter); }) << 100;
    QTest::newRow("a text on the first row")
        << Drawing([] { draw::text(100, 100, QStringLiteral("taken"), plainText(Black)); }) << 120;
    QTest::newRow("strokes through every row")
        << Drawing([] { draw::line(0, 110, 90, -1, 110, 190, Black); }) << -1;
}

void TestTextPlacement::clearTextRow() {
    QFETCH(Drawing, drawing);
    QFETCH(int, row);
    DrawingFixture fixture;
    drawing();
    const std::optional<std::int16_t> found =
        ClearTextRow(100, 100, QStringLiteral("label"), 8, 0, 20, 4, 2);
    QCOMPARE(found.value_or(-1), row);
}

void TestTextPlacement::inkNearShownText_data() {
    QTest::addColumn<double>("right"); // units right of the shown text's ink, 0 over it
    QTest::addColumn<double>("down");  // likewise below it
    QTest::addColumn<bool>("near");
    QTest::newRow("over it") << 0.0 << 0.0 << true;
    QTest::newRow("1 unit under its glyphs") << 0.0 << 1.0 << true;
    QTest::newRow("3 units under its glyphs") << 0.0 << 3.0 << false;
    QTest::newRow("1 unit right of its glyphs") << 1.0 << 0.0 << true;
    QTest::newRow("3 units right of its glyphs") << 3.0 << 0.0 << false;
}

// Glyphs are measured by their ink, not by their line's box, which reaches further down.
void TestTextPlacement::inkNearShownText() {
    QFETCH(double, right);
    QFETCH(double, down);
    QFETCH(bool, near);
    DrawingFixture fixture;
    const QString shown = QStringLiteral("0°");
    draw::text(100, 100, shown, plainText(Black));
    const QRectF ink = TextInkBox(100, 100, shown, 8, false, 0);
    const QPointF shift(right > 0 ? ink.width() + right : 0, down > 0 ? ink.height() + down : 0);
    QCOMPARE(InkNearShownText(ink.translated(shift), 2), near);
}

KORVANE_TEST_MAIN(TestTextPlacement)
#include "tst_text_placement.moc"
