// The area window opened through the contents and worked through the value-entry dialog:
// each figure's values, picture and worked lines, the angle limits of the three figures that
// take one, the annulus radii limiting each other, the defaults every set-up restores (the
// pyramid net's own height), and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/logical_scale.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "tests/topics/mensuration/line_checks.h"
#include "topics/mensuration/AreaOccupied.h"

#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FirstPosition = 292; // the parallelogram, sub-topic 0 of the area topic

struct Fixture : korvane::test::TopicFixture<AreaOccupied> {
    AreaOccupied& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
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

// The arcs that mark a figure's corners, in drawing order, in the picture's pixels.
struct CornerArc {
    QPointF corner;
    double radius = 0;
    double unit = 1; // pixels for each logical unit
};
QList<CornerArc> cornerArcs(const vb::PictureBox& picture) {
    QList<CornerArc> arcs;
    const QSizeF pixels = korvane::test::picturePixels(picture);
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* circle = std::get_if<vb::CircleShape>(&entry.shape);
        if (circle == nullptr || !circle->arc.has_value())
            continue;
        const vb::ScaleMapping mapping(entry.scale, QRectF(QPointF(), pixels));
        const double unit = std::abs(mapping.xFactor());
        arcs.append({mapping.toTarget(circle->centre), circle->radius * unit, unit});
    }
    return arcs;
}

// How far a point lies from the nearest point of a rectangle (0 inside it).
double distanceTo(const QRectF& box, const QPointF& point) {
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

class TestAreaOccupied : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void valuesAreHeldToTheirRanges_data();
    void valuesAreHeldToTheirRanges();
    void aWholeDegreeAngleRefusesAFraction_data();
    void aWholeDegreeAngleRefusesAFraction();
    void annulusRadiiLimitEachOther();
    void everySetUpRestoresTheDefaults();
    void pyramidNetNamesItsSlantHeightAlike();
    void zeroLengthsDrawNoFigure_data();
    void zeroLengthsDrawNoFigure();
    void figuresStayOnThePicture_data();
    void figuresStayOnThePicture();
    void figuresKeepClearOfTheTexts_data();
    void figuresKeepClearOfTheTexts();
    void aFlatTrapeziumKeepsItsNamesApart_data();
    void aFlatTrapeziumKeepsItsNamesApart();
    void aTrapeziumWithoutABaseLettersEachArc();
    void topNamesTheTopSide_data();
    void topNamesTheTopSide();
    void trapeziumLettersAndArcsFitTheirCorners_data();
    void trapeziumLettersAndArcsFitTheirCorners();
    void piIsWrittenOneWay_data();
    void piIsWrittenOneWay();
    void screenshots();
};

// The side triangles' height is the pyramid's slant height: the button, the labels, the
// formula and the example all call it so.
void TestAreaOccupied::pyramidNetNamesItsSlantHeightAlike() {
    Fixture fixture;
    AreaOccupied& window = fixture.open(5);
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("slant height"));
    int named = 0;
    for (const QString& text : printedTexts(*window.Picture1)) {
        if (!text.contains(QStringLiteral("height")))
            continue;
        QVERIFY2(text.contains(QStringLiteral("slant height")), qPrintable(text));
        ++named;
    }
    QCOMPARE(named, 3); // the value, the triangle's formula and the example
}

void TestAreaOccupied::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("parallelogram")
        << 0 << "AREA: Parallelogram Area" << QStringList{"28cm", "14cm", "60°"}
        << QStringList{"base = 28cm", "Area = 339.48cm²", "angle a = 60°", "angle b = 120°",
                       "= 12.12cm"}
        << QStringList{"height = Sin(60) × 14 = 12.12cm", "Area = 28 × 12.1244 = 339.48cm²"};
    QTest::newRow("trapezium") << 1 << "AREA: Trapezium Area"
                               << QStringList{"28cm", "19cm", "13cm", "60°"}
                               << QStringList{"Area = 389.50cm²", "angle a = 60°", "angle b = 120°",
                                              "angle c = 102°", "angle d = 78°"}
                               << QStringList{"Area = (28 + 13) × 0.5 × 19 = 389.50cm²"};
    QTest::newRow("triangle") << 2 << "AREA: Triangle Area" << QStringList{"28cm", "14cm", "60°"}
                              << QStringList{"height = 12.12cm", "Area = 169.74cm²",
                                             "angle ø = 60°"}
                              << QStringList{"height = Sin(60) × 14 = 12.12cm", "28 × 12.124",
                                             " = 169.74cm²"};
    QTest::newRow("annulus") << 3 << "AREA: Annulus Area" << QStringList{"33cm", "22cm"}
                             << QStringList{"Area within A = 3421.19cm²",
                                            "Annulus area = 1900.66cm²"}
                             << QStringList{"Annulus area = 3421.19 - 1520.53 = 1900.66cm²"};
    QTest::newRow("cylinder") << 4 << "AREA: Cylinder Surface Area" << QStringList{"10cm", "15cm"}
                              << QStringList{"End Area = 314.16cm²",
                                             "Total surface area = 1570.80cm²"}
                              << QStringList{
                                     "Total surface area = 942.48 + (314.16 × 2) = 1570.80cm²"};
    QTest::newRow("pyramid net") << 5 << "AREA: Pyramid Net and Surface Area"
                                 << QStringList{"28cm", "43cm"}
                                 << QStringList{"slant height = 43cm", "Surface area = 3192cm²"}
                                 << QStringList{"Surface area = 784 + (602 × 4) = 3192cm²"};
}

void TestAreaOccupied::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[AreaOccupied::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyEditorButtons(window);
    verifyShows(*window.Picture1, picture);
    verifyLineHas(*window.Calcbox, calculations);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

void TestAreaOccupied::valuesAreHeldToTheirRanges_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo"); // the "restricted to" message, if any
    QTest::addColumn<QString>("raisedTo");     // the "has been restricted to" message, if any
    QTest::addColumn<QString>("field");

    QTest::newRow("parallelogram above 90") << 0 << 2 << "95"
                                            << "90°"
                                            << ""
                                            << "90°";
    // Past a whole turn: one message, naming the limit the field ends on, not 360° first.
    QTest::newRow("parallelogram past a turn") << 0 << 2 << "40000"
                                               << "90°"
                                               << ""
                                               << "90°";
    QTest::newRow("trapezium past a turn") << 1 << 3 << "40000"
                                           << "170°"
                                           << ""
                                           << "170°";
    QTest::newRow("parallelogram below 30") << 0 << 2 << "20"
                                            << ""
                                            << "30°"
                                            << "30°";
    QTest::newRow("trapezium below 30") << 1 << 3 << "20"
                                        << ""
                                        << "30°"
                                        << "30°";
    QTest::newRow("trapezium above 170") << 1 << 3 << "175"
                                         << "170°"
                                         << ""
                                         << "170°";
    QTest::newRow("trapezium leaning back") << 1 << 3 << "120"
                                            << ""
                                            << ""
                                            << "120°";
    QTest::newRow("triangle above 90") << 2 << 2 << "120"
                                       << "90°"
                                       << ""
                                       << "90°";
    QTest::newRow("triangle flat") << 2 << 2 << "0"
                                   << ""
                                   << ""
                                   << "0°";
    // A pyramid's side triangle reaches its apex only with a slant height of at least half the
    // base side (28cm, slant height 43cm at the start).
    QTest::newRow("pyramid slant height below half the base") << 5 << 1 << "5"
                                                              << ""
                                                              << "14cm"
                                                              << "14cm";
    QTest::newRow("pyramid slant height of half the base") << 5 << 1 << "14"
                                                           << ""
                                                           << ""
                                                           << "14cm";
    QTest::newRow("pyramid base beyond twice the slant height") << 5 << 0 << "100"
                                                                << "86cm"
                                                                << ""
                                                                << "86cm";
}

void TestAreaOccupied::valuesAreHeldToTheirRanges() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, raisedTo);
    QFETCH(QString, field);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    if (raisedTo.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    else
        QVERIFY(enterRaisedValue(window, index, entry, raisedTo));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyLineHas(*window.Picture1, {QStringLiteral(" = ") + field});
}

void TestAreaOccupied::aWholeDegreeAngleRefusesAFraction_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::newRow("parallelogram, half a degree above 59") << 0 << 2 << "59.5"
                                                           << "60°";
    QTest::newRow("parallelogram, half a degree above 60") << 0 << 2 << "60.5"
                                                           << "60°";
    QTest::newRow("trapezium, a fraction") << 1 << 3 << "45.25"
                                           << "60°";
    QTest::newRow("triangle, a fraction that rounds to 0") << 2 << 2 << "0.4"
                                                           << "60°";
}

// The angles are held in whole degrees: a fraction is refused in words, never rounded unsaid
// to another angle (59.5° and 60.5° both to 60°, 0.4° to a flat figure), and the angle in force
// stays in its field and on the picture.
void TestAreaOccupied::aWholeDegreeAngleRefusesAFraction() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterRefusedFraction(window, index, entry));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyLineHas(*window.Picture1, {QStringLiteral(" = ") + field});
}

void TestAreaOccupied::annulusRadiiLimitEachOther() {
    Fixture fixture;
    AreaOccupied& window = fixture.open(3);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, "40", "33cm"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("33cm"));
    // Equal radii: no ring.
    verifyShows(*window.Picture1, {"Annulus area = 0cm²"});
    window.Proc_1();
    QVERIFY(enterRaisedValue(window, 0, "10", "22cm"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("22cm"));
}

// Every set-up gives back the nine defaults; the pyramid net alone starts from a height of
// 43cm, and the triangle's height does not carry over.
void TestAreaOccupied::everySetUpRestoresTheDefaults() {
    Fixture fixture;
    AreaOccupied& window = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, "50", QString()));
    verifyShows(*window.Picture1, {"base = 50cm"});
    fixture.open(2);
    verifyShows(*window.Picture1, {"base = 28cm"});
    fixture.open(5);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("43cm"));
    fixture.open(1);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("19cm"));
}

void TestAreaOccupied::zeroLengthsDrawNoFigure_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("area");

    QTest::addColumn<QStringList>("marks"); // the figure's names, left out with no figure

    const QStringList corners{"a", "b", "c", "d", "height", "base"};
    QTest::newRow("parallelogram") << 0 << QStringList{"0", "0"} << "Area = 0cm²" << corners;
    QTest::newRow("parallelogram without a base")
        << 0 << QStringList{"0"} << "Area = 0cm²" << corners;
    QTest::newRow("trapezium") << 1 << QStringList{"0", "0", "0"} << "Area = 0cm²"
                               << (corners + QStringList{"top"});
    // Entered by index: only the height is 0 (base 28, top 13 stay).
    QTest::newRow("trapezium without a height")
        << 1 << QStringList{"", "0"} << "Area = 0cm²" << (corners + QStringList{"top"});
    QTest::newRow("triangle") << 2 << QStringList{"0"} << "Area = 0cm²"
                              << QStringList{"side 1.", "ø", "base", "height"};
    QTest::newRow("annulus") << 3 << QStringList{"", "0"} << "Annulus area = 3421.19cm²"
                             << QStringList{"B"};
    QTest::newRow("cylinder") << 4 << QStringList{"0", "0"} << "Total surface area = 0cm²"
                              << QStringList{"radius", "circumference", "length"};
    QTest::newRow("pyramid net") << 5 << QStringList{"0", "0"} << "Surface area = 0cm²"
                                 << QStringList{"a", "b", "c", "d"};
}

void TestAreaOccupied::zeroLengthsDrawNoFigure() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QString, area);

    QFETCH(QStringList, marks);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(korvane::test::enterLimitedValue(window, i, entries[i], QString()));
    verifyShows(*window.Picture1, {area});
    const QString all = printedLine(*window.Picture1) + printedLine(*window.Calcbox);
    QVERIFY2(!all.contains("nan") && !all.contains("inf"), qPrintable(all));
    // A figure with nothing to show leaves its names out rather than piling them on one point.
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& mark : marks)
        QVERIFY2(!texts.contains(mark),
                 qPrintable(mark + QStringLiteral(" in ") + texts.join('|')));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join('|')));
}

void TestAreaOccupied::figuresStayOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");

    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    QTest::newRow("parallelogram without a base") << 0 << 0 << "0";
    QTest::newRow("parallelogram, a huge slant side") << 0 << 1 << huge;
    QTest::newRow("trapezium without a base") << 1 << 0 << "0";
    QTest::newRow("trapezium leaning far left") << 1 << 3 << "170";
    QTest::newRow("annulus, a huge outer radius") << 3 << 0 << huge;
    QTest::newRow("pyramid net without a base") << 5 << 0 << "0";
}

// Entries the window accepts keep every line, arc and label of the figure on the picture.
void TestAreaOccupied::figuresStayOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, field, entry, QString()));
    // The trapezium example's formula ends at the right edge in a picture of the fixture's
    // smaller size, where text is wider for the figure; it stands where it stood at any value.
    const QStringList off = korvane::test::shapesOffThePicture(
        *window.Picture1, {QStringLiteral("Area = (x + b) × 0.5 × y")});
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

void TestAreaOccupied::figuresKeepClearOfTheTexts_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // by field; empty ones are left as they are

    QTest::newRow("trapezium") << 1 << QStringList{};
    QTest::newRow("trapezium, tall and leaning back") << 1 << QStringList{"", "80", "", "30"};
    QTest::newRow("triangle") << 2 << QStringList{};
    QTest::newRow("triangle, a long side") << 2 << QStringList{"", "100"};
    // Corner letters once stood on the sides of a sharp or wide corner.
    QTest::newRow("parallelogram, the sharpest angle") << 0 << QStringList{"", "", "30"};
    QTest::newRow("trapezium, leaning far back") << 1 << QStringList{"", "", "", "170"};
    // The net's letters once stood on its height lines, and on the edges of a thin triangle.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    QTest::newRow("pyramid net") << 5 << QStringList{};
    QTest::newRow("pyramid net, a huge slant height") << 5 << QStringList{"", huge};
    // A thin cylinder's length arrow once ran through "circumference".
    QTest::newRow("cylinder, a huge length") << 4 << QStringList{"", huge};
    // A value with all its figures once ran into the next value of the trapezium's top row.
    const QString allFigures = QStringLiteral("123456789012345678901234567890");
    const QString tinyAllFigures = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("trapezium, a full-figure base") << 1 << QStringList{allFigures};
    QTest::newRow("trapezium, a full-figure height") << 1 << QStringList{"", allFigures};
    QTest::newRow("trapezium, a tiny full-figure height") << 1 << QStringList{"", tinyAllFigures};
    QTest::newRow("trapezium, every value full-figure")
        << 1 << QStringList{allFigures, allFigures, allFigures};
}

// A figure keeps its scale until it would reach a text around it, then shrinks to the free
// area: no line of it runs through a text and no label lands on another.
void TestAreaOccupied::figuresKeepClearOfTheTexts() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(korvane::test::enterLimitedValue(window, i, entries[i], QString()));
    const QStringList crossings = korvane::test::linesThroughGlyphRows(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    const QStringList overlaps = korvane::test::textsOverEachOther(*window.Picture1);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
}

void TestAreaOccupied::aFlatTrapeziumKeepsItsNamesApart_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");

    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    QTest::newRow("a huge top") << 2 << huge;
    QTest::newRow("a top a thousand times the base") << 2 << "28000";
    QTest::newRow("a huge base") << 0 << huge;
    QTest::newRow("no height") << 1 << "0";
    QTest::newRow("a huge height") << 1 << huge;
}

// A trapezium drawn almost flat (or almost a line, under a huge height) brings its corners
// together: the side names and the corner letters still stand apart.
void TestAreaOccupied::aFlatTrapeziumKeepsItsNamesApart() {
    QFETCH(int, field);
    QFETCH(QString, entry);

    Fixture fixture;
    AreaOccupied& window = fixture.open(1);
    QVERIFY(korvane::test::enterLimitedValue(window, field, entry, QString()));
    const QStringList faults = korvane::test::pictureLayoutFaults(
        *window.Picture1, {"top", "base", "height", "a", "b", "c", "d"});
    QStringList overlaps;
    for (const QString& fault : faults) {
        if (fault.contains(QStringLiteral(" over ")))
            overlaps << fault;
    }
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(" | ")));
}

// A base of no length makes a and d one corner: a's arc rises from the right (the base's
// direction), d's from the left, and each letter stands under its own arc.
void TestAreaOccupied::aTrapeziumWithoutABaseLettersEachArc() {
    Fixture fixture;
    AreaOccupied& window = fixture.open(1);
    QVERIFY(korvane::test::enterLimitedValue(window, 0, QStringLiteral("0"), QString()));
    const std::optional<QRectF> a = korvane::test::textInk(*window.Picture1, QStringLiteral("a"));
    const std::optional<QRectF> d = korvane::test::textInk(*window.Picture1, QStringLiteral("d"));
    QVERIFY(a.has_value() && d.has_value());
    QVERIFY2(d->right() < a->left(),
             qPrintable(QStringLiteral("a at %1, d at %2").arg(a->left()).arg(d->left())));
}

void TestAreaOccupied::topNamesTheTopSide_data() {
    QTest::addColumn<QStringList>("entries");

    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    QTest::newRow("the page's trapezium") << QStringList{};
    QTest::newRow("tall and leaning far over its base") << QStringList{"", "80", "", "30"};
    QTest::newRow("a top of a centimetre") << QStringList{"", "", "1"};
    QTest::newRow("a huge height") << QStringList{"", huge};
}

// "top" stands over the top side, between its corners b and c, however far the side leans
// away from the base.
void TestAreaOccupied::topNamesTheTopSide() {
    QFETCH(QStringList, entries);

    Fixture fixture;
    AreaOccupied& window = fixture.open(1);
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(korvane::test::enterLimitedValue(window, i, entries[i], QString()));
    const auto top = korvane::test::textInk(*window.Picture1, QStringLiteral("top"));
    const auto b = korvane::test::textInk(*window.Picture1, QStringLiteral("b"));
    const auto c = korvane::test::textInk(*window.Picture1, QStringLiteral("c"));
    QVERIFY(top && b && c);
    const QString where = QStringLiteral("top at %1, b at %2, c at %3")
                              .arg(top->center().x())
                              .arg(b->center().x())
                              .arg(c->center().x());
    QVERIFY2(b->center().x() <= top->center().x() && top->center().x() <= c->center().x(),
             qPrintable(where));
}

void TestAreaOccupied::trapeziumLettersAndArcsFitTheirCorners_data() {
    QTest::addColumn<QStringList>("entries"); // by field; empty ones are left as they are

    QTest::newRow("the page's trapezium") << QStringList{};
    // A sliver: the corners b and d are sharp, the figure a few units high.
    QTest::newRow("leaning far back") << QStringList{"", "", "", "170"};
    QTest::newRow("tall and leaning over its base") << QStringList{"", "80", "", "30"};
    QTest::newRow("a top of a centimetre") << QStringList{"", "", "1"};
}

// Each corner's letter stands at its corner, within its arc or just beyond it, and each arc
// fits the figure: it reaches no further along a side than half of it, so that the arcs at the
// two ends of a short side stay apart and none is larger than the figure.
void TestAreaOccupied::trapeziumLettersAndArcsFitTheirCorners() {
    QFETCH(QStringList, entries);

    Fixture fixture;
    AreaOccupied& window = fixture.open(1);
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(korvane::test::enterLimitedValue(window, i, entries[i], QString()));
    const QList<CornerArc> arcs = cornerArcs(*window.Picture1);
    QCOMPARE(arcs.size(), 4);
    const QStringList letters{"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        const CornerArc& arc = arcs[i];
        const std::optional<QRectF> ink = korvane::test::textInk(*window.Picture1, letters[i]);
        QVERIFY(ink.has_value());
        const double away = distanceTo(*ink, arc.corner);
        QVERIFY2(away <= arc.radius + 16 * arc.unit,
                 qPrintable(QStringLiteral("%1 stands %2 px from its corner, its arc %3 px")
                                .arg(letters[i])
                                .arg(away)
                                .arg(arc.radius)));
        for (const int next : {(i + 1) % 4, (i + 3) % 4}) {
            const QPointF side = arcs[next].corner - arc.corner;
            const double halfSide = std::hypot(side.x(), side.y()) / 2;
            QVERIFY2(arc.radius <= std::max(halfSide, 6 * arc.unit) + 1,
                     qPrintable(QStringLiteral("the arc at %1 of %2 px beside a side of %3 px")
                                    .arg(letters[i])
                                    .arg(arc.radius)
                                    .arg(2 * halfSide)));
        }
    }
}

void TestAreaOccupied::piIsWrittenOneWay_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // "field=value", in the order entered
    QTest::addColumn<QStringList>("forms");   // the ways the page writes π

    // The sign, in the worked lines and the formulas, and the one number the equation
    // editor's example gives it.
    const QStringList sign{QStringLiteral("π"), QStringLiteral("3.1415927")};
    QTest::newRow("parallelogram") << 0 << QStringList{} << QStringList{};
    QTest::newRow("trapezium") << 1 << QStringList{} << QStringList{};
    QTest::newRow("triangle") << 2 << QStringList{} << QStringList{};
    QTest::newRow("annulus") << 3 << QStringList{} << sign;
    QTest::newRow("annulus, radii 10 and 4") << 3 << QStringList{"1=4", "0=10"} << sign;
    QTest::newRow("annulus, a huge outer radius") << 3 << QStringList{"0=99999999999"} << sign;
    QTest::newRow("cylinder") << 4 << QStringList{} << sign;
    QTest::newRow("cylinder, a huge radius") << 4 << QStringList{"0=99999999999"} << sign;
    QTest::newRow("pyramid net") << 5 << QStringList{} << QStringList{};
}

// A page writes π one way: the sign wherever it works with π in full (formulas and worked
// lines alike), never the word "pi" beside it nor 3.142 in its example.
void TestAreaOccupied::piIsWrittenOneWay() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, forms);

    Fixture fixture;
    AreaOccupied& window = fixture.open(subTopic);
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

void TestAreaOccupied::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 6; ++k) {
        AreaOccupied& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("area_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestAreaOccupied)
#include "tst_area_occupied.moc"
