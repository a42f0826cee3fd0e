// The pen-command interpreter: every command, the b and n flags, arguments read character by
// character, both frames, what it leaves behind and where it stops; the divider and sigma.
#include "common/drawing/draw_macro.h"
#include "common/drawing/primitives.h"
#include "common/shared_state.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

using namespace drawing_test;

// Qt Test runs each test once per row of the _data slot that shares its name. Drawings are
// compared as text: L(from)-(to), the colour, then s for a draw style or w for a width where a row
// expects one. XOffset, YScale and FontStep are shared variables, so each drawing test builds its
// own DrawingFixture before setting them; startsFromThePenItFinds sets none and still expects
// offset 0 and scale 1 after the rows of currentPointAfter have changed both.
class TestDrawMacro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void currentPointAfter_data();
    void currentPointAfter();
    void startsFromThePenItFinds();
    void refusedValueStopsWithStandardPen_data();
    void refusedValueStopsWithStandardPen();
    void numText_data();
    void numText();
    void dividerIgnoresXOffset();
    void sigma_data();
    void sigma();
};

void TestDrawMacro::commands_data() {
    QTest::addColumn<QString>("commands");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<QStringList>("drawn");

    // every row starts at (100, 100) in the caller's frame, XOffset 0
    QTest::newRow("worked example")
        << "r50 M+19,-19 U20 BD80 U20 M-19,-19" << 1.0
        << QStringList{"L(100,100)-(150,100) #000000", "L(150,100)-(169,81) #000000",
                       "L(169,81)-(169,61) #000000", "L(169,141)-(169,121) #000000",
                       "L(169,121)-(150,102) #000000"};
    QTest::newRow("empty") << "" << 1.0 << QStringList{};
    QTest::newRow("all blank") << "    " << 1.0 << QStringList{};
    QTest::newRow("upper case") << "U20 R10" << 1.0
                                << QStringList{"L(100,100)-(100,80) #000000",
                                               "L(100,80)-(110,80) #000000"};
    QTest::newRow("lower case") << "u20 r10" << 1.0
                                << QStringList{"L(100,100)-(100,80) #000000",
                                               "L(100,80)-(110,80) #000000"};
    // The space ends the b flag, not the next command: u10 and the first r5 both move unseen, to
    // (100,90) and then (105,90), and only the second r5 leaves a line.
    QTest::newRow("b holds until the space")
        << "bu10r5 r5" << 1.0 << QStringList{"L(105,90)-(110,90) #000000"};
    QTest::newRow("b, then a drawn line")
        << "bu10 r5" << 1.0 << QStringList{"L(100,90)-(105,90) #000000"};
    // After nr20 the point is still (100,100), so d10 starts there and not at (120,100).
    QTest::newRow("n draws without moving")
        << "nr20 d10" << 1.0
        << QStringList{"L(100,100)-(120,100) #000000", "L(100,100)-(100,110) #000000"};
    QTest::newRow("bn neither draws nor moves")
        << "bnr20 d10" << 1.0 << QStringList{"L(100,100)-(100,110) #000000"};
    QTest::newRow("other letters and digits do nothing")
        << "x5 r10" << 1.0 << QStringList{"L(100,100)-(110,100) #000000"};
    // A missing argument does not suppress the line: u with 0 still records one of zero length.
    QTest::newRow("no number reads 0")
        << "u r10" << 1.0
        << QStringList{"L(100,100)-(100,100) #000000", "L(100,100)-(110,100) #000000"};
    QTest::newRow("fractions") << "r2.5" << 1.0 << QStringList{"L(100,100)-(102.5,100) #000000"};
    QTest::newRow("negative up goes down")
        << "u-5" << 1.0 << QStringList{"L(100,100)-(100,105) #000000"};
    // The factor stays in force for later commands and applies to both parts of m: r10 covers 20
    // units, and m5,-5 goes from (120,100) to (130,90).
    QTest::newRow("scale") << "s2 r10 m5,-5" << 1.0
                           << QStringList{"L(100,100)-(120,100) #000000",
                                          "L(120,100)-(130,90) #000000"};
    // h10 covers 9 units on each axis, while e, f and g cover the full number. Strings that need
    // an exact h length must ask for one more, as the last two rows do.
    QTest::newRow("h goes one unit short")
        << "h10" << 1.0 << QStringList{"L(100,100)-(91,91) #000000"};
    QTest::newRow("e goes the full length")
        << "e10" << 1.0 << QStringList{"L(100,100)-(110,90) #000000"};
    QTest::newRow("f and g") << "f10 g10" << 1.0
                             << QStringList{"L(100,100)-(110,110) #000000",
                                            "L(110,110)-(100,120) #000000"};
    // The whole y coordinate is scaled, not just the distance: the start is 100 * 1.28 = 128 and
    // the end is 91 * 1.28 = 116.48. x stays unscaled.
    QTest::newRow("h under YScale")
        << "h10" << 1.28 << QStringList{"L(100,128)-(91,116.48) #000000"};
    QTest::newRow("u under YScale") << "u25" << 1.28 << QStringList{"L(100,128)-(100,96) #000000"};
    QTest::newRow("r under YScale") << "r25" << 1.28 << QStringList{"L(100,128)-(125,128) #000000"};
    QTest::newRow("m under YScale: positive y down")
        << "m10,25" << 1.28 << QStringList{"L(100,128)-(110,160) #000000"};
    QTest::newRow("m without a comma moves by (x, 0)")
        << "m15" << 1.0 << QStringList{"L(100,100)-(115,100) #000000"};
    // m looks for its comma only up to the space, so y is 0 here. The comma in r3,4 belongs to r,
    // which reads 3 and goes from 105 to 108.
    QTest::newRow("m y ends at the space, not the next comma")
        << "m5 r3,4" << 1.0
        << QStringList{"L(100,100)-(105,100) #000000", "L(105,100)-(108,100) #000000"};
    // c takes 4 as its value and the scan then still reaches the r, so no space is needed between
    // the two commands.
    QTest::newRow("a command inside an argument acts after it")
        << "c4r640" << 1.0 << QStringList{"L(100,100)-(740,100) #800000"};
    QTest::newRow("colour then space")
        << "c12 r10" << 1.0 << QStringList{"L(100,100)-(110,100) #ff0000"};
    QTest::newRow("colour run on")
        << "c12r10" << 1.0 << QStringList{"L(100,100)-(110,100) #ff0000"};
    QTest::newRow("draw style dotted")
        << "y2 r50" << 1.0 << QStringList{"L(100,100)-(150,100) #000000 s2"};
    // The width stays 3 and the s2 mark is gone from the expected line, although y2 was given
    // after w3.
    QTest::newRow("broken styles show at width 1 only")
        << "w3 y2 r50" << 1.0 << QStringList{"L(100,100)-(150,100) #000000 w3"};
    // r reads 1e1 as 10 and draws to (110,100). The scan then comes to the e inside that number
    // and runs it as e1, which adds the line to (111,99).
    QTest::newRow("an exponent is part of the number, and its e a command too")
        << "r1e1" << 1.0
        << QStringList{"L(100,100)-(110,100) #000000", "L(110,100)-(111,99) #000000"};
    // H26 covers 25 units, which brings the second arm back up to y = 100, level with the start of
    // G25.
    QTest::newRow("symmetric V") << "G25 H26 R25" << 1.0
                                 << QStringList{"L(100,100)-(75,125) #000000",
                                                "L(75,125)-(50,100) #000000",
                                                "L(50,100)-(75,100) #000000"};
    // ne5 and nh6 both give barbs of 5 units, and n leaves the point on the shaft, so l50 starts
    // from (100,100) and not from the barb's tip.
    QTest::newRow("two equal barbs")
        << "ne5 l50 nh6" << 1.0
        << QStringList{"L(100,100)-(105,95) #000000", "L(100,100)-(50,100) #000000",
                       "L(50,100)-(45,95) #000000"};
}

void TestDrawMacro::commands() {
    QFETCH(QString, commands);
    QFETCH(double, yScale);
    QFETCH(QStringList, drawn);
    DrawingFixture fixture;
    // The column holds a double because QFETCH must name exactly the type given to addColumn; the
    // cast to the shared float comes afterwards.
    YScale = static_cast<float>(yScale);
    DrawMacro(100, 100, commands);
    QCOMPARE(shapes(fixture.picture()), drawn);
    // This holds for the rows with c, w and y as well, so the interpreter has to put colour, width
    // and style back before it returns.
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

void TestDrawMacro::currentPointAfter_data() {
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<QPointF>("currentAfter");
    // the current point starts at (7, 7)
    QTest::newRow("worked example")
        << "r50 M+19,-19 U20 BD80 U20 M-19,-19" << 0 << 1.0 << QPointF(150, 102);
    // No line is drawn, so x keeps the 7 set beforehand, while y is still set to the Y argument,
    // 100, without the factor 2.
    QTest::newRow("empty: y is Y, x untouched") << "" << 30 << 2.0 << QPointF(7, 100);
    // The two coordinates end in different frames: x is 100 + 30 + 10 = 140 with the offset
    // included, but y is 100 + 20 = 120 and not 240. Code that prints at the current point after a
    // macro depends on this.
    QTest::newRow("x where the last line ended, picture frame; y caller frame")
        << "r10 d20" << 30 << 2.0 << QPointF(140, 120);
    QTest::newRow("a blank move sets y but not x") << "r10 bd20" << 30 << 2.0 << QPointF(140, 120);
}

void TestDrawMacro::currentPointAfter() {
    QFETCH(QString, commands);
    QFETCH(int, xOffset);
    QFETCH(double, yScale);
    QFETCH(QPointF, currentAfter);
    DrawingFixture fixture;
    XOffset = static_cast<std::int16_t>(xOffset);
    YScale = static_cast<float>(yScale);
    // Starting at (7,7), away from the macro's own start, shows which coordinate the call left
    // alone.
    fixture.picture().SetCurrentX(7);
    fixture.picture().SetCurrentY(7);
    DrawMacro(100, 100, commands);
    QCOMPARE(point(QPointF(fixture.picture().CurrentX(), fixture.picture().CurrentY())),
             point(currentAfter));
}

void TestDrawMacro::startsFromThePenItFinds() {
    DrawingFixture fixture;
    // a special circle style leaves its colour as the fore colour, so a string without a c
    // command draws in it
    DrawDot(10, 10, 12);
    // Takes the dot off the picture so that only the macro's line is compared. The fore colour
    // outlives the clearing, as the red line shows.
    fixture.picture().Cls();
    DrawMacro(100, 100, "r10");
    QCOMPARE(lines(fixture.picture()), QStringList{"L(100,100)-(110,100) #ff0000"});
    // The found colour serves for this one call: afterwards the fore colour is black again.
    QCOMPARE(pen(fixture.picture()), "style 0 width 1 fill 1 #000000");
}

void TestDrawMacro::refusedValueStopsWithStandardPen_data() {
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("error");
    // Errors 380 and 6 are Visual Basic's numbers for an invalid property value and for overflow.
    // Width 0 is below the smallest DrawWidth, 1, and style 7 is above the largest DrawStyle, 6.
    QTest::newRow("width 0") << "c4 w3 r10 w0 r10" << 380;
    QTest::newRow("draw style 7") << "c4 w3 r10 y7 r10" << 380;
    QTest::newRow("colour beyond 32 bits") << "c4 w3 r10 c9999999999 r10" << 6;
    // The argument is read as 10000000000, beyond the 32-bit limit of 2147483647. The error comes
    // at the s, before the e inside the number could run as a command and draw a line.
    QTest::newRow("scale beyond 32 bits") << "c4 w3 r10 s1e10 r10" << 6;
}

void TestDrawMacro::refusedValueStopsWithStandardPen() {
    QFETCH(QString, commands);
    QFETCH(int, error);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber([&] { DrawMacro(100, 100, commands); }), error);
    // the rest of the string is not drawn, and the pen is not left wide and red
    QCOMPARE(lines(fixture.picture()), QStringList{"L(100,100)-(110,100) #800000 w3"});
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

void TestDrawMacro::numText_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("640") << 640 << "640";
    QTest::newRow("-5") << -5 << "-5";
    QTest::newRow("0") << 0 << "0";
    QTest::newRow("largest") << 2147483647 << "2147483647";
    // Written as a subtraction because 2147483648 does not fit in an int, so -2147483648 would be
    // a wider constant that is then negated.
    QTest::newRow("smallest") << -2147483647 - 1 << "-2147483648";
}

void TestDrawMacro::numText() {
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(NumText(n), text);
}

void TestDrawMacro::dividerIgnoresXOffset() {
    DrawingFixture fixture;
    // With the offset applied the ends would lie at 90 and 730; they are expected at 30 and 670.
    XOffset = 60;
    DrawDivider(300, 4);
    YScale = 1.28f;
    // The colour may be a small palette number, as 4 above, or a full RGB value, as here. Only
    // this second divider is drawn under the new YScale: 300 * 1.28 = 384.
    DrawDivider(300, vb::rgb(5, 13, 168));
    QCOMPARE(lines(fixture.picture()),
             (QStringList{"L(30,300)-(670,300) #800000 w3", "L(30,384)-(670,384) #050da8 w3"}));
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

void TestDrawMacro::sigma_data() {
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("font step 0: width 1") << 0.0 << "";
    // The width does not grow steadily with the font step: it is 2 at step 2 but back to 1 at step
    // 4.
    QTest::newRow("font step 2: width 2") << 2.0 << " w2";
    QTest::newRow("font step 4: width 1") << 4.0 << "";
}

void TestDrawMacro::sigma() {
    QFETCH(double, fontStep);
    QFETCH(QString, suffix);
    DrawingFixture fixture;
    FontStep = static_cast<float>(fontStep);
    DrawSigma(100, 50, 4);
    QStringList expected;
    // Seven points give six joined strokes. The path is open: it ends at (100,55), five units
    // below its start.
    const QList<QPointF> path{{100, 50}, {99, 48}, {92, 48}, {97, 53},
                              {92, 58},  {99, 58}, {100, 55}};
    for (int i = 1; i < path.size(); ++i)
        expected << "L" + point(path[i - 1]) + "-" + point(path[i]) + " #800000" + suffix;
    QCOMPARE(lines(fixture.picture()), expected);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
KORVANE_TEST_MAIN(TestDrawMacro)
#include "tst_draw_macro.moc"
