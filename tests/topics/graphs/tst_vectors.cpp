// The vectors window opened through the contents and worked through the value-entry dialog:
// each sub-topic's fields, picture and calculation lines, the chart's range limits, angles
// that keep their sign, a resultant straight up, the defaults restored by the contents, and
// screenshots.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/graphs/Vectors.h"

#include <QTest>

namespace {

// Positions count up by sub-topic, so BearingsPosition + 1, or 449, opens the parallelogram. Tests
// that loop over subTopic 0 and 1 rely on the two being neighbours.
constexpr int BearingsPosition = 448; // sub-topic 0; the parallelogram follows

// Looks for each expected string as a whole printed text. Order and additional texts are ignored,
// and an empty expected list passes whatever was printed. QVERIFY2 returns from this helper only,
// so after a failure the calling test still runs its remaining lines.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

} // namespace

// QTest runs each slot once, or once for each row of the slot with the same name and _data. Every
// test builds its own TopicFixture, so none works on a window left open by another. Entries are
// addressed by index: in the bearings 0 to 5 are the x and y of A, B and C in turn; in the
// parallelogram 0 and 1 are the length and angle of O to A, 2 and 3 those of O to B.
class TestVectors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theResultantIsNamedApart_data();
    void theResultantIsNamedApart();
    void subTopics_data();
    void subTopics();
    void pointsAreHeldToTheChart_data();
    void pointsAreHeldToTheChart();
    void aPointOnTheBottomEdgeKeepsItsLetterOffTheScale_data();
    void aPointOnTheBottomEdgeKeepsItsLetterOffTheScale();
    void pointsOnTopOfEachOther();
    void anglesKeepTheirSignAndLengthsTheirSize();
    void aResultantStraightUpIsNinetyDegrees();
    void theContentsRestoresTheDefaults();
    void aRedrawChangesNothing();
    void screenshots();
    void northIsUp();
    void theParallelogramFitsAndNamesItsVectorsApart_data();
    void theParallelogramFitsAndNamesItsVectorsApart();
};

void TestVectors::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    // The number of captions also tells how many of the six entry slots must be visible: six for
    // the bearings, four for the parallelogram.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    // From A (-80, -70) to B (100, 55) is +180 and +125, and the root of 48025 gives 219 miles.
    // From B to C (-170, -20) is -270 and -75, the root of 78525, or 280. The two columns add up
    // to -90 and +50, the root of 10600, or 103 miles from A straight to C.
    QTest::newRow("bearings") << 0 << "Bearings"
                              << QStringList{"(-80)", "(-70)", "100", "55", "(-170)", "(-20)"}
                              << QStringList{"A  x = -80 , y = -70",
                                             "B  x = +100 , y = +55",
                                             "C  x = -170 , y = -20",
                                             "-120",
                                             "240",
                                             "Scale in miles from centre."}
                              << QStringList{"Start A.  x = (-80):  y = (-70)",
                                             "AB = 219 miles",
                                             "BC = 280 miles",
                                             "+180",
                                             "+125",
                                             "+",
                                             "-270",
                                             "-75",
                                             "=",
                                             "-90",
                                             "+50",
                                             "= 103 miles",
                                             "Note. AX to BX = 180 : BX to CX = -270",
                                             "also. AY to BY = 125 : BY to CY = -75"}
                              << 15;
    // 100cm at 56° reaches 55.92 across and 82.90 up; 75cm at -85° reaches 6.54 across and 74.71
    // down. Together that is 62.46 across and 8.19 up, so a length of 62.99cm at 7.47°. The empty
    // calculations list means that nothing at all may be printed in Calcbox.
    QTest::newRow("parallelogram")
        << 1 << "Vector Parallelogram" << QStringList{"1m", "56°", "75cm", "-85°"}
        << QStringList{"O to A = 1m",      "O'A angle = 56°",          "O to B = 75cm",
                       "O'B angle = -85°", "Resultant line = 62.99cm", "Phase = 7.47°",
                       "O to A.",          "Resultant line."}
        << QStringList{} << 7;
}

void TestVectors::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("VECTORS: ") + heading);
    for (int i = 0; i < 6; ++i) {
        // Slots past the end of the list must be hidden, and their captions are not compared,
        // since fields has no entry for them.
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // verifyTexts passes on an empty list, so this line is what catches lines printed beside the
    // parallelogram, or none printed for the bearings.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    QCOMPARE(ToolbarMask[Vectors::FormNumber], mask);
    QCOMPARE(YScale, 1.0f);
    // The notes are shared globals, so they are read only after the window's own TheoryButton has
    // run.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
    QVERIFY(TopicNotes4.isEmpty());
}

// Each row types one coordinate: x is held between -240 and 240, y between -120 and 120. A held
// value then shows in two forms, bracketed in the entry field, as in (-120), and signed in the
// picture, as in y = -120.
void TestVectors::pointsAreHeldToTheChart_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");

    QTest::newRow("A x past 240") << 0 << "300"
                                  << "240"
                                  << "240"
                                  << "A  x = +240 , y = -70";
    QTest::newRow("B y below -120") << 3 << "-150"
                                    << "(-120)"
                                    << "(-120)"
                                    << "B  x = +100 , y = -120";
    // Past 16 bits the entry is still read and held to the chart, not dropped.
    QTest::newRow("C x past 16 bits") << 4 << "-40000"
                                      << "(-240)"
                                      << "(-240)"
                                      << "C  x = -240 , y = -20";
    // 120 is the limit for y itself and must be taken as typed, so restrictedTo is empty here.
    QTest::newRow("inside") << 5 << "120"
                            << ""
                            << "120"
                            << "C  x = -170 , y = +120";
}

void TestVectors::pointsAreHeldToTheChart() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, field);
    QFETCH(QString, line);
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition);
    // After the entry both the field and the picture must show the held value. Typing 300 for the
    // x of A leaves 240 in the field and +240 in the line of A.
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyTexts(printedTexts(*window.Picture1), {line});
}

void TestVectors::pointsOnTopOfEachOther() {
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition);
    // Indexes 2 and 3 are the x and y of B, which is moved onto A at (-80, -70).
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("-80")));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-70")));
    vb::test::runPendingEvents();
    // AB is 0, its column 0 over 0 (zero has no sign), and BC is the same distance as CA.
    const QStringList calculations = printedTexts(*window.Calcbox);
    // From B, now at (-80, -70), to C at (-170, -20) is -90 and +50, which is 103 miles, the same
    // as the closing line from A to C.
    verifyTexts(calculations, {"AB = 0 miles", "BC = 103 miles", "= 103 miles"});
    // The count takes whole texts only, so "AB = 0 miles" does not add to it; the two zeros have
    // to come from separate prints.
    QVERIFY(calculations.count(QStringLiteral("0")) >= 2);
    QVERIFY(!calculations.contains(QStringLiteral("+0")));
}

void TestVectors::anglesKeepTheirSignAndLengthsTheirSize() {
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition + 1);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("-30")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("25")));
    vb::test::runPendingEvents();
    // The held numbers are checked as well as the texts: the angle stays -30 and is not turned
    // into 330, and the length is held in centimetres, so 25 prints as 25cm.
    QCOMPARE(window.values.AngleOA, -30.0f);
    QCOMPARE(window.values.LengthOA, 25.0f);
    verifyTexts(printedTexts(*window.Picture1), {"O'A angle = -30°", "O to A = 25cm"});
}

void TestVectors::aResultantStraightUpIsNinetyDegrees() {
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition + 1);
    // O to A keeps its 1m and now points straight up, and O to B gets no length, so the resultant
    // has no part across. Its phase cannot come from dividing height by width, and must still read
    // 90°.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1),
                {"Resultant line = 1m", "Phase = 90°", "O to B = 0cm"});
    // Both lengths 0: nothing to scale, the lines still read, and a resultant of no length has
    // no direction.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Resultant line = 0cm", "Phase = undefined"});
}

void TestVectors::theContentsRestoresTheDefaults() {
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10")));
    vb::test::runPendingEvents();
    // Going to the other sub-topic and back is what should restore the values. The window
    // reference is not fetched again, so the checks below read the same object that took the
    // entry.
    fixture.openPosition(BearingsPosition + 1);
    fixture.openPosition(BearingsPosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("(-80)"));
    // With the typed 10 still in use, A to B would be 90 and 125, or 154 miles. Reading 219 shows
    // that the sums were worked again from the default, not just the caption put back.
    verifyTexts(printedTexts(*window.Calcbox), {"AB = 219 miles"});
}

void TestVectors::aRedrawChangesNothing() {
    korvane::test::TopicFixture<Vectors> fixture;
    for (int subTopic = 0; subTopic < 2; ++subTopic) {
        Vectors& window = fixture.openPosition(BearingsPosition + subTopic);
        const QStringList picture = printedTexts(*window.Picture1);
        const QStringList calculations = printedTexts(*window.Calcbox);
        window.resize(window.width() + 40, window.height() + 30);
        vb::test::runPendingEvents();
        // Called directly on top of the resize, so that the calculation runs again in any case.
        // The lists are compared whole, order and repeats included, so lines added to an earlier
        // print or values altered by a second run would show.
        window.results();
        QCOMPARE(printedTexts(*window.Picture1), picture);
        QCOMPARE(printedTexts(*window.Calcbox), calculations);
    }
}

void TestVectors::screenshots() {
    korvane::test::TopicFixture<Vectors> fixture;
    for (int subTopic = 0; subTopic < 2; ++subTopic) {
        Vectors& window = fixture.openPosition(BearingsPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("vectors_%1").arg(subTopic)));
        // Calcbox is saved for both sub-topics, though the parallelogram prints no lines in it.
        // Only the saving is checked here; the images are not compared with anything.
        QVERIFY(
            saveScreenshot(*window.Calcbox, QStringLiteral("vectors_calcbox_%1").arg(subTopic)));
    }
}

void TestVectors::theResultantIsNamedApart_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("vector");
    // With O to A at 0 the resultant is O to B itself, so both lines end on the same tip.
    QTest::newRow("no line O to A") << 0 << "0"
                                    << "O to B.";
    // A 1 with thirty zeros: beside it the 75cm of O to B is too small to show, so the resultant
    // ends on the tip of O to A.
    QTest::newRow("a huge line O to A")
        << 0 << QStringLiteral("1") + QString(30, QLatin1Char('0')) << "O to A.";
}

// Where the resultant ends on a vector's tip, its name stands below the tip, off the vector's.
void TestVectors::theResultantIsNamedApart() {
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, vector);
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition + 1);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    // The name must be printed at all before its distance from the other one means anything.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Resultant line.")));
    QVERIFY(
        !korvane::test::textsOverlap(*window.Picture1, QStringLiteral("Resultant line."), vector));
}

void TestVectors::aPointOnTheBottomEdgeKeepsItsLetterOffTheScale_data() {
    // Index 1 is the y of A and 5 the y of C; the x of each point stays at its default, which puts
    // the letter over a scale label.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("scaleLabel");
    // The default x of A (-80) and of C (-170) lie under the mile labels -90 and -180.
    QTest::newRow("A") << 1 << "A"
                       << "-90";
    QTest::newRow("C") << 5 << "C"
                       << "-180";
}

// A point at y -120 sits on the chart's bottom edge (+y is up); its letter stands above it,
// clear of the mile scale under the chart.
void TestVectors::aPointOnTheBottomEdgeKeepsItsLetterOffTheScale() {
    QFETCH(int, index);
    QFETCH(QString, letter);
    QFETCH(QString, scaleLabel);
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition);
    // -120 is the lowest y the chart takes, so the point lands exactly on the bottom edge.
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("-120")));
    vb::test::runPendingEvents();
    QVERIFY(korvane::test::textsApart(*window.Picture1, letter, scaleLabel));
    // In the chart's own units: the letter ends above the chart's bottom edge at 260.
    bool found = false;
    // The draw list holds shapes of several kinds; get_if gives null for those that are not text.
    // The text must equal the letter, so the line "A  x = -80 , y = -120" is passed over.
    for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr || text->text != letter)
            continue;
        found = true;
        // Chart units grow downwards, so the top plus the height is the letter's lower edge.
        QVERIFY2(text->topLeft.y() + text->height <= 260,
                 qPrintable(QString::number(text->topLeft.y() + text->height)));
    }
    // Without this the test would pass when the letter was never drawn, as the loop would have
    // compared nothing.
    QVERIFY(found);
}

// The chart reads as a map: +120 at the top of the mile scale, and B (y +55) above the
// x axis, A (y -70) below it.
void TestVectors::northIsUp() {
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition);
    double top120 = -1;
    double topMinus120 = -1;
    double topA = -1;
    double topB = -1;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        // Only labels left of 100 count as the upright scale; the same number printed further
        // right is left out.
        if (text.text == QStringLiteral("120") && text.topLeft.x() < 100)
            top120 = text.topLeft.y();
        if (text.text == QStringLiteral("-120") && text.topLeft.x() < 100)
            topMinus120 = text.topLeft.y();
        if (text.text == QStringLiteral("A"))
            topA = text.topLeft.y();
        if (text.text == QStringLiteral("B"))
            topB = text.topLeft.y();
    }
    // The tops start at -1. A label that was not found fails here: 120 by the first condition, and
    // -120 because it must lie below a top that is at least 0.
    QVERIFY(top120 >= 0 && topMinus120 > top120);
    const double axis = 135; // the x axis, in the chart's units
    // A smaller value is higher on the chart, so B to the north has its top under 135 and A to the
    // south over it.
    QVERIFY2(topB < axis && topA > axis,
             qPrintable(QStringLiteral("A %1, B %2").arg(topA).arg(topB)));
}

void TestVectors::theParallelogramFitsAndNamesItsVectorsApart_data() {
    QTest::addColumn<QStringList>("entries"); // index=text
    // A long vector straight up ran off the top of the picture.
    QTest::newRow("O to A 100cm straight up, no O to B") << QStringList{"0=100", "1=90", "2=0"};
    // Three vectors of no length named on one spot.
    QTest::newRow("no vectors") << QStringList{"0=0", "2=0"};
    QTest::newRow("defaults") << QStringList{};
    // O to A runs 100cm to the left and O to B 75cm to the right, so the resultant is 25cm to the
    // left and lies along O to A. All three lines share one level, which leaves little room for
    // their names.
    QTest::newRow("opposite ways") << QStringList{"1=180", "3=0"};
}

void TestVectors::theParallelogramFitsAndNamesItsVectorsApart() {
    QFETCH(QStringList, entries);
    korvane::test::TopicFixture<Vectors> fixture;
    Vectors& window = fixture.openPosition(BearingsPosition + 1);
    // Each entry splits at the equals sign: "1=90" types 90 into field 1. The defaults row has no
    // entries, so the window is checked as it opened.
    for (const QString& entry : entries)
        QVERIFY(vb::test::enterValue(window, entry.section(QLatin1Char('='), 0, 0).toInt(),
                                     entry.section(QLatin1Char('='), 1)));
    vb::test::runPendingEvents();
    const vb::PictureBox& picture = *window.Picture1;
    // The helper's list goes into the failure message, so a failing row names the shapes that left
    // the picture.
    const QStringList off = korvane::test::shapesOffThePicture(picture);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    const QStringList names{QStringLiteral("O to A."), QStringLiteral("O to B."),
                            QStringLiteral("Resultant line.")};
    // Starting j after i compares each pair once: O to A with O to B, O to A with the resultant,
    // and O to B with the resultant.
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(!korvane::test::textsOverlap(picture, names[i], names[j]),
                     qPrintable(names[i] + " / " + names[j]));
}

KORVANE_TEST_MAIN(TestVectors)
#include "tst_vectors.moc"
