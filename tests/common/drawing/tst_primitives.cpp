// Colour numbers, lines and boxes, circles and their special styles, dots, arrowheads,
// polar arrowheads and phasors: what each draws, in which frame, and the pen it leaves.
#include "common/drawing/primitives.h"
#include "common/shared_state.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>
#include <cmath>

using namespace drawing_test;

// The aspect is written back: only a float variable, or a constant, may be passed.
template <typename A>
concept DrawCircleWritesBackTo = requires(A& aspect) {
    // The argument is an lvalue of type A, so the requirement holds just when the aspect parameter
    // can take that very variable. A double or an int would first need a converted temporary, and
    // the value written back would be lost with it.
    DrawCircle(0, 0, 0, 1, 0, 0, 0, aspect);
};
static_assert(DrawCircleWritesBackTo<float>);
static_assert(!DrawCircleWritesBackTo<double>);
static_assert(!DrawCircleWritesBackTo<int>);
// A constant has nothing to receive the aspect, yet the call must still compile, as the tests
// below that pass 0.0f rely on it.
static_assert(requires { DrawCircle(0, 0, 0, 1, 0, 0, 0, 0.0f); });

namespace {

// Expected angle text for a shape description. The radians are narrowed to float before formatting
// because DrawCircle is given its angles as float; formatting the double could differ in the last
// digit shown.
QString rad(double degrees) {
    return num(static_cast<float>(vb::radiansFromDegrees(degrees)));
}

} // namespace

// Qt Test runs a slot ending in _data first and then its namesake once for each row. Apart from
// noCurrentPicture, which needs there to be none, the tests build their own DrawingFixture, and
// the drawing functions find its picture through shared state, since they take no picture
// argument.
class TestPrimitives : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setDrawColour_data();
    void setDrawColour();
    void drawLine_data();
    void drawLine();
    void drawLineRefusedStyleStopsWithStandardPen_data();
    void drawLineRefusedStyleStopsWithStandardPen();
    void drawCircle_data();
    void drawCircle();
    void drawCircleWritesAspectBack();
    void drawCirclePlainStyleSevenKeepsPictureStyle();
    void angleMark_data();
    void angleMark();
    void dotsAndArrowheads_data();
    void dotsAndArrowheads();
    void relativeLineRunsUpwards();
    void polarRadiusFansAroundCurrentPoint();
    void polarRadiusRefusesNonStandardColour();
    void phasorNegativeLengthPointsBack();
    void phasorKeepsTrueLengthUnderYScale();
    void phasorAtExactAngles_data();
    void phasorAtExactAngles();
    void phasorCurrentPointFrames_data();
    void phasorCurrentPointFrames();
    void phasorSkipsAngleOverflow();
    void noCurrentPicture();
};

// Numbers 0 to 15 select a standard colour, with 7 replaced by a system colour; the rows outside
// that range pass through unchanged as colour values.
void TestPrimitives::setDrawColour_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("foreColour");
    QTest::newRow("0 black") << 0 << vb::rgb(0, 0, 0);
    QTest::newRow("4 red") << 4 << vb::rgb(128, 0, 0);
    QTest::newRow("7 is the button face, not light grey") << 7 << vb::SystemButtonFace;
    QTest::newRow("12 light red") << 12 << vb::rgb(255, 0, 0);
    QTest::newRow("15 white erases on a topic picture") << 15 << vb::rgb(255, 255, 255);
    // First number past the standard range. Red is the low byte of a colour value, so 16 means red
    // 16, green 0, blue 0.
    QTest::newRow("16 is a colour value, nearly black") << 16 << vb::rgb(16, 0, 0);
    // The same pass-through with all three bytes in use: 5 + 13 x 256 + 168 x 65536 = 11013381
    // goes in and comes out unaltered.
    QTest::newRow("a colour value as it stands") << vb::rgb(5, 13, 168) << vb::rgb(5, 13, 168);
    QTest::newRow("negative: a system colour") << vb::SystemWindowText << vb::SystemWindowText;
}

void TestPrimitives::setDrawColour() {
    QFETCH(int, number);
    QFETCH(int, foreColour);
    // The fixture has to exist before the call, because SetDrawColour acts on the current picture.
    DrawingFixture fixture;
    SetDrawColour(number);
    QCOMPARE(fixture.picture().ForeColor(), foreColour);
}

// Rows give the caller's coordinates and the shapes expected in the picture's own: picture x is x
// + XOffset and picture y is y times YScale. currentBefore matters to the negative styles, which
// start from the current point.
void TestPrimitives::drawLine_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<int>("absolute");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("opt");
    QTest::addColumn<int>("xOffset");
    QTest::addColumn<double>("yScale");
    QTest::addColumn<QPointF>("currentBefore");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QString>("penAfter");
    QTest::addColumn<QPointF>("currentAfter");

    const QPointF origin(0, 0);
    QTest::newRow("absolute end in both frames")
        << 0 << 10.0 << 100.0 << -1 << 20.0 << 100.0 << 4 << "" << 60 << 1.28 << origin
        << QStringList{"L(70,128)-(80,128) #800000"} << StandardPen << QPointF(80, 128);
    // The start is framed as usual, 10 + 60 = 70 and 20 x 2 = 40. The end is then 70 + 30 = 100
    // and 40 + 40 x 2 = 120; adding XOffset a second time would put it at 160.
    QTest::newRow("relative end: an offset, XOffset not added")
        << 0 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 9 << "" << 60 << 2.0 << origin
        << QStringList{"L(70,40)-(100,120) #0000ff"} << StandardPen << QPointF(100, 120);
    // Styles above 10 select a solid line whose width is the style less 10, so 12 gives 2 and 19
    // in the next row gives 9.
    QTest::newRow("style 12: width 2, then width 1 again")
        << 12 << 10.0 << 20.0 << 0 << 30.0 << 0.0 << 0 << "" << 0 << 1.0 << origin
        << QStringList{"L(10,20)-(40,20) #000000 w2"} << StandardPen << QPointF(40, 20);
    QTest::newRow("style 19: width 9")
        << 19 << 10.0 << 20.0 << 0 << 30.0 << 0.0 << 0 << "" << 0 << 1.0 << origin
        << QStringList{"L(10,20)-(40,20) #000000 w9"} << StandardPen << QPointF(40, 20);
    QTest::newRow("style 2: dotted")
        << 2 << 10.0 << 20.0 << 0 << 30.0 << 0.0 << 0 << "" << 0 << 1.0 << origin
        << QStringList{"L(10,20)-(40,20) #000000 s2"} << StandardPen << QPointF(40, 20);
    QTest::newRow("B: box to the corner (x1 + x2, y1 + y2)")
        << 1 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 2 << "B" << 0 << 1.0 << origin
        << QStringList{"B(10,20)-(40,60) #008000 s1"} << StandardPen << QPointF(40, 60);
    // With an absolute corner both x values take XOffset: 10 + 5 = 15 and 30 + 5 = 35, while the y
    // values stand because YScale is 1.
    QTest::newRow("B with an absolute corner")
        << 0 << 10.0 << 20.0 << -1 << 30.0 << 40.0 << 2 << "B" << 5 << 1.0 << origin
        << QStringList{"B(15,20)-(35,40) #008000"} << StandardPen << QPointF(35, 40);
    // A filled box ignores the line style, so the description must carry no s2 mark, unlike the
    // plain box with style 1 above.
    QTest::newRow("BF with style 2 is solid")
        << 2 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 4 << "BF" << 0 << 1.0 << origin
        << QStringList{"BF(10,20)-(40,60) #800000"} << StandardPen << QPointF(40, 60);
    // Order matters here: the shadow is filled first, moved by 2 both ways from (10,20)-(40,60),
    // so that the outline lands on top of it. The current point must end at the box's corner, not
    // at the shadow's.
    QTest::newRow("BS: black shadow two right and down, then the outline")
        << 0 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 12 << "BS" << 0 << 1.0 << origin
        << QStringList{"BF(12,22)-(42,62) #000000", "B(10,20)-(40,60) #ff0000"} << StandardPen
        << QPointF(40, 60);
    QTest::newRow("BFS: black shadow, then the filled box")
        << 0 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 12 << "BFS" << 0 << 1.0 << origin
        << QStringList{"BF(12,22)-(42,62) #000000", "BF(10,20)-(40,60) #ff0000"} << StandardPen
        << QPointF(40, 60);
    // The option is compared with its case, so this is neither a box nor a plain line. The current
    // point stays where it was, while the pen set up by the test is still put back to standard.
    QTest::newRow("lower-case b draws nothing but resets the pen")
        << 0 << 10.0 << 20.0 << 0 << 30.0 << 40.0 << 12 << "b" << 0 << 1.0 << origin
        << QStringList{} << StandardPen << origin;
    // The start is the current point plus the offset, x 100 + 60 + 0 = 160 and y 50 + 6 = 56; the
    // end lies 12 below that. The negative styles leave the line's colour in the pen instead of
    // restoring black, which the penAfter column of the next three rows shows.
    QTest::newRow("style -1 adds XOffset to its first offset")
        << -1 << 0.0 << 6.0 << 0 << 0.0 << 12.0 << 0 << "" << 60 << 1.0 << QPointF(100, 50)
        << QStringList{"L(160,56)-(160,68) #000000"} << "style 0 width 1 fill 1 #000000"
        << QPointF(160, 68);
    // Passing -60 as the first offset cancels XOffset, 100 - 60 + 60 = 100, which is how a caller
    // continues straight down from the current point.
    QTest::newRow("style -1 with -XOffset starts straight below")
        << -1 << -60.0 << 6.0 << 0 << 0.0 << 12.0 << 4 << "" << 60 << 1.0 << QPointF(100, 50)
        << QStringList{"L(100,56)-(100,68) #800000"} << "style 0 width 1 fill 1 #800000"
        << QPointF(100, 68);
    // The values 99 and the B option are there to be ignored. The current point is already in the
    // picture's frame, so the end gets no XOffset: x 100 + 10 = 110, y 50 + 10 x 1.5 = 65.
    QTest::newRow("style -2: from the current point by the offset")
        << -2 << 99.0 << 99.0 << 0 << 10.0 << 10.0 << 4 << "B" << 60 << 1.5 << QPointF(100, 50)
        << QStringList{"L(100,50)-(110,65) #800000"} << "style 0 width 1 fill 1 #800000"
        << QPointF(110, 65);
    // Unlike style -2, the last two coordinates are a point in the caller's frame, so both parts
    // of the frame apply: x 10 + 60 = 70, y 10 x 1.5 = 15.
    QTest::newRow("style -3: from the current point to the point")
        << -3 << 99.0 << 99.0 << 0 << 10.0 << 10.0 << 4 << "" << 60 << 1.5 << QPointF(100, 50)
        << QStringList{"L(100,50)-(70,15) #800000"} << "style 0 width 1 fill 1 #800000"
        << QPointF(70, 15);
}

void TestPrimitives::drawLine() {
    QFETCH(int, style);
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(int, absolute);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(int, colour);
    QFETCH(QString, opt);
    QFETCH(int, xOffset);
    QFETCH(double, yScale);
    QFETCH(QPointF, currentBefore);
    QFETCH(QStringList, drawn);
    QFETCH(QString, penAfter);
    QFETCH(QPointF, currentAfter);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = static_cast<std::int16_t>(xOffset);
    YScale = static_cast<float>(yScale);
    picture.SetCurrentX(currentBefore.x());
    picture.SetCurrentY(currentBefore.y());
    // Width 4 and style 3 are deliberately unlike any expected result. A line that failed to set
    // its own pen would show w4 or s3 in its description, and a missing reset would show in
    // penAfter.
    picture.SetDrawWidth(4);
    picture.SetDrawStyle(3);
    DrawLine(static_cast<std::int16_t>(style), static_cast<float>(x1), static_cast<float>(y1),
             static_cast<std::int16_t>(absolute), static_cast<float>(x2), static_cast<float>(y2),
             colour, opt);
    QCOMPARE(shapes(picture), drawn);
    QCOMPARE(pen(picture), penAfter);
    // The points are compared as formatted text, because scaling by a float such as 1.28f gives
    // values a hair off the round numbers in the table.
    QCOMPARE(point(QPointF(picture.CurrentX(), picture.CurrentY())), point(currentAfter));
}

// The error column holds 0 where the call must succeed. A refused style must stop before anything
// is drawn, hence the shape count of 0 beside each 380.
void TestPrimitives::drawLineRefusedStyleStopsWithStandardPen_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("absolute");
    QTest::addColumn<QString>("opt");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("shapeCount");
    QTest::newRow("style 7 has no draw style") << 7 << 0 << "" << 380 << 0;
    QTest::newRow("style 10 in a box") << 10 << -1 << "B" << 380 << 0;
    // Style -1 has a meaning with a relative end alone. Combined with an absolute end it is
    // treated as an ordinary style number and refused.
    QTest::newRow("style -1 with an absolute end") << -1 << -1 << "" << 380 << 0;
    // Style 8 would be refused for a line, but a filled box does not set the draw style, so the
    // call succeeds and records its one shape.
    QTest::newRow("style 8 with BF sets no draw style") << 8 << 0 << "BF" << 0 << 1;
}

void TestPrimitives::drawLineRefusedStyleStopsWithStandardPen() {
    QFETCH(int, style);
    QFETCH(int, absolute);
    QFETCH(QString, opt);
    QFETCH(int, error);
    QFETCH(int, shapeCount);
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber([&] {
                 DrawLine(static_cast<std::int16_t>(style), 10, 10,
                          static_cast<std::int16_t>(absolute), 20, 20, 4, opt);
             }),
             error);
    QCOMPARE(fixture.picture().drawList().size(), shapeCount);
    // The error passes to the caller, but the next drawing still starts from a black pen.
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

// A start angle of exactly 0 selects the whole circle whatever the end angle is; other starts give
// an arc. Styles from 0 up draw at the given centre and restore the pen's colour, and the negative
// ones choose special figures and leave their colour in the pen.
void TestPrimitives::drawCircle_data() {
    QTest::addColumn<double>("style");
    QTest::addColumn<int>("colour");
    QTest::addColumn<double>("startAngle");
    QTest::addColumn<double>("endAngle");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<QString>("penAfter");

    // all at (100, 100) radius 20, aspect 0, on a picture whose current point is (10, 10)
    QTest::newRow("start angle 0: the whole circle, end ignored")
        << 0.0 << 4 << 0.0 << 3.14 << QStringList{"C(100,100) r20 #800000"} << StandardPen;
    QTest::newRow("start angle 0.01: the arc")
        << 0.0 << 4 << 0.01 << 3.14 << QStringList{"C(100,100) r20 arc 0.01..3.14 #800000"}
        << StandardPen;
    QTest::newRow("style 2: dotted")
        << 2.0 << 0 << 0.0 << 0.0 << QStringList{"C(100,100) r20 #000000 s2"} << StandardPen;
    // Width is the style less 10, as for lines, but here it is not put back to 1 afterwards, so
    // later drawing on the picture inherits width 3.
    QTest::newRow("style 13: width 3, left at 3")
        << 13.0 << 0 << 0.0 << 0.0 << QStringList{"C(100,100) r20 #000000 w3"}
        << "style 0 width 3 fill 1 #000000";
    // The style is fractional in this function. Rounding the half upwards would give width 3;
    // rounding to even gives 2.
    QTest::newRow("style 12.5: width 2, halves to even")
        << 12.5 << 0 << 0.0 << 0.0 << QStringList{"C(100,100) r20 #000000 w2"}
        << "style 0 width 2 fill 1 #000000";
    // The centre given is an offset from the current point (10, 10), so 10 + 100 = 110 both ways.
    QTest::newRow("-1: centred on the current point moved by the offset")
        << -1.0 << 2 << 0.5 << 1.5 << QStringList{"C(110,110) r20 arc 0.5..1.5 #008000"}
        << "style 0 width 1 fill 1 #008000";
    QTest::newRow("-2: a disc in the colour")
        << -2.0 << 12 << 1.0 << 2.0 << QStringList{"C(100,100) r20 #ff0000 fill #ff0000"}
        << "style 0 width 1 fill 1 #ff0000";
    // The black outline is drawn second and must not leak into the pen: the disc's colour is what
    // remains.
    QTest::newRow("-3: a disc, then its black outline")
        << -3.0 << 12 << 0.0 << 0.0
        << QStringList{"C(100,100) r20 #ff0000 fill #ff0000", "C(100,100) r20 #000000"}
        << "style 0 width 1 fill 1 #ff0000";
    // Negative angles tell the circle primitive to join the arc's ends to the centre. That closes
    // the figure, and a closed figure is what the fill needs.
    QTest::newRow("-4: a closed pie from the negated angles")
        << -4.0 << 4 << 1.0 << 2.0 << QStringList{"C(100,100) r20 arc -1..-2 #800000 fill #800000"}
        << "style 0 width 1 fill 1 #800000";
    // The angles stay positive here, so the arc is not closed and neither description has a fill,
    // although the fill was requested.
    QTest::newRow("-5: a filled arc, then the arc in black")
        << -5.0 << 4 << 1.0 << 2.0
        << QStringList{"C(100,100) r20 arc 1..2 #800000", "C(100,100) r20 arc 1..2 #000000"}
        << "style 0 width 1 fill 1 #800000";
    // The width of 2 lasts for this arc only; the pen is left at width 1, unlike after style 13.
    QTest::newRow("-6: as -1, width 2")
        << -6.0 << 4 << 1.0 << 2.0 << QStringList{"C(110,110) r20 arc 1..2 #800000 w2"}
        << "style 0 width 1 fill 1 #800000";
    QTest::newRow("-7: a pie, then its outline in black")
        << -7.0 << 4 << 1.0 << 2.0
        << QStringList{"C(100,100) r20 arc -1..-2 #800000 fill #800000",
                       "C(100,100) r20 arc -1..-2 #000000"}
        << "style 0 width 1 fill 1 #800000";
    QTest::newRow("-9: the arc in black")
        << -9.0 << 4 << 1.0 << 2.0 << QStringList{"C(100,100) r20 arc 1..2 #000000"}
        << "style 0 width 1 fill 1 #800000";
    // Both angles 0 fall under the start-angle rule, so this is a full circle and not an arc of no
    // width.
    QTest::newRow("-9 with equal angles: the whole circle")
        << -9.0 << 4 << 0.0 << 0.0 << QStringList{"C(100,100) r20 #000000"}
        << "style 0 width 1 fill 1 #800000";
    // A sector or arc of no width (equal angles other than 0) draws nothing at all.
    QTest::newRow("-4 with equal angles: a sector of no width draws nothing")
        << -4.0 << 12 << 1.5 << 1.5 << QStringList{} << "style 0 width 1 fill 1 #ff0000";
    QTest::newRow("-7 with equal angles: neither the sector nor its outline")
        << -7.0 << 12 << 1.5 << 1.5 << QStringList{} << "style 0 width 1 fill 1 #ff0000";
    QTest::newRow("-5 with equal angles: nothing")
        << -5.0 << 12 << 2.0 << 2.0 << QStringList{} << "style 0 width 1 fill 1 #ff0000";
    QTest::newRow("-1 with equal angles: nothing")
        << -1.0 << 2 << 0.5 << 0.5 << QStringList{} << "style 0 width 1 fill 1 #008000";
    QTest::newRow("plain circle with equal angles: nothing")
        << 0.0 << 4 << 0.7 << 0.7 << QStringList{} << StandardPen;
    QTest::newRow("-4 with both angles 0: the whole disc")
        << -4.0 << 4 << 0.0 << 0.0 << QStringList{"C(100,100) r20 #800000 fill #800000"}
        << "style 0 width 1 fill 1 #800000";
    // The end is one full turn as a float. It must count as within range and not as an arc that
    // comes back to its start and vanishes.
    QTest::newRow("-4 from 0 to a full turn: the whole disc")
        << -4.0 << 4 << 0.0 << 6.2831855 << QStringList{"C(100,100) r20 #800000 fill #800000"}
        << "style 0 width 1 fill 1 #800000";
    // One turn is about 6.283, so 7 is out of range. The error does not reach the caller, and the
    // steps after the failed one still run, leaving the colour in the pen.
    QTest::newRow("an angle beyond 2 pi: that step is skipped")
        << -4.0 << 4 << 1.0 << 7.0 << QStringList{} << "style 0 width 1 fill 1 #800000";
}

void TestPrimitives::drawCircle() {
    QFETCH(double, style);
    QFETCH(int, colour);
    QFETCH(double, startAngle);
    QFETCH(double, endAngle);
    QFETCH(QStringList, drawn);
    QFETCH(QString, penAfter);
    DrawingFixture fixture;
    fixture.picture().SetCurrentX(10);
    fixture.picture().SetCurrentY(10);
    // A width of 5 before the call shows whether DrawCircle sets its own; an untouched width would
    // add w5 to the descriptions.
    fixture.picture().SetDrawWidth(5);
    DrawCircle(static_cast<float>(style), 100, 100, 20, colour, static_cast<float>(startAngle),
               static_cast<float>(endAngle), 0.0f);
    QCOMPARE(shapes(fixture.picture()), drawn);
    QCOMPARE(pen(fixture.picture()), penAfter);
}

// An aspect of 0 stands for a round circle and comes back as 1, while a given 0.5 is used and
// returned unchanged. The centre is framed as for lines, 10 + 60 = 70 and 100 x 1.28 = 128, and
// becomes the current point.
void TestPrimitives::drawCircleWritesAspectBack() {
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    float aspect = 0;
    DrawCircle(0, 10, 100, 20, 0, 0, 0, aspect);
    QCOMPARE(aspect, 1.0f);
    float squashed = 0.5f;
    DrawCircle(0, 10, 100, 20, 0, 0, 0, squashed);
    QCOMPARE(squashed, 0.5f);
    QCOMPARE(shapes(fixture.picture()),
             (QStringList{"C(70,128) r20 #000000", "C(70,128) r20 a0.5 #000000"}));
    QCOMPARE(fixture.picture().CurrentX(), 70.0);
}

// An angle's mark is its true arc wherever it starts, and nothing for an angle of 0: the
// circle primitive takes a start angle of 0 for the whole circle, which marked a 0° angle with a
// full circle and an angle from 0° with the whole circle too.
void TestPrimitives::angleMark_data() {
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QStringList>("drawn");
    QTest::newRow("0° to 30°: the arc, not the circle")
        << 0.0 << 30.0 << QStringList{"C(100,100) r20 arc 0.." + rad(30) + " #800000"};
    QTest::newRow("0° to 285°") << 0.0 << 285.0
                                << QStringList{"C(100,100) r20 arc 0.." + rad(285) + " #800000"};
    QTest::newRow("an angle of 0 has no mark") << 0.0 << 0.0 << QStringList{};
    QTest::newRow("an angle of 0 anywhere") << 120.0 << 120.0 << QStringList{};
    QTest::newRow("a start past 0")
        << 40.0 << 100.0
        << QStringList{"C(100,100) r20 arc " + rad(40) + ".." + rad(100) + " #800000"};
    // Angles are brought into one turn first: -30 becomes 330, while the end stays 0 and the arc
    // runs through the last 30 degrees.
    QTest::newRow("an angle below the axis, -30° to 0°")
        << -30.0 << 0.0 << QStringList{"C(100,100) r20 arc " + rad(330) + "..0 #800000"};
    // The end passes a full turn, 400 - 360 = 40, so the arc's end is smaller than its start.
    QTest::newRow("across 360°") << 300.0 << 400.0
                                 << QStringList{"C(100,100) r20 arc " + rad(300) + ".." + rad(40) +
                                                " #800000"};
    // After reduction to one turn both ends would coincide, as they do for an angle of 0. The two
    // cases have to be told apart by the difference of the angles given.
    QTest::newRow("a full turn: the whole circle")
        << 0.0 << 360.0 << QStringList{"C(100,100) r20 #800000"};
}

void TestPrimitives::angleMark() {
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QStringList, drawn);
    DrawingFixture fixture;
    fixture.picture().SetDrawWidth(5);
    // Kept so that an angle of 0 can be checked to leave even the width of 5 alone.
    const QString penBefore = pen(fixture.picture());
    DrawAngleMark(100, 100, 20, 4, static_cast<float>(from), static_cast<float>(to));
    QCOMPARE(shapes(fixture.picture()), drawn);
    // A mark is drawn one pixel wide and leaves the standard pen; no mark changes nothing.
    QCOMPARE(pen(fixture.picture()), drawn.isEmpty() ? penBefore : StandardPen);
}

void TestPrimitives::drawCirclePlainStyleSevenKeepsPictureStyle() {
    DrawingFixture fixture;
    // Style 2 is set beforehand so that it can be seen surviving: the refused style 7 leaves it in
    // force for the circle, and the standard pen is restored only afterwards.
    fixture.picture().SetDrawStyle(2);
    DrawCircle(7, 100, 100, 20, 0, 0, 0, 0.0f); // no draw style 7: that step is skipped
    QCOMPARE(shapes(fixture.picture()), QStringList{"C(100,100) r20 #000000 s2"});
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

void TestPrimitives::dotsAndArrowheads_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("junction dot") << 0 << "C(200,50) r2 #800000 fill #800000";
    QTest::newRow("terminal dot") << 1 << "C(200,50) r3 #800000 fill #800000";
    // The tip is the centre of a pie 40 degrees wide and the body lies opposite to the direction
    // shown. Pointing up, the wedge is centred on 270 degrees, 270 - 20 = 250 to 270 + 20 = 290.
    QTest::newRow("up: wedge below the tip")
        << 2 << "C(200,50) r6 arc -" + rad(250) + "..-" + rad(290) + " #800000 fill #800000";
    QTest::newRow("down: wedge above the tip")
        << 3 << "C(200,50) r6 arc -" + rad(70) + "..-" + rad(110) + " #800000 fill #800000";
    // The wedge is centred on 0 degrees and so crosses the zero line, running from 340 round to
    // 20.
    QTest::newRow("left: wedge right of the tip")
        << 4 << "C(200,50) r6 arc -" + rad(340) + "..-" + rad(20) + " #800000 fill #800000";
    QTest::newRow("right: wedge left of the tip")
        << 5 << "C(200,50) r6 arc -" + rad(160) + "..-" + rad(200) + " #800000 fill #800000";
    QTest::newRow("head at 90 degrees, 45 wide")
        << 6 << "C(200,50) r6 arc -" + rad(90) + "..-" + rad(135) + " #800000 fill #800000";
    // Minus 0 is not negative, so a negated 0 would not ask for the closing radius. One full turn,
    // 6.28319, is the same direction and can carry the sign.
    QTest::newRow("head at 0 degrees is closed too: 0 is given as one turn")
        << 7 << "C(200,50) r6 arc -6.28319..-" + rad(45) + " #800000 fill #800000";
}

void TestPrimitives::dotsAndArrowheads() {
    QFETCH(int, which);
    QFETCH(QString, drawn);
    DrawingFixture fixture;
    switch (which) {
    case 0:
        DrawDot(200, 50, 4);
        break;
    case 1:
        DrawDotLarge(200, 50, 4);
        break;
    case 2:
        DrawArrowUp(200, 50, 4, 6);
        break;
    case 3:
        DrawArrowDown(200, 50, 4, 6);
        break;
    case 4:
        DrawArrowLeft(200, 50, 4, 6);
        break;
    case 5:
        DrawArrowRight(200, 50, 4, 6);
        break;
    case 6:
        DrawArrowHeadAt(200, 50, 90, 4, 6);
        break;
    default:
        DrawArrowHeadAt(200, 50, 0, 4, 6);
        break;
    }
    QCOMPARE(shapes(fixture.picture()), QStringList{drawn});
    // the special styles leave the colour as fore and fill colour, fill transparent
    QCOMPARE(pen(fixture.picture()), "style 0 width 1 fill 1 #800000");
    QCOMPARE(fixture.picture().FillColor(), vb::rgb(128, 0, 0));
    QCOMPARE(point(QPointF(fixture.picture().CurrentX(), fixture.picture().CurrentY())),
             point(QPointF(200, 50)));
}

void TestPrimitives::relativeLineRunsUpwards() {
    DrawingFixture fixture;
    YScale = 2;
    // The start is (10, 50 x 2) = (10, 100). The rise of 20 is scaled too and subtracted, since
    // picture y grows downwards: 100 - 40 = 60.
    DrawRelativeLine(10, 50, 30, 20, 0);
    QCOMPARE(lines(fixture.picture()), QStringList{"L(10,100)-(40,60) #000000"});
}

void TestPrimitives::polarRadiusFansAroundCurrentPoint() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 60;
    YScale = 1.28f;
    picture.SetCurrentX(100);
    picture.SetCurrentY(100);
    picture.SetDrawWidth(3);
    // The head is drawn at the current point, already in picture coordinates. XOffset and YScale
    // are set to values other than 0 and 1 so that wrongly applying either would move the lines.
    DrawPolarRadius(0, 4, 7);
    const std::vector<vb::LineShape> drawn = picture.drawList().lines();
    QCOMPARE(drawn.size(), std::size_t{21});
    for (const vb::LineShape& line : drawn) {
        QCOMPARE(line.from, QPointF(100, 100)); // the point of the head, no frame applied
        QCOMPARE(line.colour, vb::rgb(128, 0, 0));
        QVERIFY(line.to.x() < 100); // the body lies behind a head pointing towards 0 degrees
        QVERIFY(std::abs(QLineF(line.from, line.to).length() - 10) < 1e-4);
    }
    // The first line leaves at 160 degrees, 20 short of straight back, and ends near (90.6, 96.6).
    // The sine is subtracted because y grows downwards.
    QCOMPARE(point(drawn.front().to),
             point(QPointF(100 + 10 * vb::cosDegrees(160), 100 - 10 * vb::sinDegrees(160))));
    QCOMPARE(point(QPointF(picture.CurrentX(), picture.CurrentY())), point(QPointF(100, 100)));
    QCOMPARE(picture.DrawWidth(), 3); // the pen is not touched
}

void TestPrimitives::polarRadiusRefusesNonStandardColour() {
    DrawingFixture fixture;
    // Here 16 is refused with error 5, whereas SetDrawColour accepts the same number as a colour
    // value.
    QCOMPARE(vb::test::errorNumber([] { DrawPolarRadius(0, 16, 7); }), 5);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

void TestPrimitives::phasorNegativeLengthPointsBack() {
    DrawingFixture fixture;
    DrawPhasor(0, 100, 200, -50, 30, 4, 1);
    const std::vector<vb::LineShape> drawn = fixture.picture().drawList().lines();
    // One line is the phasor itself and the other 41 make up the arrowhead.
    QCOMPARE(drawn.size(), std::size_t{42});
    // the line runs 50 towards 210 degrees
    QCOMPARE(describe(drawn.front()),
             "L(100,200)-(" + num(100 - 50 * vb::cosDegrees(30)) + ",225) #800000");
    // the head's lines start at the rounded tip and lean back towards 30 degrees: the head
    // points towards 210 degrees, away from the start
    QPointF sum;
    // Starts at 1 to pass over the phasor. The head begins at its tip rounded to whole units: the
    // end x is 100 - 50 x cos 30 = 56.7, so 57, and y is 200 + 25 = 225.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].from, QPointF(57, 225));
        QVERIFY(std::abs(QLineF(drawn[i].from, drawn[i].to).length() - 9) < 1e-3);
        sum += drawn[i].to - drawn[i].from;
    }
    // Adding the lines cancels their sideways parts and leaves the middle direction of the fan.
    // The sum's y is negated to turn the picture's downward axis into the usual upward angle.
    const double direction = vb::atan2Degrees(-sum.y(), sum.x());
    QVERIFY2(std::abs(direction - 30) < 0.5, qPrintable(QString::number(direction)));
    QCOMPARE(point(QPointF(fixture.picture().CurrentX(), fixture.picture().CurrentY())),
             point(QPointF(57, 225)));
    QCOMPARE(pen(fixture.picture()), StandardPen);
}

void TestPrimitives::phasorKeepsTrueLengthUnderYScale() {
    DrawingFixture fixture;
    YScale = 1.28f;
    DrawPhasor(0, 100, 200, 100, 90, 0, 0);
    // The start is scaled to 200 x 1.28 = 256, but the length of 100 is taken off as it stands,
    // giving 156. A scaled length would end at 128.
    QCOMPARE(lines(fixture.picture()), QStringList{"L(100,256)-(100,156) #000000"});
}

// A phasor along an axis or at a half-sine angle ends exactly where it should: no residue of a
// rounded degree factor moves it off the axis.
void TestPrimitives::phasorAtExactAngles_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("0") << 0.0 << QPointF(150, 100);
    QTest::newRow("90: straight up") << 90.0 << QPointF(100, 50);
    QTest::newRow("180") << 180.0 << QPointF(50, 100);
    QTest::newRow("270") << 270.0 << QPointF(100, 150);
    QTest::newRow("360") << 360.0 << QPointF(150, 100);
    QTest::newRow("-90") << -90.0 << QPointF(100, 150);
    // 450 - 360 = 90, so the end must match the row for 90 exactly, even though the angle is more
    // than a turn.
    QTest::newRow("450: a turn past 90") << 450.0 << QPointF(100, 50);
}

void TestPrimitives::phasorAtExactAngles() {
    QFETCH(double, angle);
    QFETCH(QPointF, end);
    DrawingFixture fixture;
    DrawPhasor(0, 100, 100, 50, static_cast<float>(angle), 0, 0);
    const std::vector<vb::LineShape> drawn = fixture.picture().drawList().lines();
    QCOMPARE(drawn.size(), std::size_t{1});
    // Exact comparisons: a residue of a millionth is a fault here.
    QCOMPARE(drawn[0].to.x(), end.x());
    QCOMPARE(drawn[0].to.y(), end.y());
}

void TestPrimitives::phasorCurrentPointFrames_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QPointF>("currentAfter");
    // tip at caller (140, 100), picture (200, 128)
    QTest::newRow("no head: picture x, caller y") << 0 << QPointF(200, 100);
    // The current point depends on whether a head was drawn, and callers that go on from it must
    // allow for that. The picture y of 128 divided by 1.28 gives 100, and dividing once more gives
    // 78.125.
    QTest::newRow("head: caller x, caller y divided by YScale again")
        << 1 << QPointF(140, 100 / 1.28);
}

void TestPrimitives::phasorCurrentPointFrames() {
    QFETCH(int, arrow);
    QFETCH(QPointF, currentAfter);
    DrawingFixture fixture;
    XOffset = 60;
    YScale = 1.28f;
    DrawPhasor(0, 100, 100, 40, 0, 0, static_cast<std::int16_t>(arrow));
    QCOMPARE(point(QPointF(fixture.picture().CurrentX(), fixture.picture().CurrentY())),
             point(currentAfter));
}

void TestPrimitives::phasorSkipsAngleOverflow() {
    DrawingFixture fixture;
    // Angle + i leaves the 16-bit range: every head line keeps the last good angle (none
    // yet, so 0), and the phasor itself is still drawn.
    DrawPhasor(0, 100, 100, 20, 32700, 0, 1);
    const std::vector<vb::LineShape> drawn = fixture.picture().drawList().lines();
    // All 41 head lines are still drawn after the overflow, since a failed angle step does not end
    // the loop.
    QCOMPARE(drawn.size(), std::size_t{42});
    // An angle of 0 and a length of 9 give an offset of exactly (9, 0).
    QCOMPARE(drawn.back().to - drawn.back().from, QPointF(9, 0));
}

void TestPrimitives::noCurrentPicture() {
    // Leaves no current picture. DrawLine passes error 91 on to its caller, while DrawCircle and
    // DrawPhasor skip their failing steps and return normally.
    ResetSharedState();
    QCOMPARE(vb::test::errorNumber([] { DrawLine(0, 0, 0, 0, 10, 10, 0, ""); }), 91);
    QCOMPARE(vb::test::errorNumber([] { DrawCircle(0, 0, 0, 10, 0, 0, 0, 0.0f); }), 0);
    QCOMPARE(vb::test::errorNumber([] { DrawPhasor(0, 0, 0, 10, 0, 0, 1); }), 0);
}

KORVANE_TEST_MAIN(TestPrimitives)
#include "tst_primitives.moc"
