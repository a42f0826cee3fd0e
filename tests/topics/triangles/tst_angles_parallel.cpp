// The angles and parallels window opened through the contents and turned with its slider: the
// slider's range and starting value per sub-topic, set without a redraw of its own, the
// angle names across the whole turn, and the parallel lines' crossings and angles.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/slider.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/triangles/AnglesParallel.h"

#include <QTest>

namespace {

constexpr int AngleNamesPosition = 402; // sub-topic 0; the four others follow

using AnglesParallelFixture = korvane::test::TopicFixture<AnglesParallel>;

// Moves the slider as the user does and lets the redraw happen.
void slideTo(AnglesParallel& window, int value) {
    window.angle.slider().SetValue(value);
    vb::test::runPendingEvents();
}

} // namespace

class TestAnglesParallel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sliderPerSubTopic_data();
    void sliderPerSubTopic();
    void angleNames_data();
    void angleNames();
    void parallelLinesFollowTheSlider();
    void screenshots();
};

void TestAnglesParallel::sliderPerSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("shown");
    QTest::newRow("names") << 0 << 0 << 360 << 45 << QStringLiteral("Angle shown is 45°");
    QTest::newRow("opposite") << 1 << 20 << 75 << 48
                              << QStringLiteral("Opposite angles 'b' = 132°");
    QTest::newRow("alternate") << 2 << 10 << 90 << 50
                               << QStringLiteral("Alternate angles 'a' = 130°");
    QTest::newRow("corresponding")
        << 3 << 10 << 90 << 50 << QStringLiteral("Corresponding angles 'a' = 50°");
    QTest::newRow("supplementary") << 4 << 10 << 90 << 50 << QStringLiteral("Angle 'b' = 50°");
}

void TestAnglesParallel::sliderPerSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, start);
    QFETCH(QString, shown);
    AnglesParallelFixture fixture;
    // Another sub-topic first, its slider moved, so that the set-up must put it back.
    AnglesParallel& window = fixture.openPosition(AngleNamesPosition + (subTopic + 1) % 5);
    slideTo(window, window.angle.slider().Max());
    fixture.openPosition(AngleNamesPosition + subTopic);
    QCOMPARE(window.angle.slider().Min(), minimum);
    QCOMPARE(window.angle.slider().Max(), maximum);
    QCOMPARE(window.angle.slider().Value(), start);
    QCOMPARE(ToolbarMask[AnglesParallel::FormNumber], 3);
    QVERIFY(window.angle.slider().Visible());
    QVERIFY2(printedTexts(*window.Picture1).contains(shown),
             qPrintable(printedLine(*window.Picture1)));
    // One drawing for the set-up: the slider's own change drew nothing extra on top.
    QCOMPARE(printedTexts(*window.Picture1).count(shown), 1);
}

void TestAnglesParallel::angleNames_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("name");
    QTest::newRow("0 is no turn, not acute")
        << 0 << QStringLiteral("A 'zero angle' is no turn at all.");
    QTest::newRow("1") << 1 << QStringLiteral("An 'acute angle' is less than 90°");
    QTest::newRow("89") << 89 << QStringLiteral("An 'acute angle' is less than 90°");
    QTest::newRow("90") << 90 << QStringLiteral("A 'right angle' is equal to 90°");
    QTest::newRow("91") << 91 << QStringLiteral("An 'obtuse angle' is more than 90°");
    QTest::newRow("180") << 180 << QStringLiteral("180° is a straight line.");
    QTest::newRow("181") << 181 << QStringLiteral("A 'reflex angle' is more than 180°");
    QTest::newRow("360") << 360 << QStringLiteral("360° is a full turn, back to 0°.");
}

void TestAnglesParallel::angleNames() {
    QFETCH(int, angle);
    QFETCH(QString, name);
    AnglesParallelFixture fixture;
    AnglesParallel& window = fixture.openPosition(AngleNamesPosition);
    slideTo(window, angle);
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY2(picture.contains(name), qPrintable(picture.join('|')));
    QVERIFY(picture.contains(QStringLiteral("Angle shown is %1°").arg(angle)));
    QCOMPARE(window.angle.name().Caption(), QStringLiteral("Adjust angle between 0° and 360°"));
}

void TestAnglesParallel::parallelLinesFollowTheSlider() {
    AnglesParallelFixture fixture;
    AnglesParallel& window = fixture.openPosition(AngleNamesPosition + 2);
    slideTo(window, 10);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Alternate angles 'a' = 170°")));
    // The parallel lines run from x 50 to 600 through the two crossings, 80 units from the
    // centre along the transversal.
    int found = 0;
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        if (qAbs(line.from.x() - 50) < 1 && qAbs(line.to.x() - 600) < 1 &&
            (qAbs(line.from.y() - 186) < 1 || qAbs(line.from.y() - 214) < 1))
            ++found;
    }
    QCOMPARE(found, 2);
    QCOMPARE(window.angle.name().Caption(), QStringLiteral("Decrease angle 'a' from 170° to 90°"));
}

void TestAnglesParallel::screenshots() {
    AnglesParallelFixture fixture;
    for (int k = 0; k < 5; ++k) {
        AnglesParallel& window = fixture.openPosition(AngleNamesPosition + k);
        QVERIFY(saveScreenshot(window, QStringLiteral("angles_parallel_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestAnglesParallel)
#include "tst_angles_parallel.moc"
