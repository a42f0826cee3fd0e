// The slope and translation window opened through the contents and worked through the
// value-entry dialog: each sub-topic's fields, picture and calculation lines, the grid's range
// limits, upright and empty gradients, the box corners on grid crossings, the defaults
// restored by the contents, and screenshots.
#include "common/shared_state.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/graphs/SlopeTranslation.h"

#include <QPoint>
#include <QTest>
#include <cmath>
#include <optional>
#include <variant>

namespace {

// The tests add a sub-topic number from 0 to 5 and pass the sum to openPosition, so the
// translation, sub-topic 4, opens at 527. The six positions must stay consecutive and in this
// order for the data rows to reach the right window contents.
constexpr int GradientPosition = 523; // sub-topic 0; the other five follow

// Looks for each expected text as one whole entry of the printed list and ignores order and extra
// entries, so an empty expected list passes. QVERIFY2 returns from this helper and not from its
// caller: after a mismatch the test is marked as failed, but the calling function still runs its
// next line.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

} // namespace

// The test functions follow one path: a local fixture opens the window at a contents position,
// values go in by field index, and the printed texts or the draw list are read back. The fixture
// is local, so a data-driven test builds a new one for each row. Field indexes depend on the
// sub-topic: 0 is a distance in the gradient topics and an x coordinate in the others.
class TestSlopeTranslation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPointOnTheTopRowIsNamedClearOfTheAxis();
    // Qt Test pairs a test slot with its rows by name, so a slot and its _data partner must be
    // renamed together. The slots have to stay under Q_SLOTS to be found and run.
    void translatedNamesStandApart_data();
    void translatedNamesStandApart();
    void aBoxesSidesKeepOffTheNames_data();
    void aBoxesSidesKeepOffTheNames();
    void aMirrorImageIsNamedByItsOwnBox_data();
    void aMirrorImageIsNamedByItsOwnBox();
    void subTopics_data();
    void subTopics();
    void aPointReadsAsItsFields();
    void entriesAreHeldToTheGrid_data();
    void entriesAreHeldToTheGrid();
    void boxCornersLieOnGridCrossings_data();
    void boxCornersLieOnGridCrossings();
    void anUprightOrEmptyTriangle();
    void theTriangleFitsThePicture_data();
    void theTriangleFitsThePicture();
    void anUprightLine();
    void namesKeepOffANarrowTriangle();
    void aDegenerateTriangleKeepsItsMarksApart_data();
    void aDegenerateTriangleKeepsItsMarksApart();
    void noLineRunsThroughAPointsName_data();
    void noLineRunsThroughAPointsName();
    void theContentsRestoresTheDefaults();
    void aRedrawChangesNothing();
    void screenshots();
};

// The mask column goes with the calculations column: rows that expect calculation lines have 15,
// and rows that expect an empty calculation box have 7.
void TestSlopeTranslation::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    // The gradient is height over distance, 15 / 20 = 0.75. The picture gives it a plus sign,
    // while the calculation line prints the bare number.
    QTest::newRow("positive") << 0 << "Positive Gradient or Elevation"
                              << QStringList{"20cm", "15cm"}
                              << QStringList{"distance AB = 20cm",
                                             "height BC = 15cm",
                                             "Positive Gradient n = +0.75",
                                             "ø",
                                             "A",
                                             "B",
                                             "C"}
                              << QStringList{"= 0.75", "15", "20"} << 15;
    QTest::newRow("negative") << 1 << "Negative Gradient or Depression"
                              << QStringList{"20cm", "15cm"}
                              << QStringList{"Negative gradient = (-0.75)", "ø"}
                              << QStringList{") = (-0.75)"} << 15;
    // The empty calculations list is an expectation of its own: the test then requires the
    // calculation box to hold no text.
    QTest::newRow("coordinates") << 2 << "X-Y Coordinates" << QStringList{"5", "(-6)"}
                                 << QStringList{"x = 5", "y = (-6)", "5,(-6)", "A", "D", "+y"}
                                 << QStringList{} << 7;
    // The fields are x1, y1, x2, y2, giving the points (5, -6) and (-3, 6). The rise is 6 - (-6) =
    // 12 and the run is -3 - 5 = -8, printed as a distance of 8, so the slope is 12 / -8 = -1.50.
    QTest::newRow("slope") << 3 << "The Slope of a Line" << QStringList{"5", "(-6)", "(-3)", "6"}
                           << QStringList{"Slope of line = -1.50", "5,(-6)", "(-3),6"}
                           << QStringList{"Vertical distance = 6 to (-6) = 12",
                                          "Horizontal distance = (-3) to 5 = 8", "12", "8",
                                          "= -1.50"}
                           << 15;
    // The fields are the start x and y, the box's width and height, then the shift in x and y. The
    // moved corner is -9 + (-3) = -12 across and -7 + 6 = -1 up, which gives the name (-12),(-1).
    QTest::newRow("translation") << 4 << "Translation"
                                 << QStringList{"(-9)", "(-7)", "4", "2", "(-3)", "6"}
                                 << QStringList{"(-9),(-7)", "(-12),(-1)",
                                                "Translated Position x + x1 = (-12)",
                                                "Translated Position y + y1 = (-1)"}
                                 << QStringList{} << 7;
    // One image negates x, taking (-9, -7) to (9, -7), and the other negates y, taking it to (-9,
    // 7). There are four fields, since a reflection has no shift to enter.
    QTest::newRow("reflection") << 5 << "Reflection" << QStringList{"(-9)", "(-7)", "4", "2"}
                                << QStringList{"(-9),(-7)", "9,(-7)", "(-9),7",
                                               "+y - (-y) Mirror line = 9,(-7)",
                                               "(-x) - x Mirror line = (-9),7"}
                                << QStringList{} << 7;
}

void TestSlopeTranslation::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("SLOPE and TRANSLATION: ") + heading);
    // Goes through all six button positions and not just the used ones, so a button left visible
    // from a sub-topic with more fields is caught. A caption is compared only where the row names
    // a field.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // verifyTexts accepts extra lines and passes on an empty list, so this comparison is what
    // catches calculations printed for a sub-topic that should have none.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    QCOMPARE(ToolbarMask[SlopeTranslation::FormNumber], mask);
    QCOMPARE(YScale, 1.28f);
    // The notes are read after TheoryButton has run for the open sub-topic. Notes 1 and 3 must
    // hold text in each sub-topic, while note 4 is expected to be empty for the translation and
    // filled for the other five.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
    QCOMPARE(TopicNotes4.isEmpty(), subTopic == 4);
}

// The index column is the field that receives the entry, field is its caption afterwards, and text
// is what the picture must print. The two entries of 0 stay as typed, since a box may be flat and
// AB may have no length; the other rows end on a limit. Negative values are shown in brackets.
void TestSlopeTranslation::entriesAreHeldToTheGrid_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("x1 past 12") << 2 << 0 << "15"
                                << "12"
                                << "12"
                                << "x = 12";
    QTest::newRow("y2 below -12") << 3 << 3 << "-20"
                                  << "(-12)"
                                  << "(-12)"
                                  << "y2 = (-12)";
    QTest::newRow("translation past 8") << 4 << 4 << "9"
                                        << "8"
                                        << "8"
                                        << "Translated amount x1 = 8";
    QTest::newRow("width past 5") << 4 << 2 << "7"
                                  << "5"
                                  << "5"
                                  << "Box width = 5";
    // Both boxes stay on the grid: the default shift of -3 leaves the start no further left
    // than -9, and the default start of -9 leaves the shift no further left than -3.
    QTest::newRow("start off the grid once shifted") << 4 << 0 << "-12"
                                                     << "(-9)"
                                                     << "(-9)"
                                                     << "Start position x = (-9)";
    // Past the grid and past where the box's width lets it start: one message, naming the
    // limit the field ends on (8), not the grid's 12 first.
    QTest::newRow("start past the grid") << 4 << 0 << "20"
                                         << "8"
                                         << "8"
                                         << "Start position x = 8";
    // 40000 is beyond the largest signed 16-bit value, 32767. It must end on the same limit as 20
    // does: the right edge 12 less the default width 4 gives 8.
    QTest::newRow("start past 16 bits") << 4 << 0 << "40000"
                                        << "8"
                                        << "8"
                                        << "Start position x = 8";
    QTest::newRow("shift off the grid") << 4 << 4 << "-8"
                                        << "(-3)"
                                        << "(-3)"
                                        << "Translated amount x1 = (-3)";
    // A box hangs down from its start corner. With the default height of 2, the lowest start that
    // keeps its bottom side on the grid is -12 + 2 = -10.
    QTest::newRow("box hanging below the grid") << 4 << 1 << "-12"
                                                << "(-10)"
                                                << "(-10)"
                                                << "Start position y = (-10)";
    QTest::newRow("height 0") << 4 << 3 << "0"
                              << ""
                              << "0"
                              << "Box height = 0";
    // Past 16 bits the entry is still read and held to the grid, not dropped.
    QTest::newRow("height past 16 bits") << 5 << 3 << "40000"
                                         << "5"
                                         << "5"
                                         << "Box height = 5";
    // The mirror images stay on the grid with the box: a box 4 wide starts at 8 at the most.
    QTest::newRow("mirrored box past the grid") << 5 << 0 << "10"
                                                << "8"
                                                << "8"
                                                << "Start position x = 8";
    // The limit is again -12 + 2 = -10. The image across the x axis then reaches from 10 up to 12,
    // exactly the grid's top.
    QTest::newRow("mirrored box below the grid") << 5 << 1 << "-12"
                                                 << "(-10)"
                                                 << "(-10)"
                                                 << "Start position y = (-10)";
    // The distance is typed as a bare number, and the field and the picture add the unit, so an
    // entry of 0 reads back as 0cm.
    QTest::newRow("distance 0") << 0 << 0 << "0"
                                << ""
                                << "0cm"
                                << "distance AB = 0cm";
}

// Checks a limit in three places: in the entry dialog, in the field's caption and in the text on
// the picture. The last one catches a limited field beside a picture still drawn from the typed
// value.
void TestSlopeTranslation::entriesAreHeldToTheGrid() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);
    QFETCH(QString, text);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyTexts(printedTexts(*window.Picture1), {text});
}

// The two corners of a box run from upper left to lower right. The image across the y axis is
// therefore listed as (5, -7) to (9, -9), although the original's start corner at x = -9 maps to
// 9.
void TestSlopeTranslation::boxCornersLieOnGridCrossings_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QList<QPoint>>("corners"); // grid points, two for each box in drawing order

    QTest::newRow("translation") << 4 << QList<QPoint>{{-9, -7}, {-5, -9}, {-12, -1}, {-8, -3}};
    QTest::newRow("reflection") << 5 << QList<QPoint>{{-9, -7}, {-5, -9}, {5, -7},
                                                      {9, -9},  {-9, 9},  {-5, 7}};
}

void TestSlopeTranslation::boxCornersLieOnGridCrossings() {
    QFETCH(int, subTopic);
    QFETCH(QList<QPoint>, corners);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    // On the picture a grid point (x, y) lies at (196 + 12 x, about 166.5 - 12 y); the grid's
    // lines run at 51 + 12 i across and 22.8 + 12 j down.
    QList<QPoint> drawn;
    // If the picture held no boxes, this loop would check nothing and pass. The comparison of the
    // collected corners after it is what fails in that case.
    for (const vb::BoxShape& box : window.Picture1->drawList().boxes()) {
        for (const QPointF& corner : {box.corner1, box.corner2}) {
            // Undoes the picture's scale of 12 units to a square. A corner drawn at x = 88 gives
            // (88 - 196) / 12 = -9, and one at y = 250 gives (166.5 - 250) / 12 = -6.96, close to
            // -7.
            const double gridX = (corner.x() - 196) / 12;
            const double gridY = (166.5 - corner.y()) / 12;
            // Multiplying the distance from the nearest whole number by 12 turns it back into
            // picture units, so a corner may be one unit off. For y = 250 the difference is 0.5
            // and passes. The margin is needed because the point formula and the grid lines differ
            // slightly: the middle grid line lies at 51 + 12 × 12 = 195, not 196.
            QVERIFY2(std::abs(gridX - std::round(gridX)) * 12 <= 1 &&
                         std::abs(gridY - std::round(gridY)) * 12 <= 1,
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
            // Rounding is harmless here, since the check before it has shown the corner to be
            // within one unit of a crossing. It makes whole grid points that can be compared
            // exactly.
            drawn.append(
                QPoint(static_cast<int>(std::lround(gridX)), static_cast<int>(std::lround(gridY))));
        }
    }
    // Compares number, order and position together, so a missing box, an extra one or a changed
    // drawing order fails as well as a wrong corner.
    QCOMPARE(drawn, corners);
}

// Distance and height are kept as the text to type, which allows a number far beyond the integer
// range. The rows cover sides of no length, steep and flat shapes, and both directions of slope.
void TestSlopeTranslation::theTriangleFitsThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("height");
    QTest::newRow("rising upright") << 0 << "0"
                                    << "15";
    QTest::newRow("falling upright") << 1 << "0"
                                     << "15";
    QTest::newRow("rising steep") << 0 << "1"
                                  << "30";
    QTest::newRow("level") << 0 << "20"
                           << "0";
    QTest::newRow("falling level") << 1 << "20"
                                   << "0";
    // The height's label stands right of its arrow, at the picture's right edge.
    QTest::newRow("rising 40 by 10") << 0 << "40"
                                     << "10";
    QTest::newRow("rising 100 by 30") << 0 << "100"
                                      << "30";
    QTest::newRow("falling 40 by 10") << 1 << "40"
                                      << "10";
    QTest::newRow("falling 100 by 30") << 1 << "100"
                                       << "30";
    // The distance is a 1 followed by thirty zeros. The gradient, 15 over that number, is tiny but
    // not zero, so this row tests a slope that is almost level without being the level case.
    QTest::newRow("nearly level, longest distance")
        << 0 << QStringLiteral("1") + QString(30, QLatin1Char('0')) << "15";
}

// A side that would run off the picture is drawn at its longest; a level slope has no arc
// about A (which would be a whole circle).
void TestSlopeTranslation::theTriangleFitsThePicture() {
    QFETCH(int, subTopic);
    QFETCH(QString, distance);
    QFETCH(QString, height);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, 0, distance));
    QVERIFY(vb::test::enterValue(window, 1, height));
    // Lets any repaint still queued by the two entries run before the shapes are read.
    vb::test::runPendingEvents();
    const QSizeF picture(window.Picture1->ScaleWidth(), window.Picture1->ScaleHeight());
    // Both ends of a line must lie within the picture, in the picture's own scale units. A
    // straight line between two points inside a rectangle stays inside it, so checking the ends is
    // enough.
    for (const vb::LineShape& line : window.Picture1->drawList().lines())
        for (const QPointF& end : {line.from, line.to})
            QVERIFY2(end.x() >= 0 && end.y() >= 0 && end.x() <= picture.width() &&
                         end.y() <= picture.height(),
                     qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
    // A circle shape without an arc is a whole circle. The arrowheads are pies and carry an arc
    // too, so the rule can be applied to every circle in the list.
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        QVERIFY(circle.arc.has_value());
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// The entries build on one another in one window: first 0 by the default 15, then 0 by 0, then 15
// by 15. Moving a step changes the triangle that the later checks see.
void TestSlopeTranslation::anUprightOrEmptyTriangle() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Positive Gradient n = undefined"});
    // No arctangent of "undefined": the upright line is said to be vertical.
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("Angle of slope (elevation) = 90°: the line AC is "
                                         "vertical.")));
    // The earlier check looks for the right sentence; this one makes sure that no working with the
    // word undefined in brackets is printed beside it.
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("(undefined)")));
    // The distance is still 0 from the first step, so the gradient becomes 0 / 0. It is undefined
    // like 15 / 0, but here there is no upright line whose angle could be given as 90°.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Positive Gradient n = undefined"});
    // With no sides the angle has no value: the line stops at "undefined".
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("Angle of slope (elevation) = undefined")));
    // Equal sides: exactly 45 degrees.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("15")));
    // After the distance alone the triangle is 15 by 0, so nothing is checked until the height is
    // in as well. Then the gradient is 15 / 15 = +1.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("15")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Positive Gradient n = +1"});
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("= 45°")));
}

// A side too short for its label has no dimension arrow striking through it, and B stands
// below the base, apart from A.
void TestSlopeTranslation::namesKeepOffANarrowTriangle() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition);
    // With sides of 1 and 100, AB is a hundredth of the height, far too short for a label and an
    // arrow to share its length.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("100")));
    vb::test::runPendingEvents();
    // The label is picked by a part of its text, since the printed one continues with the side's
    // name and length.
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {QStringLiteral("distance")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    QVERIFY(korvane::test::textsApart(*window.Picture1, QStringLiteral("A"), QStringLiteral("B")));
}

// In the rows without sides A, B and C fall on one point. The 1 by 100 and 10 by 100 rows make AB
// the short side, and the others make the height the short side. Both directions of slope are used
// because the letters and the arc lie differently in each.
void TestSlopeTranslation::aDegenerateTriangleKeepsItsMarksApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("height");
    QTest::newRow("rising, no sides") << 0 << "0"
                                      << "0";
    QTest::newRow("falling, no sides") << 1 << "0"
                                       << "0";
    QTest::newRow("rising, 1 by 100") << 0 << "1"
                                      << "100";
    QTest::newRow("falling, 1 by 100") << 1 << "1"
                                       << "100";
    QTest::newRow("rising, 10 by 100") << 0 << "10"
                                       << "100";
    QTest::newRow("rising, the example") << 0 << "100"
                                         << "30";
    QTest::newRow("falling, 40 by 10") << 1 << "40"
                                       << "10";
}

// Corners that meet keep their letters apart, a short AB keeps its name, and the angle's arc at
// A stays within AB, the shorter of its sides, with ø clear of every line and letter.
void TestSlopeTranslation::aDegenerateTriangleKeepsItsMarksApart() {
    QFETCH(int, subTopic);
    QFETCH(QString, distance);
    QFETCH(QString, height);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, 0, distance));
    QVERIFY(vb::test::enterValue(window, 1, height));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    const QStringList marks{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // The angle mark is optional: some shapes may have no ø. It is added to the signs to compare
    // only when its ink is found on the picture, so its absence is not a failure here.
    const bool angled = korvane::test::textInk(picture, QStringLiteral("ø")).has_value();
    QStringList signs = angled ? marks + QStringList{QStringLiteral("ø")} : marks;
    // A side of some length is named, with or without its arrow.
    if (distance != QStringLiteral("0"))
        signs << QStringLiteral("distance");
    // Starting b after a compares each pair once and no sign with itself. With three letters, ø
    // and the distance label that makes ten pairs.
    for (qsizetype a = 0; a < signs.size(); ++a)
        for (qsizetype b = a + 1; b < signs.size(); ++b)
            QVERIFY2(korvane::test::textsApart(picture, signs[a], signs[b]),
                     qPrintable(signs[a] + QStringLiteral(" on ") + signs[b]));
    const QStringList crossed = korvane::test::linesThroughTexts(picture, {QStringLiteral("ø")});
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(QStringLiteral(" | "))));
    // B's letter stands 7 units right of B: the arc about A ends left of B.
    std::optional<double> letterB;
    // The whole text has to equal B. A search for a part would also match the distance label,
    // which contains AB.
    for (const vb::TextShape& text : picture.drawList().texts())
        if (text.text == QStringLiteral("B"))
            letterB = text.topLeft.x();
    // This check must come before the loop over the circles, which reads the value of letterB.
    QVERIFY(letterB.has_value());
    // An arc reaches at most its centre plus its radius to the right. With B at 100 its letter
    // starts at 107 and the limit is 107 - 6 = 101, so the arc may pass B by one unit at the most.
    for (const vb::CircleShape& circle : picture.drawList().circles())
        // The arrowheads are filled pies; the angle's mark is an open arc.
        QVERIFY2(circle.isClosed() || circle.centre.x() + circle.radius <= *letterB - 6,
                 qPrintable(QString::number(circle.radius)));
}

void TestSlopeTranslation::anUprightLine() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 3);
    // The entries make the points (2, 1) and (2, 5). The vertical distance is 5 - 1 = 4 and the
    // horizontal one 2 - 2 = 0, so the slope has no value and must read undefined, not a number.
    for (const auto& [index, entry] :
         {std::pair{0, "2"}, std::pair{1, "1"}, std::pair{2, "2"}, std::pair{3, "5"}})
        QVERIFY(vb::test::enterValue(window, index, QString::fromLatin1(entry)));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Slope of line = undefined"});
    verifyTexts(printedTexts(*window.Calcbox),
                {"Horizontal distance = 2 to 2 = 0", "4", "0", "= undefined"});
}

// Changes x2 to 4, goes to the translation and comes back. The window reference from the first
// opening is read after the later ones, so the test depends on one window serving these
// sub-topics.
void TestSlopeTranslation::theContentsRestoresTheDefaults() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 3);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("4")));
    vb::test::runPendingEvents();
    fixture.openPosition(GradientPosition + 4);
    // Field 4 here is the shift in x, with a default of its own. That it also reads (-3) is a
    // coincidence with the x2 checked after the return.
    QCOMPARE(window.InputLabel[4].Caption(), QStringLiteral("(-3)"));
    fixture.openPosition(GradientPosition + 3);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("(-3)"));
}

// Records both printed lists, resizes the window, calls results() directly and compares. Whole
// lists are compared, so a changed value, a lost or added line or a new order fails.
void TestSlopeTranslation::aRedrawChangesNothing() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
        const QStringList picture = printedTexts(*window.Picture1);
        const QStringList calculations = printedTexts(*window.Calcbox);
        window.resize(window.width() + 40, window.height() + 30);
        vb::test::runPendingEvents();
        window.results();
        QCOMPARE(printedTexts(*window.Picture1), picture);
        QCOMPARE(printedTexts(*window.Calcbox), calculations);
    }
}

// Saves slope_translation_0 to slope_translation_5 and checks only that saving succeeds; the
// images are not compared with anything here.
void TestSlopeTranslation::screenshots() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("slope_translation_%1").arg(subTopic)));
    }
}

// A point on the grid's top row has its name below it, clear of the axis name "+y".
void TestSlopeTranslation::aPointOnTheTopRowIsNamedClearOfTheAxis() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 3);
    // Field 3 is y2, while x2 keeps its default of -3. The point (-3, 12) therefore sits in the
    // top row, three squares from the y axis and its name.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("12")));
    vb::test::runPendingEvents();
    // Makes sure that the name is printed at all before the next check asks whether it overlaps
    // the axis name.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("(-3),12")));
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, QStringLiteral("+y"),
                                         QStringLiteral("(-3),12")));
}

// The entries list alternates field index and value. Fields left out keep their defaults: start
// (-9, -7), box 4 by 2, shift (-3, 6). A shift of -1 in y, for example, moves the name to -7 - 1 =
// -8.
void TestSlopeTranslation::translatedNamesStandApart_data() {
    QTest::addColumn<QStringList>("entries"); // (field, entry) pairs, entered in turn
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("movedName");

    QTest::newRow("along its row") << QStringList{"5", "0"} << "(-9),(-7)"
                                   << "(-12),(-7)";
    QTest::newRow("a row down") << QStringList{"5", "-1"} << "(-9),(-7)"
                                << "(-12),(-8)";
    QTest::newRow("a row up, flat boxes") << QStringList{"3", "0", "5", "1"} << "(-9),(-7)"
                                          << "(-12),(-6)";
    // The shift in y is set to 0 before the start goes to 12. With the default shift of 6 still in
    // place the moved box would lie at 12 + 6 = 18, off the grid, and the start would be held
    // lower.
    QTest::newRow("along the top row") << QStringList{"5", "0", "1", "12"} << "(-9),12"
                                       << "(-12),12";
    QTest::newRow("one square along") << QStringList{"4", "1", "5", "0"} << "(-9),(-7)"
                                      << "(-8),(-7)";
}

// A box moved by less than its name's width keeps both names readable, on the picture.
void TestSlopeTranslation::translatedNamesStandApart() {
    QFETCH(QStringList, entries);
    QFETCH(QString, startName);
    QFETCH(QString, movedName);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 4);
    // Takes the entries two at a time; the bound i + 1 keeps a list of odd length from being read
    // past its end. The order matters, because the limit on one field depends on the values
    // already in the others.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        QVERIFY(vb::test::enterValue(window, entries[i].toInt(), entries[i + 1]));
        vb::test::runPendingEvents();
    }
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(startName) && texts.contains(movedName), qPrintable(texts.join(" | ")));
    // The axis name +y is passed along with the two names, so a name moved aside to clear the
    // other must not land on it.
    const QStringList faults =
        korvane::test::pictureLayoutFaults(*window.Picture1, {startName, movedName, "+y"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

void TestSlopeTranslation::aBoxesSidesKeepOffTheNames_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // (field, entry) pairs, entered in turn
    QTest::addColumn<QStringList>("names");

    // The moved box starts at -7 - 3 = -10 and is 2 high, so its bottom side lies on the grid's
    // last row, -12.
    QTest::newRow("a name wider than its box")
        << 4 << QStringList{"5", "-3"} << QStringList{"(-9),(-7)", "(-12),(-10)"};
    QTest::newRow("one square wide")
        << 4 << QStringList{"2", "1"} << QStringList{"(-9),(-7)", "(-12),(-1)"};
    QTest::newRow("one square high")
        << 4 << QStringList{"3", "1"} << QStringList{"(-9),(-7)", "(-12),(-1)"};
    // Without a shift in y the moved box covers -12 to -8 and the original -9 to -5. They share
    // the column from -9 to -8, just where the original's name begins.
    QTest::newRow("the moved box over the original's name")
        << 4 << QStringList{"5", "0"} << QStringList{"(-9),(-7)", "(-12),(-7)"};
    QTest::newRow("one square along")
        << 4 << QStringList{"4", "1", "5", "0"} << QStringList{"(-9),(-7)", "(-8),(-7)"};
    // The original runs from -7 down to -9 and the moved box starts at -9, so the two share a side
    // with a name at each start corner.
    QTest::newRow("narrow, straight down")
        << 4 << QStringList{"2", "1", "4", "0", "5", "-2"} << QStringList{"(-9),(-7)", "(-9),(-9)"};
    QTest::newRow("mirrored, one square wide")
        << 5 << QStringList{"2", "1"} << QStringList{"(-9),(-7)", "9,(-7)", "(-9),7"};
    QTest::newRow("mirrored, one square high")
        << 5 << QStringList{"3", "1"} << QStringList{"(-9),(-7)", "9,(-7)", "(-9),7"};
    // The box covers x from -1 to 0 and its image 0 to 1. They meet along the y axis, which leaves
    // very little room between the two names.
    QTest::newRow("mirrored by the y axis, one square wide")
        << 5 << QStringList{"0", "-1", "2", "1"} << QStringList{"(-1),(-7)", "1,(-7)", "(-1),7"};
}

// A side of a box never runs through a name: a name stands wholly inside a box or clear of it,
// and on the picture, apart from the others.
void TestSlopeTranslation::aBoxesSidesKeepOffTheNames() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        QVERIFY(vb::test::enterValue(window, entries[i].toInt(), entries[i + 1]));
        vb::test::runPendingEvents();
    }
    const vb::PictureBox& picture = *window.Picture1;
    const QSizeF pixels = korvane::test::picturePixels(picture);
    for (const QString& name : names) {
        const std::optional<QRectF> ink = korvane::test::textInk(picture, name);
        // Stops the test if the name was not printed, because the lines that follow read the ink
        // rectangle.
        QVERIFY2(ink.has_value(), qPrintable(name));
        // The ink less the pixel either side that a side may touch.
        const QRectF glyphs = ink->adjusted(1, 1, -1, -1);
        // Walks the full entries and skips what is not a box, since pixelBounds takes a draw entry
        // and not the bare box shape.
        for (const vb::DrawEntry& entry : picture.drawList().entries()) {
            if (!std::holds_alternative<vb::BoxShape>(entry.shape))
                continue;
            const QRectF box = vb::pixelBounds(entry, pixels);
            // A name passes if it is clear of the box or wholly inside it. Take ink from 10 to 50
            // across, so the glyphs run from 11 to 49: a side at 49 only touches and passes, while
            // a box from 48 to 60 cuts the name and fails. Being inside is judged on the full ink,
            // the stricter measure.
            QVERIFY2(!glyphs.intersects(box) || box.contains(*ink),
                     qPrintable(QStringLiteral("%1 at %2,%3 across a box from %4,%5 to %6,%7")
                                    .arg(name)
                                    .arg(ink->left())
                                    .arg(ink->top())
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom())));
        }
    }
    const QStringList faults =
        korvane::test::pictureLayoutFaults(picture, names + QStringList{"-y"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

void TestSlopeTranslation::aMirrorImageIsNamedByItsOwnBox_data() {
    QTest::addColumn<QStringList>("entries"); // (field, entry) pairs, entered in turn
    QTest::addColumn<QStringList>("names");   // the images' names
    // The box runs from 3 down to -1, as its height is 4, and its image across the x axis from -3
    // up to 1. They overlap between -1 and 1.
    QTest::newRow("across the x axis, over the original")
        << QStringList{"0", "2", "1", "3", "2", "3", "3", "4"} << QStringList{"(-2),3", "2,(-3)"};
    // The box covers x from -1 to 2 and its image across the y axis -2 to 1, so they overlap
    // between -1 and 1.
    QTest::newRow("across the y axis, over the original")
        << QStringList{"0", "-1", "1", "5", "2", "3", "3", "2"} << QStringList{"1,5", "(-1),(-5)"};
    QTest::newRow("the defaults") << QStringList{} << QStringList{"9,(-7)", "(-9),7"};
}

// Where the mirror images overlap the original, each image's name stands by its own box, in
// its colour, and on no other box.
void TestSlopeTranslation::aMirrorImageIsNamedByItsOwnBox() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 5);
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        QVERIFY(vb::test::enterValue(window, entries[i].toInt(), entries[i + 1]));
        vb::test::runPendingEvents();
    }
    const vb::PictureBox& picture = *window.Picture1;
    const QSizeF pixels = korvane::test::picturePixels(picture);
    for (const QString& name : names) {
        // The text's colour is the link between a name and its box, as the shapes carry no other
        // tie. If a name were printed twice, the last one's colour would count.
        std::optional<vb::ColourValue> colour;
        for (const vb::TextShape& text : picture.drawList().texts())
            if (text.text == name)
                colour = text.colour;
        const std::optional<QRectF> ink = korvane::test::textInk(picture, name);
        QVERIFY2(colour.has_value() && ink.has_value(), qPrintable(name));
        bool ownBox = false;
        for (const vb::DrawEntry& entry : picture.drawList().entries()) {
            const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
            if (box == nullptr)
                continue;
            // Boxes in the name's own colour are left out of the overlap check, so a name may lie
            // on its own box.
            if (box->colour == *colour) {
                ownBox = true;
                continue;
            }
            // Stricter than the rule in aBoxesSidesKeepOffTheNames: standing wholly inside another
            // box is a failure here too, since the name would seem to belong to that box.
            QVERIFY2(!ink->adjusted(1, 1, -1, -1).intersects(vb::pixelBounds(entry, pixels)),
                     qPrintable(name + QStringLiteral(" on another box")));
        }
        // Without this check a name in a colour that matches no box would pass as long as it stood
        // clear of them all.
        QVERIFY2(ownBox, qPrintable(name + QStringLiteral(" not in its box's colour")));
    }
    const QStringList faults = korvane::test::pictureLayoutFaults(picture, names);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
}

// The values 12 and -12 lie exactly on the grid's limits, so they are accepted as typed and put a
// point on the outermost row or column, where its name has the least room.
void TestSlopeTranslation::noLineRunsThroughAPointsName_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "index=value"
    QTest::newRow("slope") << 3 << QStringList{};
    QTest::newRow("slope from the left edge") << 3 << QStringList{"0=-12"};
    QTest::newRow("slope to the top row") << 3 << QStringList{"1=12"};
    QTest::newRow("slope from the right edge") << 3 << QStringList{"2=12"};
    QTest::newRow("slope to the bottom row") << 3 << QStringList{"3=-12"};
    QTest::newRow("translation along its row") << 4 << QStringList{"5=0"};
}

// The line and the corners' marks leave the points' names legible.
void TestSlopeTranslation::noLineRunsThroughAPointsName() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + subTopic);
    // The part before the equals sign is the field index and the rest is the value, so 0=-12
    // enters -12 in field 0. A row without entries tests the defaults.
    for (const QString& entry : entries)
        QVERIFY(vb::test::enterValue(window, entry.section(u'=', 0, 0).toInt(),
                                     entry.section(u'=', 1)));
    // The comma picks out the names of points, which are printed as x,y such as 5,(-6).
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {","});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

KORVANE_TEST_MAIN(TestSlopeTranslation)
#include "tst_slope_translation.moc"

// The point's coordinates in the picture read as its value fields show them: (-7.5) in the
// field is (-7.5) in the picture, not (-7.50).
void TestSlopeTranslation::aPointReadsAsItsFields() {
    korvane::test::TopicFixture<SlopeTranslation> fixture;
    SlopeTranslation& window = fixture.openPosition(GradientPosition + 2);
    // A value with one decimal place is needed here, because a whole number would not show whether
    // the picture adds a second decimal.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-7.5")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("4")));
    vb::test::runPendingEvents();
    const QString x = window.InputLabel[0].Caption();
    const QString y = window.InputLabel[1].Caption();
    // The expected picture texts are built from the captions, so they prove agreement and not
    // correctness. This fixed value for x stops both from being wrong in the same way.
    QCOMPARE(x, QStringLiteral("(-7.5)"));
    verifyTexts(
        printedTexts(*window.Picture1),
        {QStringLiteral("x = ") + x, QStringLiteral("y = ") + y, x + QStringLiteral(",") + y});
}
