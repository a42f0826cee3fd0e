// The AC calculators opened as their menu items open them and worked through the real
// value-entry dialog: each calculation's example and its blanking, the worked lines of the
// calculators that draw one, and screenshots of every calculation.
#include "common/framework/activation.h"
#include "common/shared_state.h"
#include "platform/graphics/draw_list.h"
#include "tests/support/calculator_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "toolbox/ac/TB_AveACVI.h"
#include "toolbox/ac/TB_Capscalc.h"
#include "toolbox/ac/TB_Indcalc.h"
#include "toolbox/ac/TB_ParImped.h"
#include "toolbox/ac/TB_Peak_RMS.h"
#include "toolbox/ac/TB_PhaseAMP.h"
#include "toolbox/ac/TB_Phasecal.h"
#include "toolbox/ac/TB_RCcalc.h"
#include "toolbox/ac/TB_RCpower.h"
#include "toolbox/ac/TB_RLcalc.h"
#include "toolbox/ac/TB_RLpower.h"
#include "toolbox/ac/TB_RatioVip.h"
#include "toolbox/ac/TB_SeriImped.h"
#include "toolbox/ac/TB_SeriesCap.h"

#include <QTest>

using korvane::test::chooseCount;
using korvane::test::chooseOption;
using korvane::test::clickFormatting;
using korvane::test::clickTest;
using korvane::test::enterAll;
using korvane::test::Entry;
using korvane::test::fieldText;
using korvane::test::resultName;
using korvane::test::resultValue;

namespace {

// What every calculator does: right after opening "Result" and empty values, the notice in
// the example strip; Test shows the example, then the notice; the first example entered
// gives `value` in result row `row`; full precision twice gives two decimals again; a
// calculation chosen (option members) empties fields and values.
template <typename Window>
void checkFamilySteps(const QList<Entry>& example, int row, const QString& value) {
    // A QCOMPARE or QVERIFY that fails in here returns from this helper only, so the calling test
    // goes on to its next calculator and one run can report several failures. The fixture is
    // local, so each call works on a newly opened window.
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    // These loops take their bounds from the control arrays, so result rows that the first
    // calculation hides are checked as well as the visible ones.
    for (int i = 0; i < window.Resultsbox.Count(); ++i) {
        QCOMPARE(resultName(window, i), QStringLiteral("Result"));
        QCOMPARE(resultValue(window, i), QString());
    }
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    // A window keeps its example text either in its list settings or with each of its options.
    // With options it is the first one's text that counts, because no other calculation has been
    // chosen yet.
    const QString exampleText =
        window.settings().list ? window.settings().list->example : window.options().front().example;
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), exampleText);
    clickTest(window);
    QCOMPARE(window.TestInputBox->Caption(), rightsNotice());
    QVERIFY(enterAll(window, example));
    QCOMPARE(resultValue(window, row), value);
    clickFormatting(window);
    // Only a change of text is asked for here, since the example differs by calculator. Even a
    // round result must change: 120µC, for example, is written out in whole coulombs as 0.00012.
    // The exact digits are checked by checkEveryDigit for chosen cases.
    QVERIFY(resultValue(window, row) != value);
    clickFormatting(window);
    QCOMPARE(resultValue(window, row), value);
    // A list member is switched by its count, and a change of count keeps the values entered (see
    // seriesCapacitors), so the blanking steps below apply only to windows with options.
    if (window.settings().list)
        return;
    // The last option is used because the window still stands on its first one, so this is a real
    // change of calculation. The example's entries and results are still present at this point,
    // which gives the loops below something to find emptied.
    chooseOption(window, window.SelectOption.Count() - 1);
    for (int i = 0; i < window.InputLabel.Count(); ++i)
        QCOMPARE(fieldText(window, i), QString());
    for (int i = 0; i < window.Resultvalue.Count(); ++i)
        QCOMPARE(resultValue(window, i), QString());
}

// Full precision shows every digit of the two-decimal result: `option` (-1 for a list member,
// whose count is then the entries'), its entries, the two texts of result row 0.
template <typename Window>
void checkEveryDigit(int option, const QList<Entry>& entries, const QString& twoDecimals,
                     const QString& everyDigit) {
    korvane::test::CalculatorFixture<Window> fixture;
    Window& window = fixture.open();
    // The choice comes before the entries because choosing an option empties the fields. For a
    // list member two entries mean a count of 2, so the number of entries passed in also sets how
    // many parts are worked.
    if (option >= 0)
        chooseOption(window, option);
    else
        chooseCount(window, static_cast<int>(entries.size()));
    QVERIFY(enterAll(window, entries));
    QCOMPARE(resultValue(window), twoDecimals);
    clickFormatting(window);
    QCOMPARE(resultValue(window), everyDigit);
    // The third reading shows that the button changes only how the result is written: going back
    // to two decimals must give the first text again, not a value rounded along the way.
    clickFormatting(window);
    QCOMPARE(resultValue(window), twoDecimals);
}

// Every calculation of the window, each with its note, saved as <name>-<option>.png.
template <typename Window>
void saveEveryOption(korvane::test::CalculatorFixture<Window>& fixture, const QString& name) {
    // One window serves for all its calculations, so each picture also shows what a user sees
    // after switching from the one before. File numbers are the option indexes and start at 0, as
    // in TB_RCcalc-0. A picture that fails to save ends the loop, and the later options are then
    // not saved.
    Window& window = fixture.open();
    for (int k = 0; k < window.SelectOption.Count(); ++k) {
        chooseOption(window, k);
        QVERIFY(saveScreenshot(window, QStringLiteral("%1-%2").arg(name).arg(k)));
    }
}

// The texts the note area shows now: every text drawn and not painted over since by a filled
// box (the set-up's clearing, the worked line's strip).
QStringList shownTexts(const vb::PictureBox& picture) {
    // The draw list is replayed in drawing order. A box can remove only texts drawn before it, so
    // a text drawn over a cleared strip stays in the result.
    std::vector<vb::TextShape> shown;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            shown.push_back(*text);
        } else if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape)) {
            // A box that is only an outline hides nothing, so texts inside a frame still count as
            // shown.
            if (!box->filledWithLineColour)
                continue;
            // The two corners may be given in any order; normalized() turns them into a rectangle
            // with positive width and height before the texts are tested against it.
            const QRectF area = QRectF(box->corner1, box->corner2).normalized();
            // A text is judged by its top left corner alone. One that starts outside the box and
            // runs into it still counts as shown, and one that starts inside counts as gone even
            // if it reaches beyond the edge.
            std::erase_if(shown, [&](const vb::TextShape& t) { return area.contains(t.topLeft); });
        }
    }
    QStringList texts;
    for (const vb::TextShape& text : shown)
        texts.append(text.text);
    return texts;
}

// The worked line the note area shows, or "" when it shows none.
QString shownWorkedLine(const CalculatorWindow& window) {
    // This follows the same replay as shownTexts but keeps a single line: a text starting at or
    // below WorkedLineTop replaces the one before it, and a filled box reaching that height
    // empties it. What remains after the last entry is what the strip shows.
    QString line;
    for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
        if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            if (text->topLeft.y() >= CalculatorWindow::WorkedLineTop)
                line = text->text;
        } else if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape)) {
            // The larger y is the lower edge of the box whichever corner was given first. Any
            // filled box reaching down to the strip counts as clearing it; its width and left edge
            // are not looked at.
            if (box->filledWithLineColour &&
                std::max(box->corner1.y(), box->corner2.y()) >= CalculatorWindow::WorkedLineTop)
                line.clear();
        }
    }
    return line;
}

} // namespace

// Qt Test runs each private slot as a test of its own. The slots share no members: each opens its
// windows through local fixtures, so entries made in one test don't reach the next through this
// class. A new test needs a declaration in the slot list, or it will not run.
class TestAcCalculators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void familyStepsOfEach();
    void rcCharge();
    void inductor();
    void powerFactors();
    void anRmsCurrentTakesNoSign();
    void formattingRightAfterOpening();
    void fullPrecisionShowsEveryDigit();
    void seriesCapacitors();
    void seriesCapacitorsWithOnlyAHiddenValue();
    void seriesImpedance();
    void decibelRatios();
    void familyStepsOfTheFormulaCalculators();
    void sinewaveAverages();
    void peakAndRms();
    void instantaneousValues();
    void instantaneousValueHoldsTheCyclesItCanResolve();
    void phaseShifts();
    void capacitors();
    void inductors();
    void parallelImpedance();
    void workedLineFollowsTheInputs();
    void notesStayClearOfTheWorkedLine();
    void screenshots();
};

// The examples are chosen so that the answers are easy to work by hand. The index in an entry
// names the input and the optional third text names the unit; without it the dialog's own unit
// stands, as with the 1 that rcCharge reads back as 1µF.
void TestAcCalculators::familyStepsOfEach() {
    // 1kOhms × 1µF is 1ms, exactly the time entered, so the voltage has grown by one time
    // constant: 100V × (1 - 1/e) = 63.21V.
    checkFamilySteps<TB_RCcalc>({{0, "100"}, {1, "1"}, {2, "1", "kOhms"}, {3, "1", "msec"}}, 0,
                                QStringLiteral("63.21V"));
    // 250mH / 100 ohms is 2.5ms, again one time constant, so 63.21% of the 100mA final current
    // flows.
    checkFamilySteps<TB_RLcalc>(
        {{0, "100", "mA"}, {1, "250", "mH"}, {2, "100"}, {3, "2.5", "msec"}}, 0,
        QStringLiteral("63.21mA"));
    checkFamilySteps<TB_RCpower>({{0, "20", "mA"}, {1, "1", "kOhms"}}, 0, QStringLiteral("400mW"));
    checkFamilySteps<TB_RLpower>({{0, "20", "mA"}, {1, "1", "kOhms"}}, 0, QStringLiteral("400mW"));
    // Inputs of this calculator are numbered from 1, unlike the others. 47nF in series with 5.6µF
    // gives 47 × 5600 / 5647 = 46.61nF, slightly less than the smaller of the two.
    checkFamilySteps<TB_SeriesCap>({{1, "47", "nF"}, {2, "5.6"}}, 0, QStringLiteral("46.61nF"));
    // Row 0 holds the reactance here, so the impedance is read from row 1: 0.1µF at 20kHz is 79.58
    // ohms, and √(50² + 79.58²) = 93.98.
    checkFamilySteps<TB_SeriImped>({{0, "50"}, {1, "0.1"}, {2, "20", "kHz"}}, 1,
                                   QStringLiteral("93.98R"));
    // The ratio is one of powers, so both resistances matter: 0.2V across 10kOhms is 4µW and 5V
    // across 5 ohms is 5W, which gives 10 × log10(1250000) = 60.97dB.
    checkFamilySteps<TB_RatioVip>({{0, "0.2"}, {1, "10", "kOhms"}, {2, "5"}, {3, "5"}}, 0,
                                  QStringLiteral("60.97dB"));
}

void TestAcCalculators::rcCharge() {
    korvane::test::CalculatorFixture<TB_RCcalc> fixture;
    TB_RCcalc& window = fixture.open();
    // One input is enough to replace "Result" with the calculation's own caption. The caption ends
    // in a space because the time that completes it is still to come, and the value stays empty
    // until the other inputs are there.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window), QStringLiteral("Voltage after "));
    QCOMPARE(resultValue(window), QString());
    QVERIFY(enterAll(window, {{1, "1"}, {2, "1", "kOhms"}, {3, "1", "msec"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("1µF"));
    QCOMPARE(resultName(window), QStringLiteral("Voltage after 1ms"));
    QCOMPARE(resultValue(window), QStringLiteral("63.21V"));
    // The growth's caption goes with its result when the time constant is chosen.
    chooseOption(window, 1);
    QCOMPARE(resultName(window), QString());
    // 5kOhms × 0.1µF = 500µs. Only two inputs are needed now, and the index 0 that stood for the
    // voltage before now stands for the resistance.
    QVERIFY(enterAll(window, {{0, "5", "kOhms"}, {1, "0.1"}}));
    QCOMPARE(resultName(window), QStringLiteral("RC time constant"));
    QCOMPARE(resultValue(window), QStringLiteral("500µs"));
}

void TestAcCalculators::inductor() {
    korvane::test::CalculatorFixture<TB_RLcalc> fixture;
    TB_RLcalc& window = fixture.open();
    // With the resistance and the time still open, the caption has no time and the value must stay
    // empty instead of being worked with zeros.
    QVERIFY(enterAll(window, {{0, "100", "mA"}, {1, "250", "mH"}}));
    QCOMPARE(resultName(window), QStringLiteral("Current after "));
    QCOMPARE(resultValue(window), QString());
    // The current takes its sign from the keypad.
    QVERIFY(vb::test::clickValueButton(window, 0) != nullptr);
    // The current entered before is replaced by working the dialog step by step: the digits, then
    // the sign, then the unit, then the confirmation. The pending events are run before the window
    // is used again.
    QVERIFY(vb::test::typeKeys(QStringLiteral("100")));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::pressUnit(QStringLiteral("mA")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QVERIFY(enterAll(window, {{2, "100"}, {3, "2.5", "msec"}}));
    QCOMPARE(fieldText(window, 0), QStringLiteral("-100mA"));
    QCOMPARE(resultName(window), QStringLiteral("Current after 2.50ms"));
    // The sign passes through the growth formula unchanged: 250mH / 100 ohms is 2.5ms, one time
    // constant, so -100mA gives -63.21mA.
    QCOMPARE(resultValue(window), QStringLiteral("-63.21mA"));

    chooseOption(window, 1);
    QCOMPARE(resultName(window), QString()); // this member empties the names too
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Inductance L."));
    // 0.5H / 1000 ohms = 500µs. The inductance takes index 0 here, where it had index 1 in the
    // current growth, so entry indexes have to be read per calculation.
    QVERIFY(enterAll(window, {{0, "500", "mH"}, {1, "1", "kOhms"}}));
    QCOMPARE(resultName(window), QStringLiteral("RL time constant "));
    QCOMPARE(resultValue(window), QStringLiteral("500µs"));

    chooseOption(window, 2);
    // 1 / (2π × √(0.5H × 0.47µF)) = 328.31Hz; the 0.47 is entered without a unit and counts as µF.
    QVERIFY(enterAll(window, {{0, "500", "mH"}, {1, "0.47"}}));
    QCOMPARE(resultName(window), QStringLiteral("Resonant frequency L,C"));
    QCOMPARE(resultValue(window), QStringLiteral("328.31Hz"));

    chooseOption(window, 3);
    // L was 500mH in the resonance calculation just left. Besides the emptied field, the number
    // behind it must be zero, or the energy could be worked from an inductance the user no longer
    // sees.
    QCOMPARE(window.L, 0.0); // nothing carries over
    // ½ × 1H × (0.3A)² = 45mJ.
    QVERIFY(enterAll(window, {{0, "1"}, {1, "300", "mA"}}));
    QCOMPARE(resultName(window), QStringLiteral("Inductance energy"));
    QCOMPARE(resultValue(window), QStringLiteral("45mJ"));
}

// The inner blocks end the life of one fixture before the next one opens, so the capacitive and
// the inductive window are never open together.
void TestAcCalculators::powerFactors() {
    {
        korvane::test::CalculatorFixture<TB_RCpower> rc;
        TB_RCpower& window = rc.open();
        QVERIFY(!window.Resultvalue[1].isVisibleTo(&window));
        chooseOption(window, 1);
        // 0.1µF at 5kHz is 318.31 ohms, which with 1kOhms makes an impedance of 1049.44 ohms. The
        // apparent power is I² × Z = 0.0004 × 1049.44 = 419.78mVA.
        QVERIFY(
            enterAll(window, {{0, "5", "kHz"}, {1, "0.1"}, {2, "1", "kOhms"}, {3, "20", "mA"}}));
        QCOMPARE(resultName(window), QStringLiteral("Apparent power "));
        QCOMPARE(resultValue(window), QStringLiteral("419.78mVA"));
        chooseOption(window, 2);
        QVERIFY(window.Resultvalue[2].isVisibleTo(&window));
        QCOMPARE(fieldText(window, 3), QString()); // the shared current is emptied too
        // 0.47µF at 1.5kHz is 225.75 ohms and the impedance 1025.17 ohms. From these come the
        // three rows: 20mA × 1025.17 = 20.50V, the angle atan(225.75 / 1000) = 12.72°, and the
        // reactive power 0.0004 × 225.75 = 90.30mvar.
        QVERIFY(
            enterAll(window, {{0, "1.5", "kHz"}, {1, "0.47"}, {2, "1", "kOhms"}, {3, "20", "mA"}}));
        QCOMPARE(resultValue(window, 0), QStringLiteral("20.50V"));
        QCOMPARE(resultValue(window, 1), QStringLiteral("12.72°"));
        QCOMPARE(resultValue(window, 2), QStringLiteral("90.30mvar"));
    }
    {
        korvane::test::CalculatorFixture<TB_RLpower> rl;
        TB_RLpower& inductive = rl.open();
        QCOMPARE(inductive.Caption(), QStringLiteral("Power Factors in RL Circuit"));
        chooseOption(inductive, 2);
        QCOMPARE(inductive.SelectButton[1].Caption(), QStringLiteral("Inductance L"));
        // The same steps with an inductance: 2π × 1.5kHz × 100mH = 942.48 ohms, impedance 1374.14
        // ohms, so 27.48V, 43.30° and 376.99mvar.
        QVERIFY(enterAll(
            inductive, {{0, "1.5", "kHz"}, {1, "100", "mH"}, {2, "1", "kOhms"}, {3, "20", "mA"}}));
        QCOMPARE(resultName(inductive, 2), QStringLiteral("Reactive Power "));
        QCOMPARE(resultValue(inductive, 0), QStringLiteral("27.48V"));
        QCOMPARE(resultValue(inductive, 1), QStringLiteral("43.30°"));
        QCOMPARE(resultValue(inductive, 2), QStringLiteral("376.99mvar"));
    }
}

// This is the counterpart to the signed current in the inductor test: whether the minus key works
// depends on the input, not on the unit mA that both share.
void TestAcCalculators::anRmsCurrentTakesNoSign() {
    korvane::test::CalculatorFixture<TB_RCpower> fixture;
    TB_RCpower& window = fixture.open();
    chooseOption(window, 1);
    QVERIFY(enterAll(window, {{0, "5", "kHz"}, {1, "0.1"}, {2, "1", "kOhms"}}));
    QVERIFY(vb::test::clickValueButton(window, 3) != nullptr);
    QVERIFY(vb::test::typeKeys(QStringLiteral("20")));
    // The current is a magnitude: its keypad "-" is off, so no sign can be entered.
    QVERIFY(!vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::pressUnit(QStringLiteral("mA")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    // The window keeps the current in amperes whatever unit was pressed. The refused key must also
    // leave the digits already typed alone, so the power below equals the one in powerFactors for
    // the same inputs.
    QCOMPARE(window.I, 0.02);
    QCOMPARE(fieldText(window, 3), QStringLiteral("20mA"));
    QCOMPARE(resultValue(window), QStringLiteral("419.78mVA"));
}

// The formatting button is pressed with nothing entered. Both windows then show the caption of the
// first calculation, but the capacitive one writes 0W while the inductive one leaves the value
// empty. This difference is held by the test, so shared code for the two has to keep it.
void TestAcCalculators::formattingRightAfterOpening() {
    {
        korvane::test::CalculatorFixture<TB_RCpower> rc;
        TB_RCpower& capacitive = rc.open();
        clickFormatting(capacitive);
        QCOMPARE(resultName(capacitive), QStringLiteral("True Power "));
        QCOMPARE(resultValue(capacitive), QStringLiteral("0W"));
    }
    {
        korvane::test::CalculatorFixture<TB_RLpower> rl;
        TB_RLpower& inductive = rl.open();
        clickFormatting(inductive);
        QCOMPARE(resultName(inductive), QStringLiteral("True Power "));
        QCOMPARE(resultValue(inductive), QString());
    }
}

// Small results are written out with all their digits, never fewer than two decimals show.
void TestAcCalculators::fullPrecisionShowsEveryDigit() {
    // 1kOhms × 1nF is a millionth of a second. Full precision drops the prefix and writes the
    // number in seconds, without an exponent.
    checkEveryDigit<TB_RCcalc>(1, {{0, "1", "kOhms"}, {1, "1", "nF"}}, QStringLiteral("1µs"),
                               QStringLiteral("0.000001s"));
    checkEveryDigit<TB_RLcalc>(1, {{0, "10", "mH"}, {1, "1", "kOhms"}}, QStringLiteral("10µs"),
                               QStringLiteral("0.00001s"));
    // Full precision does not lead to the plain unit in every calculator: here the digits are
    // given in µF, not in farads. The -1 makes the helper choose the count from the two entries.
    checkEveryDigit<TB_SeriesCap>(-1, {{1, "47", "nF"}, {2, "5.6"}}, QStringLiteral("46.61nF"),
                                  QStringLiteral("0.04660882µF"));
    // 0.33µF × 1.2V = 0.396µC. The two-decimal text moves to the next smaller prefix, 396nC, while
    // the full one needs nine decimals in coulombs.
    checkEveryDigit<TB_Capscalc>(0, {{0, "0.33"}, {1, "1.2"}}, QStringLiteral("396nC"),
                                 QStringLiteral("0.000000396Coulombs."));
}

void TestAcCalculators::seriesCapacitors() {
    korvane::test::CalculatorFixture<TB_SeriesCap> fixture;
    TB_SeriesCap& window = fixture.open();
    QCOMPARE(window.Combo1->Text(), QStringLiteral("2"));
    // Buttons are numbered from 1 and the fields from 0, so button 2 belongs to the second
    // capacitor, and entry 1 is read back with fieldText 0.
    QVERIFY(window.SelectButton[2].isVisibleTo(&window));
    QVERIFY(!window.SelectButton[3].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{1, "47", "nF"}, {2, "5.6"}}));
    QCOMPARE(fieldText(window, 0), QStringLiteral("47nF"));
    QCOMPARE(resultName(window), QStringLiteral("Equivalent Capacitance"));
    QCOMPARE(resultValue(window), QStringLiteral("46.61nF"));
    chooseCount(window, 3);
    // 0.001µF is 1nF, and 46.61nF in series with it gives 46.61 / 47.61 = 0.979nF, shown as 979pF.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0.001")));
    QCOMPARE(resultValue(window), QStringLiteral("979pF"));
    // C3 no longer counts at 2 and counts again, with its text, at 3.
    chooseCount(window, 2);
    QCOMPARE(resultValue(window), QStringLiteral("46.61nF"));
    QVERIFY(!window.InputLabel[2].isVisibleTo(&window));
    chooseCount(window, 3);
    QCOMPARE(fieldText(window, 2), QStringLiteral("1nF"));
    QCOMPARE(resultValue(window), QStringLiteral("979pF"));
}

void TestAcCalculators::seriesCapacitorsWithOnlyAHiddenValue() {
    korvane::test::CalculatorFixture<TB_SeriesCap> fixture;
    TB_SeriesCap& window = fixture.open();
    chooseCount(window, 3);
    QCOMPARE(resultName(window), QStringLiteral("Result")); // nothing counts yet
    // Only the third capacitor has a value. The two empty ones are left out of the sum instead of
    // counting as zero, so the result is the 1nF itself.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0.001")));
    QCOMPARE(resultValue(window), QStringLiteral("1nF"));
    // At 2 nothing counts: no result, rather than the answer of a value no longer counted.
    chooseCount(window, 2);
    // The caption has to go back to "Result" together with the emptied value. Returning to 3 then
    // brings the answer back without a new entry, because the hidden value was kept.
    QCOMPARE(resultName(window), QStringLiteral("Result"));
    QCOMPARE(resultValue(window), QString());
    chooseCount(window, 3);
    QCOMPARE(resultValue(window), QStringLiteral("1nF"));
}

void TestAcCalculators::seriesImpedance() {
    korvane::test::CalculatorFixture<TB_SeriImped> fixture;
    TB_SeriImped& window = fixture.open();
    // With only the resistance entered, both rows carry short captions and no values. Once the
    // capacitance and the frequency are in, the first caption names them, as checked below.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("50")));
    QCOMPARE(resultName(window, 0), QStringLiteral("Reactance Xc"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Impedance Z"));
    QCOMPARE(resultValue(window, 0), QString());
    QCOMPARE(resultValue(window, 1), QString());
    QVERIFY(!window.Resultvalue[2].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{1, "0.1"}, {2, "20", "kHz"}}));
    QCOMPARE(resultName(window, 0), QStringLiteral("Reactance of 100nF at 20kHz"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("79.58R"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("93.98R"));
    clickFormatting(window);
    QCOMPARE(resultValue(window, 0), QStringLiteral("79.57747ohms"));
    chooseOption(window, 2);
    QCOMPARE(window.Frame3D1->Caption(), QStringLiteral("Impedance Z of RCL."));
    QVERIFY(window.Resultvalue[2].isVisibleTo(&window));
    // At 33Hz the 30µF capacitor has 160.76 ohms and the 250mH coil 51.84 ohms. In series they
    // work against each other, so the impedance is √(25² + (160.76 - 51.84)²) = 111.76.
    QVERIFY(enterAll(window, {{0, "25"}, {1, "30"}, {2, "250", "mH"}, {3, "33"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("160.76R"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("51.84R"));
    QCOMPARE(resultValue(window, 2), QStringLiteral("111.76R"));
}

void TestAcCalculators::decibelRatios() {
    korvane::test::CalculatorFixture<TB_RatioVip> fixture;
    TB_RatioVip& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0.2")));
    QCOMPARE(resultName(window), QStringLiteral("Voltage "));
    QCOMPARE(resultValue(window), QString());
    chooseOption(window, 1);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Current Iin"));
    // Powers are compared again: (0.2mA)² × 10kOhms = 0.4mW in and (10mA)² × 75 ohms = 7.5mW out,
    // a ratio of 18.75 or 12.73dB.
    QVERIFY(enterAll(window, {{0, "0.2", "mA"}, {1, "10", "kOhms"}, {2, "10", "mA"}, {3, "75"}}));
    QCOMPARE(resultName(window), QStringLiteral("Current Gain"));
    QCOMPARE(resultValue(window), QStringLiteral("12.73dB"));
    chooseOption(window, 2);
    QVERIFY(!window.SelectButton[2].isVisibleTo(&window));
    // 0.2W out of 5W is a ratio of 0.04, or -13.98dB. The minus is carried by the caption "Power
    // Loss", and the value is shown without a sign.
    QVERIFY(enterAll(window, {{0, "5"}, {1, "200", "mWatt"}}));
    QCOMPARE(resultName(window), QStringLiteral("Power Loss"));
    QCOMPARE(resultValue(window), QStringLiteral("13.98dB"));
    // Equal powers are neither gain nor loss; the ratio of 1 gives 0dB and has a caption of its
    // own.
    QVERIFY(enterAll(window, {{0, "1"}, {1, "1"}}));
    QCOMPARE(resultName(window), QStringLiteral("No Power Gain or Loss"));
    QCOMPARE(resultValue(window), QStringLiteral("0dB"));
}

void TestAcCalculators::familyStepsOfTheFormulaCalculators() {
    // A single input is enough here: the average is 2/π of the peak, 63.66V for 100V.
    checkFamilySteps<TB_AveACVI>({{0, "100"}}, 0, QStringLiteral("63.66V"));
    checkFamilySteps<TB_Peak_RMS>({{0, "100"}}, 0, QStringLiteral("70.71V"));
    checkFamilySteps<TB_PhaseAMP>({{0, "100"}, {1, "45"}}, 0, QStringLiteral("70.71V"));
    // Row 0 is the value before the shift, 100V × sin 45° = 70.71V, so the 60° entered last does
    // not affect the figure compared.
    checkFamilySteps<TB_Phasecal>({{0, "100"}, {1, "45"}, {2, "60"}}, 0, QStringLiteral("70.71V"));
    checkFamilySteps<TB_Capscalc>({{0, "10"}, {1, "12"}}, 0, QStringLiteral("120µC"));
    // 0.5H × 3A / 7ms = 214.29V. The time is given in msec and has to be turned into seconds
    // before the division.
    checkFamilySteps<TB_Indcalc>({{0, "0.5"}, {1, "3"}, {2, "7", "msec"}}, 0,
                                 QStringLiteral("214.29V"));
    // 2.2µF at 1kHz is 72.34 ohms, and in parallel with 100 ohms 100 × 72.34 / √(100² + 72.34²) =
    // 58.61, read from row 1 because row 0 is the reactance.
    checkFamilySteps<TB_ParImped>({{0, "100"}, {1, "2.2"}, {2, "1", "kHz"}}, 1,
                                  QStringLiteral("58.61R"));
}

void TestAcCalculators::sinewaveAverages() {
    korvane::test::CalculatorFixture<TB_AveACVI> fixture;
    TB_AveACVI& window = fixture.open();
    QCOMPARE(window.Caption(), QStringLiteral("Sinewave Average Values"));
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window), QStringLiteral("Average Vav"));
    QCOMPARE(resultValue(window), QStringLiteral("63.66V"));
    // The note prints the rounded factor as one, "≈"; the result is 2/π of the peak.
    QVERIFY(shownTexts(*window.Picture1).contains(QStringLiteral("Vav ≈ 0.637 × Vpk")));
    chooseOption(window, 1);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("RMS Voltage Vrms"));
    QVERIFY(shownTexts(*window.Picture1).contains(QStringLiteral("Vav ≈ 0.9 × Vrms")));
    QVERIFY(shownTexts(*window.Picture1).contains(QStringLiteral("0.637 / 0.707 ≈ 0.9")));
    // The printed factor 0.9 would give 207.00V. The expected 207.07V comes from 2√2/π = 0.9003,
    // so this figure fails if the rounded factor is used in the calculation.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("230")));
    QCOMPARE(resultValue(window), QStringLiteral("207.07V"));
}

void TestAcCalculators::peakAndRms() {
    korvane::test::CalculatorFixture<TB_Peak_RMS> fixture;
    TB_Peak_RMS& window = fixture.open();
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100")));
    QCOMPARE(resultName(window, 0), QStringLiteral("RMS Vrms"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("70.71V"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Peak-to-Peak Vpp"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("200V"));
    chooseOption(window, 1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("230")));
    QCOMPARE(resultValue(window, 0), QStringLiteral("325.27V"));
    // 230/0.707 is 325.32: the rounded factor is printed as one.
    QVERIFY(shownTexts(*window.Picture1).contains(QStringLiteral("Vpk ≈ Vrms / 0.707")));
    QCOMPARE(resultValue(window, 1), QStringLiteral("650.54V"));
    chooseOption(window, 2);
    QCOMPARE(window.SelectButton[0].Caption(), QStringLiteral("Peak-to-Peak Vpp"));
    // 200mV peak-to-peak is halved to a 100mV peak, and that divided by √2 is 70.71mV RMS. The
    // order of the rows differs from the first calculation, where the RMS value comes first.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("200"), QStringLiteral("mVolts")));
    QCOMPARE(resultName(window, 0), QStringLiteral("Peak Vpk"));
    QCOMPARE(resultValue(window, 0), QStringLiteral("100mV"));
    QCOMPARE(resultName(window, 1), QStringLiteral("RMS Vrms"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("70.71mV"));
}

void TestAcCalculators::instantaneousValues() {
    korvane::test::CalculatorFixture<TB_PhaseAMP> fixture;
    TB_PhaseAMP& window = fixture.open();
    QVERIFY(!window.Resultvalue[1].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{0, "100"}, {1, "30"}}));
    QCOMPARE(resultName(window), QStringLiteral("Instantaneous v at 30°"));
    QCOMPARE(resultValue(window), QStringLiteral("50V"));
    // The angle keeps its sign: the wave is below zero there.
    QVERIFY(vb::test::clickValueButton(window, 1) != nullptr);
    QVERIFY(vb::test::typeKeys(QStringLiteral("30")));
    QVERIFY(vb::test::pressKeypad(QStringLiteral("-")));
    QVERIFY(vb::test::confirm());
    vb::test::runPendingEvents();
    QCOMPARE(fieldText(window, 1), QStringLiteral("-30°"));
    QCOMPARE(resultValue(window), QStringLiteral("-50V"));
    chooseOption(window, 1);
    QVERIFY(window.Resultvalue[1].isVisibleTo(&window));
    // The angle is 2π × 50Hz × 2ms = 0.63 rad, and 100V × sin 0.6283 = 58.78V. The sine uses the
    // full angle; the two-decimal 0.63 would give 58.91V.
    QVERIFY(enterAll(window, {{0, "100"}, {1, "50"}, {2, "2", "msec"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("0.63 rad"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("58.78V"));
    // An angle beyond a whole turn is limited with the range message.
    chooseOption(window, 0);
    // The expected message is set before the entry because the box comes up while enterAll is
    // still at work, and it has to be answered for the entry to go on.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("restricted to 360°"));
    QVERIFY(enterAll(window, {{0, "100"}, {1, "400"}}));
    // This proves that the message did appear; without it the test could pass with a silent limit.
    // The angle is held at 360° and not wrapped round to 40°, which would give a different value.
    QVERIFY(boxes.allAnswered());
    QCOMPARE(fieldText(window, 1), QStringLiteral("360°"));
    QCOMPARE(resultName(window), QStringLiteral("Instantaneous v at 360°"));
}

// f × t beyond a billion cycles leaves a double no fraction of a cycle to work the angle from:
// the time (or the frequency) entered last is held so that f × t is a billion, with the range
// message, and the field shows the value held.
void TestAcCalculators::instantaneousValueHoldsTheCyclesItCanResolve() {
    korvane::test::CalculatorFixture<TB_PhaseAMP> fixture;
    TB_PhaseAMP& window = fixture.open();
    chooseOption(window, 1);
    // At 1E9Hz a billion cycles take exactly one second, so the 1000 seconds entered below are
    // held to 1s. No time is set yet, so the frequency itself is accepted as typed.
    QVERIFY(enterAll(window, {{0, "1"}, {1, "1000000000"}}));
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("restricted to 1s"));
    QVERIFY(enterAll(window, {{2, "1000"}}));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.T, 1.0);
    QCOMPARE(fieldText(window, 2), QStringLiteral("1s"));
    // 2π × 1E9 cycles is 6283185307.18 rad, so the angle is worked from the time held and not from
    // the one typed.
    QCOMPARE(resultValue(window, 0), QStringLiteral("6283185307.18 rad"));
    // The value held reads as printed: 1E9 / 123456.789Hz is held to 8100s (2.25 hours), not
    // 8100.0000729s, so that the line worked from the printed time gives the value shown.
    QVERIFY(enterAll(window, {{1, "123456.789"}}));
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("restricted to 2.25hours"));
    QVERIFY(enterAll(window, {{2, "10000"}}));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(window.T, 8100.0);
    QCOMPARE(fieldText(window, 2), QStringLiteral("2.25hours"));
    // A product within the limit is taken as entered.
    QVERIFY(enterAll(window, {{2, "0.25"}}));
    QVERIFY(enterAll(window, {{1, "1000000000"}}));
    QCOMPARE(window.T, 0.25);
    // 250 million is a whole number of cycles, so the wave is back at its zero crossing. The tiny
    // remainder that floating point leaves in the sine must not show up as a voltage.
    QCOMPARE(resultValue(window, 1), QStringLiteral("0µV"));
}

void TestAcCalculators::phaseShifts() {
    korvane::test::CalculatorFixture<TB_Phasecal> fixture;
    TB_Phasecal& window = fixture.open();
    QCOMPARE(window.Caption(), QStringLiteral("Phase Advance, Retard and 180° Shift"));
    // 30° advanced by 60° is 90°, the top of the wave, so the full 100V is expected.
    QVERIFY(enterAll(window, {{0, "100"}, {1, "30"}, {2, "60"}}));
    QCOMPARE(resultName(window, 1), QStringLiteral("Advanced v at 90°"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("100V"));
    chooseOption(window, 1);
    // 30° - 60° is -30°, which the caption gives as 330°. The sine is the same for both, so the
    // value is -50V either way.
    QVERIFY(enterAll(window, {{0, "100"}, {1, "30"}, {2, "60"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("50V"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Retarded v at 330°"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-50V"));
    chooseOption(window, 2);
    // The shift is fixed at 180° in this calculation, so the third input is hidden and two entries
    // complete it: 30° becomes 210°.
    QVERIFY(!window.SelectButton[2].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{0, "100"}, {1, "30"}}));
    QCOMPARE(resultName(window, 1), QStringLiteral("Shifted v at 210°"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("-50V"));
}

void TestAcCalculators::capacitors() {
    korvane::test::CalculatorFixture<TB_Capscalc> fixture;
    TB_Capscalc& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "10"}, {1, "12"}}));
    QCOMPARE(resultName(window), QStringLiteral("Charge Q"));
    QCOMPARE(resultValue(window), QStringLiteral("120µC"));
    chooseOption(window, 1);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("100"), QStringLiteral("nF")));
    QCOMPARE(resultValue(window), QString()); // no frequency yet
    // 1 / (2π × 1kHz × 100nF) = 1591.5 ohms, shown as 1.59k.
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1"), QStringLiteral("kHz")));
    QCOMPARE(resultName(window), QStringLiteral("Reactance Xc"));
    QCOMPARE(resultValue(window), QStringLiteral("1.59k"));
    chooseOption(window, 2);
    QCOMPARE(window.SelectButton[2].Caption(), QStringLiteral("Spacing d"));
    // The area counts in cm² and the spacing in cm. 5 × 8.854pF/m × 0.01m² / 0.001m = 442.70pF;
    // taking the spacing as millimetres would give ten times as much.
    QVERIFY(enterAll(window, {{0, "5"}, {1, "100"}, {2, "0.1"}}));
    QCOMPARE(fieldText(window, 1), QStringLiteral("100cm²"));
    QCOMPARE(resultValue(window), QStringLiteral("442.70pF"));
}

void TestAcCalculators::inductors() {
    korvane::test::CalculatorFixture<TB_Indcalc> fixture;
    TB_Indcalc& window = fixture.open();
    QVERIFY(enterAll(window, {{0, "0.5"}, {1, "2"}, {2, "10", "msec"}}));
    QCOMPARE(resultName(window), QStringLiteral("Induced EMF e"));
    QCOMPARE(resultValue(window), QStringLiteral("100V"));
    chooseOption(window, 1);
    QVERIFY(window.SelectButton[3].isVisibleTo(&window));
    // The inputs are the relative permeability 1000, 100 turns, an area of 1cm² and a length of
    // 10cm: 4π × 10⁻⁷ × 1000 × 100² × 0.0001 / 0.1 = 12.57mH. The turns are squared, so swapping
    // the first two entries would change the result tenfold.
    QVERIFY(enterAll(window, {{0, "1000"}, {1, "100"}, {2, "1"}, {3, "10"}}));
    QCOMPARE(resultName(window), QStringLiteral("Inductance L"));
    QCOMPARE(resultValue(window), QStringLiteral("12.57mH"));
    chooseOption(window, 2);
    QVERIFY(!window.SelectButton[2].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{0, "250", "mH"}, {1, "50"}}));
    QCOMPARE(resultName(window), QStringLiteral("Reactance XL"));
    QCOMPARE(resultValue(window), QStringLiteral("78.54R"));
}

void TestAcCalculators::parallelImpedance() {
    korvane::test::CalculatorFixture<TB_ParImped> fixture;
    TB_ParImped& window = fixture.open();
    chooseOption(window, 1);
    // 250mH at 50Hz is 78.54 ohms, and in parallel with 100 ohms the impedance is 100 × 78.54 /
    // √(100² + 78.54²) = 61.77.
    QVERIFY(enterAll(window, {{0, "100"}, {1, "250", "mH"}, {2, "50"}}));
    QCOMPARE(resultValue(window, 0), QStringLiteral("78.54R"));
    QCOMPARE(resultName(window, 1), QStringLiteral("Impedance Z"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("61.77R"));
    chooseOption(window, 2);
    QVERIFY(window.Resultvalue[2].isVisibleTo(&window));
    QVERIFY(enterAll(window, {{0, "25"}, {1, "30"}, {2, "250", "mH"}}));
    QCOMPARE(resultValue(window, 2), QString()); // no frequency yet
    // The frequency completes the inputs. The branches add as conductances: 1/25 = 0.04 and
    // 1/51.84 - 1/160.76 = 0.01307, so the impedance is 1 / √(0.04² + 0.01307²) = 23.76. These are
    // the parts of seriesImpedance, which gives 111.76 in series.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("33")));
    QCOMPARE(resultValue(window, 0), QStringLiteral("160.76R"));
    QCOMPARE(resultValue(window, 1), QStringLiteral("51.84R"));
    QCOMPARE(resultValue(window, 2), QStringLiteral("23.76R"));
}

// Proc_1 draws the worked line once the inputs it needs are set, redraws it for each entry and
// for the full-precision button, and an option click clears it with the note.
void TestAcCalculators::workedLineFollowsTheInputs() {
    {
        korvane::test::CalculatorFixture<TB_Capscalc> fixture;
        TB_Capscalc& window = fixture.open();
        QCOMPARE(shownWorkedLine(window), QString());
        QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("10")));
        QCOMPARE(shownWorkedLine(window), QString());
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("12")));
        QCOMPARE(shownWorkedLine(window), QStringLiteral("Q = 10µF × 12V = 120µC"));
        // The new line has to replace the old one. shownWorkedLine returns the text drawn last in
        // the strip, so what is compared is the line for 24V.
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("24")));
        QCOMPARE(shownWorkedLine(window), QStringLiteral("Q = 10µF × 24V = 240µC"));
        clickFormatting(window);
        // Full precision changes only the result in the line; the inputs keep the short form they
        // have in their fields.
        QCOMPARE(shownWorkedLine(window), QStringLiteral("Q = 10µF × 24V = 0.00024Coulombs."));
        clickFormatting(window);
        chooseOption(window, 1);
        QCOMPARE(shownWorkedLine(window), QString());
        // Both checks are needed: the first shows that the new calculation's note was drawn, the
        // second that the old one was painted over and not left beneath it.
        QVERIFY(shownTexts(*window.Picture1).contains(QStringLiteral("2π × f × C")));
        QVERIFY(!shownTexts(*window.Picture1).contains(QStringLiteral("Q = C × V")));
    }
    {
        korvane::test::CalculatorFixture<TB_PhaseAMP> phase;
        TB_PhaseAMP& instant = phase.open();
        QVERIFY(enterAll(instant, {{0, "100"}, {1, "30"}}));
        // The angle appears in the line in degrees, as it was entered, so the printed line can be
        // worked again by hand.
        QCOMPARE(shownWorkedLine(instant), QStringLiteral("v = 100V × sin 30° = 50V"));
    }
}

// The notes of every calculation end above the worked line's strip.
void TestAcCalculators::notesStayClearOfTheWorkedLine() {
    // No values are entered, so choosing an option draws the note without a worked line and the
    // texts found belong to the notes. A failure returns from the lambda only, and the next
    // calculator is still checked.
    const auto check = [](CalculatorWindow& window) {
        for (int k = 0; k < window.SelectOption.Count(); ++k) {
            chooseOption(window, k);
            // The lower edge of a text is its top plus its height, and it may pass the top of the
            // strip by one unit at most. The text itself is given as the failure message, so that
            // the line lying too low can be found.
            for (const vb::TextShape& text : window.Picture1->drawList().texts())
                QVERIFY2(text.topLeft.y() + text.height <= CalculatorWindow::WorkedLineTop + 1,
                         qPrintable(text.text));
            // The picture is cleared after each calculation so that the next pass looks at the
            // next note's own texts.
            window.Picture1->Cls();
        }
    };
    {
        korvane::test::CalculatorFixture<TB_AveACVI> average;
        check(average.open());
    }
    {
        korvane::test::CalculatorFixture<TB_Peak_RMS> peak;
        check(peak.open());
    }
    {
        korvane::test::CalculatorFixture<TB_PhaseAMP> instant;
        check(instant.open());
    }
    {
        korvane::test::CalculatorFixture<TB_Phasecal> phase;
        check(phase.open());
    }
    {
        korvane::test::CalculatorFixture<TB_Capscalc> capacitor;
        check(capacitor.open());
    }
    {
        korvane::test::CalculatorFixture<TB_Indcalc> inductor;
        check(inductor.open());
    }
    {
        korvane::test::CalculatorFixture<TB_ParImped> parallel;
        check(parallel.open());
    }
}

// The pictures are for looking at: beyond the save succeeding, nothing about their content is
// compared. The first part of each file name is the window's class name, so the names stay
// distinct between calculators.
void TestAcCalculators::screenshots() {
    {
        korvane::test::CalculatorFixture<TB_RCcalc> rc;
        saveEveryOption(rc, QStringLiteral("TB_RCcalc"));
    }
    {
        korvane::test::CalculatorFixture<TB_RLcalc> rl;
        saveEveryOption(rl, QStringLiteral("TB_RLcalc"));
    }
    {
        korvane::test::CalculatorFixture<TB_RCpower> rcPower;
        saveEveryOption(rcPower, QStringLiteral("TB_RCpower"));
    }
    {
        korvane::test::CalculatorFixture<TB_RLpower> rlPower;
        saveEveryOption(rlPower, QStringLiteral("TB_RLpower"));
    }
    {
        korvane::test::CalculatorFixture<TB_SeriImped> impedance;
        saveEveryOption(impedance, QStringLiteral("TB_SeriImped"));
    }
    {
        korvane::test::CalculatorFixture<TB_RatioVip> ratio;
        saveEveryOption(ratio, QStringLiteral("TB_RatioVip"));
    }
    {
        korvane::test::CalculatorFixture<TB_SeriesCap> series;
        // This calculator is worked by a count and not by options, so it is saved once as it
        // opens, with two capacitors, and its file name carries no number.
        QVERIFY(saveScreenshot(series.open(), QStringLiteral("TB_SeriesCap")));
    }
    {
        korvane::test::CalculatorFixture<TB_AveACVI> average;
        saveEveryOption(average, QStringLiteral("TB_AveACVI"));
    }
    {
        korvane::test::CalculatorFixture<TB_Peak_RMS> peak;
        saveEveryOption(peak, QStringLiteral("TB_Peak_RMS"));
    }
    {
        korvane::test::CalculatorFixture<TB_PhaseAMP> instant;
        saveEveryOption(instant, QStringLiteral("TB_PhaseAMP"));
    }
    {
        korvane::test::CalculatorFixture<TB_Phasecal> phase;
        saveEveryOption(phase, QStringLiteral("TB_Phasecal"));
    }
    {
        korvane::test::CalculatorFixture<TB_Capscalc> capacitor;
        saveEveryOption(capacitor, QStringLiteral("TB_Capscalc"));
    }
    {
        korvane::test::CalculatorFixture<TB_Indcalc> inductor;
        saveEveryOption(inductor, QStringLiteral("TB_Indcalc"));
    }
    {
        korvane::test::CalculatorFixture<TB_ParImped> parallel;
        saveEveryOption(parallel, QStringLiteral("TB_ParImped"));
    }
}

// The .moc file included below holds the meta-object code that Qt's moc generates for the Q_OBJECT
// class declared in this source file. Without that include the test class would not link, and it
// has to come after the class definition.
KORVANE_TEST_MAIN(TestAcCalculators)
#include "tst_ac_calculators.moc"
