// The Ohm's law window opened through the contents and worked through the value-entry
// dialog: the values, picture and worked lines of each sub-topic, the toolbar mask, the
// recalculation after an entry, an infinite resistance, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/electrical_fixture.h"
#include "topics/electrical_fundamentals/OhmsLaw.h"

#include <QTest>

using electrical::test::ElectricalFixture;
using electrical::test::printedLine;
using electrical::test::printedTexts;

namespace {

constexpr int OhmsLawPosition = 39; // sub-topic 0 of the Ohm's law topic

} // namespace

class TestOhmsLaw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void pictureOfTheCurrentSubTopic();
    void anEnteredValueRecalculatesAtOnce();
    void noCurrentGivesAnInfiniteResistance();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void aSubTopicTheWindowDoesNotHaveDrawsNothing();
    void notesOfEachSubTopic_data();
    void notesOfEachSubTopic();
    void screenshots();
};

void TestOhmsLaw::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<int>("mask");

    QTest::newRow("current") << OhmsLawPosition << "OHM'S LAW:   Current."
                             << QStringList{"125V", "100R"} << "I = 125 100 = 1.25 = 1.25A" << 31;
    QTest::newRow("voltage") << OhmsLawPosition + 1 << "OHM'S LAW:   Voltage."
                             << QStringList{"20mA", "100R"} << "V = 0.02 × 100 = 2 = 2V" << 31;
    QTest::newRow("resistance") << OhmsLawPosition + 2 << "OHM'S LAW:   Resistance."
                                << QStringList{"125V", "20mA"} << "R = 125 0.02 = 6250 = 6.25k"
                                << 31;
    QTest::newRow("transposition")
        << OhmsLawPosition + 3 << "OHM'S LAW:   Formula Transformation."
        << QStringList{"125V", "100R"}
        << "1).  1.25 = 125 100 2).  1.25 × 100 = 125 100 × 100 3).  1.25 × 100 = 125 100 × 100 "
           "4).  1.25 × 100 = 125 5).  125 = 1.25 × 100 1).  1.25 × 100 = 125 2). 1.25 × 100 "
           "1.25 = 125 1.25 3).   100 = 125 1.25"
        << 15;
}

void TestOhmsLaw::subTopicsThroughTheContents() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QString, calculation);
    QFETCH(int, mask);

    ElectricalFixture fixture;
    fixture.openPosition(position);
    OhmsLaw& window = fixture.ohmsLaw();
    QCOMPARE(CurrentForm.data(), &window);
    QCOMPARE(SubTopic[OhmsLaw::FormNumber], position - OhmsLawPosition);
    QCOMPARE(window.Caption(), caption);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    QVERIFY(window.InputLabel[0].Visible() && window.InputLabel[1].Visible());
    QVERIFY(!window.InputLabel[2].Visible() && !window.InputLabel[3].Visible());
    QCOMPARE(printedLine(*window.Calcbox), calculation);
    QCOMPARE(ToolbarMask[OhmsLaw::FormNumber], mask);
    QCOMPARE(fixture.shownButtons(),
             mask == 31 ? QStringLiteral("1 2 3 4 5 6 7") : QStringLiteral("1 2 3 4 6 7"));
}

void TestOhmsLaw::pictureOfTheCurrentSubTopic() {
    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition);
    const QStringList texts = printedTexts(*fixture.ohmsLaw().Picture1);
    for (const char* expected : {"I = 1.25A", "V = 125V", "R = 100R", "Current Value Rules.",
                                 "Graph showing linear relationship"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
}

void TestOhmsLaw::anEnteredValueRecalculatesAtOnce() {
    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition);
    OhmsLaw& window = fixture.ohmsLaw();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("250")));
    vb::test::runPendingEvents();
    QCOMPARE(window.V, 250.0f);
    QCOMPARE(window.I, 2.5f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("250V"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I = 2.50A")));
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("I = 250 100 = 2.50 = 2.50A"));
}

void TestOhmsLaw::noCurrentGivesAnInfiniteResistance() {
    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition + 2);
    OhmsLaw& window = fixture.ohmsLaw();
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.I, 0.0f);
    QVERIFY(std::isinf(window.R));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("R = ∞R")));
    QCOMPARE(printedLine(*window.Calcbox), QStringLiteral("R = 125 0 = ∞ = ∞R"));
}

void TestOhmsLaw::choosingTheSubTopicAgainRestoresTheDefaults() {
    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition + 1);
    OhmsLaw& window = fixture.ohmsLaw();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("3")));
    vb::test::runPendingEvents();
    QCOMPARE(window.V, 300.0f);
    fixture.openPosition(OhmsLawPosition + 1);
    QCOMPARE(window.I, 0.02f);
    QCOMPARE(window.V, 2.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("20mA"));
}

void TestOhmsLaw::aSubTopicTheWindowDoesNotHaveDrawsNothing() {
    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition);
    OhmsLaw& window = fixture.ohmsLaw();
    SubTopic[OhmsLaw::FormNumber] = 4;
    window.Proc_1();
    QCOMPARE(window.Caption(), QStringLiteral("OHM'S LAW:   Current."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("125V"));
    QVERIFY(printedTexts(*window.Picture1).isEmpty());
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    window.TheoryButton();
    QVERIFY(TopicNotes1.isEmpty());
}

void TestOhmsLaw::notesOfEachSubTopic_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("openings");

    const QStringList circuit{"A simple DC circuit consists of",
                              "Using Ohm's Law the circuit voltage",
                              "The graph shows a linear relationship",
                              "The plot Window shows an accurate representation for your chosen "
                              "values."};
    QTest::newRow("current") << 0 << circuit;
    QTest::newRow("voltage") << 1 << circuit;
    QTest::newRow("resistance") << 2 << circuit;
    QTest::newRow("transposition")
        << 3
        << QStringList{"The subject of the equation is", "Manipulation of the variables",
                       "The formulae shown are used", "Practically all electronics formulae"};
}

void TestOhmsLaw::notesOfEachSubTopic() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, openings);

    ElectricalFixture fixture;
    fixture.openPosition(OhmsLawPosition + subTopic);
    fixture.ohmsLaw().TheoryButton();
    const QStringList notes{TopicNotes1, TopicNotes2, TopicNotes3, TopicNotes4};
    for (int k = 0; k < 4; ++k)
        QVERIFY2(notes[k].startsWith(openings[k]), qPrintable(notes[k]));
}

void TestOhmsLaw::screenshots() {
    ElectricalFixture fixture;
    for (int k = 0; k < 4; ++k) {
        fixture.openPosition(OhmsLawPosition + k);
        OhmsLaw& window = fixture.ohmsLaw();
        const QString name = QStringLiteral("ohms_law_%1").arg(k);
        QVERIFY(!electrical::test::saveScreenshot(window, name).isEmpty());
        QVERIFY(!electrical::test::saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs"))
                     .isEmpty());
    }
}

KORVANE_TEST_MAIN(TestOhmsLaw)
#include "tst_ohms_law.moc"
