// Labelled arrows and vectors, the resolution of two forces, the formula triangle, the brace
// and the signal sketch: where each part lands and what the current point is left at.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/rich_text.h"
#include "common/shared_state.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/degree_trigonometry.h"
#include "tests/common/drawing/drawing_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/korvane_test_main.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <cmath>

using namespace drawing_test;

namespace {

// Rounds a tie to the even neighbour under the default rounding mode, so 2.5 gives 2 and 3.5 gives
// 4. Expected positions must use this and not std::round, or a label of odd width would be
// expected one unit off.
int roundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// Builds the text that describe() gives for a filled pie of standard pen and aspect 1, so a head
// can be compared as a string. The minus signs are literal text in front of each angle, matching
// an arc whose ends are both negative. The angles go through single precision before they are
// printed: 340 and 20 degrees read as "arc -5.93412..-0.349066".
QString arrowHead(double x, double y, int size, double fromDegrees, double toDegrees,
                  const QString& colour) {
    return "C" + point({x, y}) + " r" + QString::number(size) + " arc -" +
           num(static_cast<float>(vb::radiansFromDegrees(fromDegrees))) + "..-" +
           num(static_cast<float>(vb::radiansFromDegrees(toDegrees))) + " " + colour + " fill " +
           colour;
}

// The lines of a drawing longer than `minimum`: the shafts, without the arrowheads' strokes.
std::vector<vb::LineShape> longLines(const vb::PictureBox& picture, double minimum) {
    // Keeps the order of drawing, which callers rely on to tell the shafts apart by index. The
    // comparison is strict, so a shaft of no length is never found this way.
    std::vector<vb::LineShape> found;
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (QLineF(line.from, line.to).length() > minimum)
            found.push_back(line);
    }
    return found;
}

// How many pixels of the image show exactly `colour`.
int pixelsIn(const QImage& image, const QString& colour) {
    // QColor::rgb() is fully opaque and the match is exact, so edge pixels blended with what lies
    // behind them are not counted. A result of 0 therefore means that no pure pixel of the colour
    // is left, while blended ones may remain.
    const QRgb rgb = QColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == rgb ? 1 : 0;
    return count;
}

} // namespace

// Each test makes its own DrawingFixture, which resets the shared drawing state when it is made
// and again when it goes, so XOffset, YScale and FontStep do not leak from one data row to the
// next. Those values must be set after the fixture is made, since its constructor would overwrite
// them. The tests then compare the picture's draw list, in order of drawing, with geometry worked
// out by hand.
class TestDiagramHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void horizontalLabelArrow_data();
    void horizontalLabelArrow();
    void horizontalArrowHoldsWideLabel_data();
    void horizontalArrowHoldsWideLabel();
    void verticalLabelArrow_data();
    void verticalLabelArrow();
    void verticalLabelArrowShortSegments_data();
    void verticalLabelArrowShortSegments();
    void vectorLabelPlacement_data();
    void vectorLabelPlacement();
    void vectorStyle20AndWideColour();
    void vectorResolution_data();
    void vectorResolution();
    void vectorResolutionReferenceLines();
    void vectorResolutionOfNoForces();
    void vectorResolutionOfOpposingForces_data();
    void vectorResolutionOfOpposingForces();
    void formulaTriangle_data();
    void formulaTriangle();
    void formulaTriangleDiscBehind_data();
    void formulaTriangleDiscBehind();
    void braceLabels();
    void signalWave_data();
    void signalWave();
};

// A head is asked for by a value other than 0: the rows use both -1 and 1.
void TestDiagramHelpers::horizontalLabelArrow_data() {
    QTest::addColumn<int>("leftHead");
    QTest::addColumn<int>("rightHead");
    QTest::newRow("both heads") << -1 << -1;
    QTest::newRow("left head only: current x is X") << -1 << 0;
    QTest::newRow("right head only") << 0 << 1;
    QTest::newRow("no heads") << 0 << 0;
}

// The expected layout follows from the label's width w and the left stroke's length f = round(50 -
// w / 2). With w = 30, f is 35: the left stroke runs from 160 to 195, the label starts at 197, and
// the right stroke runs from 229 to 262. X is 100 for the caller and 160 in the picture because
// XOffset is 60.
void TestDiagramHelpers::horizontalLabelArrow() {
    QFETCH(int, leftHead);
    QFETCH(int, rightHead);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 60;
    const QString label = "Isub(1)";
    const int w = RichTextWidth(label, 8, 0);
    const int f = roundEven(50 - w / 2.0);
    DrawHorizontalLabelArrow(100, 50, 50, 4, label, static_cast<std::int16_t>(leftHead),
                             static_cast<std::int16_t>(rightHead));
    const double x = 160; // picture frame
    QStringList expected{"L" + point({x, 50}) + "-" + point({x + f, 50}) + " #800000",
                         "T" + point({x + f + 2, 44}) + " 'I' #800000 9pt"};
    // The order is fixed: left stroke, the letter, its subscript, right stroke, then the heads.
    // The slices below depend on it.
    const QStringList drawn = shapes(picture);
    QCOMPARE(drawn.mid(0, 2), expected);
    // Only the end of the text is checked, because where the subscript starts depends on the
    // measured width of the letter before it.
    QVERIFY(drawn[2].endsWith("'1' #800000 8pt")); // the subscript
    expected.clear();
    expected << "L" + point({x + f + w + 4, 50}) + "-" + point({x + 2 * f + w + 2, 50}) +
                    " #800000";
    // The wedge from 340 to 20 degrees lies to the right of its centre, so the tip points left.
    // The one from 160 to 200 below is its mirror image. When both are drawn the left one comes
    // first.
    if (leftHead)
        expected << arrowHead(x, 50, 5, 340, 20, "#800000");
    if (rightHead)
        expected << arrowHead(x + 2 * f + w + 2, 50, 5, 160, 200, "#800000");
    QCOMPARE(drawn.mid(3), expected);
    // With a left head alone the current point goes back to X. In the other three cases, no heads
    // included, it is left at the right end. XOffset is not part of it.
    const double currentX = leftHead && !rightHead ? 100 : 100 + 2 * f + w + 2;
    QCOMPARE(picture.CurrentX(), currentX); // the caller's frame
}

// The half lengths are chosen around the shortest strokes allowed. Going by the row names, "I =
// 5A" is about 36 wide: a half length of 26 leaves 26 - 18 = 8 on each side, and 30 leaves 12.
void TestDiagramHelpers::horizontalArrowHoldsWideLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("halfLength");
    QTest::addColumn<bool>("leftHead");
    QTest::newRow("8 units each side: drawn as it stands") << "I = 5A" << 26 << true;
    QTest::newRow("a few units each side") << "I = 5A" << 20 << true;
    QTest::newRow("as wide as the arrow") << "1.234568E+29A" << 35 << true;
    QTest::newRow("much wider than the arrow") << "IT = 2.738358E+26A" << 5 << true;
    QTest::newRow("an arrow of negative length") << "d" << -6 << true;
    QTest::newRow("no left head, 12 units left: as it stands") << "I = 5A" << 30 << false;
    QTest::newRow("no left head, 8 units left") << "I = 5A" << 26 << false;
    QTest::newRow("no left head, much wider") << "IT = 2.738358E+26A" << 5 << false;
}

// Whatever the label, both strokes run forward, the left one at least 8 long (12 with no head
// to tell it from a minus sign) and the right one at least 6, the label keeps its 2-unit gaps
// from both, and the arrow ends (the right head's tip) where the arrow asked for ends; one
// whose left stroke is long enough starts at X.
void TestDiagramHelpers::horizontalArrowHoldsWideLabel() {
    QFETCH(QString, label);
    QFETCH(int, halfLength);
    QFETCH(bool, leftHead);
    DrawingFixture fixture;
    const vb::PictureBox& picture = fixture.picture();
    DrawHorizontalLabelArrow(100, 50, static_cast<std::int16_t>(halfLength), 4, label,
                             static_cast<std::int16_t>(leftHead ? -1 : 0), -1);
    // The joined text serves twice: as the message when a check fails and as the string the heads
    // are searched for in.
    const QString drawn = shapes(picture).join(' ');
    const std::vector<vb::LineShape> strokes = picture.drawList().lines();
    // Heads are recorded as circles and not as lines, so exactly the two strokes are here, the
    // left one first.
    QCOMPARE(strokes.size(), std::size_t{2});
    const vb::LineShape& left = strokes[0];
    const vb::LineShape& right = strokes[1];
    const int shortestLeft = leftHead ? 8 : 12;
    QVERIFY2(left.to.x() - left.from.x() >= shortestLeft, qPrintable(drawn));
    QVERIFY2(right.to.x() - right.from.x() >= 6, qPrintable(drawn));
    const vb::TextShape text = picture.drawList().texts().front();
    // The text's measured width may exceed the whole units the arrow spaces it by.
    QVERIFY2(text.topLeft.x() - left.to.x() >= 2, qPrintable(drawn));
    QVERIFY2(right.from.x() - (text.topLeft.x() + text.width) >= 1.5, qPrintable(drawn));
    const int labelWidth = RichTextWidth(label, 8, 0);
    // The same f as for an arrow whose label fits, and it may be negative here. The right end
    // hardly depends on the label, since 2f + w is about twice the half length: with a half length
    // of 5 and a label 100 wide, f is -45 and the end is 100 - 90 + 100 + 2 = 112. An odd width
    // can move it by one through the rounding of f.
    const int f = roundEven(halfLength - labelWidth / 2.0);
    QCOMPARE(right.to.x(), 100.0 + 2 * f + labelWidth + 2);
    QVERIFY(drawn.contains(arrowHead(right.to.x(), 50, 5, 160, 200, "#800000")));
    // The left head is looked for where the left stroke really starts, which need not be X when
    // the stroke had to be lengthened.
    QCOMPARE(drawn.contains(arrowHead(left.from.x(), 50, 5, 340, 20, "#800000")), leftHead);
    if (f >= shortestLeft)
        QCOMPARE(left.from.x(), 100.0);
}

// A centre of -1 centres the label on the arrow, and 0 starts it at X.
void TestDiagramHelpers::verticalLabelArrow_data() {
    QTest::addColumn<bool>("boldVariant");
    QTest::addColumn<int>("centre");
    QTest::newRow("label from X") << false << 0;
    QTest::newRow("label centred by its whole text") << false << -1;
    QTest::newRow("bold, centred by the width not bold") << true << -1;
}

void TestDiagramHelpers::verticalLabelArrow() {
    QFETCH(bool, boldVariant);
    QFETCH(int, centre);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    const QString label = "Vsub(1)";
    // Passed in as -1 to ask for bold print. The bold variant overwrites it with the width of what
    // it printed, which is checked at the end, so it has to be a variable.
    std::int16_t bold = -1;
    if (boldVariant)
        DrawVerticalLabelArrowB(100, 200, 30, 2, static_cast<std::int16_t>(centre), label, -1, -1,
                                bold);
    else
        DrawVerticalLabelArrow(100, 200, 30, 2, static_cast<std::int16_t>(centre), label, -1, -1);
    // markup words included in the centring width, measured at FontStep + 9, not bold
    const double labelX =
        centre == -1 ? roundEven(100 - printedWidth(picture, label, 9) / 2.0) : 100;
    // From Y = 200 upwards: a segment of 30 to 170, a gap of 15 for the label, and a second
    // segment from 155 to 125. The wedge around 270 degrees hangs below its tip and so points up
    // at 125; the one around 90 points down at 200. The subscript comes after these five shapes
    // and is left out of the comparison.
    const QStringList drawn = shapes(picture);
    QCOMPARE(
        drawn.mid(0, 5),
        (QStringList{
            "L(100,200)-(100,170) #008000", "L(100,155)-(100,125) #008000",
            arrowHead(100, 125, 7, 250, 290, "#008000"), arrowHead(100, 200, 7, 70, 110, "#008000"),
            "T" + point({labelX, 157}) + " 'V' #008000 9pt" + (boldVariant ? " bold" : "")}));
    QCOMPARE(picture.CurrentY(), 125.0); // put back to the upper segment's end
    // Only the letters that are printed count here, "V" and "1", both measured bold at 9 points
    // and rounded once as a sum. The centring above uses the whole marked-up text instead.
    if (boldVariant)
        QCOMPARE(bold,
                 roundEven(textWidth(picture, "V", 9, true) + textWidth(picture, "1", 9, true)));
}

// The heads are 7 long, so 7 is the first length at which a segment holds its head. Below that,
// one head at either end is enough to move the label, and with no heads even a length of 0 leaves
// it at X.
void TestDiagramHelpers::verticalLabelArrowShortSegments_data() {
    QTest::addColumn<double>("half");
    QTest::addColumn<int>("downHead");
    QTest::addColumn<int>("upHead");
    QTest::addColumn<bool>("pastHeads"); // the label starts right of the heads
    QTest::newRow("no length: both heads in the gap") << 0.0 << -1 << -1 << true;
    QTest::newRow("shorter than a head") << 6.0 << -1 << -1 << true;
    QTest::newRow("only the lower head") << 2.0 << -1 << 0 << true;
    QTest::newRow("only the upper head") << 2.0 << 0 << -1 << true;
    QTest::newRow("as long as a head: the heads end at the gap") << 7.0 << -1 << -1 << false;
    QTest::newRow("no heads: nothing in the gap") << 0.0 << 0 << 0 << false;
}

// Segments shorter than an arrowhead leave the heads in the label's gap: the label then starts
// clear of them, and stays where it was with segments a head long or longer.
void TestDiagramHelpers::verticalLabelArrowShortSegments() {
    QFETCH(double, half);
    QFETCH(int, downHead);
    QFETCH(int, upHead);
    QFETCH(bool, pastHeads);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawVerticalLabelArrowClearOfHeads(100, 200, static_cast<float>(half), 2, "length",
                                       static_cast<std::int16_t>(downHead),
                                       static_cast<std::int16_t>(upHead));
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{1});
    // The label moves 5 units to the right when a head reaches into its gap.
    const double expectedX = pastHeads ? 105 : 100;
    QCOMPARE(texts.front().topLeft.x(), expectedX);
    // The row depends on the segment's length alone, whether or not the label moved aside: a
    // length of 7 gives 180 and a length of 0 gives 187.
    QCOMPARE(texts.front().topLeft.y(), double(roundEven(200 - half - 13)));
    // Nothing of a head's pie runs into the label's ink.
    const QSizeF pixels(picture.width(), picture.height());
    // Compares each text's ink with each head's bounds, both in pixels so that they share one
    // frame. Bounding rectangles are stricter than the shapes themselves: a head may fail by its
    // empty corner. In the row with no heads the inner check never runs.
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr)
            continue;
        const QRectF ink = vb::inkBounds(*text, entry.scale, pixels);
        for (const vb::DrawEntry& other : picture.drawList().entries()) {
            if (std::holds_alternative<vb::CircleShape>(other.shape))
                QVERIFY(!vb::pixelBounds(other, pixels).intersects(ink));
        }
    }
}

// Offsets are in picture directions, where y grows downwards, so -15 is above the tip. The
// alignment says which point of the label the offset leads to.
void TestDiagramHelpers::vectorLabelPlacement_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("alignment"); // 0 left edge, 1 centred, 2 right edge
    QTest::addColumn<QPoint>("offset"); // from the tip to the label's anchor
    QTest::newRow("0: right of the tip") << 0.0 << 0 << QPoint(5, -8);
    QTest::newRow("45: up and right") << 45.0 << 0 << QPoint(5, -10);
    QTest::newRow("90: centred above") << 90.0 << 1 << QPoint(0, -15);
    QTest::newRow("180: left of the tip") << 180.0 << 2 << QPoint(-5, -10);
    QTest::newRow("270: centred below") << 270.0 << 1 << QPoint(0, 5);
    QTest::newRow("300: below and right") << 300.0 << 0 << QPoint(5, 5);
    QTest::newRow("negative: as between 0 and 90") << -30.0 << 0 << QPoint(5, -10);
}

// The tip is rounded to whole units before the label is placed. At 45 degrees it is 35.36 away on
// each axis, which gives (235,165); the label then starts at (240,155) for the caller and at x =
// 300 in the picture, XOffset being 60.
void TestDiagramHelpers::vectorLabelPlacement() {
    QFETCH(double, angle);
    QFETCH(int, alignment);
    QFETCH(QPoint, offset);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    XOffset = 60;
    std::int16_t bold = 0;
    DrawVectorLabelled(0, 200, 200, 50, static_cast<float>(angle), 4, 1, "Fr", bold);
    const int tx = roundEven(200 + 50 * vb::cosDegrees(angle));
    const int ty = roundEven(200 - 50 * vb::sinDegrees(angle));
    const int w = printedWidth(picture, "Fr", 9);
    double x = tx + offset.x();
    // Half of an odd width is not rounded here, so a centred label may start on a half unit.
    if (alignment == 1)
        x -= w / 2.0;
    else if (alignment == 2)
        x -= w;
    const vb::TextShape label = picture.drawList().texts().back();
    QCOMPARE(point(label.topLeft), point({x + XOffset, double(ty + offset.y())}));
    QCOMPARE(label.colour, vb::rgb(128, 0, 0));
    QCOMPARE(int(bold), alignment == 1 ? 0 : w); // the centred printer writes nothing back
    // Printing the label moves the current point, so this shows that it is put back to the rounded
    // tip, without XOffset. Comparing as text hides single-precision noise.
    QCOMPARE(point({picture.CurrentX(), picture.CurrentY()}), point({double(tx), double(ty)}));
    QCOMPARE(picture.drawList().lines().size(), std::size_t{42}); // shaft and 41 head strokes
}

// Both calls pass 0 for the head, so each leaves a single line, its shaft, and the whole list can
// be compared. Style 20 replaces the colour with white and the width with 10 pixels for the shaft
// only.
void TestDiagramHelpers::vectorStyle20AndWideColour() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawVectorLabelled(20, 100, 100, 50, 0, 4, 0, "a", 0);
    const vb::ColourValue blueish = vb::rgb(5, 13, 168); // beyond 16 bits: the line is black
    DrawVectorLabelled(0, 100, 200, 50, 0, blueish, 0, "b", 0);
    QCOMPARE(lines(picture),
             (QStringList{"L(100,100)-(150,100) #ffffff w10", "L(100,200)-(150,200) #000000"}));
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts[0].colour, vb::rgb(128, 0, 0)); // the label keeps its colour
    QCOMPARE(texts[1].colour, blueish);
}

// The lengths share out 300 in proportion to the forces: 300 x 3 / 7 = 128.57 gives 129, 300 x 4 /
// 7 = 171.43 gives 171, and the resultant of 5 gives 214.29, so 214. Its angle is atan(4 / 3) =
// 53.13 degrees, or 180 - 53.13 = 126.87 when the first force points left.
void TestDiagramHelpers::vectorResolution_data() {
    QTest::addColumn<double>("angle1");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<double>("resultantAngle");
    QTest::newRow("3 at 0 and 4 at 90") << 0.0 << QList<int>{129, 171, 214} << 53.13;
    QTest::newRow("3 at 180 and 4 at 90: up and to the left")
        << 180.0 << QList<int>{129, 171, 214} << 126.87;
}

void TestDiagramHelpers::vectorResolution() {
    QFETCH(double, angle1);
    QFETCH(QList<int>, lengths);
    QFETCH(double, resultantAngle);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    DrawVectorResolution(300, 200, 300, 3, 4, static_cast<float>(angle1), 90, "F1", "F2", "R", 4, 2,
                         12, 0);
    // The limit of 20 leaves out the strokes of the heads. The shafts come in the order first
    // force, second force, resultant, followed by the two dotted sides.
    const std::vector<vb::LineShape> shafts = longLines(picture, 20);
    QCOMPARE(shafts.size(), std::size_t{5}); // three vectors, two dotted sides
    QList<QPointF> tips;
    for (int i = 0; i < 3; ++i) {
        const QLineF shaft(shafts[i].from, shafts[i].to);
        QCOMPARE(shafts[i].from, QPointF(300, 200));
        // The tolerance is far below one unit, so the shafts must have the rounded whole lengths
        // and not the exact proportions.
        QVERIFY2(std::abs(shaft.length() - lengths[i]) < 1e-3, qPrintable(num(shaft.length())));
        // The dotted sides join whole points, so the tips are rounded before they are compared.
        // For the first row the resultant ends at (428.4, 28.8), which becomes (428,29).
        tips << QPointF(roundEven(shafts[i].to.x()), roundEven(shafts[i].to.y()));
    }
    // QLineF measures angles anticlockwise with y growing downwards, as the drawing does, so no
    // sign has to be changed. The tolerance allows for the two decimals in the table.
    QVERIFY(std::abs(QLineF(shafts[2].from, shafts[2].to).angle() - resultantAngle) < 0.01);
    QCOMPARE(describe(shafts[3]), "L" + point(tips[0]) + "-" + point(tips[2]) + " #808080 s2");
    QCOMPARE(describe(shafts[4]), "L" + point(tips[1]) + "-" + point(tips[2]) + " #808080 s2");
    QCOMPARE(picture.drawList().printedTexts(), (QStringList{"F1", "F2", "R"}));
    QCOMPARE(pen(picture), StandardPen);
}

// The last argument, -1, asks for the reference lines. They and their labels come before the
// vectors, so they are the first three lines: 100 units up, down and to the right of the common
// origin.
void TestDiagramHelpers::vectorResolutionReferenceLines() {
    DrawingFixture fixture;
    DrawVectorResolution(300, 200, 300, 3, 4, 0, 90, "F1", "F2", "R", 4, 2, 12, -1);
    QCOMPARE(fixture.picture().drawList().printedTexts(),
             (QStringList{"+90°", "-90°", "0°", "F1", "F2", "R"}));
    const std::vector<vb::LineShape> all = fixture.picture().drawList().lines();
    QCOMPARE(describe(all[0]), "L(300,200)-(300,100) #000000");
    QCOMPARE(describe(all[1]), "L(300,200)-(300,300) #000000");
    QCOMPARE(describe(all[2]), "L(300,200)-(400,200) #000000");
}

// Error 11 is Visual Basic's division by zero. The reference lines are asked for here, yet the
// list must stay empty: the error has to be raised before anything is drawn, or half a diagram
// would be left behind.
void TestDiagramHelpers::vectorResolutionOfNoForces() {
    DrawingFixture fixture;
    QCOMPARE(vb::test::errorNumber([] {
                 DrawVectorResolution(300, 200, 300, 0, 0, 0, 90, "F1", "F2", "R", 4, 2, 12, -1);
             }),
             11);
    QVERIFY(fixture.picture().drawList().isEmpty());
}

void TestDiagramHelpers::vectorResolutionOfOpposingForces_data() {
    QTest::addColumn<double>("angle1");
    QTest::newRow("30 and 210") << 30.0;
    QTest::newRow("0 and 180") << 0.0;
    QTest::newRow("90 and 270") << 90.0;
}

// Equal and opposite forces cancel exactly: the resultant has no length and its head points
// along 0 degrees, not wherever a rounding residue of the components happens to lie.
void TestDiagramHelpers::vectorResolutionOfOpposingForces() {
    QFETCH(double, angle1);
    DrawingFixture fixture;
    DrawVectorResolution(300, 200, 300, 5, 5, static_cast<float>(angle1),
                         static_cast<float>(angle1 + 180), "F1", "F2", "R", 4, 2, 12, 0);
    // The count is checked before any indexing, and a failed QCOMPARE leaves the test, so the
    // fixed indexes below stay within the list.
    const std::vector<vb::LineShape> all = fixture.picture().drawList().lines();
    // Each vector is a shaft and 41 head strokes; the resultant is the third.
    QCOMPARE(all.size(), std::size_t{3 * 42 + 2});
    const vb::LineShape& shaft = all[2 * 42];
    QCOMPARE(shaft.from, QPointF(300, 200));
    QCOMPARE(shaft.to, QPointF(300, 200));
    // Adds up the 41 head strokes as vectors. A head symmetrical about 0 degrees has its vertical
    // parts cancel and its horizontal parts add up to the left. A head turned by a rounding
    // residue would leave a vertical part.
    QPointF sum;
    for (std::size_t i = 2 * 42 + 1; i < 3 * 42; ++i)
        sum += all[i].to - all[i].from;
    // The strokes lean back from a head pointing towards 0 degrees.
    QVERIFY2(sum.x() < 0 && std::abs(sum.y()) < 1e-3 * std::abs(sum.x()), qPrintable(point(sum)));
}

// The mark picks the letter: 0 the top, 1 the left, 2 the right, and 3 none, for which the hidden
// colour is left null.
void TestDiagramHelpers::formulaTriangle_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<QString>("hidden"); // the colour of the letter the disc covers
    QTest::newRow("mark 0 hides the top") << 0 << 0.0 << "#800000";
    QTest::newRow("mark 1 hides the left, raised by the font step") << 1 << 2.0 << "#008000";
    QTest::newRow("mark 1 at a small font step") << 1 << -4.0 << "#008000";
    QTest::newRow("mark 2 hides the right") << 2 << 0.0 << "#000080";
    QTest::newRow("mark 2 at a large font step") << 2 << 6.0 << "#000080";
    QTest::newRow("mark 0 at a large font step") << 0 << 6.0 << "#800000";
    QTest::newRow("mark 3: no disc") << 3 << 0.0 << QString();
}

void TestDiagramHelpers::formulaTriangle() {
    QFETCH(int, mark);
    QFETCH(double, fontStep);
    QFETCH(QString, hidden);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    FontStep = static_cast<float>(fontStep);
    DrawFormulaTriangle(300, 100, "V", "I", "R", 4, 2, 1, static_cast<std::int16_t>(mark));
    QCOMPARE(lines(picture),
             (QStringList{"L(300,100)-(240,175) #00ffff w2", "L(240,175)-(360,175) #00ffff w2",
                          "L(360,175)-(300,100) #00ffff w2", "L(300,145)-(270,145) #008080 w2",
                          "L(270,145)-(330,145) #008080 w2"}));
    // The font step changes both the size and the rows: at 6 the letters are 27 points with rows
    // at 116 and 149, at -4 they are 17 points with rows at 106 and 139. The triangle's lines,
    // checked above, do not move with it.
    const double points = 21 + fontStep;
    const int top = roundEven(110 + fontStep);
    const int bottom = roundEven(143 + fontStep);
    QStringList expected;
    // Appends one expected text at each call, so the calls below must stay in the order of
    // drawing: the multiplication sign first, then top, left and right. The width is measured in
    // bold, as the letters are printed.
    const auto centred = [&](double x, int y, const QString& text, const QString& colour) {
        const double w = printedWidth(picture, text, points, true);
        expected << "T" + point({x - w / 2, double(y)}) + " '" + text + "' " + colour + " " +
                        num(points) + "pt bold";
    };
    centred(300, bottom, "×", "#008080");
    centred(300, top, "V", "#800000");
    centred(280, bottom, "I", "#008000");
    centred(320, bottom, "R", "#000080");
    QStringList texts;
    for (const vb::TextShape& text : picture.drawList().texts())
        texts << describe(text);
    QCOMPARE(texts, expected);
    QCOMPARE(picture.drawList().circles().size(), hidden.isEmpty() ? 0u : 1u);
    // No pixel of the covered letter's colour is left showing; the other letters show.
    const QImage image = picture.toImage();
    // The draw list still holds the covered letter, so only the painted image can show that the
    // disc hides it.
    const auto pixelsOf = [&](const QString& colour) { return pixelsIn(image, colour); };
    for (const QString colour : {"#800000", "#008000", "#000080"}) {
        if (colour == hidden)
            QCOMPARE(pixelsOf(colour), 0);
        else
            QVERIFY2(pixelsOf(colour) > 0, qPrintable(colour));
    }
}

// The letter must be the one that stands at the marked corner in the calls of the test: M at the
// top, D at the left, V at the right.
void TestDiagramHelpers::formulaTriangleDiscBehind_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("fontStep");
    QTest::addColumn<QString>("letter");
    QTest::newRow("top, the widest letter") << 0 << 0.0 << "M";
    QTest::newRow("top at a large font step") << 0 << 6.0 << "M";
    QTest::newRow("top at a small font step") << 0 << -4.0 << "M";
    QTest::newRow("left") << 1 << 0.0 << "D";
    QTest::newRow("left at a large font step") << 1 << 6.0 << "D";
    QTest::newRow("right") << 2 << 0.0 << "V";
    QTest::newRow("right at a small font step") << 2 << -4.0 << "V";
}

// Drawn first, the disc stands behind the marked letter: the letter's whole ink lies inside
// it (no piece of its outline runs through the letter), the disc keeps inside the triangle's
// sides at the usual font step, and every letter shows.
void TestDiagramHelpers::formulaTriangleDiscBehind() {
    QFETCH(int, mark);
    QFETCH(double, fontStep);
    QFETCH(QString, letter);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    FontStep = static_cast<float>(fontStep);
    // The disc has to be drawn first to lie behind the letters. The triangle is then drawn with
    // mark 3, so that it adds no disc of its own over them.
    DrawFormulaTriangleDisc(300, 100, "M", "D", "V", static_cast<std::int16_t>(mark));
    DrawFormulaTriangle(300, 100, "M", "D", "V", 4, 2, 1, 3);

    const QSizeF pixels(picture.width(), picture.height());
    const std::vector<vb::DrawEntry>& entries = picture.drawList().entries();
    const auto* disc = std::get_if<vb::CircleShape>(&entries.front().shape);
    QVERIFY(disc != nullptr);
    QCOMPARE(picture.drawList().circles().size(), 1u);
    QCOMPARE(colour(disc->fillColour), QStringLiteral("#ffff00"));
    const QPolygonF outline = vb::pixelOutlines(entries.front(), pixels).first();
    QRectF ink;
    // The three letters differ, so one text at most matches. The check after the loop catches a
    // letter that was not found, whose empty rectangle would say nothing about the disc.
    for (const vb::DrawEntry& entry : entries) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text != nullptr && text->text == letter)
            ink = vb::inkBounds(*text, entry.scale, pixels);
    }
    QVERIFY(!ink.isEmpty());
    // A disc is convex, so when all four corners of the ink's rectangle lie inside it, the whole
    // letter does.
    for (const QPointF& corner :
         {ink.topLeft(), ink.topRight(), ink.bottomLeft(), ink.bottomRight()})
        QVERIFY2(outline.containsPoint(corner, Qt::OddEvenFill),
                 qPrintable(letter + " reaches past its disc at " + point(corner)));

    // Another font step moves the letters themselves towards the apex or the base.
    for (const vb::LineShape& side : picture.drawList().lines()) {
        // The triangle's sides are the lines in #00ffff; the divider has another colour and is
        // passed over, since the disc is not measured against it.
        if (fontStep != 0 || colour(side.colour) != QStringLiteral("#00ffff"))
            continue;
        const QLineF line(side.from, side.to);
        const QPointF along = (side.to - side.from) / line.length();
        const QPointF offset = disc->centre - side.from;
        // The cross product with a unit vector along the side is the centre's distance from that
        // side. For the side from (300,100) to (240,175), 96.05 long, a centre at (300,130) would
        // be 30 x 0.6247 = 18.74 away, which the radius may not exceed.
        const double across = std::abs(offset.x() * along.y() - offset.y() * along.x());
        QVERIFY2(across >= disc->radius, qPrintable(describe(side)));
    }

    const QImage image = picture.toImage();
    for (const QString colour : {"#800000", "#008000", "#000080"})
        QVERIFY2(pixelsIn(image, colour) > 0, qPrintable(colour));
}

void TestDiagramHelpers::braceLabels() {
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    YScale = 1.28f;
    const std::int16_t bold = -1;
    DrawBraceLabels(100, 100, 30, 4, "a", "b", "c", bold);
    const float y = 1.28f;
    // The brace's seven points in the caller's units. With an arm of 30 it is 5 + 30 + 5 + 5 + 30
    // + 5 = 80 high and its point sticks out to x = 110 halfway down. Only y is stretched by
    // YScale.
    const QList<QPointF> path{{100, 100}, {105, 105}, {105, 135}, {110, 140},
                              {105, 145}, {105, 175}, {100, 180}};
    QStringList expected;
    for (int i = 1; i < path.size(); ++i)
        expected << "L" + point({path[i - 1].x(), path[i - 1].y() * y}) + "-" +
                        point({path[i].x(), path[i].y() * y}) + " #800000";
    QCOMPARE(lines(picture), expected);
    // rows in the caller's frame, stretched by the printer once more
    const int middle = roundEven(100 + 19 * y);
    const std::vector<vb::TextShape> texts = picture.drawList().texts();
    QCOMPARE(texts.size(), std::size_t{3});
    // Distances of the three rows from the middle, before stretching. The middle is 124, so the
    // first row is 124 - 24.32 = 99.68, rounded to 100, and then 128 in the picture. The other two
    // become 118 and 136, and then 151 and 174. Leaving out either rounding could shift a row by a
    // unit.
    const int offsets[] = {-19, -5, 9};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(texts[i].topLeft, QPointF(137, roundEven(roundEven(middle + offsets[i] * y) * y)));
        QVERIFY(texts[i].font.bold);
    }
}

// The axes are four lines, so the first row expects 45 + 4 = 49 lines and the erasing one 45 + 8 =
// 53. The second set of axes comes after the wave and does not disturb the indexes used by the
// test.
void TestDiagramHelpers::signalWave_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("axesDrawn");
    QTest::newRow("drawn once") << 4 << 1;
    QTest::newRow("erasing draws the axes again") << 7 << 2;
}

void TestDiagramHelpers::signalWave() {
    QFETCH(int, colour);
    QFETCH(int, axesDrawn);
    DrawingFixture fixture;
    vb::PictureBox& picture = fixture.picture();
    YScale = 1.28f;
    DrawSignalWave(100, 100, 20, colour);
    const std::vector<vb::LineShape> all = picture.drawList().lines();
    QCOMPARE(all.size(), std::size_t(45 + 4 * axesDrawn));
    QCOMPARE(describe(all[0]), "L(100,128)-(100,96) #808080");
    QCOMPARE(describe(all[3]), "L(100,128)-(150,128) #808080");
    // Both are distances from the axis at 128, kept positive: y grows downwards, so a point above
    // the axis has 128 - y above 0.
    double highest = 0;
    double lowest = 0;
    for (std::size_t i = 4; i < 49; ++i) {
        QCOMPARE(all[i].to.x() - all[i].from.x(), 1.0);
        highest = std::max(highest, 128 - all[i].to.y());
        lowest = std::max(lowest, all[i].to.y() - 128);
    }
    QVERIFY(all[4].to.y() < 128); // a positive amplitude rises first
    // The amplitude is stretched like any height: 20 x 1.28 = 25.6. The tolerance leaves room for
    // strokes that end on whole units of x and may just miss the peak.
    QVERIFY2(std::abs(highest - 25.6) < 0.05, qPrintable(num(highest)));
    QVERIFY2(std::abs(lowest - 25.6) < 0.05, qPrintable(num(lowest)));
    QCOMPARE(point(all[48].to), point({145, 128}));
}

KORVANE_TEST_MAIN(TestDiagramHelpers)
#include "tst_diagram_helpers.moc"
