// The optics calculations as tables: the refraction angle, the lamp and filament colours, the
// plane mirror's rays, the block, the apparent depth, the fibre, the prism, the illumination
// and the lens, at their start positions and at the ends of their ranges.
#include "common/format/number_format.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/motion_machines_optics/optics_calculations.h"

#include <QPointF>
#include <QTest>
#include <cmath>

namespace {

// Values are compared as the window shows them: two decimals.
QString shown(float value) {
    // The expected texts show the format a new row has to follow: whole values drop their decimals
    // ("45"), negatives stand in brackets ("(-57.49)"), there is no thousands separator
    // ("200000000"), and a very small value may keep a third decimal, as the 0.028 in the
    // illumination table does. A difference too small to change this text passes unnoticed.
    return FormatValue(value, 0);
}

} // namespace

// Qt Test runs each private slot as a test and pairs a slot with the one of the same name ending
// in _data, calling the test once for each row. The names must therefore stay in step. block() and
// lensWithTheObjectAtTheFocalPoint() have no table and run once.
class TestOpticsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refractionAngle_data();
    void refractionAngle();
    void lampColour_data();
    void lampColour();
    void filamentColour_data();
    void filamentColour();
    void mirror_data();
    void mirror();
    void block();
    void apparentDepth_data();
    void apparentDepth();
    void fibre_data();
    void fibre();
    void prism_data();
    void prism();
    void illumination_data();
    void illumination();
    void lens_data();
    void lens();
    void lensWithTheObjectAtTheFocalPoint();
};

// The angles follow Snell's law, the inverse sine of sin(incidence) / index. For 45 degrees and
// 1.5 that is 0.7071 / 1.5 = 0.4714, which gives 28.13. Index 1 and incidence 0 are the two cases
// where the angle has to come back unchanged.
void TestOpticsCalculations::refractionAngle_data() {
    QTest::addColumn<float>("incidence");
    QTest::addColumn<float>("index");
    QTest::addColumn<QString>("angle");
    QTest::newRow("45 into glass") << 45.0f << 1.5f << "28.13";
    QTest::newRow("45 into water") << 45.0f << 1.3f << "32.95";
    QTest::newRow("index 1 passes straight on") << 45.0f << 1.0f << "45";
    QTest::newRow("along the normal") << 0.0f << 1.5f << "0";
    QTest::newRow("75 into the densest") << 75.0f << 3.0f << "18.78";
}

void TestOpticsCalculations::refractionAngle() {
    QFETCH(float, incidence);
    QFETCH(float, index);
    QFETCH(QString, angle);
    QCOMPARE(shown(opticsRefractionAngle(incidence, index)), angle);
}

// The expected numbers fit 9 plus random * 5 rounded to a whole number, so the results run from 9
// to 14. The two ties pin the rounding: 0.5 goes down to 0 and 4.5 down to 4, where rounding
// halves up would give 10 and 14. 0.1f * 5 is exactly 0.5 only in float arithmetic; in double it
// lies slightly above and would round to 1.
void TestOpticsCalculations::lampColour_data() {
    QTest::addColumn<float>("random");
    QTest::addColumn<int>("colour");
    QTest::newRow("0 is light blue") << 0.0f << 9;
    QTest::newRow("0.1 gives a half, rounded to even") << 0.1f << 9;
    QTest::newRow("just above 0.1") << 0.11f << 10;
    QTest::newRow("0.9 gives 4.5, rounded to even") << 0.9f << 13;
    QTest::newRow("just below 1 is yellow") << 0.9999f << 14;
}

void TestOpticsCalculations::lampColour() {
    QFETCH(float, random);
    QFETCH(int, colour);
    QCOMPARE(opticsLampColour(random), colour);
}

// The rows sit on both sides of the steps at 60, 150 and 240, so a bound moved by one position
// fails. Red grows first, then green, then blue, and a component that has reached 255 stays there
// in the later rows.
void TestOpticsCalculations::filamentColour_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("50 dull red") << 50 << 128 << 0 << 0;
    QTest::newRow("59 dull red") << 59 << 128 << 0 << 0;
    QTest::newRow("60 red") << 60 << 192 << 0 << 0;
    QTest::newRow("119 bright red") << 119 << 255 << 0 << 0;
    QTest::newRow("149 orange") << 149 << 255 << 128 << 0;
    QTest::newRow("150 yellow") << 150 << 255 << 255 << 0;
    QTest::newRow("209 pale yellow") << 209 << 255 << 255 << 128;
    QTest::newRow("239 paler") << 239 << 255 << 255 << 192;
    QTest::newRow("240 white") << 240 << 255 << 255 << 255;
    QTest::newRow("255 white") << 255 << 255 << 255 << 255;
}

void TestOpticsCalculations::filamentColour() {
    QFETCH(int, position);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // without them the commas in the initialiser would split it into further macro arguments.
    QCOMPARE(opticsFilamentColour(position), (OpticsRgb{red, green, blue}));
}

// The distance is slider1 * 0.75. The angles fit arctangents over that distance: 100 / 112.5 gives
// 41.63, and with slider2 at 125 the height grows by a fifth of it, so 125 / 112.5 gives 48.01.
// With slider2 at 0 both heights are 100 and the difference vanishes.
void TestOpticsCalculations::mirror_data() {
    QTest::addColumn<int>("slider1");
    QTest::addColumn<int>("slider2");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("angleI");
    QTest::addColumn<QString>("angleI2");
    QTest::addColumn<QString>("difference");
    QTest::newRow("start") << 150 << 125 << "112.50"
                           << "41.63"
                           << "48.01"
                           << "6.38";
    QTest::newRow("one ray on the other") << 150 << 0 << "112.50"
                                          << "41.63"
                                          << "41.63"
                                          << "0";
    QTest::newRow("nearest") << 50 << 255 << "37.50"
                             << "69.44"
                             << "76.05"
                             << "6.61";
}

void TestOpticsCalculations::mirror() {
    QFETCH(int, slider1);
    QFETCH(int, slider2);
    const OpticsMirror mirror = opticsMirror(slider1, slider2);
    // QTEST looks up the expected value in the current row by column name, so these columns need
    // no QFETCH. The type of the first argument must be exactly the column's type.
    QTEST(shown(mirror.distance), "distance");
    QTEST(shown(mirror.angleI), "angleI");
    QTEST(shown(mirror.angleI2), "angleI2");
    QTEST(shown(mirror.difference()), "difference");
}

// The block is 50 units thick, as the ray along the normal shows: its length is 50 and its shift
// 0. At 45 degrees the shift is 50 * tan(28.13) = 26.73, and the speed is 300000000 / 1.5.
void TestOpticsCalculations::block() {
    const OpticsRefraction glass = opticsRefraction(45, 1.5f);
    // The expected text starts with a blank in the place of the sign and has no zero before the
    // point. It checks seven digits, where shown() would leave only two decimals.
    QCOMPARE(vb::Str(glass.sine), QStringLiteral(" .4714045"));
    QCOMPARE(shown(glass.angle), QStringLiteral("28.13"));
    QCOMPARE(shown(glass.exitShift), QStringLiteral("26.73"));
    QCOMPARE(shown(glass.speedInB), QStringLiteral("200000000"));
    const OpticsRefraction straight = opticsRefraction(0, 1.5f);
    // Comparing with 0.0f leaves no tolerance, because Qt's float comparison is relative; the
    // shift must be exactly zero here.
    QCOMPARE(straight.exitShift, 0.0f);
    QCOMPARE(straight.rayLength, 50.0f);
}

// The apparent depth is actual / index, such as 25 / 1.3 = 19.23, whatever the incidence. The dy
// column is 150 * cos(angle): 150 * cos(32.95) = 125.87, and the full 150 straight down.
void TestOpticsCalculations::apparentDepth_data() {
    QTest::addColumn<float>("incidence");
    QTest::addColumn<float>("index");
    QTest::addColumn<float>("actual");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("dy");
    QTest::addColumn<QString>("apparent");
    QTest::newRow("defaults") << 45.0f << 1.3f << 25.0f << "32.95"
                              << "125.87"
                              << "19.23";
    QTest::newRow("straight down") << 0.0f << 1.5f << 25.0f << "0"
                                   << "150"
                                   << "16.67";
    QTest::newRow("index 1: no change") << 30.0f << 1.0f << 40.0f << "30"
                                        << "129.90"
                                        << "40";
}

void TestOpticsCalculations::apparentDepth() {
    QFETCH(float, incidence);
    QFETCH(float, index);
    QFETCH(float, actual);
    const OpticsApparentDepth depth = opticsApparentDepth(incidence, index, actual);
    QTEST(shown(depth.angle), "angle");
    QTEST(shown(depth.dy), "dy");
    QTEST(shown(depth.apparentDistance), "apparent");
}

// The angle is position / 5, so 209 and 210 are the neighbouring positions on either side of total
// reflection. The segments are 0 while the ray is refracted, and the refracted angle is 0 once it
// is reflected. The 48.60 at 30 degrees is sensitive to the index used: exactly 1.5 would give
// 48.59.
void TestOpticsCalculations::fibre_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("reflected");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("crossing");
    QTest::addColumn<QString>("refracted");
    QTest::newRow("start: refracted") << 150 << "30" << false << 0 << 92 << "48.60";
    QTest::newRow("just below 42: along the surface")
        << 209 << "41.80" << false << 0 << 107 << "89.18";
    QTest::newRow("42: seven segments") << 210 << "42" << true << 7 << 108 << "0";
    QTest::newRow("51: six segments") << 255 << "51" << true << 6 << 127 << "0";
}

void TestOpticsCalculations::fibre() {
    QFETCH(int, position);
    const OpticsFibre fibre = opticsFibre(position);
    QTEST(shown(fibre.angle), "angle");
    QTEST(fibre.totallyReflected, "reflected");
    QTEST(fibre.segments, "segments");
    // The braces turn the result of CInt into an int, the type of the column, and would refuse to
    // compile if that conversion could lose a value.
    QTEST(int{vb::CInt(fibre.crossing)}, "crossing");
    QTEST(shown(fibre.refractedAngle), "refracted");
}

// The incidence is position / 6, and the incidence on the second face is 60 minus the refraction
// angle: 25 degrees gives 16.36 and then 43.64. A ray that gets through leaves at 30 minus its
// refracted angle, so 33.23 inside becomes 55.29 outside and a direction of -25.29.
void TestOpticsCalculations::prism_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("incidence");
    QTest::addColumn<QString>("refraction");
    QTest::addColumn<QString>("atSecondFace");
    QTest::addColumn<bool>("reflected");
    QTest::addColumn<QString>("leaving"); // direction out of the right face or the base
    // Below an incidence of about 27.9 degrees the ray meets the second face above the
    // critical angle of 41.81 degrees and is totally reflected; it leaves by the base, bent
    // back to 270 - A.
    QTest::newRow("start: 25 degrees, reflected") << 150 << "25"
                                                  << "16.36"
                                                  << "43.64" << true << "245";
    QTest::newRow("lowest: 8.33 degrees, reflected") << 50 << "8.33"
                                                     << "5.54"
                                                     << "54.46" << true << "261.67";
    // Positions 167 and 168 enclose the switch: 60 - 18.14 = 41.86 is still above 41.81, while 60
    // - 18.24 = 41.76 is below it.
    QTest::newRow("27.83 degrees: just above the critical angle") << 167 << "27.83"
                                                                  << "18.14"
                                                                  << "41.86" << true << "242.17";
    QTest::newRow("28 degrees: just below, leaves almost along the face")
        << 168 << "28"
        << "18.24"
        << "41.76" << false << "(-57.49)";
    QTest::newRow("highest: 42.5 degrees") << 255 << "42.50"
                                           << "26.77"
                                           << "33.23" << false << "(-25.29)";
}

void TestOpticsCalculations::prism() {
    QFETCH(int, position);
    QFETCH(bool, reflected);
    const OpticsPrism prism = opticsPrism(position);
    QTEST(shown(prism.incidence), "incidence");
    QTEST(shown(prism.refraction), "refraction");
    QTEST(shown(prism.secondIncidence), "atSecondFace");
    QCOMPARE(shown(prism.criticalAngle), QStringLiteral("41.81"));
    QCOMPARE(prism.totallyReflected, reflected);
    // Only the direction that belongs to the ray's actual way out is compared; the table says
    // nothing about the other one.
    QTEST(shown(reflected ? prism.baseEmerging : prism.emerging), "leaving");

    // The ray inside runs from (283, 161) on the left face to a point on the right face, the
    // line from (470, 270) to the apex at 120 degrees.
    const double along = prism.refraction - 30;
    // Directions count anticlockwise from the right while y grows downwards, hence the minus
    // before the sine. At the start the direction is 16.36 - 30 = -13.64, so the ray falls
    // slightly on its way to the right.
    const QPointF exit(283 + prism.insideLength * vb::cosDegrees(along),
                       161 - prism.insideLength * vb::sinDegrees(along));
    // This is the cross product of the vector from (470, 270) to the exit point with the unit
    // vector along the face. Its size is the distance from the face in drawing units, so the 0.01
    // below is a distance too.
    const double offFace =
        (exit.x() - 470) * -vb::sinDegrees(120) - (exit.y() - 270) * vb::cosDegrees(120);
    QVERIFY2(std::abs(offFace) < 0.01, qPrintable(QString::number(offFace)));
    // The distance test accepts the whole endless line; this limits the point to the stretch
    // between the base at y 270 and the apex near y 53.
    QVERIFY(exit.y() < 270 && exit.y() > 53);
    // Mirroring a direction a in a line at 120 degrees gives 240 - a. With a = refraction - 30
    // that is 270 - refraction, for the start position 270 - 16.36 = 253.64.
    if (reflected) {
        // The reflected ray is the mirror image in the face, and it ends on the base.
        QCOMPARE(shown(prism.reflected), shown(270 - prism.refraction));
        // The reflected direction points downwards and has a negative sine, so the minus makes
        // this a positive step in y. Added to the exit point it must reach the base at y 270,
        // which checks the length and the angle together.
        const double down = prism.reflectedLength * -vb::sinDegrees(prism.reflected);
        QCOMPARE(shown(static_cast<float>(exit.y() + down)), QStringLiteral("270"));
    }
}

// The values fit the inverse square law. beneath is ten times the intensity over the squared
// height, about 1250 / 22.15 = 56.4 at the start. slantSquared adds the square of x, cosine is the
// height over the slant, and beside is 1250 / 32.82 * 0.82, about 31.3. In these rows grey equals
// the intensity.
void TestOpticsCalculations::illumination_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<int>("distance");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("beneath");
    QTest::addColumn<int>("grey");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("slantSquared");
    QTest::addColumn<QString>("cosine");
    QTest::addColumn<QString>("beside");
    QTest::newRow("start") << 150 << 125 << 150 << "4.71"
                           << "56.45" << 125 << "3.27"
                           << "32.82"
                           << "0.82"
                           << "31.28";
    QTest::newRow("dark source") << 150 << 0 << 150 << "4.71"
                                 << "0" << 0 << "3.27"
                                 << "32.82"
                                 << "0.82"
                                 << "0";
    // Since x does not become 0 here, beside stays just under beneath, 56.44 against 56.45,
    // although the cosine already shows as 1.
    QTest::newRow("x at 0 is one unit") << 150 << 125 << 0 << "4.71"
                                        << "56.45" << 125 << "0.028"
                                        << "22.15"
                                        << "1"
                                        << "56.44";
    QTest::newRow("low and bright: patch white") << 50 << 255 << 255 << "1.57"
                                                 << "1036.34" << 255 << "5.56"
                                                 << "33.32"
                                                 << "0.27"
                                                 << "20.79";
}

void TestOpticsCalculations::illumination() {
    QFETCH(int, height);
    QFETCH(int, intensity);
    QFETCH(int, distance);
    const OpticsIllumination light = opticsIllumination(height, intensity, distance);
    QTEST(shown(light.height), "d");
    QTEST(shown(light.beneath), "beneath");
    QTEST(light.grey, "grey");
    QTEST(shown(light.distance), "x");
    QTEST(shown(light.slantSquared), "slantSquared");
    QTEST(shown(light.cosine), "cosine");
    QTEST(shown(light.beside), "beside");
}

// The focal length is 12.5 * 2^(position / 100). With u = 100 the image distance is u * f / (u -
// f) and the magnification -v / u: f = 25 gives 2500 / 75 = 33.33 and -0.33. Once f exceeds 100
// the divisor turns negative, which makes v negative and the magnification positive. Position 300,
// where the divisor is 0, has its own test.
void TestOpticsCalculations::lens_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("focalLength");
    QTest::addColumn<QString>("imageDistance");
    QTest::addColumn<QString>("magnification");
    // The object stands 100 units before the lens; the slider doubles f every 100 steps.
    QTest::newRow("start: object at 2f, same size and inverted") << 200 << "50"
                                                                 << "100"
                                                                 << "(-1)";
    QTest::newRow("0: far beyond 2f, small and inverted") << 0 << "12.50"
                                                          << "14.29"
                                                          << "(-0.14)";
    QTest::newRow("100: beyond 2f, smaller") << 100 << "25"
                                             << "33.33"
                                             << "(-0.33)";
    QTest::newRow("250: between f and 2f, magnified") << 250 << "70.71"
                                                      << "241.42"
                                                      << "(-2.41)";
    QTest::newRow("400: inside f, virtual and upright") << 400 << "200"
                                                        << "(-200)"
                                                        << "2";
    QTest::newRow("350: inside f, far before the lens") << 350 << "141.42"
                                                        << "(-341.42)"
                                                        << "3.41";
}

void TestOpticsCalculations::lens() {
    QFETCH(int, position);
    const OpticsLens lens = opticsLens(position);
    QCOMPARE(lens.objectDistance, 100.0f);
    QTEST(shown(lens.focalLength), "focalLength");
    // A failed check leaves the function, so the image distance is read and divided by further
    // down only when an image exists.
    QVERIFY(lens.imageFormed);
    QTEST(shown(lens.imageDistance), "imageDistance");
    QTEST(shown(lens.magnification), "magnification");
    QCOMPARE(lens.isVirtual(), lens.imageDistance < 0);
    // The lens formula holds: 1/f = 1/u + 1/v.
    const double sum = 1.0 / lens.objectDistance + 1.0 / lens.imageDistance;
    // This works on the unrounded values and so catches errors that the two decimals above would
    // hide. The tolerance leaves room for the float precision of the three distances.
    QVERIFY(std::abs(sum - 1.0 / lens.focalLength) < 1e-6);
}

// Position 300 gives f = 12.5 * 8 = 100, equal to the object distance, so 1/v would be 0 and no
// image distance exists. The test therefore checks only the flags, and isVirtual() must be false
// as well, since there is no image to be virtual.
void TestOpticsCalculations::lensWithTheObjectAtTheFocalPoint() {
    const OpticsLens lens = opticsLens(300);
    QCOMPARE(lens.focalLength, 100.0f);
    QVERIFY(!lens.imageFormed); // the rays leave parallel
    QVERIFY(!lens.isVirtual());
}

// This main creates no application object, so the tests can use only code that needs neither an
// event loop nor a window. The moc file has to be included after the class because Q_OBJECT stands
// in a .cpp file here.
QTEST_APPLESS_MAIN(TestOpticsCalculations)
#include "tst_optics_calculations.moc"
