// The atomic structures window opened through the contents: each atom's nucleus and
// electrons, the shell legend, the doping stages with their button, and screenshots.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/semiconductor_devices/AtomicStructures.h"

#include <QTest>

namespace {

// The tests add sub-topics 0 to 7 to this, so they open positions 211 to 218; carbon, sub-topic 2,
// is position 213.
constexpr int FirstPosition = 211; // sub-topic 0 of the atomic structures topic

struct Fixture : korvane::test::TopicFixture<AtomicStructures> {
    AtomicStructures& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// The circles of the radius drawn with their centres inside the x range.
int circlesOf(const vb::PictureBox& picture, double radius, double fromX, double toX) {
    // Only x limits the search, both ends included, so circles of that radius at any height count.
    // The radius is compared with a relative tolerance, which suits the non-zero radii 3 and 5
    // passed here.
    int count = 0;
    for (const vb::CircleShape& circle : picture.drawList().circles()) {
        if (qFuzzyCompare(circle.radius, radius) && circle.centre.x() >= fromX &&
            circle.centre.x() <= toX)
            ++count;
    }
    return count;
}

} // namespace

// Each test function builds its own fixture and reaches the window through its contents position,
// then checks the texts and circles the picture has recorded rather than its pixels. Sub-topics 0
// to 6 are rows of one data-driven test; sub-topic 7, the doping stages, has a test to itself
// because its picture changes with the button.
class TestAtomicStructures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void atoms_data();
    void atoms();
    void dopingStagesStepAndLastWhileTheWindowIsLoaded();
    void screenshots();
};

// A particle count of 0 means that the circles are not counted for that row, not that none are
// drawn. The texts in both lists are compared whole, so "K - 2" has to be printed as a text of its
// own.
void TestAtomicStructures::atoms_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("particles");
    QTest::addColumn<int>("electrons");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("hydrogen") << 0 << "Hydrogen Atom" << 0 << 0
                              << QStringList{"Single electron in orbit", "1 Proton"}
                              << QStringList{};
    QTest::newRow("shells") << 1 << "Electron Shells" << 0 << 0
                            << QStringList{"K", "L", "M", "N", "Electron shells."} << QStringList{};
    // The electron count is the sum of the shell legend, here 2 + 4 = 6. The absent texts check
    // that an empty shell is left out of the legend instead of being printed with a 0.
    QTest::newRow("carbon") << 2 << "Carbon Atom" << 12 << 6
                            << QStringList{"K - 2", "L - 4", "6 electrons in orbit",
                                           "for a Carbon atom."}
                            << QStringList{"M - 0", "N - 0"};
    QTest::newRow("silicon") << 3 << "Silicon Atom" << 28 << 14
                             << QStringList{"M - 4", "14 electrons in orbit"}
                             << QStringList{"N - 0"};
    // The particle count is the number of dots expected in the drawn nucleus, not the atom's mass
    // number. Germanium's 42 equals the number of particles in the table that the calculations
    // test reads.
    QTest::newRow("copper") << 4 << "Copper Atom" << 35 << 29
                            << QStringList{"N - 1", "29 electrons in orbit", "+1"} << QStringList{};
    QTest::newRow("germanium") << 5 << "Germanium Atom" << 42 << 32
                               << QStringList{"N - 4", "32 electrons in orbit"} << QStringList{};
    QTest::newRow("covalent bonds")
        << 6 << "Silicon Crystal Covalent Bonds" << 0 << 0
        << QStringList{"Valence electron diagram.", "covalent bonding takes place."}
        << QStringList{};
}

void TestAtomicStructures::atoms() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(int, particles);
    QFETCH(int, electrons);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, absent);

    Fixture fixture;
    AtomicStructures& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("ATOMIC STRUCTURES: ") + heading);
    // Both panels stay hidden for these seven sub-topics; the doping sub-topic is the one that
    // shows them.
    QVERIFY(!window.Panel3D1->Visible() && !window.SSPanel1->Visible());
    QCOMPARE(ToolbarMask[AtomicStructures::FormNumber], 7);
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join(" | ")));
    for (const QString& unexpected : absent)
        QVERIFY(!texts.contains(unexpected));
    if (particles > 0) {
        // The nucleus's particles round (220, 138) and one electron dot per shell electron.
        QCOMPARE(circlesOf(*window.Picture1, 5, 195, 245), particles);
        QCOMPARE(circlesOf(*window.Picture1, 3, 0, 700), electrons);
    }
    QVERIFY(printedTexts(*window.Calcbox).isEmpty());
    QCOMPARE(XOffset, std::int16_t(0));
    QCOMPARE(YScale, 1.28f);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestAtomicStructures::dopingStagesStepAndLastWhileTheWindowIsLoaded() {
    Fixture fixture;
    AtomicStructures& window = fixture.open(7);
    QVERIFY(window.Panel3D1->Visible() && window.SSPanel1->Visible());
    QVERIFY(window.Trigger[0].Visible());
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    // The caption names the stage the next click leads to, and the title names the one now shown.
    // A null impurity marks the pure crystal, and the fourth row repeats the first to check that
    // the third click wraps round.
    const struct {
        const char* caption;
        const char* title;
        const char* impurity;
    } stages[] = {{"N-type", "Pure Silicon Crystal", nullptr},
                  {"P-type", "N-Type", "pentavalent atom."},
                  {"Silicon crystal", "P-Type", "trivalent atom."},
                  {"N-type", "Pure Silicon Crystal", nullptr}};
    for (int k = 0; k < 4; ++k) {
        // The first row is checked as the window opens, so four rows take three clicks.
        if (k > 0)
            korvane::test::clickButton(window.Trigger[0]);
        QCOMPARE(window.Trigger[0].Caption(), QString::fromUtf8(stages[k].caption));
        const QStringList texts = printedTexts(*window.Picture1);
        QVERIFY(texts.contains(QString::fromUtf8(stages[k].title)));
        const bool doped = stages[k].impurity != nullptr;
        // Comparing with a condition also checks that the label is missing at the other stages:
        // donor only after the first click, acceptor only after the second.
        QCOMPARE(texts.contains(QStringLiteral("Donor impurity")), doped && k == 1);
        QCOMPARE(texts.contains(QStringLiteral("Acceptor impurity")), doped && k == 2);
        if (doped)
            QVERIFY(texts.contains(QString::fromUtf8(stages[k].impurity)));
    }
    // Another sub-topic and back keeps the stage; a fresh load starts pure again.
    korvane::test::clickButton(window.Trigger[0]);
    fixture.open(2);
    fixture.open(7);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("N-Type")));
    // Pending events run before the window is opened again, and the checks after that go through
    // the newly returned reference, not the one taken before the unload.
    fixture.registry.unload(AtomicStructures::formName());
    vb::test::runPendingEvents();
    AtomicStructures& reloaded = fixture.open(7);
    QCOMPARE(reloaded.DopingStage, std::int16_t(0));
    QVERIFY(printedTexts(*reloaded.Picture1).contains(QStringLiteral("Pure Silicon Crystal")));
}

void TestAtomicStructures::screenshots() {
    Fixture fixture;
    // All eight sub-topics are opened in turn in one fixture, and the index in the name keeps each
    // picture separate, from atomic_structures_0 to atomic_structures_7.
    for (int k = 0; k < 8; ++k) {
        AtomicStructures& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("atomic_structures_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestAtomicStructures)
#include "tst_atomic_structures.moc"
