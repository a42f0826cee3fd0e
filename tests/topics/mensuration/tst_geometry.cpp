// The geometry window opened through the contents and worked with its step button and the
// value-entry dialog: each construction complete after its set-up, its steps one click at a
// time with the wrap after the last, the angle entry and its limits, redraws that keep the
// step, the figures' constructed points, the mirrored figure of a negative angle, and
// screenshots of every construction at every step.
#include "common/format/number_format.h"
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/mensuration/Geometry.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

constexpr int FirstPosition = 319; // bisecting a line, sub-topic 0

// The steps of each construction, by sub-topic.
constexpr int StepCounts[] = {3, 5, 4, 4, 2, 3, 7, 7, 8};

struct Fixture : korvane::test::TopicFixture<Geometry> {
    Geometry& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

void click(Geometry& window) {
    korvane::test::clickButton(window.Trigger[0]);
}

// Enters an angle; with `message` given, the window's "Input range limited." box with that
// text is expected and answered, otherwise no box may show.
bool enterAngle(Geometry& window, const QString& entry, const QString& message) {
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and ") + message);
    const bool entered = vb::test::enterValue(window, 0, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// Where the printed text `text` stands on the picture (far off it when it is not printed).
QPointF textAt(const vb::PictureBox& picture, const QString& text) {
    for (const vb::TextShape& shape : picture.drawList().texts()) {
        if (shape.text == text)
            return shape.topLeft;
    }
    return {-1000, -1000};
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void constructionsThroughTheContents_data();
    void constructionsThroughTheContents();
    void stepsAddUpAndWrap_data();
    void stepsAddUpAndWrap();
    void anglesAreHeldToTheirRange_data();
    void anglesAreHeldToTheirRange();
    void aFractionOfADegreeIsRefused_data();
    void aFractionOfADegreeIsRefused();
    void redrawsKeepTheStep();
    void setUpShowsTheWholeConstructionAgain();
    void constructedPointsLieWhereTheyShould();
    void negativeAngleDrawsTheMirrorImage();
    void smallestAngleKeepsItsArcs();
    void linesKeepOffThePointNames_data();
    void linesKeepOffThePointNames();
    void screenshots();
};

void TestGeometry::linesKeepOffThePointNames_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("angle"); // entered when given

    // The bisector ran through the angle sign, the arms drawn on from A and B through their
    // names; a rhombus's diagonal through its sign, its sides through B and D.
    QTest::newRow("bisecting 50°") << 3 << QString();
    QTest::newRow("bisecting 10°") << 3 << "10";
    QTest::newRow("bisecting 90°") << 3 << "90";
    QTest::newRow("rhombus of 50°") << 4 << QString();
    QTest::newRow("rhombus of 10°") << 4 << "10";
    QTest::newRow("rhombus of -90°") << 4 << "-90";
    // Mirrored, the chord to R ran through its name.
    QTest::newRow("copying -90°") << 6 << "-90";
}

// No line of a construction runs through the names of its points or its angle sign.
void TestGeometry::linesKeepOffThePointNames() {
    QFETCH(int, subTopic);
    QFETCH(QString, angle);
    Fixture fixture;
    Geometry& window = fixture.open(subTopic);
    if (!angle.isEmpty())
        QVERIFY(enterAngle(window, angle, QString()));
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                            QStringLiteral("R"), QStringLiteral("ø")};
    QStringList crossings;
    for (const QString& crossing : korvane::test::linesThroughTexts(*window.Picture1, names)) {
        if (names.contains(crossing.section(QStringLiteral(": "), 0, 0)))
            crossings.append(crossing);
    }
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestGeometry::constructionsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("takesAngle");
    QTest::addColumn<QStringList>("picture");

    QTest::newRow("bisect a line")
        << 0 << "GEOMETRY: Bisecting a Line at Right Angles" << false
        << QStringList{"Steps to bisect line A-B", "1. Draw the line to be bisected.",
                       "3. Draw line J-K.", "J", "K"};
    QTest::newRow("perpendicular")
        << 1 << "GEOMETRY: Construct a Perpendicular Line" << false
        << QStringList{"Steps to construct Perpendicular.",
                       "5. From C to P, construct perpendicular.", "P", "C"};
    QTest::newRow("longer lengths")
        << 2 << "GEOMETRY: Dividing Longer Lengths or Distances" << false
        << QStringList{"1. Inside vertical.", "2. Sports Field Running Track.", "3. Subdividing.",
                       "Bisect distance A-B", "Further bisect C-D"};
    QTest::newRow("bisect an angle")
        << 3 << "GEOMETRY: Bisecting an Angle" << true
        << QStringList{"Steps to bisect an angle of 50°", "X 50°", "C 25°", "ø"};
    QTest::newRow("rhombus") << 4 << "GEOMETRY: Finding the Centre of Rhombus" << true
                             << QStringList{"Steps to find centre.", "2. Connect the diagonals.",
                                            "B", "C", "D"};
    QTest::newRow("circle") << 5 << "GEOMETRY: Finding the Centre of a Circle" << false
                            << QStringList{"3. Connect the corners to form diagonals.",
                                           "Bisecting angles method."};
    QTest::newRow("repeat an angle")
        << 6 << "GEOMETRY: Repeating an angle" << true
        << QStringList{"Steps to copy an angle of 50°",
                       "7. Draw line J,K to reproduce original angle.", "R", "K"};
    QTest::newRow("30 and 60") << 7 << "GEOMETRY: Draw Fixed Angles of 30° and 60°" << false
                               << QStringList{"Steps to construct 30° and 60° angles.", "60°",
                                              "30°", "R", "E"};
    QTest::newRow("90 and 45") << 8 << "GEOMETRY: Draw Fixed Angles of 90° and 45°" << false
                               << QStringList{"Steps to construct 45° and 90° angles.", "90°",
                                              "45°", "G", "C"};
}

void TestGeometry::constructionsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(bool, takesAngle);
    QFETCH(QStringList, picture);

    Fixture fixture;
    Geometry& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[Geometry::FormNumber], 7); // print, copy, notes
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 1."));
    QVERIFY(!window.Trigger[1].Visible());
    QVERIFY(!window.Trigger[2].Visible());
    QCOMPARE(window.SelectButton[0].Visible(), takesAngle);
    if (takesAngle) {
        QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Angle ø"));
        QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("50°"));
    }
    for (int i = 1; i < 4; ++i)
        QVERIFY(!window.SelectButton[i].Visible());
    verifyShows(*window.Picture1, picture);
    QVERIFY(window.Calcbox->drawList().isEmpty());
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());
    if (subTopic == 4)
        QCOMPARE(TopicNotes3,
                 QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."));
}

void TestGeometry::stepsAddUpAndWrap_data() {
    QTest::addColumn<int>("subTopic");
    for (int k = 0; k < 9; ++k)
        QTest::addRow("sub-topic %d", k) << k;
}

// Each click shows one more step than the last, with the caption naming the next; the click
// after the last step shows step 0 alone again, as the first click did.
void TestGeometry::stepsAddUpAndWrap() {
    QFETCH(int, subTopic);
    const int steps = StepCounts[subTopic];

    Fixture fixture;
    Geometry& window = fixture.open(subTopic);
    const int complete = window.Picture1->drawList().size();
    const QStringList completeTexts = printedTexts(*window.Picture1);

    int previous = 0;
    int stepZero = 0;
    for (int k = 0; k < steps; ++k) {
        click(window);
        QCOMPARE(int{window.ConstructionStep}, k);
        const QString next =
            k + 1 == steps ? QStringLiteral("Step 1.") : QStringLiteral("Step %1.").arg(k + 2);
        QCOMPARE(window.Trigger[0].Caption(), next);
        const int shapes = window.Picture1->drawList().size();
        QVERIFY2(shapes > previous, qPrintable(QStringLiteral("step %1").arg(k)));
        if (k == 0)
            stepZero = shapes;
        previous = shapes;
    }
    // The last step shows the complete construction.
    QCOMPARE(previous, complete);
    QCOMPARE(printedTexts(*window.Picture1), completeTexts);

    click(window);
    QCOMPARE(int{window.ConstructionStep}, 0);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 2."));
    QCOMPARE(window.Picture1->drawList().size(), stepZero);
}

void TestGeometry::anglesAreHeldToTheirRange_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // after "Your input value is out of range and "
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("heading"); // the bisection's heading, where checked

    QTest::newRow("below 10") << 3 << "5"
                              << "has been restricted to 10°"
                              << "10°"
                              << "Steps to bisect an angle of 10°";
    QTest::newRow("0 becomes 10") << 3 << "0"
                                  << "has been restricted to 10°"
                                  << "10°"
                                  << "Steps to bisect an angle of 10°";
    QTest::newRow("above 90") << 3 << "120"
                              << "has been restricted to 90°"
                              << "90°"
                              << "Steps to bisect an angle of 90°";
    QTest::newRow("negative kept") << 3 << "-45"
                                   << ""
                                   << "-45°"
                                   << "Steps to bisect an angle of -45°";
    QTest::newRow("small negative keeps its sign") << 3 << "-5"
                                                   << "has been restricted to -10°"
                                                   << "-10°"
                                                   << "Steps to bisect an angle of -10°";
    QTest::newRow("large negative keeps its sign") << 3 << "-95"
                                                   << "has been restricted to -90°"
                                                   << "-90°"
                                                   << "Steps to bisect an angle of -90°";
    QTest::newRow("rhombus above 90") << 4 << "100"
                                      << "has been restricted to 90°"
                                      << "90°"
                                      << "";
    QTest::newRow("copy below 10") << 6 << "9"
                                   << "has been restricted to 10°"
                                   << "10°"
                                   << "";
}

void TestGeometry::anglesAreHeldToTheirRange() {
    QFETCH(int, subTopic);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(QString, heading);

    Fixture fixture;
    Geometry& window = fixture.open(subTopic);
    QVERIFY(enterAngle(window, entry, message));
    QCOMPARE(window.InputLabel[0].Caption(), field);
    QCOMPARE(FormatAngle(window.ConstructionAngle), field);
    if (!heading.isEmpty())
        verifyShows(*window.Picture1, {heading});
}

void TestGeometry::aFractionOfADegreeIsRefused_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("half a degree above 59") << "59.5";
    QTest::newRow("half a degree above 60") << "60.5";
    QTest::newRow("a fraction that rounds to 0") << "0.4";
}

// The construction angle is held in whole degrees: a fraction is refused in words, never
// rounded unsaid (59.5° and 60.5° both to 60°), and the angle in force stays.
void TestGeometry::aFractionOfADegreeIsRefused() {
    QFETCH(QString, entry);
    Fixture fixture;
    Geometry& window = fixture.open(3);
    const QString field = window.InputLabel[0].Caption();
    const std::int16_t angle = window.ConstructionAngle;
    QVERIFY(korvane::test::enterRefusedFraction(window, 0, entry));
    QCOMPARE(window.InputLabel[0].Caption(), field);
    QCOMPARE(window.ConstructionAngle, angle);
    verifyShows(*window.Picture1, {QStringLiteral("Steps to bisect an angle of ") + field});
}

// A new angle, a resize and a redraw for the toolbar draw the step shown, never advance it.
void TestGeometry::redrawsKeepTheStep() {
    Fixture fixture;
    Geometry& window = fixture.open(3);
    click(window);
    click(window);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 3."));
    QVERIFY(enterAngle(window, "70", QString()));
    QCOMPARE(int{window.ConstructionStep}, 1);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 3."));
    verifyShows(*window.Picture1, {"Steps to bisect an angle of 70°", "X 70°", "A"});
    verifyAbsent(*window.Picture1, {"C 35°"});
    const QStringList texts = printedTexts(*window.Picture1);

    window.resize(window.width() + 30, window.height() + 20);
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(int{window.ConstructionStep}, 1);
    QCOMPARE(printedTexts(*window.Picture1), texts);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 3."));

    click(window);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 4."));
}

// Choosing a sub-topic again shows its whole construction on the angle of 50°.
void TestGeometry::setUpShowsTheWholeConstructionAgain() {
    Fixture fixture;
    Geometry& window = fixture.open(6);
    QVERIFY(enterAngle(window, "30", QString()));
    click(window);
    QCOMPARE(window.StepMode, True);
    fixture.open(4);
    QCOMPARE(window.StepMode, False);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("50°"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Step 1."));
    verifyShows(*window.Picture1, {"2. Connect the diagonals."});
}

// The compass work finds its points where the geometry puts them (labels sit at fixed offsets
// from the points they name; the picture's y is the drawing's y x 1.28).
void TestGeometry::constructedPointsLieWhereTheyShould() {
    Fixture fixture;
    {
        // R is straight above the middle of P-Q, a side's height above the base line.
        Geometry& window = fixture.open(7);
        const QPointF r = textAt(*window.Picture1, "R");
        QVERIFY2(std::abs(r.x() - 390) <= 1, qPrintable(QString::number(r.x())));
        const double ry = r.y() / 1.28 + 20;
        QVERIFY2(std::abs(ry - (275 - 129.9 / 1.28)) <= 1.5, qPrintable(QString::number(ry)));
    }
    {
        // G is straight above P; C is the corner of the square on P-A and P-B.
        Geometry& window = fixture.open(8);
        const QPointF g = textAt(*window.Picture1, "G");
        QVERIFY2(std::abs(g.x() - 180) <= 1, qPrintable(QString::number(g.x())));
        const double gy = g.y() / 1.28 + 20;
        QVERIFY2(std::abs(gy - (275 - 2 * 129.9 / 1.28)) <= 2, qPrintable(QString::number(gy)));
        const QPointF c = textAt(*window.Picture1, "C");
        QVERIFY(std::abs(c.x() - 370) <= 1 && std::abs(c.y() / 1.28 - 100) <= 1);
    }
    {
        // The copied angle: the dotted chord from Q runs 63 long at 115°.
        Geometry& window = fixture.open(6);
        bool found = false;
        for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
            const QPointF from(425, 270 * 1.28);
            if ((line.from - from).manhattanLength() > 1)
                continue;
            const QPointF run = line.to - line.from;
            const double length = std::hypot(run.x(), run.y());
            const double angle = std::atan2(-run.y(), run.x()) * 180 / std::numbers::pi;
            if (std::abs(length - 63) <= 1 && std::abs(angle - 115) <= 1)
                found = true;
        }
        QVERIFY(found);
    }
}

// A negative angle draws the mirror image of the figure on its magnitude: the copied angle
// opens below its base line, and no arc is handed a negative angle.
void TestGeometry::negativeAngleDrawsTheMirrorImage() {
    Fixture fixture;
    for (int subTopic : {3, 4, 6}) {
        Geometry& window = fixture.open(subTopic);
        QVERIFY(enterAngle(window, "-60", QString()));
        for (const vb::CircleShape& circle : window.Picture1->drawList().circles()) {
            if (circle.arc.has_value())
                QVERIFY2(circle.arc->start >= 0 && circle.arc->end >= 0,
                         qPrintable(QStringLiteral("sub-topic %1").arg(subTopic)));
        }
        // Every point and label stays on the picture.
        for (const vb::TextShape& text : window.Picture1->drawList().texts())
            QVERIFY2(text.topLeft.y() >= 0 && text.topLeft.y() + text.height <= 405,
                     qPrintable(text.text));
    }
    Geometry& window = fixture.open(6);
    QVERIFY(enterAngle(window, "-60", QString()));
    const QPointF k = textAt(*window.Picture1, "K");
    const QPointF j = textAt(*window.Picture1, "J");
    QVERIFY2(k.y() > j.y(), qPrintable(QStringLiteral("%1 %2").arg(k.y()).arg(j.y())));
    verifyShows(*window.Picture1, {"Steps to copy an angle of -60°"});
}

// At 10° the arcs about O and B start at 0°: they stay short arcs, not whole circles that run
// off the picture.
void TestGeometry::smallestAngleKeepsItsArcs() {
    Fixture fixture;
    Geometry& window = fixture.open(3);
    QVERIFY(enterAngle(window, "10", QString()));
    int fullCircles = 0;
    int arcs = 0;
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles()) {
        if (std::abs(circle.radius - 150) >= 1)
            continue;
        if (circle.arc.has_value())
            ++arcs;
        else
            ++fullCircles;
    }
    QCOMPARE(fullCircles, 0);
    QCOMPARE(arcs, 4);
}

void TestGeometry::screenshots() {
    Fixture fixture;
    for (int subTopic = 0; subTopic < 9; ++subTopic) {
        Geometry& window = fixture.open(subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("geometry_%1").arg(subTopic)));
        for (int k = 0; k < StepCounts[subTopic]; ++k) {
            click(window);
            QVERIFY(
                saveScreenshot(window, QStringLiteral("geometry_%1_step%2").arg(subTopic).arg(k)));
        }
    }
}

KORVANE_TEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
