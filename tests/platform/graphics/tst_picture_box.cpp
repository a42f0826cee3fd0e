// The picture surface: its draw list, its pixels, its pen, scale and text, and the settings
// it refuses.
#include "platform/graphics/draw_renderer.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/redraw_damage.h"
#include "platform/values/vb_error.h"
#include "tests/support/korvane_test_main.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QRubberBand>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
const vb::ColourValue Red = vb::rgb(255, 0, 0);
const vb::ColourValue Blue = vb::rgb(0, 0, 255);
const vb::ColourValue Yellow = vb::rgb(255, 255, 0);
const vb::ColourValue White = vb::rgb(255, 255, 255);
// For red on white this lets green and blue rise to 100, which means that a pixel counts as ink
// when the curve covers roughly three fifths of it or more.
constexpr int CurveTolerance = 100;

// A picture of 200 x 100 pixels whose scale is its pixel size, so logical = pixel.
struct PixelPicture {
    // Until a scale is set, it follows the pixel size, so this one resize also fixes the logical
    // units. Tests can then use the same numbers for drawing and for reading pixels.
    PixelPicture() { picture.resize(200, 100); }
    vb::PictureBox picture;
};

bool near(const QColor& actual, vb::ColourValue expected, int tolerance = 40) {
    const QColor wanted = vb::toQColor(expected);
    // Each channel is compared on its own, so the tolerance is the largest difference allowed in
    // any one of them and not a sum. Alpha isn't looked at. A tolerance of 0 asks for the exact
    // colour.
    return std::abs(actual.red() - wanted.red()) <= tolerance &&
           std::abs(actual.green() - wanted.green()) <= tolerance &&
           std::abs(actual.blue() - wanted.blue()) <= tolerance;
}

QColor at(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

int countNear(const QImage& image, const QRect& area, vb::ColourValue colour, int tolerance = 40) {
    int count = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence "<=" in
    // both loops. A rectangle of 181 x 1 gives at most 181. The area has to lie within the image,
    // since pixels are read without a bounds check here.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

// Two pictures, each in a window of a shown client area, the second window made last.
struct TwoPictureWindows {
    // The windows are placed before the area is shown, so they are first exposed at their final
    // positions. A test that needs the first window in front must activate it, because the second
    // was added after it.
    TwoPictureWindows(const QSize& areaSize, const QRect& firstPlace, const QRect& secondPlace)
        : first(new vb::PictureBox)
        , second(new vb::PictureBox)
        , firstWindow(area.addSubWindow(first))
        , secondWindow(area.addSubWindow(second)) {
        area.resize(areaSize);
        firstWindow->setGeometry(firstPlace);
        secondWindow->setGeometry(secondPlace);
        area.show();
    }

    // Declared first because members are initialised in this order and the windows come from calls
    // on the area. It is also destroyed last and takes its windows and their pictures with it, so
    // the plain pointers below must not be deleted.
    QMdiArea area;
    vb::PictureBox* first;  // owned by its window
    vb::PictureBox* second; // owned by its window
    QMdiSubWindow* firstWindow;
    QMdiSubWindow* secondWindow;
};

// Returns the number of the vb::Error the step raised, or 0 when it ran through. An exception of
// another type isn't caught and ends the test function, so a refused setting can't be confused
// with some other failure.
int errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const vb::Error& error) {
        return error.number();
    }
    return 0;
}

} // namespace

// The slots work on three levels. Some read the draw list to see what was recorded, some render it
// with toImage() and sample pixels, and some show the picture and compare the screen with that
// rendering. Each function builds its own pictures, so the order of the slots doesn't matter to
// the results. A slot ending in _data supplies the rows for the slot of the same name.
class TestPictureBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void automaticDragDropsOnThePictureUnderTheMouse();
    void aDropOffAnyPictureRaisesNothing();
    void manualDragModeKeepsTheMouseEvents();
    void linePointsAndCurrentPoint_data();
    void linePointsAndCurrentPoint();
    void lineColourIsForThisLineOnly();
    void linesAndBoxesInPixels();
    void boxInteriorFollowsFillOrLineColour_data();
    void boxInteriorFollowsFillOrLineColour();
    void drawStylesAsDrawn_data();
    void drawStylesAsDrawn();
    void brokenStylesShowGaps();
    void drawWidthInPixels();
    void thinLinesAreCrispAtAnyResolution_data();
    void thinLinesAreCrispAtAnyResolution();
    void drawListKeepsEachEntrysScale_data();
    void drawListKeepsEachEntrysScale();
    void hatchedFills_data();
    void hatchedFills();
    void hatchedCurvesOnAnImageAsOnAnyDevice_data();
    void hatchedCurvesOnAnImageAsOnAnyDevice();
    void circleGeometryAndCurrentPoint();
    void circlesArcsAndPiesInPixels_data();
    void circlesArcsAndPiesInPixels();
    void aspectMakesEllipses_data();
    void aspectMakesEllipses();
    void closedFiguresAreFilled();
    void pointsAreDots();
    void drawModesMixColours_data();
    void drawModesMixColours();
    void drawModeIsKeptInTheDrawList();
    void textMetrics();
    void printMovesToTheNextLine();
    void printedTextLiesInItsMeasuredBox();
    void smallTextKeepsEveryGlyph_data();
    void smallTextKeepsEveryGlyph();
    void smallTextKeepsItsWidthOnAFineDevice();
    void clsClearsAndResetsTheCurrentPoint();
    void backColourErasesAndPaints();
    void backgroundPictureSurvivesCls();
    void scaleMapsLogicalUnitsToPixels();
    void defaultScaleFollowsThePixelSize();
    void shapesKeepTheScaleTheyWereDrawnIn();
    void refusedSettingsRaise380_data();
    void refusedSettingsRaise380();
    void badGeometryIsRefused_data();
    void badGeometryIsRefused();
    void imageAtAnotherSizeAndResolution();
    void screenShowsWhatTheImageShows();
    void aRedrawShowsWhatItDrew_data();
    void aRedrawShowsWhatItDrew();
    void aRedrawRepaintsOnlyWhereItChanged_data();
    void aRedrawRepaintsOnlyWhereItChanged();
    void aShapeDrawnAfterTheRedrawIsShownToo();
    void changedPixelsCoverEveryChangedShape_data();
    void changedPixelsCoverEveryChangedShape();
    void anotherWindowInFrontLeavesThePictureAsShown_data();
    void anotherWindowInFrontLeavesThePictureAsShown();
    void everyShapeInksWithinItsReach_data();
    void everyShapeInksWithinItsReach();
    void longDrawingsStayBounded();
    void anOpaqueBoxDropsTheShapesBeneathIt_data();
    void anOpaqueBoxDropsTheShapesBeneathIt();
    void aTextPrintedAgainOnItselfIsDrawnOnce_data();
    void aTextPrintedAgainOnItselfIsDrawnOnce();
    void aLineRunningOffThePictureCountsByItsShownPart_data();
    void aLineRunningOffThePictureCountsByItsShownPart();
    void redrawingOverTheOldDrawingStaysBounded();
    void aPictureBehindAnotherWindowPaintsItsDrawing();
    void aPictureOutOfSightGivesUpItsListsSpareRoom_data();
    void aPictureOutOfSightGivesUpItsListsSpareRoom();
    void mouseEventsInLogicalUnits();
    void uniformScaleKeepsTheDrawingsShape_data();
    void uniformScaleKeepsTheDrawingsShape();
};

// ---- lines and boxes -----------------------------------------------------------------------

enum FirstPoint { Absolute, Relative, Omitted };

void TestPictureBox::linePointsAndCurrentPoint_data() {
    QTest::addColumn<int>("firstPoint");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<bool>("toIsStep");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<vb::BoxOption>("option");
    QTest::addColumn<QPointF>("expectedFrom");
    QTest::addColumn<QPointF>("expectedTo");
    // The current point is (5, 7) before each line.
    const auto none = vb::BoxOption::None;
    const auto box = vb::BoxOption::Box;
    const auto filled = vb::BoxOption::FilledBox;
    QTest::newRow("absolute to absolute")
        << int(Absolute) << QPointF(10, 20) << false << QPointF(50, 20) << none << QPointF(10, 20)
        << QPointF(50, 20);
    QTest::newRow("second point relative to the first")
        << int(Absolute) << QPointF(10, 20) << true << QPointF(30, -5) << none << QPointF(10, 20)
        << QPointF(40, 15);
    // A step given as first point is added to the current point: (5 + 10, 7 + 20) makes (15, 27).
    QTest::newRow("first point relative to the current point")
        << int(Relative) << QPointF(10, 20) << false << QPointF(60, 60) << none << QPointF(15, 27)
        << QPointF(60, 60);
    // The two steps build on each other. The first leads from (5, 7) to (6, 8), and the second
    // counts from there and not from the current point, so the line ends at (16, 8).
    QTest::newRow("both relative") << int(Relative) << QPointF(1, 1) << true << QPointF(10, 0)
                                   << none << QPointF(6, 8) << QPointF(16, 8);
    QTest::newRow("first point omitted: from the current point")
        << int(Omitted) << QPointF() << false << QPointF(90, 40) << none << QPointF(5, 7)
        << QPointF(90, 40);
    QTest::newRow("omitted first point, relative second")
        << int(Omitted) << QPointF() << true << QPointF(-5, 3) << none << QPointF(5, 7)
        << QPointF(0, 10);
    // For a box the second point is the opposite corner: a step of (40, 30) from (10, 10) puts it
    // at (50, 40), and the current point follows it there.
    QTest::newRow("box, current point at the second corner")
        << int(Absolute) << QPointF(10, 10) << true << QPointF(40, 30) << box << QPointF(10, 10)
        << QPointF(50, 40);
    QTest::newRow("filled box from the current point")
        << int(Omitted) << QPointF() << false << QPointF(25, 27) << filled << QPointF(5, 7)
        << QPointF(25, 27);
}

void TestPictureBox::linePointsAndCurrentPoint() {
    QFETCH(int, firstPoint);
    QFETCH(QPointF, from);
    QFETCH(bool, toIsStep);
    QFETCH(QPointF, to);
    QFETCH(vb::BoxOption, option);
    QFETCH(QPointF, expectedFrom);
    QFETCH(QPointF, expectedTo);

    PixelPicture p;
    // The starting point differs in x and y and from each row's expected end, so a swapped
    // coordinate or a point that wasn't moved shows up.
    p.picture.SetCurrentX(5);
    p.picture.SetCurrentY(7);
    const vb::PicturePoint second{to.x(), to.y(), toIsStep};
    // Leaving out the first point is a call of its own, LineTo. Otherwise the third member of the
    // first point says whether it is a place or a step from the current point.
    if (firstPoint == Omitted)
        p.picture.LineTo(second, std::nullopt, option);
    else
        p.picture.Line({from.x(), from.y(), firstPoint == Relative}, second, std::nullopt, option);

    // A box is a single entry and not four lines, so the list holds one shape in each row of the
    // table.
    QCOMPARE(p.picture.drawList().size(), 1);
    if (option == vb::BoxOption::None) {
        const vb::LineShape line = p.picture.drawList().lines().at(0);
        QCOMPARE(line.from, expectedFrom);
        QCOMPARE(line.to, expectedTo);
    } else {
        const vb::BoxShape box = p.picture.drawList().boxes().at(0);
        QCOMPARE(box.corner1, expectedFrom);
        QCOMPARE(box.corner2, expectedTo);
        QCOMPARE(box.filledWithLineColour, option == vb::BoxOption::FilledBox);
    }
    QCOMPARE(QPointF(p.picture.CurrentX(), p.picture.CurrentY()), expectedTo);
}

void TestPictureBox::lineColourIsForThisLineOnly() {
    PixelPicture p;
    p.picture.SetForeColor(Blue);
    // The colour argument overrides ForeColor for this call. The second line passes none and must
    // come out blue again.
    p.picture.Line({0, 0}, {10, 10}, Red);
    p.picture.Line({0, 0}, {10, 10});
    const auto lines = p.picture.drawList().lines();
    QCOMPARE(lines.at(0).colour, Red);
    QCOMPARE(lines.at(1).colour, Blue);
    QCOMPARE(p.picture.ForeColor(), Blue);
}

void TestPictureBox::linesAndBoxesInPixels() {
    PixelPicture p;
    p.picture.Line({10, 20}, {50, 20}, Red);
    // The step from (70, 10) makes (110, 40) the opposite corner. The samples below lie at the
    // middle of each side and at the middle of the box.
    p.picture.Line({70, 10}, vb::Step(40, 30), Blue, vb::BoxOption::Box);
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 10, 20), Red));
    QVERIFY(near(at(image, 30, 20), Red));
    // The end point itself is inked: a line from x = 10 to x = 50 includes column 50, and two
    // columns further on the background is clear.
    QVERIFY(near(at(image, 50, 20), Red));
    QVERIFY(near(at(image, 30, 19), White));
    QVERIFY(near(at(image, 30, 21), White));
    QVERIFY(near(at(image, 52, 20), White));
    // The box's four sides run through its corners; its inside stays clear (fill transparent).
    QVERIFY(near(at(image, 70, 25), Blue));
    QVERIFY(near(at(image, 110, 25), Blue));
    QVERIFY(near(at(image, 90, 10), Blue));
    QVERIFY(near(at(image, 90, 40), Blue));
    QVERIFY(near(at(image, 90, 25), White));
}

void TestPictureBox::boxInteriorFollowsFillOrLineColour_data() {
    QTest::addColumn<vb::BoxOption>("option");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<vb::ColourValue>("inside");
    QTest::newRow("B, fill transparent: background") << vb::BoxOption::Box << 1 << White;
    QTest::newRow("B, fill solid: the fill colour") << vb::BoxOption::Box << 0 << Yellow;
    // A filled box pays no attention to the fill settings. The inside takes the line colour
    // whether the fill style is transparent, as here, or solid with yellow, as in the next row.
    QTest::newRow("BF, fill transparent: the line colour") << vb::BoxOption::FilledBox << 1 << Red;
    QTest::newRow("BF, fill solid: still the line colour") << vb::BoxOption::FilledBox << 0 << Red;
}

void TestPictureBox::boxInteriorFollowsFillOrLineColour() {
    QFETCH(vb::BoxOption, option);
    QFETCH(int, fillStyle);
    QFETCH(vb::ColourValue, inside);
    PixelPicture p;
    p.picture.SetFillColor(Yellow);
    p.picture.SetFillStyle(fillStyle);
    p.picture.Line({20, 20}, {60, 60}, Red, option);
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 40, 40), inside));
    QVERIFY(near(at(image, 20, 40), Red)); // the outline
    // The right side of the box runs along column 60, so the column just beyond it must be
    // untouched.
    QVERIFY(near(at(image, 61, 40), White));
}

void TestPictureBox::drawStylesAsDrawn_data() {
    QTest::addColumn<int>("drawStyle");
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<vb::BoxOption>("option");
    QTest::addColumn<int>("expectedStyle");
    QTest::newRow("dash at width 1") << 1 << 1 << vb::BoxOption::None << 1;
    QTest::newRow("dot at width 1") << 2 << 1 << vb::BoxOption::None << 2;
    QTest::newRow("dash-dot-dot at width 1") << 4 << 1 << vb::BoxOption::None << 4;
    // Broken styles exist at width 1 only: from width 2 on, a dash is recorded as solid. The last
    // two rows show that transparent (5) and inside solid (6) are exempt from this.
    QTest::newRow("dash at width 2 shows solid") << 1 << 2 << vb::BoxOption::None << 0;
    QTest::newRow("dot box at width 1") << 2 << 1 << vb::BoxOption::Box << 2;
    QTest::newRow("dotted filled box is solid") << 2 << 1 << vb::BoxOption::FilledBox << 0;
    QTest::newRow("transparent stays transparent wide") << 5 << 3 << vb::BoxOption::None << 5;
    QTest::newRow("inside solid stays inside solid wide") << 6 << 3 << vb::BoxOption::Box << 6;
}

void TestPictureBox::drawStylesAsDrawn() {
    QFETCH(int, drawStyle);
    QFETCH(int, drawWidth);
    QFETCH(vb::BoxOption, option);
    QFETCH(int, expectedStyle);
    PixelPicture p;
    p.picture.SetDrawStyle(drawStyle);
    p.picture.SetDrawWidth(drawWidth);
    p.picture.Line({10, 10}, {100, 50}, Red, option);
    const vb::DrawEntry& entry = p.picture.drawList().entries().at(0);
    // Lines and boxes are different alternatives of the entry's variant, so the style is read
    // through the type that the option leads to. The wrong type would throw instead of giving a
    // false style.
    const vb::DrawStyle drawn = option == vb::BoxOption::None
                                    ? std::get<vb::LineShape>(entry.shape).style
                                    : std::get<vb::BoxShape>(entry.shape).style;
    QCOMPARE(static_cast<int>(drawn), expectedStyle);
    QCOMPARE(p.picture.DrawStyle(), drawStyle); // the setting itself is kept
}

void TestPictureBox::brokenStylesShowGaps() {
    // The line runs from x = 10 to x = 190 with both ends drawn, which makes 181 pixels in one
    // row.
    const QRect row(10, 20, 181, 1);
    int inked[7] = {};
    for (int style = 0; style <= 6; ++style) {
        PixelPicture p;
        p.picture.SetDrawStyle(style);
        p.picture.Line({10, 20}, {190, 20}, Red);
        // Each style is drawn on a fresh picture, since on a shared one the gaps of one style
        // would be filled by the ink of another.
        inked[style] = countNear(p.picture.toImage(), row, Red);
    }
    QCOMPARE(inked[0], 181);          // solid: every pixel
    QCOMPARE(inked[6], 181);          // inside solid is solid on a line
    QCOMPARE(inked[5], 0);            // transparent: nothing
    // In whole numbers the dash must ink more than 108 and fewer than 162 of the 181 pixels. Three
    // quarters would be about 136, which leaves room for where the pattern happens to end.
    QVERIFY(inked[1] > 181 * 6 / 10); // dash: three quarters inked
    QVERIFY(inked[1] < 181 * 9 / 10);
    QVERIFY(inked[2] > 181 * 4 / 10); // dot: about half
    QVERIFY(inked[2] < 181 * 6 / 10);
    // The two styles with dots between their dashes have more gaps than the plain dash and so must
    // ink less.
    QVERIFY(inked[3] < inked[1]);
    QVERIFY(inked[4] < inked[1]);
}

void TestPictureBox::drawWidthInPixels() {
    PixelPicture p;
    p.picture.SetDrawWidth(5);
    p.picture.Line({20, 50}, {180, 50}, Blue);
    const QImage image = p.picture.toImage();
    // A single column is read across the line, from row 40 to row 60, so the count of blue pixels
    // is the thickness. Six are accepted beside five, to allow for how the edges round to pixels.
    const int rows = countNear(image, QRect(100, 40, 1, 21), Blue);
    QVERIFY2(rows >= 5 && rows <= 6, qPrintable(QString::number(rows)));
    QCOMPARE(p.picture.drawList().lines().at(0).widthPixels, 5);
}

void TestPictureBox::thinLinesAreCrispAtAnyResolution_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
    QTest::newRow("3x") << 3.0;
}

void TestPictureBox::thinLinesAreCrispAtAnyResolution() {
    QFETCH(qreal, ratio);
    vb::PictureBox picture;
    picture.resize(200, 100);
    // Plain arithmetic puts the logical y of 200 at 200 * 100 / 405, about 49.4 pixels, between
    // two rows. Without alignment to the device's pixels the line would smear over both.
    picture.SetScaleWidth(701); // a logical scale that does not match the pixels
    picture.SetScaleHeight(405);
    picture.Line({100, 200}, {600, 200}, Red);
    const QImage image = picture.Image().toImage(QSize(200, 100), ratio);
    QCOMPARE(image.width(), qRound(200 * ratio));
    // Across the line: whole pixels of the full colour, one picture pixel thick, no half tones.
    const int x = image.width() / 2;
    int full = 0;
    int partial = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor colour = image.pixelColor(x, y);
        // The tolerance is tight on purpose. A pixel that is neither clearly red nor clearly white
        // counts as a half tone, and a single one fails the test.
        if (near(colour, Red, 8))
            ++full;
        else if (!near(colour, White, 8))
            ++partial;
    }
    // One picture pixel is as many device pixels as the ratio says: one full row at 1x, two at 2x
    // and three at 3x.
    QCOMPARE(full, qRound(ratio));
    QCOMPARE(partial, 0);
}

void TestPictureBox::drawListKeepsEachEntrysScale_data() {
    QTest::addColumn<QList<int>>("scaleOrder"); // indices into the scales below, repeated
    QTest::newRow("one scale") << QList<int>{0};
    QTest::newRow("two interleaved") << QList<int>{0, 1};
    QTest::newRow("runs of two") << QList<int>{0, 0, 0, 1, 1};
    QTest::newRow("six in turn") << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("back to an early one") << QList<int>{0, 1, 2, 3, 4, 5, 0, 0, 5, 2};
}

// Entries drawn under scales that change back and forth keep each its own scale however
// many there are, and the list draws what the same shapes draw each with its scale alone.
void TestPictureBox::drawListKeepsEachEntrysScale() {
    QFETCH(QList<int>, scaleOrder);
    // The set mixes plain scales with a shifted one and with negative widths and heights, so a
    // scale taken from the wrong entry changes where the line falls.
    const std::array<vb::LogicalScale, 6> scales{{{0, 0, 10, 10, false},
                                                  {0, 0, 20, 10, false},
                                                  {5, 5, -10, 20, false},
                                                  {0, 0, 40, 40, true},
                                                  {-2, 0, 10, 30, false},
                                                  {0, 10, 10, -10, false}}};
    constexpr int Count = 3000;
    // The order is repeated over the whole list. In the ten-element row, for example, entry 17
    // takes element 7, which is scale 0.
    const auto scaleOf = [&](int i) { return scales.at(scaleOrder.at(i % scaleOrder.size())); };
    // Each line is computed from its index alone, so the expected shape can be made again later
    // without storing it. Index 10 runs from (3, 0) to (8, 8) in the colour (10, 0, 245).
    const auto lineOf = [](int i) {
        vb::LineShape line;
        line.from = QPointF(i % 7, i % 5);
        line.to = QPointF(9 - i % 3, 8);
        line.colour = vb::rgb(i % 256, 0, 255 - i % 256);
        return line;
    };
    vb::DrawList list;
    // This entry uses a scale that most rows don't start with. After clear() nothing of it may
    // remain, or the first entries added below could be given its scale.
    list.add(lineOf(0), scales[3]);
    list.clear(); // a cleared list starts afresh
    for (int i = 0; i < Count; ++i)
        list.add(lineOf(i), scaleOf(i),
                 i % 11 == 0 ? vb::DrawMode::MergePen : vb::DrawMode::CopyPen);
    // The entries are checked in the copy while the original is drawn further down, so both must
    // hold the right scales.
    const vb::DrawList copy = list;

    QCOMPARE(list.size(), Count);
    for (int i = 0; i < Count; ++i) {
        const vb::DrawEntry& entry = copy.entries().at(i);
        QVERIFY2(entry.scale == scaleOf(i), qPrintable(QString::number(i)));
        // The entry's scale must match as it is and also after conversion to a plain LogicalScale.
        QVERIFY(static_cast<const vb::LogicalScale&>(entry.scale) == scaleOf(i));
        QCOMPARE(entry.mode, i % 11 == 0 ? vb::DrawMode::MergePen : vb::DrawMode::CopyPen);
    }

    const QSizeF pixels(120, 90);
    // Both renderings start from the same white 120 x 90 image and the same target. A difference
    // between them can therefore come only from the entries that are drawn.
    const auto rendered = [&](const std::function<void(QPainter&, const vb::RenderTarget&)>& draw) {
        QImage image(pixels.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter, vb::makeRenderTarget(painter, QRectF(QPointF(0, 0), pixels), pixels));
        return image;
    };
    const QImage fromList = rendered([&](QPainter& painter, const vb::RenderTarget& target) {
        for (const vb::DrawEntry& entry : list.entries())
            vb::renderEntry(painter, entry, target);
    });
    // Here each entry is built on the spot with its own scale and mode, without a list. The two
    // images must match exactly, which also shows that the list keeps the order: every eleventh
    // line mixes with the colours already beneath it.
    const QImage alone = rendered([&](QPainter& painter, const vb::RenderTarget& target) {
        for (int i = 0; i < Count; ++i) {
            const vb::DrawMode mode = i % 11 == 0 ? vb::DrawMode::MergePen : vb::DrawMode::CopyPen;
            vb::renderEntry(painter, vb::DrawEntry{lineOf(i), scaleOf(i), mode}, target);
        }
    });
    QCOMPARE(fromList, alone);
}

void TestPictureBox::hatchedFills_data() {
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<bool>("rowsUniform");
    QTest::addColumn<bool>("columnsUniform");
    // Horizontal hatch lines make each row either wholly inked or wholly clear, while a column
    // passes through both. For vertical lines it is the other way round, and the diagonal and
    // crossed styles are uniform in neither direction.
    QTest::newRow("2 horizontal lines") << 2 << true << false;
    QTest::newRow("3 vertical lines") << 3 << false << true;
    QTest::newRow("4 upward diagonal") << 4 << false << false;
    QTest::newRow("5 downward diagonal") << 5 << false << false;
    QTest::newRow("6 cross") << 6 << false << false;
    QTest::newRow("7 diagonal cross") << 7 << false << false;
}

void TestPictureBox::hatchedFills() {
    QFETCH(int, fillStyle);
    QFETCH(bool, rowsUniform);
    QFETCH(bool, columnsUniform);
    PixelPicture p;
    p.picture.SetFillStyle(fillStyle);
    p.picture.SetFillColor(Blue);
    p.picture.Line({20, 10}, {120, 90}, vb::rgb(0, 0, 0), vb::BoxOption::Box);
    const QImage image = p.picture.toImage();
    // The area keeps at least ten pixels away from the outline, so the black sides of the box play
    // no part in the counts.
    const QRect inside(30, 20, 80, 60);
    const int hatched = countNear(image, inside, Blue);
    const int clear = countNear(image, inside, White);
    // Hatching covers part of the inside, the background shows through the rest.
    QVERIFY2(hatched > inside.width() * inside.height() / 20, qPrintable(QString::number(hatched)));
    // Of the 80 * 60 = 4800 pixels, more than 240 must be hatched and more than 2400 clear. A
    // solid fill and a missing one both fail.
    QVERIFY2(clear > inside.width() * inside.height() / 2, qPrintable(QString::number(clear)));
    // Walks from a starting pixel in steps of (dx, dy) and reports whether the whole run agrees
    // with its first pixel on being blue or not.
    const auto uniform = [&](int x0, int y0, int dx, int dy, int steps) {
        const bool first = near(image.pixelColor(x0, y0), Blue);
        for (int i = 1; i < steps; ++i) {
            if (near(image.pixelColor(x0 + i * dx, y0 + i * dy), Blue) != first)
                return false;
        }
        return true;
    };
    bool everyRowUniform = true;
    bool everyColumnUniform = true;
    for (int i = 0; i < 16; ++i) {
        // "&=" keeps a single mixed row from being forgotten: once false, the result stays false.
        // Sixteen neighbouring rows are tested along the full width of the area, and sixteen
        // columns along its full height.
        everyRowUniform &= uniform(inside.left(), inside.top() + i, 1, 0, inside.width());
        everyColumnUniform &= uniform(inside.left() + i, inside.top(), 0, 1, inside.height());
    }
    QCOMPARE(everyRowUniform, rowsUniform);
    QCOMPARE(everyColumnUniform, columnsUniform);
    // The fill stays inside the box.
    QCOMPARE(countNear(image, QRect(130, 10, 60, 80), Blue), 0);
}

// ---- circles, arcs and pies ----------------------------------------------------------------

void TestPictureBox::hatchedCurvesOnAnImageAsOnAnyDevice_data() {
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<bool>("pie");
    const int styles[] = {2, 3, 4, 5, 6, 7};
    for (const int style : styles) {
        QTest::addRow("style %d, circle inside", style)
            << style << QPointF(150, 100) << 70.0 << false;
        // With centre (20, 180) and radius 90 this circle runs over the left and bottom edges of
        // the 301 x 203 image, so the hatch must be right where the shape is cut off too.
        QTest::addRow("style %d, circle past the corner", style)
            << style << QPointF(20, 180) << 90.0 << false;
        QTest::addRow("style %d, pie", style) << style << QPointF(160, 90) << 80.0 << true;
    }
}

namespace {

// Declared ahead of its definition further down. Both stand in an unnamed namespace, which is one
// and the same throughout a source file, so this names that very function.
QImage onScreen(const QWidget& widget, const QRect& part);

// A window that paints one draw entry over white at its own size, as a picture paints the
// shapes of its draw list straight onto the screen.
class EntryWindow : public QWidget {
public:
    explicit EntryWindow(const vb::DrawEntry& entry)
        : entry_(entry) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const QRectF whole(QPointF(0, 0), QSizeF(size()));
        // The target is made with the same arguments as for the images in the test, from the
        // window's own size. The pixels are comparable only as long as the two calls agree.
        vb::renderEntry(painter, entry_, vb::makeRenderTarget(painter, whole, QSizeF(size())));
    }

private:
    vb::DrawEntry entry_;
};

} // namespace

// On a picture's own image and on the screen the hatch takes a quicker route than on other
// devices; a recording replayed on an image takes the general one. All must give the same
// pixels.
void TestPictureBox::hatchedCurvesOnAnImageAsOnAnyDevice() {
    QFETCH(int, fillStyle);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(bool, pie);
    const QSizeF pixels(301, 203);
    // The scale equals the pixel size, so one logical unit is one pixel and the centres and radii
    // in the table can be read as pixels.
    const vb::LogicalScale scale{0, 0, pixels.width(), pixels.height(), false};
    vb::CircleShape circle;
    circle.centre = centre;
    circle.radius = radius;
    circle.colour = vb::rgb(0, 0, 0);
    circle.fillColour = vb::rgb(0, 0, 255);
    circle.fillStyle = static_cast<vb::FillStyle>(fillStyle);
    if (pie)
        circle.arc = vb::ArcAngles{-0.3, -4.0};
    const vb::DrawEntry entry{circle, scale, vb::DrawMode::CopyPen};
    const auto blank = [&] {
        QImage image(pixels.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    const QRectF whole(QPointF(0, 0), pixels);

    QImage direct = blank();
    {
        // The inner block ends the painter before the image is compared. The recording needs the
        // same: it is complete only once its painter has finished, and it is played back after
        // that.
        QPainter painter(&direct);
        vb::renderEntry(painter, entry, vb::makeRenderTarget(painter, whole, pixels));
    }
    QPicture recording;
    {
        QPainter painter(&recording);
        vb::renderEntry(painter, entry, vb::makeRenderTarget(painter, whole, pixels));
    }
    QImage replayed = blank();
    {
        QPainter painter(&replayed);
        recording.play(&painter);
    }
    // Without this check three empty images would agree with one another and the test would pass
    // with no hatch drawn at all.
    QVERIFY(direct != blank());
    QCOMPARE(direct, replayed);

    EntryWindow window(entry);
    window.setFixedSize(pixels.toSize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // repaint() paints at once instead of queueing an update, so the entry is on the window before
    // the screen is read.
    window.repaint();
    QCOMPARE(onScreen(window, window.rect()), direct.convertToFormat(QImage::Format_RGB32));
}

void TestPictureBox::circleGeometryAndCurrentPoint() {
    PixelPicture p;
    p.picture.SetFillColor(Yellow);
    p.picture.SetFillStyle(0);
    p.picture.SetCurrentX(10);
    p.picture.SetCurrentY(10);
    // The centre is a step of (90, 40) from (10, 10), which gives (100, 50), and the current point
    // moves to it. The angles are negative, so the shape is a closed pie.
    p.picture.Circle(vb::Step(90, 40), 30, Red, -0.5, -1.5, 0.5);
    QCOMPARE(QPointF(p.picture.CurrentX(), p.picture.CurrentY()), QPointF(100, 50));
    const vb::CircleShape circle = p.picture.drawList().circles().at(0);
    QCOMPARE(circle.centre, QPointF(100, 50));
    QCOMPARE(circle.radius, 30.0);
    QCOMPARE(circle.aspect, 0.5);
    QVERIFY(circle.arc.has_value());
    // The shape keeps the minus signs of its angles, because they tell the renderer to draw the
    // radii and make the figure closed.
    QCOMPARE(circle.arc->start, -0.5);
    QCOMPARE(circle.arc->end, -1.5);
    QCOMPARE(circle.colour, Red);
    QCOMPARE(circle.fillColour, Yellow);
    QCOMPARE(circle.fillStyle, vb::FillStyle::Solid);
    QVERIFY(circle.isClosed());

    p.picture.Circle({20, 20}, 5);
    const vb::CircleShape whole = p.picture.drawList().circles().at(1);
    QVERIFY(!whole.arc.has_value());
    QCOMPARE(whole.aspect, 1.0);
    QCOMPARE(whole.colour, vb::rgb(0, 0, 0));
    QCOMPARE(QPointF(p.picture.CurrentX(), p.picture.CurrentY()), QPointF(20, 20));

    // Only a start angle: the arc runs on to the full turn.
    p.picture.Circle({50, 50}, 5, std::nullopt, 1.0);
    // An arc can't be stored with one angle missing, so the end that was left out becomes a full
    // turn.
    QCOMPARE(p.picture.drawList().circles().at(2).arc->end, 2 * Pi);
}

void TestPictureBox::circlesArcsAndPiesInPixels_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QPoint>("inked");
    QTest::addColumn<QPoint>("clear");
    // Circle at (100, 50), radius 40, y growing downwards: 90 degrees is straight up.
    QTest::newRow("upper half, anticlockwise from the right")
        << 0.01 << Pi << QPoint(100, 10) << QPoint(100, 90);
    // An arc always runs anticlockwise. From 270 degrees to 90 it therefore passes through zero,
    // inks the rightmost point (140, 50) and leaves the leftmost clear.
    QTest::newRow("start above end wraps through zero: the right half")
        << 1.5 * Pi << 0.5 * Pi << QPoint(140, 50) << QPoint(60, 50);
    // The arc alone never comes near (100, 30), which lies halfway between the centre and the top.
    // Ink there proves that the radius to 90 degrees was drawn.
    QTest::newRow("negative start draws the radius to the start")
        << -0.5 * Pi << Pi << QPoint(100, 30) << QPoint(120, 50);
    QTest::newRow("negative end draws the radius to the end")
        << 0.01 << -0.5 * Pi << QPoint(100, 30) << QPoint(80, 50);
    // The start is -0.01 and not zero because only a negative number asks for the radius, which
    // then runs almost level to the right, through (120, 50).
    QTest::newRow("two negatives: a closed pie")
        << -0.01 << -0.5 * Pi << QPoint(120, 50) << QPoint(80, 50);
}

void TestPictureBox::circlesArcsAndPiesInPixels() {
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QPoint, inked);
    QFETCH(QPoint, clear);
    PixelPicture p;
    p.picture.Circle({100, 50}, 40, Red, start, end);
    const QImage image = p.picture.toImage();
    // Curves are smoothed: the pixel a curve passes through is mostly, not wholly, inked.
    QVERIFY2(near(at(image, inked.x(), inked.y()), Red, CurveTolerance), "expected ink");
    QVERIFY2(near(at(image, clear.x(), clear.y()), White), "expected background");
}

void TestPictureBox::aspectMakesEllipses_data() {
    QTest::addColumn<double>("aspect");
    QTest::addColumn<int>("halfWidth");
    QTest::addColumn<int>("halfHeight");
    // The radius belongs to the longer axis. Up to an aspect of 1 it is the half width and the
    // height shrinks; above 1 it is the half height and the width becomes 40 / 2 = 20.
    QTest::newRow("aspect 1 is round") << 1.0 << 40 << 40;
    QTest::newRow("aspect 0.5: radius across, half of it up and down") << 0.5 << 40 << 20;
    QTest::newRow("aspect 2: radius up and down, half of it across") << 2.0 << 20 << 40;
}

void TestPictureBox::aspectMakesEllipses() {
    QFETCH(double, aspect);
    QFETCH(int, halfWidth);
    QFETCH(int, halfHeight);
    PixelPicture p;
    p.picture.Circle({100, 50}, 40, Red, std::nullopt, std::nullopt, aspect);
    const QImage image = p.picture.toImage();
    // The extreme inked pixels along the two axes.
    int right = 0;
    // Walking outwards from the centre and remembering the last inked column finds the outermost
    // one, so ink nearer the centre couldn't spoil the result. The second loop does the same
    // upwards, where y gets smaller.
    for (int x = 100; x < 200; ++x)
        right = near(at(image, x, 50), Red, CurveTolerance) ? x : right;
    int top = 100;
    for (int y = 50; y >= 0; --y)
        top = near(at(image, 100, y), Red, CurveTolerance) ? y : top;
    // With an aspect of 0.5 the expected extremes are column 140 and row 30. One pixel of play
    // allows for the smoothing of the curve.
    QVERIFY2(std::abs(right - 100 - halfWidth) <= 1, qPrintable(QString::number(right)));
    QVERIFY2(std::abs(50 - top - halfHeight) <= 1, qPrintable(QString::number(top)));
}

void TestPictureBox::closedFiguresAreFilled() {
    PixelPicture p;
    p.picture.SetFillStyle(0);
    p.picture.SetFillColor(Yellow);
    p.picture.Circle({40, 50}, 30, Red);                    // whole circle: filled
    p.picture.Circle({110, 50}, 30, Red, -0.01, -0.5 * Pi); // pie: filled
    p.picture.Circle({170, 50}, 25, Red, -0.01, 0.5 * Pi);  // one radius: open, not filled
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 40, 50), Yellow));
    // The point lies ten pixels right of and ten above the pie's centre, inside its upper right
    // quarter. The same offset is used on the open arc below, where it must stay white.
    QVERIFY(near(at(image, 120, 40), Yellow));
    QVERIFY(near(at(image, 100, 60), White)); // outside the pie's quarter
    QVERIFY(near(at(image, 180, 40), White));
}

void TestPictureBox::drawModesMixColours_data() {
    QTest::addColumn<vb::ColourValue>("back");
    QTest::addColumn<int>("mode");
    QTest::addColumn<vb::ColourValue>("alone");   // the second disc over the back colour
    QTest::addColumn<vb::ColourValue>("overlap"); // the second disc over the first
    QTest::newRow("copy pen: the pen's colour") << vb::rgb(0, 0, 0) << 13 << Blue << Blue;
    // Merging combines the bits of both colours: red over black stays red, and blue added to it
    // gives (255, 0, 255).
    QTest::newRow("merge pen on black adds light")
        << vb::rgb(0, 0, 0) << 15 << Blue << vb::rgb(255, 0, 255);
    // This mode takes the pen's bits out of what is there. Red leaves (0, 255, 255) of the white,
    // and blue then leaves (0, 255, 0); blue alone on white leaves yellow.
    QTest::newRow("mask not pen on white takes colour away")
        << White << 3 << Yellow << vb::rgb(0, 255, 0);
}

// Two filled discs overlapping, the first red and the second blue, both in the mode.
void TestPictureBox::drawModesMixColours() {
    QFETCH(vb::ColourValue, back);
    QFETCH(int, mode);
    QFETCH(vb::ColourValue, alone);
    QFETCH(vb::ColourValue, overlap);
    PixelPicture p;
    // The back colour has to be set first, because setting it erases the drawing.
    p.picture.SetBackColor(back);
    p.picture.SetDrawMode(mode);
    p.picture.SetFillStyle(0);
    p.picture.SetFillColor(Red);
    p.picture.Circle({80, 50}, 30, Red);
    p.picture.SetFillColor(Blue);
    p.picture.Circle({120, 50}, 30, Blue);
    const QImage image = p.picture.toImage();
    // The discs cover columns 50 to 110 and 90 to 150. Column 140 is therefore inside the second
    // alone and column 100 inside both, far enough from the smoothed edges for an exact
    // comparison.
    QCOMPARE(at(image, 140, 50), vb::toQColor(alone));
    QCOMPARE(at(image, 100, 50), vb::toQColor(overlap));
    QCOMPARE(at(image, 5, 5), vb::toQColor(back));
    // Combining colours bit by bit must not disturb the alpha channel, or the image would show
    // through where the discs were drawn.
    QCOMPARE(at(image, 140, 50).alpha(), 255);
    // The screen shows what the image shows.
    p.picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.picture));
    QCOMPARE(p.picture.grab().toImage().pixelColor(100, 50), vb::toQColor(overlap));
}

void TestPictureBox::drawModeIsKeptInTheDrawList() {
    PixelPicture p;
    p.picture.SetDrawMode(15);
    p.picture.Line({0, 0}, {10, 10});
    p.picture.Circle({50, 50}, 10);
    p.picture.Print(QStringLiteral("text is copied"));
    p.picture.SetDrawMode(3);
    p.picture.PSet({20, 20});
    p.picture.Cls();
    QCOMPARE(p.picture.DrawMode(), 3); // Cls keeps it
    p.picture.SetDrawMode(15);
    p.picture.Line({0, 0}, {10, 10});
    p.picture.Print(QStringLiteral("text"));
    p.picture.SetDrawMode(13);
    p.picture.Line({0, 0}, {10, 10});
    const auto& entries = p.picture.drawList().entries();
    // Cls has dropped the shapes drawn before it, which leaves the line, the text and the last
    // line.
    QCOMPARE(entries.size(), std::size_t{3});
    QCOMPARE(entries[0].mode, vb::DrawMode::MergePen);
    // The text was printed while mode 15 was set and is recorded as copied all the same: the draw
    // mode applies to shapes and not to text.
    QCOMPARE(entries[1].mode, vb::DrawMode::CopyPen);
    QCOMPARE(entries[2].mode, vb::DrawMode::CopyPen);
    // One entry in another mode than copy pen is enough. After the next Cls, with mode 13 still
    // set, the answer must return to false.
    QVERIFY(p.picture.drawList().usesRasterOperations());
    p.picture.Cls();
    p.picture.Line({0, 0}, {10, 10});
    QVERIFY(!p.picture.drawList().usesRasterOperations());
}

void TestPictureBox::pointsAreDots() {
    PixelPicture p;
    p.picture.PSet({30, 40}, Red);
    QCOMPARE(QPointF(p.picture.CurrentX(), p.picture.CurrentY()), QPointF(30, 40));
    p.picture.SetDrawWidth(6);
    // The step of (70, 0) counts from the point before it, so the dot is centred on (100, 40).
    p.picture.PSet(vb::Step(70, 0), Blue);
    QCOMPARE(QPointF(p.picture.CurrentX(), p.picture.CurrentY()), QPointF(100, 40));
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 30, 40), Red));
    QVERIFY(near(at(image, 31, 40), White));
    // At width 1 the point is a single pixel: its column holds one red pixel and the neighbour at
    // x = 31 stays white.
    QCOMPARE(countNear(image, QRect(30, 30, 1, 20), Red), 1);
    const int across = countNear(image, QRect(90, 40, 21, 1), Blue);
    // The dot is round and smoothed, so a width of 6 may show as five to seven clearly blue pixels
    // across the middle.
    QVERIFY2(across >= 5 && across <= 7, qPrintable(QString::number(across)));
    QCOMPARE(p.picture.drawList().points().at(1).sizePixels, 6);
}

// ---- text ----------------------------------------------------------------------------------

void TestPictureBox::textMetrics() {
    vb::PictureBox picture;
    picture.resize(350, 200);
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(10);
    const double pixelWidth = picture.TextWidth("Resistance = 4.70k");
    const double lineHeight = picture.TextHeight("R");
    QVERIFY(pixelWidth > 80 && pixelWidth < 160);
    QVERIFY(lineHeight > 10 && lineHeight < 20);

    // Logical units follow the scale: twice the units across the same pixels, twice the width.
    picture.SetScaleWidth(700);
    // The height goes the other way from the width: 100 units over 200 pixels make half a unit to
    // a pixel, so the measured height is halved.
    picture.SetScaleHeight(100);
    QVERIFY(std::abs(picture.TextWidth("Resistance = 4.70k") - 2 * pixelWidth) < 1e-9);
    QVERIFY(std::abs(picture.TextHeight("R") - lineHeight / 2) < 1e-9);

    // Lines count in the height, the widest in the width.
    QVERIFY(std::abs(picture.TextHeight("a\nb\r\nc") - 3 * picture.TextHeight("a")) < 1e-9);
    QCOMPARE(picture.TextWidth("wide line\nx"), picture.TextWidth("wide line"));

    // Sizes are kept as given; on the picture the font takes the nearest whole number of
    // pixels, as on a screen (12 points are 16 pixels, 12.5 points 17), and widths grow in
    // proportion to that (a font of fewer pixels is drawn in a plainer face, and the smallest
    // are spaced out: see smallTextKeepsEveryGlyph).
    picture.SetFontSize(12);
    const double at12 = picture.TextWidth("Resistance");
    picture.SetFontSize(12.5);
    QCOMPARE(picture.FontSize(), 12.5);
    const double at125 = picture.TextWidth("Resistance");
    // At 96 dots to the inch 12.5 points are 16.67 pixels, rounded to 17, against 16 pixels for 12
    // points. The ratio of the widths follows the rounded sizes and not 12.5 / 12.
    QVERIFY(std::abs(at125 / at12 - 17.0 / 16.0) < 0.01);
    picture.SetFontSize(24);
    QVERIFY(std::abs(picture.TextWidth("Resistance") / at12 - 2.0) < 0.01);

    picture.SetFontSize(9);
    const double at9 = picture.TextWidth("Resistance");
    picture.SetFontBold(true);
    QVERIFY(picture.TextWidth("Resistance") > at9);
}

void TestPictureBox::printMovesToTheNextLine() {
    PixelPicture p;
    // A left edge other than zero shows where Print returns to: the left of the scale, and neither
    // zero nor the x where the text began.
    p.picture.SetScaleLeft(-10);
    p.picture.SetFontName("Arial");
    p.picture.SetFontSize(12);
    p.picture.SetForeColor(Blue);
    p.picture.SetCurrentX(30);
    p.picture.SetCurrentY(5);
    const double lineHeight = p.picture.TextHeight("x");
    p.picture.Print("Two\nlines");
    // Printing an empty text records nothing but still moves down one line. Together with the two
    // lines above it that makes the three line heights checked below.
    p.picture.Print("");
    QCOMPARE(p.picture.CurrentX(), -10.0); // ScaleLeft
    QVERIFY(std::abs(p.picture.CurrentY() - (5 + 3 * lineHeight)) < 1e-9);

    const auto texts = p.picture.drawList().texts();
    QCOMPARE(p.picture.drawList().printedTexts(), QStringList({"Two", "lines"}));
    QCOMPARE(texts.at(0).topLeft, QPointF(30, 5));
    // Only the first line begins at the current x. The second starts at the left edge of the
    // scale, one line height lower.
    QCOMPARE(texts.at(1).topLeft, QPointF(-10, 5 + lineHeight));
    QCOMPARE(texts.at(0).font.name, QString("Arial"));
    QCOMPARE(texts.at(0).font.size, 12.0);
    QCOMPARE(texts.at(0).colour, Blue);
    // Each recorded line carries its own measured size, so "Two" has its own width and not that of
    // the longer text it was printed with.
    QCOMPARE(texts.at(0).width, p.picture.TextWidth("Two"));
    QCOMPARE(texts.at(0).height, lineHeight);
}

void TestPictureBox::printedTextLiesInItsMeasuredBox() {
    PixelPicture p;
    p.picture.SetFontName("Comic Sans MS");
    p.picture.SetFontSize(14);
    p.picture.SetCurrentX(20);
    p.picture.SetCurrentY(30);
    const QString text = "Wg 4.70k";
    // Measured before printing, with the same font, so that the box is known independently of what
    // is then drawn.
    const double width = p.picture.TextWidth(text);
    const double height = p.picture.TextHeight(text);
    p.picture.Print(text);
    const QImage image = p.picture.toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts as ink when a channel is more than 60 away from white, which leaves
            // the faintest smoothing out. Uniting the pixels one by one gives the smallest
            // rectangle round the ink.
            if (!near(image.pixelColor(x, y), White, 60))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.left() >= 20 && ink.left() <= 23, qPrintable(QString::number(ink.left())));
    QVERIFY(ink.right() <= 20 + width + 1);
    // The ink must also nearly fill the measured width, to within four pixels. A measurement that
    // is far too wide would otherwise pass the check before it.
    QVERIFY(ink.right() >= 20 + width - 4);
    QVERIFY(ink.top() >= 30);
    QVERIFY(ink.bottom() <= 30 + height);
}

namespace {

// The separate marks a text leaves on a white picture, counted from left to right: runs of
// columns with a dark pixel, parted by columns with none darker than a light grey.
int marksOfText(const QString& fontName, double points, bool bold, double left,
                const QString& text) {
    PixelPicture p;
    p.picture.SetFontName(fontName);
    p.picture.SetFontSize(points);
    p.picture.SetFontBold(bold);
    p.picture.SetCurrentX(left);
    p.picture.SetCurrentY(30);
    p.picture.Print(text);
    const QImage image = p.picture.toImage();
    int marks = 0;
    bool inMark = false;
    for (int x = 0; x < image.width(); ++x) {
        int darkest = 0;
        for (int y = 0; y < image.height(); ++y)
            darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
        // Two thresholds keep grey edges from being counted twice. A mark begins at a darkness of
        // 100 and ends below 60, and in between the state stays as it is. Columns of 120, 80 and
        // 120 are one mark, while 120, 50 and 120 are two.
        if (darkest >= 100 && !inMark) {
            inMark = true;
            ++marks;
        } else if (darkest < 60) {
            inMark = false;
        }
    }
    return marks;
}

// Horizontal bands of ink a text leaves, top to bottom (two for "=").
int bandsOfText(const QString& fontName, double points, bool bold, double top,
                const QString& text) {
    PixelPicture p;
    p.picture.SetFontName(fontName);
    p.picture.SetFontSize(points);
    p.picture.SetFontBold(bold);
    p.picture.SetCurrentX(20);
    p.picture.SetCurrentY(top);
    p.picture.Print(text);
    const QImage image = p.picture.toImage();
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int darkest = 0;
        for (int x = 0; x < image.width(); ++x)
            darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
        // The same pair of thresholds as in marksOfText, applied to rows: a band starts at 100 and
        // is over only when a row falls below 60.
        if (darkest >= 100 && !inBand) {
            inBand = true;
            ++bands;
        } else if (darkest < 60) {
            inBand = false;
        }
    }
    return bands;
}

} // namespace

void TestPictureBox::smallTextKeepsEveryGlyph_data() {
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    // The picture fonts in the sizes the drawings use at the smallest font step.
    for (const char* name : {"Comic Sans MS", "MS Sans Serif"}) {
        // Two fonts, three sizes and two weights make twelve rows, each tried at several starting
        // points by the test itself.
        for (const double points : {7.0, 8.0, 9.0}) {
            for (const bool bold : {false, true}) {
                QTest::addRow("%s %g pt%s", name, points, bold ? " bold" : "")
                    << QString::fromLatin1(name) << points << bold;
            }
        }
    }
}

void TestPictureBox::smallTextKeepsEveryGlyph() {
    QFETCH(QString, fontName);
    QFETCH(double, points);
    QFETCH(bool, bold);
    // Wherever the text starts within a pixel, the decimal point is a mark of its own: it
    // neither vanishes nor runs into the digits beside it.
    for (const double left : {20.0, 20.25, 20.5, 20.75}) {
        const int withPoint = marksOfText(fontName, points, bold, left, "1.25A");
        const int withoutPoint = marksOfText(fontName, points, bold, left, "125A");
        // "125A" has four characters but may leave only three marks where neighbours touch. That
        // is allowed; a lower count would mean that the digits themselves run together.
        QVERIFY(withoutPoint >= 3);
        // The point must add exactly one mark to what the text has without it. If it vanished or
        // merged with a digit, both counts would be equal.
        QVERIFY2(withPoint == withoutPoint + 1,
                 qPrintable(QStringLiteral("at %1: %2 marks with the point, %3 without")
                                .arg(left)
                                .arg(withPoint)
                                .arg(withoutPoint)));
    }
    // The two bars of "=" stay apart instead of blurring into one grey band.
    for (const double top : {30.0, 30.25, 30.5, 30.75}) {
        QVERIFY2(bandsOfText(fontName, points, bold, top, QStringLiteral("=")) == 2,
                 qPrintable(QStringLiteral("at %1").arg(top)));
    }
}

namespace {

// The columns between the first and the last dark pixel of an image, in units of `scale`.
double inkWidth(const QImage& image, double scale) {
    // The limits start crossed over, with left beyond the last column and right before the first,
    // so the first dark pixel sets both. An image without a dark pixel gives a negative width,
    // which no caller may mistake for a small one.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Dividing by the scale turns device pixels into picture pixels, so a printed image and a
    // screen image can be compared directly.
    return (right - left + 1) / scale;
}

} // namespace

void TestPictureBox::smallTextKeepsItsWidthOnAFineDevice() {
    // A printer has many dots to the inch: small text printed there keeps the width it has on
    // screen, rather than being spread apart letter by letter.
    PixelPicture p;
    p.picture.SetFontName(QStringLiteral("Comic Sans MS"));
    p.picture.SetFontSize(7);
    p.picture.SetCurrentX(10);
    p.picture.SetCurrentY(30);
    p.picture.Print(QStringLiteral("Peak = 141.44V"));
    const double onScreen = inkWidth(p.picture.toImage(), 1.0);

    constexpr double PrinterDotsPerInch = 1200.0;
    // Device pixels to one picture pixel. At 96 dots to the inch this is 12.5, and the 200 x 100
    // picture becomes an image of 2500 x 1250.
    constexpr double scale = PrinterDotsPerInch / vb::PictureDotsPerInch;
    QImage printed(qRound(200 * scale), qRound(100 * scale), QImage::Format_RGB32);
    // QImage states its resolution in dots per metre, and an inch is 0.0254 metres, so 1200 dots
    // to the inch become 47244. This is what tells the painter that the device is a fine one.
    const int dotsPerMetre = qRound(PrinterDotsPerInch / 0.0254);
    printed.setDotsPerMeterX(dotsPerMetre);
    printed.setDotsPerMeterY(dotsPerMetre);
    printed.fill(Qt::white);
    {
        QPainter painter(&printed);
        // The picture is painted as a drawing into the large rectangle, and not as a small bitmap
        // enlarged, so the text is laid out afresh at the device's resolution.
        p.picture.Image().paint(painter, QRectF(printed.rect()));
    }
    // Makes sure that there was ink to measure. Without it two blank images could be found equally
    // wide.
    QVERIFY(onScreen > 30);
    QVERIFY2(std::abs(inkWidth(printed, scale) - onScreen) < 3,
             qPrintable(QStringLiteral("%1 on screen, %2 printed")
                            .arg(onScreen)
                            .arg(inkWidth(printed, scale))));
}

// ---- clearing, colours, scale --------------------------------------------------------------

void TestPictureBox::clsClearsAndResetsTheCurrentPoint() {
    PixelPicture p;
    // With the origin of the scale moved away from zero, the test can tell a return to the scale's
    // corner from a return to (0, 0).
    p.picture.SetScaleLeft(-50);
    p.picture.SetScaleTop(20);
    p.picture.Line({0, 30}, {100, 80}, Red);
    p.picture.Print("x");
    QVERIFY(!p.picture.drawList().isEmpty());
    p.picture.Cls();
    QVERIFY(p.picture.drawList().isEmpty());
    QCOMPARE(p.picture.CurrentX(), -50.0);
    QCOMPARE(p.picture.CurrentY(), 20.0);
    const QImage image = p.picture.toImage();
    // Compared without any tolerance: all 20000 pixels must be exactly white, so not even a faint
    // edge of the line or the text may be left.
    QCOMPARE(countNear(image, image.rect(), White, 0), 200 * 100);
}

void TestPictureBox::backColourErasesAndPaints() {
    PixelPicture p;
    p.picture.Line({0, 0}, {100, 100}, Red);
    p.picture.SetBackColor(vb::rgb(0, 0, 0));
    // A new back colour works like Cls as well: the red line is gone from the list and wouldn't
    // return if the picture were rendered again.
    QVERIFY(p.picture.drawList().isEmpty());
    p.picture.Line({10, 10}, {10, 90}, Yellow);
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 150, 50), vb::rgb(0, 0, 0), 0));
    QVERIFY(near(at(image, 10, 50), Yellow));
    // A system colour reference paints as its colour: the button face.
    p.picture.SetBackColor(vb::SystemButtonFace);
    QVERIFY(near(at(p.picture.toImage(), 150, 50), vb::rgb(192, 192, 192), 0));
}

void TestPictureBox::backgroundPictureSurvivesCls() {
    QImage tile(20, 10, QImage::Format_RGB32);
    tile.fill(QColor(0, 0, 255));
    PixelPicture p;
    // The background isn't an entry of the draw list. Cls removes the line drawn over it and
    // leaves the picture in place.
    p.picture.SetPicture(vb::Picture(tile));
    p.picture.Line({50, 50}, {60, 50}, Red);
    p.picture.Cls();
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 5, 5), Blue, 0));
    // The background covers 20 x 10 pixels at the top left and is neither stretched nor repeated,
    // so a pixel to the right of it shows the back colour.
    QVERIFY(near(at(image, 25, 5), White, 0));
    QCOMPARE(p.picture.Picture().size(), QSize(20, 10));
}

void TestPictureBox::scaleMapsLogicalUnitsToPixels() {
    PixelPicture p; // 200 x 100 pixels
    p.picture.SetScaleLeft(100);
    p.picture.SetScaleTop(50);
    p.picture.SetScaleWidth(400);
    p.picture.SetScaleHeight(200);
    QCOMPARE(p.picture.ScaleWidth(), 400.0);
    // Across: (300 - 100) / 400 of 200 pixels is 100. Down: (150 - 50) / 200 of 100 pixels is 50.
    p.picture.PSet({300, 150}, Red); // half way across and down
    p.picture.SetScaleTop(200);
    // A negative height turns the axis round: the top edge is 200 and the bottom edge 0. The point
    // at 180 then lies (180 - 200) / -200 of the way down, which is row 10. The red point drawn
    // before keeps its place.
    p.picture.SetScaleHeight(-200);   // y grows upwards now
    p.picture.PSet({400, 180}, Blue); // three quarters across, 20 units below the top
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 100, 50), Red));
    QVERIFY(near(at(image, 150, 10), Blue));
}

void TestPictureBox::defaultScaleFollowsThePixelSize() {
    vb::PictureBox picture;
    picture.resize(300, 120);
    QCOMPARE(picture.ScaleWidth(), 300.0);
    QCOMPARE(picture.ScaleHeight(), 120.0);
    picture.resize(320, 100);
    QCOMPARE(picture.ScaleWidth(), 320.0);
    // Setting one side of the scale ends the following of the pixel size for both. The height was
    // never set here, yet it stays at 100 when the picture grows to 300 pixels high.
    picture.SetScaleWidth(701);
    picture.resize(900, 300);
    QCOMPARE(picture.ScaleWidth(), 701.0); // a set scale stays
    QCOMPARE(picture.ScaleHeight(), 100.0);
}

void TestPictureBox::shapesKeepTheScaleTheyWereDrawnIn() {
    PixelPicture p;
    p.picture.SetScaleWidth(100);
    p.picture.SetScaleHeight(50);
    p.picture.Line({10, 10}, {90, 10}, Red);  // pixel row 20
    p.picture.SetScaleHeight(100);            // later drawing uses the new scale
    p.picture.Line({10, 80}, {90, 80}, Blue); // pixel row 80
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 100, 20), Red));
    QVERIFY(near(at(image, 100, 80), Blue));
    // The scale is stored with the entry. The first line therefore still has a height of 50 units,
    // and its y of 10 still means row 10 / 50 * 100 = 20, after the picture has moved on to 100
    // units.
    QCOMPARE(p.picture.drawList().entries().at(0).scale->height, 50.0);
}

void TestPictureBox::refusedSettingsRaise380_data() {
    QTest::addColumn<QString>("setting");
    // A floating-point column serves the font sizes and scales as well as a value that is not a
    // number. The whole-number settings are cast back before the call.
    QTest::addColumn<double>("value");
    QTest::newRow("draw style -1") << "DrawStyle" << -1.0;
    QTest::newRow("draw style 7") << "DrawStyle" << 7.0;
    QTest::newRow("draw style 10") << "DrawStyle" << 10.0;
    QTest::newRow("draw width 0") << "DrawWidth" << 0.0;
    QTest::newRow("draw width -3") << "DrawWidth" << -3.0;
    QTest::newRow("draw width 32768") << "DrawWidth" << 32768.0;
    QTest::newRow("fill style 8") << "FillStyle" << 8.0;
    QTest::newRow("fill style -1") << "FillStyle" << -1.0;
    QTest::newRow("draw mode 7, not kept") << "DrawMode" << 7.0;
    QTest::newRow("draw mode 0") << "DrawMode" << 0.0;
    QTest::newRow("font size 0") << "FontSize" << 0.0;
    QTest::newRow("font size -8") << "FontSize" << -8.0;
    QTest::newRow("font size 2161") << "FontSize" << 2161.0;
    QTest::newRow("scale width 0") << "ScaleWidth" << 0.0;
    QTest::newRow("scale height 0") << "ScaleHeight" << 0.0;
    // NaN compares false with everything, so a test for zero alone would let it through. It needs
    // a check of its own to be refused.
    QTest::newRow("scale width not a number") << "ScaleWidth" << std::nan("");
}

void TestPictureBox::refusedSettingsRaise380() {
    QFETCH(QString, setting);
    QFETCH(double, value);
    vb::PictureBox picture;
    picture.resize(100, 100);
    // Most settings are first given values other than their defaults. If a refused call reset its
    // setting instead of leaving it alone, the comparisons at the end would show it.
    picture.SetDrawStyle(2);
    picture.SetDrawWidth(3);
    picture.SetFillStyle(0);
    picture.SetFontSize(9.75);
    picture.SetScaleWidth(701);
    picture.SetScaleHeight(405);
    const int number = errorOf([&] {
        if (setting == "DrawStyle")
            picture.SetDrawStyle(static_cast<int>(value));
        else if (setting == "DrawWidth")
            picture.SetDrawWidth(static_cast<int>(value));
        else if (setting == "FillStyle")
            picture.SetFillStyle(static_cast<int>(value));
        else if (setting == "DrawMode")
            picture.SetDrawMode(static_cast<int>(value));
        else if (setting == "FontSize")
            picture.SetFontSize(value);
        else if (setting == "ScaleWidth")
            picture.SetScaleWidth(value);
        else
            picture.SetScaleHeight(value);
    });
    // errorOf gives 0 when nothing was raised, so a value that is quietly accepted fails here too.
    QCOMPARE(number, 380);
    // The old settings stay.
    QCOMPARE(picture.DrawStyle(), 2);
    QCOMPARE(picture.DrawWidth(), 3);
    QCOMPARE(picture.FillStyle(), 0);
    QCOMPARE(picture.DrawMode(), 13);
    QCOMPARE(picture.FontSize(), 9.75);
    QCOMPARE(picture.ScaleWidth(), 701.0);
    QCOMPARE(picture.ScaleHeight(), 405.0);
}

void TestPictureBox::badGeometryIsRefused_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("error");
    // An angle may go up to a full turn in either direction, about 6.283. Both 7 and -6.5 lie
    // beyond that and raise error 5, while coordinates that can't be turned into pixels raise
    // error 6.
    QTest::newRow("start angle beyond two pi") << "arc start 7" << 5;
    QTest::newRow("end angle beyond minus two pi") << "arc end -6.5" << 5;
    // At one unit to a pixel, 5e9 is more than twice the largest 32-bit signed number, 2147483647.
    QTest::newRow("line to a point beyond 32-bit pixels") << "line far" << 6;
    QTest::newRow("line to a point that is not a number") << "line nan" << 6;
    QTest::newRow("circle of infinite radius") << "radius inf" << 6;
    QTest::newRow("print at an infinite point") << "print inf" << 6;
}

void TestPictureBox::badGeometryIsRefused() {
    QFETCH(QString, operation);
    QFETCH(int, error);
    PixelPicture p;
    p.picture.SetCurrentX(3);
    p.picture.SetCurrentY(4);
    const double infinity = std::numeric_limits<double>::infinity();
    const int number = errorOf([&] {
        if (operation == "arc start 7")
            p.picture.Circle({50, 50}, 10, Red, 7.0, 1.0);
        else if (operation == "arc end -6.5")
            p.picture.Circle({50, 50}, 10, Red, 1.0, -6.5);
        else if (operation == "line far")
            p.picture.Line({0, 0}, {5e9, 0});
        else if (operation == "line nan")
            p.picture.Line({0, 0}, {std::nan(""), 0});
        else if (operation == "radius inf")
            p.picture.Circle({50, 50}, infinity);
        else {
            p.picture.SetCurrentX(infinity);
            p.picture.Print("x");
            p.picture.SetCurrentX(3);
        }
    });
    QCOMPARE(number, error);
    // The check comes before anything is recorded: a refused shape leaves no entry behind, not
    // even a partial one.
    QVERIFY(p.picture.drawList().isEmpty());
    // Only y is compared, because the printing case changes x itself as part of its setup.
    QCOMPARE(p.picture.CurrentY(), 4.0);
}

void TestPictureBox::imageAtAnotherSizeAndResolution() {
    PixelPicture p;
    p.picture.Line({0, 50}, {199, 50}, Red);
    p.picture.Line({100, 0}, {100, 99}, Blue);
    const vb::Picture image = p.picture.Image();
    // Without arguments the size is the picture's own. toImage can be asked for another size and
    // for a resolution, and their product is the number of pixels: 400 x 300 at 2 makes 800 x 600.
    QCOMPARE(image.size(), QSize(200, 100));
    const QImage large = image.toImage(QSize(400, 300), 2.0);
    QCOMPARE(large.size(), QSize(800, 600));
    QCOMPARE(large.devicePixelRatio(), 2.0);
    // The drawing stretches with the picture: the lines cross in the middle.
    QVERIFY(near(large.pixelColor(300, 301), Red));
    QVERIFY(near(large.pixelColor(401, 150), Blue));
    // Taken once, the image does not change when the picture is drawn on afterwards.
    p.picture.Cls();
    QVERIFY(near(image.toImage().pixelColor(50, 50), Red));
}

// On screen the picture keeps a rendering that each new shape is added to; it must show what
// a fresh rendering of the whole draw list shows, also after a resize.
void TestPictureBox::screenShowsWhatTheImageShows() {
    vb::PictureBox picture;
    picture.resize(200, 100);
    // Two logical units make one pixel here. As the scale has been set, it stays when the picture
    // is resized, and the drawing grows with the window.
    picture.SetScaleWidth(400);
    picture.SetScaleHeight(200);
    picture.Line({20, 20}, {380, 180}, Red);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    const auto screen = [&] {
        // grab() goes through the widget's own painting, and so through whatever rendering it
        // keeps, while toImage() draws the list afresh. Both are converted to one format so that
        // only the pixels are compared.
        return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] { return picture.toImage().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(screen(), fresh());

    picture.SetFillStyle(0);
    picture.SetFillColor(Yellow);
    picture.Circle({200, 100}, 50, Blue);
    picture.SetFontName("Arial");
    picture.SetFontSize(12);
    picture.Print("added while shown");
    QCOMPARE(screen(), fresh());

    picture.resize(300, 150);
    // A rendering kept for 200 x 100 pixels is of no use at the new size. Simply stretching it
    // would differ from the fresh image in its line widths and text.
    QCOMPARE(screen(), fresh());
    QCOMPARE(screen().size(), QSize(300, 150));

    // Cleared and drawn again while shown, as a window redraws its results.
    picture.Cls();
    picture.Line({40, 20}, {40, 180}, Blue);
    picture.Print("redrawn");
    QCOMPARE(screen(), fresh());
}

// What a window's redraw changes between one set of results and the next.
enum class RedrawChange { Nothing, Text, WideLine, Arc, Added, Removed, BackColour, Merged };

using DrawStep = std::function<void(vb::PictureBox&)>;

// A drawing with a dashed line across everything, wide round-capped lines, a hatched pie,
// italic text and a shape in a raster draw mode, varied by `change`.
void drawResults(vb::PictureBox& picture, RedrawChange change) {
    // The function runs twice on the same picture, and Cls keeps the pen settings. Each one that
    // varies is therefore set again before it is used, or the second drawing would differ in more
    // than the change asked for.
    picture.SetDrawWidth(1);
    picture.SetDrawStyle(vb::DrawStyle::Dash);
    picture.Line({0, 7}, {400, 193}, Blue);
    picture.SetDrawStyle(vb::DrawStyle::Solid);
    picture.SetDrawWidth(5);
    // The variant only moves the far end from 180 to 190. With rounded caps and a width of 5 the
    // changed area is larger than the line's end points suggest.
    picture.Line({30, 150}, {change == RedrawChange::WideLine ? 190.0 : 180.0, 40}, Red);
    picture.SetDrawWidth(1);
    picture.SetFillStyle(vb::FillStyle::DiagonalCross);
    picture.SetFillColor(Blue);
    picture.Circle({300, 100}, 60, Red, -0.5, change == RedrawChange::Arc ? -2.6 : -2.0);
    picture.SetFillStyle(vb::FillStyle::Transparent);
    picture.SetFontName("Arial");
    picture.SetFontSize(14);
    picture.SetFontItalic(true);
    picture.SetCurrentX(200);
    picture.SetCurrentY(20);
    picture.Print(change == RedrawChange::Text ? "f = 51 Hz" : "f = 50 Hz");
    picture.SetDrawWidth(4);
    picture.PSet({60, 60}, Yellow);
    picture.SetDrawWidth(1);
    // Leaving out this box, or adding the line after it, moves the later entries to other
    // positions in the draw list while what they draw stays the same.
    if (change != RedrawChange::Removed)
        picture.Line({250, 120}, {390, 190}, Yellow, vb::BoxOption::FilledBox);
    if (change == RedrawChange::Added)
        picture.Line({10, 190}, {390, 190}, Red);
    // In mode 15 the box mixes with what lies under it, so the result depends on the pixels
    // beneath and not on this shape alone.
    picture.SetDrawMode(change == RedrawChange::Merged ? 15 : 13);
    picture.Line({20, 100}, {120, 180}, Blue, vb::BoxOption::FilledBox);
    picture.SetDrawMode(13);
}

void TestPictureBox::aRedrawShowsWhatItDrew_data() {
    QTest::addColumn<RedrawChange>("change");
    QTest::newRow("nothing") << RedrawChange::Nothing;
    QTest::newRow("a text") << RedrawChange::Text;
    QTest::newRow("a wide line") << RedrawChange::WideLine;
    QTest::newRow("a pie's angle") << RedrawChange::Arc;
    QTest::newRow("a shape added") << RedrawChange::Added;
    QTest::newRow("a shape left out") << RedrawChange::Removed;
    QTest::newRow("the back colour") << RedrawChange::BackColour;
    QTest::newRow("a draw mode") << RedrawChange::Merged;
}

// A shown picture cleared and drawn again repaints only where the drawing changed: what the
// screen shows is still the whole new drawing, and none of the old.
void TestPictureBox::aRedrawShowsWhatItDrew() {
    QFETCH(RedrawChange, change);
    vb::PictureBox picture;
    picture.resize(300, 150);
    picture.SetScaleWidth(400);
    picture.SetScaleHeight(200);
    // Shown before anything is drawn, so that both drawings go through the painting of a visible
    // picture.
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    const auto screen = [&] {
        return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] { return picture.toImage().convertToFormat(QImage::Format_RGB32); };
    drawResults(picture, RedrawChange::Nothing);
    const QImage before = screen();
    QCOMPARE(before, fresh());

    // A new back colour erases the drawing by itself, so it takes the place of Cls in this case.
    if (change == RedrawChange::BackColour)
        picture.SetBackColor(vb::rgb(224, 224, 224));
    else
        picture.Cls();
    drawResults(picture, change);
    const QImage after = screen();
    QCOMPARE(after, fresh());
    // The change must be visible, or the comparison above would prove little: a picture that never
    // updated would still match an unchanged drawing. For "nothing" both screens have to be
    // identical.
    QCOMPARE(after == before, change == RedrawChange::Nothing);
}

namespace {

// The pixels of a widget that paint events reach.
class PaintedPixels : public QObject {
public:
    // Paints are counted from the moment the filter is installed. A test that wants to see one
    // redraw must let earlier paints finish first.
    explicit PaintedPixels(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Regions of several paint events are united, so it makes no difference whether an area is
        // repainted in one go or in pieces.
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on, and the picture paints as it would without the
        // filter.
        return false;
    }
};

void runEventLoopOnce() {
    // One posted event can lead to the next: a redraw first posts its request, which in turn asks
    // for a paint. Several passes let such a chain run to its end.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A shown picture with the results drawn and painted; false when it was never shown.
bool showResults(vb::PictureBox& picture) {
    picture.resize(300, 150);
    picture.SetScaleWidth(400);
    picture.SetScaleHeight(200);
    picture.show();
    // QVERIFY returns without a value and so can't be used in a function that returns a bool. The
    // callers wrap the whole call in QVERIFY instead.
    if (!QTest::qWaitForWindowExposed(&picture))
        return false;
    drawResults(picture, RedrawChange::Nothing);
    // Brings the first drawing to the screen here, so that paints recorded afterwards belong to
    // the redraw under test.
    runEventLoopOnce();
    return true;
}

} // namespace

void TestPictureBox::aRedrawRepaintsOnlyWhereItChanged_data() {
    QTest::addColumn<RedrawChange>("change");
    QTest::addColumn<bool>("repaintsAll");
    QTest::newRow("nothing") << RedrawChange::Nothing << false;
    QTest::newRow("a text") << RedrawChange::Text << false;
    QTest::newRow("a pie's angle") << RedrawChange::Arc << false;
    QTest::newRow("a shape left out") << RedrawChange::Removed << false;
    QTest::newRow("the back colour") << RedrawChange::BackColour << true;
}

// Once the event loop runs after a redraw of a shown picture, the paints reach the pixels the
// redraw changed (all of them for a new back colour, none when nothing changed) and no more,
// and the picture then shows the new drawing.
void TestPictureBox::aRedrawRepaintsOnlyWhereItChanged() {
    QFETCH(RedrawChange, change);
    QFETCH(bool, repaintsAll);
    vb::PictureBox picture;
    QVERIFY(showResults(picture));
    // A copy of the list, taken before Cls empties the picture's own. It is needed afterwards to
    // work out which pixels the redraw changed.
    const vb::DrawList shown = picture.drawList();

    PaintedPixels paints(picture);
    if (change == RedrawChange::BackColour)
        picture.SetBackColor(vb::rgb(224, 224, 224));
    else
        picture.Cls();
    drawResults(picture, change);
    runEventLoopOnce();

    const QRegion whole(picture.rect());
    if (repaintsAll) {
        QCOMPARE(paints.painted, whole);
    } else {
        const QRegion changed =
            vb::changedPixels(shown.entries(), picture.drawList().entries(), picture.size());
        // An exact match in both directions: a missing pixel would leave part of the old drawing
        // on the screen, and an extra one would be needless work.
        QCOMPARE(paints.painted, changed);
        QCOMPARE(changed.isEmpty(), change == RedrawChange::Nothing);
        // Something must be left outside the changed area. Otherwise repainting the whole picture
        // would satisfy the comparison above.
        QVERIFY(!(whole - changed).isEmpty());
    }
    QCOMPARE(picture.grab().toImage().convertToFormat(QImage::Format_RGB32),
             picture.toImage().convertToFormat(QImage::Format_RGB32));
}

void TestPictureBox::changedPixelsCoverEveryChangedShape_data() {
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("rectangles");
    QTest::newRow("two shapes apart: each its own rectangle") << 2 << 2;
    QTest::newRow("forty shapes: one rectangle round them all") << 40 << 1;
}

// The pixels a redraw changes reach every shape that moved, where it was and where it is now;
// a few changes stay apart, and many are joined into the rectangle round them.
void TestPictureBox::changedPixelsCoverEveryChangedShape() {
    QFETCH(int, moved);
    QFETCH(int, rectangles);
    // 2000 units over 2000 pixels, so one unit is one pixel and the numbers below are pixel
    // positions.
    const vb::LogicalScale scale{0, 0, 2000, 2000, false};
    const QSize pixels(2000, 2000);
    // Short lines down the diagonal, every other one moved right in the new drawing.
    const auto line = [](int i, double shift) {
        vb::LineShape shape;
        // Each line is 4 pixels long and starts 20 further on than the one before, which leaves a
        // clear gap between neighbours. A shifted line moves by 2, so its old and new places
        // overlap.
        shape.from = QPointF(i * 20 + shift, i * 20);
        shape.to = QPointF(i * 20 + shift + 4, i * 20 + 4);
        return shape;
    };
    vb::DrawList shown;
    vb::DrawList drawn;
    for (int i = 0; i < 2 * moved; ++i) {
        shown.add(line(i, 0), scale);
        drawn.add(line(i, i % 2 == 0 ? 0 : 2), scale);
    }
    const QRegion changed = vb::changedPixels(shown.entries(), drawn.entries(), pixels);
    // Old and new place of a line share one rectangle, so two moved lines give two. With forty the
    // pieces are given up for a single rectangle, which keeps the region cheap to handle.
    QCOMPARE(changed.rectCount(), rectangles);
    for (int i = 1; i < 2 * moved; i += 2) {
        QVERIFY(changed.contains(vb::reachOf(shown.entries().at(i), pixels)));
        QVERIFY(changed.contains(vb::reachOf(drawn.entries().at(i), pixels)));
    }
    // The first shape never moved, and lies outside what the others changed.
    QVERIFY(!changed.intersects(vb::reachOf(shown.entries().front(), pixels)));
}

// A shape drawn once the redraw has asked for its changed pixels to be repainted, before the
// paint, is painted as well.
void TestPictureBox::aShapeDrawnAfterTheRedrawIsShownToo() {
    vb::PictureBox picture;
    QVERIFY(showResults(picture));

    PaintedPixels paints(picture);
    picture.Cls();
    drawResults(picture, RedrawChange::Text);
    // The redraw's request for a repaint of what it changed, and nothing else yet.
    QCoreApplication::sendPostedEvents(&picture, QEvent::MetaCall);
    // Delivering only the queued call to the picture leaves the paint itself still to come. This
    // confirms that the test really stands between the request and the paint.
    QVERIFY(paints.painted.isEmpty());
    picture.Line({20, 180}, {380, 180}, Red);
    runEventLoopOnce();

    const QImage fresh = picture.toImage().convertToFormat(QImage::Format_RGB32);
    // The line at y = 180 of 200 units falls on row 150 * 180 / 200 = 135 of the picture, and the
    // point is taken at half its width.
    const QPoint onTheLine(picture.width() / 2, picture.height() * 180 / 200);
    // Checks the sampled place before relying on it: the line must really run through this pixel
    // for the next check to mean anything.
    QCOMPARE(fresh.pixelColor(onTheLine), vb::toQColor(Red));
    QVERIFY(paints.painted.contains(onTheLine));
    QCOMPARE(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), fresh);
}

namespace {

// What the screen shows of `widget`'s top-left `part`: the pixels the window system holds,
// not a fresh rendering.
QImage onScreen(const QWidget& widget, const QRect& part) {
    // Window 0 stands for the whole screen, so the position has to be given in global coordinates.
    // Whatever lies over the widget is captured with it, and callers must pick a part that isn't
    // covered.
    const QPoint at = widget.mapToGlobal(part.topLeft());
    return widget.screen()
        ->grabWindow(0, at.x(), at.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestPictureBox::anotherWindowInFrontLeavesThePictureAsShown_data() {
    QTest::addColumn<bool>("redrawPending");
    QTest::newRow("drawn and shown") << false;
    QTest::newRow("redrawn, not yet shown") << true;
}

// Another window coming to the front changes nothing in a picture's drawing: the picture is
// not repainted for it (only a redraw not yet shown is), and the screen goes on showing the
// drawing, behind and back in front.
void TestPictureBox::anotherWindowInFrontLeavesThePictureAsShown() {
    QFETCH(bool, redrawPending);
    // The other window lies over the picture's lower right corner.
    TwoPictureWindows windows(QSize(600, 400), QRect(0, 0, 340, 220), QRect(200, 150, 300, 200));
    QMdiArea& area = windows.area;
    vb::PictureBox* picture = windows.first;
    QMdiSubWindow* pictureWindow = windows.firstWindow;
    QMdiSubWindow* otherWindow = windows.secondWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The second window was added last, so the picture's own window is brought to the front before
    // the starting drawing is made.
    area.setActiveSubWindow(pictureWindow);
    picture->SetScaleWidth(400);
    picture->SetScaleHeight(200);
    drawResults(*picture, RedrawChange::Nothing);
    runEventLoopOnce();
    if (redrawPending) {
        // The event loop isn't run after this redraw, so its repaint is still due when the other
        // window comes forward.
        picture->Cls();
        drawResults(*picture, RedrawChange::Text);
    }

    PaintedPixels paints(*picture);
    area.setActiveSubWindow(otherWindow);
    runEventLoopOnce();

    // In the picture's own coordinates. The other window starts at (200, 150) in the area, so this
    // corner stays clear of it even with the window's frame and title added.
    const QRect uncovered(0, 0, 150, 100);
    const QImage fresh = picture->toImage().convertToFormat(QImage::Format_RGB32);
    // With everything already shown the picture must receive no paint at all from the change of
    // windows. With a redraw pending it must receive one.
    QCOMPARE(paints.painted.isEmpty(), !redrawPending);
    QCOMPARE(onScreen(*picture, uncovered), fresh.copy(uncovered));

    // Back in front the whole picture can be read from the screen, including the corner that was
    // hidden.
    area.setActiveSubWindow(pictureWindow);
    runEventLoopOnce();
    QCOMPARE(onScreen(*picture, picture->rect()), fresh);
}

void TestPictureBox::everyShapeInksWithinItsReach_data() {
    QTest::addColumn<DrawStep>("draw");
    // The caps add half the width beyond both end points, so a reach computed from the points
    // alone would be about 4.5 pixels too small.
    QTest::newRow("wide round-capped line") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawWidth(9);
        p.Line({20, 80}, {170, 15}, Red);
    });
    QTest::newRow("dashed line") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawStyle(vb::DrawStyle::DashDot);
        p.Line({5, 5}, {195, 95}, Red);
    });
    // The two box rows use the same corners and width. Here the outline stays within the corners;
    // in the next row half of its 7 pixels lies outside them.
    QTest::newRow("wide box inside its corners") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawWidth(7);
        p.SetDrawStyle(vb::DrawStyle::InsideSolid);
        p.Line({30, 20}, {120, 70}, Red, vb::BoxOption::Box);
    });
    QTest::newRow("wide box") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawWidth(7);
        p.Line({30, 20}, {120, 70}, Red, vb::BoxOption::Box);
    });
    QTest::newRow("hatched pie") << DrawStep([](vb::PictureBox& p) {
        p.SetFillStyle(vb::FillStyle::Cross);
        p.SetFillColor(Blue);
        p.SetDrawWidth(3);
        p.Circle({100, 50}, 40, Red, -0.3, -5.5);
    });
    QTest::newRow("arc of an ellipse") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawWidth(4);
        p.Circle({100, 50}, 60, Red, 1.0, 2.5, 0.4);
    });
    QTest::newRow("wide point") << DrawStep([](vb::PictureBox& p) {
        p.SetDrawWidth(11);
        p.PSet({100, 50}, Red);
    });
    // Slanted letters such as f and j can stick out of the box measured for the text, so the reach
    // of a text must allow for more than its width and height.
    QTest::newRow("italic text with overhangs") << DrawStep([](vb::PictureBox& p) {
        p.SetFontName("Times New Roman");
        p.SetFontSize(26);
        p.SetFontItalic(true);
        p.SetCurrentX(40);
        p.SetCurrentY(20);
        p.Print("fjWf");
    });
    QTest::newRow("underlined bold text") << DrawStep([](vb::PictureBox& p) {
        p.SetFontName("Arial");
        p.SetFontSize(18);
        p.SetFontBold(true);
        p.SetFontUnderline(true);
        p.SetCurrentX(30);
        p.SetCurrentY(30);
        p.Print("gyQ_");
    });
}

// A redraw repaints only the pixels a changed shape can reach, so every shape must ink within
// that reach and nowhere else.
void TestPictureBox::everyShapeInksWithinItsReach() {
    QFETCH(DrawStep, draw);
    PixelPicture p;
    p.picture.SetBackColor(White);
    draw(p.picture);
    const QImage image = p.picture.toImage().convertToFormat(QImage::Format_RGB32);
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything that isn't pure white counts, down to the faintest smoothed edge, because a
            // redraw that missed such a pixel would leave a trace of the old shape.
            if (image.pixel(x, y) != QColor(Qt::white).rgb())
                inked |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!inked.isEmpty());
    // Each drawing step adds one shape, so the last entry is the one whose ink has just been
    // measured.
    const QRect reach = vb::reachOf(p.picture.drawList().entries().back(), image.size());
    QVERIFY2(reach.contains(inked),
             qPrintable(QStringLiteral("inked %1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(inked.x())
                            .arg(inked.y())
                            .arg(inked.width())
                            .arg(inked.height())
                            .arg(reach.x())
                            .arg(reach.y())
                            .arg(reach.width())
                            .arg(reach.height())));
}

void TestPictureBox::longDrawingsStayBounded() {
    PixelPicture p;
    p.picture.PSet({5, 5}, Red);
    // The points fill columns 10 to 189 and rows 20 to 89 and begin again after 180 * 70 = 12600.
    // None of them touches the red one at (5, 5).
    for (int i = 0; i < 25000; ++i)
        p.picture.PSet({double(10 + i % 180), double(20 + (i / 180) % 70)}, Blue);
    // 25001 points were drawn, so at least 5000 of them are no longer entries of the list. The
    // image must still show them, which the red point, the very first, is there to prove.
    QVERIFY(p.picture.drawList().size() <= 20001);
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 5, 5), Red)); // the earliest drawing still shows
    QVERIFY(near(at(image, 10, 20), Blue));
}

// What happens between a text's first printing and its second.
enum class Between { Nothing, LineThrough, LineElsewhere, OtherPlace, OtherText, OtherScale };

void TestPictureBox::aTextPrintedAgainOnItselfIsDrawnOnce_data() {
    QTest::addColumn<Between>("between");
    QTest::addColumn<int>("printed"); // the texts the picture keeps
    QTest::newRow("nothing") << Between::Nothing << 1;
    QTest::newRow("a line through it") << Between::LineThrough << 2;
    // One row's detail decides its number: a line that crosses the text covers it, so the text is
    // printed again and kept twice, while a line at y = 90 doesn't touch it.
    QTest::newRow("a line elsewhere") << Between::LineElsewhere << 1;
    QTest::newRow("at another place") << Between::OtherPlace << 2;
    QTest::newRow("another text at its place") << Between::OtherText << 2;
    QTest::newRow("in another scale") << Between::OtherScale << 2;
}

// Smoothed glyphs printed on themselves thicken, so a text that stands shown, uncovered, at
// the place it is printed again is not drawn again; anything else is.
void TestPictureBox::aTextPrintedAgainOnItselfIsDrawnOnce() {
    QFETCH(Between, between);
    QFETCH(int, printed);
    PixelPicture p;
    // Both coordinates are set on each call because Print moves the current point. The same x and
    // text therefore always mean the same place, as long as the scale is unchanged.
    const auto printAt = [&](double x, const QString& text) {
        p.picture.SetCurrentX(x);
        p.picture.SetCurrentY(40);
        p.picture.Print(text);
    };
    // The search for an earlier printing has to find the right one among many others. These stand
    // at x = 120, clear of the text under test.
    for (int k = 0; k < 30; ++k) // earlier texts elsewhere, as a drawing has
        printAt(120, QStringLiteral("row %1").arg(k));
    printAt(20, QStringLiteral("x = 5"));
    if (between == Between::LineThrough)
        p.picture.Line({10, 45}, {60, 45}, Red);
    if (between == Between::LineElsewhere)
        p.picture.Line({10, 90}, {60, 90}, Red);
    if (between == Between::OtherText)
        printAt(20, QStringLiteral("y = 6"));
    // With twice the units across, x = 20 now means pixel 10 instead of 20. Equal coordinates
    // aren't the same place, so the text counts as a new one.
    if (between == Between::OtherScale)
        p.picture.SetScaleWidth(400);
    printAt(between == Between::OtherPlace ? 24 : 20, QStringLiteral("x = 5"));
    QCOMPARE(p.picture.drawList().printedTexts().count(QStringLiteral("x = 5")), printed);
}

// How the earlier shapes fare under a box drawn over them.
enum class Cover { FilledBox, SolidFillBox, HollowBox, MergedFilledBox, OtherScale };

void TestPictureBox::anOpaqueBoxDropsTheShapesBeneathIt_data() {
    QTest::addColumn<Cover>("cover");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("filled with the line colour") << Cover::FilledBox << true;
    QTest::newRow("filled by a solid fill style") << Cover::SolidFillBox << true;
    QTest::newRow("hollow") << Cover::HollowBox << false;
    QTest::newRow("filled in merge pen") << Cover::MergedFilledBox << false;
    // The scale is changed after the earlier shapes were drawn, so the box and the shapes beneath
    // it are no longer measured in the same units and nothing is dropped.
    QTest::newRow("filled, in another scale") << Cover::OtherScale << false;
}

void TestPictureBox::anOpaqueBoxDropsTheShapesBeneathIt() {
    QFETCH(Cover, cover);
    QFETCH(bool, dropped);
    PixelPicture p;
    p.picture.SetFontName("Arial");
    p.picture.SetFontSize(8);
    p.picture.SetCurrentX(20);
    p.picture.SetCurrentY(60);
    // This text, the line and the point after it lie wholly within the box drawn later, from (10,
    // 50) to (190, 98).
    p.picture.Print("under");
    p.picture.Line({30, 55}, {90, 95}, Red);
    p.picture.PSet({150, 70}, Red);
    p.picture.Line({5, 40}, {195, 45}, Blue); // reaches past the box: always kept
    p.picture.SetCurrentX(20);
    p.picture.SetCurrentY(10);
    p.picture.Print("above"); // outside the box: always kept
    if (cover == Cover::OtherScale)
        p.picture.SetScaleWidth(400); // the same box, drawn in other units
    // With 400 units across, 380 lies at pixel 190, so the box ends at the same pixel in either
    // scale and still covers the three shapes beneath it.
    const double right = cover == Cover::OtherScale ? 380 : 190;
    if (cover == Cover::MergedFilledBox)
        p.picture.SetDrawMode(15);
    if (cover == Cover::SolidFillBox) {
        p.picture.SetFillStyle(0);
        p.picture.SetFillColor(Yellow);
    }
    const vb::BoxOption option =
        cover == Cover::FilledBox || cover == Cover::MergedFilledBox || cover == Cover::OtherScale
            ? vb::BoxOption::FilledBox
            : vb::BoxOption::Box;
    p.picture.Line({10, 50}, {right, 98}, Yellow, option);

    const QStringList texts = p.picture.drawList().printedTexts();
    QCOMPARE(texts.contains("under"), !dropped);
    QVERIFY(texts.contains("above"));
    // Six entries in all: two texts, two lines, a point and the box. When the text "under", the
    // red line and the point are dropped, three remain.
    QCOMPARE(p.picture.drawList().size(), dropped ? 3 : 6);
    QCOMPARE(p.picture.drawList().lines().size(), dropped ? std::size_t(1) : std::size_t(2));
    // What shows is the same either way: the box over the middle, the rest around it.
    const QImage image = p.picture.toImage();
    QVERIFY(near(at(image, 6, 40), Blue));
    QVERIFY(countNear(image, QRect(20, 10, 40, 14), vb::rgb(0, 0, 0)) > 0);
    // The rectangle lies two pixels inside the box, clear of its outline. It must be yellow
    // throughout, with no exception for smoothed remains of the dropped shapes.
    if (dropped)
        QCOMPARE(countNear(image, QRect(12, 52, 176, 44), Yellow, 0), 176 * 44);
}

void TestPictureBox::aLineRunningOffThePictureCountsByItsShownPart_data() {
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("uniform");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("wholly under the box") << QPointF(20, 60) << QPointF(80, 70) << false << true;
    QTest::newRow("one end beyond the box")
        << QPointF(20, 60) << QPointF(120, 70) << false << false;
    // The line enters the picture at x = 0, at about y = 65.6, and ends at (40, 70). That shown
    // part lies inside the box from (0, 50) to (100, 90), so the line is dropped although it
    // starts far outside.
    QTest::newRow("off the left edge, the part shown under the box")
        << QPointF(-50, 60) << QPointF(40, 70) << false << true;
    QTest::newRow("off the left edge, the part shown reaching past the box")
        << QPointF(-50, 60) << QPointF(150, 70) << false << false;
    // The same line as two rows above. With a uniform scale, another window size can bring what
    // lies left of zero into view, so the line has to be kept.
    QTest::newRow("off the left edge, in a uniform scale")
        << QPointF(-50, 60) << QPointF(40, 70) << true << false;
}

// What lies beyond the picture never shows, so a line counts as painted over by its part on
// the picture; with a uniform scale the margins may differ at another size, so all of it counts.
void TestPictureBox::aLineRunningOffThePictureCountsByItsShownPart() {
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, uniform);
    QFETCH(bool, dropped);
    PixelPicture p;
    // The values equal the pixel size but are set explicitly, which fixes the scale. The flag for
    // a uniform scale is then the only difference between the rows.
    p.picture.SetScaleWidth(200);
    p.picture.SetScaleHeight(100);
    p.picture.SetUniformScale(uniform);
    p.picture.Line({from.x(), from.y()}, {to.x(), to.y()}, Red);
    p.picture.Line({0, 50}, {100, 90}, Yellow, vb::BoxOption::FilledBox);
    QCOMPARE(p.picture.drawList().lines().size(), dropped ? std::size_t(0) : std::size_t(1));
}

// A window that clears its worked line by painting the strip over, again and again, keeps
// one strip and one line of text, not every line it ever printed: the text's line box runs
// past the bottom of the picture, where nothing shows.
void TestPictureBox::redrawingOverTheOldDrawingStaysBounded() {
    vb::PictureBox picture;
    picture.resize(337, 113);
    picture.SetScaleWidth(337);
    picture.SetScaleHeight(113);
    picture.SetFontName("Arial");
    picture.SetFontSize(12);
    picture.SetFontBold(true);
    picture.Line({0, 0}, {337, 90}, Blue, vb::BoxOption::Box);
    for (int redraw = 0; redraw < 50; ++redraw) {
        // Each strip covers the one before it and the text printed on that, so both leave the list
        // as it is drawn. The hollow box ends at y = 90, above the strip, and stays.
        picture.Line({0, 94}, {337, 113}, vb::rgb(192, 192, 192), vb::BoxOption::FilledBox);
        picture.SetCurrentX(6);
        picture.SetCurrentY(97);
        // Makes sure of the condition the test is about: the text's line box must end below the
        // picture's 113 units. A strict test of the whole text box against the strip would never
        // drop it.
        QVERIFY(97 + picture.TextHeight("R") > 113);
        picture.Print(QStringLiteral("R = %1 ohm").arg(redraw));
    }
    // What is left is the hollow box, the last strip and the last text, the same as after a single
    // round.
    QCOMPARE(picture.drawList().size(), 3);
    QCOMPARE(picture.drawList().printedTexts(), QStringList{"R = 49 ohm"});
}

// Only the window in front keeps its pixels; one behind paints straight from its drawing,
// and shows the same.
void TestPictureBox::aPictureBehindAnotherWindowPaintsItsDrawing() {
    TwoPictureWindows windows(QSize(500, 400), QRect(0, 0, 300, 200), QRect(150, 100, 300, 200));
    QMdiArea& area = windows.area;
    vb::PictureBox* behind = windows.first;
    QMdiSubWindow* behindWindow = windows.firstWindow;
    QMdiSubWindow* frontWindow = windows.secondWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // The window is first brought forward and drawn on there, so the picture has been through both
    // states, in front and then behind, before it is compared.
    area.setActiveSubWindow(behindWindow);
    behind->SetScaleWidth(100);
    behind->SetScaleHeight(100);
    behind->Line({10, 10}, {90, 90}, Red, vb::BoxOption::FilledBox);
    area.setActiveSubWindow(frontWindow);
    QCOMPARE(area.currentSubWindow(), frontWindow);
    // Drawn while the window is behind. The comparison shows whether a shape added in that state
    // is part of what the picture paints.
    behind->Line({20, 20}, {40, 40}, Blue, vb::BoxOption::FilledBox);
    const QImage shown = behind->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, behind->toImage().convertToFormat(QImage::Format_RGB32));
    // The blue box ends at 40 of 100 units, so the middle of the picture must show the red one.
    // This rules out two images that agree because both are blank.
    QVERIFY(near(shown.pixelColor(behind->width() / 2, behind->height() / 2), Red));
}

void TestPictureBox::aPictureOutOfSightGivesUpItsListsSpareRoom_data() {
    QTest::addColumn<bool>("hidden"); // else its window goes behind another
    QTest::newRow("window behind") << false;
    QTest::newRow("picture hidden") << true;
}

// A drawing that goes out of sight keeps its entries, in the room they take and no more; shown
// again it shows them, and drawn on it grows as before.
void TestPictureBox::aPictureOutOfSightGivesUpItsListsSpareRoom() {
    QFETCH(bool, hidden);
    TwoPictureWindows windows(QSize(500, 400), QRect(0, 0, 300, 200), QRect(150, 100, 300, 200));
    QMdiArea& area = windows.area;
    vb::PictureBox* picture = windows.first;
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setActiveSubWindow(windows.firstWindow);
    picture->SetScaleWidth(200);
    picture->SetScaleHeight(200);
    constexpr int Lines = 100;
    for (int k = 0; k < Lines; ++k)
        picture->Line({0, double(k)}, {double(k), 0}, k % 2 == 0 ? Red : Blue);
    runEventLoopOnce();
    const std::vector<vb::LineShape> drawn = picture->drawList().lines();
    QCOMPARE(int(drawn.size()), Lines);
    // A vector that grows entry by entry usually holds room for more than it contains. The test
    // needs that spare room to be there, or the later check for an exact capacity would show
    // nothing.
    QVERIFY(picture->drawList().entries().capacity() > std::size_t(Lines));

    if (hidden)
        picture->hide();
    else
        area.setActiveSubWindow(windows.secondWindow);
    runEventLoopOnce();
    // The capacity must be exactly the number of lines: smaller would mean that entries were lost,
    // larger that spare room was kept.
    QCOMPARE(picture->drawList().entries().capacity(), std::size_t(Lines));
    const std::vector<vb::LineShape> kept = picture->drawList().lines();
    QCOMPARE(int(kept.size()), Lines);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // The end points and colours differ from line to line, so a lost or misplaced entry is
        // noticed and not just a wrong count.
        QCOMPARE(kept[k].to, drawn[k].to);
        QCOMPARE(kept[k].colour, drawn[k].colour);
    }

    if (hidden)
        picture->show();
    else
        area.setActiveSubWindow(windows.firstWindow);
    runEventLoopOnce();
    QCOMPARE(onScreen(*picture, picture->rect()),
             picture->toImage().convertToFormat(QImage::Format_RGB32));
    // After its room was cut to size the list must still be able to grow.
    picture->Line({10, 10}, {20, 20}, Red);
    QCOMPARE(picture->drawList().size(), Lines + 1);
}

void TestPictureBox::mouseEventsInLogicalUnits() {
    vb::PictureBox picture;
    picture.resize(200, 100);
    picture.SetScaleWidth(400);
    picture.SetScaleHeight(50);
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QSignalSpy down(&picture, &vb::PictureBox::MouseDown);
    QSignalSpy up(&picture, &vb::PictureBox::MouseUp);
    QSignalSpy clicks(&picture, &vb::PictureBox::Click);
    // Two units to a pixel across and half a unit down, so the press at pixel (50, 40) is reported
    // as (100, 20). The signal carries the button, the modifier keys, x and y, in that order.
    QTest::mousePress(&picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 40));
    QTest::mouseRelease(&picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 40));
    QTest::mouseClick(&picture, Qt::RightButton, Qt::ControlModifier, QPoint(100, 10));
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.at(0).at(0).toInt(), 1); // left
    QCOMPARE(down.at(0).at(1).toInt(), 1); // shift
    QCOMPARE(down.at(0).at(2).toDouble(), 100.0);
    QCOMPARE(down.at(0).at(3).toDouble(), 20.0);
    QCOMPARE(down.at(1).at(0).toInt(), 2); // right
    QCOMPARE(down.at(1).at(1).toInt(), 2); // ctrl
    QCOMPARE(up.count(), 2);
    QCOMPARE(clicks.count(), 1); // a click is the left button's
}

void TestPictureBox::uniformScaleKeepsTheDrawingsShape_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QPointF>("origin"); // where the logical (0, 0) lands
    // The shorter side decides the size: 100 units fit on 100 pixels, one to one. The other side
    // has 100 pixels to spare, half of them before the drawing, which gives the 50.
    QTest::newRow("twice as tall as wide") << QSize(100, 200) << QPointF(0, 50);
    QTest::newRow("twice as wide as tall") << QSize(200, 100) << QPointF(50, 0);
}

void TestPictureBox::uniformScaleKeepsTheDrawingsShape() {
    QFETCH(QSize, pixels);
    QFETCH(QPointF, origin);
    const vb::ColourValue Green = vb::rgb(0, 160, 0);
    vb::PictureBox picture;
    picture.resize(pixels);
    picture.SetBackColor(White);
    picture.SetUniformScale(true);
    picture.SetScaleWidth(100);
    picture.SetScaleHeight(100);
    // A circle with a line touching it below and another on its right.
    picture.Circle({50, 50}, 20, Red);
    picture.Line({0, 70}, {100, 70}, Blue);
    picture.Line({70, 0}, {70, 100}, Green);
    const QImage image = picture.toImage();

    // The logical square is the largest that fits, in the middle.
    QCOMPARE(picture.pixelPosition({0, 0}), origin);
    QCOMPARE(picture.pixelPosition({100, 100}), origin + QPointF(100, 100));
    const QPoint centre = picture.pixelPosition({50, 50}).toPoint();

    QRect red;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), Red))
                red |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!red.isEmpty());
    // Stretched to the picture's sides, the circle would be twice as long one way as the other.
    // One pixel of difference is allowed for smoothing.
    QVERIFY2(std::abs(red.width() - red.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(red.width()).arg(red.height())));
    int lineRow = -1;
    // Searching down the circle's middle column stops at the first blue pixel. If there is none,
    // lineRow stays at -1 and the comparison below fails.
    for (int y = 0; y < image.height() && lineRow < 0; ++y) {
        if (near(image.pixelColor(centre.x(), y), Blue))
            lineRow = y;
    }
    int lineColumn = -1;
    for (int x = 0; x < image.width() && lineColumn < 0; ++x) {
        if (near(image.pixelColor(x, centre.y()), Green))
            lineColumn = x;
    }
    // The line is drawn after the circle and covers the pixels where they touch, so the last red
    // row may lie one above the line's row.
    QVERIFY2(std::abs(red.bottom() - lineRow) <= 1,
             qPrintable(QStringLiteral("circle to %1, line at %2").arg(red.bottom()).arg(lineRow)));
    QVERIFY2(
        std::abs(red.right() - lineColumn) <= 1,
        qPrintable(QStringLiteral("circle to %1, line at %2").arg(red.right()).arg(lineColumn)));

    // The spare room shows the back colour.
    const QPoint spare =
        origin.x() > 0 ? QPoint(10, pixels.height() / 2) : QPoint(pixels.width() / 2, 10);
    // Ten pixels from the edge is inside the margin of 50 that the square leaves free, on
    // whichever side the picture is longer.
    QVERIFY(near(image.pixelColor(spare), White, 0));

    // The mouse reads through the same mapping.
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    QSignalSpy down(&picture, &vb::PictureBox::MouseDown);
    // At one pixel to a unit the pixel is the origin plus (70, 30). Without taking off the margin
    // the press would be reported 50 units too far along the longer side.
    QTest::mousePress(&picture, Qt::LeftButton, {}, (origin + QPointF(70, 30)).toPoint());
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(2).toDouble(), 70.0);
    QCOMPARE(down.at(0).at(3).toDouble(), 30.0);
    QTest::mouseRelease(&picture, Qt::LeftButton, {}, (origin + QPointF(70, 30)).toPoint());
}

namespace {

// A window with a picture of 350 x 200 pixels scaled 700 x 400, a 20-pixel picture in
// automatic drag mode on it, and a plain widget beside it.
struct DragScene {
    // Two logical units go to one pixel on the target. The source is a child of the target and
    // lies on top of it, so a drag begins over one picture and can end over the other. The window
    // owns all three widgets.
    DragScene() {
        window.resize(500, 250);
        target = new vb::PictureBox(&window);
        target->setGeometry(0, 0, 350, 200);
        target->SetScaleWidth(700);
        target->SetScaleHeight(400);
        source = new vb::PictureBox(target);
        source->setGeometry(10, 10, 20, 20);
        source->SetDragMode(1);
        other = new QWidget(&window);
        other->setGeometry(360, 0, 100, 100);
        window.show();
    }
    // The widget that took the press goes on receiving the mouse events, with positions counted
    // from its own corner. A place on another widget is therefore converted through global
    // coordinates.
    QPoint inSource(QWidget* widget, QPoint at) const {
        return source->mapFromGlobal(widget->mapToGlobal(at));
    }
    QWidget window;
    vb::PictureBox* target;
    vb::PictureBox* source;
    QWidget* other;
};

} // namespace

void TestPictureBox::automaticDragDropsOnThePictureUnderTheMouse() {
    DragScene scene;
    QSignalSpy drops(scene.target, &vb::PictureBox::DragDrop);
    QSignalSpy downs(scene.source, &vb::PictureBox::MouseDown);
    QTest::mousePress(scene.source, Qt::LeftButton, {}, QPoint(5, 5));
    const QPoint over = scene.inSource(scene.target, QPoint(100, 50));
    // The event is built by hand so that it can say the left button is held during the move. Its
    // local position lies outside the source, which is what a drag looks like to it.
    QMouseEvent move(QEvent::MouseMove, QPointF(over), QPointF(scene.source->mapToGlobal(over)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scene.source, &move);
    // The outline follows the mouse, held where the picture was taken.
    const QList<QRubberBand*> outlines = scene.window.findChildren<QRubberBand*>();
    QCOMPARE(outlines.size(), 1);
    QVERIFY(outlines.first()->isVisible());
    // The press was 5 pixels in from the source's corner, so with the mouse at (100, 50) the
    // outline's corner is at (95, 45). Its size is that of the source.
    QCOMPARE(outlines.first()->geometry(), QRect(95, 45, 20, 20));

    QTest::mouseRelease(scene.source, Qt::LeftButton, {}, over);
    QVERIFY(scene.window.findChildren<QRubberBand*>().isEmpty());
    QCOMPARE(drops.size(), 1);
    QCOMPARE(drops.first().at(0).value<vb::Control*>(), scene.source);
    // The drop reports the mouse position in the target's own units: pixel (100, 50) at two units
    // to a pixel is (200, 100). The corner of the outline plays no part.
    QCOMPARE(drops.first().at(1).toDouble(), 200.0);
    QCOMPARE(drops.first().at(2).toDouble(), 100.0);
    // In automatic mode the press begins the drag and isn't reported as a mouse event of the
    // source.
    QCOMPARE(downs.size(), 0);
    // The dragged picture stays where it was: moving it is the drop handler's business.
    QCOMPARE(scene.source->pos(), QPoint(10, 10));
}

void TestPictureBox::aDropOffAnyPictureRaisesNothing() {
    DragScene scene;
    QSignalSpy drops(scene.target, &vb::PictureBox::DragDrop);
    QSignalSpy ownDrops(scene.source, &vb::PictureBox::DragDrop);
    QTest::mousePress(scene.source, Qt::LeftButton, {}, QPoint(5, 5));
    // The plain widget isn't a picture, so nothing receives the drop, and the picture last passed
    // over isn't used in its place.
    QTest::mouseRelease(scene.source, Qt::LeftButton, {}, scene.inSource(scene.other, {50, 50}));
    QCOMPARE(drops.size(), 0);
    // Released where it lies, the picture is dropped on itself, not on the picture under it.
    QTest::mousePress(scene.source, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(scene.source, Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(drops.size(), 0);
    // Counted over both releases: the one over the plain widget gave the source no drop either,
    // and the one on itself gave exactly one.
    QCOMPARE(ownDrops.size(), 1);
}

void TestPictureBox::manualDragModeKeepsTheMouseEvents() {
    DragScene scene;
    scene.source->SetDragMode(0);
    QSignalSpy drops(scene.target, &vb::PictureBox::DragDrop);
    QSignalSpy downs(scene.source, &vb::PictureBox::MouseDown);
    QTest::mousePress(scene.source, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(scene.source, Qt::LeftButton, {}, scene.inSource(scene.target, {100, 50}));
    // The same movement that would be a drag in automatic mode is reported as an ordinary press
    // here, and the release over the target drops nothing.
    QCOMPARE(downs.size(), 1);
    QCOMPARE(drops.size(), 0);
    // Only 0 and 1 are used as modes here. A 2 is refused with the same error as the drawing
    // settings, and the mode set before stays in force.
    QCOMPARE(errorOf([&] { scene.source->SetDragMode(2); }), 380);
    QCOMPARE(scene.source->DragMode(), 0);
}

KORVANE_TEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
