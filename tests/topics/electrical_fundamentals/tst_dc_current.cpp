// The DC current window opened through the contents and worked through the value-entry
// dialog: the current dividers, Kirchhoff's network and the two-source node with their
// pictures and worked lines, zero and negative source currents, the calculations alone, and
// screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/full_figure_layout.h"
#include "topics/electrical_fundamentals/DcCurrent.h"
#include "topics/electrical_fundamentals/dc_current_calculations.h"

#include <QTest>

namespace {

// The sub-topic number is added to this, so positions 47 to 50 open the divider, further dividing,
// Kirchhoff's network and the node. The order of the sub-topics in the contents must match.
constexpr int DividerPosition = 47; // sub-topic 0 of the DC current topic

using DcCurrentFixture = korvane::test::TopicFixture<DcCurrent>;

} // namespace

// Apart from the calculations, each test builds its own fixture, opens a sub-topic by position and
// then reads back the window's values or the texts printed on Picture1 and Calcbox.
class TestDcCurrent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculations();
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void aZeroSourceCurrentMovesItsArrow();
    void aNegativeSourceCurrentIsUsedAsEntered();
    void choosingTheSubTopicAgainRestoresTheDefaults();
    void longValuesStandClearOfTheCircuit_data();
    void longValuesStandClearOfTheCircuit();
    void screenshots();
};

void TestDcCurrent::calculations() {
    const BranchCurrents byVoltage = divideByVoltage(12, 1000, 4700, 5600);
    // Three resistors in parallel: 1/(1/1000 + 1/4700 + 1/5600) = 718.73. The same set is used
    // below with a known 0.1A, where the voltage is 0.1 × 718.73 = 71.873V.
    QVERIFY(qAbs(byVoltage.equivalentResistance - 718.73f) < 0.01f);
    QVERIFY(qAbs(byVoltage.i1 + byVoltage.i2 + byVoltage.i3 - byVoltage.total) < 1e-6f);
    const BranchCurrents byCurrent = divideByCurrent(0.1f, 1000, 4700, 5600);
    QVERIFY(qAbs(byCurrent.voltage - 71.873f) < 1e-3f);
    QVERIFY(qAbs(byCurrent.i1 + byCurrent.i2 + byCurrent.i3 - 0.1f) < 1e-6f);

    const float r[6] = {1000, 4700, 5600, 5000, 6800, 100};
    const KirchhoffNetwork network = solveKirchhoffNetwork(100, r);
    // The sections are in series: R1 to R3 in parallel give 718.73, R4 and R5 in parallel give
    // 2881.36, and R6 adds 100, which makes 3700.09.
    QVERIFY(qAbs(network.totalResistance - 3700.09f) < 0.01f);
    // R6 stands alone in its section, so it carries the whole current. The array counts from 0, so
    // ir[5] is R6.
    QCOMPARE(network.ir[5], network.totalCurrent);
    // The current into each node is the current out of it.
    QVERIFY(qAbs(network.ir[0] + network.ir[1] + network.ir[2] - network.totalCurrent) < 1e-6f);
    QVERIFY(qAbs(network.ir[3] + network.ir[4] - network.totalCurrent) < 1e-6f);

    const NodeCurrents node = solveNode(0.2f, -0.5f);
    // The node's third current is the signed sum 0.2 + (-0.5) = -0.3. Adding 0.3 back should leave
    // almost nothing, hence the plus sign.
    QVERIFY(qAbs(node.ir3 + 0.3f) < 1e-6f);
    QVERIFY(qAbs(node.ir1 - 0.2f) < 1e-6f);
}

// The expected values are those of the defaults, since no row enters anything. Fields are listed
// in the order of InputLabel, while picture and calculation name only some of the printed texts.
void TestDcCurrent::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculation");

    QTest::newRow("divider") << 0 << "DC CURRENT: Current Divider"
                             << QStringList{"12V", "1k", "4.70k", "5.60k"}
                             << QStringList{"Equiv R = 718.73R", "I1 = 12mA", "I2 = 2.55mA",
                                            "I3 = 2.14mA", "I = 16.70mA"}
                             << QStringList{"Total I = 12mA + 2.553mA + 2.143mA = 16.70mA"};
    QTest::newRow("further dividing")
        << 1 << "DC CURRENT: Further Current Dividing"
        << QStringList{"100mA", "1k", "4.70k", "5.60k"}
        << QStringList{"V = 71.87V", "I1 = 71.87mA", "I2 = 15.29mA", "I3 = 12.83mA", "I = 100mA"}
        << QStringList{"I total = 71.873mA + 15.292mA + 12.835mA = 100mA"};
    // The only row that fills seven fields: the battery voltage, then R1 to R6.
    QTest::newRow("kirchhoff") << 2 << "DC CURRENT: Kirchhoff's Current Law"
                               << QStringList{"100V", "1k", "4.70k", "5.60k", "5k", "6.80k", "100R"}
                               << QStringList{"Total R = 3.70k", "Total I = 27.03mA",
                                              "IR1 = 19.42mA",   "IR2 = 4.13mA",
                                              "IR3 = 3.47mA",    "IR4 = 15.57mA",
                                              "IR5 = 11.45mA",   "IR6 = 27.03mA"}
                               << QStringList{"I (IR6) = 27.03mA"};
    QTest::newRow("node") << 3 << "DC CURRENT: Further Current Law" << QStringList{"200mA", "300mA"}
                          << QStringList{"Ia = 200mA", "Ib = 300mA", "IR3 = Ia + Ib"}
                          << QStringList{"IR1 = 0.50 - 0.30 = 0.20 = 200mA",
                                         "IR2 = 0.50 - 0.20 = 0.30 = 300mA",
                                         "IR3 = 0.20 + 0.30 = 0.50 = 500mA"};
}

void TestDcCurrent::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculation);

    DcCurrentFixture fixture;
    DcCurrent& window = fixture.openPosition(DividerPosition + subTopic);
    QCOMPARE(window.Caption(), caption);
    QCOMPARE(ToolbarMask[DcCurrent::FormNumber], 15);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    // The last expected field must be shown and the one after it hidden, so a field left over from
    // a larger sub-topic is noticed. Kirchhoff's seven fields skip the second check, which would
    // otherwise look at index 7.
    QVERIFY(window.InputLabel[static_cast<int>(fields.size()) - 1].Visible());
    if (fields.size() < 7)
        QVERIFY(!window.InputLabel[static_cast<int>(fields.size())].Visible());
    const QStringList texts = printedTexts(*window.Picture1);
    // Each expected text must match one whole printed text, but others may be present. On failure
    // the message lists everything that was printed.
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join('|')));
    const QStringList calcs = printedTexts(*window.Calcbox);
    for (const QString& expected : calculation)
        QVERIFY2(calcs.contains(expected), qPrintable(expected + " in " + calcs.join('|')));
}

void TestDcCurrent::aZeroSourceCurrentMovesItsArrow() {
    DcCurrentFixture fixture;
    DcCurrent& window = fixture.openPosition(DividerPosition + 3);
    // Field 0 is Ia. Ib keeps its default of 0.30, so IR3 becomes 0 + 0.30, and the zero must
    // appear as a term of the sum rather than be dropped.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.Ia, 0.0f);
    const QStringList calcs = printedTexts(*window.Calcbox);
    QVERIFY2(calcs.contains(QStringLiteral("IR3 = 0 + 0.30 = 0.30 = 300mA")),
             qPrintable(calcs.join('|')));
    // printedTexts gives only text, so the arrow itself is kept in this picture.
    QVERIFY(saveScreenshot(window, QStringLiteral("dc_current_3_zero_ia")));
}

void TestDcCurrent::aNegativeSourceCurrentIsUsedAsEntered() {
    DcCurrentFixture fixture;
    DcCurrent& window = fixture.openPosition(DividerPosition + 3);
    // The dialog is worked step by step here because the minus is pressed on the keypad after the
    // digits, turning the typed 0.5 into -0.5.
    QVERIFY(vb::test::clickValueButton(window, 1) != nullptr);
    vb::test::typeKeys(QStringLiteral("0.5"));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(window.values.Ib, -0.5f);
    // The worked lines are joined into one string so that the ending of IR3, 0.20 + (-0.50) =
    // -0.30, can be looked for without its whole text.
    const QString calcs = printedLine(*window.Calcbox);
    QVERIFY2(calcs.contains(QStringLiteral("= -300mA")), qPrintable(calcs));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Ib = -500mA")));
}

void TestDcCurrent::choosingTheSubTopicAgainRestoresTheDefaults() {
    DcCurrentFixture fixture;
    DcCurrent& window = fixture.openPosition(DividerPosition);
    // Field 1 is R1, as field 0 holds the battery voltage. At 2000 ohms the 12V battery drives
    // 12/2000 = 6mA through it.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2000")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.R1, 2000.0f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I1 = 6mA")));
    // The network overwrites the total current; reaching the divider again restores it.
    fixture.openPosition(DividerPosition + 2);
    // The network's 100V over 3700.09 ohms leaves 0.02703 in TotalCurrent, the same value that
    // further dividing takes as its entry. Visiting the network first therefore shows that the 0.1
    // checked below was really put back.
    QVERIFY(qAbs(window.values.TotalCurrent - 0.02703f) < 1e-5f);
    fixture.openPosition(DividerPosition + 1);
    QCOMPARE(window.values.R1, 1000.0f);
    QCOMPARE(window.values.TotalCurrent, 0.1f);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("I1 = 71.87mA")));
}

// Values typed with all their figures print as wide as a field's text gets: each stays on the
// picture, clear of every other text and of every wire.
void TestDcCurrent::longValuesStandClearOfTheCircuit_data() {
    const QString huge = korvane::test::fullFigureHuge();
    const QString tiny = korvane::test::fullFigureTiny();
    QTest::addColumn<int>("subTopic");
    // The index is that of the input field. In the two dividers 0 is the source and 1 to 3 are R1
    // to R3, in Kirchhoff's network 5 is R5, and in the node 0 is Ia and 1 is Ib.
    QTest::addColumn<QStringList>("entries"); // "index=text"
    QTest::newRow("divider: R2 after a long R1") << 0 << QStringList{"1=" + huge};
    QTest::newRow("divider: R3 after a tiny R2") << 0 << QStringList{"2=" + tiny};
    // All three resistors are long at once, so each text has to make room for its neighbours as
    // well as for the wires.
    QTest::newRow("divider: three long values before the column")
        << 0 << QStringList{"1=" + huge, "2=" + tiny, "3=" + huge};
    QTest::newRow("further dividing: R3 after a long R2") << 1 << QStringList{"2=" + huge};
    QTest::newRow("further dividing: the equivalent after a tiny R3")
        << 1 << QStringList{"3=" + tiny};
    QTest::newRow("further dividing: R1 after a long voltage, all long")
        << 1 << QStringList{"1=" + huge, "2=" + tiny, "3=" + huge};
    QTest::newRow("Kirchhoff: I5 before a long R5") << 2 << QStringList{"5=" + huge};
    QTest::newRow("node: a long Ib under its loop") << 3 << QStringList{"1=" + huge};
    QTest::newRow("node: long Ia and Ib under their loops")
        << 3 << QStringList{"0=" + huge, "1=" + tiny};
}

void TestDcCurrent::longValuesStandClearOfTheCircuit() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    DcCurrentFixture fixture;
    DcCurrent& window = fixture.openPosition(DividerPosition + subTopic);
    // All entries of a row go in before the layout is examined, since the collisions depend on
    // which values are long together.
    QVERIFY(korvane::test::enterEntries(window, entries));
    // The equivalent resistor is drawn grey, then again in its colour with its value, over
    // itself: its name meeting its own copy is not a collision.
    const QStringList faults =
        korvane::test::fullFigureLayoutFaults(*window.Picture1, {"R Equiv / R Equiv"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestDcCurrent::screenshots() {
    DcCurrentFixture fixture;
    // Covers every sub-topic with its defaults, saving the window as dc_current_0 to dc_current_3
    // and the worked lines beside it with _calcs added.
    for (int k = 0; k < 4; ++k) {
        DcCurrent& window = fixture.openPosition(DividerPosition + k);
        const QString name = QStringLiteral("dc_current_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header. Without it the class's meta-object code would be missing at link time.
KORVANE_TEST_MAIN(TestDcCurrent)
#include "tst_dc_current.moc"
