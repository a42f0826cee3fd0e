// Degree trigonometry: exact values at the exact angles, double precision between them, and
// the tangent undefined at the odd multiples of 90°.
#include "platform/values/degree_trigonometry.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

// Qt Test pairs each table function ending in _data with the test of the same name and runs that
// test once for every row. notANumberStaysUndefined() has no table; it covers infinity, NaN and
// ratios outside -1 to 1.
class TestDegreeTrigonometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sineAndCosine_data();
    void sineAndCosine();
    void tangent_data();
    void tangent();
    void inverses_data();
    void inverses();
    void notANumberStaysUndefined();
};

namespace {

// Halving is exact in binary, so this is the double √3 scaled by a half. It serves as the sine of
// 60° and 120° and the cosine of 30°, and negated for 210° and 300°.
const double RootThreeHalves = std::sqrt(3.0) / 2.0;
const double RootHalf = std::sqrt(0.5);

// The expected value where it is not one of the exact ones: the angle's own double sine.
double sineInDouble(double degrees) {
    return std::sin(degrees * std::numbers::pi / 180.0);
}

double cosineInDouble(double degrees) {
    return std::cos(degrees * std::numbers::pi / 180.0);
}

} // namespace

void TestDegreeTrigonometry::sineAndCosine_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("sine");
    QTest::addColumn<double>("cosine");
    QTest::newRow("0°") << 0.0 << 0.0 << 1.0;
    QTest::newRow("30°: sine a half") << 30.0 << 0.5 << RootThreeHalves;
    QTest::newRow("45°") << 45.0 << RootHalf << RootHalf;
    QTest::newRow("60°: cosine a half") << 60.0 << RootThreeHalves << 0.5;
    // The double nearest π/2 has a cosine near 6.1E-17, so a plain conversion to radians would
    // fail here: the row wants 0 itself.
    QTest::newRow("90°: cosine exactly 0") << 90.0 << 1.0 << 0.0;
    QTest::newRow("120°") << 120.0 << RootThreeHalves << -0.5;
    QTest::newRow("180°: sine exactly 0") << 180.0 << 0.0 << -1.0;
    QTest::newRow("210°") << 210.0 << -0.5 << -RootThreeHalves;
    QTest::newRow("225°") << 225.0 << -RootHalf << -RootHalf;
    QTest::newRow("270°") << 270.0 << -1.0 << 0.0;
    QTest::newRow("300°") << 300.0 << -RootThreeHalves << 0.5;
    QTest::newRow("360° is a whole turn") << 360.0 << 0.0 << 1.0;
    QTest::newRow("-90°") << -90.0 << -1.0 << 0.0;
    QTest::newRow("-30°") << -30.0 << -0.5 << RootThreeHalves;
    QTest::newRow("720°") << 720.0 << 0.0 << 1.0;
    QTest::newRow("-540°") << -540.0 << 0.0 << -1.0;
    QTest::newRow("37° in double") << 37.0 << sineInDouble(37.0) << cosineInDouble(37.0);
    // The expected values are worked from 37, not 397: whole turns come off without changing the
    // result, 397 - 360 = 37.
    QTest::newRow("397° is 37° again") << 397.0 << sineInDouble(37.0) << cosineInDouble(37.0);
    QTest::newRow("0.5°") << 0.5 << sineInDouble(0.5) << cosineInDouble(0.5);
    // A Single angle is exact in double: 60 entered as a Single still has cosine 0.5.
    QTest::newRow("a Single 60°") << double(60.0f) << RootThreeHalves << 0.5;
}

void TestDegreeTrigonometry::sineAndCosine() {
    QFETCH(double, degrees);
    QFETCH(double, sine);
    QFETCH(double, cosine);
    // Exact comparison on purpose: the exact angles must give the exact values, bit for bit.
    QCOMPARE(vb::sinDegrees(degrees), sine);
    QCOMPARE(vb::cosDegrees(degrees), cosine);
}

void TestDegreeTrigonometry::tangent_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<double>("tangent");
    const double undefined = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("0°") << 0.0 << true << 0.0;
    QTest::newRow("30°") << 30.0 << true << std::tan(std::numbers::pi / 6);
    QTest::newRow("45°") << 45.0 << true << 1.0;
    QTest::newRow("60° is √3") << 60.0 << true << RootThreeHalves / 0.5;
    QTest::newRow("90° undefined") << 90.0 << false << undefined;
    QTest::newRow("135°") << 135.0 << true << -1.0;
    QTest::newRow("180°") << 180.0 << true << 0.0;
    QTest::newRow("270° undefined") << 270.0 << false << undefined;
    QTest::newRow("-90° undefined") << -90.0 << false << undefined;
    QTest::newRow("450° undefined") << 450.0 << false << undefined;
    QTest::newRow("360°") << 360.0 << true << 0.0;
    QTest::newRow("720°") << 720.0 << true << 0.0;
    // A tenth of a degree short of 90° the tangent is about 573, so any tolerance around the
    // undefined angles must be narrower than 0.1°.
    QTest::newRow("89.9° large but defined")
        << 89.9 << true << std::tan(89.9 * std::numbers::pi / 180.0);
}

void TestDegreeTrigonometry::tangent() {
    QFETCH(double, degrees);
    QFETCH(bool, defined);
    QFETCH(double, tangent);
    QCOMPARE(vb::tangentDefined(degrees), defined);
    // An undefined angle must also yield NaN from tanDegrees, so a caller that skips
    // tangentDefined still gets no number. The return keeps the NaN that fills the column out of
    // the comparison below.
    if (!defined) {
        QVERIFY(std::isnan(vb::tanDegrees(degrees)));
        return;
    }
    QCOMPARE(vb::tanDegrees(degrees), tangent);
}

// One table serves four functions: the first column names the one to call. Only atan2 reads x; the
// other rows put 0 there to fill the column.
void TestDegreeTrigonometry::inverses_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("degrees");
    QTest::newRow("asin 0.5") << "asin" << 0.5 << 0.0 << 30.0;
    QTest::newRow("asin -1") << "asin" << -1.0 << 0.0 << -90.0;
    QTest::newRow("asin of √3/2 is 60") << "asin" << RootThreeHalves << 0.0 << 60.0;
    QTest::newRow("acos 0") << "acos" << 0.0 << 0.0 << 90.0;
    QTest::newRow("acos 0.5") << "acos" << 0.5 << 0.0 << 60.0;
    QTest::newRow("acos -1") << "acos" << -1.0 << 0.0 << 180.0;
    QTest::newRow("atan 1") << "atan" << 1.0 << 0.0 << 45.0;
    QTest::newRow("atan √3 is 60") << "atan" << std::sqrt(3.0) << 0.0 << 60.0;
    QTest::newRow("atan 0.3 in double")
        << "atan" << 0.3 << 0.0 << std::atan(0.3) * 180.0 / std::numbers::pi;
    // The arguments go y first, then x: y = 0 and x = -5 points along the negative x axis, which
    // is 180 and not -180.
    QTest::newRow("atan2 straight back") << "atan2" << 0.0 << -5.0 << 180.0;
    QTest::newRow("atan2 straight down") << "atan2" << -2.0 << 0.0 << -90.0;
    // The quotient -3 / -3 is 1, which alone would give 45; the two signs put the angle in the
    // third quadrant, 45 - 180 = -135.
    QTest::newRow("atan2 equal and opposite") << "atan2" << -3.0 << -3.0 << -135.0;
    QTest::newRow("atan2 of nothing") << "atan2" << 0.0 << 0.0 << 0.0;
    // A tiny angle is no angle of 0: the snap to a whole degree leaves angles near 0 alone.
    QTest::newRow("asin tiny") << "asin" << 1e-32 << 0.0 << 1e-32 * 180.0 / std::numbers::pi;
    QTest::newRow("atan tiny") << "atan" << 1e-15 << 0.0 << 1e-15 * 180.0 / std::numbers::pi;
    // For so small a ratio the arctangent equals the ratio in double: 3.5 / 1E+15 is 3.5E-15,
    // about 2E-13 degrees, which must not become 0.
    QTest::newRow("atan2 far off to one side")
        << "atan2" << 3.5 << 1e15 << 3.5e-15 * 180.0 / std::numbers::pi;
}

void TestDegreeTrigonometry::inverses() {
    QFETCH(QString, function);
    QFETCH(double, y);
    QFETCH(double, x);
    QFETCH(double, degrees);
    double result = 0;
    // The names must match the table's spelling, since whatever is not matched here goes to atan2.
    if (function == "asin")
        result = vb::asinDegrees(y);
    else if (function == "acos")
        result = vb::acosDegrees(y);
    else if (function == "atan")
        result = vb::atanDegrees(y);
    else
        result = vb::atan2Degrees(y, x);
    QCOMPARE(result, degrees);
}

// Infinity has no place on the circle and NaN passes through, so both give NaN; 1.5 and -2 lie
// outside the -1 to 1 that a sine or cosine can take.
void TestDegreeTrigonometry::notANumberStaysUndefined() {
    const double infinity = std::numeric_limits<double>::infinity();
    QVERIFY(std::isnan(vb::sinDegrees(infinity)));
    QVERIFY(std::isnan(vb::cosDegrees(std::numeric_limits<double>::quiet_NaN())));
    QVERIFY(!vb::tangentDefined(infinity));
    QVERIFY(std::isnan(vb::asinDegrees(1.5)));
    QVERIFY(std::isnan(vb::acosDegrees(-2.0)));
}

QTEST_GUILESS_MAIN(TestDegreeTrigonometry)
#include "tst_degree_trigonometry.moc"
