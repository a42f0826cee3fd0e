// The triangle ratios window opened through the contents and worked through the value-entry
// dialog: each lesson's defaults, the ranges one side sets for another, the angle limits, the
// closed triangles at 90 degrees and with no adjacent side, the defaults restored by a new
// set-up, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/triangles/TriangleRatios.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// Tests reach a lesson by adding its sub-topic number to this position, so 408 + 7 = 415 opens the
// tangent properties.
constexpr int PythagorasPosition = 408; // sub-topic 0; the seven others follow

using TriangleRatiosFixture = korvane::test::TopicFixture<TriangleRatios>;

// Compares `text` with each printed text as a whole, so "hypotenuse" does not match an entry that
// reads "hypotenuse = 5cm". Tests that tell a side's name from its value depend on this; pass the
// complete text as it is printed.
bool pictureShows(const TriangleRatios& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// Searches for `text` anywhere in the calculation box's output joined into one string. A fragment
// such as "= 0.60" is therefore enough here, unlike in pictureShows().
bool calcsShow(const TriangleRatios& window, const QString& text) {
    return printedLine(*window.Calcbox).contains(text);
}

// Enters a value that the window holds to another value's range: the "Input range limited."
// box with `message` is expected and answered.
bool enterHeldValue(TriangleRatios& window, int index, const QString& entry,
                    const QString& message) {
    // The responder has to exist, with its expectation set, before the value is entered, because
    // the box may come up during the entry or while the pending events run.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    // The outcome is kept rather than returned at once, so that the pending events run even when
    // the entry fails.
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    // True needs both an accepted entry and the expected box having appeared. An entry taken
    // without a message counts as a failure.
    return entered && boxes.allAnswered();
}

} // namespace

// Every test builds a fixture of its own, so values entered in one test or data row do not carry
// over to the next. Within a lesson, entry 0 is the first value and entry 1 the second; which side
// or angle they stand for depends on the sub-topic.
class TestTriangleRatios : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a data slot with its test by name, the test's name plus "_data", and runs the
    // test once per row. Renaming one of the two without the other breaks the pair.
    void sideNamesStandApartOnFlatTriangles_data();
    void sideNamesStandApartOnFlatTriangles();
    void anUprightTriangleStaysOnThePicture();
    void theAngleSignStandsInsideItsAngle_data();
    void theAngleSignStandsInsideItsAngle();
    void eachLessonWithItsDefaults_data();
    void eachLessonWithItsDefaults();
    void aRoundedHypotenuseShowsItsFigures_data();
    void aRoundedHypotenuseShowsItsFigures();
    void sineSidesHoldEachOther();
    void sineWithTheOppositeAsHypotenuse();
    void noAdjacentSideStandsUpright();
    void anglesAreLimited_data();
    void anglesAreLimited();
    void ninetyDegreesClosesTheSineTriangle();
    void tangentRadiusChangesOnlyTheDistance();
    void aNewSetUpRestoresTheDefaults();
    void pythagorasStrokesKeepOffItsTexts_data();
    void pythagorasStrokesKeepOffItsTexts();
    void noSidesHaveNoNames();
    void tangentFigureKeepsOffItsTexts_data();
    void tangentFigureKeepsOffItsTexts();
    void tangentPropertiesDrawWholeAtNoAngle();
    void theEditorButtonDoesNotRedraw();
    void screenshots();
};

// The texts in `picture` must each equal a whole printed text, while those in `calcs` may be
// fragments. The first four lessons work from the 3, 4, 5 triangle, whose angle is asin(3/5) =
// acos(4/5) = atan(3/4) = 36.87°.
void TestTriangleRatios::eachLessonWithItsDefaults_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("Pythagoras") << 0 << QStringLiteral("Pythagorean Theorem")
                                << QStringList{QStringLiteral("hypotenuse = 5cm")}
                                << QStringList{QStringLiteral("a² = 5² - 4² = 9"),
                                               QStringLiteral("b² = 5² - 3² = 16"),
                                               QStringLiteral("c² = 3² + 4² = 25")};
    QTest::newRow("sine") << 1 << QStringLiteral("Sine")
                          << QStringList{QStringLiteral("angle ø = 36.87°")}
                          << QStringList{QStringLiteral("= 0.60"), QStringLiteral("= 36.87°")};
    QTest::newRow("cosine") << 2 << QStringLiteral("Cosine")
                            << QStringList{QStringLiteral("angle ø = 36.87°")}
                            << QStringList{QStringLiteral("= 0.80"), QStringLiteral("= 36.87°")};
    // The third angle is what remains of 180 degrees after the right angle and the ratio's angle:
    // 180 - 126.87 = 53.13.
    QTest::newRow("tangent") << 3 << QStringLiteral("Tangent")
                             << QStringList{QStringLiteral("angle ø = 36.87°")}
                             << QStringList{
                                    QStringLiteral("Third angle = 180 - (36.87 + 90) = 53.13")};
    // Here the angle is given and the side is worked out: sin 60° is 0.866, and 0.866 × 5 = 4.33.
    QTest::newRow("opposite by sine")
        << 4 << QStringLiteral("Find Length of Opposite Side using Sin")
        << QStringList{QStringLiteral("opposite = 4.33cm")}
        << QStringList{QStringLiteral("Sin (60) × 5cm = 4.33cm")};
    QTest::newRow("adjacent by cosine")
        << 5 << QStringLiteral("Find Length of Adjacent Side using Cos")
        << QStringList{QStringLiteral("adjacent = 2.50cm")}
        << QStringList{QStringLiteral("Cos (60) × 5cm = 2.50cm")};
    // This lesson starts from the adjacent side, not the hypotenuse: tan 60° is 1.732, and 1.732 ×
    // 4 = 6.93.
    QTest::newRow("opposite by tangent")
        << 6 << QStringLiteral("Find Length of Opposite side using Tan")
        << QStringList{QStringLiteral("opposite = 6.93cm")}
        << QStringList{QStringLiteral("Tan (60) × 4cm = 6.93cm")};
    // With a radius of 80cm and an angle of 60°, a is 90 - 60 = 30° and the distance is 80 / sin
    // 30° = 160cm, which is printed in metres as 1.60m.
    QTest::newRow("two tangents") << 7 << QStringLiteral("Tangent Properties")
                                  << QStringList{QStringLiteral("d = 1.60m"),
                                                 QStringLiteral("a = 30°")}
                                  << QStringList{QStringLiteral("= 1.60m")};
}

void TestTriangleRatios::eachLessonWithItsDefaults() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("TRIANGLE RATIOS: ") + caption);
    // The mask is read from the shared array under the window's own form number, so this checks
    // what opening the lesson leaves in the shared state and not a property of the window.
    QCOMPARE(ToolbarMask[TriangleRatios::FormNumber], 15);
    // Label 1 showing and label 2 hidden means that the lesson offers exactly two values to enter.
    // The triggers follow the same pattern, with the editor button alone on show.
    QVERIFY(window.InputLabel[1].Visible());
    QVERIFY(!window.InputLabel[2].Visible());
    QVERIFY(window.Trigger[0].Visible());
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
    QVERIFY(!window.Trigger[1].Visible());
    for (const QString& text : picture)
        QVERIFY2(pictureShows(window, text), qPrintable(printedTexts(*window.Picture1).join('|')));
    for (const QString& text : calcs)
        QVERIFY2(calcsShow(window, text), qPrintable(printedLine(*window.Calcbox)));
}

// `shown` must occur in the calculation and `absent` must not. The absent text is the same term
// with c rounded to two decimals, or, for 3, 4, 5, an exact c given needless decimals.
void TestTriangleRatios::aRoundedHypotenuseShowsItsFigures_data() {
    QTest::addColumn<QString>("opposite");
    QTest::addColumn<QString>("adjacent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("absent");
    // This is 1E-30 written out in decimals, as it is typed into the dialog. Its square is the
    // 1E-60 that the first two rows expect.
    const QString tiny = QStringLiteral("0.000000000000000000000000000001");
    // A side a billionth of the other leaves the hypotenuse at the other's length to the seven
    // figures it is held with: c² - b² would work out to 0 beside a side that is not, so that
    // line is given in letters.
    QTest::newRow("tiny opposite") << tiny << "4"
                                   << "a² = c² - b² = 1E-60 (c to seven figures cannot show it)"
                                   << "4.00² - 4²";
    QTest::newRow("tiny adjacent")
        << "3" << tiny << "b² = c² - a² = 1E-60 (c to seven figures cannot show it)"
        << "3.00² - 3²";
    // Where c's figures give the sides back it carries them; an exact hypotenuse stays as it is.
    QTest::newRow("three four five") << "3"
                                     << "4"
                                     << "5² - 4²"
                                     << "5.00";
    // c is 4.68337. Rounded to 4.68 it would give 4.68² - 4² = 5.90, which disagrees with 2.436² =
    // 5.93; with four decimals, 4.6834² - 4² does come to 5.93.
    QTest::newRow("three decimals") << "2.436"
                                    << "4"
                                    << "a² = 4.6834² - 4² = 5.93"
                                    << "4.68² - 4²";
}

void TestTriangleRatios::aRoundedHypotenuseShowsItsFigures() {
    QFETCH(QString, opposite);
    QFETCH(QString, adjacent);
    QFETCH(QString, shown);
    QFETCH(QString, absent);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition);
    QVERIFY(vb::test::enterValue(window, 0, opposite));
    vb::test::runPendingEvents();
    QVERIFY(vb::test::enterValue(window, 1, adjacent));
    vb::test::runPendingEvents();
    // The text is read once, after the second entry has been drawn, so both checks look at the
    // same calculation.
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(shown), qPrintable(calcs));
    QVERIFY2(!calcs.contains(absent), qPrintable(calcs));
}

// Starts from the defaults, opposite 3 and hypotenuse 5. The hypotenuse is the upper limit for the
// side, so an entry of 7 is changed to 5 and the user is told.
void TestTriangleRatios::sineSidesHoldEachOther() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 1);
    // An opposite longer than the hypotenuse is cut back to it.
    QVERIFY(enterHeldValue(window, 0, QStringLiteral("7"),
                           QStringLiteral("Your input value is out of range and has been "
                                          "restricted to 5cm")));
    // The restriction has to reach both the stored value and the label: a label still showing 7cm
    // would contradict the triangle drawn with 5.
    QCOMPARE(window.values.Opposite, 5.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("5cm"));
    // The cosine holds the adjacent the same way.
    fixture.openPosition(PythagorasPosition + 2);
    // The earlier reference is used again, which relies on the second opening setting up the same
    // window. Entry 0 now stands for the adjacent side, still against a hypotenuse of 5.
    QVERIFY(enterHeldValue(window, 0, QStringLiteral("6"),
                           QStringLiteral("Your input value is out of range and has been "
                                          "restricted to 5cm")));
    // With the adjacent as long as the hypotenuse the ratio is 5 / 5 = 1 and the angle acos(1) =
    // 0°. The space after "= 1 " in the check below keeps a text such as "= 1.00" from matching.
    QCOMPARE(window.values.Adjacent, 5.0f);
    QVERIFY(pictureShows(window, QStringLiteral("angle ø = 0°")));
    QVERIFY2(calcsShow(window, QStringLiteral("= 1 ")) &&
                 calcsShow(window, QStringLiteral("(1) = 0°")),
             qPrintable(printedLine(*window.Calcbox)));
}

// The reverse of the previous test: the opposite of 3 is the lower limit for the hypotenuse, so an
// entry of 2 becomes 3.
void TestTriangleRatios::sineWithTheOppositeAsHypotenuse() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 1);
    // A hypotenuse shorter than the opposite is raised to it, and the triangle closes.
    QVERIFY(enterHeldValue(
        window, 1, QStringLiteral("2"),
        QStringLiteral("Your input value is out of range and has been restricted to 3cm")));
    // With both sides at 3 the adjacent is √(3² - 3²) = 0 and the angle asin(1) = 90°. The name of
    // the vanished side must go from the picture while the hypotenuse keeps its own.
    QCOMPARE(window.values.Hypotenuse, 3.0f);
    QCOMPARE(window.values.Adjacent, 0.0f);
    QVERIFY(pictureShows(window, QStringLiteral("angle ø = 90°")));
    QVERIFY(pictureShows(window, QStringLiteral("hypotenuse")));
    QVERIFY(!pictureShows(window, QStringLiteral("side adjacent")));
    QVERIFY2(calcsShow(window, QStringLiteral("(1) = 90°")),
             qPrintable(printedLine(*window.Calcbox)));
}

void TestTriangleRatios::noAdjacentSideStandsUpright() {
    TriangleRatiosFixture fixture;
    // The tangent lesson takes the opposite as entry 0 and the adjacent as entry 1. An adjacent of
    // 0 would make opposite / adjacent a division by zero, so this case needs an angle of its own.
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 3);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // No earlier angle is kept: the upright triangle's angle is 90.
    QVERIFY2(pictureShows(window, QStringLiteral("angle ø = 90°")),
             qPrintable(printedTexts(*window.Picture1).join('|')));
    QVERIFY(calcsShow(window, QStringLiteral("Third angle = 180 - (90 + 90) = 0")));
    // With no sides at all there is no angle to print.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // Matches the angle's text only when a digit follows it, so the lesson may still print the
    // name without a value. The joined line is searched because any figure at all would be wrong
    // here.
    const QRegularExpression angleValue(QStringLiteral("angle ø = \\d"));
    QVERIFY(!printedLine(*window.Picture1).contains(angleValue));
    QVERIFY(!calcsShow(window, QStringLiteral("Third angle")));
}

// `restrictedTo` is the limit named in the message; the row that leaves it empty enters a value
// the lesson accepts. `angle` is compared for sub-topic 7 alone.
void TestTriangleRatios::anglesAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<float>("angle");
    QTest::newRow("sine above 90") << 4 << QStringLiteral("95") << QStringLiteral("90°") << 90.0f;
    QTest::newRow("cosine above 90")
        << 5 << QStringLiteral("120") << QStringLiteral("90°") << 90.0f;
    // tan 90° has no value: the tangent lesson stops a degree short.
    QTest::newRow("tangent at 90") << 6 << QStringLiteral("90") << QStringLiteral("89°") << 89.0f;
    QTest::newRow("tangents above 75")
        << 7 << QStringLiteral("80") << QStringLiteral("75°") << 75.0f;
    // The limit itself is a valid entry: 75 is taken as typed, without a message, where 80 is cut
    // back to it.
    QTest::newRow("tangents at 75") << 7 << QStringLiteral("75") << QString() << 75.0f;
}

void TestTriangleRatios::anglesAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(float, angle);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, entry, restrictedTo));
    // The stored angle is checked in the tangent properties only. For the other lessons the check
    // rests on the message and on the printed results.
    if (subTopic == 7)
        QCOMPARE(window.values.RatioAngle, angle);
    // A tangent or a division worked at the edge of its range would print as "inf" or "nan", so
    // the texts are searched for these after the largest angles.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("inf")));
    QVERIFY(!printedLine(*window.Calcbox).contains(QStringLiteral("nan")));
}

void TestTriangleRatios::ninetyDegreesClosesTheSineTriangle() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 4);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    vb::test::runPendingEvents();
    // At 90° the sine is 1, so the opposite equals the hypotenuse of 5 and nothing is left for the
    // adjacent.
    QCOMPARE(window.values.Opposite, 5.0f);
    // QCOMPARE's tolerance for floats is relative, so against 0 it allows no difference. A cosine
    // of 90° that left a rounding remainder, such as 5 × -4.4E-8, would fail here.
    QCOMPARE(window.values.Adjacent, 0.0f);
    QVERIFY(pictureShows(window, QStringLiteral("opposite = 5cm")));
    QVERIFY(!pictureShows(window, QStringLiteral("side adjacent")));
    QVERIFY2(calcsShow(window, QStringLiteral("Sin (90) × 5cm = 5cm")),
             qPrintable(printedLine(*window.Calcbox)));
    // An angle typed with three decimals is printed with them beside its sine.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1.001")));
    vb::test::runPendingEvents();
    // 1.001 must not be shortened to 1 or 1.00 in the worked line, or the sine beside it would
    // belong to a different angle from the one printed.
    QVERIFY2(calcsShow(window, QStringLiteral("Sin (1.001) = ")),
             qPrintable(printedLine(*window.Calcbox)));
    // Going back to 90 first makes the next entry a step from one closed triangle straight to the
    // other, so the adjacent side's name has to return after having been absent.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    vb::test::runPendingEvents();
    // At 0 degrees the opposite vanishes and the triangle is a single line.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(pictureShows(window, QStringLiteral("opposite = 0cm")));
    QVERIFY(pictureShows(window, QStringLiteral("side adjacent")));
}

// Entry 0 is the radius and entry 1 the angle. With a radius of 100cm and the default 60° the
// distance is 100 / cos 60° = 200cm, printed as 2m.
void TestTriangleRatios::tangentRadiusChangesOnlyTheDistance() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 7);
    // The number of lines is kept to compare after the redraw. An equal count shows that no stroke
    // was added, lost or left over from the earlier drawing; it does not compare their positions.
    const auto linesBefore = window.Picture1->drawList().lines().size();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    vb::test::runPendingEvents();
    QVERIFY(pictureShows(window, QStringLiteral("d = 2m")));
    QVERIFY(pictureShows(window, QStringLiteral("Radius = 1m")));
    QCOMPARE(window.Picture1->drawList().lines().size(), linesBefore);
    // At 0° the cosine is 1 and the distance falls to the radius itself, 100cm or 1m.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(pictureShows(window, QStringLiteral("d = 1m")));
}

// The rows with a 0 collapse the triangle to a line, upright or flat, which moves the squares on
// its sides to where the texts of an ordinary triangle leave room.
void TestTriangleRatios::pythagorasStrokesKeepOffItsTexts_data() {
    QTest::addColumn<QString>("opposite");
    QTest::addColumn<QString>("adjacent");
    // At 3, 4 and 5 the hypotenuse ran through its own name.
    QTest::newRow("3, 4, 5") << "3"
                             << "4";
    // Upright, the hypotenuse's square covered the values at the top left.
    QTest::newRow("no adjacent side") << "150"
                                      << "0";
    QTest::newRow("no opposite side") << "0"
                                      << "150";
    QTest::newRow("the example") << "1.25"
                                 << "2.6";
}

// No side of the triangle or of its squares runs through a side's name or value.
void TestTriangleRatios::pythagorasStrokesKeepOffItsTexts() {
    QFETCH(QString, opposite);
    QFETCH(QString, adjacent);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition);
    QVERIFY(vb::test::enterValue(window, 0, opposite));
    QVERIFY(vb::test::enterValue(window, 1, adjacent));
    vb::test::runPendingEvents();
    // The result lists the strokes that cross one of these texts, so an empty list is the pass and
    // a full one serves as the failure message.
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1, {QStringLiteral("opposite"), QStringLiteral("adjacent"),
                           QStringLiteral("hypotenuse"), QStringLiteral("square")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    // Keeping clear of the texts could be achieved by pushing the figure over the edge, so the
    // shapes must also lie within the picture.
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// With both sides 0 there is no triangle: its three names are not piled on one spot.
void TestTriangleRatios::noSidesHaveNoNames() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // The names and the values are separate texts, and the list compares whole entries.
    // "hypotenuse" must therefore be missing although "hypotenuse = 0cm" is still printed.
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& name :
         {QStringLiteral("opposite"), QStringLiteral("adjacent"), QStringLiteral("hypotenuse")})
        QVERIFY2(!texts.contains(name), qPrintable(name));
    QVERIFY(texts.contains(QStringLiteral("hypotenuse = 0cm")));
}

// An empty angle leaves the lesson at its defaults. The other rows cover the largest angle
// allowed, a narrow one and 0, where the two tangents fall together.
void TestTriangleRatios::tangentFigureKeepsOffItsTexts_data() {
    QTest::addColumn<QString>("angle");
    QTest::newRow("defaults") << QString();
    QTest::newRow("the largest angle") << "75";
    QTest::newRow("a small angle") << "20";
    QTest::newRow("no angle: one upright tangent") << "0";
}

// The tangents keep off the names of the angles at C, and the line down from C keeps off the
// values beside the figure.
void TestTriangleRatios::tangentFigureKeepsOffItsTexts() {
    QFETCH(QString, angle);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 7);
    if (!angle.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 1, angle));
        vb::test::runPendingEvents();
    }
    // "Radius = " and "d = " are given without their figures, because the distance printed changes
    // with the angle of the row.
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1, {QStringLiteral("+ a"), QStringLiteral("- a"),
                           QStringLiteral("Radius = "), QStringLiteral("d = ")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// At an angle of 0 the two tangents are one upright line through C, a = 90 and d is the
// radius: the figure, its notes and the calculation are drawn to the end.
void TestTriangleRatios::tangentPropertiesDrawWholeAtNoAngle() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 7);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // Checked before the texts: a failed comparison ends the test, so a drawing that broke off
    // reports its cause instead of the first text that is missing.
    QCOMPARE(window.drawingStoppedBy(), QString());
    for (const QString& text :
         {QStringLiteral("a = 90°"), QStringLiteral("+ a"), QStringLiteral("- a"),
          QStringLiteral("X"), QStringLiteral("C"), QStringLiteral("d"),
          QStringLiteral("line X to C will always be equal."),
          QStringLiteral("distance (d) = b / Sin(a / 57.3)")})
        QVERIFY2(pictureShows(window, text), qPrintable(text));
    // a is 90° here, so d = 80 / sin 90° = 80, printed in centimetres, where the default distance
    // of 160 is printed in metres.
    QVERIFY2(printedLine(*window.Calcbox).contains(QStringLiteral("= 80cm")),
             qPrintable(printedLine(*window.Calcbox)));
}

void TestTriangleRatios::aNewSetUpRestoresTheDefaults() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1.25")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2.6")));
    vb::test::runPendingEvents();
    // √(1.25² + 2.6²) = √8.3225 = 2.88. This confirms that the entries took effect, without which
    // the later check for the defaults would prove nothing.
    QVERIFY(pictureShows(window, QStringLiteral("hypotenuse = 2.88cm")));
    // The way back leads through another lesson, so the first one is set up afresh rather than
    // found already open.
    fixture.openPosition(PythagorasPosition + 7);
    fixture.openPosition(PythagorasPosition);
    // The check covers the values of other lessons too, the angle and the circle's radius, since
    // all of them are kept in the one `values` member. 36.869896 is atan(3/4) in degrees, in step
    // with the sides 3 and 4.
    QCOMPARE(window.values.Opposite, 3.0f);
    QCOMPARE(window.values.Adjacent, 4.0f);
    QCOMPARE(window.values.RatioAngle, 36.869896f);
    QCOMPARE(window.values.CircleRadius, 80.0f);
    QVERIFY(pictureShows(window, QStringLiteral("hypotenuse = 5cm")));
}

void TestTriangleRatios::theEditorButtonDoesNotRedraw() {
    TriangleRatiosFixture fixture;
    // A plain child form is registered under the editor's name, so pressing the button has
    // something to open without the test depending on the real editor.
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 1);
    QVERIFY(window.Trigger[0].Enabled());
    // An opposite of 4 differs from the default of 3, so a set-up run again by the button would
    // show up as a changed value and changed texts.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("4")));
    vb::test::runPendingEvents();
    const QStringList before = printedTexts(*window.Picture1);
    korvane::test::clickButton(window.Trigger[0]);
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(printedTexts(*window.Picture1), before);
    QCOMPARE(window.values.Opposite, 4.0f);
    // The theory text goes to the shared notes and not to the window, so it is read from there
    // after the call.
    window.TheoryButton();
    QCOMPARE(TopicNotes3, QStringLiteral("Sin, Cos and Tan are the three ratios which can be "
                                         "applied to a right angle triangle."));
    QVERIFY(TopicNotes4.startsWith(QStringLiteral("For a right angled triangle one angle")));
    fixture.registry.unload(QStringLiteral("EquationEditor"));
}

// The calculation box is saved as an image of its own beside the window's, giving
// triangle_ratios_0 to triangle_ratios_7 and the same names ending in _calcs.
void TestTriangleRatios::screenshots() {
    TriangleRatiosFixture fixture;
    for (int k = 0; k < 8; ++k) {
        TriangleRatios& window = fixture.openPosition(PythagorasPosition + k);
        const QString name = QStringLiteral("triangle_ratios_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// `field` is the entry set to 0 and `other` the name of the side that remains. The hypotenuse then
// lies along that side, so their two names compete for the same place.
void TestTriangleRatios::sideNamesStandApartOnFlatTriangles_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("other");
    QTest::newRow("no opposite side") << 0 << "adjacent";
    QTest::newRow("no adjacent side") << 1 << "opposite";
}

// A triangle with a side of 0 lies flat or stands upright: the hypotenuse's name stays off the
// other sides' names.
void TestTriangleRatios::sideNamesStandApartOnFlatTriangles() {
    QFETCH(int, field);
    QFETCH(QString, other);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition);
    QVERIFY(vb::test::enterValue(window, field, QStringLiteral("0")));
    vb::test::runPendingEvents();
    // The name must be present before the overlap is tested, because a name that was never printed
    // could not overlap anything and the next check would mean nothing.
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("hypotenuse")));
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, QStringLiteral("hypotenuse"), other));
}

// The rows pair wide and narrow angles: 3 over 5 gives 36.87°, 7 over 25 gives 16.26° and 5 over
// 25 gives 11.54°. For the cosine, 24 over 25 gives 16.26° and 20 over 25 gives 36.87°.
void TestTriangleRatios::theAngleSignStandsInsideItsAngle_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("side"); // opposite (sine) or adjacent (cosine)
    QTest::addColumn<QString>("hypotenuse");
    QTest::newRow("sine, the defaults") << 1 << "3"
                                        << "5";
    QTest::newRow("sine, 7 over 25") << 1 << "7"
                                     << "25";
    QTest::newRow("sine, 5 over 25") << 1 << "5"
                                     << "25";
    QTest::newRow("cosine, 24 over 25") << 2 << "24"
                                        << "25";
    QTest::newRow("cosine, 20 over 25") << 2 << "20"
                                        << "25";
}

// The sign ø stands inside the angle it names: right of the corner, above the adjacent side and
// below the hypotenuse, also where the angle is narrow.
void TestTriangleRatios::theAngleSignStandsInsideItsAngle() {
    QFETCH(int, subTopic);
    QFETCH(QString, side);
    QFETCH(QString, hypotenuse);
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + subTopic);
    // The hypotenuse goes in first. Against the default of 5, a side of 7 or 24 would be cut back
    // to 5 with a message box that this test does not answer.
    QVERIFY(vb::test::enterValue(window, 1, hypotenuse));
    QVERIFY(vb::test::enterValue(window, 0, side));
    vb::test::runPendingEvents();
    const vb::DrawList& drawing = window.Picture1->drawList();
    // The corner is the figure's leftmost point; the hypotenuse rises from it to the right.
    std::optional<QPointF> corner;
    // Both ends of every line are examined, since a stroke may be drawn in either direction. Of
    // several ends equally far left, the first one found is kept.
    for (const vb::LineShape& line : drawing.lines())
        for (const QPointF& end : {line.from, line.to})
            if (!corner || end.x() < corner->x())
                corner = end;
    QVERIFY(corner.has_value());
    std::optional<QPointF> hypotenuseEnd;
    // Of the lines that start or end at the corner, the one reaching highest is taken. Vertical
    // positions grow downwards, so "higher" is a smaller y, and the level adjacent side drops out
    // because its far end is no higher than the corner.
    for (const vb::LineShape& line : drawing.lines()) {
        const QPointF other = line.from == *corner ? line.to : line.from;
        if ((line.from == *corner || line.to == *corner) && other.y() < corner->y() &&
            (!hypotenuseEnd || other.y() < hypotenuseEnd->y()))
            hypotenuseEnd = other;
    }
    QVERIFY(hypotenuseEnd.has_value());
    // The sign's ink, in the picture's logical units as the lines are.
    const vb::PictureBox& picture = *window.Picture1;
    const std::optional<QRectF> ink = korvane::test::textInk(picture, QStringLiteral("ø"));
    QVERIFY(ink.has_value());
    // The ink is measured in pixels and the lines in logical units, so the ink is scaled by units
    // per pixel and shifted by the picture's origin. If 400 units spanned 800 pixels, ink 100
    // pixels from the left would stand 50 units from ScaleLeft.
    const QSizeF pixels = korvane::test::picturePixels(picture);
    const double across = picture.ScaleWidth() / pixels.width();
    const double down = picture.ScaleHeight() / pixels.height();
    const std::optional<QRectF> sign =
        QRectF(picture.ScaleLeft() + ink->left() * across, picture.ScaleTop() + ink->top() * down,
               ink->width() * across, ink->height() * down);
    // The slope is negative, as the hypotenuse climbs towards smaller y. With the corner at y =
    // 300, a slope of -0.75 and the sign 40 units to its right, the hypotenuse there is at 300 -
    // 30 = 270.
    const double rise = (hypotenuseEnd->y() - corner->y()) / (hypotenuseEnd->x() - corner->x());
    const double hypotenuseAtLeft = corner->y() + rise * (sign->left() - corner->x());
    const QString where = QStringLiteral("ø at %1,%2, corner at %3,%4")
                              .arg(sign->left())
                              .arg(sign->top())
                              .arg(corner->x())
                              .arg(corner->y());
    // Testing the sign's top left point is enough for the hypotenuse, because the line is nearest
    // to the sign there and rises away to the right. One unit of slack is allowed against both
    // sides, none against the corner.
    QVERIFY2(sign->left() > corner->x(), qPrintable(where));
    QVERIFY2(sign->bottom() <= corner->y() + 1, qPrintable(where));
    QVERIFY2(sign->top() >= hypotenuseAtLeft - 1, qPrintable(where));
}

// An adjacent side of almost nothing leaves the cosine's triangle upright, within the picture.
void TestTriangleRatios::anUprightTriangleStaysOnThePicture() {
    TriangleRatiosFixture fixture;
    TriangleRatios& window = fixture.openPosition(PythagorasPosition + 2);
    // Beside the hypotenuse of 5 the opposite is also practically 5, some 5000 times the adjacent.
    // A figure scaled to give the adjacent a visible width would run far beyond the picture.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0.001")));
    vb::test::runPendingEvents();
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// here, after the class definition, for the test slots to be found.
KORVANE_TEST_MAIN(TestTriangleRatios)
#include "tst_triangle_ratios.moc"
