// The three-phase window opened through the contents and worked through the value-entry
// dialog and its action button: each sub-topic's results and buttons on the black picture,
// the coils stepped by Rotate and kept by a resize, the generator's voltage read either way,
// star and delta swapped, entries stored as magnitudes, phasor labels apart, and screenshots.
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/power_supplies/ThreePhase.h"

#include <QColor>
#include <QTest>
#include <cmath>

namespace {

constexpr int EmfPosition = 198; // sub-topic 0
constexpr int GeneratorPosition = 199;
constexpr int BalancedStarPosition = 200;
constexpr int UnbalancedStarPosition = 201;
constexpr int DeltaPosition = 202;
constexpr int StarDeltaPosition = 203;
constexpr int PhasorPosition = 204;

using Fixture = korvane::test::TopicFixture<ThreePhase>;

void verifyShows(vb::PictureBox& picture, const QStringList& expected) {
    const QStringList drawn = printedTexts(picture);
    for (const QString& text : expected)
        QVERIFY2(drawn.contains(text), qPrintable(text + " in " + drawn.join('|')));
}

// The contrast of a colour against black, as the web's accessibility guidelines measure it
// (1 to 21).
double contrastOnBlack(vb::ColourValue colour) {
    const QColor c = vb::toQColor(colour);
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    return (luminance + 0.05) / 0.05;
}

// Enters `value` into value field `field`; a field of -1 keeps the defaults.
bool enterIfGiven(ThreePhase& window, int field, const QString& value) {
    if (field < 0)
        return true;
    const bool entered = vb::test::enterValue(window, field, value);
    vb::test::runPendingEvents();
    return entered;
}

int visiblePairs(ThreePhase& window) {
    int shown = 0;
    for (int i = 0; i < window.SelectButton.Count(); ++i)
        shown += window.SelectButton[i].Visible() ? 1 : 0;
    return shown;
}

} // namespace

class TestThreePhase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicResults_data();
    void subTopicResults();
    void rotateStepsTheCoilsAndAResizeKeepsThem();
    void theGeneratorReadsItsVoltageEitherWay();
    void starAndDeltaSwapWithTheSameValues();
    void everySubTopicRestoresTheDefaults();
    void entriesAreStoredAsMagnitudes();
    void aCurrentInPhaseWithItsVoltageIsLabelledApart();
    void noPhasorRunsThroughALabel_data();
    void noPhasorRunsThroughALabel();
    void theUnbalancedPhaseVoltageStandsClear_data();
    void theUnbalancedPhaseVoltageStandsClear();
    void theWavesLeaveTheirLabelsClear();
    void longLineCurrentsStandClear_data();
    void theStarsLowerValueStandsClear_data();
    void theStarsLowerValueStandsClear();
    void aLongLoadValueStandsClearOfTheWires_data();
    void aLongLoadValueStandsClearOfTheWires();
    void theTerminalLettersStandApartFromLongValues_data();
    void theTerminalLettersStandApartFromLongValues();
    void aLongLineVoltageStandsApartFromTheNeutralCurrent_data();
    void aLongLineVoltageStandsApartFromTheNeutralCurrent();
    void aLongRedPowerPartsTheLoadOutline();
    void theLineCurrentResultStandsAfterItsRoot_data();
    void theLineCurrentResultStandsAfterItsRoot();
    void thePhasorPagesLongLabelsStandClearOfTheArrows_data();
    void thePhasorPagesLongLabelsStandClearOfTheArrows();
    void textsOnTheBlackPictureCanBeRead_data();
    void textsOnTheBlackPictureCanBeRead();
    void longLineCurrentsStandClear();
    void screenshots();
};

void TestThreePhase::subTopicResults_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calcs");
    QTest::newRow("EMF") << EmfPosition << 7 << 0 << true
                         << QStringList{"Single Phase System.", "Three Phase System.", "120°"}
                         << QStringList{};
    QTest::newRow("generator") << GeneratorPosition << 15 << 1 << true
                               << QStringList{"Vry line = 415.69V", "= 415.69V"}
                               << QStringList{"Line Voltage = 1.73205 × 240 = 415.69 = 415.69V"};
    QTest::newRow("balanced star")
        << BalancedStarPosition << 15 << 2 << false
        << QStringList{"= 239.60V", "= 3.69A",
                       "Total 3-phase power = 3 × single phase power = 2.65kW"}
        << QStringList{"Power in single phase = 3.68616² × 65 = 883.21 = 883.21W"};
    QTest::newRow("unbalanced star")
        << 201 << 15 << 4 << false << QStringList{"In = 276.06mA", "= 208.68mA", "= 417.36mA"}
        << QStringList{"= 0.27606A = 276.06mA", "= 0.10434 = 104.34mA",
                       "Real = 0.209 × 0 + 0.417 × 0.866 + 0.104 × -0.866 = 0.27"};
    QTest::newRow("delta") << DeltaPosition << 15 << 2 << false
                           << QStringList{"Ir = 11.06A", "Vbr = 415V", "= 6.38A",
                                          "Phase Voltage = Line Voltage = 415V"}
                           << QStringList{"IL = 1.732 × 6.385", "= 11.06A",
                                          "Phase Voltage = Line Voltage = 415V"};
    QTest::newRow("star to delta") << StarDeltaPosition << 15 << 3 << true
                                   << QStringList{"Star to Delta", "Za = 55R", "Zb = 36.67R"}
                                   << QStringList{"= 36.67 = 36.67R", "= 110 = 110R"};
    QTest::newRow("phasors") << PhasorPosition << 15 << 5 << false
                             << QStringList{"Xc of 250µF at 50Hz = 12.73R",
                                            "XL of 195mH at 50Hz = 61.26R",
                                            "- 60° = 20.73°",
                                            "IBø = 180° - 30° - IYø = 129.27°",
                                            "= 34.41A",
                                            "= 8.66A",
                                            "= 28.83A",
                                            "Iry = 2.08A"}
                             << QStringList{"- 60 = 20.73°", "IBø = 180 - 30 - 20.73 = 129.27°",
                                            "= 62.07R", "= 32.59A"};
}

void TestThreePhase::subTopicResults() {
    QFETCH(int, position);
    QFETCH(int, toolbar);
    QFETCH(int, pairs);
    QFETCH(bool, trigger);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calcs);
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    ThreePhase& window = fixture.openPosition(position);
    QCOMPARE(ToolbarMask[ThreePhase::FormNumber], toolbar);
    QCOMPARE(visiblePairs(window), pairs);
    QCOMPARE(window.Trigger[0].Visible(), trigger);
    QCOMPARE(window.Picture1->BackColor(), vb::rgb(0, 0, 0));
    QCOMPARE(YScale, 1.0f);
    verifyShows(*window.Picture1, picture);
    verifyShows(*window.Calcbox, calcs);
    if (calcs.isEmpty())
        QVERIFY(printedTexts(*window.Calcbox).isEmpty());
}

void TestThreePhase::rotateStepsTheCoilsAndAResizeKeepsThem() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(EmfPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Rotate"));
    QCOMPARE(window.TriggerState, 0);
    for (const int expected : {2, 1, 0, 2}) {
        korvane::test::clickButton(window.Trigger[0]);
        vb::test::runPendingEvents();
        QCOMPARE(window.TriggerState, expected);
    }
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(window.TriggerState, 2);
    // Choosing the sub-topic again starts from the set-up position.
    fixture.openPosition(EmfPosition);
    QCOMPARE(window.TriggerState, 0);
}

void TestThreePhase::theGeneratorReadsItsVoltageEitherWay() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(GeneratorPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Line Voltage"));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Phase Voltage."));
    korvane::test::clickButton(window.Trigger[0]);
    vb::test::runPendingEvents();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Phase Voltage"));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Line Voltage."));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("240V"));
    verifyShows(*window.Picture1, {"= 138.56V", "Vry line = 240V"});
    verifyShows(*window.Calcbox, {"= 138.56V"});
    korvane::test::clickButton(window.Trigger[0]);
    vb::test::runPendingEvents();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Line Voltage"));
    verifyShows(*window.Calcbox, {"Line Voltage = 1.73205 × 240 = 415.69 = 415.69V"});
}

void TestThreePhase::starAndDeltaSwapWithTheSameValues() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(StarDeltaPosition);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Z1."));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Delta to Star"));
    korvane::test::clickButton(window.Trigger[0]);
    vb::test::runPendingEvents();
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Za."));
    QCOMPARE(window.SelectButton[2].Caption(), QStringLiteral("Zc."));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Star to Delta"));
    verifyShows(*window.Picture1, {"Delta to Star", "Z1 = 3.33R", "Z2 = 10R", "Z3 = 5R"});
    verifyShows(*window.Calcbox, {"= 3.33 = 3.33R"});
    // A resize redraws the same direction.
    window.SetWidth(window.Width() - 200);
    vb::test::runPendingEvents();
    QCOMPARE(window.TriggerState, -1);
    verifyShows(*window.Picture1, {"Delta to Star"});
}

void TestThreePhase::everySubTopicRestoresTheDefaults() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(GeneratorPosition);
    QCOMPARE(window.values.SupplyVoltage, 240.0f);
    fixture.openPosition(BalancedStarPosition);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Line V"));
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("415V"));
}

void TestThreePhase::entriesAreStoredAsMagnitudes() {
    Fixture fixture;
    vb::test::MessageBoxResponder noBoxes;
    ThreePhase& window = fixture.openPosition(DeltaPosition);
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("130")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.LoadResistance, 130.0f);
    verifyShows(*window.Picture1, {"= 3.19A", "Ir = 5.53A"});
}

void TestThreePhase::aCurrentInPhaseWithItsVoltageIsLabelledApart() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(PhasorPosition);
    QVERIFY(korvane::test::pictureLayoutFaults(*window.Picture1, {"IY", "Vby"}).isEmpty());
    // Without inductance the Y branch is resistive: IY lies along Vby and ends beyond it.
    {
        vb::test::MessageBoxResponder boxes;
        QVERIFY(vb::test::enterValue(
            window, 3, QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')));
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, {"IY", "Vby"});
    const QStringList faults = korvane::test::pictureLayoutFaults(*window.Picture1, {"IY", "Vby"});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
}

// Each phasor's label stands where no phasor or axis runs through it: beside its tip when
// that is clear, else around it (a short IY among the others, a vanishing IB or IY).
void TestThreePhase::noPhasorRunsThroughALabel_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("defaults") << -1 << QString();
    QTest::newRow("R1 1") << 1 << QStringLiteral("1");
    QTest::newRow("R2 huge") << 2 << QStringLiteral("1") + QString(30, QLatin1Char('0'));
    QTest::newRow("L 1") << 3 << QStringLiteral("1");
    // R1's long value stands under its name, clear of the Vyr arrow.
    QTest::newRow("R1 huge") << 1 << QStringLiteral("1") + QString(30, QLatin1Char('0'));
}

void TestThreePhase::noPhasorRunsThroughALabel() {
    QFETCH(int, field);
    QFETCH(QString, value);
    Fixture fixture;
    vb::test::MessageBoxResponder boxes;
    ThreePhase& window = fixture.openPosition(PhasorPosition);
    QVERIFY(enterIfGiven(window, field, value));
    const QStringList names{"IR", "IY", "IB", "Vyr", "Vrb", "Vby"};
    const QString r1Value = FormatResistance(window.values.ResistanceR1);
    QStringList crossed;
    for (const QString& crossing :
         korvane::test::linesThroughTexts(*window.Picture1, names + QStringList{"R1", r1Value})) {
        const QString text = crossing.section(QLatin1Char(':'), 0, 0);
        if (names.contains(text) || text.startsWith(QLatin1String("R1 ")) || text == r1Value)
            crossed << crossing;
    }
    QVERIFY2(crossed.isEmpty(), qPrintable(crossed.join(" | ")));
}

// The unbalanced star's phase voltage follows its fraction, or stands under its name when it
// would reach the Vrb arrow.
void TestThreePhase::theUnbalancedPhaseVoltageStandsClear_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("defaults") << QString() << QStringLiteral("= 239.60V");
    QTest::newRow("1V") << QStringLiteral("1") << QStringLiteral("= 577.35mV");
    QTest::newRow("huge") << QStringLiteral("1") + QString(30, QLatin1Char('0'))
                          << QStringLiteral("= 5.773503E+29V");
}

void TestThreePhase::theUnbalancedPhaseVoltageStandsClear() {
    QFETCH(QString, line);
    QFETCH(QString, result);
    Fixture fixture;
    vb::test::MessageBoxResponder boxes;
    ThreePhase& window = fixture.openPosition(201);
    if (!line.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 0, line));
        vb::test::runPendingEvents();
    }
    verifyShows(*window.Picture1, {result});
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {result});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// The generation graphs' waves cross the axis at every zero: the angles stand under the
// troughs and the three-phase caption beyond the axis, where no wave runs through them, in
// every position of the coils.
void TestThreePhase::theWavesLeaveTheirLabelsClear() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(EmfPosition);
    for (int turn = 0; turn < 4; ++turn) {
        for (const QString label : {"0°", "90°", "180°", "270°", "360°", "Induced EMF"}) {
            QVERIFY2(korvane::test::textInk(*window.Picture1, label).has_value(),
                     qPrintable(label));
            QVERIFY2(korvane::test::linesThroughText(*window.Picture1, label) == 0,
                     qPrintable(label));
        }
        korvane::test::clickButton(window.Trigger[0]);
    }
}

// A line current in exponent form lengthens its arrow, which still ends before its wire
// turns; the load's outline parts where a label reaches across it.
void TestThreePhase::longLineCurrentsStandClear_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("current");
    QTest::newRow("defaults") << -1 << QString() << QStringLiteral("11.06A");
    QTest::newRow("huge line voltage") << 0 << QStringLiteral("1") + QString(30, QLatin1Char('0'))
                                       << QStringLiteral("2.664694E+28A");
    QTest::newRow("tiny load") << 1 << QStringLiteral("0.") + QString(29, QLatin1Char('0')) + u'1'
                               << QStringLiteral("7.188011E+32A");
}

void TestThreePhase::longLineCurrentsStandClear() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, current);
    Fixture fixture;
    vb::test::MessageBoxResponder boxes;
    ThreePhase& window = fixture.openPosition(DeltaPosition);
    QVERIFY(enterIfGiven(window, field, value));
    const QStringList labels{"Ir = " + current, "Iy = " + current, "Ib = " + current};
    verifyShows(*window.Picture1, labels);
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, labels);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// Z3's value stands between the star's lower limbs, or, too long for that room, on the row
// under the star: no limb runs through it either way.
void TestThreePhase::theStarsLowerValueStandsClear_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("defaults") << QString() << QStringLiteral("Z3 = 30R");
    QTest::newRow("long exponent form")
        << QStringLiteral("123456789012345678901234567890") << QStringLiteral("Z3 = 1.234568E+29R");
}

void TestThreePhase::theStarsLowerValueStandsClear() {
    QFETCH(QString, value);
    QFETCH(QString, label);
    Fixture fixture;
    vb::test::MessageBoxResponder boxes;
    ThreePhase& window = fixture.openPosition(StarDeltaPosition);
    QVERIFY(enterIfGiven(window, value.isEmpty() ? -1 : 2, value));
    verifyShows(*window.Picture1, {label});
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {label});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// A load's value in exponent form: the unbalanced star's Pb moves left of, or under, its room
// by the yellow limb's wire, and the phasor page's C stands outside the triangle, after its
// side; no wire runs through either, and Pb stays apart from "Ib phase".
void TestThreePhase::aLongLoadValueStandsClearOfTheWires_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("Pb, defaults") << UnbalancedStarPosition << -1 << QString() << "Pb = 25W";
    QTest::newRow("Pb, huge") << UnbalancedStarPosition << 3 << huge << "Pb = 1.234568E+29W";
    QTest::newRow("Pb, tiny") << UnbalancedStarPosition << 3 << tiny << "Pb = 1.234568E-29W";
    QTest::newRow("C, defaults") << PhasorPosition << -1 << QString() << "C = 250µF";
    QTest::newRow("C, huge") << PhasorPosition << 4 << huge << "C = 1.234568E+23F";
    QTest::newRow("C, tiny") << PhasorPosition << 4 << tiny << "C = 1.234568E-35F";
}

void TestThreePhase::aLongLoadValueStandsClearOfTheWires() {
    QFETCH(int, position);
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, label);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(position);
    if (field >= 0)
        QVERIFY(korvane::test::enterLimitedValue(window, field, value, {}));
    verifyShows(*window.Picture1, {label});
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {label});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    if (position == UnbalancedStarPosition)
        QVERIFY(korvane::test::textsApart(*window.Picture1, label, QStringLiteral("Ib phase")));
}

// On the phasor page a long line voltage's Vby label stands apart from Y's letter, and a long
// L takes B's row after its wire, so that B's letter stands above its dot.
void TestThreePhase::theTerminalLettersStandApartFromLongValues_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("letter");
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("Vby, defaults") << -1 << QString() << "Vby = 415V"
                                   << "Y";
    QTest::newRow("Vby, huge") << 0 << huge << "Vby = 1.234568E+29V"
                               << "Y";
    QTest::newRow("Vby, tiny") << 0 << tiny << "Vby = 1.234568E-29V"
                               << "Y";
    QTest::newRow("L, defaults") << -1 << QString() << "L = 195mH"
                                 << "B";
    QTest::newRow("L, huge") << 3 << huge << "L = 1.234568E+29H"
                             << "B";
    QTest::newRow("L, tiny") << 3 << tiny << "L = 1.234568E-29H"
                             << "B";
}

void TestThreePhase::theTerminalLettersStandApartFromLongValues() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(QString, letter);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(PhasorPosition);
    if (field >= 0)
        QVERIFY(korvane::test::enterLimitedValue(window, field, value, {}));
    QVERIFY(korvane::test::textsApart(*window.Picture1, label, letter));
    // Side by side on one row, the label ends before the letter's ink starts.
    const std::optional<QRectF> text = korvane::test::textInk(*window.Picture1, label);
    const std::optional<QRectF> mark = korvane::test::textInk(*window.Picture1, letter);
    QVERIFY(text && mark);
    const bool oneRow = text->top() < mark->bottom() && mark->top() < text->bottom();
    QVERIFY2(!oneRow || text->right() < mark->left() || mark->right() < text->left(),
             qPrintable(QStringLiteral("%1 reaches %2").arg(label, letter)));
}

// The unbalanced star's Vrb label, too long for its arrow's gap, stands on the row above the
// neutral current's arrow: apart from its label, and no arrow or outline runs through either.
void TestThreePhase::aLongLineVoltageStandsApartFromTheNeutralCurrent_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("neutral");
    QTest::newRow("defaults") << QString() << "Vrb line = 415V"
                              << "In = 276.06mA";
    // The currents are worked from the line voltage as its field shows it, 1.234568E+29.
    QTest::newRow("huge") << "123456789012345678901234567890"
                          << "Vrb line = 1.234568E+29V"
                          << "In = 9.279715E-28A";
    QTest::newRow("tiny") << "0.0000000000000000000000000000123456789"
                          << "Vrb line = 1.234568E-29V"
                          << "In = 9.279715E+30A";
    // A short line voltage beside a long neutral current.
    QTest::newRow("smallest") << "0.000000000000000000000000000001"
                              << "Vrb line = 1E-30V"
                              << "In = 1.145644E+32A";
}

void TestThreePhase::aLongLineVoltageStandsApartFromTheNeutralCurrent() {
    QFETCH(QString, value);
    QFETCH(QString, voltage);
    QFETCH(QString, neutral);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(UnbalancedStarPosition);
    if (!value.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, 0, value, {}));
    verifyShows(*window.Picture1, {voltage, neutral});
    QVERIFY(korvane::test::textsApart(*window.Picture1, voltage, neutral));
    // Neither label is crossed, the neutral current's not even by the load's outline.
    const QStringList crossings =
        korvane::test::linesThroughTexts(*window.Picture1, {voltage, neutral});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

void TestThreePhase::aLongRedPowerPartsTheLoadOutline() {
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(UnbalancedStarPosition);
    QVERIFY(korvane::test::enterLimitedValue(window, 1,
                                             QStringLiteral("123456789012345678901234567890"), {}));
    const QString power = QStringLiteral("Pr = 1.234568E+29W");
    verifyShows(*window.Picture1, {power});
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, {power});
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
}

// On the delta page "IL = √(3 × IP)" is followed by its result a gap after "IP", not touching it.
void TestThreePhase::theLineCurrentResultStandsAfterItsRoot_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("defaults") << QString() << "= 11.06A";
    QTest::newRow("huge") << "123456789012345678901234567890"
                          << "= 3.289745E+27A";
}

void TestThreePhase::theLineCurrentResultStandsAfterItsRoot() {
    QFETCH(QString, value);
    QFETCH(QString, result);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(DeltaPosition);
    if (!value.isEmpty())
        QVERIFY(korvane::test::enterLimitedValue(window, 0, value, {}));
    const auto root = korvane::test::textInk(*window.Picture1, QStringLiteral("3 × IP"));
    const auto shown = korvane::test::textInk(*window.Picture1, result);
    QVERIFY(root.has_value() && shown.has_value());
    QVERIFY2(shown->left() - root->right() >= 3,
             qPrintable(QStringLiteral("%1 .. %2").arg(root->right()).arg(shown->left())));
    QVERIFY(korvane::test::shapesOffThePicture(*window.Picture1).isEmpty());
}

// On the phasor page a long line voltage or R1 puts Vyr's label after its arrow's top (a long
// R1 value parting the arrow), Vrb's before its arrow and Vby's under the B line; a long Iry is
// set under its name, a long L stands after B's wire, and a long Xc row is broken after its
// "=": no arrow or wire runs through any of them, and they stand apart. The results are worked
// from the entries as their fields show them (1.234568E-29V / 200 is 6.17284E-32A).
void TestThreePhase::thePhasorPagesLongLabelsStandClearOfTheArrows_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("defaults") << -1 << QString()
                              << QStringList{"Vyr = 415V", "Vrb = 415V", "Vby = 415V",
                                             "Iry = 2.08A", "Xc of 250µF at 50Hz = 12.73R"};
    QTest::newRow("huge line voltage") << 0 << "123456789012345678901234567890"
                                       << QStringList{"Vyr = 1.234568E+29V", "Vrb = 1.234568E+29V",
                                                      "Vby = 1.234568E+29V", "6.17284E+26A"};
    QTest::newRow("tiny line voltage") << 0 << "0.0000000000000000000000000000123456789"
                                       << QStringList{"Vyr = 1.234568E-29V", "Vrb = 1.234568E-29V",
                                                      "Vby = 1.234568E-29V", "6.17284E-32A"};
    QTest::newRow("huge R1") << 1 << "123456789012345678901234567890"
                             << QStringList{"Vyr = 415V", "R1 =", "1.234568E+29R", "3.3615E-27A"};
    QTest::newRow("tiny R1") << 1 << "0.0000000000000000000000000000123456789"
                             << QStringList{"Vyr = 415V", "R1 =", "1.234568E-29R", "3.3615E+31A"};
    QTest::newRow("huge L") << 3 << "123456789012345678901234567890"
                            << QStringList{"L = 1.234568E+29H",
                                           "XL of 1.234568E+29H at 50Hz = 3.878519E+31R"};
    QTest::newRow("tiny L") << 3 << "0.0000000000000000000000000000123456789"
                            << QStringList{"L = 1.234568E-29H",
                                           "XL of 1.234568E-29H at 50Hz = 3.878519E-27R"};
    QTest::newRow("huge C") << 4 << "123456789012345678901234567890"
                            << QStringList{"Xc of 1.234568E+23F at 50Hz =", "2.578304E-26R",
                                           "XL of 195mH at 50Hz = 61.26R",
                                           "Line current phase angles."};
    QTest::newRow("tiny C") << 4 << "0.0000000000000000000000000000123456789"
                            << QStringList{"Xc of 1.234568E-35F at 50Hz =", "2.578304E+32R",
                                           "XL of 195mH at 50Hz = 61.26R",
                                           "Line current phase angles."};
}

void TestThreePhase::thePhasorPagesLongLabelsStandClearOfTheArrows() {
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QStringList, labels);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(PhasorPosition);
    if (field >= 0)
        QVERIFY(korvane::test::enterLimitedValue(window, field, value, {}));
    verifyShows(*window.Picture1, labels);
    const QStringList crossings = korvane::test::linesThroughTexts(*window.Picture1, labels);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(" | ")));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            QVERIFY(korvane::test::textsApart(*window.Picture1, labels[i], labels[j]));
    }
}

void TestThreePhase::textsOnTheBlackPictureCanBeRead_data() {
    QTest::addColumn<int>("position");
    for (int position = EmfPosition; position <= PhasorPosition; ++position)
        QTest::addRow("%d", position) << position;
}

// Every text the picture prints on its black reaches 4.5:1: blue and dark cyan take lighter
// shades there.
void TestThreePhase::textsOnTheBlackPictureCanBeRead() {
    QFETCH(int, position);
    Fixture fixture;
    ThreePhase& window = fixture.openPosition(position);
    QCOMPARE(window.Picture1->BackColor(), vb::rgb(0, 0, 0));
    QStringList faint;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (!text.text.trimmed().isEmpty() && contrastOnBlack(text.colour) < 4.5)
            faint << QStringLiteral("%1 (%2:1)")
                         .arg(text.text)
                         .arg(contrastOnBlack(text.colour), 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(" | ")));
}

void TestThreePhase::screenshots() {
    Fixture fixture;
    for (int k = 0; k < 7; ++k) {
        ThreePhase& window = fixture.openPosition(EmfPosition + k);
        const QString name = QStringLiteral("three_phase_%1").arg(k);
        QVERIFY(saveScreenshot(window, name));
        if (k > 0)
            QVERIFY(saveScreenshot(*window.Calcbox, name + QStringLiteral("_calcs")));
    }
}

KORVANE_TEST_MAIN(TestThreePhase)
#include "tst_three_phase.moc"
