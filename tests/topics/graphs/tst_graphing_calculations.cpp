// The graphing sums: the tangent's tips, changes and gradient at each quarter, its angle
// wrapped by the arrows, the chord's angle with its upright and empty cases, the speed between
// two clock times, the intersection of two lines, and the quadratic tables' columns.
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/values/number_text.h"
#include "topics/graphs/graphing_calculations.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// About the height of the graphing window's picture, in its own units.
constexpr float PictureHeight = 400;

} // namespace

class TestGraphingCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { FullPrecision = 0; }
    void tangent_data();
    void tangent();
    void aTangentNearAnEdgeSlidesOntoThePicture_data();
    void aTangentNearAnEdgeSlidesOntoThePicture();
    void wrappedAngle();
    void chordAngle();
    void journey_data();
    void journey();
    void clockTimes_data();
    void clockTimes();
    void intersection_data();
    void intersection();
    void quadraticColumns();
    void roundedTerms_data();
    void roundedTerms();
};

void TestGraphingCalculations::tangent_data() {
    QTest::addColumn<float>("degrees");
    QTest::addColumn<QList<int>>("tips");   // x1, y1, x2, y2
    QTest::addColumn<QStringList>("texts"); // horizontal, vertical, gradient

    QTest::newRow("56°") << 56.0f << QList<int>{402, 158, 344, 242}
                         << QStringList{"4.83", "7", "+1.45"};
    // 347.5 and 398.5 round to the even neighbours.
    QTest::newRow("120°") << 120.0f << QList<int>{348, 156, 398, 244}
                          << QStringList{"4.17", "7.33", "-1.76"};
    QTest::newRow("200°") << 200.0f << QList<int>{325, 217, 421, 183}
                          << QStringList{"8", "2.83", "+0.35"};
    // A level tangent's gradient is 0: zero has no sign.
    QTest::newRow("0°") << 0.0f << QList<int>{424, 200, 322, 200} << QStringList{"8.50", "0", "0"};
    QTest::newRow("upright") << 90.0f << QList<int>{373, 149, 373, 251}
                             << QStringList{"0", "8.50", "undefined"};
    QTest::newRow("330°") << 330.0f << QList<int>{417, 226, 329, 174}
                          << QStringList{"7.33", "4.33", "-0.59"};
}

void TestGraphingCalculations::tangent() {
    QFETCH(float, degrees);
    QFETCH(QList<int>, tips);
    QFETCH(QStringList, texts);
    // The lesson's point (6.5, -3) lies at (373, 200).
    const GraphsTangent t = graphsTangent(6.5f, -3.0f, degrees, PictureHeight);
    QCOMPARE((QList<int>{t.pointX, t.pointY}), (QList<int>{373, 200}));
    QCOMPARE((QList<int>{t.forwardLength, t.backwardLength}), (QList<int>{75, 75}));
    QCOMPARE((QList<int>{t.x1, t.y1, t.x2, t.y2}), tips);
    QCOMPARE((QStringList{t.horizontalText, t.verticalText, t.gradientText}), texts);
}

void TestGraphingCalculations::aTangentNearAnEdgeSlidesOntoThePicture_data() {
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("degrees");
    QTest::newRow("top, 56°") << 12.0f << 56.0f;
    QTest::newRow("top, upright") << 12.0f << 90.0f;
    QTest::newRow("top, 120°") << 12.0f << 120.0f;
    // Past 180 degrees the horizontal arrow lies above the figure.
    QTest::newRow("top, 200°") << 12.0f << 200.0f;
    QTest::newRow("top, 359°") << 12.0f << 359.0f;
    QTest::newRow("top, 0°") << 12.0f << 0.0f;
    QTest::newRow("bottom, 56°") << -12.0f << 56.0f;
    QTest::newRow("bottom, 270°") << -12.0f << 270.0f;
}

// At the grid's top or bottom edge the figure keeps its size, its changes and its gradient but
// slides along its own line onto the picture, still through the point.
void TestGraphingCalculations::aTangentNearAnEdgeSlidesOntoThePicture() {
    QFETCH(float, y);
    QFETCH(float, degrees);
    // The same figure about a point in the middle of the grid.
    const GraphsTangent middle = graphsTangent(0, 0, degrees, PictureHeight);
    const GraphsTangent t = graphsTangent(0, y, degrees, PictureHeight);
    QCOMPARE((QStringList{t.horizontalText, t.verticalText, t.gradientText}),
             (QStringList{middle.horizontalText, middle.verticalText, middle.gradientText}));
    QCOMPARE(t.forwardLength + t.backwardLength, 150);
    // The upright leg, twice the first stroke's height above the strokes' middle, meets the
    // second stroke's end level: the triangle keeps its right angle.
    QCOMPARE(2 * t.middleY - t.y1, static_cast<int>(t.y2));
    QVERIFY(t.forwardLength >= 0 && t.backwardLength >= 0);

    // The strokes and the horizontal arrow past the second one stay on the picture.
    const bool arrowBelow = static_cast<int>(degrees) <= 180;
    const int top = std::min(t.y1, t.y2) - (arrowBelow ? 0 : 16);
    const int bottom = std::max(t.y1, t.y2) + (arrowBelow ? 16 : 0);
    QVERIFY2(top >= 0 && bottom <= PictureHeight,
             qPrintable(QStringLiteral("%1 to %2").arg(top).arg(bottom)));
    // So does the drawn tangent, both ways from the point.
    const double sine = std::sin(degrees * M_PI / 180);
    for (const double end : {t.pointY - t.forwardLength * sine, t.pointY + t.backwardLength * sine})
        QVERIFY2(end >= 0 && end <= PictureHeight, qPrintable(QString::number(end)));
}

void TestGraphingCalculations::wrappedAngle() {
    QCOMPARE(graphsWrappedTangentAngle(366), 0.0f);
    QCOMPARE(graphsWrappedTangentAngle(-1), 360.0f);
    QCOMPARE(graphsWrappedTangentAngle(360), 360.0f);
    QCOMPARE(graphsWrappedTangentAngle(156), 156.0f);
}

void TestGraphingCalculations::chordAngle() {
    QCOMPARE(FormatAngle(*graphsChordAngle(5, -5, 7.7f, -1)), QStringLiteral("55.98°"));
    QCOMPARE(FormatAngle(*graphsChordAngle(7.7f, -1, 5, -5)), QStringLiteral("55.98°"));
    QCOMPARE(*graphsChordAngle(1, 2, 6, 2), 0.0f);
    // Upright: 90°, never the angle of a chord drawn before; equal points: no angle.
    QCOMPARE(*graphsChordAngle(5, -5, 5, -1), 90.0f);
    QVERIFY(!graphsChordAngle(3, 3, 3, 3).has_value());
}

void TestGraphingCalculations::journey_data() {
    QTest::addColumn<QList<float>>("points"); // start time, end time, start miles, end miles
    QTest::addColumn<QStringList>("texts");   // hours, miles, speed

    QTest::newRow("defaults") << QList<float>{1300, 1400, 125, 163} << QStringList{"1", "38", "38"};
    QTest::newRow("whole day") << QList<float>{900, 1700, 0, 240} << QStringList{"8", "240", "30"};
    // Clock times: 1330 to 1500 is an hour and a half.
    QTest::newRow("half hours") << QList<float>{1330, 1500, 100, 150}
                                << QStringList{"1.50", "50", "33.33"};
    QTest::newRow("backwards") << QList<float>{1500, 1100, 150, 30}
                               << QStringList{"4", "120", "30"};
    QTest::newRow("no time") << QList<float>{1000, 1000, 50, 80}
                             << QStringList{"0", "30", "undefined"};
}

void TestGraphingCalculations::journey() {
    QFETCH(QList<float>, points);
    QFETCH(QStringList, texts);
    const GraphsJourney j = graphsJourney(points[0], points[1], points[2], points[3]);
    QCOMPARE((QStringList{j.hoursText, j.milesText, j.speedText}), texts);
}

void TestGraphingCalculations::clockTimes_data() {
    QTest::addColumn<float>("time");
    QTest::addColumn<bool>("clock");
    QTest::addColumn<float>("x");
    QTest::newRow("start of the day") << 900.0f << true << 51.0f;
    QTest::newRow("half past one") << 1330.0f << true << 321.0f;
    QTest::newRow("1359") << 1359.0f << true << 350.0f;
    QTest::newRow("end of the day") << 1700.0f << true << 531.0f;
    QTest::newRow("99 minutes") << 1399.0f << false << 0.0f;
    QTest::newRow("60 minutes") << 1260.0f << false << 0.0f;
    QTest::newRow("half a minute short of 60") << 1259.5f << true << 290.5f;
}

void TestGraphingCalculations::clockTimes() {
    QFETCH(float, time);
    QFETCH(bool, clock);
    QFETCH(float, x);
    QCOMPARE(graphsIsClockTime(time), clock);
    if (clock)
        QCOMPARE(graphsClockTimeX(time), x);
}

void TestGraphingCalculations::intersection_data() {
    QTest::addColumn<float>("m");
    QTest::addColumn<float>("c");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");

    QTest::newRow("defaults") << 0.45f << -4.0f << "2.76"
                              << "-2.76";
    QTest::newRow("m 1, c 2") << 1.0f << 2.0f << "-1.00"
                              << "1.00";
    QTest::newRow("m 3, c -8") << 3.0f << -8.0f << "2.00"
                               << "-2.00";
    QTest::newRow("parallel") << -1.0f << 2.0f << "undefined"
                              << "undefined";
    QTest::newRow("the same line") << -1.0f << 0.0f << "undefined"
                                   << "undefined";
}

void TestGraphingCalculations::intersection() {
    QFETCH(float, m);
    QFETCH(float, c);
    QFETCH(QString, x);
    QFETCH(QString, y);
    const GraphsIntersection point = graphsIntersection(m, c);
    QCOMPARE(point.xText, x);
    QCOMPARE(point.yText, y);
}

void TestGraphingCalculations::quadraticColumns() {
    const QList<float> tens = graphsQuadraticColumns(100);
    QCOMPARE(tens.size(), 13);
    QCOMPARE(tens.first(), 10.0f);
    QStringList wide;
    for (const float v : graphsQuadraticColumns(21))
        wide.append(graphsRoundedTerm(vb::asShown(v)));
    // 2.1 added up: 10.5 rounds up, as by hand.
    QCOMPARE(wide, (QStringList{"2", "4", "6", "8", "11", "13", "15", "17", "19", "21", "23", "25",
                                "27"}));
    QCOMPARE(graphsQuadraticColumns(20).first(), 1.0f);
}

void TestGraphingCalculations::roundedTerms_data() {
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("text");
    // The single-precision 5.6 times 10² lies just below 560: it rounds to it, not down.
    QTest::newRow("5.6 × 10² as worked") << 100.0 * 5.6f << "560";
    QTest::newRow("5.6 × 130²") << 16900.0 * 5.6f << "94640";
    QTest::newRow("-1 × 2.1²") << -4.41 << "(-4)";
    QTest::newRow("a half rounds away from zero") << 10.5 << "11";
    QTest::newRow("a negative half too") << -10.5 << "(-11)";
    QTest::newRow("just below a half") << 2.4999 << "2";
    QTest::newRow("a small negative rounds to 0, unsigned") << -0.4 << "0";
    QTest::newRow("beyond a Single") << 1e40 << "1E+40";
}

void TestGraphingCalculations::roundedTerms() {
    QFETCH(double, term);
    QFETCH(QString, text);
    QCOMPARE(graphsRoundedTerm(term), text);
}

QTEST_APPLESS_MAIN(TestGraphingCalculations)
#include "tst_graphing_calculations.moc"
