// The volume window opened through the contents and worked through the value-entry dialog:
// each solid's values, picture and worked lines, the 99cm limit, negative and zero entries,
// the defaults a set-up restores, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/label.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/arithmetic/picture_checks.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/mensuration/line_checks.h"
#include "topics/mensuration/Volume.h"

#include <QTest>

namespace {

constexpr int FirstPosition = 306; // the cylinder, sub-topic 0 of the volume topic

struct Fixture : korvane::test::TopicFixture<Volume> {
    Volume& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

class TestVolume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void enteredLengths_data();
    void enteredLengths();
    void lengthsAreLimitedTo99cm();
    void aWideFlatConeStaysOnThePicture();
    void aFlatPyramidStaysOnThePicture();
    void namesStandClearOfTheLines_data();
    void namesStandClearOfTheLines();
    void choosingASubTopicRestoresTheDefaults();
    void piIsWrittenOneWay_data();
    void piIsWrittenOneWay();
    void screenshots();
};

void TestVolume::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("cylinder") << 0 << "VOLUME: Cylinder Volume" << QStringList{"2.50cm", "4cm"}
                              << QStringList{"radius = 2.50cm", "length = 4cm",
                                             "End area = 19.63cm²", "Volume = 78.54cm³"}
                              << QStringList{"End Area = π × 2.50² = 19.63cm²",
                                             "Volume = 19.635 × 4 = 78.54cm³"};
    QTest::newRow("prism") << 1 << "VOLUME: Triangular Prism Volume" << QStringList{"5cm", "4cm"}
                           << QStringList{"base = 5cm", "height = 5cm", "length = 4cm",
                                          "End Area = 12.50cm²", "Volume = 50cm³"}
                           << QStringList{"5 × 5", "= 12.50cm²", "Volume = 12.50 × 4 = 50cm³"};
    QTest::newRow("pyramid") << 2 << "VOLUME: Pyramid Volume" << QStringList{"5cm", "10cm"}
                             << QStringList{"base = 5cm", "vertical height = 10cm",
                                            "Volume 83.33cm³"}
                             << QStringList{"× 25 × 10 = 83.33cm³"};
    QTest::newRow("cone") << 3 << "VOLUME: Cone Volume" << QStringList{"2.50cm", "10cm"}
                          << QStringList{"base radius = 2.50cm", "base area = 19.63cm²",
                                         "Volume = 65.45cm³"}
                          << QStringList{"base area = π × 2.50² = 19.63cm²", "Volume = 19.635 ×",
                                         "= 65.45cm³"};
    QTest::newRow("sphere") << 4 << "VOLUME: Sphere Volume" << QStringList{"75cm"}
                            << QStringList{"sphere diameter = 75cm", "sphere radius = 37.50cm",
                                           "75cm"}
                            << QStringList{"× π × 37.50³ = "};
}

void TestVolume::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    Fixture fixture;
    Volume& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), caption);
    // Print, copy, notes and calculations; never a chart.
    QCOMPARE(ToolbarMask[Volume::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i) {
        QVERIFY(window.InputLabel[i].Visible());
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    for (int i = static_cast<int>(fields.size()); i < 4; ++i)
        QVERIFY(!window.InputLabel[i].Visible());
    verifyEditorButtons(window);
    verifyShows(*window.Picture1, picture);
    verifyLineHas(*window.Calcbox, calculations);
    // The redraw leaves the window's frame as every sub-topic expects it.
    QCOMPARE(YScale, 1.28f);
    QCOMPARE(XOffset, 0);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty());
}

void TestVolume::enteredLengths_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("picture");

    QTest::newRow("a radius entered") << 0 << 0 << "3"
                                      << "3cm" << QStringList{"radius = 3cm", "Volume = 113.10cm³"};
    QTest::newRow("prism of no length") << 1 << 1 << "0"
                                        << "0cm" << QStringList{"length = 0cm", "Volume = 0cm³"};
    QTest::newRow("sphere of no size")
        << 4 << 0 << "0"
        << "0cm" << QStringList{"sphere radius = 0cm", "Volume = 0cm³"};
    QTest::newRow("larger sphere, same drawing")
        << 4 << 0 << "25"
        << "25cm" << QStringList{"sphere radius = 12.50cm", "Volume = 8181.23cm³", "25cm"};
}

void TestVolume::enteredLengths() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, field);
    QFETCH(QStringList, picture);

    Fixture fixture;
    Volume& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, QString()));
    QCOMPARE(window.InputLabel[index].Caption(), field);
    verifyShows(*window.Picture1, picture);
}

// A length above 99cm is held to it, with the message, and the solid is worked out with 99.
void TestVolume::lengthsAreLimitedTo99cm() {
    Fixture fixture;
    Volume& window = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, "120", "99cm"));
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("99cm"));
    verifyShows(*window.Picture1, {"length = 99cm"});
    verifyLineHas(*window.Calcbox, {"Volume = 19.63495 × 99 = 1943.86cm³"});
}

// Every set-up restores the five defaults, also for the sub-topic that shares a length.
// The widest cone the entries allow keeps its height's label on the picture and its base clear
// of the formulas below it.
void TestVolume::aWideFlatConeStaysOnThePicture() {
    Fixture fixture;
    Volume& window = fixture.open(3);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("99")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1")));
    vb::test::runPendingEvents();
    const double width = window.Picture1->ScaleWidth();
    for (const vb::TextShape& text : window.Picture1->drawList().texts())
        QVERIFY2(text.topLeft.x() >= 0 && text.topLeft.x() + text.width <= width,
                 qPrintable(text.text));
    for (const vb::CircleShape& circle : window.Picture1->drawList().circles())
        QVERIFY(circle.centre.x() - circle.radius > 300); // clear of the formulas on the left
}

void TestVolume::namesStandClearOfTheLines_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // by field; empty ones are left as they are
    QTest::addColumn<QStringList>("names");

    // A thin cylinder's radius arrow once pointed back and its name stood on the length arrow.
    QTest::newRow("cylinder of no radius") << 0 << QStringList{"0"} << QStringList{"radius"};
    // A short base's arrow crossed "base"; a low pyramid's back edge crossed its height's name.
    QTest::newRow("pyramid of no base") << 2 << QStringList{"0"} << QStringList{"base"};
    QTest::newRow("pyramid of no height")
        << 2 << QStringList{"", "0"} << QStringList{"vertical height"};
    QTest::newRow("pyramid of the widest base")
        << 2 << QStringList{"99"} << QStringList{"vertical height"};
    // As tall as it is wide, its right-hand slant ran through the height's name.
    QTest::newRow("pyramid of the widest base and greatest height")
        << 2 << QStringList{"99", "99"} << QStringList{"vertical height"};
    // The diameter's upright ran through the sphere's "radius.".
    QTest::newRow("sphere") << 4 << QStringList{} << QStringList{"radius."};
}

// No edge, arrow or upright runs through the solids' names.
void TestVolume::namesStandClearOfTheLines() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, names);
    Fixture fixture;
    Volume& window = fixture.open(subTopic);
    for (int i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty())
            QVERIFY(vb::test::enterValue(window, i, entries[i]));
    vb::test::runPendingEvents();
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, names);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// A pyramid of no height shows its base's back edge above the apex: that edge stays on the
// picture.
void TestVolume::aFlatPyramidStaysOnThePicture() {
    Fixture fixture;
    Volume& window = fixture.open(2);
    QVERIFY(korvane::test::enterLimitedValue(window, 1, "0", QString()));
    verifyShows(*window.Picture1, {"vertical height = 0cm"});
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
}

void TestVolume::choosingASubTopicRestoresTheDefaults() {
    Fixture fixture;
    Volume& cylinder = fixture.open(0);
    QVERIFY(korvane::test::enterLimitedValue(cylinder, 0, "6", QString()));
    verifyShows(*cylinder.Picture1, {"radius = 6cm"});
    Volume& cone = fixture.open(3);
    verifyShows(*cone.Picture1, {"base radius = 2.50cm"});
    QCOMPARE(cone.InputLabel[0].Caption(), QStringLiteral("2.50cm"));
}

void TestVolume::piIsWrittenOneWay_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("radius");    // entered in field 0, if any
    QTest::addColumn<QStringList>("forms"); // the ways the page writes π

    // The sign, in the worked lines and the formulas, and the one number the equation
    // editor's example gives it.
    const QStringList sign{QStringLiteral("π"), QStringLiteral("3.1415927")};
    QTest::newRow("cylinder") << 0 << QString() << sign;
    QTest::newRow("cylinder, a radius of 99") << 0 << "99" << sign;
    QTest::newRow("prism") << 1 << QString() << QStringList{};
    QTest::newRow("pyramid") << 2 << QString() << QStringList{};
    QTest::newRow("cone") << 3 << QString() << sign;
    QTest::newRow("cone, a radius of 0.001") << 3 << "0.001" << sign;
    QTest::newRow("sphere") << 4 << QString() << sign;
    QTest::newRow("sphere, a diameter of 99") << 4 << "99" << sign;
}

// A page writes π one way: the sign wherever it works with π in full (formulas and worked
// lines alike), never the word "pi" beside it nor 3.142 in its example.
void TestVolume::piIsWrittenOneWay() {
    QFETCH(int, subTopic);
    QFETCH(QString, radius);
    QFETCH(QStringList, forms);

    Fixture fixture;
    Volume& window = fixture.open(subTopic);
    if (!radius.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, 0, radius, QString()));
    window.TheoryButton();
    QStringList found = piForms(printedTexts(*window.Picture1) + printedTexts(*window.Calcbox) +
                                QStringList{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4});
    found.sort();
    forms.sort();
    QCOMPARE(found, forms);
}

void TestVolume::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        Volume& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("volume_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestVolume)
#include "tst_volume.moc"
