// The complex numbers window opened through the contents and worked through the value-entry
// dialog: each sub-topic's results, the corrections of an impedance's parts, a real part of 0
// kept, defaults restored at each set-up, figures that stay in the picture at extreme values,
// and screenshots.
#include "common/shared_state.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "tests/topics/long_value_room.h"
#include "topics/ac_quantities/ComplexNumbers.h"

#include <QTest>

namespace {

constexpr int PolarPosition = 134; // sub-topic 0
constexpr int RectangularPosition = 135;
constexpr int CircuitValuesPosition = 141;

using Fixture = korvane::test::TopicFixture<ComplexNumbers>;

const QString ZeroMessage =
    QStringLiteral("Zero input could result in calculation errors your input\nhas been increased "
                   "to 1. Numbers less than one are valid.");

} // namespace

class TestComplexNumbers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void impedancePartsAreCorrected_data();
    void impedancePartsAreCorrected();
    void aResistivePartOfZeroOrLessIsRefused_data();
    void aResistivePartOfZeroOrLessIsRefused();
    void aRealPartOfZeroIsKept();
    void theSupplyVoltageNameStaysOffASteepTriangle();
    void zeroHasNoVector();
    void aZeroResultHasNoPhase_data();
    void aZeroResultHasNoPhase();
    void everySetUpRestoresTheDefaults();
    void extremeValuesStayInThePicture_data();
    void extremeValuesStayInThePicture();
    void argandLabelsStandClearOfEveryVector_data();
    void argandLabelsStandClearOfEveryVector();
    void longValuesGetRoom_data();
    void longValuesGetRoom();
    void screenshots();
};

void TestComplexNumbers::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("polar to rectangular")
        << 134 << QStringList{"Rectangular form = 4.38 +j4.38", "Polar form = 6.2", "45°"}
        << QStringList{"= 4.38 +j4.38"};
    QTest::newRow("rectangular to polar")
        << 135 << QStringList{"Amplitude = 5.99", "Phase Angle = 115.71°", "+ 180°"}
        << QStringList{"+ 180° = -64.29005° + 180° = 115.71°"};
    QTest::newRow("addition") << 136 << QStringList{"Result = (-3.6) +j4.8", "126.87°"}
                              << QStringList{"Resultant real value = 3.3 + (-6.9) = (-3.6)"};
    QTest::newRow("subtraction") << 137 << QStringList{"Result = 10.2 -j9.8", "-43.85°"}
                                 << QStringList{"Resultant real value = 3.3 - (-6.9) = 10.2"};
    QTest::newRow("multiplication")
        << 138 << QStringList{"Resultant Amplitude = 6.0", "Rectangular form 2.54-j5.44"}
        << QStringList{"Resultant Phase = 45.0 + 250.0 = 295°"};
    QTest::newRow("division") << 139
                              << QStringList{"Resultant Phase = -205°",
                                             "Rectangular form (-.6)+j.28"}
                              << QStringList{"Resultant Phase = 45.0 - 250.0 = -205°"};
    QTest::newRow("RC series") << 140
                               << QStringList{"Impedance Z = 70.96R", "Phase Angle -32.28°",
                                              "1.4092A", "Xc = 37.894R", "(53.40V)"}
                               << QStringList{"Vr = 1.4092 × 60 = 84.55 = 84.55V"};
    QTest::newRow("circuit values")
        << 141 << QStringList{"Rectangular form 2.6+j5.4", "= 71.62mH", "= 5.99R", "= 16.69A"}
        << QStringList{"= 0.07162 = 71.62mH"};
}

void TestComplexNumbers::subTopicResults() {
    QFETCH(int, position);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[ComplexNumbers::FormNumber], 15);
    const QStringList drawn = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
    const QStringList worked = printedTexts(*window.Calcbox);
    for (const QString& expected : calcs)
        QVERIFY2(worked.contains(expected), qPrintable(expected + " in " + worked.join('|')));
}

void TestComplexNumbers::impedancePartsAreCorrected_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("Z j zero") << 3 << "0" << QStringList{ZeroMessage} << "1"
                              << "Reactance XL = +j1.0";
    // A negative reactive part is a capacitor: no correction.
    QTest::newRow("Z j negative") << 3 << "-3" << QStringList{} << "(-3)"
                                  << "Reactance Xc = -j3.0";
}

void TestComplexNumbers::impedancePartsAreCorrected() {
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QStringList, messages);
    QFETCH(QString, field);
    QFETCH(QString, drawn);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(CircuitValuesPosition);
    {
        vb::test::MessageBoxResponder boxes;
        for (const QString& message : messages)
            boxes.expectMessage(QStringLiteral("Input changed."), vb::vbOK, message);
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.InputLabel[index].Caption(), field);
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(drawn), qPrintable(texts.join('|')));
}

void TestComplexNumbers::aResistivePartOfZeroOrLessIsRefused_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("negative") << "-5";
    QTest::newRow("zero") << "0";
}

// The real part of an impedance is a resistance: the entry is refused with the range message
// and the page keeps the part in force, instead of taking another value than the one typed.
void TestComplexNumbers::aResistivePartOfZeroOrLessIsRefused() {
    QFETCH(QString, entry);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(CircuitValuesPosition);
    {
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(
            QStringLiteral("Input range limited."), vb::vbOK,
            QStringLiteral("Your input value is out of range and must be greater than 0"));
        QVERIFY(vb::test::enterValue(window, 2, entry));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.RealPart, 2.6f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("2.60"));
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(QStringLiteral("Resistance R = 2.6")), qPrintable(texts.join('|')));
}

// With a reactance far above the resistance the voltage triangle stands nearly upright: its
// "V" moves to the free side of the hypotenuse instead of sitting on it.
void TestComplexNumbers::theSupplyVoltageNameStaysOffASteepTriangle() {
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(140);
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0.0000001")));
    vb::test::runPendingEvents();
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("0.10pF"));
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("V")), 0);
}

void TestComplexNumbers::aRealPartOfZeroIsKept() {
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(RectangularPosition);
    {
        // The plain conversion takes any number without a word.
        vb::test::MessageBoxResponder boxes;
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("5")));
        vb::test::runPendingEvents();
    }
    for (int redraw = 0; redraw < 2; ++redraw) {
        const QStringList drawn = printedTexts(*window.Picture1);
        QVERIFY2(drawn.contains(QStringLiteral("Real No. = .0")), qPrintable(drawn.join('|')));
        QVERIFY(drawn.contains(QStringLiteral("Amplitude = 5.0")));
        QVERIFY(drawn.contains(QStringLiteral("Phase Angle = 90°")));
        QVERIFY(!drawn.contains(QStringLiteral("+ 180°")));
        QCOMPARE(window.values.RealPart, 0.0f);
        window.results(); // a resize or a print draws the same
    }
}

void TestComplexNumbers::zeroHasNoVector() {
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(RectangularPosition);
    const QStringList before = printedTexts(*window.Picture1);
    QVERIFY(before.contains(QStringLiteral("(-2.6)")));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    vb::test::runPendingEvents();
    const QStringList drawn = printedTexts(*window.Picture1);
    QVERIFY(drawn.contains(QStringLiteral("Amplitude = .0")));
    QVERIFY(drawn.contains(QStringLiteral("Phase Angle = undefined")));
    // The vector's projections carry its parts in brackets; a zero number has none.
    QVERIFY2(!drawn.contains(QStringLiteral("(.0)")), qPrintable(drawn.join('|')));
    QVERIFY(!drawn.contains(QStringLiteral("(+j.0)")));
}

void TestComplexNumbers::aZeroResultHasNoPhase_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("imaginary");
    QTest::newRow("0 + j0 to polar form") << RectangularPosition << 0 << "0"
                                          << "0";
    QTest::newRow("a sum of opposites") << RectangularPosition + 1 << 2 << "-3.3"
                                        << "2.5";
    QTest::newRow("a difference of equals") << RectangularPosition + 2 << 2 << "3.3"
                                            << "-2.5";
}

// A result of 0 + j0 points nowhere: its angle reads undefined wherever the page prints it,
// in the picture and in the working, never as 0°.
void TestComplexNumbers::aZeroResultHasNoPhase() {
    QFETCH(int, position);
    QFETCH(int, first);
    QFETCH(QString, real);
    QFETCH(QString, imaginary);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(position);
    QVERIFY(vb::test::enterValue(window, first, real));
    QVERIFY(vb::test::enterValue(window, first + 1, imaginary));
    vb::test::runPendingEvents();
    for (const vb::PictureBox* picture : {window.Picture1, window.Calcbox}) {
        const QStringList texts = printedTexts(*picture);
        const QString all = texts.join(u'|');
        QVERIFY2(texts.contains(QStringLiteral("Polar form = .0")), qPrintable(all));
        QVERIFY2(texts.contains(QStringLiteral("undefined")), qPrintable(all));
        QVERIFY2(!texts.contains(QStringLiteral("0°")), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("= 0°")), qPrintable(all));
    }
}

void TestComplexNumbers::everySetUpRestoresTheDefaults() {
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(RectangularPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("7")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.RealPart, 7.0f);
    // A resize keeps the entry.
    window.SetWidth(window.Width() - 200);
    vb::test::runPendingEvents();
    QCOMPARE(window.values.RealPart, 7.0f);
    // The circuit values start from a positive real part, the conversion from a negative one.
    fixture.openPosition(CircuitValuesPosition);
    QCOMPARE(window.values.RealPart, 2.6f);
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("2.60"));
    fixture.openPosition(RectangularPosition);
    QCOMPARE(window.values.RealPart, -2.6f);
    fixture.openPosition(PolarPosition);
    QCOMPARE(window.values.PolarAmplitude, 6.2f);
    QCOMPARE(window.values.AngleB, 250.0f);
    QCOMPARE(window.values.CircuitCapacitance, 0.00035f);
}

void TestComplexNumbers::extremeValuesStayInThePicture_data() {
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("apart");
    // One number dwarfing the others: the diagram shrinks to keep every tip and label in.
    QTest::newRow("product, huge negative A")
        << 138 << 0 << QLatin1Char('-') + huge << QStringList{};
    QTest::newRow("product, tiny A") << 138 << 0 << tiny << QStringList{};
    QTest::newRow("product, tiny B") << 138 << 2 << tiny << QStringList{};
    QTest::newRow("quotient, huge A") << 139 << 0 << huge << QStringList{};
    QTest::newRow("quotient, tiny B") << 139 << 2 << tiny << QStringList{};
    QTest::newRow("quotient, huge negative B")
        << 139 << 2 << QLatin1Char('-') + huge << QStringList{};
    // A long voltage beside the capacitor's long value.
    QTest::newRow("RC series, huge C")
        << 140 << 2 << huge
        << QStringList{QStringLiteral("1E+24F"), QStringLiteral("2.210485E-26V")};
}

void TestComplexNumbers::extremeValuesStayInThePicture() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QStringList, apart);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(position);
    QVERIFY(korvane::test::pictureLayoutFaults(*window.Picture1, {}).isEmpty());
    {
        vb::test::MessageBoxResponder boxes;
        QVERIFY(vb::test::enterValue(window, field, entry));
        vb::test::runPendingEvents();
    }
    const QStringList drawn = printedTexts(*window.Picture1);
    for (const QString& text : apart)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
    const QStringList faults = korvane::test::pictureLayoutFaults(*window.Picture1, apart);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

void TestComplexNumbers::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 8; ++k) {
        ComplexNumbers& window = fixture.openPosition(PolarPosition + k);
        const QString name = QStringLiteral("complex_numbers_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// The part labels and the axes' names keep clear of every vector and projection of the
// diagram, those drawn after them too: a part of 0, a vector along an axis, a projection at
// the axis's end.
void TestComplexNumbers::argandLabelsStandClearOfEveryVector_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry"); // empty: the defaults
    QTest::newRow("subtraction") << 137 << 0 << "";
    QTest::newRow("subtraction, 1st real 0") << 137 << 0 << "0";
    QTest::newRow("subtraction, 2nd real 0") << 137 << 2 << "0";
    QTest::newRow("multiplication") << 138 << 0 << "";
    QTest::newRow("multiplication, B at 0°") << 138 << 3 << "0";
    QTest::newRow("multiplication, B of 1V") << 138 << 2 << "1";
    // B's real part hemmed in below the axis by the product's projection and the j axis.
    QTest::newRow("multiplication, A at 0°") << 138 << 1 << "0";
    // A's real part likewise, beside a product that dwarfs B.
    QTest::newRow("multiplication, A of 1E30V")
        << 138 << 0 << QStringLiteral("1") + QString(30, u'0');
    QTest::newRow("division") << 139 << 0 << "";
    QTest::newRow("division, A at 0°") << 139 << 1 << "0";
}

void TestComplexNumbers::argandLabelsStandClearOfEveryVector() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(position);
    if (!entry.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, index, entry));
        vb::test::runPendingEvents();
    }
    const QStringList crossings = korvane::test::linesThroughTexts(
        *window.Picture1, {QStringLiteral("("), QStringLiteral("+r"), QStringLiteral("-r"),
                           QStringLiteral("+j"), QStringLiteral("-j")});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

void TestComplexNumbers::longValuesGetRoom_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");  // the long text as printed
    QTest::addColumn<QString>("beside"); // the text it once ran into; empty: only lines
    // Values printed with all their figures, as wide as a value's text gets.
    const QString longEntry = QStringLiteral("123456789012345678901234567890");
    const QString tinyEntry = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("addition, long 1st real") << 136 << 0 << longEntry << "(1.234568E+29)"
                                             << "Result = 1.234568E+29 +j4.8";
    QTest::newRow("addition, long 2nd imaginary")
        << 136 << 3 << longEntry << "2nd Rectangular No. = (-6.9) +j1.234568E+29"
        << "";
    QTest::newRow("subtraction, long 1st real") << 137 << 0 << longEntry << "(1.234568E+29)"
                                                << "Result = 1.234568E+29 -j9.8";
    QTest::newRow("subtraction, long 2nd real") << 137 << 2 << longEntry << "(1.234568E+29)"
                                                << "Result = (-1.234568E+29) -j9.8";
    QTest::newRow("RC series, long V") << 140 << 0 << longEntry << "(6.592419E+28V)"
                                       << "";
    QTest::newRow("RC series, tiny V") << 140 << 0 << tinyEntry << "(6.592419E-30V)"
                                       << "";
}

// A value printed with all its figures stays on the picture, no line runs through it, and it
// stays clear of the text it once ran into.
void TestComplexNumbers::longValuesGetRoom() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QString, beside);
    Fixture fixture;
    ComplexNumbers& window = fixture.openPosition(position);
    // No box may show: every one of these values is taken as typed.
    QVERIFY(korvane::test::enterLimitedValue(window, field, entry, {}));
    const QStringList faults = korvane::test::longValueFaults(*window.Picture1, value, beside);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestComplexNumbers)
#include "tst_complex_numbers.moc"
