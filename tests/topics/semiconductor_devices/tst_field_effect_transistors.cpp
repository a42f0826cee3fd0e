// The field effect transistor window opened through the contents: the bias steps of the
// animated sub-topics and what each set-up keeps or restores, the automatic bias through the
// value-entry dialog, and screenshots of every sub-topic.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/picture_layout.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/semiconductor_devices/FieldEffectTransistors.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

namespace {

// Contents positions 268 to 273 belong to the six sub-topics, so open(3) asks for position 271.
// The sub-topic numbers in the data rows are offsets from this constant, and a shift in the
// contents order has to be matched here.
constexpr int FirstPosition = 268; // sub-topic 0 of the field effect transistor topic

// Several tests keep the reference from their first open() and go on using it after later ones.
// That holds only while the same window stays loaded, so after an unload the reference has to be
// taken afresh from open().
struct Fixture : korvane::test::TopicFixture<FieldEffectTransistors> {
    FieldEffectTransistors& open(int subTopic) { return openPosition(FirstPosition + subTopic); }
};

// Button 0 steps the bias up and button 1 steps it down. With `times` at 0 nothing is clicked and
// the window stays as opened, which the data rows for an opening voltage use.
void press(FieldEffectTransistors& window, int button, int times) {
    for (int k = 0; k < times; ++k)
        korvane::test::clickButton(window.Trigger[button]);
}

// The match is on a whole printed text, not a part of one: "-3V" is not found by way of "VGS =
// -3V". A text drawn in two pieces has to be looked up piece by piece.
bool shows(const FieldEffectTransistors& window, const QString& text) {
    return printedTexts(*window.Picture1).contains(text);
}

// The x of the bias point's marker, the last dotted upright line drawn that ends just above
// the scale's labels (whose tops are at `labelTop`), or NaN.
double biasMarkerX(const vb::PictureBox& picture, double labelTop) {
    // NaN stands for "no marker here", since any real number could be a valid x. Callers test it
    // with std::isnan, as a comparison with NaN is false.
    double x = std::nan("");
    // The loop does not stop at the first match: where several lines qualify, the one drawn last
    // gives the result.
    for (const vb::LineShape& line : picture.drawList().lines()) {
        const double bottom = std::max(line.from.y(), line.to.y());
        // A line has to be exactly upright, and its lower end may lie on the label's top or less
        // than 15 units above it. With labelTop at 200, an end at 200 or 186 counts, while 185 or
        // 201 does not.
        if (line.style == vb::DrawStyle::Dot && line.from.x() == line.to.x() &&
            bottom <= labelTop && bottom > labelTop - 15)
            x = line.from.x();
    }
    return x;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own Fixture, so bias steps made in one window are
// not carried into the next test.
class TestFieldEffectTransistors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopicsThroughTheContents_data();
    void subTopicsThroughTheContents();
    void jfetGateVoltageIsRestoredButTheRegionsKept();
    void mosfetModeFollowsTheGate();
    void negativeBiasClipsAtEitherEnd();
    void biasPointsStepAndLastForTheWindowsLife();
    void theBiasMarkerStandsOnItsVoltage_data();
    void theBiasMarkerStandsOnItsVoltage();
    void theBiasMarkerCrossesNoLabel_data();
    void theBiasMarkerCrossesNoLabel();
    void noWireCrossesTheElectronFlowLabel();
    void theBiasValueEndsShortOfTheOperatingRegion();
    void automaticBiasTakesEnteredValues();
    void screenshots();
};

// An empty `firstButton` marks a sub-topic that is not stepped by buttons. The test derives its
// checks on buttons, entry fields, calculations and toolbar from that one column, so it must be
// empty for such a row and filled for the others.
void TestFieldEffectTransistors::subTopicsThroughTheContents_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QString>("firstButton");

    QTest::newRow("JFET") << 0 << "Basic N Channel FET" << QStringList{"n-type channel (-)"}
                          << "Increase Bias";
    QTest::newRow("MOSFET") << 1 << "Basic MOSFET Transistor"
                            << QStringList{"Enhancement mode.", "MOSFET Symbols"}
                            << "Increase Bias";
    QTest::newRow("negative biasing")
        << 2 << "FET Negative Biasing" << QStringList{"-1.10V", "2.55V"} << "Increase Bias";
    // This is the one row without a button: its values are typed into fields instead, and its
    // results are also worked out in Calcbox.
    QTest::newRow("automatic biasing")
        << 3 << "FET Automatic Biasing"
        << QStringList{"Source voltage = 5V", "Gate voltage = 100µV"} << QString();
    QTest::newRow("depletion/enhancement") << 4 << "Depletion / Enhancement MOSFET"
                                           << QStringList{"VGS = 0V", "ID = 4mA"} << "Increase VGS";
    QTest::newRow("enhancement") << 5 << "Enhancement MOSFET" << QStringList{"VGS = 6V", "ID = 4mA"}
                                 << "Increase VGS";
}

void TestFieldEffectTransistors::subTopicsThroughTheContents() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, picture);
    QFETCH(QString, firstButton);

    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("FIELD EFFECT TRANSISTORS: ") + heading);
    const QStringList texts = printedTexts(*window.Picture1);
    for (const QString& expected : picture)
        QVERIFY2(texts.contains(expected), qPrintable(expected + " in " + texts.join(" | ")));
    // The two kinds of sub-topic exclude each other: stepped ones show both buttons, no entry
    // field and an empty Calcbox, and the other kind shows the reverse.
    const bool stepped = !firstButton.isEmpty();
    QCOMPARE(window.Trigger[0].Visible(), stepped);
    QCOMPARE(window.Trigger[1].Visible(), stepped);
    QVERIFY(!window.Trigger[2].Visible());
    if (stepped)
        QCOMPARE(window.Trigger[0].Caption(), firstButton);
    QCOMPARE(window.InputLabel[0].Visible(), !stepped);
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), stepped);
    // The mask follows the same split, 7 for a stepped sub-topic and 15 for the one that prints
    // calculations.
    QCOMPARE(ToolbarMask[FieldEffectTransistors::FormNumber], stepped ? 7 : 15);
    // The notes are read after TheoryButton() and need only be non-empty, so their wording can
    // change without touching this test.
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

// The gate voltage and the depletion width are treated differently by the set-up: coming back
// resets the first to 2 V and leaves the second where the presses took it.
void TestFieldEffectTransistors::jfetGateVoltageIsRestoredButTheRegionsKept() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(0);
    QVERIFY(!shows(window, QStringLiteral("Depletion Region.")));
    press(window, 0, 1);
    QVERIFY(shows(window, QStringLiteral("Gate Voltage -2.50Volts")));
    // At half a volt a press, three more presses take the gate from -2.50 V to -4 V, and a whole
    // number is printed without decimals.
    press(window, 0, 3);
    QVERIFY(shows(window, QStringLiteral("Gate Voltage -4Volts")));
    // QCOMPARE wants both sides of one type, hence the cast of the literal to the member's 16-bit
    // type.
    QCOMPARE(window.DepletionWidth, std::int16_t(20));
    // A resize redraws without stepping.
    window.SetWidth(window.Width() - 300);
    vb::test::runPendingEvents();
    QCOMPARE(window.DepletionWidth, std::int16_t(20));
    // Leaving for another sub-topic and returning runs the JFET's set-up again, which opening it
    // once could not show.
    fixture.open(2);
    fixture.open(0);
    QCOMPARE(window.DepletionWidth, std::int16_t(20));
    // The bias is stored as a positive amount and printed with a minus: 2.0 here is "Gate Voltage
    // -2Volts".
    QCOMPARE(window.values.GateBiasVolts, 2.0f);
    QVERIFY(shows(window, QStringLiteral("Gate Voltage -2Volts")));
}

// The window opens in enhancement mode, and a single step down to -200mV must already change the
// printed mode.
void TestFieldEffectTransistors::mosfetModeFollowsTheGate() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(1);
    press(window, 1, 1);
    QVERIFY(shows(window, QStringLiteral("Depletion mode.")));
    QVERIFY(shows(window, QStringLiteral("-200mV")));
    press(window, 1, 9);
    // For floats QCOMPARE allows a small relative difference, so rounding gathered over repeated
    // steps does not fail the comparison. The channel's shift is checked with the voltage because
    // the two must move together.
    QCOMPARE(window.MosfetGateVolts, -1.6f);
    QCOMPARE(window.ChannelShift, std::int16_t(16));
}

// The default lies between the two clipping settings, so neither remark may show on opening.
void TestFieldEffectTransistors::negativeBiasClipsAtEitherEnd() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(2);
    QVERIFY(!shows(window, QStringLiteral("Clipping pos peaks.")));
    QVERIFY(!shows(window, QStringLiteral("Clipping neg peaks.")));
    press(window, 0, 1);
    QVERIFY(shows(window, QStringLiteral("Clipping pos peaks.")));
    // One press up and three down leave the bias two steps below the default. At 0.1 V a step that
    // takes -1.10V to -900mV, where the other peaks clip.
    press(window, 1, 3);
    QVERIFY(shows(window, QStringLiteral("Clipping neg peaks.")));
    QVERIFY(shows(window, QStringLiteral("-900mV")));
    // The set-up restores the default setting.
    fixture.open(2);
    QVERIFY(shows(window, QStringLiteral("-1.10V")));
}

// The two MOSFET sub-topics keep separate bias points as long as the window is loaded, unlike the
// negative biasing setting, which its set-up resets.
void TestFieldEffectTransistors::biasPointsStepAndLastForTheWindowsLife() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(4);
    // Six presses of half a volt go from 0 V to -3 V, the low end; the seventh press further down
    // must leave the value there.
    press(window, 1, 6);
    QVERIFY(shows(window, QStringLiteral("VGS = -3V")));
    // This second lookup finds the voltage printed by itself, apart from the "VGS = " text.
    QVERIFY(shows(window, QStringLiteral("-3V")));
    press(window, 1, 1);
    QCOMPARE(window.DeMosfetVgs, -3.0f);
    fixture.open(5);
    // Six presses are enough to go from 6 V to the upper end at 9 V, so the seventh also checks
    // that the value stops there.
    press(window, 0, 7);
    QVERIFY(shows(window, QStringLiteral("VGS = 9V")));
    QVERIFY(shows(window, QStringLiteral("ID = 7mA")));
    fixture.open(4);
    QVERIFY(shows(window, QStringLiteral("VGS = -3V")));
    // After the unload `window` is not used again. The pending events are run before the sub-topic
    // is reopened, and the fresh window must start from 6 V, not from the 9 V reached before.
    fixture.registry.unload(FieldEffectTransistors::formName());
    vb::test::runPendingEvents();
    FieldEffectTransistors& reloaded = fixture.open(5);
    QVERIFY(shows(reloaded, QStringLiteral("VGS = 6V")));
}

// Stepped to a numbered volt, the bias point's marker stands within that number's label.
void TestFieldEffectTransistors::theBiasMarkerStandsOnItsVoltage_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("label");
    QTest::newRow("enhancement at 6V") << 5 << 0 << 0 << "6";
    QTest::newRow("enhancement at 5V") << 5 << 1 << 2 << "5";
    QTest::newRow("enhancement at 3V") << 5 << 1 << 6 << "3";
    QTest::newRow("enhancement at 9V") << 5 << 0 << 6 << "9";
    QTest::newRow("depletion/enhancement at 0V") << 4 << 0 << 0 << "0";
    QTest::newRow("depletion/enhancement at 2V") << 4 << 0 << 4 << "2";
    QTest::newRow("depletion/enhancement at -2V") << 4 << 1 << 4 << "-2";
}

void TestFieldEffectTransistors::theBiasMarkerStandsOnItsVoltage() {
    QFETCH(int, subTopic);
    QFETCH(int, button);
    QFETCH(int, presses);
    QFETCH(QString, label);
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(subTopic);
    press(window, button, presses);
    // Without this flag the test would pass with nothing checked if no text matched the label or
    // no marker ended above it.
    bool found = false;
    for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
        if (text.text != label)
            continue;
        // The same number may be printed in several places. Each candidate's own top is handed
        // over, so only one with a dotted upright ending just above it is taken as the scale's
        // label.
        const double x = biasMarkerX(*window.Picture1, text.topLeft.y());
        if (std::isnan(x))
            continue; // a number elsewhere in the picture
        found = true;
        // The span runs from the label's left edge to its right edge, both included.
        QVERIFY2(x >= text.topLeft.x() && x <= text.topLeft.x() + text.width,
                 qPrintable(QStringLiteral("marker at %1, label %2 from %3 to %4")
                                .arg(x)
                                .arg(label)
                                .arg(text.topLeft.x())
                                .arg(text.topLeft.x() + text.width)));
    }
    QVERIFY(found);
}

// At every step of its range the bias marker stays clear of the "Bias Point." label and its
// value, which stand where the marker comes at the low end of the enhancement scale; a negative
// value reads as a result, not bracketed as an operand.
void TestFieldEffectTransistors::theBiasMarkerCrossesNoLabel_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("depletion/enhancement") << 4;
    QTest::newRow("enhancement") << 5;
}

void TestFieldEffectTransistors::theBiasMarkerCrossesNoLabel() {
    QFETCH(int, subTopic);
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(subTopic);
    press(window, 1, 6); // the low end of the scale
    // Thirteen settings cover a six volt range in half-volt steps: -3 V to 3 V for the one
    // sub-topic, 3 V to 9 V for the other.
    for (int step = 0; step <= 12; ++step) {
        QStringList labels{QStringLiteral("Bias"), QStringLiteral("Point.")};
        for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
            // The graph's value under "Bias Point.": a voltage alone ("4.50V", "-2.50V").
            const bool graphValue = !text.text.isEmpty() && text.text.endsWith(u'V') &&
                                    (text.text.front().isDigit() || text.text.startsWith(u'-') ||
                                     text.text.startsWith(u'('));
            // Voltages printed further left belong to the circuit, not to the graph; the limit is
            // in the picture's drawing units.
            if (graphValue && text.topLeft.x() > 300) {
                labels.append(text.text);
                // A stated result keeps its minus without an operand's brackets: "-2.50V".
                QVERIFY2(!text.text.contains(u'('), qPrintable(text.text));
            }
        }
        // The two fixed words and exactly one value: a graph value that is missing or found twice
        // fails here, before the crossings are counted.
        QCOMPARE(labels.size(), 3);
        for (const QString& label : labels)
            QVERIFY2(korvane::test::linesThroughText(*window.Picture1, label) == 0,
                     qPrintable(label + QStringLiteral(" at step %1: ").arg(step) +
                                korvane::test::linesThroughTexts(*window.Picture1, {label})
                                    .join(QStringLiteral(" | "))));
        press(window, 0, 1);
    }
}

// The JFET's "Electron flow." stands beside its pointer, clear of the VDD wire.
void TestFieldEffectTransistors::noWireCrossesTheElectronFlowLabel() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(0);
    // The label's presence is checked first, so that a reworded label is reported as missing.
    QVERIFY(shows(window, QStringLiteral("Electron flow.")));
    QCOMPARE(korvane::test::linesThroughText(*window.Picture1, QStringLiteral("Electron flow.")),
             0);
}

// The VGS under "Bias Point." ends before the operating region's filled block at
// every step of the enhancement MOSFET's VGS, the block being the small filled box of the graph.
void TestFieldEffectTransistors::theBiasValueEndsShortOfTheOperatingRegion() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(5);
    // Box and text are both compared in the picture's pixels, because each draw entry carries its
    // own scale and raw coordinates need not be comparable.
    const QSizeF pixels = korvane::test::picturePixels(*window.Picture1);
    const QRectF target(QPointF(0, 0), pixels);
    for (int step = 0; step < 12; ++step) {
        // The block is looked for afresh at each step, so a box found at an earlier setting cannot
        // stand in for one no longer drawn.
        std::optional<QRectF> block;
        for (const vb::DrawEntry& entry : window.Picture1->drawList().entries()) {
            const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
            if (box == nullptr || !box->filledWithLineColour)
                continue;
            const vb::ScaleMapping mapping(entry.scale, target);
            // The corners may come in either order once mapped. Normalising makes the width
            // positive, which the size test needs, and makes left() the true left edge.
            const QRectF rect =
                QRectF(mapping.toTarget(box->corner1), mapping.toTarget(box->corner2)).normalized();
            // The width tells the operating region from larger filled boxes: in a picture 400
            // pixels wide, only a box under 50 counts.
            if (rect.width() < pixels.width() / 8)
                block = rect;
        }
        QVERIFY(block.has_value());
        QString value;
        for (const vb::TextShape& text : window.Picture1->drawList().texts()) {
            // Looking for a leading digit is enough here, since the enhancement scale stays above
            // zero; "VGS = 6V" starts with a letter and is passed over.
            if (text.text.endsWith(u'V') && text.text.front().isDigit() && text.topLeft.x() > 300)
                value = text.text;
        }
        const std::optional<QRectF> ink = korvane::test::textInk(*window.Picture1, value);
        QVERIFY2(ink.has_value(), qPrintable(value));
        // The ink is the extent of the drawn text, and it has to end strictly before the block;
        // touching it fails.
        QVERIFY2(ink->right() < block->left(),
                 qPrintable(QStringLiteral("%1 at step %2 ends at %3, the block starts at %4")
                                .arg(value)
                                .arg(step)
                                .arg(ink->right())
                                .arg(block->left())));
        press(window, 1, 1);
    }
}

// Field 1 is the source resistor. Typing 2200 in place of 5000 changes the drop at 1 mA from 5 V
// to 0.001 × 2200 = 2.20 V, and picture and calculations must both follow.
void TestFieldEffectTransistors::automaticBiasTakesEnteredValues() {
    Fixture fixture;
    FieldEffectTransistors& window = fixture.open(3);
    QVERIFY(printedLine(*window.Calcbox).contains(QStringLiteral("VRS = 0.001 × 5000 = 5 = 5V")));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("2200")));
    vb::test::runPendingEvents();
    QVERIFY(shows(window, QStringLiteral("Source voltage = 2.20V")));
    QVERIFY(
        printedLine(*window.Calcbox).contains(QStringLiteral("VRS = 0.001 × 2200 = 2.20 = 2.20V")));
}

void TestFieldEffectTransistors::screenshots() {
    Fixture fixture;
    // The six sub-topics are opened in turn in one window. Only the saving is checked; the
    // pictures are not compared with anything.
    for (int k = 0; k < 6; ++k) {
        FieldEffectTransistors& window = fixture.open(k);
        QVERIFY(saveScreenshot(window, QStringLiteral("field_effect_transistors_%1").arg(k)));
    }
}

// The moc include that follows is needed because a Q_OBJECT class is defined in this source file;
// without it the class's meta-object code would be missing at link time.
KORVANE_TEST_MAIN(TestFieldEffectTransistors)
#include "tst_field_effect_transistors.moc"
