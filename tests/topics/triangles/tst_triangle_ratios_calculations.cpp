// The right-angled triangle arithmetic: the angle from two sides (with no adjacent side),
// the third side, the tangents' distance and the Pythagoras lesson's worked lines.
#include "tools/probe/worked_line_check.h"
#include "topics/triangles/triangle_ratios_calculations.h"

#include <QTest>
#include <optional>

class TestTriangleRatiosCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratioAngle_data();
    void ratioAngle();
    void thirdSide();
    void tangentDistance_data();
    void tangentDistance();
    void pythagorasLines_data();
    void pythagorasLines();
    void thirdAngleLine();
};

void TestTriangleRatiosCalculations::ratioAngle_data() {
    QTest::addColumn<float>("opposite");
    QTest::addColumn<float>("adjacent");
    QTest::addColumn<bool>("hasAngle");
    QTest::addColumn<float>("degrees");
    QTest::newRow("3-4-5") << 3.0f << 4.0f << true << 36.8699f;
    QTest::newRow("isosceles") << 2.0f << 2.0f << true << 45.0f;
    QTest::newRow("flat") << 0.0f << 4.0f << true << 0.0f;
    QTest::newRow("upright") << 3.0f << 0.0f << true << 90.0f;
    QTest::newRow("no sides") << 0.0f << 0.0f << false << 0.0f;
}

void TestTriangleRatiosCalculations::ratioAngle() {
    QFETCH(float, opposite);
    QFETCH(float, adjacent);
    QFETCH(bool, hasAngle);
    QFETCH(float, degrees);
    const std::optional<float> angle = triangleRatioAngle(opposite, adjacent);
    QCOMPARE(angle.has_value(), hasAngle);
    if (hasAngle)
        QVERIFY2(qAbs(*angle - degrees) < 1e-3f, qPrintable(QString::number(*angle)));
}

void TestTriangleRatiosCalculations::thirdSide() {
    QCOMPARE(triangleHypotenuse(3, 4), 5.0f);
    QCOMPARE(triangleShortSide(5, 3), 4.0f);
    QCOMPARE(triangleShortSide(5, 5), 0.0f);
    // A short side longer than the hypotenuse has no triangle rather than a root of a
    // negative number.
    QCOMPARE(triangleShortSide(2, 3), 0.0f);
    // Sides whose squares lie beyond a Single.
    QCOMPARE(triangleHypotenuse(3E+20f, 4E+20f), 5E+20f);
    QCOMPARE(triangleShortSide(5E+20f, 3E+20f), 4E+20f);
    QCOMPARE(triangleHypotenuse(3E-25f, 4E-25f), 5E-25f);
    QVERIFY(qAbs(triangleSine(90) - 1.0) < 1e-7);
    QVERIFY(qAbs(triangleCosine(60) - 0.5) < 1e-7);
    QVERIFY(qAbs(triangleTangent(60) - 1.7320508) < 1e-6);
}

void TestTriangleRatiosCalculations::tangentDistance_data() {
    QTest::addColumn<float>("radius");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("distance");
    QTest::newRow("defaults") << 80.0f << 60.0f << 160.0f;
    QTest::newRow("on the circle") << 80.0f << 0.0f << 80.0f;
    QTest::newRow("widest") << 100.0f << 75.0f << 386.37f;
    QTest::newRow("example") << 100.0f << 45.0f << 141.42f;
}

void TestTriangleRatiosCalculations::tangentDistance() {
    QFETCH(float, radius);
    QFETCH(float, angle);
    QFETCH(float, distance);
    QVERIFY(qAbs(triangleTangentDistance(radius, angle) - distance) < 0.01f);
}

void TestTriangleRatiosCalculations::pythagorasLines_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<QStringList>("squares");
    QTest::addColumn<QStringList>("roots"); // each root's term and the side it gives
    QTest::newRow("defaults") << 3.0f << 4.0f
                              << QStringList{QStringLiteral("a² = 5² - 4² = 9"),
                                             QStringLiteral("b² = 5² - 3² = 16"),
                                             QStringLiteral("c² = 3² + 4² = 25")}
                              << QStringList{QStringLiteral("5² - 4² = 3"),
                                             QStringLiteral("5² - 3² = 4"),
                                             QStringLiteral("3² + 4² = 5")};
    // c carries the figures that give a and b back (2.88² - 2.60² is 1.53, not 1.56).
    QTest::newRow("example") << 1.25f << 2.6f
                             << QStringList{QStringLiteral("a² = 2.885² - 2.60² = 1.56"),
                                            QStringLiteral("b² = 2.885² - 1.25² = 6.76"),
                                            QStringLiteral("c² = 1.25² + 2.60² = 8.32")}
                             << QStringList{QStringLiteral("2.885² - 2.60² = 1.25"),
                                            QStringLiteral("2.885² - 1.25² = 2.60"),
                                            QStringLiteral("1.25² + 2.60² = 2.88")};
    // An entry prints as typed (2.436, not 2.44), and the squares are its own.
    QTest::newRow("three decimals") << 2.436f << 4.0f
                                    << QStringList{QStringLiteral("a² = 4.6834² - 4² = 5.93"),
                                                   QStringLiteral("b² = 4.6834² - 2.436² = 16"),
                                                   QStringLiteral("c² = 2.436² + 4² = 21.93")}
                                    << QStringList{QStringLiteral("4.6834² - 4² = 2.436"),
                                                   QStringLiteral("4.6834² - 2.436² = 4"),
                                                   QStringLiteral("2.436² + 4² = 4.68")};
    // Squares beyond a Single are worked in double.
    QTest::newRow("huge sides") << 3E+20f << 4E+20f
                                << QStringList{QStringLiteral("a² = 5E+20² - 4E+20² = 9E+40"),
                                               QStringLiteral("b² = 5E+20² - 3E+20² = 1.6E+41"),
                                               QStringLiteral("c² = 3E+20² + 4E+20² = 2.5E+41")}
                                << QStringList{QStringLiteral("5E+20² - 4E+20² = 3E+20"),
                                               QStringLiteral("5E+20² - 3E+20² = 4E+20"),
                                               QStringLiteral("3E+20² + 4E+20² = 5E+20")};
    // A side so small beside the other that c to the seven figures it is held with equals
    // the other: c² - b² would work out to 0, so that line is given in letters.
    QTest::newRow("a tiny opposite")
        << 1E-30f << 4.0f
        << QStringList{QStringLiteral("a² = c² - b² = 1E-60 (c to seven figures cannot show it)"),
                       QStringLiteral("b² = 4² - 1E-30² = 16"),
                       QStringLiteral("c² = 1E-30² + 4² = 16")}
        << QStringList{QStringLiteral("c² - b² = 1E-30"), QStringLiteral("4² - 1E-30² = 4"),
                       QStringLiteral("1E-30² + 4² = 4")};
    QTest::newRow("a huge opposite")
        << 1E+30f << 4.0f
        << QStringList{QStringLiteral("a² = 1E+30² - 4² = 1E+60"),
                       QStringLiteral("b² = c² - a² = 16 (c to seven figures cannot show it)"),
                       QStringLiteral("c² = 1E+30² + 4² = 1E+60")}
        << QStringList{QStringLiteral("1E+30² - 4² = 1E+30"), QStringLiteral("c² - a² = 4"),
                       QStringLiteral("1E+30² + 4² = 1E+30")};
}

// The lines as printed, and each step worked from its printed numbers: the check a learner
// makes with a calculator.
void TestTriangleRatiosCalculations::pythagorasLines() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(QStringList, squares);
    QFETCH(QStringList, roots);
    const TrianglePythagorasLines lines = trianglePythagorasLines(a, b);
    QCOMPARE(lines.squares, squares);
    QStringList printedRoots;
    for (int i = 0; i < lines.rootTerms.size(); ++i)
        printedRoots << lines.rootTerms[i] + QStringLiteral(" = ") + lines.rootResults[i];
    QCOMPARE(printedRoots, roots);
    QStringList worked = lines.squares;
    const QString names[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int i = 0; i < lines.rootTerms.size(); ++i)
        worked << names[i] + QStringLiteral(" = √{") + lines.rootTerms[i] + QStringLiteral("} = ") +
                      lines.rootResults[i];
    for (const QString& line : worked) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
        QVERIFY2(check.problems.isEmpty(), qPrintable(line));
    }
}

void TestTriangleRatiosCalculations::thirdAngleLine() {
    QCOMPARE(triangleThirdAngleLine(36.869896f),
             QStringLiteral("Third angle = 180 - (36.87 + 90) = 53.13"));
    QCOMPARE(triangleThirdAngleLine(90), QStringLiteral("Third angle = 180 - (90 + 90) = 0"));
    // Worked from the angle as printed: 180 - (89.99 + 90) is 0.01, not the 0.006 of 89.994.
    QCOMPARE(triangleThirdAngleLine(89.994f),
             QStringLiteral("Third angle = 180 - (89.99 + 90) = 0.01"));
}

QTEST_GUILESS_MAIN(TestTriangleRatiosCalculations)
#include "tst_triangle_ratios_calculations.moc"
