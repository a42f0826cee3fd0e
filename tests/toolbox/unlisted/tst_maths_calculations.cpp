// The angle, signed-number, rounding, triangle and rectangular-number calculations as tables:
// the texts each shows for its inputs, with full precision off unless a row says otherwise.
#include "tests/support/calculation_rows.h"
#include "toolbox/unlisted/angle_calculations.h"
#include "toolbox/unlisted/complex_calculations.h"
#include "toolbox/unlisted/rounding_calculations.h"
#include "toolbox/unlisted/signed_calculations.h"
#include "toolbox/unlisted/triangle_calculations.h"

#include <QTest>
#include <optional>
#include <vector>

using Entries = std::vector<std::optional<double>>;

using korvane::test::Precision;

// QTest runs the slot ending in _data first to build a table, then calls the slot of the same name
// once per row, with QFETCH reading the columns by name. A column's type in addColumn has to match
// its QFETCH exactly, or the run aborts. The calculations are called directly, without a window,
// and give back name and value pairs that are compared as texts.
class TestMathsCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void degreesToRadians_data();
    void degreesToRadians();
    void radiansToDegrees_data();
    void radiansToDegrees();
    void sums_data();
    void sums();
    void differences_data();
    void differences();
    void squareRoots_data();
    void squareRoots();
    void rounding_data();
    void rounding();
    void triangleSides_data();
    void triangleSides();
    void triangleAngles_data();
    void triangleAngles();
    void rectangularSums_data();
    void rectangularSums();
    void polarForm_data();
    void polarForm();
    void rectangularForm_data();
    void rectangularForm();
};

void TestMathsCalculations::degreesToRadians_data() {
    QTest::addColumn<double>("degrees");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("value");
    // 45 x pi / 180 is 0.785398..., shown to two decimals here and to seven significant figures in
    // the next row.
    QTest::newRow("45 degrees") << 45.0 << false << "0.79";
    QTest::newRow("45 degrees in full") << 45.0 << true << "0.7853982";
    QTest::newRow("180 degrees") << 180.0 << false << "3.14";
    QTest::newRow("180 degrees in full") << 180.0 << true << "3.141593";
    QTest::newRow("90 degrees in full") << 90.0 << true << "1.570796";
    // 6.10865238 radians: the Single nearest it reads 6.108653.
    QTest::newRow("350 degrees in full") << 350.0 << true << "6.108652";
    // 57 x pi / 180 is 0.99483767..., so the seventh figure shows whether the conversion factor
    // was held in double precision.
    QTest::newRow("57 degrees in full: a Single factor read 0.9948376")
        << 57.0 << true << "0.9948377";
    // A whole turn is 6.2832 radians, inside the limit of 6.29, while the 361 degrees two rows
    // down make 6.3006 and are refused.
    QTest::newRow("a whole turn") << 360.0 << false << "6.28";
    // Zero is taken as nothing entered: the row keeps its name but the value is empty, not "0".
    QTest::newRow("0 shows nothing") << 0.0 << false << "";
    QTest::newRow("beyond 6.29 radians") << 361.0 << false << "error";
    // A negative angle keeps its sign.
    QTest::newRow("-5 degrees") << -5.0 << false << "(-0.087)";
    // Negative results stand in brackets with the minus kept inside, and the choice of decimals
    // goes by the size of the angle: -3.14 gets two, as 3.14 does.
    QTest::newRow("-180 degrees") << -180.0 << false << "(-3.14)";
    // Three decimals would leave a small angle one figure: it shows two, as 5° does.
    QTest::newRow("0.37 degrees") << 0.37 << false << "0.0065";
    // 0.5 degrees is 0.0087266 radians. Two significant figures give 0.0087, where three decimals
    // would give 0.009.
    QTest::newRow("-0.5 degrees") << -0.5 << false << "(-0.0087)";
    // 0.0174533 has two figures at three decimals already, so this row marks where the extra
    // decimal stops being needed.
    QTest::newRow("1 degree already shows two figures") << 1.0 << false << "0.017";
    QTest::newRow("0.37 degrees in full") << 0.37 << true << "0.006457718";
    QTest::newRow("-45 degrees in full") << -45.0 << true << "(-0.7853982)";
    // The limit applies to the magnitude, so a large negative angle is refused like a large
    // positive one.
    QTest::newRow("beyond -6.29 radians") << -361.0 << false << "error";
}

void TestMathsCalculations::degreesToRadians() {
    QFETCH(double, degrees);
    QFETCH(bool, full);
    QFETCH(QString, value);
    // The calculation takes the angle alone, so the precision setting reaches it through this
    // object. It has to be built before the call and stay in scope until the comparison is done.
    const Precision precision(full);
    // The outer parentheses are needed because the preprocessor does not treat braces as grouping:
    // without them the comma inside the row would split the macro's arguments.
    COMPARE_ROWS(angleRadiansResults(degrees), (CalculatorResults{{"Radians ", value}}));
}

void TestMathsCalculations::radiansToDegrees_data() {
    QTest::addColumn<double>("radians");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("value");
    // 1.5 x 180 / pi is 85.943669..., and the degree sign belongs to the value's text.
    QTest::newRow("1.5 radians") << 1.5 << false << "85.94°";
    // 85.9436693: a Single factor of 57.295776 degrees per radian read 85.94366.
    QTest::newRow("1.5 radians in full") << 1.5 << true << "85.94367°";
    // The exact product is 14.3239449, just under the point where the seventh figure would round
    // up, so a small loss of precision changes the text.
    QTest::newRow("0.25 radians in full: the Single nearest would read 14.32395")
        << 0.25 << true << "14.32394°";
    // The result is 180.00002 degrees. Seven figures make it 180.0000, and the trailing zeros are
    // dropped even in full precision.
    QTest::newRow("pi to seven digits is 180 degrees to seven") << 3.141593 << true << "180°";
    // 359.99998 degrees: 360 to seven digits, yet inside the turn.
    QTest::newRow("2 pi to six places: just inside") << 6.283185 << false << "360°";
    // The limit in this direction is the turn itself, tighter than the 6.29 radians allowed the
    // other way: 6.2832 is below 6.29 and still an error. Together with the row above, it pins the
    // limit between 359.99998 and 360.0008 degrees.
    QTest::newRow("6.2832 is 360.0008 degrees") << 6.2832 << false << "error";
    QTest::newRow("6.3 radians") << 6.3 << false << "error";
    QTest::newRow("0 shows nothing") << 0.0 << false << "";
}

void TestMathsCalculations::radiansToDegrees() {
    QFETCH(double, radians);
    QFETCH(bool, full);
    QFETCH(QString, value);
    const Precision precision(full);
    COMPARE_ROWS(angleDegreesResults(radians), (CalculatorResults{{"Degrees ", value}}));
}

void TestMathsCalculations::sums_data() {
    QTest::addColumn<std::vector<double>>("values");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("value");
    // 456 - 30.14 - 126.4 = 299.46. The values carry their own signs, and the total simply adds
    // them.
    QTest::newRow("the example") << std::vector<double>{456, -30.14, -126.4} << false << "299.46";
    QTest::newRow("two values") << std::vector<double>{456, -30.14} << false << "425.86";
    // A zero total is shown as "0", unlike the angle conversions, where zero gives an empty value.
    QTest::newRow("empty values") << std::vector<double>{0, 0} << false << "0";
    // Short form pads a fraction to two decimals, giving -126.40; full precision in the next row
    // drops the padding zero, giving -126.4.
    QTest::newRow("a negative total is bracketed")
        << std::vector<double>{-126.4, 0} << false << "(-126.40)";
    QTest::newRow("full precision inside the brackets")
        << std::vector<double>{-126.4, 0} << true << "(-126.4)";
}

void TestMathsCalculations::sums() {
    QFETCH(std::vector<double>, values);
    QFETCH(bool, full);
    QFETCH(QString, value);
    const Precision precision(full);
    COMPARE_ROWS(signedSumResults(values), (CalculatorResults{{"Total", value}}));
}

void TestMathsCalculations::differences_data() {
    // The entries are optional, unlike those of the sums, so a slot left blank can be told from a
    // typed 0. There is no precision column: these texts rely on full precision being off.
    QTest::addColumn<Entries>("values");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // The first value less the others: -456 + 30.14 - 126.4 = -552.26. The number of values is
    // part of the row's name, so the name is a column as well.
    QTest::newRow("the example") << Entries{-456.0, -30.14, 126.4} << "Number of values 3"
                                 << "(-552.26)";
    // The count in the name is the number of slots, blank ones included: two blanks still read
    // "Number of values 2".
    QTest::newRow("nothing entered") << Entries{std::nullopt, std::nullopt} << "Number of values 2"
                                     << "0";
    QTest::newRow("only the first value") << Entries{7.5, std::nullopt} << "Number of values 2"
                                          << "7.50";
    // A blank first value stands for 0, so the result is 0 - 7.5. The second value must not move
    // up into the first place, which would give 7.50.
    QTest::newRow("only the second value: its negative")
        << Entries{std::nullopt, 7.5} << "Number of values 2"
        << "(-7.50)";
    // 10 - 0 - 2.5 = 7.50. The three blanks between take nothing away, yet the name counts all six
    // slots.
    QTest::newRow("an entered 0 counts as 0")
        << Entries{10.0, 0.0, std::nullopt, std::nullopt, std::nullopt, 2.5} << "Number of values 6"
        << "7.50";
}

void TestMathsCalculations::differences() {
    QFETCH(Entries, values);
    QFETCH(QString, name);
    QFETCH(QString, value);
    COMPARE_ROWS(signedDifferenceResults(values), (CalculatorResults{{name, value}}));
}

void TestMathsCalculations::squareRoots_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("value");
    // The root is 1.5937377..., which gives 1.59 here and 1.593738 to seven figures.
    QTest::newRow("2.54") << 2.54 << false << "1.59";
    QTest::newRow("2.54 in full") << 2.54 << true << "1.593738";
    QTest::newRow("a square") << 81.0 << false << "9";
    // The calculation takes a plain double and cannot tell a blank from 0, so it answers "0".
    // Leaving the result empty when no number was typed is up to the window, as
    // squareRootWaitsForANumber checks.
    QTest::newRow("nothing entered") << 0.0 << false << "0";
}

void TestMathsCalculations::squareRoots() {
    QFETCH(double, number);
    QFETCH(bool, full);
    QFETCH(QString, value);
    const Precision precision(full);
    COMPARE_ROWS(roundingSquareRootResults(number),
                 (CalculatorResults{{"Square root of N ", value}}));
}

void TestMathsCalculations::rounding_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("value");
    // One number serves the first seven rows, so they differ in the places asked for and, in the
    // last of them, the precision flag.
    const double number = 123.123456789;
    QTest::newRow("1 place") << number << 1 << false << "123.1";
    QTest::newRow("2 places") << number << 2 << false << "123.12";
    QTest::newRow("3 places") << number << 3 << false << "123.123";
    QTest::newRow("4 places: the fifth digit rounds up") << number << 4 << false << "123.1235";
    QTest::newRow("5 places") << number << 5 << false << "123.12346";
    QTest::newRow("6 places") << number << 6 << false << "123.123457";
    // The places asked for decide the text, so the full precision flag must not bring back the
    // remaining digits.
    QTest::newRow("full precision changes nothing") << number << 4 << true << "123.1235";
    // Every place asked for, with a leading zero.
    QTest::newRow("zero to 1 place") << 0.0 << 1 << false << "0.0";
    QTest::newRow("a half to 2 places") << 0.5 << 2 << false << "0.50";
    QTest::newRow("a whole number to 2 places") << 5.0 << 2 << false << "5.00";
    // The carry runs through both decimals into the whole part, and the two zeros still have to be
    // shown.
    QTest::newRow("rounding up to a whole number") << 1.996 << 2 << false << "2.00";
    // Rounding shows a plain minus, not the brackets used by the sums and differences.
    QTest::newRow("negative whole number to 3 places") << -5.0 << 3 << false << "-5.000";
    // -1.25 is exact in binary, so this is a true tie. Rounding halves to the even digit would
    // give -1.2.
    QTest::newRow("a half away from zero") << -1.25 << 1 << false << "-1.3";
    // Rounding -0.04 leaves a negative zero, which would print as "-0.0" if its sign were not
    // dropped.
    QTest::newRow("a negative rounding to zero has no minus") << -0.04 << 1 << false << "0.0";
}

void TestMathsCalculations::rounding() {
    QFETCH(double, number);
    QFETCH(int, places);
    QFETCH(bool, full);
    QFETCH(QString, value);
    const Precision precision(full);
    // The name counts the places too, with the singular for 1, so it is built from the column
    // instead of being stored in each row.
    const QString name = places == 1 ? QStringLiteral("To 1 decimal place")
                                     : QStringLiteral("To %1 decimal places").arg(places);
    COMPARE_ROWS(roundingResults(number, places), (CalculatorResults{{name, value}}));
}

void TestMathsCalculations::triangleSides_data() {
    QTest::addColumn<TriangleSide>("side");
    // The three lengths are handed over in the order hypotenuse, height, base for each choice of
    // side. The one being worked out is given as 0.
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("base");
    QTest::addColumn<CalculatorResults>("expected");
    const auto B = TriangleSide::Base;
    // The square root of 50² - 30² = 1600 is 40.
    QTest::newRow("base: the example")
        << B << 50.f << 30.f << 0.f << CalculatorResults{{"Base ", "40cm"}};
    QTest::newRow("base: hypotenuse shorter than height")
        << B << 30.f << 50.f << 0.f << CalculatorResults{{"Base ", "error."}};
    // A hypotenuse of 0 is shorter than the height and so an error, while a height of 0 in the
    // next row counts as not entered. The order of those two checks matters.
    QTest::newRow("base: hypotenuse 0 is an error, not empty")
        << B << 0.f << 30.f << 0.f << CalculatorResults{{"Base ", "error."}};
    QTest::newRow("base: height 0 is empty")
        << B << 50.f << 0.f << 0.f << CalculatorResults{{"Base ", ""}};
    // Equal lengths are accepted: 900 - 900 leaves a base of 0, shown as "0cm" and not as an empty
    // value.
    QTest::newRow("base: hypotenuse equal to height")
        << B << 30.f << 30.f << 0.f << CalculatorResults{{"Base ", "0cm"}};
    QTest::newRow("hypotenuse: the example") << TriangleSide::Hypotenuse << 0.f << 30.f << 40.f
                                             << CalculatorResults{{"Hypotenuse ", "50cm"}};
    // The square root of 90² + 120² is 150 cm, shown in metres with two decimals, whereas the 50
    // of the row above stays in centimetres.
    QTest::newRow("hypotenuse: in metres") << TriangleSide::Hypotenuse << 0.f << 90.f << 120.f
                                           << CalculatorResults{{"Hypotenuse ", "1.50m"}};
    QTest::newRow("hypotenuse: base 0 is empty")
        << TriangleSide::Hypotenuse << 0.f << 90.f << 0.f << CalculatorResults{{"Hypotenuse ", ""}};
    QTest::newRow("height: the example")
        << TriangleSide::Height << 50.f << 0.f << 30.f << CalculatorResults{{"Height ", "40cm"}};
    // The height is checked against the base in the same way as the base is against the height: 20
    // is shorter than 30.
    QTest::newRow("height: hypotenuse shorter than base")
        << TriangleSide::Height << 20.f << 0.f << 30.f << CalculatorResults{{"Height ", "error."}};
}

void TestMathsCalculations::triangleSides() {
    QFETCH(TriangleSide, side);
    QFETCH(float, hypotenuse);
    QFETCH(float, height);
    QFETCH(float, base);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(triangleSideResults(side, hypotenuse, height, base), expected);
}

void TestMathsCalculations::triangleAngles_data() {
    QTest::addColumn<TriangleFunction>("function");
    QTest::addColumn<double>("hypotenuse");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("base");
    QTest::addColumn<CalculatorResults>("expected");
    const auto S = TriangleFunction::Sine;
    const auto C = TriangleFunction::Cosine;
    const auto T = TriangleFunction::Tangent;
    // The arcsine of 45 / 60 = 0.75 is 48.59 degrees.
    QTest::newRow("sine: the example")
        << S << 60.0 << 45.0 << 0.0 << CalculatorResults{{"Angle ", "48.59°"}};
    // A ratio of exactly 1 is the largest the arcsine accepts, so the check must refuse a shorter
    // hypotenuse but let an equal one through.
    QTest::newRow("sine: height equal to hypotenuse is 90 degrees")
        << S << 60.0 << 60.0 << 0.0 << CalculatorResults{{"Angle ", "90°"}};
    // The third member marks a calculation that ended early. Its name is empty because the window
    // keeps the name it already shows, as anAngleErrorLeavesTheNameAndTheNextOptionClean checks.
    QTest::newRow("sine: hypotenuse shorter ends early")
        << S << 60.0 << 70.0 << 0.0 << CalculatorResults{{"", "error.", true}};
    QTest::newRow("sine: height 0 is empty")
        << S << 60.0 << 0.0 << 0.0 << CalculatorResults{{"Angle ", ""}};
    QTest::newRow("cosine: the example")
        << C << 500.0 << 0.0 << 320.0 << CalculatorResults{{"Angle ", "50.21°"}};
    // The arccosine of 1 is a real answer of 0 degrees and is shown, unlike the empty value that a
    // missing side gives.
    QTest::newRow("cosine: base equal to hypotenuse")
        << C << 500.0 << 0.0 << 500.0 << CalculatorResults{{"Angle ", "0°"}};
    // 0 is shorter than the base of 320, so a missing hypotenuse ends in the error and the
    // division by it is not reached.
    QTest::newRow("cosine: hypotenuse 0 ends early")
        << C << 0.0 << 0.0 << 320.0 << CalculatorResults{{"", "error.", true}};
    QTest::newRow("tangent: the example")
        << T << 0.0 << 73.56 << 25.2 << CalculatorResults{{"Angle ", "71.09°"}};
    QTest::newRow("tangent: base 0 is empty")
        << T << 0.0 << 73.56 << 0.0 << CalculatorResults{{"Angle ", ""}};
    // A hypotenuse of 1 is shorter than both sides, yet the tangent ignores it: the arctangent of
    // 30 / 30 is 45 degrees.
    QTest::newRow("tangent: no hypotenuse to compare")
        << T << 1.0 << 30.0 << 30.0 << CalculatorResults{{"Angle ", "45°"}};
}

void TestMathsCalculations::triangleAngles() {
    QFETCH(TriangleFunction, function);
    QFETCH(double, hypotenuse);
    QFETCH(double, height);
    QFETCH(double, base);
    QFETCH(CalculatorResults, expected);
    COMPARE_ROWS(triangleAngleResults(function, hypotenuse, height, base), expected);
}

void TestMathsCalculations::rectangularSums_data() {
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<std::vector<double>>("parts");
    QTest::addColumn<QString>("value");
    // The parts run real, imaginary, real, imaginary: 2 + 5 = 7 and 6 - 9 = -3. The sign of the
    // imaginary part goes in front of the j.
    QTest::newRow("the addition example") << false << std::vector<double>{2, 6, 5, -9} << "7 -j3";
    // 12.5 - 5.1 = 7.40 and 4.3 + 8.7 = 13. The two parts are formatted separately, so one has
    // decimals and the other none.
    QTest::newRow("the subtraction example")
        << true << std::vector<double>{12.5, 4.3, 5.1, -8.7} << "7.40 +j13";
    QTest::newRow("a negative real part in brackets")
        << false << std::vector<double>{-2, 1, -3, 1} << "(-5) +j2";
    // An imaginary part of 0 is still written out, with a plus sign.
    QTest::newRow("all 0") << false << std::vector<double>{0, 0, 0, 0} << "0 +j0";
    QTest::newRow("a negative imaginary fraction")
        << true << std::vector<double>{1, 0, 0, 0.25} << "1 -j0.25";
}

void TestMathsCalculations::rectangularSums() {
    QFETCH(bool, subtract);
    QFETCH(std::vector<double>, parts);
    QFETCH(QString, value);
    // The parts are read by index without a check of the length, so a row of this table needs four
    // values.
    const CalculatorResults rows =
        subtract ? complexDifferenceResults(parts[0], parts[1], parts[2], parts[3])
                 : complexSumResults(parts[0], parts[1], parts[2], parts[3]);
    COMPARE_ROWS(rows, (CalculatorResults{{"Rectangular No. ", value}}));
}

void TestMathsCalculations::polarForm_data() {
    QTest::addColumn<double>("real");
    QTest::addColumn<double>("imaginary");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("amplitude");
    QTest::addColumn<QString>("angle");
    // The amplitude is the square root of 625 + 1600. The arctangent of 40 / 25 is 57.99 degrees,
    // but both parts are negative, so the angle is 57.9946 - 180 = -122.0054.
    QTest::newRow("the example: third quadrant") << -25.0 << -40.0 << false << "47.17"
                                                 << "-122.01°";
    QTest::newRow("the example in full") << -25.0 << -40.0 << true << "47.16991"
                                         << "-122.0054°";
    QTest::newRow("first quadrant") << 3.0 << 4.0 << false << "5"
                                    << "53.13°";
    // The plain ratio 4 / -3 would give -53.13, the fourth quadrant's angle. The signs of both
    // parts are needed to reach 180 - 53.13 = 126.87.
    QTest::newRow("second quadrant") << -3.0 << 4.0 << false << "5"
                                     << "126.87°";
    QTest::newRow("fourth quadrant") << 3.0 << -4.0 << false << "5"
                                     << "-53.13°";
    // With a real part of 0 there is no ratio to divide out, so the angle has to come from the
    // sign of the imaginary part.
    QTest::newRow("on the imaginary axis, up") << 0.0 << 5.0 << false << "5"
                                               << "90°";
    QTest::newRow("on the imaginary axis, down") << 0.0 << -5.0 << false << "5"
                                                 << "-90°";
    // The origin has no direction of its own. It shows 0°, not an error or an empty value.
    QTest::newRow("the origin") << 0.0 << 0.0 << false << "0"
                                << "0°";
    // The ratio is 0 here as on the positive axis, so the sign of the real part alone separates
    // 180 from 0.
    QTest::newRow("on the negative real axis") << -4.0 << 0.0 << false << "4"
                                               << "180°";
    QTest::newRow("on the positive real axis") << 4.0 << 0.0 << false << "4"
                                               << "0°";
}

void TestMathsCalculations::polarForm() {
    QFETCH(double, real);
    QFETCH(double, imaginary);
    QFETCH(bool, full);
    QFETCH(QString, amplitude);
    QFETCH(QString, angle);
    const Precision precision(full);
    // The order of the rows matters: the window's first result is the amplitude and its second the
    // angle.
    COMPARE_ROWS(complexPolarResults(real, imaginary),
                 (CalculatorResults{{"Polar form amplitude", amplitude}, {"Angle Ø", angle}}));
}

void TestMathsCalculations::rectangularForm_data() {
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("value");
    // 55 cos 15° = 53.13 and 55 sin 15° = 14.24. The sums above put one blank before the sign, so
    // the two texts cannot share one separator.
    QTest::newRow("the example: two blanks before the sign") << 55.0 << 15.0 << "53.13  +j14.24";
    QTest::newRow("a negative angle") << 55.0 << -15.0 << "53.13  -j14.24";
    QTest::newRow("a negative real part") << 10.0 << 120.0 << "(-5)  +j8.66";
    // In doubles the cosine of 90 degrees comes out near 6e-17, not 0. That residue must not reach
    // the text, where small values otherwise get extra decimals.
    QTest::newRow("straight up: no real residue") << 10.0 << 90.0 << "0  +j10";
    QTest::newRow("straight back: no imaginary residue") << 10.0 << 180.0 << "(-10)  +j0";
    // The residue of the cosine is negative at 270 degrees, so the real part must also lose its
    // sign and brackets.
    QTest::newRow("straight down") << 10.0 << 270.0 << "0  -j10";
    // The cosine of 60 degrees can land one bit above 0.5 in doubles. The real part must still
    // count as whole and read "5", not "5.00".
    QTest::newRow("60 degrees: a real part of exactly half") << 10.0 << 60.0 << "5  +j8.66";
    QTest::newRow("nothing entered") << 0.0 << 0.0 << "0  +j0";
}

void TestMathsCalculations::rectangularForm() {
    QFETCH(double, amplitude);
    QFETCH(double, angle);
    QFETCH(QString, value);
    COMPARE_ROWS(complexRectangularResults(amplitude, angle),
                 (CalculatorResults{{"Rectangular No. ", value}}));
}

// The calculations need no window, so a main without a GUI application is enough. The class is
// declared in a .cpp file, which is why its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestMathsCalculations)
#include "tst_maths_calculations.moc"
