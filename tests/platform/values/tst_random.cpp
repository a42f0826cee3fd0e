// Rnd and Randomize: the range, repeatable seeded and scripted sequences, and reseeding that
// never starts a sequence over.
#include "platform/values/random.h"

#include <QSet>
#include <QTest>

class TestRandom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { vb::resetRandomForTests(); }
    void cleanupTestCase() { vb::resetRandomForTests(); }

    void numbersLieFromZeroToBelowOne();
    void seededSequenceRepeats();
    void freshRunStartsTheSameWay();
    void randomizeReadsTheClock();
    void argumentForms();
    void reseedingInALoopNeverRepeats();
    void randomizeWithTheSameSeedDoesNotRestart();
    void scriptedNumbersComeFirst();
};

namespace {

QList<float> draw(int count) {
    QList<float> numbers;
    for (int i = 0; i < count; ++i)
        numbers << vb::Rnd();
    return numbers;
}

} // namespace

void TestRandom::numbersLieFromZeroToBelowOne() {
    vb::seedRandomForTests(1);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float number = vb::Rnd();
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
    }
    QVERIFY(lowest >= 0.0f);
    QVERIFY(highest < 1.0f);
    // Spread over the whole range, not stuck in part of it.
    QVERIFY(lowest < 0.001f);
    QVERIFY(highest > 0.999f);
}

void TestRandom::seededSequenceRepeats() {
    vb::seedRandomForTests(42);
    vb::Randomize(); // in a seeded run this does not read the clock
    const QList<float> first = draw(5);
    vb::seedRandomForTests(42);
    vb::Randomize();
    QCOMPARE(draw(5), first);
    vb::seedRandomForTests(43);
    vb::Randomize();
    QVERIFY(draw(5) != first);
}

void TestRandom::freshRunStartsTheSameWay() {
    const QList<float> first = draw(3);
    vb::resetRandomForTests();
    QCOMPARE(draw(3), first);
}

// Two runs seeded at different times of day part ways; at the same time they agree.
void TestRandom::randomizeReadsTheClock() {
    const auto runStartedAt = [](int millisecondsOfDay) {
        vb::resetRandomForTests();
        vb::clockRandomForTests(millisecondsOfDay);
        vb::Randomize();
        return draw(3);
    };
    const QList<float> first = runStartedAt(1000);
    QVERIFY(runStartedAt(2000) != first);
    QCOMPARE(runStartedAt(1000), first);
}

void TestRandom::argumentForms() {
    vb::seedRandomForTests(7);
    const float last = vb::Rnd();
    QCOMPARE(vb::Rnd(0.0f), last);
    const float fromMinusOne = vb::Rnd(-1.0f);
    vb::Rnd();
    QCOMPARE(vb::Rnd(-1.0f), fromMinusOne);
    QVERIFY(vb::Rnd(-2.0f) != fromMinusOne);
    const float next = vb::Rnd(1.0f);
    QVERIFY(next >= 0.0f && next < 1.0f);
    QCOMPARE(vb::Rnd(0.0f), next);
}

void TestRandom::reseedingInALoopNeverRepeats() {
    vb::seedRandomForTests(3);
    QSet<float> seen;
    for (int i = 0; i < 50; ++i) {
        vb::Randomize(); // the "timer" is the same on every pass
        seen.insert(vb::Rnd());
    }
    QCOMPARE(seen.size(), 50);
}

void TestRandom::randomizeWithTheSameSeedDoesNotRestart() {
    vb::seedRandomForTests(5);
    vb::Randomize(12.0);
    const float first = vb::Rnd();
    vb::Randomize(12.0);
    QVERIFY(vb::Rnd() != first);
}

void TestRandom::scriptedNumbersComeFirst() {
    vb::seedRandomForTests(9);
    const QList<float> seeded = draw(2);
    vb::seedRandomForTests(9);
    vb::scriptRandomForTests({0.25f, 0.75f});
    QCOMPARE(draw(4), (QList<float>{0.25f, 0.75f, seeded.at(0), seeded.at(1)}));
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
