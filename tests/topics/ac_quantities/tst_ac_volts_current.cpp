// The AC voltage and current window opened through the contents and worked through the
// value-entry dialog: each sub-topic's results, the limits, the values the drawings write
// back, the parallelogram's own defaults, a zero current, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/ac_quantities/AcVoltsCurrent.h"

#include <QTest>

namespace {

// The other sub-topics follow without a gap: capacitor 68, inductor 69, series 70, rotation 71 and
// parallelogram 72. The screenshots and the jumps to + 3 rely on that order.
constexpr int ResistorPosition = 67; // sub-topic 0

using Fixture = korvane::test::TopicFixture<AcVoltsCurrent>;

} // namespace

// Each test builds its own fixture, opens a sub-topic by its position in the contents and gets the
// window back. Values are entered by the index of their input field, pending events are then run,
// and the result is read from what was printed or drawn: Picture1 for the drawing, Calcbox for the
// worked lines. Reading before the events have run could show the state before the entry. Some
// tests open a second position and go on using the first window reference, so both must lead to
// the same window object.
class TestAcVoltsCurrent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void limits_data();
    void limits();
    void componentsWriteTheirOpposition();
    void aZeroCurrentIsRefused();
    void parallelogramDefaultsAndOppositeVerticals();
    void theMarkerStandsOnTheDrawnCycle_data();
    void theMarkerStandsOnTheDrawnCycle();
    void theRotationMarksStandClearOfThePhasor_data();
    void theRotationMarksStandClearOfThePhasor();
    void theParallelogramLabelsStandClearOfEveryLine_data();
    void theParallelogramLabelsStandClearOfEveryLine();
    void resultsBeyondASingleAreNumbers_data();
    void resultsBeyondASingleAreNumbers();
    void screenshots();
};

void TestAcVoltsCurrent::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    // The expected figures follow from the values each sub-topic opens with: 50V over 100mA is
    // 500R.
    QTest::newRow("resistor") << 67 << 15 << QStringList{"Voltage = 50V", "Current = 100mA", "500R"}
                              << QStringList{"= 500 = 500R"};
    QTest::newRow("capacitor") << 68 << 15 << QStringList{"Xc = 500R"}
                               << QStringList{"= 500 = 500R"};
    QTest::newRow("inductor") << 69 << 15 << QStringList{"XL = 500R"}
                              << QStringList{"= 500 = 500R"};
    // 0.1A through 200, 1500 and 2000 ohms gives 20V, 150V and 200V.
    QTest::newRow("series") << 70 << 15 << QStringList{"VR = 20V", "VL = 150V", "VC = 200V"}
                            << QStringList{"VL = 0.10 × 1500 = 150 = 150V"};
    // This row and the next expect another toolbar mask than the four above, and they name no
    // worked lines to look for.
    QTest::newRow("rotation") << 71 << 7 << QStringList{"Phase Angle = 45°"} << QStringList{};
    // 100V at 60° and 75V at -30° stand at right angles, so the resultant is the root of 100² +
    // 75² = 125V, and its phase is 60 - 36.87 = 23.13°.
    QTest::newRow("parallelogram")
        << 72 << 7 << QStringList{"Resultant Voltage VR = 125V", "Phase = 23.13°"} << QStringList{};
}

void TestAcVoltsCurrent::subTopicResults() {
    QFETCH(int, position);
    QFETCH(int, toolbar);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(position);
    // The mask is looked up by the window's form number and is read only after the sub-topic has
    // been opened.
    QCOMPARE(ToolbarMask[AcVoltsCurrent::FormNumber], toolbar);
    const QStringList drawn = printedTexts(*window.Picture1);
    // contains() on a string list compares whole entries, so each expectation must be a complete
    // printed text, not a part of one.
    for (const QString& expected : picture)
        QVERIFY2(drawn.contains(expected), qPrintable(expected + " in " + drawn.join('|')));
    const QStringList worked = printedTexts(*window.Calcbox);
    for (const QString& expected : calcs)
        QVERIFY2(worked.contains(expected), qPrintable(expected + " in " + worked.join('|')));
}

void TestAcVoltsCurrent::limits_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QString>("field");
    // An entry over the limit is replaced by the limit, which the message names and the field then
    // shows: 150 becomes 100V.
    QTest::newRow("voltage 150") << 68 << 0 << "150"
                                 << "100V"
                                 << "100V";
    QTest::newRow("current 0.25") << 69 << 1 << "0.25"
                                  << "100mA"
                                  << "100mA";
    // The same 0.25 that is cut to 100mA for the inductor is accepted for the series circuit, so
    // the limit belongs to the sub-topic and not to the quantity.
    QTest::newRow("series current 0.25") << 70 << 0 << "0.25"
                                         << ""
                                         << "250mA";
    // -75 lies within the range and stays as typed, while -95 in the next row is brought back to
    // -90.
    QTest::newRow("Va phase -75") << 72 << 1 << "-75"
                                  << ""
                                  << "-75°";
    QTest::newRow("Va phase -95") << 72 << 1 << "-95"
                                  << "-90°"
                                  << "-90°";
}

void TestAcVoltsCurrent::limits() {
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(QString, field);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(position);
    // Both kinds of row pass through the one helper, which is told by the message text whether a
    // limit is expected to speak up.
    QVERIFY(korvane::test::enterLimitedValue(window, index, entry, message));
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestAcVoltsCurrent::componentsWriteTheirOpposition() {
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(ResistorPosition);
    // Drawing the resistor stores its result, 50V / 0.1A = 500, in the field that also holds the
    // resistance of the series circuit.
    QCOMPARE(window.values.SeriesR, 500.0f);
    fixture.openPosition(ResistorPosition + 3);
    // Opening the series circuit must put its own 200 in place of that 500; otherwise VR would
    // start at 50V instead of 20V.
    QCOMPARE(window.values.SeriesR, 200.0f);
}

void TestAcVoltsCurrent::aZeroCurrentIsRefused() {
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(ResistorPosition);
    // The printed line is kept from before the entry, so that a refused value can be shown to have
    // changed nothing in the calculations.
    const QString before = printedLine(*window.Calcbox);
    // The opposition is V/I with V positive: no current, or one made negative on the keypad,
    // would give none or a negative one.
    for (const bool negative : {false, true}) {
        // Each pass has its own responder, set up before the entry that raises the message, so an
        // answer from the first pass cannot count for the second.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than 0"));
        // Field 1 is the current. The helpers must report success even though the window refuses
        // the value: what they confirm is the typing, not its acceptance.
        QVERIFY(negative ? vb::test::enterNegatedValue(window, 1, QStringLiteral("0.01"))
                         : vb::test::enterValue(window, 1, QStringLiteral("0")));
        vb::test::runPendingEvents();
        // The queued events have been run by now, so a message that is still missing here was
        // never shown.
        QVERIFY(boxes.allAnswered());
        QCOMPARE(printedLine(*window.Calcbox), before);
    }
    // The series voltages are all zero: no scale, and the drawing goes on.
    fixture.openPosition(ResistorPosition + 3);
    // In the series circuit field 0 is the current, and here zero is an allowed value, unlike in
    // the sub-topic above.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("lagging voltage.")));
}

void TestAcVoltsCurrent::parallelogramDefaultsAndOppositeVerticals() {
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(72);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100V"));
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("-30°"));
    // Fields 1 and 3 are the two phases. With 100V pointing up and 75V pointing down, 25V is left
    // at 90°, and there is no horizontal part to divide by.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("90")));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-90")));
    vb::test::runPendingEvents();
    const QStringList drawn = printedTexts(*window.Picture1);
    QVERIFY2(drawn.contains(QStringLiteral("Resultant Voltage VR = 25V")),
             qPrintable(drawn.join('|')));
    QVERIFY2(drawn.contains(QStringLiteral("Phase = 90°")), qPrintable(drawn.join('|')));
    // Choosing the sub-topic again restores its own defaults.
    fixture.openPosition(72);
    // Both the stored phase and its label are checked, since the 90 entered above changed the two
    // of them.
    QCOMPARE(window.parallelogram.PhaseVa, 60.0f);
    QCOMPARE(window.InputLabel[1].Caption(), QStringLiteral("60°"));
}

// The marker stands on the drawn cycle, x 100 + angle / 2 (+ the shift 60), from y 50 to 200;
// an angle outside 0° to 360° comes round onto it.
void TestAcVoltsCurrent::theMarkerStandsOnTheDrawnCycle_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("markerX");
    // 100 + 90 / 2 + 60 = 205.
    QTest::newRow("90°") << "90" << 205.0;
    // -90 comes round to 270, and 100 + 270 / 2 + 60 = 295.
    QTest::newRow("-90° marks the 270° point") << "-90" << 295.0;
    // -360 comes round to 0 and marks x 160, but 360 itself is kept and marks the far end at x
    // 340. Wrapping 360 to 0 as well would break the next row.
    QTest::newRow("-360° marks the start") << "-360" << 160.0;
    QTest::newRow("360° marks the end") << "360" << 340.0;
}

void TestAcVoltsCurrent::theMarkerStandsOnTheDrawnCycle() {
    QFETCH(QString, angle);
    QFETCH(double, markerX);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(71);
    QVERIFY(vb::test::enterValue(window, 0, angle));
    vb::test::runPendingEvents();
    // The caption repeats the angle as it was typed, even where the marker stands at the angle it
    // comes round to.
    QVERIFY(printedTexts(*window.Picture1).contains("Phase Angle = " + angle + "°"));
    const auto lines = window.Picture1->drawList().lines();
    // The marker is recognised as an upright line at the expected x that starts at the top, y 50.
    // Heights in the draw list are scaled by 1.28, so 50 becomes 64, while x is compared unscaled.
    // A marker drawn from the bottom upwards would not be found.
    const bool marker = std::any_of(lines.begin(), lines.end(), [&](const vb::LineShape& line) {
        return qAbs(line.from.x() - markerX) < 1e-3 && qAbs(line.to.x() - markerX) < 1e-3 &&
               qAbs(line.from.y() - 50 * 1.28) < 1e-2;
    });
    QVERIFY(marker);
}

// The rotating phasor is longer than its axes: at every angle the axes' marks stand beyond it.
void TestAcVoltsCurrent::theRotationMarksStandClearOfThePhasor_data() {
    // The angles take in the four axis directions, where the phasor lies along an axis and comes
    // nearest to its mark, one slanting position, and a full turn either way.
    QTest::addColumn<QString>("angle");
    for (const char* angle : {"0", "45", "90", "180", "270", "-360", "360"})
        QTest::newRow(angle) << QString::fromLatin1(angle);
}

void TestAcVoltsCurrent::theRotationMarksStandClearOfThePhasor() {
    QFETCH(QString, angle);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(71);
    QVERIFY(vb::test::enterValue(window, 0, angle));
    vb::test::runPendingEvents();
    // An empty list means that no drawn line passes through a printed text; otherwise the entries
    // say in the failure message what crosses.
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

// Each voltage's label keeps clear of the axes, the other phasors and the parallelogram's
// dotted sides, which start at its tip.
void TestAcVoltsCurrent::theParallelogramLabelsStandClearOfEveryLine_data() {
    QTest::addColumn<QString>("va");
    QTest::addColumn<QString>("phaseA");
    QTest::addColumn<QString>("voltageB");
    QTest::addColumn<QString>("phaseB");
    // The two voltages are at right angles here, so the parallelogram is a rectangle and its sides
    // are well apart.
    QTest::newRow("defaults") << "100"
                              << "60"
                              << "50"
                              << "-30";
    // One phasor covers the axis, so its label has to avoid both at once.
    QTest::newRow("Va along the 0° axis") << "100"
                                          << "0"
                                          << "50"
                                          << "-30";
    // Equal voltages at 30° and -30° cancel their upright parts, and the resultant of 2 × 50 × cos
    // 30 = 86.6V lies on the axis.
    QTest::newRow("resultant along the 0° axis") << "50"
                                                 << "30"
                                                 << "50"
                                                 << "-30";
    // The parallelogram folds flat: both phasors, the dotted sides and the 150V resultant all
    // share one line.
    QTest::newRow("both along the 0° axis") << "100"
                                            << "0"
                                            << "50"
                                            << "0";
}

void TestAcVoltsCurrent::theParallelogramLabelsStandClearOfEveryLine() {
    QFETCH(QString, va);
    QFETCH(QString, phaseA);
    QFETCH(QString, voltageB);
    QFETCH(QString, phaseB);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(72);
    // The fields run voltage, phase, voltage, phase. The picture is judged only after all four are
    // in, so the mixtures in between are not checked.
    QVERIFY(vb::test::enterValue(window, 0, va));
    QVERIFY(vb::test::enterValue(window, 1, phaseA));
    QVERIFY(vb::test::enterValue(window, 2, voltageB));
    QVERIFY(vb::test::enterValue(window, 3, phaseB));
    vb::test::runPendingEvents();
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

void TestAcVoltsCurrent::screenshots() {
    Fixture fixture;
    // k counts the six sub-topics from the resistor on and also numbers the image files, so a
    // change of order changes which picture a file name stands for.
    for (int k = 0; k < 6; ++k) {
        AcVoltsCurrent& window = fixture.openPosition(ResistorPosition + k);
        const QString name = QStringLiteral("ac_volts_current_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

// 1E30 and 1E-30 typed in full: a result beyond a Single's range is a number in exponent form in
// the picture, never "undefined".
void TestAcVoltsCurrent::resultsBeyondASingleAreNumbers_data() {
    // A 1 with 30 zeros is 1E30, and 29 zeros after the point followed by a 1 is 1E-30. Each fits
    // a Single, but the products 1E60 and 1E-60 do not: a Single ends near 3.4E38 and loses
    // everything below about 1.4E-45, so the results have to be worked in double.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries"); // "index=keys"
    QTest::addColumn<QString>("shown");
    QTest::newRow("series: VR of 1E+30 A through 1E+30 R")
        << 70 << QStringList{"0=" + huge, "1=" + huge} << "VR = 1E+60V";
    QTest::newRow("series: VL of 1E+30 A through 1E+30 R")
        << 70 << QStringList{"0=" + huge, "2=" + huge} << "VL = 1E+60V";
    QTest::newRow("series: VC of 1E+30 A through 1E+30 R")
        << 70 << QStringList{"0=" + huge, "3=" + huge} << "VC = 1E+60V";
    // Rounded to a Single this product would become 0, which looks like a valid voltage and would
    // go unnoticed.
    QTest::newRow("series: VR of 1E-30 A through 1E-30 R, not 0")
        << 70 << QStringList{"0=" + tiny, "1=" + tiny} << "VR = 1E-60V";
}

void TestAcVoltsCurrent::resultsBeyondASingleAreNumbers() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    Fixture fixture;
    AcVoltsCurrent& window = fixture.openPosition(position);
    // Each entry is split at the equals sign: the part before it is the field index, the part
    // after it the keys to type. In the series circuit 0 is the current, and 1, 2 and 3 are R, XL
    // and XC.
    for (const QString& entry : entries)
        QVERIFY(vb::test::enterValue(window, entry.section(QLatin1Char('='), 0, 0).toInt(),
                                     entry.section(QLatin1Char('='), 1)));
    vb::test::runPendingEvents();
    const QStringList texts = printedTexts(*window.Picture1);
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    // Both boxes are searched, since a result can be right in the picture and still be undefined
    // in the worked lines.
    const std::optional<QString> undefined = printedUndefined({window.Picture1, window.Calcbox});
    // value_or keeps the message argument valid when nothing was found and the optional is empty.
    QVERIFY2(!undefined, qPrintable(undefined.value_or(QString())));
}

KORVANE_TEST_MAIN(TestAcVoltsCurrent)
#include "tst_ac_volts_current.moc"
