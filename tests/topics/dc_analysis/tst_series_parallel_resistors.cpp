// The series and parallel resistors window opened through the contents and worked through the
// value-entry dialog: each sub-topic's results, an entered value, the defaults restored, and
// the triangle method's pointers dragged with the mouse.
#include "common/framework/toolbar_action.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/dc_analysis/SeriesParallelResistors.h"

#include <QTest>

namespace {

// The tests add a sub-topic number from 0 to 5 to this position, so the six sub-topics must stay
// next to each other in the contents.
constexpr int SeriesPosition = 52; // sub-topic 0 of the series and parallel resistors topic
// This is sub-topic 5, 52 + 5, and has to move together with SeriesPosition.
constexpr int TrianglePosition = 57;

using SeriesParallelFixture = korvane::test::TopicFixture<SeriesParallelResistors>;

bool shows(const vb::PictureBox& picture, const QString& text) {
    return printedTexts(picture).contains(text);
}

// Drags `pointer` with the left button from the middle of its top edge onto `target` at the
// logical point, by mouse events: press on the pointer, a move, and the release.
void dragWithTheMouse(vb::PictureBox& pointer, vb::PictureBox& target, QPointF logical) {
    // The point goes from the target's logical units to its pixels and then to the screen, because
    // the mouse events are sent to the pointer, which has its own coordinates. Rounding to a whole
    // pixel here is why tests that drag allow a small error.
    const QPoint dropGlobal = target.mapToGlobal(target.pixelPosition(logical).toPoint());
    // The grab point matters: the arrow's tip is the middle of its top edge, so holding it there
    // keeps the tip at the mouse to within a pixel.
    QTest::mousePress(&pointer, Qt::LeftButton, {}, QPoint(pointer.width() / 2, 1));
    // A move is not caused by a button, so the button is NoButton, while the one still held down
    // is passed in the buttons state. Without it the move would not look like a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(pointer.mapFromGlobal(dropGlobal)),
                     QPointF(dropGlobal), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the move has been handled before the release follows.
    QApplication::sendEvent(&pointer, &move);
    // The release goes to the pointer too, at the drop point in its own coordinates, which may lie
    // well outside its rectangle.
    QTest::mouseRelease(&pointer, Qt::LeftButton, {}, pointer.mapFromGlobal(dropGlobal));
    vb::test::runPendingEvents();
}

} // namespace

// Each test owns a fixture, opens a sub-topic by its contents position and then reads what the
// window shows: captions, visible controls and the texts printed in the picture and the
// calculations box. Inputs arrive through the value-entry dialog, by mouse drags, or by emitting
// the picture's DragDrop signal when exact coordinates matter. After an input or a resize the
// pending events are run before anything is read, since the checks look at the redrawn result.
// Some tests also read globals that opening a window sets, so they must open it first.
class TestSeriesParallelResistors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void anEnteredValueRedrawsAndTheNextSetUpRestoresIt();
    void resizingKeepsTheEnteredValues();
    void longValuesSpaceTheNetwork_data();
    void longValuesSpaceTheNetwork();
    void triangleMethodDefaults();
    void draggingAPointerReadsItsScale();
    void dropsSnapOntoTheScales_data();
    void dropsSnapOntoTheScales();
    void aDropOutsideThePictureChangesNothing();
    void aPointerAtZeroShortsTheOther_data();
    void aPointerAtZeroShortsTheOther();
    void theTriangleDerivationFitsTheStandardSize();
    void screenshots();
};

void TestSeriesParallelResistors::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    // The captions expected on the input labels, in order. The length of the list also says how
    // many of the five labels should be visible.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculation");

    // 25 V over 7300 ohms gives 3.42 mA, and 4700 ohms of that drops 16.10 V.
    QTest::newRow("series") << 0 << "Series Resistors"
                            << QStringList{"25V", "4.70k", "2.50k", "100R"}
                            << QStringList{"I = 3.42mA", "Total R = 7.30k", "V1 = 16.10V"}
                            << "Total R = 4700 + 2500 + 100 = 7300 = 7.30k";
    // This sub-topic has no supply, so its first field is R1 and not a voltage.
    QTest::newRow("two parallel") << 1 << "Two Resistors in Parallel"
                                  << QStringList{"4.70k", "2.50k"} << QStringList{"Equiv R = 1.63k"}
                                  << "= 1631.94 = 1.63k";
    QTest::newRow("three parallel")
        << 2 << "Three or more Resistors in Parallel" << QStringList{"4.70k", "2.50k", "100R"}
        << QStringList{"Equiv R = 94.23R"} << "= 94.23 = 94.23R";
    // The 5.21 mA splits between 2500 and 100 ohms: 5.2125 × 100 / 2600 = 0.20048 mA, shown as
    // 200.48µA, and the other 5.01 mA.
    QTest::newRow("series parallel")
        << 3 << "Series Parallel Resistors" << QStringList{"25V", "4.70k", "2.50k", "100R"}
        << QStringList{"Equiv R = 4.80k", "I = 5.21mA", "I1 = 200.48µA", "I2 = 5.01mA"}
        << "= 200.48µA";
    QTest::newRow("further") << 4 << "Further Series Parallel Resistors"
                             << QStringList{"4.70k", "2.50k", "100R", "33R", "66R"}
                             << QStringList{"Equiv R = 1.75k"} << "= 1753.94 = 1.75k";
}

void TestSeriesParallelResistors::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculation);

    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(SeriesPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("SERIES AND PARALLEL RESISTORS: ") + heading);
    // The mask is a shared table indexed by the form's number, so it is read from there and not
    // from the window.
    QCOMPARE(ToolbarMask[SeriesParallelResistors::FormNumber], 15);
    // All five labels are checked, not just the used ones, so a label left over from a longer
    // sub-topic would be caught. Captions are compared only where a field is expected.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    // The two pointer pictures belong to the triangle method and must stay hidden in the other
    // sub-topics.
    QVERIFY(!window.Picture3->Visible() && !window.Picture4->Visible());
    for (const QString& text : picture)
        QVERIFY2(shows(*window.Picture1, text), qPrintable(text));
    // The box's text is read as one string, and the expected calculation need only occur somewhere
    // in it.
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(calculation), qPrintable(calcs));
    // QCOMPARE needs matching types, so the zero is written as a 16-bit integer like the global it
    // is compared with.
    QCOMPARE(XOffset, std::int16_t{0});
    QCOMPARE(YScale, 1.28f);
}

void TestSeriesParallelResistors::anEnteredValueRedrawsAndTheNextSetUpRestoresIt() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(SeriesPosition + 1);
    // Field 0 is R1 here, and 2500 makes it equal to the default R2. A refused entry fails the
    // test at once, before the picture is read.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("2500")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.R1, 2500.0f);
    // Two equal resistors give half of either.
    QVERIFY(shows(*window.Picture1, QStringLiteral("Equiv R = 1.25k")));
    // The old result must be gone as well, which shows the picture was cleared and not printed
    // over.
    QVERIFY(!shows(*window.Picture1, QStringLiteral("Equiv R = 1.63k")));

    // Opening another sub-topic sets the defaults again. The window reference from the first
    // opening is still used below, so both openings must be served by the same window object.
    fixture.openPosition(SeriesPosition);
    QCOMPARE(window.values.R1, 4700.0f);
    // R1 is shared between the sub-topics: with 2500 kept instead of 4700 the current would be 25
    // / 5100 = 4.90 mA.
    QVERIFY(shows(*window.Picture1, QStringLiteral("I = 3.42mA")));
}

void TestSeriesParallelResistors::resizingKeepsTheEnteredValues() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(SeriesPosition);
    // A value other than the default is needed here, since a resize that restored the defaults
    // would otherwise go unnoticed.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("50")));
    vb::test::runPendingEvents();
    window.resize(window.width() + 120, window.height() + 60);
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("50V"));
    // 50 / 7300 = 6.85 mA, so the redraw used the entered voltage and not only the label kept it.
    QVERIFY(shows(*window.Picture1, QStringLiteral("I = 6.85mA")));
}

// Resistor values with all their figures are the widest their labels get: the branches and the
// markers beside them make room, so that no wire runs through a value and no texts meet.
void TestSeriesParallelResistors::longValuesSpaceTheNetwork_data() {
    QTest::addColumn<int>("subTopic");
    // These are field numbers, not resistor numbers. In sub-topic 3 field 0 is the supply, so
    // field 2 is R2; in sub-topic 4 field 0 is R1, so field 2 is R3.
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("R2 beside R3") << 3 << QList<int>{2};
    QTest::newRow("R3 beside the marker") << 3 << QList<int>{3};
    QTest::newRow("R2 and R3") << 3 << QList<int>{2, 3};
    QTest::newRow("R1 between the rails") << 4 << QList<int>{0};
    QTest::newRow("R3 between the rails") << 4 << QList<int>{2};
    QTest::newRow("R4 between the rails") << 4 << QList<int>{3};
    // With five long labels at once, room made for one value must not push it into another.
    QTest::newRow("every resistor") << 4 << QList<int>{0, 1, 2, 3, 4};
}

void TestSeriesParallelResistors::longValuesSpaceTheNetwork() {
    QFETCH(int, subTopic);
    QFETCH(QList<int>, fields);
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(SeriesPosition + subTopic);
    // Each entry is finished, with its events run, before the next begins, so the layout is also
    // taken through the states between.
    for (const int field : fields) {
        // Thirty digits come to about 1.23E+29, which is still inside a float's range of about
        // 3.4E+38 and prints with seven figures and an exponent.
        QVERIFY(
            vb::test::enterValue(window, field, QStringLiteral("123456789012345678901234567890")));
        vb::test::runPendingEvents();
    }
    // Confirms that the long label is really in the picture. Otherwise the layout checks below
    // could pass on short values.
    QVERIFY(shows(*window.Picture1, QStringLiteral("1.234568E+29R")));
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {QStringLiteral("E+29R")});
    // The lists are joined into the failure message, so a failing row names what collided.
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

void TestSeriesParallelResistors::triangleMethodDefaults() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    QCOMPARE(window.Caption(), QStringLiteral("SERIES AND PARALLEL RESISTORS: Triangle Method"));
    // Resistances are read from the pointers here, so none of the five select buttons may show.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!window.SelectButton[i].Visible());
    QVERIFY(window.Picture3->Visible() && window.Picture4->Visible());
    // 40 × 191 / 231 = 33.07, shown to the nearest ohm as 33R.
    for (const char* text : {"R1 = 40R", "R2 = 191R", "Requ = 33R"})
        QVERIFY2(shows(*window.Picture1, QString::fromUtf8(text)), text);
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("= 33R")));
    // The R1 arrow's tip touches its scale where the pointer stands.
    const QPointF tip = window.Picture1->pixelPosition({300, 276});
    // The middle of the pointer's width and its top edge form the tip. One pixel is allowed
    // because widgets sit on whole pixels while the logical point does not.
    QVERIFY(qAbs(window.Picture3->x() + window.Picture3->width() / 2.0 - tip.x()) <= 1.0);
    QVERIFY(qAbs(window.Picture3->y() - tip.y()) <= 1.0);

    // Leaving the triangle method has to hide the pointers again, since the window is used for the
    // next sub-topic.
    fixture.openPosition(SeriesPosition);
    QVERIFY(!window.Picture3->Visible() && !window.Picture4->Visible());
}

void TestSeriesParallelResistors::draggingAPointerReadsItsScale() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    // Only the x of 400 counts: it reads 400 - 260 = 140 ohms. The height of 120 is far from the
    // scale on purpose.
    dragWithTheMouse(*window.Picture3, *window.Picture1, {400, 120});
    // Pixels round the drop point, so the reading is within an ohm of 140.
    QVERIFY(qAbs(window.values.pointerR1.x() - 400) < 1.5);
    // The pointer has snapped back to its scale's height, although it was dropped at 120.
    QCOMPARE(window.values.pointerR1.y(), 276.0);
    const QString picture = printedLine(*window.Picture1);
    QVERIFY2(picture.contains(QStringLiteral("R1 = 139R")) ||
                 picture.contains(QStringLiteral("R1 = 140R")) ||
                 picture.contains(QStringLiteral("R1 = 141R")),
             qPrintable(picture));

    // The factor 0.8660254 is the sine of 120°, so this height stands for 100 ohms along the
    // sloping R2 scale. The x of 200 is not what decides the reading.
    dragWithTheMouse(*window.Picture4, *window.Picture1, {200, 275 - 100 * 0.8660254});
    // The height is kept as dropped, apart from pixel rounding; the x is then worked out from it,
    // which the next check confirms. At exactly 100 ohms it would be 260 - 50 = 210.
    QVERIFY(qAbs(window.values.pointerR2.y() - (275 - 86.60254)) < 1.5);
    // Snapped onto the 120° scale: half the distance along it to the left of the origin.
    QVERIFY(qAbs(window.values.pointerR2.x() -
                 (260 - (275 - window.values.pointerR2.y()) / 0.8660254 / 2)) < 1e-6);
    QVERIFY(printedLine(*window.Picture1).contains(QStringLiteral("R2 = 10")));

    // The pointers keep their places through a resize.
    window.resize(window.width() + 100, window.height());
    vb::test::runPendingEvents();
    // The position is stored in the picture's logical units, so a new window size must leave it
    // alone. Only the pixel place of the pointer widget is worked out again, as checked below.
    QVERIFY(qAbs(window.values.pointerR1.x() - 400) < 1.5);
    const QPointF tip = window.Picture1->pixelPosition(window.values.pointerR1);
    QVERIFY(qAbs(window.Picture3->x() + window.Picture3->width() / 2.0 - tip.x()) <= 1.0);
}

void TestSeriesParallelResistors::dropsSnapOntoTheScales_data() {
    QTest::addColumn<bool>("r1Pointer");
    QTest::addColumn<QPointF>("drop");
    // Drop points are in the picture's logical units, with the origin of both scales at (260, 275)
    // and y growing downwards.
    QTest::addColumn<QStringList>("readings");

    // 347.5 - 260 = 87.5, a tie that goes to the even 88. Then 88 × 191 / 279 = 60.2 gives 60R.
    QTest::newRow("R1 half to even")
        << true << QPointF(347.5, 150) << QStringList{"R1 = 88R", "R2 = 191R", "Requ = 60R"};
    // x 200 is left of the origin, so R1 is held at 0 and Requ becomes 0 with it.
    QTest::newRow("R1 left of the origin")
        << true << QPointF(200, 300) << QStringList{"R1 = 0R", "Requ = 0R"};
    // y 350 is below the origin, so R2 is held at 0 while R1 keeps its default 40.
    QTest::newRow("R2 below the origin")
        << false << QPointF(100, 350) << QStringList{"R1 = 40R", "R2 = 0R", "Requ = 0R"};
    // The height 275 - 249.019 = 25.981 divided by 0.8660254 is 30, whatever the x of 600. Requ is
    // 40 × 30 / 70 = 17.1.
    QTest::newRow("R2 read by its height")
        << false << QPointF(600, 249.019) << QStringList{"R2 = 30R", "Requ = 17R"};
}

// The picture's DragDrop with exact points, as a drop at a point between pixels gives them.
void TestSeriesParallelResistors::dropsSnapOntoTheScales() {
    QFETCH(bool, r1Pointer);
    QFETCH(QPointF, drop);
    QFETCH(QStringList, readings);

    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    vb::PictureBox* pointer = r1Pointer ? window.Picture3 : window.Picture4;
    // Emitting the signal skips the mouse and its whole pixels. A value such as 347.5 has to
    // arrive unrounded, or the tie would not be tested.
    Q_EMIT window.Picture1->DragDrop(pointer, drop.x(), drop.y());
    vb::test::runPendingEvents();
    for (const QString& reading : readings)
        QVERIFY2(shows(*window.Picture1, reading), qPrintable(printedLine(*window.Picture1)));
}

void TestSeriesParallelResistors::aDropOutsideThePictureChangesNothing() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    // Onto the other pointer: only a picture's own DragDrop handler moves a pointer.
    const QPoint onR2 = window.Picture4->rect().center();
    // Press and release come without a move between them, and the release point lies over the
    // other pointer instead of the open picture.
    QTest::mousePress(window.Picture3, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window.Picture3, Qt::LeftButton, {},
                        window.Picture3->mapFromGlobal(window.Picture4->mapToGlobal(onR2)));
    vb::test::runPendingEvents();
    // The y is still the starting 275. A drop that had been handled would have stored 276, so this
    // shows that nothing was written back, not merely that the reading is the same.
    QCOMPARE(window.values.pointerR1, QPointF(300, 275));
    QVERIFY(shows(*window.Picture1, QStringLiteral("R1 = 40R")));
}

void TestSeriesParallelResistors::aPointerAtZeroShortsTheOther_data() {
    QTest::addColumn<bool>("r1Pointer");
    QTest::addColumn<QPointF>("drop");
    QTest::addColumn<QString>("calculations");
    // R2 keeps its default 191, so the steps can still be filled in with both numbers; only the
    // fractions over Requ = 0 are called undefined.
    QTest::newRow("R1 at 0") << true << QPointF(200, 300)
                             << "0 0 = undefined (0 × 191) - .5 × (0 × 0) = .5 × (0 × 0) + "
                                "(0 × 191) (0 × 191 ) = (0 × 0) + (0 × 191) 1 0 = undefined "
                                "A 0R resistor shorts the other one out: Requ = 0R";
    // The same steps with the zero on the other side: R1 keeps its 40 and each product with R2
    // becomes 0.
    QTest::newRow("R2 at 0") << false << QPointF(100, 350)
                             << "40 0 = undefined (40 × 0) - .5 × (40 × 0) = .5 × (40 × 0) + "
                                "(0 × 0) (40 × 0 ) = (40 × 0) + (0 × 0) 1 0 = undefined "
                                "A 0R resistor shorts the other one out: Requ = 0R";
}

// Dividing by a Requ of 0 is undefined: those steps say so and stop, and Requ is given in
// words, never as "1/0 + 1/191" set equal to a number.
void TestSeriesParallelResistors::aPointerAtZeroShortsTheOther() {
    QFETCH(bool, r1Pointer);
    QFETCH(QPointF, drop);
    QFETCH(QString, calculations);
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    Q_EMIT window.Picture1->DragDrop(r1Pointer ? window.Picture3 : window.Picture4, drop.x(),
                                     drop.y());
    vb::test::runPendingEvents();
    // The whole text is compared, not a part of it, so an extra step printed after the undefined
    // ones would fail too.
    QCOMPARE(printedLine(*window.Calcbox), calculations);
}

// Scale Down takes the window to its standard size, where the picture is shorter in its units:
// the derivation's foot line (1/Requ = 1/R1 + 1/R2) still ends inside it.
void TestSeriesParallelResistors::theTriangleDerivationFitsTheStandardSize() {
    SeriesParallelFixture fixture;
    SeriesParallelResistors& window = fixture.openPosition(TrianglePosition);
    // ToolbarAction takes only a number, so the window is made the current form first through the
    // shared pointer.
    CurrentForm = &window;
    ToolbarAction(6);
    vb::test::runPendingEvents();
    // Makes sure the window really reached its standard size; at a larger one the fit below would
    // prove little.
    QCOMPARE(FontStep, 0.0f);
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral(" | "))));
    const std::optional<QRectF> foot = korvane::test::textInk(*window.Picture1, "R2");
    // The text may not be found at all, and a failed QVERIFY leaves the test here, so the optional
    // is not read while empty.
    QVERIFY(foot.has_value());
    // Both sides are in pixels: the lowest ink of the foot line against the picture's height.
    QVERIFY(foot->bottom() <= korvane::test::picturePixels(*window.Picture1).height());
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
}

void TestSeriesParallelResistors::screenshots() {
    SeriesParallelFixture fixture;
    // Covers the six sub-topics at positions 52 to 57 with one fixture, so the window is also
    // taken from one to the next.
    for (int k = 0; k < 6; ++k) {
        SeriesParallelResistors& window = fixture.openPosition(SeriesPosition + k);
        // The sub-topic number makes the names distinct, from series_parallel_0 to
        // series_parallel_5, and the calculations box adds _calcs. Without it a later image would
        // take the name of an earlier one.
        const QString name = QStringLiteral("series_parallel_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestSeriesParallelResistors)
#include "tst_series_parallel_resistors.moc"
