// The curves and angle conversion window opened through the contents and worked through the
// value-entry dialog: each sub-topic's fields, picture and calculation lines, the angle
// limits, conversions written into the other value, the defaults restored by the contents,
// the hatched disc, and screenshots.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/graphs/CurvesAngleConversion.h"

#include <QLineF>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int SinePosition = 530; // sub-topic 0; the other five follow

void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// The curves of a picture in the order drawn: each run of lines of one colour at least a cycle
// long (a curve leaves gaps for the labels it passes).
QList<QList<QLineF>> drawnCurves(const vb::PictureBox& picture) {
    QList<QList<QLineF>> curves;
    QList<QLineF> run;
    vb::ColourValue colour = 0;
    for (const vb::LineShape& line : picture.drawList().lines()) {
        if (line.colour != colour) {
            if (run.size() >= 80)
                curves << run;
            run.clear();
            colour = line.colour;
        }
        run << QLineF(line.from, line.to);
    }
    if (run.size() >= 80)
        curves << run;
    return curves;
}

// A curve's height at x, from its straight pieces; nothing where it does not reach x.
std::optional<double> heightAt(const QList<QLineF>& curve, double x) {
    for (const QLineF& piece : curve) {
        const QPointF a = piece.p1();
        const QPointF b = piece.p2();
        if (a.x() <= x && x <= b.x() && b.x() > a.x())
            return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

} // namespace

class TestCurvesAngleConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void anglesAreLimited_data();
    void anglesAreLimited();
    void readingsAtTheTurningPoints();
    void sineReadNearZeroStaysOnThePicture_data();
    void sineReadNearZeroStaysOnThePicture();
    void theContentsRestoresTheDefaults();
    void aRedrawChangesNothing();
    void screenshots();
    void theCurveKeepsItsSizeAtEveryAngle_data();
    void theCurveKeepsItsSizeAtEveryAngle();
    void amplitudesReadAsEntered_data();
    void amplitudesReadAsEntered();
    void theResultantIsTheSumOfTheCurves_data();
    void theResultantIsTheSumOfTheCurves();
    void theTangentIsBrokenAtItsAsymptotes();
};

void TestCurvesAngleConversion::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("sine") << 0 << "Sine Curve" << QStringList{"75cm", "45°"}
                          << QStringList{"Peak amplitude = 75cm", "angle ø = 45°",
                                         "Amplitude at 45° = 53.03cm"}
                          << QStringList{"= Sin(45) × 75", "= 0.7071 × 75", "= 53.03cm"};
    QTest::newRow("combining") << 1 << "Combining Sine Curves" << QStringList{"5cm", "10cm", "45°"}
                               << QStringList{"Resultant Amplitude = 13.99cm",
                                              "Resultant angle. = 14.64°"}
                               << QStringList{
                                      "Instantaneous Amplitude a = Sin(45) × 5 = 3.54",
                                      "Instantaneous Amplitude b = (Cos(45) × 5 ) + 10 = 13.54",
                                      "= 13.99cm", ") = 14.64°"};
    QTest::newRow("cosine") << 2 << "Cosine Curve" << QStringList{"75cm", "45°"}
                            << QStringList{"Amplitude at 45° = 53.03cm"}
                            << QStringList{"= Cos(45) × 75", "= 0.7071 × 75", "= 53.03cm"};
    QTest::newRow("tangent") << 3 << "Tangent Curve" << QStringList{"45°"}
                             << QStringList{"Y Scale = 10", "Amplitude at 45° = 10cm",
                                            "Angles from 0° to 80° are read; at 90° and 270°"}
                             << QStringList{"= Tan(45) × 10", "= 1 × 10", "= 10cm"};
    QTest::newRow("degrees") << 4 << "Degrees to Radians" << QStringList{"45°"}
                             << QStringList{"Degrees = 45°", "Radians = 0.79", "0 or 360°",
                                            "1 radian ≈ 57.3°", "2 × pi radians = 360°"}
                             << QStringList{"45", "57.3", "= 0.79"};
    QTest::newRow("radians") << 5 << "Radians to Degrees" << QStringList{"2.30"}
                             << QStringList{"Radians = 2.30", "Degrees = 131.79°",
                                            "1 radian ≈ 57.3°", "2 × pi radians = 360°"}
                             << QStringList{"Degrees = 2.30 × 57.3", "= 131.79°"};
}

void TestCurvesAngleConversion::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("CURVES AND ANGLE CONVERSION: ") + heading);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.SelectButton[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[CurvesAngleConversion::FormNumber], 15);
    QCOMPARE(XOffset, 0);
    QCOMPARE(YScale, 1.28f);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
    QCOMPARE(TopicNotes4.isEmpty(), subTopic != 1);
}

void TestCurvesAngleConversion::anglesAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("text");

    QTest::newRow("between the curves") << 1 << "100"
                                        << "90°"
                                        << "Angle between A and B = 90°";
    QTest::newRow("tangent") << 3 << "85"
                             << "80°"
                             << "Amplitude at 80° = 56.71cm";
    QTest::newRow("radians") << 5 << "7"
                             << "6.28"
                             << "Degrees = 359.84°";
    QTest::newRow("tangent inside") << 3 << "60"
                                    << ""
                                    << "angle ø = 60°";
}

void TestCurvesAngleConversion::anglesAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, text);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
    const int index = subTopic == 1 ? 2 : 0;
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    verifyTexts(printedTexts(*window.Picture1), {text});
}

void TestCurvesAngleConversion::readingsAtTheTurningPoints() {
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("270")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Amplitude at 270° = (-75)cm"});
    // A peak of 0: the curve is flat and nothing divides by it.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Amplitude at 270° = 0cm"});
    // Both curves of no amplitude: a resultant of 0, which has no angle (tan⁻¹ 0/0).
    CurvesAngleConversion& same = fixture.openPosition(SinePosition + 1);
    QVERIFY(vb::test::enterValue(same, 0, QStringLiteral("0")));
    QVERIFY(vb::test::enterValue(same, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*same.Picture1),
                {"Resultant Amplitude = 0cm", "Resultant angle. = undefined"});
    verifyTexts(printedTexts(*same.Calcbox), {") = undefined"});
    // With the defaults a is carried with the figure the resultant needs: 3.54 and 13.54 give
    // 14.00, not the 13.99 of the components.
    CurvesAngleConversion& combined = fixture.openPosition(SinePosition + 1);
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*combined.Calcbox), {"3.536² + 13.54²", ") = 14.64°"});
    // An angle typed with three decimals is worked and printed with them: 4.30 × 57.3 would
    // not be the 246.45° of 4.301 radians.
    CurvesAngleConversion& radians = fixture.openPosition(SinePosition + 5);
    QVERIFY(vb::test::enterValue(radians, 0, QStringLiteral("4.301")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*radians.Calcbox), {"Degrees = 4.301 × 57.3"});
}

void TestCurvesAngleConversion::theContentsRestoresTheDefaults() {
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + 4);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("90")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Radians = 1.57"});
    fixture.openPosition(SinePosition + 5);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("2.30"));
    verifyTexts(printedTexts(*window.Picture1), {"Degrees = 131.79°"});
}

void TestCurvesAngleConversion::aRedrawChangesNothing() {
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
        const QStringList picture = printedTexts(*window.Picture1);
        const QStringList calculations = printedTexts(*window.Calcbox);
        window.resize(window.width() + 40, window.height() + 30);
        vb::test::runPendingEvents();
        window.results();
        QCOMPARE(printedTexts(*window.Picture1), picture);
        QCOMPARE(printedTexts(*window.Calcbox), calculations);
    }
}

void TestCurvesAngleConversion::screenshots() {
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("curves_%1").arg(subTopic)));
    }
}

void TestCurvesAngleConversion::sineReadNearZeroStaysOnThePicture_data() {
    QTest::addColumn<QString>("angle");
    QTest::newRow("0°") << "0";
    QTest::newRow("5°") << "5";
    QTest::newRow("180°") << "180";
}

// Read where the sine is 0, the curve alone fills the drawing's span: it stays below the top
// of the picture.
void TestCurvesAngleConversion::sineReadNearZeroStaysOnThePicture() {
    QFETCH(QString, angle);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition);
    QVERIFY(vb::test::enterValue(window, 1, angle));
    vb::test::runPendingEvents();
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

void TestCurvesAngleConversion::theCurveKeepsItsSizeAtEveryAngle_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("sine") << 0;
    QTest::newRow("cosine") << 2;
}

// Read at 0°, 90° or 180° the curve is one size: only the reading moves along it.
void TestCurvesAngleConversion::theCurveKeepsItsSizeAtEveryAngle() {
    QFETCH(int, subTopic);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
    // The curve's reach above its axis: the highest end of its segments.
    const auto height = [&] {
        double top = 1e9;
        for (const vb::LineShape& line : window.Picture1->drawList().lines())
            if (line.from.x() > 100 && line.to.x() > line.from.x())
                top = std::min({top, line.from.y(), line.to.y()});
        return top;
    };
    QList<double> tops;
    for (const QString& angle :
         {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180")}) {
        QVERIFY(vb::test::enterValue(window, 1, angle));
        vb::test::runPendingEvents();
        tops.append(height());
    }
    QVERIFY2(tops[0] == tops[1] && tops[1] == tops[2],
             qPrintable(QStringLiteral("%1 %2 %3").arg(tops[0]).arg(tops[1]).arg(tops[2])));
}

// An amplitude of 99999999999 is held as the Single 99999997952: the calculation lines carry
// the number the learner typed, and add the component to it in full (+ 3.54).
void TestCurvesAngleConversion::amplitudesReadAsEntered_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("line");
    QTest::newRow("cosine's peak") << 2 << 0 << "= 0.70710678 × 100000000000";
    QTest::newRow("curve B") << 1 << 1
                             << "Instantaneous Amplitude b = (Cos(45) × 5 ) + 100000000000 = "
                                "100000000003.54";
}

void TestCurvesAngleConversion::amplitudesReadAsEntered() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, line);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + subTopic);
    QVERIFY(vb::test::enterValue(window, index, QStringLiteral("99999999999")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Calcbox), {line});
}

// The green resultant is curve A plus curve B at every angle: shifted from A by the angle
// between the curves less the resultant angle (which is measured from B), it leans to the
// greater curve, as the notes say.
void TestCurvesAngleConversion::theResultantIsTheSumOfTheCurves_data() {
    QTest::addColumn<QString>("angle");
    QTest::newRow("defaults") << QString();
    QTest::newRow("right angle") << QStringLiteral("90");
    QTest::newRow("no angle") << QStringLiteral("0");
}

void TestCurvesAngleConversion::theResultantIsTheSumOfTheCurves() {
    QFETCH(QString, angle);
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + 1);
    if (!angle.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 2, angle));
        vb::test::runPendingEvents();
    }
    const QList<QList<QLineF>> curves = drawnCurves(*window.Picture1);
    QCOMPARE(curves.size(), 3);
    // From curve A's start on the axis, in its units (two degrees each): where all three run.
    const QPointF origin = curves[0].first().p1();
    const double axis = origin.y();
    for (const double along : {60.0, 100.0, 150.0}) {
        const double x = origin.x() + along;
        const auto a = heightAt(curves[0], x);
        const auto b = heightAt(curves[1], x);
        const auto r = heightAt(curves[2], x);
        QVERIFY(a && b && r);
        const double sum = (*a - axis) + (*b - axis);
        QVERIFY2(
            qAbs((*r - axis) - sum) <= 2.5,
            qPrintable(
                QStringLiteral("x %1: resultant %2, A + B %3").arg(x).arg(*r - axis).arg(sum)));
    }
}

KORVANE_TEST_MAIN(TestCurvesAngleConversion)
#include "tst_curves_angle_conversion.moc"

// Tan has no value at 90° and 270°: its branches are not joined there by walls from the top of
// the axis to its foot. The steepest piece of the curve stays well short of the axis' height.
void TestCurvesAngleConversion::theTangentIsBrokenAtItsAsymptotes() {
    korvane::test::TopicFixture<CurvesAngleConversion> fixture;
    CurvesAngleConversion& window = fixture.openPosition(SinePosition + 3);
    double axisHeight = 0;
    double steepestPiece = 0;
    for (const vb::LineShape& line : window.Picture1->drawList().lines()) {
        const double across = line.to.x() - line.from.x();
        const double rise = std::abs(line.to.y() - line.from.y());
        if (across == 0)
            axisHeight = std::max(axisHeight, rise);
        else if (across > 0 && across < 5) // a curve piece: 4 degrees, 2 units across
            steepestPiece = std::max(steepestPiece, rise);
    }
    QVERIFY(axisHeight > 0);
    QVERIFY2(steepestPiece < axisHeight / 2,
             qPrintable(QStringLiteral("%1 of %2").arg(steepestPiece).arg(axisHeight)));
}
