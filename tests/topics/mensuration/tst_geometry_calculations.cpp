// The stepping of the constructions (clicks, wraps and captions) and the compass chord that
// copies an angle.
#include "topics/mensuration/geometry_calculations.h"

#include <QTest>
#include <cmath>

// Checks the stepping of a construction and the chord and direction used to copy an angle, with
// tables of inputs and expected results. Qt Test calls the slot ending in _data first, then runs
// its namesake once per row, where QFETCH reads the columns by name and type. Each row builds its
// own progress value, so rows share no state and their order does not matter.
class TestGeometryCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void clicksStepThroughAndWrap_data();
    void clicksStepThroughAndWrap();
    void stepsShown_data();
    void stepsShown();
    void chordAndDirection_data();
    void chordAndDirection();
};

void TestGeometryCalculations::clicksStepThroughAndWrap_data() {
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("caption");

    // Before any click the construction is complete, and the next click shows step 1.
    QTest::newRow("complete") << 3 << 0 << 0 << "Step 1.";
    QTest::newRow("first click: step 0 alone") << 3 << 1 << 0 << "Step 2.";
    QTest::newRow("second click") << 3 << 2 << 1 << "Step 3.";
    // The caption names the step the next click will show, so on the last step it already reads as
    // step 1.
    QTest::newRow("last step") << 3 << 3 << 2 << "Step 1.";
    QTest::newRow("fourth click wraps") << 3 << 4 << 0 << "Step 2.";
    QTest::newRow("two steps, wrap") << 2 << 3 << 0 << "Step 2.";
    QTest::newRow("two steps, last") << 2 << 4 << 1 << "Step 1.";
    QTest::newRow("eight steps, seventh click") << 8 << 7 << 6 << "Step 8.";
    QTest::newRow("eight steps, last") << 8 << 8 << 7 << "Step 1.";
    // After the first click the step is (clicks - 1) mod stepCount: 16 mod 8 = 0, and the
    // caption's number is 17 mod 8 + 1 = 2.
    QTest::newRow("eight steps, around twice") << 8 << 17 << 0 << "Step 2.";
}

void TestGeometryCalculations::clicksStepThroughAndWrap() {
    QFETCH(int, stepCount);
    QFETCH(int, clicks);
    QFETCH(int, step);
    QFETCH(QString, caption);

    // The "complete" row makes no clicks, so it pins the default state: not stepping, step 0.
    ConstructionProgress progress;
    for (int k = 0; k < clicks; ++k)
        progress = advanceConstruction(progress, stepCount);
    QCOMPARE(progress.stepping, clicks > 0);
    // QCOMPARE needs both sides of one type, and the braces widen the step to int without allowing
    // a narrowing conversion.
    QCOMPARE(int{progress.step}, step);
    QCOMPARE(nextStepCaption(progress, stepCount), caption);
}

void TestGeometryCalculations::stepsShown_data() {
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("shown");

    // Step 7 shows although the stored step is 0, because the step counts only while stepping.
    QTest::newRow("complete shows the last step") << false << 0 << 7 << true;
    QTest::newRow("step 0 shows step 0") << true << 0 << 0 << true;
    QTest::newRow("step 0 hides step 1") << true << 0 << 1 << false;
    QTest::newRow("step 2 shows step 2") << true << 2 << 2 << true;
    QTest::newRow("step 2 hides step 3") << true << 2 << 3 << false;
}

void TestGeometryCalculations::stepsShown() {
    QFETCH(bool, stepping);
    QFETCH(int, step);
    QFETCH(int, k);
    QFETCH(bool, shown);

    // The cast is needed because braces reject narrowing a run-time int.
    const ConstructionProgress progress{static_cast<std::int16_t>(step), stepping};
    QCOMPARE(constructionStepShown(progress, k), shown);
}

void TestGeometryCalculations::chordAndDirection_data() {
    QTest::addColumn<float>("degrees");
    QTest::addColumn<float>("radius");
    QTest::addColumn<int>("wholeChord");
    QTest::addColumn<int>("direction");

    QTest::newRow("default copy, 50") << 50.0f << 75.0f << 63 << 115;
    // The direction is 90 + degrees / 2, with halves going to the even number: 115.5 gives 116,
    // and so does 116.5 in the next row.
    QTest::newRow("odd angle 51: 115.5 to even") << 51.0f << 75.0f << 65 << 116;
    QTest::newRow("odd angle 53: 116.5 to even") << 53.0f << 75.0f << 67 << 116;
    QTest::newRow("60: the chord is the radius") << 60.0f << 150.0f << 150 << 120;
    QTest::newRow("90") << 90.0f << 75.0f << 106 << 135;
}

void TestGeometryCalculations::chordAndDirection() {
    QFETCH(float, degrees);
    QFETCH(float, radius);
    QFETCH(int, wholeChord);
    QFETCH(int, direction);

    // The chord is 2 × radius × sin(degrees / 2), so 50° at radius 75 gives 63.39, compared as 63.
    QCOMPARE(static_cast<int>(std::lround(compassChord(radius, degrees))), wholeChord);
    QCOMPARE(int{chordDirection(degrees)}, direction);
}

QTEST_GUILESS_MAIN(TestGeometryCalculations)
#include "tst_geometry_calculations.moc"
