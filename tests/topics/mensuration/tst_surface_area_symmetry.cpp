// The surface area and symmetry window opened through the contents and worked through the
// value-entry dialog: the cone's and sphere's values, pictures and worked lines, the cone's
// radius and slant height limiting each other, the defaults every set-up restores, the four
// fixed figures without a value panel, the wire frames' planes through the corners their lines
// reached, every text inside the picture, and screenshots of every sub-topic.
#include "common/framework/layout.h"
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "tests/topics/mensuration/line_checks.h"
#include "topics/mensuration/SurfaceAreaSymmetry.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FirstPosition = 299; // the cone, sub-topic 0
constexpr float DrawnYScale = 1.28f;

struct Fixture : korvane::test::TopicFixture<SurfaceAreaSymmetry> {
    SurfaceAreaSymmetry& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Enters a value the window raises to a limit it may equal, answering its "has been
// restricted to" box.
bool enterRaisedValue(vb::Form& window, int index, const QString& entry, const QString& raisedTo) {
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(
        QStringLiteral("Input range limited."), vb::vbOK,
        QStringLiteral("Your input value is out of range and has been restricted to ") + raisedTo);
    const bool entered = vb::test::enterValue(window, index, entry);
    vb::test::runPendingEvents();
    return entered && boxes.allAnswered();
}

// A line drawn between the two points of the drawing's frame (x shifted by the sub-topic's
// offset, y scaled), in either direction.
bool hasLine(const vb::PictureBox& picture, QPointF from, QPointF to, double xOffset) {
    const auto at = [&](QPointF point) {
        return QPointF(point.x() + xOffset, point.y() * DrawnYScale);
    };
    const auto near = [](QPointF a, QPointF b) {
        return std::fabs(a.x() - b.x()) < 0.01 && std::fabs(a.y() - b.y()) < 0.01;
    };
    const auto lines = picture.drawList().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const vb::LineShape& line) {
        return (near(line.from, at(from)) && near(line.to, at(to))) ||
               (near(line.from, at(to)) && near(line.to, at(from)));
    });
}

} // namespace

class TestSurfaceAreaSymmetry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void coneLengthsLimitEachOther_data();
    void coneLengthsLimitEachOther();
    void everySetUpRestoresTheDefaults();
    void noConeDrawsNoFigure();
    void netStaysClearOfTheTexts_data();
    void netStaysClearOfTheTexts();
    void pyramidPlanesMeetTheFrameCorners();
    void cubePlanesMeetTheFrameCorners();
    void sphereDiameterWidensWithTheText();
    void everyTextIsInsideThePicture_data();
    void everyTextIsInsideThePicture();
    void piIsWrittenOneWay_data();
    void piIsWrittenOneWay();
    void screenshots();
};

void TestSurfaceAreaSymmetry::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("notes");

    QTest::newRow("cone")
        << 0 << "Surface Area of a Cone" << QStringList{"1m", "75cm"}
        << QStringList{"Diameter = 75cm",
                       "Radius = 37.50cm",
                       "Slant height = 1m",
                       "Sector angle = 135°",
                       "Curved Surface Area = 1.18m²",
                       "Total Surface Area = 1.62m²"}
        << QStringList{"Sector angle ø =", "37.50", "100", "× 360 = 135°",
                       "Total Surface Area = 4417.8647 + 11780.972 = 16198.84cm² = 1.62m²"}
        << 3;
    QTest::newRow("sphere") << 1 << "Sphere Surface Area" << QStringList{"75cm"}
                            << QStringList{"Sphere diameter = 75cm", "Sphere radius = 37.50cm",
                                           "Surface Area = 1.77m²"}
                            << QStringList{"Surface Area = 4 × π × 37.50² = 17671.46cm² = 1.77m²"}
                            << 3;
    QTest::newRow("lines") << 2 << "Lines of Symmetry" << QStringList{}
                           << QStringList{"X", "Y'", "of the line of symmetry X - X."}
                           << QStringList{} << 2;
    QTest::newRow("planes") << 3 << "Planes of Symmetry" << QStringList{}
                            << QStringList{"A", "B", "is exactly the same as the other half."}
                            << QStringList{} << 2;
    QTest::newRow("pyramid") << 4 << "Pyramid" << QStringList{}
                             << QStringList{"A", "two objects with exactly the same shape."}
                             << QStringList{} << 2;
    QTest::newRow("cube") << 5 << "Cube" << QStringList{}
                          << QStringList{"B", "exactly the same size and shape as the other."}
                          << QStringList{} << 2;
}

void TestSurfaceAreaSymmetry::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, notes);

    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("SURFACE AREA and SYMMETRY: ") + heading);
    const bool takesValues = !fields.isEmpty();
    // Print, copy and notes everywhere; the calculations only where there are some.
    QCOMPARE(ToolbarMask[SurfaceAreaSymmetry::FormNumber], takesValues ? 15 : 7);
    QCOMPARE(window.Panel3D1->Visible(), takesValues);
    QCOMPARE(window.SSPanel1->Visible(), takesValues);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    if (takesValues) {
        verifyEditorButtons(window);
        QCOMPARE(window.SSPanel1->Caption(), window.Caption());
    } else {
        for (int k = 0; k < 3; ++k)
            QVERIFY(!window.Trigger[k].Visible());
    }
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calculations);
    QCOMPARE(window.Calcbox->drawList().isEmpty(), !takesValues);

    window.TheoryButton();
    const QString paragraphs[] = {TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(paragraphs[k].isEmpty(), k >= notes);
}

void TestSurfaceAreaSymmetry::coneLengthsLimitEachOther_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo"); // the "restricted to" message, if any
    QTest::addColumn<QString>("raisedTo");     // the "has been restricted to" message, if any
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("sectorAngle");

    // The diameter is at most twice the slant height of 1m.
    QTest::newRow("diameter above twice the slant") << 1 << "250"
                                                    << "2m"
                                                    << ""
                                                    << "2m"
                                                    << "360°";
    QTest::newRow("diameter twice the slant") << 1 << "200"
                                              << ""
                                              << ""
                                              << "2m"
                                              << "360°";
    QTest::newRow("no diameter") << 1 << "0"
                                 << ""
                                 << ""
                                 << "0cm"
                                 << "0°";
    // The slant height is at least the radius of 37.50cm.
    QTest::newRow("slant below the radius") << 0 << "20"
                                            << ""
                                            << "37.50cm"
                                            << "37.50cm"
                                            << "360°";
    QTest::newRow("no slant height") << 0 << "0"
                                     << ""
                                     << "37.50cm"
                                     << "37.50cm"
                                     << "360°";
    QTest::newRow("slant of the radius") << 0 << "37.5"
                                         << ""
                                         << ""
                                         << "37.50cm"
                                         << "360°";
    QTest::newRow("longer slant") << 0 << "150"
                                  << ""
                                  << ""
                                  << "1.50m"
                                  << "90°";
}

void TestSurfaceAreaSymmetry::coneLengthsLimitEachOther() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, raisedTo);
    QFETCH(QString, field);
    QFETCH(QString, sectorAngle);

    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(0);
    if (raisedTo.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    else
        QVERIFY(enterRaisedValue(window, index, entry, raisedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    // Either button opens the dialog for a length.
    QCOMPARE(InputType, QStringLiteral("Length."));
    verifyShows(*window.Picture1, {QStringLiteral("Sector angle = ") + sectorAngle});
}

// Every set-up gives back 75cm and 1m, the sphere's diameter included.
void TestSurfaceAreaSymmetry::everySetUpRestoresTheDefaults() {
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, "50", QString()));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, "80", QString()));
    verifyShows(*window.Picture1, {"Diameter = 50cm", "Slant height = 80cm"});
    fixture.open(1);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("75cm"));
    verifyShows(*window.Picture1, {"Sphere diameter = 75cm"});
    QVERIFY(korvane::test::enterLimitedValue(window, 0, "12.5", QString()));
    verifyShows(*window.Calcbox, {"Surface Area = 4 × π × 6.25² = 490.87cm²"});
    fixture.open(0);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("1m"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("75cm"));
}

// Neither a base nor a slant height: the texts show, the figure is left out, and the sector
// angle of nothing over nothing reads as undefined.
void TestSurfaceAreaSymmetry::noConeDrawsNoFigure() {
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(0);
    const auto circlesWithTheFigure = window.Picture1->drawList().circles().size();
    QVERIFY(korvane::test::enterLimitedValue(window, 1, "0", QString()));
    QVERIFY(korvane::test::enterLimitedValue(window, 0, "0", QString()));
    verifyShows(*window.Picture1, {"Sector angle = undefined", "Total Surface Area = 0cm²"});
    QVERIFY(window.Picture1->drawList().circles().empty());
    QVERIFY(circlesWithTheFigure >= 3); // the rim, the sector and its angle mark
    const QString all = printedLine(*window.Picture1) + printedLine(*window.Calcbox);
    QVERIFY2(!all.contains("nan") && !all.contains("inf"), qPrintable(all));
}

void TestSurfaceAreaSymmetry::netStaysClearOfTheTexts_data() {
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("sectorAngle");

    QTest::newRow("sliver") << "1"
                            << "1.80°";
    QTest::newRow("quarter") << "50"
                             << "90°";
    QTest::newRow("defaults") << "75"
                              << "135°";
    // 0.65 × 360 is whole, though in single precision it was not quite.
    QTest::newRow("past a half") << "130"
                                 << "234°";
    QTest::newRow("three quarters") << "150"
                                    << "270°";
    QTest::newRow("whole circle") << "200"
                                  << "360°";
}

// No circle or arc of the cone and its net runs through a text, whatever the sector's angle:
// a sector reaching round below its centre is raised and made smaller to keep off the results.
void TestSurfaceAreaSymmetry::netStaysClearOfTheTexts() {
    QFETCH(QString, diameter);
    QFETCH(QString, sectorAngle);

    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, diameter, QString()));
    verifyShows(*window.Picture1, {QStringLiteral("Sector angle = ") + sectorAngle});
    const vb::DrawList& drawn = window.Picture1->drawList();
    const auto circles = drawn.circles();
    QVERIFY(circles.size() >= 3);
    for (const vb::CircleShape& circle : circles) {
        double from = 0;
        double to = 2 * M_PI;
        if (circle.arc) {
            from = std::fabs(circle.arc->start);
            to = std::fabs(circle.arc->end);
            if (to < from)
                to += 2 * M_PI;
        }
        for (double angle = from; angle <= to; angle += M_PI / 360) {
            const QPointF point(circle.centre.x() + circle.radius * std::cos(angle),
                                circle.centre.y() -
                                    circle.radius * circle.aspect * std::sin(angle));
            for (const vb::TextShape& text : drawn.texts()) {
                const QRectF box(text.topLeft, QSizeF(text.width, text.height));
                QVERIFY2(!box.contains(point),
                         qPrintable(QStringLiteral("an arc of radius %1 through \"%2\"")
                                        .arg(circle.radius)
                                        .arg(text.text)));
            }
        }
    }
}

// Each pyramid's plane runs from the apex through base corners its frame's lines reached:
// front-left (apex + (-66, 75)), back-left (+33, -20 from it), 100 along for the right ones.
void TestSurfaceAreaSymmetry::pyramidPlanesMeetTheFrameCorners() {
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(4);
    const vb::PictureBox& picture = *window.Picture1;
    // 1: through the middles of the front and back edges.
    QVERIFY(hasLine(picture, {190, 80}, {174, 155}, 0));
    QVERIFY(hasLine(picture, {174, 155}, {207, 135}, 0));
    // 2: through the back-left and front-right corners.
    QVERIFY(hasLine(picture, {290, 165}, {257, 220}, 0));
    QVERIFY(hasLine(picture, {257, 220}, {324, 240}, 0));
    // 3: through the front-left and back-right corners.
    QVERIFY(hasLine(picture, {314, 145}, {447, 125}, 0));
    // 4: through the middles of the side edges; its front edge is the lowest, at y 285.
    QVERIFY(hasLine(picture, {401, 275}, {501, 275}, 0));
    QVERIFY(hasLine(picture, {384, 285}, {484, 285}, 0));
}

void TestSurfaceAreaSymmetry::cubePlanesMeetTheFrameCorners() {
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(5);
    const vb::PictureBox& picture = *window.Picture1;
    // The first cube's frame: top face from (140, 90), bottom face 75 lower.
    QVERIFY(hasLine(picture, {207, 110}, {107, 110}, 0));
    QVERIFY(hasLine(picture, {107, 110}, {107, 185}, 0));
    QVERIFY(hasLine(picture, {240, 165}, {207, 185}, 0));
    // Its diagonal plane, and the last cube's level one half-way up.
    QVERIFY(hasLine(picture, {140, 90}, {207, 110}, 0));
    QVERIFY(hasLine(picture, {525, 278}, {625, 278}, 0));
    QVERIFY(hasLine(picture, {592, 298}, {492, 298}, 0));
}

// With a larger font step the sphere's diameter arrow and its two lines move outwards.
void TestSurfaceAreaSymmetry::sphereDiameterWidensWithTheText() {
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(1);
    QVERIFY(hasLine(*window.Picture1, {325, 135}, {325, 41.25}, 75));
    QVERIFY(hasLine(*window.Picture1, {475, 135}, {475, 41.25}, 75));
    FontStep = 2;
    window.results();
    QVERIFY(hasLine(*window.Picture1, {321, 135}, {321, 41.25}, 75));
    QVERIFY(hasLine(*window.Picture1, {479, 135}, {479, 41.25}, 75));
    FontStep = 0;
}

void TestSurfaceAreaSymmetry::everyTextIsInsideThePicture_data() {
    QTest::addColumn<int>("subTopic");
    for (int k = 0; k < 6; ++k)
        QTest::addRow("sub-topic %d", k) << k;
}

// No text runs off the drawing space, at either font step (the explanations of the pyramid
// and the cube stand above the solids for this).
void TestSurfaceAreaSymmetry::everyTextIsInsideThePicture() {
    QFETCH(int, subTopic);
    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(subTopic);
    for (const float fontStep : {0.0f, 2.0f}) {
        FontStep = fontStep;
        CurrentForm = &window;
        LayoutTopicForm();
        window.results();
        const vb::PictureBox& picture = *window.Picture1;
        for (const vb::TextShape& text : picture.drawList().texts()) {
            const QRectF box(text.topLeft, QSizeF(text.width, text.height));
            QVERIFY2(box.top() >= 0 && box.left() >= 0 && box.bottom() <= picture.ScaleHeight() &&
                         box.right() <= picture.ScaleWidth(),
                     qPrintable(QStringLiteral("%1 at %2, %3 with font step %4")
                                    .arg(text.text)
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(fontStep)));
        }
    }
    FontStep = 0;
}

void TestSurfaceAreaSymmetry::piIsWrittenOneWay_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "field=value", in the order entered
    QTest::addColumn<QStringList>("forms");   // the ways the page writes π

    // The sign, in the worked lines, the formulas and the notes, and the one number the
    // equation editor's example gives it.
    const QStringList sign{QStringLiteral("π"), QStringLiteral("3.1415927")};
    QTest::newRow("cone") << 0 << QStringList{} << sign;
    QTest::newRow("cone, diameter 7 and slant 13") << 0 << QStringList{"1=7", "0=13"} << sign;
    QTest::newRow("sphere") << 1 << QStringList{} << sign;
    QTest::newRow("sphere, a diameter of 12.5") << 1 << QStringList{"0=12.5"} << sign;
    QTest::newRow("lines of symmetry") << 2 << QStringList{} << QStringList{};
    QTest::newRow("cube") << 5 << QStringList{} << QStringList{};
}

// A page writes π one way: the sign wherever it works with π in full (formulas, worked lines
// and notes alike), never the word "pi" beside it nor 3.142 in its example.
void TestSurfaceAreaSymmetry::piIsWrittenOneWay() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, forms);

    Fixture fixture;
    SurfaceAreaSymmetry& window = fixture.open(subTopic);
    for (const QString& entry : entries) {
        const QStringList fieldAndValue = entry.split(u'=');
        QVERIFY(korvane::test::enterLimitedValue(window, fieldAndValue[0].toInt(), fieldAndValue[1],
                                                 QString()));
    }
    window.TheoryButton();
    QStringList found = piForms(printedTexts(*window.Picture1) + printedTexts(*window.Calcbox) +
                                QStringList{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4});
    found.sort();
    forms.sort();
    QCOMPARE(found, forms);
}

void TestSurfaceAreaSymmetry::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 6; ++k) {
        SurfaceAreaSymmetry& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("surface_area_%1").arg(k)));
        // And with the texts one step larger, as scaling up draws them.
        FontStep = 2;
        CurrentForm = &window;
        LayoutTopicForm();
        window.results();
        QVERIFY(saveScreenshot(window, QStringLiteral("surface_area_%1_larger_text").arg(k)));
        FontStep = 0;
    }
}

KORVANE_TEST_MAIN(TestSurfaceAreaSymmetry)
#include "tst_surface_area_symmetry.moc"
