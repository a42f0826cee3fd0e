// The transformers window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields, picture and worked lines, the open-circuit load, the
// secondary voltage held to the primary's, redraws that change nothing, and screenshots.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/electromagnetism/Transformers.h"

#include <QTest>

namespace {

constexpr int TransformersPosition = 193; // sub-topic 0

void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

} // namespace

class TestTransformers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void aZeroSecondaryCurrentIsRefused();
    void theSecondaryIsHeldToThePrimaryVoltage_data();
    void theSecondaryIsHeldToThePrimaryVoltage();
    void longValuesStayOnThePicture_data();
    void longValuesStayOnThePicture();
    void noWireCrossesALongVoltage_data();
    void noWireCrossesALongVoltage();
    void aRedrawChangesNothing();
    void theContentsRestoresTheDefaults();
    void screenshots();
};

void TestTransformers::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("voltages and currents")
        << 0 << "Transformer Alternating Voltages and Currents"
        << QStringList{"250V", "100", "200", "500R"}
        << QStringList{"Secondary Voltage V2 = 500V", "Primary Current I1 = 2A",
                       "Secondary Current I2 = 1A", "= 2"}
        << QStringList{"V2 = 2.50 × 200 = 500V", "I1 = 1 × 2 = 2A",
                       "Power into primary winding = 250 × 2 = 500 = 500W"};
    QTest::newRow("input impedance")
        << 1 << "Input Impedance" << QStringList{"100V", "500mA", "100", "200"}
        << QStringList{"= 2 : 1", "= 200R", "= 50V", "= 50R", "= 1A"}
        << QStringList{"= 50 = 50R", "= 200 = 200R", "= 2 : 1"};
    QTest::newRow("maximum power transfer")
        << 2 << "Maximum Power Transfer" << QStringList{"250V", "500R", "100", "200"}
        << QStringList{"= 125mA", "= 250mA", "= 2k", "Output power = I2² × Rload = 31.25W",
                       "Input power = I1² × Rin = 31.25W"}
        << QStringList{"= 0.125 = 125mA", "Output power = 0.125² × 2000 = 31.25 = 31.25W"};
    QTest::newRow("auto transformer")
        << 3 << "Auto Transformer" << QStringList{"250V", "100V", "20kVA"}
        << QStringList{"Current in lower winding = I2 - I1 = 120A", "= 80A", "= 200A",
                       "Primary = 100 turns", "Secondary = 40 turns"}
        << QStringList{"Current in lower winding = 200 - 80 = 120 = 120A"};
}

void TestTransformers::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("TRANSFORMERS: ") + heading);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(ToolbarMask[Transformers::FormNumber], 15);
    QCOMPARE(XOffset, 0);
    QCOMPARE(YScale, 1.28f);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
    QCOMPARE(TopicNotes4.isEmpty(), subTopic == 3);
}

void TestTransformers::aZeroSecondaryCurrentIsRefused() {
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + 1);
    const QString picture = printedLine(*window.Picture1);
    // The load is V2 / I2: no current, no load to refer to the primary.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must be greater "
                                       "than 0"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(printedLine(*window.Picture1), picture);
}

// The auto transformer's secondary is tapped from its primary: whichever of the two is
// entered, the secondary ends no higher than the primary, with the range message in its field,
// so the lower winding never carries a negative current.
void TestTransformers::theSecondaryIsHeldToThePrimaryVoltage_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // the range message, or none
    QTest::addColumn<QString>("primaryField");
    QTest::addColumn<QString>("secondaryField");
    QTest::addColumn<QStringList>("picture");
    QTest::newRow("V2 above V1")
        << 1 << "300"
        << "Your input value is out of range and has been restricted to 250V"
        << "250V"
        << "250V"
        << QStringList{"Secondary = 100 turns", "Current in lower winding "
                                                "= I2 - I1 = 0µA"};
    QTest::newRow("V2 below V1") << 1 << "50" << QString() << "250V"
                                 << "50V" << QStringList{"Secondary = 20 turns"};
    // The message names V2, the field that changed, not the V1 typed.
    QTest::newRow("V1 lowered below V2")
        << 0 << "50"
        << "V2 may not exceed V1: V2 has been restricted to 50V"
        << "50V"
        << "50V"
        << QStringList{"Secondary = 100 turns", "Current in lower winding = I2 - I1 = 0µA"};
    QTest::newRow("V1 lowered, still above V2")
        << 0 << "150" << QString() << "150V"
        << "100V"
        << QStringList{"Secondary = 67 turns", "Current in lower winding = I2 - I1 = 66.67A"};
}

void TestTransformers::theSecondaryIsHeldToThePrimaryVoltage() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, primaryField);
    QFETCH(QString, secondaryField);
    QFETCH(QStringList, picture);
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + 3);
    {
        vb::test::MessageBoxResponder boxes;
        if (!message.isEmpty())
            boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[0].Caption(), primaryField);
    QCOMPARE(window.InputLabel[1].Caption(), secondaryField);
    QVERIFY(window.values.SecondaryVoltage <= window.values.PrimaryVoltage);
    verifyTexts(printedTexts(*window.Picture1), picture);
}

// A value printed with all its figures is as wide as a field's text gets: the columns of values
// and formulas beside the drawing move left so that they still end inside the picture, a
// voltage label ends before the winding mark beside it, a loop widens for the voltage label
// inside it, and a label that shares a row with a long one moves along it.
void TestTransformers::longValuesStayOnThePicture_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("neighbour");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("huge primary voltage")
        << 0 << 0 << huge << "Primary Voltage V1 = 1.234568E+29V" << QString();
    QTest::newRow("tiny primary voltage")
        << 0 << 0 << tiny << "Primary Voltage V1 = 1.234568E-29V" << QString();
    QTest::newRow("huge secondary turns")
        << 0 << 2 << huge << "Secondary Voltage V2 = 3.08642E+29V" << QString();
    // The auto transformer's primary voltage ends before the winding's "N1" mark.
    QTest::newRow("auto transformer, huge primary voltage") << 3 << 0 << huge << "1.234568E+29V"
                                                            << "N1";
    QTest::newRow("secondary voltage beside the load, huge") << 0 << 0 << huge << "2.469136E+29V"
                                                             << "500R";
    QTest::newRow("secondary voltage beside the load, tiny") << 0 << 0 << tiny << "2.469136E-29V"
                                                             << "500R";
    QTest::newRow("input impedance, huge secondary voltage beside the load")
        << 1 << 0 << huge << "1.234568E+29V"
        << "2.469136E+29R";
    QTest::newRow("input impedance, huge primary turns")
        << 1 << 2 << huge << "Primary = 1.234568E+29 turns"
        << "Secondary = 200 turns";
    QTest::newRow("power transfer, huge primary turns")
        << 2 << 2 << huge << "Primary = 1.234568E+29 turns"
        << "Secondary = 200 turns";
    // A load beyond a Single's range is still a finite resistance, shown in exponent form.
    QTest::newRow("power transfer, huge secondary turns: the load")
        << 2 << 3 << huge << "7.620791E+56R"
        << "Rload = Rin ×";
    // I2 - I1 of the rating as shown, 1.234568E+29 × (1/100 - 1/250).
    QTest::newRow("auto transformer, huge rating") << 3 << 2 << huge << "7.407408E+26A"
                                                   << "100V";
    QTest::newRow("auto transformer, tiny rating") << 3 << 2 << tiny << "7.407408E-32A"
                                                   << "100V";
}

void TestTransformers::longValuesStayOnThePicture() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, neighbour);
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + subTopic);
    QVERIFY(korvane::test::enterLimitedValue(window, field, entry, {}));
    verifyTexts(printedTexts(*window.Picture1), {shown});
    const QStringList off = korvane::test::shapesOffThePicture(*window.Picture1);
    QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
    if (!neighbour.isEmpty())
        QVERIFY(korvane::test::textsApart(*window.Picture1, shown, neighbour));
}

// A long primary voltage beside its winding: the source moves left, so that neither the
// winding's wires nor its turns run through the voltage's label; the power transfer's dotted
// source box widens for a long voltage or internal resistance inside it.
void TestTransformers::noWireCrossesALongVoltage_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("voltages and currents, huge") << 0 << 0 << huge << "1.234568E+29V";
    QTest::newRow("voltages and currents, tiny") << 0 << 0 << tiny << "1.234568E-29V";
    // V1 is half the secondary voltage as shown, 1.234568E+29.
    QTest::newRow("input impedance, huge") << 1 << 0 << huge << "6.17284E+28V";
    QTest::newRow("power transfer, default voltage") << 2 << -1 << QString() << "250V";
    QTest::newRow("power transfer, huge voltage") << 2 << 0 << huge << "1.234568E+29V";
    QTest::newRow("power transfer, tiny voltage") << 2 << 0 << tiny << "1.234568E-29V";
    QTest::newRow("power transfer, huge resistance") << 2 << 1 << huge << "1.234568E+29R";
    // The auto transformer's sine moves left of a long primary voltage.
    QTest::newRow("auto transformer, huge voltage") << 3 << 0 << huge << "1.234568E+29V";
}

void TestTransformers::noWireCrossesALongVoltage() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + subTopic);
    if (field >= 0)
        QVERIFY(korvane::test::enterLimitedValue(window, field, entry, {}));
    verifyTexts(printedTexts(*window.Picture1), {label});
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {label});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestTransformers::aRedrawChangesNothing() {
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition + 1);
    const QStringList picture = printedTexts(*window.Picture1);
    const QStringList calculations = printedTexts(*window.Calcbox);
    window.resize(window.width() + 40, window.height() + 30);
    vb::test::runPendingEvents();
    window.results();
    QCOMPARE(printedTexts(*window.Picture1), picture);
    QCOMPARE(printedTexts(*window.Calcbox), calculations);
}

void TestTransformers::theContentsRestoresTheDefaults() {
    korvane::test::TopicFixture<Transformers> fixture;
    Transformers& window = fixture.openPosition(TransformersPosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("50")));
    vb::test::runPendingEvents();
    verifyTexts(printedTexts(*window.Picture1), {"Secondary Voltage V2 = 1kV"});
    fixture.openPosition(TransformersPosition + 2);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("100"));
    verifyTexts(printedTexts(*window.Picture1), {"= 125mA"});
}

void TestTransformers::screenshots() {
    korvane::test::TopicFixture<Transformers> fixture;
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        Transformers& window = fixture.openPosition(TransformersPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("transformers_%1").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestTransformers)
#include "tst_transformers.moc"
