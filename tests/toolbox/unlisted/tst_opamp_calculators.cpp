// The op-amp, rectifier and heatsink calculators opened by name and worked through the real
// value-entry dialog: the state after loading, each calculation's example, the value buttons'
// recalculation, and screenshots of every calculation.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/unlisted/TB_Diff.h"
#include "toolbox/unlisted/TB_Heatsink.h"
#include "toolbox/unlisted/TB_Invert.h"
#include "toolbox/unlisted/TB_Rectif.h"
#include "toolbox/unlisted/TB_Summ.h"

#include <QTest>
#include <memory>

using korvane::test::chooseCount;
using korvane::test::chooseOption;
using korvane::test::click;
using korvane::test::clickFormatting;
using korvane::test::clickTest;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

// One value to type: the index of the value button, the keys as typed, and the unit to choose. The
// unit defaults to an empty string, so a list can leave it out, as in {2, "0.6"}, and that empty
// string is handed on to enterValue.
struct Entry {
    int index;
    QString keys;
    QString unit = {};
};

// Goes through the real dialog once for each entry, in list order, so the window recalculates on
// half-filled fields along the way. It stops at the first entry that fails and leaves the earlier
// ones in the window. The result is a bool, so that a caller's QVERIFY ends the test itself; a
// QVERIFY in here would only leave this helper.
bool enterAll(CalculatorWindow& window, const QList<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!vb::test::enterValue(window, entry.index, entry.keys, entry.unit))
            return false;
    }
    return true;
}

// The example strip: the notice first, then the example and the notice in turn.
void checkExampleToggle(CalculatorWindow& window, const QString& example) {
    // Two clicks bring the strip back to the notice, so the window is left as it was found. A
    // failing QCOMPARE returns from this helper only, and the calling test goes on.
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), example);
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
}

// Right after opening an option member shows "Result" and no values in every row.
void checkFreshResults(const CalculatorWindow& window) {
    // Count() takes in hidden rows too: in TB_Diff the second row is not visible after loading,
    // yet its texts are compared here as well.
    for (int i = 0; i < window.Resultsbox.Count(); ++i) {
        QCOMPARE(resultName(window, i), QStringLiteral("Result"));
        QCOMPARE(resultValue(window, i), QString());
    }
}

// Opens the window and saves one picture per option, named after the form and the option's index
// from 0, as in "name-0", "name-1". The fixture comes by reference, so the window lives until the
// caller's block ends. A picture that fails ends this loop only; the caller goes on to its next
// window.
template <typename Window>
void saveEveryOption(korvane::test::CalculatorFixture<Window>& fixture) {
    Window& window = fixture.open();
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(Window::formName()).arg(k)));
    }
}

} // namespace

// Qt Test runs the private slots one after another. Each test builds its own fixture, so no entry
// or chosen option passes from one test to the next, and a new slot should do the same.
class TestOpampCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void difference();
    void integratorAndDifferentiator();
    void invertingAndNonInverting();
    void summingAfterLoading();
    void summing();
    void rectifier();
    void heatsinkAfterLoading();
    void heatsinkThermalResistance();
    // Qt Test pairs this slot with the test of the same name without "_data": it is not run as a
    // test itself but supplies the rows for it.
    void heatsinkTinyEntriesReadInExponentForm_data();
    void heatsinkTinyEntriesReadInExponentForm();
    void heatsinkTemperaturesAndPower();
    void heatsinkNotes();
    void screenshots();
};

// Both resistors are 10k, so the gain is 1 and the result is simply Vb - Va, with Va in field 2
// and Vb in field 3. The steps build on each other: every later entry changes one voltage and
// keeps the rest.
void TestOpampCalculators::difference() {
    korvane::test::CalculatorFixture<TB_Diff> fixture;
    TB_Diff& window = fixture.open();
    QCOMPARE(window.Caption(), QStringLiteral("Difference, Integrator and Differentiator Op-Amps"));
    checkFreshResults(window);
    QVERIFY(!window.Resultsbox[1].isVisibleTo(&window));
    checkExampleToggle(window, window.options()[0].example);
    // The button recalculates before the dialog opens: the name, no value yet.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10"), QStringLiteral("kOhms")));
    QCOMPARE(resultName(window), QStringLiteral("Voltage difference × Av"));
    QCOMPARE(resultValue(window), QString());
    // Worked through: 10k / 10k × (0.2 - 0.6) = -0.4V, shown as -400mV.
    QVERIFY(enterAll(window, {{1, "10", "kOhms"}, {2, "0.6"}, {3, "0.2"}}));
    QCOMPARE(fieldText(window, 0), QStringLiteral("10k"));
    QCOMPARE(fieldText(window, 2), QStringLiteral("600mV"));
    QCOMPARE(resultValue(window), QStringLiteral("-400mV"));
    // The button switches between the prefixed and the plain reading of the same value. The second
    // click below puts the first one back, which the later comparisons in mV depend on.
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("-0.4V"));
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("-400mV"));
    // Vb at 0V, as the note teaches: taken as entered, without a message.
    {
        // The responder lives only in this block, so it covers the entry of 0 and nothing after
        // it.
        vb::test::MessageBoxResponder noBoxes;
        QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0")));
        QVERIFY(noBoxes.shown().isEmpty());
    }
    // An entered zero reads 0µV, while a field without an entry reads as an empty text; the two
    // must stay distinct, since 0 takes part in the formula: 1 × (0 - 0.6) = -600mV.
    QCOMPARE(fieldText(window, 3), QStringLiteral("0µV"));
    QCOMPARE(resultValue(window), QStringLiteral("-600mV"));
    // The voltages keep their sign.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("-0.2")));
    QCOMPARE(fieldText(window, 2), QStringLiteral("-200mV"));
    // With Vb still at 0 the result is 0 - (-0.2) = 0.2V. A lost sign would give -200mV.
    QCOMPARE(resultValue(window), QStringLiteral("200mV"));
    // The formula has the sign of the result: Va above Vb gives a negative output.
    QVERIFY(window.Picture1->drawList().printedTexts().contains(
        QStringLiteral("Vout = Vout(+) - Vout(-) = (Rf / Ra) × (Vb - Va)")));
}

// Takes one window through all three options and back. The first option is filled in beforehand,
// because only then do the empty fields after chooseOption show that the change clears them.
void TestOpampCalculators::integratorAndDifferentiator() {
    korvane::test::CalculatorFixture<TB_Diff> fixture;
    TB_Diff& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "10", "kOhms"}, {1, "10", "kOhms"}, {2, "0.6"}, {3, "0.2"}}));
    chooseOption(window, 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(fieldText(window, i), QString());
    // This window drops the result's name along with its value on a change of option, unlike the
    // rectifier, which keeps its names.
    QCOMPARE(resultName(window), QString());
    QCOMPARE(resultValue(window), QString());
    QVERIFY(window.Resultsbox[1].isVisibleTo(&window));
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Input voltage Vin"));
    // The last field counts in µF: RC = 200k × 0.001µF = 0.2ms. The output is -0.5V × 5ms / 0.2ms
    // = -12.5V, and the slope is -0.5V / 0.2ms = -2.5V/ms.
    QVERIFY(enterAll(window, {{0, "0.5"}, {1, "5", "msec"}, {2, "200", "kOhms"}, {3, "0.001"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("-12.50V"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Slope"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-2.50V/ms"));
    // The example's negative input: a positive output and slope.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-0.5")));
    QCOMPARE(fieldText(window, 0), QStringLiteral("-500mV"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("12.50V"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("2.50V/ms"));
    chooseOption(window, 2);
    // One minus in the formula, as in the result: -RC × dVin/dt.
    const QStringList formula = window.Picture1->drawList().printedTexts();
    // QStringList::contains compares whole items, so "dVin" has to be a printed text of its own. A
    // "-dVin" item would be a second minus beside the one in front of RC.
    QVERIFY(formula.contains(QStringLiteral("dVin")));
    QVERIFY(!formula.contains(QStringLiteral("-dVin")));
    // Here RC = 10k × 10µF = 0.1s and dVin/dt = 5V / 200µs = 25000V/s, so the output is -2500V.
    // The slope is that output over the same 200µs: -2.5kV / 0.2ms = -12.5kV/ms.
    QVERIFY(enterAll(window, {{0, "5"}, {1, "200", "µsec"}, {2, "10", "kOhms"}, {3, "10"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("-2.50kV"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-12.50kV/ms"));
    chooseOption(window, 0);
    // The first option has one result, so the second row, shown for the other two, must be hidden
    // again on the way back.
    QVERIFY(!window.Resultvalue[1].isVisibleTo(&window));
}

void TestOpampCalculators::invertingAndNonInverting() {
    korvane::test::CalculatorFixture<TB_Invert> fixture;
    TB_Invert& window = fixture.open();
    checkFreshResults(window);
    checkExampleToggle(window, QStringLiteral("Rin = 10kOhms : Rf = 100kOhms : Vin = 0.2V"));
    // Rin and Rf alone would settle the gain, yet its value stays empty until Vin is entered too;
    // only the name appears. With 0.2V the gain is -100k / 10k = -10 and the output -10 × 0.2 =
    // -2V.
    QVERIFY(enterAll(window, {{0, "10", "kOhms"}, {1, "100", "kOhms"}}));
    QCOMPARE(resultName(window, 0), QStringLiteral("Voltage gain -Av"));
    QCOMPARE(resultValue(window, 0), QString());
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0.2")));
    QCOMPARE(resultValue(window, 0), QStringLiteral("(-10)"));
    // The name ends in a blank. QCOMPARE is exact, so trimming the caption in the window would
    // fail here.
    QCOMPARE(resultName(window, 1), QStringLiteral("Voltage output "));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-2V"));
    chooseOption(window, 1);
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Feedback Resistor Rf"));
    QCOMPARE(resultValue(window, 0), QString());
    // The non-inverting gain has the extra 1: 1 + 2M / 100k = 21, and 21 × 0.2V = 4.2V. The units
    // differ on purpose of the sum, kOhms against Mohms, so a unit not applied would show in the
    // gain.
    QVERIFY(enterAll(window, {{0, "100", "kOhms"}, {1, "2", "Mohms"}, {2, "0.2"}}));
    QCOMPARE(resultName(window, 0), QStringLiteral("Voltage gain Av"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("21"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("4.20V"));
}

// This window starts differently from the option windows: its result row already has its name and
// a value of 0µV, and a combo box with three choices sets the number of inputs in place of the
// options.
void TestOpampCalculators::summingAfterLoading() {
    korvane::test::CalculatorFixture<TB_Summ> fixture;
    TB_Summ& window = fixture.open();
    QCOMPARE(window.Frame3D2->Caption(), QStringLiteral("No. of inputs."));
    QCOMPARE(window.Combo1->ListCount(), 3);
    QCOMPARE(window.Combo1->Text(), QStringLiteral("2"));
    QCOMPARE(resultName(window), QStringLiteral("Voltage Output "));
    QCOMPARE(resultValue(window), QStringLiteral("0µV"));
    const QStringList shown = {"R1", "R2", "Rf", "V1", "V2"};
    // Value buttons count from 1 and their fields from 0, so button i belongs to label i - 1. A
    // button and its field have to be shown or hidden together, and with two inputs that leaves
    // the five captions in the list.
    for (int i = 1; i <= 9; ++i) {
        const QString caption = window.SelectButton[i].Caption();
        QCOMPARE(window.SelectButton[i].isVisibleTo(&window), shown.contains(caption));
        QCOMPARE(window.InputLabel[i - 1].isVisibleTo(&window), shown.contains(caption));
    }
    QCOMPARE(window.SelectButton[5].Caption(), QStringLiteral("Rf"));
    QCOMPARE(window.SelectButton[9].Caption(), QStringLiteral("V4"));
    checkExampleToggle(window,
                       QStringLiteral("R1 = 2kOhms : R2 = 5kOhms : Rf = 10kOhms V1 = 1.1V : "
                                      "V2 = 2.2V"));
}

// Follows one sum through changes of sign and of input count. Entries use the button numbers (1 to
// 4 for the resistors, 5 for Rf, 6 to 9 for the voltages), while fieldText takes the field's
// number, one less: Rf is entered at 5 and read at 4.
void TestOpampCalculators::summing() {
    korvane::test::CalculatorFixture<TB_Summ> fixture;
    TB_Summ& window = fixture.open();
    QVERIFY(enterAll(
        window,
        {{1, "2", "kOhms"}, {2, "5", "kOhms"}, {5, "10", "kOhms"}, {6, "1.1"}, {7, "2.2"}}));
    QCOMPARE(fieldText(window, 4), QStringLiteral("10k"));
    // Each input adds Rf / R × V: 10/2 × 1.1 + 10/5 × 2.2 = 5.5 + 4.4 = 9.9, and the output is
    // inverted.
    QCOMPARE(resultValue(window), QStringLiteral("-9.90V"));
    clickFormatting(window);
    QCOMPARE(resultValue(window), QStringLiteral("-9.9V"));
    // Back to the two-decimal reading, which the comparisons below expect.
    clickFormatting(window);
    // A negative voltage keeps its sign.
    QVERIFY(vb::test::enterValue(window, 7, QStringLiteral("-2.2")));
    QCOMPARE(fieldText(window, 6), QStringLiteral("-2.20V"));
    // Now the terms work against each other: -(5.5 - 4.4) = -1.1V.
    QCOMPARE(resultValue(window), QStringLiteral("-1.10V"));
    // A third input without its resistor counts for nothing; with it, it counts.
    chooseCount(window, 3);
    QVERIFY(window.SelectButton[3].isVisibleTo(&window));
    QVERIFY(window.SelectButton[8].isVisibleTo(&window));
    QVERIFY(!window.SelectButton[9].isVisibleTo(&window));
    QVERIFY(vb::test::enterValue(window, 8, QStringLiteral("1")));
    QCOMPARE(resultValue(window), QStringLiteral("-1.10V"));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("10"), QStringLiteral("kOhms")));
    // The third term is 10k / 10k × 1V = 1V, taking -1.1V to -2.1V.
    QCOMPARE(resultValue(window), QStringLiteral("-2.10V"));
    // Back at two the third term drops out, its value kept for later.
    chooseCount(window, 2);
    QCOMPARE(resultValue(window), QStringLiteral("-1.10V"));
    // Going to four brings the third term back from its kept entries. The fourth input has no
    // entries and adds nothing, so the sum equals the one with three.
    chooseCount(window, 4);
    QCOMPARE(fieldText(window, 2), QStringLiteral("10k"));
    QCOMPARE(resultValue(window), QStringLiteral("-2.10V"));
    for (int i = 1; i <= 9; ++i)
        QVERIFY(window.SelectButton[i].isVisibleTo(&window));
}

// Field 0 is the input voltage, 1 the series resistor, 2 the load and 3 the capacitor. The three
// half-wave sets cover an ordinary case, a ripple held at its limit and an input too small to
// conduct.
void TestOpampCalculators::rectifier() {
    korvane::test::CalculatorFixture<TB_Rectif> fixture;
    TB_Rectif& window = fixture.open();
    checkFreshResults(window);
    // Pressing a value button names the results, with no values yet.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window, 0), QStringLiteral("Peak load voltage "));
    QCOMPARE(resultName(window, 1), QStringLiteral("Voltage ripple p-p"));
    QCOMPARE(resultValue(window, 0), QString());
    QVERIFY(enterAll(window, {{1, "5"}, {2, "100"}, {3, "1000"}}));
    // The figures agree with a 0.6V diode drop and the divider of load and series resistor: (100 -
    // 0.6) × 100 / 105 = 94.67V. The ripple is the peak over f × R × C = 50 × 100 × 1000µF = 5,
    // giving 18.93V.
    QCOMPARE(resultValue(window, 0), QStringLiteral("94.67V"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("18.93V"));
    QVERIFY(enterAll(window, {{0, "10"}, {1, "1"}, {2, "10"}, {3, "10"}}));
    // The peak is 9.4 × 10 / 11 = 8.55V. Here f × R × C is only 0.005, and the bare division would
    // give about 1709V; the ripple is held at the peak, since the output cannot swing by more than
    // that.
    QCOMPARE(resultValue(window, 0), QStringLiteral("8.55V"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("8.55V"));
    // 0.5V is below the 0.6V drop, so the peak would come out negative; both results stop at zero.
    QVERIFY(enterAll(window, {{0, "0.5"}, {1, "5"}, {2, "100"}, {3, "1000"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("0µV"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("0µV"));
    // The full wave: fields and values emptied, the names kept.
    chooseOption(window, 1);
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Current limit resistor Rs"));
    QCOMPARE(resultName(window, 0), QStringLiteral("Peak load voltage "));
    QCOMPARE(resultValue(window, 0), QString());
    QCOMPARE(fieldText(window, 3), QString());
    // The figures agree with two diode drops and the series resistor counted twice: (25 - 1.2) ×
    // 1000 / (1000 + 10) = 23.56V. The ripple divides by 100 × 1000 × 50µF = 5, twice the
    // half-wave rate, giving 4.71V.
    QVERIFY(enterAll(window, {{0, "25"}, {1, "5"}, {2, "1", "kOhms"}, {3, "50"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("23.56V"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("4.71V"));
}

void TestOpampCalculators::heatsinkAfterLoading() {
    korvane::test::CalculatorFixture<TB_Heatsink> fixture;
    TB_Heatsink& window = fixture.open();
    QCOMPARE(window.Frame3D3->Name(), QStringLiteral("InputValues"));
    QCOMPARE(resultName(window), QStringLiteral("Heatsink to ambient thermal resistance"));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(!window.Resultsbox[1].isVisibleTo(&window));
    for (int i = 0; i < 6; ++i) {
        QVERIFY(window.SelectButton[i].isVisibleTo(&window));
        QCOMPARE(fieldText(window, i), QString());
    }
    QCOMPARE(window.SelectButton[5].Caption(), QStringLiteral("Ømw"));
    // NotesButtonOn is a global, not a member of the window, so this checks a side effect of
    // opening the calculator.
    QCOMPARE(NotesButtonOn, True);
    checkExampleToggle(window, window.options()[0].example);
}

// The result is (Tj - Ta) / P less the other thermal resistances. One window is kept throughout,
// so each entry below changes a single term of the one before.
void TestOpampCalculators::heatsinkThermalResistance() {
    korvane::test::CalculatorFixture<TB_Heatsink> fixture;
    TB_Heatsink& window = fixture.open();
    // (150 - 40) / 15 = 7.33, less 2 and 0.5 leaves 4.83. Field 5 is still empty: the result does
    // not wait for it, and the 1°C/W entered next merely takes the answer down to 3.83.
    QVERIFY(enterAll(window, {{0, "150"}, {1, "40"}, {2, "15"}, {3, "2"}, {4, "0.5"}}));
    QCOMPARE(resultValue(window), QStringLiteral("4.83°C/W"));
    QVERIFY(vb::test::enterValue(window, 5, QStringLiteral("1")));
    QCOMPARE(fieldText(window, 5), QStringLiteral("1°C/W"));
    QCOMPARE(resultValue(window), QStringLiteral("3.83°C/W"));
    // No heat sink has a negative thermal resistance: the window says none serves.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("100")));
    QCOMPARE(resultValue(window), QStringLiteral("none: no heat sink keeps Tj at this power"));
    // An ambient below zero keeps its sign; 0 °C is a temperature like any other.
    QVERIFY(enterAll(window, {{2, "15"}, {1, "-30"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("(-30)°C"));
    QCOMPARE(resultValue(window), QStringLiteral("8.50°C/W"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("0")));
    QCOMPARE(resultValue(window), QStringLiteral("6.50°C/W"));
    // A thermal resistance takes no sign: the "-" is refused, and the value in force stays.
    {
        vb::test::MessageBoxResponder boxes;
        // The expected box is announced before any key is typed, so that the responder can answer
        // it when it appears.
        boxes.expectMessage(QStringLiteral("Input not accepted."), vb::vbOK,
                            QStringLiteral("The key \"-\" could not be typed here"));
        // The entry is taken apart into its steps here, since it has to end in cancel and not in
        // an accepted value as with enterValue.
        QVERIFY(vb::test::clickValueButton(window, 3) != nullptr);
        QVERIFY(vb::test::typeKeys(QStringLiteral("-2")));
        QVERIFY(vb::test::confirm());
        QVERIFY(boxes.allAnswered());
        QVERIFY(vb::test::cancel());
        vb::test::runPendingEvents();
    }
    QCOMPARE(fieldText(window, 3), QStringLiteral("2°C/W"));
    QCOMPARE(resultValue(window), QStringLiteral("6.50°C/W"));
    // An ambient as hot as the junction leaves no heat to carry away.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("150")));
    // This wording differs from the one at 100W: the temperatures are at fault here, and no lower
    // power would help.
    QCOMPARE(resultValue(window), QStringLiteral("none: Ta is not below Tj"));
}

// A tiny entry's field reads in exponent form, as a value's text does elsewhere: once 1E-30
// showed as 0.000000000000000000000000000001°C, wider than the field, and wrapped out of it.
void TestOpampCalculators::heatsinkTinyEntriesReadInExponentForm_data() {
    // The column names must match the names in the QFETCH lines, which look the values up by them.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Ta 1E-30") << 1 << "0.000000000000000000000000000001"
                              << "1E-30°C";
    // The negative row shows both rules at once: five decimals are still written out, and the sign
    // puts the number in parentheses.
    QTest::newRow("Ta -0.00005") << 1 << "-0.00005"
                                 << "(-0.00005)°C";
    // The same keys as in the first row, now in a thermal resistance field, so that the exponent
    // form is checked with both units.
    QTest::newRow("Øjc 1E-30") << 3 << "0.000000000000000000000000000001"
                               << "1E-30°C/W";
    QTest::newRow("Øjc 0.001 stays plain") << 3 << "0.001"
                                           << "0.001°C/W";
    QTest::newRow("Øjc 0.0001 stays plain") << 3 << "0.0001"
                                            << "0.0001°C/W";
}

void TestOpampCalculators::heatsinkTinyEntriesReadInExponentForm() {
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    korvane::test::CalculatorFixture<TB_Heatsink> fixture;
    TB_Heatsink& window = fixture.open();
    // All the needed fields are filled first, so the tiny value replaces an entry in a window that
    // already has a result.
    QVERIFY(enterAll(window, {{0, "150"}, {1, "40"}, {2, "15"}, {3, "2"}, {4, "0.5"}}));
    QVERIFY(vb::test::enterValue(window, field, keys));
    QCOMPARE(fieldText(window, field), shown);
}

// Covers the two options the thermal resistance test leaves out. Field numbers change meaning with
// the option: the ambient is field 1 in the first and third options but field 3 in the second.
void TestOpampCalculators::heatsinkTemperaturesAndPower() {
    korvane::test::CalculatorFixture<TB_Heatsink> fixture;
    TB_Heatsink& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "150"}, {1, "40"}}));
    chooseOption(window, 1);
    QCOMPARE(fieldText(window, 0), QString());
    QCOMPARE(resultName(window, 0), QStringLiteral("Junction temperature Tj  °C"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Heatsink temperature Tha °C"));
    QVERIFY(window.Resultvalue[1].isVisibleTo(&window));
    QVERIFY(!window.SelectButton[4].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{0, "2"}, {1, "25"}, {2, "5"}}));
    QCOMPARE(resultValue(window, 0), QString()); // the ambient is not carried over
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("30")));
    // Tj = 30 + 5 × (2 + 25) = 165, and the heatsink, without the 2°C/W in front of it, is at 30 +
    // 5 × 25 = 155.
    QCOMPARE(resultValue(window, 0), QStringLiteral("165°C"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("155°C"));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-10")));
    QCOMPARE(resultValue(window, 0), QStringLiteral("125°C"));
    // The ambient reads alike in its field and in the worked line.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("-12.3")));
    QCOMPARE(fieldText(window, 3), QStringLiteral("(-12.30)°C"));
    QCOMPARE(korvane::test::workedLineText(window),
             QStringLiteral("Tj = (-12.30) + 5 × (2 + 25) = 122.70°C"));
    // A Single shows the figures it holds, in its field and in the line: not the digits of
    // its binary fraction (123.4567890625kW).
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("123456.789")));
    QCOMPARE(fieldText(window, 2), QStringLiteral("123.4568kW"));
    QVERIFY(korvane::test::workedLineText(window).contains(QStringLiteral(" + 123456.80 × ")));
    // A power of 0 leaves no temperature standing.
    QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("0")));
    QCOMPARE(resultValue(window, 0), QString());
    QCOMPARE(resultValue(window, 1), QString());
    chooseOption(window, 2);
    QVERIFY(!window.Resultvalue[1].isVisibleTo(&window));
    // (145 - 25) / (3 + 2 + 1 + 14.2) = 120 / 20.2 = 5.94W.
    QVERIFY(enterAll(window, {{0, "145"}, {1, "25"}, {2, "3"}, {3, "2"}, {4, "1"}, {5, "14.2"}}));
    QCOMPARE(resultName(window), QStringLiteral("Maximum Power dissipation P"));
    QCOMPARE(resultValue(window), QStringLiteral("5.94W"));
    // Relies on the worked line being the last text drawn and fitting one row. The longer line
    // below takes two rows, so it is read through workedLineText.
    QCOMPARE(window.Picture1->drawList().texts().back().text,
             QStringLiteral("P = (145 - 25)/(3 + 2 + 1 + 14.20) = 5.94W"));
    // An ambient hotter than the junction: no power can be dissipated; the worked line keeps
    // the minus the formula gives and ends on the answer the result row shows.
    QVERIFY(enterAll(window, {{0, "25"}, {1, "145"}}));
    QCOMPARE(resultValue(window), QStringLiteral("none: Ta is not below Tj"));
    // Too wide for one row at the smallest size, the line takes two.
    QCOMPARE(korvane::test::workedLineRows(window).size(), std::size_t{2});
    QCOMPARE(
        korvane::test::workedLineText(window),
        QStringLiteral("P = (25 - 145)/(3 + 2 + 1 + 14.20) = -5.94W, so none: Ta is not below Tj"));
    // A junction below zero is taken as entered and compared with its sign: -5 is below 145, so
    // the answer stays.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("-5")));
    QCOMPARE(resultValue(window), QStringLiteral("none: Ta is not below Tj"));
}

void TestOpampCalculators::heatsinkNotes() {
    korvane::test::CalculatorFixture<TB_Heatsink> fixture;
    // Both forms are registered before the window opens, so their names can be resolved once the
    // notes are asked for. Plain pop-up forms are enough, because the test looks only at loading,
    // visibility and caption.
    fixture.registry.add(QStringLiteral("Theory"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("Theory"), vb::Form::Kind::PopUp);
    });
    fixture.registry.add(QStringLiteral("CalcForm"), [] {
        return std::make_unique<vb::Form>(QStringLiteral("CalcForm"), vb::Form::Kind::PopUp);
    });
    TB_Heatsink& window = fixture.open();
    // The window's own button shows the notes: the main toolbar is off while a calculator is
    // active.
    QVERIFY(window.NotesButton->isVisibleTo(&window));
    QCOMPARE(window.NotesButton->Caption(), QStringLiteral("Notes"));
    korvane::test::click(*window.NotesButton);
    // This check has to come first: QVERIFY leaves the test on failure, so the lines below can use
    // the pointer.
    QVERIFY(vb::forms().loaded(QStringLiteral("Theory")) != nullptr);
    QVERIFY(vb::forms().loaded(QStringLiteral("Theory"))->isVisible());
    QCOMPARE(vb::forms().loaded(QStringLiteral("Theory"))->Caption(), window.Caption());
    // Showing the notes must not make them the current form; the calculator stays current.
    QCOMPARE(CurrentForm, &window);
    for (const QString* note : {&TopicNotes1, &TopicNotes2, &TopicNotes3, &TopicNotes4})
        QVERIFY(!note->isEmpty());
    QVERIFY(TopicNotes2.contains(QStringLiteral("vanes")));
    QVERIFY(TopicNotes4.contains(QStringLiteral("fan")));
}

// Each block destroys its fixture, and the window with it, before the next one is built, so only
// one calculator is open at a time.
void TestOpampCalculators::screenshots() {
    {
        korvane::test::CalculatorFixture<TB_Diff> difference;
        saveEveryOption(difference);
    }
    {
        korvane::test::CalculatorFixture<TB_Invert> invert;
        saveEveryOption(invert);
    }
    {
        korvane::test::CalculatorFixture<TB_Rectif> rectifier;
        saveEveryOption(rectifier);
    }
    {
        korvane::test::CalculatorFixture<TB_Heatsink> heatsink;
        saveEveryOption(heatsink);
    }
    {
        korvane::test::CalculatorFixture<TB_Summ> summing;
        TB_Summ& window = summing.open();
        // TB_Summ is set by its number of inputs, not by options, so saveEveryOption is not used.
        // With four inputs every button and field is in the picture.
        chooseCount(window, 4);
        QVERIFY(saveScreenshot(window, QStringLiteral("TB_Summ")));
    }
}

KORVANE_TEST_MAIN(TestOpampCalculators)
#include "tst_opamp_calculators.moc"
