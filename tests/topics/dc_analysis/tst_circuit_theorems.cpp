// The circuit theorems window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields and results, the superposition toggle across sub-topics and
// reloads, magnitudes on entry, the worked-out loads, the Thévenin warning, the power chart
// and results beyond single precision worked through to the end of their lines.
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/form_registry.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "shell/plotform.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/electrical_fundamentals/shared_windows_for_tests.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/dc_analysis/CircuitTheorems.h"

#include <QTest>

namespace {

// Tests add a sub-topic number from 0 to 7 to this base, so positions 125 to 132 must stay
// contiguous and in the order of the data rows.
constexpr int TheoremsPosition = 125; // sub-topic 0 of the circuit theorems topic

class TheoremsFixture : public korvane::test::TopicFixture<CircuitTheorems> {
public:
    // The base fixture, and with it the registry, is built before this body runs, so the shared
    // windows are registered before a test can open a position.
    TheoremsFixture() { electrical::test::registerSharedWindows(registry); }
    // Gives null when no window is loaded under the chart's form name or when it is of another
    // type. The sub-topic test takes null as "no chart", while the chart test insists on a window,
    // so callers must check before they dereference.
    Plotform* chartWindow() {
        return qobject_cast<Plotform*>(registry.loaded(Plotform::formName()));
    }
};

// The match is against whole printed entries, not parts of them: "3.57V" is not found in an entry
// "= 3.57V", and leading or trailing spaces count. A failed check leaves only this helper, so the
// calling test records the failure and carries on with its next line.
void verifyShows(const vb::PictureBox& picture, const QStringList& texts) {
    const QStringList printed = printedTexts(picture);
    for (const QString& text : texts)
        QVERIFY2(printed.contains(text),
                 qPrintable(text + QStringLiteral(" in: ") + printedLine(picture)));
}

void verifyCalculation(const vb::PictureBox& calcbox, const QString& line) {
    QVERIFY2(printedLine(calcbox).contains(line),
             qPrintable(line + QStringLiteral(" in: ") + printedLine(calcbox)));
}

// The digits are passed without a sign, as the negation is part of the entry helper's work.
// Pending events run afterwards, so that callers check the window once the entry has taken effect.
void enterNegativeCurrent(CircuitTheorems& window, int index, const QString& digits) {
    QVERIFY(vb::test::enterNegatedValue(window, index, digits));
    vb::test::runPendingEvents();
}

// Pairs each visible value button with the label of the same index, giving for example "R1=5k".
// Hidden buttons are skipped, so the list also proves that a sub-topic shows no field beyond those
// expected, and it keeps the order of the buttons.
QStringList fieldsOf(const CircuitTheorems& window) {
    QStringList fields;
    for (int i = 0; i < window.SelectButton.Count(); ++i) {
        if (window.SelectButton[i].Visible())
            fields.append(window.SelectButton[i].Caption() + QLatin1Char('=') +
                          window.InputLabel[i].Caption());
    }
    return fields;
}

} // namespace

// Each test, and each row of a data-driven test, builds its own TheoremsFixture and opens its
// window anew, so entries and toggles do not pass from one to the next. The usual order is: open a
// position, announce any message box, make the entry, run the pending events, then read the
// picture, the worked lines or the stored values.
class TestCircuitTheorems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void theToggleOutlivesSubTopicsUntilTheWindowIsUnloaded();
    void enteredValuesAreSharedByCaptionButResetAtEachSetUp();
    void magnitudesAreStoredOnlyWhereTheSubTopicAsksForThem();
    void aNegativeLoadVoltageWarnsOnceAfterTheEntry();
    void theTheveninVoltageStaysTheUnloadedOutput();
    void noLoadCurrentIsRefused();
    void theChartOfLoadPower_data();
    void theChartOfLoadPower();
    void resizingKeepsValuesAndTheToggle();
    void longValuesKeepLabelsInsideAndApart_data();
    void longValuesKeepLabelsInsideAndApart();
    void noWireRunsThroughALongValue_data();
    void noWireRunsThroughALongValue();
    void resultsBeyondSinglePrecisionAreWorkedThrough_data();
    void resultsBeyondSinglePrecisionAreWorkedThrough();
    void quotientsHoldAsPrinted_data();
    void quotientsHoldAsPrinted();
};

// The fields are listed in button order. An empty trigger means that the first trigger button must
// be hidden, not that its caption is blank. The picture texts are whole printed entries, while the
// calculation is a part of the worked line.
void TestCircuitTheorems::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("calculation");

    // R2 || R3 is 1200, so Vb = 25 × 1200/6200 = 4.84V. With Va at 15.48V the sum is 20.32V, and
    // over 3000 ohms that gives 6.77mA. The button offers the next view: it reads "Short V1" while
    // the picture has V2 shorted.
    QTest::newRow("superposition 1")
        << 0 << "Superposition Theorem 1"
        << QStringList{"V1=25V", "V2=32V", "R1=5k", "R2=2k", "R3=3k"} << "Short V1"
        << QStringList{"= 1.20k",    "= 4.84V",
                       "Vb = 4.84V", "= Va + Vb = 20.32V",
                       "= 6.77mA",   "Equivalent circuit with V2 shorted."}
        << "Voltage across R3 = 15.4839 + 4.83871 = 20.32 = 20.32V";
    // The figures follow with 5 ohms for the conductor: V1 drives it through Ra and R1 || Rb, 25 ×
    // 5/(5 + 2 + 2.9982) = 12.5023. V2 gives 15.9933 the other way, so the difference is negative
    // and the worked line puts it in brackets.
    QTest::newRow("superposition 2")
        << 1 << "Superposition Theorem 2"
        << QStringList{"V1=25V", "V2=32V", "R1=5k", "Ra=2R", "Rb=3R"} << "Voltage Aiding"
        << QStringList{"= 12.50V", "= 15.99V", "VR = 12.5023 - 15.9933 = (-3.49) = -3.49V",
                       "-3.49V"}
        << "VR = 12.5023 - 15.9933 = (-3.49) = -3.49V";
    // The current is 25/504.2 = 49.58mA, which over 500 ohms gives 24.79175V. The remainder,
    // 0.20825V, is the drop across Rs, and 25/4.2 = 5.95A is the current into a short.
    QTest::newRow("voltage source")
        << 2 << "Constant Voltage Source" << QStringList{"Vs=25V", "Rs=4.20R", "Rload=500R"}
        << QString()
        << QStringList{"= 5.95A", "= 49.58mA", "Vload = Rload × Iload = 24.79V",
                       "Voltage appearing across Rs = Vs - Vload = 208.25mV"}
        << "Voltage appearing across Rs = 25 - 24.79175 = 0.20825 = 208.25mV";
    // Rp || Rload is 0.249875 ohms, so the voltage is 0.3 × 0.249875 = 74.96mV. Divided by each
    // resistance in turn it gives 299.85mA and 149.93µA, which must add up to the 300mA entered.
    QTest::newRow("current generator")
        << 3 << "Constant Current Generator" << QStringList{"Is=300mA", "Rp=0.25R", "Rload=500R"}
        << QString()
        << QStringList{"= 74.96mV", "= 149.93µA", "= 299.85mA", "Open circuit current = 300mA",
                       "Total generator current Is = IRp + Iload = 300mA"}
        << "Total generator current Is = 0.29985 + 0.000149925 = 0.30 = 300mA";
    // The default load current is half of what the shorted output gives, 7.142857/1428.571 = 5mA.
    // Half the voltage is then lost in the Thévenin resistance, leaving 3.57V, and the load comes
    // out equal to that resistance, 1.43k.
    QTest::newRow("thevenin 1") << 4 << "Thévenin's Theorem 1"
                                << QStringList{"Vin=25V", "R1=5k", "R2=2k", "Iload=2.50mA"}
                                << QString()
                                << QStringList{"= 7.14V", "= 1.43k", "3.57V", "Iload = 2.50mA"}
                                << "Rload = 3.57143 0.0025 = 1428.57 = 1.43k";
    // Rs || R1 is 4.1965 ohms, and R2 in series makes 2004.20. The voltage is 25 × 5000/5004.2 =
    // 24.98V, since R2 carries no current while the output is open.
    QTest::newRow("thevenin 2") << 5 << "Thévenin's Theorem 2"
                                << QStringList{"V=25V", "Rs=4.20R", "R1=5k", "R2=2k"} << QString()
                                << QStringList{"24.98V", "= 24.98V", "+ R2 = 2k", "Generator."}
                                << "4.20 × 5000 4.20 + 5000 + 2000 = 2004.20 = 2k";
    // The supply sees 5000 + 1200 = 6200 ohms and gives 4.03mA, of which R3 takes two fifths,
    // 1.61mA. Rn is 1428.57 + 3000 = 4.43k, and Rn || Rload is 449.275 ohms, so V(ef) is 724.64mV
    // and the load draws 1.45mA.
    QTest::newRow("norton") << 6 << "Norton's Theorem"
                            << QStringList{"Vin=25V", "R1=5k", "R2=2k", "R3=3k", "Rload=500R"}
                            << QString()
                            << QStringList{"= 6.20k",  "I = 4.03mA",   "In = 1.61mA", "= 724.64mV",
                                           "= 1.45mA", "+ R3 = 4.43k", "V(ef)"}
                            << "Iload = 0.72464 500 = 0.00145 = 1.45mA";
    // The load takes 0.049583² × 500 = 1.23W, far below the 625/16.8 = 37.20W that a load equal to
    // Rs would draw.
    QTest::newRow("maximum power")
        << 7 << "Maximum Power Transfer" << QStringList{"Vs=25V", "Rs=4.20R", "Rload=500R"}
        << QString()
        << QStringList{"= 49.58mA", "= 1.23W",          "= 5.95A", "Max Available Power =",
                       "= 37.20W",  "(when Rload = Rs)"}
        << "Max Available Power = 25² 4 × 4.20 = 37.20 = 37.20W";
}

void TestCircuitTheorems::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QString, trigger);
    QFETCH(QStringList, picture);
    QFETCH(QString, calculation);

    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("CIRCUIT THEOREMS: ") + heading);
    QCOMPARE(fieldsOf(window), fields);
    // 31 is 15 with the one further bit 16, so the power transfer keeps what the other sub-topics
    // have and adds to it.
    QCOMPARE(ToolbarMask[CircuitTheorems::FormNumber], subTopic == 7 ? 31 : 15);
    QCOMPARE(window.Trigger[0].Visible(), !trigger.isEmpty());
    QVERIFY(!window.Trigger[1].Visible() && !window.Trigger[2].Visible());
    if (!trigger.isEmpty())
        QCOMPARE(window.Trigger[0].Caption(), trigger);
    verifyShows(*window.Picture1, picture);
    verifyCalculation(*window.Calcbox, calculation);
    // Only the power transfer fills the chart window; the set-up of any other sub-topic
    // unloads it, so no chart of earlier values stands.
    const Plotform* plot = fixture.chartWindow();
    // The null test must come first, as the chart is reached through the window. Row count and
    // title are both checked, so a loaded chart window alone does not count as a power chart. The
    // title is matched by its start because its unit can be W or mW.
    const bool powerChart = plot != nullptr && plot->MSChart1->model().rowLabels.size() == 101 &&
                            plot->MSChart1->model().yTitle.startsWith(QStringLiteral("Power"));
    QCOMPARE(powerChart, subTopic == 7);
}

// The toggle is the window's own: a sub-topic change keeps it, a new window starts without it.
void TestCircuitTheorems::theToggleOutlivesSubTopicsUntilTheWindowIsUnloaded() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition);
    // Setting the value to true acts as a press. The later presses in this test set true again,
    // with no false in between, and each still flips the toggle.
    window.Trigger[0].SetValue(true);
    vb::test::runPendingEvents();
    QVERIFY(window.TriggerToggle);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Short V2"));
    verifyShows(*window.Picture1, {"Va = 15.48V", "Equivalent circuit with V1 shorted."});

    // This sub-topic shows no trigger button, so the check that follows proves that the toggle is
    // kept even while nothing on the screen stands for it.
    fixture.openPosition(TheoremsPosition + 4);
    QVERIFY(window.TriggerToggle);
    CircuitTheorems& same = fixture.openPosition(TheoremsPosition + 1);
    // The same form object must serve all sub-topics. This is also what lets the tests go on using
    // the first reference after they open another position.
    QCOMPARE(&same, &window);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Voltage Opposing"));
    verifyShows(*window.Picture1, {"VR = 12.5023 + 15.9933 = 28.50 = 28.50V"});
    window.Trigger[0].SetValue(true);
    vb::test::runPendingEvents();
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Voltage Aiding"));
    // This second press brings the toggle back to true before the window is unloaded. Without it
    // the toggle would be false already, and finding it false in the new window would prove
    // nothing.
    window.Trigger[0].SetValue(true);
    vb::test::runPendingEvents();

    // The references window and same belong to the unloaded form and must not be used from here
    // on; the checks go through reloaded.
    fixture.registry.unload(CircuitTheorems::formName());
    vb::test::runPendingEvents();
    CircuitTheorems& reloaded = fixture.openPosition(TheoremsPosition + 1);
    QVERIFY(!reloaded.TriggerToggle);
    QCOMPARE(reloaded.Trigger[0].Caption(), QStringLiteral("Voltage Aiding"));
}

// V1 is also Vs, Vin and V: an entry shows under every caption of the sub-topic's own drawing,
// and the next set-up writes the defaults again.
void TestCircuitTheorems::enteredValuesAreSharedByCaptionButResetAtEachSetUp() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("40")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.V1, 40.0f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("40V"));
    verifyShows(*window.Picture1, {"V1 = 40V"});

    fixture.openPosition(TheoremsPosition + 4);
    // The field is captioned Vin here but is the same V1 that was set to 40, so the default must
    // show both in the label and in the stored value.
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("25V"));
    QCOMPARE(window.values.V1, 25.0f);

    // Sub-topic 3 works out Iload and sub-topic 4 Rload; neither carries into another set-up.
    fixture.openPosition(TheoremsPosition + 3);
    // Iload is 149.925µA here, and the tolerance of 1nA tells it clearly from the 2.5mA default
    // that the next set-up must write back.
    QVERIFY(qAbs(window.values.Iload - 149.925e-6f) < 1e-9f);
    fixture.openPosition(TheoremsPosition + 4);
    QCOMPARE(window.InputLabel[3].Caption(), QStringLiteral("2.50mA"));
    QVERIFY(qAbs(window.values.Rload - 1428.57f) < 0.01f);
    fixture.openPosition(TheoremsPosition + 2);
    // Were the 1428.57 ohms worked out before still in force, the load voltage would be 25 ×
    // 1428.57/1432.77 = 24.93V. The 24.79V checked below comes only from the default of 500.
    QCOMPARE(window.InputLabel[2].Caption(), QStringLiteral("500R"));
    verifyShows(*window.Picture1, {"Vload = Rload × Iload = 24.79V"});
}

void TestCircuitTheorems::magnitudesAreStoredOnlyWhereTheSubTopicAsksForThem() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + 3);
    // The generator's current is a magnitude: a negative one is refused in words, and the
    // current in force stays.
    {
        // The expected box must be announced before the entry, because the box opens while the
        // entry is being handled. The inner block ends the responder before the next sub-topic is
        // opened.
        vb::test::MessageBoxResponder boxes;
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                            QStringLiteral("Your input value is out of range and must be greater "
                                           "than or equal to 0"));
        enterNegativeCurrent(window, 0, QStringLiteral("0.5"));
        QVERIFY(boxes.allAnswered());
    }
    QCOMPARE(window.values.Is, 0.3f);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("300mA"));
    verifyShows(*window.Picture1, {"Is = 300mA", "= 74.96mV"});

    fixture.openPosition(TheoremsPosition + 4);
    // Here the sign means something, the direction of the load current, so the negative value is
    // stored as it is instead of being refused.
    enterNegativeCurrent(window, 3, QStringLiteral("0.003"));
    QCOMPARE(window.values.Iload, -0.003f);
    // Vth = 7.14 + 1428.57 × 0.003 = 11.43V: no resistor draws current against its voltage.
    verifyShows(*window.Picture1, {"11.43V", "Iload = -3mA", "is no load (negative)."});
    // The quotient would be 11.43/(-0.003), about -3810 ohms, so the load is held as NaN. It needs
    // isnan, as NaN is not equal even to itself.
    QVERIFY(std::isnan(window.values.Rload));
}

void TestCircuitTheorems::aNegativeLoadVoltageWarnsOnceAfterTheEntry() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + 4);
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Circuit results error."), vb::vbOK,
                        QStringLiteral("negative load voltage: the circuit cannot drive this "
                                       "load current"));
    // 10mA is twice the 5mA that the shorted output supplies, so the load voltage is 7.142857 -
    // 0.01 × 1428.571 = -7.14V.
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0.01")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The drawing is complete with the negative voltage, and no load resistor can draw the
    // current: the load shows no value.
    verifyShows(*window.Picture1, {"-7.14V", "Thévenin", "circuit.", "is no load (negative)."});
    // -7.14/0.01 would be -714.29 ohms. The digits are sought without a sign, so neither the
    // negative resistance nor its magnitude may appear anywhere in the picture.
    QVERIFY(!printedLine(*window.Picture1).contains(QStringLiteral("714.29")));
    verifyCalculation(
        *window.Calcbox,
        QStringLiteral("Rload = (-7.14) 0.01 is no load, as it would be a negative resistance."));

    // A resize or a toolbar redraw shows the same values without the box again (an unexpected
    // box fails the test).
    window.results();
    // The redraw has two ways in, the direct call of results() above and this change of width.
    // Both must repaint the negative voltage, and the responder is still in scope to notice a box.
    window.SetWidth(window.Width() + 200);
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    verifyShows(*window.Picture1, {"-7.14V", "is no load (negative)."});
}

// The Thévenin voltage is the divider's unloaded output, 0.37 × 2000/7000 = 105.71mV, however
// much current the load asks for; the loaded terminal voltage is the load's, and a load current
// the source cannot drive is said to be one, not called a negative Thévenin voltage.
void TestCircuitTheorems::theTheveninVoltageStaysTheUnloadedOutput() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + 4);
    // The loaded terminal voltage, 3.57V, carries the load's subscript, not the Thévenin one.
    verifyShows(*window.Picture1, {"= 7.14V", "3.57V", "load", " = Vout - (Iload ×", ") = 3.57V"});
    // The subscript "load" is an entry of its own, and the text after it begins with a space. Both
    // must be listed just as printed, since verifyShows compares whole entries.
    verifyShows(*window.Calcbox, {"load", " = 7.1429 - (0.0025 × 1428.571) = 3.57 = 3.57V"});
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Circuit results error."), vb::vbOK,
                        QStringLiteral("the circuit cannot drive this load current"));
    // The warning is reached here by lowering the source, not by raising the load:
    // 0.105714/1428.57 is only 74µA, far below the 2.5mA that Iload keeps by default.
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("0.37")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // 0.105714 - 1428.57 × 0.0025 = -3.47V across the load.
    verifyShows(*window.Picture1, {"= 105.71mV", "-3.47V"});
}

void TestCircuitTheorems::noLoadCurrentIsRefused() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + 4);
    // Copied before the entry, so that the comparison at the end shows that a refused value leaves
    // every worked text unchanged.
    const QStringList before = printedTexts(*window.Calcbox);
    // The load is the voltage across it over Iload: no current, no load.
    vb::test::MessageBoxResponder boxes;
    boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK,
                        QStringLiteral("Your input value is out of range and must not be 0"));
    QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("0")));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    QCOMPARE(printedTexts(*window.Calcbox), before);
}

// An empty vs keeps the default of 25V. At 5 ohms the power is 625 × 5/9.2² = 36.92W, and at 495
// ohms it is 625 × 495/499.2² = 1.24W. The header's 1.23W belongs to the entered load of 500 ohms,
// which lies beyond the last row.
void TestCircuitTheorems::theChartOfLoadPower_data() {
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("unitTitle");
    QTest::addColumn<double>("atFiveOhms");
    QTest::addColumn<double>("last");
    QTest::addColumn<QString>("header");

    QTest::newRow("watts") << QString() << "Power W" << 36.92 << 1.24
                           << "Actual power transfer = 1.23W";
    // 1 V: the load takes 1.97mW, so the table is in milliwatts.
    QTest::newRow("milliwatts") << "1"
                                << "Power mW" << 59.07 << 1.986 << "Actual power transfer = 1.97mW";
}

void TestCircuitTheorems::theChartOfLoadPower() {
    QFETCH(QString, vs);
    QFETCH(QString, unitTitle);
    QFETCH(double, atFiveOhms);
    QFETCH(double, last);
    QFETCH(QString, header);

    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + 7);
    if (!vs.isEmpty()) {
        QVERIFY(vb::test::enterValue(window, 0, vs));
        vb::test::runPendingEvents();
    }
    Plotform* plot = fixture.chartWindow();
    QVERIFY(plot != nullptr);
    const vb::ChartModel& model = plot->MSChart1->model();
    QCOMPARE(model.yTitle, unitTitle);
    QCOMPARE(model.xTitle, QStringLiteral("Resistance"));
    QCOMPARE(model.rowLabels.size(), 101);
    QCOMPARE(model.rowLabels.at(0), QStringLiteral("0R"));
    // The first two rows both stand at 0R. From row 1 on, row n stands at (n - 1) × 5 ohms, which
    // puts 5R at row 2 and 495R at row 100.
    QCOMPARE(model.rowLabels.at(1), QStringLiteral("0R"));
    QCOMPARE(model.rowLabels.at(2), QStringLiteral("5R"));
    QCOMPARE(model.rowLabels.at(100), QStringLiteral("495R"));
    // A missing point reads as -1 and so fails against the positive powers expected here. In the
    // loop below, a missing point passes as smaller than the peak.
    QVERIFY(qAbs(model.values.at(2).at(0).value_or(-1) - atFiveOhms) < 0.005);
    QVERIFY(qAbs(model.values.at(100).at(0).value_or(-1) - last) < 0.005);
    // The largest power stands at 5R, the row nearest Rs.
    for (const auto& row : model.values)
        QVERIFY(row.at(0).value_or(-1) <= model.values.at(2).at(0).value_or(-1));
    verifyShows(*plot->Picture1,
                {"Maximum power transfer occurs when RL = Rs.", "Rs = 4.20R", "RL = 500R", header});
    // The window is shown and its events are run before the picture is taken. The row's tag goes
    // into the file name, so the watts and milliwatts images do not overwrite each other.
    plot->Show();
    vb::test::runPendingEvents();
    QVERIFY(saveScreenshot(*plot, QStringLiteral("circuit_theorems_chart_") +
                                      QString::fromLatin1(QTest::currentDataTag())));
}

// A resize redraws the screen from the values in force: entries and the toggle stay.
void TestCircuitTheorems::longValuesKeepLabelsInsideAndApart_data() {
    // These spell 1E30 and 1E-30 as plain digits, the way they are typed: a 1 with 30 zeros, and a
    // 1 in the 30th decimal place.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("neighbour");
    // VR's first part is 1E-30 × 5/9.9982 = 5.0009E-31V, a text much wider than the default "=
    // 12.50V", so the formula beside it has to give way.
    QTest::newRow("superposition: the second result after a long first")
        << 1 << 0 << tiny << "= 5.0009E-31V"
        << "VR = V2 ×";
    QTest::newRow("Thévenin: a huge load under its fraction") << 4 << 0 << huge << "= 1.142857E+32R"
                                                              << "Thévenin";
    QTest::newRow("Norton: V(ef) off the load's value") << 6 << 0 << tiny << "2.89855E-32V"
                                                        << "500R";
    QTest::newRow("Norton: V(ef) off a tiny load's value") << 6 << 4 << tiny << "1.612903E-33V"
                                                           << "1E-30R";
    // With R3 at 1E30 nearly all of the 7.142857V drops inside Rn, leaving 7.142857 × 500/1E30 =
    // 3.571429E-27V. Both Rn and V(ef) then print in exponent form side by side.
    QTest::newRow("Norton: V(ef) off Rn's huge value") << 6 << 3 << huge << "3.571429E-27V"
                                                       << "1E+30R";
    QTest::newRow("Norton: V(ef) beside Rn's huge value, off the load's name")
        << 6 << 3 << huge << "3.571429E-27V"
        << "Rload";
    QTest::newRow("power transfer: the remark under the result")
        << 7 << 1 << tiny << "(when Rload = Rs)"
        << "= 1.5625E+32W";
    // Values typed with all their figures print as wide as a field's text gets.
    const QString fullHuge = QStringLiteral("123456789012345678901234567890");
    const QString fullTiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::newRow("superposition: a long V1 under the circuit")
        << 0 << 0 << fullHuge << "V1 = 1.234568E+29V"
        << "Voltage across R3";
    // A huge R2 leaves R3 alone in the parallel pair, so Vb becomes 25 × 3000/8000 = 9.38V instead
    // of 4.84V.
    QTest::newRow("superposition: Vb's arrow after a long R2")
        << 0 << 3 << fullHuge << "1.234568E+29R"
        << "Vb = 9.38V";
    QTest::newRow("superposition: Rb's branch after a long R1")
        << 1 << 2 << fullHuge << "1.234568E+29R"
        << "3R";
    QTest::newRow("Norton: the Thévenin voltage's arrow after a long R2")
        << 6 << 2 << fullHuge << "1.234568E+29R"
        << "TH";
    // A tiny R1, as a huge one makes the Thévenin voltage negative and asks for a warning.
    QTest::newRow("Thévenin: R2's branch after a long R1") << 4 << 1 << fullTiny << "1.234568E-29R"
                                                           << "2k";
    QTest::newRow("Norton: terminal a off a long R1") << 6 << 1 << fullHuge << "1.234568E+29R"
                                                      << "a";
    // With R1 far below Rs the voltage is 25 × 1.234568E-29/4.2 = 7.348619E-29V, so the arrow's
    // text grows along with the resistor's.
    QTest::newRow("Thévenin 2: Vth's arrow after a long R1")
        << 5 << 2 << fullTiny << "1.234568E-29R"
        << "7.348619E-29V";
    QTest::newRow("Thévenin: Vout's arrow after a long R2") << 4 << 2 << fullHuge << "1.234568E+29R"
                                                            << "25V";
}

// A row checks one named label against the picture's edge and against one named neighbour, not
// every pair. No message box is announced, so a new row must use a value that raises no warning.
void TestCircuitTheorems::longValuesKeepLabelsInsideAndApart() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, neighbour);
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY2(!korvane::test::shapesOffThePicture(*window.Picture1).contains(label),
             qPrintable(printedLine(*window.Picture1)));
    QVERIFY2(korvane::test::textsApart(*window.Picture1, label, neighbour),
             qPrintable(printedLine(*window.Picture1)));
}

// Values typed with all their figures: the circuits make room for their labels, so that no wire,
// arrow or frame runs through them.
void TestCircuitTheorems::noWireRunsThroughALongValue_data() {
    const QString huge = QStringLiteral("123456789012345678901234567890");
    const QString tiny = QStringLiteral("0.0000000000000000000000000000123456789");
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    // False only in the row below, where the label cannot clear the wires themselves. The line
    // search is then given colour 0 as well, and the row is about the coloured arrow.
    QTest::addColumn<bool>("wires");
    QTest::addColumn<QString>("warning");
    // At the test's picture size R1's centred value is wider than the room between the wires
    // beside it: the row holds R3's current arrow (in colour) off it.
    QTest::newRow("superposition: R3's current arrow under R1's value")
        << 0 << 2 << huge << "1.234568E+29R" << false << QString();
    QTest::newRow("superposition: V1 in the equivalent circuit")
        << 0 << 0 << huge << "V1 = 1.234568E+29V" << true << QString();
    QTest::newRow("superposition 2: V1 by its source")
        << 1 << 0 << huge << "V1 = 1.234568E+29V" << true << QString();
    QTest::newRow("superposition 2: V2 by its source")
        << 1 << 1 << huge << "V2 = 1.234568E+29V" << true << QString();
    QTest::newRow("Thévenin: Vin beside its arrow")
        << 4 << 0 << huge << "1.234568E+29V" << true << QString();
    // The load voltage stays positive, so no warning is due: Vout is 25 × 1.234568E-29/5000 =
    // 6.17284E-32V, and 0.0025A through the tiny Thévenin resistance drops only half of it.
    QTest::newRow("Thévenin: Vout before the equivalent circuit")
        << 4 << 2 << tiny << "6.17284E-32V" << true << QString();
    QTest::newRow("Thévenin 2: the generator's voltage in its box")
        << 5 << 0 << huge << "1.234568E+29V" << true << QString();
    QTest::newRow("Thévenin: Iload in its arrow")
        << 4 << 3 << huge << "Iload = 1.234568E+29A" << true
        << QStringLiteral("Circuit results error.");
}

void TestCircuitTheorems::noWireRunsThroughALongValue() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(bool, wires);
    QFETCH(QString, warning);
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + subTopic);
    // Announced ahead of the entry, and only in rows with a warning text. A load current of
    // 1.2E29A is far more than the circuit can drive, so that row has to get its box answered
    // before the drawing can be checked.
    vb::test::MessageBoxResponder boxes;
    if (!warning.isEmpty())
        boxes.expectMessage(warning, vb::vbOK);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The label must be present first: for a text that was not printed there would be no crossings
    // to find, and the check below would pass for the wrong reason.
    verifyShows(*window.Picture1, {label});
    const QStringList crossings =
        wires ? korvane::test::linesThroughTexts(*window.Picture1, {label})
              : korvane::test::linesThroughTexts(*window.Picture1, {label}, vb::standardColour(0));
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
}

void TestCircuitTheorems::resizingKeepsValuesAndTheToggle() {
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition);
    // Index 4 is R3. Both the entry and the toggle are changed from their defaults, so a resize
    // that ran the set-up again would show in the label or in the caption.
    QVERIFY(vb::test::enterValue(window, 4, QStringLiteral("6000")));
    vb::test::runPendingEvents();
    window.Trigger[0].SetValue(true);
    vb::test::runPendingEvents();
    const QString before = printedLine(*window.Picture1);
    window.SetWidth(window.Width() + 240);
    vb::test::runPendingEvents();
    QVERIFY(window.TriggerToggle);
    QCOMPARE(window.InputLabel[4].Caption(), QStringLiteral("6k"));
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Short V2"));
    // Comparing the whole joined line also catches a changed figure or a dropped text that no
    // single check names.
    QCOMPARE(printedLine(*window.Picture1), before);
}

// Entries at 1E30 and 1E-30 give results far beyond single precision: each is worked and
// shown in exponent form, never "undefined".
void TestCircuitTheorems::resultsBeyondSinglePrecisionAreWorkedThrough_data() {
    // A Single ends near 3.4E38. The entries themselves fit in it, but products and quotients of
    // them, such as 5E59, do not.
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    const QString tiny = QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1');
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QStringList>("entries"); // by value button, from the first
    QTest::addColumn<QString>("line");
    QTest::newRow("current generator: V = 1E30 × 1E60/2E30")
        << 3 << QStringList{huge, huge, huge} << "= 5E+59 = 5E+59V";
    QTest::newRow("Thévenin: Rload = 5E29/1E-30")
        << 4 << QStringList{huge, tiny, tiny, tiny} << "= 5E+59 = 5E+59R";
    // The load resistor in the picture is labelled with the load's value, not "undefined".
    QTest::newRow("Thévenin: Rload = 2.857143E+29/1E-30")
        << 4 << QStringList{huge, QString(), QString(), tiny} << "= 2.857143E+59 = 2.857143E+59R";
    // The supply sees 1.5E-30 ohms, so In is 3.33E59A. Across Rn || Rload, 0.6E-30 ohms, this
    // gives the 2E29V that is divided by the load.
    QTest::newRow("Norton: Iload = 2E29/1E-30")
        << 6 << QStringList{huge, tiny, tiny, tiny, tiny} << "= 2E+59 = 2E+59A";
}

void TestCircuitTheorems::resultsBeyondSinglePrecisionAreWorkedThrough() {
    QFETCH(int, subTopic);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + subTopic);
    // An empty entry leaves its field at the default.
    for (int index = 0; index < entries.size(); ++index)
        if (!entries[index].isEmpty())
            QVERIFY(vb::test::enterValue(window, index, entries[index]));
    vb::test::runPendingEvents();
    verifyCalculation(*window.Calcbox, line);
    // Both boxes are searched, since a result can be worked out correctly in one and still be
    // labelled as undefined in the other.
    const std::optional<QString> undefined = printedUndefined({window.Picture1, window.Calcbox});
    QVERIFY2(!undefined, qPrintable(undefined.value_or(QString())));
}

// A quotient near a half of its result's last figure: the carried numerator shows the figures
// that a learner dividing the numbers as printed needs to arrive at the result as printed.
void TestCircuitTheorems::quotientsHoldAsPrinted_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("numerator");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("result");
    // Once "16.664/1785 = 0.009335" (0.0093356).
    QTest::newRow("superposition: current through R3 of 1785") << 0 << 4 << "1785"
                                                               << "16.6637"
                                                               << "1785"
                                                               << "0.009335";
}

void TestCircuitTheorems::quotientsHoldAsPrinted() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, numerator);
    QFETCH(QString, denominator);
    QFETCH(QString, result);
    // The row itself: the printed numbers give the printed result to its last figure.
    const double worked = numerator.toDouble() / denominator.toDouble();
    // Counts the figures after the point, 6 for "0.009335", so the quotient is rounded just as the
    // result is printed: 16.6637/1785 = 0.0093354 gives 0.009335, while 16.664 would give
    // 0.009336. The result must contain a point, or the count is wrong.
    const int decimals = static_cast<int>(result.size() - result.indexOf(QLatin1Char('.')) - 1);
    QCOMPARE(QString::number(worked, 'f', decimals), result);
    TheoremsFixture fixture;
    CircuitTheorems& window = fixture.openPosition(TheoremsPosition + subTopic);
    QVERIFY(vb::test::enterValue(window, index, entry));
    vb::test::runPendingEvents();
    // The closing " = " ends the match at the result's last figure, so a longer number that merely
    // begins with the same digits is not accepted.
    verifyCalculation(*window.Calcbox, numerator + QLatin1Char(' ') + denominator +
                                           QStringLiteral(" = ") + result + QStringLiteral(" = "));
}

KORVANE_TEST_MAIN(TestCircuitTheorems)
#include "tst_circuit_theorems.moc"
