// The diode theory window opened through the contents and worked through the value-entry
// dialog: each sub-topic's picture and worked line, the simple circuit's bias button, the
// entry limits, a zero current, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/semiconductor_devices/printed_text_search.h"
#include "topics/semiconductor_devices/DiodeTheory.h"

#include <QTest>

namespace {

// Drives the real diode theory window and checks what it shows. Each test builds its own fixture,
// opens a sub-topic by its position in the contents, and then reads back captions, visibility, and
// the texts printed in the picture and calculation boxes. Values go in through the entry dialog,
// after which pending events are run before results are read. The bias direction of the simple
// circuit outlives a change of sub-topic, while an entered bias voltage does not, and separate
// tests hold each of these rules.
constexpr int FirstPosition = 220; // sub-topic 0 of the diode theory topic

// Turns a sub-topic number from 0 to 4 into a contents position: sub-topic 3 opens position 223.
// The tests rely on the sub-topics lying next to each other in that order.
struct Fixture : korvane::test::TopicFixture<DiodeTheory> {
    DiodeTheory& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

} // namespace

class TestDiodeTheory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void biasButtonFlipsTheCircuitAndKeepsItsState();
    void entriesAreLimited_data();
    void entriesAreLimited();
    void aBiasEnteredInOneSubTopicIsNotCarriedToTheNext();
    void zeroCurrentIsRefused();
    void screenshots();
};

void TestDiodeTheory::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculations");
    QTest::addColumn<int>("mask");

    // The number of entries in the fields list also says how many input labels should be visible.
    // An empty calculations string means the calculation box must stay blank, and those rows
    // expect mask 7; the rows with a worked line expect 15, which is the same bits plus 8.
    QTest::newRow("characteristics")
        << 0 << "The PN Junction Diode Characteristics" << QStringList{}
        << QStringList{"Forward Conduction", "Reverse Biased", "p-type (trivalent atoms)"}
        << QString() << 7;
    QTest::newRow("simple circuit")
        << 1 << "Simple Diode Circuit" << QStringList{}
        << QStringList{"Forward Biased Diode.", "1N4001", "Symbols"} << QString() << 7;
    // The default bias of 0.0005 V over 22016.61 ohms gives 2.271013E-08 A, printed as 22.71nA.
    // The picture and the worked line must show the same rounded current.
    QTest::newRow("forward biased at 0.5 mV")
        << 2 << "Forward Biased PN Junction" << QStringList{"500µV"}
        << QStringList{"+I = 22.71nA", "Forward Bias = 500µV", "Diode Resistance = 22.02k"}
        << "Diode Forward Current = 0.0005/22016.61 = 2.271013E-08 = 22.71nA" << 15;
    // The reverse bias is printed as negative, so the current is too: -0.0005 / 50000 = -1E-08 A.
    QTest::newRow("reverse biased at 0.5 mV")
        << 3 << "Reverse Biased PN Junction" << QStringList{"500µV"}
        << QStringList{"-I = -10nA", "Reverse Bias = -500µV", "Resistance = 50k"}
        << "Diode Reverse Current = (-0.0005)/50000 = -1E-08 = -10nA" << 15;
    QTest::newRow("forward resistance")
        << 4 << "Finding the Diode Forward Resistance" << QStringList{"640mV", "3mA"}
        << QStringList{"V = 640mV", "I = 3mA", "= 213.33R"}
        << "Forward resistance = 0.64/0.003 = 213.33 = 213.33R" << 15;
}

void TestDiodeTheory::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculations);
    QFETCH(int, mask);

    Fixture fixture;
    DiodeTheory& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("DIODE THEORY: ") + heading);
    QCOMPARE(window.Panel3D1->Visible(), subTopic != 0);
    QCOMPARE(window.SSPanel1->Visible(), subTopic != 0);
    for (int i = 0; i < 2; ++i) {
        // Labels beyond the row's field list must be hidden, so a label left visible from another
        // sub-topic fails here. Captions are compared only for the labels in use.
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(anyContains(texts, expected), qPrintable(expected + " in " + texts.join(" | ")));
    const QString line = printedLine(*window.Calcbox);
    if (calculations.isEmpty()) {
        QVERIFY(line.isEmpty());
    } else {
        // The fraction prints label, numerator and denominator apart; compare the rest.
        const QString rest = calculations.section(QStringLiteral(" = "), 2);
        // For the forward row, section 2 onwards is "2.271013E-08 = 22.71nA" and section 0 is
        // "Diode Forward Current". The fraction between them is not compared here; the calculation
        // tests check it through the flattened line.
        QVERIFY2(line.contains(rest), qPrintable(rest + " in " + line));
        QVERIFY2(line.startsWith(calculations.section(QStringLiteral(" = "), 0, 0)),
                 qPrintable(line));
    }
    QCOMPARE(ToolbarMask[DiodeTheory::FormNumber], mask);
    QCOMPARE(window.Trigger[0].Visible(), subTopic == 1);
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    // The notes are read only after this call, which is what has to fill them for the sub-topic on
    // show.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestDiodeTheory::biasButtonFlipsTheCircuitAndKeepsItsState() {
    Fixture fixture;
    DiodeTheory& window = fixture.open(1);
    // The button names the state a click will bring, not the present one: while the circuit is
    // forward biased it reads "Reverse Biased", and the picture's own text gives the actual state.
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Reverse Biased"));
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(DiodeTheory::kept().ForwardBiased, std::int16_t(0));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Forward Biased"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Reverse Biased Diode.")));
    // The lamp goes dark: its disc is drawn in the button face, never in yellow.
    fixture.open(0);
    // Returning from another sub-topic must redraw the circuit as reverse biased. The reference
    // taken at the first opening is still used afterwards, so the fixture must keep handing out
    // the same window object.
    fixture.open(1);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Reverse Biased Diode.")));
    // A second click turns the circuit forward again, which proves that the button works both ways
    // and that the restored state is the one it flips.
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Reverse Biased"));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Forward Biased Diode.")));
}

void TestDiodeTheory::entriesAreLimited_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("restrictedTo");
    QTest::addColumn<QString>("shown");
    // Entries are typed in volts or amps, and an empty restrictedTo marks one that is accepted as
    // it stands. An entry of 3 is held at the 2 V limit, and the picture must be drawn from the
    // held value.
    QTest::newRow("forward bias above 2 V") << 2 << 0 << "3"
                                            << "2V"
                                            << "Forward Bias = 2V";
    QTest::newRow("forward bias within range") << 2 << 0 << "0.6"
                                               << ""
                                               << "+I = 10mA";
    // 60 is held at 50 V, which is past breakdown, so the current is 0.1 A and the resistance 50 /
    // 0.1 = 500 ohms. Using the unheld 60 would print 600R.
    QTest::newRow("reverse bias above 50 V") << 3 << 0 << "60"
                                             << "50V"
                                             << "Resistance = 500R";
    QTest::newRow("breakdown at 41 V") << 3 << 0 << "41"
                                       << ""
                                       << "-I = -100mA";
    QTest::newRow("graph voltage above 0.9 V") << 4 << 0 << "1"
                                               << "900mV"
                                               << "V = 900mV";
    // Index 1 is the current field of this sub-topic and index 0 its voltage. 0.02 A is 20 mA,
    // above the limit, so 15 mA is used.
    QTest::newRow("graph current above 15 mA") << 4 << 1 << "0.02"
                                               << "15mA"
                                               << "I = 15mA";
}

void TestDiodeTheory::entriesAreLimited() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, restrictedTo);
    QFETCH(QString, shown);
    Fixture fixture;
    DiodeTheory& window = fixture.open(subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, restrictedTo));
    // The label is checked only when a limit applied; rows within range are judged by the picture
    // alone.
    if (!restrictedTo.isEmpty())
        QCOMPARE(window.InputLabel[index].Caption(), restrictedTo);
    const QStringList texts = printedTexts(*window.Picture1);
    // Contains on a string list needs a whole printed text to match, so each expected value must
    // be the complete string, with its prefix and unit.
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(" | ")));
}

void TestDiodeTheory::aBiasEnteredInOneSubTopicIsNotCarriedToTheNext() {
    Fixture fixture;
    DiodeTheory& window = fixture.open(2);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("1")));
    // Pending events are run before the value is read, so that work queued by the entry has
    // finished.
    vb::test::runPendingEvents();
    QCOMPARE(window.values.BiasVoltage, 1.0f);
    fixture.open(3);
    // Sub-topics 2 and 3 both use BiasVoltage, so the 1 V typed for the forward junction would
    // show up in the reverse one if opening did not put back 0.0005.
    QCOMPARE(window.values.BiasVoltage, 0.0005f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("500µV"));
}

void TestDiodeTheory::zeroCurrentIsRefused() {
    Fixture fixture;
    DiodeTheory& window = fixture.open(4);
    // The worked line is saved before the entry, to show afterwards that the refused zero left it
    // alone. The current is the divisor in 0.64/0.003, so zero has no usable result.
    const QString calcs = printedLine(*window.Calcbox);
    vb::test::MessageBoxResponder boxes;
    // The expected message is registered before the entry that raises it, so that an answer is
    // ready when the box opens. The later allAnswered check fails if the box did not appear.
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(printedLine(*window.Calcbox), calcs);
}

void TestDiodeTheory::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 5; ++k) {
        DiodeTheory& window = fixture.open(k);
        const QString name = QStringLiteral("diode_theory_%1").arg(k);
        // Each sub-topic gives two images, the window and its calculation box, for example
        // diode_theory_2 and diode_theory_2_calcs.
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestDiodeTheory)
#include "tst_diode_theory.moc"
