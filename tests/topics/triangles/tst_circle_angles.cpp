// The circle angles window opened through the contents: the lessons that take values with
// their defaults and range limits, the ordered start and end angles, and the random examples,
// which change on "Next Example" only and stay the same across a resize.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/mensuration/line_checks.h"
#include "topics/triangles/CircleAngles.h"
#include "topics/triangles/circle_angles_calculations.h"

#include <QLineF>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr int RadiusPosition = 451; // sub-topic 0; the twelve others follow

using CircleAnglesFixture = korvane::test::TopicFixture<CircleAngles>;

QString pictureLine(const CircleAngles& window) {
    return printedLine(*window.Picture1);
}

// The whole number printed after `prefix` on the picture, or -1.
int numberAfter(const CircleAngles& window, const QString& prefix) {
    const QRegularExpression pattern(QRegularExpression::escape(prefix) +
                                     QStringLiteral("\\s*(\\d+)°"));
    const QRegularExpressionMatch match = pattern.match(pictureLine(window));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The angle after `prefix`, with its decimals; -1 when none is shown.
double angleAfter(const CircleAngles& window, const QString& prefix) {
    const QRegularExpression pattern(QRegularExpression::escape(prefix) +
                                     QStringLiteral("\\s*(\\d+(?:\\.\\d+)?)°"));
    const QRegularExpressionMatch match = pattern.match(pictureLine(window));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

} // namespace

class TestCircleAngles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vb::resetRandomForTests(); }
    void lessonsWithValues_data();
    void lessonsWithValues();
    void anglesAreLimited_data();
    void anglesAreLimited();
    void startAndEndAreOrderedInTheDrawingOnly();
    void pointNamesStandClearOfTheScale_data();
    void pointNamesStandClearOfTheScale();
    void segmentAreaOfASeededExample();
    void sectorAreaSaysPi();
    void anExampleChangesOnNextExampleOnly();
    void sectorAnglesOverManyExamples();
    void sectorShowsTheFiguresItsAreaUses();
    void segmentLabelStandsClearOfItsEnds();
    void theEditorButtonKeepsTheFigure();
    void anAngleOfNoSizeHasNoMark();
    void anAngleFromZeroIsItsArc();
    void pointNamesStandOutsideTheDiscAndApart_data();
    void pointNamesStandOutsideTheDiscAndApart();
    void segmentNamesStandInTheirSegments();
    void segmentAreaWorksTheAreasAsShown();
    void sectorAndCircleShareAUnit();
    void aHugeAreaIsWorkedFromThePrintedPi();
    void exampleAnglesRoundToTheNearestDegree_data();
    void exampleAnglesRoundToTheNearestDegree();
    void piIsWrittenOneWay_data();
    void piIsWrittenOneWay();
    void screenshots();
};

void TestCircleAngles::lessonsWithValues_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("radius") << 0
                            << QStringList{QStringLiteral("Diameter = 2.64m"),
                                           QStringLiteral("Radius = 1.32m")}
                            // Worked in the diameter's centimetres, then shown in metres.
                            << QStringList{QStringLiteral("= 132cm = 1.32m")};
    QTest::newRow("area") << 1
                          << QStringList{QStringLiteral("Area = 9503.32cm²"),
                                         QStringLiteral("Diameter = 1.10m")}
                          << QStringList{QStringLiteral("Area = 3.141593 × 55 × 55"),
                                         QStringLiteral("= 9503.32cm²")};
    QTest::newRow("chord") << 2 << QStringList{QStringLiteral("Length of chord = 15.04cm")}
                           << QStringList{QStringLiteral("= 15.04cm")};
    QTest::newRow("semicircle") << 9
                                << QStringList{QStringLiteral("angle c = 42°"),
                                               QStringLiteral("angle b = 90°")}
                                << QStringList{QStringLiteral("angle 'a = 90 - 48 = 42°")};
    QTest::newRow("circumference") << 10
                                   << QStringList{QStringLiteral("angle ø = 117.5°"),
                                                  QStringLiteral("Circumference angle is obtuse.")}
                                   << QStringList{QStringLiteral("= 117.5°")};
    QTest::newRow("subtended") << 11
                               << QStringList{QStringLiteral("Subtended angle = 235°"),
                                              QStringLiteral("Subtended angle is reflex.")}
                               << QStringList{QStringLiteral("Subtended angle = 117.5 × 2 = 235°")};
    QTest::newRow("cyclic") << 12
                            << QStringList{QStringLiteral("Distance A to B 1.15m"),
                                           QStringLiteral("Distance B to C 1.12m"),
                                           QStringLiteral("Distance C to D 1.43m"),
                                           QStringLiteral("Distance D to A 1.82m")}
                            << QStringList{QStringLiteral("× 100 × 2 = 181.99cm = 1.82m")};
}

void TestCircleAngles::lessonsWithValues() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    QVERIFY(window.Caption().startsWith(QStringLiteral("CIRCLE ANGLES: ")));
    QCOMPARE(ToolbarMask[CircleAngles::FormNumber], 15);
    for (const QString& text : picture)
        QVERIFY2(printedTexts(*window.Picture1).contains(text), qPrintable(pictureLine(window)));
    for (const QString& text : calcs)
        QVERIFY2(printedLine(*window.Calcbox).contains(text),
                 qPrintable(printedLine(*window.Calcbox)));
    const bool editor = subTopic <= 2 || subTopic == 12;
    QCOMPARE(window.Trigger[0].Visible(), editor);
    if (editor)
        QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Equation Editor"));
}

void TestCircleAngles::anglesAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("shown");
    QTest::newRow("chord above 180") << 2 << QStringLiteral("250") << QStringLiteral("180°")
                                     << QStringLiteral("Length of chord = 50cm");
    QTest::newRow("chord at 60") << 2 << QStringLiteral("60") << QString()
                                 << QStringLiteral("Length of chord = 25cm");
    QTest::newRow("angle a above 89")
        << 9 << QStringLiteral("95") << QStringLiteral("89°") << QStringLiteral("angle c = 1°");
    QTest::newRow("isosceles") << 9 << QStringLiteral("45") << QString()
                               << QStringLiteral("angle c = 45°");
}

void TestCircleAngles::anglesAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, shown);
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, subTopic == 2 ? 1 : 0, entry, restrictedTo));
    QVERIFY2(printedTexts(*window.Picture1).contains(shown), qPrintable(pictureLine(window)));
}

void TestCircleAngles::startAndEndAreOrderedInTheDrawingOnly() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 10);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("300")));
    vb::test::runPendingEvents();
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY2(picture.contains(QStringLiteral("Start angle 285°")), qPrintable(pictureLine(window)));
    QVERIFY(picture.contains(QStringLiteral("End angle 300°")));
    QVERIFY(picture.contains(QStringLiteral("angle ø = 7.5°")));
    QVERIFY(picture.contains(QStringLiteral("Circumference angle is acute.")));
    QCOMPARE(window.values.StartAngle, 300.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("300°"));
    // Half of 180 at the vertex is named a right angle, not acute.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("180")));
    vb::test::runPendingEvents();
    QVERIFY2(printedTexts(*window.Picture1)
                 .contains(QStringLiteral("Circumference angle is a right angle.")),
             qPrintable(pictureLine(window)));
}

void TestCircleAngles::segmentAreaOfASeededExample() {
    CircleAnglesFixture fixture;
    // A radius of 120 units (12 whole centimetres), a start at 0 and an end just past 90.
    CircleAngles& window = fixture.openPosition(RadiusPosition + 7);
    vb::scriptRandomForTests({0.4f, 0.0f, 0.5883f});
    korvane::test::clickButton(window.Trigger[0]);
    const QStringList picture = printedTexts(*window.Picture1);
    QVERIFY2(picture.contains(QStringLiteral("Sector Area = 113.10cm²")),
             qPrintable(pictureLine(window)));
    QVERIFY(picture.contains(QStringLiteral("Triangle Area = 72cm²")));
    QVERIFY(picture.contains(QStringLiteral("Segment Area = 41.10cm²")));
    QVERIFY(picture.contains(QStringLiteral("Radius. 12cm.")));
}

// The circle's area is worked with π in full, and its line says π: 3.142 × r² is a little
// more (3.142 × 103.6433² is 3.38m², the page's 3.37m²).
void TestCircleAngles::sectorAreaSaysPi() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 8);
    vb::scriptRandomForTests({0.4f, 0.0f, 0.5883f});
    korvane::test::clickButton(window.Trigger[0]);
    const QString line = printedTexts(*window.Calcbox).join(u'|');
    QVERIFY2(line.startsWith(QStringLiteral("Total Circle Area = π × ")), qPrintable(line));
}

void TestCircleAngles::anExampleChangesOnNextExampleOnly() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 3);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Next Example"));
    vb::scriptRandomForTests({0.5f});
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY2(printedTexts(*window.Picture1).contains(QStringLiteral("Contact point. 180°")),
             qPrintable(pictureLine(window)));
    window.resize(window.width() + 40, window.height() + 20);
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Contact point. 180°")));
    vb::scriptRandomForTests({0.25f});
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY2(printedTexts(*window.Picture1).contains(QStringLiteral("Contact point. 90°")),
             qPrintable(pictureLine(window)));
}

void TestCircleAngles::sectorAnglesOverManyExamples() {
    CircleAnglesFixture fixture;
    vb::seedRandomForTests(36);
    for (int subTopic : {4, 6, 8}) {
        CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
        const QString minor = subTopic == 4   ? QStringLiteral("Minor arc angle")
                              : subTopic == 6 ? QStringLiteral("Minor segment angle")
                                              : QStringLiteral("Minor sector angle");
        const QString major = subTopic == 4   ? QStringLiteral("Major arc angle")
                              : subTopic == 6 ? QStringLiteral("Major segment angle")
                                              : QStringLiteral("Major sector angle");
        const int lowest = subTopic == 4 ? 0 : subTopic == 6 ? 40 : 10;
        const int highest = subTopic == 4 ? 179 : 160;
        for (int draw = 0; draw < 200; ++draw) {
            window.Trigger[0].Click();
            // The sector shows its angles with the figures its area is worked from.
            const double minorAngle = angleAfter(window, minor);
            const double majorAngle = angleAfter(window, major);
            QVERIFY2(minorAngle >= lowest && minorAngle <= highest,
                     qPrintable(pictureLine(window)));
            QVERIFY2(qAbs(minorAngle + majorAngle - 360) < 1e-3, qPrintable(pictureLine(window)));
        }
    }
}

// A narrow segment brings its ends' letters A and B close to the segment's label; over many
// examples the label must keep clear of both and stay on the picture.
void TestCircleAngles::segmentLabelStandsClearOfItsEnds() {
    CircleAnglesFixture fixture;
    vb::seedRandomForTests(23);
    CircleAngles& window = fixture.openPosition(RadiusPosition + 6);
    const vb::PictureBox& picture = *window.Picture1;
    for (int draw = 0; draw < 200; ++draw) {
        window.Trigger[0].Click();
        const QString shown = QStringLiteral("example %1: %2").arg(draw).arg(pictureLine(window));
        QVERIFY2(korvane::test::textInk(picture, QStringLiteral("Minor segment")).has_value(),
                 qPrintable(shown));
        QVERIFY2(!korvane::test::textsOverlap(picture, QStringLiteral("Minor segment"),
                                              QStringLiteral("A")),
                 qPrintable(shown));
        QVERIFY2(!korvane::test::textsOverlap(picture, QStringLiteral("Minor segment"),
                                              QStringLiteral("B")),
                 qPrintable(shown));
        QVERIFY2(
            !korvane::test::shapesOffThePicture(picture).contains(QStringLiteral("Minor segment")),
            qPrintable(shown));
    }
}

void TestCircleAngles::theEditorButtonKeepsTheFigure() {
    CircleAnglesFixture fixture;
    fixture.registry.add(QStringLiteral("EquationEditor"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("EquationEditor"), vb::Form::Kind::Child);
    });
    CircleAngles& window = fixture.openPosition(RadiusPosition);
    const float turn = window.example.turn;
    const QStringList before = printedTexts(*window.Picture1);
    korvane::test::clickButton(window.Trigger[0]);
    vb::Form* editor = fixture.registry.form(QStringLiteral("EquationEditor"));
    QVERIFY(editor != nullptr && editor->Visible());
    QCOMPARE(window.example.turn, turn);
    QCOMPARE(printedTexts(*window.Picture1), before);
    fixture.registry.unload(QStringLiteral("EquationEditor"));
}

void TestCircleAngles::piIsWrittenOneWay_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("forms"); // the ways the picture and the worked lines write π

    // The sign in the formulas, and the figures the worked lines use (the Single π, 3.141593)
    // wherever a line or the editor's example needs a number.
    const QStringList figures{QStringLiteral("π"), QStringLiteral("3.141593")};
    QTest::newRow("circle area") << 1 << figures;
    QTest::newRow("length of an arc") << 5 << figures;
    QTest::newRow("area of a segment") << 7 << figures;
    // Worked with π in full, the sign alone.
    QTest::newRow("sector area") << 8 << QStringList{QStringLiteral("π")};
    QTest::newRow("chord") << 2 << QStringList{};
}

// A page writes π one way: the sign in its formulas and worked lines, and the one number its
// lines are worked with, never the word "pi" beside them nor 3.142 in the editor's example.
// The notes say the sign too; the circle area's tells the constant's figures and its usual
// rounding, which is the lesson, not a value the page works with.
void TestCircleAngles::piIsWrittenOneWay() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, forms);

    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    if (subTopic == 8) {
        vb::scriptRandomForTests({0.4f, 0.0f, 0.533f});
        korvane::test::clickButton(window.Trigger[0]);
    }
    QStringList found = piForms(printedTexts(*window.Picture1) + printedTexts(*window.Calcbox));
    found.sort();
    forms.sort();
    QCOMPARE(found, forms);

    window.TheoryButton();
    for (const QString& note : {TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4})
        QVERIFY2(!note.contains(QRegularExpression(QStringLiteral("\\bpi\\b"))), qPrintable(note));
}

void TestCircleAngles::screenshots() {
    CircleAnglesFixture fixture;
    for (int k = 0; k < 13; ++k) {
        CircleAngles& window = fixture.openPosition(RadiusPosition + k);
        const QString name = QStringLiteral("circle_angles_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

void TestCircleAngles::pointNamesStandClearOfTheScale_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::newRow("circumference, start at 0") << 10 << 0 << "0"
                                               << "Start angle.";
    QTest::newRow("circumference, end at 360") << 10 << 1 << "360"
                                               << "End angle.";
    QTest::newRow("subtended, start at 0") << 11 << 0 << "0"
                                           << "Start angle.";
    QTest::newRow("subtended, end at 360") << 11 << 1 << "360"
                                           << "End angle.";
}

// A point at 0° lies beside the scale's "0°": its name goes below it, not over the label.
void TestCircleAngles::pointNamesStandClearOfTheScale() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, name);
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, field, entry));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(name));
    QVERIFY(!korvane::test::textsOverlap(*window.Picture1, name, QStringLiteral("0°")));
}

namespace {

// The circles of radius about `radius` (logical units) that the picture draws whole, without arc.
int wholeCircles(const vb::PictureBox& picture, double radius) {
    int count = 0;
    for (const vb::CircleShape& circle : picture.drawList().circles())
        if (!circle.arc && std::abs(circle.radius - radius) < 0.5)
            ++count;
    return count;
}

} // namespace

// A 0° angle at A has no mark: an arc from 1° round to 0° marked it with a red circle.
void TestCircleAngles::anAngleOfNoSizeHasNoMark() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 9);
    const auto redMarks = [&] {
        int count = 0;
        for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
            if (std::abs(circle.radius - 30) < 0.5 && circle.colour == vb::standardColour(12))
                ++count;
        return count;
    };
    QCOMPARE(redMarks(), 1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(redMarks(), 0);
    QCOMPARE(wholeCircles(*window.Picture1, 30), 0);
}

// The subtended angle from 0° to 285° is marked by its arc, not by the whole circle.
void TestCircleAngles::anAngleFromZeroIsItsArc() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 11);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(wholeCircles(*window.Picture1, 30), 0);
    bool marked = false;
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        if (circle.arc && std::abs(circle.radius - 30) < 0.5 && circle.arc->start == 0 &&
            std::abs(circle.arc->end - 285 * std::numbers::pi / 180) < 1e-4)
            marked = true;
    QVERIFY(marked);
}

void TestCircleAngles::pointNamesStandOutsideTheDiscAndApart_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<double>("radius");
    // The end at 180° put its name inside the disc, over the diameter.
    QTest::newRow("circumference, 0 and 180") << 10 << "0"
                                              << "180" << 115.0;
    QTest::newRow("circumference, defaults") << 10 << QString() << QString() << 115.0;
    // Two equal angles put the two names on one spot.
    QTest::newRow("subtended, both 100") << 11 << "100"
                                         << "100" << 100.0;
    QTest::newRow("subtended, 90 and 270") << 11 << "90"
                                           << "270" << 100.0;
    QTest::newRow("subtended, defaults") << 11 << QString() << QString() << 100.0;
}

void TestCircleAngles::pointNamesStandOutsideTheDiscAndApart() {
    QFETCH(int, subTopic);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(double, radius);
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    if (!start.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 0, start));
        QVERIFY(vb::test::enterValue(window, 1, end));
        vb::test::runPendingEvents();
    }
    const vb::PictureBox& picture = *window.Picture1;
    QVERIFY(!korvane::test::textsOverlap(picture, QStringLiteral("Start angle."),
                                         QStringLiteral("End angle.")));
    // The disc is the largest circle; each name's box keeps outside it.
    QPointF centre;
    double discRadius = 0;
    for (const vb::CircleShape& circle : picture.drawList().circles())
        if (circle.radius > discRadius) {
            discRadius = circle.radius;
            centre = circle.centre;
        }
    QCOMPARE(discRadius, radius);
    for (const vb::TextShape& text : picture.drawList().texts()) {
        if (text.text != QStringLiteral("Start angle.") &&
            text.text != QStringLiteral("End angle."))
            continue;
        const QRectF box(text.topLeft, QSizeF(text.width, text.height));
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                              std::clamp(centre.y(), box.top(), box.bottom()));
        const double distance = std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y());
        QVERIFY2(distance >= discRadius, qPrintable(text.text + " " + QString::number(distance)));
    }
}

// Each segment's name stands in its own segment (the minor one's just outside its arc where
// it is too thin), on the same side of the chord as the segment, over many examples.
void TestCircleAngles::segmentNamesStandInTheirSegments() {
    CircleAnglesFixture fixture;
    vb::seedRandomForTests(7);
    CircleAngles& window = fixture.openPosition(RadiusPosition + 6);
    const vb::PictureBox& picture = *window.Picture1;
    for (int draw = 0; draw < 60; ++draw) {
        window.Trigger[0].Click();
        // The chord: the white line two pixels wide; the circle's centre.
        QLineF chord;
        for (const vb::LineShape& line : picture.drawList().lines())
            if (line.widthPixels == 2 && line.colour == vb::standardColour(15))
                chord = QLineF(line.from, line.to);
        QPointF centre;
        for (const vb::CircleShape& circle : picture.drawList().circles())
            if (!circle.arc)
                centre = circle.centre;
        const auto side = [&](QPointF point) {
            const QPointF along = chord.p2() - chord.p1();
            const QPointF to = point - chord.p1();
            return along.x() * to.y() - along.y() * to.x() > 0;
        };
        const auto middleOf = [&](const QString& name) {
            for (const vb::TextShape& text : picture.drawList().texts())
                if (text.text == name)
                    return QPointF(text.topLeft.x() + text.width / 2,
                                   text.topLeft.y() + text.height / 2);
            return QPointF(-1, -1);
        };
        const QString shown = QStringLiteral("example %1: %2").arg(draw).arg(pictureLine(window));
        QVERIFY2(side(middleOf(QStringLiteral("Major segment"))) == side(centre),
                 qPrintable(shown));
        QVERIFY2(side(middleOf(QStringLiteral("Minor segment"))) != side(centre),
                 qPrintable(shown));
        const QStringList off = korvane::test::shapesOffThePicture(picture);
        QVERIFY2(off.isEmpty(), qPrintable(shown + " " + off.join(" | ")));
    }
}

// The segment's line subtracts the two areas with the two decimals their own lines show.
void TestCircleAngles::segmentAreaWorksTheAreasAsShown() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 7);
    vb::scriptRandomForTests({0.4f, 0.0f, 0.5883f});
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY2(printedLine(*window.Calcbox)
                 .contains(QStringLiteral("Segment Area = 113.10 - 72.00 = "
                                          "41.10cm²")),
             qPrintable(printedLine(*window.Calcbox)));
}

// The sector's area is given in the unit of the whole circle's.
// The area line prints pi as 3.141593: worked with the Single pi's further digits, a huge
// radius's area showed them in its eighth figure (314159274.10m²).
void TestCircleAngles::aHugeAreaIsWorkedFromThePrintedPi() {
    QCOMPARE(circleArea(1000000), 3.141593e12);
    QCOMPARE(FormatArea(circleArea(1000000)), QStringLiteral("314159300m²"));
    QCOMPARE(FormatArea(circleArea(55)), QStringLiteral("9503.32cm²"));
}

void TestCircleAngles::sectorAndCircleShareAUnit() {
    CircleAnglesFixture fixture;
    vb::seedRandomForTests(2);
    CircleAngles& window = fixture.openPosition(RadiusPosition + 8);
    for (int draw = 0; draw < 20; ++draw) {
        window.Trigger[0].Click();
        const QString line = pictureLine(window);
        const QRegularExpression areas(QStringLiteral("Total Circle Area = [0-9.]+(m²|cm²).*"
                                                      "Sector Area = [0-9.]+(m²|cm²)"));
        const QRegularExpressionMatch match = areas.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(2), match.captured(1));
        QVERIFY2(line.contains(QStringLiteral("Radius. ")), qPrintable(line));
    }
}

// A random example's angle is rarely whole: the minor angle is shown to the nearest degree
// (80.61 reads 81, not 80) and the major one as what is left of the turn.
void TestCircleAngles::exampleAnglesRoundToTheNearestDegree_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("minorName");
    QTest::addColumn<QString>("majorName");
    QTest::newRow("segment") << 6 << QStringLiteral("Minor segment angle")
                             << QStringLiteral("Major segment angle");
}

// The sector's radius and angles are drawn whole, so that the picture shows them in full and
// the area is worked from them (a radius of 104.2356cm and an angle of 81.07056° were shown
// with all their figures, or rounded to figures the area was not worked from).
void TestCircleAngles::sectorShowsTheFiguresItsAreaUses() {
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + 8);
    // Radius 0.4 × 50 + 100 = 120, start 0°, end 0.533 × 170 - 10 = 80.61°, drawn as 81°.
    vb::scriptRandomForTests({0.4f, 0.0f, 0.533f});
    korvane::test::clickButton(window.Trigger[0]);
    const QString picture = pictureLine(window);
    QVERIFY2(picture.contains(QStringLiteral("Radius. 120cm")), qPrintable(picture));
    QVERIFY2(picture.contains(QStringLiteral("Minor sector angle 81°")), qPrintable(picture));
    QVERIFY2(picture.contains(QStringLiteral("Major sector angle 279°")), qPrintable(picture));
    // π × 120² = 45238.93cm², and 81/360 of it 10178.76cm², each worked in cm² and then shown
    // in the total's unit as a step of its own.
    const QString worked = printedLine(*window.Calcbox);
    QVERIFY2(worked.contains(QStringLiteral("= 45238.93cm² = 4.52m²")), qPrintable(worked));
    QVERIFY2(worked.contains(QStringLiteral("= 10178.76cm² = 1.02m²")), qPrintable(worked));
    // The radius reads as the worked lines take it, and π is written one way on the page.
    const QRegularExpressionMatch radius =
        QRegularExpression(QStringLiteral("Radius\\. (\\d+(?:\\.\\d+)?)cm")).match(picture);
    QVERIFY2(radius.hasMatch(), qPrintable(picture));
    const QString calcs = printedTexts(*window.Calcbox).join(u'|');
    QVERIFY2(calcs.contains(radius.captured(1) + QStringLiteral("²")), qPrintable(calcs));
    QVERIFY2(!calcs.contains(QStringLiteral("3.14")), qPrintable(calcs));
}

void TestCircleAngles::exampleAnglesRoundToTheNearestDegree() {
    QFETCH(int, subTopic);
    QFETCH(QString, minorName);
    QFETCH(QString, majorName);
    CircleAnglesFixture fixture;
    CircleAngles& window = fixture.openPosition(RadiusPosition + subTopic);
    // Radius 120, start 0°, end 0.533 × 170 - 10 = 80.61°.
    vb::scriptRandomForTests({0.4f, 0.0f, 0.533f});
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(numberAfter(window, minorName), 81);
    QCOMPARE(numberAfter(window, majorName), 279);
}

KORVANE_TEST_MAIN(TestCircleAngles)
#include "tst_circle_angles.moc"
