// The capacitor and inductor pages with every field set at once far beyond a Single's range
// (1E30) or far below it (1E-30), or one field at the other end: each result is worked in
// double, so a finite one is printed with its value in exponent form, never "undefined" or a
// 0 it underflowed to, and every printed step holds as a learner works it from the numbers
// as printed.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

const QString Huge = QStringLiteral("1000000000000000000000000000000");
const QString Tiny = QStringLiteral("0.000000000000000000000000000001");

// Every one of `fields` fields set to `value`, but the field `other` (if any) set to the
// other end.
QStringList allFields(int fields, const QString& value, int other = -1) {
    QStringList keys;
    for (int k = 0; k < fields; ++k)
        keys << (k == other ? (value == Huge ? Tiny : Huge) : value);
    return keys;
}

} // namespace

class TestBeyondSingleRange : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each session starts the program afresh: the start-up's font step does not pile up.
    void init() { ResetSharedState(); }

    void resultsKeepTheirValues_data();
    void resultsKeepTheirValues();
};

void TestBeyondSingleRange::resultsKeepTheirValues_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("lines");

    // The capacitance field works in microfarads: 1E30 of them are 1E+24F, 1E-30 are 1E-36F.
    QTest::newRow("95 charging, all 1E30")
        << 95 << allFields(3, Huge) << QStringList{"Time to y = 1E+30 × 1E+24 = 1E+54 = 1E+54s"};
    QTest::newRow("95 charging, all 1E-30")
        << 95 << allFields(3, Tiny) << QStringList{"Time to y = 1E-30 × 1E-36 = 1E-66 = 1E-66s"};
    QTest::newRow("96 discharging, all 1E30")
        << 96 << allFields(2, Huge) << QStringList{"t = 1E+30 × 1E+24 = 1E+54 = 1E+54s"};
    QTest::newRow("97 cycle, R1 1E-30 among 1E30")
        << 97 << allFields(3, Huge, 1)
        << QStringList{"Initial Charge Current = 1E+30 1E-30 = 1E+60 = 1E+60A"};
    QTest::newRow("98 plates, all 1E30")
        << 98 << allFields(3, Huge)
        << QStringList{"C(pF) = 1E+30 × 1E+30 × (2 - 1) 1.13 × 1E+30 = 8.849558E+29 = "
                       "8.849558E+17F"};
    QTest::newRow("98 plates, all 1E-30")
        << 98 << allFields(3, Tiny)
        << QStringList{"C(pF) = 1E-30 × 1E-30 × (2 - 1) 1.13 × 1E-30 = 8.849558E-31 = "
                       "8.849558E-43F"};
    QTest::newRow("99 charge, all 1E30")
        << 99 << allFields(3, Huge)
        << QStringList{"Q = 1E+24 × 1E+30 = 1E+54 = 1E+54C", "C = 1E+54 1E+30 = 1E+24 = 1E+24F",
                       "Charging Current I = 1E+54 1E+30 = 1E+24 = 1E+24A"};
    QTest::newRow("99 charge, all 1E-30")
        << 99 << allFields(3, Tiny)
        << QStringList{"Q = 1E-36 × 1E-30 = 1E-66 = 1E-66C", "C = 1E-66 1E-30 = 1E-36 = 1E-36F",
                       "Charging Current I = 1E-66 1E-30 = 1E-36 = 1E-36A"};
    QTest::newRow("101 RC time constant, all 1E30")
        << 101 << allFields(4, Huge)
        << QStringList{"Time Constant T = 1E+30 × 1E+24 = 1E+54 = 1E+54s", "t1/T = 1E-24"};
    QTest::newRow("101 RC time constant, all 1E-30")
        << 101
        << allFields(4, Tiny)
        // 5T is below a Single's range: t1 is held to it with the range message, and the
        // field and the page both hold it as 0.
        << QStringList{"Time Constant T = 1E-30 × 1E-36 = 1E-66 = 1E-66s", "t1/T = 0"};
    QTest::newRow("107 back EMF, V 1E30 among 1E-30")
        << 107 << allFields(4, Tiny, 0)
        << QStringList{"Back EMF = -1E-30 × 1E+30 ÷ 1E-30 1E-30 = (-1E+60) = -1E+60V"};
    QTest::newRow("108 induced voltage, I1 1E30 among 1E-30")
        << 108 << allFields(4, Tiny, 1)
        << QStringList{"E(volts) = 1E-30 × 1E+30 - 1E-30 1E-30 = 1E+30 = 1E+30V"};
    QTest::newRow("110 waveforms, L 1E30 among 1E-30")
        << 110 << allFields(3, Tiny, 1)
        << QStringList{"L,R Time constant tc = 1E+30 1E-30 = 1E+60 = 1E+60s"};
    QTest::newRow("111 RL time constant, L 1E30 among 1E-30")
        << 111 << allFields(4, Tiny, 1)
        << QStringList{"Time Constant T = 1E+30 1E-30 = 1E+60 = 1E+60s", "t1/T = 1E-90"};
}

void TestBeyondSingleRange::resultsKeepTheirValues() {
    QFETCH(int, position);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, lines);
    probe::WindowSession session;
    QString error;
    vb::Form* window = session.openPosition(position, error);
    QVERIFY2(window != nullptr, qPrintable(error));
    for (int field = 0; field < keys.size(); ++field)
        QVERIFY2(session.enterValue(*window, field, keys[field], QString(), error),
                 qPrintable(error));

    const QStringList shown = probe::takeSnapshot(*window, position).calculationLines;
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(shown.join(QStringLiteral(" | "))));
    const QJsonArray problems = probe::workedLineProblems(*window);
    QVERIFY2(problems.isEmpty(), QJsonDocument(problems).toJson().constData());
}

KORVANE_TEST_MAIN(TestBeyondSingleRange)
#include "tst_beyond_single_range.moc"
