// The triangle angles window's sub-topics built so far, opened through the contents: the
// random triangle of a seeded draw, new triangles on "New Angles" only, their angle sums, and
// the octagon's size buttons.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/triangles/TriangleAngles.h"
#include "topics/triangles/figure_labels.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

// A test opens a sub-topic by adding its index from 0 to 7, so the octagon is at 417 + 4 = 421 and
// the negative enlargement at 424.
constexpr int InteriorPosition = 417; // sub-topic 0; the seven others follow

using TriangleAnglesFixture = korvane::test::TopicFixture<TriangleAngles>;

// Drags `object` with the left button onto `target` at the logical point, by mouse events:
// a press on the object, a move, and the release.
void dragWithTheMouse(vb::PictureBox& object, vb::PictureBox& target, QPointF logical) {
    // The drop point is kept in global coordinates because the mouse events go to the object,
    // which measures positions from its own corner.
    const QPoint dropGlobal = target.mapToGlobal(target.pixelPosition(logical).toPoint());
    // The press is one pixel in from the object's left edge, so after the drop that edge lies
    // close to the requested x.
    QTest::mousePress(&object, Qt::LeftButton, {}, QPoint(1, object.height() / 2));
    // A move has no button of its own, so the first button argument is NoButton and the held left
    // button is passed in the second.
    QMouseEvent move(QEvent::MouseMove, QPointF(object.mapFromGlobal(dropGlobal)),
                     QPointF(dropGlobal), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&object, &move);
    // The position is mapped again here: if the object has moved under the pointer, the same
    // global point has new local coordinates.
    QTest::mouseRelease(&object, Qt::LeftButton, {}, object.mapFromGlobal(dropGlobal));
    vb::test::runPendingEvents();
}

// Matches a drawn line whose two ends each lie within 1.5 units of the given points. Direction
// counts: a line stored from `to` to `from` does not match.
bool hasLine(const vb::PictureBox& picture, QPointF from, QPointF to) {
    for (const vb::LineShape& line : picture.drawList().lines())
        if (QLineF(line.from, from).length() < 1.5 && QLineF(line.to, to).length() < 1.5)
            return true;
    return false;
}

} // namespace

class TestTriangleAngles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, failed ones included, so
    // scripted or seeded numbers do not reach the next test.
    void cleanup() { vb::resetRandomForTests(); }
    void seededTriangle();
    void newAnglesOnlyOnTheButton();
    void anglesAlwaysAddUp_data();
    void anglesAlwaysAddUp();
    void octagonSizeButtons();
    void quadrilateralRules();
    void locusFollowsTheDroppedObject();
    void scaleFactors();
    void negativeScaleLabelsClearTheImage();
    void locusLabelsClearThePathAndObject();
    void noLineRunsThroughAFiguresLabels_data();
    void noLineRunsThroughAFiguresLabels();
    void cornerNamesKeepOffTheAngleMarks_data();
    void cornerNamesKeepOffTheAngleMarks();
    void toolbarAndButtons_data();
    void toolbarAndButtons();
};

void TestTriangleAngles::seededTriangle() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("New Angles"));
    // The numbers are scripted after the window has opened, so they serve the click and not the
    // triangle drawn on opening. The third, 0.28, gives the 60° angle.
    vb::scriptRandomForTests({0.5025f, 0.2525f, 0.28f});
    korvane::test::clickButton(window.Trigger[0]);
    const QStringList picture = printedTexts(*window.Picture1);
    // The cosine rule gives side 3: 200² + 150² - 2 × 200 × 150 × cos 60° = 32500, whose root is
    // about 180. The sine rule then gives b, opposite side 1, as 74° and c, opposite side 2, as
    // 46°.
    for (const char* text : {"Side 1. = 200cm", "Side 2. = 150cm", "Side 3. = 180cm",
                             "angle a = 60°", "angle b = 74°", "angle c = 46°"})
        QVERIFY2(picture.contains(QString::fromUtf8(text)), qPrintable(picture.join('|')));
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("angles a + b + c = 60 + 74 + 46 = 180°")));
}

void TestTriangleAngles::newAnglesOnlyOnTheButton() {
    TriangleAnglesFixture fixture;
    // Seeding before the window opens fixes the first triangle as well as the next, so the final
    // comparison cannot fail because two draws happened to match.
    vb::seedRandomForTests(56);
    TriangleAngles& window = fixture.openPosition(InteriorPosition);
    const QStringList shown = printedTexts(*window.Picture1);
    // A new size makes the window lay itself out again; equal texts afterwards show that this did
    // not draw a new triangle.
    window.resize(window.width() + 40, window.height() + 30);
    vb::test::runPendingEvents();
    QCOMPARE(printedTexts(*window.Picture1), shown);
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(printedTexts(*window.Picture1) != shown);
}

void TestTriangleAngles::anglesAlwaysAddUp_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("sumPattern");
    // The plus signs are escaped to be read literally, and the three groups capture the printed
    // angles in the order a, b, c.
    QTest::newRow("interior") << 0
                              << QStringLiteral("angles a \\+ b \\+ c = (\\d+) \\+ (\\d+) \\+ "
                                                "(\\d+) = 180°");
    QTest::newRow("exterior") << 3
                              << QStringLiteral("Sum of Internal angles\\. = (\\d+) \\+ (\\d+) "
                                                "\\+ (\\d+) = 180°");
}

void TestTriangleAngles::anglesAlwaysAddUp() {
    QFETCH(int, subTopic);
    QFETCH(QString, sumPattern);
    TriangleAnglesFixture fixture;
    vb::seedRandomForTests(36);
    TriangleAngles& window = fixture.openPosition(InteriorPosition + subTopic);
    const QRegularExpression sum(sumPattern);
    // One seed and 200 draws in a row cover many shapes while keeping a failure repeatable.
    for (int draw = 0; draw < 200; ++draw) {
        window.Trigger[0].Click();
        // The groups accept digits only, so a negative angle such as -44 already fails at the
        // match, before the sum is taken.
        const QRegularExpressionMatch match = sum.match(printedLine(*window.Calcbox));
        QVERIFY2(match.hasMatch(), qPrintable(printedLine(*window.Calcbox)));
        const int a = match.captured(1).toInt();
        const int b = match.captured(2).toInt();
        const int c = match.captured(3).toInt();
        // The sum is taken from the printed whole numbers, so three angles rounded separately to a
        // total of 179 or 181 would fail.
        QCOMPARE(a + b + c, 180);
        QVERIFY(a >= 25 && b >= 0 && c >= 0);
        // The exterior sub-topic has a tighter limit on the first angle than the interior one,
        // where a may be obtuse.
        if (subTopic == 3)
            QVERIFY(a <= 90);
    }
}

void TestTriangleAngles::octagonSizeButtons() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 4);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Maximise"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Minimise"));
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("Octagon interior angles = 135° × 8 sides = 1080°")));
    // The size starts at 100 and must end at 120. Twelve equal whole steps cannot add up to 20, so
    // this shows that the size stops at an upper limit.
    for (int click = 0; click < 12; ++click)
        window.Trigger[0].Click();
    QCOMPARE(window.values.OctagonSize, std::int16_t{120});
    // The largest octagon stays inside the picture and above the lines of text at y 280.
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        // y grows downwards, and a line may run either way, so the smaller y of its ends is tested
        // against the top and the larger against the text.
        QVERIFY(std::min(line.from.y(), line.to.y()) >= 0);
        QVERIFY(std::max(line.from.y(), line.to.y()) < 280);
    }
    // Twenty clicks are enough to bring the size from 120 down to its lower limit of 50 and hold
    // it there.
    for (int click = 0; click < 20; ++click)
        window.Trigger[1].Click();
    QCOMPARE(window.values.OctagonSize, std::int16_t{50});
    // Opening the same sub-topic again must restore the starting size of 100. The `window`
    // reference is still used afterwards, so the fixture has to keep the same window.
    fixture.openPosition(InteriorPosition + 4);
    QCOMPARE(window.values.OctagonSize, std::int16_t{100});
}

void TestTriangleAngles::quadrilateralRules() {
    TriangleAnglesFixture fixture;
    vb::seedRandomForTests(4);
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 2);
    const QRegularExpression sum(QStringLiteral(
        "angles a \\+ b \\+ c \\+ d = (\\d+) \\+ (\\d+) \\+ (\\d+) \\+ (\\d+) = 360°"));
    for (int draw = 0; draw < 200; ++draw) {
        window.Trigger[0].Click();
        const QRegularExpressionMatch match = sum.match(printedLine(*window.Calcbox));
        QVERIFY2(match.hasMatch(), qPrintable(printedLine(*window.Calcbox)));
        const int a = match.captured(1).toInt();
        const int b = match.captured(2).toInt();
        const int c = match.captured(3).toInt();
        const int d = match.captured(4).toInt();
        QCOMPARE(a + b + c + d, 360);
        // With a and b at most 90 and c at most 170, the total of 360 leaves d at least 360 - 90 -
        // 90 - 170 = 10, so d needs no check of its own.
        QVERIFY(a >= 60 && a <= 90 && b >= 60 && b <= 90 && c <= 170);
        QVERIFY(window.quadrilateral.height4 > 0);
    }
}

void TestTriangleAngles::locusFollowsTheDroppedObject() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 5);
    QVERIFY(window.Picture2->Visible());
    QVERIFY(!window.Trigger[0].Visible());
    // The object starts where its lines end.
    QVERIFY(hasLine(*window.Picture1, {200, 55}, {316, 120}));
    // The drop is at y 60, well above the path at y 125. The line ends expected below keep their
    // heights of 120 and 130, so only the x of the drop counts.
    dragWithTheMouse(*window.Picture2, *window.Picture1, {400, 60});
    // The tolerance covers the rounding to whole pixels and the press one pixel inside the object.
    QVERIFY2(qAbs(window.values.ObjectLeft - 400) < 1.5f,
             qPrintable(QString::number(window.values.ObjectLeft)));
    // The path lies at y 125, halfway between the fixed points at y 55 and y 195, and now reaches
    // 20 units past the object's left edge.
    QVERIFY(hasLine(*window.Picture1, {150, 125}, {420, 125}));
    QVERIFY(hasLine(*window.Picture1, {200, 55}, {416, 120}));
    QVERIFY(hasLine(*window.Picture1, {200, 195}, {416, 130}));
    // Leaving the sub-topic hides the object; coming back puts it back at the start.
    fixture.openPosition(InteriorPosition + 6);
    QVERIFY(!window.Picture2->Visible());
    fixture.openPosition(InteriorPosition + 5);
    // An exact comparison works here because the position is reset to its starting value and does
    // not come from a mouse position.
    QCOMPARE(window.values.ObjectLeft, 300.0f);
}

void TestTriangleAngles::scaleFactors() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 7);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Scale UP"));
    const QStringList picture = printedTexts(*window.Picture1);
    // The distances fit a total of 250 shared 1 to 3: 62.5 and 187.5, printed as 62 and 188 with
    // halves going to the even number.
    for (const char* text : {"Scale factor = (-3)", "Distance d1 = 62", "Distance d2 = 188", "180"})
        QVERIFY2(picture.contains(QString::fromUtf8(text)), qPrintable(picture.join('|')));
    // The division prints as two separate numbers, one after the other, so the pattern has no
    // division sign between 188 and 62.
    QVERIFY2(printedLine(*window.Calcbox).contains(QStringLiteral("188 62 = -3")),
             qPrintable(printedLine(*window.Calcbox)));
    window.Trigger[0].Click();
    window.Trigger[0].Click();
    // Two clicks raise the factor from 3 to 5, and 250 / (1 + 5) = 41.67 prints as 42.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Distance d1 = 42")));
    // A third click must leave the factor at its upper limit of 5.
    window.Trigger[0].Click();
    QCOMPARE(window.values.ScaleFactor, std::int16_t{5});
    fixture.openPosition(InteriorPosition + 6);
    // Both enlargement sub-topics use the same field, so opening the other one must put back 3 and
    // not carry over the 5.
    QCOMPARE(window.values.ScaleFactor, std::int16_t{3});
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("150")));
    // Two clicks bring the factor from 3 to 1; the other two show that it stops there.
    for (int click = 0; click < 4; ++click)
        window.Trigger[1].Click();
    QCOMPARE(window.values.ScaleFactor, std::int16_t{1});
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Scale factor = 1")));
}

// At every scale the heading and the image's label stay clear of the image's outline.
void TestTriangleAngles::negativeScaleLabelsClearTheImage() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 7);
    // Going down to the lowest factor first lets the loop below visit 1 to 5 with one Scale UP
    // click per pass.
    for (int click = 0; click < 4; ++click)
        window.Trigger[1].Click();
    for (int scale = 1; scale <= 5; ++scale) {
        // Confirms that each click moved the factor by exactly one, so the scale named in a
        // failure message is the one drawn.
        QCOMPARE(window.values.ScaleFactor, std::int16_t(scale));
        const vb::DrawList& drawn = window.Picture1->drawList();
        for (const vb::TextShape& text : drawn.texts()) {
            if (!text.text.startsWith(QStringLiteral("Scale factor = ")) &&
                text.text != QStringLiteral("Image."))
                continue;
            const QRectF box(text.topLeft, QSizeF(text.width, text.height));
            for (const vb::LineShape& line : drawn.lines()) {
                // Lines in other styles are left out, so only solid lines count as the outline
                // here.
                if (line.style != vb::DrawStyle::Solid)
                    continue;
                // A level or upright line gives a rectangle of no height or width, for which
                // QRectF::intersects returns false, hence the comparison by hand. A side at y 100
                // crosses a box from 90 to 110 because 100 < 110 and 100 > 90. Normalizing puts
                // the ends in order whichever way the line was drawn.
                const QRectF span = QRectF(line.from, line.to).normalized();
                // The outline's sides are level or upright: one crosses the box when its
                // span and the box overlap.
                const bool crosses = span.left() < box.right() && span.right() > box.left() &&
                                     span.top() < box.bottom() && span.bottom() > box.top();
                QVERIFY2(!crosses,
                         qPrintable(QStringLiteral("%1 at scale %2").arg(text.text).arg(scale)));
            }
        }
        window.Trigger[0].Click();
    }
}

// "Locus" stands behind the object on the path, the direction ends before the path, and the
// two fixed points are both filled.
void TestTriangleAngles::locusLabelsClearThePathAndObject() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 5);
    const float objectLeft = window.values.ObjectLeft;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.text == QStringLiteral("Locus"))
            QVERIFY(text.topLeft.x() + text.width < objectLeft);
        // The path starts at x 150, so the text has to end there or earlier.
        if (text.text.startsWith(QStringLiteral("Direction of travel")))
            QVERIFY(text.topLeft.x() + text.width <= 150);
    }
    // Both fixed points are filled dots.
    int filled = 0;
    // Radius 3 together with a solid fill picks out the dots; an outlined one would leave the
    // count at 1.
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        filled += circle.radius == 3 && circle.fillStyle == vb::FillStyle::Solid ? 1 : 0;
    QCOMPARE(filled, 2);
}

// `buttons` counts the visible triggers from index 0 upwards. The masks 15 and 7 differ only in
// the bit worth 8, which the congruent, locus and enlargement rows lack.
void TestTriangleAngles::toolbarAndButtons_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("buttons");
    QTest::newRow("interior") << 0 << 15 << 1;
    QTest::newRow("congruent") << 1 << 7 << 1;
    QTest::newRow("quadrilateral") << 2 << 15 << 1;
    QTest::newRow("exterior") << 3 << 15 << 1;
    QTest::newRow("octagon") << 4 << 15 << 2;
    QTest::newRow("locus") << 5 << 7 << 0;
    QTest::newRow("enlargement") << 6 << 7 << 2;
    QTest::newRow("negative") << 7 << 15 << 2;
}

void TestTriangleAngles::toolbarAndButtons() {
    QFETCH(int, subTopic);
    QFETCH(int, mask);
    QFETCH(int, buttons);
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + subTopic);
    // The array entry belongs to the window, not to a sub-topic, so it is read after the sub-topic
    // has been opened.
    QCOMPARE(ToolbarMask[TriangleAngles::FormNumber], mask);
    QCOMPARE(window.Trigger[0].Visible(), buttons >= 1);
    QCOMPARE(window.Trigger[1].Visible(), buttons >= 2);
    QVERIFY(!window.Trigger[2].Visible());
    QCOMPARE(window.Picture2->Visible(), subTopic == 5);
    // The sub-topic's number in the name keeps one row's picture from overwriting another's.
    QVERIFY(saveScreenshot(window, QStringLiteral("triangle_angles_%1").arg(subTopic)));
    QVERIFY(
        saveScreenshot(*window.Calcbox, QStringLiteral("triangle_angles_%1_calcs").arg(subTopic)));
}

void TestTriangleAngles::noLineRunsThroughAFiguresLabels_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("scaleClicks"); // Scale UP clicks, or Scale DOWN ones when negative
    const char* const figures[] = {"interior", "congruent", "quadrilateral", "exterior"};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        // These four figures are drawn from random numbers, so each is tried with four seeds, 16
        // rows in all.
        for (const int seed : {1, 8, 36, 56}) {
            QTest::addRow("%s, seed %d", figures[subTopic], seed) << subTopic << seed << 0;
        }
    }
    // The enlargement starts at factor 3, so -2 to 2 clicks cover the factors 1 to 5, and the
    // row's name shows the factor reached.
    for (const int clicks : {-2, -1, 0, 1, 2})
        QTest::addRow("enlargement, scale factor %d", 3 + clicks) << 6 << 1 << clicks;
}

// The sides, the dashed guides and the enlargement's rays leave the corners' and sides' names
// and the lengths legible, whatever figure is drawn.
void TestTriangleAngles::noLineRunsThroughAFiguresLabels() {
    QFETCH(int, subTopic);
    QFETCH(int, seed);
    QFETCH(int, scaleClicks);
    // The seed must be set before the window opens, because opening already draws the figure under
    // test.
    vb::seedRandomForTests(seed);
    korvane::test::TopicFixture<TriangleAngles> fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + subTopic);
    // The sign chooses the button and the size gives the number of clicks; rows with 0 leave the
    // figure as opened.
    for (int click = 0; click < std::abs(scaleClicks); ++click)
        window.Trigger[scaleClicks > 0 ? 0 : 1].Click();
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestTriangleAngles::cornerNamesKeepOffTheAngleMarks_data() {
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QList<QPointF>>("marks"); // the corner's own first
    QTest::addColumn<bool>("staysPut");        // where it stands without marks
    const QPointF corner(200, 200);
    QTest::newRow("right angle: within its mark, where it always stood")
        << corner << QPointF(300, 200) << QPointF(200, 100) << QList<QPointF>{corner} << true;
    // Inside the mark the name may reach only 28 units from the corner. There a 16° corner is
    // about 8 units wide and a 28° one about 14, too narrow for the name. The sine is negated
    // because y grows downwards.
    for (const int degrees : {16, 20, 24, 28}) {
        const double radians = degrees * 3.14159265358979 / 180;
        QTest::addRow("%d degrees: out to its mark, so beyond it", degrees)
            << corner << QPointF(300, 200)
            << corner + 100 * QPointF(std::cos(radians), -std::sin(radians))
            << QList<QPointF>{corner} << false;
    }
    // The second side rises 9 units in 100, about 5.1°, so room for a name 10 units high opens
    // only some 110 units from the corner.
    QTest::newRow("5 degrees: far beyond its mark")
        << corner << QPointF(300, 200) << QPointF(300, 191) << QList<QPointF>{corner} << false;
    // A short side: the neighbour's mark runs through the corner's own, where its name stands.
    const QPointF down(0.196, 0.98);
    // `down` is very nearly one unit long, so `side` is the distance to the neighbour. At 30 the
    // neighbour's mark, of radius 30, passes through the corner itself; at 38 it comes within 8
    // units.
    for (const double side : {30.0, 34.0, 38.0})
        QTest::addRow("neighbour %g units away", side)
            << corner << QPointF(88, 156) << corner + down * side
            << QList<QPointF>{corner, corner + down * side, {88, 156}} << false;
}

// A corner's name stands in its corner clear of both sides and of every angle mark, wholly
// within or wholly beyond each, however sharp the corner or near its neighbour.
void TestTriangleAngles::cornerNamesKeepOffTheAngleMarks() {
    QFETCH(QPointF, corner);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QList<QPointF>, marks);
    QFETCH(bool, staysPut);
    TriangleAnglesFixture fixture; // a picture to measure the name's glyphs on
    fixture.openPosition(InteriorPosition);
    constexpr double Radius = 30;
    constexpr double Gap = 2;
    const QString name = QStringLiteral("c");
    const TextStyle style = plainText(4);
    const QPointF at = cornerLabelPoint(corner, first, second, name, style, 12, Gap, marks, Radius);
    // The box is trimmed by one unit on each side, so a line or mark that only grazes its margin
    // does not count as touching the name.
    const QRectF glyphs = labelBox(at, name, style).adjusted(1, 1, -1, -1);
    QVERIFY(!lineMeetsBox(corner, first, glyphs));
    QVERIFY(!lineMeetsBox(corner, second, glyphs));
    for (const QPointF mark : marks) {
        // The distance along x from the mark's centre to the nearest edge of the box, or 0 when
        // the centre lies within its width. For a box from 210 to 218 and a centre at 200 it is
        // 10, while the far distance below is 18.
        const double nearX = std::max({0.0, glyphs.left() - mark.x(), mark.x() - glyphs.right()});
        const double nearY = std::max({0.0, glyphs.top() - mark.y(), mark.y() - glyphs.bottom()});
        const double farX =
            std::max(std::abs(glyphs.left() - mark.x()), std::abs(glyphs.right() - mark.x()));
        const double farY =
            std::max(std::abs(glyphs.top() - mark.y()), std::abs(glyphs.bottom() - mark.y()));
        const double nearest = std::hypot(nearX, nearY);
        const double farthest = std::hypot(farX, farY);
        // Wholly within means that the farthest point is at most 30 - 2 = 28 units away, wholly
        // beyond that the nearest is at least 32. The 1e-9 absorbs rounding when a name sits
        // exactly on a limit.
        QVERIFY2(farthest <= Radius - Gap + 1e-9 || nearest >= Radius + Gap - 1e-9,
                 qPrintable(QStringLiteral("mark at (%1, %2): glyphs from %3 to %4 units away")
                                .arg(mark.x())
                                .arg(mark.y())
                                .arg(nearest)
                                .arg(farthest)));
    }
    // Leaving out the marks and radius gives the plain position, which a mark that already holds
    // the name must not change.
    if (staysPut)
        QCOMPARE(at, cornerLabelPoint(corner, first, second, name, style, 12, Gap));
}

// The class is declared in a .cpp file, so the moc output has to be included after it for the
// slots to be found and linked.
KORVANE_TEST_MAIN(TestTriangleAngles)
#include "tst_triangle_angles.moc"
