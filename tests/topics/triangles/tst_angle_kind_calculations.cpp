// The names the circle lessons give their angles: every kind at and beside its boundaries,
// in the circumference and subtended lines.
#include "topics/triangles/angle_kind_calculations.h"
#include "topics/triangles/circle_angles_calculations.h"

#include <QTest>

// Checks the wording for an angle in degrees: Qt Test calls kinds() once per row added by
// kinds_data(), comparing the bare name and then the two sentences built around it.
class TestAngleKindCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data();
    void kinds();
};

// Column names and types must match the QFETCH calls in kinds(). Names carry their own article
// where needed, so 90 yields "Circumference angle is a right angle."
void TestAngleKindCalculations::kinds_data() {
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QString>("kind");
    QTest::newRow("0 is no angle, not acute") << 0.0f << "zero";
    QTest::newRow("a tenth is acute") << 0.1f << "acute";
    QTest::newRow("89.9 is acute") << 89.9f << "acute";
    QTest::newRow("90 is a right angle") << 90.0f << "a right angle";
    QTest::newRow("90.5 is obtuse") << 90.5f << "obtuse";
    QTest::newRow("179.5 is obtuse") << 179.5f << "obtuse";
    QTest::newRow("180 is a straight angle") << 180.0f << "a straight angle";
    QTest::newRow("180.5 is reflex") << 180.5f << "reflex";
    QTest::newRow("359 is reflex") << 359.0f << "reflex";
    QTest::newRow("360 is a full turn") << 360.0f << "a full turn";
}

// A failed QCOMPARE returns at once, so a wrong name ends that row before its sentences are
// compared.
void TestAngleKindCalculations::kinds() {
    QFETCH(float, degrees);
    QFETCH(QString, kind);
    QCOMPARE(angleKindName(angleKindOf(degrees)), kind);
    QCOMPARE(circleCircumferenceKind(degrees), "Circumference angle is " + kind + ".");
    QCOMPARE(circleSubtendedKind(degrees), "Subtended angle is " + kind + ".");
}

QTEST_GUILESS_MAIN(TestAngleKindCalculations)
#include "tst_angle_kind_calculations.moc"
